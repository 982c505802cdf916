// The national register numbers requested at the department's pupil
// register on the demo school: the periods of the interactive screen and of
// the scheduled dialog 340, preparing (with and without candidates),
// sending the ticked pupils and the number that comes back.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "department/Discimusrrjobs.h"
#include "discimus/Frmgetdiscimusrr.h"
#include "rtl/Datetime.h"
#include "rtl/Klok.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Open matches this path together with the top menu "Leerlingen", so both must agree with the form
// definition.
constexpr auto cMenu = "Discimus|Rijksregisternummers ophalen";

// The fixture starts a test server with the school jobs and pins both the work date and the clock,
// so the tests can expect literal dates. Open and Dialoog create the two forms under test, and
// Waarden makes their job data comparable.
class DiscimusRijksregisterTest : public TModuleTest
{
protected:
    DiscimusRijksregisterTest() : TModuleTest("DiscimusRijksregisterTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // This comes after the base SetUp because it works on FServer, and before a form can start
        // a job.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
        // The two dates lie in different school years on purpose: 10 May 2025 falls in 2024-2025
        // and 2 October 2025 in 2025-2026. With both in one year the tests could not tell whether
        // a period follows the work date or today.
        Adminprefs::WerkDatum() = QDateTime(QDate(2025, 5, 10), QTime(9, 0));
        Klok::SetVast(QDateTime(QDate(2025, 10, 2), QTime(10, 0)));
    }

    void TearDown() override
    {
        // The clock is set through a static call and so outlives the fixture. The null date-time
        // replaces the fixed moment, so 2 October 2025 is not left behind for a later test.
        Klok::SetVast(QDateTime());
        TModuleTest::TearDown();
    }

    // Finds the form through its menu entry instead of its class name, so a changed menu path
    // fails here. With several matches the last one wins. It uses EXPECT and returns null because
    // ASSERT macros need a void function; callers therefore have to ASSERT on the result.
    TGetDiscimusRRForm* Open()
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S(cMenu) && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        // The cast gives null when the menu entry leads to another form class.
        auto* form = dynamic_cast<TGetDiscimusRRForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Creates the dialog without showing it. It has no parent, so the caller deletes it. The
    // result is null when the definition is missing or the class differs.
    TGetLeerlingenDiscRRForm* Dialoog()
    {
        TQumoFormDef* def = FormManager().FindFormDef(S("TGetLeerlingenDiscRRForm"));
        EXPECT_NE(def, nullptr);
        if (!def)
            return nullptr;
        EXPECT_EQ(def->Number, 340);
        return dynamic_cast<TGetLeerlingenDiscRRForm*>(FormManager().CreateForm(nullptr, def->ClassName()));
    }

    // Looks up the action by object name, also among nested children. The name must exist, because
    // the callers use the result without a null check.
    static QAction* Actie(QWidget* form, const char* name) { return form->findChild<QAction*>(S(name)); }

    // Turns job data into text: the first value is an id and stays as it is, the later ones are
    // numeric date-times and become ISO dates, such as "2024-09-01". Data that is not a list gives
    // an empty list.
    static QStringList Waarden(const QVariant& data)
    {
        QStringList waarden;
        const QVariantList values = data.toList();
        for (int i = 0; i < values.size(); ++i)
            waarden << (i == 0 ? values.at(i).toString()
                               : Sysutils::DateTimeToQDate(values.at(i).toDouble()).toString(Qt::ISODate));
        return waarden;
    }
};

TEST_F(DiscimusRijksregisterTest, ThePeriodsFollowTheWorkDateAndToday)
{
    QVariantList gekregen;
    TServerJobHandler spion;
    // The spy records what the form sends and adds no candidates, which also gives the empty
    // outcome checked further on. It holds gekregen by reference, so that list must outlive the
    // jobs run here.
    spion.Prepare = [&gekregen](TEmbeddedSession&, int, const QVariant& data) { gekregen << data; };
    spion.RightsKey = S("*");
    FServer.Server().RegisterJobHandler(340, std::move(spion));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->RBPeriode(0)->text(), S("Ingeschreven op werkdatum (%1)").arg(Adminprefs::WerkdatumAsString()));
    EXPECT_EQ(form->RBPeriode(1)->text(), S("Ingeschreven dit schooljaar (2024-2025)"));
    EXPECT_TRUE(form->RBPeriode(0)->isChecked());
    form->LEInstelling()->SetLookupID(2);
    // The job data carries the school's id, not the institution id 2 chosen on the screen, so the
    // expected value is looked up.
    const QString school = Value(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2")).toString();
    Actie(form, "AVoorbereiden")->trigger();
    form->RBPeriode(1)->setChecked(true);
    Actie(form, "AVoorbereiden")->trigger();
    ASSERT_EQ(gekregen.size(), 2);
    EXPECT_EQ(Waarden(gekregen.at(0)), (QStringList{school, S("2024-09-01"), S("2025-08-31")}));
    // Period 0 follows the work date of May 2025 and ends on 31 August; period 1 follows the clock
    // in October 2025 and ends on 30 June.
    EXPECT_EQ(Waarden(gekregen.at(1)), (QStringList{school, S("2025-09-01"), S("2026-06-30")}));
    // No candidates: the selection stays editable and the job id is kept.
    const int jobID = form->JobID();
    EXPECT_GT(jobID, 0);
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_TRUE(form->RBPeriode(0)->isEnabled());
    EXPECT_EQ(form->BActie()->defaultAction(), Actie(form, "AVoorbereiden"));
    // Preparing again after an empty result must reuse the same job id.
    Actie(form, "AVoorbereiden")->trigger();
    EXPECT_EQ(form->JobID(), jobID);
}

TEST_F(DiscimusRijksregisterTest, TheTickedPupilsAreRequestedAndTheScreenCleared)
{
    // Two pupils of the secondary school have their number already.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = '14031000123' WHERE LL_ID IN (13, 14)"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(2);
    ASSERT_TRUE(Actie(form, "AVoorbereiden")->isEnabled());
    form->RBPeriode(1)->setChecked(true);
    Actie(form, "AVoorbereiden")->trigger();
    TQumoClientDataSet& rows = *form->CDSLeerlingen;
    // Enrolled in the secondary school in 2025-2026, without number.
    const int verwacht = Value(S("SELECT COUNT(DISTINCT IU_LEERLING_FK) FROM INUIT JOIN LEERLING ON LL_ID = "
                                 "IU_LEERLING_FK WHERE IU_SCHOOL_FK = 2 AND COALESCE(LL_RIJKSREGISTERNR, '') = '' "
                                 "AND IU_DATUMINSCHRIJVING <= '2026-06-30' AND IU_DATUMUITSCHRIJVING >= '2025-09-01'"))
                             .toInt();
    // Without this guard an empty school would let the comparison pass as 0 against 0.
    ASSERT_GT(verwacht, 0);
    ASSERT_EQ(rows.RecordCount(), verwacht);
    EXPECT_FALSE(rows.Locate(S("LL_ID"), 13));
    // With candidates present the selection is locked, so the rows keep matching the chosen
    // institution and period, and the button moves on from preparing to sending.
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->RBPeriode(0)->isEnabled());
    EXPECT_EQ(form->BActie()->defaultAction(), Actie(form, "AUitvoeren"));
    EXPECT_EQ(rows.FieldByName(S("LL_NAAM"))->DisplayLabel(), S("Naam"));
    // The name columns sort on the sort names.
    TQumoDBgrid* grid = form->GRLeerlingen();
    grid->SortByColumn(grid->Model().ColumnOfField(S("LL_VOORNAAM")));
    EXPECT_EQ(rows.IndexFieldNames(), S("LL_VOORNAAMSORT"));
    grid->SortByColumn(grid->Model().ColumnOfField(S("LL_NAAM")));
    EXPECT_EQ(rows.IndexFieldNames(), S("LL_NAAMSORT"));
    // Untick all but two.
    Actie(form, "ASelectNone")->trigger();
    // The ids are kept in the order of ticking, for comparison with the stored requests once the
    // dataset is closed.
    QList<int> gekozen;
    rows.First();
    for (int i = 0; i < 2; ++i) {
        gekozen << rows.FieldByName(S("LL_ID"))->AsInteger();
        rows.Edit();
        rows.FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
        rows.Post();
        rows.Next();
    }
    // Read before sending, since the check for leftover JOBDATA rows afterwards needs this id.
    const int jobID = form->JobID();
    // The overview prints the rows shown.
    QStringList params;
    form->DoOnGetPrintParams(params);
    EXPECT_TRUE(params.contains(S("JOBID=%1").arg(jobID))) << params.join(S(";")).toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=2")));
    EXPECT_EQ(form->DefaultReportName(), S("Overzicht geselecteerde leerlingen"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("LLDiscRPRR.pdf"));
    form->ReportExport(QString(), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    EXPECT_TRUE(tekst.contains(S("Overzicht geselecteerde leerlingen"))) << tekst.toStdString();
    // The ticking loop moved the cursor, so it goes back to the first row, one of the two ticked
    // pupils.
    rows.First();
    EXPECT_TRUE(tekst.contains(rows.FieldByName(S("LL_VOORNAAM"))->AsString()));
    Actie(form, "AUitvoeren")->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("De verzoeken om de rijksregisternummers zijn verzonden"));
    // Exactly the two ticked pupils may appear, in the order they were ticked; an extra request
    // for an unticked pupil makes the lists differ.
    EXPECT_EQ(Rows(S("SELECT DRR_LEERLING_FK FROM DISCIMUSRRVERZOEK D JOIN WEBSERVICECALL W ON "
                     "W.WC_ID = D.DRR_WEBSERVICECALL_FK WHERE W.WC_CALLTYPE = 340 AND W.WC_CALLSTATUS = 'X' "
                     "ORDER BY D.DRR_ID")),
              (QStringList{QString::number(gekozen.at(0)), QString::number(gekozen.at(1))}));
    EXPECT_FALSE(rows.Active());
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_EQ(form->BActie()->defaultAction(), Actie(form, "AVoorbereiden"));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);

    // The answer of the register lands on the pupil, an 11-digit number only.
    const qint64 wcID = Value(S("SELECT DRR_WEBSERVICECALL_FK FROM DISCIMUSRRVERZOEK WHERE DRR_LEERLING_FK = %1")
                                  .arg(gekozen.at(0)))
                            .toLongLong();
    // The refused answer goes first, while the column is still null, so the next check can show
    // that nothing was written. The same call then still accepts a valid number.
    EXPECT_FALSE(Discimusrrjobs::StoreAnswer(*FServer.Session(), wcID, S("12' OR 1=1")));
    EXPECT_TRUE(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = %1").arg(gekozen.at(0))).isNull());
    EXPECT_TRUE(Discimusrrjobs::StoreAnswer(*FServer.Session(), wcID, S("12051000145")));
    EXPECT_EQ(Value(S("SELECT LL_RIJKSREGISTERNR FROM LEERLING WHERE LL_ID = %1").arg(gekozen.at(0))).toString(),
              S("12051000145"));
}

TEST_F(DiscimusRijksregisterTest, ClosingCleansTheJob)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(2);
    form->RBPeriode(1)->setChecked(true);
    Actie(form, "AVoorbereiden")->trigger();
    const int jobID = form->JobID();
    // Proves that there are rows to clean; otherwise the zero after closing would say nothing.
    ASSERT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
}

TEST_F(DiscimusRijksregisterTest, TheScheduledDialogGetsAndSetsItsValue)
{
    auto* dlg = Dialoog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->GetOptions(), 12);
    EXPECT_TRUE(dlg->RBAlleenInstelling()->isChecked());
    // One institution is the default choice, so OK stays off until an institution has been picked.
    EXPECT_FALSE(dlg->BOK()->isEnabled());
    dlg->LEInstelling()->SetLookupID(2);
    EXPECT_TRUE(dlg->BOK()->isEnabled());
    const QString school = Value(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = 2")).toString();
    EXPECT_EQ(Waarden(dlg->GetExecuteConfigData()), (QStringList{school, S("2024-09-01"), S("2025-08-31")}));
    dlg->RBPeriode(1)->setChecked(true);
    EXPECT_EQ(Waarden(dlg->GetPrepareConfigData()), (QStringList{school, S("2025-09-01"), S("2026-06-30")}));
    // All institutions: the look-up empties and goes off.
    dlg->RBAlleInstellingen()->setChecked(true);
    EXPECT_EQ(dlg->LEInstelling()->GetLookupID(), -1);
    EXPECT_FALSE(dlg->LEInstelling()->isEnabled());
    EXPECT_TRUE(dlg->BOK()->isEnabled());
    // For all institutions the school id becomes -1. Using value(0) gives an empty string on an
    // empty list, so the test fails there instead of reading out of range.
    EXPECT_EQ(Waarden(dlg->GetCleanConfigData()).value(0), S("-1"));

    // A stored value of an earlier school year keeps the period as it is.
    struct TGeval
    {
        QVariantList Waarde;
        bool Alleen;
        qint64 Instelling;
        int Periode;
    };
    const QDateTime oudBegin(QDate(2023, 9, 1), QTime()), oudEinde(QDate(2024, 8, 31), QTime());
    // The first case, 2023-2024, matches neither period and leaves the dialog on its initial
    // period 0. The second has -1 for all institutions and the dates of period 1. The third has
    // the dates of period 0.
    const TGeval gevallen[] = {
        {{school.toInt(), oudBegin, oudEinde}, true, 2, 0},
        {{-1, QDateTime(QDate(2025, 9, 1), QTime()), QDateTime(QDate(2026, 6, 30), QTime())}, false, -1, 1},
        {{school.toInt(), QDateTime(QDate(2024, 9, 1), QTime()), QDateTime(QDate(2025, 8, 31), QTime())}, true, 2, 0},
    };
    for (const TGeval& geval : gevallen) {
        // Each case gets a fresh dialog, because a period left over from the previous case would
        // blur the first one's meaning.
        auto* nieuw = Dialoog();
        ASSERT_NE(nieuw, nullptr);
        nieuw->SetExecuteConfigData(QVariant(geval.Waarde));
        EXPECT_EQ(nieuw->RBAlleenInstelling()->isChecked(), geval.Alleen);
        EXPECT_EQ(nieuw->LEInstelling()->GetLookupID(), geval.Instelling);
        EXPECT_TRUE(nieuw->RBPeriode(geval.Periode)->isChecked()) << geval.Periode;
        delete nieuw;
    }
    // An empty value only empties the institution.
    auto* leeg = Dialoog();
    // An institution is chosen first so that the emptying is visible. Unlike a stored -1, an empty
    // value leaves the choice on one institution.
    leeg->LEInstelling()->SetLookupID(2);
    leeg->SetExecuteConfigData(QVariant());
    EXPECT_EQ(leeg->LEInstelling()->GetLookupID(), -1);
    EXPECT_TRUE(leeg->RBAlleenInstelling()->isChecked());
    delete leeg;
    delete dlg;
}

} // namespace
