#pragma once
// What the rows of a criterion mean, as the condition text the detail
// screen shows (never run: the server applies the rows itself), and the
// value kinds of the rows:
//
//     Criteriaquery::BouwQuery(*CDSDetail);   // "((LL_NAAM = 'Peeters') and (LL_ACTIEF = '+'))"
//
// Rows joined by "EN" form one group between parentheses; an "OF" row
// starts the next group; "Niet" negates one row.

#include <QString>
#include <QStringList>

class TDataSet;

namespace Criteriaquery {

// The value kinds of a row (CID_TYPE) and the editor each has.
enum TWaardeSoort
{
    wsTekst = 0,
    wsParameter = 1,
    wsDatum = 2,
    wsBedrag = 3,
    wsVerwijzing = 4,
    wsGetal = 5,
    wsJaNee = 6,
    wsInstellingParameter = 11
};

// The operators a row offers, "leeg" (empty) last.
QStringList Operatoren();
// The display names of the tables a criterion reads ("Leerling Fiche"), in
// their order, and the database table of one ("leerling"; empty when unknown).
QStringList TabelNamen();
QString DatabaseTabel(const QString& displayName);

// The condition text of the rows of a criterion dataset (its CID_ fields),
// in the order the dataset holds them; the cursor goes back where it was.
QString BouwQuery(TDataSet& rows);

} // namespace Criteriaquery
