#pragma once
// Running the outside tools the tests compare with (python3 with PyJWT and
// pefile, basenc, the MinGW resource tools).

#include <QProcess>
#include "Testpaths.h"
#include <QString>
#include <QStringList>

namespace Testtools {

inline QString Python()
{
    return QStringLiteral(QUMO_SYSTEM_PYTHON3);
}

inline QString DataFile(const QString& name)
{
    return Testpaths::Path(Testpaths::DataDir, "/") + name;
}

// Runs the program; true when it ran and ended with exit code 0. Output is
// its standard output, Error its standard error.
inline bool Run(const QString& program, const QStringList& args, QByteArray& output,
                QByteArray* error = nullptr, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(10000))
        return false;
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return false;
    output = process.readAllStandardOutput();
    if (error)
        *error = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace Testtools
