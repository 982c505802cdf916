#pragma once
// What the screens that grant one thing to many staff members of an
// institution at once share (a strike day, a remuneration): the server
// proposes the rows as a job ("Voorbereiden"), the user ticks and adjusts
// them, the server makes the records ("Aanmaken"); "Leegmaken" cleans the
// prepared job. The ticks stay in the client until the job runs.
//
//     TDataSource* source = MaakJobLijst(S("DSPStakingInGroep"), S("CDSStakingInGroep"));
//     ... the screen's own choices in top ...
//     MaakKnoppen(topLayout);
//     MaakRaster(top, source);

#include "widgets/Qumodbform.h"

#include <QVariant>

class QAction;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TQumoClientDataSet;
class TQumoDBgrid;

class TGroepJobForm : public TQumoDBForm
{
public:
    ~TGroepJobForm() override;

    TQumoClientDataSet* CDSJob() const { return FJob; }
    // -1 while no job is prepared.
    int JobID() const { return FJobID; }
    // The values of the job data, as last built.
    const QVariantList& JobData() const { return FJobData; }

    virtual void Voorbereiden() = 0;
    virtual void Aanmaken() = 0;
    // Cleans the prepared job, gives the choices back and closes the rows;
    // a failure to clean is raised once the screen is reset.
    void Leegmaken();
    void SelecteerAlles(bool selected);

protected:
    TGroepJobForm(int jobType, QWidget* parent);

    // The job's rows: ticked in J_BOOLEAN1, never added or deleted here.
    TDataSource* MaakJobLijst(const QString& provider, const QString& name);
    // "Voorbereiden" (turning into "Aanmaken"), "Leegmaken", "Selectie
    // alles" and "Selectie niets", as a row of buttons at the end of layout.
    void MaakKnoppen(QVBoxLayout* layout);
    // The grid of the job's rows under the top part: the screen's layout.
    void MaakRaster(QWidget* top, TDataSource* source);
    // The actions that depend on the job and its rows.
    void JobActiesBijwerken();
    // Sends the ticks and changed values that are still in the client.
    void WijzigingenBewaren();
    // Opens the rows of the prepared job.
    void OpenJob();

    virtual void UpdateActions() = 0;
    virtual void KeuzesInschakelen(bool enabled) = 0;
    // The choices as they stand before a job (after Leegmaken).
    virtual void KeuzesLeegmaken() {}

    static constexpr const char* CheckField = "J_BOOLEAN1";

    const int FJobType;
    TQumoClientDataSet* FJob = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNothing = nullptr;
    QToolButton* FBPrepare = nullptr;
    QVariantList FJobData;
    int FJobID = -1;
};
