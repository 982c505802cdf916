/*
 * Hosts an enrolment wizard frame in a database form and does for it what needs the session: pupil
 * search, server jobs, printing and settings. The frame calls back through function objects; the
 * constructor connects the pupil search and completion, DoSetMasterBrowser the print and job
 * callbacks. The first show starts the wizard, so start values have to be in the frame by then.
 * Pupil data travels from the two pupil datasets into the wizard's pupil object, while prints read
 * their datasets afresh. FPrintParams carries the wizard's own parameters from DoWizardPrint to
 * DoOnGetPrintParams during a print.
 */
#include "Frmdkoinschrijfwizardbase.h"

#include "Screenrights.h"
#include "Dkoiwregels.h"
#include "Dlgsearchdkoleerling.h"
#include "Dmqumoadmin.h"
#include "Fradkoinschrijfwizardbase.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Qumodlg.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

constexpr auto cLeerlingFicheProvider = "DSPDKOLeerlingFiche";
constexpr auto cGezinProvider = "DSPLeerlingGezin";
constexpr auto cInschrijvingsficheProvider = "DSPDKOInschrijvingsfiche";
// Job types for ExecuteJob, which DoBroerZus and DoGenStamboek call; the server has to know the
// same numbers.
constexpr int cJobBroerZus = 8;
constexpr int cJobStamboeknummer = 151;
constexpr auto cOudeSectie = "Settings";
constexpr auto cExtra = "Extra";

// One link to another screen of the pupil. Naam is both the link's key and its caption, so it has
// to be unique for FindFormLink; Scherm is the class name of the form to open.
struct TLink
{
    const char* Naam;
    const char* Scherm;
};

const TLink cLinks[] = {
    {"Fiche", "TDKOLeerlingFicheForm"},
    {"Extra adressen", "TLeerlingAdresForm"},
    {"Gezin", "TDKOLeerlingGezinForm"},
    {"Inschrijvingen", "TDKOInuitForm"},
    {"Cursussen", "TDKOLeerlingCursussenForm"},
    {"Vakken in andere scholen", "TDKOVakkenInAndereScholenForm"},
    {"Huur Instrumenten", "TDKOLeerlingInstrumentenForm"},
    {"Betalingen", "TDKOBetalingForm"},
    {"Memo", "TLeerlingMemoForm"},
};

// The id of a code field; -1 when it is empty.
int Id(TDataSet& ds, const char* veld)
{
    TField* field = ds.FieldByName(S(veld));
    // The null test keeps an empty reference apart from a stored 0: null gives -1, 0 stays 0 and
    // 25 stays 25.
    return field->IsNull() ? -1 : field->AsInteger();
}

} // namespace

// The derived screen creates the decree's frame without a parent and hands it over here. FWizard
// is set in the initializer list because the links and callbacks in the body, and later the
// start-value setters, use it without a null check.
TDKOInschrijfWizardBaseForm::TDKOInschrijfWizardBaseForm(TDKOInschrijfWizardBaseFrame* wizard, const QString& caption,
                                                         QWidget* parent)
    : TQumoDBForm(parent), FWizard(wizard)
{
    SetCaption(caption);
    SetTabCaption(S("Inschrijfwizard"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOBrowseInstellingenForm"));
    SetSaveOnPrint(true);

    CDSLeerlingFiche = CreateClientDataSet(S(cLeerlingFicheProvider), S("CDSLeerlingFiche"));
    DSLeerlingFiche = CreateDataSource(CDSLeerlingFiche);
    SetMainDataSource(DSLeerlingFiche);
    CDSGezin = CreateClientDataSet(S(cGezinProvider), S("CDSGezin"));
    CDSInschrijvingsfiche = CreateClientDataSet(S(cInschrijvingsficheProvider), S("CDSInschrijvingsfiche"));
    SetShippedReportFolder(S(":/artscourses/enrolment/reports"));

    // The first argument is the name under which DoWizardPrint asks for the report, so renaming
    // one means changing its callers too.
    AddReportDef(S("Inschrijvingsfiche"), S("DKOinschrijving.arf"), true);
    AddUnlistedReportDef(S("Verlofaanvraag"), S("DKOeducverlof.arf"));
    AddReportDef(S("MiFare kaart"), S("MiFare.arf"));

    // The screen's datasets are never edited through the record actions.
    Screenrights::NoRecordChanges(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // From here Qt's parent relation owns the frame and deletes it with the form, which is why the
    // destructor does nothing for it.
    FWizard->setParent(this);
    FWizard->setObjectName(S("FWizard"));
    layout->addWidget(FWizard);

    for (const TLink& link : cLinks) {
        // The link is looked up again by name to set its master: the opened screens follow the
        // pupil in the wizard's DSLLLink, not this form's own CDSLeerlingFiche, which is closed
        // and reopened for completion and printing.
        AddFormLink(S(link.Naam), S(link.Naam), S(link.Scherm));
        FindFormLink(S(link.Naam))->MasterSource = FWizard->DSLLLink;
    }

    // 1.
    FWizard->SetSearchLeerling([this](QObject* sender, TDKOLeerling* leerling, TSearchLeerlingResult& result) {
        DoSearchLeerling(sender, leerling, result);
    });
    // The same completion that DoSearchLeerling uses, so a pupil is filled identically whether the
    // user picked it in the search or the wizard already had its id.
    FWizard->FOnCOmpleteLeerling = [this](int id, TDKOLeerling* leerling) { CompleteLeerling(id, leerling); };
}

TDKOInschrijfWizardBaseForm::~TDKOInschrijfWizardBaseForm() = default;

// --- start values

void TDKOInschrijfWizardBaseForm::SetleerlingID(int id) { FWizard->FStartLeerlingID = id; }
int TDKOInschrijfWizardBaseForm::GetleerlingID() const { return FWizard->FStartLeerlingID; }
void TDKOInschrijfWizardBaseForm::SetInstelling(int id) { FWizard->FStartInstelling = id; }
int TDKOInschrijfWizardBaseForm::GetInstelling() const { return FWizard->FStartInstelling; }
void TDKOInschrijfWizardBaseForm::SetDomein(int id) { FWizard->FStartDomeinID = id; }
int TDKOInschrijfWizardBaseForm::GetDomein() const { return FWizard->FStartDomeinID; }
void TDKOInschrijfWizardBaseForm::SetDatum(const QDate& datum) { FWizard->FStartDatum = datum; }
QDate TDKOInschrijfWizardBaseForm::GetDatum() const { return FWizard->FStartDatum; }
void TDKOInschrijfWizardBaseForm::SetMailDir(const QString& folder) { FWizard->SetMailDir(folder); }

QString TDKOInschrijfWizardBaseForm::GetMailDir() const
{
    // The frame returns the folder through its reference argument; the string stays empty if the
    // frame leaves it alone.
    QString folder;
    FWizard->GetMaildir(folder);
    return folder;
}

// --- the framework's events

void TDKOInschrijfWizardBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FWizard->SetMasterBrowser(master);
    // Done after the base call, so that no master link made there remains. CompleteLeerling and
    // DoBeforePrint choose the record through LL_ID alone, and a master source could move the
    // dataset to another pupil.
    CDSLeerlingFiche->SetMasterSource(nullptr);
    // The new decree's pages all get the session module, the old decree's
    // pupil page only.
    FWizard->SetDataModuleOnFrames(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    // The commit page raises these events. FGenStamboek is read once, here: with false the
    // register-number callback is not connected, and changing the flag afterwards has no effect on
    // it.
    TDKOIWExecuteRol& execute = FWizard->ExecuteRol();
    execute.FOnPrint = [this](const QString& report, const QStringList& params) { DoWizardPrint(report, params); };
    if (FGenStamboek)
        execute.FOnGenStamboek = [this](QObject* sender, TDKOLeerling* leerling, int inuit) {
            DoGenStamboek(sender, leerling, inuit);
        };
    execute.FOnBroerZus = [this](QObject* sender, int leerling, int broerZus) { DoBroerZus(sender, leerling, broerZus); };
    FWizard->SetUserID(GetUID());
    // The frame gets job functions instead of the form itself. Preparing and cleaning yield
    // nothing here, so their wrappers return an empty QString to fit the callback's shape; only
    // the execute callback passes on a real result.
    FWizard->SetJobEvents([this] { return GetJobID(); },
                          [this](int type, int id, const QVariant& data) {
                              PrepareJob(type, id, data);
                              return QString();
                          },
                          [this](int type, int id, const QVariant& data) { return ExecuteJob(type, id, data); },
                          [this](int type, int id, const QVariant& data) {
                              CleanJob(type, id, data);
                              return QString();
                          });
}

void TDKOInschrijfWizardBaseForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A form can be shown many times, for instance after being hidden, but the wizard may start
    // only once. RunUserAction wraps the start as if the user had asked for it.
    if (!FGestart)
        RunUserAction([this] { StartWizard(); });
}

void TDKOInschrijfWizardBaseForm::StartWizard()
{
    if (FGestart)
        return;
    // Set before InitWizard, so that a show event or a second call arriving while the wizard
    // initialises returns at the test above.
    FGestart = true;
    FWizard->InitWizard(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
}

// --- pupil search and completion

void TDKOInschrijfWizardBaseForm::DoSearchLeerling(QObject*, TDKOLeerling* leerling, TSearchLeerlingResult& result)
{
    TSearchDKOLeerlingForm zoek(this);
    zoek.InitConnection(GetConnection());
    zoek.SetVoornaam(leerling->VoorNaam());
    zoek.SetFamilienaam(leerling->Naam());
    zoek.SetGeboorteDatum(Sysutils::DateTimeToQDate(leerling->GeboorteDatum()));
    zoek.SetRijksRegisterNr(leerling->RijksregisterNr());
    // The refusal of the national number comes from the page, the other criteria from the pupil
    // object, so the page must have written its fields to the object before the search is called.
    zoek.SetWeigertRR(FWizard->LeerlingRol().RRGeweigerd());
    if (zoek.DoSearch()) {
        // Set before the dialog opens, so that leaving it without OK, or an exception later on,
        // leaves the search cancelled.
        result = TSearchLeerlingResult::scCancelled;
        if (zoek.ShowModal() != mrOk)
            return;
        const int id = zoek.LeerlingID();
        // OK with a chosen pupil, say id 412, completes the object, gives it id 412 and reports
        // scFound. OK with an id below 1 means that none of the candidates fits, and reports
        // scNew.
        if (id >= 1) {
            CompleteLeerling(id, leerling);
            // The id is set only after the completion succeeded; if CompleteLeerling raises, the
            // object keeps its earlier id.
            leerling->SetID(id);
            result = TSearchLeerlingResult::scFound;
        } else
            result = TSearchLeerlingResult::scNew;
        return;
    }
    const int antwoord = Qumodlg::MessageDlg(
        S("Er werd geen leerling met deze gegevens gevonden in de databank.\r\nWenst U de leerling als nieuwe "
          "leerling in te voegen ?"),
        mtWarning, {mbYes, mbNo});
    // Only an explicit Yes adds a pupil; any other way of closing the question counts as
    // cancelling.
    result = antwoord == mrYes ? TSearchLeerlingResult::scNew : TSearchLeerlingResult::scCancelled;
}

void TDKOInschrijfWizardBaseForm::CompleteLeerling(int leerlingID, TDKOLeerling* leerling)
{
    // Shared by both reads below. It has to raise and not return, because the code after each call
    // reads fields of the current record.
    const auto nietGevonden = [leerlingID] {
        Qumoutils::RaiseClientError(S("Interne fout: kon Leerling met ID %d niet vinden om te vervolledigen"),
                                    {leerlingID});
    };
    TQumoClientDataSet& fiche = *CDSLeerlingFiche;
    // The parameter takes effect when the dataset opens, so it is closed first; otherwise the
    // record of an earlier pupil could still be there.
    fiche.Close();
    fiche.ParamByName(S("LL_ID"))->SetAsInteger(leerlingID);
    fiche.Open();
    if (fiche.IsEmpty()) {
        // Closed before raising, since nothing after the raise would do it.
        fiche.Close();
        nietGevonden();
    }
    const auto t = [&fiche](const char* veld) { return fiche.FieldByName(S(veld))->AsString(); };
    leerling->SetVoorNaam(t("LL_VOORNAAM"));
    leerling->SetNaam(t("LL_NAAM"));
    leerling->SetGeboorteDatum(Sysutils::QDateToDateTime(fiche.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate()));
    // The database keeps this flag as text: "+" is true, anything else, empty included, is false.
    leerling->SetGeboorteDatumOngekend(t("LL_GEBOORTEDATUMONGEKEND") == S("+"));
    leerling->GeboorteGemeente()->SetID(Id(fiche, "LL_GEBOORTEGEMEENTE_FK"));
    leerling->Nationaliteit()->SetID(Id(fiche, "LL_NATIONALITEIT_FK"));
    leerling->SetRijksregisterNr(t("LL_RIJKSREGISTERNR"));
    const QString geslacht = t("LL_GESLACHT");
    // at(0) on an empty QString is out of range. Without a stored sex the pupil object keeps the
    // one it had.
    if (!geslacht.isEmpty())
        leerling->SetGeslacht(geslacht.at(0));
    // The street decides whether there is a stored address. When it is empty the whole block is
    // skipped, telephone included, and the object's own address stays as it was.
    if (!t("LA_STRAAT").isEmpty()) {
        TDKOLeerlingAdres* adres = leerling->Adres();
        adres->SetStraat(t("LA_STRAAT"));
        adres->SetNR(t("LA_STRAATNR"));
        adres->SetBus(t("LA_STRAATBUS"));
        adres->Gemeente()->SetID(Id(fiche, "LA_GEMEENTE_FK"));
        adres->SetTelefoon(t("LA_TELEFOON"));
    }
    leerling->SetFlags(fiche.FieldByName(S("LL_FLAGS"))->AsInteger());
    leerling->SetNummerPlaat(t("LL_NUMMERPLAAT"));
    leerling->SetGSM(t("LL_GSM"));
    leerling->SetEmail(t("LL_EMAIL"));
    leerling->SetBisnummer(t("LL_BISNUMMER"));
    leerling->SetBankIBAN(t("LL_BANKREKENING"));
    leerling->SetBankBIC(t("LL_BANKREKENINGBIC"));
    leerling->SetRoepnaam(t("LL_ROEPNAAM"));
    leerling->SetNoodTelefoon(t("LL_NOODTELEFOON"));
    leerling->NoodTelefoonBij()->SetID(Id(fiche, "LL_NOODTELEFOONBIJ_FKP"));
    fiche.Close();

    // The family comes from a second provider with the same LL_ID parameter; an empty answer
    // raises the same error as a missing pupil record.
    TQumoClientDataSet& gezin = *CDSGezin;
    gezin.Close();
    gezin.ParamByName(S("LL_ID"))->SetAsInteger(leerlingID);
    gezin.Open();
    if (gezin.IsEmpty()) {
        gezin.Close();
        nietGevonden();
    }
    const auto g = [&gezin](const char* veld) { return gezin.FieldByName(S(veld))->AsString(); };
    leerling->SetGSMVader(g("LL_VADERGSM"));
    leerling->SetGSMMoeder(g("LL_MOEDERGSM"));
    leerling->SetEmailVader(g("LL_VADEREMAIL"));
    leerling->SetEmailMoeder(g("LL_MOEDEREMAIL"));
    leerling->SetVaderNaam(g("LL_VADERNAAM"));
    leerling->SetVaderVoornaam(g("LL_VADERVOORNAAM"));
    leerling->SetMoederNaam(g("LL_MOEDERNAAM"));
    leerling->SetMoederVoornaam(g("LL_MOEDERVOORNAAM"));
    leerling->VNat()->SetID(Id(gezin, "LL_VADERNATIONALITEIT_FK"));
    leerling->MNat()->SetID(Id(gezin, "LL_MOEDERNATIONALITEIT_FK"));
    leerling->VBurg()->SetID(Id(gezin, "LL_VADERBURGERLIJKESTAAT_FKP"));
    leerling->MBurg()->SetID(Id(gezin, "LL_MOEDERBURGERLIJKESTAAT_FKP"));
    leerling->VBer()->SetID(Id(gezin, "LL_VADERBEROEP_FKP"));
    leerling->MBer()->SetID(Id(gezin, "LL_MOEDERBEROEP_FKP"));
    gezin.Close();
}

// --- the commit's jobs

void TDKOInschrijfWizardBaseForm::DoBroerZus(QObject*, int leerlingID, int broerZusID)
{
    // The order of the ids matters to the job: the enrolled pupil first, then the brother or
    // sister. The job's result is dropped.
    ExecuteJob(cJobBroerZus, -1, CreateJobData({leerlingID, broerZusID}));
}

void TDKOInschrijfWizardBaseForm::DoGenStamboek(QObject*, TDKOLeerling*, int inuitID)
{
    ExecuteJob(cJobStamboeknummer, -1, CreateJobData({inuitID, 0}));
}

// --- printing

void TDKOInschrijfWizardBaseForm::DoWizardPrint(const QString& reportName, const QStringList& params)
{
    Appqumoglue::MaybeInitAppPrint();
    // Lives until the method ends, so one guard covers every report of an "Extra" run.
    TPrintOptionsGuard opties(*Printmanager::PrintManager(), true);
    FPrintParams.clear();
    try {
        // Kept in a field because Print has no argument for them; DoOnGetPrintParams appends them
        // when the report asks for its parameters.
        FPrintParams << params;
        // With FExtraReports holding "MiFare kaart" and "Verlofaanvraag", the name "extra" in any
        // case prints those two in that order, both with the same parameters. An empty list prints
        // nothing.
        if (reportName.compare(S(cExtra), Qt::CaseInsensitive) != 0)
            Print(reportName);
        else
            for (const QString& naam : std::as_const(FExtraReports))
                Print(naam);
    } catch (...) {
        // Cleared on failure as well as on success, so that a later print started outside the
        // wizard does not inherit these parameters.
        FPrintParams.clear();
        throw;
    }
    FPrintParams.clear();
}

bool TDKOInschrijfWizardBaseForm::DoBeforePrint(const QString& reportName)
{
    // Before the commit there may be no pupil or enrolment yet; -1 then stands for none. Both
    // datasets are reopened for each report, so they show what the server holds now and not what
    // an earlier print read.
    const TDKOLeerling* leerling = FWizard->CurrentLeerling();
    const int id = leerling ? leerling->ID() : -1;
    CDSLeerlingFiche->Close();
    CDSLeerlingFiche->ParamByName(S("LL_ID"))->SetAsInteger(id);
    CDSLeerlingFiche->Open();
    const TDKOInschrijving* inschrijving = FWizard->Inschrijving();
    CDSInschrijvingsfiche->Close();
    CDSInschrijvingsfiche->ParamByName(S("IU_ID"))->SetAsInteger(inschrijving ? inschrijving->ID() : -1);
    CDSInschrijvingsfiche->Open();
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TDKOInschrijfWizardBaseForm::DoOnGetPrintParams(QStringList& params)
{
    const TDKOInschrijving* inschrijving = FWizard->Inschrijving();
    const TDKOLeerling* leerling = FWizard->CurrentLeerling();
    // Each entry is a "name=value" line. Enrolment 57 gives "IU_ID=57", no enrolment gives
    // "IU_ID=-1". Loopbanen receives the enrolment pointer even when it is null.
    params << S("IS_ID=%1").arg(inschrijving ? inschrijving->Instelling()->ID() : -1)
           << S("SC_ID=%1").arg(inschrijving ? inschrijving->School()->ID() : -1)
           << S("IU_ID=%1").arg(inschrijving ? inschrijving->ID() : -1)
           << S("betalingen=") + (leerling ? Dkoiwregels::Betalingen(*leerling) : S("-1"))
           << S("tebetalen=") + (leerling ? Dkoiwregels::TeBetalen(*leerling) : S("-1"))
           << S("loopbanen=") + Dkoiwregels::Loopbanen(inschrijving);
    params << FPrintParams;
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TDKOInschrijfWizardBaseForm::ExtraReportDataSets() const
{
    // The pupil dataset is not listed because it already is the form's main data source.
    return {CDSInschrijvingsfiche};
}

// --- settings

void TDKOInschrijfWizardBaseForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Writes the keys that DoRestoreQumoFormSettings reads; a new setting has to be added to both
    // methods under the same key.
    TDKOIWLeerlingRol& leerling = FWizard->LeerlingRol();
    ini.WriteBool(section, S("ControleRijksregisternummer"), leerling.FDoeControleRR);
    ini.WriteBool(section, S("GeboortedatumEnGeslachtUitRR"), leerling.FGetGebDatGeslachtUitRR);
    ini.WriteBool(section, S("PrintInschrijvingsFiche"), FWizard->BevestigingRol().PrintInschrijvingsFiche());
    // The class page's setting belongs to the new decree only, so KlasRol is asked for only there.
    if (FWizard->NieuwDecreet())
        ini.WriteBool(section, S("Hidekeuzevakken"), FWizard->KlasRol().FHideKeuzevakken);
    ini.WriteString(section, S("MailDir"), leerling.MailDir());
}

void TDKOInschrijfWizardBaseForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    QStringList sleutels{S("ControleRijksregisternummer"), S("GeboortedatumEnGeslachtUitRR"),
                         S("PrintInschrijvingsFiche"), S("MailDir")};
    if (FWizard->NieuwDecreet())
        sleutels << S("Hidekeuzevakken");
    // Has to run before the first read below, so that values it brings over from the section
    // "Settings" are found under this form's own section.
    MoveOldSettings(ini, S(cOudeSectie), section, sleutels);
    TDKOIWLeerlingRol& leerling = FWizard->LeerlingRol();
    // The current value serves as default, so a missing key leaves the option unchanged. The print
    // option falls back to true, the hiding of optional subjects to false and the mail folder to
    // the program's own folder.
    leerling.FDoeControleRR = ini.ReadBool(section, S("ControleRijksregisternummer"), leerling.FDoeControleRR);
    leerling.FGetGebDatGeslachtUitRR =
        ini.ReadBool(section, S("GeboortedatumEnGeslachtUitRR"), leerling.FGetGebDatGeslachtUitRR);
    FWizard->BevestigingRol().SetStandaardPrint(ini.ReadBool(section, S("PrintInschrijvingsFiche"), true));
    if (FWizard->NieuwDecreet())
        FWizard->KlasRol().FHideKeuzevakken = ini.ReadBool(section, S("Hidekeuzevakken"), false);
    leerling.SetMailDir(ini.ReadString(section, S("MailDir"), QCoreApplication::applicationDirPath()));
}
