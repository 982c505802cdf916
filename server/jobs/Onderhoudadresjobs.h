#pragma once
// Job 305 "Onderhoud adressen": a bulk conversion of the pupils' addresses,
// for administrators only.
//
// Job data of four integers: the action, a, b and the overwrite switch (1
// or 0).
// - 0: every address of type a (a TPAD code id) becomes of type b;
// - 1: every address "adres bij" a (a PLAA code id) becomes of type b;
// - 2, 3, 4: each pupil's address of type a (the type "AP", "AM" or "AV")
//   becomes his father's, mother's or guardian's address (LL_VADERADRES_FK,
//   LL_MOEDERADRES_FK, LL_VOOGDADRES_FK; the lowest id when he has several);
//   an address already linked stays unless the overwrite switch is 1.
// The target type may not be the official address type "O"; a and b must
// be codes of their types.

#include "qumoserver_export.h"

class TEmbeddedServer;

namespace Onderhoudadresjobs {

inline constexpr int JobOnderhoudAdressen = 305;
inline constexpr const char* NaarTypeO = "Naar type adres mag niet van het type 'O' zijn.";
inline constexpr const char* OngekendeTaak = "Ongekende taak";
inline constexpr const char* TypeOnbekend = "Kon type adres niet bepalen";
inline constexpr const char* EnkelBeheerder = "Onderhoud van adressen is enkel voor beheerders.";

QUMOSERVER_EXPORT void RegisterOnderhoudAdresJobs(TEmbeddedServer& server);

} // namespace Onderhoudadresjobs
