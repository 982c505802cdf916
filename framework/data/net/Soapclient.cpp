/*
 * Turns a typed request into an XML envelope, posts it and reads the answer back as a tree of
 * elements. BuildEnvelope asks the request for its names, parameters and optional header;
 * TQumoSoapClient::Call sends the bytes and hands the answer to ParseEnvelope, which walks it with
 * the recursive ReadElement. A fault in the answer leaves as ESoapFault, text that is no envelope
 * as ENetError, and an error status without a readable envelope as EHTTPProtocolException.
 */
#include "Soapclient.h"

#include "Httplog.h"

#include <QDate>
#include <QDateTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

ESoapFault::ESoapFault(QString faultCode, QString faultString, QString detail, QString message)
    : ENetError(std::move(message), TNetFailure::Protocol)
    , FFaultCode(std::move(faultCode))
    , FFaultString(std::move(faultString))
    , FDetail(std::move(detail))
{
}

ESoapFault::~ESoapFault() = default;

// Compares local names only, whatever the namespace. Because a missing child gives a null element,
// lookups can be chained without a test in between.
TSoapElement TSoapElement::Child(const QString& name) const
{
    for (const TSoapElement& child : Children)
        if (child.Name == name)
            return child;
    return TSoapElement();
}

// A missing child and an empty one both give "", so use Child and IsNull where the difference
// matters.
QString TSoapElement::Value(const QString& name) const
{
    return Child(name).Text;
}

QList<TSoapElement> TSoapElement::ChildrenNamed(const QString& name) const
{
    QList<TSoapElement> result;
    for (const TSoapElement& child : Children)
        if (child.Name == name)
            result.append(child);
    return result;
}

TSoapRequest::~TSoapRequest() = default;

// "urn:qumo:test" with "Optellen" gives "urn:qumo:test/Optellen"; a namespace that already ends in
// "/" gets no second one.
QString TSoapRequest::SoapAction() const
{
    const QString space = Namespace();
    return space.endsWith(QLatin1Char('/')) ? space + Operation() : space + QLatin1Char('/') + Operation();
}

void TSoapRequest::WriteHeader(QXmlStreamWriter&) const
{
}

TSoapParamsRequest::TSoapParamsRequest(QString nameSpace, QString operation, QString soapAction)
    : FNamespace(std::move(nameSpace))
    , FOperation(std::move(operation))
    , FSoapAction(std::move(soapAction))
{
}

// Order and duplicates are kept: adding the same name twice writes two elements.
void TSoapParamsRequest::Add(const QString& name, const QVariant& value)
{
    FParams.append({name, value});
}

// An empty action from the constructor selects the derived one, so an empty SOAPAction cannot be
// asked for this way.
QString TSoapParamsRequest::SoapAction() const
{
    return FSoapAction.isEmpty() ? TSoapRequest::SoapAction() : FSoapAction;
}

void TSoapParamsRequest::WriteParameters(QXmlStreamWriter& writer) const
{
    for (const auto& [name, value] : FParams)
        writer.writeTextElement(name, Soapclient::XmlValue(value));
}

namespace {

// Expects the reader on a start element and stops on the matching end element, so the parent's
// loop goes on with the next sibling. Broken or cut-off XML ends the loop as Invalid and leaves a
// partial tree; the caller must check hasError() before using it.
TSoapElement ReadElement(QXmlStreamReader& reader)
{
    TSoapElement element;
    element.Name = reader.name().toString();
    element.NamespaceURI = reader.namespaceUri().toString();
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.Attributes.append({attribute.name().toString(), attribute.value().toString()});
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isStartElement())
            element.Children.append(ReadElement(reader));
        else if (reader.isCharacters())
            element.Text += reader.text();
        else if (reader.isEndElement())
            break;
    }
    // Between child elements the text is mostly indentation, so it is trimmed. A leaf keeps its
    // spaces, as they may belong to the value.
    if (!element.Children.isEmpty())
        element.Text = element.Text.trimmed();
    return element;
}

// Own text comes first, then the children depth first:
// <detail><nr>7</nr><info>bezet</info></detail> gives "7; bezet". Empty texts are left out, so no
// stray separators appear.
QString ElementText(const TSoapElement& element)
{
    // The detail of a fault may be structured: flatten it to its texts.
    QStringList parts;
    if (!element.Text.isEmpty())
        parts << element.Text;
    for (const TSoapElement& child : element.Children)
        if (const QString text = ElementText(child); !text.isEmpty())
            parts << text;
    return parts.join(QStringLiteral("; "));
}

// Marked noreturn because ParseEnvelope relies on it: the code after each call assumes that the
// check passed.
[[noreturn]] void NotSoap(const QString& service, const QString& why)
{
    throw ENetError(QStringLiteral("Het antwoord van %1 is geen geldig SOAP-bericht: %2")
                        .arg(service.isEmpty() ? QStringLiteral("de dienst") : Httplog::RedactURL(service), why),
                    TNetFailure::Protocol);
}

} // namespace

namespace Soapclient {

QString EnvelopeNamespace()
{
    return QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
}

QString XmlValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODateWithMs);
    // 17 significant digits let a double be read back as exactly the same value, at the price of
    // texts such as 0.10000000000000001 for 0.1.
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 17);
    default: return value.toString();
    }
}

QByteArray BuildEnvelope(const TSoapRequest& request)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeNamespace(EnvelopeNamespace(), QStringLiteral("soap"));
    writer.writeStartElement(EnvelopeNamespace(), QStringLiteral("Envelope"));
    {
        // A trial run into a scratch buffer shows whether the request has a header, so that no
        // empty Header element is written. WriteHeader therefore runs twice for a request with a
        // header and must write the same both times.
        QByteArray header;
        QXmlStreamWriter probe(&header);
        request.WriteHeader(probe);
        if (!header.isEmpty()) {
            writer.writeStartElement(EnvelopeNamespace(), QStringLiteral("Header"));
            request.WriteHeader(writer);
            writer.writeEndElement();
        }
    }
    writer.writeStartElement(EnvelopeNamespace(), QStringLiteral("Body"));
    writer.writeStartElement(request.Operation());
    // Has to follow the start element and precede the parameters: the declaration then lands on
    // the operation element itself, and its children inherit the namespace.
    writer.writeDefaultNamespace(request.Namespace());
    request.WriteParameters(writer);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

TSoapElement ParseEnvelope(const QByteArray& xml, const QString& service)
{
    QXmlStreamReader reader(xml);
    // Skips the XML declaration, comments and white space before the root element.
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    if (!reader.isStartElement())
        NotSoap(service, reader.hasError() ? reader.errorString() : QStringLiteral("leeg antwoord"));
    const TSoapElement envelope = ReadElement(reader);
    // Checked before the tree is looked at, since an answer cut off halfway can still have a
    // proper Envelope as its root.
    if (reader.hasError())
        NotSoap(service, reader.errorString());
    if (envelope.Name != QLatin1String("Envelope") || envelope.NamespaceURI != EnvelopeNamespace())
        NotSoap(service, QStringLiteral("geen SOAP 1.1-envelop maar <%1>").arg(envelope.Name));
    const TSoapElement body = envelope.Child(QStringLiteral("Body"));
    if (body.IsNull() || body.NamespaceURI != EnvelopeNamespace())
        NotSoap(service, QStringLiteral("de envelop heeft geen Body"));
    // An empty Body is a valid answer and gives a null element, not an error.
    if (body.Children.isEmpty())
        return TSoapElement();
    const TSoapElement& first = body.Children.first();
    // The namespace is compared too, so a service's own element called Fault is returned as an
    // ordinary answer.
    if (first.Name == QLatin1String("Fault") && first.NamespaceURI == EnvelopeNamespace()) {
        const QString code = first.Value(QStringLiteral("faultcode"));
        const QString text = first.Value(QStringLiteral("faultstring"));
        const QString detail = ElementText(first.Child(QStringLiteral("detail")));
        // Both texts go into one arg() call, so a "%1" inside the fault text is not taken for a
        // place marker.
        QString message = service.isEmpty()
                              ? QStringLiteral("De dienst meldde een fout: %1").arg(text)
                              : QStringLiteral("De dienst %1 meldde een fout: %2").arg(Httplog::RedactURL(service), text);
        if (!code.isEmpty())
            message += QStringLiteral(" (%1)").arg(code);
        if (!detail.isEmpty())
            message += QStringLiteral(": %1").arg(detail);
        // Code, text and detail are kept as received; the composed message goes through
        // RedactText.
        throw ESoapFault(code, text, detail, Httplog::RedactText(message));
    }
    return first;
}

} // namespace Soapclient

TQumoSoapClient::TQumoSoapClient(QObject* owner)
    : QObject(owner)
    , FHttp(new TQumoRestClient(this))
{
    // Faults come with status 500; they are read here, not thrown as HTTP errors.
    FHttp->SetRaiseExceptionOn500(false);
    FHttp->SetAccept(QStringLiteral("text/xml, application/soap+xml"));
}

TQumoSoapClient::~TQumoSoapClient() = default;

TSoapElement TQumoSoapClient::Call(const TSoapRequest& request)
{
    TQumoRestRequest http(TRESTRequestMethod::rmPOST, FURL);
    http.SetBody(Soapclient::BuildEnvelope(request), QStringLiteral("text/xml; charset=utf-8"));
    // The SOAPAction value is sent between double quotes, as SOAP 1.1 expects.
    http.AddHeader(QStringLiteral("SOAPAction"), QLatin1Char('"') + request.SoapAction() + QLatin1Char('"'));
    const TQumoRestResponse response = FHttp->Execute(http);

    const QString type = response.ContentType().toLower();
    // Some services label their XML wrongly, so a body that starts with "<" counts as XML too. An
    // HTML error page also passes this test; it then fails in ParseEnvelope and is dealt with in
    // the second catch.
    const bool xml = type.contains(QLatin1String("xml")) || response.RawBytes().trimmed().startsWith('<');
    if (response.StatusCode() >= 400 && !xml)
        throw EHTTPProtocolException(response.StatusCode(), response.StatusText(),
                                     QStringLiteral("De dienst %1 antwoordde met fout %2 (%3)")
                                         .arg(Httplog::RedactURL(FURL))
                                         .arg(response.StatusCode())
                                         .arg(response.StatusText()));
    try {
        // ESoapFault derives from ENetError and must be caught first, or a fault sent with status
        // 500 would be reported as a bare HTTP error.
        return Soapclient::ParseEnvelope(response.RawBytes(), FURL);
    } catch (const ESoapFault&) {
        throw;
    } catch (const ENetError&) {
        // With an error status the status says more than the parse error: an HTML page with 502 is
        // reported as error 502. Below 400 the parse error itself goes on to the caller.
        if (response.StatusCode() >= 400)
            throw EHTTPProtocolException(response.StatusCode(), response.StatusText(),
                                         QStringLiteral("De dienst %1 antwoordde met fout %2 (%3)")
                                             .arg(Httplog::RedactURL(FURL))
                                             .arg(response.StatusCode())
                                             .arg(response.StatusText()));
        throw;
    }
}
