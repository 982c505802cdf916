#pragma once
// The settings of the server's own run that places double-enrolment
// queries for one institution daily or weekly (job 474): the institution
// and the frequency.

#include "widgets/Scheduledjobform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TDiscimusRaadplegingenConfigDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TDiscimusRaadplegingenConfigDialog)
public:
    static constexpr int JobRaadplegingenAanmaken = 474;

    explicit TDiscimusRaadplegingenConfigDialog(QWidget* parent = nullptr);

    int GetOptions() const override;

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    // The chosen institution's number and name.
    QLabel* LInstelling() const { return FLInstelling; }
    QCheckBox* CBDubbeleInschrijvingen() const { return FCBDubbel; }
    QComboBox* CBFrequentie() const { return FCBFrequentie; }
    QPushButton* BOK() const { return FBOK; }

    // The configuration: institution id, frequency index (0 daily, 1
    // weekly, -1 none).
    QVariant ConfigData() const;
    void SetConfigData(const QVariant& data);

private:
    void UpdateOK();
    void ToonInstelling();

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstelling = nullptr;
    QCheckBox* FCBDubbel = nullptr;
    QComboBox* FCBFrequentie = nullptr;
    QPushButton* FBOK = nullptr;
};
