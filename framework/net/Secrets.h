#pragma once
// Passwords and keys that the program keeps in settings files or in the
// database (mail server passwords, gateway keys, client secrets), sealed so
// that the stored text never holds the secret.
//
// Sealing is AES-256-GCM with a key of the user's own: 32 random bytes in
// `keyring/secret.key` under $QUMO_CONFIG_DIR, or else under the XDG config
// folder ($XDG_CONFIG_HOME or ~/.config) in `qumo/`. The key file is made on
// first use, readable only by the user (folder 0700, file 0600); there is no
// key built into the program. The stored form is
//   "enc:v1:" + base64(nonce(12) | ciphertext | tag(16)).
//
//   ini.WriteString(section, QStringLiteral("smtpPassword"), Secrets::Seal(password));
//   QString password = Secrets::ReadIni(ini, section, QStringLiteral("smtpPassword"), OldDecode);
//
// Values stored by earlier versions in a scrambled form (no "enc:v1:"
// prefix) are read once through the caller's decoder for that old form, and
// reported (or, through ReadIni, written back) so they are stored sealed.

#include "qumoframework_export.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QString>

#include <functional>

class TCustomIniFile;

// A secret could not be sealed or opened: no usable key file, a wrong key,
// a damaged stored value.
class QUMOFRAMEWORK_EXPORT ESecretError : public Exception
{
public:
    using Exception::Exception;
    ~ESecretError() override;
};

namespace Secrets {

// The prefix of a sealed value.
QUMOFRAMEWORK_EXPORT QString Prefix();

// Where the user's key lives (the file need not exist yet).
QUMOFRAMEWORK_EXPORT QString KeyFilePath();
// The user's key, made on first use. Throws ESecretError when the file
// cannot be made or read, does not hold 32 bytes, or can be read by others.
QUMOFRAMEWORK_EXPORT QByteArray UserKey();

QUMOFRAMEWORK_EXPORT bool IsSealed(const QString& stored);

// The sealed form of `plain` with the user's key or the given 32-byte key;
// an empty secret stays "" (no secret set).
QUMOFRAMEWORK_EXPORT QString Seal(const QString& plain);
QUMOFRAMEWORK_EXPORT QString Seal(const QString& plain, const QByteArray& key);

// The secret in a sealed value; "" gives "". Throws ESecretError for a value
// that is not sealed, is damaged, or was sealed with another key.
QUMOFRAMEWORK_EXPORT QString Open(const QString& stored);
QUMOFRAMEWORK_EXPORT QString Open(const QString& stored, const QByteArray& key);

// Decodes a value in the old scrambled form.
using TLegacyDecoder = std::function<QString(const QString&)>;

struct TSecretValue
{
    QString Plain;
    // The value was in the old form: store Seal(Plain) in its place.
    bool NeedsRestore = false;
};

// A sealed value is opened; any other non-empty value goes through
// `legacy` and is marked NeedsRestore. Without a decoder an unsealed value
// throws ESecretError (it is never taken as clear text).
QUMOFRAMEWORK_EXPORT TSecretValue Read(const QString& stored, const TLegacyDecoder& legacy = {});
QUMOFRAMEWORK_EXPORT TSecretValue Read(const QString& stored, const QByteArray& key,
                                       const TLegacyDecoder& legacy = {});

// Reads a secret kept in a settings file; a value in the old form is
// written back sealed at once (the caller saves the file as usual).
QUMOFRAMEWORK_EXPORT QString ReadIni(TCustomIniFile& ini, const QString& section, const QString& ident,
                                     const TLegacyDecoder& legacy = {});
QUMOFRAMEWORK_EXPORT void WriteIni(TCustomIniFile& ini, const QString& section, const QString& ident,
                                   const QString& plain);

} // namespace Secrets
