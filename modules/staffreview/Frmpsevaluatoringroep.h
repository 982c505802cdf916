#pragma once
// Binding evaluators to staff members in bulk, per institution or per
// governing body, through server job 195: "V&oorbereiden" lists the staff
// of the scope with their current evaluators, the user ticks people and
// picks an evaluator (or ticks "Evaluator leegmaken"), "Evalua&tor
// instellen" records it as their first or second evaluator, "&Leegmaken"
// discards the list. A person is never his own evaluator: every row of the
// chosen evaluator is unticked before the job runs.
//
// The institution screen finds its candidates by its source (0 the
// institution's staff, 1 the governing body's, 2 the staff of a fixed
// institution), kept in its own section and set on its preference tab.

#include "widgets/Qumodbform.h"
#include "widgets/Screendata.h"
#include "widgets/Settingsframe.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class TQumoDBgrid;
class TQumoLookupEdit;

class TPSEvaluatorInGroepForm : public TQumoDBForm
{
public:
    static constexpr int JobZettenEvaluatoren = 195;

    void VoorbereidenClick();
    void InstellenClick();
    void LeegmakenClick();
    void SelecteerAlles(bool alles);

    int JobID() const { return FJobID; }
    bool Voorbereid() const;
    TQumoClientDataSet* CDSRijen() const { return FRijen; }
    TQumoClientDataSet* CDSKandidaten() const { return FKandidaten; }
    TQumoLookupEdit* LUScope() const { return FScopeLookup; }
    TQumoLookupEdit* LUEvaluator() const { return FEvaluator; }
    QCheckBox* CBTweede() const { return FTweede; }
    QCheckBox* CBLeegmaken() const { return FLeeg; }
    QCheckBox* CBAlleenActief() const { return FActief; }
    QPushButton* BHoofd() const { return FHoofd; }
    QPushButton* BLeegmaken() const { return FLeegmaken; }
    QPushButton* BAlles() const { return FAlles; }
    QPushButton* BNiets() const { return FNiets; }

protected:
    // scope 0: an institution (its SC_ID), 1: a governing body (its IM_ID).
    TPSEvaluatorInGroepForm(QWidget* parent, int scope);
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    // The candidates' parameters for the chosen scope.
    virtual void ZetKandidaatParams() = 0;
    // Reads the candidates again; opens them when `openen` or when open.
    void LaadKandidaten(bool openen);
    // The id sent to job 195: SC_ID or IM_ID (-1 until one is chosen).
    int ScopeID() const { return FScopeID; }
    void SetScopeID(int id) { FScopeID = id; }
    virtual void ScopeGekozen(TDataSet& lijst) = 0;
    // Unticks the selected rows of the evaluator himself.
    void OntvinkEvaluator(int evaluator);
    void UpdateControls();
    QVariant JobData(int evaluator) const;
    int Scope() const { return FScope; }

private:
    void Instellen(bool postEerst);

    int FScope = 0;
    int FScopeID = -1;
    int FJobID = -1;
    TQumoClientDataSet* FRijen = nullptr;
    TQumoClientDataSet* FKandidaten = nullptr;
    TQumoLookupEdit* FScopeLookup = nullptr;
    TQumoLookupEdit* FEvaluator = nullptr;
    QCheckBox* FTweede = nullptr;
    QCheckBox* FLeeg = nullptr;
    QCheckBox* FActief = nullptr;
    QPushButton* FHoofd = nullptr;
    QPushButton* FLeegmaken = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};

class TPSEvaluatorInGroepISForm : public TPSEvaluatorInGroepForm
{
    QUMO_FORM_CLASS(TPSEvaluatorInGroepISForm)
public:
    explicit TPSEvaluatorInGroepISForm(QWidget* parent = nullptr);

    // 0 the institution's staff, 1 the governing body's, 2 a fixed institution's.
    int Bron() const { return FBron; }
    void SetBron(int bron);
    qint64 EvaluatorInstelling() const { return FEvalIS; }
    void SetEvaluatorInstelling(qint64 isID);
    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void ZetKandidaatParams() override;
    void ScopeGekozen(TDataSet& lijst) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    int FBron = 0;
    qint64 FEvalIS = -1;
    qint64 FISID = -1;
};

class TPSEvaluatorInGroepIMForm : public TPSEvaluatorInGroepForm
{
    QUMO_FORM_CLASS(TPSEvaluatorInGroepIMForm)
public:
    explicit TPSEvaluatorInGroepIMForm(QWidget* parent = nullptr);

protected:
    void ZetKandidaatParams() override;
    void ScopeGekozen(TDataSet& lijst) override;
    void DoOnGetPrintParams(QStringList& params) override;

};

class TEvaluatorInGroepSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TEvaluatorInGroepSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Init() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QRadioButton* RBBron(int bron) const { return FBronnen[bron]; }
    TQumoLookupEdit* LUInstelling() const { return FInstelling; }

private:
    int GekozenBron() const;

    QRadioButton* FBronnen[3] = {};
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TScreenData FData{this};
};
