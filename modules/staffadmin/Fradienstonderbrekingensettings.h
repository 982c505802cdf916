#pragma once
// The preference page "DienstOnderbrekingen" of a service-interruption
// screen: the list period of that screen and the two RL offers shared by
// every service-interruption screen.

#include "Periodekeuze.h"
#include "widgets/Settingsframe.h"

#include <memory>

class QCheckBox;
class TPersoneelDOForm;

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

    std::unique_ptr<TPeriodeKeuze> FPeriode;
    QCheckBox* FOfferRL2 = nullptr;
    QCheckBox* FOfferAllInst = nullptr;
};
