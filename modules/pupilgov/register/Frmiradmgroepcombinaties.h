#pragma once
// The combinations of administrative groups of the registration register
// (TIRAdmGroepCombinatiesForm): per institution a code and description with
// the groups it takes together, chosen from the groups the institution can
// give a capacity (filtered on their grade). A combination is a capacity
// level of type 8.

#include "widgets/Qumodbform.h"

#include <memory>

class QComboBox;
class QSplitter;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;

class TIRAdmGroepCombinatiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TIRAdmGroepCombinatiesForm)
public:
    explicit TIRAdmGroepCombinatiesForm(QWidget* parent = nullptr);
    ~TIRAdmGroepCombinatiesForm() override;

    TQumoClientDataSet* CDSCombinaties() const { return FCDSCombinaties; }
    TQumoClientDataSet* CDSLeden() const { return FCDSLeden; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FCDSBeschikbaar; }
    QComboBox* CBGraad() const { return FCBGraad; }
    TRecSelectionManager* Selectie() const { return FSelectie.get(); }

    void Toevoegen();
    void Verwijderen();
    void AllesToevoegen();
    void AllesVerwijderen();

protected:
    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void FilterLeden();
    void FilterGraad();
    void BewaarCombinatie();

    TQumoClientDataSet* FCDSCombinaties = nullptr;
    TQumoClientDataSet* FCDSLeden = nullptr;
    TQumoClientDataSet* FCDSBeschikbaar = nullptr;
    TQumoClientDataSet* FCDSGraden = nullptr;
    QComboBox* FCBGraad = nullptr;
    QSplitter* FVertical = nullptr;
    QSplitter* FLijsten = nullptr;
    std::unique_ptr<TRecSelectionManager> FSelectie;
};
