// The policy lists on the demo school: the VKA follow-up of the school
// community (job 358), the service interruptions not fully replaced (job
// 396) and the SES counts of an institution (job 363), fetched through the
// screens as a user does.

#include "policy/Frmnietvervangendos.h"
#include "policy/Frmopvolgingvka.h"
#include "policy/Frmsesparam.h"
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
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Keys of the two institutions the tests choose. The same numbers come back in J_INTEGER1 of the
// community's rows and in the IS_ID parameter of a report.
constexpr int cZonnebloem = 1;
constexpr int cSintMichiels = 2;

// The tests drive each screen through its actions and read the results from its datasets. Deleting
// a form is part of what is tested, because that is when a screen cleans its job on the server.
class BeleidslijstenTest : public TStaffModuleTest
{
protected:
    BeleidslijstenTest() : TStaffModuleTest("BeleidslijstenTest") {}

    // Creates the screen by its class name and shows it. A wrong type is reported with EXPECT,
    // since ASSERT cannot be used in a function that returns a value, so each caller must check
    // for nullptr itself. The caller owns the form and deletes it.
    template <class T>
    T* Open(const char* className)
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(className)));
        EXPECT_NE(form, nullptr) << className;
        if (form)
            Mgrdock::ShowQumoForm(*form);
        return form;
    }

    // Counts straight in the database, so the result does not depend on what the screen's datasets
    // have loaded or filtered.
    int JobRows(int jobType, int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1 AND J_JOBID = %2").arg(jobType).arg(jobID))
            .toInt();
    }

    // "field|field|..." of every row the dataset shows.
    static QStringList Shown(TDataSet& ds, const QStringList& fields)
    {
        QStringList rows;
        // The walk sees only the rows that pass the dataset's current filter, and it leaves the
        // dataset at its end. A test that needs a particular row afterwards must locate it again.
        for (ds.First(); !ds.Eof(); ds.Next()) {
            QStringList values;
            // A number may come back with a decimal comma, depending on the locale. Turning it
            // into a point keeps the expected texts the same everywhere; a comma inside a name
            // would change too.
            for (const QString& field : fields)
                values << ds.FieldByName(field)->AsString().replace(QLatin1Char(','), QLatin1Char('.'));
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Added to the assertions after a fetch: when a dataset stays closed, the texts of the dialogs
    // shown usually tell why.
    QString Errors() const { return FDialogs.Texts().join(S(" / ")); }
};

// --- VKA follow-up

TEST_F(BeleidslijstenTest, TheVKAFollowUpTotalsTheCommunityAndFiltersTheAssignmentsPerInstitution)
{
    auto* form = Open<TOpvolgingVKAForm>("TOpvolgingVKAForm");
    ASSERT_NE(form, nullptr);
    // No job has been taken yet. This screen shows that as -1, while the interruptions screen
    // further on starts at 0.
    EXPECT_EQ(form->JobID(), -1);
    form->LookupSG()->SetLookupID(1);
    const QString naam = form->findChild<QLabel*>(S("LSGNaam"))->text();
    ASSERT_FALSE(naam.isEmpty());
    EXPECT_EQ(form->PanelInstellingen()->title(), S("Overzicht ") + naam);
    EXPECT_EQ(form->PanelTotaal()->title(), S("Totaal ") + naam);
    // The work year 2026-2027 is chosen.
    ASSERT_EQ(form->LookupSchooljaar()->GetLookupID(), 2);
    EXPECT_EQ(form->SJStart(), QDate(2026, 9, 1));
    EXPECT_EQ(form->SJEinde(), QDate(2027, 6, 30));
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    form->AOphalen()->trigger();
    TDataSet& instellingen = *form->CDSInstellingen();
    TDataSet& opdrachten = *form->CDSOpdrachten();
    ASSERT_TRUE(instellingen.Active() && opdrachten.Active() && form->CDSScholengemeenschap()->Active())
        << Errors().toStdString();
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    // The choices are locked while rows are shown, so that the community and school year on the
    // screen keep matching the rows. Emptying unlocks them again.
    EXPECT_FALSE(form->LookupSG()->isEnabled());
    EXPECT_FALSE(form->LookupSchooljaar()->isEnabled());
    EXPECT_TRUE(form->ALeegmaken()->isEnabled());

    // Sofie Martens replaces 6 of 22 hours on the 19 weekdays from 3 to 28
    // November: 6 / 22 x 19 = 5.18 units of Sint-Michiels' 130 points. At
    // the arts school Pieter Coppens replaces Sofie for 4 of 22 hours on the
    // 217 weekdays of the school year: 39.45 units without points of its own.
    QStringList punten;
    // Each line is name, points, units used and balance, where the balance is J_INTEGER3 minus
    // J_FLOAT3: 130 - 5.18 = 124.82 and 0 - 39.45 = -39.45. QString::number writes a point in any
    // locale, so these two columns need no replacing.
    for (instellingen.First(); !instellingen.Eof(); instellingen.Next())
        punten << instellingen.FieldByName(S("J_LONGTEXT1"))->AsString() + S("|")
                      + instellingen.FieldByName(S("J_INTEGER3"))->AsString() + S("|")
                      + QString::number(instellingen.FieldByName(S("J_FLOAT3"))->AsFloat(), 'f', 2) + S("|")
                      + QString::number(instellingen.FieldByName(S("J_FLOAT4"))->AsFloat(), 'f', 2);
    EXPECT_EQ(punten, (QStringList{"BAZ|45|0.00|45.00", "SMZ|130|5.18|124.82", "ZCV|0|0.00|0.00",
                                   "ZKA|0|39.45|-39.45"}));
    // The labels show whole numbers for the community: 5.18 + 39.45 = 44.63 becomes 45 used, the
    // points are 45 + 130 = 175, and 130 remain.
    EXPECT_EQ(form->LabelVerbruikt()->text(), S("45"));
    EXPECT_EQ(form->LabelContingent()->text(), S("175"));
    EXPECT_EQ(form->LabelSaldo()->text(), S("130"));

    // Moving to another institution sets the filter on the assignments and the panel title, so
    // each Locate here stands for a click in the upper grid.
    ASSERT_TRUE(instellingen.Locate(S("J_INTEGER1"), cSintMichiels));
    EXPECT_EQ(opdrachten.Filter(), S("J_INTEGER1=2"));
    EXPECT_EQ(Shown(opdrachten, {S("J_LONGTEXT1"), S("J_INTEGER3"), S("J_DATE1")}),
              (QStringList{S("Martens|19|") + opdrachten.FieldByName(S("J_DATE1"))->AsString()}));
    EXPECT_EQ(form->PanelOpdrachten()->title(), S("Overzicht Sint-Michiels"));
    ASSERT_TRUE(instellingen.Locate(S("J_INTEGER1"), 7702));
    EXPECT_EQ(Shown(opdrachten, {S("J_LONGTEXT1"), S("J_INTEGER3")}), QStringList{S("Coppens|217")});
    // De Zonnebloem has 45 points but no follow-up assignments. Its row exists in the upper list
    // while the lower one is empty, so an empty detail is a normal state.
    ASSERT_TRUE(instellingen.Locate(S("J_INTEGER1"), cZonnebloem));
    EXPECT_TRUE(opdrachten.IsEmpty());
    EXPECT_EQ(form->PanelOpdrachten()->title(), S("Overzicht De Zonnebloem"));

    // The report gets the job, the community and the school year.
    QStringList sent;
    // The handler receives the parameter list when the report is made. It copies the list into a
    // local variable, so it has to be set before the export and the variable must outlive that
    // call.
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
    const QString pdf = FConfig.filePath(S("contingentvka.pdf"));
    form->ReportExport(S("Contingent VKA"), S("PDF"), pdf, false);
    EXPECT_TRUE(sent.contains(S("jobid=%1").arg(jobID)) && sent.contains(S("sg_id=1")) && sent.contains(S("sj_id=2")))
        << sent.join(S(", ")).toStdString();
    EXPECT_FALSE(Pdftext::Text(pdf).isEmpty());

    // Emptying returns to choosing; the next fetch cleans the earlier run.
    const int rows = JobRows(358, jobID);
    form->ALeegmaken()->trigger();
    EXPECT_FALSE(instellingen.Active());
    EXPECT_TRUE(form->LabelSaldo()->text().isEmpty());
    EXPECT_TRUE(form->LookupSG()->isEnabled());
    form->AOphalen()->trigger();
    // The job number is kept across fetches. The unchanged row count shows that the earlier rows
    // were removed first; without cleaning they would have been added to.
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_EQ(JobRows(358, jobID), rows);
    delete form;
    EXPECT_EQ(JobRows(358, jobID), 0);
}

// --- service interruptions not fully replaced

TEST(NietVervangenDOs, BasicEducationIsAFoundMainStructureStartingWithOneOrTwo)
{
    // A dataset built in memory is enough here, because the function only looks up a code by its
    // key. That is why this test needs no fixture and no server.
    TDataSet parms;
    parms.FieldDefs().Add(S("P_ID"), TFieldType::ftInteger);
    parms.FieldDefs().Add(S("P_CODE"), TFieldType::ftString, 10);
    parms.CreateDataSet();
    // The second code has a leading space on purpose: it must still count as starting with 2. The
    // codes with 3 and 4 are found but are not basic education.
    const std::pair<int, const char*> rows[] = {{1, "111"}, {2, " 211"}, {3, "311"}, {4, "411"}};
    for (const auto& [id, code] : rows) {
        parms.Append();
        parms.FieldByName(S("P_ID"))->SetValue(id);
        parms.FieldByName(S("P_CODE"))->SetValue(S(code));
        parms.Post();
    }
    // Besides the four rows, the cases cover a key that is not in the table (99) and a null key.
    // Both must give false instead of an error.
    const struct
    {
        QVariant ID;
        bool Basis;
    } cases[] = {{1, true}, {2, true}, {3, false}, {4, false}, {99, false}, {QVariant(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ID.toString().toStdString());
        EXPECT_EQ(Frmnietvervangendos::IsBasisonderwijs(parms, c.ID), c.Basis);
    }
}

TEST_F(BeleidslijstenTest, TheInterruptionsNotFullyReplacedListTheOpenDaysAndThePartialReplacements)
{
    auto* form = Open<TNietVervangenDOsForm>("TNietVervangenDOsForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->JobID(), 0);
    form->LookupInstelling()->SetLookupID(cSintMichiels);
    EXPECT_EQ(form->SchoolID(), cSintMichiels);
    ASSERT_EQ(form->SchooljaarID(), 2);
    ASSERT_TRUE(form->AOphalen()->isEnabled());
    form->AOphalen()->trigger();
    TDataSet& dos = *form->CDSData();
    ASSERT_TRUE(dos.Active()) << Errors().toStdString();
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);

    // The sickness is replaced on every day, but with 6 of the 8 hours; the
    // strike day of Tuesday 6 October is not replaced at all.
    ASSERT_TRUE(dos.Locate(S("J_INTEGER1"), 1));
    // J_INTEGER4 counts the days without any replacement and J_MEMO names them. The sickness has 0
    // and an empty text; the strike below has 1 and its single date.
    EXPECT_EQ(dos.FieldByName(S("PS_ID"))->AsInteger(), 1);
    EXPECT_EQ(dos.FieldByName(S("J_INTEGER4"))->AsInteger(), 0);
    EXPECT_TRUE(dos.FieldByName(S("J_MEMO"))->AsString().isEmpty());
    TDataSet& uren = *form->CDSData2();
    ASSERT_TRUE(uren.Active());
    // Hours to replace, hours replaced and what is left: 8 - 6 = 2. The rows follow the current
    // interruption, so the strike day, which has no replacement at all, shows none.
    EXPECT_EQ(Shown(uren, {S("J_FLOAT1"), S("J_FLOAT2"), S("FLOAT3")}), (QStringList{"8|6|2"}));
    ASSERT_TRUE(dos.Locate(S("J_INTEGER1"), 4));
    EXPECT_EQ(dos.FieldByName(S("J_INTEGER4"))->AsInteger(), 1);
    EXPECT_EQ(dos.FieldByName(S("J_MEMO"))->AsString(), S("06/10/2026"));
    EXPECT_EQ(dos.FieldByName(S("J_TEXT1"))->AsString(), S("045"));
    EXPECT_TRUE(uren.IsEmpty());
    // The institution list tells no main structure: the three columns show.
    EXPECT_FALSE(form->Basisonderwijs());
    for (const char* name : {"OPLEIDINGSVORM", "GRAAD", "ONDERWIJSVORM"})
        EXPECT_TRUE(form->GridUren()->ColumnVisible(S(name))) << name;

    // The report gets the job and the institution of the master's row.
    QStringList sent;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
    const QString pdf = FConfig.filePath(S("nietvervangen.pdf"));
    form->ReportExport(S("Gedeeltelijke vervangingen"), S("PDF"), pdf, false);
    EXPECT_TRUE(sent.contains(S("JOBID=%1").arg(jobID))) << sent.join(S(", ")).toStdString();
    // The pattern is anchored at both ends, so only a parameter named exactly IS_ID with a numeric
    // value counts, and it must occur once.
    EXPECT_EQ(sent.filter(QRegularExpression(S("^IS_ID=\\d+$"))).size(), 1) << sent.join(S(", ")).toStdString();
    EXPECT_FALSE(Pdftext::Text(pdf).isEmpty());

    // A later fetch cleans the earlier run; closing cleans the job.
    const int rows = JobRows(396, jobID);
    form->AOphalen()->trigger();
    EXPECT_EQ(JobRows(396, jobID), rows);
    delete form;
    EXPECT_EQ(JobRows(396, jobID), 0);
}

// --- SES parameters

TEST(SESParameters, TabsOutsideTheTableFilterOnTypeRecordZero)
{
    // Inside the range the type is the position plus 4, so 0 gives 4 and 8 gives 12. Position 9
    // lies just past the last tab, and -1 is what a tab widget reports without a current tab.
    const std::pair<int, int> cases[] = {{0, 4}, {5, 9}, {6, 10}, {8, 12}, {9, 0}, {-1, 0}};
    for (const auto& [position, type] : cases)
        EXPECT_EQ(Frmsesparam::TypeRecordOfTab(position), type) << position;
}

TEST_F(BeleidslijstenTest, ThePrimarySESScreenShowsTheLastComputationUntilItComputesAgain)
{
    auto* form = Open<TBeleidsInformatieBOSESparamForm>("TBeleidsInformatieBOSESparamForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(form->EDDatum()->Date(), QDate::currentDate());
    // The primary and secondary screens share one set of nine tabs. Positions 0 to 5 belong to
    // this screen, 6 to 8 to the secondary one.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(form->Tabs()->isTabVisible(i), i < 6) << i;
    form->LookupInstelling()->SetLookupID(cZonnebloem);
    form->EDDatum()->SetDate(QDate(2026, 12, 1));
    ASSERT_TRUE(form->ABereken()->isEnabled() && form->AOphalen()->isEnabled());
    TDataSet& ses = *form->CDSLLSES();
    TDataSet& leerlingen = *form->CDSSelectLLSESDetail();
    const QStringList fields{S("J_TYPERECORD"), S("AANTALOPLMOEDERLAAG"), S("AANTALNIETNEDERLANDS"),
                             S("AANTALSCHOOLTOELAGE"), S("AANTALTOTAAL")};

    // Nothing computed yet for the date: fetching shows no pupils.
    form->AOphalen()->trigger();
    ASSERT_TRUE(ses.Active()) << Errors().toStdString();
    EXPECT_EQ(ses.Filter(), S("(J_TYPERECORD<>13)"));
    EXPECT_EQ(Shown(ses, fields), (QStringList{"1|0|0|0|0", "2|0|0|0|0", "3|0|0|0|0"}));

    // The six pupils of the sixth year: Lotte (mother, allowance), Wout
    // (language), Noor (all three).
    form->ABereken()->trigger();
    ASSERT_TRUE(ses.Active() && leerlingen.Active()) << Errors().toStdString();
    // Each indicator counts two of the six pupils: the mother's education Lotte and Noor, the
    // language Wout and Noor, the allowance Lotte and Noor. Noor counts in all three columns but
    // once in the total.
    EXPECT_EQ(Shown(ses, fields), (QStringList{"1|0|0|0|0", "2|2|2|2|6", "3|2|2|2|6"}));
    EXPECT_EQ(form->Tabs()->currentIndex(), 0);
    EXPECT_EQ(leerlingen.Filter(), S("J_TYPERECORD=4"));
    EXPECT_TRUE(leerlingen.IsEmpty());
    form->Tabs()->setCurrentIndex(3);
    EXPECT_EQ(leerlingen.Filter(), S("J_TYPERECORD=7"));
    EXPECT_EQ(Shown(leerlingen, {S("LL_NAAM"), S("KL_CODE")}), (QStringList{"Maes|6A", "Peeters|6A"}));
    // Switching tabs refilters what was read, without the server.
    const int jobID = form->JobID();
    // The job's rows are removed behind the screen's back. The next tab can then show its pupils
    // only from what the client already holds.
    Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 363 AND J_JOBID = %1").arg(jobID));
    form->Tabs()->setCurrentIndex(4);
    EXPECT_EQ(Shown(leerlingen, {S("LL_NAAM")}), (QStringList{"Janssens", "Maes"}));

    // A changed indicator counts only after computing again.
    Exec(S("UPDATE LEERLINGSES SET LSE_OPLMOEDERLAAG = '+' WHERE LSE_LEERLING_FK = 2"));
    // Fetching runs the job again and brings back the stored computation, so the count of 2 stands
    // although the pupil's record has changed. Only computing raises it to 3.
    form->AOphalen()->trigger();
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_EQ(Shown(ses, fields).value(1), S("2|2|2|2|6"));
    form->ABereken()->trigger();
    EXPECT_EQ(Shown(ses, fields).value(1), S("2|3|2|2|6"));

    QStringList sent;
    form->OnGetPrintParams = [&](TQumoForm&, QStringList& params) { sent = params; };
    const QString pdf = FConfig.filePath(S("ses.pdf"));
    form->ReportExport(S("SES-parameters per structuur"), S("PDF"), pdf, false);
    for (const QString& param : {S("JobID=%1").arg(jobID), S("IS_ID=1"), S("JobType=363"), S("Werkdatum=01/12/2026")})
        EXPECT_TRUE(sent.contains(param)) << param.toStdString() << ": " << sent.join(S(", ")).toStdString();
    EXPECT_FALSE(Pdftext::Text(pdf).isEmpty());

    // Another date closes the rows; closing the screen cleans the job.
    form->EDDatum()->SetDate(QDate(2026, 12, 2));
    // The rows belong to the date they were fetched for, so they may not stay under another one.
    // Changing the date leaves the job's rows on the server; those go when the screen closes.
    EXPECT_FALSE(ses.Active());
    EXPECT_FALSE(leerlingen.Active());
    EXPECT_GT(JobRows(363, jobID), 0);
    delete form;
    EXPECT_EQ(JobRows(363, jobID), 0);
}

// Computing prepares the job and runs it without cleaning in between, so
// that the fresh computation cannot be thrown away; fetching cleans first.
TEST_F(BeleidslijstenTest, ComputingRunsThePreparedJobWithoutCleaningItFirst)
{
    // The handlers write down their calls in this list by reference. It is declared before the
    // form and still exists when deleting the form sends the last clean.
    QStringList calls;
    TServerJobHandler recorder;
    recorder.Prepare = [&calls](TEmbeddedSession&, int, const QVariant&) { calls << S("prepare"); };
    recorder.Execute = [&calls](TEmbeddedSession&, int, const QVariant&) {
        calls << S("execute");
        return TJobResult{};
    };
    recorder.Clean = [&calls](TEmbeddedSession&, int, const QVariant&) { calls << S("clean"); };
    recorder.RightsKey = S("*");
    // The recorder takes the place of the real job 363 for this test, so nothing is computed and
    // only the order of the calls matters.
    FServer.Server().RegisterJobHandler(363, std::move(recorder));
    auto* form = Open<TBeleidsInformatieBOSESparamForm>("TBeleidsInformatieBOSESparamForm");
    ASSERT_NE(form, nullptr);
    form->LookupInstelling()->SetLookupID(cZonnebloem);
    form->ABereken()->trigger();
    // The first computation has no earlier job to clean. From the second on, the clean comes
    // before the prepare and never between prepare and execute, where it would remove the prepared
    // rows.
    EXPECT_EQ(calls, (QStringList{"prepare", "execute"})) << Errors().toStdString();
    calls.clear();
    form->ABereken()->trigger();
    EXPECT_EQ(calls, (QStringList{"clean", "prepare", "execute"}));
    calls.clear();
    form->AOphalen()->trigger();
    EXPECT_EQ(calls, (QStringList{"clean", "execute"}));
    calls.clear();
    delete form;
    EXPECT_EQ(calls, (QStringList{"clean"}));
}

TEST_F(BeleidslijstenTest, TheSecondarySESScreenShowsItsTotalAndEndsOnItsFirstTab)
{
    auto* form = Open<TBeleidsInformatieSOSESparamForm>("TBeleidsInformatieSOSESparamForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DefaultBrowserForm(), S("TPSBrowseInstellingenSecForm"));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(form->Tabs()->isTabVisible(i), i >= 6) << i;
    form->LookupInstelling()->SetLookupID(cSintMichiels);
    form->EDDatum()->SetDate(QDate(2026, 12, 1));
    form->ABereken()->trigger();
    TDataSet& ses = *form->CDSLLSES();
    ASSERT_TRUE(ses.Active()) << Errors().toStdString();
    // This is the counterpart of the primary screen's filter: type 13 is the one record that
    // screen leaves out and the only one shown here.
    EXPECT_EQ(ses.Filter(), S("(J_TYPERECORD=13)"));
    // Ten pupils in the first and second year; Bart's pupils 7 and 8 and
    // pupil 13 carry indicators.
    EXPECT_EQ(Shown(ses, {S("RecordHoofding"), S("AANTALOPLMOEDERLAAG"), S("AANTALNIETNEDERLANDS"),
                          S("AANTALSCHOOLTOELAGE"), S("AANTALTOTAAL")}),
              (QStringList{"Secundair onderwijs|1|1|2|10"}));
    EXPECT_EQ(form->Tabs()->currentIndex(), 6);
    // The first visible tab is at position 6, so the pupils are filtered on type 6 + 4 = 10.
    EXPECT_EQ(form->CDSSelectLLSESDetail()->Filter(), S("J_TYPERECORD=10"));
    EXPECT_EQ(form->CDSSelectLLSESDetail()->RecordCount(), 1);
    delete form;
}

} // namespace

namespace {

// A screen closed before its first fetch took no job and cleans none; after
// a fetch it cleans its job once.
TEST_F(BeleidslijstenTest, TheListsCleanTheirJobOnCloseOnlyWhenTheyTookOne)
{
    const struct
    {
        const char* Class;
        int JobType;
    } cases[] = {{"TOpvolgingVKAForm", 358},
                 {"TNietVervangenDOsForm", 396},
                 {"TBeleidsInformatieBOSESparamForm", 363},
                 {"TBeleidsInformatieSOSESparamForm", 363}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Class);
        // A fresh list for each screen, so that a clean sent by one cannot be counted for the
        // next. Two of the screens share job 363, and the handler is registered again for each.
        QList<int> cleaned;
        TServerJobHandler recorder;
        recorder.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
        recorder.Execute = [](TEmbeddedSession&, int, const QVariant&) { return TJobResult{}; };
        recorder.Clean = [&cleaned](TEmbeddedSession&, int jobID, const QVariant&) { cleaned << jobID; };
        recorder.RightsKey = S("*");
        FServer.Server().RegisterJobHandler(c.JobType, std::move(recorder));
        // The four screens have different classes, so the form is held by its base type and
        // deleted through it. No action is triggered in between, which leaves the screen without a
        // job when it closes.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, S(c.Class));
        ASSERT_NE(form, nullptr);
        Mgrdock::ShowQumoForm(*form);
        delete form;
        EXPECT_TRUE(cleaned.isEmpty());
    }
}

} // namespace
