#pragma once
// The mail contacts a tenant keeps (parents in distribution lists and the
// like): the list of the tenant's contacts with their state, removing one
// from Office 365 and fetching them all again from the tenant, both through
// job 433.

#include "widgets/Qumodbform.h"

class QPushButton;
class TDataSource;
class TQumoClientDataSet;

class TO365ContactpersonenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365ContactpersonenForm)
public:
    explicit TO365ContactpersonenForm(QWidget* parent = nullptr);
    ~TO365ContactpersonenForm() override;

    TQumoClientDataSet* CDSContacten() const { return FCDSContacten; }

    void VerwijderContact();
    void Synchroniseren();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void UpdateButtons();
    QVariant JobData(int call, int soort, const QVariant& object) const;

    TQumoClientDataSet* FCDSContacten = nullptr;
    QPushButton* FBVerwijder = nullptr;
    QPushButton* FBSynchroniseren = nullptr;
};
