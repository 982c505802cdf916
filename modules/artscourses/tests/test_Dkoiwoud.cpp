// The grade, group and class pages of the old-decree enrolment wizard:
// their rules without widgets (the next grade and year, the lists per
// domain and grade, the age and adult questions, the group and class
// filters, the second option and financing over option sets), and the
// pages on the demo school of 2017 reached from the wizard's menu entry:
// the proposal from the last career line and the questions that keep the
// page, the groups a choice sees with their fees and experiment flag, the
// criteria tree with its class groups, free choices and exemptions, and the
// financing written on leaving, also with a faulty history.

#include "Dkoiwoudregels.h"
#include "Dlgsearchdkoleerling.h"
#include "Fradkoadmgroep.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Fradkoiwbevestiging.h"
#include "Fradkoiwgraadleerjaar.h"
#include "Fradkoiwinschrijvinglog.h"
#include "Fradkoiwklas.h"
#include "Fradkoiwleerling.h"
#include "Frmdkoinschrijfwizard.h"
#include "adultcourses/Cursoudemodulejobs.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

namespace {

using TRol = TDKOInschrijfWizardBaseFrame::TRol;
using namespace Dkoiwoudregels;

// Used for three things with the same number: the preferred institution set in SetUp, the school
// of the enrolments (IU_SCHOOL_FK = 7702) and the establishment chosen on the subject tab.
constexpr int cKunstacademie = 7702;
constexpr int cInes = 97403; // music, middle grade year 3 in 2016
// Ids of administrative groups (AG_ID). The tests read the matching codes separately: 31602
// carries code 316602, 31604 carries 316604 and 31605 carries 996605.
constexpr int cHogereGraad = 31602;
constexpr int cMiddelbaarVolwassenen = 31604;
constexpr int cInitiatie = 31605;
// Ids of classes (KL_ID), numbered independently of the groups: cMGPiano and
// cMiddelbaarVolwassenen are both 31604. Swapping two such constants still compiles, so check
// which field a Locate searches before reusing one.
constexpr int cHGPiano = 31601;
constexpr int cHGViool = 31603;
constexpr int cMGPiano = 31604;

// --- the rules

TEST(Dkoiwoudregels, TheNextGradeAndYearFollowTheLastCareerLine)
{
    // Each row is the domain number, the grade, year and section last followed, then the expected
    // proposal. The section can decide where a grade ends: in domain 2, "03"/"2" goes to "04"/"1"
    // for section "02" but to "03"/"3" for section "01". An empty expected year means there is no
    // next one, as after "08"/"2" or for a year "x" that is no number; the grade then stays.
    const struct
    {
        int Domein;
        const char* Graad;
        const char* Jaar;
        const char* Sectie;
        const char* VolgendeGraad;
        const char* VolgendJaar;
    } cases[] = {
        {1, "03", "6", "01", "04", "1"}, {1, "04", "6", "01", "01", "1"}, {1, "04", "6", "02", "02", "1"},
        {1, "01", "4", "", "05", "1"},   {1, "02", "5", "", "05", "1"},   {1, "03", "2", "", "03", "3"},
        {2, "03", "2", "02", "04", "1"}, {2, "03", "2", "01", "03", "3"}, {2, "03", "6", "01", "04", "1"},
        {2, "03", "6", "02", "03", "7"}, {2, "04", "3", "", "06", "1"},   {3, "03", "3", "02", "04", "1"},
        {3, "03", "4", "01", "04", "1"}, {3, "03", "3", "01", "03", "4"}, {3, "04", "3", "02", "06", "1"},
        {4, "03", "4", "", "04", "1"},   {4, "04", "3", "", "06", "1"},   {4, "04", "2", "", "04", "3"},
        {5, "08", "1", "", "08", "2"},   {5, "08", "2", "", "08", ""},    {3, "06", "x", "", "06", ""},
    };
    for (const auto& c : cases) {
        // The trace names the row in a failure message, since the two checks below are shared by
        // the whole table.
        SCOPED_TRACE(std::to_string(c.Domein) + " " + c.Graad + "/" + c.Jaar + " " + c.Sectie);
        const TGraadLeerjaar v = VolgendeGraadLeerjaar(c.Domein, S(c.Graad), S(c.Jaar), S(c.Sectie));
        EXPECT_EQ(v.Graad, S(c.VolgendeGraad));
        EXPECT_EQ(v.Leerjaar, S(c.VolgendJaar));
    }
}

TEST(Dkoiwoudregels, TheDomainButtonsAndTheListsPerDomainAndGrade)
{
    // These functions take the button index from 0, while the domain codes run from 1: index 2 is
    // music, whose code is "3". The bits do not rise with the index (index 1 is 0x80, index 2 is
    // 0x20), so they cannot be computed by shifting. An index past the last button gives 0, a mask
    // that matches no flag.
    EXPECT_EQ(DomeinBit(0), 0x10);
    EXPECT_EQ(DomeinBit(1), 0x80);
    EXPECT_EQ(DomeinBit(2), 0x20);
    EXPECT_EQ(DomeinBit(3), 0x40);
    EXPECT_EQ(DomeinBit(4), 0x200000);
    EXPECT_EQ(DomeinBit(5), 0);
    // Visual arts, index 0, has no grade filter, so grades "01", "02" and "05" stay selectable
    // there. Indexes 1 to 3 exclude exactly those three, and index 4 leaves just "08".
    EXPECT_EQ(GraadFilter(0), QString());
    EXPECT_EQ(GraadFilter(4), S("(P_Code = '08')"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(GraadFilter(i), S("NOT (P_Code in ('01', '02', '05'))"));
    // The grade goes in as a number, so code "06" is 6. Grade 7 and -1, the value without a
    // choice, give an empty filter, which leaves the year list unrestricted instead of empty.
    const struct
    {
        int Graad;
        const char* Filter;
    } jaren[] = {
        {1, "P_Code in ('1','2','3','4')"},         {2, "P_Code in ('1','2','3','4','5')"},
        {6, "P_Code in ('1','2','3','4','5')"},     {3, "P_Code in ('1','2','3','4','5','6')"},
        {4, "P_Code in ('1','2','3','4','5','6')"}, {5, "P_Code in ('1','2')"},
        {8, "P_Code in ('1','2')"},                 {7, ""},
        {-1, ""},
    };
    for (const auto& j : jaren)
        EXPECT_EQ(LeerjaarFilter(j.Graad), S(j.Filter)) << j.Graad;
    // The experiment flag is the single bit 0x100. The second value has the eight bits below it
    // set and must still give false, which a plain test for non-zero would get wrong.
    EXPECT_EQ(TijdelijkProject(0x100), true);
    EXPECT_EQ(TijdelijkProject(0xFF), false);
}

TEST(Dkoiwoudregels, TheAgeQuestionsOfAChoice)
{
    const QString jonger6 = S("Leerling is jonger dan 6 jaar.\r\nToch inschrijven?");
    const QString jonger8 = S("Leerling is jonger dan 8 jaar.\r\nToch inschrijven?");
    // Builds the expected text from the grade label and year the pupil should start in, so a row
    // states just those two. For example verkeerd("LG", 3) ends in 'LG 3', the suggestion for an
    // eight-year-old in visual arts who picks "03"/"2".
    const auto verkeerd = [](const char* label, int jaar) {
        return S("Op basis van het geboortejaar van de leerling lijkt hij in het verkeerde leerjaar in te schrijven "
                 "en zou hij starten in '%1 %2'!\r\nToch inschrijven?")
            .arg(S(label))
            .arg(jaar);
    };
    const QString volwassenen = S("Volwassenen stromen altijd in vanaf middelbare graad.\r\nToch inschrijven?");
    // The columns are domain, age, grade, year, section and the expected question, where an empty
    // string means that nothing is asked. Neighbouring rows mark the borders: at age 8 in domain
    // 1, year "3" of grade "03" passes and year "2" asks; in domain 4 an adult of 30 is questioned
    // in grade "03" but not in "04".
    const struct
    {
        int Domein;
        int Leeftijd;
        const char* Graad;
        const char* Jaar;
        const char* Sectie;
        QString Vraag;
    } cases[] = {
        {1, 5, "03", "1", "01", jonger6},
        {1, 8, "03", "3", "01", QString()},
        {1, 8, "03", "2", "01", verkeerd("LG", 3)},
        {1, 14, "04", "3", "01", QString()},
        {1, 14, "03", "6", "01", verkeerd("MG", 3)},
        {1, 18, "05", "1", "02", verkeerd("HG", 1)},
        {1, 40, "03", "1", "02", QString()},
        {2, 5, "03", "1", "04", jonger6},
        {2, 7, "03", "2", "01", QString()},
        {2, 9, "03", "1", "01", QString()},
        {3, 7, "03", "1", "04", jonger8},
        {3, 8, "04", "1", "01", verkeerd("LG", 1)},
        {3, 25, "06", "1", "02", QString()},
        {4, 7, "03", "1", "04", jonger8},
        {4, 9, "03", "1", "01", verkeerd("LG", 2)},
        // The adults' rule applies whenever no other text does.
        {4, 9, "03", "2", "02", volwassenen},
        {4, 30, "03", "1", "02", volwassenen},
        {4, 30, "04", "1", "02", QString()},
        {5, 3, "08", "1", "04", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Domein) + " " + std::to_string(c.Leeftijd) + " " + c.Graad + "/" + c.Jaar);
        EXPECT_EQ(LeeftijdVraag(c.Domein, c.Leeftijd, S(c.Graad), S(c.Jaar), S(c.Sectie)), c.Vraag);
    }
    // Eighteen for the visual arts' grades 1, 2, 5 and 6 only.
    EXPECT_TRUE(Vraag18Jaar(1, 5, 17));
    // The arguments are domain, grade and age. The limit lies at 18 itself: 17 asks and 18 does
    // not. Grade 4 of the same domain and grade 6 of domain 3 show that both the domain and the
    // grade must match.
    EXPECT_TRUE(Vraag18Jaar(1, 1, 17));
    EXPECT_FALSE(Vraag18Jaar(1, 5, 18));
    EXPECT_FALSE(Vraag18Jaar(1, 4, 17));
    EXPECT_FALSE(Vraag18Jaar(3, 6, 17));
}

TEST(Dkoiwoudregels, TheGroupFilterOfAnOption)
{
    // Fields left at their defaults add no condition, so the test sets just what it wants to see
    // in the filter. NietOfficieel is not set here, which gives the last condition that shuts out
    // the codes starting with "99".
    TAdmGroepKeuze k;
    k.GraadID = 31606;
    k.LeerjaarID = 7721;
    k.SectieID = 7732;
    k.SectieCode = S("02");
    k.DomeinCode = S("3");
    // The filter is compared as one string, so the order of the conditions, the brackets and the
    // blanks are fixed too. A group passes the section condition with the chosen section, but also
    // when its section is empty, null or 'NVT'; a domain 'NVT' passes in the same way.
    EXPECT_EQ(AdmGroepFilter(k),
              S("(AG_DKOGraad_FKP=31606) AND (AG_Leerjaar_FKP=7721) AND ((AG_DKOSECTIE_FKP=7732) OR "
                "(AG_DKOSECTIE='') OR (AG_DKOSECTIE is null) OR (AG_DKOSECTIE='NVT')) AND ((AG_DKODOMEIN='3') or (AG_DKODOMEIN='NVT')) AND "
                "(not (AG_CODE like '99%'))"));
    // A section "NVT" filters on the section of the birth date; nothing
    // chosen adds nothing; not official sees only the "99" groups.
    TAdmGroepKeuze nvt;
    // With section code "NVT" the id 31622 does not appear in the filter. The number 2 from the
    // birth date is written as the two-digit code '02' and compared with AG_DKOSECTIE instead.
    // Grade, year and domain are unset, so no conditions for them appear.
    nvt.SectieID = 31622;
    nvt.SectieCode = S("NVT");
    nvt.SectieUitGeboortedatum = 2;
    nvt.NietOfficieel = true;
    EXPECT_EQ(AdmGroepFilter(nvt), S("((AG_DKOSECTIE='02') or (AG_DKOSECTIE='') OR (AG_DKOSECTIE is null) OR (AG_DKOSECTIE='NVT')) AND "
                                     "((AG_CODE like '99%'))"));
}

TEST(Dkoiwoudregels, TheClassFilterInItsOrderAndTheCaptionOfALine)
{
    TKlasFilterOud f;
    // Without class ids the filter begins with (1=0), which no row meets. The list is then empty
    // instead of showing the classes of other grades; the section condition follows in either
    // case.
    f.SectieID = 7732;
    EXPECT_EQ(KlasFilter(f), S("(1=0) AND (((KL_DKOSECTIE_FKP is null) OR (KL_DKOSECTIE_FKP=7732) OR "
                               "(KL_DKOSECTIE='NVT')))"));
    // The conditions come in a fixed order: class ids, section, establishment, the filter of the
    // tree node. The later ones are joined by an "AND" without a blank before it, and the
    // comparison expects exactly that.
    f.KlasIDs = {31601, 31603};
    f.FilterVPID = 7702;
    f.BoomFilter = S("OV_ID = 31601");
    // The option id alone changes nothing: the expected text below has no KL_DKOOPTIEFILTER_FKP.
    // The condition is added at the end once FilterKlasOptie is set as well.
    f.OptieParamID = 7741;
    EXPECT_EQ(KlasFilter(f), S("(KL_ID IN (31601,31603)) AND (((KL_DKOSECTIE_FKP is null) OR (KL_DKOSECTIE_FKP=7732) "
                               "OR (KL_DKOSECTIE='NVT')))AND (KL_VESTIGINGSPLAATS_FK=7702)AND (OV_ID = 31601)"));
    f.FilterKlasOptie = true;
    EXPECT_TRUE(KlasFilter(f).endsWith(S("AND (KL_DKOOPTIEFILTER_FKP=7741)")));

    // The caption names the class by its description and falls back on its code when the
    // description is empty, as the second check shows. A class id of -1 drops the class part
    // altogether, while a teacher id of -1 gives the words that no teacher is assigned yet.
    EXPECT_EQ(LoopbaanCaption(S("Piano"), 12, S("Piano hogere graad"), S("HG-PIA"), 3, S("Martens Sofie")),
              S("Piano, klas Piano hogere graad, leerkracht Martens Sofie"));
    EXPECT_EQ(LoopbaanCaption(S("Piano"), 12, QString(), S("HG-PIA"), -1, QString()),
              S("Piano, klas HG-PIA, nog geen leerkracht toegekend"));
    EXPECT_EQ(LoopbaanCaption(S("Viool"), -1, QString(), QString(), 4, S("Coppens Pieter")),
              S("Viool, leerkracht Coppens Pieter"));
}

// An option of the enrolment as the pages leave it.
struct TOptieDef
{
    // The table rows fill this struct by position, so the order of the fields matters: {"996605",
    // "04", "2", true, true} meets the criteria and is not official. A new field belongs at the
    // end, or the existing rows would shift their values without an error where the types allow
    // it.
    const char* AG;
    const char* Graad;
    const char* Jaar;
    bool Voldoet = true;
    bool NietOfficieel = false;
    bool Experiment = false;
    // One career line is made for each subject code. An empty list gives an option without lines,
    // which the calculation passes over.
    QList<int> Vakken = {3101};
    // The exemption code given to each line of the option. "1" is the ordinary case in the table;
    // "3", a subject followed at another academy, leads to financing code "04".
    const char* Vrijstelling = "1";
};

// The rows of an earlier option: group code, grade, year, subject code.
struct TEerderDef
{
    // The subject code is text, so that a row can also hold one that does not convert to a number,
    // such as "ALGMUZ".
    const char* AG;
    const char* Graad;
    const char* Jaar;
    const char* Vak;
};

// Holds one enrolment and the three datasets that the financing calculation takes, built in memory
// so that no server or page is needed. Add the options, earlier rows and year counts first, then
// call Bereken once and read each option through Uitkomst. The options belong to FInschrijving, so
// the pointers that Optie returns are usable only as long as this object lives.
class TFinancieringGeval
{
public:
    TFinancieringGeval()
    {
        // The fields are defined before CreateDataSet, which builds the set from these
        // definitions. Grades, years and subjects are strings here, so converting them to numbers
        // is left to the calculation, and that is where a faulty code shows up.
        for (const char* veld : {"AG_CODE", "AG_OPTIE", "AG_DOMEIN", "AG_GRAAD", "AG_LEERJAAR", "AG_SECTIE",
                                 "AG_TijdelijkProject", "OV_CODE", "DKB_VRIJSTELLING", "DKV_FINANCIERBAARHEID"})
            FGevolgd.FieldDefs().Add(S(veld), TFieldType::ftString, 20);
        FGevolgd.CreateDataSet();
        for (const char* veld : {"GRAAD", "OPTIE", "DOMEIN"})
            FJaren.FieldDefs().Add(S(veld), TFieldType::ftString, 20);
        FJaren.FieldDefs().Add(S("AANTAL"), TFieldType::ftInteger);
        FJaren.CreateDataSet();
        FFin.FieldDefs().Add(S("P_ID"), TFieldType::ftInteger);
        FFin.FieldDefs().Add(S("P_CODE"), TFieldType::ftString, 10);
        FFin.FieldDefs().Add(S("P_OMSCHRIJVING"), TFieldType::ftString, 60);
        FFin.CreateDataSet();
        // The ids follow the position in the list and not the code: "04" gets id 4 but "09" gets
        // id 5. The checks therefore compare the codes.
        int id = 1;
        for (const char* code : {"01", "02", "03", "04", "09"})
            Rij(FFin, {{"P_ID", QString::number(id++)}, {"P_CODE", S(code)}, {"P_OMSCHRIJVING", S("Code ") + code}});
        // The same domain "3" stands in the rows that Eerder and Jaren write, and option "PIA" is
        // shared with them as well. The history thus belongs to the same course as the options
        // under test.
        FInschrijving.Domein()->SetCode(S("3"));
    }

    // Appends one record and posts it. The values are set as strings whatever the field type, so
    // an integer field such as AANTAL or P_ID gets its number from text.
    static void Rij(TDataSet& ds, const QList<std::pair<const char*, QString>>& waarden)
    {
        ds.Append();
        for (const auto& [veld, waarde] : waarden)
            ds.FieldByName(S(veld))->SetAsString(waarde);
        ds.Post();
    }

    // Adds an option to the enrolment as if the wizard pages had filled it in. Domain, section and
    // option code are the same in each case, so a difference in outcome comes from the fields of
    // TOptieDef.
    TDKOOptie* Optie(const TOptieDef& d)
    {
        TDKOOptie* optie = FInschrijving.Opties()->Add();
        // Links the option back to its enrolment, where the domain code lives; the option itself
        // does not get one here.
        optie->SetDKOInschrijving(&FInschrijving);
        // The count is taken after Add, so the first option gets group id 1 and the second id 2.
        // That keeps two options in one enrolment apart by id as well as by code.
        optie->Admgroep()->SetID(FInschrijving.Opties()->Count());
        optie->Admgroep()->SetCode(S(d.AG));
        optie->Graad()->SetCode(S(d.Graad));
        optie->Leerjaar()->SetCode(S(d.Jaar));
        optie->Sectie()->SetCode(S("01"));
        optie->OptieParam()->SetCode(S("PIA"));
        optie->SetVoldoetCriteria(d.Voldoet);
        optie->SetNietOfficieel(d.NietOfficieel);
        optie->SetTijdelijkProject(d.Experiment);
        for (const int vak : d.Vakken) {
            TDKOLoopbaan* lijn = optie->Loopbanen()->Add();
            lijn->OffVak()->SetCode(QString::number(vak));
            // The id stays 7771 whatever exemption code follows it. The cases therefore depend on
            // the code; a rule that looked at the id could not tell "1" from "3" here.
            lijn->Vrijstelling()->SetID(7771);
            lijn->Vrijstelling()->SetCode(S(d.Vrijstelling));
        }
        return optie;
    }

    // Writes one line of the pupil's earlier career. Only group, grade, year and subject vary; the
    // section 'NVT', exemption "1", financing "02" and the "-" for no experiment are those of an
    // ordinary line.
    void Eerder(const TEerderDef& d)
    {
        Rij(FGevolgd, {{"AG_CODE", S(d.AG)},
                       {"AG_OPTIE", S("PIA")},
                       {"AG_DOMEIN", S("3")},
                       {"AG_GRAAD", S(d.Graad)},
                       {"AG_LEERJAAR", S(d.Jaar)},
                       {"AG_SECTIE", S("NVT")},
                       {"AG_TijdelijkProject", S("-")},
                       {"OV_CODE", S(d.Vak)},
                       {"DKB_VRIJSTELLING", S("1")},
                       {"DKV_FINANCIERBAARHEID", S("02")}});
    }

    // Records how many years the pupil has already spent in a grade for this option and domain.
    // The calculation weighs that number in the cases with two and three years in grade "04".
    void Jaren(const char* graad, int aantal)
    {
        Rij(FJaren, {{"GRAAD", S(graad)}, {"OPTIE", S("PIA")}, {"DOMEIN", S("3")}, {"AANTAL", QString::number(aantal)}});
    }

    void Bereken() { BerekenFinancierbaarheid(FInschrijving, &FGevolgd, &FJaren, &FFin); }

    // Puts rank and financing code into one text, such as "tweede 03", so that a whole enrolment
    // compares as a list. An option without a financing code leaves the blank at the end: "eerste
    // ".
    static QString Uitkomst(const TDKOOptie* o)
    {
        return (o->TweedeOptie() ? S("tweede ") : S("eerste ")) + o->Financierbaarheid()->Code();
    }

    TDKOInschrijving FInschrijving;
    TDataSet FGevolgd;
    TDataSet FJaren;
    TDataSet FFin;
};

TEST(Dkoiwoudregels, TheSecondOptionAndFinancingOfOptionSets)
{
    // Rank follows the year and not the grade code: of "06"/"1" and "04"/"2" in one enrolment the
    // second is the first option, because year 2 is later than year 1, and the other becomes a
    // second option with code "03". Stored rows count in the same way: against "04"/"2" an earlier
    // "06"/"3" makes it the second option, an earlier "06"/"1" does not.
    const struct
    {
        const char* Naam;
        QList<TOptieDef> Opties;
        QList<TEerderDef> Eerder;
        QList<std::pair<const char*, int>> Jaren;
        QStringList Uitkomsten;
    } cases[] = {
        {"one regular option", {{"316602", "06", "1"}}, {}, {}, {S("eerste 02")}},
        {"the criteria not met", {{"316602", "06", "1", false}}, {}, {}, {S("eerste 01")}},
        {"not official", {{"996605", "04", "2", true, true}}, {}, {}, {S("eerste 03")}},
        {"a subject of another academy", {{"316602", "06", "1", true, false, false, {3101}, "3"}}, {}, {},
         {S("eerste 04")}},
        // Old-decree grades rank alike in the check: the later year wins.
        {"the later year is the first option",
         {{"316602", "06", "1"}, {"316603", "04", "2"}}, {}, {}, {S("tweede 03"), S("eerste 02")}},
        {"an earlier option of the enrolment in a later year",
         {{"316603", "04", "2"}}, {{"316602", "06", "3", "3102"}}, {}, {S("tweede 03")}},
        {"an earlier option in an earlier year", {{"316603", "04", "2"}}, {{"316602", "06", "1", "3102"}}, {},
         {S("eerste 02")}},
        {"an experiment within its years", {{"316604", "04", "2", true, false, true}}, {}, {{"04", 2}},
         {S("eerste 09")}},
        {"too many years in the grade", {{"316603", "04", "1"}}, {}, {{"04", 3}}, {S("eerste 03")}},
        {"an option without lines is left alone", {{"316602", "06", "1", true, false, false, {}}}, {}, {},
         {S("eerste ")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        // A new object for each case, so that options and history rows of one case cannot
        // influence the next.
        TFinancieringGeval g;
        // Keeps the options in the order of the table. The outcomes are read in that order after
        // the calculation, which may change the first option because of the second.
        QList<TDKOOptie*> opties;
        for (const TOptieDef& d : c.Opties)
            opties << g.Optie(d);
        for (const TEerderDef& e : c.Eerder)
            g.Eerder(e);
        for (const auto& [graad, aantal] : c.Jaren)
            g.Jaren(graad, aantal);
        g.Bereken();
        QStringList uitkomsten;
        for (const TDKOOptie* o : opties)
            uitkomsten << TFinancieringGeval::Uitkomst(o);
        // Comparing the lists checks the number of options and their order along with the values.
        EXPECT_EQ(uitkomsten, c.Uitkomsten);
    }
}

TEST(Dkoiwoudregels, AFaultyHistoryRaisesAndLeavesTheOptionsAsTheyWere)
{
    TFinancieringGeval g;
    TDKOOptie* optie = g.Optie({"316603", "04", "2"});
    // The flag starts as true because this history, with a numeric subject code, would make the
    // option the first one: the table above has the same "04"/"2" against an earlier "06"/"1" with
    // "3102" and expects "eerste 02". If the calculation wrote anything before the conversion
    // failed, the flag would have changed to false.
    optie->SetTweedeOptie(true);
    g.Eerder({"316602", "06", "1", "ALGMUZ"});
    try {
        g.Bereken();
        // Reached only when no exception came. FAIL returns from the test at once, so the checks
        // after the try block run just for the expected error.
        FAIL() << "no error for a subject code that is no number";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), S("'ALGMUZ' is not a valid integer value"));
    }
    // Both results must be as before the call: the flag still true and the financing still empty.
    // Reading the history has to be finished before the first option is written.
    EXPECT_TRUE(optie->TweedeOptie());
    EXPECT_TRUE(optie->Financierbaarheid()->IsEmpty());
}

// --- the pages on the demo school

class DkoiwoudTest : public TModuleTest
{
protected:
    DkoiwoudTest() : TModuleTest("DkoiwoudTest") {}

    // Prepares the date, the preferred institution and the extra rows before the module is loaded,
    // so that the module starts with them in place.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The old-decree wizard serves the school years up to 2017, and the ages in the tests
        // count from this date: a birth date of 12 March 2012 makes a pupil of five.
        Adminprefs::WerkDatum() = QDateTime(QDate(2017, 10, 2), QTime(8, 0));
        // Set by the constructor of the derived fixture, which runs before SetUp. The module must
        // still be loaded on this path, hence the separate call before the return.
        if (FKaleDemo) {
            LoadModule("artscourses");
            return;
        }
        // NaarGraadpagina picks this municipality with id 0 as the birth place for each pupil it
        // handles. Without the row that helper could not rely on a valid birth place to leave page
        // 1.
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_NISCODE, "
               "GM_RECORDTYPE) VALUES (0, '0000', 'Onbekend', 'Onbekend', '00000', 'S')"));
        // Two teachers under contract at the arts school in 2017.
        Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) "
               "VALUES (31691, 3, 7702, 7702, '2015-09-01', NULL), (31692, 4, 7702, 7702, '2016-09-01', NULL)"));
        // Loaded after the inserts. The contract of teacher 4 is used again on the subject tab,
        // where Coppens Pieter is chosen.
        LoadModule("artscourses");
    }

    // Dereferences FForm without a check, so it may be called only after a form has been opened.
    // The tests first assert that the helper returned a page.
    TDKOInschrijfWizardBaseFrame& Wizard() { return *FForm->Wizard(); }

    // The wizard from its menu entry on 2 October 2017: Ines found through
    // the search, or a new pupil with that birth date; page 2 shown.
    TDKOGraadLeerjaarFrame* NaarGraadpagina(const QDate& geboortedatum = QDate(), int leerlingID = -1)
    {
        // Returns the grade page, or null as soon as a step fails. ASSERT macros need a function
        // returning void, so this helper reports through its result and the caller has to check
        // it.
        FForm = OpenFromMenu<TDKOInschrijfWizardForm>(true);
        if (!FForm)
            return nullptr;
        // The date goes in before StartWizard, so that the pages start from 2 October 2017.
        FForm->SetDatum(QDate(2017, 10, 2));
        FForm->StartWizard();
        auto* p = dynamic_cast<TInsLeerlingFrame*>(Wizard().PaginaVan(TRol::rLeerling));
        if (!p)
            return nullptr;
        // With a pupil id the birth date argument is ignored and Ines's own date is entered, which
        // is why callers pass an empty QDate for her.
        if (leerlingID > 0) {
            p->EGeboortedatum->SetDate(QDate(1992, 2, 28));
            // Answers the page's search in code: the hook fills the pupil from the database, sets
            // the id and reports a match. The lambda copies leerlingID but uses the fixture
            // through this, and it has to be set before the click that calls it.
            p->FSearchLeerling = [this, leerlingID](QObject*, TDKOLeerling* leerling, TSearchLeerlingResult& result) {
                FForm->CompleteLeerling(leerlingID, leerling);
                leerling->SetID(leerlingID);
                result = TSearchLeerlingResult::scFound;
            };
            p->BSearch->click();
        } else {
            // A new pupil needs a birth date and, with the refusal box ticked, no national number.
            // The search then finds nobody and asks whether to go on, so the answer is queued
            // before the click.
            p->EGeboortedatum->SetDate(geboortedatum);
            p->CBRRgeweigerd->setChecked(true);
            FDialogs.ExpectQuestion(mrYes, S("Er werd geen leerling met deze gegevens gevonden"));
            p->BSearch->click();
            Typing::Type(p->ENaam, S("Oudgediende"));
            Typing::Type(p->EVoornaam, S("Odo"));
        }
        // Needed on both paths: the page does not let the wizard go on without a birth place. The
        // full run shows this with GetNextOK before and after the choice.
        p->SCGebGemeente->SetLookupID(0);
        Volgende();
        auto* g = dynamic_cast<TDKOGraadLeerjaarFrame*>(Wizard().PaginaVan(TRol::rKeuze));
        // ADD_FAILURE marks the test as failed without leaving the function, so the null pointer
        // has to be returned explicitly. The dialog texts in the message tell which question or
        // error held the wizard on page 1.
        if (!g || Wizard().HuidigePagina() != 2) {
            ADD_FAILURE() << "page 2: " << FDialogs.Texts().join(u'|').toStdString();
            return nullptr;
        }
        return g;
    }

    // Updates the actions first, so that Next is judged on what the page holds now, and then
    // triggers it by name. Questions raised on leaving the page are answered from the queue, which
    // must be filled before this call.
    void Volgende()
    {
        Wizard().UpdateActions();
        Trigger(FForm, "ANext");
    }

    // Finds the button by its caption and clicks it, so that the page's handler runs as for a
    // user. A caption that does not occur, or a disabled button, changes nothing and reports
    // nothing; the checks after it have to show that the domain was taken.
    static void KiesDomein(TDKOGraadLeerjaarFrame& g, const char* naam)
    {
        for (QRadioButton* knop : std::as_const(g.RBDomein))
            if (knop->text() == S(naam))
                knop->click();
    }

    // Reads the current record and does not move the cursor.
    static QString Code(TDataSet* ds) { return ds->FieldByName(S("P_CODE"))->AsString(); }

    // Walks through the set as filtered and in its present order, and leaves the cursor at the
    // end. Locate the wanted row again before a step that uses the current record; the visual arts
    // test does so after reading the years.
    static QStringList Kolom(TDataSet* ds, const char* veld)
    {
        QStringList waarden;
        for (ds->First(); !ds->Eof(); ds->Next())
            waarden << ds->FieldByName(S(veld))->AsString();
        return waarden;
    }

    // Grade and year chosen by code on page 2, then Next.
    void KiesGraadLeerjaar(TDKOGraadLeerjaarFrame& g, const char* graad, const char* jaar)
    {
        // The grade comes first because the list of years depends on it. A failed ASSERT leaves
        // just this helper, not the test. The caller triggers Volgende itself, after queueing the
        // question its choice will raise.
        ASSERT_TRUE(g.CDSGraad->Locate(S("P_CODE"), S(graad))) << graad;
        ASSERT_TRUE(g.CDSLeerjaar->Locate(S("P_CODE"), S(jaar))) << jaar;
    }

    // Ines in music on the grade and year, through page 3 on the group.
    TDKOKlasFrame* NaarKlaspagina(const char* graad, const char* jaar, int groep)
    {
        // Goes through pages 2 and 3 with Ines and returns the class page, or null when a page is
        // not reached. The group has to fit the grade and year, or it is not in the filtered list.
        TDKOGraadLeerjaarFrame* g = NaarGraadpagina(QDate(), cInes);
        if (!g)
            return nullptr;
        KiesDomein(*g, "Muziek");
        KiesGraadLeerjaar(*g, graad, jaar);
        // Her last music year is the third of the middle grade, so "06"/"1" follows on and asks
        // nothing. For another grade the question about the missing previous year comes up, and
        // Yes is queued for it.
        if (QString::fromLatin1(graad) != QLatin1String("06"))
            FDialogs.ExpectQuestion(mrYes, S("geen jaar gevolgd"));
        Volgende();
        auto* a = dynamic_cast<TDKOAdmGroepFrame*>(Wizard().PaginaVan(TRol::rAdmGroep));
        // The conditions are tested from left to right: the group is looked up only when the page
        // exists and is shown. The Locate also makes the choice, because leaving page 3 takes the
        // current group.
        if (!a || Wizard().HuidigePagina() != 3 || !a->CDSAdmGroep->Locate(S("AG_ID"), groep)) {
            ADD_FAILURE() << "page 3: " << FDialogs.Texts().join(u'|').toStdString();
            return nullptr;
        }
        Volgende();
        auto* k = dynamic_cast<TDKOKlasFrame*>(Wizard().PaginaVan(TRol::rKlas));
        // A wrong page number is reported but the frame is still returned, so callers assert on
        // the pointer before they use it.
        EXPECT_EQ(Wizard().HuidigePagina(), 4) << FDialogs.Texts().join(u'|').toStdString();
        return k;
    }

    // Searches all levels for the exact text and returns the first match in tree order, or null.
    // The same career line can stand under a subject and under "Keuzevakken"; the one higher in
    // the tree is then found.
    static QTreeWidgetItem* Node(TDKOKlasFrame& k, const QString& tekst)
    {
        const QList<QTreeWidgetItem*> nodes = k.TVCriteria->findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive);
        return nodes.isEmpty() ? nullptr : nodes.first();
    }

    // Qt does not send itemClicked when the current item is set from code, so the signal is
    // emitted by hand to run what a mouse click would. The ASSERT stops a missing node here and
    // leaves just this function.
    static void Kies(TDKOKlasFrame& k, QTreeWidgetItem* node)
    {
        ASSERT_NE(node, nullptr);
        k.TVCriteria->setCurrentItem(node);
        emit k.TVCriteria->itemClicked(node, 0);
    }

    // The tree as lines of indentation, image and text.
    static QStringList Boom(const TDKOKlasFrame& k)
    {
        // Writes each node on its own line with two blanks for each level, so "    2 Piano (oud
        // decreet)" is a node at depth 2 with image 2. In the expected trees image 1 marks what is
        // still open, 2 what is met or chosen, and 0 a node without such a state.
        QStringList lijnen;
        // A std::function, because the lambda calls itself and an auto variable cannot be used in
        // its own initializer. It captures by reference and is used only inside this method.
        const std::function<void(QTreeWidgetItem*, int)> loop = [&](QTreeWidgetItem* node, int diepte) {
            lijnen << QString(diepte * 2, u' ') + QString::number(Fradkoiwklas::ImageVan(node)) + S(" ") +
                          node->text(0);
            for (int i = 0; i < node->childCount(); ++i)
                loop(node->child(i), diepte + 1);
        };
        for (int i = 0; i < k.TVCriteria->topLevelItemCount(); ++i)
            loop(k.TVCriteria->topLevelItem(i), 0);
        return lijnen;
    }

    // Gives the career lines of the current option as class code and subject code, in the order
    // they were added: "HG-PIA/3101". A line with a subject but no class would start with the
    // slash.
    QStringList Lijnen() const
    {
        QStringList lijnen;
        const TDKOLoopbanen* l = FForm->Wizard()->Optie()->Loopbanen();
        for (int i = 0; i < l->Count(); ++i)
            lijnen << l->GetLoopbaan(i)->Klas()->Code() + S("/") + l->GetLoopbaan(i)->OffVak()->Code();
        return lijnen;
    }

    // Set by the test or helper that opens the form, and null until then. Wizard, Volgende and
    // Lijnen all go through it.
    TDKOInschrijfWizardForm* FForm = nullptr;
    // The demo school as it is, without the test's teachers under contract
    // and unknown municipality.
    bool FKaleDemo = false;
};

class DkoiwoudDemoTest : public DkoiwoudTest
{
protected:
    // Set in the constructor because SetUp, which runs after it, reads the flag to decide about
    // the extra rows.
    DkoiwoudDemoTest() { FKaleDemo = true; }
};

TEST_F(DkoiwoudTest, TheMusicPupilIsProposedTheHigherGradeAndAsksNoPreviousYear)
{
    TDKOGraadLeerjaarFrame* g = NaarGraadpagina(QDate(), cInes);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->PTitle->text(), S("Leerling inschrijven stap 2  -  Keuze sectie, graad en leerjaar"));
    // The arts school teaches dance, music, word and the cross-domain
    // courses; nothing is chosen for a first option.
    EXPECT_EQ(g->DomeinIndex(), -1);
    // Index 0 is visual arts and index 2 is music. Whether a button is enabled follows the flags
    // of the institution: a later test adds 16, the value of DomeinBit(0), and finds the first
    // button enabled.
    EXPECT_FALSE(g->RBDomein.at(0)->isEnabled());
    EXPECT_TRUE(g->RBDomein.at(2)->isEnabled());
    EXPECT_FALSE(g->GetNextOK());
    // The adult's section from the birth date.
    EXPECT_EQ(Code(g->CDSSelectSectie), S("02"));

    KiesDomein(*g, "Muziek");
    EXPECT_EQ(g->Domein, S("3"));
    // The filter of index 2. Ines's last line is "04"/"3" in domain 3, for which the rule gives
    // "06"/"1", and that is what both lists must stand on after the click.
    EXPECT_EQ(g->CDSGraad->Filter(), S("NOT (P_Code in ('01', '02', '05'))"));
    EXPECT_EQ(Code(g->CDSGraad), S("06"));
    EXPECT_EQ(Code(g->CDSLeerjaar), S("1"));
    // This walk leaves the year list on its last row. The domain clicks that follow set the lists
    // again before a year is read.
    EXPECT_EQ(Kolom(g->CDSLeerjaar, "P_CODE"), QStringList({S("1"), S("2"), S("3"), S("4"), S("5")}));
    EXPECT_TRUE(g->GetNextOK());

    // The proposals of the Part's table on the page's lists.
    const struct
    {
        const char* Domein;
        const char* Graad;
        const char* Jaar;
        const char* Sectie;
        const char* Volgende;
    } voorstellen[] = {
        {"Dans", "04", "3", "01", "06/1"},
        {"Woordkunst", "03", "4", "01", "04/1"},
        {"Muziek", "03", "3", "02", "04/1"},
        {"Muziek", "04", "2", "02", "04/3"},
    };
    for (const auto& v : voorstellen) {
        SCOPED_TRACE(std::string(v.Domein) + " " + v.Graad + "/" + v.Jaar);
        // The domain is clicked before the career line is set because the rule depends on it. The
        // section counts too: music "03"/"3" with section "02" goes to "04"/"1", where section
        // "01" would stay in the grade with year "4".
        KiesDomein(*g, v.Domein);
        g->SetGraadLeerjaar(S(v.Graad), S(v.Jaar), S(v.Sectie));
        EXPECT_EQ(Code(g->CDSGraad) + S("/") + Code(g->CDSLeerjaar), S(v.Volgende));
    }

    // Clicking the domain again brings back the proposal from Ines's own history, after the table
    // has put other career lines in its place.
    KiesDomein(*g, "Muziek");
    EXPECT_EQ(Code(g->CDSGraad) + S("/") + Code(g->CDSLeerjaar), S("06/1"));
    // Emptied here so that the count of 0 after Next proves that leaving the page asked nothing.
    FDialogs.Clear();
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 3) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();
    // The option is read after Next because the page writes grade, year and section when it is
    // left.
    const TDKOOptie* optie = Wizard().Optie();
    EXPECT_EQ(optie->Graad()->Code() + S("/") + optie->Leerjaar()->Code() + S("/") + optie->Sectie()->Code(),
              S("06/1/02"));
    EXPECT_EQ(optie->Graad()->Description(), S("Hogere graad"));
    EXPECT_EQ(Wizard().Inschrijving()->Domein()->Code(), S("3"));
}

TEST_F(DkoiwoudTest, ThePreviousYearQuestionAndTheAgeQuestionsKeepThePage)
{
    // Without any music year, grade "04" year "2" asks for the year before;
    // No keeps the page, Yes goes on.
    TDKOGraadLeerjaarFrame* g = NaarGraadpagina(QDate(2004, 5, 5));
    // A new pupil of thirteen without a career, so there is no proposal to fall back on and the
    // grade and year have to be chosen by hand.
    ASSERT_NE(g, nullptr);
    KiesDomein(*g, "Muziek");
    KiesGraadLeerjaar(*g, "04", "2");
    FDialogs.ExpectQuestion(mrNo, S("Leerling heeft in het verleden geen jaar gevolgd voorgaand aan graad "
                                    "'Middelbare graad', leerjaar 'Tweede leerjaar'.\r\nToch inschrijven?"));
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 2);
    // The question is asked before anything is written: after No the option must still have no
    // grade, or a cancelled choice would remain in the enrolment.
    EXPECT_TRUE(Wizard().Optie()->Graad()->IsEmpty());
    // Next asks again, so a new answer is queued. A part of the text is enough to recognise the
    // question; the full wording was checked with the first one.
    FDialogs.ExpectQuestion(mrYes, S("geen jaar gevolgd"));
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 3);
    EXPECT_EQ(Wizard().Optie()->Graad()->Code(), S("04"));
}

TEST_F(DkoiwoudTest, APupilOfFiveInDanceAndTheSectionThatIsNotThere)
{
    // Without the children's section the page says which it looked for.
    Exec(S("DELETE FROM PARMTAB WHERE P_ID = 31621"));
    // Opened after the delete, because the page determines the section from the birth date on its
    // way in. A pupil of five belongs to section "04", the one now absent.
    TDKOGraadLeerjaarFrame* g = NaarGraadpagina(QDate(2012, 3, 12));
    ASSERT_NE(g, nullptr);
    // An assertion and not an expectation, because last() on an empty list is undefined behaviour
    // in Qt.
    ASSERT_FALSE(FDialogs.Texts().isEmpty());
    EXPECT_TRUE(FDialogs.Texts().last().startsWith(S("Kon de sectie (04) niet bepalen uit de geboortedatum (")))
        << FDialogs.Texts().join(u'|').toStdString();
    // The missing section is reported but does not block the page: a domain, grade and year can
    // still be chosen. A first year has no year before it, so only the age question is expected.
    KiesDomein(*g, "Dans");
    KiesGraadLeerjaar(*g, "03", "1");
    FDialogs.ExpectQuestion(mrNo, S("Leerling is jonger dan 6 jaar.\r\nToch inschrijven?"));
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 2);
    FDialogs.ExpectQuestion(mrYes, S("jonger dan 6 jaar"));
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 3);
}

TEST_F(DkoiwoudTest, SeventeenInVisualArtsGradeFiveAndTheAdultsRuleOfWord)
{
    // 16 is 0x10, the bit of the first domain button. Adding it works because the bit is off in
    // the demo, as the disabled button in the earlier test shows; added to a set bit it would
    // carry into the next one. It has to be done before the wizard opens.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = IS_FLAGS + 16 WHERE IS_ID = 7702"));
    TDKOGraadLeerjaarFrame* g = NaarGraadpagina(QDate(2000, 6, 1));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->RBDomein.at(0)->isEnabled());
    KiesDomein(*g, "Beeldende kunst");
    // Visual arts has no grade filter, which is what makes grade "05" selectable on the next line.
    EXPECT_EQ(g->CDSGraad->Filter(), QString());
    KiesGraadLeerjaar(*g, "05", "1");
    EXPECT_EQ(Kolom(g->CDSLeerjaar, "P_CODE"), QStringList({S("1"), S("2")}));
    // Kolom has just left the list on year "2", so the first year is located again before Next
    // reads the current record.
    g->CDSLeerjaar->Locate(S("P_CODE"), S("1"));
    // Born on 1 June 2000, the pupil is seventeen on the work date. The question holds a date
    // whose notation is not fixed here, so the start, the end and the year are checked separately.
    FDialogs.ExpectQuestion(mrNo, S("Leerling is geen 18 jaar op "));
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 2);
    EXPECT_TRUE(FDialogs.Last().Text.endsWith(S(".\r\nToch inschrijven in 'Specialisatiegraad'?")))
        << FDialogs.Last().Text.toStdString();
    EXPECT_TRUE(FDialogs.Last().Text.contains(S("2017"))) << FDialogs.Last().Text.toStdString();

    // An adult in the lower grade of word.
    KiesDomein(*g, "Woordkunst");
    // The section is put on adults by hand, since the rule looks at the section as well as the
    // age. Grade "03" in word then gives the text about adults starting in the middle grade, and
    // No keeps the page.
    ASSERT_TRUE(g->CDSSelectSectie->Locate(S("P_CODE"), S("02")));
    KiesGraadLeerjaar(*g, "03", "1");
    FDialogs.ExpectQuestion(mrNo, S("Volwassenen stromen altijd in vanaf middelbare graad.\r\nToch inschrijven?"));
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 2);
}

TEST_F(DkoiwoudTest, TheGroupPageShowsTheGroupsOfTheChoiceAndWritesFeesAndExperiment)
{
    TDKOGraadLeerjaarFrame* g = NaarGraadpagina(QDate(), cInes);
    ASSERT_NE(g, nullptr);
    KiesDomein(*g, "Muziek");
    KiesGraadLeerjaar(*g, "04", "2");
    // Not official: only the "99" groups.
    g->CBNietOfficieel->setChecked(true);
    // Being unofficial does not lift the question about the previous year, so it still needs an
    // answer.
    FDialogs.ExpectQuestion(mrYes, S("geen jaar gevolgd"));
    Volgende();
    auto* a = dynamic_cast<TDKOAdmGroepFrame*>(Wizard().PaginaVan(TRol::rAdmGroep));
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(Wizard().HuidigePagina(), 3);
    EXPECT_EQ(a->PTitle->text(), S("Leerling inschrijven stap 3  -  Keuze optie/administratieve groep"));
    // The group filter now demands a code that starts with "99", and just one group has the grade,
    // year, section and domain as well. With a single row the walk ends on that row, so Next can
    // take it without another Locate.
    EXPECT_EQ(Kolom(a->CDSAdmGroep, "AG_CODE"), QStringList({S("996605")}));
    EXPECT_TRUE(a->GetNextOK());
    // Leaving page 3 copies the group into the option: its id, the two fees, the option code and
    // the unofficial mark checked below. The domain id of the enrolment is checked at the end of
    // the same step.
    Volgende();
    TDKOOptie* optie = Wizard().Optie();
    ASSERT_NE(optie, nullptr);
    EXPECT_EQ(optie->Admgroep()->ID(), cInitiatie);
    EXPECT_TRUE(optie->NietOfficieel());
    EXPECT_EQ(optie->BedragNtOfficieel(), Currency(120));
    EXPECT_EQ(optie->BedragNtOfficieelRed(), Currency(80));
    EXPECT_EQ(optie->OptieParam()->Code(), S("PIA"));
    EXPECT_EQ(optie->OptieParam()->Description(), S("Piano"));
    EXPECT_EQ(Wizard().Inschrijving()->Domein()->ID(), 7703);

    // Back to page 2: the domain is chosen again; official, the adults'
    // section of the birth date.
    Trigger(FForm, "APrevious");
    // Two steps back: from page 4 to 3 and from 3 to 2.
    Trigger(FForm, "APrevious");
    ASSERT_EQ(Wizard().HuidigePagina(), 2);
    EXPECT_TRUE(g->CBNietOfficieel->isChecked());
    KiesDomein(*g, "Muziek");
    KiesGraadLeerjaar(*g, "04", "2");
    // The tick survived going back, so it has to be removed explicitly before the official groups
    // can show.
    g->CBNietOfficieel->setChecked(false);
    FDialogs.ExpectQuestion(mrYes, S("geen jaar gevolgd"));
    Volgende();
    // The same grade and year now give the other group: the condition on "99" is turned round and
    // 316604 takes the place of 996605.
    EXPECT_EQ(Kolom(a->CDSAdmGroep, "AG_CODE"), QStringList({S("316604")}));
    // A section "NVT" filters on the section of the birth date (adults).
    Trigger(FForm, "APrevious");
    KiesDomein(*g, "Muziek");
    KiesGraadLeerjaar(*g, "04", "2");
    // Chosen after the domain, grade and year, so that those steps cannot put the section back to
    // the one from the birth date.
    ASSERT_TRUE(g->CDSSelectSectie->Locate(S("P_CODE"), S("NVT")));
    FDialogs.ExpectQuestion(mrYes, S("geen jaar gevolgd"));
    Volgende();
    EXPECT_TRUE(a->CDSAdmGroep->Filter().contains(S("(AG_DKOSECTIE='02') or (AG_DKOSECTIE='')")))
        << a->CDSAdmGroep->Filter().toStdString();
    EXPECT_EQ(Kolom(a->CDSAdmGroep, "AG_CODE"), QStringList({S("316604")}));
    ASSERT_TRUE(a->CDSAdmGroep->Locate(S("AG_ID"), cMiddelbaarVolwassenen));
    Volgende();
    // The option is asked from the wizard again instead of trusting the pointer from before the
    // steps back. The unofficial mark must now be false, so the second pass has to overwrite what
    // the first one wrote.
    optie = Wizard().Optie();
    EXPECT_TRUE(optie->TijdelijkProject());
    EXPECT_FALSE(optie->NietOfficieel());
    EXPECT_EQ(optie->Admgroep()->Code(), S("316604"));
}

TEST_F(DkoiwoudTest, TheCriteriaTreeCountsOneInstrumentAndTakesTheClassGroup)
{
    TDKOKlasFrame* k = NaarKlaspagina("06", "1", cHogereGraad);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->PTitle->text(), S("Leerling inschrijven stap 4  -  Keuze klas of vak / leerkracht"));
    // Before any choice the criteria and their subjects have image 1; the heading and the free
    // choices have 0. The whole tree is compared, so the order of criteria and subjects is fixed
    // too.
    EXPECT_EQ(Boom(*k), QStringList({
                            S("0 Voor adm groep 316602 (Muziek - instrument, hogere graad, eerste jaar) moeten "
                              "de gevolgde vakken voldoen aan:"),
                            S("  1 Instrument: juist een instrument"),
                            S("    1 Piano (oud decreet)"),
                            S("    1 Viool (oud decreet)"),
                            S("    1 Gitaar (oud decreet)"),
                            S("  1 Muziekcultuur: muziekcultuur"),
                            S("    1 Muziekcultuur (oud decreet)"),
                            S("0 Keuzevakken"),
                        }));
    // The node at position 2, piano, is selected: its classes of the grade.
    EXPECT_EQ(k->TVCriteria->currentItem()->text(0), S("Piano (oud decreet)"));
    // The ids in the filter are those of three classes of this grade and year; the part OV_ID =
    // 31601 from the piano node reduces them to the one class shown.
    EXPECT_EQ(Kolom(k->CDSKlassen, "KL_CODE"), QStringList({S("HG-PIA")}));
    EXPECT_EQ(k->KlassenFilter(), S("(KL_ID IN (31602,31601,31603)) AND (((KL_DKOSECTIE_FKP is null) OR "
                                    "(KL_DKOSECTIE_FKP=7732) OR (KL_DKOSECTIE='NVT')))AND (OV_ID = 31601)"));
    EXPECT_EQ(k->BBevestiging->text(), S("Keuze bevestigen"));
    // Nothing has been chosen and both criteria are open, so Next is not allowed yet.
    EXPECT_FALSE(k->GetNextOK());

    // Piano of the class group brings the music culture of the group.
    ASSERT_TRUE(k->CDSKlassen->Locate(S("KL_ID"), cHGPiano));
    k->BBevestiging->click();
    // One click gives two lines: the chosen class first, then the other class of its group, which
    // was never selected itself.
    EXPECT_EQ(Lijnen(), QStringList({S("HG-PIA/3101"), S("HG-MCU/3104")})) << FDialogs.Texts().join(u'|').toStdString();
    // Leaves out the heading and "Keuzevakken". The career line hangs under its subject with image
    // 0, while subject and criterion turn to 2, also for music culture that came with the group.
    EXPECT_EQ(Boom(*k).mid(1, 7),
              QStringList({S("  2 Instrument: juist een instrument"), S("    2 Piano (oud decreet)"),
                           S("      0 Piano (oud decreet), klas Piano hogere graad, leerkracht Martens Sofie"),
                           S("    1 Viool (oud decreet)"), S("    1 Gitaar (oud decreet)"),
                           S("  2 Muziekcultuur: muziekcultuur"), S("    2 Muziekcultuur (oud decreet)")}));
    EXPECT_TRUE(k->CheckAllCriteria());
    // The filters are back.
    EXPECT_EQ(Kolom(k->CDSKlassen, "KL_CODE"), QStringList({S("HG-PIA")}));
    // The same class again asks; No adds nothing.
    FDialogs.ExpectQuestion(mrNo, S("Is het de bedoeling om deze klas een tweede keer toe te voegen ?"));
    k->BBevestiging->click();
    // Still two lines: the question comes before anything is added, so No also keeps the group's
    // second class from being added again.
    EXPECT_EQ(Lijnen().size(), 2);

    // A second instrument: two of the three, the criterion no longer holds.
    Kies(*k, Node(*k, S("Viool (oud decreet)")));
    ASSERT_TRUE(k->CDSKlassen->Locate(S("KL_ID"), cHGViool));
    k->BBevestiging->click();
    // "Juist een" means exactly one. With piano and violin together the criterion falls back to
    // image 1, though each subject by itself is a valid choice.
    EXPECT_EQ(Fradkoiwklas::ImageVan(Node(*k, S("Instrument: juist een instrument"))), 1);
    EXPECT_FALSE(k->CheckAllCriteria());

    // Removing the piano line removes its class group's line too.
    Kies(*k, Node(*k, S("Piano (oud decreet), klas Piano hogere graad, leerkracht Martens Sofie")));
    EXPECT_TRUE(k->BVerwijderen->isEnabled());
    k->BVerwijderen->click();
    // The line of HG-MCU had come with piano and leaves with it. Violin, added separately, stays;
    // the instrument criterion then holds again with one instrument, but music culture is open
    // once more.
    EXPECT_EQ(Lijnen(), QStringList({S("HG-VIO/3102")}));
    EXPECT_EQ(Fradkoiwklas::ImageVan(Node(*k, S("Instrument: juist een instrument"))), 2);
    EXPECT_EQ(Fradkoiwklas::ImageVan(Node(*k, S("Muziekcultuur: muziekcultuur"))), 1);

    // A choice under "Keuzevakken" counts for no criterion.
    Kies(*k, Node(*k, S("Keuzevakken")));
    EXPECT_EQ(k->BBevestiging->text(), S("Keuze toevoegen"));
    // The free choices node does not limit the classes to one subject, so the violin class can be
    // located from here although it is already in the option.
    ASSERT_TRUE(k->CDSKlassen->Locate(S("KL_ID"), cHGViool));
    k->BBevestiging->click();
    EXPECT_EQ(Lijnen(), QStringList({S("HG-VIO/3102"), S("HG-VIO/3102")}));
    ASSERT_EQ(Node(*k, S("Keuzevakken"))->childCount(), 1);
    // The second violin line does not count as a second instrument, otherwise the criterion would
    // drop to 1 as it did with piano and violin.
    EXPECT_EQ(Fradkoiwklas::ImageVan(Node(*k, S("Instrument: juist een instrument"))), 2);

    // An exemption of music culture: code "2".
    Kies(*k, Node(*k, S("Muziekcultuur (oud decreet)")));
    k->BVrijstelling->click();
    // Index 2 is the third line, after the two violin lines. The exemption is a career line of its
    // own, with the subject of the selected node and code "2".
    const TDKOLoopbaan* vrij = Wizard().Optie()->Loopbanen()->GetLoopbaan(2);
    EXPECT_EQ(vrij->Vrijstelling()->Code(), S("2"));
    EXPECT_EQ(vrij->Vrijstelling()->Description(), S("Vrijgesteld"));
    EXPECT_EQ(vrij->OffVak()->Code(), S("3104"));
    // An exemption meets the criterion just as a class does: music culture was the last one open.
    EXPECT_TRUE(k->CheckAllCriteria());

    // Leaving: criteria met, one regular option: first option, code "02".
    EXPECT_TRUE(k->GetNextOK());
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 5) << FDialogs.Texts().join(u'|').toStdString();
    const TDKOOptie* optie = Wizard().Optie();
    EXPECT_TRUE(optie->VoldoetCriteria());
    EXPECT_FALSE(optie->TweedeOptie());
    // Code and id must belong together, because the stored enrolment keeps the id: the full run
    // finds 7782 back in DKV_FINANCIERBAARHEID_FKP.
    EXPECT_EQ(optie->Financierbaarheid()->Code(), S("02"));
    EXPECT_EQ(optie->Financierbaarheid()->ID(), 7782);
}

// The whole old-decree wizard through its widgets on the demo school as it
// is, on a work date in 2017: Ines found through the pupil search, the
// higher grade's first year proposed from her music history, the group of
// that year, piano with the class group's music culture, then the courses,
// rental and payments pages, the confirmation and the commit.
TEST_F(DkoiwoudDemoTest, AFullRunOfTheOldDecreeWizardStoresTheEnrolment)
{
    // Registered on the test's server before the wizard opens, so that the jobs are there when the
    // later pages and the commit need them.
    Cursoudemodulejobs::RegisterCursoudemoduleJobs(FServer.Server());
    // Ines may already have enrolments in the demo, so the count before the run is kept and the
    // check at the end expects one more.
    const int voor = Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = %1").arg(cInes)).toInt();
    FForm = OpenFromMenu<TDKOInschrijfWizardForm>(true);
    ASSERT_NE(FForm, nullptr);
    EXPECT_EQ(FMain->FindScreenAction(TDKOInschrijfWizardForm::StaticClassName())->text(),
              S("Inschrijfwizard Oud decreet (tot en met schooljaar 2017)"));
    // Neither SetDatum nor StartWizard is called here: opening the menu entry has to bring the
    // wizard to page 1 by itself, with the work date of SetUp.
    ASSERT_EQ(Wizard().HuidigePagina(), 1) << FDialogs.Texts().join(u'|').toStdString();

    // The pupil page: her birth date, no national number; the search lists
    // her and she is chosen as the existing pupil.
    auto* p = dynamic_cast<TInsLeerlingFrame*>(Wizard().PaginaVan(TRol::rLeerling));
    ASSERT_NE(p, nullptr);
    p->EGeboortedatum->SetDate(QDate(1992, 2, 28));
    p->CBRRgeweigerd->setChecked(true);
    // Becomes true only when the search window came up, listed Ines and enabled OK. The assertion
    // after the click therefore covers these three steps together.
    bool gekozen = false;
    // Set before the click because the window is modal: BSearch->click() does not return until it
    // has been closed.
    Modaldialogs::OnModalWindow<TSearchDKOLeerlingForm>([&gekozen](TSearchDKOLeerlingForm& zoek) {
        if (zoek.cdsLeerling()->Locate(S("LL_ID"), cInes)) {
            zoek.RBBestaand()->click();
            // Read before OK is clicked, which closes the window. Choosing the existing pupil is
            // what should enable the button.
            gekozen = zoek.BOK()->isEnabled();
            zoek.BOK()->click();
        }
        // The way out when Ines is not listed or OK did not close the window. Without it the modal
        // window would stay open and the test would hang instead of fail.
        if (zoek.isVisible())
            zoek.BAnnuleren()->click();
    });
    p->BSearch->click();
    ASSERT_TRUE(gekozen) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_TRUE(p->Geidentificeerd()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(p->ENaam->text(), S("Ceulemans"));
    // Her birthplace, which the demo does not hold: Gent.
    EXPECT_FALSE(p->GetNextOK());
    // The row with id 0 is absent in this fixture, so an existing municipality is chosen. The
    // checks around it show that the birth place was the one thing holding the page.
    p->SCGebGemeente->SetLookupID(1);
    EXPECT_TRUE(p->GetNextOK());
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 2) << FDialogs.Texts().join(u'|').toStdString();

    // The grade page: music, the first year of the higher grade proposed
    // after the middle grade's third year of 2016, no question.
    auto* g = dynamic_cast<TDKOGraadLeerjaarFrame*>(Wizard().PaginaVan(TRol::rKeuze));
    ASSERT_NE(g, nullptr);
    KiesDomein(*g, "Muziek");
    EXPECT_EQ(Code(g->CDSGraad) + S("/") + Code(g->CDSLeerjaar), S("06/1"));
    // From here on the dialogs are left to accumulate up to the payments page, where the list must
    // still be empty.
    FDialogs.Clear();
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 3) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FDialogs.Count(), 0) << FDialogs.Texts().join(u'|').toStdString();

    // The group page: the official music group of that grade and year.
    auto* a = dynamic_cast<TDKOAdmGroepFrame*>(Wizard().PaginaVan(TRol::rAdmGroep));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Kolom(a->CDSAdmGroep, "AG_CODE"), QStringList({S("316602")}));
    // Makes the group the current record again after Kolom has walked through the list.
    ASSERT_TRUE(a->CDSAdmGroep->Locate(S("AG_ID"), cHogereGraad));
    EXPECT_TRUE(a->GetNextOK());
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 4) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Wizard().Optie()->Admgroep()->Code(), S("316602"));

    // The class page: the criteria of the group, piano's class chosen.
    auto* k = dynamic_cast<TDKOKlasFrame*>(Wizard().PaginaVan(TRol::rKlas));
    ASSERT_NE(k, nullptr);
    // value(1) gives an empty string when the tree is too short, so a missing criterion fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(Boom(*k).value(1), S("  1 Instrument: juist een instrument"));
    EXPECT_EQ(k->TVCriteria->currentItem()->text(0), S("Piano (oud decreet)"));
    EXPECT_EQ(Kolom(k->CDSKlassen, "KL_CODE"), QStringList({S("HG-PIA")}));
    ASSERT_TRUE(k->CDSKlassen->Locate(S("KL_ID"), cHGPiano));
    k->BBevestiging->click();
    ASSERT_TRUE(k->GetNextOK()) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(Lijnen(), QStringList({S("HG-PIA/3101"), S("HG-MCU/3104")}));
    // Leaving: the criteria met, a first option financed with code "02";
    // the courses page, then (no rental to extend) the payments page, left
    // without a payment after its question.
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 5) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_TRUE(Wizard().Optie()->VoldoetCriteria());
    EXPECT_FALSE(Wizard().Optie()->TweedeOptie());
    EXPECT_EQ(Wizard().Optie()->Financierbaarheid()->Code(), S("02"));
    Volgende();
    // Page 6, for the rentals, is passed over, so the number goes from 5 to 7 in one step.
    ASSERT_EQ(Wizard().HuidigePagina(), 7) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    // Leaving without a payment is allowed but has to be confirmed, so Yes is queued before Next.
    FDialogs.ExpectQuestion(mrYes, S("Er zijn geen betalingen ingegeven. Toch verdergaan?"));
    Volgende();
    // Kept to express the log page as the one after the confirmation.
    const int bevestigingPagina = Wizard().HuidigePagina();
    ASSERT_EQ(bevestigingPagina, 8) << FDialogs.Texts().join(u'|').toStdString();
    auto* bevestiging = dynamic_cast<TDKOBevestigingsFrame*>(Wizard().PaginaVan(TRol::rBevestiging));
    // On the confirmation the Next button carries the caption for executing: the following
    // Volgende stores the enrolment.
    EXPECT_EQ(Wizard().BNext->text(), S("Uitvoeren"));
    ASSERT_EQ(bevestiging->TSConfirm->topLevelItemCount(), 1);
    EXPECT_EQ(bevestiging->TSConfirm->topLevelItem(0)->text(0), S("Leerling 1"));
    // A click toggles the box, so it is given only when the box is on; otherwise it would switch
    // the form on.
    if (bevestiging->CBInschrijfingsfiche->isChecked())
        bevestiging->CBInschrijfingsfiche->click();
    Volgende();

    ASSERT_EQ(Wizard().HuidigePagina(), bevestigingPagina + 1) << FDialogs.Texts().join(u'|').toStdString();
    auto* uit = dynamic_cast<TDKOInschrijvingLogFrame*>(Wizard().PaginaVan(TRol::rExecute));
    ASSERT_NE(uit, nullptr);
    // isVisibleTo asks whether the panel would show if the log page did, so the answer does not
    // depend on the window being on screen. On failure the log itself is printed.
    EXPECT_TRUE(uit->PAllesCorrect->isVisibleTo(uit)) << uit->Log().join(u'\n').toStdString();
    EXPECT_TRUE(uit->Log().contains(S("Klaar."))) << uit->Log().join(u'\n').toStdString();
    // Ines's new enrolment with a register number, its option in the higher
    // grade and the two course lines of the class group.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM INUIT WHERE IU_LEERLING_FK = %1").arg(cInes)).toInt(), voor + 1);
    // Follows the course lines through the option to the enrolment and limits them to the chosen
    // group, so older careers of Ines stay out. The sorting puts HG-MCU before HG-PIA, unlike the
    // order in which they were added.
    EXPECT_EQ(Rows(S("SELECT KL_CODE FROM DKOLOOPBAAN JOIN KLAS ON KL_ID = DKB_KLAS_FK JOIN DKOVERIFICATIE ON DKV_ID = "
                     "DKB_DKOVERIFICATIE_FK JOIN INUIT ON IU_ID = DKV_INUIT_FK WHERE IU_LEERLING_FK = %1 AND "
                     "DKV_ADMGROEP_FK = %2 ORDER BY KL_CODE")
                       .arg(cInes)
                       .arg(cHogereGraad)),
              (QStringList{S("HG-MCU"), S("HG-PIA")}));
    EXPECT_EQ(Value(S("SELECT DKV_FINANCIERBAARHEID_FKP FROM DKOVERIFICATIE JOIN INUIT ON IU_ID = DKV_INUIT_FK WHERE "
                      "IU_LEERLING_FK = %1 AND DKV_ADMGROEP_FK = %2")
                        .arg(cInes)
                        .arg(cHogereGraad))
                  .toInt(),
              7782);
    EXPECT_FALSE(Value(S("SELECT MAX(IU_STAMBOEKNUMMER) FROM INUIT WHERE IU_LEERLING_FK = %1 AND IU_SCHOOL_FK = 7702")
                           .arg(cInes))
                     .isNull());
}

TEST_F(DkoiwoudTest, AGroupWithoutCriteriaTheEmptyClassFilterAndTheClassGroupError)
{
    TDKOKlasFrame* k = NaarKlaspagina("04", "2", cMiddelbaarVolwassenen);
    ASSERT_NE(k, nullptr);
    const QStringList boom = Boom(*k);
    // An assertion, because the next line reads index 1. The three nodes are the heading, the one
    // saying that no standard is defined, and the free choices.
    ASSERT_EQ(boom.size(), 3);
    EXPECT_EQ(boom.at(1), S("  0 Geen standaard gedefinieerd"));
    // Without criteria nothing can be unmet, so the check succeeds before any class has been
    // chosen.
    EXPECT_TRUE(k->CheckAllCriteria());
    // Position 2 is "Keuzevakken".
    EXPECT_EQ(k->TVCriteria->currentItem()->text(0), S("Keuzevakken"));
    // With no subject node selected both classes of the grade are listed. The walk leaves the
    // cursor at the end, so the piano class is located again further down.
    EXPECT_EQ(Kolom(k->CDSKlassen, "KL_CODE"), QStringList({S("MG-MCU"), S("MG-PIA")}));

    // The other class of the group has no subject node: the error, the
    // chosen class stays, the filters come back.
    const QString filter = k->CDSKlassen->Filter();
    // This class belongs to a group with MG-MCU. Its own line can go under "Keuzevakken", but the
    // second class is looked up by subject node and this tree has none.
    ASSERT_TRUE(k->CDSKlassen->Locate(S("KL_ID"), cMGPiano));
    k->BBevestiging->click();
    ASSERT_FALSE(FDialogs.Texts().isEmpty());
    EXPECT_EQ(FDialogs.Texts().last(), S("Geen criteria gevonden voor klas MG-MCU uit de klassengroep."));
    // The error concerns the second class; the line of the chosen one had already been added and
    // is not taken back.
    EXPECT_EQ(Lijnen(), QStringList({S("MG-PIA/3101")}));
    // Looking up the group's classes changes the filters for a while. They must be restored on the
    // error path too, or the page would go on showing the wrong classes and subjects.
    EXPECT_EQ(k->CDSKlassen->Filter(), filter);
    EXPECT_FALSE(k->CDSVakken->Filtered());
    EXPECT_EQ(Node(*k, S("Keuzevakken"))->childCount(), 1);

    // Leaving: no criteria, so they are met.
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 5);
    EXPECT_TRUE(Wizard().Optie()->VoldoetCriteria());
    // Experiment of the group within its years: code "09".
    EXPECT_EQ(Wizard().Optie()->Financierbaarheid()->Code(), S("09"));
}

TEST_F(DkoiwoudTest, NoClassOfTheGradeOpensTheSubjectTabWithTheEmptyFilter)
{
    TDKOKlasFrame* k = NaarKlaspagina("06", "1", cHogereGraad);
    ASSERT_NE(k, nullptr);
    // No class of 2017 has the flag of the higher grade's second year.
    Wizard().Optie()->Leerjaar()->SetCode(S("2"));
    // The click makes the page build the class list again, this time with the year that was
    // changed in the option just before.
    Kies(*k, Node(*k, S("Viool (oud decreet)")));
    // No class ids were found, so KlasFilter starts with the condition that is never true.
    EXPECT_TRUE(k->KlassenFilter().startsWith(S("(1=0) AND ("))) << k->KlassenFilter().toStdString();
    EXPECT_TRUE(k->CDSKlassen->IsEmpty());
    EXPECT_EQ(k->Pages->currentWidget(), k->TSVakLeerkracht);
    EXPECT_EQ(k->Pages->tabText(k->Pages->currentIndex()), S("Keuze vak / leerkracht/ vestiging"));
    // A subject with a teacher at an establishment.
    EXPECT_FALSE(k->BBevestiging->isEnabled());
    // The establishment comes first; choosing it also has to reach FVPID, which the page uses for
    // the new line.
    k->LEVestigingsPlaats->SetLookupID(7702);
    EXPECT_EQ(k->FVPID, 7702);
    ASSERT_TRUE(k->CDSVakken->Locate(S("IV_ID"), 31602));
    ASSERT_TRUE(k->CDSLeerkrachten->Locate(S("PS_ID"), 4));
    // The two Locate calls only move the cursors, so the state of the buttons is refreshed
    // explicitly before it is checked.
    k->UpdateButtons();
    EXPECT_TRUE(k->BBevestiging->isEnabled());
    k->BBevestiging->click();
    ASSERT_EQ(Wizard().Optie()->Loopbanen()->Count(), 1) << FDialogs.Texts().join(u'|').toStdString();
    const TDKOLoopbaan* lijn = Wizard().Optie()->Loopbanen()->GetLoopbaan(0);
    EXPECT_EQ(lijn->OffVak()->Code(), S("3102"));
    EXPECT_EQ(lijn->Leerkracht()->Description(), S("Coppens Pieter"));
    EXPECT_EQ(lijn->VestigingsPlaats()->ID(), 7702);
    // The line holds subject, teacher and establishment, but no class. The subject node still
    // turns to image 2, so a choice without a class counts for the tree as well.
    EXPECT_TRUE(lijn->Klas()->IsEmpty());
    EXPECT_EQ(Fradkoiwklas::ImageVan(Node(*k, S("Viool (oud decreet)"))), 2);
    // The same subject, teacher and establishment again asks; No adds
    // nothing.
    Kies(*k, Node(*k, S("Viool (oud decreet), leerkracht Coppens Pieter")));
    // The line itself is selected this time, and the subject, teacher and establishment are still
    // those of the first choice, which makes it a repetition.
    FDialogs.ExpectQuestion(mrNo, S("Is het de bedoeling om deze vak/leerkracht/vestigingsplaats een tweede keer "
                                    "toe te voegen ?"));
    k->BBevestiging->click();
    EXPECT_EQ(Wizard().Optie()->Loopbanen()->Count(), 1);
    // Without a teacher the line says so.
    k->CBNoLeerkracht->setChecked(true);
    // With the box ticked the line has no teacher and differs from the first one, so it is added
    // without a question being queued.
    k->BBevestiging->click();
    ASSERT_EQ(Wizard().Optie()->Loopbanen()->Count(), 2);
    EXPECT_NE(Node(*k, S("Viool (oud decreet), nog geen leerkracht toegekend")), nullptr);
}

TEST_F(DkoiwoudTest, AFaultyHistoryIsShownAndTheSaveGoesOn)
{
    // Ines's stored enrolment of 2017 holds an option of a group whose grade
    // code ("LG") is no number.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_CARRIERE) VALUES (31691, 97403, 7702, '2017-09-01', '2018-06-30', 6)"));
    // The four inserts form one chain with id 31691: enrolment, its arts record, the option on
    // group 7704 and a course line. They are made before the wizard opens, so that the history is
    // there when it is read.
    Exec(S("INSERT INTO DKOINUIT (DIU_ID, DIU_INUIT_FK) VALUES (31691, 31691)"));
    Exec(S("INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FINANCIERBAARHEID_FKP) VALUES "
           "(31691, 31691, 7704, 7782)"));
    Exec(S("INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_OFFICIEELVAK_FK, "
           "DKB_INGERICHTVAK_FK) VALUES (31691, 31691, '2017-09-01', '2018-06-30', 7704, 7704)"));
    // The proposal and the choice of "06"/"1" do not stumble over the faulty option; it matters
    // only when the class page is left and the financing is calculated.
    TDKOKlasFrame* k = NaarKlaspagina("06", "1", cHogereGraad);
    ASSERT_NE(k, nullptr);
    Kies(*k, Node(*k, S("Viool (oud decreet)")));
    ASSERT_TRUE(k->CDSKlassen->Locate(S("KL_ID"), cHGViool));
    k->BBevestiging->click();
    Volgende();
    // The error is shown and the wizard still moves on: a fault in old data must not stop a new
    // enrolment.
    EXPECT_EQ(Wizard().HuidigePagina(), 5) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_FALSE(FDialogs.Texts().isEmpty());
    // The text of the conversion error follows the page's own sentence directly, with no blank or
    // full stop between them, and the comparison expects it that way.
    EXPECT_EQ(FDialogs.Texts().last().toStdString(),
              std::string("Kan de financierbaarheid niet bepalen door incorrecte gegevens in het verleden'LG' is not a "
                          "valid integer value"));
    // Violin alone leaves the music culture criterion open, so false fits the choice made here and
    // is written even though the financing could not be determined.
    EXPECT_FALSE(Wizard().Optie()->VoldoetCriteria());
}

} // namespace
