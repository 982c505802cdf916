// The to-pay tab of an enrolment, opened by class name through the form
// manager over a list of the demo centre's enrolments and driven through
// its widgets and dialogs: adding purchases, a fee paid elsewhere and an
// administrative cost with their payment and reference, a failing apply,
// taking material back, the lock of exported amounts, the details and the
// totals, the career and material choices, the preference page and the
// print.

#include "Dlgvwoaankoopmateriaal.h"
#include "Dlgvwoselectvwoloopbaan.h"
#include "Frmvwotebetalen.h"
#include "Regadultcourses.h"
#include "checks/Omrekening.h"
#include "rtl/Literal.h"
#include "types/Qumoadmindbparams.h"

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Embeddedserver.h"
#include "adultcourses/Vwoinschrijfwizardjobs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Ids from the demo data: two payment methods, two materials and a location. The expected amounts
// below rest on a price of 12,50 for the course book and 5 for the word list.
constexpr int cContant = 97901;
constexpr int cOverschrijving = 97905;
constexpr int cCursusboek = 98301;
constexpr int cWoordenlijst = 98302;
constexpr int cVestiging = 97401;

// The tests drive the tab through its actions and dialogs, then read the tables back with SQL, so
// that what the screen shows and what was stored are checked separately.
class VwotebetalenTest : public TModuleTest
{
protected:
    VwotebetalenTest() : TModuleTest("VwotebetalenTest") {}

    void SetUp() override
    {
        TModuleTest::SetUp();
        // Open() creates the tab by class name, which needs its form definition to be registered.
        Regadultcourses::RegisterForms(FormManager());
        // The accounting references come from the server's sequence.
        Vwoinschrijfwizardjobs::RegisterVwoinschrijfwizardJobs(FServer.Server());
    }

    void TearDown() override
    {
        // The forms go before the list, because the tab was opened on a data source that reads
        // from FLijst. The QPointer copies cover a form that disappears together with another one.
        QList<QPointer<TQumoForm>> open;
        for (TQumoForm* form : FormManager().OpenForms())
            open << form;
        for (const QPointer<TQumoForm>& form : std::as_const(open))
            delete form.data();
        FLijst.reset();
        TModuleTest::TearDown();
    }

    // The tab over the list of the demo enrolments, on `vwi`.
    TVWOTeBetalenForm* Open(int vwi)
    {
        // Assigning a new list destroys the previous one, so a test that opens the tab twice must
        // delete the first tab before calling this again.
        FLijst = std::make_unique<TQumoClientDataSet>();
        FLijst->FieldDefs().Add(S("VWI_ID"), TFieldType::ftInteger);
        FLijst->FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
        FLijst->CreateDataSet();
        // Rows() gives the columns of a record joined by a bar, so enrolment 97403 at centre 7701
        // arrives as "97403|7701" and splits into the two fields of the list.
        for (const QString& rij : Rows(S("SELECT VWI_ID, VWI_INSTELLING_FK FROM VWOINSCHRIJVING ORDER BY VWI_ID"))) {
            const QStringList w = rij.split(u'|');
            FLijst->Append();
            FLijst->FieldByName(S("VWI_ID"))->SetAsInteger(w[0].toInt());
            FLijst->FieldByName(S("IS_ID"))->SetAsInteger(w[1].toInt());
            FLijst->Post();
        }
        FBron = std::make_unique<TDataSource>();
        FBron->SetDataSet(FLijst.get());
        // The list is positioned before the form is created, so the tab starts on the wanted
        // enrolment.
        EXPECT_TRUE(FLijst->Locate(S("VWI_ID"), vwi));
        TQumoForm* form = nullptr;
        Qumodlg::RunAction([&] { form = Mgrdock::NewQumoForm(nullptr, TVWOTeBetalenForm::StaticClassName(), FBron.get()); });
        auto* tab = dynamic_cast<TVWOTeBetalenForm*>(form);
        // When no tab comes back, the text of the last dialog, if there is one, is added to the
        // failure to show why.
        EXPECT_NE(tab, nullptr) << (FDialogs.Count() > 0 ? FDialogs.Last().Text.toStdString() : std::string());
        if (tab)
            tab->show();
        return tab;
    }

    // Reads the amounts due in order of creation as "type|amount|source|career|reference". A null
    // source or career becomes an empty part, and -1 stands for no reference. The extra text is
    // pasted into the WHERE clause, so it has to begin with AND.
    QStringList TeBetalen(int vwi, const char* extra = "")
    {
        return Rows(S("SELECT VTB_TYPE, VTB_BEDRAG, COALESCE(VTB_SOURCE_FK, ''), COALESCE(VTB_VWOLOOPBAAN_FK, ''), "
                      "VTB_REFERENTIETALLIX FROM VWOTEBETALEN WHERE VTB_VWOINSCHRIJVING_FK = %1 %2 ORDER BY VTB_ID")
                        .arg(vwi)
                        .arg(S(extra)));
    }

    // Reads the payments in order of creation as "amount|method|flags|location|reference|user",
    // with an empty part for a null location or reference.
    QStringList Betalingen(int vwi)
    {
        return Rows(S("SELECT VWB_BEDRAG, VWB_BETAALWIJZE_FKP, VWB_FLAGS, COALESCE(VWB_VESTIGING_FK, ''), "
                      "COALESCE(VWB_REFERENTIETALLIX, ''), VWB_ONTVANGENDOOR FROM VWOBETALING "
                      "WHERE VWB_VWOINSCHRIJVING_FK = %1 ORDER BY VWB_ID")
                        .arg(vwi));
    }

    // The last reference handed out. A test reads it beforehand to predict the next one, or to
    // prove that none was drawn.
    int Generator()
    {
        return Value(S("SELECT GEN_WAARDE FROM GENERATORS WHERE GEN_NAAM = 'GEN_EXPORTTALLIXREF'")).toInt();
    }

    // Adds a purchase to the dialog's own list. Nothing is stored until the dialog is confirmed,
    // so a reject afterwards drops it.
    static void Voegtoe(TVWOAankoopMateriaalForm& dialog, int materiaal, int aantal)
    {
        dialog.LUMateriaal->SetLookupID(materiaal);
        dialog.SEAantal->setValue(aantal);
        dialog.findChild<QPushButton*>(S("BToevoegen"))->click();
    }

    // Clicks the real button rather than accepting the dialog directly, so the dialog's own
    // handling of OK runs as well.
    static void OK(QDialog& dialog) { dialog.findChild<QPushButton*>(S("BOK"))->click(); }

    std::unique_ptr<TQumoClientDataSet> FLijst;
    // Declared after FLijst and so destroyed before it, which suits a source that points at the
    // list.
    std::unique_ptr<TDataSource> FBron;
};

TEST_F(VwotebetalenTest, TheTabOpensOverTheEnrolmentWithItsBalanceAndTotals)
{
    TVWOTeBetalenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Caption(), S("VWO: Te betalen"));
    EXPECT_EQ(tab->TabCaption(), S("Te betalen"));
    EXPECT_EQ(tab->Group(), S("Cursisten"));
    TQumoClientDataSet* ds = tab->CDSTeBetalen();
    // The three amounts are 10, 25 and 95, which add up to the 130,00 expected in the balance
    // label below.
    EXPECT_EQ(ds->RecordCount(), 3);
    // Sorted on the amount: the extra fee, the books, the fee.
    ds->First();
    EXPECT_EQ(ds->FieldByName(S("VTB_TypeBeschrijving"))->AsString(), S("Extra Inschrijvingsgeld"));
    ds->Last();
    EXPECT_EQ(ds->FieldByName(S("VTB_TypeBeschrijving"))->AsString(), S("Officieel Inschrijvingsgeld"));
    // The expected value goes through the same conversion function, so this checks that the field
    // is derived from reference 123, not how the conversion itself works.
    EXPECT_EQ(ds->FieldByName(S("VTB_OGM"))->AsString(), Omrekening::MaakOGMNummer(S("123")));
    EXPECT_EQ(tab->findChild<QLabel*>(S("LTeBetalen"))->text(), S("Saldos: Te betalen: 130,00"));
    EXPECT_EQ(tab->findChild<QLabel*>(S("LBetaald"))->text(), S("Betaald: 80,00"));
    // The totals per kind; the fee paid elsewhere shows only above 0.
    const struct
    {
        const char* Naam;
        const char* Tekst;
    } totalen[] = {{"EDInschrijfgeld", "€ 95,0"}, {"EDMaterialen", "€ 25,0"}, {"EDExtra", "€ 10,0"},
                   {"EDAdmKost", "€ 0,0"},      {"EDMaxFactuur", "€ 0,0"}, {"EDSaldoOff", "€ 95,0"}};
    for (const auto& t : totalen)
        EXPECT_EQ(tab->findChild<QLineEdit*>(S(t.Naam))->text(), S(t.Tekst)) << t.Naam;
    EXPECT_TRUE(tab->findChild<QLineEdit*>(S("EDBetaaldAnderCentrum"))->isHidden());
    EXPECT_TRUE(tab->findChild<QLabel*>(S("LBetaaldAnderCentrum"))->isHidden());
    // Adds 40 paid elsewhere (type 9), a correction of -20 (type 3) and a cost of 15 (type 7)
    // directly in the table.
    Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, "
           "VTB_SOURCE_FK) VALUES (98390, 97403, 97403, 9, 40.00, 97403), "
           "(98391, 97403, 97403, 3, -20.00, NULL), (98392, 97403, 97403, 7, 15.00, 97403)"));
    // The rows were inserted behind the tab's back, so the totals have to be fetched again.
    tab->RefreshSaldo();
    EXPECT_EQ(tab->findChild<QLineEdit*>(S("EDBetaaldAnderCentrum"))->text(), S("€ 40,0"));
    EXPECT_FALSE(tab->findChild<QLineEdit*>(S("EDBetaaldAnderCentrum"))->isHidden());
    // The fee of 95 less the correction of 20 gives 75. The 40 paid elsewhere is not part of this
    // figure.
    EXPECT_EQ(tab->findChild<QLineEdit*>(S("EDSaldoOff"))->text(), S("€ 75,0"));
    EXPECT_EQ(tab->findChild<QLineEdit*>(S("EDAdmKost"))->text(), S("€ 15,0"));
    // The type box lists the ten kinds.
    auto* type = tab->findChild<QComboBox*>(S("CBType"));
    // Asserted rather than expected, because the next line reads the item at index 9.
    ASSERT_EQ(type->count(), 10);
    EXPECT_EQ(type->itemText(9), S("Officieel Inschrijvingsgeld betaald in ander centrum"));
}

// The id and amount of each row follow from its type: type 4 has id 98384 and amount 104. All ten
// rows carry both a career and a source, so the type alone decides which of the two the details
// describe.
TEST_F(VwotebetalenTest, TheDetailsTextPerType)
{
    // One amount of each type on career 97403 with the course book as source.
    for (int type = 0; type <= 9; ++type)
        Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, "
               "VTB_SOURCE_FK) VALUES (%1, 97405, 97405, %2, %3, 98301)")
                 .arg(98380 + type)
                 .arg(type)
                 .arg(100 + type));
    // A material that is not among the enrolment's shows nothing.
    Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, "
           "VTB_SOURCE_FK) VALUES (98379, 97405, NULL, 2, 99, 98311)"));
    TVWOTeBetalenForm* tab = Open(97405);
    ASSERT_NE(tab, nullptr);
    // Built from the period, the class code, the module code in brackets and the module
    // description.
    const QString loopbaan = S("07/09/2026 - 25/01/2027 in NT2-A1-MA[NT2-A1.1] Nederlands tweede taal A1 breakthrough");
    const QString materiaal = S("Cursusboek");
    // Indexed by type: 1, 2, 4 and 5 name the material, and the other six describe the career.
    const QString details[] = {loopbaan, materiaal, materiaal, loopbaan, materiaal,
                               materiaal, loopbaan, loopbaan, loopbaan, loopbaan};
    TQumoClientDataSet* ds = tab->CDSTeBetalen();
    for (int type = 0; type <= 9; ++type) {
        ASSERT_TRUE(ds->Locate(S("VTB_ID"), 98380 + type));
        EXPECT_EQ(ds->FieldByName(S("VTB_Details"))->AsString(), details[type]) << type;
        EXPECT_EQ(ds->FieldByName(S("VTB_TypeBeschrijving"))->AsString(),
                  Admtypes::TebetalenTypeTekst[type].toString());
    }
    ASSERT_TRUE(ds->Locate(S("VTB_ID"), 98379));
    EXPECT_EQ(ds->FieldByName(S("VTB_Details"))->AsString(), QString());
    // Cut to 120 characters.
    Exec(S("UPDATE VWOMODULE SET VOM_OMSCHRIJVING = '%1' WHERE VOM_CODE = 'NT2-A1.1'").arg(QString(130, u'x')));
    // The description was changed directly in the database, and the details are composed from this
    // dataset, so it must be reread first.
    tab->CDSLoopbanen()->Refresh();
    // The text in front of the description takes 47 characters. With 130 times x that makes 177,
    // of which 120 remain, so 73 of the x's are kept. The -1 passes no source, which a career type
    // does not need.
    const QString lang = tab->DetailsTekst(7, 97405, -1);
    EXPECT_EQ(lang.size(), 120);
    EXPECT_TRUE(lang.startsWith(S("07/09/2026 - 25/01/2027 in NT2-A1-MA[NT2-A1.1] xxx"))) << lang.toStdString();
}

TEST_F(VwotebetalenTest, InsertingAndCancellingThePurchaseLeavesNoRow)
{
    TVWOTeBetalenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    // Proves that the dialog really appeared. Without it the expectations inside the handler could
    // be skipped unnoticed.
    bool gevraagd = false;
    // The handler has to be set before the action is triggered, because the action waits in the
    // modal dialog until the handler closes it.
    Modaldialogs::OnModal<TVWOAankoopMateriaalForm>([&](TVWOAankoopMateriaalForm& dialog) {
        gevraagd = true;
        EXPECT_EQ(dialog.VWIID(), 97403);
        EXPECT_EQ(dialog.ISID(), 7701);
        Voegtoe(dialog, cCursusboek, 2);
        dialog.reject();
    });
    Trigger(tab, "ANieuw");
    EXPECT_TRUE(gevraagd);
    // The insert that the action may have begun must be undone, leaving the dataset out of edit
    // mode.
    EXPECT_EQ(tab->CDSTeBetalen()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(tab->CDSTeBetalen()->RecordCount(), 3);
    // The table is counted too, since the tab's own count would not reveal a row that was stored
    // but not shown.
    EXPECT_EQ(TeBetalen(97403).size(), 3);
    // OK on the material page without purchases cancels as well.
    Modaldialogs::OnModal<TVWOAankoopMateriaalForm>([&](TVWOAankoopMateriaalForm& dialog) { OK(dialog); });
    Trigger(tab, "ANieuw");
    EXPECT_EQ(tab->CDSTeBetalen()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(TeBetalen(97403).size(), 3);
}

TEST_F(VwotebetalenTest, ThreePurchasesWithAReferenceAndThePaymentOfTheirTotal)
{
    // Switched on before the tab opens, since references are only offered with the export link
    // active.
    FDM->GetDBParams().SetDoExportTallix(true);
    // Read before the action, so the expected reference is known without asking for one and
    // thereby using it up.
    const int volgende = Generator() + 1;
    TVWOTeBetalenForm* tab = Open(97405);
    ASSERT_NE(tab, nullptr);
    // These four settings are the tab's defaults for a purchase, and the dialog must start with
    // them filled in.
    tab->SetGenRefAankoop(true);
    tab->SetAddBetalingAankoop(true);
    tab->SetBWAankoop(cContant);
    tab->SetVPAankoop(cVestiging);
    Modaldialogs::OnModal<TVWOAankoopMateriaalForm>([&](TVWOAankoopMateriaalForm& dialog) {
        // The defaults of the tab.
        EXPECT_TRUE(dialog.CBBetalingToevoegen->isChecked());
        EXPECT_TRUE(dialog.CBRefTallix->isChecked());
        EXPECT_EQ(dialog.LUBetaalwijze->GetLookupID(), cContant);
        EXPECT_EQ(dialog.LUVestiging->GetLookupID(), cVestiging);
        dialog.EDDatum->setText(S("10/09/2026"));
        // The purchases come to 2 x 12,50 = 25, 1 x 5 = 5 and 1 x 12,50 = 12,50, together 42,50.
        // The course book is added twice on purpose: the two entries stay separate rows.
        Voegtoe(dialog, cCursusboek, 2);
        Voegtoe(dialog, cWoordenlijst, 1);
        Voegtoe(dialog, cCursusboek, 1);
        OK(dialog);
    });
    Trigger(tab, "ANieuw");
    EXPECT_EQ(tab->CDSTeBetalen()->State(), TDataSetState::dsBrowse);
    // The rows are added as one batch, and automatic commit has to be back on once that is
    // finished.
    EXPECT_TRUE(tab->CDSTeBetalen()->AutoCommit());
    const QString r = QString::number(volgende);
    // All three rows share a single reference.
    EXPECT_EQ(TeBetalen(97405), (QStringList{S("1|25|98301|97405|") + r, S("1|5|98302|97405|") + r,
                                             S("1|12.5|98301|97405|") + r}));
    // DISTINCT leaves one line only if the three rows agree on date and flags, so this single
    // result covers them all. The date is the one typed in the dialog.
    EXPECT_EQ(Rows(S("SELECT DISTINCT substr(VTB_BETAALDOP, 1, 10), VTB_FLAGS, VTB_EXPORTFLAG FROM VWOTEBETALEN "
                     "WHERE VTB_VWOINSCHRIJVING_FK = 97405")),
              QStringList{S("2026-09-10|0|0")});
    // One payment covers the whole total of 42,50. It has the same reference as the amounts, the
    // chosen location and the current user as receiver.
    EXPECT_EQ(Betalingen(97405), QStringList{S("42.5|97901|0|97401|%1|%2").arg(r).arg(FDM->GetUserID())});
    // Exactly one number was drawn for three amounts and a payment.
    EXPECT_EQ(Generator(), volgende);
    EXPECT_EQ(FDialogs.Last().Text, S("Totaal aankoopbedrag: € 42,5\r\nReferentie: ")
                                        + Omrekening::MaakOGMNummer(r));
    // The tab shows the rows and the balance the server holds now.
    EXPECT_EQ(tab->CDSTeBetalen()->RecordCount(), 3);
    EXPECT_EQ(tab->findChild<QLabel*>(S("LTeBetalen"))->text(), S("Saldos: Te betalen: 42,50"));
    EXPECT_EQ(tab->findChild<QLabel*>(S("LBetaald"))->text(), S("Betaald: 42,50"));
    EXPECT_EQ(tab->findChild<QLineEdit*>(S("EDMaterialen"))->text(), S("€ 42,5"));
}

// The tab's settings ask for both a reference and a payment. This kind of amount must ignore them,
// which is why they are switched on here.
TEST_F(VwotebetalenTest, AnAmountPaidElsewhereAddsOneRowWithoutReferenceOrPayment)
{
    FDM->GetDBParams().SetDoExportTallix(true);
    const int voor = Generator();
    TVWOTeBetalenForm* tab = Open(97405);
    ASSERT_NE(tab, nullptr);
    tab->SetGenRefAankoop(true);
    tab->SetAddBetalingAankoop(true);
    tab->SetBWAankoop(cContant);
    Modaldialogs::OnModal<TVWOAankoopMateriaalForm>([&](TVWOAankoopMateriaalForm& dialog) {
        // Index 1 selects the amount paid in another centre, which has its own career and amount
        // fields.
        dialog.CBTypeAankoop->setCurrentIndex(1);
        dialog.LULoopbaanAnderCentrum->SetLookupID(97405);
        dialog.EDBedragAnderCentrum->setText(S("40"));
        OK(dialog);
    });
    // Counted just before the action, so the later comparison shows that no message appeared, not
    // even the summary a purchase gives.
    const int meldingen = FDialogs.Count();
    Trigger(tab, "ANieuw");
    // The career is stored twice, as the career and as the source of the amount, and the reference
    // stays -1.
    EXPECT_EQ(TeBetalen(97405), QStringList{S("9|40|97405|97405|-1")});
    EXPECT_TRUE(Betalingen(97405).isEmpty());
    // An unchanged sequence proves that no number was fetched and then thrown away.
    EXPECT_EQ(Generator(), voor);
    EXPECT_EQ(FDialogs.Count(), meldingen);
    EXPECT_FALSE(tab->findChild<QLineEdit*>(S("EDBetaaldAnderCentrum"))->isHidden());
}

TEST_F(VwotebetalenTest, AnAdministrativeCostWithItsPayment)
{
    // This mark makes method 97905 count as a transfer, which decides the flag of the payment
    // below.
    Exec(S("UPDATE PARMTAB SET P_EXTRA = '-TRANSF' WHERE P_ID = 97905"));
    TVWOTeBetalenForm* tab = Open(97405);
    ASSERT_NE(tab, nullptr);
    Modaldialogs::OnModal<TVWOAankoopMateriaalForm>([&](TVWOAankoopMateriaalForm& dialog) {
        // Without the export link there is no reference to ask for.
        EXPECT_TRUE(dialog.CBRefTallixKost->isHidden());
        // Index 2 selects the administrative cost, whose fields are the ones ending in Kost.
        dialog.CBTypeAankoop->setCurrentIndex(2);
        dialog.LULoopbaanKost->SetLookupID(97405);
        dialog.EDBedragKost->setText(S("15"));
        dialog.CBBetalingToevoegenKost->setChecked(true);
        dialog.LUBetaalwijzeKost->SetLookupID(cOverschrijving);
        OK(dialog);
    });
    Trigger(tab, "ANieuw");
    EXPECT_EQ(TeBetalen(97405), QStringList{S("7|15|97405|97405|-1")});
    // A transfer is still to be received.
    EXPECT_EQ(Betalingen(97405), QStringList{S("15|97905|1||-1|%1").arg(FDM->GetUserID())});
    EXPECT_EQ(tab->findChild<QLabel*>(S("LTeBetalen"))->text(), S("Saldos: Te betalen: 15,00"));
}

TEST_F(VwotebetalenTest, AFailingApplyAddsNothingAndRestoresAutoCommit)
{
    // Refuses amounts above 20 only. The word list at 5 would be accepted and the two course books
    // at 25 are not, so the batch fails halfway.
    Exec(S("CREATE TRIGGER VTB_WEIGER BEFORE INSERT ON VWOTEBETALEN WHEN NEW.VTB_BEDRAG > 20 "
           "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    TVWOTeBetalenForm* tab = Open(97405);
    ASSERT_NE(tab, nullptr);
    Modaldialogs::OnModal<TVWOAankoopMateriaalForm>([&](TVWOAankoopMateriaalForm& dialog) {
        // The acceptable purchase comes first on purpose: it shows that a row that could be stored
        // on its own is not kept when a later one fails.
        Voegtoe(dialog, cWoordenlijst, 1);
        Voegtoe(dialog, cCursusboek, 2);
        dialog.CBBetalingToevoegen->setChecked(true);
        dialog.LUBetaalwijze->SetLookupID(cContant);
        OK(dialog);
    });
    Trigger(tab, "ANieuw");
    EXPECT_EQ(FDialogs.Last().Text, S("Fout bij het toevoegen van het te betalen record"));
    EXPECT_TRUE(tab->CDSTeBetalen()->AutoCommit());
    EXPECT_EQ(tab->CDSTeBetalen()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(tab->CDSTeBetalen()->RecordCount(), 0);
    // No change may stay pending, or it would be sent along with the next addition.
    EXPECT_EQ(tab->CDSTeBetalen()->ChangeCount(), 0);
    EXPECT_TRUE(TeBetalen(97405).isEmpty());
    // A payment was asked for, but it must not be made when the amounts it covers were refused.
    EXPECT_TRUE(Betalingen(97405).isEmpty());
    // The next addition goes through as usual.
    Modaldialogs::OnModal<TVWOAankoopMateriaalForm>([&](TVWOAankoopMateriaalForm& dialog) {
        Voegtoe(dialog, cWoordenlijst, 1);
        OK(dialog);
    });
    Trigger(tab, "ANieuw");
    // The refusing trigger is still in place. This purchase of 5 stays under its limit, so it
    // shows that the failed attempt left nothing blocking behind.
    EXPECT_EQ(TeBetalen(97405), QStringList{S("1|5|98302|97405|-1")});
}

TEST_F(VwotebetalenTest, AFailingPaymentNamesItsClassAndMessage)
{
    // A payment is refused, its amounts due are kept.
    Exec(S("CREATE TRIGGER VWB_WEIGER BEFORE INSERT ON VWOBETALING BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    TVWOTeBetalenForm* tab = Open(97405);
    ASSERT_NE(tab, nullptr);
    Modaldialogs::OnModal<TVWOAankoopMateriaalForm>([&](TVWOAankoopMateriaalForm& dialog) {
        Voegtoe(dialog, cWoordenlijst, 1);
        dialog.CBBetalingToevoegen->setChecked(true);
        dialog.LUBetaalwijze->SetLookupID(cContant);
        OK(dialog);
    });
    Trigger(tab, "ANieuw");
    const QString tekst = FDialogs.Last().Text;
    // The message has three parts joined by colons: the exception class, its own message and this
    // fixed text. The checks look at the end, the first letter and the trigger's text, so they do
    // not depend on the exact class name.
    EXPECT_TRUE(tekst.endsWith(S(":Fout bij het toevoegen van het betaling record"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.startsWith(S("E"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("geweigerd"))) << tekst.toStdString();
    // Amounts and payment are stored in separate steps, so the amount survives the refusal of its
    // payment.
    EXPECT_EQ(TeBetalen(97405), QStringList{S("1|5|98302|97405|-1")});
    EXPECT_TRUE(Betalingen(97405).isEmpty());
}

TEST_F(VwotebetalenTest, TakingBack1250AddsAGiveBackAndItsPayment)
{
    FDM->GetDBParams().SetDoExportTallix(true);
    const int volgende = Generator() + 1;
    TVWOTeBetalenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    tab->SetAddBetalingTerugname(true);
    tab->SetGenRefTerugname(true);
    tab->SetBWTerugname(cContant);
    // The action works on the current row, so the cursor must be on the course book purchase of 25
    // first.
    ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), 98302));
    EXPECT_TRUE(Enabled(tab, "ATerugnameMateriaal"));
    Modaldialogs::OnModal<TVWOTerugnameMateriaalForm>([&](TVWOTerugnameMateriaalForm& dialog) {
        EXPECT_EQ(dialog.Saldo(), Currency(25));
        EXPECT_EQ(dialog.LMateriaal->text(), S("Cursusboek"));
        EXPECT_TRUE(dialog.CBTerugbetaling->isChecked());
        EXPECT_TRUE(dialog.CBRefTallix->isChecked());
        // Typed with a decimal comma, and half of the 25 that can still be given back.
        dialog.EDBedrag->setText(S("12,50"));
        OK(dialog);
    });
    Trigger(tab, "ATerugnameMateriaal");
    const QString r = QString::number(volgende);
    // The give-back is a type 4 row with a negative amount and the material of the purchase. The
    // id condition skips the three rows that were there before.
    EXPECT_EQ(TeBetalen(97403, "AND VTB_ID > 98303"), QStringList{S("4|-12.5|98301|97403|") + r});
    // The money handed back is a negative payment under the same reference as the give-back. The
    // last row is the newest, because Betalingen() sorts on id.
    EXPECT_EQ(Betalingen(97403).last(), S("-12.5|97901|0||%1|%2").arg(r).arg(FDM->GetUserID()));
    // Back on the row it started from; what is left to give back is 12,50.
    EXPECT_EQ(tab->CDSTeBetalen()->FieldByName(S("VTB_ID"))->AsInteger(), 98302);
    Modaldialogs::OnModal<TVWOTerugnameMateriaalForm>([&](TVWOTerugnameMateriaalForm& dialog) {
        EXPECT_EQ(dialog.Saldo(), Currency::FromDouble(12.5));
        dialog.reject();
    });
    Trigger(tab, "ATerugnameMateriaal");
    // Three rows from the start plus one give-back. The second dialog was rejected and added
    // nothing.
    EXPECT_EQ(TeBetalen(97403).size(), 4);
}

TEST_F(VwotebetalenTest, TakingBackIsOnlyForAPurchaseAboveZero)
{
    // Two borderline rows: a purchase with amount 0, and a give-back, which is below zero and of
    // another type.
    Exec(S("INSERT INTO VWOTEBETALEN (VTB_ID, VTB_VWOINSCHRIJVING_FK, VTB_VWOLOOPBAAN_FK, VTB_TYPE, VTB_BEDRAG, "
           "VTB_SOURCE_FK) VALUES (98390, 97403, 97403, 1, 0, 98302), (98391, 97403, 97403, 4, -5, 98302)"));
    TVWOTeBetalenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    const struct
    {
        int ID;
        bool Aan;
    } rijen[] = {{98301, false}, {98302, true}, {98303, false}, {98390, false}, {98391, false}};
    for (const auto& rij : rijen) {
        ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), rij.ID));
        EXPECT_EQ(Enabled(tab, "ATerugnameMateriaal"), rij.Aan) << rij.ID;
        // "Materiaal nog niet ontvangen" is for purchases.
        EXPECT_EQ(tab->findChild<QCheckBox*>(S("CBNietOntvangen"))->isHidden(),
                  tab->CDSTeBetalen()->FieldByName(S("VTB_TYPE"))->AsInteger() != 1);
    }
    // While the row is edited neither.
    ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), 98302));
    Trigger(tab, "AWijzigen");
    EXPECT_FALSE(Enabled(tab, "ATerugnameMateriaal"));
    // Leaves edit mode, so no half-finished change is open when TearDown deletes the form.
    Trigger(tab, "AAnnuleren");
}

TEST_F(VwotebetalenTest, AnExportedAmountCannotBeChangedHereNorAtTheServer)
{
    TVWOTeBetalenForm* tab = Open(97417);
    ASSERT_NE(tab, nullptr);
    // The action states follow the current row: 98311 carries export flag 2 and is locked, while
    // 98312 carries 0 and stays open to change.
    ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), 98311));
    EXPECT_FALSE(Enabled(tab, "AWijzigen"));
    EXPECT_FALSE(Enabled(tab, "AVerwijderen"));
    ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), 98312));
    EXPECT_TRUE(Enabled(tab, "AWijzigen"));
    EXPECT_TRUE(Enabled(tab, "AVerwijderen"));
    // Past the screen, the server refuses the write and the delete.
    TQumoClientDataSet direct(S("DSPVWOTeBetalen"), FServer.Connection());
    // The parameters are defined by the server's provider, so they must be fetched before one can
    // be set by name.
    direct.FetchParams();
    direct.ParamByName(S("VWI_ID"))->SetValue(97417);
    direct.Open();
    ASSERT_TRUE(direct.Locate(S("VTB_ID"), 98311));
    direct.Edit();
    direct.FieldByName(S("VTB_BEDRAG"))->SetAsCurrency(Currency(1));
    EXPECT_THROW(direct.Post(), Exception);
    // A refused post leaves the row in edit mode. Cancel ends that, and the refresh then loads the
    // stored values, so that the delete is tried on a clean row.
    direct.Cancel();
    direct.Refresh();
    ASSERT_TRUE(direct.Locate(S("VTB_ID"), 98311));
    EXPECT_THROW(direct.Delete(), Exception);
    // Nor can a row be marked exported through it.
    direct.Refresh();
    ASSERT_TRUE(direct.Locate(S("VTB_ID"), 98312));
    direct.Edit();
    // This row is not locked, so the refusal concerns the export flag itself and not the state of
    // the row.
    direct.FieldByName(S("VTB_EXPORTFLAG"))->SetAsInteger(2);
    EXPECT_THROW(direct.Post(), Exception);
    direct.Cancel();
    // Both rows must still hold their original amount and flag after the three refused attempts.
    EXPECT_EQ(Rows(S("SELECT VTB_BEDRAG, VTB_EXPORTFLAG FROM VWOTEBETALEN WHERE VTB_ID IN (98311, 98312) ORDER BY VTB_ID")),
              (QStringList{S("95|2"), S("25|0")}));
}

TEST_F(VwotebetalenTest, TheCareerAndMaterialChoicesSetTheRowAndLiftTheirFilters)
{
    TVWOTeBetalenForm* tab = Open(97417);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), 98313));
    // Choosing a career changes the row, so the action is available only while the row is being
    // edited.
    EXPECT_FALSE(Enabled(tab, "ASelectCurriculum"));
    Trigger(tab, "AWijzigen");
    EXPECT_TRUE(Enabled(tab, "ASelectCurriculum"));
    EXPECT_TRUE(Enabled(tab, "ASelectMateriaal"));
    // Filled inside the dialog, because the filter whose count it records is gone again once the
    // dialog closes.
    int aantal = 0;
    Modaldialogs::OnModal<TVWOSelectVWOLoopbaanForm>([&](TVWOSelectVWOLoopbaanForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Selecteer een loopbaan"));
        EXPECT_TRUE(tab->CDSLoopbanen()->Filtered());
        aantal = tab->CDSLoopbanen()->RecordCount();
        // Positioned on the row's career.
        EXPECT_EQ(tab->CDSLoopbanen()->FieldByName(S("VL_ID"))->AsInteger(), 97418);
        // The dialog shows the tab's own dataset, so moving that cursor is what makes the choice.
        // OK then copies the current career to the row.
        tab->CDSLoopbanen()->Locate(S("VL_ID"), 97417);
        OK(dialog);
    });
    Trigger(tab, "ASelectCurriculum");
    EXPECT_EQ(aantal, 2);
    // A filter left on would keep hiding careers from the rest of the tab.
    EXPECT_FALSE(tab->CDSLoopbanen()->Filtered());
    EXPECT_EQ(tab->CDSTeBetalen()->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->AsInteger(), 97417);
    // Cancelled: the row stays, the filter goes all the same.
    Modaldialogs::OnModal<TVWOSelectVWOLoopbaanForm>([&](TVWOSelectVWOLoopbaanForm& dialog) { dialog.reject(); });
    Trigger(tab, "ASelectCurriculum");
    EXPECT_FALSE(tab->CDSLoopbanen()->Filtered());
    EXPECT_EQ(tab->CDSTeBetalen()->FieldByName(S("VTB_VWOLOOPBAAN_FK"))->AsInteger(), 97417);
    // The material: its source and its amount (2 x 12,50).
    Modaldialogs::OnModal<TVWOSelectVWOLoopbaanForm>([&](TVWOSelectVWOLoopbaanForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), S("Selecteer het materiaal"));
        // The list opens on the material the row already has, so confirming without moving would
        // keep it.
        EXPECT_EQ(tab->CDSMaterialen()->FieldByName(S("IMD_ID"))->AsInteger(), 98311);
        tab->CDSMaterialen()->Locate(S("IMD_ID"), cCursusboek);
        OK(dialog);
    });
    Trigger(tab, "ASelectMateriaal");
    EXPECT_EQ(tab->CDSTeBetalen()->FieldByName(S("VTB_SOURCE_FK"))->AsInteger(), cCursusboek);
    // Choosing a material also replaces the amount, which becomes 25 for the course book.
    EXPECT_EQ(tab->CDSTeBetalen()->FieldByName(S("VTB_BEDRAG"))->AsCurrency(), Currency(25));
    Trigger(tab, "ABewaren");
    // Read from the table after saving, since the checks before it saw only the row in edit mode.
    EXPECT_EQ(Rows(S("SELECT VTB_VWOLOOPBAAN_FK, VTB_SOURCE_FK, VTB_BEDRAG FROM VWOTEBETALEN WHERE VTB_ID = 98313")),
              QStringList{S("97417|98301|25")});
}

TEST_F(VwotebetalenTest, ThePreferencePageKeepsTheDefaultsAndHidesTheReferencesWithoutTheLink)
{
    TVWOTeBetalenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    tab->SetGenRefAankoop(true);
    {
        // The frame lives in its own block so that it is gone before the tab it refers to is
        // deleted.
        TVWOTeBetalenPrefsFrame frame;
        frame.SetForm(tab);
        EXPECT_EQ(frame.GetTabCaption(), S("VWO materialen"));
        frame.Load();
        EXPECT_TRUE(frame.CBGenRefAankoop->isHidden());
        EXPECT_TRUE(frame.CBGenRefTerugname->isHidden());
        // The setting was switched on above, yet without the export link the box is loaded
        // unticked as well as hidden.
        EXPECT_FALSE(frame.CBGenRefAankoop->isChecked());
    }
    // The second half ticks this box as a change, so the setting has to be off when it starts.
    tab->SetGenRefAankoop(false);
    tab->SetBWTerugname(cContant);
    delete tab;
    // The link is switched on between two openings, so the new tab and frame start with it active.
    FDM->GetDBParams().SetDoExportTallix(true);
    tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    tab->SetBWTerugname(cContant);
    TVWOTeBetalenPrefsFrame frame;
    frame.SetForm(tab);
    frame.Load();
    EXPECT_FALSE(frame.CBGenRefAankoop->isHidden());
    EXPECT_TRUE(frame.GetDoExportTX());
    EXPECT_EQ(frame.GetBWTerugname(), cContant);
    EXPECT_EQ(frame.LUBWTerugname->GetLookupID(), cContant);
    // Loading fills the controls, and that must not count as a change by the user.
    EXPECT_FALSE(frame.Modified());
    frame.CBGenRefAankoop->setChecked(true);
    frame.CBAddBetalingTerugname->setChecked(true);
    frame.LUVPAankoop->SetLookupID(cVestiging);
    EXPECT_TRUE(frame.Modified());
    // Writes the controls back to the tab and resets the modified state. The getters below read
    // the tab, not the frame.
    frame.Save();
    EXPECT_FALSE(frame.Modified());
    EXPECT_TRUE(tab->GetGenRefAankoop());
    EXPECT_TRUE(tab->GetAddBetalingTerugname());
    EXPECT_EQ(tab->GetVPAankoop(), cVestiging);
    // A value that was not touched in the frame must come through the save unchanged.
    EXPECT_EQ(tab->GetBWTerugname(), cContant);
}

TEST_F(VwotebetalenTest, TheSettingsAreKeptInTheScreensSection)
{
    TVWOTeBetalenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    tab->SetGenRefTerugname(true);
    tab->SetVPTerugname(cVestiging);
    tab->SetBWAankoop(cOverschrijving);
    // Stores the settings explicitly before the tab is deleted, so the new tab can only get them
    // from the stored section.
    tab->SaveFormSettings();
    delete tab;
    tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->GetGenRefTerugname());
    // Untouched settings must come back at their defaults, false and -1. As purchase and return
    // settings are set alternately, a value stored under the wrong name would show up here.
    EXPECT_FALSE(tab->GetGenRefAankoop());
    EXPECT_EQ(tab->GetVPTerugname(), cVestiging);
    EXPECT_EQ(tab->GetBWAankoop(), cOverschrijving);
    EXPECT_EQ(tab->GetBWTerugname(), -1);
}

TEST_F(VwotebetalenTest, ThePurchaseReceiptShowsTheAmountsOfTheEnrolment)
{
    TVWOTeBetalenForm* tab = Open(97417);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), 98313));
    QTemporaryDir dir;
    QStringList params;
    // Captures the parameters the tab passes to the report. The handler refers to a local list, so
    // it is cleared after the export: the tab outlives this test body until TearDown.
    tab->OnGetPrintParams = [&params](TQumoForm&, QStringList& list) { params = list; };
    const QString pdf = dir.filePath(S("aankoop.pdf"));
    tab->ReportExport(S("Aankoopbewijs"), S("PDF"), pdf, false);
    tab->OnGetPrintParams = nullptr;
    // The parameters hold the enrolment and the fields of the current row, including the
    // calculated ones, with their names in capitals.
    EXPECT_TRUE(params.contains(S("VWI_ID=97417"))) << params.join(u',').toStdString();
    EXPECT_TRUE(params.contains(S("VTB_ID=98313")));
    EXPECT_TRUE(params.contains(S("VTB_TYPEBESCHRIJVING=Aankoop materialen")));
    EXPECT_TRUE(params.contains(S("VTB_DETAILS=Werkboek NT2 A1")));
    const QString tekst = Pdftext::Text(pdf);
    // The receipt covers the whole enrolment: the give-back and the fee must be in the text
    // although the current row is the workbook purchase.
    for (const char* verwacht : {"Aankoopbewijs", "Aankoop materialen Werkboek NT2 A1", "Teruggave Materiaal",
                                 "Cursusboek", "Officieel Inschrijvingsgeld"})
        EXPECT_TRUE(tekst.contains(S(verwacht))) << verwacht << ": " << tekst.toStdString();
}

} // namespace

namespace {

TEST_F(VwotebetalenTest, TheLoadedModuleOpensTheTabByClassNameOnTheDemoEnrolments)
{
    // Removes the definitions registered in SetUp, so the one found below must come from the
    // loaded module.
    FormManager().Clear();
    LoadModule("adultcourses");
    ASSERT_NE(FormManager().FindFormDef(S("TVWOTeBetalenForm")), nullptr);
    TVWOTeBetalenForm* tab = Open(97417);
    ASSERT_NE(tab, nullptr);
    // The demo enrolment: its exported fee, two purchases under reference
    // 124 on two careers and a course book given back.
    EXPECT_EQ(tab->CDSTeBetalen()->RecordCount(), 4);
    EXPECT_EQ(tab->CDSLoopbanen()->RecordCount(), 2);
    EXPECT_EQ(tab->findChild<QLabel*>(S("LTeBetalen"))->text(), S("Saldos: Te betalen: 125,50"));
    // More was handed back than received on this enrolment, and the label shows that as a negative
    // total.
    EXPECT_EQ(tab->findChild<QLabel*>(S("LBetaald"))->text(), S("Betaald: -12,50"));
    ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), 98314));
    EXPECT_EQ(tab->CDSTeBetalen()->FieldByName(S("VTB_Details"))->AsString(), S("Cursusboek"));
    ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), 98313));
    EXPECT_EQ(tab->CDSTeBetalen()->FieldByName(S("VTB_Details"))->AsString(), S("Werkboek NT2 A1"));
}

} // namespace

namespace {

TEST_F(VwotebetalenTest, WithoutANewReferenceNothingIsAdded)
{
    // The sequence answers without a row.
    TComputedProvider leeg;
    // The packet describes its field but holds no rows, so the call itself succeeds and simply
    // delivers no number.
    leeg.Rows = [](TEmbeddedSession&, const TParamValues&) {
        TDataPacket packet;
        TPacketField veld;
        veld.Name = S("NEWREF");
        veld.DataType = TFieldType::ftLargeint;
        packet.Fields = {veld};
        return packet;
    };
    leeg.RightsKey = S("*");
    // Replaces the sequence registered in SetUp, for the server of this test.
    FServer.Server().RegisterComputedProvider(S("DSPGetExportTallixRefID"), std::move(leeg));
    FDM->GetDBParams().SetDoExportTallix(true);
    TVWOTeBetalenForm* tab = Open(97405);
    ASSERT_NE(tab, nullptr);
    QString fout;
    try {
        // Called directly first, to see the specific error. Through the dialog below, the user
        // gets the general message about the amount instead.
        tab->GetNewRef();
    } catch (const Exception& e) {
        fout = e.Message();
    }
    EXPECT_EQ(fout, S("Geen ID voor referentie export Tallix"));
    // Without this setting the purchase would not ask for a reference and would go through.
    tab->SetGenRefAankoop(true);
    Modaldialogs::OnModal<TVWOAankoopMateriaalForm>([&](TVWOAankoopMateriaalForm& dialog) {
        Voegtoe(dialog, cWoordenlijst, 1);
        OK(dialog);
    });
    Trigger(tab, "ANieuw");
    EXPECT_EQ(FDialogs.Last().Text, S("Fout bij het toevoegen van het te betalen record"));
    // The reference is part of the row, so the purchase is dropped rather than stored without one.
    EXPECT_TRUE(TeBetalen(97405).isEmpty());
    EXPECT_TRUE(tab->CDSTeBetalen()->AutoCommit());
}

} // namespace

namespace {

TEST_F(VwotebetalenTest, AFailingReturnNamesItsClassAndMessageAndAddsNothing)
{
    // Refuses only type 4, the give-back, so a payment would be accepted if the code still tried
    // to make one.
    Exec(S("CREATE TRIGGER VTB_WEIGER BEFORE INSERT ON VWOTEBETALEN WHEN NEW.VTB_TYPE = 4 "
           "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    TVWOTeBetalenForm* tab = Open(97403);
    ASSERT_NE(tab, nullptr);
    tab->SetAddBetalingTerugname(true);
    tab->SetBWTerugname(cContant);
    ASSERT_TRUE(tab->CDSTeBetalen()->Locate(S("VTB_ID"), 98302));
    // Confirms with the amount the dialog proposes, since the refusal does not depend on it.
    Modaldialogs::OnModal<TVWOTerugnameMateriaalForm>([&](TVWOTerugnameMateriaalForm& dialog) { OK(dialog); });
    Trigger(tab, "ATerugnameMateriaal");
    const QString tekst = FDialogs.Last().Text;
    EXPECT_TRUE(tekst.endsWith(S(":Fout bij het toevoegen van het te betalen record"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("geweigerd"))) << tekst.toStdString();
    EXPECT_EQ(tab->CDSTeBetalen()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(tab->CDSTeBetalen()->RecordCount(), 3);
    EXPECT_EQ(TeBetalen(97403).size(), 3);
    // No pay-back without its give-back.
    EXPECT_EQ(Betalingen(97403).size(), 2);
    // After the failure the cursor returns to the purchase it started from, just as after a
    // successful return.
    EXPECT_EQ(tab->CDSTeBetalen()->FieldByName(S("VTB_ID"))->AsInteger(), 98302);
}

} // namespace
