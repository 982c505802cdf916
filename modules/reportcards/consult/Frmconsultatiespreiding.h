#pragma once
// How a class's results spread over bands of ten percent, for one period or
// total column of its report-card spreadsheet: per total, block, subject and
// subject-part line the number of pupils with a result, the count per band
// and the running totals.

#include "consult/Frmconsultatieperklas.h"

#include <array>
#include <memory>

class QComboBox;
class TGUIReportSpreadSheet;
class TGUIRekenblad;
class TQumoDBgrid;
class TScriptValue;

// The counters of one cell over the class. Results are values of 0 or more
// on the grade model's scale of 0 to 10000 (100 %); an empty cell, a
// negative value (the empty grade, letter and text codes) and a value of
// another kind are no result.
struct TSpreiding
{
    int Aantal = 0;
    std::array<int, 10> Hist{};

    // Counts one value; false when it is no result.
    bool Tel(const TScriptValue& value);
    // The band of a result (1..10), 0 for none.
    static int Band(double x);
    // Bands 1..k summed.
    int Cumul(int k) const;
};

class TConsultatieSpreidingForm : public TConsultatieBasisForm
{
    QUMO_FORM_CLASS(TConsultatieSpreidingForm)
public:
    explicit TConsultatieSpreidingForm(QWidget* parent = nullptr);
    ~TConsultatieSpreidingForm() override;

    QComboBox* CBPeriode = nullptr;
    TQumoDBgrid* TVSpreiding = nullptr;
    TQumoClientDataSet& Spreiding() const { return *CDSSpreiding; }
    int CurrentCol() const { return FCurrentCol; }
    bool NieuwModel() const { return FNewModel; }
    TGUIReportSpreadSheet& OudBlad() const { return *FOud; }
    TGUIRekenblad& NieuwBlad() const { return *FNieuw; }

    // The table and the chooser for the loaded sheet of the kind given.
    void BouwTabel(bool nieuw);
    void Herlaad();

protected:
    void ClearKlas() override;
    void Fetch() override;
    bool CanClose() override;

private:
    void PeriodeChanged();
    TSpreiding Verdeling(int col, int row);

    std::unique_ptr<TQumoClientDataSet> CDSSpreiding;
    TDataSource* FDSSpreiding = nullptr;
    std::unique_ptr<TGUIReportSpreadSheet> FOud;
    std::unique_ptr<TGUIRekenblad> FNieuw;
    bool FNewModel = false;
    int FCurrentCol = -1;
};
