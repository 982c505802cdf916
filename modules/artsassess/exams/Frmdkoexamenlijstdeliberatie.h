/*
 * Declares a form that keeps three layers side by side: datasets tied to providers, the
 * calculation state built from them, and the widgets that show and change it. Getters give access
 * to datasets, widgets and results, while the steps that load, calculate and store are private and
 * run from the actions and dataset events. The id members link the layers: they are set when a
 * participant loads and read when the other datasets open.
 */
#pragma once
// The deliberation of an exam list, one participant at a time: the teacher
// points per criterion of the participant's sheet and one jury criterion
// per jury member, the career points they give, the official record of the
// pupil's subjects with its total and mention, storing it all and awarding
// the study certificate of a pupil who passed. Opened from the participants
// of the list ("Deliberatie"), which is its master.

#include "Dkodeliberatie.h"

#include "db/Db.h"
#include "widgets/Qumodbform.h"

#include <QString>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;

class TDKOExamenlijstDeliberatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOExamenlijstDeliberatieForm)
public:
    explicit TDKOExamenlijstDeliberatieForm(QWidget* parent = nullptr);

    // The dataset getters return the form's own objects; the caller must not delete them. Opening
    // one from outside uses the id that the form holds at that moment.
    TQumoClientDataSet* CDSDeelnemer() const { return FDeelnemer; }
    TQumoClientDataSet* CDSCriteria() const { return FCriteria; }
    TQumoClientDataSet* CDSCriteriaJury() const { return FCriteriaJury; }
    TQumoClientDataSet* CDSJuryleden() const { return FJuryleden; }
    TQumoClientDataSet* CDSDeliberatiePV() const { return FDeliberatiePV; }
    TQumoClientDataSet* CDSDeliberatieLoopbaan() const { return FDeliberatieLoopbaan; }
    TQumoClientDataSet* CDSPuntenLoopbaan() const { return FPuntenLoopbaan; }
    // Not to be confused with Resultaat below: this is the dataset with the stored rows, while
    // that is the list of items behind the entries.
    TQumoClientDataSet* CDSResultaat() const { return FResultaatRijen; }
    TDataSet* MDPV() const { return FPV.get(); }
    // Handed out for change. The items point to entry widgets, so clearing or refilling the list
    // from outside cuts the tie with the rows on screen.
    Dkodeliberatie::TResultaat& Resultaat() { return FResultaat; }
    const Dkodeliberatie::TPunten& Punten() const { return FPunten; }

    TQumoCustomLookupEdit* EDeelnemers() const { return FEDeelnemers; }
    QAction* AFetch() const { return FFetch; }
    QAction* ACalculate() const { return FCalculate; }
    QAction* AExecute() const { return FExecute; }
    QAction* ACancel() const { return FCancel; }
    QAction* AJury() const { return FJury; }
    QCheckBox* CBStudiebewijsToekennen() const { return FCBStudiebewijs; }
    QLabel* ELGraad() const { return FELGraad; }
    QLabel* ELExamenlijst() const { return FELExamenlijst; }
    QLabel* ELVak() const { return FELVak; }
    QLineEdit* EPuntLK() const { return FEPuntLK; }
    QLineEdit* EMaxLK() const { return FEMaxLK; }
    QLabel* ELPercentLK() const { return FELPercentLK; }
    QLineEdit* EPuntJury() const { return FEPuntJury; }
    QLineEdit* EMaxJury() const { return FEMaxJury; }
    QLabel* ELPercentJury() const { return FELPercentJury; }
    QLineEdit* EScore() const { return FEScore; }
    QLabel* ELPunten() const { return FELPunten; }
    QLabel* ELBeoordeling() const { return FELBeoordeling; }
    QScrollArea* LCResultaat() const { return FLCResultaat; }
    int Domein() const { return FDomein; }
    int MinGeslaagd() const { return FMinGeslaagd; }

protected:
    // Links the form to the participant list and passes that list to the look-up edit.
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void DeelnemerGeladen();
    void MaakPV();
    // Also updates the item: its stored text, and its result id after an insert or a delete.
    void BewaarRij(Dkodeliberatie::TResultaatItem& item);
    void Ophalen();
    void BouwInvoer();
    void ToonLoopbaan();
    void BouwPV();
    void Berekenen();
    void BerekenLoopbaan();
    void HerberekenPV();
    void ToonTotaal();
    void Verwerken();
    void BewaarResultaten();
    void BewaarLoopbaan();
    void KenStudiebewijsToe();
    void Volgende();
    void Juryleden();
    void Leegmaken();
    void UpdateActies();
    // LeesPV and SchrijfPV are a pair around the recalculation: rows are copied out, changed and
    // written back by position, so nothing may add, remove or reorder rows in between.
    QList<Dkodeliberatie::TPVRij> LeesPV() const;
    void SchrijfPV(const QList<Dkodeliberatie::TPVRij>& rijen);
    QWidget* NieuweRij();
    // The DXL_ID of the master's current participant; -1 without one.
    qint64 fdxlid() const;

    TQumoClientDataSet* FDeelnemer = nullptr;
    TQumoClientDataSet* FCriteria = nullptr;
    TQumoClientDataSet* FCriteriaJury = nullptr;
    TQumoClientDataSet* FJuryleden = nullptr;
    TQumoClientDataSet* FDeliberatiePV = nullptr;
    TQumoClientDataSet* FDeliberatieLoopbaan = nullptr;
    // The same career row as FDeliberatieLoopbaan, by the same DKB_ID, but in a dataset that can
    // be edited. The other one is for display.
    TQumoClientDataSet* FPuntenLoopbaan = nullptr;
    TQumoClientDataSet* FResultaatRijen = nullptr;
    // Owned by the form itself, unlike the datasets above, which are held as plain pointers. FDSPV
    // and the grid refer to it.
    std::unique_ptr<TDataSet> FPV;
    TDataSource* FDSPV = nullptr;
    // The participant list, let go when it goes.
    TDataSourceWatch FMaster;

    TQumoCustomLookupEdit* FEDeelnemers = nullptr;
    QToolButton* FBFetch = nullptr;
    QAction* FFetch = nullptr;
    QAction* FCalculate = nullptr;
    QAction* FExecute = nullptr;
    QAction* FCancel = nullptr;
    QAction* FJury = nullptr;
    QCheckBox* FCBStudiebewijs = nullptr;
    QLabel* FELGraad = nullptr;
    QLabel* FELExamenlijst = nullptr;
    QLabel* FELVak = nullptr;
    QLineEdit* FEPuntLK = nullptr;
    QLineEdit* FEMaxLK = nullptr;
    QLabel* FELPercentLK = nullptr;
    QLineEdit* FEPuntJury = nullptr;
    QLineEdit* FEMaxJury = nullptr;
    QLabel* FELPercentJury = nullptr;
    QLineEdit* FEScore = nullptr;
    TQumoDBgrid* FGRPV = nullptr;
    QLabel* FELPunten = nullptr;
    QLabel* FELBeoordeling = nullptr;
    QScrollArea* FLCResultaat = nullptr;
    // The content of the scroll area. Its rows come and go with each participant, while the widget
    // and its layout stay.
    QWidget* FInvoer = nullptr;
    QVBoxLayout* FInvoerLayout = nullptr;

    // The criteria with their entry, weight and stored points. Empty means that nothing was
    // fetched, which switches off most of the actions.
    Dkodeliberatie::TResultaat FResultaat;
    // Holds the maxima for teacher and jury, set by ToonLoopbaan and used as input by
    // BerekenLoopbaan.
    Dkodeliberatie::TPunten FPunten;
    Dkodeliberatie::TBerekening FBerekening;
    // The running state behind the total of the subject table: restarted by BouwPV, handed on at a
    // recalculation and read by ToonTotaal.
    Dkodeliberatie::TPVStand FStand;
    // The mention last shown with the total. Empty after a clearing, until a total is known.
    QString FBeoordeling;
    bool FOpgehaald = false;

    // -1 stands for no id. These four serve as parameters for the datasets and change together
    // when a participant loads.
    qint64 fdefid = -1;
    qint64 fdxid = -1;
    qint64 fdkvid = -1;
    qint64 fdkbid = -1;
    int fovid = -1;
    int FDomein = -1;
    // Starts at 60 and is replaced by the pass mark for the participant's domain as soon as one
    // loads.
    int FMinGeslaagd = 60;
};
