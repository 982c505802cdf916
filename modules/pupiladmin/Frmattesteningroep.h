#pragma once
// Gives one certificate type, or takes it away, for many pupils of a class
// at once through server job 24: the user chooses the institution, class,
// type and its details, adds the selected pupils as job rows, completes
// supplement texts and qualifications per pupil on "&Details" and lets the
// server award them. The job id lives as long as the screen; each new
// batch reuses it after the server cleaned the former one.

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBMemo;
class TQumoDBgrid;
class TQumoLookupEdit;

class TAttestInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAttestInGroepForm)
public:
    static constexpr int JobAttestenInGroep = 24;

    explicit TAttestInGroepForm(QWidget* parent = nullptr);
    ~TAttestInGroepForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectKlas = nullptr;
    TQumoClientDataSet* CDSLeerlingInKlasMetAttest = nullptr;
    TQumoClientDataSet* CDSSelectAttest = nullptr;
    TQumoClientDataSet* CDSGroepAttest = nullptr;
    TQumoClientDataSet* CDSGroepAttestErrors = nullptr;
    TQumoClientDataSet* CDSModules2graad = nullptr;
    TQumoClientDataSet* CDSKwalificaties = nullptr;
    TQumoClientDataSet* CDSCountKwalificatieForAG = nullptr;
    TQumoClientDataSet* CDSSelectInstellingCP = nullptr;
    TQumoClientDataSet* CDSSelectInrichtendeMachtCP = nullptr;

    int JobID() const { return FJobID; }
    bool JobExecuted() const { return FJobExecuted; }
    QString HS() const { return FHS; }
    QDate Datum() const;
    void UpdateActions();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void InstellingGekozen();
    void KlasGekozen();
    void AttestGekozen();
    void DatumGewijzigd();
    void OpenAttesten();
    void Toekennen();
    void Verwerken();
    void Reset();
    void PaginaGewijzigd();
    void DetailsVolgen();
    void Modules2graad();
    void OpenJobRijen();
    bool IsToekennen() const;
    int GekozenSoort() const;
    QString OffCode(qint64 atID) const;

    TDataSource* FDSLeerlingen = nullptr;
    TDataSource* FDSGroepAttest = nullptr;
    TDataSource* FDSErrors = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSSelectie = nullptr;
    QWidget* FTSDetails = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEKlas = nullptr;
    TQumoLookupEdit* FLEAttest = nullptr;
    QRadioButton* FRBAanmaken = nullptr;
    QRadioButton* FRBVerwijderen = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QGroupBox* FGBDetails = nullptr;
    QComboBox* FCBAanvulling = nullptr;
    QDateEdit* FDEDatum = nullptr;
    QSpinBox* FSEReeks = nullptr;
    QLabel* FLBeroepscommissie = nullptr;
    QSpinBox* FSEPercent = nullptr;
    TQumoDBgrid* FGRJob = nullptr;
    QLabel* FLAanvulling = nullptr;
    TQumoDBMemo* FMAanvulling = nullptr;
    TQumoDBEdit* FEPercent = nullptr;
    QToolButton* FBAanvulling = nullptr;
    QWidget* FPKwalificatie = nullptr;
    QLabel* FLKwalificatie = nullptr;
    TQumoLookupEdit* FLEKwalificatie = nullptr;
    TQumoDBgrid* FGRErrors = nullptr;
    QAction* FAToekennen = nullptr;
    QAction* FAVerwerken = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QAction* FAModules2graad = nullptr;

    qint64 FISID = -1;
    int FSJID = -1;
    QString FHS;
    qint64 FKlasID = -1;
    QString FKlasCode;
    qint64 FAttestID = -1;
    int FJobID = -1;
    bool FJobExecuted = false;
    int FOndertekenaar = -1;
    bool FWissel = false;
    int FKwalificatieAG = -2;
};
