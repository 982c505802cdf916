// The payment dialogs of the arts-school enrolment: the balance line, the
// caption and the method line of the base; each member's OK as a table of
// what is typed; what each fills into a payment (amount, count, voucher
// value, reference, method) and the amount-due dialog with its reason.

#include "Dlgdkoiwbetaling.h"
#include "Dlgdkoiwbetalingandere.h"
#include "Dlgdkoiwbetalingbedrag.h"
#include "Dlgdkoiwbetalingoplchk.h"
#include "Dlgdkoiwbetalingspcuchk.h"
#include "Dlgdkoiwtebetalenandere.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include "Moduletest.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Formats an amount through the same formatting library, with its money placeholder, so the
// expected texts hold whatever currency sign and grouping are set.
QString Geld(Currency bedrag)
{
    return Sysutils::Format(S("%m"), {bedrag});
}

TEST(Dlgdkoiwbetaling, TheBalanceLineTheCaptionAndTheCashDialog)
{
    TDKOIWBetalingBedragDialog dialog;
    dialog.SetTotaal(Currency(100));
    dialog.SetSaldo(Currency(60));
    dialog.SetWijze(S("Contant"));
    // Four blanks after the comma.
    EXPECT_EQ(dialog.LSaldo->text(),
              S("Totaal te betalen: %1,    openstaand saldo: %2").arg(Geld(Currency(100)), Geld(Currency(60))));
    // The check above builds its expectation with Geld itself. This one makes sure that the amount
    // really appears in the text.
    EXPECT_TRUE(dialog.LSaldo->text().contains(S("100")));
    EXPECT_EQ(dialog.windowTitle(), S("Betaling toevoegen; Contant"));
    EXPECT_EQ(dialog.LBetalingswijze->text(), S("Betalingswijze: Contant"));
    // The balance is the proposed amount; OK at once.
    EXPECT_EQ(dialog.EBedrag->text(), S("60,00"));
    EXPECT_TRUE(dialog.ButOK->isEnabled());
    EXPECT_EQ(dialog.EReferentie->maxLength(), 20);

    // An amount is accepted as soon as it can be read with a decimal comma. Zero and negative
    // amounts pass, the latter for a refund, while "12.50" with a point does not.
    const struct
    {
        const char* Bedrag;
        bool Ok;
    } cases[] = {{"", false}, {"abc", false}, {"12,50", true}, {"0", true}, {"-5", true}, {"12.50", false}};
    for (const auto& c : cases) {
        dialog.EBedrag->setText(S(c.Bedrag));
        EXPECT_EQ(dialog.ButOK->isEnabled(), c.Ok) << c.Bedrag;
        // The button and the action are checked apart, since both have to follow the typed amount.
        EXPECT_EQ(dialog.AOk->isEnabled(), c.Ok) << c.Bedrag;
    }
    dialog.EBedrag->setText(S("-5"));
    dialog.EReferentie->setText(S("terugbetaling"));
    TDKOBetaling betaling;
    // The payment gets a count of 4 beforehand to show that the cash dialog sets it back to 0
    // rather than leaving an old value in place.
    betaling.SetAantal(4);
    dialog.FillBetaling(betaling);
    EXPECT_EQ(betaling.Bedrag(), Currency(-5));
    EXPECT_EQ(betaling.Aantal(), 0);
    EXPECT_EQ(betaling.chequebedrag(), Currency());
    EXPECT_EQ(betaling.Referentie(), S("terugbetaling"));

    // The UiTPAS form needs its number.
    TDKOIWBetalingBedragDialog uitpas;
    // The balance already gives a valid amount, so the missing number is the only thing that can
    // hold back OK.
    uitpas.SetSaldo(Currency(20));
    uitpas.SetIsUitpas(true);
    EXPECT_EQ(uitpas.LReferentie->text(), S("Uitpasnummer"));
    EXPECT_FALSE(uitpas.ButOK->isEnabled());
    uitpas.EReferentie->setText(S("1234567890123"));
    EXPECT_TRUE(uitpas.ButOK->isEnabled());
    // A new dialog without the flag keeps the ordinary label, so the other text comes from
    // SetIsUitpas and not from the form's design.
    EXPECT_EQ(TDKOIWBetalingBedragDialog().LReferentie->text(), S("Referentie"));
}

TEST(Dlgdkoiwbetaling, TrainingVouchersOfFiveTenOrTwentyFiveEuro)
{
    TDKOIWbetalingOplChequeDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Toevoegen betaling; opleidingscheque"));
    EXPECT_TRUE(dialog.RB5->isChecked());
    EXPECT_EQ(dialog.EAantal->value(), 1);
    EXPECT_EQ(dialog.EAantal->minimum(), 1);
    EXPECT_EQ(dialog.EAantal->maximum(), 9999);
    // The number starts as the last voucher number when the dialog shows.
    dialog.FNummer = S("OC-0042");
    dialog.show();
    EXPECT_EQ(dialog.ENummer->text(), S("OC-0042"));
    EXPECT_TRUE(dialog.ButOK->isEnabled());
    dialog.hide();

    // The total is the count times the value of the chosen button, for example 3 x 10 = 30. The
    // row for 5 comes last: that button is checked from the start, and this way each click really
    // changes the choice.
    const struct
    {
        QRadioButton* Knop;
        int Aantal;
        Currency Totaal;
        Currency Cheque;
    } cases[] = {{dialog.RB10, 3, Currency(30), Currency(10)},
                 {dialog.RB25, 2, Currency(50), Currency(25)},
                 {dialog.RB5, 7, Currency(35), Currency(5)}};
    for (const auto& c : cases) {
        c.Knop->click();
        dialog.EAantal->setValue(c.Aantal);
        EXPECT_EQ(dialog.LTotaal->text(), Geld(c.Totaal));
        TDKOBetaling betaling;
        dialog.FillBetaling(betaling);
        // The payment takes the whole total as its amount and keeps the value of one voucher
        // apart: 2 vouchers of 25 give 50, 2 and 25.
        EXPECT_EQ(betaling.Bedrag(), c.Totaal);
        EXPECT_EQ(betaling.Aantal(), c.Aantal);
        EXPECT_EQ(betaling.chequebedrag(), c.Cheque);
        EXPECT_EQ(betaling.Referentie(), S("OC-0042"));
    }
    // The count and the value are still valid here, so the empty voucher number alone disables OK.
    dialog.ENummer->clear();
    EXPECT_FALSE(dialog.ButOK->isEnabled());
}

TEST(Dlgdkoiwbetaling, SportAndCultureVouchersOfATypedValue)
{
    TDKOIWBetalingSpCuChkDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), S("Toevoegen betaling; Sport en cultuur cheques"));
    // The number is filled in first, so that in the table below only the value decides whether OK
    // is enabled.
    dialog.ENummer->setText(S("SC-7"));
    // An empty Totaal means that the label must stay empty, as for a value that can't be read. A
    // value of 0 does give a total of zero, but OK stays disabled.
    const struct
    {
        const char* Waarde;
        int Aantal;
        const char* Totaal;
        bool Ok;
    } cases[] = {
        {"abc", 2, "", false},
        {"", 1, "", false},
        {"0", 3, "0", false},
        {"7,50", 2, "15", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Waarde);
        dialog.EBedrag->setText(S(c.Waarde));
        dialog.EAantal->setValue(c.Aantal);
        // The first character tells whether a total is expected. If so, the text is turned into an
        // amount and formatted like the label, so "15" in the table stands for the full money
        // text.
        EXPECT_EQ(dialog.LTotaal->text(), *c.Totaal ? Geld(Sysutils::StrToCurr(S(c.Totaal))) : QString());
        EXPECT_EQ(dialog.ButOK->isEnabled(), c.Ok);
    }
    // The dialog still holds the last row of the table: 2 vouchers of 7,50, together 15.
    TDKOBetaling betaling;
    dialog.FillBetaling(betaling);
    EXPECT_EQ(betaling.Bedrag(), Currency(15));
    EXPECT_EQ(betaling.Aantal(), 2);
    EXPECT_EQ(betaling.chequebedrag(), Sysutils::StrToCurr(S("7,5")));
    EXPECT_EQ(betaling.Referentie(), S("SC-7"));
    dialog.ENummer->clear();
    EXPECT_FALSE(dialog.ButOK->isEnabled());
}

// The tests below read their lists of methods and reasons from the test server, which the plain
// tests above don't need.
class DlgdkoiwbetalingTest : public TModuleTest
{
protected:
    DlgdkoiwbetalingTest() : TModuleTest("DlgdkoiwbetalingTest") {}
};

TEST_F(DlgdkoiwbetalingTest, AnotherMethodIsChosenFromTheListAndAVanishedOneIsUnknown)
{
    TQumoParamClientDataset wijzen(S("BETW"), FServer.Connection());
    wijzen.Open();
    // The dataset and its source are declared before the dialog, so they are destroyed after it
    // and the dialog never outlives what it looks up in.
    TDataSource bron(&wijzen);
    ASSERT_TRUE(wijzen.Locate(S("P_CODE"), S("OVER")));
    // The key is read from the list itself, so the test depends on the code OVER and not on a
    // number.
    const int overschrijving = wijzen.FieldByName(S("P_ID"))->AsInteger();

    TDKOIWBetalingAndereDialog dialog;
    dialog.SetTotaal(Currency(80));
    dialog.SetSaldo(Currency(30));
    dialog.SetWijze(S("Andere"));
    dialog.SetSource(&bron);
    EXPECT_EQ(dialog.windowTitle(), S("Betaling toevoegen; Andere"));
    // The label stays without a method name, unlike in the cash dialog, because the method is
    // chosen in the lookup edit next to it.
    EXPECT_EQ(dialog.LBetalingswijze->text(), S("Betalingswijze"));
    EXPECT_EQ(dialog.EBedrag->text(), S("30,00"));
    // No method yet.
    EXPECT_FALSE(dialog.ButOK->isEnabled());
    dialog.LEBetalingswijze->SetLookupID(overschrijving);
    EXPECT_TRUE(dialog.ButOK->isEnabled());
    // With a method chosen but an unreadable amount OK goes off again: both are needed.
    dialog.EBedrag->setText(S("geen"));
    EXPECT_FALSE(dialog.ButOK->isEnabled());
    dialog.EBedrag->setText(S("25"));
    TDKOBetaling betaling;
    dialog.FillBetaling(betaling);
    EXPECT_EQ(betaling.Bedrag(), Currency(25));
    EXPECT_EQ(betaling.Wijze()->ID(), overschrijving);
    EXPECT_EQ(betaling.Wijze()->Code(), S("OVER"));
    EXPECT_EQ(betaling.Wijze()->Description(), wijzen.FieldByName(S("P_OMSCHRIJVING"))->AsString());

    // The method left the list after it was chosen.
    wijzen.SetFilter(S("P_ID <> %1").arg(overschrijving));
    wijzen.SetFiltered(true);
    // A new payment is used, so that nothing of the method filled in earlier can pass for the
    // result. The key survives; the code and description fall back to fixed texts.
    TDKOBetaling weg;
    dialog.FillBetaling(weg);
    EXPECT_EQ(weg.Wijze()->ID(), overschrijving);
    EXPECT_EQ(weg.Wijze()->Code(), S("ONBEKEND"));
    EXPECT_EQ(weg.Wijze()->Description(), S("Onbekende betaalwijze"));
}

TEST_F(DlgdkoiwbetalingTest, AnOtherAmountDueNeedsANumberAndAReason)
{
    TQumoParamClientDataset redenen(S("DKRE"), FServer.Connection());
    redenen.Open();
    ASSERT_FALSE(redenen.IsEmpty());
    // Whichever reason comes first will do, as the test only needs an existing key.
    const int reden = redenen.FieldByName(S("P_ID"))->AsInteger();
    TDataSource bron(&redenen);
    TDKOIWTeBetalenAndereDialog dialog;
    dialog.SetSource(&bron);
    EXPECT_EQ(dialog.windowTitle(), S("Toevoegen 'Andere' te betalen bedragen"));
    // -1 stands for no reason chosen. A valid amount without a reason is refused, and so is a
    // reason with an unreadable amount; zero counts as a valid amount.
    const struct
    {
        const char* Bedrag;
        int Reden;
        bool Ok;
    } cases[] = {{"", -1, false}, {"12", -1, false}, {"abc", reden, false}, {"12,5", reden, true}, {"0", reden, true}};
    for (const auto& c : cases) {
        dialog.LEReden->SetLookupID(c.Reden);
        dialog.EBedrag->setText(S(c.Bedrag));
        EXPECT_EQ(dialog.ButOK->isEnabled(), c.Ok) << c.Bedrag << " " << c.Reden;
    }
    dialog.EBedrag->setText(S("12,5"));
    EXPECT_EQ(dialog.GetBedragTBAndere(), Sysutils::StrToCurr(S("12,5")));
    EXPECT_EQ(dialog.GetBedragTBAndereReden(), reden);
    // An unreadable amount reads as zero instead of raising an error, so a zero result alone
    // doesn't tell whether something valid was typed.
    dialog.EBedrag->setText(S("x"));
    EXPECT_EQ(dialog.GetBedragTBAndere(), Currency());
    dialog.LEReden->SetLookupID(-1);
    EXPECT_EQ(dialog.GetBedragTBAndereReden(), -1);
}

} // namespace
