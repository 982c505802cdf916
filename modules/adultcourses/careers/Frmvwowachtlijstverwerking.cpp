/*
 * Shows the waiting-list lines of the school selected in the master browser for a chosen period,
 * and lets the user enrol a participant from a line or remove the line. The list is read-only:
 * changes go to the server as jobs or commands, after which ToonPeriode reloads it. Enrolling
 * writes rows to the job table under FJobID, then either runs the job directly or opens the
 * enrolment wizard on those rows. In both cases the server is told which lines are enrolled before
 * CleanJob removes the rows, because that command receives nothing but the job number.
 */
#include "Frmvwowachtlijstverwerking.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "report/Appqumoglue.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Frmvwofichecursist.h"
#include "Frmvwoinschrijfwizard.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr auto cWachtlijstProvider = "DSPBrowseVWOWachtlijst";
constexpr auto cJobDataProvider = "DSPIWVWOCurricula";
constexpr auto cVerschuifVanCommand = "VWOWachtlijstVerschuifVan";
constexpr auto cIngeschrevenCommand = "VWOWachtlijstIngeschreven";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingCursistHulpschermenForm";
constexpr auto cLinkFiche = "Fiche";
constexpr auto cLinkWizard = "Inschrijfwizard";
constexpr auto cRapport = "Wachtlijst";

// These job types must agree everywhere: 347 is stored in J_JOBTYPE of the rows and is also passed
// to PrepareJob, ExecuteJob and CleanJob. Removing a line runs under 333 and writes no job rows.
constexpr int cJobInschrijfwizard = 347;
constexpr int cJobWachtlijst = 333;
constexpr int cRecordCursus = 1;
constexpr int cActieVerwijderWachtlijst = 2;

// Gives -1 both for a field that is missing and for one that is NULL, so callers need a single
// test.
int Geheel(TDataSet& ds, const char* field)
{
    TField* f = ds.FindField(S(field));
    return f && !f->IsNull() ? f->AsInteger() : -1;
}

// Unlike Geheel, this yields an empty QVariant for a missing or NULL field. SchrijfJobRij copies
// optional foreign keys with it, so a line without a tariff gives a job row without one instead of
// a row that refers to id -1.
QVariant Id(TDataSet& ds, const char* field)
{
    TField* f = ds.FindField(S(field));
    return f && !f->IsNull() ? QVariant(f->AsInteger()) : QVariant();
}

} // namespace

TVWOVerwerkWachtlijstForm::TVWOVerwerkWachtlijstForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Verwerking wachtlijst"));
    SetTabCaption(S("Wachtlijst"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterBrowser));

    FWachtlijst = CreateClientDataSet(S(cWachtlijstProvider), S("CDSWachtlijst"));
    FWachtlijst->SetIDField(S("VL_ID"));
    // Nothing is edited in this dataset. Enrolling, moving the start date and removing all happen
    // on the server, so a reload is what makes them visible.
    FWachtlijst->SetReadOnly(true);
    FWachtlijst->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"LL_NAAM", "Naam"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_GEBOORTEDATUM", "Geboortedatum"},
                             {"VWK_CODE", "Klas"},
                             {"VWK_OMSCHRIJVING", "Omschrijving klas"},
                             {"VL_VAN", "Van"},
                             {"VL_TOT", "Tot"},
                             {"VrijePlaatsen", "Vrije plaatsen"},
                             {"VOM_CODE", "Module"},
                             {"VOM_OMSCHRIJVING", "Omschrijving module"},
                             {"IMV_AANTALLEERLINGEN", "Aantal Leerlingen"},
                             {"IMV_MAXLEERLINGEN", "Max Leerlingen"}});
        // Hidden from the user but still needed: SchrijfJobRij copies most of these keys and the
        // lesson dates into the job row, and the SORT fields serve the grid's sorting.
        ds.HideFields({"IU_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "VL_ID", "VL_FLAGS",
                       "VL_INGVWOMODULEVARIANT_FK", "VL_INGVWOOPLEIDINGSVARIANT_FK", "VL_VWOTARIEF_FK",
                       "VL_TOELATINGSVOORWAARDE_FK", "VL_VWOINSCHRIJVING_FK", "VWK_ID", "IMV_LESVAN", "IMV_LESTOT"});
        for (const char* datum : {"LL_GEBOORTEDATUM", "VL_VAN", "VL_TOT"})
            if (TField* f = ds.FindField(S(datum)))
                f->SetDisplayFormat(S("dd/mm/yyyy"));
        ++FGeopend;
        UpdateControls();
    };
    FWachtlijst->AfterClose = [this](TDataSet&) { UpdateControls(); };
    // Each move to another line proposes that line's start as the enrolment date, replacing what
    // the user typed. Code that walks through the list must therefore read FDatum beforehand, as
    // SchrijfIn does. On an empty list the date stays as it was.
    FWachtlijst->AfterScroll = [this](TDataSet& ds) {
        if (!ds.IsEmpty())
            FDatum->SetDate(ds.FieldByName(S("VL_VAN"))->AsDate());
        UpdateControls();
    };
    FDSWachtlijst = CreateDataSource(FWachtlijst);
    SetMainDataSource(FDSWachtlijst);
    // The list follows the school of the institution chosen above.
    SetMasterKey(FWachtlijst, S("SC_ID"));
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM"), S("VWK_CODE")});

    FJobData = CreateClientDataSet(S(cJobDataProvider), S("CDSJobData"));
    FJobData->SetIDField(S("J_ID"));

    AddFormLink(S(cLinkFiche), S(cLinkFiche), TVWOFicheCursistForm::StaticClassName(), true);
    AddFormLink(S(cLinkWizard), S(cLinkWizard), TVWOInschrijfWizardForm::StaticClassName());
    // SchrijfIn opens this link from code, once the job rows exist and FWizardLeerling and
    // FWizardDatum are filled; DoCreateLinkForm passes these on to the wizard.
    if (TQumoFormLink* wizard = FindFormLink(S(cLinkWizard))) {
        wizard->Hidden = true;
        wizard->Snapshot = true;
    }
    AddReportDef(S(cRapport), S("VWOWachtlijst.arf"), true);

    auto* layout = new QVBoxLayout(this);
    auto* periode = Named<QGroupBox>(S("RGPeriode"), S("Toon wachtlijst voor"), this);
    auto* periodeLayout = new QHBoxLayout(periode);
    // The position of a button is also its period value: the index of the checked button goes
    // straight into Periode(). Keep this order equal to that of the period constants.
    const char* namen[4] = {"Werkdatum", "Werkjaar", "Vorig schooljaar", "Volgend schooljaar"};
    for (int i = 0; i < 4; ++i) {
        FPeriode[i] = Named<QRadioButton>(S("RBPeriode%1").arg(i), S(namen[i]), periode);
        periodeLayout->addWidget(FPeriode[i]);
        connect(FPeriode[i], &QRadioButton::toggled, this, [this](bool aan) {
            // A switch emits toggled twice, once for the button going off and once for the one
            // going on; only the latter reloads. The master test keeps the initial setChecked
            // below from querying before a school is known.
            if (aan && MasterBrowserSource())
                RunUserAction([this] { ToonPeriode(false); });
        });
    }
    FPeriode[pWerkjaar]->setChecked(true);
    periodeLayout->addStretch(1);
    layout->addWidget(periode);

    FGrid = Named<TQumoDBgrid>(S("GRWachtlijst"), this);
    FGrid->SetDataSource(FDSWachtlijst);
    // Sorting on a name sorts on its search form.
    FGrid->OnGetSortField = [](QString& veld) {
        if (veld == QLatin1String("LL_NAAM") || veld == QLatin1String("LL_VOORNAAM"))
            veld += S("SORT");
    };
    layout->addWidget(FGrid, 1);

    auto* knoppen = new QHBoxLayout();
    FSchrijfIn = Named<QPushButton>(S("BSchrijfIn"), S("&Schrijf in op"), this);
    connect(FSchrijfIn, &QPushButton::clicked, this, Guarded([this] { SchrijfIn(); }));
    FDatum = Basescreens::DateBox(this, S("DEInschrijfDatum"));
    FOpenWizard = Named<QCheckBox>(S("CBOpenWizard"), S("Open de Inschrijfwizard"), this);
    FVerwijder = Named<QPushButton>(S("BVerwijder"), S("&Verwijder"), this);
    connect(FVerwijder, &QPushButton::clicked, this, Guarded([this] { Verwijder(); }));
    FVerwijderInschrijving = Named<QCheckBox>(S("CBVerwijderInschrijving"),
                                              S("Verwijder inschrijving indien geen andere loopbanen"), this);
    auto* fiche = Named<QPushButton>(S("ALink_Fiche"), S(cLinkFiche), this);
    connect(fiche, &QPushButton::clicked, this, Guarded([this] {
                if (HeeftRijen())
                    OpenFormLink(S(cLinkFiche));
            }));
    knoppen->addWidget(FSchrijfIn);
    knoppen->addWidget(FDatum);
    knoppen->addWidget(FOpenWizard);
    knoppen->addSpacing(20);
    knoppen->addWidget(FVerwijder);
    knoppen->addWidget(FVerwijderInschrijving);
    knoppen->addStretch(1);
    knoppen->addWidget(fiche);
    layout->addLayout(knoppen);
    UpdateControls();
}

void TVWOVerwerkWachtlijstForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    UpdateControls();
}

// Returns the first and last date of the list. Werkdatum gives a single day; the other choices
// give the whole school year around the work date, shifted by -1, 0 or 1 year. With work date 15
// March 2024, the previous school year is the one containing 15 March 2023. A work date of 29
// February shifts to 28 February when the target year has no leap day.
std::pair<QDate, QDate> TVWOVerwerkWachtlijstForm::Periode(int periode, const QDate& werkdatum)
{
    if (periode == pWerkdatum)
        return {werkdatum, werkdatum};
    const int jaren = periode == pVorigSchooljaar ? -1 : periode == pVolgendSchooljaar ? 1 : 0;
    const QDate datum = werkdatum.addYears(jaren);
    return {Dbchecks::GetSchooljaarStartFrom(datum), Dbchecks::GetSchooljaarEndExtFrom(datum)};
}

// Gives -1 when there is no master, when it is closed or empty, or when it has no IS_ID value.
// MasterSCID follows the same rule for the school.
int TVWOVerwerkWachtlijstForm::MasterISID() const
{
    TDataSource* bron = MasterBrowserSource();
    TDataSet* ds = bron ? bron->DataSet() : nullptr;
    return ds && ds->Active() && !ds->IsEmpty() ? Geheel(*ds, "IS_ID") : -1;
}

int TVWOVerwerkWachtlijstForm::MasterSCID() const
{
    TDataSource* bron = MasterBrowserSource();
    TDataSet* ds = bron ? bron->DataSet() : nullptr;
    return ds && ds->Active() && !ds->IsEmpty() ? Geheel(*ds, "SC_ID") : -1;
}

bool TVWOVerwerkWachtlijstForm::HeeftRijen() const
{
    return FWachtlijst->Active() && !FWachtlijst->IsEmpty();
}

void TVWOVerwerkWachtlijstForm::UpdateControls()
{
    // Dataset events and the constructor share this method, so it has to cope with a call made
    // before the buttons exist.
    if (!FSchrijfIn)
        return;
    FSchrijfIn->setEnabled(HeeftRijen());
    FVerwijder->setEnabled(HeeftRijen());
}

// A master without an IS_ID field is refused before anything on the screen changes, since the job
// rows need the institution.
void TVWOVerwerkWachtlijstForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSet* ds = master ? master->DataSet() : nullptr;
    if (!ds || !ds->FindField(S("IS_ID")))
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    // The work date is only a starting value: once the list opens with rows, AfterScroll replaces
    // it by the start of the current line.
    FDatum->SetDate(Adminprefs::WerkDatum().date());
    // The period first: linking to the master opens the list.
    int keuze = pWerkjaar;
    for (int i = 0; i < 4; ++i)
        if (FPeriode[i]->isChecked())
            keuze = i;
    const auto [van, tot] = Periode(keuze, Adminprefs::WerkDatum().date());
    FWachtlijst->Close();
    // Only the dates are filled in here. The school comes from the master link set up with
    // SetMasterKey. If linking does not open the list, ToonPeriode below does so with all three
    // parameters.
    FWachtlijst->FetchParams();
    FWachtlijst->ParamByName(S("startdatum"))->SetAsDate(van);
    FWachtlijst->ParamByName(S("Einddatum"))->SetAsDate(tot);
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!FWachtlijst->Active())
        ToonPeriode(true);
}

// Without forceer, a list that is already open for the same school and dates is left alone, which
// saves a query. After an enrolment or removal those parameters are unchanged while the data is
// not, so these callers pass true.
void TVWOVerwerkWachtlijstForm::ToonPeriode(bool forceer)
{
    int keuze = pWerkjaar;
    for (int i = 0; i < 4; ++i)
        if (FPeriode[i]->isChecked())
            keuze = i;
    const auto [van, tot] = Periode(keuze, Adminprefs::WerkDatum().date());
    const int school = MasterSCID();
    if (!forceer && FWachtlijst->Active() && FWachtlijst->ParamByName(S("SC_ID"))->AsInteger() == school
        && FWachtlijst->ParamByName(S("startdatum"))->AsDate() == van
        && FWachtlijst->ParamByName(S("Einddatum"))->AsDate() == tot)
        return;
    // The key has to be read before Close. If the line is no longer in the new result, Locate
    // simply does not find it.
    const QVariant vl = HeeftRijen() ? FWachtlijst->FieldByName(S("VL_ID"))->Value() : QVariant();
    FWachtlijst->Close();
    FWachtlijst->FetchParams();
    FWachtlijst->ParamByName(S("SC_ID"))->SetAsInteger(school);
    FWachtlijst->ParamByName(S("startdatum"))->SetAsDate(van);
    FWachtlijst->ParamByName(S("Einddatum"))->SetAsDate(tot);
    FWachtlijst->Open();
    if (vl.isValid())
        FWachtlijst->Locate(S("VL_ID"), vl);
}

// The first character of a job's answer, in either case, is its status: "Eabc" raises the error
// "abc", "Wabc" shows the warning "abc", and other text is ignored. An error leaves the caller by
// exception, so the steps after the call are skipped; after a warning they go on.
void TVWOVerwerkWachtlijstForm::ToonJobTekst(const QString& tekst)
{
    if (tekst.startsWith(QLatin1Char('E'), Qt::CaseInsensitive))
        Qumoutils::RaiseServerError(tekst.mid(1));
    if (tekst.startsWith(QLatin1Char('W'), Qt::CaseInsensitive))
        Qumodlg::MessageDlg(tekst.mid(1), mtWarning, {mbOK});
}

void TVWOVerwerkWachtlijstForm::OpenJobData()
{
    FJobData->Close();
    FJobData->FetchParams();
    FJobData->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FJobData->Open();
}

// The course rows of an earlier run (a wizard closed without completing)
// go before a new run writes its own, so a completion only takes the lines
// of its own run off the waiting list.
void TVWOVerwerkWachtlijstForm::VerwijderVorigeRun()
{
    // FJobID is reused for as long as the form lives, so rows can still be there. After CleanJob
    // the dataset is read again, as it would otherwise keep showing the deleted rows. On return it
    // is open, which SchrijfJobRij needs for its Append.
    OpenJobData();
    if (FJobData->IsEmpty())
        return;
    CleanJob(cJobInschrijfwizard, FJobID, QVariant());
    OpenJobData();
}

// One course row (record type 1) for the current waiting line; the line's
// start moves to a later enrolment date once the row is written.
void TVWOVerwerkWachtlijstForm::SchrijfJobRij(const QDate& inschrijfDatum)
{
    TDataSet& w = *FWachtlijst;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const QDate lesVan = w.FieldByName(S("IMV_LESVAN"))->AsDate();
    FJobData->Append();
    try {
        auto zet = [this](const char* veld, const QVariant& waarde) {
            FJobData->FieldByName(S(veld))->SetValue(waarde);
        };
        zet("J_JOBID", FJobID);
        zet("J_JOBTYPE", cJobInschrijfwizard);
        zet("J_TYPERECORD", cRecordCursus);
        zet("J_INTEGER1", Id(w, "LL_ID"));
        zet("J_INTEGER2", Id(w, "IU_ID"));
        zet("J_INTEGER3", Id(w, "VL_VWOINSCHRIJVING_FK"));
        zet("J_INTEGER4", Id(w, "VL_INGVWOMODULEVARIANT_FK"));
        zet("J_INTEGER5", Id(w, "VL_INGVWOOPLEIDINGSVARIANT_FK"));
        zet("J_INTEGER6", Id(w, "VL_VWOTARIEF_FK"));
        zet("J_INTEGER7", Id(w, "VL_TOELATINGSVOORWAARDE_FK"));
        zet("J_INTEGER16", MasterISID());
        // Ties the job row to its waiting line, next to the participant and enrolment keys above.
        zet("J_INTEGER17", Id(w, "VL_ID"));
        // The line leaves the waiting list: it is enrolled, fundable and
        // reported to Davinci.
        zet("J_BOOLEAN1", Qumoutils::Boolchars(false));
        zet("J_BOOLEAN2", Qumoutils::Boolchars(false));
        zet("J_BOOLEAN3", Qumoutils::Boolchars(true));
        zet("J_BOOLEAN4", Qumoutils::Boolchars(false));
        // Takes the later of the lesson start and the work date. With work date 20 August, lessons
        // from 1 September give 1 September; with work date 10 September, they give 10 September.
        // Without a lesson start it is the work date.
        zet("J_DATE1", lesVan.isValid() && lesVan > werkdatum ? lesVan : werkdatum);
        zet("J_DATE2", w.FieldByName(S("IMV_LESTOT"))->Value());
        FJobData->Post();
    } catch (...) {
        // A failed assignment or Post leaves the new row in edit state; cancelling it lets the
        // dataset be used again before the error travels on.
        if (FJobData->State() != dsBrowse)
            FJobData->Cancel();
        throw;
    }
    // Only a strictly later date moves the start. For a line from 1 September, 5 September is sent
    // to the server, while 1 September or earlier leaves the line as it is.
    if (inschrijfDatum.isValid() && inschrijfDatum > w.FieldByName(S("VL_VAN"))->AsDate())
        GetConnection()->Server().ExecuteCommand(
            S(cVerschuifVanCommand), {{S("VL_ID"), w.FieldByName(S("VL_ID"))->AsInteger()}, {S("DATUM"), inschrijfDatum}});
}

void TVWOVerwerkWachtlijstForm::SchrijfIn()
{
    if (!HeeftRijen())
        return;
    // Kept in a local because the loop below scrolls the list, and AfterScroll then overwrites
    // FDatum.
    const QDate datum = FDatum->Date();
    if (!datum.isValid())
        Qumoutils::RaiseClientError(S("Geef een geldige inschrijvingsdatum."));
    if (FJobID <= 0)
        FJobID = GetJobID();
    VerwijderVorigeRun();
    const int leerling = FWachtlijst->FieldByName(S("LL_ID"))->AsInteger();
    const QVariant vl = FWachtlijst->FieldByName(S("VL_ID"))->Value();
    // The wizard receives all lines of the participant in the current list: three lines give three
    // job rows. The direct route below handles just the current line.
    if (FOpenWizard->isChecked()) {
        FWachtlijst->SetFilter(S("LL_ID = %1").arg(leerling));
        FWachtlijst->SetFiltered(true);
        try {
            for (FWachtlijst->First(); !FWachtlijst->Eof(); FWachtlijst->Next())
                SchrijfJobRij(datum);
        } catch (...) {
            // The filter must also go when a row fails, or the screen would keep showing one
            // participant. The cursor returns to the line the user had chosen.
            FWachtlijst->SetFiltered(false);
            FWachtlijst->SetFilter(QString());
            FWachtlijst->Locate(S("VL_ID"), vl);
            throw;
        }
        FWachtlijst->SetFiltered(false);
        FWachtlijst->SetFilter(QString());
        FWachtlijst->Locate(S("VL_ID"), vl);
        FWizardLeerling = leerling;
        FWizardDatum = datum;
        OpenFormLink(S(cLinkWizard));
    } else {
        SchrijfJobRij(datum);
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        QVariantList data{1, 1, leerling, werkdatum, -1, vl};
        // Both calls get the same list except for its first element, 1 to prepare and 2 to
        // execute. If the answer is an error, ToonJobTekst throws, the line is not marked as
        // enrolled, and the job rows stay until VerwijderVorigeRun clears them at the next
        // attempt.
        PrepareJob(cJobInschrijfwizard, FJobID, CreateJobData(data));
        data[0] = 2;
        ToonJobTekst(ExecuteJob(cJobInschrijfwizard, FJobID, CreateJobData(data)));
        // The enrolled line is off the waiting list.
        GetConnection()->Server().ExecuteCommand(S(cIngeschrevenCommand), {{S("J_JOBID"), FJobID}});
        CleanJob(cJobInschrijfwizard, FJobID, QVariant());
    }
    ToonPeriode(true);
}

void TVWOVerwerkWachtlijstForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (link.Name != QLatin1String(cLinkWizard))
        return;
    auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(&form);
    if (!wizard)
        return;
    FWizardForm = wizard;
    wizard->SetleerlingID(FWizardLeerling);
    wizard->SetInschrijfDatum(FWizardDatum);
    wizard->JobID = FJobID;
    if (wizard->FWizard && wizard->FWizard->VWOCursussenFrame1)
        wizard->FWizard->VWOCursussenFrame1->DefaultISID = MasterISID();
    // The wizard keeps these callbacks and might outlive this form. The QPointer turns null when
    // the form is destroyed, and the callbacks then do nothing.
    QPointer<TVWOVerwerkWachtlijstForm> zelf(this);
    wizard->SetWachtlijstVerwerkingOK([zelf] {
        if (zelf)
            zelf->WachtlijstVerwerkingOK();
    });
    wizard->SetWachtlijstVerwerking(true);
    // The list is read again when the wizard closes, whatever its outcome.
    connect(wizard, &QObject::destroyed, this, [zelf] {
        if (zelf)
            zelf->RunUserAction([zelf] { zelf->ToonPeriode(true); });
    });
}

// Finishes the wizard route with the same two steps, in the same order, as the direct route in
// SchrijfIn. No reload is needed here, because closing the wizard triggers one. A wizard closed
// without completing never gets here, so its lines stay on the list.
void TVWOVerwerkWachtlijstForm::WachtlijstVerwerkingOK()
{
    if (FJobID <= 0)
        return;
    GetConnection()->Server().ExecuteCommand(S(cIngeschrevenCommand), {{S("J_JOBID"), FJobID}});
    CleanJob(cJobInschrijfwizard, FJobID, QVariant());
}

void TVWOVerwerkWachtlijstForm::Verwijder()
{
    if (!HeeftRijen())
        return;
    // The job receives the keys of the current line, and the checkbox as a flag that lets the
    // server decide about the enrolment itself. It runs with job number -1, so rows under FJobID
    // are not involved.
    const QVariant data = CreateJobData({cActieVerwijderWachtlijst, FWachtlijst->FieldByName(S("IU_ID"))->AsInteger(),
                                         FWachtlijst->FieldByName(S("VL_ID"))->AsInteger(), -1, 0,
                                         Qumoutils::Boolchars(FVerwijderInschrijving->isChecked())});
    ToonJobTekst(ExecuteJob(cJobWachtlijst, -1, data));
    ToonPeriode(true);
}

void TVWOVerwerkWachtlijstForm::DoOnGetPrintParams(QStringList& params)
{
    // The values come from the open list rather than from the radio buttons, so the report covers
    // what is on screen. With a closed list only the school is passed, without dates.
    params << S("SC_ID=%1").arg(FWachtlijst->Active() ? FWachtlijst->ParamByName(S("SC_ID"))->AsInteger() : MasterSCID());
    if (FWachtlijst->Active()) {
        params << S("Begindatum=") + FWachtlijst->ParamByName(S("startdatum"))->AsDate().toString(S("dd/MM/yyyy"))
               << S("Einddatum=") + FWachtlijst->ParamByName(S("Einddatum"))->AsDate().toString(S("dd/MM/yyyy"));
    }
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOVerwerkWachtlijstForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Printing has to be initialised before the manager is requested. If there is still no
    // manager, the file name of the base class is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/careers/reports")) : fileName;
}
