#pragma once
// The fixtures of the certificate tests. The class NT2-A1-MA of the demo
// centre "CVO Heuvelland" with three
// participants holding certificates on the new model (tests/data/
// studiebewijzen_klas.sql), loaded by the tests of the bulk prints, the
// cancellation and the awards per teacher and per training. The rows stay
// out of the demo school so that the participant lists and the documents
// of the centre keep what their tests pin.

#include "Testpaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <functional>

namespace Studiebewijzenfixture {

// Runs each statement of the file (in tests/data) with `exec`.
inline bool Laad(const std::function<void(const QString&)>& exec, const char* bestand = "/studiebewijzen_klas.sql")
{
    QFile file(Testpaths::Path(Testpaths::DataDir, bestand));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList regels;
    for (const QString& regel : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!regel.trimmed().startsWith(QLatin1String("--")))
            regels << regel;
    for (const QString& opdracht : regels.join(QLatin1Char('\n')).split(QRegularExpression(QStringLiteral(";\\s*\\n"))))
        if (!opdracht.trimmed().isEmpty())
            exec(opdracht.trimmed().remove(QRegularExpression(QStringLiteral(";$"))));
    return true;
}

} // namespace Studiebewijzenfixture
