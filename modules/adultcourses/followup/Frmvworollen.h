#pragma once
// The roles of the adult-education follow-up ("VWO Rollen"): at most
// sixteen, role n being bit n of every role mask. The roles are only
// edited here, never added or removed; the code of an official role ("O")
// stays as it is. The edit and read levels show only where the database
// uses them (LVSUseNiveau).

#include "widgets/Qumodbform.h"

class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;

class TVWORollenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWORollenForm)
public:
    explicit TVWORollenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSRollen = nullptr;

protected:
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void UpdateCodeReadOnly();

    TDataSource* FDSRollen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBEdit* FCode = nullptr;
};
