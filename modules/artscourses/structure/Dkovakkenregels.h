#pragma once
// The rules of the arts-school subject screens, without widgets: the
// "Toon enkel..." choice on a flag word, the filters of the candidate
// lists and which organised subjects a class may be given.

#include <QDate>
#include <QString>

namespace Dkovakkenregels {

// "Toon enkel...": 0 "Alle", 1 "Actieve" (bit 0 clear), 2 "Niet actieve".
enum TToonEnkel : int { teAlle = 0, teActieve = 1, teNietActieve = 2 };

// Whether a row with this flag word shows under the choice.
bool ToonRij(int keuze, int flags);

// The filter of the official subjects for a typed text: empty for an
// empty text, `huidig` (left as it is) for a text of one or two
// characters, else the expression on OV_CODE and OV_OMSCHRIJVING with
// every single quote of the text doubled.
QString OffVakFilter(const QString& tekst, const QString& huidig);

// Whether the text is empty or occurs, without regard to case, in one of
// the values.
bool TekstIn(const QString& tekst, const QStringList& waarden);

// Whether an organised subject is offered to a class of the new decree:
// its official subject valid on `geldigVan` (an empty begin counts as
// the zero date, an empty end as still valid), active (bit 0 of its flags clear) and matching the
// search text on code or name.
bool KandidaatND(const QDate& begin, const QDate& einde, const QDate& geldigVan, int flags, const QString& tekst,
                 const QString& code, const QString& naam);

} // namespace Dkovakkenregels
