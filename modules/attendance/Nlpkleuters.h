#pragma once
// What the day and the week screen reporting the presence of toddlers not
// of compulsory school age share: the school years they report for, the
// classes of an institution that have such toddlers, and the check that
// every class to report has its class calendar.

#include <QString>

#include <functional>

class TQumoClientDataSet;
class TQumoDBForm;

namespace Nlpkleuters {

// The department receives absences instead from the school year after this
// one on.
inline constexpr int LaatsteSchooljaar = 2018;

// The refusal of school years from 2019-2020 on (per day and per week).
QString TeLaatTekst();

// The classes with such toddlers ("CDSKlassen"), sorted on their code.
TQumoClientDataSet* CreateKlassen(TQumoDBForm& form);
// Opens the classes of the institution in the school year.
void OpenKlassen(TQumoClientDataSet& klassen, int sjID, qint64 isID);

// Without a class calendar no half day can be judged: every class of
// `klassen` (`alle`) or class `klas` needs one. Else `beginstand` runs and
// the error names what is missing.
void ControleerKlaskalenders(TQumoClientDataSet& klassen, bool alle, qint64 klas,
                             const std::function<void()>& beginstand);

} // namespace Nlpkleuters
