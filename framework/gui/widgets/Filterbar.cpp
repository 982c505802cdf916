#include "widgets/Filterbar.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Qumoform.h"

#include <QAction>

TQumoFilterBar::TQumoFilterBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("FilterBar"));
}

TQumoFilterBar::~TQumoFilterBar()
{
    if (FDataSet)
        FDataSet->OnNamedFiltersChanged = nullptr;
}

void TQumoFilterBar::SetDataSet(TQumoClientDataSet* dataSet)
{
    if (FDataSet)
        FDataSet->OnNamedFiltersChanged = nullptr;
    qDeleteAll(FActions);
    FActions.clear();
    FDataSet = dataSet;
    if (!FDataSet)
        return;
    for (const TQumoNamedFilter& filter : FDataSet->NamedFilters()) {
        if (!filter.Visible)
            continue;
        auto* action = addAction(filter.Name);
        action->setCheckable(true);
        action->setData(filter.Name);
        connect(action, &QAction::toggled, this, [this, action](bool on) {
            if (FUpdating || !FDataSet)
                return;
            if (!TQumoForm::RunUserAction(
                    [&] { FDataSet->SetNamedFilterActive(action->data().toString(), on); }))
                UpdateChecks();
        });
        FActions.append(action);
    }
    FDataSet->OnNamedFiltersChanged = [this](TQumoClientDataSet&) { UpdateChecks(); };
    UpdateChecks();
}

QAction* TQumoFilterBar::FilterAction(const QString& name) const
{
    for (QAction* action : FActions)
        if (action->data().toString().compare(name, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

void TQumoFilterBar::UpdateChecks()
{
    if (!FDataSet)
        return;
    FUpdating = true;
    for (QAction* action : FActions)
        action->setChecked(FDataSet->NamedFilterActive(action->data().toString()));
    FUpdating = false;
}
