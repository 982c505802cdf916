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

#include "qumodata_export.h"

#include <QString>

class QUMODATA_EXPORT TQumoAuthComn
{
public:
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
