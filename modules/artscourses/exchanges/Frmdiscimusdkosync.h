#pragma once
// The synchronisation of an arts school's pupils with Discimus DKO ("DKO
// Discimus synchronisatie"), opened beside the arts-school institution
// list: per institution and school year (from 2018-2019) the state of the
// last call of step 1 (the registered person) or step 2 (the enrolment) of
// every pupil, the details of the focused row's last call, the call history
// of a pupil (double click), and sending the ticked pupils again. Server job
// 458 fills the list (prepare), queues the ticked pupils' calls again
// (execute) and is cleaned on "&Leegmaken", on a change of institution or
// school year and when the screen closes.

#include "widgets/Qumodbform.h"

#include <QDateTime>
#include <QVariantList>

class QAction;
class QCheckBox;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDiscimusDKOSyncForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiscimusDKOSyncForm)
public:
    static constexpr int JobDiscimusDKOSynchronisatie = 458;

    explicit TDiscimusDKOSyncForm(QWidget* parent = nullptr);

    // "&Ophalen", "&Leegmaken", "Opnieuw ver&sturen", "Selecteer alles" and
    // "Selecteer niets".
    void Ophalen();
    void ClearData();
    void Execute();
    void SelectAll(bool selected);
    // The call history of the focused row's pupil.
    void ToonHistoriek();
    void UpdateActions();

    // The five values of job 458 as the screen sends them.
    QVariantList JobData() const;
    int JobID() const { return FJobID; }
    int SCID() const { return FSCID; }
    int SJID() const { return FSJID; }
    TQumoClientDataSet* ActiveCDS() const { return FActiveCDS; }
    TQumoClientDataSet* CDSDiscimusDKOSyncGRP() const { return FCDSGRP; }
    TQumoClientDataSet* CDSDiscimusDKOSyncINS() const { return FCDSINS; }
    TQumoClientDataSet* CDSSelectSchoolJaar() const { return FCDSSchooljaar; }
    TQumoLookupEdit* LEinstelling() const { return FLEInstelling; }
    TQumoLookupEdit* ESchooljaar() const { return FESchooljaar; }
    QRadioButton* RBStap(int index) const { return index == 0 ? FRBStap1 : FRBStap2; }
    QCheckBox* CBToonFouten() const { return FCBToonFouten; }
    QToolButton* BOphalen() const { return FBOphalen; }
    QPlainTextEdit* mmFoutLaatsteCall() const { return FMemo; }
    TQumoDBgrid* GDiscimusSync() const { return FGrid; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoClientDataSet* NewStepDataSet(const char* provider, const char* name, bool step2);
    void InstellingGekozen();
    void SchooljaarGekozen();
    void StapGekozen();
    void SetChoicesEnabled(bool enabled);
    void ToonDetails();

    int FJobID = 0;
    int FSCID = -1;
    int FSJID = -1;
    int FTypeControle = 0;
    bool FToonEnkelFouten = true;
    QDateTime FWerkdatum;

    TQumoClientDataSet* FCDSGRP = nullptr;
    TQumoClientDataSet* FCDSINS = nullptr;
    TQumoClientDataSet* FActiveCDS = nullptr;
    TQumoClientDataSet* FCDSSchooljaar = nullptr;
    TDataSource* FDSActive = nullptr;

    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FESchooljaar = nullptr;
    QRadioButton* FRBStap1 = nullptr;
    QRadioButton* FRBStap2 = nullptr;
    QCheckBox* FCBToonFouten = nullptr;
    QWidget* FPSelectie = nullptr;
    QToolButton* FBOphalen = nullptr;
    QToolButton* FBSelectie = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QAction* FAToon = nullptr;
    QAction* FAVerberg = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};
