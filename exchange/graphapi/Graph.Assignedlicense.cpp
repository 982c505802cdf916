/*
 * Publishes skuId through the class description and registers disabledPlans separately as a string
 * array; both registrations run as static initialisers, before any caller needs them.
 */
#include "Graph.Assignedlicense.h"

namespace Graph::Assignedlicense {

TassignedLicense::TassignedLicense() = default;
TassignedLicense::~TassignedLicense() = default;
TassignedLicenses::TassignedLicenses() = default;
TassignedLicenses::~TassignedLicenses() = default;

QUMO_BEGIN_CLASS(TassignedLicense, TGraphObject)
    .String("skuId", &TassignedLicense::skuId, &TassignedLicense::SetskuId)
QUMO_END_CLASS

namespace {
const bool licenseJson = Graph::Types::Describe<TassignedLicense>().Done();
// The description above covers skuId only, so the list of plans depends on this registration.
const bool licenseArrays = Graph::Types::StringArray<TassignedLicense>("disabledPlans", &TassignedLicense::disabledPlans,
                                                                       &TassignedLicense::SetdisabledPlans);
} // namespace

} // namespace Graph::Assignedlicense
