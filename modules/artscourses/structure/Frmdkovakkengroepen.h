#pragma once
// The subject groups of the arts schools: an institution's organised
// subject groups of the new decree ("Toon enkel..." on bit 0 of
// DIVG_FLAGS) with their organised subjects, each once in a group; and the
// department's official subject groups, refreshed by server job 250
// ("Vakken &importeren"), with their official subjects, each once.

#include "Frmdkovakselectiebase.h"

class QButtonGroup;

class TDKOIngVakkengroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOIngVakkengroepForm)
public:
    explicit TDKOIngVakkengroepForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    QButtonGroup* RGToonEnkel() const { return FToonEnkel; }
    void ToonEnkel(int keuze);

private:
    TQumoClientDataSet* FGroepen = nullptr;
    QButtonGroup* FToonEnkel = nullptr;
    int FKeuze = 0;
};

// The members of one organised group (its master the group's row): the
// organised subjects of the group's institution on the left, filtered on
// code, name and official subject as the user types.
class TDKOIngVakkengroepDetailsForm : public TDKOVakSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOIngVakkengroepDetailsForm)
public:
    explicit TDKOIngVakkengroepDetailsForm(QWidget* parent = nullptr);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void FilterGewijzigd(const QString& tekst) override;

private:
    void VolgInstelling();

    TDataSource* FGroep = nullptr;
    QVariant FInstelling;
};

class TDKOVakkenGroepenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOVakkenGroepenForm)
public:
    explicit TDKOVakkenGroepenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    // "Vakken &importeren": job 250, then the groups are read again.
    void Importeren();

protected:
    void InitDataModule() override;

private:
    TQumoClientDataSet* FGroepen = nullptr;
};

// The official subjects of one official group: every official subject of
// arts education on the left, filtered from three typed characters on.
class TDKOVakkengroepDetailsForm : public TDKOVakSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOVakkengroepDetailsForm)
public:
    explicit TDKOVakkengroepDetailsForm(QWidget* parent = nullptr);

protected:
    void InitDataModule() override;
    void FilterGewijzigd(const QString& tekst) override;
};
