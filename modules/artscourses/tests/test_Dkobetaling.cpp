// A pupil's payments screen opened from the list of enrolled pupils on the
// demo school: amounts due of each kind, payments through the wizards'
// amount dialogs, vouchers, the rentals marked paid at a zero balance, the
// attest change through job 238, the colours and the print; and its rules.

#include "Dkobetalingregels.h"
#include "Dkofixture.h"
#include "Dlgdkoandereacademie.h"
#include "Dlgdkoiwbetalingandere.h"
#include "Dlgdkoiwbetalingbedrag.h"
#include "Dlgdkoiwbetalingoplchk.h"
#include "Dlgdkonieuwebetaling.h"
#include "Dlgdkotypetebetalen.h"
#include "Frmdkobetaling.h"
#include "Frmdkobrowseinstellingen.h"
#include "Frmdkoleerlingen.h"
#include "artscourses/Dkoinschrijfgeldjobs.h"
#include "rtl/Literal.h"

#include "Colorbutton.h"
#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Dkobetalingregels;

// Id of the school these tests work in: SetUp stores it as the preference, Open looks it up as
// IS_ID, and the print test expects it back as the literal SC_ID=7702, which has to change along
// with it.
constexpr int cKunstacademie = 7702;
// LL_ID of the pupil Open takes by default. The birth date update and the expected print parameter
// spell out 13 themselves, so changing the constant alone does not move the tests to another
// pupil.
constexpr int cElla = 13;

// --- the rules ---------------------------------------------------------------------------

TEST(Dkobetalingregels, EachKindOfAmountDueAllowsWhatItsTableSays)
{
    // One row holds the type handed to Soort, the text expected for it and the eight flags. The
    // type is also streamed into the flag checks, so a failure names the kind it concerns.
    struct TGeval
    {
        int Type;
        const char* Tekst;
        bool Bewerkbaar, Verwijderbaar, Bedrag, Attest, DomeinZichtbaar, Domein, Reden, Zerozu;
    };
    // Types 0 and 4 share the same flags and differ only in text. Type 7 stands for a number
    // without an entry of its own: Soort must still return a usable record, with its own text and
    // only the two domain flags set.
    const TGeval gevallen[] = {
        {0, "Officiëel inschrijvingsgeld", true, false, false, true, true, false, false, true},
        {1, "Extra inschrijvingsgeld", true, true, true, false, true, true, false, false},
        {2, "Huur instrumenten", false, true, false, false, false, false, false, false},
        {3, "Andere", true, true, true, false, true, true, true, false},
        {4, "Inschrijvingsgeld experiment", true, false, false, true, true, false, false, true},
        {7, "(ongekend type)", false, false, false, false, true, true, false, false},
    };
    for (const TGeval& g : gevallen) {
        const TSoortTeBetalen& s = Soort(g.Type);
        // Both texts are turned into QString first, because EXPECT_EQ on two char pointers would
        // compare addresses instead of contents; fromUtf8 keeps the ë intact.
        EXPECT_EQ(QString::fromUtf8(s.Tekst), QString::fromUtf8(g.Tekst));
        EXPECT_EQ(s.Bewerkbaar, g.Bewerkbaar) << g.Type;
        EXPECT_EQ(s.Verwijderbaar, g.Verwijderbaar) << g.Type;
        EXPECT_EQ(s.BedragBewerkbaar, g.Bedrag) << g.Type;
        EXPECT_EQ(s.AttestKnop, g.Attest) << g.Type;
        EXPECT_EQ(s.DomeinZichtbaar, g.DomeinZichtbaar) << g.Type;
        EXPECT_EQ(s.DomeinBewerkbaar, g.Domein) << g.Type;
        EXPECT_EQ(s.RedenBewerkbaar, g.Reden) << g.Type;
        EXPECT_EQ(s.ZerozuKleur, g.Zerozu) << g.Type;
    }
}

// Covers the rules that need no form or database: code to payment method, the labels per method,
// first or later payment, the value of one voucher and the age limit for attest G.
TEST(Dkobetalingregels, MethodsVouchersAndTheAttestAge)
{
    EXPECT_EQ(Wijze(S("OPLCHK")), TWijze::Opleidingscheque);
    // The code with the suffix _E gives the same method as OPLCHK, so both get the voucher
    // treatment. CONT, although one of the fixed codes, falls under Andere.
    EXPECT_EQ(Wijze(S("OPLCHK_E")), TWijze::Opleidingscheque);
    EXPECT_EQ(Wijze(S("SPCUCHK")), TWijze::Sportcheque);
    EXPECT_EQ(Wijze(S("OVER")), TWijze::Overschrijving);
    EXPECT_EQ(Wijze(S("CONT")), TWijze::Andere);
    EXPECT_EQ(S(Paneel(TWijze::Opleidingscheque).ExtraDatumLabel), S("Datum lijst"));
    EXPECT_EQ(S(Paneel(TWijze::Overschrijving).ReferentieLabel), S("Ref. uittreksel"));
    EXPECT_EQ(S(Paneel(TWijze::Sportcheque).BedragLabel), S("Totaal bedrag"));
    EXPECT_TRUE(Paneel(TWijze::Sportcheque).ChequeBedrag);
    EXPECT_FALSE(Paneel(TWijze::Andere).Aantal);
    // QStringList compares element by element, so this fixes the order of the codes as well as
    // which ones are in the list.
    EXPECT_EQ(VasteCodes(), (QStringList{S("CONT"), S("CARD"), S("OVER"), S("OPLCHK"), S("SPCUCHK")}));

    // The moment of registration against which payment dates are weighed. A voucher dated 25
    // August, the same day, is a first payment; one dated the 26th came later. Cash on the 25th is
    // neither, so the method is decisive before the date is.
    const QDateTime aanmelding(QDate(2026, 8, 25), QTime(10, 0));
    EXPECT_EQ(GetSoortBetaling(S("OPLCHK"), QDate(2026, 8, 25), aanmelding), sbEerste);
    EXPECT_EQ(GetSoortBetaling(S("OPLCHK_E"), QDate(2026, 8, 26), aanmelding), sbLater);
    EXPECT_EQ(GetSoortBetaling(S("CONT"), QDate(2026, 8, 25), aanmelding), sbAndere);
    EXPECT_EQ(SoortBetalingTekst(sbEerste), S("Eerste betaling"));
    EXPECT_EQ(SoortBetalingTekst(sbLater), S("Later binnengebracht"));

    // 25.00 over 2 vouchers gives 12.50 each. A count of 0 must give a zero amount instead of a
    // division by zero.
    EXPECT_EQ(Dkobetalingregels::ChequeWaarde(Currency(25), 2), Currency::FromDouble(12.5));
    EXPECT_EQ(Dkobetalingregels::ChequeWaarde(Currency(25), 0), Currency());
    // What counts is the age reached in the calendar year: 2026 - 2002 = 24 still gets G, even
    // with a birthday on 31 December, while 2026 - 2001 = 25 does not.
    EXPECT_TRUE(BiedtAttestG(LeeftijdOpEindeJaar(QDate(2026, 12, 17), QDate(2002, 12, 31))));
    EXPECT_FALSE(BiedtAttestG(LeeftijdOpEindeJaar(QDate(2026, 1, 2), QDate(2001, 1, 1))));
}

// --- the screen --------------------------------------------------------------------------

class DkobetalingTest : public TModuleTest
{
protected:
    DkobetalingTest() : TModuleTest("DkobetalingTest") {}

    // The preference, the jobs and the changed rows are all in place before the module is loaded,
    // and so before a test opens a form that reads them.
    void SetUp() override
    {
        TModuleTest::SetUp();
        Adminprefs::VoorkeurInstelling() = cKunstacademie;
        // The attest change runs as a job on the server, so the test's own server has to know
        // these jobs before BVerander can have its effect.
        Dkoinschrijfgeldjobs::RegisterDkoinschrijfgeldJobs(FServer.Server());
        // These tests start from Ella's fee paid exactly: the card payment
        // and voucher that make her overpaid in the demo are left out.
        Exec(S("DELETE FROM DKOBETALING WHERE DIB_ID IN (32101, 32102)"));
        LoadModule("artscourses");
    }

    // Deletes the forms a test left open, and only then lets the base class take down what they
    // were working on.
    void TearDown() override
    {
        // Deleting one form may destroy another that is still in the list. A QPointer turns null
        // when its object goes, and deleting null does nothing, so no form is deleted twice.
        // Working on a copy also keeps the loop apart from the manager's own list.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        TModuleTest::TearDown();
    }

    // Ella's payments, through the link of the list of enrolled pupils.
    TDKOBetalingForm* Open(int leerling = cElla, int inschrijving = 14001)
    {
        // Goes the way a user goes: the list from the menu, the school in its master browser, this
        // year, the pupil, the link. Each step narrows what the next one can find, so the order
        // matters.
        auto* lijst = OpenFromMenu<TDKOIngeschrevenLeerlingenForm>();
        if (lijst == nullptr)
            return nullptr;
        auto* instellingen = dynamic_cast<TDKOBrowseLeerlingInstellingenForm*>(lijst->GetMasterBrowserForm());
        // EXPECT with a separate return is used here because the ASSERT macros return without a
        // value and so do not compile in a function that returns a pointer. Callers do the ASSERT
        // on the result.
        EXPECT_NE(instellingen, nullptr);
        if (instellingen == nullptr)
            return nullptr;
        // The school must be the current row of the master browser before the pupil is looked up
        // in the list below it.
        EXPECT_TRUE(instellingen->MainDataSet()->Locate(S("IS_ID"), cKunstacademie));
        lijst->RBDitJaar()->click();
        EXPECT_TRUE(lijst->CDSLeerlingen()->Locate(S("LL_ID"), leerling));
        // The link opens for the current row of the list, hence the Locate just before. If no form
        // comes, the texts of the dialogs shown meanwhile are printed as the likely reason.
        auto* form = dynamic_cast<TDKOBetalingForm*>(lijst->OpenFormLink(S("Betalingen")));
        EXPECT_NE(form, nullptr) << FDialogs.Texts().join(S("|")).toStdString();
        // A pupil can have several enrolments, each with its own balance row. Standing on the
        // right one decides which amounts due and payments the tests see.
        if (form)
            EXPECT_TRUE(form->CDSSaldos()->Locate(S("IU_ID"), inschrijving));
        return form;
    }

    // Finds a child widget by object name and type, at any depth, for controls that are not
    // reached through a member of the form. The callers use the pointer at once, so name and type
    // must match exactly.
    template <class T>
    static T* Control(QWidget* form, const char* naam)
    {
        auto* control = form->findChild<T*>(S(naam));
        EXPECT_NE(control, nullptr) << naam;
        return control;
    }

    // QPushButton::click does nothing on a disabled button and reports nothing either, so a test
    // notices that only through the checks that follow.
    static void Klik(QWidget* form, const char* knop) { Control<QPushButton>(form, knop)->click(); }

    // A new amount due of the kind the type dialog gives (nullptr: cancelled).
    static bool NieuwTeBetalen(TDKOBetalingForm* form, QRadioButton* TDKOTypeTeBetalenDialog::*keuze)
    {
        // The click opens a modal dialog and the second function answers it while it is open. The
        // result tells that the dialog appeared, not that it was accepted: the cancelled case is
        // expected to return true as well.
        return Modaldialogs::WithModal<TDKOTypeTeBetalenDialog>([form] { Klik(form, "BNieuwTeBetalen"); },
                                                                [keuze](TDKOTypeTeBetalenDialog& d) {
                                                                    // The choice is a pointer to a member of the dialog
                                                                    // class, applied to the dialog that has just opened.
                                                                    // Null has to be caught first, as it cannot be
                                                                    // applied to an object.
                                                                    if (keuze == nullptr) {
                                                                        d.reject();
                                                                        return;
                                                                    }
                                                                    (d.*keuze)->setChecked(true);
                                                                    d.accept();
                                                                });
    }

    // Looks the id up by type and code, so the tests do not depend on the numbering of the code
    // table. MIN reduces several rows with the same code to one value.
    int Code(const char* type, const char* code)
    {
        return Value(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = '%1' AND P_CODE = '%2'").arg(S(type), S(code)))
            .toInt();
    }

    // Amounts are stored as whole numbers of ten-thousandths: 25.00 is 250000. Comparing this with
    // Currency::Raw() checks the column exactly, without passing through a floating-point number.
    qint64 Raw(const QString& sql) { return Value(sql).toLongLong(); }
};

// Follows the balance of one enrolment through a cancelled choice, a refused save and two stored
// charges: 0, then 15, then 35.
TEST_F(DkobetalingTest, AnOtherChargeNeedsItsReasonAndACancelledChoiceAddsNothing)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("DKO Betalingen"));
    EXPECT_EQ(form->TabCaption(), S("Betalingen"));
    TDataSet& teBetalen = *form->CDSTeBetalen();
    ASSERT_EQ(teBetalen.RecordCount(), 1);
    EXPECT_EQ(teBetalen.FieldByName(S("DKT_TYPE_OMSCHRIJVING"))->AsString(), S("Officiëel inschrijvingsgeld"));
    // Zero because SetUp removed the two payments that would otherwise exceed the fee; the
    // balances further on count from here.
    EXPECT_EQ(form->CDSSaldos()->FieldByName(S("SALDO"))->AsCurrency(), Currency());
    // The official fee keeps its amount and cannot go; its attest changes.
    EXPECT_TRUE(form->EDBedragTeBetalen->isReadOnly());
    EXPECT_FALSE(Control<QPushButton>(form, "BVerwijderTeBetalen")->isEnabled());
    EXPECT_TRUE(form->BVerander->isEnabled());

    // Cancelled: no new row.
    EXPECT_TRUE(NieuwTeBetalen(form, nullptr));
    // Cancelling must leave the dataset browsing. A row left in insert state would not show in the
    // table but would be stored by the next save.
    EXPECT_EQ(teBetalen.State(), dsBrowse);
    EXPECT_EQ(teBetalen.RecordCount(), 1);

    // "Andere": refused without reason, stored with one.
    ASSERT_TRUE(NieuwTeBetalen(form, &TDKOTypeTeBetalenDialog::RBAndere));
    ASSERT_EQ(teBetalen.State(), dsInsert);
    EXPECT_EQ(teBetalen.FieldByName(S("DKT_TYPE"))->AsInteger(), TypeAndere);
    // A charge of this kind gets the attest code NVT by itself; nothing in the test chooses one.
    EXPECT_EQ(teBetalen.FieldByName(S("DKT_ATTEST_FKP"))->AsInteger(), Code("DKKA", "NVT"));
    EXPECT_TRUE(form->LUReden->isEnabled());
    Typing::Type(form->EDBedragTeBetalen, S("15"));
    Klik(form, "BBewarenTeBetalen");
    EXPECT_EQ(FDialogs.Last().Text, S("Bij type 'Andere' moet het veld 'Reden aanrekening' ingevuld worden."));
    // The refused save keeps the new row open with the 15 already typed, so adding the reason and
    // pressing the button again is enough.
    EXPECT_EQ(teBetalen.State(), dsInsert);
    form->LUReden->SetLookupID(Code("DKRE", "HUUR"));
    Klik(form, "BBewarenTeBetalen");
    // Reads the table itself, so the check holds only if the row was really stored and not just
    // shown. Type 3 singles out the new row among those of the enrolment.
    EXPECT_EQ(Raw(S("SELECT DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001 AND DKT_TYPE = 3")),
              Currency(15).Raw())
        << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Value(S("SELECT DKT_REDEN_FKP FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001 AND DKT_TYPE = 3")).toInt(),
              Code("DKRE", "HUUR"));
    EXPECT_EQ(form->CDSSaldos()->FieldByName(S("SALDO"))->AsCurrency(), Currency(15));
    // Saving changes the balances; the screen must still stand on the same enrolment afterwards,
    // or the next charge would go to another one.
    EXPECT_EQ(form->CDSSaldos()->FieldByName(S("IU_ID"))->AsInteger(), 14001);

    // An extra fee.
    ASSERT_TRUE(NieuwTeBetalen(form, &TDKOTypeTeBetalenDialog::RBExtra));
    EXPECT_EQ(teBetalen.FieldByName(S("DKT_TYPE"))->AsInteger(), TypeExtra);
    EXPECT_FALSE(form->LUReden->isEnabled());
    Typing::Type(form->EDBedragTeBetalen, S("20"));
    Klik(form, "BBewarenTeBetalen");
    // The official fee, the other charge and the extra fee make three rows, and 0 + 15 + 20 gives
    // the balance of 35 checked next.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = 14001")).toInt(), 3);
    EXPECT_EQ(form->CDSSaldos()->FieldByName(S("SALDO"))->AsCurrency(), Currency(35));
}

TEST_F(DkobetalingTest, VouchersAreCountedAndTheirValueFollowsTheAmount)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // 1340000 is 134.00. With 104.00 already paid that leaves 30.00 open, exactly three vouchers
    // of 10.
    Exec(S("UPDATE DKOTEBETALEN SET DKT_BEDRAG = 1340000 WHERE DKT_ID = 14001"));
    // The update went straight to the database, past the form, so the form has to read its data
    // again before the dialogs can offer the new balance.
    form->Vernieuwen();
    TDataSet& betaald = *form->CDSBetaald();
    const int voor = betaald.RecordCount();

    // 3 vouchers of 10 euro through the new-payment dialog and the voucher dialog.
    bool getoond = false;
    EXPECT_TRUE(Modaldialogs::WithModal<TDKONieuweBetalingDialog>(
        [form] { Klik(form, "BNieuweBetaling"); },
        [&](TDKONieuweBetalingDialog& d) {
            EXPECT_EQ(d.windowTitle(), S("Toevoegen nieuwe betaling"));
            // The bank card is preselected. The test of the missing code relies on this, as it
            // presses next without choosing a method.
            EXPECT_EQ(d.RGBetalingswijze->checkedId(), TDKONieuweBetalingDialog::kBankkaart);
            d.RGBetalingswijze->button(TDKONieuweBetalingDialog::kOpleidingscheque)->click();
            // A cancelled amount dialog leaves this one open.
            EXPECT_TRUE(Modaldialogs::WithModal<TDKOIWbetalingOplChequeDialog>(
                [&d] { d.BVolgende->click(); }, [](TDKOIWbetalingOplChequeDialog& c) { c.reject(); }));
            EXPECT_TRUE(d.isVisible());
            // The inner result is kept in a variable and checked once the outer dialog has ended.
            // Nothing here closes the outer dialog after this: OK in the voucher dialog has to end
            // both.
            getoond = Modaldialogs::WithModal<TDKOIWbetalingOplChequeDialog>(
                [&d] { d.BVolgende->click(); },
                [](TDKOIWbetalingOplChequeDialog& c) {
                    // The voucher dialog receives the method's name and the open balance from the
                    // screen: 134.00 - 104.00 = 30.00.
                    EXPECT_EQ(c.FWijze, S("Opleidingscheque"));
                    EXPECT_EQ(c.FSaldo, Currency(30));
                    c.RB10->click();
                    c.EAantal->setValue(3);
                    c.ENummer->setText(S("OC-1"));
                    c.ButOK->click();
                });
        }));
    EXPECT_TRUE(getoond);
    // The dialogs only fill in a new row; the payment reaches the table when BBewarenBetaling is
    // pressed below.
    ASSERT_EQ(betaald.State(), dsInsert) << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(betaald.FieldByName(S("DIB_ONTVANGENDOOR"))->AsInteger(), form->GetUID());
    EXPECT_EQ(form->LExtraDatum->text(), S("Datum lijst"));
    EXPECT_EQ(form->LBedrag->text(), S("Totaal bedrag"));
    Klik(form, "BBewarenBetaling");
    EXPECT_EQ(betaald.RecordCount(), voor + 1) << FDialogs.Texts().join(S("|")).toStdString();
    // The count of 3 identifies the new payment. Its amount is the total, 3 x 10.00, and not the
    // value of one voucher.
    EXPECT_EQ(Raw(S("SELECT DIB_BEDRAG FROM DKOBETALING WHERE DIB_DKOINUIT_FK = 14001 AND DIB_AANTAL = 3")),
              Currency(30).Raw());
    EXPECT_EQ(Value(S("SELECT DIB_REFERENTIE FROM DKOBETALING WHERE DIB_DKOINUIT_FK = 14001 AND DIB_AANTAL = 3")).toString(),
              S("OC-1"));
    EXPECT_EQ(form->CDSSaldos()->FieldByName(S("SALDO"))->AsCurrency(), Currency());

    // A stored 25.00 for 2 vouchers is 12.50 each, no button checked; a
    // count of 0 is refused.
    const int id = Value(S("SELECT DIB_ID FROM DKOBETALING WHERE DIB_DKOINUIT_FK = 14001 AND DIB_AANTAL = 3")).toInt();
    // The id was fetched before this update because the row is recognised by its count of 3, which
    // changes to 2 here.
    Exec(S("UPDATE DKOBETALING SET DIB_BEDRAG = 250000, DIB_AANTAL = 2 WHERE DIB_ID = %1").arg(id));
    form->Vernieuwen();
    ASSERT_TRUE(betaald.Locate(S("DIB_ID"), id));
    // The form derives the value of one voucher from total and count: 25.00 / 2 = 12.50, which
    // matches none of the buttons for 5, 10 and 25.
    EXPECT_EQ(form->ChequeWaarde(), Currency::FromDouble(12.5));
    EXPECT_FALSE(form->RBCheque5->isChecked() || form->RBCheque10->isChecked() || form->RBCheque25->isChecked());
    // A value button: the amount follows the count.
    form->RBCheque5->click();
    // Choosing a value recalculates the total with the count already there, 2 x 5.00. Changing the
    // count does the same with the chosen value, 4 x 5.00 = 20.00.
    EXPECT_EQ(betaald.FieldByName(S("DIB_BEDRAG"))->AsCurrency(), Currency(10));
    Typing::Type(form->EDAantal, S("4"));
    EXPECT_EQ(betaald.FieldByName(S("DIB_BEDRAG"))->AsCurrency(), Currency(20));
    Typing::Type(form->EDAantal, S("0"));
    Klik(form, "BBewarenBetaling");
    EXPECT_EQ(FDialogs.Last().Text, S("Het aantal opleidings- of cultuurcheques moet positief zijn"));
    // Still 2: the refused save wrote nothing, and the 4 typed in between was never saved either.
    EXPECT_EQ(Value(S("SELECT DIB_AANTAL FROM DKOBETALING WHERE DIB_ID = %1").arg(id)).toInt(), 2);
}

// Checks what the picker for other methods offers, then what happens when the code of a fixed
// method cannot be found.
TEST_F(DkobetalingTest, TheOtherMethodsListLeavesTheFixedOnesOutAndAMissingCodeIsSaid)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    QStringList aangeboden;
    EXPECT_TRUE(Modaldialogs::WithModal<TDKONieuweBetalingDialog>(
        [form] { Klik(form, "BNieuweBetaling"); },
        [&](TDKONieuweBetalingDialog& d) {
            d.RGBetalingswijze->button(TDKONieuweBetalingDialog::kAndere)->click();
            // The dialog is awaited under its base class and then cast, so that a different
            // payment dialog shows up as a failed check on the type.
            Modaldialogs::WithModal<TDKOIWbetalingDialog>([&d] { d.BVolgende->click(); },
                                                          [&](TDKOIWbetalingDialog& a) {
                                                              // What the method picker of the dialog offers.
                                                              auto* andere = dynamic_cast<TDKOIWBetalingAndereDialog*>(&a);
                                                              ASSERT_NE(andere, nullptr);
                                                              TDataSet* lijst = andere->FSource->DataSet();
                                                              for (lijst->First(); !lijst->Eof(); lijst->Next())
                                                                  aangeboden << lijst->FieldByName(S("P_CODE"))->AsString();
                                                              // Two modal dialogs are open at this point. The
                                                              // inner one has to end first, then control returns
                                                              // to the outer handler, which closes its own.
                                                              a.reject();
                                                          });
            d.reject();
        }));
    EXPECT_TRUE(aangeboden.contains(S("FACT"))) << aangeboden.join(u'|').toStdString();
    // This code is not among the fixed ones, so it stays on offer here although it is treated as
    // the same method as OPLCHK.
    EXPECT_TRUE(aangeboden.contains(S("OPLCHK_E")));
    for (const QString& vast : VasteCodes())
        EXPECT_FALSE(aangeboden.contains(vast)) << vast.toStdString();
    EXPECT_EQ(form->CDSBetaald()->State(), dsBrowse);

    // Without the code "CARD" in the code table the bank card cannot be paid.
    Exec(S("UPDATE PARMTAB SET P_CODE = 'KAART' WHERE P_TYPE = 'BETW' AND P_CODE = 'CARD'"));
    // The form stays open while the code is renamed, so the lookup has to notice a change made
    // after the screen was opened.
    EXPECT_TRUE(Modaldialogs::WithModal<TDKONieuweBetalingDialog>(
        [form] { Klik(form, "BNieuweBetaling"); },
        [&](TDKONieuweBetalingDialog& d) {
            Modaldialogs::WithModal<TDKOIWBetalingBedragDialog>([&d] { d.BVolgende->click(); },
                                                                [](TDKOIWBetalingBedragDialog& b) {
                                                                    Typing::Type(b.EBedrag, S("5"));
                                                                    b.ButOK->click();
                                                                });
            EXPECT_EQ(FDialogs.Last().Text, S("Code betaling niet gevonden"));
            // After the message the choice of method is still open, so another one can be taken;
            // the test has to close it itself.
            EXPECT_TRUE(d.isVisible());
            d.reject();
        }));
    EXPECT_EQ(form->CDSBetaald()->State(), dsBrowse);
}

TEST_F(DkobetalingTest, AZeroBalanceMarksTheRentalsOfThatEnrolmentPaid)
{
    // The fixture hands its SQL to the function given here, which runs it on the test's database.
    // All rows must be there before Open, since the form reads them while opening.
    ASSERT_TRUE(Dkofixture::Laad("dkoinuit.sql", [this](const QString& sql) { Exec(sql); }));
    Exec(S("INSERT INTO DKOHUURINSTRUMENT (DHI_ID, DHI_INUIT_FK, DHI_HUURGELD) VALUES (30911, 14001, 100000)"));
    // 1040100 is 104.01 against 104.00 paid, which leaves the smallest possible balance that is
    // not zero.
    Exec(S("UPDATE DKOTEBETALEN SET DKT_BEDRAG = 1040100 WHERE DKT_ID = 14001"));
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Ella's enrolments: the demo's of 2025 and 2026 and the fixture's.
    EXPECT_EQ(form->CDSSaldos()->RecordCount(), 3);
    ASSERT_TRUE(form->CDSSaldos()->Locate(S("IU_ID"), 14001));
    EXPECT_EQ(form->CDSSaldos()->FieldByName(S("SALDO"))->AsCurrency(), Currency::FromDouble(0.01));
    // Makes one cash payment from start to finish: method, amount, then the save on the form. The
    // save comes after the modal call because the new row is complete only when the dialogs are
    // gone.
    const auto betaal = [&](const char* bedrag) {
        EXPECT_TRUE(Modaldialogs::WithModal<TDKONieuweBetalingDialog>(
            [form] { Klik(form, "BNieuweBetaling"); },
            [&](TDKONieuweBetalingDialog& d) {
                d.RGBetalingswijze->button(TDKONieuweBetalingDialog::kContant)->click();
                Modaldialogs::WithModal<TDKOIWBetalingBedragDialog>([&d] { d.BVolgende->click(); },
                                                                    [&](TDKOIWBetalingBedragDialog& b) {
                                                                        Typing::Type(b.EBedrag, S(bedrag));
                                                                        b.ButOK->click();
                                                                    });
            }));
        Klik(form, "BBewarenBetaling");
    };
    // 0.01 short of zero: nothing marked.
    betaal("0");
    // The payment of 0 goes through the same save but leaves 0.01 open, so saving alone is not
    // what marks a rental. In this column - means unpaid and + paid.
    EXPECT_EQ(Value(S("SELECT DHI_BETAALD FROM DKOHUURINSTRUMENT WHERE DHI_ID = 30911")).toString(), S("-"))
        << FDialogs.Texts().join(S("|")).toStdString();
    // The amount is typed with a decimal comma. It brings the balance to exactly 0.00, and that
    // marks the rental of 14001.
    betaal("0,01");
    EXPECT_EQ(form->CDSSaldos()->FieldByName(S("SALDO"))->AsCurrency(), Currency());
    EXPECT_EQ(Value(S("SELECT DHI_BETAALD FROM DKOHUURINSTRUMENT WHERE DHI_ID = 30911")).toString(), S("+"))
        << FDialogs.Texts().join(S("|")).toStdString();
    // The rental of the pupil's other enrolment stays unpaid.
    EXPECT_EQ(Value(S("SELECT DHI_BETAALD FROM DKOHUURINSTRUMENT WHERE DHI_ID = 18911")).toString(), S("-"));
}

TEST_F(DkobetalingTest, TheAttestChangeOffersGUpTo24AndJob238RecomputesTheFee)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // Ella's enrolment of 2026 (the demo has one of 2025 too), chosen again
    // whenever the list is read again.
    ASSERT_TRUE(form->CDSSaldos()->Locate(S("IU_ID"), 14001));
    // Gives Ella another birth date and returns the attest codes then offered. The dialog is
    // always cancelled, so the calls leave no attest behind, but the last birth date does stay in
    // the table.
    const auto aangeboden = [&](const char* geboren) -> QStringList {
        Exec(S("UPDATE LEERLING SET LL_GEBOORTEDATUM = '%1' WHERE LL_ID = 13").arg(S(geboren)));
        // The list reads the birth date again.
        dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet()->Refresh();
        // A refresh may leave the list on another row. The payments screen takes its pupil from
        // that list, so Ella is chosen again first and her enrolment after that.
        EXPECT_TRUE(dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())->MainDataSet()->Locate(S("LL_ID"), cElla));
        EXPECT_TRUE(form->CDSSaldos()->Locate(S("IU_ID"), 14001));
        QStringList codes;
        Modaldialogs::WithModal<TVeranderAttestDialog>([form] { form->BVerander->click(); },
                                                        [&](TVeranderAttestDialog& d) {
                                                            // The codes are read from the form's dataset while
                                                            // the dialog is open, as that is when the list
                                                            // belongs to the pupil's present age.
                                                            TDataSet* lijst = form->CDSSelectAttest();
                                                            for (lijst->First(); !lijst->Eof(); lijst->Next())
                                                                codes << lijst->FieldByName(S("P_CODE"))->AsString();
                                                            d.reject();
                                                        });
        return codes;
    };
    // For the enrolment of 2026, 2002 gives 24 and 2001 gives 25, on either side of the limit.
    EXPECT_TRUE(aangeboden("2002-05-01").contains(S("G")));
    EXPECT_FALSE(aangeboden("2001-05-01").contains(S("G")));
    // Being the last call, this also leaves Ella a child who turns 12 in 2026, and the youth fee
    // expected below depends on that.
    EXPECT_TRUE(aangeboden("2014-05-01").contains(S("NVT")));

    // The social tariff: the attest and the youth fee under reduction.
    const int soc = Code("DKKA", "SOC");
    EXPECT_TRUE(Modaldialogs::WithModal<TVeranderAttestDialog>([form] { form->BVerander->click(); },
                                                               [&](TVeranderAttestDialog& d) {
                                                                   // Accepting takes the current row of the dataset, so
                                                                   // moving to SOC is how the attest is chosen.
                                                                   ASSERT_TRUE(form->CDSSelectAttest()->Locate(S("P_ID"), soc));
                                                                   d.accept();
                                                               }));
    EXPECT_EQ(Value(S("SELECT DKT_ATTEST_FKP FROM DKOTEBETALEN WHERE DKT_ID = 14001")).toInt(), soc)
        << FDialogs.Texts().join(S("|")).toStdString();
    EXPECT_EQ(Raw(S("SELECT DKT_BEDRAG FROM DKOTEBETALEN WHERE DKT_ID = 14001")), Currency(70).Raw());
    // The form shows the new fee without a call to Vernieuwen from the test: it has to read the
    // row again itself once the job has changed it.
    EXPECT_EQ(form->CDSTeBetalen()->FieldByName(S("DKT_BEDRAG"))->AsCurrency(), Currency(70));
    EXPECT_EQ(form->CDSSaldos()->FieldByName(S("IU_ID"))->AsInteger(), 14001);
}

TEST_F(DkobetalingTest, WarresVouchersCameWithHisEnrolmentAndLaterAndHisRentIsOpen)
{
    // The demo's payments of Warre: his web enrolment's vouchers on the
    // day he registered, 5.00 cash at the desk the day before, one more in
    // October, and the rent still open.
    auto* form = Open(14, 14002);
    ASSERT_NE(form, nullptr);
    // The rent is what remains open, so the balance equals an amount due that nobody has paid yet.
    EXPECT_EQ(form->CDSSaldos()->FieldByName(S("SALDO"))->AsCurrency(), Currency(10));
    TDataSet& betaald = *form->CDSBetaald();
    ASSERT_TRUE(betaald.Locate(S("DIB_ID"), 30931));
    // The label follows the current payment row; each Locate below moves to another row and
    // expects another text. For the cash payment it stays empty, since first or later is said of
    // vouchers only.
    EXPECT_EQ(form->LWanneerBetaald->text(), S("Eerste betaling"));
    // The mask looks at the lowest bit alone, so other flags on the payment do not disturb the
    // check.
    EXPECT_EQ(betaald.FieldByName(S("DIB_FLAGS"))->AsInteger() & 1, 1);
    EXPECT_TRUE(form->RBCheque10->isChecked());
    ASSERT_TRUE(betaald.Locate(S("DIB_ID"), 30932));
    EXPECT_EQ(form->LWanneerBetaald->text(), S("Later binnengebracht"));
    ASSERT_TRUE(betaald.Locate(S("DIB_ID"), 14003));
    EXPECT_EQ(form->LWanneerBetaald->text(), QString());
    TDataSet& teBetalen = *form->CDSTeBetalen();
    ASSERT_TRUE(teBetalen.Locate(S("DKT_ID"), 30931));
    EXPECT_EQ(teBetalen.FieldByName(S("DKT_TYPE_OMSCHRIJVING"))->AsString(), S("Huur instrumenten"));
    // The reverse of the official fee: a rental can be removed but has no attest to change, as in
    // the table of kinds.
    EXPECT_TRUE(Control<QPushButton>(form, "BVerwijderTeBetalen")->isEnabled());
    EXPECT_FALSE(form->BVerander->isEnabled());
    EXPECT_EQ(Value(S("SELECT DHI_BETAALD FROM DKOHUURINSTRUMENT WHERE DHI_ID = 30931")).toString(), S("-"));
}

TEST_F(DkobetalingTest, TheColoursGoThroughThePreferenceTabAndThePrintShowsTheLines)
{
    auto* form = Open();
    ASSERT_NE(form, nullptr);
    // The colours of a form without saved settings. The tests below rely on sbLater starting with
    // a value other than the one chosen there.
    EXPECT_EQ(form->Kleur(sbEerste), 65280);
    EXPECT_EQ(form->Kleur(sbLater), 65535);
    EXPECT_EQ(form->Kleur(sbAndere), Adminprefs::clWindow);
    // The frame works on a copy: Load takes the colours from the form, the button changes the
    // frame only, and Save passes them back. SetForm has to come first, as the frame has no form
    // of its own.
    TBetalingSettingsFrame frame;
    frame.SetForm(form);
    EXPECT_EQ(frame.GetTabCaption(), S("DKO Betalingen"));
    frame.Load();
    // Loading must not count as a change, or the tab would ask to be saved without anyone touching
    // it.
    EXPECT_FALSE(frame.Modified());
    frame.BKleurChequeB->SetColor(0x00FF00FF);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    EXPECT_EQ(form->Kleur(sbLater), 0x00FF00FF);
    // Kept with the screen's settings.
    form->SaveFormSettings();
    // A second form made from the class name shows that the colour comes back from the stored
    // settings and not from the first form's memory.
    auto* ander = dynamic_cast<TDKOBetalingForm*>(Mgrdock::NewQumoForm(nullptr, TDKOBetalingForm::StaticClassName()));
    ASSERT_NE(ander, nullptr);
    ander->RestoreFormSettings();
    EXPECT_EQ(ander->Kleur(sbLater), 0x00FF00FF);
    // The form was created without a parent and has served its purpose, so the test deletes it
    // here.
    delete ander;

    QStringList params;
    // Catches the parameters the form gives to the print, to be checked after the export has run.
    form->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    // The directory disappears with this object, so the PDF has to be read before the test
    // function ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(S("betaling.pdf"));
    form->ReportExport(S("Overzicht betaling"), S("PDF"), pdf, false);
    const QString tekst = Pdftext::Text(pdf);
    // The PDF must show both sides, due and paid, with their totals. Only the presence of each
    // text is checked, not its place on the page.
    for (const char* verwacht : {"Overzicht betaling", "Officiëel inschrijvingsgeld", "Muziek", "Totaal te betalen",
                                 "Bancontact", "Totaal betaald", "104"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
    // The parameters carry the pupil, the school and the enrolment chosen in Open, so they also
    // show that the print concerns the row on screen.
    for (const char* param : {"LL_ID=13", "SC_ID=7702", "IU_ID=14001", "DIU_ID=14001"})
        EXPECT_TRUE(params.contains(S(param))) << param << " in " << params.join(u'|').toStdString();
}

} // namespace
