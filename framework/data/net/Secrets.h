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

#include "qumodata_export.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QString>

#include <functional>

class TCustomIniFile;

// A secret could not be sealed or opened: no usable key file, a wrong key,
// a damaged stored value.
class QUMODATA_EXPORT ESecretError : public Exception
{
public:
    using Exception::Exception;
    ~ESecretError() override;
};

namespace Secrets {

// The prefix of a sealed value.
QUMODATA_EXPORT QString Prefix();

// Where the user's key lives (the file need not exist yet).
QUMODATA_EXPORT QString KeyFilePath();
// The user's key, made on first use. Throws ESecretError when the file
// cannot be made or read, does not hold 32 bytes, or can be read by others.
QUMODATA_EXPORT QByteArray UserKey();

QUMODATA_EXPORT bool IsSealed(const QString& stored);

// The sealed form of `plain` with the user's key or the given 32-byte key;
// an empty secret stays "" (no secret set).
QUMODATA_EXPORT QString Seal(const QString& plain);
QUMODATA_EXPORT QString Seal(const QString& plain, const QByteArray& key);

// The secret in a sealed value; "" gives "". Throws ESecretError for a value
// that is not sealed, is damaged, or was sealed with another key.
QUMODATA_EXPORT QString Open(const QString& stored);
QUMODATA_EXPORT QString Open(const QString& stored, const QByteArray& key);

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
QUMODATA_EXPORT TSecretValue Read(const QString& stored, const TLegacyDecoder& legacy = {});
QUMODATA_EXPORT TSecretValue Read(const QString& stored, const QByteArray& key,
                                       const TLegacyDecoder& legacy = {});

// Reads a secret kept in a settings file; a value in the old form is
// written back sealed at once (the caller saves the file as usual).
QUMODATA_EXPORT QString ReadIni(TCustomIniFile& ini, const QString& section, const QString& ident,
                                     const TLegacyDecoder& legacy = {});
QUMODATA_EXPORT void WriteIni(TCustomIniFile& ini, const QString& section, const QString& ident,
                                   const QString& plain);

} // namespace Secrets
