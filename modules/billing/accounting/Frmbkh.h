#pragma once
// The accounting totals (TBkhForm, "Afdruk|Boekhoudkundige totalen"): the
// sales per account period or the payments per month of the ticked detail
// books of a main group, per general-ledger account or per rubric, computed
// by job 214 and printed as "Afdruk overzicht".

#include "accounting/Bkhbasis.h"

class QComboBox;
class QLabel;

class TBkhForm : public TBkhBasisForm
{
    QUMO_FORM_CLASS(TBkhForm)
public:
    explicit TBkhForm(QWidget* parent = nullptr);

    // The action of job 214 for the amounts chosen (0 sales, 1 payments)
    // and the number of positions.
    static int Actie(int bedragen, int posities);
    // The checks and the job data of a print, before the job runs; false
    // (with its message) at the first check that fails.
    bool Controles();
    QStringList AfdrukParameters();

    TQumoClientDataSet* CDSTotalen = nullptr;

    TQumoLookupEdit* LUVanaf = nullptr;
    QLabel* LBVanaf = nullptr;
    TQumoLookupEdit* LUTot = nullptr;
    QLabel* LBTot = nullptr;
    QLineEdit* EDPosities = nullptr;
    QComboBox* CBGroepering = nullptr;
    QLineEdit* EDDiversen = nullptr;
    QComboBox* CBBedragen = nullptr;
    QComboBox* CBSociaal = nullptr;
    QComboBox* CBDubieus = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void PeriodeGekozen(TQumoLookupEdit* keuze, QLabel* omschrijving);

    bool FGetoond = false;
};
