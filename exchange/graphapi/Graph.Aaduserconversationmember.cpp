#include "Graph.Aaduserconversationmember.h"

TaadUserConversationMember::TaadUserConversationMember() = default;
TaadUserConversationMember::~TaadUserConversationMember() = default;

QUMO_BEGIN_CLASS(TaadUserConversationMember, TConversationMember)
    .String("email", &TaadUserConversationMember::email, &TaadUserConversationMember::Setemail)
    .String("tenantId", &TaadUserConversationMember::tenantId, &TaadUserConversationMember::SettenantId)
    .String("userId", &TaadUserConversationMember::userId, &TaadUserConversationMember::SetuserId)
QUMO_END_CLASS

namespace {
const bool aadMemberJson = Graph::Types::Describe<TaadUserConversationMember>().Done();
}
