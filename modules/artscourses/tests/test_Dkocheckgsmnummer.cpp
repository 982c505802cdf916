// The mobile-number check of an arts school: the rule of a Belgian mobile
// number, the server job 255 on the demo school's arts-school pupils and
// the check screen opened from its menu entry, fetching twice with one job
// id, its empty-result message, its links and its print parameters.

#include "artscourses/Dkogsmnummerjobs.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkocheckleerlinggsmnummer.h"
#include "Frmdkoleerlingfiche.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

// GoogleTest finds PrintTo through the namespace of the argument's type, so these overloads have
// to stand where Qt declares QString. The macros open that namespace when Qt is built with one and
// are empty otherwise. Being static, each test file can have its own pair without clashing at link
// time.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Puts a list on one line, as {a | b}, so that an expected and a found list can be compared by eye
// in a failure.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

constexpr int cKunstacademie = 7702;
// LL_ID of the two pupils whose numbers SetUp rewrites; the expected result rows begin with these
// values.
constexpr int cElla = 13;
constexpr int cWarre = 14;

TEST(Dkogsmnummer, ABelgianMobileNumberIs04FollowedBy5To9AndSevenDigits)
{
    // Spaces, slashes, dots, dashes and brackets don't count, and +32 or 0032 stands for the
    // leading 0: "+32 475 12 34 56" is judged as 0475123456. Refused are a 4 after 04 (0445), nine
    // or eleven digits instead of ten, a letter, another country's prefix and an empty text.
    const struct
    {
        const char* Nummer;
        bool Geldig;
    } cases[] = {
        {"0475123456", true},       {"0475 12 34 56", true},  {"0475/12.34.56", true}, {"+32 475 12 34 56", true},
        {"0032475123456", true},    {"0456 12 34 56", true},  {"0499-12-34-56", true}, {"(0470) 11 22 33", true},
        {"0445 12 34 56", false},   {"09 123 45 67", false},  {"047512345", false},    {"04751234567", false},
        {"+31 6 12345678", false},  {"0475 12 34 5a", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dkogsmnummerjobs::IsBelgischGSMNummer(S(c.Nummer)), c.Geldig) << c.Nummer;
    // An empty number isn't valid by the rule above, yet it gets no remark: a number that was not
    // filled in is no error.
    EXPECT_EQ(Dkogsmnummerjobs::Opmerking(QString()), QString());
    EXPECT_EQ(Dkogsmnummerjobs::Opmerking(S("0475123456")), QString());
    EXPECT_EQ(Dkogsmnummerjobs::Opmerking(S("09 123 45 67")), S("Geen geldig Belgisch GSM nummer"));

    // The valid ones by the numbering plan of python3-phonenumbers, when installed.
    QProcess process;
    process.start(S("/usr/bin/python3"),
                  {S("-c"), S("import phonenumbers as p; "
                              "print([p.is_valid_number(p.parse(n, 'BE')) for n in "
                              "['0475123456', '0456123456', '0499123456', '0445123456', '091234567']])")});
    // False when python3 can't be started or takes more than 30 seconds; a missing module gives a
    // non-zero exit code. The test is then reported as skipped, though an expectation that failed
    // above still makes it fail.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        GTEST_SKIP() << "python3-phonenumbers is not installed";
    // One answer for each number in the order sent. The last two, 0445 and the fixed line, have to
    // be False; trimmed() takes off the line end that print adds.
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), S("[True, True, True, False, False]"));
}

class DkocheckgsmnummerTest : public TModuleTest
{
protected:
    DkocheckgsmnummerTest() : TModuleTest("DkocheckgsmnummerTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The screen's fetch runs its job on the test's server, so the job has to be registered
        // there before a test triggers it.
        Dkogsmnummerjobs::RegisterDkogsmnummerJobs(FServer.Server());
        // Ella: her own mobile in order, her father's a fixed line, an
        // emergency number too short; Warre: his mother's mobile too short.
        Exec(S("UPDATE LEERLING SET LL_GSM = '0475 12 34 56', LL_VADERGSM = '09 123 45 67', LL_MOEDERGSM = NULL, "
               "LL_NOODTELEFOON = '12345' WHERE LL_ID = %1").arg(cElla));
        Exec(S("UPDATE LEERLING SET LL_GSM = '+32 470 11 22 33', LL_VADERGSM = NULL, LL_MOEDERGSM = '0475 12 34', "
               "LL_NOODTELEFOON = NULL WHERE LL_ID = %1").arg(cWarre));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The forms are first copied into guarded pointers. Deleting a form can change the
        // manager's list and may take another form with it; the pointer to that one is then null,
        // and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The forms are gone before the base class tears down what they were opened on.
        TModuleTest::TearDown();
    }

    TDKOCheckLeerlingGSMNummerForm* Open()
    {
        auto* form = OpenFromMenu<TDKOCheckLeerlingGSMNummerForm>();
        if (form == nullptr)
            return nullptr;
        // Opened beside the institution list, on the arts school.
        auto* instellingen = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and can't
        // be used in a function that returns one.
        EXPECT_NE(dynamic_cast<TDKOBrowseInstellingenForm*>(instellingen), nullptr);
        return form;
    }

    // Ten values a row: the pupil, four pairs of a number and its remark (own, father, mother,
    // emergency), and IU_STAMBOEKNUMMER. The cursor is left past the last row, so a test that
    // needs a certain row has to Locate it afterwards.
    QStringList Resultaat(TDKOCheckLeerlingGSMNummerForm* form)
    {
        QStringList rows;
        TDataSet& ds = *form->CDSResult();
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList values;
            for (const char* name : {"LL_ID", "J_TEXT1", "J_LONGTEXT1", "J_TEXT2", "J_LONGTEXT2", "J_TEXT3",
                                     "J_LONGTEXT3", "J_TEXT4", "J_LONGTEXT4", "IU_STAMBOEKNUMMER"})
                values << ds.FieldByName(S(name))->AsString();
            rows << values.join(u'|');
        }
        return rows;
    }
};

TEST_F(DkocheckgsmnummerTest, TheMenuEntryOpensTheCheckThatFetchesOnlyWithAnInstitution)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Hulpschermen nakijken GSM nummer"));
    EXPECT_EQ(form->TabCaption(), S("Nakijken GSM nummer"));
    EXPECT_EQ(form->JobID(), -1);
    // -1 stands for no institution chosen and switches the fetch off; choosing one switches it on
    // again.
    form->LEinstelling()->SetLookupID(-1);
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    form->LEinstelling()->SetLookupID(cKunstacademie);
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    EXPECT_EQ(form->InstellingID(), cKunstacademie);
    EXPECT_EQ(form->SchoolID(), cKunstacademie);
    QStringList links;
    for (const TQumoFormLink& link : form->FormLinks())
        links << link.Name + S("=") + link.FormClassName;
    EXPECT_EQ(links, (QStringList{S("Leerling fiche=TDKOLeerlingFicheForm"), S("Gezin=TDKOLeerlingGezinForm"),
                                  S("Extra adressen=TLeerlingAdresForm")}));
}

TEST_F(DkocheckgsmnummerTest, AFetchListsThePupilsWithNumbersNotInOrderAndReusesItsJobId)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(cKunstacademie);
    // The third value is the emergency box, 0 while it is not ticked, and the last one is the work
    // date.
    EXPECT_EQ(form->JobWaarden(), (QVariantList{cKunstacademie, 1, 0, QDate(2026, 12, 17)}));
    form->AOphalen()->trigger();
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    EXPECT_EQ(form->CDSResult()->ProvName(), S("DSPCheckLLGSMNummer"));
    EXPECT_EQ(form->CDSResult()->ParamByName(S("JobID"))->AsInteger(), jobID);
    // Without the emergency box its number is listed but not judged.
    const QString fout = S("Geen geldig Belgisch GSM nummer");
    // Warre's own number is valid, so its remark stays empty, while his mother's "0475 12 34" is
    // too short and gets one. Ella is listed for her father's fixed line; her emergency number
    // 12345 is shown with an empty remark.
    EXPECT_EQ(Resultaat(form),
              (QStringList{S("14|+32 470 11 22 33||||0475 12 34|%1|||2600002").arg(fout),
                           S("13|0475 12 34 56||09 123 45 67|%1|||12345||2600001").arg(fout)}));

    // The second fetch, with the emergency phone: the rows of the first are
    // cleaned, the id stays.
    form->CBNoodtelefoon()->setChecked(true);
    EXPECT_EQ(form->JobWaarden().at(2), QVariant(1));
    form->AOphalen()->trigger();
    EXPECT_EQ(form->JobID(), jobID);
    // Two rows, one for each pupil. Had the second fetch added its rows to those of the first,
    // there would be four under this job id.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 255").arg(jobID)).toInt(), 2);
    // Ella is the second row. The sole difference with the first fetch is the remark behind 12345,
    // now that the box is ticked.
    EXPECT_EQ(Resultaat(form).value(1), S("13|0475 12 34 56||09 123 45 67|%1|||12345|%1|2600001").arg(fout));

    // Every number in order: the message, no rows.
    Exec(S("UPDATE LEERLING SET LL_VADERGSM = '0476 11 22 33', LL_NOODTELEFOON = NULL WHERE LL_ID = %1").arg(cElla));
    Exec(S("UPDATE LEERLING SET LL_MOEDERGSM = NULL WHERE LL_ID = %1").arg(cWarre));
    FDialogs.Clear();
    // After these updates each number still filled in is valid, and both emergency numbers are
    // empty although the box is still ticked. The job id stays the same even when the result is
    // empty.
    form->AOphalen()->trigger();
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_TRUE(form->CDSResult()->IsEmpty());
    EXPECT_EQ(FDialogs.Last().Text, S("Alle ingevulde GSM nummers zijn in orde."));
}

// The work date is moved after opening and before fetching, so the job has to take it at the
// moment of the fetch. The last step sends two values where JobWaarden gives four, and the error
// has to reach the caller as an exception.
TEST_F(DkocheckgsmnummerTest, OnlyPupilsEnrolledOnTheWorkDateAreChecked)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(cKunstacademie);
    Adminprefs::WerkDatum() = QDateTime(QDate(2026, 9, 2), QTime(8, 0)); // Warre starts on 3 September
    form->AOphalen()->trigger();
    QStringList leerlingen;
    for (const QString& rij : Resultaat(form))
        leerlingen << rij.section(u'|', 0, 0);
    EXPECT_EQ(leerlingen, QStringList{S("13")});
    // Bad job data is refused by the server.
    EXPECT_THROW(form->ExecuteJob(TDKOCheckLeerlingGSMNummerForm::JobNakijkenGSMNummers, form->JobID(),
                                  TQumoForm::CreateJobData({cKunstacademie, 1})),
                 std::exception);
}

TEST_F(DkocheckgsmnummerTest, TheDefaultLinkOpensThePupilFileOfTheRowAndThePrintGetsTheJob)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(cKunstacademie);
    form->AOphalen()->trigger();
    // The link opens the pupil of the current row. The first row is Warre, so without this step
    // the file would be his and not Ella's.
    ASSERT_TRUE(form->CDSResult()->Locate(S("LL_ID"), cElla));
    auto* fiche = dynamic_cast<TDKOLeerlingFicheForm*>(form->OpenDefaultFormLink());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->CDSLeerling()->FieldByName(S("LL_ID"))->AsInteger(), cElla);
    // The result row names no school.
    EXPECT_FALSE(fiche->SchoolID().isValid());
    QStringList params;
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("resultaat.pdf"));
    form->ReportExport(S("Afdruk resultaat"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Nakijken GSM nummers", "Vermeulen", "09 123 45 67", "Geen geldig Belgisch GSM nummer"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // The print gets the job id beside the school and the institution, as it is the job id that
    // tells this fetch from another.
    for (const QString& param : {S("SC_ID=%1").arg(cKunstacademie), S("IS_ID=%1").arg(cKunstacademie),
                                 S("JobID=%1").arg(form->JobID())})
        EXPECT_TRUE(params.contains(param)) << param.toStdString();
}

TEST_F(DkocheckgsmnummerTest, ThePupilFileFindsAnotherPupilOfTheListByName)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEinstelling()->SetLookupID(cKunstacademie);
    form->AOphalen()->trigger();
    // Starts on Ella, so that the search below has to move both the list and the file.
    ASSERT_TRUE(form->CDSResult()->Locate(S("LL_ID"), cElla));
    auto* fiche = dynamic_cast<TDKOLeerlingFicheForm*>(form->OpenDefaultFormLink());
    ASSERT_NE(fiche, nullptr);
    ASSERT_EQ(fiche->CDSLeerling()->FieldByName(S("LL_ID"))->AsInteger(), cElla);

    // The first letters of Warre's name, typed in any case, bring the list
    // and the file to him.
    const QString naam = Value(S("SELECT LL_NAAM FROM LEERLING WHERE LL_ID = %1").arg(cWarre)).toString();
    // The name comes from the database, and three letters are typed from it; a shorter name would
    // not test the search as meant.
    ASSERT_GE(naam.length(), 3);
    auto* zoek = fiche->findChild<QLineEdit*>(S("EZoeken"));
    ASSERT_NE(zoek, nullptr);
    Typing::Type(zoek, naam.left(3).toUpper());
    // The search in the file moves the cursor of the check screen's result, and the file follows
    // it: both have to stand on Warre.
    EXPECT_EQ(form->CDSResult()->FieldByName(S("LL_ID"))->AsInteger(), cWarre);
    EXPECT_EQ(fiche->CDSLeerling()->FieldByName(S("LL_ID"))->AsInteger(), cWarre);
    EXPECT_EQ(fiche->CDSLeerling()->FieldByName(S("LL_NAAM"))->AsString(), naam);
}

} // namespace
