#pragma once
// The base of the screens that work on the study certificates of an
// institution and school year for digital signing: a selection bar
// (institution, school year, location, class, type), "&Voorbereiden" that
// lists the matching certificates with a check column and becomes
// "&Uitvoeren", and "&Leegmaken". Derived screens give their own
// condition, parameters and execution through the virtual operations.

#include "widgets/Qumodbform.h"

class QAction;
class QToolButton;
class QWidget;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TDocsignBaseStudiebewijzenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDocsignBaseStudiebewijzenForm)
public:
    explicit TDocsignBaseStudiebewijzenForm(QWidget* parent = nullptr);
    ~TDocsignBaseStudiebewijzenForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectSJ = nullptr;
    TQumoClientDataSet* CDSSelectVP = nullptr;
    TQumoClientDataSet* CDSSelectKlas = nullptr;
    TQumoClientDataSet* CDSSelectAttest = nullptr;
    TQumoClientDataSet* CDSSelectie = nullptr;
    TQumoParamClientDataset* CDSDSDT = nullptr;

    TQumoLookupEdit* LEinstelling = nullptr;
    TQumoLookupEdit* LESchooljaar = nullptr;
    TQumoLookupEdit* LEVestigingsplaats = nullptr;
    TQumoLookupEdit* LEKlas = nullptr;
    TQumoLookupEdit* LEAttest = nullptr;
    QWidget* pSelectie = nullptr;
    TQumoDBgrid* dbgSelection = nullptr;
    QAction* APrepare = nullptr;
    QAction* AExecute = nullptr;
    QAction* AClear = nullptr;
    QAction* ASelectAll = nullptr;
    QAction* ASelectNone = nullptr;

    // Prepared: the button shows "&Uitvoeren".
    bool Prepared() const { return FPrepared; }
    void UpdateActions();
    void ReOpenAttest();
    void ReOpenVP();
    void ReOpenklas();
    void SetSelectieParams();
    void EnableSelectie(bool enabled);
    void Prepare();
    void Execute();
    void Clear();
    void SelectAll(bool checked);
    int CheckedCount();

    // 0 not offered, 1 offered, 2 signed, 3 signed document in the cabinet.
    static int SignStatus(const QVariant& dsdFlags, const QVariant& digiSigned);
    static QString SignStatusHint(int status);

protected:
    virtual bool Canprepare();
    virtual void BeforePrepare() {}
    virtual void DoSetSelectieParams() {}
    virtual void DoExecute();
    virtual void DoClear() {}

    void DoSetMasterBrowser(TDataSource* master) override;
    // The ticks are the screen's own: nothing to save.
    TCloseQueryResult CloseQuery() override { return TCloseQueryResult::cqDiscard; }
    void InitDataModule() override;

    TField* FISID = nullptr;
    bool FInitializing = false;
    bool FExecuting = false;
    QString FAttestCodeFilter;
    // Set by DoExecute when the user must be able to retry the same choice:
    // the execution then leaves the selection as it was.
    bool FBehoudSelectie = false;

private:
    void InstellingGekozen();
    void SchooljaarGekozen();
    void VestigingsplaatsGekozen();
    void ApplySelectieFilter();

    TDataSource* FDSSelectie = nullptr;
    bool FPrepared = false;
    bool FInUpdate = false;
};
