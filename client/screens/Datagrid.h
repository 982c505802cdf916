#pragma once
// A data grid of a screen, named and showing a data source: the three
// steps every list starts with.
//
//     GRKlassen = Datagrid::Nieuw(this, "GRKlassen", DSKlassen);

#include "basescreens_export.h"

class QWidget;
class TDataSource;
class TQumoDBgrid;

namespace Datagrid {

BASESCREENS_EXPORT TQumoDBgrid* Nieuw(QWidget* parent, const char* name, TDataSource* source);

} // namespace Datagrid
