#pragma once
// The hour-package statement of an institution (AL3, and AL3bis in
// TAL3BisForm): the official form's grid with its sums per column (rows 8,
// 13, 14 and 16 follow the rows they add up), the annex ratio, per staff
// member the hours by function, grade and education form, the grade totals
// recomputed from those hours ("(Her)berekenen", Al3regels) and the detail
// print that job 82 prepares under one job id ("&Afdruk samenstellen").
//
// Opened from the document lists or the wizard with the document row as
// master (its DC_ID). Deleting the statement deletes its document with it
// and closes the screen.

#include "Psdocscreen.h"
#include "widgets/Qumodbform.h"

#include <QString>

class QPushButton;
class QTabWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoParamClientDataset;

class TAL3Form : public TQumoDBForm, public IDocumentScreen
{
    QUMO_FORM_CLASS(TAL3Form)
public:
    explicit TAL3Form(QWidget* parent = nullptr);

    void OpenDocument() override;
    // "(Her)berekenen": the fifteen totals from the detail rows.
    void BHerberekenenClick();
    // "&Afdruk samenstellen": the print rows of job 82.
    void BAfdrukSamenstellenClick();
    int JobID() const { return FJobID; }
    // Opens what the details page shows (once).
    void OpenDetails();

    TQumoClientDataSet* CDSDocument = nullptr;
    TQumoClientDataSet* CDSAL3 = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoClientDataSet* CDSDetail = nullptr;
    TQumoClientDataSet* CDSPrint = nullptr;
    TQumoClientDataSet* CDSAmbt = nullptr;
    TQumoClientDataSet* CDSVakken = nullptr;
    TQumoParamClientDataset* CDSGraad = nullptr;
    TQumoParamClientDataset* CDSOnderwijsvorm = nullptr;
    TQumoParamClientDataset* CDSAdmToestand = nullptr;
    TDataSource* DSDocument = nullptr;
    TDataSource* DSAL3 = nullptr;
    TDataSource* DSPersoneel = nullptr;
    TDataSource* DSDetail = nullptr;
    TDataSource* DSPrint = nullptr;
    QTabWidget* PCAL3 = nullptr;
    QPushButton* BHerberekenen = nullptr;
    QPushButton* BAfdrukSamenstellen = nullptr;
    QPushButton* BNieuwDetail = nullptr;
    QPushButton* BDetailBewaren = nullptr;
    QPushButton* BDetailVerwijderen = nullptr;
    TQumoDBgrid* DBGPersoneel = nullptr;
    TQumoDBgrid* DBGDetail = nullptr;
    TQumoDBgrid* DBGPrint = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    // The layouts print from the document, the details and the print rows too.
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void DocumentOpened();
    void AL3Opened(TDataSet& dataSet);
    void CelChanged(int row, int column);
    void BijlageChanged();
    void AL3BeforePost(TDataSet& dataSet);
    void AL3BeforeDelete(TDataSet& dataSet);
    void PersoneelScrolled();
    void UpdateKnoppen();
    QWidget* BuildFormulier();
    QWidget* BuildDetails();
    QWidget* BuildTotalen();
    QWidget* BuildAfdruk();
    QWidget* BuildBijlage();

    int FJobID = -1;
    bool FDetailsOpen = false;
    bool FSommen = false;
};

class TAL3BisForm : public TAL3Form
{
    QUMO_FORM_CLASS(TAL3BisForm)
public:
    explicit TAL3BisForm(QWidget* parent = nullptr);
};
