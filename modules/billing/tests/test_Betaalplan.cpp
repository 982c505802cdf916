// A pupil's payment plans and reduced tariffs on the demo school, from
// "Betalingen|Spreiding betalingen" over the pupils of book D1: which open
// invoices a plan takes in, the creation dialog and job 216 building the
// instalments, "Bereken restbedrag", the plan prints with the creditor's
// parameters, plans of another book, and the discounts on articles.

#include "Modaldialogs.h"
#include "Moduletest.h"
#include "Pdftext.h"
#include "Typing.h"
#include "payments/Betaalplanregels.h"
#include "payments/Frmbetaalplan.h"
#include "payments/Frmspreiding.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Betaalplanregels::TOpenFactuur;
using Betaalplanregels::TPlanScope;

// Builds an open invoice in which the main group, part account, party, plan option and amounts
// vary and the rest is fixed, so message texts can be written out as "D1 2025-03 17". A `partij`
// of -1 stands for an invoice addressed to no party. Amounts are whole euros.
TOpenFactuur Factuur(qint64 hoofdgroep, qint64 deeldossier, qint64 partij, bool optie, int totaal, int betaald = 0)
{
    TOpenFactuur f;
    f.Boek = S("D1");
    f.HoofdgroepCode = S("HG1");
    f.Hoofdgroep = hoofdgroep;
    f.Deeldossier = deeldossier;
    f.Partij = partij;
    f.PlanOptie = optie;
    f.Jaar = 2025;
    f.Maand = 3;
    f.Document = 17;
    f.Totaal = Currency(totaal);
    f.Betaald = Currency(betaald);
    return f;
}

TEST(Betaalplanregels, TheFiveExclusionRulesInTheirOrder)
{
    // The scope sits in main group 1 and part account 1 with part accounts in use. The two
    // variants each change one field, so a different outcome for the same invoice comes from that
    // field alone.
    TPlanScope eigen;
    eigen.Hoofdgroep = 1;
    eigen.Deeldossiers = true;
    eigen.Deeldossier = 1;
    TPlanScope partij = eigen;
    partij.Partij = 7;
    TPlanScope zonderDeeldossiers = eigen;
    zonderDeeldossiers.Deeldossiers = false;
    // An invoice breaking several rules gets the reason of the first one, so most rows break later
    // rules on purpose. The second row differs in main group, part account, party and option at
    // once, yet must answer "andere hoofdgroep". An empty reason means the invoice is taken in.
    // When adding a rule, add a row that also breaks the rules after it, or its place in the order
    // isn't pinned.
    const struct
    {
        const char* Naam;
        TPlanScope Plan;
        TOpenFactuur Factuur;
        const char* Reden;
    } gevallen[] = {
        {"opgenomen", eigen, Factuur(1, 1, -1, true, 100), ""},
        {"andere hoofdgroep voor al de rest", eigen, Factuur(2, 2, 7, false, 100), "andere hoofdgroep"},
        {"ander deeldossier", eigen, Factuur(1, 2, 7, false, 100), "ander deeldossier"},
        {"deeldossiers niet gebruikt", zonderDeeldossiers, Factuur(1, 2, -1, true, 100), ""},
        {"deelbetaling andere partij", partij, Factuur(1, 1, 8, false, 100), "deelbetaling andere partij"},
        {"partij van het plan, leerling zelf", partij, Factuur(1, 1, -1, true, 100), "deelbetaling andere partij"},
        {"partij van het plan", partij, Factuur(1, 1, 7, true, 100), ""},
        {"deelbetaling zonder partij", eigen, Factuur(1, 1, 7, false, 100), "deelbetaling"},
        {"optie uit", eigen, Factuur(1, 1, -1, false, 100), "optie betaalplan niet geactiveerd bij detailboek"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        EXPECT_EQ(Betaalplanregels::Uitsluiting(g.Plan, g.Factuur), S(g.Reden));
    }

    // This invoice lies in main group 2 although its code still reads HG1: the rule compares the
    // id, the message prints the code. It serves twice, for the message text here and as the
    // excluded one in the division below.
    TOpenFactuur betaald = Factuur(2, 1, -1, true, 150, 20);
    TOpenFactuur zonderHoofdgroep = Factuur(-1, 1, -1, true, 80);
    // Without a main group code the bracketed part drops out of the message, and with nothing paid
    // so does "(Betaald ...)".
    zonderHoofdgroep.HoofdgroepCode.clear();
    EXPECT_EQ(Betaalplanregels::Uitsluitingsbericht(S("andere hoofdgroep"), betaald),
              S("Het volgende openstaande document is niet opgenomen in de berekening, reden : andere hoofdgroep : "
                "(HG1) D1 2025-03 17 (Bedrag 150) (Betaald 20)\n"));
    EXPECT_EQ(Betaalplanregels::Uitsluitingsbericht(S("deelbetaling"), zonderHoofdgroep),
              S("Het volgende openstaande document is niet opgenomen in de berekening, reden : deelbetaling : D1 2025-03 "
                "17 (Bedrag 80)\n"));

    // What counts is the open amount, total less paid: 300 - 50 = 250, plus 25, makes 275. The
    // middle invoice, with 130 open, is left out for its main group and gives the single message,
    // hence one line end.
    const Betaalplanregels::TVerdeling verdeling =
        Betaalplanregels::Verdeel(eigen, {Factuur(1, 1, -1, true, 300, 50), betaald, Factuur(1, 1, -1, true, 25)});
    EXPECT_EQ(verdeling.Totaal, Currency(275));
    EXPECT_TRUE(verdeling.HeeftUitsluitingen);
    EXPECT_EQ(verdeling.Berichten.count(S("\n")), 1);
    // Raw currency counts ten-thousandths, so 2755000 is 275.5. The text uses a decimal comma and
    // doesn't pad to two decimals.
    EXPECT_EQ(Betaalplanregels::Samenvatting(Currency::FromRaw(2755000)), S("Totaal te verdelen bedrag : 275,5"));
}

TEST(Betaalplanregels, TheRestIsTakenUpFromTheLastInstalmentBack)
{
    // Turns whole euros into the currency list that the function takes and returns, so each case
    // below reads as instalments before, open balance, instalments after.
    const auto c = [](std::initializer_list<int> bedragen) {
        QList<Currency> lijst;
        for (int b : bedragen)
            lijst << Currency(b);
        return lijst;
    };
    // The instalments add up to 250 and 300 is open, so the missing 50 is added to the last one:
    // 50 becomes 100.
    EXPECT_EQ(Betaalplanregels::Restbedrag(c({100, 100, 50}), Currency(300)), c({100, 100, 100}));
    // Here 50 too much is planned, which the last instalment absorbs completely. It stays in the
    // list as 0 and isn't removed, so the number of instalments is kept.
    EXPECT_EQ(Betaalplanregels::Restbedrag(c({100, 100, 50}), Currency(200)), c({100, 100, 0}));
    // With 100 too much the last instalment gives its 50 and the one before it gives the other 50,
    // leaving 100, 50, 0.
    EXPECT_EQ(Betaalplanregels::Restbedrag(c({100, 100, 50}), Currency(150)), c({100, 50, 0}));
    EXPECT_EQ(Betaalplanregels::Restbedrag(c({100, 100}), Currency(0)), c({0, 0}));
    EXPECT_EQ(Betaalplanregels::Restbedrag(c({100, 100, 50}), Currency(250)), c({100, 100, 50}));
    // More missing than the instalments hold: the first goes to 0 too.
    EXPECT_EQ(Betaalplanregels::Restbedrag(c({100, 100}), Currency(-20)), c({0, 0}));
}

TEST(Betaalplanregels, TheCharacteristicsAndTheTotalDiscount)
{
    // Each character is a characteristic of its own and two or more are joined with "of". A single
    // one, like an empty text, needs no explanation and gives an empty string; "*" is the
    // exception.
    EXPECT_EQ(Betaalplanregels::Kenmerkuitleg(S("*")), S("Alle artikelen"));
    EXPECT_EQ(Betaalplanregels::Kenmerkuitleg(S("ABC")), S("A of B of C"));
    EXPECT_EQ(Betaalplanregels::Kenmerkuitleg(S("AB")), S("A of B"));
    EXPECT_EQ(Betaalplanregels::Kenmerkuitleg(S("A")), QString());
    EXPECT_EQ(Betaalplanregels::Kenmerkuitleg(QString()), QString());

    // The second discount is taken on what the first one leaves, so they are not added up: 100
    // less 10% is 90, less 5% of 90 is 85.5, a total of 14.5%. Twice 33% leaves 44.89 and gives
    // 55.11.
    EXPECT_EQ(Betaalplanregels::Totalekorting(S("10"), S("5")), S("Totale korting : 14,5"));
    EXPECT_EQ(Betaalplanregels::Totalekorting(S("33"), S("33")), S("Totale korting : 55,11"));
    // A total is shown just when there are two discounts to combine: a second one of 0, or a text
    // that isn't a number, gives an empty string.
    EXPECT_EQ(Betaalplanregels::Totalekorting(S("10"), S("0")), QString());
    EXPECT_EQ(Betaalplanregels::Totalekorting(S("geen"), S("5")), QString());
}

// Fixture for the tests that work through the real screens. They open the forms by the links a
// user follows: books, pupils, plans, instalments. The expected numbers rest on the demo data, in
// which plan 1 of pupil 2 (Wout) in book 2 (D1) has instalments of 120, 100 and 100 euros.
// Changing that data shifts many expectations here.
class BetaalplanTest : public TModuleTest
{
protected:
    BetaalplanTest() : TModuleTest("BetaalplanTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // The pupils of book D1 of main group 1, on pupil `leerling`.
    ToLLDBForm* Leerlingen(int leerling, int boek = 2)
    {
        // The ASSERT macros of gtest return without a value and so can't be used in a function
        // that returns a form. These helpers record the failure with EXPECT and return nullptr; a
        // caller has to check the result with ASSERT_NE before using it.
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, ToDetailboekSelFacBpForm::StaticClassName());
        auto* boeken = dynamic_cast<ToDetailboekSelFacBpForm*>(form);
        EXPECT_NE(boeken, nullptr);
        if (!boeken)
            return nullptr;
        boeken->show();
        // The main group is selected first and the book afterwards, so the book is looked up while
        // main group 1 is the current one.
        if (auto* selectie = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
            EXPECT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        EXPECT_TRUE(boeken->CDSDetailboeken->Locate(S("DB_ID"), boek));
        auto* leerlingen = dynamic_cast<ToLLDBForm*>(boeken->OpenFormLink(S("Leerlingen")));
        EXPECT_NE(leerlingen, nullptr);
        if (!leerlingen)
            return nullptr;
        leerlingen->show();
        // The pupil must be the current row before a caller opens a link from this form, because
        // the linked form shows the data of that pupil.
        EXPECT_TRUE(leerlingen->CDSLeerlingen->Locate(S("ID_ID"), leerling));
        return leerlingen;
    }

    // Goes through Leerlingen, so the books and pupils forms stay open behind the returned one and
    // can be reached again with GetMasterBrowserForm. Returns nullptr as soon as one step fails.
    TfBetaalplanForm* Plannen(int leerling, int boek = 2)
    {
        ToLLDBForm* leerlingen = Leerlingen(leerling, boek);
        if (!leerlingen)
            return nullptr;
        auto* form = dynamic_cast<TfBetaalplanForm*>(leerlingen->OpenFormLink(S("Betaalplan")));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Opens the instalments of the plan that is current in `plannen`. The argument is used
    // unchecked, so it may not be nullptr.
    TfBetaalplanDetailForm* Schijven(TfBetaalplanForm* plannen)
    {
        auto* form = dynamic_cast<TfBetaalplanDetailForm*>(plannen->OpenFormLink(S("Detail")));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Wout's invoice 2 of D1 with `open` euros still to pay.
    void OpenBedrag(int open)
    {
        // What is open is the invoice total less its payments, so the total is set to the paid sum
        // plus `open` and the payments stay untouched. Amounts are stored in ten-thousandths: 300
        // becomes 3000000. COALESCE covers an invoice without payments, where SUM gives NULL and
        // would make the total NULL too.
        Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = %1 + COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET "
               "WHERE PDD_INVOICE_FK = 2), 0) WHERE CD_ID = 2")
                 .arg(qint64(open) * 10000));
    }

    // Wout's documents other than his invoice 2 of D1 settled.
    void SluitAndere()
    {
        // Setting each total to the sum already paid leaves 0 open, so these documents no longer
        // weigh on a plan's total or give exclusion messages. Invoice 2 is skipped, as OpenBedrag
        // sets that one.
        Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET "
               "WHERE PDD_INVOICE_FK = CD_ID), 0) WHERE CD_IDEN_FK = 2 AND CD_TYPEIDEN = 'L' AND CD_ID <> 2"));
    }

    QString Pdf(TQumoForm* form, const char* rapport)
    {
        // The same file name is used for every print, so the former file is removed first.
        // Otherwise a refused print would return the text of the previous one, where the tests
        // expect an empty string.
        const QString file = FDir.filePath(S("rapport.pdf"));
        QFile::remove(file);
        form->ReportExport(S(rapport), S("PDF"), file, false);
        return QFile::exists(file) ? Pdftext::Text(file) : QString();
    }

    // Fills the creation dialog and confirms it.
    static void Dialoog(const char* dagen, const char* maanden, const char* aantal, const char* voorschot = "0")
    {
        // Must be called before the click that opens the dialog: the click doesn't return until
        // the modal dialog is closed, so the handler has to be waiting already. The start date is
        // fixed at 1 February 2027, from which the expected instalment dates follow. Typing a
        // number of months puts the days back to 0, so give just one of the two periods a value.
        Modaldialogs::OnModalWindow<TfBetaalplanCreForm>([=](TfBetaalplanCreForm& d) {
            Typing::Type(d.EBegindatum, S("01/02/2027"));
            Typing::Type(d.EDagen, S(dagen));
            Typing::Type(d.EMaanden, S(maanden));
            Typing::Type(d.EUitsplitsingen, S(aantal));
            Typing::Type(d.EStartbedrag, S(voorschot));
            EXPECT_TRUE(d.BVerder->isEnabled());
            d.BVerder->click();
        });
    }

    // Holds the exported PDF; the directory is removed together with the fixture, after each test.
    QTemporaryDir FDir;
};

TEST_F(BetaalplanTest, ThePupilLinksOpenThePlansTheirInstalmentsAndTheReducedTariffs)
{
    TfBetaalplanForm* plannen = Plannen(2);
    ASSERT_NE(plannen, nullptr);
    EXPECT_EQ(plannen->Caption(), S("Fact : Betalingen-Spreiding betalingen-Leerlingen : betaalplan"));
    // The part account code is read from the database instead of written out, so the check on the
    // scope label holds whatever code the demo data uses.
    const QString deeldossier = Value(S("SELECT DSA_CODE FROM DETAILBOEK JOIN FACTDEELDOSSIER ON DSA_ID = DB_PARTACC_FK "
                                        "WHERE DB_ID = 2"))
                                    .toString();
    EXPECT_EQ(plannen->LScope->text(),
              S("D1 + overige detailboeken hoofdgroep (enkel deeldossier ") + deeldossier + S(")"));
    ASSERT_EQ(plannen->CDSBetaalplan->RecordCount(), 1);
    EXPECT_EQ(plannen->CDSBetaalplan->FieldByName(S("LL_NAAM"))->AsString(), S("Janssens"));
    EXPECT_TRUE(plannen->BGenereer->isEnabled());
    // The party choice: Wout's part payments of the scope.
    EXPECT_EQ(plannen->CDSPartij->RecordCount(),
              Value(S("SELECT COUNT(*) FROM DEELBETALING JOIN DETAILBOEK ON DB_ID = BT_DETAILBOOK_FK "
                      "WHERE BT_LEERLING_FK = 2 AND DB_MAINGROUP_FK = 1 AND DB_PARTACC_FK = 1")).toInt());

    TfBetaalplanDetailForm* schijven = Schijven(plannen);
    ASSERT_NE(schijven, nullptr);
    EXPECT_EQ(schijven->Caption(), S("Fact : Betalingen-Spreiding betalingen-Leerlingen : betaalplan detail"));
    EXPECT_EQ(schijven->CDSDetail->RecordCount(), 3);

    // A new plan is dated today and takes the book and the pupil.
    Trigger(plannen, "ANieuw");
    TDataSet& plan = *plannen->CDSBetaalplan;
    EXPECT_EQ(plan.FieldByName(S("BP_DATE"))->AsDate(), QDate::currentDate());
    EXPECT_EQ(plan.FieldByName(S("BP_DETAILBOOK_FK"))->AsInteger(), 2);
    EXPECT_EQ(plan.FieldByName(S("BP_LEERLING_FK"))->AsInteger(), 2);
    EXPECT_EQ(plan.FieldByName(S("LL_VOORNAAM"))->AsString(), S("Wout"));
    // Generating needs a saved plan: the button is off while the new row is still being entered
    // and comes back once it is stored. The count of 2 is the existing plan plus this one.
    EXPECT_FALSE(plannen->BGenereer->isEnabled());
    Trigger(plannen, "ABewaren");
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM BETAALPLAN WHERE BP_LEERLING_FK = 2 AND BP_DETAILBOOK_FK = 2")).toInt(), 2);
    EXPECT_TRUE(plannen->BGenereer->isEnabled());
}

TEST_F(BetaalplanTest, GeneratingShowsTheTotalAndBuildsTheInstalmentsThroughJob216)
{
    // Only Wout's invoice of D1 is open in the scope of the plan.
    SluitAndere();
    OpenBedrag(300);
    TfBetaalplanForm* plannen = Plannen(2);
    ASSERT_NE(plannen, nullptr);
    // The instalments form is opened before generating on purpose: the checks after the job then
    // show that a form already open gets the new rows.
    TfBetaalplanDetailForm* schijven = Schijven(plannen);
    ASSERT_NE(schijven, nullptr);
    // Three instalments, two months apart, with an advance of 60. Of the 300 open, 240 remains for
    // the other two, 120 each. The stored balance is what is left after each instalment: 240, 120,
    // 0.
    Dialoog("0", "2", "3", "60");
    // Emptied right before the click, so the comparison below sees the messages of this generation
    // and no earlier ones.
    FDialogs.Clear();
    plannen->BGenereer->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Totaal te verdelen bedrag : 300")});
    // The order of this list is the contract with the job. Positions 0 to 5 hold the start date,
    // days, months, number of instalments, advance and total. The last one is the mode: 1 builds
    // instalments, while the prints further down send 2, 3 or 5.
    const QVariantList data = plannen->JobData();
    ASSERT_EQ(data.size(), 11);
    EXPECT_EQ(data.at(0).toDate(), QDate(2027, 2, 1));
    EXPECT_EQ(data.at(1).toInt(), 0);
    EXPECT_EQ(data.at(2).toInt(), 2);
    EXPECT_EQ(data.at(3).toInt(), 3);
    EXPECT_EQ(data.at(4).toDouble(), 60.0);
    EXPECT_EQ(data.at(5).toDouble(), 300.0);
    EXPECT_EQ(data.at(6).toInt(), 1);
    EXPECT_EQ(data.at(7).toInt(), -1);
    EXPECT_EQ(data.at(8).toInt(), -1);
    // Not the start date typed in the dialog but the fixed date that the dialog itself offers when
    // it opens.
    EXPECT_EQ(data.at(9).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(data.at(10).toInt(), 1);
    // The advance first, the rest evenly over the others, every two months.
    EXPECT_EQ(Rows(S("SELECT BPD_DATE, BPD_AMOUNT, BPD_BALANCE FROM BETAALPLANDETAIL WHERE BPD_BETAALPLAN_FK = 1 "
                     "ORDER BY BPD_DATE")),
              (QStringList{S("2027-02-01|600000|2400000"), S("2027-04-01|1200000|1200000"),
                           S("2027-06-01|1200000|0")}));
    // The open instalments screen shows them.
    EXPECT_EQ(schijven->CDSDetail->RecordCount(), 3);
    schijven->CDSDetail->First();
    EXPECT_EQ(schijven->CDSDetail->FieldByName(S("BPD_AMOUNT"))->AsCurrency(), Currency(60));

    // Days; cents rounded and the remainder on the last instalment.
    OpenBedrag(100);
    // 100 over three gives 33.33, 33.33 and 33.34, so that the sum is exact. Fourteen days from 1
    // February lead to 15 February and 1 March. That three rows remain also shows that generating
    // replaces the former instalments of the plan.
    Dialoog("14", "0", "3");
    FDialogs.Clear();
    plannen->BGenereer->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Totaal te verdelen bedrag : 100")});
    EXPECT_EQ(Rows(S("SELECT BPD_DATE, BPD_AMOUNT, BPD_BALANCE FROM BETAALPLANDETAIL WHERE BPD_BETAALPLAN_FK = 1 "
                     "ORDER BY BPD_DATE")),
              (QStringList{S("2027-02-01|333300|666700"), S("2027-02-15|333300|333400"),
                           S("2027-03-01|333400|0")}));

    // A cancelled dialog leaves the plan as it was.
    Modaldialogs::OnModalWindow<TfBetaalplanCreForm>([](TfBetaalplanCreForm& d) { d.BAnnuleren->click(); });
    FDialogs.Clear();
    plannen->BGenereer->click();
    // The total is announced after the dialog is confirmed, so cancelling gives no message at all.
    EXPECT_TRUE(FDialogs.Texts().isEmpty());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM BETAALPLANDETAIL WHERE BPD_BETAALPLAN_FK = 1")).toInt(), 3);
}

TEST_F(BetaalplanTest, LeftOutInvoicesAreListedAndNoStopsTheGeneration)
{
    // Wout's credit note of C1 (no plan option) and invoice of D3 (main
    // group 2) stay out; so do an invoice of another part account and ones
    // addressed to a party.
    OpenBedrag(200);
    // A party is a part payment record of the pupil. Its id goes into the delivery address of the
    // new invoice, and that is what marks the invoice as addressed to a party.
    const qint64 partij = Value(S("SELECT MIN(BT_ID) FROM DEELBETALING WHERE BT_LEERLING_FK = 2")).toLongLong();
    Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, "
           "CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_STATUS, CD_DOMICIL, "
           "CD_DELIVERYADDRESS_FK) VALUES (960, 2, 2026, 1, 77, '2026-01-10', '2026-02-10', 400000, '', 2, 2, "
           "'Janssens', '2', 'Wout', 'L', '1', '-', %1)")
             .arg(partij));
    TfBetaalplanForm* plannen = Plannen(2);
    ASSERT_NE(plannen, nullptr);
    Dialoog("0", "1", "2");
    // When documents are left out, the total comes as a question with the list below it, not as a
    // plain message. The answer has to be set before the click, since the question is asked while
    // the click runs.
    FDialogs.ExpectQuestion(mrNo, S("Totaal te verdelen bedrag : 200"));
    plannen->BGenereer->click();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    const QString tekst = FDialogs.Texts().first();
    const QString hg = Value(S("SELECT MG_CODE FROM HOOFDGROEP WHERE MG_ID = 1")).toString();
    const QString hg2 = Value(S("SELECT MG_CODE FROM HOOFDGROEP WHERE MG_ID = 2")).toString();
    // The 200 is the balance of invoice 2 alone: neither the 40 and 45 left out nor the credit
    // note of -16 changes it. A blank line separates the total from the reasons.
    EXPECT_TRUE(tekst.startsWith(S("Totaal te verdelen bedrag : 200\n\n"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Het volgende openstaande document is niet opgenomen in de berekening, reden : "
                                 "optie betaalplan niet geactiveerd bij detailboek : (")
                               + hg + S(") C1 2025-12 2025140002 (Bedrag -16)")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("reden : andere hoofdgroep : (") + hg2 + S(") D3 2025-12 2025210001 (Bedrag 45)")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("reden : deelbetaling : (") + hg + S(") D1 2026-01 77 (Bedrag 40)\n")))
        << tekst.toStdString();
    // No: the job does not run.
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM BETAALPLANDETAIL WHERE BPD_BETAALPLAN_FK = 1")).toInt(), 3);
    // The sum of 320 euros is that of the demo instalments, 120 + 100 + 100. The count alone
    // wouldn't show whether the same number of rows had been rebuilt.
    EXPECT_EQ(Value(S("SELECT SUM(BPD_AMOUNT) FROM BETAALPLANDETAIL WHERE BPD_BETAALPLAN_FK = 1")).toLongLong(),
              3200000);

    // A plan for that party takes only the invoice addressed to it.
    Exec(S("UPDATE BETAALPLAN SET BP_DEELBETALING_FK = %1 WHERE BP_ID = 1").arg(partij));
    // The party was changed directly in the database, so the open dataset must be read again
    // before the plan is generated for it.
    plannen->CDSBetaalplan->Reopen();
    Dialoog("0", "1", "2");
    FDialogs.Clear();
    // With a party on the plan the choice turns round: the invoice of 40 is taken in and the
    // pupil's own D1 invoice is left out. Two instalments of 20 follow, stored as 200000.
    FDialogs.ExpectQuestion(mrYes, S("Totaal te verdelen bedrag : 40"));
    plannen->BGenereer->click();
    EXPECT_TRUE(FDialogs.Texts().first().contains(S("reden : deelbetaling andere partij : (") + hg
                                                  + S(") D1 2025-11 2025120002")))
        << FDialogs.Texts().first().toStdString();
    EXPECT_EQ(Rows(S("SELECT BPD_AMOUNT FROM BETAALPLANDETAIL WHERE BPD_BETAALPLAN_FK = 1 ORDER BY BPD_DATE")),
              (QStringList{S("200000"), S("200000")}));
}

TEST_F(BetaalplanTest, AnUnallocatedPaymentStopsGeneratingAndPrinting)
{
    // Lotte's payment in F1 points to no invoice.
    Exec(S("INSERT INTO BETAALPLAN (BP_ID, BP_LEERLING_FK, BP_DETAILBOOK_FK, BP_DATE) VALUES (40, 1, 2, '2026-01-05')"));
    TfBetaalplanForm* plannen = Plannen(1);
    ASSERT_NE(plannen, nullptr);
    ASSERT_TRUE(plannen->CDSBetaalplan->Locate(S("BP_ID"), 40));
    const QString tekst =
        S("Volgende betaling is nog niet verbonden met een factuur. Wil eerst verbinden : F1 2025-12 2");
    // The check on payments comes before the dialog, so the dialog may not appear. Should it
    // appear anyway, the second function cancels it, so the test fails on `getoond` instead of
    // waiting in an open dialog.
    bool getoond = Modaldialogs::WithModal<TfBetaalplanCreForm>([&] { plannen->BGenereer->click(); },
                                                                [](TfBetaalplanCreForm& d) { d.BAnnuleren->click(); });
    EXPECT_FALSE(getoond);
    EXPECT_EQ(FDialogs.Texts(), QStringList{tekst});
    FDialogs.Clear();
    // An empty text means that no file was written: printing is stopped by the same check, with
    // the same message, as generating.
    EXPECT_EQ(Pdf(plannen, "Voorstel betaalplan"), QString());
    EXPECT_EQ(FDialogs.Texts(), QStringList{tekst});
}

TEST_F(BetaalplanTest, TheRestIsComputedFromTheOpenBalanceAndStoredOnTheServer)
{
    SluitAndere();
    // Open balance in euros against the stored amounts in ten-thousandths. Every case starts from
    // 100, 100 and 50; with 150 open, 100 is too much, so the last goes to 0 and the second to 50.
    const struct
    {
        int Open;
        QStringList Schijven;
    } gevallen[] = {
        {300, {S("1000000"), S("1000000"), S("1000000")}},
        {200, {S("1000000"), S("1000000"), S("0")}},
        {150, {S("1000000"), S("500000"), S("0")}},
        {0, {S("0"), S("0"), S("0")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Open);
        // Each round stores its result, so the starting amounts are put back first. Without this
        // the second case would start from 100, 100, 100.
        Exec(S("UPDATE BETAALPLANDETAIL SET BPD_AMOUNT = CASE BPD_ID WHEN 3 THEN 500000 ELSE 1000000 END"));
        if (g.Open == 0)
            Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = COALESCE((SELECT SUM(PDD_LOCALAMOUNT) FROM PAYMDET "
                   "WHERE PDD_INVOICE_FK = 2), 0) WHERE CD_ID = 2"));
        else
            OpenBedrag(g.Open);
        TfBetaalplanForm* plannen = Plannen(2);
        ASSERT_NE(plannen, nullptr);
        TfBetaalplanDetailForm* schijven = Schijven(plannen);
        ASSERT_NE(schijven, nullptr);
        schijven->BRestbedrag->click();
        EXPECT_EQ(Rows(S("SELECT BPD_AMOUNT FROM BETAALPLANDETAIL WHERE BPD_BETAALPLAN_FK = 1 ORDER BY BPD_DATE")),
                  g.Schijven);
        QStringList getoond;
        // After the database the form's own rows are read too, in their order on screen, to show
        // that the open form doesn't keep the old amounts.
        for (schijven->CDSDetail->First(); !schijven->CDSDetail->Eof(); schijven->CDSDetail->Next())
            getoond << QString::number(schijven->CDSDetail->FieldByName(S("BPD_AMOUNT"))->AsCurrency().Raw());
        EXPECT_EQ(getoond, g.Schijven);
        // Closes the forms from the last opened to the first, so a linked form goes before the one
        // it was opened from. The list is kept in a local variable, as closing changes which forms
        // are open. The next round then opens new forms that read the new amounts.
        const QList<TQumoForm*> open = FormManager().OpenForms();
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            (*it)->close();
    }
    // Two instalments and nothing open: both become 0.
    Exec(S("DELETE FROM BETAALPLANDETAIL WHERE BPD_ID = 3"));
    Exec(S("UPDATE BETAALPLANDETAIL SET BPD_AMOUNT = 1000000"));
    TfBetaalplanForm* plannen = Plannen(2);
    ASSERT_NE(plannen, nullptr);
    TfBetaalplanDetailForm* schijven = Schijven(plannen);
    ASSERT_NE(schijven, nullptr);
    schijven->BRestbedrag->click();
    EXPECT_EQ(Rows(S("SELECT BPD_AMOUNT FROM BETAALPLANDETAIL WHERE BPD_BETAALPLAN_FK = 1 ORDER BY BPD_DATE")),
              (QStringList{S("0"), S("0")}));

    // A new instalment is dated today; empty amounts are saved as 0.
    Trigger(schijven, "ANieuw");
    EXPECT_EQ(schijven->CDSDetail->FieldByName(S("BPD_DATE"))->AsDate(), QDate::currentDate());
    Trigger(schijven, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT BPD_AMOUNT, BPD_BALANCE FROM BETAALPLANDETAIL WHERE BPD_DATE = '%1'")
                       .arg(QDate::currentDate().toString(Qt::ISODate))),
              QStringList{S("0|0")});
}

TEST_F(BetaalplanTest, TheCreationDialogChecksItsValuesAndKeepsThemInItsSettings)
{
    // Created by class name and shown without a modal loop, so the test itself can type, look at
    // the button and type again.
    TQumoForm* form = Mgrdock::NewQumoForm(nullptr, S("TfBetaalplanCreForm"));
    auto* dialoog = dynamic_cast<TfBetaalplanCreForm*>(form);
    ASSERT_NE(dialoog, nullptr);
    dialoog->show();
    EXPECT_EQ(dialoog->Caption(), S("Fact : Betalingen-Spreiding betalingen-Leerlingen : betaalplan creatie"));
    EXPECT_EQ(dialoog->Begindatum(), QDate(2026, 12, 17));
    EXPECT_EQ(dialoog->EDagen->text(), S("0"));
    EXPECT_FALSE(dialoog->BVerder->isEnabled());
    // Digits only.
    Typing::Type(dialoog->EDagen, S("1a4"));
    EXPECT_EQ(dialoog->EDagen->text(), S("14"));
    EXPECT_EQ(dialoog->EMaanden->text(), S("0"));
    // A period of 14 days isn't enough, because the number of instalments is still missing; the
    // button comes on once that is filled in as well.
    EXPECT_FALSE(dialoog->BVerder->isEnabled());
    Typing::Type(dialoog->EMaanden, S("2"));
    // Days and months exclude each other: entering months has put the 14 days back to 0.
    EXPECT_EQ(dialoog->EDagen->text(), S("0"));
    EXPECT_FALSE(dialoog->BVerder->isEnabled());
    Typing::Type(dialoog->EUitsplitsingen, S("10"));
    EXPECT_TRUE(dialoog->BVerder->isEnabled());
    // An empty box becomes 0; neither period: not enabled.
    Typing::Type(dialoog->EMaanden, QString());
    EXPECT_EQ(dialoog->EMaanden->text(), S("0"));
    EXPECT_FALSE(dialoog->BVerder->isEnabled());
    Typing::Type(dialoog->EMaanden, S("3"));
    EXPECT_TRUE(dialoog->BVerder->isEnabled());
    // The earliest start date accepted is 1 January 1950; the day before it turns the button off.
    Typing::Type(dialoog->EBegindatum, S("31/12/1949"));
    EXPECT_FALSE(dialoog->BVerder->isEnabled());
    Typing::Type(dialoog->EBegindatum, S("01/01/1950"));
    EXPECT_TRUE(dialoog->BVerder->isEnabled());
    Typing::Type(dialoog->EStartbedrag, S("12,5"));
    EXPECT_EQ(dialoog->Startbedrag(), Currency::FromRaw(125000));
    // Enter on a box confirms, as "&Verder" does.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent handles the key before it returns, so the result can be read on the next line. It
    // doesn't take ownership of the event, which may therefore live on the stack.
    QApplication::sendEvent(dialoog->EUitsplitsingen, &enter);
    EXPECT_EQ(dialoog->ModalResult(), mrOk);

    // Opened again: the settings of section "Betaalplan" come back.
    auto* weer = dynamic_cast<TfBetaalplanCreForm*>(Mgrdock::NewQumoForm(nullptr, S("TfBetaalplanCreForm")));
    ASSERT_NE(weer, nullptr);
    // The values are those confirmed with Enter above: 3 months, so 0 days, 10 instalments and an
    // advance of 12.5.
    EXPECT_EQ(weer->EMaanden->text(), S("3"));
    EXPECT_EQ(weer->EDagen->text(), S("0"));
    EXPECT_EQ(weer->EUitsplitsingen->text(), S("10"));
    EXPECT_EQ(weer->Startbedrag(), Currency::FromRaw(125000));
    weer->close();
}

TEST_F(BetaalplanTest, ThePlanPrintsTheirModeWithTheCreditorsParameters)
{
    TfBetaalplanForm* plannen = Plannen(2);
    ASSERT_NE(plannen, nullptr);
    // Each report name goes with the mode it sends to job 216; the loop runs all three on the same
    // plan without reopening the form.
    const struct
    {
        const char* Rapport;
        int Mode;
    } gevallen[] = {{"Voorstel betaalplan", 2}, {"Bevestiging betaalplan", 3}, {"Verandering studierichting", 5}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Rapport);
        const QString tekst = Pdf(plannen, g.Rapport);
        EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("\n")).toStdString();
        EXPECT_TRUE(tekst.contains(S("Janssens Wout"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("120"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(S("D1"))) << tekst.toStdString();
        const QVariantList data = plannen->JobData();
        ASSERT_EQ(data.size(), 11);
        // No dialog is involved in a print, so the positions that carry its values and the total
        // when generating are 0 here.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(data.at(i).toInt(), 0) << i;
        EXPECT_EQ(data.at(6).toInt(), 1);
        EXPECT_EQ(data.at(7).toInt(), 2);
        EXPECT_EQ(data.at(8).toInt(), 2);
        EXPECT_EQ(data.at(9).toDate(), QDate(2026, 12, 17));
        EXPECT_EQ(data.at(10).toInt(), g.Mode);
        // The job writes a row for each instalment with its number, the mode, the amount and what
        // remains after it: of 320 euros, 200, then 100, then 0. Finding exactly three rows each
        // time also shows that the rows of the former print don't mix with these.
        EXPECT_EQ(Rows(S("SELECT J_INTEGER1, J_INTEGER2, J_CURRENCY1, J_CURRENCY2 FROM JOBDATA WHERE J_JOBTYPE = 216 "
                         "AND J_JOBID = %1 ORDER BY J_INTEGER1")
                           .arg(plannen->JobId())),
                  (QStringList{QString(S("1|%1|1200000|2000000")).arg(g.Mode),
                               QString(S("2|%1|1000000|1000000")).arg(g.Mode), QString(S("3|%1|1000000|0")).arg(g.Mode)}));
    }

    // The creditor of D1 and its three heading lines, then blanks.
    TQumoClientDataSet adres(S("DSPBetaalplanAdres"), FServer.Connection());
    adres.ParamByName(S("DB_ID"))->SetValue(2);
    adres.Open();
    // Three lines for the creditor plus at least twelve headings make 15. Each value ends in a
    // space, so a heading without text is a single space and not an empty value.
    const QStringList params = TfBetaalplanForm::Afdrukparameters(adres);
    ASSERT_EQ(params.size(), 15);
    EXPECT_EQ(params.mid(0, 3), (QStringList{S("NaamBegunstigde=De Zonnebloem "), S("StraatBegunstigde=Schoolstraat 1 "),
                                             S("GemeenteBegunstigde=2000 Antwerpen ")}));
    EXPECT_EQ(params.at(3), S("Opschrift1=Basisschool De Zonnebloem "));
    EXPECT_EQ(params.at(5), S("Opschrift3=Facturatie leerlingen "));
    EXPECT_EQ(params.at(6), S("Opschrift4= "));
    EXPECT_EQ(params.last(), S("Opschrift12= "));
    // More heading lines give higher numbers.
    for (int i = 4; i <= 14; ++i)
        Exec(S("INSERT INTO FACTTEKSTLIJN (TID_ID, TID_TEXTINVOICE_FK, TID_SERIAL, TID_DESCRIPTION) VALUES (%1, 1, %1, "
               "'Regel %1')")
                 .arg(900 + i));
    adres.Close();
    adres.Open();
    const QStringList meer = TfBetaalplanForm::Afdrukparameters(adres);
    ASSERT_EQ(meer.size(), 17);
    EXPECT_EQ(meer.last(), S("Opschrift14=Regel 914 "));

    // The overview of the book's plans.
    ToLLDBForm* leerlingen = dynamic_cast<ToLLDBForm*>(plannen->GetMasterBrowserForm());
    ASSERT_NE(leerlingen, nullptr);
    auto* boeken = dynamic_cast<ToDetailboekSelFacBpForm*>(leerlingen->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    const QString overzicht = Pdf(boeken, "Overzichtslijst betaalplan");
    EXPECT_TRUE(overzicht.contains(S("Janssens Wout"))) << overzicht.toStdString();
    EXPECT_TRUE(overzicht.contains(S("120"))) << overzicht.toStdString();

    // Closing the plans cleans the job.
    const int job = plannen->JobId();
    EXPECT_TRUE(plannen->close());
    EXPECT_EQ(Value(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 216 AND J_JOBID = %1").arg(job)).toInt(), 0);
}

TEST_F(BetaalplanTest, APlanOfAnotherBookIsReadOnlyHereAndRefusedByTheServer)
{
    // Plan 50 belongs to book 4 (C1) but to the same pupil, so it appears in the list opened from
    // book D1, next to plan 1.
    Exec(S("INSERT INTO BETAALPLAN (BP_ID, BP_LEERLING_FK, BP_DETAILBOOK_FK, BP_DATE) VALUES (50, 2, 4, '2026-01-05')"));
    Exec(S("INSERT INTO BETAALPLANDETAIL (BPD_ID, BPD_BETAALPLAN_FK, BPD_DATE, BPD_AMOUNT, BPD_BALANCE) VALUES "
           "(50, 50, '2026-02-01', 100000, 0)"));
    TfBetaalplanForm* plannen = Plannen(2);
    ASSERT_NE(plannen, nullptr);
    ASSERT_EQ(plannen->CDSBetaalplan->RecordCount(), 2);
    ASSERT_TRUE(plannen->CDSBetaalplan->Locate(S("BP_ID"), 50));
    EXPECT_EQ(plannen->CDSBetaalplan->FieldByName(S("DB_CODE"))->AsString(), S("C1"));
    EXPECT_FALSE(Enabled(plannen, "AWijzigen"));
    EXPECT_FALSE(Enabled(plannen, "AVerwijderen"));
    // The disabled actions aren't the only barrier: the dataset itself refuses to go into edit
    // mode on this row.
    EXPECT_ANY_THROW(plannen->CDSBetaalplan->Edit());
    TfBetaalplanDetailForm* schijven = Schijven(plannen);
    ASSERT_NE(schijven, nullptr);
    EXPECT_EQ(schijven->CDSDetail->RecordCount(), 1);
    EXPECT_FALSE(Enabled(schijven, "ANieuw"));
    EXPECT_FALSE(Enabled(schijven, "AWijzigen"));
    // The actions follow the current row: back on a plan of D1 itself, changing is possible again
    // in the same form.
    ASSERT_TRUE(plannen->CDSBetaalplan->Locate(S("BP_ID"), 1));
    EXPECT_TRUE(Enabled(plannen, "AWijzigen"));

    // Tries to change one field through to the server and returns the error text. An empty string
    // means that the change went through, which makes the checks below fail.
    const auto fout = [](TQumoClientDataSet& rijen, const char* veld, const QVariant& waarde) {
        QString tekst;
        try {
            rijen.Edit();
            rijen.FieldByName(S(veld))->SetValue(waarde);
            rijen.Post();
            rijen.ApplyUpdates(0);
        } catch (const std::exception& e) {
            tekst = QString::fromUtf8(e.what());
        }
        return tekst;
    };
    // A dataset of its own, opened directly on the provider, goes round the locks in the forms.
    // The refusal seen here is thus the server's.
    TQumoClientDataSet rijen(S("DSPBetaalplan"), FServer.Connection());
    rijen.ParamByName(S("ID_ID"))->SetValue(2);
    rijen.ParamByName(S("DB_ID"))->SetValue(2);
    rijen.Open();
    ASSERT_TRUE(rijen.Locate(S("BP_ID"), 50));
    EXPECT_TRUE(fout(rijen, "BP_DATEOK", QDate(2026, 3, 1)).contains(S("buiten de rijen")));
    TQumoClientDataSet detail(S("DSPBetaalplanDetail"), FServer.Connection());
    detail.ParamByName(S("BP_ID"))->SetValue(50);
    // The book given is D1, while plan 50 belongs to C1. Its instalment can be read that way but
    // not changed.
    detail.ParamByName(S("DB_ID"))->SetValue(2);
    detail.Open();
    EXPECT_TRUE(fout(detail, "BPD_AMOUNT", 5).contains(S("buiten de rijen")));
    // Neither refused change has left a trace: the approval date is still empty and the amount is
    // still 10 euros.
    EXPECT_EQ(Rows(S("SELECT BP_DATEOK, BPD_AMOUNT FROM BETAALPLAN JOIN BETAALPLANDETAIL ON BPD_BETAALPLAN_FK = BP_ID "
                     "WHERE BP_ID = 50")),
              QStringList{S("|100000")});
}

TEST_F(BetaalplanTest, TheReducedTariffsExplainTheirCharacteristicAndTotalDiscount)
{
    ToLLDBForm* leerlingen = Leerlingen(2);
    ASSERT_NE(leerlingen, nullptr);
    auto* form = dynamic_cast<TfKortingForm*>(leerlingen->OpenFormLink(S("Verminderd tarief")));
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_EQ(form->Caption(), S("Fact : Betalingen-Spreiding betalingen-Leerlingen : kortingen"));
    EXPECT_EQ(form->LOpmerking->text(),
              S("Opmerking : deze kortingen worden voorlopig enkel in het programma \r\n'Leveringen-Groepsgewijs-"
                "Horizontale ingave en wijziging' automatisch toegepast."));
    ASSERT_EQ(form->CDSKorting->RecordCount(), 1);
    EXPECT_EQ(form->LUitleg->text(), S("A of B"));
    EXPECT_EQ(form->LTotaal->text(), S("Totale korting : 14,5"));

    // A new row takes the last characteristic typed here.
    Trigger(form, "ANieuw");
    // Nothing has been typed in this form yet, so there is no characteristic to take over. After
    // "*" has been typed and saved, the next new row starts with it.
    EXPECT_EQ(form->CDSKorting->FieldByName(S("KA_KENMERKARTIKEL"))->AsString(), QString());
    Typing::Type(form->EKenmerk, S("*"));
    EXPECT_EQ(form->LUitleg->text(), S("Alle artikelen"));
    // The lookups work with ids, so these are found by type and code; KRT1 belongs to the first
    // discount and KRT2 to the second.
    const qint64 k25 = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KRT1' AND P_CODE = '25'")).toLongLong();
    const qint64 k50 = Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KRT2' AND P_CODE = '50'")).toLongLong();
    form->CBKorting1->SetLookupID(k25);
    EXPECT_EQ(form->LTotaal->text(), QString());
    form->CBKorting2->SetLookupID(k50);
    // 25% leaves 75, and half of that is 37.5, so the total is 62.5. With just the first discount
    // chosen the label stayed empty.
    EXPECT_EQ(form->LTotaal->text(), S("Totale korting : 62,5"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Rows(S("SELECT KA_KENMERKARTIKEL, KA_KORTING1_FKP, KA_KORTING2_FKP, KA_DETAILBOOK_FK FROM KORTINGLEERLING "
                     "WHERE KA_LEERLING_FK = 2 ORDER BY KA_ID")),
              (QStringList{S("AB|%1|%2|2")
                               .arg(Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KRT1' AND P_CODE = '10'")).toString(),
                                    Value(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KRT2' AND P_CODE = '5'")).toString()),
                           S("*|%1|%2|2").arg(k25).arg(k50)}));
    Trigger(form, "ANieuw");
    EXPECT_EQ(form->CDSKorting->FieldByName(S("KA_KENMERKARTIKEL"))->AsString(), S("*"));
    Typing::Type(form->EKenmerk, S("ABC"));
    EXPECT_EQ(form->LUitleg->text(), S("A of B of C"));
    // Cancelled, so "ABC" is not stored and the dataset is out of edit mode before it is reopened
    // below.
    Trigger(form, "AAnnuleren");

    // Rows of another book of the scope can be changed here.
    Exec(S("INSERT INTO KORTINGLEERLING (KA_ID, KA_LEERLING_FK, KA_DETAILBOOK_FK, KA_KENMERKARTIKEL) VALUES (60, 2, 4, "
           "'C')"));
    // Row 60 was added outside the form, so it must be read in before it can be located. It
    // belongs to book 4 and, unlike a plan of another book, accepts a change from here.
    form->CDSKorting->Reopen();
    ASSERT_TRUE(form->CDSKorting->Locate(S("KA_ID"), 60));
    EXPECT_EQ(form->LUitleg->text(), QString());
    Trigger(form, "AWijzigen");
    Typing::Type(form->EKenmerk, S("CD"));
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT KA_KENMERKARTIKEL FROM KORTINGLEERLING WHERE KA_ID = 60")).toString(), S("CD"));
}

} // namespace
