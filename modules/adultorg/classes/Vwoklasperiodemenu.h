#pragma once
// The period items of the filter menu of the adult-education class lists
// (the class screen and the open classes).

#include "types/Admtypes.h"

#include <QList>

#include <functional>

class QAction;
class QMenu;

namespace Vwoklasperiodemenu {

// Adds one checkable item per period, in the menu's order and in one group;
// an item runs what `action` gives for its period (the screen's guarded
// choice of that period).
QList<QAction*> AddItems(QMenu* menu, const std::function<std::function<void()>(TKlasPeriode)>& action);

} // namespace Vwoklasperiodemenu
