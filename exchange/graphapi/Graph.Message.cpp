#include "Graph.Message.h"

#include <QFile>
#include <QFileInfo>

namespace {

template <class T>
T* Made(std::unique_ptr<T>& field)
{
    if (!field)
        field = std::make_unique<T>();
    return field.get();
}

template <class T>
void Replace(std::unique_ptr<T>& field, T* value)
{
    if (value != field.get())
        field.reset(value);
}

} // namespace

TMessage::TMessage() = default;
TMessage::~TMessage() = default;

TMessage::TRecipients* TMessage::bccRecipients() { return Made(FbccRecipients); }
void TMessage::SetbccRecipients(TRecipients* value) { Replace(FbccRecipients, value); }
TItemBody* TMessage::body() { return Made(Fbody); }
void TMessage::Setbody(TItemBody* value) { Replace(Fbody, value); }
TMessage::TRecipients* TMessage::ccRecipients() { return Made(FccRecipients); }
void TMessage::SetccRecipients(TRecipients* value) { Replace(FccRecipients, value); }
TfollowupFlag* TMessage::Flag() { return Made(FFlag); }
void TMessage::SetFlag(TfollowupFlag* value) { Replace(FFlag, value); }
TMessage::TRecipient* TMessage::From() { return Made(FFrom); }
void TMessage::SetFrom(TRecipient* value) { Replace(FFrom, value); }
TinternetMessageHeaders* TMessage::internetMessageHeaders() { return Made(FinternetMessageHeaders); }
void TMessage::SetinternetMessageHeaders(TinternetMessageHeaders* value) { Replace(FinternetMessageHeaders, value); }
TMessage::TRecipients* TMessage::replyTo() { return Made(FreplyTo); }
void TMessage::SetreplyTo(TRecipients* value) { Replace(FreplyTo, value); }
TMessage::TRecipient* TMessage::Sender() { return Made(FSender); }
void TMessage::SetSender(TRecipient* value) { Replace(FSender, value); }
TMessage::TRecipients* TMessage::toRecipients() { return Made(FtoRecipients); }
void TMessage::SettoRecipients(TRecipients* value) { Replace(FtoRecipients, value); }
TItemBody* TMessage::uniqueBody() { return Made(FuniqueBody); }
void TMessage::SetuniqueBody(TItemBody* value) { Replace(FuniqueBody, value); }
TFileAttachments* TMessage::attachments() { return Made(Fattachments); }
void TMessage::Setattachments(TFileAttachments* value) { Replace(Fattachments, value); }

namespace {

double ToDT(const QDateTime& v)
{
    return Graph::Types::ToDateTime(v);
}

} // namespace

QUMO_BEGIN_CLASS(TMessage, ToutlookItem)
    .Collection<TMessage::TRecipients>("bccRecipients", &TMessage::bccRecipientsField)
    .Object<TItemBody>("body", &TMessage::bodyField)
    .String("bodyPreview", &TMessage::bodyPreview, &TMessage::SetbodyPreview)
    .Collection<TMessage::TRecipients>("ccRecipients", &TMessage::ccRecipientsField)
    .String("conversationId", &TMessage::conversationId, &TMessage::SetconversationId)
    .String("conversationIndex", &TMessage::conversationIndex, &TMessage::SetconversationIndex)
    .Object<TfollowupFlag>("Flag", &TMessage::FlagField)
    .Object<TMessage::TRecipient>("From", &TMessage::FromField)
    .Bool("hasAttachments", &TMessage::hasAttachments, &TMessage::SethasAttachments)
    .Enum<Timportance>("importance", {"low", "high", "normal"}, &TMessage::importance, &TMessage::Setimportance)
    .Enum<TInferenceClassificationType>("inferenceClassification", {"focused", "other"},
                                        &TMessage::inferenceClassification, &TMessage::SetinferenceClassification)
    .Collection<TinternetMessageHeaders>("internetMessageHeaders", &TMessage::internetMessageHeadersField)
    .String("internetMessageId", &TMessage::internetMessageId, &TMessage::SetinternetMessageId)
    .Bool("isDeliveryReceiptRequested", &TMessage::isDeliveryReceiptRequested, &TMessage::SetisDeliveryReceiptRequested)
    .Bool("isDraft", &TMessage::isDraft, &TMessage::SetisDraft)
    .Bool("isRead", &TMessage::isRead, &TMessage::SetisRead)
    .Bool("isReadReceiptRequested", &TMessage::isReadReceiptRequested, &TMessage::SetisReadReceiptRequested)
    .String("parentFolderId", &TMessage::parentFolderId, &TMessage::SetparentFolderId)
    .DateTime("receivedDateTime", [](const TMessage& o) { return ToDT(o.receivedDateTime()); },
              [](TMessage& o, double v) { o.SetreceivedDateTime(Graph::Types::FromDateTime(v)); })
    .Collection<TMessage::TRecipients>("replyTo", &TMessage::replyToField)
    .Object<TMessage::TRecipient>("Sender", &TMessage::SenderField)
    .DateTime("sentDateTime", [](const TMessage& o) { return ToDT(o.sentDateTime()); },
              [](TMessage& o, double v) { o.SetsentDateTime(Graph::Types::FromDateTime(v)); })
    .String("subject", &TMessage::subject, &TMessage::Setsubject)
    .Collection<TMessage::TRecipients>("toRecipients", &TMessage::toRecipientsField)
    .Object<TItemBody>("uniqueBody", &TMessage::uniqueBodyField)
    .String("webLink", &TMessage::webLink, &TMessage::SetwebLink)
    .Collection<TFileAttachments>("attachments", &TMessage::attachmentsField)
QUMO_END_CLASS

namespace {
const bool messageJson = Graph::Types::Describe<TMessage>()
                             .Creates("bccRecipients", [](TMessage& o) { return o.bccRecipients(); })
                             .Creates("body", [](TMessage& o) { return o.body(); })
                             .Creates("ccRecipients", [](TMessage& o) { return o.ccRecipients(); })
                             .Creates("Flag", [](TMessage& o) { return o.Flag(); })
                             .Creates("From", [](TMessage& o) { return o.From(); })
                             .Creates("internetMessageHeaders", [](TMessage& o) { return o.internetMessageHeaders(); })
                             .Creates("replyTo", [](TMessage& o) { return o.replyTo(); })
                             .Creates("Sender", [](TMessage& o) { return o.Sender(); })
                             .Creates("toRecipients", [](TMessage& o) { return o.toRecipients(); })
                             .Creates("uniqueBody", [](TMessage& o) { return o.uniqueBody(); })
                             .Creates("attachments", [](TMessage& o) { return o.attachments(); })
                             .Done();
} // namespace

// ---------------------------------------------------------------- TMessageHelper

bool TMessageHelper::AddFileAttachment(TMessage& message, const QString& AFilename)
{
    return AddFileAttachment(message, AFilename, QFileInfo(AFilename).fileName());
}

bool TMessageHelper::AddFileAttachment(TMessage& message, const QString& AFilename, const QString& AName)
{
    if (!QFileInfo(AFilename).isFile())
        return false;
    QFile file(AFilename);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Het bestand %1 kan niet gelezen worden: %2").arg(AFilename, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Het bestand %1 kan niet gelezen worden: %2").arg(AFilename, file.errorString()));
    auto attachment = std::make_unique<TFileAttachment>();
    attachment->Setname(AName);
    attachment->SetcontentBytes(QString::fromLatin1(bytes.toBase64()));
    // Graph's size is the file's size in bytes, not that of its base64 text.
    attachment->Setsize(int(bytes.size()));
    attachment.release()->SetCollection(message.attachments());
    return true;
}

bool TMessageHelper::AddRecipient(TMessage& message, const QString& AMailadres, const QString& AName,
                                  TRecipientType aRecipientType)
{
    TMessage::TRecipients* list = nullptr;
    switch (aRecipientType) {
    case TRecipientType::rtTo:
        list = message.toRecipients();
        break;
    case TRecipientType::RtCC:
        list = message.ccRecipients();
        break;
    case TRecipientType::rtBCC:
        list = message.bccRecipients();
        break;
    }
    if (!list)
        return false;
    try {
        auto recipient = std::make_unique<TMessage::TRecipient>();
        recipient->emailAddress()->Setaddress(AMailadres);
        recipient->emailAddress()->Setname(AName);
        recipient.release()->SetCollection(list);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void TMessageHelper::SetOnBehalf(TMessage& message, const QString& AMailadres)
{
    auto sender = std::make_unique<TMessage::TRecipient>();
    sender->emailAddress()->Setaddress(AMailadres);
    auto from = std::make_unique<TMessage::TRecipient>();
    from->emailAddress()->Setaddress(AMailadres);
    message.SetSender(sender.release());
    message.SetFrom(from.release());
}
