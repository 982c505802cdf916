#pragma once
// The weighted categories that teachers' points books group evaluations
// into, per configured subject of the institution. The changes of a
// subject's categories are sent together, and only when exactly one of them
// is the default.

#include "widgets/Qumodbform.h"

class QAction;
class TQumoClientDataSet;
class TQumoDBCheckBox;
class TQumoDBEdit;
class TQumoDBMemo;
class TQumoDBSpinEdit;
class TQumoDBgrid;

class TBeheerCategorieenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBeheerCategorieenForm)
public:
    explicit TBeheerCategorieenForm(QWidget* parent = nullptr);
    ~TBeheerCategorieenForm() override;

    TQumoClientDataSet* CDSIngVak = nullptr;
    TQumoClientDataSet* CDSCategorie = nullptr;
    // Posts the row being edited, checks the defaults and sends the changes.
    void Bewaar();

protected:
    void InitDataModule() override;
    void SaveChanges() override;
    void DiscardChanges() override;
    TCloseQueryResult CloseQuery() override;

private:
    void CheckDefaults();
    void UpdateActions();

    TDataSource* FDSIngVak = nullptr;
    TDataSource* FDSCategorie = nullptr;
    TQumoDBgrid* FGIngVak = nullptr;
    TQumoDBgrid* FGCategorie = nullptr;
    TQumoDBEdit* FENaam = nullptr;
    TQumoDBMemo* FEOmschrijving = nullptr;
    TQumoDBSpinEdit* FSEWeging = nullptr;
    TQumoDBCheckBox* FCBDefault = nullptr;
    QAction* FANieuw = nullptr;
    QAction* FAVerwijderen = nullptr;
    QAction* FABewaren = nullptr;
    QAction* FAAnnuleren = nullptr;
};
