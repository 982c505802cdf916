// The rules of the team screens without widgets: the checks of a team name's
// composition in their order, the data of jobs 464 and 467, and when a bulk
// creation may be prepared.

#include "Teamregels.h"
#include "cloud/O365teamjobs.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <gtest/gtest.h>

namespace {

// Runs the pure functions of Teamregels and O365teamjobs directly, without a form, database or
// server. Fout bridges the two styles in use: the checks report a refusal by throwing EQumoError,
// and it turns that into a text the tests can compare, empty when nothing was thrown. Because the
// first throw ends the call, the text shows which check came first. The other tests build a small
// value, pass it in and compare the result, so they share no state.
QString Fout(const Teamregels::TSamenstelling& s, bool groepcode = false)
{
    try {
        Teamregels::CheckSamenstelling(s);
        if (groepcode)
            Teamregels::CheckGroepcode(s.Velden);
    } catch (const EQumoError& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// Each row is one composition with a fragment of the message it must give. Fragments are compared
// instead of full texts, so the rest of a message can change without breaking the test.
TEST(Teamregels, TheCompositionIsCheckedInItsOrder)
{
    using namespace Teamregels;
    struct TGeval
    {
        TSamenstelling S;
        const char* Fout; // "" accepted
        const char* Waarom;
    };
    // The flags are positional: the first is set for teams per subject, the third where channels
    // are created. A repeated -1 is an empty field and no double: {vGroepcode, -1, -1,
    // vInstellingscode} is accepted on class groups. The second row holds the subject twice
    // without teams per subject, and must still be refused for the double.
    const TGeval gevallen[] = {
        {{{vGroepcode, vGroepcode, -1, -1}, false, false, false, bKlas}, "dubbele selectie", "a double group code"},
        {{{vVakcode, vVakcode, -1, -1}, false, false, false, bKlas}, "dubbele selectie",
         "a double before the subject check"},
        {{{vGroepcode, vVakcode, -1, -1}, false, true, false, bKlas}, "Je kan geen vak selecteren",
         "a subject without teams per subject"},
        {{{vGroepcode, vPersoneelcode, vVakcode, -1}, true, false, false, bKlas}, "Personeelcode in teamnaam",
         "a staff code outside lesson allocations"},
        {{{vGroepcode, vPersoneelcode, vVakcode, -1}, true, false, false, bLesverdeling}, "",
         "a staff code with lesson allocations"},
        {{{vGroepcode, vSchooljaarcode, -1, -1}, true, false, false, bKlas}, "vak code of omschrijving",
         "teams per subject need a subject field"},
        {{{vGroepcode, -1, -1, vInstellingscode}, false, true, true, bLeseenheid}, "Creatie van kanalen",
         "channels on teaching units"},
        {{{vGroepcode, -1, -1, vInstellingscode}, false, true, true, bKlasgroep}, "", "channels on class groups"},
    };
    for (const TGeval& c : gevallen) {
        SCOPED_TRACE(c.Waarom);
        const QString fout = Fout(c.S);
        // An accepted row has an empty expected text. It needs its own branch, because contains()
        // with an empty string is true for every message and would hide a refusal.
        if (*c.Fout)
            EXPECT_TRUE(fout.contains(S(c.Fout))) << fout.toStdString();
        else
            EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
    }
    // The group code is checked while the data is built, after the others.
    EXPECT_TRUE(Fout({{vSchooljaarcode, -1, -1, -1}, false, true, false, bKlas}, true).contains(S("Groepcode moet")));
    // This composition breaks two rules, a double field and no group code. Only the double is
    // reported, since CheckSamenstelling throws before CheckGroepcode is reached.
    EXPECT_TRUE(Fout({{vSchooljaarcode, vSchooljaarcode, -1, -1}, false, true, false, bKlas}, true)
                    .contains(S("dubbele selectie")));
}

TEST(Teamregels, TheJobDataNameEveryChoice)
{
    using namespace Teamregels;
    TAanmaakKeuzes k;
    k.Instelling = 2;
    k.Schooljaar = 3;
    k.Basis = bLesgroep;
    k.Van = QDate(2026, 9, 1);
    k.Kanalen = true;
    k.Verbergen = true;
    k.SoortLesuur = 89354;
    k.Velden = {vGroepcode, -1, vInstellingscode, -1};
    k.Scheiding = 3;
    // The values are positional, so their order is the contract with the job. The end date was not
    // set and travels as a null QVariant in fifth place; Kanalen and Verbergen are sixth and
    // seventh; the fields {0, -1, 5, -1} become the text "0,-1,5,-1"; and separator 3 becomes a
    // space.
    const QVariantList data = AanmaakData(k);
    ASSERT_EQ(data.size(), 11);
    EXPECT_EQ(data, (QVariantList{qint64(2), qint64(3), 3, QDate(2026, 9, 1), QVariant(), true, true, qint64(89354),
                                  S("0,-1,5,-1"), S(" "), false}));
    EXPECT_EQ(Scheidingsteken(-1), QString()) << "no separator chosen";
    EXPECT_EQ(Scheidingsteken(1), S("."));

    // A member of each kind fills its own list of job 464 only.
    EXPECT_EQ(LidData(0, 3705, 6, 7),
              (QVariantList{0, S("3705"), S(""), S(""), S(""), S(""), S("7"), S(""), S(""), S("")}));
    // The third argument picks the slot, not in numeric order: above, 6 puts key 7 in the seventh
    // value, while here 5 puts key 3 in the third. The team's id always travels as text in second
    // place.
    EXPECT_EQ(LidData(1, 12, 5, 3),
              (QVariantList{1, S("12"), S("3"), S(""), S(""), S(""), S(""), S(""), S(""), S("")}));
}

TEST(Teamregels, PreparingNeedsEveryChoiceTheBasisAsks)
{
    using namespace Teamregels;
    // This is the accepted starting point; the refusals below each change one thing in it, so a
    // failure points at a single condition.
    EXPECT_TRUE(KanVoorbereiden(true, true, bKlas, false, true, false, 0));
    EXPECT_FALSE(KanVoorbereiden(false, true, bKlas, false, true, false, 0)) << "an institution";
    EXPECT_FALSE(KanVoorbereiden(true, true, bKlas, false, false, false, 0)) << "one of the two radio buttons";
    EXPECT_FALSE(KanVoorbereiden(true, true, bKlas, false, true, false, -1)) << "a separator";
    EXPECT_FALSE(KanVoorbereiden(true, true, bLesgroep, false, true, false, 0)) << "a kind of lesson hour";
    // The same kind of basis as in the refusal above passes once the fourth argument says that a
    // lesson hour kind was chosen.
    EXPECT_TRUE(KanVoorbereiden(true, true, bLesverdeling, true, true, false, 0));
}

TEST(Teamregels, DeletingAllowsAFailedCreationAndArchivingATeamOfTheTeamInterfaceOnly)
{
    using namespace Teamregels;
    TTeamToestand t;
    t.Getoond = true;
    t.Rechten = true;
    t.Status = 2;
    EXPECT_TRUE(Knoppen(t).Verwijderen);
    EXPECT_FALSE(Knoppen(t).Ophalen);
    t.Bewerkt = true;
    EXPECT_FALSE(Knoppen(t).Verwijderen) << "not while the row is edited";
    EXPECT_FALSE(Knoppen(t).Maak);
    // Flags is 0 here, which stands for an education class. The changes below touch Flags and
    // HeeftGuid only: 2 marks the team interface and 3 the same team once archived, so archiving
    // and unarchiving are never offered together.
    t = TTeamToestand{true, false, true, true, 3, true, 0, true};
    EXPECT_FALSE(Knoppen(t).Archiveren) << "an education class";
    t.Flags = 2;
    EXPECT_TRUE(Knoppen(t).Archiveren);
    t.Flags = 3;
    EXPECT_FALSE(Knoppen(t).Archiveren);
    EXPECT_TRUE(Knoppen(t).Dearchiveren);
    t.HeeftGuid = false;
    EXPECT_FALSE(Knoppen(t).Dearchiveren) << "no object in the tenant";
}

TEST(Teamregels, ATeamsMailNicknameKeepsWhatGraphTakes)
{
    struct TGeval
    {
        const char* Naam;
        const char* Nickname;
    };
    for (const TGeval& c : {TGeval{"6A_WISK", "6a_wisk"}, TGeval{"Frans 5é année", "frans.5e.annee"},
                            TGeval{"  Klas 2B (Zoë)  ", "klas.2b.zoe"}, TGeval{"???", "team"}}) {
        SCOPED_TRACE(c.Naam);
        EXPECT_EQ(O365teamjobs::Nickname(QString::fromUtf8(c.Naam)), QString::fromUtf8(c.Nickname));
    }
}

} // namespace
