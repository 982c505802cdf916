#pragma once
// The class job executor of adult education: the same screen as
// TKlasJobExecutorForm (Frmklasjobexecutor.h) on the adult-education
// classes of an institution ("DSPBrowseVWOKlasInPeriode"), which reports
// the outcome itself: "Taak met succes uitgevoerd" after every ticked
// class ran, or "Er heeft zich een fout voorgedaan tijdens het uitvoeren"
// when a class's job failed (the classes after it do not run).
//
// A derived screen reads the class of MakeJobData in CDSKlassen (VWK_ID).

#include "basescreens_export.h"
#include "Frmklasjobexecutor.h"

class BASESCREENS_EXPORT TVWOKlasJobExecutorForm : public TKlasJobExecutorForm
{
    QUMO_FORM_CLASS(TVWOKlasJobExecutorForm)
public:
    explicit TVWOKlasJobExecutorForm(QWidget* parent = nullptr);
    ~TVWOKlasJobExecutorForm() override;

protected:
    void UitvoerenClick() override;
};
