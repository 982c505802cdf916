// The readable return shipments of an institution's folder, listed from a
// date on and opened in viewers that print them, and the test screen of the
// submission tree, on the demo school.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Regpupilgov.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "report/Preparedreport.h"
#include "reportview/Reportpreview.h"
#include "rtl/Literal.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "zerozu/Frmterugzendingtonen.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Points the folder setting at a temporary directory, so that a test decides by itself which
// shipment files exist. Bestand writes a file there with a chosen time, Open gives a form set to
// an institution, and Items reads back what the form lists. The googletest framework makes a new
// fixture object per test, so no file of one test shows up in the next.
class TerugzendingTest : public TModuleTest
{
protected:
    TerugzendingTest() : TModuleTest("TerugzendingTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pupilgov");
        // The directory differs per test, so this shared setting is written anew in every SetUp.
        // It ends in a slash here, while the form is expected to show its folder without one.
        Adminprefs::ZerozuMap() = FMap.path() + S("/");
        // mkpath also creates SMZ and LEESBAAR on the way. QFile makes no missing directories, so
        // without this call the writes in Bestand would fail.
        QDir(FMap.path()).mkpath(S("SMZ/LEESBAAR/oud"));
    }

    // Looks the form up by its menu texts and not by its class, so a wrong registration fails here
    // too. A failed lookup or cast is recorded and gives nullptr, so a caller checks the result
    // before using it. The tests delete the form themselves.
    TTerugzendingTonenForm* Open(int is)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S("Zerozu|Leesbare terugzending bekijken.") && d->TopMenu == S("Leerlingen"))
                def = d;
        // EXPECT with a separate return, because the ASSERT macros return without a value and do
        // not compile in a function that returns a pointer.
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<TTerugzendingTonenForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        form->show();
        form->LEInstelling()->SetLookupID(is);
        return form;
    }

    // A file in the readable folder of Sint-Michiels, last written at `moment`.
    QString Bestand(const QString& naam, const QDateTime& moment, const QStringList& regels = {S("regel")})
    {
        // The name may hold a subfolder, as in "oud/diep.txt", provided that SetUp created it.
        const QString pad = FMap.path() + S("/SMZ/LEESBAAR/") + naam;
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is opened without text mode, so the line ends stay CR LF on every platform. The
        // last line gets one too: the default content is "regel" and one line end.
        file.write((regels.join(S("\r\n")) + S("\r\n")).toUtf8());
        file.close();
        // The time is set on a second opening, after the content has been written and closed; a
        // later write would move the modification time to now. ReadWrite without Truncate keeps
        // the content.
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
        file.close();
        return pad;
    }

    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // content.
    static QStringList Items(const QListWidget& lijst)
    {
        QStringList items;
        for (int i = 0; i < lijst.count(); ++i)
            items << lijst.item(i)->text();
        return items;
    }

    // Removes itself with its files when the fixture is destroyed, which is after the test body
    // has ended.
    QTemporaryDir FMap;
};

// Three files must stay out, each for one reason: a second too early, not a text file, or in a
// subfolder. TERUG2.TXT is written first and would also come first in a case-sensitive name order,
// yet it is expected second. Its capital extension must count as a text file.
TEST_F(TerugzendingTest, OnlyTextFilesFromTheDateOnAreListedInTheirOrder)
{
    const QDateTime maart(QDate(2026, 3, 2), QTime(0, 0));
    Bestand(S("TERUG2.TXT"), QDateTime(QDate(2026, 3, 5), QTime(14, 30, 5)));
    Bestand(S("terug1.txt"), maart); // exactly at the moment: listed
    Bestand(S("ouder.txt"), maart.addSecs(-1));
    Bestand(S("terug.xml"), QDateTime(QDate(2026, 3, 6), QTime(9, 0)));
    Bestand(S("oud/diep.txt"), QDateTime(QDate(2026, 3, 6), QTime(9, 0)));
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EDMap()->text(), FMap.path() + S("/SMZ/LEESBAAR"));
    // The date counts from midnight: 2 March lets in the file of 00:00:00 and keeps out the one of
    // 23:59:59 the day before.
    form->SetRecenterDan(QDate(2026, 3, 2));
    form->findChild<QPushButton*>(S("BOphalen"))->click();
    EXPECT_EQ(Items(*form->LBBestanden()),
              (QStringList{S("[2026-03-02 00:00:00] terug1.txt"), S("[2026-03-05 14:30:05] TERUG2.TXT")}));
    // An empty date lists every text file.
    form->SetRecenterDan(QDate());
    EXPECT_FALSE(form->RecenterDan().isValid());
    form->findChild<QPushButton*>(S("BOphalen"))->click();
    // Without a date ouder.txt joins the two from before. The xml file and the one in the
    // subfolder stay out, as the date was not what excluded them.
    EXPECT_EQ(Items(*form->LBBestanden()).size(), 3);
    EXPECT_EQ(Items(*form->LBBestanden()).first(), S("[2026-03-01 23:59:59] ouder.txt"));
    delete form;
}

TEST_F(TerugzendingTest, WithoutAReadableFolderTheZerozuFolderIsTaken)
{
    Exec(S("UPDATE INSTELLING SET IS_ZEROZURECEIVEL = NULL WHERE IS_ID = 2"));
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    // The base folder from the setting, with the closing slash taken off.
    EXPECT_EQ(form->EDMap()->text(), FMap.path());
    delete form;
}

TEST_F(TerugzendingTest, EveryShowOpensANewViewerThatPrintsTheLines)
{
    Bestand(S("eerste.txt"), QDateTime(QDate(2026, 3, 5), QTime(8, 0)), {S("Zending 1 ontvangen"), S("Leerling Maes")});
    Bestand(S("tweede.txt"), QDateTime(QDate(2026, 3, 6), QTime(8, 0)), {S("Zending 2 ontvangen")});
    auto* form = Open(2);
    ASSERT_NE(form, nullptr);
    form->findChild<QPushButton*>(S("BOphalen"))->click();
    ASSERT_EQ(form->LBBestanden()->count(), 2);
    form->LBBestanden()->setCurrentRow(0);
    // Toon takes the current row and returns without waiting for the viewer to close, so the row
    // can be changed and a second viewer opened beside the first.
    TShowZendingDialog* eerste = form->Toon();
    form->LBBestanden()->setCurrentRow(1);
    TShowZendingDialog* tweede = form->Toon();
    ASSERT_NE(eerste, nullptr);
    ASSERT_NE(tweede, nullptr);
    EXPECT_NE(eerste, tweede);
    EXPECT_TRUE(eerste->isVisible());
    EXPECT_TRUE(tweede->isVisible());
    EXPECT_FALSE(eerste->isModal());
    EXPECT_EQ(eerste->windowTitle(), S("Inhoud van zending eerste.txt"));
    EXPECT_EQ(eerste->Lines(), (QStringList{S("Zending 1 ontvangen"), S("Leerling Maes")}));
    EXPECT_EQ(tweede->windowTitle(), S("Inhoud van zending tweede.txt"));

    const TPreparedReport afdruk = eerste->PrepareAfdruk();
    // An ASSERT, because Pages.first() further down needs at least one page.
    ASSERT_GE(afdruk.PageCount(), 1);
    // The preview gets a report of its own, while afdruk stays available for the check of the
    // paper size.
    TReportPreviewForm preview(eerste->PrepareAfdruk());
    const QString pdf = FMap.path() + S("/zending.pdf");
    preview.SaveAsPDF(pdf);
    // Reading the text back from the PDF covers the whole way from the viewer's lines to the
    // printed page.
    const QString text = Pdftext::Text(pdf);
    EXPECT_TRUE(text.contains(S("Zending 1 ontvangen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("Leerling Maes"))) << text.toStdString();
    // A4 landscape.
    EXPECT_EQ(afdruk.Pages.first().PaperSize, QSizeF(297, 210));
    delete form;
}

// Makes the screen directly instead of through the menu, so this test does not depend on the
// setting that adds the menu entry.
TEST_F(TerugzendingTest, TheTestScreenShowsEveryPupilLineTypeInOrder)
{
    TTestZerozuTreeViewMediator form;
    form.findChild<QPushButton*>(S("BShow"))->click();
    QTreeWidget* tree = form.TVZending();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), S("Test bericht"));
    QStringList knopen;
    for (int i = 0; i < root->childCount(); ++i)
        knopen << root->child(i)->text(0);
    // The order is that of the screen and not a numeric one: 350 stands before 340. Number 251
    // comes twice, once per range of versions.
    EXPECT_EQ(knopen,
              (QStringList{S("131 - DKO inschrijving"), S("140 - CVO ingericht eenheid"), S("142 - CVO inschrijving"),
                           S("143 - CVO studiebewijs"), S("211 - Leerling identificatie"),
                           S("230 - Oorzaken/externen lijn"), S("231 - Identificatie begeleiders lijn"),
                           S("232/233 - identificatie leerplichtverantwoordelijke"),
                           S("250 - Basisonderwijs inschrijving"),
                           S("251 - Secundair onderwijs inschrijving (versie 1 tot 6)"),
                           S("251 - Secundair onderwijs inschrijving (vanaf versie 7)"),
                           S("252 - Internaat telling lijn"), S("300 - GON telling lijn"),
                           S("330 - leerling stage lijn"), S("350 - Kleuter Aanwezigheden lijn"),
                           S("340 - Aanwezigheden lijn"), S("400 - Onderwijs aan huis lijn"),
                           S("410 - Clausulering lijn"), S("500 - Voltijds engagement lijn")}));
    // The mediator renders the line under its node.
    EXPECT_GT(root->child(4)->childCount(), 0);
    // Showing again builds the same tree anew.
    form.findChild<QPushButton*>(S("BShow"))->click();
    // The root is asked from the tree again, because the second run builds new items and the older
    // pointer may no longer be valid. The 19 are the nodes listed above; adding them to the old
    // root once more would have given 38.
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 19);
}

} // namespace

namespace {

// The test screen has its menu entry only while the settings ask for it.
TEST_F(TerugzendingTest, TheDebugEntryComesOnlyWithTestZerozu)
{
    // Both values are written explicitly, so the outcome does not depend on what the settings file
    // held before.
    for (const bool aan : {false, true}) {
        SCOPED_TRACE(aan);
        {
            // The inner block ends the life of the ini object before Register runs, so the
            // registration does not meet a settings file that is still in use here.
            const auto ini = Cliconf::CreateIniFile(Cliconf::GetSettingsIniFileName(), true);
            ini->WriteBool(S("CSQumoAdmin"), S("TestZerozu"), aan);
        }
        // A new manager in each round, so that an entry registered in another round or by SetUp
        // cannot be found by mistake.
        TFormManager manager;
        Regpupilgov::Register(manager);
        const TQumoFormDef* def = manager.FindFormDef(S("TTestZerozuTreeViewMediator"));
        EXPECT_EQ(def != nullptr, aan);
        if (def) {
            EXPECT_EQ(def->MenuPath, S("&Debug|Test zerozu zending treeview mediator"));
            EXPECT_TRUE(def->TopMenu.isEmpty());
        }
    }
}

} // namespace
