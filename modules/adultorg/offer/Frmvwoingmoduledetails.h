#pragma once
// The lists of one organised module variant kept in its detail lines: the
// materials a participant needs (record type "M"), the competences ("C")
// and the end terms ("E"). They open as the links "Materialen",
// "Competenties" and "Eindtermen" of the organised module variant screen
// and follow its current variant.
//
// Every new line gets number 1 and flags 0. Competences and end terms are a
// read-only list of descriptions with the current line's description edited
// below it. The materials screen adds a line for a material of the
// institution's list (copying its price, description and id) and removes
// one; an empty cost price is stored as 0. It keeps the width of its
// right-hand list in its own settings.

#include "Frmvwoaanbodbase.h"

class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TVWOQumoParamLookupCombo;

// Competences and end terms: descriptions only.
class TVWOIngModuleTekstForm : public TVWOAanbodForm
{
public:
    TQumoClientDataSet* CDSDetails() const { return FDetails; }

protected:
    TVWOIngModuleTekstForm(QWidget* parent, const char* provider, const char* recordType, const char* rightsKey);

private:
    TQumoClientDataSet* FDetails = nullptr;
};

class TVWOIngModuleCompetentiesForm : public TVWOIngModuleTekstForm
{
    QUMO_FORM_CLASS(TVWOIngModuleCompetentiesForm)
public:
    explicit TVWOIngModuleCompetentiesForm(QWidget* parent = nullptr);
};

class TVWOIngModuleVarEindtermenForm : public TVWOIngModuleTekstForm
{
    QUMO_FORM_CLASS(TVWOIngModuleVarEindtermenForm)
public:
    explicit TVWOIngModuleVarEindtermenForm(QWidget* parent = nullptr);
};

class TVWOIngModuleMaterialenForm : public TVWOSelectieForm
{
    QUMO_FORM_CLASS(TVWOIngModuleMaterialenForm)
public:
    explicit TVWOIngModuleMaterialenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDetails() const { return FDetails; }
    TQumoClientDataSet* CDSMaterialen() const { return FMaterialen; }
    TVWOQumoParamLookupCombo* CBGroep() const { return FGroep; }
    // The width of the right-hand list.
    int Breedte() const;
    void SetBreedte(int width);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    TQumoClientDataSet* FDetails = nullptr;
    TQumoClientDataSet* FMaterialen = nullptr;
    QSplitter* FSplitter = nullptr;
    TVWOQumoParamLookupCombo* FGroep = nullptr;
    int FBreedte = 0;
};
