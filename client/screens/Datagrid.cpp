#include "Datagrid.h"

#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"

namespace Datagrid {

TQumoDBgrid* Nieuw(QWidget* parent, const char* name, TDataSource* source)
{
    auto* grid = new TQumoDBgrid(parent);
    grid->setObjectName(S(name));
    grid->SetDataSource(source);
    return grid;
}

} // namespace Datagrid
