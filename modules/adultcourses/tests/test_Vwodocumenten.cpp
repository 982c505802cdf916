// The department's Document 2 and Document 3B of the second demo centre
// "CVO Heuvelland" (school and institution 95301) in 2026-2027, work date
// 17/12/2026, with work situations on some of its career lines: the month
// rules, the code of a Document 3B line, jobs 329 and 330 with their values
// as the server gets them, the rows they give, and the workbooks both
// screens write, read back by Debian's openpyxl (the
// values and their types, a department's template made by openpyxl with its
// other sheets and cells kept, and the block of an earlier fill cleared).
// Both screens open from their menu entries; their prints are checked by
// their text.

#include "Adultcoursestest.h"
#include "Frmvwodocument2.h"
#include "Frmvwodocument3b.h"
#include "Vwodocumenten.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Pdftext.h"
#include "adultcourses/Vwodocumentjobs.h"
#include "comn/Cliconf.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "files/Xlsx.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Ids belong to their own tables: 95301 serves as both school and institution here, and 92901 is
// the main structure below but also the VWA_ID of a work situation in SetUp and the IMV_ID of a
// variant in the Document 3B sources test.
constexpr int cCentrum = 95301;
constexpr int cHoofdstructuur = 92901;
// An id, not a year: the jobs get 2026-09-01 to 2027-06-30 for it. Id 1 is the year that begins in
// 2025.
constexpr int cSchooljaar2026 = 2;

// Gives NoteerJob the text of one job value, so that FJobs can be compared as plain strings. Dates
// come out as 2026-12-17, independent of the locale.
QString Waarde(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // A date that reaches the server as a date with a time gives the same text as a plain date;
    // its time is dropped.
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(Qt::ISODate);
    return v.toString();
}

// An absent or unreadable file gives an empty array, the same as an empty file, so the tests
// compare with contents that are not empty.
QByteArray Inhoud(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a script of Debian's python3 with openpyxl on the arguments; its
// output, or a null string when openpyxl is not there.
QString Openpyxl(const QString& script, const QStringList& args)
{
    // The script goes in through -c, so sys.argv[1] is the first of the arguments.
    QProcess p;
    p.start(S("/usr/bin/python3"), QStringList{S("-c"), script} + args);
    // A python3 that cannot be started, crashes or needs more than a minute counts as openpyxl not
    // being there.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return QString();
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (err.contains(S("No module named")))
        return QString();
    // The error output goes behind the normal output: a script that fails for another reason gives
    // its traceback as lines, and the tests that compare those lines fail with it instead of being
    // skipped.
    return QString::fromUtf8(p.readAllStandardOutput()) + err;
}

// Every filled cell of every sheet as "sheet!A1=type:value", one a line.
constexpr auto cLeesWerkboek = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print('#' + ws.title)
    for row in ws.iter_rows():
        for c in row:
            if c.value is not None:
                print('%s!%s=%s:%s' % (ws.title, c.coordinate, type(c.value).__name__, c.value))
)";

// A department's template: the sheets given (the first named as given),
// each with a heading in A1, and an earlier fill of `rijen` rows from row
// `vanaf` in the columns B to `tot`, with a cell of its own in column W of
// each row and a cell below the block after an empty row.
constexpr auto cMaakSjabloon = R"(
import sys, openpyxl
from openpyxl.utils import get_column_letter
namen = sys.argv[2].split(',')
blad = sys.argv[3]
vanaf, rijen, tot = int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6])
wb = openpyxl.Workbook()
wb.active.title = namen[0]
for n in namen[1:]:
    wb.create_sheet(n)
for ws in wb.worksheets:
    ws['A1'] = 'Kop ' + ws.title
ws = wb[blad]
ws['B' + str(vanaf - 1)] = 'Naam'
for r in range(vanaf, vanaf + rijen):
    for k in range(1, tot + 1):
        ws.cell(row=r, column=k, value='oud%d' % r)
    ws['W' + str(r)] = 'eigen%d' % r
ws['B' + str(vanaf + rijen + 1)] = 'onder'
wb.save(sys.argv[1])
)";

// Fixture of both screens. SetUp prepares server, jobs, printer and work situations; Document2 and
// Document3B open a screen and fetch; Sjabloon makes a workbook before a save and Werkboek reads
// one after it. Job calls are compared through FJobs and messages through FDialogs.
class VwodocumentenTest : public TAdultcoursesTest
{
protected:
    VwodocumentenTest() : TAdultcoursesTest("VwodocumentenTest") {}

    // The base class comes first, because the jobs are registered on its server and the SQL runs
    // on its database. The work situations must be in place before a test fetches, since the job
    // counts them then.
    void SetUp() override
    {
        TAdultcoursesTest::SetUp();
        Vwodocumentjobs::RegisterVwodocumentJobs(FServer.Server());
        // From here a run of either job is added to FJobs as its job id, a colon and its values
        // joined by commas, each written by Waarde.
        NoteerJob(Vwodocumentjobs::JobDocument2, Waarde);
        NoteerJob(Vwodocumentjobs::JobDocument3B, Waarde);
        Appqumoglue::MaybeInitAppPrint();
        FPrintFile = FDir.filePath(S("printer.pdf"));
        Printmanager::PrintManager()->Options().OutputFileName = FPrintFile;
        // The screens open on this institution; without it the tests would have to choose the
        // centre in each form first.
        Adminprefs::VoorkeurInstelling() = cCentrum;
        // Work situations by the department's codes on some of the centre's lines.
        Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
               "(92901, 'VWWS', '11', 'Werknemer'), (92902, 'VWWS', '22', 'Werkzoekend met uitkering'), "
               "(92903, 'VWWS', '23', 'Leefloongerechtigd'), (92904, 'VWWS', '81', 'Gepensioneerd')"));
        // Five career lines get a code, so that each of the four counters has something to count:
        // code 11 twice for J_INTEGER3, and 22, 23 and 81 once each for J_INTEGER4, J_INTEGER5 and
        // J_INTEGER6. The other lines get no code here.
        Exec(S("UPDATE VWOLOOPBAAN SET VL_WERKSITUATIE1_FK = 92901 WHERE VL_ID IN (94702, 94000)"));
        Exec(S("UPDATE VWOLOOPBAAN SET VL_WERKSITUATIE1_FK = 92902 WHERE VL_ID = 94704"));
        Exec(S("UPDATE VWOLOOPBAAN SET VL_WERKSITUATIE1_FK = 92903 WHERE VL_ID = 94703"));
        Exec(S("UPDATE VWOLOOPBAAN SET VL_WERKSITUATIE1_FK = 92904 WHERE VL_ID = 95301"));
    }

    void TearDown() override
    {
        // Comes before the base class's TearDown, while the server and database that the screens
        // work with are still there.
        SluitAlles();
        // The print manager is not part of the fixture, so a name left here would point into a
        // temporary folder that goes away with this test.
        Printmanager::PrintManager()->Options().OutputFileName.clear();
        TAdultcoursesTest::TearDown();
    }

    // A name that is not found is recorded as a failure and gives null. Most callers use the
    // result at once, so the name must be the object name of an existing widget of type W.
    template <class W>
    static W* Child(QWidget* form, const char* name)
    {
        auto* w = form->findChild<W*>(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Only builds the path in the test's own folder; it does not make the file.
    QString Bestand(const char* naam) const { return FDir.filePath(S(naam)); }

    // A template made by openpyxl; false when openpyxl is not there.
    bool Sjabloon(const QString& file, const char* bladen, const char* blad, int vanaf, int rijen, int tot)
    {
        // The script's output is not looked at; the file being there is the answer. A file left
        // under the same name would therefore pass for a new one and must be removed first. `blad`
        // has to be one of `bladen`, as the script looks it up by name.
        Openpyxl(S(cMaakSjabloon),
                 {file, S(bladen), S(blad), QString::number(vanaf), QString::number(rijen), QString::number(tot)});
        return QFile::exists(file);
    }

    static QStringList Werkboek(const QString& file)
    {
        // A workbook that was read gives at least one line per sheet, the one with #, so an empty
        // list means that openpyxl could not run and the caller can skip its test.
        return Openpyxl(S(cLeesWerkboek), {file}).split(u'\n', Qt::SkipEmptyParts);
    }

    // Document 2 from the menu on the centre, December fetched.
    TVWODocument2Form* Document2(int maand = 3, bool ophalen = true)
    {
        auto* form = OpenFromMenu<TVWODocument2Form>();
        if (!form)
            return nullptr;
        // The list begins with September: index 3 is December and -1 leaves no month chosen.
        // Without a month AFetch is disabled, so -1 goes together with `ophalen` false.
        Child<QComboBox>(form, "CBMaand")->setCurrentIndex(maand);
        if (ophalen)
            Trigger(form, "AFetch");
        return form;
    }

    // Document 3B from the menu on the centre with the source of that index.
    TVWODocument3BForm* Document3B(int bron = 0, bool ophalen = true)
    {
        auto* form = OpenFromMenu<TVWODocument3BForm>();
        if (!form)
            return nullptr;
        // The buttons are named RBBron0 to RBBron3, and the job gets the source as a bit: index 0
        // gives 1, 1 gives 2, 2 gives 4 and 3 gives 8. The choice has to come before the fetch,
        // which locks the sources.
        Child<QRadioButton>(form, QStringLiteral("RBBron%1").arg(bron).toLatin1().constData())->setChecked(true);
        if (ophalen)
            Trigger(form, "AFetch");
        return form;
    }

    // One string per row, the fields joined by bars in the order of `velden`, in the order of the
    // dataset, so the comparisons check the sorting too. An empty field leaves nothing between its
    // bars.
    static QStringList Rijen(TDataSet& ds, const QStringList& velden)
    {
        QStringList rijen;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList waarden;
            for (const QString& veld : velden)
                waarden << ds.FieldByName(veld)->AsString();
            rijen << waarden.join(u'|');
        }
        // Back to the first row, so that the loop does not leave the dataset at its end for the
        // rest of the test.
        ds.First();
        return rijen;
    }

    // Counts the rows of the job's type under whatever job id, so 0 means that no run of that job
    // has left rows behind.
    int JobRijen(int job) { return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1").arg(job)).toInt(); }

    // GoogleTest builds a new fixture for each test, so each test starts with an empty folder,
    // which is removed with its files at the end.
    QTemporaryDir FDir;
    QString FPrintFile;
};

// --- the rules ---------------------------------------------------------------------

TEST_F(VwodocumentenTest, TheMonthLiesInTheSchoolYearsBeginYearOrForJanuaryToAugustInTheNext)
{
    // Index is the position in the month box and Maand the calendar month: index + 9, less 12 when
    // that passes 12. So 3 gives 12 and 4 gives 13 - 12 = 1.
    struct TGeval
    {
        int Index, Maand;
        QDate Eerste, Laatste;
    };
    // The school year is given by its begin year 2024: September to December stay in 2024, January
    // to August fall in 2025. Both sides of the turn of the year and the last index are here.
    const TGeval gevallen[] = {
        {0, 9, QDate(2024, 9, 1), QDate(2024, 9, 30)},   {3, 12, QDate(2024, 12, 1), QDate(2024, 12, 31)},
        {4, 1, QDate(2025, 1, 1), QDate(2025, 1, 31)},   {5, 2, QDate(2025, 2, 1), QDate(2025, 2, 28)},
        {11, 8, QDate(2025, 8, 1), QDate(2025, 8, 31)},
    };
    for (const TGeval& g : gevallen) {
        EXPECT_EQ(Vwodocumenten::MaandVanIndex(g.Index), g.Maand) << g.Index;
        EXPECT_EQ(Vwodocumenten::EersteDag(2024, g.Maand), g.Eerste) << g.Index;
        EXPECT_EQ(Vwodocumenten::LaatsteDag(2024, g.Maand), g.Laatste) << g.Index;
    }
    // The leap day follows the calendar year of the month, not the begin year: February of school
    // year 2023 lies in 2024 and has 29 days.
    EXPECT_EQ(Vwodocumenten::LaatsteDag(2023, 2), QDate(2024, 2, 29));
    EXPECT_EQ(Vwodocumenten::MaandLabel(2024, 1), S("01/01/2025 ... 31/01/2025"));
    EXPECT_EQ(Vwodocumenten::MaandLabel(2024, 12), S("01/12/2024 ... 31/12/2024"));
    // -1 stands for nothing chosen, for the index as well as for the begin year and the month. It
    // gives -1, an empty label or an invalid date, which is what a form without a month shows.
    EXPECT_EQ(Vwodocumenten::MaandVanIndex(-1), -1);
    EXPECT_TRUE(Vwodocumenten::MaandLabel(-1, 1).isEmpty());
    EXPECT_TRUE(Vwodocumenten::MaandLabel(2024, -1).isEmpty());
    EXPECT_FALSE(Vwodocumenten::EersteDag(2024, -1).isValid());
}

// A module code that is empty, blank or eight zeros counts as no module. Code and name then both
// come from the group, never one from each.
TEST_F(VwodocumentenTest, ALineWithoutAModuleCodeIsNamedByItsAdministrativeGroup)
{
    const struct
    {
        const char* Module;
        const char* Code;
        const char* Naam;
    } gevallen[] = {{"NT2-A2", "NT2-A2", "Module"}, {"00000000", "317900", "Groep"}, {"", "317900", "Groep"},
                    {"  ", "317900", "Groep"}};
    for (const auto& g : gevallen) {
        const Vwodocumenten::TEenheid e = Vwodocumenten::Eenheid(S(g.Module), S("Module"), S("317900"), S("Groep"));
        EXPECT_EQ(e.Code, S(g.Code)) << g.Module;
        EXPECT_EQ(e.Naam, S(g.Naam)) << g.Module;
    }
    // The code is cut to eight characters: 123456789 becomes 12345678. An empty group does no harm
    // as long as there is a module code.
    EXPECT_EQ(Vwodocumenten::Eenheid(S("123456789"), S("M"), S(""), S("")).Code, S("12345678"));
}

// The result is the number of the counter, 3 to 6 for J_INTEGER3 to J_INTEGER6, and 0 for a code
// that is in none of the groups. The codes are mostly the edges of the groups with neighbours just
// outside, such as 25 and 26 or 83 and 84; blanks around a code are ignored and a text gives 0.
TEST_F(VwodocumentenTest, TheJobsCountWorkSituationsByTheirGroupAndRoundHoursHalfUp)
{
    const std::pair<const char*, int> codes[] = {{"5", 3},  {"10", 3}, {"20", 3}, {"3", 4},  {"21", 4},  {"25", 4},
                                                 {"23", 5}, {"81", 6}, {"83", 6}, {"4", 0},  {"26", 0},  {"84", 0},
                                                 {"", 0},   {"WERK", 0}, {" 11 ", 3}};
    for (const auto& [code, kolom] : codes)
        EXPECT_EQ(Vwodocumentjobs::Werksituatiekolom(S(code)), kolom) << code;
    // 2.5 is the tie that goes up, 2.49 stays at 2. A negative number of hours gives 0 and not -1.
    EXPECT_EQ(Vwodocumentjobs::HeleUren(2.5), 3);
    EXPECT_EQ(Vwodocumentjobs::HeleUren(2.49), 2);
    EXPECT_EQ(Vwodocumentjobs::HeleUren(0), 0);
    EXPECT_EQ(Vwodocumentjobs::HeleUren(-1), 0);
}

// --- Document 2 --------------------------------------------------------------------

TEST_F(VwodocumentenTest, Document2OpensOnThePreferredCentreItsMainStructureAndTheWorkDatesYear)
{
    // Opened without a month, to see what the form fills in by itself and that fetching waits for
    // a month.
    TVWODocument2Form* form = Document2(-1, false);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("VWO Hulpschermen: Document 2 opvullen"));
    EXPECT_EQ(form->TabCaption(), S("VWO document 2 opvullen"));
    EXPECT_EQ(form->Instelling(), cCentrum);
    EXPECT_EQ(form->Hoofdstructuur(), cHoofdstructuur);
    EXPECT_EQ(form->Schooljaar(), cSchooljaar2026);
    EXPECT_FALSE(Enabled(form, "AFetch"));
    EXPECT_TRUE(Child<QLabel>(form, "LMaand")->text().isEmpty());
    auto* maand = Child<QComboBox>(form, "CBMaand");
    // Index 4 is January, which for a school year that begins in 2026 falls in 2027; going back to
    // 3 returns to 2026.
    maand->setCurrentIndex(4);
    EXPECT_EQ(Child<QLabel>(form, "LMaand")->text(), S("01/01/2027 ... 31/01/2027"));
    EXPECT_EQ(form->MaandVan(), QDate(2027, 1, 1));
    maand->setCurrentIndex(3);
    EXPECT_EQ(Child<QLabel>(form, "LMaand")->text(), S("01/12/2026 ... 31/12/2026"));
    EXPECT_TRUE(Enabled(form, "AFetch"));
    // There are no rows yet, so there is nothing to clear or to save, although a month is chosen.
    EXPECT_FALSE(Enabled(form, "AClear"));
    EXPECT_FALSE(Enabled(form, "ASave"));
    // Another school year moves the month; another institution has no main structure.
    Child<TQumoLookupEdit>(form, "LUSchooljaar")->SetLookupID(1);
    // The month box still stands on December; only the year under it has changed, to the one that
    // begins in 2025.
    EXPECT_EQ(form->MaandTot(), QDate(2025, 12, 31));
    Child<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(7701);
    // -1 is the value for no main structure. Fetching stays possible, so a main structure is not
    // required.
    EXPECT_EQ(form->Hoofdstructuur(), -1);
    EXPECT_TRUE(Enabled(form, "AFetch"));
}

TEST_F(VwodocumentenTest, FetchingRunsJob329WithItsSixValuesAndCountsTheMonthsParticipants)
{
    TVWODocument2Form* form = Document2();
    ASSERT_NE(form, nullptr);
    // The order of the values is fixed: institution, first and last day of the school year, first
    // and last day of the month, main structure. Comparing the whole list also shows that the
    // fetch ran the job just once.
    EXPECT_EQ(FJobs, QStringList{S("%1:95301,2026-09-01,2027-06-30,2026-12-01,2026-12-31,92901").arg(form->JobID())});
    // J_INTEGER2 counts the participants, the next four those in each group of work situations.
    // The four need not add up to the first: BOEK1-MA has 2 = 1 + 1, but NT2A1-DO has 4
    // participants and no counted situation. Variants without participants, such as NT2A1-HVK,
    // keep their row.
    EXPECT_EQ(Rijen(*form->CDSDocument(), {S("IMV_AFKORTING"), S("J_INTEGER2"), S("J_INTEGER3"), S("J_INTEGER4"),
                                           S("J_INTEGER5"), S("J_INTEGER6")}),
              (QStringList{S("BOEK1-MA|2|1|1|0|0"), S("BOEK2-WO|1|0|0|1|0"), S("NT2A1-DO|4|0|0|0|0"),
                           S("NT2A1-HV|1|0|0|0|1"), S("NT2A1-HVK|0|0|0|0|0"), S("NT2A1-MA|2|0|0|0|0"),
                           S("NT2A1-TP|3|0|0|0|0"), S("NT2A2-HV|0|0|0|0|0"), S("REK1-MA|3|1|0|0|0"),
                           S("REK1-WO|1|0|0|0|0"), S("SPA1-TP|2|0|0|0|0"), S("SPA2-WO|0|0|0|0|0"),
                           S("SPA2-ZA|1|0|0|0|0")}));
    // After a fetch the form has to be cleared before it can fetch again, which is why the other
    // months below start with AClear.
    EXPECT_FALSE(Enabled(form, "AFetch"));
    EXPECT_TRUE(Enabled(form, "AClear"));
    EXPECT_TRUE(Enabled(form, "ASave"));
    auto* grid = Child<TQumoDBgrid>(form, "GRDocument");
    QStringList koppen;
    // The headings are taken from the grid's model, in the order the user sees them.
    for (int c = 0; c < grid->Model().columnCount(); ++c)
        koppen << grid->Model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(koppen, (QStringList{S("Ing. Mod. Var."), S("Lesplaats"), S("Studiegebied"), S("Off. Opleiding"),
                                   S("Opleidingsvariant"), S("Off. Module"), S("Les Van"), S("Les Tot"),
                                   S("Lestijden"), S("Registratiemoment"), S("Aantal Cursisten"),
                                   S("Cursisten 10-20&5"), S("Cursisten 21,22,24,25&3"), S("Cursisten 23"),
                                   S("Cursisten 81,82,83")}));
    // September: the classes that began later are not there yet.
    Trigger(form, "AClear");
    // Index 0 is September. BOEK2-WO is left out because it begins after the 30th, while BOEK1-MA,
    // which starts on 14/09/2026, is in.
    Child<QComboBox>(form, "CBMaand")->setCurrentIndex(0);
    Trigger(form, "AFetch");
    // Each fetch adds an entry, so the last one is this month's. Only the two month dates differ
    // from December; the school year's dates stay.
    EXPECT_EQ(FJobs.last(), S("%1:95301,2026-09-01,2027-06-30,2026-09-01,2026-09-30,92901").arg(form->JobID()));
    EXPECT_FALSE(Rijen(*form->CDSDocument(), {S("IMV_AFKORTING")}).contains(S("BOEK2-WO")));
    EXPECT_TRUE(Rijen(*form->CDSDocument(), {S("IMV_AFKORTING")}).contains(S("BOEK1-MA")));
    // March: the variants of the first semester have ended.
    Trigger(form, "AClear");
    // Index 6 is 6 + 9 - 12 = 3, March of 2027. BOEK1-MA ended on 25/01/2027 and must be gone.
    Child<QComboBox>(form, "CBMaand")->setCurrentIndex(6);
    Trigger(form, "AFetch");
    const QStringList maart = Rijen(*form->CDSDocument(), {S("IMV_AFKORTING"), S("VLP_NUMMER")});
    EXPECT_TRUE(maart.contains(S("NT2A2-HV|2"))) << maart.join(u' ').toStdString();
    EXPECT_TRUE(maart.filter(S("BOEK")).isEmpty()) << maart.join(u' ').toStdString();
    EXPECT_TRUE(maart.filter(S("REK")).isEmpty()) << maart.join(u' ').toStdString();
}

// The thirteen rows for December land on rows 5 to 17 in the order of the dataset, so NT2A1-HV is
// on row 8, NT2A2-HV on 12 and REK1-WO on 14. J_INTEGER2 to J_INTEGER5 go to N, P, R and T: 2, 1,
// 1 and 0 for BOEK1-MA. An expected text that ends in a colon, as for E5, also passes when the
// cell is not there.
TEST_F(VwodocumentenTest, SavingWritesANewWorkbookWithBothSheetsFromTheFifthRow)
{
    TVWODocument2Form* form = Document2();
    ASSERT_NE(form, nullptr);
    const QString bestand = Bestand("doc2.xlsx");
    form->SetBestand(bestand);
    Trigger(form, "ASave");
    // The file does not exist yet, so no question is expected; the message names the full path.
    EXPECT_EQ(FDialogs.Last().Text, S("Gegevens werden weggeschreven naar bestand\r\n") + bestand);
    EXPECT_EQ(FDialogs.Last().Type, mtInformation);
    const QStringList cellen = Werkboek(bestand);
    if (cellen.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // In a new workbook both sheets are made, Reden before doc2.
    EXPECT_EQ(cellen.filter(S("#")), (QStringList{S("#Reden"), S("#doc2")}));
    // The first row: texts, dates as short dates, integers as numbers.
    for (const char* cel : {"doc2!B5=str:BOEK1-MA", "doc2!E5=str:", "doc2!I5=str:Boekhouden",
                            "doc2!J5=str:14/09/2026", "doc2!K5=str:25/01/2027", "doc2!N5=int:2", "doc2!P5=int:1",
                            "doc2!R5=int:1", "doc2!T5=int:0", "doc2!L5=int:0", "doc2!B14=str:REK1-WO",
                            "doc2!C12=str:2", "doc2!F12=str:Nederlands tweede taal A2",
                            "doc2!E12=str:Nederlands tweede taal", "doc2!L12=int:60", "doc2!M12=str:26/10/2026",
                            "doc2!T8=int:0", "doc2!N8=int:1"})
        EXPECT_TRUE(cellen.contains(S(cel)) || (S(cel).endsWith(u':') && cellen.filter(S(cel)).isEmpty()))
            << cel << "\n" << cellen.join(u'\n').toStdString();
    // Nothing above the fifth row, nothing of J_INTEGER6 or other columns.
    for (const QString& cel : cellen.filter(S("doc2!"))) {
        // Takes the cell name out of a line: "doc2!B5=str:BOEK1-MA" gives B5.
        const QString ref = cel.section(u'!', 1).section(u'=', 0, 0);
        int rij = -1, kolom = -1;
        ASSERT_TRUE(Xlsx::ParseCellName(ref, rij, kolom)) << cel.toStdString();
        // ParseCellName counts rows from 0, so 4 is the fifth row. The column is compared with
        // Document2Kolommen in the same way.
        EXPECT_GE(rij, 4) << cel.toStdString();
        EXPECT_TRUE(Vwodocumenten::Document2Kolommen().contains(kolom)) << cel.toStdString();
    }
    // One cell in column B for each of the thirteen variants, so no row is missing or written
    // twice.
    EXPECT_EQ(cellen.filter(S("doc2!B")).size(), 13);
}

TEST_F(VwodocumentenTest, ATemplateKeepsItsOtherSheetsAndCellsAndLosesTheEarlierFill)
{
    TVWODocument2Form* form = Document2();
    ASSERT_NE(form, nullptr);
    const QString bestand = Bestand("sjabloon.xlsx");
    // The earlier fill covers rows 5 to 20 and the columns A to T, row 21 stays empty and B22
    // holds "onder". The new document needs rows 5 to 17, so rows 18 to 20 have to be emptied, but
    // just in the columns the document writes, and the clearing must not reach B22.
    if (!Sjabloon(bestand, "Reden,Info,doc2", "doc2", 5, 16, 20))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    form->SetBestand(bestand);
    // The answer must be ready before ASave is triggered. The question shows the file's name
    // without its folder.
    FDialogs.ExpectQuestion(mrYes, S("Bestand <sjabloon.xlsx> bestaat reeds.\r\nMag dit bestand overschreven worden?"));
    Trigger(form, "ASave");
    const QStringList cellen = Werkboek(bestand);
    // Sheets are found by name, so the Info sheet between the two makes no difference and their
    // order is kept.
    EXPECT_EQ(cellen.filter(S("#")), (QStringList{S("#Reden"), S("#Info"), S("#doc2")}));
    for (const char* cel : {"Reden!A1=str:Kop Reden", "Info!A1=str:Kop Info", "doc2!A1=str:Kop doc2",
                            "doc2!B4=str:Naam", "doc2!B5=str:BOEK1-MA", "doc2!B17=str:SPA2-ZA",
                            // columns the document does not write keep the earlier fill
                            "doc2!A5=str:oud5", "doc2!D19=str:oud19", "doc2!G20=str:oud20", "doc2!O18=str:oud18",
                            "doc2!W20=str:eigen20", "doc2!B22=str:onder"})
        EXPECT_TRUE(cellen.contains(S(cel))) << cel << "\n" << cellen.join(u'\n').toStdString();
    // The earlier fill's rows below the new ones are gone in the written columns.
    for (const char* weg : {"doc2!B18=", "doc2!B20=", "doc2!N19=", "doc2!T20=", "doc2!J18=", "doc2!E5="})
        EXPECT_TRUE(cellen.filter(S(weg)).isEmpty()) << weg << "\n" << cellen.join(u'\n').toStdString();
}

// Both sheets are required, and the case of a name counts: "reden" does not pass for Reden. The
// message names the sheet that is missing.
TEST_F(VwodocumentenTest, AWorkbookWithoutTheSheetsIsRefusedAndKeptAsItWas)
{
    TVWODocument2Form* form = Document2();
    ASSERT_NE(form, nullptr);
    const struct
    {
        const char* Bladen;
        const char* Gevuld;
        const char* Blad;
    } gevallen[] = {{"doc2,Info", "Info", "Reden"}, {"Reden,Info", "Info", "doc2"}, {"reden,doc2", "doc2", "Reden"}};
    for (const auto& g : gevallen) {
        const QString bestand = Bestand("zonder.xlsx");
        // Sjabloon judges by the file being there, so the workbook of the previous case must not
        // remain.
        QFile::remove(bestand);
        if (!Sjabloon(bestand, g.Bladen, g.Gevuld, 5, 1, 3))
            GTEST_SKIP() << "python3-openpyxl is not installed";
        // Kept as bytes, because a workbook that is saved again with the same cells would still be
        // a change.
        const QByteArray voor = Inhoud(bestand);
        form->SetBestand(bestand);
        // The question about overwriting comes before the check of the sheets, so each case needs
        // its own answer.
        FDialogs.ExpectQuestion(mrYes, S("bestaat reeds"));
        Trigger(form, "ASave");
        EXPECT_EQ(FDialogs.Last().Text,
                  S("Rekenblad bevat geen blad met naam %1\r\nWegschrijven van gegevens niet mogelijk!!!").arg(S(g.Blad)))
            << g.Bladen;
        EXPECT_EQ(Inhoud(bestand), voor) << g.Bladen;
    }
}

TEST_F(VwodocumentenTest, WithoutAFileNameOrWithTheOverwriteDeclinedNothingIsWritten)
{
    TVWODocument2Form* form = Document2();
    ASSERT_NE(form, nullptr);
    // A folder without a file name.
    form->SetBestand(FDir.path() + S("/"));
    // A path that ends in a slash is enough to enable ASave, so the missing name is reported at
    // saving. An entirely empty name, further on, disables the action instead.
    Trigger(form, "ASave");
    EXPECT_EQ(FDialogs.Last().Text, S("Geen bestandsnaam opgegeven...\r\nGegevens worden niet weggeschreven!"));
    // No file of whatever name may have been made in the folder.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList());
    // No file name at all: nothing to save.
    form->SetBestand(QString());
    EXPECT_FALSE(Enabled(form, "ASave"));
    // The overwrite declined.
    const QString bestand = Bestand("bestaat.xlsx");
    {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("niet aanraken");
    }
    form->SetBestand(bestand);
    FDialogs.ExpectQuestion(mrNo, S("Bestand <bestaat.xlsx> bestaat reeds."));
    // Counted before saving, so that the one dialog more is the question itself: after a No there
    // is no message of success or failure.
    const int voor = FDialogs.Count();
    Trigger(form, "ASave");
    EXPECT_EQ(FDialogs.Count(), voor + 1);
    EXPECT_EQ(Inhoud(bestand), QByteArray("niet aanraken"));
    // An old binary workbook cannot be written.
    form->SetBestand(Bestand("doc2.xls"));
    // The name decides: .xls is refused with a message that points to .xlsx, and no file is made.
    Trigger(form, "ASave");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S(".xlsx"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(QFile::exists(Bestand("doc2.xls")));
}

TEST_F(VwodocumentenTest, Document2PrintsItsRowsWithItsParameters)
{
    TVWODocument2Form* form = Document2();
    ASSERT_NE(form, nullptr);
    // Prints to a PDF of its own and gives back the parameters the report received, as name=value.
    const QStringList params = PrintParams(form, S("Document 2"), FDir.filePath(S("doc2.pdf")));
    // Maand is the calendar month 12, not the index 3 of the box, and the dates are in the
    // day/month/year form of the screen.
    for (const QString& p : {S("JobID=%1").arg(form->JobID()), S("IS_ID=95301"), S("SJ_ID=2"), S("Maand=12"),
                             S("BeginDatum=01/12/2026"), S("EindDatum=31/12/2026"), S("HoofdStruc=92901")})
        EXPECT_TRUE(params.contains(p)) << p.toStdString() << "\n" << params.join(u'|').toStdString();
    // The parameters alone do not show that rows were printed, so the text of the PDF is searched
    // for the period and for some of the rows.
    const QString pdf = Pdftext::Text(FDir.filePath(S("doc2.pdf")));
    for (const char* tekst : {"Document 2", "Periode 01/12/2026 ... 31/12/2026", "BOEK1-MA", "REK1-WO",
                              "Nederlands tweede taal A2"})
        EXPECT_TRUE(pdf.contains(S(tekst))) << tekst << "\n" << pdf.toStdString();
}

TEST_F(VwodocumentenTest, TheFolderOfTheFileBoxIsKeptInTheScreensSettings)
{
    const QString map = FDir.filePath(S("departement"));
    ASSERT_TRUE(QDir().mkpath(map));
    {
        // Where an older version kept it.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        // Must be on disk before the form opens, as the form takes its folder from the settings
        // then; UpdateFile writes what TMemIniFile holds in memory.
        ini.WriteString(S("VWODocument2"), S("InitialDIR"), map);
        ini.UpdateFile();
    }
    TVWODocument2Form* form = Document2(3, false);
    ASSERT_NE(form, nullptr);
    // The settings hold just the folder; the form adds its own file name doc2.xlsx.
    EXPECT_EQ(form->Bestand(), map + QDir::separator() + S("doc2.xlsx"));
    // The folder "elders" does not have to exist, since saving the settings only takes the folder
    // part of the name.
    form->SetBestand(FDir.filePath(S("elders/doc2.xlsx")));
    form->SaveFormSettings();
    // A new object reads the file again, so this sees what the form really wrote.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    // The folder now stands in a section that begins with the form's name, and the old section is
    // emptied, so the two places cannot contradict each other.
    EXPECT_EQ(ini.ReadString(S("TVWODocument2Form.VWODocument2"), S("InitialDIR"), QString()),
              FDir.filePath(S("elders")));
    EXPECT_TRUE(ini.ReadString(S("VWODocument2"), S("InitialDIR"), QString()).isEmpty());
}

TEST_F(VwodocumentenTest, ClearingAndClosingCleanTheJobsRowsAndTheServerChecksTheRight)
{
    TVWODocument2Form* form = Document2();
    ASSERT_NE(form, nullptr);
    const int job = form->JobID();
    EXPECT_GT(JobRijen(329), 0);
    Trigger(form, "AClear");
    // Clearing removes the rows on the server as well as closing the dataset of the form.
    EXPECT_EQ(JobRijen(329), 0);
    EXPECT_FALSE(form->CDSDocument()->Active());
    Trigger(form, "AFetch");
    // A form keeps its job id for as long as it is open; a second fetch uses it again.
    EXPECT_EQ(form->JobID(), job);
    QPointer<TVWODocument2Form> weg(form);
    EXPECT_TRUE(form->CloseForm());
    // Qt deletes an object after deleteLater in the event loop, which does not run here, so the
    // waiting deletions are carried out by hand before the rows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(JobRijen(329), 0);

    // The six values in the order the form sends them, with -1 for no main structure. They are
    // well formed, so the refusal is about the right and not about the data.
    const QVariant data = Serverjobs::CreateJobData(
        {cCentrum, QDate(2026, 9, 1), QDate(2027, 6, 30), QDate(2026, 12, 1), QDate(2026, 12, 31), -1});
    // The user has both screens at level 1, which is not enough to run their jobs. The jobs are
    // called directly, so it is the server that refuses and not a disabled button.
    FServer.CreateUser(S("lezer"), {{S("TVWODocument2Form"), 1}, {S("TVWODocument3BForm"), 1}});
    auto lezer = FServer.Login(S("lezer"));
    EXPECT_TRUE(Fout([&] { Serverjobs::ExecuteJob(*lezer, 329, Serverjobs::GetJobID(*lezer), data); })
                    .contains(S("Onvoldoende rechten")));
    EXPECT_TRUE(Fout([&] {
                    Serverjobs::ExecuteJob(*lezer, 330, Serverjobs::GetJobID(*lezer),
                                           Serverjobs::CreateJobData({cCentrum, cCentrum, QDate(2026, 12, 17), 1, 60}));
                }).contains(S("Onvoldoende rechten")));
    // Data the jobs cannot use.
    auto& connection = *FServer.Connection();
    const int id = Serverjobs::GetJobID(connection);
    // A main structure that is given must belong to the institution; here the message gives both
    // ids.
    EXPECT_EQ(Fout([&] {
                  Serverjobs::ExecuteJob(connection, 329, id,
                                         Serverjobs::CreateJobData({cCentrum, QDate(2026, 9, 1), QDate(2027, 6, 30),
                                                                    QDate(2026, 12, 1), QDate(2026, 12, 31), 1}));
              }),
              S("De hoofdstructuur 1 hoort niet bij de instelling 95301."));
    // Each list breaks one thing: 3 is not one of the source values 1, 2, 4 or 8, the last value
    // may not be 0, the date must be a date, and all five values must be there.
    for (const QVariantList& slecht : {QVariantList{cCentrum, 95301, QDate(2026, 12, 17), 3, 60},
                                       QVariantList{cCentrum, 95301, QDate(2026, 12, 17), 1, 0},
                                       QVariantList{cCentrum, 95301, S("geen datum"), 1, 60},
                                       QVariantList{cCentrum, 95301, QDate(2026, 12, 17), 1}})
        EXPECT_TRUE(Fout([&] { Serverjobs::ExecuteJob(connection, 330, id, Serverjobs::CreateJobData(slecht)); })
                        .contains(S("ongeldige jobgegevens")));
    // The school comes first and the institution second. Both are valid in form, but they do not
    // belong together, which has its own message.
    EXPECT_EQ(Fout([&] {
                  Serverjobs::ExecuteJob(connection, 330, id,
                                         Serverjobs::CreateJobData({cCentrum, 7701, QDate(2026, 12, 17), 1, 60}));
              }),
              S("De instelling 7701 hoort niet bij de school 95301."));
}

// --- Document 3B -------------------------------------------------------------------

TEST_F(VwodocumentenTest, Document3BFromTheAssignmentsNamesAnAdministrativeGroupByItsCode)
{
    // Source 0 sends bit 1 and is the one that reads the assignments, through a provider of its
    // own; the other three share DSPVWODoc3BVWOStructuur.
    TVWODocument3BForm* form = Document3B();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("PS Document VWO Document 3B aanmaken"));
    EXPECT_EQ(form->TabCaption(), S("Document 3B aanmaken"));
    EXPECT_EQ(form->School(), cCentrum);
    EXPECT_EQ(form->Instelling(), cCentrum);
    // The date box opens on the work date, and that date goes to the job as its third value.
    EXPECT_EQ(Child<TQumoDBDateEdit>(form, "DEDatum")->Date(), QDate(2026, 12, 17));
    EXPECT_EQ(FJobs, QStringList{S("%1:95301,95301,2026-12-17,1,60").arg(form->JobID())});
    EXPECT_EQ(form->CDSDocument()->ProvName(), S("DSPVWODoc3BOpdrachten"));
    // Two rows of the same teacher: one with a module, and one without, which takes code and name
    // from the administrative group and has an empty study area and training.
    EXPECT_EQ(Rijen(*form->CDSDocument(), {S("PS_STAMBOEKNUMMERLESGEVER"), S("PS_NAAMLESGEVER"), S("CODEEENHEID"),
                                           S("EENHEID"), S("VSG_CODE"), S("OV_OMSCHRIJVING"), S("UREN")}),
              (QStringList{S("27012210190|Smets|NT2-A2|Nederlands tweede taal A2|NT2|Nederlands tweede taal|12"),
                           S("27012210190|Smets|317900|Administratieve ondersteuning volwassenenonderwijs|||4")}));
    // The rows belong to the source they were fetched from, so the sources are locked until
    // AClear. The layout only matters when saving and stays free.
    EXPECT_FALSE(Child<QGroupBox>(form, "RGBron")->isEnabled());
    EXPECT_TRUE(Child<QCheckBox>(form, "CBLayoutDepartement")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(form, "CBLayoutDepartement")->isChecked());
    auto* grid = Child<TQumoDBgrid>(form, "GRDocument");
    EXPECT_EQ(grid->VisibleColumns(),
              (QStringList{S("PS_STAMBOEKNUMMERLESGEVER"), S("PS_NAAMLESGEVER"), S("PS_VOORNAAMLESGEVER"),
                           S("CODEEENHEID"), S("OO_OMSCHRIJVING"), S("EENHEID"), S("VSG_OMSCHRIJVING"), S("VSG_CODE"),
                           S("OV_OMSCHRIJVING"), S("UREN"), S("OV_RUBRICERING")}));
    // Clearing gives the sources back.
    Trigger(form, "AClear");
    EXPECT_TRUE(Child<QGroupBox>(form, "RGBron")->isEnabled());
    // Clearing on this screen removes the rows of job 330 as it does for 329.
    EXPECT_EQ(JobRijen(330), 0);
}

TEST_F(VwodocumentenTest, EverySourceOfTheStructureGivesItsTeachersAndHours)
{
    // Bron is the index of the radio button and Bit what the job gets for it, 1 shifted left by
    // Bron. The rows hold teacher, variant and hours, sorted by teacher; one with 0 hours, as
    // Claes has in source 3, still gets a row.
    const struct
    {
        int Bron;
        int Bit;
        QStringList Rijen;
    } gevallen[] = {
        {1, 2, {S("Smets|NT2A2-HV|50")}},
        // The lapsed lesson does not count; 150 minutes are 3 hours.
        {2, 4, {S("Claes|NT2A2-HV|3"), S("Smets|NT2A2-HV|6")}},
        {3, 8, {S("Claes|NT2A2-HV|0"), S("Smets|NT2A2-HV|40")}},
    };
    for (const auto& g : gevallen) {
        TVWODocument3BForm* form = Document3B(g.Bron);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(FJobs.last(), S("%1:95301,95301,2026-12-17,%2,60").arg(form->JobID()).arg(g.Bit));
        EXPECT_EQ(form->CDSDocument()->ProvName(), S("DSPVWODoc3BVWOStructuur"));
        // Heuvelland's other variants name no teacher.
        QStringList rijen = Rijen(*form->CDSDocument(), {S("PS_NAAMLESGEVER"), S("IMV_ID"), S("UREN")});
        // Puts the name for the id, to keep the expected rows readable. The bars on both sides
        // make sure that only the whole middle field is replaced, not digits elsewhere.
        for (QString& r : rijen)
            r.replace(S("|92901|"), S("|NT2A2-HV|"));
        EXPECT_EQ(rijen, g.Rijen) << g.Bit;
        // The fetch has locked the sources of this form, so the next source starts on a new one.
        delete form;
    }
}

TEST_F(VwodocumentenTest, Document3BWritesTextsFromRow19LeavingEmptyFieldsAndItsForeignColumns)
{
    // A teacher without a register number.
    Exec(S("UPDATE PERSONEEL SET PS_STAMBOEKNUMMER = NULL WHERE PS_ID = 6"));
    // Index 3 is the source with two teachers: Claes with 0 hours on row 19 and Smets with 40 on
    // row 20. The register number was removed before this, because the rows are made at the fetch.
    TVWODocument3BForm* form = Document3B(3);
    ASSERT_NE(form, nullptr);
    const QString bestand = Bestand("Doc3B.xlsx");
    form->SetBestand(bestand);
    Trigger(form, "ASave");
    EXPECT_EQ(FDialogs.Last().Text, S("Gegevens werden weggeschreven naar bestand\r\n") + bestand);
    const QStringList cellen = Werkboek(bestand);
    if (cellen.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // A new workbook gets one sheet, and the hours are written as texts, "0" and "40", unlike the
    // counts of Document 2, which are numbers.
    EXPECT_EQ(cellen.filter(S("#")), QStringList{S("#Doc3B")});
    for (const char* cel : {"Doc3B!B19=str:Claes", "Doc3B!C19=str:Lies", "Doc3B!D19=str:NT2-A2", "Doc3B!K19=str:0",
                            "Doc3B!G19=str:Nederlands tweede taal A2", "Doc3B!H19=str:Nederlands tweede taal",
                            "Doc3B!I19=str:Nederlands tweede taal", "Doc3B!A20=str:27012210190",
                            "Doc3B!B20=str:Smets", "Doc3B!K20=str:40"})
        EXPECT_TRUE(cellen.contains(S(cel))) << cel << "\n" << cellen.join(u'\n').toStdString();
    // Claes has no register number; an empty field leaves its cell empty.
    EXPECT_TRUE(cellen.filter(S("Doc3B!A19=")).isEmpty());
    // An empty field makes no cell at all, so it does not show up as an empty text either.
    EXPECT_TRUE(cellen.filter(S("Doc3B!E19=")).isEmpty());
    for (const QString& cel : cellen.filter(S("Doc3B!"))) {
        int rij = -1, kolom = -1;
        ASSERT_TRUE(Xlsx::ParseCellName(cel.section(u'!', 1).section(u'=', 0, 0), rij, kolom));
        // Rows count from 0 here, so 18 is row 19; nothing may stand above it in a new workbook.
        EXPECT_GE(rij, 18) << cel.toStdString();
        EXPECT_TRUE(Vwodocumenten::Document3BKolommen().contains(kolom)) << cel.toStdString();
    }
}

TEST_F(VwodocumentenTest, TheDepartmentsLayoutMustExistAndKeepsItsCellsAroundTheRows)
{
    TVWODocument3BForm* form = Document3B();
    ASSERT_NE(form, nullptr);
    auto* layout = Child<QCheckBox>(form, "CBLayoutDepartement");
    // With the department's layout the file is a form to be filled in, so a name that does not
    // exist is a warning and not a reason to make a new workbook.
    layout->setChecked(true);
    form->SetBestand(Bestand("ontbreekt.xlsx"));
    Trigger(form, "ASave");
    EXPECT_EQ(FDialogs.Last().Text, S("Bestand <ontbreekt.xlsx> bestaat niet...\r\nGegevens worden niet weggeschreven!"));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    EXPECT_FALSE(QFile::exists(Bestand("ontbreekt.xlsx")));

    const QString bestand = Bestand("layout.xlsx");
    // An earlier fill of five rows, 19 to 23, in the columns A to N, with "onder" in B25 after the
    // empty row 24. The first sheet is called Personeel and not Doc3B: the rows go into it all the
    // same.
    if (!Sjabloon(bestand, "Personeel,Toelichting", "Personeel", 19, 5, 14))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    form->SetBestand(bestand);
    // The layout is written into without a question.
    Trigger(form, "ASave");
    EXPECT_EQ(FDialogs.Last().Text, S("Gegevens werden weggeschreven naar bestand\r\n") + bestand);
    // The document has two rows, 19 and 20, so rows 21 to 23 must be emptied in its own columns,
    // while F, J, L and N keep the old texts. H20 and I20 must be empty too: the administrative
    // group has nothing there, and the old text may not show through.
    const QStringList cellen = Werkboek(bestand);
    EXPECT_EQ(cellen.filter(S("#")), (QStringList{S("#Personeel"), S("#Toelichting")}));
    for (const char* cel : {"Personeel!A1=str:Kop Personeel", "Toelichting!A1=str:Kop Toelichting",
                            "Personeel!B18=str:Naam", "Personeel!B19=str:Smets", "Personeel!K19=str:12",
                            // the administrative group's code and name
                            "Personeel!D20=str:317900",
                            "Personeel!G20=str:Administratieve ondersteuning volwassenenonderwijs",
                            "Personeel!K20=str:4", "Personeel!F19=str:oud19", "Personeel!J20=str:oud20",
                            "Personeel!L21=str:oud21",
                            "Personeel!N23=str:oud23", "Personeel!W23=str:eigen23", "Personeel!B25=str:onder"})
        EXPECT_TRUE(cellen.contains(S(cel))) << cel << "\n" << cellen.join(u'\n').toStdString();
    // The earlier fill: gone where the document writes, also under an empty field.
    for (const char* weg : {"Personeel!H20=", "Personeel!I20=", "Personeel!B21=", "Personeel!K23=", "Personeel!G22="})
        EXPECT_TRUE(cellen.filter(S(weg)).isEmpty()) << weg << "\n" << cellen.join(u'\n').toStdString();
}

// The name has 245 + 5 = 250 characters. That still fits the usual limit of 255 on Linux, so the
// old file can be made, but a temporary name more than five characters longer does not, and the
// write fails after the question was answered with yes.
TEST_F(VwodocumentenTest, AFailedWriteKeepsTheOldFileAndAnXlsNameIsRefused)
{
    TVWODocument3BForm* form = Document3B();
    ASSERT_NE(form, nullptr);
    // A name so long that no temporary file can stand beside it.
    const QString bestand = FDir.filePath(QString(245, u'd') + S(".xlsx"));
    {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("het vorige document");
    }
    form->SetBestand(bestand);
    FDialogs.ExpectQuestion(mrYes, S("bestaat reeds."));
    Trigger(form, "ASave");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("kan niet geschreven worden"))) << FDialogs.Last().Text.toStdString();
    // The old contents survive because the failure comes before the file itself is touched.
    EXPECT_EQ(Inhoud(bestand), QByteArray("het vorige document"));

    // The refusal of .xls holds for this screen as well, and no question comes first.
    form->SetBestand(Bestand("Doc3B.xls"));
    Trigger(form, "ASave");
    EXPECT_TRUE(FDialogs.Last().Text.contains(S(".xlsx"))) << FDialogs.Last().Text.toStdString();
    EXPECT_FALSE(QFile::exists(Bestand("Doc3B.xls")));
}

TEST_F(VwodocumentenTest, Document3BPrintsItsRowsWithItsParameters)
{
    TVWODocument3BForm* form = Document3B();
    ASSERT_NE(form, nullptr);
    // The report of Document 3B gets the school and the work date instead of a month and an
    // institution.
    const QStringList params = PrintParams(form, S("Document 3B data"), FDir.filePath(S("doc3b.pdf")));
    for (const QString& p : {S("JobID=%1").arg(form->JobID()), S("WerkDatum=17/12/2026"), S("SC_ID=95301")})
        EXPECT_TRUE(params.contains(p)) << p.toStdString() << "\n" << params.join(u'|').toStdString();
    // The searched texts come from both rows, the one with the module code and the one with the
    // administrative group, so neither may be missing in print.
    const QString pdf = Pdftext::Text(FDir.filePath(S("doc3b.pdf")));
    for (const char* tekst : {"Document 3B data", "Op datum 17/12/2026", "Smets", "317900", "Administratieve",
                              "27012210190", "NT2-A2"})
        EXPECT_TRUE(pdf.contains(S(tekst))) << tekst << "\n" << pdf.toStdString();
}

} // namespace
