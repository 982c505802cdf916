#pragma once
// An institution's whole organised training offer of the new decree in one
// read-only tree of three levels (the programmes, their organised years, the
// years' subjects and subject groups), filtered on the programme's
// combination, its name and whether it is active, with two prints; its
// caption is "Struc DKO: Ingericht opleidingsaanbodaanbod overzicht".

#include "Dkouurroosterregels.h"
#include "widgets/Qumodbform.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TDKOIngerichtOpleidingsAanbodOverzichtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOIngerichtOpleidingsAanbodOverzichtForm)
public:
    explicit TDKOIngerichtOpleidingsAanbodOverzichtForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSProgrammas() const { return FProgrammas; }
    TQumoClientDataSet* CDSJaren() const { return FJaren; }
    TQumoClientDataSet* CDSVakken() const { return FVakken; }
    TQumoClientDataSet* CDSOptie() const { return FOptie; }
    QTreeWidget* Boom() const { return FBoom; }
    QLineEdit* EPromonaam() const { return FEPromonaam; }
    TQumoLookupEdit* LEDomein() const { return FLEDomein; }
    TQumoLookupEdit* LEOptie() const { return FLEOptie; }
    TQumoLookupEdit* LEStudierichting() const { return FLEStudierichting; }
    TQumoLookupEdit* LEGraad() const { return FLEGraad; }
    TQumoLookupEdit* LELeertraject() const { return FLELeertraject; }
    QCheckBox* CBActief() const { return FCBActief; }
    QPushButton* BFilterLeegMaken() const { return FBLeeg; }
    // How often the tree was filled: each filter change fills it once.
    int Vullingen() const { return FVullingen; }
    Dkouurroosterregels::TAanbodFilter Filter() const;
    void FilterLeegMaken();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void Open();
    void PasFilterToe();
    void VulBoom();
    TQumoClientDataSet* CodeLijst(const char* naam, const char* type, const char* sortering, bool geldigheid);

    TQumoClientDataSet* FProgrammas = nullptr;
    TQumoClientDataSet* FJaren = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FDomein = nullptr;
    TQumoClientDataSet* FOptie = nullptr;
    TQumoClientDataSet* FStudierichting = nullptr;
    TQumoClientDataSet* FGraad = nullptr;
    TQumoClientDataSet* FLeertraject = nullptr;
    TField* FISIDField = nullptr;
    QTreeWidget* FBoom = nullptr;
    QLineEdit* FEPromonaam = nullptr;
    TQumoLookupEdit* FLEDomein = nullptr;
    TQumoLookupEdit* FLEOptie = nullptr;
    TQumoLookupEdit* FLEStudierichting = nullptr;
    TQumoLookupEdit* FLEGraad = nullptr;
    TQumoLookupEdit* FLELeertraject = nullptr;
    QCheckBox* FCBActief = nullptr;
    QPushButton* FBLeeg = nullptr;
    bool FWissen = false; // "Filter leeg maken" is clearing the filters
    qint64 FAfTeDrukken = -1; // the current programme while a print runs
    int FVullingen = 0;
};
