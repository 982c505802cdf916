// The number text of a cell against Free Pascal's runtime library (the
// oracle program oracle_rekenblad.pas writes the vectors).
#include "Rekenblad.h"
#include "Testpaths.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>

// A vector line has five fields split by tabs: the bits of the double in hex, the digits, two
// flags and the expected text.
TEST(RekenbladOracle, NumberTextMatchesTheRuntimeLibrary)
{
    QFile file(Testpaths::Path(Testpaths::OracleDir, "/rekenblad.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the oracle.rekenblad fixture has not run";
    int count = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Strips line ends and no other white space: trimming would also eat the last tab when the
        // expected text is empty.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QList<QByteArray> f = line.split('\t');
        ASSERT_EQ(f.size(), 5) << line.constData();
        // Bits carry the exact double, with no decimal rounding on the way: 3FF0000000000000 is
        // 1.0.
        const quint64 bits = f[0].toULongLong(nullptr, 16);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        const QString expected = QString::fromUtf8(f[4]);
        EXPECT_EQ(Rekenblad::NumberText(value, f[1].toInt(), f[2] == "1", f[3] == "1"), expected)
            << "value " << value << " digits " << f[1].constData() << " skip digits " << f[2].constData()
            << " skip zero " << f[3].constData();
        ++count;
    }
    // Without this bound an empty or cut-off vector file would pass.
    EXPECT_GT(count, 1000);
}
