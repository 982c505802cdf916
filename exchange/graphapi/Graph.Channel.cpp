/*
 * Publishes a channel's properties for JSON and implements lookup by display name in a channel
 * list. AddChannel builds on FindChannel, so both share one rule for when two names are equal.
 */
#include "Graph.Channel.h"

TBaseChannel::TBaseChannel() = default;
TBaseChannel::~TBaseChannel() = default;

QUMO_BEGIN_CLASS(TBaseChannel, TDirectoryObject)
QUMO_END_CLASS

TChannel::TChannel() = default;
TChannel::~TChannel() = default;

// TBaseChannel stores these values but its own description is empty; they are published at this
// level, through the accessors of the base class.
QUMO_BEGIN_CLASS(TChannel, TBaseChannel)
    .DateTime("createdDateTime", [](const TChannel& o) { return Graph::Types::ToDateTime(o.createdDateTime()); },
              [](TChannel& o, double v) { o.SetcreatedDateTime(Graph::Types::FromDateTime(v)); })
    .String("description", &TBaseChannel::description, &TBaseChannel::Setdescription)
    .String("displayName", &TBaseChannel::displayName, &TBaseChannel::SetdisplayName)
    .String("email", &TBaseChannel::email, &TBaseChannel::Setemail)
    .Bool("isFavoriteByDefault", &TBaseChannel::isFavoriteByDefault, &TBaseChannel::SetisFavoriteByDefault)
    .String("webUrl", &TBaseChannel::webUrl, &TBaseChannel::SetwebUrl)
QUMO_END_CLASS

TChannelList::TChannelList() = default;
TChannelList::~TChannelList() = default;

TChannel* TChannelList::FindChannel(const QString& aDisplayname) const
{
    // Scans in list order, so with duplicate display names the earliest channel wins.
    for (int i = 0; i < Count(); ++i) {
        TChannel* channel = Items(i);
        if (channel->displayName().compare(aDisplayname, Qt::CaseInsensitive) == 0)
            return channel;
    }
    return nullptr;
}

// Adding "General" and then "general" gives one channel: the second call returns the first object,
// which keeps the spelling "General".
TChannel* TChannelList::AddChannel(const QString& aDisplayname)
{
    if (TChannel* found = FindChannel(aDisplayname))
        return found;
    // The list owns the new channel; the caller gets a pointer to use, not to delete.
    TChannel* channel = Add();
    channel->SetdisplayName(aDisplayname);
    return channel;
}

namespace {
const bool baseChannelJson = Graph::Types::Describe<TBaseChannel>().Done();
const bool channelJson = Graph::Types::Describe<TChannel>().Done();
} // namespace
