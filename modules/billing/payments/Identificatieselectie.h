#pragma once
// The identifications a payment line can be booked on, as the financial
// document's detail screen and the bank statement screen list them: with
// target groups (the dossier's DS_USETARGETGROUPIG "+") those of the book's
// five target groups today, otherwise those of the work date's school year
// (the pupils enrolled from 30 June to 1 September); the quick-entry
// providers leave the address out.

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class TQumoClientDataSet;

namespace Identificatieselectie {

struct TKeuze
{
    bool Doelgroepen = false;
    bool Snelingave = false;
    // The book's target group in a DB_TARGETGROUP..._FK field (-1 for none).
    std::function<QVariant(const char* veld)> Doelgroep;
    QVariant Schooljaar;
    QDate Werkdatum;
    // The identifications of the work date only (the dataset's filter).
    bool Gefilterd = false;
    // The index the list is shown in; empty keeps the provider's order.
    QString Volgorde;
};

// Opens `identificaties` again on the provider and parameters of `keuze`.
void Open(TQumoClientDataSet& identificaties, const TKeuze& keuze);

} // namespace Identificatieselectie
