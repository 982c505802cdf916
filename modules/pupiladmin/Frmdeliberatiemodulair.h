#pragma once
// Awards the partial certificates of one module in group (server job 308):
// the user chooses institution, education, module and award date, the
// server prepares the module rows of the module, the user ticks the pupils
// who passed and the server awards their partial certificates and, to the
// pupils who now hold every module of the education, the certificate of the
// education (the diploma in nursing). Both can be printed at once.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QVariantList>

class QAction;
class QCheckBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDeliberatieModulairForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDeliberatieModulairForm)
public:
    static constexpr int JobDeliberatieModulair = 308;

    explicit TDeliberatieModulairForm(QWidget* parent = nullptr);
    ~TDeliberatieModulairForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSOpleiding = nullptr;
    TQumoClientDataSet* CDSOpleidingModules = nullptr;
    TQumoClientDataSet* CDSLeerlingMetModule = nullptr;
    TQumoClientDataSet* CDSKlassenModulair = nullptr;
    TQumoClientDataSet* CDSLeerlingenMetCert = nullptr;
    TQumoClientDataSet* CDSSelectAttest = nullptr;

    int JobID() const { return FJobID; }
    const QVariantList& JobData() const { return FJobData; }
    bool Verpleegkunde() const { return FVerpleegkunde; }
    bool Executing() const { return FUitvoeren; }
    // The certificate code of the last print (or look-up of its type).
    const QString& AfdrukCode() const { return FAfdrukCode; }
    // The report parameters of the last print of "Studiebewijs".
    const QStringList& LaatsteAfdrukParams() const { return FLaatsteParams; }
    void UpdateActions();
    // Makes the certificate type of the code to print the current row of
    // CDSSelectAttest: the partial certificate, else the certificate of the
    // education; false (with the message) when there is none.
    bool FindAttest(bool volledig);
    QString ReportFileNameOf(const QString& reportName) { return GetReportFileName(reportName); }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    // The certificates print from the prepared rows and the pupils who
    // obtained the certificate of the education.
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void InstellingGekozen();
    void OpleidingGekozen();
    void KlasGekozen();
    void Voorbereiden();
    void Uitvoeren();
    void Run();
    void HaalCertificatenOp();
    void Afdrukken();
    void Annuleren();
    void Opkuisen();
    void Start();
    void OpenLeerlingen();
    void ZetTopPaneel(bool enabled);

    TDataSource* FDSOpleiding = nullptr;
    TDataSource* FDSLeerlingen = nullptr;
    TDataSource* FDSCert = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEOpleiding = nullptr;
    TQumoLookupEdit* FLEModule = nullptr;
    TQumoLookupEdit* FLEKlas = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    QToolButton* FBPrepare = nullptr;
    QToolButton* FBCancel = nullptr;
    QCheckBox* FCBAfdruk = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSSelectie = nullptr;
    QWidget* FTSCertificaten = nullptr;
    QLabel* FLCertificaten = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    TQumoDBgrid* FGRCert = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FACancel = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QAction* FAPrint = nullptr;

    qint64 FISID = -1;
    qint64 FOpleidingID = -1;
    qint64 FModuleID = -1;
    int FJobID = -1;
    int FHoofdstructuur = -1;
    QDate FDatum;
    QVariantList FJobData;
    bool FUitvoeren = false;
    bool FVerpleegkunde = false;
    bool FStarten = false;
    QString FAfdrukCode;
    int FOndertekenaar = -1;
    QStringList FAfdrukParams;
    QStringList FLaatsteParams;
};
