#pragma once
// The right half of the screens that link rows of a list to a master (the
// links of an official table, the units of a CVO selection): a vertical
// tool bar with ">" ("AToevoegen", adds the list's row) and "<"
// ("AVerwijderen", removes the linked row), and beside it the title
// ("LTitel") over the grid of the linked rows ("DBGSelectie"), where a
// double click removes.

#include <functional>

class QAction;
class QLabel;
class QWidget;
class TDataSource;
class TQumoDBgrid;

namespace Koppeldeel {

struct TKoppelDeel
{
    QWidget* Deel = nullptr;
    QAction* Toevoegen = nullptr;
    QAction* Verwijderen = nullptr;
    QLabel* Titel = nullptr;
    TQumoDBgrid* Selectie = nullptr;
};

// The half on `selectie`, made in `parent`; both actions run guarded.
TKoppelDeel Maak(QWidget* parent, TDataSource* selectie, std::function<void()> toevoegen,
                 std::function<void()> verwijderen);

} // namespace Koppeldeel
