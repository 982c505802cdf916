#pragma once
// The allocation lines of one hour allocation fiche of a primary school, on
// three sub-tabs by kind ("Lager", "Kleuter", "Punten"): who gets how many
// hours of which envelope in which post, for which period, and whom the
// line replaces (a recorded or a planned service interruption). Each line
// is checked as it is stored. Beside the lines: the envelope control
// ("Controle omkadering") and the printout per kind ("Afdruk") that job 500
// computes on the server, the ATO 4 assignments that job 499 adds as lines,
// and the check result of the fiche's last control.
//
// Opened only as the detail "Uurverdeling" of the fiche screen.

#include "widgets/Qumodbform.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QStringList>

class QAction;
class QCheckBox;
class QTabBar;
class QTabWidget;
class QWidget;
class TControleFicheDialog;
class TField;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

namespace Frmuurverdelingbasisonderwijs {
// The envelope codes of the filter of the Lager and Kleuter sub-tabs.
const QStringList& Lager();
const QStringList& Kleuter();
const QStringList& Godsdienst();
// Whether the envelope filter shows the code on the sub-tab (0 Lager,
// 1 Kleuter) with or without the religion periods; geldigTot: the code's
// P_GELDIGTOT is filled.
bool OmkaderingZichtbaar(int soort, const QString& code, bool geldigTotGevuld, bool godsdienst);
// An amount of hours with the decimals it has ("11", "10,5").
QString Uren(Currency uren);
QString Uren(const QVariant& value);
} // namespace Frmuurverdelingbasisonderwijs

class TUurverdelingBasisonderwijsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TUurverdelingBasisonderwijsForm)
public:
    explicit TUurverdelingBasisonderwijsForm(QWidget* parent = nullptr);
    ~TUurverdelingBasisonderwijsForm() override;

    TQumoClientDataSet* CDSUurverdeling() const { return FLines; }
    TQumoParamClientDataset* CDSOmkadering() const { return FOmkadering; }
    TQumoClientDataSet* CDSControle(int soort) const { return FControle[soort]; }
    TQumoClientDataSet* CDSAfdruk(int soort) const { return FAfdruk[soort]; }
    TQumoClientDataSet* CDSTotaal(int soort) const { return FTotaal[soort]; }
    TQumoClientDataSet* CDSOpmerking() const { return FOpmerking; }
    TQumoClientDataSet* CDSDOSimulatie() const { return FDOSimulatie; }
    TQumoClientDataSet* CDSDienstonderbreking() const { return FDienstonderbreking; }
    TQumoClientDataSet* CDSVervangtUV() const { return FVervangtUV; }
    QTabWidget* Pages() const { return FPages; }
    QTabBar* SoortTabs() const { return FSoortTabs; }
    QTabWidget* AfdrukPages() const { return FAfdrukPages; }
    TControleFicheDialog* ControleDialog() const { return FControleDialog; }

    int Soort() const;
    qint64 UFID() const { return FUFID; }
    int Schooljaar() const { return FSJ; }
    int JobID() const { return FJobID; }
    int AfdrukJobID(int soort) const { return FAfdrukJobID[soort]; }

    // --- actions
    void AImportExecute();
    void AToonControleExecute();
    bool ToonControleEnabled() const;
    void ACalculateExecute();
    void ARefreshExecute();
    // The printout of a kind: job 500 once per kind, then its rows.
    void MaakAfdruk(int soort);
    // The filter of the envelope list while its choice is open (on the Lager
    // and Kleuter sub-tabs).
    void SetOmkaderingFilter(bool on);

    bool AllowsPrint() const override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void BuildLayout();
    QWidget* BuildLinesPage();
    QWidget* BuildControlePage();
    QWidget* BuildAfdrukPage();
    void LinesAfterOpen(TDataSet& dataSet);
    void LinesAfterInsert(TDataSet& dataSet);
    void LinesBeforePost(TDataSet& dataSet);
    void SoortChanging(int index);
    void PageChanged(int index);
    void AfdrukSoortChanged(int index);
    void PersoneelslidChanged();
    void LaadDienstverbanden();
    void VervangingChanged();
    void EnableFields();
    void DeriveVervanging();
    void LaadOnderbrekingen(const QVariant& psID);
    void LaadVervangtUV();
    qint64 DefaultEntry(TQumoParamClientDataset* list, const QString& code);
    QString Code(TQumoParamClientDataset* list, const QVariant& id);
    void ReopenLines();
    void UpdateActions();

    TQumoClientDataSet* FLines = nullptr;
    TDataSource* FDSLines = nullptr;
    TQumoParamClientDataset* FOmkadering = nullptr;
    TQumoParamClientDataset* FOmkLookup = nullptr;
    TQumoParamClientDataset* FAdmtoestand = nullptr;
    TQumoParamClientDataset* FTadd = nullptr;
    TQumoParamClientDataset* FOpleidingsvorm = nullptr;
    TQumoParamClientDataset* FMeldingRW = nullptr;
    TQumoParamClientDataset* FHoofdStrc = nullptr;
    TQumoParamClientDataset* FOOMCode = nullptr;
    TQumoParamClientDataset* FDOCodes = nullptr;
    TQumoClientDataSet* FPersoneelslid = nullptr;
    TQumoClientDataSet* FAmbt = nullptr;
    TQumoClientDataSet* FOFFVak = nullptr;
    TQumoClientDataSet* FDienstverband = nullptr;
    TQumoClientDataSet* FVervanging = nullptr;
    TQumoClientDataSet* FDienstonderbreking = nullptr;
    TQumoClientDataSet* FDOSimulatie = nullptr;
    TQumoClientDataSet* FVervangtUV = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FControle[3] = {};
    TQumoClientDataSet* FAfdruk[3] = {};
    TQumoClientDataSet* FTotaal[3] = {};
    TQumoClientDataSet* FOpmerking = nullptr;
    TDataSource* FDSOpmerking = nullptr;

    QTabWidget* FPages = nullptr;
    QTabBar* FSoortTabs = nullptr;
    QTabWidget* FAfdrukPages = nullptr;
    QCheckBox* FGodsdienst = nullptr;
    QWidget* FHoofdLabel = nullptr;
    QWidget* FHoofdEdit = nullptr;
    QAction* FAImport = nullptr;
    QAction* FAToonControle = nullptr;
    TControleFicheDialog* FControleDialog = nullptr;

    qint64 FUFID = -1;
    qint64 FSchooljaarID = -1;
    qint64 FISID = -1;
    int FSJ = 0;
    int FJobID = -1;
    int FAfdrukJobID[3] = {0, 0, 0};
    int FLastSoort = 0;
    bool FOmkFilter = false;
    bool FPuntenFilter = false;
    // The replacement state of the current line.
    bool FVervangtDO = false;
    bool FVervangtDOS = false;
    QString FDOType;
    QDate FDOBegin;
    QDate FDOEinde;
};
