// The admission-condition queries on the demo school, from their menu
// entries: the proposed school year, fetching the candidates (twice on one
// job), the selections, sending on both screens (also when the server job
// fails), the secondary screen's choices, values and result columns.

#include "Moduletest.h"
#include "Testserver.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "discimus/Frmraadpleegtoelatingsvoorwaarden.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"
#include "types/Dbchecks.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Both are pointers to literals. The test on closing compares them by address to choose the job
// type, which works because its loop copies these same pointers.
constexpr auto cMenuBasis = "Discimus|Raadpleeg toelatingsvoorwaarden|Basisonderwijs";
constexpr auto cMenuSO = "Discimus|Raadpleeg toelatingsvoorwaarden|Secundair onderwijs";

// Runs the screens against a test server with the school jobs registered. Fetching has a job put
// candidates in JOBDATA under a job number, which the screen shows in CDSLeerlingen; Vink ticks
// rows there, and sending turns the ticked ones into web service calls. The basic screen works
// with job type 380 and the secondary one with 466, and both keep their job number for a next
// fetch.
class ToelatingsvoorwaardenTest : public TModuleTest
{
protected:
    ToelatingsvoorwaardenTest() : TModuleTest("ToelatingsvoorwaardenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Comes before a form is opened, since fetching and sending need the handlers. A test can
        // put its own handler in place afterwards, as the one on job 466 does.
        Schooljobs::RegisterSchoolJobs(FServer.Server());
        LoadModule("pupilgov");
        // Fixes the proposed school year at the one that begins on 1 September 2025. The numbers
        // of candidates in the tests hold for that year.
        Adminprefs::WerkDatum() = QDateTime(QDate(2025, 3, 15), QTime(9, 0));
    }

    // T may be a concrete screen or the base that both screens share, which lets one loop handle
    // both. A wrong menu path or type is recorded as a failure and gives nullptr, so callers check
    // before they go on.
    template <class T>
    T* OpenFromMenu(const char* path)
    {
        TQumoFormDef* def = nullptr;
        for (TQumoFormDef* d : FormManager().FormDefs())
            if (d->MenuPath == S(path) && d->TopMenu == S("Leerlingen"))
                def = d;
        EXPECT_NE(def, nullptr) << path;
        if (!def)
            return nullptr;
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, def->ClassName()));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Searches the form's children at all depths by object name. An unknown name gives nullptr,
    // and the callers use the result without a check, so a renamed action makes them crash.
    static QAction* Actie(QWidget* form, const char* name) { return form->findChild<QAction*>(S(name)); }

    // Gives the first names in the order of the rows and leaves the cursor at the end. Code that
    // needs a certain row afterwards must position the cursor again.
    static QStringList Namen(TQumoClientDataSet& rows)
    {
        QStringList namen;
        rows.First();
        while (!rows.Eof()) {
            namen << rows.FieldByName(S("J_TEXT2"))->AsString();
            rows.Next();
        }
        return namen;
    }

    // Ticks the rows of the pupils with these first names.
    static void Vink(TQumoClientDataSet& rows, const QStringList& voornamen)
    {
        // Starts at the first row because a call to Namen, often made for the argument, has left
        // the cursor at the end. A name that stands on two rows ticks both, so tests that count
        // calls need the chosen names to be unique.
        rows.First();
        while (!rows.Eof()) {
            if (voornamen.contains(rows.FieldByName(S("J_TEXT2"))->AsString())) {
                // A field can be written only while its row is in edit mode, and Post closes that
                // row before the cursor moves on. The tick is written as the text "+".
                rows.Edit();
                rows.FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
                rows.Post();
            }
            rows.Next();
        }
    }

    // Counts in the database and not in the screen's dataset, so it shows what the server really
    // kept or removed.
    int JobRijen(int jobType, int jobID)
    {
        return Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = %1 AND J_JOBID = %2").arg(jobType).arg(jobID))
            .toInt();
    }
};

TEST_F(ToelatingsvoorwaardenTest, TheProposedSchoolYearIsTheComingOneUntilAugust)
{
    struct TGeval
    {
        QDate Werkdatum;
        QDate Begin;
    };
    // The change lies between 31 August and 1 September. On 31 August 2025 the year of the next
    // day is still the coming one; on 1 September 2026 the year that starts that day is proposed,
    // and not that of 2027. In October the running year stays.
    const TGeval gevallen[] = {{QDate(2025, 3, 15), QDate(2025, 9, 1)},
                               {QDate(2025, 10, 15), QDate(2025, 9, 1)},
                               {QDate(2025, 8, 31), QDate(2025, 9, 1)},
                               {QDate(2026, 9, 1), QDate(2026, 9, 1)}};
    for (const TGeval& geval : gevallen) {
        // Set before the form opens, because the form makes its proposal on opening.
        Adminprefs::WerkDatum() = QDateTime(geval.Werkdatum, QTime(9, 0));
        for (const char* menu : {cMenuBasis, cMenuSO}) {
            auto* form = OpenFromMenu<TRaadpleegToelatingsVoorwaardenBasis>(menu);
            ASSERT_NE(form, nullptr);
            // Looks up the first day of the proposed year, so the expectation does not depend on
            // how the school years are numbered.
            const QVariant begin = Value(S("SELECT SJ_GELDIGVAN FROM SCHOOLJAAR WHERE SJ_ID = %1")
                                             .arg(form->LESchooljaar()->GetLookupID()));
            EXPECT_EQ(begin.toDate(), geval.Begin) << geval.Werkdatum.toString(Qt::ISODate).toStdString() << menu;
            // No job number exists before the first fetch; -1 stands for that.
            EXPECT_EQ(form->JobID(), -1);
            delete form;
        }
    }
}

TEST_F(ToelatingsvoorwaardenTest, TheSelectionsAndTheirDefaultsPerScreen)
{
    auto* basis = OpenFromMenu<TRaadpleegToelatingsVoorwaardenForm>(cMenuBasis);
    ASSERT_NE(basis, nullptr);
    // The screens start differently: the basic one on the widest choice, the secondary one on
    // pupils without an earlier query.
    EXPECT_EQ(basis->CBSelectie()->currentIndex(), 2);
    EXPECT_EQ(basis->CBSelectie()->itemText(2), S("Alle leerlingen 1e jaar"));
    EXPECT_EQ(basis->CBSelectie()->itemText(0),
              S("Enkel leerlingen waarvoor nog geen raadpleeg toelatingsvoorwaarden uitgevoerd werden"));
    auto* so = OpenFromMenu<TRaadpleegToelatingsVoorwaardenSOForm>(cMenuSO);
    ASSERT_NE(so, nullptr);
    EXPECT_EQ(so->CBSelectie()->currentIndex(), 0);
    EXPECT_EQ(so->CBSelectie()->itemText(2), S("Alle leerlingen"));
    EXPECT_EQ(so->CBSelectie()->itemText(1), S("Leerlingen waarvoor de toelatingsvoorwaarden onbepaald zijn"));

    // Each selection on the first-year pupils of the secondary school in
    // 2025-2026: pupil 13 met them, for 14 they are undetermined.
    struct TGeval
    {
        int Keuze;
        int Aantal;
    };
    // Of the 8 pupils, 13 and 14 already have a query, which leaves 6 for choice 0. Choice 1 finds
    // pupil 14 alone, and choice 2 takes all 8.
    for (const TGeval& geval : {TGeval{0, 6}, TGeval{1, 1}, TGeval{2, 8}}) {
        basis->LEInstelling()->SetLookupID(2);
        basis->CBSelectie()->setCurrentIndex(geval.Keuze);
        Actie(basis, "AOphalen")->trigger();
        EXPECT_EQ(basis->CDSLeerlingen->RecordCount(), geval.Aantal) << geval.Keuze;
        // Fetching locks the selection, so it is emptied before the next round chooses again.
        Actie(basis, "ALeegmaken")->trigger();
    }
    // Every choice finds pupils, so no message may appear. The texts of unexpected dialogs are
    // added to the failure.
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("\n")).toStdString();
}

TEST_F(ToelatingsvoorwaardenTest, FetchingTwiceCleansAndReusesTheJob)
{
    auto* form = OpenFromMenu<TRaadpleegToelatingsVoorwaardenForm>(cMenuBasis);
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(2);
    ASSERT_TRUE(Actie(form, "AOphalen")->isEnabled());
    Actie(form, "AOphalen")->trigger();
    // Kept apart, because the second fetch must come back with this same number.
    const int jobID = form->JobID();
    ASSERT_GT(jobID, 0);
    // The basic screen starts on choice 2, hence all 8 first-year pupils.
    EXPECT_EQ(JobRijen(380, jobID), 8);
    // Sorted on class, name and first name; the flags and earlier answer
    // come with the row.
    ASSERT_TRUE(form->CDSLeerlingen->Locate(S("J_INTEGER2"), 14));
    EXPECT_EQ(form->CDSLeerlingen->FieldByName(S("J_INTEGER1"))->AsInteger(), 768);
    EXPECT_TRUE(form->CDSLeerlingen->FieldByName(S("GERAADPLEEGD"))->AsBoolean());
    EXPECT_TRUE(form->CDSLeerlingen->FieldByName(S("ONBEPAALD"))->AsBoolean());
    EXPECT_EQ(form->CDSLeerlingen->FieldByName(S("J_MEMO"))->AsString(), S("Getuigschrift basisonderwijs niet gekend"));
    // The expected name is put together from the pupil's own record, so it follows the demo data.
    EXPECT_EQ(form->CDSLeerlingen->FieldByName(S("NAAM"))->AsString(),
              Value(S("SELECT LL_NAAM || ' ' || LL_VOORNAAM FROM LEERLING WHERE LL_ID = 14")).toString());
    EXPECT_EQ(form->CDSLeerlingen->FieldByName(S("J_SHORTTEXT2"))->DisplayLabel(), S("Klas"));
    // Locked selection, the button now sends.
    EXPECT_FALSE(form->LEInstelling()->isEnabled());
    EXPECT_FALSE(form->CBSelectie()->isEnabled());
    // One button serves both steps: its default action moves from fetching to sending once there
    // are candidates, and back after emptying.
    EXPECT_EQ(form->BActie()->defaultAction(), Actie(form, "AVersturen"));

    // The selection changes only after "Leegmaken"; fetching again on the
    // same job leaves no rows of the first run.
    Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD) VALUES (99999, %1, 380, 0)").arg(jobID));
    // Row 99999 was planted under the same job number and type, so it stands for a leftover of the
    // first run. Clean-up followed by a new fetch gives 8 rows; without the clean-up there would
    // be 17, namely 8 old, 8 new and the planted one.
    Actie(form, "AOphalen")->trigger();
    EXPECT_EQ(form->JobID(), jobID);
    EXPECT_EQ(JobRijen(380, jobID), 8);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_ID = 99999")).toInt(), 0);

    // "Leegmaken" cleans and unlocks.
    Actie(form, "ALeegmaken")->trigger();
    // Uses the number saved earlier, so the check does not depend on what the form does with its
    // own number when emptied.
    EXPECT_EQ(JobRijen(380, jobID), 0);
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_EQ(form->BActie()->defaultAction(), Actie(form, "AOphalen"));
    EXPECT_FALSE(Actie(form, "ALeegmaken")->isEnabled());
    EXPECT_FALSE(Actie(form, "ASelectAll")->isEnabled());
}

TEST_F(ToelatingsvoorwaardenTest, NoCandidatesKeepsTheSelectionEditable)
{
    auto* form = OpenFromMenu<TRaadpleegToelatingsVoorwaardenForm>(cMenuBasis);
    ASSERT_NE(form, nullptr);
    // The primary school has no first year in the demo.
    form->LEInstelling()->SetLookupID(1);
    Actie(form, "AOphalen")->trigger();
    // An empty result is reported and does not lock the screen, unlike a fetch that finds pupils.
    // The user can change the selection and fetch again without emptying first.
    EXPECT_EQ(FDialogs.Last().Text, S("Geen leerlingen die aan uw selectie voldoen"));
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_TRUE(form->CBSelectie()->isEnabled());
    EXPECT_EQ(form->BActie()->defaultAction(), Actie(form, "AOphalen"));
    EXPECT_FALSE(Actie(form, "ASelectAll")->isEnabled());
}

TEST_F(ToelatingsvoorwaardenTest, SendingQueuesOneCallPerTickedPupilAndResets)
{
    auto* form = OpenFromMenu<TRaadpleegToelatingsVoorwaardenForm>(cMenuBasis);
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(2);
    Actie(form, "AOphalen")->trigger();
    const int jobID = form->JobID();
    // The table may already hold calls, so the tests compare the growth and not the total.
    const int calls = Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt();
    // Takes the first three names in row order. The argument is worked out before Vink starts, so
    // both can move the same cursor.
    Vink(*form->CDSLeerlingen, Namen(*form->CDSLeerlingen).mid(0, 3));
    Actie(form, "AVersturen")->trigger();
    EXPECT_EQ(FDialogs.Last().Text, S("De raadpleegcalls werden met succes in de wachtrij geplaatst."));
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt(), calls + 3);
    // The join counts a query only if it points to an existing call. Together with the growth of 3
    // above, this shows one call per ticked pupil, for the right school and year.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM TOELATINGSVOORWAARDE T JOIN WEBSERVICECALL W ON W.WC_ID = "
                      "T.TV_WEBSERVICECALL_FK WHERE T.TV_JOBTYPE = 380 AND W.WC_CALLSTATUS = 'X' AND "
                      "W.WC_SCHOOL_FK = 2 AND T.TV_SCHOOLJAAR_FK = 1"))
                  .toInt(),
              3);
    // Back to the empty, editable selection; the job's rows are gone.
    EXPECT_FALSE(form->CDSLeerlingen->Active());
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_EQ(form->BActie()->defaultAction(), Actie(form, "AOphalen"));
    // Sending also removes the candidates that were not ticked: of the 8 rows none is left.
    EXPECT_EQ(JobRijen(380, jobID), 0);
}

TEST_F(ToelatingsvoorwaardenTest, SendingResetsAlsoWhenTheJobFails)
{
    auto* form = OpenFromMenu<TRaadpleegToelatingsVoorwaardenForm>(cMenuBasis);
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(2);
    Actie(form, "AOphalen")->trigger();
    // One ticked pupil is enough to give the job work. The table is dropped after the fetch, so it
    // is the sending that meets the error.
    Vink(*form->CDSLeerlingen, Namen(*form->CDSLeerlingen).mid(0, 1));
    // The server job fails: the queries' table is gone.
    Exec(S("DROP TABLE TOELATINGSVOORWAARDE"));
    // Counted before sending, so an unchanged number afterwards means that the failed job left no
    // call behind.
    const int calls = Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt();
    Actie(form, "AVersturen")->trigger();
    // Exactly one dialog: the error must not be followed by the message of success.
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Records().at(0).Type, mtError);
    EXPECT_NE(FDialogs.Last().Text, S("De raadpleegcalls werden met succes in de wachtrij geplaatst."));
    // Nothing half done stays: the job ran as one transaction.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL")).toInt(), calls);
    // The screen resets in the same way as after a successful sending, so a failure does not leave
    // it locked.
    EXPECT_FALSE(form->CDSLeerlingen->Active());
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
    EXPECT_EQ(form->BActie()->defaultAction(), Actie(form, "AOphalen"));
}

TEST_F(ToelatingsvoorwaardenTest, TheBasicScreenCleansItsJobOnClose)
{
    for (const char* menu : {cMenuBasis, cMenuSO}) {
        auto* form = OpenFromMenu<TRaadpleegToelatingsVoorwaardenBasis>(menu);
        ASSERT_NE(form, nullptr);
        form->LEInstelling()->SetLookupID(2);
        // The widest choice on both screens. The secondary one starts on a narrower choice, and
        // the test needs rows to clean up.
        form->CBSelectie()->setCurrentIndex(2);
        Actie(form, "AOphalen")->trigger();
        // Read before closing, as the form is not used any more after close().
        const int jobID = form->JobID();
        // There must be rows first, or the zero after closing would prove nothing.
        ASSERT_GT(JobRijen(menu == cMenuBasis ? 380 : 466, jobID), 0) << menu;
        EXPECT_TRUE(form->close());
        EXPECT_EQ(JobRijen(menu == cMenuBasis ? 380 : 466, jobID), 0) << menu;
    }
}

// --- secondary education

TEST_F(ToelatingsvoorwaardenTest, TheSecondaryChoicesFollowEachOther)
{
    // Classes 3 and 4 each get a site of their own, so choosing a site leaves one of the two
    // classes.
    Exec(S("INSERT INTO VESTIGINGSPLAATS (VP_ID, VP_CODE, VP_NAAM, VP_INSTELLING_FK) VALUES (901, 'V1', 'Een', 2), "
           "(902, 'V2', 'Twee', 2)"));
    Exec(S("UPDATE KLAS SET KL_VESTIGINGSPLAATS_FK = 901 WHERE KL_ID = 3"));
    Exec(S("UPDATE KLAS SET KL_VESTIGINGSPLAATS_FK = 902 WHERE KL_ID = 4"));
    auto* form = OpenFromMenu<TRaadpleegToelatingsVoorwaardenSOForm>(cMenuSO);
    ASSERT_NE(form, nullptr);
    // -1 empties a search field. Without an institution there is nothing to choose sites or
    // classes from, so those lists stay closed.
    form->LEInstelling()->SetLookupID(-1);
    EXPECT_FALSE(form->LEVestiging()->isEnabled());
    EXPECT_FALSE(form->CDSKlassen->Active());
    form->LEInstelling()->SetLookupID(2);
    EXPECT_TRUE(form->LEVestiging()->isEnabled());
    EXPECT_TRUE(form->LEKlas()->isEnabled());
    // Compared with a count in the database, because the institution may have other sites besides
    // the two added here.
    EXPECT_EQ(form->CDSVestigingen->RecordCount(), Value(S("SELECT COUNT(*) FROM VESTIGINGSPLAATS WHERE "
                                                          "VP_INSTELLING_FK = 2")).toInt());
    EXPECT_EQ(form->CDSKlassen->RecordCount(), 2);
    form->LEKlas()->SetLookupID(3);
    // A site empties the class and keeps its classes only.
    form->LEVestiging()->SetLookupID(902);
    // Class 3 belongs to site 901, so it could not stay chosen next to site 902.
    EXPECT_EQ(form->LEKlas()->GetLookupID(), -1);
    EXPECT_EQ(form->CDSKlassen->Filter(), S("VP_ID = 902"));
    EXPECT_EQ(form->CDSKlassen->RecordCount(), 1);
    form->LEVestiging()->SetLookupID(-1);
    // Emptying the site lifts the filter as a whole, which brings back the classes of both sites.
    EXPECT_FALSE(form->CDSKlassen->Filtered());
    // No school year: no classes.
    form->LESchooljaar()->SetLookupID(-1);
    // The class list needs both the institution and the school year. Institution 2 is still chosen
    // here, so the missing year alone closes it and also blocks fetching.
    EXPECT_FALSE(form->CDSKlassen->Active());
    EXPECT_FALSE(form->LEKlas()->isEnabled());
    EXPECT_FALSE(Actie(form, "AOphalen")->isEnabled());
    // The fictive box shows the group search.
    EXPECT_FALSE(form->LEAdmGroep()->isVisibleTo(form));
    form->CBFictief()->setChecked(true);
    // isVisibleTo asks whether the field would show together with the form, so the answer does not
    // depend on the form itself being on screen.
    EXPECT_TRUE(form->LEAdmGroep()->isVisibleTo(form));
    form->CBFictief()->setChecked(false);
    EXPECT_FALSE(form->LEAdmGroep()->isVisibleTo(form));
}

TEST_F(ToelatingsvoorwaardenTest, Job466GetsItsEightValues)
{
    // The handler below fills this list through a reference, so job 466 must not run after this
    // test body has ended.
    QVariantList gekregen;
    TServerJobHandler spion;
    // Stores the values it receives and adds no rows, so the screen behaves as if no pupil was
    // found.
    spion.Prepare = [&gekregen](TEmbeddedSession&, int, const QVariant& data) { gekregen = data.toList(); };
    spion.RightsKey = S("*");
    // Takes the place of the handler that SetUp registered for this number. The form comes later
    // and therefore reaches this one.
    FServer.Server().RegisterJobHandler(466, std::move(spion));
    auto* form = OpenFromMenu<TRaadpleegToelatingsVoorwaardenSOForm>(cMenuSO);
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(2);
    form->LEKlas()->SetLookupID(4);
    form->CBSelectie()->setCurrentIndex(1);
    Actie(form, "AOphalen")->trigger();
    // An ASSERT, since at() may not be called beyond the end of a shorter list.
    ASSERT_EQ(gekregen.size(), 8);
    EXPECT_EQ(gekregen.at(0).toInt(), 2);
    EXPECT_EQ(gekregen.at(1).toInt(), 1);
    EXPECT_EQ(gekregen.at(2).toInt(), -1);
    // The class chosen above. Position 5 holds the group and is -1 as long as the box is not
    // checked; position 6 carries the work date from SetUp, so the job need not ask for the
    // current day.
    EXPECT_EQ(gekregen.at(3).toInt(), 4);
    EXPECT_EQ(gekregen.at(4).toInt(), 1);
    EXPECT_EQ(gekregen.at(5).toInt(), -1);
    EXPECT_EQ(gekregen.at(6).toDateTime().date(), QDate(2025, 3, 15));
    EXPECT_FALSE(gekregen.at(7).toString().isEmpty());
    // No rows were added, so the usual message for an empty selection appears. The screen stays
    // unlocked, which makes the second fetch below possible.
    EXPECT_EQ(FDialogs.Last().Text, S("Geen leerlingen die aan uw selectie voldoen"));
    // The fictive group goes along when the box is checked.
    const int agID = Value(S("SELECT MIN(AG_ID) FROM ADMGROEP")).toInt();
    // On an empty table MIN gives NULL, which would become 0 here.
    ASSERT_GT(agID, 0);
    form->CBFictief()->setChecked(true);
    form->LEAdmGroep()->SetLookupID(agID);
    Actie(form, "AOphalen")->trigger();
    // value() gives an empty variant, read as 0, when the list is too short. As agID is above 0,
    // that cannot pass for a match.
    EXPECT_EQ(gekregen.value(5).toInt(), agID);
}

TEST_F(ToelatingsvoorwaardenTest, SecondarySendingRefreshesAndSwitchesTheColumns)
{
    const int agID = Value(S("SELECT MIN(AG_ID) FROM ADMGROEP")).toInt();
    auto* form = OpenFromMenu<TRaadpleegToelatingsVoorwaardenSOForm>(cMenuSO);
    ASSERT_NE(form, nullptr);
    form->LEInstelling()->SetLookupID(2);
    Actie(form, "AOphalen")->trigger();
    // Pupil 13 was consulted already: seven candidates.
    ASSERT_EQ(form->CDSLeerlingen->RecordCount(), 7);
    // Used before and after sending, so the refresh must refill this same dataset and not replace
    // it.
    TQumoClientDataSet& rows = *form->CDSLeerlingen;
    EXPECT_EQ(rows.FieldByName(S("J_SHORTTEXT2"))->DisplayLabel(), S("Klascode"));
    // The starting state: no error column and the normal result columns. The checks after sending
    // expect the reverse.
    EXPECT_FALSE(rows.FieldByName(S("J_EXTRALONGTEXT1"))->Visible());
    EXPECT_TRUE(rows.FieldByName(S("P_OMSCHRIJVING"))->Visible());
    EXPECT_FALSE(rows.FieldByName(S("J_TEXT3"))->Visible());
    // The group is chosen after the fetch, so the seven candidates were selected without it and it
    // counts for the sending.
    form->CBFictief()->setChecked(true);
    form->LEAdmGroep()->SetLookupID(agID);
    Vink(rows, Namen(rows).mid(0, 2));
    // Counts calls of this job type alone, so calls of other kinds do not disturb the difference
    // of 2.
    const int calls = Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 466")).toInt();
    Actie(form, "AVersturen")->trigger();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM WEBSERVICECALL WHERE WC_CALLTYPE = 466")).toInt(), calls + 2);
    // The group must be stored with both queries, which shows that the choice on the screen
    // reached the database.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM TOELATINGSVOORWAARDE WHERE TV_JOBTYPE = 466 AND TV_ADMGROEP_FK = %1")
                        .arg(agID))
                  .toInt(),
              2);
    // The rows stay, with the error column and the fictive result columns.
    ASSERT_TRUE(rows.Active());
    // Unlike the basic screen, this one keeps its rows after sending: the two that were sent and
    // the five that were not ticked.
    EXPECT_EQ(rows.RecordCount(), 7);
    EXPECT_TRUE(rows.FieldByName(S("J_EXTRALONGTEXT1"))->Visible());
    EXPECT_TRUE(form->FictieveKolommen());
    EXPECT_TRUE(rows.FieldByName(S("J_TEXT3"))->Visible());
    EXPECT_FALSE(rows.FieldByName(S("P_OMSCHRIJVING"))->Visible());
    EXPECT_FALSE(rows.FieldByName(S("GERAADPLEEGD"))->Visible());
    EXPECT_FALSE(rows.FieldByName(S("J_DATE2"))->Visible());
    // The basic screen reports success in a dialog. Here the refreshed rows show the result and no
    // message comes.
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(S("\n")).toStdString();
    // "Leegmaken" returns to the normal columns without the error.
    Actie(form, "ALeegmaken")->trigger();
    // The columns follow the emptied job and not the box, which this test never unchecks.
    EXPECT_FALSE(form->FictieveKolommen());
    EXPECT_FALSE(form->FoutboodschapZichtbaar());
    EXPECT_TRUE(form->LEInstelling()->isEnabled());
}

} // namespace
