#pragma once
// The class of a typed course number, as the class-wise screens look it up
// to choose that class: the course search list (on "IS_ID" and "IMV_ID")
// must give the course, and its class must be among the classes shown.

#include <QString>

class TQumoClientDataSet;

namespace Vwocursusnummer {

// The class ("VWK_ID") of course `id` (typed as `nummer`) of institution
// `instelling`, read with `zoek`; raises "Er zijn voor het geselecteerde
// schooljaar geen cursussen beschikbaar", "Cursusnummer %s werd niet
// gevonden" or "Kon cursusnummer %s niet vinden in de getoonde lijst" (also
// while `klassen` is closed).
qint64 Klas(TQumoClientDataSet& zoek, int instelling, qlonglong id, const QString& nummer,
            TQumoClientDataSet& klassen);

} // namespace Vwocursusnummer
