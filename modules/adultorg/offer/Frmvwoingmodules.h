#pragma once
// The official modules an institution organises: the official modules on
// the left (all, or only those the institution is authorised for), the
// organised ones on the right with their Edenred code; modules move between
// them by button or double click, each module at most once.

#include "Frmvwoaanbodbase.h"

class TQumoClientDataSet;
class TVWOKeuzeLijst;

class TVWOIngmodulesForm : public TVWOSelectieForm
{
    QUMO_FORM_CLASS(TVWOIngmodulesForm)
public:
    explicit TVWOIngmodulesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSIngericht() const { return FIngericht; }
    TQumoClientDataSet* CDSModules() const { return FModules; }
    TVWOKeuzeLijst* Beschikbaar() const { return FBeschikbaar; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    int Instelling() const;

    TQumoClientDataSet* FIngericht = nullptr;
    TQumoClientDataSet* FModules = nullptr;
    TDataSource* FInstelling = nullptr;
    TVWOKeuzeLijst* FBeschikbaar = nullptr;
};
