#pragma once
// Estimates of a staff member's yearly retirement pension and of the waiting
// allowance during an availability period (TBS), from the lines of service
// that the server computes: each line a stretch of service (assignment,
// interruption or cumulated post) with its real duration, its relative
// duration and its tantième (the fraction of the average salary one year of
// that service earns: 1/50, 1/55 or 1/60).
//
//     TPensioenCalculator calc;
//     calc.PensioenLijnen()->LoadFromDataSet(lijnen);
//     calc.LoopbaanKredietLijnen()->LoadFromDataSet(loopbaankrediet);
//     calc.SetBeroepsVerleden(...); calc.SetGemiddeldLoon(...); ...
//     calc.Calculate();                               // before any result
//     Currency perJaar = calc.Jaarpensioen();
//
// Durations are months, amounts and percentages fixed-point (Currency):
// every sum, product and quotient is rounded to four decimals at once,
// halves to even.

#include "schoolcore_export.h"

#include "classes/Classes.h"
#include "db/Fieldmap.h"
#include "rtl/Currency.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>

class TDataSet;
class TField;

// The tantième denominators 50, 55 and 60.
enum TTantieme : quint8 { t50, T55, T60 };
// Assignment, service interruption, cumulated post.
enum TTypeLijn : quint8 { tlOpdracht, tlDO, tlCumul };
// The bonus taken in full, as half or as quarter.
enum TBonusOpname : quint8 { boVolledig, boHalf, boKwart };

// One value per tantième.
using TAncArray = std::array<Currency, 3>;

// The columns of a line of service.
class SCHOOLCORE_EXPORT TPensioenLijnMap : public TFieldMap
{
public:
    // Raises the dataset's field-not-found error for a missing required
    // column.
    explicit TPensioenLijnMap(TDataSet* dataSet);
    ~TPensioenLijnMap() override;

    void InitFields() override;

    TField* IDField() const { return FIDField; }
    TField* VanField() const { return FVanField; }
    TField* TotField() const { return FTotField; }
    TField* TantiemeField() const { return FTantiemeField; }
    TField* TypeField() const { return FTypeField; }
    TField* OmschrijvingField() const { return FDescrField; }
    TField* DuurField() const { return FDuurField; }
    // nullptr without the column.
    TField* OpmerkingField() const { return FOpmerkingField; }
    TField* VoordeelField() const { return FVoordeelField; }
    // nullptr without the column.
    TField* OpdrachtTeller() const { return FOPdrachtTeller; }
    TField* OpdrachtNoemer() const { return FOPdrachtNoemer; }

private:
    TField* FDescrField = nullptr;
    TField* FVanField = nullptr;
    TField* FTypeField = nullptr;
    TField* FTotField = nullptr;
    TField* FTantiemeField = nullptr;
    TField* FIDField = nullptr;
    TField* FDuurField = nullptr;
    TField* FOpmerkingField = nullptr;
    TField* FVoordeelField = nullptr;
    TField* FOPdrachtTeller = nullptr;
    TField* FOPdrachtNoemer = nullptr;
};

// A line of service.
class SCHOOLCORE_EXPORT TPensioenLijn : public TCollectionItem
{
    QUMO_CLASS(TPensioenLijn)
public:
    TPensioenLijn();
    ~TPensioenLijn() override;

    // The current record of the map's dataset. A tantième other than 50, 55
    // or 60 or an unknown kind of line raises EQumoError.
    void LoadFromFieldMap(const TPensioenLijnMap& f);

    const QString& Omschrijving() const { return FOMschr; }
    void SetOmschrijving(const QString& value) { FOMschr = value; }
    const QDate& Tot() const { return FTot; }
    void SetTot(const QDate& value) { FTot = value; }
    const QDate& Van() const { return FVan; }
    void SetVan(const QDate& value) { FVan = value; }
    TTantieme Tantieme() const { return FTantieme; }
    void SetTantieme(TTantieme value) { FTantieme = value; }
    TTypeLijn TypeLijn() const { return FTypeLijn; }
    void SetTypeLijn(TTypeLijn value) { FTypeLijn = value; }
    // The line's own id (not the collection item's number).
    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    // Real duration in months.
    Currency Duur() const { return FDuur; }
    void SetDuur(Currency value) { FDuur = value; }
    const QString& Opmerking() const { return FOpm; }
    void SetOpmerking(const QString& value) { FOpm = value; }
    // Relative duration in months.
    Currency PensioenVoordeel() const { return FPensioenVoordeel; }
    void SetPensioenVoordeel(Currency value) { FPensioenVoordeel = value; }
    // The assignment's numerator over its denominator; 0 when not given.
    Currency OpdrachtBreuk() const { return FOpdrachtBreuk; }
    void SetOpdrachtBreuk(Currency value) { FOpdrachtBreuk = value; }

private:
    QString FOMschr;
    QDate FTot;
    QDate FVan;
    TTantieme FTantieme = t50;
    TTypeLijn FTypeLijn = tlOpdracht;
    int FID = 0;
    Currency FDuur;
    QString FOpm;
    Currency FPensioenVoordeel;
    Currency FOpdrachtBreuk;
};

class SCHOOLCORE_EXPORT TPensioenLijnen : public TCollectionOf<TPensioenLijn>
{
    QUMO_CLASS(TPensioenLijnen)
public:
    TPensioenLijnen();
    ~TPensioenLijnen() override;

    TPensioenLijn* Lijn(int index) const { return Items(index); }
    TPensioenLijn* AddLijn() { return Add(); }
    // From the first record to the last.
    void LoadFromDataSet(TDataSet& dataset);
    // Replaces the lines by one per record from the map's dataset's current
    // record to its end.
    void LoadFromFieldMap(const TPensioenLijnMap& f);
};

class SCHOOLCORE_EXPORT TPensioenCalculator : public TComponent
{
    QUMO_CLASS(TPensioenCalculator)
public:
    explicit TPensioenCalculator(TComponent* owner = nullptr);
    ~TPensioenCalculator() override;

    // Sums the lines per tantième; run it before reading any result.
    void Calculate();
    // The sums of one tantième: lines that end before the professional-past
    // date, lines that start on or after it; a line across it counts nowhere.
    void CalcTantieme(TTantieme t);

    // Months of one tantième: the part before the professional-past date at
    // its own ratio, or at the better of both ratios when the ratio after it
    // is below 0.8, plus the relative duration after it.
    Currency GetTotaal(TTantieme t) const;
    Currency GetTotaalRelatief(TTantieme t) const;
    Currency GetJaarPensioen() const;
    Currency GetJaarPensioenBegrensd() const;
    // The set career break when above 0, else the computed one.
    Currency GetLoopbaanKrediet() const;
    void GetLoopbaanKredietDuren(Currency& srd, Currency& spv) const;
    Currency CalcLoopbaanKrediet() const;
    QString GetLBKDescr() const;

    const TAncArray& TBV() const { return FTBV; }
    const TAncArray& SBV() const { return FSBV; }
    const TAncArray& TRP() const { return FTRP; }
    const TAncArray& SRP() const { return FSRP; }

    Currency DiplomaBonus() const { return FDB; }
    void SetDiplomaBonus(Currency value) { FDB = value; }
    Currency MilitaireDiensten() const { return FMil; }
    void SetMilitaireDiensten(Currency value) { FMil = value; }
    Currency GemiddeldLoon() const { return FGL; }
    void SetGemiddeldLoon(Currency value) { FGL = value; }
    Currency BegrensFractie() const { return FFrac; }
    void SetBegrensFractie(Currency value) { FFrac = value; }
    Currency LeeftijdsComplement() const { return FLC; }
    void SetLeeftijdsComplement(Currency value) { FLC = value; }
    const QDate& BeroepsVerleden() const { return FBV; }
    void SetBeroepsVerleden(const QDate& value) { FBV = value; }
    TPensioenLijnen* LoopbaanKredietLijnen() const { return FloopbaanKredietLijnen.get(); }
    TPensioenLijnen* PensioenLijnen() const { return FLijnen.get(); }
    Currency MaxPensioen() const { return FMaxPensioen; }
    void SetMaxPensioen(Currency value) { FMaxPensioen = value; }
    Currency PercentLoopbaanKrediet() const { return FPLBK; }
    void SetPercentLoopbaanKrediet(Currency value) { FPLBK = value; }
    TTantieme LoopbaanKredietTantieme() const { return FLBKT; }
    void SetLoopbaanKredietTantieme(TTantieme value) { FLBKT = value; }

    QString LoopbaanKredietDescription() const { return GetLBKDescr(); }
    Currency Jaarpensioen() const { return GetJaarPensioen(); }
    Currency JaarpensioenBegrensd() const { return GetJaarPensioenBegrensd(); }
    Currency LoopbaanKrediet() const { return GetLoopbaanKrediet(); }
    void SetLoopbaanKrediet(Currency value) { FLoopbaanKrediet = value; }

private:
    TAncArray FTBV{};
    TAncArray FSBV{};
    TAncArray FTRP{};
    TAncArray FSRP{};
    Currency FDB;
    Currency FMil;
    Currency FGL;
    Currency FFrac;
    Currency FLC;
    QDate FBV;
    std::unique_ptr<TPensioenLijnen> FloopbaanKredietLijnen;
    std::unique_ptr<TPensioenLijnen> FLijnen;
    Currency FMaxPensioen;
    Currency FPLBK;
    Currency FLoopbaanKrediet;
    TTantieme FLBKT = t50;
};

class SCHOOLCORE_EXPORT TWachtgeldCalculator : public TComponent
{
    QUMO_CLASS(TWachtgeldCalculator)
public:
    explicit TWachtgeldCalculator(TComponent* owner = nullptr);
    ~TWachtgeldCalculator() override;

    // Months of service of one tantième (lines with an assignment fraction).
    Currency DienstAncienniteit(TTantieme tantieme) const;
    // Months of service before the first of the month after the 55th
    // birthday. Without a birth date raises Exception "Geen geboortedatum
    // ingevuld voor berekening bonusperiode.".
    Currency BonusAncienniteit() const;
    // Whole months of bonus.
    int BonusPeriode() const;
    QDate StartDatumBonus(TBonusOpname opname) const;
    Currency WachtgeldBedrag() const;
    // By age on the date: 3 from 58, 5 at 57, 7 at 56, 8 at 55, 0 below.
    Currency WachtgeldBedragPercentage(const QDate& aDate) const;
    Currency BonusBedragWachtgeld(const QDate& aDate) const;

    TPensioenLijnen* Periodes() const { return FPeriodes.get(); }
    const QDate& DatumIngangTBS() const { return FDateTime; }
    void SetDatumIngangTBS(const QDate& value) { FDateTime = value; }
    const QDate& GeboorteDatum() const { return FGeboorteDatum; }
    void SetGeboorteDatum(const QDate& value) { FGeboorteDatum = value; }
    Currency LaatsteLoon() const { return FLaatsteLoon; }
    void SetLaatsteLoon(Currency value) { FLaatsteLoon = value; }

private:
    // 55th birthday; raises without a birth date.
    QDate Verjaardag55() const;

    std::unique_ptr<TPensioenLijnen> FPeriodes;
    QDate FDateTime;
    QDate FGeboorteDatum;
    Currency FLaatsteLoon;
};

namespace Pensioenberekening {

// Months from van to tot: whole years and months, plus the day of tot over
// the days of its month, less the days of van's month before van; each term
// rounded to four decimals.
SCHOOLCORE_EXPORT Currency MaandPeriode(const QDate& van, const QDate& tot);
// Years, months and days (the fraction of a month times 31, cut off).
SCHOOLCORE_EXPORT void MaandenToJaarMaandDag(Currency maanden, quint16& j, quint16& m, quint16& d);
// "%d jaar %d maand %d dagen", or "%d maand %d dagen" without whole years.
SCHOOLCORE_EXPORT QString MaandenToJaarMaandDagStr(Currency maanden);

} // namespace Pensioenberekening
