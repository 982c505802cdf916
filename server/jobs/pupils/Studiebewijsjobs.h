#pragma once
// The jobs that copy a standard onto a certificate.
//
// 256 "Toevoegen clausulering details": data [TC_ID, GT_ID]. Replaces the
//     clause rows of the certificate (GETUIGSCHRIFTCLAUSULERING) by the rows
//     of the standard clause (STANDAARDCLAUSULERINGDETAIL of the fixed text
//     TC_ID).
// 490 "Toevoegen specificatiedetails": data [SP_ID, GT_ID]. Replaces the
//     excluded basic options and packages of the certificate
//     (GETUIGSCHRIFTSPECIFICATIE) by those of the standard exclusion list.
//
// Both need the edit, insert and delete rights on TLeerlingGetuigschriftForm
// (the certificate tab that owns these rows) and run in one transaction;
// an unknown certificate or standard fails with its id and leaves the rows
// as they were.

#include "serverjobs_export.h"

class TEmbeddedServer;

namespace Studiebewijsjobs {

inline constexpr int JobToevoegenClausuleringDetails = 256;
inline constexpr int JobToevoegenSpecificatieDetails = 490;

SERVERJOBS_EXPORT void RegisterStudiebewijsJobs(TEmbeddedServer& server);

} // namespace Studiebewijsjobs
