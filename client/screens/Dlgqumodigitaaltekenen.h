#pragma once
// The signing dialog of the school administration: the framework's, with
// the institution of the document in every "IS_ID" parameter and a staff
// member who co-signs when the template asks for one (a detail row
// "QumoStaffSignature").
//
// The owner must implement IQumoDocSignParent.

#include "basescreens_export.h"
#include "devices/Docsign.h"

#include <QString>
#include <QVariant>

#include <memory>

class IQumoDocSignParent;
class TQumoClientDataSet;

class BASESCREENS_EXPORT TQumoDigitaalTekenenDlg : public TDigitaalTekenenDlg
{
public:
    TQumoDigitaalTekenenDlg(QWidget* owner, TDataSet* loopDataset, const QString& reportDefinition);
    ~TQumoDigitaalTekenenDlg() override;

    void GetAppParams() override;
    void DoTemplateDetailsAfterOpen() override;
    void SetSignerParams(TDataSet& dataset) override;

    // The group "Ondertekenaar stafmedewerker..." is shown.
    bool StaffGroupVisible() const { return FStaffGroupVisible; }
    bool NeedStaffSigner() const { return FNeedStaffSigner; }
    // The staff member's e-mail addresses ("DSPPersoonEmail").
    TQumoClientDataSet& StaffEmails() { return *FStaffEmails; }
    const QString& StaffEmail() const { return FStaffEmail; }
    const QVariant& StaffEmailTag() const { return FStaffEmailTag; }
    void SetStaffEmail(const QString& email, const QVariant& tag) { FStaffEmail = email; FStaffEmailTag = tag; }
    int StafPsID() const { return FStafPsID; }

protected:
    IQumoDocSignParent& Parent() const { return *FParent; }
    void SetNeedStaffSigner(bool value) { FNeedStaffSigner = value; }

private:
    IQumoDocSignParent* FParent = nullptr;
    std::unique_ptr<TQumoClientDataSet> FStaffEmails;
    bool FNeedStaffSigner = true;
    bool FStaffGroupVisible = false;
    QString FStaffEmail;
    QVariant FStaffEmailTag;
    int FStafPsID = 0;
};
