#pragma once
// "DKO Studiebewijzen toekennen in groep": the study certificates of a whole
// school year at once. Server job 236 proposes per option enrolment the
// certificate the results qualify for; the user ticks the ones to award
// (never one the pupil holds already), executes, and prints every ticked
// certificate on the form of its type.

#include "Dkomasterinstelling.h"
#include "Frmdkostudiebewijsbasis.h"

#include <QVariant>
#include <QVariantList>

class QAction;
class QCheckBox;
class QRadioButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOStudiebewijzenInGroepForm : public TDKOStudiebewijsBasisForm
{
    QUMO_FORM_CLASS(TDKOStudiebewijzenInGroepForm)
public:
    static constexpr int JobStudiebewijzenInGroep = 236;
    // The stand-by template of "Studiebewijs".
    static constexpr auto StandaardFormulier = "vraagteken.arf";

    explicit TDKOStudiebewijzenInGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSStudiebewijzen() const { return FRijen; }
    TQumoClientDataSet* CDSSelectSchooljaar() const { return FSchooljaren; }
    TQumoClientDataSet* CDSSelectAttest() const { return FAttesten; }
    TQumoClientDataSet* CDSSelectOptie() const { return FOpties; }
    TQumoClientDataSet* CDSSelectKlas() const { return FKlassen; }
    TQumoDBgrid* Grid() const { return FGrid; }
    int JobID() const { return FJobID; }
    const QVariantList& JobWaarden() const { return FJobWaarden; }
    int SchoolID() const;
    int InstellingID() const;
    // The row filter of the filter look-ups.
    QString RijFilter() const;

    void Voorbereiden();
    void Uitvoeren();
    void Afdrukken();
    void Leegmaken();
    void AllesSelecteren();
    void NietsSelecteren();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    bool CanClose() override;

    void RijenGeopend(TDataSet& dataSet) override;
    void UpdateActies() override;

private:
    QVariantList MaakJobWaarden() const;
    void RijGewijzigd();
    void ZetVergrendeld(bool vergrendeld);
    void LeegFilters();
    void PasFilterToe();
    void SchooljaarGekozen();

    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FOpties = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FLeerjaar = nullptr;
    TQumoClientDataSet* FSectie = nullptr;
    TQumoClientDataSet* FDomein = nullptr;
    TQumoClientDataSet* FGraad = nullptr;
    TQumoClientDataSet* FStudierichting = nullptr;
    TDkoMasterInstelling FMaster;

    TQumoLookupEdit* FLESelectIS = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QCheckBox* FCBVoorlopig = nullptr;
    QRadioButton* FRBPunten = nullptr;
    QRadioButton* FRBGeslaagd = nullptr;
    TQumoLookupEdit* FELeerjaar = nullptr;
    TQumoLookupEdit* FEOptie = nullptr;
    TQumoLookupEdit* FEAttest = nullptr;
    TQumoLookupEdit* FEDomein = nullptr;
    TQumoLookupEdit* FESectie = nullptr;
    TQumoLookupEdit* FEGraad = nullptr;
    TQumoLookupEdit* FEKlas = nullptr;
    TQumoLookupEdit* FEStudierichting = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAUitvoeren = nullptr;

    int FJobID = -1;
    QVariant FJobData;
    QVariantList FJobWaarden;
    bool FUitgevoerd = false;
};
