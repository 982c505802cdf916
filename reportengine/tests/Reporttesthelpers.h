#pragma once
// Small helpers shared by the report-core tests.

#include <QBuffer>
#include "Testpaths.h"
#include <QByteArray>
#include <QFile>
#include <QString>

#include <ostream>
#include <stdexcept>
#include <string>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace Reporttest {

inline QString DataPath(const QString& name)
{
    return Testpaths::Path(Testpaths::DataDir, "/") + name;
}

inline QByteArray ReadData(const char* name)
{
    QFile f(DataPath(QLatin1String(name)));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("fixture missing: ") + name);
    return f.readAll();
}

// Writes through a function taking a QIODevice into bytes.
template <class F>
QByteArray Bytes(F&& write)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    write(b);
    return b.data();
}

} // namespace Reporttest
