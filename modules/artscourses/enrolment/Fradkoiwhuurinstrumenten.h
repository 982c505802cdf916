#pragma once
// The rental page of both arts-school enrolment wizards (step 5 of the new
// decree, Fradkoiwhuurinstrumentennd.h; step 6 of the old, here): the
// instruments the pupil rented last school year and has not returned, whose
// rental the secretary extends for the new year. Each extension becomes a
// rented instrument of the pupil in the enrolment model; their total of
// rent, deposit and extra amount goes to the payments page, and the commit
// stores them and closes the rentals they replace. The rules are
// Dkoiwhuurregels.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"
#include "widgets/Screendata.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoParamClientDataset;

template <class B>
class TDKOHuurInstrumentenBase : public B, public TDKOIWHuurRol
{
public:
    explicit TDKOHuurInstrumentenBase(QWidget* parent = nullptr);
    ~TDKOHuurInstrumentenBase() override;

    void InitFrame() override;
    void LoadData() override;
    void ResetData() override;
    // Asks before leaving without extensions; No stays on the page.
    void SaveData() override;
    void ReloadFromServer() override;
    void GetNextCaption(QString& text) override;
    bool GetNextOK() override { return true; }
    void GetPreviousCaption(QString& text) override;
    bool GetPreviousOK() override { return true; }

    // --- the wizard's role
    bool HeeftTeVerlengen() const override;
    Currency HuurTotaal() const override { return FTotaalHuur; }
    Currency getHuurgeld() const { return FTotaalHuur; }

    // --- the actions
    void AddVerlenging();
    void Bewaar();
    void Verwijder();
    bool CanVerlengen() const;
    void ReloadVerhuringen();
    void UpdateActions();

    TQumoClientDataSet* CDSHuurInstrumenten = nullptr;
    TDataSource* DSHuurInstrumenten = nullptr;
    TQumoClientDataSet* CDSInstrumenten = nullptr;
    TQumoParamClientDataset* CDSSoortInstrumenten = nullptr;
    TQumoDBgrid* GHuurLeerlingInstrumenten = nullptr;
    QTableWidget* GVerlengdInstrumenten = nullptr;
    QAction* AVerlengen = nullptr;
    QAction* ASave = nullptr;
    QAction* AVerwijderen = nullptr;
    QPushButton* BVerlengen = nullptr;
    QPushButton* BSave = nullptr;
    QPushButton* BVerwijderen = nullptr;
    QLabel* LSoort = nullptr;
    QLabel* LNaam = nullptr;
    TQumoDBDateEdit* EDatumOntlening = nullptr;
    TQumoDBDateEdit* EDatuminlevering = nullptr;
    QLineEdit* EHuurgeld = nullptr;
    QLineEdit* EWaarborg = nullptr;
    QLineEdit* EExtrabedrag = nullptr;
    QCheckBox* CBBetaald = nullptr;

private:
    void ZetDetail(bool aan);
    void ToonRij(int rij);
    QDate Start() const;

    Currency FTotaalHuur;
    // The rental being extended (its DHI_ID), -1 when none.
    int FVerlengd = -1;

protected:
    TScreenData FData{this};
};

extern template class TDKOHuurInstrumentenBase<TDKOInschrijvingNDFrame>;
extern template class TDKOHuurInstrumentenBase<TDKOInschrijvingFrame>;

class TDKOHuurInstrumentenFrame : public TDKOHuurInstrumentenBase<TDKOInschrijvingFrame>
{
public:
    explicit TDKOHuurInstrumentenFrame(QWidget* parent = nullptr);
    ~TDKOHuurInstrumentenFrame() override;
};
