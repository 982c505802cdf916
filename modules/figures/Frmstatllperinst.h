#pragma once
// How many pupils one institution has on one date, counted by the server
// per class, grade, year of study, administrative group, subject package,
// year within grade, form of education and year of birth: eight grids or
// eight bar charts, and the overview "Statistieken leerlingen". Opened from
// the menu "Leerlingen" and from the link "Leerlingen" of the statistics
// overview of institutions.

#include "Frmstatbasis.h"
#include "Statregels.h"

class TStatLLPerInstellingForm : public TStatBasisForm
{
    QUMO_FORM_CLASS(TStatLLPerInstellingForm)
public:
    explicit TStatLLPerInstellingForm(QWidget* parent = nullptr);
    ~TStatLLPerInstellingForm() override;

    // The id of the school year (its 1 September's year), looked up again
    // only for another year; raises "Kon de id van schooljaar %s niet
    // bepalen" when it has no record.
    int GetSchooljaarID(int schooljaar);
    const QString& LastSchooljaar() const { return FSchooljaar.LastSchooljaar(); }
    int SchooljaarId() const { return FSchooljaar.SchooljaarId(); }

    TQumoClientDataSet* CDSPerKlas = nullptr;
    TQumoClientDataSet* CDSPerGraad = nullptr;
    TQumoClientDataSet* CDSPerLeerjaar = nullptr;
    TQumoClientDataSet* CDSPerAdmGroep = nullptr;
    TQumoClientDataSet* CDSPerVP = nullptr;
    TQumoClientDataSet* CDSPerLeerJaarGraad = nullptr;
    TQumoClientDataSet* CDSPerOnderwijsvorm = nullptr;
    TQumoClientDataSet* CDSPerGeboorteJaar = nullptr;

protected:
    void Fetch() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    Statregels::TSchooljaarGeheugen FSchooljaar;
};
