#pragma once
// The official attitudes, the common list every institution builds its
// attitude models from: a code, a title, a description, a group (code
// table "ARGR") and a print order within the group, each with its official
// motivations, one standard sentence per quotation.
//
// With a group chosen in "&Filter groep" the list shows that group only, a
// new attitude takes it and the group field is locked; choosing a group
// for an attitude puts it after the last one of that group.

#include "widgets/Qumodbform.h"

class QLabel;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBComboBox;
class TQumoDBgrid;
class TQumoParamClientDataset;
class TQumoParamLookupCombo;

class TOffAttitudesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOffAttitudesForm)
public:
    explicit TOffAttitudesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOffAttidutes() const { return FAttitudes; }
    TQumoCustomLookupEdit* LUFilterGroep() const { return FFilter; }
    TQumoParamLookupCombo* CBGroep() const { return FGroep; }

    // The group of the filter; -1 for none.
    void SetFilterGroep(qint64 groep);

protected:
    void InitDataModule() override;

private:
    void FilterGewijzigd();
    void GroepGewijzigd();
    void ToonGroep();

    TQumoClientDataSet* FAttitudes = nullptr;
    TDataSource* FDSAttitudes = nullptr;
    TQumoClientDataSet* FMaxVolgorde = nullptr;
    // The groups of the group field's code and of the filter.
    TQumoParamClientDataset* FGroepen = nullptr;
    TQumoParamClientDataset* FFilterGroepen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoCustomLookupEdit* FFilter = nullptr;
    QLabel* FFilterOmschrijving = nullptr;
    TQumoParamLookupCombo* FGroep = nullptr;
    QLabel* FGroepOmschrijving = nullptr;
    qint64 FFilterGroep = -1;
};

// The official motivations of the master attitude; the quotation is one of
// the four of the school's report cards.
class TOffAttitudeMotiveringForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOffAttitudeMotiveringForm)
public:
    explicit TOffAttitudeMotiveringForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOffMotivaties() const { return FMotivaties; }
    TQumoDBComboBox* CBQuotering() const { return FQuotering; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TQumoClientDataSet* FMotivaties = nullptr;
    TDataSource* FDSMotivaties = nullptr;
    TQumoDBComboBox* FQuotering = nullptr;
};
