#pragma once
// The texts of an enrolment moment of the older module and of its amounts,
// as its amounts-to-pay tab and its class change and early withdrawal
// dialogs show them: a short date and a typed one, an amount's type, the
// participant and training of the moment, and a fee's curriculum.
//
//     d.FieldByName("UB_TYPEBESCHRIJVING")->SetAsString(Ospbedragen::TypeBeschrijving(type));
//     details = Ospbedragen::CurriculumDetails(*curricula);   // the current row

#include <QDate>
#include <QString>
#include <QVariantList>

class TDataSet;

namespace Ospbedragen {

// A date as the user's short date format writes it; empty for none.
QString KorteDatum(const QDate& datum);
// A typed day ("dd/MM/yyyy", "d/M/yyyy" or with two-digit years, which
// fall in 1950 to 2049); invalid for anything else.
QDate LeesDatum(const QString& tekst);
// The text of an amount's type 0 to 2 (the official fee, a material
// purchase, the extra fee); empty for any other.
QString TypeBeschrijving(int type);
// The calculated fields LL_OMSCHRIJVING ("first name name - birth date")
// and OO_OPLEIDING ("description (code)") of a moment's info row.
void BerekenInfo(TDataSet& d);

// The fields of a curriculum row a fee's details are made of, in order.
extern const char* const cCurriculumVelden;
// "<from> - <to> in <trajectory> <class> : [<unit code>] <unit name>" of
// the values of cCurriculumVelden; a unit of the official unit "999999"
// (not known) is named after its administrative group.
QString CurriculumDetails(const QVariantList& waarden);
// The same of the current row of a curricula list.
QString CurriculumDetails(TDataSet& curricula);

} // namespace Ospbedragen
