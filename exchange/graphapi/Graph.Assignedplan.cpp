/*
 * Describes the four properties of an assigned plan and registers the class for JSON during static
 * initialisation; the date crosses the description as a double, converted on the way in and out.
 */
#include "Graph.Assignedplan.h"

namespace Graph::Assignedplan {

TAssignedPlan::TAssignedPlan() = default;
TAssignedPlan::~TAssignedPlan() = default;
TAssignedPlans::TAssignedPlans() = default;
TAssignedPlans::~TAssignedPlans() = default;

QUMO_BEGIN_CLASS(TAssignedPlan, TGraphObject)
    .DateTime("assignedDateTime", [](const TAssignedPlan& o) { return Graph::Types::ToDateTime(o.assignedDateTime()); },
              [](TAssignedPlan& o, double v) { o.SetassignedDateTime(Graph::Types::FromDateTime(v)); })
    .String("capabilityStatus", &TAssignedPlan::capabilityStatus, &TAssignedPlan::SetcapabilityStatus)
    .String("service", &TAssignedPlan::service, &TAssignedPlan::Setservice)
    .String("servicePlanId", &TAssignedPlan::servicePlanId, &TAssignedPlan::SetservicePlanId)
QUMO_END_CLASS

namespace {
// The value is never read: the variable exists so that its initialiser runs the registration.
const bool planJson = Graph::Types::Describe<TAssignedPlan>().Done();
}

} // namespace Graph::Assignedplan
