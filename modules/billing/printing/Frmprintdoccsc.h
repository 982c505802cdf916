#pragma once
// The prints of the sales documents of one detail book, chosen by a range
// of months and of numbers: every document on its own form
// (TPrintDocCSCForm, "Afdruk|Facturen"), which can also write each
// document as a PDF into a folder, or all as one list
// (TPrintDocCSCDetForm, "Afdruk|Facturen in lijstvorm"). The server
// prepares the documents' rows with job 200 before every print; the
// report prints over those rows (the dataset CDSDocument, with the lines
// of each document in CDSAfdrukLijnen).

#include "printing/Frmboekafdruk.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TPrintDocCSCForm : public TBoekAfdrukForm
{
    QUMO_FORM_CLASS(TPrintDocCSCForm)
public:
    explicit TPrintDocCSCForm(QWidget* parent = nullptr);

    // 1 the document print, 2 the list print.
    int TypeLijst() const { return FTypeLijst; }
    bool ExportBezig() const { return FExportBezig; }
    bool UseRekeningen() const { return FUseRekeningen; }
    const QString& Formulier() const { return FFormulier; }

    // The checks, job 200 and the POM step of a print; false when refused.
    bool BereidVoor();
    // "Export als PDF": prepares and writes one PDF per prepared document.
    void AExportExecute();
    bool AExportUpdate();
    // The report's condition on the prepared rows now.
    QString RapportFilter() const;
    // The report parameters as the print gets them.
    QStringList AfdrukParameters();

    TQumoClientDataSet* CDSCriteria = nullptr;
    TQumoClientDataSet* CDSSelIds = nullptr;
    TQumoClientDataSet* CDSSelectFact = nullptr;
    // The prepared documents and their lines, as the layouts print them.
    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSAfdrukLijnen = nullptr;

    QLineEdit* EDVanDoc = nullptr;
    QLineEdit* EDTotDoc = nullptr;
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

    void SetTypeLijst(int typeLijst) { FTypeLijst = typeLijst; }

    // The choices of older versions are taken over from their section.
    bool FOudeInstellingen = true;

    void DetailBoekenAfterOpen(TDataSet& dataSet) override;
    void LeesBoekAttributen() override;
    void NaBoekKeuze() override;
    void ToonElektronisch();
    bool SetExportInstellingen();
    void ExportFact();
    void OpenDossier();

    int FTypeLijst = 1;
    bool FExportBezig = false;
    bool FUseRekeningen = false;
    QString FFormulier;
    // The TN_ID of the export row being written.
    qint64 FExportRij = 0;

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
