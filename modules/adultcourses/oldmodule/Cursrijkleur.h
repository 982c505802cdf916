#pragma once
// The row colours of the older course-participant module's grids. Records
// converted to the current adult-education structure carry the id of their
// copy in a copy field (a hidden column: "UB_COPYVWO_FK", "OB_COPYVWO_FK",
// "OI_COPYVWO_FK", "CU_COPYVWOLOOPBAAN_FK", "OG_VWOCOPY_FK",
// "VI_COPYVWOVRIJSTELLING_FK"); a row whose copy holds 0 or more is red,
// except the selected row. Rows of a curriculum on the waiting list (bit 0
// of "CU_Flags") are painted in the waiting-list colour of the
// preferences, again except the selected row.
//
//     Cursrijkleur::Gebruik(*grid);

#include <QColor>
#include <QStringList>

class TGridRow;
class TQumoDBgrid;

namespace Cursrijkleur {

// The copy fields of the module's records, in the order above.
const QStringList& KopieVelden();

// The colour of a row: red for a converted row, the waiting-list colour
// for a curriculum on the waiting list, else none (invalid).
QColor Kleur(const TQumoDBgrid& grid, const TGridRow& row, bool focused);

// Sets it as the grid's row colours; the focused row is the current record
// of the grid's dataset.
void Gebruik(TQumoDBgrid& grid);

} // namespace Cursrijkleur
