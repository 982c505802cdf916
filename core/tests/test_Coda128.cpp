// The 128-character payment-order file, compared byte for byte with files
// laid out by hand from the bank's record layout.

#include "formats/Coda128.h"

#include "comn/Qumoutils.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <limits>

namespace {

// If the file cannot be opened this records a failure and carries on. readAll then gives an empty
// array, so the comparison in the caller fails too, and the message here tells why.
QByteArray Fixture(const char* name)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/formats/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return file.readAll();
}

QByteArray Save(TCodaZending& zending)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zending.SaveToStream(buffer);
    return buffer.data();
}

// What the refund screen does for the ordering party.
TCodaBeginOpname* Begin(TCodaZending& zending, TCodaBericht*& bericht)
{
    // Handed back through the reference because the payment lines and the end line must be added
    // to this same message.
    bericht = new TCodaBericht(&zending);
    auto* begin = TZendingLijn::Create<TCodaBeginOpname>(&zending, bericht);
    // A new begin line carries today's date, so without a fixed one the output would match the
    // fixture files on a single day.
    begin->SetDatumOpmaak(QDate(2025, 3, 14));
    begin->SetCodenummerBank(734);
    begin->SetRekeningNummer(734012345678);
    begin->SetNaam(QStringLiteral("Academie Beeldende Kunst"));
    begin->SetAdres(QStringLiteral("Kerkstraat 12/b"));
    begin->SetPostnummer(QStringLiteral("2000"));
    begin->SetLokaliteit(QStringLiteral("Antwerpen"));
    return begin;
}

// Adds one payment as the screen would: one record, or two when the message does not fit in the
// first. Call it after Begin and before creating the end line, since the lines are expected in the
// file in that order.
void Payment(TCodaZending& zending, TCodaBericht* bericht, int volgnummer, qint64 rekening, double bedrag,
             const QString& naam, const QString& mededeling)
{
    auto* een = TZendingLijn::Create<TCodaGegevensOpname1>(&zending, bericht);
    een->SetVolgnummer(TNumeric4(volgnummer));
    een->SetAardcode(3);
    een->SetRekeningNummer(rekening);
    // Rounds instead of truncating: a product such as bedrag * 100 can land just below the whole
    // number as a double, and truncation would then lose a cent.
    een->SetBedrag(qRound64(bedrag * 100));
    een->SetBegunstigde(naam);
    een->SetMededeling(mededeling.left(53));
    // A message of exactly 53 characters gets no second record. One of 60 is split into 53 and 7,
    // and anything beyond 106 is dropped by the mid below.
    if (mededeling.size() > 53) {
        auto* twee = TZendingLijn::Create<TCodaGegevensOpname2>(&zending, bericht);
        // The second record repeats the number of the first, which marks the two as one payment.
        twee->SetVolgnummer(TNumeric4(volgnummer));
        twee->SetMededeling(mededeling.mid(53, 53));
    }
}

} // namespace

TEST(Coda128, OnePaymentWithAShortMessage)
{
    TCodaZending zending;
    TCodaBericht* bericht = nullptr;
    Begin(zending, bericht);
    Payment(zending, bericht, 1, 1234567890, 12.34, QStringLiteral("Jan Peeters"),
            QStringLiteral("Terugbetaling inschrijving"));
    auto* eind = TZendingLijn::Create<TCodaEindOpname>(&zending, bericht);
    eind->SetAfgever(0);

    const QByteArray bytes = Save(zending);
    EXPECT_EQ(bytes, Fixture("coda128_een_betaling.txt"));
    // The amount sits at positions 36-47 of the "1" record.
    EXPECT_EQ(bytes.mid(130 + 35, 12), QByteArray("000000001234"));
    // No execution date.
    EXPECT_EQ(bytes.mid(16, 6), QByteArray("000000"));
    // The totals come from the payment lines of the message; the test sets none of them on the end
    // line itself.
    EXPECT_EQ(eind->Gegevensopnamen(), 1);
    EXPECT_EQ(eind->Betalingsopdrachten(), 1);
    EXPECT_EQ(eind->TotaalBedrag(), 1234);
    EXPECT_EQ(eind->TotaalRekeningen(), 1234567890);
    // An empty reference is twelve blanks.
    EXPECT_EQ(eind->GetFieldValues(7), QString(12, QLatin1Char(' ')));
}

TEST(Coda128, LongMessageAddsASecondRecordCountedAsLineOnly)
{
    TCodaZending zending;
    TCodaBericht* bericht = nullptr;
    TCodaBeginOpname* begin = Begin(zending, bericht);
    begin->SetDatumuitvoering(QDate(2025, 3, 20));
    const QString mededeling = QStringLiteral("Terugbetaling cursus keramiek 2024-2025 factuur 2025/0001239");
    // Guards the test itself: a shortened text of 53 characters or fewer would no longer produce
    // the second record this test is about.
    ASSERT_EQ(mededeling.size(), 60);
    Payment(zending, bericht, 1, 63987654321, 125.0, QStringLiteral("Vanderstraeten-Verbruggen Anna"), mededeling);
    Payment(zending, bericht, 2, 1234567890, 12.34, QStringLiteral("Jan Peeters"), QStringLiteral("Kortingsbon"));
    auto* eind = TZendingLijn::Create<TCodaEindOpname>(&zending, bericht);
    eind->Setreferte(QStringLiteral("betalingen_2025.txt"));

    EXPECT_EQ(Save(zending), Fixture("coda128_lange_mededeling.txt"));
    // Counts records: two for the first payment and one for the second. The next line counts
    // payments, so the extra message record must not raise it.
    EXPECT_EQ(eind->Gegevensopnamen(), 3);
    EXPECT_EQ(eind->Betalingsopdrachten(), 2);
    // 125,00 and 12,34 euro in cents: 12500 + 1234. Had the second record of the first payment
    // been counted as well, 12500 would have been added twice.
    EXPECT_EQ(eind->TotaalBedrag(), 13734);
    EXPECT_EQ(bericht->GetLine(1)->GetFieldValues(7), QStringLiteral("Vanderstraeten-Verbruggen "));
}

TEST(Coda128, SavedFileMatchesTheStream)
{
    TCodaZending zending;
    TCodaBericht* bericht = nullptr;
    Begin(zending, bericht);
    Payment(zending, bericht, 1, 1234567890, 12.34, QStringLiteral("Jan Peeters"),
            QStringLiteral("Terugbetaling inschrijving"));
    // Nothing is set on the end line, yet the same fixture must come out as in the first test,
    // which sets Afgever to 0 explicitly.
    TZendingLijn::Create<TCodaEindOpname>(&zending, bericht);
    const QString path = QString::fromLocal8Bit(::testing::TempDir().c_str()) + QStringLiteral("/coda128_test.txt");
    zending.SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Fixture("coda128_een_betaling.txt"));
    file.remove();
}

TEST(Coda128, Formatters)
{
    struct Case
    {
        qint64 value;
        int width;
        const char* expected;
    };
    // Negative numbers become zeros, and numbers that are too long keep their leading digits:
    // 123456 in a width of 4 gives 1234. For an amount this would be ruinous, as 1000000000000 in
    // a width of 12 comes out ten times too small; hence the refusal in SetBedrag tested below.
    const Case numbers[] = {
        {1234, 12, "000000001234"}, {-1, 4, "0000"}, {-999999, 2, "00"}, {0, 3, "000"},
        {123456, 4, "1234"}, {999999999999999LL, 15, "999999999999999"}, {1000000000000LL, 12, "100000000000"},
    };
    for (const Case& c : numbers)
        EXPECT_EQ(TCodaCustomLijn::CodaNumber(c.value, c.width), QLatin1String(c.expected)) << c.value;

    EXPECT_EQ(TCodaCustomLijn::CodaString(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
    EXPECT_EQ(TCodaCustomLijn::CodaString(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(TCodaCustomLijn::CodaString(QString(), 3), QStringLiteral("   "));
    EXPECT_EQ(TCodaCustomLijn::CodaDate(QDate(2025, 1, 5)), QStringLiteral("050125"));
    // An invalid date gives six zeros, which is how an execution date that was not set ends up in
    // the file.
    EXPECT_EQ(TCodaCustomLijn::CodaDate(QDate()), QStringLiteral("000000"));
    EXPECT_EQ(TCodaCustomLijn::Spaces(3), QStringLiteral("   "));
}

TEST(Coda128, EveryLineIs128BytesWhateverTheValues)
{
    TCodaZending zending;
    auto* bericht = new TCodaBericht(&zending);
    auto* begin = TZendingLijn::Create<TCodaBeginOpname>(&zending, bericht);
    // The emoji takes two UTF-16 units in a QString and the accented letters one each. However
    // each is converted, the line has to keep its length in bytes, so padding and cutting must
    // agree with the encoding.
    begin->SetNaam(QStringLiteral("Ève Ødegård 😀 with a much longer name than fits"));
    begin->SetRekeningNummer(-5);
    auto* een = TZendingLijn::Create<TCodaGegevensOpname1>(&zending, bericht);
    // Longer than the 53 characters of the field and outside Latin-1, so both the cut and the
    // encoding are put to the test.
    een->SetMededeling(QString(80, QChar(0x20AC)));
    auto* twee = TZendingLijn::Create<TCodaGegevensOpname2>(&zending, bericht);
    twee->SetVolgnummer(-3);
    TZendingLijn::Create<TCodaEindOpname>(&zending, bericht);

    const QList<QByteArray> lines = Save(zending).split('\n');
    ASSERT_EQ(lines.size(), 5); // four lines and the empty rest after the last LF
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i].size(), 129) << "line " << i; // with its CR
    // A negative number other than an amount is written as zeros.
    EXPECT_EQ(lines[0].mid(26, 12), QByteArray("000000000000"));
    EXPECT_EQ(lines[2].mid(1, 4), QByteArray("0000"));
    // Offset 74 lies within the message; the three bytes 80 show that a euro sign takes one byte
    // there.
    EXPECT_EQ(lines[1].mid(74, 3), QByteArray("\x80\x80\x80"));
}

// Money must arrive as ordered: an amount the 12-digit field cannot hold as
// it is is refused when set, instead of being written as zeros or cut while
// the end record counts it.
TEST(Coda128, AmountsOutsideTheFieldAreRefused)
{
    TCodaZending zending;
    auto* bericht = new TCodaBericht(&zending);
    auto* een = TZendingLijn::Create<TCodaGegevensOpname1>(&zending, bericht);
    een->SetVolgnummer(7);
    // The expected texts also test the formatting of cents. -1 must give "-0,01", where the sign
    // is easily lost because the whole part is zero, and the largest qint64 must keep its last
    // digits, which a detour through double would round away.
    const struct
    {
        qint64 cent;
        const char* fout;
    } cases[] = {
        {-1, "Betaling 7: het bedrag -0,01 euro is negatief; een betalingsopdracht kan enkel positieve bedragen "
             "overschrijven"},
        {-123456, "Betaling 7: het bedrag -1234,56 euro is negatief; een betalingsopdracht kan enkel positieve "
                  "bedragen overschrijven"},
        {1000000000000LL, "Betaling 7: het bedrag 10000000000,00 euro is te groot voor een betalingsopdracht "
                          "(hoogstens 9999999999,99 euro)"},
        {std::numeric_limits<qint64>::max(), "Betaling 7: het bedrag 92233720368547758,07 euro is te groot voor een "
                                             "betalingsopdracht (hoogstens 9999999999,99 euro)"},
    };
    // A valid amount goes in first, so that the check after each refusal can tell an untouched
    // value from a cleared one.
    een->SetBedrag(1234);
    for (const auto& c : cases) {
        try {
            een->SetBedrag(c.cent);
            ADD_FAILURE() << "accepted " << c.cent;
        } catch (const EQumoError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.fout));
        }
        EXPECT_EQ(een->Bedrag(), 1234) << "the amount stays as it was";
    }
    // The edges of the field.
    een->SetBedrag(0);
    EXPECT_EQ(een->GetFieldValues(6), QStringLiteral("000000000000"));
    // Twelve nines is the largest number the field can hold; one cent more is the third refused
    // case above.
    een->SetBedrag(999999999999LL);
    EXPECT_EQ(een->GetFieldValues(6), QStringLiteral("999999999999"));
}

// Amounts that fit one by one but not together: the end record cannot hold
// their total, so the file is refused and an existing one left as it was.
TEST(Coda128, ATotalTooLargeForTheEndRecordIsRefused)
{
    TCodaZending zending;
    TCodaBericht* bericht = nullptr;
    Begin(zending, bericht);
    // Exactly the largest amount that SetBedrag accepts. The one cent of the next payment brings
    // the total to 1000000000000, thirteen digits for a field of twelve.
    Payment(zending, bericht, 1, 1234567890, 9999999999.99, QStringLiteral("Jan Peeters"), QStringLiteral("Een"));
    Payment(zending, bericht, 2, 1234567890, 0.01, QStringLiteral("Jan Peeters"), QStringLiteral("Twee"));
    auto* eind = TZendingLijn::Create<TCodaEindOpname>(&zending, bericht);
    // The total itself is still computed and can be read; the refusal comes when the message is
    // saved.
    EXPECT_EQ(eind->TotaalBedrag(), 1000000000000LL);
    const QString fout = QStringLiteral("Het totaal van de betalingen (10000000000,00 euro) is te groot voor het "
                                        "eindrecord van de betalingsopdracht (hoogstens 9999999999,99 euro); verdeel de "
                                        "betalingen over meer bestanden");
    try {
        Save(zending);
        ADD_FAILURE() << "saved";
    } catch (const EQumoError& e) {
        EXPECT_EQ(e.Message(), fout);
    }
    const QString path = QString::fromLocal8Bit(::testing::TempDir().c_str()) + QStringLiteral("/coda128_totaal.txt");
    {
        // The inner block closes the file, so the old content is on disk and the handle released
        // before SaveToFile is tried on the same path.
        QFile bestaand(path);
        ASSERT_TRUE(bestaand.open(QIODevice::WriteOnly));
        bestaand.write("vorige versie\n");
    }
    EXPECT_THROW(zending.SaveToFile(path), EQumoError);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // For the old content to survive, the total has to be checked before the target file is opened
    // for writing, since opening it would already empty it.
    EXPECT_EQ(file.readAll(), QByteArray("vorige versie\n"));
    file.remove();
}

TEST(Coda128, InitialValuesNamesAndUnknownFields)
{
    TCodaZending zending;
    auto* bericht = new TCodaBericht(&zending);
    auto* begin = TZendingLijn::Create<TCodaBeginOpname>(&zending, bericht);
    EXPECT_EQ(begin->DatumOpmaak(), QDate::currentDate());
    EXPECT_EQ(begin->ToepassingsCode(), 1);
    EXPECT_EQ(begin->VersieCode(), QStringLiteral("5"));
    EXPECT_EQ(begin->GetFieldNames(6), QStringLiteral("Codenumer bank"));
    EXPECT_EQ(begin->GetFieldNames(18), QStringLiteral("VersieCode"));
    // Field numbers run from 1 to GetFieldCount(), here 18. A number just outside that range, 0 or
    // 19, gives "?" instead of an error.
    EXPECT_EQ(begin->GetFieldValues(19), QStringLiteral("?"));
    EXPECT_EQ(begin->GetFieldValues(0), QStringLiteral("?"));
    EXPECT_EQ(begin->LineType(), QStringLiteral("0"));
    EXPECT_EQ(begin->GetFieldCount(), 18);

    auto* een = TZendingLijn::Create<TCodaGegevensOpname1>(&zending, bericht);
    EXPECT_EQ(een->Volgnummer(), 1);
    EXPECT_EQ(een->Aardcode(), 3);
    EXPECT_EQ(een->GetFieldNames(4), QStringLiteral("Blanco"));
    EXPECT_EQ(een->GetFieldValues(11), QStringLiteral("?"));
    const QString before = een->GetLine();
    // A line is composed from its fields, so assigning text to it changes nothing.
    een->SetLine(QString(128, QLatin1Char('7')));
    EXPECT_EQ(een->GetLine(), before);

    auto* twee = TZendingLijn::Create<TCodaGegevensOpname2>(&zending, bericht);
    EXPECT_EQ(twee->GetFieldNames(8), QStringLiteral("Kostencode"));
    EXPECT_EQ(twee->GetFieldNames(9), QStringLiteral("Blanco's"));
    EXPECT_EQ(twee->GetFieldCount(), 9);

    auto* eind = TZendingLijn::Create<TCodaEindOpname>(&zending, bericht);
    EXPECT_EQ(eind->GetFieldNames(6), QStringLiteral("Identificatie"));
    EXPECT_EQ(eind->GetFieldNames(5), QStringLiteral("Totaal rekeningnrs"));
    EXPECT_EQ(eind->GetFieldValues(9), QStringLiteral("?"));
    EXPECT_EQ(eind->Identificatie(), 9);

    EXPECT_EQ(bericht->BerichtDescription(), QStringLiteral("Betalingsopdracht Coda 128"));
    EXPECT_TRUE(bericht->LineTypeClass(QStringLiteral("2")) == LijnClass<TCodaGegevensOpname2>());
    // An unknown line type gives a nil class, which a caller has to test for before creating a
    // line from it.
    EXPECT_TRUE(bericht->LineTypeClass(QStringLiteral("3")).IsNil());
    EXPECT_TRUE(bericht->EindeBerichtTypeLijn() == LijnClass<TCodaEindOpname>());
    // The message type is "0" even for a line that starts with 9, and the check below finds
    // TCodaBericht for an empty type as well: neither call depends on recognising its input here.
    EXPECT_EQ(zending.ExtractBerichtType(QStringLiteral("9xyz")), QStringLiteral("0"));
    EXPECT_TRUE(zending.BerichtTypeClass(QStringLiteral("")) == BerichtClass<TCodaBericht>());
}
