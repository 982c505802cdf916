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
//
// Querying the register (a "raadpleging" the school placed, sent by the
// server's query sender): POST <address>/raadplegingen with a JSON body
//   {"raadpleging": n (the query id), "calltype": n,
//    "instellingsnummer": "...", "parameters": ["name=value", ...]}
// (the parameter lines as the school chose them, in their order) answered
// 200 with a JSON object whose "antwoord" is the answer's text: the lines
// the result screens read (all known enrolments: one JSON object a line;
// attendance, attendance totals and infant attendance: their text lines).
// Any other answer is a refusal, told as for a removal.

#include "qumoserver_export.h"

#include <QString>
#include <QStringList>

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

// The message every call raises while the link is not set; it names the
// setting that is missing.
QUMOSERVER_EXPORT QString NietBereikbaarMelding();

// One query to send.
struct TDiscimusRaadpleging
{
    qint64 ID = 0;
    int CallType = 0;
    QString Instellingsnummer;
    QStringList Parameters;
};

enum class TRaadpleegUitkomst
{
    Beantwoord,     // Tekst: the answer
    Geweigerd,      // the register refused: Status its HTTP status, Tekst why
    NietBereikbaar, // no connection (network, certificate, time-out): Tekst why
    NietIngesteld   // the link is not set (or its token unreadable): Tekst why
};

struct TRaadpleegAntwoord
{
    TRaadpleegUitkomst Uitkomst = TRaadpleegUitkomst::NietIngesteld;
    int Status = 0;
    QString Tekst;
};

// Sends the query through the link of the session's server; never raises:
// the outcome says what came of it (messages in Dutch).
QUMOSERVER_EXPORT TRaadpleegAntwoord Raadpleeg(TEmbeddedSession& session, const TDiscimusRaadpleging& raadpleging);

// Removes the record from the register through the link of the session's
// server; raises EServerError (in Dutch) when the register cannot be
// reached or refuses.
QUMOSERVER_EXPORT void VerwijderRecord(TEmbeddedSession& session, const TDiscimusRecord& record);

} // namespace Discimuslink
