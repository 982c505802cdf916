// The file of received payments: one message of 40-character lines.

#include "formats/Betaling.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The name is read as Latin-1 and appended to the formats folder of the test data, so a test
// passes the bare file name.
QString DataFile(const char* name)
{
    return Testpaths::Path(Testpaths::DataDir, "/formats/") + QLatin1String(name);
}

// Looks only in message 0, since a payment file yields a single message. The index counts from 0
// while the error texts count from 1: Line(betaling, 1) is the line reported as "Lijn 2". A line
// of another class comes back as null from the cast, and most callers use the result without
// testing it.
TBetalingLijn* Line(TBetaling& betaling, int index)
{
    return dynamic_cast<TBetalingLijn*>(betaling.GetBericht(0)->GetLine(index));
}

} // namespace

TEST(Betaling, ThreeLinesFormOneMessageWithoutEndLine)
{
    TBetaling betaling;
    // Asked before the load as well, so that the true further down can only come from loading and
    // not from a starting value.
    EXPECT_FALSE(betaling.FirstSeen());
    betaling.LoadFromFile(DataFile("betalingen.txt"));
    // An ASSERT and not an EXPECT, because the calls below reach for message 0 and would go on
    // with a message that is not there.
    ASSERT_EQ(betaling.GetBerichtCount(), 1);
    EXPECT_TRUE(betaling.FirstSeen());
    TBericht* bericht = betaling.GetBericht(0);
    EXPECT_EQ(bericht->BerichtDescription(), QStringLiteral("Betaling"));
    // With no class for an end line nothing in the file closes the message, so all three lines
    // have to end up in it.
    EXPECT_TRUE(bericht->EindeBerichtTypeLijn().IsNil());
    ASSERT_EQ(bericht->GetLineCount(), 3);

    TBetalingLijn* een = Line(betaling, 0);
    ASSERT_NE(een, nullptr);
    EXPECT_EQ(een->LineType(), QStringLiteral("BETALINGLIJN"));
    EXPECT_EQ(een->DocumentNummer(), QStringLiteral("0000012345"));
    EXPECT_EQ(een->GestructureerdNummer(), QStringLiteral("123456789002"));
    EXPECT_EQ(een->DatumOntvangst(), QDate(2025, 3, 14));
    EXPECT_EQ(een->TekenBedrag(), QLatin1Char('+'));
    // The nine digits are cents: 000012345 is 12345 cents, so 123.45.
    EXPECT_DOUBLE_EQ(een->BedragOntvangen(), 123.45);
    // After loading, the raw text can no longer be had from GetLine; only the parsed fields are
    // left to check.
    EXPECT_TRUE(een->GetLine().isEmpty());
    EXPECT_EQ(een->GetErrorCount(), 0);

    // 29 February of a year that is no leap year is the service's end of
    // February. Cents that are no number make the amount wrong, not 1234.00:
    // the line says so and holds no amount.
    TBetalingLijn* twee = Line(betaling, 1);
    EXPECT_EQ(twee->DatumOntvangst(), QDate(2023, 2, 28));
    EXPECT_DOUBLE_EQ(twee->BedragOntvangen(), 0.0);
    // The whole list is compared, which also shows that moving 29 February to the 28th is silent:
    // the amount is the one error on this line.
    EXPECT_EQ(twee->Errors(), QStringList{QStringLiteral("Ongeldig bedrag ontvangen: \"0001234AB\"")});
    // The same fault stands in two lists with two wordings. The line's own text has a colon before
    // the value and no number; the shipment puts "Lijn 2:" in front and drops that colon.
    EXPECT_EQ(betaling.Errors(), QStringList{QStringLiteral("Lijn 2: ongeldig bedrag ontvangen \"0001234AB\"")});

    // Eight zeros: no date.
    TBetalingLijn* drie = Line(betaling, 2);
    EXPECT_FALSE(drie->DatumOntvangst().isValid());
    EXPECT_EQ(drie->TekenBedrag(), QLatin1Char('-'));
    // The amount stays positive although the sign is '-'. The two are separate fields, so code
    // that adds up payments has to apply the sign itself.
    EXPECT_DOUBLE_EQ(drie->BedragOntvangen(), 1.0);
    EXPECT_EQ(drie->GetErrorCount(), 0);
}

// Feeds single lines straight to the parser, without a file. Each row gives the text and all the
// fields expected from it, so a row also shows what a fault in one field leaves intact in the
// others.
TEST(Betaling, LinesAreParsedFieldByField)
{
    struct Case
    {
        const char* what;
        const char* line;
        const char* document;
        const char* ogm;
        // A default QDate stands for "no date" and equals any other null date, so the same
        // comparison serves rows with and without one.
        QDate datum;
        // A default QChar means that no sign was read. It differs from a blank, which is an
        // accepted sign and is kept as ' '.
        QChar teken;
        double bedrag;
        const char* fout; // the line's one error, null when none
    };
    // The full rows have 10 characters of document, 12 of structured number, 8 of date, 1 of sign
    // and 9 of amount. In the second row 20230231 becomes 28 February 2023 and 123456789 becomes
    // 1234567.89. The blank row is written as two literals that the compiler joins: 31 characters
    // plus the 9 of the amount.
    const Case cases[] = {
        {"leap year keeps the 29th", "000000000100000000009720240229+000000001", "0000000001", "000000000097",
         QDate(2024, 2, 29), QLatin1Char('+'), 0.01, nullptr},
        {"31 February", "AB        12345678901220230231-123456789", "AB        ", "123456789012",
         QDate(2023, 2, 28), QLatin1Char('-'), 1234567.89, nullptr},
        {"blanks for no date, blank sign, blanks for leading zeros", "1         2                    " "     1234",
         "1         ", "2           ", QDate(), QLatin1Char(' '), 12.34, nullptr},
        {"zero month is no date", "X         Y           20250014+000000050", "X         ", "Y           ", QDate(),
         QLatin1Char('+'), 0.5, "Ongeldige datum van ontvangst: \"20250014\""},
        {"letters in the year", "1         2           2O250314 000000099", "1         ", "2           ", QDate(),
         QLatin1Char(' '), 0.99, "Ongeldige datum van ontvangst: \"2O250314\""},
        // A line of another length keeps its two texts and nothing else.
        {"only the document", "0000012348", "0000012348", "", QDate(), QChar(), 0.0,
         "Ongeldige lengte van de lijn: 10 tekens in plaats van 40"},
        {"up to the date", "000001234812345678900220250314", "0000012348", "123456789002", QDate(), QChar(), 0.0,
         "Ongeldige lengte van de lijn: 30 tekens in plaats van 40"},
        {"sign, half an amount", "000001234812345678900220250314+00001", "0000012348", "123456789002", QDate(), QChar(),
         0.0, "Ongeldige lengte van de lijn: 36 tekens in plaats van 40"},
        {"empty line", "", "", "", QDate(), QChar(), 0.0, "Ongeldige lengte van de lijn: 0 tekens in plaats van 40"},
    };
    for (const Case& c : cases) {
        // A fresh shipment for each row, so errors of an earlier row cannot show up in a later
        // one.
        TBetaling betaling;
        auto* bericht = new TBetalingBericht(&betaling);
        auto* lijn = TZendingLijn::Create<TBetalingLijn>(&betaling, bericht);
        // This call does the parsing, so the line must already have its shipment and message by
        // then.
        lijn->SetAsString(QString::fromLatin1(c.line));
        // Trailing blanks count here: the document "AB" is expected with its eight blanks, so the
        // texts must not be trimmed.
        EXPECT_EQ(lijn->DocumentNummer(), QLatin1String(c.document)) << c.what;
        EXPECT_EQ(lijn->GestructureerdNummer(), QLatin1String(c.ogm)) << c.what;
        EXPECT_EQ(lijn->DatumOntvangst(), c.datum) << c.what;
        EXPECT_EQ(lijn->TekenBedrag(), c.teken) << c.what;
        EXPECT_DOUBLE_EQ(lijn->BedragOntvangen(), c.bedrag) << c.what;
        // A row without an error expects an empty list, not just the absence of one text, so an
        // unexpected extra error fails too.
        EXPECT_EQ(lijn->Errors(), c.fout ? QStringList{QString::fromLatin1(c.fout)} : QStringList()) << c.what;
    }
}

// Each field garbled in turn in a good line: the line names the field and
// holds nothing read from it; the other fields are read as usual.
TEST(Betaling, EachGarbledFieldIsNamedAndLeftEmpty)
{
    // Counted from 0, the document starts at 0, the structured number at 10, the date at 22, the
    // sign at 30 and the amount at 31. The rows below rely on these offsets.
    const QString goed = QStringLiteral("000001234512345678900220250314+000012345");
    struct Case
    {
        // Counts from 0, while the remarks in the table count from 1: pos 22 is position 23.
        int pos;
        const char* waarde;
        const char* fout; // null: accepted
    };
    // Blanks are judged by field and place. An all-blank date means no date and a blank sign is
    // accepted, but an all-blank amount is refused. In the amount, blanks may stand before the
    // digits, not between or after them. The date 20250431 is refused, whereas a day past the end
    // of February is moved to its last day.
    const Case cases[] = {
        // Date of receipt, positions 23-30.
        {22, "2025031A", "Ongeldige datum van ontvangst: \"2025031A\""},
        {22, "20251301", "Ongeldige datum van ontvangst: \"20251301\""},
        {22, "20250431", "Ongeldige datum van ontvangst: \"20250431\""},
        {22, "20250300", "Ongeldige datum van ontvangst: \"20250300\""},
        {22, "00000314", "Ongeldige datum van ontvangst: \"00000314\""},
        {22, "2025-3-1", "Ongeldige datum van ontvangst: \"2025-3-1\""},
        {22, " 2025031", "Ongeldige datum van ontvangst: \" 2025031\""},
        {22, "+2025031", "Ongeldige datum van ontvangst: \"+2025031\""},
        {22, "00000000", nullptr},
        {22, "        ", nullptr},
        // Sign, position 31.
        {30, "x", "Ongeldig teken van het bedrag: \"x\""},
        {30, "0", "Ongeldig teken van het bedrag: \"0\""},
        {30, "*", "Ongeldig teken van het bedrag: \"*\""},
        {30, "-", nullptr},
        {30, " ", nullptr},
        // Amount, positions 32-40: nine digits, the last two cents.
        {31, "0001234AB", "Ongeldig bedrag ontvangen: \"0001234AB\""},
        {31, "00012 345", "Ongeldig bedrag ontvangen: \"00012 345\""},
        {31, "12345    ", "Ongeldig bedrag ontvangen: \"12345    \""},
        {31, "-00012345", "Ongeldig bedrag ontvangen: \"-00012345\""},
        {31, "+00012345", "Ongeldig bedrag ontvangen: \"+00012345\""},
        {31, "0000123,4", "Ongeldig bedrag ontvangen: \"0000123,4\""},
        {31, "0x0012345", "Ongeldig bedrag ontvangen: \"0x0012345\""},
        {31, "         ", "Ongeldig bedrag ontvangen: \"         \""},
        {31, "    12345", nullptr},
        {31, "999999999", nullptr},
    };
    for (const Case& c : cases) {
        const QString waarde = QString::fromLatin1(c.waarde);
        QString line = goed;
        // Overwrites as many characters as the value has, so the fields behind it keep their
        // place. A value running past the end would make the line longer; the check below stops
        // there, before a length error could pass for a field error.
        line.replace(c.pos, waarde.size(), waarde);
        ASSERT_EQ(line.size(), 40);
        TBetaling betaling;
        auto* bericht = new TBetalingBericht(&betaling);
        auto* lijn = TZendingLijn::Create<TBetalingLijn>(&betaling, bericht);
        lijn->SetAsString(line);
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(lijn->Errors(), c.fout ? QStringList{QString::fromLatin1(c.fout)} : QStringList());
        // The document lies before every offset used in the table, so no row may change it.
        EXPECT_EQ(lijn->DocumentNummer(), QStringLiteral("0000012345"));
        // Every date case here gives no date, refused or not.
        const QDate datum = c.pos == 22 ? QDate() : QDate(2025, 3, 14);
        // Three outcomes: '+' from the good line when another field is garbled, a null character
        // when the sign is refused, and otherwise the character itself, so a blank stays a blank.
        const QChar teken = c.pos != 30 ? QChar(u'+') : c.fout ? QChar() : waarde.at(0);
        // Accepted amounts are worked out from the row: "    12345" is trimmed to 12345 and gives
        // 123.45, and "999999999" gives 9999999.99. A refused amount is 0.0.
        const double bedrag = c.pos != 31 ? 123.45 : c.fout ? 0.0 : waarde.trimmed().toLongLong() / 100.0;
        EXPECT_EQ(lijn->DatumOntvangst(), datum);
        EXPECT_EQ(lijn->TekenBedrag(), teken);
        EXPECT_DOUBLE_EQ(lijn->BedragOntvangen(), bedrag);
    }
}

// Every length but 40: the positions cannot be trusted, so nothing but the
// two texts is read.
TEST(Betaling, EachWrongLengthIsReported)
{
    const QString goed = QStringLiteral("000001234512345678900220250314+000012345");
    // The lengths sit on and around the ends of the fields, at 10, 22, 30, 31 and 40, where a
    // parser that reads as far as it can would still find whole fields.
    for (const int lengte : {1, 9, 10, 21, 22, 29, 30, 31, 32, 39, 41, 42, 48, 80}) {
        // Longer lines are the good line with zeros behind it: 42 gives the 40 good characters and
        // "00". Their date, sign and amount would parse, yet must stay empty.
        const QString line = lengte < 40 ? goed.left(lengte) : goed + QString(lengte - 40, QLatin1Char('0'));
        TBetaling betaling;
        auto* bericht = new TBetalingBericht(&betaling);
        auto* lijn = TZendingLijn::Create<TBetalingLijn>(&betaling, bericht);
        lijn->SetAsString(line);
        SCOPED_TRACE(lengte);
        EXPECT_EQ(lijn->Errors(),
                  QStringList{QStringLiteral("Ongeldige lengte van de lijn: %1 tekens in plaats van 40").arg(lengte)});
        // The document itself can be cut short: a line of 9 characters gives those 9, and from 10
        // on the full document is expected.
        EXPECT_EQ(lijn->DocumentNummer(), goed.left(std::min(lengte, 10)));
        EXPECT_FALSE(lijn->DatumOntvangst().isValid());
        EXPECT_TRUE(lijn->TekenBedrag().isNull());
        EXPECT_DOUBLE_EQ(lijn->BedragOntvangen(), 0.0);
    }
}

TEST(Betaling, ShortLinesStillLoad)
{
    TBetaling betaling;
    QByteArray bytes("000001234512345678900220250314+000012345\n0000012348\n");
    // The buffer reads from the byte array by pointer, so the array has to outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    betaling.LoadFromStream(buffer);
    ASSERT_EQ(betaling.GetBerichtCount(), 1);
    ASSERT_EQ(betaling.GetBericht(0)->GetLineCount(), 2);
    TBetalingLijn* kort = Line(betaling, 1);
    EXPECT_EQ(kort->DocumentNummer(), QStringLiteral("0000012348"));
    EXPECT_FALSE(kort->DatumOntvangst().isValid());
    EXPECT_DOUBLE_EQ(kort->BedragOntvangen(), 0.0);
    // The short line carries its own error as well as the one listed by the shipment.
    EXPECT_EQ(kort->GetErrorCount(), 1);
    // The length check of the file belongs to the shipment.
    ASSERT_EQ(betaling.GetErrorCount(), 1);
    // With the count of one above, this shows that the line's own length error is not listed a
    // second time under the shipment.
    EXPECT_EQ(betaling.GetError(0), QStringLiteral("Lijn 2 is te kort: 10 tekens in plaats van 40"));
}

// A file with garbled lines among good ones: each bad line is reported with
// its number and holds no amount; the good ones load as they are.
TEST(Betaling, GarbledLinesAmongGoodOnes)
{
    TBetaling betaling;
    betaling.LoadFromFile(DataFile("betalingen_verminkt.txt"));
    ASSERT_EQ(betaling.GetBerichtCount(), 1);
    ASSERT_EQ(betaling.GetBericht(0)->GetLineCount(), 7);
    EXPECT_EQ(betaling.Errors(), (QStringList{
                                     QStringLiteral("Lijn 2: ongeldig bedrag ontvangen \"0001234AB\""),
                                     QStringLiteral("Lijn 4 is te lang: 41 tekens in plaats van 40"),
                                     QStringLiteral("Lijn 5: ongeldig teken van het bedrag \"x\""),
                                     QStringLiteral("Lijn 6 is te kort: 20 tekens in plaats van 40"),
                                 }));
    // Row i belongs to line i + 1 of the file. The fifth row has an amount of 25.0 beside one
    // error: a refused sign does not empty the amount, while a wrong length or a garbled amount
    // does.
    const struct
    {
        const char* document;
        double bedrag;
        int fouten;
    } verwacht[] = {{"0000012345", 123.45, 0}, {"0000012346", 0.0, 1}, {"0000012347", 1.0, 0}, {"0000012348", 0.0, 1},
                    {"0000012349", 25.0, 1},   {"0000012350", 0.0, 1}, {"0000012351", 999.99, 0}};
    // The bound matches both the table and the line count asserted above, so Line is not asked for
    // a line past the end.
    for (int i = 0; i < 7; ++i) {
        TBetalingLijn* lijn = Line(betaling, i);
        EXPECT_EQ(lijn->DocumentNummer(), QLatin1String(verwacht[i].document)) << i;
        EXPECT_DOUBLE_EQ(lijn->BedragOntvangen(), verwacht[i].bedrag) << i;
        EXPECT_EQ(lijn->GetErrorCount(), verwacht[i].fouten) << i;
    }
    EXPECT_EQ(Line(betaling, 3)->Errors(),
              QStringList{QStringLiteral("Ongeldige lengte van de lijn: 41 tekens in plaats van 40")});
    EXPECT_EQ(Line(betaling, 6)->DatumOntvangst(), QDate(2025, 3, 18));
}

// A date that does not exist used to stop the whole import; now that line
// is reported without a date and the other payments load.
TEST(Betaling, NonexistentDateIsReportedAndTheRestLoads)
{
    TBetaling betaling;
    betaling.LoadFromFile(DataFile("betalingen_31april.txt"));
    ASSERT_EQ(betaling.GetBerichtCount(), 1);
    // The line with the bad date still counts: it is kept in the message and not skipped.
    ASSERT_EQ(betaling.GetBericht(0)->GetLineCount(), 3);
    ASSERT_EQ(betaling.GetErrorCount(), 1);
    EXPECT_EQ(betaling.GetError(0), QStringLiteral("Lijn 2: ongeldige datum van ontvangst \"20250431\""));

    TBetalingLijn* fout = Line(betaling, 1);
    EXPECT_FALSE(fout->DatumOntvangst().isValid());
    EXPECT_EQ(fout->DocumentNummer(), QStringLiteral("0000012350"));
    // The amount stands behind the date in the line, so this shows that parsing goes on after a
    // refused date.
    EXPECT_DOUBLE_EQ(fout->BedragOntvangen(), 25.0);
    EXPECT_EQ(fout->GetErrorCount(), 1);
    // The lines before and after the bad one are both checked, so neither what was loaded nor what
    // follows may suffer.
    EXPECT_EQ(Line(betaling, 0)->DatumOntvangst(), QDate(2025, 3, 14));
    EXPECT_EQ(Line(betaling, 2)->DocumentNummer(), QStringLiteral("0000012347"));
}

TEST(Betaling, MessageTypes)
{
    TBetaling betaling;
    EXPECT_EQ(betaling.ExtractBerichtType(QStringLiteral("x")), QStringLiteral("BERICHT"));
    // The same text gives another answer the second time, because the shipment remembers that it
    // has already named a message. The order of these two calls therefore matters, and it fits the
    // single message found after loading.
    EXPECT_EQ(betaling.ExtractBerichtType(QStringLiteral("x")), QString());
    EXPECT_TRUE(betaling.BerichtTypeClass(QStringLiteral("BERICHT")) == BerichtClass<TBetalingBericht>());
    // The empty type from the second call maps to no class at all.
    EXPECT_TRUE(betaling.BerichtTypeClass(QString()).IsNil());
    // Counts the text alone; the separator is not part of the 40.
    EXPECT_EQ(betaling.LineLength(), 40);
    EXPECT_EQ(betaling.LineSeparator(), QByteArray("\n"));
}
