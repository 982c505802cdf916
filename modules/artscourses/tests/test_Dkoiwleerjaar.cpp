// The training-offer page of the new-decree enrolment wizard: its rules
// without widgets (domain items, the proposals of domain, stream and grade,
// the offer and year filters) and the page on the demo school reached from
// the wizard's menu entry: a newcomer choosing a domain, a pupil moving on
// to the next year of his training, the second option, every refusal of
// CheckData, the capacity warning with job 453 as the server counts it,
// what the page writes into the option and the subjects that go when the
// offered year changes.

#include "Dkoiwleerjaarregels.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Fradkoiwleerjaar.h"
#include "Fradkoiwleerlingnd.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "artscourses/Dkocapaciteitjobs.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Moduletest.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using TRol = TDKOInschrijfWizardBaseFrame::TRol;
using namespace Dkoiwleerjaarregels;

// The value 7702 occurs three times here: as an institution, as a domain (cDans) and as an
// administrative group (cDansJaar2). The ids belong to separate tables, so mixing up these
// constants compiles and may even pass.
constexpr int cKunstacademie = 7702;
constexpr int cElla = 13;  // piano 2026, year 1 of the piano training
constexpr int cWarre = 14; // dance 2026, year 2 of the dance training
constexpr int cDans = 7702;
constexpr int cMuziek = 7703;
constexpr int cPiano = 7741;
constexpr int cTweedeGraad = 7712;
constexpr int cLangloper = 7752;
// Offered years (17401, 17402) are keyed apart from administrative groups, and 17401 is also the
// id of the piano training offer and of the piano capacity. Check which field a bare 17401 is
// compared with before changing it.
constexpr int cPianoJaar1 = 7701;  // administrative group, offered year 17401
constexpr int cPianoJaar2 = 17411; // offered year 17402, with an extra amount
constexpr int cDansJaar2 = 7702;

// --- the rules

TEST(Dkoiwleerjaarregels, TheDomainItemsOfAnInstitutionFollowItsFlags)
{
    // The result keeps five places whatever the flags are: offered domains are packed to the front
    // in ascending order and the rest is filled with -1. Flag 0x20 alone therefore gives 3 in the
    // first place, not in the third.
    const struct
    {
        int Vlaggen;
        QList<int> Waarden;
    } cases[] = {
        {0, {-1, -1, -1, -1, -1}},
        {0x20, {3, -1, -1, -1, -1}},
        {0x20 | 0x40 | 0x80, {2, 3, 4, -1, -1}},
        {0x10 | 0x20 | 0x40 | 0x80 | 0x200000, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Vlaggen);
        const QList<TDomeinItem> items = BepaalDomein(c.Vlaggen);
        QList<int> waarden;
        for (const TDomeinItem& item : items) {
            waarden << item.Waarde;
            // The filler items are compared too, so DomeinCaption must also cope with -1 and give
            // the caption that BepaalDomein stores for it.
            EXPECT_EQ(item.Caption, DomeinCaption(item.Waarde));
        }
        EXPECT_EQ(waarden, c.Waarden);
    }
    EXPECT_EQ(DomeinCaption(1), S("Beeldende en audiovisuele kunst"));
    EXPECT_EQ(DomeinCaption(4), S("Woordkunst-drama"));
    EXPECT_EQ(DomeinCaption(5), S("Domeinoverschrijdend"));
}

TEST(Dkoiwleerjaarregels, TheDomainProposal)
{
    // Here drie offers the domains 2, 3 and 4, and een only 3. A case that expects -1 for domain 1
    // relies on 1 being absent from drie.
    const QList<TDomeinItem> drie = BepaalDomein(0x20 | 0x40 | 0x80);
    const QList<TDomeinItem> een = BepaalDomein(0x20);
    const struct
    {
        const char* Naam;
        int AantalOpties;
        const char* Code;
        int Start;
        // This is a reference to drie or een above, so both lists have to live as long as the
        // table.
        const QList<TDomeinItem>& Items;
        int Leerling;
        int VorigJaar;
        int Domein;
        bool Vast;
    } cases[] = {
        {"a second option keeps the enrolment's domain", 2, "4", 3, drie, 13, 3, 4, true},
        {"a second option in a domain not offered", 2, "1", 0, drie, 13, -1, -1, true},
        {"the start domain", 1, "", 2, drie, 13, 3, 2, false},
        {"a start domain not offered", 1, "", 1, drie, 13, 3, -1, false},
        {"the only domain", 1, "", 0, een, -1, -1, 3, false},
        {"last year's domain", 1, "", 0, drie, 13, 4, 4, false},
        {"a new pupil gets no proposal", 0, "", 0, drie, -1, 4, -1, false},
        {"last year's domain not offered", 1, "", 0, drie, 13, 1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Naam);
        // The cases pin the precedence: the code of an existing enrolment wins from the second
        // option on, then the start domain, then a single offered domain, then last year's. A
        // start domain that is not offered ends the search: start 1 with last year 3 gives -1,
        // although 3 is on offer. Vast depends on the second option alone and stays true even when
        // no domain is found.
        const TDomeinVoorstel v = VoorstelDomein(c.AantalOpties, S(c.Code), c.Start, c.Items, c.Leerling, c.VorigJaar);
        EXPECT_EQ(v.Domein, c.Domein);
        EXPECT_EQ(v.Vast, c.Vast);
    }
}

TEST(Dkoiwleerjaarregels, TheStreamAndGradeProposals)
{
    // Streams: a known pupil with last year's options moves on or gets
    // none; everybody else enters as a newcomer.
    EXPECT_EQ(VoorstelStroom(13, 1, true, 1, true), stLogischeDoorstromer);
    // Compared with the call above only the fourth argument changes, from 1 to 2, and in the next
    // call only the fifth, from true to false. Either change is enough to lose the logical stream,
    // and the pupil then gets no stream instead of becoming a newcomer.
    EXPECT_EQ(VoorstelStroom(13, 1, true, 2, true), stGeen);
    EXPECT_EQ(VoorstelStroom(13, 1, true, 1, false), stGeen);
    EXPECT_EQ(VoorstelStroom(13, 0, true, 1, true), stInstromer);
    // Pupil id -1 decides on its own: the second argument is 2 here, yet the result is still a
    // newcomer.
    EXPECT_EQ(VoorstelStroom(-1, 2, true, 1, true), stInstromer);

    // A newcomer's grade by age and domain.
    const struct
    {
        int Leeftijd;
        // Grade codes by domain, where index 0 is domain 1. An empty text means that no grade is
        // proposed for that age and domain.
        const char* Codes[5];
    } tabel[] = {
        {5, {"", "", "", "", ""}},
        {7, {"08", "08", "08", "08", "08"}},
        {12, {"10", "09", "09", "09", ""}},
        {15, {"10", "09", "", "10", ""}},
        {16, {"10", "09", "09", "10", ""}},
    };
    for (const auto& rij : tabel)
        for (int domein = 1; domein <= 5; ++domein) {
            SCOPED_TRACE(QString::number(rij.Leeftijd).toStdString() + " in domain " + std::to_string(domein));
            // The domain goes in as its code text and not as an id. For example, age 15 gives an
            // empty code in domain 3 but 10 in domain 4, and from 16 on domain 3 is back at 09.
            const TGraadVoorstel v = VoorstelGraad(stInstromer, true, QString::number(domein), rij.Leeftijd, -1);
            // Wijzigen is true even where the code is empty, as for age 5. The proposal then means
            // that the grade must be cleared, which differs from leaving it alone.
            EXPECT_TRUE(v.Wijzigen);
            EXPECT_EQ(v.GraadCode, S(rij.Codes[domein - 1]));
        }
    // The other streams; a newcomer without a current option changes nothing.
    EXPECT_EQ(VoorstelGraad(stLogischeDoorstromer, true, S("3"), 15, 7712).GraadID, 7712);
    // A pupil who moves on keeps the grade id passed as last argument, and -1 passes through
    // unchanged when there is none.
    EXPECT_EQ(VoorstelGraad(stLogischeDoorstromer, true, S("3"), 15, -1).GraadID, -1);
    EXPECT_EQ(VoorstelGraad(stDoorstromerLang, true, S("3"), 15, -1).GraadCode, S("4"));
    // The short-running stream ignores the 7712 passed in and returns neither id nor code, with
    // Wijzigen set, so a grade chosen earlier is wiped.
    const TGraadVoorstel kort = VoorstelGraad(stDoorstromerKort, true, S("3"), 15, 7712);
    EXPECT_TRUE(kort.Wijzigen);
    EXPECT_EQ(kort.GraadID, -1);
    EXPECT_TRUE(kort.GraadCode.isEmpty());
    // Both calls use age 12 in domain 3, which gives 09 in the table above. Without a current
    // option, or without a stream, that proposal must not touch the grade.
    EXPECT_FALSE(VoorstelGraad(stInstromer, false, S("3"), 12, -1).Wijzigen);
    EXPECT_FALSE(VoorstelGraad(stGeen, true, S("3"), 12, -1).Wijzigen);
}

TEST(Dkoiwleerjaarregels, TheOfferAndYearFilters)
{
    // In order: status, domain code, grade id, learning path id, study direction id, promo name
    // and section. Status 0 is active, and -1 or an empty text means that the training has no such
    // value.
    const TOpleiding piano{0, S("3"), 7712, 17401, 7752, S("Piano"), S("01")};
    const struct
    {
        const char* Naam;
        TOpleiding Opleiding;
        // In order: domain, grade, learning path, promo name, stream and age. A grade or path of
        // -1 and an empty promo name do not filter. The promo name ignores case and may be
        // partial: "pia" finds Piano. The age only matters against a section for a newcomer:
        // section 01 accepts 14 and refuses 15, while a training without section accepts even 40.
        TOpleidingFilter Filter;
        bool Toon;
    } opleidingen[] = {
        {"shown", piano, {3, 7712, 17401, S("pia"), stGeen, 12}, true},
        {"not active", {1, S("3"), 7712, 17401, 7752, S("Piano"), S("01")}, {3, -1, -1, {}, stGeen, 12}, false},
        {"another domain", piano, {2, -1, -1, {}, stGeen, 12}, false},
        {"another grade", piano, {3, 7711, -1, {}, stGeen, 12}, false},
        {"another learning path", piano, {3, -1, 17402, {}, stGeen, 12}, false},
        {"another promo name", piano, {3, -1, -1, S("dans"), stGeen, 12}, false},
        {"the newcomer's section", piano, {3, -1, -1, {}, stInstromer, 14}, true},
        {"not the newcomer's section", piano, {3, -1, -1, {}, stInstromer, 15}, false},
        {"a newcomer and no section", {0, S("4"), 7713, -1, 7752, S("Voordracht"), {}}, {4, -1, -1, {}, stInstromer, 40},
         true},
        {"long-running needs a study direction", {0, S("3"), 7712, -1, -1, S("Piano"), {}},
         {3, -1, -1, {}, stDoorstromerLang, 12}, false},
        {"short-running needs no grade", piano, {3, -1, -1, {}, stDoorstromerKort, 12}, false},
        {"short-running", {0, S("3"), -1, -1, 7751, S("Piano"), {}}, {3, -1, -1, {}, stDoorstromerKort, 12}, true},
    };
    for (const auto& c : opleidingen) {
        SCOPED_TRACE(c.Naam);
        EXPECT_EQ(ToonOpleiding(c.Opleiding, c.Filter), c.Toon);
    }

    // Two ways to know where a pupil moves on to: a year number within the training, or the id of
    // the next administrative group. Each variable sets one of them and leaves the other at its
    // default, so that the cases test them apart.
    TDKODoorstroomWaarden naarJaar2;
    naarJaar2.DoorstroomLJFromStudieAanbod = 2;
    TDKODoorstroomWaarden naarGroep;
    naarGroep.DoorstroomAGID = 7702;
    const struct
    {
        const char* Naam;
        // In order: status, training offer id, year code and administrative group id. The year is
        // a text and need not be a number, as the V in the last case shows; such a year must not
        // match an unset next year.
        TLeerjaar Leerjaar;
        // In order: training offer id, show all years, stream, whether there is a current option,
        // domain code, age and the values for moving on. Showing all years lifts the limit on the
        // year only: a year of another training or one that is no longer active stays hidden.
        TLeerjaarFilter Filter;
        bool Toon;
    } leerjaren[] = {
        {"a newcomer in music sees year 1", {0, 17401, S("1"), 7701}, {17401, false, stInstromer, true, S("3"), 12}, true},
        {"but not year 2", {0, 17401, S("2"), 17411}, {17401, false, stInstromer, true, S("3"), 12}, false},
        {"until every year is asked", {0, 17401, S("2"), 17411}, {17401, true, stInstromer, true, S("3"), 12}, true},
        {"a newcomer of 13 in visual arts sees year 2", {0, 1, S("2"), 1}, {1, false, stInstromer, true, S("1"), 13},
         true},
        {"no current option shows nothing to a newcomer", {0, 17401, S("1"), 7701},
         {17401, false, stInstromer, false, S("3"), 12}, false},
        {"another training", {0, 17402, S("1"), 17412}, {17401, true, stInstromer, true, S("3"), 12}, false},
        {"no longer active", {2, 17401, S("1"), 7701}, {17401, true, stInstromer, true, S("3"), 12}, false},
        {"no stream shows every year", {0, 17401, S("2"), 17411}, {17401, false, stGeen, true, S("3"), 12}, true},
        {"moving on to year 2", {0, 17401, S("2"), 17411}, {17401, false, stLogischeDoorstromer, true, S("3"), 15, naarJaar2},
         true},
        {"not back to year 1", {0, 17401, S("1"), 7701}, {17401, false, stLogischeDoorstromer, true, S("3"), 15, naarJaar2},
         false},
        {"moving on to the next group", {0, 17402, S("2"), 7702},
         {17402, false, stLogischeDoorstromer, true, S("2"), 15, naarGroep}, true},
        {"moving on without a known next year", {0, 17401, S("V"), 7701},
         {17401, false, stLogischeDoorstromer, true, S("3"), 15, {}}, false},
    };
    for (const auto& c : leerjaren) {
        SCOPED_TRACE(c.Naam);
        EXPECT_EQ(ToonLeerjaar(c.Leerjaar, c.Filter), c.Toon);
    }

    const struct
    {
        Currency Volledig;
        Currency Reductie;
        int Reden;
        bool Fout;
    } bedragen[] = {
        {Currency(), Currency(), -1, false},
        {Currency(15), Currency(10), 17403, false},
        {Currency(15), Currency(), -1, true},
        {Currency(), Currency(10), 0, true},
        {Currency(), Currency(), 17403, false},
    };
    // One amount without a reason is already an error, and reason 0 counts as no reason just like
    // -1. A reason without any amount is accepted, as the last case shows.
    for (const auto& b : bedragen)
        EXPECT_EQ(ExtraBedragZonderReden(b.Volledig, b.Reductie, b.Reden), b.Fout) << b.Reden;
    // The second call shows that a single leading 9 is not enough to make a code unofficial.
    EXPECT_TRUE(IsNietOfficieel(S("99PIA")));
    EXPECT_FALSE(IsNietOfficieel(S("9A")));
}

// --- the page on the demo school

class DkoiwleerjaarTest : public TModuleTest
{
protected:
    DkoiwleerjaarTest() : TModuleTest("DkoiwleerjaarTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The preferred institution is set before the module is loaded and the wizard opened,
        // because the pages take their domains from the flags of this institution.
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // Municipality 0 has to exist because NaarPagina2 selects id 0 wherever the demo leaves a
        // birthplace or address municipality open.
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_NISCODE, "
               "GM_RECORDTYPE) VALUES (0, '0000', 'Onbekend', 'Onbekend', '00000', 'S')"));
        // The page's capacity check and the direct calls in the capacity test both run this job on
        // the test server, so it is registered before a wizard opens.
        Dkocapaciteitjobs::RegisterDkocapaciteitJobs(FServer.Server());
        LoadModule("artscourses");
    }

    TDKOInschrijfWizardBaseFrame& Wizard() { return *FForm->Wizard(); }

    TDKOIWLeerjaarFrame* Pagina()
    {
        // The cast gives null when the wizard has another kind of page in this role, so tests
        // assert the pointer before using it.
        return dynamic_cast<TDKOIWLeerjaarFrame*>(Wizard().PaginaVan(TRol::rKeuze));
    }

    // The wizard from its menu entry, started for a stored pupil (or a new
    // one with `leerling` -1) on the enrolment date, and Next from the pupil
    // page; the training page shown.
    TDKOIWLeerjaarFrame* NaarPagina2(int leerling, const QDate& datum, const QDate& geboorte = QDate(2014, 5, 5))
    {
        FForm = OpenFromMenu<TDKOInschrijfWizardNDForm>();
        // GoogleTest's ASSERT macros only work in functions returning void. This helper reports
        // with EXPECT and returns null, and the calling test does the assert.
        if (!FForm)
            return nullptr;
        // Pupil and date are handed over before StartWizard. For a new pupil no id is set at all
        // and the search further down is used instead.
        if (leerling > 0)
            FForm->SetleerlingID(leerling);
        FForm->SetDatum(datum);
        FForm->StartWizard();
        auto* p = dynamic_cast<TInsLeerlingNDFrame*>(Wizard().PaginaVan(TRol::rLeerling));
        EXPECT_NE(p, nullptr);
        if (!p)
            return nullptr;
        if (leerling <= 0) {
            // The default birth date of 5 May 2014 makes the newcomer 12 on 1 September 2026. The
            // expected grade and year of the newcomer tests rest on that age.
            p->EGeboortedatum->SetDate(geboorte);
            p->CBGebdatOngekend->setChecked(false);
            p->ERijksregisterNr->clear();
            p->CBRRgeweigerd->setChecked(true);
            // The answer is queued before the click, since the search asks its question while the
            // click is being handled.
            FDialogs.ExpectQuestion(mrYes, S("Er werd geen leerling met deze gegevens gevonden"));
            p->BSearch->click();
            Typing::Type(p->ENaam, S("Nieuwkomer"));
            Typing::Type(p->EVoornaam, S("Nina"));
        }
        // What the demo leaves open of a stored pupil.
        if (p->SCGebGemeente->GetLookupID() < 0)
            p->SCGebGemeente->SetLookupID(0);
        // Here 0 counts as missing, whereas the birthplace above tests for less than 0:
        // municipality 0 is the valid record for unknown.
        if (p->LENationaliteit->GetLookupID() <= 0)
            p->LENationaliteit->SetLookupID(p->FDefNatID);
        // The demo's addresses name their municipality as text only.
        if (!p->AdresOk()) {
            // The municipality data set is opened first so that the two lookups below can find
            // record 0.
            p->FGemeenten->Open();
            p->SCAdresGemeente->SetLookupID(0);
            p->SCAdresPostCode->SetLookupID(0);
        }
        EXPECT_TRUE(p->AdresOk());
        Volgende();
        // A refused Next leaves the wizard on page 1. The dialog texts are added to the failure
        // because they hold the reason for the refusal.
        EXPECT_EQ(Wizard().HuidigePagina(), 2) << FDialogs.Texts().join(u'|').toStdString();
        return Pagina();
    }

    // Next as the user presses it once the buttons follow the page.
    void Volgende()
    {
        // The actions are refreshed by hand so that ANext follows the latest choice on the page
        // and not the state from before it.
        Wizard().UpdateActions();
        Trigger(FForm, "ANext");
    }

    static QStringList Namen(TQumoClientDataSet* ds, const char* veld)
    {
        QStringList namen;
        for (ds->First(); !ds->Eof(); ds->Next())
            namen << ds->FieldByName(S(veld))->AsString();
        // Reading the names moves the cursor, and the current row is the user's selection on this
        // page. It ends on the first row, so a test must call Locate after Namen and not before.
        ds->First();
        return namen;
    }

    static void KiesDomein(TDKOIWLeerjaarFrame& p, const char* caption)
    {
        // Hidden buttons are skipped because the group has places for domains that are not
        // offered. The button is clicked rather than checked, so that the page's click handling
        // runs as it does for a user.
        for (QRadioButton* knop : std::as_const(p.RBDomein))
            if (knop->text() == S(caption) && !knop->isHidden()) {
                knop->click();
                return;
            }
        ADD_FAILURE() << caption;
    }

    static QString CheckFout(TDKOIWLeerjaarFrame& p)
    {
        // Calling CheckData directly returns the refusal as text, without a dialog. An empty
        // result means that the check passed; an exception of another type is not caught and fails
        // the test.
        try {
            p.CheckData();
        } catch (const EQumoError& e) {
            return e.Message();
        }
        return QString();
    }

    // Filled by NaarPagina2. Wizard() and Volgende() use it without a null check, so they may only
    // be called after a successful start.
    TDKOInschrijfWizardNDForm* FForm = nullptr;
};

TEST_F(DkoiwleerjaarTest, ANewcomerChoosesADomainAndSeesTheProposedYearUntilAllAreShown)
{
    TDKOIWLeerjaarFrame* p = NaarPagina2(-1, QDate(2026, 9, 1));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PTitle->text(), S("Leerling inschrijven stap 2  -  Keuze ingericht opleidingsaanbod / leerjaar"));
    // The arts school offers dance, music and word; nothing is proposed to
    // a new pupil, so Next waits for a domain.
    QStringList getoond;
    // The test uses isHidden, which tells whether the page itself hid the button. The opposite of
    // isVisible would also be true when just a parent is not shown.
    for (QRadioButton* knop : std::as_const(p->RBDomein))
        if (!knop->isHidden())
            getoond << knop->text();
    EXPECT_EQ(getoond, (QStringList{S("Dans"), S("Muziek"), S("Woordkunst-drama")}));
    EXPECT_EQ(p->GekozenDomein(), -1);
    EXPECT_FALSE(p->GetNextOK());
    // The stream buttons are found by the value of the stream enum, so their order in the list
    // must follow that enum.
    EXPECT_TRUE(p->RBStroom.at(stUitlijning)->isHidden());
    EXPECT_FALSE(Enabled(FForm, "AToonDomeinOpl"));

    // Music: a newcomer of 12 gets the second grade and sees piano, year 1.
    KiesDomein(*p, "Muziek");
    EXPECT_EQ(p->GekozenStroom(), stInstromer);
    EXPECT_EQ(Wizard().Inschrijving()->Domein()->Code(), S("3"));
    // Age 12 in domain 3 gives code 09, and the page turns that code into the id of the grade,
    // 7712.
    EXPECT_EQ(p->EGraad->GetLookupID(), cTweedeGraad);
    EXPECT_EQ(Namen(p->CDSOplAanbod, "DIS_NAAM"), QStringList{S("Piano")});
    EXPECT_EQ(Namen(p->CDSLeerjaren, "AG_ID"), QStringList{QString::number(cPianoJaar1)});
    EXPECT_EQ(p->LInsOverzicht->text(), S("Je schrijft in voor Piano, leerjaar 1"));
    EXPECT_TRUE(p->GetNextOK());
    p->BShowLeerjaren->click();
    EXPECT_EQ(Namen(p->CDSLeerjaren, "LEERJAAR"), (QStringList{S("1"), S("2")}));

    // Dance: the grade proposed for 12 is the second, which the offer has
    // not; "Toon alle opleidingen" clears it.
    KiesDomein(*p, "Dans");
    EXPECT_EQ(p->EGraad->GetLookupID(), cTweedeGraad);
    // The dance training of the demo belongs to the first grade, so the proposed second grade
    // filters it out and leaves no year to select.
    EXPECT_TRUE(p->CDSOplAanbod->IsEmpty());
    EXPECT_FALSE(p->GetNextOK());
    Trigger(p, "AToonDomeinOpl");
    EXPECT_EQ(p->EGraad->GetLookupID(), -1);
    // The action drops the stream together with the grade. Without a stream the year filter lets
    // both years through.
    EXPECT_EQ(p->GekozenStroom(), stGeen);
    EXPECT_EQ(Namen(p->CDSOplAanbod, "DIS_NAAM"), QStringList{S("Hedendaagse dans")});
    EXPECT_EQ(Namen(p->CDSLeerjaren, "LEERJAAR"), (QStringList{S("1"), S("2")}));
    // The promo-name filter.
    Typing::Type(p->EFilterPromonaam, S("ballet"));
    // The promo name filter empties the trainings, and the years follow because they are filtered
    // on the selected training. The summary line keeps its fixed words around two empty names.
    EXPECT_TRUE(p->CDSOplAanbod->IsEmpty());
    EXPECT_TRUE(p->CDSLeerjaren->IsEmpty());
    EXPECT_EQ(p->LInsOverzicht->text(), S("Je schrijft in voor , leerjaar "));
}

TEST_F(DkoiwleerjaarTest, APupilMovingOnGetsTheNextYearOfHisTrainingAndItIsWrittenIntoTheOption)
{
    // Ella followed year 1 of piano in 2026; in 2027 she moves on.
    TDKOIWLeerjaarFrame* p = NaarPagina2(cElla, QDate(2027, 9, 1));
    ASSERT_NE(p, nullptr);
    TDKOLeerling* ella = Wizard().CurrentLeerling();
    // The enrolment date in 2027 makes the 2026 enrolment last year's. All proposals checked below
    // are derived from this one option.
    ASSERT_EQ(ella->OptiesVorigJaar()->Count(), 1);
    const TDKOOptieVorigJaar* vorig = ella->OptiesVorigJaar()->GetOptieVorigJaar(0);
    EXPECT_EQ(vorig->OpleidingsAanbodID(), 17401);
    EXPECT_EQ(vorig->PrevAGID(), cPianoJaar1);
    EXPECT_EQ(vorig->PrevAGLeerjaar()->Code(), S("1"));
    EXPECT_EQ(vorig->DISLeertraject()->Code(), S("4"));
    EXPECT_EQ(vorig->NextAGID(), cPianoJaar2);
    EXPECT_TRUE(vorig->EersteOptie());

    // Last year's domain, the logical stream (locked) and the grade of her
    // training; only the second year is shown.
    EXPECT_EQ(p->GekozenDomein(), 3);
    // The domain is a proposal for a first option, so it can still be changed, whereas the stream
    // that follows from last year is locked.
    EXPECT_TRUE(p->RGDomein->isEnabled());
    EXPECT_EQ(p->GekozenStroom(), stLogischeDoorstromer);
    EXPECT_FALSE(p->rgStroom->isEnabled());
    // Year 1 was followed, so the next is 2. The year filter compares this number with the year
    // code and leaves only group 17411.
    EXPECT_EQ(p->FDoorstroomWaardes.DoorstroomLJFromStudieAanbod, 2);
    EXPECT_EQ(p->EGraad->GetLookupID(), cTweedeGraad);
    EXPECT_EQ(Namen(p->CDSLeerjaren, "AG_ID"), QStringList{QString::number(cPianoJaar2)});
    EXPECT_TRUE(Wizard().ACapaciteit->isVisible());

    // Next first checks the page and then writes the choice into the option and its enrolment,
    // which is why the values are read from the wizard afterwards.
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 3) << FDialogs.Texts().join(u'|').toStdString();
    const TDKOOptie* optie = Wizard().Optie();
    ASSERT_NE(optie, nullptr);
    EXPECT_EQ(optie->Admgroep()->ID(), cPianoJaar2);
    EXPECT_EQ(optie->Admgroep()->Code(), S("316311"));
    EXPECT_EQ(optie->Admgroep()->Description(), S("Muziek - piano, tweede graad, tweede leerjaar"));
    const TDKOInschrijving* inschrijving = Wizard().Inschrijving();
    EXPECT_EQ(inschrijving->Domein()->ID(), cMuziek);
    EXPECT_EQ(inschrijving->Domein()->Code(), S("3"));
    EXPECT_EQ(inschrijving->Domein()->Description(), S("Muziek"));
    EXPECT_EQ(optie->OptieParam()->ID(), cPiano);
    EXPECT_EQ(optie->OptieParam()->Description(), S("Piano"));
    EXPECT_TRUE(optie->OptieParam()->Code().isEmpty());
    EXPECT_EQ(optie->Leertraject()->Description(), S("Leertraject van vier jaar"));
    EXPECT_EQ(optie->Studierichting()->ID(), cLangloper);
    EXPECT_EQ(optie->Graad()->ID(), cTweedeGraad);
    EXPECT_EQ(optie->Graad()->Code(), S("09"));
    EXPECT_EQ(optie->Graad()->Description(), S("09"));
    EXPECT_EQ(optie->Leerjaar()->ID(), 7722);
    EXPECT_EQ(optie->Leerjaar()->Code(), S("2"));
    EXPECT_EQ(optie->IngerichtOplAanbod()->ID(), 17401);
    EXPECT_EQ(optie->IngerichtOplAanbod()->Description(), S("Piano"));
    EXPECT_EQ(optie->Sectie()->Code(), S("01"));
    // The offered year is 17402, while IngerichtOplAanbod above holds the training, 17401. The
    // extra amounts and their reason belong to the offered year.
    EXPECT_EQ(optie->DOAID(), 17402);
    EXPECT_FALSE(optie->NietOfficieel());
    EXPECT_EQ(optie->ExtraBedragVolledig(), Currency(15));
    EXPECT_EQ(optie->ExtraBedragReductie(), Currency(10));
    EXPECT_EQ(optie->RedenExtraBedrag(), 17403);
    EXPECT_EQ(optie->BedragNtOfficieel(), Currency());
    EXPECT_FALSE(optie->TweedeDomein());

    // Back on the page and on again with the same year: the subjects stay;
    // with another year they go.
    Wizard().Optie()->Loopbanen()->Add()->SetID(-5);
    // The class page does not offer Previous yet; the wizard's step back.
    Wizard().PreviousPage();
    ASSERT_EQ(Wizard().HuidigePagina(), 2);
    // The same offered year, 17402, is written again, so the subject added above must survive the
    // save.
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 3);
    EXPECT_EQ(Wizard().Optie()->Loopbanen()->Count(), 1);
    Wizard().PreviousPage();
    // Year 1 is hidden from a pupil who moves on to year 2, so Locate could not find it before all
    // years are shown.
    p->BShowLeerjaren->click();
    ASSERT_TRUE(p->CDSLeerjaren->Locate(S("AG_ID"), cPianoJaar1));
    Volgende();
    ASSERT_EQ(Wizard().HuidigePagina(), 3) << FDialogs.Texts().join(u'|').toStdString();
    // The offered year goes from 17402 to 17401, which removes the subjects. The extra amount must
    // return to zero as well, since year 1 has none and the 15 of year 2 would otherwise stay
    // behind.
    EXPECT_EQ(Wizard().Optie()->Loopbanen()->Count(), 0);
    EXPECT_EQ(Wizard().Optie()->DOAID(), 17401);
    EXPECT_EQ(Wizard().Optie()->ExtraBedragVolledig(), Currency());
}

TEST_F(DkoiwleerjaarTest, ASecondOptionKeepsTheDomainAndASecondDomainIsMarked)
{
    // Warre dances in 2026; a second option of the same enrolment.
    TDKOIWLeerjaarFrame* p = NaarPagina2(cWarre, QDate(2026, 12, 17));
    ASSERT_NE(p, nullptr);
    // No options last year: a newcomer once the domain is chosen.
    EXPECT_EQ(p->GekozenDomein(), -1);
    KiesDomein(*p, "Muziek");
    EXPECT_EQ(p->GekozenStroom(), stInstromer);
    ASSERT_TRUE(p->CDSLeerjaren->Locate(S("AG_ID"), cPianoJaar1));
    // SaveData is called directly, so the choice is written without CheckData and the wizard stays
    // on this page for the second option.
    p->SaveData();
    // Music beside his dance of this school year.
    EXPECT_TRUE(Wizard().Optie()->TweedeDomein());

    TDKOInschrijving* inschrijving = Wizard().Inschrijving();
    TDKOOptie* tweede = inschrijving->Opties()->Add();
    // The new option has to be current before LoadData, which throws when no option is assigned.
    p->SetCurrentOptie(tweede);
    p->LoadData();
    EXPECT_EQ(p->GekozenDomein(), 3);
    // The enrolment now has two options, so VoorstelDomein returns its code 3 as a fixed domain
    // and the page locks the choice.
    EXPECT_FALSE(p->RGDomein->isEnabled());
    EXPECT_EQ(inschrijving->Domein()->Code(), S("3"));
    EXPECT_EQ(p->GekozenStroom(), stInstromer);
    EXPECT_TRUE(Wizard().CurrentLeerling()->OptiesVorigJaar()->Count() == 0);
}

TEST_F(DkoiwleerjaarTest, CheckDataRefusesInItsOrder)
{
    // Warre's dance group of 2026 is his already.
    TDKOIWLeerjaarFrame* p = NaarPagina2(cWarre, QDate(2026, 12, 17));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CheckFout(*p), S("Er is geen domein geselecteerd"));
    KiesDomein(*p, "Dans");
    // Grade and stream are cleared and all years shown first, because the filters for a newcomer
    // could hide the group that Warre already follows.
    Trigger(p, "AToonDomeinOpl");
    p->BShowLeerjaren->click();
    ASSERT_TRUE(p->CDSLeerjaren->Locate(S("AG_ID"), cDansJaar2));
    Volgende();
    // The refusal keeps the wizard on the page, and its text arrives through a dialog here because
    // Next was used instead of CheckFout.
    EXPECT_EQ(Wizard().HuidigePagina(), 2);
    EXPECT_EQ(FDialogs.Last().Text,
              S("De leerling is op 17/12/2026 reeds ingeschreven in de adm. groep 316302, Dans - hedendaagse dans, "
                "eerste graad"))
        << FDialogs.Texts().join(u'|').toStdString();
    // No year shown.
    Typing::Type(p->EFilterPromonaam, S("ballet"));
    // The domain is still chosen, so the first check passes and the missing group is the next
    // thing refused.
    EXPECT_EQ(CheckFout(*p), S("Er is geen administratieve groep geselecteerd"));
}

TEST_F(DkoiwleerjaarTest, AnExtraAmountWithoutReasonIsRefused)
{
    // The change is made before the wizard opens, so that the page loads it. It sets the reduced
    // amount alone on year 1 of piano, which is enough to require a reason.
    Exec(S("UPDATE DKOINGOPLEIDINGSAANBODAG SET DOA_EXTRABEDRAGREDUCTIE = 50000, DOA_REDEN_FKP = NULL "
           "WHERE DOA_ID = 17401"));
    TDKOIWLeerjaarFrame* p = NaarPagina2(-1, QDate(2027, 9, 1));
    ASSERT_NE(p, nullptr);
    KiesDomein(*p, "Muziek");
    ASSERT_TRUE(p->CDSLeerjaren->Locate(S("AG_ID"), cPianoJaar1));
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 2);
    EXPECT_EQ(FDialogs.Last().Text,
              S("Interne fout: bij een extra bedrag hoort een reden ingevuld te zijn in het studieaanbod"));
}

TEST_F(DkoiwleerjaarTest, AFullCapacityWarnsWithTheJobTheServerCountsAndNeverBlocks)
{
    TDKOIWLeerjaarFrame* p = NaarPagina2(-1, QDate(2026, 9, 1));
    ASSERT_NE(p, nullptr);
    QList<QVariantList> gestuurd;
    // The real handler is copied before it is replaced. The new one records type, id and data of
    // each call and passes them on, so the page still gets the server's answer.
    const TServerJobEvent job = p->FExecjob;
    ASSERT_TRUE(job);
    p->FExecjob = [&gestuurd, job](int type, int id, const QVariant& data) {
        gestuurd << (QVariantList{type, id} + data.toList());
        return job(type, id, data);
    };
    KiesDomein(*p, "Muziek");
    ASSERT_TRUE(p->CDSLeerjaren->Locate(S("AG_ID"), cPianoJaar1));
    Volgende();
    // A full capacity is a warning: the wizard has moved on to page 3 although the message was
    // shown.
    EXPECT_EQ(Wizard().HuidigePagina(), 3) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(FDialogs.Last().Text, S("Opgelet, capaciteit is bereikt. Check de capaciteiten!"));
    EXPECT_EQ(FDialogs.Last().Type, mtWarning);
    ASSERT_EQ(gestuurd.size(), 1);
    const QVariantList waarden = gestuurd.first();
    // Ten values are the job type, the job id and the eight data values. The checks below fix
    // their order, since the job reads them by position.
    ASSERT_EQ(waarden.size(), 10);
    EXPECT_EQ(waarden.at(0).toInt(), Dkocapaciteitjobs::JobLeerlingenPerCapaciteit);
    // The page asks without a job id of its own; it needs the answer only and not the rows.
    EXPECT_EQ(waarden.at(1).toInt(), -1);
    EXPECT_EQ(waarden.at(2).toInt(), cKunstacademie);
    EXPECT_EQ(waarden.at(3).toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(waarden.at(4).toInt(), cMuziek);
    EXPECT_EQ(waarden.at(5).toInt(), cPiano);
    EXPECT_EQ(waarden.at(6).toInt(), cTweedeGraad);
    EXPECT_EQ(waarden.at(7).toInt(), cLangloper);
    EXPECT_EQ(waarden.at(8).toInt(), -1);
    EXPECT_FALSE(waarden.at(9).toBool());

    // The same values under a job id: the server's rows per capacity.
    auto& conn = *FServer.Connection();
    // A real job id is needed to read the rows back. Dropping the first two recorded values leaves
    // exactly the eight data values that the page sent.
    const int jobID = Serverjobs::GetJobID(conn);
    const QVariant data = Serverjobs::CreateJobData(waarden.mid(2));
    // A result that is not empty means that a capacity has been reached; the rows below show one
    // pupil counted against a capacity of one.
    EXPECT_FALSE(Serverjobs::ExecuteJob(conn, Dkocapaciteitjobs::JobLeerlingenPerCapaciteit, jobID, data).isEmpty());
    TQumoClientDataSet rijen(S("DSPDKOAantalLLPerCapaciteit"), FServer.Connection());
    rijen.ParamByName(S("JobID"))->SetAsInteger(jobID);
    rijen.Open();
    ASSERT_EQ(rijen.RecordCount(), 1);
    EXPECT_EQ(rijen.FieldByName(S("DKCA_ID"))->AsInteger(), 17401);
    EXPECT_EQ(rijen.FieldByName(S("AANTAL"))->AsInteger(), 1);
    EXPECT_EQ(rijen.FieldByName(S("CAPACITEIT"))->AsInteger(), 1);
    EXPECT_EQ(rijen.FieldByName(S("DOMEIN"))->AsString(), S("Muziek"));
    EXPECT_EQ(rijen.FieldByName(S("OPTIE"))->AsString(), S("Piano"));
    EXPECT_EQ(rijen.FieldByName(S("GRAAD"))->AsString(), S("2de graad"));
    rijen.Close();
    Serverjobs::CleanJob(conn, Dkocapaciteitjobs::JobLeerlingenPerCapaciteit, jobID, QVariant());

    // Dance has room; all capacities of the school year from the menu's
    // values; nothing is counted in another school year.
    const struct
    {
        QVariantList Data;
        // The number of rows and the full result are separate: -1 for the domain gives two
        // capacities, dance and piano, and the answer is full because one of them is.
        int Rijen;
        bool Vol;
    } cases[] = {
        {{cKunstacademie, QDate(2026, 9, 1), cDans, -1, -1, -1, -1, true}, 1, false},
        {{cKunstacademie, QDate(2026, 12, 17), -1, -1, -1, -1, -1, true}, 2, true},
        {{cKunstacademie, QDate(2027, 9, 1), -1, -1, -1, -1, -1, true}, 0, false},
    };
    for (const auto& c : cases) {
        // Each case takes its own job id, so the count in JOBDATA covers the rows of that run
        // only. CleanJob removes them at the end of the case.
        const int id = Serverjobs::GetJobID(conn);
        EXPECT_EQ(!Serverjobs::ExecuteJob(conn, Dkocapaciteitjobs::JobLeerlingenPerCapaciteit, id,
                                          Serverjobs::CreateJobData(c.Data))
                       .isEmpty(),
                  c.Vol);
        EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 453").arg(id)).toInt(),
                  c.Rijen);
        Serverjobs::CleanJob(conn, Dkocapaciteitjobs::JobLeerlingenPerCapaciteit, id, QVariant());
    }
    // The job checks the user's rights.
    FServer.CreateUser(S("bezoeker"));
    auto bezoeker = FServer.Login(S("bezoeker"));
    // The data is the same as in the successful call above, so only the user differs in a way that
    // can cause the refusal.
    EXPECT_THROW(Serverjobs::ExecuteJob(*bezoeker, Dkocapaciteitjobs::JobLeerlingenPerCapaciteit, -1, data),
                 EQumoError);
}

TEST_F(DkoiwleerjaarTest, AnInstitutionWithOneDomainOrNoneAndTheInternalErrors)
{
    // The value 32 is 0x20, so music remains as the only domain. It is then proposed even to a new
    // pupil, who otherwise has to choose.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = 32 WHERE IS_ID = 7702"));
    TDKOIWLeerjaarFrame* p = NaarPagina2(-1, QDate(2026, 9, 1));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GekozenDomein(), 3);
    EXPECT_TRUE(p->GetNextOK());

    // No domain at all: nothing to choose, Next stays off.
    Exec(S("UPDATE INSTELLING SET IS_FLAGS = 0 WHERE IS_ID = 7702"));
    auto* browser = dynamic_cast<TQumoClientDataSet*>(FForm->MasterBrowserSource()->DataSet());
    ASSERT_NE(browser, nullptr);
    // The browser still holds the institution's old flags, so it is closed and opened to read them
    // again. Opening also resets the current row, hence the Locate before LoadData.
    browser->Close();
    browser->Open();
    ASSERT_TRUE(browser->Locate(S("IS_ID"), cKunstacademie));
    p->LoadData();
    for (QRadioButton* knop : std::as_const(p->RBDomein))
        EXPECT_TRUE(knop->isHidden());
    EXPECT_EQ(p->GekozenDomein(), -1);
    EXPECT_FALSE(p->GetNextOK());

    // A page without option or without the institution's flags.
    TDKOIWLeerjaarFrame los;
    try {
        los.LoadData();
        // Reached only when LoadData does not throw, so a page that silently accepts a missing
        // option fails the test.
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("interne fout CurrentOptie not assigned"));
    }
    try {
        los.SetMasterBrowser(Wizard().DSLLLink);
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: kon de instelling vlag niet bepalen"));
    }
}

} // namespace
