#pragma once
// The type tables of pupil tracking, one table (LVSTYPE) read as three:
// the guidance types ("LVS Begeleidingstypes") with the intervention types
// they allow, the guidance subtypes ("LVS Begeleiding subtypes"), each of
// every guidance type or of one, and the intervention types ("LVS
// Interventie types") with the roles that write them, the roles that only
// read them and the motives and statuses they allow.
//
// TLVSTypesBaseForm holds what the three share: the list, the page "Info"
// with the code, the description and the sixteen role boxes (captioned with
// the roles), "Actief", the choices "Alles toelaten" / "Niets toelaten" /
// "Selectie toelaten" and the pages that move items from an available list
// into the allowed ones (LVSTYPECOMBINATIE through "DSPLVSTypeCombinaties").
// A new guidance or intervention type allows everything and is not active.

#include "widgets/Qumodbform.h"

#include <QList>

#include <memory>

class QAction;
class QButtonGroup;
class QFormLayout;
class QGridLayout;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TRecSelectionManager;

class TLVSTypesBaseForm : public TQumoDBForm
{
public:
    ~TLVSTypesBaseForm() override;

    TQumoClientDataSet* CDSTypes() const { return FTypes; }
    TQumoClientDataSet* CDSRollen() const { return FRollen; }
    // The allowed items of the current type, one list per selection page.
    TQumoClientDataSet* CDSCombinaties(int index) const { return FSelecties.at(index)->Combinaties; }
    TRecSelectionManager& Selectie(int index) const { return *FSelecties.at(index)->Manager; }
    QTabWidget* Pages() const { return FPages; }

    // Picks the value (first .. first + 2) of the choice that starts at
    // `eerste`, as a click on its item does.
    void Kies(int eerste, int waarde);

protected:
    TLVSTypesBaseForm(QWidget* parent, const char* provider, const char* soort);

    // The page "Info" and its layout of fields.
    QWidget* Info() const { return FInfo; }
    QFormLayout* InfoVelden() const { return FVelden; }
    void AddEdit(const char* field, const char* name, QWidget* parent = nullptr);
    void AddActief();
    // The sixteen boxes on LVT_ROLLEN.
    void AddRolBoxes();
    // A choice of three items with values eerste .. eerste + 2.
    QWidget* MaakKeuze(QWidget* parent, const QString& naam, int eerste);
    // A page that moves items of `lijst` (id, code and description fields)
    // into the allowed items (TYPERECORD / C_TYPERECORD) of the type.
    QWidget* MaakSelectiePagina(const QString& naam, TQumoClientDataSet* lijst, const char* idVeld, const char* codeVeld,
                                const char* omschrijvingVeld, int typeRecord, int cTypeRecord,
                                const QString& beschikbaar, const QString& toegelaten, bool ctrlA);
    // The lists a screen opens besides the types and the roles.
    virtual void OpenLijsten() {}
    virtual void TypeScrolled();
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;

    QTabWidget* FPages = nullptr;

private:
    struct TKeuze
    {
        QButtonGroup* Groep;
        int Eerste;
    };
    struct TSelectie
    {
        TQumoClientDataSet* Lijst;
        TQumoClientDataSet* Combinaties;
        std::unique_ptr<TRecSelectionManager> Manager;
        QAction* Toevoegen;
        QAction* Verwijderen;
    };
    void UpdateSelectieActies();

    TQumoClientDataSet* FTypes;
    TQumoClientDataSet* FRollen;
    TDataSource* FDSTypes;
    QWidget* FInfo;
    QFormLayout* FVelden;
    QList<TKeuze> FKeuzes;
    QList<std::shared_ptr<TSelectie>> FSelecties;
};

class TLVSBegeleidingsTypesForm : public TLVSTypesBaseForm
{
    QUMO_FORM_CLASS(TLVSBegeleidingsTypesForm)
public:
    explicit TLVSBegeleidingsTypesForm(QWidget* parent = nullptr);

    // The intervention types offered, and the local copy that names them.
    TQumoClientDataSet* CDSInterventieTypes() const { return FInterventieTypes; }

protected:
    void OpenLijsten() override;

private:
    TQumoClientDataSet* FInterventieTypes;
};

class TLVSBegeleidingSubTypesForm : public TLVSTypesBaseForm
{
    QUMO_FORM_CLASS(TLVSBegeleidingSubTypesForm)
public:
    explicit TLVSBegeleidingSubTypesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSBegeleidingTypes() const { return FBegeleidingTypes; }

protected:
    void OpenLijsten() override;

private:
    TQumoClientDataSet* FBegeleidingTypes;
};

class TLVSInterventieTypesForm : public TLVSTypesBaseForm
{
    QUMO_FORM_CLASS(TLVSInterventieTypesForm)
public:
    explicit TLVSInterventieTypesForm(QWidget* parent = nullptr);

protected:
    void OpenLijsten() override;
    void TypeScrolled() override;

private:
    void RollenGewijzigd(bool schrijven);
    void VergeetVorige();

    TQumoClientDataSet* FMotieven;
    TQumoClientDataSet* FStatussen;
    int FVorigeSchrijven = 0;
    int FVorigeLezen = 0;
    bool FUitsluiten = false;
};
