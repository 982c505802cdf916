#pragma once
// Moving pupils of a class group to a class group of another institution
// on a date within the running school year: they are withdrawn from the old
// institution (job 1), enrolled in the new one (job 22) and placed in the
// new class group (job 2), job 23 preparing each step; enrolments in the old
// institution that only began on or after the date are then offered for
// removal (the enrolment-removal wizard and job 365). Every step writes
// its result per pupil to the "Logs" tab.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QCheckBox;
class QPlainTextEdit;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLeerlingOverdrachtBinnenSchooljaarForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingOverdrachtBinnenSchooljaarForm)
public:
    static constexpr int JobLeerlingInKlas = 2;
    static constexpr int JobUitschrijven = 1;
    static constexpr int JobInschrijven = 22;
    static constexpr int JobOverdracht = 23;
    static constexpr int JobAnnuleren = 365;

    explicit TLeerlingOverdrachtBinnenSchooljaarForm(QWidget* parent = nullptr);
    ~TLeerlingOverdrachtBinnenSchooljaarForm() override;

    TQumoClientDataSet* CDSSelectIS_van = nullptr;
    TQumoClientDataSet* CDSSelectIS_naar = nullptr;
    TQumoClientDataSet* CDSSelectKlasgroep_van = nullptr;
    TQumoClientDataSet* CDSSelectKlasgroep_naar = nullptr;
    TQumoClientDataSet* CDSSelectLeerlingen_van = nullptr;
    TQumoClientDataSet* CDSSelectLeerlingen_naar = nullptr;
    TQumoClientDataSet* CDSUitTeSchrijvenLeerlingen = nullptr;
    TQumoClientDataSet* CDSLoopbaanCount = nullptr;
    TQumoClientDataSet* CDSInschrijving = nullptr;

    // Shows the warning dialog and the removal wizard modally (tests answer).
    std::function<int(TQumoForm& dialog)> ShowDialog;
    // Called with the job rows as they were built, before the question.
    std::function<void(TQumoClientDataSet& rijen)> OnRijenGebouwd;

    int JobID() const { return FJobID; }
    QDate Overdrachtsdatum() const { return FDatum; }
    QStringList Log() const { return FLog; }
    // The day before the transfer; in July or August 30 June.
    static QDate Werkdatum(const QDate& overdracht);
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoAfterCreateFormEvent() override;
    bool CanClose() override;

private:
    void DatumGewijzigd();
    void InstellingGekozen(bool van);
    void KlasgroepGekozen(bool van);
    void VulParams(TQumoClientDataSet* dataSet, bool van);
    void SluitLeerlingen(bool van);
    void Verwerken();
    void BouwRijen();
    void Stappen();
    int LogRijen(const std::function<bool(TDataSet&)>& welke, bool waarschuwing, int* waarschuwingen);
    void Stap4();
    void Titel(const QString& titel);
    void Regel(const QString& naam, const QString& uitkomst, const QString& opmerking = QString());
    void Reset();
    void CleanHeldJob();
    void ExportLogs();

    TQumoDBDateEdit* FDEDatumOverdracht = nullptr;
    TQumoLookupEdit* FLEInstellingVan = nullptr;
    TQumoLookupEdit* FLEInstellingNaar = nullptr;
    TQumoLookupEdit* FLEKlasgroepVan = nullptr;
    TQumoLookupEdit* FLEKlasgroepNaar = nullptr;
    QCheckBox* FCBSelecteerAlle = nullptr;
    QCheckBox* FCBANGAN = nullptr;
    QCheckBox* FCBLevensbeschouwing = nullptr;
    QCheckBox* FCBLoopbaaninfo = nullptr;
    QPlainTextEdit* FMLogs = nullptr;
    QTabWidget* FPages = nullptr;
    QAction* FAVerwerken = nullptr;
    QAction* FASelecteerAlle = nullptr;
    QAction* FAExportLogs = nullptr;
    qint64 FVanIS = -1;
    qint64 FNaarIS = -1;
    QDate FDatum;
    int FJobID = -1;
    bool FExecuted = false;
    bool FBezig = false;
    bool FEersteStap = true;
    QStringList FLog;
};
