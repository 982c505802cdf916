#pragma once
// The lesson moments of a class.
//
// TVWOKlasLesmomentenForm ("Struc VWO: klas lesmomenten"): the link "Lessen"
// of the class screen opens it on the current class. Every lesson belongs to one of the class's organised
// module variants (DSPSelectVWOIngModuleVarPerKlas, copied locally for the
// descriptions); the variant of a saved lesson is not changed. What the
// two lesson screens share is in Frmvwolessen.h.
//
// A new lesson takes the class's default room (none when the class has
// none) and, when a master offers it, the variant's lesson place. The
// print "Afdruk kalender klas" lists the lessons of the class (VWK_ID).

#include "Frmvwolessen.h"

class TQumoClientDataSet;
class TQumoLookupEdit;

class TVWOKlasLesmomentenForm : public TVWOLessenForm
{
    QUMO_FORM_CLASS(TVWOKlasLesmomentenForm)
public:
    explicit TVWOKlasLesmomentenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSModuleVarianten() const { return FModuleVarianten; }
    TDataSource* DSModuleVarianten() const { return FDSModuleVarianten; }

    void AfstandsmomentenBerekenen() override;

protected:
    void BindMaster(TDataSource* master) override;
    void NieuweLes(TDataSet& dataSet) override;
    void ExtraControle(TDataSet& dataSet) override;
    QStringList ModuleKeuzes() const override;
    QStringList ZetLessenModules() override;
    void VulKalenderDialoog(TVWOLesmomentUitKalenderForm& dialog) override;
    QVariant GeplandID() const override;
    void LessenGeopend() override;
    void ExtraControls(QWidget* page, QGridLayout* grid, int& row) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void ModulesGeopend();
    int KlasID() const;

    TQumoClientDataSet* FModuleVarianten = nullptr;
    TDataSource* FDSModuleVarianten = nullptr;
    TDataSource* FKlasBron = nullptr;
};
