#pragma once
// The school's own module groups (each of a group type "TPMG"), the modules
// of one group (chosen from all official modules or from those the
// institution organises, each module at most once in a group) and the
// school modules: the modules the institution organises, to which the
// prerequisites of a module belong.

#include "Frmvwoaanbodbase.h"

class QLabel;
class TQumoClientDataSet;
class TQumoDBgrid;
class TVWOKeuzeLijst;

class TVWOSchoolModuleGroepForm : public TVWOAanbodForm
{
    QUMO_FORM_CLASS(TVWOSchoolModuleGroepForm)
public:
    explicit TVWOSchoolModuleGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }

protected:
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* FGroepen = nullptr;
};

class TVWOSchoolModulegroepDetailsForm : public TVWOSelectieForm
{
    QUMO_FORM_CLASS(TVWOSchoolModulegroepDetailsForm)
public:
    explicit TVWOSchoolModulegroepDetailsForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDetails() const { return FDetails; }
    TQumoClientDataSet* CDSModules() const { return FModules; }
    TVWOKeuzeLijst* Beschikbaar() const { return FBeschikbaar; }
    QLabel* LTitel() const { return FTitel; }
    TQumoDBgrid* GRDetails() const { return FDetailGrid; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZetTitel();

    TQumoClientDataSet* FDetails = nullptr;
    TQumoClientDataSet* FModules = nullptr;
    TDataSource* FInstelling = nullptr;
    TVWOKeuzeLijst* FBeschikbaar = nullptr;
    TQumoDBgrid* FDetailGrid = nullptr;
    QLabel* FTitel = nullptr;
};

class TVWOSchoolModuleForm : public TVWOAanbodForm
{
    QUMO_FORM_CLASS(TVWOSchoolModuleForm)
public:
    explicit TVWOSchoolModuleForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSModules() const { return FModules; }

protected:
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* FModules = nullptr;
};
