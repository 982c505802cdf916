#pragma once
// The contracts and internships of one school enrolment of a participant
// of the older module ("Curs Cursist Contract"): company and project,
// period, kind of contract and internship, the administrative group and
// the other data of the Zerozu declaration, the weekly timetable, the
// reporting-in arrangements and the supervisors in the company and in the
// school. The link "Stages/Contracten" of the older participant list; the
// master chain gives IU_ID, LL_ID, IS_ID and SC_ID.

#include "widgets/Qumodbform.h"

#include <QList>

class QLabel;
class QShowEvent;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoParamClientDataset;

class TCursistStageForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCursistStageForm)
public:
    explicit TCursistStageForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSContract() const { return FCDS; }
    TQumoClientDataSet* CDSBedrijven() const { return FBedrijven; }
    TQumoClientDataSet* CDSProjecten() const { return FProjecten; }
    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoClientDataSet* CDSAdmGroepen() const { return FAdmGroepen; }

    // The two checks of the department's codes, in order (a client error).
    void CheckCodes();
    // Copies the four times of day `dag` (1 Monday ... 7 Sunday) to every
    // day of `dagen` (bit d for day d) other than itself.
    void KopieerUurrooster(int dag, quint8 dagen);
    void KopieerenClick();
    void LijstClick();
    // The supervisor dialog on the company's supervisors for the mentor.
    void KiesMentor();
    // Limits the staff list to bit 27 (coordinators) or 28 (supervisors)
    // of DV_FLAGS; 0 lifts the limit.
    void SetFilterPersoneel(int bit);
    int FilterPersoneel() const { return FFilterPersoneel; }
    void VernieuwBenamingen();
    // The administrative groups' filter for the contract's period.
    QString GroepFilter() const;

protected:
    // The report folder's layout, else the one shipped with the module.
    QString GetReportFileName(const QString& reportName) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;

private:
    void BindFields(TDataSet& dataSet);
    void NieuwContract(TDataSet& dataSet);
    void BedrijfGewijzigd();
    void Periodegewijzigd();
    void TelefoonFormaat(TField& field);
    void SetCaptions();

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoClientDataSet* FBedrijven = nullptr;
    TQumoClientDataSet* FProjecten = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FAdmGroepen = nullptr;
    TQumoParamClientDataset* FNace = nullptr;
    TQumoParamClientDataset* FRsz = nullptr;
    TQumoParamClientDataset* FCaptions = nullptr;
    TDataSource* FISDS = nullptr;
    TDataSource* FSCDS = nullptr;
    TDataSource* FMaster = nullptr;
    QList<QLabel*> FVrijeLabels;
    int FFilterPersoneel = 0;
    bool FDoFormatTel = false;
    bool fFormatting = false;
    bool FBezig = false;
};
