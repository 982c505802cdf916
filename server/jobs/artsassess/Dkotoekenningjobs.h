#pragma once
// The jobs that make the evaluation sheets of arts-school courses and move
// their points into the courses. A course is a course line (DKOLOOPBAAN)
// of an option running on the date; it has a sheet when its option has one
// in its organised subject (whoever the sheet's teacher is).
//
// Job 290 "DKO Evaluatiefiche seclectie fiches toekennen", executed on the
// screen's job id with the 24 values of the pupil selection (Dkoselectie-
// jobs.h): one row per course of the selected options whose line meets the
// line criteria (establishment, subject, teacher, class): J_INTEGER1 LL_ID,
// 2 IU_ID, 3 DKV_ID, 4 DKB_ID, 5 IV_ID, 6 the course's teacher, 7 the
// course's sheet; J_BOOLEAN2 "+" when it has one, J_BOOLEAN1 (assign) and
// J_BOOLEAN3 (remove) "-". The fourth value clears the earlier rows; a
// course is never listed twice.
// Job 286 "Toekennen evaluatiefiches leerlingen" [model, remove], executed
// on the same job id: a sheet after the model for the course's teacher per
// row ticked in J_BOOLEAN1 without a sheet, or (remove) the sheets with
// their results of the rows ticked in J_BOOLEAN3 with one.
// Job 288 "DKO Evaluatiefiche toekennen per ingericht vak" [institution,
// work date]: prepare lists the institution's courses on the date whose
// organised subject has a linked model and that have a teacher (J_INTEGER1
// to 6 as job 290, 7 the model; J_BOOLEAN2 "+" with a sheet); execute
// makes the sheets of the rows ticked in J_BOOLEAN1 that have none.
// Job 289 "DKO punten van evaluatiefiches overbrengen naar loopbaan"
// [institution, work date, administrative group, class, teacher; -1 for
// none]: prepare lists one row per numeric result of the sheets of the
// institution's models of the date's school year that meet the chosen
// group, the course's class and the sheet's teacher, and have a course:
// J_INTEGER1 LL_ID, 2 IU_ID, 3 the sheet's teacher, 4 DER_ID, 5 DEF_ID,
// 6 DKB_ID, 7 IV_ID, 8 DEC_ID, 9 DKV_ID, 10 the period. Execute sets the
// teacher points of each course of the rows to the listed results of
// criteria in the teacher total (flag bit 1) scaled to the course's
// DKB_MAXLERAAR against their weights, and the jury points (bit 2)
// likewise to DKB_MAXJURY; a course without that maximum, weight or
// result keeps those points.

#include "serverjobs_export.h"

#include <QVariant>

class TEmbeddedServer;

namespace Dkotoekenningjobs {

constexpr int JobFichesToekennen = 286;
constexpr int JobToekennenPerIngerichtVak = 288;
constexpr int JobPuntenOverbrengen = 289;
constexpr int JobSelectieFiches = 290;

// The points in hundredths of `punten` hundredths scored against a total
// weight `gewicht`, scaled to the whole-point maximum, halves to even;
// null when there is no maximum or weight.
SERVERJOBS_EXPORT QVariant GeschaaldePunten(qint64 punten, qint64 gewicht, const QVariant& maximum);

SERVERJOBS_EXPORT void RegisterDkotoekenningjobs(TEmbeddedServer& server);

} // namespace Dkotoekenningjobs
