#pragma once
// The statistics of the arts schools (documents A, D, E and F).
//
// Job 244 "DKO Statistieken": [SC_ID, reference date]. The option
// enrolments of the school's enrolments running on the date are counted
// into job-data rows:
// - record type 1, per administrative group (J_INTEGER1, grade J_INTEGER2 /
//   J_SHORTTEXT2, year J_INTEGER3 / J_SHORTTEXT3, code J_SHORTTEXT1, name
//   J_LONGTEXT1): fundable J_INTEGER4 (fundability "02" or "09" without an
//   exempted course line), 50% fundable J_INTEGER5 ("04"), fundable with
//   an exemption J_INTEGER8, regular first option J_INTEGER6 and second
//   option J_INTEGER7 (official options, by DKV_FLAGS bit 0);
// - record type 2, per age group (from J_INTEGER1 to J_INTEGER2, the age on
//   31 December): fundable men and women J_INTEGER4 / J_INTEGER5, regular
//   men and women J_INTEGER6 / J_INTEGER7, each pupil counted once;
// - record types 3 to 6, the enrolment fees of those enrolments: per
//   tariff (3) and per reduction attest (4) of the official fees, the same
//   of the experiment fees of temporary projects (5, 6): description
//   J_LONGTEXT1, tariff J_CURRENCY1, amount J_CURRENCY2, fees per domain
//   (J_INTEGER1 visual arts, J_INTEGER2 music, J_INTEGER3 word, J_INTEGER4
//   dance, J_INTEGER8 cross-domain), total J_INTEGER5, order J_INTEGER6,
//   the attest J_INTEGER7.
// The job runs under the statistics screen's rights.

#include "serverjobs_export.h"

#include <QDate>
#include <QList>

class TEmbeddedServer;

namespace Dkostatistiekjobs {

constexpr int JobDKOStatistieken = 244;

// The age on 31 December of the school year of the date: the year of the
// 1 September that starts it minus the year of birth.
SERVERJOBS_EXPORT int LeeftijdOp3112(const QDate& geboortedatum, const QDate& datum);

struct TLeeftijdsgroep
{
    int Vanaf;
    int Tot;
};
// The age groups of document E, youngest first.
SERVERJOBS_EXPORT QList<TLeeftijdsgroep> Leeftijdsgroepen();

SERVERJOBS_EXPORT void RegisterDkostatistiekJobs(TEmbeddedServer& server);

} // namespace Dkostatistiekjobs
