#pragma once
// The course search of the search function ("Zoeken Cursussen", tab
// "Cursus zoeken", group "Zoeken"): within one institution, optionally one
// of its locations, and a date range, the classes whose lessons fall on the
// ticked parts of the week's days and whose class, training, module, study
// area or teacher holds the search text. The provider "DSPIWVWOZoekCursus"
// selects them from the parameters the screen sets; "klas" opens the class
// file of the found class.

#include "widgets/Qumodbform.h"

class QCheckBox;
class QLineEdit;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;

class TVWOCursusSearchForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursusSearchForm)
public:
    explicit TVWOCursusSearchForm(QWidget* parent = nullptr);

    // "&Zoeken": the parameters set from the criteria, the result reopened.
    void Zoeken();
    // The value of the box of weekday `dag` (Monday 0 .. Sunday 6) and day
    // part `deel` (morning 0, afternoon 1, evening 2): 2 to the power
    // dag + 7 deel.
    static int DagdeelWaarde(int dag, int deel);
    // The sum of the ticked boxes' values.
    int DagFilter() const;

    int InstellingID() const { return FISID; }
    int VestigingID() const { return FVPID; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoCachedClientDataSet* CDSVestigingen() const { return FVestigingen; }
    TQumoCustomLookupEdit* LEInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LEVestiging() const { return FVestiging; }
    TQumoDBDateEdit* DEBegindatum() const { return FBegindatum; }
    TQumoDBDateEdit* DEEinddatum() const { return FEinddatum; }
    QLineEdit* EZoek() const { return FZoek; }
    QCheckBox* Dagdeel(int dag, int deel) const { return FDagdelen[deel][dag]; }
    QAction* AZoeken() const { return FZoekActie; }

protected:
    void InitDataModule() override;

private:
    void InstellingChanged();
    void LeesVestigingen();
    void UpdateZoeken();

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoCachedClientDataSet* FVestigingen = nullptr;
    TQumoCustomLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FVestiging = nullptr;
    TQumoDBDateEdit* FBegindatum = nullptr;
    TQumoDBDateEdit* FEinddatum = nullptr;
    QLineEdit* FZoek = nullptr;
    QCheckBox* FOpleiding = nullptr;
    QCheckBox* FKlas = nullptr;
    QCheckBox* FModule = nullptr;
    QCheckBox* FStudiegebied = nullptr;
    QCheckBox* FPersoneel = nullptr;
    QCheckBox* FDagdelen[3][7] = {};
    QAction* FZoekActie = nullptr;
    QAction* FSluitActie = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    // The chosen institution, its school and flags, and the location; -1
    // while not chosen. The location list was last read for FVPLijstIS.
    int FISID = -1;
    int FSCID = -1;
    int FISFlags = 0;
    int FVPID = -1;
    int FVPLijstIS = -1;
};
