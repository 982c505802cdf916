#pragma once
// The official modules an institution organises: the official modules on
// the left (all, or only those the institution is authorised for), the
// organised ones on the right with their Edenred code; modules move between
// them by button or double click, each module at most once.

#include "Frmvwoaanbodbase.h"

#include <memory>

class QPushButton;
class TQumoClientDataSet;
class TRecSelectionManager;
class TVWOKeuzeLijst;
class TQumoDBgrid;

class TVWOIngmodulesForm : public TVWOAanbodForm
{
    QUMO_FORM_CLASS(TVWOIngmodulesForm)
public:
    explicit TVWOIngmodulesForm(QWidget* parent = nullptr);
    ~TVWOIngmodulesForm() override;

    TQumoClientDataSet* CDSIngericht() const { return FIngericht; }
    TQumoClientDataSet* CDSModules() const { return FModules; }
    TVWOKeuzeLijst* Beschikbaar() const { return FBeschikbaar; }
    QPushButton* BToevoegen() const { return FToevoegen; }
    QPushButton* BVerwijderen() const { return FVerwijderen; }
    void Toevoegen();
    void Verwijderen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void BijwerkenKnoppen();
    int Instelling() const;

    TQumoClientDataSet* FIngericht = nullptr;
    TDataSource* FDSIngericht = nullptr;
    TQumoClientDataSet* FModules = nullptr;
    TDataSource* FDSModules = nullptr;
    TDataSource* FInstelling = nullptr;
    TVWOKeuzeLijst* FBeschikbaar = nullptr;
    TQumoDBgrid* FIngerichtGrid = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
    std::unique_ptr<TRecSelectionManager> FSelectie;
};
