// The file of received payments: one message of 40-character lines.

#include "formats/Betaling.h"

#include <QBuffer>
#include <QString>

#include <gtest/gtest.h>

namespace {

QString DataFile(const char* name)
{
    return QStringLiteral(QUMO_TEST_DATA_DIR "/formats/") + QLatin1String(name);
}

TBetalingLijn* Line(TBetaling& betaling, int index)
{
    return dynamic_cast<TBetalingLijn*>(betaling.GetBericht(0)->GetLine(index));
}

} // namespace

TEST(Betaling, ThreeLinesFormOneMessageWithoutEndLine)
{
    TBetaling betaling;
    EXPECT_FALSE(betaling.FirstSeen());
    betaling.LoadFromFile(DataFile("betalingen.txt"));
    EXPECT_EQ(betaling.GetErrorCount(), 0) << betaling.Errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(betaling.GetBerichtCount(), 1);
    EXPECT_TRUE(betaling.FirstSeen());
    TBericht* bericht = betaling.GetBericht(0);
    EXPECT_EQ(bericht->BerichtDescription(), QStringLiteral("Betaling"));
    EXPECT_TRUE(bericht->EindeBerichtTypeLijn().IsNil());
    ASSERT_EQ(bericht->GetLineCount(), 3);

    TBetalingLijn* een = Line(betaling, 0);
    ASSERT_NE(een, nullptr);
    EXPECT_EQ(een->LineType(), QStringLiteral("BETALINGLIJN"));
    EXPECT_EQ(een->DocumentNummer(), QStringLiteral("0000012345"));
    EXPECT_EQ(een->GestructureerdNummer(), QStringLiteral("123456789002"));
    EXPECT_EQ(een->DatumOntvangst(), QDate(2025, 3, 14));
    EXPECT_EQ(een->TekenBedrag(), QLatin1Char('+'));
    EXPECT_DOUBLE_EQ(een->BedragOntvangen(), 123.45);
    EXPECT_TRUE(een->GetLine().isEmpty());

    // 29 February of a year that is no leap year, cents that are no number.
    TBetalingLijn* twee = Line(betaling, 1);
    EXPECT_EQ(twee->DatumOntvangst(), QDate(2023, 2, 28));
    EXPECT_DOUBLE_EQ(twee->BedragOntvangen(), 1234.0);

    TBetalingLijn* drie = Line(betaling, 2);
    EXPECT_FALSE(drie->DatumOntvangst().isValid());
    EXPECT_EQ(drie->TekenBedrag(), QLatin1Char('-'));
    EXPECT_DOUBLE_EQ(drie->BedragOntvangen(), 1.0);
}

TEST(Betaling, LinesAreParsedFieldByField)
{
    struct Case
    {
        const char* what;
        const char* line;
        const char* document;
        const char* ogm;
        QDate datum;
        QChar teken;
        double bedrag;
    };
    const Case cases[] = {
        {"leap year keeps the 29th", "000000000100000000009720240229+000000001", "0000000001", "000000000097",
         QDate(2024, 2, 29), QLatin1Char('+'), 0.01},
        {"31 February", "AB        12345678901220230231-123456789", "AB        ", "123456789012",
         QDate(2023, 2, 28), QLatin1Char('-'), 1234567.89},
        {"zero month gives no date", "X         Y           20250014+000000050", "X         ", "Y           ",
         QDate(), QLatin1Char('+'), 0.5},
        {"letters in the year", "1         2           2O250314 000000099", "1         ", "2           ", QDate(),
         QLatin1Char(' '), 0.99},
        {"only the document", "0000012348", "0000012348", "", QDate(), QChar(), 0.0},
        {"up to the date", "000001234812345678900220250314", "0000012348", "123456789002", QDate(2025, 3, 14), QChar(),
         0.0},
        {"sign, half an amount", "000001234812345678900220250314+00001", "0000012348", "123456789002",
         QDate(2025, 3, 14), QLatin1Char('+'), 1.0},
        {"empty line", "", "", "", QDate(), QChar(), 0.0},
    };
    for (const Case& c : cases) {
        TBetaling betaling;
        auto* bericht = new TBetalingBericht(&betaling);
        auto* lijn = TZendingLijn::Create<TBetalingLijn>(&betaling, bericht);
        lijn->SetAsString(QString::fromLatin1(c.line));
        EXPECT_EQ(lijn->DocumentNummer(), QLatin1String(c.document)) << c.what;
        EXPECT_EQ(lijn->GestructureerdNummer(), QLatin1String(c.ogm)) << c.what;
        EXPECT_EQ(lijn->DatumOntvangst(), c.datum) << c.what;
        EXPECT_EQ(lijn->TekenBedrag(), c.teken) << c.what;
        EXPECT_DOUBLE_EQ(lijn->BedragOntvangen(), c.bedrag) << c.what;
        EXPECT_EQ(lijn->GetErrorCount(), 0) << c.what;
    }
}

TEST(Betaling, ShortLinesStillLoad)
{
    TBetaling betaling;
    QByteArray bytes("000001234512345678900220250314+000012345\n0000012348\n");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    betaling.LoadFromStream(buffer);
    ASSERT_EQ(betaling.GetBerichtCount(), 1);
    ASSERT_EQ(betaling.GetBericht(0)->GetLineCount(), 2);
    TBetalingLijn* kort = Line(betaling, 1);
    EXPECT_EQ(kort->DocumentNummer(), QStringLiteral("0000012348"));
    EXPECT_FALSE(kort->DatumOntvangst().isValid());
    EXPECT_DOUBLE_EQ(kort->BedragOntvangen(), 0.0);
    // The length check of the file belongs to the shipment.
    ASSERT_EQ(betaling.GetErrorCount(), 1);
    EXPECT_EQ(betaling.GetError(0), QStringLiteral("Lijn 2 is te kort: 10 tekens in plaats van 40"));
}

// A date that does not exist used to stop the whole import; now that line
// is reported without a date and the other payments load.
TEST(Betaling, NonexistentDateIsReportedAndTheRestLoads)
{
    TBetaling betaling;
    betaling.LoadFromFile(DataFile("betalingen_31april.txt"));
    ASSERT_EQ(betaling.GetBerichtCount(), 1);
    ASSERT_EQ(betaling.GetBericht(0)->GetLineCount(), 3);
    ASSERT_EQ(betaling.GetErrorCount(), 1);
    EXPECT_EQ(betaling.GetError(0), QStringLiteral("Lijn 2: ongeldige datum van ontvangst \"20250431\""));

    TBetalingLijn* fout = Line(betaling, 1);
    EXPECT_FALSE(fout->DatumOntvangst().isValid());
    EXPECT_EQ(fout->DocumentNummer(), QStringLiteral("0000012350"));
    EXPECT_DOUBLE_EQ(fout->BedragOntvangen(), 25.0);
    EXPECT_EQ(fout->GetErrorCount(), 1);
    EXPECT_EQ(Line(betaling, 0)->DatumOntvangst(), QDate(2025, 3, 14));
    EXPECT_EQ(Line(betaling, 2)->DocumentNummer(), QStringLiteral("0000012347"));
}

TEST(Betaling, MessageTypes)
{
    TBetaling betaling;
    EXPECT_EQ(betaling.ExtractBerichtType(QStringLiteral("x")), QStringLiteral("BERICHT"));
    EXPECT_EQ(betaling.ExtractBerichtType(QStringLiteral("x")), QString());
    EXPECT_TRUE(betaling.BerichtTypeClass(QStringLiteral("BERICHT")) == BerichtClass<TBetalingBericht>());
    EXPECT_TRUE(betaling.BerichtTypeClass(QString()).IsNil());
    EXPECT_EQ(betaling.LineLength(), 40);
    EXPECT_EQ(betaling.LineSeparator(), QByteArray("\n"));
}
