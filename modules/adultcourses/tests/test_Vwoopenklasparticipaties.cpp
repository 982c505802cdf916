// The layout of an open-class participant's attendances in a week: with one
// module variant one attendance per covered lesson; with two, the lessons of
// each moment at t x 2 and t x 2 + 1 whichever variant the career follows,
// so that column t, the first empty moment and the delete of a column all
// address moment t.

#include "Vwoopenklasparticipaties.h"

#include <gtest/gtest.h>

using namespace Vwoingaveparticipaties;
using namespace Vwoopenklasparticipaties;

namespace {

constexpr int cKlas = 10;

// Lessons of class 10 on Monday and Wednesday at 18:00 in variants 1 and 2
// (ids 1..4: Monday 1, Monday 2, Wednesday 1, Wednesday 2), listed as the
// screen lists them: variant 2's Monday lesson first.
void Lessen(TLessen& lessen, bool metWoensdagVariant2 = true)
{
    const struct
    {
        int ID, Dag, IMV;
    } rijen[] = {{2, 0, 2}, {1, 0, 1}, {3, 2, 1}, {4, 2, 2}};
    for (const auto& r : rijen) {
        if (!metWoensdagVariant2 && r.ID == 4)
            continue;
        TLesItem* les = lessen.Add();
        les->FVWLID = r.ID;
        les->fdatum = QDate(2026, 10, 5).addDays(r.Dag);
        les->fvanuur = QTime(18, 0);
        les->ftotuur = QTime(21, 0);
        les->FIMVID = r.IMV;
        les->FVWKID = cKlas;
    }
}

TCursistItem* Cursist(TCursisten& cursisten, int n, const QList<TLoopbaanRij>& rijen, const TLessen& lessen)
{
    TCursistItem* c = cursisten.Add();
    c->FLLID = 7;
    c->FAantalIMVs = n;
    LegAan(*c, rijen, lessen);
    return c;
}

QList<int> LesIDs(const TCursistItem& c)
{
    QList<int> ids;
    for (int i = 0; i < c.fParticipaties->Count(); ++i)
        ids << (c.fParticipaties->GetParticipatie(i)->fCanEdit ? c.fParticipaties->GetParticipatie(i)->FLesID : 0);
    return ids;
}

const QDate cVan(2026, 9, 1);
const QDate cTot(2027, 6, 30);

TEST(Vwoopenklasparticipaties, OneVariantGivesOneAttendancePerCoveredLessonInLessonOrder)
{
    TLessen lessen;
    Lessen(lessen);
    TCursisten cursisten;
    // Career in variant 1 only, up to the Monday.
    TCursistItem* c = Cursist(cursisten, 1, {{7, cKlas, 1, cVan, QDate(2026, 10, 5)}, {8, cKlas, 1, cVan, cTot}}, lessen);
    EXPECT_EQ(LesIDs(*c), (QList<int>{1}));
    ASSERT_NE(Cel(*c, 0), nullptr);
    EXPECT_EQ(Cel(*c, 1), nullptr);
}

TEST(Vwoopenklasparticipaties, TwoVariantsPutEachMomentsLessonsAtItsTwoNumbers)
{
    TLessen lessen;
    Lessen(lessen);
    TCursisten cursisten;
    // Career in variant 2: its lessons stand at 1 and 3, the other
    // variant's as attendances that cannot be edited.
    TCursistItem* c = Cursist(cursisten, 2, {{7, cKlas, 2, cVan, cTot}}, lessen);
    EXPECT_EQ(LesIDs(*c), (QList<int>{0, 2, 0, 4}));
    // Both variants: every lesson, moment by moment.
    TCursistItem* beide = Cursist(cursisten, 2, {{7, cKlas, 1, cVan, cTot}, {7, cKlas, 2, cVan, cTot}}, lessen);
    EXPECT_EQ(LesIDs(*beide), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(Cel(*beide, 1)->FLesID, 3);
    // A Wednesday without its parallel lesson keeps the numbering.
    TLessen zonder;
    Lessen(zonder, false);
    TCursistItem* kort = Cursist(cursisten, 2, {{7, cKlas, 1, cVan, cTot}, {7, cKlas, 2, cVan, cTot}}, zonder);
    EXPECT_EQ(LesIDs(*kort), (QList<int>{1, 2, 3, 0}));
}

TEST(Vwoopenklasparticipaties, TheFirstEmptyMomentTheDeleteOfAColumnAndTheEmptyOnes)
{
    TLessen lessen;
    Lessen(lessen);
    TCursisten cursisten;
    TCursistItem* c = Cursist(cursisten, 2, {{7, cKlas, 1, cVan, cTot}, {7, cKlas, 2, cVan, cTot}}, lessen);
    EXPECT_EQ(EersteLege(*c)->FLesID, 1);
    // Monday filled (both lessons stored): Wednesday is next.
    for (int i : {0, 1}) {
        c->fParticipaties->GetParticipatie(i)->FCode = QLatin1Char('X');
        c->fParticipaties->GetParticipatie(i)->FID = 100 + i;
    }
    EXPECT_EQ(EersteLege(*c)->FLesID, 3);
    EXPECT_EQ(Leeg(cursisten).size(), 2);
    // Deleting column 0 takes both Monday lessons, column 1 none.
    QList<int> weg;
    for (TParticipatie* p : TeVerwijderen(*c, 0))
        weg << p->FLesID;
    EXPECT_EQ(weg, (QList<int>{1, 2}));
    EXPECT_TRUE(TeVerwijderen(*c, 1).isEmpty());
    // Every moment filled: none left for the dialog; N = 0: never.
    c->fParticipaties->GetParticipatie(2)->FCode = QLatin1Char('A');
    EXPECT_EQ(EersteLege(*c), nullptr);
    c->FAantalIMVs = 0;
    c->fParticipaties->GetParticipatie(0)->FCode = QChar();
    EXPECT_EQ(EersteLege(*c), nullptr);
    EXPECT_EQ(Cel(*c, 0), nullptr);
}

} // namespace
