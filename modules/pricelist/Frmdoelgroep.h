#pragma once
// Target groups: a set of pupils (through class groups, GR_TYPE 1), staff
// (through staff groups, 3), articles (4) or CVO, VWO and DKO classes (5,
// 6, 7) that a detail book can be limited to. Each kind has an overview
// under the main-group selection, a fiche (a new group takes the master's
// main group and its kind) and a screen of its members; an article's own
// target groups show in TfARDoelgroepForm.

#include "Frmhoofdgroepbasis.h"
#include "widgets/Qumodbform.h"

#include <QList>

#include <utility>

class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

// --- overviews

struct TDoelgroepSoort
{
    int Kind;
    // "Doelgroepen leerlingen": the last part of the menu path.
    const char* Naam;
    const char* FicheClass;
    const char* LedenLink;
    const char* LedenClass;
    // "" when the kind has no bulk assignment.
    const char* ToewijzingLink;
    const char* ToewijzingClass;
};

class ToDoelgroepForm : public THoofdGroepOverzichtForm
{
public:
    ToDoelgroepForm(QWidget* parent, const TDoelgroepSoort& soort);

    int Kind() const { return FKind; }

    TQumoClientDataSet* CDSDoelgroepen = nullptr;
    TQumoDBgrid* GRDoelgroepen = nullptr;

protected:
    void InitDataModule() override;

private:
    int FKind;
};

class ToDoelgroepSCForm : public ToDoelgroepForm
{
public:
    using ToDoelgroepForm::ToDoelgroepForm;
};

#define QUMO_DOELGROEP_OVERZICHT(name)                                                                                 \
    class name : public ToDoelgroepSCForm                                                                              \
    {                                                                                                                  \
        QUMO_FORM_CLASS(name)                                                                                          \
    public:                                                                                                            \
        explicit name(QWidget* parent = nullptr);                                                                      \
    };

QUMO_DOELGROEP_OVERZICHT(ToDoelgroep1SCForm)
QUMO_DOELGROEP_OVERZICHT(ToDoelgroep3SCForm)
QUMO_DOELGROEP_OVERZICHT(ToDoelgroep4SCForm)
QUMO_DOELGROEP_OVERZICHT(ToDoelgroep5SCForm)
QUMO_DOELGROEP_OVERZICHT(ToDoelgroep6SCForm)
QUMO_DOELGROEP_OVERZICHT(ToDoelgroep7SCForm)

// --- fiches

class TfDoelgroepForm : public TQumoDBForm
{
public:
    TfDoelgroepForm(QWidget* parent, int kind, const QString& naam);

    TQumoClientDataSet* CDSDoelgroep = nullptr;
};

#define QUMO_DOELGROEP_FICHE(name)                                                                                     \
    class name : public TfDoelgroepForm                                                                                \
    {                                                                                                                  \
        QUMO_FORM_CLASS(name)                                                                                          \
    public:                                                                                                            \
        explicit name(QWidget* parent = nullptr);                                                                      \
    };

QUMO_DOELGROEP_FICHE(TfDoelgroep1SCForm)
QUMO_DOELGROEP_FICHE(TfDoelgroep3SCForm)
QUMO_DOELGROEP_FICHE(TfDoelgroep4SCForm)
QUMO_DOELGROEP_FICHE(TfDoelgroep5SCForm)
QUMO_DOELGROEP_FICHE(TfDoelgroep6SCForm)
QUMO_DOELGROEP_FICHE(TfDoelgroep7SCForm)

// --- members

// The rows that link a target group or an article to what it holds, with a
// look-up of the other side: choosing a row there copies its code and
// description into the link row.
class TDoelgroepKoppelForm : public TQumoDBForm
{
public:
    struct TKoppeling
    {
        const char* Caption;
        const char* Provider;
        const char* RijenNaam;
        const char* KeuzeProvider;
        const char* KeuzeNaam;
        // The link table's prefix: its id and change fields are <prefix>_ID, ...
        const char* Prefix;
        // The field that takes the master's id (MasterVeld) on a new row.
        const char* EigenaarVeld;
        const char* MasterVeld;
        // The field the look-up writes: the id (KeuzeID) of a row of CDSKeuze.
        const char* KeuzeVeld;
        const char* KeuzeID;
        const char* KeuzeCode;
        // The look-up's caption and the column title of KeuzeVeld.
        const char* Label;
        const char* RecordForm;
        const char* GridNaam;
        const char* LookupNaam;
        const char* ToolBarNaam;
        // The fields copied from the chosen row, with their titles.
        QList<std::pair<const char*, const char*>> Velden;
    };
    TDoelgroepKoppelForm(QWidget* parent, const TKoppeling& koppeling);

    TQumoClientDataSet* CDSLeden = nullptr;
    TQumoClientDataSet* CDSKeuze = nullptr;
    TQumoDBgrid* GRLeden = nullptr;
    TQumoLookupEdit* LEKeuze = nullptr;

private:
    void KeuzeChange();

    QString FKeuzeID;
    QList<std::pair<const char*, const char*>> FKopieVelden;
};

// The class groups or staff groups of a target group of kind 1 or 3.
class TfDoelgroepIGForm : public TDoelgroepKoppelForm
{
public:
    struct TSoort
    {
        const char* Caption;
        const char* Provider;
        const char* ChoiceProvider;
        const char* Label;
        const char* RecordForm;
    };
    TfDoelgroepIGForm(QWidget* parent, const TSoort& soort);

    TQumoLookupEdit* LEGroep = nullptr;

protected:
    void InitDataModule() override;
};

class TfDoelgroepIGSCForm : public TfDoelgroepIGForm
{
    QUMO_FORM_CLASS(TfDoelgroepIGSCForm)
public:
    explicit TfDoelgroepIGSCForm(QWidget* parent = nullptr);
};

class TfDoelgroepIGPSForm : public TfDoelgroepIGForm
{
    QUMO_FORM_CLASS(TfDoelgroepIGPSForm)
public:
    explicit TfDoelgroepIGPSForm(QWidget* parent = nullptr);
};

// The articles of an articles' target group.
class TfDoelgroepARSCForm : public TDoelgroepKoppelForm
{
    QUMO_FORM_CLASS(TfDoelgroepARSCForm)
public:
    explicit TfDoelgroepARSCForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSArtikelen = nullptr;
    TQumoLookupEdit* LEArtikel = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
};

// The target groups of one article.
class TfARDoelgroepForm : public TDoelgroepKoppelForm
{
    QUMO_FORM_CLASS(TfARDoelgroepForm)
public:
    explicit TfARDoelgroepForm(QWidget* parent = nullptr);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
};

// The classes of a CVO, VWO or DKO target group, read only.
class TDoelgroepKlassenForm : public TQumoDBForm
{
public:
    TDoelgroepKlassenForm(QWidget* parent, const QString& caption, const QString& provider);

    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoDBgrid* GRKlassen = nullptr;
};

#define QUMO_DOELGROEP_KLASSEN(name)                                                                                   \
    class name : public TDoelgroepKlassenForm                                                                          \
    {                                                                                                                  \
        QUMO_FORM_CLASS(name)                                                                                          \
    public:                                                                                                            \
        explicit name(QWidget* parent = nullptr);                                                                      \
    };

QUMO_DOELGROEP_KLASSEN(ToDoelgroepOspForm)
QUMO_DOELGROEP_KLASSEN(ToDoelgroepVwoForm)
QUMO_DOELGROEP_KLASSEN(ToDoelgroepDkoForm)
