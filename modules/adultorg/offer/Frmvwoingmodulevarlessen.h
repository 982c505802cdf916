#pragma once
// The lessons of one organised module variant.
//
// TVWOIngModuleVarLessenForm ("Struc VWO: Ing. module variant lessen "): the
// link "Lessen" of the organised module variant screen opens it on the
// current variant. The
// lessons screen of a class without the choice of a variant (every lesson
// is the variant's); what the two share is in Frmvwolessen.h.
//
// A new lesson takes the class's default room and the variant's lesson
// place and teacher. Once the variant has a cancellation date nothing is
// added to it any more, neither one by one nor from the calendar, and its
// lessons are not changed in bulk. "Doc 3B info updaten" runs job 325. The
// print "Kalender klaseenheid" lists the variant's lessons (IMV_ID).

#include "Frmvwolessen.h"

class TVWOIngModuleVarLessenForm : public TVWOLessenForm
{
    QUMO_FORM_CLASS(TVWOIngModuleVarLessenForm)
public:
    explicit TVWOIngModuleVarLessenForm(QWidget* parent = nullptr);

    void AfstandsmomentenBerekenen() override;
    void Doc3BUpdaten();

protected:
    void BindMaster(TDataSource* master) override;
    void NieuweLes(TDataSet& dataSet) override;
    QStringList ModuleKeuzes() const override;
    QStringList ZetLessenModules() override;
    void VulKalenderDialoog(TVWOLesmomentUitKalenderForm& dialog) override;
    QVariant GeplandID() const override;
    void UpdateActies() override;
    void LessenGeopend() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void LeesVariant();
    int IMVID() const;
    bool Afgelast() const;
    QVariant MasterVeld(const char* name) const;

    TDataSource* FIMV = nullptr;
    QAction* FDoc3B = nullptr;
};
