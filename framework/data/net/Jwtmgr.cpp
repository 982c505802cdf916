/*
 * Keeps public key texts by lower-case consumer name and checks tokens against them. VerifyToken
 * copies the key text under the lock, parses it, takes the token apart and then tests algorithm,
 * signature and times in that order; the first test that fails supplies the reason. The times are
 * judged only once the signature has matched, and claims are handed out only with a valid result.
 * FLock guards the key table, which the registering and asking methods share.
 */
#include "net/Jwtmgr.h"

#include "comn/Qumoutils.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QStringList>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// These deleters tie each OpenSSL object to a unique_ptr, so the early returns below free it.
struct TBioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct TKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct TMdCtxFree
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Gives null for an empty text, for one that does not parse and for a key that is not RSA; callers
// need only the one test.
std::unique_ptr<EVP_PKEY, TKeyFree> ReadPublicKey(const QString& pem)
{
    const QByteArray bytes = pem.toLatin1();
    if (bytes.isEmpty())
        return nullptr;
    // The BIO reads straight from `bytes` without a copy, so `bytes` must outlive it; being
    // declared first, it is destroyed last.
    std::unique_ptr<BIO, TBioFree> bio(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
    if (!bio)
        return nullptr;
    // Reads the "BEGIN PUBLIC KEY" form only; a certificate or a "BEGIN RSA PUBLIC KEY" block
    // gives null.
    std::unique_ptr<EVP_PKEY, TKeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA)
        return nullptr;
    return key;
}

// Takes the URL alphabet, and padding may be absent. On failure `out` keeps its value.
bool DecodePart(const QString& part, QByteArray& out)
{
    const auto result = QByteArray::fromBase64Encoding(
        part.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    out = *result;
    return true;
}

// Valid keeps its default of false and Claims stays empty.
TJwtCheck Refused(const QString& reason)
{
    TJwtCheck check;
    check.Reason = reason;
    return check;
}

} // namespace

TJwtMgr::TJwtMgr() = default;
TJwtMgr::~TJwtMgr() = default;

void TJwtMgr::RegisterConsumer(const QString& consumer, const QString& publicKeyPem)
{
    std::lock_guard lock(FLock);
    // The key text is stored without parsing, so an unusable one shows only in HasKey or
    // VerifyToken.
    FKeys.insert(consumer.toLower(), publicKeyPem);
}

bool TJwtMgr::HasConsumer(const QString& consumer) const
{
    std::lock_guard lock(FLock);
    return FKeys.contains(consumer.toLower());
}

bool TJwtMgr::HasKey(const QString& consumer) const
{
    std::lock_guard lock(FLock);
    // An unknown consumer yields an empty text, which ReadPublicKey turns into null, so the answer
    // is false.
    return ReadPublicKey(FKeys.value(consumer.toLower())) != nullptr;
}

TJwtCheck TJwtMgr::VerifyToken(const QString& consumer, const QString& token) const
{
    return VerifyToken(consumer, token, QDateTime::currentDateTimeUtc());
}

TJwtCheck TJwtMgr::VerifyToken(const QString& consumer, const QString& token, const QDateTime& at) const
{
    // The copy lets parsing and checking run outside the lock; a key replaced meanwhile counts
    // from the next call.
    QString pem;
    {
        std::lock_guard lock(FLock);
        const auto found = FKeys.constFind(consumer.toLower());
        if (found == FKeys.constEnd())
            return Refused(QStringLiteral("onbekende afnemer"));
        pem = *found;
    }
    const auto key = ReadPublicKey(pem);
    if (!key)
        return Refused(QStringLiteral("geen publieke sleutel voor de afnemer"));
    const QStringList parts = token.split(QLatin1Char('.'));
    // Exactly three parts are required, unlike TJWT::SetAsString, which tolerates fewer or more.
    if (parts.size() != 3)
        return Refused(QStringLiteral("geen token in drie delen"));
    QByteArray header, claims, signature;
    if (!DecodePart(parts[0], header) || !DecodePart(parts[1], claims) || !DecodePart(parts[2], signature))
        return Refused(QStringLiteral("geen base64url"));
    const QJsonDocument headerDoc = QJsonDocument::fromJson(header);
    const QJsonDocument claimsDoc = QJsonDocument::fromJson(claims);
    if (!headerDoc.isObject() || !claimsDoc.isObject())
        return Refused(QStringLiteral("geen JSON"));
    // The algorithm is fixed: a token never chooses how it is checked.
    if (headerDoc.object().value(QStringLiteral("alg")).toString() != QLatin1String("RS256"))
        return Refused(QStringLiteral("algoritme is niet RS256"));

    // The signature covers the encoded text as received, so that text is used and not a new
    // encoding of the JSON.
    const QByteArray signedPart = (parts[0] + QLatin1Char('.') + parts[1]).toLatin1();
    std::unique_ptr<EVP_MD_CTX, TMdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return Refused(QStringLiteral("controle kan niet starten"));
    const int verified = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                          size_t(signature.size()),
                                          reinterpret_cast<const unsigned char*>(signedPart.constData()),
                                          size_t(signedPart.size()));
    // OpenSSL gives 1 for a match, 0 for a mismatch and may give a negative value for an error, so
    // only a comparison with 1 will do.
    if (verified != 1)
        return Refused(QStringLiteral("handtekening klopt niet"));

    const QJsonObject object = claimsDoc.object();
    const qint64 now = at.toSecsSinceEpoch();
    // The limit itself is expired: with "exp" 1000 a check at 999 passes and one at 1000 is
    // refused. An "exp" that is no JSON number reads as 0 and counts as expired.
    if (object.contains(QStringLiteral("exp")) && qint64(object.value(QStringLiteral("exp")).toDouble()) <= now)
        return Refused(QStringLiteral("verlopen"));
    // Here the limit is included: with "nbf" 1000 a check at 1000 passes. Neither test allows any
    // leeway for clock differences.
    if (object.contains(QStringLiteral("nbf")) && qint64(object.value(QStringLiteral("nbf")).toDouble()) > now)
        return Refused(QStringLiteral("nog niet geldig"));
    TJwtCheck check;
    check.Valid = true;
    check.Claims = object;
    return check;
}

void TJwtMgr::DoVelmoraSSO(const QString&) const
{
    Qumoutils::RaiseClientError(QStringLiteral("Aanmelden bij Velmora is in deze installatie niet beschikbaar."));
}

namespace Jwtmgr {

TJwtMgr& JwtMgr()
{
    // Created on the first call; the language makes that initialisation happen once even when
    // threads arrive together.
    static TJwtMgr manager;
    return manager;
}

} // namespace Jwtmgr
