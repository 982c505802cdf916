#pragma once
// The modules of a pupil ("LLvolg leerling modules"): every module row of
// the pupil's careers, each coloured by whether it was passed, is being
// followed, was exempted or is still open, and the programmes the pupil
// followed; "Toon enkel modules van geselecteerde opleiding" shows only the
// modules of the programme chosen. Read only.

#include "Frallobase.h"

#include <QSet>

class QCheckBox;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoParamClientDataset;

class TLLOLeerlingModulesForm : public TLLOBaseForm
{
    QUMO_FORM_CLASS(TLLOLeerlingModulesForm)
public:
    explicit TLLOLeerlingModulesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerlingModules() const { return FModules; }
    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    TQumoDBgrid* GRModules() const { return FGRModules; }
    QCheckBox* CBEnkelOpleiding() const { return FEnkelOpleiding; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    bool ToonModule(TDataSet& dataSet) const;
    void PasFilterToe();

    TQumoClientDataSet* FModules;
    TDataSource* FDSModules;
    TQumoClientDataSet* FOpleidingen;
    TDataSource* FDSOpleidingen;
    TQumoClientDataSet* FOpleidingModules;
    TQumoParamClientDataset* FHoofdstructuren;
    TQumoDBgrid* FGRModules;
    TQumoDBgrid* FGROpleidingen;
    QCheckBox* FEnkelOpleiding;
    TField* FMasterSCID = nullptr;
    // The modules of the chosen programme, while only those are shown.
    QSet<int> FToegestaan;
    int FToegestaanVoor = -1;
};
