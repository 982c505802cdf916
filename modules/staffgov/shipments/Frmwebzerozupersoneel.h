#pragma once
// The WebZerozu exchange of staff shipments (data kind 0), per institution
// and per school group: the shipment files of the institution's Zerozu
// folder are uploaded, the overview shows who made each shipment, and the
// fetched return shipments are processed at once (job 68). Both link to the
// screens that read and process return shipments from a folder.
//
// TRaadpleegWebZerozuScheduleConfigDialog sets up the scheduled job that
// consults WebZerozu (job 456): for every institution or for one.

#include "Frmwebzerozuversturen.h"
#include "Frmwebzerozuversturenpersg.h"
#include "widgets/Scheduledjobform.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TWebZerozuVersturenPersoneelForm : public TWebZerozuVersturenForm
{
    QUMO_FORM_CLASS(TWebZerozuVersturenPersoneelForm)
public:
    static constexpr int SoortPersoneel = 0;

    explicit TWebZerozuVersturenPersoneelForm(QWidget* parent = nullptr);
    ~TWebZerozuVersturenPersoneelForm() override;

    // The kind of data as text: "PERSONEEL".
    const QString& SoortGegevens() const { return FSoortGegevens; }

private:
    QString FSoortGegevens;
};

class TWebZerozuVersturenPersoneelPerSGForm : public TWebZerozuVersturenPerSGForm
{
    QUMO_FORM_CLASS(TWebZerozuVersturenPersoneelPerSGForm)
public:
    explicit TWebZerozuVersturenPersoneelPerSGForm(QWidget* parent = nullptr);
    ~TWebZerozuVersturenPersoneelPerSGForm() override;

    const QString& SoortGegevens() const { return FSoortGegevens; }

private:
    QString FSoortGegevens;
};

class TRaadpleegWebZerozuScheduleConfigDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TRaadpleegWebZerozuScheduleConfigDialog)
public:
    static constexpr int JobNumber = 456;
    // The options the scheduler keeps with the job.
    static constexpr int Opties = 12;

    explicit TRaadpleegWebZerozuScheduleConfigDialog(QWidget* parent = nullptr);
    ~TRaadpleegWebZerozuScheduleConfigDialog() override;

    int GetOptions() const override { return Opties; }

    // The chosen institution; -1 when none.
    int GekozenIS() const;
    // The job data of every step: the institution, two empty texts.
    QVariant ConfigData() const;
    void UpdateOK();

    QRadioButton* RBAlle() const { return FRBAlle; }
    QRadioButton* RBEen() const { return FRBEen; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QLabel* LBInstelling() const { return FLBInstelling; }
    QPushButton* BOK() const { return FBOK; }

private:
    void KiesClick();
    void ShowInstelling();

    QRadioButton* FRBAlle = nullptr;
    QRadioButton* FRBEen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLBInstelling = nullptr;
    QPushButton* FBOK = nullptr;
    TQumoClientDataSet* FCDSInstellingen = nullptr;
};
