// The point texts of the older report spreadsheet against Free Pascal's
// runtime library (the oracle program oracle_repsheet.pas writes the
// vectors).
#include "Repsheet.h"
#include "Testpaths.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Rebuilds a double from its sixteen hex digits, so no decimal text rounds it: 4000000000000000
// gives 2.0.
double FromBits(const QByteArray& hex)
{
    const quint64 bits = hex.toULongLong(nullptr, 16);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The oracle escapes a backslash; the texts here hold no other escapes.
QString Unescape(const QByteArray& field)
{
    QByteArray text = field;
    // In C++ notation this turns two backslashes into one.
    text.replace("\\\\", "\\");
    return QString::fromLatin1(text);
}

} // namespace

// Lines starting with F test the free function FormatPunt and have 6 fields; T lines test
// PuntenTekort on a sheet and have 11.
TEST(RepsheetOracle, PointTextsMatchTheRuntimeLibrary)
{
    QFile file(Testpaths::Path(Testpaths::OracleDir, "/repsheet.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the oracle.repsheet fixture has not run";
    int points = 0;
    int shortages = 0;
    // One sheet serves all T lines. Each of them sets all seven properties again, so no setting
    // leaks from one vector into the next.
    Repsheet::TReportSpreadSheet sheet;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QList<QByteArray> f = line.split('\t');
        // Read before the field count is checked; value(1) gives an empty array on a one-field
        // line, where an index would run out of range.
        const double value = FromBits(f.value(1));
        if (f[0] == "F") {
            ASSERT_EQ(f.size(), 6) << line.constData();
            EXPECT_EQ(Repsheet::FormatPunt(value, f[2].toInt(), f[3] == "1", f[4] == "1"), Unescape(f[5]))
                << "value " << value << " digits " << f[2].constData() << " skip digits " << f[3].constData()
                << " skip zero " << f[4].constData();
            ++points;
        } else {
            ASSERT_EQ(f[0], "T");
            ASSERT_EQ(f.size(), 11) << line.constData();
            sheet.SetDigits(quint8(f[3].toInt()));
            sheet.SetSkipDigits(f[4] == "1");
            sheet.SetSkipZero(f[5] == "1");
            // The shortage characters are stored as decimal character codes, so 40 stands for an
            // opening parenthesis.
            sheet.SetShortageCharBefore(QChar(char16_t(f[6].toInt())));
            sheet.SetShortageCharAfter(QChar(char16_t(f[7].toInt())));
            sheet.SetAppendScale(f[8] == "1");
            sheet.SetScaleSeparator(Unescape(f[9]));
            EXPECT_EQ(sheet.PuntenTekort(value, f[2].toInt()), Unescape(f[10])) << line.constData();
            ++shortages;
        }
    }
    // Counted per kind, so a file that lacks one kind of line fails.
    EXPECT_GT(points, 10000);
    EXPECT_GT(shortages, 1000);
}
