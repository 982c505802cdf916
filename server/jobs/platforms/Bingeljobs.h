#pragma once
// The check of what the school's own data reveals before a synchronisation
// with the Bingel learning platform. This server does not synchronise with
// the platform: the check turns the school's data into message rows and
// adds one red row saying that synchronisation is not available here.
//
// 472 "Bingel synchronisatie": data ['', institution, true, XML flag].
// Execute writes one job row per message (J_TYPERECORD 0): J_DATE1 the
// date of the run, J_INTEGER1 the institution, J_INTEGER2 the kind of
// check (1 institution, 2 class, 3 pupil), J_INTEGER3 the kind of message
// (1 red, 2 orange, 3 yellow, 4 green), J_INTEGER4 the pupil (-1 none),
// J_EXTRALONGTEXT1 the check, J_EXTRALONGTEXT2 the checked item's code or
// name, J_MEMO the message. No XML files are made, so the XML flag (which
// only user 0 may set) asks for nothing. Needs the read right on
// TBingelControleForm.

class TEmbeddedServer;

namespace Bingeljobs {

inline constexpr int JobBingelSynchronisatie = 472;

void RegisterBingelJobs(TEmbeddedServer& server);

} // namespace Bingeljobs
