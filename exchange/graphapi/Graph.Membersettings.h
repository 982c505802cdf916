#pragma once
// What members of a team may do with apps, channels, connectors and tabs.

#include "cloudapi_export.h"
#include "Graph.Types.h"

class CLOUDAPI_EXPORT TMemberSettings : public TGraphObject
{
    QUMO_CLASS(TMemberSettings)
public:
    TMemberSettings();
    ~TMemberSettings() override;

    bool allowAddRemoveApps() const { return FallowAddRemoveApps; }
    void SetallowAddRemoveApps(bool value) { FallowAddRemoveApps = value; }
    bool allowCreatePrivateChannels() const { return FallowCreatePrivateChannels; }
    void SetallowCreatePrivateChannels(bool value) { FallowCreatePrivateChannels = value; }
    bool allowCreateUpdateChannels() const { return FallowCreateUpdateChannels; }
    void SetallowCreateUpdateChannels(bool value) { FallowCreateUpdateChannels = value; }
    bool allowCreateUpdateRemoveConnectors() const { return FallowCreateUpdateRemoveConnectors; }
    void SetallowCreateUpdateRemoveConnectors(bool value) { FallowCreateUpdateRemoveConnectors = value; }
    bool allowCreateUpdateRemoveTabs() const { return FallowCreateUpdateRemoveTabs; }
    void SetallowCreateUpdateRemoveTabs(bool value) { FallowCreateUpdateRemoveTabs = value; }
    bool allowDeleteChannels() const { return FallowDeleteChannels; }
    void SetallowDeleteChannels(bool value) { FallowDeleteChannels = value; }

private:
    bool FallowAddRemoveApps = false;
    bool FallowCreatePrivateChannels = false;
    bool FallowCreateUpdateChannels = false;
    bool FallowCreateUpdateRemoveConnectors = false;
    bool FallowCreateUpdateRemoveTabs = false;
    bool FallowDeleteChannels = false;
};
