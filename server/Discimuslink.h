#pragma once
// The server's link to the department's pupil register (Discimus), the one
// place where the server's jobs reach the register itself.
//
// The link is set by four server settings (SERVERINSTELLING, written with
// TEmbeddedServer::SetServerSetting by whoever installs the server):
//   "DiscimusLinkURL"        the https address of the register's service;
//   "DiscimusLinkCAFile"     a PEM file of extra certificate authorities
//                            (a private certificate of the service);
//   "DiscimusLinkTokenFile"  a file holding the installation's access token,
//                            sent as a bearer token (the token itself is
//                            never stored in the database);
//   "DiscimusLinkTimeout"    seconds per call (30 when absent).
// Certificates and host names are always verified (TQumoRestClient); a
// token is never sent over plain http. Without an address the register
// cannot be reached: every call raises EServerError saying so, which is
// what the embedded server of a workstation answers.
//
// Removing a record: POST <address>/verwijderingen with a JSON body
//   {"recordtype": n, "sleutel": "...", "discimusId": n,
//    "instellingsnummer": "...", "soortProgramma": "..."}
// answered 200 or 204 when the record is gone; any other answer is a
// refusal, whose JSON "melding" (or the body's text) tells why.

#include "qumoserver_export.h"

#include <QString>

class TEmbeddedSession;

namespace Discimuslink {

// One record of the register to remove.
struct TDiscimusRecord
{
    int RecordType = 0;
    QString Sleutel;
    qint64 DiscimusID = 0;
    QString Instellingsnummer;
    QString SoortProgramma;
};

// The message every call raises while the link is not set.
QUMOSERVER_EXPORT QString NietBereikbaarMelding();

// Removes the record from the register through the link of the session's
// server; raises EServerError (in Dutch) when the register cannot be
// reached or refuses.
QUMOSERVER_EXPORT void VerwijderRecord(TEmbeddedSession& session, const TDiscimusRecord& record);

} // namespace Discimuslink
