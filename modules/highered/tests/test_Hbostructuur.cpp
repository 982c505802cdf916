// The rules of the nursing structure screens without widgets: the semester
// a list starts on, the texts of an organised unit, the period filter as
// the dataset's filter reads it, the period check and the widths of the
// two lists.

#include "Hbostructuur.h"
#include "rtl/Literal.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

#include <gtest/gtest.h>

namespace {

using Hbostructuur::TSemester;

// In order of date, with a gap from 1 to 9 February 2027 between the first two. The entry without
// dates comes last on purpose, as the case after every semester needs it there.
const QList<TSemester> cSemesters = {
    {11, QDate(2026, 9, 1), QDate(2027, 1, 31)},
    {12, QDate(2027, 2, 10), QDate(2027, 6, 30)},
    // A code without dates ("NVT") is passed by.
    {13, QDate(), QDate()},
};

TEST(Hbostructuur, TheListStartsOnTheSemesterOfTheWorkDateElseTheNextElseItsLast)
{
    // Both boundary days belong to the semester. 3 February 2027 lies in the gap and gives 12,
    // which starts on the 10th; 1 July 2027 has no later semester and gives the last entry, 13,
    // even though it has no dates.
    const struct
    {
        const char* Geval;
        QDate Werkdatum;
        qint64 Semester;
    } cases[] = {
        {"in the first semester", QDate(2026, 12, 17), 11},
        {"on its first day", QDate(2026, 9, 1), 11},
        {"on its last day", QDate(2027, 1, 31), 11},
        {"between two semesters", QDate(2027, 2, 3), 12},
        {"before every semester", QDate(2025, 1, 1), 11},
        {"after every semester: the end of the list", QDate(2027, 7, 1), 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hbostructuur::PreselectSemester(cSemesters, c.Werkdatum), c.Semester) << c.Geval;
    // An empty list has no semester to start on and gives -1.
    EXPECT_EQ(Hbostructuur::PreselectSemester({}, QDate(2026, 12, 17)), -1);
}

TEST(Hbostructuur, AnOrganisedUnitIsNamedAfterItsSemesterAndShowsItsUnitTrimmed)
{
    EXPECT_EQ(Hbostructuur::SemesterTekst(S("S1"), S("VP01")), S("S1 VP01"));
    EXPECT_EQ(Hbostructuur::SemesterTekst(S("S1"), S("Verpleegkundige praktijk")), S("S1 Verpleegkundige praktijk"));
    // Both parts are trimmed before they are joined, so padding in either one does not show around
    // the separator.
    EXPECT_EQ(Hbostructuur::OpleidingsonderdeelTekst(S(" VP01  "), S("  Verpleegkundige praktijk ")),
              S("VP01 | Verpleegkundige praktijk"));
}

TEST(Hbostructuur, ThePeriodFilterKeepsTheUnitsWithinThePeriodComparedAsDates)
{
    const QString filter = Hbostructuur::PeriodeFilter(QDate(2026, 9, 1), QDate(2027, 8, 31));
    // The exact text matters, because the dataset parses it: dates are quoted as day/month/year,
    // and both bounds are inclusive.
    EXPECT_EQ(filter, S("(HIO_STARTDATUM >= '01/09/2026') and (HIO_EINDDATUM <= '31/08/2027')"));

    // Built in memory, so the filter is tried on the real filter parser without a database.
    TDataSet rijen;
    rijen.FieldDefs().Add(S("HIO_CODE"), TFieldType::ftString, 25);
    rijen.FieldDefs().Add(S("HIO_STARTDATUM"), TFieldType::ftDate);
    rijen.FieldDefs().Add(S("HIO_EINDDATUM"), TFieldType::ftDate);
    rijen.CreateDataSet();
    const auto rij = [&rijen](const char* code, const QDate& start, const QDate& einde) {
        rijen.Append();
        rijen.FieldByName(S("HIO_CODE"))->SetAsString(S(code));
        rijen.FieldByName(S("HIO_STARTDATUM"))->SetAsDate(start);
        rijen.FieldByName(S("HIO_EINDDATUM"))->SetAsDate(einde);
        rijen.Post();
    };
    // Lies exactly on both bounds, so it would drop out if either comparison were strict.
    rij("binnen", QDate(2026, 9, 1), QDate(2027, 8, 31));
    // As texts "01/10/2025" would lie after "01/09/2026".
    rij("vroeger", QDate(2025, 10, 1), QDate(2026, 1, 31));
    // Starts within the period but ends on 1 September 2027, one day too late, so only the second
    // condition rejects it.
    rij("te laat", QDate(2027, 2, 1), QDate(2027, 9, 1));
    rijen.SetFilter(filter);
    rijen.SetFiltered(true);
    QStringList codes;
    // With the filter on, the loop visits only the rows that pass it.
    for (rijen.First(); !rijen.Eof(); rijen.Next())
        codes << rijen.FieldByName(S("HIO_CODE"))->AsString();
    EXPECT_EQ(codes, QStringList{S("binnen")});
}

TEST(Hbostructuur, TheDatesOfAnOrganisedUnitLieWithinItsSemesterElseWithinTheWorkYear)
{
    const QDate jaarStart(2026, 9, 1);
    const QDate jaarEinde(2027, 8, 31);
    const QDate semVan(2026, 9, 1);
    const QDate semTot(2027, 1, 31);
    const QString semester = S("Start en einddatum moeten binnen het semester vallen.");
    const QString schooljaar = S("Start en einddatum moeten binnen het schooljaar vallen.");
    // MetSemester chooses the bounds: the semester when true, the work year when false. Each has
    // its own message, and an empty Fout means that the dates are accepted.
    const struct
    {
        const char* Geval;
        QDate Start;
        QDate Einde;
        bool MetSemester;
        QString Fout;
    } cases[] = {
        {"the whole semester", semVan, semTot, true, QString()},
        {"a day before the semester", QDate(2026, 8, 31), semTot, true, semester},
        {"a day after the semester", semVan, QDate(2027, 2, 1), true, semester},
        {"without an end date", semVan, QDate(), true, semester},
        {"the whole work year", jaarStart, jaarEinde, false, QString()},
        {"ending on 1 September of the next year", jaarStart, QDate(2027, 9, 1), false, schooljaar},
        {"starting in the year before", QDate(2026, 8, 31), jaarEinde, false, schooljaar},
    };
    for (const auto& c : cases) {
        // Declared anew for each case, so a message from an earlier case cannot pass for this one.
        // When nothing is thrown it stays empty, which equals the expected QString().
        QString fout;
        try {
            Hbostructuur::CheckPeriode(c.Start, c.Einde, semVan, semTot, c.MetSemester, jaarStart, jaarEinde);
        } catch (const EClientError& e) {
            fout = e.Message();
        }
        EXPECT_EQ(fout, c.Fout) << c.Geval;
    }
}

TEST(Hbostructuur, TheLeftListGetsItsShareOfWhatTheMiddleColumnLeaves)
{
    // The arguments are the total width, the middle column and the left share as a fraction: 1223
    // - 223 leaves 1000, of which 2/5 is 400 and the rest 600.
    EXPECT_EQ(Hbostructuur::LijstBreedtes(1223, 223, 2, 5), std::make_pair(400, 600));
    // Rounded: 777 * 2 / 5 = 310.8.
    EXPECT_EQ(Hbostructuur::LijstBreedtes(1000, 223, 2, 5), std::make_pair(311, 466));
    // An even split: 887 - 87 leaves 800, half for each list.
    EXPECT_EQ(Hbostructuur::LijstBreedtes(887, 87, 1, 2), std::make_pair(400, 400));
    // The middle column alone is wider than the total here. The remainder of -37 must give two
    // zero widths, not negative ones.
    EXPECT_EQ(Hbostructuur::LijstBreedtes(50, 87, 1, 2), std::make_pair(0, 0));
}

} // namespace
