#pragma once
// Links existing users that no staff member has to staff members of one
// institution that have none, one pair at a time: the staff member of the
// left list gets the user of the right list as PS_USER_FK. The pairs linked
// during this visit leave both lists (the staff list's only while the
// institution stays the same).

#include "widgets/Qumodbform.h"

class QAction;
class QWidget;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;

class TPersoneelLinkUserForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelLinkUserForm)
public:
    explicit TPersoneelLinkUserForm(QWidget* parent = nullptr);
    ~TPersoneelLinkUserForm() override;

    // Asks for the pair of the two current rows and links it.
    void Koppel();

    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoClientDataSet* CDSGebruikers() const { return FGebruikers; }
    TQumoCustomLookupEdit* LEInstelling() const { return FInstelling; }
    QAction* AKoppel() const { return FKoppel; }
    QWidget* PPersoneel() const { return FPersoneelPanel; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void InstellingChanged();
    void UpdateActions();
    static void KeepPosition(TQumoClientDataSet& dataSet, int recNo);

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FGebruikers = nullptr;
    TDataSource* FDSPersoneel = nullptr;
    TDataSource* FDSGebruikers = nullptr;
    TQumoCustomLookupEdit* FInstelling = nullptr;
    QAction* FKoppel = nullptr;
    QWidget* FPersoneelPanel = nullptr;
    TQumoDBgrid* FGridPersoneel = nullptr;
    TQumoDBgrid* FGridGebruikers = nullptr;
    qint64 iIS_ID = -1;
    QString sFilterUser;
    QString sFilterPers;
};
