#pragma once
// The rules of the arts-school browse screens, without widgets: which class
// screen the structure list offers on a work date, the teacher's
// description and the period the class and teacher prints cover.

#include <QDate>
#include <QString>
#include <QStringList>

namespace Dkobrowseregels {

// The two class screens of the structure list: the old decree's before
// the new decree starts (1 September 2018), the new decree's from then.
bool OudDecreetKlassen(const QDate& werkdatum);
bool NieuwDecreetKlassen(const QDate& werkdatum);

// Name and first name of a teacher joined by a blank.
QString LeerkrachtOmschrijving(const QString& naam, const QString& voornaam);

// A date as the prints receive it (the short date of the settings).
QString DatumTekst(const QDate& datum);

} // namespace Dkobrowseregels
