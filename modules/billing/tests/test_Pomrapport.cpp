// The report of a POM sending run: its name, its identifier, the words and
// amounts of a line, and the bytes of a whole report for a fixture of an
// invoice with three addresses, a direct-debit invoice and a credit note.

#include "printing/Pomrapport.h"
#include "rtl/Literal.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Pomrapport;

// Plain inputs against fixed outputs for the small helpers. They are tested apart from the report,
// so that a wrong byte in the report test can be traced to one of them.
TEST(PomrapportTest, WordsAmountsAndNames)
{
    // Types 6 and 4 share one word, so "Creditnota" does not identify a single type.
    const std::pair<const char*, const char*> woorden[] = {{"1", "Offerte"}, {"2", "Bestelling"}, {"3", "Levering"},
                                                           {"5", "Factuur"}, {"6", "Creditnota"}, {"4", "Creditnota"},
                                                           {"", "Creditnota"}};
    for (auto [type, woord] : woorden)
        EXPECT_EQ(Documentwoord(S(type)), S(woord)) << type;

    // Amounts are whole numbers with four implied decimals: 1250000 is 125 and 123456 is 12.3456.
    // Trailing zeros and a bare point are dropped, the sign is kept, and large values get no
    // thousands separator or exponent.
    const std::pair<qint64, const char*> bedragen[] = {{1250000, "125"},   {125000, "12.5"},   {123456, "12.3456"},
                                                       {10, "0.001"},      {0, "0"},           {-75000, "-7.5"},
                                                       {-1, "-0.0001"},    {12345670000, "1234567"}};
    for (auto [waarde, tekst] : bedragen)
        EXPECT_EQ(Bedrag(waarde), S(tekst)) << waarde;

    // Month, day and time parts below ten are padded, so 7:08:09 on 5 January gives 14 digits.
    EXPECT_EQ(Tijdstempel(QDateTime(QDate(2026, 1, 5), QTime(7, 8, 9))), S("20260105070809"));
    EXPECT_EQ(Bestandsnaam(S("20260105070809"), S("C123"), S("ID")), S("POMreport_20260105070809_C123_ID.csv"));
    // The batch name is the file name without ".csv"; the sending run compares POM's answer with
    // it.
    EXPECT_EQ(Batchnaam(S("20260105070809"), S("C123"), S("ID")), S("POMreport_20260105070809_C123_ID"));
    // The first address gets no suffix, so a document with one address keeps its plain number.
    EXPECT_EQ(Adressuffix(0), QString());
    EXPECT_EQ(Adressuffix(1), S("_1"));
    EXPECT_EQ(Adressuffix(2), S("_2"));
}

TEST(PomrapportTest, TheIdentifierIsANewRandomUuidInUpperCase)
{
    // RFC 4122: 8-4-4-4-12 hexadecimal digits, version 4, variant 10xx.
    const QRegularExpression vorm(S("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
    const QString a = NieuweId();
    const QString b = NieuweId();
    // 32 digits and 4 hyphens. The length is checked too, because "$" in the pattern would also
    // accept a newline at the end.
    EXPECT_EQ(a.size(), 36);
    EXPECT_TRUE(vorm.match(a).hasMatch()) << a.toStdString();
    EXPECT_TRUE(vorm.match(b).hasMatch()) << b.toStdString();
    // A constant would pass the pattern; only a second call shows that the value is new.
    EXPECT_NE(a, b);
}

TEST(PomrapportTest, TheReportOfARunIsWrittenByteForByte)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString stamp = S("20260105070809");
    // Stamp and identifier are fixed here, which makes the expected bytes repeatable.
    const QString file = map.filePath(Bestandsnaam(stamp, S("C123"), S("AB")));
    TBoekData factuur{S("5"), S("L"), S("C123"), S("BE68539007547034"), S("emmer")};
    // The spaces around both names are deliberate: the expected line has them trimmed.
    TDocumentData lotte{S("2025120001"), QDate(2025, 11, 28), QDate(2025, 12, 28), 1250000, S("202512000176"),
                        1, S(" Peeters "), S(" Lotte ")};
    const QStringList adressen{S("vader@telenet.be"), S("moeder@skynet.be"), S("voogd@x.be")};
    // The index goes into the suffix and into customerId: index 1 gives "_1" and L11, which is the
    // letter L, the index 1 and the document's number 1.
    for (int i = 0; i < 3; ++i)
        VoegToe(file, Regel(Record(factuur, lotte, i, adressen.at(i), Adressuffix(i), stamp, false)));
    TDocumentData wout{S("2025120002"), QDate(2025, 11, 28), QDate(2025, 12, 28), 125000, S("202512000277"),
                       2, S("Janssens"), S("Wout")};
    // The last argument marks direct debit: the type becomes DirectDebitNote and 2025-12-28 moves
    // from dueDate to memoDate.
    VoegToe(file, Regel(Record(factuur, wout, 0, S("w@x.be"), QString(), stamp, true)));
    TBoekData credit{S("6"), S("P"), S("C123"), S("BE68539007547034"), S("emmer")};
    TDocumentData bart{S("2025310002"), QDate(2025, 12, 5), QDate(2025, 12, 5), -75000, S("202531000254"),
                       2, S("De Wilde"), S("Bart")};
    // Type 6 fills memoDate as well, although the last argument is false.
    VoegToe(file, Regel(Record(credit, bart, 0, S("bart@zonnedal.be"), QString(), stamp, false)));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Five calls of VoegToe give one byte order mark and one heading, so these belong to the start
    // of the file only. Each line, the last included, ends in CRLF.
    const QByteArray verwacht =
        "\xEF\xBB\xBF"
        "senderContractNumber;senderBankaccount;documentId;documentTitle;amount;currency;documentDate;memoDate;dueDate;"
        "documentType;endPoint;documentFileName;communicationStructured;communicationUnstructured;targetId;customerId;"
        "firstName;lastName;socialSecurityNumber;companyNumber;companyName;recipientAccount;emailAddress;phoneNumber;"
        "licensePlate;language\r\n"
        "C123;BE68539007547034;2025120001_20260105070809;Factuur-2025120001.pdf;125;EUR;2025-11-28;;2025-12-28;Invoice;"
        "s3://emmer/Factuur-2025120001-20260105070809.pdf;Factuur-2025120001-20260105070809.pdf;202512000176;;;L01;"
        "Lotte;Peeters;;;;;vader@telenet.be;;;nl_BE\r\n"
        "C123;BE68539007547034;2025120001_1_20260105070809;Factuur-2025120001_1.pdf;125;EUR;2025-11-28;;2025-12-28;"
        "Invoice;s3://emmer/Factuur-2025120001_1-20260105070809.pdf;Factuur-2025120001_1-20260105070809.pdf;"
        "202512000176;;;L11;Lotte;Peeters;;;;;moeder@skynet.be;;;nl_BE\r\n"
        "C123;BE68539007547034;2025120001_2_20260105070809;Factuur-2025120001_2.pdf;125;EUR;2025-11-28;;2025-12-28;"
        "Invoice;s3://emmer/Factuur-2025120001_2-20260105070809.pdf;Factuur-2025120001_2-20260105070809.pdf;"
        "202512000176;;;L21;Lotte;Peeters;;;;;voogd@x.be;;;nl_BE\r\n"
        "C123;BE68539007547034;2025120002_20260105070809;Factuur-2025120002.pdf;12.5;EUR;2025-11-28;2025-12-28;;"
        "DirectDebitNote;s3://emmer/Factuur-2025120002-20260105070809.pdf;Factuur-2025120002-20260105070809.pdf;"
        "202512000277;;;L02;Wout;Janssens;;;;;w@x.be;;;nl_BE\r\n"
        "C123;BE68539007547034;2025310002_20260105070809;Creditnota-2025310002.pdf;-7.5;EUR;2025-12-05;2025-12-05;;"
        "CreditNote;s3://emmer/Creditnota-2025310002-20260105070809.pdf;Creditnota-2025310002-20260105070809.pdf;"
        "202531000254;;;P02;Bart;De Wilde;;;;;bart@zonnedal.be;;;nl_BE\r\n";
    EXPECT_EQ(f.readAll(), verwacht);
}

TEST(PomrapportTest, AReportThatCannotBeWrittenIsRefused)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    // The subfolder does not exist in the new folder; VoegToe must throw and not lose the line
    // silently.
    EXPECT_ANY_THROW(VoegToe(map.filePath(S("ontbreekt/rapport.csv")), S("x")));
}

} // namespace
