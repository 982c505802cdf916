#pragma once
// A teacher confirms the attendance of one of his classes half day by half
// day: the month calendar of the class's absence calendar shows the class
// register of the month, a confirmed half day green without its code. The
// teacher confirms a half day as it is ("In&gave OK") or enters the
// absences of its pupils first ("Ing&ave", then "&Verwerken", through
// server job 17); "Halve dag &niet OK" takes a confirmation back. The
// server writes the register only for the user's own classes.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <memory>

class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class TDataSet;
class TDataSource;
class TQumoCalendar;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TRangeManager;
namespace Afwingaverijen {
class TAfwIngaveRijen;
}

// What the register screens share.
namespace Klasregister {

// The calendar's colour lines ("key=colour") from the calendar codes: "WE"
// under two blanks and "VA" under three (silver where their own colour is
// white or the window colour), any other code under itself, then one blank
// in green, the colour of a confirmed half day.
QStringList KleurLijnen(TDataSet& codes);
// One half of a day code as these calendars show it: "WE" two blanks, "VA"
// three.
QString Blanco(const QString& half);

} // namespace Klasregister

class TAfwPerKlasVoorLeerkrachtForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfwPerKlasVoorLeerkrachtForm)
public:
    explicit TAfwPerKlasVoorLeerkrachtForm(QWidget* parent = nullptr);
    ~TAfwPerKlasVoorLeerkrachtForm() override;

    enum TPage { pgSelectie, pgIngave };

    void IngaveOK();
    void Ingave();
    void HalveDagNietOK();
    void Verwerken();
    void Annuleren();

    // One half day chosen: both ends on the same day with the same half.
    bool EenHalveDag() const;
    TPage Page() const;
    int KlasID() const;
    int JobID() const { return FJobID; }
    const QString& KalenderVM() const { return FKalenderVM; }
    const QString& KalenderNM() const { return FKalenderNM; }
    // The register mark of the chosen half day ("x" or "").
    QString RegisterVeld() const;

    TQumoLookupEdit* LEInstelling = nullptr;
    QLabel* LInstellingNaam = nullptr;
    TQumoCustomLookupEdit* LEKlas = nullptr;
    QLabel* LKlasOmschrijving = nullptr;
    QPushButton* BIngaveOK = nullptr;
    QPushButton* BIngave = nullptr;
    QPushButton* BNietOK = nullptr;
    QPushButton* BAnnuleren = nullptr;
    QPushButton* BVerwerken = nullptr;
    QLabel* LTitel = nullptr;
    QLabel* LDatum = nullptr;
    QStackedWidget* PCPages = nullptr;
    QSplitter* SPKalender = nullptr;
    QWidget* PLinks = nullptr;
    QWidget* PRechts = nullptr;
    TQumoCalendar* QCKalender = nullptr;
    TQumoDBgrid* GIngave = nullptr;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoBeforeCreateLinkForm(const TQumoFormLink& link) override;

private:
    void InstellingChange();
    void KlasChange();
    void HerlaadKalender();
    void BouwMaand();
    void LeegMaand();
    void KleurLijnen(TDataSet& codes);
    void Selectie();
    void UpdateActions();
    // Sets or clears the chosen half day's mark and reloads.
    void Markeer(bool bevestigd);
    void ControleerKalender() const;
    void LeesKalenderDag();
    void ToonKolommen();
    void SluitIngave();
    QVariant JobData() const;
    void GelijkeZijpanelen();

    TQumoClientDataSet* CDSMijnKlassen = nullptr;
    TQumoClientDataSet* CDSKlasreg = nullptr;
    TQumoClientDataSet* CDSKalender = nullptr;
    TQumoClientDataSet* CDSKalenderCodes = nullptr;
    TQumoClientDataSet* CDSCodes = nullptr;
    TQumoClientDataSet* CDSKalDag = nullptr;
    TQumoClientDataSet* CDSHoofdstructuren = nullptr;
    TQumoClientDataSet* CDSIngave = nullptr;
    TDataSource* DSMijnKlassen = nullptr;
    TDataSource* DSKalender = nullptr;
    TDataSource* DSKalDag = nullptr;
    TDataSource* DSIngave = nullptr;
    std::unique_ptr<TRangeManager> RangeManager;
    std::unique_ptr<TRangeManager> RangeManagerIngave;
    std::unique_ptr<Afwingaverijen::TAfwIngaveRijen> FRijen;

    int pISID = -1;
    int FSJID = -1;
    int pUserid = -1;
    int FJobID = -1;
    QDate startdag;
    QDate einddag;
    int startuur = 1;
    int einduur = 1;
    QString dagdeelkort;
    QString dagdeel;
    int afwjaar = 0;
    int afwmaand = 0;
    int afwdag = 0;
    int Y = 0;
    int M = 0;
    int D = 0;
    QString FKalenderVM;
    QString FKalenderNM;
    QStringList Map;
    QStringList FKleuren;
    bool FKleuter = false;
    QDate FServerDatum;
};
