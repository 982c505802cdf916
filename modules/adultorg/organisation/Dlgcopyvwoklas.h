#pragma once
// The review of a class copy before server job 350 makes it (TCopyVWOklasForm):
// the new code and period, location and room of the class, and per organised module variant the new dates,
// teacher and lesson place. The caller sets the job id (the rows open),
// the institution (the look-ups open) and the new class id (the code
// check), in that order, and reads the three check boxes after OK.

#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TCopyVWOklasForm : public TQumoDlg
{
public:
    explicit TCopyVWOklasForm(QWidget* parent = nullptr);

    void SetJobID(int jobID);
    void SetInstellingID(int is);
    void SetNieuweKlasID(int id) { FNieuweKlasID = id; }

    bool Klasmemos() const;
    bool Lesmomenten() const;
    bool Contactpersonen() const;

    TQumoClientDataSet* CDSKlas = nullptr;
    TQumoClientDataSet* CDSModules = nullptr;
    TQumoClientDataSet* CDSVestigingen = nullptr;
    TQumoClientDataSet* CDSLokalen = nullptr;
    TQumoClientDataSet* CDSLesplaatsen = nullptr;

    TQumoDBEdit* EDKlascode() const { return FEDKlascode; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    TQumoLookupEdit* LEVestiging() const { return FLEVestiging; }
    TQumoLookupEdit* LELokaal() const { return FLELokaal; }
    TQumoLookupEdit* LELesplaats() const { return FLELesplaats; }
    TQumoLookupEdit* LELesgever() const { return FLELesgever; }
    QPushButton* BWijzigVestiging() const { return FBWijzig; }
    QPushButton* BOK() const { return FBOK; }
    QCheckBox* CBKlasmemos() const { return FCBMemos; }
    QCheckBox* CBLesmomenten() const { return FCBLessen; }
    QCheckBox* CBContactpersonen() const { return FCBContacten; }
    bool MagSluiten() const { return FMagSluiten; }

    // The new start or end of the class carried to every module variant.
    void KlasDatumGewijzigd(bool van);
    void VestigingGewijzigd();
    void Bevestig();
    void UpdateKnoppen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ControleerVestiging(TDataSet& ds);
    void OpenPerVestiging();
    void Bewaar(TQumoClientDataSet* ds);
    void ZetWijzigbaar(bool aan);

    TQumoDBEdit* FEDKlascode = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoLookupEdit* FLEVestiging = nullptr;
    TQumoLookupEdit* FLELokaal = nullptr;
    TQumoLookupEdit* FLELesplaats = nullptr;
    TQumoLookupEdit* FLELesgever = nullptr;
    QPushButton* FBWijzig = nullptr;
    QPushButton* FBOK = nullptr;
    QCheckBox* FCBMemos = nullptr;
    QCheckBox* FCBLessen = nullptr;
    QCheckBox* FCBContacten = nullptr;
    QList<QLabel*> FBron;
    TQumoClientDataSet* FKlasOpleidingen = nullptr;
    TQumoClientDataSet* FVPOpleidingen = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FCheckCode = nullptr;
    TDataSource* FDSKlas = nullptr;
    TDataSource* FDSModules = nullptr;
    int FJobID = -1;
    int FISID = -1;
    int FNieuweKlasID = -1;
    bool FMagSluiten = false;
    bool FBezig = false;
    TScreenData FData{this};
};
