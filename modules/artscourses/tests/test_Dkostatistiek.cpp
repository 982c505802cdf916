// The pupil statistics of an arts school: the reference date and age-group
// rules, job 244's counts on the demo school with two pupils of the
// fixture, and the screen opened from its menu entry: its choices, tabs,
// totals, pupil lists behind the counts and its prints.

#include "artscourses/Dkostatistiekjobs.h"
#include "Dkofixture.h"
#include "Dkostatistiekregels.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkostatistiek.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

// Tests pupil statistics at three levels: the plain date, age and title rules without a server,
// the rows a job stores in JOBDATA, and the screen that shows, lists and prints those rows. The
// fixture sets up the school, the job and the module; the screen tests then open the form and work
// through one action that fetches on the first trigger and clears on the next. Year and reference
// date are locked while figures are loaded, so a test that changes the date clears first, clicks
// the radio button and fetches again. Expected counts depend on the fixture's SQL data, so a
// change there shifts numbers in several tests.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
// Google Test finds these printers by argument-dependent lookup, hence their place in Qt's
// namespace. The spaced separator between list items keeps them apart from the bare '|' that Rijen
// puts between column values.
static void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// The institution, which comes back as SchoolID(), sc_id and IS_ID. The 7702 that opens a job row
// of record type 1 is a group's key, not this school.
constexpr int cKunstacademie = 7702;

TEST(Dkostatistiek, TheReferenceDateAgeGroupsAndDocumentDLists)
{
    using namespace Dkostatistiekregels;
    // The number is the year in which the school year starts, so the February date falls in the
    // next calendar year. Zero and negative years give an invalid date instead of a wrong one.
    EXPECT_EQ(Referentiedatum(2023, false), QDate(2023, 10, 1));
    EXPECT_EQ(Referentiedatum(2023, true), QDate(2024, 2, 1));
    EXPECT_FALSE(Referentiedatum(0, false).isValid());
    EXPECT_FALSE(Referentiedatum(-1, true).isValid());
    // A lower bound of 0 turns the text into "younger than" the upper bound plus one: 0 to 5 reads
    // as under 6. An upper bound of 999 marks the open-ended group, while 100 is still printed as
    // a real limit.
    EXPECT_EQ(Leeftijdsgroep(0, 5), S("Jonger dan 6 jaar"));
    EXPECT_EQ(Leeftijdsgroep(6, 11), S("Tussen 6 en 11 jaar"));
    EXPECT_EQ(Leeftijdsgroep(25, 100), S("Tussen 25 en 100 jaar"));
    EXPECT_EQ(Leeftijdsgroep(65, 999), S("65 jaar of ouder"));
    const struct
    {
        // Tab is the index of the tab inside Document D and Tarief is in ten-thousandths, so
        // 1040000 is 104,00. On tabs 0 and 2 a tariff of 0 selects another provider that takes no
        // amount; tabs 1 and 3 list by reduction, so even 540000 gives no amount there.
        int Tab;
        qint64 Tarief;
        const char* Provider;
        bool MetBedrag;
    } cases[] = {
        {0, 1040000, "DSPDKOLLDocDTariefMetGeld", true}, {0, 0, "DSPDKOLLDocDTariefZG", false},
        {1, 540000, "DSPDKOLLDocDInschrVT", false},      {2, 300000, "DSPDKOLLDocDTariefExpMetGeld", true},
        {2, 0, "DSPDKOLLDocDTariefExpZG", false},        {3, 0, "DSPDKOLLDocDInschrExpVT", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DocDProvider(DocDRecordType(c.Tab), c.Tarief), S(c.Provider)) << c.Tab;
        EXPECT_EQ(DocDMetBedrag(DocDRecordType(c.Tab), c.Tarief), c.MetBedrag) << c.Tab;
    }
    // The title takes the job's record type, not the tab index: types 3 to 6 belong to tabs 0 to
    // 3.
    EXPECT_EQ(DocDTitel(3, S("Tarief 0,00")), S("Document D;bedragen per tarief;Tarief 0,00"));
    EXPECT_EQ(DocDTitel(6, S("G")), S("Document D;inschrijvingen verminderd tarief - tijdelijk project;G"));
    // The age on 31 December of the school year of the date.
    EXPECT_EQ(Dkostatistiekjobs::LeeftijdOp3112(QDate(2021, 12, 31), QDate(2026, 10, 1)), 5);
    // 1 February 2027 lies in the school year that began in 2026, so the age is taken on 31
    // December 2026: 2026 - 2021 = 5. Using the date's own calendar year would give 6.
    EXPECT_EQ(Dkostatistiekjobs::LeeftijdOp3112(QDate(2021, 1, 1), QDate(2027, 2, 1)), 5);
}

// Gives the screen tests a server with the job registered, the demo data and the loaded module,
// plus helpers that turn datasets, stored rows and the modal pupil list into comparable strings.
class DkostatistiekTest : public TModuleTest
{
protected:
    DkostatistiekTest() : TModuleTest("DkostatistiekTest") {}

    // The base goes first because the steps after it use its server and database. A failed load of
    // the SQL file is fatal here, so Google Test skips the test body but still runs TearDown.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        Dkostatistiekjobs::RegisterDkostatistiekJobs(FServer.Server());
        ASSERT_TRUE(Dkofixture::Laad("dkostatistiek.sql", [this](const QString& sql) { Exec(sql); }));
        // A second school year besides the working year, so a test can show that the reference
        // date follows the chosen year: this one gives 1 October 2023, the working year 1 October
        // 2026.
        Exec(S("INSERT INTO SCHOOLJAAR (SJ_ID, SJ_CODE, SJ_OMSCHRIJVING, SJ_OMSCHRIJVINGKORT, SJ_GELDIGVAN, SJ_GELDIGTOT, "
               "SJ_GELDIGEXT) VALUES (9023, '2023', 'Schooljaar 2023-2024', '2023-2024', '2023-09-01', '2024-06-30', "
               "'2024-08-31')"));
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // Deleting a form can change the list of open forms or take another form with it. The loop
        // therefore runs over a copy of guarded pointers; one whose form is already gone is null,
        // and deleting null does nothing.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Returns null when the menu entry gives no such form, which callers must check with a fatal
    // assert. A wrong master browser is recorded as a failure, but the form is still returned.
    TDKOStatistiekForm* Open()
    {
        auto* form = OpenFromMenu<TDKOStatistiekForm>();
        if (form == nullptr)
            return nullptr;
        EXPECT_NE(dynamic_cast<TDKOBrowseInstellingenForm*>(form->GetMasterBrowserForm()), nullptr);
        return form;
    }

    // Reads the dataset from first to last and joins the named fields of a row with '|'. It moves
    // the cursor and leaves it at the end, so a test that needs a certain row has to locate it
    // afterwards.
    static QStringList Rijen(TDataSet& ds, const QStringList& velden)
    {
        QStringList rows;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList values;
            for (const QString& name : velden)
                values << ds.FieldByName(name)->AsString();
            rows << values.join(u'|');
        }
        return rows;
    }

    // The job's rows of a record type as the server stored them.
    QStringList JobRijen(int jobID, int typeRecord, const QString& kolommen)
    {
        return Rows(S("SELECT %1 FROM JOBDATA WHERE J_JOBID = %2 AND J_JOBTYPE = 244 AND J_TYPERECORD = %3 "
                      "ORDER BY J_ID").arg(kolommen).arg(jobID).arg(typeRecord));
    }

    // The caption and pupils of the list the double click on the grid shows.
    std::pair<QString, QStringList> Dubbelklik(TDKOStatistiekForm* form, QString* provider = nullptr,
                                               QStringList* params = nullptr)
    {
        std::pair<QString, QStringList> result;
        // The handler must be in place before ToonLeerlingen() opens the dialog, and its reject()
        // ends the modal loop so that the call can return. If no dialog appears, the result stays
        // empty and the caller's comparisons fail.
        Modaldialogs::OnModal<TDKOStatistiekLLForm>([&](TDKOStatistiekLLForm& dialog) {
            result.first = dialog.windowTitle();
            result.second = Rijen(*dialog.CDSLeerlingen(), {S("LL_NAAM")});
            if (provider)
                *provider = dialog.CDSLeerlingen()->ProvName();
            // Parameters the provider lacks are skipped, so the size of the list shows which ones
            // it takes. The order is that of the names here, not the provider's. Values are
            // appended, so a caller that reuses its list clears it first.
            if (params)
                for (const char* naam : {"sc_id", "werkdatum", "ag_id", "bedrag", "attest_id"})
                    if (TParam* param = dialog.CDSLeerlingen()->FindParam(S(naam)))
                        *params << S(naam) + S("=") + param->AsString();
            EXPECT_EQ(dialog.LAantal()->text(), QString::number(result.second.size()));
            dialog.reject();
        });
        // Works on the current tab and the current row, which the caller has to select beforehand.
        form->ToonLeerlingen();
        return result;
    }
};

TEST_F(DkostatistiekTest, TheChoiceSetsTheReferenceDateTheFirstTabAndTheReports)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO leerling statistieken"));
    EXPECT_EQ(form->SchoolID(), cKunstacademie);
    EXPECT_EQ(form->ESchooljaar()->GetLookupID(), Adminprefs::WerkJaarID());
    EXPECT_EQ(form->Werkdatum(), QDate(2026, 10, 1));
    EXPECT_TRUE(form->AOphalen()->isEnabled());
    EXPECT_EQ(form->AOphalen()->text(), S("&Ophalen"));
    EXPECT_EQ(form->PCDocumenten()->tabText(0), S("Document A"));
    EXPECT_EQ(form->LTitelAF()->text(), S("Document A : Regelmatige leerlingen per graad/leerjaar/adm.groep"));
    EXPECT_TRUE(form->RapportActief(S("Document A")));
    EXPECT_FALSE(form->RapportActief(S("Document F")));
    EXPECT_FALSE(form->RapportActief(S("Namenlijst document F")));

    // School year 2023 with "1 februari": 1 February 2024.
    form->ESchooljaar()->SetLookupID(9023);
    EXPECT_EQ(form->Werkdatum(), QDate(2023, 10, 1));
    // click() emits the clicked signal as a user's click would; setChecked() would not.
    form->RBFebruari()->click();
    EXPECT_EQ(form->Werkdatum(), QDate(2024, 2, 1));
    EXPECT_EQ(form->PCDocumenten()->tabText(0), S("Document F"));
    EXPECT_EQ(form->LTitelAF()->text(), S("Document F : Financierbare leerlingen per graad/leerjaar/adm.groep"));
    // Documents A and F exclude each other by reference date, and the name list goes with F.
    EXPECT_FALSE(form->RapportActief(S("Document A")));
    EXPECT_TRUE(form->RapportActief(S("Document F")));
    EXPECT_TRUE(form->RapportActief(S("Namenlijst document F")));
    EXPECT_TRUE(form->RapportActief(S("Document E")));
    // The job's input in this order: the school, then the reference date.
    EXPECT_EQ(form->JobWaarden(), (QVariantList{cKunstacademie, QDate(2024, 2, 1)}));
    // Without an institution nothing is fetched.
    form->EInstelling()->SetLookupID(-1);
    EXPECT_FALSE(form->AOphalen()->isEnabled());
}

TEST_F(DkostatistiekTest, Job244CountsTheDemoSchoolAndASecondFetchReusesItsId)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->AOphalen()->trigger();
    ASSERT_TRUE(form->Opgehaald());
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    EXPECT_EQ(form->AOphalen()->text(), S("&Leegmaken"));
    // The choices are locked after the fetch, so the figures on screen keep matching the year and
    // date shown.
    EXPECT_FALSE(form->ESchooljaar()->isEnabled());
    EXPECT_FALSE(form->RBFebruari()->isEnabled());
    const QString af = S("J_INTEGER1, J_SHORTTEXT1, J_INTEGER4, J_INTEGER5, J_INTEGER8, J_INTEGER6, J_INTEGER7");
    // Per group: fundable, 50%, with exemption, regular first and second option.
    EXPECT_EQ(JobRijen(jobID, 1, af), (QStringList{S("17412|316312|0|0|0|0|0"), S("7702|316302|1|0|0|1|0"),
                                                   S("7701|316301|1|1|1|2|1")}));
    // Per age group: fundable and regular men and women, each pupil once.
    EXPECT_EQ(JobRijen(jobID, 2, S("J_INTEGER1, J_INTEGER2, J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7")),
              (QStringList{S("0|5|0|1|0|1"), S("6|11|0|0|0|0"), S("12|17|1|1|1|1"), S("18|24|0|0|0|0"),
                           S("25|64|0|0|0|0"), S("65|999|1|0|1|0")}));
    const QString d = S("J_LONGTEXT1, J_CURRENCY1, J_CURRENCY2, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, "
                        "J_INTEGER8, J_INTEGER5, J_INTEGER6, J_INTEGER7");
    // After the text come the tariff, the amount and five counts, followed by their total, a
    // sequence number and the reduction's key. For 104,00 the counts 0, 1, 0, 1, 0 add up to 2,
    // and 2 x 1040000 = 2080000.
    EXPECT_EQ(JobRijen(jobID, 3, d),
              (QStringList{S("Tarief 0,00|0|0|0|1|0|0|0|1|1|0"), S("Tarief 54,00|540000|540000|0|1|0|0|0|1|2|0"),
                           S("Tarief 104,00|1040000|2080000|0|1|0|1|0|2|3|0")}));
    // Here the last column holds the reduction's key, by which a row can be located; for rows per
    // tariff it is 0.
    EXPECT_EQ(JobRijen(jobID, 4, d), (QStringList{S("Jongvolwassene (18 tot 24 jaar)|540000|540000|0|1|0|0|0|1|1|17433"),
                                                  S("Niets te betalen|0|0|0|1|0|0|0|1|2|17432")}));
    EXPECT_EQ(JobRijen(jobID, 5, d), QStringList{S("Tarief 30,00|300000|300000|0|0|0|1|0|1|1|0")});
    EXPECT_TRUE(JobRijen(jobID, 6, d).isEmpty());

    // The tabs with their totals.
    EXPECT_EQ(form->CDSDocAF()->ParamByName(S("Jobid"))->AsInteger(), jobID);
    // The totals add up the stored columns. Group 316301 has 2 + 1 regular options, and 1 + 1 + 1
    // for fundable, 50% and exemption, so both come to 3.
    EXPECT_EQ(Rijen(*form->CDSDocAF(), {S("J_SHORTTEXT1"), S("Regelmatig"), S("Financierbaar")}),
              (QStringList{S("316312|0|0"), S("316302|1|1"), S("316301|3|3")}));
    // Both totals are present in the dataset; the reference date decides which one is visible, and
    // the February fetch below swaps them.
    EXPECT_TRUE(form->CDSDocAF()->FieldByName(S("Regelmatig"))->Visible());
    EXPECT_FALSE(form->CDSDocAF()->FieldByName(S("Financierbaar"))->Visible());
    EXPECT_EQ(Rijen(*form->CDSDocE(), {S("leeftijdsgroep"), S("Financierbaar"), S("Regelmatig")}),
              (QStringList{S("Jonger dan 6 jaar|1|1"), S("Tussen 6 en 11 jaar|0|0"), S("Tussen 12 en 17 jaar|2|2"),
                           S("Tussen 18 en 24 jaar|0|0"), S("Tussen 25 en 64 jaar|0|0"), S("65 jaar of ouder|1|1")}));
    EXPECT_EQ(Rijen(*form->CDSDocD(), {S("J_LONGTEXT1")}),
              (QStringList{S("Tarief 0,00"), S("Tarief 54,00"), S("Tarief 104,00")}));
    // One dataset serves the four inner tabs and changes its rows along with the tab index.
    form->TCDocD()->setCurrentIndex(1);
    EXPECT_EQ(Rijen(*form->CDSDocD(), {S("J_LONGTEXT1")}),
              (QStringList{S("Jongvolwassene (18 tot 24 jaar)"), S("Niets te betalen")}));
    form->TCDocD()->setCurrentIndex(3);
    EXPECT_TRUE(form->CDSDocD()->IsEmpty());

    // "&Leegmaken", then on 1 February: the rows of the first run are
    // cleaned, the id stays.
    form->AOphalen()->trigger();
    EXPECT_FALSE(form->Opgehaald());
    EXPECT_FALSE(form->CDSDocAF()->Active());
    EXPECT_TRUE(form->RBFebruari()->isEnabled());
    form->RBFebruari()->click();
    form->AOphalen()->trigger();
    EXPECT_EQ(form->JobID(), jobID);
    // Fifteen rows is a single run: record types 1 to 6 gave 3 + 6 + 3 + 2 + 1 + 0 in October.
    // Rows left from the first run would raise the count.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 244").arg(jobID)).toInt(), 15);
    EXPECT_FALSE(form->CDSDocAF()->FieldByName(S("Regelmatig"))->Visible());
    EXPECT_TRUE(form->CDSDocAF()->FieldByName(S("Financierbaar"))->Visible());
    // Bad job data is refused by the server.
    EXPECT_THROW(form->ExecuteJob(TDKOStatistiekForm::JobStatistieken, jobID, TQumoForm::CreateJobData({cKunstacademie})),
                 std::exception);
}

TEST_F(DkostatistiekTest, ADoubleClickListsThePupilsBehindTheCount)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->AOphalen()->trigger();
    ASSERT_TRUE(form->CDSDocAF()->Locate(S("J_INTEGER1"), 7701));
    QString provider;
    QStringList params;
    auto lijst = Dubbelklik(form, &provider, &params);
    EXPECT_EQ(provider, S("DSPDKOLLDocA"));
    EXPECT_EQ(lijst.first, S("Document A;316301;Muziek - piano, tweede graad (3 inschrijvingen)"));
    EXPECT_EQ(lijst.second, (QStringList{S("Claes"), S("Vermeulen"), S("Wouters")}));
    // sc_id, werkdatum and ag_id; no amount or attest.
    ASSERT_EQ(params.size(), 3) << params.join(u',').toStdString();
    EXPECT_EQ(params.value(0), S("sc_id=7702"));
    // Checked by prefix, which leaves the text form of the date open.
    EXPECT_TRUE(params.value(1).startsWith(S("werkdatum=")));
    EXPECT_EQ(params.value(2), S("ag_id=7701"));

    // Document D: a tariff of 0 lists the free enrolments, without `bedrag`.
    form->PCDocumenten()->setCurrentIndex(2);
    ASSERT_TRUE(form->CDSDocD()->Locate(S("J_LONGTEXT1"), S("Tarief 0,00")));
    params.clear();
    lijst = Dubbelklik(form, &provider, &params);
    EXPECT_EQ(provider, S("DSPDKOLLDocDTariefZG"));
    EXPECT_EQ(lijst.first, S("Document D;bedragen per tarief;Tarief 0,00 (1 inschrijvingen)"));
    EXPECT_EQ(lijst.second, QStringList{S("Wouters")});
    // What remains is sc_id and werkdatum: the provider for free enrolments needs no amount.
    EXPECT_EQ(params.size(), 2);
    ASSERT_TRUE(form->CDSDocD()->Locate(S("J_LONGTEXT1"), S("Tarief 104,00")));
    params.clear();
    lijst = Dubbelklik(form, &provider, &params);
    EXPECT_EQ(provider, S("DSPDKOLLDocDTariefMetGeld"));
    EXPECT_EQ(lijst.second, (QStringList{S("Van den Broeck"), S("Vermeulen")}));
    EXPECT_EQ(params.size(), 3) << params.join(u',').toStdString();
    EXPECT_TRUE(params.value(2).startsWith(S("bedrag=104"))) << params.join(u',').toStdString();
    form->TCDocD()->setCurrentIndex(1);
    ASSERT_TRUE(form->CDSDocD()->Locate(S("J_INTEGER7"), 17433));
    lijst = Dubbelklik(form, &provider);
    EXPECT_EQ(provider, S("DSPDKOLLDocDInschrVT"));
    EXPECT_EQ(lijst.first, S("Document D;inschrijvingen verminderd tarief;Jongvolwassene (18 tot 24 jaar) (1 inschrijvingen)"));
    EXPECT_EQ(lijst.second, QStringList{S("Claes")});
    // No Locate is needed, because this tab holds a single row, the tariff of 30,00.
    form->TCDocD()->setCurrentIndex(2);
    lijst = Dubbelklik(form, &provider);
    EXPECT_EQ(provider, S("DSPDKOLLDocDTariefExpMetGeld"));
    EXPECT_EQ(lijst.second, QStringList{S("Wouters")});

    // On 1 February the groups list their fundable pupils (the demo's
    // Mathis, enrolled in October, among them).
    form->AOphalen()->trigger();
    // The trigger above cleared the figures and so enabled this button again. click() does nothing
    // on a disabled button, and the next fetch would then still count for October.
    form->RBFebruari()->click();
    form->AOphalen()->trigger();
    form->PCDocumenten()->setCurrentIndex(0);
    ASSERT_TRUE(form->CDSDocAF()->Locate(S("J_INTEGER1"), 7701));
    lijst = Dubbelklik(form, &provider);
    EXPECT_EQ(provider, S("DSPDKOLLDocF"));
    // Four enrolments against three in October for the same group.
    EXPECT_EQ(lijst.first, S("Document F;316301;Muziek - piano, tweede graad (4 inschrijvingen)"));
}

TEST_F(DkostatistiekTest, TheDocumentsPrintWithTheirParametersInOrder)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->AOphalen()->trigger();
    QStringList params;
    // Each print replaces the captured list, so it holds the parameters of the latest one.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    QTemporaryDir dir;
    // The prints share one file name, so the text is read right after each export, before the next
    // one replaces the file.
    const auto tekst = [&](const char* rapport) {
        const QString pdf = dir.filePath(S("document.pdf"));
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    };
    QString pdf = tekst("Document A");
    for (const char* verwacht : {"Document A", "01/10/2026", "316301", "Muziek - piano, tweede graad", "Totaal reg"})
        EXPECT_TRUE(pdf.contains(S(verwacht))) << verwacht << ": " << pdf.toStdString();
    // Other parameters may come before or after; the five from IS_ID onwards must follow each
    // other in exactly this order.
    const int eerste = params.indexOf(S("IS_ID=7702"));
    ASSERT_GE(eerste, 0) << params.join(u',').toStdString();
    // The same day is passed twice, day first in Werkdatum and month first in SQLWerkdatum:
    // 01/10/2026 and 10/01/2026 are both 1 October.
    EXPECT_EQ(params.mid(eerste, 5),
              (QStringList{S("IS_ID=7702"), S("JOBID=%1").arg(form->JobID()), S("Werkdatum=01/10/2026"),
                           S("SQLWerkdatum=10/01/2026"), S("SJ_ID=%1").arg(Adminprefs::WerkJaarID())}));
    pdf = tekst("Document E");
    for (const char* verwacht : {"Document E", "Jonger dan 6 jaar", "65 jaar of ouder"})
        EXPECT_TRUE(pdf.contains(S(verwacht))) << verwacht << ": " << pdf.toStdString();
    pdf = tekst("Document D");
    for (const char* verwacht : {"Document D", "Tarief 104,00"})
        EXPECT_TRUE(pdf.contains(S(verwacht))) << verwacht << ": " << pdf.toStdString();
    // Document F belongs to 1 February.
    EXPECT_THROW(form->ReportExport(S("Document F"), S("PDF"), dir.filePath(S("f.pdf")), false), std::exception);
    EXPECT_FALSE(QFile::exists(dir.filePath(S("f.pdf"))));
    form->AOphalen()->trigger();
    form->RBFebruari()->click();
    form->AOphalen()->trigger();
    pdf = tekst("Document F");
    // The working year starts in 2026, so its February date is in 2027. The total is now the
    // fundable one, where Document A prints the regular total.
    for (const char* verwacht : {"Document F", "01/02/2027", "Totaal fin"})
        EXPECT_TRUE(pdf.contains(S(verwacht))) << verwacht << ": " << pdf.toStdString();
    pdf = tekst("Namenlijst document F");
    for (const char* verwacht : {"Namenlijst document F", "Claes", "Vermeulen", "Wouters"})
        EXPECT_TRUE(pdf.contains(S(verwacht))) << verwacht << ": " << pdf.toStdString();
}

} // namespace
