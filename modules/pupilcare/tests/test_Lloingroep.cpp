// Interventions and guidance records for a class or groups at once: the
// rules alone, and the screens opened from their menu entries on the demo
// school, with the signed-in user following pupils of a class in a role.

#include "Frmllointerventieingroep.h"
#include "Frmllointervbegelingroep.h"
#include "Lloingroepregels.h"
#include "Pupilcaretest.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using namespace Lloingroepregels;

// Flag lists, role numbers and bit masks are three forms of the same thing: index i in a flag list
// is role i + 1, and role n has the bit 1 << n.
TEST(LloingroepregelsTest, RolesComeSortedAndOnceFromTheirFlags)
{
    // Index 2 gives role 3 with bit 8, and index 15 gives role 16 with bit 65536. Role 3 is set in
    // both lists to show that it comes out once.
    QList<bool> eerste(16, false), tweede(16, false);
    eerste[2] = true;  // role 3
    eerste[0] = true;  // role 1
    tweede[2] = true;  // role 3 again
    tweede[15] = true; // role 16
    // The order is by number. Sorted as text, role 16 would come before role 3.
    EXPECT_EQ(RollenUitVlaggen({eerste, tweede}),
              (QList<TRol>{{S("1"), 2}, {S("3"), 8}, {S("16"), 65536}}));
    EXPECT_TRUE(RollenUitVlaggen({}).isEmpty());
    // The first mask is 10, bits 1 and 3, so roles 1 and 3; the second repeats role 3 and the
    // third adds role 16.
    EXPECT_EQ(RollenInMasks({2 | 8, 8, 65536}), (QList<int>{1, 3, 16}));
    // Bit 0 belongs to no role, as the roles start at 1.
    EXPECT_TRUE(RollenInMasks({1}).isEmpty());
    // An empty lookup gives -1; its bit is 0, so it matches no mask.
    EXPECT_EQ(RolBit(-1), 0);
    EXPECT_EQ(RolBit(4), 16);
}

TEST(LloingroepregelsTest, TextsAndLevels)
{
    // Dutch changes both verb and noun for exactly one, so 0 takes the plural in the confirmation.
    // With 0 existing interventions the warning is empty, meaning there is nothing to warn of.
    const struct
    {
        int Aantal;
        const char* Waarschuwing;
        const char* Bevestiging;
    } gevallen[] = {
        {0, "", "Er zullen 0 interventies aangemaakt worden. OK?"},
        {1, "Opgelet: er bestaat momenteel al 1 interventie met de gekozen kenmerken.",
         "Er zal 1 interventie aangemaakt worden. OK?"},
        {3, "Opgelet: er bestaan momenteel al 3 interventies met de gekozen kenmerken.",
         "Er zullen 3 interventies aangemaakt worden. OK?"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(WaarschuwingBestaand(g.Aantal), S(g.Waarschuwing));
        EXPECT_EQ(BevestigingAanmaken(g.Aantal), S(g.Bevestiging));
    }
    // The typed level is capped at the role's: 7 with a maximum of 3 becomes 3, while 2 stays 2.
    // Text that is no number counts as 0, not as the maximum.
    EXPECT_EQ(BegrensNiveau(S("7"), 3), 3);
    EXPECT_EQ(BegrensNiveau(S("2"), 3), 2);
    EXPECT_EQ(BegrensNiveau(S("x"), 3), 0);
    EXPECT_EQ(TitelOpmerking(S("1A")), S("Ingave interventie in groep voor klas 1A"));
    EXPECT_TRUE(GeboorteTekst(QDate(2012, 3, 4)).startsWith(S("Geb. datum 04 ")));
    // An invalid date falls back to the second argument, which keeps the rule independent of the
    // clock.
    EXPECT_EQ(DatumOfVandaag(QDate(), QDate(2024, 1, 2)), QDate(2024, 1, 2));
}

TEST(LloingroepregelsTest, JobDataInTheOrderTheJobsRead)
{
    // Both calls give twelve values, as the job reads them by position. The second value tells the
    // action, 0 for fetching and 2 for executing, and the places that fetching does not use are
    // filled with -1.
    EXPECT_EQ(JobDataOphalen(7, 1, 12, 4), (QVariantList{7, 0, 1, 12, 4, -1, -1, -1, -1, -1, -1, -1}));
    const QDateTime nu(QDate(2024, 10, 15), QTime(10, 30));
    // The two levels do not stay together: the 2 goes to index 5, but the 3 goes to the very end,
    // at index 11. Swapping them would still give a list of the right length.
    EXPECT_EQ(JobDataUitvoeren(7, 1, 12, 4, {2, 3, 55, 66, 77, QDate(2024, 10, 15), nu}),
              (QVariantList{7, 2, 1, 12, 4, 2, 55, 66, 77, QDate(2024, 10, 15), nu, 3}));

    TGroepActie actie;
    actie.Groepen = S("3,17");
    actie.Datum = QDate(2024, 10, 15);
    actie.Type = 5;
    // Eleven values describe the interventions alone. A guidance adds four more, but not before
    // both its date and its type are filled in.
    EXPECT_EQ(JobDataInterventies(actie).size(), 11);
    EXPECT_EQ(JobDataInterventies(actie).at(2), S("I"));
    actie.BegeleidingDatum = QDate(2024, 10, 16);
    EXPECT_EQ(JobDataInterventies(actie).size(), 11) << "a guidance needs its type too";
    actie.BegeleidingType = 9;
    // A missing subtype does not hold the guidance back; with date and type present the list still
    // grows to fifteen, with the guidance type at index 12.
    actie.BegeleidingSubtype = -1;
    const QVariantList metBegeleiding = JobDataInterventies(actie);
    ASSERT_EQ(metBegeleiding.size(), 15);
    EXPECT_EQ(metBegeleiding.at(12), 9);
    actie.Aanmaken = false;
    EXPECT_EQ(JobDataBegeleidingen(actie).size(), 11);
    EXPECT_EQ(JobDataBegeleidingen(actie).at(1), S("-"));
    EXPECT_EQ(JobDataBegeleidingen(actie).at(2), S("B"));

    // The limit itself is allowed: 1024 characters pass and 1025 raise the error whose text the
    // user sees.
    EXPECT_NO_THROW(ControleerOpmerking(QString(1024, QLatin1Char('x'))));
    try {
        ControleerOpmerking(QString(1025, QLatin1Char('x')));
        ADD_FAILURE() << "a remark of 1025 characters passed";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Lengte opmerking begeleiding mag maximaal 1024 tekens bevatten"));
    }
}

// The signed-in user follows Lotte and Wout in role 1 (edit level 1) and a
// third pupil of the class in role 2.
class LlointerventieInGroepTest : public TPupilcareTest
{
protected:
    LlointerventieInGroepTest() : TPupilcareTest("LlointerventieInGroepTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        FUser = FServer.Session()->UserID();
        // The rows get the numbers 34591 to 34593, one per career. The last column is the role
        // mask: 2 is role 1 for careers 1 and 2, and 4 is role 2 for career 3. Two roles are thus
        // on offer, with different pupils behind them.
        Exec(S("INSERT INTO MIJNLEERLING (FA_ID, FA_GB_FK, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
               "SELECT 34590 + LB_ID, %1, IU_ID, IU_LEERLING_FK, LB_ID, CASE WHEN LB_ID = 3 THEN 4 ELSE 2 END "
               "FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE LB_ID IN (1, 2, 3)").arg(FUser));
        FKlas = Value(S("SELECT KG_KLAS_FK FROM KLASGROEP WHERE KG_ID = 1")).toInt();
        FInstelling = Value(S("SELECT KL_INSTELLING_FK FROM KLAS WHERE KL_ID = %1").arg(FKlas)).toInt();
    }

    // Brings the screen to the point where the pupils are fetched and a job has been started.
    // Returns null when the menu entry gives no form, so callers assert on the result first.
    TLLOInterventieInGroep* OpenEnHaalOp(int rol = 1)
    {
        auto* form = OpenFromMenu<TLLOInterventieInGroep>();
        if (form == nullptr)
            return nullptr;
        Control<TQumoLookupEdit>(form, "LURol")->SetLookupID(rol);
        // The institution goes before the class, because choosing an institution empties the class
        // lookup.
        Control<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(FInstelling);
        Control<TQumoLookupEdit>(form, "LUKlas")->SetLookupID(FKlas);
        Control<QPushButton>(form, "BOphalen")->click();
        return form;
    }

    // Ticks or unticks one pupil in the way the grid does: the tick is a plus or minus in
    // J_BOOLEAN1, and the Post makes the form count it. A failed Locate ends this helper but not
    // the calling test.
    static void Vink(TQumoClientDataSet* dataSet, int leerling, const char* waarde)
    {
        ASSERT_TRUE(dataSet->Locate(S("LL_ID"), leerling));
        dataSet->Edit();
        dataSet->FieldByName(S("J_BOOLEAN1"))->SetAsString(S(waarde));
        dataSet->Post();
    }

    // Fills in the characteristics as the user does.
    void VulKenmerken(TLLOInterventieInGroep* form, const char* niveau)
    {
        Tik(Control<QLineEdit>(form, "ENiveau"), S(niveau));
        Tik(Control<QLineEdit>(form, "EInzage"), S("1"));
        Control<TQumoDBDateEdit>(form, "EDatum")->SetDate(QDate(2026, 12, 10));
        Control<TQumoLookupEdit>(form, "LUType")->SetLookupID(13341);
        Control<TQumoLookupEdit>(form, "LUMotief")->SetLookupID(98101);
    }

    int FUser = 0;
    int FKlas = 0;
    int FInstelling = 0;
};

TEST_F(LlointerventieInGroepTest, OnlyTheUsersRolesAndHisPupilsInTheRoleAreOffered)
{
    auto* form = OpenFromMenu<TLLOInterventieInGroep>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Waarden(*form->CDSRollen(), "LVR_ID"), (QStringList{S("1"), S("2")}));
    // Each role carries its mask: role 1 has 2 and role 2 has 4, the same values that SetUp stored
    // with the pupils.
    EXPECT_EQ(form->Rollen(), (QList<TRol>{{S("1"), 2}, {S("2"), 4}}));
    auto* ophalen = Control<QPushButton>(form, "BOphalen");
    EXPECT_FALSE(ophalen->isEnabled());
    // Choosing an institution empties the class.
    Control<TQumoLookupEdit>(form, "LUKlas")->SetLookupID(FKlas);
    Control<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(FInstelling);
    EXPECT_EQ(Control<TQumoLookupEdit>(form, "LUKlas")->GetLookupID(), -1);

    form = nullptr;
    auto* opgehaald = OpenEnHaalOp();
    ASSERT_NE(opgehaald, nullptr);
    ASSERT_TRUE(opgehaald->CDSLeerlingen()->Active()) << FDialogs.Texts().join(S("|")).toStdString();
    QStringList leerlingen = Waarden(*opgehaald->CDSLeerlingen(), "LL_ID");
    // The order of the fetched rows is not part of the check, so they are sorted before comparing.
    // Pupil 3 is in the class too but is followed in role 2, and so must be absent.
    leerlingen.sort();
    EXPECT_EQ(leerlingen, (QStringList{S("1"), S("2")}));
    // One button serves both ways: after fetching it offers to clear. The class is locked
    // meanwhile, so the fetched rows keep belonging to the class shown.
    EXPECT_EQ(Control<QPushButton>(opgehaald, "BOphalen")->text(), S("&Leegmaken"));
    EXPECT_FALSE(Control<TQumoLookupEdit>(opgehaald, "LUKlas")->isEnabled());
    // The user's levels in role 1.
    EXPECT_EQ(Control<QLineEdit>(opgehaald, "ENiveau")->text(), S("1"));
    EXPECT_EQ(Control<QLineEdit>(opgehaald, "EInzage")->text(), S("2"));
}

TEST_F(LlointerventieInGroepTest, AClassWithoutPupilsInTheRoleIsRefused)
{
    auto* form = OpenFromMenu<TLLOInterventieInGroep>();
    ASSERT_NE(form, nullptr);
    // Since the roles were read the user follows nobody in role 2 any more.
    Exec(S("UPDATE MIJNLEERLING SET FA_EXTRADATA = 2 WHERE FA_ID = 34593"));
    // The role list was read when the form opened, so role 2 can still be chosen although its one
    // pupil has since moved to role 1.
    Control<TQumoLookupEdit>(form, "LURol")->SetLookupID(2);
    Control<TQumoLookupEdit>(form, "LUInstelling")->SetLookupID(FInstelling);
    Control<TQumoLookupEdit>(form, "LUKlas")->SetLookupID(FKlas);
    Control<QPushButton>(form, "BOphalen")->click();
    EXPECT_EQ(FDialogs.Texts().last(), S("Er zijn geen leerlingen die aan uw selectie voldoen."));
    // A refusal puts the screen back for a new choice: the class is emptied but open, the button
    // fetches again and no job is left, shown by a JobID of -1.
    EXPECT_EQ(Control<TQumoLookupEdit>(form, "LUKlas")->GetLookupID(), -1);
    EXPECT_TRUE(Control<TQumoLookupEdit>(form, "LUKlas")->isEnabled());
    EXPECT_EQ(Control<QPushButton>(form, "BOphalen")->text(), S("&Ophalen"));
    EXPECT_EQ(form->JobID(), -1);
}

TEST_F(LlointerventieInGroepTest, TicksAreCountedAndOpenTheNextPages)
{
    auto* form = OpenEnHaalOp();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSLeerlingen()->Active());
    auto* pages = Control<QTabWidget>(form, "PCInterventie");
    EXPECT_FALSE(pages->isTabVisible(TLLOInterventieInGroep::pgKenmerken));
    EXPECT_FALSE(Control<QPushButton>(form, "BNaarKenmerken")->isEnabled());
    // The count must follow changes, not posts. Three posts on the same pupil go to 1, to 0 and
    // back to 1; counting each plus would give 2.
    Vink(form->CDSLeerlingen(), 1, "+");
    Vink(form->CDSLeerlingen(), 1, "-");
    Vink(form->CDSLeerlingen(), 1, "+");
    EXPECT_EQ(form->AantalAangevinkt(), 1);
    EXPECT_TRUE(Control<QPushButton>(form, "BNaarKenmerken")->isEnabled());
    Control<QPushButton>(form, "BSelectAlles")->click();
    EXPECT_EQ(form->AantalAangevinkt(), 2);
    // Starting from a mixed state, with one pupil ticked and one not, selecting none must take off
    // one tick and not two, or the count would fall below 0.
    Vink(form->CDSLeerlingen(), 2, "-");
    Control<QPushButton>(form, "BSelectNiets")->click();
    EXPECT_EQ(form->AantalAangevinkt(), 0);
    EXPECT_FALSE(Control<QPushButton>(form, "BNaarKenmerken")->isEnabled());

    Vink(form->CDSLeerlingen(), 2, "+");
    Control<QPushButton>(form, "BNaarKenmerken")->click();
    ASSERT_EQ(pages->currentIndex(), TLLOInterventieInGroep::pgKenmerken);
    // Leaving the page saved the ticks.
    EXPECT_EQ(Rows(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 294 AND J_BOOLEAN1 = '+'")), QStringList{S("2")});
    EXPECT_FALSE(Control<QPushButton>(form, "BNaarOpmerking")->isEnabled());
    // An edit level above the role's is lowered when the edit is left.
    VulKenmerken(form, "5");
    EXPECT_EQ(Control<QLineEdit>(form, "ENiveau")->text(), S("1"));
    EXPECT_TRUE(Control<QPushButton>(form, "BNaarOpmerking")->isEnabled());
}

TEST_F(LlointerventieInGroepTest, ExistingInterventionsAreWarnedOfOnceOrMany)
{
    const struct
    {
        int Aantal;
        const char* Tekst;
    } gevallen[] = {
        {1, "Opgelet: er bestaat momenteel al 1 interventie met de gekozen kenmerken."},
        {3, "Opgelet: er bestaan momenteel al 3 interventies met de gekozen kenmerken."},
    };
    for (const auto& geval : gevallen) {
        // The numbers 34580 to 34589 are kept for this test. Clearing them at each round makes the
        // second round count 3 interventions and not 1 + 3.
        Exec(S("DELETE FROM LEERLINGINTERVENTIE WHERE LI_ID >= 34580 AND LI_ID < 34590"));
        // The rows go round pupils 1, 2 and 3. In the second round pupil 3 gets one too, and it
        // counts in the warning although the user does not have that pupil in his list: the count
        // goes by the characteristics.
        for (int i = 0; i < geval.Aantal; ++i)
            Exec(S("INSERT INTO LEERLINGINTERVENTIE (LI_ID, LI_LEERLING_FK, LI_SCHOOL_FK, LI_TYPE_FK, LI_MOTIEF_FKP, LI_DATUM) "
                   "VALUES (%1, %2, 1, 13341, 98101, '2026-12-10')").arg(34580 + i).arg(1 + i % 3));
        auto* form = OpenEnHaalOp();
        ASSERT_NE(form, nullptr);
        Control<QPushButton>(form, "BSelectAlles")->click();
        Control<QPushButton>(form, "BNaarKenmerken")->click();
        VulKenmerken(form, "1");
        // The comparison below is with the whole list of dialogs, so the earlier ones are dropped
        // first; exactly one warning may appear.
        FDialogs.Clear();
        Control<QPushButton>(form, "BNaarOpmerking")->click();
        EXPECT_EQ(FDialogs.Texts(), QStringList{S(geval.Tekst)});
        // The button that now clears belongs to the selection step, so the test goes back there.
        // Clearing discards the ticks and therefore asks first; on yes the job ends and the next
        // round can start afresh.
        Control<QTabWidget>(form, "PCInterventie")->setCurrentIndex(TLLOInterventieInGroep::pgSelectie);
        FDialogs.ExpectQuestion(mrYes, S("Interventies worden niet bewaard. Bent u zeker?"));
        Control<QPushButton>(form, "BOphalen")->click();
        EXPECT_EQ(form->JobID(), -1);
    }
}

TEST_F(LlointerventieInGroepTest, ExecutingMakesOneInterventionPerTickedPupilWithItsTexts)
{
    auto* form = OpenEnHaalOp();
    ASSERT_NE(form, nullptr);
    Control<QPushButton>(form, "BSelectAlles")->click();
    Control<QPushButton>(form, "BNaarKenmerken")->click();
    VulKenmerken(form, "1");
    // A place is typed but no common description. The created rows further on have an empty place,
    // whereas with a common description the place is saved.
    Tik(Control<QLineEdit>(form, "EPlaats"), S("Klas"));
    Control<QPushButton>(form, "BNaarOpmerking")->click();
    auto* pages = Control<QTabWidget>(form, "PCInterventie");
    ASSERT_EQ(pages->currentIndex(), TLLOInterventieInGroep::pgOpmerking);
    EXPECT_EQ(Control<QLabel>(form, "LTitel")->text(), Lloingroepregels::TitelOpmerking(
                                                           Control<TQumoLookupEdit>(form, "LUKlas")->Text()));
    // Without a common description each pupil gets his own, and a remark.
    auto* leerlingen = form->CDSLeerlingen();
    // The form's dataset is moved to each pupil in turn, and the controls on the page follow it.
    // J_LONGTEXT1 is the pupil's own description and J_EXTRALONGTEXT1 his remark.
    for (int leerling : {1, 2}) {
        ASSERT_TRUE(leerlingen->Locate(S("LL_ID"), leerling));
        EXPECT_TRUE(Control<QLabel>(form, "LGeboorte")->text().startsWith(S("Geb. datum ")));
        EXPECT_FALSE(Control<TQumoDBEdit>(form, "EOmschrijvingLL")->isReadOnly());
        leerlingen->Edit();
        leerlingen->FieldByName(S("J_LONGTEXT1"))->SetAsString(S("Omschrijving %1").arg(leerling));
        leerlingen->FieldByName(S("J_EXTRALONGTEXT1"))->SetAsString(S("Opmerking %1").arg(leerling));
        leerlingen->Post();
    }
    FDialogs.ExpectQuestion(mrOk, S("Er zullen 2 interventies aangemaakt worden. OK?"));
    Control<QPushButton>(form, "BUitvoeren")->click();
    // The last column compares the creator with the signed-in user and gives 1 on a match, so the
    // expected text needs no user number. Both levels are 1, as typed in the characteristics.
    EXPECT_EQ(Rows(S("SELECT LI_LEERLING_FK, LI_TYPE_FK, LI_MOTIEF_FKP, LI_DATUM, LI_NIVEAU, LI_READONLY, LI_OMSCHRIJVING, "
                     "COALESCE(LI_PLAATS, ''), LI_OPMERKING, CASE WHEN LI_AANGEMAAKTDOOR = %1 THEN 1 ELSE 0 END FROM LEERLINGINTERVENTIE "
                     "WHERE LI_TYPE_FK = 13341 AND LI_DATUM = '2026-12-10' ORDER BY LI_LEERLING_FK").arg(FUser)),
              (QStringList{S("1|13341|98101|2026-12-10|1|1|Omschrijving 1||Opmerking 1|1"),
                           S("2|13341|98101|2026-12-10|1|1|Omschrijving 2||Opmerking 2|1")}));
    // The screen starts again.
    EXPECT_EQ(form->JobID(), -1);
    EXPECT_EQ(pages->currentIndex(), TLLOInterventieInGroep::pgSelectie);
    EXPECT_FALSE(pages->isTabVisible(TLLOInterventieInGroep::pgKenmerken));
    EXPECT_EQ(Control<QPushButton>(form, "BOphalen")->text(), S("&Ophalen"));
}

TEST_F(LlointerventieInGroepTest, ACommonDescriptionGoesToEveryPupil)
{
    auto* form = OpenEnHaalOp();
    ASSERT_NE(form, nullptr);
    Control<QPushButton>(form, "BSelectAlles")->click();
    Control<QPushButton>(form, "BNaarKenmerken")->click();
    VulKenmerken(form, "1");
    Tik(Control<QLineEdit>(form, "EOmschrijving"), S("Klasgesprek"));
    Tik(Control<QLineEdit>(form, "EPlaats"), S("Lokaal 3"));
    Control<QPushButton>(form, "BNaarOpmerking")->click();
    // The common description replaces the separate ones, so the pupil's own edit is locked.
    EXPECT_TRUE(Control<TQumoDBEdit>(form, "EOmschrijvingLL")->isReadOnly());
    // Cancelling must leave no rows and keep the job with its ticks, as the second click runs the
    // same selection without filling in anything again. The count of 0 in between proves that the
    // rows come from the second click.
    FDialogs.ExpectQuestion(mrCancel, S("Er zullen 2 interventies"));
    Control<QPushButton>(form, "BUitvoeren")->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_OMSCHRIJVING = 'Klasgesprek'")).toInt(), 0);
    FDialogs.ExpectQuestion(mrOk, S("Er zullen 2 interventies"));
    Control<QPushButton>(form, "BUitvoeren")->click();
    EXPECT_EQ(Rows(S("SELECT LI_LEERLING_FK, LI_PLAATS FROM LEERLINGINTERVENTIE WHERE LI_OMSCHRIJVING = 'Klasgesprek' "
                     "ORDER BY LI_LEERLING_FK")),
              (QStringList{S("1|Lokaal 3"), S("2|Lokaal 3")}));
}

TEST_F(LlointerventieInGroepTest, ClosingWithTickedPupilsAsksFirst)
{
    auto* form = OpenEnHaalOp();
    ASSERT_NE(form, nullptr);
    Control<QPushButton>(form, "BSelectAlles")->click();
    // The cancel button has its own wording, different from that of closing the form. Answering no
    // keeps the job in both cases, which the JobID above 0 and the refused close show.
    FDialogs.ExpectQuestion(mrNo, S("Aangemaakte interventies worden niet bewaard. Bent u zeker?"));
    Control<QPushButton>(form, "BAnnuleren")->click();
    EXPECT_GT(form->JobID(), 0);
    FDialogs.ExpectQuestion(mrNo, S("Interventies worden niet bewaard. Bent u zeker?"));
    EXPECT_FALSE(form->close());
    // The number is read while the job still exists, because closing with yes ends it and the
    // query afterwards needs it to find leftover rows.
    const int job = form->JobID();
    FDialogs.ExpectQuestion(mrYes, S("Interventies worden niet bewaard. Bent u zeker?"));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 294 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

// The server acts for the signed-in user, on his own pupils in the role,
// whatever the data or the rows say.
TEST_F(LlointerventieInGroepTest, TheJobMakesInterventionsOnlyForTheUsersOwnPupils)
{
    auto* form = OpenEnHaalOp();
    ASSERT_NE(form, nullptr);
    // Leaving the selection page writes the ticks to JOBDATA. Without that step the update below
    // would find no stored rows to change.
    Control<QPushButton>(form, "BSelectAlles")->click();
    Control<QPushButton>(form, "BNaarKenmerken")->click();
    // A row turned into a pupil he does not follow, and a level above his.
    Exec(S("UPDATE JOBDATA SET J_INTEGER1 = 3 WHERE J_JOBTYPE = 294 AND J_INTEGER1 = 2"));
    // The values are in the order of JobDataUitvoeren: a false user -5, action 2, role 1, the
    // class, role mask 2, then level 9 at index 5 and again at index 11. The date is a day after
    // the one used elsewhere, so the query meets no other rows.
    const QVariantList data{-5, 2, 1, FKlas, 2, 9, 13341, 98101, -1, QDate(2026, 12, 11), QDateTime::currentDateTime(), 9};
    FServer.Session()->ExecuteJob(294, form->JobID(), data);
    // One row remains. The row turned into pupil 3 gives nothing, since the user follows that
    // pupil in role 2. Pupil 1 gets levels 1 and 2, the bounds of role 1, in place of both nines,
    // and the false user number has no effect.
    EXPECT_EQ(Rows(S("SELECT LI_LEERLING_FK, LI_NIVEAU, LI_READONLY FROM LEERLINGINTERVENTIE WHERE LI_DATUM = '2026-12-11'")),
              QStringList{S("1|1|2")});
}

} // namespace

namespace {

// The signed-in user's groups: the class of Lotte and Wout in role 3 and,
// where a test adds it, a class group in role 1.
class LloIntervBegelInGroepTest : public TPupilcareTest
{
protected:
    LloIntervBegelInGroepTest() : TPupilcareTest("LloIntervBegelInGroepTest") {}

    void SetUp() override
    {
        TPupilcareTest::SetUp();
        FUser = FServer.Session()->UserID();
        FKlas = Value(S("SELECT KG_KLAS_FK FROM KLASGROEP WHERE KG_ID = 1")).toInt();
        FInstelling = Value(S("SELECT KL_INSTELLING_FK FROM KLAS WHERE KL_ID = %1").arg(FKlas)).toInt();
        // These are the pupils with a career in the class on 2 March 2026, worked out apart from
        // the job. The later queries use the same sort column, so the lists can be compared
        // directly.
        FLeerlingen = Rows(S("SELECT DISTINCT IU_LEERLING_FK FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                             "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK WHERE KG_KLAS_FK = %1 "
                             "AND LB_VAN <= '2026-03-02' AND LB_TOT >= '2026-03-02' ORDER BY IU_LEERLING_FK").arg(FKlas));
    }

    // Gives the user one group. For soort 0 the bron is a class and for soort 1 a class group;
    // mask is the role bit, such as 8 for role 3. Note that bron is filled in before soort in the
    // row, the reverse of the parameters.
    void Groep(int id, int soort, int bron, int mask)
    {
        Exec(S("INSERT INTO MIJNGROEP (FA_ID, FA_GB_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
               "VALUES (%1, %2, 2, %3, %4, %5, %6)").arg(id).arg(FUser).arg(bron).arg(FInstelling).arg(soort).arg(mask));
    }

    TLLOIntervBegelInGroep* OpenMetKlas()
    {
        // The group is stored before the form opens, because opening already reads the groups and
        // reports when there are none.
        Groep(34601, 0, FKlas, 8);
        auto* form = OpenFromMenu<TLLOIntervBegelInGroep>();
        if (form == nullptr)
            return nullptr;
        // The date has to be the one in the query for FLeerlingen; on another day other pupils
        // could belong to the class.
        Control<TQumoDBDateEdit>(form, "EDatum")->SetDate(QDate(2026, 3, 2));
        Control<QPushButton>(form, "BSelectAlles")->click();
        return form;
    }

    QStringList Aangemaakt(const char* sql) { return Rows(S(sql)); }

    int FUser = 0;
    int FKlas = 0;
    int FInstelling = 0;
    QStringList FLeerlingen;
};

TEST_F(LloIntervBegelInGroepTest, AUserWithoutGroupsHearsSoAndGetsNoRole)
{
    auto* form = OpenFromMenu<TLLOIntervBegelInGroep>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(FDialogs.Texts().contains(S("Er zijn geen toegekende groepen gevonden")));
    EXPECT_EQ(form->CDSRollen()->RecordCount(), 0);
    // Without a role the bit is 0 and no group can match it, so the screen stays open but offers
    // nothing to execute.
    EXPECT_EQ(form->RolBit(), 0);
    EXPECT_FALSE(Control<QPushButton>(form, "BInterventie")->isEnabled());
}

TEST_F(LloIntervBegelInGroepTest, TheRoleFiltersTheGroupsAndBoundsTheLevels)
{
    Groep(34601, 0, FKlas, 8);
    auto* form = OpenFromMenu<TLLOIntervBegelInGroep>();
    ASSERT_NE(form, nullptr);
    // One role among the groups: chosen.
    EXPECT_EQ(Control<TQumoLookupEdit>(form, "LURol")->GetLookupID(), 3);
    EXPECT_EQ(form->RolBit(), 8);
    // The bounds are read from the role table, so the test keeps up with the demo data. The level
    // boxes must both stop at the role's level and start on it.
    const int niveau = Value(S("SELECT LVR_USERNIVEAU FROM LVSROL WHERE LVR_ID = 3")).toInt();
    const int inzage = Value(S("SELECT LVR_READONLY FROM LVSROL WHERE LVR_ID = 3")).toInt();
    for (const char* spin : {"SEINiveau", "SEBNiveau"}) {
        EXPECT_EQ(Control<QSpinBox>(form, spin)->maximum(), niveau) << spin;
        EXPECT_EQ(Control<QSpinBox>(form, spin)->value(), niveau) << spin;
    }
    EXPECT_EQ(Control<QSpinBox>(form, "SEBInzage")->maximum(), inzage);
}

TEST_F(LloIntervBegelInGroepTest, WithGroupsInTwoRolesTheUserChoosesOne)
{
    Groep(34601, 0, FKlas, 8);
    // A class group in role 1 (mask 2) next to the class in role 3 (mask 8). With two roles
    // nothing is chosen in advance, and the group list stays empty until the user picks one.
    Groep(34602, 1, 1, 2);
    auto* form = OpenFromMenu<TLLOIntervBegelInGroep>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Waarden(*form->CDSRollen(), "LVR_ID"), (QStringList{S("1"), S("3")}));
    EXPECT_EQ(Control<TQumoLookupEdit>(form, "LURol")->GetLookupID(), -1);
    EXPECT_EQ(form->CDSGroepen()->RecordCount(), 0);
    Control<TQumoLookupEdit>(form, "LURol")->SetLookupID(1);
    EXPECT_EQ(Waarden(*form->CDSGroepen(), "FA_ID"), QStringList{S("34602")});
    EXPECT_FALSE(Control<QPushButton>(form, "BInterventie")->isEnabled());
    Control<QPushButton>(form, "BSelectAlles")->click();
    EXPECT_TRUE(Control<QPushButton>(form, "BInterventie")->isEnabled());
    // Another role clears the ticks.
    Control<TQumoLookupEdit>(form, "LURol")->SetLookupID(3);
    EXPECT_EQ(Waarden(*form->CDSGroepen(), "FA_ID"), QStringList{S("34601")});
    EXPECT_FALSE(Control<QPushButton>(form, "BInterventie")->isEnabled());
}

TEST_F(LloIntervBegelInGroepTest, AnInterventionWithAGuidanceIsMadeForEveryPupilOfTheGroups)
{
    // With no pupils in the class the comparison of lists below would hold even if nothing had
    // been created.
    ASSERT_FALSE(FLeerlingen.isEmpty());
    auto* form = OpenMetKlas();
    ASSERT_NE(form, nullptr);
    Control<QPushButton>(form, "BInterventie")->click();
    ASSERT_EQ(form->Pagina(), TLLOIntervBegelInGroep::pgInterventie);
    EXPECT_EQ(Control<TQumoDBDateEdit>(form, "EIDatum")->Date(), QDate(2026, 3, 2));
    auto* aanmaken = Control<QPushButton>(form, "BIAanmaken");
    // Creating needs both a type and a motive; the button opens after the second of them.
    EXPECT_FALSE(aanmaken->isEnabled());
    Control<TQumoLookupEdit>(form, "LUIType")->SetLookupID(13341);
    Control<TQumoLookupEdit>(form, "LUIMotief")->SetLookupID(98101);
    ASSERT_TRUE(aanmaken->isEnabled());
    Tik(Control<QLineEdit>(form, "EIOmschrijving"), S("Klasobservatie"));
    // The guidance gets a day of its own, 3 March against 2 March for the intervention, so the
    // query shows that neither date is taken for the other.
    Control<TQumoDBDateEdit>(form, "EIBDatum")->SetDate(QDate(2026, 3, 3));
    Control<TQumoLookupEdit>(form, "LUIBType")->SetLookupID(13343);
    aanmaken->click();
    EXPECT_EQ(FDialogs.Texts().last(),
              S("Aangemaakt: %1 interventies, %1 begeleidingen.").arg(FLeerlingen.size()));
    // The join runs over LI_BEGELEIDING_FK, so an intervention counts just when it is linked to
    // its own guidance.
    EXPECT_EQ(Aangemaakt("SELECT DISTINCT LI_LEERLING_FK FROM LEERLINGINTERVENTIE JOIN LEERLINGBEGELEIDING "
                         "ON BG_ID = LI_BEGELEIDING_FK WHERE LI_OMSCHRIJVING = 'Klasobservatie' AND LI_TYPE_FK = 13341 "
                         "AND LI_DATUM = '2026-03-02' AND BG_TYPE_FK = 13343 AND BG_DATUM = '2026-03-03' "
                         "ORDER BY LI_LEERLING_FK"),
              FLeerlingen);
    const int job = form->JobID();
    EXPECT_GT(job, 0);

    // Without a guidance type only interventions; deleting asks first and
    // removes the type's interventions of the date.
    Control<TQumoLookupEdit>(form, "LUIBType")->SetLookupID(-1);
    aanmaken->click();
    EXPECT_EQ(FDialogs.Texts().last(), S("Aangemaakt: %1 interventies.").arg(FLeerlingen.size()));
    // The form keeps its job number from one run to the next and does not ask for a new one.
    EXPECT_EQ(form->JobID(), job);
    FDialogs.ExpectQuestion(mrNo, S("Alle interventies van dit type verwijderen?"));
    Control<QPushButton>(form, "BIVerwijderen")->click();
    // Two runs have each made one intervention per pupil, and answering no deletes none of them,
    // which leaves twice the number of pupils.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_OMSCHRIJVING = 'Klasobservatie'")).toInt(),
              2 * FLeerlingen.size());
    FDialogs.ExpectQuestion(mrYes, S("Alle interventies van dit type verwijderen?"));
    Control<QPushButton>(form, "BIVerwijderen")->click();
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGINTERVENTIE WHERE LI_OMSCHRIJVING = 'Klasobservatie'")).toInt(), 0);
}

TEST_F(LloIntervBegelInGroepTest, AGuidanceRemarkIsAtMost1024Characters)
{
    auto* form = OpenMetKlas();
    ASSERT_NE(form, nullptr);
    Control<QPushButton>(form, "BBegeleiding")->click();
    ASSERT_EQ(form->Pagina(), TLLOIntervBegelInGroep::pgBegeleiding);
    EXPECT_TRUE(Control<QLabel>(form, "LBNota")->text() == S("Bij verwijderen wordt geen rekening gehouden met inzageniveau"));
    Control<TQumoLookupEdit>(form, "LUBType")->SetLookupID(13343);
    Control<QPlainTextEdit>(form, "MBOpmerking")->setPlainText(QString(1025, QLatin1Char('x')));
    Control<QPushButton>(form, "BBAanmaken")->click();
    EXPECT_EQ(FDialogs.Texts().last(), S("Lengte opmerking begeleiding mag maximaal 1024 tekens bevatten"));
    // The remark is checked before a job number is fetched, so it is still 0. In this form 0
    // stands for no job, where the other one uses -1.
    EXPECT_EQ(form->JobID(), 0);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGBEGELEIDING WHERE BG_TYPE_FK = 13343 AND BG_DATUM = '2026-03-02'")).toInt(), 0);

    // The same page is used again, which shows that a refusal leaves the other fields in place;
    // just the remark needs shortening.
    Control<QPlainTextEdit>(form, "MBOpmerking")->setPlainText(QString(1024, QLatin1Char('x')));
    Control<QPushButton>(form, "BBAanmaken")->click();
    EXPECT_EQ(FDialogs.Texts().last(), S("Aangemaakt: %1 begeleidingen.").arg(FLeerlingen.size()));
    // Comparing the stored length shows that the remark at the limit is saved whole and not cut
    // off.
    EXPECT_EQ(Rows(S("SELECT DISTINCT BG_LEERLING_FK FROM LEERLINGBEGELEIDING WHERE BG_TYPE_FK = 13343 "
                     "AND BG_DATUM = '2026-03-02' AND LENGTH(BG_OPMERKING) = 1024 ORDER BY BG_LEERLING_FK")),
              FLeerlingen);
}

// Job 378 acts on the signed-in user's own groups only, with levels no
// higher than the group's roles allow.
TEST_F(LloIntervBegelInGroepTest, TheJobKeepsToTheUsersGroupsAndLevels)
{
    Groep(34601, 0, FKlas, 2);
    const int ander = FServer.CreateUser(S("collega"), {});
    // A colleague's group on the same class and role. If the job took it along, each pupil would
    // get a second guidance.
    Exec(S("INSERT INTO MIJNGROEP (FA_ID, FA_GB_FK, FA_TYPE, FA_SOURCE_FK, FA_SOURCE2_FK, FA_SOURCE3_FK, FA_EXTRADATA) "
           "VALUES (34603, %1, 2, %2, %3, 0, 2)").arg(ander).arg(FKlas).arg(FInstelling));
    // This is the list that JobDataBegeleidingen makes, filled in by hand to get past the bounds
    // of the screen: both groups, a plus for creating, and 99 for the two levels.
    const QVariantList data{S("34601,34603"), S("+"), S("B"), 99, QDate(2026, 3, 2), 13343, -1, -1, S("x"), 99, S("")};
    auto verbinding = FServer.Connection();
    Serverjobs::ExecuteJob(*verbinding, 378, Serverjobs::GetJobID(*verbinding), data);
    const QString niveau = Value(S("SELECT LVR_USERNIVEAU FROM LVSROL WHERE LVR_ID = 1")).toString();
    const QString inzage = Value(S("SELECT LVR_READONLY FROM LVSROL WHERE LVR_ID = 1")).toString();
    // DISTINCT folds the guidances into one row, so a single pupil with other levels than those of
    // role 1 would already show up as a second one.
    EXPECT_EQ(Rows(S("SELECT DISTINCT BG_NIVEAU || '|' || BG_READONLY FROM LEERLINGBEGELEIDING WHERE BG_TYPE_FK = 13343 "
                     "AND BG_DATUM = '2026-03-02'")),
              QStringList{niveau + S("|") + inzage});
    // One guidance per pupil of the user's own group; twice as many would mean that group 34603
    // was used too.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM LEERLINGBEGELEIDING WHERE BG_TYPE_FK = 13343 AND BG_DATUM = '2026-03-02'")).toInt(),
              FLeerlingen.size());
}

} // namespace
