// The export to Tallix: the records byte for byte (length, CR LF, blanks,
// the code with its tag, the sort name, the national or bis number, the
// career-end flag, cents without sign, the debit and credit letters), and
// the three screens opened from their menu entries on the demo school,
// writing their files into a folder of the test.

#include "Moduletest.h"
#include "accounting/Expvelden.h"
#include "accounting/Frmexpqumoacc.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "comn/Cliconf.h"
#include "rtl/Win1252.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace Tallixrecords;

// The text at an offset of a record, without its trailing blanks.
QString Slot(const QByteArray& record, int offset, int width)
{
    // Both ends are trimmed, so this reads what a slot holds but not how it is aligned. Checks on
    // exact bytes use mid or at on the raw record instead.
    return Win1252::Decode(record.mid(offset, width)).trimmed();
}

// The fatal size check leaves only this helper, not the calling test. It comes first because the
// two checks after it count from the end of a record of this length.
void ExpectRecord(const QByteArray& record, int length)
{
    ASSERT_EQ(record.size(), length);
    EXPECT_EQ(record.right(2), QByteArray("\r\n"));
    // Unfilled slots must be padded with blanks, so a zero byte anywhere before the CR LF means
    // that a slot was never filled in.
    EXPECT_FALSE(record.left(length - 2).contains('\0'));
}

// Uses EXPECT because a gtest ASSERT cannot stand in a function that returns a value. A file that
// will not open gives empty bytes, so the record counts of the caller fail as well.
QByteArray Lees(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Cuts a file without separators into fixed lengths: 944 bytes at 472 give two records. A
// remainder is reported as a failure and left out of the list. An empty file passes here with an
// empty list, so callers must check the count themselves.
QList<QByteArray> Records(const QByteArray& bytes, int length)
{
    QList<QByteArray> records;
    EXPECT_EQ(bytes.size() % length, 0);
    for (int i = 0; i + length <= bytes.size(); i += length)
        records << bytes.mid(i, length);
    return records;
}

TEST(Tallixrecords, CodesAccountsAmountsAndDates)
{
    // The tag goes in front and the whole is cut to ten characters: "K" plus ten digits is eleven,
    // so the final 0 drops off.
    EXPECT_EQ(Klantcode(S("K"), S("1234567890")), S("K123456789"));
    // A tag of blanks counts as no tag, which leaves room for all ten digits.
    EXPECT_EQ(Klantcode(S("  "), S("1234567890")), S("1234567890"));
    EXPECT_EQ(Klantcode(S(" LL "), S("17")), S("LL17"));
    // The old notation loses its dashes: 3 + 7 + 2 digits make the twelve of the account.
    EXPECT_EQ(BelgischeRekening(S("123-4567890-12")), S("123456789012"));
    // From a Belgian IBAN the country letters and the two check digits go, so BE68 is dropped and
    // the same twelve-digit form remains.
    EXPECT_EQ(BelgischeRekening(S("BE68 5390 0754 7034")), S("539007547034"));
    // An account from another country has no such form and gives an empty text.
    EXPECT_EQ(BelgischeRekening(S("FR7630006000011234567890189")), QString());
    // Amounts are integers with four decimals, so cents are the value divided by 100: 125000 is
    // 12.50, written as 1250.
    EXPECT_EQ(Centen(125000), S("1250"));
    // The sign is dropped here; the debit or credit letter of a booking has to carry it.
    EXPECT_EQ(Centen(-380000), S("3800"));
    EXPECT_EQ(Centen(0), S("0"));
    EXPECT_EQ(Datum(QDate(2025, 3, 7)), S("20250307"));
    // An invalid date gives an empty text, which leaves its slot blank.
    EXPECT_EQ(Datum(QDate()), QString());
}

// One customer is filled with values that are too long, padded with blanks or accented, so that
// each record builder has to cut, trim or convert. The same object is then altered step by step,
// so the order of the checks matters.
TEST(Tallixrecords, TheCustomerRecordsHoldTheirSlots)
{
    TKlant k;
    k.Code = Klantcode(S("K"), S("1234567890"));
    k.Naam = S("Van den Broeck-Dupré");
    k.Voornaam = S("  Zoë ");
    // Fourteen digits between blanks: the record must trim first and then keep the first eleven.
    k.Insz = S("  12345678901234 ");
    k.LoopbaanVoorbij = true;
    k.LoopbaanTot = QDate(2026, 6, 30);
    k.Geboortedatum = QDate(2012, 2, 29);
    k.Vader = S("Broeck Jan");
    k.Instelling = S("ZONNE");
    k.Klas = S("1A");
    k.Straat = S("Kerkstraat");
    // One character more than the four that the address record keeps.
    k.Bus = S("12345");
    k.Email = S("zoe@example.be");
    const QByteArray iden = Identiteit(k);
    ExpectRecord(iden, 472);
    EXPECT_EQ(Slot(iden, 0, 10), S("K123456789"));
    EXPECT_EQ(Slot(iden, 10, 50), S("Van den Broeck-Dupré"));
    // Compared as raw bytes: the ë has to be the single Windows-1252 byte EB. Two bytes, as in
    // UTF-8, would push every later slot one place to the right.
    EXPECT_EQ(iden.mid(60, 50), QByteArray("Zo\xEB").leftJustified(50, ' '));
    // The sort name is in lower case, without blanks, hyphen or accent.
    EXPECT_EQ(Slot(iden, 110, 50), S("vandenbroeckdupre"));
    // Cut to eleven digits, then padded with blanks to the full width of twenty.
    EXPECT_EQ(iden.mid(160, 20), QByteArray("12345678901").leftJustified(20, ' '));
    EXPECT_EQ(iden.mid(180, 10), QByteArray("0         "));
    // A name without letters sorts by itself in lower case.
    k.Naam = S("123");
    EXPECT_EQ(Slot(Identiteit(k), 110, 50), S("123"));

    const QByteArray det = Detail(k);
    ExpectRecord(det, 1222);
    const struct
    {
        // Offsets count bytes from zero. The offset is also printed on failure, to tell which slot
        // went wrong.
        int Offset, Width;
        const char* Waarde;
    } vakken[] = {{10, 1, "C"},       {141, 2, "1"},      {143, 2, "1"},      {155, 5, "0"},
                 {160, 10, "NVT"},   {170, 5, "EUR"},    {228, 1, "-"},      {247, 10, "NVT"},
                 {257, 1, "+"},      {258, 1, "+"},      {259, 10, "1"},     {269, 80, "Broeck Jan"},
                 {989, 10, "ZONNE"}, {1009, 10, "1A"},   {1179, 8, "20260630"}, {1203, 8, "20120229"},
                 {1219, 1, "L"}};
    for (const auto& s : vakken)
        EXPECT_EQ(Slot(det, s.Offset, s.Width), S(s.Waarde)) << s.Offset;
    // The 80 bytes right behind the slot of the father's name (269 + 80 = 349) stay blank for this
    // customer.
    EXPECT_EQ(det.mid(349, 80), QByteArray(80, ' '));
    k.LoopbaanVoorbij = false;
    // The byte at 258 follows the flag: '+' with the career over, '-' as soon as it is cleared.
    EXPECT_EQ(Detail(k).at(258), '-');
    TKlant ps = k;
    ps.Leerling = false;
    ps.Leverancier = true;
    // Set to true on purpose: the '-' expected at 258 below shows that the career end does not
    // count for this supplier.
    ps.LoopbaanVoorbij = true;
    const QByteArray psDet = Detail(ps);
    EXPECT_EQ(psDet.at(10), 'S');
    EXPECT_EQ(psDet.at(258), '-');
    EXPECT_EQ(psDet.at(1219), 'P');
    // The copy still holds "Broeck Jan" as father, yet the slot is blank in this record.
    EXPECT_EQ(psDet.mid(269, 80), QByteArray(80, ' '));

    // The second argument is the serial of the number within the customer. Serial 2 comes with
    // letter D here; the export test shows serial 1 with letter B for the bank account.
    const QByteArray bank = Bank(k.Code, 2, S("012345678901"));
    ExpectRecord(bank, 110);
    EXPECT_EQ(bank.left(4), QByteArray("V20+"));
    EXPECT_EQ(Slot(bank, 4, 10), S("K123456789"));
    EXPECT_EQ(Slot(bank, 14, 5), S("2"));
    EXPECT_EQ(Slot(bank, 24, 10), S("D"));
    EXPECT_EQ(Slot(bank, 34, 5), S("BE"));
    // The number is handled as text, so its leading zero survives.
    EXPECT_EQ(Slot(bank, 49, 34), S("012345678901"));
    EXPECT_EQ(Slot(bank, 83, 5), S("EUR"));
    EXPECT_EQ(Slot(bank, 88, 10), S("NVT"));
    EXPECT_EQ(Slot(bank, 98, 10), S("NVT"));

    const QByteArray adr = Adres(k);
    ExpectRecord(adr, 621);
    EXPECT_EQ(Slot(adr, 10, 5), S("1"));
    EXPECT_EQ(Slot(adr, 15, 10), S("O"));
    EXPECT_EQ(Slot(adr, 180, 50), S("Kerkstraat"));
    // The box number "12345" is cut to the four bytes of its slot; without the cut all that
    // follows would shift.
    EXPECT_EQ(adr.mid(235, 4), QByteArray("1234"));
    EXPECT_EQ(Slot(adr, 354, 10), S("N"));

    const QByteArray tel = Telecom(k);
    ExpectRecord(tel, 640);
    EXPECT_EQ(Slot(tel, 10, 5), S("1"));
    EXPECT_EQ(Slot(tel, 15, 5), S("1"));
    EXPECT_EQ(Slot(tel, 20, 10), S("O"));
    EXPECT_EQ(Slot(tel, 183, 100), S("zoe@example.be"));
}

TEST(Tallixrecords, DocumentsAndBookingsSwapTheirLettersForNegativeAmounts)
{
    // The values go in by position: book, year, month, number, date, due date, amount and payment
    // reference. The amount 125000 stands for 12.50.
    const TDocument d{S("VF"), 2025, 11, 2025120001, QDate(2025, 11, 28), QDate(2025, 12, 28), 125000,
                      S("202512000176")};
    const QByteArray doc = Document(d);
    ExpectRecord(doc, 585);
    const struct
    {
        // The number 2025120001 fills its ten bytes completely, so the slot at 22 follows without
        // a blank. The reference at 185 gets a '+' in front.
        int Offset, Width;
        const char* Waarde;
    } vakken[] = {{0, 5, "VF"},        {5, 4, "2025"},       {9, 2, "11"},      {11, 1, "1"},
                 {12, 10, "2025120001"}, {22, 1, "-"},      {23, 8, "20251128"}, {31, 8, "20251228"},
                 {89, 8, "20251128"}, {115, 18, "1250"},    {183, 1, "-"},     {184, 1, "-"},
                 {185, 106, "+202512000176"}};
    for (const auto& s : vakken)
        EXPECT_EQ(Slot(doc, s.Offset, s.Width), S(s.Waarde)) << s.Offset;

    const struct
    {
        // Each case gives the kind of line, the side asked for, the amount, and the letter and
        // cents expected. A negative amount turns the side round: credit with -5000 becomes D with
        // 50, while credit with 125000 stays C with 1250.
        char Soort;
        bool Debet;
        qint64 Bedrag;
        char Letter;
        const char* Centen;
    } cases[] = {
        {'C', true, 125000, 'D', "1250"},  {'M', false, 125000, 'C', "1250"}, {'M', false, -5000, 'D', "50"},
        {'C', false, 125000, 'C', "1250"}, {'M', true, 125000, 'D', "1250"},  {'C', false, -125000, 'D', "1250"},
    };
    for (const auto& c : cases) {
        // Labels a failure with kind and amount, for example "M-5000".
        SCOPED_TRACE(std::string(1, c.Soort) + std::to_string(c.Bedrag));
        const QByteArray b =
            Boeking(d, TBoeking{c.Soort, S("400000"), S("K123456789"), c.Debet, c.Bedrag, S("Peeters"), S("UITST")});
        ExpectRecord(b, 256);
        EXPECT_EQ(Slot(b, 0, 5), S("VF"));
        EXPECT_EQ(Slot(b, 12, 10), S("2025120001"));
        EXPECT_EQ(Slot(b, 22, 8), S("400000"));
        // Only a 'C' line names the customer; on an 'M' line the slot stays blank even though a
        // code was passed in.
        EXPECT_EQ(Slot(b, 30, 10), c.Soort == 'C' ? S("K123456789") : QString());
        EXPECT_EQ(b.at(58), c.Letter);
        EXPECT_EQ(Slot(b, 59, 18), S(c.Centen));
        EXPECT_EQ(Slot(b, 77, 5), S("EUR"));
        EXPECT_EQ(Slot(b, 82, 18), S("1000000000"));
        EXPECT_EQ(Slot(b, 100, 50), S("Peeters"));
        EXPECT_EQ(Slot(b, 150, 10), S("NVT"));
        // The other way round for the rubric: an 'M' line carries it and a 'C' line gets NVT.
        EXPECT_EQ(Slot(b, 160, 10), c.Soort == 'C' ? S("NVT") : S("UITST"));
        EXPECT_EQ(Slot(b, 170, 10), S("NVT"));
        EXPECT_EQ(Slot(b, 180, 10), S("NVT"));
        // The amount stands in the record twice and must be the same unsigned cents both times.
        EXPECT_EQ(Slot(b, 190, 18), S(c.Centen));
        EXPECT_EQ(b.at(238), '+');
        EXPECT_EQ(b.at(239), c.Soort);
        EXPECT_EQ(b.at(240), 'N');
        EXPECT_EQ(Slot(b, 246, 7), S("0"));
        EXPECT_EQ(b.at(253), '-');
    }
}

// Fixture for the record and screen tests: it links demo lines to article groups, loads both
// modules, and gives each test its own folder to export into.
class ExporttallixTest : public TModuleTest
{
protected:
    ExporttallixTest() : TModuleTest("ExporttallixTest") {}

    void PrepareServer() override
    {
        Exec(S("UPDATE COMMDET SET ARTIKELGROEP_ID = 1 WHERE CDD_ID = 1"));
        Exec(S("UPDATE COMMDET SET ARTIKELGROEP_ID = 2 WHERE CDD_ID IN (2, 3)"));
    }

    void SetUp() override
    {
        TModuleTest::SetUp();
        LoadModule("pricelist");
        LoadModule("billing");
        // A fatal failure in SetUp makes gtest skip the test body, so no export runs without a
        // folder to write to.
        ASSERT_TRUE(FMap.isValid());
    }

    // Opens a screen together with its browsers and returns null after a reported failure, so
    // callers assert on the result before using it.
    template <class T>
    T* Open(const char* klasse)
    {
        auto* form = dynamic_cast<T*>(Mgrdock::NewQumoFormWithBrowser(nullptr, S(klasse)));
        EXPECT_NE(form, nullptr) << klasse;
        if (!form)
            return nullptr;
        // Walks up from the screen to the books and from there to the main groups, and puts the
        // cursor on group 1 so that the books of that group are offered. A screen without this
        // chain skips the step.
        if (auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm())) {
            if (auto* hoofdgroep = dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm())) {
                EXPECT_TRUE(hoofdgroep->MainDataSet()->Locate(S("MG_ID"), 1));
            }
        }
        form->show();
        return form;
    }

    QString Pad(const char* naam) const { return FMap.path() + QDir::separator() + S(naam); }

    // Removed with its contents when the fixture is destroyed. As gtest builds a fixture per test,
    // files of one test cannot satisfy another.
    QTemporaryDir FMap;
};

TEST_F(ExporttallixTest, ThePupilsAreWrittenOnceWithTheirCareerEndAndFallbacks)
{
    // Pupil 1 becomes the one pupil with a register number, and also gets a direct-debit number
    // for the second bank record.
    Exec(S("UPDATE INUIT SET IU_STAMBOEKNUMMER = '1234567', IU_DOMICILIERING = '012345678901' WHERE "
           "IU_LEERLING_FK = 1"));
    Exec(S("UPDATE LEERLING SET LL_BANKREKENING = 'BE68 5390 0754 7034' WHERE LL_ID = 1"));
    // Without a national number the bis number must take its place in the identity record of pupil
    // 7.
    Exec(S("UPDATE LEERLING SET LL_RIJKSREGISTERNR = NULL, LL_BISNUMMER = '25010112345' WHERE LL_ID = 7"));
    auto* form = Open<TExpLLQumoAccForm>("TExpLLQumoAccForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export Tallix - Leerlingen"));
    EXPECT_EQ(form->Toepassing, S("ExportLLQumoAcc"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToInstellingLLForm"));
    ASSERT_TRUE(form->SEInstelling->LookupText(S("BAZ")));
    // Given without a closing separator; the export adds it, as the check on the text after the
    // click shows.
    form->EDirectory->setText(FMap.path());
    form->EDatum->setDate(QDate(2025, 9, 1));
    // With this tag the pupils' codes become K followed by their id, such as K1 and K7.
    form->EKenmerk->setText(S("K"));
    FDialogs.Clear();
    form->BExport->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("IdenC.txt, IdenCDet.txt, IdenCBnk.txt, IdenCAdr.txt, IdenCTel.txt "
                                              "staan klaar in de gekozen map. Aantal leerlingen : 12")});
    EXPECT_EQ(form->EDirectory->text(), FMap.path() + QDir::separator());
    // The files end in ".Txt" although the message says ".txt". On a file system that tells case
    // apart, the name must be spelled as here.
    const QList<QByteArray> iden = Records(Lees(Pad("IdenC.Txt")), 472);
    const QList<QByteArray> det = Records(Lees(Pad("IdenCDet.Txt")), 1222);
    ASSERT_EQ(iden.size(), 12);
    ASSERT_EQ(det.size(), 12);
    EXPECT_EQ(Records(Lees(Pad("IdenCAdr.Txt")), 621).size(), 12);
    EXPECT_EQ(Records(Lees(Pad("IdenCTel.Txt")), 640).size(), 12);
    QStringList codes;
    for (const QByteArray& r : iden)
        codes << Slot(r, 0, 10);
    // Peeters has two career lines and is written once, in name order.
    EXPECT_EQ(codes.count(S("K1")), 1);
    EXPECT_EQ(codes.first(), S("K7"));
    // Claes's career ended before the work date; Peeters goes on.
    EXPECT_EQ(det.first().at(258), '+');
    EXPECT_EQ(Slot(det.first(), 1179, 8), S("20260630"));
    // The detail file keeps the order of the identity file, so a position found in the codes also
    // picks the right detail record.
    const QByteArray peeters = det.at(codes.indexOf(S("K1")));
    EXPECT_EQ(peeters.at(258), '-');
    EXPECT_EQ(Slot(peeters, 1179, 8), S("20270630"));
    EXPECT_EQ(Slot(iden.first(), 160, 20), S("25010112345"));
    EXPECT_EQ(Slot(iden.at(codes.indexOf(S("K1"))), 160, 20), S("14031200246"));
    EXPECT_EQ(Slot(iden.at(codes.indexOf(S("K1"))), 110, 50), S("peeters"));
    // Bank records only where a number is filled: Jacobs has an account,
    // Mertens an account and a direct-debit number, Peeters both.
    QStringList bank;
    // Each bank record becomes "code serial letter number", which shows the two kinds side by
    // side: 1 B for an account, 2 D for a direct debit.
    for (const QByteArray& r : Records(Lees(Pad("IdenCBnk.Txt")), 110))
        bank << Slot(r, 4, 10) + S(" ") + Slot(r, 14, 5) + S(" ") + Slot(r, 24, 10) + S(" ") + Slot(r, 49, 34);
    // Compared as one joined standard string, so that gtest prints readable lines when they
    // differ.
    EXPECT_EQ(bank.join(S("\n")).toStdString(),
              (QStringList{S("K4 1 B 734012345681"), S("K5 1 B 734055555545"), S("K5 2 D 123456789002"),
                           S("K1 1 B 539007547034"), S("K1 2 D 012345678901")})
                  .join(S("\n"))
                  .toStdString());

    // By register number the pupils without one are left out and listed.
    form->RGIdenCode->Item(1)->setChecked(true);
    FDialogs.Clear();
    form->BExport->click();
    // The list of pupils left out comes first, the result message second.
    ASSERT_EQ(FDialogs.Texts().size(), 2);
    EXPECT_TRUE(FDialogs.Texts().at(0).startsWith(
        S("Volgende leerlingen werden niet opgenomen omdat er geen stamboeknummer is gevonden : (7) Claes ")));
    // Ten slashes separate eleven pupils: the twelve of the first export less the one with a
    // register number.
    EXPECT_EQ(FDialogs.Texts().at(0).count(QLatin1Char('/')), 10);
    EXPECT_TRUE(FDialogs.Texts().at(1).endsWith(S("Aantal leerlingen : 1")));
    EXPECT_EQ(form->NietOpgenomen.size(), 11);
    const QList<QByteArray> stamboek = Records(Lees(Pad("IdenC.Txt")), 472);
    // The second export replaces the file: one record, not thirteen.
    ASSERT_EQ(stamboek.size(), 1);
    EXPECT_EQ(Slot(stamboek.first(), 0, 10), S("K1234567"));
}

// Choosing suppliers changes the file names from IdenC to IdenS as well as the flags inside the
// detail records.
TEST_F(ExporttallixTest, StaffAreWrittenAsCustomersOrSuppliers)
{
    auto* form = Open<TExpPSQumoAccForm>("TExpPSQumoAccForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export Tallix - Personeel"));
    EXPECT_EQ(form->RGIdentificatie->ItemIndex(), 0);
    ASSERT_NE(form->SEInstelling->GetLookupID(), -1);
    form->EDirectory->setText(FMap.path());
    form->EDatum->setDate(QDate(2000, 1, 1));
    form->RGIdentificatie->Item(1)->setChecked(true);
    FDialogs.Clear();
    form->BExport->click();
    ASSERT_EQ(FDialogs.Texts().size(), 1) << FDialogs.Texts().join(S("\n")).toStdString();
    // Only the start is compared; the number at the end is checked through Aantal, which every
    // file read here must match.
    EXPECT_TRUE(FDialogs.Texts().at(0).startsWith(S("IdenS.txt, IdenSDet.txt, IdenSBnk.txt, IdenSAdr.txt, "
                                                    "IdenSTel.txt staan klaar in de gekozen map. Aantal leveranciers : ")));
    const int aantal = form->Aantal;
    EXPECT_GT(aantal, 0);
    const QList<QByteArray> det = Records(Lees(Pad("IdenSDet.Txt")), 1222);
    ASSERT_EQ(det.size(), aantal);
    EXPECT_EQ(det.first().at(10), 'S');
    EXPECT_EQ(det.first().at(258), '-');
    EXPECT_EQ(det.first().at(1219), 'P');
    EXPECT_EQ(Records(Lees(Pad("IdenS.Txt")), 472).size(), aantal);
    // A supplier run must leave no customer file behind.
    EXPECT_FALSE(QFile::exists(Pad("IdenC.Txt")));
}

// Exports one book twice over: first with the central account missing, then complete, and after
// that the credit book into the same files.
TEST_F(ExporttallixTest, InvoicesGiveADocumentAndItsBookings)
{
    // A negative line on Wout's invoice.
    Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, "
           "CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, CDD_DATEDELIVERY) VALUES (990, 2, 300, 'Korting', 1, 10000, -5000, "
           "0, -5000, '2025-11-28')"));
    auto* form = Open<TExpFacQumoAccForm>("TExpFacQumoAccForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), S("Fact : Extra-Export Tallix - Facturen"));
    // isHidden reads the widget's own flag, so the result does not depend on whether its parent is
    // on screen.
    EXPECT_TRUE(form->RGKenmerkBijCodeKlant->isHidden());
    EXPECT_FALSE(form->EKlanten->isHidden());
    form->ESchooljaar->setText(S("2025"));
    ASSERT_TRUE(form->SEDetailboek->LookupText(S("D1")));
    ASSERT_TRUE(form->SERekening->LookupText(S("SJ2526")));
    // This time the closing separator is already there; after the export it must not have been
    // doubled.
    form->EDirectory->setText(FMap.path() + QDir::separator());
    form->EDagboek->setText(S("VF"));
    // This account does not appear in the bookings below, because both rubrics bring their own
    // sales account.
    form->EStandaard->setText(S("700000"));
    form->EKenmerk->setText(S("K"));
    // The central account is required here.
    FDialogs.Clear();
    form->Export->trigger();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de verplichte velden in te vullen")});
    EXPECT_FALSE(QFile::exists(Pad("Document.Txt")));
    form->EKlanten->setText(S("400000"));
    FDialogs.Clear();
    form->Export->trigger();
    EXPECT_EQ(form->EDirectory->text(), FMap.path() + QDir::separator());
    EXPECT_EQ(form->JobData.at(12), QVariant(0));
    // The total adds up the revenue lines: 380.00 + 75.00 + 320.00 - 0.50 = 774.50. The customer
    // lines give 775.00, as the inserted line only touched COMMDET and not the total kept with the
    // document.
    EXPECT_EQ(FDialogs.Texts().join(S("\n")).toStdString(),
              std::string("Dagboek.txt, Document.txt en Boeking.txt staan klaar in de gekozen map. Aantal documenten : "
                          "2. Totaal : 774,50"));
    EXPECT_TRUE(QFile::exists(Pad("Dagboek.Txt")));
    // The journal file has to exist, but nothing is written into it.
    EXPECT_EQ(QFileInfo(Pad("Dagboek.Txt")).size(), 0);
    const QList<QByteArray> docs = Records(Lees(Pad("Document.Txt")), 585);
    ASSERT_EQ(docs.size(), 2);
    EXPECT_EQ(Slot(docs.at(0), 12, 10), S("2025120001"));
    EXPECT_EQ(Slot(docs.at(0), 115, 18), S("45500"));
    EXPECT_EQ(Slot(docs.at(0), 185, 106), S("+202512000176"));
    const QList<QByteArray> boekingen = Records(Lees(Pad("Boeking.Txt")), 256);
    QStringList regels;
    for (const QByteArray& b : boekingen)
        regels << QString(QLatin1Char(b.at(239))) + S(" ") + Slot(b, 22, 8) + S(" ") + Slot(b, 30, 10) + S(" ")
                      + QLatin1Char(b.at(58)) + S(" ") + Slot(b, 59, 18) + S(" ") + Slot(b, 160, 10);
    // Each customer line is followed by the lines of its rubrics: 45500 is 38000 + 7500. The
    // inserted -5000 comes out as 50 on the debit side.
    EXPECT_EQ(regels.join(S("\n")).toStdString(), (QStringList{S("C 400000 K1 D 45500 NVT"), S("M 700100  C 38000 UITST"),
                                   S("M 700200  C 7500 MAALT"), S("C 400000 K2 D 32000 NVT"),
                                   S("M 700200  C 32000 MAALT"), S("M 700100  D 50 UITST")}).join(S("\n")).toStdString());

    // The credit notes of C1: stored negative, so the letters swap back.
    ASSERT_TRUE(form->SEDetailboek->LookupText(S("C1")));
    FDialogs.Clear();
    form->Export->trigger();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    // The three credit notes add up to -(38.00 + 16.00 + 25.00) = -79.00.
    EXPECT_TRUE(FDialogs.Texts().at(0).contains(S("Aantal documenten : 3. Totaal : -79,00")))
        << FDialogs.Texts().at(0).toStdString();
    const QList<QByteArray> credit = Records(Lees(Pad("Boeking.Txt")), 256);
    // Three documents with one customer line and one rubric line each; the invoice bookings of the
    // first run are gone.
    ASSERT_EQ(credit.size(), 6);
    QStringList creditRegels;
    for (const QByteArray& b : credit)
        creditRegels << QString(QLatin1Char(b.at(239))) + S(" ") + Slot(b, 30, 10) + S(" ") + QLatin1Char(b.at(58))
                            + S(" ") + Slot(b, 59, 18);
    EXPECT_EQ(creditRegels.join(S("\n")).toStdString(),
              (QStringList{S("C K1 D 3800"), S("M  C 3800"), S("C K2 D 1600"), S("M  C 1600"), S("C K1 D 2500"),
                           S("M  C 2500")})
                  .join(S("\n"))
                  .toStdString());
    EXPECT_EQ(QFileInfo(Pad("Dagboek.Txt")).size(), 0);
}

// The demo school's December invoices, as they stand, over their two rubrics
// and the rubrics' sales accounts.
TEST_F(ExporttallixTest, TheDemoInvoicesOfDecemberGoOutOverTheirRubrics)
{
    auto* form = Open<TExpFacQumoAccForm>("TExpFacQumoAccForm");
    ASSERT_NE(form, nullptr);
    form->ESchooljaar->setText(S("2026"));
    ASSERT_TRUE(form->SEDetailboek->LookupText(S("D1")));
    ASSERT_TRUE(form->SERekening->LookupText(S("SJ2627")));
    form->EDirectory->setText(FMap.path() + QDir::separator());
    form->EDagboek->setText(S("VF"));
    form->EStandaard->setText(S("700000"));
    form->EKenmerk->setText(S("K"));
    form->EKlanten->setText(S("400000"));
    FDialogs.Clear();
    form->Export->trigger();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    // The three customer lines: 20.50 + 16.40 + 8.20 = 45.10.
    EXPECT_TRUE(FDialogs.Texts().at(0).contains(S("Aantal documenten : 3. Totaal : 45,10")))
        << FDialogs.Texts().at(0).toStdString();
    EXPECT_EQ(Records(Lees(Pad("Document.Txt")), 585).size(), 3);
    QStringList regels;
    for (const QByteArray& b : Records(Lees(Pad("Boeking.Txt")), 256))
        regels << QString(QLatin1Char(b.at(239))) + S(" ") + Slot(b, 22, 8) + S(" ") + Slot(b, 30, 10) + S(" ")
                      + QLatin1Char(b.at(58)) + S(" ") + Slot(b, 59, 18) + S(" ") + Slot(b, 160, 10);
    // Revenue is split per rubric within a document, 2050 being 1230 + 820. The last document has
    // one rubric and so gets one 'M' line, without an empty one for the other.
    EXPECT_EQ(regels.join(S("\n")).toStdString(),
              (QStringList{S("C 400000 K1 D 2050 NVT"), S("M 700100  C 1230 UITST"), S("M 700200  C 820 MAALT"),
                           S("C 400000 K7 D 1640 NVT"), S("M 700100  C 1230 UITST"), S("M 700200  C 410 MAALT"),
                           S("C 400000 K8 D 820 NVT"), S("M 700200  C 820 MAALT")})
                  .join(S("\n"))
                  .toStdString());
}

TEST_F(ExporttallixTest, TheInvoiceChoicesAreKeptUnderTheApplicationKey)
{
    {
        // The object lives in a block of its own, so it is written and gone before the screen
        // reads the same file.
        TMemIniFile ini(Cliconf::GetSettingsIniFileName());
        ini.WriteString(S("ExportFacQumoAcc"), S("ExportPath"), FMap.path());
        // The choice of contra account and the account itself have separate keys: this one drives
        // the radio group, while "Tegenboeking" holds the account text.
        ini.WriteInteger(S("ExportFacQumoAcc"), S("KeuzeTegenboeking"), 1);
        ini.WriteString(S("ExportFacQumoAcc"), S("Dagboek"), S("VF"));
        ini.UpdateFile();
    }
    auto* form = Open<TExpFacQumoAccForm>("TExpFacQumoAccForm");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->EDirectory->text(), FMap.path());
    EXPECT_EQ(form->FExportDirectory, FMap.path());
    EXPECT_EQ(form->RGTegenboeking->ItemIndex(), 1);
    EXPECT_EQ(form->EDagboek->text(), S("VF"));
    form->EKenmerk->setText(S("K"));
    form->EStandaard->setText(S("700000"));
    form->EKlanten->setText(S("400000"));
    form->RGIdenCode->Item(1)->setChecked(true);
    form->SaveFormSettings();
    // Opened after saving, so the values below come from the file and not from the screen or the
    // earlier object.
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    const QString sectie = S("ExportFacQumoAcc");
    EXPECT_EQ(ini.ReadString(sectie, S("Kenmerk"), QString()), S("K"));
    EXPECT_EQ(ini.ReadString(sectie, S("Tegenboeking"), QString()), S("700000"));
    // The customers' central account is kept under a key that is named differently from its field.
    EXPECT_EQ(ini.ReadString(sectie, S("Centralisatie"), QString()), S("400000"));
    // The default is 0, so reading 1 proves that the choice was really stored.
    EXPECT_EQ(ini.ReadInteger(sectie, S("Code"), 0), 1);
    EXPECT_EQ(ini.ReadString(sectie, S("ExportPath"), QString()), FMap.path());
}

} // namespace
