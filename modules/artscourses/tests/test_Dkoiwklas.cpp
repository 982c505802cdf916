// The class page of the new-decree enrolment wizard and the courses pages
// of both wizards: their rules without widgets (the class filter as a table
// of classes and filter boxes, the subject filter per tab, completeness,
// colours, the other-academy texts, the courses page's filters, captions and
// checks, the old-decree exemption rule), and the pages on the demo school
// reached from the wizards' menu entries: choosing classes, the class-group
// loop with its capacity questions, extra classes and removals,
// exemptions and the other-academy reference, not followed and the
// fundability code, the capacity warning with job 453 as the server records
// it, and the courses page's codes and refusal.

#include "Dkoiwklasregels.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Fradkoiwcursussen.h"
#include "Fradkoiwcursussennd.h"
#include "Fradkoiwklasnd.h"
#include "Fradkoiwleerjaar.h"
#include "Fradkoiwleerlingnd.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "artscourses/Dkocapaciteitjobs.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Qtprint.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using TRol = TDKOInschrijfWizardBaseFrame::TRol;
using namespace Dkoiwklasregels;

// Ids are unique per table only, so equal numbers in this list name unrelated rows: 7701 is both
// an administrative group and a subject, and 30501 is a class as well as another academy. The same
// 30501 also turns up below as a required-subject row, a class group and an exemption.
constexpr int cKunstacademie = 7702;
constexpr int cPianoJaar1 = 7701; // administrative group of offered year 17401
constexpr int cPiano = 7701;
constexpr int cVoordracht = 7703;
constexpr int cNotenleer = 30501;
constexpr int cPiaA = 30501;
constexpr int cVooA = 30502;
constexpr int cPiaVol = 30503;
constexpr int cAndereAcademie = 30501;

// --- the rules

TEST(Dkoiwklasregels, TheGradeAndYearMaskIsTakenFromTheGradeCode)
{
    // Grade codes 08 to 11 with their years; an unknown code switches the
    // test off (every bit).
    EXPECT_EQ(GraadLeerjaarMasker(S("09"), S("1")), 0x4);
    // The bits follow on from grade to grade: 08 year 2 is bit 1, 09 year 1 is bit 2, and 10 year
    // 3 is bit 8.
    EXPECT_EQ(GraadLeerjaarMasker(S("08"), S("2")), 0x2);
    EXPECT_EQ(GraadLeerjaarMasker(S("10"), S("3")), 0x100);
    // The code is compared as a number, so "9" and "09" give the same mask.
    EXPECT_EQ(GraadLeerjaarMasker(S("9"), S("1")), 0x4);
    // -1 has every bit set, so the mask test then passes for a class with at least one flag.
    EXPECT_EQ(GraadLeerjaarMasker(S("LG"), S("1")), -1);
    EXPECT_EQ(GraadLeerjaarMasker(S("09"), S("V")), -1);
    // Spaces around the digits are ignored, while an empty code gives -1 and not 0, so it can't be
    // taken for a real number.
    EXPECT_EQ(CodeAlsGetal(S(" 11 ")), 11);
    EXPECT_EQ(CodeAlsGetal(S("")), -1);
}

// Each case changes one aspect of a class and filter that would otherwise be shown, so a wrong
// outcome points at a single test inside ToonKlas.
TEST(Dkoiwklasregels, TheClassFilterAsATableOfClassesAndFilterBoxes)
{
    // The base class names no option, learning path, study direction, section, ages or maximum. It
    // is still shown, which fixes the rule that an unset limit on the class restricts nothing.
    TKlas basis;
    basis.KlasID = 1;
    basis.IVID = 10;
    // Two bits are set, so the class serves two grade years; the filter's mask 0x4 needs only one
    // of them in common.
    basis.FlagsND = 0x4 | 0x8;
    basis.VestigingsplaatsID = 5;
    basis.Code = S("PIA-WO");
    basis.Omschrijving = S("Piano woensdag");
    basis.IVCode = S("PIANO");
    basis.IVNaam = S("Piano");
    TKlasFilter f0;
    f0.HeeftOptie = true;
    f0.SelectieLeeg = false;
    f0.Masker = 0x4;
    // The row holds the required-subject id, the subject and the subject group, with -1 for what
    // doesn't apply: this row asks for subject 10 itself, {18, -1, 3} asks for one out of group 3,
    // and {-1, -1, -1} is a free choice.
    f0.Rij = TSelectieRij{17, 10, -1};
    // The four ids differ from each other, so a class field compared with the wrong filter field
    // would fail a case.
    f0.OptieID = 41;
    f0.LeertrajectID = 42;
    f0.StudierichtingID = 43;
    f0.SectieID = 44;
    f0.Leeftijd = 12;

    const struct
    {
        const char* Naam;
        // Zet gets both the class and the filter, because several rules only show when the two are
        // changed together.
        std::function<void(TKlas&, TKlasFilter&)> Zet;
        bool Getoond;
    } cases[] = {
        {"the class as it is", [](TKlas&, TKlasFilter&) {}, true},
        {"no option", [](TKlas&, TKlasFilter& f) { f.HeeftOptie = false; }, false},
        {"an empty selection", [](TKlas&, TKlasFilter& f) { f.SelectieLeeg = true; }, false},
        {"a subject for exemptions only", [](TKlas& k, TKlasFilter&) { k.IVFlags = 1; }, false},
        {"flags of another grade", [](TKlas& k, TKlasFilter&) { k.FlagsND = 0x40; }, false},
        {"an unknown grade passes every class with flags", [](TKlas& k, TKlasFilter& f) {
             // 0x40 & 0x4 is 0 and hides the class, as in the case before; with the mask at -1 the
             // result is 0x40 and the class passes.
             k.FlagsND = 0x40;
             f.Masker = GraadLeerjaarMasker(S("LG"), S("1"));
         }, true},
        {"another subject on a subject row", [](TKlas& k, TKlasFilter&) { k.IVID = 11; }, false},
        {"a subject of the row's group", [](TKlas& k, TKlasFilter& f) {
             // For a group row the subject has to be in GroepVakken: 11 is in {11, 12}, and 13 in
             // the next case is not.
             k.IVID = 11;
             f.Rij = TSelectieRij{18, -1, 3};
             f.GroepVakken = {11, 12};
         }, true},
        {"a subject outside the row's group", [](TKlas& k, TKlasFilter& f) {
             k.IVID = 13;
             f.Rij = TSelectieRij{18, -1, 3};
             f.GroepVakken = {11, 12};
         }, false},
        {"a free choice takes every subject", [](TKlas& k, TKlasFilter& f) {
             // Subject 13 was refused for the group row just above; a row with neither subject nor
             // group skips the subject test.
             k.IVID = 13;
             f.Rij = TSelectieRij{-1, -1, -1};
         }, true},
        {"another establishment chosen", [](TKlas&, TKlasFilter& f) { f.FilterVestigingsplaats = 6; }, false},
        {"its establishment chosen", [](TKlas&, TKlasFilter& f) { f.FilterVestigingsplaats = 5; }, true},
        {"another option", [](TKlas& k, TKlasFilter&) { k.OptieFilterID = 99; }, false},
        {"another option, filter ignored", [](TKlas& k, TKlasFilter& f) {
             // The ignore box lifts only its own test: option 99 against 41 would hide the class
             // without it. The boxes for learning path, study direction and section work the same
             // way.
             k.OptieFilterID = 99;
             f.NegeerOptie = true;
         }, true},
        {"the option's own", [](TKlas& k, TKlasFilter&) { k.OptieFilterID = 41; }, true},
        {"another learning path", [](TKlas& k, TKlasFilter&) { k.LeertrajectID = 99; }, false},
        {"another learning path, ignored", [](TKlas& k, TKlasFilter& f) {
             k.LeertrajectID = 99;
             f.NegeerLeertraject = true;
         }, true},
        {"another study direction", [](TKlas& k, TKlasFilter&) { k.StudierichtingID = 99; }, false},
        {"another study direction, ignored", [](TKlas& k, TKlasFilter& f) {
             k.StudierichtingID = 99;
             f.NegeerStudierichting = true;
         }, true},
        {"another section", [](TKlas& k, TKlasFilter&) { k.SectieID = 99; }, false},
        {"another section, ignored", [](TKlas& k, TKlasFilter& f) {
             k.SectieID = 99;
             f.NegeerSectie = true;
         }, true},
        {"free text in the description", [](TKlas&, TKlasFilter& f) { f.VrijeFilter = S("woensDAG"); }, true},
        {"free text in the subject code", [](TKlas&, TKlasFilter& f) { f.VrijeFilter = S("ano"); }, true},
        {"free text nowhere", [](TKlas&, TKlasFilter& f) { f.VrijeFilter = S("dans"); }, false},
        {"older than the upper age", [](TKlas& k, TKlasFilter&) {
             // The filter's age is 12, above the upper limit of 8.
             k.LeeftijdVan = 6;
             k.LeeftijdTot = 8;
         }, false},
        {"within the ages", [](TKlas& k, TKlasFilter&) {
             // The limits are inclusive: age 12 still passes with an upper limit of 12.
             k.LeeftijdVan = 10;
             k.LeeftijdTot = 12;
         }, true},
        {"a lower age without an upper one", [](TKlas& k, TKlasFilter&) { k.LeeftijdVan = 10; }, true},
        {"younger than the lower age", [](TKlas& k, TKlasFilter&) { k.LeeftijdVan = 13; }, false},
        {"ages ignored", [](TKlas& k, TKlasFilter& f) {
             // The same lower age of 13 hid the class in the case before, so only the ignore box
             // makes the difference.
             k.LeeftijdVan = 13;
             f.NegeerLeeftijd = true;
         }, true},
        {"a full class", [](TKlas& k, TKlasFilter&) {
             // A class is full as soon as the count reaches the maximum, so 20 of 20 is hidden and
             // 19 of 20 is not.
             k.MaxLeerlingen = 20;
             k.AantalLeerlingen = 20;
         }, false},
        {"a full class shown", [](TKlas& k, TKlasFilter& f) {
             k.MaxLeerlingen = 20;
             k.AantalLeerlingen = 20;
             f.ToonVolleKlassen = true;
         }, true},
        {"a class with room", [](TKlas& k, TKlasFilter&) {
             k.MaxLeerlingen = 20;
             k.AantalLeerlingen = 19;
         }, true},
        {"the class-group loop: another class of the group", [](TKlas& k, TKlasFilter& f) {
             // Subject 77 and option 99 would both be refused outside the loop. Inside it the
             // shared class group decides, so the other classes of the group turn up whatever
             // their subject or option.
             k.KlassengroepID = 7;
             k.IVID = 77;
             k.OptieFilterID = 99;
             f.InKlassengroepLoop = true;
             f.SourceKlasID = 2;
             f.SourceKlassengroepID = 7;
         }, true},
        {"the class-group loop: the source class", [](TKlas& k, TKlasFilter& f) {
             // The class has id 1, equal to SourceKlasID: the class that started the loop must not
             // be offered again as its own companion.
             k.KlassengroepID = 7;
             f.InKlassengroepLoop = true;
             f.SourceKlasID = 1;
             f.SourceKlassengroepID = 7;
         }, false},
        {"the class-group loop: another group", [](TKlas& k, TKlasFilter& f) {
             k.KlassengroepID = 8;
             f.InKlassengroepLoop = true;
             f.SourceKlasID = 2;
             f.SourceKlassengroepID = 7;
         }, false},
        {"the class-group loop keeps the first tests", [](TKlas& k, TKlasFilter& f) {
             // Belonging to the right group isn't enough: a subject for exemptions only is turned
             // down before the loop's own tests are reached.
             k.KlassengroepID = 7;
             k.IVFlags = 1;
             f.InKlassengroepLoop = true;
             f.SourceKlasID = 2;
             f.SourceKlassengroepID = 7;
         }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        // Fresh copies for each case keep the changes of one from reaching the next.
        TKlas klas = basis;
        TKlasFilter filter = f0;
        c.Zet(klas, filter);
        EXPECT_EQ(ToonKlas(klas, filter), c.Getoond);
    }
}

TEST(Dkoiwklasregels, TheSubjectFilterPerTab)
{
    // The second field holds the subject's flags; the value 1 on the other subject keeps it off
    // the class and teacher tabs and leaves it on the exemption tab.
    const TVak actief{10, 0, S("PIANO"), S("Piano"), S("PIA"), S("Instrument: piano")};
    const TVak vrijstelvak{20, 1, S("NOTENL"), S("Notenleer"), S("NOT"), S("Muziektheorie")};
    // A free choice row, so the row's own subject test can't influence the results that follow.
    const TSelectieRij keuze{-1, -1, -1};
    const TSelectieRij vakRij{5, 10, -1};
    EXPECT_TRUE(ToonVak(actief, tabKlas, QString(), true, false, keuze, {}));
    EXPECT_FALSE(ToonVak(vrijstelvak, tabKlas, QString(), true, false, keuze, {}));
    EXPECT_FALSE(ToonVak(vrijstelvak, tabVakLeerkracht, QString(), true, false, keuze, {}));
    EXPECT_TRUE(ToonVak(vrijstelvak, tabVrijstelling, QString(), true, false, keuze, {}));
    // "theorie" occurs only in the last text field, "Muziektheorie", so that field has to take
    // part in the search.
    EXPECT_TRUE(ToonVak(vrijstelvak, tabVrijstelling, S("theorie"), true, false, keuze, {}));
    EXPECT_FALSE(ToonVak(vrijstelvak, tabVrijstelling, S("piano"), true, false, keuze, {}));
    // The match ignores case: "instrument" finds "Instrument: piano".
    EXPECT_TRUE(ToonVak(actief, tabVakLeerkracht, S("instrument"), true, false, keuze, {}));
    EXPECT_FALSE(ToonVak(actief, tabVakLeerkracht, QString(), false, false, keuze, {}));
    // The row's subject test, not in the class-group loop.
    EXPECT_FALSE(ToonVak(vrijstelvak, tabVrijstelling, QString(), true, false, vakRij, {}));
    // The row asks for subject 10 and the candidate is 20. It is refused normally and let through
    // in the loop, where the class group has already settled which subjects belong together.
    EXPECT_TRUE(ToonVak(vrijstelvak, tabVrijstelling, QString(), true, true, vakRij, {}));
}

TEST(Dkoiwklasregels, CompletenessColoursAndTheOtherAcademy)
{
    // With no rows there is nothing left to choose, so an empty list counts as complete.
    EXPECT_TRUE(OptieVolledig({}));
    // Row 5 has neither of its two flags and blocks completeness. The row with -1 is a free choice
    // and is skipped, otherwise its trailing empty row would keep an option incomplete for good.
    EXPECT_FALSE(OptieVolledig({{5, false, false}, {-1, false, false}}));
    // Either flag is enough: row 5 is settled by the first and row 6 by the second.
    EXPECT_TRUE(OptieVolledig({{5, true, false}, {6, false, true}, {-1, false, false}}));
    // The negative id is tested before the flags: this row has its first flag set and still gets
    // the colour of a free choice, not that of a settled row.
    EXPECT_EQ(OkKleur({-2, true, false}), TOkKleur::okKeuzevak);
    EXPECT_EQ(OkKleur({5, false, false}), TOkKleur::okTeKiezen);
    EXPECT_EQ(OkKleur({5, false, true}), TOkKleur::okInOrde);
    EXPECT_EQ(OkKleur({5, true, false}), TOkKleur::okInOrde);

    const struct
    {
        const char* Code;
        bool Reden;
        // A reason can be typed for codes 2 and 5, and the school button works for 3 only, since
        // there the chosen academy supplies the text. No code allows both.
        bool School;
    } codes[] = {{"1", false, false}, {"2", true, false}, {"3", false, true}, {"4", false, false},
                 {"5", true, false},  {"", false, false}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(RedenMogelijk(S(c.Code)), c.Reden);
        EXPECT_EQ(SchoolKnopMogelijk(S(c.Code)), c.School);
    }
    EXPECT_EQ(SchoolReden(S("131086"), S("Gent")), S("School: 131086 (Gent)"));
    const QString lang = SchoolReden(S("131086"), S("Sint-Martens-Latem en omstreken aan de Leie"));
    // The reason is cut at 50 characters: "School: 131086 (" takes 16, which leaves 34 for the
    // town, so the text ends in "aa" and the closing bracket is lost.
    EXPECT_EQ(lang.size(), 50);
    EXPECT_EQ(lang, S("School: 131086 (Sint-Martens-Latem en omstreken aa"));
    // The number is padded to two digits, because the codes are compared as text elsewhere, as in
    // "01" and "02".
    EXPECT_EQ(FinancierbaarheidCode(1), S("01"));
    EXPECT_EQ(FinancierbaarheidCode(4), S("04"));
}

TEST(Dkoiwklasregels, TheCoursesPagesRules)
{
    // Only domain "3" keeps the plain caption; other codes, and an empty one, announce the
    // payments page.
    EXPECT_EQ(VolgendeCaption(S("3")), S("Volgende"));
    EXPECT_EQ(VolgendeCaption(S("2")), S("Naar betalingen"));
    EXPECT_EQ(VolgendeCaption(QString()), S("Naar betalingen"));
    // The limit lies between 31 August and 1 September 2022, and an empty string means no filter
    // at all.
    EXPECT_EQ(FinancierbaarheidFilter(QDate(2022, 8, 31)), QString());
    EXPECT_EQ(FinancierbaarheidFilter(QDate(2022, 9, 1)), S("(P_CODE <> '09') AND (P_CODE <> '15')"));
    EXPECT_EQ(OnderwijsbehoeftenFilter(true), S("P_CODE <> 'GEEN'"));
    EXPECT_EQ(OnderwijsbehoeftenFilter(false), QString());
    // This duty starts one school year before the fundability filter does, on 1 September 2021, so
    // the two dates can't share one constant.
    EXPECT_FALSE(OnderwijsbehoeftenVerplicht(QDate(2021, 8, 31)));
    EXPECT_TRUE(OnderwijsbehoeftenVerplicht(QDate(2021, 9, 1)));
    // LF then CR between the sentences.
    EXPECT_EQ(OnderwijsbehoeftenFout(), QString::fromUtf8("Veld Onderwijsbehoeften niet ingevuld voor één of meer "
                                                          "opties. \n\rOnderwijsbehoeften is een verplicht veld "
                                                          "vanaf schooljaar 2021"));
    EXPECT_TRUE(TweedeOptieKrijgtCode03(true, false));
    // The second argument blocks the change even though the first one asks for it.
    EXPECT_FALSE(TweedeOptieKrijgtCode03(true, true));
    EXPECT_FALSE(TweedeOptieKrijgtCode03(false, false));

    // The old-decree exemption rule: (admission period, exemption id, code).
    const struct
    {
        bool Periode;
        int ID;
        const char* Code;
        // The first four columns before the last say which controls and defaults apply to the
        // exemption; the last says whether the admission period box itself stays available.
        bool Vrijstelling, Standaard, Reden, School, Toelating;
    } cases[] = {
        {true, 3, "3", false, true, true, false, true},
        {false, -1, "", true, false, false, false, true},
        {false, 2, "2", true, false, true, false, false},
        {false, 3, "3", true, false, false, true, false},
        {false, 5, "5", true, false, false, false, true},
        {false, 1, "1", true, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        // The admission period wins over the code: with period and code "3" the exemption is
        // locked at its default and the school button stays off. Without the period, codes "2" and
        // "3" lock the period box instead. Code "5" gives no reason field here, unlike
        // RedenMogelijk for the new decree.
        const TRedenStaat s = CheckReden(c.Periode, c.ID, S(c.Code));
        EXPECT_EQ(s.VrijstellingAan, c.Vrijstelling);
        EXPECT_EQ(s.StandaardVrijstelling, c.Standaard);
        EXPECT_EQ(s.RedenAan, c.Reden);
        EXPECT_EQ(s.SchoolAan, c.School);
        EXPECT_EQ(s.ToelatingsperiodeAan, c.Toelating);
    }
    // The arguments are the exemption code, the current fundability id and the ids to replace and
    // to replace it with: 82 equals 82 and the code is "3", so 84 comes back.
    EXPECT_EQ(FinancierbaarheidNaVrijstelling(S("3"), 82, 82, 84), 84);
    // 81 isn't the value to be replaced, so a fundability chosen otherwise is kept; in the next
    // line the code "2" leaves even 82 alone.
    EXPECT_EQ(FinancierbaarheidNaVrijstelling(S("3"), 81, 82, 84), 81);
    EXPECT_EQ(FinancierbaarheidNaVrijstelling(S("2"), 82, 82, 84), 82);
}

// --- the pages on the demo school

class DkoiwklasTest : public TModuleTest
{
protected:
    DkoiwklasTest() : TModuleTest("DkoiwklasTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The preferred institution is the school the wizards work for; the capacity job later
        // carries the same id.
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // NaarKlaspagina picks municipality 0 as the place of birth, so that row has to exist.
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_NISCODE, "
               "GM_RECORDTYPE) VALUES (0, '0000', 'Onbekend', 'Onbekend', '00000', 'S')"));
        // Two teachers under contract at the arts school.
        Exec(S("INSERT INTO DIENSTVERBAND (DV_ID, DV_PERSONEEL_FK, DV_SCHOOL_FK, DV_INSTELLING_FK, DV_VAN, DV_TOT) "
               "VALUES (30591, 3, 7702, 7702, '2015-09-01', NULL), (30592, 4, 7702, 7702, '2021-09-01', NULL), "
               "(30593, 5, 7702, 7702, '1990-09-01', '2024-08-31')"));
        // The capacity check of the class page sends a job to the server, which can only answer it
        // once its handlers are registered here.
        Dkocapaciteitjobs::RegisterDkocapaciteitJobs(FServer.Server());
        LoadModule("artscourses");
    }

    // Dereferences FForm, so it may be used only after NaarKlaspagina has opened the form.
    TDKOInschrijfWizardBaseFrame& Wizard() { return *FForm->Wizard(); }

    // The wizard from its menu entry: a new pupil born in 2014 enrolled on
    // the date, the first piano year chosen on page 2; the class page shown.
    TDKOKlasNDFrame* NaarKlaspagina(const QDate& datum = QDate(2026, 9, 1), bool verbergKeuzevakken = false)
    {
        FForm = OpenFromMenu<TDKOInschrijfWizardNDForm>();
        if (!FForm)
            return nullptr;
        // The date goes in before the wizard starts. It then determines, for instance, which
        // capacities and teachers the class page considers.
        FForm->SetDatum(datum);
        FForm->StartWizard();
        auto* p = dynamic_cast<TInsLeerlingNDFrame*>(Wizard().PaginaVan(TRol::rLeerling));
        if (!p)
            return nullptr;
        p->EGeboortedatum->SetDate(QDate(2014, 5, 5));
        p->CBRRgeweigerd->setChecked(true);
        // The answer is queued before the click, because the question comes up while click() is
        // still running.
        FDialogs.ExpectQuestion(mrYes, S("Er werd geen leerling met deze gegevens gevonden"));
        p->BSearch->click();
        Typing::Type(p->ENaam, S("Nieuwkomer"));
        Typing::Type(p->EVoornaam, S("Nina"));
        // 0 is a real municipality here, the row added in SetUp, and not a sign for "nothing
        // chosen".
        p->SCGebGemeente->SetLookupID(0);
        Volgende();
        auto* keuze = dynamic_cast<TDKOIWLeerjaarFrame*>(Wizard().PaginaVan(TRol::rKeuze));
        // A missing page and a refusal to leave page 1 end up here alike; the dialog texts in the
        // message tell which check held the wizard back.
        if (!keuze || Wizard().HuidigePagina() != 2) {
            ADD_FAILURE() << "page 2: " << FDialogs.Texts().join(u'|').toStdString();
            return nullptr;
        }
        for (QRadioButton* knop : std::as_const(keuze->RBDomein))
            if (knop->text() == S("Muziek"))
                knop->click();
        keuze->BToonDomeinOpl->click();
        keuze->BShowLeerjaren->click();
        // Locate also makes the year the current row, and that row is what Volgende takes as the
        // choice.
        if (!keuze->CDSLeerjaren->Locate(S("AG_ID"), cPianoJaar1)) {
            ADD_FAILURE() << "piano year 1";
            return nullptr;
        }
        auto* klas = dynamic_cast<TDKOKlasNDFrame*>(Wizard().PaginaVan(TRol::rKlas));
        // Has to be set before Volgende, since the selection rows, free choice included, are built
        // when the class page is entered.
        if (klas)
            klas->FHideKeuzevakken = verbergKeuzevakken;
        Volgende();
        EXPECT_EQ(Wizard().HuidigePagina(), 3) << FDialogs.Texts().join(u'|').toStdString();
        // Drops the dialogs of the first two pages, so the tests can count those of the class page
        // from zero.
        FDialogs.Clear();
        return klas;
    }

    void Volgende()
    {
        // Brings the actions up to date with what has just been filled in, before the Next action
        // is triggered.
        Wizard().UpdateActions();
        Trigger(FForm, "ANext");
    }

    // Collects one column over the rows that pass the current filter, in the order of the data
    // set, so it serves to check filters and sorting together.
    static QStringList Kolom(TDataSet* ds, const char* veld)
    {
        QStringList waarden;
        const TBookmark plaats = ds->GetBookmark();
        for (ds->First(); !ds->Eof(); ds->Next())
            waarden << ds->FieldByName(S(veld))->AsString();
        // Puts the cursor back, because the current row is also the user's choice on these pages.
        // Without a valid bookmark, as in an empty set, it stays at the end.
        if (ds->BookmarkValid(plaats))
            ds->GotoBookmark(plaats);
        return waarden;
    }

    static QStringList Klassen(TDKOKlasNDFrame& p) { return Kolom(p.CDSKlassen, "KL_CODE"); }

    // The selection rows: code, type and the chosen class (or subject).
    static QStringList Selectie(TDKOKlasNDFrame& p)
    {
        QStringList rijen;
        const TBookmark plaats = p.cdsLoopbanen->GetBookmark();
        // Walking the rows would otherwise refilter the class and subject lists for each row
        // passed. The flag is lowered only after the cursor is back, so the lists still belong to
        // the row that was current.
        p.FDoNotFilter = true;
        for (p.cdsLoopbanen->First(); !p.cdsLoopbanen->Eof(); p.cdsLoopbanen->Next()) {
            const auto t = [&p](const char* veld) { return p.cdsLoopbanen->FieldByName(S(veld))->AsString(); };
            // A filled row reads "PIANO|vak|PIA-WO|PIANO". An exempted one has a subject but no
            // class, as in "MUZWO|vak uit groep||VOORDR".
            rijen << S("%1|%2|%3|%4").arg(t("Code"), t("TypeOmschr"), t("LBKlasCode"), t("LBIVCode"));
        }
        if (p.cdsLoopbanen->BookmarkValid(plaats))
            p.cdsLoopbanen->GotoBookmark(plaats);
        p.FDoNotFilter = false;
        return rijen;
    }

    // Counts from 0 at the first row. The move is a normal scroll, so the lists, the title and the
    // active tab follow the new row.
    static void NaarRij(TDKOKlasNDFrame& p, int nummer)
    {
        p.cdsLoopbanen->First();
        p.cdsLoopbanen->MoveBy(nummer);
    }

    // The ASSERT ends only this helper, so a test goes on after a class that isn't in the filtered
    // list; the failure message then names its id.
    static void KiesKlas(TDKOKlasNDFrame& p, int klas)
    {
        ASSERT_TRUE(p.CDSKlassen->Locate(S("KL_ID"), klas)) << klas;
        // Refreshes the buttons for the class just made current, so a test can check or click them
        // at once.
        p.UpdateButtons();
    }

    // Reads the lines from the option in memory and not from the grid, so tests can compare the
    // two. The parts are the required-subject id, the class code, the exemption code and a mark:
    // "17401 PIA-WO 1". Empty codes keep their spaces, so an exemption without a class reads
    // "30501  3", with two.
    QStringList Lijnen() const
    {
        QStringList lijnen;
        const TDKOLoopbanen* l = FForm->Wizard()->Optie()->Loopbanen();
        for (int i = 0; i < l->Count(); ++i) {
            // The order is that in which the lines were added, which can differ from the order of
            // the selection rows.
            const TDKOLoopbaan* b = l->GetLoopbaan(i);
            lijnen << S("%1 %2 %3%4").arg(b->DODID()).arg(b->Klas()->Code(), b->Vrijstelling()->Code(),
                                              b->NietGevolgd() ? S(" niet gevolgd") : QString());
        }
        return lijnen;
    }

    // Gives the message of an EQumoError, or an empty string if nothing was thrown, so the same
    // helper can assert that a check passes. Other exceptions go on to the test framework.
    static QString Fout(const std::function<void()>& actie)
    {
        try {
            actie();
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return QString();
    }

    // Set by NaarKlaspagina; null until then.
    TDKOInschrijfWizardNDForm* FForm = nullptr;
};

TEST_F(DkoiwklasTest, ClassesOfTheRequiredSubjectsFillTheOptionAndAFreeChoiceAddsAnEmptyRow)
{
    TDKOKlasNDFrame* p = NaarKlaspagina();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PTitle->text(), S("Leerling inschrijven stap 3  -  Keuze klas, vak / leerkracht of vrijstelling"));
    EXPECT_EQ(p->LSelectieBand->text(), S("Uw selectie voor Piano, leerjaar 1"));
    // Three kinds of row: a fixed subject, one subject out of a group, and a free choice without a
    // code.
    EXPECT_EQ(Selectie(*p), (QStringList{S("PIANO|vak||"), S("MUZWO|vak uit groep||"), S("|keuzevak||")}));
    EXPECT_EQ(p->pKeuzetitel->text(), S("Selectie maken voor vak piano"));
    // Two required rows are still open; the empty free choice plays no part in this.
    EXPECT_FALSE(p->GetNextOK());
    EXPECT_FALSE(Wizard().ANext->isEnabled());
    EXPECT_TRUE(Wizard().ACapaciteit->isVisible());

    // The piano row: the Saturday class is full (Ella), music theory is
    // for exemptions only; the full class shows on request and asks.
    EXPECT_EQ(Klassen(*p), QStringList{S("PIA-WO")});
    EXPECT_EQ(p->Pages->currentIndex(), tabKlas);
    p->cbShowVolleKlassen->setChecked(true);
    EXPECT_EQ(Klassen(*p), (QStringList{S("PIA-WO"), S("PIA-ZA")}));
    KiesKlas(*p, cPiaVol);
    // The row has no class yet, so there is nothing to add an extra one to. In the class-group
    // test the same class enables the button once the row is filled.
    EXPECT_TRUE(p->bExtraKlas->isEnabled() == false);
    FDialogs.ExpectQuestion(mrNo, S("maximum"));
    p->BBevestiging->click();
    EXPECT_EQ(FDialogs.Last().Text,
              S("Het maximum aantal leerlingen in de klas (1) is reeds bereikt.\r\nDeze leerling toch inschrijven ?"));
    // Answering No leaves the option untouched, without a half-filled line.
    EXPECT_TRUE(Lijnen().isEmpty());
    p->cbShowVolleKlassen->setChecked(false);

    KiesKlas(*p, cPiaA);
    ASSERT_TRUE(p->BBevestiging->isEnabled());
    p->BBevestiging->click();
    // 17401 is the id of the required-subject row. The exemption code "1" is the default for "no
    // exemption" and isn't chosen by the user.
    EXPECT_EQ(Lijnen(), QStringList{S("17401 PIA-WO 1")});
    const TDKOLoopbaan* piano = Wizard().Optie()->Loopbanen()->GetLoopbaan(0);
    // Confirming a class copies its details into the line: subject, teacher, establishment and
    // class group come from the class record and aren't entered separately.
    EXPECT_EQ(piano->Klas()->ID(), cPiaA);
    EXPECT_EQ(piano->Klas()->Description(), S("Piano woensdag"));
    EXPECT_EQ(piano->KlasGroep(), 30501);
    EXPECT_EQ(piano->IngVak()->ID(), cPiano);
    EXPECT_EQ(piano->OffVak()->ID(), 7701);
    EXPECT_EQ(piano->OffVak()->Code(), S("PIANO"));
    EXPECT_EQ(piano->Leerkracht()->ID(), 3);
    EXPECT_EQ(piano->Leerkracht()->Description(), S("Martens Sofie"));
    EXPECT_EQ(piano->VestigingsPlaats()->ID(), 7702);
    EXPECT_EQ(piano->VestigingsPlaats()->Description(), S("Kunstlaan"));
    EXPECT_EQ(piano->MaxLeraar(), 100);
    EXPECT_EQ(piano->MaxJury(), 50);
    EXPECT_EQ(piano->Vrijstelling()->ID(), 7771);
    // The line starts on the enrolment date.
    EXPECT_EQ(piano->Van(), Sysutils::QDateToDateTime(QDate(2026, 9, 1)));
    EXPECT_FALSE(piano->Proef());

    // The group row is current: the classes of piano and recitation (the
    // recitation class has a lower age limit and no upper one).
    EXPECT_EQ(p->pKeuzetitel->text(), S("Selectie maken voor vak uit groep muziek en woord"));
    EXPECT_EQ(Klassen(*p), (QStringList{S("PIA-WO"), S("VOO-WO")}));
    KiesKlas(*p, cVooA);
    p->BBevestiging->click();
    // Complete with the free choice still empty, as OptieVolledig skips rows with a negative id.
    EXPECT_TRUE(p->GetNextOK());
    EXPECT_EQ(Lijnen(), (QStringList{S("17401 PIA-WO 1"), S("30501 VOO-WO 1")}));

    // The free choice: another piano class is a second time the subject.
    EXPECT_EQ(p->pKeuzetitel->text(), S("Selectie maken voor keuzevak "));
    // The full Saturday class is missing again, because the box was cleared before the first
    // choice.
    EXPECT_EQ(Klassen(*p), (QStringList{S("PIA-WO"), S("VOO-WO")}));
    KiesKlas(*p, cPiaA);
    // Piano is already in the option through the first row. The test looks at the subject and
    // would also ask for a different piano class.
    FDialogs.ExpectQuestion(mrYes, S("Is het de bedoeling om dit vak een tweede keer toe te voegen ?"));
    p->BBevestiging->click();
    // Filling the free choice row puts a new empty one behind it, so there is room for one more.
    EXPECT_EQ(Selectie(*p), (QStringList{S("PIANO|vak|PIA-WO|PIANO"), S("MUZWO|vak uit groep|VOO-WO|VOORDR"),
                                         S("|keuzevak|PIA-WO|PIANO"), S("|keuzevak||")}));
    EXPECT_EQ(Lijnen().size(), 3);
    // -1 marks a line that meets no required subject, which is how a free choice is told apart
    // later on.
    EXPECT_EQ(Wizard().Optie()->Loopbanen()->GetLoopbaan(2)->DODID(), -1);

    // Removing the free choice deletes its row and its line.
    NaarRij(*p, 2);
    ASSERT_TRUE(p->BVerwijderen->isEnabled());
    p->BVerwijderen->click();
    // Back from four rows to three. The last empty free choice remains.
    EXPECT_EQ(Selectie(*p).size(), 3);
    EXPECT_EQ(Lijnen(), (QStringList{S("17401 PIA-WO 1"), S("30501 VOO-WO 1")}));
    EXPECT_TRUE(FDialogs.Verify().empty());

    // Leaving the page: the piano capacity of 2026 is full (a warning only)
    // and the option is fundable.
    FDialogs.Clear();
    Volgende();
    // The page has changed in spite of the warning, so a full capacity informs the user without
    // stopping the enrolment.
    EXPECT_EQ(Wizard().HuidigePagina(), 4) << FDialogs.Texts().join(u'|').toStdString();
    ASSERT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Opgelet, capaciteit is bereikt. Check de capaciteiten!"));
    // Leaving the page sets the fundability. With both required subjects followed this is "02";
    // the test with a subject not followed gets "01".
    EXPECT_EQ(Wizard().Optie()->Financierbaarheid()->Code(), S("02"));
    EXPECT_EQ(Wizard().Optie()->Financierbaarheid()->ID(), 7782);
}

TEST_F(DkoiwklasTest, AYearOfOneSubjectGroupShowsOnlyItsClassesAndNoFreeChoiceWhenHidden)
{
    // This 17401 is the id of the piano row in the list of required subjects, not the offered year
    // of the same number. It has to go before the page is opened, as the rows are read on entry.
    Exec(S("DELETE FROM DKOINGOPLEIDINGSAANBODAGDET WHERE DOD_ID = 17401"));
    TDKOKlasNDFrame* p = NaarKlaspagina(QDate(2026, 9, 1), true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Selectie(*p), QStringList{S("MUZWO|vak uit groep||")});
    EXPECT_EQ(Klassen(*p), (QStringList{S("PIA-WO"), S("VOO-WO")}));
    // The establishment filter and the free filter.
    p->LEFilterVP->SetLookupID(7703);
    // Only the recitation class is held at establishment 7703; -1 in the next step lifts the
    // filter.
    EXPECT_EQ(Klassen(*p), QStringList{S("VOO-WO")});
    p->LEFilterVP->SetLookupID(-1);
    Typing::Type(p->ETextFilter, S("woensdag"));
    // Both classes have the word in their description. The search isn't tied to the code, where
    // neither has it.
    EXPECT_EQ(Klassen(*p), (QStringList{S("PIA-WO"), S("VOO-WO")}));
    p->ETextFilter->clear();
    KiesKlas(*p, cPiaA);
    p->BBevestiging->click();
    // One row filled is enough here, as the group was all the year required.
    EXPECT_TRUE(p->GetNextOK());
    EXPECT_EQ(Selectie(*p), QStringList{S("MUZWO|vak uit groep|PIA-WO|PIANO")});
    // The class group filled no other row: none asks for recitation.
    EXPECT_EQ(Lijnen(), QStringList{S("30501 PIA-WO 1")});
}

TEST_F(DkoiwklasTest, TheClassGroupFillsTheMatchingRowsAndExtraClassesComeAndGo)
{
    // The first piano year also requires recitation; the recitation class
    // is full on 10 September (Warre's line).
    Exec(S("INSERT INTO DKOINGOPLEIDINGSAANBODAGDET (DOD_ID, DOD_DKOINGOPLEIDINGSAANBODAG_FK, DOD_INGVAK_FK, "
           "DOD_VOLGORDE, DOD_LESTIJDEN, DOD_FLAGS) VALUES (30590, 17401, 7703, 3, 10000, 0)"));
    // A maximum of 1 and one pupil moved into the class by the next statement make 1 of 1, so the
    // class is full.
    Exec(S("UPDATE KLAS SET KL_MAXLEERLINGEN = 1 WHERE KL_ID = 30502"));
    Exec(S("UPDATE DKOLOOPBAAN SET DKB_KLAS_FK = 30502 WHERE DKB_ID = 14002"));
    TDKOKlasNDFrame* p = NaarKlaspagina(QDate(2026, 9, 10));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Selectie(*p), (QStringList{S("PIANO|vak||"), S("MUZWO|vak uit groep||"), S("VOORDR|vak||"),
                                         S("|keuzevak||")}));
    // Choosing this one class starts the class-group loop, which looks for classes of the same
    // group to fill the remaining rows.
    KiesKlas(*p, cPiaA);
    // The question concerns the recitation class and not the one chosen: the loop doesn't skip a
    // full class silently but asks for it too.
    FDialogs.ExpectQuestion(mrYes, S("Het maximum aantal leerlingen in de klas (1) is reeds bereikt."));
    p->BBevestiging->click();
    EXPECT_TRUE(FDialogs.Verify().empty());
    // The recitation class goes to the row that asks for recitation by name. The group row stays
    // open although the class would fit there as well.
    EXPECT_EQ(Selectie(*p), (QStringList{S("PIANO|vak|PIA-WO|PIANO"), S("MUZWO|vak uit groep||"),
                                         S("VOORDR|vak|VOO-WO|VOORDR"), S("|keuzevak||")}));
    EXPECT_EQ(Lijnen(), (QStringList{S("17401 PIA-WO 1"), S("30590 VOO-WO 1")}));

    // An extra class for piano: the full Saturday class, asked twice.
    NaarRij(*p, 0);
    p->cbShowVolleKlassen->setChecked(true);
    KiesKlas(*p, cPiaVol);
    ASSERT_TRUE(p->bExtraKlas->isEnabled());
    // Both questions come from one click, and the order counts: first that the subject is
    // repeated, then that the class is full.
    FDialogs.ExpectQuestion(mrYes, S("tweede keer"));
    FDialogs.ExpectQuestion(mrYes, S("(1) is reeds bereikt"));
    p->bExtraKlas->click();
    EXPECT_TRUE(FDialogs.Verify().empty());
    // The extra class carries the same 17401 as the first, so both lines belong to one required
    // subject.
    EXPECT_EQ(Lijnen(), (QStringList{S("17401 PIA-WO 1"), S("30590 VOO-WO 1"), S("17401 PIA-ZA 1")}));
    // The extra row stands directly below the row it was added to, while its line was appended at
    // the end of the option.
    EXPECT_EQ(Selectie(*p), (QStringList{S("PIANO|vak|PIA-WO|PIANO"), S("PIANO|vak|PIA-ZA|PIANO"),
                                         S("MUZWO|vak uit groep||"), S("VOORDR|vak|VOO-WO|VOORDR"),
                                         S("|keuzevak||")}));
    // A class of a class group is no extra class.
    KiesKlas(*p, cPiaA);
    EXPECT_FALSE(p->bExtraKlas->isEnabled());

    // Removing the extra class row deletes it and its own line.
    NaarRij(*p, 1);
    p->BVerwijderen->click();
    // Row and line are matched by more than the required-subject id, since both piano lines share
    // 17401 and only the Saturday one has gone.
    EXPECT_EQ(Lijnen(), (QStringList{S("17401 PIA-WO 1"), S("30590 VOO-WO 1")}));
    EXPECT_EQ(Selectie(*p).size(), 4);
    // Removing the only class of the row keeps the row, empty.
    NaarRij(*p, 0);
    p->BVerwijderen->click();
    // The recitation line, which the class group had added, stays: removing a class doesn't take
    // its companions along.
    EXPECT_EQ(Lijnen(), QStringList{S("30590 VOO-WO 1")});
    // The required row remains as an open choice. If it disappeared, the option would wrongly
    // count as complete.
    EXPECT_EQ(Selectie(*p), (QStringList{S("PIANO|vak||"), S("MUZWO|vak uit groep||"), S("VOORDR|vak|VOO-WO|VOORDR"),
                                         S("|keuzevak||")}));
    EXPECT_FALSE(p->GetNextOK());

    // Back on the page later, the rows come back from the lines.
    const QStringList voor = Selectie(*p);
    // LoadData rebuilds the rows from the required subjects and the lines, so equality here shows
    // that nothing is kept in the grid alone.
    p->LoadData();
    EXPECT_EQ(Selectie(*p), voor);
}

TEST_F(DkoiwklasTest, ExemptionsNotFollowedAndTheOtherAcademy)
{
    TDKOKlasNDFrame* p = NaarKlaspagina();
    ASSERT_NE(p, nullptr);
    // The group row, exemption tab: "1" is never offered.
    NaarRij(*p, 1);
    p->Pages->setCurrentIndex(tabVrijstelling);
    // The handlers are called directly, as no list really drops down in the test; the ASSERT makes
    // sure the page has attached one.
    ASSERT_TRUE(p->LEVrijstelling->OnDropDown);
    qint64 id = -1;
    p->LEVrijstelling->OnDropDown(id);
    EXPECT_FALSE(Kolom(p->CDSDKVV, "P_CODE").contains(S("1")));
    p->LEVrijstelling->OnCloseUp();
    // "1" is left out only while the list is open. Closing restores it, so a row that already has
    // code "1" can still be displayed.
    EXPECT_TRUE(Kolom(p->CDSDKVV, "P_CODE").contains(S("1")));
    // The exemption tab follows the current row too: just the subjects of the group are listed.
    EXPECT_EQ(Kolom(p->CDSVakken, "IV_CODE"), (QStringList{S("PIANO"), S("VOORDR")}));

    const struct
    {
        int ID;
        bool Reden;
        bool School;
    } soorten[] = {{7772, true, false}, {30502, true, false}, {30501, false, false}, {7773, false, true}};
    for (const auto& s : soorten) {
        SCOPED_TRACE(s.ID);
        // Text is put in first, so that clearing it on a change of exemption can be seen: a reason
        // typed for one kind must not stay with another.
        p->EREDEN->setText(S("iets"));
        p->LEVrijstelling->SetLookupID(s.ID);
        EXPECT_TRUE(p->EREDEN->text().isEmpty());
        // The ids stand for the codes tested in the rules: 30501 is "4", without reason or school,
        // and 7773 is "3", with the school button only.
        EXPECT_EQ(p->EREDEN->isEnabled(), s.Reden);
        EXPECT_EQ(p->BSchool->isEnabled(), s.School);
        EXPECT_TRUE(p->BVrijstelling->isEnabled());
    }
    // Code "3": the academy through the school button.
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) {
        dialog.Search(S("Stedelijke"));
        dialog.accept();
    });
    // click() returns only after the lookup dialog has closed, which is why its handler was set
    // beforehand.
    p->BSchool->click();
    // The academy has no town here, and the brackets are written all the same.
    EXPECT_EQ(p->EREDEN->text(), S("School: 131086 ()"));
    ASSERT_TRUE(p->CDSVakken->Locate(S("IV_ID"), cVoordracht));
    p->BVrijstelling->click();
    // The empty class code leaves two spaces, and the line has the id of the group row, 30501.
    EXPECT_EQ(Lijnen(), QStringList{S("30501  3")});
    const TDKOLoopbaan* vrij = Wizard().Optie()->Loopbanen()->GetLoopbaan(0);
    EXPECT_EQ(vrij->OffVak()->ID(), 7703);
    EXPECT_EQ(vrij->Reden(), S("School: 131086 ()"));
    EXPECT_TRUE(vrij->Klas()->IsEmpty());
    // The academy is kept once for the whole enrolment, while the reason text is kept on the line.
    EXPECT_EQ(Wizard().Inschrijving()->AndereAcademie()->ID(), cAndereAcademie);

    // A line added after it clears the reference; a removal finds it again.
    NaarRij(*p, 0);
    // Going to a row without an exemption brings the class tab back, so the class can be chosen
    // without switching tabs.
    EXPECT_EQ(p->Pages->currentIndex(), tabKlas);
    KiesKlas(*p, cPiaA);
    p->BBevestiging->click();
    EXPECT_EQ(Wizard().Inschrijving()->AndereAcademie()->ID(), -1);
    NaarRij(*p, 0);
    p->BVerwijderen->click();
    // The reference is worked out again from the lines that remain, and the exempted recitation
    // line still names the academy.
    EXPECT_EQ(Wizard().Inschrijving()->AndereAcademie()->ID(), cAndereAcademie);

    // Piano not followed: the option is complete and not fundable.
    NaarRij(*p, 0);
    ASSERT_TRUE(p->bNietGevolgd->isEnabled());
    p->bNietGevolgd->click();
    EXPECT_TRUE(p->GetNextOK());
    // The piano line has neither class nor exemption code, hence the three spaces before the mark,
    // yet it settles its row.
    EXPECT_EQ(Lijnen(), (QStringList{S("30501  3"), S("17401   niet gevolgd")}));
    EXPECT_EQ(TDKOKlasNDFrame::OkKleur(17401, false, true), TOkKleur::okInOrde);
    // A free choice is never exempted nor "not followed".
    NaarRij(*p, 2);
    p->Pages->setCurrentIndex(tabVrijstelling);
    p->LEVrijstelling->SetLookupID(7772);
    // Even with an exemption selected the button stays off: a free choice isn't required, so there
    // is nothing to be exempted from.
    EXPECT_FALSE(p->BVrijstelling->isEnabled());
    EXPECT_FALSE(p->bNietGevolgd->isEnabled());
    // The fundability code is written on saving. One required subject not followed is enough to
    // give "01".
    p->SaveData();
    EXPECT_EQ(Wizard().Optie()->Financierbaarheid()->Code(), S("01"));
}

TEST_F(DkoiwklasTest, TheCapacityCheckSendsJob453ForEveryChosenRowUntilAWarning)
{
    TDKOKlasNDFrame* p = NaarKlaspagina();
    ASSERT_NE(p, nullptr);
    QList<QVariantList> gestuurd;
    // The original function is kept and called by the replacement, so the server really runs the
    // job while the test records what was sent.
    const TServerJobEvent job = p->FExecjob;
    ASSERT_TRUE(job);
    p->FExecjob = [&gestuurd, job](int type, int id, const QVariant& data) {
        // Type and id come first, so the job's own data starts at index 2.
        gestuurd << (QVariantList{type, id} + data.toList());
        return job(type, id, data);
    };
    // Recitation as a subject with a teacher; piano not followed.
    NaarRij(*p, 1);
    p->Pages->setCurrentIndex(tabVakLeerkracht);
    ASSERT_TRUE(p->CDSVakken->Locate(S("IV_ID"), cVoordracht));
    // A subject alone isn't enough on this tab; an establishment and a teacher are needed as well.
    EXPECT_FALSE(p->BBevestiging->isEnabled());
    p->LEVestigingsPlaats->SetLookupID(7703);
    // The third teacher from SetUp is missing, because that contract ended on 31 August 2024,
    // before the enrolment date.
    EXPECT_EQ(Kolom(p->CDSLeerkrachten, "PS_CODE"), (QStringList{S("PCO"), S("SMA")}));
    ASSERT_TRUE(p->CDSLeerkrachten->Locate(S("PS_ID"), 4));
    ASSERT_TRUE(p->BBevestiging->isEnabled());
    p->BBevestiging->click();
    NaarRij(*p, 0);
    // Completes the option with a row that has no class or teacher, to show that such a row sends
    // no job.
    p->bNietGevolgd->click();
    ASSERT_TRUE(p->GetNextOK());
    const TDKOLoopbaan* lijn = Wizard().Optie()->Loopbanen()->GetLoopbaan(0);
    EXPECT_EQ(lijn->Leerkracht()->Description(), S("Coppens Pieter"));
    EXPECT_EQ(lijn->VestigingsPlaats()->Code(), S("60"));
    EXPECT_EQ(lijn->VestigingsPlaats()->Description(), S("Filiaal Parkwijk"));
    // A line made from subject and teacher has no class, so teacher and establishment come from
    // the two lookups.
    EXPECT_TRUE(lijn->Klas()->IsEmpty());

    FDialogs.Clear();
    p->CheckData();
    // Only the recitation row counts; no capacity of recitation is full.
    ASSERT_EQ(gestuurd.size(), 1);
    const QVariantList w = gestuurd.first();
    // Ten values: type and id, followed by eight of the job's data.
    ASSERT_EQ(w.size(), 10);
    EXPECT_EQ(w.at(0).toInt(), Dkocapaciteitjobs::JobLeerlingenPerCapaciteit);
    EXPECT_EQ(w.at(1).toInt(), -1);
    EXPECT_EQ(w.at(2).toInt(), cKunstacademie);
    EXPECT_EQ(w.at(3).toDate(), QDate(2026, 9, 1));
    // The establishment is that of the chosen line, 7703, and not the main one of the school.
    EXPECT_EQ(w.at(4).toInt(), 7703);
    EXPECT_EQ(w.at(5).toInt(), 7741);
    EXPECT_EQ(w.at(6).toInt(), 7712);
    EXPECT_EQ(w.at(7).toInt(), 7752);
    EXPECT_EQ(w.at(8).toInt(), cVoordracht);
    EXPECT_FALSE(w.at(9).toBool());
    // The server counts the piano capacity of the combination full.
    EXPECT_EQ(FDialogs.Count(), 1);
    EXPECT_EQ(FDialogs.Last().Text, S("Opgelet, capaciteit is bereikt. Check de capaciteiten!"));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
}

TEST_F(DkoiwklasTest, TheCoursesPageCodesCaptionsAndItsRefusal)
{
    TDKOKlasNDFrame* p = NaarKlaspagina();
    ASSERT_NE(p, nullptr);
    KiesKlas(*p, cPiaA);
    p->BBevestiging->click();
    // Recitation exempted for learning needs ("4").
    p->Pages->setCurrentIndex(tabVrijstelling);
    ASSERT_TRUE(p->CDSVakken->Locate(S("IV_ID"), cVoordracht));
    // 30501 is the exemption with code "4". It leads to the stricter list of learning needs on the
    // next page.
    p->LEVrijstelling->SetLookupID(30501);
    p->BVrijstelling->click();
    ASSERT_TRUE(p->GetNextOK());
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 4) << FDialogs.Texts().join(u'|').toStdString();
    auto* c = dynamic_cast<TDKOCursussenNDFrame*>(Wizard().PaginaVan(TRol::rCursussen));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->PTitle->text(), S("Leerling inschrijven stap 4  -  Details inschrijving"));
    EXPECT_EQ(Wizard().ANext->text(), S("Volgende"));
    EXPECT_EQ(Wizard().APrevious->text(), S("Nieuwe optie"));
    EXPECT_EQ(Wizard().ASpecial->text(), S("Bewerk optie"));
    EXPECT_TRUE(Wizard().ASpecial->isVisible());
    // The page lets the user go on although the learning needs are still empty; they are checked
    // only in CheckData, further down.
    EXPECT_TRUE(c->GetNextOK());
    // The caption depends on the domain of the enrolment. The code is changed just for this check
    // and put back to "3" for the rest of the test.
    Wizard().Inschrijving()->Domein()->SetCode(S("2"));
    QString tekst;
    c->GetNextCaption(tekst);
    EXPECT_EQ(tekst, S("Naar betalingen"));
    Wizard().Inschrijving()->Domein()->SetCode(S("3"));

    // One option with its two subjects; the admission condition gets its
    // default, also in the option.
    EXPECT_EQ(Kolom(c->cdsOpties, "AGCODE"), QStringList{S("316301")});
    EXPECT_EQ(c->cdsOpties->FieldByName(S("ToelatingsVoorwaardeCode"))->AsString(), S("01"));
    // The default is written to the option itself and not only displayed, so it is saved even if
    // the user doesn't touch the field.
    EXPECT_EQ(Wizard().Optie()->Toelatingsvoorwaarde()->ID(), 30506);
    // The exempted subject has a row without a class text, so the list also covers what isn't
    // attended.
    EXPECT_EQ(Kolom(c->cdsVakken, "Klas"), (QStringList{S("PIA-WO Piano woensdag"), QString()}));
    EXPECT_EQ(c->lVakkentitel->text(),
              S("Overzicht vakken: opleiding Piano, optie Muziek - piano, tweede graad"));
    // From 2022 no "09" nor "15"; "GEEN" not with an exemption "4".
    EXPECT_EQ(Kolom(c->CDSSelectFIND, "P_CODE"), (QStringList{S("01"), S("02"), S("03"), S("04")}));
    EXPECT_FALSE(Kolom(c->CDSOnderwijsbehoeften, "P_CODE").contains(S("GEEN")));
    // With "GEEN" filtered out one choice is left, and still it isn't filled in automatically.
    EXPECT_EQ(Kolom(c->CDSOnderwijsbehoeften, "P_CODE"), QStringList{S("AANP")});
    // The admission period only for a subject without exemption.
    c->cdsVakken->First();
    EXPECT_TRUE(c->dbcToelatingsperiode->isEnabled());
    c->dbcToelatingsperiode->click();
    // The box writes straight to the line, where flag 2 stands for the admission period.
    EXPECT_TRUE(Wizard().Optie()->Loopbanen()->GetLoopbaan(0)->GetFlag(2));
    c->cdsVakken->Next();
    EXPECT_FALSE(c->dbcToelatingsperiode->isEnabled());

    // Without learning needs the page refuses, with the department's text.
    EXPECT_EQ(Fout([c] { c->CheckData(); }), OnderwijsbehoeftenFout());
    c->LEOnderwijsbehoeften->SetLookupID(30509);
    // The lookup updates the option and the grid row at once, so CheckData passes without a save
    // in between.
    EXPECT_EQ(Wizard().Optie()->Onderwijsbehoeften()->Code(), S("AANP"));
    EXPECT_EQ(c->cdsOpties->FieldByName(S("OnderwijsbehoeftenCode"))->AsString(), S("AANP"));
    EXPECT_EQ(Fout([c] { c->CheckData(); }), QString());

    // A second option gets "03".
    c->dbcTweedeOptie->click();
    EXPECT_TRUE(Wizard().Optie()->TweedeOptie());
    // The "02" from the class page is replaced at the moment of the click. It isn't a lock: the
    // next step sets "02" again by hand and that stays.
    EXPECT_EQ(Wizard().Optie()->Financierbaarheid()->Code(), S("03"));
    c->LEFinancierbaarheid->SetLookupID(7782);
    EXPECT_EQ(Wizard().Optie()->Financierbaarheid()->Code(), S("02"));

    // The remark and the consent go with the enrolment.
    c->MOpmerking->setPlainText(S("Brengt eigen partituren mee"));
    c->CBPublicatieBeeldmateriaal->setChecked(true);
    // The remark and the consent are read from the page here, unlike the lookups above, which
    // write to the option directly.
    c->SaveData();
    EXPECT_EQ(Wizard().Inschrijving()->Opmerking(), S("Brengt eigen partituren mee"));
    EXPECT_TRUE(Wizard().CursussenRol().BeeldToestemming());

    // "Bewerk optie" goes back to the class page with the choices.
    Trigger(FForm, "ASpecial");
    EXPECT_EQ(Wizard().HuidigePagina(), 3);
    // The rows are rebuilt from the lines: the exempted recitation shows its subject with an empty
    // class.
    EXPECT_EQ(Selectie(*p), (QStringList{S("PIANO|vak|PIA-WO|PIANO"), S("MUZWO|vak uit groep||VOORDR"),
                                         S("|keuzevak||")}));
}

TEST_F(DkoiwklasTest, AnotherYearOnPage2TakesTheChoicesAndTheCompletenessAway)
{
    TDKOKlasNDFrame* p = NaarKlaspagina();
    ASSERT_NE(p, nullptr);
    KiesKlas(*p, cPiaA);
    p->BBevestiging->click();
    // After the confirmation the group row is current, so this click settles that one and
    // completes the option.
    p->bNietGevolgd->click();
    ASSERT_TRUE(p->GetNextOK());
    Trigger(FForm, "APrevious");
    ASSERT_EQ(Wizard().HuidigePagina(), 2);
    auto* keuze = dynamic_cast<TDKOIWLeerjaarFrame*>(Wizard().PaginaVan(TRol::rKeuze));
    ASSERT_NE(keuze, nullptr);
    // The second piano year.
    for (QRadioButton* knop : std::as_const(keuze->RBDomein))
        if (knop->text() == S("Muziek"))
            knop->click();
    keuze->BToonDomeinOpl->click();
    // The list is opened only if the year isn't in it already.
    if (!keuze->CDSLeerjaren->Locate(S("AG_ID"), 17411))
        keuze->BShowLeerjaren->click();
    ASSERT_TRUE(keuze->CDSLeerjaren->Locate(S("AG_ID"), 17411))
        << Kolom(keuze->CDSLeerjaren, "AG_ID").join(u',').toStdString();
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 3) << FDialogs.Texts().join(u'|').toStdString();
    // The lines refer to required-subject rows of the first year, which mean nothing in the
    // second, so they are dropped with the change.
    EXPECT_TRUE(Lijnen().isEmpty());
    EXPECT_EQ(Selectie(*p), (QStringList{S("PIANO|vak||"), S("|keuzevak||")}));
    // The completeness reached before must not survive, or the wizard would go on without any
    // class.
    EXPECT_FALSE(p->GetNextOK());
}

TEST_F(DkoiwklasTest, TheInternalErrorsOfTheClassPage)
{
    TDKOKlasNDFrame* p = NaarKlaspagina();
    ASSERT_NE(p, nullptr);
    // Kept so that the option can be put back; the second error can be reached only with an option
    // in place.
    TDKOOptie* optie = p->CurrentOptie();
    p->SetCurrentOptie(nullptr);
    EXPECT_EQ(Fout([p] { p->LoadData(); }), S("Interne fout : current optie not assigned"));
    p->SetCurrentOptie(optie);
    // This time 17401 is the offered year, and all its required subjects go.
    Exec(S("DELETE FROM DKOINGOPLEIDINGSAANBODAGDET WHERE DOD_DKOINGOPLEIDINGSAANBODAG_FK = 17401"));
    EXPECT_EQ(Fout([p] { p->LoadData(); }), S("Er werden geen te volgen vakken gevonden voor dit leerjaar"));
    // Even after the exception the page is in a consistent state: no rows from the earlier load, a
    // title that says so and no button to confirm with.
    EXPECT_TRUE(p->cdsLoopbanen->IsEmpty());
    EXPECT_EQ(p->pKeuzetitel->text(), S("Geen vakken gevonden"));
    EXPECT_FALSE(p->BBevestiging->isEnabled());
}

TEST_F(DkoiwklasTest, TheOldDecreeCoursesPageSwitchesFundabilityOnAnotherAcademy)
{
    // The old-decree wizard is a different form, so it stays in a local variable, and the helpers
    // that rely on FForm can't be used here.
    auto* form = OpenFromMenu<TDKOInschrijfWizardForm>();
    ASSERT_NE(form, nullptr);
    auto* c = dynamic_cast<TDKOCursussenFrame*>(form->Wizard()->PaginaVan(TRol::rCursussen));
    ASSERT_NE(c, nullptr);
    // Slots count from 0 and the title from 1, so slot 4 is step 5.
    EXPECT_EQ(form->Wizard()->SlotVan(TRol::rCursussen), 4);
    EXPECT_EQ(c->PTitle->text(), S("Leerling inschrijven stap 5  -  Details cursussen"));

    // An enrolment with one option and one subject, as the class page
    // leaves it.
    TDKOLeerling leerling;
    // The pupil on the stack owns the enrolment, and through it the option and the line; the page
    // only gets pointers to them.
    TDKOInschrijving* inschrijving = leerling.Inschrijvingen()->Add();
    inschrijving->Domein()->SetCode(S("2"));
    TDKOOptie* optie = inschrijving->Opties()->Add();
    // The link back to the parent is set by hand, here and for the line below, so the page can get
    // from a line to its option and enrolment.
    optie->SetDKOInschrijving(inschrijving);
    optie->Admgroep()->SetCode(S("316302"));
    optie->Admgroep()->SetDescription(S("Dans - hedendaagse dans, eerste graad"));
    optie->Financierbaarheid()->SetID(7782);
    TDKOLoopbaan* lijn = optie->Loopbanen()->Add();
    lijn->SetDKOOptie(optie);
    lijn->IngVak()->SetID(7702);
    lijn->IngVak()->SetCode(S("DANST"));
    lijn->IngVak()->SetDescription(S("Danstechniek"));
    // Both pointers have to be in place before InitFrame and LoadData, which read from them.
    c->FCurrentLeerling = &leerling;
    c->FInschrijving = inschrijving;
    c->InitFrame();
    c->LoadData();
    EXPECT_TRUE(c->GetNextOK());
    QString tekst;
    c->GetNextCaption(tekst);
    EXPECT_EQ(tekst, S("Naar betalingen"));
    ASSERT_EQ(c->LVLoopbanen->topLevelItemCount(), 1);
    EXPECT_EQ(c->GBOptie->title(), S("Optie: 316302 Dans - hedendaagse dans, eerste graad"));
    EXPECT_EQ(c->GBVak->title(), S("Vak: DANST Danstechniek"));
    // The defaults of the line and the option.
    EXPECT_EQ(lijn->Vrijstelling()->Code(), S("1"));
    // LoadData filled these in: the line and the option came without an exemption or an admission
    // condition.
    EXPECT_EQ(optie->Toelatingsvoorwaarde()->Code(), S("01"));
    EXPECT_EQ(c->LVLoopbanen->topLevelItem(0)->text(6), S("Geen vrijstelling"));

    // Exemption "3" with fundability "02" becomes "04"; the academy fills
    // the reason and the enrolment.
    c->LEVrijstelling->SetLookupID(7773);
    // The option started with 7782, code "02", the one value that exemption "3" replaces.
    EXPECT_EQ(optie->Financierbaarheid()->Code(), S("04"));
    EXPECT_EQ(lijn->Vrijstelling()->Code(), S("3"));
    EXPECT_TRUE(c->BSchool->isEnabled());
    // The reason belongs to the school button for this code, so it can't be typed.
    EXPECT_FALSE(c->EREDEN->isEnabled());
    // Exemption and admission period exclude each other in both directions; further down the
    // period locks the exemption.
    EXPECT_FALSE(c->CBToelatingsperiode->isEnabled());
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& dialog) {
        dialog.Search(S("Stedelijke"));
        dialog.accept();
    });
    c->BSchool->click();
    EXPECT_EQ(c->EREDEN->text(), S("School: 131086 ()"));
    EXPECT_EQ(lijn->Reden(), S("School: 131086 ()"));
    // The choice reaches three places: the field on the page, the reason of the line and the
    // academy of the enrolment.
    EXPECT_EQ(inschrijving->AndereAcademie()->ID(), cAndereAcademie);
    EXPECT_EQ(c->LVLoopbanen->topLevelItem(0)->text(10), S("Vak gevolgd in een andere academie"));

    // With another fundability it stays.
    c->LEVrijstelling->SetLookupID(7771);
    // The exemption was first set back to "1", so that choosing "3" again is a real change; 7781
    // is code "01", which the rule leaves alone.
    c->LEFin->SetLookupID(7781);
    c->LEVrijstelling->SetLookupID(7773);
    EXPECT_EQ(optie->Financierbaarheid()->Code(), S("01"));
    // The admission period sets the default exemption.
    c->LEVrijstelling->SetLookupID(7771);
    c->CBToelatingsperiode->click();
    EXPECT_TRUE(lijn->GetFlag(2));
    // As in CheckReden with the period set: the exemption is fixed at its default and a reason can
    // be given.
    EXPECT_FALSE(c->LEVrijstelling->isEnabled());
    EXPECT_TRUE(c->EREDEN->isEnabled());
    // The second option: "03" on every row of the option.
    c->CBTweedeOptie->click();
    EXPECT_TRUE(optie->TweedeOptie());
    EXPECT_EQ(optie->Financierbaarheid()->Code(), S("03"));
    // Column 7 shows the second option, a property of the option repeated on the rows of its
    // lines.
    EXPECT_EQ(c->LVLoopbanen->topLevelItem(0)->text(7), S("Ja"));
    // Removing the line.
    Trigger(c, "ADelete");
    // The line has gone from the option in memory as well as from the list, and without lines the
    // page can't be left.
    EXPECT_EQ(optie->Loopbanen()->Count(), 0);
    EXPECT_FALSE(c->GetNextOK());
    // The form outlives the local pupil, so the page must let go of both pointers before the pupil
    // is destroyed at the end of the test.
    c->FCurrentLeerling = nullptr;
    c->FInschrijving = nullptr;
}

} // namespace
