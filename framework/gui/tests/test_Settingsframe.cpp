/*
 * Checks how settings pages read and write an ini file, first as single frames and then as tabs of
 * TPreferencesDialog. A frame works on a section, which it takes from its screen or from
 * SetSection; Load fills the controls from it and Save puts them back in the TMemIniFile. The
 * dialog builds its tabs from the global registry, saves the modified ones on OK and then brings
 * the file on disk up to date. The order of the steps is checked through one string list that the
 * test frames write into, so the tests clear it wherever earlier steps would blur the result.
 */
#include "comn/Qumoutils.h"
#include "widgets/Preferencesdialog.h"
#include "widgets/Prefpages.h"
#include "widgets/Qumoform.h"
#include "widgets/Scripteddialogs.h"
#include "widgets/Settingsframe.h"
#include "rtl/Inifiles.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable QString values in failure messages.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A screen's page with two settings of its screen's section; it writes what
// happens to it in a shared log ("<name>.<step>").
class TTestFormFrame : public TFormSettingsFrame
{
public:
    // The log is borrowed and must outlive the frame, since Final may still write to it when a
    // dialog finishes its pages.
    TTestFormFrame(QWidget* parent, QString name, QStringList* log)
        : TFormSettingsFrame(parent), FName(std::move(name)), FLog(log)
    {
        auto* layout = new QVBoxLayout(this);
        CBToonFoto = new QCheckBox("&Foto tonen", this);
        CBToonFoto->setObjectName("CBToonFoto");
        EDMap = new QLineEdit(this);
        EDMap->setObjectName("EDMap");
        layout->addWidget(CBToonFoto);
        layout->addWidget(EDMap);
    }
    QString GetTabCaption() override { return FName; }
    void Init() override { Note("Init"); }
    void Final() override { Note("Final"); }
    void Load() override
    {
        // Noted before the failure, so the log also shows a load that was tried and refused.
        Note("Load");
        if (FailLoad)
            Qumoutils::RaiseClientError("Kan %s niet laden", {FName});
        // With no entries in the section the box is ticked and the folder is /tmp; later tests
        // count on both defaults.
        CBToonFoto->setChecked(ReadBool("ToonFoto", true));
        EDMap->setText(ReadString("Map", "/tmp"));
    }
    void Save() override
    {
        // The refusal comes after the note and before both writes: the log shows the attempt,
        // while the ini object gets neither value.
        Note("Save");
        if (FailSave)
            Qumoutils::RaiseClientError("Map %s bestaat niet", {EDMap->text()});
        WriteBool("ToonFoto", CBToonFoto->isChecked());
        WriteString("Map", EDMap->text());
    }
    void ShowFrame() override { Note("Show"); }

    QCheckBox* CBToonFoto;
    QLineEdit* EDMap;
    // Static because the dialog creates and loads its frames in its constructor, before a test can
    // reach one. They hold for all test frames at once, so TearDown has to reset them.
    static inline bool FailLoad = false;
    static inline bool FailSave = false;

private:
    void Note(const char* step) { *FLog << FName + "." + step; }
    QString FName;
    QStringList* FLog;
};

// A screen that names its own page.
class TKlassenForm : public TQumoForm
{
    QUMO_FORM_CLASS(TKlassenForm)
public:
    explicit TKlassenForm(QStringList* log) : FLog(log) {}
    TSettingsFrameClass SettingsFrameClass() const override
    {
        // The factory captures the log pointer instead of this, so it does not depend on the form
        // still being there when it is called.
        QStringList* log = FLog;
        return {"TKlassenFrame", [log](QWidget* parent) -> TSettingsFrame* {
                    return new TTestFormFrame(parent, "Klassen", log);
                }};
    }

private:
    QStringList* FLog;
};

// Gives a registry entry whose name is also the tab caption: "TFrameA" yields a tab TFrameA that
// keeps its values in section STFrameA. Without SetSection there would be no screen to take a
// section from.
TSettingsFrameClass TestFrameClass(const QString& name, QStringList* log)
{
    // Application-wide pages here use a section of their own.
    return {name, [name, log](QWidget* parent) -> TSettingsFrame* {
                auto* frame = new TTestFormFrame(parent, name, log);
                frame->SetSection("S" + name);
                return frame;
            }};
}

class SettingsFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FIniName = FDir.filePath("QumoAdmin.ini");
        FIni = std::make_unique<TMemIniFile>(FIniName);
    }
    // The registry and the two failure flags are global, so whatever a test leaves there would
    // give the next one extra tabs or failing pages.
    void TearDown() override
    {
        for (const TSettingsFrameClass& c : RegisteredSettings())
            UnRegisterSettings(c.ClassName);
        TTestFormFrame::FailLoad = false;
        TTestFormFrame::FailSave = false;
    }
    // What a fresh reader of the file sees.
    QString OnDisk(const QString& section, const QString& ident)
    {
        // A second reader on the same path does not see what FIni still holds in memory. The
        // default "<geen>" tells a missing entry from an empty one.
        TMemIniFile fresh(FIniName);
        return fresh.ReadString(section, ident, "<geen>");
    }

    // Declared before FIni, so the directory is removed after the ini object that points into it
    // is gone.
    QTemporaryDir FDir;
    QString FIniName;
    std::unique_ptr<TMemIniFile> FIni;
    QStringList FLog;
};

} // namespace

TEST_F(SettingsFrameTest, AFormFrameReadsAndWritesItsScreensSection)
{
    // The stored 0 differs from the default of true, so an unticked box proves that the value was
    // read. TAnderForm is there to show that another screen's section stays as it was.
    FIni->WriteString("TKlassenForm", "ToonFoto", "0");
    FIni->WriteString("TKlassenForm", "Map", "/data/fotos");
    FIni->WriteString("TAnderForm", "Map", "/elders");

    TQumoForm screen;
    screen.SetClassName("TKlassenForm");
    TTestFormFrame frame(nullptr, "Klassen", &FLog);
    frame.SetIniFile(FIni.get());
    frame.SetForm(&screen);
    frame.Init();
    EXPECT_EQ(frame.Form(), &screen);
    EXPECT_EQ(frame.FormAs<TQumoForm>(), &screen);
    EXPECT_EQ(frame.Section(), "TKlassenForm");
    frame.Load();
    EXPECT_FALSE(frame.CBToonFoto->isChecked());
    EXPECT_EQ(frame.EDMap->text(), "/data/fotos");

    frame.CBToonFoto->setChecked(true);
    frame.EDMap->setText("/data/nieuw");
    frame.Save();
    // Save changes the ini object in memory; without this call the fresh readers below would find
    // no file.
    FIni->UpdateFile();
    EXPECT_EQ(OnDisk("TKlassenForm", "ToonFoto"), "1");
    EXPECT_EQ(OnDisk("TKlassenForm", "Map"), "/data/nieuw");
    EXPECT_EQ(OnDisk("TAnderForm", "Map"), "/elders");
    EXPECT_EQ(FLog, QStringList({"Klassen.Init", "Klassen.Load", "Klassen.Save"}));
}

// Three sources in rising order of precedence: the object name, the SettingsSection property, then
// SetSection. The property is set after SetForm and still counts, so the section may not be fixed
// at the moment the form is handed over.
TEST_F(SettingsFrameTest, TheSectionOfAScreenThatIsNoQumoForm)
{
    QWidget dialog;
    dialog.setObjectName("TKeuzeDlg");
    TTestFormFrame frame(nullptr, "Keuze", &FLog);
    frame.SetForm(&dialog);
    EXPECT_EQ(frame.Section(), "TKeuzeDlg");
    dialog.setProperty("SettingsSection", "Keuzes");
    EXPECT_EQ(frame.Section(), "Keuzes");
    frame.SetSection("Vast");
    EXPECT_EQ(frame.Section(), "Vast");
}

TEST_F(SettingsFrameTest, ChangesAfterLoadMarkTheFrameModified)
{
    struct Case
    {
        const char* Name;
        std::function<void(TTestFormFrame&)> Change;
        bool Modified;
    };
    // The ini is empty, so each frame starts ticked and with /tmp. Setting the same text again
    // makes QLineEdit send no change signal, so that case stays unmodified.
    const Case cases[] = {
        {"nothing", [](TTestFormFrame&) {}, false},
        {"check box", [](TTestFormFrame& f) { f.CBToonFoto->toggle(); }, true},
        {"edit", [](TTestFormFrame& f) { f.EDMap->setText("/x"); }, true},
        {"same text again", [](TTestFormFrame& f) { f.EDMap->setText(f.EDMap->text()); }, false},
        {"flag", [](TTestFormFrame& f) { f.SetModified(true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestFormFrame frame(nullptr, "F", &FLog);
        frame.SetIniFile(FIni.get());
        frame.SetSection("S");
        frame.Load();
        // Watching starts after Load, because filling the controls changes them too and would
        // otherwise count as the user's edit.
        frame.StartWatching();
        c.Change(frame);
        EXPECT_EQ(frame.Modified(), c.Modified);
        // Loading again starts clean.
        frame.Load();
        // The second Load undoes the change while the frame is already being watched, yet the flag
        // must be down afterwards, also where it was set by hand.
        frame.StartWatching();
        EXPECT_FALSE(frame.Modified());
    }
}

TEST_F(SettingsFrameTest, RegistrationKeepsOrderAndIgnoresRepeats)
{
    RegisterSettings(TestFrameClass("TAfwezigSettingsFrame", &FLog));
    RegisterSettings(TestFrameClass("TAdminPrefsFrame", &FLog));
    RegisterSettings(TestFrameClass("TAfwezigSettingsFrame", &FLog));
    RegisterSettings(TestFrameClass("TFotoFrame", &FLog));
    // The number is a lasting rank, not an index at the time of the call: -1 sorts before the
    // pages without one and 10 after them. That is why TNogEenFrame, registered last, still lands
    // before TLaatsteFrame. Seven calls with one repeat leave six names.
    RegisterSettings(TestFrameClass("TEersteFrame", &FLog), -1);
    RegisterSettings(TestFrameClass("TLaatsteFrame", &FLog), 10);
    RegisterSettings(TestFrameClass("TNogEenFrame", &FLog));
    QStringList names;
    for (const TSettingsFrameClass& c : RegisteredSettings())
        names << c.ClassName;
    EXPECT_EQ(names, QStringList({"TEersteFrame", "TAfwezigSettingsFrame", "TAdminPrefsFrame", "TFotoFrame",
                                  "TNogEenFrame", "TLaatsteFrame"}));
    EXPECT_TRUE(UnRegisterSettings("TFotoFrame"));
    EXPECT_FALSE(UnRegisterSettings("TFotoFrame"));
    EXPECT_EQ(RegisteredSettings().size(), 5);
}

TEST_F(SettingsFrameTest, OkSavesTheModifiedFramesAndWritesTheFile)
{
    RegisterSettings(TestFrameClass("TFrameA", &FLog));
    RegisterSettings(TestFrameClass("TFrameB", &FLog));
    TKlassenForm screen(&FLog);

    // Held by pointer so that the test can destroy the dialog itself and see what its destructor
    // logs.
    auto dialog = std::make_unique<TPreferencesDialog>(nullptr, FIni.get());
    ASSERT_NE(dialog->AddFormFrame(&screen, screen.SettingsFrameClass()), nullptr);
    auto* tabs = dialog->findChild<QTabWidget*>("PCSettings");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "TFrameA");
    EXPECT_EQ(tabs->tabText(1), "TFrameB");
    EXPECT_EQ(tabs->tabText(2), "Klassen");
    EXPECT_EQ(tabs->currentIndex(), 2) << "the screen's own page comes to the front";
    // TFrameA is shown before TFrameB exists, as the first tab of a tab widget becomes current at
    // once. TFrameB stays behind it and gets no Show; Klassen gets one because it is brought to
    // the front.
    EXPECT_EQ(FLog, QStringList({"TFrameA.Init", "TFrameA.Load", "TFrameA.Show", "TFrameB.Init", "TFrameB.Load",
                                 "Klassen.Init", "Klassen.Load", "Klassen.Show"}));
    FLog.clear();

    auto* b = static_cast<TTestFormFrame*>(dialog->FrameByCaption("TFrameB"));
    auto* own = static_cast<TTestFormFrame*>(dialog->FrameByCaption("Klassen"));
    ASSERT_NE(b, nullptr);
    ASSERT_NE(own, nullptr);
    b->EDMap->setText("/b");
    own->CBToonFoto->setChecked(false);

    dialog->findChild<QPushButton*>("BOK")->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // TFrameA was not touched, so it gets no Save but does get Final. Both saves come before the
    // first Final.
    EXPECT_EQ(FLog, QStringList({"TFrameB.Save", "Klassen.Save", "TFrameA.Final", "TFrameB.Final", "Klassen.Final"}));
    EXPECT_EQ(OnDisk("STFrameB", "Map"), "/b");
    EXPECT_EQ(OnDisk("STFrameA", "Map"), "<geen>");
    // The section follows from the screen passed to AddFormFrame; this test sets none itself.
    EXPECT_EQ(OnDisk("TKlassenForm", "ToonFoto"), "0");
    // Save writes both settings of a modified page, so the untouched folder is stored with its
    // default as well.
    EXPECT_EQ(OnDisk("TKlassenForm", "Map"), "/tmp");

    FLog.clear();
    dialog.reset();
    EXPECT_EQ(FLog, QStringList()) << "Final runs once";
}

// The Excel export folder sits with the general export folder, in the
// section the Excel exports read it from.
TEST_F(SettingsFrameTest, TheExportPageKeepsTheExcelFolderNextToTheExportFolder)
{
    FIni->WriteString("Export", "ExcelMap", "/oud/excel");
    RegisterSettings(Prefpages::ExportInstellingenPage());
    auto dialog = std::make_unique<TPreferencesDialog>(nullptr, FIni.get());
    TSettingsFrame* page = dialog->FrameByCaption("Export instellingen");
    ASSERT_NE(page, nullptr);
    auto* excel = page->findChild<QLineEdit*>("EDExcelExportMap");
    auto* algemeen = page->findChild<QLineEdit*>("EDExportMap");
    ASSERT_TRUE(excel && algemeen);
    EXPECT_EQ(excel->text(), "/oud/excel");
    // The spaces around the path test that the page trims it before it is stored.
    excel->setText(" /nieuw/excel ");
    algemeen->setText("/nieuw/export");
    dialog->findChild<QPushButton*>("BOK")->click();
    EXPECT_EQ(OnDisk("Export", "ExcelMap"), "/nieuw/excel");
    EXPECT_EQ(OnDisk("Export", "Map"), "/nieuw/export");
}

TEST_F(SettingsFrameTest, CancelSavesNothing)
{
    RegisterSettings(TestFrameClass("TFrameA", &FLog));
    RegisterSettings(TestFrameClass("TFrameB", &FLog));
    TPreferencesDialog dialog(nullptr, FIni.get());
    auto* a = static_cast<TTestFormFrame*>(dialog.FrameByCaption("TFrameA"));
    ASSERT_NE(a, nullptr);
    a->EDMap->setText("/a");
    // Drops the Init, Load and Show steps of the constructor, leaving just what Cancel causes.
    FLog.clear();

    dialog.findChild<QPushButton*>("BCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(FLog, QStringList({"TFrameA.Final", "TFrameB.Final"}));
    EXPECT_FALSE(QFile::exists(FIniName));
    // The ini object must be clean of the edit too, or a later UpdateFile would still write the
    // cancelled folder.
    EXPECT_EQ(FIni->ReadString("STFrameA", "Map", "<geen>"), "<geen>");
}

TEST_F(SettingsFrameTest, AFrameThatRefusesToSaveKeepsTheDialogOpen)
{
    RegisterSettings(TestFrameClass("TFrameA", &FLog));
    RegisterSettings(TestFrameClass("TFrameB", &FLog));
    TScriptedDialogs dialogs;
    TPreferencesDialog dialog(nullptr, FIni.get());
    // Both pages are modified, so both are due for saving and the log can show that the refusal of
    // the first stops the second.
    for (TSettingsFrame* f : dialog.Frames())
        static_cast<TTestFormFrame*>(f)->EDMap->setText("/weg");
    dialog.findChild<QTabWidget*>("PCSettings")->setCurrentIndex(0);
    TTestFormFrame::FailSave = true;
    FLog.clear();

    dialog.findChild<QPushButton*>("BOK")->click();
    // The dialog has not been closed, so the test rules out Accepted instead of expecting
    // Rejected.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.Texts(), QStringList({"Map /weg bestaat niet"}));
    EXPECT_EQ(FLog, QStringList({"TFrameA.Save"})) << "no Final: the dialog stays open";
    EXPECT_FALSE(QFile::exists(FIniName));

    // Fixed, OK goes through.
    TTestFormFrame::FailSave = false;
    // The same dialog is used again without new edits: the pages must still count as modified
    // after the refusal. TFrameB, not reached the first time, now gets its folder on disk.
    FLog.clear();
    dialog.findChild<QPushButton*>("BOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(OnDisk("STFrameB", "Map"), "/weg");
    EXPECT_EQ(dialogs.Verify(), "");
}

TEST_F(SettingsFrameTest, APageThatCannotLoadIsLeftOut)
{
    RegisterSettings(TestFrameClass("TFrameA", &FLog));
    TScriptedDialogs dialogs;
    // Must be set before the dialog is made, since its constructor loads the pages.
    TTestFormFrame::FailLoad = true;
    TPreferencesDialog dialog(nullptr, FIni.get());
    EXPECT_TRUE(dialog.Frames().isEmpty());
    EXPECT_EQ(dialogs.Texts(), QStringList({"Kan TFrameA niet laden"}));
    // A page that got Init also gets Final when its Load fails, so what Init set up can be
    // released; Show is not reached.
    EXPECT_EQ(FLog, QStringList({"TFrameA.Init", "TFrameA.Load", "TFrameA.Final"}));
    EXPECT_EQ(dialogs.Verify(), "");
}
