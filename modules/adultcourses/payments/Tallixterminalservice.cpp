/*
 * Turns calls on IPaymentTerminal into SOAP requests and the answers back into structs of optional
 * fields. An operation fills a TTerminalRequest, Call sends it over the transport and picks out
 * the result element, and Read or a loop over the items lets the type read itself with the
 * ReadText, ReadBool and ReadInt helpers. The Write helpers mirror those readers, so an unset, a
 * nil and a filled string stay three different things in both directions. GetIPaymentTerminal
 * settles the address and the ownership of the transport before the interface object exists.
 */
#include "Tallixterminalservice.h"

#include "net/Restclient.h"
#include "rtl/Literal.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Namespace of the nil attribute; the attribute has to be qualified with it to count as the
// schema's nil marker.
const char* const cXsi = "http://www.w3.org/2001/XMLSchema-instance";

// --- one optional element of a remotable type

void ReadText(const TSoapElement& parent, const char* name, std::optional<QString>& field)
{
    // An absent element leaves the field as it was rather than clearing it, so the readers expect
    // a freshly constructed struct.
    const TSoapElement e = parent.Child(S(name));
    if (e.IsNull())
        return;
    for (const auto& [attribute, value] : e.Attributes)
        if (attribute == S("nil") && value == S("true")) {
            // Set but holding a null string: this keeps nil apart from an absent element, and
            // WriteText turns it back into nil.
            field = QString();
            return;
        }
    field = e.Text;
}

// Accepts both XML spellings of true, with surrounding blanks ignored: " 1 " gives true. Any other
// text, an empty one included, gives a set field with false; only an absent element leaves the
// field alone.
void ReadBool(const TSoapElement& parent, const char* name, std::optional<bool>& field)
{
    const TSoapElement e = parent.Child(S(name));
    if (!e.IsNull())
        field = e.Text.trimmed() == S("true") || e.Text.trimmed() == S("1");
}

// Text that is not a number in range gives a set field with 0, because toInt returns 0 on failure.
// So 0 can mean either a sent zero or unreadable text, while an absent element leaves the field
// alone.
void ReadInt(const TSoapElement& parent, const char* name, std::optional<qint32>& field)
{
    const TSoapElement e = parent.Child(S(name));
    if (!e.IsNull())
        field = e.Text.trimmed().toInt();
}

void WriteText(QXmlStreamWriter& w, const char* name, const std::optional<QString>& field)
{
    if (!field)
        return;
    const QString ns = TallixTerminalService::DataContractNamespace();
    // Tests for null, not for empty: an empty string that is not null is written as an ordinary
    // element without text.
    if (field->isNull()) {
        w.writeStartElement(ns, S(name));
        w.writeAttribute(S(cXsi), S("nil"), S("true"));
        w.writeEndElement();
    } else
        w.writeTextElement(ns, S(name), *field);
}

// Writes the words, never the digits, so a value read from "1" goes out as "true". An unset field
// writes nothing.
void WriteBool(QXmlStreamWriter& w, const char* name, const std::optional<bool>& field)
{
    if (field)
        w.writeTextElement(TallixTerminalService::DataContractNamespace(), S(name), *field ? S("true") : S("false"));
}

// There is no nil form for numbers: the element is either written with its value or left out.
void WriteInt(QXmlStreamWriter& w, const char* name, const std::optional<qint32>& field)
{
    if (field)
        w.writeTextElement(TallixTerminalService::DataContractNamespace(), S(name), QString::number(*field));
}

// --- the requests

class TTerminalRequest : public TSoapRequest
{
public:
    explicit TTerminalRequest(QString operation) : FOperation(std::move(operation)) {}
    void AddText(const QString& name, const QString& value) { FParams.append({name, value}); }
    void AddInt(const QString& name, qint32 value) { FParams.append({name, value}); }

    QString Namespace() const override { return TallixTerminalService::DefaultBaseAddress(); }
    QString Operation() const override { return FOperation; }
    QString SoapAction() const override { return TallixTerminalService::SoapAction(FOperation); }
    // Writes the parameters in the order they were added, in the interface's target namespace. The
    // fields of the remotable types use the data-contract namespace instead, so the two kinds of
    // element cannot share a writer helper as they stand.
    void WriteParameters(QXmlStreamWriter& w) const override
    {
        for (const auto& [name, value] : FParams) {
            // Strings are nillable.
            if (value.typeId() == QMetaType::QString && value.toString().isNull()) {
                w.writeStartElement(Namespace(), name);
                w.writeAttribute(S(cXsi), S("nil"), S("true"));
                w.writeEndElement();
            } else
                w.writeTextElement(Namespace(), name, value.typeId() == QMetaType::QString ? value.toString()
                                                                                      : QString::number(value.toInt()));
        }
    }

private:
    QString FOperation;
    // A list and not a map, since the order of adding is the order on the wire. The type inside
    // the QVariant decides how WriteParameters formats the value.
    QList<std::pair<QString, QVariant>> FParams;
};

// Tells a result that is present but nil from one with content; the callers test for an absent
// element separately.
bool IsNil(const TSoapElement& e)
{
    for (const auto& [attribute, value] : e.Attributes)
        if (attribute == S("nil") && value == S("true"))
            return true;
    return false;
}

// Every call goes through FTransport. FOwned is filled only when the factory made the transport
// itself; a transport supplied by the caller must outlive this object.
class TPaymentTerminal : public IPaymentTerminal
{
public:
    TPaymentTerminal(TQumoSoapClient* transport, std::unique_ptr<TQumoSoapClient> owned)
        : FTransport(transport), FOwned(std::move(owned))
    {
    }

    ArrayOfCTerminal CheckTerminals() override
    {
        ArrayOfCTerminal terminals;
        const TSoapElement result = Call(TTerminalRequest(S("CheckTerminals")));
        for (const TSoapElement& item : result.ChildrenNamed(S("CTerminal"))) {
            // A new struct for each item, because the readers skip absent elements and a reused
            // one would carry over values from the previous terminal.
            CTerminal2 t;
            t.ReadXml(item);
            terminals << t;
        }
        return terminals;
    }

    std::unique_ptr<CTerminal2> ZoekTerminal(const QString& Identifier) override
    {
        TTerminalRequest r(S("ZoekTerminal"));
        r.AddText(S("Identifier"), Identifier);
        return Read<CTerminal2>(Call(r));
    }

    std::unique_ptr<CSaleResult2> DoSale(const QString& Terminal, const QString& MerchantRef,
                                         const QString& Amount) override
    {
        // No SAIP is passed, so that element is left out of the request altogether. The amount
        // travels as the caller's text, without conversion or checking here.
        return Sale(S("DoSale"), Terminal, MerchantRef, std::nullopt, Amount);
    }
    std::unique_ptr<CSaleResult2> DoSaleWithTicket(const QString& Terminal, const QString& MerchantRef,
                                                   const QString& Amount) override
    {
        return Sale(S("DoSaleWithTicket"), Terminal, MerchantRef, std::nullopt, Amount);
    }
    std::unique_ptr<CTransaction2> LastTransaction(const QString& Terminal) override
    {
        TTerminalRequest r(S("LastTransaction"));
        r.AddText(S("Terminal"), Terminal);
        return Read<CTransaction2>(Call(r));
    }
    QString getLibraryVersion() override
    {
        const TSoapElement result = Call(TTerminalRequest(S("getLibraryVersion")));
        // An absent and a nil result both come back as a null string, so the caller cannot tell
        // them apart.
        return result.IsNull() || IsNil(result) ? QString() : result.Text;
    }
    // Bypasses Call because the answer is not looked at: a missing result element goes unnoticed.
    void setSettings() override { FTransport->Call(TTerminalRequest(S("setSettings"))); }
    std::unique_ptr<CSaleResult2> DoSaleSAIP(const QString& Terminal, const QString& MerchantRef, qint32 SAIP,
                                             const QString& Amount) override
    {
        return Sale(S("DoSaleSAIP"), Terminal, MerchantRef, SAIP, Amount);
    }
    std::unique_ptr<CSaleResult2> DoSaleSAIPWithTicket(const QString& Terminal, const QString& MerchantRef,
                                                       qint32 SAIP, const QString& Amount) override
    {
        return Sale(S("DoSaleSAIPWithTicket"), Terminal, MerchantRef, SAIP, Amount);
    }

    TQumoSoapClient& Transport() override { return *FTransport; }

private:
    // The "<operation>Result" element of the answer; null when absent.
    TSoapElement Call(const TTerminalRequest& request)
    {
        const TSoapElement answer = FTransport->Call(request);
        // The operation name leads to the element name: "ZoekTerminal" is answered in
        // "ZoekTerminalResult".
        return answer.Child(TallixTerminalService::ReturnElement(request.Operation()));
    }

    // Gives nullptr for an absent or nil result, so callers must test the pointer before use. A
    // result that is present but lacks some elements still gives an object, with those fields
    // unset.
    template <class T>
    static std::unique_ptr<T> Read(const TSoapElement& result)
    {
        if (result.IsNull() || IsNil(result))
            return nullptr;
        auto value = std::make_unique<T>();
        value->ReadXml(result);
        return value;
    }

    // Shared by the four sale operations, which differ only in name and in whether they carry a
    // SAIP. DoSaleSAIP sends Terminal, MerchantRef, SAIP, Amount in that order; DoSale sends the
    // same without SAIP.
    std::unique_ptr<CSaleResult2> Sale(const QString& operation, const QString& terminal, const QString& merchantRef,
                                       std::optional<qint32> saip, const QString& amount)
    {
        TTerminalRequest r(operation);
        r.AddText(S("Terminal"), terminal);
        r.AddText(S("MerchantRef"), merchantRef);
        // Tests whether a value was given, not whether it is non-zero, so a SAIP of 0 is still
        // sent.
        if (saip)
            r.AddInt(S("SAIP"), *saip);
        r.AddText(S("Amount"), amount);
        return Read<CSaleResult2>(Call(r));
    }

    TQumoSoapClient* FTransport;
    std::unique_ptr<TQumoSoapClient> FOwned;
};

// The service address of the description document, empty when it names
// none.
QString ServiceAddress(const QByteArray& wsdl)
{
    QXmlStreamReader reader(wsdl);
    // The two flags remember whether the reader is inside the wanted service and the wanted port.
    // Only an address element found with both raised counts, so addresses of other bindings are
    // passed over.
    bool service = false;
    bool port = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The name without its prefix, so the elements match whichever prefixes the document
            // declares.
            const auto name = reader.name();
            if (name == QLatin1String("service"))
                service = reader.attributes().value(QLatin1String("name")) == QLatin1String("TallixTerminalService");
            else if (service && name == QLatin1String("port"))
                port = reader.attributes().value(QLatin1String("name"))
                       == QLatin1String("BasicHttpBinding_IPaymentTerminal");
            else if (service && port && name == QLatin1String("address"))
                return reader.attributes().value(QLatin1String("location")).toString();
        } else if (reader.isEndElement()) {
            // Lowering the flag at the closing tag keeps a later element outside this service or
            // port from matching.
            if (reader.name() == QLatin1String("service"))
                service = false;
            else if (reader.name() == QLatin1String("port"))
                port = false;
        }
    }
    // Also reached on malformed XML, since atEnd() becomes true after a parse error.
    return QString();
}

} // namespace

// --- the remotable types

void CTerminal2::ReadXml(const TSoapElement& e)
{
    // Elements are looked up by name, so their order in the answer does not matter.
    ReadBool(e, "Connected", Connected);
    ReadText(e, "DeviceType", DeviceType);
    ReadText(e, "Identifier", Identifier);
    ReadText(e, "KernelVersion", KernelVersion);
    ReadText(e, "Model", Model);
    ReadText(e, "SerialNumber", SerialNumber);
    ReadText(e, "SoftwareVersion", SoftwareVersion);
}

// Here the order does count: data contracts by default expect their members alphabetically, and
// the calls below follow that. Put a new field in its alphabetical place.
void CTerminal2::WriteXml(QXmlStreamWriter& w) const
{
    WriteBool(w, "Connected", Connected);
    WriteText(w, "DeviceType", DeviceType);
    WriteText(w, "Identifier", Identifier);
    WriteText(w, "KernelVersion", KernelVersion);
    WriteText(w, "Model", Model);
    WriteText(w, "SerialNumber", SerialNumber);
    WriteText(w, "SoftwareVersion", SoftwareVersion);
}

// One list drives both reading and writing, so a field added here takes part in both. TEXT or BOOL
// must agree with the member's type, and the position sets the order of writing, which is
// alphabetical.
#define QUMO_TRANSACTION_FIELDS(TEXT, BOOL)                                                                            \
    TEXT(acquirerId) TEXT(authorizationCode) TEXT(authorizedAmount) TEXT(cardBrandIdentifier) TEXT(cardBrandName)      \
    TEXT(clientTicket) TEXT(clippedPAN) TEXT(incidentCode) BOOL(isAsynchronousChip) BOOL(isBackupMode) BOOL(isBarCode) \
    BOOL(isContactless) BOOL(isIccEmv) BOOL(isIccNonEmv) BOOL(isMagneticStripe) BOOL(isManualEntry)                    \
    BOOL(isSynchronousChip) TEXT(language) TEXT(merchantText) TEXT(merchantTicket) TEXT(saleSystemActionIdentifier)     \
    BOOL(signatureRequired) TEXT(terminalIdentifier) TEXT(timeStamp)

void CTransaction2::ReadXml(const TSoapElement& e)
{
// The member name doubles as the element name: isBarCode expands to ReadBool(e, "isBarCode",
// isBarCode). Renaming a member therefore changes the element that is looked for and written.
#define QUMO_READ_TEXT(f) ReadText(e, #f, f);
#define QUMO_READ_BOOL(f) ReadBool(e, #f, f);
    QUMO_TRANSACTION_FIELDS(QUMO_READ_TEXT, QUMO_READ_BOOL)
#undef QUMO_READ_TEXT
#undef QUMO_READ_BOOL
}

void CTransaction2::WriteXml(QXmlStreamWriter& w) const
{
#define QUMO_WRITE_TEXT(f) WriteText(w, #f, f);
#define QUMO_WRITE_BOOL(f) WriteBool(w, #f, f);
    QUMO_TRANSACTION_FIELDS(QUMO_WRITE_TEXT, QUMO_WRITE_BOOL)
#undef QUMO_WRITE_TEXT
#undef QUMO_WRITE_BOOL
}

#undef QUMO_TRANSACTION_FIELDS

// A missing MyStatus stays unset and does not turn into 0, so test the optional before comparing
// the status.
void CSaleResult2::ReadXml(const TSoapElement& e)
{
    ReadText(e, "ErrorMessage", ErrorMessage);
    ReadInt(e, "MyStatus", MyStatus);
    ReadText(e, "StatusCode", StatusCode);
}

void CSaleResult2::WriteXml(QXmlStreamWriter& w) const
{
    WriteText(w, "ErrorMessage", ErrorMessage);
    WriteInt(w, "MyStatus", MyStatus);
    WriteText(w, "StatusCode", StatusCode);
}

// --- the interface

namespace TallixTerminalService {

// Serves as default address, as target namespace and as the stem of the SOAP actions. The last two
// stay the same when the bridge is reached at another address.
QString DefaultBaseAddress() { return S("http://127.0.0.1:9001"); }
QString DataContractNamespace() { return S("http://schemas.datacontract.org/2004/07/MyTypes"); }
QString Encoding() { return S("utf-8"); }
QString SoapAction(const QString& operation) { return DefaultBaseAddress() + S("/IPaymentTerminal/") + operation; }
QString ReturnElement(const QString& operation) { return operation + S("Result"); }

QStringList Operations()
{
    return {S("CheckTerminals"), S("ZoekTerminal"),     S("DoSale"),
            S("DoSaleWithTicket"), S("LastTransaction"), S("getLibraryVersion"),
            S("setSettings"),     S("DoSaleSAIP"),       S("DoSaleSAIPWithTicket")};
}

QList<std::pair<QString, QString>> RemotableTypes()
{
    // The XML names repeat, as the plain structs share a name with their "2" variants. A search
    // from XML name to class that takes the first hit finds the "2" variant.
    return {{S("ArrayOfCTerminal"), S("ArrayOfCTerminal")}, {S("CTerminal2"), S("CTerminal")},
            {S("CTransaction2"), S("CTransaction")},        {S("CTransaction"), S("CTransaction")},
            {S("CTerminal"), S("CTerminal")},               {S("CSaleResult2"), S("CSaleResult")},
            {S("CSaleResult"), S("CSaleResult")}};
}

std::unique_ptr<IPaymentTerminal> GetIPaymentTerminal(bool useWSDL, const QString& address, TQumoSoapClient* transport)
{
    // The meaning of the address depends on useWSDL: it is either the description document to
    // fetch or the service endpoint itself.
    QString addr = address;
    if (addr.isEmpty())
        addr = DefaultBaseAddress() + (useWSDL ? S("/?wsdl") : S("/TallixTerminalService"));
    std::unique_ptr<TQumoSoapClient> owned;
    if (!transport) {
        owned = std::make_unique<TQumoSoapClient>();
        transport = owned.get();
    }
    if (useWSDL) {
        QString location;
        try {
            const TQumoRestResponse document =
                transport->Http().Execute(TQumoRestRequest(TRESTRequestMethod::rmGET, addr));
            // A status of 400 or higher leaves the location empty, and so ends in nullptr just
            // like a document without the wanted port.
            if (document.StatusCode() < 400)
                location = ServiceAddress(document.RawBytes());
        } catch (const std::exception&) {
            // A failed request is reported as nullptr and not as an exception, so callers have one
            // outcome to test for.
            location.clear();
        }
        // No interface: a transport made here goes with it.
        if (location.isEmpty())
            return nullptr;
        // This also redirects a transport supplied by the caller. When no location was found, its
        // URL has not been touched.
        transport->SetURL(location);
    } else
        transport->SetURL(addr);
    // Moving the unique_ptr leaves the client where it is, so the raw pointer stays valid. For a
    // caller's transport, owned is null and nothing is deleted with the interface.
    return std::make_unique<TPaymentTerminal>(transport, std::move(owned));
}

} // namespace TallixTerminalService
