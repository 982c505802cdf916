#pragma once
// The Office 365 account of a staff member, on the shared account screen:
// the staff's communication entity of the institution, the staff member's
// account (kind "P"). The management variant also shows the page that links
// an existing account.

#include "Frmoffice365user.h"

class TPSOffice365Form : public TOffice365UserForm
{
    QUMO_FORM_CLASS(TPSOffice365Form)
public:
    explicit TPSOffice365Form(QWidget* parent = nullptr);
    ~TPSOffice365Form() override;

protected:
    void InitOfficeIDType() override;
    void DoSetMasterBrowser(TDataSource* master) override;
};

class TPSOffice365BeheerForm : public TPSOffice365Form
{
    QUMO_FORM_CLASS(TPSOffice365BeheerForm)
public:
    explicit TPSOffice365BeheerForm(QWidget* parent = nullptr);
    ~TPSOffice365BeheerForm() override;

    bool ShowBeheerder() const override { return true; }
};
