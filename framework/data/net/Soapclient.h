#pragma once
// SOAP 1.1 calls: the envelope is written from a typed request with Qt's
// XML writer, posted through TQumoRestClient (so TLS, time-outs, size limit
// and the redacted log are the same as for REST calls), and the answer is
// read into a small element tree. A SOAP fault becomes ESoapFault.
//
//   TSoapParamsRequest request(QStringLiteral("urn:qumo:test"), QStringLiteral("Optellen"));
//   request.Add(QStringLiteral("a"), 2);
//   request.Add(QStringLiteral("b"), 3);
//   TQumoSoapClient soap;
//   soap.SetURL(QStringLiteral("https://dienst.example.be/soap"));
//   TSoapElement answer = soap.Call(request);          // <OptellenResponse>
//   int sum = answer.Value(QStringLiteral("OptellenResult")).toInt();

#include "qumodata_export.h"
#include "Restclient.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

class QXmlStreamWriter;

// A fault the service answered: faultcode ("soap:Client"), faultstring and
// the text of detail.
class QUMODATA_EXPORT ESoapFault : public ENetError
{
public:
    ESoapFault(QString faultCode, QString faultString, QString detail, QString message);
    ~ESoapFault() override;

    const QString& FaultCode() const noexcept { return FFaultCode; }
    const QString& FaultString() const noexcept { return FFaultString; }
    const QString& Detail() const noexcept { return FDetail; }

private:
    QString FFaultCode;
    QString FFaultString;
    QString FDetail;
};

// One element of an answer: local name, namespace, own text and children.
struct QUMODATA_EXPORT TSoapElement
{
    QString Name;
    QString NamespaceURI;
    QString Text;
    QList<QPair<QString, QString>> Attributes;
    QList<TSoapElement> Children;

    bool IsNull() const { return Name.isEmpty(); }
    // The first child of that local name; a null element when none.
    TSoapElement Child(const QString& name) const;
    // The text of the first child of that local name; "" when none.
    QString Value(const QString& name) const;
    // All children of that local name.
    QList<TSoapElement> ChildrenNamed(const QString& name) const;
};

// A typed request: what it calls and how it writes its parameters.
class QUMODATA_EXPORT TSoapRequest
{
public:
    virtual ~TSoapRequest();
    // Namespace of the operation element (and of its parameters).
    virtual QString Namespace() const = 0;
    // Local name of the operation element in the body.
    virtual QString Operation() const = 0;
    // The SOAPAction header; default Namespace, "/" when it does not end in
    // one, and Operation.
    virtual QString SoapAction() const;
    // Writes the children of the operation element (the default namespace is
    // the operation's).
    virtual void WriteParameters(QXmlStreamWriter& writer) const = 0;
    // Writes the children of soap:Header; default: no header.
    virtual void WriteHeader(QXmlStreamWriter& writer) const;
};

// A request of simple parameters in order: texts, numbers, Booleans
// (true/false), dates (yyyy-MM-dd) and date-times (ISO 8601).
class QUMODATA_EXPORT TSoapParamsRequest : public TSoapRequest
{
public:
    TSoapParamsRequest(QString nameSpace, QString operation, QString soapAction = QString());
    void Add(const QString& name, const QVariant& value);

    QString Namespace() const override { return FNamespace; }
    QString Operation() const override { return FOperation; }
    QString SoapAction() const override;
    void WriteParameters(QXmlStreamWriter& writer) const override;

private:
    QString FNamespace;
    QString FOperation;
    QString FSoapAction;
    QList<QPair<QString, QVariant>> FParams;
};

namespace Soapclient {

QUMODATA_EXPORT QString EnvelopeNamespace();
// The envelope of a request, UTF-8.
QUMODATA_EXPORT QByteArray BuildEnvelope(const TSoapRequest& request);
// The first element in the body of an answer envelope. Throws ESoapFault
// for a fault and ENetError (Protocol) for text that is no SOAP envelope.
QUMODATA_EXPORT TSoapElement ParseEnvelope(const QByteArray& xml, const QString& service = QString());
// The text of a value as a SOAP parameter.
QUMODATA_EXPORT QString XmlValue(const QVariant& value);

} // namespace Soapclient

class QUMODATA_EXPORT TQumoSoapClient : public QObject
{
public:
    explicit TQumoSoapClient(QObject* owner = nullptr);
    ~TQumoSoapClient() override;

    const QString& URL() const { return FURL; }
    void SetURL(const QString& url) { FURL = url; }
    // The HTTP client underneath: time-out, CA file, log handler, proxy.
    TQumoRestClient& Http() { return *FHttp; }

    // Posts the request and returns the first element of the answer's body.
    // Throws ESoapFault for a fault (whatever the HTTP status),
    // EHTTPProtocolException for an error status without a fault, ENetError
    // for transport failures and answers that are no SOAP.
    TSoapElement Call(const TSoapRequest& request);

private:
    QString FURL;
    TQumoRestClient* FHttp;
};
