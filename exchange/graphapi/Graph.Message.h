#pragma once
// A mail message, and the helper that fills one: recipients, file
// attachments and sending on behalf of another address.

#include "cloudapi_export.h"
#include "Graph.Attachment.h"
#include "Graph.Followupflag.h"
#include "Graph.Internetmessageheader.h"
#include "Graph.Itembody.h"
#include "Graph.Outlookitem.h"
#include "Graph.Recipient.h"

#include <QDateTime>

#include <memory>

enum class Timportance : quint8 { low, high, normal };
enum class TInferenceClassificationType : quint8 { focused, other };

// The lists, bodies, flag, senders and header list are made on first read
// and owned; each setter takes ownership and frees what it replaces.
class CLOUDAPI_EXPORT TMessage : public ToutlookItem
{
    QUMO_CLASS(TMessage)
public:
    using TRecipients = Graph::Recipient::TRecipients;
    using TRecipient = Graph::Recipient::TRecipient;

    TMessage();
    ~TMessage() override;

    TRecipients* bccRecipients();
    void SetbccRecipients(TRecipients* value);
    TItemBody* body();
    void Setbody(TItemBody* value);
    const QString& bodyPreview() const { return FbodyPreview; }
    void SetbodyPreview(const QString& value) { FbodyPreview = value; }
    TRecipients* ccRecipients();
    void SetccRecipients(TRecipients* value);
    const QString& conversationId() const { return FconversationId; }
    void SetconversationId(const QString& value) { FconversationId = value; }
    const QString& conversationIndex() const { return FconversationIndex; }
    void SetconversationIndex(const QString& value) { FconversationIndex = value; }
    TfollowupFlag* Flag();
    void SetFlag(TfollowupFlag* value);
    TRecipient* From();
    void SetFrom(TRecipient* value);
    bool hasAttachments() const { return FhasAttachments; }
    void SethasAttachments(bool value) { FhasAttachments = value; }
    Timportance importance() const { return Fimportance; }
    void Setimportance(Timportance value) { Fimportance = value; }
    TInferenceClassificationType inferenceClassification() const { return FinferenceClassification; }
    void SetinferenceClassification(TInferenceClassificationType value) { FinferenceClassification = value; }
    TinternetMessageHeaders* internetMessageHeaders();
    void SetinternetMessageHeaders(TinternetMessageHeaders* value);
    const QString& internetMessageId() const { return FinternetMessageId; }
    void SetinternetMessageId(const QString& value) { FinternetMessageId = value; }
    bool isDeliveryReceiptRequested() const { return FisDeliveryReceiptRequested; }
    void SetisDeliveryReceiptRequested(bool value) { FisDeliveryReceiptRequested = value; }
    bool isDraft() const { return FisDraft; }
    void SetisDraft(bool value) { FisDraft = value; }
    bool isRead() const { return FisRead; }
    void SetisRead(bool value) { FisRead = value; }
    bool isReadReceiptRequested() const { return FisReadReceiptRequested; }
    void SetisReadReceiptRequested(bool value) { FisReadReceiptRequested = value; }
    const QString& parentFolderId() const { return FparentFolderId; }
    void SetparentFolderId(const QString& value) { FparentFolderId = value; }
    const QDateTime& receivedDateTime() const { return FreceivedDateTime; }
    void SetreceivedDateTime(const QDateTime& value) { FreceivedDateTime = value; }
    TRecipients* replyTo();
    void SetreplyTo(TRecipients* value);
    TRecipient* Sender();
    void SetSender(TRecipient* value);
    const QDateTime& sentDateTime() const { return FsentDateTime; }
    void SetsentDateTime(const QDateTime& value) { FsentDateTime = value; }
    const QString& subject() const { return Fsubject; }
    void Setsubject(const QString& value) { Fsubject = value; }
    TRecipients* toRecipients();
    void SettoRecipients(TRecipients* value);
    TItemBody* uniqueBody();
    void SetuniqueBody(TItemBody* value);
    const QString& webLink() const { return FwebLink; }
    void SetwebLink(const QString& value) { FwebLink = value; }
    TFileAttachments* attachments();
    void Setattachments(TFileAttachments* value);

    // What the message holds now, without making anything (nullptr: none).
    TRecipients* bccRecipientsField() const { return FbccRecipients.get(); }
    TItemBody* bodyField() const { return Fbody.get(); }
    TRecipients* ccRecipientsField() const { return FccRecipients.get(); }
    TfollowupFlag* FlagField() const { return FFlag.get(); }
    TRecipient* FromField() const { return FFrom.get(); }
    TinternetMessageHeaders* internetMessageHeadersField() const { return FinternetMessageHeaders.get(); }
    TRecipients* replyToField() const { return FreplyTo.get(); }
    TRecipient* SenderField() const { return FSender.get(); }
    TRecipients* toRecipientsField() const { return FtoRecipients.get(); }
    TItemBody* uniqueBodyField() const { return FuniqueBody.get(); }
    TFileAttachments* attachmentsField() const { return Fattachments.get(); }

private:
    std::unique_ptr<TRecipients> FbccRecipients;
    std::unique_ptr<TItemBody> Fbody;
    QString FbodyPreview;
    std::unique_ptr<TRecipients> FccRecipients;
    QString FconversationId;
    QString FconversationIndex;
    std::unique_ptr<TfollowupFlag> FFlag;
    std::unique_ptr<TRecipient> FFrom;
    bool FhasAttachments = false;
    Timportance Fimportance = Timportance::normal;
    TInferenceClassificationType FinferenceClassification = TInferenceClassificationType::focused;
    std::unique_ptr<TinternetMessageHeaders> FinternetMessageHeaders;
    QString FinternetMessageId;
    bool FisDeliveryReceiptRequested = false;
    bool FisDraft = false;
    bool FisRead = false;
    bool FisReadReceiptRequested = false;
    QString FparentFolderId;
    QDateTime FreceivedDateTime;
    std::unique_ptr<TRecipients> FreplyTo;
    std::unique_ptr<TRecipient> FSender;
    QDateTime FsentDateTime;
    QString Fsubject;
    std::unique_ptr<TRecipients> FtoRecipients;
    std::unique_ptr<TItemBody> FuniqueBody;
    QString FwebLink;
    std::unique_ptr<TFileAttachments> Fattachments;
};

// Fills a message.
class CLOUDAPI_EXPORT TMessageHelper
{
public:
    enum class TRecipientType : quint8 { rtTo, RtCC, rtBCC };

    // Attaches the file under its own name (without folder) or under AName.
    // False, and nothing changes, when the file does not exist; a file that
    // cannot be read raises Exception.
    static bool AddFileAttachment(TMessage& message, const QString& AFilename);
    static bool AddFileAttachment(TMessage& message, const QString& AFilename, const QString& AName);
    // Adds the address to the to, cc or bcc list; false for another type or
    // when adding failed.
    static bool AddRecipient(TMessage& message, const QString& AMailadres, const QString& AName,
                             TRecipientType aRecipientType);
    // The message goes out from (and is sent by) that address.
    static void SetOnBehalf(TMessage& message, const QString& AMailadres);
};
