#pragma once
// The check list of pupils that may have been entered twice ("LL
// Hulpschermen Dubbele leerlingen"): pupils without a national number,
// pupils sharing a national number, or pupils with the same name, first
// name and birth date. The list stays closed until the user chooses one;
// each choice has its own default report. The pupil's card and its tabs
// follow the chosen row.

#include "widgets/Qumodbform.h"

class QAction;
class QRadioButton;
class TDataSource;
class TQumoClientDataSet;

class TDubbeleLeerlingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDubbeleLeerlingForm)
public:
    explicit TDubbeleLeerlingForm(QWidget* parent = nullptr);
    ~TDubbeleLeerlingForm() override;

    TQumoClientDataSet* CDSSelectLeerlingDubbel() const { return FList; }
    QAction* AHernieuwen() const { return FHernieuwen; }
    // The report of the chosen list.
    QString DefaultReportName() const override;

private:
    void Kies(int keuze);
    void UpdateActions();

    TQumoClientDataSet* FList = nullptr;
    TDataSource* FDSList = nullptr;
    QAction* FHernieuwen = nullptr;
    QList<QRadioButton*> FKeuzes;
    int FKeuze = 0;
};
