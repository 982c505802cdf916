/*
 * Runs a screen from creation to close: hooks, settings, printing, and the datasets and server
 * jobs it holds. InitializeForm goes through the creation steps once, and closeEvent settles
 * pending changes, stores the settings and lets the jobs go. Print, Preview and ReportExport meet
 * in RunPrint and DoPrint, which fill a layout from the screen's datasets or fall back to a plain
 * list. Job calls pass through TrackJob, which makes a guard for ids found in FTakenJobIDs, so
 * GetJobID or AdoptJob has to come first if the screen is to clean the job. Datasets live in a
 * TScreenData made on first use, and SetConnection passes a new connection on to them.
 */
#include "widgets/Qumoform.h"

#include "comn/Cliconf.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Serverjobs.h"
#include "widgets/Qumodbform.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Labelbuddies.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "messaging/Recipients.h"
#include "devices/Docsign.h"
#include "widgets/Qumostatus.h"
#include "widgets/Pdfviewer.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"
#include "widgets/Settingsframe.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "report/Reportlayout.h"
#include "report/Reportoutput.h"
#include "report/Reportrender.h"
#include "reportdesigner/Reportdesigner.h"
#include "rtl/Inifiles.h"
#include "widgets/Widgetsearch.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::function<void(QStringList& params)>& GlobalParamsHandler()
{
    // Constructed at the first call, so a handler can be set at any moment of program start. Both
    // the setter and GetGlobalParams reach it through the returned reference.
    static std::function<void(QStringList& params)> handler;
    return handler;
}

// The datasets a layout of the screen can name: the main one and the
// masters it follows, each under its own name (the first of a name).
// The main dataset with its masters, then the extra datasets, each under
// its name once.
QList<std::pair<QString, TDataSet*>> ScreenDataSets(TDataSet* main, const QList<TDataSet*>& extra)
{
    QList<std::pair<QString, TDataSet*>> result;
    QList<TDataSet*> seen;
    auto add = [&](TDataSet* ds) {
        // Recorded before the name test, so a dataset that is left out for an empty or repeated
        // name still counts as visited.
        seen << ds;
        const bool named = std::any_of(result.begin(), result.end(), [&](const auto& d) {
            return d.first.compare(ds->Name(), Qt::CaseInsensitive) == 0;
        });
        if (!ds->Name().isEmpty() && !named)
            result.append({ds->Name(), ds});
    };
    // The seen test ends a circle of masters: with A following B and B following A, the walk stops
    // after two datasets instead of running forever.
    for (TDataSet* ds = main; ds && !seen.contains(ds);
         ds = ds->MasterSource() ? ds->MasterSource()->DataSet() : nullptr)
        add(ds);
    // Extras come last, so on an equal name the main dataset or its master wins.
    for (TDataSet* ds : extra)
        if (ds && !seen.contains(ds))
            add(ds);
    return result;
}

void BindScreenDataSets(TReportRenderer& renderer, TDataSet* main, const QList<TDataSet*>& extra)
{
    for (const auto& [name, ds] : ScreenDataSets(main, extra))
        renderer.SetDataSet(name, ds);
}

// The datasets the layout's bands and objects name, each once.
QStringList LayoutDataSetNames(const TReportLayout& layout)
{
    QStringList names;
    auto add = [&names](const QString& name) {
        // The first spelling is kept: "Leerling" on a band and "LEERLING" on an object give one
        // entry, "Leerling".
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    };
    for (const TReportPage& page : layout.Pages)
        for (const TReportBand& band : page.Bands) {
            add(band.DataSetName);
            for (const TReportObject& object : band.Objects)
                add(object.DataSetName);
        }
    return names;
}

// The widget whose frame the user moves: the MDI sub-window when hosted.
QWidget* FrameWidget(QWidget* form)
{
    // Inside the MDI area the form merely fills its sub-window, so a size or maximized state has
    // to be read from and set on the sub-window to have effect.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return sub;
    return form;
}

} // namespace

namespace {
// Raised before use, so the first screen gets 1. It is a plain counter without locking, which fits
// widgets since they are made on the GUI thread.
quint64 NextCreationNumber = 0;
}

// A child widget would be drawn inside its parent, so Qt::Window is given along with a parent.
// Without one the widget is a window already and needs no flag.
TQumoForm::TQumoForm(QWidget* parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), FCreationNumber(++NextCreationNumber)
{
}

TQumoForm::~TQumoForm()
{
    // In a destructor the virtual call ends at this class's own version, as the derived part is
    // gone by now. Overrides get their turn in event(), when a deferred delete arrives.
    SilenceData();
    // The guards clean what is left quietly.
    FJobs.clear();
}

TScreenData& TQumoForm::Data()
{
    if (!FData)
        FData = std::make_unique<TScreenData>(this);
    return *FData;
}

TQumoClientDataSet* TQumoForm::CreateClientDataSet(const QString& providerName, const QString& name)
{
    return Data().CreateClientDataSet(providerName, name);
}

void TQumoForm::AdoptDataSet(std::unique_ptr<TQumoClientDataSet> dataSet)
{
    Data().AdoptClientDataSet(std::move(dataSet));
}

TDataSource* TQumoForm::CreateDataSource(TDataSet* dataSet)
{
    return Data().CreateDataSource(dataSet);
}

QList<TQumoClientDataSet*> TQumoForm::ClientDataSets() const
{
    // Looks at FData directly instead of calling Data(), so asking for the list on a screen
    // without data does not create a TScreenData.
    return FData ? FData->ClientDataSets() : QList<TQumoClientDataSet*>();
}

void TQumoForm::SilenceData()
{
    // Datasets go quiet first, then the descendants' signals are blocked. findChildren leaves out
    // the screen itself, so its own signals still go out. Running this twice, on the deferred
    // delete and again in the destructor, does no harm to the blocking.
    TScreenData::SilenceAll(this);
    // What the screen's controls signal while they go (a tab or a current
    // row that changes, an edit that loses the focus) reaches no handler of
    // a screen that is half gone.
    for (QObject* child : findChildren<QObject*>())
        child->blockSignals(true);
}

void TQumoForm::DoConnectionChanged()
{
    for (TScreenData* data : TScreenData::AllOf(this))
        data->FollowScreenConnection();
}

// The base call at the end performs the deferred delete, so everything the screen needs to do
// while it still has its derived type has to come before it.
bool TQumoForm::event(QEvent* event)
{
    // A deferred delete (a screen closed with WA_DeleteOnClose, deleteLater)
    // deletes the screen inside this call: silence it while all of it lives.
    if (event->type() == QEvent::DeferredDelete)
        SilenceData();
    // Captions built without naming their control get it as they appear.
    if (event->type() == QEvent::Show)
        Labelbuddies::Attach(this);
    return QWidget::event(event);
}

QString TQumoForm::ClassName() const
{
    return FClassName.isEmpty() ? QStringLiteral("TQumoForm") : FClassName;
}

QString TQumoForm::Caption() const
{
    return windowTitle();
}

void TQumoForm::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

QString TQumoForm::TabCaption() const
{
    return FTabCaption.isEmpty() ? Caption() : FTabCaption;
}

void TQumoForm::SetGroup(const QString& group)
{
    // Setting the same group again stays silent, so OnChangeGroup hears real changes.
    if (group == FGroup)
        return;
    // Stored before the notification, so a handler that reads Group() or SearchContext() gets the
    // new value.
    FGroup = group;
    DoOnChangeGroup();
}

void TQumoForm::DoOnChangeGroup()
{
    if (OnChangeGroup)
        OnChangeGroup(*this);
}

void TQumoForm::InitializeForm()
{
    if (FInitialized)
        return;
    // Set before the steps run, so a hook that calls InitializeForm again returns at once. It also
    // stays set when a step raises: a later call does not resume the sequence.
    FInitialized = true;
    DoBeforeCreateFormEvent();
    InitDataModule();
    RestoreFormSettings();
    DoAfterCreateFormEvent();
}

void TQumoForm::DoBeforeCreateFormEvent()
{
    if (OnBeforeCreate)
        OnBeforeCreate(*this);
}

void TQumoForm::DoAfterCreateFormEvent()
{
    if (OnAfterCreate)
        OnAfterCreate(*this);
}

// --- closing

int TQumoForm::ShowModal()
{
    // Clears what an earlier showing left behind, so closing with the window button answers 0.
    FModalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    // Turns null when the screen is destroyed while the loop runs, which is how the code after the
    // loop knows whether members may still be touched.
    QPointer<TQumoForm> self(this);
    QEventLoop loop;
    // The loop ends when the window is hidden by an accepted close, or when
    // it is destroyed; the result is taken on hiding, since a screen that
    // deletes itself on close may be gone when the loop returns.
    struct TWatcher : QObject
    {
        TQumoForm* Form;
        QEventLoop* Loop;
        int Result = 0;
        TWatcher(TQumoForm* form, QEventLoop* loop) : Form(form), Loop(loop) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == Form && event->type() == QEvent::Hide) {
                // SetModalResult stores its value before it closes, so the Hide event already
                // finds it here. The event itself is passed on, as the filter merely listens.
                Result = Form->ModalResult();
                Loop->quit();
            }
            return QObject::eventFilter(watched, event);
        }
    } watcher(this, &loop);
    installEventFilter(&watcher);
    QObject::connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    // A screen that was closed again while being shown has already sent its Hide, and a quit
    // before exec is lost. Entering the loop then would wait for an event that has passed.
    if (isVisible())
        loop.exec();
    // The screen is gone, so the result comes from the watcher, a local object, and no member is
    // used.
    if (!self)
        return watcher.Result;
    removeEventFilter(&watcher);
    setWindowModality(Qt::NonModal);
    return watcher.Result;
}

void TQumoForm::SetModalResult(int value)
{
    // Has to precede close(), as ShowModal picks the value up while the window hides. With 0, or
    // on a hidden screen, the value is just stored.
    FModalResult = value;
    if (value != 0 && isVisible())
        close();
}

void TQumoForm::closeEvent(QCloseEvent* event)
{
    // A close event that arrives once the decision is made, for example out of the OnClose
    // handler, is accepted without asking the user a second time.
    if (FClosing) {
        event->accept();
        return;
    }
    // Stays false on every way out but the last: a cancel returns early, and an exception from the
    // question, the save or the discard is shown by RunUserAction and skips the assignment.
    bool closing = false;
    RunUserAction([&] {
        switch (CloseQuery()) {
        case TCloseQueryResult::cqCancel:
            return;
        case TCloseQueryResult::cqSave:
            SaveChanges();
            break;
        case TCloseQueryResult::cqDiscard:
            DiscardChanges();
            break;
        }
        // Asked after the changes are saved or dropped, so it judges the state the screen would
        // close in.
        closing = CanClose();
    });
    if (!closing) {
        event->ignore();
        // A refused close takes back the result that asked for it. After SetModalResult(1) and a
        // cancel the value is 0 again, so a later close by the window button does not report 1.
        FModalResult = 0;
        return;
    }
    FClosing = true;
    // The settings file may be missing or unwritable (no application key in
    // a tool, a read-only home): the screen closes anyway.
    try {
        SaveFormSettings();
    } catch (const std::exception& e) {
        qWarning("Instellingen van %s niet bewaard: %s", qUtf8Printable(ClassName()), e.what());
    }
    CleanJobs();
    // Wrapped so that an exception in the handler is shown but does not keep the screen open,
    // since its settings and jobs are already dealt with.
    if (OnClose)
        RunUserAction([this] { OnClose(*this); });
    event->accept();
    // Without WA_DeleteOnClose an accepted close just hides the screen. It may be shown again, and
    // its next close must ask its questions anew.
    FClosing = false;
}

// --- settings

void TQumoForm::SaveFormSettings()
{
    const std::unique_ptr<TMemIniFile> ini = Cliconf::CreateIniFile(QString(), false);
    const QString section = SettingsSection();
    // The hook writes first and the handler second, so the handler wins on a shared key. Both
    // write into the ini in memory, and UpdateFile puts the whole on disk in one go.
    DoSaveQumoFormSettings(*ini, section);
    if (OnSaveSettings)
        OnSaveSettings(*this, *ini, section);
    ini->UpdateFile();
}

void TQumoForm::RestoreFormSettings()
{
    // A screen opens with its defaults when there is no settings file to
    // read (a tool without an application key, an unreadable folder).
    std::unique_ptr<TMemIniFile> ini;
    // Guards just the opening of the file. What the hook or the handler below raises goes on to
    // the caller, which during creation is InitializeForm.
    try {
        ini = Cliconf::CreateIniFile(QString(), false);
    } catch (const Exception& e) {
        qWarning("Instellingen van %s niet gelezen: %s", qUtf8Printable(ClassName()), qUtf8Printable(e.Message()));
        return;
    }
    const QString section = SettingsSection();
    DoRestoreQumoFormSettings(*ini, section);
    if (OnRestoreSettings)
        OnRestoreSettings(*this, *ini, section);
}

bool TQumoForm::MoveOldSettings(TCustomIniFile& ini, const QString& oldSection, const QString& section,
                                const QStringList& keys)
{
    // Names that differ merely in case count as the same section, where there is nothing to move.
    if (oldSection.compare(section, Qt::CaseInsensitive) == 0)
        return false;
    bool moved = false;
    for (const QString& key : keys) {
        // With keys Periode and Width in the old section and Width already in the new one, Periode
        // moves and Width stays in both, so a newer choice is never overwritten.
        if (!ini.ValueExists(oldSection, key) || ini.ValueExists(section, key))
            continue;
        // Values travel as text, whatever type they are later read as. The copy is made before the
        // old key is deleted.
        ini.WriteString(section, key, ini.ReadString(oldSection, key, QString()));
        ini.DeleteKey(oldSection, key);
        moved = true;
    }
    // Nothing changed in memory, so the file is not written. This is the usual outcome once the
    // first run has moved the keys.
    if (!moved)
        return false;
    if (!ini.SectionExists(oldSection))
        ini.EraseSection(oldSection);
    try {
        ini.UpdateFile();
    } catch (const std::exception& e) {
        // The settings are still read from the old place next time.
        qWarning("Instellingen niet verplaatst naar %s: %s", qUtf8Printable(section), e.what());
    }
    // True even when the write failed: the ini in memory holds the moved keys, so the caller that
    // reads on from it finds them in the new section.
    return true;
}

void TQumoForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    const QWidget* frame = FrameWidget(this);
    ini.WriteInteger(section, QStringLiteral("Width"), frame->width());
    ini.WriteInteger(section, QStringLiteral("Height"), frame->height());
    ini.WriteBool(section, QStringLiteral("Maximized"), frame->isMaximized());
}

void TQumoForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    QWidget* frame = FrameWidget(this);
    // Zero stands for a missing key. A width of 800 without a height leaves the screen at its
    // default size, as both have to be positive.
    const int width = ini.ReadInteger(section, QStringLiteral("Width"), 0);
    const int height = ini.ReadInteger(section, QStringLiteral("Height"), 0);
    if (width > 0 && height > 0)
        frame->resize(width, height);
    // Adds the maximized flag to the present state instead of replacing it, so other state flags
    // survive.
    if (ini.ReadBool(section, QStringLiteral("Maximized"), false))
        frame->setWindowState(frame->windowState() | Qt::WindowMaximized);
}

TSettingsFrameClass TQumoForm::SettingsFrameClass() const
{
    return {};
}

// --- printing

void TQumoForm::Print(const QString& reportName)
{
    RunPrint(TPrintMode::pmPrint, reportName, QString(), QString());
}

void TQumoForm::Preview(const QString& reportName)
{
    RunPrint(TPrintMode::pmPreview, reportName, QString(), QString());
}

void TQumoForm::ReportExport(const QString& reportName, const QString& format, const QString& fileName,
                             bool showAfter)
{
    RunPrint(TPrintMode::pmExport, reportName, format, fileName);
    // DoBeforePrint may have cancelled the export, so the viewer opens only when a file of that
    // name exists.
    if (showAfter && QFileInfo::exists(fileName)) {
        // Not held by a variable beyond this block: it deletes itself when closed, or goes with
        // the screen as its child.
        auto* viewer = new TPDFViewerForm(this);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->SetFileName(fileName);
        viewer->show();
    }
}

void TQumoForm::CreateReport(const QString& reportName)
{
    const QString reportFile = GetReportFileName(reportName);
    // The name is empty when the caller gave none and OnGetReportFileName supplied none. The code
    // after this line counts on the raise to leave the method.
    if (reportFile.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen lay-out gekozen om te ontwerpen."));
    Appqumoglue::MaybeInitAppPrint();
    const QString layoutFile = Printmanager::PrintManager()->ReportFilePath(reportFile);
    // A new layout is saved in the report folder, which may not exist yet.
    QDir().mkpath(QFileInfo(layoutFile).absolutePath());
    TReport report(layoutFile);
    // Stays null on a screen that is no TQumoDBForm. The designer then gets the extra datasets
    // alone.
    TDataSet* main = nullptr;
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(this))
        main = dbForm->MainDataSet();
    for (const auto& [name, ds] : ScreenDataSets(main, ExtraReportDataSets()))
        report.SetDataSet(name, ds);
    if (OnGetReportDataFile)
        report.OnGetReportDataFile = [this](const QString& name, QString& fileName) {
            // A dataset the screen switches off gets an empty file name, which means "no data",
            // the same answer ReadReportDataFile gives when printing.
            if (OnEnableReportDataset && !OnEnableReportDataset(*this, name))
                fileName.clear();
            else
                OnGetReportDataFile(*this, name, fileName);
        };
    // Same order as in DoPrint: the global parameters first, then the screen's, so a handler finds
    // the global lines in the list and can change them.
    GetGlobalParams(report.Variables);
    DoOnGetPrintParams(report.Variables);
    report.Edit(this);
}

void TQumoForm::RunPrint(TPrintMode mode, const QString& reportName, const QString& format,
                         const QString& fileName)
{
    // After a cancel neither DoPrint nor DoAfterPrint runs. An exception from DoPrint skips
    // DoAfterPrint as well, so that hook cannot be relied on for cleaning up.
    if (!DoBeforePrint(reportName))
        return;
    DoPrint(reportName, mode, format, fileName);
    DoAfterPrint(reportName);
}

bool TQumoForm::DoBeforePrint(const QString& reportName)
{
    // A screen without a handler lets every print through.
    return !OnBeforePrint || OnBeforePrint(*this, reportName);
}

void TQumoForm::DoAfterPrint(const QString& reportName)
{
    if (OnAfterPrint)
        OnAfterPrint(*this, reportName);
}

void TQumoForm::DoOnGetPrintParams(QStringList& params)
{
    if (OnGetPrintParams)
        OnGetPrintParams(*this, params);
}

TDataSet* TQumoForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(this))
        return dbForm->MainDataSet();
    return nullptr;
}

void TQumoForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                        const QString& fileName)
{
    QStringList params;
    GetGlobalParams(params);
    DoOnGetPrintParams(params);
    const QString reportFile = GetReportFileName(reportName);
    if (mode == TPrintMode::pmExport) {
        // An empty format counts as PDF, and "pdf" passes as well as "PDF". These tests come
        // before the report is prepared, so a bad request costs no work.
        if (!format.isEmpty() && format.compare(QLatin1String("PDF"), Qt::CaseInsensitive) != 0)
            Qumoutils::RaiseClientError(QStringLiteral("Exporteren naar '%s' is niet mogelijk; kies PDF."), {format});
        if (fileName.trimmed().isEmpty())
            Qumoutils::RaiseClientError(QStringLiteral("Er is geen bestandsnaam opgegeven voor de PDF-export."));
    }
    Appqumoglue::MaybeInitAppPrint();
    const QString layoutFile = Printmanager::PrintManager()->ReportFilePath(reportFile);
    TDataSet* main = nullptr;
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(this))
        main = dbForm->MainDataSet();

    TPreparedReport report;
    if (!layoutFile.isEmpty() && QFileInfo::exists(layoutFile)) {
        TReportRenderer renderer;
        renderer.LoadLayoutFromFile(layoutFile);
        // Bound before the layout's names are walked, so FindDataSet recognises them below and a
        // data file is requested just for the names that remain.
        BindScreenDataSets(renderer, main, ExtraReportDataSets());
        // Datasets read from the screen's data files live until the report
        // is prepared.
        std::vector<std::unique_ptr<TDataSet>> fileData;
        for (const QString& name : LayoutDataSetNames(*renderer.Layout())) {
            if (renderer.FindDataSet(name))
                continue;
            // A null answer leaves the name unbound, and the report goes on without it.
            if (std::unique_ptr<TDataSet> ds = ReadReportDataFile(name)) {
                // The renderer gets a bare pointer while fileData takes the ownership. Moving the
                // unique_ptr does not move the dataset, so the pointer stays good as the vector
                // grows.
                renderer.SetDataSet(name, ds.get());
                fileData.push_back(std::move(ds));
            }
        }
        renderer.SetVariables(params);
        report = renderer.Prepare();
        for (const QString& line : renderer.Log().Lines())
            qInfo("%s: %s", qUtf8Printable(reportFile), qUtf8Printable(line));
    } else {
        // No layout for this print: the screen's list, so that printing
        // always gives something usable.
        TDataSet* list = ListReportDataSet(reportName);
        // Without a layout the list is the last resort. A missing or closed dataset leaves nothing
        // to print, so the user gets a message instead of an empty page.
        if (!list || !list->Active())
            Qumoutils::RaiseClientError(QStringLiteral("Er is geen lay-out '%s' en geen lijst om af te drukken."),
                                        {reportFile});
        QString title = Caption();
        // The title falls back in steps: the caption, then the report name, then "Lijst".
        if (title.isEmpty())
            title = reportName.isEmpty() ? QStringLiteral("Lijst") : reportName;
        // Only the report's rows; the screen's own filter and row come back.
        report = Reportrender::PrepareListReport(*list, title, ListReportFilter(reportName));
    }

    TReportOutputRequest request;
    request.Parent = this;
    request.FileName = fileName;
    switch (mode) {
    case TPrintMode::pmPrint:
        request.Mode = TReportOutputMode::omPrint;
        break;
    case TPrintMode::pmPreview:
        request.Mode = TReportOutputMode::omPreview;
        break;
    case TPrintMode::pmExport:
        request.Mode = TReportOutputMode::omExport;
        break;
    }
    Reportoutput::Output(report, request);
}

// --- what the main window asks

bool TQumoForm::AllowsAddCols() const
{
    // Grids anywhere on the screen count, but one without a dataset has no columns to offer, so it
    // does not enable the action by itself.
    const QList<TQumoDBgrid*> grids = Widgetsearch::Children<TQumoDBgrid>(this);
    return std::any_of(grids.begin(), grids.end(), [](TQumoDBgrid* grid) { return grid->DataSet() != nullptr; });
}

bool TQumoForm::AllowsSort() const
{
    const TDataSet* main = CurrentMainDataset();
    return main && main->Active();
}

int TQumoForm::FilterState() const
{
    const auto* main = dynamic_cast<const TQumoClientDataSet*>(CurrentMainDataset());
    if (!main || !main->Active())
        return 0;
    int state = 1;
    // A filter of the screen sets 2 and the search goes on, as a user's filter weighs more. With
    // an active screen filter followed by an active user filter the answer is 3, in either order.
    for (const TQumoNamedFilter& filter : main->NamedFilters()) {
        if (!filter.Active)
            continue;
        if (filter.UserDefined)
            return 3;
        state = 2;
    }
    return state;
}

bool TQumoForm::AllowsExport() const
{
    const TDataSet* main = CurrentMainDataset();
    return main && main->Active();
}

bool TQumoForm::AllowsMessaging(int kind) const
{
    const TDataSet* main = CurrentMainDataset();
    if (!main || !main->Active())
        return false;
    // Kind 1 asks for SMS and any other value for e-mail. The action is offered when the recipient
    // manager knows at least one type for this dataset.
    return !RecipientManager().TypesForDataset(*main, kind == 1 ? TMessageKind::mkSMS : TMessageKind::mkEmail).isEmpty();
}

bool TQumoForm::HasCachedDatasets() const
{
    return Widgetsearch::HasChild<TQumoParamLookupCombo>(this);
}

namespace {

// The data source, among the main dataset and its masters, that has the
// field; nullptr when none.
TDataSet* DataSetWithField(TDataSet* main, const QString& field)
{
    QList<TDataSet*> seen;
    // The main dataset is tried first, then its master and so on, so the nearest one with the
    // field wins. Closed datasets are passed over but their masters are still tried, and seen ends
    // a circle.
    for (TDataSet* ds = main; ds && !seen.contains(ds); ds = ds->MasterSource() ? ds->MasterSource()->DataSet() : nullptr) {
        seen << ds;
        if (ds->Active() && ds->FindField(field))
            return ds;
    }
    return nullptr;
}

} // namespace

TDataSet* TQumoForm::DocumentLinkDataSet(const QString& field) const
{
    return DataSetWithField(CurrentMainDataset(), field);
}

void TQumoForm::PrintAction(int action, const QString& reportName)
{
    // May still be empty after the default. DoPrint then prints the screen's list, unless
    // OnGetReportFileName supplies a layout.
    const QString name = reportName.isEmpty() ? DefaultReportName() : reportName;
    switch (action) {
    case 0:
        Print(name);
        return;
    case 1:
        Preview(name);
        return;
    case 2: {
        const QString title = name.isEmpty() ? Caption() : name;
        const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                      .filePath(Mgrdocument::SafeFileName(title.isEmpty() ? QStringLiteral("Lijst") : title)
                                                + QStringLiteral(".pdf"));
        const QString file = Qumodlg::SaveFileName(QStringLiteral("Opslaan als PDF"), suggested,
                                                   QStringLiteral("PDF-bestand (*.pdf)"));
        // An empty name means the user cancelled the dialog, so nothing is printed.
        if (file.isEmpty())
            return;
        ReportExport(name, QStringLiteral("PDF"), file, false);
        Qumostatus::ShowStatus(QStringLiteral("Opgeslagen als %1").arg(QDir::toNativeSeparators(file)));
        return;
    }
    case 3: {
        TDocumentManager& manager = Mgrdocument::DocumentManager();
        // Tested with FindConnection, which answers null, so the user gets this message rather
        // than the error GetConnection would raise.
        if (!FindConnection())
            Qumoutils::RaiseClientError(QStringLiteral("Er is geen verbinding met de server."));
        manager.SetConnection(GetConnection());
        TKasten kasten;
        manager.GetSchermKasten(ClassName(), kasten, krToevoegen);
        TKast* kast = nullptr;
        TDataSet* owner = nullptr;
        // Takes the first cabinet that meets all conditions: it accepts a PDF, and its link field
        // is found in a dataset with rows. The file name in the test is a probe and names no real
        // file.
        for (int i = 0; i < kasten.Count() && !kast; ++i) {
            TKast* candidate = kasten.GetKast(i);
            TDataSet* ds = DocumentLinkDataSet(candidate->GetLinkField());
            if (candidate->AllowFileName(QStringLiteral("document.pdf")) && ds && !ds->IsEmpty()) {
                kast = candidate;
                owner = ds;
            }
        }
        if (!kast)
            Qumoutils::RaiseClientError(QStringLiteral("Er is geen documentenkast voor dit scherm waarin een PDF bewaard kan worden."));
        // The record the document belongs to, before the print walks the rows.
        const qint64 sourceID = manager.GetLink(*kast, *owner);
        // The folder and its contents vanish when this block ends, so the copy to the cabinet has
        // to happen inside it.
        QTemporaryDir folder;
        const QString title = name.isEmpty() ? (Caption().isEmpty() ? QStringLiteral("Lijst") : Caption()) : name;
        const QString file = folder.filePath(Mgrdocument::SafeFileName(title) + QStringLiteral(".pdf"));
        ReportExport(name, QStringLiteral("PDF"), file, false);
        TDocument document(kast);
        document.SetNaam(title);
        document.SetFileName(QFileInfo(file).fileName());
        document.SetSourceID(sourceID);
        manager.ResolveDocumentFileName(document, QStringLiteral("pdf"));
        manager.SaveDocument(document);
        manager.CopyDocumentToKast(file, document);
        Qumodlg::QumoMessage(QStringLiteral("Het document \"%1\" werd in de kast \"%2\" bewaard.").arg(title, kast->GetNaam()));
        return;
    }
    case 4:
        Qumodlg::QumoMessage(QString::fromUtf8(Docsign::NotAvailableText));
        return;
    default:
        Qumoutils::RaiseClientError(QStringLiteral("Onbekende afdrukactie %d"), {action});
    }
}

std::unique_ptr<TDataSet> TQumoForm::ReadReportDataFile(const QString& dataName)
{
    // Without OnEnableReportDataset every name is allowed. Without OnGetReportDataFile there is no
    // source at all, so the other handler is not even asked.
    if (!OnGetReportDataFile || (OnEnableReportDataset && !OnEnableReportDataset(*this, dataName)))
        return nullptr;
    Appqumoglue::MaybeInitAppPrint();
    // A proposal: the handler may write to this file, put another name in its place, or clear it
    // to say there is no data.
    QString fileName = Printmanager::PrintManager()->TempDataFilename();
    OnGetReportDataFile(*this, dataName, fileName);
    // QFileInfo gives size 0 for a file that does not exist, so one test covers both a missing and
    // an empty file.
    if (fileName.isEmpty() || QFileInfo(fileName).size() == 0)
        return nullptr;
    auto dataSet = std::make_unique<TDataSet>();
    dataSet->LoadFromFile(fileName);
    // Set after the load, so the dataset carries the name the layout uses, whatever the file
    // brought along.
    dataSet->SetName(dataName);
    return dataSet;
}

QString TQumoForm::GetReportFileName(const QString& reportName)
{
    // "LLFiche" becomes "LLFiche.arf" and "LLFiche.ARF" stays as it is. An empty name gets no
    // extension, so the callers can still tell that no report was named.
    QString fileName = reportName;
    if (!fileName.isEmpty() && !fileName.endsWith(QStringLiteral(".arf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".arf");
    // The handler sees the name with its extension. A name it fills in itself is taken as it is,
    // so it has to include ".arf" where that is wanted.
    if (OnGetReportFileName)
        OnGetReportFileName(*this, fileName);
    return WithShippedReport(fileName);
}

QString TQumoForm::WithShippedReport(const QString& fileName) const
{
    // Leaves early so that the print manager is not started for screens that have no shipped
    // layouts.
    if (FShippedReportFolder.isEmpty() || fileName.isEmpty())
        return fileName;
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, FShippedReportFolder) : fileName;
}

void TQumoForm::GetGlobalParams(QStringList& params)
{
    if (GlobalParamsHandler())
        GlobalParamsHandler()(params);
}

void TQumoForm::SetGlobalParamsHandler(std::function<void(QStringList& params)> handler)
{
    // Replaces the handler for the whole process. An empty function switches the global parameters
    // off.
    GlobalParamsHandler() = std::move(handler);
}

// --- server

std::shared_ptr<TCustomQumoConnection> TQumoForm::GetConnection() const
{
    return FConnection ? FConnection : Connection::RequireDefault();
}

std::shared_ptr<TCustomQumoConnection> TQumoForm::FindConnection() const
{
    return FConnection ? FConnection : Connection::Default();
}

void TQumoForm::SetConnection(std::shared_ptr<TCustomQumoConnection> connection)
{
    // Compares the object, not its settings: another connection object to the same server still
    // counts as a change.
    if (connection == FConnection)
        return;
    // Stored before the datasets are told, so they find the new connection when they follow. Job
    // guards that exist already are left as they are.
    FConnection = std::move(connection);
    DoConnectionChanged();
}

int TQumoForm::GetUID() const
{
    return GetConnection()->GetUID();
}

int TQumoForm::GetJobID()
{
    const int jobID = Serverjobs::GetJobID(*GetConnection());
    // The type is not known yet, so no guard can be made here. The id is noted, and the first
    // Prepare or Execute call makes the guard.
    FTakenJobIDs.append(jobID);
    return jobID;
}

QVariant TQumoForm::CreateJobData(const QVariantList& values)
{
    return Serverjobs::CreateJobData(values);
}

bool TQumoForm::IsTakenJob(int jobID) const
{
    return FTakenJobIDs.contains(jobID);
}

// The job type becomes known with the first call on the job; from then on
// the screen cleans (type, id) when it closes.
Serverjobs::TJobGuard* TQumoForm::TrackJob(int jobType, int jobID)
{
    // An id this screen did not take belongs to someone else. The call on the server still goes
    // through, but this screen will not clean the job.
    if (!IsTakenJob(jobID))
        return nullptr;
    // One guard for each pair of type and id. Id 7 used with types 3 and 5 gives two guards, and a
    // second call with type 3 finds the first again.
    for (const auto& guard : FJobs)
        if (guard->JobType() == jobType && guard->JobID() == jobID)
            return guard.get();
    FJobs.push_back(std::make_unique<Serverjobs::TJobGuard>(GetConnection(), jobType, jobID));
    // The guard lives on the heap, so this pointer stays valid when the vector grows. It ends when
    // CleanJob or CleanJobs removes the guard.
    return FJobs.back().get();
}

void TQumoForm::AdoptJob(int jobType, int jobID, const QVariant& cleanData)
{
    // Has to come first: TrackJob answers null for an unknown id, and its result is used without a
    // test on the next line.
    if (!IsTakenJob(jobID))
        FTakenJobIDs.append(jobID);
    TrackJob(jobType, jobID)->SetCleanData(cleanData);
}

void TQumoForm::PrepareJob(int jobType, int jobID, const QVariant& jobData)
{
    // Tracked before the server is called, so rows left by a preparation that fails halfway are
    // cleaned as well.
    TrackJob(jobType, jobID);
    Serverjobs::PrepareJob(*GetConnection(), jobType, jobID, jobData);
}

QString TQumoForm::ExecuteJob(int jobType, int jobID, const QVariant& jobData)
{
    // Tracks here too, as a job may be executed without a preparation. For a prepared job this
    // finds the existing guard.
    TrackJob(jobType, jobID);
    return Serverjobs::ExecuteJob(*GetConnection(), jobType, jobID, jobData);
}

TJobResult TQumoForm::ExecuteJobWithResult(int jobType, int jobID, const QVariant& jobData)
{
    TrackJob(jobType, jobID);
    return Serverjobs::ExecuteJobWithResult(*GetConnection(), jobType, jobID, jobData);
}

void TQumoForm::PrepareJobEx(int jobType, int jobID, const QVariant& jobData, QStringList& messages)
{
    // When the preparation raises, the messages are not fetched and the caller's list stays as it
    // was.
    PrepareJob(jobType, jobID, jobData);
    messages << Serverjobs::PrepareMessages(*GetConnection(), jobType, jobID);
}

void TQumoForm::CleanJob(int jobType, int jobID, const QVariant& jobData)
{
    // Runs before the guard is touched. If the server raises, the guard stays in FJobs and the
    // close of the screen tries again.
    Serverjobs::CleanJob(*GetConnection(), jobType, jobID, jobData);
    const auto it = std::find_if(FJobs.begin(), FJobs.end(), [&](const auto& guard) {
        return guard->JobType() == jobType && guard->JobID() == jobID;
    });
    // A job without a guard was still cleaned on the server above. Otherwise the guard is released
    // before it is erased, so that its destructor does not clean a second time.
    if (it != FJobs.end()) {
        (*it)->Release();
        FJobs.erase(it);
    }
}

void TQumoForm::CleanJobs()
{
    // Destroying the guards is what cleans the jobs. The taken ids stay in FTakenJobIDs, so a job
    // call after this is tracked again with a new guard.
    FJobs.clear();
}

// --- user actions

bool TQumoForm::RunUserAction(const std::function<void()>& action)
{
    return Qumodlg::RunAction(action);
}

std::function<void()> TQumoForm::Guarded(std::function<void()> action)
{
    // The returned function owns the action, so it may outlive the caller's copy. The success
    // answer of RunAction is dropped, as a signal has no use for it.
    return [action = std::move(action)] { Qumodlg::RunAction(action); };
}

void TQumoForm::NotifyEvent(TQumoNotifyEvent& event)
{
    if (OnNotifyEvent)
        OnNotifyEvent(*this, event);
}

QWidget* TQumoForm::FindFirstControl()
{
    // The focus chain is a ring in tab order, so the walk ends when it is back at the screen. It
    // can also pass widgets outside the screen, which isAncestorOf filters out.
    QWidget* w = nextInFocusChain();
    while (w && w != this) {
        if (isAncestorOf(w) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            return w;
        w = w->nextInFocusChain();
    }
    return nullptr;
}
