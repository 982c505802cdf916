#pragma once
// The details of an applicant's file: his diplomas and certificates, his
// work experience and the follow-up notes of one application. The first
// two follow a row with PS_ID (the search screens' links), the notes the
// application of the applicant file.

#include "widgets/Qumodbform.h"

class QFormLayout;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TQumoParamClientDataset;

// What the three share: the rows of the master's key (PS_ID or WL_ID) in a
// grid under the record tool bar, the current row's form under the grid, a
// refusal to open without that key and, for a person's rows, the person in
// the print parameters.
class TSollicitantDetailForm : public TQumoDBForm
{
protected:
    TSollicitantDetailForm(QWidget* parent, const char* caption, const char* tabCaption, const char* key,
                           const char* geenKey);

    // The screen's rows: PREFIX_ID, changed by and on PREFIX_VERANDERDDOOR
    // and PREFIX_VERANDERDOP, sorted on `sort`, the main source, keyed to
    // the master.
    TQumoClientDataSet* Rijen(const char* provider, const char* name, const char* prefix, const char* sort);
    // The tool bar, the grid and, returned, the form of the current row.
    QFormLayout* Scherm(const char* toolBar, const char* grid);
    // The master's person; -1 when there is none.
    int PSID() const;

    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

    TDataSource* FBron = nullptr;

private:
    TQumoClientDataSet* FRijen = nullptr;
    const char* FKey;
    const char* FGeenKey;
};

class TSollicitantDiplomasForm : public TSollicitantDetailForm
{
    QUMO_FORM_CLASS(TSollicitantDiplomasForm)
public:
    explicit TSollicitantDiplomasForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDiplomas() const { return FDiplomas; }
    TQumoClientDataSet* CDSBewijzen() const { return FBewijzen; }

protected:
    void InitDataModule() override;

private:
    void AfterInsert(TDataSet& dataSet);
    void FilterBewijzen();

    TQumoClientDataSet* FDiplomas = nullptr;
    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FBewijzen = nullptr;
    TQumoParamClientDataset* FNiveaus = nullptr;
    int FAantal = 0;
};

class TSollicitantWerkErvaringForm : public TSollicitantDetailForm
{
    QUMO_FORM_CLASS(TSollicitantWerkErvaringForm)
public:
    explicit TSollicitantWerkErvaringForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSWerkErvaring() const { return FErvaring; }

private:
    TQumoClientDataSet* FErvaring = nullptr;
};

class TSollicitantOpvolgingForm : public TSollicitantDetailForm
{
    QUMO_FORM_CLASS(TSollicitantOpvolgingForm)
public:
    explicit TSollicitantOpvolgingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOpvolging() const { return FOpvolging; }

private:
    TQumoClientDataSet* FOpvolging = nullptr;
};
