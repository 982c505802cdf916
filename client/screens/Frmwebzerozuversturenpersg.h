#pragma once
// The WebZerozu sending screen of a school group: what the screen of one
// institution does (Frmwebzerozuversturen.h), for the group's Zerozu
// institutions (IS_ZEROZUSCHOOL "+") at once. The folders are the group's,
// the signer is the user's for every institution, jobs 455 and 456 run once
// per institution on one job id, and every shipment row carries its own
// institution (IS_ID), which the upload, fetch and status change send.

#include "basescreens_export.h"
#include "Frmwebzerozuversturen.h"

class TZerozuInstellingen;

class BASESCREENS_EXPORT TWebZerozuVersturenPerSGForm : public TWebZerozuVersturenBase
{
    QUMO_FORM_CLASS(TWebZerozuVersturenPerSGForm)
public:
    explicit TWebZerozuVersturenPerSGForm(QWidget* parent = nullptr);
    ~TWebZerozuVersturenPerSGForm() override;

    TQumoLookupEdit* LEScholengemeenschap() const { return FLEScholengemeenschap; }
    TQumoClientDataSet* CDSInstellingen() const { return FCDSInstellingen; }
    int SGID() const { return FSGID; }
    const TZerozuInstellingen& Scholengemeenschap() const { return *FScholengemeenschap; }

    // The group chosen (again): another group rereads its folders and
    // institutions; in every case the job is let go.
    void LEScholengemeenschapChange();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;
    QString TerugzendingUitleg(bool automatisch) const override;

    bool HasChoice() const override;
    QString RowInstellingsNr(int rowISID) const override;
    int RowISID() const override;
    void PrepareJobs() override;
    void RunStatusJobs() override;
    void RefreshOverzicht() override;

private:
    void GetSGZerozuMap();

    TQumoLookupEdit* FLEScholengemeenschap = nullptr;
    TQumoClientDataSet* FCDSSelectSG = nullptr;
    TDataSource* FDSSelectSG = nullptr;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    std::unique_ptr<TZerozuInstellingen> FScholengemeenschap;
    int FSGID = -1;
};
