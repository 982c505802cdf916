#pragma once
// The rows the module's tests add to the demo school before the session
// reads it: the centre's participants (vwocursisten.sql) and what HVN
// passed to the centre (hvnaanmeldingen.sql), statement by statement.

#include "rtl/Literal.h"
#include "Testpaths.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

namespace Testdata {

// The statement without its comment lines.
inline QString ZonderCommentaar(const QString& statement)
{
    QStringList lines;
    for (const QString& line : statement.split(u'\n'))
        if (!line.trimmed().startsWith(S("--")))
            lines << line;
    return lines.join(u'\n').trimmed();
}

// Runs every statement of the file of the test data folder; false when the
// file cannot be read.
inline bool Laad(const char* fileName, const std::function<void(const QString&)>& exec)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/") + S(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QString& statement : QString::fromUtf8(file.readAll()).split(S(";\n")))
        if (!ZonderCommentaar(statement).isEmpty())
            exec(statement);
    return true;
}

} // namespace Testdata
