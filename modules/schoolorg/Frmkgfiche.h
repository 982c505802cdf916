#pragma once
// The class groups of an institution in the work year (and those of one
// class), each with its subject package and free fields, and the request
// to send a class group to Diddit.

#include "widgets/Qumodbform.h"

class QPushButton;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TKGFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKGFicheForm)
public:
    explicit TKGFicheForm(QWidget* parent = nullptr);
    ~TKGFicheForm() override;

    TQumoClientDataSet* CDSKGFiche = nullptr;
    TQumoClientDataSet* CDSActions = nullptr;

    // "Naar Diddit sturen": this class group to Diddit.
    void BDidditClick();

protected:
    // The per-class variant: its provider with the class as parameter.
    TKGFicheForm(QWidget* parent, const QString& providerName);
    void DoSetMasterBrowser(TDataSource* master) override;
    TQumoLookupEdit* LEKlas = nullptr;

private:
    void KlasChanged();
    void UpdateDiddit();

    TDataSource* DSKGFiche = nullptr;
    TDataSource* FInstelling = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSVakkenpakket = nullptr;
    TQumoClientDataSet* CDSKGVVC = nullptr;
    TQumoClientDataSet* CDSVrijParam1 = nullptr;
    TQumoClientDataSet* CDSVrijParam2 = nullptr;
    QWidget* PCKlasgroep = nullptr;
    QPushButton* BDiddit = nullptr;
    // The list of one class (its parameter KL_ID) instead of the institution's.
    bool FPerKlas = false;
};

class TKGFichePerKlasForm : public TKGFicheForm
{
    QUMO_FORM_CLASS(TKGFichePerKlasForm)
public:
    explicit TKGFichePerKlasForm(QWidget* parent = nullptr);
};
