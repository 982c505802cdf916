/*
 * Publishes the two dates of a flag, converted to and from a double, and its status as a text,
 * then registers the class for JSON.
 */
#include "Graph.Followupflag.h"

TfollowupFlag::TfollowupFlag() = default;
TfollowupFlag::~TfollowupFlag() = default;

// The status names stand in the order of the enumerators: notFlagged is 0, complete 1, flagged 2.
// Keep both lists in step.
QUMO_BEGIN_CLASS(TfollowupFlag, TGraphObject)
    .DateTime("completedDateTime",
              [](const TfollowupFlag& o) { return Graph::Types::ToDateTime(o.completedDateTime()); },
              [](TfollowupFlag& o, double v) { o.SetcompletedDateTime(Graph::Types::FromDateTime(v)); })
    .DateTime("dueDateTime", [](const TfollowupFlag& o) { return Graph::Types::ToDateTime(o.dueDateTime()); },
              [](TfollowupFlag& o, double v) { o.SetdueDateTime(Graph::Types::FromDateTime(v)); })
    .Enum<TFollowupFlagStatus>("flagStatus", {"notFlagged", "complete", "flagged"}, &TfollowupFlag::flagStatus,
                               &TfollowupFlag::SetflagStatus)
QUMO_END_CLASS

namespace {
const bool followupFlagJson = Graph::Types::Describe<TfollowupFlag>().Done();
}
