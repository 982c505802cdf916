#pragma once
// The configuration of the scheduled Bingel synchronisation (server job
// 472): the log file the run writes. The job may run with its default
// configuration.

#include "widgets/Scheduledjobform.h"

class QLineEdit;

class TBingelSyncSchedulerDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TBingelSyncSchedulerDialog)
public:
    static constexpr int JobNumber = 472;

    explicit TBingelSyncSchedulerDialog(QWidget* parent = nullptr);
    ~TBingelSyncSchedulerDialog() override;

    QLineEdit* ELogbestand() const { return FELogbestand; }

private:
    QLineEdit* FELogbestand = nullptr;
};
