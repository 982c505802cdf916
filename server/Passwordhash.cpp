/*
 * Makes and checks salted password hashes with OpenSSL. Create and Verify both go through Derive,
 * so the same password, salt and count give the same bytes again.
 */
#include "Passwordhash.h"

#include "comn/Qumoutils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Passwordhash {

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        Qumoutils::RaiseServerError(QStringLiteral("Er zijn geen willekeurige gegevens beschikbaar"));
    return bytes;
}

QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray hash(HashSize, '\0');
    // The count is tested first, so zero or less raises the error without reaching OpenSSL.
    if (iterations < 1
        || PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                             reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                             iterations, EVP_sha256(), HashSize,
                             reinterpret_cast<unsigned char*>(hash.data())) != 1)
        Qumoutils::RaiseServerError(QStringLiteral("Het wachtwoord kan niet versleuteld worden"));
    return hash;
}

TPasswordHash Create(const QString& password, int iterations)
{
    TPasswordHash result;
    result.Salt = RandomBytes(SaltSize);
    result.Iterations = iterations;
    result.Hash = Derive(password, result.Salt, result.Iterations);
    return result;
}

bool Verify(const QString& password, const TPasswordHash& stored)
{
    // CRYPTO_memcmp below reads HashSize bytes from both sides, so a hash of another length must
    // stop here. A default TPasswordHash (empty hash, count 0) gives false instead of the error
    // Derive would raise.
    if (stored.Hash.size() != HashSize || stored.Iterations < 1)
        return false;
    const QByteArray candidate = Derive(password, stored.Salt, stored.Iterations);
    return CRYPTO_memcmp(candidate.constData(), stored.Hash.constData(), HashSize) == 0;
}

} // namespace Passwordhash
