#pragma once
// The client side of the payment-terminal bridge: a SOAP 1.1 service
// (document/literal, UTF-8, plain HTTP) on the school network that drives
// the card terminals at the desk. IPaymentTerminal holds its nine
// operations; the remotable types carry a "specified" flag per element (an
// unset std::optional: the element is not written, and was not in the
// answer), their strings are nillable.
//
//     std::unique_ptr<IPaymentTerminal> service =
//         TallixTerminalService::GetIPaymentTerminal(false, S("http://10.0.0.5:9001/TallixTerminalService"));
//     service->Transport().Http().SetTimeout(120000);
//     std::unique_ptr<CTerminal2> terminal = service->ZoekTerminal(S("T1"));
//
// Operations post to the target namespace (the bridge's default base
// address) with the action base address + "/IPaymentTerminal/" +
// operation; each answer holds "<operation>Result" with the data-contract
// types in "http://schemas.datacontract.org/2004/07/MyTypes".

#include "net/Soapclient.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class QXmlStreamWriter;

// "CTerminal": a terminal the bridge knows.
struct CTerminal2
{
    std::optional<bool> Connected;
    std::optional<QString> DeviceType;
    std::optional<QString> Identifier;
    std::optional<QString> KernelVersion;
    std::optional<QString> Model;
    std::optional<QString> SerialNumber;
    std::optional<QString> SoftwareVersion;

    static QString XmlTypeName() { return QStringLiteral("CTerminal"); }
    void ReadXml(const TSoapElement& element);
    // The elements of the raised flags, in order, in the data-contract
    // namespace.
    void WriteXml(QXmlStreamWriter& writer) const;
};
struct CTerminal : CTerminal2
{
};

// "CTransaction": the last transaction of a terminal.
struct CTransaction2
{
    std::optional<QString> acquirerId, authorizationCode, authorizedAmount, cardBrandIdentifier, cardBrandName,
        clientTicket, clippedPAN, incidentCode;
    std::optional<bool> isAsynchronousChip, isBackupMode, isBarCode, isContactless, isIccEmv, isIccNonEmv,
        isMagneticStripe, isManualEntry, isSynchronousChip;
    std::optional<QString> language, merchantText, merchantTicket, saleSystemActionIdentifier;
    std::optional<bool> signatureRequired;
    std::optional<QString> terminalIdentifier, timeStamp;

    static QString XmlTypeName() { return QStringLiteral("CTransaction"); }
    void ReadXml(const TSoapElement& element);
    void WriteXml(QXmlStreamWriter& writer) const;
};
struct CTransaction : CTransaction2
{
};

// "CSaleResult": the outcome of a sale (MyStatus 2 failed, 3 paid, 4 not
// connected, 5 busy).
struct CSaleResult2
{
    std::optional<QString> ErrorMessage;
    std::optional<qint32> MyStatus;
    std::optional<QString> StatusCode;

    static QString XmlTypeName() { return QStringLiteral("CSaleResult"); }
    void ReadXml(const TSoapElement& element);
    void WriteXml(QXmlStreamWriter& writer) const;
};
struct CSaleResult : CSaleResult2
{
};

// "ArrayOfCTerminal": items named "CTerminal".
using ArrayOfCTerminal = QList<CTerminal2>;

class IPaymentTerminal
{
public:
    virtual ~IPaymentTerminal() = default;

    virtual ArrayOfCTerminal CheckTerminals() = 0;
    // nullptr when the answer holds no terminal.
    virtual std::unique_ptr<CTerminal2> ZoekTerminal(const QString& Identifier) = 0;
    virtual std::unique_ptr<CSaleResult2> DoSale(const QString& Terminal, const QString& MerchantRef,
                                                 const QString& Amount) = 0;
    virtual std::unique_ptr<CSaleResult2> DoSaleWithTicket(const QString& Terminal, const QString& MerchantRef,
                                                           const QString& Amount) = 0;
    virtual std::unique_ptr<CTransaction2> LastTransaction(const QString& Terminal) = 0;
    virtual QString getLibraryVersion() = 0;
    virtual void setSettings() = 0;
    virtual std::unique_ptr<CSaleResult2> DoSaleSAIP(const QString& Terminal, const QString& MerchantRef, qint32 SAIP,
                                                     const QString& Amount) = 0;
    virtual std::unique_ptr<CSaleResult2> DoSaleSAIPWithTicket(const QString& Terminal, const QString& MerchantRef,
                                                               qint32 SAIP, const QString& Amount) = 0;

    // The HTTP transport the calls go through (time-out, address).
    virtual TQumoSoapClient& Transport() = 0;
};

namespace TallixTerminalService {

// "http://127.0.0.1:9001": the bridge's default base address and the
// interface's target namespace.
QString DefaultBaseAddress();
QString DataContractNamespace();
// The interface's encoding, "utf-8".
QString Encoding();
// The SOAP action of an operation.
QString SoapAction(const QString& operation);
// The element an operation's answer is returned in.
QString ReturnElement(const QString& operation);
// The nine operations in the interface's order.
QStringList Operations();
// The remotable types as registered, in order: (class, XML type name).
QList<std::pair<QString, QString>> RemotableTypes();

// An interface on the bridge at `address` (empty: the default address,
// "/?wsdl" with the description document, "/TallixTerminalService"
// without). Without a transport one is made and owned by the interface.
// With the description document the service's address is read from it
// (service "TallixTerminalService", port "BasicHttpBinding_IPaymentTerminal");
// nullptr when that fails.
std::unique_ptr<IPaymentTerminal> GetIPaymentTerminal(bool useWSDL, const QString& address = QString(),
                                                      TQumoSoapClient* transport = nullptr);

} // namespace TallixTerminalService
