/*
 * Supplies the pure rules of the bulk management screens, without widgets or state of its own. The
 * action functions hang together through the list index: 0 deletes, higher values change a level,
 * and a negative value means no choice. The id functions turn one list of choices into two texts,
 * and the date functions keep a period in order.
 */
#include "Llobeheerregels.h"

#include "comn/Idlist.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

namespace Llobeheerregels {

TPeriode StandaardPeriode(const QDate& werkdatum)
{
    // Work date 15 March 2025 gives 16 March 2023 for the start and 15 March 2024 for the end,
    // because 2024 has a leap day.
    return {Dbchecks::GetSchooljaarStartFrom(werkdatum.addDays(-730)),
            Dbchecks::GetSchooljaarEndFrom(werkdatum.addDays(-365))};
}

QStringList ActiesBeheer(bool niveaus)
{
    if (!niveaus)
        return {S("Verwijderen")};
    // "Verwijderen" stays first, as KanUitvoeren and NiveauZichtbaar take index 0 for deleting.
    return {S("Verwijderen"), S("Vertrouwelijkheidsniveau verzetten naar"), S("Vertrouwelijkheidsniveau verhogen met"),
            S("Inzageniveau verzetten naar"), S("Inzageniveau verhogen met"), S("Beide niveaus verzetten naar")};
}

QStringList ActiesPerLeerling(bool niveaus)
{
    if (!niveaus)
        return {S("Verwijderen")};
    // The first six actions keep the order of ActiesBeheer; lowering is added at the end as index
    // 6, so no earlier index shifts.
    return {S("Verwijderen"), S("Vertrouwelijkheidsniveau verzetten naar"), S("Vertrouwelijkheidsniveau verhogen met (+)"),
            S("Inzageniveau verzetten naar"), S("Inzageniveau verhogen met"), S("Beide niveaus verzetten naar"),
            S("Vertrouwelijkheidsniveau verlagen met (-)")};
}

bool KanUitvoeren(bool gekozen, int actie, int niveau, int ondergrens)
{
    // Deleting ignores the level. Level 0 passes with ondergrens -1 but not with ondergrens 0, and
    // action -1 is refused.
    return gekozen && (actie == 0 || (actie > 0 && niveau > ondergrens));
}

QString TypeIds(const QList<TTypeKeuze>& keuzes)
{
    TIDList ids;
    for (const TTypeKeuze& keuze : keuzes)
        ids.Add(keuze.Type);
    return ids.GetAsString();
}

QString SubtypeIds(const QList<TTypeKeuze>& keuzes)
{
    TIDList ids;
    // Same order as in TypeIds, since the two texts are matched by position.
    for (const TTypeKeuze& keuze : keuzes)
        ids.Add(keuze.Subtype);
    return ids.GetAsString();
}

QString Bevestiging(int verwijderInterventies, int bijwerkenInterventies, int verwijderBegeleidingen,
                    int bijwerkenBegeleidingen)
{
    return S("Interventies te verwijderen: %1,  bijwerken: %2\nBegeleidingen te verwijderen: %3,  bijwerken: %4\n \nData verwerken?")
        .arg(verwijderInterventies)
        .arg(bijwerkenInterventies)
        .arg(verwijderBegeleidingen)
        .arg(bijwerkenBegeleidingen);
}

QDate TotNaVerlaten(const QDate& van, const QDate& tot)
{
    // From 10 May and to 3 May give 10 May. An invalid QDate sorts before valid ones, so without
    // the isValid tests an empty to date would be filled in.
    return van.isValid() && tot.isValid() && van > tot ? van : tot;
}

QDate VanNaVerlaten(const QDate& van, const QDate& tot)
{
    return van.isValid() && tot.isValid() && van > tot ? tot : van;
}

QDate TotVoorJob(const QDate& tot)
{
    return tot.isValid() ? tot : QDate(2999, 12, 31);
}

} // namespace Llobeheerregels
