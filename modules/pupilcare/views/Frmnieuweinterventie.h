#pragma once
// The quick entry of interventions ("LLO Nieuwe interventie inbrengen"):
// opened on a pupil of a list (the pupil search's link "Nieuwe
// interventie"), it starts a new intervention at once, saves it and offers
// to enter another one for the same pupil ("Nog een interventie
// ingeven?"). Existing interventions are neither changed nor deleted here.
//
// The levels a new intervention may carry are the highest of the user's
// roles for this pupil in his own pupils, 0 for a pupil who is not among
// them; without levels (database option "LVSNIV") they are hidden and 0.
// The schools offered are the user's own (his service contracts) when he
// has any. The server refuses an intervention outside the user's roles and
// levels (server/providers/lvsbeheer.sql).
//
// The opener sets the published DefaultSchoolID (-1: none), LockSchool
// (the school cannot be changed) and RolFilter (the roles whose types are
// offered, 0: all) before the screen shows, as properties of that name.

#include "Frainterventiefiche.h"

class QTabWidget;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TNieuweInterventieFrame : public TInterventieFicheFrame
{
public:
    TNieuweInterventieFrame(TQumoDBForm* form, QWidget* parent);

    void DoFilter(int, const QDate&) override {}

    TQumoClientDataSet* CDSInterventie() const { return FCDS; }
    TDataSource* DSInterventie() const { return FDS; }
    TQumoClientDataSet* CDSSchool() const { return FScholen; }
    TQumoClientDataSet* CDSSelectType() const { return FTypes; }
    TQumoParamClientDataset* CDSMotief() const { return FMotieven; }
    TQumoParamClientDataset* CDSStatus() const { return FStatussen; }
    TQumoClientDataSet* CDSSelectBegeleiding() const { return FBegeleidingen; }
    TQumoLookupEdit* LUSchool() const { return FSchool; }
    QWidget* DatumEdit() const { return FDatum; }

    // The types whose write roles share one with the filter (all for 0);
    // the screen keeps the filter off.
    bool FilterType(TDataSet& dataSet, int rolFilter) const;

    std::function<void()> OnSchoolChange;

protected:
    void CalcFields(TDataSet&) override {}
    bool FilterRecord(TDataSet&) const override { return true; }

private:
    TQumoClientDataSet* FCDS;
    TDataSource* FDS;
    TQumoClientDataSet* FScholen;
    TQumoClientDataSet* FTypes;
    TQumoClientDataSet* FBegeleidingen;
    TQumoParamClientDataset* FMotieven;
    TQumoParamClientDataset* FStatussen;
    TQumoLookupEdit* FSchool = nullptr;
    QWidget* FDatum = nullptr;
};

class TNieuweInterventieForm : public TLLOBaseForm
{
    QUMO_FORM_CLASS(TNieuweInterventieForm)
public:
    explicit TNieuweInterventieForm(QWidget* parent = nullptr);

    int DefaultSchoolID() const { return FDefaultSchoolID; }
    void SetDefaultSchoolID(int value) { FDefaultSchoolID = value; }
    bool LockSchool() const { return FLockSchool; }
    void SetLockSchool(bool value);
    int RolFilter() const { return FRolFilter; }
    void SetRolFilter(int value) { FRolFilter = value; }

    TNieuweInterventieFrame* Frame() const { return FFrame; }
    int UserLevel() const { return FFrame->UserLevel(); }
    int UserReadLevel() const { return FFrame->UserReadLevel(); }

    // Opens the datasets and starts a new intervention (done when the
    // screen first shows).
    void OpenDatasets();
    // A new intervention with its defaults.
    void NieuwRecord();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    TCloseQueryResult CloseQuery() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void NewRecord(TDataSet& dataSet);
    void AfterPost();
    void SchoolGewijzigd();
    void FilterScholen();

    TNieuweInterventieFrame* FFrame;
    TField* FMasterLLID = nullptr;
    int FDefaultSchoolID = -1;
    bool FLockSchool = false;
    int FRolFilter = 0;
    bool FNietSluiten = true;
    bool FGeopend = false;
};
