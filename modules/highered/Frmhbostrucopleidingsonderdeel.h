#pragma once
// The course units of the nursing programme with their sequencing
//
// THBOStrucOpleidingsOnderdeelForm ("Struc BVPK Opleidingsonderdelen").
//
// The list of every course unit sits above two tabs. "Fiche" edits the
// current unit: code, description, "Actief", "Deelopleidingsonderdeel" (a
// part of a larger unit, chosen in the look-up "Opleidingsonderdeel", which
// is only enabled for a part unit), study points and ECTS code.
// "Volgtijdelijkheid" lists the units that must (hard) or should (soft)
// precede the current one, chosen from the available units through a
// selection manager that keeps each unit once; the tab is refused while the
// unit is being edited.
//
// The parent list and the sequencing lists are read for one unit. Moving
// to another unit or applying a change makes both stale; the parent list
// is read again when the look-up is entered (or the new row is a part unit
// whose parent it must show), the sequencing lists when their tab shows.

#include "Frmhbolijstfiche.h"

#include <memory>

class QButtonGroup;
class QLabel;
class QPushButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TRecSelectionManager;
class THBOKeuzePaneel;

class THBOStrucOpleidingsOnderdeelForm : public THBOLijstFicheForm
{
    QUMO_FORM_CLASS(THBOStrucOpleidingsOnderdeelForm)
public:
    explicit THBOStrucOpleidingsOnderdeelForm(QWidget* parent = nullptr);
    ~THBOStrucOpleidingsOnderdeelForm() override;

    static constexpr int TabVolgtijdelijkheid = TabTweede;

    TQumoClientDataSet* CDSOpleidingsOnderdeel() const { return FOnderdelen; }
    TQumoClientDataSet* CDSParent() const { return FParent; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FBeschikbaar; }
    TQumoClientDataSet* CDSVereisten() const { return FVereisten; }
    TRecSelectionManager& SelectionManager() const { return *FManager; }

    bool ParentStale() const { return FParentStale; }
    bool VolgtijdelijkheidStale() const { return FVolgStale; }

    // The add and remove actions, as their buttons and double clicks run
    // them.
    void Toevoegen();
    void Verwijderen();

protected:
    void InitDataModule() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void TweedeTabGetoond() override;

private:
    QWidget* BuildFiche();
    QWidget* BuildVolgtijdelijkheid();
    void OnderdelenAfterScroll();
    void OnderdelenAfterInsert();
    void OnderdelenAfterEdit();
    void OnderdelenBeforePost(TDataSet& dataSet);
    void VereisteBeforePost(TDataSet& dataSet);
    void ZetParentLookup(bool wisWaarde);
    void ParentBinnen();
    void OpenParent();
    void RefreshVolgtijdelijkheid();
    void ToonParentOmschrijving();
    void UpdateKnoppen();
    bool IsDeel() const;
    QVariant HuidigID() const;

    TQumoClientDataSet* FOnderdelen = nullptr;
    TDataSource* FDSOnderdelen = nullptr;
    TQumoClientDataSet* FParent = nullptr;
    TQumoClientDataSet* FBeschikbaar = nullptr;
    TDataSource* FDSBeschikbaar = nullptr;
    TQumoClientDataSet* FVereisten = nullptr;
    TDataSource* FDSVereisten = nullptr;
    std::unique_ptr<TRecSelectionManager> FManager;

    TQumoDBgrid* FGrid = nullptr;
    QWidget* FFiche = nullptr;
    TQumoDBEdit* FCode = nullptr;
    TQumoLookupEdit* FParentLookup = nullptr;
    QLabel* FParentOmschrijving = nullptr;
    THBOKeuzePaneel* FKeuze = nullptr;
    QButtonGroup* FType = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;

    // The parent list and the sequencing lists are of another unit.
    bool FParentStale = false;
    bool FVolgStale = false;
};
