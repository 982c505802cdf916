// The participants' photo screens on the demo school, opened from their menu
// entries: the class photos of NT2-A1-MA (class 7703 of the centre 7701,
// where Sofie Aydin has a photo and Ines Ceulemans and Hanne Elst share
// one), the grid's shape and list mode, pairing by double-click and by
// dropping, the folder warning, the preference page and the class list
// print; and the transfer of the centre's photos to and from the cabinet
// (Sofie's photo is in it twice), line by line.

#include "Frmvwocursistfoto.h"
#include "Regadultcourses.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Adminprefs.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "docs/Mgrdocument.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Preferencesdialog.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in the
// namespace of QString, which the two macros open and close when Qt is built with one. A failed
// comparison then shows readable text.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Four characters plus 76 dashes make a line of 80. It opens the log of each transfer run, and the
// expected logs below begin with it.
const QString cSeparator = S("--- ") + QString(76, QLatin1Char('-'));

// Each test gets its own photo folder below FConfig and opens the screens by class name, as the
// menu does. The photo folder, the preferred institution and the document manager are reached
// through global accessors, so SetUp sets what the tests rely on and TearDown releases the
// connection.
class VwocursistfotosTest : public TModuleTest
{
protected:
    VwocursistfotosTest() : TModuleTest("VwocursistfotosTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // OpenFromMenu creates a form from its class name, so the classes must be registered
        // before any test body runs.
        Regadultcourses::RegisterForms(FormManager());
        // The closing slash is part of the setting. The tests compare this text literally with the
        // screen's folder, the log line and the warning.
        Adminprefs::FotoMap() = FConfig.filePath(S("Fotos")) + S("/");
        QDir().mkpath(Adminprefs::FotoMap());
        // The cabinet on this test's server, whatever an earlier test left.
        Mgrdocument::DocumentManager().SetConnection(FServer.Connection());
    }

    void TearDown() override
    {
        // The document manager outlives the test, so it has to let go of this server's connection
        // before the base class takes the fixture down.
        Mgrdocument::DocumentManager().SetConnection(nullptr);
        TModuleTest::TearDown();
    }

    // As the menu opens a screen: with its default list of institutions.
    template <class T>
    T* OpenFromMenu()
    {
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()); });
        // A form that was not created and a form of another class both give null here, so one
        // check covers the two. The caller gets that null back and must stop with ASSERT_NE.
        auto* screen = dynamic_cast<T*>(form);
        EXPECT_NE(screen, nullptr);
        if (screen)
            Mgrdock::ShowQumoForm(*screen);
        return screen;
    }

    // The ImageMagick picture of the build (blue, 20 x 30) under a name.
    void WriteFixture(const QString& relative, const char* ext = "jpg")
    {
        const QString source = Testpaths::Path(Testpaths::BinaryDir, "/fotofixtures/cursist.") + S(ext);
        // In a helper ASSERT leaves the helper and not the test, so the checks that follow in the
        // test body would fail as well. The message with the path tells the cause.
        ASSERT_TRUE(QFile::exists(source)) << "ImageMagick's fixture is missing: " << source.toStdString();
        const QString file = QDir(Adminprefs::FotoMap()).filePath(relative);
        // A relative name such as "NT2/a.jpg" needs its sub-folder first, since copying a file
        // does not create one.
        QDir().mkpath(QFileInfo(file).path());
        // QFile::copy refuses to overwrite an existing file, so a fixture written before under
        // this name has to go first.
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(source, file));
    }

    // Reads the stored name straight from the database, so a check through it proves that a change
    // was saved and not just displayed. NULL and an empty name both come back as an empty string.
    QString Foto(int llId) { return Value(S("SELECT COALESCE(LL_FOTO, '') FROM LEERLING WHERE LL_ID = %1").arg(llId)).toString(); }

    // Finds the middle of a participant's row in viewport coordinates. RecNo counts from 1 and
    // model rows from 0, hence the subtraction. Locate also moves the cursor of the dataset, and
    // the tests make use of that side effect.
    static QPoint RowPoint(TQumoDBgrid* grid, TDataSet* dataSet, int llId)
    {
        EXPECT_TRUE(dataSet->Locate(S("LL_ID"), llId));
        return grid->visualRect(grid->model()->index(dataSet->RecNo() - 1, 0)).center();
    }

    // Sends the events in the order in which Qt delivers a double-click: press, release,
    // double-click. The handlers have run when sendEvent returns, so the result can be checked at
    // once.
    static void DoubleClick(QWidget* viewport, const QPoint& pos)
    {
        QMouseEvent press(QEvent::MouseButtonPress, pos, viewport->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        // The buttons argument is the state after the event, so for the release it is empty while
        // the button that caused it is still the left one.
        QMouseEvent release(QEvent::MouseButtonRelease, pos, viewport->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &release);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, viewport->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &dbl);
    }
};

} // namespace

// One long scenario on a single form: each step starts from the pairs, the folder and the grid
// that the previous step left. Moving or removing a step changes what the later ones should
// expect.
TEST_F(VwocursistfotosTest, TheClassPhotosPairPicturesWithTheParticipantsOfAClass)
{
    for (const char* name : {"NT2/a.jpg", "NT2/aydin.jpg", "NT2/c.jpeg", "NT2/gedeeld.jpg"})
        WriteFixture(S(name));
    WriteFixture(S("NT2/b.bmp"), "bmp");
    // Not a picture the screen lists.
    QFile(QDir(Adminprefs::FotoMap()).filePath(S("NT2/d.png"))).open(QIODevice::WriteOnly);
    // Names outside the chosen folder pair with no entry.
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'ander/a.jpg' WHERE LL_ID = 97407"));
    // This file does exist in the chosen folder, but the name is stored as an absolute path. The
    // list works with names relative to the photo folder, so c.jpeg is expected without a
    // participant.
    Exec(S("UPDATE LEERLING SET LL_FOTO = '") + QDir(Adminprefs::FotoMap()).filePath(S("NT2/c.jpeg"))
         + S("' WHERE LL_ID = 97409"));

    auto* form = OpenFromMenu<TVWOCursistFotoForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Klassikaal foto's toekennen"));
    EXPECT_EQ(form->TabCaption(), S("Fotos toewijzen"));
    EXPECT_EQ(form->FotoManager()->FormName(), S("TVWOCURSISTFOTOFORM"));
    EXPECT_EQ(form->Map(), Adminprefs::FotoMap());
    // The institution comes from the list the menu opened; no class yet.
    EXPECT_FALSE(form->CDSLeerlingFotos->Active());
    ASSERT_NE(form->MasterBrowserSource(), nullptr);
    EXPECT_EQ(form->LESelectIS->GetLookupID(), form->MasterBrowserSource()->DataSet()->FieldByName(S("IS_ID"))->AsInteger());
    // Classes can be chosen once there is a real institution. What the menu's list has as its
    // current record decides whether that is so at this point.
    EXPECT_EQ(form->LEKlas->isEnabled(), form->LESelectIS->GetLookupID() > 0);
    EXPECT_EQ(form->LEKlas->GetLookupID(), -1);
    // The institution has to come first, because choosing it opens the list of classes from which
    // the next lookup takes its value.
    form->LESelectIS->SetLookupID(7701);
    ASSERT_TRUE(form->CDSSelectKlas->Active());
    EXPECT_TRUE(form->LEKlas->isEnabled());
    // The class list is limited to one school year, from 1 September 2026 to 30 June 2027.
    EXPECT_EQ(form->CDSSelectKlas->ParamByName(S("BEGINDATUM"))->AsDateTime().date(), QDate(2026, 9, 1));
    EXPECT_EQ(form->CDSSelectKlas->ParamByName(S("EINDDATUM"))->AsDateTime().date(), QDate(2027, 6, 30));
    form->LEKlas->SetLookupID(7703);
    ASSERT_TRUE(form->CDSLeerlingFotos->Active());
    EXPECT_EQ(form->CDSLeerlingFotos->ProvName(), S("DSPVWOInschrInKlasFoto"));
    EXPECT_EQ(form->CDSLeerlingFotos->RecordCount(), 10);
    EXPECT_TRUE(form->AUitKast->isEnabled());
    EXPECT_TRUE(form->ANaarKast->isEnabled());

    // The sub-folder of the photo folder: no warning, 5 pictures in 2 x 3.
    form->SetMap(QDir(Adminprefs::FotoMap()).filePath(S("NT2")));
    EXPECT_EQ(FDialogs.Count(), 0);
    // Entries have the form "name=participant", sorted by name. The text after the equals sign is
    // empty for an unassigned picture, d.png is left out, and the shared picture shows one of its
    // two participants.
    EXPECT_EQ(form->Pictures(), (QStringList{"NT2/a.jpg=", "NT2/aydin.jpg=Sofie Aydin", "NT2/b.bmp=", "NT2/c.jpeg=",
                                             "NT2/gedeeld.jpg=Hanne Elst"}));
    EXPECT_EQ(form->FotoGrid()->ColCount(), 2);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 3);
    EXPECT_EQ(form->FotoGrid()->FixedRows(), 0);

    // Sara Indekeu takes a.jpg by a double-click on it.
    TQumoDBgrid* grid = form->DBGLeerlingen;
    // Called for its side effect: it makes Sara the current record, and the double-click on a
    // picture assigns to the current participant. The point it returns is not needed.
    RowPoint(grid, form->CDSLeerlingFotos, 97409);
    DoubleClick(form->FotoGrid()->viewport(), form->FotoGrid()->CellRect(0, 0).center());
    // The name goes to the database at once, relative to the photo folder, and replaces the
    // absolute path set at the start.
    EXPECT_EQ(Foto(97409), S("NT2/a.jpg"));
    EXPECT_EQ(form->Pictures().value(0), S("NT2/a.jpg=Sara Indekeu"));

    // b.bmp dropped onto Sofie Aydin: her aydin.jpg entry is emptied.
    std::unique_ptr<QMimeData> foto(form->FotoDragData(form->FotoGrid()->CellRect(0, 1).center()));
    // With two columns, the cell in column 0 and row 1 holds index 1 * 2 + 0 = 2, which is b.bmp.
    ASSERT_NE(foto, nullptr);
    const QPoint sofie = RowPoint(grid, form->CDSLeerlingFotos, 97401);
    // Moves the cursor after the point was taken, so the drop has to find the participant from the
    // position and not from the current record.
    form->CDSLeerlingFotos->Last();
    ASSERT_TRUE(form->DropOpLeerling(foto.get(), sofie));
    EXPECT_EQ(Foto(97401), S("NT2/b.bmp"));
    EXPECT_EQ(Foto(97409), S("NT2/a.jpg"));
    EXPECT_EQ(form->Pictures(), (QStringList{"NT2/a.jpg=Sara Indekeu", "NT2/aydin.jpg=", "NT2/b.bmp=Sofie Aydin",
                                             "NT2/c.jpeg=", "NT2/gedeeld.jpg=Hanne Elst"}));

    // A participant dropped onto the empty cell changes nothing.
    const QPoint lien = RowPoint(grid, form->CDSLeerlingFotos, 97407);
    std::unique_ptr<QMimeData> cursist(form->LeerlingDragData(lien));
    ASSERT_NE(cursist, nullptr);
    // Column 1, row 2 is index 2 * 2 + 1 = 5, while the five pictures have the indexes 0 to 4. The
    // drop hits no picture and must leave both the stored name and the list as they were.
    form->DropOpFoto(cursist.get(), form->FotoGrid()->CellRect(1, 2).center());
    EXPECT_EQ(Foto(97407), S("ander/a.jpg"));
    EXPECT_EQ(form->Pictures().value(4), S("NT2/gedeeld.jpg=Hanne Elst"));

    // List mode: a header row and one row per picture in two columns.
    form->SetShowPictures(false);
    EXPECT_FALSE(form->findChild<QCheckBox*>(S("CBShowPictures"))->isChecked());
    EXPECT_EQ(form->FotoGrid()->ColCount(), 2);
    // Five pictures plus the header make six rows.
    EXPECT_EQ(form->FotoGrid()->RowCount(), 6);
    EXPECT_EQ(form->FotoGrid()->FixedRows(), 1);
    EXPECT_EQ(form->FotoGrid()->RowHeights(1), form->FotoGrid()->fontMetrics().height() + 4);
    // The header takes row 0, so row 5 is index 5 - 1 = 4, whichever column is hit. The header
    // itself gives -1, the answer for no picture.
    EXPECT_EQ(form->PictureIndexFromColRow(1, 5), 4);
    EXPECT_EQ(form->PictureIndexFromColRow(0, 0), -1);
    form->SetShowPictures(true);

    // Seven pictures give 3 x 3; a folder without pictures 1 x 1.
    WriteFixture(S("NT2/e.jpg"));
    WriteFixture(S("NT2/f.jpg"));
    // Setting the same folder once more reads it again, which brings in the two files written just
    // now.
    form->SetMap(QDir(Adminprefs::FotoMap()).filePath(S("NT2")));
    EXPECT_EQ(form->FotoGrid()->ColCount(), 3);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 3);
    QDir().mkpath(QDir(Adminprefs::FotoMap()).filePath(S("leeg")));
    form->SetMap(QDir(Adminprefs::FotoMap()).filePath(S("leeg")));
    EXPECT_TRUE(form->Pictures().isEmpty());
    EXPECT_EQ(form->FotoGrid()->ColCount(), 1);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 1);
    // Both folders used so far lie within the photo folder, so no message has appeared up to here.
    EXPECT_EQ(FDialogs.Count(), 0);

    // A folder outside the photo folder is warned about, line by line.
    form->SetMap(FConfig.path());
    // Reading the last dialog makes sense only if there is one, so the test stops here when the
    // warning did not come. FConfig itself is the parent of the photo folder and therefore lies
    // outside it.
    ASSERT_EQ(FDialogs.Count(), 1);
    // The message parts its lines with the character 0x1F followed by a newline. Splitting on the
    // pair gives the separate lines, with an empty string for each blank one.
    EXPECT_EQ(FDialogs.Last().Text.split(QString(QChar(0x1F)) + S("\n")),
              (QStringList{"Opgelet! Het geselecteerde pad van de foto's komt niet",
                           "overeen met de fotomap in de voorkeursinstellingen.", "",
                           "Dit zal problemen geven voor andere gebruikers!", "", "Kopieer eerst je foto's naar de fotomap",
                           Adminprefs::FotoMap(), "van de voorkeursinstellingen, en werk daarna hier verder."}));

    // The class list with photos, through the report engine.
    QTemporaryDir out;
    const QString pdf = out.filePath(S("klaslijst.pdf"));
    QStringList params;
    form->ReportExport(S("Klaslijst met foto"), S("PDF"), pdf, false);
    // The check works on text taken from the finished PDF, so it covers the query and the report
    // together but not the layout. Each failure prints the whole text.
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Klaslijst met foto"))) << tekst.toStdString();
    for (const char* naam : {"Aydin", "Ceulemans", "Indekeu", "Sofie"})
        EXPECT_TRUE(tekst.contains(S(naam))) << naam << tekst.toStdString();
}

TEST_F(VwocursistfotosTest, TheClassActionsMoveTheClassPhotosThroughTheCabinet)
{
    auto* form = OpenFromMenu<TVWOCursistFotoForm>();
    ASSERT_NE(form, nullptr);
    form->LESelectIS->SetLookupID(7701);
    form->LEKlas->SetLookupID(7703);
    ASSERT_TRUE(form->AUitKast->isEnabled());
    // Lien's photo comes from the cabinet, the newer of her two documents;
    // Sofie's is in neither place.
    form->AUitKast->trigger();
    // A null image stands for an absent file as well as an unreadable one, so the next check
    // covers both.
    const QImage foto(QDir(Adminprefs::FotoMap()).filePath(S("NT2/geerts.jpg")));
    ASSERT_FALSE(foto.isNull());
    // The expected colour is red 0x33 and blue 0xCC. JPEG does not keep colours exactly, hence a
    // margin of 12 per channel.
    EXPECT_NEAR(foto.pixelColor(10, 10).blue(), 0xCC, 12);
    EXPECT_NEAR(foto.pixelColor(10, 10).red(), 0x33, 12);
    EXPECT_FALSE(QFile::exists(QDir(Adminprefs::FotoMap()).filePath(S("NT2/aydin.jpg"))));
    // The choice of institution and class must be available once the action has finished.
    EXPECT_TRUE(form->LESelectIS->isEnabled());
    EXPECT_TRUE(form->LEKlas->isEnabled());
    // And back: Sofie's photo gets a document, Lien's replaces her last one.
    WriteFixture(S("NT2/aydin.jpg"));
    form->ANaarKast->trigger();
    // Each row reads as participant and number of documents. Sofie goes from none to 1 and Lien
    // stays at 2, since her last document is replaced and not added to. A participant without
    // documents would have no row at all.
    EXPECT_EQ(Rows(S("SELECT D_BRON_FK, COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 1 AND D_BRON_FK IN (97401, 97407) "
                     "GROUP BY D_BRON_FK ORDER BY D_BRON_FK")),
              (QStringList{"97401|1", "97407|2"}));
}

// Follows the settings through three places: the controls of the page, the open form with its
// grid, and the stored settings that a new form reads.
TEST_F(VwocursistfotosTest, ThePreferencePageSetsTheCellSizeAtOnceAndTheSettingsComeBack)
{
    WriteFixture(S("a.jpg"));
    auto* form = OpenFromMenu<TVWOCursistFotoForm>();
    ASSERT_NE(form, nullptr);
    TPreferencesDialog dialog;
    // The form names the class of its own page, and the dialog creates that page for this form.
    // Saving the dialog can therefore reach the open screen.
    TSettingsFrame* page = dialog.AddFormFrame(form, form->SettingsFrameClass());
    ASSERT_NE(page, nullptr);
    EXPECT_NE(dynamic_cast<TCursistFotoSettingsFrame*>(page), nullptr);
    EXPECT_EQ(dialog.FrameByCaption(S("Fotos toekennen")), page);
    auto* breedte = page->findChild<QSpinBox*>(S("SEKolombreedte"));
    auto* hoogte = page->findChild<QSpinBox*>(S("SERijHoogte"));
    auto* maximaal = page->findChild<QCheckBox*>(S("CBMaximaleGrootte"));
    ASSERT_TRUE(breedte && hoogte && maximaal);
    EXPECT_EQ(breedte->value(), 128);
    EXPECT_EQ(hoogte->value(), 128);
    for (QSpinBox* box : {breedte, hoogte}) {
        EXPECT_EQ(box->minimum(), 64);
        EXPECT_EQ(box->maximum(), 300);
    }
    EXPECT_FALSE(page->Modified());
    // Each control on its own makes the page modified.
    breedte->setValue(200);
    EXPECT_TRUE(page->Modified());
    breedte->setValue(128);
    EXPECT_FALSE(page->Modified());
    hoogte->setValue(90);
    EXPECT_TRUE(page->Modified());
    hoogte->setValue(128);
    maximaal->setChecked(true);
    EXPECT_TRUE(page->Modified());
    breedte->setValue(200);
    hoogte->setValue(90);
    // Saving passes the three values to the open form, and the grid takes the new cell size
    // without being reopened.
    ASSERT_TRUE(dialog.SaveChanges());
    EXPECT_EQ(form->ColWidth(), 200);
    EXPECT_EQ(form->RowHeight(), 90);
    EXPECT_TRUE(form->UseMaxSize());
    EXPECT_EQ(form->FotoGrid()->ColWidths(0), 200);
    EXPECT_EQ(form->FotoGrid()->RowHeights(0), 90);

    // The settings are read back by the next screen.
    form->SetShowPictures(false);
    // Stores the settings explicitly, including the list mode that was switched on just before and
    // is not on the preference page.
    form->SaveFormSettings();
    form->close();
    // With the first form gone, the values found on the next one have to come from the stored
    // settings.
    delete form;
    auto* weer = OpenFromMenu<TVWOCursistFotoForm>();
    ASSERT_NE(weer, nullptr);
    EXPECT_EQ(weer->ColWidth(), 200);
    EXPECT_EQ(weer->RowHeight(), 90);
    EXPECT_TRUE(weer->UseMaxSize());
    EXPECT_FALSE(weer->ShowPictures());
    EXPECT_FALSE(weer->findChild<QCheckBox*>(S("CBShowPictures"))->isChecked());
}

TEST_F(VwocursistfotosTest, TheGridDrawsTheFixturesAndTheErrorOfABrokenFile)
{
    WriteFixture(S("fixture.bmp"), "bmp");
    WriteFixture(S("fixture.jpg"));
    QFile kapot(QDir(Adminprefs::FotoMap()).filePath(S("kapot.jpg")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen beeld");
    kapot.close();
    auto* form = OpenFromMenu<TVWOCursistFotoForm>();
    ASSERT_NE(form, nullptr);
    // The broken file is listed as well, because its name ends in jpg; its contents matter only
    // when it is drawn. The order fixes the cells: the bmp at (0, 0), the jpg at (1, 0) and the
    // broken one at (0, 1).
    ASSERT_EQ(form->Pictures(), (QStringList{"fixture.bmp=", "fixture.jpg=", "kapot.jpg="}));
    TQumoDrawGrid* grid = form->FotoGrid();
    // The cells are 128 pixels by default, so 600 by 600 leaves room for both columns and both
    // rows in the grabbed image.
    grid->resize(600, 600);
    QImage beeld = grid->viewport()->grab().toImage();
    // Small pictures keep their own size in the middle of their cell.
    for (int col = 0; col < 2; ++col) {
        const QRect cel = grid->CellRect(col, 0);
        EXPECT_NEAR(beeld.pixelColor(cel.center()).blue(), 0xCC, 12) << col;
        // The picture is 20 pixels wide and reaches about 10 pixels from the centre. A point 30
        // pixels to the right is outside it but still inside the cell, so its colour must differ.
        EXPECT_NE(beeld.pixelColor(cel.center() + QPoint(30, 0)), beeld.pixelColor(cel.center())) << col;
    }
    // Searches a cell for a pixel close to the fixture's colour and stops at the first one. It
    // captures the image by reference, so it looks at whatever beeld holds at the time of the
    // call.
    const auto blauw = [&beeld](const QRect& cel) {
        for (int y = cel.top(); y <= cel.bottom(); ++y)
            for (int x = cel.left(); x <= cel.right(); ++x) {
                const QColor c = beeld.pixelColor(x, y);
                if (qAbs(c.blue() - 0xCC) < 12 && qAbs(c.red() - 0x33) < 12 && qAbs(c.green() - 0x66) < 12)
                    return true;
            }
        return false;
    };
    EXPECT_FALSE(blauw(grid->CellRect(0, 1)));
    // The maximum size stretches a small picture over the cell's middle.
    form->SetUseMaxSize(true);
    // The earlier image is a snapshot and does not follow the grid, so the viewport has to be
    // grabbed again after the change.
    beeld = grid->viewport()->grab().toImage();
    const QRect cel = grid->CellRect(0, 0);
    // This point lay beside the small picture before. Enlarged to a height of 120 pixels, a
    // picture of 20 by 30 becomes 80 wide and reaches 40 pixels from the centre, so 30 now falls
    // inside it.
    EXPECT_NEAR(beeld.pixelColor(cel.center() + QPoint(30, 0)).blue(), 0xCC, 12);
}

// Runs the transfer in both directions on one form and compares the log literally. Five
// participants have a photo name, each prepared for a particular outcome, and the rest have none.
// The log keeps growing, so each run is cut out by its position.
TEST_F(VwocursistfotosTest, TheTransferLogsEveryParticipantAndItsTotalsBothWays)
{
    Adminprefs::VoorkeurInstelling() = 7701;
    const int school = Value(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 7701")).toInt();
    // Sofie's photo is in the folder, Ines and Hanne's shared one is not;
    // Lien (her photo is in the cabinet) names a file outside the folder,
    // Sara a file the cabinet refuses.
    WriteFixture(S("NT2/aydin.jpg"));
    // The file really exists, so the refusal must come from its extension and not from a failed
    // search.
    QFile tekst(QDir(Adminprefs::FotoMap()).filePath(S("NT2/sara.txt")));
    ASSERT_TRUE(tekst.open(QIODevice::WriteOnly));
    tekst.write("geen foto");
    tekst.close();
    // The other participants have no photo.
    Exec(S("UPDATE LEERLING SET LL_FOTO = NULL WHERE LL_ID NOT IN (97401, 97403, 97405)"));
    // The update before this one cleared the names of Lien and Sara too, so theirs have to be set
    // after it. Together with the three it spared, five participants now have a name.
    Exec(S("UPDATE LEERLING SET LL_FOTO = '/etc/hostname' WHERE LL_ID = 97407"));
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'NT2/sara.txt' WHERE LL_ID = 97409"));

    auto* form = OpenFromMenu<TVWOCursistFotoInKastForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Foto transfer naar kast"));
    EXPECT_EQ(form->FotoManager()->FormName(), S("TVWOCURSISTFOTOINKASTFORM"));
    EXPECT_EQ(form->LEInstelling->GetLookupID(), school);
    EXPECT_TRUE(form->RBWerkdatum->isChecked());
    ASSERT_TRUE(form->AFetch->isEnabled());
    // Copying needs a fetched list, so it stays disabled until then. While the list is open, it is
    // fetching that is disabled.
    EXPECT_FALSE(form->ACopyTo->isEnabled());
    form->AFetch->trigger();
    TQumoClientDataSet* lijst = form->CDSLeerlingFotos;
    ASSERT_TRUE(lijst->Active());
    EXPECT_FALSE(form->AFetch->isEnabled());
    const int aantal = lijst->RecordCount();
    // More than five participants are needed so that at least one has no photo and the warning
    // line is tested too.
    ASSERT_GT(aantal, 5);
    // These four lines belong to the fetch. The comparisons of the transfers skip them with an
    // offset of 4.
    EXPECT_EQ(form->Meldingen(),
              (QStringList{"[I] Kastnaam foto's: LFOTO", "[I] Kastnaam fotos OK", "[I] Fotomap: " + Adminprefs::FotoMap(),
                           S("[I] Aantal cursist records: %1").arg(aantal)}));

    // What each participant's lines say, in the list's order.
    const auto verwacht = [&](bool naarKast, const QMap<int, QString>& uitkomst, const QStringList& totalen) {
        // Builds the whole expected log of one run: three opening lines, two lines per
        // participant, the heading of the statistics and the totals.
        QStringList lines{cSeparator, naarKast ? S("[I] Start foto's naar kast") : S("[I] Start foto's uit kast"),
                          S("[I] Check fotomap OK")};
        int n = 0;
        // Walks through the same dataset as the screen, so the numbering and the order agree with
        // the log. The cursor is at the end afterwards.
        for (lijst->First(); !lijst->Eof(); lijst->Next()) {
            ++n;
            lines << S("[I] Cursist %1 - %2 %3 - %4")
                         .arg(n)
                         .arg(lijst->FieldByName(S("LL_NAAM"))->AsString(), lijst->FieldByName(S("LL_VOORNAAM"))->AsString(),
                              lijst->FieldByName(S("LL_GEBOORTEDATUM"))->DisplayText());
            const int id = lijst->FieldByName(S("LL_ID"))->AsInteger();
            // The first four characters of an outcome are its level and move to the front: "[E]
            // Foto niet gevonden in kast" for the second participant becomes "[E] Cursist 2 - Foto
            // niet gevonden in kast". A participant not in the map gets the warning for having no
            // photo.
            lines << S("%1Cursist %2 - %3")
                         .arg(uitkomst.contains(id) ? uitkomst.value(id).left(4) : S("[W] "))
                         .arg(n)
                         .arg(uitkomst.contains(id) ? uitkomst.value(id).mid(4) : S("Geen foto toegekend aan cursist"));
        }
        lines << S("[I] Statistieken:") << totalen;
        return lines;
    };
    const int zonder = aantal - 5;

    ASSERT_TRUE(form->ACopyTo->isEnabled());
    form->ACopyTo->trigger();
    // The totals have to add up: 1 copied, 2 errors (Lien's path and Sara's extension), 2 not
    // found in the folder (Ines and Hanne) and aantal - 5 without a photo make aantal.
    QStringList naar = verwacht(
        true,
        {{97401, S("[I] Foto werd met success naar de kast gekopieerd")},
         {97403, S("[E] Foto niet gevonden in fotomap")},
         {97405, S("[E] Foto niet gevonden in fotomap")},
         {97407, S("[E] EFotoMgr: Het fotobestand \"/etc/hostname\" ligt niet in de fotomap")},
         {97409, S("[E] Exception: Extensie .txt is niet toegestaan voor de foto kast")}},
        {S("[I] Naar kast gekopieerd. . . . . . .: 1"), S("[I] Fout tijdens kopieeren naar kast.: 2"),
         S("[I] Cursist zonder foto  . . . . . .: %1").arg(zonder), S("[I] Foto cursist niet in fotomap . .: 2"),
         S("[I] Totaal  . . . . . . . . . . . . .: %1").arg(aantal)});
    EXPECT_EQ(form->Meldingen().mid(4), naar);
    EXPECT_TRUE(form->LEInstelling->isEnabled());
    EXPECT_FALSE(form->findChild<QWidget*>(S("PBVoortgang"))->isVisible());
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 1 AND D_BRON_FK = 97401")), QStringList{"1"});

    // From the cabinet: Lien's documents are written nowhere, Sara's has no
    // contents; Sofie's photo comes back into the folder.
    Exec(S("INSERT INTO DOCUMENTEN (D_ID, D_KAST_FK, D_BRON_FK, D_ORIGINELENAAM, D_OPSLAGNAAM, D_OMSCHRIJVING, "
           "D_REFERENTIE1, D_AANGEMAAKTOP) VALUES (97451, 1, 97409, 'sara.jpg', 'LFOTO_97451.jpg', 'foto', 'FOTO', "
           "'2026-10-01')"));
    // Sofie's file is removed first, so the one found after the transfer must have come from the
    // cabinet.
    QFile::remove(QDir(Adminprefs::FotoMap()).filePath(S("NT2/aydin.jpg")));
    ASSERT_TRUE(form->ACopyFrom->isEnabled());
    form->ACopyFrom->trigger();
    const QStringList alles = form->Meldingen();
    // The second run is added below the first, so the four lines of the fetch and the whole first
    // run are skipped.
    const QStringList uit = alles.mid(4 + naar.size());
    // Both runs write the same number of lines. This is asserted before the index below is worked
    // out from that structure.
    ASSERT_EQ(uit.size(), naar.size());
    ASSERT_TRUE(lijst->Locate(S("LL_ID"), 97409));
    // Three opening lines come first, then two lines per participant, the second being the
    // outcome. For record 2 the index is 3 + 2 * (2 - 1) + 1 = 6.
    const QString saraFout = uit.value(3 + 2 * (lijst->RecNo() - 1) + 1);
    // The reason of Sara's error is copied from the log itself, after the first " - ", so this
    // comparison fixes its level and place but not its wording. The checks further down require a
    // line that is not the "not found" outcome.
    QStringList verwachtUit = verwacht(
        false,
        {{97401, S("[I] Foto werd met success naar de fotomap gekopieerd")},
         {97403, S("[E] Foto niet gevonden in kast")},
         {97405, S("[E] Foto niet gevonden in kast")},
         {97407, S("[E] EFotoMgr: Het fotobestand \"/etc/hostname\" ligt niet in de fotomap")},
         {97409, S("[E] ") + saraFout.section(S(" - "), 1)}},
        {S("[I] Naar fotomap gekopieerd . . . . . . .: 1"), S("[I] Fout tijdens kopieeren naar fotomat .: 2"),
         S("[I] Cursist zonder foto  . . . . . . . .: %1").arg(zonder), S("[I] Foto cursist niet in kast. . . . . .: 2"),
         S("[I] Totaal  . . . . . . . . . . . . . . .: %1").arg(aantal)});
    EXPECT_EQ(uit, verwachtUit);
    EXPECT_FALSE(saraFout.isEmpty());
    EXPECT_FALSE(saraFout.contains(S("Foto niet gevonden")));
    const QImage foto(QDir(Adminprefs::FotoMap()).filePath(S("NT2/aydin.jpg")));
    ASSERT_FALSE(foto.isNull());
    EXPECT_NEAR(foto.pixelColor(10, 10).blue(), 0xCC, 12);
    EXPECT_NEAR(foto.pixelColor(10, 10).red(), 0x33, 12);

    // A missing photo folder stops before any transfer.
    Adminprefs::FotoMap() = FConfig.filePath(S("bestaatniet")) + S("/");
    form->ACopyFrom->trigger();
    QStringList lines = form->Meldingen();
    // The run adds three lines: the separator, the start and the error about the folder. There are
    // no lines for participants and no totals.
    EXPECT_EQ(lines.size(), alles.size() + 3);
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{cSeparator, "[I] Start foto's uit kast", "[E] Check fotomap: map niet gevonden"}));

    // Another choice of school closes the list.
    form->RBJaar->click();
    // The value -1 means no school. Without one the fetched list no longer belongs to the choice
    // on screen, so it is closed and copying is disabled with it.
    form->LEInstelling->SetLookupID(-1);
    EXPECT_FALSE(lijst->Active());
    EXPECT_FALSE(form->ACopyFrom->isEnabled());
}
