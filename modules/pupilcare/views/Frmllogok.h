#pragma once
// The equal-opportunity characteristics of a pupil ("LLO Leerlingkenmerken"):
// the indicators of LL_GOK ("Algemeen") and of the pupil's latest
// characteristics form (the spoken languages and the mother's highest
// diploma) as check boxes, read only, with the print "GOK indicatoren".

#include "Frallobase.h"

class TQumoClientDataSet;

class TLLOGOKFrame : public TLLOBaseFrame
{
public:
    TLLOGOKFrame(TQumoDBForm* form, QWidget* parent);

    TQumoClientDataSet* CDSGOKData() const { return FGOK; }
    TDataSource* DSGOKData() const { return FDSGOK; }

private:
    TQumoClientDataSet* FGOK;
    TDataSource* FDSGOK;
};

class TLLOGOKForm : public TLLOBaseForm
{
    QUMO_FORM_CLASS(TLLOGOKForm)
public:
    explicit TLLOGOKForm(QWidget* parent = nullptr);

    TLLOGOKFrame* Frame() const { return FFrame; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    TLLOGOKFrame* FFrame;
    TField* FMasterSCID = nullptr;
};
