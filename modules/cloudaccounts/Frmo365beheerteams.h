#pragma once
// Managing an institution's Office 365 teams of a school year (job 468):
// the user chooses what to do (synchronise pupils, teachers or both,
// archive, unarchive), reviews the teams the server proposes, ticks them and
// executes, which queues the actions for the tenant.

#include "widgets/Qumodbform.h"

class QComboBox;
class QLabel;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TO365BeheerTeamsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365BeheerTeamsForm)
public:
    explicit TO365BeheerTeamsForm(QWidget* parent = nullptr);
    ~TO365BeheerTeamsForm() override;

    TQumoClientDataSet* CDSBeheer() const { return FCDSBeheer; }
    TQumoClientDataSet* CDSInstellingen() const { return FCDSInstellingen; }
    int JobID() const { return FJobID; }

    void Voorbereiden();
    void Uitvoeren();
    void Leegmaken();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BuildLayout();
    void InstellingChange();
    void UpdateButtons();
    void ZetKeuzes(bool enabled);
    QVariant JobData() const;

    TQumoClientDataSet* FCDSInstellingen = nullptr;
    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSBeheer = nullptr;

    TQumoLookupEdit* FLUInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    TQumoLookupEdit* FLUSchooljaar = nullptr;
    QComboBox* FCBActie = nullptr;
    QPushButton* FBVoorbereiden = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    TQumoDBgrid* FGRBeheer = nullptr;

    int FJobID = -1;
    bool FVoorbereid = false;
};
