/*
 * Keeps secret settings as text sealed with AES-256-GCM under a key that is passed in or read from
 * a key file of the current user. Sealing gives a version prefix followed by base64 of nonce,
 * ciphertext and tag; opening checks the prefix, splits those parts again and returns text only
 * after the tag has verified. The reading functions sit on top: they open sealed values and hand
 * unprefixed ones to a decoder for the older form. The INI pair always works with the user's key
 * and stores a value that came through that decoder back in sealed form. Empty text stays empty
 * throughout, and failures surface as ESecretError.
 */
#include "Secrets.h"

#include "rtl/Inifiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

ESecretError::~ESecretError() = default;

namespace {

// Sizes in bytes, which also fix the stored layout: nonce, ciphertext, tag. Changing one makes
// values already stored unreadable.
constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

// The version is bound to the ciphertext, so a value cannot be passed off
// as another format version later.
const char AssociatedData[] = "enc:v1";

// Lets unique_ptr free the OpenSSL context on every way out, also when Fail throws halfway.
struct TCipherDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using TCipher = std::unique_ptr<EVP_CIPHER_CTX, TCipherDeleter>;

[[noreturn]] void Fail(const QString& message)
{
    throw ESecretError(message);
}

// The two-argument arg() fills both places in one pass, so a path that itself contains "%2" is not
// substituted again.
QString KeyError(const QString& what, const QString& path)
{
    return QStringLiteral("De sleutel voor geheime instellingen (%1) %2").arg(path, what);
}

void CheckKey(const QByteArray& key)
{
    if (key.size() != KeySize)
        Fail(QStringLiteral("Een sleutel voor geheime instellingen moet %1 bytes lang zijn").arg(KeySize));
}

QByteArray ReadKeyFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        Fail(KeyError(QStringLiteral("kan niet gelezen worden: %1").arg(QString::fromLocal8Bit(std::strerror(errno))),
                      path));
    // The checks run on the open descriptor, not on the path, so they concern the very file that
    // is read below.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Fail(KeyError(QStringLiteral("is geen gewoon bestand"), path));
    }
    // Any permission bit for group or others refuses the key: 0640 leaves 040 after the mask and
    // fails, 0600 and 0400 leave 0. The file must also belong to the real user of the process.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 || info.st_uid != ::getuid()) {
        ::close(fd);
        Fail(KeyError(QStringLiteral("is leesbaar voor andere gebruikers; maak het alleen voor uzelf "
                                     "leesbaar (chmod 600)"),
                      path));
    }
    // Room for one byte more than a key, so that a file that is too long shows: 40 bytes on disk
    // give a read of 33, which is refused just like 31.
    QByteArray key(KeySize + 1, '\0');
    const ssize_t got = ::read(fd, key.data(), size_t(key.size()));
    ::close(fd);
    if (got != KeySize)
        Fail(KeyError(QStringLiteral("is beschadigd (geen %1 bytes)").arg(KeySize), path));
    key.truncate(KeySize);
    return key;
}

// Makes the key file unless it exists; two processes starting at once both
// end up with the one that won the exclusive create.
void CreateKeyFile(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        Fail(KeyError(QStringLiteral("kan niet gemaakt worden: de map %1 kan niet gemaakt worden").arg(folder), path));
    ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);

    const QByteArray native = QFile::encodeName(path);
    // O_EXCL makes creation fail when the file is already there, so an existing key, and with it
    // every value sealed under it, is never overwritten.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        // Another process made the file first. That counts as success, because UserKey reads
        // whatever key is there afterwards.
        if (errno == EEXIST)
            return;
        Fail(KeyError(QStringLiteral("kan niet gemaakt worden: %1").arg(QString::fromLocal8Bit(std::strerror(errno))),
                      path));
    }
    unsigned char key[KeySize];
    const bool random = RAND_bytes(key, KeySize) == 1;
    const bool written = random && ::write(fd, key, KeySize) == KeySize && ::fsync(fd) == 0;
    ::close(fd);
    OPENSSL_cleanse(key, KeySize);
    // A partly written file must not stay behind: UserKey would find it, skip creation and fail on
    // its length at every later call.
    if (!written) {
        ::unlink(native.constData());
        Fail(KeyError(QStringLiteral("kan niet gemaakt worden"), path));
    }
}

QString Unsealable()
{
    return QStringLiteral("De opgeslagen geheime waarde kan niet geopend worden: ze is beschadigd of "
                          "met een andere sleutel gemaakt");
}

} // namespace

namespace Secrets {

QString Prefix()
{
    return QStringLiteral("enc:v1:");
}

// QUMO_CONFIG_DIR is used as the base itself, without "/qumo" added: "/srv/q" gives
// "/srv/q/keyring/secret.key". Otherwise the base is "qumo" under XDG_CONFIG_HOME, or under
// ~/.config when that variable is empty or relative.
QString KeyFilePath()
{
    const QString configDir = qEnvironmentVariable("QUMO_CONFIG_DIR");
    QString base;
    if (!configDir.isEmpty()) {
        base = configDir;
    } else {
        QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (xdg.isEmpty() || !QDir::isAbsolutePath(xdg))
            xdg = QDir::homePath() + QStringLiteral("/.config");
        base = xdg + QStringLiteral("/qumo");
    }
    return QDir::cleanPath(base + QStringLiteral("/keyring/secret.key"));
}

// Reads the file anew at each call and keeps no copy. A key just created passes through the same
// checks as an old one.
QByteArray UserKey()
{
    const QString path = KeyFilePath();
    if (!QFileInfo::exists(path))
        CreateKeyFile(path);
    return ReadKeyFile(path);
}

bool IsSealed(const QString& stored)
{
    return stored.startsWith(Prefix());
}

QString Seal(const QString& plain)
{
    // Tested before UserKey is called, so storing an empty value neither needs nor creates a key
    // file.
    if (plain.isEmpty())
        return QString();
    return Seal(plain, UserKey());
}

QString Seal(const QString& plain, const QByteArray& key)
{
    CheckKey(key);
    if (plain.isEmpty())
        return QString();
    const QByteArray clear = plain.toUtf8();
    // One buffer holds all three parts. A plain text of 6 bytes gives 12 + 6 + 16 = 34 bytes, 48
    // characters in base64 and 55 with the prefix.
    QByteArray sealed(NonceSize + clear.size() + TagSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // GCM must never reuse a nonce under the same key, so each call draws a new one. Sealing the
    // same text twice therefore gives different results, and stored values cannot be compared for
    // equality.
    if (RAND_bytes(out, NonceSize) != 1)
        Fail(QStringLiteral("Geen willekeurige getallen beschikbaar om een geheime waarde te bewaren"));

    TCipher context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The order is fixed: cipher, nonce length, key and nonce, associated data, text, final, tag.
    // The update without an output buffer only authenticates the version text, leaving out its
    // closing zero byte; the next update overwrites length with the ciphertext size.
    const bool ok =
        context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
        && EVP_EncryptInit_ex(context.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                              out)
               == 1
        && EVP_EncryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(AssociatedData),
                             int(sizeof AssociatedData - 1))
               == 1
        && EVP_EncryptUpdate(context.get(), out + NonceSize, &length,
                             reinterpret_cast<const unsigned char*>(clear.constData()), int(clear.size()))
               == 1
        && EVP_EncryptFinal_ex(context.get(), out + NonceSize + length, &finalLength) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, out + NonceSize + clear.size()) == 1;
    if (!ok)
        Fail(QStringLiteral("De geheime waarde kon niet versleuteld worden"));
    return Prefix() + QString::fromLatin1(sealed.toBase64());
}

QString Open(const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    return Open(stored, UserKey());
}

QString Open(const QString& stored, const QByteArray& key)
{
    CheckKey(key);
    if (stored.isEmpty())
        return QString();
    if (!IsSealed(stored))
        Fail(QStringLiteral("De opgeslagen geheime waarde is niet versleuteld bewaard"));
    // Decoding is strict: a single illegal character fails the whole value instead of being
    // skipped. Fewer than 28 bytes cannot hold a nonce and a tag.
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.mid(Prefix().size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < NonceSize + TagSize)
        Fail(Unsealable());
    const QByteArray& sealed = decoded.decoded;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    const int clearSize = int(sealed.size()) - NonceSize - TagSize;
    QByteArray clear(clearSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(clear.data());

    TCipher context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // A copy, because the OpenSSL control call takes a non-const pointer.
    QByteArray tag = sealed.right(TagSize);
    // Mirrors the steps in Seal, with the same associated data. The tag has to be set before the
    // final call, which is where it is compared; until that succeeds the decrypted bytes are
    // unverified.
    const bool ok =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
        && EVP_DecryptInit_ex(context.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                              in)
               == 1
        && EVP_DecryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(AssociatedData),
                             int(sizeof AssociatedData - 1))
               == 1
        && EVP_DecryptUpdate(context.get(), out, &length, in + NonceSize, clearSize) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1
        && EVP_DecryptFinal_ex(context.get(), out + length, &finalLength) == 1;
    if (!ok) {
        // Wipes the unverified output, so none of it leaves this function.
        OPENSSL_cleanse(clear.data(), size_t(clear.size()));
        Fail(Unsealable());
    }
    const QString plain = QString::fromUtf8(clear);
    OPENSSL_cleanse(clear.data(), size_t(clear.size()));
    return plain;
}

namespace {

// Shared by both Read overloads, which differ in the key that open uses. The prefix alone decides
// the route: a sealed value that fails to open throws and never falls back to the older decoder.
TSecretValue ReadWith(const QString& stored, const std::function<QString(const QString&)>& open,
                      const TLegacyDecoder& legacy)
{
    TSecretValue result;
    if (stored.isEmpty())
        return result;
    if (IsSealed(stored)) {
        result.Plain = open(stored);
        return result;
    }
    // Without a decoder an unprefixed value is an error; it is not returned as if it were the
    // plain text.
    if (!legacy)
        Fail(QStringLiteral("De opgeslagen geheime waarde is niet versleuteld bewaard"));
    result.Plain = legacy(stored);
    result.NeedsRestore = true;
    return result;
}

} // namespace

TSecretValue Read(const QString& stored, const TLegacyDecoder& legacy)
{
    // The user's key is fetched inside Open, so empty and older values are read without touching
    // the key file.
    return ReadWith(stored, [](const QString& s) { return Open(s); }, legacy);
}

TSecretValue Read(const QString& stored, const QByteArray& key, const TLegacyDecoder& legacy)
{
    return ReadWith(stored, [&key](const QString& s) { return Open(s, key); }, legacy);
}

// Reading can write: an older value is sealed and put back under the same name, so the next read
// finds the prefix and leaves it alone. If sealing fails, the exception reaches the caller
// although the value was decoded.
QString ReadIni(TCustomIniFile& ini, const QString& section, const QString& ident, const TLegacyDecoder& legacy)
{
    const TSecretValue value = Read(ini.ReadString(section, ident, QString()), legacy);
    if (value.NeedsRestore)
        WriteIni(ini, section, ident, value.Plain);
    return value.Plain;
}

void WriteIni(TCustomIniFile& ini, const QString& section, const QString& ident, const QString& plain)
{
    // An empty text is written as an empty entry, without prefix, and reads back as empty.
    ini.WriteString(section, ident, Seal(plain));
}

} // namespace Secrets
