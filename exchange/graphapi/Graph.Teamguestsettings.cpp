#include "Graph.Teamguestsettings.h"

TTeamGuestSettings::TTeamGuestSettings() = default;
TTeamGuestSettings::~TTeamGuestSettings() = default;

QUMO_BEGIN_CLASS(TTeamGuestSettings, TGraphObject)
    .Bool("allowCreateUpdateChannels", &TTeamGuestSettings::allowCreateUpdateChannels,
          &TTeamGuestSettings::SetallowCreateUpdateChannels)
    .Bool("allowDeleteChannels", &TTeamGuestSettings::allowDeleteChannels, &TTeamGuestSettings::SetallowDeleteChannels)
QUMO_END_CLASS

namespace {
const bool guestSettingsJson = Graph::Types::Describe<TTeamGuestSettings>().Done();
}
