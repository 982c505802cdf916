// The shared enumerations, code tables and captions, through the routines
// that use them; and the SoundEx number (SoundExWire writes our numbers for
// check_soundex.py, which compares them with python3-jellyfish).

#include "types/Admtypes.h"
#include "types/Qumoadmindbparams.h"
#include "rtl/Literal.h"

#include "rtl/Currency.h"
#include "rtl/Rtlerrors.h"
#include "Testpaths.h"

#include <QDir>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace Admtypes;

namespace {

// Used for input as well as for expected values, so a mistyped date silently becomes a null date
// on either side.
QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Currency counts in units of 1/10000, so one cent is 100 raw units and Eur(1120) is 112000 raw,
// or 11.20. The cast comes before the multiplication so that it is done in 64 bits.
Currency Eur(int cents)
{
    return Currency::FromRaw(qint64(cents) * 100);
}

} // namespace

// --- tables ---------------------------------------------------------------------------

TEST(AdmtypesTables, SizesFollowTheirEnumerations)
{
    // These checks fail while compiling, before any test runs. Each text table is indexed by its
    // enumeration, so its size must be the last member plus one. When a member is added at the
    // end, the name used here has to move along with it, or the check goes on measuring against
    // the old last member.
    static_assert(std::size(StringsDidditMailType) == 2);
    static_assert(std::size(StringsVoorrangsgroep) == static_cast<int>(TTypeVoorrangsgroep::irvgNederlandstaligeLeerlingen) + 1);
    static_assert(std::size(StringsCapaciteit) == static_cast<int>(TTypeCapaciteit::irtcOpleidingsvorm) + 1);
    // The short texts share their index with the long ones, so both tables have to grow together.
    static_assert(std::size(ShortStringsCapaciteit) == std::size(StringsCapaciteit));
    static_assert(std::size(cDKOLesverplaatsingStatus) == static_cast<int>(TDKOLesverplaatsingStatus::lvGeweigerd) + 1);
    static_assert(std::size(cTaxonomieAfterImportActionDesc)
                  == static_cast<int>(TTaxonomieAfterImportAction::aDoAfterImportVerdiendStudiebewijsTypes) + 1);
    static_assert(std::size(cDiscimusControleDesc) == static_cast<int>(TDiscimusControle::DCWeigering) + 1);
    static_assert(std::size(DimonaStatusStrings) == static_cast<int>(TDimonaStatus::dsCanceled) + 1);
    static_assert(static_cast<int>(TPersType::ptPers19bis) + 1 == PersTypeCount);
    static_assert(static_cast<int>(TDocType::dtArbeidsOngevalPreventie) + 1 == DocTypeCount);
    static_assert(static_cast<int>(TIRStatus::irsGd) + 1 == IRStatusCount);
    static_assert(std::size(AfwezigCodeDesc) == 28);

    // The sets of Discimus checks: compulsory schooling leaves out only the
    // boarding-school enrolments.
    EXPECT_EQ(cDiscimusControleLeerplicht.count(), 9);
    EXPECT_FALSE(cDiscimusControleLeerplicht.contains(TDiscimusControle::DCInternaatInschrijving));
    EXPECT_TRUE(cDiscimusControleLeerplicht.contains(TDiscimusControle::DCWeigering));
    EXPECT_EQ(cDiscimusControleInternaat, (TDiscimusControleSet{TDiscimusControle::DCGeregistreerdpersoon,
                                                                TDiscimusControle::DCInternaatInschrijving}));
}

TEST(AdmtypesTables, TextsWithQuotesAndAccents)
{
    EXPECT_EQ(StringsActieVWOKlassen[0].toString(), S("\"Inschrijven mag\" aanzetten"));
    EXPECT_EQ(StringsActieVWOKlassen[2].toString(), S("\"Klaar voor DaVinci\" aanzetten"));
    EXPECT_EQ(StringsActieVWOKlassen[4].toString(), S("\"Opleidingskompas\" uitzetten"));
    EXPECT_EQ(StringsCapaciteit[6].toString(), S("Pedagogishe eenheid"));
    // The first two texts are the same, so a text from this table cannot be turned back into one
    // index.
    EXPECT_EQ(CarriereTekst[0], CarriereTekst[1]);
    EXPECT_EQ(CarriereTekst[6].toString(), S("DKO"));
    EXPECT_EQ(TebetalenTypeTekst[9].toString(), S("Officieel Inschrijvingsgeld betaald in ander centrum"));
    EXPECT_EQ(cDiscimusControleDesc[2].toString(), S("Loopbaan - Inschrijving adm"));
    // The event code decides here: type 1 on its own would give "Melding opdrachten". The accented
    // letter also shows that the text survives the conversion from the source.
    EXPECT_EQ(GetRLDescription(1, 21028), S("Melding beëindiging VAA (Voordelen Alle Aard)"));
}

TEST(AdmtypesTables, AbsenceCodes)
{
    // Pairs of a position and the code expected there. The positions are spread over the table, so
    // a code inserted or removed shifts at least the later ones and is noticed.
    const std::pair<int, const char*> codes[] = {
        {0, " "}, {1, "*"}, {3, "°"}, {4, "A"}, {15, "Z"}, {17, "-"}, {18, "_"}, {25, "H"}, {26, "Y"}, {27, "U"}};
    for (const auto& [i, code] : codes)
        EXPECT_EQ(QString(AfwezigCode[i]), S(code)) << i;
    // The degree sign is checked by its number as well, so that a wrong reading of the source
    // encoding on both sides cannot make the comparison above pass.
    EXPECT_EQ(AfwezigCode[3].unicode(), 0xB0);
    EXPECT_EQ(AfwezigCodeDesc[0].toString(), S("Niet melden"));
    EXPECT_EQ(AfwezigCodeDesc[3].toString(),
              S("Onthaal/beoordeling van leerlingen of opruiming na verkiezingen (enkel secundair)"));
    EXPECT_EQ(AfwezigCodeDesc[8].toString(),
              S("Laattijdige inschrijving (tot uiterlijk 30 september) (enkel voltijds onderwijs)"));
    EXPECT_EQ(AfwezigCodeDesc[27].toString(), S("Tucht - tijdelijke uitsluiting"));

    // Every code once.
    QString alle;
    // A code that occurred twice could not be traced back to one position and its description. The
    // codes met so far are gathered in alle and each new one is looked up there first.
    for (QChar c : AfwezigCode) {
        EXPECT_FALSE(alle.contains(c)) << QString(c).toStdString();
        alle += c;
    }
}

TEST(AdmtypesTables, ZonesEndOfZerozuAndDocumentCodes)
{
    EXPECT_EQ(Zones[0][0], 1);
    EXPECT_EQ(Zones[0][4], 3);
    EXPECT_EQ(Zones[2][3], 3);
    EXPECT_EQ(Zones[3][1], 2);
    EXPECT_EQ(Zones[4][1], 3);
    EXPECT_EQ(EndOfZerozu, D("2999-12-31"));
    // Position 0 has no text, which is why the round trip over the document codes further down
    // starts at 1.
    EXPECT_TRUE(DocumentDesc[0].isEmpty());
    EXPECT_EQ(DocumentDesc[static_cast<int>(TDocType::dtAL3bis)].toString(), S("AL3Bis"));
    EXPECT_EQ(DocumentDesc[static_cast<int>(TDocType::dtArbeidsOngevalPreventie)].toString(), S("AOP"));
}

TEST(AdmtypesTables, MaatwerktypeIsTheSharedEnumeration)
{
    TQumoadminDBParams params;
    // A newly made parameter object answers with mtVendal. The comparison also ties the accessor
    // to the enumeration of Admtypes.
    EXPECT_EQ(params.Maatwerktype(), TMaatwerktype::mtVendal);
    // mtNone is 1 and not 0, so a value that was merely set to zero does not mean "none".
    static_assert(static_cast<int>(TMaatwerktype::mtNone) == 1);
}

// --- staff forms and documents -------------------------------------------------------

TEST(AdmtypesPers, NamesOfTheForms)
{
    struct Case
    {
        TPersType type;
        const char* caption;
        const char* doc;
        const char* form;
    };
    // The three names are built differently. The number is padded to two digits only in the form
    // name: "Pers 1", PERS1, TPers01Form. The suffixes bis and tris are cut to b and t only in the
    // document code: "Pers 16bis", PERS16b, TPers16bisForm.
    const Case cases[] = {
        {TPersType::ptPers1, "Pers 1", "PERS1", "TPers01Form"},
        {TPersType::ptPers9, "Pers 9", "PERS9", "TPers09Form"},
        {TPersType::ptPers10, "Pers 10", "PERS10", "TPers10Form"},
        {TPersType::ptPers16, "Pers 16", "PERS16", "TPers16Form"},
        {TPersType::ptPers16bis, "Pers 16bis", "PERS16b", "TPers16bisForm"},
        {TPersType::ptPers16tris, "Pers 16tris", "PERS16t", "TPers16trisForm"},
        {TPersType::ptPers17, "Pers 17", "PERS17", "TPers17Form"},
        {TPersType::ptPers19bis, "Pers 19bis", "PERS19b", "TPers19bisForm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(PersTypeToString(c.type), S(c.caption));
        EXPECT_EQ(PersTypeToDocType(c.type), S(c.doc));
        EXPECT_EQ(PersTypeToFormName(c.type), S(c.form));
        EXPECT_EQ(GetPersDescription(static_cast<int>(c.type)), S(c.caption));
    }
    // A number outside the enumeration, on either side, gives a text that contains the number; no
    // error is raised.
    EXPECT_EQ(GetPersDescription(22), S("Onbekend type pers : 22"));
    EXPECT_EQ(GetPersDescription(-1), S("Onbekend type pers : -1"));
}

TEST(AdmtypesDocuments, CodesBothWays)
{
    // The case of the letters does not count, but the whole code does: UB and UBH are different
    // documents, and neither is found as the beginning of the other.
    EXPECT_EQ(GetDocType(S("ubh")), TDocType::dtUBH);
    EXPECT_EQ(GetDocType(S("UB")), TDocType::dtUB);
    EXPECT_EQ(GetDocType(QString()), TDocType::dtUnknown);
    // The codes of the staff forms do not belong to this table, although PersTypeToDocType
    // produces them.
    EXPECT_EQ(GetDocType(S("PERS1")), TDocType::dtUnknown);
    EXPECT_EQ(GetDocType(S("al3bis")), TDocType::dtAL3bis);
    // This round trip can only succeed when no two documents share a code, ignoring case. A new
    // document with a code already in use would be read back as another one and fail here.
    for (int i = 1; i < DocTypeCount; ++i)
        EXPECT_EQ(GetDocType(GetDocDescription(i)), static_cast<TDocType>(i)) << i;

    EXPECT_EQ(GetDocDescription(TDocType::DtOvereenk), S("OVEREENK"));
    EXPECT_EQ(GetDocDescription(TDocType::dtDOOvereenk), S("OVKDO"));
    EXPECT_EQ(GetDocDescription(TDocType::dtVisualDoc), S("INVUL"));
    EXPECT_EQ(GetDocDescription(TDocType::dtUnknown), QString());
    // Number 19 is the last document and 20 the first one past it. Outside the table the numeric
    // variant returns an empty text.
    EXPECT_EQ(GetDocDescription(19), S("AOP"));
    EXPECT_EQ(GetDocDescription(20), QString());
    EXPECT_EQ(GetDocDescription(-1), QString());
}

TEST(AdmtypesDocuments, RLDescriptions)
{
    struct Case
    {
        int type;
        int code;
        const char* expected;
    };
    // Event code 0 leaves the choice to the type. A known event replaces the caption of the type.
    // For the interruptions the thousands choose the wording and the rest is printed as the code:
    // 23004 is a "Melding" with code 4, 24017 an "Aanvulling" with code 17 and 25000 an
    // "Annulatie" with code 0. An unknown event keeps the caption of the type and adds its own
    // number, so type 3, which has no caption, gives a text that starts with a blank.
    const Case cases[] = {
        // By type.
        {1, 0, "Melding opdrachten"},
        {3, 0, ""},
        {9, 0, "Aanvraag immatriculatie/Wijziging bankrekening"},
        {11, 0, "Indiensttreding/Uitdiensttreding"},
        {12, 0, "Onbekend RL type : 12"},
        {0, 0, "Onbekend RL type : 0"},
        // By event, whatever the type.
        {7, 21001, "Melding woonplaats"},
        {7, 21011, "Melding wijziging bankrekeningnummer"},
        {7, 21026, "Aanvraag IGU"},
        {7, 21030, "Melding voordelen alle aard"},
        {2, 22001, "Melding van een opdrachtenpakket"},
        {2, 22003, "Melding stopzetten opdracht"},
        {1, 23004, "Melding van een dienstonderbreking code 4"},
        {2, 24017, "Aanvulling van een dienstonderbreking code 17"},
        {2, 25000, "Annulatie van een dienstonderbreking code 0"},
        // Events without a caption fall back on the type.
        {5, 21010, "Melding woonplaats (Onbekende gebeurteniscode : 21010)"},
        {5, 21031, "Melding woonplaats (Onbekende gebeurteniscode : 21031)"},
        {2, 22002, "Dienstonderbrekingen (Onbekende gebeurteniscode : 22002)"},
        {3, 26001, " (Onbekende gebeurteniscode : 26001)"},
        {12, 21010, "Onbekend RL type : 12 (Onbekende gebeurteniscode : 21010)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRLDescription(c.type, c.code), S(c.expected)) << c.type << " " << c.code;
}

TEST(AdmtypesDocuments, SmallCaptionRoutines)
{
    // The count covers the positions 0 to 3, with "(geen)" as the first, so 4 is already outside
    // and gives the text for an unknown value.
    EXPECT_EQ(FunctieAardCount(), 4);
    EXPECT_EQ(FunctieAard(0), S("(geen)"));
    EXPECT_EQ(FunctieAard(3), S("Specifiek"));
    EXPECT_EQ(FunctieAard(4), S("Onbekende functiespecificatie aard: 4"));
    EXPECT_EQ(GetAOPPersoonType(2), S("cursist/leerling"));
    EXPECT_EQ(GetAOPPersoonType(3), S("Onbekend type: 3"));
    EXPECT_EQ(DimonaStatusToString(TDimonaStatus::dsPendingIdentification), S("Verwerking bezig"));
    EXPECT_EQ(MAGDARepliekTypeAsString(TMAGDARepliekType::mrt_GeslaagdMetUitzonderingen), S("Geslaagd met uitzonderingen"));
    EXPECT_EQ(MAGDARepliekTypeAsString(TMAGDARepliekType::mrt_Mislukt), S("Mislukt"));
}

TEST(AdmtypesVergoeding, RoundsTheExactProductToCents)
{
    struct Case
    {
        const char* naam;
        qint64 bedrag;
        qint64 tarief;
        // This count is a Currency too, so 3 days are written as 30000.
        qint64 aantal; // raw 1/10000 units each
        bool resultaat;
        qint64 vergoeding; // raw
    };
    // The first case in full: 12 x 0.2345 = 2.814, times 3 is 8.442, rounded to 8.44, which is
    // 84400 raw. Halves of a cent go away from zero, so 0.005 becomes 0.01 and -0.005 becomes
    // -0.01. The function returns true only when the rounded result is above 0, so 0.0049, which
    // rounds to 0, gives false.
    const Case cases[] = {
        {"12 km at 0.2345 for 3 days", 120000, 2345, 30000, true, 84400}, // 8.442 -> 8.44
        {"half a cent rounds up", 10000, 50, 10000, true, 100},            // 0.005 -> 0.01
        {"half a cent, negative rate", 10000, -50, 10000, false, -100},    // -0.005 -> -0.01
        {"below half a cent", 10000, 49, 10000, false, 0},
        // 0.3 x 0.0165 = 0.00495 is kept as 0.0050 (four decimals, halves
        // to even) before the allowance is rounded to cents.
        {"products kept to four decimals", 3000, 165, 10000, true, 100},
        {"zero count", 10000, 10000, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naam);
        // No case expects this start value. It shows that the result is written even when the
        // function returns false, as with a negative rate or a count of zero.
        Currency result = Eur(-99);
        EXPECT_EQ(CalcVergoeding(Currency::FromRaw(c.bedrag), Currency::FromRaw(c.tarief), Currency::FromRaw(c.aantal), result),
                  c.resultaat);
        EXPECT_EQ(result, Currency::FromRaw(c.vergoeding));
    }
    // No amount: false and the result untouched.
    for (qint64 bedrag : {qint64(0), qint64(-10000)}) {
        // An amount of zero or less is refused before the result is written. This differs from a
        // count of zero above, where the result becomes 0, so a caller cannot read a fresh value
        // from it after every false.
        Currency result = Eur(123);
        EXPECT_FALSE(CalcVergoeding(Currency::FromRaw(bedrag), Eur(100), Eur(100), result));
        EXPECT_EQ(result, Eur(123));
    }
}

TEST(AdmtypesVergoeding, MaximumChildcareRateByDate)
{
    // The amounts are in cents, so 1120 is 11.20. The pair around New Year 2020 shows that a new
    // rate starts on 1 January itself. A date before the first step takes the lowest rate, and a
    // date after the last step keeps the latest one, as 2030 does with 15.70.
    const std::pair<const char*, int> cases[] = {
        {"2019-12-31", 1120}, {"2020-01-01", 1300}, {"2020-12-31", 1300}, {"2021-06-01", 1400},
        {"2022-01-01", 1440}, {"2023-01-01", 1570}, {"2030-01-01", 1570}, {"2001-01-01", 1120}};
    for (const auto& [datum, centen] : cases)
        EXPECT_EQ(ZoekMaxDagtariefKinderopvang(D(datum)), Eur(centen)) << datum;
}

// --- pupils and absences ---------------------------------------------------------------

TEST(AdmtypesAfwezigheden, CodeTests)
{
    // The text is compared as a whole and without regard to case: "we" and "Va" count as leave,
    // but a doubled "__" or a single "V" does not.
    EXPECT_TRUE(CodeIsVerlof(S("_")));
    EXPECT_TRUE(CodeIsVerlof(S("we")));
    EXPECT_TRUE(CodeIsVerlof(S("Va")));
    EXPECT_FALSE(CodeIsVerlof(S("__")));
    EXPECT_FALSE(CodeIsVerlof(S("V")));
    EXPECT_TRUE(CodeIsPedStudiedag(S("*")));
    EXPECT_FALSE(CodeIsPedStudiedag(S("+")));
    EXPECT_TRUE(CodeIsFacultVerlofdag(S("+")));

    // An empty text and a blank count as present. With an @ in the text, the cases fit a test on
    // the part behind it: "L@" has nothing there and counts as present, "Z@L" ends in L and does
    // not. A lower-case l is treated as L.
    EXPECT_TRUE(IsZerozuAanwezig(QString()));
    EXPECT_TRUE(IsZerozuAanwezig(S(" ")));
    EXPECT_TRUE(IsZerozuAanwezig(S("-@Z")));
    EXPECT_TRUE(IsZerozuAanwezig(S("L@")));
    EXPECT_FALSE(IsZerozuAanwezig(S("l")));
    EXPECT_FALSE(IsZerozuAanwezig(S("Z@L")));
}

TEST(AdmtypesGeslacht, CodesAndNumbers)
{
    // The second argument is what comes back when the code is not recognised. The numbers run from
    // 0 to 3, so -1 and 9 cannot be mistaken for a real one.
    EXPECT_EQ(GetGeslachtAsInteger(S("M"), -1), 0);
    EXPECT_EQ(GetGeslachtAsInteger(S("X"), -1), 3);
    EXPECT_EQ(GetGeslachtAsInteger(S("v"), -1), -1) << "exact match";
    EXPECT_EQ(GetGeslachtAsInteger(QString(), 9), 9);
    EXPECT_EQ(GetGeslachtAsString(2, S("?")), S("O"));
    // Number 4 is the first one outside the table and returns the caller's default, as -1 does
    // below.
    EXPECT_EQ(GetGeslachtAsString(4, S("?")), S("?"));
    EXPECT_EQ(GetGeslachtAsString(-1, QString()), QString());
}

TEST(AdmtypesIRStatus, BothWays)
{
    EXPECT_EQ(IRStatusToString(TIRStatus::irsUI), S("UI"));
    EXPECT_EQ(IRStatusToString(TIRStatus::irsNafw), S("Nafw"));
    EXPECT_EQ(IRStatusToString(TIRStatus::irsGd), S("Gd"));
    EXPECT_EQ(StringToIRStatus(S("NAFW")), TIRStatus::irsNafw);
    EXPECT_EQ(StringToIRStatus(S("ui")), TIRStatus::irsUI);
    // The whole text has to match: "N" is its own status and not an abbreviation of Nafw. Case is
    // ignored, as the two lines above show.
    EXPECT_EQ(StringToIRStatus(S("N")), TIRStatus::irsN);
    for (int i = 0; i < IRStatusCount; ++i)
        EXPECT_EQ(StringToIRStatus(IRStatusToString(static_cast<TIRStatus>(i))), static_cast<TIRStatus>(i)) << i;

    try {
        StringToIRStatus(S("irsU"));
        // FAIL leaves the test function by a return and throws nothing, so the handler below does
        // not catch it.
        FAIL() << "no error for an unknown status";
    } catch (const Exception& e) {
        // The name of the enumeration member is not an accepted text; only the short form without
        // the prefix is. The message repeats the refused text.
        EXPECT_EQ(e.Message(), S("Ongeldige IRStatus: irsU"));
    }
    // An empty text is an error as well and does not stand for a default status.
    EXPECT_THROW(StringToIRStatus(QString()), Exception);
}

TEST(AdmtypesAanvulling, MaskAndNames)
{
    // The list starts with an old entry to show that FillWithAanvulTypes clears it first. Without
    // that, a second call would append to the result of the first.
    QStringList list{S("oud")};
    // Each name belongs to the bit of its number: 2 is bit 1 and 8 is bit 3, the number
    // GetAanvullingType gives for "Modules". The names come out by rising bit, whatever the order
    // in the expression. Bit 4, the 16, has no name and is skipped.
    FillWithAanvulTypes(8 | 2 | 16, list);
    EXPECT_EQ(list, (QStringList{S("Onderverdeling clausulering"), S("Modules")}));
    FillWithAanvulTypes(0, list);
    EXPECT_TRUE(list.isEmpty());

    EXPECT_EQ(GetAanvullingType(S("competenties")), 2);
    EXPECT_EQ(GetAanvullingType(S("Onderwijsvorm clausulering")), 0);
    EXPECT_EQ(GetAanvullingType(S("MODULES")), 3);
    // -1 means not found, since 0 is a valid number. Part of a name is not enough: "Module" does
    // not find "Modules".
    EXPECT_EQ(GetAanvullingType(S("Module")), -1);
}

TEST(AdmtypesOKDO, NeedsDetails)
{
    EXPECT_FALSE(OKDONeedsDetails(S("vlbo")));
    EXPECT_FALSE(OKDONeedsDetails(S("OV")));
    EXPECT_FALSE(OKDONeedsDetails(S("VLBOSM")));
    EXPECT_TRUE(OKDONeedsDetails(S("GLBO")));

    // The same code can need a detail of one type and not of another: GLBO does not for type 1 but
    // does for type 2. Types outside 1 to 4 need nothing, which is why 0 and 5 are tried with
    // codes that give true elsewhere. Case is ignored here too.
    EXPECT_FALSE(OKDONeedsDetailType(1, S("glbo")));
    EXPECT_TRUE(OKDONeedsDetailType(1, S("VTAO")));
    EXPECT_FALSE(OKDONeedsDetailType(2, S("ALDFR")));
    EXPECT_TRUE(OKDONeedsDetailType(2, S("GLBO")));
    EXPECT_TRUE(OKDONeedsDetailType(3, S("vtao")));
    EXPECT_FALSE(OKDONeedsDetailType(3, S("GLBO")));
    EXPECT_TRUE(OKDONeedsDetailType(4, S("vvp2k")));
    EXPECT_FALSE(OKDONeedsDetailType(4, S("VTAO")));
    EXPECT_FALSE(OKDONeedsDetailType(5, S("VTAO")));
    EXPECT_FALSE(OKDONeedsDetailType(0, S("GLBO")));

    EXPECT_TRUE(OKDONeedsVVP(S("VVP50+")));
    EXPECT_TRUE(OKDONeedsVVP(S("VVPSF")));
    // The bare letters VVP do not count; the codes above that do count have something behind them.
    EXPECT_FALSE(OKDONeedsVVP(S("VVP")));
}

TEST(AdmtypesScore, BoundsOfTheRows)
{
    // A lower bound belongs to its own row and the upper one to the next: 49.99 is "niet geslaagd"
    // and 50 is "met vrucht". The top row runs on to just below 101, so 100.99 still has a text.
    // Below 0 and from 101 on, the text is empty.
    const std::pair<float, const char*> cases[] = {
        {-0.01f, ""},
        {0.0f, "niet geslaagd"},
        {49.99f, "niet geslaagd"},
        {50.0f, "met vrucht"},
        {59.99f, "met vrucht"},
        {60.0f, "voldoening"},
        {70.0f, "onderscheiding"},
        {85.0f, "grote onderscheiding"},
        {90.0f, "grootste onderscheiding"},
        {100.99f, "grootste onderscheiding"},
        {101.0f, ""},
    };
    for (const auto& [percentage, tekst] : cases)
        EXPECT_EQ(GetScoreOmschrijving(percentage), S(tekst)) << percentage;
}

// --- adult education and department exchanges -----------------------------------------

TEST(AdmtypesVolwassenen, CourseNumbersAndCodes)
{
    // Both routines accept the same course numbers, 343 to 349. The values tried are the two ends,
    // the middle and the neighbours 342 and 350.
    for (int nummer : {343, 346, 349})
        EXPECT_TRUE(NT2OSPOpleiding(nummer) && MatrixOpleiding(nummer)) << nummer;
    for (int nummer : {342, 350, -1})
        EXPECT_FALSE(NT2OSPOpleiding(nummer) || MatrixOpleiding(nummer)) << nummer;
    // The text variants read the number first, so surrounding blanks and a leading zero do no
    // harm. Text that is no number, or is empty, gives false and no error.
    EXPECT_TRUE(NT2OSPOpleiding(S(" 345 ")));
    EXPECT_TRUE(MatrixOpleiding(S("0349")));
    EXPECT_FALSE(NT2OSPOpleiding(S("34a")));
    EXPECT_FALSE(MatrixOpleiding(QString()));

    EXPECT_EQ(ZerozuCursusNummer(0), S("0000000000"));
    // The number is written in capital hexadecimal digits and padded with zeros to ten places:
    // 3054 = 11 x 256 + 14 x 16 + 14, which is BEE.
    EXPECT_EQ(ZerozuCursusNummer(3054), S("0000000BEE"));
}

TEST(AdmtypesVolwassenen, PostcodeMasks)
{
    struct Case
    {
        int land;
        const char* postcode;
        bool ok;
    };
    // The country number chooses the mask, and the whole postcode has to fit it: for 129 that is
    // four digits, one blank and two capitals, with nothing after them. A country without a mask,
    // such as 200 or 0, accepts only an empty postcode, while 150 refuses an empty one.
    const Case cases[] = {
        {129, "1234 AB", true},
        {129, "1234 ab", false},
        {129, "1234AB", false},
        {129, "1234 AB ", false},
        {129, "A234 AB", false},
        {150, "1000", true},
        {150, "10000", false},
        {150, "100", false},
        {113, "9000", true},
        {103, "75001", true},
        {111, "7500A", false},
        {200, "", true},
        {200, "1000", false},
        {0, "", true},
        {150, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckZerozuPostCode(c.land, S(c.postcode)), c.ok) << c.land << " '" << c.postcode << "'";
}

TEST(AdmtypesVolwassenen, StatusOfAPartTimeCourse)
{
    // A date field may arrive as an empty variant, a date or a date with a time. The text variant
    // looks like a date but must not count as one.
    const QVariant leeg;
    const QVariant vroeg(D("2024-09-01"));
    const QVariant laat(QDateTime(D("2025-02-01"), QTime(8, 0)));
    const QVariant tekst(QStringLiteral("2025-02-01"));

    EXPECT_EQ(GetOSPZerozuStatus(leeg, leeg, leeg, leeg), 0);
    EXPECT_EQ(GetOSPZerozuStatus(vroeg, leeg, leeg, leeg), 1);
    EXPECT_EQ(GetOSPZerozuStatus(tekst, leeg, leeg, leeg), 0) << "a text is no date";
    EXPECT_EQ(GetOSPZerozuStatus(leeg, vroeg, leeg, leeg), 2);
    // The fourth date gives status 4 only when it is later than the second. On the same day or
    // earlier, the status stays 2, as the next two lines show.
    EXPECT_EQ(GetOSPZerozuStatus(leeg, vroeg, leeg, laat), 4);
    EXPECT_EQ(GetOSPZerozuStatus(leeg, laat, leeg, vroeg), 2) << "fourth not after the second";
    EXPECT_EQ(GetOSPZerozuStatus(leeg, vroeg, leeg, vroeg), 2) << "fourth on the same day";
    // The third date outranks the others: the fourth is later than the second here and would give
    // 4 on its own, yet the status is 3.
    EXPECT_EQ(GetOSPZerozuStatus(vroeg, vroeg, laat, laat), 3);
    EXPECT_EQ(GetOSPZerozuStatus(leeg, leeg, QVariant(QDate()), leeg), 0) << "a null date is no date";

    // The Matrix variant has no fourth date, so its status goes no higher than 3. As above, the
    // highest field that is filled decides, whatever is missing before it.
    EXPECT_EQ(GetOSPMatrixStatus(vroeg, leeg, leeg), 1);
    EXPECT_EQ(GetOSPMatrixStatus(vroeg, laat, leeg), 2);
    EXPECT_EQ(GetOSPMatrixStatus(leeg, leeg, laat), 3);
}

TEST(AdmtypesVolwassenen, DiscimusDatesAndTimes)
{
    EXPECT_EQ(DateTimeToDiscimusDate(D("2025-01-09")), S("2025-01-09"));
    EXPECT_EQ(DiscimusDateToDateTime(S("2024-02-29")), D("2024-02-29"));
    // 2023 is no leap year, so this day does not exist. The text must also have two digits for
    // month and day, and there is no year 0. In each of these cases the result is a null date,
    // which the caller has to test for.
    EXPECT_TRUE(DiscimusDateToDateTime(S("2023-02-29")).isNull());
    EXPECT_TRUE(DiscimusDateToDateTime(S("2023-1-9")).isNull());
    EXPECT_TRUE(DiscimusDateToDateTime(S("0000-01-01")).isNull());

    EXPECT_EQ(DiscimusTimeToDateTime(S("13:05:59.123")), QTime(13, 5, 59, 123));
    EXPECT_EQ(DiscimusTimeToDateTime(S("00:00:00.000")), QTime(0, 0));
    EXPECT_TRUE(DiscimusTimeToDateTime(S("24:00:00.000")).isNull());
    // The milliseconds are required: the same time without them gives a null time. Midnight is
    // valid as 00:00:00.000 but not as 24:00.
    EXPECT_TRUE(DiscimusTimeToDateTime(S("13:05:59")).isNull());

    EXPECT_EQ(Datum(D("2025-01-09")), S("09.01.2025"));
}

// --- arts school ----------------------------------------------------------------------

TEST(AdmtypesDKO, PassThroughs)
{
    EXPECT_EQ(GetSectieFromGeboortedatum(D("2025-08-31"), D("2007-10-01"), S("3")), 2);
    EXPECT_EQ(GetDKOAantalJaren(2, 3, 2), 2);
    QString letter = S("M");
    int jaar = 3;
    // Both the letter and the year are passed by reference and changed together: year 3 of M is
    // followed by year 1 of H. They are therefore variables and not literals, and are checked
    // after the call.
    EXPECT_TRUE(DKOVolgendeGraadLeerjaar(letter, jaar, 4, 1, 2));
    EXPECT_EQ(letter, S("H"));
    EXPECT_EQ(jaar, 1);
    EXPECT_EQ(DKOGraadLeerjaarToKlasFlags(2, 5), 0x40000000);
    EXPECT_EQ(DKONDGraadLeerjaarToKlasFlags(2, 3, true), 0x10);
}

TEST(AdmtypesDKO, PreviousGradeAndYear)
{
    struct Case
    {
        const char* richting;
        const char* jaar;
        const char* graad;
        // Only some rows depend on this value: in direction 2, year 1 of grade 04 leads back to
        // year 2 of grade 03 with "02" and to year 6 with "01".
        const char* vierde;
        const char* vorigeGraad;
        const char* vorigJaar;
    };
    // Above year 1 the answer is the year before in the same grade, so 04/3 becomes 04/2. Year 1
    // goes back to the last year of an earlier grade, which differs by direction. Two empty texts
    // mean that there is no previous year, as for 03/1. An unknown or empty direction also gives
    // empty texts, even where a year could be subtracted.
    const Case cases[] = {
        {"1", "1", "01", "", "04", "6"},
        {"1", "1", "02", "", "04", "6"},
        {"1", "1", "03", "", "", ""},
        {"1", "1", "04", "", "03", "6"},
        {"1", "1", "05", "", "02", "5"},
        {"1", "3", "04", "", "04", "2"},
        {"2", "1", "03", "", "", ""},
        {"2", "1", "04", "02", "03", "2"},
        {"2", "1", "04", "01", "03", "6"},
        {"2", "1", "06", "", "04", "3"},
        {"2", "1", "05", "", "05", "0"},
        {"3", "1", "03", "", "", ""},
        {"3", "1", "04", "02", "03", "3"},
        {"3", "1", "04", "", "03", "4"},
        {"3", "2", "04", "02", "04", "1"},
        {"3", "1", "06", "", "04", "3"},
        {"4", "1", "03", "", "", ""},
        {"4", "1", "04", "02", "03", "4"},
        {"4", "1", "06", "", "04", "3"},
        {"5", "1", "07", "", "", ""},
        {"5", "0", "07", "", "", ""},
        {"5", "2", "07", "", "07", "1"},
        {"6", "3", "04", "", "", ""},
        {"", "3", "04", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.richting) + " " + c.graad + "/" + c.jaar);
        const TDKOVorigeGraadLeerjaar vorige = DKOGetVorigeGraadLeerjaar(S(c.richting), S(c.jaar), S(c.graad), S(c.vierde));
        EXPECT_EQ(vorige.graad, S(c.vorigeGraad));
        EXPECT_EQ(vorige.leerjaar, S(c.vorigJaar));
    }

    try {
        // A year that cannot be read as a number raises an error, unlike an unknown direction,
        // which quietly gives empty texts.
        DKOGetVorigeGraadLeerjaar(S("1"), S("x"), S("04"), QString());
        FAIL() << "no error for a year that is not a number";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), S("Ongeldig leerjaar: 'x'"));
    }
}

// --- other ------------------------------------------------------------------------------

TEST(AdmtypesOverige, ImageKindOfAnExtension)
{
    // One leading dot is dropped and case is ignored, so ".PNG" is the same as "png". A second dot
    // or a trailing one is kept and prevents a match. 255 stands for no known kind, because 0 is
    // already taken by png.
    const std::pair<const char*, int> cases[] = {
        {"png", 0}, {".PNG", 0}, {"bmp", 1}, {".jpg", 2}, {"JPEG", 2}, {".gif", 3},
        {"tif", 255}, {"", 255}, {"..png", 255}, {"png.", 255}};
    for (const auto& [ext, soort] : cases)
        EXPECT_EQ(SoortImageFromExt(S(ext)), soort) << ext;
}

namespace {

// The four-character SoundEx code a number was packed from.
QString SoundExCode(quint16 waarde)
{
    // Undoes the packing from the last digit to the first letter. For T522 the number is 24467:
    // modulo 7 gives 2 and leaves 3495, modulo 7 gives 2 and leaves 499, modulo 26 gives 5 and
    // leaves 19, which is T. The first digit was packed with a factor of 26 and the others with 7,
    // so the divisors must be used in this order.
    int n = waarde;
    const int d3 = n % 7;
    n /= 7;
    const int d2 = n % 7;
    n /= 7;
    const int d1 = n % 26;
    const int letter = n / 26;
    return QString(QChar(u'A' + letter)) + QString::number(d1) + QString::number(d2) + QString::number(d3);
}

// Surnames for the comparison with python3-jellyfish: Flemish, Dutch,
// French, English and a few made to test the rules (H and W between equal
// digits, separators, lower case, short names).
constexpr const char* SoundExNamen[] = {
    "Peeters", "Janssens", "Maes", "Jacobs", "Mertens", "Willems", "Claes", "Goossens", "Wouters", "De Smet",
    "Dubois", "Lambert", "Dupont", "Martin", "Hermans", "Aerts", "Van den Broeck", "Michiels", "Desmet", "Leroy",
    "Pauwels", "De Clercq", "Vermeulen", "Van Damme", "Cools", "Verhoeven", "Smets", "Segers", "Thijs", "Stevens",
    "Van de Velde", "Claeys", "Coppens", "Verstraete", "Vandenberghe", "Hendrickx", "Laurent", "Simon", "Lemmens",
    "Martens", "Vermeersch", "Bogaerts", "Wuyts", "De Backer", "Van Dyck", "Verbeke", "Mahieu", "Dewulf", "Baert",
    "Geerts", "Lenaerts", "Van Acker", "De Vos", "Vos", "De Wilde", "Verschueren", "Moens", "Declercq", "Dumont",
    "Verheyen", "Renard", "Govaerts", "Van Hoof", "Heylen", "De Meyer", "Vandenbroucke", "Nys", "Bauwens", "Decock",
    "Van Hecke", "Sels", "Daems", "Cuypers", "Verlinden", "Schepens", "Bertrand", "Luyten", "Vanhove", "Claessens",
    "Mathieu", "Timmermans", "Gielen", "Maenhout", "Verbruggen", "Huysmans", "Francois", "Huybrechts", "Roels",
    "Vandamme", "De Cock", "Devos", "Wauters", "Van Camp", "Deprez", "Parmentier", "Leclercq", "Hoste", "Verhaegen",
    "D'Hondt", "D'Haese", "T'Jampens", "Van de Walle", "Vanderstraeten", "Haesaerts", "Schoofs", "Hofmans",
    "Wijnants", "Van Gucht", "Ghysels", "Ghijs", "Gheysens", "Vanhaecke", "Dhaenens", "Van Nieuwenhuyse",
    "Vercruysse", "Debruyne", "Vanhoutte", "Van Puyvelde", "Bracke", "De Pauw", "Schietse", "Tack", "Vyncke",
    "Nuyttens", "Verschaeve", "Goethals", "Everaert", "Ooms", "Aelbrecht", "IJzerman", "Uyttendaele",
    "de Jong", "Jansen", "de Vries", "van den Berg", "van Dijk", "Bakker", "Visser", "Smit", "Meijer", "de Boer",
    "Mulder", "de Groot", "Bos", "Vos", "Hendriks", "van Leeuwen", "Dekker", "Brouwer", "de Wit", "Dijkstra",
    "Smits", "de Graaf", "van der Meer", "van der Linden", "Kok", "Jacobs", "de Haan", "Vermeulen", "van den Heuvel",
    "van der Veen", "van den Broek", "de Bruijn", "de Bruin", "van der Heijden", "Schouten", "van Beek", "Willems",
    "van Vliet", "van de Ven", "Hoekstra", "Maas", "Verhoeven", "Koster", "van Dam", "van der Wal", "Prins",
    "Blom", "Huisman", "Peters", "Kuipers", "van Wijk", "Schipper", "Scholten", "Veenstra", "Wolters",
    "Smith", "Johnson", "Williams", "Brown", "Jones", "Miller", "Davis", "Garcia", "Rodriguez", "Wilson",
    "Martinez", "Anderson", "Taylor", "Thomas", "Hernandez", "Moore", "Jackson", "Thompson", "White", "Lopez",
    "Lee", "Gonzalez", "Harris", "Clark", "Lewis", "Robinson", "Walker", "Perez", "Hall", "Young", "Allen",
    "Sanchez", "Wright", "King", "Scott", "Green", "Baker", "Adams", "Nelson", "Hill", "Ramirez", "Campbell",
    "Mitchell", "Roberts", "Carter", "Phillips", "Evans", "Turner", "Torres", "Parker", "Collins", "Edwards",
    "Stewart", "Flores", "Morris", "Nguyen", "Murphy", "Rivera", "Cook", "Rogers", "Morgan", "Peterson", "Cooper",
    "Reed", "Bailey", "Bell", "Gomez", "Kelly", "Howard", "Ward", "Cox", "Diaz", "Richardson", "Wood", "Watson",
    "Brooks", "Bennett", "Gray", "James", "Reyes", "Cruz", "Hughes", "Price", "Myers", "Long", "Foster", "Sanders",
    "Ross", "Morales", "Powell", "Sullivan", "Russell", "Ortiz", "Jenkins", "Gutierrez", "Perry", "Butler",
    "Barnes", "Fisher", "Henderson", "Coleman", "Simmons", "Patterson", "Jordan", "Reynolds", "Hamilton", "Graham",
    "Kim", "Gonzales", "Alexander", "Ramos", "Wallace", "Griffin", "West", "Cole", "Hayes", "Chavez", "Gibson",
    "Bryant", "Ellis", "Murray", "Ford", "Marshall", "Owens", "McDonald", "Harrison", "Kennedy", "Wells",
    "Washington", "Tucker", "Freeman", "Burns", "Henry", "Snyder", "Simpson", "Crawford", "Porter", "Mason",
    "Shaw", "Gordon", "Wagner", "Hunter", "Hicks", "Dixon", "Palmer", "Robertson", "Black", "Holmes", "Stone",
    "Schmidt", "Patel", "Ferguson", "Nichols", "Fernandez", "Weaver", "Daniels", "Gardner", "Payne", "Pierce",
    "Arnold", "Spencer", "Hawkins", "Hoffman", "Elliott", "Cunningham", "Knight", "Bradley",
    "Ashcraft", "Ashcroft", "Tymczak", "Pfister", "Honeyman", "Burroughs", "Burrows", "Lloyd", "Lukasiewicz",
    "Gauss", "Ghosh", "Hilbert", "Heilbronn", "Knuth", "Kant", "Ladd", "Lissajous", "Euler", "Ellery", "Rubin",
    "Rupert", "Robert", "Schwarz", "Wachowski", "Jackowski", "Schwartzkopf", "Wojciechowski", "Szczepanski",
    "Dubois-Peeters", "O'Brien", "O'Connor", "Mac Intosh", "de la Cruz", "van 't Hof", "ter Horst",
    "peeters", "van hove", "x", "A", "Ab", "Lee", "Bbbb", "Sgb", "Ahha", "Awa", "Bhb", "Bwb", "Cwc", "Sch",
    "Bab", "Ab-b", "A b", "A.b", "Hwhw", "Whitworth", "Hawthorne", "Yates", "Yvonne", "Quincy", "Xavier",
    "Zwaenepoel", "Zeeuws", "Uytterhoeven", "Ilse", "Oosterlinck",
};

} // namespace

TEST(AdmtypesSoundEx, CodesAndPacking)
{
    EXPECT_EQ(GetSoundEx(QString()), 0);
    // A000 is 0 as well: the empty name and "A" cannot be told apart.
    EXPECT_EQ(GetSoundEx(S("A")), 0);
    // ((T - A) * 26 + 5) * 7 + 2) * 7 + 2 for T522.
    EXPECT_EQ(GetSoundEx(S("Tymczak")), ((19 * 26 + 5) * 7 + 2) * 7 + 2);
    EXPECT_EQ(SoundExCode(GetSoundEx(S("Tymczak"))), S("T522"));
    // H and W keep the previous digit, vowels end it.
    EXPECT_EQ(SoundExCode(GetSoundEx(S("Ashcraft"))), S("A261"));
    // The first letter takes part in the comparison of digits although it is written as a letter:
    // P and f share digit 1, so the f is dropped and s, t and r give 236.
    EXPECT_EQ(SoundExCode(GetSoundEx(S("Pfister"))), S("P236"));
    EXPECT_EQ(SoundExCode(GetSoundEx(S("Bab"))), S("B100"));
    EXPECT_EQ(SoundExCode(GetSoundEx(S("Bhb"))), S("B000"));
    // Lower case alike; the first letter upper-cased.
    EXPECT_EQ(GetSoundEx(S("peeters")), GetSoundEx(S("PEETERS")));
    EXPECT_EQ(SoundExCode(GetSoundEx(S("peeters"))), S("P362"));
    // Other characters end a run as vowels do.
    EXPECT_EQ(SoundExCode(GetSoundEx(S("Ab-b"))), S("A110"));
    // The largest code fits the 16 bits.
    EXPECT_EQ(GetSoundEx(S("Zrrr")), ((25 * 26 + 6) * 7 + 0) * 7 + 0);
    // The vowels between the r's keep them apart, so all three are coded as 6. The equal
    // neighbours in "Zrrr" count once and leave two zeros. The number here is 656 x 49 + 48 =
    // 32192, well below 65536.
    EXPECT_EQ(GetSoundEx(S("Zrarar")), ((25 * 26 + 6) * 7 + 6) * 7 + 6);
    // A first character that is no letter wraps in 16 bits.
    EXPECT_EQ(GetSoundEx(S("1")), static_cast<quint16>(('1' - 'A') * 26 * 49));
}

// Writes "name<TAB>number" for every name of the list; check_soundex.py
// compares the numbers with python3-jellyfish's codes, packed the same way.
TEST(SoundExWire, WritesTheNames)
{
    const QString folder = Testpaths::Path(Testpaths::BinaryDir, "/soundex");
    // mkpath also succeeds when the folder is already there, so the test can be run again in the
    // same build folder.
    ASSERT_TRUE(QDir().mkpath(folder));
    QString text;
    // The names are plain ASCII, so the Latin-1 conversions here and at the write lose nothing. A
    // name that occurs twice in the list, such as "Vos" or "Lee", simply gives two equal lines.
    for (const char* naam : SoundExNamen)
        text += QString::fromLatin1(naam) + QLatin1Char('\t') + QString::number(GetSoundEx(QString::fromLatin1(naam)))
                + QLatin1Char('\n');
    // QSaveFile writes to a temporary file and puts it in place only at commit, so a reader finds
    // either the previous file or the complete new one.
    QSaveFile file(folder + QStringLiteral("/soundex.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toLatin1());
    // commit also returns false when an earlier write failed, so this one check covers the write
    // above as well.
    ASSERT_TRUE(file.commit());
}
