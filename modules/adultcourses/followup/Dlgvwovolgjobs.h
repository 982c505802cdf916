#pragma once
// The settings of the follow-up system's scheduled jobs: job 511 fills the
// staff members' participant lists from their groups (for one institution
// or all, optionally emptying the lists first), job 515 removes the marks
// of unread interventions after a number of days (0 to 60, 30 at first).
//
//     TScheduledJobList jobs;
//     jobs.Edit(this, 511);   // "Mijn Cursisten opvullen uit mijn groepen"
//     jobs.Edit(this, 515);   // "Instellingen job ongelezen vwointerventies"

#include "Dlgsyncmijnlijst.h"

class QSpinBox;

class TSyncCursistenMijnGroepenForm : public TSyncMijnLijstForm
{
    QUMO_FORM_CLASS(TSyncCursistenMijnGroepenForm)
public:
    explicit TSyncCursistenMijnGroepenForm(QWidget* parent = nullptr);
};

class TVWOMijnUnreadCursistConfigDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TVWOMijnUnreadCursistConfigDialog)
public:
    explicit TVWOMijnUnreadCursistConfigDialog(QWidget* parent = nullptr);
    QSpinBox* SEDagen = nullptr;
};
