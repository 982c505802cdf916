#pragma once
// The details of an applicant's file: his diplomas and certificates, his
// work experience and the follow-up notes of one application. The first
// two follow a row with PS_ID (the search screens' links), the notes the
// application of the applicant file.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TSollicitantDiplomasForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSollicitantDiplomasForm)
public:
    explicit TSollicitantDiplomasForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDiplomas() const { return FDiplomas; }
    TQumoClientDataSet* CDSBewijzen() const { return FBewijzen; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void AfterInsert(TDataSet& dataSet);
    void FilterBewijzen();
    int PSID() const;

    TQumoClientDataSet* FDiplomas = nullptr;
    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FBewijzen = nullptr;
    TQumoParamClientDataset* FNiveaus = nullptr;
    TDataSource* FBron = nullptr;
    int FAantal = 0;
};

class TSollicitantWerkErvaringForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSollicitantWerkErvaringForm)
public:
    explicit TSollicitantWerkErvaringForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSWerkErvaring() const { return FErvaring; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    int PSID() const;

    TQumoClientDataSet* FErvaring = nullptr;
    TDataSource* FBron = nullptr;
};

class TSollicitantOpvolgingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSollicitantOpvolgingForm)
public:
    explicit TSollicitantOpvolgingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOpvolging() const { return FOpvolging; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoClientDataSet* FOpvolging = nullptr;
    TDataSource* FBron = nullptr;
};
