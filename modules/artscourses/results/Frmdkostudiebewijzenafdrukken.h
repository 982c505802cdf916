#pragma once
// "DKO Studiebewijzen afdrukken in groep": the certificates already awarded
// in a school year, of a location and class when chosen, filtered on the
// client, ticked row by row and printed, each on the form of its type.

#include "Dkomasterinstelling.h"
#include "Frmdkostudiebewijsbasis.h"

class QAction;
class QCheckBox;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TDKOStudiebewijzenAfdrukkenForm : public TDKOStudiebewijsBasisForm
{
    QUMO_FORM_CLASS(TDKOStudiebewijzenAfdrukkenForm)
public:
    // The stand-by template of "Afdrukken studiebewijzen".
    static constexpr auto StandaardFormulier = "vraagteken.arf";

    explicit TDKOStudiebewijzenAfdrukkenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSStudiebewijzen() const { return FRijen; }
    TQumoClientDataSet* CDSSelectKlas() const { return FKlassen; }
    TQumoClientDataSet* CDSSelectOptie() const { return FOpties; }
    int SchoolID() const;
    int InstellingID() const;
    // The row filter of the filter look-ups and the two check boxes.
    QString RijFilter() const;

    void Ophalen();
    void Afdrukken();
    void Leegmaken();
    void Selecteren(bool aan);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

    void RijenGeopend(TDataSet& dataSet) override;
    void UpdateActies() override;

private:
    void InstellingGekozen();
    void SchooljaarGekozen();
    void VestigingGekozen();
    void DomeinGekozen();
    void VinkGewijzigd(QCheckBox* vink);
    void PasFilterToe();
    void ZetVergrendeld(bool vergrendeld);

    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FOpties = nullptr;
    TQumoClientDataSet* FLeerjaar = nullptr;
    TQumoClientDataSet* FSectie = nullptr;
    TQumoClientDataSet* FDomein = nullptr;
    TQumoClientDataSet* FGraad = nullptr;
    TDkoMasterInstelling FMaster;

    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoLookupEdit* FLEVestiging = nullptr;
    TQumoLookupEdit* FLEKlas = nullptr;
    TQumoLookupEdit* FELeerjaar = nullptr;
    TQumoLookupEdit* FEOptie = nullptr;
    TQumoLookupEdit* FEStudiebewijs = nullptr;
    TQumoLookupEdit* FEDomein = nullptr;
    TQumoLookupEdit* FESectie = nullptr;
    TQumoLookupEdit* FEGraad = nullptr;
    QCheckBox* FCBDefinitief = nullptr;
    QCheckBox* FCBVoorlopig = nullptr;
    QAction* FAOphalen = nullptr;
};
