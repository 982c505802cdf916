// Consulting a class's grades pupil by pupil on the demo school: class 6A
// (class 5) has points model PM6 of the current kind and the grades of its
// six pupils collected. A test turns the model into one of the older kind
// by storing an older sheet in it.

#include "consult/Frapuntengrid.h"
#include "consult/Frarekenblad.h"
#include "consult/Frmconsultatieperklas.h"
#include "consult/Rapportexport.h"
#include "pointsmodel/Frmpuntenmodel.h"
#include "pointsmodel/Frmrapporteditor.h"
#include "pointsmodel/Guireportspreadsheet.h"
#include "printing/Frmafdrukrapporten.h"
#include "rtl/Literal.h"

#include "Guirekenblad.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Rapporten.h"
#include "comn/Clientprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "files/Xlsx.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Pascalhighlighter.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scripteddialogs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QAction>
#include <QComboBox>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An older sheet of `cols` columns: row 1 holds texts, row 2 numbers, and
// cell F3 (a raw column) fails when calculated. Compiled.
void OudBlad(Repsheet::TReportSpreadSheet& blad, int cols)
{
    // Both rows encode the column number (column 3 holds 'K3' and 30), so a test can tell from a
    // cell's text alone which sheet column the grid or worksheet shows.
    for (int c = 1; c <= cols; ++c) {
        blad.AddCell(c, 1)->SetCodeText(QStringLiteral("'K%1'").arg(c));
        blad.AddCell(c, 2)->SetCodeText(QString::number(c * 10));
    }
    // Sheets under seven columns get no row 3 at all; the export test relies on that with its
    // five. The division compiles and fails only when the cell is evaluated, so the Compile below
    // still succeeds.
    if (cols >= 7)
        blad.AddCell(6, 3)->SetCodeText(S("1 div 0"));
    blad.ClearProgram();
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test runs
    // on with the sheet as it is.
    ASSERT_TRUE(blad.Compile());
}

// Walks one frame through its states: no sheet, a sheet without raw columns, the same sheet with
// them, and an empty sheet. The expected counts are the shown sheet columns or rows plus one for
// the grid's own column or row 0.
TEST(Consultatie, PuntenFrameShowsTheOddColumnsWithoutRawAndEverySheetColumnWithIt)
{
    TPuntenFrame frame;
    // Without a sheet the grid keeps a minimum of two columns and two rows.
    EXPECT_EQ(frame.GPunten->ColCount(), 2);
    EXPECT_EQ(frame.GPunten->RowCount(), 2);
    TGUIReportSpreadSheet blad;
    OudBlad(blad, 7);
    frame.SetRapport(&blad);
    // Of seven sheet columns 1, 3, 5 and 7 are shown, which with column 0 makes five. The failing
    // cell stands in sheet row 3, so there are three rows plus row 0.
    EXPECT_EQ(frame.GPunten->ColCount(), 5);
    EXPECT_EQ(frame.GPunten->RowCount(), 4);
    // Grid column g shows sheet column 2g - 1: g = 1 gives K1 and g = 4 gives K7.
    for (int g = 1; g <= 4; ++g)
        EXPECT_EQ(frame.CellText(g, 1), QStringLiteral("K%1").arg(2 * g - 1));
    EXPECT_EQ(frame.GPunten->ColWidths(1), 64);
    EXPECT_EQ(frame.GPunten->RowHeights(1), 24);
    // The sheet is taken away and set again with the raw columns on. Grid and sheet columns then
    // have the same number: 7 + 1 = 8 columns, and cell (2, 2) is sheet column 2 with 20, where it
    // would be 30 without raw.
    frame.SetShowRaw(true);
    frame.SetRapport(nullptr);
    frame.SetRapport(&blad);
    EXPECT_EQ(frame.GPunten->ColCount(), 8);
    EXPECT_EQ(frame.CellText(2, 2), S("20"));
    // The failing cell shows its error instead of a value.
    EXPECT_FALSE(frame.CellText(6, 3).isEmpty());
    EXPECT_NE(frame.CellText(6, 3), S("0"));
    // No cell: nothing.
    EXPECT_EQ(frame.CellText(7, 3), QString());

    // A sheet without cells falls back to the same minimum of two columns as no sheet.
    TGUIReportSpreadSheet leeg;
    frame.SetShowRaw(false);
    frame.SetRapport(&leeg);
    EXPECT_EQ(frame.GPunten->ColCount(), 2);
}

// Writes a workbook from an in-memory pupil list, saves it, and reads the saved file back with a
// second workbook object, so that the file is tested and not what the first object still holds.
TEST(Consultatie, ExportWritesOneWorksheetPerPupilWithNumbersAsNumbers)
{
    TGUIReportSpreadSheet blad;
    OudBlad(blad, 5);
    TQumoClientDataSet leerlingen;
    leerlingen.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    leerlingen.FieldDefs().Add(S("LL_NAAM"), TFieldType::ftString, 50);
    leerlingen.FieldDefs().Add(S("LL_VOORNAAM"), TFieldType::ftString, 30);
    leerlingen.CreateDataSet();
    // The rows are in neither id nor name order, so the worksheet order shows that the dataset's
    // own order is followed. Two pupils share a name because worksheet names must be unique in a
    // workbook: the second becomes "Lotte Peeters (2)".
    for (const auto& [id, naam, voornaam] : {std::tuple{7, "Peeters", "Lotte"}, std::tuple{3, "Aerts", "Jan"},
                                             std::tuple{9, "Peeters", "Lotte"}}) {
        leerlingen.Append();
        leerlingen.FieldByName(S("LL_ID"))->SetValue(id);
        leerlingen.FieldByName(S("LL_NAAM"))->SetValue(S(naam));
        leerlingen.FieldByName(S("LL_VOORNAAM"))->SetValue(S(voornaam));
        leerlingen.Post();
    }
    // After the last Post the cursor stands on the third pupil; this puts it back on the first
    // before the export.
    leerlingen.First();
    TXlsxWorkbook book;
    // The underscore is needed because export is a C++ keyword.
    TReportExport export_;
    export_.Report = &blad;
    export_.ExportFromDataset(leerlingen, book);
    QTemporaryDir map;
    const QString bestand = map.filePath(S("punten.xlsx"));
    book.SaveToFile(bestand);

    TXlsxWorkbook terug(bestand);
    EXPECT_EQ(terug.SheetNames(), (QStringList{S("Lotte Peeters"), S("Jan Aerts"), S("Lotte Peeters (2)")}));
    // Sheet columns 1, 3 and 5 in the first three worksheet columns.
    EXPECT_EQ(terug.CellValue(1, 0, 0), QVariant(S("K1")));
    // The indexes count from 0 as worksheet, row, column: (1, 0, 2) is Jan Aerts, first row, third
    // column, where sheet column 5 lands.
    EXPECT_EQ(terug.CellValue(1, 0, 2), QVariant(S("K5")));
    // Row index 1 and column index 1 are sheet row 2 and sheet column 3, hence 30. The type is
    // checked apart from the value because a text "30" would also convert to 30.0.
    EXPECT_EQ(terug.CellValue(1, 1, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(terug.CellValue(1, 1, 1).toDouble(), 30.0);
    // Five sheet columns give three worksheet columns, so the fourth has to stay empty.
    EXPECT_TRUE(terug.CellValue(1, 0, 3).isNull());
    // The python reader agrees where it is at hand.
    // The system's python has the distribution's reader.
    const QString python = QFile::exists(S("/usr/bin/python3")) ? S("/usr/bin/python3") : S("python3");
    // The second opinion is optional: where python or openpyxl cannot be started or imported,
    // execute returns something other than 0 and this block is skipped.
    if (QProcess::execute(python, {S("-c"), S("import openpyxl")}) == 0) {
        QProcess p;
        p.start(python, {S("-c"), S("import openpyxl,sys\nb=openpyxl.load_workbook(sys.argv[1])\n"
                                          "print(b.sheetnames[1]);c=b.worksheets[0]['B2'].value;print(type(c).__name__, c)"),
                               bestand});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QStringList uit = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
        // Stops here on a wrong number of lines, because both are indexed below.
        ASSERT_EQ(uit.size(), 2);
        EXPECT_EQ(uit[0].trimmed(), S("Jan Aerts"));
        // openpyxl may hand back a whole number such as 30 as an int, so both number types are
        // accepted; a cell written as text would give str.
        EXPECT_TRUE(uit[1].startsWith(S("int")) || uit[1].startsWith(S("float"))) << uit[1].toStdString();
    }
}

// A null class number is left out, but 0 is a real value and is printed. An empty registry number
// drops its brackets as well.
TEST(Consultatie, PupilDescriptionsWithAndWithoutClassAndRegistryNumber)
{
    EXPECT_EQ(TConsultatieBasisForm::LeerlingOmschrijving(QVariant(3), S("Lotte"), S("Peeters"), S("0045")),
              S("3 Lotte Peeters (0045)"));
    EXPECT_EQ(TConsultatieBasisForm::LeerlingOmschrijving(QVariant(), S("Lotte"), S("Peeters"), QString()),
              S("Lotte Peeters"));
    EXPECT_EQ(TConsultatieBasisForm::LeerlingOmschrijving(QVariant(0), S("Jan"), S("Aerts"), QString()), S("0 Jan Aerts"));
}

// Runs the screen tests with print folders of their own below one temporary directory. A test
// first changes the demo data if it needs to, then calls Open for the screen and Kies to choose
// and fetch a class; after that it reads the form and its frames. TearDown takes back the settings
// that live outside the fixture.
class ConsultatieTest : public TModuleTest
{
protected:
    ConsultatieTest() : TModuleTest("ConsultatieTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("reportcards");
        // The folders below are all made in this directory. When it could not be created, the
        // ASSERT ends SetUp and googletest skips the test body, but still calls TearDown.
        ASSERT_TRUE(FMappen.isValid());
        // Must come before PrintManager(), whose result is used at once without a null check.
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        pm->SetReportDir(FMappen.filePath(S("centraal")));
        pm->SetLocalReportDir(FMappen.filePath(S("lokaal")));
        pm->SetDataDir(FMappen.filePath(S("data")));
        pm->SetExportDir(FMappen.filePath(S("export")));
        // These names must stay equal to the four folder names given to the print manager above.
        for (const char* map : {"centraal", "lokaal", "data", "export"})
            QDir().mkpath(FMappen.filePath(S(map)));
    }

    void TearDown() override
    {
        // The handlers set by the tests capture local variables by reference. Those are gone once
        // the test body has ended, so the handler may not stay behind.
        Qumodlg::SetSaveFileNameHandler({});
        // The null check matters when SetUp stopped before the print manager was made, as TearDown
        // runs then too.
        if (TPrintManager* pm = Printmanager::PrintManager()) {
            // The print manager is reached through a global function and the temporary directory
            // goes away with the fixture, so the paths are cleared to keep a later test from using
            // a removed folder.
            pm->SetReportDir(QString());
            pm->SetLocalReportDir(QString());
            pm->SetDataDir(QString());
            pm->SetExportDir(QString());
        }
        TModuleTest::TearDown();
    }

    // Opens the screen by class name together with its browsers, gives it all rights and shows it.
    // Returns null when the form is missing or of another class; callers check this with ASSERT_NE
    // before they use it.
    TConsultatiePerKlasForm* Open()
    {
        // The checks in this method are EXPECTs because googletest's ASSERT macros only work in
        // functions that return void.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, TConsultatiePerKlasForm::StaticClassName());
        EXPECT_NE(form, nullptr);
        auto* scherm = dynamic_cast<TConsultatiePerKlasForm*>(form);
        if (!scherm)
            return nullptr;
        EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("TConsultatieBrowseKlassenForm"));
        scherm->SetRightsMask(TQumoDBForm::RightsAll);
        scherm->show();
        return scherm;
    }

    // The two steps a test needs before it reads the page or the pupil: the look-up chooses the
    // class, then AFetch loads it.
    void Kies(TConsultatiePerKlasForm* form, int klasID)
    {
        form->LEKlas->SetLookupID(klasID);
        Trigger(form, "AFetch");
    }

    // The pupils of 6A by class number: LL_ID and names.
    QStringList Leerlingen()
    {
        // Each row comes back as one string with "|" between its fields, so section 0 is the LL_ID
        // and section 1 the full name. The order by class number is also the one expected of the
        // worksheets.
        return Rows(S("SELECT LL_ID, LL_VOORNAAM || ' ' || LL_NAAM FROM LOOPBAAN "
                      "JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                      "WHERE LB_KLASGROEP_FK = 5 ORDER BY LB_KLASNUMMER, LL_NAAMSORT"));
    }

    // PM6 becomes a model of the older kind with a seven-column sheet.
    void MaakOudModel()
    {
        // The sheet is saved to a stream in memory and bound as a parameter, since it is binary
        // data that cannot stand in the SQL text. Call this before a screen is opened, so that the
        // screen reads the changed model.
        Repsheet::TReportSpreadSheet blad;
        OudBlad(blad, 7);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        blad.SaveToStream(buffer);
        FServer.Session()->Exec(S("UPDATE PUNTENMODEL SET MU_OPTIES = 2, MU_SPREADSHEET = :B WHERE MU_ID = 1"),
                                {{S("B"), buffer.data()}});
    }

    // googletest makes a new fixture for each test, so each gets an empty directory and exported
    // files of one test cannot be counted by another. Its destructor removes the contents.
    QTemporaryDir FMappen;
};

// Follows the screen from no class, through a class of the current kind, and back to no class. In
// between it switches the header, raw and extra fixed columns of the sheet frame and takes the
// current pupil away.
TEST_F(ConsultatieTest, ACurrentKindClassShowsTheNewPageWithThePupilsComputedCells)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->PaginaNaam(), S("None"));
    EXPECT_FALSE(Enabled(form, "AFetch"));
    EXPECT_FALSE(form->LELeerling->isEnabled());
    Kies(form, 5);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(form->PaginaNaam(), S("New"));
    EXPECT_TRUE(form->LELeerling->isEnabled());
    const QStringList ll = Leerlingen();
    ASSERT_FALSE(ll.isEmpty());
    // The first pupil by class number must become current without being chosen, both in the form
    // and in the frame that draws the sheet.
    const int eerste = ll[0].section(QLatin1Char('|'), 0, 0).toInt();
    EXPECT_EQ(form->LeerlingID(), eerste);
    EXPECT_EQ(form->FrRekenBlad->CurrentleerlingID(), eerste);
    EXPECT_TRUE(form->LLeerling->text().contains(ll[0].section(QLatin1Char('|'), 1))) << form->LLeerling->text().toStdString();
    // The fixed column and row, then the sheet; the computed cells hold
    // the pupil's name somewhere.
    TRekenbladFrame* frame = form->FrRekenBlad;
    // The maps lead from a grid position to a sheet position; -1 marks the header row or column,
    // which has no sheet cell behind it. With the headers switched off further on, position 0
    // holds a real sheet index of 0 or more.
    EXPECT_EQ(frame->ColMap().value(0), -1);
    EXPECT_EQ(frame->RowMap().value(0), -1);
    EXPECT_EQ(frame->Grid->ColWidths(1), 200);
    // Every cell outside the headers goes into one text, because the test fixes only that
    // something was computed and not in which cell.
    QStringList teksten;
    for (int r = 1; r < frame->Grid->RowCount(); ++r)
        for (int c = 1; c < frame->Grid->ColCount(); ++c)
            teksten << frame->CellText(c, r);
    EXPECT_FALSE(teksten.join(QString()).trimmed().isEmpty());

    // The raw columns of the demo sheet: grid column 1 is the row header.
    frame->SetShowRaw(true);
    EXPECT_GE(frame->Grid->ColCount(), 3);
    // Without the header row and column the first grid column is a sheet column.
    frame->CBShowFixedCol->click();
    EXPECT_FALSE(frame->ShowFixedCol());
    EXPECT_EQ(frame->Grid->FixedCols(), 0);
    EXPECT_EQ(frame->Grid->FixedRows(), 0);
    EXPECT_GE(frame->ColMap().value(0), 0);
    EXPECT_EQ(frame->Grid->ColWidths(1), 200) << frame->ColMap().size() << " " << frame->Grid->ColCount();
    // The extra fixed row and column come and go.
    frame->CBFixedExtra->click();
    EXPECT_EQ(frame->Grid->FixedCols(), 1);
    frame->CBFixedExtra->click();
    EXPECT_EQ(frame->Grid->FixedCols(), 0);

    // No current pupil: the sheet's cells are drawn empty.
    frame->SetCurrentleerlingID(-1);
    for (int c = 0; c < frame->Grid->ColCount(); ++c)
        EXPECT_EQ(frame->CellText(c, 0), QString());

    // Another class clears and disables the pupil look-up.
    form->LEKlas->SetLookupID(-1);
    // AFetch is not triggered here: changing the look-up alone must reset the page, the pupil and
    // the action, so that no pupil of the former class stays on screen.
    EXPECT_FALSE(form->LELeerling->isEnabled());
    EXPECT_EQ(form->LeerlingID(), -1);
    EXPECT_EQ(form->PaginaNaam(), S("None"));
    EXPECT_FALSE(Enabled(form, "AFetch"));
}

TEST_F(ConsultatieTest, AClassWithoutCollectedPointsShowsNoneAndTheLoadersText)
{
    // The collected points are removed before the screen opens; fetching then has to end in a
    // message and leave the page at None.
    Exec(S("DELETE FROM KLASPUNTEN WHERE KP_KLAS_FK = 5"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEKlas->SetLookupID(5);
    Trigger(form, "AFetch");
    EXPECT_EQ(FDialogs.Last().Text, S("De punten voor deze klas werden nog niet verzameld."));
    EXPECT_EQ(form->PaginaNaam(), S("None"));
    EXPECT_FALSE(form->LELeerling->isEnabled());
}

// Goes from the display of an older sheet to its export: first the frame inside the form, then an
// export of the whole class, then a cancelled export of one pupil.
TEST_F(ConsultatieTest, AnOlderKindClassShowsOldAndExportsEveryPupilInClassNumberOrder)
{
    MaakOudModel();
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, 5);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    ASSERT_EQ(form->PaginaNaam(), S("Old"));
    EXPECT_EQ(form->FPunten->GPunten->ColCount(), 5);
    // Grid column 2 is sheet column 3 while the raw columns are hidden, hence 30. With the box
    // ticked below, all seven columns show and the count goes from 5 to 8.
    EXPECT_EQ(form->FPunten->CellText(2, 2), S("30"));
    form->CBShowRaw->setChecked(true);
    EXPECT_EQ(form->FPunten->GPunten->ColCount(), 8);
    // Decimals: the sheet takes 0..2.
    form->CBDecimalen->setCurrentIndex(2);
    EXPECT_EQ(form->OudBlad().Digits(), 2);

    // The dialog opens in the Excel export folder, which then remembers the
    // folder chosen.
    const QString bestand = FMappen.filePath(S("klas"));
    QString map;
    // Stands in for the save dialog: it records the proposed path in map and answers with the file
    // to write.
    Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString& voorstel, const QString&) {
        map = voorstel;
        return bestand;
    });
    // A precondition of the test: if the remembered folder were already this one, the check after
    // the export would prove nothing.
    ASSERT_NE(Clientprefs::ExcelExportSaveDir(), FMappen.path() + u'/');
    const QString eerst = Clientprefs::ExcelExportSaveDir();
    ASSERT_TRUE(form->ExportAlleLeerlingen()) << FDialogs.Last().Text.toStdString();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    EXPECT_EQ(map, eerst);
    EXPECT_EQ(Clientprefs::ExcelExportSaveDir(), FMappen.path() + u'/');
    TXlsxWorkbook book(bestand + S(".xlsx"));
    QStringList namen;
    for (const QString& rij : Leerlingen())
        namen << rij.section(QLatin1Char('|'), 1);
    EXPECT_EQ(book.SheetNames(), namen);
    // The chosen pupil stays current.
    EXPECT_EQ(form->FPunten->CurrentleerlingID(), form->LeerlingID());

    // An empty file name means that the user cancelled, so the export must return false. The
    // proposal is recorded all the same and shows that the folder of the first export was
    // remembered.
    Qumodlg::SetSaveFileNameHandler([&](const QString&, const QString& voorstel, const QString&) {
        map = voorstel;
        return QString();
    });
    EXPECT_FALSE(form->ExportDezeLeerling());
    EXPECT_EQ(map, FMappen.path() + u'/');
}

// The demo school's own class of the older kind: 2A of Sint-Michiels (class
// 7) with PM1's sheet and its collected grades.
TEST_F(ConsultatieTest, TheDemoSchoolsOlderKindClassShowsItsPupilsPoints)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The class list follows the institution list: Sint-Michiels.
    auto* klassen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
    // The institution list is two steps up: the form's browser is the class list, and the class
    // list's own browser is the institution list.
    ASSERT_NE(klassen, nullptr);
    auto* instellingen = dynamic_cast<TQumoDBForm*>(klassen->GetMasterBrowserForm());
    ASSERT_NE(instellingen, nullptr);
    // Has to come before the class is chosen, because class 7 is in the class list only while its
    // institution is the current one.
    ASSERT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), QVariant(2)));
    Kies(form, 7);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    ASSERT_EQ(form->PaginaNaam(), S("Old"));
    TPuntenFrame* frame = form->FPunten;
    // Without the raw columns: the texts and the points on 20.
    EXPECT_EQ(frame->GPunten->ColCount(), 5);
    EXPECT_EQ(frame->GPunten->ColWidths(1), 130);
    EXPECT_EQ(frame->CellText(1, 2), S("Getallenkennis"));
    EXPECT_EQ(frame->CellText(2, 1), S("T1 /20"));
    const QStringList ll = Rows(S("SELECT LL_ID FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                  "JOIN LEERLING ON LL_ID = IU_LEERLING_FK WHERE LB_KLASGROEP_FK = 7"));
    // With an empty list the loop below would check nothing.
    ASSERT_FALSE(ll.isEmpty());
    EXPECT_TRUE(ll.contains(QString::number(form->LeerlingID())));
    QSet<QString> punten;
    for (const QString& id : ll) {
        // Switches the pupil in the frame directly; the form's own pupil look-up is not used.
        frame->SetCurrentleerlingID(id.toInt());
        const QString t1 = frame->CellText(2, 2);
        bool getal = false;
        const double waarde = t1.toDouble(&getal);
        EXPECT_TRUE(getal && waarde >= 10 && waarde <= 20) << t1.toStdString();
        // Every cell of the sheet computes, the averages too.
        for (int r = 2; r <= 5; ++r)
            for (int c = 2; c <= 4; ++c)
                EXPECT_FALSE(frame->CellText(c, r).isEmpty()) << c << "," << r;
        // The set drops equal values, so more than one entry at the end means that the cells
        // really follow the current pupil.
        punten << t1;
    }
    // The pupils do not all have the same points.
    EXPECT_GT(punten.size(), 1);
}

TEST_F(ConsultatieTest, ThisPupilsReportCardFiltersOnThePupilAndTheClassCardDoesNot)
{
    // A print model "TST" of PM6 whose form prints each pupil's name.
    FServer.Session()->Exec(
        S("INSERT INTO RAPPORTFORMULIER (RF_ID, RF_INSTELLING_FK, RF_CODE, RF_OMSCHRIJVING, RF_TYPE, RF_FORMULIER) "
          "VALUES (90, 1, 'TSTF', 'Testformulier', 2, :B)"),
        {{S("B"), S("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<TfrxReport><TfrxReportPage Name=\"Page1\">"
                    "<TfrxMasterData Name=\"MasterData1\" Top=\"20\" Height=\"22\" DataSetName=\"Punten\">"
                    "<TfrxMemoView Name=\"Naam\" Left=\"0\" Top=\"0\" Width=\"300\" Height=\"20\" "
                    "Text=\"[Punten.&#34;Naam&#34;] [Punten.&#34;Voornaam&#34;]\"/>"
                    "</TfrxMasterData></TfrxReportPage></TfrxReport>")
                      .toUtf8()}});
    // The row takes its definition from print model 2 and points to form 90, inserted just above.
    // The end date far in the future keeps it valid whenever the test runs.
    Exec(S("INSERT INTO MODELRAPPORT (MR_ID, MR_INSTELLING_FK, MR_PUNTENMODEL_FK, MR_CODE, MR_OMSCHRIJVING, MR_VAN, "
           "MR_TOT, MR_TYPE, MR_RAPPORTFORMULIER_FK, MR_DEFINITIE) SELECT 90, 1, 1, 'TST', 'Testrapport', "
           "'2025-09-01', '2999-12-31', 3, 90, MR_DEFINITIE FROM MODELRAPPORT WHERE MR_ID = 2"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Kies(form, 5);
    const QStringList ll = Leerlingen();
    // Two pupils are needed: one who must be on the card and one who must not.
    ASSERT_GE(ll.size(), 2);
    QList<QStringList> params;
    // Called with the parameters of each print job; a copy of each list is kept, so the size of
    // params is also the number of jobs.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& p) { params << p; };
    // Prepares the answer to the print-model dialog. It has to be called before each PrintRapport,
    // because the dialog is modal and the test gets control back only after it has closed.
    const auto kies = [] {
        Modaldialogs::OnModal<TSelectAfdrukForm>([](TSelectAfdrukForm& kiezer) {
            EXPECT_TRUE(kiezer.D()->Locate(S("MR_CODE"), QVariant(S("TST"))));
            kiezer.accept();
        });
    };
    kies();
    form->PrintRapport(3, true);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    const int llID = form->LeerlingID();
    const QDir exportMap(FMappen.filePath(S("export")));
    // The pupil's id and the model code are fixed in the file name and the part between them is
    // left open. The ASSERT below protects pdfs[0].
    const QStringList pdfs = exportMap.entryList({S("Rapport-%1-*-TST.pdf").arg(llID)});
    ASSERT_EQ(pdfs.size(), 1) << exportMap.entryList().join(S(",")).toStdString();
    const QString tekst = Pdftext::Text(exportMap.filePath(pdfs[0]));
    // The inner section takes the name after "|", the outer one everything after the first blank:
    // "5|Jan Van Damme" gives "Van Damme".
    EXPECT_TRUE(tekst.contains(ll[0].section(QLatin1Char('|'), 1).section(QLatin1Char(' '), 1)))
        << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(ll[1].section(QLatin1Char('|'), 1).section(QLatin1Char(' '), 1)));
    ASSERT_EQ(params.size(), 1);
    QStringList namen;
    for (const QString& regel : params[0])
        namen << regel.section(QLatin1Char('='), 0, 0);
    // Compares names and their order from RapportFilter to the end; parameters before it are left
    // out. Adding or moving a parameter in that stretch means changing this list.
    EXPECT_EQ(namen.mid(int(namen.indexOf(S("RapportFilter")))),
              (QStringList{S("RapportFilter"), S("RapportOrderBy"), S("PrintAfwezigheden"), S("PrintAfwezighedenVanaf"),
                           S("PrintAfwezighedenTot"), S("SQLPrintAfwezighedenVanaf"), S("SQLPrintAfwezighedenTot"),
                           S("KL_ID"), S("MR_ID"), S("PrintRapportOpmerking"), S("TPLBMID")}));
    EXPECT_TRUE(params[0].contains(S("RapportFilter=AND (LL_ID IN (%1))").arg(llID)));
    // The test sets no absence dates, and both then read 30 December 1899: day first in the plain
    // form, month first in the SQL form.
    EXPECT_TRUE(params[0].contains(S("PrintAfwezighedenVanaf=30/12/1899")));
    EXPECT_TRUE(params[0].contains(S("SQLPrintAfwezighedenTot=12/30/1899")));
    EXPECT_TRUE(params[0].contains(S("KL_ID=5")));

    // The whole class: no pupil filter, every pupil on the card.
    params.clear();
    kies();
    form->PrintRapport(3, false);
    EXPECT_EQ(FDialogs.Verify(), std::string());
    ASSERT_EQ(params.size(), 1);
    // QStringList::contains compares whole entries, so this holds only when nothing follows the
    // equals sign.
    EXPECT_TRUE(params[0].contains(S("RapportFilter=")));
    // A class card has the class code in its name where a pupil's card has the id, with no open
    // part.
    const QString klasPdf = exportMap.filePath(S("Rapport-6A-TST.pdf"));
    ASSERT_TRUE(QFile::exists(klasPdf));
    EXPECT_TRUE(Pdftext::Text(klasPdf).contains(ll[1].section(QLatin1Char('|'), 1).section(QLatin1Char(' '), 1)));
    // The PDF structure is checked only where qpdf can be started; elsewhere execute returns a
    // negative number and the check is skipped.
    if (QProcess::execute(S("qpdf"), {S("--version")}) == 0) {
        EXPECT_EQ(QProcess::execute(S("qpdf"), {S("--check"), klasPdf}), 0);
    }

    // No print model for the class.
    Exec(S("DELETE FROM MODELRAPPORT WHERE MR_PUNTENMODEL_FK = 1"));
    // No dialog answer is prepared this time: without a print model the method must stop with a
    // message before it comes to choosing one.
    form->PrintRapport(3, true);
    EXPECT_EQ(FDialogs.Last().Text, S("Geen afdrukmodel beschikbaar voor klas 6A"));
}

} // namespace

// Edits the same stored sheet twice, once ending in Cancel and once in Save, and compares the
// database after each. The path is from the institution to its points model, then through
// ABewerken into the modal editor.
TEST_F(ConsultatieTest, ThePointsModelScreenStoresTheEditedOlderSheetAfterOK)
{
    MaakOudModel();
    TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S("TPuntenModelForm"));
    auto* screen = dynamic_cast<TPuntenModelForm*>(form);
    ASSERT_NE(screen, nullptr);
    auto* browser = dynamic_cast<TQumoDBForm*>(screen->GetMasterBrowserForm());
    ASSERT_TRUE(browser->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
    screen->SetRightsMask(TQumoDBForm::RightsAll);
    screen->show();
    ASSERT_TRUE(screen->CDSPuntenModel()->Locate(S("MU_ID"), QVariant(1)));
    ASSERT_TRUE(screen->ABewerken()->isEnabled());
    // Cancel keeps the stored sheet.
    const QByteArray voor = Value(S("SELECT MU_SPREADSHEET FROM PUNTENMODEL WHERE MU_ID = 1")).toByteArray();
    // The answer must be ready before ABewerken is triggered, since the trigger returns only when
    // the modal editor has closed. The cell is really changed first, so that Cancel has something
    // to throw away.
    Modaldialogs::OnModal<TRapportEditorForm>([](TRapportEditorForm& editor) {
        editor.StoreCell(1, 1, S("'Anders'"));
        editor.ACancel->trigger();
    });
    screen->ABewerken()->trigger();
    EXPECT_EQ(Value(S("SELECT MU_SPREADSHEET FROM PUNTENMODEL WHERE MU_ID = 1")).toByteArray(), voor);
    Modaldialogs::OnModal<TRapportEditorForm>([](TRapportEditorForm& editor) {
        // All seven sheet columns plus the header column: the editor starts with the raw columns
        // shown.
        EXPECT_EQ(editor.GRooster->ColCount(), 8);
        editor.StoreCell(1, 1, S("Result:='Vak'"));
        editor.ASave->trigger();
    });
    screen->ABewerken()->trigger();
    EXPECT_EQ(FDialogs.Verify(), std::string());
    // Stored as the sheet's own stream, uncompressed.
    QByteArray na = Value(S("SELECT MU_SPREADSHEET FROM PUNTENMODEL WHERE MU_ID = 1")).toByteArray();
    // The buffer reads from the byte array itself, so the array has to outlive it. The bytes go to
    // LoadFromStream as stored, with no unpacking in between.
    QBuffer buffer(&na);
    buffer.open(QIODevice::ReadOnly);
    Repsheet::TReportSpreadSheet blad;
    blad.LoadFromStream(buffer);
    ASSERT_NE(blad.FindCell(1, 1), nullptr);
    // The cell was entered as Result:='Vak'; only the part after ":=" is left as its short text.
    EXPECT_EQ(blad.FindCell(1, 1)->ShortText(), S("'Vak'"));
}

// ------------------------------------------------------------------ the sheet editor

namespace {

// Gives an editor filled the way the program does it, from a saved stream. Row 1 holds each
// column's own number, and A2 holds code of three lines, which the grid shows as a complex
// formula. It comes back in a unique_ptr because a widget can be neither copied nor moved.
std::unique_ptr<TRapportEditorForm> Editor(int cols)
{
    Repsheet::TReportSpreadSheet blad;
    for (int c = 1; c <= cols; ++c)
        blad.AddCell(c, 1)->SetCodeText(QStringLiteral("%1").arg(c));
    blad.AddCell(1, 2)->SetCode({S("begin"), S("  Result:=2;"), S("end;")});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    blad.SaveToStream(buffer);
    // Closing and opening again turns the buffer from writing to reading and puts its position
    // back at the start.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    auto editor = std::make_unique<TRapportEditorForm>();
    editor->InitFromStream(buffer);
    return editor;
}

TEST(Rapporteditor, GridCountsShortTextsAndTheCellEdit)
{
    auto editor = Editor(5);
    EXPECT_TRUE(editor->ShowRaw());
    // The first current cell is in the cell bar from the start.
    EXPECT_EQ(editor->LCellName->text(), S("A1"));
    EXPECT_EQ(editor->EDCell->text(), S("1"));
    EXPECT_EQ(editor->GRooster->ColCount(), 6);
    EXPECT_EQ(editor->GRooster->ColWidths(1), 65);
    editor->AShowRaw->setChecked(false);
    // Of the five columns 1, 3 and 5 remain, plus the header column. Grid column 2 therefore shows
    // "3" and grid column 3 shows "5".
    EXPECT_EQ(editor->GRooster->ColCount(), 4);
    EXPECT_EQ(editor->CellText(2, 1), S("3"));
    EXPECT_EQ(editor->CellText(3, 1), S("5"));
    EXPECT_EQ(editor->CellText(1, 2), S("(complexe formule)"));
    // Only the part after the first ":=", trimmed first.
    editor->StoreCell(2, 3, S("  Result:= Punt('A') := 1 "));
    // The outer blanks are trimmed before the cut, so the blank after the first ":=" stays, and a
    // second ":=" is kept as part of the formula.
    EXPECT_EQ(editor->Sheet().FindCell(2, 3)->ShortText(), S(" Punt('A') := 1"));
    editor->StoreCell(2, 3, S("B1 + 1"));
    EXPECT_EQ(editor->Sheet().FindCell(2, 3)->ShortText(), S("B1 + 1"));
}

TEST(Rapporteditor, AddingKeepsDescriptionsAsTypedAndDoublesQuotesInCodesOnly)
{
    auto editor = Editor(3);
    editor->AddRow(S("R1"), S("Gedrag"));
    editor->AddColumn(S("K1"), S("Leerling's inzet"));
    const Repsheet::TReportSpreadSheet& blad = editor->Sheet();
    // One AddColumn gives two sheet columns: first the raw one with its description in brackets,
    // then the shown one. Three columns become five, so n - 2 and n - 1 are the new pair.
    const int n = blad.ColInfo().Count();
    ASSERT_GE(n, 2);
    EXPECT_EQ(blad.ColInfo().Items(n - 2)->Omschrijving(), S("[Leerling's inzet]"));
    EXPECT_EQ(blad.ColInfo().Items(n - 1)->Omschrijving(), S("Leerling's inzet"));
    EXPECT_EQ(blad.ColInfo().Items(n - 1)->ColType(), Repsheet::ctCustom);
    // A cell holds Pascal code, in which a quote inside a string is written twice. The column
    // description is plain text and keeps its single quote.
    EXPECT_EQ(blad.FindCell(4, 1)->ShortText(), S("'[Leerling''s inzet]'"));
    EXPECT_EQ(blad.FindCell(5, 1)->ShortText(), S("'Leerling''s inzet'"));
    EXPECT_EQ(blad.FindCell(1, 3)->ShortText(), S("'Gedrag'"));
    EXPECT_EQ(editor->GRooster->Col(), 5);
    EXPECT_EQ(editor->GRooster->Row(), 2);
    // Every name once, the system code first.
    const QStringList namen = editor->FunctionNames();
    EXPECT_EQ(namen.first(), S("[SysteemCode]"));
    // Five columns by three rows give fifteen names, cells without code included, plus the system
    // code.
    EXPECT_EQ(namen.size(), 1 + 5 * 3);
    EXPECT_EQ(QSet<QString>(namen.begin(), namen.end()).size(), namen.size());
}

TEST(Rapporteditor, CodeTabReducesTheSimpleFormAndACompileErrorSelectsItsCell)
{
    auto editor = Editor(3);
    // Shows the code of A2, replaces it and commits. The wrapper of begin, result and end is taken
    // off whatever its case, so that the cell keeps only the expression.
    editor->ShowCode(S("A2"));
    EXPECT_EQ(editor->LDeclaratie->text(), S("Function A2 : Variant;"));
    editor->MCode->setPlainText(S("Begin\n  result:= B1 * 2;\nEND;"));
    editor->CommitCode();
    EXPECT_EQ(editor->Sheet().FindCell(1, 2)->ShortText(), S("B1 * 2"));
    // A name outside the sheet falls back to the system code, the first entry of the list.
    editor->ShowCode(S("Z99"));
    EXPECT_EQ(editor->LDeclaratie->text(), S("Systeem code"));
    EXPECT_EQ(editor->CBFunctions->currentIndex(), 0);
    // A cell that does not compile: named in the message and made current.
    editor->StoreCell(3, 1, S("1 +* ("));
    // Has to exist before CompileSheet, so that the error message is caught and can be read back.
    TScriptedDialogs dialogs;
    EXPECT_FALSE(editor->CompileSheet());
    EXPECT_TRUE(editor->CompileMessage().startsWith(S("Cell C1 van het rekenblad bevat een fout: ")))
        << editor->CompileMessage().toStdString();
    EXPECT_EQ(dialogs.Last().Text, editor->CompileMessage());
    // C1 is column 3, row 1: the grid goes to the cell named in the message.
    EXPECT_EQ(editor->GRooster->Col(), 3);
    EXPECT_EQ(editor->GRooster->Row(), 1);
    // Once the cell is put right the sheet compiles again; the earlier error leaves nothing
    // behind.
    editor->StoreCell(3, 1, S("3"));
    EXPECT_TRUE(editor->CompileSheet());
}

TEST(Rapporteditor, TheCodeDialogRefusesAnEmptyCode)
{
    TScriptedDialogs dialogs;
    TInputCodeDescrForm dialog(nullptr, S("Nieuwe rij toevoegen"), S("Code en omschrijving voor nieuwe rij"));
    // Calls what the OK button calls, without showing the dialog. The code field is still empty,
    // so accept must leave the result as it was.
    dialog.accept();
    EXPECT_EQ(dialogs.Last().Text, S("U moet een code ingeven."));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// The user's sizes go into the sheet columns and rows the grid shows, and
// come back when the grid is built again; building itself stores nothing.
TEST(Rapporteditor, ResizedColumnsAndRowsAreStoredIntoTheSheet)
{
    auto editor = Editor(5);
    const Repsheet::TReportSpreadSheet& blad = editor->Sheet();
    // -1 means that no size is stored. It is checked after the editor has built its grid, which
    // shows that building does not write sizes back.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(blad.GetColWidth(k), -1) << k;
    EXPECT_EQ(blad.GetRowHeight(1), -1);

    editor->AShowRaw->setChecked(false);
    // Grid column 2 shows sheet column 3.
    editor->GRooster->SetColWidths(2, 120);
    // One resize stores the widths of all shown columns and not just the changed one: sheet
    // columns 1 and 5 receive the width they have on screen, 65.
    EXPECT_EQ(blad.GetColWidth(3), 120);
    EXPECT_EQ(blad.GetColWidth(1), 65);
    EXPECT_EQ(blad.GetColWidth(5), 65);
    // The raw columns are not shown: left alone.
    EXPECT_EQ(blad.GetColWidth(2), -1);
    EXPECT_EQ(blad.GetColWidth(4), -1);

    editor->GRooster->SetRowHeights(2, 40);
    // Rows work the same way: resizing row 2 also stores the current height of row 1, 24.
    EXPECT_EQ(blad.GetRowHeight(2), 40);
    EXPECT_EQ(blad.GetRowHeight(1), 24);

    editor->AShowRaw->setChecked(true);
    // With the raw columns back, grid column 3 is sheet column 3 and has its stored 120. Sheet
    // column 2 has no stored width and is drawn at 65.
    EXPECT_EQ(editor->GRooster->ColWidths(3), 120);
    EXPECT_EQ(editor->GRooster->ColWidths(2), 65);
    EXPECT_EQ(editor->GRooster->RowHeights(2), 40);
    // The rebuild kept the sheet as it was.
    EXPECT_EQ(blad.GetColWidth(2), -1);

    // Saved with the sheet.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    editor->Sheet().SaveToStream(buffer);
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    // A second editor reads the saved stream, so the sizes can come only from the sheet and not
    // from the first grid.
    TRapportEditorForm ander;
    ander.InitFromStream(buffer);
    EXPECT_EQ(ander.GRooster->ColWidths(3), 120);
    EXPECT_EQ(ander.GRooster->RowHeights(2), 40);
}

// Sends a key press and release straight to the widget and returns when both are handled. A line
// edit inserts the event's text and not its key code, so keys that type something need the text
// argument.
void Toets(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent druk(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &druk);
    QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &los);
}

// Escape in a changed cell edit shows the cell again and keeps the sheet;
// Escape never closes the editor with the work in it.
TEST(Rapporteditor, EscapeUndoesTheCellEditAndLeavesTheEditorOpen)
{
    auto editor = Editor(3);
    editor->show();
    // Making B1 current loads its code into the cell edit, which is the text that Escape has to
    // bring back.
    editor->GRooster->MoveTo(2, 1);
    EXPECT_EQ(editor->EDCell->text(), S("2"));
    editor->EDCell->setFocus();
    Toets(editor->EDCell, Qt::Key_9, S("9"));
    // The key is added behind the loaded "2". Up to Return the sheet itself is untouched, which
    // the check after Escape confirms.
    EXPECT_EQ(editor->EDCell->text(), S("29"));
    EXPECT_TRUE(editor->EDCell->isModified());
    Toets(editor->EDCell, Qt::Key_Escape);
    EXPECT_EQ(editor->EDCell->text(), S("2"));
    EXPECT_FALSE(editor->EDCell->isModified());
    EXPECT_EQ(editor->Sheet().FindCell(2, 1)->ShortText(), S("2"));
    EXPECT_TRUE(editor->isVisible());
    // Unchanged: nothing happens, still open.
    Toets(editor->EDCell, Qt::Key_Escape);
    Toets(editor->GRooster, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->result(), 0);
    // Enter still stores.
    Toets(editor->EDCell, Qt::Key_7, S("7"));
    // Return writes the edit into the cell: "2" plus the typed "7" is stored as "27".
    Toets(editor->EDCell, Qt::Key_Return);
    EXPECT_EQ(editor->Sheet().FindCell(2, 1)->ShortText(), S("27"));
    EXPECT_TRUE(editor->isVisible());
}

// Gives the format the highlighter laid over one position, or a default format where it set none.
// A syntax highlighter keeps its formats in the block's layout and not in the document's own text
// formats, so they have to be read there.
QTextCharFormat FormatAt(QTextDocument* document, int block, int position)
{
    const QTextBlock b = document->findBlockByNumber(block);
    for (const QTextLayout::FormatRange& range : b.layout()->formats())
        if (position >= range.start && position < range.start + range.length)
            return range.format;
    return QTextCharFormat();
}

TEST(Rapporteditor, TheCodeTabColoursReservedWordsCommentsAndStrings)
{
    auto editor = Editor(3);
    editor->MCode->setPlainText(S("begin { een\nopmerking } X := 'Jan''s' + 12; // einde\nEnd;"));
    ASSERT_NE(editor->HLCode, nullptr);
    // Highlights the whole document at once, so that the formats can be read without waiting for
    // the event loop.
    editor->HLCode->rehighlight();
    QTextDocument* doc = editor->MCode->document();
    // Each kind of text is known by one property: reserved words are bold, comments italic,
    // strings and numbers have a colour.
    const auto woord = [&](int block, int pos) { return FormatAt(doc, block, pos).fontWeight() == QFont::Bold; };
    const auto commentaar = [&](int block, int pos) { return FormatAt(doc, block, pos).fontItalic(); };
    const auto kleur = [&](int block, int pos) { return FormatAt(doc, block, pos).foreground().color(); };
    EXPECT_TRUE(woord(0, 0));
    // A brace comment over two lines.
    EXPECT_TRUE(commentaar(0, 8));
    EXPECT_TRUE(commentaar(1, 0));
    const QString regel = doc->findBlockByNumber(1).text();
    // The closing brace still belongs to the comment; the name after it does not.
    EXPECT_TRUE(commentaar(1, int(regel.indexOf(u'}'))));
    // After the comment: a name is plain; strings and numbers have colours of their own.
    EXPECT_EQ(FormatAt(doc, 1, int(regel.indexOf(S("X :=")))), QTextCharFormat());
    const QColor tekst = kleur(1, int(regel.indexOf(u'J')));
    const QColor getal = kleur(1, int(regel.indexOf(S("12"))));
    EXPECT_TRUE(tekst.isValid() && getal.isValid());
    EXPECT_NE(tekst, getal);
    // The doubled quote in 'Jan''s' does not end the string, so the part behind it must have the
    // same colour as its start.
    EXPECT_EQ(kleur(1, int(regel.indexOf(S("s'")))), tekst);
    EXPECT_TRUE(commentaar(1, int(regel.indexOf(S("einde")))));
    // Reserved words in any case; not inside a longer name.
    EXPECT_TRUE(woord(2, 0));
    // Both names begin with a reserved word, End and begin, and must stay plain. The second one
    // starts at position 10.
    editor->MCode->setPlainText(S("Endres := beginwaarde;"));
    EXPECT_EQ(FormatAt(doc, 0, 0), QTextCharFormat());
    EXPECT_EQ(FormatAt(doc, 0, 10), QTextCharFormat());
}

} // namespace

