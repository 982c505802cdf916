#pragma once
// "VWO Hulpschermen: Dubbele Cursisten": person records that may describe
// one participant twice: records without a national number, records that
// share a national number, or records with the same name, first name and
// birth date. The list stays closed until the user chooses one; each choice
// has its own default report. The participant file and the schools
// attended follow the chosen row.

#include "widgets/Qumodbform.h"

class QAction;
class QRadioButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWODubbeleCursistForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWODubbeleCursistForm)
public:
    explicit TVWODubbeleCursistForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSSelectLeerlingDubbel() const { return FList; }
    QAction* AHernieuwen() const { return FHernieuwen; }
    TQumoDBgrid* Grid() const { return FGrid; }
    // The report of the last choice; the first kind's before any.
    QString DefaultReportName() const override;
    // A choice of the three radio buttons, 0 to 2.
    void Kies(int keuze);

private:
    void UpdateActions();

    TQumoClientDataSet* FList = nullptr;
    TDataSource* FDSList = nullptr;
    QAction* FHernieuwen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FKeuze = 0;
};
