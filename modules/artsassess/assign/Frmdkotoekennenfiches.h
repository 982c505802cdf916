/*
 * Declares three assignment forms that share no state: each keeps its own datasets, lookups and
 * actions. The first plugs into the pupil-selection base by overriding its data and job hooks, so
 * the base class decides when those run. The other two derive directly from TQumoDBForm and take
 * their starting context through DoSetMasterBrowser. Accessors hand out grids and datasets as
 * plain pointers into the living form.
 */
#pragma once
// The screens that make the evaluation sheets of arts-school courses: for a
// pupil selection with one model (jobs 290 and 286), by linking a model to
// each organised subject, and for every course of an institution after its
// subject's model (job 288).

#include "Frmdkoleerlingselectiebase.h"
#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

// Forward declarations are enough here because these types appear only as pointers.
class QAction;
class QRadioButton;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Dkotoekenning {
// A scoped enum declared without a type has int underneath, so it is complete enough for ZetStap
// to take by value. The full definition must keep int as well.
enum class TStap;
}

class TDKOToekennenEvaluatieFichesForm : public TDKOLeerlingSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOToekennenEvaluatieFichesForm)
public:
    static constexpr int JobSelectie = 290;
    static constexpr int JobToekennen = 286;

    explicit TDKOToekennenEvaluatieFichesForm(QWidget* parent = nullptr);

    bool Verwijderen() const;
    // DBGSelectie is inherited, not a member declared in this class.
    TQumoDBgrid* GRSelectie() const { return DBGSelectie; }

protected:
    void SetBitmaps() override;
    void CloseData() override;
    void Opendata() override;
    void ShowData() override;
    void RegisterFormLinks() override;
    QDate GetGeboorteDatum() override;
    int GetAGID() override;
    void SetupForm() override;
    void DoJob() override;
    void CleanThisJob() override;

private:
    void ToonModus();
    void Selecteer(bool aan);
    void ToekennenClick();
    void UpdateKnoppen();

    // These pointers are null until assigned, so a handler that fires during construction can test
    // them first.
    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoLookupEdit* FModel = nullptr;
    TQumoLookupEdit* FVak = nullptr;
    QRadioButton* FToekennen = nullptr;
    QRadioButton* FVerwijderen = nullptr;
    QAction* FActie = nullptr;
    QAction* FAlles = nullptr;
    QAction* FNiets = nullptr;
    QToolButton* FActieKnop = nullptr;
};

class TDKOIngVakModelForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOIngVakModelForm)
public:
    explicit TDKOIngVakModelForm(QWidget* parent = nullptr);

    TQumoDBgrid* GRModellen() const { return FModellenGrid; }
    TQumoDBgrid* GRVakken() const { return FVakkenGrid; }
    TQumoClientDataSet* CDSVakken() const { return FVakken; }
    // Returns the form's own list by non-const reference: a caller's changes land directly in
    // FAangevinkt, and the reference lasts no longer than the form.
    TIDList& Aangevinkt() { return FAangevinkt; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void InstellingGewijzigd();
    // Links the current model to the ticked subjects, else the current one.
    void Koppel();
    void Ontkoppel();
    void UpdateKnoppen();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FModellen = nullptr;
    TQumoClientDataSet* FModelLijst = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoDBgrid* FModellenGrid = nullptr;
    TQumoDBgrid* FVakkenGrid = nullptr;
    QAction* FOntkoppel = nullptr;
    TIDList FAangevinkt;
};

class TDKOEvaluatieFicheToekennenPerIVForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieFicheToekennenPerIVForm)
public:
    static constexpr int JobPerIngerichtVak = 288;

    explicit TDKOEvaluatieFicheToekennenPerIVForm(QWidget* parent = nullptr);

    // The method is const but the dataset it returns is not, so callers can move its cursor or
    // close it.
    TQumoClientDataSet* CDSRijen() const { return FRijen; }
    TQumoDBgrid* GRRijen() const { return FGrid; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    QVariant JobData() const;
    void StapClick();
    void Voorbereiden();
    void Uitvoeren();
    void Leegmaken();
    void ZetStap(Dkotoekenning::TStap stap);
    void Selecteer(bool aan);
    void VakGewijzigd();
    void UpdateKnoppen();

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FRijen = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoLookupEdit* FVak = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FStap = nullptr;
    QAction* FAlles = nullptr;
    QAction* FNiets = nullptr;
    // Plain int starting at 0; this header knows TStap only as an opaque enum and could not name
    // one of its values here.
    int FStapNummer = 0;
    int FJobID = 0;
};
