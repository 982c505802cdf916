#pragma once
// The rules the ID-card screens apply, without widgets: times of a window
// shown and typed as "hh:nn", the thirty day fields of a detailed window
// with their captions, the filters of the window and class lists, the
// numbers of the card-reader groups and their mask, and when the check of
// the registrations may run.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

class TField;

namespace Kaartregels {

// The two kinds of time window (TV_TYPE and the radio group's index).
inline constexpr int VensterAlgemeen = 0;
inline constexpr int VensterGedetailleerd = 1;

// The edit mask of a window's times and the text of an empty time edit of
// the conversion screen, as the job receives it.
inline constexpr const char* TijdMasker = "##:##;_";
inline constexpr const char* LegeTijd = "  :  ";

// A time as a field value: day 0 (30 December 1899) at that time; null for
// an empty text or the empty mask. Raises the client error
// "'<text>' is geen geldige tijd" for a text that is no time of day.
QVariant TijdWaarde(const QString& text);
// "hh:nn" of a time field's value; "" for null.
QString TijdTekst(const QVariant& value);
// Makes the field show and take its time as "hh:nn".
void MaakTijdVeld(TField& field);
// The text of a masked time edit as the job receives it: hours and
// minutes two places each, spaces where nothing was typed ("  :  " when
// empty, " 8:05" for a single hour digit).
QString MaskTekst(const QString& text);

// The three times of a general window.
QStringList AlgemeneVelden();

struct TDagVeld
{
    QString Veld;        // TV_D1VMSTARTSCAN
    QString GridCaption; // Ma VM Vanaf
    QString Label;       // D1VM Vanaf
};
// The thirty times of a detailed window: Monday to Friday, morning then
// afternoon, each from, start and end.
const QList<TDagVeld>& DagVelden();

// The filter of the window list for a kind: "TV_TYPE = 1".
QString TypeFilter(int type);
// The filter of the class list: only classes with a window while the
// classes' windows are used; none otherwise.
QString KlasFilter(bool klasVensters);

// The code of reader group i (0 to 9): "GROEP3".
QString GroepCode(int group);
// The group number of a code of the table "CRGR": the trimmed code must
// contain "GROEP"; its first five characters go and the rest is the
// number; 99 when that is no number or the code has no "GROEP".
int GroepNummer(const QString& code);
// The mask of the ten check marks: bit i for mark i.
int GroepMasker(const QList<bool>& checked);
// The item text of a group: its description without "&".
QString GroepTekst(const QString& description);

// "&Nakijken leerlingen" may run: an institution, an absence code and a
// date chosen, and either the classes' windows used or all three times
// typed (each other than "  :  ").
bool NakijkenMogelijk(int isID, bool codeGekozen, bool datumGekozen, bool klasVensters, const QStringList& tijden);

// The period of a registration browse: both dates valid, each time empty
// or a time of day, and the end not before the start (the start at 00:00
// and the end at 23:59 without a time); a per-person screen also wants the
// end date not before the begin date. Gives the moments the providers get:
// the start at seconds 00, the end at seconds 59.
struct TPeriode
{
    bool Geldig = false;
    QDateTime Start;
    QDateTime Stop;
};
TPeriode Periode(const QDate& begin, const QString& beginTijd, const QDate& einde, const QString& eindTijd,
                 bool perPersoon);
// The question a per-institution browse asks before it fetches a long
// period: all readers above 7 days, one reader above 30; empty: none.
QString PeriodeVraag(const QDate& begin, const QDate& einde, bool alleLezers);

// The management of registrations: the school year before the one of the
// date, 1 September to 30 June.
std::pair<QDate, QDate> VorigSchooljaar(const QDate& date);

// --- late arrivals at the reception desk

// The half day of a moment: 1 (morning) before noon, else 2 (afternoon).
int Dagdeel(const QTime& time);
// "Voormiddag" or "Namiddag".
QString DagdeelTekst(int dagdeel);
// Whether an absence from `van`, half day `vanUur`, to `tot`, half day
// `totUur`, covers half day `dagdeel` of `datum`: a day strictly inside,
// the one day with either half day, its first day from its half day on, or
// its last day up to its half day.
bool DektDagdeel(const QDate& van, int vanUur, const QDate& tot, int totUur, const QDate& datum, int dagdeel);
// What "Reden te laat" starts with: the arrival time "hh:nn ".
QString RedenBegin(const QTime& time);
// The text message to the parents: "Te laat: <name> <first name>, reden:
// <reason trimmed>", at most 160 characters.
QString TelaatSms(const QString& naam, const QString& voornaam, const QString& reden);
inline constexpr int SmsVader = 0x100000;
inline constexpr int SmsMoeder = 0x200000;
// Whether the pupil's flags let a text message go to either parent.
bool SmsMogelijk(qint64 flags);
// The numbers the message goes to, father first: each parent flagged for
// text messages whose number is not blank, as stored.
QStringList SmsOntvangers(qint64 flags, const QString& vaderGsm, const QString& moederGsm);

} // namespace Kaartregels
