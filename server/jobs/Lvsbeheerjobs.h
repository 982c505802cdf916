#pragma once
// The server's rules on the roles and types of pupil tracking, whichever
// provider a change comes through:
//
// - the code of an official role (LVR_TYPERECORD "O") is never changed:
//   "De code van een officieel record mag niet gewijzigd worden";
// - no role both writes (LVT_ROLLEN) and only reads (LVT_LEESROLLEN) a
//   type: "Lezen en schrijven kan niet beide gezet zijn voor %s" with the
//   description of the first such role.

#include "qumoserver_export.h"

#include <QString>

class TEmbeddedServer;

namespace Lvsbeheerjobs {

inline constexpr const char* OfficieleCodeRefused = "De code van een officieel record mag niet gewijzigd worden";
inline constexpr const char* LezenEnSchrijvenRefused = "Lezen en schrijven kan niet beide gezet zijn voor %s";

QUMOSERVER_EXPORT void RegisterLvsbeheerJobs(TEmbeddedServer& server);

} // namespace Lvsbeheerjobs
