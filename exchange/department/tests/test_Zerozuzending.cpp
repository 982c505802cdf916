/*
 * Exercises shipments of fixed 210-character lines: the codecs between values and field text,
 * writing, reading back from a file or from dataset rows, and the checks. A stored shipment of two
 * messages is the reference in both directions: a shipment built in code has to give its bytes,
 * and its bytes have to give the same objects. Reading picks the class of a message by event code
 * from a registry shared by the whole process, so tests that need the test messages register them
 * first. Bad values do not stop the work but are recorded on the line concerned, which is why most
 * tests compare the complete list of errors.
 */
#include "Testberichten.h"
#include "Zerozuzending.h"

#include "comn/Qumoutils.h"
#include "comn/Qumovers.h"
#include "db/Db.h"
#include "rtl/FormatSettings.h"
#include "rtl/Win1252.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString FixturePath = Testpaths::Path(Testpaths::DataDir, "/zending_twee_berichten.txt");

// An unreadable file gives "<missing>" instead of empty bytes, so a comparison fails with a text
// that shows the cause.
QByteArray Fixture()
{
    QFile file(FixturePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Goes through the same stream writer as a real file, so the result has the line ends and the
// encoding of the written shipment.
QByteArray Save(TZending& zending)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zending.SaveToStream(buffer);
    return buffer.data();
}

void Load(TZending& zending, const QByteArray& bytes)
{
    QBuffer buffer;
    // The bytes have to be set before the buffer is opened; QBuffer ignores setData() on an open
    // device.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    zending.LoadFromStream(buffer);
}

// Gives the lines without their CR LF, still in the file's single-byte encoding. An unreadable
// fixture gives an empty list, because the only piece of "<missing>" is removed as well.
QList<QByteArray> FixtureLines()
{
    QList<QByteArray> lines = Fixture().split('\n');
    // The file ends with a line end, so split() leaves an empty piece after the last line.
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1); // CR
    return lines;
}

// A line to try the codecs on.
class TProbeLijn : public TZerozuLijn
{
public:
    using TZerozuLijn::TZerozuLijn;
    // The class is abstract without a line type; the codec tests do not depend on which one is
    // given here.
    QString LineType() const override { return QStringLiteral("0042"); }
    // Reads no more than the record head, because the tests call the codecs directly on texts of
    // their own.
    void SetLine(const QString& line) override { ReadRecordHead(line); }
};

// Every line's class, text and errors, for comparing two readings.
QStringList Describe(const TZending& zending)
{
    // Lists the messages in order, each followed by its lines, so one comparison of two lists
    // covers count, order, class, content and errors. A line without errors adds only its text.
    QStringList out;
    for (int b = 0; b < zending.GetBerichtCount(); ++b) {
        TBericht* bericht = zending.GetBericht(b);
        out << bericht->BerichtDescription();
        for (int i = 0; i < bericht->GetLineCount(); ++i) {
            const TZendingLijn* lijn = bericht->GetLine(i);
            out << lijn->ClassName() + QLatin1Char(':') + lijn->GetLine();
            out << lijn->Errors();
        }
    }
    return out;
}

// The shipment of the fixture, built as a sending screen builds one.
void BuildFixtureShipment(TZerozuZending& zending)
{
    // Sets every value that could differ from run to run, such as dates, times and the software's
    // version, because the result is compared with the fixture byte for byte. Changing a value
    // here means changing the fixture too.
    zending.SetInstellingsNummer(123);
    zending.SetTestZending(true);
    zending.SetReferentieNummer(Zerozuzending::MakeReferentieNr(QDate(2024, 9, 30), 42));

    // Makes a message with only its header. The caller adds the data lines and finally the end
    // line, since lines are written in the order in which they are created.
    const auto addMessage = [&](const QString& kenmerk, THoofdStructuur hs, const QTime& tijd) {
        // Constructing the message with the shipment is what adds it; no separate call is needed.
        auto* bericht = new TTestBericht(&zending);
        auto* header = TZendingLijn::Create<TTestBerichtHeader>(&zending, bericht);
        header->Kenmerk = kenmerk;
        header->SetHoofdStructuur(hs);
        header->SetTellingsDatum(QDate(2024, 10, 1));
        header->SetContactPersoon(QStringLiteral("Jan Peeters"));
        header->SetContactTelefoon(QStringLiteral("02 123 45 67"));
        // A new header would fill in the version of the running program, which changes with each
        // release.
        header->SetSoftware(QStringLiteral("Qumoad 5.2.0.113"));
        header->SetZendingsDatum(QDate(2024, 9, 30));
        header->SetZendingsTijd(tijd);
        return bericht;
    };

    TTestBericht* eerste = addMessage(QStringLiteral("KENMERK1"), hs311, QTime(14, 5, 9));
    auto* lijn = TZendingLijn::Create<TTestDataLijn>(&zending, eerste);
    lijn->Aantal = 42;
    lijn->Bedrag = 12.5;
    // The accented letters take one byte each in the file, so this name also checks the encoding
    // and the padding that follows it.
    lijn->Naam = QStringLiteral("Zoë Çelik");
    lijn->Datum = QDate(1987, 3, 15);
    lijn->Actief = ebTrue;
    TZendingLijn::Create<TTestDataLijn>(&zending, eerste); // every value unset
    TZendingLijn::Create<TBerichtEinde>(&zending, eerste);

    TTestBericht* tweede = addMessage(QStringLiteral("KENMERK2"), hs211, QTime(8, 0, 0));
    lijn = TZendingLijn::Create<TTestDataLijn>(&zending, tweede);
    lijn->Aantal = 7;
    lijn->Bedrag = -3.25;
    lijn->Naam = QStringLiteral("Tweede");
    lijn->Datum = QDate(2024, 9, 1);
    lijn->Actief = ebFalse;
    TZendingLijn::Create<TBerichtEinde>(&zending, tweede);
}

} // namespace

// ------------------------------------------------------------------ codecs

TEST(TCustomZerozuLijn, CodecsAsTabled)
{
    // One table row is one codec call. Run gets a new line and returns text, so that numbers,
    // dates and Booleans can share one Expected column.
    struct Case
    {
        const char* Name;
        std::function<QString(TProbeLijn&)> Run;
        QString Expected;
        QString Error; // the one error the line records, empty for none
    };
    // Has 25 different letters, so cutting to 20 shows which end is lost: the text stops at T.
    const QString line25 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    // Writing keeps the width and cuts on the right: 1234567 in 6 positions gives "123456". -1
    // means not set and is written as zeros; a decimal that rounds to -1, such as -0.6, counts as
    // not set too, while -3.25 is written. Positions for reading count from 1, so position 3 with
    // width 6 in "xx000042yy" gives 42. A value that cannot be read gives -1 for a number, 0 for a
    // decimal and no date or time, together with one error.
    const QList<Case> cases = {
        {"number cut to its width", [](TProbeLijn& l) { return l.ZerozuNumber(1234567, 6); }, "123456", ""},
        {"unset number", [](TProbeLijn& l) { return l.ZerozuNumber(-1, 6); }, "000000", ""},
        {"number padded", [](TProbeLijn& l) { return l.ZerozuNumber(42, 6); }, "000042", ""},
        {"64-bit number", [](TProbeLijn& l) { return l.ZerozuInt64Number(12345678901LL, 11); }, "12345678901", ""},
        {"64-bit number cut", [](TProbeLijn& l) { return l.ZerozuInt64Number(12345678901LL, 9); }, "123456789", ""},
        {"text cut", [&](TProbeLijn& l) { return l.ZerozuString(line25, 20); }, "ABCDEFGHIJKLMNOPQRST", ""},
        {"text padded", [](TProbeLijn& l) { return l.ZerozuString(QStringLiteral("AB"), 5); }, "AB   ", ""},
        {"text of code 0", [](TProbeLijn& l) { return l.ZerozuString(QString(QChar(0)), 3); }, "   ", ""},
        {"character", [](TProbeLijn& l) { return l.ZerozuChar(QLatin1Char('T')); }, "T", ""},
        {"character code 0", [](TProbeLijn& l) { return l.ZerozuChar(QChar(0)); }, " ", ""},
        {"spaces", [](TProbeLijn& l) { return l.Spaces(4); }, "    ", ""},
        {"no date", [](TProbeLijn& l) { return l.ZerozuDate(QDate()); }, "00.00.0000", ""},
        {"day 0 of the stored dates", [](TProbeLijn& l) { return l.ZerozuDate(QDate(1899, 12, 30)); }, "00.00.0000", ""},
        {"date", [](TProbeLijn& l) { return l.ZerozuDate(QDate(1987, 3, 15)); }, "15.03.1987", ""},
        {"unknown date", [](TProbeLijn& l) { return l.ZerozuUnknownDate(QDate(1987, 3, 15), true); }, "00.00.1987", ""},
        {"known date", [](TProbeLijn& l) { return l.ZerozuUnknownDate(QDate(1987, 3, 15), false); }, "15.03.1987", ""},
        {"unknown without date", [](TProbeLijn& l) { return l.ZerozuUnknownDate(QDate(), true); }, "00.00.0000", ""},
        {"time", [](TProbeLijn& l) { return l.ZerozuTime(QTime(14, 5, 9)); }, "14:05:09", ""},
        {"decimal", [](TProbeLijn& l) { return l.ZerozuDecimal(12.5); }, "00012.500", ""},
        {"unset decimal", [](TProbeLijn& l) { return l.ZerozuDecimal(-1); }, "00000.000", ""},
        {"decimal rounding to -1", [](TProbeLijn& l) { return l.ZerozuDecimal(-0.6); }, "00000.000", ""},
        {"negative decimal", [](TProbeLijn& l) { return l.ZerozuDecimal(-3.25, 9, 2); }, "-00003.25", ""},
        {"decimal width and precision", [](TProbeLijn& l) { return l.ZerozuDecimal(12.5, 7, 2); }, "0012.50", ""},
        {"decimal cut to its width", [](TProbeLijn& l) { return l.ZerozuDecimal(1234567.5); }, "1234567.5", ""},
        {"Boolean empty", [](TProbeLijn& l) { return l.ZerozuBool(ebEmpty); }, " ", ""},
        {"Boolean false", [](TProbeLijn& l) { return l.ZerozuBool(ebFalse); }, "N", ""},
        {"Boolean true", [](TProbeLijn& l) { return l.ZerozuBool(ebTrue); }, "J", ""},
        {"unknown main structure", [](TProbeLijn& l) { return l.HoofdStructuurToStr(hsOnbekend); }, "000", ""},
        {"main structure", [](TProbeLijn& l) { return l.HoofdStructuurToStr(hsCLB); }, "C00", ""},

        {"number read", [](TProbeLijn& l) { return QString::number(l.ZerozuNumberToInt(QStringLiteral("xx000042yy"), 3, 6)); }, "42", ""},
        {"no number", [](TProbeLijn& l) { return QString::number(l.ZerozuNumberToInt(QStringLiteral("x12A456"), 2, 6)); }, "-1",
         "Ongeldig getal \"12A456\" op positie 2"},
        {"blank number", [](TProbeLijn& l) { return QString::number(l.ZerozuNumberToInt64(QStringLiteral("      "), 1, 6)); }, "-1",
         "Ongeldig getal \"      \" op positie 1"},
        {"64-bit number read", [](TProbeLijn& l) { return QString::number(l.ZerozuNumberToInt64(QStringLiteral("12345678901"), 1, 11)); },
         "12345678901", ""},
        {"text read", [](TProbeLijn& l) { return l.ZerozuStringToStr(QStringLiteral("..ab  cd   .."), 3, 9); }, "ab  cd", ""},
        {"character read", [](TProbeLijn& l) { return QString(l.ZerozuStringToChar(QStringLiteral("AB"), 2)); }, "B", ""},
        {"character past the end", [](TProbeLijn& l) { return QString(l.ZerozuStringToChar(QStringLiteral("AB"), 3)); }, " ", ""},
        {"no date read", [](TProbeLijn& l) { return l.ZerozuDateToDate(QStringLiteral("00.00.0000"), 1).toString(Qt::ISODate); }, "", ""},
        {"date read", [](TProbeLijn& l) { return l.ZerozuDateToDate(QStringLiteral("x15.03.1987"), 2).toString(Qt::ISODate); }, "1987-03-15", ""},
        {"impossible date", [](TProbeLijn& l) { return l.ZerozuDateToDate(QStringLiteral("31.02.2020"), 1).toString(Qt::ISODate); }, "",
         "Ongeldige datum \"31.02.2020\" op positie 1"},
        {"date without dots", [](TProbeLijn& l) { return l.ZerozuDateToDate(QStringLiteral("15-03-1987"), 1).toString(Qt::ISODate); }, "",
         "Ongeldige datum \"15-03-1987\" op positie 1"},
        {"date of day 0", [](TProbeLijn& l) { return l.ZerozuDateToDate(QStringLiteral("15.00.1990"), 1).toString(Qt::ISODate); }, "",
         "Ongeldige datum \"15.00.1990\" op positie 1"},
        {"time read (10 characters)", [](TProbeLijn& l) { return l.ZerozuTimeToTime(QStringLiteral("14:05:09  "), 1).toString(Qt::ISODate); },
         "14:05:09", ""},
        {"invalid time", [](TProbeLijn& l) { return l.ZerozuTimeToTime(QStringLiteral("x25:00:00  "), 2).toString(Qt::ISODate); }, "",
         "Ongeldige tijd \"25:00:00  \" op positie 2"},
        {"time without colons", [](TProbeLijn& l) { return l.ZerozuTimeToTime(QStringLiteral("14.05.09  "), 1).toString(Qt::ISODate); }, "",
         "Ongeldige tijd \"14.05.09  \" op positie 1"},
        {"decimal read", [](TProbeLijn& l) { return QString::number(l.ZerozuDecimalToDouble(QStringLiteral("00012.500"), 1)); }, "12.5", ""},
        {"negative decimal read", [](TProbeLijn& l) { return QString::number(l.ZerozuDecimalToDouble(QStringLiteral("-00003.25"), 1, 9)); },
         "-3.25", ""},
        {"decimal with a comma", [](TProbeLijn& l) { return QString::number(l.ZerozuDecimalToDouble(QStringLiteral("00012,500"), 1)); }, "0",
         "Ongeldige decimale waarde \"00012,500\" op positie 1"},
        {"Boolean J", [](TProbeLijn& l) { return l.ZerozuBool(l.ZerozuBoolToBool(QStringLiteral("xJ"), 2)); }, "J", ""},
        {"Boolean j", [](TProbeLijn& l) { return l.ZerozuBool(l.ZerozuBoolToBool(QStringLiteral("j"), 1)); }, "J", ""},
        {"Boolean n", [](TProbeLijn& l) { return l.ZerozuBool(l.ZerozuBoolToBool(QStringLiteral("n"), 1)); }, "N", ""},
        {"Boolean other", [](TProbeLijn& l) { return l.ZerozuBool(l.ZerozuBoolToBool(QStringLiteral("X"), 1)); }, " ", ""},
        {"Boolean at position 0", [](TProbeLijn& l) { return l.ZerozuBool(l.ZerozuBoolToBool(QStringLiteral("J"), 0)); }, " ",
         "Positie 0 te lang"},
        {"Boolean past the end", [](TProbeLijn& l) { return l.ZerozuBool(l.ZerozuBoolToBool(QStringLiteral("J"), 2)); }, " ",
         "Positie 2 te lang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new line for each case, so that errors of an earlier case cannot show up. It belongs
        // to no shipment or message, so the unique_ptr has to free it.
        std::unique_ptr<TProbeLijn> lijn(TZendingLijn::Create<TProbeLijn>(nullptr, nullptr));
        EXPECT_EQ(c.Run(*lijn), c.Expected);
        EXPECT_EQ(lijn->Errors(), c.Error.isEmpty() ? QStringList() : QStringList{c.Error});
    }
}

// The decimal point is the file's, whatever separator the user's settings use.
TEST(TCustomZerozuLijn, DecimalsIgnoreTheUsersSeparator)
{
    std::unique_ptr<TProbeLijn> lijn(TZendingLijn::Create<TProbeLijn>(nullptr, nullptr));
    // A reference to the settings of the whole process: changes made here reach every other test
    // until they are put back.
    TFormatSettings& settings = DefaultFormatSettings();
    // Has to be a copy and not a reference, or there would be nothing left to restore.
    const TFormatSettings saved = settings;
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        settings.DecimalSeparator = separator;
        // The thousand separator always gets the other character, so the two never coincide.
        settings.ThousandSeparator = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        EXPECT_EQ(lijn->ZerozuDecimal(12.5), QStringLiteral("00012.500"));
        EXPECT_EQ(lijn->ZerozuDecimal(-1), QStringLiteral("00000.000"));
        EXPECT_EQ(lijn->ZerozuDecimalToDouble(QStringLiteral("00012.500"), 1), 12.5);
    }
    // Reached even when a comparison above fails, because EXPECT_EQ continues where ASSERT_EQ
    // would return.
    settings = saved;
    EXPECT_TRUE(lijn->Errors().isEmpty());
}

TEST(TCustomZerozuLijn, ReadingAnUnknownDate)
{
    std::unique_ptr<TProbeLijn> lijn(TZendingLijn::Create<TProbeLijn>(nullptr, nullptr));
    bool unknown = false;
    // A month of 00 is allowed here and marks the date as unknown, where ZerozuDateToDate()
    // reports an error for the same text. Only the year is kept: the day 15 is dropped and the
    // result is 1 January 1990.
    EXPECT_EQ(lijn->ZerozuDateToUnknownDate(QStringLiteral("15.00.1990"), 1, unknown), QDate(1990, 1, 1));
    EXPECT_TRUE(unknown);
    EXPECT_EQ(lijn->ZerozuDateToUnknownDate(QStringLiteral("00.00.1987"), 1, unknown), QDate(1987, 1, 1));
    EXPECT_TRUE(unknown);
    EXPECT_EQ(lijn->ZerozuDateToUnknownDate(QStringLiteral("15.03.1987"), 1, unknown), QDate(1987, 3, 15));
    EXPECT_FALSE(unknown);
    // Left alone for no date and on errors.
    unknown = true;
    // Starts from true to show that the flag is not touched, just as the false below survives an
    // impossible date. A caller therefore has to give the flag a value before the call.
    EXPECT_EQ(lijn->ZerozuDateToUnknownDate(QStringLiteral("00.00.0000"), 1, unknown), QDate());
    EXPECT_TRUE(unknown);
    EXPECT_TRUE(lijn->Errors().isEmpty());
    unknown = false;
    EXPECT_EQ(lijn->ZerozuDateToUnknownDate(QStringLiteral("31.02.2020"), 1, unknown), QDate());
    EXPECT_FALSE(unknown);
    EXPECT_EQ(lijn->Errors(), QStringList{QStringLiteral("Ongeldige datum \"31.02.2020\" op positie 1")});
}

// A number or decimal too long for its field keeps the line at its width,
// and the line's check names the field instead of sending a mangled value
// without a word.
TEST(TCustomZerozuLijn, ValuesTooLongForTheirFieldKeepTheLayoutAndFailTheCheck)
{
    TZerozuZending zending;
    zending.SetInstellingsNummer(123);
    auto* bericht = new TTestBericht(&zending);
    // The destination is filled in because an empty one is an error of its own, and the count of 2
    // below has to come from the data line alone.
    TZendingLijn::Create<TTestBerichtHeader>(&zending, bericht)->SetBestemming(QStringLiteral("X"));
    auto* teLang = TZendingLijn::Create<TTestDataLijn>(&zending, bericht);
    teLang->Aantal = 1234567;
    teLang->Bedrag = 12345678.9;
    auto* past = TZendingLijn::Create<TTestDataLijn>(&zending, bericht);
    // The longest values that still fit: 999999 takes all 6 positions and 999999.99 all 9.
    past->Aantal = 999999;
    past->Bedrag = 999999.99;
    TZendingLijn::Create<TBerichtEinde>(&zending, bericht);

    EXPECT_EQ(teLang->GetLine().size(), 210);
    // Six positions for the number followed by nine for the decimal: 1234567 is cut to "123456"
    // and 12345678.90 to "12345678.". Nothing shifts, so the fields after them stay readable.
    EXPECT_EQ(teLang->GetLine().mid(12, 15), QStringLiteral("12345612345678."));
    // Check() returns the number of errors of the whole shipment, here one for each field that is
    // too long.
    EXPECT_EQ(zending.Check(), 2);
    EXPECT_EQ(teLang->Errors(), (QStringList{QStringLiteral("Waarde 1234567 past niet in veld \"Aantal\" (6 posities)"),
                                             QStringLiteral("Waarde 12345678.90 past niet in veld \"Bedrag\" (9 posities)")}));
    EXPECT_TRUE(past->Errors().isEmpty());

    // Every line of the written file keeps its 210 characters.
    for (const QByteArray& line : Save(zending).split('\n')) {
        if (!line.isEmpty()) {
            EXPECT_EQ(line.size(), 211); // with its CR
        }
    }
}

// ------------------------------------------------------------------ shipments

TEST(TZerozuZending, WritesTheShipmentOfTwoMessages)
{
    // The fixture was not made by this run, so equal bytes confirm the layout, the padding, the
    // encoding and the line ends at once.
    TZerozuZending zending;
    BuildFixtureShipment(zending);
    const QByteArray written = Save(zending);
    EXPECT_EQ(written, Fixture());
    for (const QByteArray& line : FixtureLines())
        EXPECT_EQ(line.size(), 210);
    // The header of a new test shipment of institution 123.
    const QString header = zending.ZendingHeader()->GetLine();
    // The 32 characters are 6 for the institution (000123), 20 for the reference, which has 17 and
    // is padded, 5 for the code page and 1 for the test indicator. With the 178 spaces checked
    // next that makes 210.
    EXPECT_EQ(header.left(32), QStringLiteral("00012320240930000000042   00000T"));
    EXPECT_EQ(header.mid(32), QString(178, QLatin1Char(' ')));
}

TEST(TZerozuZending, ReadsTheShipmentBackByEventCode)
{
    // Has to precede the loading, since the class of a message is looked up by its code while its
    // header line is read.
    RegisterTestBerichten();
    TZerozuZending zending;
    zending.LoadFromFile(FixturePath);
    EXPECT_TRUE(zending.Errors().isEmpty()) << zending.Errors().join(QLatin1Char('\n')).toStdString();
    // Stops the test when the count is wrong, because the lines below would use messages that do
    // not exist.
    ASSERT_EQ(zending.GetBerichtCount(), 2);

    // The dynamic cast is itself a check: it succeeds only if the code led to the registered class
    // and not to a general one.
    auto* eerste = dynamic_cast<TTestBericht*>(zending.GetBericht(0));
    ASSERT_NE(eerste, nullptr);
    ASSERT_EQ(eerste->GetLineCount(), 4);
    EXPECT_EQ(eerste->GebeurtenisCode(), TTestBericht::Code);
    EXPECT_EQ(eerste->HoofdStructuur(), hs311);
    EXPECT_EQ(eerste->GeldigheidsDatum(), QDate(2024, 10, 1));
    EXPECT_EQ(eerste->HuidigSchooljaar(), 2024);
    // The builder never sets a destination, yet the file carries one that matches the main
    // structure hs311.
    EXPECT_EQ(eerste->Bestemming(), QStringLiteral("HS311"));
    EXPECT_EQ(eerste->ContactPersoon(), QStringLiteral("Jan Peeters"));
    EXPECT_EQ(eerste->ContactTelefoon(), QStringLiteral("02 123 45 67"));
    EXPECT_EQ(eerste->Software(), QStringLiteral("Qumoad 5.2.0.113"));
    EXPECT_EQ(eerste->ZendingsDatum(), QDate(2024, 9, 30));
    EXPECT_EQ(eerste->ZendingsTijd(), QTime(14, 5, 9));
    EXPECT_EQ(static_cast<TTestBerichtHeader*>(eerste->GetLine(0))->Kenmerk, QStringLiteral("KENMERK1"));
    // The version of the last line whose type was extracted: the end line's.
    EXPECT_EQ(eerste->LaatsteVersie(), QStringLiteral("03"));

    auto* lijn = dynamic_cast<TTestDataLijn*>(eerste->GetLine(1));
    ASSERT_NE(lijn, nullptr);
    EXPECT_EQ(lijn->Aantal, 42);
    EXPECT_EQ(lijn->Bedrag, 12.5);
    // Compares decoded text, so the single bytes in the file have to become the right letters
    // again.
    EXPECT_EQ(lijn->Naam, QStringLiteral("Zoë Çelik"));
    EXPECT_EQ(lijn->Datum, QDate(1987, 3, 15));
    EXPECT_EQ(lijn->Actief, ebTrue);
    EXPECT_EQ(lijn->VersieNummer(), 2);
    // A data line keeps a number of its own, 1 here, while a message header is numbered by its
    // message: the second header below has 2.
    EXPECT_EQ(lijn->VolgNummer(), 1);
    auto* leeg = static_cast<TTestDataLijn*>(eerste->GetLine(2));
    // Not set does not survive the file. The number was written as "000000" and zeros read back as
    // 0, not as -1.
    EXPECT_EQ(leeg->Aantal, 0);
    EXPECT_EQ(leeg->Datum, QDate());
    EXPECT_EQ(leeg->Actief, ebEmpty);
    auto* einde = dynamic_cast<TBerichtEinde*>(eerste->GetLine(3));
    ASSERT_NE(einde, nullptr);
    // The end line finds the header of its own message, which its check needs to compare the
    // sequence numbers.
    EXPECT_EQ(einde->BerichtHeader(), eerste->GetLine(0));

    auto* tweede = static_cast<TTestBericht*>(zending.GetBericht(1));
    EXPECT_EQ(tweede->HoofdStructuur(), hs211);
    EXPECT_EQ(static_cast<TTestDataLijn*>(tweede->GetLine(1))->Bedrag, -3.25);
    EXPECT_EQ(static_cast<TZerozuLijn*>(tweede->GetLine(0))->VolgNummer(), 2);

    // The header was read, but the shipment's own values stay as they were.
    const TZerozuHeader* header = zending.ZendingHeader();
    EXPECT_EQ(header->InstellingsNummer(), 123);
    EXPECT_EQ(header->ReferentieNummer(), QStringLiteral("20240930000000042"));
    EXPECT_EQ(header->CodePagina(), 0);
    EXPECT_EQ(header->TestIndicator(), QLatin1Char('T'));
    EXPECT_EQ(zending.InstellingsNummer(), 0);
    EXPECT_EQ(zending.ReferentieNummer(), QString());
    EXPECT_EQ(zending.CodePagina(), 0);
    EXPECT_FALSE(zending.TestZending());

    // Written again, the file comes back byte for byte.
    EXPECT_EQ(Save(zending), Fixture());

    // The header's institution is checked against the shipment's.
    EXPECT_EQ(zending.Check(), 1);
    EXPECT_EQ(header->Errors(),
              QStringList{QStringLiteral("Instellingsnummer (123) verschilt met instellingsnummer van zending (0)")});

    // Tells the shipment its institution before loading, as a caller that knows whose file it is
    // would do; the same file then passes without errors or warnings.
    TZerozuZending vanInstelling;
    vanInstelling.SetInstellingsNummer(123);
    vanInstelling.LoadFromFile(FixturePath);
    EXPECT_EQ(vanInstelling.Check(), 0);
    EXPECT_EQ(vanInstelling.CheckWarningCount(), 0);
}

// The rows a server job prepares: line text, sequence number and the ids of
// the source records; the header row comes first in sequence order.
TEST(TZerozuZending, ReadsTheShipmentFromDatasetRowsWithTheirPrivateValues)
{
    RegisterTestBerichten();
    const QList<QByteArray> lines = FixtureLines();
    TDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("EZ_ID"), TFieldType::ftInteger);
    // The column has room for one complete line. A smaller size could not hold the fixed layout.
    rows.FieldDefs().Add(QStringLiteral("EZ_LIJN"), TFieldType::ftString, 210);
    rows.FieldDefs().Add(QStringLiteral("EZ_VOLGNUMMER"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("EZ_PRIVATE1"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("EZ_PRIVATE2"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("EZ_PRIVATE3"), TFieldType::ftInteger);
    rows.CreateDataSet();
    // Stored in reverse; the sequence number gives the order.
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        rows.Append();
        rows.FieldByName(QStringLiteral("EZ_ID"))->SetAsInteger(500 + i);
        // The fixture's bytes are Windows-1252 and the string field holds Unicode, so the line is
        // decoded first; the accented name would otherwise be damaged.
        rows.FieldByName(QStringLiteral("EZ_LIJN"))->SetAsString(Win1252::Decode(lines.at(i)));
        rows.FieldByName(QStringLiteral("EZ_VOLGNUMMER"))->SetAsInteger(i + 1);
        rows.FieldByName(QStringLiteral("EZ_PRIVATE1"))->SetAsInteger(1000 + i);
        rows.FieldByName(QStringLiteral("EZ_PRIVATE2"))->SetAsInteger(2000 + i);
        rows.FieldByName(QStringLiteral("EZ_PRIVATE3"))->SetAsInteger(3000 + i);
        rows.Post();
    }

    TZerozuZending fromRows;
    fromRows.ReadFromDataset(rows);
    TZerozuZending fromFile;
    fromFile.LoadFromFile(FixturePath);

    EXPECT_TRUE(fromRows.Errors().isEmpty()) << fromRows.Errors().join(QLatin1Char('\n')).toStdString();
    // Covers the class, text and errors of every line at once; the private values are not part of
    // it and are checked separately.
    EXPECT_EQ(Describe(fromRows), Describe(fromFile));
    ASSERT_EQ(fromRows.GetBerichtCount(), 2);
    EXPECT_EQ(fromRows.ZendingHeader()->GetLine(), fromFile.ZendingHeader()->GetLine());
    EXPECT_EQ(fromRows.ZendingHeader()->Private1(), 1000);
    EXPECT_EQ(fromRows.ZendingHeader()->Private3(), 3000);
    const TZendingLijn* lijn = fromRows.GetBericht(0)->GetLine(1); // the third row
    EXPECT_EQ(lijn->Private1(), 1002);
    EXPECT_EQ(lijn->Private2(), 2002);
    EXPECT_EQ(lijn->Private3(), 3002);
    EXPECT_EQ(fromRows.GetBericht(1)->GetLine(2)->Private1(), 1007);
    // The private values stay in memory: the written file is the same as without them.
    EXPECT_EQ(Save(fromRows), Fixture());
}

TEST(TZerozuZending, ReadingErrorsOfHeaderAndEndLines)
{
    RegisterTestBerichten();
    const QList<QByteArray> lines = FixtureLines();
    // A plain header: the kind's 11 positions are blank, rubbish follows the time.
    const QString kaal = QStringLiteral("00050300000199902") + QString(11, QLatin1Char(' '))
                         + QStringLiteral("31101.10.2024AGODI  ") + QString(30 + 15 + 30, QLatin1Char(' '))
                         + QStringLiteral("30.09.202414:05:09");
    ASSERT_EQ(kaal.size(), 141);
    // Everything after position 141 should be blank. The rest is 10 + 59 = 69 characters, which is
    // the 69 in the expected message.
    const QString onzin = kaal + QStringLiteral("  rubbish ") + QString(59, QLatin1Char(' '));
    ASSERT_EQ(onzin.size(), 210);
    // Sequence number and version differ from the header's.
    const QString einde = QStringLiteral("999502000002") + QString(198, QLatin1Char(' '));

    TZerozuZending zending;
    Load(zending, lines.at(0) + "\r\n" + onzin.toLatin1() + "\r\n" + einde.toLatin1() + "\r\n");
    // The errors of a line stay on that line: the shipment itself reports none, so its own list
    // does not tell whether all lines are right.
    EXPECT_TRUE(zending.Errors().isEmpty()) << zending.Errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(zending.GetBerichtCount(), 1);
    TBericht* bericht = zending.GetBericht(0);
    // The event code 99902 leads to the plain message class.
    ASSERT_NE(dynamic_cast<TKaalBericht*>(bericht), nullptr);
    auto* header = dynamic_cast<TBerichtHeader*>(bericht->GetLine(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->Errors(),
              QStringList{QStringLiteral("TBerichtHeader : Einde lijn bevat onzin: \"rubbish\" (69 van 210)")});
    EXPECT_EQ(header->Bestemming(), QStringLiteral("AGODI"));

    // Given the number that is in the shipment's header line, so that the two agree when
    // everything is checked.
    zending.SetInstellingsNummer(123);
    // The end line is compared with its header only during the check, not while reading.
    zending.Check();
    auto* end = static_cast<TBerichtEinde*>(bericht->GetLine(1));
    // A different sequence number is an error, because the two lines then do not belong together,
    // while a different version is only a warning.
    EXPECT_EQ(end->Errors(), QStringList{QStringLiteral("Volgnummer header (1) verschillend van volgnummer einde (2)")});
    EXPECT_EQ(end->Warnings(), QStringList{QStringLiteral("Versienummer header (3) verschillend van versienummer einde (2)")});
}

TEST(TZerozuZending, MessageHeaderOfAnotherEventCode)
{
    class TTellingBericht : public TZerozuBericht
    {
    public:
        using TZerozuBericht::TZerozuBericht;
        // The class fixes the code it expects; a header that is read into this message is compared
        // with it.
        int GetSoortGebeurtenis() const override { return 10004; }
        QString BerichtDescription() const override { return QStringLiteral("Telling"); }
        // No data lines are read in this test, so no class is offered for any line type.
        TZendingLijnClass LineTypeClass(const QString&) override { return nullptr; }
    };
    TZerozuZending zending;
    auto* bericht = new TTellingBericht(&zending);
    auto* header = TZendingLijn::Create<TBerichtHeader>(&zending, bericht);
    QString line = header->GetLine();
    // The code starts at offset 12, after 4 positions for the record type, 2 for the version and 6
    // for the sequence number.
    EXPECT_EQ(line.mid(12, 5), QStringLiteral("10004"));
    line = line.left(12) + QStringLiteral("10005") + QString(11, QLatin1Char(' ')) + line.mid(17);
    header->SetAsString(line);
    EXPECT_EQ(header->Errors(), QStringList{QStringLiteral("Ongeldige soort gebeurtenis (10005) verwacht (10004)")});
    // The code read is not stored.
    EXPECT_EQ(bericht->GebeurtenisCode(), 10004);
    // Setting the code from the program does store it, without the comparison. GebeurtenisCode()
    // then gives 10013, while Soortgebeurtenis() keeps giving the 10004 of the class.
    header->SetSoortgebeurtenis(10013);
    EXPECT_EQ(bericht->GebeurtenisCode(), 10013);
    EXPECT_EQ(bericht->Soortgebeurtenis(), 10004);
}

TEST(TZerozuZending, NewLinesAndTheirChecks)
{
    TZerozuZending zending;
    EXPECT_EQ(zending.LineLength(), 210);
    EXPECT_EQ(zending.LineSeparator(), QByteArray("\r\n"));
    // Stays empty; it is there so that the next message is the second and gets sequence number 2.
    new TTestBericht(&zending);
    auto* bericht = new TTestBericht(&zending);
    auto* header = TZendingLijn::Create<TTestBerichtHeader>(&zending, bericht);
    auto* data = TZendingLijn::Create<TTestDataLijn>(&zending, bericht);
    auto* einde = TZendingLijn::Create<TBerichtEinde>(&zending, bericht);
    EXPECT_EQ(header->RecordType(), 5);
    EXPECT_EQ(header->VersieNummer(), 3);
    EXPECT_EQ(header->VolgNummer(), 2); // the second message
    EXPECT_EQ(einde->RecordType(), 9995);
    EXPECT_EQ(einde->VersieNummer(), 3);
    EXPECT_EQ(einde->VolgNummer(), 2);
    EXPECT_EQ(data->RecordType(), 100);
    EXPECT_EQ(data->VolgNummer(), 1);
    // -1 takes away the line's own number, after which GetVolgNummer() falls back on the position
    // in the message: the header is 1 and this line is 2.
    data->SetVolgNummer(-1);
    EXPECT_EQ(data->GetVolgNummer(), 2); // its 1-based position

    int major = 0, minor = 0, release = 0, build = 0;
    Qumovers::ExtractVersionQuad(Qumovers::GetProgramVersion(), major, minor, release, build);
    // The expected text is made from the program's current version, so that the test does not
    // break with each release.
    EXPECT_EQ(header->Software(), QStringLiteral("Qumoad %1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build));
    EXPECT_EQ(header->GetFieldCount(), 14);
    EXPECT_EQ(header->GetFieldNames(12), QStringLiteral("Datum Creatie"));
    EXPECT_EQ(header->GetLine().size(), 210);
    EXPECT_EQ(einde->GetLine(), QStringLiteral("999503000002") + QString(198, QLatin1Char(' ')));

    // Texts are cut to their fields.
    header->SetContactPersoon(QString(40, QLatin1Char('x')));
    EXPECT_EQ(header->ContactPersoon().size(), 30);
    // The empty destination and the old version are set here for the check of this header further
    // on.
    header->SetBestemming(QString());
    header->SetVersieNummer(2);

    // Made with the shipment but without a message, so it is a separate object that the unique_ptr
    // frees. The shipment's own header is not touched.
    std::unique_ptr<TZerozuHeader> kop(TZendingLijn::Create<TZerozuHeader>(&zending, nullptr));
    // Nothing has been set: the institution and the code page are written as zeros, the 20
    // positions of the reference and the test indicator as spaces.
    EXPECT_EQ(kop->GetLine().left(32), QStringLiteral("000000                    00000 "));
    // The shipment's own number is 0 as well, so the comparison of the institutions passes and
    // only the test indicator is left to report.
    kop->SetInstellingsNummer(0);
    kop->Check();
    EXPECT_EQ(kop->Errors(), QStringList{QStringLiteral("Geen testindicator")});

    header->Check();
    // The record type is at version 3, so 2 is refused. Both errors are reported: the check goes
    // on after the first.
    EXPECT_EQ(header->Errors(), (QStringList{QStringLiteral("Ongeldige recordversie: 2"),
                                             QStringLiteral("Bestemming is niet ingevuld")}));

    // An end line without a header before it.
    auto* los = new TTestBericht(&zending);
    auto* losEinde = TZendingLijn::Create<TBerichtEinde>(&zending, los);
    losEinde->Check();
    // Without a header there is nothing to compare, so this is the only error, and BerichtHeader()
    // gives a null pointer that callers have to expect.
    EXPECT_EQ(losEinde->Errors(), QStringList{QStringLiteral("Bericht einde zonder bericht begin")});
    EXPECT_EQ(losEinde->BerichtHeader(), nullptr);

    data->CheckHoofdStructuur(QStringLiteral("Leerling"), hs311, Admtypes::HSBasisOnderwijs);
    // hs211 is in the set for primary education and adds nothing, so the list holds only the error
    // for hs311.
    data->CheckHoofdStructuur(QStringLiteral("Leerling"), hs211, Admtypes::HSBasisOnderwijs);
    EXPECT_EQ(data->Errors(), QStringList{QStringLiteral("Ongeldige hoofdstructuur (Leerling): \"311\"")});
}

// Both questions can be passed to the application through a callback, and both also have an answer
// when no callback is set.
TEST(TZerozuZending, InstitutionNumbersAndAdministrativeGroups)
{
    TZerozuZending zending;
    QList<int> asked;
    // Without a callback only the range counts, and both its ends, 1 and 999999, are accepted.
    EXPECT_TRUE(zending.CheckInstellingsNummer(1));
    EXPECT_TRUE(zending.CheckInstellingsNummer(999999));
    zending.OnCheckInstelling = [&](int nr) {
        asked << nr;
        return nr != 4242;
    };
    EXPECT_FALSE(zending.CheckInstellingsNummer(0));
    EXPECT_FALSE(zending.CheckInstellingsNummer(1000000));
    // Numbers outside the range are refused before the callback is asked, so it never has to deal
    // with them.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(zending.CheckInstellingsNummer(123));
    EXPECT_FALSE(zending.CheckInstellingsNummer(4242));
    EXPECT_EQ(asked, (QList<int>{123, 4242}));

    // Filled with values on purpose, as if reused after an earlier group, to show which of them
    // are cleared.
    TAdmgroepInfo info;
    info.hoofdstr = hs311;
    info.Onderwijsvorm = QStringLiteral("ASO");
    info.leerjaar = QLatin1Char('3');
    info.AltBeroepsOpl = true;
    info.sense = true;
    info.SoortLeerjaar = 4;
    // No callback is set yet, so this shows only the preparation: the code is filled in and most
    // fields go back to their empty value, "?" for the grade. leerjaar and AltBeroepsOpl keep what
    // they had, so a caller that reuses the record still sees the old values there.
    zending.GetAdmGroepInfo(7001, info);
    EXPECT_EQ(info.AdmGroepCode, 7001);
    EXPECT_EQ(info.hoofdstr, hsOnbekend);
    EXPECT_EQ(info.Onderwijsvorm, QString());
    EXPECT_EQ(info.graad, QLatin1Char('?'));
    EXPECT_EQ(info.leerjaaringraad, QLatin1Char('?'));
    EXPECT_FALSE(info.sense);
    EXPECT_EQ(info.SoortLeerjaar, 0);
    EXPECT_EQ(info.leerjaar, QLatin1Char('3'));
    EXPECT_TRUE(info.AltBeroepsOpl);

    // The callback gets the record after it has been cleared and has to fill in only what it
    // knows.
    zending.OnGetAdmGroepInfo = [](TAdmgroepInfo& i) {
        i.hoofdstr = hs311;
        i.graad = QLatin1Char('2');
    };
    zending.GetAdmGroepInfo(7002, info);
    EXPECT_EQ(info.hoofdstr, hs311);
    EXPECT_EQ(info.graad, QLatin1Char('2'));
}

// ------------------------------------------------------------------ registry and texts

TEST(Zerozuzending, RegistryKeepsTheFirstClassOfACode)
{
    // Inherits the event code of TTestBericht and so competes with it for the same place in the
    // registry.
    class TDubbelBericht : public TTestBericht
    {
    public:
        using TTestBericht::TTestBericht;
    };
    class TEersteBericht : public TKaalBericht
    {
    public:
        using TKaalBericht::TKaalBericht;
        // A code that the other tests here do not use. The registry outlives this test, so a
        // shared code would influence the tests that run after it.
        int GetSoortGebeurtenis() const override { return 99950; }
    };
    class TLaterBericht : public TEersteBericht
    {
    public:
        using TEersteBericht::TEersteBericht;
    };
    // Makes sure that TTestBericht holds its code before the second class tries to take it,
    // whatever order the tests run in.
    RegisterTestBerichten();
    Zerozuzending::RegisterZerozuBericht<TDubbelBericht>();
    EXPECT_TRUE(Zerozuzending::FindberichtType(TTestBericht::Code) == BerichtClass<TTestBericht>());
    Zerozuzending::RegisterZerozuBericht<TEersteBericht>();
    Zerozuzending::RegisterZerozuBericht<TLaterBericht>();
    // TLaterBericht has the same code 99950 through its base class, but it came second and is
    // ignored.
    EXPECT_TRUE(Zerozuzending::FindberichtType(99950) == BerichtClass<TEersteBericht>());
    // An unknown code gives a nil class instead of an error; the caller has to test for it.
    EXPECT_TRUE(Zerozuzending::FindberichtType(99999).IsNil());

    TZerozuZending zending;
    // While reading, the code arrives as text from the line. It has to be a number as a whole:
    // "9x950" gives nil and not the class of some part of it.
    EXPECT_TRUE(zending.BerichtTypeClass(QStringLiteral("99950")) == BerichtClass<TEersteBericht>());
    EXPECT_TRUE(zending.BerichtTypeClass(QStringLiteral("9x950")).IsNil());
}

TEST(Zerozuzending, GebeurtenisOmschrijving)
{
    // Stands for the text that the caller already had. The function returns it for codes it does
    // not know, which makes those cases visible in the table.
    const QString onveranderd = QStringLiteral("<vorige>");
    // Most entries sit on both sides of a boundary: 999 is unknown and 1000 starts the pupil data,
    // which runs to 19999. Codes from 21001 to 22003 are looked up one by one and have gaps, such
    // as 21010. Code 0 is known and gives an empty text, not the earlier one. The space at the end
    // of the texts for 25000 to 25999 belongs to the result.
    const QList<std::pair<int, QString>> cases = {
        {0, QString()},
        {999, onveranderd},
        {1000, QStringLiteral("Leerling gegevens")},
        {19999, QStringLiteral("Leerling gegevens")},
        {20000, onveranderd},
        {21000, onveranderd},
        {21001, QStringLiteral("Woonplaats")},
        {21002, QStringLiteral("Verblijfsplaats")},
        {21003, QStringLiteral("Stopzetten verblijfsplaats")},
        {21004, QStringLiteral("Burgerlijke staat")},
        {21005, QStringLiteral("Personen ten laste")},
        {21006, QStringLiteral("Cumul")},
        {21007, QStringLiteral("Stopzetten cumul")},
        {21008, QStringLiteral("Stopzetten woonplaats")},
        {21009, QStringLiteral("Aanvraag immatriculatie")},
        {21010, onveranderd},
        {21011, QStringLiteral("Wijziging bankrekeningnummer")},
        {21016, QStringLiteral("Indiensttreding")},
        {21017, QStringLiteral("Annulatie vroeger gemelde indiensttreding")},
        {21018, QStringLiteral("Uitdiensttreding")},
        {21028, QStringLiteral("Beëindigen VAA")},
        {21030, QStringLiteral("Melding VAA")},
        {22001, QStringLiteral("Opdrachtenpakket")},
        {22002, onveranderd},
        {22003, QStringLiteral("Stopzetting opdracht")},
        {22999, onveranderd},
        {23000, QStringLiteral("Dienstonderbreking")},
        {23999, QStringLiteral("Dienstonderbreking")},
        {24000, QStringLiteral("Aanvulling van vroeger gemelde dienstonderbreking")},
        {24999, QStringLiteral("Aanvulling van vroeger gemelde dienstonderbreking")},
        {25000, QStringLiteral("Annulatie van vroeger gemelde dienstonderbreking ")},
        {25999, QStringLiteral("Annulatie van vroeger gemelde dienstonderbreking ")},
        {26000, onveranderd},
        {39999, onveranderd},
        {40000, QStringLiteral("School gegevens")},
        {59999, QStringLiteral("School gegevens")},
        {60000, onveranderd},
        {90000, QStringLiteral("Bevestiging")},
        {90001, QStringLiteral("Fouten")},
        {90002, onveranderd},
    };
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Zerozuzending::GebeurtenisOmschrijving(code, onveranderd), expected);
    }
    // Without the second argument there is no earlier text, so an unknown code gives an empty
    // string.
    EXPECT_EQ(Zerozuzending::GebeurtenisOmschrijving(21010), QString());
}

TEST(Zerozuzending, ReferencesAndFileNames)
{
    const QDate datum(2024, 9, 30);
    // Eight digits for the date and the number padded to nine: 42 becomes 000000042, 17 characters
    // in total.
    EXPECT_EQ(Zerozuzending::MakeReferentieNr(datum, 42), QStringLiteral("20240930000000042"));
    // Nine digits is a minimum. A number of ten digits is not cut, and the reference becomes 18
    // characters long.
    EXPECT_EQ(Zerozuzending::MakeReferentieNr(datum, 1234567890), QStringLiteral("202409301234567890"));
    EXPECT_EQ(Zerozuzending::MakeReferentie(datum, 42, QStringLiteral("LLT")), QStringLiteral("20240930000000042LLT"));
    EXPECT_EQ(Zerozuzending::MakeReferentieFN(datum, 42, QStringLiteral("/data/zendingen"), QStringLiteral("LLT"),
                                              QStringLiteral("txt")),
              QStringLiteral("/data/zendingen/LLT-20240930-000000042.txt"));
    // The folder may end with a slash or not; the path gets exactly one either way.
    EXPECT_EQ(Zerozuzending::MakeReferentieFN(datum, 7, QStringLiteral("/data/zendingen/"), QStringLiteral("RL"),
                                              QStringLiteral("zrz")),
              QStringLiteral("/data/zendingen/RL-20240930-000000007.zrz"));

    // The shipment keeps at most 20 characters of a reference.
    TZerozuZending zending;
    // The reference would be 17 + 6 = 23 characters, so the last three of the suffix are dropped
    // when it is set.
    zending.SetReferentieNummer(Zerozuzending::MakeReferentie(datum, 42, QStringLiteral("ABCDEF")));
    EXPECT_EQ(zending.ReferentieNummer(), QStringLiteral("20240930000000042ABC"));
}
