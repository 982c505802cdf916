#pragma once
// The test period model of an institution and school year (code "T" and
// the school year's code) with its report periods. "&Ophalen" looks the
// model up and offers to create it when it is missing; a model without
// periods is offered the ten standard monthly periods. A new period comes
// after the highest order; the column always follows the order.

#include "widgets/Qumodbform.h"

class QAction;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoLookupEdit;

class TToetsenRapportPeriodesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TToetsenRapportPeriodesForm)
public:
    explicit TToetsenRapportPeriodesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPeriodeModel() const { return FModellen; }
    TQumoClientDataSet* CDSPeriodes() const { return FPeriodes; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUSchooljaar() const { return FSchooljaar; }
    QAction* AOphalen() const { return FOphalen; }
    int MaxVolgorde() const { return FMaxVolgorde; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void InstellingGewijzigd();
    void SchooljaarGewijzigd();
    void Ophalen();
    void NieuwModel();
    void PeriodesGeopend();
    void MaakStandaardPeriodes();
    void UpdateOphalen();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FSchooljaar = nullptr;
    QAction* FOphalen = nullptr;
    int FMaxVolgorde = 0;
};
