#pragma once
// The rules of a pupil's spread payments that need no screen: the scope
// label of the spreading screens, the text of a payment that settles no
// invoice yet and the test distribution of an amount over the paying
// parties.

#include "rtl/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Spreidingregels {

// Book code, then the scope: "+ overige detailboeken" (without main groups)
// or "+ overige detailboeken hoofdgroep", and with part accounts
// " (enkel deeldossier <code>)".
QString Scopelabel(const QString& boek, bool hoofdgroepen, bool deeldossiers, const QString& deeldossier);

// "Volgende betaling is nog niet verbonden met een factuur. Wil eerst
// verbinden : " with book, year-month (two digits) and document.
QString NietVerbonden(const QString& boek, int jaar, int maand, int document);

struct TPartij
{
    int Volgnr = 0;
    double Procent = 0;
    Currency Bedrag;
    bool Actief = true;
    QString Naam;
};

// The lines of the test distribution of `bedrag` over the parties in their
// order: a share is the percentage of the amount (two decimals), else the
// fixed amount, else the whole rest; a rest of 0.50 or less (negative
// included) goes to the share that leaves it. Amounts in the general number
// format of the locale.
QStringList Testverdeling(const QList<TPartij>& partijen, Currency bedrag = Currency(100));

} // namespace Spreidingregels
