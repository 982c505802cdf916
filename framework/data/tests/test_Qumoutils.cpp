/*
 * Checks the free helper functions for raising errors, yes/no characters, ages, amounts in Dutch
 * words, job descriptions, temporary files and file names. Where a helper has many edge cases, the
 * test runs a table of inputs with expected results and prints the failing input, so a new case is
 * one more row. Job descriptions sit in a registry that keeps its contents from one test to the
 * next, so the two tests that fill it use number ranges that do not meet: 9001 to 9004 and 20000
 * to 21999. The temporary file test creates real files on disk.
 */
#include "comn/Qumoutils.h"

#include "rtl/Currency.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <thread>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

// Google Test finds this printer through the namespace of QString, the global one, so it has to
// stay outside the anonymous namespace below. Without it a failed comparison falls back on generic
// printing. The quotes make an empty text or a trailing space visible.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace Qumoutils;

namespace {

// Arguments go year, month, day. QDate turns a day that does not exist, such as D(2009, 2, 29),
// into an invalid date without an error, so a typing slip in a table shows up only as an odd
// result.
QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

} // namespace

// Each routine is tried with a plain text and with a format plus arguments. All are caught as
// EQumoError, which shows that the client and server errors derive from it and that one handler
// can catch the three.
TEST(Qumoutils, RaiseRoutinesThrowTheirOwnClassWithTheFormattedText)
{
    struct Case
    {
        std::function<void()> Raise;
        // A reference, because type_info cannot be copied; the objects typeid refers to live until
        // the program ends.
        const std::type_info& Type;
        QString Text;
    };
    const std::vector<Case> cases = {
        {[] { RaiseClientError(QStringLiteral("Geen geldig E-mail adres")); }, typeid(EClientError),
         QStringLiteral("Geen geldig E-mail adres")},
        {[] { RaiseClientError(QStringLiteral("Kon geen zerozumap bepalen voor instelling %d"), {42}); },
         typeid(EClientError), QStringLiteral("Kon geen zerozumap bepalen voor instelling 42")},
        {[] { RaiseQumoError(QStringLiteral("Fout in model")); }, typeid(EQumoError), QStringLiteral("Fout in model")},
        {[] { RaiseQumoError(QStringLiteral("%s heeft %d rijen"), {QStringLiteral("Tabel"), 3}); }, typeid(EQumoError),
         QStringLiteral("Tabel heeft 3 rijen")},
        {[] { RaiseServerError(QStringLiteral("Sessie verlopen")); }, typeid(EServerError),
         QStringLiteral("Sessie verlopen")},
        {[] { RaiseServerError(QStringLiteral("Veld %s bevat geen geldig mailadres (%s)"), {"U_EMAIL", "leeg"}); },
         typeid(EServerError), QStringLiteral("Veld U_EMAIL bevat geen geldig mailadres (leeg)")},
    };
    for (const Case& c : cases) {
        try {
            c.Raise();
            // Reached only when nothing was thrown. ADD_FAILURE records the failure and goes on,
            // so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << c.Text.toStdString();
        } catch (const EQumoError& e) {
            // Since e is a reference to a polymorphic class, typeid gives the class that was
            // really thrown. Without this check a routine that threw another class derived from
            // EQumoError would pass.
            EXPECT_EQ(typeid(e), c.Type) << c.Text.toStdString();
            EXPECT_EQ(e.Message(), c.Text);
        }
    }
    // A bad format is the format's error, not a framework error with a wrong text.
    EXPECT_THROW(RaiseClientError(QStringLiteral("%d"), {QStringLiteral("tekst")}), EConvertError);
}

TEST(Qumoutils, Boolchars)
{
    EXPECT_EQ(Boolchars(true), QStringLiteral("+"));
    EXPECT_EQ(Boolchars(false), QStringLiteral("-"));
    EXPECT_TRUE(BoolcharToBool(QStringLiteral("+")));
    EXPECT_FALSE(BoolcharToBool(QStringLiteral("-")));
    EXPECT_FALSE(BoolcharToBool(QStringLiteral("")));
}

// A year counts only once the birthday itself is reached: born 10 May 2000, the age is 9 on 9 May
// 2010 and 10 a day later.
TEST(Qumoutils, GetLeeftijdCountsWholeYears)
{
    struct Case
    {
        QDate Birth;
        QDate On;
        int Age;
    };
    // For 1 March 2001 and 29 February 2004 both dates are day 60 of their year, so comparing day
    // numbers would give 3 instead of 2. Month and day have to be compared. Before birth the
    // result is the floor, so one day early is already -1. An invalid date on either side gives 0.
    const Case cases[] = {
        {D(2000, 5, 10), D(2000, 5, 10), 0},
        {D(2000, 5, 10), D(2010, 5, 9), 9},
        {D(2000, 5, 10), D(2010, 5, 10), 10},
        {D(2000, 5, 10), D(2010, 12, 31), 10},
        {D(2000, 12, 31), D(2001, 12, 30), 0},
        // Day-of-year comparisons go wrong around 29 February.
        {D(2001, 3, 1), D(2004, 2, 29), 2},
        {D(2000, 3, 1), D(2001, 2, 28), 0},
        // Born on 29 February: a year older on 1 March in other years.
        {D(2008, 2, 29), D(2009, 2, 28), 0},
        {D(2008, 2, 29), D(2009, 3, 1), 1},
        {D(2008, 2, 29), D(2012, 2, 28), 3},
        {D(2008, 2, 29), D(2012, 2, 29), 4},
        // Before the birth date: rounded down.
        {D(2010, 5, 10), D(2010, 5, 9), -1},
        {D(2010, 5, 10), D(2009, 5, 10), -1},
        {D(2010, 5, 10), D(2009, 5, 9), -2},
        {QDate(), D(2010, 1, 1), 0},
        {D(2010, 1, 1), QDate(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetLeeftijd(c.Birth, c.On), c.Age) << c.Birth.toString(Qt::ISODate).toStdString() << " op "
                                                     << c.On.toString(Qt::ISODate).toStdString();
}

// With false as second argument the value is written as a plain number. Raw values count
// ten-thousandths, so the digit separators in the table stand where the decimal point falls:
// 12'0500 is 12.05.
TEST(Qumoutils, BedragVoluitNLWritesNumbers)
{
    struct Case
    {
        qint64 Raw;
        const char* Words;
    };
    // Words up to the thousands are joined, with a space after "duizend" and around the larger
    // units. One thousand is "duizend" without "een", but a million is "een miljoen". A trema
    // separates "twee" or "drie" from "en". The two limits matter because the smallest qint64 has
    // no positive counterpart: a simple sign flip would overflow, while its last decimal must come
    // out as 8, not 7.
    const Case cases[] = {
        {0, "nul"},
        {1'0000, "een"},
        {16'0000, "zestien"},
        {20'0000, "twintig"},
        {21'0000, "eenentwintig"},
        {22'0000, "twee\u00EBntwintig"},
        {33'0000, "drie\u00EBndertig"},
        {80'0000, "tachtig"},
        {99'0000, "negenennegentig"},
        {100'0000, "honderd"},
        {101'0000, "honderdeen"},
        {110'0000, "honderdtien"},
        {122'0000, "honderdtwee\u00EBntwintig"},
        {200'0000, "tweehonderd"},
        {1000'0000, "duizend"},
        {1001'0000, "duizend een"},
        {1999'0000, "duizend negenhonderdnegenennegentig"},
        {2000'0000, "tweeduizend"},
        {21000'0000, "eenentwintigduizend"},
        {100000'0000, "honderdduizend"},
        {123456'0000, "honderddrie\u00EBntwintigduizend vierhonderdzesenvijftig"},
        {1000000'0000, "een miljoen"},
        {1000001'0000, "een miljoen een"},
        {2500000'0000, "twee miljoen vijfhonderdduizend"},
        {1000000000'0000, "een miljard"},
        {3000021000'0000, "drie miljard eenentwintigduizend"},
        {-5'0000, "min vijf"},
        // Decimals digit by digit, trailing zeros dropped.
        {12'0500, "twaalf komma nul vijf"},
        {3'2500, "drie komma twee vijf"},
        {5000, "nul komma vijf"},
        {-1, "min nul komma nul nul nul een"},
        {std::numeric_limits<qint64>::max(),
         "negenhonderdtwee\u00EBntwintig biljoen driehonderdzevenendertig miljard tweehonderddrie miljoen "
         "zeshonderdvijfentachtigduizend vierhonderdzevenenzeventig komma vijf acht nul zeven"},
        {std::numeric_limits<qint64>::min(),
         "min negenhonderdtwee\u00EBntwintig biljoen driehonderdzevenendertig miljard tweehonderddrie miljoen "
         "zeshonderdvijfentachtigduizend vierhonderdzevenenzeventig komma vijf acht nul acht"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BedragVoluitNL(Currency::FromRaw(c.Raw), false), QString::fromUtf8(c.Words)) << c.Raw;
}

// With true the decimals become cents, and the cent part is left out when it is zero.
TEST(Qumoutils, BedragVoluitNLWritesAmountsInEuroAndCent)
{
    struct Case
    {
        qint64 Raw;
        const char* Words;
    };
    // Raw 50 is 0.005 and rounds to one cent, raw 40 is 0.004 and rounds to none. The sign follows
    // the rounded amount, so -40 gives "nul EUR" without "min". Rounding has to come before the
    // split into euros and cents: 9.995 becomes 10.00, and splitting first would leave 9 euros
    // with 100 cents.
    const Case cases[] = {
        {0, "nul EUR"},
        {1'0000, "een EUR"},
        {21'5000, "eenentwintig EUR en vijftig cent"},
        {22'2200, "twee\u00EBntwintig EUR en twee\u00EBntwintig cent"},
        {500, "nul EUR en vijf cent"},
        {99'9900, "negenennegentig EUR en negenennegentig cent"},
        {1000001'0100, "een miljoen een EUR en een cent"},
        {-21'5000, "min eenentwintig EUR en vijftig cent"},
        // Rounded to cents, halves away from zero, carrying into the euros.
        {40, "nul EUR"},
        {50, "nul EUR en een cent"},
        {-50, "min nul EUR en een cent"},
        {-40, "nul EUR"},
        {9'9950, "tien EUR"},
        {1'2349, "een EUR en drie\u00EBntwintig cent"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BedragVoluitNL(Currency::FromRaw(c.Raw), true), QString::fromUtf8(c.Words)) << c.Raw;
}

TEST(Qumoutils, JobDescriptionsByNumber)
{
    // The number is that of the first text and the others follow on, so this covers 9001 to 9003.
    // Numbers just outside give a null or empty text rather than an error.
    RegisterJobDescriptionArray(9001, {QStringLiteral("Eerste"), QStringLiteral("Tweede"), QStringLiteral("Derde")});
    EXPECT_EQ(GetJobDescription(9000), QString());
    EXPECT_EQ(GetJobDescription(9001), QStringLiteral("Eerste"));
    EXPECT_EQ(GetJobDescription(9003), QStringLiteral("Derde"));
    EXPECT_EQ(GetJobDescription(9004), QString());

    // A later registration replaces the numbers it covers only.
    RegisterJobDescriptionArray(9003, {QStringLiteral("Nieuw"), QStringLiteral("Vierde")});
    EXPECT_EQ(GetJobDescription(9002), QStringLiteral("Tweede"));
    EXPECT_EQ(GetJobDescription(9003), QStringLiteral("Nieuw"));
    EXPECT_EQ(GetJobDescription(9004), QStringLiteral("Vierde"));
}

// Registering and reading run at the same time on the one shared registry, so this fails or
// crashes when its locking is lost.
TEST(Qumoutils, JobDescriptionsFromSeveralThreads)
{
    constexpr int threads = 4;
    constexpr int perThread = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) {
                // Gives each thread a block of its own: thread 2 at i = 7 uses 20000 + 1000 + 7 =
                // 21007. No number is registered twice, so the final contents do not depend on
                // timing. Reading job - 1 reaches into the neighbour's block at i = 0.
                const int job = 20000 + t * perThread + i;
                RegisterJobDescriptionArray(job, {QString::number(job)});
                (void)GetJobDescription(job - 1);
            }
        });
    }
    // All threads must be joined before the checks: the registry has to be complete by then, and
    // destroying a thread that is still joinable ends the program.
    for (std::thread& w : workers)
        w.join();
    // ASSERT stops at the first wrong number instead of reporting up to 2000 of them.
    for (int job = 20000; job < 20000 + threads * perThread; ++job)
        ASSERT_EQ(GetJobDescription(job), QString::number(job));
}

TEST(Qumoutils, TempDirectoryAndUniqueTempFiles)
{
    const QString temp = GetTempDirectory();
    EXPECT_TRUE(temp.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(temp).isDir());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both calls use the same folder and prefix. GetTempFileName creates the file as well as
    // naming it, which is why the checks below find two existing files of zero bytes.
    const QString first = GetTempFileName(dir.path(), QStringLiteral("pdf"));
    const QString second = GetTempFileName(dir.path(), QStringLiteral("pdf"));
    EXPECT_NE(first, second);
    for (const QString& name : {first, second}) {
        const QFileInfo info(name);
        EXPECT_TRUE(info.isFile()) << name.toStdString();
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath(), QDir(dir.path()).absolutePath());
        EXPECT_TRUE(info.fileName().startsWith(QLatin1String("pdf")));
    }
    // A prefix cannot steer the file into another folder.
    const QString odd = GetTempFileName(dir.path(), QStringLiteral("../x"));
    EXPECT_EQ(QFileInfo(odd).absolutePath(), QDir(dir.path()).absolutePath());

    // An empty folder means the temporary directory. This file lies outside the QTemporaryDir,
    // which removes only its own contents, so the test deletes it by hand.
    const QString inTemp = GetTempFileName(QString(), QStringLiteral("qumotest"));
    EXPECT_EQ(QFileInfo(inTemp).absolutePath(), QDir(temp).absolutePath());
    QFile::remove(inTemp);

    // The folder is not created on demand: a missing one is an error.
    EXPECT_THROW(GetTempFileName(dir.filePath(QStringLiteral("bestaat/niet")), QStringLiteral("x")), EQumoError);
}

TEST(Qumoutils, MakeValidfileName)
{
    // Every forbidden or control character becomes its own underscore, so "\r\n" gives two. Dots
    // and spaces are dropped at the end but kept at the front. A name with nothing left becomes
    // "_", so the result is not empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("rapport 2024.pdf"), QStringLiteral("rapport 2024.pdf")},
        {QStringLiteral("één – tést.zip"), QStringLiteral("één – tést.zip")},
        {QStringLiteral("a/b\\c:d*e?f\"g<h>i|j"), QStringLiteral("a_b_c_d_e_f_g_h_i_j")},
        {QStringLiteral("tab\there\r\n"), QStringLiteral("tab_here__")},
        {QStringLiteral("naam. . "), QStringLiteral("naam")},
        {QStringLiteral(" voor"), QStringLiteral(" voor")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QStringLiteral("   "), QStringLiteral("_")},
        {QString(), QStringLiteral("_")},
        {QStringLiteral(".verborgen"), QStringLiteral(".verborgen")},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(MakeValidfileName(input), expected) << input.toStdString();
}

TEST(Qumoutils, ExpandFilenameBaseDirKeepsRelativeNamesUnderTheBase)
{
    const QString base = QStringLiteral("/home/jan/zerozu");
    // Backslashes count as separators and the result has forward slashes, no "." or ".." and no
    // slash at the end. Absolute names, including those with a drive letter, ignore the base and
    // are only tidied.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("tosend"), QStringLiteral("/home/jan/zerozu/tosend")},
        {QStringLiteral("tosend/"), QStringLiteral("/home/jan/zerozu/tosend")},
        {QStringLiteral("school\\tosend"), QStringLiteral("/home/jan/zerozu/school/tosend")},
        {QStringLiteral("./a//b"), QStringLiteral("/home/jan/zerozu/a/b")},
        {QStringLiteral("a/../b"), QStringLiteral("/home/jan/zerozu/b")},
        {QStringLiteral("."), base},
        {QString(), base},
        {QStringLiteral("/data/zerozu/../send"), QStringLiteral("/data/send")},
        {QStringLiteral("C:\\Zerozu\\send"), QStringLiteral("C:/Zerozu/send")},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(ExpandFilenameBaseDir(name, base), expected) << name.toStdString();
    EXPECT_EQ(ExpandFilenameBaseDir(QStringLiteral("x"), base + QLatin1Char('/')), QStringLiteral("/home/jan/zerozu/x"));
    // Without a base the relative name stays relative.
    EXPECT_EQ(ExpandFilenameBaseDir(QStringLiteral("x"), QString()), QStringLiteral("x"));

    // What counts is where the path ends up, not whether it contains "..": "a/../b" above stays
    // under the base and is accepted, "a/../../andere" climbs one level too far and is refused.
    // The error quotes the name as it was given, backslash included.
    for (const QString& escape : {QStringLiteral(".."), QStringLiteral("../andere"), QStringLiteral("a/../../andere"),
                                  QStringLiteral("..\\andere")}) {
        try {
            ExpandFilenameBaseDir(escape, base);
            ADD_FAILURE() << "accepted " << escape.toStdString();
        } catch (const EClientError& e) {
            EXPECT_TRUE(e.Message().contains(escape)) << e.Message().toStdString();
        }
    }
}
