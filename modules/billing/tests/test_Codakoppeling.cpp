// What becomes of the movements of a CODA statement: the search key of each
// kind of communication (structured, SEPA direct debit, Maestro,
// Bancontact), invoices or credit notes by sign, the communication text; the
// review on "Resultaat" of the demo school's statement (parties assigned, an
// open invoice picked), the booking by job 206 and its refusal of a locked
// month, the three reports, the close question and the preference page;
// and the technical views that split the stored lines into their fields.

#include "Moduletest.h"
#include "Modaldialogs.h"
#include "Pdftext.h"
#include "Testpaths.h"
#include "books/Frmodbk.h"
#include "rtl/Literal.h"
#include "statements/Codakoppeling.h"
#include "statements/Codalezer.h"
#include "statements/Frmcoda.h"
#include "statements/Frmcodata.h"
#include "jobs/school/Schooljobs.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Selectitemform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Lists and texts as readable text in the failure messages.
std::string T(const QStringList& regels)
{
    // One row per line lets a failing comparison show which row differs. An empty list gives an
    // empty text, which is how the tests below state that no dialog appeared.
    return regels.join(QLatin1Char('\n')).toStdString();
}

std::string T(const QString& tekst)
{
    return tekst.toStdString();
}

using TVelden = std::initializer_list<std::pair<int, const char*>>;

// Positions count from 1, as in the record layout: {3, "0001"} fills the bytes at index 2 to 5.
// What is not named stays blank, and a later pair overwrites an earlier one.
QByteArray Regel(TVelden velden)
{
    QByteArray regel(128, ' ');
    for (const auto& [positie, tekst] : velden) {
        const QByteArray waarde(tekst);
        // As many bytes are removed as are put in, so the record keeps its 128 characters as long
        // as a value ends within them.
        regel.replace(positie - 1, waarde.size(), waarde);
    }
    return regel;
}

// A movement of three articles: article 1 with sign, amount in thousandths,
// transaction code, communication type and communication; article 2 with
// its communication continued and client reference; article 3 with the
// counterparty and the communication's last part.
struct TFixture
{
    // The defaults describe an incoming payment of 50000 thousandths, or 50.00, with a structured
    // communication. A case changes only the fields it is about, so a change to a default reaches
    // the expectations of many cases.
    const char* Teken = "0";
    const char* Bedrag = "000000000050000";
    const char* Code = "00150000";
    const char* Soort = "1";
    // The parts without a default are empty, and writing an empty part replaces nothing, so its
    // place in the record stays blank.
    QByteArray Mededeling1;
    QByteArray Mededeling2;
    QByteArray Referte;
    QByteArray Rekening = "BE71096123456769";
    QByteArray Naam = "JANSSENS AN";
    QByteArray Mededeling3;
    // This text is not written into an article: it goes into the movement's Mededeling as the
    // information that accompanies it.
    QString Info;
};

Codalezer::TBeweging Beweging(const TFixture& f)
{
    Codalezer::TBeweging b;
    b.Artikel1 = Codalezer::Record(Regel({{1, "21"},
                                          {3, "0001"},
                                          {7, "0000"},
                                          {32, f.Teken},
                                          {33, f.Bedrag},
                                          {48, "021226"},
                                          {54, f.Code},
                                          {62, f.Soort}}));
    // From here the offsets count from 0, unlike those given to Regel: index 62 is position 63,
    // directly after the communication type at 62. The field is 53 wide, so a longer text would
    // run past position 115.
    b.Artikel1.replace(62, f.Mededeling1.size(), f.Mededeling1);
    b.Artikel2 = Codalezer::Record(Regel({{1, "22"}, {3, "0001"}}));
    // The continued communication takes positions 11 to 63 and the client reference starts at 64.
    // A continuation of more than 53 characters would be partly overwritten by the reference.
    b.Artikel2.replace(10, f.Mededeling2.size(), f.Mededeling2);
    b.Artikel2.replace(63, f.Referte.size(), f.Referte);
    b.Artikel3 = Codalezer::Record(Regel({{1, "23"}, {3, "0001"}}));
    // Article 3 holds the account at 11-47, the name at 48-82 and the last 43 characters of the
    // communication at 83-125, the same widths the technical view is tested on below.
    b.Artikel3.replace(10, f.Rekening.size(), f.Rekening);
    b.Artikel3.replace(47, f.Naam.size(), f.Naam);
    b.Artikel3.replace(82, f.Mededeling3.size(), f.Mededeling3);
    b.Mededeling = f.Info;
    b.Nummer = 1;
    return b;
}

TEST(CodakoppelingTest, TheSearchKeyOfEachKindOfCommunication)
{
    // A SEPA direct debit: 53 + 53 + 43 characters; "SCOR" at 83-86 and
    // "BBA" at 87-89 of that text put the key at 110-121.
    QByteArray sepa1(53, ' ');
    sepa1.replace(0, 3, "127");
    sepa1.replace(9, 1, "C");             // type of direct debit (10)
    sepa1.replace(12, 12, "BE12ZZZ0123"); // creditor (13-47)
    sepa1.replace(47, 6, "MANDAA");       // mandate (48-82) ...
    // The offsets are local to each part, while the positions count through the joined text. Index
    // 29 here is position 54 + 29 = 83, and index 3 of the next part is 107 + 3 = 110.
    QByteArray sepa2(53, ' ');
    sepa2.replace(0, 4, "T001");          // ... 54-57
    sepa2.replace(29, 7, "SCORBBA");      // 83-89
    QByteArray sepa3(43, ' ');            // 107-149
    sepa3.replace(3, 12, "202512000176"); // 110-121
    sepa3.replace(38, 5, "1MD01");        // R-type (145) and reason (146-149)

    const struct
    {
        const char* Naam;
        TFixture Fixture;
        const char* Sleutel;
        // The type of detail book to search: "5" for invoices, "6" for credit notes.
        const char* Type;
        // Null leaves the text uncompared, whereas "" demands that it is empty.
        const char* Tekst;
        const char* Rekening;
    } gevallen[] = {
        {"structured 101",
         [&] {
             TFixture f;
             // The first three characters announce the kind of structured communication; the
             // twelve after them, 202512000176, are the key. Nothing follows, so the text is
             // empty.
             f.Mededeling1 = "101202512000176";
             return f;
         }(),
         "202512000176", "5", "", "BE71096123456769"},
        {"structured, text after 15",
         [&] {
             TFixture f;
             // The key takes the first 15 characters and the rest becomes the text: in lower case,
             // with runs of blanks reduced to one. "JAN" and "VERVOLG" meet as "janvervolg",
             // although the first part is padded to the end of its field; the information text
             // follows after one blank.
             f.Mededeling1 = "101202512000176  Schoolreis  JAN";
             f.Mededeling2 = "VERVOLG";
             f.Info = "Info  Tekst";
             return f;
         }(),
         "202512000176", "5", "schoolreis janvervolg info tekst", "BE71096123456769"},
        {"debit searches credit notes",
         [&] {
             TFixture f;
             // Sign "1" is a debit: money going out is matched to a credit note, hence type "6"
             // with the same way of finding the key.
             f.Teken = "1";
             f.Mededeling1 = "101202514000194";
             return f;
         }(),
         "202514000194", "6", "", "BE71096123456769"},
        {"debit of transaction 03 searches invoices",
         [&] {
             TFixture f;
             f.Teken = "1";
             // The sign is again a debit, but the transaction, the fourth and fifth digit of the
             // code, is 03. That turns the search back to invoices, type "5".
             f.Code = "00103000";
             f.Mededeling1 = "101202512000176";
             return f;
         }(),
         "202512000176", "5", "", "BE71096123456769"},
        {"free communication has no key",
         [&] {
             TFixture f;
             f.Soort = "0";
             // With type "0" the communication is free text, so there is nothing to search on. The
             // whole text is kept, with its three blanks reduced to one.
             f.Mededeling1 = "Voor   Lotte";
             return f;
         }(),
         "", "5", "voor lotte", "BE71096123456769"},
        {"Maestro",
         [&] {
             TFixture f;
             f.Soort = "0";
             // The key is the twelve digits at characters 36-47 of a free communication. The text
             // becomes the word "Maestro", and the account stays empty although the fixture
             // supplies one.
             f.Mededeling1 = "R:2212MA 1234 567 AFG: 02/12 12U00 000000000101";
             return f;
         }(),
         "000000000101", "5", "Maestro", ""},
        {"Maestro with REM:",
         [&] {
             TFixture f;
             f.Soort = "0";
             // "REM:" is as long as "AFG:", so the key keeps its place and the payment is
             // recognised in the same way.
             f.Mededeling1 = "R:2212MA 1234 567 REM: 02/12 12U00 000000000102";
             return f;
         }(),
         "000000000102", "5", "Maestro", ""},
        {"Bancontact",
         [&] {
             TFixture f;
             // The first part only tells the kind. The key is in the continuation of article 2,
             // after its first three characters, and as with Maestro the counterparty account is
             // dropped.
             f.Mededeling1 = "114";
             f.Mededeling2 = "ABC202512000277";
             return f;
         }(),
         "202512000277", "5", "Bancontact", ""},
        {"direct debit, client reference 15-26",
         [&] {
             TFixture f;
             f.Code = "00503000";
             // A valid looking structured communication is given on purpose: for this code the
             // client reference has to win, so 999999999999 must not become the key.
             f.Mededeling1 = "101999999999999";
             f.Referte = "ABCDEFGHIJKLMN202512000176";
             return f;
         }(),
         "202512000176", "5", "", "BE71096123456769"},
        {"direct debit, client reference 14-25",
         [&] {
             TFixture f;
             f.Code = "00503000";
             f.Mededeling1 = "101999999999999";
             // One letter fewer moves the digits to 14-25. Characters 15-26 now hold eleven digits
             // and a blank, which is no complete key.
             f.Referte = "ABCDEFGHIJKLM202512000277";
             return f;
         }(),
         "202512000277", "5", "", "BE71096123456769"},
        {"direct debit, client reference only at the start",
         [&] {
             TFixture f;
             f.Code = "00503000";
             f.Soort = "0";
             // Both later places are blank here, and the communication is free text. The key is
             // then the first twelve characters of the reference, without the thirteenth.
             f.Referte = "1234567890123";
             return f;
         }(),
         "123456789012", "5", "", "BE71096123456769"},
        {"SEPA direct debit",
         [&] {
             TFixture f;
             f.Code = "00505000";
             f.Mededeling1 = sepa1;
             f.Mededeling2 = sepa2;
             // This reference has twelve digits at 15-26, the place that counts for the direct
             // debits above. The expected key shows that a SEPA direct debit takes it from the
             // communication instead.
             f.Referte = "ABCDEFGHIJKLMN999999999999";
             f.Mededeling3 = sepa3;
             return f;
         }(),
         "202512000176", "5", nullptr, "BE71096123456769"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Naam);
        const Codakoppeling::TBetaling b = Codakoppeling::Ontleed(Beweging(geval.Fixture));
        // A movement without a row would make the other fields meaningless, so the test stops
        // here; the trace names the case.
        ASSERT_TRUE(b.Rij);
        EXPECT_EQ(T(b.Sleutel), T(S(geval.Sleutel)));
        EXPECT_EQ(Codakoppeling::TypeDetailboek(b), S(geval.Type));
        if (geval.Tekst) {
            EXPECT_EQ(T(b.Tekst), T(S(geval.Tekst)));
        }
        EXPECT_EQ(T(b.Rekening), T(S(geval.Rekening)));
    }

    // Index 11 is the SEPA case, the last of the twelve. A case inserted before it shifts the
    // index, here and in the copy below.
    const Codakoppeling::TBetaling sepa = Codakoppeling::Ontleed(Beweging(gevallen[11].Fixture));
    EXPECT_EQ(T(sepa.Schuldeiser), T(S("BE12ZZZ0123")));
    // The mandate runs across the border of two articles: "MANDAA" ends the first part and "T001"
    // starts the second, joined without a blank.
    EXPECT_EQ(T(sepa.Mandaat), T(S("MANDAAT001")));
    // The status is put together from two places: R-type and reason at 145-149, "1MD01", followed
    // by the type of direct debit at position 10, "C".
    EXPECT_EQ(T(sepa.StatusSepa), T(S("1MD01C")));
    // Without "SCOR"/"BBA" the key is characters 83-94 of the text.
    TFixture zonder = gevallen[11].Fixture;
    // The twelve digits overwrite "SCORBBA" and the five blanks after it, positions 83-94. The old
    // key is still present at 110-121 but no longer counts.
    zonder.Mededeling2.replace(29, 12, "000000000042");
    EXPECT_EQ(T(Codakoppeling::Ontleed(Beweging(zonder)).Sleutel), T(S("000000000042")));
}

TEST(CodakoppelingTest, AmountsDatesAndTheMovementsWithoutARow)
{
    TFixture f = [&] {
        TFixture f;
        f.Teken = "1";
        f.Bedrag = "000000000012500";
        f.Mededeling1 = "101202514000194";
        return f;
    }();
    const Codakoppeling::TBetaling b = Codakoppeling::Ontleed(Beweging(f));
    // The statement counts in thousandths and Currency in ten-thousandths: 12500 is 12.50, which
    // is 125000 raw, and the debit sign makes it negative.
    EXPECT_EQ(b.Bedrag, Currency::FromRaw(-125000));
    // The date in the record is written as day, month and two digits of the year: "021226".
    EXPECT_EQ(b.Valuta, QDate(2026, 12, 2));
    EXPECT_EQ(b.Naam, S("JANSSENS AN"));
    EXPECT_EQ(b.Soort, S("1"));
    // Only the first character of the code is filled in, since that is the one that decides
    // whether a movement gets a row. This loop and the next cover the ten digits between them, so
    // a change to the rule for one digit fails in one of the two.
    for (const char* type : {"2", "3", "5", "7"}) {
        TFixture totaal = [&] {
            TFixture f;
            f.Code = type;
            return f;
        }();
        EXPECT_FALSE(Codakoppeling::Ontleed(Beweging(totaal)).Rij) << type;
    }
    for (const char* type : {"0", "1", "4", "6", "8", "9"}) {
        TFixture detail = [&] {
            TFixture f;
            f.Code = type;
            return f;
        }();
        EXPECT_TRUE(Codakoppeling::Ontleed(Beweging(detail)).Rij) << type;
    }
}

TEST(CodatechniekTest, ALineIsPaddedAndSplitIntoTheFieldsOfItsTab)
{
    // An empty second half still counts for its 48 characters, so fields can be cut out without
    // checking the length.
    EXPECT_EQ(Codatechniek::Record(S("21"), S("")).size(), 128);
    // Each half is cut to its own width before they are joined: 90 characters become 80 and 50
    // become 48. Without that cut the second half would start ten positions too late.
    EXPECT_EQ(Codatechniek::Record(QString(90, QLatin1Char('x')), QString(50, QLatin1Char('y'))),
              QString(80, QLatin1Char('x')) + QString(48, QLatin1Char('y')));
    // Lines starting with 2 or 3 need their second character as well, so "24" is as unknown as "5"
    // or a blank. Unknown lines give -1, which is no tab.
    const struct
    {
        const char* Begin;
        int Tab;
    } gevallen[] = {{"0", 0},  {"1", 1}, {"21", 2}, {"22", 3}, {"23", 4},  {"31", 5}, {"32", 6},
                    {"33", 7}, {"4", 8}, {"8", 9},  {"9", 10}, {"24", -1}, {"5", -1}, {" ", -1}};
    for (const auto& geval : gevallen)
        EXPECT_EQ(Codatechniek::Tab(Codatechniek::Record(S(geval.Begin), QString())), geval.Tab)
            << geval.Begin;
    QStringList tabs;
    for (const auto& tab : Codatechniek::Tabs()) {
        tabs << S(tab.Caption);
        // Every tab covers the record once, from 1 to 128.
        int volgende = 1;
        for (const auto& veld : tab.Velden) {
            EXPECT_EQ(veld.Van, volgende) << tab.Caption << " " << veld.Caption;
            volgende = veld.Van + veld.Breedte;
            // A field can show two parts side by side, such as the sign and the amount of a
            // movement. The second part has to start where the first one ends, otherwise positions
            // would be skipped or shown twice.
            if (veld.Breedte2) {
                EXPECT_EQ(veld.Van2, volgende) << tab.Caption << " " << veld.Caption;
                volgende = veld.Van2 + veld.Breedte2;
            }
        }
        // The next free position after a complete record is 128 + 1.
        EXPECT_EQ(volgende, 129) << tab.Caption;
    }
    // The place in this list is the number that Tab() returns: a line starting with "0" opens
    // "Beginopname" at 0, one with "9" opens "Eindopname" at 10. Moving a tab therefore means
    // changing the numbers above too.
    EXPECT_EQ(tabs, (QStringList{S("Beginopname"), S("Oud saldo"), S("Beweging (1)"), S("Beweging (2)"),
                                 S("Beweging(3)"), S("Informatie (1)"), S("Informatie (2)"),
                                 S("Informatie (3)"), S("Vrij bericht"), S("Nieuw saldo"), S("Eindopname")}));
}

// --- the screen on the demo school

class CodaKoppelingSchermTest : public TModuleTest
{
protected:
    CodaKoppelingSchermTest() : TModuleTest("CodaKoppelingSchermTest") {}
    // The embedded server has to know the jobs before a screen starts one, so they are registered
    // through this hook and not in a test.
    void PrepareServer() override { Schooljobs::RegisterSchoolJobs(FServer.Server()); }
    void SetUp() override
    {
        TModuleTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works with paths
        // in a directory that does not exist.
        ASSERT_TRUE(FMap.isValid());
        LoadModule("pricelist");
        LoadModule("billing");
    }

    TCodaForm* Open()
    {
        auto* form =
            dynamic_cast<TCodaForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, TCodaForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        // Two browsers stand above the screen: its master lists the books, and the master of that
        // one the main groups. The group is chosen before show(), so the screen appears with main
        // group 1 already current.
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        form->show();
        return form;
    }

    // The demo statement read into the screen ("Coda nieuwe versie 2.3" "Ja").
    TCodaForm* LeesDemo()
    {
        TCodaForm* form = Open();
        if (!form)
            return nullptr;
        // The tests work on a copy because booking renames the file it has read. QFile::copy does
        // not overwrite, so a copy left by an earlier call is removed first.
        FKopie = FMap.filePath(S("coda_202612.cod"));
        QFile::remove(FKopie);
        EXPECT_TRUE(QFile::copy(Testpaths::Path(Testpaths::DemoImportDir, "/coda_202612.cod"), FKopie));
        form->EBestand->setText(QDir::toNativeSeparators(FKopie));
        form->CVersie->setCurrentIndex(0);
        // Reading happens within the click: afterwards the rows are both in JOBDATA under the
        // form's job and in CDSCodaImport.
        form->BVoorbereid->click();
        return form;
    }

    QStringList Resultaat(int jobId)
    {
        // The rows come from the database and not from the grid, so this shows what has been
        // stored. Record type 1 holds the results, while type 2 holds the lines of the file.
        // Amounts are raw ten-thousandths: 4550000 is 455.00.
        return Rows(
            S("SELECT J_INTEGER5, J_BOOLEAN1, J_INTEGER2, J_SHORTTEXT2, J_LONGTEXT2, J_LONGTEXT4, J_TEXT9, "
              "J_INTEGER1, J_TEXT8, J_CURRENCY1, J_CURRENCY3, J_CURRENCY4, J_BOOLEAN2, J_TEXT3, "
              "J_SHORTTEXT3, "
              "J_LONGTEXT1, J_TEXT2, J_TEXT4, J_INTEGER6 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 1 "
              "AND J_TYPERECORD = 1 ORDER BY J_INTEGER5")
                .arg(jobId));
    }

    QString PdfTekst(TCodaForm* form, const char* rapport)
    {
        const QString pdf = FMap.filePath(S("coda.pdf"));
        // All reports go to the same path. Without removing the previous one, an export that wrote
        // nothing would be judged by the text of the report before it.
        QFile::remove(pdf);
        form->ReportExport(S(rapport), S("PDF"), pdf, false);
        return Pdftext::Text(pdf);
    }

    QTemporaryDir FMap;
    QString FKopie;
};

TEST_F(CodaKoppelingSchermTest, TheDemoStatementIsMatchedToItsInvoicesAndCreditNote)
{
    TCodaForm* form = LeesDemo();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(T(FDialogs.Texts()), T(QStringList()));
    EXPECT_TRUE(form->BVerwerken->isEnabled());
    // In row 2, 300.00 is paid on an invoice of 320.00: the difference is 200000 and J_BOOLEAN2 is
    // "+". Row 4 has a key that belongs to no document, so it has no party, no document amount and
    // no difference, and is not ticked.
    EXPECT_EQ(
        T(Resultaat(form->JobId())),
        T(QStringList{
            S("1|+|1|L|Peeters|Lotte|1|1|D1 2025-11 2025120001|4550000|4550000|0|-|202512000176|1||"
              "BE43001234567801|PEETERS JAN|12"),
            S("2|+|2|L|Janssens|Wout|2|2|D1 2025-11 2025120002|3000000|3200000|200000|+|202512000277|1||"
              "BE71096123456769|JANSSENS AN|12"),
            S("3|+|1|L|Peeters|Lotte|1|4|C1 2025-11 2025140001|-380000|-380000|0|-|202514000194|1||"
              "BE43001234567801|PEETERS JAN|12"),
            S("4|-||||||||125000|||-|000000000101|0|Maestro|||12"),
        }));
    // The grid's rows with their tick column first, and the first row's
    // document under it.
    form->PCMain->setCurrentIndex(1);
    EXPECT_EQ(T(form->GRResultaat->Model().headerData(0, Qt::Horizontal).toString()), T(S("OK")));
    // The header alone could belong to a column that is scrolled or moved away; position 0 shows
    // that the tick column is really at the left edge.
    EXPECT_EQ(form->GRResultaat->columnViewportPosition(0), 0);
    EXPECT_EQ(form->CDSCodaImport->RecordCount(), 4);
    EXPECT_EQ(T(form->LBFactuur->text()), T(S("D1 2025-11 2025120001")));
    EXPECT_EQ(T(form->LBBedragFactuur->text()), T(S("455.00")));
}

TEST_F(CodaKoppelingSchermTest, TwoInvoicesWithOneOgmTakeTheFirstAndAnotherBooksAccountWarnsOnce)
{
    // A later invoice with the first demo invoice's OGM, in a book of the
    // other bank account: the first one stays the match, so no warning.
    Exec(S("UPDATE DETAILBOEK SET DB_BANKACCOUNTFIRM_FK = 2 WHERE DB_ID = 6"));
    // The extra invoice has to exist before the statement is read, because the matching is done
    // then. Its id 9101 comes after the demo invoice's 1, and row 1 has to keep 1.
    Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, "
           "CD_SUMTOTAL, CD_OGM, "
           "CD_IDEN_FK, CD_TYPEIDEN) VALUES (9101, 6, 2025, 11, 7, '2025-11-28', 100000, '202512000176', 2, "
           "'L')"));
    TCodaForm* form = LeesDemo();
    ASSERT_NE(form, nullptr);
    const QStringList rijen = Resultaat(form->JobId());
    ASSERT_EQ(rijen.size(), 4);
    EXPECT_TRUE(rijen[0].startsWith(S("1|+|1|L|Peeters|Lotte|1|1|D1 2025-11 2025120001|")))
        << rijen[0].toStdString();
    EXPECT_EQ(T(FDialogs.Texts()), T(QStringList()));

    // Now the invoices and the credit note belong to another bank account:
    // one warning for the read, the matches stand.
    Exec(S("UPDATE DETAILBOEK SET DB_BANKACCOUNTFIRM_FK = 2 WHERE DB_ID IN (2, 4)"));
    // The texts of earlier dialogs stay in the list until it is cleared, and a leftover would hide
    // whether the warning comes once.
    FDialogs.Clear();
    // The same file is read again on the same screen. Four rows afterwards, and not eight, show
    // that a new read replaces the earlier result.
    form->BVoorbereid->click();
    EXPECT_EQ(T(FDialogs.Texts()),
              T(QStringList{S(
                  "Er is een betaling van een factuur binnengekomen die voor een ander financieel "
                  "detailboek is bedoeld. Gelieve de volgende lijst te consulteren : Coda-128 (betalingen na "
                  "te zien)")}));
    const QStringList opnieuw = Resultaat(form->JobId());
    ASSERT_EQ(opnieuw.size(), 4);
    EXPECT_TRUE(opnieuw[1].startsWith(S("2|+|2|L|Janssens|Wout|2|2|"))) << opnieuw[1].toStdString();

    // The list of payments to look at has them all.
    const QString nazien = PdfTekst(form, "Coda-128 (betalingen na te zien)");
    // The invoice 2025120001 appears here only because its book belongs to another bank account;
    // with the demo data as it stands the same report leaves it out.
    for (const char* tekst : {"2025120001", "2025120002", "2025140001", "Maestro"})
        EXPECT_TRUE(nazien.contains(S(tekst))) << tekst;
}

TEST_F(CodaKoppelingSchermTest, TheReviewAssignsPartiesAndOpenItemsAndTheBookingMakesThePayments)
{
    // Both accounts are emptied first, so whatever is found after the booking was written by it.
    Exec(S("UPDATE LEERLING SET LL_BANKREKENING = NULL WHERE LL_ID IN (1, 2)"));
    TCodaForm* form = LeesDemo();
    ASSERT_NE(form, nullptr);
    TQumoClientDataSet* rijen = form->CDSCodaImport;
    form->PCMain->setCurrentIndex(1);

    // The Maestro payment: Lotte assigned, then her open invoice picked.
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER5"), 4));
    EXPECT_EQ(T(form->LBFactuur->text()), T(QString()));
    // Choosing a party fills in the name and ticks the row by itself. Edit() is not called
    // beforehand, so the lookup has to bring the row into edit state.
    form->LUIdentificatie->SetLookupID(1);
    EXPECT_EQ(T(rijen->FieldByName(S("J_BOOLEAN1"))->AsString()), T(S("+")));
    EXPECT_EQ(T(rijen->FieldByName(S("J_LONGTEXT2"))->AsString()), T(S("Peeters")));
    EXPECT_EQ(T(rijen->FieldByName(S("J_LONGTEXT4"))->AsString()), T(S("Lotte")));
    EXPECT_EQ(T(rijen->FieldByName(S("J_TEXT9"))->AsString()), T(S("1")));
    EXPECT_EQ(T(rijen->FieldByName(S("J_SHORTTEXT2"))->AsString()), T(S("L")));
    QStringList aangeboden;
    // The handler is installed before the click, because the click does not return until the
    // dialog is closed. The texts are copied into a list of the test, which outlives the dialog.
    Modaldialogs::OnModal<TSelectItemForm>([&](TSelectItemForm& dialoog) {
        for (int i = 0; i < dialoog.Items()->count(); ++i)
            aangeboden << dialoog.Items()->item(i)->text();
        dialoog.Items()->setCurrentRow(0);
        dialoog.BOK()->click();
    });
    form->BOpenstaande->click();
    ASSERT_FALSE(aangeboden.isEmpty());
    EXPECT_TRUE(aangeboden[0].startsWith(S("D1 2025-11 2025120001  28/11/2025")))
        << aangeboden[0].toStdString();
    // Picking a document also posts the row, so the choice is stored without a separate step.
    EXPECT_EQ(rijen->State(), dsBrowse);
    EXPECT_EQ(rijen->FieldByName(S("J_INTEGER1"))->AsInteger(), 1);
    EXPECT_EQ(T(rijen->FieldByName(S("J_TEXT8"))->AsString()), T(S("D1 2025-11 2025120001")));
    // The difference is the document less the payment: 455.00 - 12.50 = 442.50, or 4425000 raw. As
    // it is not zero, J_BOOLEAN2 becomes "+".
    EXPECT_EQ(rijen->FieldByName(S("J_CURRENCY4"))->AsCurrency(), Currency::FromRaw(4550000 - 125000));
    EXPECT_EQ(T(rijen->FieldByName(S("J_BOOLEAN2"))->AsString()), T(S("+")));
    EXPECT_EQ(T(form->LBFactuur->text()), T(S("D1 2025-11 2025120001")));

    // The second payment goes to Lotte too: its document is cleared, the
    // difference stays.
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER5"), 2));
    rijen->Edit();
    // The document belonged to the previous party, so it cannot stay with the new one. Document
    // and document amount are emptied, while the payment keeps its party and can still be booked
    // without a document.
    form->LUIdentificatie->SetLookupID(1);
    EXPECT_TRUE(rijen->FieldByName(S("J_INTEGER1"))->IsNull());
    EXPECT_TRUE(rijen->FieldByName(S("J_TEXT8"))->IsNull());
    EXPECT_TRUE(rijen->FieldByName(S("J_CURRENCY3"))->IsNull());
    EXPECT_EQ(rijen->FieldByName(S("J_CURRENCY4"))->AsCurrency(), Currency::FromRaw(200000));
    EXPECT_EQ(T(rijen->FieldByName(S("J_BOOLEAN2"))->AsString()), T(S("+")));
    EXPECT_EQ(T(form->LBFactuur->text()), T(QString()));
    rijen->Post();

    // The credit note's party cleared: not ticked, and ticking it again is refused.
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER5"), 3));
    rijen->Edit();
    form->LUIdentificatie->SetLookupID(-1);
    EXPECT_EQ(T(rijen->FieldByName(S("J_BOOLEAN1"))->AsString()), T(S("-")));
    EXPECT_TRUE(rijen->FieldByName(S("J_LONGTEXT2"))->IsNull());
    // A tick needs a party: setting it by hand on a row without one is turned back at once, before
    // the row is posted.
    rijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
    EXPECT_EQ(T(rijen->FieldByName(S("J_BOOLEAN1"))->AsString()), T(S("-")));
    rijen->Post();

    // The class of the party at the value date, and back.
    ASSERT_TRUE(rijen->Locate(S("J_INTEGER5"), 1));
    // The button switches between two views. The data of the party is open only while it is shown,
    // and the second click closes it again.
    form->BTonen->click();
    EXPECT_EQ(T(form->BTonen->text()), T(S("Terug naar &snelingave")));
    EXPECT_TRUE(form->CDSFicheIden->Active());
    EXPECT_EQ(T(form->CDSFicheIden->FieldByName(S("ID_NAME"))->AsString()), T(S("Peeters")));
    EXPECT_FALSE(form->LBKlas->text().isEmpty());
    form->BTonen->click();
    EXPECT_EQ(T(form->BTonen->text()), T(S("&Toon klasgegevens")));
    EXPECT_FALSE(form->CDSFicheIden->Active());

    // Booking: three ticked rows with a party, one document of the book.
    form->CAanpassenL->setCurrentIndex(0);
    ASSERT_TRUE(form->BVerwerken->isEnabled());
    // The proposed number is kept now, because after the booking the box already shows the next
    // one.
    const QString eerste = form->EDocument->text();
    FDialogs.Clear();
    form->BVerwerken->click();
    EXPECT_EQ(T(FDialogs.Texts()), T(QStringList()));
    EXPECT_EQ(T(Rows(S("SELECT PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE, PD_DESCRIPTION FROM PAYMDOC "
                       "WHERE PD_DETAILBOOK_FK = 5 AND PD_DESCRIPTION LIKE 'coda_202612.cod%'"))),
              T(QStringList{S("2026|12|%1|2026-12-02|coda_202612.cod").arg(eerste)}));
    // Rows 1, 2 and 4 are booked in statement order; row 3 lost its tick and is left out. The
    // second line has no invoice because its document was cleared when the party changed.
    EXPECT_EQ(
        T(Rows(S(
            "SELECT PDD_IDEN_FK, PDD_TYPEIDEN, PDD_INVOICE_FK, PDD_LOCALAMOUNT, PDD_DATEVALUTA FROM PAYMDET "
            "JOIN PAYMDOC ON PD_ID = PDD_PAYMDOCUMENT_FK WHERE PD_DESCRIPTION LIKE 'coda_202612.cod%' "
            "ORDER BY PDD_ID"))),
        T((QStringList{S("1|L|1|4550000|2026-12-02"), S("1|L||3000000|2026-12-02"),
                       S("1|L|1|125000|2026-12-02")})));
    // Lotte's account: the first movement's counterparty account is no
    // valid IBAN, the second one's (now hers) is.
    EXPECT_EQ(T(Rows(S("SELECT LL_ID, COALESCE(LL_BANKREKENING, '') FROM LEERLING WHERE LL_ID IN (1, 2) "
                       "ORDER BY LL_ID"))),
              T((QStringList{S("1|BE71096123456769"), S("2|")})));
    // The processed copy gets "Verwerkt" in front of its name. Together with the closed dataset
    // and the disabled button this keeps the same statement from being booked twice.
    EXPECT_FALSE(QFile::exists(FKopie));
    EXPECT_TRUE(QFile::exists(FMap.filePath(S("Verwerktcoda_202612.cod"))));
    EXPECT_EQ(form->PCMain->currentIndex(), 0);
    EXPECT_FALSE(form->CDSCodaImport->Active());
    EXPECT_FALSE(form->BVerwerken->isEnabled());
    EXPECT_EQ(T(form->EDocument->text()), T(QString::number(eerste.toInt() + 1)));
}

TEST_F(CodaKoppelingSchermTest, APupilsAccountIsAdaptedOnlyToAValidIban)
{
    Exec(S("UPDATE LEERLING SET LL_BANKREKENING = NULL WHERE LL_ID IN (1, 2)"));
    TCodaForm* form = LeesDemo();
    ASSERT_NE(form, nullptr);
    form->CAanpassenL->setCurrentIndex(0);
    form->BVerwerken->click();
    // Here the matches stay as they were read. Peeters' payments come from BE43001234567801, which
    // is no valid IBAN, so her account stays empty; the one of Janssens is valid and is written.
    EXPECT_EQ(T(Rows(S("SELECT LL_ID, COALESCE(LL_BANKREKENING, '') FROM LEERLING WHERE LL_ID IN (1, 2) "
                       "ORDER BY LL_ID"))),
              T((QStringList{S("1|"), S("2|BE71096123456769")})));
}

TEST_F(CodaKoppelingSchermTest, ALockedMonthIsRefusedOnScreenAndByTheServer)
{
    // The lock covers book 5 up to and including December 2026, the month of the demo statement.
    Exec(S("INSERT INTO DETAILBOEKSLOT (OS_ID, OS_DETAILBOOK_FK, OS_TYPE, OS_LASTYEAR, OS_LASTMONTH) "
           "VALUES (9201, 5, 1, 2026, 12)"));
    TCodaForm* form = LeesDemo();
    ASSERT_NE(form, nullptr);
    FDialogs.Clear();
    form->BVerwerken->click();
    EXPECT_EQ(T(FDialogs.Texts()), T(QStringList{S("Er is een periode gekozen die reeds is afgesloten")}));
    // A refusal leaves the rows open and the file under its own name, so the user can choose
    // another month and try again, as happens further down.
    EXPECT_TRUE(form->CDSCodaImport->Active());
    EXPECT_TRUE(QFile::exists(FKopie));

    // The server refuses the same period, whatever the client checked.
    QVariantList data(19);
    data[7] = 5;
    data[8] = 2026;
    data[9] = 12;
    data[10] = QDate(2026, 12, 2);
    data[11] = 1;
    data[13] = S("coda_202612.cod");
    data[14] = false;
    data[15] = 1;
    data[16] = QString();
    data[18] = 6;
    try {
        // Calling the job directly goes past the check of the screen, so an exception here can
        // only come from the job call itself.
        form->ExecuteJob(206, form->JobId(), TQumoForm::CreateJobData(data));
        ADD_FAILURE() << "booked in a locked month";
    } catch (const std::exception& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).contains(S("Er is een periode gekozen die reeds is afgesloten")))
            << e.what();
    }
    EXPECT_EQ(T(Rows(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DESCRIPTION LIKE 'coda_202612.cod%'"))),
              T(QStringList{S("0")}));

    // The month after the lock books.
    form->EMaand->setText(S("1"));
    form->EJaar->setText(S("2027"));
    form->EDocument->setText(S("1"));
    FDialogs.Clear();
    form->BVerwerken->click();
    EXPECT_EQ(T(FDialogs.Texts()), T(QStringList()));
    EXPECT_EQ(T(Rows(S("SELECT PD_YEAR, PD_MONTH, PD_DOCUMENT FROM PAYMDOC WHERE PD_DESCRIPTION LIKE "
                       "'coda_202612.cod%'"))),
              T(QStringList{S("2027|1|1")}));
}

TEST_F(CodaKoppelingSchermTest, TheThreeReportsRenderTheirRows)
{
    TCodaForm* form = LeesDemo();
    ASSERT_NE(form, nullptr);
    // The second payment differs from its invoice by 20.00, the Maestro
    // payment has no party.
    const QString alles = PdfTekst(form, "Coda-128");
    EXPECT_TRUE(alles.contains(S("Coda-128 - Betalingsbestand coda_202612.cod - Detailboek : F1")))
        << alles.toStdString();
    // The reports write amounts with a decimal comma, "20,00", where the label on the screen shows
    // "455.00" with a point.
    for (const char* tekst : {"2025120001", "2025120002", "2025140001", "Maestro", "Janssens", "20,00"})
        EXPECT_TRUE(alles.contains(S(tekst))) << tekst;

    // Only the second payment has a difference other than zero. The first equals its invoice, and
    // the Maestro payment has no document to differ from.
    const QString verschil = PdfTekst(form, "Coda-128 (enkel de betalingen verschillend van factuurbedrag)");
    EXPECT_TRUE(verschil.contains(S("2025120002")));
    EXPECT_FALSE(verschil.contains(S("2025120001")));
    EXPECT_FALSE(verschil.contains(S("Maestro")));

    const QString nazien = PdfTekst(form, "Coda-128 (betalingen na te zien)");
    EXPECT_TRUE(nazien.contains(S("Maestro")));
    EXPECT_FALSE(nazien.contains(S("2025120001")));
    // Exporting must not leave the report's title on the screen.
    EXPECT_EQ(T(form->windowTitle()), T(S("Fact : Binnenkomende betalingen (Coda 128) : verwerking")));
}

TEST_F(CodaKoppelingSchermTest, AFaultyFileKeepsItsRowsButCannotBeBooked)
{
    TCodaForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The demo statement without its trailer.
    QFile demo(Testpaths::Path(Testpaths::DemoImportDir, "/coda_202612.cod"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    QList<QByteArray> regels = demo.readAll().split('\n');
    // Whatever follows the trailer, such as the empty piece after the last line end, goes first;
    // the line starting with 9 goes after the loop. The other lines stay byte for byte the same,
    // so the missing trailer is the single difference.
    while (!regels.isEmpty() && !regels.last().startsWith('9'))
        regels.removeLast();
    regels.removeLast();
    const QString pad = FMap.filePath(S("zonder_eind.cod"));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(regels.join('\n') + '\n');
    bestand.close();
    form->EBestand->setText(pad);
    form->CVersie->setCurrentIndex(0);
    form->BVoorbereid->click();
    EXPECT_EQ(T(FDialogs.Texts()),
              T(QStringList{
                  S("Ongeldig Coda-128 betalingsbestand. Identificatie van de eindopname is niet 9. (8)")}));
    // The rows are kept, in the table and on the screen, so the payments can still be looked at;
    // only the booking is closed off.
    EXPECT_EQ(Resultaat(form->JobId()).size(), 4);
    EXPECT_EQ(form->CDSCodaImport->RecordCount(), 4);
    EXPECT_FALSE(form->BVerwerken->isEnabled());
    FDialogs.Clear();
    // The method is called directly because the disabled button would ignore a click. It has to
    // refuse by itself, without relying on the button's state.
    form->Verwerken();
    EXPECT_EQ(T(Rows(S("SELECT COUNT(*) FROM PAYMDOC WHERE PD_DESCRIPTION LIKE 'zonder_eind%'"))),
              T(QStringList{S("0")}));
    // Nothing to book: leaving asks nothing.
    EXPECT_TRUE(form->close());
}

TEST_F(CodaKoppelingSchermTest, ClosingBeforeBookingAsks)
{
    TCodaForm* form = LeesDemo();
    ASSERT_NE(form, nullptr);
    // The number is kept apart because the form must not be asked for it once it has closed.
    const int jobId = form->JobId();
    FDialogs.ExpectQuestion(mrNo,
                            S("Coda-bestand nog niet verwerkt. Wenst u toch het programma te verlaten ?"));
    // The expected question and its answer are set before close(), which waits for that answer.
    // "No" keeps the form open and its rows in place.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(Resultaat(jobId).size(), 4);
    FDialogs.ExpectQuestion(mrYes,
                            S("Coda-bestand nog niet verwerkt. Wenst u toch het programma te verlaten ?"));
    EXPECT_TRUE(form->close());
    // Closing also clears the result rows of the job, so an abandoned statement leaves none of
    // them in JOBDATA.
    EXPECT_EQ(Resultaat(jobId).size(), 0);
}

TEST_F(CodaKoppelingSchermTest, ThePreferencePageKeepsTheQuickEntry)
{
    TCodaForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The setting is global and outlives the form and the test. It starts from a known value here
    // and is put back to false at the end, so later tests are not affected.
    Frmodbk::DetailboekSnelingave = false;
    TDetailboekPrefsAFrame pagina;
    pagina.SetForm(form);
    EXPECT_EQ(T(pagina.GetTabCaption()), T(S("Ingave documenten")));
    EXPECT_EQ(T(pagina.CBSnelingave->text()), T(S("&Snelingave")));
    pagina.Load();
    EXPECT_FALSE(pagina.CBSnelingave->isChecked());
    pagina.CBSnelingave->setChecked(true);
    EXPECT_TRUE(pagina.Modified());
    pagina.Save();
    EXPECT_TRUE(Frmodbk::DetailboekSnelingave);
    // The demo school's billing works with target groups of identities.
    EXPECT_EQ(T(form->CDSSelLeerling->ProvName()), T(S("DSPAIdenDoc11")));
    EXPECT_FALSE(form->CDSSelLeerling->FieldByName(S("AD_STREET"))->Visible());

    // On another screen the page leaves the setting alone.
    TDetailboekPrefsAFrame ander;
    QWidget scherm;
    ander.SetForm(&scherm);
    ander.CBSnelingave->setChecked(false);
    EXPECT_FALSE(ander.Modified());
    ander.Save();
    EXPECT_TRUE(Frmodbk::DetailboekSnelingave);
    Frmodbk::DetailboekSnelingave = false;
}

TEST_F(CodaKoppelingSchermTest, TheTechnicalViewsShowTheLinesOfTheFile)
{
    TCodaForm* form = LeesDemo();
    ASSERT_NE(form, nullptr);
    // "Coda lijn" shows the lines of the current payment, so the row has to be chosen before the
    // link is opened.
    ASSERT_TRUE(form->CDSCodaImport->Locate(S("J_INTEGER5"), 2));

    auto* lijn = dynamic_cast<TCodaTaDForm*>(form->OpenFormLink(S("Coda lijn")));
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(T(lijn->windowTitle()), T(S("Fact : Binnenkomende betalingen (Coda 128) :  coda lijn")));
    // The movement's two articles.
    ASSERT_EQ(lijn->CDSCodaTechV->RecordCount(), 2);
    lijn->CDSCodaTechV->First();
    // Moving through the lines selects the tab of each: the first starts with 21 and opens tab 2.
    // This payment has no article 2, so the next line jumps to tab 4.
    EXPECT_EQ(lijn->PCRecords->currentIndex(), 2);
    EXPECT_EQ(T(lijn->PCRecords->tabText(2)), T(S("Beweging (1)")));
    EXPECT_EQ(T(lijn->Veld(2, 2)->text()), T(S("0002")));               // Volgnummer
    EXPECT_EQ(T(lijn->Veld(2, 5, 0)->text()), T(S("0")));               // Teken en bedrag: the sign
    // Veld takes tab, field and part, counted from 0. The amount is shown as stored, in
    // thousandths: 300000 is the 300.00 that the result row holds as 3000000.
    EXPECT_EQ(T(lijn->Veld(2, 5, 1)->text()), T(S("000000000300000"))); // and the amount
    EXPECT_EQ(T(lijn->Veld(2, 9)->text()), T(S("101202512000277").leftJustified(53, QLatin1Char(' '))));
    EXPECT_TRUE(lijn->Veld(2, 0)->isReadOnly());
    lijn->CDSCodaTechV->Next();
    EXPECT_EQ(lijn->PCRecords->currentIndex(), 4);
    EXPECT_EQ(T(lijn->Veld(4, 4)->text()), T(S("BE71096123456769").leftJustified(37, QLatin1Char(' '))));
    EXPECT_EQ(T(lijn->Veld(4, 5)->text()), T(S("JANSSENS AN").leftJustified(35, QLatin1Char(' '))));
    EXPECT_EQ(T(lijn->Veld(4, 9)->text()), T(S("0")));

    auto* hoofding = dynamic_cast<TCodaTaHForm*>(form->OpenFormLink(S("Coda hoofding")));
    ASSERT_NE(hoofding, nullptr);
    EXPECT_EQ(T(hoofding->windowTitle()), T(S("Fact : Binnenkomende betalingen (Coda 128) : coda hoofding")));
    ASSERT_EQ(hoofding->CDSCodaTechV->RecordCount(), 2);
    hoofding->CDSCodaTechV->First();
    EXPECT_EQ(hoofding->PCRecords->currentIndex(), 0);
    EXPECT_EQ(T(hoofding->Veld(0, 2)->text()), T(S("021226")));
    EXPECT_EQ(T(hoofding->Veld(0, 15)->text()), T(S("2")));
    hoofding->CDSCodaTechV->Next();
    EXPECT_EQ(hoofding->PCRecords->currentIndex(), 1);
    EXPECT_EQ(T(hoofding->Veld(1, 3)->text().trimmed()), T(S("BE68539007547034                  EUR")));

    auto* volledig = dynamic_cast<TCodaTaVForm*>(form->OpenFormLink(S("Coda volledig")));
    ASSERT_NE(volledig, nullptr);
    // The whole file has eleven lines, among them the two of the heading and the two of the
    // payment seen above.
    EXPECT_EQ(volledig->CDSCodaTechV->RecordCount(), 11);
    volledig->CDSCodaTechV->Last();
    EXPECT_EQ(volledig->PCRecords->currentIndex(), 10);
    EXPECT_EQ(T(volledig->Veld(10, 2)->text()), T(S("000009")));
    // The trailer's total is that of the incoming payments: 455.00 + 300.00 + 12.50 = 767.50. The
    // 38.00 that went out is not part of it.
    EXPECT_EQ(T(volledig->Veld(10, 4)->text()), T(S("000000000767500")));
}

TEST_F(CodaKoppelingSchermTest, ALineOfAnotherTypeLeavesTheTabsAsTheyWereAndAShortLineIsPadded)
{
    TCodaForm* form = LeesDemo();
    ASSERT_NE(form, nullptr);
    // The lines are put straight into the table as record type 2, with a line divided over
    // J_LONGTEXT1 and J_LONGTEXT2. This gives the view lines that the demo file does not contain.
    Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_LONGTEXT1, "
           "J_LONGTEXT2) "
           "VALUES (990001, %1, 1, 2, 0, '5XYZ', ''), (990002, %1, 1, 2, 9, '23000100001234', 'AB')")
             .arg(form->JobId()));
    auto* volledig = dynamic_cast<TCodaTaVForm*>(form->OpenFormLink(S("Coda volledig")));
    ASSERT_NE(volledig, nullptr);
    TQumoClientDataSet* lijnen = volledig->CDSCodaTechV;
    ASSERT_EQ(lijnen->RecordCount(), 13);
    ASSERT_TRUE(lijnen->Locate(S("J_ID"), 990001));
    // Stepping back to the trailer first gives the view a known tab, so that staying on it at the
    // next step can be seen.
    lijnen->Prior();
    EXPECT_EQ(volledig->PCRecords->currentIndex(), 10);
    lijnen->Next();
    EXPECT_EQ(T(lijnen->FieldByName(S("J_LONGTEXT1"))->AsString()), T(S("5XYZ")));
    EXPECT_EQ(volledig->PCRecords->currentIndex(), 10);
    // With no tab for "5XYZ" the fields are not refilled either: they still show the trailer.
    EXPECT_EQ(T(volledig->Veld(10, 2)->text()), T(S("000009")));

    // Both halves padded: the fields past the text show blanks.
    lijnen->Next();
    EXPECT_EQ(volledig->PCRecords->currentIndex(), 4);
    EXPECT_EQ(T(volledig->Veld(4, 2)->text()), T(S("0001")));
    EXPECT_EQ(T(volledig->Veld(4, 4)->text()), T(S("1234").leftJustified(37, QLatin1Char(' '))));
    // The first half is padded to 80, so "AB" lands on positions 81 and 82, the end of the name
    // field. The communication starts at 83 and stays blank; without the padding "AB" would follow
    // directly after "1234".
    EXPECT_EQ(T(volledig->Veld(4, 6)->text()), T(QString(43, QLatin1Char(' '))));
    EXPECT_EQ(T(volledig->Veld(4, 7)->text()), T(S(" ")));
    EXPECT_EQ(T(volledig->Veld(4, 9)->text()), T(S(" ")));
}

TEST_F(CodaKoppelingSchermTest, TheBookingNeedsThePaymentRightsAndAdaptsAccountsOnlyWithThePupilRight)
{
    // An exception becomes its text and success an empty string, so refusals and successes can be
    // checked in the same way.
    const auto fout = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    TEmbeddedServer& server = FServer.Server();
    server.CreateUser(S("kassier"), S("wachtwoord-kassier"), false);
    // The job runs in the cashier's own session, because the rights are tested for the user who
    // calls it. The statements through Exec only prepare and inspect the data.
    auto kassier = server.NewSession();
    ASSERT_TRUE(kassier->ValidateUser(S("kassier"), S("wachtwoord-kassier")).Valid);
    // One ticked result row of Wout's payment, from a valid IBAN.
    const auto rij = [&](int jobId) {
        // The result row is inserted directly, so no file has to be read. The account is written
        // with blanks, and the last check shows that it is stored without them.
        Exec(S("INSERT INTO JOBDATA (J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER5, J_INTEGER6, "
               "J_DATE1, "
               "J_CURRENCY1, J_INTEGER2, J_SHORTTEXT2, J_INTEGER1, J_TEXT2, J_LONGTEXT1) VALUES (%1, 1, 1, "
               "'+', 1, 12, "
               "'2026-12-02', 3000000, 2, 'L', 2, 'BE71 0961 2345 6769', 'schoolreis')")
                 .arg(jobId));
    };
    const auto data = [](int nummer, int boek = 5) {
        QVariantList d(19);
        d[7] = boek;
        d[8] = 2026;
        d[9] = 12;
        d[10] = QDate(2026, 12, 2);
        d[11] = nummer;
        d[13] = S("afschrift.cod");
        d[14] = true;
        d[15] = 1;
        d[16] = QString();
        d[18] = 6;
        return d;
    };
    Exec(S("UPDATE LEERLING SET LL_BANKREKENING = NULL WHERE LL_ID = 2"));
    const int eerste = int(kassier->GetNewID(S("GEN_JOBID")));
    rij(eerste);
    // Nothing is booked on a refusal, so the same job and row serve for the next attempts until
    // one succeeds.
    EXPECT_TRUE(
        fout([&] { kassier->ExecuteJob(206, eerste, data(7001)); }).contains(S("Onvoldoende rechten")));

    // The cashier gets rights on both the payment document and its detail lines, since the booking
    // writes the two.
    server.SetUserRights(S("kassier"), S("TfDFinForm"), urAll);
    server.SetUserRights(S("kassier"), S("TfDFinDetForm"), urAll);
    // Not a financial book.
    EXPECT_TRUE(fout([&] { kassier->ExecuteJob(206, eerste, data(7001, 2)); }).contains(S("206")));
    EXPECT_EQ(fout([&] { kassier->ExecuteJob(206, eerste, data(7001)); }), QString());
    EXPECT_EQ(T(Rows(S("SELECT PD_DOCUMENT, PD_DESCRIPTION, PDD_IDEN_FK, PDD_INVOICE_FK, PDD_LOCALAMOUNT, "
                       "PDD_DESCRIPTION FROM PAYMDOC JOIN PAYMDET ON PDD_PAYMDOCUMENT_FK = PD_ID "
                       "WHERE PD_DOCUMENT = 7001"))),
              T(QStringList{S("7001|afschrift.cod|2|2|3000000|schoolreis")}));
    // Without the right to change pupils the account stays as it was.
    EXPECT_EQ(T(Rows(S("SELECT COALESCE(LL_BANKREKENING, '') FROM LEERLING WHERE LL_ID = 2"))),
              T(QStringList{S("")}));

    server.SetUserRights(S("kassier"), S("TLeerlingBrowseForm"), urRead | urEdit);
    // The second booking gets a job of its own with one fresh row, and another document number.
    // Only the pupil right differs from the first, so the account that is now filled in is due to
    // that right.
    const int tweede = int(kassier->GetNewID(S("GEN_JOBID")));
    rij(tweede);
    EXPECT_EQ(fout([&] { kassier->ExecuteJob(206, tweede, data(7002)); }), QString());
    EXPECT_EQ(T(Rows(S("SELECT LL_BANKREKENING FROM LEERLING WHERE LL_ID = 2"))),
              T(QStringList{S("BE71096123456769")}));
}

} // namespace
