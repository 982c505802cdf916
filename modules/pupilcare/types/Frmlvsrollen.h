#pragma once
// The sixteen roles of pupil tracking ("LVS Rollen"): their code,
// description, edit level ("MachtigingsNiveau"), read level
// ("InzageNiveau") and the switches "Deliberatie" and "Toon in webouders".
// Roles are neither added nor removed; the code of an official role
// (LVR_TYPERECORD "O") stays as it is, which the server checks too. The
// levels are shown only while the database uses them ("LVSNIV").

#include "widgets/Qumodbform.h"

class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;

class TLVSRollenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLVSRollenForm)
public:
    explicit TLVSRollenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSRollen() const { return FCDS; }
    TQumoDBEdit* EDCode() const { return FCode; }

protected:
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void ZetCodeAlleenLezen();
    bool Officieel() const;

    TQumoClientDataSet* FCDS;
    TDataSource* FDS;
    TQumoDBEdit* FCode = nullptr;
    QList<QWidget*> FNiveaus;
};
