/*
 * Sets up the common parts of list and detail screens on a form the caller owns. Bouw and Lijst
 * share Grid for the data source, the rights and the double click, then add their own layout. A
 * detail screen calls FicheBron first, binds its editors to the returned source and hands them to
 * FicheLayout.
 */
#include "Ficheoverzicht.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodbform.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace Ficheoverzicht {

namespace {

// The grid of the screen's main data that opens the default link on a
// double click.
TQumoDBgrid* Grid(TQumoDBForm& form, TQumoClientDataSet* dataSet, const QString& gridName)
{
    auto* source = form.CreateDataSource(dataSet);
    form.SetMainDataSource(source);
    form.OnCanInsert = [](TQumoDBForm&) { return false; };
    form.OnCanEdit = [](TQumoDBForm&) { return false; };
    auto* grid = Named<TQumoDBgrid>(gridName, &form);
    grid->SetDataSource(source);
    // The handler holds the form by reference, so the grid must not outlive it.
    grid->OnDblClick = TQumoDBForm::Guarded([&form] { form.OpenDefaultFormLink(); });
    return grid;
}

} // namespace

TQumoDBgrid* Bouw(TQumoDBForm& form, TQumoClientDataSet* dataSet, const QString& ficheClass,
                  const QString& toolBarName, const QString& gridName)
{
    TQumoDBgrid* grid = Grid(form, dataSet, gridName);
    form.AddFormLink(S("Fiche"), S("&Fiche"), ficheClass, true);
    // This installs the layout on the form. A widget takes only one, so the form must not have a
    // layout yet.
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(form.CreateRecordToolBar(toolBarName));
    layout->addWidget(grid, 1);
    return grid;
}

TQumoDBgrid* Lijst(TQumoDBForm& form, TQumoClientDataSet* dataSet, const QString& gridName)
{
    TQumoDBgrid* grid = Grid(form, dataSet, gridName);
    // Bouw sets no such rule, so there deletion stays as the form has it.
    form.OnCanDelete = [](TQumoDBForm&) { return false; };
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(grid, 1);
    return grid;
}

TDataSource* FicheBron(TQumoDBForm& form, TQumoClientDataSet* dataSet, const QString& keyField)
{
    auto* source = form.CreateDataSource(dataSet);
    form.SetMainDataSource(source);
    form.SetMasterKey(dataSet, keyField);
    return source;
}

void FicheLayout(TQumoDBForm& form, const QString& toolBarName, QLayout* fields)
{
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(form.CreateRecordToolBar(toolBarName));
    layout->addLayout(fields);
    // The stretch takes the spare height, which keeps the fields together at the top.
    layout->addStretch(1);
}

} // namespace Ficheoverzicht
