#pragma once
// A team member that is a user of the tenant, as Graph lists it.

#include "cloudapi_export.h"
#include "Graph.Conversationmember.h"

class CLOUDAPI_EXPORT TaadUserConversationMember : public TConversationMember
{
    QUMO_CLASS(TaadUserConversationMember)
public:
    TaadUserConversationMember();
    ~TaadUserConversationMember() override;

    const QString& email() const { return Femail; }
    void Setemail(const QString& value) { Femail = value; }
    const QString& tenantId() const { return FtenantId; }
    void SettenantId(const QString& value) { FtenantId = value; }
    const QString& userId() const { return FuserId; }
    void SetuserId(const QString& value) { FuserId = value; }

private:
    QString Femail;
    QString FtenantId;
    QString FuserId;
};
