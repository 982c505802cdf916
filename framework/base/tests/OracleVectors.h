#pragma once
// Reads the test vectors that the Free Pascal oracle programs write (see
// tools/oracle_common.inc for the line format).

#include <QList>
#include <QString>
#include <QStringList>

namespace OracleVectors {

// The vectors of one oracle, by its name (oracle/<name>.txt in the build
// tree), each as its list of unescaped fields; the bytes are read as UTF-8.
// Throws std::runtime_error when the file is missing: the CTest fixture that
// writes it has not run.
QList<QStringList> Load(const QString& name);

// Unescapes one field (\\ \t \r \n \xHH).
QString Unescape(const QString& field);

} // namespace OracleVectors
