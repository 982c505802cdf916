#pragma once
// Types the Diddit synchronisation screens share with the Diddit model, and
// the rule that picks the date a synchronisation looks at.

#include "schoolcore_export.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// What a Diddit identifier of the school database stands for.
enum class TDidditIDType { diLeerling, diPersoneel, diKlasgroep, diStudiegroep };

// Kinds of entries in the Diddit scheduler log.
enum class TDidditSchedulerLogType { ltStart, ltStop, ltActionCount, ltError, ltNormal, ltVerwijderingActies };

namespace Didditcommon {

// "Leerling", "Personeelslid", "Klasgroep", "Studiegroep".
SCHOOLCORE_EXPORT QString StrDidditType(TDidditIDType type);

// The date a synchronisation uses for "today". The platform knows no summer
// holidays: in July the school year that ended on 30 June is still the one to
// synchronise, in August the one that starts on 1 September already is. So a
// date in July becomes 30 June and one in August 1 September of the same year,
// both at midnight; any other date (and a null one) is returned as it is.
SCHOOLCORE_EXPORT QDate TheDidditDatum(const QDate& date);
SCHOOLCORE_EXPORT QDateTime TheDidditDatum(const QDateTime& dateTime);

} // namespace Didditcommon
