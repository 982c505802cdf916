/*
 * Passes the calls of a communicator on to one shared transport, a set of three functions that
 * starts out empty. A call looks up its own function first and raises a client error when it is
 * not set, so a missing transport is reported before a missing authenticator.
 */
#include "net/Pomcomm.h"

#include "comn/Qumoutils.h"

namespace {

// Built on first use, so it is ready even for a caller that runs during static initialisation.
TPomTransport& CurrentTransport()
{
    static TPomTransport transport = TPomTransport::Refusing();
    return transport;
}

// One function set is enough to count as available; a call whose own function is not set still
// refuses.
bool Refuses(const TPomTransport& transport)
{
    return !transport.AccessToken && !transport.BucketUpload && !transport.UploadReport;
}

[[noreturn]] void Refuse()
{
    Qumoutils::RaiseClientError(PomComm::NotAvailableText());
}

} // namespace

QString PomComm::NotAvailableText()
{
    return QStringLiteral(
        "Verzenden via POM is niet beschikbaar: de POM-dienst kan vanuit dit programma niet bereikt worden.");
}

TPomTransport TPomTransport::Refusing()
{
    return TPomTransport{};
}

TPomComm::TPomComm(const QString& apiURL) : FApiURL(apiURL) {}

// The token is stored in the authenticator passed in, which need not be the one given to
// SetAuthenticator.
void TPomComm::GetAccesToken(TPomAuth* auth)
{
    const TPomTransport& transport = Transport();
    if (!transport.AccessToken)
        Refuse();
    if (!auth)
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen POM-aanmelding opgegeven."));
    auth->SetAccessToken(transport.AccessToken(*auth));
}

void TPomComm::Amazon_Upload(const QString& file, const QString& bucket, const QString& accessKeyID,
                             const QString& secretAccessKey)
{
    const TPomTransport& transport = Transport();
    if (!transport.BucketUpload)
        Refuse();
    transport.BucketUpload(file, bucket, accessKeyID, secretAccessKey);
}

QString TPomComm::UploadDocumentRecords(const QString& reportFile, const QString& apiURL, const QString& senderID,
                                        QString& info)
{
    const TPomTransport& transport = Transport();
    if (!transport.UploadReport)
        Refuse();
    if (!FAuth)
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen POM-aanmelding opgegeven."));
    return transport.UploadReport(*FAuth, reportFile, apiURL, senderID, info);
}

bool TPomComm::Available()
{
    return !Refuses(Transport());
}

void TPomComm::SetTransport(TPomTransport transport)
{
    CurrentTransport() = std::move(transport);
}

const TPomTransport& TPomComm::Transport()
{
    return CurrentTransport();
}
