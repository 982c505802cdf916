#pragma once
// The department calls of one school between two dates
// (TDiscimusCallsPerSchoolForm), limited to the groups of call types ticked;
// a double click shows a call with all its attempts.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDiscimusCallsPerSchoolForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiscimusCallsPerSchoolForm)
public:
    explicit TDiscimusCallsPerSchoolForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCalls() const { return FCDSCalls; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoDBDateEdit* EDVan() const { return FEDVan; }
    TQumoDBDateEdit* EDTot() const { return FEDTot; }
    QCheckBox* CBGeregistreerdPersoon() const { return FCBPersoon; }
    QCheckBox* CBInschrijvingen() const { return FCBInschrijvingen; }
    QCheckBox* CBInschrijvingenADM() const { return FCBInschrijvingenADM; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    TQumoDBgrid* GRCalls() const { return FGrid; }
    int SchoolID() const { return FSCID; }

    void Ophalen();
    void Leegmaken();
    // The current call with its attempts, in the call details dialog.
    void ToonDetails();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateKnoppen();

    int FSCID = -1;
    bool FShown = false;
    TQumoClientDataSet* FCDSCalls = nullptr;
    TQumoClientDataSet* FCDSDetails = nullptr;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FEDVan = nullptr;
    TQumoDBDateEdit* FEDTot = nullptr;
    QCheckBox* FCBPersoon = nullptr;
    QCheckBox* FCBInschrijvingen = nullptr;
    QCheckBox* FCBInschrijvingenADM = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
