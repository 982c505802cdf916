// The enrolments of a participant, opened as the program opens them: the
// participants enrolled in the demo centre "CVO Zonnedal", Kums on her row,
// the link "Inschrijfmomenten". Kums has three enrolments: 97411 (2026-2027,
// NT2 and twice Spanish, with a placement Davinci created on a Spanish
// line and attendance on the NT2 lessons), 95302 (2025-2026, a withdrawn
// NT2 line and an HVN line) and 95301 in the second centre "CVO
// Heuvelland", which the secretary of Zonnedal sees but cannot change.

#include "Dlgvwocanceluitschrijving.h"
#include "Dlgvwoloopbaanbeheerder.h"
#include "Dlgvwoselectvrijstellingig.h"
#include "Dlgvworaadpleegdavinci.h"
#include "Dlgvworaadpleegtarief.h"
#include "Frmbrowsevwoinstelling.h"
#include "Frmbrowsevwoinstellingcursisten.h"
#include "Frmcursistvwoinschrijvingen.h"
#include "Frmvwoinschrijfwizard.h"
#include "Regadultcourses.h"
#include "Vwocursisttabtest.h"

#include "Embeddedserver.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "adultcourses/Vwoinschrijvingenjobs.h"
#include "adultcourses/Vwoloopbaanjobs.h"
#include "adultcourses/Vwosaldojobs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Institution id of the demo centre whose secretary opens the screen. It comes back as IS_ID,
// VWI_INSTELLING_FK and as the first value sent to job 483.
constexpr int cCentrum = 7701;
// The number 97411 is at once the participant (LL_ID), her current enrolment (VWI_ID), her school
// enrolment (IU_ID) and her NT2 career line (VL_ID). Go by the column an assertion reads, since
// the number alone doesn't tell which id is meant.
constexpr int cKums = 97411;
constexpr int cHuidig = 97411;     // 2026-2027, Zonnedal
constexpr int cVorig = 95302;      // 2025-2026, Zonnedal
// Used as two ids: the VWI_ID of the enrolment in the second centre, and the id of that centre
// itself in Instellingen() and VWI_INSTELLING_FK. If the demo data ever gives these two different
// numbers, this constant has to be split.
constexpr int cHeuvelland = 95301; // the other centre

// Fixture for the enrolments screen on an embedded server. The tests go through the screen and
// then read the database, so they see what was stored and not only what is displayed. Jobs 318 and
// 483 are intercepted here because the values they receive are part of what is tested.
class VwoinschrijvingenTest : public TModuleTest
{
protected:
    VwoinschrijvingenTest() : TModuleTest("VwoinschrijvingenTest") {}

    // Registers the server jobs first and wraps job 318 last: JobHandler(318) can only hand back a
    // handler that is already there, and a registration after the wrapping could put the plain
    // handler back.
    void PrepareServer() override
    {
        Vwoloopbaanjobs::RegisterVwoloopbaanJobs(FServer.Server());
        Vwosaldojobs::RegisterVwosaldoJobs(FServer.Server());
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        Vwoinschrijvingenjobs::RegisterVwoinschrijvingenJobs(FServer.Server());
        // Job 318 as it is, its data kept.
        TServerJobHandler maximum = FServer.Server().JobHandler(318);
        // Copied before Execute is replaced. A wrapper that called maximum.Execute would end up in
        // itself, and the local handler is gone by the time a job runs, hence the capture by
        // value.
        const auto execute = maximum.Execute;
        maximum.Execute = [this, execute](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Recorded before the real job runs, so a run that fails still counts as a check that
            // was asked for.
            F318Data << data.toList();
            return execute(session, jobID, data);
        };
        FServer.Server().RegisterJobHandler(318, maximum);
    }

    // The base class sets up first; the forms are then registered before a test asks the form
    // manager for one by its class name.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
    }

    // The enrolments tab under the participants of the centre, on Kums.
    TVWOCursistVWOInschrijvingenForm* Open()
    {
        // FLijst receives the list form that holds the tab. Deleting that form takes the tab with
        // it, which is how the class change test closes the screen.
        return Vwocursisttabtest::OpenTab<TVWOCursistVWOInschrijvingenForm>("Inschrijfmomenten", cCentrum, cKums, FLijst,
                                                                            FDialogs);
    }

    // Makes the enrolment the current record, on which the rights and the enabled actions depend.
    // Returns false when the list has no such enrolment, so callers assert on it before they
    // trigger anything.
    static bool Naar(TVWOCursistVWOInschrijvingenForm* scherm, int vwi)
    {
        return scherm->CDSInschrijvingen()->Locate(S("VWI_ID"), vwi);
    }

    // Job 483 answers with one earlier enrolment per module code, each in
    // 2024-2025.
    void Davinci(const QStringList& codes)
    {
        // Takes the place of the server's own handler for job 483. A test may call this again with
        // other codes; the last call counts for the runs that follow.
        TServerJobHandler handler;
        // The codes are captured by value because the job runs long after this method has
        // returned.
        handler.Execute = [this, codes](TEmbeddedSession& session, int jobID, const QVariant& data) {
            // Overwritten at each run, unlike F318Data: it holds the values of the latest run
            // only.
            F483Data = data.toList();
            // A code that occurs more than once gives as many rows, and so as many earlier
            // enrolments: three times "SPA-1.1" is counted as 3. An empty list inserts nothing,
            // which is the case "no enrolments found".
            for (const QString& code : codes)
                session.InsertJobRow(483, jobID, 0, {{S("J_TEXT10"), code}, {S("J_DATE1"), QDate(2024, 10, 1)}});
            return TJobResult{};
        };
        // Counts the cleanings and removes only the rows of this job and type, so a test can check
        // both that the screen asked for the cleaning and that no rows stay behind.
        handler.Clean = [this](TEmbeddedSession& session, int jobID, const QVariant&) {
            ++FGewist;
            session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 483").arg(jobID));
        };
        handler.RightsKey = S("*");
        FServer.Server().RegisterJobHandler(483, handler);
    }

    // Reads the tariff of one career line, by its VL_ID, from the database and not from the
    // screen's dataset, so a change that was never stored doesn't pass.
    int Tarief(int vl) { return Value(S("SELECT VL_VWOTARIEF_FK FROM VWOLOOPBAAN WHERE VL_ID = %1").arg(vl)).toInt(); }

    // A QPointer turns null when the form is destroyed, so a test can delete the list and open a
    // new one in the same run without keeping a dangling pointer.
    QPointer<TQumoDBForm> FLijst;
    // One entry per run of job 318, oldest first. An empty list means that the maximum invoice was
    // not checked; tests clear it just before the action they want to measure.
    QList<QVariantList> F318Data;
    QVariantList F483Data;
    // Number of times the handler set by Davinci() was asked to clean its rows.
    int FGewist = 0;
};

// Compares the participant's own enrolment with the one in the other centre on the same open
// screen, so that the only thing that changes between the two blocks is the current record.
TEST_F(VwoinschrijvingenTest, TheTabListsTheEnrolmentsOfBothCentresAndOnlyTheOwnOnesCanBeChanged)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWO: VWO inschrijvingen"));
    EXPECT_EQ(scherm->TabCaption(), S("Inschrijfmomenten"));
    QList<int> ids;
    TDataSet* ds = scherm->CDSInschrijvingen();
    // The loop leaves the dataset at its end, so the checks on one enrolment further down have to
    // locate it first.
    for (ds->First(); !ds->Eof(); ds->Next())
        ids << ds->FieldByName(S("VWI_ID"))->AsInteger();
    // Sorted because the order of the list is not under test; the expected ids stand in ascending
    // order: 95301, 95302, 97411.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{cHeuvelland, cVorig, cHuidig}));
    EXPECT_TRUE(scherm->Instellingen().contains(cCentrum));
    EXPECT_TRUE(scherm->Instellingen().contains(cHeuvelland));
    // The captions of the free fields and flags are the centre's.
    EXPECT_EQ(scherm->VrijVeldLabel(1)->text(), S("Werkgever"));
    EXPECT_EQ(scherm->Vlag(2)->text(), S("Cursusboek ontvangen"));

    ASSERT_TRUE(Naar(scherm, cHuidig));
    EXPECT_TRUE(ds->FieldByName(S("VWI_OPLEIDING"))->AsString().contains(S("Nederlands tweede taal")))
        << ds->FieldByName(S("VWI_OPLEIDING"))->AsString().toStdString();
    EXPECT_TRUE(ds->FieldByName(S("VWI_OPLEIDING"))->AsString().contains(S(", Davinci vestiging: ")));
    EXPECT_EQ(ds->FieldByName(S("IS_ID"))->AsInteger(), cCentrum);
    EXPECT_EQ(ds->FieldByName(S("IU_ID"))->AsInteger(), 97411);
    EXPECT_FALSE(ds->FieldByName(S("SC_OMSCHRIJVING"))->AsString().isEmpty());
    EXPECT_TRUE(scherm->EigenInstelling());
    EXPECT_TRUE(scherm->CanEdit());
    EXPECT_TRUE(scherm->CanDelete());
    // Only these four are expected to be enabled on the own enrolment. The other four actions
    // depend on more than the centre and are checked below only as disabled.
    for (QAction* a : {scherm->AMaximumfactuur, scherm->AUitschrijven, scherm->AKlaswissel, scherm->AMeervoudig})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // The other centre's enrolment: no edit, delete, action or linked screen.
    ASSERT_TRUE(Naar(scherm, cHeuvelland));
    EXPECT_FALSE(scherm->EigenInstelling());
    EXPECT_FALSE(scherm->CanEdit());
    EXPECT_FALSE(scherm->CanDelete());
    for (QAction* a : {scherm->AMaximumfactuur, scherm->AWijzigTarief, scherm->AUitschrijven, scherm->AKlaswissel,
                       scherm->ATenietDoen, scherm->ATariefsuggestie, scherm->APlaatsingen, scherm->AMeervoudig})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    // Emptied first, so that Last() can only be the message this link gives.
    FDialogs.Clear();
    // Starts as null and is set through the reference capture. A refused link therefore shows
    // twice: the pointer is still null and there is a message.
    TQumoForm* betalingen = nullptr;
    Qumodlg::RunAction([&] { betalingen = scherm->OpenFormLink(S("Betalingen")); });
    EXPECT_EQ(betalingen, nullptr);
    EXPECT_EQ(FDialogs.Last().Text, S("Koppeling Betalingen is niet beschikbaar"));
    FDialogs.Clear();
    // The own one opens its payments.
    ASSERT_TRUE(Naar(scherm, cHuidig));
    // The same link on the own enrolment. It proves that the refusal above came from the centre
    // and not from a link that doesn't exist.
    Qumodlg::RunAction([&] { betalingen = scherm->OpenFormLink(S("Betalingen")); });
    EXPECT_NE(betalingen, nullptr) << FDialogs.Texts().join(S("; ")).toStdString();
    // The test deletes the payments form itself, before it goes on with the tabs of the enrolments
    // screen.
    delete betalingen;
    FDialogs.Clear();

    // The career lines open with their tab, each module variant in its line.
    EXPECT_FALSE(scherm->CDSLoopbaan()->Active());
    scherm->Tabs()->setCurrentIndex(1);
    ASSERT_TRUE(scherm->CDSLoopbaan()->Active());
    EXPECT_EQ(scherm->CDSLoopbaan()->RecordCount(), 3);
    scherm->Tabs()->setCurrentIndex(0);
    EXPECT_FALSE(scherm->CDSLoopbaan()->Active());
}

// Creates the form by its class name, so the test also fails when the form is not registered or
// when the name yields another class, for which the dynamic_cast gives null.
TEST_F(VwoinschrijvingenTest, TheSearchTabIsTheSameScreenUnderAnotherCaption)
{
    TQumoForm* form = FormManager().CreateForm(nullptr, S("TVWOSearchCursistVWOInschrijvingenForm"));
    auto* scherm = dynamic_cast<TVWOSearchCursistVWOInschrijvingenForm*>(form);
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Caption(), S("VWOSearchCursistVWOInschrijvingenForm"));
    EXPECT_EQ(scherm->TabCaption(), S("Inschrijfmomenten"));
    // Created without a parent, so nothing else deletes it.
    delete form;
}

// Leaves the screen out and edits through the provider itself, since a disabled button in the
// client doesn't show that the server refuses the change.
TEST_F(VwoinschrijvingenTest, TheServerRefusesChangesToAnEnrolmentOfAnotherCentre)
{
    // A connection logged in for the centre Zonnedal, with rights on this screen. The rights are
    // the same for both cases, so the centre of the enrolment is what decides.
    const auto verbinding =
        Vwocursisttabtest::LoginZonnedal(FServer, {{S("TVWOCursistVWOInschrijvingenForm"), 15}}, 96391);
    // The same edit on both enrolments: the one of the other centre must be refused and the own
    // one must go through. Without the second case, a server that refuses everything would pass.
    const struct
    {
        int Inschrijving;
        bool Geweigerd;
    } cases[] = {{cHeuvelland, true}, {cHuidig, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Inschrijving);
        // A new dataset for each case, so that nothing of a refused edit is carried over to the
        // next.
        TQumoClientDataSet lijst(S("DSPVWOInschrijvingen"), verbinding);
        // The parameters come from the provider; LL_ID can be filled in only after they have been
        // fetched, and has to be filled in before Open.
        lijst.FetchParams();
        lijst.ParamByName(S("LL_ID"))->SetAsInteger(cKums);
        lijst.Open();
        ASSERT_TRUE(lijst.Locate(S("VWI_ID"), c.Inschrijving));
        lijst.Edit();
        lijst.FieldByName(S("VWI_VRIJVELD1"))->SetAsString(S("Gewijzigd"));
        bool geweigerd = false;
        // Caught by hand and not with EXPECT_THROW, because whether an exception is expected
        // differs per case.
        try {
            lijst.Post();
        } catch (const std::exception&) {
            geweigerd = true;
        }
        EXPECT_EQ(geweigerd, c.Geweigerd);
        // COALESCE turns NULL into an empty text, so the untouched field of the refused case can
        // be compared with an empty QString. The accepted case must read "Gewijzigd".
        EXPECT_EQ(Value(S("SELECT COALESCE(VWI_VRIJVELD1, '') FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(c.Inschrijving))
                      .toString(),
                  c.Geweigerd ? QString() : S("Gewijzigd"));
        // A refused Post can leave the row in edit state; the pending change is dropped before the
        // dataset goes out of scope. After an accepted Post there is nothing to cancel.
        if (lijst.State() == dsEdit)
            lijst.Cancel();
    }
    // Nor may a row move to the participant or institution of another
    // school enrolment: the provider's scope keeps them together.
    TQumoClientDataSet lijst(S("DSPVWOInschrijvingen"), FServer.Connection());
    lijst.FetchParams();
    lijst.ParamByName(S("LL_ID"))->SetAsInteger(cKums);
    lijst.Open();
    ASSERT_TRUE(lijst.Locate(S("VWI_ID"), cHuidig));
    lijst.Edit();
    // Here the constant is the id of the other institution, not of an enrolment.
    lijst.FieldByName(S("VWI_INSTELLING_FK"))->SetAsInteger(cHeuvelland);
    EXPECT_THROW(lijst.Post(), std::exception);
    EXPECT_EQ(Value(S("SELECT VWI_INSTELLING_FK FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(cHuidig)).toInt(), cCentrum);
}

// The rule follows the status of the placements: 3 and 4 block the date, 0 doesn't. Each case
// checks both the message and, where it matters, the date in the database.
TEST_F(VwoinschrijvingenTest, TheEnrolmentDateStaysWhileALineHasACreatedPlacement)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    const QString geweigerd = S("Indien er gecreëerde plaatsingen aan het inschrijfmoment gekoppeld zijn\r\nmag de "
                                "inschrijfdatum niet meer gewijzigd worden.");
    // Changes the date of one enrolment through the screen and returns the text of the last
    // dialog; an empty result means that it was posted without a message. It uses EXPECT_TRUE
    // because the fatal ASSERT macros of googletest can't be used in a function that returns a
    // value.
    const auto wijzig = [&](int vwi, const QDate& datum) {
        FDialogs.Clear();
        EXPECT_TRUE(Naar(scherm, vwi));
        scherm->EditRecord();
        scherm->CDSInschrijvingen()->FieldByName(S("VWI_INSCHRIJVINGOP"))->SetAsDate(datum);
        scherm->PostRecord();
        // Copied before the dialogs are cleared at the end of the lambda.
        const QString tekst = FDialogs.Count() > 0 ? FDialogs.Last().Text : QString();
        // After a refusal the record is still being edited; it is cancelled here so that the next
        // call can move to another enrolment and edit again.
        if (scherm->CDSInschrijvingen()->State() == dsEdit)
            scherm->CancelRecord();
        FDialogs.Clear();
        return tekst;
    };
    // 97411: the demo's Spanish line has a placement Davinci created (3).
    EXPECT_EQ(wijzig(cHuidig, QDate(2026, 8, 25)), geweigerd);
    // The message alone is not enough: the stored date must still be the 1 September of the demo
    // data and not the 25 August that was tried.
    EXPECT_EQ(Value(S("SELECT VWI_INSCHRIJVINGOP FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(cHuidig)).toString(),
              S("2026-09-01"));
    // 95302: its HVN line's placement is new (0): the date changes ...
    EXPECT_EQ(wijzig(cVorig, QDate(2025, 8, 28)), QString());
    EXPECT_EQ(Value(S("SELECT VWI_INSCHRIJVINGOP FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(cVorig)).toString(),
              S("2025-08-28"));
    // ... until it is planned for deletion (4).
    Exec(S("UPDATE DISCIMUSID SET ID_STATUSOBJECT = 4 WHERE ID_ID = 953030002"));
    EXPECT_EQ(wijzig(cVorig, QDate(2025, 8, 29)), geweigerd);
    // A change of another field alone is no date change.
    FDialogs.Clear();
    ASSERT_TRUE(Naar(scherm, cHuidig));
    scherm->EditRecord();
    // Enrolment 97411 still has its created placement, so this post would be refused if the check
    // looked at the placement without looking at which field changed.
    scherm->CDSInschrijvingen()->FieldByName(S("VWI_VRIJVELD2"))->SetAsString(S("Via VDAB"));
    scherm->PostRecord();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(Value(S("SELECT VWI_VRIJVELD2 FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(cHuidig)).toString(),
              S("Via VDAB"));
}

// Deletion has two outcomes: with attendance it is refused outright, without attendance it depends
// on the answer to a question.
TEST_F(VwoinschrijvingenTest, AnEnrolmentWithAttendanceStaysAndOneWithoutGoesWithItsLinesWhenConfirmed)
{
    // Clears the participant's attendance on variants 97401 and 97402 before the screen opens, so
    // that 95302 gets as far as the question. The attendance of 97411 is left in place, as the
    // refusal below needs it.
    Exec(S("DELETE FROM VWOPARTICIPATIE WHERE VWP_LEERLING_FK = %1 AND VWP_LES_FK IN "
           "(SELECT VWL_ID FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK IN (97401, 97402))")
             .arg(cKums));
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    // 97411: Kums attended NT2 lessons of 2026-2027.
    ASSERT_TRUE(Naar(scherm, cHuidig));
    FDialogs.Clear();
    scherm->DeleteRecord();
    EXPECT_EQ(FDialogs.Last().Text, S("Het inschrijfmoment kan niet verwijderd worden: er zijn nog participaties "
                                      "gekoppeld.\r\nVerwijder eerst de participaties en probeer dan opnieuw."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(cHuidig)).toInt(), 1);
    // The server keeps it too, whoever asks.
    {
        // The same deletion straight on the provider, past the check in the screen. It must throw.
        TQumoClientDataSet lijst(S("DSPVWOInschrijvingen"), FServer.Connection());
        lijst.FetchParams();
        lijst.ParamByName(S("LL_ID"))->SetAsInteger(cKums);
        lijst.Open();
        ASSERT_TRUE(lijst.Locate(S("VWI_ID"), cHuidig));
        EXPECT_THROW(lijst.Delete(), std::exception);
        // All three lines are still there, so the refusal comes before or undoes any deletion of
        // the lines that belong to the enrolment.
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = %1").arg(cHuidig)).toInt(), 3);
    }
    // 95302 has none: the question, No keeps it, Yes deletes it with its lines.
    for (const TModalResult antwoord : {mrNo, mrYes}) {
        SCOPED_TRACE(int(antwoord));
        ASSERT_TRUE(Naar(scherm, cVorig));
        FDialogs.Clear();
        // The answer is set up before DeleteRecord, because the question is asked and answered
        // within that call.
        FDialogs.ExpectQuestion(antwoord, S("Alle loopbanen en betalingsinformatie gekoppeld aan dit inschrijfmoment "
                                            "worden ook verwijderd.\r\nBent U zeker"));
        scherm->DeleteRecord();
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(cVorig)).toInt(),
                  antwoord == mrYes ? 0 : 1)
            << FDialogs.Texts().join(S("; ")).toStdString();
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = %1").arg(cVorig)).toInt(),
                  antwoord == mrYes ? 0 : 2);
    }
    FDialogs.Clear();
}

// Checks what the screen fills in on a new record, what reaches the database, and that nothing is
// inserted when the school enrolment can't be found.
TEST_F(VwoinschrijvingenTest, ANewEnrolmentBelongsToTheSchoolEnrolmentOfTheBrowsersSchool)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    FDialogs.Clear();
    scherm->InsertRecord();
    TDataSet* ds = scherm->CDSInschrijvingen();
    ASSERT_EQ(ds->State(), dsInsert) << FDialogs.Texts().join(S("; ")).toStdString();
    // The new record hangs on the school enrolment 97411, which the screen looks up itself; the
    // test sets only the training variant.
    EXPECT_EQ(ds->FieldByName(S("VWI_INUIT_FK"))->AsInteger(), 97411);
    EXPECT_EQ(ds->FieldByName(S("VWI_INSCHRIJVINGOP"))->AsDate(), QDate::currentDate());
    EXPECT_EQ(ds->FieldByName(S("VWI_INSCHRIJVINGDOOR"))->AsInteger(), FDM->GetUserID());
    EXPECT_EQ(ds->FieldByName(S("VWI_FLAGS"))->AsInteger(), 0);
    // Also serves to find the new row again below, as its VWI_ID is not known in advance.
    ds->FieldByName(S("VWI_VWOINGOPLEIDINGVARIANT_FK"))->SetAsInteger(97404);
    scherm->PostRecord();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
    // Exactly one row may come back, with the columns joined by "|": school enrolment 97411,
    // centre 7701, participant 97411 and flags 0.
    EXPECT_EQ(Rows(S("SELECT VWI_INUIT_FK, VWI_INSTELLING_FK, VWI_LEERLING_FK, VWI_FLAGS FROM VWOINSCHRIJVING "
                     "WHERE VWI_LEERLING_FK = %1 AND VWI_VWOINGOPLEIDINGVARIANT_FK = 97404")
                       .arg(cKums)),
              QStringList{S("97411|7701|97411|0")});
    // The name shown is at most the first 50 characters of the user's name, hence the left(50).
    EXPECT_EQ(ds->FieldByName(S("VWI_DOOR"))->AsString(), FDM->GetUserName().left(50));

    // Without a school enrolment in the browser's school nothing is inserted.
    Exec(S("UPDATE INUIT SET IU_SCHOOL_FK = 95301 WHERE IU_ID = 97411"));
    // Closed and opened again so that the screen works on the changed data and not on the records
    // it read before the update.
    scherm->CDSInschrijvingen()->Close();
    scherm->CDSInschrijvingen()->Open();
    FDialogs.Clear();
    scherm->InsertRecord();
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: Kan de inschrijving voor de huidige school niet terugvinden"));
    // Leaves insert state if the refusal came after the insert had begun, so the screen can be
    // closed without a pending record.
    if (ds->State() == dsInsert)
        scherm->CancelRecord();
    FDialogs.Clear();
}

// The caption row is deleted only after the screen has opened, so the first load finds all
// captions and the error can come only from the refresh button, which has to read them again.
TEST_F(VwoinschrijvingenTest, AMissingCaptionIsAnInternalError)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    Exec(S("DELETE FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = 7701 AND IP_TYPE = 'OIFVC' AND IP_CODE = '3'"));
    FDialogs.Clear();
    // Found by its object name; the assert guards the click against a null pointer.
    QToolButton* knop = scherm->findChild<QToolButton*>(S("BVernieuwCaptions"));
    ASSERT_NE(knop, nullptr);
    EXPECT_TRUE(knop->isEnabled());
    knop->click();
    // The message names the code of the missing row, here the '3' that was deleted above.
    EXPECT_EQ(FDialogs.Last().Text, S("Interne fout: geen caption voor 3"));
    FDialogs.Clear();
}

// Follows a withdrawal from the action to the values that job 318 receives, and then looks at what
// the screen still allows for a withdrawn enrolment.
TEST_F(VwoinschrijvingenTest, AWithdrawalChecksTheMaximumInvoiceWithItsFiveValues)
{
    // All dates are relative to today, because the withdrawal takes place today. The enrolment is
    // 60 days old and its lines run from 50 days ago to 30 days ahead, so today falls within them
    // on whatever day the test runs.
    Exec(S("UPDATE VWOINSCHRIJVING SET VWI_INSCHRIJVINGOP = '%1' WHERE VWI_ID = %2")
             .arg(QDate::currentDate().addDays(-60).toString(Qt::ISODate))
             .arg(cHuidig));
    Exec(S("UPDATE VWOLOOPBAAN SET VL_VAN = '%1', VL_TOT = '%2' WHERE VL_VWOINSCHRIJVING_FK = %3")
             .arg(QDate::currentDate().addDays(-50).toString(Qt::ISODate),
                  QDate::currentDate().addDays(30).toString(Qt::ISODate))
             .arg(cHuidig));
    // The module variants have to be running too: they start on the same day as the lines, 50 days
    // ago, and their lessons go on for another 200 days. The '%1' occurs twice and both are filled
    // with the same date.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_VAN = '%1', IMV_LESVAN = '%1', IMV_LESTOT = '%2', "
           "IMV_REGISTRATIEMOMENT = NULL WHERE IMV_ID IN (97403, 97404)")
             .arg(QDate::currentDate().addDays(-50).toString(Qt::ISODate),
                  QDate::currentDate().addDays(200).toString(Qt::ISODate)));
    Exec(S("INSERT INTO VWOPARAMS (VWA_ID, VWA_TYPE, VWA_CODE, VWA_OMSCHRIJVING) VALUES "
           "(96392, 'VWPS', 'UITGESCHREVEN', 'Uitgeschreven')"));
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    // Asserted first, so that an action that is not available is reported as such and not as a
    // withdrawal that went missing.
    ASSERT_TRUE(scherm->AUitschrijven->isEnabled());
    QStringList selectie;
    // The answers to the dialog are prepared beforehand, because a modal dialog runs inside
    // trigger() and the test gets no turn until it has closed.
    Vwocursisttabtest::BeantwoordBeheerder(FDialogs, QDate::currentDate(), 99102);
    scherm->AUitschrijven->trigger();
    // All three lines of the enrolment must carry today as their stop date, not only the one that
    // was current.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = %1 AND VL_STOPZETTINGSDATUM = '%2'")
                        .arg(cHuidig)
                        .arg(QDate::currentDate().toString(Qt::ISODate)))
                  .toInt(),
              3)
        << FDialogs.Texts().join(S("; ")).toStdString();
    // first() may not be called on an empty list, so the test stops here if the check never ran.
    ASSERT_FALSE(F318Data.isEmpty()) << FDialogs.Texts().join(S("; ")).toStdString();
    const QVariantList data = F318Data.first();
    ASSERT_EQ(data.size(), 5);
    // The date sent is the start of the lines and variants, 50 days ago, and not the date of the
    // enrolment, which is 60 days ago.
    EXPECT_EQ(data.at(0).toDate(), QDate::currentDate().addDays(-50));
    EXPECT_EQ(data.at(1).toInt(), 97401); // the training NT2
    EXPECT_EQ(data.at(2).toInt(), cKums);
    EXPECT_EQ(data.at(3).toInt(), cCentrum);
    EXPECT_EQ(data.at(4).toInt(), cHuidig);
    // The list stands on the enrolment again and the screen keeps the run's
    // job id (cleaned when it closes); the withdrawn one offers no second
    // withdrawal once its bit 16 is set.
    EXPECT_EQ(scherm->CDSInschrijvingen()->FieldByName(S("VWI_ID"))->AsInteger(), cHuidig);
    EXPECT_GT(scherm->JobID(), 0);
    // 65536 is 2 to the power 16, so this sets bit 16 and clears all others. The list is opened
    // again below because the update goes past the screen.
    Exec(S("UPDATE VWOINSCHRIJVING SET VWI_FLAGS = 65536 WHERE VWI_ID = %1").arg(cHuidig));
    scherm->CDSInschrijvingen()->Close();
    scherm->CDSInschrijvingen()->Open();
    ASSERT_TRUE(Naar(scherm, cHuidig));
    EXPECT_FALSE(scherm->AUitschrijven->isEnabled());
    EXPECT_FALSE(scherm->AKlaswissel->isEnabled());
    // A withdrawn enrolment can no longer be withdrawn or change class, but its maximum invoice
    // can still be checked.
    EXPECT_TRUE(scherm->AMaximumfactuur->isEnabled());
    // "&Maximumfactuur" itself runs the check for the current enrolment.
    F318Data.clear();
    scherm->AMaximumfactuur->trigger();
    ASSERT_EQ(F318Data.size(), 1);
    EXPECT_EQ(F318Data.first().at(4).toInt(), cHuidig);
    FDialogs.Clear();
}

// The rows of job 347 must outlive the action, since the wizard reads them later. They are removed
// by whichever comes first: the callback of the wizard or the closing of the screen.
TEST_F(VwoinschrijvingenTest, AClassChangeChainsTheWizardAndJob347IsCleanedByItsCallbackOrOnClose)
{
    // Each round opens its own screen and closes it again. The first round completes the wizard,
    // the second abandons it.
    for (const bool viaWizard : {true, false}) {
        SCOPED_TRACE(viaWizard);
        TVWOCursistVWOInschrijvingenForm* scherm = Open();
        ASSERT_NE(scherm, nullptr);
        ASSERT_TRUE(Naar(scherm, cHuidig));
        ASSERT_TRUE(scherm->AKlaswissel->isEnabled());
        Vwocursisttabtest::BeantwoordBeheerder(FDialogs, QDate(2026, 12, 1));
        scherm->AKlaswissel->trigger();
        // Kept in a local variable: the callback sets the screen's JobID() to 0, and in the second
        // round the screen is gone when the rows are counted.
        const int job = scherm->JobID();
        ASSERT_GT(job, 0) << FDialogs.Texts().join(S("; ")).toStdString();
        // Shows that there are rows to clean; without this, the counts of 0 further down would
        // prove nothing.
        EXPECT_GT(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347").arg(job)).toInt(), 0);
        TVWOInschrijfWizardForm* wizard = Vwocursisttabtest::OpenWizard(FormManager());
        ASSERT_NE(wizard, nullptr);
        Vwocursisttabtest::ControleerKlaswisselWizard(*wizard, job);
        if (viaWizard) {
            // Tested before the call, because an empty callback can't be run. In the next line the
            // first pair of parentheses fetches the callback and the second runs it.
            ASSERT_TRUE(wizard->OnKlasWisselOK());
            wizard->OnKlasWisselOK()();
            EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347").arg(job)).toInt(), 0);
            EXPECT_EQ(scherm->JobID(), 0);
            // Closing the wizard reads the enrolments again.
            int geopend = 0;
            // The counting starts after the callback has run, so that only what the closing of the
            // wizard causes is counted: exactly one opening.
            Vwocursisttabtest::TelOpeningen(*scherm->CDSInschrijvingen(), geopend);
            delete wizard;
            EXPECT_EQ(geopend, 1);
            delete FLijst.data();
        } else {
            // The wizard goes without its callback having run, so the job is still the
            // responsibility of the screen.
            delete wizard;
            // The screen goes before the wizard completed: it cleans the job.
            delete FLijst.data();
            EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 347").arg(job)).toInt(), 0);
        }
        FDialogs.Clear();
    }
}

// The action first looks for withdrawn lines in the enrolment. Without one it gives a message and
// no dialog, as for 97411; with one it opens the dialog, as for 95302.
TEST_F(VwoinschrijvingenTest, UndoingAWithdrawalNeedsAWithdrawnLine)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    FDialogs.Clear();
    scherm->ATenietDoen->trigger();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Uitschrijving kan niet teniet gedaan worden.\r\nGeen uitgeschreven loopbanen beschikbaar."));
    // 95302 has its withdrawn NT2 line: the cancellation dialog opens on
    // the enrolment's lines.
    ASSERT_TRUE(Naar(scherm, cVorig));
    FDialogs.Clear();
    bool getoond = false;
    // Set up before the trigger, because the dialog is modal. It is rejected at once: the test
    // wants to know that it opens, and the rejection ends it without confirming a cancellation.
    Modaldialogs::OnModal<TVWOCancelUitschrijvingForm>([&getoond](TVWOCancelUitschrijvingForm& d) {
        getoond = true;
        d.reject();
    });
    scherm->ATenietDoen->trigger();
    EXPECT_TRUE(getoond) << FDialogs.Texts().join(S("; ")).toStdString();
    FDialogs.Clear();
}

// Exports to PDF files and reads their text back, so it tests the parameters, the rendered content
// and the flag that the leave print sets on the enrolment.
TEST_F(VwoinschrijvingenTest, ThePrintsRenderTheEnrolmentAndTheLeavePrintNeedsAVariantWithLeave)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    // The directory and the files in it are removed when the test ends.
    QTemporaryDir dir;
    QStringList params;
    // Keeps the parameters of the latest print. The hook refers to a local variable, so it is
    // taken off again at the end of the test, before that variable disappears.
    scherm->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString bewijs = dir.filePath(S("bewijs.pdf"));
    scherm->ReportExport(S("Inschrijvingsbewijs"), S("PDF"), bewijs, false);
    // Checks that each of these is present and leaves their order free, as well as any further
    // parameters. The ids are those of the current enrolment: school enrolment, enrolment and
    // participant are all 97411.
    for (const char* p : {"IsVorming=0", "IS_ID=7701", "IsSemester=0", "#COPIES=1", "VWK_ID=-1", "IMV_ID=-1",
                          "IU_ID=97411", "VWI_ID=97411", "LL_ID=97411"})
        EXPECT_TRUE(params.contains(S(p))) << p << ": " << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(bewijs);
    for (const char* verwacht : {"Inschrijvingsbewijs", "Kums", "Nederlands tweede taal", "inschrijving 97411"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    const QString kb = dir.filePath(S("kb.pdf"));
    scherm->ReportExport(S("Kinderbijslag"), S("PDF"), kb, false);
    const QString kbTekst = Pdftext::Text(kb);
    EXPECT_TRUE(kbTekst.contains(S("Attest voor de kinderbijslag"))) << kbTekst.toStdString();
    EXPECT_TRUE(kbTekst.contains(S("Kums"))) << kbTekst.toStdString();

    // Every module variant without educational leave: the print stops.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_FLAGS = 4 WHERE IMV_ID IN (97403, 97404)"));
    FDialogs.Clear();
    Qumodlg::RunAction([&] { scherm->ReportExport(S("Betaald educatief/vormings verlof"), S("PDF"), dir.filePath(S("x.pdf")), false); });
    EXPECT_EQ(FDialogs.Last().Text, S("Er zijn geen ingerichte modulevarianten voor dit inschrijfmoment\r\nwaarvoor "
                                      "educatief verlof mogelijk is"));
    // 2048 is bit 11. A print that was stopped must not leave the enrolment marked as printed.
    EXPECT_EQ(Value(S("SELECT VWI_FLAGS & 2048 FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(cHuidig)).toInt(), 0);
    // One variant with leave: the print runs and bit 11 is set.
    Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_FLAGS = 0 WHERE IMV_ID = 97403"));
    // Cleared so that the count of 0 after the export covers this print only.
    FDialogs.Clear();
    const QString verlof = dir.filePath(S("verlof.pdf"));
    scherm->ReportExport(S("Betaald educatief/vormings verlof"), S("PDF"), verlof, false);
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("; ")).toStdString();
    const QString verlofTekst = Pdftext::Text(verlof);
    EXPECT_TRUE(verlofTekst.contains(S("Attest betaald educatief verlof"))) << verlofTekst.toStdString();
    EXPECT_TRUE(verlofTekst.contains(S("Nederlands tweede taal A1 breakthrough"))) << verlofTekst.toStdString();
    // The mask leaves the other flags out of the comparison: the result is 2048 when bit 11 is
    // set, whatever else VWI_FLAGS contains.
    EXPECT_EQ(Value(S("SELECT VWI_FLAGS & 2048 FROM VWOINSCHRIJVING WHERE VWI_ID = %1").arg(cHuidig)).toInt(), 2048);
    // The screen outlives the local params, so the hook must not stay behind with a reference to
    // it.
    scherm->OnGetPrintParams = nullptr;
    FDialogs.Clear();
}

// Compares complete dialog texts and the complete list of dialogs, so an extra question or a
// module that is listed twice makes the test fail.
TEST_F(VwoinschrijvingenTest, TheMultipleEnrolmentCheckCountsEachModuleOnce)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    // The heading that both results share: the title, a line break and 66 dashes.
    const QString kop = S("Aantal keer gevolgd sinds sj. 2019 (bron: DaVinci):\r\n") + QString(66, u'-');

    // No earlier enrolment: only the header and the line, nothing asked.
    Davinci({});
    FDialogs.Clear();
    scherm->AMeervoudig->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{kop + S("\r\n  Geen inschrijvingen gevonden")});
    // The job gets four values. Checked are the centre first, an empty text third and the
    // participant last.
    ASSERT_EQ(F483Data.size(), 4);
    EXPECT_EQ(F483Data.at(0).toInt(), cCentrum);
    EXPECT_EQ(F483Data.at(2).toString(), QString());
    EXPECT_EQ(F483Data.at(3).toInt(), cKums);
    // The rows of the consult are cleaned exactly once, and the count below shows that none
    // remain.
    EXPECT_EQ(FGewist, 1);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 483")).toInt(), 0);

    // Spanish stands on two lines: listed once; three times is not too often.
    Davinci({S("SPA-1.1"), S("SPA-1.1"), S("SPA-1.1"), S("NT2-A1.1")});
    FDialogs.Clear();
    scherm->AMeervoudig->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{kop + S("\r\n aantal: 1 : Nederlands tweede taal A1 breakthrough")
                                            + S("\r\n aantal: 3 : Spaans richtgraad 1 deel 1")});
    FDialogs.Clear();
}

// Two limits work side by side: an NT2 test is reported as too often from the second time, while a
// tariff is changed only from the fourth. So the question can be answered with Yes and still
// change nothing.
TEST_F(VwoinschrijvingenTest, AnNT2TestFollowedTwiceAsksButOnlyModulesCountedFourTimesChange)
{
    // The NT2 module is an NT2 test; the training NT2 of Zonnedal counts as
    // the NT2 of richtgraad 1 (830) from 1 September 2023.
    Exec(S("UPDATE VWOMODULE SET VOM_CODE = '70003374' WHERE VOM_ID = 97401"));
    Exec(S("UPDATE VWOOPLEIDING SET VO_CODE = '830' WHERE VO_ID = 97401"));
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    const int nt2 = 97411;
    const int spaans = 99101;
    // The tariffs before the action are read and not written as fixed numbers, as the test is
    // about whether they change.
    const int nt2Voor = Tarief(nt2);
    const int spaansVoor = Tarief(spaans);
    Davinci({S("70003374"), S("70003374"), S("SPA-1.1")});
    // Only a part of the question has to be given here; the full text also contains the heading
    // and the counts.
    FDialogs.ExpectQuestion(mrYes, S("Wilt u het tarief automatisch aanpassen?"));
    scherm->AMeervoudig->trigger();
    ASSERT_GE(FDialogs.Count(), 1);
    // The first dialog is the question; other messages may follow it, so Last() would not be
    // certain to give it.
    const QString vraag = FDialogs.Records().first().Text;
    EXPECT_TRUE(vraag.contains(S("aantal: 2 : Nederlands tweede taal A1 breakthrough"))) << vraag.toStdString();
    EXPECT_TRUE(vraag.contains(S("Opgelet!!\r\nHet Verhoogd inschrijvingsgeld 4e inschrijving"))) << vraag.toStdString();
    EXPECT_TRUE(vraag.endsWith(S("\r\n  Wilt u het tarief automatisch aanpassen?")));
    EXPECT_EQ(FDialogs.Records().first().Buttons.size(), 3);
    // Twice is too often for an NT2 test, but only four or more change a line.
    EXPECT_EQ(Tarief(nt2), nt2Voor);
    EXPECT_EQ(Tarief(spaans), spaansVoor);
    FDialogs.Clear();

    // Four times: the NT2 test line moves to "129" (its tariff is no 59,
    // 99 or 127); the Spanish line, once, keeps its tariff.
    Davinci({S("70003374"), S("70003374"), S("70003374"), S("70003374"), S("SPA-1.1")});
    FDialogs.ExpectQuestion(mrYes, S("Wilt u het tarief automatisch aanpassen?"));
    scherm->AMeervoudig->trigger();
    // With a count of 4 the NT2 line gets tariff 97813. Spanish has a count of 1 and keeps what it
    // had.
    EXPECT_EQ(Tarief(nt2), 97813) << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(Tarief(spaans), spaansVoor);
    FDialogs.Clear();
}

// Runs the same check three times on the same counts: without the target tariff, with it, and with
// No as the answer.
TEST_F(VwoinschrijvingenTest, AFourthEnrolmentWithoutTheTargetTariffLeavesTheLineAndSaysWhichCodeIsMissing)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    const int spaans = 99101;
    const int voor = Tarief(spaans);
    // The school has no tariff "60" (the Spanish lines cost the participant something).
    Exec(S("UPDATE VWOTARIEF SET VTA_GEANNULEERD = '+' WHERE VTA_CODE = '60'"));
    Davinci({S("SPA-1.1"), S("SPA-1.1"), S("SPA-1.1"), S("SPA-1.1")});
    FDialogs.ExpectQuestion(mrYes, S("aantal: 4 : Spaans richtgraad 1 deel 1"));
    scherm->AMeervoudig->trigger();
    // The question was answered with Yes, yet both Spanish lines keep their tariff: without a
    // target the lines are left alone and the message names the code.
    EXPECT_EQ(Tarief(spaans), voor);
    EXPECT_EQ(Tarief(99102), voor);
    EXPECT_EQ(FDialogs.Last().Text, S("De school heeft geen tarief met code 60: de loopbanen die dat tarief nodig "
                                      "hebben werden niet aangepast."));
    FDialogs.Clear();
    // With the tariff both Spanish lines move to it.
    Exec(S("UPDATE VWOTARIEF SET VTA_GEANNULEERD = '-' WHERE VTA_CODE = '60'"));
    FDialogs.ExpectQuestion(mrYes, S("aantal: 4 : Spaans richtgraad 1 deel 1"));
    scherm->AMeervoudig->trigger();
    EXPECT_EQ(Tarief(spaans), 97808) << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(Tarief(99102), 97808);
    FDialogs.Clear();
    // No keeps the tariffs as they are.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_VWOTARIEF_FK = %1 WHERE VL_ID IN (99101, 99102)").arg(voor));
    FDialogs.ExpectQuestion(mrNo, S("Wilt u het tarief automatisch aanpassen?"));
    scherm->AMeervoudig->trigger();
    EXPECT_EQ(Tarief(spaans), voor);
    FDialogs.Clear();
}

// Davinci() is deliberately not called here, so job 483 runs with the handler that the server
// registered itself.
TEST_F(VwoinschrijvingenTest, TheEmbeddedServersOwnConsultIsShownAsItsMessage)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    FDialogs.Clear();
    scherm->AMeervoudig->trigger();
    ASSERT_GE(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Records().first().Text,
              S("De raadpleging van Davinci en de LED databank is niet beschikbaar op de ingebouwde server"));
    // After the failed consult the screen must still stand on the same enrolment.
    EXPECT_EQ(scherm->CDSInschrijvingen()->FieldByName(S("VWI_ID"))->AsInteger(), cHuidig);
    FDialogs.Clear();
}

// The check of the maximum invoice depends on the direction of the change: a lower fee gives no
// run of job 318, a higher one gives exactly one.
TEST_F(VwoinschrijvingenTest, AManualFeeChangeMovesTheRunningLinesAndChecksTheMaximumInvoiceWhenItCorrected)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    // The reduced tariff (97402) for every line of the enrolment: the
    // Spanish lines cost less, the NT2 line was on it already.
    Modaldialogs::OnModal<TVWOSelectVrijstellingIGForm>([](TVWOSelectVrijstellingIGForm& d) {
        d.SetSelectedID(97402);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    // Emptied so that isEmpty() below says something about this change alone.
    F318Data.clear();
    FDialogs.Clear();
    scherm->AWijzigTarief->trigger();
    // Ordered by VL_ID because the rows are compared as a list; all three lines must now have
    // 97402.
    EXPECT_EQ(Rows(S("SELECT VL_ID, VL_VWOTARIEF_FK FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = %1 ORDER BY VL_ID")
                       .arg(cHuidig)),
              (QStringList{S("97411|97402"), S("99101|97402"), S("99102|97402")}))
        << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(scherm->CDSInschrijvingen()->FieldByName(S("VWI_ID"))->AsInteger(), cHuidig);
    // The screen has read its data again while the first tab is in front, so the career lines must
    // not have been opened along the way.
    EXPECT_FALSE(scherm->CDSLoopbaan()->Active());
    // A lower fee is no correction: no check of the maximum invoice.
    EXPECT_TRUE(F318Data.isEmpty());
    // Back to the standard tariff, which costs more: the check follows.
    Modaldialogs::OnModal<TVWOSelectVrijstellingIGForm>([](TVWOSelectVrijstellingIGForm& d) {
        d.SetSelectedID(97401);
        d.findChild<QPushButton*>(S("BOK"))->click();
    });
    // All three lines go from 97402 back to 97401. That is still one check, for the enrolment as a
    // whole, whose id is the fifth value.
    scherm->AWijzigTarief->trigger();
    ASSERT_EQ(F318Data.size(), 1) << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(F318Data.first().at(4).toInt(), cHuidig);
    FDialogs.Clear();
}

// Checks both directions of job 394: the values that the screen sends, and what it does with the
// suggestion that comes back.
TEST_F(VwoinschrijvingenTest, TheTariffSuggestionAsksForTheLaterEnrolmentDateAndTheFirstLessonAndTakesTheChosenTariff)
{
    // The lines were enrolled in Davinci after the enrolment itself; the
    // earliest of their dates counts (a line without one would come first).
    Exec(S("UPDATE VWOLOOPBAAN SET VL_INSCHRIJVINGSDATUM = '2026-09-05' WHERE VL_ID = 97411"));
    Exec(S("UPDATE VWOLOOPBAAN SET VL_INSCHRIJVINGSDATUM = '2026-09-10' WHERE VL_ID IN (99101, 99102)"));
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    QVariantList data;
    // The answer is a single suggestion with tariff 97402. The values sent are copied to a local
    // variable, which stays valid because the job runs before this test ends.
    Vwocursisttabtest::BeantwoordJob(FServer, 394, [&data](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        data = jobData.toList();
        session.InsertJobRow(394, jobID, 0,
                             {{S("J_INTEGER1"), cKums}, {S("J_INTEGER2"), 97403}, {S("J_INTEGER3"), 97402},
                              {S("J_TEXT1"), S("VERM")}, {S("J_BOOLEAN1"), S("-")}});
    });
    FDialogs.Clear();
    // Triggers the action and works the dialog that opens; the result tells whether the dialog was
    // shown at all, which is asserted before the values are looked at.
    const bool getoond = Vwocursisttabtest::WerkConsultatie<TVWORaadpleegTariefForm>(
        [scherm] { scherm->ATariefsuggestie->trigger(); }, Vwocursisttabtest::KiesEersteSuggestie);
    ASSERT_TRUE(getoond) << FDialogs.Texts().join(S("; ")).toStdString();
    ASSERT_EQ(data.size(), 6);
    EXPECT_EQ(data.at(2).toInt(), cKums);
    // Travels as text, unlike the participant.
    EXPECT_EQ(data.at(3).toString(), S("97403"));
    // The dates travel as day numbers.
    EXPECT_EQ(data.at(4).toDouble(), Sysutils::QDateToDateTime(QDate(2026, 9, 5)));
    // The sixth value is the first lesson, 7 September, two days after the date in the fifth.
    EXPECT_EQ(data.at(5).toDouble(), Sysutils::QDateToDateTime(QDate(2026, 9, 7)));
    // The suggestion names only 97403, yet the chosen tariff goes to all three lines of the
    // enrolment.
    EXPECT_EQ(Rows(S("SELECT VL_ID, VL_VWOTARIEF_FK FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = %1 ORDER BY VL_ID")
                       .arg(cHuidig)),
              (QStringList{S("97411|97402"), S("99101|97402"), S("99102|97402")}))
        << FDialogs.Texts().join(S("; ")).toStdString();
    EXPECT_EQ(scherm->CDSInschrijvingen()->FieldByName(S("VWI_ID"))->AsInteger(), cHuidig);
    FDialogs.Clear();
}

// Uses the same job 483 as the multiple enrolment check, but shows the rows in a dialog instead of
// counting them.
TEST_F(VwoinschrijvingenTest, ThePlacementsConsultAsksForTheParticipantInTheBrowsersCentre)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(Naar(scherm, cHuidig));
    QVariantList data;
    // Returns one row, so the dialog has something to show. The lambda also keeps the values sent,
    // for the checks after the dialog has closed.
    Vwocursisttabtest::BeantwoordJob(FServer, 483, [&data](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        data = jobData.toList();
        session.InsertJobRow(483, jobID, 0, {{S("J_TEXT10"), S("SPA-1.1")}, {S("J_DATE1"), QDate(2024, 10, 1)}});
    });
    FDialogs.Clear();
    // The dialog is closed with mrCancel: only its opening and the question to the server matter
    // here.
    const bool getoond = Vwocursisttabtest::WerkConsultatie<TVWORaadpleegPlaatsingenForm>(
        [scherm] { scherm->APlaatsingen->trigger(); },
        [](TVWORaadpleegPlaatsingenForm& dialog) { dialog.SetModalResult(mrCancel); });
    ASSERT_TRUE(getoond) << FDialogs.Texts().join(S("; ")).toStdString();
    // The same four values as for the multiple enrolment check: centre first, an empty text third
    // and the participant last.
    ASSERT_EQ(data.size(), 4);
    EXPECT_EQ(data.at(0).toInt(), cCentrum);
    EXPECT_EQ(data.at(2).toString(), QString());
    EXPECT_EQ(data.at(3).toInt(), cKums);
    FDialogs.Clear();
}

// The checks themselves are in a shared helper; the template argument selects the preference frame
// that belongs to this screen.
TEST_F(VwoinschrijvingenTest, ThePreferencePageKeepsTheDefaultsOfTheCareerManager)
{
    TVWOCursistVWOInschrijvingenForm* scherm = Open();
    ASSERT_NE(scherm, nullptr);
    Vwocursisttabtest::ControleerVoorkeurenPagina<TVWOCursistVWOInschrijvingenPrefsFrame>(scherm);
}

} // namespace
