#pragma once
// The hour allocation fiches of one primary school: per school year a fiche
// whose lines ("Uurverdeling") distribute the school's staffing envelope over
// its staff. At most one fiche of an institution and school year is active
// (the server holds to it as well).

#include "widgets/Qumodbform.h"

class TDataSource;
class TQumoClientDataSet;

class TUurverdelingFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TUurverdelingFicheForm)
public:
    explicit TUurverdelingFicheForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSUurverdelingFiche() const { return FFiche; }
    TQumoClientDataSet* CDSSchooljaren() const { return FSchooljaren; }
    // The school year after the work year (looked up by its code), -1 when
    // the list has none.
    qint64 VolgendSchooljaarID();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BuildLayout();
    void FicheBeforePost(TDataSet& dataSet);

    TQumoClientDataSet* FFiche = nullptr;
    TDataSource* FDSFiche = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
};
