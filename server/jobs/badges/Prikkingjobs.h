#pragma once
// The registrations at card readers turned into absences and late arrivals.
//
// 140 "Omzetting prikkingen naar afwezigheden". Prepare data: [institution
//     id, the checked class ids as an id list's text ("3,17"), date, begin,
//     late-from and end as typed ("hh:nn", "  :  " when empty), absence
//     code, kind of times (1 each class's time window, 0 the three typed
//     times), half day (1 morning, 2 afternoon), reader-group mask (bit i:
//     readers of group i, RC_VLAGGEN)]. For every pupil with a career line
//     on the date in a checked class of the institution, the first
//     registration (CARDDATA of the pupil, CT_SOURCETYPE 1) at a reader of
//     the groups between begin and end of the window counts: none gives a
//     row of J_TYPERECORD 1 (absent), one at or after the late time a row
//     of J_TYPERECORD 2 (late) with its moment in J_LONGTEXT1. A class
//     window gives the times of the date's weekday and the half day asked
//     (registration from, start and end of the first lesson hour); a class
//     without one, or without times for that day, gives no rows. Typed
//     times count for the half day of the begin time. Rows: J_INTEGER1
//     LL_ID, J_INTEGER2 IU_ID, J_INTEGER3 the half day, J_INTEGER4 KL_ID,
//     J_TEXT1 name, J_TEXT2 first name, J_TEXT3 register number,
//     J_SHORTTEXT1 class code, J_SHORTTEXT2 the code of an absence already
//     on that half day (then J_BOOLEAN1 "-", else "+"). Prepare replaces
//     the job's rows and needs the read right of TAanwezigPrikkingForm.
//     Execute data: [institution id, kind of rows (1 absent, 2 late), date,
//     begin, late-from, end, absence code]: every row of that kind ticked
//     "+" without a code gets the code on its half day, as the range
//     manager's overwrite does, and then shows the code; all in one
//     transaction. Executing needs the edit right of TAanwezigPrikkingForm
//     and of the pupil's absences (TLeerlingAfwezigForm). Both return no
//     text: a problem is raised.

#include "serverjobs_export.h"

#include <QString>
#include <QTime>

class TEmbeddedServer;

namespace Prikkingjobs {

inline constexpr int JobOmzettingPrikkingen = 140;
inline constexpr int RecordAfwezig = 1;
inline constexpr int RecordTelaat = 2;

// A time typed as "hh:nn" (spaces for digits not typed are allowed around
// the digits, "8:05" too); an invalid time for any other text, the empty
// mask "  :  " included.
SERVERJOBS_EXPORT QTime TijdUitTekst(const QString& text);

SERVERJOBS_EXPORT void RegisterPrikkingJobs(TEmbeddedServer& server);

} // namespace Prikkingjobs
