/*
 * Adapts a general group screen to two kinds of institution group, almost entirely in
 * constructors. The shared constructor changes the offered institutions, the defaults of a new
 * record and the visible tabs; the derived constructors run after it and add captions and, for one
 * of them, a link to another form. The last class sets up a browse list limited to one group type.
 */
#include "Frminstellingsgroepen.h"

#include "Schermdelen.h"
#include "Schoolorgutils.h"
#include "comn/Qumoflags.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QTabWidget>


namespace {

constexpr auto cBeschikbaarProvider = "DSPSelectIS";
// Both tab numbers are positions in the tab control built by the base form, so reordering its tabs
// requires changing them here.
constexpr int cTabFiche = 0;
constexpr int cTabConfiguratie = 2;

} // namespace

TCustomStructuurGroepenForm::TCustomStructuurGroepenForm(QWidget* parent) : TInstellingGroepenForm(parent)
{
    // Every institution may join, except the unknown one.
    CDSBeschikbaar()->SetProvName(S(cBeschikbaarProvider));
    CDSBeschikbaar()->MaybeApplyFilter(S("IS_ID <> 0"));

    // A new group starts with only "Gebruiken in Insights" on (the base
    // cleared the flags first).
    auto baseNewRecord = CDSGroepen()->OnNewRecord;
    // The previous handler is kept by value and runs first. In the reverse order its clearing of
    // the flags would wipe the Insights bit again.
    CDSGroepen()->OnNewRecord = [baseNewRecord](TDataSet& dataSet) {
        // The base may have no handler set, and an empty one must not be called.
        if (baseNewRecord)
            baseNewRecord(dataSet);
        dataSet.FieldByName(S("IG_FLAGS"))->SetAsInteger(Qumoflags::SetBit(0, InsightsBit));
    };

    QWidget* fiche = PCGroep()->widget(cTabFiche);
    FCBInsights = Schermdelen::Vlag(fiche, "CBInsights", S(" Gebruiken in Insights"), MainDataSource(),
                                    "IG_FLAGS", InsightsBit);
    // The cast gives null when the tab has no form layout; the check box then exists but gets no
    // row.
    if (auto* layout = qobject_cast<QFormLayout*>(fiche->layout()))
        layout->addRow(QString(), FCBInsights);

    // These groups keep no configuration.
    PCGroep()->setTabVisible(cTabConfiguratie, false);
}

TCustomStructuurGroepenForm::~TCustomStructuurGroepenForm() = default;

TInstellingsgroepenForm::TInstellingsgroepenForm(QWidget* parent) : TCustomStructuurGroepenForm(parent)
{
    SetCaption(S("Struc Organisatie Entiteiten"));
    SetTabCaption(S("Entiteit"));
}

TInstellingsgroepenForm::~TInstellingsgroepenForm() = default;

TVrijeInstellingsGroepenForm::TVrijeInstellingsGroepenForm(QWidget* parent) : TCustomStructuurGroepenForm(parent)
{
    SetCaption(S("Struc Organisatie Vrije instellingsgroepen"));
    SetTabCaption(S("Vrije groep"));
    AddFormLink(S("Ingerichte vakken bundels"), S("Ingerichte vakken bundels"), S("TInstellinggroepVakkenForm"));
    // The link is found again by the text it was added with. If only one of the two texts changes,
    // the link gets neither its master source nor its hidden state.
    if (TQumoFormLink* link = FindFormLink(S("Ingerichte vakken bundels"))) {
        link->MasterSource = MainDataSource();
        link->Hidden = true;
    }
}

TVrijeInstellingsGroepenForm::~TVrijeInstellingsGroepenForm() = default;

TBrowseInstellingsgroepEntiteitForm::TBrowseInstellingsgroepEntiteitForm(QWidget* parent)
    : TBrowseInstellingsgroepForm(parent)
{
    SetCaption(S("Overzicht instellingsgroepen entiteit"));
    SetTabCaption(S("Entiteiten"));
    // The list is named for the pedagogical entities; it lists those.
    SetParamValue(S("IG_TYPE"), int(igtPedagogischeEntiteit));
}

TBrowseInstellingsgroepEntiteitForm::~TBrowseInstellingsgroepEntiteitForm() = default;
