/*
 * Declares two database screens, a record screen for period dates and a transfer screen with two
 * lists. Both give access to their data through getters, while the handlers behind them stay
 * private. In the transfer screen a changed look-up reloads both lists, the codes of the target
 * list filter the source, and the tick count helps decide whether a transfer can start.
 */
#pragma once
// The evaluation models through the school years: the days between which
// the teachers of an institution enter the results of each period, and the
// transfer of models to another school year (job 304).

#include "widgets/Qumodbform.h"

#include <QSet>
#include <QStringList>

class QAction;
class TDataSource;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOEvaluatiePeriodeDataForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOEvaluatiePeriodeDataForm)
public:
    explicit TDKOEvaluatiePeriodeDataForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPeriodeData() const { return FPeriodeData; }

private:
    TQumoClientDataSet* FPeriodeData = nullptr;
};

class TDKOEvaluatiemodelOverdrachtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOEvaluatiemodelOverdrachtForm)
public:
    explicit TDKOEvaluatiemodelOverdrachtForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LUInstelling() const { return FInstelling; }
    TQumoCustomLookupEdit* LUVanJaar() const { return FVanJaar; }
    TQumoCustomLookupEdit* LUNaarJaar() const { return FNaarJaar; }
    TQumoClientDataSet* CDSBron() const { return FBron; }
    TQumoClientDataSet* CDSDoel() const { return FDoel; }
    TQumoDBgrid* GRBron() const { return FBronGrid; }
    int AantalAangevinkt() const { return FAantal; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void SelectieGewijzigd();
    void DoelGeopend();
    void UpdateKnoppen();
    void SelecteerAlles(bool aan);
    void Verwerken();

    // One list of years feeds both year look-ups.
    TQumoClientDataSet* FJaren = nullptr;
    TQumoClientDataSet* FBron = nullptr;
    TQumoClientDataSet* FDoel = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoCustomLookupEdit* FVanJaar = nullptr;
    TQumoCustomLookupEdit* FNaarJaar = nullptr;
    TQumoDBgrid* FBronGrid = nullptr;
    QAction* FVerwerken = nullptr;
    QAction* FAlles = nullptr;
    QAction* FNiets = nullptr;
    // Rebuilt each time the target list opens; read by the source filter and by the check before
    // the job.
    QSet<QString> FDoelCodes;
    // Ticked source rows; back to 0 when the source opens or a transfer ends.
    int FAantal = 0;
};
