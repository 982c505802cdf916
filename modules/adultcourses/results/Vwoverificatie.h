#pragma once
// The model of the verification screen: the participants of one organised
// module variant with their attendance counts around the registration
// moment (R) and the photo moment (F = R + 28 days), the colour prognosis
// of their fundability and the statistics under the grid.
//
//     TVWOLoopbanen loopbanen;
//     loopbanen.SetDataset(&careers);            // owns its field map
//     loopbanen.SetAfwezighedenDataset(&attendance);
//     loopbanen.SetLesmomenten(&lessons);        // TVWOLEsMomenten, not owned
//     loopbanen.SetRegistratieMoment(r);
//     loopbanen.SetFotoMoment(r.addDays(28));
//     loopbanen.SetServerDatum(today);
//     for (careers.First(); !careers.Eof(); careers.Next())
//         loopbanen.Add();
//     loopbanen.CalcStats();
//
// Counts are Currency: a justified absence weighs 0.3, so tenths add up
// exactly. Only what lies on or before the server date counts.

#include "classes/Classes.h"
#include "db/Db.h"
#include "db/Fieldmap.h"
#include "pupils/Vwolesmoment.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class TVWOLoopbanen;

// One calendar month: its first and last day.
class TMonthRange
{
public:
    TMonthRange() = default;
    TMonthRange(const QDate& first, const QDate& last) : First(first), Last(last) {}
    QDate First;
    QDate Last;
};

class TVWOLoopbaanFieldMap : public TFieldMap
{
public:
    explicit TVWOLoopbaanFieldMap(TDataSet* dataSet);
    ~TVWOLoopbaanFieldMap() override;
    void InitFields() override;

    TField* VL_Van = nullptr;
    TField* VL_ID = nullptr;
    TField* LL_Geboortedatum = nullptr;
    TField* LL_Naam = nullptr;
    TField* LL_Voornaam = nullptr;
    TField* VL_FLAGS = nullptr;
    TField* VL_Tot = nullptr;
    TField* VL_STOPZETTINGSDATUM = nullptr;
    TField* VL_PLAATSINGSSTATUS = nullptr;
    TField* VL_ToelatingsVoorwaarde = nullptr;
    TField* VL_VrijstellingBetaling = nullptr;
    TField* VL_VrijstellingHint = nullptr;
    TField* VL_ToelatingsProefResultaat = nullptr;
    TField* VL_ToelatingsProefOpmerking = nullptr;
    TField* VL_MotivatieVrijstelling = nullptr;
    TField* VL_VerificatieBeslissing = nullptr;
    TField* vl_VerificatieMotivering = nullptr;
    TField* LL_ID = nullptr;
};

class TVWOLoopbaanItem : public TCollectionItem
{
    QUMO_CLASS(TVWOLoopbaanItem)
public:
    TVWOLoopbaanItem();
    ~TVWOLoopbaanItem() override;

    TVWOLoopbanen* Loopbanen() const;

    // ReadFromDataset, then ReadAfwezigheden.
    void Initialize();
    // The current row of the career dataset, and its bookmark.
    void ReadFromDataset();
    // The absences of the career and the eight counts.
    void ReadAfwezigheden();
    void RefreshBookmark();
    // Sets or clears the flag and writes VL_FLAGS to the career's row,
    // applied to the provider at once.
    void SetFinancierbaarheid(bool value);
    bool Financierbaarheid() const;
    void UpdateFinancierbaarheid();

    int VL_ID = 0;
    int Vlags = 0;
    QString Naam;
    QString Voornaam;
    QDate Van;
    QDate Tot;
    QDate Stopzettingsdatum;
    QString Plaatsingsstatus;
    QDate Geboortedatum;
    QString ToelatingsVoorwaarde;
    QString VrijstellingBetaling;
    QString VrijstellingHint;
    QString ToelatingsproefOpmerking;
    QString MotivatieVrijstelling;
    QString VerificatieBeslissing;
    QString VerificatieMotivering;
    TBookmark Bookmark = -1;
    int LL_ID = 0;

    Currency AantalAfwezigheden;
    Currency Aantalaanwezigheden;
    Currency AantalAfwVoorReg;
    Currency AantalAanwVoorReg;
    Currency AantalAfwVoorFoto;
    Currency AantalAanwVoorFoto;
    Currency AantalAfwTussenRegEnFoto;
    Currency AantalAanwTussenRegEnFoto;

    TVWOAfwezigheden& Afwezigheden() const { return *FAfwezigheden; }
    // Name and first name are shown italic.
    bool IsGestopt() const;

private:
    std::unique_ptr<TVWOAfwezigheden> FAfwezigheden;
};

enum TLoopbaanStat { csDeelvrijstelling, csVolledigVrij, csGeenVrijStelling, csFinancierbaar, csNietFinancierbaar, csVerif };
using TStatArray = std::array<int, 6>;

class TVWOLoopbanen : public TCollectionOf<TVWOLoopbaanItem>
{
public:
    TVWOLoopbanen();
    ~TVWOLoopbanen() override;

    TDataSet* Dataset() const { return FDataset; }
    // Replaces the field map (nullptr: none).
    void SetDataset(TDataSet* dataSet);
    TVWOLoopbaanFieldMap* VWOLoopbaanFieldmap() const { return FFieldMap.get(); }
    TDataSet* AfwezighedenDataset() const { return FAfwezigheden; }
    void SetAfwezighedenDataset(TDataSet* dataSet) { FAfwezigheden = dataSet; }
    TVWOLEsMomenten* Lesmomenten() const { return FLesmomenten; }
    void SetLesmomenten(TVWOLEsMomenten* lesmomenten) { FLesmomenten = lesmomenten; }
    QDate RegistratieMoment() const { return FRegistratieMoment; }
    void SetRegistratieMoment(const QDate& date) { FRegistratieMoment = date; }
    QDate FotoMoment() const { return FFotoMoment; }
    void SetFotoMoment(const QDate& date) { FFotoMoment = date; }
    QDate ServerDatum() const { return FServerDatum; }
    void SetServerDatum(const QDate& date) { FServerDatum = date; }

    // An item read from the current row of the career dataset; raises a
    // client error without career dataset, field map or attendance.
    TVWOLoopbaanItem* Add();
    TVWOLoopbaanItem* GetVWOLoopbaan(int index) const { return Items(index); }
    void CalcStats();
    int GetStat(TLoopbaanStat stat) const { return FStats[stat]; }
    const TStatArray& Stats() const { return FStats; }

private:
    TDataSet* FDataset = nullptr;
    std::unique_ptr<TVWOLoopbaanFieldMap> FFieldMap;
    TDataSet* FAfwezigheden = nullptr;
    TVWOLEsMomenten* FLesmomenten = nullptr;
    QDate FRegistratieMoment;
    QDate FFotoMoment;
    QDate FServerDatum;
    TStatArray FStats{};
};

namespace Vwoverificatie {

inline constexpr int FotoMomentDagen = 28;

// The background of the column "Financierbaar".
enum class TPrognose { Normaal, ProgFinan, ProgNietFinan, ProgFinanFotom, ProgNietFinanFotom, ProgFinanZelf };
TPrognose Prognose(const TVWOLoopbaanItem& item);
TPrognose Prognose(Currency aanwVoorReg, Currency afwVoorReg, Currency aanwTussen, Currency afwTussen);

// The entries of the registration-month list from `van` to `tot`.
struct TMaand
{
    QString Tekst;
    TMonthRange Bereik;
};
QList<TMaand> Registratiemaanden(const QDate& van, const QDate& tot);

// The three statistics lines (N careers, L the variant's lesson periods).
QStringList Statistieken(int aantal, const TStatArray& stats, int lestijden);
// The lesson-moment line of one lesson moment.
QString LesmomentRegel(const TVWOLoopbanen& loopbanen, const TVWOLesMoment& les);
// "0.#", empty for 0.
QString Aantal(Currency value);

// The ids of the four verification decisions a deviation looks at (-1 when
// the code table lacks one).
struct TBeslissingIDs
{
    int Financierbaar = -1;
    int NietFinancierbaar = -1;
    int NietInschrijfbaar = -1;
    int Onbekend = -1; // "?"
};
// Whether the centre's flag deviates from the decision (`beslissing` -1 or
// 0: none).
bool IsAfwijking(int vlFlags, int beslissing, const TBeslissingIDs& ids);

} // namespace Vwoverificatie
