#pragma once
// Asks the server which RL documents an institution may still have to make
// over a period for the ticked RL types (job 64) and lists them; from a row
// the RL wizard opens filled in for that staff member and type, or one of
// the staff record screens. The rows of the last search are cleaned when
// the screen closes.

#include "widgets/Qumodbform.h"

#include <QList>

class QCheckBox;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TRLVerzamelenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TRLVerzamelenForm)
public:
    static constexpr int JobMogelijkeRL = 64;

    explicit TRLVerzamelenForm(QWidget* parent = nullptr);
    ~TRLVerzamelenForm() override;

    int JobID() const { return FJobID; }
    // The sum of 2^(t-1) over the ticked and visible type boxes t.
    int TypeFilter() const;
    TQumoClientDataSet* CDSMogelijk() const { return FMogelijk; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool CanClose() override;

private:
    void InstellingChange();
    void UpdateActions();
    void Zoeken();

    int FISID = -1;
    int FHSID = -1;
    int FCPID = -1;
    int FJobID = -1;
    bool FOpgeruimd = false;
    TQumoClientDataSet* FInstelling = nullptr;
    TQumoClientDataSet* FHoofdStructuur = nullptr;
    TQumoClientDataSet* FContactPersoon = nullptr;
    TQumoClientDataSet* FMogelijk = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEHoofdStructuur = nullptr;
    TQumoLookupEdit* FLEContactPersoon = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QList<QCheckBox*> FTypes;
    QPushButton* FBZoeken = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
