#pragma once
// The two ways into the applicant file, both under a governing body of the
// list of governing bodies: the search for a person by name and birth date
// (every staff record, applicants and staff alike), from which a new
// applicant is made when nobody matches, and the selection list of the
// governing body's applications by category, wishes and diplomas.

#include "Frmsearchbase.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QPointer>

class QAction;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TGeboorteCriterium;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TSollicitantenFicheForm;

class TNieuweSollicitantForm : public TSearchBaseForm
{
    QUMO_FORM_CLASS(TNieuweSollicitantForm)
public:
    explicit TNieuweSollicitantForm(QWidget* parent = nullptr);
    ~TNieuweSollicitantForm() override;

    bool CriteriaGiven() const override;
    // "Maak een nieuwe sollicitant": the file, with what was typed.
    void MaakNieuweSollicitant();

    QLineEdit* ENaam() const { return FNaam; }
    QLineEdit* EVoornaam() const { return FVoornaam; }
    TGeboorteCriterium* Geboorte() const { return FGeboorte; }

protected:
    void SetParams() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    int IMID() const;

    QLineEdit* FNaam = nullptr;
    QLineEdit* FVoornaam = nullptr;
    TGeboorteCriterium* FGeboorte = nullptr;
    TDataSource* FIMBron = nullptr;
    bool FMaakNieuw = false;
};

class TZoekSollicitantenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TZoekSollicitantenForm)
public:
    explicit TZoekSollicitantenForm(QWidget* parent = nullptr);

    // "&Ophalen".
    void Ophalen();
    // "Benamingen categorieën ophalen".
    void RefreshCaptions();

    // The list the grid shows now (one of the two providers).
    TQumoClientDataSet* CDSLijst() const;
    TQumoClientDataSet* CDSSollicitanten() const { return FOverzicht; }
    TQumoClientDataSet* CDSSollicitantMetDiploma() const { return FMetDiploma; }
    QAction* AOphalen() const { return FOphalen; }
    QDateEdit* DEWerkdatum() const { return FWerkdatum; }
    QLineEdit* EDSolliciteertVoor() const { return FSolliciteert; }
    QLineEdit* EDDiploma() const { return FDiploma; }
    TQumoLookupEdit* LUNiveau() const { return FNiveau; }
    TQumoLookupEdit* LUBekwaamheidsBewijs() const { return FBewijs; }
    QCheckBox* CBCategorie(int k) const { return FCategorieen.value(k - 1); }
    QCheckBox* CBDossierOK() const { return FDossierOK; }
    QCheckBox* CBVoldoet() const { return FVoldoet; }
    TSollicitantenFicheForm* Fiche() const { return FFiche; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

private:
    TQumoClientDataSet* MaakLijst(const char* provider, const char* naam);
    void Gewijzigd();
    void ApplyCaptions();
    void VolgSelectie();
    int IMID() const;

    TQumoClientDataSet* FOverzicht = nullptr;
    TQumoClientDataSet* FMetDiploma = nullptr;
    TDataSource* FBron = nullptr;
    TDataSource* FIMBron = nullptr;
    TQumoClientDataSet* FBewijzen = nullptr;
    TQumoParamClientDataset* FNiveaus = nullptr;
    TQumoParamClientDataset* FCategorieCaptions = nullptr;
    QDateEdit* FWerkdatum = nullptr;
    QLineEdit* FSolliciteert = nullptr;
    QLineEdit* FDiploma = nullptr;
    TQumoLookupEdit* FNiveau = nullptr;
    TQumoLookupEdit* FBewijs = nullptr;
    QList<QCheckBox*> FCategorieen;
    QCheckBox* FDossierOK = nullptr;
    QCheckBox* FVoldoet = nullptr;
    QAction* FOphalen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPointer<TSollicitantenFicheForm> FFiche;
    bool FGewijzigd = true;
    bool FGetoond = false;
};
