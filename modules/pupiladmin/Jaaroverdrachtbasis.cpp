/*
 * Lets a user carry pupils over from a class group in one school year to a class group in another,
 * in two stages. Picking a year, institution and class group on the from and to sides fills two
 * pupil lists; Verzamelen turns the ticked from pupils into rows of a temporary job, and Verwerken
 * runs that job and reports errors. MaakLijsten has to come before MaakKeuzes and MaakGrids, which
 * bind to its datasets, and MaakExtra comes last because it lays out what the others made. FJobID,
 * FExecuted and FWissel tie the stages together: the job being filled, whether it has run, and
 * whether code is switching the page.
 */
#include "Jaaroverdrachtbasis.h"

#include "Adminprefs.h"
#include "Jobrijen.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Jaaroverdracht {

// Gives a class group list two calculated texts for display. With KL_CODE "3A" and KG_CODE "1",
// KG_KGKLCODE becomes "3A 1" when class groups are shown and plain "3A" when they are not. The
// preference is read inside the handler, so it is looked at on each calculation and not fixed when
// the list is made.
void KlasgroepVelden(TQumoClientDataSet* dataSet)
{
    dataSet->AddCalcField(S("KG_KGKLCODE"), TFieldType::ftString, 100);
    dataSet->AddCalcField(S("KG_KGKLOmschrijving"), TFieldType::ftString, 100);
    dataSet->OnCalcFields = [](TDataSet& ds) {
        const QString klas = ds.FieldByName(S("KL_CODE"))->AsString();
        if (Adminprefs::ToonKlasGroepen()) {
            ds.FieldByName(S("KG_KGKLCODE"))->SetValue(klas + S(" ") + ds.FieldByName(S("KG_CODE"))->AsString());
            ds.FieldByName(S("KG_KGKLOmschrijving"))
                ->SetValue(klas + S(" ") + ds.FieldByName(S("KG_OMSCHRIJVING"))->AsString());
        } else {
            // Two groups of the same class now get the same text. They remain separate choices
            // because the lookups use KG_ID as their key.
            ds.FieldByName(S("KG_KGKLCODE"))->SetValue(klas);
            ds.FieldByName(S("KG_KGKLOmschrijving"))->SetValue(ds.FieldByName(S("KL_OMSCHRIJVING"))->AsString());
        }
    };
}

// True just for the step from nursery school into the first year of primary school. A pupil who
// enters primary school in year "2" gives false, and so does an empty naarLJ, which is what
// arrives when no target class group is chosen.
bool NaarEersteLeerjaar(const QString& vanHS, const QString& naarHS, const QString& naarLJ)
{
    return Admtypes::HSIsKleuter(vanHS) && Admtypes::HSIsLager(naarHS) && naarLJ == QLatin1String("1");
}

// An empty remark and this one informative text count as success; any other text is an error. The
// comparison is exact, so a new harmless remark has to be added here, or Verwerken will report it
// as a failure.
bool IsFout(const QString& opmerking)
{
    return !opmerking.isEmpty() && opmerking != QLatin1String("was AN/GAN leerling");
}

// Sets a parameter by name and does nothing when the dataset has no parameter of that name, so a
// misspelt name goes unnoticed. A null value clears the parameter, which is how callers say "not
// chosen".
void ZetParam(TQumoClientDataSet* dataSet, const QString& naam, const QVariant& waarde)
{
    if (TParam* p = dataSet->FindParam(naam)) {
        if (waarde.isNull())
            p->Clear();
        else
            p->SetValue(waarde);
    }
}

} // namespace Jaaroverdracht

using namespace Jaaroverdracht;

// Both class groups start at Geen, the value for "nothing chosen"; elsewhere an id counts as
// chosen only when it is greater than Geen. Geen is read from the argument and not from FOpzet, so
// the order in which the members are initialised does not matter.
TJaarOverdrachtBasisForm::TJaarOverdrachtBasisForm(QWidget* parent, const TOpzet& opzet)
    : TQumoDBForm(parent), FVanKlasgroepID(opzet.Geen), FNaarKlasgroepID(opzet.Geen), FOpzet(opzet)
{
    SetTabCaption(S("Leerling jaaroverdracht"));
    SetGroup(S("Hulpschermen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);
    AddReportDef(S("Verslag Jaaroverdracht"), S("lljaarov.arf"), true);
}

// Fetches one field of the row whose key equals id. A negative id or a closed list gives an
// invalid QVariant, which callers turn into empty text with toString(). Id 0 is still looked up.
QVariant TJaarOverdrachtBasisForm::Veld(TDataSet* lijst, const char* sleutel, qint64 id, const char* veld)
{
    if (id < 0 || !lijst->Active())
        return QVariant();
    return lijst->Lookup(S(sleutel), QVariant(id), S(veld));
}

// The field in sleutel is the value the edit stores, and the one in tekst is what the user sees.
TQumoLookupEdit* TJaarOverdrachtBasisForm::Keuze(QWidget* owner, const char* naam, TDataSet* lijst,
                                                 const char* sleutel, const char* tekst)
{
    auto* edit = Named<TQumoLookupEdit>(S(naam), owner);
    edit->SetLookupDataSet(lijst, S(sleutel), S(tekst));
    return edit;
}

void TJaarOverdrachtBasisForm::MaakLijsten()
{
    // Both sides use the same provider but need a dataset each, so that choosing a year on one
    // side does not move the other.
    CDSSelectVanJaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectVanJaar"));
    // The to side's copy of the school years.
    CDSSelectNaarJaar = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSelectNaarJaar"));
    for (TQumoClientDataSet* ds : {CDSSelectVanJaar, CDSSelectNaarJaar}) {
        ds->SetReadOnly(true);
        ds->SetIndexFieldNames(S("SJ_CODE"));
    }
    // Opening the from years opens the to years as well. The check leaves a to list that is
    // already open as it is when the from list is reopened.
    CDSSelectVanJaar->AfterOpen = [this](TDataSet&) {
        if (!CDSSelectNaarJaar->Active())
            CDSSelectNaarJaar->Open();
    };
    CDSSelectVanKlasGroep = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSSelectVanKlasGroep"));
    CDSSelectNaarKlasgroep = CreateClientDataSet(S("DSPSelectKlasGroep"), S("CDSSelectNaarKlasgroep"));
    for (TQumoClientDataSet* ds : {CDSSelectVanKlasGroep, CDSSelectNaarKlasgroep}) {
        ds->SetReadOnly(true);
        ds->SetIndexFieldNames(S("KL_CODE"));
        KlasgroepVelden(ds);
    }
    // Shared by both pupil lists. The caption is captured by value because the handler runs long
    // after this method has returned. Fields left out here, such as LL_ID and IU_ID, are still
    // read by Verzamelen.
    const auto leerlingLabels = [aanvinken = FOpzet.Aanvinken](TDataSet& dataSet) {
        dataSet.ShowOnlyFields(
            {{"LL_SELECTED", aanvinken}, {"LB_KLASNUMMER", "Nr."}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}});
    };
    CDSSelectLeerlingVanKlasGroep =
        CreateClientDataSet(S("DSPSelectLeerlingInKlasGroep"), S("CDSSelectLeerlingVanKlasGroep"));
    // The ticks stay on the screen.
    CDSSelectLeerlingVanKlasGroep->SetAutoCommit(false);
    CDSSelectLeerlingVanKlasGroep->SetCheckField(S("LL_SELECTED"));
    CDSSelectLeerlingVanKlasGroep->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    CDSSelectLeerlingVanKlasGroep->AfterOpen = leerlingLabels;
    // Only the pupils whose enrolment runs past 1 September of the work year.
    CDSSelectLeerlingVanKlasGroep->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        // With work year 2023, an enrolment ending on 1 September 2023 is dropped and one ending
        // on 2 September 2023 is kept. The test works only while the list is filtered, which
        // VernieuwLeerlingen switches on.
        accept = dataSet.FieldByName(S("IU_DATUMUITSCHRIJVING"))->AsDate() > QDate(Adminprefs::WerkJaar(), 9, 1);
    };
    CDSSelectLeerlingNaarKlasGroep =
        CreateClientDataSet(S("DSPSelectLeerlingInKlasGroep"), S("CDSSelectLeerlingNaarKlasGroep"));
    CDSSelectLeerlingNaarKlasGroep->SetReadOnly(true);
    CDSSelectLeerlingNaarKlasGroep->SetIndexFieldNames(S("LB_KLASNUMMER;LL_NAAM;LL_VOORNAAM"));
    CDSSelectLeerlingNaarKlasGroep->AfterOpen = leerlingLabels;
    CDSLevensBeschouwing = CreateClientDataSet(S("ParmDropDown"), S("CDSLevensBeschouwing"));
    CDSLevensBeschouwing->SetReadOnly(true);
    CDSLevensBeschouwing->SetIndexFieldNames(S("P_CODE"));
    ZetParam(CDSLevensBeschouwing, S("P_TYPE"), S("LVBS"));

    CDSTempInKlas = CreateClientDataSet(S("DSPTempInKlas"), S("CDSTempInKlas"));
    CDSTempInKlas->SetIDField(S("J_ID"));
    CDSTempInKlas->SetIndexFieldNames(S("J_ID"));
    // J_TEXT3 and J_TEXT4 hold the descriptions of the from and to class groups, so their captions
    // come from the screen's own settings.
    CDSTempInKlas->AfterOpen = [huidig = FOpzet.HuidigeKlas, nieuw = FOpzet.NieuweKlas](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_TEXT1", "Naam"},
                                {"J_TEXT2", "Voornaam"},
                                {"J_TEXT3", huidig},
                                {"J_TEXT4", nieuw},
                                {"J_DATE1", "Vanaf"},
                                {"J_DATE2", "Tot"},
                                {"J_LONGTEXT4", "Opmerking"}});
        for (const char* datum : {"J_DATE1", "J_DATE2"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    FDSTempInKlas = CreateDataSource(CDSTempInKlas);
    FDSTempInKlas->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSTempInKlas);
    // The user can neither insert nor edit job rows through the form. Verzamelen appends them on
    // the dataset itself.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanEdit = [](TQumoDBForm&) { return false; };
}

// The flag given to the handlers is true for the from side and false for the to side.
// FELevensbeschouwing has no handler, because its value is read only when Verzamelen starts.
void TJaarOverdrachtBasisForm::MaakKeuzes()
{
    FLEVanJaar = Keuze(this, "LEVanJaar", CDSSelectVanJaar, "SJ_ID", "SJ_CODE");
    FLEVanJaar->OnChange = [this] { RunUserAction([this] { JaarGewijzigd(true); }); };
    FLENaarJaar = Keuze(this, "LENaarJaar", CDSSelectNaarJaar, "SJ_ID", "SJ_CODE");
    FLENaarJaar->OnChange = [this] { RunUserAction([this] { JaarGewijzigd(false); }); };
    FLEVanKlasgroep = Keuze(this, "LEVanKlasgroep", CDSSelectVanKlasGroep, "KG_ID", "KG_KGKLCODE");
    FLEVanKlasgroep->OnChange = [this] { RunUserAction([this] { KlasgroepGekozen(true); }); };
    FLENaarKlasGroep = Keuze(this, "LENaarKlasGroep", CDSSelectNaarKlasgroep, "KG_ID", "KG_KGKLCODE");
    FLENaarKlasGroep->OnChange = [this] { RunUserAction([this] { KlasgroepGekozen(false); }); };
    FELevensbeschouwing = Keuze(this, "ELevensbeschouwing", CDSLevensBeschouwing, "P_ID", "P_CODE");
}

void TJaarOverdrachtBasisForm::MaakGrids()
{
    FDSVan = CreateDataSource(CDSSelectLeerlingVanKlasGroep);
    // Both events are needed: ticking a pupil changes data without changing the rows listed, and
    // the checked count decides whether pupils can be placed. These events may come before the
    // actions exist, which UpdateActions allows for.
    FDSVan->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSVan->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    FGRVan = Named<TQumoDBgrid>(S("GRVan"), this);
    FGRVan->SetDataSource(FDSVan);
    FGRVan->SetCheckField(S("LL_SELECTED"));
    FGRVan->SetColumnOrder({S("LL_SELECTED"), S("LB_KLASNUMMER"), S("LL_NAAM"), S("LL_VOORNAAM")});
    FGRNaar = Named<TQumoDBgrid>(S("GRNaar"), this);
    FGRNaar->SetDataSource(CreateDataSource(CDSSelectLeerlingNaarKlasGroep));
    FGRNaar->SetReadOnly(true);
    FGRJob = Named<TQumoDBgrid>(S("GRJob"), this);
    FGRJob->SetDataSource(FDSTempInKlas);
    FGRJob->SetReadOnly(true);
}

// SelecteerAlles takes 1 for all, 0 for none and 2 for invert. FAOmkeren is made only on request,
// so code that uses it has to test it for null first.
void TJaarOverdrachtBasisForm::MaakActies(bool omkeren)
{
    FAPlaatsInKlas = Basescreens::NewAction(this, S("&Plaats In Klas"), S("APlaatsInKlas"), [this] { Verzamelen(); });
    FAServerJob = Basescreens::NewAction(this, S("Verwerken"), S("AServerJob"), [this] { Verwerken(); });
    FAServerJob->setIcon(Basescreens::AdminIcon(abmCheck));
    FAAlleKlassen =
        Basescreens::NewAction(this, S("Selecteer &alles"), S("AAlleKlassen"), [this] { SelecteerAlles(1); });
    FAGeenKlassen =
        Basescreens::NewAction(this, S("Selecteer &niets"), S("AGeenKlassen"), [this] { SelecteerAlles(0); });
    if (omkeren)
        FAOmkeren =
            Basescreens::NewAction(this, S("Selectie &omkeren"), S("AOmkeren"), [this] { SelecteerAlles(2); });
    FAVerwijderUitKlas = Named<QAction>(S("AVerwijderUitKlas"), S("Verwijder &Uit Klas"), this);
}

void TJaarOverdrachtBasisForm::MaakPaginas()
{
    FPages = Named<QTabWidget>(S("PCMain"), this);
    FTSDetails = Named<QWidget>(S("TSDetails"), FPages);
    FTSExtra = Named<QWidget>(S("TSExtra"), FPages);
    FPages->addTab(FTSDetails, S("Details"));
    FPages->addTab(FTSExtra, S("Extra"));
    // Connected after both addTab calls, since adding the first tab already makes it current and
    // would fire the signal.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (FWissel)
            return;
        if (FPages->widget(index) != FTSDetails) {
            // No page change while there are no rows.
            if (!CDSTempInKlas->Active() || CDSTempInKlas->IsEmpty()) {
                // Going back to the details page fires this same signal again; the flag makes the
                // nested call return at once.
                FWissel = true;
                FPages->setCurrentWidget(FTSDetails);
                FWissel = false;
            }
            UpdateActions();
            return;
        }
        // Before the job has run, its rows are kept, so the user can return here, tick more pupils
        // and add them to the same job.
        if (!FExecuted)
            return;
        // After a run the finished job is cleaned up first, and then both pupil lists are fetched
        // again so that they show the new situation.
        RunUserAction([this] {
            CleanHeldJob();
            VernieuwLeerlingen(true);
            VernieuwLeerlingen(false);
        });
    });
}

// Needs the pages, the job grid, the actions and the Levensbeschouwing edit and label to exist.
// The two closing calls put visibility and buttons in their starting state, before any event has
// come in.
void TJaarOverdrachtBasisForm::MaakExtra()
{
    auto* extra = new QVBoxLayout(FTSExtra);
    extra->addWidget(FGRJob, 1);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(this, FAServerJob, S("BServerJob")));
    extra->addLayout(knoppen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    resize(980, 640);
    Levensbeschouwing();
    UpdateActions();
}

void TJaarOverdrachtBasisForm::UpdateActions()
{
    // Data events can arrive while the form is still being built. FAPlaatsInKlas is created just
    // before FAServerJob, so testing the latter covers both.
    if (!FAServerJob)
        return;
    const bool details = FPages->currentWidget() == FTSDetails;
    const bool van = CDSSelectLeerlingVanKlasGroep->Active() && !CDSSelectLeerlingVanKlasGroep->IsEmpty();
    // Placing requires the details page, a chosen target group in an open, non-empty list, and at
    // least one ticked pupil.
    FAPlaatsInKlas->setEnabled(details && FNaarKlasgroepID > FOpzet.Geen && CDSSelectNaarKlasgroep->Active()
                               && !CDSSelectNaarKlasgroep->IsEmpty() && van
                               && CDSSelectLeerlingVanKlasGroep->GetCheckedCount() > 0);
    // FExecuted keeps the button from starting the same job a second time.
    FAServerJob->setEnabled(CDSTempInKlas->Active() && !CDSTempInKlas->IsEmpty() && !FExecuted);
    for (QAction* actie : {FAAlleKlassen, FAGeenKlassen, FAOmkeren})
        if (actie)
            actie->setEnabled(van);
}

// Reloads the class groups of one side for its date and institution. The list is closed first, so
// the new parameters take effect at the next Open, and it stays closed when either value is
// missing.
void TJaarOverdrachtBasisForm::VernieuwKlasgroepen(bool van)
{
    TQumoClientDataSet* lijst = van ? CDSSelectVanKlasGroep : CDSSelectNaarKlasgroep;
    const QDate datum = van ? VanDatum() : NaarDatum();
    const qint64 instelling = Instelling(van);
    const bool gekozen = instelling > FOpzet.Geen;
    lijst->Close();
    ZetParam(lijst, S("WerkDatum"), datum.isValid() ? QVariant(datum) : QVariant());
    // No institution chosen: no list (the provider's -1 means every one).
    ZetParam(lijst, S("IS_ID"), gekozen ? QVariant(instelling) : QVariant());
    if (datum.isValid() && gekozen)
        lijst->Open();
}

// Reloads the pupils of one side for its date and class group, and leaves the list closed when
// either is missing. Buttons are refreshed in both cases, because a closed list must disable them.
void TJaarOverdrachtBasisForm::VernieuwLeerlingen(bool van)
{
    TQumoClientDataSet* lijst = van ? CDSSelectLeerlingVanKlasGroep : CDSSelectLeerlingNaarKlasGroep;
    const QDate datum = van ? VanDatum() : NaarDatum();
    const qint64 klasgroep = van ? FVanKlasgroepID : FNaarKlasgroepID;
    const bool gekozen = klasgroep > FOpzet.Geen;
    lijst->Close();
    ZetParam(lijst, S("WerkDatum"), datum.isValid() ? QVariant(datum) : QVariant());
    ZetParam(lijst, S("KG_ID"), gekozen ? QVariant(klasgroep) : QVariant());
    // Only the from side is filtered on the enrolment end date; the to side shows its whole class
    // group.
    if (van)
        lijst->SetFiltered(datum.isValid());
    if (datum.isValid() && gekozen)
        lijst->Open();
    UpdateActions();
}

// Shows the Levensbeschouwing choice only when the from institution is found and the chosen groups
// go from nursery school to the first year of primary school. It has to run again whenever one of
// those choices changes.
void TJaarOverdrachtBasisForm::Levensbeschouwing()
{
    const auto kg = [this](TQumoClientDataSet* lijst, qint64 id, const char* veld) {
        return id > FOpzet.Geen ? Veld(lijst, "KG_ID", id, veld).toString() : QString();
    };
    const qint64 instelling = Instelling(true);
    TQumoClientDataSet* instellingen = VanInstellingen();
    const bool tonen = instelling >= 0 && instellingen->Active() && instellingen->Locate(S("IS_ID"), instelling)
                       && NaarEersteLeerjaar(kg(CDSSelectVanKlasGroep, FVanKlasgroepID, "HSCODE"),
                                             kg(CDSSelectNaarKlasgroep, FNaarKlasgroepID, "HSCODE"),
                                             kg(CDSSelectNaarKlasgroep, FNaarKlasgroepID, "LJCODE"));
    FELevensbeschouwing->setVisible(tonen);
    FLLevensbeschouwing->setVisible(tonen);
    // Clears a choice made earlier, so it does not come back when the field is shown again for
    // other class groups. Verzamelen reads -1 as no choice.
    if (!tonen)
        FELevensbeschouwing->SetLookupID(-1);
}

void TJaarOverdrachtBasisForm::SelecteerAlles(int hoe)
{
    TQumoClientDataSet* lijst = CDSSelectLeerlingVanKlasGroep;
    if (!lijst->Active()) {
        UpdateActions();
        return;
    }
    if (hoe < 2) {
        lijst->SetSelectedField(S("LL_SELECTED"), hoe == 1);
    } else {
        // The walk below moves the cursor, so the row is remembered and the grid is kept from
        // following each step.
        const int rij = lijst->RecNo();
        lijst->DisableControls();
        for (lijst->First(); !lijst->Eof(); lijst->Next()) {
            lijst->Edit();
            TField* veld = lijst->FieldByName(S("LL_SELECTED"));
            // Anything other than "+" counts as not ticked: "+", "-" and empty become "-", "+" and
            // "+". The list is sorted on class number and names, so posting a changed tick does
            // not move the row during the walk.
            veld->SetAsString(veld->AsString() == QLatin1String("+") ? S("-") : S("+"));
            lijst->Post();
        }
        if (rij > 0)
            lijst->SetRecNo(rij);
        lijst->EnableControls();
    }
    UpdateActions();
}

// Adds a job row for each ticked pupil of the from list, after the user has confirmed what happens
// with the Levensbeschouwing. Nothing is moved yet; that is up to Verwerken. Cancelling a question
// returns before any row is written.
void TJaarOverdrachtBasisForm::Verzamelen()
{
    // isHidden() looks only at the field's own setting. isVisible() would also be false when a
    // parent is not on screen.
    const bool tonen = !FELevensbeschouwing->isHidden();
    const qint64 levensbeschouwing = tonen ? FELevensbeschouwing->GetLookupID() : -1;
    if (tonen && levensbeschouwing >= 0) {
        const QString omschrijving =
            Veld(CDSLevensBeschouwing, "P_ID", levensbeschouwing, "P_OMSCHRIJVING").toString();
        if (Qumodlg::QuestionDlg(
                S("Overdracht leerlingen"),
                S("Alle geselecteerde leerlingen voor de jaaroverdracht krijgen '%1' als levensbeschouwing.")
                    .arg(omschrijving),
                mtInformation, {{mrOk, S("OK")}, {mrCancel, S("Annuleren")}})
            != mrOk)
            return;
    } else if (tonen) {
        if (Qumodlg::QuestionDlg(S("Overdracht leerlingen"),
                                 S("Opgelet, in de lagere school is een levensbeschouwelijk vak verplicht.\r\n"
                                   "Vergeet dit later niet in te vullen in de loopbanen. Toch in klas plaatsen?"),
                                 mtWarning, {{mrYes, S("Ja")}, {mrNo, S("Nee")}})
            != mrYes)
            return;
    }
    TCursorGuard wacht;
    TQumoClientDataSet* van = CDSSelectLeerlingVanKlasGroep;
    const QString huidig = Veld(CDSSelectVanKlasGroep, "KG_ID", FVanKlasgroepID, "KG_KGKLOmschrijving").toString();
    const QString nieuw = Veld(CDSSelectNaarKlasgroep, "KG_ID", FNaarKlasgroepID, "KG_KGKLOmschrijving").toString();
    const int positie = van->RecNo();
    van->DisableControls();
    // Runs on both the normal and the exception path, since controls left disabled would leave the
    // grid frozen. The position is restored only if there was a current row and the list is still
    // open.
    const auto herstel = [&] {
        if (positie > 0 && van->Active())
            van->SetRecNo(positie);
        van->EnableControls();
    };
    const TZet zet = [this](const char* veld, const QVariant& waarde) {
        CDSTempInKlas->FieldByName(S(veld))->SetValue(waarde);
    };
    try {
        for (van->First(); !van->Eof(); van->Next()) {
            if (van->FieldByName(S("LL_SELECTED"))->AsString() != QLatin1String("+"))
                continue;
            // The job is created at the first ticked pupil, so a call without ticks creates none.
            // Later calls find FJobID set and append to it: placing 3 pupils and then 2 gives one
            // job of 5 rows. The dataset is reopened because J_JOBID selects the rows it holds.
            if (FJobID == -1) {
                FJobID = GetJobID();
                FExecuted = false;
                CleanJob(JobLeerlingInKlas, FJobID, QVariant());
                CDSTempInKlas->Close();
                ZetParam(CDSTempInKlas, S("J_JOBID"), FJobID);
                CDSTempInKlas->Open();
            }
            VoorRij(*van);
            CDSTempInKlas->Append();
            zet("J_JOBID", FJobID);
            zet("J_JOBTYPE", JobLeerlingInKlas);
            zet("J_TYPERECORD", 0);
            zet("J_INTEGER1", van->FieldByName(S("LL_ID"))->Value());
            zet("J_INTEGER2", van->FieldByName(S("LB_ID"))->Value());
            zet("J_INTEGER3", Instelling(false));
            zet("J_INTEGER4", FNaarKlasgroepID);
            zet("J_INTEGER5", 0);
            zet("J_INTEGER6", van->FieldByName(S("IU_ID"))->Value());
            // Without a choice the field is null, not -1.
            zet("J_INTEGER8", levensbeschouwing >= 0 ? QVariant(levensbeschouwing) : QVariant());
            zet("J_TEXT1", van->FieldByName(S("LL_NAAM"))->Value());
            zet("J_TEXT2", van->FieldByName(S("LL_VOORNAAM"))->Value());
            zet("J_TEXT3", huidig);
            zet("J_TEXT4", nieuw);
            zet("J_DATE1", NaarDatum());
            // Comes after the common fields and before Post, so VulRij can add to or replace the
            // values set above. VoorRij runs before the row exists and NaRij once it is posted.
            VulRij(*van, zet);
            CDSTempInKlas->Post();
            NaRij();
        }
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
    UpdateActions();
}

void TJaarOverdrachtBasisForm::Verwerken()
{
    if (FJobID == -1)
        return;
    TCursorGuard wacht;
    // Shows the job page without letting the page handler react to the switch.
    FWissel = true;
    FPages->setCurrentWidget(FTSExtra);
    FWissel = false;
    Jobrijen::VoerUit(
        *FDSTempInKlas, *CDSTempInKlas, [this] { VoerUit(); },
        [this] {
            FExecuted = true;
            UpdateActions();
        });
    // Stops at the first row with an error, so there is one message however many rows failed, and
    // the cursor stays on that row. Without errors the cursor goes back to the top.
    for (CDSTempInKlas->First(); !CDSTempInKlas->Eof(); CDSTempInKlas->Next())
        if (IsFout(CDSTempInKlas->FieldByName(S("J_LONGTEXT4"))->AsString())) {
            Qumodlg::MessageDlg(S("Er zijn fouten opgetreden bij het leerlingen in klas plaatsen"), mtError, {mbOK}, 0);
            return;
        }
    CDSTempInKlas->First();
}

// The base form decides first, so a refused close leaves the collected job untouched. Once closing
// is allowed, the held job is cleaned up and its outcome does not block the close.
bool TJaarOverdrachtBasisForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { CleanHeldJob(); });
    return true;
}
