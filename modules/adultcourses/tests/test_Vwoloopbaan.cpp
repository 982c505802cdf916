// The career line record: its computed fields, the wished lesson moments
// and the placement states that allow editing the enrolment date, and the
// career lines of a participant as the server delivers them.

#include "Vwoloopbaan.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

#include <gtest/gtest.h>

using namespace Vwoloopbaan;

// Compares the text built by each function with a literal. Course numbers are ten hexadecimal
// digits: 1234 is 4 × 256 + 13 × 16 + 2, hence 00000004D2. A school year turns on 1 September, so
// 30/06/2027 still gives 2026-2027. Without a date the result is empty.
TEST(Vwoloopbaan, ComputedFields)
{
    struct TGeval
    {
        QString Berekend;
        QString Verwacht;
    };
    // Two cases show how missing parts are treated: a module without a registration date keeps
    // both spaces around the gap, and a job-seeker status without a code gives an empty text even
    // when it has a description.
    const TGeval gevallen[] = {
        {Cursusnummer(1234), S("00000004D2")},
        {Cursusnummer(0), S("0000000000")},
        {Cursusnummer(0xABCDEF), S("0000ABCDEF")},
        {Schooljaar(QDate(2026, 9, 7)), S("2026-2027")},
        {Schooljaar(QDate(2027, 6, 30)), S("2026-2027")},
        {Schooljaar(QDate(2027, 9, 1)), S("2027-2028")},
        {Schooljaar(QDate()), QString()},
        {Module(S("NT2-A1.1"), S("Nederlands A1"), QDate(2026, 9, 7), QDate(2027, 1, 25), QDate(2026, 10, 20), 1234),
         S("NT2-A1.1 Nederlands A1 (07/09/2026-25/01/2027) 20/10/2026 - 00000004D2")},
        {Module(S("M"), S("Oms"), QDate(2026, 9, 7), QDate(2027, 1, 25), QDate(), 10),
         S("M Oms (07/09/2026-25/01/2027)  - 000000000A")},
        {Schoolcode(S("ZCV"), S("123456")), S("ZCV (123456)")},
        {Opleidingcode(S("NT2"), S("NT2A1")), S("NT2 (NT2A1)")},
        {Opleidingomschrijving(S("Nederlands"), S("richtgraad 1")), S("Nederlands (richtgraad 1)")},
        {Klas(S("NT2-A"), S("NT2 maandag")), S("NT2-A NT2 maandag")},
        {NaamVoornaam(S("Elst"), S("Hanne")), S("Elst Hanne")},
        {WerkzoekendeStatusOmsExt(S("WZ"), S("Werkzoekend")), S("WZ: Werkzoekend")},
        {WerkzoekendeStatusOmsExt(QString(), S("Werkzoekend")), QString()},
    };
    for (const TGeval& geval : gevallen)
        EXPECT_EQ(geval.Berekend, geval.Verwacht);
}

TEST(Vwoloopbaan, OnlyPlacementStatesZeroTwoAndSixAllowEditingTheEnrolmentDate)
{
    // The range runs past both ends of the allowed states, so the refusal of -1, 1, 3, 4, 5, 7 and
    // 8 is checked as well.
    for (int status = -1; status <= 8; ++status)
        EXPECT_EQ(InschrijvingsdatumBewerkbaar(status), status == 0 || status == 2 || status == 6) << status;
}

// The bit is the part of the day times seven plus the day, counted from Monday as 0: mornings take
// bits 0 to 6, afternoons 7 to 13 and evenings 14 to 20.
TEST(Vwoloopbaan, WishedMomentsHaveOneBitPerDayAndPartOfDay)
{
    EXPECT_EQ(LesmomentBit(TDagdeel::Voormiddag, 0), 0);
    EXPECT_EQ(LesmomentBit(TDagdeel::Voormiddag, 6), 6);
    EXPECT_EQ(LesmomentBit(TDagdeel::Namiddag, 0), 7);
    EXPECT_EQ(LesmomentBit(TDagdeel::Avond, 6), 20);
    int vlag = 0;
    // Each call returns the new value and leaves its argument alone, so the result must be
    // assigned. Evening of day 2 is 14 + 2 = bit 16, and the morning of day 5 is bit 5.
    vlag = ZetLesmoment(vlag, TDagdeel::Avond, 2, true);    // Wednesday evening
    vlag = ZetLesmoment(vlag, TDagdeel::Voormiddag, 5, true); // Saturday morning
    EXPECT_EQ(vlag, (1 << 16) | (1 << 5));
    EXPECT_TRUE(HeeftLesmoment(vlag, TDagdeel::Avond, 2));
    EXPECT_FALSE(HeeftLesmoment(vlag, TDagdeel::Namiddag, 2));
    // Day 7 lies past Sunday, which is 6, and is answered with false.
    EXPECT_FALSE(HeeftLesmoment(vlag, TDagdeel::Avond, 7));
    // Clearing one moment must leave the other: only the Saturday morning bit remains.
    EXPECT_EQ(ZetLesmoment(vlag, TDagdeel::Avond, 2, false), 1 << 5);
    // An empty field shows as all clear.
    for (int dag = 0; dag < AantalDagen; ++dag)
        EXPECT_FALSE(HeeftLesmoment(0, TDagdeel::Voormiddag, dag));
    EXPECT_EQ(DagdeelCode(TDagdeel::Namiddag) + DagCode(0) + DagCode(6), S("NMMAZO"));
    EXPECT_EQ(DagCode(7), QString());
}

// Each view takes the whole flag value and tests its own part of it, so other bits may be set too,
// as in 32 | 8 for VanHVN.
TEST(Vwoloopbaan, FlagViews)
{
    EXPECT_TRUE(Financierbaar(8));
    EXPECT_FALSE(Financierbaar(32));
    EXPECT_TRUE(VanHVN(32 | 8));
    EXPECT_TRUE(VormingsEducatiefVerlof(4096));
    EXPECT_TRUE(Semester(16384));
    EXPECT_TRUE(HeeftTweedeZit(64));
    EXPECT_TRUE(OpWachtlijst(1));
}

namespace {

// Only the tests below need the database; the plain tests above call pure functions and run
// without this fixture.
class VwoloopbaanTest : public TModuleTest
{
protected:
    VwoloopbaanTest() : TModuleTest("VwoloopbaanTest") {}
};

} // namespace

TEST_F(VwoloopbaanTest, TheParticipantsLinesCarryTheirJoinedRecordsAndPlacementState)
{
    // Two lines get a placement before the dataset is opened, so the server delivers them with it.
    // The column holds the key of a status record, while PLAATSINGSTATUS below gives the state
    // itself: 94804 leads to 2 and 94807 to 6.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_DAVINCIPLAATSINGID = 5000, VL_PLAATSINGSSTATUS_FK = 94804 WHERE VL_ID = 97411"));
    Exec(S("UPDATE VWOLOOPBAAN SET VL_DAVINCIPLAATSINGID = 5001, VL_PLAATSINGSSTATUS_FK = 94807 WHERE VL_ID = 99101"));
    TQumoClientDataSet lijnen(S("DSPVWOLoopbaan"), FDM->GetConnection());
    // The parameters are fetched from the provider first, as LL_ID must exist before it can be
    // given a value, and the value must be there before Open.
    lijnen.FetchParams();
    lijnen.ParamByName(S("LL_ID"))->SetValue(97411);
    lijnen.Open();
    // Her three lines in the centre, a withdrawn and an HVN line of the year
    // before and a line in a second centre.
    ASSERT_EQ(lijnen.RecordCount(), 6);
    ASSERT_TRUE(lijnen.Locate(S("VL_ID"), 97411));
    EXPECT_EQ(lijnen.FieldByName(S("PLAATSINGSTATUS"))->AsInteger(), 2);
    EXPECT_EQ(lijnen.FieldByName(S("VOM_CODE"))->AsString(), S("NT2-A1.1"));
    EXPECT_EQ(lijnen.FieldByName(S("VO_CODE"))->AsString(), S("NT2"));
    EXPECT_EQ(lijnen.FieldByName(S("VL_INGVWOOPLEIDINGSVARIANT_FK"))->AsInteger(), 97403);
    // The joined course id feeds the computed number: 97403 is 17C7B in hexadecimal, padded to ten
    // digits.
    EXPECT_EQ(Cursusnummer(lijnen.FieldByName(S("IMV_ID"))->AsInteger()), S("0000017C7B"));
    ASSERT_TRUE(lijnen.Locate(S("VL_ID"), 99101));
    EXPECT_EQ(lijnen.FieldByName(S("PLAATSINGSTATUS"))->AsInteger(), 6);
    // This line was given no placement above and reads as state 0, not as an empty value, so its
    // enrolment date may still be edited.
    ASSERT_TRUE(lijnen.Locate(S("VL_ID"), 99102));
    EXPECT_EQ(lijnen.FieldByName(S("PLAATSINGSTATUS"))->AsInteger(), 0);
    EXPECT_TRUE(InschrijvingsdatumBewerkbaar(lijnen.FieldByName(S("PLAATSINGSTATUS"))->AsInteger()));
    // The school year of the line, by its id.
    const int schooljaarID = SchooljaarID(lijnen.FieldByName(S("VL_VAN"))->AsDate());
    EXPECT_EQ(Value(S("SELECT SJ_CODE FROM SCHOOLJAAR WHERE SJ_ID = %1").arg(schooljaarID)).toString(), S("2026"));
    // Without a date there is no school year to look up, and -1 is returned instead of an id.
    EXPECT_EQ(SchooljaarID(QDate()), -1);
}

// First writes a line of the participant the dataset was opened for, then tries one that belongs
// to someone else. Both results are read from the table itself, not from the dataset.
TEST_F(VwoloopbaanTest, ALineIsWrittenWithinItsParticipantOnlyAndStampedByTheServer)
{
    TQumoClientDataSet lijnen(S("DSPVWOLoopbaan"), FDM->GetConnection());
    lijnen.FetchParams();
    lijnen.ParamByName(S("LL_ID"))->SetValue(97411);
    lijnen.Open();
    ASSERT_TRUE(lijnen.Locate(S("VL_ID"), 97411));
    lijnen.Edit();
    lijnen.FieldByName(S("VL_SCORETEKST"))->SetAsString(S("Geslaagd"));
    // Evening of day 1 is bit 14 + 1 = 15, which is the 32768 expected in the stored row.
    lijnen.FieldByName(S("VL_GEWENSTLESMOMENTVLAG"))->SetAsInteger(ZetLesmoment(0, TDagdeel::Avond, 1, true));
    lijnen.Post();
    EXPECT_EQ(Rows(S("SELECT VL_SCORETEKST, VL_GEWENSTLESMOMENTVLAG FROM VWOLOOPBAAN WHERE VL_ID = 97411")),
              QStringList{S("Geslaagd|32768")});
    // The test never fills this field, so a value here was not sent along with the edit.
    EXPECT_FALSE(Value(S("SELECT VL_VERANDERDOP FROM VWOLOOPBAAN WHERE VL_ID = 97411")).isNull());
    // A line of another participant is outside the provider's scope.
    lijnen.ParamByName(S("LL_ID"))->SetValue(97401);
    lijnen.Close();
    lijnen.Open();
    ASSERT_TRUE(lijnen.Locate(S("VL_ID"), 97401));
    // The parameter is put back without reopening, so the row in hand belongs to participant 97401
    // while the scope names 97411. That mismatch is what Post has to refuse.
    lijnen.ParamByName(S("LL_ID"))->SetValue(97411);
    lijnen.Edit();
    lijnen.FieldByName(S("VL_SCORETEKST"))->SetAsString(S("Vreemd"));
    EXPECT_THROW(lijnen.Post(), Exception);
    // The exception alone does not prove that nothing was written, so the row is read back and
    // must still have no score text.
    EXPECT_TRUE(Value(S("SELECT VL_SCORETEKST FROM VWOLOOPBAAN WHERE VL_ID = 97401")).isNull());
}
