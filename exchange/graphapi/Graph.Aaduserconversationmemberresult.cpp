#include "Graph.Aaduserconversationmemberresult.h"

TAadUserConversationMemberResult::TAadUserConversationMemberResult() = default;
TAadUserConversationMemberResult::~TAadUserConversationMemberResult() = default;

QUMO_BEGIN_CLASS(TAadUserConversationMemberResult, TactionResultPart)
    .String("userId", &TAadUserConversationMemberResult::userId, &TAadUserConversationMemberResult::SetuserId)
QUMO_END_CLASS

namespace {
const bool memberResultJson = Graph::Types::Describe<TAadUserConversationMemberResult>().Done();
}
