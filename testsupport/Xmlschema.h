#pragma once
// Checks a file the program wrote against one of the public XML schemas kept
// in testsupport/schemas/ (the SEPA messages), with xmllint.

#include "Testpaths.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace Xmlschema {

// `schema` below testsupport/schemas, e.g. "/sepa/pain.001.001.03.xsd".
inline bool Geldig(const QString& file, const char* schema)
{
    return QProcess::execute(QStringLiteral("xmllint"),
                             {QStringLiteral("--noout"), QStringLiteral("--schema"),
                              Testpaths::Path(Testpaths::SchemaDir, schema), file})
           == 0;
}

} // namespace Xmlschema
