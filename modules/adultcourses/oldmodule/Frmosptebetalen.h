#pragma once
// "Curs CVO te betalen" (tab "Te betalen"): what one enrolment moment of the
// older module owes, below the moments (their current row is the master:
// OI_ID and IU_ID). Fees come from the enrolment, the class change and the
// early withdrawal; here the user adds material purchases: a new row is a
// purchase (type 1) of a curriculum of the moment and one of the moment's
// materials, for the material's count x cost price. The balance of the
// moment is shown above the rows and read again after every save, and the
// moment's own totals are counted again. Rows converted to the current
// structure are red.

#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class QLabel;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TOSPTeBetalenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOSPTeBetalenForm)
public:
    explicit TOSPTeBetalenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTeBetalen() const { return FTeBetalen; }
    TQumoClientDataSet* CDSCurricula() const { return FCurricula; }
    TQumoClientDataSet* CDSMaterialen() const { return FMaterialen; }
    TQumoClientDataSet* CDSSaldo() const { return FSaldo; }
    QLabel* TeBetalenLabel() const { return FTeBetalenLabel; }
    QLabel* BetaaldLabel() const { return FBetaaldLabel; }

    // The choices of a new purchase, also offered as actions while a
    // purchase is edited.
    void SelecteerCurriculum();
    void SelecteerMateriaal();
    void RefreshSaldo();

    // The text of an amount's type (0 to 3), else empty.
    static QString TypeBeschrijving(int type);

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BerekenVelden(TDataSet& d);
    void NieuwBedrag(TDataSet& d);
    void ZetActies();
    void UpdateSaldoLabels();
    void Herbereken();
    int OIID() const;

    TQumoClientDataSet* FTeBetalen = nullptr;
    TDataSource* FDSTeBetalen = nullptr;
    TQumoClientDataSet* FCurricula = nullptr;
    TDataSource* FDSCurricula = nullptr;
    TQumoClientDataSet* FMaterialen = nullptr;
    TDataSource* FDSMaterialen = nullptr;
    TQumoClientDataSet* FSaldo = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FKiesCurriculum = nullptr;
    QAction* FKiesMateriaal = nullptr;
    QToolButton* FCurriculumKnop = nullptr;
    QToolButton* FMateriaalKnop = nullptr;
    QLabel* FTeBetalenLabel = nullptr;
    QLabel* FBetaaldLabel = nullptr;
};
