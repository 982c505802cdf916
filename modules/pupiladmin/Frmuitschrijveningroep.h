#pragma once
// Withdraws many pupils at once through server job 1: the pupils of one
// class on the last day of a school year ("&Per klas"), or the pupils of
// an institution without a career in a school year on 30 June before it
// ("&Geen loopbaan"). Only one of the two tabs feeds the job at a time.
// On request the department's register is asked first, per pupil, for his
// later enrolments in other schools (jobs 409 and 447).

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QCheckBox;
class QTabWidget;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TUitschrijvenInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TUitschrijvenInGroepForm)
public:
    static constexpr int JobUitschrijven = 1;
    static constexpr int JobDiscimusLive = 409;
    static constexpr int JobSchoolloopbanen = 447;
    // The tabs that can feed the job.
    static constexpr int TabPerKlas = 0;
    static constexpr int TabGeenLoopbaan = 1;

    explicit TUitschrijvenInGroepForm(QWidget* parent = nullptr);
    ~TUitschrijvenInGroepForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
    TQumoClientDataSet* CDSSelectISGeenLB = nullptr;
    TQumoClientDataSet* CDSGetSCID = nullptr;
    TQumoClientDataSet* CDSSelectSchooljaar = nullptr;
    TQumoClientDataSet* CDSSelectKlas = nullptr;
    TQumoClientDataSet* CDSSelectIngeschrevenKlasleerlingen = nullptr;
    TQumoClientDataSet* CDSSelectSchooljaarGeenLB = nullptr;
    TQumoClientDataSet* CDSNietMeerIngeschrevenLeerlingen = nullptr;
    TQumoClientDataSet* CDSTempUitschrijving = nullptr;

    int JobID() const { return FJobID; }
    int RaadpleegJobID() const { return FRaadpleegJobID; }
    bool Executed() const { return FExecuted; }
    int JobTab() const { return FJobTab; }
    QDate Uitschrijfdatum() const { return FDatum; }
    QDate UitschrijfdatumGeenLB() const { return FDatumGeenLB; }
    void UpdateActions();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    void BuildPerKlas(QWidget* page);
    void BuildGeenLoopbaan(QWidget* page);
    void KiesWerkjaar();
    void SchooljaarGekozen();
    void SchooljaarGeenLBGekozen();
    void VulKlasParams(TQumoClientDataSet* dataSet);
    void VernieuwKlassen();
    void VernieuwLeerlingen();
    void Ophalen();
    void Leegmaken();
    int ActieveTab() const;
    TQumoDBgrid* ActiefGrid() const;
    TQumoClientDataSet* ActieveLijst() const;
    void Voorbereiden();
    void VoegRijToe(int tab);
    int School(qint64 instelling);
    void Verwerken();
    void Raadplegen();
    void CleanHeldJob(bool details);
    void OpenJobTable();
    void TabGewisseld(int index);

    TDataSource* FDSKlasLeerlingen = nullptr;
    TDataSource* FDSGeenLB = nullptr;
    TDataSource* FDSTempUitschrijving = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSPerKlas = nullptr;
    QWidget* FTSGeenLB = nullptr;
    QWidget* FTSDetails = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoLookupEdit* FLEKlas = nullptr;
    TQumoLookupEdit* FLEInstellingGeenLB = nullptr;
    TQumoLookupEdit* FLESchooljaarGeenLB = nullptr;
    TQumoDBgrid* FGRKlasLeerlingen = nullptr;
    TQumoDBgrid* FGRGeenLB = nullptr;
    TQumoDBgrid* FGRJob = nullptr;
    QCheckBox* FCBDiscimus = nullptr;
    QAction* FAUitschrijven = nullptr;
    QAction* FAServerJob = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
    QAction* FAOphalen = nullptr;

    int FJobID = -1;
    int FRaadpleegJobID = -1;
    qint64 FInstelling = -1;
    qint64 FInstellingGeenLB = -1;
    qint64 FKlas = -1;
    QDate FDatum;
    QDate FDatumGeenLB;
    bool FExecuted = false;
    int FJobTab = -1;
    bool FOpgehaald = false;
    bool FWissel = false;
};
