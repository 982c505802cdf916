#pragma once
// "DKO Overzicht webinschrijvingen": the enrolments made on the school's
// website for an institution and school year, approved one by one; an
// approved pupil without a register number gets one from server job 151.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QToolButton;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOOverzichtWebinschrijvingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOOverzichtWebinschrijvingenForm)
public:
    static constexpr int JobStamboeknummerToekennen = 151;
    static constexpr int NogNietGoedgekeurd = 32;

    explicit TDKOOverzichtWebinschrijvingenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSWebInschrijvingen() const { return FWebInschrijvingen; }
    TQumoLookupEdit* LUSchooljaar() const { return FLUSchooljaar; }
    TQumoLookupEdit* LUInstelling() const { return FLUInstelling; }
    QCheckBox* CBNogNietGoedgekeurd() const { return FCBNogNiet; }
    QToolButton* BOphalen() const { return FBOphalen; }
    QToolButton* BGoedkeuren() const { return FBGoedkeuren; }

    void OphalenClick();
    void GoedkeurenClick();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void UpdateActions();
    void Ophalen();

    TQumoClientDataSet* FWebInschrijvingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FLUSchooljaar = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    QCheckBox* FCBNogNiet = nullptr;
    QToolButton* FBOphalen = nullptr;
    QToolButton* FBGoedkeuren = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAGoedkeuren = nullptr;
};
