#pragma once
// The base of screens that move rows from an available list to a selected
// list. The derived screen fills the available dataset, gives the selected
// dataset its fields and answers AvailableToSelected for the available
// row that is current; a row inserted in the selected dataset is posted at
// once.
//
// Both lists allow several selected rows. Add (right arrow) takes the
// selected available rows, add all (double right arrow) every available
// row, remove (left arrow) deletes the selected rows of the selected list,
// remove all (double left arrow) every row of it. The three datasets have no
// provider of their own: the derived screen decides what they hold.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QLabel;
class QToolButton;
class TDataSet;
class TGridSelection;
class TQumoDBgrid;

class BASESCREENS_EXPORT TSelectieLijstForm : public TQumoDBForm
{
public:
    explicit TSelectieLijstForm(QWidget* parent = nullptr);
    ~TSelectieLijstForm() override;

    // Fills the new row of the selected dataset (appended before the call)
    // from the current available row; false: no row for it.
    virtual bool AvailableToSelected() = 0;

    TDataSet* CDSAvailable() const { return FAvailable.get(); }
    TDataSet* CDSSelected() const { return FSelected.get(); }
    TDataSet* CDSLookup() const { return FLookup.get(); }
    TQumoDBgrid* DBGAvailable() const { return FGridAvailable; }
    TQumoDBgrid* DBGSelected() const { return FGridSelected; }
    TGridSelection& AvailableSelection() const { return *FAvailableSelection; }
    TGridSelection& SelectedSelection() const { return *FSelectedSelection; }
    QToolButton* BAdd() const { return FAdd; }
    QToolButton* BAddAll() const { return FAddAll; }
    QToolButton* BRemove() const { return FRemove; }
    QToolButton* BRemoveAll() const { return FRemoveAll; }

    void Add();
    void AddAll();
    void Remove();
    void RemoveAll();
    // Enables the four buttons as the lists stand.
    void UpdateButtons();

private:
    void AddCurrent();

    std::unique_ptr<TDataSet> FAvailable;
    std::unique_ptr<TDataSet> FSelected;
    std::unique_ptr<TDataSet> FLookup;
    TQumoDBgrid* FGridAvailable = nullptr;
    TQumoDBgrid* FGridSelected = nullptr;
    TGridSelection* FAvailableSelection = nullptr;
    TGridSelection* FSelectedSelection = nullptr;
    QToolButton* FAdd = nullptr;
    QToolButton* FAddAll = nullptr;
    QToolButton* FRemove = nullptr;
    QToolButton* FRemoveAll = nullptr;
};
