// Sealing a secret for the server with its RSA public key: the envelope
// opens with the matching private key only, and a key pair made with
// Debian's openssl works as one the program makes itself.

#include "net/Qumoauthcomn.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Read(const char* name)
{
    QFile file(QStringLiteral(QUMO_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

TEST(QumoAuthComn, AnEnvelopeOpensWithTheMatchingPrivateKeyOnly)
{
    const QString privateKey = Read("authcomn.key");
    const QString publicKey = Read("authcomn.pub");
    ASSERT_FALSE(privateKey.isEmpty());
    // The public key the program derives is the one openssl wrote.
    EXPECT_EQ(TQumoAuthComn::PublicKeyOf(privateKey), publicKey);

    // A message longer than one RSA block, with text outside ASCII.
    const QString message = privateKey + QStringLiteral("\nüé");
    const QString sealed = TQumoAuthComn::EncryptMessage(message, publicKey);
    EXPECT_TRUE(sealed.startsWith(QStringLiteral("qenv1:")));
    EXPECT_FALSE(sealed.contains(QStringLiteral("PRIVATE KEY")));
    EXPECT_NE(TQumoAuthComn::EncryptMessage(message, publicKey), sealed);
    EXPECT_EQ(TQumoAuthComn::DecryptMessage(sealed, privateKey), message);

    QString otherPrivate;
    QString otherPublic;
    TQumoAuthComn::GenerateKeyPair(2048, otherPrivate, otherPublic);
    EXPECT_THROW(TQumoAuthComn::DecryptMessage(sealed, otherPrivate), std::exception);
    QString damaged = sealed;
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_THROW(TQumoAuthComn::DecryptMessage(damaged, privateKey), std::exception);
    EXPECT_THROW(TQumoAuthComn::EncryptMessage(message, QStringLiteral("geen sleutel")), std::exception);
}

TEST(QumoAuthComn, TheWrappedKeyIsRsaOaepWithSha256AsOpensslReadsIt)
{
    if (QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("version")}) != 0)
        GTEST_SKIP() << "openssl is not installed";
    const QString sealed = TQumoAuthComn::EncryptMessage(QStringLiteral("geheim"), Read("authcomn.pub"));
    const QByteArray bytes = QByteArray::fromBase64(sealed.mid(6).toLatin1());
    const int length = (uchar(bytes.at(0)) << 8) | uchar(bytes.at(1));
    QTemporaryDir dir;
    QFile wrapped(dir.filePath(QStringLiteral("wrapped.bin")));
    ASSERT_TRUE(wrapped.open(QIODevice::WriteOnly));
    wrapped.write(bytes.mid(2, length));
    wrapped.close();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("pkeyutl"), QStringLiteral("-decrypt"), QStringLiteral("-inkey"),
                   QStringLiteral(QUMO_TEST_DATA_DIR "/authcomn.key"), QStringLiteral("-in"), wrapped.fileName(),
                   QStringLiteral("-pkeyopt"), QStringLiteral("rsa_padding_mode:oaep"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("rsa_oaep_md:sha256"), QStringLiteral("-pkeyopt"), QStringLiteral("rsa_mgf1_md:sha256")});
    ASSERT_TRUE(openssl.waitForFinished(10000));
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    // The AES-256 key of the envelope.
    EXPECT_EQ(openssl.readAllStandardOutput().size(), 32);
}

} // namespace
