#pragma once
// The balance overviews of adult education.
//
// "VWO: Cursisten met open saldo": the enrolments of the master's school
// with an open balance in a school year (that of the work date unless
// another is chosen), narrowed on the screen to a location and an enrolment
// period.
// "VWO Hulpschermen: VWO Cursisten met aanpassing te betalen door
// maximumfactuur": the enrolments of the school year of the work date whose
// amounts due the maximum invoice adjusted; "Max. factuur nagaan" has the
// server check every ticked enrolment again (job 318), one after the other.
// "VWO Hulpschermen: Overzicht te betalen op referentienummer": every amount
// due under one accounting reference, typed as its structured payment
// number without signs; amounts the export locked cannot be changed.

#include "db/Db.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOCursistenMetSaldoForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistenMetSaldoForm)
public:
    explicit TVWOCursistenMetSaldoForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCursisten() const { return FCursisten; }
    TQumoClientDataSet* CDSSchooljaren() const { return FSchooljaren; }
    TQumoClientDataSet* CDSVestigingen() const { return FVestigingen; }
    TQumoLookupEdit* Schooljaar() const { return FSchooljaar; }
    TQumoLookupEdit* Vestiging() const { return FVestiging; }
    TQumoDBDateEdit* Van() const { return FVan; }
    TQumoDBDateEdit* Tot() const { return FTot; }
    QPushButton* BLeegmaken() const { return FLeegmaken; }
    TQumoDBgrid* Grid() const { return FGrid; }

    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }

    // The location and date filter on the list; the reversed dates raise.
    void FilterCDS();
    // Opens the list again for the period.
    void ReopenDatasets();
    // "&Leegmaken": no school year, location or dates; the period of the
    // work date again.
    void Leegmaken();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void KiesSchooljaar();
    void OpenVestigingen();
    void UpdateLeegmaken();
    int MasterWaarde(const char* veld) const;

    TQumoClientDataSet* FCursisten = nullptr;
    TDataSource* FDSCursisten = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoLookupEdit* FSchooljaar = nullptr;
    TQumoLookupEdit* FVestiging = nullptr;
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    QPushButton* FLeegmaken = nullptr;
    TQumoDBgrid* FGrid = nullptr;

    QDate FBeginDatum;
    QDate FEindDatum;
    int FVPID = -1;
    QDate FDatumVan;
    QDate FDatumTot;
    int FISID = -1;
    bool FBezig = false;
    TDataSetEventHook FMasterScroll{&TDataSet::AfterScroll};
};

class TVWOCursistenMetAanpassingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistenMetAanpassingForm)
public:
    explicit TVWOCursistenMetAanpassingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCursisten() const { return FCursisten; }
    TQumoDBDateEdit* Vanaf() const { return FVanaf; }
    QPushButton* BFilterToepassen() const { return FFilterToepassen; }
    QPushButton* BFilterLeegmaken() const { return FFilterLeegmaken; }
    QPushButton* BAlles() const { return FAlles; }
    QPushButton* BNiets() const { return FNiets; }
    QPushButton* BNagaan() const { return FNagaan; }
    QProgressBar* Voortgang() const { return FVoortgang; }
    TQumoDBgrid* Grid() const { return FGrid; }
    bool Busy() const { return FBusy; }

    void FilterToepassen();
    void ClearFilter();
    void Selecteer(bool selected);
    // "Max. factuur nagaan": job 318 for every ticked enrolment.
    void MaxFactuurNagaan();
    void UpdateControls();

    // Called before each job of the check (tests look at the screen then).
    std::function<void(int index)> OnVoorJob;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    // The ticks are the screen's own: closing never asks to keep them.
    TCloseQueryResult CloseQuery() override { return TCloseQueryResult::cqDiscard; }
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void Open();

    TQumoClientDataSet* FCursisten = nullptr;
    TDataSource* FDSCursisten = nullptr;
    TQumoDBDateEdit* FVanaf = nullptr;
    QPushButton* FFilterToepassen = nullptr;
    QPushButton* FFilterLeegmaken = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    QPushButton* FNagaan = nullptr;
    QProgressBar* FVoortgang = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    bool FBusy = false;
    TDataSetEventHook FMasterScroll{&TDataSet::AfterScroll};
};

class TVWOOverzichtTeBetalenOpReferentienrForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOOverzichtTeBetalenOpReferentienrForm)
public:
    explicit TVWOOverzichtTeBetalenOpReferentienrForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSTeBetalen() const { return FTeBetalen; }
    QLineEdit* Referentie() const { return FReferentie; }
    QPushButton* BOphalen() const { return FOphalen; }
    QLabel* Totaal() const { return FTotaal; }
    TQumoDBgrid* Grid() const { return FGrid; }
    bool DoExportTX() const { return FDoExportTX; }

    // "&Ophalen": the rows of the typed reference.
    void GetTeBetalenRecordsPerRefnr();
    // "&Ophalen" or "&Leegmaken", as the button stands.
    void OphalenClick();

    // The type texts of this screen (none for 8 and 9).
    static QString TypeTekst(int type);

protected:
    void InitDataModule() override;

private:
    void Leegmaken();
    void CalcTeBetalen(TDataSet& dataSet);
    void UpdateControls();
    bool Vergrendeld() const;

    TQumoClientDataSet* FTeBetalen = nullptr;
    TDataSource* FDSTeBetalen = nullptr;
    QLineEdit* FReferentie = nullptr;
    QPushButton* FOphalen = nullptr;
    QLabel* FTotaal = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    bool FDoExportTX = false;
};
