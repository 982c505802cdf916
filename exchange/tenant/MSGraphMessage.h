#pragma once
// A mail message as Graph's send-mail call takes it. The application server
// sends it; the client only builds it.

#include "tenantmodel_export.h"

#include "MSGraphObject.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class TMSGraphJsonObject;
class TStringList;

enum class TMSGraphMessageImportance : quint8 { _Low, _Normal, _High };
enum class TMSGraphBodyType : quint8 { text, HTML };
enum class TMSGrapRecientType : quint8 { rtTo, rtCC, rtBCC, rtReplyTo };

class TENANTMODEL_EXPORT TMSGraphEMailaddress : public TPersistent
{
    QUMO_CLASS(TMSGraphEMailaddress)
public:
    TMSGraphEMailaddress() = default;
    ~TMSGraphEMailaddress() override;

    const QString& address() const { return Faddress; }
    void Setaddress(const QString& value) { Faddress = value; }
    const QString& name() const { return Fname; }
    void Setname(const QString& value) { Fname = value; }

    void ToJSon(TMSGraphJsonObject& AJO) const;

private:
    QString Faddress;
    QString Fname;
};

class TENANTMODEL_EXPORT TMSGRaphRecipient : public TPersistent
{
    QUMO_CLASS(TMSGRaphRecipient)
public:
    TMSGRaphRecipient() = default;
    explicit TMSGRaphRecipient(const QString& AMailaddress);
    TMSGRaphRecipient(const QString& AMailaddress, const QString& AName);
    ~TMSGRaphRecipient() override;

    // Created on first read.
    TMSGraphEMailaddress* emailAddress();

    void ToJSon(TMSGraphJsonObject& AJO) const;

private:
    std::unique_ptr<TMSGraphEMailaddress> FemailAddress;
};

class TENANTMODEL_EXPORT TMSGRaphItemBody : public TPersistent
{
    QUMO_CLASS(TMSGRaphItemBody)
public:
    TMSGRaphItemBody() = default;
    ~TMSGRaphItemBody() override;

    const QString& content() const { return Fcontent; }
    void Setcontent(const QString& value) { Fcontent = value; }
    TMSGraphBodyType contentType() const { return FcontentType; }
    void SetcontentType(TMSGraphBodyType value) { FcontentType = value; }

    void ToJSon(TMSGraphJsonObject& AJO) const;

private:
    QString Fcontent;
    TMSGraphBodyType FcontentType = TMSGraphBodyType::text;
};

class TENANTMODEL_EXPORT TMSGraphMessage : public TMSGraphIDObject
{
    QUMO_CLASS(TMSGraphMessage)
public:
    TMSGraphMessage();
    ~TMSGraphMessage() override;

    // An empty address adds nothing.
    void AddRecipient(const QString& AMailAdress, const QString& AName, TMSGrapRecientType aType);
    // The text split as comma text (commas and spaces separate, double quotes
    // group); each entry without a name.
    void AddRecipients(const QString& AMailAdresses, TMSGrapRecientType aType);
    // Each line without a name; nothing for no list.
    void AddRecipients(const TStringList* AMailAdresses, TMSGrapRecientType aType);
    // Mail goes out through a TMSGraphSendmail on the application server.
    void SendMail(bool AsaveToSentItems) { Q_UNUSED(AsaveToSentItems); }

    // Created on first read.
    TMSGRaphItemBody* body();
    TMSGRaphRecipient* from();
    const QString& subject() const { return FSubject; }
    void Setsubject(const QString& value) { FSubject = value; }
    TMSGraphMessageImportance Importance() const;
    void SetImportance(TMSGraphMessageImportance value);

    int bccRecipientCount() const { return int(FbccRecipients.size()); }
    TMSGRaphRecipient* bccRecipients(int AIndex) const { return FbccRecipients.at(AIndex).get(); }
    int ccRecipientCount() const { return int(FccRecipients.size()); }
    TMSGRaphRecipient* ccRecipients(int AIndex) const { return FccRecipients.at(AIndex).get(); }
    int toRecipientCount() const { return int(FtoRecipients.size()); }
    TMSGRaphRecipient* toRecipients(int AIndex) const { return FtoRecipients.at(AIndex).get(); }
    int ReplyToCount() const { return int(FReplyTo.size()); }
    TMSGRaphRecipient* ReplyTo(int AIndex) const { return FReplyTo.at(AIndex).get(); }

    // Members in field order: "id", the four recipient arrays, "body",
    // "from", "subject", "importance"; an object not yet made is null.
    void ToJSon(TMSGraphJsonObject& AJO) const;
    QString ToJsonString(const TJsonOptions& AOptions = {}) const override;

private:
    using TRecipients = std::vector<std::unique_ptr<TMSGRaphRecipient>>;

    TRecipients FbccRecipients;
    TRecipients FccRecipients;
    TRecipients FtoRecipients;
    TRecipients FReplyTo;
    std::unique_ptr<TMSGRaphItemBody> FBody;
    std::unique_ptr<TMSGRaphRecipient> FFrom;
    QString FSubject;
    QString Fimportance;
};

class TENANTMODEL_EXPORT TMSGraphSendmail : public TMSGraphObject
{
    QUMO_CLASS(TMSGraphSendmail)
public:
    TMSGraphSendmail();
    ~TMSGraphSendmail() override;

    // Created on first read.
    TMSGraphMessage* _Message();
    bool saveToSentItems() const { return FsaveToSentItems; }
    void SetsaveToSentItems(bool value) { FsaveToSentItems = value; }

    // "message", then "saveToSentItems".
    void ToJSon(TMSGraphJsonObject& AJO) const;
    QString ToJsonString(const TJsonOptions& AOptions = {}) const override;

private:
    std::unique_ptr<TMSGraphMessage> FMessage;
    bool FsaveToSentItems = false;
};
