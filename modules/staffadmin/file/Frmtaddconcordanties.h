#pragma once
// Two tabs of the staff file: the TADD assessments a staff member received
// per contract and post (needed for a temporary appointment of continuous
// duration), and the individual concordances between old and new official
// subjects that apply to him.

#include "Frmdiensverbandselectioninput.h"
#include "widgets/Qumodbform.h"

class TDataSource;
class TQumoClientDataSet;

class TPersoneelTADDBeoordelingForm : public TDiensverbandSelectionInputForm
{
    QUMO_FORM_CLASS(TPersoneelTADDBeoordelingForm)
public:
    explicit TPersoneelTADDBeoordelingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPersoneelBeoordelingADD() const { return FBeoordeling; }
    TQumoClientDataSet* CDSAmbt() const { return FAmbt; }
    // The description a post shows: "administratief medewerker",
    // "zorgcoördinator" or "ict-coördinator" for the posts of those codes,
    // its own description otherwise.
    static QString AmbtOmschrijving(const QString& code, const QString& omschrijving);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void CalcFields(TDataSet& dataSet);

    TQumoClientDataSet* FBeoordeling = nullptr;
    TDataSource* FDSBeoordeling = nullptr;
    TQumoClientDataSet* FAmbt = nullptr;
    TQumoClientDataSet* FOffVak = nullptr;
    TQumoClientDataSet* FBeoordelingen = nullptr;
};

class TIndividueleConcordantiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIndividueleConcordantiesForm)
public:
    explicit TIndividueleConcordantiesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSConcordanties() const { return FConcordanties; }
    TQumoClientDataSet* CDSIndConcordantie() const { return FIndConcordantie; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoClientDataSet* FConcordanties = nullptr;
    TQumoClientDataSet* FDiplomas = nullptr;
    TQumoClientDataSet* FIndConcordantie = nullptr;
    TDataSource* FDSIndConcordantie = nullptr;
};
