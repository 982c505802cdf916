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

#include "Frmsearchbase.h"
#include "basescreens_export.h"

#include <memory>

// Where the modules that offer the pupil search register it with the search
// manager (";" separated contexts) and under which caption.
inline constexpr const char* LeerlingSearchContexts = "Leerling;Leerlingen;Loopbaan;Leerling hulpschermen";
inline constexpr const char* LeerlingSearchCaption = "Leerlingen";

class QCheckBox;
class QLineEdit;
class QTabWidget;
class TGeboorteCriterium;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoParamClientDataset;

class BASESCREENS_EXPORT TSearchLeerlingForm : public TSearchBaseForm
{
    QUMO_FORM_CLASS(TSearchLeerlingForm)
public:
    explicit TSearchLeerlingForm(QWidget* parent = nullptr);
    ~TSearchLeerlingForm() override;

    // "&Zoeken": checks the id, then runs the search.
    void SearchLeerling() { RunSearch(); }
    bool CriteriaGiven() const override;

    TQumoClientDataSet* CDSSelectIS() const { return FInstellingen; }
    TQumoParamClientDataset* CDSLeerjaar() const { return FLeerjaren.get(); }
    QTabWidget* PCZoeken() const { return FTabs; }
    QLineEdit* ENaam() const { return FNaam; }
    QLineEdit* EVoornaam() const { return FVoornaam; }
    TGeboorteCriterium* Geboorte() const { return FGeboorte; }
    QLineEdit* EOuderNaam() const { return FOuderNaam; }
    QLineEdit* EOUderVoornaam() const { return FOuderVoornaam; }
    TQumoCustomLookupEdit* LEInstelling() const { return FInstelling; }
    QLineEdit* EKlasCode() const { return FKlasCode; }
    TQumoCustomLookupEdit* LEJaar() const { return FLeerjaar; }
    QCheckBox* CBInVerleden() const { return FInVerleden; }

protected:
    void InitDataModule() override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildNaamPage();
    QWidget* BuildExtraPage();
    void InstellingChanged();
    void SetParams() override;
    bool ParentAsked() const;

    TQumoClientDataSet* FInstellingen = nullptr;
    std::unique_ptr<TQumoParamClientDataset> FLeerjaren;
    QTabWidget* FTabs = nullptr;
    QLineEdit* FNaam = nullptr;
    QLineEdit* FVoornaam = nullptr;
    TGeboorteCriterium* FGeboorte = nullptr;
    QLineEdit* FOuderNaam = nullptr;
    QLineEdit* FOuderVoornaam = nullptr;
    TQumoCustomLookupEdit* FInstelling = nullptr;
    QLineEdit* FKlasCode = nullptr;
    TQumoCustomLookupEdit* FLeerjaar = nullptr;
    QCheckBox* FInVerleden = nullptr;
};
