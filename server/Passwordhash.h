#pragma once
// Password hashes of the server's users: PBKDF2-HMAC-SHA256 over a random
// salt. The iteration count is stored with every hash, so raising the
// constant later strengthens new and changed passwords while the old hashes
// keep verifying; the server hashes a password again with the current count
// when its user signs in.

#include "qumoserver_export.h"

#include <QByteArray>
#include <QString>

namespace Passwordhash {

// The count recommended for PBKDF2-HMAC-SHA256 today (OWASP, 2023).
inline constexpr int Iterations = 600000;
inline constexpr int SaltSize = 16;
inline constexpr int HashSize = 32;

struct TPasswordHash
{
    QByteArray Salt;
    QByteArray Hash;
    int Iterations = 0;
};

// Cryptographically random bytes; raises EServerError when the system has
// none to give.
QUMOSERVER_EXPORT QByteArray RandomBytes(int count);
// A new salt and the hash of the password (UTF-8) with it.
QUMOSERVER_EXPORT TPasswordHash Create(const QString& password, int iterations = Iterations);
QUMOSERVER_EXPORT QByteArray Derive(const QString& password, const QByteArray& salt, int iterations);
// Compares in constant time, so the time taken tells nothing about how much
// of the hash matched.
QUMOSERVER_EXPORT bool Verify(const QString& password, const TPasswordHash& stored);

} // namespace Passwordhash
