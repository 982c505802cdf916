#pragma once
// "DKO Inschrijvingsgelden": the enrolment fees of an arts school (its
// institution from the structure list), one row per school year: the
// official and extra fee of adults and youths, in full and reduced, and the
// extra of music, dance and word. The fee calculation of the enrolment
// wizards and the class-wise enrolment reads these rows. A new row is for
// the work year.

#include "widgets/Qumodbform.h"

class TQumoClientDataSet;

class TDKOInschrijfgeldenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOInschrijfgeldenForm)
public:
    explicit TDKOInschrijfgeldenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSGelden() const { return FGelden; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoClientDataSet* FGelden = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
};
