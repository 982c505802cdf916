#pragma once
// The rules of the contract and care views of a pupil's follow-up file,
// without widgets: the school tutors' names of a contract, the care area of
// a care-type code table, and the rows of a care area: each care type of
// the area with its item of the pupil (ACTIEF, DATUM, OPMERKING), and what
// saving such a row does to the pupil's care items.
//
//     Llozorgregels::VulZorgTypes(*codes, *types, *items);
//     types->BeforePost = [..](TDataSet& t) { Llozorgregels::BewaarZorgType(t, *items, 2, leerling, check); };

#include <QDate>
#include <QString>

#include <functional>

class TDataSet;

namespace Llozorgregels {

// "first name name": the first name, one space and the name (a tutor
// without a first name reads with a leading space).
QString BegeleiderNaam(const QString& voornaam, const QString& naam);

// The care area of a care-type code table: "TLZM" 1 (medical), "TLZL" 2
// (learning), "TLZS" 3 (social), "TLZE" 4 (emotional); -1 for any other.
int ZorgGebied(const QString& parmType);
// The code table of area 1 to 4, and its page caption ("Medisch",
// "Leerproblemen", "Sociaal", "Emotioneel"); empty for any other.
QString ZorgParmType(int gebied);
QString ZorgGebiedNaam(int gebied);

// Gives the rows of `types` (fields P_ID, ACTIEF, DATUM, OPMERKING among
// those of the code table) their item among `items` (the pupil's care items
// of the area: LZ_TYPE_FKP, LZ_DATUM, LZ_OPMERKING): active with the item's
// date (empty when it has none) and remark, else inactive and empty. The
// rows are posted; the cursor of `types` goes back to its first row.
void VulZorgTypes(TDataSet& types, TDataSet& items);

// Saves the care-type row being posted: when active and dated, `check` is
// asked about the row and the date first (it raises to refuse); then the
// item of the type is updated (date or empty, remark) or, when there is
// none, appended (area, pupil, type, remark, date when set); when inactive,
// the item of the type, if any, is deleted and DATUM and OPMERKING of the
// row are emptied. Each change of `items` is posted.
void BewaarZorgType(TDataSet& type, TDataSet& items, int gebied, int leerling,
                    const std::function<void(TDataSet& type, const QDate& datum)>& check);

} // namespace Llozorgregels
