// Sealing a secret for the server with its RSA public key: the envelope
// opens with the matching private key only, and a key pair made with
// Debian's openssl works as one the program makes itself.

#include "net/Qumoauthcomn.h"
#include "Testpaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives an empty string when the file cannot be opened, so callers check for that before they
// blame the encryption. Latin-1 is enough for PEM text, which is plain ASCII.
QString Read(const char* name)
{
    QFile file(Testpaths::Path(Testpaths::DataDir, "/") + QString::fromLatin1(name));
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
    // The message contains the private key's own text, which makes it long, and the two letters at
    // its end show that the text survives as Unicode.
    const QString sealed = TQumoAuthComn::EncryptMessage(message, publicKey);
    EXPECT_TRUE(sealed.startsWith(QStringLiteral("qenv1:")));
    EXPECT_FALSE(sealed.contains(QStringLiteral("PRIVATE KEY")));
    // Sealing the same text twice must give different envelopes; equal ones would tell an observer
    // that the messages are equal.
    EXPECT_NE(TQumoAuthComn::EncryptMessage(message, publicKey), sealed);
    EXPECT_EQ(TQumoAuthComn::DecryptMessage(sealed, privateKey), message);

    QString otherPrivate;
    QString otherPublic;
    TQumoAuthComn::GenerateKeyPair(2048, otherPrivate, otherPublic);
    EXPECT_THROW(TQumoAuthComn::DecryptMessage(sealed, otherPrivate), std::exception);
    QString damaged = sealed;
    // Base64 ends in at most two = signs, so the third character from the end is never padding. An
    // A becomes B and anything else becomes A, so the character always changes.
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_THROW(TQumoAuthComn::DecryptMessage(damaged, privateKey), std::exception);
    EXPECT_THROW(TQumoAuthComn::EncryptMessage(message, QStringLiteral("geen sleutel")), std::exception);
}

// Takes the envelope apart by hand and lets the openssl program unwrap the key, so that the format
// is checked against another implementation and not only against DecryptMessage().
TEST(QumoAuthComn, TheWrappedKeyIsRsaOaepWithSha256AsOpensslReadsIt)
{
    if (QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("version")}) != 0)
        GTEST_SKIP() << "openssl is not installed";
    const QString sealed = TQumoAuthComn::EncryptMessage(QStringLiteral("geheim"), Read("authcomn.pub"));
    // Drops the 6 characters of the prefix qenv1: and decodes the rest.
    const QByteArray bytes = QByteArray::fromBase64(sealed.mid(6).toLatin1());
    // The first two bytes give the length of the wrapped key, high byte first. Bytes 01 00 make
    // 256, the size of an RSA block for a 2048-bit key. Without the uchar casts a byte from 80 up
    // could turn negative and spoil the result.
    const int length = (uchar(bytes.at(0)) << 8) | uchar(bytes.at(1));
    QTemporaryDir dir;
    QFile wrapped(dir.filePath(QStringLiteral("wrapped.bin")));
    ASSERT_TRUE(wrapped.open(QIODevice::WriteOnly));
    wrapped.write(bytes.mid(2, length));
    // Closing writes the buffered bytes to disk; openssl opens the file by name and would
    // otherwise find it incomplete.
    wrapped.close();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("pkeyutl"), QStringLiteral("-decrypt"), QStringLiteral("-inkey"),
                   Testpaths::Path(Testpaths::DataDir, "/authcomn.key"), QStringLiteral("-in"), wrapped.fileName(),
                   QStringLiteral("-pkeyopt"), QStringLiteral("rsa_padding_mode:oaep"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("rsa_oaep_md:sha256"), QStringLiteral("-pkeyopt"), QStringLiteral("rsa_mgf1_md:sha256")});
    ASSERT_TRUE(openssl.waitForFinished(10000));
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    // The AES-256 key of the envelope.
    EXPECT_EQ(openssl.readAllStandardOutput().size(), 32);
}

} // namespace

// --- the database's password rules

#include "comn/Qumodbparams.h"

namespace {

TEST(QumoAuthComn, ThePasswordRulesGiveTheirResultAndText)
{
    const int all = TQumoPasswordOptions::ckLower | TQumoPasswordOptions::ckUpper | TQumoPasswordOptions::ckDigit
                    | TQumoPasswordOptions::ckOther;
    // Result 0 passes, 2 means too short and 1 means that a kind of character is missing. Length
    // is judged first: "kort" breaks both rules and gives 2. A minimum of 4 still refuses the 6
    // characters of "kort12", because 8 is the floor.
    const struct
    {
        const char* What;
        int MinLength;
        int Kinds;
        const char* Password;
        int Result;
        const char* Text;
    } cases[] = {
        {"no rules, long enough", 8, 0, "wachtwoord", 0, ""},
        {"never shorter than the server's minimum", 4, 0, "kort12", 2,
         "Het wachtwoord moet minstens 8 tekens lang zijn"},
        {"the rules' length", 12, 0, "elf-tekens1", 2, "Het wachtwoord moet minstens 12 tekens lang zijn"},
        {"length before kinds", 12, all, "kort", 2, "Het wachtwoord moet minstens 12 tekens lang zijn"},
        {"one kind missing", 8, TQumoPasswordOptions::ckDigit, "zonder-cijfer", 1,
         "Het wachtwoord voldoet niet aan het wachtwoordbeleid: het moet minstens een cijfer bevatten"},
        {"every kind asked, only letters", 8, all, "AlleenLetters", 1,
         "Het wachtwoord voldoet niet aan het wachtwoordbeleid: het moet minstens een kleine letter, een "
         "hoofdletter, een cijfer en een ander teken bevatten"},
        {"every kind present", 8, all, "Zomer-2027", 0, ""},
        {"accented letters count as letters", 8, TQumoPasswordOptions::ckUpper | TQumoPasswordOptions::ckLower,
         "ÉLÈVE-école", 0, ""},
        {"a blank is another sign", 8, TQumoPasswordOptions::ckOther, "twee woorden", 0, ""},
    };
    for (const auto& c : cases) {
        TQumoPasswordOptions options;
        options.MinLength = c.MinLength;
        options.CharKinds = c.Kinds;
        const QString password = QString::fromUtf8(c.Password);
        const int result = TQumoAuthComn::CheckPolicy(password, options);
        // PolicyMessage() sees the result and the options but not the password, so its text names
        // every kind the rules ask for. "AlleenLetters" does have small and capital letters, yet
        // the message lists those too.
        EXPECT_EQ(result, c.Result) << c.What;
        EXPECT_EQ(TQumoAuthComn::PolicyMessage(result, options), QString::fromUtf8(c.Text)) << c.What;
    }
}

TEST(QumoAuthComn, TheDatabaseOptionsCarryTheRulesUntilReset)
{
    TQumoDBParams params;
    // Without a stored number of months passwords do not expire.
    EXPECT_FALSE(TQumoPasswordOptions::FromParams(params).PasswordsExpire());
    params.DoParam(QString::fromLatin1(TQumoPasswordOptions::MinLengthCode), 14, QString());
    params.DoParam(QString::fromLatin1(TQumoPasswordOptions::ValidMonthsCode), 3, QString());
    const TQumoPasswordOptions options = TQumoPasswordOptions::FromParams(params);
    EXPECT_TRUE(options.PasswordsExpire());
    EXPECT_EQ(options.ValidMonths, 3);
    EXPECT_EQ(options.CharKinds, 0);
    // The password has 7 + 1 + 5 = 13 characters, one short of the 14 set above. After the reset
    // the minimum is 8 again and the same password passes.
    EXPECT_EQ(TQumoAuthComn::CheckPolicy(QStringLiteral("dertien-teken"), params), TQumoAuthComn::cpMinLength);
    params.Reset();
    EXPECT_EQ(TQumoPasswordOptions::FromParams(params).MinLength, 8);
    EXPECT_EQ(TQumoAuthComn::CheckPolicy(QStringLiteral("dertien-teken"), params), TQumoAuthComn::cpPasses);
}

} // namespace
