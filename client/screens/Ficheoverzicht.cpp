#include "Ficheoverzicht.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodbform.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace Ficheoverzicht {

TQumoDBgrid* Bouw(TQumoDBForm& form, TQumoClientDataSet* dataSet, const QString& ficheClass,
                  const QString& toolBarName, const QString& gridName)
{
    auto* source = form.CreateDataSource(dataSet);
    form.SetMainDataSource(source);
    form.OnCanInsert = [](TQumoDBForm&) { return false; };
    form.OnCanEdit = [](TQumoDBForm&) { return false; };
    form.AddFormLink(S("Fiche"), S("&Fiche"), ficheClass, true);

    auto* grid = new TQumoDBgrid(&form);
    grid->setObjectName(gridName);
    grid->SetDataSource(source);
    grid->OnDblClick = TQumoDBForm::Guarded([&form] { form.OpenDefaultFormLink(); });
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(form.CreateRecordToolBar(toolBarName));
    layout->addWidget(grid, 1);
    return grid;
}

} // namespace Ficheoverzicht
