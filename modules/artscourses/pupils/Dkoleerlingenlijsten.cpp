/*
 * Answers questions for the pupil lists from one table of five domain buttons: the domain code of
 * the pressed button and whether an institution's flags include a button's domain. Both look rows
 * up by position, so button states and the `knop` index must follow the table's order. The period
 * and boolean functions are separate and use only their arguments.
 */
#include "Dkoleerlingenlijsten.h"

namespace Dkoleerlingenlijsten {

const std::array<TDomeinKnop, 5>& DomeinKnoppen()
{
    static const std::array<TDomeinKnop, 5> knoppen{{
        {"SBMuziek", "M", "Muziek", "3", 5},
        {"SBWoord", "W", "Woord", "4", 6},
        {"SBDans", "D", "Dans", "2", 7},
        {"SBBeeldend", "B", "Beeldende kunst", "1", 4},
        {"SBDomeinoverschrijdend", "O", "Domeinoverschrijdend", "5", 21},
    }};
    return knoppen;
}

QString DomeinCode(const QList<bool>& ingedrukt)
{
    const auto& knoppen = DomeinKnoppen();
    // Stops at the shorter of the two lists, so a short or empty list of states is allowed.
    for (qsizetype i = 0; i < ingedrukt.size() && i < qsizetype(knoppen.size()); ++i)
        if (ingedrukt.at(i))
            return QString::fromLatin1(knoppen.at(size_t(i)).Code);
    return QStringLiteral("-1");
}

bool DomeinIngericht(qint64 isFlags, int knop)
{
    if (knop < 0 || knop >= int(DomeinKnoppen().size()))
        return false;
    return (isFlags & (qint64(1) << DomeinKnoppen().at(size_t(knop)).Bit)) != 0;
}

TPeriode VolgendSchooljaar(const QDate& eindeWerkjaar)
{
    if (!eindeWerkjaar.isValid())
        return {};
    // Only the year of the end date counts: 30 June 2024 gives 1 September 2024 to 30 June 2025.
    const int jaar = eindeWerkjaar.year();
    return {QDate(jaar, 9, 1), QDate(jaar + 1, 6, 30)};
}

TPeriode DitJaarOfWerkdatum(bool ditJaar, const QDate& beginWerkjaar, const QDate& eindeWerkjaar,
                            const QDate& werkdatum)
{
    if (ditJaar)
        return {beginWerkjaar, eindeWerkjaar};
    return {werkdatum, werkdatum};
}

bool BoolTekst(const QString& tekst, bool standaard)
{
    const QString t = tekst.trimmed();
    if (t == QLatin1String("-1") || t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return standaard;
}

QString BoolTekst(bool waarde)
{
    // Both texts read back to the same value through the other BoolTekst, whatever its default.
    return waarde ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace Dkoleerlingenlijsten
