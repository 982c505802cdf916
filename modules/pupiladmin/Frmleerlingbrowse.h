#pragma once
// The list of all pupils: one row per pupil with the class of the current
// career line and the official address, read from the provider
// DSPLeerlingen. From the current pupil the department's pupil register can
// be consulted live, also for a boarding school.

#include "widgets/Qumodbform.h"

class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoForm;

class TLeerlingBrowseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingBrowseForm)
public:
    explicit TLeerlingBrowseForm(QWidget* parent = nullptr);

    TQumoClientDataSet& CDSLeerlingen() const { return *FLeerlingen; }
    TQumoDBgrid* GRLeerlingen() const { return FGrid; }

    // Opens the identity cards read for the current pupil.
    void ADetailsEIDExecute();
    // Opens the live consultation of the pupil register for the current
    // pupil (the boarding-school one with `internaat`), modal.
    void DiscimusLiveRaadplegen(bool internaat);
    // The current pupil's national register number when it is valid.
    QString CurrentINSZ() const;
    // Opens the current pupil's Office 365 account: the management variant
    // for users who may open it.
    TQumoForm* AOffice365Execute();

protected:
    void InitDataModule() override;

private:
    // The pupil's calls to the department's pupil register.
    void ADiscimusCommunicatieExecute();

    TQumoClientDataSet* FLeerlingen = nullptr;
    TDataSource* FSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
