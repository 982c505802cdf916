/*
 * Builds the Diddit lists, log screens and job dialog: the constructors create read-only datasets,
 * translate coded columns to text through Didditregels and lay out the widgets. No constructor
 * shown here opens a dataset: the queue is filled once its form has been created, the two logs
 * when the user asks for them. Parameters are set on a closed dataset just before Open, because
 * the query reads them at that moment. The screens share two helpers, one for the server's date
 * and one for the database name, so they agree on what today is and on which database is meant.
 */
#include "Frmdidditlogs.h"

#include "Adminprefs.h"
#include "exchange/platforms/Didditcommon.h"
#include "Didditregels.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Didditschermen {

// The session's name counts only when the form works on the session's own connection or has none.
// A form on another connection gets the first name its own server lists, so its log queries do not
// ask for the session's database.
QString Databanknaam(const TQumoForm& form)
{
    const auto connection = form.GetConnection();
    if (TDMQumo* session = DMQumo(); session && session->SessionActive()) {
        try {
            // The test for a missing connection comes first, so that such a form gets the
            // session's name without GetConnection being called, which can raise EQumoError.
            if (!connection || session->GetConnection() == connection)
                return session->DatabaseName();
        } catch (const EQumoError&) {
            // The session module has no connection: ask the screen's.
        }
    }
    // value(0) gives an empty string when the server lists no database, where indexing an empty
    // list would be invalid.
    return connection ? connection->Server().GetDatabaseNames().value(0) : QString();
}

// The workstation's clock is used only when the form has no connection; otherwise a wrongly set
// client clock does not shift the periods computed from this date.
QDate ServerDatum(const TQumoForm& form)
{
    const auto connection = form.GetConnection();
    return connection ? connection->GetServerDatum() : QDate::currentDate();
}

} // namespace Didditschermen

namespace {

// The owner becomes the Qt parent and deletes the edit with the form, so the callers keep plain
// pointers.
QDateEdit* DatumVeld(QWidget* owner, const char* name, const QDate& date)
{
    auto* edit = Named<QDateEdit>(S(name), date, owner);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    return edit;
}

} // namespace

// --- the institution lists

TDidditInstellingenForm::TDidditInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("Diddit: Overzicht instellingen"));
}

TDidditActieveInstellingenForm::TDidditActieveInstellingenForm(QWidget* parent)
    : TBrowseInstellingenForm(parent, S("DSPDidditActiveInstellingen"))
{
    SetGroup(S("Diddit"));
    SetCaption(S("Diddit: Actieve Instellingen"));
    SetTabCaption(S("Actieve Instellingen"));
    SetColumns({{S("IS_CODE"), S("Code")},
                {S("SC_INSTELLINGSNUMMER"), S("Instellingsnummer")},
                {S("IS_NAAMGEBRUIKER"), S("Naam")},
                {S("SC_NAAM"), S("Officiele naam")},
                {S("GM_POSTNUMMER"), S("Postcode")},
                {S("GM_DEELGEMEENTE"), S("Gemeente")},
                {S("LT_OMSCHRIJVING"), S("Actieve lesverdeling")}});
}

void TDidditActieveInstellingenForm::DoBeforeOpen()
{
    // Filled before each open, so that a list opened again after midnight uses the new day. The
    // date goes through TheDidditDatum first and is not the bare server date.
    CDSBrowse()->ParamByName(S("DidditSyncDatum"))->SetValue(Didditcommon::TheDidditDatum(Didditschermen::ServerDatum(*this)));
}

void TDidditActieveInstellingenForm::DoAfterOpen()
{
    // LT_ID is not in the constructor's column list; it gets its caption here, once the dataset is
    // open and before the inherited handling runs.
    CDSBrowse()->SetDisplayLabels({{"LT_ID", "Lesverdeling ID"}});
    TBrowseInstellingenForm::DoAfterOpen();
}

// --- the queue

TDidditQueueForm::TDidditQueueForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Diddit"));
    SetCaption(S("Diddit: Wachtrij"));
    SetTabCaption(S("Wachtrij"));

    CDSQueue = CreateClientDataSet(S("DSPSelectSyncqueueOverview"), S("CDSQueue"));
    CDSQueue->SetIDField(S("SQA_ID"));
    CDSQueue->SetReadOnly(true);
    // The calculated fields are added while the dataset is still closed; OnCalcFields then fills
    // them record by record from the coded columns SQA_SOURCETYPE and SQA_ACTION.
    CDSQueue->AddCalcField(S("Type"), TFieldType::ftString, 30);
    CDSQueue->AddCalcField(S("Actie"), TFieldType::ftString, 30);
    CDSQueue->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("Type"))->SetAsString(Didditregels::BronTypeTekst(ds.FieldByName(S("SQA_SOURCETYPE"))->Value()));
        ds.FieldByName(S("Actie"))->SetAsString(Didditregels::ActieTekst(ds.FieldByName(S("SQA_ACTION"))->AsString()));
    };
    // Runs again after each refresh, since Vernieuwen closes and reopens the dataset. The cast
    // holds because this handler is attached to CDSQueue only, which is a TQumoClientDataSet.
    CDSQueue->AfterOpen = [](TDataSet& ds) {
        static_cast<TQumoClientDataSet&>(ds).SetIndexFieldNames(S("SQA_ID"));
        ds.SetDisplayLabels({{"SQA_ID", "Actie ID"}, {"SQA_SOURCE_FK", "Bron record ID"}, {"IS_CODE", "Instelling"}});
        ds.FieldByName(S("IS_CODE"))->SetDisplayWidth(5);
        // Hidden, not removed: OnCalcFields still reads SQA_ACTION and SQA_SOURCETYPE to make the
        // two text columns.
        ds.HideFields({"SQA_ACTION", "SQA_SOURCETYPE", "SQA_EXTRAINT1", "SQA_PROCESSTIMESTAMP"});
    };
    // A separate query for the full count, because the number of records loaded in CDSQueue can be
    // lower than what is waiting. It has no data source; only Telling reads it.
    CDSQueueTotal = CreateClientDataSet(S("DSPSelectSyncqueueTotal"), S("CDSQueueTotal"));
    CDSQueueTotal->SetReadOnly(true);
    TDataSource* source = CreateDataSource(CDSQueue);
    SetMainDataSource(source);

    auto* kop = Named<QLabel>(S("LKop"), S("Records in de wachtrij om vandaag behandeld te worden."), this);
    FLTelling = Named<QLabel>(S("LTelling"), this);
    auto* grid = Named<TQumoDBgrid>(S("DBGQueue"), this);
    grid->SetDataSource(source);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kop);
    layout->addWidget(grid, 1);
    layout->addWidget(FLTelling);
    resize(720, 480);
}

void TDidditQueueForm::DoAfterCreateFormEvent()
{
    TQumoDBForm::DoAfterCreateFormEvent();
    // The first fill waits until the inherited creation work is done, and goes through
    // RunUserAction instead of being called directly.
    RunUserAction([this] { Vernieuwen(); });
}

void TDidditQueueForm::Vernieuwen()
{
    // Midnight at the start of tomorrow, so that the whole of today falls before the limit: on
    // 17/12/2026 this is 18/12/2026 00:00.
    const QDateTime morgen = Didditschermen::ServerDatum(*this).addDays(1).startOfDay();
    // Both datasets get the same parameters, otherwise the two numbers in the count line would be
    // about different selections. Each is closed before its parameters change.
    for (TQumoClientDataSet* ds : {CDSQueue, CDSQueueTotal}) {
        ds->Close();
        ds->ParamByName(S("SchedulerType"))->SetValue(1);
        ds->ParamByName(S("TheDate"))->SetValue(morgen);
    }
    CDSQueue->Open();
    CDSQueueTotal->Open();
    // Must follow both opens, because Telling reads the record count of one dataset and the total
    // of the other.
    FLTelling->setText(Telling());
}

// A closed or empty total counts as 0, so the method can be called before the first Vernieuwen.
// With 500 records loaded and AANTAL at 1240 the text is "500 van de 1240 worden getoond."
QString TDidditQueueForm::Telling() const
{
    const qint64 totaal = CDSQueueTotal->Active() && !CDSQueueTotal->IsEmpty()
                              ? CDSQueueTotal->FieldByName(S("AANTAL"))->AsLargeInt()
                              : 0;
    return Sysutils::Format(S("%d van de %d worden getoond."), {CDSQueue->RecordCount(), totaal});
}

// --- the call log

TDidditLogsForm::TDidditLogsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Diddit"));
    SetCaption(S("Diddit: Communicatie logboek"));
    SetTabCaption(S("Communicatie logboek"));
    // The browser is named by its class name as text, so renaming TDidditInstellingenForm means
    // changing this string as well as the registration table.
    SetDefaultBrowserForm(S("TDidditInstellingenForm"));
    SetDefaultBrowserFilters({S("Diddit")});

    CDSdata = CreateClientDataSet(S("DSPDidditLogs"), S("CDSdata"));
    CDSdata->SetIDField(S("CL_ID"));
    CDSdata->SetReadOnly(true);
    CDSdata->AddCalcField(S("BronTypeTekst"), TFieldType::ftString, 25);
    CDSdata->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("BronTypeTekst"))
            ->SetAsString(Didditregels::BronTypeTekst(ds.FieldByName(S("CL_SOURCETYPE"))->Value()));
    };
    CDSdata->AfterOpen = [](TDataSet& ds) {
        static_cast<TQumoClientDataSet&>(ds).SetIndexFieldNames(S("CL_ID"));
        ds.SetDisplayLabels({{"CL_ID", "ID"},
                             {"CL_TIMESTAMP", "Tijdstip"},
                             {"CL_REQUEST", "Vraag bericht"},
                             {"CL_REQUESTTYPE", "Type vraag"},
                             {"CL_RESPONSE", "Antwoord"},
                             {"CL_SOURCEID_FK", "Bron ID"},
                             {"CL_SOURCETYPE", "Bron type"},
                             {"CL_STATUSDESCRIPTION", "Status verzending"},
                             {"CL_VERANDERDDOOR", "Gevraagd door"}});
        // The two message texts are kept out of the grid but stay in the dataset, where
        // ToonBerichten reads them for the tabs Vraag and Antwoord.
        ds.HideFields({"CL_REQUEST", "CL_RESPONSE"});
    };
    // This handler and the next use widgets that are created further down. That works because the
    // dataset stays closed during construction, so neither can fire before the widgets exist.
    CDSdata->AfterScroll = [this](TDataSet&) { ToonBerichten(); };
    CDSdata->AfterClose = [this](TDataSet&) { UpdateActions(); };
    TDataSource* source = CreateDataSource(CDSdata);
    SetMainDataSource(source);

    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { OphalenClick(); });
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    // Only the key and display fields are fixed here; the institutions come from the master
    // browser in DoSetMasterBrowser.
    FLEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    // Attached after SetLookupDataSet, so that call cannot reach UpdateActions while the two date
    // edits are still null.
    FLEInstelling->OnChange = [this] { UpdateActions(); };
    auto* instelling = new QLabel(S("&Instelling"), this);
    instelling->setBuddy(FLEInstelling);
    // Provisional dates from the client's clock; DoSetMasterBrowser replaces them with dates based
    // on the server's day.
    const QDate vandaag = QDate::currentDate();
    DETussen = DatumVeld(this, "DETussen", vandaag.addDays(-1));
    DEEn = DatumVeld(this, "DEEn", vandaag.addDays(1));
    auto* keuze = new QHBoxLayout();
    keuze->addWidget(instelling);
    keuze->addWidget(FLEInstelling);
    keuze->addWidget(new QLabel(S("Tussen"), this));
    keuze->addWidget(DETussen);
    keuze->addWidget(new QLabel(S("en"), this));
    keuze->addWidget(DEEn);
    keuze->addWidget(Basescreens::ActionButton(this, AOphalen, S("BOphalen")));
    keuze->addStretch(1);

    auto* grid = Named<TQumoDBgrid>(S("DBGLogs"), this);
    grid->SetDataSource(source);
    MVraag = new QPlainTextEdit(this);
    MVraag->setObjectName(S("MVraag"));
    MVraag->setReadOnly(true);
    MAntwoord = new QPlainTextEdit(this);
    MAntwoord->setObjectName(S("MAntwoord"));
    MAntwoord->setReadOnly(true);
    FTabs = Named<QTabWidget>(S("PCLogs"), this);
    FTabs->addTab(grid, S("Overzicht"));
    FTabs->addTab(MVraag, S("Vraag"));
    FTabs->addTab(MAntwoord, S("Antwoord"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FTabs, 1);
    resize(820, 520);
    UpdateActions();
}

// Setting a master also resets the period to yesterday up to tomorrow, replacing dates the user
// had entered. With the server on 17/12/2026 the edits show 16/12/2026 and 18/12/2026.
void TDidditLogsForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    const QDate vandaag = Didditschermen::ServerDatum(*this);
    DETussen->setDate(vandaag.addDays(-1));
    DEEn->setDate(vandaag.addDays(1));
    UpdateActions();
}

// The screen has two states, decided by whether the log is open. Closed, fetching needs a chosen
// institution (ID above 0). Open, the same action empties the screen and the inputs are locked, so
// the rows shown keep matching the institution and period above them.
void TDidditLogsForm::UpdateActions()
{
    const bool open = CDSdata->Active();
    AOphalen->setText(open ? S("&Leeg maken") : S("&Ophalen"));
    AOphalen->setEnabled(open || FLEInstelling->GetLookupID() > 0);
    // The list type is written out because the lookup edit and the date edits have different
    // pointer types, from which no common element type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{FLEInstelling, DETussen, DEEn})
        w->setEnabled(!open);
}

void TDidditLogsForm::OphalenClick()
{
    // An open log makes this click a clear, not a fetch; a new fetch takes a second click, after
    // the inputs have been released.
    if (CDSdata->Active()) {
        MVraag->clear();
        MAntwoord->clear();
        CDSdata->Close();
        UpdateActions();
        return;
    }
    // CheckLogPeriode returns the message to show, or an empty string for an accepted period.
    // RaiseClientError has to leave the method, since nothing after it keeps the query from
    // running.
    const QString fout = Didditregels::CheckLogPeriode(DETussen->date(), DEEn->date());
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
    // The two limits take in both chosen days completely: 16/12 to 18/12 runs from 16/12 00:00 to
    // the last millisecond of 18/12.
    CDSdata->ParamByName(S("van"))->SetValue(DETussen->date().startOfDay());
    CDSdata->ParamByName(S("tot"))->SetValue(DEEn->date().endOfDay());
    CDSdata->ParamByName(S("ISID"))->SetValue(FLEInstelling->GetLookupID());
    CDSdata->ParamByName(S("DBName"))->SetValue(Didditschermen::Databanknaam(*this));
    CDSdata->Open();
    CDSdata->First();
    // Called directly so that the message tabs are right whether or not First causes an
    // AfterScroll, for instance when the period holds no calls.
    ToonBerichten();
    UpdateActions();
}

// Without a current record both tabs are emptied, so that no message of an earlier record stays on
// screen.
void TDidditLogsForm::ToonBerichten()
{
    const bool rij = CDSdata->Active() && !CDSdata->IsEmpty();
    MVraag->setPlainText(rij ? CDSdata->FieldByName(S("CL_REQUEST"))->AsString() : QString());
    MAntwoord->setPlainText(rij ? CDSdata->FieldByName(S("CL_RESPONSE"))->AsString() : QString());
}

// --- the scheduler log

TDidditSchedulerLogboekForm::TDidditSchedulerLogboekForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Office365"));
    SetCaption(S("Diddit: Scheduler logboek"));
    SetTabCaption(S("Scheduler logboek"));

    CDSLogboek = CreateClientDataSet(S("DSPDidditSchedulerLog"), S("CDSLogboek"));
    CDSLogboek->SetIDField(S("SL_ID"));
    CDSLogboek->SetReadOnly(true);
    CDSLogboek->AddCalcField(S("REQUESTTYPE"), TFieldType::ftString, 30);
    CDSLogboek->AddCalcField(S("Brontype"), TFieldType::ftString, 30);
    CDSLogboek->AddCalcField(S("Logtype"), TFieldType::ftString, 30);
    // The coded columns SL_REQUESTTYPE, SL_SOURCETYPE and SL_LOGTYPE remain the source; the
    // calculated REQUESTTYPE differs from its source in the prefix only, so take care which of the
    // two is read.
    CDSLogboek->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("REQUESTTYPE"))
            ->SetAsString(Didditregels::RequestTypeTekst(ds.FieldByName(S("SL_REQUESTTYPE"))->Value()));
        ds.FieldByName(S("Brontype"))
            ->SetAsString(Didditregels::BronTypeTekst(ds.FieldByName(S("SL_SOURCETYPE"))->Value()));
        ds.FieldByName(S("Logtype"))->SetAsString(Didditregels::LogTypeTekst(ds.FieldByName(S("SL_LOGTYPE"))->Value()));
    };
    CDSLogboek->AfterOpen = [](TDataSet& ds) {
        static_cast<TQumoClientDataSet&>(ds).SetIndexFieldNames(S("SL_ID"));
        ds.SetDisplayLabels({{"SL_ID", "Log ID"},
                             {"SL_TIMESTAMP", "Datum tijd"},
                             {"SL_DESCRIPTION", "Omschrijving"},
                             {"SL_SOURCEID_FK", "BronID"},
                             {"SL_SOURCETYPE", "Bron Type"},
                             {"REQUESTTYPE", "Type request"}});
    };
    TDataSource* source = CreateDataSource(CDSLogboek);
    SetMainDataSource(source);

    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { OphalenClick(); });
    DEVanaf = DatumVeld(this, "DEVanaf", QDate::currentDate());
    // Connected after AOphalen and DEVanaf both exist, because UpdateActions uses the two of them.
    connect(DEVanaf, &QDateEdit::dateChanged, this, [this] { UpdateActions(); });
    auto* keuze = new QHBoxLayout();
    keuze->addWidget(new QLabel(S("Vanaf"), this));
    keuze->addWidget(DEVanaf);
    keuze->addWidget(new QLabel(S("(Maximaal 7 dagen terug)"), this));
    keuze->addWidget(Basescreens::ActionButton(this, AOphalen, S("BOphalen")));
    keuze->addStretch(1);
    auto* grid = Named<TQumoDBgrid>(S("DBGLogboek"), this);
    grid->SetDataSource(source);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(grid, 1);
    resize(820, 520);
}

void TDidditSchedulerLogboekForm::UpdateActions()
{
    AOphalen->setEnabled(Didditregels::SchedulerLogToegelaten(DEVanaf->date(), Didditschermen::ServerDatum(*this)));
}

void TDidditSchedulerLogboekForm::OphalenClick()
{
    // Tested again at the click: the button was last set when the date changed, and the server's
    // day may have moved on since, putting the same date outside the allowed period.
    if (!Didditregels::SchedulerLogToegelaten(DEVanaf->date(), Didditschermen::ServerDatum(*this)))
        return;
    // Unlike the call log, a second click here fetches again instead of clearing, so the dataset
    // is closed first to let the new parameters count.
    CDSLogboek->Close();
    CDSLogboek->ParamByName(S("DBName"))->SetValue(Didditschermen::Databanknaam(*this));
    CDSLogboek->ParamByName(S("van"))->SetValue(DEVanaf->date());
    CDSLogboek->Open();
    CDSLogboek->First();
}

// --- the scheduled job

TDidditSchedulerDialog::TDidditSchedulerDialog(QWidget* parent) : TQumoScheduledJobForm(parent)
{
    SetCaption(S("Diddit: Acties verwerken"));
    SetJobNumber(JobActiesVerwerken);
    SEAantal = new QSpinBox(this);
    SEAantal->setObjectName(S("SEAantal"));
    // The range also guards stored settings, because the spin box clamps what it is given: a
    // stored 50 shows as 100 and 2000000 as 1000000.
    SEAantal->setRange(100, 1000000);
    SEAantal->setValue(100);
    LDatabank = new QLabel(this);
    LDatabank->setObjectName(S("LDatabank"));
    auto* rij = new QHBoxLayout();
    rij->addWidget(new QLabel(S("Aantal records per run"), this));
    rij->addWidget(SEAantal);
    rij->addStretch(1);
    auto* databank = new QHBoxLayout();
    databank->addWidget(new QLabel(S("Databanknaam"), this));
    databank->addWidget(LDatabank);
    databank->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rij);
    layout->addLayout(databank);
    QPushButton* annuleren = nullptr;
    Basescreens::AddOkAnnuleren(this, layout, BOK, annuleren);
    OnCanUseDefault = [](TQumoScheduledJobForm&) { return true; };
    // The job data is positional: the database name first, the number of records second.
    // OnSetExecuteConfig reads the same positions, so a new value belongs at the end. The name is
    // looked up afresh here and not read from LDatabank.
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) {
        return CreateJobData({Didditschermen::Databanknaam(*this), SEAantal->value()});
    };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        // Null data means there are no stored settings: the number keeps its present value and the
        // label shows the current database.
        if (data.isNull()) {
            LDatabank->setText(Didditschermen::Databanknaam(*this));
            return;
        }
        const QVariantList values = data.toList();
        // value() tolerates a list that is too short: a missing number reads as 0, which the spin
        // box raises to 100.
        SEAantal->setValue(values.value(1).toInt());
        LDatabank->setText(values.value(0).toString());
    };
    LDatabank->setText(Didditschermen::Databanknaam(*this));
}
