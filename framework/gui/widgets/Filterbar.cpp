/*
 * Keeps a row of checkable actions in step with the named filters of one dataset, in both
 * directions. A click travels from the action's toggled signal to the dataset, and the dataset's
 * change callback comes back through UpdateChecks. SetDataSet reads the filter list once, so it
 * must be called after the filters exist.
 */
#include "widgets/Filterbar.h"

#include "db/Qumoclientdataset.h"
#include "widgets/Qumoform.h"

#include <QAction>

TQumoFilterBar::TQumoFilterBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("FilterBar"));
}

// The screen's datasets go before its child widgets, so the bar must not
// touch its dataset here; the dataset's callback checks that the bar is
// still there instead.
TQumoFilterBar::~TQumoFilterBar() = default;

void TQumoFilterBar::SetDataSet(TQumoClientDataSet* dataSet)
{
    if (FDataSet)
        FDataSet->OnNamedFiltersChanged = nullptr;
    // Deleting an action also takes it off the toolbar and ends its connection, so a second call
    // starts with an empty bar.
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
            // When the action did not succeed, the button has already flipped; UpdateChecks sets
            // it back to the filter's real state.
            if (!TQumoForm::RunUserAction(
                    [&] { FDataSet->SetNamedFilterActive(action->data().toString(), on); }))
                UpdateChecks();
        });
        FActions.append(action);
    }
    FDataSet->OnNamedFiltersChanged = [bar = QPointer<TQumoFilterBar>(this)](TQumoClientDataSet&) {
        if (bar)
            bar->UpdateChecks();
    };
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
    // setChecked emits toggled on a change; the flag keeps that from being sent to the dataset as
    // a click.
    FUpdating = true;
    for (QAction* action : FActions)
        action->setChecked(FDataSet->NamedFilterActive(action->data().toString()));
    FUpdating = false;
}
