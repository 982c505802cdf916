// Report forms, their sample data and column dialogs, the export-map dialogs
// of print models, and the print-model and shortage-model screens, opened as
// the program opens them on the demo school (institution 1: forms IND and
// OVZ, print models IND1 and KLAS1 of points model PM6, shortage model TEK
// on the period model PER6 with the periods 1, 2 and total 3).

#include "forms/Frmexportmap.h"
#include "forms/Frmrapportformulieren.h"
#include "models/Frmafdrukmodel.h"
#include "models/Frmtekortenmodel.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Rekenbladexport.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Scripteddialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An unreadable or missing file gives an empty array, just as an empty file does. Comparing the
// result with non-empty expected bytes therefore fails in both cases without a separate existence
// check.
QByteArray Lees(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes a fixture file and replaces whatever it held. The ASSERT returns from this helper alone,
// so after a failed open the test is marked as failed but its next statements still run.
void Schrijf(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Turns a list widget into plain strings so that a test can compare texts, order and state in one
// step. Disabled items get the suffix " (uit)". With alleenAan set, an item counts only when fully
// checked, so use it just for lists with check boxes.
QStringList Lijst(const QListWidget* list, bool alleenAan = false)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (alleenAan && item->checkState() != Qt::Checked)
            continue;
        result << item->text() + ((item->flags() & Qt::ItemIsEnabled) ? QString() : S(" (uit)"));
    }
    return result;
}

// Gives each test its own report folders in a temporary directory and opens the screens with their
// master lists. Tests that need no database or print manager use plain TEST instead.
class RapportformulierenTest : public TModuleTest
{
protected:
    RapportformulierenTest() : TModuleTest("RapportformulierenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("reportcards");
        // A fatal failure here skips the test body, but TearDown still runs. The print manager is
        // asked for only after this check and the application's print initialisation.
        ASSERT_TRUE(FMappen.isValid());
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* pm = Printmanager::PrintManager();
        pm->SetReportDir(FMappen.filePath(S("centraal")));
        pm->SetLocalReportDir(FMappen.filePath(S("lokaal")));
        pm->SetDataDir(FMappen.filePath(S("data")));
        // The folders are created up front because tests write templates straight into centraal
        // and lokaal, and Schrijf does not create directories.
        for (const char* map : {"centraal", "lokaal", "data"})
            QDir().mkpath(FMappen.filePath(S(map)));
    }

    void TearDown() override
    {
        // A test may install a handler that captures its own fixture. The handler is held outside
        // the fixture, so it has to go before the fixture is destroyed, or a later save dialog
        // would call into a dead object.
        Qumodlg::SetSaveFileNameHandler({});
        // TearDown also runs when SetUp stopped early, so the pointer is checked. The paths are
        // emptied because they point into a temporary directory that disappears with this fixture.
        if (TPrintManager* pm = Printmanager::PrintManager()) {
            pm->SetReportDir(QString());
            pm->SetLocalReportDir(QString());
            pm->SetDataDir(QString());
        }
        TModuleTest::TearDown();
    }

    // The screen from its menu, its lists opened before it, the institution
    // list on institution 1 and a points-model list on `muID`.
    template <class T>
    T* Open(const char* className, int muID = -1)
    {
        // Creates the screen together with the chain of browser forms it depends on. Those lists
        // are positioned first and the screen is shown last.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S(className));
        EXPECT_NE(form, nullptr);
        QList<TQumoDBForm*> lijsten;
        // The walk goes from the nearest list up to the outermost one. Prepending turns that
        // round, so the loop below handles master before detail: first the institution, then the
        // points model within it.
        for (TQumoForm* browser = form->GetMasterBrowserForm(); browser; browser = browser->GetMasterBrowserForm())
            if (auto* list = dynamic_cast<TQumoDBForm*>(browser))
                lijsten.prepend(list);
        for (TQumoDBForm* list : lijsten) {
            // Only a list without a master of its own is the institution list. A detail list that
            // happens to carry IS_ID as well keeps its position.
            if (list->MainDataSet()->FindField(S("IS_ID")) && !list->GetMasterBrowserForm()) {
                EXPECT_TRUE(list->MainDataSet()->Locate(S("IS_ID"), QVariant(1)));
            }
            // The default of -1 skips this step, for screens that do not hang under a points
            // model.
            if (muID >= 0 && list->MainDataSet()->FindField(S("MU_ID"))) {
                EXPECT_TRUE(list->MainDataSet()->Locate(S("MU_ID"), QVariant(muID)));
            }
        }
        auto* screen = dynamic_cast<T*>(form);
        EXPECT_NE(screen, nullptr);
        // Full rights keep the user's permissions out of the tests, so an action that is disabled
        // is disabled by the state of the record.
        screen->SetRightsMask(TQumoDBForm::RightsAll);
        screen->resize(1000, 700);
        screen->show();
        return screen;
    }

    // Takes a path relative to the temporary directory, such as "lokaal/nieuw.arf", and returns
    // the full path that the screens are expected to report.
    QString Map(const char* naam) const { return FMappen.filePath(S(naam)); }

    // The directory and its contents are removed when the fixture is destroyed. Googletest builds
    // a new fixture for each test, so files from one test cannot reach the next.
    QTemporaryDir FMappen;
};

// A spreadsheet with every kind of header and no subject parts: rows
// column codes, column names, report total, block, subject, own row;
// columns row codes, row names, P1, [P1], T, [T], remarks.
class TBlad
{
public:
    // The order of rows and columns matters, as tests address them by position. Column item 5 is
    // ST, sheet column F, and row item 2 is Totaal, sheet row 3, so together they form cell F3.
    TBlad()
    {
        const std::pair<TRowType, const char*> rijen[] = {{rtColCode, "Code"}, {rtColHeader, "Naam"},
                                                          {rtRapportTotaal, "Totaal"}, {rtBlokTotaal, "Hoofdvakken"},
                                                          {rtVakTotaal, "Wiskunde"}, {rtCustom, "Eigen"}};
        for (const auto& [type, naam] : rijen) {
            TRowInfoItem* rij = Blad.RowInfo().Add();
            rij->SetRowType(type);
            // The row code is the first three letters in capitals: "Totaal" gives TOT and
            // "Wiskunde" gives WIS. Tests that show a cell's codes rely on this.
            rij->SetCode(S(naam).left(3).toUpper());
            rij->SetOmschrijving(S(naam));
        }
        const std::tuple<TColType, const char*, const char*> kolommen[] = {
            {ctRowCode, "RC", "Rijcode"},     {ctRowHeader, "RN", "Rijnaam"}, {ctPeriode, "P1", "Periode 1"},
            {ctScaledPeriode, "SP1", "Periode 1 /20"}, {ctTotaal, "T", "Totaal"}, {ctScaledTotaal, "ST", "Totaal /100"},
            {ctOpmerking, "OPM", "Opmerking"}};
        for (const auto& [type, code, naam] : kolommen) {
            TColInfoItem* kolom = Blad.ColInfo().Add();
            kolom->SetColType(type);
            kolom->SetCode(S(code));
            kolom->SetOmschrijving(S(naam));
        }
        // Comes last, when the six rows and seven columns are known. A row or column added to the
        // tables above needs no change here, but it does shift the positions and counts that the
        // tests expect.
        Blad.AllocateCells();
    }

    TRekenBlad Blad;
};

// Clears the list first, so it can be used again on the same object. The returned pointer is the
// caller's own list, not a new one.
TKolombeschrijvingen* Kolommen(TKolombeschrijvingen& kolommen, std::initializer_list<TKolomType> types)
{
    kolommen.Clear();
    for (TKolomType type : types)
        kolommen.AddKolom(type);
    return &kolommen;
}

} // namespace

// ------------------------------------------------------------------ sample data

TEST(RapportVoorbeeld, IndividualFormHas31RowsPerPupilWithFieldSizesPerColumnType)
{
    // The field list depends on the columns, so the same column list must go to DefinieerVelden
    // and VulVoorbeeld, with CreateDataSet between them.
    TKolombeschrijvingen kolommen;
    Kolommen(kolommen, {ktPunt, ktOpmerking, ktPunt});
    QRandomGenerator random(7);
    TDataSet data;
    Rapportformulieren::DefinieerVelden(data, Rapportformulieren::rfIndividueel, kolommen);
    data.CreateDataSet();
    Rapportformulieren::VulVoorbeeld(data, Rapportformulieren::rfIndividueel, kolommen, random);

    // The size follows the column type: 30 characters for a point and 255 for a remark. Fields are
    // numbered from 1 in column order, each with a STIJL field beside it.
    EXPECT_EQ(data.FieldByName(S("KOLOM1"))->Size(), 30);
    EXPECT_EQ(data.FieldByName(S("KOLOM2"))->Size(), 255);
    EXPECT_EQ(data.FieldByName(S("KOLOM3"))->Size(), 30);
    for (const char* stijl : {"STIJL1", "STIJL2", "STIJL3"})
        EXPECT_NE(data.FindField(S(stijl)), nullptr);
    EXPECT_EQ(data.FindField(S("KOLOM4")), nullptr);
    // Ten pupils with 31 rows each.
    ASSERT_EQ(data.RecordCount(), 310);

    // Holds the rows of pupil 1 as line type, row number, subject code, part code and a "p" when
    // the first column is filled. One string per row makes a shifted row easy to spot in a
    // failure.
    QStringList rijen;
    int volgorde = 0;
    int punten = 0;
    for (data.First(); !data.Eof(); data.Next(), ++volgorde) {
        // The sequence number starts at 0 and runs on across pupils without gaps, so it does not
        // restart at row 31.
        EXPECT_EQ(data.FieldByName(S("VOLGORDE"))->AsInteger(), volgorde);
        if (data.FieldByName(S("LL_ID"))->AsInteger() == 1)
            rijen << S("%1:%2:%3:%4:%5")
                         .arg(data.FieldByName(S("LIJNTYPE"))->AsInteger())
                         .arg(data.FieldByName(S("RIJ"))->AsInteger())
                         .arg(data.FieldByName(S("VAKCODE"))->AsString(), data.FieldByName(S("PS_CODE"))->AsString(),
                              data.FieldByName(S("KOLOM1"))->AsString().isEmpty() ? S("-") : S("p"));
        const int lijn = data.FieldByName(S("LIJNTYPE"))->AsInteger();
        // Line types 2 to 5 carry points; types 1 and 7 are the two heading rows of a pupil. Text
        // that is not a number becomes 0 in toInt and so falls outside the range of 1 to 10.
        if (lijn >= 2 && lijn <= 5) {
            const int punt = data.FieldByName(S("KOLOM3"))->AsString().toInt();
            EXPECT_TRUE(punt >= 1 && punt <= 10) << punt;
            ++punten;
            // Remarks only on subject-part lines.
            if (lijn != 5) {
                EXPECT_EQ(data.FieldByName(S("KOLOM2"))->AsString(), QString());
            }
        }
    }
    // Each pupil has 31 rows, of which 2 are headings. The remaining 29 times 10 pupils gives 290.
    EXPECT_EQ(punten, 290);
    ASSERT_EQ(rijen.size(), 31);
    EXPECT_EQ(rijen.mid(0, 8), (QStringList{"1:3:::p", "7:2:::p", "2:4:Tot::p", "3:5:B1::p", "4:6:V11::p",
                                            "5:7:V11O1:PS001:p", "5:8:V11O2:PS001:p", "4:9:V12::p"}));
    // The total line, third in the list, has row number 4. The 28 lines after it count on by one,
    // so the last one is row 32.
    EXPECT_EQ(rijen.last(), S("5:%1:V25O1:PS005:p").arg(4 + 28));
    // The first heading row holds the long column name and the second the short one, both with the
    // column number, here 2.
    data.First();
    EXPECT_EQ(data.FieldByName(S("KOLOM2"))->AsString(), S("Opmerking2"));
    data.Next();
    EXPECT_EQ(data.FieldByName(S("KOLOM2"))->AsString(), S("OP2"));

    // The same seed gives the same file.
    TDataSet opnieuw;
    QRandomGenerator zelfde(7);
    Rapportformulieren::DefinieerVelden(opnieuw, Rapportformulieren::rfIndividueel, kolommen);
    opnieuw.CreateDataSet();
    Rapportformulieren::VulVoorbeeld(opnieuw, Rapportformulieren::rfIndividueel, kolommen, zelfde);
    // The first data set is still on its second row from the checks above. It goes back to the
    // start so that both cursors step through the same rows.
    data.First();
    for (opnieuw.First(); !opnieuw.Eof(); opnieuw.Next(), data.Next())
        ASSERT_EQ(opnieuw.FieldByName(S("KOLOM2"))->AsString() + opnieuw.FieldByName(S("KOLOM3"))->AsString(),
                  data.FieldByName(S("KOLOM2"))->AsString() + data.FieldByName(S("KOLOM3"))->AsString());
}

// The overview form has one row per pupil instead of 31, and no RIJ field. Its 13 rows are 2
// headings, 10 pupils and 1 summary.
TEST(RapportVoorbeeld, OverviewListHasTwoHeadersTenPupilsAndASummary)
{
    TKolombeschrijvingen kolommen;
    Kolommen(kolommen, {ktPunt, ktOpmerking});
    QRandomGenerator random(3);
    TDataSet data;
    Rapportformulieren::DefinieerVelden(data, Rapportformulieren::rfOverzicht, kolommen);
    data.CreateDataSet();
    Rapportformulieren::VulVoorbeeld(data, Rapportformulieren::rfOverzicht, kolommen, random);
    ASSERT_EQ(data.RecordCount(), 13);
    EXPECT_EQ(data.FindField(S("RIJ")), nullptr);
    // Each string is line type, class number and style of the first column. Rows that belong to no
    // pupil have class number -1. The headings use style 4, the pupils and the summary style 3.
    QStringList rijen;
    for (data.First(); !data.Eof(); data.Next())
        rijen << S("%1:%2:%3").arg(data.FieldByName(S("LIJNTYPE"))->AsInteger())
                     .arg(data.FieldByName(S("Klasnummer"))->AsInteger())
                     .arg(data.FieldByName(S("STIJL1"))->AsInteger());
    EXPECT_EQ(rijen, (QStringList{"0:-1:4", "1:-1:4", "2:1:3", "2:2:3", "2:3:3", "2:4:3", "2:5:3", "2:6:3", "2:7:3",
                                  "2:8:3", "2:9:3", "2:10:3", "3:-1:3"}));
    data.First();
    EXPECT_EQ(data.FieldByName(S("KOLOM2"))->AsString(), S("Per2"));
    // The name is built from the class number, so a heading row reads "Leerling -1" too.
    EXPECT_EQ(data.FieldByName(S("Naam"))->AsString(), S("Leerling -1"));
    data.Next();
    EXPECT_EQ(data.FieldByName(S("KOLOM1"))->AsString(), S("Vak1"));
}

// Only the last part of the stored name is kept, whether the separator is a slash or a backslash.
// If that leaves nothing usable, as with an empty name, "/" or "sub/..", the name is made from the
// form code: Rapport-IND.arf.
TEST(RapportVoorbeeld, WorkingCopyNameStaysInsideTheReportFolder)
{
    struct TCase
    {
        const char* Bewaard;
        const char* Verwacht;
    };
    const TCase cases[] = {{"eigen.arf", "eigen.arf"},
                           {"", "Rapport-IND.arf"},
                           {"../../etc/passwd", "passwd"},
                           {"C:\\Rapporten\\oud.arf", "oud.arf"},
                           {"sub/..", "Rapport-IND.arf"},
                           {"/", "Rapport-IND.arf"}};
    for (const TCase& c : cases)
        EXPECT_EQ(Rapportformulieren::WerkBestandsnaam(S(c.Bewaard), S("IND")), S(c.Verwacht)) << c.Bewaard;
    // The code is free text as well, so a separator in it is replaced: "../X" becomes ".._X"
    // within the name and cannot point to another folder.
    EXPECT_EQ(Rapportformulieren::WerkBestandsnaam(QString(), S("../X")), S("Rapport-.._X.arf"));
}

TEST(RapportVoorbeeld, ColumnTypeNamesWithOrWithoutPrefix)
{
    EXPECT_EQ(Rapportformulieren::GetKolomTypeFromString(S("Opmerking")), ktOpmerking);
    EXPECT_EQ(Rapportformulieren::GetKolomTypeFromString(S("ktAttitude")), ktAttitude);
    // An unknown name raises an exception that quotes the input, rather than falling back to a
    // default type. FAIL is reached only when nothing is thrown.
    try {
        Rapportformulieren::GetKolomTypeFromString(S("Cijfer"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("Invalid input (Cijfer) for GetKolomTypeFromString"));
    }
}

// ------------------------------------------------------------------ report forms

TEST_F(RapportformulierenTest, NewFormFromAStandardFormBacksUpTheDestinationAndStoresItsColumns)
{
    // The standard forms are listed with ZSTD first and ASTD second. The start dialog below shows
    // ASTD at the top, so the test also covers the sorting.
    Schrijf(Map("centraal/stdraps.ini"),
            "[Rapporten]\nCount=2\nRapport1=ZSTD\nRapport2=ASTD\n\n[ZSTD]\nBeschrijving=Laatste\nPath=z.arf\n\n"
            "[ASTD]\nBeschrijving=Standaard rapport\nPath=std.arf\n");
    const QByteArray sjabloon("<TfrxReport/>");
    Schrijf(Map("centraal/std.arf"), sjabloon);
    // The destination exists and already has a backup. Afterwards the backup must hold "oud",
    // which shows that the older backup was replaced by the file about to be overwritten.
    Schrijf(Map("lokaal/nieuw.arf"), "oud");
    Schrijf(Map("lokaal/nieuw.~arf"), "ouder");

    auto* form = Open<TRapportFormulierenForm>("TRapportFormulierenForm");
    TQumoClientDataSet* cds = form->CDSRapportFormulieren();
    // The institution's forms: the demo's report card forms and attitude reports.
    EXPECT_EQ(cds->RecordCount(), 4);
    // Checks one direction only: Clear may not be enabled while the form has no template. For a
    // record that does have one, this line passes either way.
    EXPECT_FALSE(form->AClear()->isEnabled() && cds->FieldByName(S("RF_FORMULIER"))->IsNull());
    ASSERT_TRUE(form->InsertRecord());
    cds->FieldByName(S("RF_CODE"))->SetAsString(S("NIEUW"));
    cds->FieldByName(S("RF_OMSCHRIJVING"))->SetAsString(S("Nieuw rapport"));
    cds->FieldByName(S("RF_TYPE"))->SetAsInteger(0);
    ASSERT_TRUE(form->PostRecord());

    // Columns: point, remark, point; a column added and then cancelled
    // leaves the list as it was.
    Modaldialogs::OnModal<TKolomBeschrijvingenForm>([](TKolomBeschrijvingenForm& dialog) {
        for (const char* type : {"Punt", "Opmerking", "Punt", "Opmerking"}) {
            // Read before the dialog opens: the count is 0, 1 and 2 for the first three types and
            // 3 for the fourth, so just the last one is cancelled.
            const bool weg = dialog.Werkkopie().Count() == 3;
            Modaldialogs::OnModal<TKolomBeschrijvingForm>([type, weg](TKolomBeschrijvingForm& kolom) {
                kolom.CBtype()->setCurrentText(S(type));
                if (weg)
                    kolom.reject();
                else
                    kolom.findChild<QPushButton*>(S("BOK"))->click();
            });
            dialog.AToevoegen()->trigger();
        }
        EXPECT_EQ(dialog.GKolommen()->item(1, 1)->text(), S("Opmerking"));
        EXPECT_EQ(dialog.Werkkopie().Count(), 3);
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    form->AKolommen()->trigger();
    ASSERT_TRUE(form->PostRecord());
    // The stored value is a little-endian integer 1, the count 3 as 03000000, and then one byte
    // per column: 00 for Punt, 01 for Opmerking, 00 for Punt. The institution key 1 was not set by
    // the test, so the screen fills it in.
    EXPECT_EQ(Rows(S("SELECT hex(RF_KOLOMBESCHRIJVING), RF_INSTELLING_FK FROM RAPPORTFORMULIER WHERE RF_CODE = 'NIEUW'")),
              QStringList{S("0100000003000000000100|1")});

    // The template: the standard form by its bare path, found centrally,
    // copied over an existing file after its backup.
    Qumodlg::SetSaveFileNameHandler([this](const QString& caption, const QString& suggested, const QString&) {
        EXPECT_EQ(caption, S("Kopij van het bestand opslaan in"));
        EXPECT_EQ(suggested, Map("lokaal/std.arf"));
        return Map("lokaal/nieuw.arf");
    });
    Modaldialogs::OnModal<TStartRapportFormulierForm>([](TStartRapportFormulierForm& dialog) {
        EXPECT_EQ(dialog.CBForm()->itemText(0), S("ASTD"));
        EXPECT_EQ(dialog.LDescr()->text(), S("Standaard rapport"));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    QString ontworpen;
    // Takes the place of the designer and only records the path. The file stays unchanged, which
    // is why the screen asks whether to store it anyway. The Yes saves the template.
    form->OnDesign = [&ontworpen](const QString& file) { ontworpen = file; };
    FDialogs.ExpectQuestion(mrYes, S("niet gewijzigd"));
    // One trigger runs the whole chain: choose a standard form, ask for the destination, back up,
    // copy, design, ask, store. The handlers and the expected question above must be in place by
    // now.
    form->AFormulier()->trigger();
    EXPECT_EQ(ontworpen, Map("lokaal/nieuw.arf"));
    EXPECT_EQ(Lees(Map("lokaal/nieuw.~arf")), QByteArray("oud"));
    EXPECT_EQ(Lees(Map("lokaal/nieuw.arf")), sjabloon);
    // Just the bare file name is stored next to the template, not the folder, so the record does
    // not depend on where the local report folder is.
    EXPECT_EQ(Rows(S("SELECT RF_FORMULIER, RF_BESTANDSNAAM FROM RAPPORTFORMULIER WHERE RF_CODE = 'NIEUW'")),
              QStringList{QString::fromUtf8(sjabloon) + S("|nieuw.arf")});
    EXPECT_TRUE(form->AClear()->isEnabled());
}

// The stored file name can hold any path, yet the working copy has to end up in the local report
// folder. The second case shows this: "../../buiten/kwaad.arf" is written as lokaal/kwaad.arf.
TEST_F(RapportformulierenTest, DesigningWritesTheWorkingCopyInsideTheLocalReportFolder)
{
    auto* form = Open<TRapportFormulierenForm>("TRapportFormulierenForm");
    TQumoClientDataSet* cds = form->CDSRapportFormulieren();
    ASSERT_TRUE(cds->Locate(S("RF_CODE"), QVariant(S("IND"))));
    QString ontworpen;
    form->OnDesign = [&ontworpen](const QString& file) { ontworpen = file; };
    struct TCase
    {
        const char* Bewaard;
        const char* Bestand;
    };
    const TCase cases[] = {{"", "Rapport-IND.arf"}, {"../../buiten/kwaad.arf", "kwaad.arf"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bewaard);
        // The statement goes straight to the database, past the open data set. Hence the refresh,
        // and a new Locate to be sure the cursor is on IND again.
        Exec(S("UPDATE RAPPORTFORMULIER SET RF_BESTANDSNAAM = '%1' WHERE RF_CODE = 'IND'").arg(S(c.Bewaard)));
        cds->Refresh();
        ASSERT_TRUE(cds->Locate(S("RF_CODE"), QVariant(S("IND"))));
        // Closed without saving: not stored when the user says No.
        FDialogs.ExpectQuestion(mrNo, S("niet gewijzigd"));
        form->AFormulier()->trigger();
        EXPECT_EQ(ontworpen, Map("lokaal/") + S(c.Bestand));
        EXPECT_EQ(Lees(ontworpen), cds->FieldByName(S("RF_FORMULIER"))->AsBytes());
        // COALESCE makes null and empty equal, since the first case stores an empty name. After a
        // No, the stored name must be the one set above and not the cleaned one.
        EXPECT_EQ(Value(S("SELECT COALESCE(RF_BESTANDSNAAM, '') FROM RAPPORTFORMULIER WHERE RF_CODE = 'IND'")).toString(),
                  S(c.Bewaard));
    }
    EXPECT_FALSE(QFile::exists(FMappen.filePath(S("buiten/kwaad.arf"))));

    // A designer that saved stores the file and its bare name at once.
    form->OnDesign = [](const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("<!-- gewijzigd -->");
        // The bytes must be on disk before the time is set. If they were still buffered, closing
        // the file would write them and replace the time again.
        f.flush();
        // A save within the same clock step as the export could leave the modification time
        // looking unchanged. Five seconds ahead makes the change certain. Qt needs the file to be
        // open for this call.
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
        f.close();
    };
    // No question is expected this time, as the file is newer than when it was written out. The
    // record still holds the path from the last case, and the save replaces it by the bare name.
    form->AFormulier()->trigger();
    EXPECT_TRUE(Value(S("SELECT RF_FORMULIER FROM RAPPORTFORMULIER WHERE RF_CODE = 'IND'"))
                    .toByteArray()
                    .endsWith("<!-- gewijzigd -->"));
    EXPECT_EQ(Value(S("SELECT RF_BESTANDSNAAM FROM RAPPORTFORMULIER WHERE RF_CODE = 'IND'")).toString(), S("kwaad.arf"));
}

// The report asks for its data by name. Only PUNTEN is checked to give a file, named after the
// form code: IND gives INDData.cds in the data folder. For "Leerlingen" the variable stays empty.
TEST_F(RapportformulierenTest, DataRequestForPuntenWritesTheSampleOfTheForm)
{
    auto* form = Open<TRapportFormulierenForm>("TRapportFormulierenForm");
    ASSERT_TRUE(form->CDSRapportFormulieren()->Locate(S("RF_CODE"), QVariant(S("IND"))));
    // A fixed seed makes the sample the same on each run.
    form->Random().seed(11);
    QString bestand;
    form->GetReportDataFile(S("Leerlingen"), bestand);
    EXPECT_EQ(bestand, QString());
    form->GetReportDataFile(S("PUNTEN"), bestand);
    EXPECT_EQ(bestand, Map("data/INDData.cds"));
    TDataSet data;
    data.LoadFromFile(bestand);
    EXPECT_EQ(data.RecordCount(), 310);
    EXPECT_EQ(data.FieldByName(S("KOLOM2"))->Size(), 255);

    // The attitude kind has no columns or sample data.
    ASSERT_TRUE(form->CDSRapportFormulieren()->Locate(S("RF_CODE"), QVariant(S("OVZ"))));
    EXPECT_TRUE(form->AGenData()->isEnabled());
    form->CDSRapportFormulieren()->Edit();
    // The actions follow the value in the edit buffer, before anything is posted. The Cancel below
    // drops the change again.
    form->CDSRapportFormulieren()->FieldByName(S("RF_TYPE"))->SetAsInteger(2);
    EXPECT_FALSE(form->AKolommen()->isEnabled());
    EXPECT_FALSE(form->AGenData()->isEnabled());
    form->CDSRapportFormulieren()->Cancel();
}

// ------------------------------------------------------------------ export maps

TEST_F(RapportformulierenTest, PerRowMapChecksTheOccurringRowTypesAndForcesShortagesWithFormatting)
{
    TBlad blad;
    TKolombeschrijvingen kolommen;
    Kolommen(kolommen, {ktPunt, ktOpmerking});
    TRekenBladExportOptions map;
    TRekenBladExportMapEditForm dialog;
    // The dialog works on the caller's objects through pointers. The sheet, the columns and the
    // map must all be set before Toon, which refuses to start without them.
    dialog.SetRekenBlad(&blad.Blad);
    dialog.SetKolommen(&kolommen);
    dialog.SetMap(&map);
    dialog.Toon();
    // Toon adds an entry to the empty map for each column of the form, two here.
    EXPECT_EQ(map.ExportCols().Count(), 2);
    EXPECT_EQ(Lijst(dialog.LBRows(), true),
              (QStringList{"Periode code", "Periode naam", "Rapport totaal", "Bloktotaal", "VakTotaal", "Eigen rijen"}));
    // The sheet has no subject-part row, so that type is listed but cannot be chosen.
    EXPECT_EQ(Lijst(dialog.LBRows()).at(5), S("Vakonderdeel (uit)"));
    EXPECT_EQ(dialog.GMap()->item(1, 2)->text(), S("Opmerking"));
    // Grid row 1 shows the column type and row 2 the sheet column linked to it. A "?" means that
    // none has been chosen.
    EXPECT_EQ(dialog.GMap()->item(2, 1)->text(), S("?"));
    EXPECT_FALSE(dialog.TabZichtbaar(S("Individuele rijen")));

    // Shortages are shown through formatting, so skipping the formatting ticks the other box and
    // locks it. Both settings end up off in the map.
    dialog.CBSkipFormatting()->setChecked(true);
    EXPECT_TRUE(dialog.CBSkipTekorten()->isChecked());
    EXPECT_FALSE(dialog.CBSkipTekorten()->isEnabled());
    // Removes the type of the sheet's first row. In the list of individual rows that row, "Kolom
    // code: Code", is therefore disabled.
    dialog.LBRows()->item(0)->setCheckState(Qt::Unchecked);
    dialog.CBIndividueel()->setChecked(true);
    EXPECT_TRUE(dialog.TabZichtbaar(S("Individuele rijen")));
    EXPECT_EQ(Lijst(dialog.LBRowIDS()).at(0), S("Kolom code: Code (uit)"));
    // Item 4 is the subject row Wiskunde. Its position in the sheet is what the map stores as row
    // ID.
    dialog.LBRowIDS()->item(4)->setCheckState(Qt::Checked);
    dialog.Bevestig();
    TRowTypes verwacht;
    for (TRowType type : {rtColHeader, rtRapportTotaal, rtBlokTotaal, rtVakTotaal, rtCustom})
        verwacht.set(type);
    EXPECT_EQ(map.RowTypes(), verwacht);
    EXPECT_FALSE(map.ApplyFormatting());
    EXPECT_FALSE(map.ApplyTekorten());
    ASSERT_EQ(map.RowIDs().Count(), 1);
    EXPECT_EQ(map.RowIDs().GetID(0), 4);
}

// Each step supplies one more object, so the messages also show the order of the checks: columns
// first, then the sheet, then the export options.
TEST_F(RapportformulierenTest, MapDialogsRefuseMissingInput)
{
    TBlad blad;
    TKolombeschrijvingen kolommen;
    TRekenBladExportOptions map;
    // Returns the message of the exception, or an empty string if none came. A step that wrongly
    // succeeds then shows up as a plain mismatch in the comparison.
    const auto fout = [](const std::function<void()>& stap) {
        try {
            stap();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    TRekenBladExportMapEditForm dialog;
    EXPECT_EQ(fout([&] { dialog.Toon(); }), S("Geen kolom definities beschikbaar"));
    dialog.SetKolommen(&kolommen);
    EXPECT_EQ(fout([&] { dialog.Toon(); }), S("Geen rekenblad beschikbaar"));
    dialog.SetRekenBlad(&blad.Blad);
    EXPECT_EQ(fout([&] { dialog.Toon(); }), S("Geen export opties beschikbaar"));
    TSelectCellFrame frame;
    frame.InitFrame();
    EXPECT_EQ(fout([&] { frame.LoadFrame(); }), S("Geen rekenblad om cell uit te selecteren"));
    frame.SetRekenBlad(&blad.Blad);
    // A cell name needs column letters before the row number, as in F5, so "12" is refused.
    EXPECT_EQ(fout([&] { frame.SetSelectedCell(S("12")); }), S("\"12\" is geen geldige cel naam."));
}

// For a point column the dialog first offers the scaled columns and, on request, the unscaled ones
// too. The row labels and the remarks stay out of both lists.
TEST_F(RapportformulierenTest, ColumnDialogListsScaledColumnsUntilAllAreShown)
{
    TBlad blad;
    TExportCol kolom;
    TExportColEditForm dialog;
    dialog.SetExportCol(&kolom, 2);
    dialog.SetColinfo(&blad.Blad.ColInfo());
    dialog.SetKolomType(ktPunt);
    dialog.Vul();
    EXPECT_EQ(dialog.windowTitle(), S("Kolom 2 in formulier"));
    EXPECT_EQ(Lijst(dialog.LBRows()), (QStringList{"SP1 - Periode 1 /20", "ST - Totaal /100"}));
    EXPECT_FALSE(dialog.BOK()->isEnabled());
    dialog.CBAlleKolommen()->setChecked(true);
    EXPECT_EQ(Lijst(dialog.LBRows()),
              (QStringList{"P1 - Periode 1", "SP1 - Periode 1 /20", "T - Totaal", "ST - Totaal /100"}));
    // Position 2 in the list is T, but T is item 4 in the sheet. The checks below make sure the
    // dialog translates the list position into the sheet's own index.
    dialog.LBRows()->item(2)->setSelected(true);
    EXPECT_TRUE(dialog.BOK()->isEnabled());
    dialog.Bevestig();
    ASSERT_NE(kolom.Col(), nullptr);
    EXPECT_EQ(kolom.Col()->Code(), S("T"));
    EXPECT_EQ(kolom.ColIndex(), 4);

    // The same dialog is filled again for another column type. For a remark column the list holds
    // only the remark column of the sheet.
    dialog.SetKolomType(ktOpmerking);
    dialog.Vul();
    EXPECT_EQ(Lijst(dialog.LBRows()), QStringList{S("OPM - Opmerking")});
    // Choosing to clear removes the link made earlier, whatever is selected in the list.
    dialog.RBLeegmaken()->setChecked(true);
    dialog.Bevestig();
    EXPECT_EQ(kolom.Col(), nullptr);
}

TEST_F(RapportformulierenTest, CellDialogFiltersColumnsAndKeepsOkForCellsInsideTheSheet)
{
    TBlad blad;
    TExportCell cel;
    TExportCellEditForm dialog;
    dialog.SetExportCell(&cel);
    dialog.SetRekenBlad(&blad.Blad);
    dialog.SetKolomNummer(3);
    dialog.SetKolomType(ktPunt);
    dialog.SetAlleenTotalen(true);
    dialog.Toon();
    EXPECT_EQ(dialog.windowTitle(), S("Kolom 3 in formulier"));
    QTableWidget* grid = dialog.Frame()->Grid();
    QStringList koppen;
    for (int c = 1; c < grid->columnCount(); ++c)
        koppen << grid->item(0, c)->text();
    // A and B are the row labels, which always stay visible here. F is ST, the one scaled total.
    // The letters are those of the full sheet, so hiding C to E does not rename F.
    EXPECT_EQ(koppen, (QStringList{"A", "B", "F"}));
    // Header rows and row-label columns show codes and names.
    EXPECT_EQ(grid->item(1, 3)->text(), S("ST"));
    EXPECT_EQ(grid->item(2, 3)->text(), S("Totaal /100"));
    EXPECT_EQ(grid->item(4, 2)->text(), S("Hoofdvakken"));
    // An ordinary cell shows its own name: grid row 5 is sheet row 5, while grid column 3 is sheet
    // column F because of the filter.
    EXPECT_EQ(grid->item(5, 3)->text(), S("F5"));
    // Three fixed rows are the column letters plus the two header rows. Three fixed columns are
    // the row numbers plus the two label columns.
    EXPECT_EQ(dialog.Frame()->FixedRows(), 3);
    EXPECT_EQ(dialog.Frame()->FixedCols(), 3);

    // A typed name one column beyond the last keeps OK disabled.
    QLineEdit* naam = dialog.Frame()->ECelNaam();
    // H is the eighth column and the sheet has seven. The name is valid and is parsed to column 8,
    // but it points outside the sheet.
    naam->setText(S("H5"));
    // setText does not emit textEdited, which Qt sends only for typing by the user, so the test
    // emits it itself.
    emit naam->textEdited(naam->text());
    EXPECT_EQ(dialog.Frame()->SelectedCol(), 8);
    EXPECT_FALSE(dialog.BOK()->isEnabled());
    naam->setText(S("F5"));
    emit naam->textEdited(naam->text());
    EXPECT_TRUE(dialog.BOK()->isEnabled());
    dialog.Bevestig();
    ASSERT_TRUE(cel.Col() && cel.Row());
    EXPECT_EQ(cel.Col()->Code(), S("ST"));
    EXPECT_EQ(cel.Row()->Omschrijving(), S("Wiskunde"));

    dialog.CBAlleKolommen()->setChecked(true);
    // The seven sheet columns plus the one with the row numbers.
    EXPECT_EQ(grid->columnCount(), 8);
    dialog.CBAlleKolommen()->setChecked(false);
    dialog.SetAlleenTotalen(false);
    // The filter is applied anew after the setting changes. Without the totals limit SP1 returns,
    // which gives the row numbers, A, B, D and F: five columns.
    dialog.ZetFilter();
    EXPECT_EQ(grid->columnCount(), 5);
}

// Each form column has two cells in this map, one for the detail line and one for the summary.
// Clearing one must leave the other as it was.
TEST_F(RapportformulierenTest, CellMapClearsTheSummaryCellAndKeepsTheDetailCell)
{
    TBlad blad;
    TKolombeschrijvingen kolommen;
    Kolommen(kolommen, {ktPunt});
    TOverzichtRekenBladExportOptions map;
    TOverzichtRekenBladExportMapEditForm dialog;
    dialog.SetMap(&map);
    dialog.SetRekenBlad(&blad.Blad);
    dialog.SetKolommen(&kolommen);
    // The first call brings both cell lists to one entry per form column. Only then do the items
    // exist that the loop below fills.
    dialog.Toon();
    ASSERT_EQ(map.ExportCells().Count(), 1);
    ASSERT_EQ(map.SummaryCells().Count(), 1);
    for (TExportCell* cel : {map.ExportCells().Items(0), map.SummaryCells().Items(0)}) {
        cel->AssignCol(blad.Blad.ColInfo().Items(5));
        cel->AssignRow(blad.Blad.RowInfo().Items(2));
    }
    // The links were made behind the dialog's back, directly in the map, so it is shown again to
    // redraw the grid.
    dialog.Toon();
    // The text gives the cell name, the codes of column and row, and then both descriptions.
    // Column item 5 and row item 2 make F3.
    EXPECT_EQ(dialog.GMap()->item(3, 1)->text(), S("Cel F3:\nST: TOT\nTotaal /100\nTotaal"));
    EXPECT_EQ(dialog.GMap()->rowHeight(3), 81);
    // The flag picks the summary cell. Grid row 3 shows the summary and row 2 the detail line, so
    // row 3 returns to "?" while row 2 keeps its text.
    dialog.LeegCel(1, true);
    EXPECT_EQ(map.SummaryCells().Items(0)->Col(), nullptr);
    EXPECT_NE(map.ExportCells().Items(0)->Col(), nullptr);
    EXPECT_EQ(dialog.GMap()->item(3, 1)->text(), S("?"));
    EXPECT_TRUE(dialog.GMap()->item(2, 1)->text().startsWith(S("Cel F3:")));
    EXPECT_TRUE(dialog.CBTekstueel()->isChecked());
    dialog.CBTekstueel()->setChecked(false);
    dialog.CBAndereOpmaak()->setChecked(true);
    EXPECT_TRUE(dialog.TabZichtbaar(S("Lettertypes/Kleuren")));
    dialog.Bevestig();
    // Here shortages stay on while formatting is off, unlike in the per-row map, where skipping
    // the formatting switches both off.
    EXPECT_FALSE(map.ApplyFormatting());
    EXPECT_TRUE(map.ApplyTekorten());
    ASSERT_TRUE(map.AlternateStyles());
    // The map gets its own set of styles, one for each style definition in the sheet.
    EXPECT_EQ(map.Styles()->Count(), blad.Blad.StyleDefs().Count());
}

// ------------------------------------------------------------------ print models

TEST_F(RapportformulierenTest, PrintModelTypesFollowThePointsModelKind)
{
    auto* form = Open<TAfdrukModelForm>("TAfdrukModelForm", 1);
    TQumoClientDataSet* cds = form->CDSAfdrukModellen();
    // IND1, KLAS1 and OPM, the model that prints the remarks.
    ASSERT_EQ(cds->RecordCount(), 3);
    ASSERT_TRUE(cds->Locate(S("MR_CODE"), QVariant(S("IND1"))));
    EXPECT_TRUE(form->AEdit()->isEnabled());
    EXPECT_EQ(form->CBType()->currentText(), S("Individueel rapport"));

    // A new model of the current kind prints per pupil (2).
    ASSERT_TRUE(form->InsertRecord());
    EXPECT_EQ(cds->FieldByName(S("MR_TYPE"))->AsInteger(), 2);
    EXPECT_EQ(cds->FieldByName(S("MR_TOT"))->AsDate(), QDate(2999, 12, 31));
    EXPECT_EQ(cds->FieldByName(S("MR_DIRTY"))->AsString(), S("-"));
    EXPECT_EQ(cds->FieldByName(S("MR_PUNTENMODEL_FK"))->AsInteger(), 1);
    form->CBType()->setCurrentIndex(1);
    // Qt sends activated only when the user picks an item, not for setCurrentIndex, so the signal
    // is emitted by hand. A new record has no form or map to lose, and no question is expected.
    emit form->CBType()->activated(1);
    EXPECT_EQ(cds->FieldByName(S("MR_TYPE"))->AsInteger(), 3);
    cds->FieldByName(S("MR_CODE"))->SetAsString(S("NIEUW"));
    cds->FieldByName(S("MR_OMSCHRIJVING"))->SetAsString(S("Nieuw model"));
    cds->FieldByName(S("MR_FORMULIER_FK"))->SetAsInteger(5);
    ASSERT_TRUE(form->PostRecord());
    // The form key 5 was set through the data set field MR_FORMULIER_FK and ends up in the column
    // MR_RAPPORTFORMULIER_FK. Institution, points model and start date were not set by the test.
    EXPECT_EQ(Rows(S("SELECT MR_TYPE, MR_RAPPORTFORMULIER_FK, MR_INSTELLING_FK, MR_PUNTENMODEL_FK, MR_VAN "
                     "FROM MODELRAPPORT WHERE MR_CODE = 'NIEUW'")),
              QStringList{S("3|5|1|1|2026-09-01")});

    // The type change empties form and map after a Yes; No keeps both.
    Exec(S("UPDATE MODELRAPPORT SET MR_DEFINITIE = X'01', MR_FORMULIER = X'02' WHERE MR_CODE = 'IND1'"));
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("MR_CODE"), QVariant(S("IND1"))));
    FDialogs.ExpectQuestion(mrNo, S("formulier wissen"));
    // The No put the type back to 2, so the second attempt further down again starts from the
    // first choice.
    form->CBType()->setCurrentIndex(1);
    emit form->CBType()->activated(1);
    EXPECT_EQ(cds->FieldByName(S("MR_TYPE"))->AsInteger(), 2);
    EXPECT_FALSE(cds->FieldByName(S("MR_DEFINITIE"))->IsNull());
    FDialogs.ExpectQuestion(mrYes, S("formulier wissen"));
    form->CBType()->setCurrentIndex(1);
    emit form->CBType()->activated(1);
    EXPECT_EQ(cds->FieldByName(S("MR_TYPE"))->AsInteger(), 3);
    EXPECT_TRUE(cds->FieldByName(S("MR_DEFINITIE"))->IsNull());
    EXPECT_TRUE(cds->FieldByName(S("MR_FORMULIER"))->IsNull());
    cds->Cancel();

    // An old-kind points model: 0 and 1, and no map to edit.
    Exec(S("UPDATE PUNTENMODEL SET MU_OPTIES = 2 WHERE MU_ID = 1"));
    // The points model was changed in the database only. Its master list is reloaded first and
    // then the print models, so that the screen sees the new kind.
    dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet()->Refresh();
    cds->Refresh();
    ASSERT_TRUE(cds->Locate(S("MR_CODE"), QVariant(S("IND1"))));
    EXPECT_FALSE(form->NieuwModel());
    EXPECT_FALSE(form->AEdit()->isEnabled());
    ASSERT_TRUE(form->InsertRecord());
    // The two positions of the combo box now stand for 0 and 1 instead of 2 and 3, so the index
    // itself is not the stored value.
    EXPECT_EQ(cds->FieldByName(S("MR_TYPE"))->AsInteger(), 0);
    form->CBType()->setCurrentIndex(1);
    emit form->CBType()->activated(1);
    EXPECT_EQ(cds->FieldByName(S("MR_TYPE"))->AsInteger(), 1);
    cds->Cancel();
}

// The dialog depends on the model: IND1 opens the per-row map and KLAS1 the cell map. OK writes
// the map into the record, and PostRecord then stores it.
TEST_F(RapportformulierenTest, EditingThePrintModelStoresTheMapAfterOk)
{
    // The demo's models come with their maps; these start from none.
    Exec(S("UPDATE MODELRAPPORT SET MR_DEFINITIE = NULL WHERE MR_CODE IN ('IND1', 'KLAS1')"));
    auto* form = Open<TAfdrukModelForm>("TAfdrukModelForm", 1);
    TQumoClientDataSet* cds = form->CDSAfdrukModellen();
    ASSERT_TRUE(cds->Locate(S("MR_CODE"), QVariant(S("IND1"))));
    EXPECT_TRUE(Value(S("SELECT MR_DEFINITIE FROM MODELRAPPORT WHERE MR_CODE = 'IND1'")).isNull());
    Modaldialogs::OnModal<TRekenBladExportMapEditForm>([](TRekenBladExportMapEditForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Uitvoer rekenblad naar formulier"));
        EXPECT_EQ(dialog.Kolommen()->Count(), 3);
        EXPECT_GT(dialog.RekenBlad()->ColCount(), 0);
        // Links only the first form column, to the last sheet column. The other two stay open,
        // which the check on the stored blob uses.
        dialog.Map()->ExportCols().Items(0)->AssignCol(dialog.RekenBlad()->ColInfo().Items(dialog.RekenBlad()->ColCount() - 1));
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    form->AEdit()->trigger();
    ASSERT_TRUE(form->PostRecord());
    const QByteArray definitie = Value(S("SELECT MR_DEFINITIE FROM MODELRAPPORT WHERE MR_CODE = 'IND1'")).toByteArray();
    ASSERT_FALSE(definitie.isEmpty());
    TRekenBladExportOptions gelezen;
    // LoadFromBlobField reads from a field, so the raw bytes go through a small data set in memory
    // with a single blob field.
    TDataSet blob;
    blob.FieldDefs().Add(S("B"), TFieldType::ftBlob);
    blob.CreateDataSet();
    blob.Append();
    blob.FieldByName(S("B"))->SetAsBytes(definitie);
    gelezen.LoadFromBlobField(*blob.FieldByName(S("B")));
    EXPECT_EQ(gelezen.ExportCols().Count(), 3);
    EXPECT_GE(gelezen.ExportCols().Items(0)->ColIndex(), 0);
    // A form column without a link is stored with index -1.
    EXPECT_EQ(gelezen.ExportCols().Items(1)->ColIndex(), -1);

    // Cancelled: nothing changes.
    Modaldialogs::OnModal<TOverzichtRekenBladExportMapEditForm>(
        [](TOverzichtRekenBladExportMapEditForm& dialog) { dialog.reject(); });
    ASSERT_TRUE(cds->Locate(S("MR_CODE"), QVariant(S("KLAS1"))));
    form->AEdit()->trigger();
    // Cancelling must not even put the record in edit state, or leaving the screen would count as
    // an unsaved change.
    EXPECT_NE(cds->State(), dsEdit);
    EXPECT_TRUE(Value(S("SELECT MR_DEFINITIE FROM MODELRAPPORT WHERE MR_CODE = 'KLAS1'")).isNull());
}

// ------------------------------------------------------------------ shortage models

TEST(Tekortenmodel, DetailBlobIsLittleEndianIntegers)
{
    // The blob is an integer 1, the number of selected periods with their keys, and the number of
    // result periods with theirs. Two empty lists give 1, 0, 0.
    EXPECT_EQ(Tekortenmodel::Details({}, {}).toHex(), QByteArray("010000000000000000000000"));
    // The value 258 is 0x0102, so its bytes are 02 01 00 00. A number above 255 shows the byte
    // order, which 1 or 7 would not.
    EXPECT_EQ(Tekortenmodel::Details({258}, {}).toHex(), QByteArray("01000000010000000201000000000000"));
    QList<int> a;
    QList<int> b;
    EXPECT_TRUE(Tekortenmodel::LeesDetails(QByteArray::fromHex("010000000100000007000000010000000300000"
                                                               "0"),
                                           a, b));
    EXPECT_EQ(a, QList<int>{7});
    EXPECT_EQ(b, QList<int>{3});
    // Refused input: the first blob starts with 2 instead of 1, and the second announces five keys
    // but ends right after the count.
    EXPECT_FALSE(Tekortenmodel::LeesDetails(QByteArray::fromHex("020000000000000000000000"), a, b));
    EXPECT_FALSE(Tekortenmodel::LeesDetails(QByteArray::fromHex("0100000005000000"), a, b));
}

// The model has 41 periods, one more than the limit. Their keys run from 501 to 541, so item i of
// a list has key 501 + i.
TEST_F(RapportformulierenTest, NewShortageModelStoresItsDefaultsAndTheFortyColumnLimit)
{
    // A period model of 41 periods.
    Exec(S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT) "
           "VALUES (50, 1, 'VEEL', 'Veel periodes', '2025-09-01', '2999-08-31')"));
    // The second arg call replaces each %2 in the statement, so code, description and order number
    // share the value of i.
    for (int i = 1; i <= 41; ++i)
        Exec(S("INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE) "
               "VALUES (%1, 50, 'P%2', 'Periode %2', %2)")
                 .arg(500 + i)
                 .arg(i));
    auto* form = Open<TTekortenModelForm>("TTekortenModelForm");
    TQumoClientDataSet* cds = form->CDSTekortenModellen();
    ASSERT_TRUE(form->InsertRecord());
    // Without a period model there are no periods to choose from, so the pages stay hidden until
    // the key is set. The code field next to it follows that key.
    EXPECT_FALSE(form->PeriodePaginasZichtbaar());
    cds->FieldByName(S("TM_CODE"))->SetAsString(S("VEEL"));
    cds->FieldByName(S("TM_OMSCHRIJVING"))->SetAsString(S("Veel"));
    cds->FieldByName(S("TM_PERIODEMODEL_FK"))->SetAsInteger(50);
    EXPECT_TRUE(form->PeriodePaginasZichtbaar());
    EXPECT_EQ(cds->FieldByName(S("TM_PERIODEMODEL"))->AsString(), S("VEEL"));
    ASSERT_TRUE(form->PostRecord());
    // The test set none of these values. Minimum and options are defaults, and the details are the
    // blob with two empty lists.
    EXPECT_EQ(Rows(S("SELECT TM_MINIMUM, TM_OPTIES, hex(TM_DETAILS) FROM TEKORTENMODEL WHERE TM_CODE = 'VEEL'")),
              QStringList{S("500000|31|010000000000000000000000")});

    form->Pages()->setCurrentIndex(1);
    ASSERT_EQ(form->LBSelectie()->count(), 41);
    EXPECT_EQ(form->LBSelectie()->item(40)->text(), S("P41 Periode 41"));
    for (int i = 0; i < 41; ++i)
        form->LBSelectie()->item(i)->setCheckState(Qt::Checked);
    // Ticking a period puts the record in edit state by itself, so a change in the lists alone can
    // be saved.
    EXPECT_EQ(cds->State(), dsEdit);
    EXPECT_FALSE(form->PostRecord());
    EXPECT_EQ(FDialogs.Last().Text, S("Er kunnen maximaal 40 kolommen getoond worden."));
    // Brings the selection to 40. One period in the result list comes on top of that and the
    // record is still accepted, so the limit does not apply to the two lists together.
    form->LBSelectie()->item(0)->setCheckState(Qt::Unchecked);
    form->LBResultaat()->item(40)->setCheckState(Qt::Checked);
    ASSERT_TRUE(form->PostRecord());
    QList<int> selectie;
    QList<int> resultaat;
    ASSERT_TRUE(Tekortenmodel::LeesDetails(
        Value(S("SELECT TM_DETAILS FROM TEKORTENMODEL WHERE TM_CODE = 'VEEL'")).toByteArray(), selectie, resultaat));
    EXPECT_EQ(selectie.size(), 40);
    // Item 0, key 501, was unticked, so the list starts at 502. Item 40 of the result list is key
    // 541.
    EXPECT_EQ(selectie.first(), 502);
    EXPECT_EQ(resultaat, QList<int>{541});
}

// The blob holds plain period keys, so a deleted period can linger in it. The lists show only
// periods that exist, and a save writes back what they show.
TEST_F(RapportformulierenTest, RemovedPeriodIsDroppedOnTheNextSave)
{
    Exec(S("DELETE FROM PERIODEMODELPERIODE WHERE PE_ID = 2"));
    auto* form = Open<TTekortenModelForm>("TTekortenModelForm");
    TQumoClientDataSet* cds = form->CDSTekortenModellen();
    ASSERT_TRUE(cds->Locate(S("TM_CODE"), QVariant(S("TEK"))));
    EXPECT_TRUE(form->PeriodePaginasZichtbaar());
    form->Pages()->setCurrentIndex(2);
    EXPECT_EQ(Lijst(form->LBResultaat(), true), QStringList{S("T1 Totaal")});
    form->Pages()->setCurrentIndex(1);
    EXPECT_EQ(Lijst(form->LBSelectie(), true), QStringList{S("P1 Eerste trimester")});
    // Only the description changes. That is enough to have the details written again, without the
    // key of the deleted period.
    cds->Edit();
    cds->FieldByName(S("TM_OMSCHRIJVING"))->SetAsString(S("Tekorten"));
    ASSERT_TRUE(form->PostRecord());
    // Read as integers this is 1, 1, 1, 1, 3: one selected period with key 1, and one result
    // period with key 3.
    EXPECT_EQ(Value(S("SELECT hex(TM_DETAILS) FROM TEKORTENMODEL WHERE TM_CODE = 'TEK'")).toString(),
              S("01000000010000000100000001000000" "03000000"));

    // A blob of another version stops the display of the checks.
    Exec(S("UPDATE TEKORTENMODEL SET TM_DETAILS = X'020000000000000000000000' WHERE TM_CODE = 'TEK'"));
    // The lists are read when their page is opened. Leaving the page first makes the last switch
    // load the changed blob.
    form->Pages()->setCurrentIndex(0);
    cds->Refresh();
    form->Pages()->setCurrentIndex(1);
    EXPECT_EQ(FDialogs.Last().Text, S("Fout in interne opslag tekorten."));
}

// ------------------------------------------------------------------ the web reports' dialogs

TEST_F(RapportformulierenTest, ColumnDialogMovesADraggedDescriptionAndWritesBackOnlyOnOk)
{
    TKolombeschrijvingen kolommen;
    Kolommen(kolommen, {ktPunt, ktOpmerking, ktAttitude});
    TKolomBeschrijvingenForm dialog;
    dialog.SetKolommen(&kolommen);
    EXPECT_EQ(dialog.GKolommen()->columnCount(), 3);
    EXPECT_EQ(dialog.GKolommen()->item(0, 2)->text(), S("Kolom 3"));
    // Moving the first column to position 2 shifts the others to the left: Punt, Opmerking,
    // Attitude becomes Opmerking, Attitude, Punt.
    dialog.Verplaats(0, 2);
    QStringList types;
    for (int c = 0; c < dialog.GKolommen()->columnCount(); ++c)
        types << dialog.GKolommen()->item(1, c)->text();
    EXPECT_EQ(types, (QStringList{"Opmerking", "Attitude", "Punt"}));
    // Deleting acts on the current column. Column 1 is Attitude after the move, so Opmerking and
    // Punt remain.
    dialog.GKolommen()->setCurrentCell(0, 1);
    dialog.AVerwijderen()->trigger();
    EXPECT_EQ(dialog.Werkkopie().Count(), 2);
    // The caller's list is untouched until OK.
    EXPECT_EQ(kolommen.Kolom(0)->KolomType(), ktPunt);
    EXPECT_EQ(kolommen.Count(), 3);
    dialog.findChild<QPushButton*>(S("BOK"))->click();
    ASSERT_EQ(kolommen.Count(), 2);
    EXPECT_EQ(kolommen.Kolom(1)->KolomType(), ktPunt);

    TKolomBeschrijvingenForm leeg;
    TKolombeschrijvingen geen;
    leeg.SetKolommen(&geen);
    // An empty list still shows one column as a placeholder. There is nothing behind it, so
    // editing and deleting are disabled.
    EXPECT_EQ(leeg.GKolommen()->columnCount(), 1);
    EXPECT_FALSE(leeg.AWijzigen()->isEnabled());
    EXPECT_FALSE(leeg.AVerwijderen()->isEnabled());
}

// A map line is the key of the old column, optionally followed by "=" and the new one. Names and
// keys are passed as two lists in the same order.
TEST_F(RapportformulierenTest, CopyDialogRewritesTheNewColumnOfAMapLine)
{
    TMapReportColsForm dialog;
    dialog.SetCols({S("Wiskunde"), S("Taal"), S("Totaal")}, {1, 2, 30});
    dialog.SetMap({S("1=2"), S("30"), S("7=1")});
    ASSERT_EQ(dialog.DGMap()->rowCount(), 3);
    EXPECT_EQ(dialog.DGMap()->item(0, 0)->text(), S("Wiskunde"));
    EXPECT_EQ(dialog.DGMap()->item(1, 0)->text(), S("Totaal"));
    // Key 7 is not among the columns, so its name stays empty, but the line itself is kept.
    EXPECT_EQ(dialog.DGMap()->item(2, 0)->text(), QString());
    EXPECT_EQ(dialog.DGMap()->horizontalHeaderItem(1)->text(), S("Nieuwe kolom"));
    dialog.KiesNieuweKolom(1, S("Totaal"));
    dialog.KiesNieuweKolom(2, S("Geen kolom"));
    // Choosing Totaal, key 30, writes 030 behind the old key. Choosing "Geen kolom" leaves the
    // line "7=1" as it was.
    EXPECT_EQ(dialog.Map(), (QStringList{"1=2", "30=030", "7=1"}));
    // OK stays disabled until the copy has both a code and a description.
    EXPECT_FALSE(dialog.BOK()->isEnabled());
    dialog.ECode()->setText(S("K"));
    dialog.EOmschrijving()->setText(S("Kopie"));
    EXPECT_TRUE(dialog.BOK()->isEnabled());
}
