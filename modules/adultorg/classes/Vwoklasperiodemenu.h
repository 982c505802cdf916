#pragma once
// The period items of the filter menu of the adult-education class lists
// (the class screen and the open classes).

#include "types/Admtypes.h"

#include <QList>

#include <functional>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace Vwoklasperiodemenu {

// Adds one checkable item per period, in the menu's order and in one group;
// the screen connects each to its choice of that period (ItemPeriode).
QList<QAction*> AddItems(QMenu* menu);

// The period of an item AddItems made.
TKlasPeriode ItemPeriode(const QAction* item);

// The button "Zet filter..." (SBFilter) and its menu (PMPeriode) with the
// period items; choosing one runs `kies` with its period as a user action.
// The screen may add items of its own to the menu.
QToolButton* FilterKnop(QWidget* parent, QMenu*& menu, QList<QAction*>& items,
                        std::function<void(TKlasPeriode)> kies);

} // namespace Vwoklasperiodemenu
