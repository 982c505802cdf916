/*
 * Turns dates, amounts, job numbers and file names into the values and Dutch texts that the rest
 * of the framework uses, and throws its three error classes. Most functions work on their
 * arguments alone; the job descriptions are the one shared state, kept in a table behind a mutex.
 * Amounts pass through a chain of word builders, each handling a larger range by calling the one
 * below it. File names pass through one character filter, while paths are brought to forward
 * slashes before they are judged and joined.
 */
#include "Qumoutils.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <array>

// Defined here rather than in the header, which gives the vtable and type information of these
// exception classes a home in this library.
EQumoError::~EQumoError() = default;
EClientError::~EClientError() = default;
EServerError::~EServerError() = default;

namespace Qumoutils {

void RaiseClientError(const QString& message)
{
    throw EClientError(message);
}

void RaiseClientError(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EClientError(Sysutils::Format(format, args));
}

void RaiseQumoError(const QString& message)
{
    throw EQumoError(message);
}

void RaiseQumoError(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EQumoError(Sysutils::Format(format, args));
}

void RaiseServerError(const QString& message)
{
    throw EServerError(message);
}

void RaiseServerError(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    throw EServerError(Sysutils::Format(format, args));
}

QString Boolchars(bool value)
{
    return value ? QStringLiteral("+") : QStringLiteral("-");
}

// An exact comparison: "+ " with a blank and an empty text both give false.
bool BoolcharToBool(const QString& text)
{
    return text == QLatin1String("+");
}

// --- ages and amounts in words ----------------------------------------------

int GetLeeftijd(const QDate& birth, const QDate& on)
{
    if (!birth.isValid() || !on.isValid())
        return 0;
    // For a birth on 29-02-2000 and 28-02-2023 the difference is 23, and since 28 < 29 in the same
    // month it becomes 22.
    int age = on.year() - birth.year();
    // Comparing month and day puts the birthday of someone born on 29 February
    // on 1 March in other years, and makes ages before the birth date round
    // down like the others.
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --age;
    return age;
}

namespace {

// The index is the number itself. BedragVoluitNL also reads entries 0 to 9 for single decimals,
// which is why "nul" is here.
const std::array<const char*, 20> UnitWords = {
    "nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen",
    "tien", "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien"};
// Indexed by the tens digit. Entries 0 and 1 stay empty because WordsBelowHundred handles numbers
// under 20 before it looks here.
const std::array<const char*, 10> TenWords = {
    "", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig", "negentig"};

// 1..99
QString WordsBelowHundred(int n)
{
    if (n < 20)
        return QString::fromLatin1(UnitWords[n]);
    const QString tens = QString::fromLatin1(TenWords[n / 10]);
    if (n % 10 == 0)
        return tens;
    // 42 gives the unit "twee" and the tens "veertig", joined as "tweeënveertig"; 41 gives
    // "eenenveertig".
    const QString unit = QString::fromLatin1(UnitWords[n % 10]);
    // "en" after a word ending in e takes a diaeresis: tweeëntwintig.
    return unit + (unit.endsWith(QLatin1Char('e')) ? QStringLiteral("\u00EBn") : QStringLiteral("en")) + tens;
}

// 1..999
QString WordsBelowThousand(int n)
{
    // Stays empty for 0, so callers test for a remainder first. 342 becomes "driehonderd" plus
    // "tweeënveertig", and 100 just "honderd".
    QString text;
    const int hundreds = n / 100;
    if (hundreds > 0)
        text = (hundreds == 1 ? QString() : QString::fromLatin1(UnitWords[hundreds])) + QStringLiteral("honderd");
    if (n % 100 > 0)
        text += WordsBelowHundred(n % 100);
    return text;
}

// 1..999999: one word up to "duizend", a blank after it.
QString WordsBelowMillion(int n)
{
    QString text;
    const int thousands = n / 1000;
    if (thousands > 0) {
        text = (thousands == 1 ? QString() : WordsBelowThousand(thousands)) + QStringLiteral("duizend");
        if (n % 1000 > 0)
            text += QLatin1Char(' ');
    }
    if (n % 1000 > 0)
        text += WordsBelowThousand(n % 1000);
    return text;
}

// Splits off the large scales from high to low and leaves the rest to WordsBelowMillion. The
// recursion ends after one level: the largest quint64 holds 18446 times the top scale, and the
// later counts stay below 1000.
QString NumberWords(quint64 n)
{
    if (n == 0)
        return QStringLiteral("nul");
    struct Scale
    {
        quint64 Value;
        const char* Name;
    };
    // The order must be descending, since each step takes its remainder from the step before.
    // 2000001000 gives "twee miljard", no "miljoen", then "duizend".
    static constexpr std::array<Scale, 4> Scales = {{{1000000000000000ULL, "biljard"},
                                                      {1000000000000ULL, "biljoen"},
                                                      {1000000000ULL, "miljard"},
                                                      {1000000ULL, "miljoen"}}};
    QStringList parts;
    for (const Scale& scale : Scales) {
        const quint64 count = n / scale.Value;
        if (count > 0) {
            parts << NumberWords(count) + QLatin1Char(' ') + QString::fromLatin1(scale.Name);
            n %= scale.Value;
        }
    }
    // After the last scale n is below 1000000, so the cast to int loses nothing.
    if (n > 0)
        parts << WordsBelowMillion(int(n));
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString BedragVoluitNL(Currency amount, bool bedrag)
{
    const bool negative = amount.Raw() < 0;
    // The magnitude in unsigned arithmetic, so that the lowest Currency has one.
    const quint64 raw = negative ? quint64(0) - quint64(amount.Raw()) : quint64(amount.Raw());
    QString text;
    if (bedrag) {
        // Raw amounts carry four decimals, so 100 raw units make a cent. 1,2350 is raw 12350, and
        // (12350 + 50) / 100 gives 124 cents; raw 12349 gives 123.
        const quint64 allCents = (raw + 50) / 100;
        const quint64 cents = allCents % 100;
        text = NumberWords(allCents / 100) + QStringLiteral(" EUR");
        if (cents > 0)
            text += QStringLiteral(" en ") + NumberWords(cents) + QStringLiteral(" cent");
        // Tests the rounded amount: -0,004 rounds to 0 cents and reads "nul EUR", without "min".
        if (negative && allCents > 0)
            text.prepend(QStringLiteral("min "));
        return text;
    }
    text = NumberWords(raw / quint64(Currency::Scale));
    // Padding to four digits keeps the leading zeros. 12,05 leaves 500, written "0500" and cut to
    // "05", so "nul vijf" follows the comma. A whole number is cut to nothing and gets no "komma".
    QString decimals = QStringLiteral("%1").arg(raw % quint64(Currency::Scale), 4, 10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (!decimals.isEmpty()) {
        text += QStringLiteral(" komma");
        for (QChar digit : decimals)
            text += QLatin1Char(' ') + QString::fromLatin1(UnitWords[digit.digitValue()]);
    }
    if (negative)
        text.prepend(QStringLiteral("min "));
    return text;
}

// --- server-job descriptions ------------------------------------------------

namespace {

// Lock guards Texts; both functions below hold it for as long as they touch the table.
struct JobDescriptions
{
    QMutex Lock;
    QHash<int, QString> Texts;
};

JobDescriptions& Jobs()
{
    // Built on the first call, with initialisation that C++ makes thread-safe, so code that
    // registers during static initialisation also finds a constructed table.
    static JobDescriptions jobs;
    return jobs;
}

} // namespace

void RegisterJobDescriptionArray(int first, const QStringList& texts)
{
    JobDescriptions& jobs = Jobs();
    // Held for the whole list, so a reader sees either none or all of one registration.
    const QMutexLocker locker(&jobs.Lock);
    for (qsizetype i = 0; i < texts.size(); ++i)
        jobs.Texts.insert(first + int(i), texts.at(i));
}

QString GetJobDescription(int job)
{
    JobDescriptions& jobs = Jobs();
    const QMutexLocker locker(&jobs.Lock);
    return jobs.Texts.value(job);
}

// --- files and folders ------------------------------------------------------

namespace {

// Refuses both slashes as well, so a filtered text cannot contain a folder separator.
bool IsInvalidFileNameChar(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c);
}

QString ReplaceInvalidFileNameChars(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (IsInvalidFileNameChar(c))
            c = QLatin1Char('_');
    }
    return result;
}

// Expects forward slashes, so the caller converts backslashes first. "C:" and "C:/data" both count
// as absolute.
bool IsAbsoluteName(const QString& name)
{
    return name.startsWith(QLatin1Char('/'))
        || (name.size() >= 2 && name.at(0).isLetter() && name.at(1) == QLatin1Char(':')
            && (name.size() == 2 || name.at(2) == QLatin1Char('/')));
}

} // namespace

QString GetTempDirectory()
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString GetTempFileName(const QString& folder, const QString& prefix)
{
    const QString dir = folder.isEmpty() ? GetTempDirectory() : folder;
    QTemporaryFile file(QDir(dir).filePath(ReplaceInvalidFileNameChars(prefix) + QStringLiteral("XXXXXX.tmp")));
    // Must be off before the function returns, or the destructor of the local object would delete
    // the file whose name is handed out.
    file.setAutoRemove(false);
    // Opening is what creates the file and fills in the XXXXXX part; fileName() gives the final
    // name from then on.
    if (!file.open())
        RaiseQumoError(QStringLiteral("Kon geen tijdelijk bestand aanmaken in %s: %s"), {dir, file.errorString()});
    return file.fileName();
}

QString MakeValidfileName(const QString& text)
{
    QString result = ReplaceInvalidFileNameChars(text);
    // Runs after the replacement and strips dots and blanks in any mix: "a/b. ." becomes "a_b",
    // and ".." becomes empty and then "_".
    while (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result.isEmpty() ? QStringLiteral("_") : result;
}

QString ExpandFilenameBaseDir(const QString& name, const QString& baseDir)
{
    QString base = baseDir;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = base.isEmpty() ? QString() : QDir::cleanPath(base);
    QString relative = name;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.trimmed().isEmpty())
        return base;
    if (IsAbsoluteName(relative))
        return QDir::cleanPath(relative);
    // Cleaning resolves inner ".." parts, so the ones that remain stand at the front, where the
    // next test finds them. "a/../b" becomes "b" and passes; "a/../../b" becomes "../b" and is
    // refused.
    relative = QDir::cleanPath(relative);
    if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")))
        RaiseClientError(QStringLiteral("De map \"%s\" ligt buiten de basismap \"%s\"."), {name, baseDir});
    if (relative == QLatin1String("."))
        return base;
    // Without this exit the "/" added below would turn a relative name into an absolute one.
    if (base.isEmpty())
        return relative;
    return QDir::cleanPath(base + QLatin1Char('/') + relative);
}

} // namespace Qumoutils
