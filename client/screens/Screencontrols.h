#pragma once
// Controls of a screen made in one step: the parent, the object name that
// tests and the user's saved layout know the control by, and what it shows.
//
//     auto* grid = Screencontrols::Grid(this, "GRPersoneel", source);
//     FLEInstelling = Screencontrols::Lookup(selectie, "LEInstelling", FInstellingen, "IS_ID", "IS_CODE");
//     auto* van = Screencontrols::Bound<TQumoDBDateEdit>(page, "DEVan", FSource, "DO_VAN");

#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

class TDataSet;
class TDataSource;

namespace Screencontrols {

// A data grid showing the rows of `source`.
inline TQumoDBgrid* Grid(QWidget* parent, const char* objectName, TDataSource* source)
{
    auto* grid = Named<TQumoDBgrid>(S(objectName), parent);
    grid->SetDataSource(source);
    return grid;
}

// A look-up on the rows of `dataSet` (none yet: null), choosing `idField`
// and showing `displayField`.
inline TQumoLookupEdit* Lookup(QWidget* parent, const char* objectName, TDataSet* dataSet,
                               const char* idField, const char* displayField)
{
    auto* lookup = Named<TQumoLookupEdit>(S(objectName), parent);
    lookup->SetLookupDataSet(dataSet, S(idField), S(displayField));
    return lookup;
}

// A data-aware control of type TControl bound to `field` of `source`.
template <class TControl>
TControl* Bound(QWidget* parent, const char* objectName, TDataSource* source, const char* field)
{
    auto* control = Named<TControl>(S(objectName), parent);
    control->Bind(source, S(field));
    return control;
}

// A code-table choice of `paramType` bound to `field` of `source`.
inline TQumoParamLookupCombo* Param(QWidget* parent, const char* objectName, const char* paramType,
                                    TDataSource* source, const char* field)
{
    auto* combo = Named<TQumoParamLookupCombo>(S(objectName), parent);
    combo->SetParamType(S(paramType));
    combo->Bind(source, S(field));
    return combo;
}

// A check box with `caption` on bit `bit` of the integer `field` of
// `source`.
inline TQumoDBCheckFlags* Flag(QWidget* parent, const char* objectName, const QString& caption,
                               TDataSource* source, const char* field, int bit)
{
    auto* flag = Named<TQumoDBCheckFlags>(S(objectName), parent);
    flag->setText(caption);
    flag->Bind(source, S(field), bit);
    return flag;
}

} // namespace Screencontrols
