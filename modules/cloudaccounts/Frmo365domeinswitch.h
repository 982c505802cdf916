#pragma once
// The domain switch of pupils' Office 365 accounts for one tenant: job 505
// lists, on a date, the pupils whose account domain differs from the domain
// their registration's entity asks for; the user ticks one row per pupil
// and the server moves the ticked accounts, after which the result shows
// per pupil the account as the server set it, coloured by whether it kept
// its name.

#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;

class TO365DomeinSwitchLLForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365DomeinSwitchLLForm)
public:
    explicit TO365DomeinSwitchLLForm(QWidget* parent = nullptr);
    ~TO365DomeinSwitchLLForm() override;

    TQumoClientDataSet* CDSSwitch() const { return FCDSSwitch; }
    TQumoClientDataSet* CDSResultaat() const { return FCDSResultaat; }
    TQumoDBgrid* GRResultaat() const { return FGRResultaat; }
    int JobID() const { return FJobID; }
    // Whether the result shows in place of the review.
    bool ToontResultaat() const;

    void Voorbereiden();
    void Uitvoeren();
    void Leegmaken();
    void SelecteerAlles(bool selected);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    // The ticks go to the server as they are set: closing is never refused.
    TCloseQueryResult CloseQuery() override { return TCloseQueryResult::cqDiscard; }

private:
    void BuildLayout();
    void UpdateButtons();
    void SnelFilter();
    void SluitGrids();
    void SwitchBeforePost(TDataSet& dataSet);
    QVariant JobData() const;

    TQumoClientDataSet* FCDSSwitch = nullptr;
    TQumoClientDataSet* FCDSResultaat = nullptr;
    TDataSource* FDSSwitch = nullptr;
    TDataSource* FDSTenant = nullptr;
    TQumoDBDateEdit* FEDDatum = nullptr;
    QPushButton* FBVoorbereiden = nullptr;
    QPushButton* FBUitvoeren = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QLineEdit* FEDFilter = nullptr;
    QComboBox* FCBFilterVeld = nullptr;
    QStackedWidget* FNiveaus = nullptr;
    TQumoDBgrid* FGRSwitch = nullptr;
    TQumoDBgrid* FGRResultaat = nullptr;

    int FJobID = -1;
    // The pupils ticked: one row each.
    TIDList FAangeduid;
    bool FLeeg = true;
    bool FSelectAll = false;
};
