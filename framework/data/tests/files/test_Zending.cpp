/*
 * Tests the reading, building, checking and writing of fixed-width shipment files with a small
 * file kind of its own. The shipment picks a message class from each opening line, the message
 * picks a line class from the first character, and the line takes its fields from the text. Saving
 * goes the other way and puts each line together from its field values. Problems in the content
 * are kept as errors or warnings on the shipment, message or line they belong to, while misuse
 * raises an exception. Messages and lines join their parent when they are made, so the order of
 * creation is the order in the file.
 */
#include "files/Zending.h"
#include "files/Zip.h"

#include "comn/Qumoutils.h"
#include "rtl/Textutils.h"

#include "db/Db.h"
#include "Testpaths.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Lets GoogleTest show a QString as readable text when a comparison fails. It is found through the
// namespace of QString, so it must stand in the global namespace and not in the unnamed one below.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A small file kind with everything the department files use: a shipment
// header, messages of two kinds opened by a header line ("B", kind in 2-4)
// and closed by an end line ("E"), and two data line kinds ("N" a name, "G"
// an amount). Lines are 20 characters.
namespace {

// Pads but does not cut: Digits(123, 6) gives 000123, while a number wider than the field makes
// the line longer.
QString Digits(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// The header line of the shipment, which belongs to no message. Its fields take 1 + 6 + 13
// characters, which fills the line of 20.
class TTestKop : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;
    // InitLine replaces this 0 with -1 when the line is made through Create, so a header whose
    // number was not filled in is refused by Check.
    int Instelling = 0;

    void InitLine() override { Instelling = -1; }
    QString LineType() const override { return QStringLiteral("K"); }
    int GetFieldCount() const override { return 3; }
    // Fields are numbered from 1. Any other index goes to the base class, which answers with a
    // question mark.
    QString GetFieldValues(int index) const override
    {
        switch (index) {
        case 1: return QStringLiteral("K");
        case 2: return Digits(Instelling, 6);
        case 3: return QStringLiteral("Testzending  ");
        default: return TZendingLijn::GetFieldValues(index);
        }
    }
    // Text that is no number gives 0 here without an error of its own. Check then refuses it,
    // because it accepts only numbers above zero.
    void SetLine(const QString& line) override { Instelling = line.mid(1, 6).toInt(); }
    void Check() override
    {
        if (Instelling <= 0)
            OngeldigeWaarde(QStringLiteral("Instellingsnummer"), Instelling);
    }
};

// The basic message kind. The two kinds below inherit its line types and change only what differs.
class TTestBericht : public TBericht
{
public:
    using TBericht::TBericht;
    // Virtual because the opening line asks its message for this when it is made, and so gets the
    // kind of the derived message.
    virtual QString Soort() const { return QStringLiteral("001"); }
    QString BerichtDescription() const override { return QStringLiteral("Testbericht"); }
    QString ExtractLineType(const QString& line) override { return line.left(1); }
    // Defined further down, because it names line classes that themselves need this class to be
    // complete.
    TZendingLijnClass LineTypeClass(const QString& type) override;
    TZendingLijnClass EindeBerichtTypeLijn() const override;
};

// The message header; its kind and position come from its message when the
// line is made.
class TTestBegin : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;
    QString Soort;
    int Volgnummer = 0;
    QString Omschrijving;

    // Needs a message that is already in the shipment, as the number is its position there: the
    // message at index 0 writes 0001. The cast holds as long as this line is made only in messages
    // derived from TTestBericht.
    void InitLine() override
    {
        Soort = static_cast<TTestBericht*>(Bericht())->Soort();
        Volgnummer = Zending()->IndexOf(Bericht()) + 1;
    }
    QString LineType() const override { return QStringLiteral("B"); }
    int GetFieldCount() const override { return 4; }
    QString GetFieldValues(int index) const override
    {
        switch (index) {
        case 1: return QStringLiteral("B");
        case 2: return Soort;
        case 3: return Digits(Volgnummer, 4);
        // The last argument cuts a longer description to 12 characters, so that the fields add up
        // to 1 + 3 + 4 + 12 = 20.
        case 4: return Omschrijving.leftJustified(12, QLatin1Char(' '), true);
        default: return TZendingLijn::GetFieldValues(index);
        }
    }
    // Replaces what InitLine filled in with what the text says, even if the number differs from
    // the message's real position. From B0010002Leerlingen it takes kind 001, number 2 and the
    // description.
    void SetLine(const QString& line) override
    {
        Soort = line.mid(1, 3);
        Volgnummer = line.mid(4, 4).toInt();
        Omschrijving = line.mid(8).trimmed();
    }
};

// Adds nothing of its own. It gives the tests a descendant class, to show that a search for
// TTestBegin finds it and that a search for it does not find a plain TTestBegin.
class TAndersBegin : public TTestBegin
{
public:
    using TTestBegin::TTestBegin;
};

class TNaamLijn : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;
    QString Naam;

    void InitLine() override { Naam.clear(); }
    QString LineType() const override { return QStringLiteral("N"); }
    int GetFieldCount() const override { return 2; }
    QString GetFieldValues(int index) const override
    {
        if (index == 1)
            return QStringLiteral("N");
        // One character for the type and 19 for the name fill the line. A longer name is cut, so
        // it does not read back whole.
        if (index == 2)
            return Naam.leftJustified(19, QLatin1Char(' '), true);
        return TZendingLijn::GetFieldValues(index);
    }
    // Trimming removes the padding that was added when writing, and with it any spaces at the
    // start of the name.
    void SetLine(const QString& line) override { Naam = line.mid(1).trimmed(); }
};

// Writes only its two fields: the shipment pads the line.
class TBedragLijn : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;
    int Bedrag = 0;

    void InitLine() override { Bedrag = 0; }
    QString LineType() const override { return QStringLiteral("G"); }
    int GetFieldCount() const override { return 2; }
    QString GetFieldValues(int index) const override
    {
        if (index == 1)
            return QStringLiteral("G");
        // The fields cover only 1 + 9 = 10 of the 20 characters. The rest must come from the
        // shipment, or the next record would start in the wrong place in a file without line ends.
        if (index == 2)
            return Digits(Bedrag, 9);
        return TZendingLijn::GetFieldValues(index);
    }
    // Raises on a bad number, as a careless parser would.
    void SetLine(const QString& line) override { Bedrag = Sysutils::StrToInt(line.mid(1, 9)); }
    // An impossible amount is an error and an unlikely one a warning: -5 gives the first, 250000
    // the second, and exactly 100000 neither.
    void Check() override
    {
        if (Bedrag < 0)
            OngeldigeWaarde(QStringLiteral("Bedrag"), Bedrag);
        else if (Bedrag > 100000)
            AddtoWarningsFmt(QStringLiteral("Bedrag %d is ongewoon hoog"), {Bedrag});
    }
};

// The closing line. It keeps the count it read apart from the real count, so that Check can
// compare the two.
class TTestEinde : public TZendingLijn
{
public:
    using TZendingLijn::TZendingLijn;
    // -1 means that no count was read, as for a line made in code. Check then has nothing to
    // compare.
    int GelezenAantal = -1;

    void InitLine() override { GelezenAantal = -1; }
    QString LineType() const override { return QStringLiteral("E"); }
    int GetFieldCount() const override { return 3; }
    QString GetFieldValues(int index) const override
    {
        switch (index) {
        case 1: return QStringLiteral("E");
        // The number written is the message's present line count, this line included, and not the
        // number that was read. Lines added after loading therefore end up in the count without
        // further work.
        case 2: return Digits(Bericht()->GetLineCount(), 4);
        case 3: return QString(15, QLatin1Char(' '));
        default: return TZendingLijn::GetFieldValues(index);
        }
    }
    void SetLine(const QString& line) override
    {
        const QString text = line.mid(1, 4);
        // A bad number becomes an error on this line and raises nothing, unlike the amount line.
        // The position counts from 1, and the number starts at the second character.
        if (!Sysutils::TryStrToInt(text, GelezenAantal))
            AddtoErrorsFmt(QStringLiteral("Ongeldig getal \"%s\" op positie %d"), {text, 2});
    }
    void Check() override
    {
        // A closing line needs an opening line somewhere before it in the same message. The search
        // also accepts classes derived from TTestBegin, so one check serves both message kinds.
        if (!Bericht()->FindBefore<TTestBegin>(this))
            AddtoErrors(QStringLiteral("Bericht einde zonder bericht begin"));
        // With 9 read in a message of 4 lines this warns "Aantal lijnen 9, verwacht 4". The
        // comparison is skipped while no count was read.
        if (GelezenAantal >= 0 && GelezenAantal != Bericht()->GetLineCount())
            AddtoWarningsFmt(QStringLiteral("Aantal lijnen %d, verwacht %d"),
                             {GelezenAantal, Bericht()->GetLineCount()});
    }
};

// Turns the type character into the class that the reader makes. An empty reference means that the
// type is unknown, and the reader records that as an error and skips the line.
TZendingLijnClass TTestBericht::LineTypeClass(const QString& type)
{
    if (type == QLatin1String("B"))
        return LijnClass<TTestBegin>();
    if (type == QLatin1String("N"))
        return LijnClass<TNaamLijn>();
    if (type == QLatin1String("G"))
        return LijnClass<TBedragLijn>();
    if (type == QLatin1String("E"))
        return LijnClass<TTestEinde>();
    return nullptr;
}

// Tells the reader which line ends a message. A message of this kind that meets the end of the
// file without that line is reported as not closed.
TZendingLijnClass TTestBericht::EindeBerichtTypeLijn() const
{
    return LijnClass<TTestEinde>();
}

// The second message kind, opened by 002.
class TAndersBericht : public TTestBericht
{
public:
    using TTestBericht::TTestBericht;
    QString Soort() const override { return QStringLiteral("002"); }
    QString BerichtDescription() const override { return QStringLiteral("Ander bericht"); }
    TZendingLijnClass LineTypeClass(const QString& type) override
    {
        // Only the opening line has its own class. The other types fall through to the base, so a
        // type added there works here too.
        if (type == QLatin1String("B"))
            return LijnClass<TAndersBegin>();
        return TTestBericht::LineTypeClass(type);
    }
};

// A file without closing lines, like the payment listings.
class TOpenBericht : public TTestBericht
{
public:
    using TTestBericht::TTestBericht;
    QString BerichtDescription() const override { return QStringLiteral("Open bericht"); }
    // An empty reference says that no line closes this kind, so the end of the file may end the
    // message without an error.
    TZendingLijnClass EindeBerichtTypeLijn() const override { return nullptr; }
};

// Ties the file kind together: the length of a line, how the header is read and which message
// class belongs to which kind.
class TTestZending : public TZending
{
public:
    // Every line has this length. Shorter and longer ones are reported when read, and shorter ones
    // are padded when written.
    TTestZending() { SetLineLength(20); }

    // Null until a header was made or read. The cast is right because MaakKop, which sets the
    // header, makes a TTestKop.
    TTestKop* Kop() const { return static_cast<TTestKop*>(HeaderLine()); }
    // The header is made without a message. Calling this again, as a second load does, puts a new
    // header in place of the old one.
    TTestKop* MaakKop()
    {
        SetHeaderLine(TZendingLijn::Create<TTestKop>(this, nullptr));
        return Kop();
    }

    int ReadHeader(QIODevice& stream) override
    {
        QByteArray line;
        if (!ReadLine(stream, line))
            return 0;
        MaakKop()->SetAsString(QString::fromLatin1(line));
        return 1;
    }
    // Only a line that starts with B can open a message. For any other line the type is empty,
    // which is why lines outside a message are reported with "" as their type.
    QString ExtractBerichtType(const QString& line) override
    {
        return line.startsWith(QLatin1Char('B')) ? line.mid(1, 3) : QString();
    }
    // An unknown kind gives an empty reference. The reader records an error for that line and goes
    // on looking for the next message.
    TBerichtClass BerichtTypeClass(const QString& type) override
    {
        if (type == QLatin1String("001"))
            return BerichtClass<TTestBericht>();
        if (type == QLatin1String("002"))
            return BerichtClass<TAndersBericht>();
        if (type == QLatin1String("003"))
            return BerichtClass<TOpenBericht>();
        return nullptr;
    }
};

// The text in place of an unreadable file cannot equal a saved shipment, so a comparison fails
// visibly and does not pass on two empty arrays.
QByteArray Fixture()
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/zending_voorbeeld.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes to memory, so that tests can compare bytes without making a file.
QByteArray Save(TZending& zending)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zending.SaveToStream(buffer);
    return buffer.data();
}

// The data must be set before the buffer is opened, because QBuffer ignores setData while it is
// open.
void Load(TZending& zending, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    zending.LoadFromStream(buffer);
}

// Builds a file of 20-character lines from their texts ("" ends nothing: the
// caller chooses the separator).
QByteArray Lines(std::initializer_list<const char*> lines, const QByteArray& separator = "\r\n")
{
    // The last line gets a separator as well, as in a file the shipment writes itself.
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + separator;
    return bytes;
}

// The texts of the shipment as the tests compare them: each message as its
// description followed by "class:text" per line.
QStringList Describe(const TZending& zending)
{
    // Holds no header and no errors; tests that care about those compare them separately. The
    // class name is included because lines of different classes can have the same text.
    QStringList out;
    for (int b = 0; b < zending.GetBerichtCount(); ++b) {
        TBericht* bericht = zending.GetBericht(b);
        out << bericht->BerichtDescription();
        for (int i = 0; i < bericht->GetLineCount(); ++i)
            out << bericht->GetLine(i)->ClassName() + QLatin1Char(':') + bericht->GetLine(i)->GetLine();
    }
    return out;
}

// Runs the action and gives the message of the exception it raised. Without one it returns a text
// that matches no expected message, so a call that wrongly succeeds fails the test. Other
// exception types pass through.
template<class F>
QString QumoErrorText(F&& action)
{
    try {
        action();
    } catch (const EQumoError& e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

// Reading and writing must undo each other. Because the lines are put together from their fields
// again, equal bytes show that no field was lost, shifted or padded differently.
TEST(TZending, ReadsTheFixtureAndWritesItBackByteForByte)
{
    TTestZending zending;
    zending.LoadFromFile(Testpaths::Path(Testpaths::DataDir, "/zending_voorbeeld.txt"));
    EXPECT_EQ(zending.Errors(), QStringList());
    ASSERT_NE(zending.Kop(), nullptr);
    EXPECT_EQ(zending.Kop()->Instelling, 123);
    // One header line, five lines in the first message and three in the second.
    EXPECT_EQ(zending.ReadLineNr(), 9);

    ASSERT_EQ(zending.GetBerichtCount(), 2);
    TBericht* eerste = zending.GetBericht(0);
    EXPECT_EQ(eerste->ClassName(), QStringLiteral("TTestBericht"));
    ASSERT_EQ(eerste->GetLineCount(), 5);
    EXPECT_EQ(eerste->GetLine(0)->ClassName(), QStringLiteral("TTestBegin"));
    // Each line knows its message and its shipment, which the closing line relies on for its count
    // and its search.
    EXPECT_EQ(eerste->GetLine(0)->Bericht(), eerste);
    EXPECT_EQ(eerste->GetLine(0)->Zending(), &zending);
    // Windows-1252 bytes become the characters they stand for.
    EXPECT_EQ(static_cast<TNaamLijn*>(eerste->GetLine(1))->Naam, QStringLiteral("José Peeters"));
    EXPECT_EQ(static_cast<TBedragLijn*>(eerste->GetLine(2))->Bedrag, 12500);
    // The euro sign has a place in Windows-1252 but not in Latin-1, so this name shows that the
    // right one of the two was used.
    EXPECT_EQ(static_cast<TNaamLijn*>(eerste->GetLine(3))->Naam, QStringLiteral("Æsop €uro"));
    EXPECT_EQ(static_cast<TTestEinde*>(eerste->GetLine(4))->GelezenAantal, 5);

    TBericht* tweede = zending.GetBericht(1);
    // The kind 002 in the opening line chose this message class, and the message in turn chose its
    // own class for the opening line.
    EXPECT_EQ(tweede->ClassName(), QStringLiteral("TAndersBericht"));
    ASSERT_EQ(tweede->GetLineCount(), 3);
    EXPECT_EQ(tweede->GetLine(0)->ClassName(), QStringLiteral("TAndersBegin"));
    EXPECT_EQ(static_cast<TTestBegin*>(tweede->GetLine(0))->Omschrijving, QStringLiteral("Personeel"));

    EXPECT_EQ(Save(zending), Fixture());
}

// Builds in code what the previous test reads. Both are held against the same file, so the two
// ways of filling a shipment cannot drift apart.
TEST(TZending, BuildsTheFixtureFromScratch)
{
    TTestZending zending;
    zending.MaakKop()->Instelling = 123;

    // The constructor adds the message to the shipment, so the test does not add it or delete it.
    // It has to come before its lines, which ask for its position.
    auto* leerlingen = new TTestBericht(&zending);
    // Create adds the line to the end of the message and runs InitLine. Kind and number are then
    // filled in and only the description is left to set.
    auto* begin = TZendingLijn::Create<TTestBegin>(&zending, leerlingen);
    begin->Omschrijving = QStringLiteral("Leerlingen");
    TZendingLijn::Create<TNaamLijn>(&zending, leerlingen)->Naam = QStringLiteral("José Peeters");
    TZendingLijn::Create<TBedragLijn>(&zending, leerlingen)->Bedrag = 12500;
    // Through a class reference, as the reader makes lines.
    static_cast<TNaamLijn*>(LijnClass<TNaamLijn>().Create(&zending, leerlingen))->Naam = QStringLiteral("Æsop €uro");
    TZendingLijn::Create<TTestEinde>(&zending, leerlingen);

    // Made second, so its opening line gets number 2 below.
    TBericht* personeel = BerichtClass<TAndersBericht>().Create(&zending);
    // InitLine ran on the finished object: it saw the message's own kind and
    // its place in the shipment.
    auto* anders = TZendingLijn::Create<TAndersBegin>(&zending, personeel);
    EXPECT_EQ(anders->Soort, QStringLiteral("002"));
    EXPECT_EQ(anders->Volgnummer, 2);
    anders->Omschrijving = QStringLiteral("Personeel");
    TZendingLijn::Create<TNaamLijn>(&zending, personeel)->Naam = QStringLiteral("An");
    TZendingLijn::Create<TTestEinde>(&zending, personeel);

    EXPECT_EQ(zending.IndexOf(personeel), 1);
    EXPECT_EQ(leerlingen->IndexOf(begin), 0);
    ASSERT_EQ(zending.GetBerichtCount(), 2);
    EXPECT_EQ(leerlingen->GetLineCount(), 5);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("zending.txt"));
    zending.SaveToFile(path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Also shows that the amount line was padded to its full length, since it writes only half of
    // it itself.
    EXPECT_EQ(written.readAll(), Fixture());
}

// The shipment as the one entry of a ZIP archive beside the file's place;
// the plain file is not written, and a folder that is not there raises.
TEST(TZending, SavesItselfAsTheOneEntryOfAZipArchive)
{
    TTestZending zending;
    zending.MaakKop()->Instelling = 123;
    auto* leerlingen = new TTestBericht(&zending);
    TZendingLijn::Create<TTestBegin>(&zending, leerlingen)->Omschrijving = QStringLiteral("Leerlingen");
    TZendingLijn::Create<TNaamLijn>(&zending, leerlingen)->Naam = QStringLiteral("José Peeters");
    TZendingLijn::Create<TTestEinde>(&zending, leerlingen);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("023456-20260302-000000012.oah"));
    const QString zip = zending.SaveToZipFile(path);
    // The archive takes the file's name with its extension replaced, while the entry inside keeps
    // the full original name.
    EXPECT_EQ(zip, dir.filePath(QStringLiteral("023456-20260302-000000012.zip")));
    EXPECT_FALSE(QFile::exists(path));
    TZipReader reader(zip);
    ASSERT_EQ(reader.Entries().size(), 1);
    // The entry must hold the same bytes that a plain save gives, padding and line ends included.
    EXPECT_EQ(reader.Read(QStringLiteral("023456-20260302-000000012.oah")), Save(zending));
    // Saving again replaces the archive.
    TZendingLijn::Create<TNaamLijn>(&zending, leerlingen)->Naam = QStringLiteral("An");
    zending.SaveToZipFile(path);
    // A new reader is needed, because the first one was opened on the archive that has been
    // replaced.
    TZipReader again(zip);
    EXPECT_EQ(again.Read(QStringLiteral("023456-20260302-000000012.oah")), Save(zending));

    EXPECT_TRUE(QumoErrorText([&] { zending.SaveToZipFile(dir.filePath(QStringLiteral("geen/map/zending.oah"))); })
                    .startsWith(QStringLiteral("Cannot create file")));
}

// Line ends as other programs write them, and fixed records without any.
TEST(TZending, AcceptsEveryLineEndAndFixedRecords)
{
    const QByteArray crlf = Fixture();
    // Copies come first because replace changes the array in place, and the original is still
    // needed for the other forms.
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    QByteArray fixed = crlf;
    fixed.replace("\r\n", "");

    // `separator` is what the shipment is told to expect, and `bytes` is what the file really
    // holds. Several cases differ in the two on purpose.
    struct Case
    {
        const char* name;
        QByteArray separator;
        QByteArray bytes;
    };
    // The blank line goes in at 22, right behind the 20 characters and the CR LF of the header. An
    // empty separator means fixed records, which are told apart by length alone; line ends that
    // are there all the same must be skipped.
    const Case cases[] = {
        {"LF", "\r\n", lf},
        {"CR LF without the last", "\r\n", crlf.chopped(2)},
        {"LF without the last", "\n", lf.chopped(1)},
        {"blank lines between and after", "\r\n", QByteArray(crlf).insert(22, "\r\n") + "\r\n\r\n"},
        {"fixed records", "", fixed},
        {"fixed records that have line ends after all", "", crlf},
        {"own separator", "#", QByteArray(crlf).replace("\r\n", "#")},
        {"own separator without the last", "#", QByteArray(crlf).replace("\r\n", "#").chopped(1)},
    };

    TTestZending reference;
    Load(reference, crlf);
    const QStringList expected = Describe(reference);
    // Two descriptions and eight lines. Without this check an empty result on both sides would
    // make every case pass.
    ASSERT_EQ(expected.size(), 10);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTestZending zending;
        zending.SetLineSeparator(c.separator);
        Load(zending, c.bytes);
        EXPECT_EQ(zending.Errors(), QStringList());
        EXPECT_EQ(zending.Kop()->Instelling, 123);
        EXPECT_EQ(Describe(zending), expected);
    }

    // With an empty separator a file with line ends is still read, but saving writes records
    // without any. The setting decides the output, while the reader takes what it finds.
    TTestZending zending;
    zending.SetLineSeparator(QByteArray());
    Load(zending, crlf);
    EXPECT_EQ(Save(zending), fixed);
}

// Bad content never stops the reader: each problem is one error naming its
// line, and what follows is still read.
TEST(TZending, RecordsReadingErrorsWithTheirLineNumbers)
{
    // `berichten` gives each message as its description and line count, which shows whether a bad
    // line was kept or skipped.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QStringList errors;
        QStringList berichten; // BerichtDescription and line count per message
    };
    // Unknown lines are left out of the message, so the X line does not count. Lines of a wrong
    // length, and lines whose parsing raises, are kept. After an unknown message kind each line up
    // to the next known opening line gets an error of its own.
    const Case cases[] = {
        {"unknown message type, then lines outside any message",
         Lines({"K000123Testzending  ", "B0090001Onbekend    ", "NAn                 ", "E0003               ",
                "B0010002Leerlingen  ", "E0002               "}),
         {"Lijn 2: onbekend berichttype \"009\"", "Lijn 3: onbekend berichttype \"\"",
          "Lijn 4: onbekend berichttype \"\""},
         {"Testbericht 2"}},
        {"unknown line type inside a message",
         Lines({"K000123Testzending  ", "B0010001Leerlingen  ", "X0001               ", "E0002               "}),
         {"Lijn 3: onbekend lijntype \"X\" in bericht 1 (Testbericht)"},
         {"Testbericht 2"}},
        {"short and long lines are read all the same",
         Lines({"K000123Testzending  ", "B0010001Leerlingen  ", "NAn", "NBert                   x",
                "E0004               "}),
         {"Lijn 3 is te kort: 3 tekens in plaats van 20", "Lijn 4 is te lang: 25 tekens in plaats van 20"},
         {"Testbericht 4"}},
        {"message without its closing line at the end of the file",
         Lines({"K000123Testzending  ", "B0010001Leerlingen  ", "E0002               ",
                "B0020002Personeel   ", "NAn                 "}),
         {"Bericht 2 (Ander bericht) is niet afgesloten: het bestand eindigt na lijn 5"},
         {"Testbericht 2", "Ander bericht 2"}},
        {"a message kind without a closing line may run to the end",
         Lines({"K000123Testzending  ", "B0030001Open        ", "NAn                 "}),
         {},
         {"Open bericht 2"}},
        {"an exception while parsing is an error of its line; the line stays",
         Lines({"K000123Testzending  ", "B0010001Leerlingen  ", "G0000x2500          ", "E0003               "}),
         {"Lijn 3: '0000x2500' is not a valid integer value"},
         {"Testbericht 3"}},
        {"only a header", Lines({"K000123Testzending  "}), {}, {}},
        {"nothing at all", QByteArray(), {}, {}},
    };
    // Each case gets a new shipment, so no errors or messages carry over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTestZending zending;
        Load(zending, c.bytes);
        EXPECT_EQ(zending.Errors(), c.errors);
        QStringList berichten;
        for (int b = 0; b < zending.GetBerichtCount(); ++b)
            berichten << QStringLiteral("%1 %2").arg(zending.GetBericht(b)->BerichtDescription())
                             .arg(zending.GetBericht(b)->GetLineCount());
        EXPECT_EQ(berichten, c.berichten);
    }
}

// There are two places for errors. What the reader itself finds goes to the shipment, and what a
// line finds in its own text stays on that line.
TEST(TZending, LoadingAgainStartsOverAndParseErrorsStayOnTheirLine)
{
    TTestZending zending;
    Load(zending, Lines({"K000123Testzending  ", "B0090001Onbekend    "}));
    ASSERT_EQ(zending.GetErrorCount(), 1);
    EXPECT_EQ(zending.GetError(0), QStringLiteral("Lijn 2: onbekend berichttype \"009\""));

    // The second load must clear the error of the first and replace the header. The x in the count
    // is reported by the closing line, so the shipment's own count stays at zero.
    Load(zending, Lines({"K000456Testzending  ", "B0010001Leerlingen  ", "E00x2               "}));
    EXPECT_EQ(zending.GetErrorCount(), 0);
    EXPECT_EQ(zending.Kop()->Instelling, 456);
    ASSERT_EQ(zending.GetBerichtCount(), 1);
    TZendingLijn* einde = zending.GetBericht(0)->GetLine(1);
    EXPECT_EQ(einde->Errors(), QStringList{QStringLiteral("Ongeldig getal \"00x2\" op positie 2")});
}

// Check visits the header, the messages and their lines, and returns the number of errors they
// hold. Errors added before the call count as well.
TEST(TZending, CheckRunsEveryLineAndCountsWhatTheLinesAndMessagesHold)
{
    TTestZending zending;
    Load(zending, Fixture());
    zending.Kop()->Instelling = 0;
    TBericht* eerste = zending.GetBericht(0);
    static_cast<TBedragLijn*>(eerste->GetLine(2))->Bedrag = -5;
    eerste->AddtoErrors(QStringLiteral("Bericht is dubbel"));
    TBericht* tweede = zending.GetBericht(1);
    static_cast<TTestEinde*>(tweede->GetLine(2))->GelezenAantal = 9;
    // Added behind the closing line, which brings the message from 3 to 4 lines. The warning
    // therefore expects 4.
    TZendingLijn::Create<TBedragLijn>(&zending, tweede)->Bedrag = 250000;
    // Not counted: it is the shipment's own.
    zending.AddtoErrors(QStringLiteral("Leesfout"));

    // A message that lost its header.
    auto* los = new TTestBericht(&zending);
    // The only line of its message, so the search for an opening line finds nothing. It read no
    // count, so it adds no warning about one.
    TZendingLijn::Create<TTestEinde>(&zending, los);

    // The four errors are the header's number, the negative amount, the message's own error and
    // the closing line without an opening. The two warnings are the wrong count and the high
    // amount.
    EXPECT_EQ(zending.Check(), 4);
    EXPECT_EQ(zending.CheckErrorCount(), 4);
    EXPECT_EQ(zending.CheckWarningCount(), 2);
    // The shipment still holds just its own error; those of its lines are not copied into it.
    EXPECT_EQ(zending.GetErrorCount(), 1);

    EXPECT_EQ(zending.Kop()->Errors(), QStringList{QStringLiteral("Ongeldige waarde voor Instellingsnummer: 0")});
    EXPECT_EQ(eerste->GetLine(2)->Errors(), QStringList{QStringLiteral("Ongeldige waarde voor Bedrag: -5")});
    EXPECT_EQ(tweede->GetLine(2)->GetWarningCount(), 1);
    EXPECT_EQ(tweede->GetLine(2)->GetWarning(0), QStringLiteral("Aantal lijnen 9, verwacht 4"));
    EXPECT_EQ(tweede->GetLine(3)->GetWarning(0), QStringLiteral("Bedrag 250000 is ongewoon hoog"));
    EXPECT_EQ(los->GetLine(0)->GetError(0), QStringLiteral("Bericht einde zonder bericht begin"));
    // A wrong count is a warning and must not turn up among the errors too.
    EXPECT_EQ(tweede->GetLine(2)->GetErrorCount(), 0);
}

TEST(TZendingLijn, ErrorTexts)
{
    TTestZending zending;
    TNaamLijn* lijn = TZendingLijn::Create<TNaamLijn>(&zending, nullptr);
    // A line made without a message is in no list, so the test has to free it. Being declared
    // after the shipment, it is also destroyed before it.
    std::unique_ptr<TZendingLijn> owner(lijn);
    lijn->OngeldigeWaarde(QStringLiteral("verblijfsregeling"), 9);
    // The value may be a number, a text or a character. Formatting it first keeps the leading
    // zero, so that the message shows 04 as it stands in the file.
    lijn->OngeldigeWaarde(QStringLiteral("financierbaarheid"), Sysutils::Format(QStringLiteral("%.2d"), {4}));
    lijn->OngeldigeWaarde(QStringLiteral("geslacht moeder"), QChar(u'X'));
    // The extra text follows the value as a sentence of its own, after a full stop.
    lijn->OngeldigeWaarde(QStringLiteral("Levensbeschouwing"), QStringLiteral("0063"),
                          QStringLiteral("Controleer de levensbeschouwing."));
    lijn->AddtoErrorsFmt(QStringLiteral("Ongeldige recordversie: %d"), {7});
    lijn->AddtoWarnings(QStringLiteral("Let op"));
    EXPECT_EQ(lijn->Errors(), (QStringList{
                                  QStringLiteral("Ongeldige waarde voor verblijfsregeling: 9"),
                                  QStringLiteral("Ongeldige waarde voor financierbaarheid: 04"),
                                  QStringLiteral("Ongeldige waarde voor geslacht moeder: X"),
                                  QStringLiteral("Ongeldige waarde voor Levensbeschouwing: 0063. Controleer de "
                                                 "levensbeschouwing."),
                                  QStringLiteral("Ongeldige recordversie: 7"),
                              }));
    EXPECT_EQ(lijn->Warnings(), QStringList{QStringLiteral("Let op")});
    EXPECT_EQ(lijn->Bericht(), nullptr);
    // A line class that names no fields gets a numbered name. Field 3 does not exist on a name
    // line, so its value is the base class's question mark.
    EXPECT_EQ(lijn->GetFieldNames(2), QStringLiteral("Veld 2"));
    EXPECT_EQ(lijn->GetFieldValues(3), QStringLiteral("?"));
}

// The first message holds an opening line, a name, an amount, a name and a closing line. The
// search runs backwards from the given line, which itself does not count.
TEST(TBericht, FindBeforeGivesTheNearestEarlierLineOfTheClassOrADescendant)
{
    TTestZending zending;
    Load(zending, Fixture());
    TBericht* eerste = zending.GetBericht(0);
    TBericht* tweede = zending.GetBericht(1);
    TZendingLijn* einde1 = eerste->GetLine(4);
    TZendingLijn* einde2 = tweede->GetLine(2);

    // From the closing line the name at index 3 is nearest. From that name the next one back is at
    // index 1, and from there none is left.
    EXPECT_EQ(eerste->FindBefore(einde1, LijnClass<TNaamLijn>()), eerste->GetLine(3));
    EXPECT_EQ(eerste->FindBefore(eerste->GetLine(3), LijnClass<TNaamLijn>()), eerste->GetLine(1));
    EXPECT_EQ(eerste->FindBefore(eerste->GetLine(1), LijnClass<TNaamLijn>()), nullptr);
    EXPECT_EQ(eerste->FindBefore<TTestBegin>(eerste->GetLine(0)), nullptr);
    // The search is for the class or a descendant, never a sibling.
    EXPECT_EQ(tweede->FindBefore<TTestBegin>(einde2), tweede->GetLine(0));
    // The first message opens with a plain TTestBegin, and a search for the derived class must not
    // accept the base.
    EXPECT_EQ(eerste->FindBefore<TAndersBegin>(einde1), nullptr);
    // Only within the message the line belongs to.
    EXPECT_EQ(eerste->FindBefore<TTestBegin>(einde2), nullptr);
    // An empty class reference matches nothing and raises nothing.
    EXPECT_EQ(eerste->FindBefore(einde1, nullptr), nullptr);
}

// A class reference stands for a class that is known only at run time. It can be compared, gives
// the class name and makes objects.
TEST(TZending, ClassReferences)
{
    // A reference without a class tests as false and equals nullptr. The type lookups return this
    // for an unknown type.
    const TZendingLijnClass niets;
    EXPECT_FALSE(niets);
    EXPECT_TRUE(niets == nullptr);
    EXPECT_TRUE(niets.ClassName().isEmpty());
    // Separate references to the same class are equal, while a class and its descendant are not.
    EXPECT_TRUE(LijnClass<TTestBegin>() == LijnClass<TTestBegin>());
    EXPECT_FALSE(LijnClass<TTestBegin>() == LijnClass<TAndersBegin>());
    EXPECT_EQ(LijnClass<TAndersBegin>().ClassName(), QStringLiteral("TAndersBegin"));
    EXPECT_FALSE(LijnClass<TNaamLijn>().IsInstance(nullptr));

    TTestZending zending;
    auto* bericht = new TTestBericht(&zending);
    EXPECT_TRUE(QumoErrorText([&] { niets.Create(&zending, bericht); }).startsWith(QStringLiteral("Interne fout")));
    // TZendingLijn is the abstract base, so a reference to it can be held and compared but cannot
    // make an object.
    EXPECT_EQ(QumoErrorText([&] { LijnClass<TZendingLijn>().Create(&zending, bericht); }),
              QStringLiteral("Interne fout: van klasse TZendingLijn kan geen object aangemaakt worden"));
    // Neither failed attempt may leave a line behind in the message.
    EXPECT_EQ(bericht->GetLineCount(), 0);
}

TEST(TZending, MisuseAndUnavailableServicesRaise)
{
    TTestZending zending;
    // The pointer is not kept, because the constructor has already put the message in the
    // shipment. Index 0 is thus valid, and 1 is the first past the end.
    new TTestBericht(&zending);
    EXPECT_EQ(QumoErrorText([&] { zending.GetBericht(1); }), QStringLiteral("List index (1) out of bounds"));
    EXPECT_EQ(QumoErrorText([&] { zending.GetBericht(-1); }), QStringLiteral("List index (-1) out of bounds"));
    EXPECT_EQ(QumoErrorText([&] { zending.GetBericht(0)->GetLine(0); }),
              QStringLiteral("List index (0) out of bounds"));
    EXPECT_EQ(QumoErrorText([&] { zending.GetError(0); }), QStringLiteral("List index (0) out of bounds"));

    // A dataset without the line field cannot be read.
    TDataSet zonderLijn;
    // The table has an id but no field for the line text, so reading has to stop with the name of
    // the field it lacks.
    zonderLijn.FieldDefs().Add(QStringLiteral("EZ_ID"), TFieldType::ftInteger);
    zonderLijn.CreateDataSet();
    EXPECT_EQ(QumoErrorText([&] { zending.ReadFromDataset(zonderLijn); }), QStringLiteral("Veld 'EZ_LIJN' niet gevonden"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(QumoErrorText([&] { zending.LoadFromFile(dir.filePath(QStringLiteral("ontbreekt.txt"))); })
                    .startsWith(QStringLiteral("Cannot open file")));
    EXPECT_TRUE(QumoErrorText([&] { zending.SaveToFile(dir.filePath(QStringLiteral("geen/map/zending.txt"))); })
                    .startsWith(QStringLiteral("Cannot create file")));
    // The message is still there: neither the refused dataset nor the file that could not be
    // opened has cleared the shipment.
    EXPECT_EQ(zending.GetBerichtCount(), 1);
}

// Rows of a submission table: read in the order of their sequence number, each
// line with the row's private values; the result matches reading the file.
TEST(TZending, ReadsTheLinesOfADatasetInSequenceOrderWithTheirPrivateValues)
{
    // Two messages, of which the second has no closing line. There is no header among them.
    const QList<const char*> lines = {"B0010001Leerlingen  ", "NAn                 ", "G000012500          ",
                                      "E0003               ", "B0030003Open        ", "NBert               "};
    TDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("EZ_ID"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("EZ_LIJN"), TFieldType::ftString, 210);
    rows.FieldDefs().Add(QStringLiteral("EZ_VOLGNUMMER"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("EZ_PRIVATE1"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("EZ_PRIVATE2"), TFieldType::ftInteger);
    rows.CreateDataSet();
    // Stored in reverse; the sequence number gives the order.
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        rows.Append();
        // The numbers follow from the place in the list: the line at index 2 gets id 102, sequence
        // number 3 and private values 1002 and 2002.
        rows.FieldByName(QStringLiteral("EZ_ID"))->SetAsInteger(100 + i);
        rows.FieldByName(QStringLiteral("EZ_LIJN"))->SetAsString(QString::fromLatin1(lines.at(i)));
        rows.FieldByName(QStringLiteral("EZ_VOLGNUMMER"))->SetAsInteger(i + 1);
        rows.FieldByName(QStringLiteral("EZ_PRIVATE1"))->SetAsInteger(1000 + i);
        rows.FieldByName(QStringLiteral("EZ_PRIVATE2"))->SetAsInteger(2000 + i);
        rows.Post();
    }
    // Puts the rows in the reverse of the wanted order. The read has to sort them for itself and
    // then restore this setting.
    rows.SetIndexFieldNames(QStringLiteral("EZ_ID DESC"));

    TTestZending fromRows;
    fromRows.ReadFromDataset(rows);
    // The file form starts with the shipment's header line; the rows hold no header.
    TTestZending fromFile;
    QByteArray bytes = "K000123Testzending  \r\n";
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    Load(fromFile, bytes);

    // The same lines from rows and from a file must give the same messages. The header is in
    // neither description, so it does not disturb the comparison.
    EXPECT_EQ(Describe(fromRows), Describe(fromFile));
    EXPECT_EQ(fromRows.Errors(), fromFile.Errors());
    ASSERT_EQ(fromRows.GetBerichtCount(), 2);
    // The third line in sequence, from index 2 of the list, must carry the values of its own row
    // and not those of the row stored in its place.
    const TZendingLijn* bedrag = fromRows.GetBericht(0)->GetLine(2);
    EXPECT_EQ(bedrag->Private1(), 1002);
    EXPECT_EQ(bedrag->Private2(), 2002);
    EXPECT_EQ(bedrag->Private3(), 0); // no such field
    // The caller's order of the rows is left as it was.
    EXPECT_EQ(rows.IndexFieldNames(), QStringLiteral("EZ_ID DESC"));
}

// A shipment whose first row in sequence order is its own header: the header
// takes that row (with its private values) and the messages start after it.
TEST(TZending, TheHeaderTakesTheFirstRowInSequenceOrder)
{
    // The plain test shipment takes no header from rows. This one overrides the step that runs
    // before the messages are read.
    class TKopZending : public TTestZending
    {
    public:
        int ReadHeaderFromDataset(TDataSet& dataset) override
        {
            // With no rows there is no header, and the 0 says that none was used.
            if (dataset.Eof())
                return 0;
            TTestKop* kop = MaakKop();
            kop->SetAsString(dataset.FieldByName(LijnFieldName())->AsString());
            // The header is made here and not by the general reader, so its private values have to
            // be copied here too.
            SetPrivate(*kop, dataset);
            // Without this step the header's row would be read again as a message line. It does
            // not start with B, so it would give an error for an unknown message type.
            dataset.Next();
            return 1;
        }
    };
    const QList<const char*> lines = {"K000123Testzending  ", "B0010001Leerlingen  ", "NAn                 ",
                                      "E0001               "};
    TDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("EZ_LIJN"), TFieldType::ftString, 210);
    rows.FieldDefs().Add(QStringLiteral("EZ_VOLGNUMMER"), TFieldType::ftInteger);
    rows.FieldDefs().Add(QStringLiteral("EZ_PRIVATE1"), TFieldType::ftInteger);
    rows.CreateDataSet();
    // Stored from last to first, so the header is the last row added. It can be found first only
    // if the rows are sorted before the header is read.
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        rows.Append();
        rows.FieldByName(QStringLiteral("EZ_LIJN"))->SetAsString(QString::fromLatin1(lines.at(i)));
        rows.FieldByName(QStringLiteral("EZ_VOLGNUMMER"))->SetAsInteger(i + 1);
        rows.FieldByName(QStringLiteral("EZ_PRIVATE1"))->SetAsInteger(100 + i);
        rows.Post();
    }

    TKopZending fromRows;
    fromRows.ReadFromDataset(rows);
    TTestZending fromFile;
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    Load(fromFile, bytes);

    EXPECT_TRUE(fromRows.Errors().isEmpty()) << fromRows.Errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Describe(fromRows), Describe(fromFile));
    ASSERT_NE(fromRows.Kop(), nullptr);
    EXPECT_EQ(fromRows.Kop()->Instelling, 123);
    // The header comes from index 0 of the list and the name line from index 2, which gives 100
    // and 102. No row was skipped or used twice.
    EXPECT_EQ(fromRows.Kop()->Private1(), 100);
    EXPECT_EQ(fromRows.GetBericht(0)->GetLine(1)->Private1(), 102);
}
