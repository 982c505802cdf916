#pragma once
// Career lines of an adult-education class to the placement status enrolled.
//
// "VWO Hulpschermen: Status loopbanen naar ingeschreven" (tab "Loopbanen
// inschrijven") gives chosen career lines of one class and organised
// module variant the placement status "INGESCHREVEN" and one enrolment
// date. "&Ophalen" lists the lines still waiting to be enrolled in the
// institution's classes of the school year (1 September to 30 June);
// "&Uitvoeren" sets the ticked lines shown and sends them in one batch in
// which any line may be refused without stopping the others.

#include "widgets/Qumodbform.h"

class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TVWOParamsClientDataset;

class TVWOLoopbanenInschrijvenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOLoopbanenInschrijvenForm)
public:
    explicit TVWOLoopbanenInschrijvenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TQumoClientDataSet* CDSSchooljaren() const { return FSchooljaren; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSModuleVarianten() const { return FModuleVarianten; }
    TQumoLookupEdit* LUInstelling() const { return FLUInstelling; }
    TQumoLookupEdit* LUSchooljaar() const { return FLUSchooljaar; }
    TQumoLookupEdit* LUKlas() const { return FLUKlas; }
    TQumoLookupEdit* LUModuleVariant() const { return FLUModuleVariant; }
    TQumoDBDateEdit* DEInschrijving() const { return FDEInschrijving; }
    QPushButton* BHoofd() const { return FBHoofd; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    QPushButton* BAlles() const { return FBAlles; }
    QPushButton* BNiets() const { return FBNiets; }

    void HoofdActie();
    void Ophalen();
    void Uitvoeren();
    void Leegmaken();
    void SelecteerAlles(bool aan);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void KlasGekozen();
    void Filteren();
    bool LijnenGetoond() const;
    QDate ModuleTot() const;
    void UpdateControls();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FModuleVarianten = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TVWOParamsClientDataset* FStatussen = nullptr;
    TDataSource* FDSLoopbanen = nullptr;
    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoLookupEdit* FLUSchooljaar = nullptr;
    TQumoLookupEdit* FLUKlas = nullptr;
    TQumoLookupEdit* FLUModuleVariant = nullptr;
    TQumoDBDateEdit* FDEInschrijving = nullptr;
    QPushButton* FBHoofd = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    bool FOpgehaald = false;
};
