// The course detail editors over the enrolment model on the demo school's
// code lists: the rules they add to the exemption rule, the career-line
// dialog ("Details voor vak:") written on OK and untouched on cancel, and
// the details pages of both decrees with the defaults they give an option.

#include "Dkocursusdetailsregels.h"
#include "Dlgdkoloopbaandetails.h"
#include "Fradkoiwcursusdetails.h"
#include "Fradkoiwcursusdetailsbasis.h"
#include "Fradkoiwcursusdetailsnd.h"
#include "rtl/Literal.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkoinschrijving.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace {

using namespace Dkocursusdetailsregels;

// Demo code rows: exemptions "1" (none), "2", "3"; fundability "01",
// "02", "03", "04"; admission condition "01".
constexpr int cGeenVrijstelling = 7771;
constexpr int cVrijstelling2 = 7772;
constexpr int cVrijstelling3 = 7773;
constexpr int cFin01 = 7781;
constexpr int cFin02 = 7782;
constexpr int cFin03 = 7783;
// The ids do not mirror the codes: "01" to "03" have consecutive ids, but the id of "04" lies in
// another range. Code and tests must go by the row's id or its code and never count on from
// cFin01.
constexpr int cFin04 = 30503;
constexpr int cToelating01 = 30506;
constexpr int cAndereAcademie = 30501;

// NaarLoopbaan takes the admission flag, the exemption id and code and the typed reason, and
// returns what goes to the career line. The reason "proef" survives with an admission period or
// with exemption "2" or "3"; with neither, or with "1" alone, it comes back empty. The other
// academy follows code "3" alone, whatever the flag says.
TEST(Dkocursusdetailsregels, TheReasonWrittenAndTheAcademyFollowTheExemption)
{
    // An id of -1 with an empty code stands for no exemption chosen, which counts the same as the
    // explicit "1" for the reason.
    struct TCase
    {
        bool Toelating;
        int ID;
        const char* Code;
        QString Reden;
        bool Academie;
    } cases[] = {
        {false, -1, "", QString(), false},
        {true, -1, "", S("proef"), false},
        {false, cGeenVrijstelling, "1", QString(), false},
        {false, cVrijstelling2, "2", S("proef"), false},
        {false, cVrijstelling3, "3", S("proef"), true},
        {true, cVrijstelling3, "3", S("proef"), true},
    };
    for (const TCase& c : cases) {
        const TLijnUitkomst u = NaarLoopbaan(c.Toelating, c.ID, S(c.Code), S("proef"));
        EXPECT_EQ(u.Reden, c.Reden) << c.Code << c.Toelating;
        EXPECT_EQ(u.AndereAcademie, c.Academie) << c.Code;
    }
    // The same rule seen from the screen: code "1" hides the reason until the admission flag is
    // set, while "2" and "3" show it on their own. GeeftFinancierbaarheid04 gets no flag at all,
    // so only the code decides.
    const struct
    {
        bool Toelating;
        const char* Code;
        bool Tonen;
        bool Fin04;
    } tonen[] = {{false, "1", false, false}, {true, "1", true, false}, {false, "2", true, false},
                 {false, "3", true, true}, {false, "", false, false}};
    for (const auto& t : tonen) {
        EXPECT_EQ(RedenTonen(t.Toelating, S(t.Code)), t.Tonen) << t.Code;
        EXPECT_EQ(GeeftFinancierbaarheid04(S(t.Code)), t.Fin04) << t.Code;
    }
    // No admission period gives an empty text and not a "no", so a grid cell without one stays
    // blank; the pages test below reads both texts from column 3.
    EXPECT_EQ(ToelatingsperiodeTekst(true), S("Ja"));
    EXPECT_TRUE(ToelatingsperiodeTekst(false).isEmpty());
}

// Builds one pupil in memory with an enrolment, one option and two career lines, so that the
// editors can be checked against the model without saving to the database. The pointers are what
// Add() returned; the fixture does not delete them.
class DkocursusdetailsTest : public TModuleTest
{
protected:
    DkocursusdetailsTest() : TModuleTest("DkocursusdetailsTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // The caches belong to the class and not to one data set, so they outlive a test. Emptying
        // them before a list is opened keeps rows read by an earlier test out of this one.
        TQumoCachedClientDataSet::ClearCaches();
        FInschrijving = FLeerling.Inschrijvingen()->Add();
        FOptie = FInschrijving->Opties()->Add();
        FOptie->SetDKOInschrijving(FInschrijving);
        FOptie->Admgroep()->SetCode(S("316302"));
        FOptie->Admgroep()->SetDescription(S("Dans, eerste graad"));
        FLijn = FOptie->Loopbanen()->Add();
        // The dialog is handed only the line, yet on OK it also changes the option's fundability
        // and the enrolment's other academy. These links back are its way to both.
        FLijn->SetDKOOptie(FOptie);
        FLijn->SetDKOInschrijving(FInschrijving);
        FLijn->IngVak()->SetID(7702);
        FLijn->IngVak()->SetCode(S("DANST"));
        FLijn->IngVak()->SetDescription(S("Danstechniek"));
        FLijn->Leerkracht()->SetID(4);
        FLijn->Leerkracht()->SetCode(S("P4"));
        FLijn->Leerkracht()->SetDescription(S("Van Damme Jan"));
        // An old reason on a line without exemption: the dialog opens with an empty reason field,
        // and a cancel has to leave this text as it is.
        FLijn->SetReden(S("oud"));
        FTweede = FOptie->Loopbanen()->Add();
        FTweede->SetDKOOptie(FOptie);
        FTweede->IngVak()->SetDescription(S("Dansexpressie"));
        // Flag 2 is the admission period: the dialog sets it from its checkbox and the pages show
        // "Ja" for this line.
        FTweede->SetFlag(2, true);
        FTweede->Vrijstelling()->SetID(cGeenVrijstelling);
        FTweede->Vrijstelling()->SetDescription(S("Geen vrijstelling"));
    }

    // The three code lists and the academies, as a caller hands them in.
    struct TLijsten
    {
        TQumoParamClientDataset Fin{S("FIND")};
        TQumoParamClientDataset Vrijstelling{S("DKVV")};
        TQumoParamClientDataset Toelating{S("DKTVW")};
        TQumoCachedClientDataSet Scholen{S("DSPSelectDKOSchool")};
        // The sources point at the data sets above them. Members are destroyed in reverse order,
        // so each source goes before its data set; keep the sources declared last.
        TDataSource DSFin{&Fin};
        TDataSource DSVrijstelling{&Vrijstelling};
        TDataSource DSToelating{&Toelating};
        TDataSource DSScholen{&Scholen};
    };

    // The lists live on the heap because their sources hold addresses inside the same object: a
    // copy would point into the original. The caller keeps the result alive longer than any dialog
    // that uses it, by declaring it first.
    std::unique_ptr<TLijsten> Lijsten()
    {
        auto l = std::make_unique<TLijsten>();
        // The element type is spelled out because the four addresses have two different pointer
        // types, from which a plain braced list could not deduce one.
        for (TQumoClientDataSet* ds : std::initializer_list<TQumoClientDataSet*>{&l->Fin, &l->Vrijstelling,
                                                                                 &l->Toelating, &l->Scholen}) {
            ds->SetConnection(FServer.Connection());
            ds->Open();
        }
        return l;
    }

    TDKOLeerling FLeerling;
    TDKOInschrijving* FInschrijving = nullptr;
    TDKOOptie* FOptie = nullptr;
    TDKOLoopbaan* FLijn = nullptr;
    TDKOLoopbaan* FTweede = nullptr;
};

} // namespace

// Two dialogs follow each other on the same line, and the second starts from what the first one
// wrote. The order of the two halves therefore matters.
TEST_F(DkocursusdetailsTest, TheDialogWritesTheLineOnOkWithTheAdmissionPeriodAndAnAcademy)
{
    // Only the id is set here. The check for code "02" after OK thus shows that the chosen row's
    // code is written along with its id.
    FOptie->Financierbaarheid()->SetID(cFin02);
    auto lijsten = Lijsten();
    TDKOLoopbaanDetailsForm dialog;
    dialog.Init(&lijsten->DSFin, &lijsten->DSVrijstelling, &lijsten->DSToelating, &lijsten->DSScholen);
    dialog.SetLoopbaan(FLijn);
    EXPECT_EQ(dialog.windowTitle(), S("Details voor vak:"));
    EXPECT_EQ(dialog.LVak->text(), S("DANST Danstechniek"));
    EXPECT_EQ(dialog.LLeraar->text(), S("P4 Van Damme Jan"));
    EXPECT_EQ(dialog.LOptie->text(), S("316302 Dans, eerste graad"));
    EXPECT_EQ(dialog.LEFin->GetLookupID(), cFin02);
    // No exemption: reason and school button closed, and the old reason
    // not shown.
    EXPECT_FALSE(dialog.EREDEN->isEnabled());
    EXPECT_FALSE(dialog.BSchool->isEnabled());
    EXPECT_TRUE(dialog.EREDEN->text().isEmpty());

    // The admission period: the exemption cleared and closed, the reason
    // open and written.
    // Exemption "2" closes the admission period; "1" opens it again.
    dialog.LEVrijstelling->SetLookupID(cVrijstelling2);
    EXPECT_FALSE(dialog.CBToelatingsperiode->isEnabled());
    EXPECT_TRUE(dialog.EREDEN->isEnabled());
    dialog.LEVrijstelling->SetLookupID(cGeenVrijstelling);
    // A click on a disabled checkbox does nothing in Qt, so the test stops here instead of failing
    // on every check that follows.
    ASSERT_TRUE(dialog.CBToelatingsperiode->isEnabled());
    dialog.CBToelatingsperiode->click();
    EXPECT_EQ(dialog.LEVrijstelling->GetLookupID(), -1);
    EXPECT_FALSE(dialog.LEVrijstelling->isEnabled());
    EXPECT_TRUE(dialog.EREDEN->isEnabled());
    dialog.EREDEN->setText(S("Toelatingsproef"));
    // The dialog is never run with exec(); the click on OK does the writing and leaves its outcome
    // in result().
    dialog.BOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(FLijn->GetFlag(2));
    EXPECT_EQ(FLijn->Reden(), S("Toelatingsproef"));
    EXPECT_TRUE(FLijn->Vrijstelling()->IsEmpty());
    EXPECT_EQ(FOptie->Financierbaarheid()->Code(), S("02"));

    // Unchecked again, exemption "3" with an academy: fundability "04", the
    // academy's reason and the enrolment's other academy.
    TDKOLoopbaanDetailsForm tweede;
    tweede.Init(&lijsten->DSFin, &lijsten->DSVrijstelling, &lijsten->DSToelating, &lijsten->DSScholen);
    tweede.SetLoopbaan(FLijn);
    // The reason is shown this time, because the line now carries the admission period.
    EXPECT_EQ(tweede.EREDEN->text(), S("Toelatingsproef"));
    tweede.CBToelatingsperiode->click();
    tweede.LEVrijstelling->SetLookupID(cVrijstelling3);
    EXPECT_EQ(tweede.LEFin->GetLookupID(), cFin04);
    EXPECT_TRUE(tweede.BSchool->isEnabled());
    EXPECT_FALSE(tweede.CBToelatingsperiode->isEnabled());
    // The handler has to be in place before BSchool is clicked: the click opens the lookup modally
    // and would otherwise wait for a user.
    Modaldialogs::OnModal<TLookupForm>([](TLookupForm& lookup) {
        lookup.Search(S("Stedelijke"));
        lookup.accept();
    });
    tweede.BSchool->click();
    EXPECT_EQ(tweede.EREDEN->text(), S("School: 131086 ()"));
    tweede.BOK->click();
    EXPECT_FALSE(FLijn->GetFlag(2));
    EXPECT_EQ(FLijn->Vrijstelling()->Code(), S("3"));
    EXPECT_EQ(FLijn->Reden(), S("School: 131086 ()"));
    // The academy is kept on the enrolment and not on the line, so the lines of one enrolment
    // share it.
    EXPECT_EQ(FInschrijving->AndereAcademie()->ID(), cAndereAcademie);
    EXPECT_EQ(FOptie->Financierbaarheid()->Code(), S("04"));
    EXPECT_EQ(FOptie->Financierbaarheid()->Description(), S("Vak gevolgd in een andere academie"));
}

// Changes the flag, the reason and the fundability in the controls, three things OK would write.
// The dialog may therefore touch the model only on OK.
TEST_F(DkocursusdetailsTest, ACancelledDialogChangesNothing)
{
    FOptie->Financierbaarheid()->SetID(cFin01);
    FOptie->Financierbaarheid()->SetCode(S("01"));
    auto lijsten = Lijsten();
    TDKOLoopbaanDetailsForm dialog;
    dialog.Init(&lijsten->DSFin, &lijsten->DSVrijstelling, &lijsten->DSToelating, &lijsten->DSScholen);
    dialog.SetLoopbaan(FLijn);
    dialog.CBToelatingsperiode->click();
    dialog.EREDEN->setText(S("niet bewaard"));
    dialog.LEFin->SetLookupID(cFin03);
    dialog.BCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(FLijn->GetFlag(2));
    EXPECT_EQ(FLijn->Reden(), S("oud"));
    EXPECT_EQ(FOptie->Financierbaarheid()->ID(), cFin01);
    EXPECT_EQ(FOptie->Financierbaarheid()->Code(), S("01"));
    EXPECT_EQ(FInschrijving->AndereAcademie()->ID(), -1);
}

TEST_F(DkocursusdetailsTest, BothPagesGiveAnOptionWithoutFundabilityCode02AndFollowTheExemptionRule)
{
    TDKOCursusDetailsND nd;
    TDKOCursusDetails oud;
    // The two pages take their option differently, one through a setter and the other through a
    // field. ZetOptie hides that, so one loop can hold both to the same expectations.
    struct TPagina
    {
        TDKOIWPaginaFrame* Frame;
        TDKOCursusDetailsPaneel* Paneel;
        std::function<void()> ZetOptie;
    } paginas[] = {
        {&nd, nd.Paneel(), [&] { nd.SetCurrentOptie(FOptie); }},
        {&oud, oud.Paneel(), [&] { oud.FOptie = FOptie; }},
    };
    for (TPagina& p : paginas) {
        SCOPED_TRACE(p.Frame == &nd ? "nieuw decreet" : "oud decreet");
        // Both pages work on the same model, and the first pass leaves fundability "03" and
        // exemption "3" behind. Without clearing them the second page would find values and give
        // no defaults.
        FOptie->Financierbaarheid()->Clear();
        FOptie->Toelatingsvoorwaarde()->Clear();
        FLijn->Vrijstelling()->Clear();
        FLijn->SetReden(S("oud"));
        EXPECT_EQ(p.Frame->PTitle->text(), S("Leerling inschrijven stap 5  -  Details gevolgde cursussen"));
        EXPECT_TRUE(p.Frame->GetNextOK());
        EXPECT_TRUE(p.Frame->GetPreviousOK());
        // Pupil, enrolment and option are handed over before InitFrame and LoadData, which fill
        // the page from them.
        p.Frame->FCurrentLeerling = &FLeerling;
        p.Frame->FInschrijving = FInschrijving;
        p.ZetOptie();
        p.Frame->InitFrame();
        p.Frame->LoadData();
        TDKOCursusDetailsPaneel* c = p.Paneel;
        // The defaults, in the model too: fundability "02", admission
        // condition of its list, the line's exemption "1".
        EXPECT_EQ(c->LEFin->GetLookupID(), cFin02);
        EXPECT_EQ(FOptie->Financierbaarheid()->Code(), S("02"));
        EXPECT_EQ(FOptie->Toelatingsvoorwaarde()->ID(), cToelating01);
        ASSERT_EQ(c->GCursussen->rowCount(), 2);
        // item() returns null for a cell that was never given an item, so such a cell and one with
        // an empty text both read as "".
        const auto cel = [c](int rij, int kolom) {
            return c->GCursussen->item(rij, kolom) ? c->GCursussen->item(rij, kolom)->text() : QString();
        };
        EXPECT_EQ(c->GCursussen->horizontalHeaderItem(3)->text(), S("Toelatingsperiode"));
        // The page shows the old reason although the line's exemption is "1"; the dialog above
        // leaves its field empty for the same line.
        EXPECT_EQ((QStringList{cel(0, 0), cel(0, 1), cel(0, 2), cel(0, 3), cel(0, 4), cel(0, 5)}),
                  (QStringList{"Danstechniek", "", "Van Damme Jan", "", "Geen vrijstelling", "oud"}));
        EXPECT_EQ(cel(1, 3), S("Ja"));
        EXPECT_EQ(FLijn->Vrijstelling()->Code(), S("1"));
        EXPECT_EQ(c->EREDEN->text(), S("oud"));

        // Exemption "3" on the first line: fundability "04" and the cell.
        c->LEVrijstelling->SetLookupID(cVrijstelling3);
        EXPECT_EQ(c->LEFin->GetLookupID(), cFin04);
        // Checked before SaveData: the page writes a changed exemption straight to the line, where
        // the dialog waits for OK.
        EXPECT_EQ(FLijn->Vrijstelling()->Code(), S("3"));
        EXPECT_EQ(cel(0, 4), S("Vrijstelling na proef"));
        EXPECT_TRUE(c->BSchool->isEnabled());
        EXPECT_FALSE(c->CBToelatingsperiode->isEnabled());
        // The second line: admission period, exemption closed, reason open.
        c->GCursussen->setCurrentCell(1, 0);
        EXPECT_TRUE(c->CBToelatingsperiode->isChecked());
        EXPECT_FALSE(c->LEVrijstelling->isEnabled());
        EXPECT_TRUE(c->EREDEN->isEnabled());
        // The second option proposes "03".
        c->CBTweedeOptie->click();
        EXPECT_EQ(c->LEFin->GetLookupID(), cFin03);
        p.Frame->SaveData();
        EXPECT_TRUE(FOptie->TweedeOptie());
        EXPECT_EQ(FOptie->Financierbaarheid()->Code(), S("03"));
        EXPECT_EQ(c->LOptie->text(), S("316302 Dans, eerste graad"));
        // The reset at the top of the loop does not cover this flag, so it is put back here for
        // the next page.
        FOptie->SetTweedeOptie(false);
    }
}
