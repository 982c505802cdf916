#pragma once
// The jobs of the actions on an arts-school pupil's courses, each run
// without a job id under the rights of the courses screen
// (TDKOLeerlingCursussenForm), in one transaction:
//
// Job 298 "DKO klaswissel" [DKB_ID, the date of the change, KL_ID]: the
//   course line ends the day before the date and a copy of it runs in the
//   new class from the date up to the line's end, with the class's
//   establishment, its organised subject and its teacher where it has them.
// Job 280 "DKO herberekenen score vak leerling" [DKV_INUIT_FK, the official
//   subject, the group's year (AG_LEERJAAR_FKP), its option
//   (AG_DKOOPTIE_FKP)]: the score of every line of that subject in the
//   enrolment's options of that year and option is computed again from its
//   points: teacher and jury points over the sum of both maxima, in
//   hundredths of a percent; a line without maxima loses its score.
// Job 306 "Evaluatiefiche aanmaken vanuit cursus" [DKV_ID, the teacher, the
//   organised subject, DEM_ID]: a new evaluation sheet of the course after
//   the model; a sheet the course had (with its results) goes.

#include "serverjobs_export.h"

#include <QVariant>

class TEmbeddedServer;

namespace Dkocursusjobs {

constexpr int JobDKOKlaswissel = 298;
constexpr int JobDKOHerberekenScore = 280;
constexpr int JobDKOEvaluatiefiche = 306;

// The score in hundredths of a percent of the points (hundredths) and the
// maxima (whole points); null without maxima or without points.
SERVERJOBS_EXPORT QVariant BerekenScore(const QVariant& puntLeraar, const QVariant& maxLeraar,
                                        const QVariant& puntJury, const QVariant& maxJury);

SERVERJOBS_EXPORT void RegisterDkocursusJobs(TEmbeddedServer& server);

} // namespace Dkocursusjobs
