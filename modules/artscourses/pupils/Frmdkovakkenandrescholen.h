#pragma once
// The subjects an arts-school pupil followed in other schools.
//
// "DKO Cursussen gevolgd in andere scholen": the subjects an arts-school
// pupil followed in other schools than the one of the list it was opened
// from, each a course line with its dates, school, administrative group
// (with the group's grade, year, option and section), official subject and
// exemption.
//
// A new line is stored under the pupil's option in that school and group
// whose enrolment runs on its start date; the enrolment and the option are
// made when the pupil has none there yet, with the line in one transaction
// of the server (job 10310). A changed start date puts the end on 30 June
// of its school year.

#include "widgets/Qumodbform.h"

class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOVakkenInAndereScholenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOVakkenInAndereScholenForm)
public:
    explicit TDKOVakkenInAndereScholenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVakken() const { return FVakken; }
    TQumoLookupEdit* LUSchool() const { return FLUSchool; }
    TQumoLookupEdit* LUAdmGroep() const { return FLUGroep; }
    TQumoLookupEdit* LUVak() const { return FLUVak; }

    // The checks before a post (client errors).
    static void ControleerDatums(const QDate& van, const QDate& tot);
    // A text cut to the width of the display columns.
    static QString Kort(const QString& tekst);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void DescribeFields(TDataSet& dataSet);
    void BerekenVelden(TDataSet& dataSet);
    void NieuweRij(TDataSet& dataSet);
    void VoorPost(TDataSet& dataSet);
    void GroepGewijzigd(TField& field);
    void VanGewijzigd(TField& field);
    QVariant School() const;
    void NaPost();

    TQumoClientDataSet* FVakken = nullptr;
    TDataSource* FDSVakken = nullptr;
    TQumoClientDataSet* FScholen = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FOffVakken = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FLUSchool = nullptr;
    TQumoLookupEdit* FLUGroep = nullptr;
    TQumoLookupEdit* FLUVak = nullptr;
};
