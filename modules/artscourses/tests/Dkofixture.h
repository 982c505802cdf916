#pragma once
// The rows the arts-school tests add to the demo school: the SQL files of
// tests/data, their INSERT statements run one by one on the test server.

#include "Testpaths.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

namespace Dkofixture {

// False when the file cannot be read.
inline bool Laad(const char* bestand, const std::function<void(const QString&)>& exec)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/") + QString::fromLatin1(bestand));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QString& statement :
         QString::fromUtf8(file.readAll()).split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
        if (statement.contains(QStringLiteral("INSERT")))
            exec(statement);
    return true;
}

} // namespace Dkofixture
