/*
 * Stacks the parts of a certificate screen on the given widget: the caller's bar and choices, the
 * two selection buttons, and the grid. The caller supplies the actions and the rows, and gets the
 * grid back to set it up further.
 */
#include "Dkostudiebewijslijst.h"

#include "Schermdelen.h"
#include "Dkonaamsortering.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Dkostudiebewijslijst {

TQumoDBgrid* Indeling(QWidget* scherm, QWidget* bar, QWidget* boven, QAction* alles, QAction* niets,
                      TDataSource* rijen)
{
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(scherm, alles, S("BAllesSelecteren")));
    knoppen->addWidget(Basescreens::ActionButton(scherm, niets, S("BNietsSelecteren")));
    knoppen->addStretch(1);

    auto* grid = Schermdelen::Grid(scherm, "GRStudiebewijzen", rijen);
    grid->OnGetSortField = Dkonaamsortering::NaamSortering;

    auto* layout = new QVBoxLayout(scherm);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(boven);
    layout->addLayout(knoppen);
    // Only the grid has a stretch factor, so it takes the extra height when the screen grows.
    layout->addWidget(grid, 1);
    return grid;
}

} // namespace Dkostudiebewijslijst
