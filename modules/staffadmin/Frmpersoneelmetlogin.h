#pragma once
// The staff of a school in service on the work date who have a user
// login, with the login's name.

#include "Frmbrowsebasis.h"

class TPersoneelMetLoginForm : public TBrowseBasisForm
{
    QUMO_FORM_CLASS(TPersoneelMetLoginForm)
public:
    explicit TPersoneelMetLoginForm(QWidget* parent = nullptr);

protected:
    void DoBeforeOpen() override;
};
