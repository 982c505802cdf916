// The rules of the trajectory screens without widgets: the periods of the
// class list and the pupil overview around a work date, the caption that
// names a period, the lesson dates of a class, the label a code names, the
// study-point total and the enrolment's flags.

#include "Hbotraject.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

using Hbotraject::TPeriode;

// One case for KlasPeriode: the chosen period and the work date go in, and Begin and Einde are the
// expected bounds, both inclusive.
struct TKlasGeval
{
    TKlasPeriode Periode;
    QDate Werkdatum;
    QDate Begin;
    QDate Einde;
};

TEST(HbotrajectTest, TheClassPeriodsLieAroundTheWorkYear)
{
    // Lies inside the work year but matches none of its standard periods, so a case that wrongly
    // used it would show. Only kpCustom returns it.
    const TPeriode custom{QDate(2024, 10, 1), QDate(2024, 10, 31)};
    const TKlasGeval gevallen[] = {
        {kpSchooljaar, QDate(2025, 3, 15), QDate(2024, 9, 1), QDate(2025, 8, 31)},
        {kp1steSemester, QDate(2025, 3, 15), QDate(2024, 9, 1), QDate(2025, 1, 31)},
        {kp2deSemester, QDate(2025, 3, 15), QDate(2025, 2, 1), QDate(2025, 8, 31)},
        {kpHuidig, QDate(2025, 3, 15), QDate(2025, 3, 15), QDate(2025, 3, 15)},
        {kpCustom, QDate(2025, 3, 15), QDate(2024, 10, 1), QDate(2024, 10, 31)},
        {kpVolgend, QDate(2025, 3, 15), QDate(2025, 9, 1), QDate(2026, 8, 31)},
        {kpVorig, QDate(2025, 3, 15), QDate(2023, 9, 1), QDate(2024, 8, 31)},
        // On 1 September a new work year begins.
        {kpVorig, QDate(2025, 9, 1), QDate(2024, 9, 1), QDate(2025, 8, 31)},
    };
    for (const TKlasGeval& geval : gevallen) {
        // The work year is named after the year of its September: 15 March 2025 gives 2024, and 1
        // September 2025 gives 2025. That is why kpVorig yields different years for these two
        // dates.
        const int werkjaar = geval.Werkdatum.month() >= 9 ? geval.Werkdatum.year() : geval.Werkdatum.year() - 1;
        const TPeriode periode = Hbotraject::KlasPeriode(geval.Periode, geval.Werkdatum, werkjaar, custom);
        EXPECT_EQ(periode.Begin, geval.Begin) << int(geval.Periode);
        EXPECT_EQ(periode.Einde, geval.Einde) << int(geval.Periode);
    }
}

TEST(HbotrajectTest, ThePupilPeriodsStartOnTheWorkDate)
{
    const QDate werkdatum(2024, 10, 10);
    // Only llHuidig follows the work date itself, as a period of one day. The others are derived
    // from work year 2024, so llVolgend starts on 1 September 2025.
    const struct
    {
        TLlnPeriode Periode;
        QDate Begin;
        QDate Einde;
    } gevallen[] = {{llHuidig, werkdatum, werkdatum},
                    {ll1steSemester, QDate(2024, 9, 1), QDate(2025, 1, 31)},
                    {ll2deSemester, QDate(2025, 2, 1), QDate(2025, 8, 31)},
                    {llSchooljaar, QDate(2024, 9, 1), QDate(2025, 8, 31)},
                    {llVolgend, QDate(2025, 9, 1), QDate(2026, 8, 31)}};
    for (const auto& geval : gevallen) {
        const TPeriode periode = Hbotraject::LlnPeriode(geval.Periode, werkdatum, 2024);
        EXPECT_EQ(periode.Begin, geval.Begin) << int(geval.Periode);
        EXPECT_EQ(periode.Einde, geval.Einde) << int(geval.Periode);
    }
}

TEST(HbotrajectTest, TheCaptionNamesADayOrAPeriodWithFourDigitYears)
{
    // Equal begin and end dates give the "op datum" form; different dates give the form with
    // "gedurende periode" and both dates.
    EXPECT_EQ(Hbotraject::PeriodeCaption(S("Klassen"), {QDate(2026, 12, 17), QDate(2026, 12, 17)}),
              S("Klassen op datum 17/12/2026"));
    EXPECT_EQ(Hbotraject::PeriodeCaption(S("Leerlingen"), {QDate(2024, 9, 1), QDate(2025, 1, 31)}),
              S("Leerlingen gedurende periode 01/09/2024 tot 31/01/2025"));
}

TEST(HbotrajectTest, LessonsMustLieWithinTheOrganisedUnit)
{
    const QDate start(2026, 9, 1);
    const QDate einde(2027, 1, 31);
    // Both bounds are inclusive, so lessons may fill the whole period of the unit.
    EXPECT_NO_THROW(Hbotraject::CheckLesPeriode(start, einde, start, einde));
    EXPECT_NO_THROW(Hbotraject::CheckLesPeriode(QDate(2026, 9, 7), QDate(2027, 1, 22), start, einde));
    const QString tekst = S("Les van en tot moeten binnen de periode van het gekozen opleidingsonderdeel vallen.");
    // One day too late, one day too early, and each of the two dates missing. An empty date is
    // refused with the same message as one outside the period.
    for (const auto& [van, tot] : {std::pair{start, einde.addDays(1)}, std::pair{start.addDays(-1), einde},
                                   std::pair{QDate(), einde}, std::pair{start, QDate()}}) {
        try {
            Hbotraject::CheckLesPeriode(van, tot, start, einde);
            // Reached only when nothing was thrown; without it an accepted period would pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << van.toString().toStdString() << " " << tot.toString().toStdString();
        } catch (const EClientError& e) {
            EXPECT_EQ(e.Message(), tekst);
        }
    }
}

TEST(HbotrajectTest, ACodeNamesTheFirstLabelOfItsNameInAnyCase)
{
    // The last label repeats the first in lower case, so a search for "Veld1" shows that the first
    // match wins, with index 0.
    const QStringList labels{S("VELD1"), S("DAT1"), S("PARM1"), S("veld1")};
    EXPECT_EQ(Hbotraject::LabelIndex(S(" dat1 "), labels), 1);
    EXPECT_EQ(Hbotraject::LabelIndex(S("Veld1"), labels), 0);
    try {
        Hbotraject::LabelIndex(S("VELD9 "), labels);
        ADD_FAILURE();
    } catch (const EClientError& e) {
        // The message quotes the code without its trailing space, so the code is trimmed before it
        // is reported.
        EXPECT_EQ(e.Message(), S("Kon label \"VELD9\" niet vinden."));
    }
}

TEST(HbotrajectTest, StudyPointsCountAnEmptyValueAsNothing)
{
    // The empty QVariant adds nothing: 6 + 3 + 0 = 9.
    EXPECT_EQ(Hbotraject::Studiepunten({6, 3, QVariant()}), 9);
    EXPECT_EQ(Hbotraject::Studiepunten({}), 0);
}

TEST(HbotrajectTest, ClearingTheStandardTrajectoryClearsTheProcessedIsp)
{
    // 7 is 1 + 2 + 4. Clearing the standard trajectory (1) also drops 4 and leaves the unrelated
    // 2.
    EXPECT_EQ(Hbotraject::StandaardtrajectGezet(7, false), 2);
    // Setting it only adds 1: 4 becomes 5 and 2 becomes 3, so the other flags are kept.
    EXPECT_EQ(Hbotraject::StandaardtrajectGezet(4, true), 5);
    EXPECT_EQ(Hbotraject::StandaardtrajectGezet(2, true), 3);
}

} // namespace
