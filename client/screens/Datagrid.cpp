/*
 * Creates a grid under its object name, attaches the data source and leaves placing it to the
 * caller.
 */
#include "Datagrid.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

namespace Datagrid {

TQumoDBgrid* Nieuw(QWidget* parent, const char* name, TDataSource* source)
{
    auto* grid = Named<TQumoDBgrid>(S(name), parent);
    grid->SetDataSource(source);
    return grid;
}

} // namespace Datagrid
