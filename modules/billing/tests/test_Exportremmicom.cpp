// The export to Remmicom: the three record layouts byte for byte (blanks,
// zero-padded numbers that keep their first digits, CR LF), and the pupil,
// staff and invoice screens opened from their menu entries on the demo
// school, with the warnings for national numbers and accounts that fail
// their checks.

#include "Moduletest.h"
#include "accounting/Expvelden.h"
#include "accounting/Frmexpremmicom.h"
#include "accounting/Remmicomrecords.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace Remmicomrecords;

QByteArray Lees(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Cuts a file of fixed-length records by size alone; `lengte` includes the CR LF. The loop leaves
// a partial record at the end out of the list, while the check on the remainder reports it. An
// empty file gives an empty list, so callers check the count.
QList<QByteArray> Records(const QByteArray& bytes, int lengte)
{
    QList<QByteArray> records;
    EXPECT_EQ(bytes.size() % lengte, 0);
    for (int i = 0; i + lengte <= bytes.size(); i += lengte) {
        records << bytes.mid(i, lengte);
        // Also shows a shift: when an earlier record is too long or too short, the line ends no
        // longer fall on the last two bytes.
        EXPECT_EQ(records.last().right(2), QByteArray("\r\n"));
    }
    return records;
}

// A slot of a record as it stands, blanks included.
std::string Vak(const QByteArray& record, int offset, int breedte)
{
    // The offset counts from 0. On an empty record it gives an empty string, which equals no
    // expected slot, so a missing record fails without a crash.
    return record.mid(offset, breedte).toStdString();
}

std::string Blank(int breedte, const char* tekst = "")
{
    // Fills up with blanks on the right but does not cut: a text longer than the slot stays whole
    // and the comparison fails.
    return QByteArray(tekst).leftJustified(breedte, ' ').toStdString();
}

TEST(Remmicomrecords, NumbersAreZeroPaddedAndKeepTheirFirstDigits)
{
    EXPECT_EQ(Nul(S("1234"), 8), S("00001234"));
    // A number too long for its slot loses its last digits, not its first: nine digits in eight
    // places drop the 9. An empty one becomes all zeros.
    EXPECT_EQ(Nul(S("123456789"), 8), S("12345678"));
    EXPECT_EQ(Nul(QString(), 3), S("000"));
    EXPECT_EQ(Bankrekening(S("BE36 7340 1234 5681")), S("734012345681"));
    EXPECT_EQ(Bankrekening(S("734-0123456-81")), S("734012345681"));
    // A foreign IBAN gives no account, whereas a Belgian one loses its blanks and its first four
    // characters.
    EXPECT_EQ(Bankrekening(S("FR7630006000011234567890189")), QString());
}

// Follows the slots from left to right. They add up to 275 bytes, and CR LF makes 277.
TEST(Remmicomrecords, TheCustomerRecordHoldsItsSlots)
{
    TKlant k;
    // The outer blanks must be trimmed, or the name would not start at the first byte of its slot.
    k.Klantnaam = S("  Dupré Zoë ");
    k.Contactpersoon = S("Dupré Jan/Peeters An");
    k.Klantnummer = 95000000 + 1234;
    k.Factuuradres = S("Kerkstraat 12 B");
    k.Landcode = S("BE");
    k.Postnr = S("9000");
    k.Gemeente = S("Gent");
    k.Telefoon = S("09 111 22 33");
    k.Rijksregisternr = S("14031200246");
    k.Email = S("zoe@example.be");
    k.Taal = S("DUT");
    const QByteArray r = Klanten(k);
    ASSERT_EQ(r.size(), 277);
    EXPECT_EQ(r.right(2), QByteArray("\r\n"));
    // An accented letter takes one byte in Windows-1252. In UTF-8 it would take two and push the
    // slots behind it out of place.
    EXPECT_EQ(Vak(r, 0, 45), Blank(45, "Dupr\xE9 Zo\xEB"));
    EXPECT_EQ(Vak(r, 45, 45), Blank(45, "Dupr\xE9 Jan/Peeters An"));
    // Eight digits fill the slot exactly, so nothing is padded or cut.
    EXPECT_EQ(Vak(r, 90, 8), "95001234");
    EXPECT_EQ(Vak(r, 98, 45), Blank(45, "Kerkstraat 12 B"));
    EXPECT_EQ(Vak(r, 143, 3), "BE ");
    EXPECT_EQ(Vak(r, 146, 8), "9000    ");
    EXPECT_EQ(Vak(r, 154, 30), Blank(30, "Gent"));
    EXPECT_EQ(Vak(r, 184, 15), Blank(15, "09 111 22 33"));
    EXPECT_EQ(Vak(r, 199, 11), "14031200246");
    EXPECT_EQ(Vak(r, 210, 50), Blank(50, "zoe@example.be"));
    // No account: twelve zeros.
    EXPECT_EQ(Vak(r, 260, 12), "000000000000");
    EXPECT_EQ(Vak(r, 272, 3), "DUT");
}

// The amounts have four implied decimals and are written in cents: 4550000 is 455,00 and becomes
// 45500, zero-padded behind its sign.
TEST(Remmicomrecords, InvoiceAndLineRecordsCarryTheirSigns)
{
    TDocument d;
    d.Factuurnr = 2025120001;
    d.Klantnummer = S("7");
    d.Factuurdatum = QDate(2025, 11, 28);
    d.Vervaldatum = QDate(2025, 12, 28);
    d.OmschrijvingA = S("Schooljaar 2025-2026");
    d.OmschrijvingB = S("5A");
    d.OmschrijvingC = S("L. Peeters");
    d.Bedrag = 4550000;
    d.Domiciliering = true;
    d.Spildatum = QDate(2026, 1, 15);
    d.Gestructureerd = S("2025120001");
    QByteArray r = Factuur(d);
    // 125 bytes of slots and CR LF.
    ASSERT_EQ(r.size(), 127);
    EXPECT_EQ(r.right(2), QByteArray("\r\n"));
    EXPECT_EQ(Vak(r, 0, 10), "2025120001");
    EXPECT_EQ(Vak(r, 10, 8), "00000007");
    EXPECT_EQ(Vak(r, 18, 16), "2025112820251228");
    // Only 15 characters fit, so the second year and the dash are cut off.
    EXPECT_EQ(Vak(r, 34, 15), "Schooljaar 2025");
    EXPECT_EQ(Vak(r, 49, 15), Blank(15, "5A"));
    EXPECT_EQ(Vak(r, 64, 30), Blank(30, "L. Peeters"));
    EXPECT_EQ(Vak(r, 94, 10), "+000045500");
    // A 1 for direct debit and then the date, as year, month and day.
    EXPECT_EQ(Vak(r, 104, 9), "120260115");
    EXPECT_EQ(Vak(r, 113, 12), "002025120001");
    d.Factuur = false;
    d.Bedrag = -380000;
    d.Domiciliering = false;
    r = Factuur(d);
    EXPECT_EQ(Vak(r, 94, 10), "-000003800");
    // The date is still set on the document, but without direct debit the flag is 0 and eight
    // blanks take its place, which keeps the next slot at 113.
    EXPECT_EQ(Vak(r, 104, 9), "0        ");

    // 100 characters of description: 1 to 38 and 39 to 76.
    QString omschrijving;
    // A repeating alphabet, so a slot that starts one character too early or too late is noticed.
    for (int i = 0; i < 100; ++i)
        omschrijving += QChar(QLatin1Char(char('A' + i % 26)));
    TLijn l;
    l.Factuurnr = 2025120001;
    l.Volgnummer = 2;
    l.Artikelnummer = S("MAALTIJDEN");
    l.Omschrijving = omschrijving;
    l.Eenheidsprijs = 150099; // 15.0099: cut to whole cents
    // Stands for -2,00. The quantity slot holds 200 without a sign, as the sign has its own place
    // between quantity and amount.
    l.Hoeveelheid = -20000;
    l.Bedrag = -300000;
    const QByteArray det = FactuurDet(l);
    ASSERT_EQ(det.size(), 169);
    EXPECT_EQ(det.right(2), QByteArray("\r\n"));
    // Invoice number and a line number of three digits, without a separator.
    EXPECT_EQ(Vak(det, 0, 13), "2025120001002");
    EXPECT_EQ(Vak(det, 13, 8), "MAALTIJD");
    EXPECT_EQ(Vak(det, 21, 38), omschrijving.mid(0, 38).toStdString());
    EXPECT_EQ(Vak(det, 59, 38), omschrijving.mid(38, 38).toStdString());
    EXPECT_EQ(Vak(det, 97, 11), "00000001500");
    EXPECT_EQ(Vak(det, 108, 9), "000000200");
    EXPECT_EQ(Vak(det, 117, 1), "-");
    EXPECT_EQ(Vak(det, 118, 11), "00000003000");
    // The 24 characters beyond the two slots of 38 are dropped. This third slot stays blank and
    // does not continue the description.
    EXPECT_EQ(Vak(det, 129, 38), Blank(38));
    // The same line on a credit note: the sign swaps back.
    l.Factuur = false;
    EXPECT_EQ(Vak(FactuurDet(l), 117, 1), "+");
    l.Hoeveelheid = 30000;
    // The amount is still negative, yet the sign changes with the quantity: it follows from the
    // quantity and the kind of document, not from the amount.
    EXPECT_EQ(Vak(FactuurDet(l), 117, 1), "-");
}

// Shared by the three screens. PrepareServer adds rows that each provoke a particular case: a zero
// line, a negative line, a direct debit and an account that fails its check. The expected texts
// and records below depend on them.
class ExportremmicomTest : public TModuleTest
{
protected:
    ExportremmicomTest() : TModuleTest("ExportremmicomTest") {}

    void PrepareServer() override
    {
        Exec(S("UPDATE COMMDET SET ARTIKELGROEP_ID = 1 WHERE CDD_ID = 1"));
        Exec(S("UPDATE COMMDET SET ARTIKELGROEP_ID = 2 WHERE CDD_ID IN (2, 3)"));
        // A zero line first, a negative one last on Peeters's invoice.
        Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, "
               "CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, CDD_DATEDELIVERY) VALUES "
               "(93101, 1, -1, 'Gratis', 1, 10000, 0, 0, 0, '2025-11-28'), "
               "(93102, 1, 9999, 'Terugbetaling zwemmen', 2, -20000, 150000, 0, -300000, '2025-11-28')"));
        // Peeters's invoice is collected by direct debit.
        Exec(S("UPDATE DETAILBOEK SET DB_DOMICIL = '+' WHERE DB_ID = 2"));
        // Only this document is marked, so the file shows both cases: a flag with a date on the
        // first invoice, a 0 with blanks on the second.
        Exec(S("UPDATE COMMDOC SET CD_DOMICIL = '+' WHERE CD_ID = 1"));
        // Maes's account fails its check.
        Exec(S("UPDATE LEERLING SET LL_BANKREKENING = '123456789012' WHERE LL_ID = 3"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // When this fails in SetUp, gtest does not run the test body.
        ASSERT_TRUE(FMap.isValid());
    }

    // Opens a screen by its class name and selects main group 1 two master browsers up, when those
    // exist. Gives nullptr after a recorded failure, so the caller has to assert.
    template <class T>
    T* Open()
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, T::StaticClassName()));
        EXPECT_NE(form, nullptr) << T::StaticClassName().toStdString();
        if (!form)
            return nullptr;
        if (auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            if (auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
                EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
            }
        }
        form->show();
        return form;
    }

    QString Pad(const char* naam) const { return FMap.path() + QDir::separator() + S(naam); }

    QTemporaryDir FMap;
};

// The record of a customer number among the records.
QByteArray Van(const QList<QByteArray>& records, const char* nummer)
{
    // Compares the eight bytes at offset 90, where the customer number stands, and returns the
    // first match. Duplicates are not noticed here, so the pupils' test counts them separately.
    for (const QByteArray& r : records)
        if (r.mid(90, 8) == QByteArray(nummer))
            return r;
    return {};
}

// Exports twice from one form, first with the pupils' own data and then with the parents'.
// Language and source are form choices and change between the runs.
TEST_F(ExportremmicomTest, PupilsAreWrittenOnceWithTheirChecksReported)
{
    auto* form = Open<TExpLLRemmicomForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export Remmicom-Leerlingen"));
    EXPECT_EQ(form->Toepassing, S("ExportLLRemmicom"));
    EXPECT_TRUE(form->RGIdenCode->isHidden());
    EXPECT_TRUE(form->EKenmerk->isHidden());
    EXPECT_EQ(form->RGGegevensVan->ItemIndex(), 0);
    EXPECT_EQ(form->CbTaal()->currentText(), S("Nederlands"));
    ASSERT_TRUE(form->SEInstelling->LookupText(S("BAZ")));
    form->EDirectory->setText(FMap.path());
    form->EDatum->setDate(QDate(2025, 9, 1));
    FDialogs.Clear();
    form->BExport->click();
    // The failing numbers and accounts one by one, in the pupils' order.
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Foutief rijksregisternummer bij Dubois Louise : 14021600199"),
                                             S("Foutieve bankrekening bij Maes Noor : 123456789012"),
                                             S("Foutief rijksregisternummer bij Peeters Lotte : 14031200246"),
                                             S("Klanten.txt staat klaar in de gekozen map. Aantal leerlingen : 12")}));
    // All records are 277 bytes and there is no closing line, so twelve records are twelve pupils.
    const QList<QByteArray> records = Records(Lees(Pad("Klanten.Txt")), 277);
    ASSERT_EQ(records.size(), 12);
    // Peeters once, for her two career lines.
    int peeters = 0;
    for (const QByteArray& r : records)
        peeters += r.mid(90, 8) == "00000001" ? 1 : 0;
    EXPECT_EQ(peeters, 1);
    const QByteArray jacobs = Van(records, "00000004");
    ASSERT_FALSE(jacobs.isEmpty());
    EXPECT_EQ(Vak(jacobs, 0, 45), Blank(45, "Jacobs Lars"));
    EXPECT_EQ(Vak(jacobs, 98, 45), Blank(45, "Dorpsstraat 4"));
    EXPECT_EQ(Vak(jacobs, 199, 11), "14013000111");
    // Two neighbouring slots at once: twelve digits of the account and three letters of the
    // language.
    EXPECT_EQ(Vak(jacobs, 260, 15), "734012345681DUT");
    // Left blank, the customer written all the same.
    EXPECT_EQ(Vak(Van(records, "00000011"), 199, 11), Blank(11));
    // The account that was reported is written as zeros, not as entered, and the customer stays in
    // the file.
    EXPECT_EQ(Vak(Van(records, "00000003"), 260, 12), "000000000000");
    // Here a blank separates house number and box.
    EXPECT_EQ(Vak(Van(records, "00000003"), 98, 45), Blank(45, "Dorpsstraat 3 A"));
    // No account, or a foreign one: twelve zeros without a warning.
    EXPECT_EQ(Vak(Van(records, "00000007"), 260, 12), "000000000000");
    EXPECT_EQ(Vak(Van(records, "00000006"), 260, 12), "000000000000");

    // From the parents: the address's contact, no contact person, no number.
    form->RGGegevensVan->Item(1)->setChecked(true);
    form->CbTaal()->setCurrentIndex(1);
    FDialogs.Clear();
    form->BExport->click();
    // Without national numbers in the file there is no warning about them either; the account is
    // still checked.
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Foutieve bankrekening bij Maes Noor : 123456789012"),
                                             S("Klanten.txt staat klaar in de gekozen map. Aantal leerlingen : 12")}));
    const QList<QByteArray> ouders = Records(Lees(Pad("Klanten.Txt")), 277);
    const QByteArray maes = Van(ouders, "00000003");
    EXPECT_EQ(Vak(maes, 0, 45), Blank(45, "Jan Maes"));
    EXPECT_EQ(Vak(maes, 45, 45), Blank(45));
    EXPECT_EQ(Vak(maes, 199, 11), Blank(11));
    EXPECT_EQ(Vak(maes, 272, 3), "FRA");
    form->SaveFormSettings();
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    // The default 0 differs from the expected 1, so a choice that was not saved fails.
    EXPECT_EQ(ini.ReadInteger(S("ExportLLRemmicom"), S("Taal"), 0), 1);
}

// Staff numbers start from 95000000, which keeps them apart from the pupils in the same slot:
// staff member 2 becomes customer 95000002.
TEST_F(ExportremmicomTest, StaffAreCustomersFrom95000000)
{
    auto* form = Open<TExpPSRemmicomForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export Remmicom-Personeel"));
    EXPECT_EQ(form->Toepassing, S("ExportPSRemmicom"));
    ASSERT_TRUE(form->SEInstelling->LookupText(S("BAZ")));
    form->EDirectory->setText(FMap.path());
    form->EDatum->setDate(QDate(2000, 1, 1));
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(FDialogs.Texts(), (QStringList{S("Foutief rijksregisternummer bij Van Acker Katrien : 81041412345"),
                                             S("Klanten.txt staat klaar in de gekozen map. Aantal personeelsleden : 3")}));
    const QList<QByteArray> records = Records(Lees(Pad("Klanten.Txt")), 277);
    ASSERT_EQ(records.size(), 3);
    const QByteArray dewilde = Van(records, "95000002");
    ASSERT_FALSE(dewilde.isEmpty());
    EXPECT_EQ(Vak(dewilde, 0, 45), Blank(45, "De Wilde Bart"));
    // Staff are their own contact person, so the name stands in both slots.
    EXPECT_EQ(Vak(dewilde, 45, 45), Blank(45, "De Wilde Bart"));
    EXPECT_EQ(Vak(dewilde, 98, 45), Blank(45, "Molenstraat 17 B"));
    // Country, postal code and town in one check: 3, 8 and 30 bytes, each filled up with blanks.
    EXPECT_EQ(Vak(dewilde, 143, 41), Blank(41, "BE 9050    Gentbrugge"));
    EXPECT_EQ(Vak(dewilde, 199, 11), "76110312305");
    EXPECT_EQ(Vak(dewilde, 260, 15), "063123456783DUT");
    // Eleven blanks, not an empty string, so this also proves that the record itself is there.
    EXPECT_EQ(Vak(Van(records, "95000001"), 199, 11), Blank(11));
}

TEST_F(ExportremmicomTest, InvoicesGiveADocumentAndItsNonZeroLines)
{
    auto* form = Open<TExpFacRemmicomForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export andere-Export Remmicom-Facturen gedetailleerd"));
    EXPECT_EQ(form->Toepassing, S("ExportFacRemmicom"));
    // Today is only the starting value. The test sets a fixed date further on, because the records
    // are compared byte for byte.
    EXPECT_EQ(form->DEDatumDomicil->date(), QDate::currentDate());
    for (QWidget* verborgen :
         std::initializer_list<QWidget*>{form->RGIdenCode, form->EKenmerk, form->RGKenmerkBijCodeKlant, form->EDagboek,
                                         form->RGTegenboeking, form->EStandaard, form->EKlanten})
        EXPECT_TRUE(verborgen->isHidden()) << verborgen->objectName().toStdString();
    form->ESchooljaar->setText(S("2025"));
    ASSERT_TRUE(form->SEDetailboek->LookupText(S("D1")));
    ASSERT_TRUE(form->SERekening->LookupText(S("SJ2526")));
    form->EDirectory->setText(FMap.path());
    form->DEDatumDomicil->setDate(QDate(2026, 1, 15));
    FDialogs.Clear();
    form->Export->trigger();
    EXPECT_EQ(form->JobData.at(5), QVariant(2));
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    const QString tekst = FDialogs.Texts().first();
    // The message is checked in three parts: start, amount and end.
    EXPECT_TRUE(tekst.startsWith(S("Factuur.txt en FactuurD.txt staan klaar in de gekozen map. Aantal documenten : 2. "
                                   "\r\nVoor een totaal bedrag van: ")))
        << tekst.toStdString();
    // The sum of the document totals, 455,00 + 320,00. The line of -30,00 added in PrepareServer
    // is not in it, as the stored total of its document did not change.
    EXPECT_TRUE(tekst.contains(S("775,00")));
    EXPECT_TRUE(tekst.endsWith(S(".\r\nOpgelet : alvorens voor een eerste keer te importeren in het dossier Remmicom, "
                                 "wil eventueel eerst een backup maken van dat dossier.")));
    const QList<QByteArray> facturen = Records(Lees(Pad("Factuur.Txt")), 127);
    ASSERT_EQ(facturen.size(), 2);
    // The complete first record. Its last slot holds the invoice number 2025120001 and the two
    // check digits 76, the remainder after division by 97.
    EXPECT_EQ(facturen.at(0).toStdString(),
              "2025120001000000012025112820251228Schooljaar 20255A             L. Peeters                    "
              "+000045500120260115202512000176\r\n");
    EXPECT_EQ(Vak(facturen.at(1), 0, 18), "202512000200000002");
    // Amount slot and direct-debit slot together: +000032000, then a 0 and eight blanks for an
    // invoice that is not collected.
    EXPECT_EQ(Vak(facturen.at(1), 94, 19), "+0000320000        ");
    const QList<QByteArray> lijnen = Records(Lees(Pad("FactuurD.Txt")), 169);
    // Three lines for the first invoice and one for the second; the line with amount 0 is not
    // written.
    ASSERT_EQ(lijnen.size(), 4);
    QStringList regels;
    for (const QByteArray& l : lijnen)
        regels << QString::fromLatin1(l.mid(0, 59).trimmed() + "|" + l.mid(97, 32));
    // The numbering starts at 001 for each document and has no gap, although the zero line came
    // first. The third line reads as price 15,00, quantity 2,00, a minus and amount 30,00.
    EXPECT_EQ(regels.join(S("\n")).toStdString(),
              (QStringList{S("2025120001001UITST   Schoolreis|00000038000000000100+00000038000"),
                           S("2025120001002MAALT   Werkboek|00000002500000000300+00000007500"),
                           S("2025120001003MAALT   Terugbetaling zwemmen|00000001500000000200-00000003000"),
                           S("2025120002001MAALT   Middagmalen|00000016000000000200+00000032000")})
                  .join(S("\n"))
                  .toStdString());

    // Credit notes: "-" on the document, the negative quantities swap the
    // lines back to "+".
    ASSERT_TRUE(form->SEDetailboek->LookupText(S("C1")));
    FDialogs.Clear();
    form->Export->trigger();
    const QList<QByteArray> credit = Records(Lees(Pad("Factuur.Txt")), 127);
    ASSERT_EQ(credit.size(), 3);
    // Ten bytes of signed amount, -38,00, and the 0 that says no direct debit.
    EXPECT_EQ(Vak(credit.at(0), 94, 11), "-0000038000");
    const QList<QByteArray> creditLijnen = Records(Lees(Pad("FactuurD.Txt")), 169);
    ASSERT_EQ(creditLijnen.size(), 3);
    // Quantity 1,00, the sign and 38,00. The plus comes from a negative quantity on a credit note,
    // where the two reversals cancel out.
    EXPECT_EQ(Vak(creditLijnen.at(0), 108, 21), "000000100+00000003800");
}

} // namespace
