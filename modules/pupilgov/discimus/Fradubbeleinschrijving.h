#pragma once
// The parameters of a double-enrolment query: the school year, narrowed if
// the user wants to a period, a main structure, a birth year and an
// administrative group.

#include "Mgrdiscimusjobs.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class TQumoDBDateEdit;
class TQumoLookupEdit;

namespace Fradubbeleinschrijving {

// The birth years offered for a work year: the 25 years before it, the
// latest first.
QStringList Geboortejaren(int werkjaar);
// The dates the box "Periode" proposes for a school year (its code):
// "Van" at least 1 September, "Tot" at least "Van" and at most 30 June of
// the next year. An empty date counts as earlier.
void StelPeriodeVoor(int schooljaar, QDate& van, QDate& tot);

} // namespace Fradubbeleinschrijving

class TDubbeleInschrijvingParamsFrame : public TDiscimusJobParamsFrame
{
public:
    explicit TDubbeleInschrijvingParamsFrame(QWidget* owner = nullptr);

    QComboBox* CBSchooljaar() const { return FCBSchooljaar; }
    QCheckBox* CBPeriode() const { return FCBPeriode; }
    QCheckBox* CBHoofdstructuur() const { return FCBHoofdstructuur; }
    QCheckBox* CBGeboortejaar() const { return FCBGeboortejaar; }
    QCheckBox* CBAdmGroep() const { return FCBAdmGroep; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    TQumoLookupEdit* LEHoofdstructuur() const { return FLEHoofdstructuur; }
    QComboBox* CBGeboortejaren() const { return FCBGeboortejaren; }
    TQumoLookupEdit* LEAdmGroep() const { return FLEAdmGroep; }
    int SJ() const { return FSJ; }
    int SJID() const { return FSJ_ID; }

    void DoInitDataModule(TDMQumo& dataModule) override;
    bool DoJobdataReady() override;
    void DoGetJobParams(QStringList& list) override;
    void DoSelectInstelling(int ISID, int SCID) override;
    int GetWebserviceCalltype() override;
    QString DoGetExtraJobInfo() override;

private:
    void KiesSchooljaar();
    void OpenAdmGroepen();
    void VinkUit();
    void PeriodeGekozen();
    QString Waarde(TQumoLookupEdit* le, TQumoClientDataSet* ds, const char* key, const char* field) const;

    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSHoofdstructuren = nullptr;
    TQumoClientDataSet* FCDSAdmGroepen = nullptr;
    QComboBox* FCBSchooljaar = nullptr;
    QCheckBox* FCBPeriode = nullptr;
    QCheckBox* FCBHoofdstructuur = nullptr;
    QCheckBox* FCBGeboortejaar = nullptr;
    QCheckBox* FCBAdmGroep = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoLookupEdit* FLEHoofdstructuur = nullptr;
    QComboBox* FCBGeboortejaren = nullptr;
    TQumoLookupEdit* FLEAdmGroep = nullptr;
    int FSJ = -1;
    int FSJ_ID = -1;
    int FISID = -1;
    bool FBezig = false;
};
