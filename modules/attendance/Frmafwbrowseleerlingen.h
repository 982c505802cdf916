#pragma once
// The pupils enrolled in an institution on the work date, from which one
// pupil's absences are entered (TAfwBrowseLeerlingenForm) or consulted
// (TAfwConsultBrowseLeerlingenForm, without the institution's code).

#include "Frmbrowsebasis.h"

class TAfwBrowseLeerlingenForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TAfwBrowseLeerlingenForm)
public:
    explicit TAfwBrowseLeerlingenForm(QWidget* parent = nullptr);

protected:
    // The consultation's twin: its own links instead of the entry's.
    TAfwBrowseLeerlingenForm(QWidget* parent, bool consultatie);
    void DoBeforeOpen() override;
};

class TAfwConsultBrowseLeerlingenForm : public TAfwBrowseLeerlingenForm
{
    QUMO_FORM_CLASS(TAfwConsultBrowseLeerlingenForm)
public:
    explicit TAfwConsultBrowseLeerlingenForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};
