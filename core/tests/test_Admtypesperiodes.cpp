/*
 * Checks how period choices and lesson recipes are stored as text and read back. The period tests
 * save a member name, plus dates for custom members, to an in-memory ini section and restore it
 * into variables that already hold a choice, so what stays untouched matters as much as what
 * changes. The recipe tests write a collection as component text, load that into another
 * collection and compare the two. Steps within a test build on each other, because ini files and
 * variables are reused.
 */
#include "types/Admtypes.h"

#include "classes/Componentstream.h"
#include "classes/Componenttext.h"
#include "rtl/Inifiles.h"

#include <gtest/gtest.h>

using namespace Admtypes;

namespace {

// The three period enums share this section and its Periode entry, so a later save to the same ini
// replaces the name an earlier one left.
const QString Section = QStringLiteral("TKlassenForm");
QDate Begin = QDate(2025, 9, 1);
const QDate Eind(2026, 1, 31);

} // namespace

TEST(Admtypesperiodes, SavingACustomPeriodWritesItsDates)
{
    TMemIniFile ini{QString()};
    SavePeriode(ini, Section, opCustom, Begin, Eind);
    EXPECT_EQ(ini.ReadString(Section, QStringLiteral("Periode"), QString()), QStringLiteral("opCustom"));
    EXPECT_EQ(ini.ReadString(Section, QStringLiteral("PeriodeBegin"), QString()),
              Sysutils::DateToStr(Sysutils::QDateToDateTime(Begin)));

    // Comparing the whole text also proves that a non-custom member writes no date entries,
    // although dates are passed in.
    TMemIniFile klas{QString()};
    SavePeriode(klas, Section, kpHuidig, Begin, Eind);
    EXPECT_EQ(klas.Text(), QStringLiteral("[TKlassenForm]\r\nPeriode=kpHuidig\r\n"));

    TMemIniFile traject{QString()};
    SavePeriode(traject, Section, tp2deSemester, Begin, Eind);
    EXPECT_EQ(traject.Text(), QStringLiteral("[TKlassenForm]\r\nPeriode=tp2deSemester\r\n"));
}

TEST(Admtypesperiodes, RestoreTakesAMemberOnlyWhenItChanges)
{
    TMemIniFile ini{QString()};
    // kpHuidig over a screen showing kpCustom: the dates stay.
    SavePeriode(ini, Section, kpHuidig, Begin, Eind);
    TKlasPeriode klas = kpCustom;
    // These differ from Begin and Eind, so an unwanted overwrite would show.
    QDate begin(2020, 1, 1), eind(2020, 2, 2);
    RestorePeriode(ini, Section, klas, begin, eind);
    EXPECT_EQ(klas, kpHuidig);
    EXPECT_EQ(begin, QDate(2020, 1, 1));
    EXPECT_EQ(eind, QDate(2020, 2, 2));

    // A change to the custom member reads the stored dates ...
    SavePeriode(ini, Section, kpCustom, Begin, Eind);
    RestorePeriode(ini, Section, klas, begin, eind);
    EXPECT_EQ(klas, kpCustom);
    EXPECT_EQ(begin, Begin);
    EXPECT_EQ(eind, Eind);

    // ... the custom member already chosen does not.
    TTrajectPeriode traject = tpCustom;
    // The 2030 dates do reach the ini, but traject already equals the stored member, so the
    // restore skips them and begin keeps the value from the step before.
    SavePeriode(ini, Section, tpCustom, QDate(2030, 3, 3), QDate(2030, 4, 4));
    RestorePeriode(ini, Section, traject, begin, eind);
    EXPECT_EQ(traject, tpCustom);
    EXPECT_EQ(begin, Begin);

    // Unknown names and an empty file keep the choice; names ignore case.
    TLoopbaanPeriode loopbaan = opHuidig;
    // This name belongs to TKlasPeriode; the lookup uses the enum type of the variable passed in,
    // so for a TLoopbaanPeriode it is unknown.
    ini.WriteString(Section, QStringLiteral("Periode"), QStringLiteral("kpVolgend"));
    RestorePeriode(ini, Section, loopbaan, begin, eind);
    EXPECT_EQ(loopbaan, opHuidig);
    TMemIniFile empty{QString()};
    RestorePeriode(empty, Section, loopbaan, begin, eind);
    EXPECT_EQ(loopbaan, opHuidig);
    ini.WriteString(Section, QStringLiteral("Periode"), QStringLiteral("OPALLE"));
    RestorePeriode(ini, Section, loopbaan, begin, eind);
    EXPECT_EQ(loopbaan, opAlle);

    // A custom member without stored dates keeps the current ones.
    TMemIniFile nodates{QString()};
    // Written by hand because SavePeriode would add the dates. The choice goes from opAlle to
    // opCustom, so this is a real change and the dates are looked for.
    nodates.WriteString(Section, QStringLiteral("Periode"), QStringLiteral("opCustom"));
    RestorePeriode(nodates, Section, loopbaan, begin, eind);
    EXPECT_EQ(loopbaan, opCustom);
    EXPECT_EQ(begin, Begin);
    EXPECT_EQ(eind, Eind);
}

TEST(Admtypesperiodes, MemberNames)
{
    EXPECT_EQ(PeriodeName(opVolledigSchooljaar), QStringLiteral("opVolledigSchooljaar"));
    EXPECT_EQ(PeriodeName(tp1steSemester), QStringLiteral("tp1steSemester"));
    EXPECT_EQ(PeriodeName(kpVorig), QStringLiteral("kpVorig"));
    TKlasPeriode klas = kpSchooljaar;
    EXPECT_TRUE(PeriodeFromName(QStringLiteral("KPVOLGEND"), klas));
    EXPECT_EQ(klas, kpVolgend);
    EXPECT_FALSE(PeriodeFromName(QStringLiteral("llHuidig"), klas));
}

namespace {

// The distance flag is true only for woensdag, so two items with different days also differ in a
// boolean.
void FillItem(TLesReceptItem& item, TDag dag, int lesgever)
{
    item.SetDag(dag);
    item.SetVan(Sysutils::EncodeTime(8, 30, 0, 0));
    item.SetTot(Sysutils::EncodeTime(10, 10, 0, 0));
    // Currency counts in ten-thousandths: 16667 is 1.6667, the 100 minutes from 8:30 to 10:10
    // expressed in hours.
    item.SetDuur(Currency::FromRaw(16667));
    item.SetLesgeverID(lesgever);
    item.SetLokaalID(12);
    item.SetLesplaatsID(3);
    item.SetPauze(10);
    item.SetAfstandsMoment(dag == TDag::woensdag);
    item.SetLesgever(QStringLiteral("Peeters"));
    item.SetDatum(QDate(2025, 9, 3));
}

} // namespace

TEST(Admtypesperiodes, RecipeTextRoundTrip)
{
    TLesRecept recept;
    FillItem(*recept.Add(), TDag::dinsdag, 7);
    TLesReceptItem* second = recept.Add();
    FillItem(*second, TDag::woensdag, 0);
    // LokaalID stays 12 and LesplaatsID stays 3, so these flags must travel on their own and
    // cannot be derived from a zero id.
    second->SetHasEmptyLesgever(true);
    second->SetHasEmptyLokaalID(true);
    second->SetHasEmptyLesplaatsID(true);

    const QString text = LesmomentAsString(recept);
    EXPECT_TRUE(text.startsWith(QStringLiteral("object Recept: TLesmomentRecept\n  LesRecept = <"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("\n    item\n")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("\n      Dag = dinsdag\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("HasEmptyLokaalID = True")));
    EXPECT_FALSE(text.contains(QStringLiteral("Peeters"))); // display texts are not stored

    TLesRecept read;
    // This item must disappear: if loading appended instead of replacing, the count would be 3.
    read.Add();
    StringToLesmoment(text, read);
    // A fatal assert, because the loop below indexes both collections up to 2.
    ASSERT_EQ(read.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TLesReceptItem& a = *recept.GetR(i);
        const TLesReceptItem& b = *read.GetR(i);
        EXPECT_EQ(b.Dag(), a.Dag());
        // Times are fractions of a day, 8:30 being 0.3541666..., so the text must carry enough
        // digits to give the same double back.
        EXPECT_DOUBLE_EQ(b.Van(), a.Van());
        EXPECT_DOUBLE_EQ(b.Tot(), a.Tot());
        EXPECT_EQ(b.Duur(), a.Duur());
        EXPECT_EQ(b.LesgeverID(), a.LesgeverID());
        EXPECT_EQ(b.LokaalID(), a.LokaalID());
        EXPECT_EQ(b.LesplaatsID(), a.LesplaatsID());
        EXPECT_EQ(b.Pauze(), a.Pauze());
        EXPECT_EQ(b.AfstandsMoment(), a.AfstandsMoment());
        EXPECT_EQ(b.HasEmptyLesgever(), a.HasEmptyLesgever());
        EXPECT_EQ(b.HasEmptyLokaalID(), a.HasEmptyLokaalID());
        EXPECT_EQ(b.HasEmptyLesplaatsID(), a.HasEmptyLesplaatsID());
        EXPECT_TRUE(b.Lesgever().isEmpty());
    }
    EXPECT_EQ(LesmomentAsString(read), text);

    // A copy keeps everything, the display texts and the flags included.
    TLesRecept copy;
    copy.Assign(recept);
    EXPECT_EQ(copy.GetR(1)->Lesgever(), QStringLiteral("Peeters"));
    EXPECT_EQ(copy.GetR(1)->Datum(), QDate(2025, 9, 3));
    EXPECT_TRUE(copy.GetR(1)->HasEmptyLesplaatsID());
    // Done last because it changes recept: item 0 was dinsdag and now reads woensdag like the
    // second item.
    recept.SetR(0, *second);
    EXPECT_EQ(recept.GetR(0)->Dag(), TDag::woensdag);
}

TEST(Admtypesperiodes, EmptyRecipeAndBrokenTexts)
{
    TLesRecept empty;
    const QString text = LesmomentAsString(empty);
    EXPECT_EQ(text, QStringLiteral("object Recept: TLesmomentRecept\n  LesRecept = <>\nend\n"));
    TLesRecept read;
    read.Add();
    StringToLesmoment(text, read);
    EXPECT_EQ(read.Count(), 0);

    TLesRecept kept;
    FillItem(*kept.Add(), TDag::vrijdag, 5);
    const QString before = LesmomentAsString(kept);
    // The texts fail at different depths: no object at all, an unknown property, an unknown day
    // name inside an item, and another class. The same collection is used each time, so a load
    // that cleared or filled it before failing would be caught.
    for (const QString& broken : {QStringLiteral("geen object"),
                                  QStringLiteral("object Recept: TLesmomentRecept\n  Onbekend = 1\nend\n"),
                                  QStringLiteral("object Recept: TLesmomentRecept\n  LesRecept = <\n    item\n      Dag = zondagavond\n    end>\nend\n"),
                                  QStringLiteral("object X: TComponent\nend\n")}) {
        EXPECT_ANY_THROW(StringToLesmoment(broken, kept)) << broken.toStdString();
        EXPECT_EQ(LesmomentAsString(kept), before);
    }
}
