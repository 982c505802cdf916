// The policy information per education level on the demo school: job 287
// fetched through the screens, the tabs filtering the rows already read, the
// net hours of the totals and the variants' providers and columns.

#include "policy/Frmaanvangsbegeleiding.h"
#include "policy/Frmbeleidsinformatie.h"
#include "policy/Frminterimseindecontract.h"
#include "rtl/Literal.h"

#include "Pdftext.h"
#include "Staffmoduletest.h"
#include "Testserver.h"
#include "comn/Mgrapp.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Key of the institution Sint-Michiels as the scope lookup takes it. Interruption() writes the
// same 2 as a literal in OP_SCHOOL_FK, so the two have to change together.
constexpr int cSintMichiels = 2;

// The fixture for the screen tests. A test prepares rows in the database, opens a screen with
// Open(), runs job 287 with Fetch(), then compares what the datasets show (Shown) with what the
// server still stores (JobRows). The plain TEST cases further down call free functions and need
// neither server nor screen.
class BeleidsinformatieTest : public TStaffModuleTest
{
protected:
    BeleidsinformatieTest() : TStaffModuleTest("BeleidsinformatieTest") {}

    // Creates the screen by its registered name and casts it to T. A name that does not match T
    // gives a null pointer and a failure that does not stop the test, so each caller asserts on
    // the pointer before using it.
    template <class T>
    T* Open(const char* className)
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(className)));
        EXPECT_NE(form, nullptr) << className;
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // Returns void because a fatal gtest assertion needs that. Such an assertion leaves only this
    // helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test itself when the
    // fetch action is not enabled.
    static void Fetch(TBeleidsInformatieBasis* form, qint64 scope, const QDate& datum)
    {
        form->LookupScope()->SetLookupID(scope);
        form->EDDatum()->SetDate(datum);
        ASSERT_TRUE(form->AOphalen()->isEnabled());
        form->AOphalen()->trigger();
    }

    // "type record|field value" of the rows the dataset shows.
    static QStringList Shown(TDataSet& ds, const char* field)
    {
        QStringList rows;
        // The walk ends past the last row, so a caller that reads fields afterwards has to call
        // First() again. The rows are those the current filter lets through, and the type record
        // in front shows which filter was at work, as in "10|Van Acker Katrien".
        for (ds.First(); !ds.Eof(); ds.Next())
            rows << ds.FieldByName(S("J_TYPERECORD"))->AsString() + S("|") + ds.FieldByName(S(field))->AsString();
        return rows;
    }

    // Counts in the table itself, not through a screen's dataset. It therefore shows whether the
    // job was cleaned, even when the screen still holds its rows or is already gone.
    int JobRows(int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 287 AND J_JOBID = %1").arg(jobID)).toInt();
    }

    // A TBS-PA interruption (062) of Katrien Van Acker over the date, and a
    // TAO assignment of Bart De Wilde's colleague at Sint-Michiels.
    void Interruption()
    {
        // The code is added only when the demo data lacks it. A second row for '062' would make
        // the subselect in the next insert return two values, and that insert would fail.
        if (Value(S("SELECT COUNT(*) FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '062'")).toInt() == 0)
            Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) "
                   "VALUES (99062, 'TPDO', '062', 'TBS-PA voorafgaand aan het rustpensioen')"));
        // The period from 1 November to 31 December covers 1 December 2026, the date the secondary
        // test fetches for. Outside it the hours of DO 62 expected there would not arise.
        Exec(S("INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, DO_EINDDATUM) "
               "VALUES (99001, 1, (SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'TPDO' AND P_CODE = '062'), "
               "'2026-11-01', '2026-12-31')"));
        Exec(S("INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_BEGINDATUM, "
               "OP_EINDDATUM, OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_TAO) "
               "VALUES (99101, 3, 4, 2, '2026-09-01', '2027-06-30', 50000, 220000, 8103, '+')"));
    }
};

TEST_F(BeleidsinformatieTest, TheSecondaryScreenFetchesJob287AndFiltersItsTabsWithoutTheServer)
{
    // Has to come before the fetch: the job works out its rows when it runs, so an interruption
    // added later would not be in them.
    Interruption();
    auto* form = Open<TBeleidsInformatieSOForm>("TBeleidsInformatieSOForm");
    ASSERT_NE(form, nullptr);
    // -1 stands for "no job yet". The first fetch gives the screen a positive number.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(form->EDDatum()->Date(), QDate::currentDate());
    ASSERT_NO_FATAL_FAILURE(Fetch(form, cSintMichiels, QDate(2026, 12, 1)));
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    TDataSet& info = *form->CDSBeleidsInfo();
    TDataSet& ambt = *form->CDSBeleidsInfoAmbt();
    TDataSet& vte = *form->CDSBeleidsInfoVTE();
    ASSERT_TRUE(info.Active() && ambt.Active() && vte.Active()) << FDialogs.Texts().join(S(" / ")).toStdString();
    // The type record follows from the tab: the tens are the tab index plus one, and the units are
    // 0 for the detail rows and 1 for the totals. Tab 0 gives 10 and 11, tab 1 gives 20 and 21,
    // and the totals of tab 2 are 31.
    EXPECT_EQ(info.Filter(), S("J_TYPERECORD = 10"));
    EXPECT_EQ(ambt.Filter(), S("J_TYPERECORD = 11"));
    // ATO 1: assignment 103 (2 of 22 hours), interrupted by the 062.
    EXPECT_EQ(Shown(info, "Naam"), (QStringList{"10|Van Acker Katrien"}));
    info.First();
    EXPECT_DOUBLE_EQ(info.FieldByName(S("J_URENTELLER"))->AsFloat(), 2.0);
    EXPECT_EQ(info.FieldByName(S("J_URENNOEMER"))->AsInteger(), 22);
    // The interruption covers the whole assignment, so all 2 hours count as DO 62 hours.
    EXPECT_DOUBLE_EQ(info.FieldByName(S("J_URENDO62"))->AsFloat(), 2.0);
    // Net hours: 11 without TBSOB.
    ambt.First();
    EXPECT_DOUBLE_EQ(ambt.FieldByName(S("J_TOTAALUREN"))->AsFloat(), 2.0);
    // 2 hours in total less 2 of DO 62 leaves 0.
    EXPECT_DOUBLE_EQ(ambt.FieldByName(S("NETTOUREN"))->AsFloat(), 0.0);
    // Tells a calculated zero from an empty field; on type record 31 below the field really is
    // null.
    EXPECT_FALSE(ambt.FieldByName(S("NETTOUREN"))->IsNull());
    EXPECT_EQ(vte.FieldByName(S("J_TYPERECORD"))->AsInteger(), 6);

    // The server's rows go; the tabs still show what was read.
    Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 287"));
    form->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(info.Filter(), S("J_TYPERECORD = 20"));
    EXPECT_EQ(ambt.Filter(), S("J_TYPERECORD = 21"));
    EXPECT_EQ(Shown(info, "AM_OMSCHRIJVING"), (QStringList{"20|Leraar secundair onderwijs graad 1"}));
    // 21: 8 hours, 8 of DO 62, 2 of TBSOB: TBSOB counts too.
    ambt.First();
    // 8 - 8 - 2 = -2. The result may go below zero and is not cut off at 0.
    EXPECT_DOUBLE_EQ(ambt.FieldByName(S("NETTOUREN"))->AsFloat(), -2.0);
    form->Tabs()->setCurrentIndex(2);
    EXPECT_EQ(Shown(info, "Naam").size(), 1);
    ambt.First();
    EXPECT_EQ(ambt.FieldByName(S("J_TYPERECORD"))->AsInteger(), 31);
    EXPECT_TRUE(ambt.FieldByName(S("NETTOUREN"))->IsNull()) << "no net hours on type record 31";

    // A second fetch cleans the first and reopens all three.
    form->Tabs()->setCurrentIndex(0);
    // The rows were deleted from the table above, so this fetch has to fill it anew. It does so
    // under the same job number.
    ASSERT_NO_FATAL_FAILURE(Fetch(form, cSintMichiels, QDate(2026, 12, 1)));
    EXPECT_EQ(form->JobID(), jobID);
    // The count after one run is the measure for the next. If the second fetch did not clean
    // first, its rows would be added to these under the same number and the count would be higher.
    const int rows = JobRows(jobID);
    EXPECT_GT(rows, 0);
    ASSERT_NO_FATAL_FAILURE(Fetch(form, cSintMichiels, QDate(2026, 12, 1)));
    EXPECT_EQ(JobRows(jobID), rows) << "the earlier run is cleaned first";
    EXPECT_TRUE(info.Active() && ambt.Active() && vte.Active());

    // Changing the institution closes the results.
    form->LookupScope()->SetLookupID(1);
    EXPECT_FALSE(info.Active() || ambt.Active() || vte.Active());

    // Closing cleans the job.
    ASSERT_NO_FATAL_FAILURE(Fetch(form, cSintMichiels, QDate(2026, 12, 1)));
    // Makes sure there is something to clean, as otherwise the count of 0 after closing would
    // prove nothing.
    EXPECT_GT(JobRows(jobID), 0);
    // The job number was copied earlier, so the rows can still be counted once the form is gone.
    delete form;
    EXPECT_EQ(JobRows(jobID), 0);
}

TEST_F(BeleidsinformatieTest, TheVariantsReadTheirOwnProvidersAndTypeRecords)
{
    // Info and Totaal are the providers expected behind the detail rows and the totals. Several
    // variants share a pair; only the primary screen has a totals provider of its own, and a sixth
    // tab.
    struct TCase
    {
        const char* Class;
        const char* Info;
        const char* Totaal;
        int VTE;
        int Tabs;
    } cases[] = {
        {"TBeleidsInformatieBOForm", "DSPPSSelectBeleidsInfoBO", "DSPPSSelectBeleidsInfoBOTotaal", 4, 6},
        {"TBeleidsInformatieSOForm", "DSPPSSelectBeleidsInfoSO", "DSPPSSelectBeleidsTotaalSO", 6, 5},
        {"TBeleidsInformatieLCForm", "DSPPSSelectBeleidsInfoSO", "DSPPSSelectBeleidsTotaalSO", 6, 5},
        {"TBeleidsInformatieInternatenForm", "DSPPSSelectBeleidsInfoSO", "DSPPSSelectBeleidsTotaalSO", 6, 5},
        {"TBeleidsInformatieSGForm", "DSPPSSelectBeleidsInfoVWO", "DSPPSSelectBeleidsTotaalSO", 5, 5},
        {"TBeleidsInformatieVWOForm", "DSPPSSelectBeleidsInfoVWO", "DSPPSSelectBeleidsTotaalSO", 7, 5},
    };
    for (const TCase& c : cases) {
        // Puts the class name in the message of every failure within this round of the loop.
        SCOPED_TRACE(c.Class);
        // The form is created but not shown, and no job runs. The base class is enough here,
        // because only members common to the variants are checked.
        auto* form = dynamic_cast<TBeleidsInformatieBasis*>(FormManager().CreateForm(nullptr, S(c.Class)));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->CDSBeleidsInfo()->ProvName(), S(c.Info));
        EXPECT_EQ(form->CDSBeleidsInfoAmbt()->ProvName(), S(c.Totaal));
        EXPECT_EQ(form->Tabs()->count(), c.Tabs);
        // These two variants hide the tabs at index 2 and 3 instead of removing them, so the tabs
        // behind them keep their index and the type records that follow from it.
        if (QString::fromLatin1(c.Class).endsWith(S("SGForm")) || QString::fromLatin1(c.Class).endsWith(S("VWOForm"))) {
            EXPECT_FALSE(form->Tabs()->isTabVisible(2));
            EXPECT_FALSE(form->Tabs()->isTabVisible(3));
        }
        // Hidden tabs still count: the last tab of every screen is the
        // full-time equivalents.
        form->LookupScope()->SetLookupID(-1);
        delete form;
    }

    // Primary: institution De Zonnebloem, the permanent teacher (ATO 4).
    auto* bo = Open<TBeleidsInformatieBOForm>("TBeleidsInformatieBOForm");
    ASSERT_NE(bo, nullptr);
    ASSERT_NO_FATAL_FAILURE(Fetch(bo, 1, QDate(2026, 12, 1)));
    bo->Tabs()->setCurrentIndex(1);
    ASSERT_TRUE(bo->CDSBeleidsInfo()->Active()) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_TRUE(Shown(*bo->CDSBeleidsInfo(), "J_PS_NAAM").contains(S("20|De Wilde Bart")));
    TDataSet& totalen = *bo->CDSBeleidsInfoAmbt();
    // Moves to the totals row of office 102; the comparison below reads its fields from that row.
    ASSERT_TRUE(totalen.Locate(S("J_AM_CODE"), S("102")));
    // The expected value comes from the row's own fields, so no hours of the demo school are fixed
    // here. Only TBSOB is taken off, whereas type record 21 of the secondary screen also loses the
    // hours of DO 62.
    EXPECT_DOUBLE_EQ(totalen.FieldByName(S("NETTOUREN"))->AsFloat(),
                     totalen.FieldByName(S("J_TOTAALUREN"))->AsFloat() - totalen.FieldByName(S("J_URENTBSOB"))->AsFloat());
    bo->Tabs()->setCurrentIndex(4);
    EXPECT_FALSE(Shown(*bo->CDSBeleidsInfoVTE(), "J_VTEAANGESTELD").isEmpty());
    EXPECT_TRUE(Shown(*bo->CDSBeleidsInfoVTE(), "J_VTEAANGESTELD").first().startsWith(S("4|")));
    // The date closes the primary screen's results.
    bo->EDDatum()->SetDate(QDate(2026, 12, 2));
    EXPECT_FALSE(bo->CDSBeleidsInfo()->Active());
    delete bo;
}

TEST_F(BeleidsinformatieTest, TheSchoolCommunityShowsItsInstitutionsAndTheVWOColumnsOnTheBox)
{
    auto* form = Open<TBeleidsInformatieSGForm>("TBeleidsInformatieSGForm");
    ASSERT_NE(form, nullptr);
    // The scope is a school community on this screen, not an institution; the report further down
    // receives the same key as SG_ID=1.
    ASSERT_NO_FATAL_FAILURE(Fetch(form, 1, QDate(2026, 12, 1)));
    form->Tabs()->setCurrentIndex(1);
    // Both schools of the community: ATO 2 at Sint-Michiels, ATO 4 at De Zonnebloem.
    const QStringList shown = Shown(*form->CDSBeleidsInfo(), "Naam");
    EXPECT_TRUE(shown.contains(S("20|De Wilde Bart")) && shown.contains(S("20|Van Acker Katrien")))
        << shown.join(S(", ")).toStdString();
    TQumoDBgrid* ato1 = form->GridOpdrachten(0);
    TQumoDBgrid* ato24 = form->GridOpdrachten(1);
    ASSERT_TRUE(ato1 && ato24);
    EXPECT_FALSE(ato1->ColumnVisible(S("J_VWOMODULE")));
    EXPECT_TRUE(ato24->ColumnVisible(S("J_VWOMODULE")));
    QCheckBox* box = form->CBVWOTonen();
    ASSERT_NE(box, nullptr);
    // Before the first click the two grids differ: J_VWOMODULE is hidden in the first and visible
    // in the second. From the first click on, the box governs both together, so ticking shows the
    // VWO columns in both grids and unticking hides them in both.
    box->click();
    EXPECT_TRUE(ato1->ColumnVisible(S("J_VWOMODULE")));
    EXPECT_TRUE(ato24->ColumnVisible(S("J_VWOSTUDIEGEBIED")));
    box->click();
    EXPECT_FALSE(ato1->ColumnVisible(S("J_OFFOSPOPLEIDING")));
    EXPECT_FALSE(ato24->ColumnVisible(S("J_OFFOSPOPLEIDING")));

    // The report gets the job only for "Beleidsinformatie".
    QStringList sent;
    // Keeps the parameters of the latest export, so each check has to follow directly on its own
    // ReportExport.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
    const QString pdf = FConfig.filePath(S("beleidsinfo.pdf"));
    form->ReportExport(S("Ponderatie"), S("PDF"), pdf, false);
    EXPECT_FALSE(sent.filter(S("JobID=")).size()) << sent.join(S(", ")).toStdString();
    // The report takes the date as day/month/year: 01/12/2026 is 1 December.
    EXPECT_TRUE(sent.contains(S("SG_ID=1")) && sent.contains(S("DatumSituatie=01/12/2026")));
    form->ReportExport(S("Beleidsinformatie"), S("PDF"), pdf, false);
    EXPECT_TRUE(sent.contains(S("JobID=%1").arg(form->JobID())));
    EXPECT_FALSE(Pdftext::Text(pdf).isEmpty());
}

TEST_F(BeleidsinformatieTest, AScreenClosedBeforeAnyFetchCleansNothing)
{
    QList<int> cleaned;
    TServerJobHandler recorder;
    recorder.Execute = [](TEmbeddedSession&, int, const QVariant&) { return TJobResult{}; };
    recorder.Clean = [&cleaned](TEmbeddedSession&, int jobID, const QVariant&) { cleaned << jobID; };
    recorder.RightsKey = S("*");
    // Takes the place of the real job 287 before the screen opens, so that any cleaning request of
    // the screen ends up in the list.
    FServer.Server().RegisterJobHandler(287, std::move(recorder));
    auto* form = Open<TBeleidsInformatieVWOForm>("TBeleidsInformatieVWOForm");
    ASSERT_NE(form, nullptr);
    // Closing is the moment a screen cleans its job. This one never fetched and has no job number,
    // so no request may reach the server.
    delete form;
    EXPECT_TRUE(cleaned.isEmpty());
}

TEST(InterimsEindeContract, TheFractionKeepsBothNumbersWithTwoDecimals)
{
    const QString breuk = Frminterimseindecontract::Opdrachtbreuk(12, 22);
    // Accepts a comma or a point, as the decimal separator can depend on the locale. The fraction
    // is not simplified: 12 of 22 stays 12/22 and does not become 6/11.
    EXPECT_TRUE(QRegularExpression(S("^12[.,]00/22[.,]00$")).match(breuk).hasMatch()) << breuk.toStdString();
}

TEST_F(BeleidsinformatieTest, TheInterimsListShowsTheTemporaryAssignmentsEndingInThePeriod)
{
    auto* form = Open<TInterimsEindeContractForm>("TInterimsEindeContractForm");
    ASSERT_NE(form, nullptr);
    form->LookupSG()->SetLookupID(1);
    // The community alone is not enough; fetching becomes possible once both ends of the period
    // are filled in.
    EXPECT_FALSE(form->AOphalen()->isEnabled());
    form->EDStart()->SetDate(QDate(2026, 12, 1));
    form->EDEinde()->SetDate(QDate(2026, 12, 31));
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    form->AOphalen()->trigger();
    TDataSet& rows = *form->CDSInterimsEindeContract();
    ASSERT_TRUE(rows.Active()) << FDialogs.Texts().join(S(" / ")).toStdString();
    // Assignment 103 (ATO 1) ends on 17 December; the permanent one does not.
    QStringList shown;
    // The decimal comma is turned into a point, so the expected text holds under either separator.
    for (rows.First(); !rows.Eof(); rows.Next())
        shown << rows.FieldByName(S("PS_NAAM"))->AsString() + S("|") + rows.FieldByName(S("Instelling"))->AsString()
                     + S("|") + rows.FieldByName(S("Opdrachtbreuk"))->AsString().replace(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(shown, (QStringList{"Van Acker|SMZ-Sint-Michiels|2.00/22.00"}));
    delete form;
}

TEST(Aanvangsbegeleiding, ThePeriodCountsBackFromTheSchoolYear)
{
    using Frmaanvangsbegeleiding::Periode;
    // The second argument is the number of years to go back: 2023 - 1 = 2022, so the period runs
    // from 1 September 2022 to 30 June 2023. With 0 it is the school year that starts in 2023
    // itself.
    EXPECT_EQ(Periode(S("2023"), 1), std::make_pair(QDate(2022, 9, 1), QDate(2023, 6, 30)));
    EXPECT_EQ(Periode(S("2023"), 0), std::make_pair(QDate(2023, 9, 1), QDate(2024, 6, 30)));
    // "2023-24" is not taken as a year, and the count then starts from the current one. In 2026,
    // going back 2 gives 1 September 2024 to 30 June 2025.
    const int jaar = QDate::currentDate().year();
    EXPECT_EQ(Periode(S("2023-24"), 2), std::make_pair(QDate(jaar - 2, 9, 1), QDate(jaar - 1, 6, 30)));
}

TEST_F(BeleidsinformatieTest, TheInductionListFiltersOnThePeriodAndTodaysService)
{
    // Pieter Coppens's service is his contract 5 alone (the demo also has
    // him teach at the arts school since 2021).
    Exec(S("DELETE FROM DIENSTVERBAND WHERE DV_PERSONEEL_FK = 4 AND DV_ID <> 5"));
    // The end date is filled in when the test runs, so the service ends exactly today and the test
    // covers the last day that still counts.
    Exec(S("UPDATE DIENSTVERBAND SET DV_VAN = '2025-10-01', DV_TOT = '%1' WHERE DV_ID = 5")
             .arg(QDate::currentDate().toString(Qt::ISODate)));
    auto* form = Open<TAanvangsbegeleidingForm>("TAanvangsbegeleidingForm");
    ASSERT_NE(form, nullptr);
    form->LookupSG()->SetLookupID(1);
    // The screen chooses a school year by itself; the test sets only the community.
    ASSERT_GT(form->LookupSchooljaar()->GetLookupID(), 0);
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    // The year buttons stay disabled until there are rows to filter. After the fetch the first one
    // is checked and the community is locked until the list is cleared.
    EXPECT_FALSE(form->Jaar(0)->parentWidget()->isEnabled());
    form->AOphalen()->trigger();
    TDataSet& rows = *form->CDSAanvangsbegeleiding();
    ASSERT_TRUE(rows.Active()) << FDialogs.Texts().join(S(" / ")).toStdString();
    EXPECT_TRUE(form->Jaar(0)->isChecked());
    EXPECT_FALSE(form->LookupSG()->isEnabled());
    // Work year 2026: "2 jaar" is 2025-2026; the relation ending today counts.
    form->Jaar(1)->click();
    EXPECT_EQ(form->Start(), QDate(2025, 9, 1));
    EXPECT_EQ(form->Einde(), QDate(2026, 6, 30));
    QStringList shown;
    for (rows.First(); !rows.Eof(); rows.Next())
        shown << rows.FieldByName(S("PS_ID"))->AsString();
    EXPECT_EQ(shown, (QStringList{"4"}));
    // The service still overlaps the period 2025-2026, so the period alone would keep him. Only
    // the condition on today's service can drop him now.
    Exec(S("UPDATE DIENSTVERBAND SET DV_TOT = '2026-01-31' WHERE DV_ID = 5"));
    // The screen holds the rows it read, so the changed end date shows only after clearing and
    // fetching again.
    Child<QAction>(form, "ALeegmaken")->trigger();
    EXPECT_FALSE(rows.Active());
    EXPECT_TRUE(form->LookupSG()->isEnabled());
    form->AOphalen()->trigger();
    form->Jaar(1)->click();
    EXPECT_EQ(rows.RecordCount(), 0) << "no longer in service today";
    // The box is on from the start, so this click switches it off. The row comes back without
    // another fetch, which shows that it was read and only filtered out.
    form->CBVandaag()->click();
    EXPECT_EQ(rows.RecordCount(), 1);
    delete form;
}

} // namespace
