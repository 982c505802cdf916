// Spreading a pupil's payments on the demo school, from "Betalingen|
// Spreiding betalingen": the books, the pupils of a book and the part
// payments of a pupil with their rules (serial, percentage, fixed amount,
// rows of another book of the scope), the test distribution, and the
// school-cost settlement that job 216 prepares and a payment without an
// invoice stops.

#include "Moduletest.h"
#include "Pdftext.h"
#include "payments/Frmspreiding.h"
#include "payments/Spreidingregels.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Spreidingregels::TPartij;

// Builds a party for the distribution tests. Left at their defaults, amount 0, active and no name
// apply, so Partij(3, 0) has neither a percentage nor an amount: an open party that takes what the
// others leave.
TPartij Partij(int volgnr, double procent, int bedrag = 0, bool actief = true, const char* naam = "")
{
    TPartij p;
    p.Volgnr = volgnr;
    p.Procent = procent;
    p.Bedrag = Currency(bedrag);
    p.Actief = actief;
    p.Naam = S(naam);
    return p;
}

TEST(Spreidingregels, TheTestDistributionOfAHundred)
{
    // Each case distributes 100. With 33, 33 and an open party the last one gets 100 - 66 = 34;
    // three of 33 have no open party, so 1 stays as the rest. A fixed amount of 150 is cut to the
    // 100 there is, an inactive party is left out but the next keeps its own serial 2, and a rest
    // of 0,50 goes into the share, making 99,5 into 100.
    const struct
    {
        const char* Naam;
        QList<TPartij> Partijen;
        QStringList Delen;
        // The mark behind a rest other than zero is written as two adjacent literals, because two
        // question marks and a closing bracket in one literal form a trigraph that some compiler
        // modes replace.
        const char* Rest;
    } gevallen[] = {
        {"60/40", {Partij(1, 60, 0, true, "Vader"), Partij(2, 40, 0, true, "OCMW")}, {S("1. Vader : 60"), S("2. OCMW : 40")},
         "Restbedrag : 0"},
        {"33, 33 en een open partij", {Partij(1, 33), Partij(2, 33), Partij(3, 0)},
         {S("1.  : 33"), S("2.  : 33"), S("3.  : 34")}, "Restbedrag : 0"},
        {"drie van 33", {Partij(1, 33), Partij(2, 33), Partij(3, 33)}, {S("1.  : 33"), S("2.  : 33"), S("3.  : 33")},
         "Restbedrag : 1 (??" "?)"},
        {"een van 60", {Partij(1, 60)}, {S("1.  : 60")}, "Restbedrag : 40 (??" "?)"},
        {"een bedrag van 150", {Partij(1, 0, 150)}, {S("1.  : 100")}, "Restbedrag : 0"},
        {"niet actief overgeslagen", {Partij(1, 50, 0, false), Partij(2, 0)}, {S("2.  : 100")}, "Restbedrag : 0"},
        {"een rest van 0,50 opgenomen", {Partij(1, 99.5)}, {S("1.  : 100")}, "Restbedrag : 0"},
    };
    for (const auto& g : gevallen) {
        // Adds the case's name to a failure, since the cases share the same assertions.
        SCOPED_TRACE(g.Naam);
        const QStringList regels = Spreidingregels::Testverdeling(g.Partijen);
        // Four lines surround the shares: heading, blank line, blank line and rest. This has to be
        // an ASSERT, because the at() calls below index into the list on the strength of that
        // size.
        ASSERT_EQ(regels.size(), g.Delen.size() + 4);
        EXPECT_EQ(regels.at(0), S("Testvoorbeeld : 100 euro verdelen over de meerdere partijen."));
        EXPECT_EQ(regels.at(1), QString());
        EXPECT_EQ(regels.mid(2, g.Delen.size()), g.Delen);
        EXPECT_EQ(regels.at(regels.size() - 2), QString());
        EXPECT_EQ(regels.last(), S(g.Rest));
    }
    // Shares with decimals in the locale's general form, without thousands.
    EXPECT_EQ(Spreidingregels::Testverdeling({Partij(1, 12.5)}, Currency(2000)).at(2), S("1.  : 250"));
    // The first share stands at index 2, after the heading and the blank line. 33.333 percent of
    // the default 100 is shown with two decimals and a decimal comma.
    EXPECT_EQ(Spreidingregels::Testverdeling({Partij(1, 33.333)}).at(2), S("1.  : 33,33"));
}

TEST(Spreidingregels, TheScopeLabelAndTheUnallocatedPayment)
{
    // The first flag adds the main group, the second the part dossier. The code passed last is
    // used only with the second flag, so X must not show up here.
    EXPECT_EQ(Spreidingregels::Scopelabel(S("D1"), false, false, S("X")), S("D1 + overige detailboeken"));
    EXPECT_EQ(Spreidingregels::Scopelabel(S("D1"), true, false, S("X")), S("D1 + overige detailboeken hoofdgroep"));
    EXPECT_EQ(Spreidingregels::Scopelabel(S("D1"), true, true, S("ZB")),
              S("D1 + overige detailboeken hoofdgroep (enkel deeldossier ZB)"));
    EXPECT_EQ(Spreidingregels::Scopelabel(S("D1"), false, true, S("ZB")),
              S("D1 + overige detailboeken (enkel deeldossier ZB)"));
    // The month is padded to two digits: 3 becomes 03. The document number 17 follows as it is.
    EXPECT_EQ(Spreidingregels::NietVerbonden(S("F1"), 2025, 3, 17),
              S("Volgende betaling is nog niet verbonden met een factuur. Wil eerst verbinden : F1 2025-03 17"));
}

class SpreidingTest : public TModuleTest
{
protected:
    SpreidingTest() : TModuleTest("SpreidingTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // The books of the menu entry on main group 1, on book `boek`.
    ToDetailboekSelFacBpForm* Boeken(int boek = 2)
    {
        TQumoForm* form = Mgrdock::NewQumoFormWithBrowser(nullptr, ToDetailboekSelFacBpForm::StaticClassName());
        auto* boeken = dynamic_cast<ToDetailboekSelFacBpForm*>(form);
        EXPECT_NE(boeken, nullptr);
        if (!boeken)
            return nullptr;
        boeken->show();
        if (auto* selectie = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
            // The main group is chosen before the book, since the list of books follows the
            // selection form's current row; the book is then looked up in that group's list.
            EXPECT_TRUE(selectie->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        EXPECT_TRUE(boeken->CDSDetailboeken->Locate(S("DB_ID"), boek));
        return boeken;
    }

    // Goes through the books form as a user would, so the pupils form has the located book's form
    // as its master browser form.
    ToLLDBForm* Leerlingen(int boek = 2)
    {
        ToDetailboekSelFacBpForm* boeken = Boeken(boek);
        if (!boeken)
            return nullptr;
        auto* leerlingen = dynamic_cast<ToLLDBForm*>(boeken->OpenFormLink(S("Leerlingen")));
        EXPECT_NE(leerlingen, nullptr);
        if (leerlingen)
            leerlingen->show();
        return leerlingen;
    }

    TfDeelbetalingForm* Deelbetalingen(int leerling, int boek = 2)
    {
        ToLLDBForm* leerlingen = Leerlingen(boek);
        if (!leerlingen)
            return nullptr;
        // The pupil must be the current row before the link is opened, because the part payments
        // shown are those of that pupil in the scope of the book.
        EXPECT_TRUE(leerlingen->CDSLeerlingen->Locate(S("ID_ID"), leerling));
        auto* form = dynamic_cast<TfDeelbetalingForm*>(leerlingen->OpenFormLink(S("Deelbetalingen")));
        EXPECT_NE(form, nullptr);
        if (form)
            form->show();
        return form;
    }

    // Exports the report and gives back its text, or an empty string when the export wrote no
    // file. Tests use that empty string to see that nothing was printed.
    QString Pdf(TQumoForm* form, const char* rapport)
    {
        const QString file = FDir.filePath(S("rapport.pdf"));
        // A file left by an earlier call in the same test would otherwise pass for the result of
        // an export that was stopped.
        QFile::remove(file);
        form->ReportExport(S(rapport), S("PDF"), file, false);
        return QFile::exists(file) ? Pdftext::Text(file) : QString();
    }

    // Lives as long as the test object; QTemporaryDir removes the directory and the exported file
    // with it.
    QTemporaryDir FDir;
};

TEST_F(SpreidingTest, TheMenuLeadsFromTheBookOverItsPupilsToThePartPaymentsAndTheirTest)
{
    // All paths leading to the form are gathered, so the comparison below also fails when the form
    // is in the menu twice.
    const QStringList menu = [this] {
        QStringList paden;
        for (const TQumoMenuItem& item : FormManager().CreateMenuItems({}))
            if (item.FormClassName == S("ToDetailboekSelFacBpForm"))
                paden << item.TopMenu + S(" ") + item.MenuPath;
        return paden;
    }();
    EXPECT_EQ(menu, QStringList{S("Facturatie Betalingen|Spreiding betalingen")});

    TfDeelbetalingForm* form = Deelbetalingen(3);
    ASSERT_NE(form, nullptr);
    // Walks back from the part payments to the books over the master browser forms, which shows
    // that each form was opened from the one before it.
    auto* leerlingen = dynamic_cast<ToLLDBForm*>(form->GetMasterBrowserForm());
    ASSERT_NE(leerlingen, nullptr);
    auto* boeken = dynamic_cast<ToDetailboekSelFacBpForm*>(leerlingen->GetMasterBrowserForm());
    ASSERT_NE(boeken, nullptr);
    EXPECT_EQ(boeken->Caption(), S("Fact : Betalingen-Spreiding betalingen : overzicht detailboeken"));
    EXPECT_EQ(leerlingen->Caption(), S("Fact : Betalingen-Spreiding betalingen : overzicht leerlingen"));
    EXPECT_EQ(form->Caption(), S("Fact : Betalingen-Spreiding betalingen-Leerlingen : deelbetalingen"));
    // Only the pupils' invoice and credit-note books of the main group.
    EXPECT_EQ(boeken->CDSDetailboeken->RecordCount(), 2);
    // The demo dossier selects the pupils through the book's target group.
    EXPECT_EQ(leerlingen->CDSLeerlingen->ProvName(), S("DSPAIdenDoc"));
    EXPECT_FALSE(leerlingen->CDSLeerlingen->IsEmpty());

    // The code is read from the book's own part dossier, so the expected label doesn't depend on
    // how the demo data names it.
    const QString deeldossier = Value(S("SELECT DSA_CODE FROM DETAILBOEK JOIN FACTDEELDOSSIER ON DSA_ID = DB_PARTACC_FK "
                                        "WHERE DB_ID = 2"))
                                    .toString();
    EXPECT_EQ(form->LScope->text(), S("D1 + overige detailboeken hoofdgroep (enkel deeldossier ") + deeldossier + S(")"));
    EXPECT_EQ(form->CDSDeelbetaling->RecordCount(), 2);
    // A click() on a disabled Qt button does nothing, so without this check the failure would only
    // show up later as a wrong tab.
    ASSERT_TRUE(form->BTest->isEnabled());
    form->BTest->click();
    EXPECT_EQ(form->PCDeelbetaling->currentIndex(), 1);
    EXPECT_EQ(form->MTest->toPlainText(),
              S("Testvoorbeeld : 100 euro verdelen over de meerdere partijen.\n\n1. Jan Maes : 60\n"
                "2. Busbedrijf De Lijn-Oost : 40\n\nRestbedrag : 0"));
    // Reopening the data while the test shows does the test again.
    Exec(S("UPDATE DEELBETALING SET BT_ACTIVE = '-' WHERE BT_LEERLING_FK = 3 AND BT_SERIAL = 2"));
    form->CDSDeelbetaling->Reopen();
    EXPECT_TRUE(form->MTest->toPlainText().endsWith(S("1. Jan Maes : 60\n\nRestbedrag : 40 (??" "?)")));
    form->BTerug->click();
    EXPECT_EQ(form->PCDeelbetaling->currentIndex(), 0);
    // Editing switches the test off.
    Trigger(form, "AWijzigen");
    EXPECT_FALSE(form->BTest->isEnabled());
    Trigger(form, "AAnnuleren");
    EXPECT_TRUE(form->BTest->isEnabled());
}

TEST_F(SpreidingTest, ANewPartPaymentTakesTheNextSerialAndItsPercentageOrAmountIsChecked)
{
    // Wout Janssens has one part payment in book D1.
    TfDeelbetalingForm* form = Deelbetalingen(2);
    ASSERT_NE(form, nullptr);
    // The serial expected for the new row, 2, rests on there being just this one row.
    ASSERT_EQ(form->CDSDeelbetaling->RecordCount(), 1);
    Trigger(form, "ANieuw");
    TDataSet& rij = *form->CDSDeelbetaling;
    // The new row is already filled before anything is typed: the next serial, active, and the
    // book and pupil the form was opened on.
    EXPECT_EQ(rij.FieldByName(S("BT_SERIAL"))->AsInteger(), 2);
    EXPECT_EQ(rij.FieldByName(S("BT_ACTIVE"))->AsString(), S("+"));
    EXPECT_EQ(rij.FieldByName(S("BT_DETAILBOOK_FK"))->AsInteger(), 2);
    EXPECT_EQ(rij.FieldByName(S("BT_LEERLING_FK"))->AsInteger(), 2);
    EXPECT_EQ(rij.FieldByName(S("DB_CODE"))->AsString(), S("D1"));

    // Both limits are themselves refused, hence 0 and 100 beside the values outside. There is no
    // amount yet; with one, as below, a percentage of 0 is accepted.
    for (const char* procent : {"0", "100", "-5", "150"}) {
        SCOPED_TRACE(procent);
        FDialogs.Clear();
        rij.FieldByName(S("BT_PERCENT"))->SetText(S(procent));
        Trigger(form, "ABewaren");
        EXPECT_EQ(FDialogs.Texts(), QStringList{S("Het ingeven percentage moet meer dan 0 en minder dan 100 zijn")});
        // A refused save leaves the row in insert state, which lets the next round try another
        // percentage on the same row.
        EXPECT_EQ(rij.State(), dsInsert);
    }
    // Percentage and amount exclude each other; a fixed amount is saved.
    rij.FieldByName(S("BT_PERCENT"))->SetText(S("30"));
    rij.FieldByName(S("BT_AMOUNT"))->SetText(S("25"));
    // Entering the amount has set the 30 percent back to 0.
    EXPECT_EQ(rij.FieldByName(S("BT_PERCENT"))->AsFloat(), 0);
    FDialogs.Clear();
    Trigger(form, "ABewaren");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("\n")).toStdString();
    // Percentages and amounts are stored times 10000: the amount 25 is 250000 and the existing
    // row's 100 percent is 1000000.
    EXPECT_EQ(Rows(S("SELECT BT_SERIAL, BT_PERCENT, BT_AMOUNT, BT_ACTIVE FROM DEELBETALING WHERE BT_LEERLING_FK = 2 "
                     "AND BT_DETAILBOOK_FK = 2 ORDER BY BT_SERIAL")),
              (QStringList{S("1|1000000|0|+"), S("2|0|250000|+")}));

    Trigger(form, "ANieuw");
    EXPECT_EQ(rij.FieldByName(S("BT_SERIAL"))->AsInteger(), 3);
    // The same exclusion in the other order: the percentage entered last clears the amount, and 20
    // percent is stored as 200000.
    rij.FieldByName(S("BT_AMOUNT"))->SetText(S("10"));
    rij.FieldByName(S("BT_PERCENT"))->SetText(S("20"));
    EXPECT_EQ(rij.FieldByName(S("BT_AMOUNT"))->AsFloat(), 0);
    Trigger(form, "ABewaren");
    EXPECT_EQ(Value(S("SELECT BT_PERCENT FROM DEELBETALING WHERE BT_LEERLING_FK = 2 AND BT_SERIAL = 3")).toLongLong(),
              200000);
}

TEST_F(SpreidingTest, TheAddressesClearEachOtherAndAnAddressWithoutMailingIsPointedOut)
{
    // Put in before the form opens, so that there is an address the look-up list has to leave out;
    // the EXPECT_LT below relies on it.
    Exec(S("INSERT INTO LEERLINGADRES (LA_ID, LA_LEERLING_FK, LA_TYPEADRES_FKP, LA_STRAAT, LA_NAAM, LA_MAILING) "
           "VALUES (900, 3, 13, 'Veldstraat', 'Grootmoeder Maes', '-')"));
    TfDeelbetalingForm* form = Deelbetalingen(3);
    ASSERT_NE(form, nullptr);
    // Only the pupil's mailing addresses can be chosen.
    EXPECT_EQ(form->CDSLeerlingAdres->RecordCount(),
              Value(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_LEERLING_FK = 3 AND LA_MAILING = '+'")).toInt());
    EXPECT_LT(form->CDSLeerlingAdres->RecordCount(),
              Value(S("SELECT COUNT(*) FROM LEERLINGADRES WHERE LA_LEERLING_FK = 3")).toInt());
    ASSERT_TRUE(form->CDSLeerlingAdres->Locate(S("LA_NAAM"), S("Jan Maes")));
    const qint64 adres = form->CDSLeerlingAdres->FieldByName(S("LA_ID"))->AsLargeInt();
    ASSERT_TRUE(form->CDSDeelbetaling->Locate(S("BT_SERIAL"), 2));
    Trigger(form, "AWijzigen");
    TDataSet& rij = *form->CDSDeelbetaling;
    // Choosing an address fills the joined name and mailing fields at once, without a save, and
    // empties the outside address. The choice of outside address 1 below does the reverse.
    form->LULeerlingAdres->SetLookupID(adres);
    EXPECT_EQ(rij.FieldByName(S("LA_NAAM"))->AsString(), S("Jan Maes"));
    EXPECT_EQ(rij.FieldByName(S("LA_MAILING"))->AsString(), S("+"));
    EXPECT_TRUE(rij.FieldByName(S("BT_EXTERNADRES_FK"))->IsNull());
    form->LUExternAdres->SetLookupID(1);
    EXPECT_EQ(rij.FieldByName(S("EA_NAAM"))->AsString(), S("Busbedrijf De Lijn-Oost"));
    EXPECT_TRUE(rij.FieldByName(S("BT_LEERLINGADRES_FK"))->IsNull());
    EXPECT_TRUE(rij.FieldByName(S("LA_NAAM"))->IsNull());
    // Drops the address changes on serial 2, so the save further down concerns only serial 1.
    Trigger(form, "AAnnuleren");
    // The outside addresses' screen is not there: the look-up offers none.
    EXPECT_FALSE(form->LUExternAdres->HasRecordForm());

    // The father's address lost its mailing mark: saving the active row says so.
    Exec(S("UPDATE LEERLINGADRES SET LA_MAILING = '-' WHERE LA_ID = %1").arg(adres));
    // The mailing mark was changed directly in the database; the form's rows carry it as a joined
    // field and must be read again to see it.
    form->CDSDeelbetaling->Reopen();
    ASSERT_TRUE(form->CDSDeelbetaling->Locate(S("BT_SERIAL"), 1));
    Trigger(form, "AWijzigen");
    rij.FieldByName(S("BT_PERCENT"))->SetText(S("55"));
    FDialogs.Clear();
    Trigger(form, "ABewaren");
    // The message is a warning and doesn't stop the save: the 55 percent is in the database
    // afterwards as 550000.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Opgelet : het adres van de leerling is niet als mailingadres aangestipt")});
    EXPECT_EQ(Value(S("SELECT BT_PERCENT FROM DEELBETALING WHERE BT_LEERLING_FK = 3 AND BT_SERIAL = 1")).toLongLong(),
              550000);
}

TEST_F(SpreidingTest, ARowOfAnotherBookOfTheScopeIsReadOnlyHereAndRefusedByTheServer)
{
    // Wout's part payment made in the credit-note book C1 of the same main
    // group and part account.
    Exec(S("INSERT INTO DEELBETALING (BT_ID, BT_LEERLING_FK, BT_DETAILBOOK_FK, BT_SERIAL, BT_PERCENT, BT_AMOUNT, "
           "BT_ACTIVE) VALUES (50, 2, 4, 2, 200000, 0, '+')"));
    TfDeelbetalingForm* form = Deelbetalingen(2);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->CDSDeelbetaling->RecordCount(), 2);
    ASSERT_TRUE(form->CDSDeelbetaling->Locate(S("BT_ID"), 50));
    EXPECT_EQ(form->CDSDeelbetaling->FieldByName(S("DB_CODE"))->AsString(), S("C1"));
    EXPECT_FALSE(Enabled(form, "AWijzigen"));
    EXPECT_FALSE(Enabled(form, "AVerwijderen"));
    // The data set itself refuses the edit, so the rule holds even when the code doesn't go
    // through the actions.
    EXPECT_ANY_THROW(form->CDSDeelbetaling->Edit());
    // Back on a row of book D1 the action is available again: the right to edit follows the
    // current row, not the form.
    ASSERT_TRUE(form->CDSDeelbetaling->Locate(S("BT_SERIAL"), 1));
    EXPECT_TRUE(Enabled(form, "AWijzigen"));

    // The server refuses a write of that row through book D1.
    TQumoClientDataSet rijen(S("DSPDeelbetaling"), FServer.Connection());
    rijen.ParamByName(S("ID_ID"))->SetValue(2);
    rijen.ParamByName(S("DB_ID"))->SetValue(2);
    rijen.Open();
    ASSERT_TRUE(rijen.Locate(S("BT_ID"), 50));
    rijen.Edit();
    rijen.FieldByName(S("BT_PERCENT"))->SetAsFloat(10);
    QString fout;
    try {
        rijen.Post();
        // Post only records the change on the client; ApplyUpdates sends it, with 0 errors
        // allowed. If neither throws, fout stays empty and the check below fails.
        rijen.ApplyUpdates(0);
    } catch (const std::exception& e) {
        fout = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(fout.contains(S("buiten de rijen"))) << fout.toStdString();
    // The stored 20 percent is unchanged, so the refused write left nothing behind.
    EXPECT_EQ(Value(S("SELECT BT_PERCENT FROM DEELBETALING WHERE BT_ID = 50")).toLongLong(), 200000);
}

TEST_F(SpreidingTest, TheSettlementPrintsThePupilsInvoicesFromJob216UnlessAPaymentIsNotAllocated)
{
    // An invoice of Noor in D1, paid in part.
    Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, CD_DUEDATE, "
           "CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, CD_STATUS, CD_DOMICIL) "
           "VALUES (950, 2, 2026, 9, 4711, '2026-09-15', '2026-10-15', 1234000, '', 3, 3, 'Maes', '3', 'Noor', 'L', "
           "'1', '-')"));
    // The invoice of 1234000 is 123,40 and this payment of 234000 is 23,40, which leaves 100,00
    // open. The payment points to the invoice through PDD_INVOICE_FK and so doesn't stop the
    // report.
    Exec(S("INSERT INTO PAYMDET (PDD_ID, PDD_PAYMDOCUMENT_FK, PDD_IDEN_FK, PDD_TYPEIDEN, PDD_INVOICE_FK, "
           "PDD_LOCALAMOUNT, PDD_DESCRIPTION, PDD_DATEVALUTA) VALUES (950, 1, 3, 'L', 950, 234000, 'Voorschot', "
           "'2026-09-20')"));
    ToLLDBForm* leerlingen = Leerlingen();
    ASSERT_NE(leerlingen, nullptr);
    ASSERT_TRUE(leerlingen->CDSLeerlingen->Locate(S("ID_ID"), 3));
    const QString tekst = Pdf(leerlingen, "Verrekening schoolkosten");
    EXPECT_TRUE(FDialogs.Texts().isEmpty()) << FDialogs.Texts().join(S("\n")).toStdString();
    EXPECT_TRUE(tekst.contains(S("4711"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("Maes Noor"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("100,00")) || tekst.contains(S("100"))) << tekst.toStdString();
    const QVariantList data = leerlingen->JobData();
    // Asserted because the positions up to 10 are read below; position 0 is not compared.
    ASSERT_EQ(data.size(), 11);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(data.at(i).toInt(), 0) << i;
    EXPECT_EQ(data.at(6).toInt(), -1);
    EXPECT_EQ(data.at(7).toInt(), 2);
    EXPECT_EQ(data.at(8).toInt(), 3);
    EXPECT_EQ(data.at(9).toDate(), QDate(2026, 12, 17));
    EXPECT_EQ(data.at(10).toInt(), 4);
    // Looks only at the rows of this form's own job. They hold the book, the document number, the
    // total, the part paid and what is open: 1234000 - 234000 = 1000000.
    EXPECT_EQ(Rows(S("SELECT J_TEXT1, J_INTEGER3, J_CURRENCY1, J_CURRENCY2, J_CURRENCY3 FROM JOBDATA WHERE J_JOBTYPE = "
                     "216 AND J_JOBID = %1")
                       .arg(leerlingen->JobId())),
              QStringList{S("D1|4711|1234000|234000|1000000")});

    // Lotte's payment in F1 points to no invoice: nothing is printed.
    ASSERT_TRUE(leerlingen->CDSLeerlingen->Locate(S("ID_ID"), 1));
    // No message was expected for Noor's report; clearing makes sure the text compared below comes
    // from Lotte's.
    FDialogs.Clear();
    EXPECT_EQ(Pdf(leerlingen, "Verrekening schoolkosten"), QString());
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Volgende betaling is nog niet verbonden met een factuur. Wil eerst verbinden : F1 2025-12 2")});

    // Closing cleans the job.
    const int job = leerlingen->JobId();
    EXPECT_TRUE(leerlingen->close());
    // COUNT gives a row even when nothing is found, so a cleaned job reads as "0" and not as an
    // empty list.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBTYPE = 216 AND J_JOBID = %1").arg(job)),
              QStringList{S("0")});
}

} // namespace
