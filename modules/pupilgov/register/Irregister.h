#pragma once
// The numbers behind the register per capacity: the free places of a
// capacity (in total, for indicator pupils and for the others), their text
// in the capacity tree, and whether a change of staying pupils fits a
// capacity on the way up the tree.

#include <QString>
#include <QVariant>

namespace Irregister {

// The counts of one capacity row; a null count counts as 0.
struct TTelling
{
    QVariant Aantal;
    QVariant AantalIndicator;
    QVariant Zittend;
    QVariant ZittendIndicator;
    QVariant Ingeschreven;
    QVariant IngeschrevenIndicator;

    int AantalVrij() const;          // places - staying - registered
    int AantalIndVrij() const;       // the same for indicator pupils
    int AantalNietIndVrij() const;   // the total free minus the indicator free
    bool HeeftIndicatorPlaatsen() const;
};

// "12 vrij", "volzet" or "3 teveel".
QString VrijTekst(int aantal);

enum class TZittendenUitkomst
{
    zuGoed,
    zuTeWeinigZittenden, // the change leaves fewer than no staying pupils
    zuTeVeel             // the change takes more than the free places
};

// Whether `wijziging` staying pupils (negative: fewer), indicator pupils or
// not, fit the capacity. A capacity without indicator places looks at its
// totals; with indicator places an indicator change looks at the
// indicator counts and another change at the counts of the others.
TZittendenUitkomst TestZittenden(const TTelling& telling, int wijziging, bool indicator);

// The refusal when a capacity on the path has too few staying pupils.
QString TeWeinigZittenden();

} // namespace Irregister
