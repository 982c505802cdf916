// The pupil photo screens on the demo school: the picture grid's shape,
// giving pictures to the pupils of class 6A (institution 1) by hand and by
// dragging, photo names by rule for institution 2 (only 2A's pupils have a
// register number), and the transfers of school 1's pupils between the
// photo folder and the photo cabinet (Lotte Peeters' photo is in it).

#include "Frmleerlingfoto.h"
#include "Frmleerlingfotoinkast.h"
#include "Regpupiladmin.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Preferencesdialog.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

namespace {

// Fixture for the tests that need a running module: it registers the pupil forms, points the photo
// preference at a folder below the test's own configuration and supplies small pictures. The grid
// test further down uses plain TEST, because the functions it calls are static and need neither a
// form nor a database.
class LeerlingFotoTest : public TModuleTest
{
protected:
    LeerlingFotoTest() : TModuleTest("LeerlingFotoTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The base SetUp has to come first, since the form manager and FConfig used from here on
        // belong to it. The forms must be registered before Open can ask for them.
        Regpupiladmin::Register(FormManager());
        // FotoMap() hands out a reference to the preference itself, so an assignment changes what
        // the forms read. It is set again for each test, because the transfer test leaves it
        // pointing at a folder that does not exist. The trailing slash is part of the value: the
        // tests expect it back from Map() and in the log line with the photo folder.
        Adminprefs::FotoMap() = FConfig.filePath(S("Fotos")) + S("/");
        QDir().mkpath(Adminprefs::FotoMap());
    }

    // Opens a form by way of the institution list, with the given IS_ID as the chosen row, and
    // shows it. The result can be null, so a caller has to ASSERT on it before using the form.
    template <class T>
    T* Open(int instelling)
    {
        T* form = OpenFromList<T>("TLLHulpBrowseISForm", "IS_ID", instelling);
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // Looks a widget up by object name. A failed look-up is recorded with the name and null is
    // returned; ASSERT_NE is no option here, as it works just in functions that return void.
    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Saves a plain 20 x 30 picture below the photo folder. The name may hold a sub-folder, as in
    // "6A/f0.jpg", which is created first because QImage::save does not make folders.
    void WritePicture(const QString& relative)
    {
        const QString file = QDir(Adminprefs::FotoMap()).filePath(relative);
        QDir().mkpath(QFileInfo(file).path());
        QImage image(20, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The format is passed explicitly: a .bmp suffix in upper or lower case gives a bitmap,
        // and other names, "b.jpeg" among them, give a JPEG. A failing ASSERT leaves this helper,
        // not the test that called it.
        ASSERT_TRUE(image.save(file, QFileInfo(file).suffix().toUpper() == S("BMP") ? "BMP" : "JPG"));
    }
};

} // namespace

TEST(LeerlingFotoGrid, TheGridShapeAndThePhotoFolderWarning)
{
    // The expected shapes fit a column count of the rounded square root and as many rows as the
    // pictures then need. For 7 pictures the root is 2.65, so 3 columns and 3 rows; for 2 it is
    // 1.41, so 1 column and 2 rows. Zero pictures still give a grid of one cell.
    struct TCase
    {
        int Aantal, Cols, Rows;
    } cases[] = {{10, 3, 4}, {9, 3, 3}, {0, 1, 1}, {1, 1, 1}, {2, 1, 2}, {3, 2, 2}, {7, 3, 3}};
    for (const TCase& c : cases) {
        EXPECT_EQ(Frmleerlingfoto::GridMaat(c.Aantal).Cols, c.Cols) << c.Aantal;
        EXPECT_EQ(Frmleerlingfoto::GridMaat(c.Aantal).Rows, c.Rows) << c.Aantal;
    }
    // The comparison ignores case and does not need the trailing slash on the tested path.
    // Matching the bare beginning of the text is not enough: "fotosextra" starts with "fotos" but
    // is a different folder.
    EXPECT_TRUE(Frmleerlingfoto::InFotoMap(S("/data/FOTOS/6A"), S("/data/fotos/")));
    EXPECT_FALSE(Frmleerlingfoto::InFotoMap(S("/data/fotosextra"), S("/data/fotos/")));
    const QString tekst = Frmleerlingfoto::MapWaarschuwing(S("/data/fotos/"));
    // The lines of the message are joined by the character 0x1F followed by a newline. Splitting
    // on the pair checks the separator as well as the words, and the empty strings in the expected
    // list are the blank lines.
    const QString sep = QString(QChar(0x1F)) + S("\n");
    EXPECT_EQ(tekst.split(sep),
              (QStringList{"Opgelet! Het geselecteerde pad van de foto's komt niet",
                           "overeen met de fotomap in de voorkeursinstellingen.", "",
                           "Dit zal problemen geven voor andere gebruikers!", "", "Kopieer eerst je foto's naar de fotomap",
                           "/data/fotos/", "van de voorkeursinstellingen, en werk daarna hier verder."}));
}

// Follows one class through the ways of assigning a picture, checking both the form's list and the
// LEERLING table after the changes. The steps build on each other: the pictures given away early
// decide which ones are free later.
TEST_F(LeerlingFotoTest, PicturesAreGivenToPupilsOfAClassAndFreeTheirOldOnes)
{
    WritePicture(S("a.jpg"));
    WritePicture(S("b.jpeg"));
    WritePicture(S("c.bmp"));
    // Not a picture this screen lists.
    QFile(QDir(Adminprefs::FotoMap()).filePath(S("d.png"))).open(QIODevice::WriteOnly);
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'a.jpg' WHERE LL_ID = 2"));
    auto* form = Open<TLeerlingFotoForm>(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Map(), Adminprefs::FotoMap());
    // An entry reads "file=holder". The holder of a.jpg is still empty, although the table names
    // one, because no class has been loaded yet; the same entry gets its name further down.
    EXPECT_EQ(form->Pictures(), (QStringList{"a.jpg=", "b.jpeg=", "c.bmp="}));
    EXPECT_FALSE(Enabled(form, "AUitKast"));
    // The look-ups work as a chain: the institution opens the list of classes, and the class opens
    // the list of pupils. Setting the class first would leave it without a list to choose from.
    form->LESelectIS->SetLookupID(1);
    ASSERT_TRUE(form->CDSSelectKlas->Active());
    form->LEKlas->SetLookupID(5);
    ASSERT_TRUE(form->CDSLeerlingFotos->Active());
    EXPECT_EQ(form->CDSLeerlingFotos->RecordCount(), 6);
    EXPECT_EQ(form->Pictures(), (QStringList{"a.jpg=Wout Janssens", "b.jpeg=", "c.bmp="}));
    EXPECT_TRUE(Enabled(form, "AUitKast"));
    EXPECT_EQ(form->FotoGrid()->ColCount(), 2);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 2);

    // Wout takes b.jpeg by double-click: a.jpg is free again, on the server too.
    ASSERT_TRUE(form->CDSLeerlingFotos->Locate(S("LL_ID"), 2));
    // Cells count from 0 as (column, row) and pictures run row by row, so with 2 columns cell (1,
    // 0) is picture 1, b.jpeg. SetPictureName combines this cell with the current pupil record,
    // which is why both are set beforehand.
    form->FotoGrid()->MoveTo(1, 0);
    form->SetPictureName();
    EXPECT_EQ(form->Pictures(), (QStringList{"a.jpg=", "b.jpeg=Wout Janssens", "c.bmp="}));
    EXPECT_EQ(Rows(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = 2")), QStringList{"b.jpeg"});

    // Dragging Noor Maes onto c.bmp gives her that picture.
    ASSERT_TRUE(form->CDSLeerlingFotos->Locate(S("LL_ID"), 3));
    TQumoDBgrid* grid = form->DBGLeerlingen;
    // RecNo counts from 1 and the model's rows from 0, hence the minus one.
    const QPoint noor = grid->visualRect(grid->model()->index(form->CDSLeerlingFotos->RecNo() - 1, 1)).center();
    // The caller owns the drag data, so it goes into a unique_ptr.
    std::unique_ptr<QMimeData> data(form->LeerlingDragData(noor));
    ASSERT_NE(data, nullptr);
    // Moving the cursor off Noor proves that the drop takes the pupil from the drag data and not
    // from the current record. Cell (0, 1) is picture 0 + 1 * 2 = 2, c.bmp.
    form->CDSLeerlingFotos->First();
    ASSERT_TRUE(form->DropOpFoto(data.get(), form->FotoGrid()->CellRect(0, 1).center()));
    EXPECT_EQ(Rows(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = 3")), QStringList{"c.bmp"});
    EXPECT_EQ(form->Pictures(), (QStringList{"a.jpg=", "b.jpeg=Wout Janssens", "c.bmp=Noor Maes"}));

    // And a picture dragged onto a pupil: a.jpg to Lars Jacobs.
    std::unique_ptr<QMimeData> foto(form->FotoDragData(form->FotoGrid()->CellRect(0, 0).center()));
    ASSERT_NE(foto, nullptr);
    ASSERT_TRUE(form->CDSLeerlingFotos->Locate(S("LL_ID"), 4));
    const QPoint lars = grid->visualRect(grid->model()->index(form->CDSLeerlingFotos->RecNo() - 1, 1)).center();
    // The cursor goes elsewhere again, so that the pupil can come just from the point of the drop.
    // Lars' position was worked out while he was still the current record.
    form->CDSLeerlingFotos->First();
    ASSERT_TRUE(form->DropOpLeerling(foto.get(), lars));
    EXPECT_EQ(Rows(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID = 4")), QStringList{"a.jpg"});

    // The class list with photos, through the report engine.
    QTemporaryDir out;
    const QString pdf = out.filePath(S("klaslijst.pdf"));
    form->ReportExport(S("Klaslijst met foto"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Klaslijst met foto"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Janssens"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Willems"))) << tekst.toStdString();

    // The list mode: a header row, file and holder.
    form->SetShowPictures(false);
    // Two columns here are file and holder, not pictures side by side. The 4 rows are the header
    // and 3 files, so row 3 is picture 3 - 1 = 2 in either column, and the header row gives -1.
    EXPECT_EQ(form->FotoGrid()->ColCount(), 2);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 4);
    EXPECT_EQ(form->FotoGrid()->FixedRows(), 1);
    EXPECT_EQ(form->PictureIndexFromColRow(1, 3), 2);
    EXPECT_EQ(form->PictureIndexFromColRow(0, 0), -1);
    form->SetShowPictures(true);

    // Ten pictures in a sub-folder: 3 columns, 4 rows, names relative to
    // the photo folder; a folder elsewhere is warned about.
    for (int i = 0; i < 10; ++i)
        WritePicture(S("6A/f%1.jpg").arg(i));
    form->SetMap(QDir(Adminprefs::FotoMap()).filePath(S("6A")));
    EXPECT_EQ(FDialogs.Count(), 0);
    EXPECT_EQ(form->Pictures().value(0), S("6A/f0.jpg="));
    EXPECT_EQ(form->FotoGrid()->ColCount(), 3);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 4);
    // With 3 columns, cell (0, 3) is picture 3 * 3 + 0 = 9, the last of the ten. The cell next to
    // it would be picture 10, which does not exist, so it gives -1.
    EXPECT_EQ(form->PictureIndexFromColRow(0, 3), 9);
    EXPECT_EQ(form->PictureIndexFromColRow(1, 3), -1);
    // This is the parent of the photo folder: it contains that folder but does not lie in it, so
    // the warning is due. No pictures are listed there, which brings the grid back to one cell.
    form->SetMap(FConfig.path());
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, Frmleerlingfoto::MapWaarschuwing(Adminprefs::FotoMap()));
    EXPECT_EQ(form->FotoGrid()->ColCount(), 1);
    EXPECT_EQ(form->FotoGrid()->RowCount(), 1);
}

// Runs the naming twice over the ten pupils of institution 2, first by register number without
// overwriting, then by pupil ID with overwriting. No class is chosen, so both runs cover 1A as
// well as 2A.
TEST_F(LeerlingFotoTest, VerwerkenNamesThePhotosByRuleAndSkipsPupilsWithoutTheNumber)
{
    // Warre already has a photo; the pupils of 1A have no register number.
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'oud.jpg' WHERE LL_ID = 14"));
    QDir().mkpath(QDir(Adminprefs::FotoMap()).filePath(S("2A")));
    auto* form = Open<TFotoLeerlingForm>(2);
    ASSERT_NE(form, nullptr);
    form->LESelectIS->SetLookupID(2);
    // Unlike the form in the test above, this one loads its pupils as soon as the institution is
    // known; a class merely narrows the list.
    ASSERT_TRUE(form->CDSLeerlingFotos->Active());
    EXPECT_EQ(form->CDSLeerlingFotos->RecordCount(), 10);
    EXPECT_TRUE(form->LEKlas->isEnabled());
    form->RBSchooljaar->click();
    EXPECT_EQ(Child<QLabel>(form, "LPeriode")->text(), S("dit schooljaar 2026-2027"));
    EXPECT_EQ(form->BeginDatum(), QDate(2026, 9, 1));
    // A location disables the class look-up and narrows the list.
    form->LEVestigingsPlaats->SetLookupID(103);
    EXPECT_FALSE(form->LEKlas->isEnabled());
    EXPECT_EQ(form->CDSLeerlingFotos->RecordCount(), 4);
    // The value -1 clears the look-up, which must undo both effects of the location.
    form->LEVestigingsPlaats->SetLookupID(-1);
    EXPECT_TRUE(form->LEKlas->isEnabled());
    EXPECT_EQ(form->CDSLeerlingFotos->RecordCount(), 10);

    // The action stays disabled until the folder, the kind of name and the extension have been
    // filled in.
    EXPECT_FALSE(form->AVerwerk->isEnabled());
    form->SetMap(QDir(Adminprefs::FotoMap()).filePath(S("2A")));
    form->CBTypeFoto->setCurrentText(S("stamboeknummer"));
    form->CBExtension->setCurrentText(S("jpg"));
    ASSERT_TRUE(form->AVerwerk->isEnabled());
    form->CBVoorvoegsel->setChecked(true);
    // The spaces around the prefix are there to be trimmed: the names below start with "p_".
    form->EVoorvoegsel->setText(S(" p_ "));
    form->CBOverschrijven->setChecked(false);
    form->AVerwerk->trigger();
    // Pupils 7 to 12 have no register number and are counted. Pupils 13 and 14 have a number but
    // already hold a photo name, so they are left alone and not counted.
    EXPECT_EQ(form->ZonderNummer(), 6);
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("6 leerling(en) zonder stamboeknummer kregen geen fotonaam."));
    // A name is the folder relative to the photo folder, then prefix, number and extension: "2A/"
    // + "p_" + "2500003" + ".jpg". The file itself need not exist, as the folder 2A is empty.
    EXPECT_EQ(Rows(S("SELECT LL_ID, COALESCE(LL_FOTO, '') FROM LEERLING WHERE LL_ID BETWEEN 7 AND 16 ORDER BY LL_ID")),
              (QStringList{"7|", "8|", "9|", "10|", "11|", "12|", "13|LL_13.png", "14|oud.jpg", "15|2A/p_2500003.jpg",
                           "16|2A/p_2500004.jpg"}));

    // With overwriting on, Ella and Warre get a name too; unchecking the
    // prefix empties it.
    form->CBOverschrijven->setChecked(true);
    form->CBVoorvoegsel->setChecked(false);
    EXPECT_TRUE(form->EVoorvoegsel->text().isEmpty());
    form->CBTypeFoto->setCurrentText(S("leerling-ID"));
    form->CBExtension->setCurrentText(S("png"));
    form->AVerwerk->trigger();
    EXPECT_EQ(form->ZonderNummer(), 0);
    // Pupil 7 was skipped before for want of a number and pupil 14 because of the existing photo.
    // Pupil 7 gets "2A/" although the pupil is in 1A: the chosen folder counts, not the pupil's
    // class.
    EXPECT_EQ(Rows(S("SELECT LL_FOTO FROM LEERLING WHERE LL_ID IN (7, 14) ORDER BY LL_ID")),
              (QStringList{"2A/7.png", "2A/14.png"}));
}

// Copies from the cabinet to the folder and then back, in that order: the first run puts the file
// in place that the second one needs.
TEST_F(LeerlingFotoTest, TheTransferLogsEveryPupilAndItsStatistics)
{
    auto* form = Open<TLeerlingFotoInKastForm>(1);
    ASSERT_NE(form, nullptr);
    form->LEInstelling->SetLookupID(1);
    ASSERT_TRUE(Enabled(form, "AFetch"));
    form->AFetch->trigger();
    ASSERT_TRUE(form->CDSLeerlingFotos->Active());
    // Fetching writes four lines. The later mid(4) calls skip them to reach the lines of the copy
    // itself.
    EXPECT_EQ(form->Meldingen(), (QStringList{"[I] Kastnaam fotos: LFOTO", "[I] Kastnaam fotos OK",
                                              "[I] Fotomap: " + Adminprefs::FotoMap(), "[I] Aantal leerling records: 6"}));
    EXPECT_FALSE(Enabled(form, "AFetch"));

    // From the cabinet: Lotte Peeters' photo comes into the class folder.
    ASSERT_TRUE(Enabled(form, "ACopyFrom"));
    form->ACopyFrom->trigger();
    QStringList lines = form->Meldingen().mid(4);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{S("--- ") + QString(76, QLatin1Char('-')), "[I] Start fotos uit kast",
                                            "[I] Check fotomap OK"}));
    // The number in the log is the pupil's place in the run, not LL_ID: Lars is LL_ID 4 but number
    // 1, and Lotte is LL_ID 1 but number 5. The birth date is read from the current record, so
    // this also needs the cursor to be back on the first pupil after the run.
    EXPECT_EQ(lines.value(3), S("[I] Leerling 1 - Jacobs Lars - ") + form->CDSLeerlingFotos->FieldByName(S("LL_GEBOORTEDATUM"))->DisplayText());
    EXPECT_TRUE(lines.contains(S("[W] Leerling 1 - Geen foto toegekend aan leerling")));
    EXPECT_TRUE(lines.contains(S("[I] Leerling 5 - Foto werd met succes naar de fotomap gekopieerd")))
        << lines.join(S("\n")).toStdString();
    // The separate counts add up to the total, 1 + 0 + 5 + 0 = 6, so a pupil falls under one
    // heading.
    EXPECT_EQ(lines.mid(lines.size() - 6),
              (QStringList{"[I] Statistieken:", "[I] Naar fotomap gekopieerd . . . . . . .: 1",
                           "[I] Fout tijdens kopiëren naar fotomat .: 0", "[I] Leerling zonder foto  . . . . . . . .: 5",
                           "[I] Foto leerling niet in kast. . . . . .: 0",
                           "[I] Totaal  . . . . . . . . . . . . . . .: 6"}));
    EXPECT_TRUE(QFile::exists(QDir(Adminprefs::FotoMap()).filePath(S("6A/LL_1.png"))));

    // To the cabinet: Wout's named photo is not in the folder.
    Exec(S("UPDATE LEERLING SET LL_FOTO = 'weg.jpg' WHERE LL_ID = 2"));
    // Fetching is disabled once the pupils are loaded. Switching to another institution and back
    // enables it again, and the new fetch picks up the photo name just written to the table.
    form->LEInstelling->SetLookupID(2);
    form->LEInstelling->SetLookupID(1);
    form->AFetch->trigger();
    ASSERT_TRUE(Enabled(form, "ACopyTo"));
    form->ACopyTo->trigger();
    lines = form->Meldingen().mid(4);
    EXPECT_TRUE(lines.contains(S("[I] Start fotos naar kast")));
    EXPECT_TRUE(lines.contains(S("[E] Leerling 2 - Foto niet gevonden in fotomap")));
    EXPECT_TRUE(lines.contains(S("[I] Leerling 5 - Foto werd met succes naar de kast gekopieerd")));
    // Wout has moved from "no photo" to "not in the folder", so the sum is now 1 + 0 + 4 + 1 = 6.
    EXPECT_EQ(lines.mid(lines.size() - 6),
              (QStringList{"[I] Statistieken:", "[I] Naar kast gekopieerd. . . . . . .: 1",
                           "[I] Fout tijdens kopiëren naar kast.: 0", "[I] Leerling zonder foto  . . . . . .: 4",
                           "[I] Foto leerling niet in fotomap . .: 1", "[I] Totaal  . . . . . . . . . . . . .: 6"}));
    // Lotte's photo was in the cabinet before this copy, so a count of one shows that copying it
    // back did not add a second document.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM DOCUMENTEN WHERE D_KAST_FK = 1 AND D_BRON_FK = 1")), QStringList{"1"});

    // A missing photo folder stops the run.
    Adminprefs::FotoMap() = FConfig.filePath(S("bestaatniet")) + S("/");
    // There is no new fetch in between: the folder is checked at the start of the run itself. The
    // error is the last line, so neither pupils nor statistics follow it.
    form->ACopyFrom->trigger();
    lines = form->Meldingen();
    EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{S("--- ") + QString(76, QLatin1Char('-')),
                                                        "[I] Start fotos uit kast", "[E] Check fotomap: map niet gevonden"}));
}

TEST_F(LeerlingFotoTest, AnInstitutionWithoutPupilsLeavesTheTransferDisabled)
{
    // A school of its own with one institution and no pupils (the
    // adult-education centre has its participants, the arts academy two
    // pupils of the demo school).
    Exec(S("INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM) VALUES (7790, '099999', 'Lege school')"));
    // The institution refers to the school by IS_SCHOOL_FK, so the school is inserted first. Both
    // rows have to be there before the form opens its look-up.
    Exec(S("INSERT INTO INSTELLING (IS_ID, IS_CODE, IS_NAAMGEBRUIKER, IS_SCHOOL_FK, IS_HOOFDSTRUCTUUR, IS_FLAGS) "
           "VALUES (7790, 'LEEG', 'Lege instelling', 7790, '316', 0)"));
    auto* form = Open<TLeerlingFotoInKastForm>(1);
    ASSERT_NE(form, nullptr);
    form->LEInstelling->SetLookupID(7790);
    // Makes sure the look-up accepted the new institution; the checks below would otherwise say
    // nothing about an empty one.
    ASSERT_EQ(form->LEInstelling->GetLookupID(), 7790);
    form->AFetch->trigger();
    ASSERT_TRUE(form->CDSLeerlingFotos->Active());
    // The warning takes the place of the line with the number of records, the fourth one. The
    // dataset is open but empty, and that alone must not enable the copying.
    EXPECT_EQ(form->Meldingen().value(3), S("[W] Geen leerlingrecords gevonden!"));
    EXPECT_FALSE(Enabled(form, "ACopyTo"));
    EXPECT_FALSE(Enabled(form, "ACopyFrom"));
}

TEST_F(LeerlingFotoTest, TheGridDrawsTheFixturePicturesAndTheErrorOfABrokenOne)
{
    // ImageMagick's bitmap and JPEG (tests/data), and a file that is no picture.
    for (const char* ext : {"bmp", "jpg"})
        ASSERT_TRUE(QFile::copy(Testpaths::Path(Testpaths::DataDir, "/schema_fixture.") + S(ext),
                                QDir(Adminprefs::FotoMap()).filePath(S("fixture.") + S(ext))));
    QFile kapot(QDir(Adminprefs::FotoMap()).filePath(S("kapot.jpg")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write("geen beeld");
    kapot.close();
    auto* form = Open<TLeerlingFotoForm>(1);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Pictures(), (QStringList{"fixture.bmp=", "fixture.jpg=", "kapot.jpg="}));
    TQumoDrawGrid* grid = form->FotoGrid();
    // Three pictures give 2 columns and 2 rows; the fixed size leaves room for whole pictures in
    // the cells.
    grid->resize(600, 600);
    // The viewport is grabbed, not the whole grid, so that the points from CellRect can be used in
    // the image unchanged. This holds at a device pixel ratio of 1.
    const QImage beeld = grid->viewport()->grab().toImage();
    // The small pictures are drawn at their own size in the middle of their cell.
    for (int col = 0; col < 2; ++col) {
        const QColor kleur = beeld.pixelColor(grid->CellRect(col, 0).center());
        // JPEG compression shifts colours slightly, hence a margin of 6 on the channels instead of
        // an exact match.
        EXPECT_NEAR(kleur.red(), 0x33, 6) << col;
        EXPECT_NEAR(kleur.blue(), 0xCC, 6) << col;
    }
    // The broken file's cell holds text, not a picture: no blue there.
    const QRect cel = grid->CellRect(0, 1);
    // The whole cell is searched, since a picture drawn by mistake need not cover the centre. Cell
    // (0, 1) is picture 0 + 1 * 2 = 2, kapot.jpg.
    bool blauw = false;
    for (int y = cel.top(); y <= cel.bottom(); ++y)
        for (int x = cel.left(); x <= cel.right(); ++x)
            blauw = blauw || beeld.pixelColor(x, y) == QColor(0x33, 0x66, 0xCC);
    EXPECT_FALSE(blauw);
}

// Takes the settings page from the form's own frame class, changes it and saves, without showing
// the dialog.
TEST_F(LeerlingFotoTest, ThePreferencePageSetsTheGridSizes)
{
    WritePicture(S("a.jpg"));
    auto* form = Open<TFotoLeerlingForm>(2);
    ASSERT_NE(form, nullptr);
    TPreferencesDialog dialog;
    TSettingsFrame* page = dialog.AddFormFrame(form, form->SettingsFrameClass());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dialog.FrameByCaption(S("Fotos toekennen")), page);
    auto* breedte = page->findChild<QSpinBox*>(S("SEKolombreedte"));
    ASSERT_NE(breedte, nullptr);
    EXPECT_EQ(breedte->value(), 128);
    EXPECT_EQ(breedte->minimum(), 64);
    EXPECT_EQ(breedte->maximum(), 300);
    // Loading the stored values into the page must not count as a change.
    EXPECT_FALSE(page->Modified());
    // The new width has to lie within 64 to 300, as a QSpinBox clamps values outside its range and
    // the check for 200 would then fail.
    breedte->setValue(200);
    page->findChild<QSpinBox*>(S("SERijHoogte"))->setValue(90);
    page->findChild<QCheckBox*>(S("CBMaximaleGrootte"))->setChecked(true);
    EXPECT_TRUE(page->Modified());
    ASSERT_TRUE(dialog.SaveChanges());
    // Saving must reach the form that is already open, and also its grid. Column 0 can be asked
    // for whatever the folder holds, because the grid keeps at least one column.
    EXPECT_EQ(form->ColWidth(), 200);
    EXPECT_EQ(form->RowHeight(), 90);
    EXPECT_TRUE(form->UseMaxSize());
    EXPECT_EQ(form->FotoGrid()->ColWidths(0), 200);
}
