#pragma once
// What guests of a team may do with channels.

#include "cloudapi_export.h"
#include "Graph.Types.h"

class CLOUDAPI_EXPORT TTeamGuestSettings : public TGraphObject
{
    QUMO_CLASS(TTeamGuestSettings)
public:
    TTeamGuestSettings();
    ~TTeamGuestSettings() override;

    bool allowCreateUpdateChannels() const { return FallowCreateUpdateChannels; }
    void SetallowCreateUpdateChannels(bool value) { FallowCreateUpdateChannels = value; }
    bool allowDeleteChannels() const { return FallowDeleteChannels; }
    void SetallowDeleteChannels(bool value) { FallowDeleteChannels = value; }

private:
    bool FallowCreateUpdateChannels = false;
    bool FallowDeleteChannels = false;
};
