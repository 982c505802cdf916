#pragma once
// "Curs Curricula in andere scholen" (tab "Curricula in andere scholen"):
// the units the participant of the master row followed in other schools,
// each under his enrolment in that school (the own school, the "SC_ID" of
// the master chain, is never offered). A row holds the school enrolment,
// the official unit, the administrative group, the period, the evaluation
// result and whether the certificate was obtained. Unit and group follow
// each other: a unit sets its group; a group without units, chosen while
// the unit is empty, sets the unit "999999".

#include "widgets/Qumodbform.h"

class TDataSource;
class TField;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TCursistAndereCurriculaForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCursistAndereCurriculaForm)
public:
    explicit TCursistAndereCurriculaForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCurricula() const { return FCDS; }
    TQumoClientDataSet* CDSInuit() const { return FInuit; }
    TQumoCachedClientDataSet* CDSEenheden() const { return FEenheden; }
    TQumoCachedClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoLookupEdit* SchoolLookup() const { return FSchool; }
    TQumoLookupEdit* EenheidLookup() const { return FEenheid; }
    TQumoLookupEdit* GroepLookup() const { return FGroep; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BerekenVelden(TDataSet& d);
    void NieuweRij(TDataSet& d);
    void EenheidGewijzigd(TField& field);
    void GroepGewijzigd(TField& field);
    int SchoolID() const;

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoClientDataSet* FInuit = nullptr;
    TQumoCachedClientDataSet* FEenheden = nullptr;
    TQumoCachedClientDataSet* FGroepen = nullptr;
    TQumoParamClientDataset* FEvaluatie = nullptr;
    TDataSource* FSchoolMaster = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FSchool = nullptr;
    TQumoLookupEdit* FEenheid = nullptr;
    TQumoLookupEdit* FGroep = nullptr;
    bool FRegelBezig = false;
};
