#pragma once
// The base of staff screens on which the user picks one service contract
// ("dienstverband") of the current staff member: benefits in kind, bicycle
// lease, evaluations. The screen is opened from a staff list (its master
// browser) and shows, on its page "Fiche", the look-up "School" of the
// staff member's contracts:
//
//     class TFietsLeaseForm : public TDiensverbandSelectionInputForm { ... };
//     LCDienstVerband()->Bind(DSFietsLease, QStringLiteral("FL_DIENSTVERBAND_FK"));
//
// The master chain must have a data source with PS_ID (else "Interne fout:
// Kon datasource voor veld PS_ID niet vinden"); the contracts follow it.
// When the chain also has a source with IS_ID (the list of institutions the
// staff screen shows), only contracts in those institutions are offered.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TIDList;
class TQumoClientDataSet;
class TQumoLookupEdit;

class BASESCREENS_EXPORT TDiensverbandSelectionInputForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiensverbandSelectionInputForm)
public:
    explicit TDiensverbandSelectionInputForm(QWidget* parent = nullptr);
    ~TDiensverbandSelectionInputForm() override;

    TQumoClientDataSet* CDSDienstVerband() const { return FDienstVerband; }
    TDataSource* DSDienstVerband() const { return FDienstVerbandSource; }
    // The institutions whose contracts are offered (empty without an
    // institution source).
    const TIDList& AllowedISIds() const { return *FAllowedISIds; }
    TDataSource* PSDS() const { return FPSDS; }
    TDataSource* ISDS() const { return FISDS; }

    QTabWidget* PageControl() const { return FPages; }
    // The page "Fiche" and its layout, for the derived screen's controls.
    QWidget* TSFiche() const { return FFiche; }
    QVBoxLayout* FicheLayout() const { return FFicheLayout; }
    TQumoLookupEdit* LCDienstVerband() const { return FLookup; }
    QLabel* LDienstVerband() const { return FLookupLabel; }
    QPushButton* BDienstVerband() const { return FFicheButton; }

    // Opens the contracts' own screen ("TDienstVerbandForm") on the staff
    // member.
    void OpenDienstVerbandForm();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void GetAllowedISIDS();
    void CDSDienstVerbandFilterRecord(TDataSet& dataSet, bool& accept) const;

    std::unique_ptr<TIDList> FAllowedISIds;
    TDataSource* FPSDS = nullptr;
    TDataSource* FISDS = nullptr;
    TQumoClientDataSet* FDienstVerband = nullptr;
    TDataSource* FDienstVerbandSource = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FFiche = nullptr;
    QVBoxLayout* FFicheLayout = nullptr;
    TQumoLookupEdit* FLookup = nullptr;
    QLabel* FLookupLabel = nullptr;
    QPushButton* FFicheButton = nullptr;
};
