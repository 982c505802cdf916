// An arts-school pupil's courses: the rules of the shown period, the year
// filter, the colours, the class picker, the points and the checks of a
// course line and of the new-career dialog; and the courses screen opened
// from the pupil lists' link "Cursussen" on the demo school, with its
// period, year filter, colours, checks, inserts through the dialog and its
// settings page.

#include "Dkofixture.h"
#include "Dkoleerlingcursussen.h"
#include "Dlgdkonieuweloopbaan.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoleerlingcursussen.h"
#include "Frmdkoleerlingen.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Colorbutton.h"
#include "Iscolor.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "comn/Cliconf.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkocommon.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dockform.h"
#include "widgets/Lookupedit.h"
#include "widgets/Preferencesdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Dkoleerlingcursussen;

namespace {

// The ids here are keys of rows in the demo data. Several SQL strings below write the same numbers
// out as literals (14002 for Warre's line, 13 for Ella), so a renumbered row has to be changed in
// both places.
constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;
constexpr int cWarre = 14;
// Warre's dance line of this school year and his line of 2023.
constexpr int cDitJaar = 14002;
// This is a DKB_ID, the key of a course line. The option rows of DKOVERIFICATIE use 31701 and
// 14002 as DKV_ID too, so the column passed to Locate decides which row such a number means.
constexpr int cLijn2023 = 31701;
constexpr int cVrijstellingGeen = 7771;
constexpr int cVrijstellingTwee = 7772;
constexpr int cVrijstellingVier = 30501;
constexpr int cOnderwijsbehoeftenGeen = 30508;
// The same number as cVestiging, but a key of another table: this one is located as IV_ID and
// stored as the subject, the other goes into DKB_VESTIGINGSPLAATS_FK. They are not
// interchangeable, even though swapping them would not fail any test.
constexpr int cVoordracht = 7703;
constexpr int cVestiging = 7703;

// Turns a rule that throws into a value to compare: the message of the EQumoError, or an empty
// string when the action runs through. Other exception types are not caught and fail the test that
// called it. An expected empty string therefore means "accepted".
QString Fout(const std::function<void()>& actie)
{
    try {
        actie();
    } catch (const EQumoError& e) {
        return e.Message();
    }
    return {};
}

// --- the rules ----------------------------------------------------------------------------

TEST(Dkoleerlingcursussen, PointsAreTypedWithACommaAndKeptInHundredths)
{
    // The text typed and the text shown again are kept apart because the round trip need not give
    // back the same characters, as with ",5", which comes back as "0,5".
    struct TGeval
    {
        const char* Tekst;
        QVariant Honderdsten;
        const char* Terug;
    };
    // "12,5" becomes 1250 and is shown as "12,5" again, without a trailing zero. "0,125" would be
    // 12.5 hundredths and is cut to 12, hence "0,12". An empty text gives a null QVariant, not 0,
    // so that "no points" stays different from "zero points".
    const TGeval gevallen[] = {
        {"12,5", 1250, "12,5"}, {"7", 700, "7"}, {"0,125", 12, "0,12"}, {"300", 30000, "300"},
        {",5", 50, "0,5"},      {"", QVariant(), ""},
    };
    for (const TGeval& g : gevallen) {
        const QVariant waarde = PuntenUitTekst(S(g.Tekst));
        EXPECT_EQ(waarde, g.Honderdsten) << g.Tekst;
        // The text is built from the value just parsed, not from the expected one, so a wrong
        // conversion on the way in also shows up on the way out.
        EXPECT_EQ(PuntenTekst(waarde), S(g.Terug)) << g.Tekst;
    }
    EXPECT_TRUE(PuntenTekstToegelaten(S("12,50")));
    EXPECT_FALSE(PuntenTekstToegelaten(S("12.5")));
    // A second comma makes the conversion throw instead of being cut off or ignored. Only the
    // presence of a message is checked, not its wording.
    EXPECT_FALSE(Fout([] { PuntenUitTekst(S("1,2,3")); }).isEmpty());
}

TEST(Dkoleerlingcursussen, TheChecksOfALineRunInTheirOrderWithTheirTexts)
{
    // The checks of typed values.
    EXPECT_EQ(Fout([] { ControleerMaximum(301); }), S("Totaal kan niet hoger zijn dan 300"));
    // A maximum is in whole points, while points and scores are in hundredths. So 300 is the
    // highest maximum allowed, and 30000 is the highest number of points: 30001 stands for 300,01
    // and is refused.
    EXPECT_EQ(Fout([] { ControleerMaximum(300); }), QString());
    EXPECT_EQ(Fout([] { ControleerGetyptePunten(30001); }), S("Punten kunnen maximaal 300 zijn."));
    EXPECT_EQ(Fout([] { ControleerGetyptePunten(30000); }), QString());
    // ControleerGetypteScore and ControleerScore share the bound of 10000 hundredths, but their
    // texts differ in the final full stop. Merging the two strings would break one of the
    // expectations.
    EXPECT_EQ(Fout([] { ControleerGetypteScore(10001); }), S("Score kan maximaal 100 zijn."));
    EXPECT_EQ(Fout([] { ControleerScore(10001); }), S("Score kan maximaal 100 zijn"));
    EXPECT_EQ(Fout([] { ControleerDatumInInschrijving(false, QDate(2026, 9, 3), {}, {}); }),
              S("Interne fout bij checken Inuit data. Inuit niet gevonden"));
    // The enrolment runs from 3 September 2026 to 30 June 2027, and the two dates tried lie one
    // day before it and one day after it. The case above passes empty dates with "not found",
    // which has a message of its own.
    EXPECT_EQ(Fout([] { ControleerDatumInInschrijving(true, QDate(2026, 9, 2), QDate(2026, 9, 3), QDate(2027, 6, 30)); }),
              S("Datum moet binnen de in en uitschrijfdatum vallen."));
    EXPECT_EQ(Fout([] { ControleerDatumInInschrijving(true, QDate(2027, 7, 1), QDate(2026, 9, 3), QDate(2027, 6, 30)); }),
              S("Datum moet binnen de in en uitschrijfdatum vallen."));

    // The checks of a posted line.
    struct TGeval
    {
        // ControleerLoopbaan can change the line it checks, so a case holds the flags before and
        // after. FlagsNa is compared for refused lines as well as for accepted ones.
        QDate Van, Tot;
        const char* Code;
        int Flags;
        QVariant PuntJury, MaxJury, PuntLeraar, MaxLeraar;
        const char* Fout;
        int FlagsNa;
    };
    const QDate van(2026, 9, 3), tot(2027, 6, 30);
    // Points in hundredths are held against a maximum in whole points: 1250 against 10 is 12,50
    // and too high, while 1000 against 10 and 8000 against 80 are exactly equal and pass. For code
    // "2" with flag 4 the result is 36 (4 + 32): the passed flag is already set when the check
    // throws. Code "3" is refused with the same text but leaves the flags at 4.
    const TGeval gevallen[] = {
        {van, tot, "1", 0, {}, {}, {}, {}, "", 0},
        {van, van.addDays(-1), "1", 0, {}, {}, {}, {}, "<Tot> moet na <Van> liggen.", 0},
        {van, QDate(2027, 9, 1), "1", 0, {}, {}, {}, {}, "<Van> en <Tot> moeten in hetzelfde schooljaar liggen.", 0},
        // Exemption "2" marks the line passed, first.
        {van, tot, "2", 0, {}, {}, {}, {}, "", 32},
        {van, tot, "2", 4, {}, {}, {}, {}, "Vrijstelling (2 of 3) en Toelatingsperiode kunnen niet samen ingevuld zijn.", 36},
        {van, tot, "3", 4, {}, {}, {}, {}, "Vrijstelling (2 of 3) en Toelatingsperiode kunnen niet samen ingevuld zijn.", 4},
        {van, tot, "5", 4, {}, {}, {}, {}, "", 4},
        {van, tot, "1", 0, 1250, 10, {}, {}, "Punten jury (12,50) moeten lager of gelijk zijn aan maximum (10)", 0},
        {van, tot, "1", 0, 1000, 10, {}, {}, "", 0},
        // An empty maximum counts as 0.
        {van, tot, "1", 0, {}, {}, 500, {}, "Punten leraar (5,00) moeten lager of gelijk zijn aan maximum (0)", 0},
        {van, tot, "1", 0, {}, {}, 500, 0, "Punten leraar (5,00) moeten lager of gelijk zijn aan maximum (0)", 0},
        {van, tot, "1", 0, {}, {}, 8000, 80, "", 0},
    };
    for (const TGeval& g : gevallen) {
        // A named, changeable line is passed by reference, so that its flags can still be read
        // after Fout has caught the exception.
        TLoopbaanPost lijn{g.Van, g.Tot, S(g.Code), g.Flags, g.PuntJury, g.MaxJury, g.PuntLeraar, g.MaxLeraar};
        EXPECT_EQ(Fout([&lijn] { ControleerLoopbaan(lijn); }), S(g.Fout)) << g.Code << " " << g.Flags;
        EXPECT_EQ(lijn.Flags, g.FlagsNa) << g.Fout;
    }
}

TEST(Dkoleerlingcursussen, ThePeriodTheYearFilterAndTheColoursFollowTheSchoolYears)
{
    // Without options the work year; else from the aggregates.
    const TPeriode werkjaar = ToonPeriode(false, {}, QDate(2026, 12, 17));
    // 17 December 2026 falls in the school year that began in September 2026, so the work year
    // runs up to and including 31 August 2027.
    EXPECT_EQ(werkjaar.Begin, QDate(2026, 9, 1));
    EXPECT_EQ(werkjaar.Eind, QDate(2027, 8, 31));
    // With options, the two ends are treated differently. The begin goes back to 1 September of
    // its school year (2 September 2024 becomes 1 September), but the end stays the latest leaving
    // date, 30 June 2027, and is not stretched to 31 August.
    const TPeriode opties = ToonPeriode(true, {QDate(2024, 9, 2), QDate(2027, 6, 30)}, QDate(2026, 12, 17));
    EXPECT_EQ(opties.Begin, QDate(2024, 9, 1));
    EXPECT_EQ(opties.Eind, QDate(2027, 6, 30));
    // A period with one date missing counts as no aggregates at all and throws; the work date is
    // not used as a fallback here.
    EXPECT_EQ(Fout([] { ToonPeriode(true, {QDate(2024, 9, 2)}, QDate(2026, 12, 17)); }), S("No aggregates available"));
    // The first period must contain the second entirely. One that starts a year earlier than the
    // first is not covered, and an empty first period covers nothing.
    EXPECT_TRUE(PeriodeGedekt(opties, {QDate(2025, 9, 1), QDate(2026, 6, 30)}));
    EXPECT_FALSE(PeriodeGedekt(opties, {QDate(2023, 9, 1), QDate(2026, 6, 30)}));
    EXPECT_FALSE(PeriodeGedekt({}, opties));

    // 15 March 2020 belongs to the school year 2019-2020. "This and last" therefore starts on 1
    // September 2018, and "this" on 1 September 2019, although the calendar year is 2020 in both
    // cases.
    const TJaarFilter vorig = JaarFilter(jfHuidigEnVorig, QDate(2020, 3, 15));
    EXPECT_EQ(vorig.Periode.Begin, QDate(2018, 9, 1));
    EXPECT_EQ(vorig.Periode.Eind, QDate(2020, 8, 31));
    // The filter tests for overlap, not containment: a row stays when it starts on or before the
    // period's end and ends on or after its begin. Lines are compared by their own dates, options
    // by the dates of their enrolment, so the two datasets need separate filter texts.
    EXPECT_EQ(vorig.Loopbanen, S("(DKB_Van <= '31/08/2020') and ('01/09/2018' <= DKB_Tot)"));
    EXPECT_EQ(vorig.Opties, S("(IU_Datuminschrijving <= '31/08/2020') and ('01/09/2018' <= IU_Datumuitschrijving)"));
    EXPECT_EQ(vorig.VakkenTitel, S("Vakken gevolgd van 01/09/2018 tot 31/08/2020"));
    EXPECT_EQ(vorig.OptiesTitel, S("Opties gevolgd van 01/09/2018 tot 31/08/2020"));
    EXPECT_EQ(JaarFilter(jfHuidig, QDate(2020, 3, 15)).Periode.Begin, QDate(2019, 9, 1));
    const TJaarFilter alle = JaarFilter(jfAlle, QDate(2020, 3, 15));
    // An empty filter text stands for no restriction, and the titles then drop their dates.
    EXPECT_TRUE(alle.Loopbanen.isEmpty());
    EXPECT_EQ(alle.VakkenTitel, S("Alle vakken"));
    EXPECT_EQ(alle.OptiesTitel, S("Alle opties"));

    // The index follows the parity of the year in which the school year starts, and it changes on
    // 1 September, not on 1 January. October 2025 and June 2026 both belong to 2025, which is odd
    // and gives 1; 1 September 2026 gives 2.
    EXPECT_EQ(KleurIndex(QDate(2025, 10, 1)), 1);
    EXPECT_EQ(KleurIndex(QDate(2026, 6, 30)), 1);
    EXPECT_EQ(KleurIndex(QDate(2026, 9, 1)), 2);
}

TEST(Dkoleerlingcursussen, TheClassPickerOffersOnlyClassesOfTheGradeAndYear)
{
    // Grade 8, year 2 of the new decree; the old decree's flags before
    // 1 September 2018.
    const int nieuw = Dkocommon::DKONDGraadLeerjaarToKlasFlags(8, 2, false);
    const int oud = Dkocommon::DKOGraadLeerjaarToKlasFlags(1, 2);
    // Class 501 carries only flags of the new decree, 502 only flags of the old one and 503
    // neither. The date passed to the filter then decides which set is compared: 2026 finds 501
    // and 1 September 2017 finds 502.
    const QList<TPickerKlas> klassen{{501, 0, nieuw}, {502, oud, 0}, {503, 0, 0}};
    EXPECT_EQ(KlasPickerFilter(klassen, 8, 2, QDate(2026, 9, 3), -1, -1), S("(KL_ID IN (501))"));
    EXPECT_EQ(KlasPickerFilter(klassen, 1, 2, QDate(2017, 9, 1), -1, -1), S("(KL_ID IN (502))"));
    // When no class matches, the filter becomes a condition that is never true. An empty text
    // would have the opposite effect and show every class.
    EXPECT_EQ(KlasPickerFilter({{503, 0, 0}}, 8, 2, QDate(2026, 9, 3), -1, -1), S("(1=0)"));
    // The value -1 leaves a part out, as in the calls above. A section also lets through classes
    // without a section and those marked 'NVT', so it narrows the list without hiding classes that
    // belong to no section in particular.
    EXPECT_EQ(KlasPickerFilter(klassen, 8, 2, QDate(2026, 9, 3), 7731, 7702),
              S("(KL_ID IN (501)) AND ((KL_DKOSECTIE_FKP is null) OR (KL_DKOSECTIE_FKP=7731) OR "
                "(KL_DKOSECTIE='NVT')) AND (IV_ID = 7702)"));
}

TEST(Dkoleerlingcursussen, TheDialogsFiltersTakeTheSubjectLineAndTheClassesLimits)
{
    Dkoiwklasregels::TKlas klas;
    klas.KlasID = 1;
    klas.IVID = 7702;
    // Free choice is the criterion with id 0, which is not the same as the default-constructed
    // criterion: the first accepts even subject 999, the second shows no class at all. "dans"
    // fixes one subject, and "groep" refers to a group whose subjects come separately in
    // GroepVakken.
    const TCriterium keuzevak{0, -1, -1};
    const TCriterium dans{11, 7702, -1};
    const TCriterium groep{12, -1, 40};
    struct TGeval
    {
        // Zet receives the class and the filter and changes what its case is about. The types are
        // spelled out here so that the generic lambdas of the table can be stored in it.
        const char* Naam;
        std::function<void(Dkoiwklasregels::TKlas&, TNieuweLoopbaanFilter&)> Zet;
        bool Getoond;
    };
    // The limits work as follows: age 13 does not fit a class for 8 to 12, but age 0 counts as
    // unknown and passes. A class with 12 of 12 places taken is hidden unless full classes are
    // asked for, and with 11 taken it is shown. The free text matches part of the code in any
    // case, so "dans" finds "DANS-A".
    const TGeval gevallen[] = {
        {"geen criterium", [](auto&, auto& f) { f.Criterium = {}; }, false},
        {"keuzevak", [&](auto& k, auto& f) { f.Criterium = keuzevak; k.IVID = 999; }, true},
        {"eigen vak", [&](auto&, auto& f) { f.Criterium = dans; }, true},
        {"ander vak", [&](auto& k, auto& f) { f.Criterium = dans; k.IVID = 7703; }, false},
        {"vak uit groep", [&](auto&, auto& f) { f.Criterium = groep; f.GroepVakken = {7702}; }, true},
        {"vak buiten groep", [&](auto&, auto& f) { f.Criterium = groep; f.GroepVakken = {7703}; }, false},
        {"andere vestiging", [&](auto& k, auto& f) { k.VestigingsplaatsID = 2; f.Vestigingsplaats = 3; }, false},
        {"klassengroep", [&](auto& k, auto&) { k.KlassengroepID = 5; }, false},
        {"klassengroep genegeerd", [&](auto& k, auto& f) { k.KlassengroepID = 5; f.NegeerKlassengroep = true; }, true},
        {"andere optie", [&](auto& k, auto& f) { k.OptieFilterID = 1; f.OptieID = 2; }, false},
        {"optie genegeerd", [&](auto& k, auto& f) { k.OptieFilterID = 1; f.OptieID = 2; f.NegeerOptie = true; }, true},
        {"ander leertraject", [&](auto& k, auto& f) { k.LeertrajectID = 1; f.LeertrajectID = 2; }, false},
        {"andere studierichting", [&](auto& k, auto& f) { k.StudierichtingID = 1; f.StudierichtingID = 2; }, false},
        {"andere sectie", [&](auto& k, auto& f) { k.SectieID = 1; f.SectieID = 2; }, false},
        {"vrije filter", [&](auto& k, auto& f) { k.Code = S("DANS-A"); f.VrijeFilter = S("dans"); }, true},
        {"vrije filter mis", [&](auto& k, auto& f) { k.Code = S("DANS-A"); f.VrijeFilter = S("piano"); }, false},
        {"13 jaar in 8-12", [&](auto& k, auto& f) { k.LeeftijdVan = 8; k.LeeftijdTot = 12; f.Leeftijd = 13; }, false},
        {"leeftijd onbekend", [&](auto& k, auto& f) { k.LeeftijdVan = 8; k.LeeftijdTot = 12; f.Leeftijd = 0; }, true},
        {"leeftijd genegeerd",
         [&](auto& k, auto& f) { k.LeeftijdVan = 8; k.LeeftijdTot = 12; f.Leeftijd = 13; f.NegeerLeeftijd = true; },
         true},
        {"volle klas", [&](auto& k, auto&) { k.MaxLeerlingen = 12; k.AantalLeerlingen = 12; }, false},
        {"volle klas getoond",
         [&](auto& k, auto& f) { k.MaxLeerlingen = 12; k.AantalLeerlingen = 12; f.VolleKlassen = true; }, true},
        {"plaats vrij", [&](auto& k, auto&) { k.MaxLeerlingen = 12; k.AantalLeerlingen = 11; }, true},
    };
    for (const TGeval& g : gevallen) {
        // Each case starts from a new copy of a class that is shown by itself ("eigen vak"), so a
        // hidden class is due to what Zet changed. The criterion must be set before Zet runs, or
        // it would overwrite the one that a case chooses.
        Dkoiwklasregels::TKlas k = klas;
        TNieuweLoopbaanFilter f;
        f.Criterium = dans;
        g.Zet(k, f);
        EXPECT_EQ(ToonKlas(k, f), g.Getoond) << g.Naam;
    }

    // The subjects per tab: not organised (bit 0) only on the exemption tab.
    Dkoiwklasregels::TVak vak;
    vak.IVID = 7702;
    vak.IVCode = S("DANST");
    vak.IVFlags = 1;
    EXPECT_FALSE(ToonVak(vak, Dkoiwklasregels::tabVakLeerkracht, {}, keuzevak, {}));
    // The search text is compared without regard to case and may be just a part, such as "dan" for
    // DANST below. Tab, text and criterion must all agree: the last case is organised and has no
    // search text, but its criterion asks for subject 7703 and the subject is 7702.
    EXPECT_TRUE(ToonVak(vak, Dkoiwklasregels::tabVrijstelling, S("danst"), keuzevak, {}));
    EXPECT_FALSE(ToonVak(vak, Dkoiwklasregels::tabVrijstelling, S("piano"), keuzevak, {}));
    vak.IVFlags = 0;
    EXPECT_TRUE(ToonVak(vak, Dkoiwklasregels::tabVakLeerkracht, S("dan"), dans, {}));
    EXPECT_FALSE(ToonVak(vak, Dkoiwklasregels::tabKlas, {}, TCriterium{11, 7703, -1}, {}));

    // OK per tab.
    EXPECT_TRUE(OkMogelijk({Dkoiwklasregels::tabKlas, true}));
    // On the class tab the second value alone turns OK on or off. The values are filled in by
    // position and are nearly all booleans, so a field inserted in the middle of the struct would
    // shift these cases without an error from the compiler.
    EXPECT_FALSE(OkMogelijk({Dkoiwklasregels::tabKlas, false}));
    EXPECT_FALSE(OkMogelijk({Dkoiwklasregels::tabVakLeerkracht, false, true, true, false, false}));
    EXPECT_TRUE(OkMogelijk({Dkoiwklasregels::tabVakLeerkracht, false, true, true, false, true}));
    EXPECT_FALSE(OkMogelijk({Dkoiwklasregels::tabVakLeerkracht, false, false, true, true, false}));
    EXPECT_TRUE(OkMogelijk({Dkoiwklasregels::tabVrijstelling, false, false, true, false, false, true}));
}

TEST(Dkoleerlingcursussen, TheDialogsDatesStayInTheSchoolYearOfTheCopiedLine)
{
    // The copied line fixes the school year, here 2018-2019, in which the dialog's dates have to
    // stay.
    const QDate kopie(2018, 9, 3);
    // The three refusals have texts of their own. The first pair spans two school years, the
    // second lies within one year but in 2019 instead of 2018, and the third lies in the right
    // year with its dates swapped. The last call shows that the dates need not equal those of the
    // copied line.
    EXPECT_EQ(Fout([&] { ControleerDialoogDatums(QDate(2018, 9, 3), QDate(2019, 9, 1), kopie); }),
              S("Datum van en tot moeten in zelfde schooljaar liggen."));
    EXPECT_EQ(Fout([&] { ControleerDialoogDatums(QDate(2019, 9, 1), QDate(2020, 6, 30), kopie); }),
              S("Datum van en tot moeten in schooljaar 2018 liggen."));
    EXPECT_EQ(Fout([&] { ControleerDialoogDatums(QDate(2019, 6, 30), QDate(2018, 9, 3), kopie); }),
              S("Datum van moet voor datum tot vallen."));
    EXPECT_EQ(Fout([&] { ControleerDialoogDatums(QDate(2018, 10, 1), QDate(2019, 6, 30), kopie); }), QString());
    // Learning needs "GEEN" (in any case) with a subject exempted "4".
    EXPECT_TRUE(OnderwijsbehoeftenOngeldig(true, S("Geen")));
    // Both conditions are needed: "GEEN" is fine as long as no subject is exempted "4", and with
    // such a subject another code like "GAC" is fine.
    EXPECT_FALSE(OnderwijsbehoeftenOngeldig(false, S("GEEN")));
    EXPECT_FALSE(OnderwijsbehoeftenOngeldig(true, S("GAC")));
    // Code "3" shows the school and locks the reason, "4" opens the reason for typing and "1"
    // hides it. An unknown code is reported through Bekend and does not throw.
    EXPECT_EQ(VrijstellingPaneel(S("3")).SchoolZichtbaar, true);
    EXPECT_EQ(VrijstellingPaneel(S("3")).RedenAan, false);
    EXPECT_EQ(VrijstellingPaneel(S("4")).RedenAan, true);
    EXPECT_EQ(VrijstellingPaneel(S("1")).RedenZichtbaar, false);
    EXPECT_FALSE(VrijstellingPaneel(S("X")).Bekend);
    // Days count from 1 for Monday to 7 for Sunday. A number outside that range, such as 0, gives
    // "?" instead of an error, so a grid can still draw the row.
    EXPECT_EQ(DagNaam(1), S("Maandag"));
    EXPECT_EQ(DagNaam(7), S("Zondag"));
    EXPECT_EQ(DagNaam(0), S("?"));
    EXPECT_EQ(Fout([] { ControleerLesmoment(QTime(10, 0), QTime(9, 0)); }), S("<Tot> moet na <Van> liggen."));
    EXPECT_EQ(Leerkracht(S("LK"), S("Peeters"), S("An")), S("LK Peeters An"));
    // A missing first name gives an empty text, not "LK Peeters".
    EXPECT_EQ(Leerkracht(S("LK"), S("Peeters"), QString()), QString());
}

// --- the screen ---------------------------------------------------------------------------

class DkoleerlingcursussenTest : public TModuleTest
{
protected:
    DkoleerlingcursussenTest() : TModuleTest("DkoleerlingcursussenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        LoadModule("artscourses");
    }

    void TearDown() override
    {
        // The open forms are first copied into a list of QPointers, because deleting a form
        // changes the manager's list and may take other forms with it. A QPointer to a form
        // already gone is null, and deleting null does nothing. The forms have to go before the
        // base class tears down what they use.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // The courses of the pupil through the link of the list of enrolled
    // pupils of the work date's school year.
    TDKOLeerlingCursussenForm* Open(int leerling = cWarre)
    {
        // Walks the path a user takes: menu, institution, school year, pupil, link. The order
        // matters, since the pupil can only be located once the list shows the right institution
        // and year. Each failure is reported here and gives a null pointer, so callers assert on
        // the result before using it.
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(lijst->GetMasterBrowserForm());
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        lijst->RBDitJaar()->click();
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), leerling));
        // The cast gives null when the link opens nothing or another kind of form. The dialog
        // texts are then printed, because a refusal by the screen shows up there.
        auto* form = dynamic_cast<TDKOLeerlingCursussenForm*>(lijst->OpenFormLink(S("Cursussen")));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        return form;
    }

    // Returns the ids in the order of the dataset, so a comparison also checks the sorting and the
    // active filter. It leaves the cursor at the end: a caller that needs a certain line must
    // Locate it afterwards.
    static QStringList Lijnen(TDataSet& rijen)
    {
        QStringList ids;
        for (rijen.First(); !rijen.Eof(); rijen.Next())
            ids << rijen.FieldByName(S("DKB_ID"))->AsString();
        return ids;
    }

    // Finds a control by its object name, so renaming a widget in the form breaks these tests at
    // run time and not while compiling. T must be the class of the widget or a base of it; QWidget
    // is enough where just visibility or enabling is read.
    template <class T>
    static T* Control(QWidget* form, const char* naam)
    {
        auto* control = form->findChild<T*>(S(naam));
        EXPECT_NE(control, nullptr) << naam;
        return control;
    }

    // Gives an empty text when no dialog has appeared, so that Last is not called on an empty
    // list.
    QString Laatste() const { return FDialogs.Count() ? FDialogs.Last().Text : QString(); }
};

TEST_F(DkoleerlingcursussenTest, TheLinkShowsThePupilsOptionsAndLinesOverTheYearsInTheirColours)
{
    {
        // The colours must be in the settings file before the form opens, as that is when they
        // have to be picked up. TMemIniFile works in memory, so without UpdateFile nothing would
        // reach the file.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteInteger(S("TDKOLeerlingCursussenForm"), S("Kleur1"), 0x00FF00);
        ini.WriteInteger(S("TDKOLeerlingCursussenForm"), S("Kleur2"), 0x0000FF);
        ini.UpdateFile();
    }
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Leerling cursussen"));
    EXPECT_EQ(form->TabCaption(), S("Cursussen"));
    TQumoClientDataSet& lijnen = *form->CDSLoopbaan();
    EXPECT_EQ(Lijnen(lijnen), (QStringList{S("31701"), S("31702"), S("31703"), S("14002"), S("34101")}));
    EXPECT_EQ(form->CDSVerificatie()->RecordCount(), 3);
    // The period from the earliest enrolment to the latest leaving date;
    // the teachers were read for it.
    EXPECT_EQ(form->Periode().Begin, QDate(2023, 9, 1));
    EXPECT_EQ(form->Periode().Eind, QDate(2027, 6, 30));
    EXPECT_EQ(form->LeerkrachtPeriode().Begin, QDate(2023, 9, 1));
    EXPECT_EQ(form->LeerkrachtPeriode().Eind, QDate(2027, 6, 30));
    EXPECT_EQ(form->LOpties()->text(), S("Alle opties"));

    // The joined and calculated columns.
    ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), cLijn2023));
    // DisplayText is read here because it carries the comma notation of the points.
    // DKB_Vrijstelling below is the joined code, such as "1", which the rules work with; the key
    // of the exemption itself is in DKB_VRIJSTELLING_FKP.
    EXPECT_EQ(lijnen.FieldByName(S("DKB_PUNTJURY"))->DisplayText(), S("41,5"));
    EXPECT_EQ(lijnen.FieldByName(S("DKB_Vrijstelling"))->AsString(), S("1"));
    EXPECT_EQ(lijnen.FieldByName(S("DKV_TweedeOptie"))->AsString(), S("Eerste optie"));
    EXPECT_TRUE(lijnen.FieldByName(S("AGOmschrijving"))->AsString().endsWith(S("(316302)")));
    EXPECT_FALSE(lijnen.FieldByName(S("DKB_LEERKRACHT"))->AsString().isEmpty());
    // The exemption followed in another academy shows its reason and school
    // button.
    ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), 31702));
    EXPECT_EQ(lijnen.FieldByName(S("DKB_Vrijstelling"))->AsString(), S("3"));
    // isHidden is asked instead of isVisible, because isVisible is also false when a parent, such
    // as a tab page, is not on screen. The shown button and the locked reason are what
    // VrijstellingPaneel gives for code "3".
    EXPECT_FALSE(Control<QWidget>(form, "BSchool")->isHidden());
    EXPECT_FALSE(Control<QWidget>(form, "EDReden")->isEnabled());
    // A line of an earlier year shows its class as text, one of the work
    // year the class picker.
    EXPECT_TRUE(Control<QWidget>(form, "LUKlas")->isHidden());
    EXPECT_FALSE(Control<QWidget>(form, "PKlasOud")->isHidden());
    ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), cDitJaar));
    EXPECT_FALSE(Control<QWidget>(form, "LUKlas")->isHidden());
    EXPECT_TRUE(Control<QWidget>(form, "BSchool")->isHidden());

    // 2024 and 2026 are even school years, 2023 odd.
    EXPECT_EQ(form->RijKleur(QDate(2024, 9, 2)), Iscolor::ColorToQColor(0x0000FF));
    EXPECT_EQ(form->RijKleur(QDate(2023, 9, 4)), Iscolor::ColorToQColor(0x00FF00));
    EXPECT_EQ(form->RijKleur(QDate(2026, 9, 3)), Iscolor::ColorToQColor(0x0000FF));

    // The year filter of the popup: this school year only.
    Trigger(form, "AJaarFilter0");
    // The number of the action is the filter: 0 for this school year, 1 with the last one added, 2
    // for everything. The same number is kept in the settings file under JaarFilter. Lines and
    // options are filtered together, hence one option left beside the two lines.
    EXPECT_EQ(Lijnen(lijnen), (QStringList{S("14002"), S("34101")}));
    EXPECT_EQ(form->CDSVerificatie()->RecordCount(), 1);
    EXPECT_EQ(form->LVakken()->text(), S("Vakken gevolgd van 01/09/2026 tot 31/08/2027"));
    EXPECT_EQ(form->LOpties()->text(), S("Opties gevolgd van 01/09/2026 tot 31/08/2027"));
    Trigger(form, "AJaarFilter2");
    EXPECT_EQ(lijnen.RecordCount(), 5);
    EXPECT_EQ(form->LVakken()->text(), S("Alle vakken"));

    // The screen's page of the preferences dialog edits the two colours;
    // the screen keeps them in its section.
    TPreferencesDialog voorkeuren;
    auto* pagina = dynamic_cast<TCursusSettingsFrame*>(voorkeuren.AddFormFrame(form, form->SettingsFrameClass()));
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(voorkeuren.FrameByCaption(S("DKO Leerling cursussen")), pagina);
    EXPECT_EQ(pagina->BKleur1->Color(), 0x00FF00);
    EXPECT_EQ(pagina->BKleur2->Color(), 0x0000FF);
    EXPECT_FALSE(pagina->Modified());
    // Changing the colour on the page marks only the page as modified. Save hands it to the form,
    // whose rows use it from then on.
    pagina->BKleur2->SetColor(0x00FFFF);
    EXPECT_TRUE(pagina->Modified());
    pagina->Save();
    EXPECT_EQ(form->Kleur2(), 0x00FFFF);
    EXPECT_EQ(form->RijKleur(QDate(2026, 9, 3)), Iscolor::ColorToQColor(0x00FFFF));
    Trigger(form, "AJaarFilter1");
    form->SaveFormSettings();
    // The file is opened again after SaveFormSettings so that its stored content is read. The
    // defaults 0 and -1 differ from the expected values, which makes a missing key fail the test.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    EXPECT_EQ(ini.ReadInteger(S("TDKOLeerlingCursussenForm"), S("Kleur2"), 0), 0x00FFFF);
    EXPECT_EQ(ini.ReadInteger(S("TDKOLeerlingCursussenForm"), S("JaarFilter"), -1), 1);
}

TEST_F(DkoleerlingcursussenTest, WithoutOptionsThePeriodIsTheWorkYearAndGrowingReadsTheTeachersAgain)
{
    // Ella's option of this year moves to a stay in the other academy.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_CARRIERE, IU_FLAGS) VALUES (31798, 13, 17490, '2026-09-01', '2027-06-30', 6, 0)"));
    // Only the option moves. Her enrolment 14001 in the academy stays as it was, and a new option
    // is attached to it further down.
    Exec(S("UPDATE DKOVERIFICATIE SET DKV_INUIT_FK = 31798 WHERE DKV_ID = 14001"));
    auto* form = Open(cElla);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->CDSVerificatie()->IsEmpty());
    // With no options there are no dates to aggregate, so ToonPeriode falls back to the whole work
    // year, up to 31 August.
    EXPECT_EQ(form->Periode().Begin, QDate(2026, 9, 1));
    EXPECT_EQ(form->Periode().Eind, QDate(2027, 8, 31));
    EXPECT_EQ(form->LeerkrachtPeriode().Begin, QDate(2026, 9, 1));
    // A pupil without lines gets none on this screen, nor lesson moments.
    EXPECT_FALSE(Enabled(form, "ANieuw"));
    EXPECT_FALSE(form->PCCursussen()->isTabVisible(2));

    // An option of an earlier year widens the period: the teachers follow.
    Exec(S("INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FLAGS) VALUES (31797, 14001, 7701, 0)"));
    // The earlier enrolment is inserted before the option that refers to it. With it the options
    // run from 1 September 2025 to 30 June 2027, the latter from enrolment 14001. The end thus
    // moves back from 31 August while the begin moves forward a year into the past, outside the
    // period for which the teachers were read.
    Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
           "IU_CARRIERE, IU_FLAGS) VALUES (31799, 13, 7702, '2025-09-01', '2026-06-30', 6, 0)"));
    Exec(S("INSERT INTO DKOVERIFICATIE (DKV_ID, DKV_INUIT_FK, DKV_ADMGROEP_FK, DKV_FLAGS) VALUES (31799, 31799, 7701, 0)"));
    Trigger(form, "AVernieuwen");
    EXPECT_EQ(form->Periode().Begin, QDate(2025, 9, 1));
    EXPECT_EQ(form->Periode().Eind, QDate(2027, 6, 30));
    EXPECT_EQ(form->LeerkrachtPeriode().Begin, QDate(2025, 9, 1));
}

TEST_F(DkoleerlingcursussenTest, YearFilterOneShowsTheLinesOfThisAndTheLastSchoolYear)
{
    // The fixture and the work date must be in place before Open, since the list of pupils and the
    // screen's period are both taken from them.
    ASSERT_TRUE(Dkofixture::Laad("dkoleerlingcursussen.sql", [this](const QString& sql) { Exec(sql); }));
    Adminprefs::WerkDatum() = QDateTime(QDate(2020, 3, 15), QTime(8, 0));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    Trigger(form, "AJaarFilter1");
    EXPECT_EQ(Lijnen(*form->CDSLoopbaan()), (QStringList{S("31792"), S("31793"), S("31794")}));
    EXPECT_EQ(form->LVakken()->text(), S("Vakken gevolgd van 01/09/2018 tot 31/08/2020"));
    EXPECT_EQ(form->CDSVerificatie()->RecordCount(), 2);
}

TEST_F(DkoleerlingcursussenTest, EachValueAndEachLineIsCheckedWithItsText)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& lijnen = *form->CDSLoopbaan();
    // Invullen does everything that leads to the message. Checks of a single value already fire on
    // typing, while checks of the line as a whole need ABewaren as the last step.
    struct TGeval
    {
        const char* Naam;
        std::function<void()> Invullen;
        const char* Fout;
    };
    // Typing goes through the editor as a user would, so that its own checks run. Writing to the
    // dataset field would pass them by.
    const auto typ = [form](const char* editor, const char* tekst) {
        Typing::Type(Control<QLineEdit>(form, editor), S(tekst));
    };
    const auto vrijstelling = [form](int id) { Control<TQumoParamLookupCombo>(form, "CBVrijstelling")->SetLookupID(id); };
    // "300,5" is 30050 hundredths against a limit of 30000, and "100,01" is 10001 against 10000.
    // In the last case the maximum is emptied first, so that the 500 hundredths are held against
    // 0.
    const TGeval gevallen[] = {
        {"datum voor de inschrijving", [&] { typ("EDVan", "01/09/2026"); },
         "Datum moet binnen de in en uitschrijfdatum vallen."},
        {"datum na de uitschrijving", [&] { typ("EDTot", "15/07/2027"); },
         "Datum moet binnen de in en uitschrijfdatum vallen."},
        {"maximum boven 300", [&] { typ("EDMaxJury", "301"); }, "Totaal kan niet hoger zijn dan 300"},
        {"punten boven 300", [&] { typ("EDPuntLeraar", "300,5"); }, "Punten kunnen maximaal 300 zijn."},
        {"score boven 100", [&] { typ("EDScore", "100,01"); }, "Score kan maximaal 100 zijn."},
        {"vrijstelling 2 met toelatingsperiode",
         [&] {
             vrijstelling(cVrijstellingTwee);
             Control<QCheckBox>(form, "CBToelatingsperiode")->click();
             Trigger(form, "ABewaren");
         },
         "Vrijstelling (2 of 3) en Toelatingsperiode kunnen niet samen ingevuld zijn."},
        {"jurypunten boven het maximum",
         [&] {
             typ("EDMaxJury", "10");
             typ("EDPuntJury", "12,5");
             Trigger(form, "ABewaren");
         },
         "Punten jury (12,50) moeten lager of gelijk zijn aan maximum (10)"},
        {"punten zonder maximum",
         [&] {
             typ("EDMaxLeraar", "");
             typ("EDPuntLeraar", "5");
             Trigger(form, "ABewaren");
         },
         "Punten leraar (5,00) moeten lager of gelijk zijn aan maximum (0)"},
    };
    for (const TGeval& g : gevallen) {
        // Every case locates the line again, starts a new edit and ends by cancelling it, so that
        // a refused value does not carry over into the next one. The dialogs are cleared after the
        // edit starts, which leaves only messages caused by Invullen.
        ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), cDitJaar));
        Trigger(form, "AWijzigen");
        FDialogs.Clear();
        g.Invullen();
        EXPECT_EQ(Laatste(), S(g.Fout)) << g.Naam;
        Trigger(form, "AAnnuleren");
    }
    // The refused save with exemption "2" had already set flag 32 on the line in memory, as the
    // rule test shows. The stored flags still being 16 proves that this did not reach the table.
    EXPECT_EQ(Value(S("SELECT DKB_FLAGS FROM DKOLOOPBAAN WHERE DKB_ID = 14002")).toInt(), 16);
    EXPECT_TRUE(Value(S("SELECT DKB_PUNTJURY FROM DKOLOOPBAAN WHERE DKB_ID = 14002")).isNull());

    // Exemption "2" alone marks the line passed; points are stored in
    // hundredths, truncated.
    ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), cDitJaar));
    Trigger(form, "AWijzigen");
    vrijstelling(cVrijstellingTwee);
    typ("EDMaxLeraar", "100");
    typ("EDPuntLeraar", "87,555");
    FDialogs.Clear();
    Trigger(form, "ABewaren");
    EXPECT_EQ(FDialogs.Count(), 0) << Laatste().toStdString();
    // The 16 was in the row before, as checked above, and must survive: the passed flag is added
    // to the flags and does not replace them.
    EXPECT_EQ(Value(S("SELECT DKB_FLAGS FROM DKOLOOPBAAN WHERE DKB_ID = 14002")).toInt(), 16 | 32);
    EXPECT_EQ(Value(S("SELECT DKB_PUNTLERAAR FROM DKOLOOPBAAN WHERE DKB_ID = 14002")).toInt(), 8755);
}

TEST_F(DkoleerlingcursussenTest, AnOptionWithASubjectExemptedFourNeedsOtherLearningNeeds)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& lijnen = *form->CDSLoopbaan();
    ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), cDitJaar));
    Trigger(form, "AWijzigen");
    Control<TQumoParamLookupCombo>(form, "CBVrijstelling")->SetLookupID(cVrijstellingVier);
    Trigger(form, "ABewaren");
    // The exemption has to be stored before the option is edited, so the test stops here if it is
    // not; otherwise a missing message further down would say nothing about the check.
    ASSERT_EQ(Value(S("SELECT DKB_VRIJSTELLING_FKP FROM DKOLOOPBAAN WHERE DKB_ID = 14002")).toInt(), cVrijstellingVier);

    QTabWidget* tabs = form->PCCursussen();
    tabs->setCurrentWidget(Control<QWidget>(form, "TSOpties"));
    ASSERT_EQ(form->CDSVerificatie()->FieldByName(S("DKV_ID"))->AsInteger(), 14002);
    form->CDSVerificatie()->Edit();
    Control<TQumoParamLookupCombo>(form, "CBOnderwijsbehoeften")->SetLookupID(cOnderwijsbehoeftenGeen);
    FDialogs.Clear();
    // There is no explicit save: leaving the tab while the option is being edited is what starts
    // the check. On refusal the screen goes back to the options tab and the row in the table stays
    // empty.
    tabs->setCurrentWidget(Control<QWidget>(form, "TSVakken"));
    // The message names the option's programme. Its name is read from the database, so the test
    // does not depend on how the demo data spell it.
    const QString opleiding = Value(S("SELECT DIS_NAAM FROM DKOINGOPLEIDINGSAANBOD JOIN DKOVERIFICATIE "
                                      "ON DKV_DKOINGOPLEIDINGSAANBOD_FK = DIS_ID WHERE DKV_ID = 14002"))
                                  .toString();
    EXPECT_EQ(Laatste(), OnderwijsbehoeftenFout(opleiding));
    EXPECT_TRUE(Laatste().contains(S("daarom moet de waarde van 'Onderwijsbehoeften' 'GAC' of 'IAC' zijn.")));
    EXPECT_EQ(tabs->currentWidget(), Control<QWidget>(form, "TSOpties"));
    EXPECT_TRUE(Value(S("SELECT DKV_ONDERWIJSBEHOEFTEN_FKP FROM DKOVERIFICATIE WHERE DKV_ID = 14002")).isNull());
}

TEST_F(DkoleerlingcursussenTest, ALineOfAnEarlierYearIsNoCopyAndOneOf2017KeepsTheCopiedValues)
{
    {
        auto* form = Open();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cLijn2023));
        EXPECT_FALSE(Enabled(form, "ANieuw"));
        // The action being disabled is not the only barrier: an Insert straight on the dataset is
        // refused as well and leaves it out of insert mode.
        EXPECT_NE(Fout([form] { form->CDSLoopbaan()->Insert(); }), QString());
        EXPECT_NE(form->CDSLoopbaan()->State(), dsInsert);
        ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cDitJaar));
        EXPECT_TRUE(Enabled(form, "ANieuw"));
        // The first screen is removed so that Open builds a new one for the other work date and
        // the fixture's rows.
        delete form;
    }
    ASSERT_TRUE(Dkofixture::Laad("dkoleerlingcursussen.sql", [this](const QString& sql) { Exec(sql); }));
    Adminprefs::WerkDatum() = QDateTime(QDate(2018, 3, 15), QTime(8, 0));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& lijnen = *form->CDSLoopbaan();
    ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), 31791));
    // WithModal tells whether the dialog appeared. For a line of before 1 September 2018 it must
    // not, and the insert opens on the screen itself. Should it appear after all, the callback
    // closes it so that the test does not hang.
    bool dialoog = Modaldialogs::WithModal<TDKONieuweLoopbaanDialog>([form] { Trigger(form, "ANieuw"); },
                                                                     [](TDKONieuweLoopbaanDialog& d) { d.reject(); });
    EXPECT_FALSE(dialoog);
    ASSERT_EQ(lijnen.State(), dsInsert);
    // The dates, the option, the establishment and the frequency are taken over for the new line,
    // while its flags start at 0.
    EXPECT_EQ(lijnen.FieldByName(S("DKB_VAN"))->AsDate(), QDate(2017, 9, 1));
    EXPECT_EQ(lijnen.FieldByName(S("DKB_TOT"))->AsDate(), QDate(2018, 6, 30));
    EXPECT_EQ(lijnen.FieldByName(S("DKB_DKOVERIFICATIE_FK"))->AsInteger(), 31791);
    EXPECT_EQ(lijnen.FieldByName(S("DKB_VESTIGINGSPLAATS_FK"))->AsInteger(), cVestiging);
    EXPECT_EQ(lijnen.FieldByName(S("DKB_FREQUENTIE_FKP"))->AsInteger(), 17601);
    EXPECT_EQ(lijnen.FieldByName(S("DKB_VRIJSTELLING_FKP"))->AsInteger(), cVrijstellingGeen);
    EXPECT_EQ(lijnen.FieldByName(S("DKB_FLAGS"))->AsInteger(), 0);
    // The age is the year in which the school year starts minus the year of birth, so 5 here and
    // 14 for the line of 2026 in the next test. The birthday itself plays no part.
    EXPECT_EQ(form->InsertKopie().Leeftijd, 2017 - 2012);
    Control<TQumoLookupEdit>(form, "LUVak")->SetLookupID(cVoordracht);
    // Choosing the organised subject also fills in the official subject, which nobody typed. Both
    // columns are in the stored row below.
    EXPECT_EQ(lijnen.FieldByName(S("DKB_OFFICIEELVAK_FK"))->AsInteger(), cVoordracht);
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_VESTIGINGSPLAATS_FK, DKB_FREQUENTIE_FKP, "
                     "DKB_OFFICIEELVAK_FK FROM DKOLOOPBAAN WHERE DKB_INGERICHTVAK_FK = 7703 AND DKB_VAN = '2017-09-01'")),
              QStringList{S("31791|2017-09-01|7703|17601|7703")});
}

TEST_F(DkoleerlingcursussenTest, ALineFrom2018IsChosenInTheDialogStoredAndLocated)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& lijnen = *form->CDSLoopbaan();
    ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), cDitJaar));
    // The count and the highest id are read before the insert: afterwards the count shows that
    // exactly one line was added, and DKB_ID above this value singles it out.
    const int voor = Value(S("SELECT COUNT(*) FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = 14002")).toInt();
    const int laatste = Value(S("SELECT MAX(DKB_ID) FROM DKOLOOPBAAN")).toInt();
    QStringList fouten;
    // The first function blocks while the dialog is open, and the second one runs inside it. An
    // ASSERT in there leaves just the lambda, not the test, so the checks after the call run in
    // any case.
    const bool getoond = Modaldialogs::WithModal<TDKONieuweLoopbaanDialog>(
        [form] { Trigger(form, "ANieuw"); },
        [&](TDKONieuweLoopbaanDialog& d) {
            EXPECT_EQ(d.windowTitle(), S("DKO Nieuwe loopbaan"));
            EXPECT_EQ(d.Kopie().DKV, 14002);
            EXPECT_EQ(d.Kopie().Leeftijd, 2026 - 2012);
            EXPECT_EQ(d.LULoopbaan->GetLookupID(), 0) << "the free choice";
            // The start date comes from the copied line, which begins on 3 September, and not from
            // the start of the school year.
            EXPECT_EQ(d.DEVan->Date(), QDate(2026, 9, 3));
            // The subject tab: recitation, no teacher yet, an establishment.
            d.PCKeuze->setCurrentWidget(d.TSVak);
            // OK stays off until the tab is complete. Ticking "no teacher" counts as the answer to
            // the teacher, so a subject and an establishment are then enough.
            EXPECT_FALSE(d.BOK->isEnabled());
            ASSERT_TRUE(d.CDSVakken()->Locate(S("IV_ID"), cVoordracht));
            d.LUVestiging->SetLookupID(cVestiging);
            d.CBGeenLeerkracht->click();
            EXPECT_TRUE(d.BOK->isEnabled());
            // A date outside the copied school year is refused.
            Typing::Type(d.DEVan, S("01/09/2027"));
            // Both dates lie in the school year 2027, so they pass the check against each other
            // and fail on the year of the copied line. The dialog has to stay open so that they
            // can be corrected.
            Typing::Type(d.DETot, S("30/06/2028"));
            d.BOK->click();
            fouten << FDialogs.Last().Text;
            EXPECT_TRUE(d.isVisible());
            Typing::Type(d.DEVan, S("01/10/2026"));
            Typing::Type(d.DETot, S("30/06/2027"));
            // The subject is located again before the second OK, so the choice does not depend on
            // where the refused attempt left the cursor.
            ASSERT_TRUE(d.CDSVakken()->Locate(S("IV_ID"), cVoordracht));
            d.BOK->click();
        });
    EXPECT_TRUE(getoond);
    EXPECT_EQ(fouten, QStringList{S("Datum van en tot moeten in schooljaar 2026 liggen.")});
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = 14002")).toInt(), voor + 1);
    // The empty place between the two bars is the teacher: "no teacher" is stored as null. The
    // official subject is filled in along with the organised one.
    EXPECT_EQ(Rows(S("SELECT DKB_INGERICHTVAK_FK, DKB_OFFICIEELVAK_FK, DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, "
                     "DKB_VAN, DKB_TOT FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = 14002 AND DKB_ID > %1")
                       .arg(laatste)),
              QStringList{S("7703|7703||7703|2026-10-01|2027-06-30")});
    EXPECT_EQ(lijnen.State(), dsBrowse);
    EXPECT_EQ(lijnen.FieldByName(S("DKB_INGERICHTVAK_FK"))->AsInteger(), cVoordracht) << "located";

    // Cancelling the dialog cancels the insert.
    ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), cDitJaar));
    // Rejecting gives up the whole insert here, and the dataset is back in browse mode with no row
    // added. This differs from a line of 2017, which stays in insert mode without a dialog.
    Modaldialogs::WithModal<TDKONieuweLoopbaanDialog>([form] { Trigger(form, "ANieuw"); },
                                                      [](TDKONieuweLoopbaanDialog& d) { d.reject(); });
    EXPECT_EQ(lijnen.State(), dsBrowse);
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = 14002")).toInt(), voor + 1);
}

TEST_F(DkoleerlingcursussenTest, TheClassPickerOffersNoClassWithoutMatchingFlags)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cDitJaar));
    // Every class of the work year loses its flags for the new decree.
    Exec(S("UPDATE KLAS SET KL_DKOFLAGSND = 0 WHERE KL_INSTELLING_FK = 7702"));
    // The update went round the dataset, which still holds the old flags until it is opened again.
    form->CDSKlas()->Reopen();
    // Only the start is compared, because conditions on the section and the subject may follow it.
    EXPECT_TRUE(form->FilterKlassen().startsWith(S("(1=0)")));
    EXPECT_TRUE(form->CDSKlas()->IsEmpty());
    form->KlassenFilterOpheffen();
    // Once the filter is lifted the classes are back, which shows that they had been filtered out
    // and were not missing from the dataset.
    EXPECT_FALSE(form->CDSKlas()->IsEmpty());
}

TEST_F(DkoleerlingcursussenTest, AGroupNotOfficialSetsItsFlagAndAVerifiedOptionKeepsItsFundability)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QTabWidget* tabs = form->PCCursussen();
    tabs->setCurrentWidget(Control<QWidget>(form, "TSOpties"));
    TQumoClientDataSet& opties = *form->CDSVerificatie();
    auto* financierbaarheid = Control<QWidget>(form, "CBFinancierbaarheid");
    auto* nietOfficieel = Control<QCheckBox>(form, "CBNietOfficieel");
    // The option of 2023 was verified in October.
    ASSERT_TRUE(opties.Locate(S("DKV_ID"), 31701));
    // Once verified, an option has its fundability locked; option 31702 below is still open to
    // changes.
    EXPECT_FALSE(financierbaarheid->isEnabled());
    EXPECT_EQ(opties.FieldByName(S("DKV_Schooljaar"))->AsString(), S("2023-2024"));
    ASSERT_TRUE(opties.Locate(S("DKV_ID"), 31702));
    EXPECT_TRUE(financierbaarheid->isEnabled());
    EXPECT_TRUE(nietOfficieel->isEnabled());

    // A group whose code begins with "99" is not official.
    opties.Edit();
    Control<TQumoLookupEdit>(form, "LUAdmGroep")->SetLookupID(31605);
    // The box follows from the group and is locked, so the user cannot contradict the group's
    // code. It is stored as value 2 in DKV_FLAGS.
    EXPECT_TRUE(nietOfficieel->isChecked());
    EXPECT_FALSE(nietOfficieel->isEnabled());
    opties.Post();
    EXPECT_EQ(Value(S("SELECT DKV_FLAGS FROM DKOVERIFICATIE WHERE DKV_ID = 31702")).toInt(), 2);
    opties.Edit();
    Control<TQumoLookupEdit>(form, "LUAdmGroep")->SetLookupID(7702);
    // With an ordinary group the user may set the box again. The edit is then cancelled, so the
    // stored group stays the one posted before.
    EXPECT_TRUE(nietOfficieel->isEnabled());
    opties.Cancel();
}

TEST_F(DkoleerlingcursussenTest, TheLessonMomentsShowTheLinesOwnOrThoseOfItsClass)
{
    // Warre's line of this year has its own moment; Ella's follows her class.
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 17601 WHERE DKB_ID = 14002"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cDitJaar));
    QTabWidget* tabs = form->PCCursussen();
    tabs->setCurrentWidget(Control<QWidget>(form, "TSLesmomenten"));
    TQumoClientDataSet& eigen = *form->CDSLoopbaanLes();
    // The moments are opened when their tab is shown, which is why Active is checked after the
    // switch.
    ASSERT_TRUE(eigen.Active()) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(eigen.RecordCount(), 1);
    EXPECT_EQ(eigen.FieldByName(S("DLL_DAG"))->DisplayText(), S("Zaterdag"));
    // The line's own moments win over those of its class. Both sets are open, Saturday for the
    // line and Wednesday for the class, and the page chosen shows which one applies.
    EXPECT_EQ(form->PCLesmomenten()->currentIndex(), 1) << "Leerling";
    ASSERT_TRUE(form->CDSKlasLes()->Active());
    EXPECT_EQ(form->CDSKlasLes()->FieldByName(S("DKM_DAG"))->DisplayText(), S("Woensdag"));

    // A moment that ends before it starts is refused.
    eigen.Edit();
    // The field holds a time of day. 30 December 1899 is day zero of Delphi-style dates, so this
    // value carries a time and no real date.
    eigen.FieldByName(S("DLL_TOT"))->SetValue(QDateTime(QDate(1899, 12, 30), QTime(9, 0)));
    EXPECT_EQ(Fout([&eigen] { eigen.Post(); }), S("<Tot> moet na <Van> liggen."));
    eigen.Cancel();

    // Without own moments the class's show; leaving the tab closes both.
    Exec(S("DELETE FROM DKOLOOPBAANLESMOMENT"));
    // The DELETE does not touch the open dataset. Going to another line and back makes the moments
    // be read again.
    ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cLijn2023));
    ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cDitJaar));
    EXPECT_TRUE(eigen.IsEmpty());
    EXPECT_EQ(form->PCLesmomenten()->currentIndex(), 0) << "Klas";
    tabs->setCurrentWidget(Control<QWidget>(form, "TSVakken"));
    EXPECT_FALSE(eigen.Active());
    EXPECT_FALSE(form->CDSKlasLes()->Active());
}

TEST_F(DkoleerlingcursussenTest, TheAgreementAndTheHistoryPrintWithTheirPeriodAndOption)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->CDSLoopbaan()->Locate(S("DKB_ID"), cDitJaar));
    QStringList params;
    // The handler catches the parameters of the report just as they go out. A second export
    // overwrites them, so they are compared before the history is printed.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& p) { params = p; };
    QTemporaryDir dir;
    const QString overeenkomst = dir.filePath(S("overeenkomst.pdf"));
    // The report is asked for by its name in the list, which is not the title printed on the page.
    // Both strings have to be kept as they are.
    form->ReportExport(S("Overeenkomsrt 50% leerling"), S("PDF"), overeenkomst, false);
    // The period starts with the school year on 1 September, while the line itself starts on 3
    // September; both dates have to appear in the printed text. The other parameters come from the
    // option of the located line and from its institution.
    EXPECT_TRUE(params.contains(S("Begindatum=01/09/2026"))) << params.join(S(" ")).toStdString();
    EXPECT_TRUE(params.contains(S("DKV_ID=14002"))) << params.join(S(" ")).toStdString();
    EXPECT_TRUE(params.contains(S("IS_ID=7702"))) << params.join(S(" ")).toStdString();
    const QString tekst = Pdftext::Text(overeenkomst);
    // The texts are looked for one by one, so that a shift in the layout or another order of
    // extraction does not fail the test.
    for (const char* verwacht : {"Overeenkomst 50% leerling", "Van den Broeck", "Warre",
                                 "Periode van 01/09/2026 tot", "Danstechniek", "03/09/2026"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();

    const QString historiek = dir.filePath(S("historiek.pdf"));
    form->ReportExport(S("Fiche met historiek cursussen"), S("PDF"), historiek, false);
    const QString fiche = Pdftext::Text(historiek);
    for (const char* verwacht : {"Leerling fiche met historiek cursussen", "Van den Broeck", "Historiek cursussen",
                                 "04/09/2023", "02/09/2024", "2600002"})
        EXPECT_TRUE(fiche.contains(S(verwacht))) << verwacht << ": " << fiche.toStdString();
}

TEST_F(DkoleerlingcursussenTest, ExemptionThreeTakesTheOtherAcademyOfTheEnrolment)
{
    // This year's enrolment records that Warre paid in the other academy.
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet& lijnen = *form->CDSLoopbaan();
    ASSERT_TRUE(lijnen.Locate(S("DKB_ID"), cDitJaar));
    Trigger(form, "AWijzigen");
    // This id is the exemption with code "3". Choosing it fills in the reason from the enrolment,
    // and the field is locked, so the user changes the school with the button instead of by
    // typing.
    Control<TQumoParamLookupCombo>(form, "CBVrijstelling")->SetLookupID(7773);
    EXPECT_EQ(lijnen.FieldByName(S("DKB_REDEN"))->AsString(), S("School: 099999 ()"));
    EXPECT_FALSE(Control<QWidget>(form, "BSchool")->isHidden());
    EXPECT_FALSE(Control<QWidget>(form, "EDReden")->isEnabled());
    // Back to no exemption: the reason and the button go.
    Control<TQumoParamLookupCombo>(form, "CBVrijstelling")->SetLookupID(cVrijstellingGeen);
    EXPECT_TRUE(Control<QWidget>(form, "BSchool")->isHidden());
    EXPECT_TRUE(Control<QWidget>(form, "EDReden")->isHidden());
    Trigger(form, "AAnnuleren");
}

TEST_F(DkoleerlingcursussenTest, WithoutAnInstitutionOrAPupilTheScreenDoesNotOpen)
{
    TQumoClientDataSet rijen;
    rijen.FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    rijen.CreateDataSet();
    rijen.Append();
    rijen.FieldByName(S("LL_ID"))->SetAsInteger(cWarre);
    rijen.Post();
    // The source is declared after the dataset it points to and is therefore destroyed before it.
    TDataSource bron(&rijen);
    EXPECT_EQ(Fout([&bron] { Mgrdock::NewQumoForm(nullptr, TDKOLeerlingCursussenForm::StaticClassName(), &bron); }),
              S("Kan de instelling niet bepalen"));

    TQumoClientDataSet instellingen;
    instellingen.FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
    instellingen.CreateDataSet();
    TDataSource instelling(&instellingen);
    // The texts show the order of the checks: a source with only a pupil stops at the institution,
    // while one that has the field IS_ID, even without a row, gets past that check and stops at
    // the pupil.
    EXPECT_EQ(Fout([&instelling] {
                  Mgrdock::NewQumoForm(nullptr, TDKOLeerlingCursussenForm::StaticClassName(), &instelling);
              }),
              S("Kan de leerling niet bepalen"));
}

} // namespace
