// The interruptions bound to an assignment, as the assignments tab writes
// them: only with the tab's rights, and only an interruption of the
// assignment's own staff member.

#include "Serverfixture.h"

#include <QDate>
#include <QSqlQuery>

namespace {

// Sends the delta with OP_ID 105 and turns the first reported error into an exception. A refusal
// that the session only lists in its result thus reaches EXPECT_ANY_THROW in the same way as one
// it throws itself.
void ApplyAll(TEmbeddedSession& session, const QList<TUpdateRecord>& delta)
{
    const TApplyResult result =
        session.ApplyUpdates(QStringLiteral("DSPDOBijOpdracht"), Params({{"OP_ID", 105}}), delta, -1);
    if (!result.Errors.isEmpty())
        throw EServerError(result.Errors.constFirst().Message);
}

// OD_ID is derived from the interruption, so that rows of different interruptions cannot collide:
// Binding(95) writes row 995, the id the test later modifies, and Binding(1) would write 901.
TUpdateRecord Binding(int doID)
{
    return Insert(Params({{"OD_ID", 900 + doID}, {"OD_OPDRACHT_FK", 105}, {"OD_DIENSTONDERBREKING_FK", doID},
                          {"OD_UREN", 20000}, {"OD_EINDDATUM", QDate(2026, 11, 28)}}));
}

} // namespace

TEST_F(ServerTest, AnAssignmentIsBoundOnlyToItsOwnMembersInterruptionsWithTheTabsRights)
{
    // An interruption of Sofie, whose assignment 105 replaces Katrien.
    Session->Exec(QStringLiteral("INSERT INTO DIENSTONDERBREKING (DO_ID, DO_PERSONEEL_FK, DO_CODE_FKP, DO_BEGINDATUM, "
                                 "DO_EINDDATUM) SELECT 95, 3, DO_CODE_FKP, '2026-11-10', '2026-11-20' "
                                 "FROM DIENSTONDERBREKING WHERE DO_ID = 2"));
    // Counts through the fixture's own session, so the result does not depend on the rights of the
    // user being tested. The -1 for a missing row matches none of the expected counts.
    const auto count = [this] {
        QSqlQuery q = Session->Exec(QStringLiteral("SELECT COUNT(*) FROM OPDRACHTBIJDO WHERE OD_OPDRACHT_FK = 105"));
        return q.next() ? q.value(0).toInt() : -1;
    };

    // With urRead the read must succeed and give no rows, while the write must throw. The count
    // afterwards shows that the refused insert left nothing behind.
    AddUser(QStringLiteral("lezer"), {{"TPersoneelOpdrachtenForm", urRead}});
    auto lezer = UserSession(QStringLiteral("lezer"));
    EXPECT_TRUE(lezer->GetRecords(QStringLiteral("DSPDOBijOpdracht"), Params({{"OP_ID", 105}})).Rows.isEmpty());
    EXPECT_ANY_THROW(ApplyAll(*lezer, {Binding(95)}));
    EXPECT_EQ(count(), 0);

    // This user has the full right on the same form, so a refusal from here on comes from the
    // interruption chosen and not from the rights.
    AddUser(QStringLiteral("staf"), {{"TPersoneelOpdrachtenForm", urAll}});
    auto staf = UserSession(QStringLiteral("staf"));
    // Katrien's sickness is not Sofie's to be bound to.
    EXPECT_ANY_THROW(ApplyAll(*staf, {Binding(1)}));
    EXPECT_EQ(count(), 0);
    // The same binding that the reading user was refused goes through here, which shows that its
    // data was valid all along.
    ApplyAll(*staf, {Binding(95)});
    EXPECT_EQ(count(), 1);
    const TDataPacket rows = staf->GetRecords(QStringLiteral("DSPDOBijOpdracht"), Params({{"OP_ID", 105}}));
    ASSERT_EQ(rows.Rows.size(), 1);
    EXPECT_EQ(Value(rows, 0, QStringLiteral("DO_BEGINDATUM")).toDate(), QDate(2026, 11, 10));
    // Nor moved onto it afterwards.
    EXPECT_ANY_THROW(ApplyAll(*staf, {Modify(Params({{"OD_ID", 995}}), Params({{"OD_DIENSTONDERBREKING_FK", 1}}))}));
    // The exception alone would not prove that the row kept its value, so the stored key is read
    // back: still 95, not 1.
    QSqlQuery q = Session->Exec(QStringLiteral("SELECT OD_DIENSTONDERBREKING_FK FROM OPDRACHTBIJDO WHERE OD_ID = 995"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 95);
}

// The expected lists compare the order of the rows as well as their content, so a changed sort
// order in one of these providers fails here too.
TEST_F(ServerTest, TheReplacementListsOfTheAssignmentsTab)
{
    const TParamValues periode = Params({{"PS_ID", 3}, {"BeginDatum", QDate(2026, 9, 1)}, {"EindDatum", QDate(2027, 6, 30)}});
    // The members with an interruption in the period, Sofie herself left out.
    const TDataPacket leden = Session->GetRecords(QStringLiteral("DSPSelectPersoneelMetDO"), periode);
    // The same PS_CODE comes back twice, with SC_ID 1 and 2. A member with an interruption is
    // therefore listed once per school, not once in all.
    EXPECT_EQ(Column(leden, QStringLiteral("PS_CODE")), (QStringList{QStringLiteral("KVA"), QStringLiteral("KVA")}));
    EXPECT_EQ(Column(leden, QStringLiteral("SC_ID")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Katrien's assignments with the codes the replacement compares.
    const TDataPacket opdrachten = Session->GetRecords(
        QStringLiteral("DSPSelectOpdracht"),
        Params({{"PS_ID", 1}, {"BeginDatum", QDate(2026, 11, 3)}, {"EindDatum", QDate(2026, 11, 28)}}));
    // The three column checks on this packet line up by row: assignments 103 and 102 belong to
    // school 2, assignment 1 to school 1.
    EXPECT_EQ(Column(opdrachten, QStringLiteral("OP_ID")),
              (QStringList{QStringLiteral("103"), QStringLiteral("102"), QStringLiteral("1")}));
    EXPECT_EQ(Column(opdrachten, QStringLiteral("DV_SCHOOL_FK")),
              (QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(Column(opdrachten, QStringLiteral("OOM_CODE")),
              (QStringList{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")}));
    // Her own interruptions with their kind.
    const TDataPacket eigen = Session->GetRecords(
        QStringLiteral("DSPSelectOpdrachtDO"),
        Params({{"PS_ID", 1}, {"BeginDatum", QDate(2026, 9, 1)}, {"EindDatum", QDate(2027, 6, 30)}}));
    // The order is not that of the ids. Read together with P_EXTRA below, interruptions 1 and 4
    // have the value 2, interruption 3 has 0 and interruption 2 has 1.
    EXPECT_EQ(Column(eigen, QStringLiteral("DO_ID")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2")}));
    EXPECT_EQ(Column(eigen, QStringLiteral("P_EXTRA")),
              (QStringList{QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1")}));
    // Narrowing the period to November 2026 leaves interruptions 2 and 1 of the four listed above.
    const TDataPacket vervangen = Session->GetRecords(
        QStringLiteral("DSPSelectDienstOnderbreking"),
        Params({{"PS_ID", 1}, {"BeginDatum", QDate(2026, 11, 1)}, {"Einddatum", QDate(2026, 11, 30)}}));
    EXPECT_EQ(Column(vervangen, QStringLiteral("DO_ID")), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_FALSE(Value(vervangen, 0, QStringLiteral("DO_CODE_FKP")).isNull());
}
