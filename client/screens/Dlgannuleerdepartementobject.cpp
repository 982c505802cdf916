/*
 * Runs one cancellation job per dialog instance on a worker thread. Init stores the job's
 * parameters and picks the page. On the executing page, activation starts the job by itself; on
 * the options page, the user first picks a radio button and presses the button. Both routes meet
 * in StartAnnulatie, and the thread's finished signal leads to DoAfterJob, which frees the thread
 * and closes the dialog. FStarted stops a second start, while FCanClose blocks closing during the
 * run.
 */
#include "Dlgannuleerdepartementobject.h"

#include "Jobthread.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Serverjobs.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>


// Init has to run before the dialog is shown. A QStackedWidget makes its first added page current,
// here the executing page, so activation without Init would start a job with zero ids.
TAnnuleerDepartementObjectDlg::TAnnuleerDepartementObjectDlg(QWidget* parent)
    : TQumoDBForm(parent)
{
    FPages = new QStackedWidget(this);

    FExecutingPage = Named<QWidget>(QStringLiteral("TSUitvoeren"), FPages);
    auto* executing = new QVBoxLayout(FExecutingPage);
    FProgress = Named<QProgressBar>(QStringLiteral("PBVoortgang"), FExecutingPage);
    // A range of 0 to 0 makes Qt show a busy indicator, since the job reports no percentage here.
    FProgress->setRange(0, 0);
    FProgress->setVisible(false);
    executing->addStretch();
    executing->addWidget(FProgress);
    executing->addStretch();
    FPages->addWidget(FExecutingPage);

    FOptionsPage = Named<QWidget>(QStringLiteral("TSOpties"), FPages);
    auto* options = new QVBoxLayout(FOptionsPage);
    RBKeepRecord = new QRadioButton(QStringLiteral("Record behouden in Qumo"), FOptionsPage);
    RBKeepRecord->setObjectName(QStringLiteral("RBKeepRecord"));
    RBDeleteRecord = new QRadioButton(QStringLiteral("Record verwijderen in Qumo"), FOptionsPage);
    RBDeleteRecord->setObjectName(QStringLiteral("RBDeleteRecord"));
    BAnnulatieUitvoeren = new QPushButton(QStringLiteral("Annulatie uitvoeren"), FOptionsPage);
    BAnnulatieUitvoeren->setObjectName(QStringLiteral("BAnnulatieUitvoeren"));
    // Neither radio button starts checked, so the button stays disabled until UpdateActions sees a
    // choice.
    BAnnulatieUitvoeren->setEnabled(false);
    options->addWidget(RBKeepRecord);
    options->addWidget(RBDeleteRecord);
    options->addStretch();
    options->addWidget(BAnnulatieUitvoeren, 0, Qt::AlignRight);
    FPages->addWidget(FOptionsPage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
    connect(RBKeepRecord, &QRadioButton::toggled, this, [this] { UpdateActions(); });
    connect(RBDeleteRecord, &QRadioButton::toggled, this, [this] { UpdateActions(); });
    connect(BAnnulatieUitvoeren, &QPushButton::clicked, this, Guarded([this] { StartAnnulatie(); }));
    resize(420, 160);
}

// Owns: the worker thread of the call, waited for.
TAnnuleerDepartementObjectDlg::~TAnnuleerDepartementObjectDlg()
{
    // Closing waits for the job; a dialog deleted outright still may not
    // leave its worker behind.
    if (FJobThread) {
        // DoAfterJob clears FJobThread, so this branch is reached only while a thread has not been
        // collected yet. Abandon comes before the delete because Qt does not allow a running
        // QThread to be destroyed.
        FJobThread->Abandon();
        delete FJobThread;
    }
}

void TAnnuleerDepartementObjectDlg::Init(qint64 IDDATA, int ISID, int ObjectType, int CallType,
                                         const QString& Omschrijving, TDMQumo* dataModule, bool ShowOptions)
{
    FIDData = IDDATA;
    FISID = ISID;
    FObjectType = ObjectType;
    FCallType = CallType;
    FOmschrijving = Omschrijving;
    FJobID = -1;
    SetCaption(Omschrijving);
    FDataModule = dataModule;
    // Without a data module the form keeps the connection it already had, and StartAnnulatie
    // passes an empty database name.
    if (dataModule)
        SetConnection(dataModule->GetConnection());
    FPages->setCurrentWidget(ShowOptions ? FOptionsPage : FExecutingPage);
}

bool TAnnuleerDepartementObjectDlg::ExecutingPage() const
{
    return FPages->currentWidget() == FExecutingPage;
}

void TAnnuleerDepartementObjectDlg::UpdateActions()
{
    // Recomputed from the current state, so it does not matter that switching between the radio
    // buttons emits toggled twice. After the start the button stays disabled for good.
    BAnnulatieUitvoeren->setEnabled(!FStarted && (RBKeepRecord->isChecked() || RBDeleteRecord->isChecked()));
}

void TAnnuleerDepartementObjectDlg::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Started after the window painted itself.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TAnnuleerDepartementObjectDlg::changeEvent(QEvent* event)
{
    TQumoDBForm::changeEvent(event);
    // Qt sends ActivationChange on losing the focus as well, hence the isActiveWindow test. This
    // route and the timer of showEvent can both fire; the second call finds FStarted set.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TAnnuleerDepartementObjectDlg::FormActivate()
{
    if (!FStarted && ExecutingPage())
        RunUserAction([this] { StartAnnulatie(); });
}

void TAnnuleerDepartementObjectDlg::StartAnnulatie()
{
    if (FStarted)
        return;
    // Set before the repaint and the thread start, so another activation or click returns at the
    // test above. It is never reset: another attempt needs a new dialog.
    FStarted = true;
    FPages->setCurrentWidget(FExecutingPage);
    UpdateActions();
    FProgress->setVisible(true);
    // Paints at once instead of waiting for the event loop, so the progress bar shows before the
    // job is prepared.
    repaint();

    const QString database = FDataModule ? FDataModule->DatabaseName() : QString();
    // The job reads its arguments by position, and the order differs from that of Init. Init(id,
    // isID, 2002, 2005, ...) gives {isID, 2005, database, id, 2002}: the call type comes second
    // and the object type last.
    const QVariant data = Serverjobs::CreateJobData(
        {FISID, FCallType, database, QVariant::fromValue<qint64>(FIDData), FObjectType});
    // The worker runs the job with job id -1 and cleans it.
    FJobThread = new TJobThread(GetConnection(), JobAnnuleerObject, this,
                                [this](const QString& message) { ShowJobError(message); });
    FJobThread->SetArgs(data);
    FJobThread->SetCleanAfterRun(true);
    // Connected before start, so a very short job cannot finish unnoticed. The queued connection
    // runs DoAfterJob in the dialog's thread, where the thread object may be deleted.
    connect(FJobThread, &QThread::finished, this, [this] { DoAfterJob(); }, Qt::QueuedConnection);
    FCanClose = false;
    FJobThread->start();
}

void TAnnuleerDepartementObjectDlg::ShowJobError(const QString& message)
{
    FProgress->setVisible(false);
    Qumodlg::MessageDlg(message, mtWarning, {mbOK});
}

void TAnnuleerDepartementObjectDlg::DoAfterJob()
{
    if (FJobThread) {
        // QThread emits finished just before the thread really ends; wait covers that last
        // stretch, so the delete does not hit a running thread.
        FJobThread->wait();
        delete FJobThread;
        FJobThread = nullptr;
    }
    // Must precede close, because CanClose refuses as long as this is false.
    FCanClose = true;
    close();
}

bool TAnnuleerDepartementObjectDlg::CanClose()
{
    return FCanClose && TQumoDBForm::CanClose();
}
