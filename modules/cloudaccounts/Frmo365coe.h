/*
 * Declares the forms for a tenant's entities and for the institutions tied to them. The forms that
 * override DoSetMasterBrowser take their context from a master data source, while the ones that
 * override InitDataModule hook into the set-up of their data; the link form does both. The public
 * getters hand out the form's own data sets as plain pointers, so a caller works on the live rows
 * and cursor, not on a copy. The institution list leaves one choice to its variants, the name of a
 * filter.
 */
#pragma once
// The communication entities of a tenant and their institutions:
// TO365COEForm keeps the entities of the tenant of its master (the tenant
// screen), TO365COEInstellingenForm links institutions to an entity,
// TO365InstellingCodesForm keeps the institutions' alternative codes for
// group names, and TO365InstellingenEntiteitenForm with its pupil and staff
// variants lists the institutions that have an entity.

#include "widgets/Qumodbform.h"

#include <QHash>

// Only pointers and references to these classes occur below, so forward declarations are enough; a
// source file that uses their members has to include the real headers.
class QComboBox;
class QLabel;
class QLayout;
class QTabWidget;
class QToolButton;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;

class TO365COEForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365COEForm)
public:
    explicit TO365COEForm(QWidget* parent = nullptr);
    ~TO365COEForm() override;

    TQumoClientDataSet* CDSCOE() const { return FCDSCOE; }
    TQumoClientDataSet* CDSDomeinen() const { return FCDSDomeinen; }
    // The check box of a bit of OCE_FLAGS (nullptr for a bit without one).
    TQumoDBCheckFlags* FlagBox(int bit) const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BuildLayout();
    QWidget* BuildFiche(QWidget* parent);
    QWidget* BuildGebruikers(QWidget* parent);
    QWidget* BuildGroepen(QWidget* parent);
    // The field name and the bit are separate arguments: the box belongs to one bit of one integer
    // field, not to a field of its own.
    TQumoDBCheckFlags* AddFlag(QWidget* parent, QLayout* layout, const QString& field, int bit, const QString& text);
    void TypeGewijzigd(TField& field);
    void ShowTypePages();
    void UpdateNotes();
    void GroepsnaamGewijzigd();
    void CalcFields(TDataSet& dataSet);

    // The initialisers run before the constructor body, so a member read too early gives null
    // instead of garbage. A null tenant source is a state to reckon with, as the master passed in
    // is a plain pointer.
    TDataSource* FTenant = nullptr;
    TQumoClientDataSet* FCDSCOE = nullptr;
    TDataSource* FDSCOE = nullptr;
    TQumoClientDataSet* FCDSDomeinen = nullptr;
    QTabWidget* FPCCOE = nullptr;
    QWidget* FTSFiche = nullptr;
    QTabWidget* FPCGebruikers = nullptr;
    QTabWidget* FPCGroepen = nullptr;
    QWidget* FTSGebruikersLL = nullptr;
    QWidget* FTSGebruikersPS = nullptr;
    QWidget* FTSGroepenLL = nullptr;
    QWidget* FTSGroepenPS = nullptr;
    QLabel* FLNotaGebruikersnaam = nullptr;
    QLabel* FLNotaWeergavenaam = nullptr;
    TQumoDBCheckFlags* FCBVakantieTeamleden = nullptr;
    // The key is the bit alone, without the field name that AddFlag also takes. A key holds one
    // box, so the same bit number of two fields could not both be found through FlagBox.
    QHash<int, TQumoDBCheckFlags*> FFlagBoxes;
};

// Two data sets with a grid each stand side by side, one for the available and one for the linked
// institutions; a change of links touches both lists, so they have to be kept in step.
class TO365COEInstellingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365COEInstellingenForm)
public:
    explicit TO365COEInstellingenForm(QWidget* parent = nullptr);
    ~TO365COEInstellingenForm() override;

    TQumoClientDataSet* CDSBeschikbaar() const { return FCDSBeschikbaar; }
    TQumoClientDataSet* CDSGekoppeld() const { return FCDSGekoppeld; }
    QString Titel() const;

    void Toevoegen(bool alle);
    void Verwijderen(bool alle);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;

private:
    QString EntiteitVeld() const;
    void Heropen();
    void UpdateButtons();

    TDataSource* FEntiteit = nullptr;
    TQumoClientDataSet* FCDSBeschikbaar = nullptr;
    TQumoClientDataSet* FCDSGekoppeld = nullptr;
    TQumoClientDataSet* FCDSFiche = nullptr;
    TQumoDBgrid* FGRBeschikbaar = nullptr;
    TQumoDBgrid* FGRGekoppeld = nullptr;
    QLabel* FLTitel = nullptr;
    QToolButton* FBToevoegen = nullptr;
    QToolButton* FBAllesToevoegen = nullptr;
    QToolButton* FBVerwijderen = nullptr;
    QToolButton* FBAllesVerwijderen = nullptr;
};

class TO365InstellingCodesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365InstellingCodesForm)
public:
    explicit TO365InstellingCodesForm(QWidget* parent = nullptr);
    ~TO365InstellingCodesForm() override;

    TQumoClientDataSet* CDSInstellingen() const { return FCDSInstellingen; }

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FCDSInstellingen = nullptr;
};

// EntiteitFilter is the one point where the variants differ. It is virtual, and a call from this
// class's constructor would reach the empty version here instead of the variant's, so the filter
// can only be asked for once the whole object is built.
class TO365InstellingenEntiteitenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TO365InstellingenEntiteitenForm)
public:
    explicit TO365InstellingenEntiteitenForm(QWidget* parent = nullptr);
    ~TO365InstellingenEntiteitenForm() override;

    int AppType() const { return FAppType; }
    void SetAppType(int value);
    TQumoClientDataSet* CDSInstellingen() const { return FCDSInstellingen; }

protected:
    void InitDataModule() override;
    // The named filter the variant switches on; empty: none.
    virtual QString EntiteitFilter() const { return QString(); }

private:
    TQumoClientDataSet* FCDSInstellingen = nullptr;
    int FAppType = 0;
};

// Adds no data of its own: the data set and the app type stay private in the base and are reached
// through its public methods.
class TO365InstellingenLLEntiteitenForm : public TO365InstellingenEntiteitenForm
{
    QUMO_FORM_CLASS(TO365InstellingenLLEntiteitenForm)
public:
    explicit TO365InstellingenLLEntiteitenForm(QWidget* parent = nullptr);

protected:
    QString EntiteitFilter() const override;
};

class TO365InstellingenPSEntiteitenForm : public TO365InstellingenEntiteitenForm
{
    QUMO_FORM_CLASS(TO365InstellingenPSEntiteitenForm)
public:
    explicit TO365InstellingenPSEntiteitenForm(QWidget* parent = nullptr);

protected:
    QString EntiteitFilter() const override;
};
