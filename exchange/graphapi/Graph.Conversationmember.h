#pragma once
// A member of a team (a conversation member) bound to a user, with its
// roles, and the list of members a team holds.

#include "cloudapi_export.h"
#include "Graph.Directoryobject.h"

#include <QDateTime>

class CLOUDAPI_EXPORT TConversationMember : public TDirectoryObject
{
    QUMO_CLASS(TConversationMember)
public:
    TConversationMember();
    ~TConversationMember() override;

    // What binds the member to its user: an object id of 36 characters is
    // stored as the bind reference to that user on the Graph v1.0 base; any
    // other value is stored as given.
    const QString& GetUserID() const { return Fuserid; }
    void SetUserID(const QString& value);
    const QString& displayName() const { return FdisplayName; }
    void SetdisplayName(const QString& value) { FdisplayName = value; }
    const TGraphStringArray& roles() const { return Froles; }
    void Setroles(const TGraphStringArray& value) { Froles = value; }
    const QDateTime& visibleHistoryStartDateTime() const { return FvisibleHistoryStartDateTime; }
    void SetvisibleHistoryStartDateTime(const QDateTime& value) { FvisibleHistoryStartDateTime = value; }

    // Adds the role unless the member has it (ignoring case); true when
    // added.
    bool Addrole(const QString& aRole);
    // Whether the roles hold "owner" (ignoring case).
    bool IsOwner() const;

    QString GetODataType() const override;

private:
    QString Fuserid;
    QString FdisplayName;
    TGraphStringArray Froles;
    QDateTime FvisibleHistoryStartDateTime;
};

// An owning list of members.
class CLOUDAPI_EXPORT TConversationMembers : public TCollectionOf<TConversationMember>
{
public:
    TConversationMembers();
    ~TConversationMembers() override;
};
