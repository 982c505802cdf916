#pragma once
// How a school community uses its contingent for replacements of short
// absences (VKA) in a school year: server job 358 computes, under the
// screen's job id, the community's totals, the points, used units and
// balance per institution and the replacement assignments behind them;
// moving through the institutions shows that institution's assignments.

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QGroupBox;
class QLabel;
class QToolButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TOpvolgingVKAForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOpvolgingVKAForm)
public:
    explicit TOpvolgingVKAForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSScholengemeenschap() const { return FSG; }
    TQumoClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoClientDataSet* CDSOpdrachten() const { return FOpdrachten; }
    TQumoLookupEdit* LookupSG() const { return FLESG; }
    TQumoLookupEdit* LookupSchooljaar() const { return FLESchooljaar; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* ALeegmaken() const { return FALeegmaken; }
    QGroupBox* PanelInstellingen() const { return FPInstellingen; }
    QGroupBox* PanelTotaal() const { return FPTotaal; }
    QGroupBox* PanelOpdrachten() const { return FPOpdrachten; }
    QLabel* LabelVerbruikt() const { return FLVerbruikt; }
    QLabel* LabelContingent() const { return FLContingent; }
    QLabel* LabelSaldo() const { return FLSaldo; }
    int JobID() const { return FJobID; }
    QDate SJStart() const { return FSJStart; }
    QDate SJEinde() const { return FSJEinde; }
    void Ophalen();
    void Leegmaken();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void SGChanged();
    void SchooljaarChanged();
    void InstellingChanged();
    void UpdateActions();

    TQumoClientDataSet* FSG = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FOpdrachten = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoLookupEdit* FLESG = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QLabel* FSGNaam = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QToolButton* FKnop = nullptr;
    QGroupBox* FPInstellingen = nullptr;
    QGroupBox* FPTotaal = nullptr;
    QGroupBox* FPOpdrachten = nullptr;
    QLabel* FLVerbruikt = nullptr;
    QLabel* FLContingent = nullptr;
    QLabel* FLSaldo = nullptr;
    int FJobID = -1;
    QDate FSJStart;
    QDate FSJEinde;
};
