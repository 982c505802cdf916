#pragma once
// The arts-school pupil search ("DKO Zoek leerlingen", tab "DKO leerling
// zoeken", group "Zoeken"), the search screen of the arts-school screens:
// pupils by name, first name, id, birth date or year, and, once an
// institution is chosen on the tab "E&xtra", by class, room, establishment,
// teacher, phone, street and the e-mail addresses of the pupil and his
// parents or guardian. A found pupil opens in his file, his schools, his
// family, his courses and the old-decree enrolment wizard; the courses and
// the wizard need the institution.
//
// With an institution the classes of the work year that meet the
// establishment, class and room are looked up first ("DSPDKOSearchKlassen";
// none: "Geen enkele klas voldoet aan de ingebrachte criteria"), then the
// pupils ("DSPDKOSearchLeerling"); every criterion is a bound parameter.
//
// The four screens after it are what the links open: each behaves as the
// screen it derives from, under a caption of its own.

#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinuit.h"
#include "Frmdkoleerlingcursussen.h"
#include "Frmdkoleerlingfiche.h"
#include "Frmdkoleerlinggezin.h"
#include "Frmsearchbase.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TGeboorteCriterium;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;

class TDKOZoekLeerlingForm : public TSearchBaseForm
{
    QUMO_FORM_CLASS(TDKOZoekLeerlingForm)
public:
    explicit TDKOZoekLeerlingForm(QWidget* parent = nullptr);
    ~TDKOZoekLeerlingForm() override;

    // "&Zoeken".
    void Zoeken() { RunSearch(); }
    bool CriteriaGiven() const override;

    int InstellingID() const { return FISID; }
    int SchoolID() const { return FSCID; }
    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoClientDataSet* CDSVestigingen() const { return FVestigingen; }
    TQumoClientDataSet* CDSLesgevers() const { return FLesgevers; }
    QTabWidget* PCZoeken() const { return FTabs; }
    QLineEdit* ENaam() const { return FNaam; }
    QLineEdit* EVoornaam() const { return FVoornaam; }
    TGeboorteCriterium* Geboorte() const { return FGeboorte; }
    TQumoCustomLookupEdit* LEInstelling() const { return FInstelling; }
    QLineEdit* EKlas() const { return FKlas; }
    QLineEdit* ELokaal() const { return FLokaal; }
    QLineEdit* ETelefoon() const { return FTelefoon; }
    TQumoCustomLookupEdit* LEVestiging() const { return FVestiging; }
    TQumoCustomLookupEdit* LELesgever() const { return FLesgever; }
    QLineEdit* EStraat() const { return FStraat; }
    QLineEdit* EEmailLeerling() const { return FEmail[0]; }
    QLineEdit* EEmailVader() const { return FEmail[1]; }
    QLineEdit* EEmailMoeder() const { return FEmail[2]; }
    QLineEdit* EEmailVoogd() const { return FEmail[3]; }
    // The "of" / "en" choice of the father's, mother's and guardian's address.
    QComboBox* CBKoppeling(int index) const { return FKoppeling[index]; }

protected:
    void InitDataModule() override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    void BeforeSearch() override;

private:
    QWidget* BuildNaamPage();
    QWidget* BuildExtraPage();
    void SetParams() override;
    void InstellingChanged();
    void EnableExtra();
    void TelefoonEdited();
    void CloseLinkedForms();
    void CheckKlassen();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FLesgevers = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FExtra = nullptr;
    QLineEdit* FNaam = nullptr;
    QLineEdit* FVoornaam = nullptr;
    TGeboorteCriterium* FGeboorte = nullptr;
    TQumoCustomLookupEdit* FInstelling = nullptr;
    QLineEdit* FKlas = nullptr;
    QLineEdit* FLokaal = nullptr;
    QLineEdit* FTelefoon = nullptr;
    TQumoCustomLookupEdit* FVestiging = nullptr;
    TQumoCustomLookupEdit* FLesgever = nullptr;
    QLineEdit* FStraat = nullptr;
    QLineEdit* FEmail[4] = {};
    QComboBox* FKoppeling[4] = {};
    // The chosen institution and its school, establishment and teacher; -1
    // while not chosen.
    int FISID = -1;
    int FSCID = -1;
    int FVPID = -1;
    int FPSID = -1;
    bool FDoFormatTel = false;
    bool FFormattingTel = false;
    QPointer<TQumoForm> FCursussen;
    QPointer<TQumoForm> FWizard;
};

class TDKOZoekLeerlingFicheForm : public TDKOLeerlingFicheForm
{
    QUMO_FORM_CLASS(TDKOZoekLeerlingFicheForm)
public:
    explicit TDKOZoekLeerlingFicheForm(QWidget* parent = nullptr);
};

class TDKOZoekLeerlingInuitForm : public TDKOInuitForm
{
    QUMO_FORM_CLASS(TDKOZoekLeerlingInuitForm)
public:
    explicit TDKOZoekLeerlingInuitForm(QWidget* parent = nullptr);
};

class TDKOZoekLeerlingGezinForm : public TDKOLeerlingGezinForm
{
    QUMO_FORM_CLASS(TDKOZoekLeerlingGezinForm)
public:
    explicit TDKOZoekLeerlingGezinForm(QWidget* parent = nullptr);
};

class TDKOZoekLeerlingCursussenForm : public TDKOLeerlingCursussenForm
{
    QUMO_FORM_CLASS(TDKOZoekLeerlingCursussenForm)
public:
    explicit TDKOZoekLeerlingCursussenForm(QWidget* parent = nullptr);
};
