// The second-option and fundability check: which group of a domain is the
// funded first option, and each group's fundability code and reason.

#include "pupils/Dkoinschrijving.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

using RF = TRedenFinancierbaarheid;
using RT = TRedenTweedeOptie;

namespace {

// Rows are filled by position and trailing members fall back to their defaults, so {1, 3, 10, 2}
// is a regular group with one subject, stored as first option. Reordering members of the same type
// would still compile and quietly change the meaning of the scenarios.
struct Groep
{
    int code;
    int domein;
    int graad;
    int leerjaar;
    int vakken = 1; // number of subjects
    bool experiment = false;
    bool regelmatig = true;
    bool huidigeTweedeOptie = false;
    bool nietOfficieel = false;
    int vrijstelling = 0; // exemption of the subjects
};

// Years already spent in a grade, as input for the check on staying too long: {3, 10, 4} means
// four years in grade 10 of domain 3.
struct JarenInGraad
{
    int domein;
    int graad;
    int jaren;
};

// Expected outcome of one group, looked up by its code, so the rows need not follow the order in
// which the groups were added.
struct Verwacht
{
    int code;
    bool eersteOptie;
    const char* financierbaar;
    RF redenFin;
    RT redenOptie;
};

struct Scenario
{
    const char* name;
    std::vector<Groep> groepen;
    std::vector<JarenInGraad> jaren;
    std::vector<Verwacht> verwacht;
};

// Groups go in before their subjects because AddVak finds its group by code and returns null when
// there is none. Codes must be unique within a scenario, since a repeated code would send the
// subjects to the last group that has it.
void Vul(TDKOCheckTweedeOptie& check, const Scenario& s)
{
    for (const Groep& g : s.groepen) {
        TEOFAdmGroepItem* item = check.AddAG(QStringLiteral("OPT"), g.domein, g.code, g.graad, g.leerjaar, 1, 7,
                                             g.experiment, g.regelmatig);
        item->SetHuidigeTweedeOptie(g.huidigeTweedeOptie);
        item->SetNietOfficieel(g.nietOfficieel);
        // With vakken 0 the loop adds nothing and the group stays without subjects, which weighs
        // in the choice of the first option. Otherwise the subjects are numbered from 100 and
        // share the same exemption.
        for (int v = 0; v < g.vakken; ++v)
            EXPECT_NE(check.AddVak(g.code, 100 + v, g.vrijstelling), nullptr);
    }
    // The option text and the 7 repeat what AddAG was given above. Years are looked up by option,
    // domain, grade and this number, so a different value here would leave the years unfound.
    for (const JarenInGraad& j : s.jaren)
        check.AddJarenInGraad(QStringLiteral("OPT"), j.domein, j.graad, 7, j.jaren);
}

} // namespace

TEST(Dkochecktweedeoptie, Scenarios)
{
    // Grade decides before year: grade 10 year 2 beats grade 9 year 4. Groups without subjects and
    // temporary projects give way to a regular course with subjects, so grade 8 year 1 beats a
    // project in grade 11 year 4. The option reason follows from the stored flags and is the same
    // for all groups of a domain: none stored as second, all stored as second, or the wrong one
    // stored as first. For years spent in a grade, 4 is too many in year 2 and 3 is not, while 3
    // is too many for the project in year 1.
    const Scenario scenarios[] = {
        {"a single group in domain 3",
         {{1, 3, 10, 2}},
         {},
         {{1, true, "02", RF::rfFinancierbaar, RT::rtEenVerkeerdeTweedeOptie}}},
        {"a single group that is a temporary project without subjects",
         {{1, 3, 10, 2, 0, true, true, true}},
         {},
         {{1, true, "09", RF::rfTijdelijkProject, RT::rtEenVerkeerdeTweedeOptie}}},
        {"grade 10 year 2 above grade 9 year 4, both stored as first option",
         {{1, 1, 9, 4}, {2, 1, 10, 2}},
         {},
         {{1, false, "03", RF::rfTweedeOptie, RT::rtMeerdereEersteOpties},
          {2, true, "02", RF::rfFinancierbaar, RT::rtMeerdereEersteOpties}}},
        {"both stored as second option",
         {{1, 1, 9, 4, 1, false, true, true}, {2, 1, 10, 2, 1, false, true, true}},
         {},
         {{1, false, "03", RF::rfTweedeOptie, RT::rtAlleenTweedeOpties},
          {2, true, "02", RF::rfFinancierbaar, RT::rtAlleenTweedeOpties}}},
        {"the wrong one stored as first option",
         {{1, 1, 9, 4, 1, false, true, false}, {2, 1, 10, 2, 1, false, true, true}},
         {},
         {{1, false, "03", RF::rfTweedeOptie, RT::rtVerkeerdeEersteOptie},
          {2, true, "02", RF::rfFinancierbaar, RT::rtVerkeerdeEersteOptie}}},
        {"only the temporary project has subjects",
         {{1, 2, 10, 1, 0}, {2, 2, 9, 1, 2, true}},
         {},
         {{1, false, "03", RF::rfTweedeOptie, RT::rtMeerdereEersteOpties},
          {2, true, "09", RF::rfTijdelijkProject, RT::rtMeerdereEersteOpties}}},
        {"a temporary project does not outrank a regular course",
         {{1, 2, 11, 4, 1, true}, {2, 2, 8, 1}},
         {},
         {{1, false, "09", RF::rfTijdelijkProject, RT::rtMeerdereEersteOpties},
          {2, true, "02", RF::rfFinancierbaar, RT::rtMeerdereEersteOpties}}},
        {"grade 0 ranks above 11, an unknown grade below 8",
         {{1, 4, 11, 4}, {2, 4, 0, 1}, {3, 4, 5, 9}},
         {},
         {{1, false, "03", RF::rfTweedeOptie, RT::rtMeerdereEersteOpties},
          {2, true, "02", RF::rfFinancierbaar, RT::rtMeerdereEersteOpties},
          {3, false, "03", RF::rfTweedeOptie, RT::rtMeerdereEersteOpties}}},
        {"equal rank: a group held as first option displaces a pick stored as second",
         {{1, 5, 10, 2, 1, false, true, true}, {2, 5, 10, 2}},
         {},
         {{1, false, "03", RF::rfTweedeOptie, RT::rtVerkeerdeEersteOptie},
          {2, true, "02", RF::rfFinancierbaar, RT::rtVerkeerdeEersteOptie}}},
        {"domains are decided apart",
         {{1, 1, 10, 1}, {2, 3, 9, 1}},
         {},
         {{1, true, "02", RF::rfFinancierbaar, RT::rtEenVerkeerdeTweedeOptie},
          {2, true, "02", RF::rfFinancierbaar, RT::rtEenVerkeerdeTweedeOptie}}},
        {"year 2 of a grade the pupil spent 4 years in",
         {{1, 3, 10, 2}},
         {{3, 10, 4}},
         {{1, true, "03", RF::rfTeveelOverzitten, RT::rtEenVerkeerdeTweedeOptie}}},
        {"year 2 of a grade the pupil spent 3 years in",
         {{1, 3, 10, 2}},
         {{3, 10, 3}},
         {{1, true, "02", RF::rfFinancierbaar, RT::rtEenVerkeerdeTweedeOptie}}},
        {"a temporary project stayed too long",
         {{1, 3, 10, 1, 1, true}},
         {{3, 10, 3}},
         {{1, true, "01", RF::rfTeveelOverzitten, RT::rtEenVerkeerdeTweedeOptie}}},
        {"a non-regular group keeps the reason a new group has",
         {{1, 3, 10, 2, 1, false, false}},
         {},
         {{1, true, "01", RF::rfOnvoldoendebetaald, RT::rtEenVerkeerdeTweedeOptie}}},
        {"a course that is not official",
         {{1, 3, 10, 2, 1, false, false, false, true}},
         {},
         {{1, true, "03", RF::rfNietOfficieel, RT::rtEenVerkeerdeTweedeOptie}}},
        {"a subject followed in another academy",
         {{1, 3, 10, 2, 2, false, true, false, false, 3}},
         {},
         {{1, true, "04", RF::rfAndereAcademy, RT::rtEenVerkeerdeTweedeOptie}}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        TDKOCheckTweedeOptie check;
        Vul(check, s);
        check.Execute();
        for (const Verwacht& v : s.verwacht) {
            SCOPED_TRACE(v.code);
            // Starts as the opposite of the expected value, so a GetAG that returns true without
            // filling it in still fails the comparison.
            bool eerste = !v.eersteOptie;
            QString fin;
            // No scenario expects this reason, so it too shows up if GetAG leaves it untouched.
            RF redenFin = RF::rfInschrijfgeldOntbreekt;
            RT redenOptie = RT::rtAlleenTweedeOpties;
            // A failed ASSERT leaves the whole test, so the remaining groups and scenarios are
            // then not run.
            ASSERT_TRUE(check.GetAG(v.code, eerste, fin, redenFin, redenOptie));
            EXPECT_EQ(eerste, v.eersteOptie);
            EXPECT_EQ(fin, QString::fromLatin1(v.financierbaar));
            EXPECT_EQ(redenFin, v.redenFin);
            EXPECT_EQ(redenOptie, v.redenOptie);
        }
    }
}

TEST(Dkochecktweedeoptie, NonRegularGroupKeepsTheReasonItHad)
{
    TDKOCheckTweedeOptie check;
    TEOFAdmGroepItem* groep = check.AddAG(QStringLiteral("A"), 1, 1, 10, 1, 1, 1, false, false);
    // The reason has to be set before Execute. The check sets code "01" for a non-regular group
    // but leaves its reason alone, whereas the scenario without a stored reason ends with
    // rfOnvoldoendebetaald.
    groep->SetRedenFin(RF::rfInschrijfgeldOntbreekt);
    check.AddVak(1, 5, 0);
    check.Execute();
    EXPECT_EQ(groep->Financierbaarheid(), QStringLiteral("01"));
    EXPECT_EQ(groep->RedenFin(), RF::rfInschrijfgeldOntbreekt);
}

TEST(Dkochecktweedeoptie, ModesAndEmptyCheck)
{
    // An empty check changes nothing and finds nothing.
    TDKOCheckTweedeOptie leeg;
    leeg.Execute();
    // Both variables get recognisable values first, to show that a failed lookup does not write to
    // its output arguments. The blocks below reuse them after a successful GetAG.
    bool eerste = true;
    QString fin = QStringLiteral("xx");
    EXPECT_FALSE(leeg.GetAG(1, eerste, fin));
    EXPECT_TRUE(eerste);
    EXPECT_EQ(fin, QStringLiteral("xx"));

    // Only fundability: the stored option decision is taken over as it is.
    TDKOCheckTweedeOptie fonly;
    // Ranking would make grade 10 the first option. The stored flags say the reverse, so group 1
    // coming out as "02" and group 2 as "03" shows that no ranking took place.
    fonly.AddAG(QStringLiteral("A"), 1, 1, 9, 4, 1, 1, false, true)->SetHuidigeTweedeOptie(false);
    fonly.AddAG(QStringLiteral("A"), 1, 2, 10, 2, 1, 1, false, true)->SetHuidigeTweedeOptie(true);
    fonly.AddVak(1, 5, 0);
    fonly.AddVak(2, 5, 0);
    fonly.Execute(TCheckTweedeOptieMode::ctoOnlyFinancierbaarheid);
    ASSERT_TRUE(fonly.GetAG(1, eerste, fin));
    EXPECT_TRUE(eerste);
    EXPECT_EQ(fin, QStringLiteral("02"));
    ASSERT_TRUE(fonly.GetAG(2, eerste, fin));
    EXPECT_FALSE(eerste);
    EXPECT_EQ(fin, QStringLiteral("03"));

    // Only the option decision: fundability is left alone.
    TDKOCheckTweedeOptie tonly;
    // "77" is a marker that the check does not produce in these tests. It must survive although
    // group 1 loses its place to grade 10, and group 2, which was given no code, must stay empty.
    tonly.AddAG(QStringLiteral("A"), 1, 1, 9, 4, 1, 1, false, true)->SetFinancierbaarheid(QStringLiteral("77"));
    tonly.AddAG(QStringLiteral("A"), 1, 2, 10, 2, 1, 1, false, true);
    tonly.AddVak(1, 5, 0);
    tonly.AddVak(2, 5, 0);
    tonly.Execute(TCheckTweedeOptieMode::ctoOnlyTweedeOptie);
    ASSERT_TRUE(tonly.GetAG(1, eerste, fin));
    EXPECT_FALSE(eerste);
    EXPECT_EQ(fin, QStringLiteral("77"));
    EXPECT_TRUE(tonly.AdmGroepen()->GetAdmGroep(1)->Financierbaarheid().isEmpty());

    // Nobody qualifies (no subjects anywhere): nothing changes.
    TDKOCheckTweedeOptie geenVakken;
    // SetTweedeOptie sets the outcome itself, unlike SetHuidigeTweedeOptie, which sets the stored
    // decision the check starts from. Without a candidate, that outcome must remain as it was set.
    geenVakken.AddAG(QStringLiteral("A"), 1, 1, 9, 4, 1, 1, false, true)->SetTweedeOptie(true);
    geenVakken.AddAG(QStringLiteral("A"), 1, 2, 10, 2, 1, 1, false, true);
    geenVakken.Execute(TCheckTweedeOptieMode::ctoOnlyTweedeOptie);
    EXPECT_TRUE(geenVakken.AdmGroepen()->GetAdmGroep(0)->TweedeOptie());
    EXPECT_FALSE(geenVakken.AdmGroepen()->GetAdmGroep(1)->TweedeOptie());
}

TEST(Dkochecktweedeoptie, ListsAndSearches)
{
    TDKOCheckTweedeOptie check;
    EXPECT_EQ(check.AddVak(9, 1, 0), nullptr) << "no group with that code";
    EXPECT_EQ(check.AdmGroepen()->Count(), 0);

    check.AddAG(QStringLiteral("A"), 1, 1, 10, 1, 1, 1, false, true);
    check.AddAG(QStringLiteral("B"), 1, 1, 9, 1, 1, 1, false, true); // same code, added later
    EXPECT_EQ(check.AddVak(9, 1, 0), nullptr);
    EXPECT_EQ(check.AdmGroepen()->GetVak(0), nullptr);
    // Both groups have code 1, and the subject lands in the later one, at index 1. The first group
    // stays empty until the next block.
    TEOFVakItem* vak = check.AddVak(1, 50, 2);
    ASSERT_NE(vak, nullptr);
    EXPECT_EQ(check.AdmGroepen()->GetAdmGroep(1)->Vakken()->Count(), 1) << "the last group with the code";
    EXPECT_EQ(check.AdmGroepen()->SearchAdmGroep(1), check.AdmGroepen()->GetAdmGroep(1));

    // Filled through its own list, because AddVak on the check would reach the later group again.
    TEOFVakken* vakken = check.AdmGroepen()->GetAdmGroep(0)->Vakken();
    vakken->AddVak(50, 1);
    vakken->AddVak(60, 0);
    vakken->AddVak(50, 3);
    EXPECT_EQ(vakken->SearchVak(50), vakken->GetVak(2)) << "from the last";
    // With false, being in the list is not enough: 60 has exemption 0 and is not counted. With
    // true its presence suffices, while the absent 70 is still not found.
    EXPECT_TRUE(vakken->HeeftVak(50, false));
    EXPECT_FALSE(vakken->HeeftVak(60, false));
    EXPECT_TRUE(vakken->HeeftVak(60, true));
    EXPECT_FALSE(vakken->HeeftVak(70, true));
    // Exemption 3 marks a subject followed elsewhere. The first group has one, the second only has
    // exemption 2.
    EXPECT_TRUE(check.AdmGroepen()->GetAdmGroep(0)->HeeftAndereAcademie());
    EXPECT_FALSE(check.AdmGroepen()->GetAdmGroep(1)->HeeftAndereAcademie());

    // Over the groups: searched from the last group, counted in order.
    EXPECT_EQ(check.AdmGroepen()->SearchVak(50), vak);
    EXPECT_FALSE(check.AdmGroepen()->HeeftVak(50, false)) << "exemption 2 of the later group";
    EXPECT_TRUE(check.AdmGroepen()->HeeftVak(50, true));
    // The index runs on across the groups: the first holds 0 to 2, so the only subject of the
    // second is number 3 and 4 lies past the end.
    EXPECT_EQ(check.AdmGroepen()->GetVak(2), vakken->GetVak(2));
    EXPECT_EQ(check.AdmGroepen()->GetVak(3), vak);
    EXPECT_EQ(check.AdmGroepen()->GetVak(4), nullptr);

    // The same key is added twice with different years, and the search must return the item from
    // the second call.
    check.AddJarenInGraad(QStringLiteral("A"), 1, 10, 7, 2);
    TEOFGraadJarenItem* later = check.AddJarenInGraad(QStringLiteral("A"), 1, 10, 7, 3);
    EXPECT_EQ(check.GraadJaren()->SearchGraad(QStringLiteral("A"), 1, 10, 7), later);
    EXPECT_EQ(check.GraadJaren()->SearchGraad(QStringLiteral("a"), 1, 10, 7), nullptr) << "option text exact";
    EXPECT_EQ(check.GraadJaren()->SearchGraad(QStringLiteral("A"), 1, 10, 8), nullptr);
}

// The cases follow the order of precedence. Most rows also meet conditions further down, so they
// prove which one wins: "not official" also has a subject not followed, which alone would give 1,
// yet the result is 3. The second option likewise wins over exemption "3", giving 3 rather than 4.
TEST(Dkochecktweedeoptie, FinancierbaarheidCodeOfAnOption)
{
    const struct
    {
        const char* name;
        bool nietOfficieel;
        bool nietGevolgd;
        bool criteria;
        bool tweede;
        // Text here, as it is set as a code on the career line, where AddVak takes a number. Only
        // "3" leads to code 4; "1" leaves the option fundable.
        const char* vrijstelling;
        int expected;
    } cases[] = {
        {"not official", true, true, false, true, "3", 3},
        {"a subject not followed", false, true, true, true, "3", 1},
        {"criteria not met", false, false, false, true, "", 1},
        {"second option", false, false, true, true, "3", 3},
        {"another academy", false, false, true, false, "3", 4},
        {"fundable", false, false, true, false, "1", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDKOOptie optie;
        // The subject not followed and the exemption belong to the career line, the other three
        // conditions to the option itself, so one line is enough to reach every outcome.
        TDKOLoopbaan* lijn = optie.Loopbanen()->Add();
        lijn->SetNietGevolgd(c.nietGevolgd);
        lijn->Vrijstelling()->SetCode(QString::fromLatin1(c.vrijstelling));
        optie.SetVoldoetCriteria(c.criteria);
        optie.SetTweedeOptie(c.tweede);
        optie.SetNietOfficieel(c.nietOfficieel);
        EXPECT_EQ(optie.GetFinancierbaarheidCode(), c.expected);
    }
}
