#pragma once
// "DKO Leerling huur instrumenten": the instruments an arts-school pupil
// rents at a school (the pupil from the pupil list, the school among its
// masters). A new rental is lent today and not paid; the chosen
// instrument's rent, deposit and extra amount are copied. Each rental
// belongs to the pupil's enrolment of the school year of its return date,
// which must exist. "Verlengen" hands the instrument in on its return date
// and lends it again to 30 June of the next year at the instrument's
// present rent, without deposit or extra amount; the two rows are stored
// together or not at all. The rules are Dkohuurregels'.

#include "widgets/Qumodbform.h"

class QPushButton;
class TQumoClientDataSet;

class TDKOLeerlingInstrumentenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOLeerlingInstrumentenForm)
public:
    explicit TDKOLeerlingInstrumentenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDKOLeerlingHuurInstrumenten() const { return FHuur; }
    TQumoClientDataSet* CDSSelectInstrument() const { return FInstrumenten; }
    TQumoClientDataSet* CDSSelectInuit() const { return FInschrijvingen; }
    bool Verlengen() const { return FVerlengen; }

    // "Verlen&gen" on the current rental.
    void Verleng();

    QPushButton* BVerlengen = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void HuurVoorPost(TDataSet& dataSet);
    void InstrumentGekozen();
    void UpdateVerlengen();
    QVariant MasterWaarde(const char* veld) const;

    TQumoClientDataSet* FHuur = nullptr;
    TQumoClientDataSet* FInstrumenten = nullptr;
    TQumoClientDataSet* FInschrijvingen = nullptr;
    TDataSource* FDSHuur = nullptr;
    bool FVerlengen = false;
};
