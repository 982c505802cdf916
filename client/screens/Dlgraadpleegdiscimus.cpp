/*
 * Runs live consultations as numbered steps on a worker thread and shows the results in tabs.
 * Start obtains a job number, CreateThread picks the thread class for the task, and each step lets
 * the server write rows under that job and then has the dialog load them. Widgets and datasets are
 * touched in the dialog's thread, reached through Synchronize; a failing step ends the run with a
 * message. The job number, the school year and the filters of the local tables are shared state,
 * so the order of the steps matters.
 */
#include "Dlgraadpleegdiscimus.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr auto cProviderGetData = "DSPDiscimusLCGetData";
constexpr auto cProviderDumpKeys = "DSPDiscimusLCDumpGRPKEYS";
constexpr auto cProviderLand = "DSPSelectLand";
constexpr auto cProviderNationaliteit = "DSPSelectNationaliteit";
constexpr auto cProviderSchool = "DSPSelectSchool";
constexpr auto cProviderAdmGroep = "DSPSelectAdmGroep";
constexpr int cJobInvoegenSchoolloopbanen = 447;
constexpr int cJobInvoegenStudiebewijzen = 449;

// Takes the text of the library's own exception type straight from Message(); other exceptions
// offer what(), which is read as UTF-8. TBaseThread::run uses the result as the text shown to the
// user.
QString MessageOf(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->Message();
    return QString::fromUtf8(error.what());
}

// CreateWithINSZ calls SetlcdDiscimusLiveCallOmschrijvingen before the dialog can be started, so
// the descriptions are in place when a step asks for its caption here.
QString Caption(int index)
{
    return Departementconst::lcdDiscimusLiveCallOmschrijving().value(index);
}

// Shows the listed fields with their titles and hides every other one: the
// job rows carry a hundred columns of which a result uses a few.
void ShowOnly(TDataSet& dataSet, const QList<std::pair<QString, QString>>& fields)
{
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        dataSet.Fields(i)->SetVisible(false);
    // The order of the two loops matters: the first hides the whole row, this one brings back the
    // listed fields. A listed name that the dataset lacks is skipped without an error.
    for (const auto& [name, label] : fields) {
        if (TField* field = dataSet.FindField(name)) {
            field->SetDisplayLabel(label);
            field->SetVisible(true);
        }
    }
}

QTabWidget* NewTabs(QWidget* parent, const QString& name)
{
    auto* tabs = Named<QTabWidget>(name, parent);
    return tabs;
}

TQumoDBgrid* NewGrid(QWidget* parent, TDataSource* source, const QString& name)
{
    auto* grid = Named<TQumoDBgrid>(name, parent);
    grid->SetDataSource(source);
    return grid;
}

// A page that is null or does not belong to these tabs has index -1 and is passed over, so callers
// need not test whether the page was found or built.
void SetTabVisible(QTabWidget* tabs, QWidget* page, bool visible)
{
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->setTabVisible(index, visible);
}

// Tells whether the tab is offered to the user, not whether it is the current one. A page outside
// these tabs counts as not visible.
bool TabVisible(const QTabWidget* tabs, QWidget* page)
{
    const int index = tabs->indexOf(page);
    return index >= 0 && tabs->isTabVisible(index);
}

// The rows of a local table, with their fields.
std::unique_ptr<TDataSet> NewMemTable(const QString& name, const QList<std::tuple<QString, TFieldType, int>>& fields)
{
    // The field definitions must be complete before CreateDataSet builds the table from them. The
    // third value of a field is its size; the date and number fields of the callers pass 0 because
    // their type fixes the size. The table belongs to the caller.
    auto table = std::make_unique<TDataSet>();
    table->SetName(name);
    for (const auto& [fieldName, type, size] : fields)
        table->FieldDefs().Add(fieldName, type, size);
    table->SetLogChanges(false);
    table->CreateDataSet();
    return table;
}

// The names of the key list of an enrolment in an administrative group.
const QStringList& INSADMNames()
{
    // Holds 36 names: 24 fixed ones, five language courses, the exemption, and three codes and
    // three descriptions of packages. FetchPacket makes one text field for each name and
    // CopyINSADMKeys fills that field from the entry of the same name, so a name added here
    // reaches both.
    static const QStringList names = [] {
        QStringList list{S("IDGRP"), S("IDINS"), S("IDINSADM"), S("InstellingsNummer"), S("SoortProgramma"),
                         S("Hoofdstructuur"), S("Vestigingsplaats"), S("AdministratieveGroep"), S("OnderwijsTaal"),
                         S("AanleidingUitschrijving"), S("SituatieNaUitschrijving"),
                         S("VorigeInschrijvingInformatie"), S("LevensbeschouwelijkVak"), S("SpreidingLesprogramma"),
                         S("IndividueelAangepastCurriculum"), S("SportStatuut"), S("SoortSport"),
                         S("TypeBuitengewoon"), S("Taalvak2deTaal"), S("TaalInitiatieFrans"),
                         S("TaalInitiatieAndereTaal"), S("AnderstaligeNieuwkomer"),
                         S("AfwijkingToelatingAnderstaligeNieuwkomer"), S("GewezenAnderstaligeNieuwkomer")};
        for (int i = 1; i <= 5; ++i)
            list << S("Taalvak%1").arg(i);
        list << S("VrijstellingVoorTaalvakken");
        for (int i = 1; i <= 3; ++i)
            list << S("PakketSchoolCode%1").arg(i);
        for (int i = 1; i <= 3; ++i)
            list << S("PakketOmschrijving%1").arg(i);
        return list;
    }();
    return names;
}

// The code tables of the key list's fields; their descriptions go to
// "<name>Desc".
const QList<std::pair<QString, QString>>& INSADMCodeTables()
{
    // Pairs a key name with the parameter type under which GetParamdescription looks up its code.
    // The five language courses share one type. A name listed here must also be in INSADMNames,
    // which provides the code field, while FetchPacket adds the description field next to it.
    static const QList<std::pair<QString, QString>> tables = {
        {S("AanleidingUitschrijving"), S("RDUI")}, {S("SituatieNaUitschrijving"), S("SNUI")},
        {S("LevensbeschouwelijkVak"), S("LVBS")},  {S("SpreidingLesprogramma"), S("SPLP")},
        {S("SportStatuut"), S("TPSP")},            {S("SoortSport"), S("STSP")},
        {S("TypeBuitengewoon"), S("TPBP")},        {S("TaalInitiatieAndereTaal"), S("TIAT")},
        {S("Taalvak1"), S("VTVK")},                {S("Taalvak2"), S("VTVK")},
        {S("Taalvak3"), S("VTVK")},                {S("Taalvak4"), S("VTVK")},
        {S("Taalvak5"), S("VTVK")}};
    return tables;
}

QString OnderwijsTaalText(const QString& code)
{
    if (code == QLatin1String("1"))
        return S("Nederlands");
    if (code == QLatin1String("2"))
        return S("Frans");
    return {};
}

// Knows one code more than the general language text; the other codes are passed on, so "1" and
// "2" read the same in both and an unknown code gives an empty text.
QString Taalvak2deTaalText(const QString& code)
{
    if (code == QLatin1String("9"))
        return S("Geen");
    return OnderwijsTaalText(code);
}

QString VorigeInschrijvingText(const QString& code)
{
    static const QHash<QString, QString> texts = {
        {S("01"), S("Normaal ingeschreven")},
        {S("02"), S("Ingeschreven in de Franse Gemeenschap Basis onderwijs")},
        {S("03"), S("Onbekend")},
        {S("04"), S("Niet ingeschreven")},
        {S("05"), S("Ingeschreven in de Franse Gemeenschap Secundair onderwijs")}};
    // A code outside the table yields an empty text, so the description field stays blank while
    // the code itself remains readable in its own field.
    return texts.value(code);
}

// The result rows of the administrative-group enrolments carry the key
// list's names and descriptions as fields of their own, filled on the client
// and never sent back.
class TINSADMDataSet final : public TQumoClientDataSet
{
public:
    using TQumoClientDataSet::TQumoClientDataSet;

protected:
    // Widens the packet between fetching and use. The base class delivers the server's columns;
    // behind them come the 36 key names, the 13 code descriptions and three more descriptions, 52
    // fields in all. The rows must grow by the same number, because values and fields are matched
    // by position.
    TDataPacket FetchPacket() override
    {
        TDataPacket packet = TQumoClientDataSet::FetchPacket();
        auto add = [&packet](const QString& name, int size) {
            TPacketField field;
            field.Name = name;
            field.DataType = TFieldType::ftString;
            field.Size = size;
            packet.Fields << field;
        };
        for (const QString& name : INSADMNames())
            add(name, 50);
        for (const auto& code : INSADMCodeTables())
            add(code.first + S("Desc"), 80);
        add(S("OnderwijsTaalDesc"), 80);
        add(S("Taalvak2deTaalDesc"), 80);
        add(S("VorigeInschrijvingInformatieDesc"), 80);
        // The missing width is measured on the first row: with 100 server columns the field list
        // has 152 entries by now, the row has 100 values, and 52 are added. Without rows the
        // difference is set to 0, as there is no first row to measure and nothing to pad.
        const int extra = packet.Fields.size() - (packet.Rows.isEmpty() ? packet.Fields.size() : packet.Rows.first().size());
        // The new values start as null; GetInsADMData fills them in after opening by editing the
        // rows.
        for (QVariantList& row : packet.Rows)
            for (int i = 0; i < extra; ++i)
                row << QVariant();
        return packet;
    }
};

} // namespace

// --- the shared dialog ----------------------------------------------------------

TDiscimusLiveDialogBase::TDiscimusLiveDialogBase(QWidget* parent)
    : TQumoDBForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    FPages = NewTabs(this, S("PCPages"));
    layout->addWidget(FPages, 1);

    FLHint = Named<QLabel>(S("LHint"), S("Druk op \"Start raadpleging\" om de raadpleging te starten"), this);
    layout->addWidget(FLHint);
    FPBProgress = Named<QProgressBar>(S("PBProgress"), this);
    FPBProgress->setTextVisible(true);
    // Shown by SetControlsBezig when the worker starts and hidden again when it ends.
    FPBProgress->setVisible(false);
    layout->addWidget(FPBProgress);

    auto* buttons = new QHBoxLayout;
    FBStart = Named<QPushButton>(S("BStartRaadpleging"), S("&Start raadpleging"), this);
    FBStop = Named<QPushButton>(S("bStopRaadpleging"), S("&Stop raadpleging"), this);
    FBOpties = Named<QPushButton>(S("BOpties"), S("&Opties"), this);
    // Wide enough for either caption the button takes.
    FBOpties->setMinimumWidth(FBOpties->fontMetrics().horizontalAdvance(S("Verberg opties")) + 24);
    FBOK = Named<QPushButton>(S("BOK"), S("&OK"), this);
    buttons->addWidget(FBStart);
    buttons->addWidget(FBStop);
    buttons->addWidget(FBOpties);
    buttons->addStretch(1);
    buttons->addWidget(FBOK);
    layout->addLayout(buttons);

    connect(FBStart, &QPushButton::clicked, this, Guarded([this] { BStartRaadplegingClick(); }));
    connect(FBStop, &QPushButton::clicked, this, Guarded([this] { BStopRaadplegingClick(); }));
    connect(FBOpties, &QPushButton::clicked, this, Guarded([this] { BOptiesClick(); }));
    connect(FBOK, &QPushButton::clicked, this, Guarded([this] { SetModalResult(mrOk); close(); }));

    // The options every consultation shares; the dialogs add their own rows.
    FOptionsPage = Named<QWidget>(S("tsOpties"), this);
    // The page is built here but not yet added as a tab. AddOptionsPage does that after the
    // derived dialog has made its result pages, which puts the options behind them.
    auto* options = new QFormLayout(FOptionsPage);
    FSETimeout = Named<QSpinBox>(S("SETimeout"), FOptionsPage);
    FSETimeout->setRange(30, 120);
    FSETimeout->setSingleStep(10);
    FSETimeout->setValue(30);
    // FTimeout mirrors the spin box, so CreateThread reads a plain number. The value was set
    // before this connection exists, which is why the constructor assigns the initial 30 itself at
    // the end.
    connect(FSETimeout, &QSpinBox::valueChanged, this, [this](int value) { FTimeout = value; });
    options->addRow(S("Timout voor calls in seconden:"), FSETimeout);
    FCBSleutelvelden = Named<QCheckBox>(S("CBSleutelvelden"), FOptionsPage);
    FCBSleutelvelden->setChecked(false);
    connect(FCBSleutelvelden, &QCheckBox::toggled, this, Guarded([this] { ApplySleutelvelden(); }));
    options->addRow(S("Sleutelvelden tonen:"), FCBSleutelvelden);
    FOptionsGrid = FOptionsPage;

    // The form's create handler.
    FCanClose = true;
    FTimeout = 30;
}

// Owns: the consultation thread and the job's rows on the server.
TDiscimusLiveDialogBase::~TDiscimusLiveDialogBase()
{
    if (TBaseThread* thread = FMyThread.data()) {
        // Only when the program goes down under a running consultation: the
        // thread may be waiting for this dialog, so it is let go, not waited for.
        thread->disconnect(this);
        // From here on Synchronize in the worker throws instead of calling into this dialog, and
        // the interruption request keeps a further step from starting.
        thread->OwnerGone();
        // DoAfterJob, which normally waits for the thread and frees it, is disconnected now, so
        // the thread has to delete itself when it finishes.
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
    // -1 means that Start was not pressed and no job number was handed out, so there is nothing to
    // clean. A failure is logged and swallowed, because an exception must not leave a destructor.
    if (FJobID != -1) {
        try {
            CleanJob(FLiveCallJob, FJobID, QVariant());
        } catch (const std::exception& e) {
            qWarning("Job %d niet opgekuist: %s", FJobID, e.what());
        }
    }
}

void TDiscimusLiveDialogBase::HideSleutelveldenOption()
{
    if (auto* options = qobject_cast<QFormLayout*>(FOptionsPage->layout()))
        options->setRowVisible(FCBSleutelvelden, false);
}

void TDiscimusLiveDialogBase::InitDataModule()
{
    TQumoDBForm::InitDataModule();
}

// Prefers the name known to the data module. Without one it takes the first database that the
// connected server lists, and with no open connection the result is empty. The thread constructor
// calls this, so the name is settled in the dialog's thread before the worker runs.
QString TDiscimusLiveDialogBase::Database() const
{
    if (TDMQumo* dm = DMQumo())
        if (!dm->DatabaseName().isEmpty())
            return dm->DatabaseName();
    const auto connection = FindConnection();
    if (!connection || !connection->Connected())
        return {};
    return connection->Server().GetDatabaseNames().value(0);
}

TDiscimusLiveDialogBase* TDiscimusLiveDialogBase::CreateByClassName(QWidget* owner, const QString& className)
{
    TQumoForm* form = FormManager().CreateForm(owner, className);
    auto* dialog = dynamic_cast<TDiscimusLiveDialogBase*>(form);
    // Both a form of another kind and a dialog whose class name differs from the requested one are
    // refused. The form is deleted before the error is raised, since the caller gets no pointer to
    // free; deleting null does nothing.
    if (dialog == nullptr || dialog->ClassName() != className) {
        delete form;
        Qumoutils::RaiseClientError(S("Interne fout: %s is geen live raadpleging"), {className});
    }
    return dialog;
}

void TDiscimusLiveDialogBase::Setup(int recordID, int scid, int isid, const QString& titel, int taak,
                                    const QString& inszNr)
{
    // Makes the first Start ask for a job number instead of cleaning an existing one.
    FJobID = -1;
    FRecordID = recordID;
    FSCID = scid;
    FISID = isid;
    FINSZNr = inszNr;
    FTaak = taak;
    // Idle: Start, no Stop, the hint, no progress.
    FBStart->setEnabled(true);
    FBStop->setEnabled(false);
    FLHint->setVisible(true);
    FPBProgress->setVisible(false);
    SetCaption(titel);
    // Also sets FNoPageActive, so the first result page that arrives becomes the current one.
    HideAllPages();
}

// The result datasets read through one provider and differ by the record type that OpenResult
// passes. Joining FResultSets is what lets CloseResults empty them before another run. A result
// dataset made in another way has to be registered separately, as the derived dialog does for two
// of them.
TQumoClientDataSet* TDiscimusLiveDialogBase::NewResultDataSet(const QString& name)
{
    TQumoClientDataSet* dataSet = CreateClientDataSet(S(cProviderGetData), name);
    dataSet->SetAutoCommit(false);
    FResultSets << dataSet;
    return dataSet;
}

// Lookup tables stay out of FResultSets, so a new run does not close them and OpenLookup can leave
// an open one as it is.
TQumoCachedClientDataSet* TDiscimusLiveDialogBase::NewLookupDataSet(const QString& provider)
{
    return AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(provider));
}

// Reads back what a server call stored under the current job. The record type selects the part of
// the job's rows that belongs to this dataset. Closing first is necessary because the same dataset
// is opened again with new parameters on a later run. The connection is set here rather than at
// creation, when the dialog may not have one yet.
void TDiscimusLiveDialogBase::OpenResult(TQumoClientDataSet* dataSet, int typeRecord)
{
    dataSet->Close();
    dataSet->SetConnection(GetConnection());
    if (dataSet->ProvName() == QLatin1String(cProviderDumpKeys)) {
        // The key provider takes the job number alone; the record type passed by GetSleutelsGRP is
        // ignored here.
        dataSet->ParamByName(S("JOBID"))->SetValue(FJobID);
    } else {
        dataSet->ParamByName(S("JobType"))->SetValue(JobLiveCall);
        dataSet->ParamByName(S("JOBID"))->SetValue(FJobID);
        dataSet->ParamByName(S("typerecord"))->SetValue(typeRecord);
    }
    dataSet->Open();
}

void TDiscimusLiveDialogBase::OpenLookup(TQumoCachedClientDataSet* dataSet)
{
    if (dataSet->Active())
        return;
    dataSet->SetConnection(GetConnection());
    dataSet->Open();
}

QWidget* TDiscimusLiveDialogBase::AddPage(const QString& caption)
{
    auto* page = new QWidget(FPages);
    FPages->addTab(page, caption);
    // A page stays hidden until its loader calls ShowPage, so the user sees tabs for results that
    // were really fetched.
    FPages->setTabVisible(FPages->indexOf(page), false);
    return page;
}

void TDiscimusLiveDialogBase::AddOptionsPage()
{
    FPages->addTab(FOptionsPage, S("Opties"));
    FPages->setTabVisible(FPages->indexOf(FOptionsPage), false);
}

bool TDiscimusLiveDialogBase::PageVisible(QWidget* page) const
{
    return TabVisible(FPages, page);
}

bool TDiscimusLiveDialogBase::NoPageActive() const
{
    const int current = FPages->currentIndex();
    // The current index alone is not enough: the tab widget may hold an index although
    // HideAllPages has hidden the pages or BOptiesClick has left no page to return to. The flag
    // records those cases.
    return current < 0 || !FPages->isTabVisible(current) || FNoPageActive;
}

void TDiscimusLiveDialogBase::ShowPage(QWidget* page)
{
    // Asked before the tab is made visible, because showing a tab can itself change which one is
    // current. The first result of a run is brought to the front; later results add their tab
    // without pulling the user away from the page being read.
    const bool activate = NoPageActive();
    SetTabVisible(FPages, page, true);
    if (activate) {
        FPages->setCurrentWidget(page);
        FNoPageActive = false;
    }
}

void TDiscimusLiveDialogBase::HideAllPages()
{
    // The options page is one of these tabs and is hidden as well.
    for (int i = 0; i < FPages->count(); ++i)
        FPages->setTabVisible(i, false);
    FNoPageActive = true;
}

void TDiscimusLiveDialogBase::CloseResults()
{
    for (TQumoClientDataSet* dataSet : std::as_const(FResultSets)) {
        // A filter set by scrolling, such as the one on the enrolments per administrative group,
        // is switched off so that it does not hide rows of the next result.
        dataSet->SetFiltered(false);
        dataSet->Close();
    }
    ClearMemoryTables();
}

QString TDiscimusLiveDialogBase::ProgressText() const
{
    return FPBProgress->format();
}

// Clears the previous results and hides the pages before the new thread exists, so old rows are
// not mistaken for new ones. The first start obtains a job number; a later one would keep the
// number and clean its rows on the server, since OpenResult selects by job and would otherwise
// read both runs together.
void TDiscimusLiveDialogBase::BStartRaadplegingClick()
{
    // A running thread makes a second start a no-op; both would write under the same job number.
    if (FMyThread)
        return;
    CloseResults();
    HideAllPages();
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(FLiveCallJob, FJobID, QVariant());
    TBaseThread* thread = CreateThread();
    // CreateThread returns null for a task that has no consultation.
    if (thread == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: onbekend taaktype"));
    // Naming the dialog as receiver makes DoAfterJob run in the dialog's thread, although the
    // signal comes from the worker. It is connected before start, so a very short run cannot
    // finish unnoticed.
    connect(thread, &QThread::finished, this, [this] { DoAfterJob(); });
    FMyThread = thread;
    thread->start();
}

void TDiscimusLiveDialogBase::BStopRaadplegingClick()
{
    // A request, not a kill: DoExecute looks at it between two steps. The server call in progress
    // still completes and its result is loaded, after which no further step begins.
    if (FMyThread)
        FMyThread->requestInterruption();
}

// Switches the options tab on or off. While the options are open Start is disabled, so a run
// cannot begin with the options page in front. Closing them returns to the page that was current
// before.
void TDiscimusLiveDialogBase::BOptiesClick()
{
    if (PageVisible(FOptionsPage)) {
        SetTabVisible(FPages, FOptionsPage, false);
        // The remembered page may be hidden by now, for instance the key page after its check box
        // was cleared. Then no page counts as active and the next ShowPage takes the front.
        if (FLastVisiblePage != nullptr && PageVisible(FLastVisiblePage))
            FPages->setCurrentWidget(FLastVisiblePage);
        else
            FNoPageActive = true;
        FBOpties->setText(S("Toon opties"));
        FBStart->setEnabled(true);
    } else {
        // Has to be stored before the options tab is shown and made current; afterwards
        // currentWidget would give the options page itself.
        FLastVisiblePage = NoPageActive() ? nullptr : FPages->currentWidget();
        SetTabVisible(FPages, FOptionsPage, true);
        FPages->setCurrentWidget(FOptionsPage);
        FBOpties->setText(S("Verberg opties"));
        FBStart->setEnabled(false);
    }
}

// Called through Synchronize at the start of a run. FCanClose is cleared because the worker keeps
// using the dialog, and Stop becomes the one button left to use. SetControlsNotBezig is the
// counterpart, and DoExecute calls it on success, interruption and failure alike.
void TDiscimusLiveDialogBase::SetControlsBezig()
{
    FCanClose = false;
    FBOK->setEnabled(false);
    FBStart->setEnabled(false);
    FBOpties->setEnabled(false);
    FBStop->setEnabled(true);
    FLHint->setVisible(false);
    FPBProgress->setVisible(true);
}

void TDiscimusLiveDialogBase::SetControlsNotBezig()
{
    FCanClose = true;
    FBOK->setEnabled(true);
    FBStart->setEnabled(true);
    FBOpties->setEnabled(true);
    FBStop->setEnabled(false);
    FPBProgress->setVisible(false);
}

void TDiscimusLiveDialogBase::SetPBText(const QString& text)
{
    FPBProgress->setFormat(text);
    // The format is the text painted on the bar; the description offers the same text to assistive
    // tools.
    FPBProgress->setAccessibleDescription(text);
}

void TDiscimusLiveDialogBase::ShowRunException(const QString& message)
{
    FPBProgress->setVisible(false);
    // The worker waits inside Synchronize while this message is open, so finished, and with it
    // DoAfterJob, follows after the user has closed it.
    Qumodlg::MessageDlg(message, mtWarning, TMsgDlgButtons{mbOK});
}

// Runs once the worker has ended, whether it completed, was stopped or failed. Start and Stop are
// hidden instead of enabled, so after a run the user can read the results, open the options or
// close the dialog.
void TDiscimusLiveDialogBase::DoAfterJob()
{
    if (TBaseThread* thread = FMyThread.data()) {
        // The finished signal is sent from the thread while it is winding down; waiting makes sure
        // that it has really ended before the object is released.
        thread->wait();
        thread->deleteLater();
    }
    FMyThread = nullptr;
    FCanClose = true;
    FBStart->setVisible(false);
    FBStop->setVisible(false);
    FLHint->setVisible(false);
    FBOK->setEnabled(true);
    FBOpties->setEnabled(true);
}

bool TDiscimusLiveDialogBase::CanClose()
{
    return FCanClose;
}

// Opens one table per parameter type on first use and keeps it for the life of the dialog:
// ParamCDSList finds it by type, FOwnedParams owns it. Filling many rows therefore costs one query
// per type. An empty or unknown code gives an empty text.
QString TDiscimusLiveDialogBase::GetParamdescription(const QString& paramType, const QString& code, int size)
{
    TQumoParamClientDataset* table = ParamCDSList.value(paramType);
    if (table == nullptr) {
        auto owned = std::make_unique<TQumoParamClientDataset>(QString(), GetConnection());
        owned->SetParamType(paramType);
        owned->Open();
        table = owned.get();
        ParamCDSList.insert(paramType, table);
        FOwnedParams.push_back(std::move(owned));
    }
    if (code.isEmpty() || !table->Locate(S("P_CODE"), code))
        return {};
    const QString text = table->FieldByName(S("P_OMSCHRIJVING"))->AsString();
    // Cuts the text to the given size, so a description of 95 characters meant for a field of 80
    // loses the last 15. A size of 0 or less means no cut.
    return size > 0 ? text.left(size) : text;
}

void TDiscimusLiveDialogBase::GetParamdescription(const QString& paramType, const QString& code, TField* field)
{
    // Cleared first, so a code without a description leaves the field null instead of keeping an
    // earlier text.
    field->Clear();
    const QString text = GetParamdescription(paramType, code, field->Size());
    if (!text.isEmpty())
        field->SetAsString(text);
}

// Builds read-only editors bound to the source, so they follow its current row without further
// code. The scroll area that is returned is the widget to place in a layout or tab.
QWidget* TDiscimusLiveDialogBase::NewFieldPanel(QWidget* parent, TDataSource* source,
                                                const QList<std::pair<QString, QString>>& fields,
                                                QHash<QString, QWidget*>* rows)
{
    // Long lists of fields scroll instead of stretching the dialog.
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget(scroll);
    auto* form = new QFormLayout(panel);
    for (const auto& [name, label] : fields) {
        auto* edit = Named<TQumoDBEdit>(S("E") + name, panel);
        edit->Bind(source, name);
        edit->setReadOnly(true);
        auto* caption = new QLabel(label + S(":"), panel);
        form->addRow(caption, edit);
        if (rows != nullptr) {
            // The editor is stored under the field name and its caption under the same name with
            // "L" in front: J_TEXT1 gives the keys J_TEXT1 and LJ_TEXT1. A caller that hides a row
            // needs both, or the caption would stay behind.
            rows->insert(name, edit);
            rows->insert(S("L") + name, caption);
        }
    }
    scroll->setWidget(panel);
    return scroll;
}

void TDiscimusLiveDialogBase::InitPersonData(TQumoClientDataSet* grp, TQumoCachedClientDataSet* land,
                                             TQumoCachedClientDataSet* nationaliteit)
{
    // Computed fields are declared while the dataset is still closed; OnCalcFields fills them from
    // the job row and the two lookup tables.
    grp->AddCalcField(S("Land"), TFieldType::ftString, 80);
    grp->AddCalcField(S("Nationaliteit"), TFieldType::ftString, 80);
    grp->AddCalcField(S("GebDatOnbekend"), TFieldType::ftBoolean);
    grp->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TEXT1", "GRP ID"},          {"J_TEXT4", "Naam"},
                                  {"J_TEXT5", "Voornaam"},        {"J_SHORTTEXT5", "Geslacht"},
                                  {"J_LONGTEXT3", "Geboortedatum"}, {"J_LONGTEXT1", "INSZ nummers"},
                                  {"J_TEXT6", "Nationaliteitscode"}, {"J_TEXT7", "Straat"},
                                  {"J_TEXT8", "Huisnummer"},      {"J_TEXT9", "Bus"},
                                  {"J_TEXT10", "Postcode"},       {"J_LONGTEXT2", "Gemeente"},
                                  {"J_SHORTTEXT4", "Landcode"},   {"J_SHORTTEXT1", "Instellingsnummer"},
                                  {"J_SHORTTEXT2", "Soort programma"}, {"J_SHORTTEXT3", "Stamboeknummer"},
                                  {"GebDatOnbekend", "Geboortedatum onbekend"}});
    };
    grp->OnCalcFields = [land, nationaliteit](TDataSet& dataSet) {
        const QString landCode = dataSet.FieldByName(S("J_SHORTTEXT4"))->AsString();
        const QString natCode = dataSet.FieldByName(S("J_TEXT6"))->AsString();
        // With a closed table or an empty code the description is left unset, so the person is
        // still shown when a country or nationality cannot be found.
        if (land->Active() && !landCode.isEmpty())
            dataSet.FieldByName(S("Land"))->SetValue(land->Lookup(S("LN_NISCODE"), landCode, S("LN_NAAM")));
        if (nationaliteit->Active() && !natCode.isEmpty())
            dataSet.FieldByName(S("Nationaliteit"))
                ->SetValue(nationaliteit->Lookup(S("NA_NISCODE"), natCode, S("NA_OMSCHRIJVING")));
        // Looks at the two characters from index 5 of the date text. In a text such as 2010-00-00
        // these are "00", so the birth date counts as unknown; 2010-03-15 gives "03" and does not.
        // A text too short to hold them does not count as unknown either.
        dataSet.FieldByName(S("GebDatOnbekend"))
            ->SetAsBoolean(dataSet.FieldByName(S("J_LONGTEXT3"))->AsString().mid(5, 2) == QLatin1String("00"));
    };
}

QWidget* TDiscimusLiveDialogBase::NewPersonPanel(QWidget* parent, TDataSource* source,
                                                 QHash<QString, QWidget*>* rows)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewFieldPanel(page, source,
                                    {{S("J_TEXT1"), S("GRP ID")},
                                     {S("J_TEXT4"), S("Naam")},
                                     {S("J_TEXT5"), S("Voornaam")},
                                     {S("J_SHORTTEXT5"), S("Geslacht")},
                                     {S("J_LONGTEXT3"), S("Geboortedatum")},
                                     {S("J_LONGTEXT1"), S("INSZ nummers")},
                                     {S("J_TEXT6"), S("Nationaliteitscode")},
                                     {S("Nationaliteit"), S("Nationaliteit")},
                                     {S("J_TEXT7"), S("Straat")},
                                     {S("J_TEXT8"), S("Huisnummer")},
                                     {S("J_TEXT9"), S("Bus")},
                                     {S("J_TEXT10"), S("Postcode")},
                                     {S("J_LONGTEXT2"), S("Gemeente")},
                                     {S("J_SHORTTEXT4"), S("Landcode")},
                                     {S("Land"), S("Land")},
                                     {S("J_SHORTTEXT1"), S("Instellingsnummer")},
                                     {S("J_SHORTTEXT2"), S("Soort programma")},
                                     {S("J_SHORTTEXT3"), S("Stamboeknummer")}},
                                    rows),
                      1);
    auto* onbekend = Named<TQumoDBCheckBox>(S("CBGebDatOnbekend"), page);
    onbekend->setText(S("Geboortedatum onbekend"));
    onbekend->Bind(source, S("GebDatOnbekend"));
    // Shows the computed flag; the user cannot change it.
    onbekend->setEnabled(false);
    layout->addWidget(onbekend);
    return page;
}

void TDiscimusLiveDialogBase::LoadGRPData(TQumoClientDataSet* grp, TQumoCachedClientDataSet* land,
                                          TQumoCachedClientDataSet* nationaliteit)
{
    // The lookups are opened ahead of the person, because the computed country and nationality
    // consult them when the person's row is read and stay empty while they are closed.
    OpenLookup(land);
    OpenLookup(nationaliteit);
    OpenResult(grp, 0);
    // The error travels through Synchronize back to the worker and ends the run, so later steps do
    // not continue without a person.
    if (grp->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen resultaat gevonden voor raadpleging GRP"));
}

// --- the worker thread ----------------------------------------------------------

TBaseThread::TBaseThread(bool createSuspended, TDiscimusLiveDialogBase* ownerForm, int isid, int scid, int jobID,
                         int dataFK, int timeout)
    : FOwnerForm(ownerForm)
    , FConnection(ownerForm->GetConnection())
    , FDatabase(ownerForm->Database())
    , FISID(isid)
    , FSCID(scid)
    , FJobID(jobID)
    , FDataFK(dataFK)
    , FTimeout(qBound(30, timeout, 120))
{
    // A QThread waits for start(); the dialog starts it once it is bound.
    Q_UNUSED(createSuspended);
}

TBaseThread::~TBaseThread() = default;

// Called by the dialog's destructor. The flag tells Synchronize and run to leave the dialog alone,
// and the interruption makes DoExecute stop at the next step.
void TBaseThread::OwnerGone()
{
    FOwnerGone = true;
    requestInterruption();
}

// Runs a function in the dialog's thread and waits for it, so the worker may use local variables
// by reference in it. Errors raised there come out here as if the worker had called the function
// itself. Once the dialog is gone the call is answered with EAbort, which unwinds the run.
void TBaseThread::Synchronize(const std::function<void()>& method)
{
    if (FOwnerGone)
        throw EAbort(S("De raadpleging werd afgebroken"));
    // A blocking call queued to the thread that is itself waiting would never return, so in the
    // dialog's own thread the function is called directly.
    if (QThread::currentThread() == FOwnerForm->thread()) {
        method();
        return;
    }
    std::exception_ptr error;
    QMetaObject::invokeMethod(
        FOwnerForm,
        [&] {
            // An exception must not escape into Qt's event loop. It is kept and thrown again in
            // the worker after the wait.
            try {
                method();
            } catch (...) {
                error = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    // The dialog can disappear during the wait, so the flag is tested once more; in that case an
    // error caught above no longer matters.
    if (FOwnerGone)
        throw EAbort(S("De raadpleging werd afgebroken"));
    if (error)
        std::rethrow_exception(error);
}

// Nothing may be thrown out of a thread's run, so errors are turned into a message here. The
// message is shown after DoExecute has reset the buttons, and not at all when the dialog is gone.
// An error while showing it is logged.
void TBaseThread::run()
{
    try {
        // SetSteps sets the count; 0 means that the thread class did not supply its steps.
        if (FAantalUitTeVoerenTaken == 0)
            Qumoutils::RaiseClientError(S("Interne fout: er zijn geen uit te voeren taken gedefinieerd"));
        DoExecute();
    } catch (const std::exception& e) {
        FExceptionMsg = MessageOf(e);
    } catch (...) {
        FExceptionMsg = S("Onbekende fout");
    }
    if (!FExceptionMsg.isEmpty() && !FOwnerGone) {
        try {
            Synchronize([this] { FOwnerForm->ShowRunException(FExceptionMsg); });
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
    }
}

// Performs the steps in order until they are used up or a stop is requested. An error in one step
// skips the rest, but the pages filled by earlier steps stay visible.
void TBaseThread::DoExecute()
{
    Synchronize([this] { FOwnerForm->SetControlsBezig(); });
    try {
        while (!isInterruptionRequested() && FHuidigeTaaknr <= FAantalUitTeVoerenTaken) {
            // FHuidigeTaaknr still holds the running step's number while the step reports its
            // progress; it is raised after the step returns.
            RunStep(FHuidigeTaaknr);
            ++FHuidigeTaaknr;
        }
    } catch (...) {
        // The dialog must leave its busy state before the error moves on to run, or it would stay
        // locked behind the message.
        Synchronize([this] { FOwnerForm->SetControlsNotBezig(); });
        throw;
    }
    Synchronize([this] { FOwnerForm->SetControlsNotBezig(); });
}

void TBaseThread::SetPBText()
{
    // For the third of eleven steps the text begins with "Bezig met uitvoeren taak 3 van 11",
    // followed by the caption in brackets. It is composed in the worker and handed over by value.
    const QString text = Sysutils::Format(S("Bezig met uitvoeren taak %d van %d (%s)"),
                                          {FHuidigeTaaknr, FAantalUitTeVoerenTaken, FPBCaption});
    Synchronize([this, text] { FOwnerForm->SetPBText(text); });
}

int TBaseThread::ReadSchooljaar()
{
    int year = -1;
    // The year lives in a spin box, which may be read in the dialog's thread alone, so the worker
    // asks for it through Synchronize. It is read when the step runs, not when the thread is
    // created.
    Synchronize([this, &year] { year = FOwnerForm->OptieSchooljaar(); });
    return year;
}

QVariantList TBaseThread::JobValues(int callType, const QVariant& recordID, const QString& flag1,
                                    const QString& flag2, int schoolYear, int options) const
{
    // The server job receives these values by position, so their order and number are part of the
    // agreement with it. Institution, school, database and timeout come from the thread; the rest
    // varies per call.
    return {FISID, FSCID, FDatabase, callType, recordID, flag1, flag2, FTimeout, schoolYear, QString(""), options};
}

// Starts one server job and waits for it in the worker, which keeps the dialog responsive. The
// answer does not come back as a return value: the rows are stored under the job number, and the
// step that called this then loads them. Caption and number are published before the call, so the
// user sees what is being waited for.
void TBaseThread::RunCall(int tab, const QString& caption, int callType, const QVariant& recordID,
                          const QString& flag1, const QString& flag2, int schoolYear, int options)
{
    FActiveTabIndex = tab;
    FPBCaption = caption;
    SetPBText();
    Serverjobs::ExecuteJob(*FConnection, TDiscimusLiveDialogBase::JobLiveCall, FJobID,
                           Serverjobs::CreateJobData(JobValues(callType, recordID, flag1, flag2, schoolYear, options)));
}

// --- the steps of a consultation ---------------------------------------------

namespace {

const QString cPlus = QStringLiteral("+");
const QString cMin = QStringLiteral("-");

// Knows the consultation steps and leaves the choice of steps to the derived classes. A step
// follows one pattern: RunCall lets the server fetch the data, then a loader of the dialog opens
// the rows. The derived classes list their steps in the constructor, so the list is complete
// before the thread is started.
class TRaadPleegThread : public TBaseThread
{
public:
    TRaadPleegThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK, int timeout)
        : TBaseThread(true, dialog, isid, scid, jobID, dataFK, timeout)
        , FDialog(dialog)
    {
    }

protected:
    using TStep = void (TRaadPleegThread::*)();

    // Steps are counted from 1 and the list from 0. DoExecute keeps the number within the count
    // that SetSteps stored.
    void RunStep(int number) override { (this->*FSteps.at(number - 1))(); }
    void SetSteps(QList<TStep> steps)
    {
        FSteps = std::move(steps);
        FAantalUitTeVoerenTaken = int(FSteps.size());
    }
    // Loaders open datasets and change widgets, so they run in the dialog's thread. The worker
    // waits, which means that the next server call starts after the previous result is on screen,
    // and an empty result that a loader refuses ends the run.
    void Load(void (TRaadPleegDiscimusDialog::*loader)())
    {
        Synchronize([this, loader] { (FDialog->*loader)(); });
    }

    // Fetches the keys for the record the dialog was opened with. The step lists place it ahead of
    // the calls that pass -1 instead of a record; keep that order when adding steps.
    void RaadPleegSleutelsGRP()
    {
        RunCall(0, Caption(0), 301, FDataFK, cPlus, cMin, -1, 0);
        Load(&TRaadPleegDiscimusDialog::GetSleutelsGRP);
    }
    void RaadpleegGeregistreerdPersoon()
    {
        RunCall(1, Caption(1), 4, -1, cMin, cPlus, -1, 0);
        Load(&TRaadPleegDiscimusDialog::GetGRPData);
    }
    // With -1 the call carries no record of its own and the two flags are "-" and "+"; with a real
    // enrolment number the number is passed and the flags are reversed. The steps below for
    // administrative groups and pupil characteristics make the same distinction.
    void RaadPleegINS(int n)
    {
        if (n == -1)
            RunCall(2, Caption(2), 9, -1, cMin, cPlus, -1, 0);
        else
            RunCall(2, Caption(2), 9, n, cPlus, cMin, -1, 0);
        Load(&TRaadPleegDiscimusDialog::GetInsData);
    }
    void RaadpleegINSADM(int n)
    {
        // Shares tab 2 with the enrolments, because both results are sub pages of the same page,
        // but has a caption of its own.
        if (n == -1)
            RunCall(2, Caption(3), 13, -1, cMin, cPlus, -1, 0);
        else
            RunCall(2, Caption(3), 13, n, cPlus, cMin, -1, 0);
        Load(&TRaadPleegDiscimusDialog::GetInsADMData);
    }
    void RaadpleegLLK(int n)
    {
        if (n < 0)
            RunCall(3, Caption(4), 203, -1, cMin, cPlus, -1, 0);
        else
            RunCall(3, Caption(4), 203, n, cPlus, cMin, -1, 0);
        Load(&TRaadPleegDiscimusDialog::GetLLKData);
    }
    void ZoekLLK()
    {
        RunCall(3, Caption(9), 204, FDataFK, cPlus, cMin, -1, 0);
        Load(&TRaadPleegDiscimusDialog::GetZoekLLKData);
    }
    void RaadpleegAfwInfo(bool dump)
    {
        // A dump covers no particular school year and stores -1; otherwise the year is taken from
        // the options. Either way FSchooljaar is set here for the totals.
        if (dump) {
            FSchooljaar = -1;
            RunCall(4, Caption(5), 103, -1, cMin, cPlus, -1, 0);
        } else {
            FSchooljaar = ReadSchooljaar();
            RunCall(4, Caption(5), 103, FDataFK, cPlus, cMin, FSchooljaar, 0);
        }
        Load(&TRaadPleegDiscimusDialog::GetAanwInfoData);
    }
    // Uses the year that RaadpleegAfwInfo left in FSchooljaar instead of reading the option again,
    // so details and totals cover the same year even if the option changes in between. It must
    // therefore come after that step.
    void RaadpleegAfwInfoTotalen(bool dump)
    {
        if (dump)
            RunCall(4, Caption(7), 105, -1, cMin, cPlus, -1, 0);
        else
            RunCall(4, Caption(7), 105, FDataFK, cPlus, cMin, FSchooljaar, 0);
        Load(&TRaadPleegDiscimusDialog::GetTotalenAanwInfoData);
    }
    void RaadpleegAWInfoOverzicht()
    {
        FSchooljaar = ReadSchooljaar();
        RunCall(5, Caption(6), 104, FDataFK, cPlus, cMin, FSchooljaar, 0);
        // The loader puts the year in the page title, so the year that was really requested is
        // passed along rather than the present value of the option.
        const int year = FSchooljaar;
        Synchronize([this, year] { FDialog->GetAanwInfoOverzichtData(year); });
    }
    void RaadpleegAWInfoOverzichtTotalen()
    {
        // Relies on the overview step before it for FSchooljaar.
        RunCall(5, Caption(8), 106, FDataFK, cMin, cMin, FSchooljaar, 0);
        Load(&TRaadPleegDiscimusDialog::GetTotalenAanwInfoOverzichtData);
    }
    // The person is identified by the INSZ number when there is one, otherwise by the record
    // number written as text.
    void RaadpleegStudiebewijs(bool eigen, const QString& insz, bool gecached)
    {
        const QVariant record = insz.isEmpty() ? QVariant(QString::number(FDataFK)) : QVariant(insz);
        // Three independent switches are added up: 1 for an INSZ number, 2 for a cached call, 4
        // for the school's own certificates. Own certificates, cached, without INSZ number give 0
        // + 2 + 4 = 6; not limited to the own ones, cached, with a number give 1 + 2 + 0 = 3.
        const int options = (insz.isEmpty() ? 0 : 1) + (gecached ? 2 : 0) + (eigen ? 4 : 0);
        RunCall(6, Caption(10), 401, record, cPlus, cMin, -1, options);
        Load(&TRaadPleegDiscimusDialog::GetSBData);
    }
    void RaadpleegTuchtmeldingen()
    {
        RunCall(7, Caption(11), 501, FDataFK, cPlus, cPlus, -1, 0);
        Load(&TRaadPleegDiscimusDialog::GetTuchtData);
    }
    void RaadpleegSchoolloopbanen()
    {
        RunCall(8, Caption(12), 16, FDataFK, cPlus, cMin, -1, 0);
        Load(&TRaadPleegDiscimusDialog::GetSchoolloopbaanData);
    }
    void RaadpleegToelatingsVoorwaardenSO()
    {
        RunCall(9, Caption(13), 17, FDataFK, cPlus, cMin, -1, 24);
        Load(&TRaadPleegDiscimusDialog::GetToelatingsVoorwaardenSO);
    }
    void RaadpleegLLOndersteuning()
    {
        RunCall(10, Caption(14), 601, FDataFK, cPlus, cPlus, -1, 0);
        Load(&TRaadPleegDiscimusDialog::GetLLOndersteuning);
    }

    // The same dialog as the base class's FOwnerForm, but with its full type, which the loaders
    // need.
    TRaadPleegDiscimusDialog* FDialog;
    bool FGecached = false;

private:
    QList<TStep> FSteps;
};

// Fetches the whole file of one pupil in eleven steps. The keys come first, and the attendance
// totals directly follow the attendance details whose year setting they reuse. One failing step,
// for example an enrolment result without rows, ends the remaining ones.
class TDumLeerlingThread final : public TRaadPleegThread
{
public:
    TDumLeerlingThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK, int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        // Read directly from the check box: the constructor runs in the dialog's thread, called
        // from CreateThread.
        FGecached = dialog->StudiebewijzenGecached();
        // The list holds pointers to functions of TRaadPleegThread. Inherited steps already have
        // that type; the private ones of this class need the cast, which C++ does not do by itself
        // in this direction. It holds because the list is used on an object of this very class.
        SetSteps({&TDumLeerlingThread::RaadPleegSleutelsGRP, &TDumLeerlingThread::RaadpleegGeregistreerdPersoon,
                  static_cast<TStep>(&TDumLeerlingThread::INS), static_cast<TStep>(&TDumLeerlingThread::INSADM),
                  static_cast<TStep>(&TDumLeerlingThread::LLK), static_cast<TStep>(&TDumLeerlingThread::Afw),
                  static_cast<TStep>(&TDumLeerlingThread::AfwTotalen), static_cast<TStep>(&TDumLeerlingThread::SB),
                  &TDumLeerlingThread::RaadpleegTuchtmeldingen, &TDumLeerlingThread::RaadpleegSchoolloopbanen,
                  &TDumLeerlingThread::RaadpleegLLOndersteuning});
    }

private:
    // A step takes no arguments, so small functions such as this one fix the argument for the
    // general step.
    void INS() { RaadPleegINS(-1); }
    void INSADM() { RaadpleegINSADM(-1); }
    void LLK() { RaadpleegLLK(-1); }
    void Afw() { RaadpleegAfwInfo(true); }
    void AfwTotalen() { RaadpleegAfwInfoTotalen(true); }
    void SB() { RaadpleegStudiebewijs(true, QString(), FGecached); }
};

// Keys, enrolments and administrative-group enrolments, in that order: both later calls pass -1,
// and the enrolments must be open for their rows to steer the filter on the groups.
class TRaadPleegINSADMThread final : public TRaadPleegThread
{
public:
    TRaadPleegINSADMThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK, int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({&TRaadPleegINSADMThread::RaadPleegSleutelsGRP, static_cast<TStep>(&TRaadPleegINSADMThread::INS),
                  static_cast<TStep>(&TRaadPleegINSADMThread::INSADM)});
    }

private:
    void INS() { RaadPleegINS(-1); }
    void INSADM() { RaadpleegINSADM(-1); }
};

// The keys are fetched first, as the second call names no record.
class TRaadPleegLLKThread final : public TRaadPleegThread
{
public:
    TRaadPleegLLKThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK, int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({&TRaadPleegLLKThread::RaadPleegSleutelsGRP, static_cast<TStep>(&TRaadPleegLLKThread::LLK)});
    }

private:
    void LLK() { RaadpleegLLK(-1); }
};

// Details first, totals second: the first step reads the school year that the second one reuses.
class TRaadPleegAWInfoThread final : public TRaadPleegThread
{
public:
    TRaadPleegAWInfoThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK, int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({static_cast<TStep>(&TRaadPleegAWInfoThread::Afw),
                  static_cast<TStep>(&TRaadPleegAWInfoThread::AfwTotalen)});
    }

private:
    void Afw() { RaadpleegAfwInfo(false); }
    void AfwTotalen() { RaadpleegAfwInfoTotalen(false); }
};

// The overview step stores the school year, so it has to precede the totals here as well.
class TRaadPleegAWInfoOverzichtThread final : public TRaadPleegThread
{
public:
    TRaadPleegAWInfoOverzichtThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK,
                                    int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({&TRaadPleegAWInfoOverzichtThread::RaadpleegAWInfoOverzicht,
                  &TRaadPleegAWInfoOverzichtThread::RaadpleegAWInfoOverzichtTotalen});
    }
};

class TZoekLLKThread final : public TRaadPleegThread
{
public:
    TZoekLLKThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK, int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({&TZoekLLKThread::ZoekLLK});
    }
};

// The dialog's record number is itself the enrolment to fetch, so no key step is needed.
// GetInsData recognises this task and hides the tab for administrative groups, which this run does
// not fill.
class TRaadPleegINSFromInuitThread final : public TRaadPleegThread
{
public:
    TRaadPleegINSFromInuitThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK,
                                 int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({static_cast<TStep>(&TRaadPleegINSFromInuitThread::INS)});
    }

private:
    void INS() { RaadPleegINS(FDataFK); }
};

// Goes straight to one administrative-group enrolment, whose number is the dialog's record.
// GetInsADMData hides the enrolments tab for this task, since no enrolments are loaded.
class TRaadPleegINSADMFromLoopbaanThread final : public TRaadPleegThread
{
public:
    TRaadPleegINSADMFromLoopbaanThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK,
                                       int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({static_cast<TStep>(&TRaadPleegINSADMFromLoopbaanThread::INSADM)});
    }

private:
    void INSADM() { RaadpleegINSADM(FDataFK); }
};

// Fetches one known form by its number, without the key step that the general variant needs.
class TRaadPleegLLKFromLLKThread final : public TRaadPleegThread
{
public:
    TRaadPleegLLKFromLLKThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK,
                               int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({static_cast<TStep>(&TRaadPleegLLKFromLLKThread::LLK)});
    }

private:
    void LLK() { RaadpleegLLK(FDataFK); }
};

// Serves two tasks: the school's own certificates and the certificates without that limit. The
// difference is the eigen flag, which ends up in the options of the call. The INSZ number is
// copied into the thread, so the worker does not read it from the dialog.
class TRaadPleegStudiebewijsThread final : public TRaadPleegThread
{
public:
    TRaadPleegStudiebewijsThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK,
                                 int timeout, bool eigen, const QString& inszNr)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
        , FEigenStudiebewijzen(eigen)
        , FINSZNr(inszNr)
    {
        FGecached = dialog->StudiebewijzenGecached();
        SetSteps({static_cast<TStep>(&TRaadPleegStudiebewijsThread::SB)});
    }

private:
    void SB() { RaadpleegStudiebewijs(FEigenStudiebewijzen, FINSZNr, FGecached); }

    bool FEigenStudiebewijzen;
    QString FINSZNr;
};

class TRaadpleegTuchtmeldingenThread final : public TRaadPleegThread
{
public:
    TRaadpleegTuchtmeldingenThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK,
                                   int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({&TRaadpleegTuchtmeldingenThread::RaadpleegTuchtmeldingen});
    }
};

class TRaadpleegSchoolloopbanenThread final : public TRaadPleegThread
{
public:
    TRaadpleegSchoolloopbanenThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK,
                                    int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({&TRaadpleegSchoolloopbanenThread::RaadpleegSchoolloopbanen});
    }
};

class TRaadpleegToelatingsVoorwaardenSOThread final : public TRaadPleegThread
{
public:
    TRaadpleegToelatingsVoorwaardenSOThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID,
                                            int dataFK, int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({&TRaadpleegToelatingsVoorwaardenSOThread::RaadpleegToelatingsVoorwaardenSO});
    }
};

// Shows the keys as well as the support data, although the second call passes the dialog's record
// itself.
class TRaadpleegLLOndersteuningThread final : public TRaadPleegThread
{
public:
    TRaadpleegLLOndersteuningThread(TRaadPleegDiscimusDialog* dialog, int isid, int scid, int jobID, int dataFK,
                                    int timeout)
        : TRaadPleegThread(dialog, isid, scid, jobID, dataFK, timeout)
    {
        SetSteps({&TRaadpleegLLOndersteuningThread::RaadPleegSleutelsGRP,
                  &TRaadpleegLLOndersteuningThread::RaadpleegLLOndersteuning});
    }
};

} // namespace

// --- the dialog -----------------------------------------------------------------

TRaadPleegDiscimusDialog::TRaadPleegDiscimusDialog(QWidget* parent)
    : TDiscimusLiveDialogBase(parent)
{
    SetCaption(S("Discimus live raadplegen"));
    resize(1000, 700);

    // The options of this dialog, after the shared ones.
    auto* options = static_cast<QFormLayout*>(FOptionsPage->layout());
    FSESchooljaar = Named<QSpinBox>(S("SESchooljaar"), FOptionsPage);
    FSESchooljaar->setRange(2013, 9999);
    // Row 0 holds the timeout, so the school year lands between the timeout and the check box for
    // the key fields.
    options->insertRow(1, S("Afwezigheden ophalen voor schooljaar:"), FSESchooljaar);
    FCBGecached = Named<QCheckBox>(S("CBStudiebewijzenGecached"), FOptionsPage);
    FCBGecached->setChecked(true);
    options->addRow(S("Raadpleeg studiebewijzen gecached uitvoeren:"), FCBGecached);

    // Has a provider of its own and so cannot come from NewResultDataSet; it is registered by
    // hand, to be closed with the other results on a new run.
    FCDSDumpSleutelsGRP = CreateClientDataSet(S(cProviderDumpKeys), S("CDSDumpSleutelsGRP"));
    FCDSDumpSleutelsGRP->SetAutoCommit(false);
    RegisterResultDataSet(FCDSDumpSleutelsGRP);
    FCDSGetGRPData = NewResultDataSet(S("CDSGetGRPData"));
    FCDSINS = NewResultDataSet(S("CDSINS"));
    // A class of our own is needed here for the extra fields, so the dialog creates the object
    // itself and FOwnedINSADM owns it; FCDSINSADM is the plain pointer used elsewhere.
    auto* insadm = new TINSADMDataSet(S(cProviderGetData));
    insadm->SetName(S("CDSINSADM"));
    insadm->SetAutoCommit(false);
    // GetInsADMData edits the rows to fill in the key list; with logging off this does not count
    // as changes by the user.
    insadm->SetLogChanges(false);
    FOwnedINSADM.reset(insadm);
    FCDSINSADM = insadm;
    RegisterResultDataSet(FCDSINSADM);
    FCDSLLK = NewResultDataSet(S("CDSLLK"));
    FCDSAanwInfo = NewResultDataSet(S("CDSAanwInfo"));
    FCDSTotalenAanwInfo = NewResultDataSet(S("CDSTotalenAanwInfo"));
    FCDSAanwInfoOverzicht = NewResultDataSet(S("CDSAanwInfoOverzicht"));
    FCDSAfwInfoOverzichtTotalenJob = NewResultDataSet(S("CDSAfwInfoOverzichtTotalenJob"));
    FCDSStudiebewijs = NewResultDataSet(S("CDSStudiebewijs"));
    FCDSClausONDV = NewResultDataSet(S("CDSClausONDV"));
    FCDSClausUitz = NewResultDataSet(S("CDSClausUitz"));
    FCDSClausAG = NewResultDataSet(S("CDSClausAG"));
    FCDSClausFINA = NewResultDataSet(S("CDSClausFINA"));
    FCDSSpecBasisopties = NewResultDataSet(S("CDSSpecificatieBasisopties"));
    FCDSSpecPakketten = NewResultDataSet(S("CDSSpecificatiePakketten"));
    FCDSGetTuchtData = NewResultDataSet(S("CDSGetTuchtData"));
    FCDSGetSchoolloopbanen = NewResultDataSet(S("CDSGetSchoolloopbanen"));
    FCDSToelVWSO = NewResultDataSet(S("CDSToelVWSO"));
    FCDSLLO = NewResultDataSet(S("CDSLLO"));
    FDSPSelectLand = NewLookupDataSet(S(cProviderLand));
    FDSPSelectNationaliteit = NewLookupDataSet(S(cProviderNationaliteit));
    FDSPSelectSchool = NewLookupDataSet(S(cProviderSchool));
    FDSPSelectAdmGroep = NewLookupDataSet(S(cProviderAdmGroep));

    // The server packs attendance, totals and history as lists in a memo column. These local
    // tables receive them as separate rows for the grids. The school year or the enrolment key in
    // a row is what later ties it to the row it came from.
    FMemAanwDetails = NewMemTable(S("AanwDetails"), {{S("Key"), TFieldType::ftString, 40},
                                                     {S("Dagdeel"), TFieldType::ftString, 1},
                                                     {S("Code"), TFieldType::ftString, 2},
                                                     {S("Datum"), TFieldType::ftDate, 0},
                                                     {S("Schooljaar"), TFieldType::ftInteger, 0}});
    FMemAanwTotalen = NewMemTable(S("AanwTotalen"), {{S("Code"), TFieldType::ftString, 2},
                                                     {S("Aantal"), TFieldType::ftLargeint, 0},
                                                     {S("Schooljaar"), TFieldType::ftInteger, 0}});
    FMemOverzichtDetails = NewMemTable(S("OverzichtDetails"), {{S("Datum"), TFieldType::ftDate, 0},
                                                               {S("Key"), TFieldType::ftString, 50},
                                                               {S("Dagdeel"), TFieldType::ftString, 1},
                                                               {S("Code"), TFieldType::ftString, 2},
                                                               {S("Instellingsnummer"), TFieldType::ftString, 6},
                                                               {S("Soortprogramma"), TFieldType::ftString, 1}});
    FMemOverzichtTotalen = NewMemTable(S("OverzichtTotalen"), {{S("Code"), TFieldType::ftString, 2},
                                                               {S("Aantal"), TFieldType::ftLargeint, 0},
                                                               {S("Schooljaar"), TFieldType::ftInteger, 0}});
    FMemHistoriek = NewMemTable(S("INSADMHistoriek"), {{S("Begindatum"), TFieldType::ftDate, 0},
                                                       {S("Einddatum"), TFieldType::ftDate, 0},
                                                       {S("Finbasis"), TFieldType::ftString, 2},
                                                       {S("FinSec"), TFieldType::ftString, 2},
                                                       {S("Thuisloos"), TFieldType::ftString, 1},
                                                       {S("Trekkend"), TFieldType::ftString, 1},
                                                       {S("Verblijfsregeling"), TFieldType::ftString, 2},
                                                       {S("INSADMID"), TFieldType::ftString, 50},
                                                       {S("FINBDesc"), TFieldType::ftString, 80},
                                                       {S("FinSDesc"), TFieldType::ftString, 80},
                                                       {S("VerblijfsregBO"), TFieldType::ftString, 80}});
    for (TDataSet* table : {FMemAanwDetails.get(), FMemAanwTotalen.get()})
        table->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
            accept = dataSet.FieldByName(S("Schooljaar"))->AsInteger() == FAanwFilterJaar;
        };
    FMemAanwDetails->SetFiltered(true);
    FMemAanwTotalen->SetFiltered(true);
    // Keeps the history rows of the administrative-group enrolment that is current. Changing
    // FHistoriekFilter has no effect until RefreshFilter is called.
    FMemHistoriek->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(S("INSADMID"))->AsString() == FHistoriekFilter;
    };
    FMemHistoriek->SetFiltered(true);

    // Computed fields.
    FCDSDumpSleutelsGRP->AddCalcField(S("Type"), TFieldType::ftString, 30);
    FCDSDumpSleutelsGRP->OnCalcFields = [](TDataSet& dataSet) {
        static const QHash<int, QString> types = {{0, S("Geregistreerd persoon")}, {1, S("Inschrijving")},
                                                  {2, S("Inschrijving ADM")},     {4, S("Leerlingkenmerken")},
                                                  {17, S("Studiebewijzen")},      {18, S("Ondersteuningen")}};
        const int type = dataSet.FieldByName(S("J_TYPERECORD"))->AsInteger();
        dataSet.FieldByName(S("Type"))->SetAsString(types.value(type, S("Onbekend")));
    };
    // One column carries different things depending on the kind of row, so its title follows the
    // current row: type 4 holds a form key, types 17 and 18 a school year, the others the person's
    // key.
    FCDSDumpSleutelsGRP->AfterScroll = [](TDataSet& dataSet) {
        const int type = dataSet.FieldByName(S("J_TYPERECORD"))->AsInteger();
        const QString label = type == 4 ? S("LLK ID") : (type == 17 || type == 18) ? S("Schooljaar") : S("GRP ID");
        dataSet.FieldByName(S("J_TEXT1"))->SetDisplayLabel(label);
    };

    InitPersonData(FCDSGetGRPData, FDSPSelectLand, FDSPSelectNationaliteit);

    FCDSGetSchoolloopbanen->AddCalcField(S("AdmGroep"), TFieldType::ftString, 255);
    FCDSGetSchoolloopbanen->AddCalcField(S("School"), TFieldType::ftString, 255);
    FCDSGetSchoolloopbanen->AddCalcField(S("InschrijvingsTijdstip"), TFieldType::ftString, 8);
    FCDSGetSchoolloopbanen->OnCalcFields = [this](TDataSet& dataSet) {
        // Must run first: it leaves the main structure of the group in FLastHoofdstructuur, which
        // the school lookup needs as the second part of its key. Institution number and structure
        // together identify the school.
        CalcAdmGroep(dataSet, S("J_SHORTTEXT3"));
        const QVariant hoofdstructuur = FLastHoofdstructuur;
        const QString nummer = Dbchecks::AddZero(dataSet.FieldByName(S("J_SHORTTEXT1"))->AsString(), 6);
        if (FDSPSelectSchool->Active() && !nummer.isEmpty()
            && FDSPSelectSchool->Locate(S("SC_INSTELLINGSNUMMER;SC_HOOFDSTRUCTUUR_FKP"),
                                        QVariantList{nummer, hoofdstructuur}))
            dataSet.FieldByName(S("School"))
                ->SetAsString(FDSPSelectSchool->FieldByName(S("SC_NAAM"))->AsString() + S(" (")
                              + FDSPSelectSchool->FieldByName(S("GM_DEELGEMEENTE"))->AsString() + S(")"));
        const QVariant moment = dataSet.FieldByName(S("J_DATE3"))->Value();
        // A value with a time of day, say half past eight, gives "08:30:00", which just fits the
        // eight characters of the field. A value without a time leaves the field empty.
        if (moment.metaType().id() == QMetaType::QDateTime)
            dataSet.FieldByName(S("InschrijvingsTijdstip"))
                ->SetAsString(moment.toDateTime().time().toString(S("HH:mm:ss")));
    };
    FCDSToelVWSO->AddCalcField(S("AdmGroep"), TFieldType::ftString, 255);
    FCDSToelVWSO->OnCalcFields = [this](TDataSet& dataSet) { CalcAdmGroep(dataSet, S("J_TEXT2")); };

    // The pages bind grids to the datasets and local tables, so these exist before this call; the
    // options tab is added last.
    BuildPages();
    AddOptionsPage();
}

TRaadPleegDiscimusDialog::~TRaadPleegDiscimusDialog() = default;

TRaadPleegDiscimusDialog* TRaadPleegDiscimusDialog::Create(QWidget* owner, int recordID, int scid, int isid,
                                                           const QString& titel, TDiscimusLiveCallTaak taak)
{
    return CreateWithINSZ(owner, recordID, scid, isid, titel, taak, QString());
}

TRaadPleegDiscimusDialog* TRaadPleegDiscimusDialog::CreateWithINSZ(QWidget* owner, int recordID, int scid,
                                                                   int isid, const QString& titel,
                                                                   TDiscimusLiveCallTaak taak,
                                                                   const QString& inszNr)
{
    auto* dialog = CreateDialog<TRaadPleegDiscimusDialog>(owner);
    // The descriptions are needed for the captions of the steps. They are set before the dialog is
    // handed to the caller, and so before Start can be pressed.
    Departementconst::SetlcdDiscimusLiveCallOmschrijvingen();
    dialog->Setup(recordID, scid, isid, titel, int(taak), inszNr);
    return dialog;
}

void TRaadPleegDiscimusDialog::InitDataModule()
{
    TDiscimusLiveDialogBase::InitDataModule();
    // The form's create handler: the school year of the work date.
    FSESchooljaar->setValue(qMax(2013, Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date())));
    // Hides the key fields from the beginning, in line with the unchecked option.
    ApplySleutelvelden();
}

int TRaadPleegDiscimusDialog::OptieSchooljaar() const
{
    return FSESchooljaar->value();
}

bool TRaadPleegDiscimusDialog::StudiebewijzenGecached() const
{
    return FCBGecached->isChecked();
}

TBaseThread* TRaadPleegDiscimusDialog::CreateThread()
{
    using T = TDiscimusLiveCallTaak;
    const int isid = FISID;
    const int scid = FSCID;
    const int job = FJobID;
    const int rec = FRecordID;
    const int timeout = FTimeout;
    // Maps the task to the thread class with the right steps. The values above are copied into the
    // thread, so a later change in the dialog does not reach a run that has begun. The two
    // certificate tasks share a class and differ in one flag.
    switch (static_cast<T>(FTaak)) {
    case T::DLCTaakDumpLeerling:
        return new TDumLeerlingThread(this, isid, scid, job, rec, timeout);
    case T::DLCTaakRaadpleegInschrijvingAdm:
        return new TRaadPleegINSADMThread(this, isid, scid, job, rec, timeout);
    case T::DLCTaakraadpleegLeerlingenkenmerkenformulier:
        return new TRaadPleegLLKThread(this, isid, scid, job, rec, timeout);
    case T::DLCTaakraadpleegAanwezigheidsInformatie:
        return new TRaadPleegAWInfoThread(this, isid, scid, job, rec, timeout);
    case T::DLCTaakraadpleegAanwezigheidsInfoOverzicht:
        return new TRaadPleegAWInfoOverzichtThread(this, isid, scid, job, rec, timeout);
    case T::DLCTaakZoekleerlingkenmerken:
        return new TZoekLLKThread(this, isid, scid, job, rec, timeout);
    case T::DLCDLCTaakRaadpleegINSFromInuit:
        return new TRaadPleegINSFromInuitThread(this, isid, scid, job, rec, timeout);
    case T::DLCDLCTaakRaadpleegINSADMFromLoopbaan:
        return new TRaadPleegINSADMFromLoopbaanThread(this, isid, scid, job, rec, timeout);
    case T::DLCDLCTaakRaadpleegLLKFromLLK:
        return new TRaadPleegLLKFromLLKThread(this, isid, scid, job, rec, timeout);
    case T::DLCDLCTaakRaadpleegSBEigen:
        return new TRaadPleegStudiebewijsThread(this, isid, scid, job, rec, timeout, true, FINSZNr);
    case T::DLCDLCTaakRaadpleegSBAlle:
        return new TRaadPleegStudiebewijsThread(this, isid, scid, job, rec, timeout, false, FINSZNr);
    case T::DLCTaakRaadpleegTuchtMelding:
        return new TRaadpleegTuchtmeldingenThread(this, isid, scid, job, rec, timeout);
    case T::DLCTaakRaadpleegInschrijvingenSchoolloopbaan:
        return new TRaadpleegSchoolloopbanenThread(this, isid, scid, job, rec, timeout);
    case T::DLCTaakRaadpleegToelatingsVoorwaardenSO:
        return new TRaadpleegToelatingsVoorwaardenSOThread(this, isid, scid, job, rec, timeout);
    case T::DLCTaakRaadpleegLLOndersteuning:
        return new TRaadpleegLLOndersteuningThread(this, isid, scid, job, rec, timeout);
    // Withdrawing a report is not a consultation. It falls through to null, which Start reports as
    // an unknown task.
    case T::DLCTaakAnnuleerTuchtMelding:
        break;
    }
    return nullptr;
}

void TRaadPleegDiscimusDialog::ClearMemoryTables()
{
    for (TDataSet* table : {FMemAanwDetails.get(), FMemAanwTotalen.get(), FMemOverzichtDetails.get(),
                            FMemOverzichtTotalen.get(), FMemHistoriek.get()})
        table->EmptyDataSet();
    // The filter values are reset with the rows, so nothing from the previous result decides what
    // the next one shows.
    FAanwFilterJaar = 0;
    FHistoriekFilter.clear();
}

QWidget* TRaadPleegDiscimusDialog::SubPage(const QString& objectName) const
{
    return findChild<QWidget*>(objectName);
}

void TRaadPleegDiscimusDialog::BuildPages()
{
    // Captions and names run parallel and are indexed by the ts constants, which also index
    // FPageWidgets and FPageTitles. Inserting a page means changing both arrays and the constants
    // at the same place.
    static const char* const captions[tsPageCount] = {
        "Sleutels GRP", "Geregistreerd persoon", "Inschrijvingen", "Leerlingkenmerken",
        "Afwezigheden eigen instelling", "Afwezigheden alles", "Studiebewijzen", "Tuchtmeldingen",
        "Schoolloopbanen", "Toelatingsvoorwaarden SO", "Ondersteuningen"};
    static const char* const names[tsPageCount] = {
        "tsSleutelsGRP", "tsGeregistreerdPersoon", "tsInschrijvingen", "tsLeerlingkenmerken",
        "tsAfwezighedenEigen", "tsAfwezighedenAlles", "tsStudiebewijzen", "tsTuchtmeldingen",
        "tsSchoolloopbanen", "tsToelatingsvoorwaarden", "tsOndersteuningen"};
    for (int i = 0; i < tsPageCount; ++i) {
        QWidget* page = AddPage(S(captions[i]));
        page->setObjectName(S(names[i]));
        auto* layout = new QVBoxLayout(page);
        // The page name without its first two letters is reused: tsInschrijvingen gets the label
        // LTitelInschrijvingen. The label stays hidden until a loader sets its text.
        auto* title = Named<QLabel>(S("LTitel") + S(names[i]).mid(2), page);
        title->setVisible(false);
        layout->addWidget(title);
        FPageWidgets << page;
        FPageTitles << title;
    }
    auto layoutOf = [this](int index) { return static_cast<QVBoxLayout*>(FPageWidgets.at(index)->layout()); };

    // Keys.
    layoutOf(tsSleutelsGRP)->addWidget(NewGrid(this, CreateDataSource(FCDSDumpSleutelsGRP), S("GRSleutelsGRP")));

    // The registered person.
    layoutOf(tsGeregistreerdPersoon)
        ->addWidget(NewPersonPanel(this, CreateDataSource(FCDSGetGRPData), &FPersonRows));

    // Enrolments, with their administrative-group enrolments.
    FINSPages = NewTabs(this, S("PCInschrijvingen"));
    layoutOf(tsInschrijvingen)->addWidget(FINSPages);
    FDSINS = CreateDataSource(FCDSINS);
    FINSPage = Named<QWidget>(S("tsINS"), FINSPages);
    (new QVBoxLayout(FINSPage))->addWidget(NewGrid(FINSPage, FDSINS, S("GRINS")));
    FINSPages->addTab(FINSPage, S("Inschrijvingen"));
    FINSADMPage = Named<QWidget>(S("tsINSADM"), FINSPages);
    auto* insadmLayout = new QVBoxLayout(FINSADMPage);
    FDSINSADM = CreateDataSource(FCDSINSADM);
    insadmLayout->addWidget(NewGrid(FINSADMPage, FDSINSADM, S("GRINSADM")));
    FINSADMDetails = NewTabs(FINSADMPage, S("PCINSADM"));
    insadmLayout->addWidget(FINSADMDetails);
    FINSPages->addTab(FINSADMPage, S("Inschrijvingen ADM"));

    FINSADMSleutels = NewFieldPanel(FINSADMDetails, FDSINSADM,
                                    {{S("IDGRP"), S("GRP ID")}, {S("IDINS"), S("INS ID")}, {S("IDINSADM"), S("INS ADM ID")}});
    FINSADMSleutels->setObjectName(S("tsINSADMSleutels"));
    FINSADMDetails->addTab(FINSADMSleutels, S("Sleutels"));
    // Shared by the tabs for basic and secondary education; each adds its own fields to this list.
    // Both pairs of tabs are built once and UpdateINSADMSubPages chooses the pair to show, so a
    // new common field needs to be entered in one place.
    const QList<std::pair<QString, QString>> structuur = {
        {S("InstellingsNummer"), S("Instellingsnummer")},
        {S("SoortProgramma"), S("Soort programma")},
        {S("Hoofdstructuur"), S("Hoofdstructuur")},
        {S("Vestigingsplaats"), S("Vestigingsplaats")},
        {S("AdministratieveGroep"), S("Administratieve groep")},
        {S("OnderwijsTaal"), S("Onderwijstaal")},
        {S("OnderwijsTaalDesc"), S("Onderwijstaal omschrijving")},
        {S("TypeBuitengewoon"), S("Type buitengewoon")},
        {S("TypeBuitengewoonDesc"), S("Type buitengewoon omschrijving")}};
    const QList<std::pair<QString, QString>> loopbaan = {
        {S("AanleidingUitschrijving"), S("Aanleiding uitschrijving")},
        {S("AanleidingUitschrijvingDesc"), S("Aanleiding uitschrijving omschrijving")},
        {S("SituatieNaUitschrijving"), S("Situatie na uitschrijving")},
        {S("SituatieNaUitschrijvingDesc"), S("Situatie na uitschrijving omschrijving")},
        {S("VorigeInschrijvingInformatie"), S("Vorige inschrijving")},
        {S("VorigeInschrijvingInformatieDesc"), S("Vorige inschrijving omschrijving")},
        {S("LevensbeschouwelijkVak"), S("Levensbeschouwelijk vak")},
        {S("LevensbeschouwelijkVakDesc"), S("Levensbeschouwelijk vak omschrijving")},
        {S("SpreidingLesprogramma"), S("Spreiding lesprogramma")},
        {S("SpreidingLesprogrammaDesc"), S("Spreiding lesprogramma omschrijving")},
        {S("IndividueelAangepastCurriculum"), S("Individueel aangepast curriculum")},
        {S("AnderstaligeNieuwkomer"), S("Anderstalige nieuwkomer")},
        {S("AfwijkingToelatingAnderstaligeNieuwkomer"), S("Afwijking toelating anderstalige nieuwkomer")},
        {S("GewezenAnderstaligeNieuwkomer"), S("Gewezen anderstalige nieuwkomer")}};
    FStructuurBasis = NewFieldPanel(FINSADMDetails, FDSINSADM,
                                    structuur + QList<std::pair<QString, QString>>{
                                                    {S("Taalvak2deTaal"), S("Taalvak tweede taal")},
                                                    {S("Taalvak2deTaalDesc"), S("Taalvak tweede taal omschrijving")},
                                                    {S("TaalInitiatieFrans"), S("Taalinitiatie Frans")},
                                                    {S("TaalInitiatieAndereTaal"), S("Taalinitiatie andere taal")},
                                                    {S("TaalInitiatieAndereTaalDesc"), S("Taalinitiatie andere taal omschrijving")}});
    FStructuurBasis->setObjectName(S("tsStructuurBasis"));
    FINSADMDetails->addTab(FStructuurBasis, S("Structuur"));
    FLoopbaanBasis = NewFieldPanel(FINSADMDetails, FDSINSADM, loopbaan);
    FLoopbaanBasis->setObjectName(S("tsLoopbaanBasis"));
    FINSADMDetails->addTab(FLoopbaanBasis, S("Loopbaan"));
    // A copy, so the package fields are added for secondary education and the common list stays as
    // it was.
    QList<std::pair<QString, QString>> secStructuur = structuur;
    for (int i = 1; i <= 3; ++i) {
        secStructuur << std::pair{S("PakketSchoolCode%1").arg(i), S("Pakket %1 schoolcode").arg(i)};
        secStructuur << std::pair{S("PakketOmschrijving%1").arg(i), S("Pakket %1 omschrijving").arg(i)};
    }
    FStructuurSecundair = NewFieldPanel(FINSADMDetails, FDSINSADM, secStructuur);
    FStructuurSecundair->setObjectName(S("tsStructuurSecundair"));
    FINSADMDetails->addTab(FStructuurSecundair, S("Structuur secundair"));
    QList<std::pair<QString, QString>> secLoopbaan = loopbaan;
    secLoopbaan << std::pair{S("SportStatuut"), S("Sportstatuut")}
                << std::pair{S("SportStatuutDesc"), S("Sportstatuut omschrijving")}
                << std::pair{S("SoortSport"), S("Soort sport")}
                << std::pair{S("SoortSportDesc"), S("Soort sport omschrijving")};
    for (int i = 1; i <= 5; ++i) {
        secLoopbaan << std::pair{S("Taalvak%1").arg(i), S("Taalvak %1").arg(i)};
        secLoopbaan << std::pair{S("Taalvak%1Desc").arg(i), S("Taalvak %1 omschrijving").arg(i)};
    }
    secLoopbaan << std::pair{S("VrijstellingVoorTaalvakken"), S("Vrijstelling voor taalvakken")};
    FLoopbaanSecundair = NewFieldPanel(FINSADMDetails, FDSINSADM, secLoopbaan);
    FLoopbaanSecundair->setObjectName(S("tsLoopbaanSecundair"));
    FINSADMDetails->addTab(FLoopbaanSecundair, S("Loopbaan secundair"));
    auto* historiek = Named<QWidget>(S("tsHistoriek"), FINSADMDetails);
    (new QVBoxLayout(historiek))
        ->addWidget(NewGrid(historiek, CreateDataSource(FMemHistoriek.get()), S("GRHistoriek")));
    FINSADMDetails->addTab(historiek, S("Historiek"));
    // Limits the administrative groups to the enrolment selected in the upper grid, by a filter
    // such as (IDINS='123'). While the groups are not loaded, as during the enrolment step of a
    // first run, there is nothing to filter.
    FCDSINS->AfterScroll = [this](TDataSet& dataSet) {
        if (!FCDSINSADM->Active())
            return;
        FCDSINSADM->SetFilter(Sysutils::Format(S("(IDINS='%s')"), {dataSet.FieldByName(S("J_TEXT2"))->AsString()}));
        FCDSINSADM->SetFiltered(true);
    };
    // Passes the selection on one level further: the current administrative group decides which
    // history rows pass the filter and which detail tabs fit its kind of education. Without a row
    // the filter becomes empty.
    FCDSINSADM->AfterScroll = [this](TDataSet&) {
        FHistoriekFilter = FCDSINSADM->IsEmpty() ? QString() : FCDSINSADM->FieldByName(S("IDINSADM"))->AsString();
        FMemHistoriek->RefreshFilter();
        UpdateINSADMSubPages();
    };

    // Pupil characteristics.
    TDataSource* llk = CreateDataSource(FCDSLLK);
    // Gets its own panel, apart from the grid, because GetZoekLLKData hides it when the same page
    // shows search results.
    FLLKKey = NewFieldPanel(this, llk, {{S("J_TEXT1"), S("LLK sleutel")}});
    FLLKKey->setObjectName(S("PNLLLKSleutel"));
    layoutOf(tsLeerlingkenmerken)->addWidget(FLLKKey);
    layoutOf(tsLeerlingkenmerken)->addWidget(NewGrid(this, llk, S("GRLLK")));
    FGBBerekend = Named<QGroupBox>(S("GBBerekendDoorDiscimus"), S("Berekend door discimus"), this);
    (new QVBoxLayout(FGBBerekend))
        ->addWidget(NewFieldPanel(FGBBerekend, llk,
                                  {{S("J_SHORTTEXT1"), S("Instellingsnummer")},
                                   {S("J_SHORTTEXT2"), S("Soort programma")},
                                   {S("J_DATE1"), S("Geldigheidsdatum")}}));
    layoutOf(tsLeerlingkenmerken)->addWidget(FGBBerekend);

    // Attendance of the own institution and over all institutions.
    FDSAanwInfo = CreateDataSource(FCDSAanwInfo);
    layoutOf(tsAfwezighedenEigen)->addWidget(NewGrid(this, FDSAanwInfo, S("GRAanwInfo")));
    layoutOf(tsAfwezighedenEigen)
        ->addWidget(NewGrid(this, CreateDataSource(FMemAanwDetails.get()), S("GRAanwDetails")));
    layoutOf(tsAfwezighedenEigen)
        ->addWidget(NewGrid(this, CreateDataSource(FMemAanwTotalen.get()), S("GRAanwTotalen")));
    // The attendance tables below the grid follow the school year of the selected row.
    FCDSAanwInfo->AfterScroll = [this](TDataSet&) { UpdateAanwFilter(); };
    layoutOf(tsAfwezighedenAlles)
        ->addWidget(NewGrid(this, CreateDataSource(FMemOverzichtDetails.get()), S("GROverzichtDetails")));
    layoutOf(tsAfwezighedenAlles)
        ->addWidget(NewGrid(this, CreateDataSource(FMemOverzichtTotalen.get()), S("GROverzichtTotalen")));

    // Certificates.
    FDSStudiebewijs = CreateDataSource(FCDSStudiebewijs);
    FPNLToevoegenSB = Named<QWidget>(S("PNLToevoegenStudiebewijzen"), this);
    auto* sbButtons = new QHBoxLayout(FPNLToevoegenSB);
    FBToevoegenSB = Named<QPushButton>(S("BToevoegenStudiebewijzen"), S("Toevoegen"), FPNLToevoegenSB);
    sbButtons->addWidget(new QLabel(S("Studiebewijzen toevoegen aan de eigen gegevens"), FPNLToevoegenSB));
    sbButtons->addWidget(FBToevoegenSB);
    sbButtons->addStretch(1);
    // Offered by GetSBData when there are certificates and the dialog was opened for adding them.
    FPNLToevoegenSB->setVisible(false);
    connect(FBToevoegenSB, &QPushButton::clicked, this, Guarded([this] { BToevoegenStudiebewijzenClick(); }));
    layoutOf(tsStudiebewijzen)->addWidget(FPNLToevoegenSB);
    layoutOf(tsStudiebewijzen)->addWidget(NewGrid(this, FDSStudiebewijs, S("GRStudiebewijs")));
    FSBDetails = NewTabs(this, S("PCStudiebewijsDetails"));
    // Makes one detail tab with a grid for a dataset; the grid's name comes from the page's name,
    // so tsClausAG holds GRClausAG. The page is returned because UpdateSBDetails switches these
    // tabs separately.
    auto clausePage = [this](TQumoClientDataSet* dataSet, const QString& caption, const QString& name) {
        auto* page = Named<QWidget>(name, FSBDetails);
        (new QVBoxLayout(page))->addWidget(NewGrid(page, CreateDataSource(dataSet), S("GR") + name.mid(2)));
        FSBDetails->addTab(page, caption);
        return page;
    };
    FSBClausONDV = clausePage(FCDSClausONDV, S("Niet toegelaten tot onderwijsvorm"), S("tsClausONDV"));
    FSBClausUitz = clausePage(FCDSClausUitz, S("Uitzondering onderwijsvorm"), S("tsClausUitz"));
    FSBClausAG = clausePage(FCDSClausAG, S("Niet toegelaten tot adm groep"), S("tsClausAG"));
    FSBClausFINA = clausePage(FCDSClausFINA, S("Niet toegelaten tot finaliteit"), S("tsClausFINA"));
    FSBBasisopties = clausePage(FCDSSpecBasisopties, S("Beperking basisopties"), S("tsBeperkingBasisopties"));
    FSBPakketten = clausePage(FCDSSpecPakketten, S("Beperking pakketten"), S("tsBeperkingPakketten"));
    FSBDetails->setVisible(false);
    layoutOf(tsStudiebewijzen)->addWidget(FSBDetails);
    // The detail tabs depend on the kind of certificate, so they are reconsidered at each change
    // of row.
    FCDSStudiebewijs->AfterScroll = [this](TDataSet&) { UpdateSBDetails(); };

    // Disciplinary reports.
    layoutOf(tsTuchtmeldingen)->addWidget(NewGrid(this, CreateDataSource(FCDSGetTuchtData), S("GRTucht")));

    // School careers.
    FDSLoopbanen = CreateDataSource(FCDSGetSchoolloopbanen);
    auto* lbButtons = new QHBoxLayout;
    FLToevoegenLB =
        Named<QLabel>(S("LToevoegenLoopbaan"), S("Schoolloopbanen toevoegen aan de eigen gegevens"), this);
    FBToevoegenLB = Named<QPushButton>(S("BToevoegenLoopbaan"), S("Toevoegen"), this);
    FLToevoegenLB->setVisible(false);
    FBToevoegenLB->setVisible(false);
    connect(FBToevoegenLB, &QPushButton::clicked, this, Guarded([this] { BToevoegenLoopbaanClick(); }));
    lbButtons->addWidget(FLToevoegenLB);
    lbButtons->addWidget(FBToevoegenLB);
    lbButtons->addStretch(1);
    layoutOf(tsSchoolloopbanen)->addLayout(lbButtons);
    layoutOf(tsSchoolloopbanen)->addWidget(NewGrid(this, FDSLoopbanen, S("GRSchoolloopbanen")));
    // Receives the editors and their captions, four of which are kept so that UpdateLoopbaanFields
    // can hide a field together with its caption.
    QHash<QString, QWidget*> lbRows;
    layoutOf(tsSchoolloopbanen)
        ->addWidget(NewFieldPanel(this, FDSLoopbanen,
                                  {{S("J_SHORTTEXT4"), S("Type buitengewoon")},
                                   {S("J_SHORTTEXT5"), S("Voldoet aan toelatingsvoorwaarden")}},
                                  &lbRows));
    FLBTypeBuitengewoon = lbRows.value(S("J_SHORTTEXT4"));
    FLBTypeBuitengewoonLabel = lbRows.value(S("LJ_SHORTTEXT4"));
    FLBToelating = lbRows.value(S("J_SHORTTEXT5"));
    FLBToelatingLabel = lbRows.value(S("LJ_SHORTTEXT5"));
    FCDSGetSchoolloopbanen->AfterScroll = [this](TDataSet&) { UpdateLoopbaanFields(); };

    layoutOf(tsToelatingsvoorwaarden)
        ->addWidget(NewGrid(this, CreateDataSource(FCDSToelVWSO), S("GRToelatingsvoorwaarden")));
    layoutOf(tsOndersteuningen)->addWidget(NewGrid(this, CreateDataSource(FCDSLLO), S("GROndersteuningen")));

    // The titles of the result columns, set each time the rows arrive.
    FCDSDumpSleutelsGRP->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("Type"), S("Type")}, {S("J_TEXT1"), S("GRP ID")}, {S("J_TEXT2"), S("INS ID")},
                     {S("J_TEXT3"), S("INS ADM ID")}});
    };
    FCDSINS->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_TEXT1"), S("GRP ID")}, {S("J_TEXT2"), S("INS ID")},
                     {S("J_SHORTTEXT1"), S("Instellingsnummer")}, {S("J_SHORTTEXT2"), S("Soort programma")},
                     {S("J_DATE1"), S("Inschrijvingsdatum")}, {S("J_DATE2"), S("Startdatum")},
                     {S("J_DATE3"), S("Inschrijvingstijdstip")}});
    };
    FCDSINSADM->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_DATE1"), S("Van")}, {S("J_DATE2"), S("Tot")}, {S("IDGRP"), S("GRP ID")},
                     {S("IDINS"), S("INS ID")}, {S("IDINSADM"), S("INS ADM ID")},
                     {S("InstellingsNummer"), S("Instellingsnummer")}, {S("Hoofdstructuur"), S("Hoofdstructuur")},
                     {S("AdministratieveGroep"), S("Administratieve groep")}});
    };
    FCDSLLK->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_TEXT1"), S("LLK sleutel")}, {S("J_SHORTTEXT1"), S("Instellingsnummer")},
                     {S("J_SHORTTEXT2"), S("Soort programma")}, {S("J_DATE1"), S("Geldigheidsdatum")}});
    };
    for (TQumoClientDataSet* d : {FCDSAanwInfo, FCDSTotalenAanwInfo, FCDSAfwInfoOverzichtTotalenJob})
        d->AfterOpen = [](TDataSet& ds) { ShowOnly(ds, {{S("J_INTEGER1"), S("Schooljaar")}}); };
    FCDSAanwInfoOverzicht->AfterOpen = [](TDataSet& d) { ShowOnly(d, {{S("J_INTEGER1"), S("Schooljaar")}}); };
    FCDSStudiebewijs->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_SHORTTEXT1"), S("Instellingsnummer")}, {S("J_SHORTTEXT2"), S("Soort programma")},
                     {S("J_DATE1"), S("Datum uitreiking")}, {S("J_SHORTTEXT3"), S("Adm. groep")},
                     {S("J_EXTRALONGTEXT1"), S("Adm. groep omschrijving")},
                     {S("J_SHORTTEXT4"), S("Soort studiebewijs")},
                     {S("J_EXTRALONGTEXT2"), S("Soort studiebewijs omschrijving")},
                     {S("J_SHORTTEXT5"), S("Instelling gelijkwaardig diploma")},
                     {S("J_BOOLEAN1"), S("Uitzonderlijke beslissing")}, {S("J_TEXT1"), S("Kwalificatie")},
                     {S("J_TEXT3"), S("Remediëring")}});
    };
    FCDSClausONDV->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_SHORTTEXT3"), S("Onderwijsvorm")}, {S("J_EXTRALONGTEXT1"), S("Omschrijving")}});
    };
    for (TQumoClientDataSet* d : {FCDSClausUitz, FCDSClausAG, FCDSClausFINA})
        d->AfterOpen = [](TDataSet& ds) {
            ShowOnly(ds, {{S("J_SHORTTEXT3"), S("Code")}, {S("J_EXTRALONGTEXT1"), S("Omschrijving")}});
        };
    FCDSSpecBasisopties->AfterOpen = [](TDataSet& d) { ShowOnly(d, {{S("J_TEXT1"), S("Basisoptie")}}); };
    FCDSSpecPakketten->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_TEXT1"), S("Schoolcode")}, {S("J_TEXT2"), S("Pakket")}});
    };
    FCDSGetTuchtData->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_SHORTTEXT1"), S("Schooljaar")}, {S("J_SHORTTEXT2"), S("Instellingsnummer")},
                     {S("J_DATE1"), S("Startdatum")}, {S("J_SHORTTEXT3"), S("Tuchtcode")},
                     {S("J_SHORTTEXT4"), S("Soort programma")}});
    };
    FCDSGetSchoolloopbanen->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_INTEGER1"), S("Schooljaar")}, {S("J_SHORTTEXT1"), S("Instellingsnummer")},
                     {S("School"), S("School")}, {S("J_SHORTTEXT2"), S("Soort programma")},
                     {S("J_DATE1"), S("Begindatum")}, {S("J_DATE2"), S("Einddatum")},
                     {S("J_SHORTTEXT3"), S("Adm. groep")}, {S("AdmGroep"), S("Administratieve groep")},
                     {S("J_DATE3"), S("Inschrijvingsdatum")},
                     {S("InschrijvingsTijdstip"), S("Inschrijvingstijdstip")},
                     {S("J_SHORTTEXT4"), S("Type buitengewoon")},
                     {S("J_SHORTTEXT5"), S("Voldoet aan toelatingsvoorwaarden")}});
    };
    FCDSToelVWSO->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_TEXT1"), S("Sleutel")}, {S("J_TEXT2"), S("Adm. groep")},
                     {S("AdmGroep"), S("Administratieve groep")}, {S("J_DATE1"), S("Van")},
                     {S("J_DATE2"), S("Tot")}, {S("J_MEMO"), S("Voorwaarden")}});
    };
    FCDSLLO->AfterOpen = [](TDataSet& d) {
        ShowOnly(d, {{S("J_SHORTTEXT1"), S("Schooljaar")}, {S("J_SHORTTEXT2"), S("Instellingsnummer")},
                     {S("J_DATE1"), S("Startdatum")}});
    };
    FMemOverzichtDetails->SetDisplayLabels({{"Key", "Sleutel"}, {"Instellingsnummer", "Instellingsnummer"},
                                            {"Soortprogramma", "Soort programma"}});
    FMemHistoriek->SetDisplayLabels({{"Finbasis", "Financierbaarheid basis"},
                                     {"FINBDesc", "Financierbaarheid basis omschrijving"},
                                     {"FinSec", "Financierbaarheid secundair"},
                                     {"FinSDesc", "Financierbaarheid secundair omschrijving"},
                                     {"Verblijfsregeling", "Verblijfsregeling buitengewoon"},
                                     {"VerblijfsregBO", "Verblijfsregeling omschrijving"}});
    // The key is there for the filter and has no use for the reader of the grid.
    FMemHistoriek->HideFields({"INSADMID"});
}

// --- computed fields -------------------------------------------------------------

void TRaadPleegDiscimusDialog::CalcAdmGroep(TDataSet& dataSet, const QString& codeField)
{
    // Cleared before the early returns, so a row without a known group does not pass the structure
    // of the previous row to the school lookup.
    FLastHoofdstructuur = QVariant();
    const QString code = Dbchecks::AddZero(dataSet.FieldByName(codeField)->AsString(), 6);
    if (code.isEmpty() || !FDSPSelectAdmGroep->Active())
        return;
    // The code alone is not enough to find the group; the record type is part of the key.
    if (!FDSPSelectAdmGroep->Locate(S("AG_CODE;AG_RECORDTYPE"), QVariantList{code, S("O")}))
        return;
    FLastHoofdstructuur = FDSPSelectAdmGroep->FieldByName(S("AG_HOOFDSTRUCTUUR_FKP"))->Value();
    dataSet.FieldByName(S("AdmGroep"))
        ->SetAsString(FDSPSelectAdmGroep->FieldByName(S("AG_OMSCHRIJVING"))->AsString() + S(" (")
                      + FDSPSelectAdmGroep->FieldByName(S("P_CODE"))->AsString() + S(")"));
}

// --- loaders -------------------------------------------------------------------

void TRaadPleegDiscimusDialog::SetPages(int tab)
{
    QWidget* page = FPageWidgets.value(tab);
    if (page == nullptr)
        return;
    // The key page is shown on request of the option alone; the other pages appear as soon as
    // their loader asks for them.
    if (tab != tsSleutelsGRP || FCBSleutelvelden->isChecked())
        ShowPage(page);
    // Needed after each load: the AfterOpen handlers make the listed columns visible again, the
    // keys among them, and this hides them when the option is off.
    ApplySleutelvelden();
}

// Brings the tabs, columns and editor rows that show keys in line with the check box. It can be
// called at any moment: tabs also require their dataset to be open, and a field that does not
// exist yet is skipped. SetPages repeats it when new results arrive.
void TRaadPleegDiscimusDialog::ApplySleutelvelden()
{
    const bool show = FCBSleutelvelden->isChecked();
    SetTabVisible(FPages, FPageWidgets.value(tsSleutelsGRP), show && FCDSDumpSleutelsGRP->Active());
    if (FINSADMDetails != nullptr)
        SetTabVisible(FINSADMDetails, FINSADMSleutels, show && FCDSINSADM->Active());
    auto setVisible = [show](TDataSet* dataSet, std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (TField* field = dataSet->FindField(S(name)))
                field->SetVisible(show);
    };
    setVisible(FCDSGetGRPData, {"J_TEXT1"});
    setVisible(FCDSINS, {"J_TEXT1", "J_TEXT2"});
    setVisible(FCDSINSADM, {"IDGRP", "IDINS", "IDINSADM"});
    setVisible(FCDSLLK, {"J_TEXT1"});
    // Hides the editor and its caption; the two names are the keys under which NewFieldPanel
    // stored them.
    for (const QString& name : {S("J_TEXT1"), S("LJ_TEXT1")})
        if (QWidget* row = FPersonRows.value(name))
            row->setVisible(show);
}

void TRaadPleegDiscimusDialog::GetSleutelsGRP()
{
    OpenResult(FCDSDumpSleutelsGRP, 0);
    SetPages(tsSleutelsGRP);
}

void TRaadPleegDiscimusDialog::GetGRPData()
{
    LoadGRPData(FCDSGetGRPData, FDSPSelectLand, FDSPSelectNationaliteit);
    SetPages(tsGeregistreerdPersoon);
}

void TRaadPleegDiscimusDialog::GetInsData()
{
    OpenResult(FCDSINS, 1);
    // An enrolment result without rows is treated as a failure and stops the run, unlike the pupil
    // characteristics, whose page is then shown empty.
    if (FCDSINS->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen resultaat gevonden voor raadpleging INS"));
    SetTabVisible(FINSPages, FINSPage, true);
    SetTabVisible(FINSPages, FINSADMPage, Taak() != TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegINSFromInuit);
    SetPages(tsInschrijvingen);
}

// Unpacks the memo of one row, a list of name=value entries separated by commas, into the extra
// fields of that row, and its numbered history groups into rows of FMemHistoriek. The caller must
// have put the row in edit mode and posts it afterwards.
void TRaadPleegDiscimusDialog::CopyINSADMKeys(TDataSet& row)
{
    TStringList list;
    list.SetCommaText(row.FieldByName(S("J_MEMO"))->AsString());
    // A name missing from the list gives an empty text, so the fields are written for each row
    // whatever the server supplied.
    for (const QString& name : INSADMNames())
        row.FieldByName(name)->SetAsString(list.Values(name));
    for (const auto& [name, type] : INSADMCodeTables())
        GetParamdescription(type, list.Values(name), row.FieldByName(name + S("Desc")));
    row.FieldByName(S("OnderwijsTaalDesc"))->SetAsString(OnderwijsTaalText(list.Values(S("OnderwijsTaal"))));
    row.FieldByName(S("Taalvak2deTaalDesc"))->SetAsString(Taalvak2deTaalText(list.Values(S("Taalvak2deTaal"))));
    row.FieldByName(S("VorigeInschrijvingInformatieDesc"))
        ->SetAsString(VorigeInschrijvingText(list.Values(S("VorigeInschrijvingInformatie"))));

    const QString insadmID = list.Values(S("IDINSADM"));
    // Groups are numbered from 0 and announced by a marker. HistElement0=0 opens the first, whose
    // values are called BeginDatum0, EindDatum0 and so on. The loop ends at the first number
    // without a marker, so the numbering must have no gaps.
    for (int n = 0; list.IndexOf(Sysutils::Format(S("HistElement%d=%d"), {n, n})) >= 0; ++n) {
        auto value = [&list, n](const char* name) { return list.Values(S(name) + QString::number(n)); };
        FMemHistoriek->Append();
        auto set = [this](const char* field, const QString& text) {
            FMemHistoriek->FieldByName(S(field))->SetAsString(text);
        };
        const QDate begin = Admtypes::DiscimusDateToDateTime(value("BeginDatum"));
        const QDate end = Admtypes::DiscimusDateToDateTime(value("EindDatum"));
        // An absent or unreadable date leaves the field null.
        if (begin.isValid())
            FMemHistoriek->FieldByName(S("Begindatum"))->SetAsDate(begin);
        if (end.isValid())
            FMemHistoriek->FieldByName(S("Einddatum"))->SetAsDate(end);
        set("Finbasis", value("FinancierbaarheidCodeBasis"));
        set("FinSec", value("FinancierbaarheidCodeSec"));
        set("Thuisloos", value("Thuisloos"));
        set("Trekkend", value("TrekkendeBevolking"));
        set("Verblijfsregeling", value("VerblijfsregelingBuitengewoon"));
        set("INSADMID", insadmID);
        // The code has its own column; the description is fitted to the width of the field that is
        // passed.
        GetParamdescription(S("FINB"), value("FinancierbaarheidCodeBasis"), FMemHistoriek->FieldByName(S("FINBDesc")));
        GetParamdescription(S("FINS"), value("FinancierbaarheidCodeSec"), FMemHistoriek->FieldByName(S("FinSDesc")));
        GetParamdescription(S("VBLR"), value("VerblijfsregelingBuitengewoon"),
                            FMemHistoriek->FieldByName(S("VerblijfsregBO")));
        FMemHistoriek->Post();
    }
}

void TRaadPleegDiscimusDialog::GetInsADMData()
{
    // A filter left by an earlier selection would hide rows from the loop below, and their keys
    // would stay unfilled. It is removed before the rows are opened.
    FCDSINSADM->SetFiltered(false);
    FCDSINSADM->SetFilter(QString());
    OpenResult(FCDSINSADM, 2);
    if (FCDSINSADM->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen resultaat gevonden voor raadpleging INSADM"));
    // Which of the two sub tabs is shown depends on the task: a lookup of one group enrolment has
    // no enrolment list to go with it.
    SetTabVisible(FINSPages, FINSADMPage, true);
    SetTabVisible(FINSPages, FINSPage, Taak() != TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegINSADMFromLoopbaan);
    // Keeps the grids from redrawing for each row while the loop walks through the dataset and
    // appends history. Each disable has its enable after the loop.
    FMemHistoriek->DisableControls();
    FCDSINSADM->DisableControls();
    FCDSINSADM->First();
    while (!FCDSINSADM->Eof()) {
        FCDSINSADM->Edit();
        CopyINSADMKeys(*FCDSINSADM);
        FCDSINSADM->Post();
        FCDSINSADM->Next();
    }
    FCDSINSADM->First();
    FCDSINSADM->EnableControls();
    FMemHistoriek->EnableControls();
    // Set explicitly for the first row, so that history and tabs fit the starting position without
    // waiting for the user to scroll.
    FHistoriekFilter = FCDSINSADM->FieldByName(S("IDINSADM"))->AsString();
    FMemHistoriek->RefreshFilter();
    UpdateINSADMSubPages();
    SetPages(tsInschrijvingen);
}

void TRaadPleegDiscimusDialog::UpdateINSADMSubPages()
{
    if (!FCDSINSADM->Active() || FCDSINSADM->IsEmpty())
        return;
    bool ok = false;
    // The structure number chooses the pair of tabs: 211 is below 300 and shows the basic ones,
    // 311 shows the secondary ones. A text that is not a number becomes -1 and therefore counts as
    // basic.
    int hoofdstructuur = FCDSINSADM->FieldByName(S("Hoofdstructuur"))->AsString().toInt(&ok);
    if (!ok)
        hoofdstructuur = -1;
    const bool basis = hoofdstructuur < 300;
    SetTabVisible(FINSADMDetails, FStructuurBasis, basis);
    SetTabVisible(FINSADMDetails, FLoopbaanBasis, basis);
    SetTabVisible(FINSADMDetails, FStructuurSecundair, !basis);
    SetTabVisible(FINSADMDetails, FLoopbaanSecundair, !basis);
}

// Shares page and dataset with GetZoekLLKData. Both set the panels and the title in full, because
// the page may still be arranged for the other kind of result.
void TRaadPleegDiscimusDialog::GetLLKData()
{
    OpenResult(FCDSLLK, 4);
    FGBBerekend->setVisible(false);
    FLLKKey->setVisible(true);
    FPageTitles.at(tsLeerlingkenmerken)->setText(S("Leerlingkenmerken formulieren geregistreerd door de eigen instelling"));
    FPageTitles.at(tsLeerlingkenmerken)->setVisible(true);
    SetPages(tsLeerlingkenmerken);
}

void TRaadPleegDiscimusDialog::GetZoekLLKData()
{
    // The search result has a record type of its own but goes into the dataset of the ordinary
    // forms, so the same grid shows it.
    OpenResult(FCDSLLK, 6);
    FLLKKey->setVisible(false);
    FGBBerekend->setVisible(true);
    FPageTitles.at(tsLeerlingkenmerken)->setText(S("Resultaat zoek leerlingkenmerken"));
    FPageTitles.at(tsLeerlingkenmerken)->setVisible(true);
    SetPages(tsLeerlingkenmerken);
}

// The groups of the memo lists of every row, appended to the local tables
// with the row's school year.
void TRaadPleegDiscimusDialog::AppendAanwGroups(TDataSet& source, TDataSet& target, bool totalen, bool overzicht)
{
    // Works for four combinations: details or totals, of the own institution or of the overview.
    // Redrawing and scroll handling of both datasets are suspended, since the loop moves through
    // the whole source.
    target.DisableControls();
    source.DisableControls();
    // The source is visible in a grid in one of the cases, so the row that was current is found
    // again after the loop.
    const TBookmark mark = source.GetBookmark();
    source.First();
    while (!source.Eof()) {
        const int schooljaar = source.FieldByName(S("J_INTEGER1"))->AsInteger();
        TStringList list;
        list.SetCommaText(source.FieldByName(S("J_MEMO"))->AsString());
        // The marker distinguishes the two kinds of list: Totalen0=0 announces the first total,
        // Aanw0=0 the first absence. The values of group 0 carry the same number, such as Code0
        // and Totaal0, and reading stops at the first number that is missing.
        const QString marker = totalen ? S("Totalen%d=%d") : S("Aanw%d=%d");
        for (int n = 0; list.IndexOf(Sysutils::Format(marker, {n, n})) >= 0; ++n) {
            auto value = [&list, n](const char* name) { return list.Values(S(name) + QString::number(n)); };
            target.Append();
            if (totalen) {
                target.FieldByName(S("Code"))->SetAsString(value("Code"));
                // A total that is not a number is stored as 0.
                target.FieldByName(S("Aantal"))->SetAsLargeInt(value("Totaal").toLongLong());
            } else {
                const QDate datum = Admtypes::DiscimusDateToDateTime(value("Datum"));
                if (datum.isValid())
                    target.FieldByName(S("Datum"))->SetAsDate(datum);
                target.FieldByName(S("Key"))->SetAsString(value("AWID"));
                target.FieldByName(S("Dagdeel"))->SetAsString(value("Dagdeel"));
                target.FieldByName(S("Code"))->SetAsString(value("Code"));
                if (overzicht) {
                    target.FieldByName(S("Instellingsnummer"))->SetAsString(value("Instellingsnummer"));
                    target.FieldByName(S("Soortprogramma"))->SetAsString(value("Programma"));
                }
            }
            // The overview details have no such column, hence the search instead of a fixed field.
            // Where it exists, the year is what the attendance filter compares.
            if (TField* jaar = target.FindField(S("Schooljaar")))
                jaar->SetAsInteger(schooljaar);
            target.Post();
        }
        source.Next();
    }
    // An empty source may give no usable bookmark; then the first row is taken.
    if (mark != 0 && source.BookmarkValid(mark))
        source.GotoBookmark(mark);
    else
        source.First();
    source.EnableControls();
    target.EnableControls();
}

void TRaadPleegDiscimusDialog::UpdateAanwFilter()
{
    // The year comes from the current row of the attendance grid, also for the totals, whose own
    // dataset is not shown. Both tables are refreshed because they share the one value.
    FAanwFilterJaar = FCDSAanwInfo->Active() && !FCDSAanwInfo->IsEmpty()
                          ? FCDSAanwInfo->FieldByName(S("J_INTEGER1"))->AsInteger()
                          : 0;
    FMemAanwDetails->RefreshFilter();
    FMemAanwTotalen->RefreshFilter();
}

void TRaadPleegDiscimusDialog::GetAanwInfoData()
{
    OpenResult(FCDSAanwInfo, 3);
    // The local rows are written before the filter is refreshed, so the first school year shows
    // its details at once.
    AppendAanwGroups(*FCDSAanwInfo, *FMemAanwDetails, false, false);
    UpdateAanwFilter();
    SetPages(tsAfwezighedenEigen);
}

void TRaadPleegDiscimusDialog::GetTotalenAanwInfoData()
{
    OpenResult(FCDSTotalenAanwInfo, 5);
    AppendAanwGroups(*FCDSTotalenAanwInfo, *FMemAanwTotalen, true, false);
    // Runs after the details step, whose dataset supplies the year; without rows there the totals
    // stay filtered out.
    UpdateAanwFilter();
    SetPages(tsAfwezighedenEigen);
}

void TRaadPleegDiscimusDialog::GetAanwInfoOverzichtData(int schooljaar)
{
    OpenResult(FCDSAanwInfoOverzicht, 7);
    AppendAanwGroups(*FCDSAanwInfoOverzicht, *FMemOverzichtDetails, false, true);
    QLabel* title = FPageTitles.at(tsAfwezighedenAlles);
    title->setText(Sysutils::Format(S("Afwezigheidsinformatie overzicht over de instellingen heen schooljaar %d"),
                                    {schooljaar}));
    title->setVisible(true);
    SetPages(tsAfwezighedenAlles);
}

void TRaadPleegDiscimusDialog::GetTotalenAanwInfoOverzichtData()
{
    OpenResult(FCDSAfwInfoOverzichtTotalenJob, 8);
    AppendAanwGroups(*FCDSAfwInfoOverzichtTotalenJob, *FMemOverzichtTotalen, true, false);
    SetPages(tsAfwezighedenAlles);
}

void TRaadPleegDiscimusDialog::GetSBData()
{
    // One call returns seven kinds of rows, each opened with its own record type. UpdateSBDetails
    // looks at several of these datasets, so it is called once more after the last of them is
    // open.
    OpenResult(FCDSSpecBasisopties, 19);
    OpenResult(FCDSSpecPakketten, 20);
    OpenResult(FCDSStudiebewijs, 9);
    OpenResult(FCDSClausONDV, 10);
    OpenResult(FCDSClausUitz, 11);
    OpenResult(FCDSClausAG, 12);
    OpenResult(FCDSClausFINA, 22);
    // FVanopInuit is set for a dialog from which data may be added; without certificates there
    // would be nothing to add.
    FPNLToevoegenSB->setVisible(!FCDSStudiebewijs->IsEmpty() && FVanopInuit);
    FBToevoegenSB->setEnabled(true);
    UpdateSBDetails();
    SetPages(tsStudiebewijzen);
}

// Decides the detail tabs from two things: the kind of the current certificate, and whether
// restrictions came with the result. The clause tabs appear for kind 472, even when they are
// empty, except the finality tab, which also needs rows. The restriction tabs appear together as
// soon as one of the two has rows. With neither, the whole block disappears.
void TRaadPleegDiscimusDialog::UpdateSBDetails()
{
    const bool is472 = FCDSStudiebewijs->Active() && !FCDSStudiebewijs->IsEmpty()
                       && FCDSStudiebewijs->FieldByName(S("J_SHORTTEXT4"))->AsString() == QLatin1String("472");
    const bool specificaties = (FCDSSpecBasisopties->Active() && !FCDSSpecBasisopties->IsEmpty())
                               || (FCDSSpecPakketten->Active() && !FCDSSpecPakketten->IsEmpty());
    SetTabVisible(FSBDetails, FSBClausONDV, is472);
    SetTabVisible(FSBDetails, FSBClausUitz, is472);
    SetTabVisible(FSBDetails, FSBClausAG, is472);
    SetTabVisible(FSBDetails, FSBClausFINA, is472 && FCDSClausFINA->Active() && !FCDSClausFINA->IsEmpty());
    SetTabVisible(FSBDetails, FSBBasisopties, specificaties);
    SetTabVisible(FSBDetails, FSBPakketten, specificaties);
    FSBDetails->setVisible(is472 || specificaties);
}

void TRaadPleegDiscimusDialog::GetTuchtData()
{
    OpenResult(FCDSGetTuchtData, 13);
    SetPages(tsTuchtmeldingen);
}

void TRaadPleegDiscimusDialog::GetSchoolloopbaanData()
{
    // School and group names are computed from these tables while the rows are read, so the tables
    // are opened before the result.
    OpenLookup(FDSPSelectSchool);
    OpenLookup(FDSPSelectAdmGroep);
    OpenResult(FCDSGetSchoolloopbanen, 14);
    const bool rows = !FCDSGetSchoolloopbanen->IsEmpty();
    FBToevoegenLB->setVisible(rows && FVanopInuit);
    FBToevoegenLB->setEnabled(rows && FVanopInuit);
    FLToevoegenLB->setVisible(rows && FVanopInuit);
    UpdateLoopbaanFields();
    SetPages(tsSchoolloopbanen);
}

void TRaadPleegDiscimusDialog::UpdateLoopbaanFields()
{
    // A "+" in this column marks a row for which the two fields have no meaning, and they are
    // hidden with their captions. Without a current row they are shown.
    const bool basis = FCDSGetSchoolloopbanen->Active() && !FCDSGetSchoolloopbanen->IsEmpty()
                       && FCDSGetSchoolloopbanen->FieldByName(S("J_BOOLEAN2"))->AsString() == QLatin1String("+");
    for (QWidget* widget : {FLBTypeBuitengewoon, FLBTypeBuitengewoonLabel, FLBToelating, FLBToelatingLabel})
        if (widget != nullptr)
            widget->setVisible(!basis);
}

void TRaadPleegDiscimusDialog::GetToelatingsVoorwaardenSO()
{
    // The group descriptions in the rows are computed from this table; no school table is needed
    // here.
    OpenLookup(FDSPSelectAdmGroep);
    OpenResult(FCDSToelVWSO, 15);
    SetPages(tsToelatingsvoorwaarden);
}

void TRaadPleegDiscimusDialog::GetLLOndersteuning()
{
    OpenResult(FCDSLLO, 16);
    SetPages(tsOndersteuningen);
}

// --- adding to the school's data -----------------------------------------------

void TRaadPleegDiscimusDialog::RunInsertJob(int jobType, QPushButton* button)
{
    // Adding is refused unless the dialog was opened for it, whatever the state of the button.
    if (!FVanopInuit)
        return;
    // The server receives the pupil's record and the job number, not the rows themselves. The rows
    // of the consultation must therefore still exist, which they do until the dialog is destroyed
    // or a new run cleans the job.
    const QString answer = ExecuteJob(jobType, -1, CreateJobData({FRecordID, FJobID}));
    Qumodlg::MessageDlg(answer, mtInformation, TMsgDlgButtons{mbOK});
    // Reached after a successful job, so the same data cannot be added twice from this result. If
    // the job raises an error, the button stays enabled for another attempt.
    button->setEnabled(false);
}

void TRaadPleegDiscimusDialog::BToevoegenLoopbaanClick()
{
    RunInsertJob(cJobInvoegenSchoolloopbanen, FBToevoegenLB);
}

void TRaadPleegDiscimusDialog::BToevoegenStudiebewijzenClick()
{
    RunInsertJob(cJobInvoegenStudiebewijzen, FBToevoegenSB);
}
