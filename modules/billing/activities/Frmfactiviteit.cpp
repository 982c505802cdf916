/*
 * Shows a person's activity flags as a grid of check boxes, reached from a list of pupils or of
 * staff. The two list forms adapt an inherited list and turn one of its links into the way to the
 * flag screen. That screen is one class for both groups: a type letter given to the constructor
 * selects the data, key and flag field. Moving to another record runs RecordGelezen, which calls
 * HaalCaptions when the institution differs from the one whose names are showing.
 */
#include "activities/Frmfactiviteit.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Iscolor.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cLeerlingenProvider = "DSPLLActiviteiten";
constexpr auto cPersoneelProvider = "DSPPSActiviteiten";
constexpr auto cInDienstProvider = "DSPPSInDienst";
constexpr auto cNota2 = "Het veldje Extra bevat de tekst die bovenaan de kolommen zal worden afgedrukt in de lijsten "
                        "in plaats van een vraagteken.";

// Any text other than P counts as pupils.
bool Personeel(const QString& typeIden)
{
    return typeIden == QLatin1String("P");
}

// The base's link to the school years becomes the link to the flags; its
// open invoices stay, read-only and not offered.
void ZetLinks(TQumoDBForm& form, const QString& vlaggen)
{
    if (TQumoFormLink* link = form.FindFormLink(S("Schooljaren"))) {
        link->Name = S("Activiteiten");
        link->Caption = S("&Activiteiten");
        link->FormClassName = vlaggen;
        link->ReadOnly = false;
    }
    // The default is set by the new name, so this must follow the renaming above.
    form.SetDefaultLink(S("Activiteiten"));
    if (TQumoFormLink* link = form.FindFormLink(S("Openstaande facturen"))) {
        link->ReadOnly = true;
        link->Hidden = true;
    }
}

} // namespace

// --- ToLeerlingActForm

ToLeerlingActForm::ToLeerlingActForm(QWidget* parent)
    : ToLeerlingForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Activiteiten-Leerlingen : leerlingen"));
    SetGroup(S("Activiteiten leerlingen"));
    // The screen is named by text, so renaming its class means changing this string too.
    ZetLinks(*this, S("TfActiviteitForm"));
}

// --- ToPersoneelActForm

ToPersoneelActForm::ToPersoneelActForm(QWidget* parent)
    : ToPersoneelForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Activiteiten-Personeel : personeel"));
    SetTabCaption(S("Personeel"));
    SetGroup(S("Activiteiten personeel"));
    SetDefaultBrowserForm(S("ToInstellingPSForm"));
    CDSPersonen->SetProvName(S(cInDienstProvider));
    // The key is the service relation, so a person with two of them has two rows. DV_ID closes the
    // sort order to keep such rows in a fixed sequence.
    CDSPersonen->SetIDField(S("DV_ID"));
    CDSPersonen->Sort(S("LL_NAAM;LL_VOORNAAM;DV_ID"));
    CDSPersonen->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    // The handler of the base class is kept and run first, so its labels remain and the ones below
    // are added. The test is needed because there may be no handler to call.
    const auto vorige = CDSPersonen->AfterOpen;
    CDSPersonen->AfterOpen = [vorige](TDataSet& dataSet) {
        if (vorige)
            vorige(dataSet);
        dataSet.SetDisplayLabels({{"DV_ID", "Id Dienstverband"}, {"DV_ACTIEF", "Actief"}});
        dataSet.HideFields({"DV_ID"});
    };
    SetMasterKey(CDSPersonen, S("IS_ID"));
    Iscolor::UseISColorScheme(*GRPersonen);
    ZetLinks(*this, S("TfActiviteitPSForm"));
}

// Passes over ToPersoneelForm and calls TQumoDBForm directly, so what the class in between does at
// this step is not run.
void ToPersoneelActForm::InitDataModule()
{
    // The staff open with the institution above, not on their own.
    TQumoDBForm::InitDataModule();
}

// --- TfActiviteitForm

TfActiviteitForm::TfActiviteitForm(QWidget* parent)
    : TfActiviteitForm(parent, S("L"))
{
}

TfActiviteitForm::TfActiviteitForm(QWidget* parent, const QString& typeIden)
    : TQumoDBForm(parent)
    , FTypeIden(typeIden)
    , FParameterType(Personeel(typeIden) ? S("PAVC") : S("LAVC"))
{
    const bool personeel = Personeel(typeIden);
    SetCaption(personeel ? S("Fact : Basisgegevens-Activiteiten-Personeel : activiteiten")
                         : S("Fact : Basisgegevens-Activiteiten-Leerlingen : activiteiten"));
    SetTabCaption(S("Activiteiten"));
    SetGroup(personeel ? S("Activiteiten personeel") : S("Activiteiten leerlingen"));
    SetDefaultBrowserForm(personeel ? S("ToPersoneelActForm") : S("ToLeerlingActForm"));
    // The flags are a field of an existing enrolment or service relation, so this screen changes
    // records without adding or removing them.
    Screenrights::NoInsertOrDelete(*this);

    const QString sleutel = personeel ? S("DV_ID") : S("IU_ID");
    const QString veld = personeel ? S("DV_ACTIVITEITEN") : S("IU_ACTIVITEITEN");
    CDSActiviteiten = CreateClientDataSet(S(personeel ? cPersoneelProvider : cLeerlingenProvider), S("CDSActiviteiten"));
    CDSActiviteiten->SetIDField(sleutel);
    // The field name is captured by value because the handler runs after the constructor has
    // ended. The converted text lives until the end of the call that uses it.
    CDSActiviteiten->AfterOpen = [veld](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{veld.toLatin1().constData(), "Activiteiten"}, {"IS_ID", "Instelling"}});
    };
    // The handler reaches CDSNamen and the boxes, which are made further down, so the data set
    // must not open before the constructor is done.
    CDSActiviteiten->AfterScroll = [this](TDataSet&) { RecordGelezen(); };
    TDataSource* bron = CreateDataSource(CDSActiviteiten);
    SetMainDataSource(bron);
    SetMasterKey(CDSActiviteiten, sleutel);

    CDSNamen = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());

    auto* tools = Named<QToolBar>(S("TBRecord"), this);
    tools->addActions(RecordActions());
    auto* vlaggen = new QGridLayout;
    // Box i shows flag i+1 and is bound to position i. The grid fills downwards in columns of 11:
    // flag 14 has i = 13 and lands in row 2 of column 1, counted from 0. The third column holds
    // the last 9.
    for (int i = 0; i < AantalVlaggen; ++i) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag") + QString::number(i + 1), this);
        box->setText(S("Vlag ") + QString::number(i + 1));
        box->Bind(bron, veld, i);
        vlaggen->addWidget(box, i % 11, i / 11);
        CBVlaggen << box;
    }
    LBNota1 = new QLabel(personeel ? S("Omschrijving van de vlagjes is per instelling wijzigbaar via de parameter PAVC.")
                                   : S("Omschrijving van de vlagjes is per instelling wijzigbaar via de parameter LAVC."),
                         this);
    LBNota1->setObjectName(S("LBNota1"));
    LBNota2 = new QLabel(S(cNota2), this);
    LBNota2->setObjectName(S("LBNota2"));
    LBNota2->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(vlaggen);
    layout->addWidget(LBNota1);
    layout->addWidget(LBNota2);
    layout->addStretch(1);
    // Keeps the designed captions in box order, before names of an institution replace them;
    // HaalCaptions restores from this list by index.
    for (TQumoDBCheckFlags* box : std::as_const(CBVlaggen))
        FArrCaptions << box->text();
}

// Loads names only when the institution changes: records of institutions 5, 5 and 8 lead to two
// loads. A missing or null institution counts as -1, which is also the starting value, so such a
// first record keeps the designed captions.
void TfActiviteitForm::RecordGelezen()
{
    if (!CDSActiviteiten->Active() || CDSActiviteiten->IsEmpty())
        return;
    const TField* instelling = CDSActiviteiten->FindField(S("IS_ID"));
    const qint64 id = instelling && !instelling->IsNull() ? instelling->AsLargeInt() : -1;
    if (id == FSavIS_ID)
        return;
    // Set before the call, because HaalCaptions takes the institution from this field.
    FSavIS_ID = id;
    HaalCaptions();
}

// The designed captions go back first; otherwise a flag the new institution does not name would
// keep the name from the previous one.
void TfActiviteitForm::HaalCaptions()
{
    for (int i = 0; i < CBVlaggen.size() && i < FArrCaptions.size(); ++i)
        CBVlaggen.at(i)->setText(FArrCaptions.at(i));
    // Closes the names when the method ends, also when opening or reading them fails with an
    // exception.
    struct TSluiten
    {
        TQumoClientDataSet* Namen;
        ~TSluiten() { Namen->Close(); }
    } sluiten{CDSNamen};
    CDSNamen->Close();
    CDSNamen->ParamByName(S("P_TYPE"))->SetValue(FParameterType);
    CDSNamen->ParamByName(S("IS_ID"))->SetValue(FSavIS_ID);
    CDSNamen->Open();
    for (CDSNamen->First(); !CDSNamen->Eof(); CDSNamen->Next()) {
        bool ok = false;
        // The flag number starts after the first three characters: 04 there gives 4 and names the
        // box at index 3. Codes without a number, or with one outside 1 to 31, are skipped. If two
        // rows carry the same number, the later one stays.
        const int nummer = CDSNamen->FieldByName(S("P_CODE"))->AsString().mid(3).toInt(&ok);
        if (!ok || nummer < 1 || nummer > CBVlaggen.size())
            continue;
        CBVlaggen.at(nummer - 1)->setText(CDSNamen->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

// --- TfActiviteitPSForm

TfActiviteitPSForm::TfActiviteitPSForm(QWidget* parent)
    : TfActiviteitForm(parent, S("P"))
{
}
