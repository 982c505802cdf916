/*
 * Implements a team member that refers to its user by a bind reference and carries a list of
 * roles. SetUserID turns a bare object id into that reference, and the registrations at the end
 * publish it under Graph's annotation name, with the roles registered separately as a string
 * array.
 */
#include "Graph.Conversationmember.h"

TConversationMember::TConversationMember() = default;
TConversationMember::~TConversationMember() = default;

void TConversationMember::SetUserID(const QString& value)
{
    // Only the length decides. A GUID with hyphens has 32 digits and 4 hyphens, so 36 characters,
    // and becomes the base followed by /users('id'). A finished reference is longer than that, so
    // setting it again does not wrap it twice.
    if (value.size() == 36)
        Fuserid = Graph::Types::GraphV1Base() + QStringLiteral("/users('%1')").arg(value);
    else
        Fuserid = value;
}

bool TConversationMember::Addrole(const QString& aRole)
{
    // With "owner" present, adding "Owner" returns false and leaves the list unchanged. Setroles
    // replaces the whole list without this check.
    if (Froles.contains(aRole, Qt::CaseInsensitive))
        return false;
    Froles.append(aRole);
    return true;
}

bool TConversationMember::IsOwner() const
{
    return Froles.contains(QStringLiteral("owner"), Qt::CaseInsensitive);
}

QString TConversationMember::GetODataType() const
{
    return QStringLiteral("#microsoft.graph.aadUserConversationMember");
}

// The bind is published under a property name of its own: the subclass's
// "userId" would otherwise share its (case-insensitive) description.
QUMO_BEGIN_CLASS(TConversationMember, TDirectoryObject)
    .String("userBind", &TConversationMember::GetUserID,
            [](TConversationMember& o, const QString& v) { o.SetUserID(v); })
    .String("entityODataType", &TEntity::EntityODataType, &TEntity::SetEntityODataType)
    .String("displayName", &TConversationMember::displayName, &TConversationMember::SetdisplayName)
    .DateTime("visibleHistoryStartDateTime",
              [](const TConversationMember& o) { return Graph::Types::ToDateTime(o.visibleHistoryStartDateTime()); },
              [](TConversationMember& o, double v) {
                  // Goes through the setter like every read value, converting the double back to a
                  // QDateTime.
                  o.SetvisibleHistoryStartDateTime(Graph::Types::FromDateTime(v));
              })
QUMO_END_CLASS

TConversationMembers::TConversationMembers() = default;
TConversationMembers::~TConversationMembers() = default;

namespace {
// Graph binds a member to its user with the "user@odata.bind" annotation.
const bool memberJson = Graph::Types::Describe<TConversationMember>()
                            .Name("userBind", "user@odata.bind")
                            .Ignore("odataType")
                            .Name("entityODataType", "@odata.type")
                            .Done();
// Roles are absent from the class description above, so this line is what makes them known to the
// JSON mapping.
const bool memberArrays =
    Graph::Types::StringArray<TConversationMember>("roles", &TConversationMember::roles, &TConversationMember::Setroles);
} // namespace
