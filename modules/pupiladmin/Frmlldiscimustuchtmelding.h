#pragma once
// The tab "Tuchtmeldingen" of the pupil file with the disciplinary reports of
// a pupil that the school reports to the department's pupil register. Each is a
// code of the official list "DTMT" with a begin date and, for the codes 101
// and 102 only, an end date. It follows the pupil lists (pupil, institution,
// school, enrolment). A report stays in its school year; its code must be
// valid on the begin date; the end date does not lie before the begin date.
// From here the user lists the department calls about the reports and
// consults the register live (both need the right to change the reports).

#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class QShowEvent;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;

class TLLDiscimusTuchtmeldingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLLDiscimusTuchtmeldingForm)
public:
    explicit TLLDiscimusTuchtmeldingForm(QWidget* parent = nullptr);
    ~TLLDiscimusTuchtmeldingForm() override;

    TQumoClientDataSet* CDSTuchtMelding = nullptr;
    // The report codes with their validity ("ParmDropDown", "DTMT").
    TQumoClientDataSet* CDSDTMT = nullptr;

    QAction* ACommunication = nullptr;
    QAction* ARaadpleeg = nullptr;

    // The school year (SJ_ID) of the report being edited; -1 otherwise.
    int SJID() const { return FSJID; }
    // The insert, edit or delete right on this screen.
    bool HasDiscimusPermission() const;
    // That right and a school on the master.
    bool HasPermissions() const;
    void UpdateActions();
    TQumoDBDateEdit* EindDatumEditor() const { return FEDEinddatum; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void CDSTuchtMeldingAfterInsert(TDataSet& dataSet);
    void CDSTuchtMeldingAfterEdit(TDataSet& dataSet);
    void CDSTuchtMeldingBeforePost(TDataSet& dataSet);
    void CDSTuchtMeldingCalcFields(TDataSet& dataSet);
    void LCCodePropertiesChange();
    void ShowEinddatumState();
    void ACommunicationExecute();
    void ARaadpleegExecute();
    // A value of the master row (null when the master has no such field).
    QVariant Master(const char* field) const;
    // The code row of the report's code; false when the code is unknown.
    bool LocateCode(int code) const;

    TDataSource* FMaster = nullptr;
    TDataSource* FDSTuchtMelding = nullptr;
    int FSJID = -1;
    int FSchooljaar = -1;
    TQumoDBDateEdit* FEDBegindatum = nullptr;
    TQumoDBComboBox* FLCCode = nullptr;
    TQumoDBDateEdit* FEDEinddatum = nullptr;
    TQumoDBEdit* FEDSchooljaar = nullptr;
    TQumoDBEdit* FEDSchool = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
