#pragma once
// The mobile-number check of an arts-school institution ("DKO Hulpschermen
// nakijken GSM nummer"): the pupils enrolled on the work date whose mobile
// numbers (and, when asked, emergency phone) are no valid Belgian mobile
// numbers, each number with the server's remark. The server job 255 fills
// the rows; every fetch cleans the rows of the fetch before and keeps the
// job id.

#include "widgets/Qumodbform.h"

class QAction;
class QCheckBox;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOCheckLeerlingGSMNummerForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOCheckLeerlingGSMNummerForm)
public:
    static constexpr int JobNakijkenGSMNummers = 255;

    explicit TDKOCheckLeerlingGSMNummerForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSResult() const { return FResult; }
    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoLookupEdit* LEinstelling() const { return FLEInstelling; }
    QCheckBox* CBNoodtelefoon() const { return FCBNoodtelefoon; }
    QAction* AOphalen() const { return FAOphalen; }
    int JobID() const { return FJobID; }
    int InstellingID() const { return FISID; }
    int SchoolID() const { return FSCID; }
    // The job data of a fetch: SC_ID, 1, the emergency box (1/0), the work date.
    QVariantList JobWaarden() const;

    void Ophalen();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    void InstellingChange();
    void UpdateActions();
    void CleanHeldJob();

    TQumoClientDataSet* FResult = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QCheckBox* FCBNoodtelefoon = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAOphalen = nullptr;
    int FJobID = -1;
    int FISID = -1;
    int FSCID = -1;
    bool FJobGedraaid = false;
};
