// The main window's actions over the current screen: their enabling and
// what they call, the report and filter drop-downs, the window list, the
// status bar, the search screens and the module navigator.

#include "widgets/Styleicons.h"
#include "Testserver.h"
#include "Pdftext.h"

#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "files/Xlsx.h"
#include "rtl/Inifiles.h"
#include "widgets/Formmanager.h"
#include "widgets/Mainform.h"
#include "widgets/Menuitems.h"
#include "widgets/Modulesform.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoshortcuts.h"
#include "widgets/Qumostatus.h"
#include "widgets/Ribbon.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchmanager.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>

namespace {

// A screen that answers every question of the main window as the test
// says, and records what the actions ask of it.
class TAntwoordForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAntwoordForm)
public:
    // The overrides below answer from public fields, so a test can change an answer while the
    // screen stays open. The data source is a real one, since the selection, filter and export
    // tests work on its rows. The order of the two reports counts: the drop-down test takes entry
    // 1 and expects "Adressen".
    explicit TAntwoordForm(QWidget* parent = nullptr)
        : TQumoDBForm(parent)
    {
        SetCaption(QStringLiteral("Antwoorden"));
        CDS = CreateClientDataSet(QStringLiteral("DSPLeerlingen"));
        CDS->SetIDField(QStringLiteral("LL_ID"));
        SetMainDataSource(CreateDataSource(CDS));
        AddReportDef(QStringLiteral("Klaslijst"), QStringLiteral("Klaslijst.arf"), true);
        AddReportDef(QStringLiteral("Adressen"), QStringLiteral("Adressen.arf"));
    }

    bool AllowsPrint() const override { return Print; }
    bool HasSigningDocs() const override { return Signing; }
    bool AllowsAddCols() const override { return AddCols; }
    bool AllowsSort() const override { return SortOK; }
    // Hides the state the base class works out from the dataset, so the main window sees the
    // number the test sets. Tests that want the worked-out state call
    // form->TQumoDBForm::FilterState() with the class name in front.
    int FilterState() const override { return Filter; }
    bool AllowsExport() const override { return Export; }
    bool AllowsExtraPrint() const override { return false; }
    bool AllowsDefaultValues() const override { return Defaults; }
    // One kind at a time: with MessageKind 1 the screen accepts kind 1 and refuses kind 0. The
    // initial -1 equals neither, so both message actions start disabled.
    bool AllowsMessaging(int kind) const override { return kind == MessageKind; }
    bool HasCachedDatasets() const override { return Cached; }
    // Writes down the call instead of printing, as value, colon, report name. APrint without a
    // chosen report leaves "0:", the drop-down's second entry "1:Adressen".
    void PrintAction(int action, const QString& reportName) override
    {
        Printed.append(QStringLiteral("%1:%2").arg(action).arg(reportName));
    }

    TQumoClientDataSet* CDS = nullptr;
    bool Print = false, Signing = false, AddCols = false, SortOK = false, Export = false, Defaults = false, Cached = false;
    int Filter = 0;
    int MessageKind = -1;
    QStringList Printed;
};

class MainActionsTest : public ::testing::Test
{
protected:
    // The configuration folder and the application key are set before the main window is made, so
    // that its construction already runs under them. ApplicationManager() returns a reference to
    // one shared object, hence the copy kept for TearDown. The connection comes last, as it needs
    // both the server and the window.
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        qputenv("QUMO_CONFIG_DIR", FConfig.path().toUtf8());
        FSavedApp = Mgrapp::ApplicationManager();
        Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("CSQumoActieTest"));
        FServer.MakeDefault();
        FMain = std::make_unique<TQumoMainForm>();
        FMain->SetConnection(FServer.Connection());
    }
    // The window goes first, while the server and the registries it may still use exist. The
    // search and form registries, the application manager and the environment variable outlive a
    // test, so each is emptied or put back here; a registration left behind would change what the
    // next test finds enabled.
    void TearDown() override
    {
        FMain.reset();
        SearchManager().Clear();
        FormManager().Clear();
        Mgrapp::ApplicationManager() = FSavedApp;
        qunsetenv("QUMO_CONFIG_DIR");
    }

    // The dataset is opened before the screen is handed to the main window, so the first update of
    // the actions already sees a current record. The tests do not delete the returned form; they
    // use the pointer while its window is open.
    TAntwoordForm* Show()
    {
        auto* form = new TAntwoordForm;
        form->InitializeForm();
        form->CDS->Open();
        FMain->DoShowQumoForm(*form);
        FMain->UpdateActions();
        return form;
    }
    // Only a lookup, without an update: a property read through it is as old as the last
    // UpdateActions. Tests that check an image therefore call Enabled first.
    QAction* A(const char* name) { return FMain->Action(QString::fromLatin1(name)); }
    // As the program does before every use: the actions follow the screen first.
    void Trigger(const char* name)
    {
        // ASSERT_NE leaves only this helper when the name is unknown; the failure is recorded and
        // the calling test goes on.
        FMain->UpdateActions();
        ASSERT_NE(A(name), nullptr) << name;
        A(name)->trigger();
    }
    // An ASSERT cannot be used in a function that returns a value, so a missing action is recorded
    // with EXPECT_NE and answered with false. A misspelt name thus also fails the tests that
    // expect false.
    bool Enabled(const char* name)
    {
        FMain->UpdateActions();
        QAction* action = A(name);
        EXPECT_NE(action, nullptr) << name;
        return action && action->isEnabled();
    }

    // The order of these members matters: they are destroyed from the last to the first. The main
    // window is declared last so that it never outlives the scripted dialogs, the server or the
    // configuration folder.
    QTemporaryDir FConfig;
    TApplicationManager FSavedApp;
    TTestServer FServer;
    TScriptedDialogs FDialogs;
    std::unique_ptr<TQumoMainForm> FMain;
};

TEST_F(MainActionsTest, EachActionFollowsItsRuleAndCallsTheScreen)
{
    // Without a screen the screen's actions are off, the program's own on.
    for (const char* name : {"APrint", "APreview", "APDFExport", "AReportToKast", "ADocSign", "AAddCols", "ASort",
                             "ADefineFilter", "AExport", "AExportToExcel", "ASendSMSMessage", "AToggleSelect"})
        EXPECT_FALSE(Enabled(name)) << name;
    for (const char* name : {"AShowLastChanges", "AAboutForm", "AModuleList", "AShowTransferStatistics", "ASneltoetsen",
                             "ADuplicateWindow", "Alock"})
        EXPECT_TRUE(Enabled(name)) << name;

    // From here on one screen serves the whole test, and what a step changes stays changed for the
    // steps after it. New checks must allow for the switches, selection and cursor left by the
    // earlier ones.
    TAntwoordForm* form = Show();
    // One switch of the screen turns its actions on, and only those.
    const struct
    {
        // A pointer to a member, so each row of the table can name the field it switches;
        // form->*rule.Switch then sets that field on the screen.
        bool TAntwoordForm::*Switch;
        std::vector<const char*> Actions;
    } rules[] = {
        {&TAntwoordForm::Print, {"APrint", "APreview", "APDFExport", "AMailReport"}},
        {&TAntwoordForm::AddCols, {"AAddCols"}},
        {&TAntwoordForm::SortOK, {"ASort"}},
        {&TAntwoordForm::Export, {"AExportToWord", "AExportToExcel", "AExport"}},
        {&TAntwoordForm::Defaults, {"ADefaultValues", "ASaveRecordDefault", "ASaveFieldDefault", "AClearRecDefault",
                                     "AClearFieldDefault"}},
        {&TAntwoordForm::Cached, {"ARefreshDatasets"}},
    };
    for (const auto& rule : rules) {
        // Earlier switches stay on, so this loop also shows that they do not reach further than
        // their own actions. With Export just turned on, ADefaultValues must still be off until
        // Defaults follows.
        for (const char* name : rule.Actions)
            EXPECT_FALSE(Enabled(name)) << name;
        form->*rule.Switch = true;
        for (const char* name : rule.Actions)
            EXPECT_TRUE(Enabled(name)) << name;
    }
    // Signing and the cabinet need a cabinet the user may add to.
    form->Signing = true;
    // Print and Signing are both true at this point, so what keeps these two actions off is the
    // cabinet. PdfIntoTheScreensCabinet adds a KASTSCHERM row for its own screen and sees
    // AReportToKast enabled.
    EXPECT_FALSE(Enabled("ADocSign"));
    EXPECT_FALSE(Enabled("AReportToKast"));

    // The print actions pass their value; the report drop-down prints the
    // report clicked.
    for (const char* name : {"APrint", "APreview", "APDFExport"})
        Trigger(name);
    // The text after the colon is empty because no report was chosen. The list also proves the
    // order and that each action called the screen just once.
    EXPECT_EQ(form->Printed, (QStringList{QStringLiteral("0:"), QStringLiteral("1:"), QStringLiteral("2:")}));
    QMenu* drop = FMain->Menu(QStringLiteral("BMPReview"));
    ASSERT_NE(drop, nullptr);
    // The menu is filled in answer to this signal. Emitting it by hand builds the entries without
    // opening a popup, which would wait for a user.
    emit drop->aboutToShow();
    ASSERT_EQ(drop->actions().size(), 2);
    EXPECT_NE(dynamic_cast<TQumoPrintBarButton*>(drop->actions().at(1)), nullptr);
    EXPECT_EQ(Menuitems::ReportNameOf(drop->actions().at(1)), QStringLiteral("Adressen"));
    // The entry belongs to the preview's drop-down, so it passes value 1, as APreview does, now
    // with the report's name.
    drop->actions().at(1)->trigger();
    EXPECT_EQ(form->Printed.last(), QStringLiteral("1:Adressen"));
    // An entry that carries no report prints nothing.
    EXPECT_EQ(Menuitems::ReportNameOf(FMain->Action(QStringLiteral("APrint"))), QString());

    // Message kinds: the SMS action asks for kind 1, mail for kind 0.
    form->MessageKind = 1;
    EXPECT_TRUE(Enabled("ASendSMSMessage"));
    EXPECT_FALSE(Enabled("ASendEmailMessage"));
    form->MessageKind = 0;
    EXPECT_FALSE(Enabled("ASendSMSMessage"));
    EXPECT_TRUE(Enabled("ASendEmailMessage"));

    // The filter's image follows the state; state 0 turns it off.
    const struct
    {
        // For state 0 only the enabling is checked, so the image number in that row is not
        // compared. An ordinary screen with state 1 keeps image 10, while 2 and 3 show 39 and 38.
        int State;
        bool On;
        int Image;
    } filters[] = {{0, false, 10}, {1, true, 10}, {2, true, 39}, {3, true, 38}};
    for (const auto& f : filters) {
        form->Filter = f.State;
        EXPECT_EQ(Enabled("ADefineFilter"), f.On) << f.State;
        if (f.On) {
            EXPECT_EQ(A("ADefineFilter")->property("ImageIndex").toInt(), f.Image) << f.State;
        }
    }

    // Record selection: image 41 for a row not selected, 42 once toggled.
    EXPECT_TRUE(Enabled("AToggleSelect"));
    EXPECT_EQ(A("AToggleSelect")->property("ImageIndex").toInt(), 41);
    EXPECT_TRUE(Enabled("ASelectCurrent"));
    EXPECT_FALSE(Enabled("ADeselectCurrent"));
    EXPECT_FALSE(Enabled("AClearSelection"));
    Trigger("AToggleSelect");
    // Read without another UpdateActions: Trigger updates before the action runs, so the toggle
    // itself has to lead to the new image.
    EXPECT_EQ(A("AToggleSelect")->property("ImageIndex").toInt(), 42);
    EXPECT_FALSE(Enabled("ASelectCurrent"));
    EXPECT_TRUE(Enabled("ADeselectCurrent"));
    EXPECT_TRUE(Enabled("AFilterSelection"));
    // The first row stays selected while the cursor moves, so selecting the second row as well
    // makes two ids. Without this step ASelectCurrent would be asked for a row that is already
    // selected.
    form->CDS->Next();
    Trigger("ASelectCurrent");
    EXPECT_EQ(form->CDS->SelectedIDs().size(), 2);
    Trigger("AFilterSelection");
    EXPECT_EQ(form->CDS->RecordCount(), 2) << "only the selected rows show";
    form->Filter = 3;
    // The qualified call passes by the override and its Filter field, so this 3 comes from the
    // dataset's selection filter and not from the line above.
    EXPECT_EQ(form->TQumoDBForm::FilterState(), 3) << "the selection is a filter of the user";
    // Clearing the selection must also lift the filter built on it: the list goes from 2 rows back
    // to 40 and the worked-out state from 3 to 1. If only the selection were dropped, the user
    // would be left with a filtered list.
    Trigger("AClearSelection");
    EXPECT_EQ(form->CDS->RecordCount(), 40); // the pupils and the adult-education participants
    EXPECT_FALSE(form->CDS->HasSelection());
    EXPECT_EQ(form->TQumoDBForm::FilterState(), 1);
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(MainActionsTest, FilterMenuSwitchesTheNamedFilters)
{
    TAntwoordForm* form = Show();
    form->CDS->AddNamedFilter(QStringLiteral("Meisjes"), QStringLiteral("LL_GESLACHT = 'V'"));
    // The false in the last argument keeps this filter out of the menu. Two filters are added, but
    // the menu below must hold one entry.
    form->CDS->AddNamedFilter(QStringLiteral("Verborgen"), QStringLiteral("LL_ID > 0"), false);
    QMenu* menu = FMain->Menu(QStringLiteral("BMFIlters"));
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 1) << "visible filters only";
    auto* item = dynamic_cast<TQumoFilterBarButton*>(menu->actions().first());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(form->CDS->NamedFilterActive(QStringLiteral("Meisjes")));
    // 40 is the number of rows without a filter, so fewer means the condition reached the data and
    // not only the menu's check mark.
    EXPECT_LT(form->CDS->RecordCount(), 40);
    EXPECT_EQ(form->TQumoDBForm::FilterState(), 2);
    // The user's own filter: a condition that does not parse changes nothing.
    form->Filter = 1;
    // The answer has to be waiting before the action is triggered, since the input is asked for
    // while it runs. Filter is 1 because a state of 0 would leave ADefineFilter disabled. The open
    // parenthesis is what makes this condition unreadable.
    FDialogs.ExpectInput(QStringLiteral("LL_NAAM = ("));
    Trigger("ADefineFilter");
    EXPECT_FALSE(FDialogs.Texts().isEmpty());
    EXPECT_FALSE(form->CDS->NamedFilterActive(QStringLiteral("Eigen filter")));
    FDialogs.ExpectInput(QStringLiteral("LL_ID < 3"));
    Trigger("ADefineFilter");
    EXPECT_TRUE(form->CDS->NamedFilterActive(QStringLiteral("Eigen filter")));
    // Nothing here switches "Meisjes" off again, so the user's own filter takes precedence: 3 and
    // not the 2 seen above.
    EXPECT_EQ(form->TQumoDBForm::FilterState(), 3);
}

TEST_F(MainActionsTest, NewScreensStayInsideTheWorkArea)
{
    FMain->resize(800, 600);
    FMain->show();
    // Lets the pending show and layout events run first; the viewport's size is only worth
    // measuring after that.
    QCoreApplication::processEvents();
    const QRect area = FMain->MdiArea()->viewport()->rect();
    ASSERT_FALSE(area.isEmpty());
    // Screens wider than what is left beside the others, and one larger
    // than the whole area.
    for (const QSize size : {QSize(area.width() * 2 / 3, 200), QSize(area.width() * 2 / 3, 300),
                             QSize(area.width() + 300, area.height() + 200)}) {
        // The screens stay open, so each one is placed among those before it. In an area 780 wide
        // the first two are 520 each and cannot stand side by side, and the third asks for 1080
        // and must be made smaller.
        auto* form = new TQumoForm;
        form->resize(size);
        FMain->DoShowQumoForm(*form);
        QCoreApplication::processEvents();
        const QMdiSubWindow* window = FMain->MdiArea()->activeSubWindow();
        ASSERT_NE(window, nullptr);
        // A subwindow's geometry is relative to the viewport, as is the area measured above, so
        // the two can be compared without converting. The whole frame has to fit, not just the
        // screen in it.
        EXPECT_TRUE(area.contains(window->geometry())) << window->geometry().x() << "," << window->geometry().y() << " "
                                                       << window->width() << "x" << window->height();
    }
}

// A screen whose form rows need more height than the area has keeps that
// height (the rows are not squashed over each other) with its title bar at
// the top; the area scrolls to the rest.
TEST_F(MainActionsTest, AScreenTallerThanTheAreaKeepsTheHeightItsRowsNeed)
{
    FMain->resize(800, 600);
    FMain->show();
    QCoreApplication::processEvents();
    const QRect area = FMain->MdiArea()->viewport()->rect();
    ASSERT_FALSE(area.isEmpty());
    auto* form = new TQumoForm;
    // Forty rows of fields give the screen a minimum height from its layout. That minimum, and not
    // the size asked for by resize, is what the main window must respect.
    auto* rows = new QFormLayout(form);
    QList<QLineEdit*> edits;
    for (int i = 0; i < 40; ++i) {
        auto* edit = new QLineEdit(form);
        edits << edit;
        rows->addRow(QStringLiteral("Veld %1").arg(i), edit);
    }
    form->resize(area.width() / 2, area.height() * 2);
    FMain->DoShowQumoForm(*form);
    QCoreApplication::processEvents();
    const QMdiSubWindow* window = FMain->MdiArea()->activeSubWindow();
    ASSERT_NE(window, nullptr);
    // The precondition of the test: if the rows fitted in the area, the checks below would hold
    // without any special treatment.
    ASSERT_GT(form->minimumSizeHint().height(), area.height());
    EXPECT_GE(form->height(), form->minimumSizeHint().height());
    // The screen's total height is not enough proof, because a layout can still give single rows
    // too little; each field is measured against its own minimum.
    for (const QLineEdit* edit : std::as_const(edits))
        EXPECT_GE(edit->height(), edit->minimumSizeHint().height());
    // Only the top and the right edge are checked. The screen is taller than the area, so the
    // bottom has to lie outside it, but the title bar must stay within reach.
    EXPECT_EQ(window->geometry().top(), area.top());
    EXPECT_LE(window->geometry().right(), area.right());
}

TEST_F(MainActionsTest, WindowListStatusBarAndShortcuts)
{
    QStringList captions;
    for (const char* caption : {"Eerste", "Tweede", "Derde"}) {
        auto* form = new TQumoForm;
        form->SetCaption(QString::fromLatin1(caption));
        FMain->DoShowQumoForm(*form);
        captions << QString::fromLatin1(caption);
    }
    QMenu* windows = FMain->Menu(QStringLiteral("MWindows"));
    ASSERT_NE(windows, nullptr);
    // Taken before the window list is built. It tells the position of the first window entry and
    // is compared again once the list is cleared.
    const QList<QAction*> fixed = windows->actions();
    FMain->BuildWindowList(windows);
    QStringList listed;
    // The property marks the entries made for windows, which keeps the menu's fixed items out of
    // the comparison.
    for (QAction* action : windows->actions())
        if (action->property("QumoWindow").isValid())
            listed << action->text();
    EXPECT_EQ(listed, captions);
    // Choosing an entry shows that window.
    windows->actions().at(fixed.size())->trigger();
    EXPECT_EQ(FMain->GetCurrentForm()->Caption(), QStringLiteral("Eerste"));
    FMain->ClearWindowList(windows);
    EXPECT_EQ(windows->actions(), fixed) << "the fixed items stay";

    // The classic menus in their order.
    EXPECT_EQ(FMain->MenuBarTitles(), (QStringList{QStringLiteral("&Bestand"), QStringLiteral("B&ewerken"), QStringLiteral("&Record"),
                                                   QStringLiteral("&Modules"), QStringLiteral("&Vensters"), QStringLiteral("&Help")}));
    // "&Huidig venster..." needs a screen, "&Voorkeurinstellingen..." a session.
    QMenu* edit = FMain->Menu(QStringLiteral("MEdit"));
    // The enabling of these items is worked out when the menu is about to show, so the signal is
    // emitted again after the conditions change.
    emit edit->aboutToShow();
    EXPECT_TRUE(FMain->findChild<QAction*>(QStringLiteral("MIHuidigVenster"))->isEnabled());
    EXPECT_TRUE(FMain->findChild<QAction*>(QStringLiteral("AVoorkeuren"))->isEnabled());
    // Takes away both conditions: closing the screens removes the current one, the null connection
    // ends the session. The events run in between so that the closing is finished before the menu
    // is asked again.
    FMain->MdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    FMain->SetConnection(nullptr);
    emit edit->aboutToShow();
    EXPECT_FALSE(FMain->findChild<QAction*>(QStringLiteral("MIHuidigVenster"))->isEnabled());
    EXPECT_FALSE(FMain->findChild<QAction*>(QStringLiteral("AVoorkeuren"))->isEnabled());

    // The status bar: key state, container, status texts.
    ASSERT_NE(FMain->StatusPanel(2), nullptr);
    EXPECT_TRUE(FMain->StatusPanel(0)->text().contains(QStringLiteral("INS")));
    {
        // With no handler set, ShowStatus must still reach the window's own panel. The setter
        // returns the handler that was there, and it is put back straight after because it is
        // shared by the whole process.
        Qumostatus::IStatusHandler* previous = Qumostatus::SetStatusHandler(nullptr);
        Qumostatus::ShowStatus(QStringLiteral("Klaar"));
        EXPECT_EQ(FMain->StatusPanel(2)->text(), QStringLiteral("Klaar"));
        Qumostatus::SetStatusHandler(previous);
    }

    // The shortcuts of the set, in the set's order.
    QList<TQumoShortCut>& set = Qumoshortcuts::CurrentQumoShortCuts();
    const QList<TQumoShortCut> saved = set;
    // The position in the set decides which action gets the key: 16 belongs to AAddCols, 25 to
    // ADeselectCurrent and 0 to APrevious. Inserting a shortcut in the middle of the set would
    // shift these numbers.
    set[16].Key = QKeySequence(QStringLiteral("Ctrl+Shift+F9"));
    set[25].Key = QKeySequence(QStringLiteral("Ctrl+Shift+F10"));
    // Changing the set alone does not touch actions that already exist; this call carries the keys
    // over to them.
    FMain->ReloadSettings();
    EXPECT_EQ(FMain->Action(QStringLiteral("AAddCols"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F9")));
    EXPECT_EQ(FMain->Action(QStringLiteral("ADeselectCurrent"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F10")));
    EXPECT_EQ(FMain->Action(QStringLiteral("APrevious"))->shortcut(), set[0].Key);
    set = saved;
}

TEST_F(MainActionsTest, SearchScreensOfTheContext)
{
    // The class has to be registered first, because a search screen is only offered when its class
    // is known. The last check of this test shows the other case.
    FormManager().RegisterModuleForm(FormClass<TAntwoordForm>(), QStringLiteral("test"), QStringLiteral("Antwoorden"),
                                     QStringLiteral("Leerlingen"));
    EXPECT_FALSE(Enabled("AFind")) << "nothing registered";
    SearchManager().RegisterSearchForm({QStringLiteral("TAnderForm")}, QStringLiteral("Elders"), QStringLiteral("TAntwoordForm"));
    EXPECT_FALSE(Enabled("AFind")) << "not for this context";
    SearchManager().RegisterSearchForm({}, QStringLiteral("Leerlingen zoeken"), QStringLiteral("TAntwoordForm"));
    EXPECT_TRUE(Enabled("AFind")) << "offered everywhere";
    // The entry is kept per search class: this one replaces the entry offered everywhere, although
    // its caption differs. Without a screen there is no context to match, so AFind goes off again.
    SearchManager().RegisterSearchForm({QStringLiteral("tantwoordform")}, QStringLiteral("Zoeken"), QStringLiteral("TAntwoordForm"));
    EXPECT_FALSE(Enabled("AFind")) << "replaced by an entry for another context";
    Show();
    EXPECT_TRUE(Enabled("AFind")) << "the screen's own context, without regard to case";
    SearchManager().RegisterSearchForm({}, QStringLiteral("Onbekend"), QStringLiteral("TNietGeregistreerd"));
    // Four registrations leave one result: the three for TAntwoordForm replaced one another, and
    // TNietGeregistreerd has no registered class.
    EXPECT_EQ(SearchManager().SearchFormsFor(QStringLiteral("TAntwoordForm")).size(), 1) << "unknown classes are left out";
}

TEST_F(MainActionsTest, PdfIntoTheScreensCabinet)
{
    // The pupil documents cabinet is offered to the screen.
    FServer.Session()->Exec(QStringLiteral("INSERT INTO KASTSCHERM (S_ID, S_KAST_FK, S_SCHERM, S_OMSCHRIJVING) "
                                         "VALUES (90, 3, 'TLijstForm', 'Lijsten')"));
    // The class name must equal the S_SCHERM value inserted above, as the cabinets are looked up
    // by it. Unlike TAntwoordForm this screen overrides no answers and no PrintAction, so the base
    // class makes a real PDF.
    class TLijstForm : public TQumoDBForm
    {
        QUMO_FORM_CLASS(TLijstForm)
    public:
        TLijstForm()
        {
            SetCaption(QStringLiteral("Leerlingenlijst"));
            CDS = CreateClientDataSet(QStringLiteral("DSPLeerlingen"));
            CDS->SetIDField(QStringLiteral("LL_ID"));
            SetMainDataSource(CreateDataSource(CDS));
        }
        TQumoClientDataSet* CDS = nullptr;
    };
    auto* form = new TLijstForm;
    form->InitializeForm();
    form->CDS->Open();
    // Off the first row, so that the document must be filed under the current record and not under
    // whichever comes first.
    form->CDS->Next();
    FMain->DoShowQumoForm(*form);
    EXPECT_TRUE(Enabled("AReportToKast"));
    EXPECT_TRUE(Enabled("AExternalDocs"));
    EXPECT_FALSE(Enabled("ADocSign")) << "the screen has no documents to sign";
    const qint64 pupil = form->CDS->FieldByName(QStringLiteral("LL_ID"))->AsLargeInt();
    Trigger("AReportToKast");
    EXPECT_TRUE(FDialogs.Last().Text.contains(QStringLiteral("werd in de kast"))) << FDialogs.Texts().join('|').toStdString();

    TDocumentManager& manager = Mgrdocument::DocumentManager();
    TKasten kasten;
    manager.GetSchermKasten(QStringLiteral("TLijstForm"), kasten);
    // Exactly one cabinet, and fatal if not, because GetKast(0) is used next. The same holds for
    // the single document before GetDocument(0).
    ASSERT_EQ(kasten.Count(), 1);
    TDocumenten docs;
    manager.GetDocumentenForSource(*kasten.GetKast(0), pupil, docs);
    ASSERT_EQ(docs.Count(), 1);
    EXPECT_EQ(docs.GetDocument(0)->GetNaam(), QStringLiteral("Leerlingenlijst"));
    QTemporaryDir out;
    const QString copy = out.filePath(QStringLiteral("kopie.pdf"));
    // The document is read back out of the cabinet into a temporary file, so the check covers the
    // stored contents and not just the entry's name.
    manager.CopyDocumentFromKast(copy, *docs.GetDocument(0));
    const QString text = Pdftext::Text(copy);
    EXPECT_TRUE(text.contains(QStringLiteral("Leerlingenlijst"))) << text.toStdString();

    // Saved as PDF where the user says; the list's rows are in it.
    const QString file = out.filePath(QStringLiteral("lijst.pdf"));
    // Answers the save dialog with the path above. The handler holds local variables by reference,
    // so the previous one must be back before this test ends.
    const auto previous = Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString&, const QString&) { return file; });
    Trigger("APDFExport");
    Qumodlg::SetSaveFileNameHandler(previous);
    // The cursor stood on the second row during the export. Finding the first row's name in the
    // PDF shows that the list was printed and not only the current record.
    form->CDS->First();
    EXPECT_TRUE(Pdftext::Text(file).contains(form->CDS->FieldByName(QStringLiteral("LL_NAAM"))->AsString()));
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(MainActionsTest, ExportsWriteTheListsRows)
{
    TAntwoordForm* form = Show();
    form->Export = true;
    QTemporaryDir out;
    QString file;
    // The lambda holds file by reference, so one handler serves three exports: each sets the new
    // path before it triggers its action.
    const auto previous = Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString&, const QString&) { return file; });
    form->CDS->First();
    const QString naam = form->CDS->FieldByName(QStringLiteral("LL_NAAM"))->AsString();

    file = out.filePath(QStringLiteral("lijst.xlsx"));
    Trigger("AExportToExcel");
    TXlsxWorkbook book(file);
    const QString header = form->CDS->FieldByName(QStringLiteral("LL_NAAM"))->DisplayLabel();
    int column = -1;
    // The column is found by its header, so the test does not depend on the field order. Row 0
    // holds the headers and row 1 the first record; the search stops at the first match, and -1
    // means none was found.
    for (int c = 0; c < form->CDS->FieldCount() && column < 0; ++c)
        if (book.CellText(0, 0, c) == header)
            column = c;
    ASSERT_GE(column, 0);
    EXPECT_EQ(book.CellText(0, 1, column), naam);

    file = out.filePath(QStringLiteral("lijst.rtf"));
    Trigger("AExportToWord");
    QFile rtf(file);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray data = rtf.readAll();
    EXPECT_TRUE(data.startsWith("{\\rtf1"));
    EXPECT_GE(data.count("\\row"), 41) << "a header, twenty pupils and twenty participants";

    file = out.filePath(QStringLiteral("lijst.csv"));
    Trigger("AExport");
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Forty-one lines that each end in a line break split into 42 pieces, the last one empty. A
    // missing final break would give 41.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    EXPECT_TRUE(lines.at(0).contains("\"LL_ID\""));
    EXPECT_EQ(lines.size(), 42) << "header, forty rows and the last line end";
    // The cursor was put on the first row before the three exports. Each has to go through all the
    // rows and come back, or the user would lose the current record.
    EXPECT_EQ(form->CDS->RecNo(), 1) << "the cursor returns";
    Qumodlg::SetSaveFileNameHandler(previous);
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(MainActionsTest, ModuleNavigatorListsTheUsersMenu)
{
    FormManager().RegisterModuleForm(FormClass<TAntwoordForm>(), QStringLiteral("leerlingen"), QStringLiteral("Overzichten|Antwoorden"),
                                     QStringLiteral("Leerlingen"));
    // The navigator is built from the user's menu and not from the registrations, so the menu has
    // to be made after the form is registered.
    FormManager().SetUserMenu(FormManager().CreateMenuItems());
    TFModules modules;
    QString opened;
    // Stands in for opening the screen: it only notes the class name, which is enough to see which
    // entry was chosen.
    modules.OnOpenForm = [&](const TQumoMenuItem& item) { opened = item.FormClassName; };
    modules.CreateBarPager(FormManager().UserMenu());
    EXPECT_EQ(modules.Modules(), QStringList{QStringLiteral("leerlingen")});
    EXPECT_EQ(modules.Captions(), QStringList{QStringLiteral("leerlingen")}) << "no caption: the module's name";
    EXPECT_EQ(modules.Entries(QStringLiteral("leerlingen")), QStringList{QStringLiteral("Overzichten \u203A Antwoorden")});
    // The class is found without regard to case, but the callback receives the registered
    // spelling, as the next check shows.
    EXPECT_TRUE(modules.OpenEntry(QStringLiteral("tantwoordform")));
    EXPECT_EQ(opened, QStringLiteral("TAntwoordForm"));
    EXPECT_FALSE(modules.OpenEntry(QStringLiteral("TGeenForm")));

    // The page reads the caption the module gave itself; the entries and
    // the help still go by the module's name.
    FormManager().SetModuleCaption(QStringLiteral("LEERLINGEN"), QStringLiteral("Leerlingenadministratie"));
    QString help;
    modules.OnShowHelp = [&](const QString& module) { help = module; };
    // Built a second time on the same object to pick up the new caption. The lists must still hold
    // one module, so the call replaces the earlier pages and does not add to them.
    modules.CreateBarPager(FormManager().UserMenu());
    EXPECT_EQ(modules.Captions(), QStringList{QStringLiteral("Leerlingenadministratie")});
    EXPECT_EQ(modules.Entries(QStringLiteral("leerlingen")).size(), 1);
    // The button's name is built from the module's name and not from its caption, so it can still
    // be found after the caption has changed.
    auto* button = modules.findChild<QPushButton*>(QStringLiteral("BHelp_leerlingen"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(help, QStringLiteral("leerlingen"));
}

} // namespace

// A screen without a link bar of its own still offers its links: the
// record menu lists those whose screen exists, each needing a record.
TEST_F(MainActionsTest, TheRecordMenuOffersTheCurrentScreensLinks)
{
    FormManager().RegisterModuleForm(FormClass<TAntwoordForm>(), QStringLiteral("test"), QStringLiteral("Antwoorden"),
                                     QStringLiteral("Leerlingen"));
    auto* menu = FMain->findChild<QMenu*>(QStringLiteral("MKoppelingen"));
    ASSERT_NE(menu, nullptr);
    // Rebuilds the menu through its signal and then describes each entry by object name, or by
    // text if it has none, with " (uit)" added when disabled. A disabled link Fiche becomes
    // "MILink_Fiche (uit)".
    const auto entries = [&] {
        Q_EMIT menu->aboutToShow();
        QStringList names;
        for (QAction* action : menu->actions())
            names << (action->objectName().isEmpty() ? action->text() : action->objectName())
                         + (action->isEnabled() ? QString() : QStringLiteral(" (uit)"));
        return names;
    };
    EXPECT_EQ(entries(), QStringList{QStringLiteral("(geen koppelingen) (uit)")}) << "no screen";

    TAntwoordForm* form = Show();
    form->AddFormLink(QStringLiteral("Fiche"), QStringLiteral("Fiche"), QStringLiteral("TAntwoordForm"));
    form->AddFormLink(QStringLiteral("Elders"), QStringLiteral("Elders"), QStringLiteral("TNietGeregistreerd"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("MILink_Fiche")});

    const int before = FMain->ChildForms().size();
    // The first entry is Fiche, left in the menu by the entries() call just above. Its class is
    // registered, so a second TAntwoordForm opens beside the first.
    menu->actions().constFirst()->trigger();
    EXPECT_EQ(FMain->ChildForms().size(), before + 1) << "the linked screen opened";

    // The linked screen has become the current one. The menu follows the current screen, so the
    // original must be in front again before its empty list can affect the links.
    FMain->DoShowQumoForm(*form);
    // No record has this id, so the dataset stays open but empty. The link must then remain in the
    // list and only be disabled.
    form->CDS->SetFilter(QStringLiteral("LL_ID = -1"));
    form->CDS->SetFiltered(true);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("MILink_Fiche (uit)")}) << "no record to follow";
}

TEST(StyleIcons, DrawTheStylesPictureWhenFirstAskedAndAreShared)
{
    const QIcon icon = Styleicons::StandardIcon(QStyle::SP_BrowserReload);
    ASSERT_FALSE(icon.isNull());
    const QImage drawn = icon.pixmap(QSize(16, 16)).toImage();
    const QImage style = QApplication::style()->standardIcon(QStyle::SP_BrowserReload).pixmap(QSize(16, 16)).toImage();
    ASSERT_FALSE(drawn.isNull());
    // Both images are brought to one format, so that the comparison is about the pixels and not
    // about how each pixmap happens to store them.
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32), style.convertToFormat(QImage::Format_ARGB32));
    // Copies of one QIcon share a cache key, while icons built separately get different ones.
    // Equal keys therefore prove that the second call returned the same icon and did not draw a
    // new one.
    EXPECT_EQ(icon.cacheKey(), Styleicons::StandardIcon(QStyle::SP_BrowserReload).cacheKey())
        << "one icon for every action with that picture";
    EXPECT_NE(icon.cacheKey(), Styleicons::StandardIcon(QStyle::SP_TrashIcon).cacheKey());
}
