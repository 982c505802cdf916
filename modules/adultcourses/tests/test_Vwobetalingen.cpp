// The payments tab of an enrolment, opened by class name through the form
// manager over a list of the demo centre's enrolments and driven through
// its widgets: a new payment's defaults and reference, the training-voucher
// rules and their spreading over the careers, taking vouchers back, the
// lock of exported payments, the card payment, the fee exemption, the
// print and the preference page.

#include "Dlgvwokeuzereftxbetaling.h"
#include "Dlgvwoselectvrijstellingig.h"
#include "Frmvwobetalingen.h"
#include "Regadultcourses.h"
#include "Terminalpeer.h"
#include "Vwobancontact.h"
#include "rtl/Literal.h"
#include "types/Qumoadmindbparams.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Keys of the payment methods that the tests choose in the lookup or write into payments directly.
constexpr int cContant = 97901;
constexpr int cKaart = 97902;
constexpr int cOplchk = 97903;
constexpr int cOplchkE = 97904;
constexpr int cOverschrijving = 97905;
// The same number as cContant but a key of another table: this one is a payment terminal.
constexpr int cTerminal = 97901;

// Enrolment 97405 gets three careers: A on the NT2 module (accepts
// vouchers, 120 lesson periods), B on Spanish (accepts none) and C on a
// later NT2 class; 97403 has the demo payments and references.
constexpr int cInschrijving = 97405;
// Career A is already in the test database and happens to share its number with the enrolment. B
// and C are added in SetUp. Their ids rise from A to C, the order in which the vouchers are
// spread.
constexpr int cA = 97405;
constexpr int cB = 98791;
constexpr int cC = 98792;

// Fixture for a tab that normally hangs under an enrolment screen. It replaces that master by an
// in-memory list, sets up three careers with known fees, and offers helpers that write and read
// the database directly, so that results can be compared with what was really stored.
class VwobetalingenTest : public TModuleTest
{
protected:
    VwobetalingenTest() : TModuleTest("VwobetalingenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        Regadultcourses::RegisterForms(FormManager());
        // The bridge's address of a terminal comes from the server.
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
        // The later class is a copy of class 97403 with new dates, code and description. Copying
        // the foreign keys keeps it on the same module, so career C accepts vouchers just as A
        // does.
        Exec(S("INSERT INTO VWOINGMODULEVARIANT (IMV_ID, IMV_INGOPLEIDINGSVARIANT_FK, IMV_VWOMODULEVARIANT_FK, "
               "IMV_VWOKLAS_FK, IMV_AFKORTING, IMV_OMSCHRIJVING, IMV_VAN, IMV_TOT, IMV_LESVAN, IMV_LESTOT, IMV_MAXLEERLINGEN) "
               "SELECT 98790, IMV_INGOPLEIDINGSVARIANT_FK, IMV_VWOMODULEVARIANT_FK, IMV_VWOKLAS_FK, 'NT2A1-27', "
               "'NT2 A1 voorjaar', '2027-02-01', '2027-06-15', '2027-02-01', '2027-06-15', 15 "
               "FROM VWOINGMODULEVARIANT WHERE IMV_ID = 97403"));
        Exec(S("INSERT INTO VWOLOOPBAAN (VL_ID, VL_VWOINSCHRIJVING_FK, VL_INGMODULEVARIANT_FK, VL_VWOTARIEF_FK, VL_VAN, "
               "VL_TOT, VL_FLAGS) VALUES (98791, 97405, 97404, 97401, '2026-09-08', '2027-06-15', 0), "
               "(98792, 97405, 98790, 97401, '2027-02-01', '2027-06-15', 0)"));
        // Comes after the inserts, because Loopbanen updates existing rows and would pass over B
        // and C if they were not there yet. This is the starting state for the tests: 60, 80 and
        // 80 euro due, with 50 of C already paid by others.
        Loopbanen({{cA, 60, 0, ""}, {cB, 80, 0, ""}, {cC, 80, 50, ""}});
    }

    void TearDown() override
    {
        // The timeout belongs to Vwobancontact and not to this fixture, so it would carry over
        // into the next test if it were not set here.
        Vwobancontact::SetVerkoopTimeout(120000);
        // Guarded copies, since deleting a form may take others with it and also changes the list
        // being walked.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        // The list goes after the forms, because an open tab still reads its master record from
        // it.
        FLijst.reset();
        TModuleTest::TearDown();
    }

    // The state of one career in whole euros: the fee, the part paid by other payers, and the
    // arrangement codes separated by commas.
    struct TLoopbaan
    {
        int ID;
        int Gelden;
        int Betaald;
        const char* Codes;
    };

    void Loopbanen(const QList<TLoopbaan>& loopbanen)
    {
        // These two columns hold amounts times 10000, so 60 euro is written as 600000. The
        // multiplication is done in 64 bits because a 32-bit int would overflow from 214749 euro
        // on.
        for (const TLoopbaan& l : loopbanen)
            Exec(S("UPDATE VWOLOOPBAAN SET VL_INSCHRIJVINGSGELD = %1, VL_BETAALDVIADERDEPARTIJ = %2, "
                   "VL_DERDEBETALERREGELINGEN = '%3' WHERE VL_ID = %4")
                     .arg(qint64(l.Gelden) * 10000)
                     .arg(qint64(l.Betaald) * 10000)
                     .arg(S(l.Codes))
                     .arg(l.ID));
    }

    // Paid by other payers and their codes, per career A, B, C.
    QStringList Verdeling()
    {
        return Rows(S("SELECT VL_ID, COALESCE(VL_BETAALDVIADERDEPARTIJ, 0) / 10000, COALESCE(VL_DERDEBETALERREGELINGEN, '') "
                      "FROM VWOLOOPBAAN WHERE VL_VWOINSCHRIJVING_FK = 97405 ORDER BY VL_ID"));
    }

    // Writes a payment past the screen and the server's checks, as a given starting point. The
    // amount is in plain euros here, unlike the career columns. By default it is not exported, has
    // no vouchers and carries -1 for no reference. Call it before Open, so that the tab loads it.
    void Betaling(int id, int vwi, int methode, double bedrag, int flags = 0, int exportFlag = 0, int aantal = 0)
    {
        Exec(S("INSERT INTO VWOBETALING (VWB_ID, VWB_VWOINSCHRIJVING_FK, VWB_BETAALWIJZE_FKP, VWB_BEDRAG, VWB_BETAALDOP, "
               "VWB_FLAGS, VWB_ONTVANGENDOOR, VWB_EXPORTFLAG, VWB_AANTALCHEQUES, VWB_REFERENTIETALLIX) VALUES "
               "(%1, %2, %3, %4, '2026-09-20T10:00:00.000', %5, 1, %6, %7, -1)")
                 .arg(id)
                 .arg(vwi)
                 .arg(methode)
                 .arg(bedrag)
                 .arg(flags)
                 .arg(exportFlag)
                 .arg(aantal));
    }

    // The tab over the list of the demo enrolments, on `vwi`.
    TVWOBetalingenForm* Open(int vwi)
    {
        FLijst = std::make_unique<TQumoClientDataSet>();
        // The three fields the list offers to the tab: enrolment, institution and enrolment date.
        // The institution cannot be left out, as the test of the refused master shows.
        FLijst->FieldDefs().Add(S("VWI_ID"), TFieldType::ftInteger);
        FLijst->FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
        FLijst->FieldDefs().Add(S("VWI_INSCHRIJVINGOP"), TFieldType::ftDate);
        FLijst->CreateDataSet();
        for (const QString& rij : Rows(S("SELECT VWI_ID, VWI_INSTELLING_FK, VWI_INSCHRIJVINGOP FROM VWOINSCHRIJVING ORDER BY VWI_ID"))) {
            // Rows joins the columns with a bar, in the order of the SELECT: enrolment,
            // institution, date.
            const QStringList w = rij.split(u'|');
            FLijst->Append();
            FLijst->FieldByName(S("VWI_ID"))->SetAsInteger(w[0].toInt());
            FLijst->FieldByName(S("IS_ID"))->SetAsInteger(w[1].toInt());
            FLijst->FieldByName(S("VWI_INSCHRIJVINGOP"))->SetAsDate(QDate::fromString(w[2], Qt::ISODate));
            FLijst->Post();
        }
        FBron = std::make_unique<TDataSource>();
        FBron->SetDataSet(FLijst.get());
        // The list is put on the enrolment before the form is made, so the tab opens on it
        // directly and not first on another one.
        EXPECT_TRUE(FLijst->Locate(S("VWI_ID"), vwi));
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, TVWOBetalingenForm::StaticClassName(), FBron.get()); });
        auto* tab = dynamic_cast<TVWOBetalingenForm*>(form);
        EXPECT_NE(tab, nullptr);
        // The form is shown only when the cast succeeded. On failure the caller receives null and
        // stops at its own ASSERT_NE.
        if (tab)
            tab->show();
        return tab;
    }

    // Owned by the fixture. The form gets a plain pointer to the datasource, so both objects have
    // to live as long as an open tab.
    std::unique_ptr<TQumoClientDataSet> FLijst;
    std::unique_ptr<TDataSource> FBron;
};

TEST_F(VwobetalingenTest, TheTabOpensOverTheEnrolmentWithItsBalance)
{
    TVWOBetalingenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("VWO: Betalingen"));
    EXPECT_EQ(tab->TabCaption(), S("Betalingen"));
    // The cash payment and the transfer, which make up the 80 euro paid in the balance below.
    EXPECT_EQ(tab->CDSBetalingen()->RecordCount(), 2);
    // Due 95 + 25 + 10, paid 50 + 30.
    EXPECT_EQ(tab->findChild<QLabel*>(S("LTeBetalen"))->text(), S("Te betalen: 130,00"));
    EXPECT_EQ(tab->findChild<QLabel*>(S("LSaldo"))->text(), S("Saldo: 50,00"));
    EXPECT_EQ(tab->CDSBetalingen()->FieldByName(S("VWB_BETALINGSWIJZE"))->AsString(), S("CONT - Contant"));
    // The lock date is the zero date: every stored payment received later
    // is open, apart from the exported one.
    EXPECT_EQ(tab->DatumMercurius(), QDate(1899, 12, 30));
    EXPECT_TRUE(Enabled(tab, "AWijzigen"));
}

TEST_F(VwobetalingenTest, WithoutAnInstitutionTheTabRefusesItsMaster)
{
    // The list lacks the institution field and has no rows, so the tab cannot tell to which
    // institution it belongs.
    TQumoClientDataSet lijst;
    lijst.FieldDefs().Add(S("VWI_ID"), TFieldType::ftInteger);
    lijst.CreateDataSet();
    TDataSource bron;
    bron.SetDataSet(&lijst);
    QString fout;
    try {
        // If no exception came, the form would be deleted at once instead of staying linked to a
        // local datasource, and the test would fail on the empty message.
        delete Mgrdock::NewQumoForm(nullptr, TVWOBetalingenForm::StaticClassName(), &bron);
    } catch (const Exception& e) {
        fout = e.Message();
    }
    EXPECT_EQ(fout, S("Kon de instelling niet bepalen"));
}

TEST_F(VwobetalingenTest, ANewPaymentStartsWithTheBalanceStillToBeReceived)
{
    Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_TYPE, VTB_BEDRAG, VTB_REFERENTIETALLIX) "
           "VALUES (98790, 97405, 0, 120.00, -1)"));
    // With 120 due and 20 paid, 100 is left, which is the amount the new payment must propose.
    // Both rows are in place before the tab loads.
    Betaling(98790, cInschrijving, cContant, 20);
    TVWOBetalingenForm* tab = Open(cInschrijving);
    ASSERT_NE(tab, nullptr);
    Trigger(tab, "ANieuw");
    TQumoClientDataSet* ds = tab->CDSBetalingen();
    ASSERT_EQ(ds->State(), TDataSetState::dsInsert);
    EXPECT_EQ(ds->FieldByName(S("VWB_BEDRAG"))->AsCurrency(), Currency(100));
    // Flag 1 marks a payment still to be received; the boolean field in the next line shows the
    // same bit.
    EXPECT_EQ(ds->FieldByName(S("VWB_FLAGS"))->AsInteger(), 1);
    EXPECT_TRUE(ds->FieldByName(S("VWB_NOGTEONTVANGEN"))->AsBoolean());
    EXPECT_EQ(ds->FieldByName(S("VWB_ONTVANGENDOOR"))->AsInteger(), FDM->GetUserID());
    EXPECT_EQ(ds->FieldByName(S("VWB_ONTVANGENOP"))->AsDate(), QDate::currentDate());
    EXPECT_EQ(ds->FieldByName(S("VWB_EXPORTFLAG"))->AsInteger(), 0);
    EXPECT_EQ(ds->FieldByName(S("VWB_VWOINSCHRIJVING_FK"))->AsInteger(), cInschrijving);
    // A transfer is no payment still to be received.
    tab->findChild<TQumoLookupEdit*>(S("LUBetalingswijze"))->SetLookupID(cOverschrijving);
    // Choosing the method changes the flag at once, before the record is saved.
    EXPECT_EQ(ds->FieldByName(S("VWB_FLAGS"))->AsInteger(), 0);
    Trigger(tab, "ABewaren");
    // The payment written by the test itself is left out by its id, so the one expected row is the
    // payment saved on the screen.
    EXPECT_EQ(Rows(S("SELECT VWB_BEDRAG, VWB_BETAALWIJZE_FKP, VWB_FLAGS, VWB_ONTVANGENDOOR FROM VWOBETALING "
                     "WHERE VWB_VWOINSCHRIJVING_FK = 97405 AND VWB_ID <> 98790")),
              QStringList{S("100|97905|0|%1").arg(FDM->GetUserID())});
    // After the save the balance follows.
    EXPECT_EQ(tab->findChild<QLabel*>(S("LSaldo"))->text(), S("Saldo: 0,00"));
}

TEST_F(VwobetalingenTest, WithTheAccountingExportANewPaymentTakesItsReference)
{
    // Switched on before the tab opens, so that the form sees the setting from the start.
    FDM->GetDBParams().SetDoExportTallix(true);
    // 97403 has one reference (123): it is taken.
    TVWOBetalingenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    Trigger(tab, "ANieuw");
    EXPECT_EQ(tab->CDSBetalingen()->FieldByName(S("VWB_REFERENTIETALLIX"))->AsInteger(), 123);
    EXPECT_EQ(tab->CDSBetalingen()->FieldByName(S("VWB_FLAGS"))->AsInteger(), 1);
    Trigger(tab, "AAnnuleren");

    // Two references: the choice asks; a cancel leaves no row.
    Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_TYPE, VTB_BEDRAG, VTB_REFERENTIETALLIX) "
           "VALUES (98791, 97403, 2, 15.00, 456)"));
    // The second reference was added by SQL after the tab had loaded. Refresh renews the payments;
    // stepping the master list on and back makes the tab go through a change of enrolment and
    // return to 97403.
    tab->CDSBetalingen()->Refresh();
    FLijst->Next();
    FLijst->Prior();
    bool gevraagd = false;
    // The handler is registered before the action, because the dialog runs modally inside Trigger
    // and control does not come back here until it is closed.
    Modaldialogs::OnModal<TVWOKeuzeRefTXBetalingForm>([&](TVWOKeuzeRefTXBetalingForm& keuze) {
        gevraagd = true;
        keuze.reject();
    });
    Trigger(tab, "ANieuw");
    // Shows that the dialog really appeared. Without it, an action that silently did nothing would
    // pass the two checks after this one.
    EXPECT_TRUE(gevraagd);
    // The cancel has to undo the started insert completely: the dataset is browsing again with its
    // two payments.
    EXPECT_EQ(tab->CDSBetalingen()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(tab->CDSBetalingen()->RecordCount(), 2);

    // OK takes the chosen reference.
    Modaldialogs::OnModal<TVWOKeuzeRefTXBetalingForm>([&](TVWOKeuzeRefTXBetalingForm& keuze) {
        QTreeWidget* tree = keuze.TVReferenties();
        // Looks for reference 456 either in the item's text or in its user data, so the test does
        // not depend on which of the two carries it. The item must be current before OK is
        // pressed, as that is the choice the dialog returns.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0).contains(S("456")) || tree->topLevelItem(i)->data(0, Qt::UserRole).toInt() == 456)
                tree->setCurrentItem(tree->topLevelItem(i));
        keuze.findChild<QPushButton*>(S("BOK"))->click();
    });
    Trigger(tab, "ANieuw");
    EXPECT_EQ(tab->CDSBetalingen()->State(), TDataSetState::dsInsert);
    EXPECT_EQ(tab->CDSBetalingen()->FieldByName(S("VWB_REFERENTIETALLIX"))->AsInteger(), 456);
    Trigger(tab, "AAnnuleren");

    // No amount due under a reference: the defaults, no reference.
    FLijst->Locate(S("VWI_ID"), cInschrijving);
    Trigger(tab, "ANieuw");
    EXPECT_EQ(tab->CDSBetalingen()->State(), TDataSetState::dsInsert);
    EXPECT_EQ(tab->CDSBetalingen()->FieldByName(S("VWB_FLAGS"))->AsInteger(), 1);
    // An empty field, 0 and -1 all count as no reference.
    EXPECT_TRUE(tab->CDSBetalingen()->FieldByName(S("VWB_REFERENTIETALLIX"))->IsNull()
                || tab->CDSBetalingen()->FieldByName(S("VWB_REFERENTIETALLIX"))->AsInteger() <= 0);
    Trigger(tab, "AAnnuleren");
}

// Uses static functions, so it needs neither fixture nor database. With a count, the amount per
// voucher is judged after rounding: 75 over 3 is 25 and passes, 30 over 4 is 7.5, becomes 8 and
// fails. Without a count the amount has to be a multiple of 5: 45 passes, 42 does not.
TEST(Vwobetalingenregels, TheVoucherAmountsAgainstTheirFaceValues)
{
    const struct
    {
        double Bedrag;
        int Aantal;
        bool Elektronisch;
        bool Aanvaard;
    } gevallen[] = {
        {75, 3, false, true},     // 25 a voucher
        {75, 2, false, false},    // 37.5 rounds to 38
        {72.5, 0, false, false},  // not whole euros
        {72.5, 0, true, true},    // electronic vouchers are not checked
        {50, 2, false, true},     // 25
        {45, 0, false, true},     // a multiple of 5
        {42, 0, false, false},
        {30, 4, false, false},    // 7.5 rounds to 8
        {50, 4, false, false},    // 12.5 rounds to 12 (halves to even)
        {40, 4, false, true},     // 10
    };
    for (const auto& g : gevallen) {
        QString fout;
        try {
            TVWOBetalingenForm::CheckChequeBedrag(Currency::FromDouble(g.Bedrag), g.Aantal, g.Elektronisch);
        } catch (const Exception& e) {
            fout = e.Message();
        }
        // An empty text stands for acceptance, since the check reports a refusal by throwing. The
        // amount and count are added to the output because one loop handles every case.
        EXPECT_EQ(fout, g.Aanvaard ? QString() : S("Bedrag is niet een veelvoud van 5, 10 of 25 EUR."))
            << g.Bedrag << " / " << g.Aantal;
    }
}

TEST(Vwobetalingenregels, EligibilityAndTheArrangementCodes)
{
    // The list holds id 7 in both lines, so the difference lies in the last argument alone: 31 is
    // too few and 32 is enough.
    EXPECT_FALSE(TVWOBetalingenForm::IsOPLCHKLoopbaan(7, S("3,7"), 31));
    EXPECT_TRUE(TVWOBetalingenForm::IsOPLCHKLoopbaan(7, S("3,7"), 32));
    // The id as a whole: 7 is not 17.
    EXPECT_FALSE(TVWOBetalingenForm::IsOPLCHKLoopbaan(7, S("17,27"), 40));
    // Minus one is no id, so it is refused even when the list contains that very text.
    EXPECT_FALSE(TVWOBetalingenForm::IsOPLCHKLoopbaan(-1, S("-1"), 40));
    EXPECT_EQ(TVWOBetalingenForm::VoegOPLCHEQToe(QString()), S("OPL_CHEQ"));
    EXPECT_EQ(TVWOBetalingenForm::VoegOPLCHEQToe(S("WERKGEVER")), S("WERKGEVER, OPL_CHEQ"));
    // The code is recognised regardless of case, so it is not added a second time and the existing
    // spelling stays.
    EXPECT_EQ(TVWOBetalingenForm::VoegOPLCHEQToe(S("opl_cheq, VDAB")), S("opl_cheq, VDAB"));
    // Removing a code from the middle leaves one separator between its neighbours, and removing
    // the last code leaves an empty text.
    EXPECT_EQ(TVWOBetalingenForm::VerwijderOPLCHEQ(S("WERKGEVER, OPL_CHEQ, VDAB")), S("WERKGEVER, VDAB"));
    EXPECT_EQ(TVWOBetalingenForm::VerwijderOPLCHEQ(S("OPL_CHEQ")), QString());
}

TEST_F(VwobetalingenTest, AVoucherPaymentIsCheckedAndSpreadOverTheEligibleCareers)
{
    TVWOBetalingenForm* tab = Open(cInschrijving);
    ASSERT_NE(tab, nullptr);
    TQumoClientDataSet* ds = tab->CDSBetalingen();
    Trigger(tab, "ANieuw");
    tab->findChild<TQumoLookupEdit*>(S("LUBetalingswijze"))->SetLookupID(cOplchk);
    EXPECT_TRUE(tab->findChild<QPushButton*>(S("BOpleidingscheques"))->isEnabled());
    // 75 over 2 vouchers is 37.5 each, which rounds to 38 and is no voucher value.
    ds->FieldByName(S("VWB_BEDRAG"))->SetAsCurrency(Currency(75));
    ds->FieldByName(S("VWB_AANTAL"))->SetAsInteger(2);
    Trigger(tab, "ABewaren");
    EXPECT_EQ(FDialogs.Last().Text, S("Bedrag is niet een veelvoud van 5, 10 of 25 EUR."));
    // The refused record stays open for correction, and the careers are unchanged: the 50 on C is
    // the amount from SetUp. The check thus comes before any spreading.
    ASSERT_EQ(ds->State(), TDataSetState::dsInsert);
    EXPECT_EQ(Verdeling(), (QStringList{S("97405|0|"), S("98791|0|"), S("98792|50|")}));

    // 100 over 60 (eligible), 80 (Spanish) and 80 with 50 paid: 60,
    // nothing, 30; 10 is left and a career may take no vouchers.
    ds->FieldByName(S("VWB_BEDRAG"))->SetAsCurrency(Currency(100));
    // 100 over 4 vouchers is 25 each, so the same record now passes.
    ds->FieldByName(S("VWB_AANTAL"))->SetAsInteger(4);
    Trigger(tab, "ABewaren");
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Verdeling(), (QStringList{S("97405|60|OPL_CHEQ"), S("98791|0|"), S("98792|80|OPL_CHEQ")}));
    // Compares the end of the text only, because other wording may stand before this sentence in
    // the same message.
    EXPECT_TRUE(FDialogs.Last().Text.endsWith(S("Er zijn loopbanen waarvoor geen opleidingcheques ingegeven mogen worden.")))
        << FDialogs.Last().Text.toStdString();
    // One row, so the refused attempt left nothing behind in the table.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = 97405")).toInt(), 1);

    // Saving it again without a change spreads nothing.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_INSCHRIJVINGSGELD = 1500000 WHERE VL_ID = 97405"));
    const int meldingen = FDialogs.Count();
    Trigger(tab, "AWijzigen");
    ds->FieldByName(S("VWB_INFO"))->SetAsString(S("nagekeken"));
    Trigger(tab, "ABewaren");
    EXPECT_EQ(Verdeling(), (QStringList{S("97405|60|OPL_CHEQ"), S("98791|0|"), S("98792|80|OPL_CHEQ")}));
    EXPECT_EQ(FDialogs.Count(), meldingen);

    // A changed amount takes the earlier spread back first (100, from the
    // last career: C to 0, A to 40 with a rest), then spreads the new 50
    // (A to 60, C to 30): the vouchers are not booked twice.
    Exec(S("UPDATE VWOLOOPBAAN SET VL_INSCHRIJVINGSGELD = 600000 WHERE VL_ID = 97405"));
    // The fee of A is back at 60 just before this, so that the new spread meets the same limits as
    // the first one.
    Trigger(tab, "AWijzigen");
    ds->FieldByName(S("VWB_BEDRAG"))->SetAsCurrency(Currency(50));
    // 50 over 2 vouchers is 25 each, so the changed payment passes the check on the amount.
    ds->FieldByName(S("VWB_AANTAL"))->SetAsInteger(2);
    Trigger(tab, "ABewaren");
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Verdeling(), (QStringList{S("97405|60|OPL_CHEQ"), S("98791|0|"), S("98792|30|OPL_CHEQ")}));
    // The existing row was changed, not added to: the query gives one value, the new amount.
    EXPECT_EQ(Value(S("SELECT VWB_BEDRAG FROM VWOBETALING WHERE VWB_VWOINSCHRIJVING_FK = 97405")).toInt(), 50);
}

TEST_F(VwobetalingenTest, DeletingAVoucherPaymentTakesBackWhatWasSpreadFromTheLastCareerFirst)
{
    // Fees 60 + 40 + 50 = 150; vouchers paid 100 + 70 = 170, so only 80 of
    // this payment was spread. Spanish (B) was paid by the employer.
    Loopbanen({{cA, 60, 60, "OPL_CHEQ"}, {cB, 40, 40, "WERKGEVER"}, {cC, 50, 50, "WERKGEVER, OPL_CHEQ"}});
    // Four vouchers of 25 and seven of 10. Together they exceed the fees by 20, so 100 - 20 = 80
    // is to be taken back when the first payment goes.
    Betaling(98790, cInschrijving, cOplchk, 100, 0, 0, 4);
    Betaling(98791, cInschrijving, cOplchk, 70, 0, 0, 7);
    TVWOBetalingenForm* tab = Open(cInschrijving);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSBetalingen()->Locate(S("VWB_ID"), 98790));
    // The answer is queued beforehand, since the question is asked inside Trigger.
    FDialogs.ExpectQuestion(mrYes);
    Trigger(tab, "AVerwijderen");
    // The 80 is taken from the end: C gives its 50 and loses the voucher code but keeps the
    // employer's. B has no voucher code and is passed over. A gives the remaining 30 and keeps its
    // code, because 30 of its 60 is still paid by vouchers.
    EXPECT_EQ(Verdeling(), (QStringList{S("97405|30|OPL_CHEQ"), S("98791|40|WERKGEVER"), S("98792|0|WERKGEVER")}));
    EXPECT_EQ(FDialogs.Last().Text, S("Er staat nog een restbedrag in het veld 'Betaald 3de partij' bij de VWO loopbanen. "
                                      "Gelieve dit manueel na te kijken."));
    EXPECT_TRUE(Rows(S("SELECT VWB_ID FROM VWOBETALING WHERE VWB_ID = 98790")).isEmpty());
}

TEST_F(VwobetalingenTest, AnExportedPaymentCannotBeChangedHereNorAtTheServer)
{
    TVWOBetalingenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    // 98702 is the exported payment, with export flag 2; 98701 is not exported. Moving between
    // them shows that the actions follow the current record.
    ASSERT_TRUE(tab->CDSBetalingen()->Locate(S("VWB_ID"), 98702));
    EXPECT_FALSE(Enabled(tab, "AWijzigen"));
    EXPECT_FALSE(Enabled(tab, "AVerwijderen"));
    ASSERT_TRUE(tab->CDSBetalingen()->Locate(S("VWB_ID"), 98701));
    EXPECT_TRUE(Enabled(tab, "AWijzigen"));
    EXPECT_TRUE(Enabled(tab, "AVerwijderen"));

    // Past the screen, the server refuses the write and the delete.
    TQumoClientDataSet direct(S("DSPVWOBetalingen"), FServer.Connection());
    direct.FetchParams();
    direct.ParamByName(S("VWI_ID"))->SetValue(97403);
    direct.Open();
    ASSERT_TRUE(direct.Locate(S("VWB_ID"), 98702));
    direct.Edit();
    direct.FieldByName(S("VWB_BEDRAG"))->SetAsCurrency(Currency(1));
    EXPECT_THROW(direct.Post(), Exception);
    // The failed Post leaves the record in edit. Cancel and Refresh return to the stored rows, and
    // the record is located again so that Delete surely works on 98702.
    direct.Cancel();
    direct.Refresh();
    ASSERT_TRUE(direct.Locate(S("VWB_ID"), 98702));
    EXPECT_THROW(direct.Delete(), Exception);
    // Read from the database: amount 30 and export flag 2, as before both attempts.
    EXPECT_EQ(Rows(S("SELECT VWB_BEDRAG, VWB_EXPORTFLAG FROM VWOBETALING WHERE VWB_ID = 98702")), QStringList{S("30|2")});
}

TEST_F(VwobetalingenTest, ASavedDateOnOrBeforeTheLockDateIsRefused)
{
    TVWOBetalingenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSBetalingen()->Locate(S("VWB_ID"), 98701));
    // Editing starts before the lock date is moved. Afterwards the action is disabled for this
    // payment, as the end of the test shows, and the check on saving could not be reached.
    Trigger(tab, "AWijzigen");
    tab->SetDatumMercurius(QDate(2026, 9, 1));
    Trigger(tab, "ABewaren");
    // Only the beginning is compared, as the lock date follows in the message.
    EXPECT_TRUE(FDialogs.Last().Text.startsWith(S("Datum niet aanvaard. Datum dient groter te zijn dan ")))
        << FDialogs.Last().Text.toStdString();
    // A refused save keeps the record open, so it has to be cancelled before the state of the
    // actions can be checked.
    EXPECT_EQ(tab->CDSBetalingen()->State(), TDataSetState::dsEdit);
    Trigger(tab, "AAnnuleren");
    // Stored before the lock date: read only.
    EXPECT_FALSE(tab->CheckOntvangenOp());
    EXPECT_FALSE(Enabled(tab, "AWijzigen"));
}

TEST_F(VwobetalingenTest, BancontactSendsACardPaymentToTheDefaultTerminal)
{
    // The peer plays the terminal's bridge on a local port. The terminals in the database are
    // pointed at that port before the tab opens, so no real device is needed.
    TTerminalPeer peer;
    Exec(S("UPDATE PAYMENTTERMINAL SET PT_PORT = '%1'").arg(peer.Port()));
    // Two card payments that differ in amount alone, 12.5 and 0, both under reference 123. The
    // second shows that an amount of zero blocks the action.
    Betaling(98790, 97403, cKaart, 12.5);
    Betaling(98791, 97403, cKaart, 0);
    Exec(S("UPDATE VWOBETALING SET VWB_REFERENTIETALLIX = 123 WHERE VWB_ID IN (98790, 98791)"));
    TVWOBetalingenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSBetalingen()->Locate(S("VWB_ID"), 98790));
    // No default terminal yet.
    EXPECT_FALSE(Enabled(tab, "ABancontact"));
    tab->setDefaultPaymentTerminalID(cTerminal);
    EXPECT_TRUE(Enabled(tab, "ABancontact"));
    Trigger(tab, "AWijzigen");
    // While the record is being edited its amount is not final, so the action is off even though
    // the payment itself qualifies.
    EXPECT_FALSE(Enabled(tab, "ABancontact"));
    Trigger(tab, "AAnnuleren");
    ASSERT_TRUE(tab->CDSBetalingen()->Locate(S("VWB_ID"), 98791));
    EXPECT_FALSE(Enabled(tab, "ABancontact"));
    ASSERT_TRUE(tab->CDSBetalingen()->Locate(S("VWB_ID"), 98701));
    // This one is blocked by its method: it is not a card payment.
    EXPECT_FALSE(Enabled(tab, "ABancontact"));

    ASSERT_TRUE(tab->CDSBetalingen()->Locate(S("VWB_ID"), 98790));
    // Takes every column of the payment, to be compared after the sale. A successful card payment
    // must leave the row exactly as it was.
    const QStringList voor = Rows(S("SELECT * FROM VWOBETALING WHERE VWB_ID = 98790"));
    // Answers are stored under the name of the call and must be ready before the action runs. Both
    // variants of the sale get the same answer, so the test holds whichever of the two is used.
    peer.Antwoord(S("ZoekTerminal"), Antwoord(S("ZoekTerminal"), S("<a:Connected>true</a:Connected><a:Identifier>TERM-0001</a:Identifier>")));
    peer.Antwoord(S("DoSaleSAIPWithTicket"),
                  Antwoord(S("DoSaleSAIPWithTicket"),
                           S("<a:ErrorMessage></a:ErrorMessage><a:MyStatus>3</a:MyStatus><a:StatusCode>0</a:StatusCode>")));
    peer.Antwoord(S("DoSaleSAIP"), Antwoord(S("DoSaleSAIP"),
                                            S("<a:ErrorMessage></a:ErrorMessage><a:MyStatus>3</a:MyStatus><a:StatusCode>0</a:StatusCode>")));
    Trigger(tab, "ABancontact");
    EXPECT_EQ(FDialogs.Last().Text, S("Betaling gelukt"));
    EXPECT_EQ(Rows(S("SELECT * FROM VWOBETALING WHERE VWB_ID = 98790")), voor);
}

TEST_F(VwobetalingenTest, TheExemptionMovesTheFeesAndTellsToCheckTheMaximumInvoice)
{
    // B and C are removed so that the exemption works on career A alone and its new fee can be
    // calculated exactly.
    Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_ID IN (98791, 98792)"));
    Exec(S("UPDATE VWOLOOPBAAN SET VL_VWOTARIEF_FK = 97403 WHERE VL_ID = 97405"));
    TVWOBetalingenForm* tab = Open(cInschrijving);
    ASSERT_NE(tab, nullptr);
    QString titel;
    // The title is copied out while the dialog is open, as the dialog is not at hand after the
    // action. The reason is selected before OK is pressed.
    Modaldialogs::OnModal<TVWOSelectVrijstellingIGForm>([&](TVWOSelectVrijstellingIGForm& dialog) {
        titel = dialog.windowTitle();
        dialog.SetSelectedID(97801);
        dialog.findChild<QPushButton*>(S("BOK"))->click();
    });
    Trigger(tab, "AVrijstellingIG");
    EXPECT_EQ(titel, S("Selecteer reden vrijstelling inschrijvingsgeld (tarieven geldig op datum 01/09/2026)"));
    // The message comes after the fees have been changed. The fee of 180 euro is stored as
    // 1800000, because the column holds amounts times 10000.
    EXPECT_EQ(FDialogs.Last().Text,
              S("De te betalen bedragen werden bij inschrijving aangepast omwille van de maximumfactuur.\r\n"
                "Het is aan te raden de controle op de maximumfactuur opnieuw te doen."));
    // 120 periods x 1.5.
    EXPECT_EQ(Rows(S("SELECT VL_VWOTARIEF_FK, VL_INSCHRIJVINGSGELD FROM VWOLOOPBAAN WHERE VL_ID = 97405")),
              QStringList{S("97801|1800000")});
}

TEST_F(VwobetalingenTest, ThePrintShowsThePaymentsOfTheEnrolment)
{
    TVWOBetalingenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    QTemporaryDir dir;
    QStringList params;
    // Catches the parameters of this export and is cleared right after it, since it refers to a
    // local variable.
    tab->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = dir.filePath(S("bewijs.pdf"));
    tab->ReportExport(S("Betalingsbewijs"), S("PDF"), pdf, false);
    tab->OnGetPrintParams = nullptr;
    // The print is limited to one enrolment by this parameter, which has to be the record on which
    // the master list stands.
    EXPECT_TRUE(params.contains(S("VWI_ID=97403"))) << params.join(u',').toStdString();
    const QString tekst = Pdftext::Text(pdf);
    for (const char* verwacht : {"Betalingsbewijs", "CONT - Contant", "OVER - Overschrijving", "Ontvangen door"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

TEST_F(VwobetalingenTest, ThePreferencePageChoosesTheDefaultTerminal)
{
    TVWOBetalingenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    TVWOBetalingenPrefsFrame frame;
    // The frame needs its form before Load and Save, as it reads the setting from the tab and
    // writes it back there.
    frame.SetForm(tab);
    EXPECT_EQ(frame.GetTabCaption(), S("VWO Betalingen"));
    frame.Load();
    // Minus one means that no terminal is chosen. Loading sets the lookup as well, but must not
    // count as a change by the user.
    EXPECT_EQ(frame.LUTerminal()->GetLookupID(), -1);
    EXPECT_FALSE(frame.Modified());
    frame.LUTerminal()->SetLookupID(cTerminal);
    EXPECT_TRUE(frame.Modified());
    frame.Save();
    // The choice reaches the tab on Save, after which the page counts as unmodified again.
    EXPECT_EQ(tab->getDefaultPaymentTerminalID(), cTerminal);
    EXPECT_FALSE(frame.Modified());
}

} // namespace
