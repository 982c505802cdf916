#pragma once
// The configuration dialogs of the three scheduled Office 365 jobs: 425
// works off the queue of actions as Graph calls (threads and the level of
// its scheduler log), 428 synchronises group members (what to skip), 434
// turns the PowerShell group changes into queued commands. Each hands one
// configuration to the prepare, execute and clean step of its job, the
// database name first, and shows a stored one.

#include "widgets/Scheduledjobform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// The base of the three: the database label, "&OK" and "&Annuleren", and the
// one handler of the three steps' configuration.
class TO365ScheduleDialogBase : public TQumoScheduledJobForm
{
public:
    QLabel* LDatabanknaam = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BAnnuleren = nullptr;

protected:
    TO365ScheduleDialogBase(QWidget* parent, int jobNumber);
    // Lays out the dialog's own part above the database label and buttons.
    void Opbouw(QWidget* inhoud);
    // The configuration of the screen; OK's check before it closes.
    virtual QVariantList Configuratie() = 0;
    virtual void ToonConfiguratie(const QVariantList& values) = 0;
    virtual void ControleerOK() {}
};

class TOffice365ScheduleConfigDialog : public TO365ScheduleDialogBase
{
    QUMO_FORM_CLASS(TOffice365ScheduleConfigDialog)
public:
    static constexpr int JobActiesVerwerken = 425;
    explicit TOffice365ScheduleConfigDialog(QWidget* parent = nullptr);

    QWidget* PNThreads = nullptr;
    QCheckBox* CBThreads = nullptr;
    QSpinBox* SEAantal = nullptr;
    QComboBox* CBPrioriteit = nullptr;
    QComboBox* CBLogniveau = nullptr;

protected:
    QVariantList Configuratie() override;
    void ToonConfiguratie(const QVariantList& values) override;
    void ControleerOK() override;
    void DoConnectionChanged() override;
};

class TOffice365ScheduleSyncMembersDialog : public TO365ScheduleDialogBase
{
    QUMO_FORM_CLASS(TOffice365ScheduleSyncMembersDialog)
public:
    static constexpr int JobSyncGroepsleden = 428;
    explicit TOffice365ScheduleSyncMembersDialog(QWidget* parent = nullptr);

    // The six boxes of "Volgende synchronisaties overslaan", in order.
    QList<QCheckBox*> Overslaan;

protected:
    QVariantList Configuratie() override;
    void ToonConfiguratie(const QVariantList& values) override;
};

class TOffice365ScheduleSyncPowerShellDialog : public TO365ScheduleDialogBase
{
    QUMO_FORM_CLASS(TOffice365ScheduleSyncPowerShellDialog)
public:
    static constexpr int JobSyncPowershell = 434;
    explicit TOffice365ScheduleSyncPowerShellDialog(QWidget* parent = nullptr);

protected:
    QVariantList Configuratie() override;
    void ToonConfiguratie(const QVariantList& values) override;
};
