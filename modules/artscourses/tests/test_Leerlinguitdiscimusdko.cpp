// Removing a pupil from Discimus DKO on the demo school, opened from its
// menu entry beside the arts school and driven through its widgets. The
// register is out of reach: the tests put a handler for job 462 on the
// in-memory server that lists Ella Vermeulen's registered person and her
// enrolments of two school years, and cancels an object as the register
// would (its row goes) or refuses.

#include "Frmdkobrowseinstellingen.h"
#include "Frmleerlinguitdiscimusdkowizard.h"
#include "artscourses/Discimusdkoverwijderjobs.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

// This key is used for the preference, for the row chosen in the institution list and for the
// first two values of the job data.
constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;

// The job handler writes what it was asked into the members of the fixture and the tests read it
// back afterwards. googletest makes a new fixture for each test, so the lists start empty every
// time.
class LeerlinguitdiscimusdkoTest : public TModuleTest
{
protected:
    LeerlinguitdiscimusdkoTest() : TModuleTest("LeerlinguitdiscimusdkoTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // Guarded pointers again: a form that goes along with an earlier one becomes null in the
        // list, and deleting null is harmless.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Job 462 as the register would answer: three objects listed, a
    // cancellation removing its row; `refuse` answers the n-th cancellation
    // with an error.
    void Register(int refuse = 0)
    {
        TServerJobHandler handler;
        handler.RightsKey = S("*");
        // Runs at each consultation. It keeps the values received, so the tests can count the
        // consultations and check what was asked.
        handler.Prepare = [this](TEmbeddedSession& session, int jobID, const QVariant& data) {
            FPrepared << data.toList();
            if (FCancelled.contains(0))
                return;
            // Each entry holds the record type, the object number and the school year. Year 0
            // means that there is none, as for the registered person.
            const QList<std::tuple<int, qint64, int>> objects = {
                {3000, 501, 0}, {3001, 502, 2025}, {3001, 503, 2026}};
            for (const auto& [type, id, year] : objects) {
                // Objects cancelled earlier are left out, so a new consultation shows what the
                // register would still hold.
                if (FCancelledIds.contains(id))
                    continue;
                // A year of 0 is stored as null. The person's group text therefore has no school
                // year, while those of the enrolments end in one.
                session.InsertJobRow(462, jobID, type,
                                     {{S("J_TEXT1"), QString::number(id)}, {S("J_BIGINT1"), id},
                                      {S("J_SHORTTEXT1"), S("045678")}, {S("J_SHORTTEXT2"), S("DKO")},
                                      {S("J_INTEGER1"), year == 0 ? QVariant() : QVariant(year)}});
            }
        };
        // refuse is captured by value, because the handler is called long after Register has
        // returned.
        handler.Execute = [this, refuse](TEmbeddedSession& session, int jobID, const QVariant& data) {
            const QVariantList values = data.toList();
            // The fifth value of the job data is the key of the row to cancel. The consultation
            // passes -1 in that place.
            const int row = values.value(4).toInt();
            // The job number is part of the condition, so a row of another job is not found and
            // counts as an unknown object.
            QSqlQuery q = session.Exec(S("SELECT J_TYPERECORD, J_BIGINT1 FROM JOBDATA WHERE J_ID = :ID AND J_JOBID = :JOB"),
                                       {{S("ID"), row}, {S("JOB"), jobID}});
            if (!q.next())
                Qumoutils::RaiseServerError(S("Onbekend object"));
            // The type is noted before the refusal and the object number only after it.
            // FCancelledTypes thus counts the attempts and FCancelledIds the successes; with
            // refuse = 2 the second attempt fails and one number is kept.
            FCancelledTypes << q.value(0).toInt();
            if (refuse > 0 && FCancelledTypes.size() == refuse)
                Qumoutils::RaiseServerError(S("Discimus DKO weigert de annulatie: er zijn nog attesten"));
            FCancelledIds << q.value(1).toLongLong();
            session.Exec(S("DELETE FROM JOBDATA WHERE J_ID = :ID"), {{S("ID"), row}});
            // The hook runs when the row is already gone but the wizard is still waiting for the
            // job, which lets a test act in the middle of a run.
            if (FOnCancel)
                FOnCancel();
            return TJobResult{};
        };
        FServer.Server().RegisterJobHandler(462, std::move(handler));
    }

    TLeerlingUitDiscimusDKOWizardForm* Scherm()
    {
        auto* form = OpenFromMenu<TLeerlingUitDiscimusDKOWizardForm>();
        if (form == nullptr)
            return nullptr;
        // The list hangs on the institution browser, so that one is put on the arts school first.
        // EXPECT doesn't stop the function, hence the separate null check before the pointer is
        // used.
        auto* instellingen = dynamic_cast<TDKOBrowseInstellingenForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen != nullptr)
            EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        return form;
    }

    // The wizard on Ella's objects, listed.
    TLeerlingUitDiscimusDKOWizardForm* OpEllasObjecten()
    {
        // The order matters: the pupil is located first, ASelectLL then takes that row to the
        // second page, and only there ARaadpleeg asks for the objects.
        TLeerlingUitDiscimusDKOWizardForm* form = Scherm();
        if (form == nullptr)
            return nullptr;
        EXPECT_EQ(form->ISID(), cKunstacademie);
        EXPECT_TRUE(form->CDSLeerlingen()->Locate(S("LL_ID"), cElla));
        Trigger(form, "ASelectLL");
        EXPECT_EQ(form->Pages()->currentWidget(), form->PageExecute());
        Trigger(form, "ARaadpleeg");
        return form;
    }

    static QStringList Groepen(TDataSet* rows)
    {
        QStringList groups;
        // A closed dataset gives its own text, so a failure shows the difference between a closed
        // list and an open one without rows.
        if (!rows->Active())
            return {S("(dicht)")};
        for (rows->First(); !rows->Eof(); rows->Next())
            groups << rows->FieldByName(S("Grouping"))->AsString();
        return groups;
    }

    QList<QVariantList> FPrepared;
    QList<int> FCancelledTypes;
    QList<qint64> FCancelledIds;
    QList<int> FCancelled;
    std::function<void()> FOnCancel;
};

TEST_F(LeerlinguitdiscimusdkoTest, ThePupilsObjectsAreListedAndNeenChangesNothing)
{
    // The demo's school year 2017 of the old decree is not offered.
    Register();
    TLeerlingUitDiscimusDKOWizardForm* form = OpEllasObjecten();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Discimus LL verwijderen uit Discimus Wizard"));
    EXPECT_EQ(form->LLeerling()->text(), S("Verwijderen van leerling Vermeulen Ella uit discimus DKO"));
    ASSERT_EQ(FPrepared.size(), 1);
    // The values are the school twice, the name of the calling system, the pupil and -1, because
    // no row has been chosen yet.
    EXPECT_EQ(FPrepared.at(0), (QVariantList{cKunstacademie, cKunstacademie, S("QUMO"), cElla, -1}));
    EXPECT_EQ(Groepen(form->CDSJobData()),
              (QStringList{S("3000 - Geregistreerd persoon DKO"), S("3001 - Inschrijvingen DKO - Schooljaar 2025"),
                           S("3001 - Inschrijvingen DKO - Schooljaar 2026")}));
    // The number of objects per type: one person and two enrolments. The progress bars of a run
    // show the same numbers, as in 1/2 and 1/1.
    EXPECT_EQ(form->slCount(), (QMap<int, int>{{3000, 1}, {3001, 2}}));
    EXPECT_EQ(TLeerlingUitDiscimusDKOWizardForm::IDType(9999, QString()), S("Onbekend"));
    // Only the school years of the new decree can be chosen.
    TDataSet* jaren = form->CDSSelectSchoolJaar();
    EXPECT_FALSE(jaren->Locate(S("SJ_CODE"), S("2017")));
    EXPECT_TRUE(jaren->Locate(S("SJ_CODE"), S("2026")));
    // Locating two codes says nothing about the rest, so every year on offer is checked to start
    // after 31 August 2018.
    for (jaren->First(); !jaren->Eof(); jaren->Next())
        EXPECT_GT(jaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate(), QDate(2018, 8, 31));

    // The answer has to be ready before the action is triggered, because the question is asked and
    // answered within that call.
    FDialogs.ExpectQuestion(mrNo);
    Trigger(form, "AStartDelete");
    EXPECT_EQ(FDialogs.Last().Text,
              S("Als u verder gaat zullen alle \r\n  inschrijvingen\r\n  en de geregistreerd persoon\r\nvan  Ella "
                "Vermeulen verwijderd worden uit Discimus DKO.\r\nEr worden geen gegevens records uit Qumo verwijderd."
                "\r\n\n\rBent u zeker?"));
    EXPECT_EQ(FDialogs.Last().Buttons, (QStringList{S("Ja"), S("Neen")}));
    FDialogs.Clear();
    // After the answer no, not one cancellation was tried and all three rows are still listed.
    EXPECT_TRUE(FCancelledTypes.isEmpty());
    EXPECT_EQ(form->CDSJobData()->RecordCount(), 3);
    EXPECT_FALSE(form->Running());

    // Another pupil: the job data goes, the same job id stays.
    const int jobID = form->JobID();
    Trigger(form, "AOtherLL");
    EXPECT_EQ(form->Pages()->currentWidget(), form->PageSelectie());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobID)).toInt(), 0);
    Trigger(form, "ASelectLL");
    EXPECT_EQ(form->JobID(), jobID);
}

TEST_F(LeerlinguitdiscimusdkoTest, EnrolmentsAreCancelledBeforeTheRegisteredPersonWithBothBars)
{
    Register();
    TLeerlingUitDiscimusDKOWizardForm* form = OpEllasObjecten();
    ASSERT_NE(form, nullptr);
    QStringList bars;
    // The hook is called at each step during the run. Only there can it be seen that all actions
    // but AStop are disabled while objects are being cancelled.
    form->OnStep = [&] {
        bars << form->PBTotal()->format() + S(" | ") + form->PBSub()->format();
        EXPECT_TRUE(form->Running());
        EXPECT_FALSE(Enabled(form, "AStartDelete"));
        EXPECT_FALSE(Enabled(form, "ARaadpleeg"));
        EXPECT_FALSE(Enabled(form, "AOtherLL"));
        EXPECT_TRUE(Enabled(form, "AStop"));
    };
    FDialogs.ExpectQuestion(mrYes);
    Trigger(form, "AStartDelete");
    FDialogs.Clear();
    // The person comes last, although the list shows it first. Among the enrolments the latest
    // year goes first: 503 of 2026 before 502 of 2025.
    EXPECT_EQ(FCancelledTypes, (QList<int>{3001, 3001, 3000}));
    EXPECT_EQ(FCancelledIds, (QList<qint64>{503, 502, 501}));
    // The total counts on over all objects, whereas the second bar starts again for each type.
    EXPECT_EQ(bars, (QStringList{S("Totale voortgang 1/3 | Inschrijvingen DKO 1/2"),
                                 S("Totale voortgang 2/3 | Inschrijvingen DKO 2/2"),
                                 S("Totale voortgang 3/3 | Geregistreerd persoon DKO 1/1")}));
    // Done: the list closed, nothing running.
    EXPECT_FALSE(form->CDSJobData()->Active());
    EXPECT_FALSE(form->Running());
    EXPECT_TRUE(Enabled(form, "ARaadpleeg"));
}

TEST_F(LeerlinguitdiscimusdkoTest, AStopAfterTheFirstObjectLeavesTheOthers)
{
    Register();
    TLeerlingUitDiscimusDKOWizardForm* form = OpEllasObjecten();
    ASSERT_NE(form, nullptr);
    // AStop is triggered from within the first cancellation. That one is still finished, so 503 is
    // gone, and the run ends before the next object.
    FOnCancel = [form] { form->findChild<QAction*>(S("AStop"))->trigger(); };
    FDialogs.ExpectQuestion(mrYes);
    Trigger(form, "AStartDelete");
    FDialogs.Clear();
    EXPECT_EQ(FCancelledIds, QList<qint64>{503});
    EXPECT_FALSE(form->CDSJobData()->Active());
    EXPECT_FALSE(form->Running());
    // A new consultation shows the two left.
    FOnCancel = nullptr;
    Trigger(form, "ARaadpleeg");
    // The handler leaves out the cancelled 503, so the person and the enrolment of 2025 remain.
    EXPECT_EQ(form->CDSJobData()->RecordCount(), 2);
}

TEST_F(LeerlinguitdiscimusdkoTest, ARefusedCancellationFetchesTheListAgainAndShowsTheError)
{
    // The second cancellation is refused: 503 succeeds, 502 fails and the person is never tried.
    Register(2);
    TLeerlingUitDiscimusDKOWizardForm* form = OpEllasObjecten();
    ASSERT_NE(form, nullptr);
    FDialogs.ExpectQuestion(mrYes);
    Trigger(form, "AStartDelete");
    EXPECT_EQ(FDialogs.Last().Text, S("Discimus DKO weigert de annulatie: er zijn nog attesten"));
    FDialogs.Clear();
    EXPECT_EQ(FCancelledIds, QList<qint64>{503});
    // One consultation by the test and one by the wizard itself after the error. The list is open
    // again here, whereas a finished or stopped run leaves it closed.
    EXPECT_EQ(FPrepared.size(), 2);
    EXPECT_EQ(Groepen(form->CDSJobData()),
              (QStringList{S("3000 - Geregistreerd persoon DKO"), S("3001 - Inschrijvingen DKO - Schooljaar 2025")}));
    EXPECT_FALSE(form->Running());
}

TEST_F(LeerlinguitdiscimusdkoTest, TheEmbeddedServerListsTheCallLogAndRefusesCancellations)
{
    // This test uses the job handlers of the module in place of the fixture's own, so the lists of
    // the fixture play no part in it.
    Discimusdkoverwijderjobs::RegisterDiscimusdkoverwijderJobs(FServer.Server());
    TLeerlingUitDiscimusDKOWizardForm* form = Scherm();
    ASSERT_NE(form, nullptr);
    // Warre: his registered person and his enrolment of 2026 are in the
    // call log of the demo school.
    ASSERT_TRUE(form->CDSLeerlingen()->Locate(S("LL_ID"), 14));
    Trigger(form, "ASelectLL");
    Trigger(form, "ARaadpleeg");
    EXPECT_EQ(Groepen(form->CDSJobData()),
              (QStringList{S("3000 - Geregistreerd persoon DKO"), S("3001 - Inschrijvingen DKO - Schooljaar 2026")}));
    FDialogs.ExpectQuestion(mrYes);
    Trigger(form, "AStartDelete");
    EXPECT_EQ(FDialogs.Last().Text, S("Het annuleren in Discimus DKO is niet beschikbaar op de ingebouwde server"));
    FDialogs.Clear();
    // The refusal comes at the first object, and the list fetched anew still shows both.
    EXPECT_EQ(form->CDSJobData()->RecordCount(), 2);

    // The server checks the rights of every run.
    FServer.CreateUser(S("kijker"), {{S("TLeerlingUitDiscimusDKOWizardForm"), urRead}});
    auto kijker = FServer.Login(S("kijker"));
    const int job = Serverjobs::GetJobID(*kijker);
    // Builds the same five values the wizard sends; only the row at the end differs between
    // consulting and cancelling.
    const auto data = [](int row) {
        return Serverjobs::CreateJobData({cKunstacademie, cKunstacademie, S("QUMO"), 14, row});
    };
    // The read right is enough for a consultation.
    EXPECT_NO_THROW(Serverjobs::PrepareJob(*kijker, 462, job, data(-1)));
    // A try block is used rather than EXPECT_THROW because the text of the error matters: it has
    // to be about the rights and not about cancelling being unavailable, so the rights are checked
    // first.
    try {
        Serverjobs::ExecuteJob(*kijker, 462, job, data(1));
        // Reached only when the job raises no error at all.
        ADD_FAILURE() << "a cancellation without the delete right";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S("Onvoldoende rechten"))) << e.what();
    }
}

} // namespace
