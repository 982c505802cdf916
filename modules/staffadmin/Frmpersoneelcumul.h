#pragma once
// Other jobs a staff member holds beside the school (cumulation), with
// whether they go into the RL documents and into the PERS 12 form. When a
// cumulation for the RL documents was saved, closing the list (the screen
// closes or the staff member changes) offers RL 8.
//
// The offer is a setting of the whole module, section "Cumul".

#include "widgets/Qumodbform.h"
#include "Pstabs.h"

class QAction;
class TQumoClientDataSet;

namespace Frmpersoneelcumul {
bool& OfferRL8();
inline constexpr const char* SettingsSectionName = "Cumul";
} // namespace Frmpersoneelcumul

class TPersoneelCumulForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelCumulForm)
public:
    explicit TPersoneelCumulForm(QWidget* parent = nullptr);
    ~TPersoneelCumulForm() override;

    TQumoClientDataSet* CDSPersoneelCumul() const { return FCumul; }
    TSettingsFrameClass SettingsFrameClass() const override;
    bool CumulModified() const { return FModified; }
    void AMeldingExecute();

protected:
    void InitDataModule() override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString ListReportFilter(const QString& reportName) const override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BeforePost(TDataSet& dataSet);
    void BeforeClose();
    bool MeldingEnabled() const;
    void OpenRL();

    TQumoClientDataSet* FCumul = nullptr;
    TDataSource* FSource = nullptr;
    QAction* FAMelding = nullptr;
    bool FModified = false;
    bool FRLAllowed = false;
    bool FFormatting = false;
};

class TPersoneelcumulSettings : public Pstabs::TOfferSettingsFrame
{
public:
    explicit TPersoneelcumulSettings(QWidget* parent = nullptr);
};
