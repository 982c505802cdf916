#pragma once
// Gives the service contracts of an institution that run on a date one main
// function at once, or clears it: the user fetches the contracts, marks
// rows and sets (or clears) the main function of the marked rows in one
// apply.

#include "widgets/Qumodbform.h"

class QAction;
class QCheckBox;
class QPushButton;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamLookupCombo;

class TPSHoofdfunctieInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPSHoofdfunctieInGroepForm)
public:
    explicit TPSHoofdfunctieInGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSHoofdFunctie() const { return FHoofdFunctie; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void UpdateActions();
    void Ophalen();
    void Leegmaken();
    void ZetHoofdfunctie(bool leegmaken);
    void Selecteer(bool alles);

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FHoofdFunctie = nullptr;
    TDataSource* FDSHoofdFunctie = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    TQumoParamLookupCombo* FLCHoofdfunctie = nullptr;
    QCheckBox* FCBLeegmaken = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QToolButton* FBOphalen = nullptr;
    QPushButton* FBInstellen = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
};
