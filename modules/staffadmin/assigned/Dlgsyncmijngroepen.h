#pragma once
// The scheduled fills of the assigned pupils and groups: for one
// institution or for all of them, the server fills every teacher's list
// at the scheduled time.
//
//     TScheduledJobList jobs;
//     jobs.Edit(this, 180);   // "Mijn leerlingen opvullen uit mijn groepen"
//     jobs.Edit(this, 448);   // "Mijn groepen Vakleerkracht opvullen uit lesverdeling"

#include "widgets/Scheduledjobform.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QRadioButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TSyncMijnGroepenBaseForm : public TQumoScheduledJobForm
{
public:
    explicit TSyncMijnGroepenBaseForm(QWidget* parent = nullptr);
    ~TSyncMijnGroepenBaseForm() override;

    int GekozenIS() const;
    int GekozenSC() const;
    void UpdateOK();
    void RadioClick();

    QRadioButton* RBAlle = nullptr;
    QRadioButton* RBAlleen = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QPushButton* BOK = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;

protected:
    QWidget* FExtra = nullptr;
};

class TSyncLeerlingenMijnGroepenForm : public TSyncMijnGroepenBaseForm
{
    QUMO_FORM_CLASS(TSyncLeerlingenMijnGroepenForm)
public:
    explicit TSyncLeerlingenMijnGroepenForm(QWidget* parent = nullptr);
    QCheckBox* CBClear = nullptr;
};

class TSyncMijnGroepenUitLesverdelingForm : public TSyncMijnGroepenBaseForm
{
    QUMO_FORM_CLASS(TSyncMijnGroepenUitLesverdelingForm)
public:
    explicit TSyncMijnGroepenUitLesverdelingForm(QWidget* parent = nullptr);
};
