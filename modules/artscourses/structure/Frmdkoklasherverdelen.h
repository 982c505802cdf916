#pragma once
// "DKO klas herverdelen": moves chosen pupils' courses from one class of an
// arts school to another class of the same school year. The pupils of the
// source class are ticked; server job 228 moves their course lines to the
// target class, which gives them its teacher, frequency and location.

#include "widgets/Qumodbform.h"

class QAction;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TDKOKlasHerverdelenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOKlasHerverdelenForm)
public:
    static constexpr int JobDKOLeerlingVakken = 228;

    explicit TDKOKlasHerverdelenForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LEVanKlas() const { return FLEVanKlas; }
    TQumoLookupEdit* LENaarKlas() const { return FLENaarKlas; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSLeerlingen() const { return FLeerlingen; }
    TQumoDBgrid* GridLeerlingen() const { return FGrid; }
    QAction* AKlassenOphalen() const { return FAKlassenOphalen; }
    QAction* ALeerlingenOphalen() const { return FALeerlingenOphalen; }
    QAction* AHerverdelen() const { return FAHerverdelen; }
    QAction* ASelAlles() const { return FASelAlles; }
    QAction* ASelNiets() const { return FASelNiets; }
    int InstellingID() const { return FISID; }
    int VanKlasID() const { return FVanKlas; }
    int NaarKlasID() const { return FNaarKlas; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void InstellingChange();
    void KlassenOphalen();
    void LeerlingenOphalen();
    void Herverdelen();
    void UpdateActions();
    int AantalAangevinkt();
    void BerekenVelden(TDataSet& dataSet);
    TQumoParamClientDataset* Codes(const char* type);

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FNaarKlassen = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TDataSource* FDSLeerlingen = nullptr;
    QList<std::pair<QString, TQumoParamClientDataset*>> FCodes;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEVanKlas = nullptr;
    TQumoLookupEdit* FLENaarKlas = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAKlassenOphalen = nullptr;
    QAction* FALeerlingenOphalen = nullptr;
    QAction* FAHerverdelen = nullptr;
    QAction* FASelAlles = nullptr;
    QAction* FASelNiets = nullptr;
    int FISID = -1;
    int FVanKlas = -1;
    int FNaarKlas = -1;
};
