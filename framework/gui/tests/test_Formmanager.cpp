// The form manager: registration, creation by class name, menus, login
// events and the module loader with the test modules of plugins/.

#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Searchmanager.h"
#include "Testpaths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// Folder in the build tree with the libraries of the test modules. The message for a module that
// cannot be found ends with this same path.
const QString TestPluginFolder = Testpaths::Path(Testpaths::BinaryDir, "/plugins");

// Records the creation sequence and the master browser it was given.
class TProbeForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TProbeForm)
public:
    explicit TProbeForm(QWidget* parent = nullptr)
        : TQumoDBForm(parent)
    {
        // The hooks are set in the constructor, before the manager starts the creation sequence,
        // so that even the first step is noted.
        OnBeforeCreate = [this](TQumoForm&) { Steps << QStringLiteral("before"); };
        OnAfterCreate = [this](TQumoForm&) { Steps << QStringLiteral("after"); };
        OnRestoreSettings = [this](TQumoForm&, TCustomIniFile&, const QString&) { Steps << QStringLiteral("restore"); };
        OnSetMasterBrowser = [this](TQumoDBForm&, TDataSource* master) {
            Steps << QStringLiteral("master");
            // Kept to compare with the source a test passed in; it stays null as long as no master
            // is given.
            Master = master;
        };
    }
    QStringList Steps;
    TDataSource* Master = nullptr;

protected:
    // Called through the base class. Together with the hooks it shows at which point in the
    // sequence the data module is made.
    void InitDataModule() override { Steps << QStringLiteral("datamodule"); }
};

class TOtherForm : public TQumoForm
{
    QUMO_FORM_CLASS(TOtherForm)
public:
    using TQumoForm::TQumoForm;
};

// A screen whose creation fails halfway.
class TFailingForm : public TQumoForm
{
    QUMO_FORM_CLASS(TFailingForm)
public:
    using TQumoForm::TQumoForm;

protected:
    // Throws after the screen object exists and before its settings are restored, so the manager
    // is left with a half-made screen to get rid of.
    void InitDataModule() override { Qumoutils::RaiseClientError(QStringLiteral("Provider ontbreekt")); }
};

// Lets queued work (deferred deletes included) run until the condition
// holds or five seconds passed.
bool WaitFor(const std::function<bool()>& condition)
{
    // The condition is tested before the first wait, so one that already holds costs no time.
    // False means that the time ran out.
    QDeadlineTimer deadline(5000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // At most 20 milliseconds per round, so a steady stream of events cannot keep the loop
        // from looking at the deadline.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() does not by itself carry out every deleteLater() in a loop like this
        // one, so the deferred deletes are sent explicitly. Without it, a closed screen could
        // outlive the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Gives the message of the Exception the action throws, or an empty text if it throws none. Other
// kinds of exceptions go through to the test. The class of the exception is lost, so tests check
// that apart.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

// Every test gets a manager of its own. FormManager(), SearchManager() and the application manager
// are shared by the whole program, so a test that uses those has to undo its changes itself.
class FormManagerTest : public ::testing::Test
{
protected:
    // Screens read and write their settings: into a folder of the test.
    void SetUp() override
    {
        ASSERT_TRUE(ConfigDir.isValid());
        // Set before any screen is made, because screens read their settings while they are
        // created.
        qputenv("QUMO_CONFIG_DIR", ConfigDir.path().toLocal8Bit());
        // The application key belongs to the shared manager; the old one is kept for TearDown to
        // put back.
        FormerKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("FormManagerTest"));
        Manager.SetPluginFolder(TestPluginFolder);
    }
    void TearDown() override
    {
        // Comes first, while the settings folder and the test's key still apply: whatever the
        // manager does with screens that are left must not touch other settings.
        Manager.Clear();
        Mgrapp::ApplicationManager().SetApplicationKey(FormerKey);
        qunsetenv("QUMO_CONFIG_DIR");
        // An empty text means that the dialogs went as expected. It comes after Clear(), so
        // messages raised while clearing are covered as well.
        EXPECT_EQ(Dialogs.Verify(), "");
    }

    // Members are destroyed in reverse order: the manager goes first, while the dialogs and the
    // settings folder still exist.
    QTemporaryDir ConfigDir;
    QString FormerKey;
    TScriptedDialogs Dialogs;
    TFormManager Manager;
};

} // namespace

TEST_F(FormManagerTest, RegistersAndFindsClassesByName)
{
    // The order of registration fixes the numbers: TProbeForm becomes 0 and TOtherForm 1.
    Manager.RegisterModuleForm(FormClass<TProbeForm>(), QStringLiteral("guitest"),
                               QStringLiteral("Overzicht|&Probe"), QStringLiteral("Leerlingen"));
    Manager.RegisterForm(FormClass<TOtherForm>(), QStringLiteral("guitest"), QStringLiteral("E&xtra|Ander"));

    ASSERT_EQ(Manager.FormCount(), 2);
    // Names are matched without regard to case, and an unknown name gives -1.
    EXPECT_EQ(Manager.FindFormByName(QStringLiteral("tprobeform")), 0);
    EXPECT_EQ(Manager.FindFormByName(QStringLiteral("TOtherForm")), 1);
    EXPECT_EQ(Manager.FindFormByName(QStringLiteral("TOnbekendForm")), -1);
    // With two definitions, 2 is one past the last: the result is null, not an error.
    EXPECT_EQ(Manager.GetFormDef(2), nullptr);

    const TQumoFormDef* def = Manager.GetFormDef(0);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->ClassName(), QStringLiteral("TProbeForm"));
    EXPECT_EQ(def->Kind, TQumoFormKind::fkModuleForm);
    EXPECT_EQ(def->MenuPath, QStringLiteral("Overzicht|&Probe"));
    EXPECT_EQ(def->TopMenu, QStringLiteral("Leerlingen"));
    EXPECT_EQ(Manager.GetFormDef(1)->Kind, TQumoFormKind::fkForm);
    EXPECT_TRUE(Manager.GetFormDef(1)->TopMenu.isEmpty());

    // The program's own registrations form a module without a library.
    const TQumoModule* module = Manager.GetModule(*def);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->Name(), QStringLiteral("guitest"));
    EXPECT_EQ(module->State(), TQumoModuleState::msBuiltIn);
    // Modules are found in any case too, and the result is the same object, not a copy.
    EXPECT_EQ(Manager.ModuleByName(QStringLiteral("GUITEST")), module);
    EXPECT_EQ(Manager.ModuleByName(QStringLiteral("anders")), nullptr);
}

TEST_F(FormManagerTest, RegisterDialogGivesTheDefinitionForItsJobNumber)
{
    // The result refers to the stored definition, so the number set here stays with the manager.
    Manager.RegisterDialog(FormClass<TOtherForm>(), QStringLiteral("guitest")).Number = 448;
    // Registering the same again (a unit and its registration unit both do)
    // keeps one entry.
    TQumoFormDef& again = Manager.RegisterDialog(FormClass<TOtherForm>(), QStringLiteral("guitest"));
    EXPECT_EQ(Manager.FormCount(), 1);
    EXPECT_EQ(again.Number, 448);
    EXPECT_EQ(Manager.FindFormDef(QStringLiteral("TOtherForm"))->Kind, TQumoFormKind::fkDialog);
}

TEST_F(FormManagerTest, CreatesScreensByClassNameWithOwnerAndMaster)
{
    Manager.RegisterModuleForm(FormClass<TProbeForm>(), QStringLiteral("guitest"), QString(), QString());
    // Made directly and not through the manager, so it does not show up in OpenForms() below.
    auto owner = std::make_unique<TProbeForm>();
    TDataSet masterData;
    // The fields must be known before CreateDataSet() builds the data set from them.
    masterData.FieldDefs().Add(QStringLiteral("LL_ID"), TFieldType::ftInteger);
    masterData.CreateDataSet();
    TDataSource masterSource(&masterData);

    // Asked for in lower case; the screen still carries the name as it was registered.
    TQumoForm* form = Manager.CreateForm(owner.get(), QStringLiteral("tprobeform"), &masterSource);
    auto* probe = dynamic_cast<TProbeForm*>(form);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->ClassName(), QStringLiteral("TProbeForm"));
    EXPECT_EQ(probe->objectName(), QStringLiteral("TProbeForm"));
    EXPECT_EQ(probe->parentWidget(), owner.get());
    // The owner is its parent widget, yet the screen has to be a window of its own and not be
    // drawn inside the owner.
    EXPECT_TRUE(probe->isWindow());
    EXPECT_TRUE(probe->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(probe->GetMasterBrowserForm(), owner.get());
    EXPECT_EQ(probe->MasterBrowserSource(), &masterSource);
    EXPECT_EQ(probe->Master, &masterSource);
    // The order is part of the contract: settings come back after the data module exists, and the
    // master arrives last, when the screen is complete.
    EXPECT_EQ(probe->Steps, (QStringList{QStringLiteral("before"), QStringLiteral("datamodule"),
                                         QStringLiteral("restore"), QStringLiteral("after"), QStringLiteral("master")}));
    EXPECT_EQ(Manager.OpenForms(), QList<TQumoForm*>{form});

    // Closed screens go away by themselves and leave the list.
    QPointer<TQumoForm> watch(form);
    // Closing merely schedules the deletion. The QPointer turns null once the screen is really
    // gone, which takes a turn of the event loop.
    EXPECT_TRUE(form->CloseForm());
    EXPECT_TRUE(WaitFor([&] { return watch.isNull(); }));
    EXPECT_TRUE(Manager.OpenForms().isEmpty());
}

// A list with rows of its own, and a detail screen that names it as its
// default browser.
class TProbeListForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TProbeListForm)
public:
    explicit TProbeListForm(QWidget* parent = nullptr) : TQumoDBForm(parent)
    {
        Rows.FieldDefs().Add(QStringLiteral("IS_ID"), TFieldType::ftInteger);
        Rows.CreateDataSet();
        // The source that detail screens get as their master when they are opened on this list.
        SetMainDataSource(&Source);
    }
    // Declared before Source, which is built on its address; being destroyed in reverse order, the
    // source never outlives its rows.
    TDataSet Rows;
    TDataSource Source{&Rows};
};

class TProbeDetailForm : public TProbeForm
{
    QUMO_FORM_CLASS(TProbeDetailForm)
public:
    explicit TProbeDetailForm(QWidget* parent = nullptr) : TProbeForm(parent)
    {
        // The list is known by name only, so it is looked up among the registered screens at the
        // moment a detail screen is opened.
        SetDefaultBrowserForm(QStringLiteral("TProbeListForm"));
    }
};

TEST_F(FormManagerTest, AScreenOpenedWithoutMasterOpensItsDefaultBrowserFirst)
{
    // The Mgrdock functions take no manager and use the one of the program, so this test registers
    // there and leaves the fixture's own manager unused.
    TFormManager& manager = FormManager();
    manager.RegisterForm(FormClass<TProbeListForm>(), QStringLiteral("guitest"), QString());
    manager.RegisterForm(FormClass<TProbeDetailForm>(), QStringLiteral("guitest"), QString());
    manager.RegisterForm(FormClass<TProbeForm>(), QStringLiteral("guitest"), QString());
    QStringList shown;
    // Replaces the real showing of screens: nothing appears, and the list tells which screens were
    // asked to be shown.
    manager.SetShowFormHandler([&](TQumoForm& form) { shown << form.ClassName(); });

    auto* detail = dynamic_cast<TProbeDetailForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, QStringLiteral("TProbeDetailForm")));
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(manager.OpenForms().size(), 2);
    // The screen is made first: it names its list.
    EXPECT_EQ(manager.OpenForms().first(), detail);
    auto* list = dynamic_cast<TProbeListForm*>(manager.OpenForms().last());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shown, QStringList{"TProbeListForm"}) << "the caller shows the screen itself";
    EXPECT_EQ(detail->GetMasterBrowserForm(), list);
    // No source was passed in, so this one can only have come from the list that was opened along
    // with the screen.
    EXPECT_EQ(detail->Master, &list->Source);

    // Without a default browser the screen opens alone.
    TQumoForm* alone = Mgrdock::NewQumoFormWithBrowser(nullptr, QStringLiteral("TProbeForm"));
    EXPECT_EQ(manager.OpenForms().size(), 3);
    EXPECT_EQ(dynamic_cast<TQumoDBForm*>(alone)->MasterBrowserSource(), nullptr);

    // A second screen on that list takes the open list instead of a new one.
    auto* second = dynamic_cast<TProbeDetailForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, QStringLiteral("TProbeDetailForm")));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetMasterBrowserForm(), list);
    // The detail, its list, the screen that opened alone and this second detail; a new list would
    // have made it five.
    EXPECT_EQ(manager.OpenForms().size(), 4);
    EXPECT_EQ(shown, (QStringList{"TProbeListForm", "TProbeListForm"})) << "the open list comes to the front";

    // Both details go before the list, since they hold on to its data source.
    delete second;
    delete detail;
    delete list;
    delete alone;

    // A default browser that cannot be opened leaves no screen behind.
    manager.Clear();
    manager.RegisterForm(FormClass<TProbeDetailForm>(), QStringLiteral("guitest"), QString());
    // The detail screen was registered and is made first, so the failure comes halfway: the
    // message names the list, and the detail has to be removed again.
    EXPECT_EQ(ErrorOf([] { Mgrdock::NewQumoFormWithBrowser(nullptr, QStringLiteral("TProbeDetailForm")); }),
              QStringLiteral("Scherm TProbeListForm is niet geregistreerd"));
    EXPECT_TRUE(manager.OpenForms().isEmpty());
    // OpenForms() could miss a screen that was made but is no longer listed, so all windows of the
    // program are looked through too.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TProbeDetailForm*>(widget), nullptr);
    manager.Clear();
    // The handler refers to the local list of this test and must not outlive it in the shared
    // manager.
    manager.SetShowFormHandler(nullptr);
}

TEST_F(FormManagerTest, CreationErrors)
{
    EXPECT_EQ(ErrorOf([&] { Manager.CreateForm(nullptr, QStringLiteral("TOnbekendForm")); }),
              QStringLiteral("Scherm TOnbekendForm is niet geregistreerd"));
    // ErrorOf compares the text alone; this checks the class callers may catch.
    EXPECT_THROW(Manager.CreateForm(nullptr, QStringLiteral("TOnbekendForm")), EClientError);

    // A screen that fails while it is created is not left behind.
    Manager.RegisterModuleForm(FormClass<TFailingForm>(), QStringLiteral("guitest"), QString(), QString());
    // The original message has to reach the caller unchanged, although the manager cleans up the
    // screen in between.
    EXPECT_EQ(ErrorOf([&] { Manager.CreateForm(nullptr, QStringLiteral("TFailingForm")); }),
              QStringLiteral("Provider ontbreekt"));
    EXPECT_TRUE(Manager.OpenForms().isEmpty());
}

TEST_F(FormManagerTest, FramesAreMadeByClassNameAndGoWithTheirModule)
{
    EXPECT_EQ(ErrorOf([&] { Manager.CreateFrame(nullptr, QStringLiteral("TProbeFrame")); }),
              QStringLiteral("Frame TProbeFrame is niet geregistreerd"));
    // Any widget class can serve as a frame under a chosen name; QLabel and QFrame are used here
    // because the test can tell them apart.
    Manager.RegisterFrame(FrameClass<QLabel>(QStringLiteral("TProbeFrame")), QStringLiteral("guitest"));
    // Registering the same class again replaces it.
    Manager.RegisterFrame(FrameClass<QFrame>(QStringLiteral("TProbeFrame")), QStringLiteral("guitest"));
    EXPECT_TRUE(Manager.IsFrameRegistered(QStringLiteral("tprobeframe")));
    QWidget parent;
    QWidget* frame = Manager.CreateFrame(&parent, QStringLiteral("TPROBEFRAME"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), &parent);
    // A QLabel is a QFrame too, so this check would also pass with the first registration. The
    // next one, that it is no QLabel, shows that the second took its place.
    EXPECT_NE(qobject_cast<QFrame*>(frame), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(frame), nullptr);
    // A frame is not a screen: it has no menu place.
    EXPECT_EQ(Manager.FormCount(), 0);
    // Works for a module without a library as well: its registrations go, frames included.
    Manager.UnloadModule(QStringLiteral("guitest"));
    EXPECT_FALSE(Manager.IsFrameRegistered(QStringLiteral("TProbeFrame")));
}

TEST_F(FormManagerTest, NewQumoFormUsesTheProgramsManager)
{
    // A module name of its own lets the test take its registration out of the shared manager again
    // without touching others.
    FormManager().RegisterModuleForm(FormClass<TOtherForm>(), QStringLiteral("guitest_global"), QString(), QString());
    QList<TQumoForm*> shown;
    FormManager().SetShowFormHandler([&](TQumoForm& form) { shown.append(&form); });

    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, QStringLiteral("TOtherForm"));
    ASSERT_FALSE(form.isNull());
    Mgrdock::ShowQumoForm(*form);
    EXPECT_EQ(shown, QList<TQumoForm*>{form.data()});

    // Taken away before the unloading, because the handler refers to a local list.
    FormManager().SetShowFormHandler({});
    EXPECT_TRUE(FormManager().UnloadModule(QStringLiteral("guitest_global")));
    // No waiting is needed here, unlike after CloseForm(): the open screen is deleted before
    // UnloadModule returns.
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(FormManager().FindFormByName(QStringLiteral("TOtherForm")), -1);
}

TEST_F(FormManagerTest, MenuCaptionsComeFromTheLastPartOfThePath)
{
    // The path is cut at "|" and its last part that is not empty counts. A single "&" marks a
    // shortcut letter and is dropped, "&&" stands for one real "&": "Overzicht|Klassen && groepen"
    // gives "Klassen & groepen". Without a path the class name is used.
    const struct
    {
        QString Path;
        QString Caption;
    } cases[] = {
        {QStringLiteral("Modellen|Wegingmodellen"), QStringLiteral("Wegingmodellen")},
        {QStringLiteral("E&xtra|Beveiliging|&Gebruikers"), QStringLiteral("Gebruikers")},
        {QStringLiteral("Overzicht|Klassen && groepen"), QStringLiteral("Klassen & groepen")},
        {QStringLiteral("Klassen"), QStringLiteral("Klassen")},
        // A path ending in "|" is the entry named by its last part.
        {QStringLiteral("&Afwezigheden|&Kalenders|"), QStringLiteral("Kalenders")},
        {QString(), QStringLiteral("TOtherForm")},
    };
    for (const auto& c : cases) {
        // The caption follows from the definition alone, so no manager or registration is
        // involved.
        TQumoFormDef def;
        def.FormClass = FormClass<TOtherForm>();
        def.MenuPath = c.Path;
        EXPECT_EQ(def.MenuCaption(), c.Caption) << qPrintable(c.Path);
    }
}

TEST_F(FormManagerTest, UserMenuHoldsScreensWithAMenuPlaceThroughTheFilter)
{
    // The repeated "Leerlingen" is ignored, and the menus keep the order of their first
    // registration, written as they were given.
    Manager.RegisterMenu(QStringLiteral("Leerlingen"));
    Manager.RegisterMenu(QStringLiteral("E&xtra|"));
    Manager.RegisterMenu(QStringLiteral("Leerlingen"));
    EXPECT_EQ(Manager.Menus(), (QStringList{QStringLiteral("Leerlingen"), QStringLiteral("E&xtra|")}));

    Manager.RegisterModuleForm(FormClass<TProbeForm>(), QStringLiteral("guitest"), QStringLiteral("Overzicht|Probe"),
                               QStringLiteral("Leerlingen"));
    // A top menu alone is not enough for a place in the menu: the empty path keeps this screen
    // out.
    Manager.RegisterModuleForm(FormClass<TFailingForm>(), QStringLiteral("guitest"), QString(),
                               QStringLiteral("Leerlingen")); // reached from other screens only
    // The same class is registered as a dialog and then as a form. One item comes out of it, with
    // the kind of the form that has a menu path.
    Manager.RegisterDialog(FormClass<TOtherForm>(), QStringLiteral("guitest"));
    Manager.RegisterForm(FormClass<TOtherForm>(), QStringLiteral("guitest"), QStringLiteral("E&xtra|&Ander"));

    const QList<TQumoMenuItem> all = Manager.CreateMenuItems();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].FormClassName, QStringLiteral("TProbeForm"));
    EXPECT_EQ(all[0].Caption, QStringLiteral("Probe"));
    EXPECT_EQ(all[0].TopMenu, QStringLiteral("Leerlingen"));
    EXPECT_EQ(all[1].FormClassName, QStringLiteral("TOtherForm"));
    EXPECT_EQ(all[1].Kind, TQumoFormKind::fkForm);

    // The main window's filter empties a class to leave it out and may
    // change a caption.
    const QList<TQumoMenuItem> filtered = Manager.CreateMenuItems([](QString& className, QString& caption) {
        if (className == QStringLiteral("TOtherForm"))
            className.clear();
        else
            caption += QStringLiteral(" (test)");
    });
    ASSERT_EQ(filtered.size(), 1);
    EXPECT_EQ(filtered[0].Caption, QStringLiteral("Probe (test)"));
}

TEST_F(FormManagerTest, LoginEventsRunInOrderAndOneFailingDoesNotStopTheOthers)
{
    QStringList ran;
    Manager.RegisterLoginEvent(QStringLiteral("Eerste"), QStringLiteral("guitest"), [&] { ran << QStringLiteral("1"); });
    // Notes its turn before it throws, so the list shows that it ran and that the third event
    // still came after it.
    Manager.RegisterLoginEvent(QStringLiteral("Kapot"), QStringLiteral("guitest"), [&] {
        ran << QStringLiteral("2");
        Qumoutils::RaiseClientError(QStringLiteral("Geen jarigen vandaag"));
    });
    Manager.RegisterLoginEvent(QStringLiteral("Derde"), QStringLiteral("andere"), [&] { ran << QStringLiteral("3"); });
    EXPECT_EQ(Manager.LoginEventNames(),
              (QStringList{QStringLiteral("Eerste"), QStringLiteral("Kapot"), QStringLiteral("Derde")}));

    Manager.RunLoginEvents();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // The error does not reach the caller of RunLoginEvents; it is shown as a message, and the
    // events that succeeded show none.
    EXPECT_EQ(Dialogs.Texts(), QStringList{QStringLiteral("Geen jarigen vandaag")});

    // The events of a module go with it.
    Manager.UnloadModule(QStringLiteral("guitest"));
    EXPECT_EQ(Manager.LoginEventNames(), QStringList{QStringLiteral("Derde")});
}

TEST_F(FormManagerTest, AModulesFinalisationsRunOnceWhenItIsDropped)
{
    QStringList ran;
    // "guitest" and "GuiTest" are the same module, so both actions belong together and run in the
    // order of registration.
    Manager.RegisterModuleFinalization(QStringLiteral("guitest"), [&] { ran << QStringLiteral("guitest 1"); });
    Manager.RegisterModuleFinalization(QStringLiteral("GuiTest"), [&] { ran << QStringLiteral("guitest 2"); });
    Manager.RegisterModuleFinalization(QStringLiteral("andere"), [&] { ran << QStringLiteral("andere"); });
    EXPECT_TRUE(ran.isEmpty());
    // The module's own, in order, and once.
    Manager.UnloadModule(QStringLiteral("guitest"));
    EXPECT_EQ(ran, (QStringList{QStringLiteral("guitest 1"), QStringLiteral("guitest 2")}));
    // There is nothing left to drop the second time, so the count stays at 2. An action that ran
    // twice could clean up something already gone.
    Manager.UnloadModule(QStringLiteral("guitest"));
    EXPECT_EQ(ran.size(), 2);
    // Forgetting everything drops the other module too.
    Manager.Clear();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("guitest 1"), QStringLiteral("guitest 2"), QStringLiteral("andere")}));
}

TEST_F(FormManagerTest, AModuleDerivesItsScreenFromAnotherModulesLibrary)
{
    // qumotestafgeleid links qumotestbasis's library: loading it brings that
    // library's code, whichever of the two the loader meets first.
    const TQumoModule& afgeleid = Manager.LoadModule(QStringLiteral("qumotestafgeleid"));
    ASSERT_EQ(afgeleid.State(), TQumoModuleState::msLoaded) << qPrintable(afgeleid.ErrorText());
    const TQumoModule& basis = Manager.LoadModule(QStringLiteral("qumotestbasis"));
    ASSERT_EQ(basis.State(), TQumoModuleState::msLoaded) << qPrintable(basis.ErrorText());

    // Owned by the test and deleted at its end, before TearDown clears the manager: the destructor
    // of the screen is code of the module.
    std::unique_ptr<TQumoForm> derived(Manager.CreateForm(nullptr, QStringLiteral("TTestAfgeleidForm")));
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->Caption(), QStringLiteral("Basis (afgeleid)")) << "the base's code ran with the override";
    std::unique_ptr<TQumoForm> base(Manager.CreateForm(nullptr, QStringLiteral("TTestBasisForm")));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Caption(), QStringLiteral("Basis"));
}

TEST_F(FormManagerTest, LoadsATestModuleByNameAndUnloadsIt)
{
    // The test knows none of the module's classes, so the two exchange results through properties
    // of the application object. That object outlives a test; setting an invalid value removes
    // what an earlier run left.
    qApp->setProperty("qumotestmodule.naam", QVariant());
    qApp->setProperty("qumotestmodule.logins", QVariant());

    // The reference is used until after the unloading, where it still has to give the state of the
    // module.
    const TQumoModule& module = Manager.LoadModule(QStringLiteral("qumotestmodule"));
    ASSERT_EQ(module.State(), TQumoModuleState::msLoaded) << qPrintable(module.ErrorText());
    EXPECT_TRUE(module.ErrorText().isEmpty());
    EXPECT_TRUE(module.FileName().endsWith(QStringLiteral("/libqumotestmodule.so")));
    EXPECT_EQ(Manager.ModuleByName(QStringLiteral("qumotestmodule")), &module);
    EXPECT_TRUE(Manager.ModuleErrors().isEmpty());

    // Its screen and dialog are registered as the module said.
    const TQumoFormDef* screen = Manager.FindFormDef(QStringLiteral("TTestModuleForm"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Module, QStringLiteral("qumotestmodule"));
    EXPECT_EQ(screen->MenuPath, QStringLiteral("Test|&Testscherm"));
    EXPECT_EQ(screen->TopMenu, QStringLiteral("E&xtra|"));
    EXPECT_EQ(Manager.GetModule(*screen), &module);
    const TQumoFormDef* dialog = Manager.FindFormDef(QStringLiteral("TTestModuleDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Number, 180);
    // The module registered two classes, and one item comes out: the dialog has no place in the
    // menu.
    const QList<TQumoMenuItem> menu = Manager.CreateMenuItems();
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0].Caption, QStringLiteral("Testscherm"));

    // Loading it again changes nothing.
    EXPECT_EQ(&Manager.LoadModule(QStringLiteral("qumotestmodule")), &module);
    EXPECT_EQ(Manager.FormCount(), 2);

    // Its login event runs with state the module keeps.
    Manager.RunLoginEvents();
    Manager.RunLoginEvents();
    EXPECT_EQ(qApp->property("qumotestmodule.logins").toInt(), 2);
    EXPECT_TRUE(qApp->property("qumotestmodule.counterAlive").toBool());

    // A user works in its screen.
    TQumoForm* form = Manager.CreateForm(nullptr, QStringLiteral("TTestModuleForm"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), QStringLiteral("Testscherm"));
    QPointer<TQumoForm> watch(form);
    form->show();
    // Found by object name, since the class of the screen and its fields are known to the module
    // only.
    auto* naam = form->findChild<QLineEdit*>(QStringLiteral("EDNaam"));
    auto* ok = form->findChild<QPushButton*>(QStringLiteral("BOK"));
    ASSERT_TRUE(naam && ok);
    naam->setText(QStringLiteral("Janssens"));
    // The button stores the name and closes the screen. The property can be read at once, while
    // the deletion has to be waited for.
    ok->click();
    EXPECT_EQ(qApp->property("qumotestmodule.naam").toString(), QStringLiteral("Janssens"));
    EXPECT_TRUE(WaitFor([&] { return watch.isNull(); }));

    // Unloading closes its open screens and forgets everything it brought.
    QPointer<TQumoForm> open = Manager.CreateForm(nullptr, QStringLiteral("TTestModuleForm"));
    open->show();
    EXPECT_TRUE(Manager.UnloadModule(QStringLiteral("qumotestmodule")));
    // Checked without waiting. The code of the screen, its destructor included, is in the library,
    // so the screen has to be gone before the library is let go.
    EXPECT_TRUE(open.isNull());
    EXPECT_EQ(module.State(), TQumoModuleState::msUnloaded);
    EXPECT_EQ(Manager.FormCount(), 0);
    EXPECT_TRUE(Manager.LoginEventNames().isEmpty());
    // The module's own state was cleaned up as well, not just what the manager had registered for
    // it.
    EXPECT_FALSE(qApp->property("qumotestmodule.counterAlive").toBool());
    // False, because there is no loaded module to unload any more; the manager does not treat this
    // as an error.
    EXPECT_FALSE(Manager.UnloadModule(QStringLiteral("qumotestmodule")));
    EXPECT_THROW(Manager.CreateForm(nullptr, QStringLiteral("TTestModuleForm")), EClientError);

    // And it loads again.
    EXPECT_EQ(Manager.LoadModule(QStringLiteral("qumotestmodule")).State(), TQumoModuleState::msLoaded);
    EXPECT_GE(Manager.FindFormByName(QStringLiteral("TTestModuleForm")), 0);
}

TEST_F(FormManagerTest, BrokenModulesAreListedWithTheirReasonAndSkipped)
{
    // One row for each way a module can fail: during its registration, by its interface version,
    // for want of an entry function, or because there is no such library.
    const struct
    {
        const char* Module;
        const char* Mode; // QUMO_BROKEN_MODULE
        TQumoModuleState State;
        QString Error;
    } cases[] = {
        {"qumobrokenmodule", "throw", TQumoModuleState::msRegistrationFailed,
         QStringLiteral("Registratie van module qumobrokenmodule mislukt: Tabel KAPOT ontbreekt")},
        {"qumobrokenmodule", "version", TQumoModuleState::msWrongVersion,
         QStringLiteral("Module qumobrokenmodule is gemaakt voor versie 2 van de module-interface; versie 1 is vereist")},
        {"qumonoentrymodule", "", TQumoModuleState::msNoEntryPoint,
         QStringLiteral("Module qumonoentrymodule heeft geen functie qumo_register_module")},
        {"bestaatniet", "", TQumoModuleState::msNotFound,
         QStringLiteral("Module bestaatniet niet gevonden in ") + TestPluginFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Module + std::string(" ") + c.Mode);
        // Set before the load, as it tells the module which failure to play. The first two rows
        // use the same module, so a module that failed is really tried again and not answered with
        // its earlier result.
        qputenv("QUMO_BROKEN_MODULE", c.Mode);
        const TQumoModule& module = Manager.LoadModule(QString::fromLatin1(c.Module));
        EXPECT_EQ(module.State(), c.State) << ModuleStateName(module.State());
        EXPECT_EQ(module.ErrorText(), c.Error);
        EXPECT_FALSE(module.IsUsable());
        // What it registered before failing is gone.
        EXPECT_EQ(Manager.FindFormByName(QStringLiteral("TBrokenModuleForm")), -1);
        // The list holds lines of the form "name: reason", with the same reason the module itself
        // gives.
        EXPECT_TRUE(Manager.ModuleErrors().contains(QString::fromLatin1(c.Module) + QStringLiteral(": ") + c.Error));
        // A module that never got loaded cannot be unloaded, even though the manager keeps it in
        // its list.
        EXPECT_FALSE(Manager.UnloadModule(QString::fromLatin1(c.Module)));
    }
    qunsetenv("QUMO_BROKEN_MODULE");

    // The good modules load all the same.
    Manager.LoadModules({QStringLiteral("qumobrokenmodule"), QStringLiteral("qumotestmodule")});
    EXPECT_EQ(Manager.ModuleByName(QStringLiteral("qumotestmodule"))->State(), TQumoModuleState::msLoaded);
    EXPECT_EQ(Manager.ModuleByName(QStringLiteral("qumobrokenmodule"))->State(),
              TQumoModuleState::msRegistrationFailed);
    // Failed modules stay listed: the broken one, the one without an entry, the missing one and
    // the good one. The broken one counts once, although it was tried three times.
    EXPECT_EQ(Manager.Modules().size(), 4);
}

TEST_F(FormManagerTest, ASharedSearchScreenIsTheFirstLoadedModulesOnly)
{
    // The search manager is shared by the whole program, so what earlier tests left there would
    // spoil the counts below.
    SearchManager().Clear();
    // A class the program registers itself holds nobody back.
    const TQumoFormClass search{QStringLiteral("TTestModuleForm"), [](QWidget* owner) -> TQumoForm* {
                                    return new TQumoForm(owner);
                                }};
    Manager.RegisterForm(search, QStringLiteral("basescreens"), QString());
    EXPECT_FALSE(Searchmanager::HeldByOtherModule(Manager, QStringLiteral("TTestModuleForm"), QStringLiteral("mijn")));
    // True means that the module got the class: it is registered as a screen and also with the
    // search manager, where "A;B" is split into two contexts.
    EXPECT_TRUE(Searchmanager::RegisterSharedSearchForm(Manager, search, QStringLiteral("mijn"), QStringLiteral("Top"),
                                                        QStringLiteral("A;B"), QStringLiteral("Zoeken")));
    ASSERT_EQ(SearchManager().SearchForms().size(), 1);
    EXPECT_EQ(SearchManager().SearchForms()[0].Contexts, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(SearchManager().SearchForms()[0].Caption, QStringLiteral("Zoeken"));
    // Its own registration holds the module back neither.
    EXPECT_FALSE(Searchmanager::HeldByOtherModule(Manager, QStringLiteral("ttestmoduleform"), QStringLiteral("MIJN")));

    // A loaded module that registered the class holds it: the others skip
    // both steps.
    SearchManager().Clear();
    ASSERT_EQ(Manager.LoadModule(QStringLiteral("qumotestmodule")).State(), TQumoModuleState::msLoaded);
    EXPECT_TRUE(Searchmanager::HeldByOtherModule(Manager, QStringLiteral("TTestModuleForm"), QStringLiteral("ander")));
    // Taken after the load, which adds the module's own definitions; the refused registration must
    // not change it.
    const int count = Manager.FormCount();
    EXPECT_FALSE(Searchmanager::RegisterSharedSearchForm(Manager, search, QStringLiteral("ander"), QStringLiteral("Top"),
                                                         QStringLiteral("A"), QStringLiteral("Zoeken")));
    EXPECT_EQ(Manager.FormCount(), count);
    EXPECT_TRUE(SearchManager().SearchForms().isEmpty());
    // The module that holds the class is not in its own way.
    EXPECT_FALSE(Searchmanager::HeldByOtherModule(Manager, QStringLiteral("TTestModuleForm"), QStringLiteral("qumotestmodule")));
}
