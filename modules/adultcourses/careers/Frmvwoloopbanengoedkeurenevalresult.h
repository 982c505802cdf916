#pragma once
// The approval of evaluation results by the evaluation committee.
//
// The career lines of one institution and school year whose result is known
// and not approved yet, filtered on a class or one of its module variants;
// "&Uitvoeren" sets the approval bit (VL_FLAGS bit 8) on every ticked line,
// shown or filtered out, and sends them together after a question when
// more than one line changes.

#include "widgets/Qumodbform.h"

class QAction;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOLoopbanenGoedkeurenEvalResultForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOLoopbanenGoedkeurenEvalResultForm)
public:
    explicit TVWOLoopbanenGoedkeurenEvalResultForm(QWidget* parent = nullptr);

    void Ophalen();
    void Uitvoeren();
    void Leegmaken();
    // Ticks or clears the lines the filter shows.
    void Selecteer(bool aan);

    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSModVars() const { return FModVars; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // The ticks are marks, not data: closing drops them; only "&Uitvoeren"
    // approves.
    TCloseQueryResult CloseQuery() override;

private:
    void SchooljarenGeopend();
    void KlasChange();
    void Filter();
    void UpdateActions();
    bool Geladen() const;

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FModVars = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TDataSource* DSLoopbanen = nullptr;

    QAction* AOphalen = nullptr;
    QAction* AUitvoeren = nullptr;
    QAction* ALeegmaken = nullptr;
    QAction* ASelecteerAlles = nullptr;
    QAction* ASelecteerNiets = nullptr;
    QToolButton* BMain = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoLookupEdit* LESchooljaar = nullptr;
    TQumoLookupEdit* LUKlas = nullptr;
    TQumoLookupEdit* LUModVar = nullptr;
    TQumoDBgrid* GRLoopbanen = nullptr;
};
