#pragma once
// The participant search of the search function ("Zoeken Cursisten", tab
// "Cursist zoeken", group "Zoeken"): participants by name, first name,
// birth date or year and id, or, once an institution is chosen, by what
// they follow there on the work date: class, room, lesson moment or window,
// lesson date, teacher, training variant, location, mobile phone and number
// plate. The found participant opens in his file, his schools attended,
// his enrolment moments, his career lines or the enrolment wizard.
//
// The search runs two named queries of the server with every criterion as
// a bound parameter: with an institution "DSPVWOSearchModuleVarianten"
// first (no module variant: "Geen enkele cursist voldoet aan de
// ingebrachte criteria"), then "DSPSearchLeerling". Choosing an institution
// searches at once and enables the extra criteria.
//
// The caption-only screens after it are what the links open: each behaves
// as the screen it derives from.

#include "Frmsearchbase.h"
#include "Frmvwocursistinuit.h"
#include "Frmvwofichecursist.h"
#include "Frmvwoinschrijfwizard.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QCheckBox;
class QTabWidget;
class TGeboorteCriterium;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;

class TVWOCursistSearchForm : public TSearchBaseForm
{
    QUMO_FORM_CLASS(TVWOCursistSearchForm)
public:
    explicit TVWOCursistSearchForm(QWidget* parent = nullptr);
    ~TVWOCursistSearchForm() override;

    // "&Zoeken": the id checked, the screens of "Inschrijfmomenten" and
    // "Loopbanen" closed, the module variants selected (with an
    // institution), then the participants.
    void SearchCursist() { RunSearch(); }
    bool CriteriaGiven() const override;

    // The lesson moment's window: 0 none, 1 "Voormiddag", 2 "Namiddag",
    // 3 "Avond"; sets both times.
    void SetLesmoment(int index);
    // Escape in the moment box or a time field: moment and times cleared.
    void ClearLesmoment();

    int InstellingID() const { return FISID; }
    int SchoolID() const { return FSCID; }
    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoClientDataSet* CDSVestigingen() const { return FVestigingen; }
    TQumoClientDataSet* CDSOpleidingen() const { return FOpleidingen; }
    TQumoClientDataSet* CDSLesgevers() const { return FLesgevers; }
    TQumoClientDataSet* CDSModuleVarianten() const { return FModuleVarianten; }
    QTabWidget* PCZoeken() const { return FTabs; }
    QLineEdit* ENaam() const { return FNaam; }
    QLineEdit* EVoornaam() const { return FVoornaam; }
    TGeboorteCriterium* Geboorte() const { return FGeboorte; }
    TQumoCustomLookupEdit* LEInstelling() const { return FInstelling; }
    QLineEdit* EKlas() const { return FKlas; }
    QComboBox* CBLesmoment() const { return FLesmoment; }
    QLineEdit* ETussen() const { return FTussen; }
    QLineEdit* EEn() const { return FEn; }
    TQumoDBDateEdit* DEOp() const { return FOp; }
    QCheckBox* CBVandaag() const { return FVandaag; }
    QLineEdit* ELokaal() const { return FLokaal; }
    TQumoCustomLookupEdit* LEOpleiding() const { return FOpleiding; }
    QLineEdit* ETelefoon() const { return FTelefoon; }
    TQumoCustomLookupEdit* LEVestiging() const { return FVestiging; }
    TQumoCustomLookupEdit* LELesgever() const { return FLesgever; }
    QLineEdit* ENummerplaat() const { return FNummerplaat; }

protected:
    void InitDataModule() override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildNaamPage();
    QWidget* BuildExtraPage();
    void SetParams() override;
    void SetExtraParams(TQumoClientDataSet& dataSet) const;
    void InstellingChanged();
    void VestigingChanged();
    // Re-reads the lists of the institution and enables the extra criteria
    // with one, disables them without.
    void EnableExtra();
    void TelefoonEdited();
    bool TimesGiven() const;
    void CloseLinkedForms();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FOpleidingen = nullptr;
    TQumoClientDataSet* FLesgevers = nullptr;
    TQumoClientDataSet* FModuleVarianten = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FExtra = nullptr;
    QLineEdit* FNaam = nullptr;
    QLineEdit* FVoornaam = nullptr;
    TGeboorteCriterium* FGeboorte = nullptr;
    TQumoCustomLookupEdit* FInstelling = nullptr;
    QLineEdit* FKlas = nullptr;
    QComboBox* FLesmoment = nullptr;
    QLineEdit* FTussen = nullptr;
    QLineEdit* FEn = nullptr;
    TQumoDBDateEdit* FOp = nullptr;
    QCheckBox* FVandaag = nullptr;
    QLineEdit* FLokaal = nullptr;
    TQumoCustomLookupEdit* FOpleiding = nullptr;
    QLineEdit* FTelefoon = nullptr;
    TQumoCustomLookupEdit* FVestiging = nullptr;
    TQumoCustomLookupEdit* FLesgever = nullptr;
    QLineEdit* FNummerplaat = nullptr;
    // The chosen institution, its school, location, training and teacher;
    // -1 while not chosen.
    int FISID = -1;
    int FSCID = -1;
    int FVPID = -1;
    int FCIOID = -1;
    int FPSID = -1;
    bool FDoFormatTel = false;
    bool FFormattingTel = false;
    QPointer<TQumoForm> FInschrijfmomenten;
    QPointer<TQumoForm> FLoopbanen;
};

class TVWOSearchCursistFicheForm : public TVWOFicheCursistForm
{
    QUMO_FORM_CLASS(TVWOSearchCursistFicheForm)
public:
    explicit TVWOSearchCursistFicheForm(QWidget* parent = nullptr);
};

class TVWOSearchCursistInuitForm : public TVWOCursistInuitForm
{
    QUMO_FORM_CLASS(TVWOSearchCursistInuitForm)
public:
    explicit TVWOSearchCursistInuitForm(QWidget* parent = nullptr);
};

class TVWOSearchInschrijfWizardForm : public TVWOInschrijfWizardForm
{
    QUMO_FORM_CLASS(TVWOSearchInschrijfWizardForm)
public:
    explicit TVWOSearchInschrijfWizardForm(QWidget* parent = nullptr);
};
