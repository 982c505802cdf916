#pragma once
// Sealing a secret for the application server with the server's RSA public
// key, so that only the server (which keeps the private key) can read it.
//
//     const QString sealed = TQumoAuthComn::EncryptMessage(privateKeyText, publicKeyPem);
//
// A message of any length is sealed in an envelope: a random AES-256-GCM
// key encrypts the message and RSA-OAEP (SHA-256) encrypts that key. The
// text form is "qenv1:" + base64 of
//   length of the wrapped key (2 bytes, big endian) | wrapped key |
//   nonce (12) | tag (16) | ciphertext.
//
// CheckPolicy applies the database's password rules to a new password; the
// client checks before it sends the password and the server checks again
// before it stores the hash:
//
//     if (const int result = TQumoAuthComn::CheckPolicy(password, options))
//         RaiseClientError(TQumoAuthComn::PolicyMessage(result, options));

#include "qumodata_export.h"

#include <QString>

class TQumoDBParams;

// The database's rules for new passwords (columns DBP_PW... of its option
// row): the least length, the kinds of characters a password must hold and
// how many months it stays valid. The session keeps them in its database
// options (TQumoDBParams) under the column names as codes.
struct QUMODATA_EXPORT TQumoPasswordOptions
{
    enum TCharKind
    {
        ckLower = 1,
        ckUpper = 2,
        ckDigit = 4,
        ckOther = 8
    };
    int MinLength = 8;
    // Bits of TCharKind.
    int CharKinds = 0;
    // 0: passwords do not expire.
    int ValidMonths = 0;

    bool PasswordsExpire() const { return ValidMonths > 0; }

    // The codes of the rules in the database options.
    static const char* const MinLengthCode;
    static const char* const CharKindsCode;
    static const char* const ValidMonthsCode;
    // The rules the database options hold; the defaults for those absent.
    static TQumoPasswordOptions FromParams(const TQumoDBParams& params);
};

class QUMODATA_EXPORT TQumoAuthComn
{
public:
    // The results of CheckPolicy.
    enum
    {
        cpPasses = 0,
        // A kind of character the rules require is missing.
        cpPolicy = 1,
        // Shorter than the rules' length, and never shorter than the
        // server's own minimum (MinPasswordLength).
        cpMinLength = 2
    };
    static int CheckPolicy(const QString& password, const TQumoPasswordOptions& options);
    static int CheckPolicy(const QString& password, const TQumoDBParams& options);
    // The length a password needs under the rules.
    static int MinLength(const TQumoPasswordOptions& options);
    // The text of a result of CheckPolicy (empty for cpPasses).
    static QString PolicyMessage(int result, const TQumoPasswordOptions& options);

    // Raises EQumoError when the key is no RSA public key in PEM form or
    // sealing fails.
    static QString EncryptMessage(const QString& message, const QString& publicKeyPem);
    // The message of an envelope, with the matching private key (PEM);
    // raises EQumoError for a damaged envelope or another key.
    static QString DecryptMessage(const QString& envelope, const QString& privateKeyPem);
    // A new RSA key pair of the given size: the private key (PKCS #8 PEM)
    // and the public key (SubjectPublicKeyInfo PEM).
    static void GenerateKeyPair(int bits, QString& privateKeyPem, QString& publicKeyPem);
    // The public key (PEM) of a private key (PEM); raises for no RSA key.
    static QString PublicKeyOf(const QString& privateKeyPem);
};
