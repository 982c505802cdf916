#pragma once
// The server's rules on what an adult-education centre organises: an
// organised training variant that is ready for Davinci ("+" in
// CIO_DAVINCIKLAAR) is never removed, whatever path the removal takes. The
// screens refuse it too; the server holds it for every client.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoaanbodjobs {

inline constexpr const char* KlaarVoorDavinciRefused =
    "Een ingerichte opleidingsvariant die klaar is voor DaVinci kan niet verwijderd worden.";

SERVERJOBS_EXPORT void RegisterVwoaanbodJobs(TEmbeddedServer& server);

} // namespace Vwoaanbodjobs
