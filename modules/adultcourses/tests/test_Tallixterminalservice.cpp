// The payment-terminal bridge's contract against a loopback test peer that
// answers as the bridge does and reads every envelope back with Qt XML:
// the envelopes of the operations (elements, namespaces, action, only the
// specified elements), the answers read into the remotable types, the
// default addresses and the description document.

#include "Tallixterminalservice.h"
#include "Terminalpeer.h"

#include "net/Restclient.h"
#include "rtl/Literal.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>


// googletest finds a printer by argument-dependent lookup, so this one has to stand in the
// namespace of QString, which these macros open when Qt was built with one. With it, a failed
// comparison shows readable text in quotes.
QT_BEGIN_NAMESPACE
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const char* const cEnvelope = "http://schemas.xmlsoap.org/soap/envelope/";
const char* const cContract = "http://schemas.datacontract.org/2004/07/MyTypes";

// The operation element of an envelope, read back with Qt XML.
QDomElement Operatie(const QByteArray& xml, QDomDocument& doc)
{
    // The second argument turns on namespace processing; without it Qt leaves localName() and
    // namespaceURI() empty and the checks below fail. A function that returns a value can't use
    // ASSERT, so after a failure the code goes on with null elements, which Qt DOM accepts. The
    // document belongs to the caller and stays alive while the returned element is read.
    EXPECT_TRUE(doc.setContent(xml, true))
        << xml.toStdString();
    const QDomElement envelope = doc.documentElement();
    EXPECT_EQ(envelope.localName(), S("Envelope"));
    EXPECT_EQ(envelope.namespaceURI(), S(cEnvelope));
    // Takes the first child whatever its name, so an envelope with a Header in front of the Body
    // fails the next check.
    const QDomElement body = envelope.firstChildElement();
    EXPECT_EQ(body.localName(), S("Body"));
    EXPECT_EQ(body.namespaceURI(), S(cEnvelope));
    return body.firstChildElement();
}

// The children of an element: local name = text, in order.
QStringList Kinderen(const QDomElement& element, const QString& ns)
{
    QStringList kinderen;
    // A null element has no children and gives an empty list. Because order is kept, one
    // comparison of the list finds a missing, an extra and a misplaced element alike:
    // <Terminal>T1</Terminal> becomes "Terminal=T1".
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        EXPECT_EQ(e.namespaceURI(), ns) << e.localName().toStdString();
        kinderen << e.localName() + S("=") + e.text();
    }
    return kinderen;
}

TEST(TallixterminalserviceTest, TheContractNamesItsOperationsTypesAndActions)
{
    using namespace TallixTerminalService;
    // The comparison is sensitive to order. The extra parentheses keep the preprocessor from
    // splitting the braced list at its commas.
    EXPECT_EQ(Operations(), (QStringList{S("CheckTerminals"), S("ZoekTerminal"), S("DoSale"), S("DoSaleWithTicket"),
                                         S("LastTransaction"), S("getLibraryVersion"), S("setSettings"),
                                         S("DoSaleSAIP"), S("DoSaleSAIPWithTicket")}));
    EXPECT_EQ(DefaultBaseAddress(), S("http://127.0.0.1:9001"));
    EXPECT_EQ(Encoding(), S("utf-8"));
    // The action is the default base address, the interface name and the operation, joined by
    // slashes.
    EXPECT_EQ(SoapAction(S("DoSaleSAIP")), S("http://127.0.0.1:9001/IPaymentTerminal/DoSaleSAIP"));
    EXPECT_EQ(ReturnElement(S("getLibraryVersion")), S("getLibraryVersionResult"));
    // The second names repeat: CTerminal2 and CTerminal both pair with CTerminal, so a second name
    // alone does not identify an entry.
    const QList<std::pair<QString, QString>> types{
        {S("ArrayOfCTerminal"), S("ArrayOfCTerminal")}, {S("CTerminal2"), S("CTerminal")},
        {S("CTransaction2"), S("CTransaction")},        {S("CTransaction"), S("CTransaction")},
        {S("CTerminal"), S("CTerminal")},               {S("CSaleResult2"), S("CSaleResult")},
        {S("CSaleResult"), S("CSaleResult")}};
    EXPECT_EQ(RemotableTypes(), types);
    EXPECT_EQ(DataContractNamespace(), S(cContract));
}

TEST(TallixterminalserviceTest, ARemotableTypeWritesOnlyItsSpecifiedElements)
{
    // Generic, so that the three types need nothing in common but WriteXml. That method writes
    // child elements without a parent, and the element "r" supplies the single root a document
    // must have.
    const auto schrijf = [](const auto& waarde) {
        QByteArray xml;
        QXmlStreamWriter w(&xml);
        w.writeStartDocument();
        w.writeStartElement(S("r"));
        waarde.WriteXml(w);
        w.writeEndElement();
        w.writeEndDocument();
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(xml, true));
        QStringList kinderen;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            EXPECT_EQ(e.namespaceURI(), S(cContract));
            // attributeNS gives a null string when the attribute is absent, so the suffix appears
            // just on elements marked nil, and a nil element can be told from an empty one.
            kinderen << e.localName() + S("=") + e.text()
                            + (e.attributeNS(S("http://www.w3.org/2001/XMLSchema-instance"), S("nil")) == S("true")
                                   ? S(" (nil)")
                                   : QString());
        }
        return kinderen;
    };
    CTerminal2 terminal;
    // The fields are optionals, and an untouched one leaves no element behind.
    EXPECT_TRUE(schrijf(terminal).isEmpty());
    terminal.Identifier = S("T1");
    // False is a value like any other and has to be written; what counts is whether the field was
    // set.
    terminal.Connected = false;
    // A set field holding a null string is the third state, between absent and filled: the element
    // is written with nil="true".
    terminal.Model = QString();
    // Identifier was assigned first but Connected is written first: the elements follow the fixed
    // order of the contract, here by name, and not the order of assignment.
    EXPECT_EQ(schrijf(terminal), (QStringList{S("Connected=false"), S("Identifier=T1"), S("Model= (nil)")}));
    CSaleResult2 verkoop;
    verkoop.MyStatus = 3;
    EXPECT_EQ(schrijf(verkoop), QStringList{S("MyStatus=3")});
    CTransaction2 transactie;
    transactie.signatureRequired = true;
    transactie.acquirerId = S("A");
    transactie.timeStamp = S("2027-10-15");
    // Again acquirerId comes first although signatureRequired was assigned before it. The date is
    // plain text and passes unchanged.
    EXPECT_EQ(schrijf(transactie),
              (QStringList{S("acquirerId=A"), S("signatureRequired=true"), S("timeStamp=2027-10-15")}));
}

TEST(TallixterminalserviceTest, ZoekTerminalPostsItsEnvelopeAndReadsTheTerminal)
{
    TTerminalPeer peer;
    // The reply has to be in place before the call is made. The free function Antwoord builds the
    // message for an operation around the given fields; the peer's method of the same name sets it
    // as the next answer.
    peer.Antwoord(Antwoord(S("ZoekTerminal"), S("<a:Connected>true</a:Connected><a:Identifier>T1</a:Identifier>"
                                                "<a:Model i:nil=\"true\"/>")));
    // With false the address is that of the service itself; with true, as in the last test, it is
    // that of a description document to read the address from.
    auto service = TallixTerminalService::GetIPaymentTerminal(false, peer.Adres());
    ASSERT_TRUE(service);
    std::unique_ptr<CTerminal2> terminal = service->ZoekTerminal(S("T1"));
    ASSERT_TRUE(terminal);
    EXPECT_EQ(terminal->Connected, std::optional<bool>(true));
    EXPECT_EQ(terminal->Identifier, std::optional<QString>(S("T1")));
    // Reading mirrors writing: the nil Model is set but empty, whereas SerialNumber, which the
    // reply leaves out, stays unset.
    EXPECT_TRUE(terminal->Model.has_value());
    EXPECT_TRUE(terminal->Model->isEmpty());
    EXPECT_FALSE(terminal->SerialNumber.has_value());

    const QList<TOntvangen> ontvangen = peer.Ontvangen();
    // ASSERT, because the lines below index the first request.
    ASSERT_EQ(ontvangen.size(), 1);
    EXPECT_EQ(ontvangen[0].Pad, S("/TallixTerminalService"));
    // The quotes are part of the header's value. The action keeps the default address even though
    // the request went to the peer's.
    EXPECT_EQ(ontvangen[0].Actie, S("\"http://127.0.0.1:9001/IPaymentTerminal/ZoekTerminal\""));
    EXPECT_TRUE(ontvangen[0].Type.startsWith(S("text/xml"))) << ontvangen[0].Type.toStdString();
    EXPECT_TRUE(ontvangen[0].Type.contains(S("utf-8"), Qt::CaseInsensitive));
    QDomDocument doc;
    const QDomElement operatie = Operatie(ontvangen[0].Body, doc);
    EXPECT_EQ(operatie.localName(), S("ZoekTerminal"));
    // The operation and its parameters are in the namespace of the base address; the data contract
    // namespace is for the fields of the types.
    EXPECT_EQ(operatie.namespaceURI(), S("http://127.0.0.1:9001"));
    EXPECT_EQ(Kinderen(operatie, S("http://127.0.0.1:9001")), QStringList{S("Identifier=T1")});

    // No terminal in the answer.
    peer.Antwoord(Antwoord(S("ZoekTerminal"), QString()).replace("<ZoekTerminalResult", "<ZoekTerminalResult i:nil=\"true\""));
    // A result element marked nil comes back as a null pointer, not as an object with unset
    // fields, so a caller must test the pointer before using it.
    EXPECT_FALSE(service->ZoekTerminal(S("T9")));
}

TEST(TallixterminalserviceTest, BothSaleOperationsSendTheirFourElementsInOrder)
{
    TTerminalPeer peer;
    auto service = TallixTerminalService::GetIPaymentTerminal(false, peer.Adres());
    ASSERT_TRUE(service);
    for (const QString& op : {S("DoSaleSAIP"), S("DoSaleSAIPWithTicket")}) {
        // Names the operation in a failure message, as both rounds share the same checks.
        SCOPED_TRACE(op.toStdString());
        peer.Antwoord(Antwoord(op, S("<a:ErrorMessage/><a:MyStatus>3</a:MyStatus><a:StatusCode>0</a:StatusCode>")));
        // The reference and the amount travel as text: a number would lose the plus sign and the
        // leading zeros, and the decimal comma of "12,5" has to arrive as it was given.
        std::unique_ptr<CSaleResult2> resultaat =
            op == S("DoSaleSAIP") ? service->DoSaleSAIP(S("T1"), S("+000000000101"), 42, S("12,5"))
                                  : service->DoSaleSAIPWithTicket(S("T1"), S("+000000000101"), 42, S("12,5"));
        ASSERT_TRUE(resultaat);
        EXPECT_EQ(resultaat->MyStatus, std::optional<qint32>(3));
        EXPECT_EQ(resultaat->StatusCode, std::optional<QString>(S("0")));
        // The empty element without nil also counts as set. QString treats null and empty as
        // equal, so this proves that the field is present and empty, not which of the two it is.
        EXPECT_EQ(resultaat->ErrorMessage, std::optional<QString>(QString()));
        // The newest request belongs to this round; the one of the previous operation may still be
        // in the list.
        const TOntvangen r = peer.Ontvangen().last();
        EXPECT_EQ(r.Actie, S("\"http://127.0.0.1:9001/IPaymentTerminal/") + op + S("\""));
        QDomDocument doc;
        const QDomElement operatie = Operatie(r.Body, doc);
        EXPECT_EQ(operatie.localName(), op);
        EXPECT_EQ(Kinderen(operatie, S("http://127.0.0.1:9001")),
                  (QStringList{S("Terminal=T1"), S("MerchantRef=+000000000101"), S("SAIP=42"), S("Amount=12,5")}));
    }
    // The plain sale has no action number.
    peer.Antwoord(Antwoord(S("DoSale"), S("<a:MyStatus>2</a:MyStatus>")));
    EXPECT_EQ(service->DoSale(S("T1"), S("+1"), S("5"))->MyStatus, std::optional<qint32>(2));
    QDomDocument doc;
    EXPECT_EQ(Kinderen(Operatie(peer.Ontvangen().last().Body, doc), S("http://127.0.0.1:9001")),
              (QStringList{S("Terminal=T1"), S("MerchantRef=+1"), S("Amount=5")}));
}

TEST(TallixterminalserviceTest, TheOtherOperationsReadTheirResults)
{
    TTerminalPeer peer;
    auto service = TallixTerminalService::GetIPaymentTerminal(false, peer.Adres());
    ASSERT_TRUE(service);
    peer.Antwoord(Antwoord(S("CheckTerminals"),
                           S("<a:CTerminal><a:Connected>true</a:Connected><a:Identifier>T1</a:Identifier></a:CTerminal>"
                             "<a:CTerminal><a:Connected>false</a:Connected><a:Identifier>T2</a:Identifier>"
                             "</a:CTerminal>")));
    const ArrayOfCTerminal terminals = service->CheckTerminals();
    // Guards the index below. Looking at the second entry proves that the reader moves on from one
    // CTerminal element to the next and keeps their order.
    ASSERT_EQ(terminals.size(), 2);
    EXPECT_EQ(terminals[1].Identifier, std::optional<QString>(S("T2")));
    EXPECT_EQ(terminals[1].Connected, std::optional<bool>(false));
    // This result is bare text inside the result element, without fields around it.
    peer.Antwoord(Antwoord(S("getLibraryVersion"), S("1.4.2")));
    EXPECT_EQ(service->getLibraryVersion(), S("1.4.2"));
    peer.Antwoord(Antwoord(S("LastTransaction"), S("<a:clippedPAN>xxxx1234</a:clippedPAN><a:isContactless>true"
                                                   "</a:isContactless>")));
    std::unique_ptr<CTransaction2> transactie = service->LastTransaction(S("T1"));
    ASSERT_TRUE(transactie);
    EXPECT_EQ(transactie->isContactless, std::optional<bool>(true));
    EXPECT_FALSE(transactie->merchantTicket.has_value());
    QDomDocument doc;
    const QDomElement operatie = Operatie(peer.Ontvangen().last().Body, doc);
    EXPECT_EQ(operatie.localName(), S("LastTransaction"));
    EXPECT_EQ(Kinderen(operatie, S("http://127.0.0.1:9001")), QStringList{S("Terminal=T1")});
}

TEST(TallixterminalserviceTest, TheDefaultAddressesAndTheDescriptionDocument)
{
    // Without an address the service goes to the default base address followed by its own path.
    auto zonder = TallixTerminalService::GetIPaymentTerminal(false);
    ASSERT_TRUE(zonder);
    EXPECT_EQ(zonder->Transport().URL(), S("http://127.0.0.1:9001/TallixTerminalService"));
    // A transport of the caller's stays the caller's.
    TQumoSoapClient eigen;
    {
        // The inner block destroys the service before the transport is read again. A service that
        // deleted a transport passed in would here delete an object on the stack; the address it
        // set must remain as well.
        auto service = TallixTerminalService::GetIPaymentTerminal(false, S("http://10.1.2.3:9001/TallixTerminalService"),
                                                                  &eigen);
        ASSERT_TRUE(service);
        EXPECT_EQ(&service->Transport(), &eigen);
    }
    EXPECT_EQ(eigen.URL(), S("http://10.1.2.3:9001/TallixTerminalService"));

    TTerminalPeer peer;
    // This path differs from the one the document is fetched from, so the address expected below
    // can only come out of the document.
    const QString dienst = peer.Adres(S("/Elders/TallixTerminalService"));
    peer.Antwoord((S("<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
                     "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\"><wsdl:service name=\"Ander\"><wsdl:port "
                     "name=\"BasicHttpBinding_IPaymentTerminal\"><soap:address location=\"http://fout\"/></wsdl:port>"
                     "</wsdl:service><wsdl:service name=\"TallixTerminalService\"><wsdl:port "
                     "name=\"BasicHttpBinding_IPaymentTerminal\"><soap:address location=\"%1\"/></wsdl:port>"
                     "</wsdl:service></wsdl:definitions>")
                       .arg(dienst))
                      .toUtf8());
    auto wsdl = TallixTerminalService::GetIPaymentTerminal(true, peer.Adres(S("/?wsdl")));
    ASSERT_TRUE(wsdl);
    EXPECT_EQ(wsdl->Transport().URL(), dienst);
    EXPECT_EQ(peer.Ontvangen().last().Pad, S("/?wsdl"));
    // A document without the service gives no interface.
    peer.Antwoord("<wsdl:definitions xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\"/>");
    EXPECT_FALSE(TallixTerminalService::GetIPaymentTerminal(true, peer.Adres(S("/?wsdl"))));
    // An HTTP error ends the same way as a document without the service: a null pointer for the
    // caller to test.
    peer.Antwoord("niet gevonden", 404, "text/plain");
    EXPECT_FALSE(TallixTerminalService::GetIPaymentTerminal(true, peer.Adres(S("/?wsdl"))));
}

} // namespace
