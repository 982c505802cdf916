// The weeks of the open-class attendance entry and the lesson moments of a
// class in a week; the filter of a participant's attendance list. The week
// numbers are compared with GNU date's ISO weeks.

#include "Vwoopenklasweken.h"
#include "Vwoparticipatiefilter.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

namespace {

using Vwoopenklasweken::TWeek;

// A week belongs to the school year when its Friday falls in it, so the week holding Saturday 1
// September is left out and the list starts on 3 September. From there to Monday 24 June 2019 is
// 294 days, 42 steps of seven, which gives the 43 weeks counted here.
TEST(Vwoopenklasweken, ASchoolYearStartingOnSaturdayStartsWithTheWeekOfMonday3September)
{
    // 1 September 2018 is a Saturday; its week's Friday is 31 August.
    const QList<TWeek> weken = Vwoopenklasweken::Weken(QDate(2018, 10, 1), QDateTime(QDate(2018, 10, 3), QTime(9, 0)));
    // first() and last() need a filled list, so an empty one has to end the test here.
    ASSERT_FALSE(weken.isEmpty());
    EXPECT_EQ(weken.first().fStartDatum, QDate(2018, 9, 3));
    EXPECT_EQ(weken.first().fOmschrijving, S("03/09/2018 - 07/09/2018 (week 36)"));
    // The end is the last millisecond of Friday, so that a moment late on Friday still falls
    // inside the week.
    EXPECT_EQ(weken.first().fEindDatum, QDateTime(QDate(2018, 9, 7), QTime(23, 59, 59, 999)));
    // The last week holds 30 June 2019 (a Sunday): Monday 24 June.
    EXPECT_EQ(weken.last().fStartDatum, QDate(2019, 6, 24));
    EXPECT_EQ(weken.size(), 43);
    // The current week is the one of the server date.
    const int huidig = Vwoopenklasweken::HuidigeWeek(weken);
    // HuidigeWeek gives -1 when no week is current, and at() may not be called with that.
    ASSERT_GE(huidig, 0);
    EXPECT_EQ(weken.at(huidig).fStartDatum, QDate(2018, 10, 1));
}

TEST(Vwoopenklasweken, AWeekStartingInAugustCountsWhenItsFridayIsInSeptember)
{
    // 1 September 2023 is a Friday: the week of Monday 28 August is the first.
    const QList<TWeek> weken = Vwoopenklasweken::Weken(QDate(2024, 3, 1), QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    EXPECT_EQ(weken.first().fStartDatum, QDate(2023, 8, 28));
    EXPECT_EQ(weken.first().fOmschrijving, S("28/08/2023 - 01/09/2023 (week 35)"));
    // 30 June 2024 is a Sunday.
    EXPECT_EQ(weken.last().fStartDatum, QDate(2024, 6, 24));
}

TEST(Vwoopenklasweken, OnAWeekendNoWeekIsCurrent)
{
    // The weeks start on 2, 9, 16, 23 and 30 September and 7 October 2024, so the week of 7
    // October has index 5. Its bounds are tested from the first minute of Monday to the last
    // second of Friday.
    const struct
    {
        QDateTime Server;
        int Huidig;
    } cases[] = {
        {QDateTime(QDate(2024, 10, 5), QTime(10, 0)), -1},          // Saturday
        {QDateTime(QDate(2024, 10, 6), QTime(10, 0)), -1},          // Sunday
        {QDateTime(QDate(2024, 10, 7), QTime(0, 0)), 5},            // Monday morning
        {QDateTime(QDate(2024, 10, 11), QTime(23, 59, 59)), 5},     // Friday night
        {QDateTime(QDate(2025, 7, 15), QTime(10, 0)), -1},          // after the year
    };
    // The first week does not depend on the server date, so an invalid one will do. 1 September
    // 2024 is a Sunday and its week ends on Friday 30 August, hence the start on 2 September.
    const QList<TWeek> weken = Vwoopenklasweken::Weken(QDate(2024, 10, 1), QDateTime());
    EXPECT_EQ(weken.first().fStartDatum, QDate(2024, 9, 2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Server.toString(Qt::ISODate).toStdString());
        // HuidigeWeek gets nothing but the list; the server date goes in through Weken, so the
        // weeks are built again for each case.
        EXPECT_EQ(Vwoopenklasweken::HuidigeWeek(Vwoopenklasweken::Weken(QDate(2024, 10, 1), c.Server)), c.Huidig);
    }
}

TEST(Vwoopenklasweken, TheWeekNumbersAgreeWithGnuDate)
{
    const QString date = QStandardPaths::findExecutable(S("date"));
    if (date.isEmpty())
        GTEST_SKIP() << "no date program";
    int vergeleken = 0;
    // 2015, 2020 and 2026 have an ISO week 53, so these school years cover the step from week 53
    // to week 1 as well as that from 52 to 1.
    for (int jaar : {2015, 2018, 2020, 2023, 2026, 2027}) {
        SCOPED_TRACE(jaar);
        const QList<TWeek> weken = Vwoopenklasweken::Weken(QDate(jaar, 9, 15), QDateTime());
        // With "-f -" GNU date reads one date per line from its standard input; %G-%V prints the
        // ISO year and the two-digit ISO week.
        QStringList args{S("-f"), S("-"), S("+%G-%V")};
        QProcess gnu;
        gnu.start(date, args);
        ASSERT_TRUE(gnu.waitForStarted());
        QStringList dagen;
        for (const TWeek& week : weken)
            dagen << week.fStartDatum.toString(Qt::ISODate);
        gnu.write((dagen.join(u'\n') + u'\n').toUtf8());
        // date reads until the end of its input; with the channel left open it would not finish
        // and the wait below would fail.
        gnu.closeWriteChannel();
        ASSERT_TRUE(gnu.waitForFinished());
        const QStringList uit = QString::fromUtf8(gnu.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // The loop below uses one index for both lists, so their sizes must be equal first.
        ASSERT_EQ(uit.size(), weken.size()) << QString::fromUtf8(gnu.readAllStandardError()).toStdString();
        for (int i = 0; i < weken.size(); ++i) {
            // The year is the one the ISO week belongs to, not the one of its Monday: Monday 31
            // December 2018 must give 2019-01. The week number is padded to two digits to match
            // %V.
            EXPECT_EQ(S("%1-%2").arg(weken.at(i).fJaar).arg(weken.at(i).fWeekNummer, 2, 10, QLatin1Char('0')), uit.at(i));
            // The description shows the number without a leading zero, so "01" goes through toInt
            // to become 1.
            EXPECT_TRUE(weken.at(i).fOmschrijving.endsWith(S("(week %1)").arg(uit.at(i).section(u'-', 1).toInt())));
            ++vergeleken;
        }
    }
    // Empty week lists would match date's empty output and pass unnoticed; six years of some 43
    // weeks each must bring the count above 200.
    EXPECT_GT(vergeleken, 200);
}

TEST(Vwoopenklasweken, ParallelLessonsMakeOneMomentPerVariant)
{
    // Parallel lessons are divided by the number of variants: 3/2 = 1.5 and 5/2 = 2.5 both give 2,
    // 7/2 = 3.5 gives 4, and 7/3 gives 2. Without parallel lessons each lesson is a moment. Lijn
    // is the class number, here 7, with the divisor used: the variants when parallel, 1 when not,
    // and 0 when there are no lessons.
    const struct
    {
        int Lessen;
        int IMVs;
        bool Parallel;
        int Momenten;
        const char* Lijn;
    } cases[] = {
        {6, 2, true, 3, "7=2"},
        {6, 2, false, 6, "7=1"},
        {0, 2, true, 0, "7=0"},
        // Half to even.
        {3, 2, true, 2, "7=2"},
        {5, 2, true, 2, "7=2"},
        {7, 2, true, 4, "7=2"},
        {7, 3, true, 2, "7=3"},
        {4, 1, false, 4, "7=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lessen * 100 + c.IMVs);
        EXPECT_EQ(Vwoopenklasweken::Momenten(c.Lessen, c.IMVs, c.Parallel), c.Momenten);
        EXPECT_EQ(Vwoopenklasweken::KlasLijn(7, c.Lessen, c.IMVs, c.Parallel), S(c.Lijn));
    }
}

// --- the filter of a participant's attendance list

TEST(Vwoparticipatiefilter, ValuesOfOneFieldAreOrAndFieldsAreAnd)
{
    using Vwoparticipatiefilter::TGroep;
    // The first group has no ticked values; it may leave no trace in the filter or in the label,
    // not even an empty pair of brackets or a loose AND.
    const QList<TGroep> groepen{{S("VWP_SCHOOLJAAR"), S("Schooljaar"), {}},
                                {S("VWP_MAAND"), S("Maand"), {S("09 september"), S("10 oktober")}},
                                {S("VWK_CODE"), S("Klas"), {S("NT2-A1")}}};
    EXPECT_EQ(Vwoparticipatiefilter::Filter(groepen),
              S("((VWP_MAAND='09 september') OR (VWP_MAAND='10 oktober')) AND ((VWK_CODE='NT2-A1'))"));
    EXPECT_EQ(Vwoparticipatiefilter::Label(groepen), S("Maand: 09 september, 10 oktober, Klas: NT2-A1"));
    EXPECT_EQ(Vwoparticipatiefilter::Filter({}), QString());
    // An apostrophe in a value is doubled.
    EXPECT_EQ(Vwoparticipatiefilter::Filter({{S("VOM_OMSCHRIJVING"), S("Module"), {S("Frans 't Begin")}}}),
              S("((VOM_OMSCHRIJVING='Frans ''t Begin'))"));
}

TEST(Vwoparticipatiefilter, TheSchoolYearActionNeedsExactlyOneTickedYear)
{
    using Vwoparticipatiefilter::TGroep;
    // None ticked and two ticked must end in the same "niet beschikbaar" text, since the action
    // can be run for one year at a time.
    const struct
    {
        QStringList Jaren;
        const char* Actie;
    } cases[] = {
        {{S("2024")}, "Davinci communicatie schooljaar 2024"},
        {{S("2023"), S("2024")}, "Davinci communicatie schooljaar: niet beschikbaar"},
        {{}, "Davinci communicatie schooljaar: niet beschikbaar"},
    };
    for (const auto& c : cases) {
        const int jaar = Vwoparticipatiefilter::GekozenSchooljaar({S("VWP_SCHOOLJAAR"), S("Schooljaar"), c.Jaren});
        EXPECT_EQ(Vwoparticipatiefilter::SchooljaarActie(jaar), S(c.Actie));
    }
    EXPECT_EQ(Vwoparticipatiefilter::Velden().size(), 7);
}

} // namespace
