#pragma once
// The jobs that make a pupil's career lines and sibling links, for the
// enrolment wizard and the career tab.
//
// Job 7 "Aanmaak Loopbaan" (edit right on TInschrijvingsWizardForm or on
// TLoopbaanForm), job data [0 pupil, 1 enrolment, 2 class group, 3 subject
// package, 4 administrative group, 5 take over the counting data of the line
// before (a Boolean: "+"/"-" or true/false), 6 start date, 7 remove the
// enrolment's lines from the start date on (Boolean), 8 values of the new
// line, 9 values of its first history element], ids Null or 0 or less for
// none. The new line runs from the start date to the end of the enrolment,
// of the school year or the day before the enrolment's next line, whichever
// comes first; a line running on the start date ends the day before. Its
// first history element starts on the start date.
//
// Values 8 and 9 are comma-separated "FIELD=value" assignments of a fixed set
// of fields only (see ParseVelden); every value is bound as a parameter, and
// an unknown field or a value of the wrong form refuses the job.
//
// Job 8 "Alle broer zussen opzoeken" (edit right on TInschrijvingsWizardForm),
// job data [0 pupil, 1 brother or sister]: the pupil becomes the brother or
// sister of that pupil and of all his brothers and sisters, both ways; links
// that exist stay single.

#include "qumoserver_export.h"

#include <QList>
#include <QString>
#include <QVariant>

class TEmbeddedServer;

namespace Inschrijfwizardjobs {

inline constexpr int JobAanmaakLoopbaan = 7;
inline constexpr int JobBroerZussen = 8;

QUMOSERVER_EXPORT void RegisterInschrijfwizardJobs(TEmbeddedServer& server);

// One assignment of job 7's values.
struct TVeldWaarde
{
    QString Veld;
    QVariant Waarde;
    // LB_FLAGS: the bits are added to the line's flags.
    bool BinOr = false;
};

// Reads "FIELD=value,..." for the fields of the prefix "LB_" (value 8) or
// "HI_" (value 9); raises a server error naming what it does not accept.
QUMOSERVER_EXPORT QList<TVeldWaarde> ParseVelden(const QString& tekst, const QString& prefix);

} // namespace Inschrijfwizardjobs
