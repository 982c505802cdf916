/*
 * Seals text for the holder of an RSA private key, opens it again, and checks passwords against a
 * set of rules. EncryptMessage lays the wrapped key, nonce, tag and ciphertext end to end and
 * DecryptMessage cuts them at the same offsets, so the two must change together. Both get their
 * keys from ReadKey and their padding from OaepContext. The password part stands apart: FromParams
 * reads the rules, CheckPolicy gives a result code and PolicyMessage turns that code into text.
 */
#include "net/Qumoauthcomn.h"

#include "comn/Qumodbparams.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"

#include <QByteArray>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

// Names the layout of the envelope. DecryptMessage refuses text without it, so a changed layout
// needs a new prefix to be told apart from this one.
constexpr auto cPrefix = "qenv1:";
constexpr int cKeyLength = 32;
constexpr int cNonceLength = 12;
constexpr int cTagLength = 16;

struct TBioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct TKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct TPkeyCtxFree
{
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
struct TCipherCtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using TKey = std::unique_ptr<EVP_PKEY, TKeyFree>;
using TPkeyCtx = std::unique_ptr<EVP_PKEY_CTX, TPkeyCtxFree>;

[[noreturn]] void Fail(const char* text)
{
    Qumoutils::RaiseQumoError(QString::fromUtf8(text));
}

// Gives null for empty text, text that does not parse and keys other than RSA; each caller raises
// its own error for that.
TKey ReadKey(const QString& pem, bool isPrivate)
{
    const QByteArray bytes = pem.toLatin1();
    // The BIO reads straight from bytes without a copy, so bytes has to outlive it.
    std::unique_ptr<BIO, TBioFree> bio(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
    if (!bio || bytes.isEmpty())
        return nullptr;
    TKey key(isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                       : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA)
        return nullptr;
    return key;
}

// Encryption and decryption must agree on the padding and on both digests, which is why one
// function sets them for the two directions. Null means that one of the steps failed.
TPkeyCtx OaepContext(EVP_PKEY* key, bool encrypt)
{
    TPkeyCtx ctx(EVP_PKEY_CTX_new(key, nullptr));
    if (!ctx || (encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) <= 0
        || EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha256()) <= 0
        || EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha256()) <= 0)
        return nullptr;
    return ctx;
}

// The private key is written without a cipher or passphrase, so the text itself is the secret and
// the caller has to guard it.
QString ToPem(EVP_PKEY* key, bool isPrivate)
{
    std::unique_ptr<BIO, TBioFree> bio(BIO_new(BIO_s_mem()));
    const int ok = isPrivate ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                             : PEM_write_bio_PUBKEY(bio.get(), key);
    if (!bio || ok != 1)
        Fail("De sleutel kan niet geschreven worden");
    // The data pointer looks into the BIO's own buffer, which is not zero-terminated and goes away
    // with the BIO; hence the copy with an explicit size.
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QString::fromLatin1(data, int(size));
}

} // namespace

// RSA can hold only a short input: with a 2048-bit key and OAEP on SHA-256 that is 256 - 2 * 32 -
// 2 = 190 bytes. So RSA carries just the 32-byte AES key, and AES carries the message.
QString TQumoAuthComn::EncryptMessage(const QString& message, const QString& publicKeyPem)
{
    const TKey key = ReadKey(publicKeyPem, false);
    if (!key)
        Fail("De publieke sleutel van de server is geen RSA-sleutel");
    // Key and nonce are drawn anew for each message. GCM loses its protection when a nonce is used
    // twice with the same key.
    unsigned char aesKey[cKeyLength];
    unsigned char nonce[cNonceLength];
    if (RAND_bytes(aesKey, cKeyLength) != 1 || RAND_bytes(nonce, cNonceLength) != 1)
        Fail("Er is geen willekeurige sleutel beschikbaar");

    const TPkeyCtx rsa = OaepContext(key.get(), true);
    // The first call, without an output buffer, only asks how much room is needed; the second one
    // encrypts and sets the length really used.
    size_t wrappedLength = 0;
    if (!rsa || EVP_PKEY_encrypt(rsa.get(), nullptr, &wrappedLength, aesKey, cKeyLength) <= 0)
        Fail("Versleutelen met de publieke sleutel mislukt");
    QByteArray wrapped(qsizetype(wrappedLength), '\0');
    if (EVP_PKEY_encrypt(rsa.get(), reinterpret_cast<unsigned char*>(wrapped.data()), &wrappedLength, aesKey,
                         cKeyLength)
        <= 0)
        Fail("Versleutelen met de publieke sleutel mislukt");
    wrapped.resize(qsizetype(wrappedLength));

    const QByteArray plain = message.toUtf8();
    // GCM output is as long as its input, so the 16 extra bytes are only headroom and fall away in
    // the resize below.
    QByteArray cipher(plain.size() + 16, '\0');
    unsigned char tag[cTagLength];
    std::unique_ptr<EVP_CIPHER_CTX, TCipherCtxFree> aes(EVP_CIPHER_CTX_new());
    int length = 0;
    int total = 0;
    if (!aes || EVP_EncryptInit_ex(aes.get(), EVP_aes_256_gcm(), nullptr, aesKey, nonce) != 1
        || EVP_EncryptUpdate(aes.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length,
                             reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()))
               != 1)
        Fail("Versleutelen mislukt");
    total = length;
    // The tag covers the whole ciphertext and can be read only after the final step.
    if (EVP_EncryptFinal_ex(aes.get(), reinterpret_cast<unsigned char*>(cipher.data()) + total, &length) != 1
        || EVP_CIPHER_CTX_ctrl(aes.get(), EVP_CTRL_GCM_GET_TAG, cTagLength, tag) != 1)
        Fail("Versleutelen mislukt");
    total += length;
    cipher.resize(total);
    // OPENSSL_cleanse is used because a plain memset on a buffer that is not read again may be
    // optimised away.
    OPENSSL_cleanse(aesKey, cKeyLength);

    // With a 2048-bit key the wrapped key is 256 bytes, stored as 0x01 0x00. A message of 5 bytes
    // then gives 2 + 256 + 12 + 16 + 5 = 291 bytes, which is 388 base64 characters after the
    // prefix.
    QByteArray envelope;
    envelope.append(char((wrapped.size() >> 8) & 0xFF));
    envelope.append(char(wrapped.size() & 0xFF));
    envelope.append(wrapped);
    envelope.append(reinterpret_cast<const char*>(nonce), cNonceLength);
    envelope.append(reinterpret_cast<const char*>(tag), cTagLength);
    envelope.append(cipher);
    return QString::fromLatin1(cPrefix) + QString::fromLatin1(envelope.toBase64());
}

QString TQumoAuthComn::DecryptMessage(const QString& envelope, const QString& privateKeyPem)
{
    const TKey key = ReadKey(privateKeyPem, true);
    if (!key)
        Fail("De private sleutel is geen RSA-sleutel");
    if (!envelope.startsWith(QLatin1String(cPrefix)))
        Fail("Het bericht is niet versleuteld met een publieke sleutel van de server");
    // Strict decoding: a stray character ends in the error for a damaged message instead of being
    // skipped.
    const auto decoded = QByteArray::fromBase64Encoding(envelope.mid(int(qstrlen(cPrefix))).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < 2)
        Fail("Het versleutelde bericht is beschadigd");
    const QByteArray& bytes = decoded.decoded;
    // The casts to uchar keep a byte of 0x80 or higher from turning negative where char is signed.
    // 0x01 0x00 gives 256.
    const int wrappedLength = (uchar(bytes.at(0)) << 8) | uchar(bytes.at(1));
    // Must come before the cuts below, as mid returns a shorter piece without complaint. For a
    // wrapped key of 256 bytes the least size is 286, which is a sealed empty message.
    if (bytes.size() < 2 + wrappedLength + cNonceLength + cTagLength)
        Fail("Het versleutelde bericht is beschadigd");
    const QByteArray wrapped = bytes.mid(2, wrappedLength);
    const QByteArray nonce = bytes.mid(2 + wrappedLength, cNonceLength);
    // Not const, because the call that sets the tag takes a writable pointer.
    QByteArray tag = bytes.mid(2 + wrappedLength + cNonceLength, cTagLength);
    const QByteArray cipher = bytes.mid(2 + wrappedLength + cNonceLength + cTagLength);

    const TPkeyCtx rsa = OaepContext(key.get(), false);
    // 512 bytes is the block size of a 4096-bit key. aesLength goes in as the room available and
    // comes back as the length unwrapped, which must be exactly 32.
    unsigned char aesKey[512];
    size_t aesLength = sizeof(aesKey);
    if (!rsa
        || EVP_PKEY_decrypt(rsa.get(), aesKey, &aesLength, reinterpret_cast<const unsigned char*>(wrapped.constData()),
                            size_t(wrapped.size()))
               <= 0
        || aesLength != size_t(cKeyLength))
        Fail("Het bericht kan met deze sleutel niet gelezen worden");

    QByteArray plain(cipher.size() + 16, '\0');
    std::unique_ptr<EVP_CIPHER_CTX, TCipherCtxFree> aes(EVP_CIPHER_CTX_new());
    int length = 0;
    int total = 0;
    // What comes out here is not yet authenticated; it may leave this method only after the final
    // step below has accepted the tag.
    const bool ok = aes
                    && EVP_DecryptInit_ex(aes.get(), EVP_aes_256_gcm(), nullptr, aesKey,
                                          reinterpret_cast<const unsigned char*>(nonce.constData()))
                           == 1
                    && EVP_DecryptUpdate(aes.get(), reinterpret_cast<unsigned char*>(plain.data()), &length,
                                         reinterpret_cast<const unsigned char*>(cipher.constData()), int(cipher.size()))
                           == 1;
    // Done before ok is looked at, so the key is wiped whether this step worked or not.
    OPENSSL_cleanse(aesKey, sizeof(aesKey));
    if (!ok)
        Fail("Het versleutelde bericht is beschadigd");
    total = length;
    // The tag has to be set before the final step, which compares it and fails when the
    // ciphertext, nonce, tag or key does not match.
    if (EVP_CIPHER_CTX_ctrl(aes.get(), EVP_CTRL_GCM_SET_TAG, cTagLength, tag.data()) != 1
        || EVP_DecryptFinal_ex(aes.get(), reinterpret_cast<unsigned char*>(plain.data()) + total, &length) != 1)
        Fail("Het versleutelde bericht is beschadigd");
    total += length;
    plain.resize(total);
    return QString::fromUtf8(plain);
}

// The output strings are assigned only after the key has been made, so a failed generation leaves
// them as they were.
void TQumoAuthComn::GenerateKeyPair(int bits, QString& privateKeyPem, QString& publicKeyPem)
{
    TKey key(EVP_RSA_gen(static_cast<unsigned int>(bits)));
    if (!key)
        Fail("Er kan geen sleutelpaar gemaakt worden");
    privateKeyPem = ToPem(key.get(), true);
    publicKeyPem = ToPem(key.get(), false);
}

QString TQumoAuthComn::PublicKeyOf(const QString& privateKeyPem)
{
    const TKey key = ReadKey(privateKeyPem, true);
    if (!key)
        Fail("De private sleutel is geen RSA-sleutel");
    return ToPem(key.get(), false);
}

// The rules can raise the built-in minimum but not lower it.
int TQumoAuthComn::MinLength(const TQumoPasswordOptions& options)
{
    return std::max(options.MinLength, MinPasswordLength);
}

// Length goes first, so a password that is both too short and lacking a kind gives cpMinLength.
// The length counts UTF-16 units, so a character outside the basic plane counts as two.
int TQumoAuthComn::CheckPolicy(const QString& password, const TQumoPasswordOptions& options)
{
    if (password.size() < MinLength(options))
        return cpMinLength;
    int kinds = 0;
    // Case follows Unicode, so an accented small letter is lower case, while a letter without case
    // counts as ckOther.
    for (const QChar c : password) {
        if (c.isLower())
            kinds |= TQumoPasswordOptions::ckLower;
        else if (c.isUpper())
            kinds |= TQumoPasswordOptions::ckUpper;
        else if (c.isDigit())
            kinds |= TQumoPasswordOptions::ckDigit;
        else
            kinds |= TQumoPasswordOptions::ckOther;
    }
    // Finds required bits that were not seen. Small letters, capitals and digits give 1 + 2 + 4 =
    // 7; rules of 15 leave bit 8 missing and give cpPolicy, rules of 5 pass.
    return (options.CharKinds & ~kinds) != 0 ? cpPolicy : cpPasses;
}

int TQumoAuthComn::CheckPolicy(const QString& password, const TQumoDBParams& options)
{
    return CheckPolicy(password, TQumoPasswordOptions::FromParams(options));
}

const char* const TQumoPasswordOptions::MinLengthCode = "DBP_PWMINLENGTE";
const char* const TQumoPasswordOptions::CharKindsCode = "DBP_PWTEKENSOORTEN";
const char* const TQumoPasswordOptions::ValidMonthsCode = "DBP_PWGELDIGMAANDEN";

TQumoPasswordOptions TQumoPasswordOptions::FromParams(const TQumoDBParams& params)
{
    TQumoPasswordOptions options;
    // Assigns only when the conversion works, so a missing or non-numeric value keeps the default
    // from the struct. A zero or negative number does convert and is taken over.
    const auto number = [&params](const char* code, int& value) {
        bool ok = false;
        const int given = params.GetParam(QString::fromLatin1(code)).toInt(&ok);
        if (ok)
            value = given;
    };
    number(MinLengthCode, options.MinLength);
    number(CharKindsCode, options.CharKinds);
    number(ValidMonthsCode, options.ValidMonths);
    return options;
}

// Pass the same options as to CheckPolicy, since the text is made from them and not from the
// password. It lists all the required kinds, not just the missing ones.
QString TQumoAuthComn::PolicyMessage(int result, const TQumoPasswordOptions& options)
{
    if (result == cpMinLength)
        return QStringLiteral("Het wachtwoord moet minstens %1 tekens lang zijn").arg(MinLength(options));
    if (result != cpPolicy)
        return QString();
    QStringList kinds;
    const std::pair<int, const char*> names[] = {{TQumoPasswordOptions::ckLower, "een kleine letter"},
                                                 {TQumoPasswordOptions::ckUpper, "een hoofdletter"},
                                                 {TQumoPasswordOptions::ckDigit, "een cijfer"},
                                                 {TQumoPasswordOptions::ckOther, "een ander teken"}};
    for (const auto& [bit, name] : names)
        if ((options.CharKinds & bit) != 0)
            kinds << QString::fromUtf8(name);
    QString list = kinds.join(QStringLiteral(", "));
    // Joins the last kind with "en": rules of 7 give "een kleine letter, een hoofdletter en een
    // cijfer".
    if (kinds.size() > 1)
        list = kinds.mid(0, kinds.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" en ") + kinds.last();
    return QStringLiteral("Het wachtwoord voldoet niet aan het wachtwoordbeleid: het moet minstens %1 bevatten")
        .arg(list);
}
