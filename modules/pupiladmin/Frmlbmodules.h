#pragma once
// The modules of one career line ("LL Steekkaart Loopbaan Modules"): module,
// period, admission condition, passed and exempted. The module look-up
// offers the modules of the line's education; any module can be typed.
// TSearchLBModulesForm is the same tab under the search screens.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QLabel;
class TDataSource;
class TDBSearchControl;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoParamLookupCombo;

class TLBModulesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLBModulesForm)
public:
    explicit TLBModulesForm(QWidget* parent = nullptr);
    ~TLBModulesForm() override;

    TQumoClientDataSet* CDSLBModules = nullptr;
    TQumoClientDataSet* CDSSelectModules = nullptr;
    TQumoClientDataSet* CDSToelatingsvoorwaarde = nullptr;
    TQumoClientDataSet* CDSSelectopleidingmodules = nullptr;
    TDBSearchControl* CEModule() const { return FCEModule; }
    // Whether the admission condition shows for the career's group.
    bool ToelatingZichtbaar() const { return FToelatingZichtbaar; }
    void ToonToelating();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void VoorOpenen();
    QVariant Loopbaanveld(const char* naam) const;

    TDataSource* FDSModules = nullptr;
    TDataSource* FDSSelectModules = nullptr;
    TDataSource* FLoopbaanDS = nullptr;
    TDataSource* FLLDS = nullptr;
    TField* FAGCode = nullptr;
    TField* FOPLID = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TDBSearchControl* FCEModule = nullptr;
    QLabel* FLModule = nullptr;
    TQumoDBDateEdit* FDEBegin = nullptr;
    TQumoDBDateEdit* FDEEinde = nullptr;
    QLabel* FLToelating = nullptr;
    TQumoParamLookupCombo* FCBToelating = nullptr;
    TQumoDBCheckFlags* FCBGeslaagd = nullptr;
    TQumoDBCheckFlags* FCBVrijgesteld = nullptr;
    bool FToelatingZichtbaar = false;
    bool FSync = false;
};

class TSearchLBModulesForm : public TLBModulesForm
{
    QUMO_FORM_CLASS(TSearchLBModulesForm)
public:
    explicit TSearchLBModulesForm(QWidget* parent = nullptr);
    ~TSearchLBModulesForm() override;
};
