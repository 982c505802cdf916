#pragma once
// Filling in one evaluation sheet: the result frame of the sheet on the tab
// "Invullen", beside it (when the institution shows them) a read-only tab
// per other sheet of the pupil in the same domain, and the recalculation of
// the sheet's score (job 291). The screen that opens it calls Init with its
// period list and whether the period dates are checked.

#include "widgets/Qumodbform.h"

class QTabWidget;
class TDKOEvaluatieResultaatFrame;
class TQumoClientDataSet;
class TQumoParamClientDataset;

class TDKOInvullenEvaluatieFicheForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOInvullenEvaluatieFicheForm)
public:
    explicit TDKOInvullenEvaluatieFicheForm(QWidget* parent = nullptr);

    // `DS`: the periods the opener shows (nullptr: the frame's own);
    // `CheckPeriode`: entry only while a period's dates are open.
    void Init(TQumoParamClientDataset* DS, bool CheckPeriode);

    TDKOEvaluatieResultaatFrame* fraInvullen() const { return FInvullen; }
    QTabWidget* PCFiche() const { return FTabs; }
    TQumoParamClientDataset* Periodes() const { return FPeriodes; }

protected:
    void DoOnGetPrintParams(QStringList& params) override;
    // Closing is always allowed; unsaved input is offered to be kept first.
    TCloseQueryResult CloseQuery() override;

private:
    void ResultatenGeopend();
    void Herbereken();
    void TabGewijzigd(int index);

    TDKOEvaluatieResultaatFrame* FInvullen = nullptr;
    QTabWidget* FTabs = nullptr;
    TQumoClientDataSet* FAndere = nullptr;
    TQumoParamClientDataset* FPeriodes = nullptr;
    int FVorigeTab = 0;
};
