#pragma once
// The list of all pupils: one row per pupil with the class of the current
// career line and the official address, read from the provider
// DSPLeerlingen. From the current pupil the department's pupil register can
// be consulted live, also for a boarding school; the list finds a pupil by
// name, goes to a brother or sister and opens the pupil's VT status.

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

    // Finds a pupil (TZoekLeerlingForm) and goes to him in the list.
    void AZoekLeerlingExecute();
    // The current pupil's brothers and sisters (TOvernameBroerZusForm);
    // the one chosen becomes the current pupil.
    void ABroerZusExecute();
    // Opens the identity cards read for the current pupil.
    void ADetailsEIDExecute();
    // Opens the live consultation of the pupil register for the current
    // pupil (the boarding-school one with `internaat`), modal.
    void DiscimusLiveRaadplegen(bool internaat);
    // The current pupil's national register number when it is valid.
    QString CurrentINSZ() const;

protected:
    void InitDataModule() override;

private:
    // The pupil's calls to the department's pupil register.
    void ADiscimusCommunicatieExecute();

    TQumoClientDataSet* FLeerlingen = nullptr;
    TDataSource* FSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
