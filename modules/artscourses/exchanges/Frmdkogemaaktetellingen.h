#pragma once
// The Zerozu counts an arts school made in a period, newest first, with
// whether each was sent; the details of one through the link "Details". The
// period starts at the start of the work date's school year and ends on
// the work date; a "tot" before "van" moves "van" to the start of the
// school year of "tot", a "van" after "tot" moves "tot" to the end of the
// school year of "van".
//
// The details screen shows one stored count with its checks in the tree of
// the count screen and finds a pupil by his stamboek number.

#include "widgets/Qumodbform.h"

#include <memory>

class QPushButton;
class TDKOZending;
class TDKOZendingFrame;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;

class TDKOGemaakteTellingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOGemaakteTellingenForm)
public:
    explicit TDKOGemaakteTellingenForm(QWidget* parent = nullptr);
    ~TDKOGemaakteTellingenForm() override;

    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    TQumoDBgrid* GRZendingen() const { return FGrid; }
    TQumoClientDataSet* CDSOverzichtZendingen() const { return FCDSOverzichtZendingen; }

    // A date changed (not when it is empty).
    void DatumChange(bool totGewijzigd);

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FCDSOverzichtZendingen = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};

class TDKOZendingDetailsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOZendingDetailsForm)
public:
    explicit TDKOZendingDetailsForm(QWidget* parent = nullptr);
    // Owns: the shipment it shows.
    ~TDKOZendingDetailsForm() override;

    TDKOZending* Zending() const { return FZending.get(); }
    TDKOZendingFrame* FraZending() const { return FFraZending; }
    QPushButton* BZoeken() const { return FBZoeken; }
    TQumoClientDataSet* CDSDocumentInfo() const { return FCDSDocumentInfo; }
    TQumoClientDataSet* CDSZending() const { return FCDSZending; }

    void BZoekenClick();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void ZendingGeopend();

    std::unique_ptr<TDKOZending> FZending;
    TDKOZendingFrame* FFraZending = nullptr;
    QPushButton* FBZoeken = nullptr;
    TQumoClientDataSet* FCDSDocumentInfo = nullptr;
    TQumoClientDataSet* FCDSZending = nullptr;
    TQumoClientDataSet* FCDSInschrijvingsgelden = nullptr;
    int FISID = -1;
    int FSCID = -1;
    bool FLezen = false;
};
