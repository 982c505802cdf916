#pragma once
// What members of a team may do with messages and mentions.

#include "cloudapi_export.h"
#include "Graph.Types.h"

class CLOUDAPI_EXPORT TTeamMessagingSettings : public TGraphObject
{
    QUMO_CLASS(TTeamMessagingSettings)
public:
    TTeamMessagingSettings();
    ~TTeamMessagingSettings() override;

    bool allowChannelMentions() const { return FallowChannelMentions; }
    void SetallowChannelMentions(bool value) { FallowChannelMentions = value; }
    bool allowOwnerDeleteMessages() const { return FallowOwnerDeleteMessages; }
    void SetallowOwnerDeleteMessages(bool value) { FallowOwnerDeleteMessages = value; }
    bool allowTeamMentions() const { return FallowTeamMentions; }
    void SetallowTeamMentions(bool value) { FallowTeamMentions = value; }
    bool allowUserDeleteMessages() const { return FallowUserDeleteMessages; }
    void SetallowUserDeleteMessages(bool value) { FallowUserDeleteMessages = value; }
    bool allowUserEditMessages() const { return FallowUserEditMessages; }
    void SetallowUserEditMessages(bool value) { FallowUserEditMessages = value; }

private:
    bool FallowChannelMentions = false;
    bool FallowOwnerDeleteMessages = false;
    bool FallowTeamMentions = false;
    bool FallowUserDeleteMessages = false;
    bool FallowUserEditMessages = false;
};
