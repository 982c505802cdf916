/*
 * Declares two forms around the same institution and period choice: one built on TQumoDBForm with
 * a pupil grid and a job number of its own, one on TQumoScheduledJobForm that carries its settings
 * as a QVariant. Period choices are numbered 0 and 1, and the Discimusrr functions turn such a
 * number into a begin and an end date.
 */
#pragma once
// Requests the missing national register numbers of pupils at the
// department's pupil register (job 340): the interactive screen lists the
// candidates to tick, the dialog configures the scheduled run.

#include "widgets/Qumodbform.h"
#include "widgets/Scheduledjobform.h"

#include <QDate>
#include <QVariant>

class QAction;
class QPushButton;
class QRadioButton;
class QToolButton;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Discimusrr {

// The period of a choice: 0 the work year, 1 the school year of today.
QDate Begin(int keuze);
QDate Einde(int keuze);

} // namespace Discimusrr

class TGetDiscimusRRForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TGetDiscimusRRForm)
public:
    // The job type, public so that code outside the form can refer to it; FJobID is a separate
    // number for one run.
    static constexpr int JobRijksregisternummers = 340;

    explicit TGetDiscimusRRForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerlingen = nullptr;

    // Gives -1 as long as no job number has been assigned.
    int JobID() const { return FJobID; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    // The index is not checked: only 0 and 1 are valid, because FRBPeriode has two elements.
    QRadioButton* RBPeriode(int keuze) const { return FRBPeriode[keuze]; }
    QToolButton* BActie() const { return FBActie; }
    TQumoDBgrid* GRLeerlingen() const { return FGRLeerlingen; }
    // The value array of job 340 for the current choices.
    QVariant JobData() const;

    void DoOnGetPrintParams(QStringList& params) override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void Voorbereiden();
    void Uitvoeren();
    void Leegmaken();
    void Selecteer(bool selected);
    void SelectieEnabled(bool enabled);
    void UpdateActions();

    int FJobID = -1;
    bool FOpgeruimd = false;
    TField* FSchoolField = nullptr;
    TDataSource* FSchoolSource = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QRadioButton* FRBPeriode[2] = {};
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QToolButton* FBActie = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAUitvoeren = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
};

class TGetLeerlingenDiscRRForm : public TQumoScheduledJobForm
{
    QUMO_FORM_CLASS(TGetLeerlingenDiscRRForm)
public:
    explicit TGetLeerlingenDiscRRForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInstellingen = nullptr;

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QRadioButton* RBAlleenInstelling() const { return FRBAlleen; }
    QRadioButton* RBAlleInstellingen() const { return FRBAlle; }
    QRadioButton* RBPeriode(int keuze) const { return FRBPeriode[keuze]; }
    QPushButton* BOK() const { return FBOK; }

private:
    // Settings travel as one QVariant in both directions, so a change in its layout touches
    // ZetConfig as well.
    QVariant ConfigData() const;
    void ZetConfig(const QVariant& data);
    void KeuzeChange();
    void UpdateOK();

    TQumoLookupEdit* FLEInstelling = nullptr;
    QRadioButton* FRBAlleen = nullptr;
    QRadioButton* FRBAlle = nullptr;
    // The index is the period choice, so the order of the buttons carries meaning. Both elements
    // start as null.
    QRadioButton* FRBPeriode[2] = {};
    QPushButton* FBOK = nullptr;
};
