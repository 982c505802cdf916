#pragma once
// The overview of the deliveries of one delivery book per identification
// for one account period (TPrintLevForm, "Afdruk|Leveringen per
// rekeningperiode"), under the browse of delivery books ToPrintLevform.
// Before every print the server prepares the overview with job 309; the
// report "Leveringen" prints its rows (CDSLeveringen, with the lines of
// each identification in CDSLeveringLijnen).

#include "printing/Frmboekafdruk.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TPrintLevForm : public TBoekAfdrukForm
{
    QUMO_FORM_CLASS(TPrintLevForm)
public:
    explicit TPrintLevForm(QWidget* parent = nullptr);

    qint64 TekstVoet() const { return FTextInvoice; }
    qint64 TekstHoofding() const { return FTextInvoice2; }

    // The checks and job 309 of a print; false when refused.
    bool BereidVoor();
    // The report parameters as the print gets them.
    QStringList AfdrukParameters();

    TQumoClientDataSet* CDSGroepering = nullptr;
    // The prepared overview as the layout prints it.
    TQumoClientDataSet* CDSLeveringen = nullptr;
    TQumoClientDataSet* CDSLeveringLijnen = nullptr;

    TQumoLookupEdit* LUGroepering = nullptr;
    QLabel* LBGroepering = nullptr;
    QDateEdit* EDDatumAfdruk = nullptr;
    QLineEdit* EDTitel = nullptr;
    QCheckBox* CBSaldo = nullptr;
    // Kept in the settings, not shown (with the year and month edits).
    QCheckBox* CBBetaald = nullptr;

protected:
    TPrintLevForm(QWidget* parent, bool eigenPagina);

    void showEvent(QShowEvent* event) override;
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    bool CanClose() override;

    void DetailBoekenAfterOpen(TDataSet& dataSet) override;
    void LeesBoekAttributen() override;
    // Job 309 for a new job id, with "Huidige leerlingen" as given.
    void DoJob(bool huidigeLeerlingen);
    // The identification "ID" of the print: blank for all.
    virtual QString AfdrukId() const;

    qint64 FTextInvoice = -1;
    qint64 FTextInvoice2 = -1;
};
