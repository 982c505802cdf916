#pragma once
// The prerequisites a school states before any module of a module group, or
// before a module: the modules and groups to choose from on two tabs, the
// prerequisites on the right. The tab shown decides which record type a new
// prerequisite gets; the twin screens differ in their providers, master,
// record types, messages and in what may be removed (on the module screen
// only the school's own prerequisites, never one of school 0).

#include "Frmvwoaanbodbase.h"

#include <QHash>
#include <QStringList>

#include <memory>

class QCheckBox;
class QLabel;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;
class TVWOKeuzeLijst;

class TVWOVoorvereistenForm : public TVWOSelectieForm
{
public:
    ~TVWOVoorvereistenForm() override;

    TQumoClientDataSet* CDSVoorvereisten() const { return FVereisten; }
    TQumoClientDataSet* CDSModules() const { return FModules; }
    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TVWOKeuzeLijst* Modules() const { return FModuleLijst; }
    TVWOKeuzeLijst* Groepen() const { return FGroepLijst; }
    QTabWidget* PCBeschikbaar() const { return FPagina; }
    QLabel* LTitel() const { return FTitel; }
    QCheckBox* CBSchoolEigen() const { return FSchoolEigen; }
    TQumoDBgrid* GRVoorvereisten() const { return FVereistenGrid; }
    // The record type a new prerequisite gets: that of the tab shown.
    QString NieuwRecordType() const;

protected:
    struct TSoort
    {
        bool VoorGroep;
        const char* Provider;
        const char* Rights;
        const char* Sleutel;         // the parameter and master field: VMG_ID or VOM_ID
        const char* MasterVeld;      // the field the master must have: VMG_ID or VIM_ID
        const char* MasterCode;
        const char* MasterOmschrijving;
        const char* GeenSchool;
        const char* GeenMaster;
        const char* ModulesTab;
    };
    TVWOVoorvereistenForm(QWidget* parent, const TSoort& soort);

    void DoSetMasterBrowser(TDataSource* master) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The manager of the tab shown.
    TRecSelectionManager& Selectie() const override;
    int School() const;

private:
    struct TOpzoek
    {
        QString Code;
        QString Omschrijving;
        QString Type;
    };
    void Geopend();
    void KopieerModules();
    void KopieerGroepen();
    void Bereken(TDataSet& dataSet);
    void PasSchoolFilterToe();
    void ZetTitel();

    TSoort FSoort;
    TQumoClientDataSet* FVereisten = nullptr;
    TDataSource* FDSVereisten = nullptr;
    TQumoClientDataSet* FModules = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TDataSource* FSchool = nullptr;
    TDataSource* FInstelling = nullptr;
    TDataSource* FMaster = nullptr;
    TVWOKeuzeLijst* FModuleLijst = nullptr;
    TVWOKeuzeLijst* FGroepLijst = nullptr;
    QTabWidget* FPagina = nullptr;
    TQumoDBgrid* FVereistenGrid = nullptr;
    QLabel* FTitel = nullptr;
    QCheckBox* FSchoolEigen = nullptr;
    QHash<int, TOpzoek> FModuleCopie;
    QHash<int, TOpzoek> FGroepCopie;
    // The modules' manager is the base's; this one takes the groups.
    std::unique_ptr<TRecSelectionManager> FGroepSelectie;
};

class TVWOSchoolModuleGroepVoorVereistenForm : public TVWOVoorvereistenForm
{
    QUMO_FORM_CLASS(TVWOSchoolModuleGroepVoorVereistenForm)
public:
    explicit TVWOSchoolModuleGroepVoorVereistenForm(QWidget* parent = nullptr);

protected:
    void DoOnGetPrintParams(QStringList& params) override;
};

class TVWOModuleVoorvereistenForm : public TVWOVoorvereistenForm
{
    QUMO_FORM_CLASS(TVWOModuleVoorvereistenForm)
public:
    explicit TVWOModuleVoorvereistenForm(QWidget* parent = nullptr);

protected:
    bool MagVerwijderen() const override;
    void DoOnGetPrintParams(QStringList& params) override;
};
