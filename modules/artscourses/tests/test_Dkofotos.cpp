// The arts-school pupils' photos on the demo school: the pictures of a
// folder given to the pupils of the Saturday piano class (Ella Vermeulen)
// by double click, the grid's shape with ten pictures and with none, the
// fixture pictures drawn and the error of a broken file, and the transfer
// of the academy's pupils between the photo folder and the cabinet.

#include "Dkodemo.h"
#include "Frmdkoleerlingfoto.h"
#include "Moduletest.h"
#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Preferencesdialog.h"
#include "widgets/Settingsframe.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSpinBox>

namespace {

// These ids name rows the demo database must already hold. The SQL of the transfer test writes
// 7702 out as text, so a changed academy id has to be changed there too.
constexpr int cKunstacademie = 7702;
constexpr int cPianoZaterdag = 30503;
constexpr int cElla = 13;

// Each test gets a photo folder below FConfig and a cabinet on its own server. The tests write
// their files and SQL changes before they open a form, because the form reads both when it fills
// its lists.
class DkofotosTest : public TModuleTest
{
protected:
    DkofotosTest() : TModuleTest("DkofotosTest") {}

    void SetUp() override
    {
        // The base class goes first, since the lines below already use FConfig and FServer.
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The work date decides who counts as enrolled. 30 December 2026 falls inside the period
        // from 2026-09-01 to 2027-06-30 that the transfer test inserts for its extra pupil.
        Adminprefs::WerkDatum() = QDateTime(QDate(2026, 12, 30), QTime(9, 0));
        Adminprefs::FotoMap() = FConfig.filePath(S("Fotos")) + S("/");
        QDir().mkpath(Adminprefs::FotoMap());
        // The cabinet on this test's server, whatever an earlier test left.
        Mgrdocument::DocumentManager().SetConnection(FServer.Connection());
        LoadModule("pupiladmin");
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The document manager is shared between tests, so it must let go of this server's
        // connection before the base class tears down.
        Mgrdocument::DocumentManager().SetConnection(nullptr);
        // The open forms are first copied into a list of guarded pointers, because deleting a form
        // may change the form manager's own list. If one form takes another with it, that pointer
        // turns null and its delete does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Writes a plain 20 by 30 picture at a path relative to the photo folder and makes missing
    // sub-folders, so "sub/y.jpg" works at once. The suffix picks the format: bmp in either case
    // gives a bitmap, anything else JPEG data. A failed assertion here ends this helper, not the
    // test that called it.
    void WritePicture(const QString& relative)
    {
        const QString file = QDir(Adminprefs::FotoMap()).filePath(relative);
        QDir().mkpath(QFileInfo(file).path());
        QImage image(20, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(file, QFileInfo(file).suffix().toUpper() == S("BMP") ? "BMP" : "JPG"));
    }

    // Sends press, release and double click, the order in which Qt delivers them for a real mouse.
    // The position is in viewport coordinates, as CellRect gives them. sendEvent handles each
    // event before it returns, so the caller can check the result straight away, and the events
    // may live on the stack.
    static void DoubleClick(QWidget* viewport, const QPoint& pos)
    {
        QMouseEvent press(QEvent::MouseButtonPress, pos, viewport->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, pos, viewport->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &release);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, viewport->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &dbl);
    }

    // Opens the class form and picks the school before the class: the school opens the list of
    // classes, and the class opens the list of pupils. The checks are EXPECT because ASSERT cannot
    // be used in a function that returns a value. Callers must test the result for null.
    TDKOLeerlingFotoForm* OpenKlas()
    {
        auto* form = OpenFromMenu<TDKOLeerlingFotoForm>(true);
        if (!form)
            return nullptr;
        form->LESelectIS->SetLookupID(cKunstacademie);
        EXPECT_TRUE(form->CDSSelectKlas->Active());
        form->LEKlas->SetLookupID(cPianoZaterdag);
        EXPECT_TRUE(form->CDSLeerlingFotos->Active());
        return form;
    }
};

} // namespace

TEST_F(DkofotosTest, APictureGoesToThePupilOfTheClassAndFreesHerOldOne)
{
    // The replacement is done before the call, so the file written is LL_13.jpg.
    WritePicture(S("LL_13.png").replace(S(".png"), S(".jpg")));
    WritePicture(S("ella.jpeg"));
    WritePicture(S("piano.bmp"));
    // Neither another extension nor a picture of a sub-folder is listed.
    QFile(QDir(Adminprefs::FotoMap()).filePath(S("x.png"))).open(QIODevice::WriteOnly);
    WritePicture(S("sub/y.jpg"));
    // This has to precede OpenKlas, so that the form loads Ella with LL_13.jpg as her present
    // picture.
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'LL_13.jpg' WHERE LL_ID = 13"));
    auto* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO LL klassikaal foto's toekennen"));
    ASSERT_EQ(form->CDSLeerlingFotos->RecordCount(), 1);
    EXPECT_EQ(form->CDSLeerlingFotos->FieldByName(S("LL_VOORNAAM"))->AsString(), S("Ella"));
    // One sorted list, without regard to case.
    EXPECT_EQ(form->Pictures(), (QStringList{"ella.jpeg=", "LL_13.jpg=Ella Vermeulen", "piano.bmp="}));
    // Three pictures fill a grid of two by two row by row: ella.jpeg at (0, 0), LL_13.jpg at (1,
    // 0), piano.bmp at (0, 1). Cell (1, 1) would be index 3, past the last picture, and stays
    // empty.
    EXPECT_EQ(form->FotoGrid()->ColCount(), 2);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 2);

    // A double click on an empty cell gives nothing.
    DoubleClick(form->FotoGrid()->viewport(), form->FotoGrid()->CellRect(1, 1).center());
    EXPECT_EQ(Rows(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = 13")), QStringList{"LL_13.jpg"});

    // Ella takes ella.jpeg: her old picture is free again, on the server too.
    DoubleClick(form->FotoGrid()->viewport(), form->FotoGrid()->CellRect(0, 0).center());
    // The class has one pupil, so the double click can concern nobody but Ella. The form's list
    // and the database are checked separately, as the change must reach both.
    EXPECT_EQ(form->Pictures(), (QStringList{"ella.jpeg=Ella Vermeulen", "LL_13.jpg=", "piano.bmp="}));
    EXPECT_EQ(Rows(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = 13")), QStringList{"ella.jpeg"});

    // The list mode: file and pupil under a fixed header row.
    form->SetShowPictures(false);
    EXPECT_EQ(form->FotoGrid()->ColCount(), 2);
    // One header row and three pictures make four rows. Row 2 is therefore the second picture,
    // index 1, as the header is not counted.
    EXPECT_EQ(form->FotoGrid()->RowCount(), 4);
    EXPECT_EQ(form->FotoGrid()->FixedRows(), 1);
    EXPECT_EQ(form->PictureIndexFromColRow(0, 2), 1);
    form->SetShowPictures(true);
}

// The expected shape follows the number of pictures: ten need four rows of three, twelve cells
// with two left over, and an empty folder still keeps one cell.
TEST_F(DkofotosTest, TenPicturesMakeThreeColumnsOfFourRowsAndNoneOneRow)
{
    for (int i = 0; i < 10; ++i)
        WritePicture(S("piano/f%1.jpg").arg(i));
    QDir().mkpath(QDir(Adminprefs::FotoMap()).filePath(S("leeg")));
    auto* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    form->SetMap(QDir(Adminprefs::FotoMap()).filePath(S("piano")));
    ASSERT_EQ(form->Pictures().size(), 10);
    // Names stay relative to the photo folder even when a sub-folder is chosen, hence the "piano/"
    // in front.
    EXPECT_EQ(form->Pictures().value(0), S("piano/f0.jpg="));
    EXPECT_EQ(form->FotoGrid()->ColCount(), 3);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 4);
    // The index is row times columns plus column: 3 * 3 + 0 = 9 is the tenth picture. The next
    // cell gives 10, beyond the list, and is reported as -1.
    EXPECT_EQ(form->PictureIndexFromColRow(0, 3), 9);
    EXPECT_EQ(form->PictureIndexFromColRow(1, 3), -1);

    form->SetMap(QDir(Adminprefs::FotoMap()).filePath(S("leeg")));
    EXPECT_TRUE(form->Pictures().isEmpty());
    EXPECT_EQ(form->FotoGrid()->ColCount(), 1);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 1);
    // The list mode of no pictures: only the header row, not fixed.
    form->SetShowPictures(false);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 1);
    EXPECT_EQ(form->FotoGrid()->FixedRows(), 0);
}

TEST_F(DkofotosTest, TheGridDrawsImageMagicksPicturesAndTheErrorOfABrokenOne)
{
    // ImageMagick's bitmap and JPEG of the build, and a file that is no picture.
    for (const char* ext : {"bmp", "jpg"}) {
        const QString bron = Testpaths::Path(Testpaths::BinaryDir, "/fotofixtures/dkoleerling.") + S(ext);
        // The fixtures depend on a tool at build time. Without them the test is skipped rather
        // than failed.
        if (!QFile::exists(bron))
            GTEST_SKIP() << "ImageMagick made no fixtures";
        ASSERT_TRUE(QFile::copy(bron, QDir(Adminprefs::FotoMap()).filePath(S("fixture.") + S(ext))));
    }
    QFile kapot(QDir(Adminprefs::FotoMap()).filePath(S("kapot.jpg")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen beeld");
    // Closing writes the buffered text to disk before the form reads the file.
    kapot.close();
    auto* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Pictures(), (QStringList{"fixture.bmp=", "fixture.jpg=", "kapot.jpg="}));
    TQumoDrawGrid* grid = form->FotoGrid();
    // The grid gets its size before the grab, so that the cells checked below lie within the
    // image. Their rectangles then serve directly as pixel positions in it.
    grid->resize(600, 600);
    const QImage beeld = grid->viewport()->grab().toImage();
    for (int col = 0; col < 2; ++col) {
        const QColor kleur = beeld.pixelColor(grid->CellRect(col, 0).center());
        // JPEG is lossy, so the colour may differ a little: red 0x33 is 51 and passes from 45 to
        // 57, blue 0xCC is 204 and passes from 198 to 210.
        EXPECT_NEAR(kleur.red(), 0x33, 6) << col;
        EXPECT_NEAR(kleur.blue(), 0xCC, 6) << col;
    }
    // kapot.jpg is index 2, which in two columns lands at column 0, row 1. The loops include
    // bottom() and right(), since a QRect counts those as its last pixels.
    const QRect cel = grid->CellRect(0, 1);
    bool blauw = false;
    for (int y = cel.top(); y <= cel.bottom(); ++y)
        for (int x = cel.left(); x <= cel.right(); ++x)
            blauw = blauw || beeld.pixelColor(x, y) == QColor(0x33, 0x66, 0xCC);
    EXPECT_FALSE(blauw);
}

TEST_F(DkofotosTest, TheTransferOfThreePupilsLogsEachAndItsStatistics)
{
    // Three pupils of the academy on the work date, in the order of their
    // names: Fien Mertens without a photo name, Warre (his photo in the
    // folder) and Ella (hers only in the cabinet); Mathis's late enrolment
    // taken away.
    Dkodemo::ZonderLateInschrijving([this](const QString& sql) { Exec(sql); });
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING) "
           "VALUES (37001, 5, 7702, '2026-09-01', '2027-06-30')"));
    // The numbers in the messages are places in the name order, not ids: Leerling 1 is id 5,
    // Leerling 2 is id 14 and Leerling 3 is id 13.
    Exec(S("UPDATE LEERLING SET LL_FOTO = NULL WHERE LL_ID = 5"));
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'warre.jpg' WHERE LL_ID = 14"));
    WritePicture(S("warre.jpg"));
    auto* form = OpenFromMenu<TDKOLeerlingFotoInKastForm>(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO LL foto transfer naar kast"));
    ASSERT_EQ(form->LEInstelling->GetLookupID(), cKunstacademie);
    Trigger(form, "AFetch");
    ASSERT_TRUE(form->CDSLeerlingFotos->Active());
    EXPECT_EQ(form->Meldingen(), (QStringList{"[I] Kastnaam fotos: LFOTO", "[I] Kastnaam fotos OK",
                                              "[I] Fotomap: " + Adminprefs::FotoMap(), "[I] Aantal leerling records: 3"}));
    Trigger(form, "ACopyTo");
    // The first four messages came from AFetch and were checked above, so they are skipped here.
    QStringList lines = form->Meldingen().mid(4);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{S("--- ") + QString(76, QLatin1Char('-')), "[I] Start fotos naar kast",
                                            "[I] Check fotomap OK"}));
    EXPECT_TRUE(lines.contains(S("[W] Leerling 1 - Geen foto toegekend aan leerling"))) << lines.join(S("\n")).toStdString();
    EXPECT_TRUE(lines.contains(S("[E] Leerling 3 - Foto niet gevonden in fotomap"))) << lines.join(S("\n")).toStdString();
    EXPECT_TRUE(lines.contains(S("[I] Leerling 2 - Foto werd met success naar de kast gekopieerd")))
        << lines.join(S("\n")).toStdString();
    // The statistics are the last six lines, and their counts must add up to the total: 1 copied +
    // 0 failed + 1 without a photo + 1 not in the folder = 3.
    EXPECT_EQ(lines.mid(lines.size() - 6),
              (QStringList{"[I] Statistieken:", "[I] Naar kast gekopieerd. . . . . . .: 1",
                           "[I] Fout tijdens kopieeren naar kast.: 0", "[I] Leerling zonder foto  . . . . . .: 1",
                           "[I] Foto leerling niet in fotomap . .: 1", "[I] Totaal  . . . . . . . . . . . . .: 3"}));

    // From the cabinet: Ella's photo comes into the folder, Warre's is
    // there already and is left alone.
    Trigger(form, "ACopyFrom");
    lines = form->Meldingen();
    EXPECT_TRUE(lines.contains(S("[I] Start fotos uit kast")));
    EXPECT_TRUE(lines.contains(S("[I] Leerling 3 - Foto werd met success naar de fotomap gekopieerd")))
        << lines.join(S("\n")).toStdString();
    EXPECT_EQ(lines.mid(lines.size() - 6).value(0), S("[I] Statistieken:"));
    EXPECT_EQ(lines.last(), S("[I] Totaal  . . . . . . . . . . . . . . .: 3"));
    // This test never wrote LL_13.png itself, and the copy to the cabinet reported Ella's photo as
    // missing from the folder. That it exists now shows that the transfer back created it.
    EXPECT_TRUE(QFile::exists(QDir(Adminprefs::FotoMap()).filePath(S("LL_13.png"))));
}

TEST_F(DkofotosTest, ThePreferencePageSetsTheCellSizeOfTheClassPhotos)
{
    WritePicture(S("a.jpg"));
    auto* form = OpenKlas();
    ASSERT_NE(form, nullptr);
    TPreferencesDialog dialog;
    // The form itself names the class of its settings page, and the dialog builds the page for
    // that open form.
    TSettingsFrame* page = dialog.AddFormFrame(form, form->SettingsFrameClass());
    ASSERT_NE(page, nullptr);
    EXPECT_NE(dynamic_cast<TDKOFotoInKlasSettingsFrame*>(page), nullptr);
    EXPECT_EQ(dialog.FrameByCaption(S("Fotos toekennen")), page);
    // The spin boxes are found by their object names, so renaming them in the page breaks this
    // test.
    auto* breedte = page->findChild<QSpinBox*>(S("SEKolombreedte"));
    ASSERT_NE(breedte, nullptr);
    EXPECT_EQ(breedte->value(), 128);
    EXPECT_EQ(breedte->maximum(), 300);
    EXPECT_FALSE(page->Modified());
    // The new width must stay within the maximum of 300, because a spin box cuts larger values
    // down to its limit.
    breedte->setValue(200);
    page->findChild<QSpinBox*>(S("SERijHoogte"))->setValue(90);
    EXPECT_TRUE(page->Modified());
    ASSERT_TRUE(dialog.SaveChanges());
    // Saving must reach the form that is already open, without reopening it: first its own sizes,
    // then the column of the grid.
    EXPECT_EQ(form->ColWidth(), 200);
    EXPECT_EQ(form->RowHeight(), 90);
    EXPECT_EQ(form->FotoGrid()->ColWidths(0), 200);
}
