#pragma once
// The year transfer within one institution: the pupils of a class group of
// one school year go, through server job 2, into a class group of a later
// school year. The user ticks pupils on "Details", adds them as job rows
// ("&Plaats In Klas"), lets the server place them ("Ver&werken") and reads
// its remarks on "Extra"; returning to "Details" or closing cleans the job.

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

namespace Jaaroverdracht {

// Adds the calculated class-group fields KG_KGKLCODE and
// KG_KGKLOmschrijving (shown class groups or only the classes).
void KlasgroepVelden(TQumoClientDataSet* dataSet);
// Whether the pupils go from nursery school to the first primary year.
bool NaarEersteLeerjaar(const QString& vanHS, const QString& naarHS, const QString& naarLJ);
// The answer a remark of job 2 counts as an error.
bool IsFout(const QString& opmerking);
void ZetParam(TQumoClientDataSet* dataSet, const QString& naam, const QVariant& waarde);

} // namespace Jaaroverdracht

class TLeerlingJaarOverdrachtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingJaarOverdrachtForm)
public:
    static constexpr int JobLeerlingInKlas = 2;

    explicit TLeerlingJaarOverdrachtForm(QWidget* parent = nullptr);
    ~TLeerlingJaarOverdrachtForm() override;

    TQumoClientDataSet* CDSSelectIS = nullptr;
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
    QDate VanDatum() const { return FVanDatum; }
    QDate NaarDatum() const { return FNaarDatum; }
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool AllowsPrint() const override;
    bool CanClose() override;

private:
    void ZetBeginjaren();
    void JaarGewijzigd(bool van);
    void InstellingGekozen();
    void KlasgroepGekozen(bool van);
    void VernieuwKlasgroepen(bool van);
    void VernieuwLeerlingen(bool van);
    void Levensbeschouwing();
    void Verzamelen();
    void Verwerken();
    void CleanHeldJob();
    void SelecteerAlles(int hoe);

    TDataSource* FDSTempInKlas = nullptr;
    TDataSource* FDSVan = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEVanJaar = nullptr;
    TQumoLookupEdit* FLENaarJaar = nullptr;
    TQumoLookupEdit* FLEVanKlasgroep = nullptr;
    TQumoLookupEdit* FLENaarKlasGroep = nullptr;
    TQumoLookupEdit* FELevensbeschouwing = nullptr;
    QLabel* FLVanJaar = nullptr;
    QLabel* FLNaarJaar = nullptr;
    QLabel* FLLevensbeschouwing = nullptr;
    QCheckBox* FCBKeepVK = nullptr;
    TQumoDBgrid* FGRVan = nullptr;
    TQumoDBgrid* FGRJob = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FTSDetails = nullptr;
    QWidget* FTSExtra = nullptr;
    QAction* FAPlaatsInKlas = nullptr;
    QAction* FAServerJob = nullptr;
    QAction* FAAlleKlassen = nullptr;
    QAction* FAGeenKlassen = nullptr;
    QAction* FAOmkeren = nullptr;
    QAction* FAVerwijderUitKlas = nullptr;
    qint64 FInstellingID = -1;
    qint64 FVanKlasgroepID = -1;
    qint64 FNaarKlasgroepID = -1;
    QDate FVanDatum;
    QDate FNaarDatum;
    int FJobID = -1;
    bool FExecuted = false;
    bool FWissel = false;
    bool FBezig = false;
};
