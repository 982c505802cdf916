/*
 * Stateless rules on dates, year filters and points. Dates are reduced to the calendar year in
 * which their school year starts, which the filters and row colours then compare. An unknown
 * moment raises, while an unknown filter means all years and null points give empty text.
 */
#include "Dkoverificatieregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Dkoverificatieregels {

namespace {

int Schooljaar(const QDate& datum)
{
    // A school year starts on 1 September: 31 August 2024 gives 2023, 1 September 2024 gives 2024.
    return datum.month() >= 9 ? datum.year() : datum.year() - 1;
}

} // namespace

int MomentVoor(const QDate& werkdatum, int werkjaar)
{
    // For work year 2023, 31 January 2024 still gives 0 and 1 February 2024 gives 1.
    return QDate(werkjaar + 1, 2, 1) <= werkdatum ? 1 : 0;
}

QDate Werkdatum(int moment, int werkjaar)
{
    switch (moment) {
    case 0:
        return QDate(werkjaar, 10, 1);
    case 1:
        return QDate(werkjaar + 1, 2, 1);
    default:
        Qumoutils::RaiseClientError(S("Interne fout: ongeldige verificatieperiode"));
    }
}

TJaren FilterJaren(int filter, const QDate& werkdatum)
{
    const int jaar = Schooljaar(werkdatum);
    const QDate eind(jaar + 1, 8, 31);
    switch (filter) {
    case 0:
        return {QDate(jaar, 9, 1), eind};
    case 1: {
        const int vorig = Schooljaar(werkdatum.addDays(-365));
        return {QDate(vorig, 9, 1), eind};
    }
    default:
        return {QDate(1900, 1, 1), QDate(2999, 12, 31)};
    }
}

QString FilterNaam(int filter)
{
    switch (filter) {
    case 0:
        return S("Dit schooljaar");
    case 1:
        return S("Dit en vorig schooljaar");
    default:
        return S("Alle schooljaren");
    }
}

QString Score(const QVariant& punten)
{
    if (punten.isNull() || !punten.isValid())
        return QString();
    return Sysutils::Format(S("%5.2f"), {punten.toDouble() / 100.0});
}

QString Punten(const QVariant& punten, const QVariant& maximum)
{
    if (punten.isNull() || !punten.isValid())
        return QString();
    // A null maximum also converts to 0 and so ends up at "/100"; 750 points with maximum 20 give
    // " 7.50/20".
    const int max = maximum.toInt();
    if (max == 0)
        return Sysutils::Format(S("%5.2f/100"), {punten.toDouble() / 100.0});
    return Sysutils::Format(S("%5.2f/%d"), {punten.toDouble() / 100.0, max});
}

QList<int> Jaarkleuren(const QList<QDate>& van, int werkjaar)
{
    QList<int> kleuren;
    int kleur = 2;
    int jaar = werkjaar;
    for (const QDate& datum : van) {
        const int dit = Schooljaar(datum);
        if (dit != jaar) {
            // With work year 2023, rows of 2023, 2022, 2022 and 2021 get 2, 1, 1 and 2.
            kleur = kleur == 2 ? 1 : 2;
            jaar = dit;
        }
        kleuren << kleur;
    }
    return kleuren;
}

} // namespace Dkoverificatieregels
