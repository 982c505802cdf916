#pragma once
// The family tab of the staff file: the partner (fields of the staff
// record), the children and other relatives, and the fiscal dependants
// computed from them at the server's date. A save that changed the family
// offers RL 7 (asked again after every save until the user makes one);
// with the staff platform a changed fiscal state is notified instead.
//
// The offer is a setting of the whole module, section "Gezin".

#include "widgets/Qumodbform.h"
#include "Pstabs.h"

class QTabWidget;
class QAction;
class TPersoneelFiscaalFrame;
class TQumoClientDataSet;
class TQumoParamClientDataset;

namespace Frmpersoneelgezin {
bool& OfferRL7();
inline constexpr const char* SettingsSectionName = "Gezin";
} // namespace Frmpersoneelgezin

class TPersoneelGezinForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelGezinForm)
public:
    explicit TPersoneelGezinForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPersoneelPartner() const { return FPartner; }
    TQumoClientDataSet* CDSPersoneelGezin() const { return FGezin; }
    TPersoneelFiscaalFrame* FiscaalFrame() const { return FFiscaal; }
    TSettingsFrameClass SettingsFrameClass() const override;
    bool FamilyModified() const { return FModified; }
    void AMeldingExecute();
    // The children's actions (the partner is never inserted or deleted).
    void NieuwKind();
    void VerwijderKind();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    // "Lijst kinderen" lists the children, the other prints the partner.
    TDataSet* ListReportDataSet(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AttachPartnerFields(TDataSet& dataSet);
    void AttachGezinFields(TDataSet& dataSet);
    void ChildAfterInsert(TDataSet& dataSet);
    void PartnerBeforePost();
    void ChildBeforePost();
    void OfferRL();
    void Committed();
    void PageChanged(int index);
    void Calculate();
    void OpenRL();
    bool MeldingEnabled() const;
    QString MasterText(const char* field) const;

    TQumoClientDataSet* FPartner = nullptr;
    TDataSource* FPartnerSource = nullptr;
    TQumoClientDataSet* FGezin = nullptr;
    TDataSource* FGezinSource = nullptr;
    TQumoParamClientDataset* FVerwantschap = nullptr;
    TDataSource* FMaster = nullptr;
    TPersoneelFiscaalFrame* FFiscaal = nullptr;
    QTabWidget* FPages = nullptr;
    QAction* FAMelding = nullptr;
    int FPage = 0;
    bool FChangingPage = false;
    bool FModified = false;
    bool FCheckingGebDatum = false;
    bool FPersonaFiscaleToestandChanged = false;
    bool FRLAllowed = false;
};

class TPersoneelGezinSettings : public Pstabs::TOfferSettingsFrame
{
public:
    explicit TPersoneelGezinSettings(QWidget* parent = nullptr);
};
