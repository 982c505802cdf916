#pragma once
// The year transfer to another institution: the pupils of a class group of
// one institution and school year are withdrawn there (job 1, when
// "&Uitschrijven" is ticked), enrolled in the other institution (job 22)
// and placed in its class group of the later year (job 2); job 23 prepares
// the rows of each step from the screen's job rows.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>

class QAction;
class QCheckBox;
class QLabel;
class QTabWidget;
class QWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TLeerlingInstJaarOverdrachtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingInstJaarOverdrachtForm)
public:
    static constexpr int JobLeerlingInKlas = 2;
    static constexpr int JobUitschrijven = 1;
    static constexpr int JobInschrijven = 22;
    static constexpr int JobOverdracht = 23;

    explicit TLeerlingInstJaarOverdrachtForm(QWidget* parent = nullptr);
    ~TLeerlingInstJaarOverdrachtForm() override;

    TQumoClientDataSet* CDSSelectVanIS = nullptr;
    TQumoClientDataSet* CDSSelectNaarIS = nullptr;
    TQumoClientDataSet* CDSSelectVanJaar = nullptr;
    TQumoClientDataSet* CDSSelectNaarJaar = nullptr;
    TQumoClientDataSet* CDSSelectVanKlasGroep = nullptr;
    TQumoClientDataSet* CDSSelectNaarKlasgroep = nullptr;
    TQumoClientDataSet* CDSSelectLeerlingVanKlasGroep = nullptr;
    TQumoClientDataSet* CDSSelectLeerlingNaarKlasGroep = nullptr;
    TQumoClientDataSet* CDSLevensBeschouwing = nullptr;
    TQumoClientDataSet* CDSTempInKlas = nullptr;

    int JobID() const { return FJobID; }
    bool Executed() const { return FExecuted; }
    int VanJaar() const { return FVanJaar; }
    int NaarJaar() const { return FNaarJaar; }
    QDate VanDatum() const;
    QDate NaarDatum() const;
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    void ZetBeginjaren();
    void JaarGewijzigd(bool van);
    void InstellingGekozen(bool van);
    void KlasgroepGekozen(bool van);
    void VernieuwKlasgroepen(bool van);
    void VernieuwLeerlingen(bool van);
    void Levensbeschouwing();
    void Verzamelen();
    void Verwerken();
    void CleanHeldJob();

    TDataSource* FDSTempInKlas = nullptr;
    TQumoLookupEdit* FLEInstellingVan = nullptr;
    TQumoLookupEdit* FLEInstellingNaar = nullptr;
    TQumoLookupEdit* FLEVanJaar = nullptr;
    TQumoLookupEdit* FLENaarJaar = nullptr;
    TQumoLookupEdit* FLEVanKlasgroep = nullptr;
    TQumoLookupEdit* FLENaarKlasGroep = nullptr;
    TQumoLookupEdit* FELevensbeschouwing = nullptr;
    QLabel* FLLevensbeschouwing = nullptr;
    QCheckBox* FCBUitschrijven = nullptr;
    QCheckBox* FCBCopyParams = nullptr;
    QCheckBox* FCBLoopbaaninfo = nullptr;
    TQumoDBgrid* FGRVan = nullptr;
    TQumoDBgrid* FGRJob = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSDetails = nullptr;
    QWidget* FTSExtra = nullptr;
    QAction* FAPlaatsInKlas = nullptr;
    QAction* FAServerJob = nullptr;
    QAction* FAAlleKlassen = nullptr;
    QAction* FAGeenKlassen = nullptr;
    QAction* FAVerwijderUitKlas = nullptr;
    qint64 FVanIS = -1;
    qint64 FNaarIS = -1;
    qint64 FVanKlasgroepID = 0;
    qint64 FNaarKlasgroepID = 0;
    int FVanJaar = 0;
    int FNaarJaar = 0;
    int FJobID = -1;
    bool FExecuted = false;
    bool FWissel = false;
    bool FBezig = false;
};
