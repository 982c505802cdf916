#pragma once
// The weighting models of an institution, with the subject models whose
// blocks, subjects or subject parts use the current one ("Gebruikt in").

#include "widgets/Qumodbform.h"

class QTabWidget;
class QTreeWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TWegingModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TWegingModelForm)
public:
    explicit TWegingModelForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSWegingModel() const { return FWegingModel; }
    QTreeWidget* TVGebruiktIn() const { return FTree; }
    QTabWidget* PCDetails() const { return FPages; }

    // The state of a node of the usage tree: marked where the model is set.
    static constexpr int StateRole = Qt::UserRole + 1;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void NewRecord(TDataSet& dataSet);
    void BouwGebruiktIn();

    TQumoClientDataSet* FWegingModel = nullptr;
    TQumoClientDataSet* FGebruikt = nullptr;
    TDataSource* FDSWegingModel = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QTabWidget* FPages = nullptr;
    QTreeWidget* FTree = nullptr;
};
