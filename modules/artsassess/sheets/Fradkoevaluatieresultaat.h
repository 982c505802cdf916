#pragma once
// The results of one evaluation sheet: the sheet's header, one input per
// criterion of its model grouped by period and subject part (points with
// their weight, a choice of the model's list, a text), the values stored
// and "&Verwerken", which checks the points and writes, changes or deletes
// one result row per criterion and period. A period is entered only while
// its dates (of the sheet's institution and the school year of its model)
// are open, when the owner asks for that check.
//
//     frame->SetIDField(master->FieldByName("DEF_ID"));
//     frame->SetControlePeriode(true);
//     frame->SetMayEdit(true);
//     frame->Init();

#include "Dkoresultaatitem.h"
#include "widgets/Screendata.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoParamClientDataset;
class TQumoParamLookupCombo;

// One criterion of one period as the frame shows it.
class TResultaatItem : public TDkoResultaatItemBasis<QWidget>
{
};

// The frame's criteria, in the order shown.
class TResultaat : public TDkoResultaatLijst<TResultaatItem>
{
public:
    TResultaatItem* AddResultaat(int aVakID, int aCriteriumID, const QString& aVak, const QString& aCriterium,
                                 int aCriteriumType, const QString& aPeriode, int aPeriodeID, const QString& aGewicht);
};

class TDKOEvaluatieResultaatFrame : public QWidget
{
public:
    explicit TDKOEvaluatieResultaatFrame(QWidget* parent = nullptr);
    ~TDKOEvaluatieResultaatFrame() override;

    // (Re)makes the criteria list and opens the result rows.
    void Init();
    // Whether any input differs from its stored value.
    bool IsGewijzigd() const;
    // Chooses the period of the code (which reloads the frame).
    void setPeriode(const QString& pcode);
    // Asks whether to keep unsaved input and processes it on yes; nothing
    // happens without changes.
    void VraagBewaren();
    // Checks and processes the input (what "&Verwerken" does).
    void Verwerken();

    // The field holding the sheet id; without one the fixed id is used.
    TField* IDField() const { return FIDField; }
    void SetIDField(TField* field) { FIDField = field; }
    void SetFicheID(qint64 id) { FFicheID = id; }
    qint64 FicheID() const;
    TQumoParamClientDataset* DSPeriode() const { return FDSPeriode; }
    bool IsReadOnly() const { return FIsReadOnly; }
    void SetIsReadOnly(bool value) { FIsReadOnly = value; }
    bool ControlePeriode() const { return FControlePeriode; }
    void SetControlePeriode(bool value) { FControlePeriode = value; }
    bool MayEdit() const { return FMayEdit; }
    void SetMayEdit(bool value) { FMayEdit = value; }

    TResultaat& Resultaat() { return FResultaat; }
    TQumoClientDataSet* CDSHeader() const { return FHeader; }
    TQumoClientDataSet* CDSCriteria() const { return FCriteria; }
    TQumoClientDataSet* CDSResultaat() const { return FResultaten; }
    TDataSource* DSResultaat() const { return FResultatenSource; }
    TQumoParamLookupCombo* LUPeriode() const { return FPeriodeLookup; }
    QToolButton* SBHerbereken() const { return FHerbereken; }
    QLabel* ScoreLabel() const { return FScoreLabel; }
    // The chosen period, -1 for none.
    qint64 PeriodeID() const;
    // Opens the sheet's header again (the score after a recalculation).
    void HeaderOpnieuw();

    // Told each time the result rows were opened (the owner rebuilds what
    // depends on the sheet), and before they open (to set MayEdit).
    std::function<void(TDKOEvaluatieResultaatFrame&)> BeforeOpenResultaten;
    std::function<void(TDKOEvaluatieResultaatFrame&)> AfterOpenResultaten;

private:
    void OpenResultaten();
    void Laden();
    void MaakRegel(int n, TResultaatItem& item);
    bool PeriodeGesloten(int periodeID);
    void Controleren();
    void Schrijven(TResultaatItem& item, const QVariant& punt, const QString& tekst);
    void Verwijderen(TResultaatItem& item);
    QString Huidig(const TResultaatItem& item) const;
    void UpdateInfo();
    void UpdateVerwerken();
    void PeriodeGewijzigd();

    QString FDEMSELECTIE;
    TResultaat FResultaat;
    int vvakid = -1;
    int vperiodeid = -1;
    QStringList SLComboItems;
    TQumoParamClientDataset* FDSPeriode = nullptr;
    TField* FIDField = nullptr;
    qint64 FFicheID = -1;
    bool FIsReadOnly = false;
    bool FControlePeriode = false;
    bool FMayEdit = false;
    bool FLaden = false;
    qint64 FVorigePeriode = -1;

    TQumoClientDataSet* FHeader = nullptr;
    TQumoClientDataSet* FCriteria = nullptr;
    TQumoClientDataSet* FResultaten = nullptr;
    TQumoClientDataSet* FCheckPeriode = nullptr;
    TDataSource* FResultatenSource = nullptr;
    TQumoParamLookupCombo* FPeriodeLookup = nullptr;
    QAction* FVerwerken = nullptr;
    QToolButton* FHerbereken = nullptr;
    QLabel* FScoreLabel = nullptr;
    QList<QLabel*> FInfo;
    QScrollArea* FScroll = nullptr;
    QWidget* FLayoutControl = nullptr;
    QVBoxLayout* FLayout = nullptr;
    TScreenData FData{this};
};
