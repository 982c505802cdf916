#pragma once
// The school holidays of one school year (the work year when the screen
// opens). A holiday of one day may be a school day after all ("Lesdag",
// shown for adult-education schools only).

#include "Frmofftabel.h"

class TQumoDBCheckFlags;

class TSchoolVakantiesForm : public TOffTabelForm
{
    QUMO_FORM_CLASS(TSchoolVakantiesForm)
public:
    explicit TSchoolVakantiesForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LUSchooljaar() const { return FJaarKeuze; }
    TQumoDBCheckFlags* CBLesdag() const { return FLesdag; }
    // Shows the holidays of another school year.
    void KiesSchooljaar(int id);

protected:
    void InitDataModule() override;
    void TabelGeopend() override;
    void TabelGescrold() override;

private:
    void VolgLesdag();

    TQumoClientDataSet* FJaren = nullptr;
    TQumoLookupEdit* FJaarKeuze = nullptr;
    TQumoDBCheckFlags* FLesdag = nullptr;
};
