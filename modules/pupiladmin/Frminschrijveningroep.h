#pragma once
// Enrols many pupils at once in an institution from the start of a school
// year through server job 22: the user picks the institution, the school
// year and the language of enrolment, selects pupils not enrolled on that
// date, reviews the rows ("&Details") and lets the server enrol them.

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QCheckBox;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TInschrijvenInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TInschrijvenInGroepForm)
public:
    static constexpr int JobInschrijven = 22;

    explicit TInschrijvenInGroepForm(QWidget* parent = nullptr);
    ~TInschrijvenInGroepForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectSchooljaar = nullptr;
    TQumoParamClientDataset* CDSTaalInschrijving = nullptr;
    TQumoClientDataSet* CDSSelectNietIngeschrevenLL = nullptr;
    TQumoClientDataSet* CDSTempInschrijving = nullptr;

    int JobID() const { return FJobID; }
    bool Executed() const { return FExecuted; }
    QDate Inschrijvingsdatum() const { return FDatum; }
    void UpdateActions();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void KiesWerkjaar();
    void SchooljaarGekozen();
    void Filter(bool alleenZonder);
    void Inschrijven();
    void Verwerken();
    void CleanHeldJob();
    void OpenJobTable();

    TDataSource* FDSLeerlingen = nullptr;
    TDataSource* FDSTempInschrijving = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSSelectie = nullptr;
    QWidget* FTSDetails = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoLookupEdit* FLETaal = nullptr;
    QCheckBox* FCBZonderInschrijving = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    TQumoDBgrid* FGRJob = nullptr;
    QAction* FAInschrijven = nullptr;
    QAction* FAServerJob = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;

    int FJobID = -1;
    qint64 FInstelling = -1;
    qint64 FTaal = -1;
    QDate FDatum;
    bool FExecuted = false;
    bool FWissel = false;
};
