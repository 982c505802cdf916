#pragma once
// The filter bar of a list screen: one check button per visible named
// filter of a client dataset (TQumoClientDataSet::AddNamedFilter), in the
// order the filters were added. Ticking a button switches its filter on (the
// others of its group go off), clearing it switches it off; filters that a
// screen switches on by name show their state here too.
//
//     auto* bar = new TQumoFilterBar(this);
//     bar->SetDataSet(CDSInstellingen);      // after the filters were added

#include "qumogui_export.h"

#include <QList>
#include <QPointer>
#include <QToolBar>

class QAction;
class TQumoClientDataSet;

class QUMOGUI_EXPORT TQumoFilterBar : public QToolBar
{
public:
    explicit TQumoFilterBar(QWidget* parent = nullptr);
    ~TQumoFilterBar() override;

    TQumoClientDataSet* DataSet() const { return FDataSet; }
    // Builds the buttons of the dataset's visible filters; the bar then
    // follows the dataset's filter changes (it takes OnNamedFiltersChanged).
    void SetDataSet(TQumoClientDataSet* dataSet);
    // The button of a filter; nullptr when the filter is not shown.
    QAction* FilterAction(const QString& name) const;
    // Sets the buttons' ticks from the filters.
    void UpdateChecks();

private:
    TQumoClientDataSet* FDataSet = nullptr;
    QList<QAction*> FActions;
    bool FUpdating = false;
};
