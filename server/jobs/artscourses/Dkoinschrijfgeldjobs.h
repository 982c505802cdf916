#pragma once
// The official enrolment fee of an arts-school enrolment whose pupil paid
// it in another academy, and what deleting an enrolment takes with it.
//
// Job 469 "DKO inschrijfgeld andere academie": job data [DIU_ID, reduction
// attest (a "DKKA" code row), domain (a "DKDO" code row), delete (bool),
// empty].
//   Prepare (add mode): one job-data row with the fee the enrolment's
//   institution asks in the school year of the enrolment date for the
//   pupil's age under the reduction: J_CURRENCY1 the official fee,
//   J_CURRENCY2 the extra fee, J_CURRENCY3 the extra of dance, music or
//   word; J_INTEGER1 the DIU_ID, J_INTEGER2 the domain, J_INTEGER3 the
//   attest. The screen may change the two extras before it executes.
//   Execute, delete: the fee and the extra of the domain (types 0 and 1)
//   leave the enrolment's amounts due. Execute, add: the prepared official
//   fee becomes an amount due of type 0 with the attest, the two extras
//   together one of type 1, both of the domain; an enrolment that already
//   has the domain's official fee is refused.
// The job runs under the rights of the enrolments screen (TDKOInuitForm).
//
// Job 238 "DKO verandering attest reductie", run without a job id: data
// [DKT_ID, the new attest (a "DKKA" code row), false]. The amount due (an
// official fee, type 0, or an experiment fee, type 4) takes the attest; an
// official fee is recomputed as job 469 proposes it (the institution's
// tariff of the school year for the pupil's age under the attest, in the
// amount's domain). Under the rights of the payments screen
// (TDKOBetalingForm).
//
// Deleting an enrolment (INUIT) removes its arts-school part with it: the
// option enrolments and their course lines, the amounts due, the payments
// and the rented instruments, in the delete's transaction.

#include "serverjobs_export.h"

#include "rtl/Currency.h"

#include <QDate>

class TEmbeddedServer;

namespace Dkoinschrijfgeldjobs {

constexpr int JobInschrijfgeldAndereAcademie = 469;
constexpr int JobVeranderingAttestReductie = 238;

struct TVoorstel
{
    Currency Officieel;
    Currency Extra;
    Currency ExtraDMW;
};

// The fee of one tariff row (the eleven amounts of DKOINSCHRIJFGELD in the
// calculator's order) for a pupil born on the date, enrolled on the date,
// with the attest (-1 none) in the domain (its code, "1" to "5").
struct TTarief
{
    Currency JeugdVolledig, JeugdReductie, JeugdExtra, JeugdExtraReductie;
    Currency VolwassenVolledig, VolwassenReductie, VolwassenExtra, VolwassenExtraReductie;
    Currency ExtraMuziek, ExtraDans, ExtraWoord;
};
SERVERJOBS_EXPORT TVoorstel Bereken(const TTarief& tarief, const QDate& geboren, const QDate& ingeschreven,
                                    int attest, int attestNVT, int attestNiets, const QString& domeinCode);

SERVERJOBS_EXPORT void RegisterDkoinschrijfgeldJobs(TEmbeddedServer& server);

} // namespace Dkoinschrijfgeldjobs
