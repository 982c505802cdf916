// The three preference pages driven through their widgets: what Load shows,
// the click rules of the school types, what Modified tells and what Save
// writes, and their registration in the preferences dialog.
#include "Fraadminprefs.h"
#include "Fraafwezigsettings.h"
#include "Frallofichesettings.h"
#include "Regadminframes.h"

#include "Adminprefs.h"
#include "Colorbutton.h"
#include "Iscolor.h"
#include "Qumocalcolors.h"
#include "Modaldialogs.h"
#include "Testserver.h"
#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "rtl/Inifiles.h"
#include "db/Connection.h"
#include "rtl/Stringlist.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Modaldialogs::OnModal;

using namespace Adminprefs;

// Differs from both institution colours set up in the fixture, so a Rose found after Save can only
// have come through the colour dialog.
constexpr TColor Rose = 0x00C0C0FF;

// Sets up the answer for the next colour dialog and has to be called before the click that opens
// it, because that click waits until the dialog closes. One call goes with one dialog.
void ChooseColor(TColor color)
{
    // The colour is captured by value: the handler runs after ChooseColor has returned.
    OnModal<QColorDialog>([color](QColorDialog& dialog) {
        dialog.setCurrentColor(Iscolor::ColorToQColor(color));
        dialog.accept();
    });
}

// Starts each test from default preferences, two coloured institutions and a loaded page. The
// preferences and the colour list are global, so SetUp fills them again and TearDown clears the
// list and removes the settings files.
class AdminFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The key changes before the first file removal and is put back only after the last one in
        // TearDown, so that any file name depending on the key is the test's and not the user's.
        FSavedKey = Mgrapp::ApplicationManager().ApplicationKey();
        Mgrapp::ApplicationManager().SetApplicationKey(QStringLiteral("CSQumoFrameTest"));
        QFile::remove(Cliconf::GetSettingsIniFileName());
        Server.MakeDefault();
        SetDefaultAdminPrefs();
        Iscolor::UseInstellingColors() = true;
        Iscolor::ClearColorCodes();
        // List index 0 is institution 1 and index 1 is institution 2. The grid has a heading row,
        // so the same two stand in grid rows 1 and 2.
        Iscolor::InstellingColorList().AddObject(QStringLiteral("1"),
                                                 new TInstColor(1, QStringLiteral("BS"), QStringLiteral("Basisschool"), 0x00FFFFC0));
        Iscolor::InstellingColorList().AddObject(QStringLiteral("2"),
                                                 new TInstColor(2, QStringLiteral("SO"), QStringLiteral("Secundair"), 0x00C0FFC0));
        FotoMap() = QDir::tempPath() + QStringLiteral("/qumo-fotos/");
        // Everything the page shows has to be set before this point, since Load fills the widgets
        // from the global preferences. A test that changes a preference later calls Load again.
        Frame.Init();
        Frame.Load();
    }
    void TearDown() override
    {
        Frame.Final();
        Iscolor::ClearColorCodes();
        QFile::remove(Cliconf::GetSettingsIniFileName());
        QFile::remove(Cliconf::GetReportsIniFileName());
        Mgrapp::ApplicationManager().SetApplicationKey(FSavedKey);
    }

    // The cast holds because the fixture puts nothing but TInstColor objects in the list. The
    // index is that of the list, one lower than the grid row.
    TInstColor* Entry(int index) { return static_cast<TInstColor*>(Iscolor::InstellingColorList().Objects(index)); }

    QString FSavedKey;
    TTestServer Server;
    // Constructed before SetUp runs, so before the defaults and the default server are in place;
    // Init and Load do the work that needs them. Declared after Server, so it is destroyed first.
    TAdminPrefsFrame Frame;
};

} // namespace

TEST_F(AdminFrame, ASecondarySchoolAlwaysStoresClassGroups)
{
    EXPECT_EQ(Frame.GetTabCaption(), QStringLiteral("Administratie settings"));
    EXPECT_TRUE(Frame.RBSecundaireSchool->isChecked());
    EXPECT_FALSE(Frame.CBGebruikKlasGroepen->isEnabled());
    EXPECT_TRUE(Frame.CBDeeltijdsOnderwijs->isEnabled());
    EXPECT_FALSE(Frame.PCOpties->isTabVisible(3));
    EXPECT_FALSE(Frame.Modified());
    // setChecked also works on a disabled box, where click would do nothing. This gives Save a
    // cleared box for a secondary school, and it must store true all the same.
    Frame.CBGebruikKlasGroepen->setChecked(false);
    EXPECT_TRUE(Frame.Modified());
    Frame.Save();
    EXPECT_TRUE(GebruikKlasGroepen());
    // A primary school keeps what its box says.
    Frame.RBBasisSchool->click();
    EXPECT_TRUE(Frame.CBGebruikKlasGroepen->isEnabled());
    // The box is still clear although the stored value is now true: Save overrules what is stored,
    // not what the widget shows.
    EXPECT_FALSE(Frame.CBGebruikKlasGroepen->isChecked());
    Frame.Save();
    EXPECT_EQ(TypeSchool(), tsBasisSchool);
    EXPECT_FALSE(GebruikKlasGroepen());
}

TEST_F(AdminFrame, AdultEducationShowsItsTabAndClearsThreeBoxes)
{
    Frame.CBDeeltijdsOnderwijs->setChecked(true);
    Frame.CBModulairOnderwijs->setChecked(true);
    Frame.CBBuitenGewoonOnderwijs->setChecked(true);
    // The three boxes are ticked first, otherwise their being clear afterwards would prove
    // nothing.
    Frame.RBSocialePromotie->click();
    EXPECT_EQ(Frame.PCOpties->tabText(3), QStringLiteral("VWO"));
    EXPECT_TRUE(Frame.PCOpties->isTabVisible(3));
    for (QCheckBox* box : {Frame.CBDeeltijdsOnderwijs, Frame.CBModulairOnderwijs, Frame.CBBuitenGewoonOnderwijs}) {
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    }
    EXPECT_TRUE(Frame.CBGebruikKlasGroepen->isChecked());
    Frame.CBToonAlleLesplaatsen->setChecked(true);
    Frame.Save();
    EXPECT_EQ(TypeSchool(), tsSocialePromotie);
    EXPECT_FALSE(BuitenGewoonOnderwijs());
    EXPECT_TRUE(VWOToonAlleLesplaatsen());
    Frame.RBSecundaireSchool->click();
    EXPECT_FALSE(Frame.PCOpties->isTabVisible(3));
}

TEST_F(AdminFrame, FoldersAreSavedWithATrailingSeparator)
{
    // Three cases of the separator rule: a path without one gets it, an empty path stays empty and
    // does not become "/", and a path that has one does not get a second.
    Frame.DEFotoMap->setText(QStringLiteral("/srv/fotos"));
    Frame.DEZerozuMap->setText(QString());
    Frame.DEBackupZerozuMap->setText(QStringLiteral("/srv/backup/"));
    EXPECT_TRUE(Frame.Modified());
    Frame.Save();
    EXPECT_EQ(FotoMap(), QStringLiteral("/srv/fotos/"));
    EXPECT_EQ(ZerozuMap(), QString());
    EXPECT_EQ(BackupZerozuMap(), QStringLiteral("/srv/backup/"));
    // The folders went to the settings file.
    const auto ini = Cliconf::CreateIniFile(QString(), false);
    // Read through a newly opened settings file, with an empty default, so a key that was never
    // written fails here even if FotoMap() is right in memory.
    EXPECT_EQ(ini->ReadString(QStringLiteral("CSQumoAdmin"), QStringLiteral("FotoMap"), {}), QStringLiteral("/srv/fotos/"));
}

TEST_F(AdminFrame, AnEmptyZerozuFolderTakesTheProgramsFolderWhenItExists)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    // HOME points to an empty temporary folder, so the outcome does not depend on what the user's
    // real home contains. The first Load finds no ZEROZU.WIN there and leaves the field empty; the
    // second finds it.
    qputenv("HOME", home.path().toLocal8Bit());
    ZerozuMap() = QString();
    Frame.Load();
    EXPECT_EQ(Frame.DEZerozuMap->text(), QString());
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("ZEROZU.WIN")));
    Frame.Load();
    EXPECT_EQ(Frame.DEZerozuMap->text(), home.path() + QStringLiteral("/ZEROZU.WIN"));
    // A folder already set stays.
    ZerozuMap() = QStringLiteral("/srv/zerozu/");
    Frame.Load();
    EXPECT_EQ(Frame.DEZerozuMap->text(), QStringLiteral("/srv/zerozu/"));
    qputenv("HOME", savedHome);
}

TEST_F(AdminFrame, OnlyTheInstitutionWhoseColourChangedIsMarked)
{
    // One heading row plus the two institutions of the fixture.
    ASSERT_EQ(Frame.GKleuren->rowCount(), 3);
    EXPECT_EQ(Frame.GKleuren->item(0, 0)->text(), QStringLiteral("Code"));
    EXPECT_EQ(Frame.GKleuren->item(0, 1)->text(), QStringLiteral("Naam"));
    EXPECT_EQ(Frame.GKleuren->item(2, 1)->text(), QStringLiteral("Secundair"));
    EXPECT_EQ(Frame.GKleuren->columnWidth(0), 64);

    ChooseColor(Rose);
    // The double click takes a grid row and WorkingColor a list index: row 2 is index 1. The
    // choice changes only the page's working colour; the institution itself keeps 0x00C0FFC0 until
    // Save.
    Frame.GKleurenDblClick(2);
    EXPECT_EQ(Frame.WorkingColor(1), Rose);
    EXPECT_EQ(Frame.GKleuren->item(2, 0)->background().color(), Iscolor::ColorToQColor(Rose));
    EXPECT_EQ(Entry(1)->Color(), 0x00C0FFC0);
    EXPECT_TRUE(Frame.Modified());
    Frame.Save();
    EXPECT_FALSE(Entry(0)->Modified());
    EXPECT_TRUE(Entry(1)->Modified());
    EXPECT_EQ(Entry(1)->Color(), Rose);

    // Changed and set back before saving: nothing is marked.
    Entry(1)->SetModified(false);
    // Takes the saved colours over as the new starting point; institution 2 is Rose from here on.
    Frame.Load();
    ChooseColor(0x00123456);
    Frame.GKleurenDblClick(1);
    EXPECT_TRUE(Frame.Modified());
    ChooseColor(0x00FFFFC0);
    // Row 1 went from 0x00FFFFC0 to 0x00123456 and back. Modified is false again, so it compares
    // colours and does not remember that a dialog was used.
    Frame.GKleurenDblClick(1);
    EXPECT_FALSE(Frame.Modified());
    Frame.Save();
    EXPECT_FALSE(Entry(0)->Modified());
    EXPECT_FALSE(Entry(1)->Modified());

    // The unknown institutions' label.
    ChooseColor(Rose);
    Frame.LAndereInstellingenDblClick();
    Frame.Save();
    EXPECT_EQ(Iscolor::UnknownInstellingColor(), Rose);
}

TEST_F(AdminFrame, WithColoursOffTheGridIsDisabledButKeepsItsValues)
{
    Frame.CBUseColors->click();
    EXPECT_FALSE(Frame.GBKleuren->isEnabled());
    EXPECT_FALSE(Frame.LAndereInstellingen->isEnabled());
    EXPECT_EQ(Frame.WorkingColor(0), 0x00FFFFC0);
    EXPECT_EQ(Frame.GKleuren->item(1, 0)->text(), QStringLiteral("BS"));
    // Saving with colours off stores the switch but leaves the institutions' colours alone, so
    // they are still there when it is turned on again.
    Frame.Save();
    EXPECT_FALSE(Iscolor::UseInstellingColors());
    EXPECT_EQ(Entry(0)->Color(), 0x00FFFFC0);
    Frame.Load();
    EXPECT_FALSE(Frame.GBKleuren->isEnabled());
}

TEST_F(AdminFrame, WithoutASchoolTypeNothingIsSaved)
{
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity goes off
    // first to reach the state without a school type.
    Frame.RBSecundaireSchool->setAutoExclusive(false);
    Frame.RBSecundaireSchool->setChecked(false);
    // The date and folder are changed too, so that a Save which wrote part of the page before
    // throwing would show up in the checks below.
    Frame.RBDezeDatum->click();
    Frame.DEWerkDatum->setDate(QDate(2024, 2, 3));
    Frame.DEFotoMap->setText(QStringLiteral("/elders"));
    const QString foto = FotoMap();
    try {
        Frame.Save();
        FAIL() << "saved without a school type";
    } catch (const EClientError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Er is geen school type geselecteerd"));
    }
    EXPECT_TRUE(GebruikSysteemDatum());
    EXPECT_EQ(FotoMap(), foto);
    EXPECT_EQ(TypeSchool(), tsSecundaireSchool);
}

TEST_F(AdminFrame, TheWorkDateTheAfterLoginListAndThePreferredInstitution)
{
    EXPECT_FALSE(Frame.DEWerkDatum->isEnabled());
    Frame.RBDezeDatum->click();
    EXPECT_TRUE(Frame.DEWerkDatum->isEnabled());
    Frame.DEWerkDatum->setDate(QDate(2025, 11, 12));
    ASSERT_EQ(Frame.CBShowAfterLogin->count(), 3);
    EXPECT_EQ(Frame.CBShowAfterLogin->itemText(1), ShowAfterLoginToForm(salAfwIDOIS));
    // Row 2 is stored as salAfwIDOIG below and row 1 shows the text of salAfwIDOIS, so the order
    // of the list decides what is saved.
    Frame.CBShowAfterLogin->setCurrentIndex(2);
    Frame.LEInstelling->SetLookupID(2);
    EXPECT_FALSE(Frame.LInstellingNaam->text().isEmpty());
    // isVisibleTo asks whether the box would show if the page did. The page is never shown here,
    // so isVisible would be false for any widget.
    EXPECT_FALSE(Frame.CBScanner->isVisibleTo(&Frame));
    Frame.Save();
    EXPECT_FALSE(GebruikSysteemDatum());
    EXPECT_EQ(WerkDatum().date(), QDate(2025, 11, 12));
    EXPECT_EQ(ShowAfterLogin(), salAfwIDOIG);
    EXPECT_EQ(VoorkeurInstelling(), 2);
    EXPECT_FALSE(Frame.Modified());
    // The id is the part before the space and bracket; a text without a description is returned
    // whole.
    EXPECT_EQ(TAdminPrefsFrame::ScannerID(QStringLiteral("A1 (Lezer gang)")), QStringLiteral("A1"));
    EXPECT_EQ(TAdminPrefsFrame::ScannerID(QStringLiteral("A1")), QStringLiteral("A1"));
}

TEST(AfwezigFrame, LoadModifiedAndSave)
{
    // No fixture here: the test sets the globals it checks before Load reads them.
    AfwOrientatie() = doHorizontal;
    AfwOverschrijven() = true;
    Qumocalcolors::SeparatorStyle() = psDot;
    Qumocalcolors::DayPanelWidth() = 30;
    TAfwezigSettingsFrame frame;
    EXPECT_EQ(frame.GetTabCaption(), QStringLiteral("Afwezigheden"));
    frame.Load();
    EXPECT_EQ(frame.LBOrientatie->count(), 4);
    EXPECT_EQ(frame.LBOrientatie->currentItem()->text(), QStringLiteral("Horizontaal"));
    EXPECT_EQ(frame.LBScheidingType->currentItem()->text(), QStringLiteral("Punt lijn"));
    EXPECT_EQ(frame.LBScheidingType->item(5)->text(), QStringLiteral("Geen lijn"));
    EXPECT_FALSE(frame.Modified());
    // The row number is the ordinal of the orientation, so adding or moving a line in the list
    // changes what is stored.
    frame.LBOrientatie->setCurrentRow(int(doVertical));
    frame.EBreedte->setValue(36);
    frame.CBOverwrite->setChecked(false);
    EXPECT_TRUE(frame.Modified());
    // Starts from the font the dialog opens with and changes only size and slant. FontChanged
    // becomes true on the choice and false again after Save.
    OnModal<QFontDialog>([](QFontDialog& dialog) {
        QFont font = dialog.currentFont();
        font.setPointSize(14);
        font.setItalic(true);
        dialog.setCurrentFont(font);
        dialog.accept();
    });
    frame.ButFont->click();
    EXPECT_TRUE(frame.FontChanged());
    ChooseColor(Rose);
    frame.ButScheiding->click();
    frame.Save();
    EXPECT_FALSE(frame.FontChanged());
    EXPECT_EQ(AfwOrientatie(), doVertical);
    EXPECT_FALSE(AfwOverschrijven());
    EXPECT_EQ(Qumocalcolors::DayPanelWidth(), 36);
    EXPECT_EQ(Qumocalcolors::KalenderFont().FSize, 14);
    EXPECT_TRUE(Qumocalcolors::KalenderFont().FStyle & fsItalic);
    EXPECT_EQ(Qumocalcolors::SeparatorColor(), Rose);
    EXPECT_FALSE(frame.Modified());
    // The blank line keeps the orientation.
    frame.LBOrientatie->setCurrentRow(3);
    frame.Save();
    EXPECT_EQ(AfwOrientatie(), doVertical);
}

TEST(LLOFrame, TheWaitingTimeFollowsItsBox)
{
    LLOUitKast() = false;
    LLOTimerInterval() = 5;
    LLONoFotoTonen() = false;
    TLLOLeerlingFicheSettingsFrame frame;
    EXPECT_EQ(frame.GetTabCaption(), QStringLiteral("Foto's uit kast halen"));
    frame.Load();
    EXPECT_FALSE(frame.SETimerInterval->isEnabled());
    EXPECT_EQ(frame.SETimerInterval->minimum(), 1);
    EXPECT_EQ(frame.SETimerInterval->maximum(), 600);
    frame.CBUitKastHalen->click();
    EXPECT_TRUE(frame.SETimerInterval->isEnabled());
    // The spin box limits the value to its range of 1 to 600, so 700 becomes 600, and that is also
    // what Save stores.
    frame.SETimerInterval->setValue(700);
    EXPECT_EQ(frame.SETimerInterval->value(), 600);
    frame.CBNoFotoTomen->setChecked(true);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    EXPECT_TRUE(LLOUitKast());
    EXPECT_EQ(LLOTimerInterval(), 600);
    EXPECT_TRUE(LLONoFotoTonen());
    EXPECT_FALSE(frame.Modified());
}

TEST(AdminFrames, RegisteredInOrderAndTheAbsencePageOnce)
{
    Regadminframes::RegisterAdminFrames();
    QStringList names;
    for (const TSettingsFrameClass& c : RegisteredSettings())
        names << c.ClassName;
    EXPECT_EQ(names.count(QStringLiteral("TAfwezigSettingsFrame")), 1);
    // indexOf gives -1 for a missing name, which would pass as the smaller side. The count above
    // puts the absence page at 0 or higher, so the two comparisons together also prove that the
    // other pages are registered.
    EXPECT_LT(names.indexOf(QStringLiteral("TAfwezigSettingsFrame")), names.indexOf(QStringLiteral("TAdminPrefsFrame")));
    EXPECT_LT(names.indexOf(QStringLiteral("TAdminPrefsFrame")),
              names.indexOf(QStringLiteral("TLLOLeerlingFicheSettingsFrame")));
}
