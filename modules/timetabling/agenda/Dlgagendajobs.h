#pragma once
// The scheduled agenda jobs: the configuration of the agenda scheduler's
// batches (jobs 440 and 441: the database and the records per run) and of
// the agenda checks for all institutions and users (job 486, the same job
// the agenda management screen runs at once).
//
//     TScheduledJobList jobs;
//     jobs.Edit(this, 441);   // "Agenda Acties verwerken"

#include "widgets/Scheduledjobform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// Jobs 440 and 441: [database name, records per run].
class TAgendaSchedulerDialog : public TQumoScheduledJobForm
{
public:
    static constexpr int MinimumRecords = 100;

    explicit TAgendaSchedulerDialog(QWidget* parent = nullptr);
    ~TAgendaSchedulerDialog() override;

    QLabel* LDatabank() const { return FLDatabank; }
    QSpinBox* SEAantal() const { return FSEAantal; }

private:
    QLabel* FLDatabank = nullptr;
    QSpinBox* FSEAantal = nullptr;
};

class TAgendaTriggersSchedulerDialog : public TAgendaSchedulerDialog
{
    QUMO_FORM_CLASS(TAgendaTriggersSchedulerDialog)
public:
    explicit TAgendaTriggersSchedulerDialog(QWidget* parent = nullptr);
};

class TAgendaActionsSchedulerDialog : public TAgendaSchedulerDialog
{
    QUMO_FORM_CLASS(TAgendaActionsSchedulerDialog)
public:
    explicit TAgendaActionsSchedulerDialog(QWidget* parent = nullptr);
};

// Job 486: [actions, holidays, month, -1, -1, type mask].
class TAgendaNazichtJobDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TAgendaNazichtJobDialog)
public:
    explicit TAgendaNazichtJobDialog(QWidget* parent = nullptr);
    ~TAgendaNazichtJobDialog() override;

    QCheckBox* CBNamen() const { return FCBNamen; }
    QCheckBox* CBRechten() const { return FCBRechten; }
    QCheckBox* CBOverbodig() const { return FCBOverbodig; }
    QCheckBox* CBActief() const { return FCBActief; }
    QCheckBox* CBVakantie() const { return FCBVakantie; }
    QComboBox* CBVakantieDatum() const { return FCBVakantieDatum; }

private:
    void OK();

    QCheckBox* FCBNamen = nullptr;
    QCheckBox* FCBRechten = nullptr;
    QCheckBox* FCBOverbodig = nullptr;
    QCheckBox* FCBActief = nullptr;
    QCheckBox* FCBVakantie = nullptr;
    QComboBox* FCBVakantieDatum = nullptr;
};
