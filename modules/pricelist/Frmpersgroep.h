#pragma once
// Staff groups: their overview ("Personeelsgroepen") with the links
// "Fiche", "Personeel" and "Toewijzing personeel", one group, its members
// entered one by one, and the bulk assignment per main institution by
// server job 204 ("Toewijzing personeel aan groepen"): "Haal op" lists the
// institution's staff ticked for the group's members, "Verwerk" makes the
// ticked ones the members; another institution, another group or closing
// throws the ticks away.

#include "Toewijzingbasis.h"
#include "widgets/Qumodbform.h"

class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class ToPersGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToPersGroepForm)
public:
    explicit ToPersGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPersGroepen = nullptr;
    TQumoDBgrid* GRPersGroepen = nullptr;

protected:
    void InitDataModule() override;
};

class TfPersGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfPersGroepForm)
public:
    explicit TfPersGroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPersGroep = nullptr;
};

class TfPersGroepLidForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfPersGroepLidForm)
public:
    explicit TfPersGroepLidForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeden = nullptr;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    TQumoDBgrid* GRLeden = nullptr;
    TQumoLookupEdit* LEPersoneel = nullptr;

protected:
    void InitDataModule() override;

private:
    void PersoneelChange();
};

class TPrsToGrpForm : public TToewijzingBasisForm
{
    QUMO_FORM_CLASS(TPrsToGrpForm)
public:
    explicit TPrsToGrpForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoLookupEdit* LEHoofdinstelling = nullptr;

protected:
    QVariantList JobValues() const override;
    bool CanFetch() const override;
    QString MasterKeyField() const override;
    void InitDataModule() override;
};
