#pragma once
// What the two year transfers of pupils share (within one institution and
// to another one): the school years, class groups and pupils of both sides,
// the philosophy of life for pupils going to the first primary year, the
// ticked pupils gathered as rows of job 2 on "Details" and run on "Extra",
// whose remarks are read there; returning to "Details" after a run or
// closing cleans the job. The screen builds its own choice of institution
// and its page of details, and says what a row carries and which jobs run.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>

#include <functional>

class QAction;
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

class TJaarOverdrachtBasisForm : public TQumoDBForm
{
public:
    static constexpr int JobLeerlingInKlas = 2;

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
    // The day the pupils leave their class group and the day they start in
    // the new one.
    virtual QDate VanDatum() const = 0;
    virtual QDate NaarDatum() const = 0;
    void UpdateActions();

protected:
    // The words of a screen: the tick column of the pupils and the class
    // columns of the job rows. `geen`: the id that stands for no class group
    // or institution chosen (a chosen one is larger).
    struct TOpzet
    {
        const char* Aanvinken;
        const char* HuidigeKlas;
        const char* NieuweKlas;
        qint64 Geen;
    };
    TJaarOverdrachtBasisForm(QWidget* parent, const TOpzet& opzet);

    // The parts in the order a screen builds them, its own in between: the
    // lists; the choices of year, class group and philosophy of life; the
    // grids; the actions (with `omkeren` the inverting one too); the pages;
    // last the page "Extra" and the screen's layout.
    void MaakLijsten();
    void MaakKeuzes();
    void MaakGrids();
    void MaakActies(bool omkeren);
    void MaakPaginas();
    void MaakExtra();

    // The institution of a side.
    virtual qint64 Instelling(bool van) const = 0;
    // The list the from side's institution is chosen from.
    virtual TQumoClientDataSet* VanInstellingen() const = 0;
    virtual void JaarGewijzigd(bool van) = 0;
    virtual void KlasgroepGekozen(bool van) = 0;
    // Cleans the job the screen holds and shows "Details" again.
    virtual void CleanHeldJob() = 0;
    // What a job row carries besides the common fields, set by `zet`.
    using TZet = std::function<void(const char* veld, const QVariant& waarde)>;
    virtual void VulRij(TQumoClientDataSet& van, const TZet& zet) = 0;
    // Before a ticked pupil gets his row, and after.
    virtual void VoorRij(TQumoClientDataSet&) {}
    virtual void NaRij() {}
    // Runs the jobs on the gathered rows.
    virtual void VoerUit() = 0;

    void VernieuwKlasgroepen(bool van);
    void VernieuwLeerlingen(bool van);
    void Levensbeschouwing();
    void SelecteerAlles(int hoe);
    void Verzamelen();
    void Verwerken();
    bool CanClose() override;

    // The value of `veld` in the row of `lijst` with `sleutel` `id`; null
    // for a negative id or a closed list.
    static QVariant Veld(TDataSet* lijst, const char* sleutel, qint64 id, const char* veld);
    static TQumoLookupEdit* Keuze(QWidget* owner, const char* naam, TDataSet* lijst, const char* sleutel,
                                  const char* tekst);

    TDataSource* FDSTempInKlas = nullptr;
    TDataSource* FDSVan = nullptr;
    TQumoLookupEdit* FLEVanJaar = nullptr;
    TQumoLookupEdit* FLENaarJaar = nullptr;
    TQumoLookupEdit* FLEVanKlasgroep = nullptr;
    TQumoLookupEdit* FLENaarKlasGroep = nullptr;
    TQumoLookupEdit* FELevensbeschouwing = nullptr;
    QLabel* FLLevensbeschouwing = nullptr;
    TQumoDBgrid* FGRVan = nullptr;
    TQumoDBgrid* FGRNaar = nullptr;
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
    qint64 FVanKlasgroepID;
    qint64 FNaarKlasgroepID;
    int FJobID = -1;
    bool FExecuted = false;
    bool FWissel = false;
    bool FBezig = false;

private:
    TOpzet FOpzet;
};
