#pragma once
// The result of adding one user in a bulk member addition.

#include "cloudapi_export.h"
#include "Graph.Actionresultpart.h"

class CLOUDAPI_EXPORT TAadUserConversationMemberResult : public TactionResultPart
{
    QUMO_CLASS(TAadUserConversationMemberResult)
public:
    TAadUserConversationMemberResult();
    ~TAadUserConversationMemberResult() override;

    const QString& userId() const { return FuserId; }
    void SetuserId(const QString& value) { FuserId = value; }

private:
    QString FuserId;
};
