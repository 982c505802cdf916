#pragma once
// The to-pay tab of an enrolment and its preference page.
//
// "VWO: Te betalen": what one adult-education enrolment owes (fees,
// materials, extra fees, give-backs, discounts, administrative costs), a
// tab below a participant's enrolments (their current row is the master:
// VWI_ID and IS_ID). A new row opens the purchase dialog, which adds
// material purchases, an administrative cost or a fee already paid in
// another centre, all in one apply, and can add the matching payment and a
// fresh accounting reference ("DSPGetExportTallixRefID") at once;
// "&Terugname materiaal" gives material back the same way. An amount the
// accounting export locked (bit 1 of VTB_EXPORTFLAG) cannot be changed or
// deleted, here nor at the server. The preference page "VWO materialen"
// keeps the defaults of both dialogs.

#include "db/Db.h"
#include "rtl/Currency.h"
#include "widgets/Qumodbform.h"
#include "widgets/Screendata.h"
#include "widgets/Settingsframe.h"

#include <QString>

class QAction;
class QCheckBox;
class QLabel;
class QShowEvent;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBComboBox;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TVWOTeBetalenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOTeBetalenForm)
public:
    explicit TVWOTeBetalenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTeBetalen() const { return FTeBetalen; }
    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TQumoClientDataSet* CDSMaterialen() const { return FMaterialen; }
    TQumoClientDataSet* CDSBetalingen() const { return FBetalingen; }
    TQumoClientDataSet* CDSSaldo() const { return FSaldo; }
    TQumoClientDataSet* CDSTotalen() const { return FTotalen; }

    void RefreshSaldo();
    void SelectVWOLoopbaan();
    void SelectMateriaal();
    void TerugnameMateriaal();
    // A new accounting reference from the server's sequence.
    int GetNewRef();

    // The details text of an amount due of `type` on a career and a source.
    QString DetailsTekst(int type, int loopbaan, int bron);

    bool GetDoExportTX() const { return FDoExportTX; }
    bool GetGenRefAankoop() const { return FGenRefAankoop; }
    void SetGenRefAankoop(bool value) { FGenRefAankoop = value; }
    bool GetGenRefTerugname() const { return FGenRefTerugname; }
    void SetGenRefTerugname(bool value) { FGenRefTerugname = value; }
    bool GetAddBetalingAankoop() const { return FAddBetalingAankoop; }
    void SetAddBetalingAankoop(bool value) { FAddBetalingAankoop = value; }
    bool GetAddBetalingTerugname() const { return FAddBetalingTerugname; }
    void SetAddBetalingTerugname(bool value) { FAddBetalingTerugname = value; }
    int GetVPAankoop() const { return FVPAankoop; }
    void SetVPAankoop(int value) { FVPAankoop = value; }
    int GetVPTerugname() const { return FVPTerugname; }
    void SetVPTerugname(int value) { FVPTerugname = value; }
    int GetBWAankoop() const { return FBWAankoop; }
    void SetBWAankoop(int value) { FBWAankoop = value; }
    int GetBWTerugname() const { return FBWTerugname; }
    void SetBWTerugname(int value) { FBWTerugname = value; }

protected:
    TSettingsFrameClass SettingsFrameClass() const override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void CalcTeBetalen(TDataSet& dataSet);
    void NieuwTeBetalen(TDataSet& dataSet);
    void VoegBetalingToe(Currency bedrag, int methode, int vestiging, bool nogTeOntvangen, int referentie);
    void VulTypes();
    void UpdateActies();
    void UpdateSaldoLabels();
    void UpdateTotalen();
    int Inschrijving() const;
    int Instelling() const;

    TQumoClientDataSet* FTeBetalen = nullptr;
    TDataSource* FDSTeBetalen = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TDataSource* FDSLoopbanen = nullptr;
    TQumoClientDataSet* FMaterialen = nullptr;
    TDataSource* FDSMaterialen = nullptr;
    TQumoClientDataSet* FBetalingen = nullptr;
    TQumoClientDataSet* FSaldo = nullptr;
    TQumoClientDataSet* FTotalen = nullptr;
    TDataSource* FDSTotalen = nullptr;
    TQumoClientDataSet* FSaldoMateriaal = nullptr;
    TQumoClientDataSet* FReferentie = nullptr;

    TQumoDBgrid* FGrid = nullptr;
    TQumoDBComboBox* FType = nullptr;
    QWidget* FNietOntvangen = nullptr;
    QAction* FSelectCurriculum = nullptr;
    QAction* FSelectMateriaal = nullptr;
    QAction* FTerugname = nullptr;
    QLabel* FTeBetalenLabel = nullptr;
    QLabel* FBetaaldLabel = nullptr;
    QLabel* FAnderCvoLabel = nullptr;
    QLabel* FReferentieLabel = nullptr;
    QWidget* FReferentieEdit = nullptr;
    QWidget* FAnderCvo = nullptr;

    bool FDoExportTX = false;
    // The master's source with the institution (IS_ID), when it has one.
    TDataSourceWatch FISID;
    bool bDontHandleAfterInsert = false;
    bool FGenRefAankoop = false;
    bool FGenRefTerugname = false;
    bool FAddBetalingAankoop = false;
    bool FAddBetalingTerugname = false;
    int FVPAankoop = -1;
    int FVPTerugname = -1;
    int FBWAankoop = -1;
    int FBWTerugname = -1;
};

class TVWOTeBetalenPrefsFrame : public TFormSettingsFrame
{
public:
    explicit TVWOTeBetalenPrefsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Init() override {}
    void Final() override {}
    void Load() override;
    void Save() override;
    bool Modified() override;

    // The tab's values this page edits (false or -1 without a tab).
    bool GetDoExportTX() const;
    bool GetGenRefAankoop() const;
    void SetGenRefAankoop(bool value);
    bool GetGenRefTerugname() const;
    void SetGenRefTerugname(bool value);
    bool GetAddBetalingAankoop() const;
    void SetAddBetalingAankoop(bool value);
    bool GetAddBetalingTerugname() const;
    void SetAddBetalingTerugname(bool value);
    int GetVPAankoop() const;
    void SetVPAankoop(int value);
    int GetVPTerugname() const;
    void SetVPTerugname(int value);
    int GetBWAankoop() const;
    void SetBWAankoop(int value);
    int GetBWTerugname() const;
    void SetBWTerugname(int value);

    QCheckBox* CBGenRefAankoop = nullptr;
    QCheckBox* CBAddBetalingAankoop = nullptr;
    TQumoLookupEdit* LUBWAankoop = nullptr;
    TQumoLookupEdit* LUVPAankoop = nullptr;
    QCheckBox* CBGenRefTerugname = nullptr;
    QCheckBox* CBAddBetalingTerugname = nullptr;
    TQumoLookupEdit* LUBWTerugname = nullptr;
    TQumoLookupEdit* LUVPTerugname = nullptr;

private:
    TVWOTeBetalenForm* Screen() const;

    TQumoParamClientDataset* FMethodes = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TScreenData FData{this};
};
