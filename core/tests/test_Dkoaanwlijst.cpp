/*
 * Checks a model that keeps groupings, sortings and extra fields as numbered text slots, next to a
 * few numbers and switches. Text set in the slots comes out in two forms: as an order clause of
 * column numbers, and as name=value lines in a string list. Settings saved to such a list and
 * loaded into a second model have to come back unchanged. Slots count from 1, and an index outside
 * their range raises an error whose message is compared word for word.
 */
#include "pupils/Dkoaanwlijst.h"

#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"

#include <gtest/gtest.h>

namespace {

QString ErrorOf(const std::function<void()>& f)
{
    // The closing marker equals none of the expected messages, so a call that raises nothing fails
    // the comparison. A throw of a type other than Exception passes through to the test framework.
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<geen fout>");
}

} // namespace

TEST(Dkoaanwlijst, OrderClauseFollowsGroupingsThenSorts)
{
    TDKOAanwezigheidsLijstModel model;
    model.SetO(1, QStringLiteral("Vestiging"));
    model.SetS(1, QStringLiteral("Naam/voornaam"));
    model.SetS(2, QStringLiteral("Dag/lesmoment"));
    // The clause opens with column 1, then each filled slot adds a separator and its columns:
    // Vestiging gives 2, Naam/voornaam 9,11 and Dag/lesmoment 7,8.
    EXPECT_EQ(model.GetOrderClause(), QStringLiteral("1, 2, 9,11, 7,8"));

    TDKOAanwezigheidsLijstModel leeg;
    EXPECT_EQ(leeg.GetOrderClause(), QStringLiteral("1"));

    // A grouping that is no sort kind keeps its separator and adds nothing.
    TDKOAanwezigheidsLijstModel vreemd;
    // Slots 1 and 2 stay empty and add no separator, whereas the unknown text in slot 3 adds one
    // with nothing behind it; sort slot 6 then adds 10.
    vreemd.SetO(3, QStringLiteral("Onbekend"));
    vreemd.SetS(6, QStringLiteral("Vestiging omschrijving"));
    EXPECT_EQ(vreemd.GetOrderClause(), QStringLiteral("1, , 10"));
}

TEST(Dkoaanwlijst, SortLookupsAreExact)
{
    TDKOAanwezigheidsLijstModel model;
    EXPECT_EQ(model.GetSortFields(QStringLiteral("Graad/leerjaar")), QStringLiteral("5,6"));
    EXPECT_EQ(model.GetSortFieldNames(QStringLiteral("Graad/leerjaar")), QStringLiteral("AG_DKOGRAAD,AG_LEERJAARCODE"));
    EXPECT_EQ(model.GetSortFieldNames(QStringLiteral("Naam/voornaam")), QStringLiteral("LL_NAAMSORT,LL_VOORNAAMSORT"));
    // A lowercase initial is enough to miss. QString() compares equal to an empty string, so the
    // check does not tell null from empty.
    EXPECT_EQ(model.GetSortFields(QStringLiteral("vestiging")), QString());
    EXPECT_EQ(model.GetSortFieldNames(QString()), QString());
}

TEST(Dkoaanwlijst, VocabularyArrays)
{
    using namespace Dkoaanwlijst;
    EXPECT_EQ(Groepering().size(), 7);
    EXPECT_EQ(Sortering().size(), 9);
    EXPECT_EQ(SorteringOrderBy().size(), 9);
    EXPECT_EQ(SorteringFieldNames().size(), 9);
    // The long list has one entry more than the short one, so index 10 is valid in the first and
    // out of range in the second.
    EXPECT_EQ(ExtraVeldLang().size(), 11);
    EXPECT_EQ(ExtraVeldKort().size(), 10);
    EXPECT_EQ(Groepering().join(QLatin1Char('|')),
              QStringLiteral("Vestiging|Vak|Optie|Graad/leerjaar|Dag/lesmoment|Dag|Lesmoment"));
    EXPECT_EQ(SorteringOrderBy().join(QLatin1Char('|')), QStringLiteral("2|3|4|5,6|7,8|9,11|7|8|10"));
    EXPECT_EQ(ExtraVeldLang().last(), QStringLiteral("Vestiging omschrijving"));
    EXPECT_EQ(ExtraVeldKort().last(), QStringLiteral("Sectie"));
}

TEST(Dkoaanwlijst, IndexOutsideRangeNamesTheHighestIndex)
{
    TDKOAanwezigheidsLijstModel model;
    EXPECT_EQ(ErrorOf([&] { model.GetS(7); }), QStringLiteral("Index voor veld Sorteringen moet tussen 1 en 6 liggen"));
    EXPECT_EQ(ErrorOf([&] { model.GetO(0); }), QStringLiteral("Index voor veld Onderbrekingen moet tussen 1 en 5 liggen"));
    EXPECT_EQ(ErrorOf([&] { model.SetE(6, QStringLiteral("Dag")); }),
              QStringLiteral("Index voor veld Extra velden moet tussen 1 en 5 liggen"));
    EXPECT_NO_THROW(model.GetS(6));
    EXPECT_NO_THROW(model.GetE(5));
}

TEST(Dkoaanwlijst, SaveWithSwitchesOffWritesNoEmptyTexts)
{
    TDKOAanwezigheidsLijstModel model;
    model.SetO(2, QStringLiteral("Vak"));
    TStringList list;
    // The old line has to disappear: sort slot 1 is empty in the model, and saving an empty text
    // removes its name instead of leaving "oud" behind for the next load.
    list.SetValues(QStringLiteral("Sortering1"), QStringLiteral("oud"));
    model.SaveToStrings(list);
    EXPECT_EQ(list.Text(), QStringLiteral("OnderBreking2=Vak\r\nBladsprong=0\r\nModelType=0\r\nTussenTitel=0\r\n"
                                          "NummeringDoorTussenTitel=0\r\nKolomnummeringAfdrukken=0\r\n"
                                          "LeerlingKLasNegeren=0\r\n"));
}

TEST(Dkoaanwlijst, SaveAndLoadRoundTrip)
{
    TDKOAanwezigheidsLijstModel model;
    model.SetO(1, QStringLiteral("Dag"));
    // The highest slots and non-default values are used, so a setting dropped on either side shows
    // up as an empty text, a zero or a false.
    model.SetS(6, QStringLiteral("Lesmoment"));
    model.SetE(5, QStringLiteral("Sectie"));
    model.SetBladSprong(2);
    model.SetModelType(mtKlas);
    model.SetTussenTitel(true);
    model.SetNummeringDoorTussentitel(true);
    model.SetKolomnummeringAfdrukken(true);
    model.SetLeerlingKlasNegeren(true);
    TStringList list;
    model.SaveToStrings(list);
    EXPECT_EQ(list.Values(QStringLiteral("LeerlingKLasNegeren")), QStringLiteral("1"));

    TDKOAanwezigheidsLijstModel terug;
    terug.LoadFromStrings(list);
    EXPECT_EQ(terug.GetO(1), QStringLiteral("Dag"));
    EXPECT_EQ(terug.GetS(6), QStringLiteral("Lesmoment"));
    EXPECT_EQ(terug.GetE(5), QStringLiteral("Sectie"));
    EXPECT_EQ(terug.BladSprong(), 2);
    EXPECT_EQ(terug.ModelType(), mtKlas);
    EXPECT_TRUE(terug.TussenTitel());
    EXPECT_TRUE(terug.NummeringDoorTussentitel());
    EXPECT_TRUE(terug.KolomnummeringAfdrukken());
    EXPECT_TRUE(terug.LeerlingKlasNegeren());
}

TEST(Dkoaanwlijst, LoadReadsEitherSpellingAndDefaultsToZero)
{
    TStringList list;
    // With exact name matching, the lowercase key below does not match the spelling that saving
    // writes, so the load has to accept it in its own right.
    list.SetCaseSensitive(true);
    list.Add(QStringLiteral("leerlingklasnegeren=5"));
    list.Add(QStringLiteral("Bladsprong=twee"));
    list.Add(QStringLiteral("TussenTitel=-1"));
    TDKOAanwezigheidsLijstModel model;
    // The 9 must give way to 0, because "twee" is no number. For switches, anything but zero
    // counts as true, so both 5 and -1 turn them on.
    model.SetBladSprong(9);
    model.LoadFromStrings(list);
    EXPECT_TRUE(model.LeerlingKlasNegeren());
    EXPECT_EQ(model.BladSprong(), 0);
    EXPECT_TRUE(model.TussenTitel());

    TDKOAanwezigheidsLijstModel leeg;
    leeg.SetO(1, QStringLiteral("Vak"));
    leeg.SetModelType(mtKlas);
    leeg.SetKolomnummeringAfdrukken(true);
    // Loading replaces the whole state: names absent from the list clear their slots and reset
    // numbers and switches instead of keeping the earlier values.
    leeg.LoadFromStrings(TStringList());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(leeg.GetO(i).isEmpty() && leeg.GetE(i).isEmpty());
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(leeg.GetS(i).isEmpty());
    EXPECT_EQ(leeg.BladSprong(), 0);
    EXPECT_EQ(leeg.ModelType(), mtLeraar);
    EXPECT_FALSE(leeg.TussenTitel() || leeg.NummeringDoorTussentitel() || leeg.KolomnummeringAfdrukken()
                 || leeg.LeerlingKlasNegeren());
}
