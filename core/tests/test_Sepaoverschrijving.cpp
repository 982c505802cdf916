// The shared SEPA credit-transfer writer: the document order, what is left
// out when empty, the counts and amounts, checked against the official
// schema.

#include "formats/Sepaoverschrijving.h"

#include "Xmlschema.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks a written file against the one schema used in this file, so the tests share the same idea
// of a valid document.
bool Geldig(const QString& pad)
{
    return Xmlschema::Geldig(pad, "/sepa/pain.001.001.03.xsd");
}

// Gives a complete header without transfers. With these fields filled in, a refusal or an empty
// element can come only from what a test changes afterwards. The debtor's address stays unset, so
// a test that needs one has to add it.
TSepaOverschrijvingBestand Bestand()
{
    TSepaOverschrijvingBestand b;
    b.MsgId = QStringLiteral("TERUG2026");
    // Hour, minute and second are single digits on purpose: the creation time must come out padded
    // with zeros, as 09:05:07.
    b.Aanmaak = QDateTime(QDate(2026, 12, 20), QTime(9, 5, 7));
    b.Initiator = QStringLiteral("CVO Zonnedal");
    b.PmtInfId = QStringLiteral("034567");
    b.Uitvoering = QDate(2026, 12, 21);
    b.Debiteur = QStringLiteral("CVO Zonnedal");
    b.DebiteurIban = QStringLiteral("BE36734012345681");
    b.DebiteurBic = QStringLiteral("KREDBEBB");
    return b;
}

// Gives a transfer with just the fields set here. BIC, address and message stay empty, which is
// how a test shows that their elements are left out.
TSepaOverschrijving Overschrijving(const char* id, double bedrag)
{
    TSepaOverschrijving o;
    o.EndToEndId = QString::fromLatin1(id);
    o.Bedrag = Currency::FromDouble(bedrag);
    o.Naam = QStringLiteral("Raes Stijn");
    o.Iban = QStringLiteral("BE68539007547034");
    return o;
}

} // namespace

// Puts a bare transfer next to a full one in the same file, so that counting an element tells
// which of the two, or the debtor, has written it.
TEST(Sepaoverschrijving, EmptyAddressesAreLeftOutAndTheFileValidates)
{
    QTemporaryDir map;
    TSepaOverschrijvingBestand b = Bestand();
    // The second line is empty and must not become an element: the debtor brings one AdrLine to
    // the total checked below.
    b.DebiteurAdres.Lijnen = {QStringLiteral("Stationsstraat 40"), QString()};
    // The amount is negative here but must appear in the file as 25, because the writer drops the
    // sign of a transfer.
    TSepaOverschrijving zonder = Overschrijving("97418-1", -25);
    // An address of empty lines and no country is no address.
    zonder.Adres.Lijnen = {QString(), QString()};
    TSepaOverschrijving met = Overschrijving("97420-2", -12.5);
    // The blanks around the BIC must be gone in the file, where the element is compared without
    // them.
    met.Bic = QStringLiteral(" ABNANL2A ");
    met.Adres.Land = QStringLiteral("NL");
    met.Adres.Lijnen = {QStringLiteral("Dorpsstraat 1"), QStringLiteral("1011 Amsterdam")};
    // Ten characters more than the 140 the message may hold, so the file must contain exactly the
    // first 140.
    met.Mededeling = QString(150, QLatin1Char('m'));
    b.Overschrijvingen = {zonder, met};
    const QString pad = map.filePath(QStringLiteral("terug.XML"));
    b.SaveToFile(pad);
    EXPECT_TRUE(Geldig(pad));
    QFile file(pad);
    // Stops the test here, since the checks below would mean nothing on an unread file. The schema
    // check above only notes its failure and goes on.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<NbOfTxs>2</NbOfTxs>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<CreDtTm>2026-12-20T09:05:07</CreDtTm>")));
    // One address from the debtor and one from the second transfer. A third would mean that the
    // address made of empty lines was written after all.
    EXPECT_EQ(xml.count(QStringLiteral("<PstlAdr>")), 2);
    EXPECT_EQ(xml.count(QStringLiteral("<Ctry>")), 1);
    // One line from the debtor plus two from the second transfer.
    EXPECT_EQ(xml.count(QStringLiteral("<AdrLine>")), 3);
    // Only the second transfer has a BIC, so only that one gets a bank element for the creditor.
    EXPECT_EQ(xml.count(QStringLiteral("<CdtrAgt>")), 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("<BIC>ABNANL2A</BIC>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<InstdAmt Ccy=\"EUR\">25</InstdAmt>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<InstdAmt Ccy=\"EUR\">12.5</InstdAmt>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Ustrd>") + QString(140, QLatin1Char('m')) + QStringLiteral("</Ustrd>")));
    // The first transfer has no message and must leave out the whole element, not write an empty
    // one.
    EXPECT_EQ(xml.count(QStringLiteral("<RmtInf>")), 1);

    // No transfers: no payment block.
    b.Overschrijvingen.clear();
    // CreateDocument gives the bytes without a file, which is enough to look at the text.
    const QString leeg = QString::fromUtf8(b.CreateDocument());
    // The name is searched without angle brackets, so a tag that merely starts with it, such as
    // PmtInfId, would also fail the check.
    EXPECT_FALSE(leeg.contains(QStringLiteral("PmtInf")));
    EXPECT_TRUE(leeg.contains(QStringLiteral("<NbOfTxs>0</NbOfTxs>")));
}

TEST(Sepaoverschrijving, AmountsInTheirShortestForm)
{
    EXPECT_EQ(TSepaOverschrijvingBestand::Bedrag(Currency::FromDouble(25)), QStringLiteral("25"));
    EXPECT_EQ(TSepaOverschrijvingBestand::Bedrag(Currency::FromDouble(12.5)), QStringLiteral("12.5"));
    // The zero inside the decimals has to stay, and the thousands get no separator.
    EXPECT_EQ(TSepaOverschrijvingBestand::Bedrag(Currency::FromDouble(1234.05)), QStringLiteral("1234.05"));
    // Bedrag keeps the sign. The positive amounts in a transfer file therefore come from a step
    // outside this function.
    EXPECT_EQ(TSepaOverschrijvingBestand::Bedrag(Currency::FromDouble(-0.1)), QStringLiteral("-0.1"));
}

namespace {

// One character, but two units in a QString: a surrogate pair. A cut that counts units can fall
// between the two halves.
const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// What a transfer file does with values as outside data brings them: each
// file is refused with a Dutch message naming the transfer, or valid
// against the schema; a refused file is never written.
struct TWaardeGeval
{
    QString Naam;
    // Gets both the header and the transfer, so one case can spoil either or both. It has to run
    // before the transfer is put in the file's list.
    std::function<void(TSepaOverschrijvingBestand&, TSepaOverschrijving&)> Zet;
    // Holds only the middle of the message; the test adds the fixed opening and the final full
    // stop.
    QString Weigering; // empty: the file must be valid
    // Pieces of text that a written file must contain; not looked at when the file is refused.
    QStringList Bevat = {};
    // The number of characters the writer must report as replaced. Cuts, removed blanks and
    // changes of case are not counted, so those cases keep 0.
    int Vervangen = 0;
};

QList<TWaardeGeval> WaardeGevallen()
{
    QList<TWaardeGeval> gevallen;
    // A character outside the basic plane at every position around the cuts
    // of the name (70) and the message (140).
    for (int plaats = 66; plaats <= 72; ++plaats)
        gevallen.append({QStringLiteral("naam met emoji op %1").arg(plaats),
                         [plaats](TSepaOverschrijvingBestand&, TSepaOverschrijving& o) {
                             // With 69 letters in front, the emoji takes units 69 and 70 counted
                             // from 0, so a cut after 70 units would split it. The four letters
                             // behind it keep the name too long at every position.
                             o.Naam = QString(plaats, QLatin1Char('n')) + Emoji + QStringLiteral("nnnn");
                         },
                         {}});
    for (int plaats = 136; plaats <= 142; ++plaats)
        gevallen.append({QStringLiteral("mededeling met emoji op %1").arg(plaats),
                         [plaats](TSepaOverschrijvingBestand& b, TSepaOverschrijving& o) {
                             // Two emoji in a row put a pair across the cut at two positions: at
                             // 139 the first one covers units 139 and 140, at 137 the second one
                             // does.
                             o.Mededeling = QString(plaats, QLatin1Char('m')) + Emoji + Emoji;
                             // Halving gives 68 to 71 letters, so the initiator's name meets the
                             // same trouble around 70. At 138 and 139 it has 69 letters before the
                             // pair.
                             b.Initiator = QString(plaats / 2, QLatin1Char('i')) + Emoji;
                         },
                         {}});
    gevallen.append({S("IBAN en BIC met blanco's en kleine letters"),
                     [](TSepaOverschrijvingBestand& b, TSepaOverschrijving& o) {
                         // Blanks inside the number have to go as well as those around it, and the
                         // letters become capitals.
                         o.Iban = S(" be68 5390 0754 7034 ");
                         o.Bic = S(" gkcc bebb ");
                         b.DebiteurIban = S("be36 7340 1234 5681");
                         b.DebiteurBic = S("kredbebb ");
                     },
                     {},
                     {S("<IBAN>BE68539007547034</IBAN>"), S("<IBAN>BE36734012345681</IBAN>"), S("<BIC>GKCCBEBB</BIC>"),
                      S("<BIC>KREDBEBB</BIC>")}});
    gevallen.append({S("land in kleine letters, een ongeldig land valt weg"),
                     [](TSepaOverschrijvingBestand& b, TSepaOverschrijving& o) {
                         o.Adres.Land = S(" nl");
                         o.Adres.Lijnen = {S("Dorpsstraat 1")};
                         // Not a two-letter code. The case expects a valid file rather than a
                         // refusal, so a wrong country does not stop a payment.
                         b.DebiteurAdres.Land = S("België");
                         b.DebiteurAdres.Lijnen = {S("Stationsstraat 40")};
                     },
                     {},
                     {S("<Ctry>NL</Ctry>")}});
    // Currency counts in ten-thousandths, so 123456 is 12.3456 and is rounded to 12.35. The
    // leading > in the expected text makes sure that the whole amount is compared, not just its
    // end.
    gevallen.append({S("bedrag met vier decimalen"),
                     [](TSepaOverschrijvingBestand&, TSepaOverschrijving& o) { o.Bedrag = Currency::FromRaw(123456); },
                     {},
                     {S(">12.35</InstdAmt>")}});
    // Raw -50 is -0.005: the sign is dropped and the half cent rounds up to 0.01, the smallest
    // amount that passes.
    gevallen.append({S("een halve cent gaat naar boven"),
                     [](TSepaOverschrijvingBestand&, TSepaOverschrijving& o) { o.Bedrag = Currency::FromRaw(-50); },
                     {},
                     {S(">0.01</InstdAmt>")}});
    // Raw 49 is 0.0049, which rounds to zero, and a transfer of nothing is refused.
    gevallen.append({S("minder dan een halve cent"),
                     [](TSepaOverschrijvingBestand&, TSepaOverschrijving& o) { o.Bedrag = Currency::FromRaw(49); },
                     S("Overschrijving 1 (Raes Stijn) heeft een bedrag van minder dan een cent")});
    gevallen.append({S("lege referentie en mededeling"),
                     [](TSepaOverschrijvingBestand&, TSepaOverschrijving& o) {
                         o.Referentie = S("   ");
                         o.Mededeling = QString();
                         // An empty identification does not stop the file: the fixed word
                         // NOTPROVIDED takes its place.
                         o.EndToEndId = QString();
                     },
                     {},
                     {S("<EndToEndId>NOTPROVIDED</EndToEndId>")}});
    gevallen.append({S("stuurtekens"),
                     [](TSepaOverschrijvingBestand&, TSepaOverschrijving& o) {
                         // A hexadecimal escape takes in all hexadecimal digits that follow. It
                         // ends after 01 only because S is not one; a name beginning with A to F
                         // would be swallowed in part.
                         o.Naam = S("Raes\x01Stijn");
                         // Carriage return and line feed each become a blank, hence the two blanks
                         // in the expected text, and the blank for the last character is trimmed.
                         // With the one in the name that makes four replacements.
                         o.Mededeling = S("lijn 1\r\nlijn 2\x7f");
                     },
                     {},
                     {S("<Nm>Raes Stijn</Nm>"), S("<Ustrd>lijn 1  lijn 2</Ustrd>")},
                     4});
    // Blanks are forgiven in an IBAN but hyphens are not. The message quotes the value as it was
    // given.
    gevallen.append({S("een IBAN van verkeerde vorm"),
                     [](TSepaOverschrijvingBestand&, TSepaOverschrijving& o) { o.Iban = S("BE68-5390-0754"); },
                     S("Overschrijving 1 (Raes Stijn) heeft geen geldig IBAN ('BE68-5390-0754')")});
    gevallen.append({S("een BIC van verkeerde vorm"),
                     [](TSepaOverschrijvingBestand&, TSepaOverschrijving& o) { o.Bic = S("KRED"); },
                     S("Overschrijving 1 (Raes Stijn) heeft geen geldige BIC ('KRED')")});
    // The control character turns into a blank and trimming leaves nothing, so this counts as no
    // name. The message then has no name to show and says so.
    gevallen.append({S("geen naam"),
                     [](TSepaOverschrijvingBestand&, TSepaOverschrijving& o) { o.Naam = S("\x02 "); },
                     S("Overschrijving 1 (zonder naam) heeft geen naam")});
    gevallen.append({S("geen kenmerk"),
                     [](TSepaOverschrijvingBestand& b, TSepaOverschrijving&) { b.MsgId = S(" "); },
                     S("De groepshoofding heeft geen kenmerk (MsgId)")});
    gevallen.append({S("opdrachtgever zonder BIC"),
                     [](TSepaOverschrijvingBestand& b, TSepaOverschrijving&) { b.DebiteurBic = QString(); },
                     {},
                     {S("<Id>NOTPROVIDED</Id>")}});
    return gevallen;
}

} // namespace

TEST(Sepaoverschrijving, ValuesAreMadeSoundOrTheFileIsRefused)
{
    QTemporaryDir map;
    int n = 0;
    for (const TWaardeGeval& g : WaardeGevallen()) {
        // A fresh header and transfer for each case, so no change carries over to the next.
        TSepaOverschrijvingBestand b = Bestand();
        TSepaOverschrijving o = Overschrijving("97418-1", 25);
        g.Zet(b, o);
        b.Overschrijvingen = {o};
        // The running number gives each case its own file, so a file found after a refusal can
        // only have come from that case.
        const QString pad = map.filePath(QStringLiteral("bestand%1.xml").arg(++n));
        try {
            b.SaveToFile(pad);
            // Reached only when the file was written. A case that should have been refused fails
            // here.
            EXPECT_TRUE(g.Weigering.isEmpty()) << qPrintable(g.Naam);
        } catch (const Exception& e) {
            // Also catches a refusal where none was expected: the expected text then has an empty
            // middle, and the comparison shows the real reason.
            EXPECT_EQ(e.Message(), S("Het bestand voor de bank wordt niet gemaakt: ") + g.Weigering + QLatin1Char('.'))
                << qPrintable(g.Naam);
            EXPECT_FALSE(QFile::exists(pad)) << qPrintable(g.Naam);
            continue;
        }
        EXPECT_TRUE(Geldig(pad)) << qPrintable(g.Naam);
        QFile file(pad);
        // Leaves the whole test, not just this case, so the cases after it are not run.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        for (const QString& stuk : g.Bevat)
            EXPECT_TRUE(xml.contains(stuk)) << qPrintable(g.Naam) << ": " << qPrintable(stuk);
        // No half of a surrogate pair in any text.
        for (qsizetype i = 0; i < xml.size(); ++i) {
            // The bounds are tested first, so that a pair broken at the very end of the text gives
            // a failed check and not a read past the end.
            if (xml.at(i).isHighSurrogate())
                EXPECT_TRUE(i + 1 < xml.size() && xml.at(i + 1).isLowSurrogate()) << qPrintable(g.Naam);
            else if (xml.at(i).isLowSurrogate())
                EXPECT_TRUE(i > 0 && xml.at(i - 1).isHighSurrogate()) << qPrintable(g.Naam);
        }
        EXPECT_EQ(b.Vervangen(), g.Vervangen) << qPrintable(g.Naam);
    }
}

// A file that cannot be written leaves nothing, and an earlier file of the
// same name stays as it was.
TEST(Sepaoverschrijving, AFailingWriteLeavesNoFile)
{
    QTemporaryDir map;
    TSepaOverschrijvingBestand b = Bestand();
    b.Overschrijvingen = {Overschrijving("1", 5)};
    // The folder in this path is never made, so the values are in order and only the writing can
    // fail.
    const QString nergens = map.filePath(QStringLiteral("ontbreekt/terug.xml"));
    EXPECT_THROW(b.SaveToFile(nergens), Exception);
    EXPECT_FALSE(QFile::exists(nergens));

    const QString pad = map.filePath(QStringLiteral("terug.xml"));
    b.SaveToFile(pad);
    QFile eerste(pad);
    ASSERT_TRUE(eerste.open(QIODevice::ReadOnly));
    const QByteArray inhoud = eerste.readAll();
    // Closed before the next save, because on Windows an open file can keep others from replacing
    // it.
    eerste.close();
    // This time the values cause the failure: the refusal must leave the bytes already on disk as
    // they were.
    b.Overschrijvingen.first().Iban = S("XX");
    EXPECT_THROW(b.SaveToFile(pad), Exception);
    QFile tweede(pad);
    ASSERT_TRUE(tweede.open(QIODevice::ReadOnly));
    EXPECT_EQ(tweede.readAll(), inhoud);
}
