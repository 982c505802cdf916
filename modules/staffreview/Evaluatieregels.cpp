/*
 * Works out date ranges, flag corrections, type names and the required-field check for
 * evaluations, in functions that keep no state. Periode turns a filter choice into a range around
 * the work date, and CheckVerplicht raises an error at the first empty field. The two functions
 * for a changed date mend a range in favour of the end that was edited.
 */
#include "Evaluatieregels.h"

#include "comn/Qumoutils.h"
#include "types/Dbchecks.h"

#include <QStringList>

namespace Evaluatieregels {

QStringList FilteringKeuzes()
{
    return {QStringLiteral("op werkdatum"), QStringLiteral("dit schooljaar"), QStringLiteral("voorbije 3 jaar")};
}

TPeriode Periode(TFiltering filtering, const QDate& werkdatum)
{
    switch (filtering) {
    case fDitSchooljaar:
        return SchooljaarPeriode(werkdatum);
    case fVoorbije3Jaar:
        // Starts three years before the work date itself, not at a school year's start, but runs
        // to the end of the current school year.
        return {werkdatum.addYears(-3), Dbchecks::GetSchooljaarEndExtFrom(werkdatum)};
    case fOpWerkdatum:
    default:
        return {werkdatum, werkdatum};
    }
}

TPeriode SchooljaarPeriode(const QDate& werkdatum)
{
    return {Dbchecks::GetSchooljaarStartFrom(werkdatum), Dbchecks::GetSchooljaarEndExtFrom(werkdatum)};
}

int GeldigeFlags(int flags)
{
    // The constants are bit positions, so each is shifted into a mask. A dependent flag is cleared
    // when the flag it needs is off.
    if ((flags & (1 << FlagWillekeurig)) == 0)
        flags &= ~(1 << FlagGroepTonen);
    if ((flags & (1 << FlagInTeVullenDoorLeraar)) == 0)
        flags &= ~(1 << FlagAlleenPersoneelslid);
    return flags;
}

QString TypeTekst(const QVariant& type)
{
    if (!type.isNull()) {
        switch (type.toInt()) {
        case TypeTest:
            return QStringLiteral("Test");
        case TypeVragenlijst:
            return QStringLiteral("Vragenlijst");
        default:
            break;
        }
    }
    return QStringLiteral("Foutief");
}

void CheckVerplicht(const QVariant& type, const QString& code, const QString& omschrijving, const QVariant& van,
                    const QVariant& tot)
{
    const auto leeg = [](const QVariant& value) { return value.isNull() || value.toString().isEmpty(); };
    if (leeg(type))
        Qumoutils::RaiseClientError(QStringLiteral("Type is een verplicht veld."));
    if (code.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Code is een verplicht veld."));
    if (omschrijving.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Omschrijving is een verplicht veld."));
    if (leeg(van))
        Qumoutils::RaiseClientError(QStringLiteral("Van is een verplicht veld."));
    if (leeg(tot))
        Qumoutils::RaiseClientError(QStringLiteral("Tot is een verplicht veld"));
}

TPeriode NieuwePeriode(const QDate& dag)
{
    // For 14 February 2024 this gives 1 to 29 February.
    return {QDate(dag.year(), dag.month(), 1), QDate(dag.year(), dag.month(), dag.daysInMonth())};
}

TPeriode NaVanGewijzigd(const QDate& van, const QDate& tot)
{
    // With van 10 May and tot 3 May both become 10 May. An invalid tot is filled from van.
    if (van.isValid() && (!tot.isValid() || van > tot))
        return {van, van};
    return {van, tot};
}

TPeriode NaTotGewijzigd(const QDate& van, const QDate& tot)
{
    if (tot.isValid() && van.isValid() && tot < van)
        return {tot, tot};
    return {van, tot};
}

} // namespace Evaluatieregels
