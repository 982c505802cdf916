#pragma once
// The parameters of a query for every enrolment the register knows of one
// institution in a school year, narrowed if the user wants to one main
// structure, one site and one administrative group.

#include "Mgrdiscimusjobs.h"

class QCheckBox;
class QComboBox;
class TQumoLookupEdit;

class TDumpSchoolParamsFrame : public TDiscimusJobParamsFrame
{
public:
    explicit TDumpSchoolParamsFrame(QWidget* owner = nullptr);

    QComboBox* CBSchooljaar() const { return FCBSchooljaar; }
    TQumoLookupEdit* LEHoofdstructuur() const { return FLEHoofdstructuur; }
    TQumoLookupEdit* LEVestigingsplaats() const { return FLEVestigingsplaats; }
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
    // The field of the look-up's chosen row; empty when none is chosen.
    QString Waarde(TQumoLookupEdit* le, TQumoClientDataSet* ds, const char* field) const;

    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSHoofdstructuren = nullptr;
    TQumoClientDataSet* FCDSVestigingsplaatsen = nullptr;
    TQumoClientDataSet* FCDSAdmGroepen = nullptr;
    QComboBox* FCBSchooljaar = nullptr;
    QCheckBox* FCBHoofdstructuur = nullptr;
    QCheckBox* FCBVestigingsplaats = nullptr;
    QCheckBox* FCBAdmGroep = nullptr;
    TQumoLookupEdit* FLEHoofdstructuur = nullptr;
    TQumoLookupEdit* FLEVestigingsplaats = nullptr;
    TQumoLookupEdit* FLEAdmGroep = nullptr;
    int FSJ = -1;
    int FSJ_ID = -1;
    int FISID = -1;
    bool FBezig = false;
};
