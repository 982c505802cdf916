#pragma once
// The period items of the filter menu of the adult-education class lists
// (the class screen and the open classes).

#include "types/Admtypes.h"

#include <QList>

class QAction;
class QMenu;

namespace Vwoklasperiodemenu {

// Adds one checkable item per period, in the menu's order and in one group;
// the screen connects each to its choice of that period (ItemPeriode).
QList<QAction*> AddItems(QMenu* menu);

// The period of an item AddItems made.
TKlasPeriode ItemPeriode(const QAction* item);

} // namespace Vwoklasperiodemenu
