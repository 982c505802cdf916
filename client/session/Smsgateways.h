#pragma once
// The four SMS gateways a mass sending can use: SMS-Tools, SMS4less and
// Clickatell (GET requests with the account in the query) and RingRing (a
// POST of JSON). Each is a messenger of the framework; its definition names
// the settings the user fills in (account, password, sender...).
//
// Where the gateways live is a setting of the deployment, not of the
// program: section "SMSGateways" of the settings file, keys "SMSToolsURL",
// "SMS4lessURL", "ClickatellURL", "RingRingURL" (LoadGatewayEndpoints). Every
// endpoint must be https; a sending run without its endpoint, or with a
// plain http one, stops in StartSending with a Dutch message that names the
// setting. Passwords and keys never reach a log or a status text.

#include "serverlink_export.h"
#include "messaging/Messengers.h"

#include <QString>

#include <functional>
#include <memory>

class TCustomIniFile;
class TQumoRestClient;
struct THttpLogEntry;

// Shared plumbing of the gateways: the HTTP client of one sending run and
// the request it starts from.
class SERVERLINK_EXPORT TSMSGatewayMessenger : public TSMSMessenger
{
public:
    ~TSMSGatewayMessenger() override;

    void StartSending() override;
    void DoneSending() override;

    // The HTTP client of the running sending (nullptr outside a run).
    TQumoRestClient* Client() const { return FClient.get(); }
    // The request text StartSending built (path and account part).
    const QString& BaseRequest() const { return FBaseRequest; }

protected:
    // The key of the endpoint in section "SMSGateways" and the gateway's name.
    virtual QString EndpointKey() const = 0;
    virtual QString GatewayName() const = 0;
    // The request text from the settings.
    virtual QString BuildBaseRequest() const = 0;
    // Setting values that must never be shown.
    virtual QStringList SecretValues() const = 0;

    // Sends and reads the answer; an exception's message, with the request
    // address and every secret taken out, becomes the recipient's status
    // text and the message failed.
    TMessageStatus Guarded(TRecipient& recipient, const std::function<TMessageStatus()>& send);
    // The answer text of a request; an HTTP error status raises.
    QString Answer(const QString& method, const QString& resource, const QByteArray& body = {},
                   const QString& contentType = {});
    // A status text with every secret masked.
    QString Clean(const QString& text) const;
    // The setting, percent-encoded.
    QString Encoded(const QString& setting) const;

    QString FBaseRequest;

private:
    std::unique_ptr<TQumoRestClient> FClient;
};

class SERVERLINK_EXPORT TSMSToolsMessenger : public TSMSGatewayMessenger
{
public:
    TMessageStatus SendMessage(TRecipient& recipient, const QStringList& lines) override;
    QString FinalAddress(const QString& address) override;

protected:
    QString EndpointKey() const override;
    QString GatewayName() const override;
    QString BuildBaseRequest() const override;
    QStringList SecretValues() const override;
};

class SERVERLINK_EXPORT TSMS4lessMessenger : public TSMSGatewayMessenger
{
public:
    void StartSending() override;
    TMessageStatus SendMessage(TRecipient& recipient, const QStringList& lines) override;
    QString FinalAddress(const QString& address) override;

protected:
    QString EndpointKey() const override;
    QString GatewayName() const override;
    QString BuildBaseRequest() const override;
    QStringList SecretValues() const override;
};

class SERVERLINK_EXPORT TClickaTellMessenger : public TSMSGatewayMessenger
{
public:
    TMessageStatus SendMessage(TRecipient& recipient, const QStringList& lines) override;
    QString FinalAddress(const QString& address) override;

protected:
    QString EndpointKey() const override;
    QString GatewayName() const override;
    QString BuildBaseRequest() const override;
    QStringList SecretValues() const override;
};

class SERVERLINK_EXPORT TRingRingMessenger : public TSMSGatewayMessenger
{
public:
    void StartSending() override;
    TMessageStatus SendMessage(TRecipient& recipient, const QStringList& lines) override;
    QString FinalAddress(const QString& address) override;

    // The request body for one message: a JSON array of one object.
    QByteArray Body(const QString& message, const QString& phoneNumber) const;

protected:
    QString EndpointKey() const override;
    QString GatewayName() const override;
    QString BuildBaseRequest() const override;
    QStringList SecretValues() const override;

private:
    QString FJSONTemplate;
};

namespace Smsgateways {

// Registers SMSTools and SMS4less, and ClickATell when clickatell is true.
SERVERLINK_EXPORT void RegisterSMSProviders(bool clickatell);
// Registers RingRing (true) or removes its definition (false).
SERVERLINK_EXPORT void RegisterDBDefinedSMSProviders(bool ringRing);

// The gateways' status texts of their answer codes ("" for an unknown code).
SERVERLINK_EXPORT QString SMSToolsErrorText(int code);
SERVERLINK_EXPORT QString ClickatellErrorText(int code);
SERVERLINK_EXPORT QString RingRingStatusText(int status);

// --- deployment settings
SERVERLINK_EXPORT extern const QString cEndpointSection; // "SMSGateways"
// Reads the endpoints of section "SMSGateways".
SERVERLINK_EXPORT void LoadGatewayEndpoints(TCustomIniFile& ini);
// The endpoint of a key ("SMSToolsURL", ...): the one set by the program,
// else the one in section "SMSGateways" of the user's settings file; "" when
// none is set.
SERVERLINK_EXPORT QString GatewayEndpoint(const QString& key);
SERVERLINK_EXPORT void SetGatewayEndpoint(const QString& key, const QString& url);
// Extra certificate authorities (PEM) trusted for the gateways.
SERVERLINK_EXPORT void SetGatewayCAFile(const QString& path);
// Receives every exchange with a gateway, redacted.
SERVERLINK_EXPORT void SetGatewayLog(std::function<void(const THttpLogEntry&)> handler);

// The user's settings of a gateway (passwords, API keys and ids sealed) are
// read and written by the framework's messenger manager.

} // namespace Smsgateways
