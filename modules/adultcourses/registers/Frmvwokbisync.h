#pragma once
// What the centre sent to KBI of the test results taken in a period, per
// institution: the state of each result's object and last call, marking
// rows to be sent again and having job 404 send them. "&Ophalen" prepares
// the job (its rows are the list), "Opnieuw ver&sturen" executes it for the
// marked rows and brings the screen back to selecting, whatever happened;
// "&Leegmaken" and closing clean the job. The job id is taken at the first
// fetch and kept for the screen's life.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QVariantList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;

namespace Frmvwokbisync {

inline constexpr int JobKBISync = 404;

// "Overzicht communicatie KBI van %s tot %s" or "... op datum %s", the
// dates as dd/mm/yyyy.
QString PeriodeTitel(const QDate& begin, const QDate& eind);

} // namespace Frmvwokbisync

class TVWOKBISynchronisatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOKBISynchronisatieForm)
public:
    explicit TVWOKBISynchronisatieForm(QWidget* parent = nullptr);
    // Owns: the server job of the list, cleaned when the screen goes.

    TQumoClientDataSet* CDSTestresultaten = nullptr;
    // The list of the chosen check (none for an unknown one).
    TQumoClientDataSet* ActiveCDS() const;
    int JobID() const { return FJobID; }
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    QDate SelBeginDatum() const { return FSelBeginDatum; }
    QDate SelEindDatum() const { return FSelEindDatum; }
    // The five values of job 404.
    QVariantList JobWaarden() const;
    bool SelectieGeldig() const;
    QString PeriodeTitel() const;

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QComboBox* CBPeriode() const { return FCBPeriode; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    QCheckBox* CBEnkelFouten() const { return FCBEnkelFouten; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BOpnieuwVersturen() const { return FBOpnieuw; }
    QPushButton* BSelectieAlles() const { return FBAlles; }
    QPushButton* BSelectieNiets() const { return FBNiets; }
    QPushButton* BVerbergSelectie() const { return FBVerberg; }
    QWidget* PSelectie() const { return FPSelectie; }
    QLabel* LBTitel() const { return FLBTitel; }
    TQumoDBgrid* Grid() const { return FGrid; }

    void Ophalen();
    void Leegmaken();
    void OpnieuwVersturen();
    void Selecteer(bool aan);
    void UpdateKnoppen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void ZetVelden(TDataSet& ds);
    void ClearData();
    void ZetSelectieAan(bool aan);
    void SetPeriode();
    void DatumGewijzigd();
    void ZetTitel();
    int ISID() const;
    int Controle() const;

    TDataSource* FDSActief = nullptr;
    QWidget* FPSelectie = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QComboBox* FCBPeriode = nullptr;
    QLabel* FLBVan = nullptr;
    QLabel* FLBTot = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QGroupBox* FRGKeuze = nullptr;
    QRadioButton* FRBTestresultaten = nullptr;
    QCheckBox* FCBEnkelFouten = nullptr;
    QLabel* FLBTitel = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBOpnieuw = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QPushButton* FBVerberg = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBMemo* FMDetails = nullptr;
    int FJobID = 0;
    QDate FBeginDatum;
    QDate FEindDatum;
    QDate FSelBeginDatum;
    QDate FSelEindDatum;
    bool FOpgehaald = false;
    bool FBezig = false;
};
