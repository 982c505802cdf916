#pragma once
// The RL shipment's page "RL Zending" in the settings dialog: what happens
// after a shipment without errors (the overview and the official prints
// with their copies, mailing the RL's with the mail's text, sending them
// for signing), edited on the shipment screen itself.

#include "widgets/Settingsframe.h"

class QCheckBox;
class QPlainTextEdit;
class QSpinBox;

class TRLZendingSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TRLZendingSettingsFrame(QWidget* parent = nullptr);
    ~TRLZendingSettingsFrame() override;

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

    // The memo's text as the screen keeps it: its lines joined by CR LF.
    QString MailText() const;

private:
    void EnableCopies();
    template <class F> void LoadFrom(F* form);
    template <class F> void SaveTo(F* form);
    template <class F> bool ModifiedFrom(F* form);

    QCheckBox* FCBPrintContents = nullptr;
    QCheckBox* FCBPrintRL = nullptr;
    QSpinBox* FSECopies = nullptr;
    QCheckBox* FCBMailRL = nullptr;
    QPlainTextEdit* FMMailInhoud = nullptr;
    QCheckBox* FCBSignRl = nullptr;
};
