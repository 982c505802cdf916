/*
 * Exercises the check of a certificates line, mostly through tables of cases in which one pupil's
 * record meets one set of group facts. Each case builds a fresh shipment, message and line, runs
 * the line's own check and compares the whole error list, so the order of the messages counts as
 * much as their text. The group facts reach the check through a callback on the shipment, which
 * also counts how often it is asked. The first test covers the fixed-width text form instead, and
 * the last one follows when the group facts are requested and kept.
 */
#include "Bericht0260.h"
#include "Tellingtestdata.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Tellingtest;

namespace {

// What the shipment's owner knows about the pupil's group; no value: the
// owner knows nothing (the group's main structure stays unknown).
struct TGroep
{
    // The defaults are placeholders: a case sets just the facts its rule should look at.
    // TGroep{hs312}, for instance, fixes the main structure and leaves grade and years at '?' or
    // blank, so a rule for that structure has to manage without them.
    THoofdStructuur HS = hs311;
    char Graad = '?';
    char Leerjaar = ' ';
    char LeerjaarInGraad = '?';
    const char* Onderwijsvorm = "";
    const char* Opleidingsvorm = "";
    int SoortLeerjaar = 0;
    int Studierichting = 0;
};

// The values that vary per case, filled by position in the tables: {4, 5, 'N', ' ', ' ', 'J'}
// means OA 4, SB 5, diploma N, certificate and AB blank, BB J. Reordering the members would
// silently change the meaning of the rows, because the last four share one type. An empty {} gives
// the defaults, which pass the check when the group is unknown.
struct TAttesten
{
    int OA = 4;
    int SB = 99;
    char Diploma = 'N';
    // 0: code 0 (empty).
    char Certificaat = ' ';
    char AB = ' ';
    char BB = ' ';
};

QChar Teken(char c)
{
    // Keeps two kinds of "not filled in" apart: 0 becomes a null QChar, while ' ' stays a real
    // space. The tables use both, since the check has to accept either one as empty.
    return c ? QChar(QLatin1Char(c)) : QChar();
}

// A certificates message holding one pupil's record; the owner answers for
// the group as the case says.
struct TStudiebewijsOpbouw
{
    // The callback set in the constructor captures this and counts in Gevraagd, so the object must
    // stay where it was built. A copy would carry a callback that still counts in the original.
    TZerozuZending Zending;
    TZerozuBericht* Bericht = nullptr;
    TStudiebewijzenLijn* Lijn = nullptr;
    int Gevraagd = 0;

    // Everything the check reads is set here, with fixed valid values for whatever a case does not
    // vary. The main structure hs goes into the header and the line, whereas the group has its own
    // in TGroep::HS; a case has to keep the two in agreement.
    TStudiebewijsOpbouw(THoofdStructuur hs, std::optional<TGroep> groep, int admGroep, const TAttesten& a)
    {
        Zending.SetInstellingsNummer(Instelling);
        // The group is captured by value, because the parameter is gone by the time the check asks
        // for it.
        Zending.OnGetAdmGroepInfo = [this, groep](TAdmgroepInfo& info) {
            // Counted before the test for an empty group, so a request that gets no answer counts
            // too.
            ++Gevraagd;
            if (!groep)
                return;
            // Only the facts from TGroep are filled in. The group's code is not among them, which
            // lets the last test see that AdmGroepCode comes from elsewhere.
            info.hoofdstr = groep->HS;
            info.graad = QLatin1Char(groep->Graad);
            info.leerjaar = QLatin1Char(groep->Leerjaar);
            info.leerjaaringraad = QLatin1Char(groep->LeerjaarInGraad);
            info.Onderwijsvorm = QString::fromLatin1(groep->Onderwijsvorm);
            info.OPleidingsVorm = QString::fromLatin1(groep->Opleidingsvorm);
            info.SoortLeerjaar = groep->SoortLeerjaar;
            info.studierichtingCode = groep->Studierichting;
        };
        Bericht = new TLeerlingStudiebewijzenBericht(&Zending);
        MaakHeader(Bericht, hs, QDate(2020, 6, 30));
        Lijn = TZendingLijn::Create<TStudiebewijzenLijn>(&Zending, Bericht);
        Lijn->SetInstellingsNummer(Instelling);
        Lijn->SetHoofdStructuur(hs);
        Lijn->SetStamboekNummer(101400123);
        Lijn->SetVestigingsPlaats(1);
        Lijn->SetHuidigeAdmGroep(admGroep);
        Lijn->SetFinancierBaarheid(2);
        Lijn->SetTaalregime(1);
        // The casts narrow int to qint8. The tables stay between 0 and 99, which fits; a value
        // above 127 would reach the line as a different number.
        Lijn->SetOrienteringsAttest(qint8(a.OA));
        Lijn->SetStudieBewijs(qint8(a.SB));
        Lijn->SetDiplomaVerpleegkunde(Teken(a.Diploma));
        Lijn->SetCertificaat(Teken(a.Certificaat));
        Lijn->SetStudiebewijsAB(Teken(a.AB));
        Lijn->SetGetuigSchriftBB(Teken(a.BB));
        SluitAf(Bericht);
    }

    QStringList Check()
    {
        // The errors are read after the check has run and in the order in which they were
        // reported. A test may change fields of Lijn between building and calling this.
        Lijn->Check();
        return Lijn->Errors();
    }
};

// Shared tail of the four "not allowed" messages below. It has to be defined above them: globals
// in one source file are initialised in order of definition, and the others append this string
// while they are being built.
const QString Verboden =
    QStringLiteral(" mag niet ingevuld worden bij deze adm. groep of oriënteringsattest/studiebewijs combinatie");
const QString DiplomaVerboden = QStringLiteral("Diploma verpleegkunde") + Verboden;
const QString CertificaatVerboden = QStringLiteral("Certificaat modulair stelsel") + Verboden;
const QString ABVerboden = QStringLiteral("Studiebewijs alternerende beroepsopleiding") + Verboden;
const QString BBVerboden = QStringLiteral("Getuigschrijft basiskennis bedrijfsbeheer") + Verboden;
const QString ABVerplicht = QStringLiteral("Studiebewijs alternerende beroepsopleiding is verplicht");
const QString BBVerplicht =
    QStringLiteral("Getuigschrift basiskennis bedrijfsbeheer is verplicht in te vullen voor deze adm.groep");
const QString OAMoetVier = QStringLiteral("Orienteringsattest moet 4 zijn");

// For combinations that leave a single certificate value. The first arg fills %1 and the second
// %2, so SBMoet(99, 1) reads "Studiebewijs (99) moet 1 zijn ...": the value found comes first, the
// required one second.
QString SBMoet(int sb, int n)
{
    return QStringLiteral("Studiebewijs (%1) moet %2 zijn voor deze adm. groep en oriënteringsattest").arg(sb).arg(n);
}

// For combinations where the message names no required value, just the one that was refused.
QString SBOngeldig(int sb)
{
    return QStringLiteral("Ongeldig studiebewijs (%1) voor deze adm. groep en oriënteringsattest").arg(sb);
}

QString OAOngeldig(int oa)
{
    return QStringLiteral("Ongeldig oriënteringsattest (%1) voor deze adm.groep").arg(oa);
}

// One table row, filled by position. Groep set to nullopt means the owner gives no answer, and an
// empty Fouten means the line must be accepted without any message.
struct TGeval
{
    const char* Naam;
    THoofdStructuur HS;
    std::optional<TGroep> Groep;
    int AdmGroep;
    TAttesten Attesten;
    QStringList Fouten;
};

void Toets(const TGeval& g)
{
    // The expectation below fails inside this shared function, so the trace is what tells which
    // row was at fault. It is a non-fatal expectation, so the remaining rows still run.
    SCOPED_TRACE(g.Naam);
    TStudiebewijsOpbouw opbouw(g.HS, g.Groep, g.AdmGroep, g.Attesten);
    EXPECT_EQ(opbouw.Check(), g.Fouten);
}

// Groups of the secondary school.
TGroep Secundair(char graad, char leerjaarInGraad, const char* vorm = "ASO", int soort = 0, int richting = 0)
{
    // HS stays hs311 and Leerjaar stays blank: these groups are identified by grade and year
    // within the grade, not by the plain year.
    TGroep g;
    g.Graad = graad;
    g.LeerjaarInGraad = leerjaarInGraad;
    g.Onderwijsvorm = vorm;
    g.SoortLeerjaar = soort;
    g.Studierichting = richting;
    return g;
}

TGroep Modulair(char graad)
{
    // Kind of year 14 is what makes the group modular; the special secondary rows use the same
    // number for their modular years.
    TGroep g = Secundair(graad, '1', "BSO", 14);
    return g;
}

// Special secondary education by training form and year.
TGroep Opleidingsvorm(const char* vorm, char leerjaar, int soort = 0)
{
    // Graad and LeerjaarInGraad stay '?', so the outcome of these rows has to follow from the
    // training form, the plain year and the kind of year.
    TGroep g;
    g.HS = hs321;
    g.Opleidingsvorm = vorm;
    g.Leerjaar = leerjaar;
    g.SoortLeerjaar = soort;
    return g;
}

} // namespace

TEST(TStudiebewijzenLijn, WritesAndReadsItsLayout)
{
    // The letters N, D, A and J all differ, so two swapped one-character fields would show up in
    // the text.
    TStudiebewijsOpbouw opbouw(hs311, Secundair('2', '2'), 3456, {6, 1, 'N', 'D', 'A', 'J'});
    const QString tekst = opbouw.Lijn->GetLine();
    // Fatal on purpose: the checks further down slice the text at fixed positions and write to
    // index 120, which needs the full length.
    ASSERT_EQ(tekst.size(), 210);
    EXPECT_EQ(tekst.left(30), QStringLiteral("026001000001012345311101400123"));
    // After group 003456 come 02 for funding, 1 for the language, 6 for OA, 01 for SB and the four
    // letters. These 19 characters end at position 49, and the 161 blanks that follow make up the
    // 210.
    EXPECT_EQ(tekst.mid(30, 19), QStringLiteral("0010034560216" "01NDAJ"));
    EXPECT_EQ(tekst.mid(49), QString(161, QLatin1Char(' ')));
    EXPECT_EQ(opbouw.Lijn->GetFieldCount(), 17);
    // Field numbers start at 1: number 17, the blank tail, is also the field count.
    EXPECT_EQ(opbouw.Lijn->GetFieldNames(11), QStringLiteral("Oriënteringsattest"));
    EXPECT_EQ(opbouw.Lijn->GetFieldNames(13), QStringLiteral("Diploma verpleegkund"));
    EXPECT_EQ(opbouw.Lijn->GetFieldNames(17), QStringLiteral("Blankos"));

    // Created without a message, so the test itself holds the line and frees it through the
    // unique_ptr.
    std::unique_ptr<TStudiebewijzenLijn> terug(TZendingLijn::Create<TStudiebewijzenLijn>(&opbouw.Zending, nullptr));
    terug->SetAsString(tekst);
    EXPECT_TRUE(terug->Errors().isEmpty()) << terug->Errors().join(QLatin1Char('|')).toStdString();
    // Writing the parsed line again must give the same text, which also covers the fields that are
    // not read back one by one below.
    EXPECT_EQ(terug->GetLine(), tekst);
    EXPECT_EQ(terug->HuidigeAdmGroep(), 3456);
    EXPECT_EQ(terug->OrienteringsAttest(), 6);
    EXPECT_EQ(terug->StudieBewijs(), 1);
    EXPECT_EQ(terug->GetuigSchriftBB(), QLatin1Char('J'));

    QString vuil = tekst;
    // Index 120 lies in the blank tail, which runs from 49 to 209, so the real fields stay intact
    // and only the tail can be reported.
    vuil[120] = QLatin1Char('x');
    std::unique_ptr<TStudiebewijzenLijn> slecht(TZendingLijn::Create<TStudiebewijzenLijn>(&opbouw.Zending, nullptr));
    slecht->SetAsString(vuil);
    EXPECT_EQ(slecht->Errors(),
              QStringList{QStringLiteral("TStudiebewijzenLijn : Einde lijn bevat onzin: \"x\" (161 van 210)")});
}

TEST(TStudiebewijzenLijn, ValueRulesAndTheDeferredDecision)
{
    const TGroep graad1 = Secundair('1', '1');
    // The last two rows carry the same line and differ only in the group: without facts OA 7 with
    // SB 99 passes, with second grade, second year it gives five errors. That shows which messages
    // depend on the owner's answer. In the row with every value wrong the group is unknown as
    // well, so no grade messages mix with the value messages. OA 12 gives two errors, first for
    // the field width and then for the value.
    const TGeval gevallen[] = {
        {"uitgesteld, lege attesten", hs311, graad1, 3456, {0, 16, 'N', 0, 0, 0}, {}},
        {"uitgesteld, blanco attesten", hs311, graad1, 3456, {0, 17, 'N', ' ', ' ', ' '}, {}},
        {"uitgesteld met studiebewijs 1",
         hs311,
         graad1,
         3456,
         {0, 1, 'N', ' ', ' ', ' '},
         {QStringLiteral("Bij uitgestelde beslissing mag alleen studiebewijs 11, 16 of 17 gebruikt worden")}},
        // The deferred decision ends the check before the grade rules.
        {"uitgesteld met extra attesten",
         hs311,
         graad1,
         3456,
         {0, 11, 'J', 'M', 'G', 'N'},
         {DiplomaVerboden, CertificaatVerboden, ABVerboden, BBVerboden}},
        {"elke waarde fout",
         hs313,
         std::nullopt,
         3456,
         {5, 4, 'X', 'Q', 'B', 'Z'},
         {QStringLiteral("Hoofdstructuur niet toegelaten"), QStringLiteral("Ongeldig oriënteringsattest: 5"),
          QStringLiteral("Ongeldig studiebewijs: 4"), QStringLiteral("Ongeldig Diploma verpleegkunde: X"),
          QStringLiteral("Ongeldig Certificaat: Q"),
          QStringLiteral("Ongeldig studiebewijs alternerende beroepsopleiding: B"),
          QStringLiteral("Ongeldig getuigschrift basiskennis bedrijfsbeheer: Z")}},
        // Two digits do not fit the field either.
        {"oriënteringsattest boven 9", hs311, std::nullopt, 3456, {12, 99, 'J', 'D', 'A', 'N'},
         {QStringLiteral("Waarde 12 past niet in veld \"Oriënteringsattest\" (1 posities)"),
          QStringLiteral("Ongeldig oriënteringsattest: 12")}},
        // The owner knows nothing of the group: rules 1 to 10 only.
        {"groep zonder gegevens", hs311, std::nullopt, 3456, {7, 99, 'J', 'M', 'A', 'J'}, {}},
        {"dezelfde lijn in de tweede graad", hs311, Secundair('2', '2'), 3456, {7, 99, 'J', 'M', 'A', 'J'},
         {SBMoet(99, 1), DiplomaVerboden, CertificaatVerboden, ABVerboden, BBVerboden}},
    };
    for (const TGeval& g : gevallen)
        Toets(g);

    // The default certificates raise nothing when the group is unknown, so the two errors can only
    // come from the funding and language values set afterwards.
    TStudiebewijsOpbouw fin(hs311, std::nullopt, 3456, {});
    fin.Lijn->SetFinancierBaarheid(1);
    fin.Lijn->SetTaalregime(2);
    EXPECT_EQ(fin.Check(), (QStringList{QStringLiteral("Ongeldige financierbaarheid: 1"),
                                         QStringLiteral("Ongeldig taalregime: 2")}));
}

TEST(TStudiebewijzenLijn, ModularAndSkippedGradeRules)
{
    // A wrong OA does not always end the judgement. Where OA has to be 4, as in the modular H and
    // part-time rows, a wrong SB is reported as well: OA 9 with SB 5 gives both messages. In the
    // SB 14 row with BB J, OA 4 is refused and SB 14 is not mentioned. Blank and null BB must have
    // the same effect, hence the two rows that differ only in that.
    const TGeval gevallen[] = {
        // The one group whose pupils may earn the nursing diploma.
        {"modulair H, groep 37001", hs311, Modulair('H'), 37001, {4, 3, 'J', ' ', ' ', 'J'}, {}},
        {"modulair H, groep 37000", hs311, Modulair('H'), 37000, {4, 3, 'J', ' ', ' ', 'J'}, {DiplomaVerboden}},
        {"modulair H, alles fout",
         hs311,
         Modulair('H'),
         37001,
         {6, 1, 'N', 'M', 'A', ' '},
         {OAMoetVier, SBOngeldig(1), ABVerboden, BBVerplicht, CertificaatVerboden}},
        {"modulair andere graad", hs311, Modulair('3'), 3456, {4, 2, 'N', 'M', ' ', 'N'}, {}},
        {"modulair andere graad, fout",
         hs311,
         Modulair('3'),
         3456,
         {4, 5, 'J', ' ', 'G', ' '},
         {SBOngeldig(5), DiplomaVerboden, ABVerboden, BBVerplicht}},
        // SB 14 with OA 4 and no business certificate: nothing to judge.
        {"SB 14, OA 4, BB blanco", hs311, Secundair('2', '2'), 3456, {4, 14, 'N', ' ', ' ', ' '}, {}},
        {"SB 14, OA 4, BB leeg", hs311, Secundair('2', '2'), 3456, {4, 14, 'N', ' ', ' ', 0}, {}},
        {"SB 14, OA 4, BB J", hs311, Secundair('2', '2'), 3456, {4, 14, 'N', ' ', ' ', 'J'},
         {OAOngeldig(4), BBVerboden}},
        {"deeltijds", hs312, TGroep{hs312}, 3456, {4, 1, 'N', 'D', ' ', 'J'}, {}},
        {"deeltijds, fout", hs312, TGroep{hs312}, 3456, {9, 5, 'J', ' ', 'A', ' '},
         {OAMoetVier, SBOngeldig(5), DiplomaVerboden, ABVerboden, BBVerplicht}},
    };
    for (const TGeval& g : gevallen)
        Toets(g);
}

TEST(TStudiebewijzenLijn, FirstAndSecondGradeRows)
{
    // Many rows come in pairs that differ in one fact, so a failure points to one rule. OA 2 with
    // SB 5 passes for study direction 1 and is refused for direction 2, while OA 6 passes for
    // direction 2. In the second grade the year decides the certificate: the first year wants SB
    // 5, so SB 1 gives SBMoet(1, 5), and the second year accepts SB 1.
    const TGeval gevallen[] = {
        // Kind of year 17: a preparatory first year, then the first grade.
        {"1A soort 17 eerste jaar", hs311, Secundair('1', '1', "ASO", 17), 3456, {4, 5, 'N', ' ', ' ', ' '}, {}},
        {"1A soort 17 eerste jaar, fout", hs311, Secundair('1', '1', "ASO", 17), 3456, {1, 1, 'N', ' ', ' ', 'J'},
         {OAMoetVier, SBMoet(1, 5), BBVerboden}},
        {"soort 17 tweede jaar OA 2 SB 5", hs311, Secundair('1', '2', "ASO", 17), 3456, {2, 5, 'N', ' ', ' ', ' '},
         {}},
        {"soort 17 tweede jaar OA 4", hs311, Secundair('1', '2', "ASO", 17), 3456, {4, 5, 'N', ' ', ' ', ' '},
         {OAOngeldig(4)}},
        {"eerste graad tweede jaar OA 7", hs311, Secundair('1', '2'), 3456, {7, 1, 'N', ' ', ' ', ' '}, {}},
        {"eerste graad tweede jaar SB 5", hs311, Secundair('1', '2'), 3456, {7, 5, 'N', ' ', ' ', ' '},
         {SBOngeldig(5)}},
        {"eerste graad OA 3", hs311, Secundair('1', '2'), 3456, {3, 5, 'N', ' ', ' ', ' '}, {SBMoet(5, 99)}},
        {"eerste graad OA 8", hs311, Secundair('1', '2'), 3456, {8, 99, 'N', ' ', ' ', ' '}, {}},
        // Study direction 1 widens the orientation certificates allowed.
        {"eerste jaar richting 1 OA 2", hs311, Secundair('1', '1', "ASO", 0, 1), 3456, {2, 5, 'N', ' ', ' ', ' '},
         {}},
        {"eerste jaar richting 2 OA 2", hs311, Secundair('1', '1', "ASO", 0, 2), 3456, {2, 5, 'N', ' ', ' ', ' '},
         {OAOngeldig(2)}},
        {"eerste jaar richting 2 OA 6", hs311, Secundair('1', '1', "ASO", 0, 2), 3456, {6, 5, 'N', ' ', ' ', ' '},
         {}},
        {"tweede graad eerste jaar", hs311, Secundair('2', '1'), 3456, {1, 1, 'N', ' ', ' ', ' '}, {SBMoet(1, 5)}},
        {"tweede graad tweede jaar", hs311, Secundair('2', '2'), 3456, {2, 1, 'N', ' ', ' ', ' '}, {}},
        {"tweede graad OA 4", hs311, Secundair('2', '2'), 3456, {4, 1, 'N', ' ', ' ', ' '}, {OAOngeldig(4)}},
    };
    for (const TGeval& g : gevallen)
        Toets(g);
}

TEST(TStudiebewijzenLijn, ThirdAndFourthGradeRowsPerEducationForm)
{
    // Where BB is mandatory, 'N' counts as an answer and only a blank is refused: the preparatory
    // ASO year passes with 'N' and gives BBVerplicht with ' '. In other years the field must stay
    // empty, as in the first year of KSO, where 'J' is refused. The kind of year can change the
    // permitted SB within one form: for BSO, SB 2 passes with kind 3 and fails with kind 11.
    const TGeval gevallen[] = {
        {"ASO voorbereidend", hs311, Secundair('3', '1', "ASO", 5), 3456, {4, 5, 'N', ' ', ' ', 'N'}, {}},
        {"ASO voorbereidend zonder BB", hs311, Secundair('3', '1', "ASO", 5), 3456, {4, 5, 'N', ' ', ' ', ' '},
         {BBVerplicht}},
        {"ASO eerste jaar", hs311, Secundair('3', '1', "ASO"), 3456, {1, 5, 'N', ' ', ' ', ' '}, {}},
        {"ASO eerste jaar OA 4", hs311, Secundair('3', '1', "ASO"), 3456, {4, 5, 'N', ' ', ' ', ' '},
         {OAOngeldig(4)}},
        {"ASO tweede jaar", hs311, Secundair('3', '2', "ASO"), 3456, {4, 3, 'N', ' ', ' ', 'J'}, {}},
        {"ASO tweede jaar SB 2", hs311, Secundair('3', '2', "ASO"), 3456, {9, 2, 'N', ' ', ' ', ' '},
         {SBOngeldig(2), BBVerplicht}},
        {"KSO voorbereidend", hs311, Secundair('3', '2', "KSO", 5), 3456, {4, 5, 'N', ' ', ' ', 'J'}, {}},
        {"KSO soort 15", hs311, Secundair('3', '2', "KSO", 15), 3456, {9, 12, 'N', ' ', ' ', 'J'}, {}},
        {"KSO soort 15 SB 3", hs311, Secundair('3', '2', "KSO", 15), 3456, {4, 3, 'N', ' ', ' ', 'J'},
         {SBOngeldig(3)}},
        {"KSO eerste jaar", hs311, Secundair('3', '1', "KSO"), 3456, {6, 5, 'N', ' ', ' ', 'J'}, {BBVerboden}},
        {"KSO tweede jaar", hs311, Secundair('3', '2', "KSO"), 3456, {3, 99, 'N', ' ', ' ', 'N'}, {}},
        {"TSO soort 15", hs311, Secundair('3', '2', "TSO", 15), 3456, {4, 12, 'N', ' ', ' ', 'N'}, {}},
        // The first year of the third grade of TSO follows the lower-year rule.
        {"TSO eerste jaar", hs311, Secundair('3', '1', "TSO"), 3456, {2, 5, 'N', ' ', ' ', ' '}, {}},
        {"TSO eerste jaar OA 4", hs311, Secundair('3', '1', "TSO"), 3456, {4, 5, 'N', ' ', ' ', ' '},
         {OAOngeldig(4)}},
        {"TSO tweede jaar", hs311, Secundair('3', '2', "TSO"), 3456, {4, 3, 'N', ' ', ' ', 'J'}, {}},
        {"BSO soort 3", hs311, Secundair('3', '2', "BSO", 3), 3456, {4, 2, 'N', ' ', ' ', 'J'}, {}},
        {"BSO soort 11", hs311, Secundair('3', '2', "BSO", 11), 3456, {4, 2, 'N', ' ', ' ', 'J'}, {SBOngeldig(2)}},
        {"BSO eerste jaar", hs311, Secundair('3', '1', "BSO"), 3456, {1, 5, 'N', 'D', ' ', ' '},
         {CertificaatVerboden}},
        {"BSO tweede jaar", hs311, Secundair('3', '2', "BSO"), 3456, {4, 2, 'N', ' ', ' ', 'N'}, {}},
        {"BSO tweede jaar SB 3", hs311, Secundair('3', '2', "BSO"), 3456, {4, 3, 'N', ' ', ' ', 'N'},
         {SBOngeldig(3)}},
        {"vierde graad eerste jaar", hs311, Secundair('4', '1', "BSO"), 3456, {1, 3, 'N', ' ', ' ', 'J'}, {}},
        {"vierde graad eerste jaar zonder BB", hs311, Secundair('4', '1', "BSO"), 3456, {6, 5, 'N', ' ', ' ', ' '},
         {BBVerplicht}},
        {"vierde graad tweede jaar", hs311, Secundair('4', '2', "BSO"), 3456, {4, 2, 'N', ' ', ' ', 'J'}, {}},
        {"vierde graad tweede jaar OA 1", hs311, Secundair('4', '2', "BSO"), 3456, {1, 2, 'N', ' ', ' ', 'J'},
         {OAOngeldig(1)}},
    };
    for (const TGeval& g : gevallen)
        Toets(g);
}

TEST(TStudiebewijzenLijn, TrainingFormRowsOfSpecialSecondary)
{
    // Built from Secundair because Opleidingsvorm() leaves the grade unknown, and form 4 is judged
    // by grade. The result must equal that of the ordinary second grade, second year: OA 4 is
    // refused.
    TGroep vorm4 = Secundair('2', '2');
    vorm4.HS = hs321;
    vorm4.Opleidingsvorm = "4";
    // For form 3 the plain year steers the AB field. Modular year 5 forbids it, year 6 requires
    // it, and year 7 refuses SB 1 without asking for AB. In linear year 6, SB 13 passes with AB
    // 'A' and gives ABVerplicht with a blank. The order of messages differs from the secondary
    // rules: here the forbidden fields come before the OA and SB messages. Form 5 has no rules of
    // its own, so even a fully filled line passes.
    const TGeval gevallen[] = {
        {"vorm 1", hs321, Opleidingsvorm("1", '1'), 3456, {4, 5, 'N', ' ', ' ', ' '}, {}},
        {"vorm 2 met BB", hs321, Opleidingsvorm("2", '1'), 3456, {4, 1, 'N', ' ', ' ', 'J'},
         {BBVerboden, SBMoet(1, 5)}},
        {"vorm 3 modulair jaar 5", hs321, Opleidingsvorm("3", '5', 14), 3456, {4, 13, 'N', 'M', ' ', ' '}, {}},
        {"vorm 3 modulair jaar 5 AB", hs321, Opleidingsvorm("3", '5', 14), 3456, {4, 13, 'N', ' ', 'A', ' '},
         {ABVerboden}},
        {"vorm 3 modulair jaar 6", hs321, Opleidingsvorm("3", '6', 14), 3456, {4, 1, 'N', ' ', ' ', ' '},
         {ABVerplicht}},
        {"vorm 3 modulair jaar 7", hs321, Opleidingsvorm("3", '7', 14), 3456, {4, 1, 'N', ' ', ' ', ' '},
         {SBOngeldig(1)}},
        {"vorm 3 lineair jaar 5", hs321, Opleidingsvorm("3", '5'), 3456, {4, 14, 'N', ' ', ' ', ' '}, {}},
        {"vorm 3 lineair jaar 5 SB 0", hs321, Opleidingsvorm("3", '5'), 3456, {4, 0, 'N', ' ', ' ', ' '},
         {SBOngeldig(0)}},
        {"vorm 3 lineair jaar 6 zonder AB", hs321, Opleidingsvorm("3", '6'), 3456, {4, 13, 'N', ' ', ' ', ' '},
         {ABVerplicht}},
        {"vorm 3 lineair jaar 6 met AB", hs321, Opleidingsvorm("3", '6'), 3456, {4, 13, 'N', ' ', 'A', ' '}, {}},
        {"vorm 3 lineair jaar 6 alles fout", hs321, Opleidingsvorm("3", '6'), 3456, {6, 5, 'J', 'D', ' ', 'N'},
         {DiplomaVerboden, CertificaatVerboden, BBVerboden, ABVerplicht, OAMoetVier, SBOngeldig(5)}},
        {"vorm 3 lineair jaar 4", hs321, Opleidingsvorm("3", '4'), 3456, {4, 5, 'N', ' ', ' ', ' '}, {}},
        // Training form 4 follows the secondary rules.
        {"vorm 4", hs321, vorm4, 3456, {4, 1, 'N', ' ', ' ', ' '}, {OAOngeldig(4)}},
        {"andere vorm", hs321, Opleidingsvorm("5", '1'), 3456, {7, 1, 'J', 'M', 'A', 'J'}, {}},
    };
    for (const TGeval& g : gevallen)
        Toets(g);
}

TEST(TStudiebewijzenLijn, KeepsTheGroupInformationItAskedFor)
{
    // OA 0 with SB 16 is a valid deferred decision, so the first check can finish without calling
    // the owner.
    TStudiebewijsOpbouw opbouw(hs311, Secundair('3', '2', "KSO", 15), 3456, {0, 16, 'N', ' ', ' ', ' '});
    EXPECT_FALSE(opbouw.Lijn->HeeftAdmGroepInfo());
    // A deferred decision needs no group facts.
    opbouw.Check();
    EXPECT_EQ(opbouw.Gevraagd, 0);
    EXPECT_FALSE(opbouw.Lijn->HeeftAdmGroepInfo());

    // The same line now becomes an ordinary decision that the KSO rules for kind of year 15
    // accept, which forces the check to ask for the group.
    opbouw.Lijn->SetOrienteringsAttest(4);
    opbouw.Lijn->SetStudieBewijs(12);
    opbouw.Lijn->SetGetuigSchriftBB(QLatin1Char('J'));
    opbouw.Check();
    EXPECT_EQ(opbouw.Gevraagd, 1);
    // Fatal, because the lines below read the stored group information and mean nothing without
    // it.
    ASSERT_TRUE(opbouw.Lijn->HeeftAdmGroepInfo());
    // The callback never sets this code; it must match the group number given to the line.
    EXPECT_EQ(opbouw.Lijn->AdmGroepInfo().AdmGroepCode, 3456);
    EXPECT_EQ(opbouw.Lijn->AdmGroepInfo().hoofdstr, hs311);
    EXPECT_EQ(opbouw.Lijn->AdmGroepInfo().Onderwijsvorm, QStringLiteral("KSO"));
    EXPECT_EQ(opbouw.Lijn->AdmGroepInfo().SoortLeerjaar, 15);
}
