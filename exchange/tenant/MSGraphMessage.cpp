/*
 * Builds a mail message in memory and writes it as a JSON body with a fixed member order. A caller
 * gets the message from TMSGraphSendmail::_Message, fills it, and calls ToJsonString on the
 * send-mail object. Each level then fills its own TMSGraphJsonObject, which the parent adds along
 * with its text, so the order holds at every depth. Parts are created when first asked for, so
 * merely calling body(), from() or _Message() turns a null in the output into an object.
 */
#include "MSGraphMessage.h"

#include "MSGraphJson.h"
#include "rtl/Stringlist.h"

#include <QJsonArray>
#include <QJsonValue>

// These tables publish properties to the framework. The JSON body does not come from them but from
// the ToJSon methods below, so a new field has to be added in both places to appear in each.
QUMO_BEGIN_CLASS(TMSGraphEMailaddress, TPersistent)
    .String("address", &TMSGraphEMailaddress::address, &TMSGraphEMailaddress::Setaddress)
    .String("name", &TMSGraphEMailaddress::name, &TMSGraphEMailaddress::Setname)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TMSGRaphRecipient, TPersistent)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TMSGRaphItemBody, TPersistent)
    .String("content", &TMSGRaphItemBody::content, &TMSGRaphItemBody::Setcontent)
    .Enum<TMSGraphBodyType>("contentType", {"text", "HTML"}, &TMSGRaphItemBody::contentType,
                            &TMSGRaphItemBody::SetcontentType)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TMSGraphMessage, TMSGraphIDObject)
    .String("subject", &TMSGraphMessage::subject, &TMSGraphMessage::Setsubject)
    .String("importance", &TMSGraphMessage::Fimportance, &TMSGraphMessage::Fimportance)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TMSGraphSendmail, TMSGraphObject)
    .Bool("saveToSentItems", &TMSGraphSendmail::saveToSentItems, &TMSGraphSendmail::SetsaveToSentItems)
QUMO_END_CLASS

namespace {

// The importance is held as this text and compared with case, so the spelling here is also what
// goes into the JSON.
const QString cImportanceLow = QStringLiteral("low");
const QString cImportanceNormal = QStringLiteral("normal");
const QString cImportanceHigh = QStringLiteral("high");

QByteArray ObjectText(const TMSGraphJsonObject& AJO)
{
    return AJO.ToJson();
}

} // namespace

// --- address, recipient, body --------------------------------------------------------------

TMSGraphEMailaddress::~TMSGraphEMailaddress() = default;

void TMSGraphEMailaddress::ToJSon(TMSGraphJsonObject& AJO) const
{
    AJO.Add(QStringLiteral("address"), Faddress);
    AJO.Add(QStringLiteral("name"), Fname);
}

TMSGRaphRecipient::TMSGRaphRecipient(const QString& AMailaddress)
{
    // Going through emailAddress() creates the address object, so a recipient made this way never
    // writes a null address.
    emailAddress()->Setaddress(AMailaddress);
}

TMSGRaphRecipient::TMSGRaphRecipient(const QString& AMailaddress, const QString& AName)
{
    emailAddress()->Setaddress(AMailaddress);
    emailAddress()->Setname(AName);
}

TMSGRaphRecipient::~TMSGRaphRecipient() = default;

// The recipient keeps ownership; the pointer is valid as long as the recipient lives.
TMSGraphEMailaddress* TMSGRaphRecipient::emailAddress()
{
    if (!FemailAddress)
        FemailAddress = std::make_unique<TMSGraphEMailaddress>();
    return FemailAddress.get();
}

void TMSGRaphRecipient::ToJSon(TMSGraphJsonObject& AJO) const
{
    if (FemailAddress) {
        TMSGraphJsonObject address;
        FemailAddress->ToJSon(address);
        AJO.Add(QStringLiteral("emailAddress"), address);
    } else {
        // Reached only by a recipient made with the default constructor whose emailAddress() was
        // never called.
        AJO.Add(QStringLiteral("emailAddress"), QJsonValue(QJsonValue::Null));
    }
}

TMSGRaphItemBody::~TMSGRaphItemBody() = default;

void TMSGRaphItemBody::ToJSon(TMSGraphJsonObject& AJO) const
{
    AJO.Add(QStringLiteral("content"), Fcontent);
    // The two spellings match the names in the property table above; keep them in step.
    AJO.Add(QStringLiteral("contentType"),
            FcontentType == TMSGraphBodyType::HTML ? QStringLiteral("HTML") : QStringLiteral("text"));
}

// --- message -------------------------------------------------------------------------------

TMSGraphMessage::TMSGraphMessage()
    : Fimportance(cImportanceNormal)
{
}

TMSGraphMessage::~TMSGraphMessage() = default;

TMSGRaphItemBody* TMSGraphMessage::body()
{
    if (!FBody)
        FBody = std::make_unique<TMSGRaphItemBody>();
    return FBody.get();
}

TMSGRaphRecipient* TMSGraphMessage::from()
{
    // The empty address still creates an address object. After a call to from(), the JSON holds
    // "from" with an empty address and name instead of null, so call it only when there is a
    // sender to set.
    if (!FFrom)
        FFrom = std::make_unique<TMSGRaphRecipient>(QString());
    return FFrom.get();
}

// Text other than exactly low or high counts as normal. High with a capital, set through the
// published property, reads as _Normal here, although ToJSon writes the stored text unchanged.
TMSGraphMessageImportance TMSGraphMessage::Importance() const
{
    if (Fimportance == cImportanceLow)
        return TMSGraphMessageImportance::_Low;
    if (Fimportance == cImportanceHigh)
        return TMSGraphMessageImportance::_High;
    return TMSGraphMessageImportance::_Normal;
}

void TMSGraphMessage::SetImportance(TMSGraphMessageImportance value)
{
    switch (value) {
    case TMSGraphMessageImportance::_Low:
        Fimportance = cImportanceLow;
        break;
    case TMSGraphMessageImportance::_High:
        Fimportance = cImportanceHigh;
        break;
    // Covers _Normal and also a value outside the enum, so Fimportance always gets a known word
    // here.
    default:
        Fimportance = cImportanceNormal;
        break;
    }
}

void TMSGraphMessage::AddRecipient(const QString& AMailAdress, const QString& AName, TMSGrapRecientType aType)
{
    if (AMailAdress.isEmpty())
        return;
    // Owned locally until a case moves it into its list; for a type that fits no case it is freed
    // on return. Repeated addresses are not merged.
    auto recipient = std::make_unique<TMSGRaphRecipient>(AMailAdress, AName);
    switch (aType) {
    case TMSGrapRecientType::rtTo:
        FtoRecipients.push_back(std::move(recipient));
        break;
    case TMSGrapRecientType::rtCC:
        FccRecipients.push_back(std::move(recipient));
        break;
    case TMSGrapRecientType::rtBCC:
        FbccRecipients.push_back(std::move(recipient));
        break;
    case TMSGrapRecientType::rtReplyTo:
        FReplyTo.push_back(std::move(recipient));
        break;
    }
}

void TMSGraphMessage::AddRecipients(const QString& AMailAdresses, TMSGrapRecientType aType)
{
    // Spaces split too, so the text one two,three yields three recipients. An entry that contains
    // a space needs double quotes.
    TStringList list;
    list.SetCommaText(AMailAdresses);
    AddRecipients(&list, aType);
}

void TMSGraphMessage::AddRecipients(const TStringList* AMailAdresses, TMSGrapRecientType aType)
{
    if (!AMailAdresses)
        return;
    // Empty lines drop out in AddRecipient: the lines one, an empty one and two add two
    // recipients.
    for (int i = 0; i < AMailAdresses->Count(); ++i)
        AddRecipient(AMailAdresses->Strings(i), QString(), aType);
}

void TMSGraphMessage::ToJSon(TMSGraphJsonObject& AJO) const
{
    // Each recipient is kept twice, as ordered text for ToJson and as a value for ToObject, since
    // a QJsonArray alone would sort the keys of its objects. An empty list is written as [] and
    // not left out.
    const auto addRecipients = [&AJO](const QString& name, const TRecipients& recipients) {
        QList<QByteArray> texts;
        QJsonArray values;
        for (const auto& recipient : recipients) {
            TMSGraphJsonObject jo;
            recipient->ToJSon(jo);
            texts.append(ObjectText(jo));
            values.append(jo.ToObject());
        }
        AJO.AddText(name, values, MSGraphJson::ArrayText(texts));
    };
    // Written even when no id is set, then as an empty string.
    AJO.Add(QStringLiteral("id"), Fid);
    addRecipients(QStringLiteral("bccRecipients"), FbccRecipients);
    addRecipients(QStringLiteral("ccRecipients"), FccRecipients);
    addRecipients(QStringLiteral("toRecipients"), FtoRecipients);
    addRecipients(QStringLiteral("replyTo"), FReplyTo);
    if (FBody) {
        TMSGraphJsonObject jo;
        FBody->ToJSon(jo);
        AJO.Add(QStringLiteral("body"), jo);
    } else {
        AJO.Add(QStringLiteral("body"), QJsonValue(QJsonValue::Null));
    }
    if (FFrom) {
        TMSGraphJsonObject jo;
        FFrom->ToJSon(jo);
        AJO.Add(QStringLiteral("from"), jo);
    } else {
        AJO.Add(QStringLiteral("from"), QJsonValue(QJsonValue::Null));
    }
    AJO.Add(QStringLiteral("subject"), FSubject);
    AJO.Add(QStringLiteral("importance"), Fimportance);
}

// Replaces the property-based writer of the base, so the order fixed in ToJSon applies. The
// options are ignored and the text is always compact.
QString TMSGraphMessage::ToJsonString(const TJsonOptions&) const
{
    TMSGraphJsonObject jo;
    ToJSon(jo);
    return QString::fromUtf8(jo.ToJson());
}

// --- send mail -----------------------------------------------------------------------------

TMSGraphSendmail::TMSGraphSendmail() = default;
TMSGraphSendmail::~TMSGraphSendmail() = default;

TMSGraphMessage* TMSGraphSendmail::_Message()
{
    // The send-mail object owns the message, and later calls return the same one, so it can be
    // filled in several steps.
    if (!FMessage)
        FMessage = std::make_unique<TMSGraphMessage>();
    return FMessage.get();
}

void TMSGraphSendmail::ToJSon(TMSGraphJsonObject& AJO) const
{
    if (FMessage) {
        TMSGraphJsonObject jo;
        FMessage->ToJSon(jo);
        AJO.Add(QStringLiteral("message"), jo);
    } else {
        // Written when _Message() was never called; the member stays present, so the body keeps
        // its shape.
        AJO.Add(QStringLiteral("message"), QJsonValue(QJsonValue::Null));
    }
    AJO.Add(QStringLiteral("saveToSentItems"), FsaveToSentItems);
}

QString TMSGraphSendmail::ToJsonString(const TJsonOptions&) const
{
    TMSGraphJsonObject jo;
    ToJSon(jo);
    return QString::fromUtf8(jo.ToJson());
}
