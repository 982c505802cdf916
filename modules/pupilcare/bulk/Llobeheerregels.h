#pragma once
// The rules of the bulk management of interventions and guidance records:
// the default period, the action lists, when a run may start, the id lists
// of the chosen types and the question before the records change.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace Llobeheerregels {

struct TPeriode
{
    QDate Van;
    QDate Tot;
};

// The two school years before the one of the work date: from the start of
// the school year of (work date - 730 days) to the end of the school year
// of (work date - 365 days).
TPeriode StandaardPeriode(const QDate& werkdatum);

// The actions, their index is what the server gets; without levels only
// "Verwijderen".
QStringList ActiesBeheer(bool niveaus);
QStringList ActiesPerLeerling(bool niveaus);

// The level is asked for every action but deleting.
inline bool NiveauZichtbaar(int actie) { return actie > 0; }

// A run may start with something chosen and an action: deleting, or a
// level action with a level above `ondergrens` (-1 on the management
// screen, 0 on the per-pupil wizard).
bool KanUitvoeren(bool gekozen, int actie, int niveau, int ondergrens);

// A chosen guidance type with one of its subtypes (-1: records without
// subtype), or an intervention type (Subtype unused).
struct TTypeKeuze
{
    int Type = -1;
    int Subtype = -1;
};

// The text forms of the type ids and, at the same places, the subtype ids.
QString TypeIds(const QList<TTypeKeuze>& keuzes);
QString SubtypeIds(const QList<TTypeKeuze>& keuzes);

// The question before job 282 runs, with the prepared counters.
QString Bevestiging(int verwijderInterventies, int bijwerkenInterventies, int verwijderBegeleidingen,
                    int bijwerkenBegeleidingen);

// The to date when the user moves off it: never before the from date.
QDate TotNaVerlaten(const QDate& van, const QDate& tot);
// The from date when the user moves off it: never after the to date.
QDate VanNaVerlaten(const QDate& van, const QDate& tot);

// The to date job 379 gets: an empty one stands for no upper bound.
QDate TotVoorJob(const QDate& tot);

} // namespace Llobeheerregels
