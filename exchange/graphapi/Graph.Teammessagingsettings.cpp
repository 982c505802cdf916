#include "Graph.Teammessagingsettings.h"

TTeamMessagingSettings::TTeamMessagingSettings() = default;
TTeamMessagingSettings::~TTeamMessagingSettings() = default;

QUMO_BEGIN_CLASS(TTeamMessagingSettings, TGraphObject)
    .Bool("allowChannelMentions", &TTeamMessagingSettings::allowChannelMentions,
          &TTeamMessagingSettings::SetallowChannelMentions)
    .Bool("allowOwnerDeleteMessages", &TTeamMessagingSettings::allowOwnerDeleteMessages,
          &TTeamMessagingSettings::SetallowOwnerDeleteMessages)
    .Bool("allowTeamMentions", &TTeamMessagingSettings::allowTeamMentions, &TTeamMessagingSettings::SetallowTeamMentions)
    .Bool("allowUserDeleteMessages", &TTeamMessagingSettings::allowUserDeleteMessages,
          &TTeamMessagingSettings::SetallowUserDeleteMessages)
    .Bool("allowUserEditMessages", &TTeamMessagingSettings::allowUserEditMessages,
          &TTeamMessagingSettings::SetallowUserEditMessages)
QUMO_END_CLASS

namespace {
const bool messagingSettingsJson = Graph::Types::Describe<TTeamMessagingSettings>().Done();
}
