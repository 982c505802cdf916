#pragma once
// The preference page "DienstOnderbrekingen" of a service-interruption
// screen: the list period of that screen and the two RL offers shared by
// every service-interruption screen.

#include "widgets/Settingsframe.h"

#include <array>

class QCheckBox;
class QRadioButton;
class TPersoneelDOForm;
class TQumoDBDateEdit;

class TDienstOnderbrekingenSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TDienstOnderbrekingenSettingsFrame(QWidget* parent = nullptr);
    ~TDienstOnderbrekingenSettingsFrame() override;

    QString GetTabCaption() override;
    void Init() override;
    void Final() override;
    void Load() override;
    void Save() override;
    bool Modified() override;

private:
    TPersoneelDOForm* Screen() const;
    // The highest checked period, -1 when none is.
    int CheckedPeriode() const;
    void EnableDates();

    std::array<QRadioButton*, 5> FRB{};
    TQumoDBDateEdit* FCustomBegin = nullptr;
    TQumoDBDateEdit* FCustomEind = nullptr;
    QCheckBox* FOfferRL2 = nullptr;
    QCheckBox* FOfferAllInst = nullptr;
};
