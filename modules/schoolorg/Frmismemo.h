#pragma once
// The memos of an institution, of a memo type (code table "ISMM") and a
// school year, with ten free flags named by the code table "ISMFC".

#include "widgets/Qumodbform.h"

class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoParamClientDataset;

class TISMemoForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TISMemoForm)
public:
    explicit TISMemoForm(QWidget* parent = nullptr);
    ~TISMemoForm() override;

    TQumoClientDataSet* CDSInstellingMemo = nullptr;

    // The captions of the free flags, read again from the server.
    void BRefreshFlagsClick();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void TypeChanged();
    void CDSInstellingMemoBeforePost(TDataSet& dataSet);
    void ApplyFlagCaptions();

    TDataSource* DSInstellingMemo = nullptr;
    TDataSource* FInstelling = nullptr;
    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoParamClientDataset* CDSMemoType = nullptr;
    TQumoParamClientDataset* CDSFlagCaptions = nullptr;
    QTabWidget* PCMemo = nullptr;
};
