/*
 * Declares a tabbed form whose state lives in three groups of members: the client datasets, the
 * widgets of each page, and plain fields for the job, the user's rights and the page last shown.
 * The private methods share these members instead of passing values along, so a change to one
 * field can affect several pages. The widget and dataset classes are just declared here, because
 * the form holds them as pointers. Lloingroepregels.h is included in full since the role list
 * stores TRol by value.
 */
#pragma once
// One intervention for many pupils of a class: the user picks one of his
// roles, an institution and a class, ticks pupils of the rows job 294
// prepares, fills in the common characteristics, optionally a description
// and remark per pupil, and job 294 makes one intervention per ticked pupil.

#include "Lloingroepregels.h"

#include "widgets/Qumoform.h"

#include <QVariantList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBEdit;
class TQumoDBMemo;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLLOInterventieInGroep : public TQumoForm
{
    QUMO_FORM_CLASS(TLLOInterventieInGroep)
public:
    explicit TLLOInterventieInGroep(QWidget* parent = nullptr);

    // The values are spelled out because they have to match the tab positions in PCInterventie,
    // which counts its pages from 0.
    enum TPagina { pgSelectie = 0, pgKenmerken = 1, pgOpmerking = 2 };

    int JobID() const { return FJobID; }
    int AantalAangevinkt() const { return FAangevinkt; }
    int UserNiveau() const { return FUserNiveau; }
    int UserInzage() const { return FUserInzage; }
    // Returns a reference to the form's own list: it stays valid as long as the form lives and
    // shows later changes. Copy it to keep a snapshot.
    const QList<Lloingroepregels::TRol>& Rollen() const { return FRollen; }
    // The three dataset getters hand out the form's own pointers. These start as nullptr, so a
    // caller must reckon with null until the form has set them.
    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TQumoClientDataSet* CDSRollen() const { return FRollenLijst; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }

protected:
    void InitDataModule() override;
    bool CanClose() override;

private:
    void LeesRollen();
    void InstellingGekozen();
    void OphalenClick();
    void Ophalen();
    void LeegmakenClick();
    void AnnulerenClick();
    void Reset();
    void SelecteerAlles(bool selected);
    void PaginaGewijzigd(int pagina);
    void VerlaatSelectie();
    void VerlaatKenmerken();
    void ToonOpmerking();
    void VerlaatNiveau(QLineEdit* edit, int maximum);
    void BewaarRijen();
    void Uitvoeren();
    void Beweeg(bool vooruit);
    void ToonLeerling();
    void LaadFoto();
    bool LaadFotoBestand();
    void UpdateKnoppen();
    int GekozenRolBit() const;
    int SchoolID() const;

    TQumoClientDataSet* FRollenLijst = nullptr;
    TQumoClientDataSet* FUserRollen = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoClientDataSet* FTypes = nullptr;
    TQumoClientDataSet* FMotieven = nullptr;
    TQumoClientDataSet* FStatussen = nullptr;
    TQumoClientDataSet* FAantal = nullptr;
    TDataSource* DSLeerlingen = nullptr;

    QTabWidget* PCInterventie = nullptr;
    TQumoLookupEdit* LURol = nullptr;
    TQumoLookupEdit* LUInstelling = nullptr;
    TQumoLookupEdit* LUKlas = nullptr;
    QPushButton* BOphalen = nullptr;
    TQumoDBgrid* GRLeerlingen = nullptr;
    QPushButton* BSelectAlles = nullptr;
    QPushButton* BSelectNiets = nullptr;
    QPushButton* BNaarKenmerken = nullptr;
    QLabel* LAantal = nullptr;

    QList<QWidget*> FNiveauControls;
    // The edits of this group are filled in once for all ticked pupils, unlike EOmschrijvingLL and
    // MOpmerking further down, which belong to one pupil.
    QLineEdit* ENiveau = nullptr;
    QLineEdit* EInzage = nullptr;
    TQumoDBDateEdit* EDatum = nullptr;
    TQumoLookupEdit* LUType = nullptr;
    TQumoLookupEdit* LUMotief = nullptr;
    TQumoLookupEdit* LUStatus = nullptr;
    QLineEdit* EOmschrijving = nullptr;
    QLineEdit* EPlaats = nullptr;
    QPushButton* BNaarOpmerking = nullptr;

    QLabel* LTitel = nullptr;
    QLabel* LWaarden = nullptr;
    QLabel* LNiveauWaarden = nullptr;
    QLabel* LNaam = nullptr;
    QLabel* LGeboorte = nullptr;
    QLabel* ImgMan = nullptr;
    QLabel* ImgVrouw = nullptr;
    QLabel* IMFotoLL = nullptr;
    QTimer* FFotoTimer = nullptr;
    TQumoDBEdit* EOmschrijvingLL = nullptr;
    TQumoDBMemo* MOpmerking = nullptr;
    QPushButton* BVorige = nullptr;
    QPushButton* BVolgende = nullptr;

    QPushButton* BUitvoeren = nullptr;
    QPushButton* BAnnuleren = nullptr;

    // -1 means that no job is known yet, so 0 is not mistaken for "none".
    int FJobID = -1;
    QVariantList FJobData;
    int FUserID = 0;
    QList<Lloingroepregels::TRol> FRollen;
    int FRolBit = 0;
    int FUserNiveau = 0;
    int FUserInzage = 0;
    int FAangevinkt = 0;
    // An int and not a TPagina, as QTabWidget also gives its page index as an int. The start value
    // is the first page.
    int FVorigePagina = pgSelectie;
    bool FGebruiktNiveaus = true;
    bool FAlleenAangevinkt = false;
    bool FOpgehaald = false;
};
