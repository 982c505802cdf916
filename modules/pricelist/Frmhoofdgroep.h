#pragma once
// The main groups that partition all billing data: their overview ("Fact :
// Organisatie-Hoofdgroepen : overzicht") with its fiche, and the selection
// ("Overzicht hoofdgroepen") every master-data overview opens under. The
// built-in main group 0 cannot be deleted; "Beperkt tot instelling" is
// shown only to adult-education schools.

#include "widgets/Qumodbform.h"

class QLabel;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class ToHoofdGroepSCForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToHoofdGroepSCForm)
public:
    explicit ToHoofdGroepSCForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSHoofdgroepen = nullptr;
    TQumoDBgrid* GRHoofdgroepen = nullptr;

protected:
    void InitDataModule() override;
};

class TfHoofdGroepFormSC : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfHoofdGroepFormSC)
public:
    explicit TfHoofdGroepFormSC(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSHoofdgroep = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;
    QLabel* LBInstelling = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;

protected:
    void InitDataModule() override;
};

class ToHoofdGroepSelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToHoofdGroepSelForm)
public:
    explicit ToHoofdGroepSelForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSHoofdgroepen = nullptr;
    TQumoDBgrid* GRHoofdgroepen = nullptr;

protected:
    void InitDataModule() override;
};

namespace Frmhoofdgroep {

// The check before a main group is deleted: group 0 is built in.
void CheckDelete(TDataSet& dataSet);

} // namespace Frmhoofdgroep
