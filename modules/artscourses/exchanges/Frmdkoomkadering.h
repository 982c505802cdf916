#pragma once
// The personnel documents of an arts-school institution that the server
// computes and the client shows and prints: the staffing in teacher hours
// (TDKOOmkaderingForm, job 283) as a tree of domains, grades and structure
// parts, and the documents on the spending of the hour package
// (TDKOBestedingUrenpakketForm, job 271). Both keep one job id for their
// life and clean its rows before each new fetch and when they close.

#include "Dkodocumentregels.h"
#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTabBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOOmkaderingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOOmkaderingForm)
public:
    static constexpr int JobOmkadering = 283;

    explicit TDKOOmkaderingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDetails() const { return FDetails; }
    TQumoClientDataSet* CDSSelectSJ() const { return FSchooljaren; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QComboBox* LEVestigingsplaats() const { return FLEVestigingsplaats; }
    QTreeWidget* TreeDetails() const { return FTree; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* ALeegmaken() const { return FALeegmaken; }
    QToolButton* BAction() const { return FBAction; }
    int SCID() const { return FSCID; }
    int SJID() const { return FSJID; }
    int JobID() const { return FJobid; }
    const QString& SJCode() const { return FSJCODE; }
    const QString& SVF() const { return FSVF; }
    QVariantList GetJobData() const;
    // The nodes of the tree, as it was filled.
    const QList<Dkodocumentregels::TOmkNode>& Boom() const { return FBoom; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    void SetupOphalen();
    void SetupLeegmaken();
    void OphalenBerekening();
    void OpvullenTree();
    void ToonKolommen();
    void Leegmaken();
    void ClearJobData();
    void KeuzeChange(bool schooljaar);
    void SetControlsEnabled();

    TQumoClientDataSet* FDetails = nullptr;
    TDataSource* FDSDetails = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QComboBox* FLEVestigingsplaats = nullptr;
    QTreeWidget* FTree = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QToolButton* FBAction = nullptr;
    QList<Dkodocumentregels::TOmkNode> FBoom;
    bool FResultaat = false;

    int FSCID = -1;
    int FSJID = -1;
    int FJobid = -1;
    QString FSJCODE;
    QString FSVF;
};

class TDKOBestedingUrenpakketForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOBestedingUrenpakketForm)
public:
    static constexpr int JobMeldingUrenpakket = 271;

    explicit TDKOBestedingUrenpakketForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSData() const { return FData; }
    TQumoLookupEdit* EInstelling() const { return FEInstelling; }
    QDateEdit* EDatum() const { return FEDatum; }
    QComboBox* CBDocType() const { return FCBDocType; }
    QTabBar* TCFilter() const { return FTCFilter; }
    QLineEdit* ELS() const { return FELS; }
    QLineEdit* EHS() const { return FEHS; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QAction* AExecute() const { return FAExecute; }
    int JobID() const { return FJobID; }
    int SCID() const { return FSCID; }
    QDate Datum() const { return FDatum; }
    int DocType() const { return FDocType; }
    // A choice of the document list (the combo box's handler).
    void KiesDocType(int item);
    // The date chosen (the date editor's handler); an invalid date clears it.
    void KiesDatum(const QDate& datum);
    QVariantList GetJobData() const;
    QString ReportTemplate() const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    bool CanClose() override;

private:
    void InstellingChange();
    void Leegmaken();
    void SetupGrid();
    void FilterData();
    void Ophalen();
    void SetControlsEnabled();

    TQumoClientDataSet* FData = nullptr;
    TDataSource* FDSData = nullptr;
    TQumoLookupEdit* FEInstelling = nullptr;
    QDateEdit* FEDatum = nullptr;
    QComboBox* FCBDocType = nullptr;
    QTabBar* FTCFilter = nullptr;
    QLineEdit* FELS = nullptr;
    QLineEdit* FEHS = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAExecute = nullptr;
    bool FVult = false;

    int FJobID = -1;
    int FSCID = -1;
    QDate FDatum;
    int FDocType = 1;
};
