#pragma once
// The official units of adult education with their groups: the units
// (only groups of a main structure "_17"), the groups of units, the units
// in a group, the prerequisites of a unit or a group (a unit or a group
// each), and the concordances of units and of modules.

#include "Frmofftabel.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QAction;
class QLabel;
class QLineEdit;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;
class TSimpleLookupFilterFrame;

class TCVOOffEenhedenForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TCVOOffEenhedenForm)
public:
    explicit TCVOOffEenhedenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSAdmGroepen() const { return FGroepen; }

protected:
    void TabelGeopend() override;

private:
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FModules = nullptr;
    TQumoParamClientDataset* FHoofdstructuren = nullptr;
};

class TEenheidGroepForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TEenheidGroepForm)
public:
    explicit TEenheidGroepForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;
};

// Units or groups chosen for the master's linked rows, from one or more
// pages of available rows: the active page decides what Add and Remove
// (buttons, double clicks, Enter) work with.
class TEenheidSelectieForm : public TQumoDBForm
{
public:
    ~TEenheidSelectieForm() override;

    TQumoClientDataSet* CDSSelectie() const { return FSelectie; }
    TQumoClientDataSet* CDSLijst(int pagina) const { return FPaginas.value(pagina).Lijst; }
    QTabWidget* Paginas() const { return FTabs; }
    QAction* AToevoegen() const { return FToevoegen; }
    QAction* AVerwijderen() const { return FVerwijderen; }
    QLabel* LTitel() const { return FTitel; }
    int ActievePagina() const;

    void Toevoegen();
    void Verwijderen();

protected:
    enum class TFilter : quint8 { fEenheid, fType };
    struct TPagina
    {
        const char* Caption;
        const char* Provider;
        const char* Order;
        TFilter Filter;
        QList<std::pair<const char*, const char*>> CopyFields;
    };
    TEenheidSelectieForm(QWidget* parent, const char* provider, const char* id, const char* masterKey,
                         QList<TPagina> paginas);

    // The new linked row (its master is set already).
    virtual void NieuweRij(TDataSet& dataSet, int pagina) { Q_UNUSED(dataSet) Q_UNUSED(pagina) }
    virtual QString Titel() { return {}; }
    TDataSource* MasterBron() const;
    int MasterID() const;
    void InitDataModule() override;

private:
    struct TLijst
    {
        TQumoClientDataSet* Lijst = nullptr;
        TRecSelectionManager* Manager = nullptr;
        TQumoDBgrid* Grid = nullptr;
        QAction* Filter = nullptr;
        QLineEdit* Eerste = nullptr;
        QLineEdit* Tweede = nullptr;
        TFilter Soort = TFilter::fEenheid;
    };
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Bijwerken();
    void PasFilterToe(int pagina);

    const char* FMasterKey;
    TQumoClientDataSet* FSelectie = nullptr;
    TQumoDBgrid* FSelectieGrid = nullptr;
    QTabWidget* FTabs = nullptr;
    QList<TLijst> FPaginas;
    std::vector<std::unique_ptr<TRecSelectionManager>> FManagers;
    QAction* FToevoegen = nullptr;
    QAction* FVerwijderen = nullptr;
    QLabel* FTitel = nullptr;
};

class TEenheidgroepDetailsForm : public TEenheidSelectieForm
{
    QUMO_FORM_CLASS(TEenheidgroepDetailsForm)
public:
    explicit TEenheidgroepDetailsForm(QWidget* parent = nullptr);

protected:
    QString Titel() override;
};

class TEenheidVoorVereistenForm : public TEenheidSelectieForm
{
    QUMO_FORM_CLASS(TEenheidVoorVereistenForm)
public:
    explicit TEenheidVoorVereistenForm(QWidget* parent = nullptr);

protected:
    TEenheidVoorVereistenForm(QWidget* parent, bool opGroep);
    void NieuweRij(TDataSet& dataSet, int pagina) override;
    QString Titel() override;

private:
    bool FOpGroep = false;
};

class TEenheidGroepVoorVereistenForm : public TEenheidVoorVereistenForm
{
    QUMO_FORM_CLASS(TEenheidGroepVoorVereistenForm)
public:
    explicit TEenheidGroepVoorVereistenForm(QWidget* parent = nullptr);
};

// The concordances of one unit or module: the other units on the left
// with a search line, the concordant ones on the right, one link per unit.
class TConcordantieForm : public TQumoDBForm
{
public:
    ~TConcordantieForm() override;

    TQumoClientDataSet* CDSLijst() const { return FLijst; }
    TQumoClientDataSet* CDSConcordantie() const { return FConcordantie; }
    QLabel* LCode() const { return FCode; }
    QLabel* LNaam() const { return FNaam; }
    TSimpleLookupFilterFrame* Zoeken() const { return FZoeken; }
    QAction* AToevoegen() const { return FToevoegen; }
    QAction* AVerwijderen() const { return FVerwijderen; }
    QAction* AAllesToevoegen() const { return FAllesToevoegen; }
    QAction* AAllesVerwijderen() const { return FAllesVerwijderen; }

protected:
    struct TDef
    {
        const char* Provider;
        const char* ID;
        const char* MasterKey;
        QList<const char*> Params; // the parameters that get the master's id
        const char* SourceVeld;
        const char* TargetVeld;
        const char* LijstProvider;
        const char* LijstID;
        const char* LijstCode;
        const char* LijstNaam;
        const char* Hints[4]; // add, remove, add all, remove all
    };
    TConcordantieForm(QWidget* parent, TDef def);
    void InitDataModule() override;

private:
    void Bijwerken();

    TDef FDef;
    std::unique_ptr<TRecSelectionManager> FManager;
    TQumoClientDataSet* FLijst = nullptr;
    TQumoClientDataSet* FConcordantie = nullptr;
    TSimpleLookupFilterFrame* FZoeken = nullptr;
    QLabel* FCode = nullptr;
    QLabel* FNaam = nullptr;
    QAction* FToevoegen = nullptr;
    QAction* FVerwijderen = nullptr;
    QAction* FAllesToevoegen = nullptr;
    QAction* FAllesVerwijderen = nullptr;
};

class TOffEenheidConcordantieForm : public TConcordantieForm
{
    QUMO_FORM_CLASS(TOffEenheidConcordantieForm)
public:
    explicit TOffEenheidConcordantieForm(QWidget* parent = nullptr);
};

class TVWOModuleConcordantieForm : public TConcordantieForm
{
    QUMO_FORM_CLASS(TVWOModuleConcordantieForm)
public:
    explicit TVWOModuleConcordantieForm(QWidget* parent = nullptr);
};
