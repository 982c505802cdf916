// The purchase dialog "Toevoegen" and the return dialog "Terugname
// materiaal" of the to-pay tab, on the demo centre's enrolment 97403 (the
// course book, 2 x 12,50, and the word list, 1 x 5,00), driven through
// their widgets: the purchase list and its overview, the checks of each
// page and of the return, and the results the tab reads.

#include "Dlgvwoaankoopmateriaal.h"
#include "rtl/Literal.h"
#include "types/Qumoadmindbparams.h"

#include "Moduletest.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// These ids are looked up in the demo data. Two of them also occur as plain numbers further on:
// 97403 in Aankoop and 97905 in an SQL update, so a changed id must be changed there too.
constexpr int cContant = 97901;
constexpr int cOverschrijving = 97905;
constexpr int cCursusboek = 98301;
constexpr int cWoordenlijst = 98302;
constexpr int cLoopbaan = 97403;

// The dialogs are neither shown nor executed. The helpers build one, the tests fill in its widgets
// and click its buttons, and since a click runs its handlers before it returns, the state can be
// read on the next line.
class VwomateriaaldialogenTest : public TModuleTest
{
protected:
    VwomateriaaldialogenTest() : TModuleTest("VwomateriaaldialogenTest") {}

    std::unique_ptr<TVWOAankoopMateriaalForm> Aankoop()
    {
        // The server date is fixed here, so the expected date text and purchase date do not depend
        // on the day the test runs. The enrolment is set only after Init.
        auto dialog = std::make_unique<TVWOAankoopMateriaalForm>();
        dialog->SetISID(7701);
        dialog->SetServerDatum(QDate(2026, 12, 17));
        dialog->Init(-1, *FDM);
        dialog->SetVWIID(97403);
        return dialog;
    }

    std::unique_ptr<TVWOTerugnameMateriaalForm> Terugname(double saldo)
    {
        // The description and the balance are set before Init. The balance also comes back as the
        // proposed amount, so the tests can compare both with what is passed here.
        auto dialog = std::make_unique<TVWOTerugnameMateriaalForm>();
        dialog->SetMateriaalOmschrijving(S("Cursusboek"));
        dialog->SetSaldo(Currency::FromDouble(saldo));
        dialog->SetISID(7701);
        dialog->Init(*FDM);
        return dialog;
    }

    // The material must be chosen before the count is set, because choosing one changes the count
    // itself: the course book sets 2 and clearing the choice sets 0. In the other order the
    // requested count would be overwritten.
    static void Voegtoe(TVWOAankoopMateriaalForm& dialog, int materiaal, int aantal)
    {
        dialog.LUMateriaal->SetLookupID(materiaal);
        dialog.SEAantal->setValue(aantal);
        dialog.findChild<QPushButton*>(S("BToevoegen"))->click();
    }

    // Returns the texts of one column from top to bottom, or an empty list for a grid without
    // rows. Each cell in the column must hold an item, as item() gives null for an unset one.
    static QStringList Kolom(const QTableWidget* grid, int kolom)
    {
        QStringList cellen;
        for (int r = 0; r < grid->rowCount(); ++r)
            cellen << grid->item(r, kolom)->text();
        return cellen;
    }

    static void OK(QDialog& dialog) { dialog.findChild<QPushButton*>(S("BOK"))->click(); }
};

TEST_F(VwomateriaaldialogenTest, ChoosingAMaterialShowsItsClassPriceAndTotal)
{
    auto dialog = Aankoop();
    EXPECT_EQ(dialog->windowTitle(), S("Toevoegen"));
    // The trailing space is part of the expected text.
    EXPECT_EQ(dialog->CBTypeAankoop->itemText(1), S("Officieel inschrijvingsgeld betaald in ander centrum "));
    EXPECT_EQ(dialog->EDDatum->text(), S("17/12/2026"));
    dialog->LUMateriaal->SetLookupID(cCursusboek);
    // Choosing the course book fills in the count by itself, and the total follows from it: 2 x
    // 12,50 = 25,00, shown with one decimal.
    EXPECT_EQ(dialog->SEAantal->value(), 2);
    EXPECT_EQ(dialog->LKlas->text(), S("NT2-A1-MA"));
    EXPECT_EQ(dialog->LEenheidsprijs->text(), S("€ 12,5"));
    EXPECT_EQ(dialog->LTotaalTeBetalen->text(), S("€ 25,0"));
    dialog->SEAantal->setValue(3);
    // Changing the count alone recalculates the total: 3 x 12,50 = 37,50.
    EXPECT_EQ(dialog->LTotaalTeBetalen->text(), S("€ 37,5"));
    // Clearing the choice empties the material's fields.
    dialog->LUMateriaal->SetLookupID(-1);
    EXPECT_EQ(dialog->SEAantal->value(), 0);
    EXPECT_EQ(dialog->LKlas->text(), QString());
    EXPECT_EQ(dialog->LTotaalTeBetalen->text(), S("€ 0,0"));
    // Each choice shows its page.
    dialog->CBTypeAankoop->setCurrentIndex(2);
    EXPECT_EQ(dialog->Pages->currentWidget()->objectName(), S("TSAdministratieveKost"));
}

TEST_F(VwomateriaaldialogenTest, ThreeAddsAndDeletingTheMiddleOneLeavePositionsZeroAndOne)
{
    auto dialog = Aankoop();
    // The same material is added three times and must stay three separate purchases. The counts 2,
    // 1 and 3 differ so that the remaining rows can be recognised after the deletion.
    Voegtoe(*dialog, cCursusboek, 2);
    Voegtoe(*dialog, cCursusboek, 1);
    Voegtoe(*dialog, cCursusboek, 3);
    ASSERT_EQ(dialog->MateriaalLijst().size(), 3);
    EXPECT_EQ(dialog->GRMateriaal->columnCount(), 9);
    // The hidden column 8 holds the position of the row's purchase in MateriaalLijst, so it must
    // stay in step with that list.
    EXPECT_TRUE(dialog->GRMateriaal->isColumnHidden(8));
    EXPECT_EQ(dialog->GRMateriaal->horizontalHeaderItem(8)->text(), S("MateriaalObjectIndex"));
    EXPECT_EQ(Kolom(dialog->GRMateriaal, 8), (QStringList{S("0"), S("1"), S("2")}));
    EXPECT_EQ(Kolom(dialog->GRMateriaal, 4), (QStringList{S("€ 25,0"), S("€ 12,5"), S("€ 37,5")}));
    // The row added last becomes the current one, so the middle row has to be selected explicitly
    // before it is deleted.
    EXPECT_EQ(dialog->GRMateriaal->currentRow(), 2);
    // 25,00 + 12,50 + 37,50 = 75,00.
    EXPECT_EQ(dialog->TotaalAankoopBedrag(), Currency(75));
    EXPECT_EQ(dialog->LTotaal->text(), S("€ 75,0"));
    dialog->GRMateriaal->selectRow(1);
    dialog->findChild<QPushButton*>(S("BVerwijderen"))->click();
    ASSERT_EQ(dialog->MateriaalLijst().size(), 2);
    EXPECT_EQ(dialog->MateriaalLijst()[0]->Aantal(), 2);
    EXPECT_EQ(dialog->MateriaalLijst()[1]->Aantal(), 3);
    // The last row moves from position 2 to 1. Its old number would point past the end of a list
    // that now holds two purchases.
    EXPECT_EQ(Kolom(dialog->GRMateriaal, 8), (QStringList{S("0"), S("1")}));
    EXPECT_EQ(dialog->TotaalAankoopBedrag(), Currency::FromDouble(62.5));
    // A purchase keeps what it was made with.
    const TMateriaalAankoop& eerste = *dialog->MateriaalLijst()[0];
    EXPECT_EQ(eerste.IMDID(), cCursusboek);
    EXPECT_EQ(eerste.VLID(), cLoopbaan);
    EXPECT_EQ(eerste.Aankoopdatum(), QDate(2026, 12, 17));
    EXPECT_EQ(eerste.EenheidsPrijs(), Currency::FromDouble(12.5));
    EXPECT_EQ(eerste.MateriaalOMschrijving(), S("Cursusboek"));
}

TEST_F(VwomateriaaldialogenTest, AnAddNeedsACountAMaterialAndADate)
{
    // Each case gives one message, even when two things are wrong: without a material and with
    // count 0, the count is reported, so it is checked first. The impossible date 31/02/2026
    // counts as not filled in, just like an empty one.
    const struct
    {
        int Materiaal;
        int Aantal;
        const char* Datum;
        const char* Fout;
    } gevallen[] = {
        {cCursusboek, 0, "17/12/2026", "Aantal moet groter zijn dan 0"},
        {-1, 0, "17/12/2026", "Aantal moet groter zijn dan 0"},
        {-1, 2, "17/12/2026", "Er moet een materiaal geselecteerd worden"},
        {cWoordenlijst, 1, "", "Datum moet ingevuld worden"},
        {cWoordenlijst, 1, "31/02/2026", "Datum moet ingevuld worden"},
    };
    for (const auto& g : gevallen) {
        // A new dialog for each case keeps the input of one case out of the next.
        auto dialog = Aankoop();
        dialog->EDDatum->setText(S(g.Datum));
        Voegtoe(*dialog, g.Materiaal, g.Aantal);
        EXPECT_EQ(FDialogs.Last().Text, S(g.Fout)) << g.Fout;
        EXPECT_TRUE(dialog->MateriaalLijst().isEmpty());
    }
}

TEST_F(VwomateriaaldialogenTest, OkOnTheMaterialPageWithoutPurchasesCancels)
{
    auto dialog = Aankoop();
    // This default asks for a payment without the test ticking a box. With an empty list, OK must
    // still cancel instead of asking for a method.
    dialog->SetDefTerugbetaling(true);
    OK(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // With purchases and a payment asked for, the method is required.
    dialog->setResult(-1);
    Voegtoe(*dialog, cWoordenlijst, 1);
    OK(*dialog);
    EXPECT_EQ(FDialogs.Last().Text, S("Betaalwijze moet ingevuld zijn om een betaling te registreren"));
    // -1 is neither Rejected (0) nor Accepted (1). A new QDialog already has result 0, so only a
    // value set beforehand shows that a refused OK left the result alone.
    EXPECT_EQ(dialog->result(), -1);
    dialog->LUBetaalwijze->SetLookupID(cContant);
    OK(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->TypeAankoop(), 0);
    EXPECT_TRUE(dialog->DoBetaling());
    EXPECT_EQ(dialog->BetaalWijze(), cContant);
    EXPECT_FALSE(dialog->NogTeOntvangen());
    EXPECT_EQ(dialog->TotaalAankoopBedrag(), Currency(5));
}

TEST_F(VwomateriaaldialogenTest, AnAdministrativeCostOf15NeedsAMethodWhenAPaymentIsAdded)
{
    auto dialog = Aankoop();
    // The index in the combo box is also the value TypeAankoop returns, so the order of its items
    // matters: 0 is the material page, 1 the amount paid elsewhere and 2 the administrative cost.
    dialog->CBTypeAankoop->setCurrentIndex(2);
    dialog->LULoopbaanKost->SetLookupID(cLoopbaan);
    dialog->EDBedragKost->setText(S("15"));
    dialog->CBBetalingToevoegenKost->setChecked(true);
    dialog->setResult(-1);
    OK(*dialog);
    EXPECT_EQ(FDialogs.Last().Text, S("Betaalwijze moet ingevuld zijn om een betaling te registreren"));
    EXPECT_EQ(dialog->result(), -1);
    dialog->LUBetaalwijzeKost->SetLookupID(cOverschrijving);
    OK(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->TypeAankoop(), 2);
    EXPECT_EQ(dialog->TotaalAankoopBedrag(), Currency(15));
    // Each page has its own lookups and boxes. The shared getters must answer from the chosen
    // page, here from the widgets whose names end in Kost.
    EXPECT_EQ(dialog->LoopbaanID(), cLoopbaan);
    EXPECT_EQ(dialog->BetaalWijze(), cOverschrijving);
    EXPECT_TRUE(dialog->DoBetaling());
    // Without a payment no method is asked; an amount of 0 cancels.
    auto zonder = Aankoop();
    zonder->CBTypeAankoop->setCurrentIndex(2);
    zonder->EDBedragKost->setText(S("15"));
    OK(*zonder);
    EXPECT_EQ(zonder->result(), QDialog::Accepted);
    EXPECT_FALSE(zonder->DoBetaling());
    auto nul = Aankoop();
    nul->CBTypeAankoop->setCurrentIndex(2);
    nul->EDBedragKost->setText(S("0"));
    OK(*nul);
    EXPECT_EQ(nul->result(), QDialog::Rejected);
}

TEST_F(VwomateriaaldialogenTest, AnAmountPaidElsewhereNeverAsksForAPaymentAndANegativeOneIsRefused)
{
    // The export link is switched on so that the reference expected to be false at the end is due
    // to the chosen page, not to a missing link.
    FDM->GetDBParams().SetDoExportTallix(true);
    auto dialog = Aankoop();
    // The other pages ask for a payment and a reference, and hold a purchase.
    dialog->SetDefTerugbetaling(true);
    dialog->SetDefRefTallix(true);
    Voegtoe(*dialog, cWoordenlijst, 1);
    dialog->CBTypeAankoop->setCurrentIndex(1);
    dialog->LULoopbaanAnderCentrum->SetLookupID(cLoopbaan);
    dialog->EDBedragAnderCentrum->setText(S("-40"));
    dialog->setResult(-1);
    OK(*dialog);
    EXPECT_EQ(FDialogs.Last().Text, S("Het bedrag betaald in ander centrum moet positief zijn"));
    EXPECT_EQ(dialog->result(), -1);
    // A refused OK leaves the purchase from the material page in the list. Only the accepted one
    // further on empties it, so that the caller gets the 40,50 without a purchase beside it.
    EXPECT_EQ(dialog->MateriaalLijst().size(), 1);
    dialog->EDBedragAnderCentrum->setText(S("40,50"));
    OK(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->MateriaalLijst().isEmpty());
    EXPECT_EQ(dialog->TypeAankoop(), 1);
    EXPECT_EQ(dialog->TotaalAankoopBedrag(), Currency::FromDouble(40.5));
    EXPECT_EQ(dialog->LoopbaanID(), cLoopbaan);
    EXPECT_FALSE(dialog->DoBetaling());
    EXPECT_FALSE(dialog->GenereerRefTallix());
    // No method and no location are reported as 0 here, not as the -1 that clears a lookup.
    EXPECT_EQ(dialog->BetaalWijze(), 0);
    EXPECT_EQ(dialog->Vestiging(), 0);
    EXPECT_FALSE(dialog->CBBetalingToevoegen->isChecked());
    // 0 cancels.
    auto nul = Aankoop();
    nul->CBTypeAankoop->setCurrentIndex(1);
    nul->EDBedragAnderCentrum->setText(S("0"));
    OK(*nul);
    EXPECT_EQ(nul->result(), QDialog::Rejected);
}

TEST_F(VwomateriaaldialogenTest, TheReferenceBoxesShowOnlyWithTheExportLink)
{
    {
        auto dialog = Aankoop();
        dialog->SetDefRefTallix(true);
        // isHidden is used because the dialog is not shown: isVisible would be false for each
        // child, whether or not the dialog had hidden it.
        EXPECT_TRUE(dialog->CBRefTallix->isHidden());
        EXPECT_TRUE(dialog->CBRefTallixKost->isHidden());
        // The default asks for a reference, but without the link it has no effect.
        EXPECT_FALSE(dialog->GenereerRefTallix());
        auto terug = Terugname(25);
        EXPECT_TRUE(terug->CBRefTallix->isHidden());
    }
    FDM->GetDBParams().SetDoExportTallix(true);
    auto dialog = Aankoop();
    dialog->SetDefRefTallix(true);
    dialog->SetDefVP(97401);
    dialog->SetDefBW(cContant);
    EXPECT_FALSE(dialog->CBRefTallix->isHidden());
    EXPECT_TRUE(dialog->CBRefTallix->isChecked());
    EXPECT_TRUE(dialog->CBRefTallixKost->isChecked());
    // One call sets the method on both the material page and the cost page.
    EXPECT_EQ(dialog->LUBetaalwijze->GetLookupID(), cContant);
    EXPECT_EQ(dialog->LUBetaalwijzeKost->GetLookupID(), cContant);
    // A method or location that does not exist is not chosen.
    dialog->SetDefBW(12345678);
    EXPECT_EQ(dialog->LUBetaalwijze->GetLookupID(), cContant);
}

TEST_F(VwomateriaaldialogenTest, AMethodWhoseExtraBeginsWithAMinusIsStillToBeReceived)
{
    // The row is that of cOverschrijving. It is changed before the dialog is built, so the dialog
    // works with the new value.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '-TRANSF' WHERE P_ID = 97905"));
    auto dialog = Aankoop();
    Voegtoe(*dialog, cWoordenlijst, 1);
    dialog->CBBetalingToevoegen->setChecked(true);
    dialog->LUBetaalwijze->SetLookupID(cOverschrijving);
    OK(*dialog);
    EXPECT_TRUE(dialog->NogTeOntvangen());
    dialog->LUBetaalwijze->SetLookupID(cContant);
    // The answer follows the method chosen at that moment, without another click on OK.
    EXPECT_FALSE(dialog->NogTeOntvangen());
}

TEST_F(VwomateriaaldialogenTest, AReturnAboveTheBalanceZeroOrNegativeIsRefused)
{
    auto dialog = Terugname(25);
    EXPECT_EQ(dialog->windowTitle(), S("Terugname materiaal"));
    EXPECT_EQ(dialog->LMateriaal->text(), S("Cursusboek"));
    EXPECT_EQ(dialog->LSaldo->text(), S("€ 25,0"));
    // The balance is proposed.
    EXPECT_EQ(dialog->EDBedrag->text(), S("25,00"));
    // 25,01 is one cent above the balance of 25,00. An amount of 0 gives a message here, while on
    // the purchase pages it cancels the dialog.
    const struct
    {
        const char* Bedrag;
        const char* Fout;
    } gevallen[] = {
        {"25,01", "Het bedrag terugname mag niet groter zijn dan het saldo"},
        {"0", "Het bedrag terugname moet positief zijn"},
        {"-5", "Het bedrag terugname moet positief zijn"},
    };
    dialog->setResult(-1);
    for (const auto& g : gevallen) {
        dialog->EDBedrag->setText(S(g.Bedrag));
        OK(*dialog);
        EXPECT_EQ(FDialogs.Last().Text, S(g.Fout)) << g.Bedrag;
        EXPECT_EQ(dialog->result(), -1);
    }
    // Half of the balance may be returned, so the amount passes and the next message comes from
    // the payment check.
    dialog->EDBedrag->setText(S("12,50"));
    dialog->CBTerugbetaling->setChecked(true);
    OK(*dialog);
    EXPECT_EQ(FDialogs.Last().Text, S("Betaalwijze moet ingevuld zijn om een betaling te registreren"));
    EXPECT_EQ(dialog->result(), -1);
    dialog->LUBetaalwijze->SetLookupID(cContant);
    OK(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->BedragTerugGave(), Currency::FromDouble(12.5));
    EXPECT_TRUE(dialog->DoTerugBetaling());
    EXPECT_EQ(dialog->BetaalWijze(), cContant);
    EXPECT_FALSE(dialog->GenereerRefTallix());
}

} // namespace
