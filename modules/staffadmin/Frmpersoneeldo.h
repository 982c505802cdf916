#pragma once
// The service interruptions of one staff member (tab "Dienstonderbrekingen"
// of the staff file): sickness, birth, strikes and leaves, each with an
// official code that decides which fields apply, whether the interruption
// goes to the department in an RL document (RL 1 bound to assignments,
// RL 2 the others) and which rules it must meet before it is stored.
//
// Beside the record: the hours of the member's assignments an
// assignment-bound interruption takes (page "&Opdrachten"), the staff who
// replace the member (page "Vervangers"), the RL reporting of the current
// interruption and its extension through the dialogs of Frmdoverlengen.
//
// The list period is the screen's own (a preference of the screen); the
// two RL offers are shared by every open interruption screen.

#include "widgets/Qumodbform.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QList>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class TField;
class TPersChecksDataModule;
class TQumoParamClientDataset;

namespace Frmpersoneeldo {
// Offer an RL when the list closes after RL-relevant changes.
bool& OfferRL2();
// Offer the RL 2 for every institution when the member's assignments lie
// in several institutions.
bool& OfferAllInst();
inline constexpr const char* SettingsSectionName = "DienstOnderbreking";
// "dd/mm/yyyy".
QString Datum(const QDate& date);
} // namespace Frmpersoneeldo

class TPersoneelDOForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelDOForm)
public:
    explicit TPersoneelDOForm(QWidget* parent = nullptr);
    ~TPersoneelDOForm() override;

    TQumoClientDataSet* CDSDienstOnderbrekingen() const { return FDO; }
    TQumoClientDataSet* CDSOpdrachtBijDO() const { return FOpdrachtBijDO; }
    TQumoClientDataSet* CDSSelectOpdracht() const { return FSelectOpdracht; }
    TQumoClientDataSet* CDSVervangers() const { return FVervangers; }
    TQumoParamClientDataset* CDSCodes() const { return FCodes; }
    QTabWidget* Pages() const { return FPages; }
    QMenu* FilterMenu() const { return FFilterMenu; }

    // --- periods
    TLoopbaanPeriode DOPeriode() const { return FDOPeriode; }
    void SetDOPeriode(TLoopbaanPeriode periode);
    QDate CustomBeginDatum() const { return FCustomBeginDatum; }
    QDate CustomEindDatum() const { return FCustomEindDatum; }
    void SetCustomDatums(const QDate& begin, const QDate& end);
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    QDate SelBeginDatum() const { return FSelBeginDatum; }
    QDate SelEindDatum() const { return FSelEindDatum; }
    // The filter menu's choice ("&Periode" asks the dates first).
    void ChoosePeriode(TLoopbaanPeriode periode);
    QString ListCaption() const;

    // The official number of the current code (-1 when not numeric).
    int DOCode() const { return FDOCode; }
    bool DOModified() const { return FModified; }
    int TypeRL() const { return FTypeRL; }

    // --- actions
    void ADagenExecute();
    void AMeldingExecute();
    void AVerlengenExecute();
    bool MeldingEnabled() const;
    bool VerlengenEnabled() const;
    void RefreshCaptions();

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void InitDataModule() override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString ListReportFilter(const QString& reportName) const override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildDOPage();
    QWidget* BuildOpdrachtenPage();
    void DOAfterOpen(TDataSet& dataSet);
    void DOCalcFields(TDataSet& dataSet);
    void DOBeforePost(TDataSet& dataSet);
    void DOBeforeClose();
    void CodeChanged();
    void EnableFields();
    void ReadDOCode();
    void LinkAfterOpen(TDataSet& dataSet);
    void LinkOpdrachtChanged();
    void LinkUrenValidate(TField& field);
    void LinkEindDatumValidate(TField& field);
    void ComputePeriods();
    void ReopenList(TQumoClientDataSet* list, const QDate& begin, const QDate& end, const char* beginName,
                    const char* endName);
    void UpdateCaption();
    void PageChanging(int index);
    void FilterOpdrachten();
    void LoadVervangers();
    void UpdateActions();
    void MeldRL();
    int CurrentRLType() const;

    TQumoClientDataSet* FDO = nullptr;
    TDataSource* FDSDO = nullptr;
    TQumoClientDataSet* FOpdrachtBijDO = nullptr;
    TDataSource* FDSOpdrachtBijDO = nullptr;
    TQumoClientDataSet* FSelectOpdracht = nullptr;
    TQumoClientDataSet* FVervangers = nullptr;
    TDataSource* FDSVervangers = nullptr;
    TQumoParamClientDataset* FCodes = nullptr;
    TQumoParamClientDataset* FFlagCaptions = nullptr;
    TQumoParamClientDataset* FHoof = nullptr;

    QTabWidget* FPages = nullptr;
    int FLastPage = 0;
    QLabel* FCaptionPanel = nullptr;
    QLabel* FRLTypeLabel = nullptr;
    QWidget* FRLTypeEdit = nullptr;
    QMenu* FFilterMenu = nullptr;
    QList<QAction*> FPeriodeItems;
    QAction* FAVerlengen = nullptr;
    QAction* FAMelding = nullptr;
    QAction* FADagen = nullptr;
    QList<QAction*> FLinkActions;

    int FDOCode = -1;
    TLoopbaanPeriode FDOPeriode = opAlle;
    QDate FCustomBeginDatum;
    QDate FCustomEindDatum;
    QDate FBeginDatum;
    QDate FEindDatum;
    QDate FSelBeginDatum;
    QDate FSelEindDatum;
    bool FModified = false;
    int FTypeRL = 0;
    bool FCLearingStaking = false;
    bool FRLAllowed = false;
    bool FAllowDOAllInst = false;
    bool FCodeChanging = false;
    qint64 FVervangersDOID = -1;
    std::unique_ptr<TPersChecksDataModule> FPersChecks;
};
