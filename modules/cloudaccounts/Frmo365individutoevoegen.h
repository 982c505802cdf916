#pragma once
// Adding staff members of a tenant to Office 365 groups as individual
// members, or removing them, in three steps: the staff members with a
// created account, the groups, and the overview of every chosen pair, which
// job 464 then applies.

#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TO365IndividuToevoegenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365IndividuToevoegenForm)
public:
    explicit TO365IndividuToevoegenForm(QWidget* parent = nullptr);
    ~TO365IndividuToevoegenForm() override;

    TQumoClientDataSet* CDSPersoneel() const { return FCDSPersoneel; }
    TQumoClientDataSet* CDSGroepen() const { return FCDSGroepen; }
    TDataSet* Overzicht() const { return FOverzicht.get(); }
    // The ids the overview was built from (empty until it was shown).
    const TIDList& GekozenPersoneel() const { return FPersoneelIDs; }
    const TIDList& GekozenGroepen() const { return FGroepIDs; }

    void NaarGroepen();
    void NaarOverzicht();
    void Verwerken();
    void SelectieInitialiseren();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void OpenPersoneel();
    void OpenGroepen();
    void BouwOverzicht();
    void FilterPersoneel();
    void FilterGroepen();
    void VulVeldKeuze(QComboBox* box, const TDataSet& dataSet, const QString& skip);
    void UpdateButtons();

    TIDList FCheckPersoneel{10};
    TIDList FCheckGroepen{10};
    TIDList FPersoneelIDs{10};
    TIDList FGroepIDs{10};
    bool FGroepFilterAan = true;
    TDataSource* FTenant = nullptr;

    TQumoClientDataSet* FCDSPersoneel = nullptr;
    TQumoClientDataSet* FCDSGroepen = nullptr;
    std::unique_ptr<TDataSet> FOverzicht;
    QTabWidget* FPages = nullptr;
    TQumoDBgrid* FGRPersoneel = nullptr;
    TQumoDBgrid* FGRGroepen = nullptr;
    QLineEdit* FEDFilterPersoneel = nullptr;
    QComboBox* FCBVeldPersoneel = nullptr;
    QLineEdit* FEDFilterGroepen = nullptr;
    QComboBox* FCBVeldGroepen = nullptr;
    QComboBox* FCBTypeGroep = nullptr;
    QButtonGroup* FKeuze = nullptr;
    QPushButton* FBNaarGroepen = nullptr;
    QPushButton* FBNaarOverzicht = nullptr;
    QPushButton* FBVerwerken = nullptr;
};
