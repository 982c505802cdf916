#pragma once
// Helpers shared by the Graph tests: fixtures, JSON comparison and the
// outside tools (coreutils base64, Debian's python3 with PyJWT).

#include <QByteArray>
#include "Testpaths.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace Graphtest {

inline QString DataFile(const QString& name)
{
    return Testpaths::Path(Testpaths::DataDir, "/") + name;
}

inline QByteArray ReadData(const QString& name)
{
    QFile file(DataFile(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline QJsonObject ParseObject(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Whether every member of `expected` is in `actual` with the same value
// (objects member by member, arrays element by element); `where` names the
// first difference.
inline bool Contains(const QJsonValue& actual, const QJsonValue& expected, QString& where, const QString& path = {})
{
    if (expected.isObject()) {
        if (!actual.isObject()) {
            where = path + QStringLiteral(" is geen object");
            return false;
        }
        const QJsonObject a = actual.toObject();
        const QJsonObject e = expected.toObject();
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (!a.contains(it.key())) {
                where = path + QLatin1Char('.') + it.key() + QStringLiteral(" ontbreekt");
                return false;
            }
            if (!Contains(a.value(it.key()), it.value(), where, path + QLatin1Char('.') + it.key()))
                return false;
        }
        return true;
    }
    if (expected.isArray()) {
        const QJsonArray a = actual.toArray();
        const QJsonArray e = expected.toArray();
        if (!actual.isArray() || a.size() != e.size()) {
            where = path + QStringLiteral(": andere lijst");
            return false;
        }
        for (qsizetype i = 0; i < e.size(); ++i) {
            if (!Contains(a.at(i), e.at(i), where, path + QStringLiteral("[%1]").arg(i)))
                return false;
        }
        return true;
    }
    if (actual != expected) {
        where = path + QStringLiteral(": ") + QString::fromUtf8(QJsonDocument(QJsonArray{actual}).toJson(QJsonDocument::Compact))
                + QStringLiteral(" in plaats van ")
                + QString::fromUtf8(QJsonDocument(QJsonArray{expected}).toJson(QJsonDocument::Compact));
        return false;
    }
    return true;
}

// Runs a program; its standard output, or a null array when it failed.
inline QByteArray Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    QByteArray out = process.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

// An unsigned web token (PyJWT's "none" algorithm) expiring at `exp`
// (seconds since 1970 UTC), as the token service's tokens are read.
inline QString MakeToken(qint64 exp, const QString& subject = QStringLiteral("t59"))
{
    const QByteArray out =
        Run(QStringLiteral(CLOUDAPI_PYTHON3),
            {QStringLiteral("-c"),
             QStringLiteral("import jwt,sys; print(jwt.encode({'exp': int(sys.argv[1]), 'sub': sys.argv[2]}, None, "
                            "algorithm='none'))"),
             QString::number(exp), subject});
    return QString::fromLatin1(out).trimmed();
}

} // namespace Graphtest
