// The payments page of the enrolment wizards on the demo school, reached
// from the new-decree wizard's menu entry through the pages before it:
// the amounts as a table of cases (experiments and the official fee, free
// pupils, the reductions "Z" and "NVT", another academy, domain 1), the
// other amounts from the training offer and by hand through a change of
// reduction, the payments through each button's dialog, the balance, the
// question when nothing was paid, the proposals and warnings of the
// reductions, a box with letters and the rules without widgets.

#include "Dkoiwbetalingregels.h"
#include "Dlgdkoiwbetaling.h"
#include "Dlgdkoiwbetalingandere.h"
#include "Dlgdkoiwbetalingbedrag.h"
#include "Dlgdkoiwbetalingoplchk.h"
#include "Dlgdkoiwtebetalenandere.h"
#include "Fradkoinschrijfwizardbase.h"
#include "Fradkoiwbetalingen.h"
#include "Fradkoiwbetalingennd.h"
#include "Fradkoiwklasnd.h"
#include "Fradkoiwleerjaar.h"
#include "Fradkoiwleerling.h"
#include "Fradkoiwleerlingnd.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "artscourses/Dkocapaciteitjobs.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Typing.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using TRol = TDKOInschrijfWizardBaseFrame::TRol;
using Dkoinschrijving::TTypeBedrag;

// These ids must match rows of the demo school. The first one becomes the preferred institution in
// SetUp, and a test that passes no year gets cPianoJaar1.
constexpr int cKunstacademie = 7702;
constexpr int cPianoJaar1 = 7701;
constexpr int cPianoJaar2 = 17411; // an extra amount of 15 (10 reduced) for materials
constexpr int cAndereAcademie = 17490;

// A plain TEST without the fixture: the rules take values and return values, so no form or server
// is set up here.
TEST(Dkoiwbetalingregels, TheOfficialAmountAndTheBalance)
{
    // The first three rows vary only the count and the IG flag: with a fee of 100, two experiments
    // plus the flag give 100 x (2 + 1) = 300, without the flag 200, and the flag alone 100. The
    // last three rows repeat the 300 case with one condition changed each, and each of those
    // changes alone brings the amount to 0.
    const struct
    {
        bool Andere;
        bool Officieel;
        bool Vrij;
        int AantalExp;
        bool IG;
        int Bedrag;
    } cases[] = {
        {false, true, false, 2, true, 300}, {false, true, false, 2, false, 200}, {false, true, false, 0, true, 100},
        {true, true, false, 2, true, 0},    {false, false, false, 2, true, 0},   {false, true, true, 2, true, 0},
    };
    // The inputs are streamed after each expectation because every row fails on the same source
    // line; without them the failing row could not be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(Dkoiwbetalingregels::OfficieelBedrag(c.Andere, c.Officieel, c.Vrij, Currency(100), c.AantalExp, c.IG),
                  Currency(c.Bedrag))
            << c.Andere << c.Officieel << c.Vrij << c.AantalExp << c.IG;

    // An empty list is the edge case: it counts as a free pupil, yet not as official.
    TDKOOpties opties;
    EXPECT_TRUE(Dkoiwbetalingregels::IsVrijeLL(opties));
    EXPECT_FALSE(Dkoiwbetalingregels::Officieel(opties));
    TDKOOptie* een = opties.Add();
    een->Financierbaarheid()->SetCode(S("01"));
    EXPECT_TRUE(Dkoiwbetalingregels::IsVrijeLL(opties));
    EXPECT_TRUE(Dkoiwbetalingregels::Officieel(opties));
    // The second option changes one answer only. Its code "02" ends the free status although it is
    // marked as not official itself, so one option with another code than "01" is enough.
    TDKOOptie* twee = opties.Add();
    twee->Financierbaarheid()->SetCode(S("02"));
    twee->SetNietOfficieel(true);
    EXPECT_FALSE(Dkoiwbetalingregels::IsVrijeLL(opties));
    // Officieel needs at least one option without the mark. Now that both options carry it, the
    // answer turns to false.
    een->SetNietOfficieel(true);
    EXPECT_FALSE(Dkoiwbetalingregels::Officieel(opties));

    // The first argument is what was paid, the second what is due. The difference has no sign, so
    // 50 against 40 and 30 against 40 both give 10, and only the caption tells the direction.
    // Equal amounts fall under "Nog te betalen".
    EXPECT_EQ(Dkoiwbetalingregels::SaldoCaption(Currency(50), Currency(40)), S("Teveel betaald"));
    EXPECT_EQ(Dkoiwbetalingregels::SaldoVerschil(Currency(50), Currency(40)), Currency(10));
    EXPECT_EQ(Dkoiwbetalingregels::SaldoCaption(Currency(40), Currency(40)), S("Nog te betalen"));
    EXPECT_EQ(Dkoiwbetalingregels::SaldoVerschil(Currency(30), Currency(40)), Currency(10));
    // The column shows the value of one voucher, not the total: 30 over 3 vouchers gives 10,00
    // each. A count of 0 gives an empty text, as for payments that are not counted in pieces.
    EXPECT_EQ(Dkoiwbetalingregels::AantalKolom(3, Currency(30)), S("3 X 10,00"));
    EXPECT_EQ(Dkoiwbetalingregels::AantalKolom(0, Currency(30)), QString());
}

TEST(Dkoiwbetalingregels, TheReductionProposalsAndWarning)
{
    // Both age bounds are inclusive, so 18 and 24 pass while 17 and 25 fail. The last two rows
    // have a fitting age but fail on the school year 2014 and on a reduction that is already
    // chosen; -1 stands for no choice.
    const struct
    {
        int Schooljaar;
        int Reductie;
        int Leeftijd;
        bool G;
    } g[] = {{2015, -1, 18, true}, {2015, -1, 24, true}, {2015, -1, 17, false}, {2015, -1, 25, false},
             {2014, -1, 20, false}, {2015, 7, 20, false}};
    for (const auto& c : g)
        EXPECT_EQ(Dkoiwbetalingregels::StelJongVolwasseneVoor(c.Schooljaar, c.Reductie, c.Leeftijd), c.G)
            << c.Schooljaar << " " << c.Leeftijd;
    // The warning looks at the upper bound and at code "G" only: 24 still passes, and an age of 30
    // with "Z" stays silent.
    EXPECT_TRUE(Dkoiwbetalingregels::WaarschuwJongVolwassene(25, S("G")));
    EXPECT_FALSE(Dkoiwbetalingregels::WaarschuwJongVolwassene(24, S("G")));
    EXPECT_FALSE(Dkoiwbetalingregels::WaarschuwJongVolwassene(30, S("Z")));
    // The proposal needs the first flag clear, the second flag set and an age below 18. The three
    // false cases break one of these conditions each.
    EXPECT_TRUE(Dkoiwbetalingregels::StelTweedeDomeinVoor(false, true, 17));
    EXPECT_FALSE(Dkoiwbetalingregels::StelTweedeDomeinVoor(false, true, 18));
    EXPECT_FALSE(Dkoiwbetalingregels::StelTweedeDomeinVoor(true, true, 12));
    EXPECT_FALSE(Dkoiwbetalingregels::StelTweedeDomeinVoor(false, false, 12));
    // An id counts as a chosen reduction unless it is -1 or equals the second argument.
    EXPECT_TRUE(Dkoiwbetalingregels::ReductieGekozen(5, 3));
    EXPECT_FALSE(Dkoiwbetalingregels::ReductieGekozen(3, 3));
    EXPECT_FALSE(Dkoiwbetalingregels::ReductieGekozen(-1, 3));
    EXPECT_FALSE(Dkoiwbetalingregels::EigenBetalingswijzen(false).contains(S("UITPAS")));
    EXPECT_TRUE(Dkoiwbetalingregels::EigenBetalingswijzen(true).contains(S("UITPAS")));
}

// The fixture for the tests that need the real wizard. NaarBetalingen has to run first in a test
// that uses Wizard() or Volgende(), because both work on FForm, which is null until then. Tests of
// the old-decree wizard keep their own form pointer instead.
class DkoiwbetalingenTest : public TModuleTest
{
protected:
    DkoiwbetalingenTest() : TModuleTest("DkoiwbetalingenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // Municipality 0 is used twice: as the birth place that NaarBetalingen fills in, and as
        // the municipality of the other academy, whose label then ends in "Onbekend".
        Exec(S("INSERT INTO GEMEENTE (GM_ID, GM_POSTNUMMER, GM_DEELGEMEENTE, GM_HOOFDGEMEENTE, GM_NISCODE, "
               "GM_RECORDTYPE) VALUES (0, '0000', 'Onbekend', 'Onbekend', '00000', 'S')"));
        // Another arts academy the pupil may have paid in.
        // (The demo school has it; its municipality is the unknown one here.)
        Exec(S("INSERT INTO PARMTAB (P_ID, P_TYPE, P_CODE, P_OMSCHRIJVING) SELECT 17490, 'HOOF', '316', "
               "'Deeltijds kunstonderwijs' WHERE NOT EXISTS (SELECT 1 FROM PARMTAB WHERE P_TYPE = 'HOOF' "
               "AND P_CODE = '316')"));
        Exec(S("INSERT INTO SCHOOL (SC_ID, SC_INSTELLINGSNUMMER, SC_NAAM, SC_HOOFDSTRUCTUUR_FKP) "
               "SELECT 17490, '099999', 'Academie Noorderkempen', 17490 "
               "WHERE NOT EXISTS (SELECT 1 FROM SCHOOL WHERE SC_ID = 17490)"));
        // This runs after the conditional insert and without a condition of its own, so the school
        // gets municipality 0 whether it was just inserted or was there already.
        Exec(S("UPDATE SCHOOL SET SC_GEMEENTE_FK = 0 WHERE SC_ID = 17490"));
        Dkocapaciteitjobs::RegisterDkocapaciteitJobs(FServer.Server());
        LoadModule("artscourses");
    }

    // Dereferences FForm without a check, so it may only be called once the form is open.
    TDKOInschrijfWizardBaseFrame& Wizard() { return *FForm->Wizard(); }

    // The wizard from its menu entry: a new pupil born on the date, the
    // piano year chosen on page 2, the class and courses pages passed; the
    // payments page shown with the fee inputs of the case.
    TDKOBetalingenNDFrame* NaarBetalingen(const QDate& geboorte, int aantalExp = 0, bool officieel = true,
                                          int jaar = cPianoJaar1)
    {
        // ASSERT macros only work in functions that return void. This helper therefore records a
        // failure and returns nullptr, and its callers stop with ASSERT_NE.
        FForm = OpenFromMenu<TDKOInschrijfWizardNDForm>();
        if (!FForm)
            return nullptr;
        // The date puts the enrolment in the school year that starts in 2026. The expected tariffs
        // and the ages on 31 December 2026 in the tests below depend on it.
        FForm->SetDatum(QDate(2026, 9, 1));
        FForm->StartWizard();
        auto* p = dynamic_cast<TInsLeerlingNDFrame*>(Wizard().PaginaVan(TRol::rLeerling));
        if (!p)
            return nullptr;
        p->EGeboortedatum->SetDate(geboorte);
        p->CBRRgeweigerd->setChecked(true);
        // The answer has to be registered before the click, since the question is asked while the
        // click is still being handled.
        FDialogs.ExpectQuestion(mrYes, S("Er werd geen leerling met deze gegevens gevonden"));
        p->BSearch->click();
        Typing::Type(p->ENaam, S("Nieuwkomer"));
        Typing::Type(p->EVoornaam, S("Nina"));
        p->SCGebGemeente->SetLookupID(0);
        Volgende();
        auto* keuze = dynamic_cast<TDKOIWLeerjaarFrame*>(Wizard().PaginaVan(TRol::rKeuze));
        // When page 1 refuses its data the wizard does not reach page 2, so the collected dialog
        // texts go into the failure to show the reason.
        if (!keuze || Wizard().HuidigePagina() != 2) {
            ADD_FAILURE() << "page 2: " << FDialogs.Texts().join(u'|').toStdString();
            return nullptr;
        }
        for (QRadioButton* knop : std::as_const(keuze->RBDomein))
            if (knop->text() == S("Muziek"))
                knop->click();
        // Every training and year of the domain, whatever the age proposes.
        keuze->BToonDomeinOpl->click();
        keuze->BShowLeerjaren->click();
        // Locate also makes the year the current record, which is the one the wizard goes on with
        // at the next step.
        if (!keuze->CDSLeerjaren->Locate(S("AG_ID"), jaar)) {
            ADD_FAILURE() << "year " << jaar;
            return nullptr;
        }
        Volgende();
        // Every subject of the year in its last class (piano, then
        // recitation for the group); the courses page wants learning needs
        // from 2021.
        auto* klas = dynamic_cast<TDKOKlasNDFrame*>(Wizard().PaginaVan(TRol::rKlas));
        // The loop ends as soon as the page allows Next; the limit of 5 keeps a page that never
        // gets there from hanging the test. UpdateButtons comes before the click because Qt
        // ignores a click on a disabled button.
        for (int i = 0; klas && i < 5 && !klas->GetNextOK(); ++i) {
            klas->CDSKlassen->Last();
            klas->UpdateButtons();
            klas->BBevestiging->click();
        }
        // The class page is number 3, so this step reaches the courses page, number 4. The second
        // NextPage below ends on page 6: the rental page, number 5, is passed over for this new
        // pupil.
        Wizard().NextPage();
        Wizard().Optie()->Onderwijsbehoeften()->SetID(30509);
        Wizard().NextPage();
        auto* b = dynamic_cast<TDKOBetalingenNDFrame*>(Wizard().PaginaVan(TRol::rBetalingen));
        EXPECT_EQ(Wizard().HuidigePagina(), 6) << FDialogs.Texts().join(u'|').toStdString();
        if (b) {
            // The page has already been entered with the wizard's own fee inputs. Those of the
            // case replace them, and LoadData has to run again to calculate the amounts from them.
            b->SetInschrijfgeld(aantalExp, officieel, Currency());
            b->LoadData();
        }
        // Dialogs collected on the way here are dropped, so that FDialogs.Last() in a test can
        // only return one that the test itself caused.
        FDialogs.Clear();
        return b;
    }

    // Goes forward the way a user does, through the ANext action. The actions are updated first so
    // that their state follows what the test has just filled in.
    void Volgende()
    {
        Wizard().UpdateActions();
        Trigger(FForm, "ANext");
    }

    // Turns the saved amounts into texts of type, amount, reduction code and reason code. An empty
    // code keeps its separating space, which is why a line with neither ends in two spaces ("0
    // 100,00  ") and one with only a reason has two in the middle ("5 7,50  HUUR").
    static QStringList Lijnen(const TDKOLeerling& leerling)
    {
        QStringList lijnen;
        for (int i = 0; i < leerling.Bedragen()->Count(); ++i) {
            const TDKOBedrag* b = leerling.Bedragen()->GetBedrag(i);
            // The three texts go into one arg call, which fills %2 to %4 in a single pass; chained
            // calls could replace a marker that an inserted text happens to contain.
            lijnen << S("%1 %2 %3 %4")
                          .arg(static_cast<int>(b->TypeBedrag()))
                          .arg(Dlgdkoiwbetaling::BedragTekst(b->Bedrag()), b->Attest()->Code(),
                               b->RedenBedragAndere()->Code());
        }
        return lijnen;
    }

    // Looks the id up by type and code, so the tests do not depend on the ids in the code table.
    int Code(const char* type, const char* code)
    {
        return Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code))).toInt();
    }

    // Set by NaarBetalingen; it stays null in the tests that open a wizard themselves.
    TDKOInschrijfWizardNDForm* FForm = nullptr;
};

// One page goes through all the cases in turn, so each case starts from what the previous one
// left. That is why the option's code is put back and the box for another academy is clicked a
// second time.
TEST_F(DkoiwbetalingenTest, TheAmountsAsATableOfCases)
{
    // The youth fee of 2026 set to 100 for the case of the experiments.
    Exec(S("UPDATE DKOINSCHRIJFGELD SET DKG_BEDRAGJEUGDVOLLEDIG = 1000000 WHERE DKG_ID = 17432"));
    // The table keeps amounts times 10000, so the 1000000 above reads as 100,00. The update has to
    // come before the wizard is opened, as the page calculates with the fees it loads.
    TDKOBetalingenNDFrame* p = NaarBetalingen(QDate(2014, 5, 5), 2, true);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PTitle->text(), S("Leerling inschrijven stap 6 - Betalingen"));
    EXPECT_TRUE(p->GBetalingen->horizontalHeaderItem(3)->text() == S("Nummer/Referentie"));
    // Music: youth fee 100, extra 20, the music extra 15; nothing paid yet.
    EXPECT_EQ(p->inschrijfgeld, Currency(100));
    // Two experiments and the enrolment itself: 100 x (2 + 1) = 300.
    EXPECT_EQ(p->ELOfficieel->text(), Sysutils::Format(S("%f"), {Currency(300)}));
    EXPECT_EQ(p->EExtraBedrag->text(), S("20,00"));
    EXPECT_EQ(p->EExtraDMW->text(), S("15,00"));
    EXPECT_TRUE(p->EExtraDMW->isEnabled());
    // The official 300, the extra 20 and the domain extra 15 together make 335.
    EXPECT_EQ(p->Tebetalen, Currency(335));
    EXPECT_EQ(p->LLNogTeBetalen->text(), S("Nog te betalen"));
    // The one establishment of nothing chosen: the arts school has two.
    TDKOLeerling& nina = *Wizard().CurrentLeerling();
    p->SaveTeBetalen();
    // The official 300 is saved as three lines of 100: one of type 0 and one of type 3 for each of
    // the two experiments. The extra amount follows as type 1 and the domain extra as type 2.
    EXPECT_EQ(Lijnen(nina), (QStringList{S("0 100,00  "), S("3 100,00  "), S("3 100,00  "), S("1 20,00  "),
                                         S("2 15,00  ")}));

    // Every option "01": no official amount, no official lines.
    TDKOOptie* optie = Wizard().Optie();
    // This is the pupil's only option, so the single code makes the whole enrolment free. The
    // change is made behind the page's back, and only the LoadData below lets the page see it.
    optie->Financierbaarheid()->SetCode(S("01"));
    p->LoadData();
    EXPECT_EQ(p->ELOfficieel->text(), Sysutils::Format(S("%f"), {Currency()}));
    p->SaveTeBetalen();
    // Saving replaces the earlier lines instead of adding to them: two lines are left, not seven.
    EXPECT_EQ(Lijnen(nina), (QStringList{S("1 20,00  "), S("2 15,00  ")}));
    // Put back for the next cases without a LoadData; the change of reduction that follows
    // calculates the amounts anew.
    optie->Financierbaarheid()->SetCode(S("02"));

    // "Z": nothing to pay; "NVT": the full tariff again.
    p->LEReductie->SetLookupID(Code("DKKA", "Z"));
    EXPECT_EQ(p->inschrijfgeld, Currency());
    EXPECT_EQ(p->EExtraBedrag->text(), S("0,00"));
    // "Z" clears the fee and the extra amount but leaves the domain extra, so 15 of the 335
    // remains.
    EXPECT_EQ(p->Tebetalen, Currency(15));
    p->LEReductie->SetLookupID(Code("DKKA", "NVT"));
    EXPECT_EQ(p->inschrijfgeld, Currency(100));
    EXPECT_EQ(p->Tebetalen, Currency(335));
    p->SaveTeBetalen();
    // The reduction code is stored with the saved line, even for "NVT", which does not lower the
    // amount.
    EXPECT_EQ(nina.Bedragen()->GetBedrag(0)->Attest()->Code(), S("NVT"));

    // Another academy: no official amount, Next waits for the academy, which
    // is saved without official lines.
    p->CBAndere->click();
    EXPECT_EQ(p->ELOfficieel->text(), Sysutils::Format(S("%f"), {Currency()}));
    EXPECT_FALSE(p->GetNextOK());
    // The reduction cannot be changed while another academy is ticked, but the "NVT" chosen before
    // is kept and still appears in the saved lines below.
    EXPECT_FALSE(p->LEReductie->isEnabled());
    p->ESchool->SetLookupID(cAndereAcademie);
    EXPECT_TRUE(p->GetNextOK());
    // The label joins the school's name and its municipality, here the row with id 0 from SetUp.
    // The enrolment itself keeps the name alone as its description.
    EXPECT_EQ(p->LSchool->text(), S("Academie Noorderkempen - Onbekend"));
    p->SaveTeBetalen();
    EXPECT_EQ(Wizard().Inschrijving()->AndereAcademie()->ID(), cAndereAcademie);
    EXPECT_EQ(Wizard().Inschrijving()->AndereAcademie()->Description(), S("Academie Noorderkempen"));
    // The lines of type 0 and 3 are gone. The extra amount carries the reduction code, the domain
    // extra does not.
    EXPECT_EQ(Lijnen(nina), (QStringList{S("1 20,00 NVT "), S("2 15,00  ")}));
    p->CBAndere->click();

    // Domain 1 has no domain extra.
    Wizard().Inschrijving()->Domein()->SetCode(S("1"));
    // The domain was changed on the enrolment, not through the page, so the page has to load again
    // before its boxes follow.
    p->LoadData();
    EXPECT_FALSE(p->EExtraDMW->isEnabled());
    EXPECT_EQ(p->EExtraDMW->text(), S("0,00"));
}

TEST_F(DkoiwbetalingenTest, OtherAmountsComeFromTheOfferAndByHandAndSurviveAChangeOfReduction)
{
    TDKOBetalingenNDFrame* p = NaarBetalingen(QDate(2014, 5, 5), 0, true, cPianoJaar2);
    ASSERT_NE(p, nullptr);
    // The second year's extra amount for materials, in full.
    ASSERT_EQ(p->cdsAndereTeBetalen->RecordCount(), 1);
    EXPECT_FALSE(p->DBGTeBetalenAndere->isHidden());
    EXPECT_EQ(p->cdsAndereTeBetalen->FieldByName(S("Reden"))->AsString(), S("Materiaal en uitstappen"));
    // AutoAdded tells the offer's lines from those entered by hand. The steps below show both
    // uses: a change of reduction renews only the marked lines, and only those ask before they are
    // deleted.
    EXPECT_TRUE(p->cdsAndereTeBetalen->FieldByName(S("AutoAdded"))->AsBoolean());
    EXPECT_EQ(p->ETotaalBedragAndere->text(), S("15,00"));

    // One by hand.
    Modaldialogs::OnModal<TDKOIWTeBetalenAndereDialog>([this](TDKOIWTeBetalenAndereDialog& d) {
        d.LEReden->SetLookupID(Code("DKRE", "HUUR"));
        d.EBedrag->setText(S("7,50"));
        d.ButOK->click();
    });
    // The dialog is modal, so this click returns only after the handler above has filled it in and
    // closed it. The handler must therefore be set first.
    p->BTBAndereToevoegen->click();
    EXPECT_EQ(p->cdsAndereTeBetalen->RecordCount(), 2);
    // 15 from the offer plus 7,50 by hand.
    EXPECT_EQ(p->ETotaalBedragAndere->text(), S("22,50"));

    // A reduction: the offer's line comes back reduced, the hand line stays.
    p->LEReductie->SetLookupID(Code("DKKA", "I"));
    EXPECT_EQ(p->cdsAndereTeBetalen->RecordCount(), 2);
    // The materials drop from 15 to their reduced 10 while the 7,50 stays: 17,50 in all. The count
    // of 2 above shows that the reduced line replaced the full one.
    EXPECT_EQ(p->ETotaalBedragAndere->text(), S("17,50"));
    p->SaveTeBetalen();
    const QStringList lijnen = Lijnen(*Wizard().CurrentLeerling());
    // Lines of type 5 carry their reason but no reduction code, although "I" is chosen.
    EXPECT_TRUE(lijnen.contains(S("5 7,50  HUUR"))) << lijnen.join(u'|').toStdString();
    EXPECT_TRUE(lijnen.contains(S("5 10,00  MAT"))) << lijnen.join(u'|').toStdString();

    // Deleting the offer's line asks first.
    ASSERT_TRUE(p->cdsAndereTeBetalen->Locate(S("AutoAdded"), true));
    FDialogs.ExpectQuestion(mrNo, S("automatisch toegevoegd vanuit het opleidingsaanbod"));
    p->BVerwijderAndereTB->click();
    EXPECT_EQ(p->cdsAndereTeBetalen->RecordCount(), 2);
    // Deleting works on the current record, so the offer's line is looked up again before the
    // second attempt.
    ASSERT_TRUE(p->cdsAndereTeBetalen->Locate(S("AutoAdded"), true));
    FDialogs.ExpectQuestion(mrYes, S("Dit bedrag werd automatisch toegevoegd vanuit het opleidingsaanbod. Verwijderen?"));
    p->BVerwijderAndereTB->click();
    // Only the hand line is left and is now the current record, so the next delete needs no
    // Locate.
    EXPECT_EQ(p->cdsAndereTeBetalen->RecordCount(), 1);
    EXPECT_EQ(p->ETotaalBedragAndere->text(), S("7,50"));
    // The hand line goes without a question.
    p->BVerwijderAndereTB->click();
    EXPECT_TRUE(p->cdsAndereTeBetalen->IsEmpty());
    EXPECT_TRUE(p->DBGTeBetalenAndere->isHidden());
}

TEST_F(DkoiwbetalingenTest, PaymentsThroughEachButtonAndTheBalance)
{
    TDKOBetalingenNDFrame* p = NaarBetalingen(QDate(2014, 5, 5), 0, true);
    ASSERT_NE(p, nullptr);
    const Currency totaal = p->Tebetalen;
    // The vouchers below pay 30, and the cash dialog must still find an open balance after them.
    ASSERT_GT(totaal, Currency(30));
    TDKOLeerling& nina = *Wizard().CurrentLeerling();

    // Leaving without payments asks; No stays.
    FDialogs.ExpectQuestion(mrNo, S("Er zijn geen betalingen ingegeven. Toch verdergaan?"));
    // The expected question is answered with No while this runs, so the wizard has to remain on
    // page 6.
    Volgende();
    EXPECT_EQ(Wizard().HuidigePagina(), 6);

    // Training vouchers: 3 of 10 euro.
    QString saldo;
    Modaldialogs::OnModal<TDKOIWbetalingOplChequeDialog>([&saldo](TDKOIWbetalingOplChequeDialog& d) {
        saldo = d.LSaldo->text();
        d.RB10->click();
        d.EAantal->setValue(3);
        d.ENummer->setText(S("OC-1"));
        d.ButOK->click();
    });
    p->findChild<QPushButton*>(S("BOpleidingscheques"))->click();
    // Nothing is paid yet, so the total and the open balance are the same amount.
    EXPECT_EQ(saldo, Sysutils::Format(S("Totaal te betalen: %m,    openstaand saldo: %m"), {totaal, totaal}));
    ASSERT_EQ(nina.Betalingen()->Count(), 1);
    const TDKOBetaling* cheques = nina.Betalingen()->GetBetaling(0);
    // The payment keeps the total of 3 x 10 = 30 next to the count and the value of one voucher,
    // from which the grid's "3 X 10,00" can be shown.
    EXPECT_EQ(cheques->Bedrag(), Currency(30));
    EXPECT_EQ(cheques->Aantal(), 3);
    EXPECT_EQ(cheques->chequebedrag(), Currency(10));
    EXPECT_EQ(cheques->Wijze()->Code(), S("OPLCHK"));
    EXPECT_EQ(Sysutils::DateTimeToQDate(cheques->BetaaldOp()), QDate(2026, 12, 17));
    EXPECT_EQ(p->GBetalingen->item(0, 2)->text(), S("3 X 10,00"));
    EXPECT_EQ(p->LaatsteChequeNr, S("OC-1"));
    // The next voucher dialog proposes the last number; cancelled.
    QString nummer;
    Modaldialogs::OnModal<TDKOIWbetalingOplChequeDialog>([&nummer](TDKOIWbetalingOplChequeDialog& d) {
        nummer = d.ENummer->text();
        d.ButCancel->click();
    });
    p->findChild<QPushButton*>(S("BOpleidingscheques"))->click();
    EXPECT_EQ(nummer, S("OC-1"));
    EXPECT_EQ(nina.Betalingen()->Count(), 1);

    // Cash: the dialog proposes the open balance; paying more than is due.
    QString titel;
    QString bedrag;
    Modaldialogs::OnModal<TDKOIWBetalingBedragDialog>([&](TDKOIWBetalingBedragDialog& d) {
        titel = d.windowTitle();
        bedrag = d.EBedrag->text();
        // The full total is typed although 30 is already paid. Together that makes the total plus
        // 30, hence the 30 too much below.
        d.EBedrag->setText(Dlgdkoiwbetaling::BedragTekst(totaal));
        d.ButOK->click();
    });
    p->findChild<QPushButton*>(S("BContant"))->click();
    EXPECT_EQ(titel, S("Betaling toevoegen; Contant"));
    // The proposal is the open balance, not the total: the 30 in vouchers is already taken off.
    EXPECT_EQ(bedrag, Dlgdkoiwbetaling::BedragTekst(totaal - Currency(30)));
    EXPECT_EQ(p->LLNogTeBetalen->text(), S("Teveel betaald"));
    EXPECT_EQ(p->LNogTeBetalen->text(), Sysutils::Format(S("%f"), {Currency(30)}));
    EXPECT_TRUE(p->FAllesBetaald);

    // UiTPAS: the number is required.
    bool uitpas = false;
    Modaldialogs::OnModal<TDKOIWBetalingBedragDialog>([&uitpas](TDKOIWBetalingBedragDialog& d) {
        // The three checks are gathered in one flag that starts as false, so the test also fails
        // when the dialog never opens.
        uitpas = d.IsUitpas() && d.LReferentie->text() == S("Uitpasnummer") && !d.ButOK->isEnabled();
        d.ButCancel->click();
    });
    p->findChild<QPushButton*>(S("BUitpas"))->click();
    EXPECT_TRUE(uitpas);

    // Bank card, transfer and sport-and-culture vouchers open their dialogs
    // with the method; cancelled.
    const struct
    {
        const char* Knop;
        const char* Titel;
    } knoppen[] = {{"BBancontact", "Betaling toevoegen; Bancontact"},
                   {"BOverschrijving", "Betaling toevoegen; Overschrijving"},
                   {"BSportCultuurCheques", "Betaling toevoegen; Sport- en cultuurcheque"}};
    for (const auto& k : knoppen) {
        // Declared inside the loop so that it starts empty for every button; a dialog that does
        // not open cannot pass on the text of the one before.
        QString gezien;
        Modaldialogs::OnModal<TDKOIWbetalingDialog>([&gezien](TDKOIWbetalingDialog& d) {
            gezien = d.windowTitle() + S("|") + d.LBetalingswijze->text() + S("|") + d.LSaldo->text();
            d.ButCancel->click();
        });
        p->findChild<QPushButton*>(S(k.Knop))->click();
        EXPECT_TRUE(gezien.startsWith(S(k.Titel) + S("|Betalingswijze: "))) << k.Knop << gezien.toStdString();
        EXPECT_TRUE(gezien.contains(S("openstaand saldo"))) << k.Knop;
    }
    // The vouchers and the cash: none of the cancelled dialogs has added a payment.
    EXPECT_EQ(nina.Betalingen()->Count(), 2);

    // "Andere" offers only the methods without a button of their own.
    QStringList codes;
    Modaldialogs::OnModal<TDKOIWBetalingAndereDialog>([&codes](TDKOIWBetalingAndereDialog& d) {
        TDataSet* lijst = d.LEBetalingswijze->LookupDataSet();
        for (lijst->First(); !lijst->Eof(); lijst->Next())
            codes << lijst->FieldByName(S("P_CODE"))->AsString();
        d.ButCancel->click();
    });
    p->findChild<QPushButton*>(S("BAndere"))->click();
    // Without this check an empty list, or a dialog that never opened, would pass the loop below,
    // which only tests for absence.
    EXPECT_FALSE(codes.isEmpty());
    for (const char* eigen : {"CONT", "CARD", "OVER", "UITPAS", "OPLCHK", "SPCUCHK"})
        EXPECT_FALSE(codes.contains(S(eigen))) << eigen;
    // The narrowed list is for this dialog only; no filter may stay behind on the page's own
    // dataset of payment methods.
    EXPECT_FALSE(p->CDSBetalingswijze->Filtered());

    // A new paid-on date for every payment; deleting the selected one.
    p->EBetaaldOp->SetDate(QDate(2026, 12, 20));
    // One date on the page is written to all payments already entered, not just to later ones.
    for (int i = 0; i < nina.Betalingen()->Count(); ++i)
        EXPECT_EQ(Sysutils::DateTimeToQDate(nina.Betalingen()->GetBetaling(i)->BetaaldOp()), QDate(2026, 12, 20));
    // Row 0 holds the vouchers, which were added first, so the cash payment is the one that
    // remains.
    p->GBetalingen->setCurrentCell(0, 0);
    Trigger(p, "ADelete");
    ASSERT_EQ(nina.Betalingen()->Count(), 1);
    EXPECT_EQ(nina.Betalingen()->GetBetaling(0)->Wijze()->Code(), S("CONT"));

    // A method the code table lacks opens nothing.
    Exec(S("UPDATE PARMTAB SET P_CODE = 'SPCUCHKX' WHERE P_TYPE = 'BETW' AND P_CODE = 'SPCUCHK'"));
    // Code tables are cached, and the page's dataset is already open. Both have to be let go
    // before the renamed code is noticed; otherwise the page would still find the method.
    TQumoCachedClientDataSet::ClearCaches();
    p->CDSBetalingswijze->Close();
    p->findChild<QPushButton*>(S("BSportCultuurCheques"))->click();
    EXPECT_EQ(FDialogs.Last().Text, S("Betalingswijze SPCUCHK niet gevonden"));

    // With a payment the page is left without a question.
    Volgende();
    // The cash payment is still there, so no question is expected and the wizard moves on.
    EXPECT_EQ(Wizard().HuidigePagina(), 7) << FDialogs.Texts().join(u'|').toStdString();
}

TEST_F(DkoiwbetalingenTest, AYoungAdultGetsGProposedAndABoxWithLettersIsRefused)
{
    // 21 on 31 December 2026.
    TDKOBetalingenNDFrame* p = NaarBetalingen(QDate(2005, 3, 3));
    ASSERT_NE(p, nullptr);
    // Nobody chose a reduction: 2026 - 2005 = 21 lies between 18 and 24, so the page filled in "G"
    // by itself while loading.
    EXPECT_EQ(p->LEReductie->GetLookupID(), Code("DKKA", "G"));
    EXPECT_EQ(p->LEReductie->Text(), S("G"));
    // The adult reduced tariff of 2026.
    EXPECT_EQ(p->inschrijfgeld, Currency(220));
    Typing::Type(p->EExtraBedrag, S("abc"));
    EXPECT_EQ(FDialogs.Last().Text, S("Ingegeven waarde is geen getal"));
}

TEST_F(DkoiwbetalingenTest, GIsWarnedAbove24)
{
    // 26 on 31 December 2026: nothing proposed, "G" warned when chosen.
    TDKOBetalingenNDFrame* p = NaarBetalingen(QDate(2000, 3, 3));
    ASSERT_NE(p, nullptr);
    // 2026 - 2000 = 26 is above the limit, so the box stays at -1. Choosing "G" by hand is still
    // possible and only brings the warning.
    EXPECT_EQ(p->LEReductie->GetLookupID(), -1);
    p->LEReductie->SetLookupID(Code("DKKA", "G"));
    EXPECT_EQ(FDialogs.Last().Text, S("Opgelet!\r\nLeerling is op 31/12 ouder dan 24 jaar.\r\nKorting jongvolwassenen is "
                                      "enkel geldig tussen 18 en 24 jaar."));
}

TEST_F(DkoiwbetalingenTest, ASecondDomainOfAYouthGetsIAndMissingFeesAreNamed)
{
    TDKOBetalingenNDFrame* p = NaarBetalingen(QDate(2014, 5, 5));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->LEReductie->GetLookupID(), -1);
    // The pupil turns 12 in 2026, so the age already fits the proposal of "I"; only the second
    // domain was lacking. The flag is set on the option, and LoadData makes the page react to it.
    Wizard().Optie()->SetTweedeDomein(true);
    p->LoadData();
    EXPECT_EQ(p->LEReductie->GetLookupID(), Code("DKKA", "I"));
    EXPECT_EQ(p->inschrijfgeld, Currency(70));

    // The school year or the fees missing.
    Wizard().Inschrijving()->SetVan(Sysutils::QDateToDateTime(QDate(2030, 9, 1)));
    // LoadData has to throw. If it returns, ADD_FAILURE reports that, since the catch block with
    // the message check would otherwise simply be skipped.
    try {
        p->LoadData();
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Kon het schooljaar ID voor datum 01/09/2030 niet bepalen !"));
    }
    // (The demo's fees of 2027 taken away.)
    Exec(S("DELETE FROM DKOINSCHRIJFGELD WHERE DKG_SCHOOLJAAR_FK = (SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_CODE = '2027')"));
    // A school year carries the year it starts in as its code, so this date falls in "2027". That
    // year still exists and only its fees were deleted, which leads to the second message instead
    // of the first.
    Wizard().Inschrijving()->SetVan(Sysutils::QDateToDateTime(QDate(2027, 9, 1)));
    try {
        p->LoadData();
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Kon de inschrijvingsgelden voor datum 01/09/2027 niet bepalen !"));
    }
}

TEST_F(DkoiwbetalingenTest, BothWizardsHaveThePageAndItNeedsAnOption)
{
    auto* oud = OpenFromMenu<TDKOInschrijfWizardForm>();
    ASSERT_NE(oud, nullptr);
    auto* pagina = dynamic_cast<TDKOBetalingenFrame*>(oud->Wizard()->PaginaVan(TRol::rBetalingen));
    ASSERT_NE(pagina, nullptr);
    // The payments page is step 7 in the old-decree wizard and step 6 in the new one.
    EXPECT_EQ(pagina->PTitle->text(), S("Leerling inschrijven stap 7 - Betalingen"));
    EXPECT_TRUE(pagina->AUitpas->isVisible() == false);
    auto* nd = OpenFromMenu<TDKOInschrijfWizardNDForm>();
    ASSERT_NE(nd, nullptr);
    auto* ndPagina = dynamic_cast<TDKOBetalingenNDFrame*>(nd->Wizard()->PaginaVan(TRol::rBetalingen));
    ASSERT_NE(ndPagina, nullptr);
    try {
        // The wizard is open but was not started, so there is no current option yet and the page
        // refuses to load.
        ndPagina->LoadData();
        ADD_FAILURE();
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), S("Interne fout: CurrentOptie not assigned"));
    }
}

TEST_F(DkoiwbetalingenTest, TheOldDecreePageSavesOtherAmountsByTheirReason)
{
    // The demo's school year 2017 of the old decree with its fees.
    auto* form = OpenFromMenu<TDKOInschrijfWizardForm>();
    ASSERT_NE(form, nullptr);
    // 1 March 2018 still belongs to the school year that began in September 2017.
    form->SetDatum(QDate(2018, 3, 1));
    form->StartWizard();
    TDKOInschrijfWizardBaseFrame& w = *form->Wizard();
    auto* leerling = dynamic_cast<TInsLeerlingFrame*>(w.PaginaVan(TRol::rLeerling));
    ASSERT_NE(leerling, nullptr);
    leerling->EGeboortedatum->SetDate(QDate(2008, 5, 5));
    leerling->CBRRgeweigerd->setChecked(true);
    FDialogs.ExpectQuestion(mrYes, S("Er werd geen leerling met deze gegevens gevonden"));
    leerling->BSearch->click();
    Typing::Type(leerling->ENaam, S("Oudgediende"));
    Typing::Type(leerling->EVoornaam, S("Odo"));
    leerling->SCGebGemeente->SetLookupID(0);
    // The same two steps as Volgende(), written out because that helper works on FForm, which this
    // test does not set.
    w.UpdateActions();
    Trigger(form, "ANext");
    ASSERT_EQ(w.HuidigePagina(), 2) << FDialogs.Texts().join(u'|').toStdString();
    // The grade, group, class and courses pages left without a choice.
    for (int i = 0; i < 4; ++i)
        w.NextPage();
    auto* p = dynamic_cast<TDKOBetalingenFrame*>(w.PaginaVan(TRol::rBetalingen));
    ASSERT_NE(p, nullptr);
    // Four steps from page 2 would give 6; the wizard arrives at 7 because it passes over one page
    // on the way.
    ASSERT_EQ(w.HuidigePagina(), 7) << FDialogs.Texts().join(u'|').toStdString();
    EXPECT_FALSE(p->AUitpas->isVisible());
    // No reduction proposed; the youth tariff of 2017.
    EXPECT_EQ(p->LEReductie->GetLookupID(), -1);
    EXPECT_EQ(p->inschrijfgeld, Currency(65));
    EXPECT_EQ(p->EExtraBedrag->text(), S("10,00"));
    EXPECT_TRUE(p->cdsAndereTeBetalen->IsEmpty());

    Modaldialogs::OnModal<TDKOIWTeBetalenAndereDialog>([this](TDKOIWTeBetalenAndereDialog& d) {
        d.LEReden->SetLookupID(Code("DKRE", "HUUR"));
        d.EBedrag->setText(S("4"));
        d.ButOK->click();
    });
    ASSERT_NE(p->GTeBetalenTypeAndere, nullptr);
    // The grid stays hidden as long as it has no rows; it appears with the first amount and
    // disappears again at the end of this test.
    EXPECT_TRUE(p->GTeBetalenTypeAndere->isHidden());
    p->BTBAndereToevoegen->click();
    EXPECT_EQ(p->ETotaalBedragAndere->text(), S("4,00"));
    // The old page's grid of two columns.
    EXPECT_FALSE(p->GTeBetalenTypeAndere->isHidden());
    EXPECT_TRUE(p->DBGTeBetalenAndere->isHidden());
    EXPECT_EQ(p->GTeBetalenTypeAndere->horizontalHeaderItem(1)->text(), S("Reden"));
    EXPECT_EQ(p->GTeBetalenTypeAndere->columnWidth(0), 75);
    EXPECT_EQ(p->GTeBetalenTypeAndere->columnWidth(1), 150);
    ASSERT_EQ(p->GTeBetalenTypeAndere->rowCount(), 1);
    EXPECT_EQ(p->GTeBetalenTypeAndere->item(0, 0)->text(), S("4,00"));
    EXPECT_EQ(p->GTeBetalenTypeAndere->item(0, 1)->text(), S("Huur van materiaal"));
    // A change of reduction keeps it.
    p->LEReductie->SetLookupID(Code("DKKA", "SOC"));
    // The amount was entered by hand, so the new reduction leaves it alone, as on the new-decree
    // page.
    EXPECT_EQ(p->ETotaalBedragAndere->text(), S("4,00"));
    p->SaveTeBetalen();
    const QStringList lijnen = Lijnen(*w.CurrentLeerling());
    EXPECT_TRUE(lijnen.contains(S("5 4,00  HUUR"))) << lijnen.join(u'|').toStdString();

    // Deleting needs a selected row; the grid goes with its last row.
    p->GTeBetalenTypeAndere->setCurrentCell(-1, -1);
    // Cell -1, -1 means that no row is selected, and the click then leaves the amount in place.
    p->BVerwijderAndereTB->click();
    EXPECT_EQ(p->GTeBetalenTypeAndere->rowCount(), 1);
    p->GTeBetalenTypeAndere->setCurrentCell(0, 0);
    p->BVerwijderAndereTB->click();
    EXPECT_EQ(p->GTeBetalenTypeAndere->rowCount(), 0);
    EXPECT_TRUE(p->GTeBetalenTypeAndere->isHidden());
    EXPECT_EQ(p->ETotaalBedragAndere->text(), S("0,00"));
}

} // namespace
