// A screen, its frames and its dialogs go in any order while their datasets
// still have live events and a row is being edited, and none of their
// handlers runs once they go; a handler of a control that fails is shown,
// never passed on, and leaves the data as it was. Run under AddressSanitizer
// (QUMO_ASAN) these also prove that nothing of a half-gone screen is read.
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Screendata.h"
#include "widgets/Scripteddialogs.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Handlers that ran after the test let the screen go.
bool GGoing = false;
int GLateCalls = 0;

// Rows of their own: an id, a name and a class (the id of a code row).
std::unique_ptr<TQumoClientDataSet> LocalRows(int count)
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    ds->FieldDefs().Add(S("ID"), TFieldType::ftInteger);
    ds->FieldDefs().Add(S("NAAM"), TFieldType::ftString, 40);
    ds->FieldDefs().Add(S("KLAS"), TFieldType::ftInteger);
    ds->CreateDataSet();
    ds->SetLogChanges(false);
    for (int i = 1; i <= count; ++i) {
        ds->Append();
        ds->FieldByName(S("ID"))->SetAsInteger(i);
        ds->FieldByName(S("NAAM"))->SetAsString(S("rij %1").arg(i));
        ds->FieldByName(S("KLAS"))->SetAsInteger(1);
        ds->Post();
    }
    ds->First();
    return ds;
}

// What every handler does: write into its owner (a member that is gone
// once the owner's part of the object went) and count a late call.
struct TLog
{
    std::vector<QString> Lines;
    void Touch(const char* what)
    {
        Lines.emplace_back(QString::fromLatin1(what));
        if (GGoing)
            ++GLateCalls;
    }
};

// Every event of the dataset, its fields and its source reaches the log.
void HookEverything(TDataSet& ds, TDataSource& source, TLog& log)
{
    for (TDataSetNotifyEvent* event :
         {&ds.BeforeOpen, &ds.AfterOpen, &ds.BeforeClose, &ds.AfterClose, &ds.BeforeInsert, &ds.AfterInsert,
          &ds.BeforeEdit, &ds.AfterEdit, &ds.BeforePost, &ds.AfterPost, &ds.BeforeCancel, &ds.AfterCancel,
          &ds.BeforeDelete, &ds.AfterDelete, &ds.BeforeScroll, &ds.AfterScroll, &ds.AfterRefresh, &ds.OnNewRecord,
          &ds.OnCalcFields})
        *event = [&log](TDataSet&) { log.Touch("dataset"); };
    for (int i = 0; i < ds.FieldCount(); ++i) {
        ds.Fields(i)->OnChange = [&log](TField&) { log.Touch("field"); };
        ds.Fields(i)->OnGetText = [&log](TField& field, QString& text, bool) {
            log.Touch("text");
            text = field.AsString();
        };
    }
    source.OnStateChange = [&log](TDataSource&) { log.Touch("state"); };
    source.OnDataChange = [&log](TDataSource&, TField*) { log.Touch("data"); };
}

// A frame with data of its own, a bound editor, a grid and a look-up.
class TTeardownFrame : public QWidget
{
public:
    explicit TTeardownFrame(QWidget* parent) : QWidget(parent)
    {
        setObjectName(S("Frame"));
        Rows = FData.AdoptClientDataSet(LocalRows(3));
        Source = FData.CreateDataSource(Rows);
        HookEverything(*Rows, *Source, Log);
        auto* edit = new TQumoDBEdit(this);
        edit->Bind(Source, S("NAAM"));
        auto* grid = new TQumoDBgrid(this);
        grid->SetDataSource(Source);
        grid->OnDblClick = [this] { Log.Touch("dblclick"); };
        auto* lookup = new TQumoLookupEdit(this);
        lookup->SetLookupDataSet(Rows, S("ID"), S("NAAM"));
        lookup->Bind(Source, S("KLAS"));
        lookup->OnChange = [this] { Log.Touch("lookup"); };
        Rows->Edit();
        Rows->FieldByName(S("NAAM"))->SetAsString(S("half getypt"));
    }
    TQumoClientDataSet* Rows = nullptr;
    TDataSource* Source = nullptr;
    TLog Log;
    TScreenData FData{this};
};

// A dialog of the screen (a window of its own, owned by the screen) with
// its own data.
class TTeardownDialog : public TQumoForm
{
    QUMO_FORM_CLASS(TTeardownDialog)
public:
    explicit TTeardownDialog(QWidget* parent) : TQumoForm(parent)
    {
        Rows = AdoptClientDataSet(LocalRows(2));
        Source = CreateDataSource(Rows);
        HookEverything(*Rows, *Source, Log);
        auto* lookup = new TQumoLookupEdit(this);
        lookup->SetLookupDataSet(Rows, S("ID"), S("NAAM"));
        lookup->Bind(Source, S("KLAS"));
        lookup->OnChange = [this] { Log.Touch("lookup"); };
    }
    TQumoClientDataSet* Rows = nullptr;
    TDataSource* Source = nullptr;
    TLog Log;
};

// A data screen without a destructor of its own: a main dataset being
// edited, a list of codes of its own (a member, so it goes before the
// screen's datasets) that a bound look-up shows, a status line, a grid, a
// frame and a dialog.
class TTeardownForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTeardownForm)
public:
    explicit TTeardownForm(QWidget* parent = nullptr) : TQumoDBForm(parent)
    {
        Rows = AdoptClientDataSet(LocalRows(4));
        Source = CreateDataSource(Rows);
        SetMainDataSource(Source);
        SetStatusFields({S("NAAM")});
        HookEverything(*Rows, *Source, Log);
        Codes = LocalRows(2);
        Edit = new TQumoDBEdit(this);
        Edit->setObjectName(S("EDNaam"));
        Edit->Bind(Source, S("NAAM"));
        auto* lookup = new TQumoLookupEdit(this);
        lookup->SetLookupDataSet(Codes.get(), S("ID"), S("NAAM"));
        lookup->Bind(Source, S("KLAS"));
        lookup->OnChange = [this] { Log.Touch("lookup"); };
        auto* grid = new TQumoDBgrid(this);
        grid->SetDataSource(Source);
        grid->OnDblClick = [this] { Log.Touch("dblclick"); };
        Frame = new TTeardownFrame(this);
        Dialog = new TTeardownDialog(this);
        RecordActions();
        Rows->Edit();
        Rows->FieldByName(S("NAAM"))->SetAsString(S("nog niet bewaard"));
    }
    TQumoClientDataSet* Rows = nullptr;
    TDataSource* Source = nullptr;
    std::unique_ptr<TQumoClientDataSet> Codes;
    TQumoDBEdit* Edit = nullptr;
    TTeardownFrame* Frame = nullptr;
    TTeardownDialog* Dialog = nullptr;
    TLog Log;
};

// A screen that holds another screen (a tab of a file) as a child.
class THostForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(THostForm)
public:
    THostForm()
    {
        Rows = AdoptClientDataSet(LocalRows(2));
        Source = CreateDataSource(Rows);
        HookEverything(*Rows, *Source, Log);
        Tab = new TTeardownForm(this);
        Tab->setWindowFlags(Qt::Widget);
    }
    TQumoClientDataSet* Rows = nullptr;
    TDataSource* Source = nullptr;
    TTeardownForm* Tab = nullptr;
    TLog Log;
};

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Each way a screen, a frame or a dialog can go, with the rest still there.
TEST(ScreenTeardown, ScreensFramesAndDialogsGoInAnyOrderWithoutAHandlerRunning)
{
    TScriptedDialogs dialogs;
    struct TCase
    {
        const char* Name;
        // What happens while the screen still lives, then how it goes.
        std::function<void(TTeardownForm& form)> Before;
        std::function<void(TTeardownForm*& form)> Go;
    };
    const auto nothing = [](TTeardownForm&) {};
    const std::vector<TCase> cases = {
        {"the screen deleted", nothing, [](TTeardownForm*& form) { delete form; }},
        {"the screen deleted later", nothing, [](TTeardownForm*& form) {
             form->deleteLater();
             Settle();
         }},
        {"the screen closed, deleting itself",
         [](TTeardownForm& form) {
             form.setAttribute(Qt::WA_DeleteOnClose);
             form.Rows->Cancel();
             EXPECT_TRUE(form.CloseForm());
         },
         [](TTeardownForm*&) { Settle(); }},
        {"the frame first, then the screen", nothing, [](TTeardownForm*& form) {
             delete form->Frame;
             delete form;
         }},
        {"the dialog first, then the screen", nothing, [](TTeardownForm*& form) {
             delete form->Dialog;
             delete form;
         }},
        {"the frame's datasets first, then the screen", nothing, [](TTeardownForm*& form) {
             form->Frame->FData.Silence();
             delete form;
         }},
        {"the screen's own list first, then the screen", nothing, [](TTeardownForm*& form) {
             form->Codes.reset();
             delete form;
         }},
        {"the window the screen sits on",
         [](TTeardownForm& form) { form.setParent(new QWidget, Qt::Widget); },
         [](TTeardownForm*& form) { delete form->parentWidget(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* form = new TTeardownForm;
        form->InitializeForm();
        form->show();
        form->Dialog->show();
        form->activateWindow();
        form->Edit->setFocus();
        ASSERT_EQ(form->Rows->State(), dsEdit);
        QPointer<TTeardownForm> watch(form);
        c.Before(*form);
        GGoing = true;
        GLateCalls = 0;
        c.Go(form);
        GGoing = false;
        EXPECT_TRUE(watch.isNull());
        EXPECT_EQ(GLateCalls, 0);
    }
    EXPECT_EQ(dialogs.Verify(), "");
}

// A screen inside a screen: whichever goes first, the other hears nothing.
TEST(ScreenTeardown, AScreenOnAScreenGoesWithItOrBeforeIt)
{
    for (const bool tabFirst : {false, true}) {
        SCOPED_TRACE(tabFirst ? "tab first" : "host first");
        auto* host = new THostForm;
        host->Tab->Rows->Edit();
        GGoing = true;
        GLateCalls = 0;
        if (tabFirst)
            delete host->Tab;
        delete host;
        GGoing = false;
        EXPECT_EQ(GLateCalls, 0);
    }
}

// Silencing a screen's data leaves the data as the user left it, except a
// row half edited: that is cancelled, without a word to anyone.
TEST(ScreenTeardown, SilencedDataCancelsAHalfEditedRowAndTellsNobody)
{
    auto* form = new TTeardownForm;
    TLog& log = form->Log;
    const std::size_t before = log.Lines.size();
    TScreenData::SilenceAll(form);
    EXPECT_EQ(form->Rows->State(), dsBrowse);
    EXPECT_EQ(form->Rows->FieldByName(S("NAAM"))->AsString(), S("rij 1"));
    EXPECT_EQ(form->Frame->Rows->State(), dsBrowse);
    form->Rows->Next();
    form->Rows->Edit();
    form->Rows->FieldByName(S("NAAM"))->SetAsString(S("stil"));
    form->Rows->Post();
    EXPECT_EQ(log.Lines.size(), before);
    delete form;
}

// --- failing handlers

namespace {

// A record screen with a look-up of classes and a grid of its rows, whose
// handlers fail as the test says.
class TFailingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TFailingForm)
public:
    TFailingForm()
    {
        Rows = AdoptClientDataSet(LocalRows(3));
        Source = CreateDataSource(Rows);
        SetMainDataSource(Source);
        SetRightsMask(RightsAll);
        Klassen = AdoptClientDataSet(LocalRows(3));
        Klassen->First();
        Klas = new TQumoLookupEdit(this);
        Klas->setObjectName(S("LEKlas"));
        Klas->SetLookupDataSet(Klassen, S("ID"), S("NAAM"));
        Klas->Bind(Source, S("KLAS"));
        Klas->OnChange = [this] {
            ++Changes;
            if (FailLookup)
                Qumoutils::RaiseClientError(S("Deze klas kan niet gekozen worden."));
        };
        Grid = new TQumoDBgrid(this);
        Grid->setObjectName(S("GRRijen"));
        Grid->SetDataSource(Source);
        Grid->OnDblClick = [] { Qumoutils::RaiseClientError(S("Het record kan niet geopend worden.")); };
        Rows->BeforePost = [](TDataSet& ds) {
            if (ds.FieldByName(S("NAAM"))->AsString().isEmpty())
                Qumoutils::RaiseClientError(S("De naam is verplicht."));
        };
        Rows->AfterScroll = [this](TDataSet& ds) {
            if (FailScroll && ds.RecNo() == 3)
                Qumoutils::RaiseClientError(S("Die rij is niet te bekijken."));
        };
        RecordActions();
        resize(600, 400);
    }
    TQumoClientDataSet* Rows = nullptr;
    TDataSource* Source = nullptr;
    TQumoClientDataSet* Klassen = nullptr;
    TQumoLookupEdit* Klas = nullptr;
    TQumoDBgrid* Grid = nullptr;
    bool FailLookup = true;
    bool FailScroll = false;
    int Changes = 0;
};

void DoubleClick(TQumoDBgrid& grid, const QPoint& at)
{
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &event);
    }
}

} // namespace

// The user types another class; the screen's handler refuses it: the
// message shows, the look-up and the row keep the class they had, and the
// screen goes on (the next choice works).
TEST(FailingHandlers, ALookupWhoseHandlerFailsShowsTheMessageAndKeepsTheRowAsItWas)
{
    TScriptedDialogs dialogs;
    TFailingForm form;
    form.show();
    ASSERT_EQ(form.Klas->GetLookupID(), 1);
    QLineEdit* editor = form.Klas->Editor();
    editor->selectAll();
    QTest::keyClicks(editor, S("rij 2"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(dialogs.Last().Text, S("Deze klas kan niet gekozen worden."));
    EXPECT_EQ(form.Klas->GetLookupID(), 1);
    EXPECT_EQ(editor->text(), S("rij 1"));
    EXPECT_EQ(form.Rows->State(), dsBrowse);
    EXPECT_EQ(form.Rows->FieldByName(S("KLAS"))->AsInteger(), 1);
    EXPECT_EQ(form.Rows->RecordCount(), 3);

    // The same screen goes on: a choice its handler accepts is kept.
    form.FailLookup = false;
    editor->selectAll();
    QTest::keyClicks(editor, S("rij 3"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(form.Klas->GetLookupID(), 3);
    EXPECT_EQ(form.Rows->FieldByName(S("KLAS"))->AsInteger(), 3);
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.Verify(), "");
}

// A row the look-up's handler refuses while the row is already being
// edited: the typed name stays, the class goes back to what it was.
TEST(FailingHandlers, ALookupRefusedDuringAnEditPutsOnlyTheClassBack)
{
    TScriptedDialogs dialogs;
    TFailingForm form;
    form.Rows->Edit();
    form.Rows->FieldByName(S("NAAM"))->SetAsString(S("getypt"));
    form.Klas->SetLookupID(2);
    EXPECT_EQ(dialogs.Last().Text, S("Deze klas kan niet gekozen worden."));
    EXPECT_EQ(form.Rows->State(), dsEdit);
    EXPECT_EQ(form.Rows->FieldByName(S("NAAM"))->AsString(), S("getypt"));
    EXPECT_EQ(form.Rows->FieldByName(S("KLAS"))->AsInteger(), 1);
    EXPECT_EQ(form.Klas->GetLookupID(), 1);
    EXPECT_EQ(dialogs.Verify(), "");
}

// A double click whose handler fails, and a row the dataset refuses to
// scroll to: the message shows, the grid stays on the dataset's row.
TEST(FailingHandlers, AGridWhoseHandlersFailShowsTheMessageAndStaysOnTheRow)
{
    TScriptedDialogs dialogs;
    TFailingForm form;
    form.show();
    const auto centre = [&form](int row) { return form.Grid->visualRect(form.Grid->Model().index(row, 1)).center(); };
    DoubleClick(*form.Grid, centre(1));
    EXPECT_EQ(dialogs.Last().Text, S("Het record kan niet geopend worden."));
    EXPECT_EQ(form.Rows->RecNo(), 2);
    EXPECT_EQ(form.Rows->State(), dsBrowse);

    form.FailScroll = true;
    form.Grid->setCurrentIndex(form.Grid->Model().index(2, 1));
    EXPECT_EQ(dialogs.Last().Text, S("Die rij is niet te bekijken."));
    EXPECT_EQ(form.Grid->currentIndex().row(), form.Rows->RecNo() - 1);
    EXPECT_EQ(form.Rows->RecordCount(), 3);
    EXPECT_EQ(dialogs.Count(), 2);
    EXPECT_EQ(dialogs.Verify(), "");
}

// "Bewaren" with a check that refuses: the message shows, the row stays in
// the edit state with what the user typed.
TEST(FailingHandlers, AnActionWhoseCheckFailsShowsTheMessageAndKeepsTheTypedRow)
{
    TScriptedDialogs dialogs;
    TFailingForm form;
    form.RecordAction(S("AWijzigen"))->trigger();
    form.Rows->FieldByName(S("NAAM"))->SetAsString(QString());
    form.RecordAction(S("ABewaren"))->trigger();
    EXPECT_EQ(dialogs.Last().Text, S("De naam is verplicht."));
    EXPECT_EQ(form.Rows->State(), dsEdit);
    EXPECT_EQ(form.Rows->FieldByName(S("NAAM"))->AsString(), QString());
    form.RecordAction(S("AAnnuleren"))->trigger();
    EXPECT_EQ(form.Rows->FieldByName(S("NAAM"))->AsString(), S("rij 1"));
    EXPECT_EQ(dialogs.Verify(), "");
}
