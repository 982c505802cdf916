#pragma once
// The rules of filling in an arts-school evaluation sheet, without widgets:
// when a period is open for entry, the check of points against a
// criterion's weight, the score text, the domain a pupil's list shows and
// the client filter of a teacher's list.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace Dkoevaluatiefiche {

// "Maximum punten mag niet groter zijn dan %s".
inline constexpr const char* MaximumPuntenFout = "Maximum punten mag niet groter zijn dan %s";
// Asked before unsaved input is left.
inline constexpr const char* GewijzigdVraag = "Dit scherm bevat gewijzigde gegevens.\rWenst u deze te bewaren?";
// The bit of IS_FLAGS that shows a pupil's other sheets beside the one
// being filled in.
inline constexpr int AndereFichesBit = 15;

// Whether entry is open at `nu` in a period whose dates are `van` and
// `tot`: from `van` at 0:00 until `tot` at 0:00. Without dates (both
// invalid) the period is closed.
bool PeriodeOpen(const QDateTime& nu, const QDate& van, const QDate& tot);

// A decimal number as the user types it ("20,5"); 0 for a text that is no
// number.
double Decimaal(const QString& tekst);

// The check of points against the weight of a numeric criterion, both as
// typed (a text that is no number counts as 0): the error text when the
// points exceed the weight, empty otherwise (also for empty points).
QString PuntenFout(const QString& punten, const QString& gewicht);

// The score "total/maximum" of a sheet; empty when both are empty.
QString Punten(const QVariant& totaal, const QVariant& maximum);

// The domains an institution offers (IS_FLAGS bits 4 to 7).
struct TDomeinen
{
    bool Beeldend = false; // B, bit 4
    bool Muziek = false;   // M, bit 5
    bool Woord = false;    // W, bit 6
    bool Dans = false;     // D, bit 7
};
TDomeinen Domeinen(int flags);
// The domain code of the buttons down: "3" for M, else "4" for W, "2" for D,
// "1" for B, "-1" when none.
QString DomeinTekst(bool beeldend, bool muziek, bool woord, bool dans);

// The client filter of a teacher's list on a subject and a class (-1 for
// none): "(IV_ID=n)", "(KL_ID=n)", both joined by " AND ", or empty.
QString LijstFilter(qint64 vak, qint64 klas);

} // namespace Dkoevaluatiefiche
