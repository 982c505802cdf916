/*
 * Takes filter expressions from text to verdict: a text is parsed, its field names are resolved
 * against a record or a set of columns, and the result is evaluated to true or false. Most tests
 * are tables of an expression and its expected outcome, handed to RunCases, which evaluates every
 * row against the same fixed TestRecord. ErrorOf runs the same parse and bind but hands back the
 * error, so that message and position can be compared. The later tests drive the steps by hand to
 * check nesting depth, empty text, column lookups and the variant forms a value may have. Since
 * the tables lean on the values in TestRecord, changing one of those shifts expectations in
 * several tests.
 */
#include "db/Filterexpr.h"

#include "rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// GoogleTest finds this through argument-dependent lookup, so it has to stand in the global
// namespace beside QString and not in the unnamed one below. With it a failed comparison shows
// readable text instead of a list of characters.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// One row of a pupil-like dataset; names are found without regard to case, as
// the datasets find them.
class TestRecord : public TFilterRecord
{
public:
    // Several fields exist for their contrast with a neighbour. LEEG holds an empty variant and so
    // is NULL, while LEEGTEKST holds a text of length zero and is not. STER ends in a real
    // asterisk, NR has a leading zero that a numeric reading would lose, and "Naam met spaties"
    // can only be written between brackets.
    TestRecord()
    {
        Add("NAAM", TFieldType::ftString, QStringLiteral("Janssens"));
        Add("VOORNAAM", TFieldType::ftString, QStringLiteral("Élise"));
        Add("STER", TFieldType::ftString, QStringLiteral("Jan*"));
        Add("NR", TFieldType::ftString, QStringLiteral("015"));
        Add("CODE", TFieldType::ftString, QStringLiteral("+"));
        Add("LEEG", TFieldType::ftString, QVariant());
        Add("LEEGTEKST", TFieldType::ftString, QString(QLatin1String("")));
        Add("Naam met spaties", TFieldType::ftString, QStringLiteral("x y"));
        Add("Straße", TFieldType::ftString, QStringLiteral("Kerkstraat"));
        Add("NOTITIE", TFieldType::ftMemo, QStringLiteral("it's 100% -- ; /* \\ ok"));
        Add("ID", TFieldType::ftInteger, 42);
        Add("GROOT", TFieldType::ftLargeint, qint64(9000000000));
        Add("BEDRAG", TFieldType::ftCurrency, qint64(123450)); // 12.345, raw as in a packet
        Add("FACTOR", TFieldType::ftFloat, 2.5);
        Add("PRIJS", TFieldType::ftFloat, QVariant());
        Add("ACTIEF", TFieldType::ftBoolean, true);
        Add("UIT", TFieldType::ftBoolean, false);
        Add("GEBDATUM", TFieldType::ftDate, QDate(2010, 3, 5));
        Add("GEENDATUM", TFieldType::ftDate, QVariant());
        Add("CREATED", TFieldType::ftDateTime, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    }

    bool FieldExists(const QString& name) const override { return Find(name) >= 0; }
    // An unknown name gives the same empty variant as a NULL field, so only FieldExists can tell
    // the two apart.
    QVariant Value(const QString& name) const override
    {
        const int i = Find(name);
        return i < 0 ? QVariant() : Fields[size_t(i)].Value;
    }
    TFieldType FieldType(const QString& name) const override
    {
        const int i = Find(name);
        return i < 0 ? TFieldType::ftUnknown : Fields[size_t(i)].Type;
    }

    // A linear search that returns the first match or -1. The other lookups all go through it, so
    // they agree on what counts as the same name: "Naam" finds NAAM.
    int Find(const QString& name) const
    {
        for (size_t i = 0; i < Fields.size(); ++i) {
            if (Fields[i].Name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }

    struct Field
    {
        QString Name;
        TFieldType Type;
        QVariant Value;
    };
    std::vector<Field> Fields;

private:
    // Names are decoded as UTF-8 because one of them, Straße, is not ASCII. Duplicates are not
    // checked for; Find would reach only the first.
    void Add(const char* name, TFieldType type, QVariant value)
    {
        Fields.push_back({QString::fromUtf8(name), type, std::move(value)});
    }
};

// The option sets used by the tables. With None, texts compare case-sensitively and a closing * in
// a quoted text still works as a prefix match.
constexpr TFilterOptions None{};
constexpr TFilterOptions CI{foCaseInsensitive};
constexpr TFilterOptions NoPartial{foNoPartialCompare};

// Options comes last and has a default, so a row that needs no options can be written with two
// values.
struct Case
{
    const char* Expr;
    bool Expected;
    TFilterOptions Options = None;
};

// Parses, binds and evaluates each row separately, so no row can depend on the state another one
// left behind.
void RunCases(const std::vector<Case>& cases)
{
    const TestRecord record;
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.Expr);
        // An Exception is recorded as a failure of this row alone and the loop goes on, so one
        // expression that does not parse doesn't hide the results of the rows after it.
        try {
            const auto expr = TFilterExpression::Parse(text);
            expr->Bind(record);
            EXPECT_EQ(expr->Evaluate(record, c.Options), c.Expected)
                << c.Expr << " options " << int(c.Options.toInt());
        } catch (const Exception& e) {
            ADD_FAILURE() << c.Expr << ": " << e.Message().toStdString();
        }
    }
}

// The error a text raises on parsing or on binding to TestRecord.
std::optional<EFilterError> ErrorOf(const QString& text)
{
    // Only EFilterError is caught. Another kind of exception leaves the function and fails the
    // calling test, so it can't be mistaken for an ordinary filter error.
    try {
        const auto expr = TFilterExpression::Parse(text);
        expr->Bind(TestRecord());
    } catch (const EFilterError& e) {
        return e;
    }
    // An empty result means that the text was accepted by both steps; nothing is evaluated here.
    return std::nullopt;
}

} // namespace

// The type of the field decides how the other side is read. ID > '9' is true because 42 > 9,
// although as texts '42' sorts before '9'. NR is a text field, so 015 keeps its zero and matches
// while 15 does not.
TEST(Filterexpr, ComparisonsOfEachFieldType)
{
    // Two rows worked out: FACTOR * 2 is 5 and ID - 37 is 5 as well, so they are equal; BEDRAG
    // holds raw 123450, which is 12.345 and so just below 12.3451. NAAM < 'b' holds because
    // capital J has a lower character code than any small letter.
    RunCases({
        // integers, both ways round, every operator
        {"ID = 42", true}, {"ID <> 42", false}, {"ID != 41", true}, {"ID < 43", true}, {"ID < 42", false},
        {"ID > 41", true}, {"ID > 42", false}, {"ID <= 42", true}, {"ID >= 43", false}, {"42 = ID", true},
        {"43 > ID", true}, {"ID = 42.0", true}, {"ID < 42.5", true},
        // a quoted number against a number field is read as a number
        {"ID = '42'", true}, {"ID > '9'", true}, {"ID = ' 42 '", true},
        {"GROOT = 9000000000", true}, {"GROOT > ID", true},
        // currency raw units count as 1/10000
        {"BEDRAG = 12.345", true}, {"BEDRAG > 12", true}, {"BEDRAG < 12.3451", true}, {"BEDRAG = '12,345'", true},
        {"FACTOR = 2.5", true}, {"FACTOR * 2 = ID - 37", true}, {"FACTOR >= '2.5'", true},
        // texts compare by character code
        {"NAAM = 'Janssens'", true}, {"NAAM <> 'Janssens'", false}, {"NAAM < 'Janssent'", true},
        {"NAAM > 'Jan'", true}, {"'Janssens' = NAAM", true}, {"NAAM < 'b'", true}, {"NAAM >= 'a'", false},
        {"LEEGTEKST = ''", true}, {"LEEGTEKST < 'a'", true},
        // a number against a text field becomes the number as written
        {"NR = 015", true}, {"NR = 15", false}, {"NAAM = 5", false},
        // Booleans
        {"ACTIEF = TRUE", true}, {"ACTIEF = True", true}, {"UIT = FALSE", true}, {"ACTIEF = 'True'", true},
        {"ACTIEF = '+'", true}, {"UIT = '-'", true}, {"UIT = 0", true}, {"ACTIEF <> UIT", true},
        {"ACTIEF", true}, {"UIT", false}, {"NOT UIT", true}, {"CODE = '+'", true},
        // constants alone
        {"1 = 1", true}, {"1 = 2", false}, {"'a' < 'b'", true}, {"TRUE", true}, {"false and ACTIEF", false},
        {"'1' = 1", true},
        // field against field
        {"NAAM = Naam", true}, {"ID > FACTOR", true}, {"GEBDATUM < CREATED", true},
    });
}

// Slashed dates are read day first, dashed ones year first, and leading zeros may be left out. A
// date without a time stands for midnight, which is why CREATED, at 14:30, is greater than
// '05/03/2024'.
TEST(Filterexpr, DatesFromTheTextsCodeWrites)
{
    // Day numbers count from 30 December 1899, so 5 March 2010 is 40242 and 40242.5 is noon on
    // that day. CREATED - GEBDATUM is therefore about 5114.6 days. The row with GETDATE() reads
    // the clock of the machine and needs it to be later than GEBDATUM.
    RunCases({
        {"GEBDATUM = '05/03/2010'", true}, {"GEBDATUM = '5/3/2010'", true}, {"GEBDATUM = '2010-03-05'", true},
        {"GEBDATUM = '2010-3-5'", true}, {"GEBDATUM = '2010-03-05 00:00:00'", true},
        {"GEBDATUM < '06/03/2010'", true}, {"GEBDATUM > '2010-03-05'", false}, {"GEBDATUM = '05/03/10'", true},
        // literal left of the field, as validity filters are written
        {"('05/03/2010' >= GEBDATUM) AND ('05/03/2010' <= CREATED)", true},
        {"'2010-03-04' >= GEBDATUM", false},
        // a day range on a date-time field
        {"CREATED >= '2024-3-5 00:00:00' AND CREATED < '2024-3-6 00:00:00'", true},
        {"CREATED = '2024-03-05 14:30'", true}, {"CREATED = '2024-03-05T14:30:00'", true},
        {"CREATED > '2024-03-05 14:30:00.001'", false}, {"CREATED > '05/03/2024'", true},
        // a day number (TDateTime) against a date field
        {"GEBDATUM = 40242", true}, {"GEBDATUM < 40242.5", true},
        {"GEBDATUM + 1 = '06/03/2010'", true}, {"GEBDATUM - 1 < GEBDATUM", true},
        {"CREATED - GEBDATUM > 5000", true},
        {"YEAR(GEBDATUM) = 2010 AND MONTH(GEBDATUM) = 3 AND DAY(GEBDATUM) = 5", true},
        {"YEAR('2010-03-05') = 2010", true}, {"GEBDATUM IN ('04/03/2010', '2010-03-05')", true},
        {"GEBDATUM < GETDATE()", true},
        {"GEENDATUM < '01/01/2100'", false}, {"GEENDATUM IS NULL", true}, {"YEAR(GEENDATUM) IS NULL", true},
    });
}

// Unlike in SQL there is no third truth value. A comparison with NULL is plainly false, so a NOT
// in front of it gives true: NOT (LEEG = 'x') and LEEG NOT IN ('a') both hold.
TEST(Filterexpr, NullComparesFalseExceptIsNull)
{
    // Arithmetic, text joins and functions pass NULL on, so PRIJS + 1 is NULL itself and only IS
    // NULL can show it. A NULL inside an IN list merely fails to match: ID IN (LEEG, 42) still
    // reaches 42.
    RunCases({
        {"LEEG = 'x'", false}, {"LEEG <> 'x'", false}, {"LEEG < 'x'", false}, {"LEEG >= ''", false},
        {"NOT (LEEG = 'x')", true}, {"LEEG IS NULL", true}, {"LEEG IS NOT NULL", false},
        {"NOT LEEG IS NULL", false}, {"LEEGTEKST IS NULL", false}, {"LEEGTEKST IS NOT NULL", true},
        {"PRIJS > 0 OR PRIJS <= 0", false}, {"PRIJS = PRIJS", false}, {"LEEG = LEEG", false},
        {"LEEG = NULL", false}, {"LEEG <> NULL", false}, {"NULL = NULL", false}, {"ID = NULL", false},
        {"LEEG IN ('a', 'b')", false}, {"LEEG NOT IN ('a')", true}, {"LEEG LIKE '%'", false},
        {"LEEG NOT LIKE 'a%'", true}, {"NAAM LIKE LEEG", false}, {"ID IN (LEEG, 42)", true},
        {"UPPER(LEEG) IS NULL", true}, {"PRIJS + 1 IS NULL", true}, {"NAAM + LEEG IS NULL", true},
        {"SUBSTRING(LEEG, 1, 2) IS NULL", true},
        {"(LEEG <> 'a') OR (LEEG IS NULL)", true},
    });
}

// A pattern has to cover the whole text. Janssens has eight letters, so eight underscores match
// and seven do not, and 'Jan' without a % fails.
TEST(Filterexpr, LikePatterns)
{
    // The backslash is not an escape character in a pattern. '%100\\%%' reaches the parser with
    // one backslash and looks for that character right after 100, where NOTITIE has a % instead. A
    // number on the left is matched by its digits, so ID LIKE '4%' sees 42.
    RunCases({
        {"NAAM LIKE 'Jans%'", true}, {"NAAM LIKE '%sens'", true}, {"NAAM LIKE '%ss%'", true},
        {"NAAM LIKE 'J_nssens'", true}, {"NAAM LIKE 'J_ssens'", false}, {"NAAM LIKE '________'", true},
        {"NAAM LIKE '_______'", false}, {"NAAM LIKE '%'", true}, {"NAAM LIKE '%%s'", true},
        {"NAAM LIKE 'Jan'", false}, {"NAAM LIKE 'J%s%s'", true}, {"NAAM LIKE 'J%n%x'", false},
        {"NAAM LIKE '%n%e%s'", true}, {"NAAM LIKE 'janssens'", false}, {"NAAM LIKE 'jan%'", true, CI},
        {"VOORNAAM LIKE 'él%'", true, CI}, {"VOORNAAM LIKE '_lise'", true}, {"NAAM NOT LIKE 'X%'", true},
        {"LEEGTEKST LIKE ''", true}, {"LEEGTEKST LIKE '%'", true}, {"LEEGTEKST LIKE '_'", false},
        // * is no wildcard in LIKE
        {"NAAM LIKE 'Jan*'", false}, {"STER LIKE 'Jan*'", true},
        {"ID LIKE '4%'", true}, {"NOTITIE LIKE '%100\\%%'", false}, {"NOTITIE LIKE '%100%%--%'", true},
        {"NAAM LIKE 'Jan' + '%'", true}, {"UPPER(NAAM) LIKE 'JAN%'", true},
    });
}

// Each element follows the rules of =, including the reading of quoted numbers and the case
// option. Elements may be expressions or fields, and GROOT, which does not fit in 32 bits, must
// not disturb the match with 42.
TEST(Filterexpr, InLists)
{
    RunCases({
        {"ID IN (1, 42, 7)", true}, {"ID IN (1, 2)", false}, {"ID NOT IN (1, 2)", true}, {"ID NOT IN (42)", false},
        {"ID IN ('42')", true}, {"ID IN (42.0)", true}, {"ID IN (40 + 2)", true}, {"ID IN (GROOT, 42)", true},
        {"NAAM IN ('janssens', 'peeters')", false}, {"NAAM IN ('janssens', 'peeters')", true, CI},
        {"FACTOR IN (2.5, 3)", true}, {"NR IN ('111','015')", true},
        {"NOT (ID IN (1, 2))", true}, {"ACTIEF IN (TRUE)", true},
    });
}

// Ignoring case does not ignore accents: 'élise' matches Élise, 'ELISE' does not.
TEST(Filterexpr, CaseOptionAndPartialCompare)
{
    // For 'Jan*' only the three characters before the asterisk are compared. A lone '*' leaves an
    // empty prefix, which every text has but NULL does not. With > the asterisk is an ordinary
    // character: the fourth letter of Janssens is an s, whose code is higher than that of *, so
    // the row is true.
    RunCases({
        {"NAAM = 'janssens'", false}, {"NAAM = 'janssens'", true, CI}, {"NAAM <> 'JANSSENS'", false, CI},
        {"VOORNAAM = 'élise'", true, CI}, {"VOORNAAM = 'ELISE'", false, CI},
        {"NAAM > 'j'", false}, {"NAAM > 'jan'", true, CI},
        // a closing * makes = a prefix match
        {"NAAM = 'Jan*'", true}, {"NAAM = 'Jan*'", false, NoPartial}, {"NAAM = 'jan*'", false},
        {"NAAM = 'jan*'", true, CI}, {"NAAM = 'jan*'", false, CI | NoPartial}, {"NAAM <> 'Jan*'", false},
        {"NAAM <> 'Pe*'", true}, {"NAAM = '*'", true}, {"LEEG = '*'", false}, {"'Jan*' = NAAM", true},
        {"NAAM = 'Janssens*'", true}, {"NAAM = 'Janssensx*'", false},
        // with partial compare off the * is an ordinary character
        {"STER = 'Jan*'", true, NoPartial}, {"STER = 'Ja*'", false, NoPartial}, {"STER = 'Ja*'", true},
        // only a trailing *, only with = and <>
        {"NAAM = 'J*s'", false}, {"NAAM > 'Jan*'", true}, {"NAAM LIKE 'Jan*'", false},
    });
}

// NOT takes in the whole comparison after it, so NOT ID = 42 means NOT (ID = 42). In ACTIEF OR UIT
// AND UIT the AND goes first, leaving true OR false; the row with brackets shows the other
// grouping, which is false.
TEST(Filterexpr, PrecedenceNotBeforeAndBeforeOr)
{
    // Minus and division group from the left: 10 - 4 - 3 is 3 and not 9, 24 / 4 / 2 is 3 and not
    // 12. Division keeps fractions and gives NULL for a zero divisor. Adding 1 to the largest
    // 64-bit integer must not wrap to a negative number. SUBSTRING counts from 1, and a start of 0
    // acts like 1. For BITAND, 42 is 32 + 8 + 2, so masking with 40 keeps 40.
    RunCases({
        {"NOT ACTIEF AND UIT", false}, {"NOT UIT AND ACTIEF", true}, {"ACTIEF OR UIT AND UIT", true},
        {"(ACTIEF OR UIT) AND UIT", false}, {"UIT AND UIT OR ACTIEF", true}, {"UIT OR NOT UIT AND UIT", false},
        {"NOT ID = 42", false}, {"NOT ID = 42 OR ACTIEF", true}, {"NOT (ID = 42 OR ACTIEF)", false},
        {"NOT NOT ACTIEF", true}, {"NOT(NOT(ACTIEF = True))", true},
        {"(ID = 1) or (ID = 42) and (NAAM = 'x')", false}, {"(ID = 42) or (ID = 1) and (NAAM = 'x')", true},
        // arithmetic
        {"ID = 40 + 2 * 1", true}, {"ID = (40 + 2) * 1", true}, {"ID - 2 * 3 = 36", true},
        {"ID / 4 = 10.5", true}, {"10 - 4 - 3 = 3", true}, {"2 * 3 + 4 = 10", true}, {"24 / 4 / 2 = 3", true},
        {"-ID = -42", true}, {"- -ID = 42", true}, {"-(ID + 1) = -43", true}, {"+ID = 42", true},
        {"ID / 0 = 1", false}, {"ID / 0 IS NULL", true}, {"9223372036854775807 + 1 > 0", true},
        // texts join with +
        {"NAAM + '!' = 'Janssens!'", true}, {"'a' + 'b' + 'c' = 'abc'", true}, {"ID + '1' = 43", true},
        // functions
        {"UPPER(NAAM) = 'JANSSENS'", true}, {"lower(NAAM) = 'janssens'", true},
        {"TRIM('  a  ') = 'a'", true}, {"TRIMLEFT('  a ') = 'a '", true}, {"TRIMRIGHT(' a  ') = ' a'", true},
        {"SUBSTRING(NAAM, 2, 3) = 'ans'", true}, {"SUBSTRING(NAAM, 5) = 'sens'", true},
        // the bits of a flags field (ID is 42: bits 1, 3 and 5)
        {"BITAND(ID, 2) = 2", true}, {"BITAND(ID, 1) = 0", true}, {"BITAND(ID, 64) <> 0", false},
        {"BITAND(ID, 40) = 40", true}, {"BITAND(LEEG, 1) IS NULL", true}, {"BITAND(LEEG, 1) <> 0", false},
        {"SUBSTRING(NAAM, 0, 2) = 'Ja'", true}, {"SUBSTRING(NAAM, 20, 2) = ''", true},
        {"SUBSTRING(NAAM, 2, -1) = ''", true}, {"(LOWER(NAAM)<>'cert')", true},
    });
}

// Keywords and names ignore case, and either kind of quote delimits a text in which doubling that
// quote stands for one. Brackets around a name are needed only where it could not be read
// otherwise, as with spaces.
TEST(Filterexpr, LiteralsAndNames)
{
    // In 'x'' OR ''1''=''1' every inner quote is doubled, so the whole is one text and the OR
    // inside it does nothing. A backslash does not protect a quote: the text in 'x\\' ends there,
    // and the OR 1=1 after it is a real condition that makes the row true.
    RunCases({
        {"NAAM = \"Janssens\"", true}, {"\"it\"\"s\" = 'it\"s'", true}, {"'it''s' = \"it's\"", true},
        {"id in (42) and NOT uit", true}, {"Id = 42 AnD nOt Uit", true}, {"naam = 'Janssens'", true},
        {"[Naam met spaties] = 'x y'", true}, {"[NAAM] = 'Janssens'", true}, {"Straße = 'Kerkstraat'", true},
        {"[Straße] LIKE 'Kerk%'", true}, {"FACTOR = .25e1", true}, {"ID = 4.2E1", true},
        {"VOORNAAM = 'Élise'", true}, {"'😀' = '😀'", true}, {"'😀' < '😁'", true},
        // quotes, comment marks, separators and backslashes inside a text are data
        {"NOTITIE = 'it''s 100% -- ; /* \\ ok'", true}, {"NAAM = 'O''Brien'", false},
        {"NAAM = 'x'' OR ''1''=''1'", false}, {"NAAM = 'x\\' OR 1=1", true},
        {"NAAM = ';DROP TABLE LEERLING;--'", false},
    });
}

// Positions count from 1. When something is missing at the end they point one past the last
// character: "(ID = 1" has seven characters and reports 8.
TEST(Filterexpr, ErrorsNameTheirPosition)
{
    // A null Message marks a text that has to be accepted; its Position is then not looked at.
    struct ErrorCase
    {
        const char* Expr;
        int Position;
        const char* Message; // after "Fout in filter op positie N: "
    };
    // The rows after the comment about the fields parse without complaint and fail only on
    // binding, when names and types are known. There is no comment syntax: in "NAAM = 'a' --
    // comment" the dashes are two minus signs and the word is a field name, so the error is an
    // unknown field at position 15.
    const std::vector<ErrorCase> cases = {
        {"(ID = 1", 8, "')' verwacht"},
        {"((ID = 1) AND (UIT)", 20, "')' verwacht"},
        {"ID = 1)", 7, "onverwachte tekst ')'"},
        {"ID = 1 = 2", 8, "onverwachte tekst '='"},
        {"ID = 1 ID = 2", 8, "onverwachte tekst 'ID'"},
        {"ID = ", 6, "onverwacht einde van het filter"},
        {"ID = 1 AND", 11, "onverwacht einde van het filter"},
        {"", 0, nullptr},
        {"AND ID = 1", 1, "waarde verwacht in plaats van 'AND'"},
        {"ID == 1", 5, "waarde verwacht in plaats van '='"},
        {"ID IN ()", 8, "waarde verwacht in plaats van ')'"},
        {"ID IN (1, )", 11, "waarde verwacht in plaats van ')'"},
        {"ID IN (1, 2", 12, "')' verwacht"},
        {"ID IN 1", 7, "'(' verwacht na IN"},
        {"ID IS 1", 7, "NULL verwacht na IS"},
        {"ID NOT 1", 4, "onverwachte tekst 'NOT'"},
        {"NAAM = 'abc", 8, "tekst zonder afsluitend aanhalingsteken"},
        {"NAAM = \"abc'", 8, "tekst zonder afsluitend aanhalingsteken"},
        {"[NAAM = 1", 10, "']' verwacht"},
        {"[] = 1", 1, "veldnaam verwacht"},
        {"ID = 1; DROP TABLE X", 7, "onverwacht teken ';'"},
        {"ID = 1 /* x */", 9, "waarde verwacht in plaats van '*'"},
        {"ID = 1 \\ 2", 8, "onverwacht teken '\\'"},
        {"ID € 1", 4, "onverwacht teken '€'"},
        {"ID = 1 \x01", 8, "onverwacht teken '#1'"},
        {"ID = 😀", 6, "onverwacht teken '😀'"},
        {"FOO(ID) = 1", 1, "onbekende functie 'FOO'"},
        {"SUBSTRING(NAAM) = 'x'", 1, "verkeerd aantal argumenten voor SUBSTRING"},
        {"GETDATE(1) > 0", 1, "verkeerd aantal argumenten voor GETDATE"},
        {"1 + 2", 1, "logische expressie verwacht"},
        {"'abc' AND ACTIEF", 1, "logische expressie verwacht"},
        {"NULL", 1, "logische expressie verwacht"},
        {"ID = 1e999", 6, "'1e999' is geen geldig getal"},
        // known only once the fields are
        {"NAAM", 1, "logische expressie verwacht"},
        {"ACTIEF AND (ID)", 13, "logische expressie verwacht"},
        {"ONBEKEND = 1", 1, "onbekend veld 'ONBEKEND'"},
        {"ID = 1 OR [Geen veld] IS NULL", 11, "onbekend veld 'Geen veld'"},
        {"NAAM = 'a' -- comment", 15, "onbekend veld 'comment'"},
        {"ID = 'abc'", 6, "'abc' is geen geldig getal"},
        {"ID IN (1, 'x')", 11, "'x' is geen geldig getal"},
        {"GEBDATUM = '31/02/2010'", 12, "'31/02/2010' is geen geldige datum"},
        {"GEBDATUM > 'gisteren'", 12, "'gisteren' is geen geldige datum"},
        {"ACTIEF = 'misschien'", 10, "'misschien' is geen geldige logische waarde"},
        {"ID = 'abc*'", 6, "'abc*' is geen geldig getal"},
    };
    for (const ErrorCase& c : cases) {
        const QString text = QString::fromUtf8(c.Expr);
        const std::optional<EFilterError> error = ErrorOf(text);
        if (!c.Message) {
            EXPECT_FALSE(error.has_value()) << c.Expr;
            continue;
        }
        // The check keeps the lines below from reading an empty optional, and continue lets the
        // remaining rows run.
        if (!error) {
            ADD_FAILURE() << "no error for " << c.Expr;
            continue;
        }
        // arg with two texts fills both places in one pass, so a percent sign in the expected
        // message could not be taken for a placeholder.
        EXPECT_EQ(error->Message(), QStringLiteral("Fout in filter op positie %1: %2")
                                        .arg(QString::number(c.Position), QString::fromUtf8(c.Message)))
            << c.Expr;
        // The position is checked apart from the message because callers can read it as a number
        // as well.
        EXPECT_EQ(error->Position(), c.Position) << c.Expr;
    }
}

// Depth is limited, length is not: brackets, NOT, unary minus and function calls count as levels,
// while chains of OR, AND and + and long IN lists do not.
TEST(Filterexpr, NestingIsLimitedAndLongTextsStayLinear)
{
    const TestRecord record;
    auto evaluate = [&](const QString& text) {
        const auto expr = TFilterExpression::Parse(text);
        expr->Bind(record);
        return expr->Evaluate(record);
    };
    // The expected message further on spells out 200, so a change of MaxDepth has to be made there
    // too. The test with repeated NOT also needs it to be even.
    const int max = TFilterExpression::MaxDepth;
    // Puts depth opening brackets before a true comparison and as many closing ones after it, so
    // the depth is the only thing that can make it fail.
    auto nested = [](int depth) {
        return QString(depth, u'(') + QStringLiteral("ID = 42") + QString(depth, u')');
    };
    EXPECT_TRUE(evaluate(nested(max)));
    const std::optional<EFilterError> tooDeep = ErrorOf(nested(max + 1));
    ASSERT_TRUE(tooDeep.has_value());
    // The brackets start at position 1, so the first one over the limit stands at max + 1, and
    // that is the one reported.
    EXPECT_EQ(tooDeep->Position(), max + 1);
    EXPECT_TRUE(tooDeep->Message().endsWith(QStringLiteral("het filter is te diep genest (meer dan 200 niveaus)")))
        << tooDeep->Message().toStdString();

    // Far beyond the limit, and unbalanced: refused quickly, no stack overflow.
    for (const QString& hostile : {QString(100000, u'('), QStringLiteral("NOT ").repeated(100000) + "ACTIEF",
                                   QStringLiteral("-").repeated(100000) + "ID = 1",
                                   QStringLiteral("UPPER(").repeated(100000)}) {
        // None of these texts is well formed or within the limit, yet the depth error has to come
        // first. That shows the parser stops at the limit and does not read on to the end.
        const std::optional<EFilterError> error = ErrorOf(hostile);
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->Message().contains(QStringLiteral("te diep genest"))) << error->Message().toStdString();
    }
    // Closing brackets open no level, so only the fact that there is an error is checked here, not
    // which one.
    EXPECT_TRUE(ErrorOf(QString(100000, u')')).has_value());

    // NOT at the limit still works; an even count cancels out.
    EXPECT_TRUE(evaluate(QStringLiteral("NOT ").repeated(max) + "ACTIEF"));

    // Long flat chains are not nesting: 20,000 alternatives, 50,000 terms.
    EXPECT_TRUE(evaluate(QStringLiteral("ID = 0 OR ").repeated(20000) + "ID = 42"));
    // All terms but the last are true, so evaluation can't stop early and the outcome hangs on UIT
    // at the far end.
    EXPECT_FALSE(evaluate(QStringLiteral("ACTIEF AND ").repeated(20000) + "UIT"));
    // 49,999 ones and the final 1 add up to 50,000.
    EXPECT_TRUE(evaluate(QStringLiteral("1 + ").repeated(49999) + "1 = 50000"));
    QStringList ids;
    for (int i = 0; i < 20000; ++i)
        ids << QString::number(i * 3);
    // The list holds the multiples of 3 from 0 to 59,997. ID is 42, or 14 times 3, and is found;
    // ID + 1 is 43 and is not, with a computed left side this time.
    EXPECT_TRUE(evaluate(QStringLiteral("ID IN (%1)").arg(ids.join(u','))));
    EXPECT_FALSE(evaluate(QStringLiteral("ID + 1 IN (%1)").arg(ids.join(u','))));

    // A megabyte of text in one literal, and a pattern that would make a
    // naive LIKE backtrack exponentially.
    const QString big(1 << 20, u'a');
    EXPECT_FALSE(evaluate(QStringLiteral("NAAM = '%1'").arg(big)));
    // The text consists of 20,000 times the letter a, and the pattern asks for a b after fifty
    // "%a" groups. It can't match, but a matcher that retries each % in every combination would
    // hardly ever find that out.
    EXPECT_FALSE(evaluate(QStringLiteral("'%1' LIKE '%2b'").arg(big.left(20000), QStringLiteral("%a").repeated(50))));
}

// Without a condition every row passes, and there are no names to resolve, so the expression
// counts as prepared from the start. Even a row without columns gives true.
TEST(Filterexpr, EmptyTextIsNoFilter)
{
    for (const QString& text : {QString(), QStringLiteral("   "), QStringLiteral("\t\r\n")}) {
        const auto expr = TFilterExpression::Parse(text);
        EXPECT_TRUE(expr->IsEmpty());
        EXPECT_TRUE(expr->IsPrepared());
        EXPECT_TRUE(expr->FieldNames().isEmpty());
        EXPECT_TRUE(expr->Evaluate(QVariantList()));
        EXPECT_TRUE(expr->Evaluate(TestRecord()));
    }
}

// The dataset's way: resolve names to columns once, then evaluate rows by index.
TEST(Filterexpr, PreparedByColumnIndex)
{
    const QList<TPacketField> fields = {
        {QStringLiteral("LL_ID"), TFieldType::ftInteger},
        {QStringLiteral("LL_NAAM"), TFieldType::ftString},
        {QStringLiteral("LL_GEBOORTEDATUM"), TFieldType::ftDate},
        {QStringLiteral("KL_ID"), TFieldType::ftInteger},
    };
    // Counts the calls of fieldIndex, to show that names are resolved during preparation only.
    int lookups = 0;
    const auto fieldIndex = [&](const QString& name) {
        ++lookups;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (fields[i].Name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    };
    // Indexes the list directly, so it may be called only with a column that fieldIndex has found,
    // never with its -1.
    const auto fieldType = [&](int index) { return fields[index].DataType; };

    const auto expr = TFilterExpression::Parse(
        QStringLiteral("(KL_ID IN (3, 5)) AND (ll_naam LIKE 'P%' OR LL_NAAM IS NULL) AND "
                       "LL_GEBOORTEDATUM >= '2010-01-01' AND LL_Naam <> 'Pol'"));
    EXPECT_FALSE(expr->IsPrepared());
    // The three spellings of LL_NAAM count as one field, listed where it is first used and as it
    // was first written.
    EXPECT_EQ(expr->FieldNames(),
              (QStringList{QStringLiteral("KL_ID"), QStringLiteral("ll_naam"), QStringLiteral("LL_GEBOORTEDATUM")}));
    // Without columns to read from, evaluating by index is refused; it does not quietly give
    // false.
    EXPECT_THROW(expr->Evaluate(QVariantList{}), EFilterError);

    expr->Prepare(fieldIndex, fieldType);
    EXPECT_TRUE(expr->IsPrepared());
    // One lookup for each distinct field, though the expression mentions LL_NAAM three times.
    EXPECT_EQ(lookups, 3);

    const QDate born(2011, 6, 1);
    // The values stand in the order of the fields list above: id, name, date of birth, KL_ID. Most
    // of the failing rows break a single condition, so that a wrong verdict points to its cause.
    const std::vector<std::pair<QVariantList, bool>> rows = {
        {{1, QStringLiteral("Peeters"), born, 3}, true},
        {{2, QStringLiteral("Pol"), born, 3}, false},
        {{3, QStringLiteral("Pieters"), born, 5}, true},
        // a NULL name passes the LIKE branch, but NULL <> 'Pol' is false
        {{10, QVariant(), born, 5}, false},
        {{4, QStringLiteral("Maes"), born, 5}, false},
        {{5, QStringLiteral("Peeters"), QDate(2009, 12, 31), 5}, false},
        {{6, QStringLiteral("Peeters"), QVariant(), 5}, false},
        {{7, QStringLiteral("Peeters"), born, 4}, false},
        {{8, QStringLiteral("Peeters"), born, QVariant()}, false},
        {{9, QStringLiteral("Peeters"), born}, false}, // a short row reads NULL
    };
    for (const auto& [row, expected] : rows) {
        EXPECT_EQ(expr->Evaluate(row), expected) << row.at(0).toInt();
        // The form with a callback leaves the reading to the caller, so the lambda itself has to
        // turn a missing column into NULL. Given a list, Evaluate does that on its own.
        EXPECT_EQ(expr->Evaluate([&](int i) { return i < row.size() ? row.at(i) : QVariant(); }), expected)
            << row.at(0).toInt();
    }
    EXPECT_EQ(lookups, 3); // evaluation never looks a name up

    // Another structure: prepared again, the columns move with it.
    const auto reversed = [&](const QString& name) { return 3 - fieldIndex(name); };
    // Mirrors the index back, so each type still belongs to its field. KL_ID moves from column 3
    // to 0 and LL_NAAM from 1 to 2, which is the order of the row evaluated below.
    const auto reversedType = [&](int index) { return fields[3 - index].DataType; };
    expr->Prepare(reversed, reversedType);
    EXPECT_TRUE(expr->Evaluate(QVariantList{3, born, QStringLiteral("Peeters"), 1}));

    // A failed preparation leaves the expression unprepared.
    const auto none = [](const QString&) { return -1; };
    // The expression was prepared just before this, so the checks that follow show that a failure
    // also drops the earlier columns.
    EXPECT_THROW(expr->Prepare(none, fieldType), EFilterError);
    EXPECT_FALSE(expr->IsPrepared());
    EXPECT_THROW(expr->Evaluate(QVariantList{}), EFilterError);
}

TEST(Filterexpr, RecordWithoutPreparationAndFieldValueForms)
{
    // Evaluate on a record works without Bind, and leaves the expression as it was.
    const TestRecord record;
    // ID > '40' needs the type of the field to be read as a number, so the record has to supply
    // types as well as values.
    const auto expr = TFilterExpression::Parse(QStringLiteral("NAAM = 'Janssens' AND ID > '40'"));
    EXPECT_TRUE(expr->Evaluate(record));
    EXPECT_FALSE(expr->IsPrepared());
    // Parsing accepts the name since no fields are known yet; the error comes when the record is
    // asked for it.
    const auto unknown = TFilterExpression::Parse(QStringLiteral("NIETS = 1"));
    EXPECT_THROW(unknown->Evaluate(record), EFilterError);

    // Values as other parts of the program hold them.
    struct ValueCase
    {
        TFieldType Type;
        QVariant Value;
        const char* Expr;
        bool Expected;
    };
    // The variant decides how a currency is taken: a double of 12.5 is the amount itself, not raw
    // units. As a day number, 40242.75 is 18:00 on 5 March 2010. With ftUnknown the value has to
    // speak for itself: 'abc' against 42 is then simply false, not an error, and the text "True"
    // does not count as a condition.
    const std::vector<ValueCase> cases = {
        {TFieldType::ftCurrency, QVariant::fromValue(Currency::FromRaw(123450)), "X = 12.345", true},
        {TFieldType::ftCurrency, 12.5, "X = 12.5", true},
        {TFieldType::ftDateTime, 40242.75, "X = '2010-03-05 18:00'", true},
        {TFieldType::ftDate, QDate(), "X IS NULL", true},
        {TFieldType::ftDateTime, QDateTime(), "X IS NULL", true},
        {TFieldType::ftString, QString(), "X = ''", true}, // only an empty variant is NULL
        {TFieldType::ftUnknown, QTime(), "X IS NULL", true},
        {TFieldType::ftBlob, QByteArray("abc"), "X = 'abc'", true},
        {TFieldType::ftUnknown, 42, "X = '42'", true},
        {TFieldType::ftUnknown, QStringLiteral("42"), "X = 42", true},
        {TFieldType::ftUnknown, QStringLiteral("abc"), "X = 42", false},
        {TFieldType::ftUnknown, QDate(2010, 3, 5), "X = '05/03/2010'", true},
        {TFieldType::ftUnknown, QStringLiteral("05/03/2010"), "X = GEB", true},
        {TFieldType::ftUnknown, true, "X", true},
        {TFieldType::ftUnknown, QStringLiteral("True"), "X", false},
        {TFieldType::ftString, QStringLiteral("12,5"), "X + 1 = 13.5", true},
    };
    const QDate geb(2010, 3, 5);
    for (const ValueCase& c : cases) {
        const auto e = TFilterExpression::Parse(QString::fromUtf8(c.Expr));
        // X is column 0 and takes the type of the case. Any other name, in practice GEB, is column
        // 1, a date field holding geb.
        e->Prepare([](const QString& name) { return name == QLatin1String("X") ? 0 : 1; },
                   [&](int i) { return i == 0 ? c.Type : TFieldType::ftDate; });
        EXPECT_EQ(e->Evaluate(QVariantList{c.Value, geb}), c.Expected) << c.Expr << " " << int(c.Type);
    }
}
