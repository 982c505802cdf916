#pragma once
// The side panel of the web-report print grid: shows the row, column or
// score cell behind the control the user clicked in the grid and edits a
// column's score type, printed maximum, computation column, weighting flags
// and publication dates, and a cell's printed denominator, straight in the
// recipe's objects.
//
//     auto* details = new TWebRapCellDetailsFrame(parent);
//     details->Init();
//     rooster->SetDetailsFrame(details);   // the grid calls SetActiveControl

#include "uicontrols_export.h"

#include <QWidget>

class IARControl;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class TPersistent;
class TWebRapAfdrukPeriodesItem;
class TWebRapAfdrukPuntenCellItem;
class TWebRapAfdrukRow;

class UICONTROLS_EXPORT TWebRapCellDetailsFrame : public QWidget
{
public:
    explicit TWebRapCellDetailsFrame(QWidget* parent = nullptr);
    ~TWebRapCellDetailsFrame() override;

    // Hides the page tabs and fills the score types.
    void Init();
    // A column shows the column page, a cell the cell page, a row the row
    // page, nothing the empty page.
    void SetActiveControl(IARControl* AControl);
    IARControl* ActiveControl() const { return FActiveControl; }
    // The score-type combo's choice: "Berekend Over" only for class
    // average and median.
    void UpdateCBBerekendOverEnabled();
    int GetCBBerekendOverItemIndex(int AColumnIndex) const;

private:
    void BuildKolomPage();
    void BuildVakPage();
    void BuildCellPage();
    void ObjectToVakFrame(const TWebRapAfdrukRow* ARow);
    void ObjectToPeriodeFrame(const TWebRapAfdrukPeriodesItem* APeriode);
    void ObjectToCellFrame(const TWebRapAfdrukPuntenCellItem* ACell);
    void ShowVakPart(const TWebRapAfdrukRow* ARow, QLabel* ANaam, QLabel* AType, QLabel* AWeging, QLabel* ASJID,
                     QFormLayout* AForm);
    TWebRapAfdrukPeriodesItem* ActivePeriode() const;
    void PublicatieChanged(QDateEdit* ADate, QTimeEdit* ATime);

    void cbPuntTYpeChange();
    void CBBerekendOverChange();
    void EAfdrukOpChange();
    void CbRelatiefClick();
    void cbNoemerWegingClick();
    void BCopyDatesClick();
    void CDNoemerChange();

    IARControl* FActiveControl = nullptr;
    TPersistent* FACtiveObject = nullptr;
    bool FInitializing = false;

    QTabWidget* PCCellSettings;
    QWidget* TSNoDetails;
    QWidget* TSKolomDetails;
    QWidget* TSVakDetails;
    QWidget* TSCellDetails;

    QFormLayout* FKolomForm = nullptr;
    QLabel* LPeriode = nullptr;
    QLabel* LPeriodeType = nullptr;
    QComboBox* cbPuntTYpe = nullptr;
    QComboBox* CBBerekendOver = nullptr;
    QLineEdit* EAfdrukOp = nullptr;
    QCheckBox* CbRelatief = nullptr;
    QCheckBox* cbNoemerWeging = nullptr;
    QDateEdit* EAPublicerenOudersVan = nullptr;
    QDateEdit* EAPublicerenOudersTot = nullptr;
    QDateEdit* EAPublicerenLeerlingVan = nullptr;
    QDateEdit* EAPublicerenLeerlingTot = nullptr;
    QTimeEdit* ETijdstipPublicerenOudersVan = nullptr;
    QTimeEdit* ETijdstipPublicerenOudersTot = nullptr;
    QTimeEdit* ETijdstipPublicerenLeerlingVan = nullptr;
    QTimeEdit* ETijdstipPublicerenLeerlingTot = nullptr;
    QPushButton* BCopyDates = nullptr;

    QFormLayout* FVakForm = nullptr;
    QLabel* LVakNaam = nullptr;
    QLabel* LVakType = nullptr;
    QLabel* LWeging = nullptr;
    QLabel* LSChooljaarindelingID = nullptr;

    QFormLayout* FCellPeriodeForm = nullptr;
    QFormLayout* FCellVakForm = nullptr;
    QFormLayout* FCellForm = nullptr;
    QLabel* CDPeriode = nullptr;
    QLabel* CDPeriodeType = nullptr;
    QLabel* CDPuntTYpe = nullptr;
    QLabel* CDBerekendOver = nullptr;
    QLabel* CDAfdrukOP = nullptr;
    QCheckBox* CDRelatief = nullptr;
    QLabel* CDVaknaam = nullptr;
    QLabel* CDVaktype = nullptr;
    QLabel* CDVakWeging = nullptr;
    QLabel* CDSJID = nullptr;
    QLineEdit* CDNoemer = nullptr;
    QLabel* CDQuotatieLijstCode = nullptr;
    QLabel* CDSchooljaarindelingCode = nullptr;
    QLabel* CDEvaluatieperiodecode = nullptr;
    QLabel* LSynthesePeriodeCOde = nullptr;
    QLabel* CDEvaluatieperiodeID = nullptr;
    QLabel* CDEvaluatieVerwijzingID = nullptr;
};
