#pragma once
// The settings of the scheduled jobs that fill the staff members' assigned
// lists: for one institution or for all of them. TSyncMijnGroepenBaseForm
// has the choice and the institution; TSyncMijnLijstForm adds the check
// box that empties the list first and keeps the ten values of a fill from
// the staff members' groups (the layout of jobs 180 and 511: every user,
// institution, school, -1, -1, options 16 + 32 (+ 1 to empty first), date
// 0, two empty texts, all institutions).

#include "basescreens_export.h"
#include "widgets/Scheduledjobform.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class BASESCREENS_EXPORT TSyncMijnGroepenBaseForm : public TQumoScheduledJobForm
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
    // The number and name of the chosen institution.
    QLabel* LBInstelling = nullptr;
    QPushButton* BOK = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;

protected:
    QWidget* FExtra = nullptr;
};

class BASESCREENS_EXPORT TSyncMijnLijstForm : public TSyncMijnGroepenBaseForm
{
public:
    explicit TSyncMijnLijstForm(QWidget* parent = nullptr);
    QCheckBox* CBClear = nullptr;
};
