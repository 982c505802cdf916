#pragma once
// Logging of the exchanges with outside services, with every secret taken
// out before anything is written.
//
// The REST and SOAP clients hand their OnLog handler a THttpLogEntry that
// went through Httplog::Redact already. What is redacted:
//  - header values of Authorization, Proxy-Authorization, Cookie,
//    Set-Cookie and of every header whose name speaks of a key, token,
//    secret or password (x-api-key, X-Auth-Token, ...);
//  - user and password in an address, and query and form values whose name
//    is such a name (password, klantpwd, api_key, access_token, ...);
//  - values of such keys in JSON bodies and the content of such elements in
//    XML (SOAP) bodies;
//  - in any text: "Bearer <token>", JSON web tokens, Belgian national
//    numbers (11 digits with a valid check number, written with or without
//    dots, dash and spaces) and the explicit secret values a caller gave.
// Every redacted value becomes "***".
//
//   THttpFileLog log(file);               // file: an open QIODevice
//   client.SetOnLog([&](const THttpLogEntry& e) { log.Write(e); });

#include "qumodata_export.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QIODevice;

struct QUMODATA_EXPORT THttpLogEntry
{
    QString Method;
    QString URL;
    QList<QPair<QString, QString>> RequestHeaders;
    QByteArray RequestBody;
    int StatusCode = 0; // 0 when no answer came
    QList<QPair<QString, QString>> ResponseHeaders;
    QByteArray ResponseBody;
    QString Error;      // the error text of a failed call, else ""
    qint64 ElapsedMs = 0;
};

namespace Httplog {

// The text put in place of every secret.
QUMODATA_EXPORT QString Mask();

// True for a header, parameter, field or element name that carries a
// secret (see above); compared without regard to case.
QUMODATA_EXPORT bool IsSecretName(const QString& name);

// The entry with every secret replaced. `secretValues` are replaced wherever
// they occur (empty values and values shorter than 4 characters are
// ignored, they would mask ordinary text).
QUMODATA_EXPORT THttpLogEntry Redact(const THttpLogEntry& entry,
                                         const QStringList& secretValues = {});

// The parts on their own, for callers that log other exchanges (mail, file
// transfer).
QUMODATA_EXPORT QString RedactURL(const QString& url);
QUMODATA_EXPORT QString RedactHeaderValue(const QString& name, const QString& value);
// A body by its content type: JSON, XML, form fields, or plain text (only
// the free-text rules apply).
QUMODATA_EXPORT QByteArray RedactBody(const QByteArray& body, const QString& contentType,
                                          const QStringList& secretValues = {});
// Whether the body holds anything RedactBody would take out: such a body
// travels only encrypted.
QUMODATA_EXPORT bool CarriesSecret(const QByteArray& body, const QString& contentType,
                                        const QStringList& secretValues = {});
// The free-text rules: bearer tokens, web tokens, national numbers and the
// given secret values.
QUMODATA_EXPORT QString RedactText(const QString& text, const QStringList& secretValues = {});

// The entry as lines of text (request line, headers, body, answer),
// bodies cut at `maxBody` bytes. The entry must be redacted already.
QUMODATA_EXPORT QString FormatEntry(const THttpLogEntry& entry, int maxBody = 4096);

} // namespace Httplog

// Writes redacted entries to a device (a log file). Write redacts again, so
// an entry that did not come from a client is safe too.
class QUMODATA_EXPORT THttpFileLog
{
public:
    explicit THttpFileLog(QIODevice& device, int maxBody = 4096);
    void AddSecretValue(const QString& value);
    void Write(const THttpLogEntry& entry);

private:
    QIODevice& FDevice;
    int FMaxBody;
    QStringList FSecretValues;
};
