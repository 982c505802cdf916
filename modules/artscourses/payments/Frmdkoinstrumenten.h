#pragma once
// "Inventaris instrumenten": the instruments of an arts school (its
// institution from the structure list) with, on their own tabs, the repairs
// of the current instrument and who rented it when. A new instrument comes
// without a case ("-"). The repairs and the rental history are read for the
// current instrument while their tab shows; the tab changes only when the
// shown list is open and not being edited. Five prints: the inventory, the
// repairs and the rentals of the current instrument, and the instruments
// out on loan per instrument and per pupil.

#include "widgets/Qumodbform.h"

class QTabWidget;
class TQumoClientDataSet;

class TDKOInstrumentenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOInstrumentenForm)
public:
    explicit TDKOInstrumentenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInstrument() const { return FInstrument; }
    TQumoClientDataSet* CDSHerstellingen() const { return FHerstellingen; }
    TQumoClientDataSet* CDSHistoriek() const { return FHistoriek; }
    QTabWidget* PCInstrumenten() const { return FTabs; }

    enum TTab { tbInstrument, tbHerstellingen, tbHistoriek };

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void TabGewijzigd(int tab);
    bool MagTabVerlaten(int tab) const;
    void OpenDetail(int tab);
    QVariant HuidigInstrument() const;

    TQumoClientDataSet* FInstrument = nullptr;
    TQumoClientDataSet* FHerstellingen = nullptr;
    TQumoClientDataSet* FHistoriek = nullptr;
    TQumoClientDataSet* FUitgeleend = nullptr;
    TQumoClientDataSet* FUitgeleendLeerlingen = nullptr;
    TDataSource* FDSInstrument = nullptr;
    TDataSource* FDSHerstellingen = nullptr;
    TDataSource* FDSHistoriek = nullptr;
    QTabWidget* FTabs = nullptr;
    int FHuidigeTab = tbInstrument;
    bool FTerugzetten = false;
};
