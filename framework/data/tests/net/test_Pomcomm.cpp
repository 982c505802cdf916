// The POM classes: the program's own transport refuses every call, and a
// replaced transport gets the authenticator's settings, the bucket's keys
// and the report as given.

#include "net/Pomcomm.h"

#include "comn/Qumoutils.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The transport is set through static calls and thus shared by all tests in the process. The
// fixture puts the refusing one back after each test, also when an ASSERT ended the body early.
class PomcommTest : public ::testing::Test
{
protected:
    // A test's transport holds lambdas that refer to its local variables. Those are gone once the
    // body returns, so the transport must be replaced before another test can call it.
    void TearDown() override { TPomComm::SetTransport(TPomTransport::Refusing()); }
};

TEST_F(PomcommTest, TheProgramsOwnTransportRefusesEveryCall)
{
    ASSERT_FALSE(TPomComm::Available());
    TPomAuth auth;
    TPomComm comm(QStringLiteral("https://pom.example/api"));
    comm.SetAuthenticator(&auth);
    QString info;
    const QString tekst = PomComm::NotAvailableText();
    EXPECT_EQ(tekst, QStringLiteral("Verzenden via POM is niet beschikbaar: de POM-dienst kan vanuit dit programma "
                                    "niet bereikt worden."));
    // True only if the call throws EClientError with exactly the expected text. A call that simply
    // returns gives false, and an exception of another type passes through and fails the test.
    auto weigert = [&](const std::function<void()>& call) {
        try {
            call();
        } catch (const EClientError& e) {
            return e.Message() == tekst;
        }
        return false;
    };
    EXPECT_TRUE(weigert([&] { comm.GetAccesToken(&auth); }));
    EXPECT_TRUE(weigert([&] { comm.Amazon_Upload(QStringLiteral("a.pdf"), QStringLiteral("b"), QStringLiteral("c"),
                                                 QStringLiteral("d")); }));
    EXPECT_TRUE(weigert([&] { comm.UploadDocumentRecords(QStringLiteral("r.csv"), comm.ApiURL(), QStringLiteral("7"),
                                                         info); }));
    // A refused request must leave the authenticator without a token.
    EXPECT_TRUE(auth.AccessToken().isEmpty());
}

TEST_F(PomcommTest, AReplacedTransportGetsWhatTheRunPasses)
{
    QStringList log;
    TPomTransport t;
    // The arg calls fill the lowest free places in turn: three strings take %1 to %3, the number
    // takes %4 and the last three strings take %5 to %7.
    t.AccessToken = [&](const TPomAuth& a) {
        log << QStringLiteral("token %1 %2 %3 %4 %5 %6 %7")
                   .arg(a.ApiURL(), a.UserName(), a.Password())
                   .arg(a.AuthTokenExpiresIn())
                   .arg(a.Platform(), a.AppName(), a.EnvironmentID());
        return QStringLiteral("T1");
    };
    t.BucketUpload = [&](const QString& f, const QString& b, const QString& k, const QString& s) {
        log << QStringLiteral("bucket %1 %2 %3 %4").arg(f, b, k, s);
    };
    // Logs the token as read from the authenticator, which shows that the result of the earlier
    // token request was stored there. The info text goes back through the reference, the report
    // name as the return value.
    t.UploadReport = [&](const TPomAuth& a, const QString& r, const QString& u, const QString& id, QString& info) {
        log << QStringLiteral("report %1 %2 %3 %4").arg(a.AccessToken(), r, u, id);
        info = QStringLiteral("ok");
        return QStringLiteral("POMreport_x");
    };
    TPomComm::SetTransport(t);
    ASSERT_TRUE(TPomComm::Available());

    TPomAuth auth;
    auth.SetApiURL(QStringLiteral("U"));
    auth.SetUserName(QStringLiteral("gebruiker"));
    auth.SetPassword(QStringLiteral("geheim"));
    auth.SetAuthTokenExpiresIn(300);
    auth.SetPlatform(QStringLiteral("P"));
    auth.SetAppName(QStringLiteral("A"));
    auth.SetEnvironmentID(QStringLiteral("E"));
    TPomComm comm(QStringLiteral("U"));
    comm.SetAuthenticator(&auth);
    // This has to come before the report upload: it puts T1 into the authenticator, which the
    // report line of the log then shows.
    comm.GetAccesToken(&auth);
    comm.Amazon_Upload(QStringLiteral("Factuur-1.pdf"), QStringLiteral("emmer"), QStringLiteral("K"),
                       QStringLiteral("S"));
    QString info;
    EXPECT_EQ(comm.UploadDocumentRecords(QStringLiteral("r.csv"), QStringLiteral("U"), QStringLiteral("42"), info),
              QStringLiteral("POMreport_x"));
    EXPECT_EQ(info, QStringLiteral("ok"));
    // One comparison covers the values, the order of the calls and the absence of extra ones.
    EXPECT_EQ(log, (QStringList{QStringLiteral("token U gebruiker geheim 300 P A E"),
                                QStringLiteral("bucket Factuur-1.pdf emmer K S"),
                                QStringLiteral("report T1 r.csv U 42")}));

    // Without an authenticator the report is not handed over.
    TPomComm zonder(QStringLiteral("U"));
    // The working transport is still in place, so the exception can only be about the
    // authenticator that was never set.
    EXPECT_THROW(zonder.UploadDocumentRecords(QStringLiteral("r.csv"), QStringLiteral("U"), QStringLiteral("42"), info),
                 EClientError);
}

} // namespace
