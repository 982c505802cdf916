#pragma once
// The preference page "Leerkrachtenverdeling": at which level the pupil-group dialog proposes the pupil groups of a line.
//
// The page shows the choice and keeps nothing: Load and Save store no value.

#include "widgets/Settingsframe.h"

class QRadioButton;

class TLesverdelingDetailsSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TLesverdelingDetailsSettingsFrame(QWidget* parent = nullptr);
    ~TLesverdelingDetailsSettingsFrame() override;

    QString GetTabCaption() override;
    void Load() override;
    void Save() override;

protected:
    // The same page under another object name and caption.
    TLesverdelingDetailsSettingsFrame(QWidget* parent, const QString& objectName, const QString& caption);

private:
    QString FCaption;
    QRadioButton* FRBKlas = nullptr;
    QRadioButton* FRBKlasgroepen = nullptr;
    QRadioButton* FRBLeseenheden = nullptr;
};
