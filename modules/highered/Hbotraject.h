#pragma once
// The rules of the nursing programme's trajectory screens, without
// widgets: the periods of the class list and of the pupil overview with
// the caption that names them, the lesson dates a class must keep within
// its organised unit, the free-field label a code names, the study-point
// total of an enrolment and the enrolment's flags.

#include "types/Admtypesperiodes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Hbotraject {

// Bits of HBI_FLAGS.
inline constexpr int FlagStandaardtraject = 1;
inline constexpr int FlagDiplomaHaalbaar = 2;
inline constexpr int FlagIspVerwerkt = 4;

struct TPeriode
{
    QDate Begin;
    QDate Einde;
};

// The dates of a class-list period around the work date: the school year
// (1 September of the work year to 31 August after it), its first semester
// (to 31 January) or second semester (1 February to 31 August), the work
// date itself, the custom dates as given, or the school year after or
// before.
TPeriode KlasPeriode(TKlasPeriode periode, const QDate& werkdatum, int werkjaar, const TPeriode& custom);

// The dates of a pupil-list period: the work date itself, the first or
// second semester, the current school year or the next one (as above).
TPeriode LlnPeriode(TLlnPeriode periode, const QDate& werkdatum, int werkjaar);

// "<wat> op datum 17/12/2026" for one day, else "<wat> gedurende periode
// 01/09/2026 tot 31/08/2027" ("Klassen", "Leerlingen").
QString PeriodeCaption(const QString& wat, const TPeriode& periode);

// Before a class is posted: its lessons must run within the organised
// unit's dates, else "Les van en tot moeten binnen de periode van het
// gekozen opleidingsonderdeel vallen." (a client error). A missing date
// counts as outside.
void CheckLesPeriode(const QDate& van, const QDate& tot, const QDate& start, const QDate& einde);

// The label a code of code table "HBVVC" names: the index, in `labels`,
// of the first name equal to the trimmed code in any case. Raises "Kon
// label "<code>" niet vinden." when none is.
int LabelIndex(const QString& code, const QStringList& labels);

// The sum of the study points of the lines; an empty value counts as 0.
int Studiepunten(const QList<QVariant>& punten);

// The flags after "Standaardtraject" changed to `standaard`: clearing it
// also clears "ISP verwerkt"; ticking it changes nothing else.
int StandaardtrajectGezet(int flags, bool standaard);

} // namespace Hbotraject
