#pragma once
// The Office 365 account of a pupil, on the shared account screen: the
// pupils' communication entity of the pupil's institution, the pupil's
// account. The management variant also links an existing account.

#include "Frmoffice365user.h"

class TLLOffice365Form : public TOffice365UserForm
{
    QUMO_FORM_CLASS(TLLOffice365Form)
public:
    explicit TLLOffice365Form(QWidget* parent = nullptr);
    ~TLLOffice365Form() override;

protected:
    void InitOfficeIDType() override;
    void DoSetMasterBrowser(TDataSource* master) override;
};

class TLLOffice365BeheerForm : public TLLOffice365Form
{
    QUMO_FORM_CLASS(TLLOffice365BeheerForm)
public:
    explicit TLLOffice365BeheerForm(QWidget* parent = nullptr);
    ~TLLOffice365BeheerForm() override;

    bool ShowBeheerder() const override { return true; }
};
