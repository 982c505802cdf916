/*
 * Runs the window in which a report layout is edited, and the report object that opens it. The
 * layout lives in one TReportDocument, which the canvas, band list, page box and inspector show;
 * edits pass through BeginChange and EndChange, or Change. These compare the layout's XML before
 * and after, push an undo step if it differs and refresh the panels. Restore puts such XML back,
 * for undo as well as after a failed edit, and finds the selection again by name. Datasets feed
 * the data tree, editors and preview.
 */
#include "reportdesigner/Reportdesigner.h"

#include "reportdesigner/Designcanvas.h"
#include "reportdesigner/Designprops.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "report/Reportdocument.h"
#include "report/Reportrender.h"
#include "reportview/Reportpreview.h"
#include "rtl/Format.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Marks clipboard content written by CopySelection. Paste accepts nothing else, so plain text from
// another program is not taken for objects.
constexpr char cObjectsMime[] = "application/x-qumo-report-objects";
// The space, in layout units, that Restack leaves above each band.
constexpr double cBandGap = 20;

const QString cFileFilter = QStringLiteral(
    "Formulierbestanden (*.arf);;Rapportlay-outs (*.fr3 *.xml);;Alle bestanden (*)");

struct TObjectTool
{
    TReportObjectType Type;
    const char* Name;
};

// Each entry becomes a menu item and a toolbar button, in this order. The name is the object name
// under which Action finds it.
constexpr TObjectTool ObjectTools[] = {
    {TReportObjectType::otMemo, "AInsertMemo"},         {TReportObjectType::otLine, "AInsertLine"},
    {TReportObjectType::otShape, "AInsertShape"},       {TReportObjectType::otPicture, "AInsertPicture"},
    {TReportObjectType::otSubReport, "AInsertSubreport"}, {TReportObjectType::otBarcode, "AInsertBarcode"},
    {TReportObjectType::otRichText, "AInsertRichText"}, {TReportObjectType::otCheckBox, "AInsertCheckBox"},
};

// The order in which both band menus, the one in the dock and the one under Invoegen, offer the
// types.
constexpr TReportBandType BandTypes[] = {
    TReportBandType::btReportTitle,  TReportBandType::btPageHeader,   TReportBandType::btColumnHeader,
    TReportBandType::btHeader,       TReportBandType::btMasterData,   TReportBandType::btDetailData,
    TReportBandType::btSubDetailData, TReportBandType::btGroupHeader, TReportBandType::btGroupFooter,
    TReportBandType::btFooter,       TReportBandType::btColumnFooter, TReportBandType::btPageFooter,
    TReportBandType::btReportSummary, TReportBandType::btChild,       TReportBandType::btOverlay,
};

} // namespace

// One step of the undo list: the layout before and after it.
class TDesignSnapshotCommand : public QUndoCommand
{
public:
    // Keeps whole layouts as text and selections as names, not node pointers, because Restore
    // rebuilds the element tree and pointers from before would not survive it. The page is one
    // index that serves both undo and redo.
    TDesignSnapshotCommand(TReportDesignerForm* form, const QString& text, QString before, QStringList selectionBefore,
                           QString after, QStringList selectionAfter, int page)
        : QUndoCommand(text)
        , FForm(form)
        , FBefore(std::move(before))
        , FAfter(std::move(after))
        , FSelectionBefore(std::move(selectionBefore))
        , FSelectionAfter(std::move(selectionAfter))
        , FPage(page)
    {
    }

    void undo() override { FForm->Restore(FBefore, FSelectionBefore, FPage); }
    void redo() override
    {
        // The change is made already when the step is pushed.
        if (FFirst) {
            // QUndoStack::push calls redo at once; only the calls after that one follow an undo
            // and have something to restore.
            FFirst = false;
            return;
        }
        FForm->Restore(FAfter, FSelectionAfter, FPage);
    }

private:
    TReportDesignerForm* FForm;
    QString FBefore;
    QString FAfter;
    QStringList FSelectionBefore;
    QStringList FSelectionAfter;
    int FPage;
    bool FFirst = true;
};

// ---------------------------------------------------------------- window

TReportDesignerForm::TReportDesignerForm(QWidget* parent)
    : TQumoDlg(parent, Qt::Window)
    , FDocument(std::make_unique<TReportDocument>())
{
    setObjectName(S("ReportDesignerForm"));
    resize(1280, 860);
    FUndo = new QUndoStack(this);
    // The order counts: BuildWindow makes the canvas, the lists and the status label, BuildMenus
    // makes the page box, and the refreshes use them all. The canvas gets the document before
    // RefreshBands asks it for the current page.
    BuildWindow();
    BuildMenus();
    FCanvas->SetDocument(FDocument.get());
    // Undoing back to the saved state, or leaving that state, changes the star in the title
    // without a call from the editing code.
    connect(FUndo, &QUndoStack::cleanChanged, this, [this] { RefreshTitle(); });
    RefreshPages();
    RefreshBands();
    RefreshDataTree();
    RefreshInspector();
    RefreshTitle();
}

TReportDesignerForm::~TReportDesignerForm()
{
    // The undo steps refer to the window: they go first.
    FUndo->clear();
}

void TReportDesignerForm::BuildWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A main window (menus, toolbars, docks) inside the dialog: it makes
    // itself a window of its own, and is made a plain child again.
    FWindow = new QMainWindow(this);
    FWindow->setWindowFlags(Qt::Widget);
    FWindow->setObjectName(S("DesignerWindow"));
    layout->addWidget(FWindow);

    FCanvas = new TDesignCanvas;
    auto* scroll = Named<QScrollArea>(S("SBCanvas"));
    scroll->setWidget(FCanvas);
    // The canvas keeps its own size, so when it is larger than the view it gets scroll bars and is
    // not squeezed.
    scroll->setWidgetResizable(false);
    scroll->setBackgroundRole(QPalette::Dark);
    FWindow->setCentralWidget(scroll);
    // Edits made by the canvas itself are reported through these two, and they must come in pairs.
    // A begin without its end would keep the depth above zero, and no later edit would get an undo
    // step.
    FCanvas->OnBeginChange = [this] { BeginChange(); };
    FCanvas->OnEndChange = [this](const QString& text) { EndChange(text); };
    FCanvas->OnSelectionChanged = [this] { SelectionChanged(); };
    FCanvas->OnEditObject = [this](TReportXmlNode* object) { EditMemo(object); };
    FCanvas->OnMessage = [this](const QString& text) { ShowMessage(text); };

    FDataTree = new TDesignDataTree;
    auto* dataDock = Named<QDockWidget>(S("DockGegevens"), S("Gegevens"), FWindow);
    dataDock->setWidget(FDataTree);
    // Movable and floatable but not closable, so the panel has no close button.
    dataDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    FWindow->addDockWidget(Qt::LeftDockWidgetArea, dataDock);

    // The bands of the page, with their buttons.
    auto* bandPanel = new QWidget;
    auto* bandLayout = new QVBoxLayout(bandPanel);
    bandLayout->setContentsMargins(2, 2, 2, 2);
    FBandList = Named<QListWidget>(S("LBBanden"));
    bandLayout->addWidget(FBandList);
    auto* bandButtons = new QHBoxLayout;
    auto* addBand = Named<QToolButton>(S("BBandToevoegen"));
    addBand->setText(S("Toevoegen"));
    addBand->setPopupMode(QToolButton::InstantPopup);
    auto* bandMenu = Named<QMenu>(S("PMBanden"), addBand);
    for (TReportBandType type : BandTypes) {
        QAction* a = bandMenu->addAction(TReportDocument::BandCaption(type));
        connect(a, &QAction::triggered, this, [this, type] { Qumodlg::RunAction([&] { AddBand(int(type)); }); });
    }
    addBand->setMenu(bandMenu);
    bandButtons->addWidget(addBand);
    // The buttons run inside RunAction, as the menu commands do, because they may raise a client
    // error, for instance when no band is chosen.
    auto button = [&](const char* name, const char* text, std::function<void()> onClick) {
        auto* b = Named<QPushButton>(S(name), S(text));
        connect(b, &QPushButton::clicked, this, [onClick] { Qumodlg::RunAction(onClick); });
        bandButtons->addWidget(b);
    };
    button("BBandVerwijderen", "Verwijderen", [this] { DeleteBand(); });
    button("BBandOmhoog", "Omhoog", [this] { MoveBand(-1); });
    button("BBandOmlaag", "Omlaag", [this] { MoveBand(1); });
    bandLayout->addLayout(bandButtons);
    // The row is -1 when the list has no current item. Comparing with the selected band stops the
    // echo when the row only follows what the canvas already shows.
    connect(FBandList, &QListWidget::currentRowChanged, this, [this](int row) {
        const QList<TReportXmlNode*> bands = FDocument->Bands(FCanvas->Page());
        if (row >= 0 && row < bands.size() && FCanvas->SelectedBand() != bands[row])
            FCanvas->SelectBand(bands[row]);
    });
    auto* bandDock = Named<QDockWidget>(S("DockBanden"), S("Banden"), FWindow);
    bandDock->setWidget(bandPanel);
    bandDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    FWindow->addDockWidget(Qt::RightDockWidgetArea, bandDock);

    FInspector = Named<QTableWidget>(S("TWEigenschappen"), 0, 2);
    FInspector->setHorizontalHeaderLabels({S("Eigenschap"), S("Waarde")});
    FInspector->horizontalHeader()->setStretchLastSection(true);
    FInspector->horizontalHeader()->resizeSection(0, 150);
    FInspector->verticalHeader()->hide();
    FInspector->setSelectionMode(QAbstractItemView::NoSelection);
    auto* inspectorDock = Named<QDockWidget>(S("DockEigenschappen"), S("Eigenschappen"), FWindow);
    inspectorDock->setWidget(FInspector);
    inspectorDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    FWindow->addDockWidget(Qt::RightDockWidgetArea, inspectorDock);
    FWindow->resizeDocks({dataDock, inspectorDock}, {230, 330}, Qt::Horizontal);
    FWindow->resizeDocks({bandDock, inspectorDock}, {200, 500}, Qt::Vertical);

    FStatus = Named<QLabel>(S("LStatus"));
    FWindow->statusBar()->addWidget(FStatus, 1);
}

// Gives null for a name that is not registered. BuildMenus uses it to put an existing action on a
// toolbar too, so the menu entry has to be made first.
QAction* TReportDesignerForm::Action(const QString& objectName) const
{
    for (QAction* a : FActions)
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

void TReportDesignerForm::BuildMenus()
{
    QMenuBar* bar = FWindow->menuBar();
    QToolBar* tools = FWindow->addToolBar(S("Werkbalk"));
    tools->setObjectName(S("TBDesigner"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FWindow->addToolBarBreak();
    QToolBar* objects = FWindow->addToolBar(S("Objecten"));
    objects->setObjectName(S("TBObjecten"));
    objects->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Makes a menu command and registers it in three places. The menu shows it. The form needs it
    // as well, because a shortcut with this context works only while the focus is in a widget that
    // holds the action or in one of its children. FActions is the list that Action searches.
    auto action = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& key,
                         std::function<void()> run) {
        auto* a = Named<QAction>(S(name), text, this);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, [run] { Qumodlg::RunAction(run); });
        menu->addAction(a);
        addAction(a);
        FActions.append(a);
        return a;
    };

    QMenu* file = bar->addMenu(S("&Bestand"));
    action(file, "ANew", S("&Nieuw"), QKeySequence::New, [this] {
        if (AskSaveChanges())
            NewLayout();
    });
    // Unsaved changes are settled before the file dialog opens; a cancel in either one leaves the
    // current layout open.
    action(file, "AOpen", S("&Openen..."), QKeySequence::Open, [this] {
        if (!AskSaveChanges())
            return;
        const QString name = QFileDialog::getOpenFileName(this, S("Lay-out openen"), QFileInfo(FFileName).path(),
                                                          cFileFilter);
        if (!name.isEmpty())
            OpenFile(name);
    });
    action(file, "ASave", S("&Opslaan"), QKeySequence::Save, [this] { Save(); });
    action(file, "ASaveAs", S("Opslaan &als..."), QKeySequence(), [this] {
        const QString name = QFileDialog::getSaveFileName(this, S("Lay-out opslaan als"), FFileName, cFileFilter);
        if (!name.isEmpty())
            SaveAs(name);
    });
    file->addSeparator();
    action(file, "APreview", S("&Voorbeeld"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Preview(); });
    action(file, "AReloadData", S("&Gegevens vernieuwen"), QKeySequence(), [this] {
        LoadDataFiles();
        RefreshDataTree();
    });
    file->addSeparator();
    action(file, "AClose", S("&Sluiten"), QKeySequence(), [this] { close(); });

    QMenu* edit = bar->addMenu(S("B&ewerken"));
    // These two come from the undo stack, which enables and disables them and adds the name of the
    // step to their text. They are therefore not made by the helper above and are registered by
    // hand.
    QAction* undo = FUndo->createUndoAction(this, S("&Ongedaan maken"));
    undo->setObjectName(S("AUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = FUndo->createRedoAction(this, S("O&pnieuw"));
    redo->setObjectName(S("ARedo"));
    redo->setShortcut(QKeySequence::Redo);
    for (QAction* a : {undo, redo}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        edit->addAction(a);
        addAction(a);
        FActions.append(a);
    }
    edit->addSeparator();
    action(edit, "ACut", S("&Knippen"), QKeySequence::Cut, [this] { CutSelection(); });
    action(edit, "ACopy", S("K&opiëren"), QKeySequence::Copy, [this] { CopySelection(); });
    action(edit, "APaste", S("&Plakken"), QKeySequence::Paste, [this] { Paste(); });
    action(edit, "ADelete", S("&Verwijderen"), QKeySequence::Delete, [this] { DeleteSelection(); });
    edit->addSeparator();
    action(edit, "ASelectAll", S("&Alles selecteren"), QKeySequence::SelectAll, [this] {
        if (TReportXmlNode* band = FCanvas->TargetBand())
            FCanvas->SelectObjects(FDocument->Objects(band));
    });
    action(edit, "AEditText", S("&Tekst bewerken..."), QKeySequence(), [this] {
        if (!FCanvas->SelectedObjects().isEmpty())
            EditMemo(FCanvas->SelectedObjects().front());
    });
    action(edit, "AEditHighlights", S("&Markeringen..."), QKeySequence(), [this] { EditHighlights(); });
    action(edit, "ALoadPicture", S("Afbeelding &laden..."), QKeySequence(), [this] { ChoosePicture(); });
    edit->addSeparator();
    action(edit, "AEditScript", S("&Script van de lay-out..."), QKeySequence(), [this] { EditScript(); });
    action(edit, "AEditVariables", S("&Variabelen..."), QKeySequence(), [this] { EditVariables(); });

    QMenu* insert = bar->addMenu(S("&Invoegen"));
    QMenu* bands = insert->addMenu(S("&Band"));
    for (TReportBandType type : BandTypes) {
        QAction* a = bands->addAction(TReportDocument::BandCaption(type));
        connect(a, &QAction::triggered, this, [this, type] { Qumodlg::RunAction([&] { AddBand(int(type)); }); });
    }
    insert->addSeparator();
    for (const TObjectTool& tool : ObjectTools) {
        const TReportObjectType type = tool.Type;
        // This only arms the tool; the object is placed by a later click in a band. A page without
        // bands is refused here, before the user is asked to click in one.
        QAction* a = action(insert, tool.Name, TReportDocument::ObjectCaption(type), QKeySequence(), [this, type] {
            if (FDocument->Bands(FCanvas->Page()).isEmpty())
                Qumoutils::RaiseClientError(S("Voeg eerst een band toe."));
            FCanvas->StartInsert(type);
            ShowMessage(S("Klik in een band om het object te plaatsen."));
        });
        objects->addAction(a);
    }

    QMenu* align = bar->addMenu(S("&Uitlijnen"));
    // The first of each pair is the kind that AlignSelection compares with, and also the tail of
    // the action's name: left becomes AAlign_left, which the alignment toolbar below looks up.
    const std::pair<const char*, const char*> aligns[] = {
        {"left", "&Links uitlijnen"},          {"right", "&Rechts uitlijnen"},
        {"top", "&Boven uitlijnen"},           {"bottom", "&Onder uitlijnen"},
        {"hcenter", "Horizontaal &centreren"}, {"vcenter", "&Verticaal centreren"},
        {"hspace", "&Horizontaal verdelen"},   {"vspace", "V&erticaal verdelen"},
        {"width", "Zelfde &breedte"},          {"height", "Zelfde &hoogte"},
    };
    for (const auto& [kind, text] : aligns) {
        const QString k = S(kind);
        QByteArray name = "AAlign_" + QByteArray(kind);
        action(align, name.constData(), S(text), QKeySequence(), [this, k] { AlignSelection(k); });
    }

    QMenu* page = bar->addMenu(S("&Pagina"));
    action(page, "AAddPage", S("Pagina &toevoegen"), QKeySequence(), [this] { AddPage(); });
    action(page, "ADeletePage", S("Pagina &verwijderen"), QKeySequence(), [this] { DeletePage(); });
    action(page, "APageSettings", S("Pagina-&instellingen"), QKeySequence(), [this] {
        FCanvas->ClearSelection();
        ShowMessage(S("De eigenschappen van de pagina staan rechts."));
    });

    QMenu* view = bar->addMenu(S("Beel&d"));
    // A checkable action has already changed its state when triggered is sent, so isChecked gives
    // the new setting.
    QAction* snap = action(view, "ASnap", S("Op &raster plaatsen"), QKeySequence(), [this] {
        FCanvas->SetSnapToGrid(Action(S("ASnap"))->isChecked());
    });
    snap->setCheckable(true);
    snap->setChecked(true);
    // Zooming in and out use the same factor, so they are opposite steps: 1.0 goes to 1.25 and
    // from there back to 1.0.
    action(view, "AZoomIn", S("In&zoomen"), QKeySequence::ZoomIn, [this] { FCanvas->SetZoom(FCanvas->Zoom() * 1.25); });
    action(view, "AZoomOut", S("Uit&zoomen"), QKeySequence::ZoomOut,
           [this] { FCanvas->SetZoom(FCanvas->Zoom() / 1.25); });
    action(view, "AZoom100", S("&Ware grootte"), QKeySequence(), [this] { FCanvas->SetZoom(1.0); });

    // The toolbar: the common commands, the page and the grid.
    for (const char* name : {"ANew", "AOpen", "ASave", "APreview"})
        tools->addAction(Action(S(name)));
    tools->addSeparator();
    for (const char* name : {"AUndo", "ARedo", "ACut", "ACopy", "APaste", "ADelete"})
        tools->addAction(Action(S(name)));
    tools->addSeparator();
    tools->addWidget(new QLabel(S(" Pagina: ")));
    FPageCombo = Named<QComboBox>(S("CBPagina"));
    // The signal activated comes only from the user and not from setCurrentIndex, so RefreshPages
    // can set the box without ShowPage being called back.
    connect(FPageCombo, &QComboBox::activated, this, [this](int index) { ShowPage(index); });
    tools->addWidget(FPageCombo);
    tools->addAction(Action(S("AAddPage")));
    tools->addSeparator();
    tools->addAction(snap);
    QToolBar* alignBar = FWindow->addToolBar(S("Uitlijnen"));
    alignBar->setObjectName(S("TBUitlijnen"));
    alignBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<const char*, const char*> shortAligns[] = {
        {"AAlign_left", "Links"}, {"AAlign_right", "Rechts"}, {"AAlign_top", "Boven"}, {"AAlign_bottom", "Onder"},
        {"AAlign_hspace", "Verdeel hor."}, {"AAlign_vspace", "Verdeel vert."}, {"AAlign_width", "Zelfde breedte"},
        {"AAlign_height", "Zelfde hoogte"}};
    for (const auto& [name, text] : shortAligns) {
        QAction* a = Action(S(name));
        QToolButton* b = new QToolButton;
        // Setting the default action copies its long menu text to the button, so the short text
        // has to be set after it.
        b->setDefaultAction(a);
        b->setText(S(text));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        alignBar->addWidget(b);
    }
}

// ---------------------------------------------------------------- changes

void TReportDesignerForm::BeginChange()
{
    // Calls may be nested. Only the outermost one takes the snapshot, so that an edit made of
    // smaller edits becomes one undo step. The selection is kept with the XML, before the edit can
    // alter it.
    if (FChangeDepth++ == 0) {
        FBefore = FDocument->RootXml();
        FSelectionBefore = SelectionNames();
    }
}

void TReportDesignerForm::EndChange(const QString& text)
{
    // At depth 0 no edit is open, for instance after a failed one has reset the counter, and the
    // call is ignored. At depth 2 the first call only counts down to 1, and the second finishes
    // the edit.
    if (FChangeDepth == 0 || --FChangeDepth > 0)
        return;
    const QString after = FDocument->RootXml();
    // An edit that leaves the XML as it was gives no undo step, so it does not mark the layout as
    // changed. The panels are refreshed all the same.
    if (after != FBefore)
        FUndo->push(new TDesignSnapshotCommand(this, text.isEmpty() ? S("Wijziging") : text, FBefore, FSelectionBefore,
                                               after, SelectionNames(), PageIndex()));
    FCanvas->Reload();
    RefreshPages();
    RefreshBands();
    RefreshInspector();
}

// Runs an edit between BeginChange and EndChange. BeginChange only reads the layout, so node
// pointers taken before the call can be used inside the callback. After an exception they cannot,
// as Restore has replaced the tree by then.
void TReportDesignerForm::Change(const QString& text, const std::function<void()>& change)
{
    BeginChange();
    try {
        change();
    } catch (...) {
        // A change that fails leaves the layout as it was.
        FChangeDepth = 0;
        Restore(FBefore, FSelectionBefore, PageIndex());
        // Passed on so that the calling method stops here too and does not go on with elements
        // that Restore has replaced.
        throw;
    }
    EndChange(text);
}

// Serves undo, redo and the rollback of a failed edit. The canvas gets the document anew after the
// XML is replaced, and only then the page and the selection. An index outside the pages, such as
// -1, is skipped, and so is a name the layout does not have.
void TReportDesignerForm::Restore(const QString& xml, const QStringList& selection, int page)
{
    FDocument->SetRootXml(xml);
    const QList<TReportXmlNode*> pages = FDocument->Pages();
    FCanvas->SetDocument(FDocument.get());
    if (page >= 0 && page < pages.size())
        FCanvas->SetPage(pages[page]);
    QList<TReportXmlNode*> objects;
    TReportXmlNode* band = nullptr;
    for (const QString& name : selection) {
        TReportXmlNode* node = FDocument->FindByName(name);
        if (TReportDocument::IsBand(node))
            band = node;
        else if (node)
            objects.append(node);
    }
    // When the names include a band, the band is selected and the objects are not.
    if (band)
        FCanvas->SelectBand(band);
    else
        FCanvas->SelectObjects(objects);
    RefreshPages();
    RefreshBands();
    RefreshInspector();
}

// The counterpart of the lookup in Restore. It depends on names being unique, which SetProperty
// checks when an element is renamed.
QStringList TReportDesignerForm::SelectionNames() const
{
    QStringList names;
    if (FCanvas->SelectedBand())
        names.append(FCanvas->SelectedBand()->Attribute(S("Name")));
    for (const TReportXmlNode* object : FCanvas->SelectedObjects())
        names.append(object->Attribute(S("Name")));
    return names;
}

// Gives -1 when the canvas shows no page of this document, a value that Restore skips.
int TReportDesignerForm::PageIndex() const
{
    return int(FDocument->Pages().indexOf(FCanvas->Page()));
}

// ---------------------------------------------------------------- layout file

void TReportDesignerForm::NewLayout()
{
    // The same document object is emptied and used again. The undo steps hold XML of the previous
    // layout and have to go, or an undo would bring that layout back into the new one.
    FDocument->New();
    FFileName.clear();
    FCanvas->SetDocument(FDocument.get());
    FUndo->clear();
    FUndo->setClean();
    RefreshPages();
    RefreshBands();
    RefreshInspector();
    RefreshTitle();
}

void TReportDesignerForm::OpenFile(const QString& fileName)
{
    // Loads into a separate document first: when loading throws, the open layout, its undo steps
    // and its file name are untouched. A file that does not exist gives an empty layout under that
    // name, and saving then creates the file.
    auto document = std::make_unique<TReportDocument>();
    if (QFileInfo::exists(fileName))
        document->LoadFromFile(fileName);
    FUndo->clear();
    // The previous document is destroyed here, so SetDocument has to follow before anything else
    // uses the canvas.
    FDocument = std::move(document);
    FFileName = fileName;
    FCanvas->SetDocument(FDocument.get());
    FUndo->setClean();
    LoadDataFiles();
    RefreshDataTree();
    RefreshPages();
    RefreshBands();
    RefreshInspector();
    RefreshTitle();
    // Comes last because LoadDataFiles may write to the same status line, where a later text
    // replaces an earlier one.
    if (!FDocument->LoadWarnings().isEmpty())
        ShowMessage(FDocument->LoadWarnings().join(QLatin1Char(' ')));
}

// False means that nothing was saved, whether the file dialog was cancelled or the writing failed.
// AskSaveChanges passes this on, so a cancel in the file dialog also stops the closing or opening
// that asked for it.
bool TReportDesignerForm::Save()
{
    if (FFileName.isEmpty()) {
        const QString name = QFileDialog::getSaveFileName(this, S("Lay-out opslaan als"), QString(), cFileFilter);
        return !name.isEmpty() && SaveAs(name);
    }
    return SaveAs(FFileName);
}

bool TReportDesignerForm::SaveAs(const QString& fileName)
{
    // The file name, the saved flag and the clean state change only after the file is written. A
    // failed save therefore keeps the old name and the star in the title.
    const bool ok = Qumodlg::RunAction([&] { FDocument->SaveToFile(fileName); });
    if (!ok)
        return false;
    FFileName = fileName;
    FSaved = true;
    FUndo->setClean();
    RefreshTitle();
    ShowMessage(Sysutils::Format(S("Bewaard in %s."), {fileName}));
    return true;
}

bool TReportDesignerForm::Modified() const
{
    // Follows the undo stack, so undoing everything since the last save counts as unmodified
    // again.
    return !FUndo->isClean();
}

// True means that the caller may go on and drop the current layout: it was unchanged, it is saved,
// or the user chose not to keep it. A cancel and a failed save both give false.
bool TReportDesignerForm::AskSaveChanges()
{
    if (!Modified())
        return true;
    switch (Qumodlg::QumoQuestion(S("De lay-out is gewijzigd. Wijzigingen bewaren?"), mbYesNoCancel)) {
    case mrYes:
        return Save();
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TReportDesignerForm::closeEvent(QCloseEvent* event)
{
    // The window's close button arrives here first, Escape arrives in reject. Whichever comes
    // first asks, and the flag keeps the other from asking a second time.
    if (!FClosingChecked && !AskSaveChanges()) {
        event->ignore();
        return;
    }
    // QDialog closes through reject(), which need not ask again.
    FClosingChecked = true;
    TQumoDlg::closeEvent(event);
    FClosingChecked = false;
}

void TReportDesignerForm::reject()
{
    if (!FClosingChecked && !AskSaveChanges())
        return;
    FClosingChecked = true;
    TQumoDlg::reject();
    // Cleared again, so that a later attempt to close this window asks anew.
    FClosingChecked = false;
}

void TReportDesignerForm::RefreshTitle()
{
    const QString name = FFileName.isEmpty() ? S("Nieuwe lay-out") : QFileInfo(FFileName).fileName();
    setWindowTitle(S("Formuliergenerator - ") + name + (Modified() ? S(" *") : QString()));
}

void TReportDesignerForm::ShowMessage(const QString& text)
{
    FStatus->setText(text);
}

// ---------------------------------------------------------------- data

void TReportDesignerForm::SetDesignData(TReportDesignData data)
{
    FData = std::move(data);
    LoadDataFiles();
    RefreshDataTree();
}

// The caller's datasets come first, so AddBand binds a new data band to one of those when there
// are any. The pointers in the second part belong to FOwnedData and end with the next
// LoadDataFiles.
QList<std::pair<QString, TDataSet*>> TReportDesignerForm::DataSets() const
{
    return FData.DataSets + FFileData;
}

void TReportDesignerForm::LoadDataFiles()
{
    // The pointers go before their owners: FFileData refers to the datasets that clearing
    // FOwnedData destroys.
    FFileData.clear();
    FOwnedData.clear();
    if (!FData.OnGetReportDataFile)
        return;
    // Collects the names to fetch: those announced by the caller, and those that a band or object
    // in the layout refers to. A name from the layout is added once, without regard to case, so
    // KLANT and Klant ask for one file.
    QStringList names = FData.DataNames;
    for (TReportXmlNode* page : FDocument->Pages()) {
        QList<TReportXmlNode*> nodes = FDocument->Bands(page);
        for (TReportXmlNode* band : FDocument->Bands(page))
            nodes += FDocument->Objects(band);
        for (TReportXmlNode* node : nodes) {
            const QString name = node->Attribute(S("DataSetName"));
            if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
                names.append(name);
        }
    }
    for (const QString& name : std::as_const(names)) {
        // A dataset that the caller has bound wins over a file of the same name, which is then not
        // asked for.
        const bool bound = std::any_of(FData.DataSets.begin(), FData.DataSets.end(), [&](const auto& d) {
            return d.first.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (bound)
            continue;
        Appqumoglue::MaybeInitAppPrint();
        QString fileName = Printmanager::PrintManager()->TempDataFilename();
        // The handler receives a temporary file name along with the dataset's name. If the file
        // name is empty afterwards, or the file is missing or has no content, there is no data
        // under this name and it is passed over without a message.
        FData.OnGetReportDataFile(name, fileName);
        if (fileName.isEmpty() || QFileInfo(fileName).size() == 0)
            continue;
        auto dataSet = std::make_unique<TDataSet>();
        try {
            dataSet->LoadFromFile(fileName);
        } catch (const std::exception& e) {
            // An unreadable file costs only its own dataset; the loop goes on with the other
            // names.
            ShowMessage(Sysutils::Format(S("De gegevens '%s' konden niet gelezen worden: %s"),
                                         {name, QString::fromUtf8(e.what())}));
            continue;
        }
        dataSet->SetName(name);
        // The plain pointer stays good after the move below, since moving a unique_ptr does not
        // move the object it owns.
        FFileData.append({name, dataSet.get()});
        FOwnedData.push_back(std::move(dataSet));
    }
}

void TReportDesignerForm::RefreshDataTree()
{
    FDataTree->Fill(DataSets(), FDocument->Variables());
}

TPreparedReport TReportDesignerForm::PrepareReport()
{
    // Works from the document in memory, so edits that are not saved yet are in the report too.
    // ToLayout writes to the renderer's log, which keeps its remarks together with those of the
    // rendering.
    TReportRenderer renderer;
    std::shared_ptr<const TReportLayout> layout = FDocument->ToLayout(renderer.Log());
    renderer.SetLayout(layout);
    // A name may be bound to null, and such an entry is left out. An open dataset is put back on
    // its first row, because an earlier run may have left it further on. A closed one is still
    // handed over, but not moved.
    for (const auto& [name, dataSet] : DataSets()) {
        if (!dataSet)
            continue;
        if (dataSet->Active())
            dataSet->First();
        renderer.SetDataSet(name, dataSet);
    }
    renderer.SetVariables(FData.Variables);
    return renderer.Prepare();
}

// Gives null when preparing the report failed. Otherwise the preview deletes itself when it is
// closed, so a caller must not delete it or use the pointer after that.
TReportPreviewForm* TReportDesignerForm::Preview()
{
    TPreparedReport report;
    if (!Qumodlg::RunAction([&] { report = PrepareReport(); }))
        return nullptr;
    auto* preview = new TReportPreviewForm(std::move(report), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::WindowModal);
    preview->resize(900, 800);
    preview->show();
    return preview;
}

// ---------------------------------------------------------------- panels

void TReportDesignerForm::SelectionChanged()
{
    // Several selection changes before the timer runs lead to a single refresh.
    if (FRefreshQueued)
        return;
    // Editors of the inspector may be what changed the selection: they are
    // rebuilt once their signal is done.
    FRefreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        FRefreshQueued = false;
        RefreshInspector();
        RefreshBands();
    });
}

void TReportDesignerForm::RefreshPages()
{
    const QList<TReportXmlNode*> pages = FDocument->Pages();
    FPageCombo->clear();
    // The user reads "Pagina 1"; the page keeps its name in the file.
    for (int i = 0; i < pages.size(); ++i)
        FPageCombo->addItem(S("Pagina %1").arg(i + 1), pages.at(i)->Attribute(S("Name")));
    FPageCombo->setCurrentIndex(int(pages.indexOf(FCanvas->Page())));
}

void TReportDesignerForm::RefreshBands()
{
    // Clearing and filling the list changes its current row, and without the blocker that would
    // select other bands on the canvas. The index is -1 when no band is selected, which leaves the
    // list without a current row.
    const QSignalBlocker blocker(FBandList);
    FBandList->clear();
    const QList<TReportXmlNode*> bands = FDocument->Bands(FCanvas->Page());
    for (TReportXmlNode* band : bands) {
        TReportBandType type = TReportBandType::btMasterData;
        TReportDocument::BandTypeOf(band, type);
        QString text = TReportDocument::BandCaption(type) + S(": ") + band->Attribute(S("Name"));
        if (!band->Attribute(S("DataSetName")).isEmpty())
            text += S(" (") + band->Attribute(S("DataSetName")) + S(")");
        FBandList->addItem(text);
    }
    FBandList->setCurrentRow(int(bands.indexOf(FCanvas->SelectedBand())));
}

// A band goes before objects, and the page comes last. Clearing the selection is therefore all
// that APageSettings has to do to show the page's properties.
QList<TReportXmlNode*> TReportDesignerForm::InspectedNodes() const
{
    if (FCanvas->SelectedBand())
        return {FCanvas->SelectedBand()};
    if (!FCanvas->SelectedObjects().isEmpty())
        return FCanvas->SelectedObjects();
    return FCanvas->Page() ? QList<TReportXmlNode*>{FCanvas->Page()} : QList<TReportXmlNode*>{};
}

// Gives the value that the inspected elements share, or an empty text when they differ: widths of
// 20 and 30 give empty, 20 and 20 give 20. An empty result can also mean that the shared value is
// itself empty.
QString TReportDesignerForm::PropertyText(const QString& attribute) const
{
    QString value;
    // Needed beside the value, because an empty value of the first element must be compared with
    // the others too and not be taken for 'nothing read yet'.
    bool first = true;
    for (TReportXmlNode* node : InspectedNodes()) {
        for (const Designprops::TPropDef& prop : Designprops::PropertiesOf(*node)) {
            if (prop.Attribute != attribute)
                continue;
            const QString v = Designprops::PropertyValue(*node, prop);
            if (!first && v != value)
                return QString();
            value = v;
            first = false;
        }
    }
    return value;
}

// Sets one attribute on all inspected elements in a single undo step, either on all of them or on
// none.
bool TReportDesignerForm::SetProperty(const QString& attribute, const QString& value)
{
    const QList<TReportXmlNode*> nodes = InspectedNodes();
    if (attribute == QLatin1String("Name")) {
        // A name must be unique, so it cannot be given to several elements at once. An element may
        // keep its own name, as the one found is then the element itself. On a clash the inspector
        // is rebuilt to show the old name again.
        if (nodes.size() != 1)
            return false;
        TReportXmlNode* other = FDocument->FindByName(value.trimmed());
        if (other && other != nodes.front()) {
            Qumodlg::QumoError(Sysutils::Format(S("Er bestaat al een onderdeel met de naam '%s'."), {value}));
            RefreshInspector();
            return false;
        }
    }
    bool ok = true;
    QString caption;
    BeginChange();
    for (TReportXmlNode* node : nodes) {
        for (const Designprops::TPropDef& prop : Designprops::PropertiesOf(*node)) {
            if (prop.Attribute != attribute)
                continue;
            caption = prop.Caption;
            if (!Designprops::SetPropertyValue(*node, prop, value.trimmed() == value ? value : value))
                ok = false;
        }
    }
    // One refusal takes back the whole edit: if the last of three objects refuses, the first two
    // have already been changed and are restored as well. The depth is reset by hand, because
    // EndChange would record the half-made edit as a step.
    if (!ok) {
        FChangeDepth = 0;
        Restore(FBefore, FSelectionBefore, PageIndex());
        Qumodlg::QumoError(Sysutils::Format(S("'%s' is geen geldige waarde voor %s."), {value, caption}));
        return false;
    }
    // A sub-report's page, a band's data: the data tree follows.
    EndChange(Sysutils::Format(S("%s wijzigen"), {caption}));
    if (attribute == QLatin1String("DataSetName"))
        RefreshBands();
    return true;
}

void TReportDesignerForm::RefreshInspector()
{
    // Removes the rows of the previous selection together with their editors. With nothing to
    // inspect the table stays empty.
    FInspector->setRowCount(0);
    const QList<TReportXmlNode*> nodes = InspectedNodes();
    if (nodes.isEmpty())
        return;
    // The properties all inspected elements share, in the order of the first.
    QList<Designprops::TPropDef> props = Designprops::PropertiesOf(*nodes.front());
    // A property stays only if each of the other elements has one with the same attribute. A memo
    // with a line keeps the geometry, Frame.Width and Frame.Color, for example, under the captions
    // of the element selected first.
    for (qsizetype i = 1; i < nodes.size(); ++i) {
        const QList<Designprops::TPropDef> other = Designprops::PropertiesOf(*nodes[i]);
        props.removeIf([&](const Designprops::TPropDef& p) {
            return std::none_of(other.begin(), other.end(),
                                [&](const Designprops::TPropDef& o) { return o.Attribute == p.Attribute; });
        });
    }
    if (nodes.size() > 1)
        props.removeIf([](const Designprops::TPropDef& p) { return p.Attribute == QLatin1String("Name"); });
    FInspector->setRowCount(int(props.size()));
    for (int row = 0; row < props.size(); ++row) {
        const Designprops::TPropDef prop = props[row];
        auto* caption = new QTableWidgetItem(prop.Caption);
        caption->setFlags(Qt::ItemIsEnabled);
        caption->setToolTip(prop.Attribute);
        FInspector->setItem(row, 0, caption);
        const QString value = PropertyText(prop.Attribute);
        // Gives the editor a name without special characters: Font.Name becomes E_Font_Name and
        // @Text becomes E_Text.
        const QString objectName = S("E_") + QString(prop.Attribute).remove(QLatin1Char('@')).replace(QLatin1Char('.'), QLatin1Char('_'));
        // One edit can commit twice, by choosing an entry and then by leaving the field, and a
        // field that is left unchanged commits as well. The comparison with the current value
        // drops these. It also keeps an untouched empty field, shown for elements that differ,
        // from emptying the property in all of them.
        auto commit = [this, attribute = prop.Attribute](const QString& text) {
            // Later: the editor that calls this is rebuilt by the change.
            QTimer::singleShot(0, this, [this, attribute, text] {
                if (PropertyText(attribute) != text)
                    Qumodlg::RunAction([&] { SetProperty(attribute, text); });
            });
        };
        QWidget* editor = nullptr;
        switch (prop.Kind) {
        case Designprops::TPropKind::pkFlag: {
            auto* box = new QCheckBox;
            box->setChecked(value == QLatin1String("True"));
            // For a flag an empty value means that the elements differ, which is shown as a
            // half-checked box.
            if (value.isEmpty())
                box->setCheckState(Qt::PartiallyChecked);
            connect(box, &QCheckBox::clicked, this,
                    [commit](bool checked) { commit(checked ? S("True") : S("False")); });
            editor = box;
            break;
        }
        case Designprops::TPropKind::pkChoice:
        case Designprops::TPropKind::pkDataSet:
        case Designprops::TPropKind::pkPage:
        case Designprops::TPropKind::pkColor: {
            auto* combo = new QComboBox;
            QStringList choices = prop.Choices;
            if (prop.Kind == Designprops::TPropKind::pkDataSet) {
                // Starts with an empty entry, so that an element can be unbound. The box is
                // editable for names of datasets that are not available in the designer.
                choices = {QString()};
                for (const auto& d : DataSets())
                    choices.append(d.first);
                combo->setEditable(true);
            } else if (prop.Kind == Designprops::TPropKind::pkPage) {
                for (const TReportXmlNode* page : FDocument->Pages())
                    choices.append(page->Attribute(S("Name")));
            } else if (prop.Kind == Designprops::TPropKind::pkColor) {
                choices = {QString(), S("#000000"), S("#ffffff"), S("#808080"), S("#c0c0c0"), S("#ff0000"),
                           S("#008000"), S("#0000ff"), S("#000080"), S("#ffff00")};
                combo->setEditable(true);
            } else if (prop.Attribute == QLatin1String("Font.Name")) {
                combo->setEditable(true);
            }
            // A stored value outside the list is added to it; otherwise the box could not show
            // what the layout holds.
            if (!value.isEmpty() && !choices.contains(value))
                choices.append(value);
            for (const QString& c : choices) {
                combo->addItem(c);
                if (prop.Kind == Designprops::TPropKind::pkColor && !c.isEmpty()) {
                    QPixmap swatch(12, 12);
                    swatch.fill(QColor::fromString(c));
                    combo->setItemIcon(combo->count() - 1, QIcon(swatch));
                }
            }
            // For elements that differ the value is empty and may not be in the list. The index is
            // then -1, and no entry appears as chosen.
            combo->setCurrentIndex(int(choices.indexOf(value)));
            if (combo->isEditable())
                combo->setEditText(value);
            connect(combo, &QComboBox::textActivated, this, [commit](const QString& text) { commit(text); });
            if (combo->isEditable())
                connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                        [commit, combo] { commit(combo->currentText()); });
            editor = combo;
            break;
        }
        case Designprops::TPropKind::pkMemo: {
            // Shows the first 60 characters on one line. The text is not edited in the cell but in
            // the memo editor, for the object selected first.
            auto* button = new QPushButton(value.left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')));
            button->setStyleSheet(S("text-align: left"));
            connect(button, &QPushButton::clicked, this, [this] {
                if (!FCanvas->SelectedObjects().isEmpty())
                    EditMemo(FCanvas->SelectedObjects().front());
            });
            editor = button;
            break;
        }
        default: {
            auto* line = new QLineEdit(value);
            connect(line, &QLineEdit::editingFinished, this, [commit, line] { commit(line->text()); });
            editor = line;
            break;
        }
        }
        editor->setObjectName(objectName);
        FInspector->setCellWidget(row, 1, editor);
    }
}

// ---------------------------------------------------------------- bands

TReportXmlNode* TReportDesignerForm::AddBand(int bandType)
{
    TReportXmlNode* page = FCanvas->Page();
    if (!page)
        return nullptr;
    TReportXmlNode* band = nullptr;
    Change(S("Band toevoegen"), [&] {
        band = FDocument->AddBand(page, TReportBandType(bandType));
        // A data band takes the first known dataset.
        if (band->HasAttribute(S("RowCount")) && !DataSets().isEmpty()) {
            // A fixed row count is for a band without a dataset. Once a dataset is bound the rows
            // come from there, so the count goes.
            band->SetAttribute(S("DataSetName"), DataSets().front().first);
            band->RemoveAttribute(S("RowCount"));
        }
    });
    FCanvas->SelectBand(band);
    return band;
}

// Places the bands from top to bottom in the given order. Heights of 40 and 60 give tops of 20 and
// 80, as 20 + 40 + 20 = 80. It writes to the elements, so it belongs inside a Change.
void TReportDesignerForm::Restack(const QList<TReportXmlNode*>& bands)
{
    double top = cBandGap;
    for (TReportXmlNode* band : bands) {
        band->SetNumber(S("Top"), top);
        top += band->Number(S("Height")) + cBandGap;
    }
}

void TReportDesignerForm::DeleteBand()
{
    TReportXmlNode* band = FCanvas->SelectedBand();
    // The error must end the method here: the code below uses the band without another check.
    if (!band)
        Qumoutils::RaiseClientError(S("Kies eerst een band."));
    if (!FDocument->Objects(band).isEmpty()
        && Qumodlg::QumoQuestion(Sysutils::Format(S("Band %s en haar objecten verwijderen?"),
                                                  {band->Attribute(S("Name"))}))
               != mrYes)
        return;
    // The canvas lets go of the band before it is taken out, so that it does not hold on to a
    // removed element. This happens before the snapshot of Change, so an undo brings the band back
    // unselected.
    FCanvas->ClearSelection();
    Change(S("Band verwijderen"), [&] { band->Parent()->Take(band); });
}

void TReportDesignerForm::MoveBand(int delta)
{
    TReportXmlNode* band = FCanvas->SelectedBand();
    if (!band)
        Qumoutils::RaiseClientError(S("Kies eerst een band."));
    QList<TReportXmlNode*> bands = FDocument->Bands(FCanvas->Page());
    const qsizetype index = bands.indexOf(band);
    // The delta is -1 for up and 1 for down. A move past either end does nothing and leaves no
    // undo step.
    const qsizetype target = index + delta;
    if (target < 0 || target >= bands.size())
        return;
    Change(S("Band verplaatsen"), [&] {
        // Only the Top values are rewritten; the band elements keep their place in the document
        // tree.
        bands.swapItemsAt(index, target);
        Restack(bands);
    });
}

// ---------------------------------------------------------------- objects

void TReportDesignerForm::DeleteSelection()
{
    if (FCanvas->SelectedBand()) {
        DeleteBand();
        return;
    }
    // A copy of the list, since the selection of the canvas is cleared before the objects are
    // removed.
    const QList<TReportXmlNode*> objects = FCanvas->SelectedObjects();
    if (objects.isEmpty())
        return;
    FCanvas->ClearSelection();
    Change(S("Verwijderen"), [&] {
        for (TReportXmlNode* object : objects)
            object->Parent()->Take(object);
    });
}

// Puts the objects on the clipboard in two forms: as XML under one root element for Paste, and
// their texts joined by line ends for other programs. With no objects selected the clipboard keeps
// what it has.
void TReportDesignerForm::CopySelection()
{
    const QList<TReportXmlNode*> objects = FCanvas->SelectedObjects();
    if (objects.isEmpty())
        return;
    QString xml = S("<Objects>");
    QStringList texts;
    for (const TReportXmlNode* object : objects) {
        xml += object->ToXml();
        texts.append(Designprops::MemoText(*object));
    }
    xml += S("</Objects>");
    auto* mime = new QMimeData;
    mime->setData(S(cObjectsMime), xml.toUtf8());
    mime->setText(texts.join(QLatin1Char('\n')));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
}

void TReportDesignerForm::CutSelection()
{
    CopySelection();
    DeleteSelection();
}

void TReportDesignerForm::Paste()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(S(cObjectsMime)))
        return;
    TReportXmlNode* band = FCanvas->TargetBand();
    if (!band)
        Qumoutils::RaiseClientError(S("Voeg eerst een band toe."));
    // The root element owns the objects read from the clipboard and goes at the end of the method.
    // Without a root there is nothing to paste.
    std::unique_ptr<TReportXmlNode> list = TReportXmlNode::FromXml(QString::fromUtf8(mime->data(S(cObjectsMime))));
    if (!list)
        return;
    QList<TReportXmlNode*> pasted;
    Change(S("Plakken"), [&] {
        for (TReportXmlNode* element : list->Elements()) {
            if (!TReportDocument::IsObject(element))
                continue;
            // The parsed elements stay with their list, so the document gets a clone that it can
            // own.
            std::unique_ptr<TReportXmlNode> copy = element->Clone();
            // A copy over its original moves a grid step aside.
            if (FDocument->FindByName(copy->Attribute(S("Name")))) {
                // After a cut the name is no longer in the layout, and the object returns to the
                // position it had. After a copy the name is still there, and the offset keeps the
                // new object from covering the old one.
                copy->SetNumber(S("Left"), copy->Number(S("Left")) + FCanvas->GridSize());
                copy->SetNumber(S("Top"), copy->Number(S("Top")) + FCanvas->GridSize());
            }
            pasted.append(FDocument->InsertCopy(band, std::move(copy)));
        }
    });
    FCanvas->SelectObjects(pasted);
}

void TReportDesignerForm::AlignSelection(const QString& kind)
{
    QList<TReportXmlNode*> objects = FCanvas->SelectedObjects();
    // Distributing keeps the outer two objects in place, so it needs a third one to move. This
    // minimum also keeps the division by size - 1 further down from being one by zero.
    const bool spacing = kind == QLatin1String("hspace") || kind == QLatin1String("vspace");
    if (objects.size() < (spacing ? 3 : 2)) {
        ShowMessage(spacing ? S("Kies minstens drie objecten.") : S("Kies minstens twee objecten."));
        return;
    }
    // Positions on the page, so that objects of different bands line up.
    auto rectOf = [this](const TReportXmlNode* o) {
        // The canvas gives zoomed positions. Dividing by the zoom gives the units in which Left,
        // Top, Width and Height are stored.
        const QRectF r = FCanvas->ObjectRect(o);
        return QRectF(r.topLeft() / FCanvas->Zoom(), r.size() / FCanvas->Zoom());
    };
    auto moveTo = [&](TReportXmlNode* o, double x, double y) {
        const QRectF r = rectOf(o);
        // Left and Top count from the band while x and y are on the page, so the difference is
        // added. An object with Left 10 that lies at 50 on the page and must go to 70 gets 10 + 70
        // - 50 = 30. A result below zero becomes 0, so that the object does not leave its band at
        // the left or top.
        o->SetNumber(S("Left"), std::max(0.0, o->Number(S("Left")) + x - r.left()));
        o->SetNumber(S("Top"), std::max(0.0, o->Number(S("Top")) + y - r.top()));
    };
    Change(S("Uitlijnen"), [&] {
        // The object selected first sets the measure for the others and stays as it is, which is
        // why the aligning loop below starts at 1.
        const QRectF anchor = rectOf(objects.front());
        if (spacing) {
            const bool h = kind == QLatin1String("hspace");
            std::sort(objects.begin(), objects.end(), [&](const TReportXmlNode* a, const TReportXmlNode* b) {
                return h ? rectOf(a).left() < rectOf(b).left() : rectOf(a).top() < rectOf(b).top();
            });
            // Three objects of width 20 that span 0 to 120 leave 120 - 60 = 60 free. The gap is 60
            // / 2 = 30, and they come at 0, 50 and 100. When the objects need more room than there
            // is, the gap is negative and the overlap is spread evenly.
            const QRectF first = rectOf(objects.front());
            const QRectF last = rectOf(objects.back());
            double total = 0;
            for (const TReportXmlNode* o : objects)
                total += h ? rectOf(o).width() : rectOf(o).height();
            const double room = h ? last.right() - first.left() : last.bottom() - first.top();
            const double gap = (room - total) / double(objects.size() - 1);
            double pos = h ? first.left() : first.top();
            for (TReportXmlNode* o : objects) {
                const QRectF r = rectOf(o);
                moveTo(o, h ? pos : r.left(), h ? r.top() : pos);
                pos += (h ? r.width() : r.height()) + gap;
            }
            // Leaves only the callback; Change still finishes the edit and records the step.
            return;
        }
        for (qsizetype i = 1; i < objects.size(); ++i) {
            TReportXmlNode* o = objects[i];
            // Each alignment moves along one axis and passes the object's own position for the
            // other. The last two kinds change the size and leave the position alone.
            const QRectF r = rectOf(o);
            if (kind == QLatin1String("left"))
                moveTo(o, anchor.left(), r.top());
            else if (kind == QLatin1String("right"))
                moveTo(o, anchor.right() - r.width(), r.top());
            else if (kind == QLatin1String("top"))
                moveTo(o, r.left(), anchor.top());
            else if (kind == QLatin1String("bottom"))
                moveTo(o, r.left(), anchor.bottom() - r.height());
            else if (kind == QLatin1String("hcenter"))
                moveTo(o, anchor.center().x() - r.width() / 2, r.top());
            else if (kind == QLatin1String("vcenter"))
                moveTo(o, r.left(), anchor.center().y() - r.height() / 2);
            else if (kind == QLatin1String("width"))
                o->SetNumber(S("Width"), anchor.width());
            else if (kind == QLatin1String("height"))
                o->SetNumber(S("Height"), anchor.height());
        }
    });
}

void TReportDesignerForm::EditMemo(TReportXmlNode* object)
{
    TReportObjectType type = TReportObjectType::otMemo;
    if (!TReportDocument::ObjectTypeOf(object, type)
        || (type != TReportObjectType::otMemo && type != TReportObjectType::otRichText))
        return;
    QString text = Designprops::MemoText(*object);
    if (!Reportdesigner::EditText(this, object->Attribute(S("Name")), text, DataSets(), FDocument->Variables()))
        return;
    // SetProperty works on whatever is inspected, so the selection is narrowed to this object
    // first. Otherwise the other selected objects would get the same text.
    FCanvas->SelectObjects({object});
    SetProperty(S("@Text"), text);
}

// ---------------------------------------------------------------- script, variables, highlights, pictures

void TReportDesignerForm::SetLayoutScript(const QString& text)
{
    Change(S("Script wijzigen"), [&] { FDocument->SetScriptText(text); });
}

void TReportDesignerForm::SetLayoutVariables(const QList<TReportVariable>& variables)
{
    Change(S("Variabelen wijzigen"), [&] { FDocument->SetVariables(variables); });
    // EndChange refreshes the pages, bands and inspector but not the data tree, which lists the
    // variables too.
    RefreshDataTree();
}

void TReportDesignerForm::SetHighlights(TReportXmlNode* object, const QList<TReportHighlight>& highlights)
{
    if (!object)
        return;
    const QString name = object->Attribute(S("Name"));
    Change(S("Markeringen wijzigen"), [&] { FDocument->SetHighlights(object, highlights); });
    // Looked up by name after the change, so that the new selection does not depend on the pointer
    // from before it.
    if (TReportXmlNode* again = FDocument->FindByName(name))
        FCanvas->SelectObjects({again});
}

bool TReportDesignerForm::LoadPicture(TReportXmlNode* object, const QString& fileName)
{
    TReportObjectType type = TReportObjectType::otMemo;
    if (!TReportDocument::ObjectTypeOf(object, type) || type != TReportObjectType::otPicture)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Qumodlg::QumoError(Sysutils::Format(S("Het bestand '%s' kan niet gelezen worden: %s"), {fileName, file.errorString()}));
        return false;
    }
    // The file is read before the change begins, so one that cannot be opened never touches the
    // layout.
    const QByteArray bytes = file.readAll();
    bool ok = false;
    const QString name = object->Attribute(S("Name"));
    Change(S("Afbeelding laden"), [&] { ok = FDocument->SetPicture(object, bytes); });
    if (!ok) {
        Qumodlg::QumoError(Sysutils::Format(S("'%s' is geen afbeelding die gelezen kan worden."), {fileName}));
        return false;
    }
    if (TReportXmlNode* again = FDocument->FindByName(name))
        FCanvas->SelectObjects({again});
    return true;
}

void TReportDesignerForm::EditScript()
{
    QString text = FDocument->ScriptText();
    // The editor works with single line feeds.
    text.replace(S("\r\n"), S("\n"));
    if (Reportdesigner::EditText(this, S("Script van de lay-out"), text, DataSets(), FDocument->Variables()))
        SetLayoutScript(text);
}

void TReportDesignerForm::EditVariables()
{
    QString text = Reportdesigner::VariablesText(FDocument->Variables());
    // ParseVariables raises an error at the first bad line. It has finished before
    // SetLayoutVariables starts, so a typing error leaves the layout as it was.
    if (Reportdesigner::EditText(this, S("Variabelen (naam = expressie)"), text, DataSets(), FDocument->Variables()))
        SetLayoutVariables(Reportdesigner::ParseVariables(text));
}

void TReportDesignerForm::EditHighlights()
{
    const QList<TReportXmlNode*> selected = FCanvas->SelectedObjects();
    TReportObjectType type = TReportObjectType::otPicture;
    // The size is tested first, so that front is only called on a list of exactly one.
    if (selected.size() != 1 || !TReportDocument::ObjectTypeOf(selected.front(), type)
        || type != TReportObjectType::otMemo)
        Qumoutils::RaiseClientError(S("Kies eerst één tekstobject."));
    TReportXmlNode* memo = selected.front();
    // The text has room for colours only. The name, size and style of a highlight's font are taken
    // from the memo when the text is parsed.
    QString text = Reportdesigner::HighlightsText(FDocument->Highlights(memo));
    if (Reportdesigner::EditText(this, S("Markeringen (voorwaarde | tekstkleur | vulkleur)"), text, DataSets(),
                                 FDocument->Variables()))
        SetHighlights(memo, Reportdesigner::ParseHighlights(text, Designprops::FontOf(*memo)));
}

void TReportDesignerForm::ChoosePicture()
{
    const QList<TReportXmlNode*> selected = FCanvas->SelectedObjects();
    TReportObjectType type = TReportObjectType::otMemo;
    if (selected.size() != 1 || !TReportDocument::ObjectTypeOf(selected.front(), type)
        || type != TReportObjectType::otPicture)
        Qumoutils::RaiseClientError(S("Kies eerst één afbeelding."));
    const QString name = QFileDialog::getOpenFileName(this, S("Afbeelding laden"), QString(),
                                                      S("Afbeeldingen (*.png *.jpg *.jpeg *.bmp)"));
    if (!name.isEmpty())
        LoadPicture(selected.front(), name);
}

// ---------------------------------------------------------------- pages

void TReportDesignerForm::AddPage()
{
    TReportXmlNode* page = nullptr;
    Change(S("Pagina toevoegen"), [&] { page = FDocument->AddPage(); });
    // EndChange refreshed the panels while the old page was still shown, so they are filled again
    // for the new one.
    FCanvas->SetPage(page);
    RefreshPages();
    RefreshBands();
    RefreshInspector();
}

void TReportDesignerForm::DeletePage()
{
    const QList<TReportXmlNode*> pages = FDocument->Pages();
    if (pages.size() < 2)
        Qumoutils::RaiseClientError(S("Een lay-out heeft minstens één pagina."));
    TReportXmlNode* page = FCanvas->Page();
    if (Qumodlg::QumoQuestion(Sysutils::Format(S("Pagina %s en alles erop verwijderen?"), {page->Attribute(S("Name"))}))
        != mrYes)
        return;
    // The canvas moves to another page before this one is removed: to the second when the first
    // goes, and to the first in the other cases.
    FCanvas->SetPage(pages.front() == page ? pages[1] : pages.front());
    Change(S("Pagina verwijderen"), [&] { FDocument->Root()->Take(page); });
}

// The index is a position in the page box, which RefreshPages fills in the order of the document's
// pages. An index outside that range, -1 included, is ignored.
void TReportDesignerForm::ShowPage(int index)
{
    const QList<TReportXmlNode*> pages = FDocument->Pages();
    if (index < 0 || index >= pages.size())
        return;
    FCanvas->SetPage(pages[index]);
    RefreshPages();
    RefreshBands();
    RefreshInspector();
}

// ---------------------------------------------------------------- memo editor

namespace Reportdesigner {

QString VariablesText(const QList<TReportVariable>& variables)
{
    QStringList lines;
    for (const TReportVariable& v : variables)
        lines << v.Name + S(" = ") + v.Expression;
    return lines.join(QLatin1Char('\n'));
}

QList<TReportVariable> ParseVariables(const QString& text)
{
    QList<TReportVariable> variables;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so that the number in an error matches the
        // line in the editor.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        // Splits at the first equals sign only: 'Groot = A = B' gives the name Groot and the
        // expression 'A = B'. A line without the sign gets an empty name and is refused, while an
        // empty expression is accepted.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? QString() : line.left(eq).trimmed();
        static const QRegularExpression identifier(S("^[A-Za-z_][A-Za-z0-9_ ]*$"));
        if (name.isEmpty() || !identifier.match(name).hasMatch())
            Qumoutils::RaiseClientError(Sysutils::Format(S("Regel %d van de variabelen is geen 'naam = expressie': %s"),
                                                         {int(i + 1), line}));
        variables.append({name, line.mid(eq + 1).trimmed()});
    }
    return variables;
}

namespace {

QString ColorWord(const QColor& color)
{
    return color.isValid() ? color.name() : QString();
}

// An empty word is valid and gives an invalid QColor, by which ParseHighlights knows that this
// colour is not to be applied. A word that is no colour raises an error with the line number.
QColor ParseColorWord(const QString& word, int line)
{
    if (word.isEmpty())
        return QColor();
    const QColor color = QColor::fromString(word);
    if (!color.isValid())
        Qumoutils::RaiseClientError(Sysutils::Format(S("Regel %d van de markeringen: '%s' is geen kleur."), {line, word}));
    return color;
}

} // namespace

QString HighlightsText(const QList<TReportHighlight>& highlights)
{
    QStringList lines;
    for (const TReportHighlight& h : highlights) {
        // The first three parts are always written, empty or not, because only the position tells
        // a text colour from a fill. A yellow fill alone gives 'A > 1 |  | #ffff00'.
        QStringList parts{h.Condition, h.ApplyFont ? ColorWord(h.Font.Color) : QString(),
                          h.ApplyFill ? ColorWord(h.FillColor) : QString()};
        if (!h.Visible)
            parts << S("verborgen");
        lines << parts.join(S(" | "));
    }
    return lines.join(QLatin1Char('\n'));
}

QList<TReportHighlight> ParseHighlights(const QString& text, const TReportFont& font)
{
    QList<TReportHighlight> highlights;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const int line = int(i + 1);
        const QStringList parts = lines.at(i).split(QLatin1Char('|'));
        TReportHighlight h;
        h.Font = font;
        // A split gives at least one part, so the first can be read directly. The later ones are
        // read with value, which gives an empty text for a missing part: 'A > 1 | red' means red
        // text, no fill, visible.
        h.Condition = parts.at(0).trimmed();
        if (h.Condition.isEmpty() || parts.size() > 4)
            Qumoutils::RaiseClientError(Sysutils::Format(S("Regel %d van de markeringen is geen 'voorwaarde | tekstkleur "
                                                           "| vulkleur': %s"),
                                                         {line, lines.at(i).trimmed()}));
        const QColor fontColor = ParseColorWord(parts.value(1).trimmed(), line);
        h.ApplyFont = fontColor.isValid();
        if (fontColor.isValid())
            h.Font.Color = fontColor;
        h.FillColor = ParseColorWord(parts.value(2).trimmed(), line);
        h.ApplyFill = h.FillColor.isValid();
        const QString hidden = parts.value(3).trimmed();
        // Only this one word, in upper or lower case, is accepted as the fourth part. Something
        // else raises an error rather than silently counting as visible.
        if (!hidden.isEmpty() && hidden.compare(S("verborgen"), Qt::CaseInsensitive) != 0)
            Qumoutils::RaiseClientError(Sysutils::Format(S("Regel %d van de markeringen: '%s' is geen 'verborgen'."),
                                                         {line, hidden}));
        h.Visible = hidden.isEmpty();
        highlights.append(h);
    }
    return highlights;
}

// Shows the text beside the data tree and changes the caller's text only after OK. On a cancel it
// returns false and leaves the text alone, so callers can stop there.
bool EditText(QWidget* parent, const QString& caption, QString& text,
              const QList<std::pair<QString, TDataSet*>>& dataSets, const QList<TReportVariable>& variables)
{
    QDialog dialog(parent);
    dialog.setObjectName(S("MemoEditor"));
    dialog.setWindowTitle(S("Tekst bewerken - ") + caption);
    dialog.resize(760, 460);
    auto* layout = new QVBoxLayout(&dialog);
    auto* splitter = new QSplitter;
    auto* edit = Named<QPlainTextEdit>(S("MText"), text);
    auto* tree = new TDesignDataTree;
    tree->Fill(dataSets, variables);
    splitter->addWidget(edit);
    splitter->addWidget(tree);
    splitter->setSizes({460, 280});
    layout->addWidget(splitter, 1);
    auto* insert = Named<QPushButton>(S("BInvoegen"), S("E&xpressie invoegen"));
    auto insertExpression = [edit, tree] {
        // An item without an expression inserts nothing. Otherwise the expression goes in square
        // brackets at the cursor, in place of the selected text if there is any.
        const QString expression = TDesignDataTree::Expression(tree->currentItem());
        if (expression.isEmpty())
            return;
        edit->insertPlainText(QLatin1Char('[') + expression + QLatin1Char(']'));
        edit->setFocus();
    };
    QObject::connect(insert, &QPushButton::clicked, &dialog, insertExpression);
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, &dialog, insertExpression);
    auto* row = new QHBoxLayout;
    row->addWidget(insert);
    row->addStretch(1);
    row->addWidget(Qumodlg::AddOkCancelButtons(&dialog, [&dialog] { dialog.accept(); }));
    layout->addLayout(row);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The editor gives single line feeds; for a memo, SetPropertyValue turns them into pairs
    // again.
    text = edit->toPlainText();
    return true;
}

// Opens the window without waiting for it. The window deletes itself when it is closed, so the
// caller must not delete it or use the pointer after that.
TReportDesignerForm* StartDefaultDesigner(QWidget* parent)
{
    auto* designer = new TReportDesignerForm(parent);
    designer->setAttribute(Qt::WA_DeleteOnClose);
    designer->NewLayout();
    designer->show();
    return designer;
}

} // namespace Reportdesigner

// ---------------------------------------------------------------- report object

TReport::TReport(QString fileName)
    : FFileName(std::move(fileName))
{
}

TReport::~TReport() = default;

// Names are compared without regard to case, and binding a name again replaces its dataset. Only
// the pointer is kept, so the dataset has to live until Edit returns. Null is allowed;
// PrepareReport leaves such an entry out.
void TReport::SetDataSet(const QString& name, TDataSet* dataSet)
{
    for (auto& d : FDataSets) {
        if (d.first.compare(name, Qt::CaseInsensitive) == 0) {
            d.second = dataSet;
            return;
        }
    }
    FDataSets.append({name, dataSet});
}

bool TReport::Edit(QWidget* parent)
{
    TReportDesignerForm designer(parent);
    // The layout is opened before the data is set. The form has no data handler yet, so OpenFile
    // fetches no files, and SetDesignData then fetches them once, with the dataset names of the
    // layout already known.
    designer.OpenFile(FFileName);
    TReportDesignData data;
    data.DataSets = FDataSets;
    data.DataNames = DataNames;
    data.Variables = Variables;
    data.OnGetReportDataFile = OnGetReportDataFile;
    designer.SetDesignData(std::move(data));
    FDesigning = true;
    designer.exec();
    FDesigning = false;
    // What counts is whether the layout was saved from the window, not the way the window was
    // closed, so the result of exec is not used.
    return designer.Saved();
}
