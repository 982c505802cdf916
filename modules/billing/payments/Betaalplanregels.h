#pragma once
// The rules of a pupil's payment plans and reduced tariffs that need no
// screen: which open invoices a plan takes in (and why one is left out),
// the texts of what is left out and of the total, how "Bereken restbedrag"
// lets the last instalments absorb the difference with the open balance,
// and the explanation and total of two discounts.

#include "rtl/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Betaalplanregels {

// What a plan covers: its main group and part account (-1: none), whether
// the dossier uses part accounts, and the part payment whose party it is
// for (-1: the pupil's own invoices).
struct TPlanScope
{
    qint64 Hoofdgroep = -1;
    bool Deeldossiers = false;
    qint64 Deeldossier = -1;
    qint64 Partij = -1;
};

// An open invoice of the pupil (provider "DSPIdenFacOpen"); ids -1 when
// empty.
struct TOpenFactuur
{
    QString Boek;
    QString HoofdgroepCode;
    qint64 Hoofdgroep = -1;
    qint64 Deeldossier = -1;
    qint64 Partij = -1;
    bool PlanOptie = true;
    int Jaar = 0;
    int Maand = 0;
    int Document = 0;
    Currency Totaal;
    Currency Betaald;
    Currency Saldo() const { return Totaal - Betaald; }
};

// The reason the plan leaves the invoice out, the first rule that does in
// this order: "andere hoofdgroep", "ander deeldossier", "deelbetaling andere
// partij", "deelbetaling", "optie betaalplan niet geactiveerd bij
// detailboek"; empty when the plan takes it in.
QString Uitsluiting(const TPlanScope& plan, const TOpenFactuur& factuur);
// "Het volgende openstaande document is niet opgenomen in de berekening,
// reden : <reason> : (<main group>) <book> <year>-<month> <number> (Bedrag
// <total>)[ (Betaald <paid>)]" and a line break.
QString Uitsluitingsbericht(const QString& reden, const TOpenFactuur& factuur);

struct TVerdeling
{
    Currency Totaal;
    QString Berichten;
    bool HeeftUitsluitingen = false;
};
// The total of the balances of the invoices the plan takes in, with the
// messages of the others.
TVerdeling Verdeel(const TPlanScope& plan, const QList<TOpenFactuur>& facturen);
// "Totaal te verdelen bedrag : " and the total.
QString Samenvatting(Currency totaal);

// "Bereken restbedrag": the instalment amounts (in date order) after the
// difference between the open balance and their sum is taken up from the
// last one back; none goes below 0.
QList<Currency> Restbedrag(const QList<Currency>& bedragen, Currency openstaand);

// The explanation of an article characteristic: "Alle artikelen" for "*",
// the letters joined with " of " for two or more, else nothing.
QString Kenmerkuitleg(const QString& kenmerk);
// "Totale korting : " and 100 - (100 - d1) x (100 - d2) / 100 (four
// decimals) when both percentages (whole numbers, 0 when no number) are not
// 0; else nothing.
QString Totalekorting(const QString& korting1, const QString& korting2);

// An amount in the general number format of the locale.
QString Getal(Currency bedrag);

} // namespace Betaalplanregels
