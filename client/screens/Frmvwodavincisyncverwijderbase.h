#pragma once
// The base screen that lists the deletions the adult-education register
// Davinci refused (or that failed) for an institution and one kind of
// synchronisation, and sends the ticked ones again. Both steps are server
// job 377: "&Ophalen" prepares it (the job's rows are the list),
// "Opnieuw ver&sturen" executes it for the ticked rows and brings the
// screen back to selecting, whatever happened.
//
//     class TDavinciDeletesForm : public TVWODavinciSyncVerwijderBaseForm
//     {
//         QUMO_FORM_CLASS(TDavinciDeletesForm)
//     public:
//         explicit TDavinciDeletesForm(QWidget* parent = nullptr)
//             : TVWODavinciSyncVerwijderBaseForm(parent)
//         {
//             AddKeuzeControle("Stap 1: Les", 4);
//         }
//     protected:
//         int GetSyncTYpe() override { return KeuzeControleTag(); }
//     };
//
// The institution look-up lists the institutions of the master browser
// (Adminprefs::InitInstellingLookup); without a master it lists nothing.
// The job id is taken at the first fetch and kept for the screen's life;
// every later fetch, "&Leegmaken" and closing clean the job first.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QString>
#include <QVariant>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QToolButton;
class QVBoxLayout;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;

class BASESCREENS_EXPORT TVWODavinciSyncVerwijderBaseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWODavinciSyncVerwijderBaseForm)
public:
    static constexpr int JobDavinciSyncDeletes = 377;

    explicit TVWODavinciSyncVerwijderBaseForm(QWidget* parent = nullptr);
    ~TVWODavinciSyncVerwijderBaseForm() override;

    // The deletions of the job's run ("DSPVWODavinciSyncDeletes").
    TQumoClientDataSet* CDSDavinciSyncDeletes = nullptr;

    // -1 until the first fetch.
    int JobID() const { return FJobID; }
    // Listed (true: the selection is locked, the button says "&Leegmaken")
    // or selecting.
    bool Opgehaald() const { return FOpgehaald; }
    // Re-evaluates which actions are enabled (also done after every step).
    void UpdateActions();

    // The kind of synchronisation chosen in "Keuze controle"; below 0 when
    // none is chosen.
    virtual int GetSyncTYpe() = 0;

protected:
    // Adds a choice to "Keuze controle" with the value it stands for.
    void AddKeuzeControle(const QString& caption, int tag);
    // The value of the chosen item; -1 when none is chosen.
    int KeuzeControleTag() const;

    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    QVariant JobData();
    void OphalenClick();
    void LeegmakenClick();
    void OpnieuwVersturenClick();
    void SelecteerAlles(bool selected);
    // Closes the rows and cleans the job (errors raise unless quiet).
    void SluitJob(bool quiet);
    void SetOpgehaald(bool value);
    bool CanOphalen();

    int FJobID = -1;
    bool FOpgehaald = false;
    TDataSource* FDSDeletes = nullptr;
    QWidget* FPSelectie = nullptr;
    TQumoLookupEdit* FLESelectIS = nullptr;
    QLabel* FLNaam = nullptr;
    QGroupBox* FRGKeuzeControle = nullptr;
    QVBoxLayout* FKeuzeLayout = nullptr;
    QButtonGroup* FKeuzes = nullptr;
    TQumoDBgrid* FDBGDeletes = nullptr;
    TQumoDBMemo* FMDetails = nullptr;
    QToolButton* FBOphalen = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FASelectieAlles = nullptr;
    QAction* FASelectieNiets = nullptr;
    QAction* FAOpnieuwVersturen = nullptr;
};
