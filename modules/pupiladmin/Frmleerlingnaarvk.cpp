/*
 * Lets the user pick a course package and assign available pupils to it through a temporary list
 * of rows, CDSTempInKlas, that can be reviewed. The row focused in the package list decides which
 * pupils are shown as already being in that package. For a collecting run, VoorVerzamelen freezes
 * the chosen package in FVakkenpakket and FVakkenpakketTekst. ZelfdeDoel, VervangVraag and VulRij
 * work from those copies rather than from the list's cursor, so they need VoorVerzamelen to have
 * run first, and NaVerzamelen has to close the run.
 */
#include "Frmleerlingnaarvk.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

TToewijzingLeerlingVakkenpakketForm::TToewijzingLeerlingVakkenpakketForm(QWidget* parent)
    : TKlasplaatsingBasisForm(parent)
{
    SetCaption(S("LL Hulpschermen Leerlingen toewijzen aan vakkenpakket"));
    SetTabCaption(S("Leerlingen toewijzen aan vakkenpakket"));
    SetHelpContext(600070);
    AddReportDef(S("Verslag leerlingen toewijzen aan vakkenpakket"), S("LLnrVakp.arf"), true);
    // Assigning AfterOpen replaces the handler already there, so it is kept and called first. The
    // captions set here come after it and therefore win for J_TEXT3 and J_TEXT4.
    const auto eerder = CDSTempInKlas->AfterOpen;
    CDSTempInKlas->AfterOpen = [eerder](TDataSet& dataSet) {
        eerder(dataSet);
        dataSet.SetDisplayLabels({{"J_TEXT3", "Huidige vakkenpakket"}, {"J_TEXT4", "Nieuwe Vakkenpakket"}});
    };

    CDSVakkenpakket = CreateClientDataSet(S("DSPSelectVakkenPakket"));
    CDSVakkenpakket->SetReadOnly(true);
    CDSVakkenpakket->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VK_CODE", "Code"}, {"VK_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"VK_ID", "VK_INSTELLING_FK", "VK_SCHOOLJAAR_FK", "VK_ADMGROEP_FK"});
    };
    FDSVakkenpakket = CreateDataSource(CDSVakkenpakket);
    FDSVakkenpakket->OnDataChange = [this](TDataSource&, TField* field) {
        // A null field means the row or the whole dataset changed; a change to a single field does
        // not alter which package is focused, so it is ignored.
        if (field != nullptr)
            return;
        RunUserAction([this] {
            VulParams(CDSBrowseLLPerVakkenpakket);
            UpdateActions();
        });
    };
    FDSVakkenpakket->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    CDSBrowseLLPerVakkenpakket = CreateClientDataSet(S("DSPBrowseLLPerVakkenpakket"));
    CDSBrowseLLPerVakkenpakket->SetReadOnly(true);
    CDSBrowseLLPerVakkenpakket->SetIndexFieldNames(S("LL_NAAM"));
    CDSBrowseLLPerVakkenpakket->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknr."},
                                  {"LB_VAN", "Van"},
                                  {"LB_TOT", "Tot"}});
        // Only the listed columns are shown, so a field added to the query stays hidden until it
        // is named here. The package list above works the other way round and hides fields by
        // name.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(QStringList{"LL_NAAM", "LL_VOORNAAM", "IU_STAMBOEKNUMMER", "LB_VAN", "LB_TOT"}
                                              .contains(dataSet.Fields(i)->FieldName()));
    };
    FDSBrowseLLPerVakkenpakket = CreateDataSource(CDSBrowseLLPerVakkenpakket);

    FCBBehoudenKlas = Named<QCheckBox>(S("CBBehoudenKlas"), S("Behoude&n vorige klas"), this);
    FAVerzamelen =
        Basescreens::NewAction(this, S("&Toewijzen aan vakkenpakket"), S("AToewijzing"), [this] { Verzamelen(); });
    FAVerzamelen->setIcon(Basescreens::AdminIcon(ABMRIGHTARROW));
    // Rows of the review may be deleted one by one.
    auto* verwijder = Basescreens::NewAction(this, S("Rij &verwijderen"), S("ARijVerwijderen"), [this] {
        // Once Executed() is true the rows stay, so the review keeps matching what was processed.
        if (CDSTempInKlas->Active() && !CDSTempInKlas->IsEmpty() && !Executed())
            CDSTempInKlas->Delete();
    });

    auto* pakketten = new QGroupBox(S("&Selecteer een vakkenpakket"), this);
    auto* pakkettenGrid = Named<TQumoDBgrid>(S("GRVakkenpakket"), pakketten);
    pakkettenGrid->SetDataSource(FDSVakkenpakket);
    pakkettenGrid->SetReadOnly(true);
    (new QVBoxLayout(pakketten))->addWidget(pakkettenGrid);
    auto* inPakket = new QGroupBox(S("Leerlingen in vakkenpakket"), this);
    auto* inPakketGrid = Named<TQumoDBgrid>(S("GRLeerlingenInVakkenpakket"), inPakket);
    inPakketGrid->SetDataSource(FDSBrowseLLPerVakkenpakket);
    inPakketGrid->SetReadOnly(true);
    (new QVBoxLayout(inPakket))->addWidget(inPakketGrid);
    auto* beschikbaar = new QGroupBox(S("Beschikbare leerlingen"), this);
    (new QVBoxLayout(beschikbaar))->addWidget(FGRBeschikbaar);

    auto* rechts = new QVBoxLayout();
    rechts->addWidget(pakketten, 1);
    rechts->addWidget(inPakket, 1);
    auto* midden = new QVBoxLayout();
    midden->addStretch(1);
    midden->addWidget(Basescreens::ActionButton(this, FAVerzamelen, S("BToewijzing")));
    auto* uit = Basescreens::ActionButton(this, FAVerwijderUitKlas, S("BVerwijderUitKlas"));
    uit->setVisible(false);
    midden->addWidget(uit);
    midden->addStretch(1);
    auto* details = new QVBoxLayout(FTSDetails);
    details->addWidget(FDetailsBoven);
    details->addWidget(FCBBehoudenKlas);
    auto* lijsten = new QHBoxLayout();
    lijsten->addWidget(beschikbaar, 1);
    lijsten->addLayout(midden);
    lijsten->addLayout(rechts, 1);
    details->addLayout(lijsten, 1);
    // The button goes in front of the button row, expected as the second item of the FTSExtra
    // layout. That layout needs at least two items; if either layout is of another kind, the
    // button is silently left out.
    if (auto* extra = qobject_cast<QVBoxLayout*>(FTSExtra->layout()))
        if (auto* knoppen = qobject_cast<QHBoxLayout*>(extra->itemAt(1)->layout()))
            knoppen->insertWidget(0, Basescreens::ActionButton(this, verwijder, S("BRijVerwijderen")));
    UpdateActions();
}

TToewijzingLeerlingVakkenpakketForm::~TToewijzingLeerlingVakkenpakketForm() = default;

// Supplies only VK_ID, from the focused package; a parameter with another name is left untouched.
// An open but empty list gives an empty value and a closed list clears the parameter, so no
// earlier package id lingers.
void TToewijzingLeerlingVakkenpakketForm::VulEigenParam(TParam* p, const QString& naam)
{
    if (naam != QLatin1String("VK_ID"))
        return;
    if (CDSVakkenpakket->Active())
        p->SetValue(CDSVakkenpakket->IsEmpty() ? QVariant() : CDSVakkenpakket->FieldByName(S("VK_ID"))->Value());
    else
        p->Clear();
}

void TToewijzingLeerlingVakkenpakketForm::InstellingGekozen()
{
    DatumGewijzigd();
}

void TToewijzingLeerlingVakkenpakketForm::DatumGewijzigd()
{
    // The package list goes first because VulEigenParam takes VK_ID from its current row, and the
    // list of pupils in the package depends on that value.
    VulParams(CDSVakkenpakket);
    VulParams(CDSBrowseLLPerVakkenpakket);
    VulParams(CDSSelectLeerlingInJaar);
}

bool TToewijzingLeerlingVakkenpakketForm::DoelGekozen() const
{
    return CDSVakkenpakket->Active() && !CDSVakkenpakket->IsEmpty();
}

// Needs a focused package row, which is what DoelGekozen tests. Disabling the data source keeps
// the cursor moves in VulRij from refilling the pupil list at every step. Without a matching
// NaVerzamelen the screen would stop following the package list.
void TToewijzingLeerlingVakkenpakketForm::VoorVerzamelen()
{
    FDSVakkenpakket->SetEnabled(false);
    FBookmark = CDSVakkenpakket->GetBookmark();
    FVakkenpakket = CDSVakkenpakket->FieldByName(S("VK_ID"))->AsLargeInt();
    FVakkenpakketTekst = CDSVakkenpakket->FieldByName(S("VK_CODE"))->AsString() + S(" ")
                         + CDSVakkenpakket->FieldByName(S("VK_OMSCHRIJVING"))->AsString();
}

void TToewijzingLeerlingVakkenpakketForm::NaVerzamelen()
{
    // The cursor is put back before the data source is enabled, so the screen picks up again on
    // the user's own row. If the bookmark is no longer valid the cursor stays where it is, but the
    // source is still enabled.
    if (CDSVakkenpakket->Active() && CDSVakkenpakket->BookmarkValid(FBookmark))
        CDSVakkenpakket->GotoBookmark(FBookmark);
    FDSVakkenpakket->SetEnabled(true);
}

// Compares the package that VulRij stored in the current review row with the frozen one, so
// CDSTempInKlas must stand on the pupil in question.
bool TToewijzingLeerlingVakkenpakketForm::ZelfdeDoel() const
{
    return CDSTempInKlas->FieldByName(S("J_INTEGER7"))->AsLargeInt() == FVakkenpakket;
}

QString TToewijzingLeerlingVakkenpakketForm::VervangVraag() const
{
    TQumoClientDataSet* ll = CDSSelectLeerlingInJaar;
    // The name comes from the pupil list and the old package (%4) from the review row, so both
    // cursors must be on the same pupil. Passing all values in one arg call keeps a percent sign
    // in a name from being taken for a placeholder.
    return S("Leerling %1 %2 heeft op %3 reeds vakkenpakket %4 teogewezen.\r\nWenst u dit te veranderen in vakkenpakket %5 ?")
        .arg(ll->FieldByName(S("LL_VOORNAAM"))->AsString(), ll->FieldByName(S("LL_NAAM"))->AsString(), DatumTekst(),
             CDSTempInKlas->FieldByName(S("J_TEXT4"))->AsString(), FVakkenpakketTekst);
}

// Writes into the current row of CDSTempInKlas from the current pupil; it neither adds nor posts
// the row, so the caller has to have it ready for editing.
void TToewijzingLeerlingVakkenpakketForm::VulRij()
{
    TQumoClientDataSet* ll = CDSSelectLeerlingInJaar;
    TQumoClientDataSet* rij = CDSTempInKlas;
    const auto zet = [rij](const char* veld, const QVariant& waarde) { rij->FieldByName(S(veld))->SetValue(waarde); };
    const bool behoudKlas = FCBBehoudenKlas->isChecked();
    zet("J_JOBID", FJobID);
    zet("J_JOBTYPE", JobLeerlingInKlas);
    zet("J_TYPERECORD", 0);
    zet("J_INTEGER1", ll->FieldByName(S("LL_ID"))->Value());
    if (!ll->FieldByName(S("LB_ID"))->IsNull())
        zet("J_INTEGER2", ll->FieldByName(S("LB_ID"))->Value());
    // Without an open, filled CDSSelectIS the row falls back on FInstellingID.
    zet("J_INTEGER3", CDSSelectIS->Active() && !CDSSelectIS->IsEmpty() ? CDSSelectIS->FieldByName(S("IS_ID"))->Value()
                                                                        : QVariant(FInstellingID));
    // This value and J_BOOLEAN1 go together: with the box ticked and KG_ID 12 the row gets 12 and
    // "-", with it unticked an empty value and "+".
    zet("J_INTEGER4", behoudKlas ? ll->FieldByName(S("KG_ID"))->Value() : QVariant());
    zet("J_INTEGER5", FCBVerwijderen->isChecked() ? 1 : 0);
    zet("J_INTEGER6", ll->FieldByName(S("IU_ID"))->Value());
    zet("J_INTEGER7", FVakkenpakket);
    zet("J_BOOLEAN1", behoudKlas ? S("-") : S("+"));
    zet("J_TEXT1", ll->FieldByName(S("LL_NAAM"))->Value());
    zet("J_TEXT2", ll->FieldByName(S("LL_VOORNAAM"))->Value());
    // The pupil's package described as the package list knows it.
    const QString code = ll->FieldByName(S("VK_CODE"))->AsString();
    // Three outcomes: no code gives "Geen", a code missing from the package list gives "Niet
    // gevonden", and code A1 described there as Talen gives "A1 Talen". The comparison is case
    // sensitive.
    QString huidig = S("Geen");
    if (!code.isEmpty()) {
        huidig = S("Niet gevonden");
        // The search moves the cursor of the list the user chose from, so the place is remembered
        // and restored afterwards.
        const TBookmark terug = CDSVakkenpakket->GetBookmark();
        for (CDSVakkenpakket->First(); !CDSVakkenpakket->Eof(); CDSVakkenpakket->Next())
            if (CDSVakkenpakket->FieldByName(S("VK_CODE"))->AsString() == code) {
                huidig = code + S(" ") + CDSVakkenpakket->FieldByName(S("VK_OMSCHRIJVING"))->AsString();
                break;
            }
        if (CDSVakkenpakket->BookmarkValid(terug))
            CDSVakkenpakket->GotoBookmark(terug);
    }
    zet("J_TEXT3", huidig);
    zet("J_TEXT4", FVakkenpakketTekst);
    zet("J_DATE1", Datum());
}

// An invalid QVariant: this screen adds no job data of its own.
QVariant TToewijzingLeerlingVakkenpakketForm::JobGegevens() const
{
    return QVariant();
}

// Every non-empty remark counts as an error here; there is no milder kind that passes.
bool TToewijzingLeerlingVakkenpakketForm::IsFout(const QString& opmerking) const
{
    return !opmerking.isEmpty();
}
