#pragma once
// What the staff platform (Persona) knows or should know of one staff
// member: identity, residences, payment data, fiscal state, M-card, death,
// income-guarantee benefit, plage hours, benefits in kind and bicycle
// leases, each on its own tab. A tab whose platform status is in error (2)
// or waits to be notified (3) shows that status's picture. Below, the log
// of the person's notifications follows the open tab and its current row.
//
// One action per notification type makes a notification through the
// notification form, the "Raadpleeg" actions consult the platform, and
// "Plage melding verwijderen" / "Verwijderen uit persona" delete an object
// from the platform through job 516.
//
// Opened as a detail screen on a data source that gives "PS_ID" (the
// "Persona" link of the staff lists).

#include "Psdocsignparent.h"
#include "persona/PersonaTypes.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

class QAction;
class QLabel;
class QTabWidget;
class QWidget;
class TDataSet;
class TPersonaLogFrame;
class TPersoneelFiscaalFrame;
class TQumoClientDataSet;
class TQumoDBgrid;

class TPersonaPersoneelForm : public TQumoDBForm, public TPsDocSignParent
{
    QUMO_FORM_CLASS(TPersonaPersoneelForm)
public:
    static constexpr int JobPersonaVerwijdering = 516;

    explicit TPersonaPersoneelForm(QWidget* parent = nullptr);
    // Owns: the temporary report data file, deleted when the screen goes.
    ~TPersonaPersoneelForm() override;

    TQumoClientDataSet* CDSPersona() const { return FCDSPersona; }
    TQumoClientDataSet* CDSVerblijfplaats() const { return FCDSVerblijfplaats; }
    TQumoClientDataSet* CDSPlage() const { return FCDSPlage; }
    TQumoClientDataSet* CDSVoordelen() const { return FCDSVoordelen; }
    TQumoClientDataSet* CDSFietsLease() const { return FcdsFietsLease; }
    TPersonaLogFrame* LogFrame() const { return FfraLog; }
    QTabWidget* PCDetails() const { return FPCDetails; }
    int FilterVoordeelID() const { return FFilterVoordeelID; }
    // The open inner tab of the open top tab; nullptr when none.
    QWidget* ActiveSheet() const;
    // The key of the current row of a kind (see the data key rules).
    qint64 CurrentDataKey(int idType) const;
    // How often the benefits dataset was opened (switching benefit tabs
    // only re-filters it).
    int VoordelenOpenCount() const { return FVoordelenOpenCount; }

    void NotifyEvent(TQumoNotifyEvent& event) override;

    // --- signing: all about the log's current notification
    QString PackageName(const QString& reportDefinition) override;
    QString DocumentName(const QString& reportDefinition) override;
    int GetPersoonID() override;
    int GetDocumentSourceType() override;
    int GetDocumentSourceId() override;
    TField* GetInstellingIDField() override;
    int GetStafPsID() override;
    // The fiche prints only a notification that is made (POST or PUT), or
    // none at all, which says so.
    bool AllowsPrint() const override;
    // The temporary data file of the fiche (empty until printed once).
    const QString& ReportDataFileName() const { return FReportCDSFileName; }

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void BuildLayout();
    QWidget* AddTab(QTabWidget* pc, const QString& name, const QString& caption, int tag);
    QAction* AddAction(const char* name, const QString& caption, int tag);
    void UpdateActions();
    void AfterPersonaOpen();
    void Reload();
    void RefreshStatus();
    void RefreshLog();
    void PageChange();
    void BenefitsPageChange();
    void OpenDetailDataSet(int tag, bool force);
    void FilterLog();
    void Make(QAction* action);
    void Consult(QAction* action);
    void DeletePlage();
    void DeleteVoordeel(bool lease);
    void RunDelete(const QVariantList& data, bool forcePage);
    int LogType() const;
    void GetReportDataFile(const QString& dataName, QString& fileName);

    bool MakeRight() const;
    bool DeleteRight() const;
    bool Excluded() const;
    bool PersonaIDOrINSZ() const;
    bool CanMake() const;
    int PSID() const;

    bool FForceDetailrefresh = false;
    int FFilterVoordeelID = -1;
    QString FReportCDSFileName;
    int FVoordelenOpenCount = 0;
    bool FShown = false;

    TQumoClientDataSet* FCDSPersona = nullptr;
    TQumoClientDataSet* FCDSVerblijfplaats = nullptr;
    TQumoClientDataSet* FCDSPersoneelGezin = nullptr;
    TQumoClientDataSet* FCDSPlage = nullptr;
    TQumoClientDataSet* FCDSVoordelen = nullptr;
    TQumoClientDataSet* FcdsFietsLease = nullptr;
    TQumoClientDataSet* FCDSAPISTATUS = nullptr;
    TQumoClientDataSet* FCDSOBJECTSTATUS = nullptr;
    TQumoClientDataSet* FCDSSchooljaar = nullptr;
    TQumoClientDataSet* FCDSSelectIS = nullptr;
    TQumoClientDataSet* FCDSINKP = nullptr;
    TQumoClientDataSet* FCDSVAAT = nullptr;
    TQumoClientDataSet* FCDSADTS = nullptr;
    TDataSource* FDSPersona = nullptr;
    TDataSource* FDSVerblijfplaats = nullptr;
    TDataSource* FDSPlage = nullptr;
    TDataSource* FDSVoordelen = nullptr;
    TDataSource* FDSFietsLease = nullptr;

    QLabel* FLNaam = nullptr;
    QTabWidget* FPCDetails = nullptr;
    QList<QTabWidget*> FInnerPages;
    TPersoneelFiscaalFrame* FfraFiscaal = nullptr;
    TPersonaLogFrame* FfraLog = nullptr;
    QList<TQumoDBgrid*> FVoordeelGrids;

    QList<QAction*> FMakeActions;
    QList<QAction*> FConsultActions;
    QAction* FAPlageVerwijderen = nullptr;
    QList<QAction*> FAVoordeelVerwijderen;
    QAction* FALeaseVerwijderen = nullptr;
};
