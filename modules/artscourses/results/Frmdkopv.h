/*
 * Carries one report run from ticked criteria to printable rows, and keeps the run's state between
 * the steps. Voorbereiden, Uitvoeren and Afdrukken are meant to follow one another, with Leegmaken
 * going back to the start. The private methods react to the choices and keep actions and inputs in
 * line with the step reached.
 */
#pragma once
// "DKO proces-verbaal": the official report of the transition and final
// tests of chosen domains and grades of a school year. Job 260 lists the
// administrative groups of those domains and grades (prepare), then gathers
// the points of the ticked groups' pupils (execute); the rows print as
// "Proces-verbaal".

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

class QAction;
class QCheckBox;
class QTabWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOPVForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOPVForm)
public:
    explicit TDKOPVForm(QWidget* parent = nullptr);

    // The accessors give the form's live objects, so a caller that opens, closes or edits a data
    // set changes the run itself.
    TQumoClientDataSet* CDSDomeinen() const { return FDomeinen; }
    TQumoClientDataSet* CDSGraad() const { return FGraden; }
    TQumoClientDataSet* CDSAdmGroep() const { return FAdmGroep; }
    TQumoClientDataSet* CDSVakken() const { return FVakken; }
    TQumoLookupEdit* LESelectIS() const { return FLESelectIS; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QTabWidget* Tabs() const { return FTabs; }
    QToolButton* BActie() const { return FBActie; }
    int JobID() const { return FJobID; }
    const QVariant& JobData() const { return FJobData; }
    QDate Begindatum() const { return FBegindatum; }
    QDate Einddatum() const { return FEinddatum; }

    // These methods do not test the enabled state of their actions, so a direct caller has to keep
    // to the order itself.
    void Voorbereiden();
    void Uitvoeren();
    void Afdrukken();
    void Leegmaken();
    void AllesSelecteren(bool selecteren);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void InstellingGewijzigd();
    void SchooljaarGewijzigd();
    void Vergrendel(bool vergrendeld);
    void UpdateActies();
    QList<qint64> Aangevinkt(TQumoClientDataSet* lijst) const;

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FDomeinen = nullptr;
    TQumoClientDataSet* FGraden = nullptr;
    TQumoClientDataSet* FAdmGroep = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TDataSource* FDSDomeinen = nullptr;
    TDataSource* FDSGraden = nullptr;
    TDataSource* FDSAdmGroep = nullptr;
    TDataSource* FDSVakken = nullptr;
    TQumoLookupEdit* FLESelectIS = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FTabVoorkeuren = nullptr;
    QWidget* FTabGroepen = nullptr;
    QWidget* FTabVerslag = nullptr;
    TQumoDBgrid* FGRDomeinen = nullptr;
    TQumoDBgrid* FGRGraden = nullptr;
    TQumoDBgrid* FGRAdmGroep = nullptr;
    TQumoDBgrid* FGRVakken = nullptr;
    QCheckBox* FCBOnderscheiding = nullptr;
    QCheckBox* FCBLeerkrachten = nullptr;
    QToolButton* FBActie = nullptr;
    QAction* FAVoorbereiden = nullptr;
    QAction* FAUitvoeren = nullptr;
    QAction* FAAfdrukken = nullptr;
    QAction* FALeegmaken = nullptr;
    QAction* FAAllesSelecteren = nullptr;
    QAction* FANietsSelecteren = nullptr;

    // -1 until the first Voorbereiden; from then on the number stays the same, also after
    // Leegmaken.
    int FJobID = -1;
    // Built in Voorbereiden and passed unchanged when the job is executed and cleaned.
    QVariant FJobData;
    // IS_ID of the row whose SC_ID is in FSCID; -1 when no institution is chosen.
    qint64 FISID = -1;
    qint64 FSCID = -1;
    int FISFlags = 0;
    // First and last day of the chosen year; both are invalid dates without one.
    QDate FBegindatum;
    QDate FEinddatum;
    QStringList SLDomeinen;
    QStringList SLGraden;
};
