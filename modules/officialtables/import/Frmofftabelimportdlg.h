#pragma once
// The configuration of the nightly import of official tables (server job
// 495): whether its next run imports every table in full.

#include "widgets/Scheduledjobform.h"

class QCheckBox;
class QLabel;

class TOffTabelImportDlg : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TOffTabelImportDlg)
public:
    static constexpr int JobImport = 495;

    explicit TOffTabelImportDlg(QWidget* parent = nullptr);

    QCheckBox* CBFullImport() const { return FCBFullImport; }
    QLabel* LHint() const { return FLHint; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* FCBFullImport = nullptr;
    QLabel* FLHint = nullptr;
};
