/*
 * Reads the ids behind a grid's selected rows by moving the grid's dataset to each row in turn.
 */
#include "Gekozenrijen.h"

#include "db/Db.h"
#include "widgets/Dbgrid.h"

#include <QItemSelectionModel>

namespace Gekozenrijen {

QList<int> Rijen(TQumoDBgrid* grid)
{
    QList<int> rows;
    if (grid->selectionModel() != nullptr)
        for (const QModelIndex& index : grid->selectionModel()->selectedRows())
            rows << index.row();
    return rows;
}

QList<qint64> IDs(TQumoDBgrid* grid, TDataSet& rijen, const QString& veld)
{
    QList<qint64> ids;
    for (int row : Rijen(grid)) {
        // Rows count from 0 and record numbers from 1: row 0 is record 1.
        rijen.SetRecNo(row + 1);
        ids << rijen.FieldByName(veld)->AsLargeInt();
    }
    return ids;
}

} // namespace Gekozenrijen
