#pragma once
// The settings of the points-book jobs the application server runs on a
// schedule: synchronising the pupils into the points-book database (399),
// collecting report points periodically (437) and cleaning up the
// points-book database (438). Each gives the configuration its job takes.

#include "widgets/Scheduledjobform.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TSyncPuntenboekLeerlingenSettingsDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TSyncPuntenboekLeerlingenSettingsDialog)
public:
    explicit TSyncPuntenboekLeerlingenSettingsDialog(QWidget* parent = nullptr);
    QLineEdit* EPuntenboek = nullptr;
};

class TSchedulePuntenVerzamelenDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TSchedulePuntenVerzamelenDialog)
public:
    explicit TSchedulePuntenVerzamelenDialog(QWidget* parent = nullptr);
    ~TSchedulePuntenVerzamelenDialog() override;
    TQumoLookupEdit* LEinstelling = nullptr;
    QCheckBox* CBForceerAlleKlassen = nullptr;

private:
    TQumoClientDataSet* FInstellingen = nullptr;
};

class TOpkuisenPuntenboekdatabankDialog : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TOpkuisenPuntenboekdatabankDialog)
public:
    explicit TOpkuisenPuntenboekdatabankDialog(QWidget* parent = nullptr);
    QLineEdit* EPuntenboek = nullptr;
};
