#include "net/Secrets.h"

#include "rtl/Inifiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Every test gets its own configuration folder, so the key file is made
// fresh and the user's real keyring is never touched.
class SecretsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FOld = qgetenv("QUMO_CONFIG_DIR");
        qputenv("QUMO_CONFIG_DIR", FDir.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (FOld.isNull())
            qunsetenv("QUMO_CONFIG_DIR");
        else
            qputenv("QUMO_CONFIG_DIR", FOld);
    }

    static mode_t Mode(const QString& path)
    {
        struct stat info {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 0777;
    }

    QTemporaryDir FDir;
    QByteArray FOld;
};

// The old scrambling of earlier versions, as a test stand-in: reversed text.
QString OldDecode(const QString& stored)
{
    QString plain = stored;
    std::reverse(plain.begin(), plain.end());
    return plain;
}

} // namespace

TEST_F(SecretsTest, KeyFileIsMadeOnFirstUseForTheUserOnly)
{
    const QString path = Secrets::KeyFilePath();
    EXPECT_EQ(path, FDir.path() + QStringLiteral("/keyring/secret.key"));
    EXPECT_FALSE(QFileInfo::exists(path));

    const QByteArray key = Secrets::UserKey();
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(Mode(path), mode_t(0600));
    EXPECT_EQ(Mode(QFileInfo(path).absolutePath()), mode_t(0700));
    EXPECT_EQ(Secrets::UserKey(), key); // the same key on every later use
}

TEST_F(SecretsTest, SealedTextNeverHoldsTheSecretAndOpensAgain)
{
    const QString secrets[] = {QStringLiteral("Sup3rWachtw00rd"), QStringLiteral("wachtwoord met é en €"),
                               QStringLiteral("x"), QString(2000, QLatin1Char('a'))};
    for (const QString& secret : secrets) {
        const QString sealed = Secrets::Seal(secret);
        EXPECT_TRUE(sealed.startsWith(QStringLiteral("enc:v1:")));
        if (secret.size() >= 4) { // a single letter turns up in any base64 text
            EXPECT_FALSE(sealed.contains(secret));
            EXPECT_FALSE(sealed.contains(QString::fromLatin1(secret.toUtf8().toBase64())));
        }
        EXPECT_NE(Secrets::Seal(secret), sealed); // a new nonce every time
        EXPECT_EQ(Secrets::Open(sealed), secret);
        const Secrets::TSecretValue read = Secrets::Read(sealed);
        EXPECT_EQ(read.Plain, secret);
        EXPECT_FALSE(read.NeedsRestore);
    }
    EXPECT_EQ(Secrets::Seal(QString()), QString());
    EXPECT_EQ(Secrets::Open(QString()), QString());
}

TEST_F(SecretsTest, WrongKeyOrDamagedValueFailsClearly)
{
    const QString sealed = Secrets::Seal(QStringLiteral("geheim"));
    const QByteArray otherKey(32, '\x5a');
    QString flipped = sealed;
    // A character inside the ciphertext (not the padding, whose spare bits
    // do not count).
    const qsizetype at = QStringLiteral("enc:v1:").size() + 20;
    flipped[at] = flipped[at] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

    const QString damaged[] = {flipped, sealed.left(sealed.size() - 8), QStringLiteral("enc:v1:!!geen base64!!"),
                               QStringLiteral("enc:v1:")};
    try {
        Secrets::Open(sealed, otherKey);
        ADD_FAILURE() << "opened with another key";
    } catch (const ESecretError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("andere sleutel"))) << error.Message().toStdString();
    }
    for (const QString& value : damaged)
        EXPECT_THROW(Secrets::Open(value), ESecretError) << value.toStdString();
    EXPECT_THROW(Secrets::Seal(QStringLiteral("x"), QByteArray(16, 'k')), ESecretError);
}

TEST_F(SecretsTest, OldScrambledValueIsReadOnceAndStoredSealed)
{
    const Secrets::TSecretValue old = Secrets::Read(QStringLiteral("mieheg"), OldDecode);
    EXPECT_EQ(old.Plain, QStringLiteral("geheim"));
    EXPECT_TRUE(old.NeedsRestore);
    // Never taken as clear text without the decoder of the old form.
    EXPECT_THROW(Secrets::Read(QStringLiteral("mieheg")), ESecretError);

    TMemIniFile ini(QString{});
    ini.WriteString(QStringLiteral("SMTP"), QStringLiteral("smtpPassword"), QStringLiteral("00wthcaw"));
    EXPECT_EQ(Secrets::ReadIni(ini, QStringLiteral("SMTP"), QStringLiteral("smtpPassword"), OldDecode),
              QStringLiteral("wachtw00"));
    const QString restored = ini.ReadString(QStringLiteral("SMTP"), QStringLiteral("smtpPassword"), QString());
    EXPECT_TRUE(Secrets::IsSealed(restored));
    EXPECT_FALSE(restored.contains(QStringLiteral("wachtw00")));
    // The second read goes through the sealed form; the decoder is not needed.
    EXPECT_EQ(Secrets::ReadIni(ini, QStringLiteral("SMTP"), QStringLiteral("smtpPassword")), QStringLiteral("wachtw00"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("SMTP"), QStringLiteral("smtpPassword"), QString()), restored);

    Secrets::WriteIni(ini, QStringLiteral("SMTP"), QStringLiteral("leeg"), QString());
    EXPECT_EQ(Secrets::ReadIni(ini, QStringLiteral("SMTP"), QStringLiteral("leeg")), QString());
}

TEST_F(SecretsTest, KeyFileOthersCanReadOrOfTheWrongSizeIsRefused)
{
    const QString path = Secrets::KeyFilePath();
    Secrets::UserKey();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_THROW(Secrets::UserKey(), ESecretError);

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("te kort");
    file.close();
    EXPECT_THROW(Secrets::UserKey(), ESecretError);
    EXPECT_THROW(Secrets::Seal(QStringLiteral("geheim")), ESecretError);
}
