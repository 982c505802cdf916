#pragma once
// The POM payment service: its authenticator (where and as whom to log in)
// and its communicator (access token, a file placed in a storage bucket,
// the report of a run handed over). Every call goes through one replaceable
// transport; the program's own transport refuses, because the service
// cannot be reached from this program. The credentials live only in these
// objects for the run: they are never logged or shown.
//
//     TPomAuth auth;
//     auth.SetApiURL(url); auth.SetUserName(user); auth.SetPassword(password);
//     TPomComm comm(url);
//     comm.SetAuthenticator(&auth);
//     comm.GetAccesToken(&auth);
//     const QString batch = comm.UploadDocumentRecords(report, url, senderId, info);

#include "qumodata_export.h"

#include <QString>

#include <functional>

class QUMODATA_EXPORT TPomAuth
{
public:
    const QString& ApiURL() const { return FApiURL; }
    void SetApiURL(const QString& value) { FApiURL = value; }
    const QString& UserName() const { return FUserName; }
    void SetUserName(const QString& value) { FUserName = value; }
    const QString& Password() const { return FPassword; }
    void SetPassword(const QString& value) { FPassword = value; }
    int AuthTokenExpiresIn() const { return FAuthTokenExpiresIn; }
    void SetAuthTokenExpiresIn(int value) { FAuthTokenExpiresIn = value; }
    const QString& Platform() const { return FPlatform; }
    void SetPlatform(const QString& value) { FPlatform = value; }
    const QString& AppName() const { return FAppName; }
    void SetAppName(const QString& value) { FAppName = value; }
    const QString& EnvironmentID() const { return FEnvironmentID; }
    void SetEnvironmentID(const QString& value) { FEnvironmentID = value; }
    // The token GetAccesToken obtained; empty before.
    const QString& AccessToken() const { return FAccessToken; }
    void SetAccessToken(const QString& value) { FAccessToken = value; }

private:
    QString FApiURL;
    QString FUserName;
    QString FPassword;
    int FAuthTokenExpiresIn = 0;
    QString FPlatform;
    QString FAppName;
    QString FEnvironmentID;
    QString FAccessToken;
};

// How the calls reach the service. Each member raises an error when the
// call fails.
struct QUMODATA_EXPORT TPomTransport
{
    // The access token for the authenticator's login.
    std::function<QString(const TPomAuth& auth)> AccessToken;
    // Places the file in the bucket under its file name.
    std::function<void(const QString& file, const QString& bucket, const QString& accessKeyID,
                       const QString& secretAccessKey)> BucketUpload;
    // Hands the report over; returns the batch id (empty when the service
    // took none) and may fill info.
    std::function<QString(const TPomAuth& auth, const QString& reportFile, const QString& apiURL,
                          const QString& senderID, QString& info)> UploadReport;

    // The program's own transport: every call refuses with
    // PomComm::NotAvailableText().
    static TPomTransport Refusing();
};

class QUMODATA_EXPORT TPomComm
{
public:
    explicit TPomComm(const QString& apiURL);

    const QString& ApiURL() const { return FApiURL; }
    TPomAuth* Authenticator() const { return FAuth; }
    void SetAuthenticator(TPomAuth* auth) { FAuth = auth; }

    // Obtains the token of the authenticator and keeps it there.
    void GetAccesToken(TPomAuth* auth);
    void Amazon_Upload(const QString& file, const QString& bucket, const QString& accessKeyID,
                       const QString& secretAccessKey);
    // The batch id of the report (empty when the service took none), with
    // the communicator's authenticator.
    QString UploadDocumentRecords(const QString& reportFile, const QString& apiURL, const QString& senderID,
                                  QString& info);

    // Whether the transport in use reaches the service (false for the
    // program's own transport).
    static bool Available();

    // The transport every communicator uses; tests replace it (an empty one
    // brings the program's own back).
    static void SetTransport(TPomTransport transport);
    static const TPomTransport& Transport();

private:
    QString FApiURL;
    TPomAuth* FAuth = nullptr;
};

namespace PomComm {
// "Verzenden via POM is niet beschikbaar: ..."
QUMODATA_EXPORT QString NotAvailableText();
} // namespace PomComm
