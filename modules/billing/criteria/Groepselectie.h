#pragma once
// The "Groepen" page that the group-wise billing runs share: job 202's group
// rows ticked in a grid (J_BOOLEAN1), their count, and "Selectie alles" and
// "Selectie niets".

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TDataSet;
class TDataSource;
class TQumoDBgrid;

namespace Groepselectie {

// Ticks or clears J_BOOLEAN1 on every row. Each changed row is posted on its
// own, so that a handler after posting (job 202's group toggle) sees it; the
// cursor ends on the first row.
void ZetAlles(TDataSet& rijen, bool aan);

struct TGroepenPagina
{
    QWidget* Pagina = nullptr;
    QLabel* Aantal = nullptr;          // "LBAantalGroepen", beside the title
    TQumoDBgrid* Grid = nullptr;       // "GRGroepen"
    QPushButton* Alles = nullptr;      // "BTGroepenAlles"
    QPushButton* Niets = nullptr;      // "BTGroepenNiets"
    QHBoxLayout* Knoppen = nullptr;    // the button row, for a screen's own buttons
};

// The page with its controls, the grid on the given source; the caller adds
// it to its page control as "Groepen" and connects the buttons.
TGroepenPagina MaakGroepenPagina(QWidget* parent, TDataSource* bron);

} // namespace Groepselectie
