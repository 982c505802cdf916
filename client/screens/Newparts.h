#pragma once
// Parts the screens make over and over: a grid that only shows its rows,
// with its object name, and a list the screen only reads. Grids, look-ups
// and field editors: Schermdelen; any other control: Named.
//
//     FGrid = Basescreens::NewReadOnlyGrid(this, "GRKasverslag", FDSKasverslag);
//     FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlasProvider), S("CDSSelectKlas"));

#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"
#include "Schermdelen.h"

#include <QString>

class QWidget;
class TDataSet;
class TDataSource;

namespace Basescreens {

inline TQumoDBgrid* NewReadOnlyGrid(QWidget* owner, const char* name, TDataSource* source)
{
    TQumoDBgrid* grid = Schermdelen::Grid(owner, name, source);
    grid->SetReadOnly(true);
    return grid;
}

// A dataset of the screen on the provider that the screen never changes.
inline TQumoClientDataSet* NewReadOnlyDataSet(TQumoForm& form, const QString& providerName,
                                              const QString& name = QString())
{
    TQumoClientDataSet* dataSet = form.CreateClientDataSet(providerName, name);
    dataSet->SetReadOnly(true);
    return dataSet;
}

} // namespace Basescreens
