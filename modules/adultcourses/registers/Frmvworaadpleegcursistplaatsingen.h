#pragma once
// The placements Davinci knows of the participant a list stands on, in the
// tab "Plaatsingen" of the participant lists; job 483 runs on a worker
// thread as the consult dialogs run it. Each participant the
// list moves to is consulted again (his national number, else his bis
// number, when it has 11 characters); the earlier results are cleaned
// first. A move while a consult runs is consulted when that one has ended,
// so the tab always ends on the list's participant. "Ophalen" consults
// again. The print "Overzicht plaatsingen " gets the job's id and type
// ("J_JOBID", "J_JOBTYPE").

#include "Frmvworaadpleegbasis.h"

class QLabel;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWORaadpleegCursistPlaatsingenForm : public TVWORaadpleegBasisForm
{
    QUMO_FORM_CLASS(TVWORaadpleegCursistPlaatsingenForm)
public:
    static constexpr int JobRaadpleegPlaatsingen = 483;

    explicit TVWORaadpleegCursistPlaatsingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCursist() const { return FCursist; }
    TQumoClientDataSet* CDSPlaatsingen() const { return FPlaatsingen; }
    QString Kop() const;

    // "Ophalen": cleans the results and consults again.
    void Ophalen();

protected:
    bool StartOnActivate() const override { return false; }
    QVariant GetJobdata() override;
    void DoAfterJob() override;
    void SetControlsEnabled(bool enabled) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void CursistGewijzigd();
    void Raadpleeg();

    TQumoClientDataSet* FCursist = nullptr;
    TQumoClientDataSet* FPlaatsingen = nullptr;
    int FSCID = 0;
    // The participant of the last consult; a change while one runs is
    // consulted once it has ended.
    int FGeraadpleegd = 0;
    bool FOpnieuw = false;
    TQumoDBgrid* GRPlaatsingen = nullptr;
    QLabel* LBKop = nullptr;
    QPushButton* BOphalen = nullptr;
};
