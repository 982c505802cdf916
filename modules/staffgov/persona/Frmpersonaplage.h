#pragma once
// Plage notifications for the staff of one institution in one run: job 42
// lists the staff members with their plage hours in the school year, the
// user may change the hours, and each row with hours above 0 gets a
// Persona plage notification (made through the notification form without
// showing it, job 507). They are sent from the Persona sending screens.
//
//     choosing (look-ups on) -> prepared (job 42, rows, look-ups off)
//                               on "Voor&bereiden"
//     prepared -> choosing   on "&Leegmaken" or after "&Aanmaken"

#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class QCheckBox;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TPersonaPlageMeldingInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersonaPlageMeldingInGroepForm)
public:
    static constexpr int JobRL10InGroep = 42;

    explicit TPersonaPlageMeldingInGroepForm(QWidget* parent = nullptr);
    ~TPersonaPlageMeldingInGroepForm() override;

    int JobID() const { return FJobID; }
    int ISID() const { return FISID; }
    int VIID() const { return FVIID; }
    TQumoClientDataSet* CDSJobData() const { return FCDSJobData; }
    TQumoClientDataSet* CDSGevolmachtigde() const { return FCDSGevolmachtigde; }

    TCloseQueryResult CloseQuery() override;

protected:
    void InitDataModule() override;

private:
    void BuildLayout();
    void UpdateActions();
    void InstellingChange();
    void Prepare();
    void Clear();
    void Create();

    int FJobID = -1;
    int FISID = -1;
    int FVIID = -1;
    bool FPrepared = false;

    TQumoClientDataSet* FCDSInstelling = nullptr;
    TQumoClientDataSet* FCDSSChooljaar = nullptr;
    TQumoClientDataSet* FCDSGevolmachtigde = nullptr;
    TQumoClientDataSet* FCDSJobData = nullptr;
    TDataSource* FDSJobData = nullptr;

    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEGevolmachtigde = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QCheckBox* FCBEnkelPlage = nullptr;
    QPushButton* FBPrepare = nullptr;
    QPushButton* FBCreate = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAClear = nullptr;
    QAction* FACreate = nullptr;
    TQumoDBgrid* FGJobData = nullptr;
};
