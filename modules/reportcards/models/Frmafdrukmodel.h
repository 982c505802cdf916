#pragma once
// The print models of a points model: the report form a report card prints
// on, per pupil or as a class overview, how the points model's spreadsheet
// maps onto the form ("Be&werken", for points models of the current kind),
// the remark type printed and from which month teachers and parents see it.

#include "widgets/Qumodbform.h"

class QAction;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBComboBox;

class TAfdrukModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfdrukModelForm)
public:
    explicit TAfdrukModelForm(QWidget* parent = nullptr);
    ~TAfdrukModelForm() override;

    TQumoClientDataSet* CDSAfdrukModellen() const { return FModellen; }
    TQumoClientDataSet* CDSRapportFormulieren() const { return FFormulieren; }
    QAction* AEdit() const { return FAEdit; }
    TQumoDBComboBox* CBType() const { return FType; }
    // The master's points model is of the current kind (bit 1 of MU_OPTIES
    // clear).
    bool NieuwModel() const;

    // "Be&werken": the export map dialog of the type.
    void EditMap();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void ControleerSoort();
    void NewRecord(TDataSet& dataSet);
    void UpdateActies();
    TDataSource* Instelling() const;

    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FFormulieren = nullptr;
    TQumoClientDataSet* FMemoTypes = nullptr;
    TQumoClientDataSet* FSpreadsheet = nullptr;
    TDataSource* FDSModellen = nullptr;
    TQumoDBComboBox* FType = nullptr;
    QAction* FAEdit = nullptr;
    // The kind the type choices were last set for: -1 none yet, 0 old, 1 new.
    int FSoort = -1;
    // MR_TYPE of the row as it was before the user changed it; -1 none.
    int FVorigType = -1;
};
