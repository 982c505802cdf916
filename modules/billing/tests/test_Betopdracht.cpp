// The payment orders: the two files written from a batch (the SEPA credit
// transfer checked against the schema, the 128-character file byte for
// byte), and the screen opened from its menu entry on the demo school
// (Sint-Michielscollege's credit-note book BC1 and financial book BF1):
// preparation by job 224, editing and checking the rows, the files, the
// booking by job 206 and the printed list.

#include "Moduletest.h"
#include "Pdftext.h"
#include "Xmlschema.h"
#include "bankfiles/Betopdrachtbestand.h"
#include "bankfiles/Frmbetopdracht.h"
#include "rtl/Literal.h"
#include "school/Schooljobs.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Ids of the two books in the demo data. The SQL texts below write 1983 out, so a change of id has
// to be made there as well.
constexpr qint64 cCreditnotaBoek = 2061;
constexpr qint64 cFinancieelBoek = 1983;

// Tests a written file against the schema of pain.001.001.03, the same version that the document
// must name in its namespace.
bool Geldig(const QString& pad)
{
    return Xmlschema::Geldig(pad, "/sepa/pain.001.001.03.xsd");
}

// A file that can't be opened is noted with its path, but the function goes on and returns no
// bytes, so the checks that follow fail as well.
QByteArray Lees(const QString& pad)
{
    QFile file(pad);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pad.toStdString();
    return file.readAll();
}

// Cuts the data every 130 bytes: 128 characters and the line end of two. It doesn't look for line
// ends itself, so a record that is too long or too short shifts what follows, and the checks on
// length and line end show it.
QList<QByteArray> Records(const QByteArray& data)
{
    QList<QByteArray> uit;
    for (qsizetype i = 0; i < data.size(); i += 130)
        uit << data.mid(i, 130);
    return uit;
}

// A selected row with a fixed first name, which is why the file shows the surname followed by
// "An". Tests that need a row left out clear Geselecteerd or pass amount 0.
TBetOpdrachtRij Rij(const char* naam, const char* rekening, double bedrag, const char* mededeling,
                    const char* gestructureerd = "", const char* bic = "")
{
    TBetOpdrachtRij rij;
    rij.Geselecteerd = true;
    rij.Naam = S(naam);
    rij.Voornaam = S("An");
    rij.Rekening = S(rekening);
    rij.Bedrag = Currency::FromDouble(bedrag);
    rij.Mededeling = S(mededeling);
    rij.Gestructureerd = S(gestructureerd);
    rij.Bic = S(bic);
    return rij;
}

// The order data without rows; a test adds its own. Preparation and execution dates differ, so a
// swap of the two in a file would show.
TBetOpdrachtBestand Bestand()
{
    TBetOpdrachtBestand b;
    b.Uniek = S("BC120261217");
    b.Creditor = S("Schoolraad Sint-Michiels");
    b.CreditorStreet = S("Kloosterlaan 12");
    // The double blank and the one at the end are part of the test: one file splits this into
    // postcode and town, the other writes it as one line.
    b.CreditorTown = S("9000  Gent ");
    b.BankrekeningIBAN = S("BE68539007547034");
    b.BIC = S("GKCCBEBB");
    // The IBAN without its first four characters, BE68.
    b.BankrekeningBBAN = S("539007547034");
    b.Opmaak = QDate(2026, 12, 17);
    b.Uitvoering = QDate(2026, 12, 20); // a Sunday
    b.Bestand = S("BC120261217.B01");
    b.Aanmaak = QDateTime(QDate(2026, 12, 17), QTime(9, 30));
    return b;
}

} // namespace

TEST(BetOpdrachtBestand, TheBelgianFileFollowsTheRecordLayoutByteForByte)
{
    TBetOpdrachtBestand b = Bestand();
    const QString zestig = S("Terugbetaling schoolreis Ardennen niet doorgegaan 2026 klas");
    // 59 characters, and the "X" added below makes 60. That is longer than the 53 places of the
    // first record, so the message has to run on into the second.
    ASSERT_EQ(zestig.size(), 59);
    b.Rijen = {Rij("Peeters", "BE52734098765409", 12.34, (zestig + S("X")).toUtf8().constData()),
               Rij("Smets", "063555555512", 100.0, "vrij", "+++202/6510/00166+++")};
    // A row with amount 0 and, further down, one that isn't selected. Neither may leave a trace in
    // the records, the counts or the totals.
    TBetOpdrachtRij nul = Rij("Nul", "BE52734098765409", 0, "niets");
    b.Rijen.insert(1, nul);
    TBetOpdrachtRij uit = Rij("Uit", "BE52734098765409", 5, "niet gekozen");
    uit.Geselecteerd = false;
    b.Rijen << uit;
    // Set after the insert, which went in at position 1, so index 0 is still the first payment.
    b.Rijen[0].Adres = {S("Dorpsstraat 17"), S("9000"), S("Gent"), S("BE")};

    const QByteArray data = b.CreateBBAN();
    const QList<QByteArray> r = Records(data);
    // One header, two records for each of the two payments and one trailer: 1 + 4 + 1 = 6. Had the
    // skipped rows been written, there would be 10.
    ASSERT_EQ(r.size(), 6);
    for (const QByteArray& rec : r) {
        EXPECT_EQ(rec.size(), 130);
        EXPECT_TRUE(rec.endsWith("\r\n"));
    }
    // Header: dates ddmmyy, bank code, account, holder and the town split.
    EXPECT_EQ(r[0].left(38), QByteArray("00 0017122653901201226 000539007547034"));
    EXPECT_EQ(r[0].mid(38, 26), QByteArray("Schoolraad Sint-Michiels  "));
    EXPECT_EQ(r[0].mid(64, 26), QByteArray("Kloosterlaan 12           "));
    // "9000  Gent " is divided at its blanks: four places for the postcode, then the town filled
    // up to 22. The extra blanks don't end up in either field.
    EXPECT_EQ(r[0].mid(90, 4), QByteArray("9000"));
    EXPECT_EQ(r[0].mid(94, 22), QByteArray("Gent                  "));
    EXPECT_EQ(r[0].mid(116, 12), QByteArray("100000000005"));
    // Payment 1: the IBAN's 12 digits, 12.34 in cents, the free message
    // over both records with nature code 3.
    EXPECT_EQ(r[1].left(5), QByteArray("10001"));
    EXPECT_EQ(r[1].mid(5, 18), QByteArray(18, ' '));
    // BE52734098765409 without BE52, which leaves the twelve digits of the Belgian account.
    EXPECT_EQ(r[1].mid(23, 12), QByteArray("734098765409"));
    // 12.34 euro is 1234 cents, filled with zeros to twelve places.
    EXPECT_EQ(r[1].mid(35, 12), QByteArray("000000001234"));
    EXPECT_EQ(r[1].mid(47, 26), QByteArray("Peeters An                "));
    EXPECT_EQ(r[1].mid(73, 1), QByteArray("1"));
    // The two pieces together are simply the first 53 characters of the message.
    EXPECT_EQ(r[1].mid(74, 53), (zestig.left(12) + zestig.mid(12, 41)).toLatin1());
    EXPECT_EQ(r[1].mid(127, 1), QByteArray("3"));
    EXPECT_EQ(r[2].left(6), QByteArray("200010"));
    EXPECT_EQ(r[2].mid(6, 26), QByteArray("Dorpsstraat 17            "));
    EXPECT_EQ(r[2].mid(32, 26), QByteArray("9000Gent                  "));
    // The remaining 6 of the 59 characters and the "X" make 7, filled with blanks to 53. A
    // character lost or doubled at the break between the records would show here.
    EXPECT_EQ(r[2].mid(58, 53), (zestig.mid(53) + S("X")).leftJustified(53).toLatin1());
    EXPECT_EQ(r[2].mid(111, 17), QByteArray("0                "));
    // Payment 2: a Belgian account as it stands, the structured
    // communication's twelve digits without its separators, nature code 8.
    EXPECT_EQ(r[3].mid(23, 12), QByteArray("063555555512"));
    EXPECT_EQ(r[3].mid(35, 12), QByteArray("000000010000"));
    // The slashes and plus signs are dropped, leaving twelve digits, then 41 blanks to fill the 53
    // places, then the code. As the message fits in this record, its place in the next one is
    // blank.
    EXPECT_EQ(r[3].mid(74, 54), QByteArray("202651000166") + QByteArray(41, ' ') + QByteArray("8"));
    EXPECT_EQ(r[4].mid(58, 53), QByteArray(53, ' '));
    // Trailer: four data records, two payments, the totals and the reference.
    EXPECT_EQ(r[5].left(21), QByteArray("900040002000000011234"));
    // The account numbers are added up as a check total: 734098765409 + 63555555512 =
    // 797654320921, with zeros in front up to 15 places. The total before it is 12.34 + 100.00, or
    // 11234 cents.
    EXPECT_EQ(r[5].mid(21, 15), QByteArray::number(734098765409LL + 63555555512LL).rightJustified(15, '0'));
    EXPECT_EQ(r[5].mid(36, 11), QByteArray("00000000000"));
    EXPECT_EQ(r[5].mid(47, 12), QByteArray("BC120261217."));
    EXPECT_EQ(r[5].mid(59, 69), QByteArray(69, ' '));
}

TEST(BetOpdrachtBestand, ABatchBeyondTheTrailersWidthsIsRefusedBeforeTheFileIsMade)
{
    QTemporaryDir map;
    const QString pad = map.filePath(S("groot.B01"));
    // One case for each limit of the trailer: how many rows, the amount and account of each, and a
    // part of the message expected.
    struct TGeval
    {
        int Aantal;
        double Bedrag;
        const char* Rekening;
        const char* Melding;
    } gevallen[] = {
        {5000, 1.0, "BE52734098765409", "hoogstens 4999 betalingen"},
        {2, 6000000000.0, "BE52734098765409", "hoogstens 9.999.999.999,99 euro"},
        {1100, 1.0, "999999999999", "hoogstens 15 cijfers"},
    };
    for (const TGeval& geval : gevallen) {
        TBetOpdrachtBestand b = Bestand();
        for (int i = 0; i < geval.Aantal; ++i)
            b.Rijen << Rij("Peeters", geval.Rekening, geval.Bedrag, "terug");
        try {
            // If this returns, nothing was refused and the next line reports the case as failed.
            b.MaakBestandBBAN(pad);
            ADD_FAILURE() << geval.Melding;
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S(geval.Melding))) << e.what();
        }
        // The limits must be tested before the file is opened; otherwise a refused batch would
        // leave an empty or half-written file behind.
        EXPECT_FALSE(QFile::exists(pad));
    }
}

TEST(BetOpdrachtBestand, TheCreditTransferValidatesAndWritesTheReferencesAndAddresses)
{
    QTemporaryDir map;
    TBetOpdrachtBestand b = Bestand();
    // The number of payments is supplied by the caller. There are four rows, but the one with
    // amount 0 doesn't count, so it is 3, and this must agree with the three transfers found in
    // the file.
    b.TelDetail = 3;
    b.Rijen = {Rij("Peeters", "BE52734098765409", 12.5, "202651000166 terugbetaling schoolreis", "", "KREDBEBB"),
               Rij("Janssens", "NL91ABNA0417164300", 7, "Terugbetaling zwemmen"),
               Rij("Nul", "BE52734098765409", 0, "niets", "", "KREDBEBB"),
               Rij("Smets", "BE19063555555512", 100, "", "+++202/6510/00166+++", "GKCCBEBB")};
    // No country given, so the file has to take it from the first two letters of the account, BE.
    b.Rijen[0].Adres = {S("Dorpsstraat 17"), S("9000"), S("Gent"), QString()};
    const QString pad = map.filePath(S("BC1.XML"));
    b.CreateXML(pad);
    ASSERT_TRUE(Geldig(pad));
    const QString xml = QString::fromUtf8(Lees(pad));
    EXPECT_TRUE(xml.contains(S("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\"")));
    // The payments share one execution date and one account, and are gathered in a single block.
    EXPECT_EQ(xml.count(S("<PmtInf>")), 1);
    EXPECT_EQ(xml.count(S("<CdtTrfTxInf>")), 3);
    EXPECT_TRUE(xml.contains(S("<NbOfTxs>3</NbOfTxs>")));
    // The Sunday stays.
    EXPECT_TRUE(xml.contains(S("<ReqdExctnDt>2026-12-20</ReqdExctnDt>")));
    EXPECT_TRUE(xml.contains(S("<InstdAmt Ccy=\"EUR\">12.5</InstdAmt>")));
    // The payments are numbered without the row of amount 0. If that row took a number, the last
    // payment would end in -4 and -3 would be missing.
    EXPECT_TRUE(xml.contains(S("<EndToEndId>BC120261217-3</EndToEndId>")));
    // A valid number before the first blank is a structured reference, also
    // typed with separators; a text without digits is unstructured.
    EXPECT_EQ(xml.count(S("<Ref>202651000166</Ref>")), 2);
    EXPECT_TRUE(xml.contains(S("<Ustrd>Terugbetaling zwemmen</Ustrd>")));
    // Only a payee with a BIC gets a creditor agent.
    EXPECT_EQ(xml.count(S("<CdtrAgt>")), 2);
    // The address without country takes the account's; payees without an
    // "O" address get none.
    EXPECT_EQ(xml.count(S("<PstlAdr>")), 2);
    // The blanks at the start of the lines are part of the text compared, so this also fixes the
    // indentation of the file.
    EXPECT_TRUE(xml.contains(S("<Ctry>BE</Ctry>\n                        <AdrLine>Dorpsstraat 17</AdrLine>\n"
                               "                        <AdrLine>9000 Gent</AdrLine>")));
    // The blank at the end is gone but the two inside stay, unlike in the Belgian file, where the
    // town is split.
    EXPECT_TRUE(xml.contains(S("<AdrLine>9000  Gent</AdrLine>")));

    // Nothing payable: no block at all.
    for (TBetOpdrachtRij& rij : b.Rijen)
        rij.Geselecteerd = false;
    // Kept in step with the rows: none is selected any more, so the count is 0.
    b.TelDetail = 0;
    EXPECT_FALSE(QString::fromUtf8(b.CreateDocument()).contains(S("PmtInf")));
}

namespace {

// Fixture for the screen. The test server gets the school jobs, because preparing runs job 224 and
// booking runs job 206 there. Files go to a temporary folder, and Open and Zet take the place of
// the user who opens the screen and edits a row.
class BetOpdrachtTest : public TModuleTest
{
protected:
    BetOpdrachtTest() : TModuleTest("BetOpdrachtTest") {}
    void SetUp() override
    {
        TModuleTest::SetUp();
        // Without the folder the paths below would lead nowhere useful, so the set-up stops here.
        ASSERT_TRUE(FMap.isValid());
        LoadModule("pricelist");
        LoadModule("billing");
    }
    // Overrides a step of the base class, so the jobs are known to the server before a test clicks
    // a button that runs one.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }

    // Opens the screen with its chain of browsers: the form has the list of books as master, and
    // that list has the main groups. Main group 2 is chosen before show, so the defaults that the
    // tests read belong to that group. Returns null when the form isn't of the expected type.
    TBetOpdrachtForm* Open()
    {
        auto* form = dynamic_cast<TBetOpdrachtForm*>(
            Mgrdock::NewQumoFormWithBrowser(nullptr, TBetOpdrachtForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        // The condition guards against a missing books form; in that case the choice of the group
        // is skipped, and the failure has already been noted above.
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 2));
        }
        form->show();
        return form;
    }

    // The row of a payee, to edit.
    void Zet(TBetOpdrachtForm* form, const char* naam, const char* veld, const QVariant& waarde)
    {
        TQumoClientDataSet* ds = form->CDSResultaat;
        // The row is found by surname, so this works as long as that name occurs once. The ASSERT
        // leaves the helper without editing, but the calling test continues.
        ASSERT_TRUE(ds->Locate(S("J_TEXT1"), S(naam)));
        ds->Edit();
        ds->FieldByName(S(veld))->SetValue(waarde);
        ds->Post();
    }

    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir FMap;
};

} // namespace

TEST_F(BetOpdrachtTest, PreparesEditsWritesTheCreditTransferBooksAndPrints)
{
    TBetOpdrachtForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), S("Fact : Betalingen-Betalingsopdrachten : aanmaak"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToDetailboekSelBetOpdrachtForm"));
    // The first credit-note and financial books, the work date's defaults.
    EXPECT_EQ(form->CDetailboek->GetLookupID(), cCreditnotaBoek);
    EXPECT_EQ(form->CFinancieelboek->GetLookupID(), cFinancieelBoek);
    EXPECT_EQ(form->LDBankrekening->text(), S("BE68539007547034 GKCCBEBB"));
    EXPECT_EQ(form->BankrekeningBBAN(), S("539007547034"));
    // Year and month are simply joined, without a zero in front: "20269" is September 2026 and
    // "20278" below is August 2027. Together they span one school year around the work date.
    EXPECT_EQ(form->EJaarFrom->text() + form->EMaandFrom->text(), S("20269"));
    EXPECT_EQ(form->EJaarTo->text() + form->EMaandTo->text(), S("20278"));
    EXPECT_EQ(form->CFinancieel->currentText(), S("Ja"));
    // The financial book has no documents in 2026/12 yet, so the proposal is number 1.
    EXPECT_EQ(form->EJaar->text() + S("/") + form->EMaand->text() + S("/") + form->EDocument->text(), S("2026/12/1"));
    EXPECT_EQ(form->DEDatumOpmaak->date(), QDate(2026, 12, 17));
    EXPECT_EQ(form->DEDatumUitvoering->date(), QDate(2026, 12, 17));
    // The name is built from the book code BC1, the date 20261217 and the extension.
    EXPECT_EQ(form->EBestand->text(), form->ExportMap() + S("BC120261217.XML"));
    EXPECT_TRUE(form->cbBeperkenTotDetailboek->isChecked());
    EXPECT_TRUE(form->BVoorbereid->isEnabled());
    EXPECT_TRUE(form->BBelgisch->isEnabled());

    // The enabling rule and its texts.
    form->CFinancieelboek->SetLookupID(cCreditnotaBoek);
    // A credit-note book now stands in the financial field. Preparing and the Belgian file are
    // blocked, but the button for the European file stays enabled.
    EXPECT_EQ(form->LDBoodschap->text(), S("Wil een detailboek financieel selecteren !!!"));
    EXPECT_FALSE(form->BVoorbereid->isEnabled());
    EXPECT_FALSE(form->BBelgisch->isEnabled());
    EXPECT_TRUE(form->BEuropees->isEnabled());
    // Now both fields hold a book of the wrong kind, and the message about this first one is what
    // shows. The two lines after it put both right again.
    form->CDetailboek->SetLookupID(cFinancieelBoek);
    EXPECT_EQ(form->LDBoodschap->text(), S("Wil een detailboek facturen of creditnota's selecteren !!!"));
    form->CDetailboek->SetLookupID(cCreditnotaBoek);
    form->CFinancieelboek->SetLookupID(cFinancieelBoek);
    EXPECT_TRUE(form->BVoorbereid->isEnabled());

    // Sends the file to the temporary folder and not to the export map. The name also counts later
    // on: it becomes the reference of the batch and part of the description of each booking.
    form->EBestand->setText(FMap.filePath(S("BC1.XML")));
    form->CAfdruk->setCurrentIndex(2);
    form->BVoorbereid->click();
    ASSERT_EQ(FDialogs.Texts(), QStringList());
    // The tab with the result is hidden until a preparation has found rows; the next test checks
    // the case where it stays hidden.
    ASSERT_TRUE(form->PCMain->isTabVisible(1));
    EXPECT_EQ(form->LAantal->text(), S("4"));
    EXPECT_EQ(form->JobData224().at(10).toInt(), -1);
    EXPECT_EQ(form->JobData224().at(11).toInt(), cFinancieelBoek);
    QStringList rijen;
    // The rows come in order of surname and not of document number: 2026610001 stands last.
    for (form->CDSResultaat->First(); !form->CDSResultaat->Eof(); form->CDSResultaat->Next())
        rijen << form->CDSResultaat->FieldByName(S("J_TEXT1"))->AsString() + S(" ")
                     + form->CDSResultaat->FieldByName(S("J_CURRENCY2"))->AsString() + S(" ")
                     + form->CDSResultaat->FieldByName(S("J_TEXT5"))->AsString() + S(" ")
                     + form->CDSResultaat->FieldByName(S("CD_DOCUMENT"))->AsString();
    EXPECT_EQ(rijen, (QStringList{S("Pauwels 20 BE41063012345610 2026610002"),
                                  S("Smets 60 BE19063555555512 2026610003"),
                                  S("Van Damme 12,34 NL91ABNA0417164300 2026610004"),
                                  S("Verstraete 45 BE52734098765409 2026610001")}))
        << rijen.join(S(";")).toStdString();

    // A selected row without BIC stops the run; a wrong structured
    // communication names its document.
    form->BEuropees->click();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Texts().at(0).startsWith(S("Bic-code is leeg."))) << FDialogs.Texts().at(0).toStdString();
    EXPECT_TRUE(FDialogs.Texts().at(0).endsWith(S("Van Damme Zita"))) << FDialogs.Texts().at(0).toStdString();
    FDialogs.Clear();
    // Fills in what was missing, so the next click gets past this row and reaches the one prepared
    // below.
    Zet(form, "Van Damme", "J_TEXT8", S("ABNANL2A"));
    // Selected with nothing to pay: still checked.
    Zet(form, "Pauwels", "J_CURRENCY2", 0);
    // The amount of this row was just set to 0, but it is still selected. The BIC is tested on
    // selected rows, whether or not they'll be paid.
    Zet(form, "Pauwels", "J_TEXT8", QString());
    form->BEuropees->click();
    ASSERT_EQ(FDialogs.Texts().size(), 1);
    EXPECT_TRUE(FDialogs.Texts().at(0).startsWith(S("Bic-code is leeg.")));
    EXPECT_TRUE(FDialogs.Texts().at(0).endsWith(S("Pauwels Kobe"))) << FDialogs.Texts().at(0).toStdString();
    FDialogs.Clear();
    Zet(form, "Pauwels", "J_TEXT8", S("GKCCBEBB"));
    // Wrong by its check digits: the last two must be the first ten modulo 97. 1234567890 modulo
    // 97 is 2, so 02 should stand where this has 12.
    Zet(form, "Smets", "J_TEXT3", S("123456789012"));
    form->BEuropees->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gestructureerde mededeling niet correct (Doc 2026610003)")});
    FDialogs.Clear();
    // After three refused runs there is still no file, so the checks come before writing.
    EXPECT_FALSE(QFile::exists(FMap.filePath(S("BC1.XML"))));
    // Correct: 2026510001 modulo 97 is 66, the last two digits. The separators may stay.
    Zet(form, "Smets", "J_TEXT3", S("+++202/6510/00166+++"));
    Zet(form, "Verstraete", "J_LONGTEXT3", S("Terugbetaling schoolreis"));

    form->BEuropees->click();
    ASSERT_EQ(FDialogs.Texts(), QStringList());
    // Four rows are selected, but the one with amount 0 isn't a payment and is left out of the
    // count.
    EXPECT_EQ(form->TelDetail(), 3);
    // The reference is now the file name without its extension, and no longer the book code with
    // the date.
    EXPECT_EQ(form->Uniek(), S("BC1"));
    const QString pad = FMap.filePath(S("BC1.XML"));
    ASSERT_TRUE(Geldig(pad));
    const QString xml = QString::fromUtf8(Lees(pad));
    EXPECT_EQ(xml.count(S("<CdtTrfTxInf>")), 3);
    EXPECT_FALSE(xml.contains(S("Pauwels")));
    EXPECT_TRUE(xml.contains(S("<Ref>202651000166</Ref>")));
    EXPECT_TRUE(xml.contains(S("<Ustrd>Terugbetaling schoolreis</Ustrd>")));
    EXPECT_TRUE(xml.contains(S("<BIC>ABNANL2A</BIC>")));
    EXPECT_TRUE(xml.contains(S("<AdrLine>Kloosterlaan 12</AdrLine>")));

    // Booked in BF1 by job 206, numbered on from 1.
    EXPECT_EQ(form->JobData206().at(18).toInt(), 4);
    // Each payment gets a document of its own, numbered in the order of the list. The amounts are
    // negative because money goes back: 60 euro is stored as -600000. The description joins the
    // file name with the number of the credit note.
    EXPECT_EQ(Rows(S("SELECT PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DESCRIPTION, PDD_INVOICE_FK, PDD_LOCALAMOUNT, "
                     "PDD_TYPEIDEN, PDD_IDEN_FK FROM PAYMDOC JOIN PAYMDET ON PDD_PAYMDOCUMENT_FK = PD_ID "
                     "WHERE PD_DETAILBOOK_FK = 1983 ORDER BY PD_DOCUMENT")),
              (QStringList{S("2026|12|1|BC1.XML 2026610003|2063|-600000|P|5"),
                           S("2026|12|2|BC1.XML 2026610004|2064|-123400|L|19"),
                           S("2026|12|3|BC1.XML 2026610001|2061|-450000|L|17")}));
    // Three documents were booked from 1 on, so the screen already proposes the next free number.
    EXPECT_EQ(form->EDocument->text(), S("4"));
    EXPECT_EQ(form->PCMain->currentIndex(), 0);

    // The list.
    const QString pdf = FMap.filePath(S("lijst.pdf"));
    form->ReportExport(S("Betalingsopdracht"), S("PDF"), pdf, false);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tekst = Pdftext::Text(pdf);
    for (const char* deel : {"Smets", "Van Damme", "Verstraete", "NL91ABNA0417164300", "2026610003"})
        EXPECT_TRUE(tekst.contains(S(deel))) << deel << "\n" << tekst.toStdString();

    // What is paid back is no longer proposed; Kobe's row still is.
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(form->LAantal->text(), S("1"));
    // A pending preparation asks before the next one.
    FDialogs.ExpectQuestion(mrNo, S("Wat zopas is voorbereid, is nog niet verwerkt. Verder ?"));
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Wat zopas is voorbereid, is nog niet verwerkt. Verder ?")});

    // Kept before closing, as the form mustn't be used after that.
    const int jobId = form->JobId();
    EXPECT_TRUE(form->close());
    // Closing removes the rows that the preparation left on the server under this job id,
    // including the one that wasn't processed.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM JOBDATA WHERE J_JOBID = %1").arg(jobId)), QStringList{S("0")});
}

TEST_F(BetOpdrachtTest, TheBelgianFileChecksAccountsReplacesTheExtensionAndWithoutBookingRunsNoJob)
{
    // A closed period does not matter when nothing is booked.
    Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) "
           "VALUES (9061, 1983, 'D', 2026, 12)"));
    // Opened after the lock was inserted; the screen still proposes 2026/12, so booking would fall
    // in the closed period.
    TBetOpdrachtForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The folder has a dot in its name while the file in it has no extension. Looking for the last
    // dot in the whole path would take ".v1/BC1" for one.
    ASSERT_TRUE(QDir(FMap.path()).mkpath(S("export.v1")));
    form->EBestand->setText(FMap.filePath(S("export.v1/BC1")));
    form->CAfdruk->setCurrentIndex(2);
    // Periods with nothing owed.
    form->EJaarFrom->setText(S("2030"));
    form->EJaarTo->setText(S("2031"));
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Er zijn geen documenten gevonden die in aanmerking komen voor een betalingsopdracht.")});
    FDialogs.Clear();
    // Nothing was found, so there is no result to show and its tab stays hidden.
    EXPECT_FALSE(form->PCMain->isTabVisible(1));
    // Back to the periods that do have credit notes to repay.
    form->EJaarFrom->setText(S("2026"));
    form->EJaarTo->setText(S("2027"));
    form->BVoorbereid->click();
    ASSERT_EQ(FDialogs.Texts(), QStringList());

    // Booking in a closed period is refused before any file.
    form->BBelgisch->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Met betrekking tot het financieel detailboek is er een periode gekozen die reeds is "
                            "afgesloten")});
    FDialogs.Clear();

    // Turns booking off. The same click as before now gets past the closed period and reaches the
    // checks on the rows.
    form->CFinancieel->setCurrentIndex(1);
    form->BBelgisch->click();
    // This is the Dutch account. The Belgian record has twelve places for a Belgian account
    // number, so such a row can't be written.
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Bankrekening niet correct (Doc 2026610004)")});
    FDialogs.Clear();
    // Deselects the row instead of correcting it, after which its account no longer stops the run.
    Zet(form, "Van Damme", "J_BOOLEAN1", S("-"));
    // The number that is valid elsewhere in these tests, with its last digit one higher: the
    // remainder is 66 and not 67.
    Zet(form, "Verstraete", "J_TEXT3", S("202651000167"));
    form->BBelgisch->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gestructureerde mededeling niet correct (Doc 2026610001)")});
    FDialogs.Clear();
    Zet(form, "Verstraete", "J_TEXT3", QString());

    // A name without extension is kept; one in .xml gets .B01 in its place.
    form->EBestand->setText(FMap.filePath(S("export.v1/BC1.xml")));
    form->BBelgisch->click();
    ASSERT_EQ(FDialogs.Texts(), QStringList());
    const QString pad = FMap.filePath(S("export.v1/BC1.B01"));
    // The field on the screen is changed as well, so the user sees the name under which the file
    // was written.
    EXPECT_EQ(form->EBestand->text(), pad);
    const QList<QByteArray> r = Records(Lees(pad));
    // Header and trailer, with two records for each of the three rows that are still selected: 1 +
    // 6 + 1 = 8.
    ASSERT_EQ(r.size(), 8);
    // Reads as 9, then 0006 data records, 0003 payments and the total in cents: 20 + 60 + 45 = 125
    // euro, or 12500.
    EXPECT_EQ(r[7].left(21), QByteArray("900060003000000012500"));
    EXPECT_EQ(r[1].mid(23, 12), QByteArray("063012345610"));
    // Not booked: job 206 did not run.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 1983")), QStringList{S("0")});
    // Without booking, the data for job 206 aren't even filled in; after the booking in the test
    // above this place held 4.
    EXPECT_TRUE(form->JobData206().at(18).isNull());

    // The file exists: asked, and No leaves it.
    FDialogs.ExpectQuestion(mrNo, S("Het bestand bestaat reeds. Overschrijven ?"));
    // The file from the previous click is still there, so writing stops at the question. With No
    // as the answer, no second message follows.
    form->BBelgisch->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Het bestand bestaat reeds. Overschrijven ?")});
}

TEST_F(BetOpdrachtTest, PreparationNeedsTheHolderAndJobTwoHundredSixRefusesAClosedPeriod)
{
    Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) "
           "VALUES (9062, 1983, 'D', 2026, 12)"));
    // One missing part of the account holder's address is enough to refuse the preparation. It is
    // cleared before the screen opens, so the screen reads the book without its town.
    Exec(S("UPDATE DETAILBOEK SET DB_CREDITORTOWN = NULL WHERE DB_ID = 1983"));
    TBetOpdrachtForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Gelieve de adresgegevens van de opdrachtgever volledig in te vullen "
                                              "(zie titularisgegevens in definitie detailboek financieel)")});
    FDialogs.Clear();
    EXPECT_FALSE(form->PCMain->isTabVisible(1));
    // The job takes its data by position, from 0 to 18. The places that aren't filled below stay
    // null.
    QVariantList data(19);
    data[7] = 1983;
    data[8] = 2026;
    data[9] = 12;
    data[10] = QDate(2026, 12, 17);
    data[11] = 1;
    data[13] = S("BC1.XML");
    data[18] = 4;
    try {
        // Calls the job directly, past the screen's own check on closed periods. The refusal must
        // therefore come from the job, which can't rely on the screen having tested it.
        form->ExecuteJob(206, form->JobId(), TQumoForm::CreateJobData(data));
        ADD_FAILURE() << "booked into a closed period";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S("reeds is afgesloten"))) << e.what();
    }
    // The refusal must leave nothing behind, not even a document without lines.
    EXPECT_EQ(Rows(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DETAILBOOK_FK = 1983")), QStringList{S("0")});
}
