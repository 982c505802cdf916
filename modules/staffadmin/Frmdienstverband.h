#pragma once
// The service contracts of a staff member: the school, main ambt and
// function, the main institution, dismissal, evaluators and feedback
// givers, free fields and flags, the functions and the synchronisations.
// The user may change a contract when he may edit the staff of its
// institution (AllowPersoneelEdit); the server checks the same.
//
// Evaluators and feedback givers are looked for in the contract's own
// institution, in its governing body, or always in one institution the
// user chose on the settings page; the choice is kept in the screen's
// settings (section "Settings").

#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <memory>

class QAction;
class QRadioButton;
class QToolBar;
class TField;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoParamClientDataset;

enum TEvaluatorFrom { efDVInstelling, efDVInrichtendeMacht, efThisInstelling };
enum TFeedbackgeverFrom { fgDVInstelling, fgDVInrichtendeMacht, fgThisInstelling };

class TDienstVerbandForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDienstVerbandForm)
public:
    explicit TDienstVerbandForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDienstVerband() const { return FDienstVerband; }
    TQumoClientDataSet* CDSSelectEvaluator() const { return FEvaluators; }
    TQumoClientDataSet* CDSSelectFeedbackgever() const { return FFeedbackgevers; }
    TSettingsFrameClass SettingsFrameClass() const override;

    TEvaluatorFrom EvaluatorFrom() const { return FEvaluatorFrom; }
    int EvaluatorIS() const { return FEvaluatorIS; }
    TFeedbackgeverFrom FeedbackgeverFrom() const { return FFeedbackgeverFrom; }
    int FeedbackgeverIS() const { return FFeedbackGeverIS; }
    int GetEvaluatorIS() const;
    int GetFeedbackgeverIS() const;
    void SetEvaluatorFrom(TEvaluatorFrom value);
    void SetEvaluatorIS(int value);
    void SetFeedbackgeverFrom(TFeedbackgeverFrom value);
    void SetFeedbackgeverIS(int value);
    // Reopens a look-up list on its institution (its ellipsis button).
    void RefreshEvaluators();
    void RefreshFeedbackgevers();

    // The captions of the free fields, the free flags and the functions.
    void ApplyVeldCaptions();
    void ApplyVlagCaptions();
    void ApplyFunctieCaptions();
    void RefreshCaptions();
    // "Naar Diddit sturen".
    void ADidditExecute();
    bool DidditEnabled() const;
    bool PermissionToEdit() const { return chckPermissionToEdit; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString ListReportFilter(const QString& reportName) const override;
    void showEvent(QShowEvent* event) override;
    bool ConfirmDelete(TDataSet& dataSet) override;

private:
    // The record description of a contract: the framework's questions about
    // the row show it.
    QString DienstVerbandDescription(TDataSet& dataSet) const;
    void AttachFields(TDataSet& dataSet);
    void SetDescription(TField& idField, const char* textField, TQumoClientDataSet* list);
    void UpdatePermission();
    void UpdateActions();
    bool MayEditRow() const;

    TQumoClientDataSet* FDienstVerband = nullptr;
    TDataSource* FSource = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FAmbten = nullptr;
    TQumoClientDataSet* FStandplaatsen = nullptr;
    TQumoClientDataSet* FEvaluators = nullptr;
    TQumoClientDataSet* FFeedbackgevers = nullptr;
    TQumoClientDataSet* FCountOpdrachten = nullptr;
    TQumoClientDataSet* FDiddit = nullptr;
    TQumoParamClientDataset* FVeldCaptions = nullptr;
    TQumoParamClientDataset* FVlagCaptions = nullptr;
    TDataSource* FMaster = nullptr;
    QWidget* FVeldenPage = nullptr;
    QWidget* FVlaggenPage = nullptr;
    QWidget* FFunctiesPage = nullptr;
    QWidget* FOffice365 = nullptr;
    QAction* FADiddit = nullptr;
    // The record actions, then the links the screen offers.
    QToolBar* FTools = nullptr;
    bool FLinksShown = false;
    TEvaluatorFrom FEvaluatorFrom = efDVInstelling;
    int FEvaluatorIS = -1;
    TFeedbackgeverFrom FFeedbackgeverFrom = fgDVInstelling;
    int FFeedbackGeverIS = -1;
    bool chckPermissionToEdit = false;
    bool FShown = false;
};

class TDienstverbandSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TDienstverbandSettingsFrame(QWidget* parent = nullptr);
    ~TDienstverbandSettingsFrame() override;
    QString GetTabCaption() override;
    void Init() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

private:
    int ChosenEvaluator() const;
    int ChosenFeedbackgever() const;
    void UpdateLookups();

    QRadioButton* FEval[3];
    QRadioButton* FFeedback[3];
    TQumoCustomLookupEdit* FEvalIS = nullptr;
    TQumoCustomLookupEdit* FFeedbackIS = nullptr;
    std::unique_ptr<TQumoClientDataSet> FInstellingen;
};
