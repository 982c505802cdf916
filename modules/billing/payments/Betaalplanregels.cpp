/*
 * Decides which open invoices count towards a payment plan, adds up their balances and works out
 * the texts and amounts shown with it. Verdeel passes the invoices one by one through Uitsluiting:
 * an empty reason adds the balance to the total, another reason becomes a line of text. That total
 * can then go to Restbedrag as the open balance. The functions keep no state, so a result depends
 * on the arguments and, for amounts in texts, on the number format.
 */
#include "payments/Betaalplanregels.h"

#include "checks/Omrekening.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Betaalplanregels {

QString Getal(Currency bedrag)
{
    return Sysutils::FloatToStr(bedrag.ToDouble());
}

QString Uitsluiting(const TPlanScope& plan, const TOpenFactuur& factuur)
{
    if (factuur.Hoofdgroep != plan.Hoofdgroep)
        return S("andere hoofdgroep");
    if (plan.Deeldossiers && factuur.Deeldossier != plan.Deeldossier)
        return S("ander deeldossier");
    // A part payment plan takes in its own party's invoices, while a plan with party -1 takes in
    // those without a party, so an invoice never falls under both kinds.
    if (plan.Partij != -1 && factuur.Partij != plan.Partij)
        return S("deelbetaling andere partij");
    if (plan.Partij == -1 && factuur.Partij != -1)
        return S("deelbetaling");
    if (!factuur.PlanOptie)
        return S("optie betaalplan niet geactiveerd bij detailboek");
    return {};
}

QString Uitsluitingsbericht(const QString& reden, const TOpenFactuur& factuur)
{
    QString tekst = S("Het volgende openstaande document is niet opgenomen in de berekening") + S(", reden : ") + reden
                    + S(" : ");
    if (!factuur.HoofdgroepCode.isEmpty())
        tekst += S("(") + factuur.HoofdgroepCode + S(") ");
    tekst += factuur.Boek + S(" ") + QString::number(factuur.Jaar) + S("-")
             + QString::number(factuur.Maand).rightJustified(2, QLatin1Char('0')) + S(" ")
             + QString::number(factuur.Document) + S(" (") + S("Bedrag") + S(" ") + Getal(factuur.Totaal) + S(")");
    if (factuur.Betaald != Currency())
        tekst += S(" (") + S("Betaald") + S(" ") + Getal(factuur.Betaald) + S(")");
    return tekst + S("\n");
}

TVerdeling Verdeel(const TPlanScope& plan, const QList<TOpenFactuur>& facturen)
{
    TVerdeling verdeling;
    for (const TOpenFactuur& factuur : facturen) {
        const QString reden = Uitsluiting(plan, factuur);
        if (reden.isEmpty()) {
            verdeling.Totaal += factuur.Saldo();
            continue;
        }
        verdeling.Berichten += Uitsluitingsbericht(reden, factuur);
        verdeling.HeeftUitsluitingen = true;
    }
    return verdeling;
}

QString Samenvatting(Currency totaal)
{
    return S("Totaal te verdelen bedrag : ") + Getal(totaal);
}

QList<Currency> Restbedrag(const QList<Currency>& bedragen, Currency openstaand)
{
    QList<Currency> result = bedragen;
    Currency verschil = openstaand;
    for (const Currency& bedrag : bedragen)
        verschil -= bedrag;
    // With 100, 100, 50 and an open balance of 180 the difference is -70: the last amount becomes
    // 0, -20 moves on and the middle one becomes 80. A positive difference lands wholly on the
    // last amount. What is left after the first amount is dropped, and an empty list stays empty.
    for (qsizetype i = result.size() - 1; i >= 0 && verschil != Currency(); --i) {
        const Currency nieuw = result.at(i) + verschil;
        if (nieuw >= Currency()) {
            result[i] = nieuw;
            break;
        }
        result[i] = Currency();
        verschil = nieuw;
    }
    return result;
}

QString Kenmerkuitleg(const QString& kenmerk)
{
    if (kenmerk == QLatin1String("*"))
        return S("Alle artikelen");
    if (kenmerk.size() < 2)
        return {};
    QStringList letters;
    for (const QChar letter : kenmerk)
        letters << QString(letter);
    return letters.join(S(" of "));
}

QString Totalekorting(const QString& korting1, const QString& korting2)
{
    bool ok1 = false;
    bool ok2 = false;
    qint64 d1 = korting1.trimmed().toLongLong(&ok1);
    qint64 d2 = korting2.trimmed().toLongLong(&ok2);
    if (!ok1)
        d1 = 0;
    if (!ok2)
        d2 = 0;
    // With 10 and 20 the sum below takes 90 x 80 = 7200 hundredths, or 72, from 100 and gives 28.
    if (d1 == 0 || d2 == 0)
        return {};
    // 100 - (100 - d1) x (100 - d2) / 100, exact in units of 1/10000.
    const Currency totaal = Currency::FromRaw(100 * Currency::Scale - (100 - d1) * (100 - d2) * (Currency::Scale / 100));
    return S("Totale korting : ") + Getal(Omrekening::Afronding(totaal, 4));
}

} // namespace Betaalplanregels
