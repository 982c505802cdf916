/*
 * Publishes the address and the display name as string properties and registers the class for JSON
 * during static initialisation.
 */
#include "Graph.Emailaddress.h"

TEmailAddress::TEmailAddress() = default;
TEmailAddress::~TEmailAddress() = default;

QUMO_BEGIN_CLASS(TEmailAddress, TGraphObject)
    .String("address", &TEmailAddress::address, &TEmailAddress::Setaddress)
    .String("name", &TEmailAddress::name, &TEmailAddress::Setname)
QUMO_END_CLASS

namespace {
const bool emailAddressJson = Graph::Types::Describe<TEmailAddress>().Done();
}
