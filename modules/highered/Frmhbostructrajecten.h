#pragma once
// The trajectory parts of the nursing programme
//
// THBOStrucTrajectenForm ("Struc BVPK Trajectdelen"): the list of the
// trajectory parts above "Fiche" (code, description, "Actief") and
// "Opleidingsonderdelen", the course units of the current part chosen from
// every course unit through a selection manager that keeps each unit once.
// The second tab is refused while the part is being edited; a new part is
// active.

#include "Frmhbolijstfiche.h"

#include <memory>

class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TRecSelectionManager;
class THBOKeuzePaneel;

class THBOStrucTrajectenForm : public THBOLijstFicheForm
{
    QUMO_FORM_CLASS(THBOStrucTrajectenForm)
public:
    explicit THBOStrucTrajectenForm(QWidget* parent = nullptr);
    ~THBOStrucTrajectenForm() override;

    static constexpr int TabOpleidingsonderdelen = TabTweede;

    TQumoClientDataSet* CDSTrajectDelen() const { return FDelen; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FBeschikbaar; }
    TQumoClientDataSet* CDSGekozen() const { return FGekozen; }
    THBOKeuzePaneel* Keuze() const { return FKeuze; }
    TRecSelectionManager& SelectionManager() const { return *FManager; }

    void Toevoegen();
    void Verwijderen();

protected:
    void InitDataModule() override;
    void TweedeTabGetoond() override;

private:
    QWidget* BuildFiche();
    QWidget* BuildOpleidingsonderdelen();
    void OpenGekozen();
    void UpdateKnoppen();

    TQumoClientDataSet* FDelen = nullptr;
    TDataSource* FDSDelen = nullptr;
    TQumoClientDataSet* FBeschikbaar = nullptr;
    TDataSource* FDSBeschikbaar = nullptr;
    TQumoClientDataSet* FGekozen = nullptr;
    TDataSource* FDSGekozen = nullptr;
    std::unique_ptr<TRecSelectionManager> FManager;

    TQumoDBEdit* FCode = nullptr;
    THBOKeuzePaneel* FKeuze = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
};
