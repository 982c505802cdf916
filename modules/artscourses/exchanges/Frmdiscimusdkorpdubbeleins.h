#pragma once
// The pupils of an arts-school institution that Discimus DKO, the
// department's register, reports as enrolled in the same period at another
// school ("DKO Discimus raadpleeg dubbele inschrijvingen"). Opened beside
// the institution list; the secretary picks a school year and, optionally,
// a period, a main structure, an administrative group and a birth year,
// and asks the register through server job 461 (call 3014), whose answer
// is a JSON text. The pupils come in one list; the overlapping enrolments
// at other schools of the chosen pupil row in the other.

#include "widgets/Qumodbform.h"

#include <QJsonObject>
#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TField;

namespace Discimusdkoregels {
struct TDubbeleInsParameters;
}

class TDiscimusDKORPDubbeleInsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiscimusDKORPDubbeleInsForm)
public:
    explicit TDiscimusDKORPDubbeleInsForm(QWidget* parent = nullptr);
    ~TDiscimusDKORPDubbeleInsForm() override;

    // "Raadpleeg dubbele inschrijvingen".
    void RaadpleegDubbeleIns();
    // Every check of the choices, each failure shown; false when one failed.
    bool CheckParameters();
    // Fills both lists from the answer.
    void ShowDubbeleInschrijvingen(const QJsonObject& answer);
    void UpdateActions();

    int ISID() const { return FISID; }
    int JobID() const { return FJobID; }
    TDataSet* CDSInsWithDoubles() const { return FInsWithDoubles.get(); }
    TDataSet* CDSOverlappingInsOtherSchool() const { return FOverlapping.get(); }
    QAction* ARaadpleegDubbeleIns() const { return FARaadpleeg; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    TQumoLookupEdit* LEHoofdstructuur() const { return FLEHoofdstructuur; }
    TQumoLookupEdit* LEAdmGroep() const { return FLEAdmGroep; }
    QCheckBox* CBPeriode() const { return FCBPeriode; }
    QCheckBox* CBHoofdstructuur() const { return FCBHoofdstructuur; }
    QCheckBox* CBAdmGroep() const { return FCBAdmGroep; }
    QCheckBox* CCBGeboortejaar() const { return FCCBGeboortejaar; }
    TQumoDBDateEdit* DEPeriodeVan() const { return FDEPeriodeVan; }
    TQumoDBDateEdit* DEPeriodeTot() const { return FDEPeriodeTot; }
    QComboBox* CBGeboortejaar() const { return FCBGeboortejaar; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingGekozen();
    void ResetDataSet(TQumoClientDataSet* dataSet, const QString& param, int value);
    void ResetParameters();
    void SetDefaultSchooljaar();
    void InitCombobox();
    void UpdateFilterControls();
    Discimusdkoregels::TDubbeleInsParameters Parameters() const;
    QVariantList GetJobData() const;
    QJsonObject GetDubbeleInschrijvingen();
    void PrepareDataSet(TDataSet& dataSet);
    void MaybeCreateFieldDefs(TDataSet& dataSet);
    void SetFieldProperties(TDataSet& dataSet);
    void AppendDubbeleInschrijving(const QJsonObject& leerling, int key);
    void AppendOverlappendeInschrijving(const QJsonObject& eigen, const QJsonObject& andere, int key);
    void FilterOverlappingen();

    int FISID = -1;
    TField* FSCIDField = nullptr;
    int FJobID = 0;
    bool FFilling = false;

    TQumoClientDataSet* FCDSSchooljaar = nullptr;
    TQumoClientDataSet* FCDSHoofdstructuur = nullptr;
    TQumoClientDataSet* FCDSAdmGroep = nullptr;
    std::unique_ptr<TDataSet> FInsWithDoubles;
    std::unique_ptr<TDataSet> FOverlapping;

    QAction* FARaadpleeg = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoLookupEdit* FLEHoofdstructuur = nullptr;
    TQumoLookupEdit* FLEAdmGroep = nullptr;
    QCheckBox* FCBPeriode = nullptr;
    QCheckBox* FCBHoofdstructuur = nullptr;
    QCheckBox* FCBAdmGroep = nullptr;
    QCheckBox* FCCBGeboortejaar = nullptr;
    TQumoDBDateEdit* FDEPeriodeVan = nullptr;
    TQumoDBDateEdit* FDEPeriodeTot = nullptr;
    QComboBox* FCBGeboortejaar = nullptr;
    TQumoDBgrid* FGDubbeleIns = nullptr;
    TQumoDBgrid* FGOverlappingIns = nullptr;
};
