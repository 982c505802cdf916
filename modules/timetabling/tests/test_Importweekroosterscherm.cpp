// The weekly timetable import screen, opened from its link on the demo
// distribution's overview and driven through its widgets: the import date,
// the log on screen and in its file, a distribution without agenda, a read
// that fails and saving.

#include "Moduletest.h"
#include "Modaldialogs.h"
#include "Regtimetabling.h"
#include "Testpaths.h"
#include "import/Frmimportlesverdelingtijden.h"
#include "simulation/Frmlesverdeling.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dockform.h"
#include "widgets/Formmanager.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Used both to look the link up and to open it, so it has to match the link's text in the overview
// exactly.
constexpr auto cLink = "Import weekrooster in agenda";
constexpr auto cEinde = "Einde import, kijk de foutmeldingen na en/of bewaar.";

// A file that cannot be opened gives an empty string, the same result as an empty file.
QString Inhoud(const QString& bestand)
{
    QFile file(bestand);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The tests follow one path: OpenScherm finds the screen, Export puts a timetable in FMap, and
// Lees fills in the widgets and starts the read. The outcome is then checked in the button texts,
// the dialogs, the memo and the log file. GoogleTest builds a new fixture object for each test, so
// FMap starts empty and the log numbers start at 1 again.
class ImportWeekroosterSchermTest : public TModuleTest
{
protected:
    ImportWeekroosterSchermTest() : TModuleTest("ImportWeekroosterSchermTest") {}

    // The screen on the demo distribution (1) of Sint-Michiels, through the
    // overview's link.
    TImportLesverdelingTijdenForm* OpenScherm()
    {
        LoadModule(Regtimetabling::ModuleName);
        auto* overzicht =
            dynamic_cast<TLesVerdelingForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S("TLesVerdelingForm")));
        // ASSERT_NE cannot be used in a function that returns a value. The failure is recorded
        // here, null is returned, and the tests stop on their own ASSERT_NE.
        EXPECT_NE(overzicht, nullptr);
        if (!overzicht)
            return nullptr;
        auto* lijst = dynamic_cast<TQumoDBForm*>(overzicht->GetMasterBrowserForm());
        // The institution is chosen in the browser first, and then the distribution is located
        // among the overview's rows. The null test in front turns a failed cast into a test
        // failure instead of a crash.
        EXPECT_TRUE(lijst && lijst->MainDataSet()->Locate(S("IS_ID"), 2));
        EXPECT_TRUE(overzicht->CDSLesverdelingen->Locate(S("LT_ID"), 1));
        EXPECT_TRUE(overzicht->FindFormLink(S(cLink))->Available);
        auto* form = dynamic_cast<TImportLesverdelingTijdenForm*>(overzicht->OpenFormLink(S(cLink)));
        EXPECT_NE(form, nullptr);
        return form;
    }

    // The demo school's EDT export (its import examples) copied under the
    // name.
    QString Export(const QString& naam)
    {
        const QString doel = FMap.filePath(naam);
        // QFile::copy refuses to overwrite, so an earlier copy under the same name has to go
        // first. One test exports weekplan.csv twice. On the first call there is nothing to
        // remove, and that result is ignored.
        QFile::remove(doel);
        EXPECT_TRUE(QFile::copy(Testpaths::Path(Testpaths::DemoImportDir, "/weekrooster_edt.csv"), doel));
        return doel;
    }

    // Both the type T and the object name must match. The name goes into the failure message,
    // because the null pointer alone would not tell which widget was not found.
    template <class T>
    static T* Widget(QWidget* form, const char* naam)
    {
        auto* w = form->findChild<T*>(QString::fromLatin1(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }

    // BInlezen is a toggle: after a read it says "Annuleren", and a click then discards the run. A
    // second Lees on the same form therefore needs a click on BInlezen first, or it would cancel
    // instead of read.
    static void Lees(QWidget* form, const QString& bestand, const QDate& datum)
    {
        Widget<QLineEdit>(form, "EBestand")->setText(bestand);
        Widget<TQumoDBDateEdit>(form, "DEVanaf")->SetDate(datum);
        Widget<QPushButton>(form, "BInlezen")->click();
    }

    // The log is written beside the imported file, so it disappears together with this folder when
    // the fixture is destroyed.
    QTemporaryDir FMap;
};

} // namespace

// A refused date leaves the screen as it was, while an accepted one switches the button to
// "Annuleren" and opens a run.
TEST_F(ImportWeekroosterSchermTest, TheImportDateIsTodayOrLaterAndEachReadGetsTheNextLogFile)
{
    auto* form = OpenScherm();
    ASSERT_NE(form, nullptr);
    auto* inlezen = Widget<QPushButton>(form, "BInlezen");
    auto* bewaren = Widget<QPushButton>(form, "BBewaren");
    EXPECT_EQ(inlezen->text(), S("Inlezen"));
    EXPECT_FALSE(bewaren->isEnabled());
    const QString bestand = Export(S("weekplan.csv"));

    // Yesterday is refused and today is accepted below, which fixes the limit at today itself.
    // Dates relative to the current day keep the test independent of when it runs.
    Lees(form, bestand, QDate::currentDate().addDays(-1));
    EXPECT_EQ(FDialogs.Last().Text, S("Opgegeven datum moet op of na vandaag liggen"));
    EXPECT_EQ(inlezen->text(), S("Inlezen"));
    EXPECT_FALSE(form->HeeftRun());

    // Without this the refused date's message would still be in the list, and the exact comparison
    // with one text would fail.
    FDialogs.Clear();
    Lees(form, bestand, QDate::currentDate());
    EXPECT_EQ(FDialogs.Texts(), QStringList{S(cEinde)});
    EXPECT_EQ(inlezen->text(), S("Annuleren"));
    EXPECT_TRUE(bewaren->isEnabled());
    EXPECT_EQ(form->LogBestand(), FMap.filePath(S("weekplan1.log")));
    const QString log = Inhoud(form->LogBestand());
    const QString scherm = Widget<QPlainTextEdit>(form, "MLog")->toPlainText();
    // The memo's plain text has no line end after its last line, whereas the file closes that line
    // too, hence the one extra newline.
    EXPECT_EQ(log, scherm + S("\n"));
    const QStringList regels = log.split(QLatin1Char('\n'));
    ASSERT_GE(regels.size(), 6);
    EXPECT_EQ(regels.mid(0, 6), (QStringList{S("Logbestand is ") + form->LogBestand(), QString(),
                                             S("EDT import voor instelling: SMZ, lesverdeling: ")
                                                 + form->MasterBrowserSource()->DataSet()->FieldByName(S("LT_OMSCHRIJVING"))->AsString(),
                                             S("Oorspronkelijk bestand: ") + bestand,
                                             S("Vanaf ") + QDate::currentDate().toString(S("dd/MM/yyyy")),
                                             QString()}));
    // The newlines on both sides make the text match a whole line, not a part of a longer one.
    EXPECT_TRUE(log.contains(S("\nOphalen data from server\n")));
    EXPECT_TRUE(log.contains(S("\nBewaren gaat het volgende doen:\n")));
    EXPECT_TRUE(log.endsWith(S("\n\nLogbestand is ") + form->LogBestand() + S("\n"))) << log.right(200).toStdString();

    // "Annuleren" discards the run; the next read takes the next free name.
    inlezen->click();
    EXPECT_EQ(inlezen->text(), S("Inlezen"));
    EXPECT_FALSE(bewaren->isEnabled());
    EXPECT_FALSE(form->HeeftRun());
    Lees(form, bestand, QDate::currentDate());
    EXPECT_EQ(form->LogBestand(), FMap.filePath(S("weekplan2.log")));
    // Brings the button back to "Inlezen", so that the next Lees reads again.
    inlezen->click();
    // Without extension the log is named after the whole file name, in the
    // file's folder.
    QTemporaryDir ander;
    // FMap already holds logs 1 and 2 of this name. Getting number 1 in a new folder shows that
    // the numbering looks at the folder of the file being read.
    const QString zonder = ander.filePath(S("weekplan"));
    ASSERT_TRUE(QFile::copy(bestand, zonder));
    Lees(form, zonder, QDate::currentDate());
    EXPECT_EQ(form->LogBestand(), ander.filePath(S("weekplan1.log")));
    EXPECT_TRUE(QFile::exists(ander.filePath(S("weekplan1.log"))));
    EXPECT_EQ(FDialogs.Verify(), "");
}

TEST_F(ImportWeekroosterSchermTest, WithoutTheLogOnScreenTheMemoStaysEmptyAndTheFileHoldsAll)
{
    auto* form = OpenScherm();
    ASSERT_NE(form, nullptr);
    // Has to be set before Lees, since the log is written during the read.
    Widget<QCheckBox>(form, "CBLogOpScherm")->setChecked(false);
    Lees(form, Export(S("rooster.csv")), QDate::currentDate());
    EXPECT_EQ(FDialogs.Last().Text, S(cEinde));
    EXPECT_TRUE(Widget<QPlainTextEdit>(form, "MLog")->toPlainText().isEmpty());
    const QString log = Inhoud(form->LogBestand());
    EXPECT_TRUE(log.contains(S("\nData opgehaald\n")));
    EXPECT_TRUE(log.contains(S("Ongewijzigde agendapunten : ")));
    // The closing pair is for the screen only.
    EXPECT_FALSE(log.endsWith(S("\n\nLogbestand is ") + form->LogBestand() + S("\n")));
}

TEST_F(ImportWeekroosterSchermTest, ADistributionWithoutAgendaOrAFailingReadCannotBeSaved)
{
    // Cleared before the screen is opened, so the form cannot have loaded the old agenda.
    Exec(S("UPDATE LESVERDELING SET LT_AGENDA_FK = NULL WHERE LT_ID = 1"));
    auto* form = OpenScherm();
    ASSERT_NE(form, nullptr);
    auto* inlezen = Widget<QPushButton>(form, "BInlezen");
    auto* bewaren = Widget<QPushButton>(form, "BBewaren");
    Lees(form, Export(S("weekplan.csv")), QDate::currentDate());
    const QStringList regels = Widget<QPlainTextEdit>(form, "MLog")->toPlainText().split(QLatin1Char('\n'));
    // The error and its heading are the last two lines, so nothing more is logged after the
    // failure.
    EXPECT_EQ(regels.mid(regels.size() - 2),
              (QStringList{S("Fout tijdens import:"), S("Er is geen agenda gekoppeld aan de lesverdeling.")}));
    // The read stops before the personnel data set is opened.
    EXPECT_FALSE(form->CDSPersoneel->Active());
    // A failed read still counts as something to discard, so the button changes just as after a
    // good one, but saving stays off.
    EXPECT_EQ(inlezen->text(), S("Annuleren"));
    EXPECT_FALSE(bewaren->isEnabled());
    inlezen->click();
    EXPECT_EQ(inlezen->text(), S("Inlezen"));

    // An EDT file read as GP-Untis ends the read with an error: nothing to
    // save, since saving would end every point the read did not reach.
    Exec(S("UPDATE LESVERDELING SET LT_AGENDA_FK = 1 WHERE LT_ID = 1"));
    // A new screen is opened after the update, so it works with the agenda that was put back.
    auto* tweede = OpenScherm();
    ASSERT_NE(tweede, nullptr);
    Widget<QRadioButton>(tweede, "RBGPUntis")->setChecked(true);
    const QString bestand = Export(S("weekplan.csv"));
    Lees(tweede, bestand, QDate::currentDate());
    const QString log = Widget<QPlainTextEdit>(tweede, "MLog")->toPlainText();
    EXPECT_TRUE(log.contains(S("\nFout tijdens import:\nBestand \"") + bestand + S("\" is geen geldig XML-bestand")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(S("\nGP-Untis import voor instelling: ")));
    EXPECT_FALSE(Widget<QPushButton>(tweede, "BBewaren")->isEnabled());
    EXPECT_EQ(Widget<QPushButton>(tweede, "BInlezen")->text(), S("Annuleren"));
}

TEST_F(ImportWeekroosterSchermTest, SavingStoresTheTimetableAsRecurringPoints)
{
    auto* form = OpenScherm();
    ASSERT_NE(form, nullptr);
    // Counted beforehand, so the check after saving does not depend on how many points the demo
    // data holds.
    const int voor = Value(S("SELECT COUNT(*) FROM AGENDAPUNT")).toInt();
    Lees(form, Export(S("weekplan.csv")), QDate::currentDate());
    auto* bewaren = Widget<QPushButton>(form, "BBewaren");
    ASSERT_TRUE(bewaren->isEnabled());
    const QString log = Inhoud(form->LogBestand());
    // The log announces each point to add on a line starting with "Toevoegen ". The leading
    // newline limits the count to line starts.
    const int nieuw = log.count(S("\nToevoegen "));
    EXPECT_GT(nieuw, 0) << log.toStdString();
    bewaren->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Import bewaard"));
    // Once stored, the same run cannot be saved a second time.
    EXPECT_FALSE(bewaren->isEnabled());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AGENDAPUNT")).toInt(), voor + nieuw);
    // Three points carry this exact rule apart from the import. With 20 "Toevoegen" lines in the
    // log the result must be 23, so every new point has to get the weekly rule with this end date.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM AGENDAPUNT WHERE APU_RECURRING = 'FREQ=WEEKLY;UNTIL=20270831;'")).toInt(),
              3 + nieuw);
    // The file is read again because the text in log was taken before the save.
    EXPECT_FALSE(Inhoud(form->LogBestand()).contains(S("Fout bij")));
}

TEST_F(ImportWeekroosterSchermTest, TheGpUntisExportOfTheDemoSchoolReadsToTheEnd)
{
    auto* form = OpenScherm();
    ASSERT_NE(form, nullptr);
    Widget<QRadioButton>(form, "RBGPUntis")->setChecked(true);
    const QString bestand = FMap.filePath(S("weekrooster.xml"));
    // Copied directly, since Export hands out the EDT file. A copy in FMap also keeps the log out
    // of the demo folder.
    ASSERT_TRUE(QFile::copy(Testpaths::Path(Testpaths::DemoImportDir, "/weekrooster_gpuntis.xml"), bestand));
    Lees(form, bestand, QDate::currentDate());
    EXPECT_EQ(FDialogs.Last().Text, S(cEinde));
    const QString log = Inhoud(form->LogBestand());
    EXPECT_TRUE(log.contains(S("\nGP-Untis import voor instelling: SMZ, lesverdeling: ")));
    EXPECT_TRUE(log.contains(S("\nInlezen GP-Untis export bestand\n")));
    EXPECT_FALSE(log.contains(S("Fout tijdens import:")));
    EXPECT_TRUE(Widget<QPushButton>(form, "BBewaren")->isEnabled());
}
