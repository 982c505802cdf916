#pragma once
// The bar above the adult-education lists that run over a period: the
// period's text, "Zet filter..." with the periods, and the course-number
// search.

#include "types/Admtypes.h"

#include <QList>

#include <functional>

class QAction;
class QDate;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace Vwoperiodebalk {

struct TBalk
{
    QWidget* Balk = nullptr;      // "PNPeriode"
    QLabel* Label = nullptr;      // "LPeriode"
    QToolButton* Filter = nullptr; // "SBFilter"
    QMenu* Menu = nullptr;        // "PMPeriode"
    QList<QAction*> Items;        // in the order of TKlasPeriode
    QToolButton* Zoek = nullptr;  // "SBZoek"
};

// The bar with the first five periods, or all seven with next and previous
// school year. `kies` gets a menu item's period, `huidige` gives the period
// ticked each time the menu opens, `zoek` is the search button's work; each
// runs guarded as a screen's action.
TBalk Maak(QWidget* parent, bool metVorigEnVolgend, std::function<void(TKlasPeriode)> kies,
           std::function<TKlasPeriode()> huidige, std::function<void()> zoek);

// "&Periode": asks the dates under the caption. False when cancelled: the
// dates stay and the menu's tick goes back to `huidige`.
bool VraagPeriode(QWidget* parent, const TBalk& balk, const char* titel, TKlasPeriode huidige, QDate& begin,
                  QDate& eind);

} // namespace Vwoperiodebalk
