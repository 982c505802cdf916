#pragma once
// The arts-school attendance lists.
//
// Job 267 "DKO aanwezigheidslijsten": [IS_ID, IE_ID, 1 for a preview or 0,
// work date]. The model is the institution memo IE_ID of the institution.
// Preparing lists the teachers (teacher model) or classes (class model)
// with a course line in a class of the institution running on the date:
// record type 1, J_INTEGER1 the teacher or class, J_BOOLEAN1 "-" (ticked
// by the lists screen). Executing writes the list rows of the ticked ones
// (of all of them for a preview), record type 2, one per course line, in
// the model's order: J_INTEGER1 the teacher or class, J_INTEGER2 the pupil,
// J_INTEGER3 the row's place in the list, J_INTEGER4 the page (it grows
// where the page-break level's group changes), J_INTEGER5 the pupil's
// number (running on across subtitles or not, as the model says),
// J_BOOLEAN2 "+" on the first row of a subtitle group; J_TEXT1 the teacher
// or class, J_TEXT2..J_TEXT6 the values of interruptions 1 to 5, J_TEXT7
// and J_TEXT8 the pupil's name and first name, J_TEXT9 the subtitle (the
// interruption values joined), J_LONGTEXT1..J_LONGTEXT5 the extra fields.
// Both run under the rights of the attendance-list screens.

#include "serverjobs_export.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TEmbeddedServer;

namespace Dkoaanwlijstjobs {

constexpr int JobAanwezigheidslijsten = 267;

// The value of a grouping, sort or extra-field kind for one course line;
// `velden` holds the line's columns by name (VP_CODE, VP_NAAM,
// IV_NAAMGEBRUIKER, OPTIE, GRAAD, LEERJAAR, DLL_DAG, DLL_VAN, LL_NAAMSORT,
// LL_VOORNAAMSORT, LL_GESLACHT, FIN, DKV_FLAGS, SECTIE). `sorteren` gives
// the form that sorts (days and hours as numbers).
SERVERJOBS_EXPORT QString Waarde(const QString& soort, const QHash<QString, QString>& velden, bool sorteren);

SERVERJOBS_EXPORT void RegisterDkoaanwlijstJobs(TEmbeddedServer& server);

} // namespace Dkoaanwlijstjobs
