#pragma once
// Finds pupils in the whole school database ("Zoeken Leerlingen", tab
// "Leerling zoeken", group "Zoeken") by name, first name, date or year of
// birth, id, the parents' names, the school of an enrolment, class and
// grade year, and opens the found pupil in the pupil file's screens
// through its links ("Fiche" on a double click).
//
// The pupil file registers it with a menu place; other screens open it by
// class name. The search runs the named query "SearchLeerling": every
// criterion is a parameter (Zoekcriteria.h for the names). With a school
// chosen the enrolment must run on the work date, unless "&Ook reeds
// uitgeschreven" is checked. The parents' columns are shown only when a
// parent's name was asked for.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <memory>

// Where the modules that offer the pupil search register it with the search
// manager (";" separated contexts) and under which caption.
inline constexpr const char* LeerlingSearchContexts = "Leerling;Leerlingen;Loopbaan;Leerling hulpschermen";
inline constexpr const char* LeerlingSearchCaption = "Leerlingen";

class QAction;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class QToolBar;
class TGeboorteCriterium;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;

class BASESCREENS_EXPORT TSearchLeerlingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TSearchLeerlingForm)
public:
    explicit TSearchLeerlingForm(QWidget* parent = nullptr);
    ~TSearchLeerlingForm() override;

    // "&Zoeken": checks the id, then runs the search.
    void SearchLeerling();
    // Whether a criterion is given ("&Zoeken" is enabled).
    bool CriteriaGiven() const;

    TQumoClientDataSet* CDSSearch() const { return FSearch; }
    TQumoClientDataSet* CDSSelectIS() const { return FInstellingen; }
    TQumoParamClientDataset* CDSLeerjaar() const { return FLeerjaren.get(); }
    QTabWidget* PCZoeken() const { return FTabs; }
    QLineEdit* ENaam() const { return FNaam; }
    QLineEdit* EVoornaam() const { return FVoornaam; }
    TGeboorteCriterium* Geboorte() const { return FGeboorte; }
    QLineEdit* EID() const { return FID; }
    QLineEdit* EOuderNaam() const { return FOuderNaam; }
    QLineEdit* EOUderVoornaam() const { return FOuderVoornaam; }
    TQumoCustomLookupEdit* LEInstelling() const { return FInstelling; }
    QLineEdit* EKlasCode() const { return FKlasCode; }
    TQumoCustomLookupEdit* LEJaar() const { return FLeerjaar; }
    QCheckBox* CBInVerleden() const { return FInVerleden; }
    QCheckBox* CBWholeWord() const { return FWholeWord; }
    QCheckBox* CBSoundEx() const { return FSoundEx; }
    QAction* ASearch() const { return FSearchAction; }
    QAction* AClose() const { return FCloseAction; }
    QToolBar* Tools() const { return FTools; }
    TQumoDBgrid* GSearch() const { return FGrid; }

protected:
    void InitDataModule() override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildNaamPage();
    QWidget* BuildExtraPage();
    void UpdateSearch();
    void InstellingChanged();
    void SetParams();
    bool ParentAsked() const;

    TQumoClientDataSet* FSearch = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    std::unique_ptr<TQumoParamClientDataset> FLeerjaren;
    QTabWidget* FTabs = nullptr;
    QLineEdit* FNaam = nullptr;
    QLineEdit* FVoornaam = nullptr;
    TGeboorteCriterium* FGeboorte = nullptr;
    QLineEdit* FID = nullptr;
    QLineEdit* FOuderNaam = nullptr;
    QLineEdit* FOuderVoornaam = nullptr;
    TQumoCustomLookupEdit* FInstelling = nullptr;
    QLineEdit* FKlasCode = nullptr;
    TQumoCustomLookupEdit* FLeerjaar = nullptr;
    QCheckBox* FInVerleden = nullptr;
    QCheckBox* FWholeWord = nullptr;
    QCheckBox* FSoundEx = nullptr;
    QAction* FSearchAction = nullptr;
    QAction* FCloseAction = nullptr;
    QToolBar* FTools = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FCheckedID = -1;
};
