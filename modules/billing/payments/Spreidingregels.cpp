/*
 * Builds the texts around spread payments from plain values, without a dataset or a screen. The
 * test distribution walks the parties in list order and carries one running rest from share to
 * share, so the order of the parties decides the outcome.
 */
#include "payments/Spreidingregels.h"

#include "checks/Omrekening.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace {

QString Getal(Currency bedrag)
{
    return Sysutils::FloatToStr(bedrag.ToDouble());
}

} // namespace

namespace Spreidingregels {

QString Scopelabel(const QString& boek, bool hoofdgroepen, bool deeldossiers, const QString& deeldossier)
{
    QString tekst = boek + S(" ") + (hoofdgroepen ? S("+ overige detailboeken hoofdgroep") : S("+ overige detailboeken"));
    if (deeldossiers)
        tekst += S(" (enkel deeldossier ") + deeldossier + S(")");
    return tekst;
}

QString NietVerbonden(const QString& boek, int jaar, int maand, int document)
{
    return S("Volgende betaling is nog niet verbonden met een factuur. Wil eerst verbinden : ") + boek + S(" ")
           + QString::number(jaar) + S("-") + QString::number(maand).rightJustified(2, QLatin1Char('0')) + S(" ")
           + QString::number(document);
}

QStringList Testverdeling(const QList<TPartij>& partijen, Currency bedrag)
{
    QStringList regels;
    regels << S("Testvoorbeeld : ") + Getal(bedrag) + S(" euro verdelen over de meerdere partijen.") << QString();
    Currency rest = bedrag;
    // Half of the raw scale is 0.50, compared without a detour through double.
    const Currency drempel = Currency::FromRaw(Currency::Scale / 2);
    for (const TPartij& partij : partijen) {
        if (!partij.Actief)
            continue;
        Currency deel;
        // A percentage wins over a fixed amount, and a party with neither takes what is left at
        // its turn.
        if (partij.Procent != 0)
            deel = Omrekening::Afronding(Currency::FromDouble(bedrag.ToDouble() * partij.Procent / 100.0), 2);
        else if (partij.Bedrag != Currency())
            deel = partij.Bedrag;
        else
            deel = rest;
        rest -= deel;
        // Shares of 33.4, 33.4 and 33 percent of 100 leave 0.20 after the third, which becomes
        // 33.20. A fixed 120 on 100 leaves -20 and is cut back to 100.
        if (rest <= drempel) {
            deel += rest;
            rest = Currency();
        }
        regels << QString::number(partij.Volgnr) + S(". ") + partij.Naam.trimmed() + S(" : ") + Getal(deel);
    }
    regels << QString() << S("Restbedrag : ") + Getal(rest) + (rest != Currency() ? S(" (??" "?)") : QString());
    return regels;
}

} // namespace Spreidingregels
