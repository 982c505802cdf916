#pragma once
// The rules of the lesson moves of arts-school teachers, without widgets:
// the long date, the status texts, the 14-day and whole-group checks of a
// "naar" moment, the year filter of the list, the mail addresses a pupil
// chose and the texts of the mails to the pupils and the teacher.

#include "rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace Dkolesverplaatsingregels {

// The states of a move (DLV_STATUS).
enum TStatus : int { lvConcept = 0, lvAangevraagd = 1, lvGoedgekeurd = 2, lvGeweigerd = 3 };

// "Concept", "Aangevraagd", "Goedgekeurd", "Geweigerd"; "" for any other.
QString StatusTekst(int status);

// Weekday, day, month and year in lower-case Dutch: "maandag 1 januari 2024".
QString LangeDatum(const QDate& datum);

// Whether the "naar" date lies more than 14 whole days from the "van" date,
// in either direction.
bool BuitenVeertienDagen(const QDate& van, const QDate& naar);

// Whether the "naar" hours together make the "van" hours.
bool UrenGelijk(const Currency& van, const QList<Currency>& naar);

// The year filter of the list: 0 the work date's school year (filter and
// "Lesverplaatsingen van %s tot %s"), 1 all ("" and "Alle lesverplaatsingen").
struct TJaarFilter
{
    QString Filter;
    QString Titel;
};
TJaarFilter JaarFilter(int keuze, const QDate& werkdatum);

// The pupil's, the father's and the mother's address when the pupil's
// flags (LL_FLAGS) choose them: 0x1000000, 0x2000000, 0x4000000.
QString LeerlingEmail(const QString& adres, int flags);
QString VaderEmail(const QString& adres, int flags);
QString MoederEmail(const QString& adres, int flags);

// The pupils' mail: subject and body lines.
QString LeerlingOnderwerp(const QString& naam, const QString& voornaam);
QStringList LeerlingBody(const QString& naam, const QString& voornaam);

// The teacher's mail once the move is approved or refused.
QString PersoneelOnderwerp(const QString& vak, const QDate& datum, const QTime& van, const QTime& tot, int status);
QStringList PersoneelBody(const QString& vak, const QDate& datum, const QTime& van, const QTime& tot, int status,
                          const QString& weigering);

} // namespace Dkolesverplaatsingregels
