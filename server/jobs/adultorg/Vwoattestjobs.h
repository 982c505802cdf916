#pragma once
// The server jobs of the certificate structure of adult education: the
// requirements of one kind of certificate taken over from another, and a
// path of required modules copied.
//
// 332 "VWO Samenstellen VWO Attest" [VAT_ID, other VAT_ID, "+"/"-"]: every
//     path of the other kind of certificate is added to the first as a new
//     path, numbered after its own paths, with the same validity and the
//     same required modules. With "+" the first kind's own paths and their
//     modules are removed first (it begins again).
// 326 "VWO Kopieer Attest Pad" [VAP_ID]: the path is copied with its
//     validity and its required modules as a new path of the same kind of
//     certificate, numbered after its highest path.
//
// 332 needs the edit right of the certificates screen (TVWOAttestenForm),
// 326 that of the paths screen or of the required-modules screen.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Vwoattestjobs {

inline constexpr int JobSamenstellenAttest = 332;
inline constexpr int JobKopieerAttestPad = 326;

SERVERJOBS_EXPORT void RegisterVwoattestJobs(TEmbeddedServer& server);

} // namespace Vwoattestjobs
