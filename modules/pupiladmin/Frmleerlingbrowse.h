#pragma once
// The list of all pupils: one row per pupil with the class of the current
// career line and the official address, read from the provider
// DSPLeerlingen.

#include "widgets/Qumodbform.h"

class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TLeerlingBrowseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingBrowseForm)
public:
    explicit TLeerlingBrowseForm(QWidget* parent = nullptr);

    TQumoClientDataSet& CDSLeerlingen() const { return *FLeerlingen; }
    TQumoDBgrid* GRLeerlingen() const { return FGrid; }

    // Opens the identity cards read for the current pupil.
    void ADetailsEIDExecute();

protected:
    void InitDataModule() override;

private:
    // The pupil's calls to the department's pupil register.
    void ADiscimusCommunicatieExecute();

    TQumoClientDataSet* FLeerlingen = nullptr;
    TDataSource* FSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
