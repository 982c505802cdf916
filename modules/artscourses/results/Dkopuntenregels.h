#pragma once
// The rules of the arts school's points entry per subject and per teacher:
// the data of job 230, the institution's domains, the row filter of the
// filter look-ups, the points on a common scale ("Ingave maximum"), the
// report's sort and the print parameters a report may take.

#include "rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Dkopuntenregels {

// The highest maximum a course line takes.
inline constexpr int MaxPunten = 300;

// The three modes of the screens.
enum class TModus : quint8 { mdPunten, mdControleMaximum, mdGeslaagd };

// The maximum action of job 230: 0 outside "Controle maximum"; there 3 when
// only empty maxima are filled, else 1.
int MaxActie(TModus modus, bool alleenLeeg);

// Job 230's nine values: mode 0 (subject) or 1 (teacher), the subject or
// teacher, 0 teacher's points or 1 jury, IS_ID, SC_ID, the work date, the
// maximum action, the maximum to set and 1 for pass marks.
struct TJobWaarden
{
    bool Leerkracht = false;
    int Sleutel = -1;
    bool Jury = false;
    int Instelling = -1;
    int School = -1;
    QDate Werkdatum;
    TModus Modus = TModus::mdPunten;
    bool AlleenLeeg = true;
    int Max = 0;
};
QVariantList JobData(const TJobWaarden& waarden);

// The domain filter of an institution's flag word: 0x10 only visual arts
// (code '1'); else 0x80 dance ('2'), 0x20 music ('3'), 0x40 word ('4');
// 0x200000 adds '5' in both cases. Empty: every domain.
QString DomeinFilter(int isFlags);

// One filter look-up: its field and its id (-1 when empty).
struct TFilterTerm
{
    QString Veld;
    qint64 ID = -1;
};
// "(FIELD=id)" of every look-up with an id of 0 or more, joined by " AND ".
QString RijFilter(const QList<TFilterTerm>& termen);

// "Ingave maximum": stored points shown on the common scale `ingaveMax`:
// points × ingaveMax / row maximum rounded to 4 decimals; "0" for a row
// maximum or a given maximum of 0; empty for no points.
QString ToonOpSchaal(const QVariant& punten, const QVariant& rijMax, int ingaveMax);
// A typed value on the common scale as stored: row maximum × value /
// ingaveMax rounded to 4 decimals, then to the field's 2 decimals; null for
// an empty text (nullopt). A given maximum of 0 or a text that is no number raises a
// client error.
std::optional<Currency> UitSchaal(const QString& tekst, const QVariant& rijMax, int ingaveMax);
// A typed value as stored in the individual view: the number rounded to
// the field's 2 decimals; nullopt for an empty text; a client error for a
// text that is no number.
std::optional<Currency> LeesPunten(const QString& tekst);
// A currency as the points field keeps it: 2 decimals.
Currency OpTweeDecimalen(Currency waarde);

// The report sort of the grid's sort ("A;B DESC"): the translations of the
// list in order, each of its first occurrence and without regard to case,
// then ";" as ","; the teacher screen skips the teacher and domain ones.
QString RapportSortering(const QString& sortering, bool leerkracht);
// "ORDER BY " and the sort, or "ORDER BY 1" without one.
QString OrderBy(const QString& sortering, bool leerkracht);

// Whether a print filter is "(1=1)" or terms "(FIELD=integer)" of the known
// fields joined by " AND ".
bool IsVeiligFilter(const QString& filter, const QStringList& velden);
// Whether an order is "ORDER BY 1" or "ORDER BY " and names, each a
// translation of the list or a field of `velden`, optionally "DESC"/"ASC".
bool IsVeiligeSortering(const QString& orderBy, const QStringList& velden);

// The row filter fields of the subject screen, in its order, and of the
// teacher screen.
QStringList FilterVeldenVak();
QStringList FilterVeldenLeerkracht();

} // namespace Dkopuntenregels
