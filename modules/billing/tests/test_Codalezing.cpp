// The reading of CODA bank statements: the records of small files written
// from the published record layouts (versions 1 and 2), their dates,
// amounts, signs, movement numbers, counts and totals, each structural
// fault; and the reading screen opened from its menu entry on the demo
// school, with its technical rows on the server, the account checks and
// the questions about a file read before.

#include "Moduletest.h"
#include "statements/Codalezer.h"
#include "statements/Frmcoda.h"
#include "books/Frmodbk.h"
#include "rtl/Literal.h"
#include "Testpaths.h"

#include "checks/Controles.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

using TVelden = std::initializer_list<std::pair<int, const char*>>;

// A record of 128 characters with the fields at their 1-based positions.
QByteArray Regel(TVelden velden)
{
    // Each value overwrites exactly as many blanks as it has characters, so the record stays at
    // 128 as long as position - 1 plus the length does not pass 128. The version digit at position
    // 128 just fits; a longer value there would make the record grow.
    QByteArray regel(128, ' ');
    for (const auto& [positie, tekst] : velden) {
        const QByteArray waarde(tekst);
        regel.replace(positie - 1, waarde.size(), waarde);
    }
    return regel;
}

// The date is ddmmyy, so the default 011226 is 1 December 2026. The name starts at position 35 and
// the blanks behind it belong to the field. The version digit must agree with the version asked of
// the reader, or the header is refused.
QByteArray Hoofding(const char* datum = "011226", const char* versie = "2")
{
    return Regel({{1, "0"}, {2, "0000"}, {6, datum}, {12, "725"}, {15, "05"}, {35, "DE ZONNEBLOEM"}, {128, versie}});
}

// The 2 at position 2 is the account structure that goes with the full IBAN at position 6. The
// balance is in thousandths: 000000001000000 is 1000.00, and the sign 0 before it is credit. The
// statement number at 3 to 5 is what ends up in AfschriftVan and AfschriftTot.
QByteArray OudSaldo(const char* afschrift = "012", const char* rekening = "BE68539007547034")
{
    return Regel({{1, "1"}, {2, "2"}, {3, afschrift}, {6, rekening}, {43, "0"}, {44, "000000001000000"}, {59, "011226"}});
}

// Article 1 of a movement: sign, amount in thousandths, transaction code
// (type, family, transaction, category), communication type and text.
QByteArray Beweging(const char* volgnummer, const char* teken, const char* bedrag, const char* code,
                    const char* soort = "0", const char* mededeling = "", const char* globalisatie = "0")
{
    // Sign 0 adds and sign 1 subtracts; 000000000012500 with sign 1 is -12.50. The first digit of
    // the code at 54 is the type, which together with the globalisation digit at 125 decides
    // whether the amount enters the total. The defaults describe a plain movement with
    // unstructured, empty communication and no globalisation.
    return Regel({{1, "2"}, {2, "1"}, {3, volgnummer}, {7, "0000"}, {32, teken}, {33, bedrag}, {48, "021226"},
                  {54, code}, {62, soort}, {63, mededeling}, {116, "021226"}, {122, "012"}, {125, globalisatie}});
}

// Its fields lie one position earlier than in the old balance, because this record has no
// structure digit at position 2. The amount stays 1000.00 whatever movements precede it; the
// totals test nets 337.50 with this same record and still expects no fault.
QByteArray NieuwSaldo()
{
    return Regel({{1, "8"}, {2, "012"}, {5, "BE68539007547034"}, {42, "0"}, {43, "000000001000000"}, {58, "021226"}});
}

// The count takes 6 positions and the two totals 15 each. Shorter texts such as "0" are
// left-aligned with blanks behind them, and the reader has to accept those too. The count leaves
// out the header and this trailer itself: a file with just an old balance between them has 000001.
QByteArray Eindopname(const char* aantal, const char* debet, const char* credit)
{
    return Regel({{1, "9"}, {17, aantal}, {23, debet}, {38, credit}});
}

QList<QByteArray> Records(const QList<QByteArray>& regels)
{
    // An empty list is answered separately, since joining nothing and adding the line end would
    // still give a file of two bytes instead of an empty one.
    return regels.isEmpty() ? QList<QByteArray>() : Codalezer::Records(regels.join("\r\n") + "\r\n");
}

// What one read leaves behind. The lists keep what was handed on before a fault, so a test can
// check both the fault and how far the reading came.
struct TVerslag
{
    Codalezer::TLezing Lezing;
    QList<Codalezer::TBeweging> Bewegingen;
    QList<Codalezer::TTechnischeRij> Technisch;
    QStringList Meldingen;
    // Empty as long as the read ended without a ControleException.
    QString Fout;
};

// Runs one read in memory, without screen or database. The callbacks write into the local report
// by reference, which holds because they are called during Codalezer::Lees and not after this
// function returns.
TVerslag Lees(const QList<QByteArray>& regels, bool versie2 = true)
{
    TVerslag verslag;
    Codalezer::TLezer lezer;
    lezer.Beweging = [&](const Codalezer::TBeweging& b) { verslag.Bewegingen << b; };
    lezer.Technisch = [&](const Codalezer::TTechnischeRij& r) { verslag.Technisch << r; };
    lezer.Melding = [&](const QString& m) { verslag.Meldingen << m; };
    // A ControleException is a result here and becomes text. Another kind of exception passes
    // through and fails the test.
    try {
        Codalezer::Lees(Records(regels), versie2, verslag.Lezing, lezer);
    } catch (const ControleException& e) {
        verslag.Fout = QString::fromUtf8(e.what());
    }
    return verslag;
}

TEST(CodalezerTest, CreationDatesPivotAtFifty)
{
    // Both sides of the pivot are covered: year 49 becomes 2049 and year 50 becomes 1950, with 99
    // giving 1999 as the ordinary older case.
    for (const auto& [tekst, datum] : {std::pair{"311299", QDate(1999, 12, 31)}, std::pair{"010149", QDate(2049, 1, 1)},
                                       std::pair{"010150", QDate(1950, 1, 1)}}) {
        const TVerslag verslag = Lees({Hoofding(tekst), OudSaldo(), Eindopname("000001", "0", "0")});
        EXPECT_EQ(verslag.Fout, QString()) << tekst;
        EXPECT_EQ(verslag.Lezing.Aanmaak, datum) << tekst;
    }
    // A letter in the year digits is refused, not read as a partial number.
    EXPECT_THROW(Codalezer::Datum(S("31129A")), ControleException);
}

TEST(CodalezerTest, HeaderOldBalanceAndTrailerAloneGiveThreeTechnicalRowsAndNoMovement)
{
    const TVerslag verslag = Lees({Hoofding(), OudSaldo(), Eindopname("000001", "000000000000000", "000000000000000")});
    EXPECT_EQ(verslag.Fout, QString());
    EXPECT_TRUE(verslag.Lezing.FormaatOk);
    EXPECT_TRUE(verslag.Bewegingen.isEmpty());
    ASSERT_EQ(verslag.Technisch.size(), 3);
    // A technical row splits the record at 80: the first part holds 80 characters and the second
    // the other 48. Hoofding() has no line end, so this comparison also shows that the line end is
    // not stored in the second part.
    EXPECT_EQ(verslag.Technisch[0].Deel1, QString::fromLatin1(Hoofding().left(80)));
    EXPECT_EQ(verslag.Technisch[0].Deel2, QString::fromLatin1(Hoofding().mid(80)));
    // Three rows are handed on but just one is counted, the old balance; header and trailer stay
    // out of the count, as they do in the bank's own number.
    EXPECT_EQ(verslag.Lezing.Geteld, 1);
    EXPECT_EQ(verslag.Lezing.BankAantal, 1);
    // The reader keeps the padding of the name field; the screen test further down trims it before
    // comparing.
    EXPECT_EQ(verslag.Lezing.Naam, S("DE ZONNEBLOEM             "));
    EXPECT_EQ(verslag.Lezing.Rekening, S("BE68539007547034"));
    EXPECT_EQ(verslag.Lezing.AfschriftVan, 12);
}

TEST(CodalezerTest, AmountsSignsTotalsAndMovementNumbers)
{
    const TVerslag verslag = Lees({
        Hoofding(),
        OudSaldo(),
        Beweging("0001", "0", "000000000050000", "00150000", "1", "101000000001234"),
        Regel({{1, "2"}, {2, "2"}, {3, "0001"}, {11, "VERVOLG"}}),
        Regel({{1, "2"}, {2, "3"}, {3, "0001"}, {11, "BE12345678901234"}, {48, "JANSSENS PIET"}}),
        Regel({{1, "3"}, {2, "1"}, {3, "0001"}, {41, "EERSTE INFO"}}),
        Regel({{1, "3"}, {2, "2"}, {3, "0001"}, {11, "TWEEDE INFO"}}),
        Beweging("0002", "1", "000000000012500", "00150000"),
        // A bank total of three details: the first detail takes its number.
        Beweging("0003", "0", "000000000300000", "20150000", "0", "", "1"),
        Beweging("0003", "0", "000000000100000", "60150000", "0", "", "1"),
        Beweging("0003", "0", "000000000100000", "60150000", "0", "", "1"),
        Beweging("0003", "0", "000000000100000", "60150000", "0", "", "1"),
        // A type "1" movement with globalisation is not counted in the total.
        Beweging("0004", "0", "000000000777000", "10150000", "0", "", "1"),
        Regel({{1, "4"}, {3, "0004"}, {33, "VRIJ BERICHT"}}),
        NieuwSaldo(),
        Eindopname("000013", "000000000012500", "000000000350000"),
    });
    EXPECT_EQ(verslag.Fout, QString());
    // Every movement is handed on, the total too (the matching drops it).
    ASSERT_EQ(verslag.Bewegingen.size(), 7);
    QList<int> nummers;
    for (const auto& b : verslag.Bewegingen)
        nummers << b.Nummer;
    // The reader numbers for itself and departs from the bank's numbers after a globalised total.
    // The total 0003 gets 3, its first detail shares that 3, the next two get 4 and 5, and the
    // bank's 0004 therefore becomes 6.
    EXPECT_EQ(nummers, (QList<int>{1, 2, 3, 3, 4, 5, 6}));
    // The information records supply the communication here, in place of the structured
    // 101000000001234 from article 1. Their texts come from different positions, 41 in the first
    // and 11 in the second, and are joined with one blank.
    EXPECT_EQ(verslag.Bewegingen[0].Mededeling, S("EERSTE INFO TWEEDE INFO"));
    EXPECT_TRUE(verslag.Bewegingen[0].Artikel2.startsWith("22"));
    EXPECT_TRUE(verslag.Bewegingen[0].Artikel3.startsWith("23"));
    // A movement without article 2 gets a blank record of full length, line end included, so that
    // fields can be cut from it by position as from a real one.
    EXPECT_EQ(verslag.Bewegingen[1].Artikel2, QByteArray(128, ' ') + "\r\n");
    // 50.00 - 12.50 + 3 x 100.00: the globalised total of type 2 and the
    // globalised movement of type 1 stay out, the details of type 6 count.
    EXPECT_EQ(verslag.Lezing.Berekend, 50000 - 12500 + 300000);
    // The bank's figure is credit minus debit from the trailer, 350.00 - 12.50 = 337.50, the same
    // as the calculated total.
    EXPECT_EQ(verslag.Lezing.Bank, 350000 - 12500);
    EXPECT_EQ(verslag.Lezing.BankAantal, 13);
    // Version 2: the free message is not counted (records 1, 2 x 9, 3 x 2, 8).
    EXPECT_EQ(verslag.Lezing.Geteld, 13);
    QList<int> technisch;
    for (const auto& r : verslag.Technisch)
        technisch << r.Beweging;
    // One row for each of the 16 lines. The five records of the first movement share its number,
    // while header, balances, free message and trailer carry 0, even though the free message
    // itself says 0004.
    EXPECT_EQ(technisch, (QList<int>{0, 0, 1, 1, 1, 1, 1, 2, 3, 3, 4, 5, 6, 0, 0, 0}));
}

TEST(CodalezerTest, TheFreeMessageCountsOnlyWithTheOldVersion)
{
    // The countable records are the old balance and the free message, so version 1 gives 2 and
    // version 2 gives 1.
    const QList<QByteArray> regels{Hoofding("011226", "1"), OudSaldo(), Regel({{1, "4"}, {33, "VRIJ"}}),
                                   Eindopname("000002", "0", "0")};
    EXPECT_EQ(Lees(regels, false).Lezing.Geteld, 2);
    QList<QByteArray> nieuw = regels;
    // The header has to change along with the requested version, otherwise the read would stop at
    // the version check before anything is counted.
    nieuw[0] = Hoofding();
    EXPECT_EQ(Lees(nieuw, true).Lezing.Geteld, 1);
}

TEST(CodalezerTest, EachStructuralFaultHasItsText)
{
    const QString prefix = S("Ongeldig Coda-128 betalingsbestand. ");
    const struct
    {
        QList<QByteArray> Regels;
        bool Versie2;
        QString Tekst;
        // The number of rows handed on before the fault. A record refused on sight gives no row: a
        // new balance in the place of the old one leaves just the header's row. A missing trailer
        // is noticed after the new balance was accepted, so that case has 4 rows and names the 8
        // as the last record.
        int Technisch;
    } gevallen[] = {
        {{OudSaldo(), Eindopname("1", "0", "0")}, true, prefix + S("Identificatie van de beginopname is niet 0."), 0},
        {{Regel({{1, "0"}, {2, "0100"}, {128, "2"}})}, true,
         prefix + S("Geen nullen op positie 2 tot en met 5 in de beginopname."), 0},
        {{Hoofding("011226", "2")}, false, prefix + S("Versiecode is niet 1."), 0},
        {{Hoofding("011226", "1")}, true, prefix + S("Versiecode is niet 2."), 0},
        {{Hoofding(), NieuwSaldo()}, true, prefix + S("Identificatie van de gegevensopname Oud Saldo is niet 1."), 1},
        {{Hoofding(), OudSaldo(), Beweging("0001", "0", "000000000050000", "00150000"), NieuwSaldo()}, true,
         prefix + S("Identificatie van de eindopname is niet 9. (8)"), 4},
        {{}, true, S("Het bestand is leeg"), 0},
    };
    for (const auto& geval : gevallen) {
        const TVerslag verslag = Lees(geval.Regels, geval.Versie2);
        EXPECT_EQ(verslag.Fout, geval.Tekst);
        // FormaatOk must stay false after a fault, also when rows were already handed on.
        EXPECT_FALSE(verslag.Lezing.FormaatOk) << geval.Tekst.toStdString();
        EXPECT_EQ(verslag.Technisch.size(), geval.Technisch) << geval.Tekst.toStdString();
    }
}

TEST(CodalezerTest, AnotherAccountInTheFileIsReportedAndReadingGoesOn)
{
    // Two statements in one file, the second with another account. This goes out through Melding
    // and not as an exception, so the caller still gets a complete reading.
    const TVerslag verslag = Lees({Hoofding(), OudSaldo("012"), OudSaldo("013", "BE71096123456769"),
                                   Eindopname("000002", "0", "0")});
    EXPECT_EQ(verslag.Fout, QString());
    EXPECT_EQ(verslag.Meldingen,
              QStringList{S("Het bestand bevat uittreksels van twee verschillende bankrekeningen, namelijk "
                            "BE68539007547034 en BE71096123456769. Wil uw bank contacteren voor gescheiden bestanden.")});
    EXPECT_EQ(verslag.Lezing.AfschriftVan, 12);
    // The second old balance moves the end of the statement range although its account differs,
    // while the start remains at 12.
    EXPECT_EQ(verslag.Lezing.AfschriftTot, 13);
}

TEST(CodalezerTest, TheBooksAccountNumber)
{
    // The country code and check digits BE68 are dropped together with the bank code behind the
    // blank, which leaves the 12 digits of the national number.
    EXPECT_EQ(Codalezer::RekeningVanBoek(S("BE68539007547034 GKCCBEBB")), S("539007547034"));
    // An IBAN written in groups gives an empty result, whereas the blanks and dashes of the
    // national notation on the next line are removed.
    EXPECT_EQ(Codalezer::RekeningVanBoek(S("BE68 5390 0754 7034")), S(""));
    EXPECT_EQ(Codalezer::RekeningVanBoek(S(" 539-0075470-34 ")), S("539007547034"));
    // A Belgian account structure keeps positions 6-17.
    EXPECT_EQ(Codalezer::RekeningVanOudSaldo(Codalezer::Record(Regel({{1, "1"}, {2, "0"}, {6, "539007547034EUR"}}))),
              S("539007547034"));
}

TEST(CodalezerTest, LinesAreDecodedFromUtf8AndPadded)
{
    // The two UTF-8 bytes of the accented letter must become one character before padding. If they
    // were padded as two, the fields behind the letter would shift by one position.
    const QByteArray record = Codalezer::Record(QByteArray("0000") + "\xC3\xA9");
    ASSERT_EQ(record.size(), Codalezer::cRecordLengte);
    EXPECT_EQ(record.at(4), '\xE9');
    // Four zeros and one letter take indexes 0 to 4, so 123 blanks fill up to 128; the line end
    // brings the record to 130.
    EXPECT_EQ(record.mid(5, 123), QByteArray(123, ' '));
    EXPECT_EQ(record.right(2), QByteArray("\r\n"));
}

// --- the screen

class CodaSchermTest : public TModuleTest
{
protected:
    CodaSchermTest() : TModuleTest("CodaSchermTest") {}
    void SetUp() override
    {
        // The base set-up comes first, as the modules are loaded into what it prepares. A fatal
        // failure in here keeps the test body from running.
        TModuleTest::SetUp();
        ASSERT_TRUE(FMap.isValid());
        LoadModule("pricelist");
        LoadModule("billing");
    }

    // The screen from its menu entry, under the books of main group 1.
    TCodaForm* Open()
    {
        // The form is made by class name together with its chain of browsers: the coda screen
        // hangs under the books, and the books under the main groups. EXPECT is used with a null
        // return because ASSERT cannot be used in a function that returns a value; callers assert
        // on the pointer.
        auto* form = dynamic_cast<TCodaForm*>(Mgrdock::NewQumoFormWithBrowser(nullptr, TCodaForm::StaticClassName()));
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        auto* boeken = dynamic_cast<TQumoDBForm*>(form->GetMasterBrowserForm());
        EXPECT_NE(boeken, nullptr);
        if (auto* groepen = boeken ? dynamic_cast<TQumoDBForm*>(boeken->GetMasterBrowserForm()) : nullptr) {
            // The main group is chosen before the screen is shown, so that the books under it, and
            // with them the first financial book, are settled by then.
            EXPECT_TRUE(groepen->MainDataSet()->Locate(S("MG_ID"), 1));
        }
        form->show();
        return form;
    }

    // Writes the records into the test's temporary folder and returns the full path. The file is
    // closed when the function returns, so the screen reads complete content. An empty list still
    // writes a line end of two bytes.
    QString Bestand(const QString& naam, const QList<QByteArray>& regels)
    {
        const QString pad = FMap.filePath(naam);
        QFile file(pad);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(regels.join("\r\n") + "\r\n");
        return pad;
    }

    // The stored technical rows of one job in record order, each as movement number, a bar and the
    // record text, for example "1|21..." for article 1 of movement 1.
    QStringList Technisch(int jobId)
    {
        return Rows(S("SELECT J_INTEGER1, J_LONGTEXT1 FROM JOBDATA WHERE J_JOBID = %1 AND J_JOBTYPE = 1 AND "
                      "J_TYPERECORD = 2 ORDER BY J_ID")
                        .arg(jobId));
    }

    // A fresh folder for each test, removed with its files when the fixture is destroyed.
    QTemporaryDir FMap;
};

TEST_F(CodaSchermTest, ReadsAFileUnderTheFirstFinancialBook)
{
    TCodaForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), S("Fact : Binnenkomende betalingen (Coda 128) : verwerking"));
    EXPECT_EQ(form->GetMasterBrowserForm()->ClassName(), S("ToDetailboekSelFinanForm"));
    // The tests that insert payment documents use this same book id, 5.
    EXPECT_EQ(form->FinancieelboekId(), 5);
    EXPECT_EQ(form->Bankrekening(), S("539007547034"));
    EXPECT_EQ(form->LBRekening->text(), S("539007547034"));
    EXPECT_EQ(form->EJaar->text(), S("2026"));
    EXPECT_EQ(form->EMaand->text(), S("12"));
    EXPECT_EQ(form->DEDatum->date(), QDate(2026, 12, 17));
    EXPECT_FALSE(form->BVoorbereid->isEnabled());

    form->EBestand->setText(Bestand(S("coda.txt"), {Hoofding("311299"), OudSaldo(),
                                                     Beweging("0001", "1", "000000000012500", "00150000"),
                                                     Eindopname("000002", "000000000012500", "000000000000000")}));
    // The first choice stands for version 2, which matches the header written here.
    form->CVersie->setCurrentIndex(0);
    ASSERT_TRUE(form->BVoorbereid->isEnabled());
    EXPECT_EQ(form->Bestand(), S("coda.txt"));
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_TRUE(form->FormaatOk());
    EXPECT_TRUE(form->BankrekeningOk());
    EXPECT_EQ(form->LBDatumAanmaak->text(), S("31/12/1999"));
    // Reading replaces the proposed date of 17 December 2026 by the creation date in the file.
    EXPECT_EQ(form->DEDatum->date(), QDate(1999, 12, 31));
    EXPECT_EQ(form->LBNaam->text().trimmed(), S("DE ZONNEBLOEM"));
    EXPECT_EQ(form->LBRekeningBegunstigde->text(), S("BE68539007547034"));
    // The old balance and the movement make 2; the technical rows below number 4 because header
    // and trailer are stored as well.
    EXPECT_EQ(form->LBVolgensProgramma->text(), S("2"));
    EXPECT_EQ(form->LBAantal->text(), S("2"));
    EXPECT_EQ(form->LBTotaalProgramma->text(), S("-12.50"));
    EXPECT_EQ(form->LBTotaal->text(), S("-12.50"));
    EXPECT_EQ(form->LBAfschriftVan->text(), S("12"));
    const QStringList rijen = Technisch(form->JobId());
    ASSERT_EQ(rijen.size(), 4);
    EXPECT_TRUE(rijen[2].startsWith(S("1|21"))) << rijen[2].toStdString();
    EXPECT_TRUE(rijen[3].startsWith(S("0|9"))) << rijen[3].toStdString();

    // A second read replaces the rows of the first.
    form->BVoorbereid->click();
    // Still 4 and not 8: the earlier rows of the job are removed before the new ones are written.
    EXPECT_EQ(Technisch(form->JobId()).size(), 4);

    // Closing the screen, once the user agrees to leave the file unbooked,
    // cleans its rows.
    const int jobId = form->JobId();
    // The answer must be ready before close(), which asks its question during the call. The job
    // number was taken beforehand so that the rows can be looked up without the closed form.
    FDialogs.ExpectQuestion(mrYes, S("Coda-bestand nog niet verwerkt. Wenst u toch het programma te verlaten ?"));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(Technisch(jobId).size(), 0);
}

TEST_F(CodaSchermTest, AFaultLeavesTheRowsSoFarUnbookable)
{
    TCodaForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->EBestand->setText(Bestand(S("fout.txt"), {Hoofding(), OudSaldo(), NieuwSaldo()}));
    form->CVersie->setCurrentIndex(0);
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Ongeldig Coda-128 betalingsbestand. Identificatie van de eindopname is niet 9. (8)")});
    EXPECT_FALSE(form->FormaatOk());
    // Header, old balance and new balance were stored before the missing trailer was noticed. The
    // labels with counts are not filled after a fault.
    EXPECT_EQ(Technisch(form->JobId()).size(), 3);
    EXPECT_EQ(form->LBVolgensProgramma->text(), QString());

    FDialogs.Clear();
    form->EBestand->setText(Bestand(S("leeg.txt"), {}));
    // Bestand() leaves a line end even without records, so the file is cut to zero bytes to get a
    // truly empty one.
    QFile(form->EBestand->text()).resize(0);
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList{S("Het bestand is leeg")});
    // The three rows of the previous faulty file are gone too, although this read produced none of
    // its own.
    EXPECT_EQ(Technisch(form->JobId()).size(), 0);
}

TEST_F(CodaSchermTest, AnotherAccountIsNotBookable)
{
    TCodaForm* form = Open();
    ASSERT_NE(form, nullptr);
    form->EBestand->setText(
        Bestand(S("ander.txt"), {Hoofding(), OudSaldo("012", "BE71096123456769"), Eindopname("000001", "0", "0")}));
    form->CVersie->setCurrentIndex(0);
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(),
              QStringList{S("Bankrekening van het financieel detailboek komt niet overeen met dat van het coda-bestand.")});
    // Format and account are judged apart: the file is sound in structure, but its account
    // 096123456769 is not the 539007547034 of the book.
    EXPECT_TRUE(form->FormaatOk());
    EXPECT_FALSE(form->BankrekeningOk());
}

TEST_F(CodaSchermTest, AsksAboutAFileReadBefore)
{
    TCodaForm* form = Open();
    ASSERT_NE(form, nullptr);
    const QList<QByteArray> regels{Hoofding(), OudSaldo(), Eindopname("000001", "0", "0")};

    // The name says it was processed: asked even when no booking of it exists.
    form->EBestand->setText(Bestand(S("Verwerkt_coda.txt"), regels));
    form->CVersie->setCurrentIndex(0);
    FDialogs.ExpectQuestion(mrNo, S("Het bestand is mogelijk reeds verwerkt. Verder ?"));
    form->BVoorbereid->click();
    // Answering no stops the read before a technical row is stored.
    EXPECT_TRUE(Technisch(form->JobId()).isEmpty());

    // A payment document whose description starts with the name; a "_" or
    // "%" in the name matches only itself.
    Exec(S("INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE, PD_DESCRIPTION) "
           "VALUES (9001, 5, 2026, 3, 7, '2026-03-02', 'a_b.txt betaling'), "
           "(9002, 5, 2026, 4, 8, '2026-04-02', 'aXb.txt betaling')"));
    FDialogs.Clear();
    form->EBestand->setText(Bestand(S("aXb.txt"), regels));
    // The question names year, month in two digits and document number of the booking found, here
    // row 9002.
    FDialogs.ExpectQuestion(mrNo, S("Het bestand werd reeds verwerkt in document 2026-04 8. Verder ?"));
    form->BVoorbereid->click();
    EXPECT_TRUE(Technisch(form->JobId()).isEmpty());

    FDialogs.Clear();
    // Taken as a wildcard, this name would match both descriptions inserted above. Matched
    // literally it finds neither, so no question comes and the three records are read.
    form->EBestand->setText(Bestand(S("a%b.txt"), regels));
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_EQ(Technisch(form->JobId()).size(), 3);
}

TEST_F(CodaSchermTest, TheNextDocumentNumberLooksAtTheWholeYear)
{
    Exec(S("INSERT INTO PAYMDOC (PD_ID, PD_DETAILBOOK_FK, PD_YEAR, PD_MONTH, PD_DOCUMENT, PD_DATE, PD_DESCRIPTION) "
           "VALUES (9001, 5, 2026, 3, 5000, '2026-03-02', 'x')"));
    TCodaForm* form = Open();
    ASSERT_NE(form, nullptr);
    // The screen opens on month 12 while document 5000 lies in month 3, so numbering per month
    // would have given 1. The row is inserted before Open() because the number is already proposed
    // on opening.
    EXPECT_EQ(form->EDocument->text(), S("5001"));
    form->EJaar->setText(S("2031"));
    // Works out the number again for the year now in the field; 2031 has no documents and starts
    // at 1.
    form->LaatsteDocument();
    EXPECT_EQ(form->EDocument->text(), S("1"));
}

TEST_F(CodaSchermTest, ReadsTheDemoStatement)
{
    TCodaForm* form = Open();
    ASSERT_NE(form, nullptr);
    const QString kopie = FMap.filePath(S("coda_202612.cod"));
    // The screen works on a copy in the temporary folder, which leaves the shared demo file
    // untouched.
    ASSERT_TRUE(QFile::copy(Testpaths::Path(Testpaths::DemoImportDir, "/coda_202612.cod"), kopie));
    form->EBestand->setText(kopie);
    form->CVersie->setCurrentIndex(0);
    form->BVoorbereid->click();
    EXPECT_EQ(FDialogs.Texts(), QStringList());
    EXPECT_TRUE(form->FormaatOk());
    EXPECT_TRUE(form->BankrekeningOk());
    EXPECT_EQ(form->LBDatumAanmaak->text(), S("02/12/2026"));
    EXPECT_EQ(form->LBVolgensProgramma->text(), S("9"));
    EXPECT_EQ(form->LBAantal->text(), S("9"));
    EXPECT_EQ(form->LBTotaalProgramma->text(), S("729.50"));
    EXPECT_EQ(form->LBTotaal->text(), S("729.50"));
    // The 9 counted records plus header and trailer.
    EXPECT_EQ(Technisch(form->JobId()).size(), 11);
}

TEST_F(CodaSchermTest, KeepsItsChoicesAndThePackagesQuickEntry)
{
    {
        TCodaForm* form = Open();
        ASSERT_NE(form, nullptr);
        form->CVersie->setCurrentIndex(0);
        form->CAanpassenL->setCurrentIndex(0);
        // This setting is shared by the whole package, not held by the form. Closing the screen
        // has to save it along with the two choices; no file was read, so no question is prepared
        // for the close.
        Frmodbk::DetailboekSnelingave = true;
        form->close();
    }
    // Put back to false so that the true found after reopening can come just from what was saved.
    Frmodbk::DetailboekSnelingave = false;
    TCodaForm* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CVersie->currentIndex(), 0);
    EXPECT_EQ(form->CAanpassenL->currentIndex(), 0);
    EXPECT_TRUE(Frmodbk::DetailboekSnelingave);
    // Reset again, because a static value would carry over into later tests in the same process.
    Frmodbk::DetailboekSnelingave = false;
}

} // namespace
