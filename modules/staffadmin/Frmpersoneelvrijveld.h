#pragma once
// The free fields, free parameters, flags and car data of a staff member,
// one row per member (no insert, no delete). The captions of the free
// fields and flags are the database's own: code tables "PSVVC" and
// "PSFVC".

#include "widgets/Qumodbform.h"

class QTabWidget;
class TQumoClientDataSet;
class TQumoParamClientDataset;

class TPersoneelVrijveldForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelVrijveldForm)
public:
    explicit TPersoneelVrijveldForm(QWidget* parent = nullptr);

    // "Benamingen vrije velden ophalen": the captions read again.
    void RefreshCaptions();
    void ApplyCaptions();

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* FVrijvelden = nullptr;
    TDataSource* FSource = nullptr;
    TQumoParamClientDataset* FVeldCaptions = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    QWidget* FVeldenPage = nullptr;
    QWidget* FVlaggenPage = nullptr;
    bool FShown = false;
};
