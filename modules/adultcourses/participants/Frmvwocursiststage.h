#pragma once
// The contracts of one school enrolment of an adult-education participant
// ("VWO: Cursist Contract"): company and project, period and kind, the data
// the department's internship submission needs, the weekly schedule, the
// reporting-in arrangements and the supervisors in the company and in the
// school. A tab of the participant lists; the master row gives IU_ID,
// LL_ID, IS_ID and SC_ID.

#include "widgets/Qumodbform.h"

#include <QList>

class QCheckBox;
class QLabel;
class QShowEvent;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoParamClientDataset;

class TVWOCursistStageForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistStageForm)
public:
    explicit TVWOCursistStageForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSContract() const { return FCDS; }
    TQumoClientDataSet* CDSBedrijven() const { return FBedrijven; }
    TQumoClientDataSet* CDSProjecten() const { return FProjecten; }
    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoClientDataSet* CDSAdmGroepen() const { return FAdmGroepen; }
    QCheckBox* AlleenActief() const { return FAlleenActief; }

    // The two checks of the department's codes, in order (a client error).
    void CheckCodes();
    // Copies the four times of day `dag` (1 Monday ... 7 Sunday) to every
    // day of `dagen` (bit d for day d) other than itself.
    void KopieerUurrooster(int dag, quint8 dagen);
    void KopieerenClick();
    void LijstClick();
    // The contact picker on the company's supervisors for the mentor.
    void KiesMentor();
    // Limits the staff list to bit 27 (coordinators) or 28 (supervisors)
    // of DV_FLAGS; 0 lifts the limit.
    void SetFilterPersoneel(int bit);
    int FilterPersoneel() const { return FFilterPersoneel; }
    // The company search: only the active companies while entering it with
    // "Alleen actieve bedrijven" ticked; leaving it lifts that.
    void ActieveBedrijven(bool aan);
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
    TQumoClientDataSet* FInschrijvingen = nullptr;
    TQumoClientDataSet* FAdmGroepen = nullptr;
    TQumoParamClientDataset* FNace = nullptr;
    TQumoParamClientDataset* FRsz = nullptr;
    TQumoParamClientDataset* FCaptions = nullptr;
    TDataSource* FISDS = nullptr;
    TDataSource* FSCDS = nullptr;
    TDataSource* FMaster = nullptr;
    QCheckBox* FAlleenActief = nullptr;
    QList<QLabel*> FVrijeLabels;
    int FFilterPersoneel = 0;
    bool FDoFormatTel = false;
    bool fFormatting = false;
    bool FBezig = false;
};
