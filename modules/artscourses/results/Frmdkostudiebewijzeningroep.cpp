/*
 * Awards certificates to a group of pupils through a server job and then prints them. Preparing
 * lets the job propose rows, which the user filters and ticks; executing sends the ticks to the
 * server, runs the job and reads the rows back. The job id and the job data made at preparation
 * are shared by the prepare, execute and clean-up steps, so those steps speak about the same set.
 * Rows that already have a certificate are made read-only as the cursor reaches them. Clearing or
 * closing the form has the job cleaned up.
 */
#include "Frmdkostudiebewijzeningroep.h"

#include "Adminprefs.h"
#include "Dkostudiebewijsgroepregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Datasetplaats.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolBar>

namespace {

constexpr auto cRijenProvider = "DSPDKOStudiebewijzenInGroep";
constexpr auto cScholenProvider = "DSPBrowseDKOInstelling";
constexpr auto cSchooljarenProvider = "DSPSelectCurrentSJ";
constexpr auto cAttestProvider = "DSPDKOSelectAttest";
constexpr auto cOptieProvider = "DKOSelectIngOptie";
constexpr auto cKlasProvider = "DSPSelectDKOKlas";
constexpr auto cBrowser = "TDKOBrowseInstellingenForm";
constexpr auto cRapport = "Studiebewijs";

// Job flags are stored as text: "+" is set, and anything else, an empty value included, counts as
// not set.
bool Plus(const TDataSet& dataSet, const char* veld)
{
    return dataSet.FieldByName(S(veld))->AsString() == S("+");
}

// A missing look-up reads as -1, the value that LeegFilters also uses for no choice.
qint64 ID(const TQumoLookupEdit* lookup)
{
    return lookup ? lookup->GetLookupID() : -1;
}

} // namespace

TDKOStudiebewijzenInGroepForm::TDKOStudiebewijzenInGroepForm(QWidget* parent) : TDKOStudiebewijsBasisForm(parent)
{
    SetCaption(S("DKO Studiebewijzen toekennen in groep"));
    SetTabCaption(S("Studiebewijzen toekennen"));
    SetGroup(S("DKO Punten"));
    SetRightsKey(StaticClassName());
    SetDefaultBrowserForm(S(cBrowser));

    MaakRijen(cRijenProvider, "J_ID");
    FRijen->AddCalcField(S("DKS_SCORE100"), TFieldType::ftFloat);
    // These three hold the descriptions of the section, domain and grade ids, for display; the
    // filter works on the id fields themselves.
    FRijen->AddCalcField(S("AG_DKOSectie"), TFieldType::ftString, 80);
    FRijen->AddCalcField(S("AG_DKODomein"), TFieldType::ftString, 80);
    FRijen->AddCalcField(S("AG_DKOGraad"), TFieldType::ftString, 80);
    FRijen->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DKS_SCORE100"))
            ->SetAsFloat(Dkostudiebewijsgroepregels::Score100(dataSet.FieldByName(S("DKS_PERCENTAGE"))->AsFloat()));
        // Translates one id field into a description and writes it to the calculated field. The
        // text starts empty and is written in every case, so a closed list, a null id or an id not
        // in the list gives an empty cell.
        const auto code = [&dataSet](TQumoClientDataSet* lijst, const char* veld, const char* doel) {
            const QVariant id = dataSet.FieldByName(S(veld))->Value();
            QString tekst;
            if (lijst->Active() && !id.isNull()) {
                const QVariant gevonden = lijst->Lookup(S("P_ID"), id, S("P_OMSCHRIJVING"));
                if (gevonden.isValid())
                    tekst = gevonden.toString();
            }
            dataSet.FieldByName(S(doel))->SetAsString(tekst);
        };
        code(FSectie, "AG_DKOSECTIE_FKP", "AG_DKOSectie");
        code(FDomein, "AG_DKODOMEIN_FKP", "AG_DKODomein");
        code(FGraad, "AG_DKOGRAAD_FKP", "AG_DKOGraad");
    };
    // Whether the set can be edited depends on the row under the cursor, so it is worked out again
    // at each scroll.
    FRijen->AfterScroll = [this](TDataSet&) { RijGewijzigd(); };
    FRijen->AfterPost = [this](TDataSet&) { UpdateActies(); };
    // The rows are those job 236 proposed: none are added or removed, and an
    // awarded certificate is not touched.
    OnCanEdit = [this](TQumoDBForm&) {
        // Looks at the current row, so the answer can differ from one row to the next within the
        // same set.
        return FRijen->Active() && !FRijen->IsEmpty() && !Plus(*FRijen, "J_BOOLEAN2");
    };

    FScholen = Basescreens::NewReadOnlyDataSet(*this, S(cScholenProvider), S("CDSSelectSchool"));
    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljarenProvider), S("CDSSelectSchooljaar"));
    FAttesten = Basescreens::NewReadOnlyDataSet(*this, S(cAttestProvider), S("CDSSelectAttest"));
    FOpties = Basescreens::NewReadOnlyDataSet(*this, S(cOptieProvider), S("CDSSelectOptie"));
    FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlasProvider), S("CDSSelectKlas"));
    FLeerjaar = CodeLijst("CDSSelectLeerjaar", "KGLJ");
    FSectie = CodeLijst("CDSSelectSectie", "DKSC");
    FDomein = CodeLijst("CDSSelectDomein", "DKDO");
    FGraad = CodeLijst("CDSSelectGraad", "DKGR");
    FStudierichting = CodeLijst("CDSSelectStudierichting", "DKRI");

    AddFormLink(S("Leerling fiche"), S("Leerling fiche"), S("TDKOLeerlingFicheForm"), true);
    AddFormLink(S("Leerling inschrijvingen"), S("Leerling inschrijvingen"), S("TDKOInuitForm"));
    AddFormLink(S("Leerling cursussen"), S("Leerling cursussen"), S("TDKOLeerlingCursussenForm"));
    AddFormLink(S("Leerling cursussen andere scholen"), S("Leerling cursussen andere scholen"),
                S("TDKOVakkenInAndereScholenForm"));
    AddFormLink(S("Toegekende studiebewijzen"), S("Toegekende studiebewijzen"), S("TDKOLeerlingStudiebewijzenForm"));

    AddReportDef(S(cRapport), S(StandaardFormulier), true);
    SetSaveOnPrint(true);

    FAVoorbereiden = Basescreens::NewAction(this, S("V&oorbereiden"), S("AVoorbereiden"), [this] { Voorbereiden(); });
    FAUitvoeren = Basescreens::NewAction(this, S("&Uitvoeren"), S("AUitvoeren"), [this] { Uitvoeren(); });
    MaakActies([this] { Afdrukken(); }, [this] { Leegmaken(); }, [this] { AllesSelecteren(); },
               [this] { NietsSelecteren(); });
    QToolBar* bar = Werkbalk("TBStudiebewijzen", FAVoorbereiden, "BVoorbereiden");

    auto* boven = new QWidget(this);
    auto* bovenRij = new QHBoxLayout(boven);
    auto* keuze = new QWidget(boven);
    auto* form = new QFormLayout(keuze);
    FLESelectIS = NieuweLookup("LESelectIS", FScholen, "IS_ID", "IS_CODE");
    form->addRow(S("&Instelling"), FLESelectIS);
    FLESchooljaar = NieuweLookup("LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    form->addRow(S("&Schooljaar"), FLESchooljaar);
    FCBVoorlopig = Named<QCheckBox>(S("CBVoorlopig"),
                                    S("&De studiebewijzen voorlopig toekennen om af te drukken"), keuze);
    form->addRow(FCBVoorlopig);
    FRBPunten = Named<QRadioButton>(S("RBPunten"), S("Op basis van punten"), keuze);
    FRBGeslaagd = Named<QRadioButton>(S("RBGeslaagd"), S("Op basis van geslaagd"), keuze);
    auto* basis = new QButtonGroup(keuze);
    basis->addButton(FRBPunten);
    basis->addButton(FRBGeslaagd);
    form->addRow(FRBPunten);
    form->addRow(FRBGeslaagd);

    auto* filter = new QGroupBox(S("Filteren op"), boven);
    auto* rooster = new QGridLayout(filter);
    FELeerjaar = NieuweLookup("ELeerjaar", FLeerjaar, "P_ID", "P_CODE");
    FEOptie = NieuweLookup("EOptie", FOpties, "P_ID", "P_CODE");
    FEAttest = NieuweLookup("EAttest", FAttesten, "AT_ID", "AT_CODE");
    FEDomein = NieuweLookup("EDomein", FDomein, "P_ID", "P_OMSCHRIJVING");
    FESectie = NieuweLookup("ESectie", FSectie, "P_ID", "P_CODE");
    FEGraad = NieuweLookup("EGraad", FGraad, "P_ID", "P_CODE");
    FEKlas = NieuweLookup("EKlas", FKlassen, "KL_ID", "KL_CODE");
    FEStudierichting = NieuweLookup("EStudierichting", FStudierichting, "P_ID", "P_CODE");
    FilterRooster(filter, rooster,
                  {{"&Leerjaar", FELeerjaar},
                   {"&Optie", FEOptie},
                   {"&Attest", FEAttest},
                   {"Domein", FEDomein},
                   {"Sectie", FESectie},
                   {"&Graad", FEGraad},
                   {"&Klas", FEKlas},
                   {"Studierichting", FEStudierichting}},
                  4, [this] { PasFilterToe(); });
    bovenRij->addWidget(keuze);
    bovenRij->addWidget(filter, 1);

    Indeling(bar, boven);

    connect(FCBVoorlopig, &QCheckBox::toggled, this, [this](bool aan) {
        // Provisional certificates are awarded whatever the results.
        for (QRadioButton* radio : {FRBPunten, FRBGeslaagd}) {
            radio->setEnabled(!aan);
        }
        // An exclusive button group does not let its checked button be unchecked, so exclusivity
        // is lifted for the moment both are cleared. The job then receives false for points as
        // well as for passed. Switching the box off enables the buttons again but does not restore
        // the earlier choice.
        if (aan) {
            auto* groep = FRBPunten->group();
            groep->setExclusive(false);
            FRBPunten->setChecked(false);
            FRBGeslaagd->setChecked(false);
            groep->setExclusive(true);
        }
    });
    // Institution and year have no dependent lists to reload here; Voorbereiden opens those, so a
    // change merely affects which actions are enabled.
    FLESelectIS->OnChange = [this] { UpdateActies(); };
    FLESchooljaar->OnChange = [this] { UpdateActies(); };
    FSchooljaren->AfterOpen = [this](TDataSet&) { SchooljaarGekozen(); };
    // Starts in the same state that Leegmaken returns to: choices open, filters closed and empty.
    ZetVergrendeld(false);
    LeegFilters();
    UpdateActies();
}

// FMaster is bound first, since InstellingID() and SchoolID() are answered through it. The years
// are opened once; a later change of master leaves them and the chosen year alone.
void TDKOStudiebewijzenInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    FMaster.Bind(*this, master);
    if (master) {
        Adminprefs::InitInstellingLookup(FLESelectIS, master);
    } else {
        FLESelectIS->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    }
    TDKOStudiebewijsBasisForm::DoSetMasterBrowser(master);
    if (!FSchooljaren->Active())
        FSchooljaren->Open();
    UpdateActies();
}

// Runs when the list of years has opened, to preselect the working year. If that id is negative or
// absent from the list, the look-up keeps its value.
void TDKOStudiebewijzenInGroepForm::SchooljaarGekozen()
{
    const int jaar = Adminprefs::WerkJaarID();
    if (jaar >= 0 && FSchooljaren->Locate(S("SJ_ID"), jaar))
        FLESchooljaar->SetLookupID(jaar);
}

int TDKOStudiebewijzenInGroepForm::SchoolID() const { return FMaster.SchoolID(*FLESelectIS); }

int TDKOStudiebewijzenInGroepForm::InstellingID() const { return FMaster.InstellingID(*FLESelectIS); }

// Collects the input of the job from the controls as they are now; Voorbereiden keeps the result
// for the later steps.
QVariantList TDKOStudiebewijzenInGroepForm::MaakJobWaarden() const
{
    // The job gets the year as the number shown in the look-up and not its id. Text "2024" gives
    // 2024; text that is not a whole number gives 0.
    const int jaar = FLESchooljaar->Text().trimmed().toInt();
    return Dkostudiebewijsgroepregels::GroepJobData(SchoolID(), jaar, FCBVoorlopig->isChecked(),
                                                    FRBPunten->isChecked(), FRBGeslaagd->isChecked());
}

// Compares ids with the fields of the job rows, one pair per look-up. An empty look-up takes part
// as -1.
QString TDKOStudiebewijzenInGroepForm::RijFilter() const
{
    return Dkopuntenregels::RijFilter({{S("DKS_LEERJAARID"), ID(FELeerjaar)},
                                       {S("DKS_OPTIEID"), ID(FEOptie)},
                                       {S("DKS_ATTESTID"), ID(FEAttest)},
                                       {S("AG_DKOSECTIE_FKP"), ID(FESectie)},
                                       {S("AG_DKODOMEIN_FKP"), ID(FEDomein)},
                                       {S("AG_DKOSTUDIERICHTING_FKP"), ID(FEStudierichting)},
                                       {S("AG_DKOGRAAD_FKP"), ID(FEGraad)},
                                       {S("KL_ID"), ID(FEKlas)}});
}

void TDKOStudiebewijzenInGroepForm::PasFilterToe()
{
    if (FRijen->Active())
        FRijen->MaybeApplyFilter(RijFilter());
    UpdateActies();
}

// While rows are shown, institution, year and the provisional box are fixed, because the job was
// prepared with them. The filters work the other way round and open up once there are rows.
void TDKOStudiebewijzenInGroepForm::ZetVergrendeld(bool vergrendeld)
{
    FLESelectIS->setEnabled(!vergrendeld);
    FLESchooljaar->setEnabled(!vergrendeld);
    FCBVoorlopig->setEnabled(!vergrendeld);
    for (TQumoLookupEdit* filter :
         {FELeerjaar, FEOptie, FEAttest, FEDomein, FESectie, FEGraad, FEKlas, FEStudierichting})
        filter->setEnabled(vergrendeld);
}

// Empties the filters without running their handlers, which would otherwise refilter once per
// look-up. The rows are not refiltered here either; both callers run it while the row set is
// closed.
void TDKOStudiebewijzenInGroepForm::LeegFilters()
{
    for (TQumoLookupEdit* filter :
         {FELeerjaar, FEOptie, FEAttest, FEDomein, FESectie, FEGraad, FEKlas, FEStudierichting}) {
        const auto bewaard = std::move(filter->OnChange);
        filter->OnChange = nullptr;
        filter->SetLookupID(-1);
        filter->OnChange = bewaard;
    }
}

// Has the job build its proposal on the server, then opens the proposed rows and the lists that go
// with them. Nothing happens without an institution and a year.
void TDKOStudiebewijzenInGroepForm::Voorbereiden()
{
    if (InstellingID() < 0 || FLESchooljaar->GetLookupID() < 0)
        return;
    TCursorGuard cursor;
    // Kept in the form so that Uitvoeren, Leegmaken and CanClose pass the data the proposal was
    // made with, not what the controls show by then.
    FJobWaarden = MaakJobWaarden();
    FJobData = CreateJobData(FJobWaarden);
    // One job id serves the form for as long as it is open: it is requested at the first
    // preparation, and Leegmaken does not reset it, so later rounds use it again.
    if (FJobID == -1)
        FJobID = GetJobID();
    PrepareJob(JobStudiebewijzenInGroep, FJobID, FJobData);
    // Opened after PrepareJob, because the query selects on the job id and the rows of this round
    // have to exist by then.
    FRijen->Close();
    FRijen->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FRijen->Open();
    FRijen->First();
    // The look-ups of the filters and of the print.
    FAttesten->Close();
    FAttesten->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    FAttesten->Open();
    FOpties->Close();
    FOpties->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    // The options are asked for as of the SJ_GELDIGVAN date of the chosen year.
    FOpties->ParamByName(S("Werkdatum"))
        ->SetValue(FSchooljaren->Lookup(S("SJ_ID"), FLESchooljaar->GetLookupID(), S("SJ_GELDIGVAN")));
    FOpties->Open();
    FKlassen->Close();
    FKlassen->ParamByName(S("IS_ID"))->SetAsInteger(InstellingID());
    FKlassen->ParamByName(S("SJ_ID"))->SetAsInteger(int(FLESchooljaar->GetLookupID()));
    FKlassen->Open();
    // These lists take no parameters, so they stay open between rounds, whereas the three above
    // are reloaded for the institution.
    for (TQumoClientDataSet* codes : {FLeerjaar, FSectie, FDomein, FGraad, FStudierichting})
        if (!codes->Active())
            codes->Open();
    // A new proposal has not been executed yet, so Uitvoeren may be enabled again.
    FUitgevoerd = false;
    // Without proposals the choices stay unlocked, but the set is open, so UpdateActies keeps
    // Voorbereiden disabled until Leegmaken closes it.
    if (!FRijen->IsEmpty()) {
        ZetVergrendeld(true);
        Basescreens::SwitchAction(FBHoofd, FAUitvoeren);
    }
    RijGewijzigd();
    UpdateActies();
}

// The order matters: the open edit is posted, the ticks go to the server, the job runs on them,
// and then the rows are read again.
void TDKOStudiebewijzenInGroepForm::Uitvoeren()
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    TCursorGuard cursor;
    if (FRijen->State() != dsBrowse)
        FRijen->Post();
    // The current row may be an awarded one: the ticks of the others go all
    // the same.
    FRijen->SetReadOnly(false);
    // The job runs on the server, so ticks that exist just in the client set must be sent before
    // it starts. The 0 allows no errors, and the call is skipped when nothing was changed.
    if (FRijen->ChangeCount() > 0)
        FRijen->ApplyUpdates(0);
    ExecuteJob(JobStudiebewijzenInGroep, FJobID, FJobData);
    // The rows as the server has them now, with the certificates written.
    FRijen->Reopen();
    // Disables Uitvoeren, so the same proposal is not executed twice; Voorbereiden and Leegmaken
    // set it back.
    FUitgevoerd = true;
    Basescreens::SwitchAction(FBHoofd, FAAfdrukken);
    // The read-only state was lifted above for the whole set and is now set again according to the
    // current row.
    RijGewijzigd();
    UpdateActies();
}

// J_BOOLEAN1, the tick for awarding, also decides which rows are printed.
void TDKOStudiebewijzenInGroepForm::Afdrukken()
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    // The printer dialog comes once, for the first certificate.
    AangevinktenAfdrukken(S(cRapport), "J_BOOLEAN1", true);
}

// Ends the round and returns to the state before Voorbereiden. Institution, year and the basis for
// awarding stay as chosen.
void TDKOStudiebewijzenInGroepForm::Leegmaken()
{
    FRijen->Close();
    // An id of -1 means that no job was prepared, so there is nothing to clean up. The rows are
    // closed before this, so the form no longer shows what the job is about to clear.
    if (FJobID != -1)
        CleanJob(JobStudiebewijzenInGroep, FJobID, FJobData);
    FUitgevoerd = false;
    ZetVergrendeld(false);
    LeegFilters();
    Basescreens::SwitchAction(FBHoofd, FAVoorbereiden);
    UpdateActies();
}

// The base class decides first: if it refuses, the form stays open and its job rows must remain.
bool TDKOStudiebewijzenInGroepForm::CanClose()
{
    if (!TDKOStudiebewijsBasisForm::CanClose())
        return false;
    // Also runs after Leegmaken has cleaned up, because the job id is kept. Its outcome is not
    // looked at: once the call returns, the form may close.
    if (FJobID != -1)
        RunUserAction([this] { CleanJob(JobStudiebewijzenInGroep, FJobID, FJobData); });
    return true;
}

// Ticks the rows within the current filter that have no certificate yet. With three rows of which
// the second is already awarded, the first and third get "+".
void TDKOStudiebewijzenInGroepForm::AllesSelecteren()
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    const TDataSetPlaats plaats(FRijen);
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        if (Plus(*FRijen, "J_BOOLEAN2"))
            continue;
        // Each step of the walk scrolls, and RijGewijzigd may then change the read-only state, so
        // it is lifted per row and not once before the loop.
        FRijen->SetReadOnly(false);
        FRijen->Edit();
        FRijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        FRijen->Post();
    }
}

// Clears the tick with one call on the set instead of a walk, so no scroll adjusts the read-only
// state along the way.
void TDKOStudiebewijzenInGroepForm::NietsSelecteren()
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return;
    // Remembers the state that belongs to the current row. Without putting it back, an awarded row
    // under the cursor would remain editable until the next scroll.
    const bool alleenLezen = FRijen->ReadOnly();
    FRijen->SetReadOnly(false);
    FRijen->SetSelectedField(S("J_BOOLEAN1"), false);
    FRijen->SetReadOnly(alleenLezen);
    UpdateActies();
}

// Sets up the fields each time it is handed an opened set. The labels show what the job flags
// stand for: J_BOOLEAN1 is to be awarded, J_BOOLEAN2 is already awarded.
void TDKOStudiebewijzenInGroepForm::RijenGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Toekennen"},
                              {"J_BOOLEAN2", "Reeds toegekend"},
                              {"DKS_PERCENTAGE", "Percentage"},
                              {"DKS_SCORE100", "Score"},
                              {"DKS_BEHAALDOP", "Behaald op"},
                              {"LL_NAAM", "Naam"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                              {"DKS_OPTIE", "Optie"},
                              {"DKS_LEERJAAR", "Leerjaar"},
                              {"AT_NAAMOFFICIEEL", "Studiebewijs"},
                              {"AG_DKOSectie", "Sectie"},
                              {"AG_DKODomein", "Domein"},
                              {"AG_DKOGraad", "Graad"},
                              {"KL_CODE", "Klas"},
                              {"AG_DKOSTUDIERICHTING_FKP", "Studierichting"},
                              {"DKS_GTID", "Getuigschrift ID"}});
    dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "DKS_PERCENTAGE", "LL_ID", "LL_NAAMSORT",
                        "LL_VOORNAAMSORT", "IU_ID", "OPTIECODE", "DKS_OPTIEID", "DKS_ADMGROEPID", "DKS_LEERJAARID",
                        "DKS_ATTESTID", "DKS_GTID", "KL_ID", "AG_DKOSECTIE_FKP", "AG_DKODOMEIN_FKP",
                        "AG_DKOGRAAD_FKP"});
    dataSet.FieldByName(S("DKS_PERCENTAGE"))->SetDisplayFormat(S("0.00"));
    dataSet.FieldByName(S("DKS_SCORE100"))->SetDisplayFormat(S("0.00"));
    dataSet.FieldByName(S("DKS_BEHAALDOP"))->SetDisplayFormat(S("dd/mm/yyyy"));
    // Refreshes the actions as soon as the tick changes, before the row is posted; AfterPost does
    // so again afterwards.
    dataSet.FieldByName(S("J_BOOLEAN1"))->OnChange = [this](TField&) { UpdateActies(); };
    // Comes last, so that the rows are filtered by whatever the look-ups hold at that moment.
    PasFilterToe();
}

// Makes the whole set read-only while the cursor is on an awarded row and editable again on other
// rows. It leaves the state alone during an edit and during a print run, when FAfdrukBezig is set.
// An empty set counts as editable.
void TDKOStudiebewijzenInGroepForm::RijGewijzigd()
{
    // An awarded certificate cannot be ticked.
    if (FRijen->Active() && !FAfdrukBezig && FRijen->State() == dsBrowse)
        FRijen->SetReadOnly(!FRijen->IsEmpty() && Plus(*FRijen, "J_BOOLEAN2"));
    UpdateActies();
}

void TDKOStudiebewijzenInGroepForm::UpdateActies()
{
    const bool open = FRijen->Active();
    const bool rijen = open && !FRijen->IsEmpty();
    // Asks for a closed set, not just an empty one: a prepared job has to be cleared before the
    // next can be prepared, even when it proposed nothing.
    FAVoorbereiden->setEnabled(!open && InstellingID() >= 0 && FLESchooljaar->GetLookupID() >= 0);
    // Available once per proposal: there must be rows, and the job must not have run on them yet.
    FAUitvoeren->setEnabled(rijen && !FUitgevoerd);
    ZetLijstActies(open, rijen);
}

// The certificate type of the current row decides the template, with StandaardFormulier as the
// fallback. Other reports, and a form without rows, keep the name from the base class.
QString TDKOStudiebewijzenInGroepForm::GetReportFileName(const QString& reportName)
{
    QString fileName = TDKOStudiebewijsBasisForm::GetReportFileName(reportName);
    if (reportName == S(cRapport) && FRijen->Active() && !FRijen->IsEmpty())
        fileName = AttestFormulier("DKS_ATTESTID", S(StandaardFormulier));
    return fileName;
}

// The row key J_ID belongs to the job, so the certificate to print is identified by DKS_GTID
// instead.
void TDKOStudiebewijzenInGroepForm::DoOnGetPrintParams(QStringList& params)
{
    StudiebewijsParams(params, "DKS_GTID", InstellingID(), SchoolID(), FLESchooljaar->GetLookupID());
    TDKOStudiebewijsBasisForm::DoOnGetPrintParams(params);
}
