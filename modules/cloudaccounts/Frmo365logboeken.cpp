/*
 * Shows what was logged for Office 365: a base screen for the communication log with variants for
 * pupils, staff and groups, and a separate screen for the scheduler log. Fetching works the same
 * way in both: a server job collects rows under a job id, and the log data set then opens with
 * that id as its JOBID parameter. The id is reserved at the first fetch and reused after its old
 * rows are cleaned. In the base screen InitDataModule has the variant create its data sets through
 * SetLogType and MaakLog; before that there is no log to filter or open. Request and response are
 * loaded only while the details tab is shown.
 */
#include "Frmo365logboeken.h"

#include "Screenrights.h"
#include "Frajsonviewer.h"
#include "MSGraphTypes.h"
#include "O365powershellregels.h"
#include "O365utils.h"
#include "Pickerbasis.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using O365logboeken::JobLogboek;

constexpr auto cLogDetProvider = "DSPO365GetCommunicationLogDet";
constexpr auto cSchedulerProvider = "DSPO365GetSchedulerLog";
// The first value of the job data, which tells the job which of the two logs to collect.
constexpr int cCommunicatielog = 0;
constexpr int cSchedulerlog = 1;

// The entry of a caption table for a stored ordinal; empty for none.
template <std::size_t N>
QString Tekst(const std::array<QStringView, N>& captions, const QVariant& value)
{
    // With a table of three captions, 0 to 2 give a text, while -1, 3 or a value that is not a
    // number give an empty string. Null is tested separately, since a null value can convert to 0
    // and would then show the first caption. The range test has to come before the index, which
    // the array does not check itself.
    bool ok = false;
    const int index = value.toInt(&ok);
    return !value.isNull() && ok && index >= 0 && index < int(N) ? captions[std::size_t(index)].toString() : QString();
}

QDateTimeEdit* Moment(QWidget* owner, const char* name, const QDateTime& moment)
{
    auto* edit = Named<QDateTimeEdit>(S(name), moment, owner);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(S("dd/MM/yyyy HH:mm"));
    return edit;
}

// Takes the date from the server, so that a wrong clock on the workstation does not shift the
// limit; without a connection the local date has to do.
QDate ServerDatum(const TQumoForm& form)
{
    const auto connection = form.FindConnection();
    return connection ? connection->GetServerDatum() : QDate::currentDate();
}

} // namespace

// ---------------------------------------------------------------- TO365CommunicatieLogboekBaseForm

TO365CommunicatieLogboekBaseForm::TO365CommunicatieLogboekBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Communicatielogboek basisform"));
    SetTabCaption(S("Communicatielogboek basis form"));
    SetGroup(S("Office365"));

    // Made without a data set, because the variant has yet to choose its provider. The grid and
    // the main data source can already bind to it, and MaakLog attaches the log later.
    FDSLog = CreateDataSource(nullptr);
    SetMainDataSource(FDSLog);
    Screenrights::NoInsertOrDelete(*this);

    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    // "Tot" is tomorrow, "Van" seven days before.
    const QDateTime tot = QDate::currentDate().addDays(1).startOfDay();
    // Both moments are at midnight, so today is covered in full: opened on 10 March, the period
    // runs from 4 March 00:00 to 11 March 00:00.
    DEVan = Moment(this, "DEVan", tot.addDays(-7));
    DETot = Moment(this, "DETot", tot);
    // Connected once both edits exist, because UpdateActions reads the two together.
    connect(DEVan, &QDateTimeEdit::dateTimeChanged, this, [this] { UpdateActions(); });
    connect(DETot, &QDateTimeEdit::dateTimeChanged, this, [this] { UpdateActions(); });

    EDFilter = new QLineEdit(this);
    EDFilter->setObjectName(S("EDFilter"));
    EDFilter->setPlaceholderText(S("Geef hier een filterwaarde in (bijvoorbeeld 1A)"));
    EDFilter->setToolTip(EDFilter->placeholderText());
    CBFilterVeld = new QComboBox(this);
    CBFilterVeld->setObjectName(S("CBFilterVeld"));
    // The empty first entry stands for no particular field. VulVeldKeuze counts on its presence,
    // and index 0 is used to clear the choice.
    CBFilterVeld->addItem(QString(), QString());
    O365utils::EscapeWistKeuze(CBFilterVeld);
    // Escape in the text clears the field choice too.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), EDFilter);
    escape->setContext(Qt::WidgetShortcut);
    connect(escape, &QShortcut::activated, this, [this] { CBFilterVeld->setCurrentIndex(0); });
    connect(EDFilter, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { SnelFilter(); }); });
    connect(CBFilterVeld, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { SnelFilter(); }); });

    auto* periode = new QHBoxLayout;
    periode->addWidget(new QLabel(S("Van"), this));
    periode->addWidget(DEVan);
    periode->addWidget(new QLabel(S("Tot"), this));
    periode->addWidget(DETot);
    periode->addWidget(new QLabel(S("(Maximaal 7 dagen tussen van en tot)"), this));
    periode->addWidget(Basescreens::ActionButton(this, AOphalen, S("BOphalen")));
    periode->addStretch(1);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(S("Filteren op:"), this));
    filter->addWidget(EDFilter, 1);
    filter->addWidget(new QLabel(S("Enkel op veld:"), this));
    filter->addWidget(CBFilterVeld);

    PCLog = new QTabWidget(this);
    PCLog->setObjectName(S("PCLog"));
    FGRLog = Named<TQumoDBgrid>(S("GRLog"), PCLog);
    FGRLog->SetDataSource(FDSLog);
    FGRLog->SetReadOnly(true);
    PCLog->addTab(FGRLog, S("Overzicht"));
    TSDetails = new QWidget(PCLog);
    TSDetails->setObjectName(S("TSDetails"));
    // Sets the two JSON viewers that ToonDetails and the detail data set fill and clear.
    O365utils::LogDetails(TSDetails, FraRequest, FraResponse);
    PCLog->addTab(TSDetails, S("Details"));
    // Connected after both tabs are added, since adding the first one already changes the current
    // tab.
    connect(PCLog, &QTabWidget::currentChanged, this,
            Guarded([this] { ToonDetails(PCLog->currentWidget() == TSDetails); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(periode);
    layout->addLayout(filter);
    layout->addWidget(PCLog, 1);
    resize(980, 560);
}

// Calls SetLogType here and not in the constructor: while a base constructor runs, a virtual call
// does not reach the derived class.
void TO365CommunicatieLogboekBaseForm::InitDataModule()
{
    SetLogType();
    UpdateActions();
}

// Builds the log and its details for one variant. The provider supplies the rows; the kind (0
// pupils, 1 staff, 2 groups) is kept for the job data in Ophalen and decides whether there is a
// group type column.
void TO365CommunicatieLogboekBaseForm::MaakLog(const char* provider, int officeObjectKind)
{
    FOfficeObjectKind = officeObjectKind;
    FCDSLog = CreateClientDataSet(S(provider), S("CDSLog"));
    FCDSLog->SetReadOnly(true);
    FCDSLog->SetIDField(S("CL_ID"));
    FCDSLog->SetIndexFieldNames(S("CL_ID"));
    FCDSLog->AddCalcField(S("REQUESTTYPEDesc"), TFieldType::ftString, 30);
    FCDSLog->AddCalcField(S("RequestStatusDesc"), TFieldType::ftString, 50);
    FCDSLog->AddCalcField(S("StatusObjectDesc"), TFieldType::ftString, 30);
    if (officeObjectKind == 2)
        FCDSLog->AddCalcField(S("GroepType"), TFieldType::ftString, 40);
    // Turns the stored numbers into readable text. The status goes through a function instead of a
    // caption table, so it needs its own null test: a null value would convert to 0 and be
    // described as that status.
    FCDSLog->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("REQUESTTYPEDesc"))
            ->SetAsString(Tekst(MSGraphTypes::CMSGraphCallTypes(), ds.FieldByName(S("REQUESTTYPE"))->Value()));
        const QVariant status = ds.FieldByName(S("REQUESTSTATUS"))->Value();
        ds.FieldByName(S("RequestStatusDesc"))
            ->SetAsString(status.isNull() ? QString() : MSGraphTypes::GetMSGraphResponseDescription(status.toInt()));
        ds.FieldByName(S("StatusObjectDesc"))
            ->SetAsString(Tekst(MSGraphTypes::cOfficeIDStatusObject, ds.FieldByName(S("STATUSOBJECT"))->Value()));
        // This handler serves all variants, and only the group log has the field. FindField gives
        // null for the others, which skips the line and with it the read of OGR_GROEPTYPE.
        if (TField* groep = ds.FindField(S("GroepType")))
            groep->SetAsString(Tekst(MSGraphTypes::cOfficeGroeptype, ds.FieldByName(S("OGR_GROEPTYPE"))->Value()));
    };
    FCDSLog->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"CL_ID", "LogID"},
                             {"UITVOERINGSDATUM", "Datum"},
                             {"FOUTOMSCHRIJVING", "Foutomschrijving"},
                             {"GEBRUIKER", "Gebruiker"},
                             {"OFF_GUID", "GUID"},
                             {"REQUESTTYPEDesc", "Type request"},
                             {"RequestStatusDesc", "Status request"},
                             {"StatusObjectDesc", "Huidige status object"}});
        // The raw numbers are hidden because the calculated columns show their descriptions.
        ds.HideFields({"REQUESTTYPE", "REQUESTSTATUS", "STATUSOBJECT"});
        ds.FieldByName(S("UITVOERINGSDATUM"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn:ss"));
        for (const auto& [veld, breedte] : QList<std::pair<const char*, int>>{
                 {"FOUTOMSCHRIJVING", 60}, {"GEBRUIKER", 20}, {"OFF_GUID", 36}})
            ds.FieldByName(S(veld))->SetDisplayWidth(breedte);
        // The order matters here. The variant comes after the common titles so that it can replace
        // them, as the group log does with "Fout" for "Foutomschrijving". VulVeldKeuze comes after
        // the variant, because it reads the final titles and visibility.
        LogGeopend(ds);
        VulVeldKeuze();
        UpdateActions();
    };
    FCDSLog->AfterClose = [this](TDataSet&) { LogGesloten(); };
    FDSLog->SetDataSet(FCDSLog);

    FCDSLogDet = CreateClientDataSet(S(cLogDetProvider), S("CDSLogDet"));
    FCDSLogDet->SetReadOnly(true);
    // Linked on the log id, so while the details are open they follow the current row of the log.
    FCDSLogDet->SetMasterdataSource(FDSLog, S("CL_ID"));
    // An entry without a detail row empties both viewers, so they do not keep the text of the
    // previous entry.
    FCDSLogDet->AfterOpen = [this](TDataSet& ds) {
        FraRequest->SetJsonData(ds.IsEmpty() ? QString() : ds.FieldByName(S("CL_REQUEST"))->AsString());
        FraResponse->SetJsonData(ds.IsEmpty() ? QString() : ds.FieldByName(S("CL_RESPONSE"))->AsString());
    };
}

void TO365CommunicatieLogboekBaseForm::VulVeldKeuze()
{
    // Filled at the first opening only. More than the one empty entry means the fields are already
    // there, and a second fetch would add them twice.
    if (CBFilterVeld->count() > 1)
        return;
    // The visible text and integer fields of the log, by their titles.
    const QSignalBlocker stil(CBFilterVeld);
    // Signals are blocked during the filling, so adding entries does not start a filter run.
    for (int i = 0; i < FCDSLog->FieldCount(); ++i) {
        TField* field = FCDSLog->Fields(i);
        // Calculated columns such as "Huidige status object" are left out although they are
        // visible. Of the stored fields only text and whole numbers get through the switch below;
        // dates end in its default branch.
        if (!field->Visible() || field->IsCalculated())
            continue;
        switch (field->DataType()) {
        case TFieldType::ftString:
        case TFieldType::ftMemo:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
            // The title is for the user; the field name goes along as item data, which is what
            // SnelFilter passes on.
            CBFilterVeld->addItem(field->DisplayLabel(), field->FieldName());
            break;
        default:
            break;
        }
    }
}

// The button's state carries the result of the period check, and Ophalen reads it back from there.
void TO365CommunicatieLogboekBaseForm::UpdateActions()
{
    AOphalen->setEnabled(O365powershellregels::PeriodeToegelaten(DEVan->dateTime(), DETot->dateTime()));
}

// Runs at each change of the text or the field choice, which can happen before the first fetch;
// then there is nothing to filter yet.
void TO365CommunicatieLogboekBaseForm::SnelFilter()
{
    if (FCDSLog && FCDSLog->Active())
        O365utils::Filter0365DataSet(*FCDSLog, EDFilter->text(), CBFilterVeld->currentData().toString());
}

// Resets the screen after the log closes, so that a new fetch starts unfiltered and without
// details of the old rows.
void TO365CommunicatieLogboekBaseForm::LogGesloten()
{
    {
        // Clearing the text would normally trigger SnelFilter through textChanged. With the signal
        // blocked, the filter is removed by the explicit call below.
        const QSignalBlocker stil(EDFilter);
        EDFilter->clear();
    }
    O365utils::Filter0365DataSet(*FCDSLog, QString(), QString());
    if (FCDSLogDet)
        FCDSLogDet->Close();
}

void TO365CommunicatieLogboekBaseForm::ToonDetails(bool show)
{
    // The details are created after the log itself, so once they exist FCDSLog does too and can be
    // used without a test.
    if (!FCDSLogDet)
        return;
    // Closing first makes the opening below load the details of the row that is current now, and
    // on any other tab it stops them from following the log.
    FCDSLogDet->Close();
    if (show && FCDSLog->Active()) {
        FCDSLogDet->Open();
    } else {
        // Without this the viewers would go on showing the last JSON they were given.
        FraRequest->ClearTreeView();
        FraResponse->ClearTreeView();
    }
}

void TO365CommunicatieLogboekBaseForm::Ophalen()
{
    if (!AOphalen->isEnabled())
        return;
    // Done while the log is still open. Closing it then clears the filter text as well, through
    // LogGesloten.
    CBFilterVeld->setCurrentIndex(0);
    FCDSLog->Close();
    // A negative id means that nothing was fetched yet. Later fetches reuse the id, so the old
    // rows must go first; otherwise they would appear among the new ones.
    if (FJobID < 0)
        FJobID = GetJobID();
    else
        CleanJob(JobLogboek, FJobID, QVariant());
    // The job fills the rows for this id, so it has to run before the log opens. The data is a
    // list by position: log, object kind, database, start and end.
    ExecuteJob(JobLogboek, FJobID,
               CreateJobData({cCommunicatielog, FOfficeObjectKind, O365utils::DatabaseName(*this), DEVan->dateTime(),
                              DETot->dateTime()}));
    FCDSLog->ParamByName(S("JOBID"))->SetValue(FJobID);
    FCDSLog->Open();
    FCDSLog->First();
    // Closing the log closed the details too, so they are loaded again if their tab is in front.
    ToonDetails(PCLog->currentWidget() == TSDetails);
}

bool TO365CommunicatieLogboekBaseForm::CanClose()
{
    // The log's job rows go with the screen; closing is never refused, and a
    // clean the server refuses is only logged.
    try {
        CleanJob(JobLogboek, FJobID, QVariant());
    } catch (const EQumoError& e) {
        qWarning("%s", qPrintable(e.Message()));
    }
    return true;
}

// ---------------------------------------------------------------- the three variants

namespace {

// Shared by the pupil and staff logs, which have the same person columns; only the title of the
// person id differs.
void PersoonLog(TDataSet& ds, const char* persoon)
{
    ds.SetDisplayLabels({{"ES_DOMAIN", "Domein"}, {"NAAM", "Naam"}, {"VOORNAAM", "Voornaam"}, {"PERSOONID", persoon}});
    ds.FieldByName(S("ES_DOMAIN"))->SetDisplayWidth(40);
    ds.FieldByName(S("NAAM"))->SetDisplayWidth(30);
    ds.FieldByName(S("VOORNAAM"))->SetDisplayWidth(20);
}

QStringList PersoonKolommen()
{
    return {S("CL_ID"),          S("UITVOERINGSDATUM"), S("VOORNAAM"),          S("NAAM"),
            S("StatusObjectDesc"), S("REQUESTTYPEDesc"), S("RequestStatusDesc"), S("GEBRUIKER"),
            S("FOUTOMSCHRIJVING"), S("OFF_GUID"),        S("ES_DOMAIN"),         S("PERSOONID")};
}

} // namespace

// The base constructor runs first and sets general captions, which are replaced here.
TO365CommunicatieLogboekLLForm::TO365CommunicatieLogboekLLForm(QWidget* parent)
    : TO365CommunicatieLogboekBaseForm(parent)
{
    SetCaption(S("Office365: Communicatielogboek leerlingen"));
    SetTabCaption(S("Communicatielogboek leerlingen"));
}

void TO365CommunicatieLogboekLLForm::SetLogType()
{
    // The kind passed here is handed on unchanged to the job, so it has to match the rows the
    // provider reads.
    MaakLog("DSPO365GetLLLog", 0);
    SetStatusFields({S("NAAM"), S("VOORNAAM")});
}

void TO365CommunicatieLogboekLLForm::LogGeopend(TDataSet& ds)
{
    PersoonLog(ds, "Leerling ID");
    // Finds the grid by the object name the base constructor gave it, so the two names must stay
    // equal.
    findChild<TQumoDBgrid*>(S("GRLog"))->SetColumnOrder(PersoonKolommen());
}

TO365CommunicatieLogboekPSForm::TO365CommunicatieLogboekPSForm(QWidget* parent)
    : TO365CommunicatieLogboekBaseForm(parent)
{
    SetCaption(S("Office365: Communicatielogboek personeel"));
    SetTabCaption(S("Communicatielogboek personeel"));
}

void TO365CommunicatieLogboekPSForm::SetLogType()
{
    MaakLog("DSPO365GetPSLog", 1);
    SetStatusFields({S("NAAM"), S("VOORNAAM")});
}

void TO365CommunicatieLogboekPSForm::LogGeopend(TDataSet& ds)
{
    PersoonLog(ds, "Personeel ID");
    findChild<TQumoDBgrid*>(S("GRLog"))->SetColumnOrder(PersoonKolommen());
}

TO365CommunicatieLogboekGroepenForm::TO365CommunicatieLogboekGroepenForm(QWidget* parent)
    : TO365CommunicatieLogboekBaseForm(parent)
{
    SetCaption(S("Office365: Communicatielogboek groepen"));
    SetTabCaption(S("Communicatielogboek groepen"));
}

void TO365CommunicatieLogboekGroepenForm::SetLogType()
{
    // Kind 2 makes MaakLog add the GroepType column that LogGeopend titles and places.
    MaakLog("DSPO365GetGroepLog", 2);
    SetStatusFields({S("OGR_OMSCHRIJVING"), S("OGR_NICKNAME")});
}

void TO365CommunicatieLogboekGroepenForm::LogGeopend(TDataSet& ds)
{
    // Replaces several titles set just before by the common AfterOpen handler, which calls this
    // method after its own.
    ds.SetDisplayLabels({{"OGR_OMSCHRIJVING", "Omschrijving"},
                         {"OGR_NICKNAME", "Nickname"},
                         {"OGR_ID", "GroepID"},
                         {"GroepType", "GroepType"},
                         {"FOUTOMSCHRIJVING", "Fout"},
                         {"GEBRUIKER", "Veranderd door"},
                         {"OFF_GUID", "Guid"}});
    // The group type number is hidden because GroepType shows its caption. The date is hidden in
    // this variant only, which is why the column order below does not name it.
    ds.HideFields({"OGR_GROEPTYPE", "UITVOERINGSDATUM"});
    ds.FieldByName(S("OGR_OMSCHRIJVING"))->SetDisplayWidth(30);
    ds.FieldByName(S("OGR_NICKNAME"))->SetDisplayWidth(30);
    findChild<TQumoDBgrid*>(S("GRLog"))
        ->SetColumnOrder({S("CL_ID"), S("OGR_OMSCHRIJVING"), S("OGR_NICKNAME"), S("StatusObjectDesc"),
                          S("REQUESTTYPEDesc"), S("RequestStatusDesc"), S("GEBRUIKER"), S("FOUTOMSCHRIJVING"),
                          S("OFF_GUID"), S("GroepType"), S("OGR_ID")});
}

// ---------------------------------------------------------------- TO365SchedulerLogboekForm

TO365SchedulerLogboekForm::TO365SchedulerLogboekForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Scheduler logboek"));
    SetTabCaption(S("Scheduler logboek"));
    SetGroup(S("Office365"));

    // The rows arrive in generic job columns, where J_INTEGER1 is the log id. The calculated
    // fields and titles give the other columns their meaning.
    FCDSLog = CreateClientDataSet(S(cSchedulerProvider), S("CDSLog"));
    FCDSLog->SetReadOnly(true);
    FCDSLog->SetIDField(S("J_INTEGER1"));
    FCDSLog->SetIndexFieldNames(S("J_INTEGER1"));
    FCDSLog->AddCalcField(S("Logtype"), TFieldType::ftString, 30);
    FCDSLog->AddCalcField(S("REQUESTTYPE"), TFieldType::ftString, 30);
    FCDSLog->AddCalcField(S("Brontype"), TFieldType::ftString, 30);
    // The numbers do not follow the column order: J_INTEGER4 is the log type, J_INTEGER2 the
    // request type and J_INTEGER3 the source type. A number outside its caption table gives an
    // empty text.
    FCDSLog->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("Logtype"))
            ->SetAsString(Tekst(MSGraphTypes::cO365SchedulerLogType, ds.FieldByName(S("J_INTEGER4"))->Value()));
        ds.FieldByName(S("REQUESTTYPE"))
            ->SetAsString(Tekst(MSGraphTypes::CMSGraphCallTypes(), ds.FieldByName(S("J_INTEGER2"))->Value()));
        ds.FieldByName(S("Brontype"))
            ->SetAsString(Tekst(MSGraphTypes::cOfficeIDType, ds.FieldByName(S("J_INTEGER3"))->Value()));
    };
    FCDSLog->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_INTEGER1", "LogID"},
                             {"J_DATE1", "Datum Tijd"},
                             {"J_INTEGER4", "Log type"},
                             {"J_INTEGER2", "Type Request"},
                             {"J_INTEGER3", "Bron type"},
                             {"J_BIGINT1", "Bron ID"},
                             {"J_EXTRALONGTEXT1", "Omschrijving"},
                             {"Logtype", "Log type"},
                             {"REQUESTTYPE", "Type request"},
                             {"Brontype", "Bron type"}});
        ds.HideFields({"J_INTEGER2", "J_INTEGER3", "J_INTEGER4"});
        ds.FieldByName(S("J_DATE1"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn:ss"));
        ds.FieldByName(S("J_EXTRALONGTEXT1"))->SetDisplayWidth(60);
        // The grid is made further down in the constructor, but this handler runs only when the
        // log opens, and by then the name can be found.
        findChild<TQumoDBgrid*>(S("GRLog"))
            ->SetColumnOrder({S("J_INTEGER1"), S("J_DATE1"), S("Logtype"), S("REQUESTTYPE"), S("Brontype"),
                              S("J_BIGINT1"), S("J_EXTRALONGTEXT1")});
    };
    TDataSource* source = CreateDataSource(FCDSLog);
    SetMainDataSource(source);
    Screenrights::NoInsertOrDelete(*this);

    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    DEVanaf = new QDateEdit(QDate::currentDate(), this);
    DEVanaf->setObjectName(S("DEVanaf"));
    DEVanaf->setCalendarPopup(true);
    DEVanaf->setDisplayFormat(S("dd/MM/yyyy"));
    connect(DEVanaf, &QDateEdit::dateChanged, this, [this] { UpdateActions(); });
    auto* keuze = new QHBoxLayout;
    keuze->addWidget(new QLabel(S("Vanaf"), this));
    keuze->addWidget(DEVanaf);
    keuze->addWidget(new QLabel(S("(Maximaal 7 dagen terug)"), this));
    keuze->addWidget(Basescreens::ActionButton(this, AOphalen, S("BOphalen")));
    keuze->addStretch(1);
    auto* grid = Named<TQumoDBgrid>(S("GRLog"), this);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(grid, 1);
    resize(900, 520);
    UpdateActions();
}

// The limit is counted from the server's date, not from that of the workstation.
void TO365SchedulerLogboekForm::UpdateActions()
{
    AOphalen->setEnabled(O365powershellregels::VanafToegelaten(DEVanaf->date(), ServerDatum(*this)));
}

void TO365SchedulerLogboekForm::Ophalen()
{
    // Checked again at the moment of fetching, because the server's date may have moved on since
    // the last change. On a screen left open past midnight, the earliest date allowed yesterday
    // can now be too far back.
    UpdateActions();
    if (!AOphalen->isEnabled())
        return;
    FCDSLog->Close();
    // Same handling of the job id as in the communication log: reserve it once, then clean its
    // rows before each new run.
    if (FJobID < 0)
        FJobID = GetJobID();
    else
        CleanJob(JobLogboek, FJobID, QVariant());
    // The job data has the same five positions as for the communication log. The object kind is 0
    // here, and the start of the chosen day fills both date positions.
    const QDateTime vanaf = DEVanaf->date().startOfDay();
    ExecuteJob(JobLogboek, FJobID,
               CreateJobData({cSchedulerlog, 0, O365utils::DatabaseName(*this), vanaf, vanaf}));
    FCDSLog->ParamByName(S("JOBID"))->SetValue(FJobID);
    FCDSLog->Open();
    FCDSLog->First();
}
