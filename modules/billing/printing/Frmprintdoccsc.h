#pragma once
// The prints of the sales documents of one detail book, chosen by a range
// of months and of numbers: every document on its own form
// (TPrintDocCSCForm, "Afdruk|Facturen"), which can also write each
// document as a PDF into a folder, or all as one list
// (TPrintDocCSCDetForm, "Afdruk|Facturen in lijstvorm"). The server
// prepares the documents' rows with job 200 before every print; the
// report prints over those rows (the dataset CDSDocument, with the lines
// of each document in CDSAfdrukLijnen).

#include "Boekafdruk.h"
#include "widgets/Qumodbform.h"

#include "db/Db.h"

#include <QVariantList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TPrintDocCSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPrintDocCSCForm)
public:
    explicit TPrintDocCSCForm(QWidget* parent = nullptr);

    // 1 the document print, 2 the list print.
    int TypeLijst() const { return FTypeLijst; }
    qint64 DetailboekId() const { return FDetailboekId; }
    bool ExportBezig() const { return FExportBezig; }
    bool UseRekeningen() const { return FUseRekeningen; }
    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    const QString& Formulier() const { return FFormulier; }
    const QString& TypeDetailboekWaarde() const { return FBoek.TypeDetailboek; }

    // The checks, job 200 and the POM step of a print; false when refused.
    bool BereidVoor();
    // "Export als PDF": prepares and writes one PDF per prepared document.
    void AExportExecute();
    bool AExportUpdate();
    // The report's condition on the prepared rows now.
    QString RapportFilter() const;
    // The report parameters as the print gets them.
    QStringList AfdrukParameters();

    TQumoClientDataSet* CDSADossier = nullptr;
    TQumoClientDataSet* CDSTeksten = nullptr;
    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoClientDataSet* CDSCriteria = nullptr;
    TQumoClientDataSet* CDSSelIds = nullptr;
    TQumoClientDataSet* CDSSelectFact = nullptr;
    // The prepared documents and their lines, as the layouts print them.
    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSAfdrukLijnen = nullptr;

    TQumoLookupEdit* LUDetailboek = nullptr;
    QLabel* LBDetailboek = nullptr;
    QLineEdit* EDJaarVan = nullptr;
    QLineEdit* EDMaandVan = nullptr;
    QLineEdit* EDJaarTot = nullptr;
    QLineEdit* EDMaandTot = nullptr;
    QLineEdit* EDVanDoc = nullptr;
    QLineEdit* EDTotDoc = nullptr;
    QLineEdit* EDSchooljaar = nullptr;
    TQumoLookupEdit* LURekeningperiode = nullptr;
    QLabel* LBRekeningperiode = nullptr;
    TQumoLookupEdit* LUMededeling = nullptr;
    QComboBox* CBOpenstaande = nullptr;
    QCheckBox* CBElektronisch = nullptr;
    TQumoLookupEdit* LUCriteria = nullptr;
    QLineEdit* EDMap = nullptr;
    QPushButton* BTExport = nullptr;
    QAction* AExport = nullptr;
    QProgressBar* PBExport = nullptr;

protected:
    // typeLijst 2: the list print's report instead of the document's.
    TPrintDocCSCForm(QWidget* parent, int typeLijst);
    // With `eigenPagina` the choice is laid out on a page of its own
    // (FSelectie) that a derived screen places.
    TPrintDocCSCForm(QWidget* parent, int typeLijst, bool eigenPagina);

    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void SetTypeLijst(int typeLijst) { FTypeLijst = typeLijst; }

    // The page of the choice, when the screen was made with a page of its own.
    QWidget* FSelectie = nullptr;
    // The choices of older versions are taken over from their section.
    bool FOudeInstellingen = true;

    void CDetailboekChange();
    void ESchooljaarChange();
    void DetailBoekenAfterOpen(TDataSet& dataSet);
    void LeesBoekAttributen();
    void ToonElektronisch();
    bool SetExportInstellingen();
    void ExportFact();
    void OpenDossier();
    QString BoekVeld(const char* field) const;

    int FTypeLijst = 1;
    qint64 FDetailboekId = -1;
    bool FExportBezig = false;
    bool FUseRekeningen = false;
    QString FFormulier;
    int FJobId = -1;
    QVariantList FJobData;
    // The TN_ID of the export row being written.
    qint64 FExportRij = 0;
    TDataSource* FDSMainGroup = nullptr;
    TDataSetEventHook FBoeken{&TDataSet::AfterOpen};

    // The book attributes, read when the chosen book changes.
    Boekafdruk::TBoek FBoek;
    QString FDBNameWrp;
    QString FOverschrijving;
    int FPomSender = 0;
    QString FSalesPurch;
    QString FElektronisch;
};

class TPrintDocCSCDetForm : public TPrintDocCSCForm
{
    QUMO_FORM_CLASS(TPrintDocCSCDetForm)
public:
    explicit TPrintDocCSCDetForm(QWidget* parent = nullptr);
};
