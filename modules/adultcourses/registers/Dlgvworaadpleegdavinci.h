#pragma once
// The placements (job 483) and the exemptions (job 498) that Davinci knows
// of a participant, each a consult dialog with one list, opened by the courses page of the enrolment wizard, the participant file
// and the participant's enrolment screens:
//
//     TVWORaadpleegPlaatsingenForm dialog;
//     dialog.Init(insz, isID, llID, &dm);
//     dialog.ShowModal();                  // consults on activation
//
// Job data: [institution, database name, INSZ, participant id]. A
// participant id below 1 becomes -1; without INSZ and without participant
// the consult refuses before it starts. The dialogs only show.

#include "Frmvworaadpleegbasis.h"

class QLabel;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

// One grid on record type 0 of the job's results.
class TVWORaadpleegLijstForm : public TVWORaadpleegBasisForm
{
public:
    void Init(const QString& INSZ, int ISID, int LLID, TDMQumo* dataModule);

    TQumoClientDataSet* CDSResultaat() const { return FResultaat; }

protected:
    TVWORaadpleegLijstForm(QWidget* parent, int jobType, const char* provider, const char* kop);

    QVariant GetJobdata() override;
    void DoAfterJob() override;
    void SetControlsEnabled(bool enabled) override;

private:
    TQumoClientDataSet* FResultaat = nullptr;
    TDataSource* DSResultaat = nullptr;
    TQumoDBgrid* GRResultaat = nullptr;
    QPushButton* BOK = nullptr;
};

class TVWORaadpleegPlaatsingenForm : public TVWORaadpleegLijstForm
{
    QUMO_FORM_CLASS(TVWORaadpleegPlaatsingenForm)
public:
    static constexpr int JobRaadpleegPlaatsingen = 483;
    explicit TVWORaadpleegPlaatsingenForm(QWidget* parent = nullptr);
};

class TVWORaadpleegVrijstellingenForm : public TVWORaadpleegLijstForm
{
    QUMO_FORM_CLASS(TVWORaadpleegVrijstellingenForm)
public:
    static constexpr int JobRaadpleegVrijstellingen = 498;
    explicit TVWORaadpleegVrijstellingenForm(QWidget* parent = nullptr);
};
