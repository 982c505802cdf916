/*
 * Builds a grid with an edit panel over the pupil groups of one institution, and renames the
 * panel's labels from that institution's code table. The constructor wires the data sets, reports,
 * tool bar and panel; DoSetMasterBrowser later supplies FInstelling, which new records and print
 * parameters read. Opening CDSLabels runs ApplyLabelTexts, so label texts change through a reopen
 * of that set and not through a direct call. The number stored on a label as a property is what
 * ties it to a row of the table.
 */
#include "Frmleerlinggroepen.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "rtl/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>


namespace {

constexpr auto cLeerlingGroepenProvider = "DSPLeerlingGroepen";
constexpr auto cLabelParamType = "LGVVC";
// A label code that is no number.
constexpr int cOngekendLabel = 99;

} // namespace

TLeerlingGroepenForm::TLeerlingGroepenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Leerlinggroepen"));
    SetTabCaption(S("Leerlinggroepen"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));

    CDSLabels = Schoolorgutils::CreateISParam(*this, cLabelParamType, "CDSLabels");
    // The handler walks FEditPanel, which is created further down, so CDSLabels must stay closed
    // until the constructor has built the panel.
    CDSLabels->AfterOpen = [this](TDataSet&) { ApplyLabelTexts(); };

    CDSLeerlingGroepen = CreateClientDataSet(S(cLeerlingGroepenProvider), S("CDSLeerlingGroepen"));
    CDSLeerlingGroepen->SetIDField(S("LLG_ID"));
    CDSLeerlingGroepen->AfterOpen = [](TDataSet& dataSet) {
        // These headings are fixed; ApplyLabelTexts renames the labels of the edit panel and
        // leaves the grid columns alone.
        dataSet.SetDisplayLabels({{"LLG_CODE", "Code"},
                                  {"LLG_OMSCHRIJVING", "Omschrijving"},
                                  {"LLG_VRIJVELD1", "Vrij veld 1"},
                                  {"LLG_VRIJVELD2", "Vrij veld 2"},
                                  {"LLG_VRIJVELD3", "Vrij veld 3"}});
        dataSet.HideFields({"LLG_ID", "LLG_INSTELLING_FK", "LLG_VERANDERDDOOR", "LLG_VERANDERDOP"});
        Schoolorgutils::SetRequired(dataSet, {"LLG_INSTELLING_FK", "LLG_CODE", "LLG_OMSCHRIJVING"});
    };
    // The institution key is required, yet it is hidden and has no edit in the panel, so it is
    // filled here. FInstelling is read when the record is created, not when the handler is set,
    // because it is still null during construction.
    CDSLeerlingGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        if (FInstelling && FInstelling->DataSet())
            dataSet.FieldByName(S("LLG_INSTELLING_FK"))
                ->SetValue(FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value());
    };
    DSLeerlingGroepen = CreateDataSource(CDSLeerlingGroepen);
    SetMainDataSource(DSLeerlingGroepen);
    SetMasterKey(CDSLeerlingGroepen, S("IS_ID"));
    SetFieldsToParams({S("LLG_ID")});

    // The record is saved before printing.
    SetSaveOnPrint(true);
    AddReportDef(S("Overzicht groepen"), S("leerlinggroepenoverzicht.arf"), true);
    AddReportDef(S("Leerlingen in groep"), S("leerlinggroepleerlingen.arf"));

    auto* tools = CreateRecordToolBar(S("TBLeerlingGroepen"));
    auto* refresh = Named<QToolButton>(S("BRefreshLabels"), tools);
    refresh->setIcon(Basescreens::AdminIcon(abmRefreshCaption));
    refresh->setToolTip(S("Benamingen vrije velden ophalen"));
    connect(refresh, &QToolButton::clicked, this, Guarded([this] { BRefreshLabelsClick(); }));
    tools->addWidget(refresh);

    auto* grid = Schermdelen::Grid(this, "GLeerlingGroepen", DSLeerlingGroepen);

    FEditPanel = Named<QWidget>(S("PEdit"), this);
    auto* layout = new QGridLayout(FEditPanel);
    struct TRow {
        const char* Label;
        const char* Edit;
        const char* Field;
        const char* Caption;
        int Number;
    };
    // Row order is both the order on screen and the order in which the labels become children of
    // the panel. ApplyLabelTexts depends on the latter when two labels share a number.
    const TRow rows[] = {
        {"LCode", "EDCode", "LLG_CODE", "&Code", 0},
        {"LOmschrijving", "EDOmschrijving", "LLG_OMSCHRIJVING", "&Omschrijving", 0},
        {"LVrijVeld1", "EDVrijVeld1", "LLG_VRIJVELD1", "Vrij veld &1", 1},
        {"LVrijVeld2", "EDVrijVeld2", "LLG_VRIJVELD2", "Vrij veld &2", 2},
        {"LVrijVeld3", "EDVrijVeld3", "LLG_VRIJVELD3", "Vrij veld &3", 3},
    };
    int row = 0;
    for (const TRow& r : rows) {
        auto* label = Named<QLabel>(S(r.Label), S(r.Caption), FEditPanel);
        // Stored for ApplyLabelTexts, which finds its label by this number and not by object name.
        label->setProperty(LabelNumberProperty, r.Number);
        auto* edit = Named<TQumoDBEdit>(S(r.Edit), FEditPanel);
        edit->Bind(DSLeerlingGroepen, S(r.Field));
        // The buddy makes the ampersand in the caption a shortcut to the edit; without one, QLabel
        // would show the ampersand as text.
        label->setBuddy(edit);
        layout->addWidget(label, row, 0);
        layout->addWidget(edit, row, 1);
        ++row;
    }

    Schoolorgutils::StackLayout(this, {tools, grid, FEditPanel});
}

TLeerlingGroepenForm::~TLeerlingGroepenForm() = default;

void TLeerlingGroepenForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base class goes first, then the institution is looked up from the same master, and
    // CDSLabels is tied to the result.
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    Schoolorgutils::FollowInstelling(FInstelling, {CDSLabels});
}

// Adds name=value pairs, for instance IS_ID=12 and LLG_ID=7, ahead of what the base class adds.
// Either pair is left out when its data set is not open, and LLG_ID also when there are no groups.
void TLeerlingGroepenForm::DoOnGetPrintParams(QStringList& params)
{
    if (FInstelling && FInstelling->DataSet() && FInstelling->DataSet()->Active())
        params << S("IS_ID=") + FInstelling->DataSet()->FieldByName(S("IS_ID"))->AsString();
    if (CDSLeerlingGroepen->Active() && !CDSLeerlingGroepen->IsEmpty())
        params << S("LLG_ID=") + CDSLeerlingGroepen->FieldByName(S("LLG_ID"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TLeerlingGroepenForm::ApplyLabelTexts()
{
    // Labels are searched from the last to the first: with two labels of
    // number 0 the description's takes code 0.
    QList<QLabel*> labels;
    // Labels without the number property are passed over, so an extra label in the panel does not
    // take part in the matching.
    for (QLabel* label : FEditPanel->findChildren<QLabel*>())
        if (label->property(LabelNumberProperty).isValid())
            labels << label;
    for (CDSLabels->First(); !CDSLabels->Eof(); CDSLabels->Next()) {
        const QString code = CDSLabels->FieldByName(S("P_CODE"))->AsString();
        bool ok = false;
        // Surrounding spaces are tolerated: " 2 " gives 2, while "A" or an empty code sets ok to
        // false and becomes cOngekendLabel.
        int number = code.trimmed().toInt(&ok);
        if (!ok)
            number = cOngekendLabel;
        // The marker is an ordinary integer, so a literal code "99" is refused here as well.
        if (number == cOngekendLabel)
            Qumoutils::RaiseClientError(S("Ongekende label parameter \"%1\" gekregen.").arg(code));
        QLabel* found = nullptr;
        // Code 2 is compared with numbers 3 and then 2, and stops at LVrijVeld2.
        for (int i = labels.size() - 1; i >= 0 && !found; --i)
            if (labels[i]->property(LabelNumberProperty).toInt() == number)
                found = labels[i];
        // A numeric code without a label, such as 4, ends here. The setText below relies on this
        // call not returning; labels handled in earlier rows keep their new text.
        if (!found)
            Qumoutils::RaiseClientError(S("Interne fout, kan label voor parameter \"%1\" niet vinden.").arg(code));
        found->setText(CDSLabels->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

// Refreshes the cache first, if the set is a cached one, so that the reopen does not read the old
// names again. Closing and opening then fires AfterOpen, which puts the texts on the labels.
void TLeerlingGroepenForm::BRefreshLabelsClick()
{
    if (auto* cached = dynamic_cast<TQumoCachedClientDataSet*>(CDSLabels))
        cached->RefreshCache();
    CDSLabels->Close();
    CDSLabels->Open();
}
