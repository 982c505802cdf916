#pragma once
// The rows the user selected in a pupil screen's grid and the ids they
// carry: a screen reads the ids first and then finds each row again, since
// what it does with one row (a job row, a membership) may move the others.

#include <QList>
#include <QString>

class TDataSet;
class TQumoDBgrid;

namespace Gekozenrijen {

// The selected rows (0-based) in the order the selection holds them.
QList<int> Rijen(TQumoDBgrid* grid);

// The field `veld` of each selected row of `rijen` (the grid's dataset), in
// the order of Rijen; the dataset ends on the last of them.
QList<qint64> IDs(TQumoDBgrid* grid, TDataSet& rijen, const QString& veld);

} // namespace Gekozenrijen
