#pragma once
// The parts the screens make over and over, each with its object name: a
// look-up on a list, keyed on one field and showing another; a grid that
// only shows the rows of a data source; a list the screen only reads.
//
//     FLEKlas = Basescreens::NewLookup(this, "LEKlas", FKlassen, "KL_ID", "KL_CODE");
//     FGrid = Basescreens::NewReadOnlyGrid(this, "GRKasverslag", FDSKasverslag);
//     FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlasProvider), S("CDSSelectKlas"));

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QString>

class QWidget;
class TDataSet;
class TDataSource;

namespace Basescreens {

inline TQumoLookupEdit* NewLookup(QWidget* owner, const char* name, TDataSet* list, const char* key,
                                  const char* display)
{
    auto* lookup = new TQumoLookupEdit(owner);
    lookup->setObjectName(S(name));
    lookup->SetLookupDataSet(list, S(key), S(display));
    return lookup;
}

inline TQumoDBgrid* NewReadOnlyGrid(QWidget* owner, const char* name, TDataSource* source)
{
    auto* grid = new TQumoDBgrid(owner);
    grid->setObjectName(S(name));
    grid->SetDataSource(source);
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
