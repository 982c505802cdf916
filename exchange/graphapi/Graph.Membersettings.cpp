#include "Graph.Membersettings.h"

TMemberSettings::TMemberSettings() = default;
TMemberSettings::~TMemberSettings() = default;

QUMO_BEGIN_CLASS(TMemberSettings, TGraphObject)
    .Bool("allowAddRemoveApps", &TMemberSettings::allowAddRemoveApps, &TMemberSettings::SetallowAddRemoveApps)
    .Bool("allowCreatePrivateChannels", &TMemberSettings::allowCreatePrivateChannels,
          &TMemberSettings::SetallowCreatePrivateChannels)
    .Bool("allowCreateUpdateChannels", &TMemberSettings::allowCreateUpdateChannels,
          &TMemberSettings::SetallowCreateUpdateChannels)
    .Bool("allowCreateUpdateRemoveConnectors", &TMemberSettings::allowCreateUpdateRemoveConnectors,
          &TMemberSettings::SetallowCreateUpdateRemoveConnectors)
    .Bool("allowCreateUpdateRemoveTabs", &TMemberSettings::allowCreateUpdateRemoveTabs,
          &TMemberSettings::SetallowCreateUpdateRemoveTabs)
    .Bool("allowDeleteChannels", &TMemberSettings::allowDeleteChannels, &TMemberSettings::SetallowDeleteChannels)
QUMO_END_CLASS

namespace {
const bool memberSettingsJson = Graph::Types::Describe<TMemberSettings>().Done();
}
