/*
 * Loads pension lines from a dataset and works out two amounts from such lines: the yearly pension
 * and the waiting allowance. Each line carries a duration, a weighted duration and a tantième, the
 * denominator by which service is divided. For the pension, Calculate first sums the lines per
 * tantième into four totals, and the getters only combine those totals, so it must run again after
 * the lines or the professional-past date change. The waiting-allowance calculator keeps no totals
 * and goes through its periods on each call. Durations are in months, which is why the formulas
 * divide by 12.
 */
#include "staff/Pensioenberekening.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"

#include <algorithm>

namespace {

int Noemer(TTantieme t)
{
    switch (t) {
    case t50:
        return 50;
    case T55:
        return 55;
    case T60:
        return 60;
    }
    // Reached only when t holds a value outside the enumeration; it then counts as 50.
    return 50;
}

constexpr TTantieme AlleTantiemes[] = {t50, T55, T60};

} // namespace

// --- field map ---------------------------------------------------------------------

TPensioenLijnMap::TPensioenLijnMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    // The qualified name spells out which version runs: during construction an override in a
    // derived class could not be reached anyway.
    TPensioenLijnMap::InitFields();
}

TPensioenLijnMap::~TPensioenLijnMap() = default;

void TPensioenLijnMap::InitFields()
{
    TFieldMap::InitFields();
    FDescrField = FieldByName(QStringLiteral("PID_OMSCHRIJVING"));
    FVanField = FieldByName(QStringLiteral("PID_VAN"));
    FTypeField = FieldByName(QStringLiteral("PID_TYPELIJN"));
    FTotField = FieldByName(QStringLiteral("PID_TOT"));
    FTantiemeField = FieldByName(QStringLiteral("PID_TANTIEME"));
    FIDField = FieldByName(QStringLiteral("PID_ID"));
    FDuurField = FieldByName(QStringLiteral("PID_WERKELIJKEDUUR"));
    // Looked up with FindField because the column may be absent. The pointer is then null, and the
    // line loader tests it before use, as it does for PID_OPDRACHTTELLER.
    FOpmerkingField = FindField(QStringLiteral("PID_OPMERKING"));
    FVoordeelField = FieldByName(QStringLiteral("PID_RELATIEVEDUUR"));
    FOPdrachtTeller = FindField(QStringLiteral("PID_OPDRACHTTELLER"));
    FOPdrachtNoemer = FieldByName(QStringLiteral("PID_OPDRACHTNOEMER"));
}

// --- lines -------------------------------------------------------------------------

QUMO_BEGIN_CLASS(TPensioenLijn, TCollectionItem)
    .String("Omschrijving", &TPensioenLijn::Omschrijving, &TPensioenLijn::SetOmschrijving)
    .DateTime("Tot", [](const TPensioenLijn& l) { return Sysutils::QDateToDateTime(l.Tot()); },
              [](TPensioenLijn& l, double v) { l.SetTot(Sysutils::DateTimeToQDate(v)); })
    .DateTime("Van", [](const TPensioenLijn& l) { return Sysutils::QDateToDateTime(l.Van()); },
              [](TPensioenLijn& l, double v) { l.SetVan(Sysutils::DateTimeToQDate(v)); })
    .Enum<TTantieme>("Tantieme", {"t50", "T55", "T60"}, &TPensioenLijn::Tantieme, &TPensioenLijn::SetTantieme)
    .Enum<TTypeLijn>("TypeLijn", {"tlOpdracht", "tlDO", "tlCumul"}, &TPensioenLijn::TypeLijn,
                     &TPensioenLijn::SetTypeLijn)
    .Int("ID", &TPensioenLijn::ID, &TPensioenLijn::SetID)
    .Curr("Duur", &TPensioenLijn::Duur, &TPensioenLijn::SetDuur)
    .String("Opmerking", &TPensioenLijn::Opmerking, &TPensioenLijn::SetOpmerking)
    .Curr("PensioenVoordeel", &TPensioenLijn::PensioenVoordeel, &TPensioenLijn::SetPensioenVoordeel)
    .Curr("OpdrachtBreuk", &TPensioenLijn::OpdrachtBreuk, &TPensioenLijn::SetOpdrachtBreuk)
QUMO_END_CLASS

TPensioenLijn::TPensioenLijn() = default;

TPensioenLijn::~TPensioenLijn() = default;

void TPensioenLijn::LoadFromFieldMap(const TPensioenLijnMap& f)
{
    // Checked first, so a bad line leaves the line as it was.
    const int tantieme = f.TantiemeField()->AsInteger();
    // Only these three values survive the conversion to the enumeration further down; 52, for
    // instance, would otherwise be truncated to 50 without notice.
    if (tantieme != 50 && tantieme != 55 && tantieme != 60)
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldig tantième %d in pensioenlijn %d"),
                                  {tantieme, f.IDField()->AsInteger()});
    const int typeLijn = f.TypeField()->AsInteger();
    if (typeLijn < tlOpdracht || typeLijn > tlCumul)
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldig soort lijn %d in pensioenlijn %d"),
                                  {typeLijn, f.IDField()->AsInteger()});

    // From here on the line is overwritten field by field, so the checks on the record's codes
    // have to stay above this point.
    FID = f.IDField()->AsInteger();
    FVan = f.VanField()->AsDate();
    FTot = f.TotField()->AsDate();
    FOMschr = f.OmschrijvingField()->AsString();
    // Turns the stored number into the enumeration's position: 50 gives 0, 55 gives 1 and 60 gives
    // 2. This relies on the enumerators being numbered in steps of one from t50.
    FTantieme = static_cast<TTantieme>((tantieme - 50) / 5);
    FTypeLijn = static_cast<TTypeLijn>(typeLijn);
    FDuur = f.DuurField()->AsCurrency();
    FOpm = f.OpmerkingField() ? f.OpmerkingField()->AsString() : QString();
    FPensioenVoordeel = f.VoordeelField()->AsCurrency();
    const Currency noemer = f.OpdrachtNoemer()->AsCurrency();
    // When the numerator column is missing or the denominator is 0, the fraction is left
    // untouched, so a new line keeps its initial value.
    if (f.OpdrachtTeller() && noemer != Currency())
        FOpdrachtBreuk = f.OpdrachtTeller()->AsCurrency() / noemer;
}

QUMO_BEGIN_CLASS(TPensioenLijnen, TCollection)
QUMO_END_CLASS

TPensioenLijnen::TPensioenLijnen() = default;

TPensioenLijnen::~TPensioenLijnen() = default;

void TPensioenLijnen::LoadFromDataSet(TDataSet& dataset)
{
    // Rewinds so that all records are read. LoadFromFieldMap itself starts at the current record
    // and leaves the dataset at its end.
    dataset.First();
    const TPensioenLijnMap map(&dataset);
    LoadFromFieldMap(map);
}

void TPensioenLijnen::LoadFromFieldMap(const TPensioenLijnMap& f)
{
    // Read aside first: a bad line leaves the collection as it was.
    TPensioenLijnen gelezen;
    TDataSet* dataset = f.DataSet();
    while (!dataset->Eof()) {
        gelezen.AddLijn()->LoadFromFieldMap(f);
        dataset->Next();
    }
    Clear();
    // Assigning a new collection takes the line out of gelezen, so the next one moves up to index
    // 0 and the count drops until the loop ends. An index that counted up would skip every other
    // line.
    while (gelezen.Count() > 0)
        gelezen.Lijn(0)->SetCollection(this);
}

// --- pension -----------------------------------------------------------------------

QUMO_BEGIN_CLASS(TPensioenCalculator, TComponent)
    .Curr("DiplomaBonus", &TPensioenCalculator::DiplomaBonus, &TPensioenCalculator::SetDiplomaBonus)
    .Curr("MilitaireDiensten", &TPensioenCalculator::MilitaireDiensten, &TPensioenCalculator::SetMilitaireDiensten)
    .Curr("GemiddeldLoon", &TPensioenCalculator::GemiddeldLoon, &TPensioenCalculator::SetGemiddeldLoon)
    .Curr("BegrensFractie", &TPensioenCalculator::BegrensFractie, &TPensioenCalculator::SetBegrensFractie)
    .Curr("LeeftijdsComplement", &TPensioenCalculator::LeeftijdsComplement,
          &TPensioenCalculator::SetLeeftijdsComplement)
    .DateTime("BeroepsVerleden",
              [](const TPensioenCalculator& c) { return Sysutils::QDateToDateTime(c.BeroepsVerleden()); },
              [](TPensioenCalculator& c, double v) { c.SetBeroepsVerleden(Sysutils::DateTimeToQDate(v)); })
    .Curr("MaxPensioen", &TPensioenCalculator::MaxPensioen, &TPensioenCalculator::SetMaxPensioen)
    .Curr("PercentLoopbaanKrediet", &TPensioenCalculator::PercentLoopbaanKrediet,
          &TPensioenCalculator::SetPercentLoopbaanKrediet)
    .Enum<TTantieme>("LoopbaanKredietTantieme", {"t50", "T55", "T60"}, &TPensioenCalculator::LoopbaanKredietTantieme,
                     &TPensioenCalculator::SetLoopbaanKredietTantieme)
    .String("LoopbaanKredietDescription", &TPensioenCalculator::LoopbaanKredietDescription, nullptr)
    .Curr("Jaarpensioen", &TPensioenCalculator::Jaarpensioen, nullptr)
    .Curr("JaarpensioenBegrensd", &TPensioenCalculator::JaarpensioenBegrensd, nullptr)
    .Curr("LoopbaanKrediet", &TPensioenCalculator::LoopbaanKrediet, &TPensioenCalculator::SetLoopbaanKrediet)
QUMO_END_CLASS

TPensioenCalculator::TPensioenCalculator(TComponent* owner)
    : TComponent(owner)
    , FloopbaanKredietLijnen(std::make_unique<TPensioenLijnen>())
    , FLijnen(std::make_unique<TPensioenLijnen>())
{
}

TPensioenCalculator::~TPensioenCalculator() = default;

void TPensioenCalculator::Calculate()
{
    for (TTantieme t : AlleTantiemes)
        CalcTantieme(t);
}

void TPensioenCalculator::CalcTantieme(TTantieme t)
{
    // The totals restart at zero, so calculating twice does not double them.
    FTBV[t] = Currency();
    FSBV[t] = Currency();
    FTRP[t] = Currency();
    FSRP[t] = Currency();
    for (int i = 0; i < FLijnen->Count(); ++i) {
        const TPensioenLijn* lijn = FLijnen->Lijn(i);
        if (lijn->Tantieme() != t)
            continue;
        // The comparisons are strict. With a professional-past date of 1 January 2010, a line
        // ending on 31 December 2009 counts as before and one starting on 1 January 2010 as after.
        // A line ending on 1 January 2010 that began earlier falls in the middle branch.
        if (FBV > lijn->Tot()) {
            FTBV[t] += lijn->Duur();
            FSBV[t] += lijn->PensioenVoordeel();
        } else if (FBV > lijn->Van()) {
            // Across the professional-past date: counted on neither side.
            continue;
        } else {
            FTRP[t] += lijn->Duur();
            FSRP[t] += lijn->PensioenVoordeel();
        }
    }
}

Currency TPensioenCalculator::GetTotaal(TTantieme t) const
{
    const Currency nul;
    // The average weight of the service before the date, and below it the one after. A side
    // without duration gets 0, which avoids dividing by zero.
    const Currency rb = FTBV[t] == nul ? nul : FSBV[t] / FTBV[t];
    const Currency rr = FTRP[t] == nul ? nul : FSRP[t] / FTRP[t];
    Currency deel = FTBV[t];
    // Raw units are ten-thousandths, so the threshold is 0.8. Take 100 months before the date
    // weighing 70, and 50 after it weighing 30: the averages are 0.7 and 0.6, and the result is
    // 100 * 0.7 + 30 = 100. If the later months weighed 45, their average of 0.9 would let the
    // earlier 100 count in full, giving 145.
    if (rr < Currency::FromRaw(8000))
        deel = FTBV[t] * std::max(rb, rr);
    return deel + FSRP[t];
}

Currency TPensioenCalculator::GetTotaalRelatief(TTantieme t) const
{
    const Currency totaal = FTBV[t] + FTRP[t];
    // Without any service in this tantième the ratio is 0 rather than a division by zero.
    if (totaal == Currency())
        return Currency();
    return GetTotaal(t) / totaal;
}

Currency TPensioenCalculator::GetJaarPensioen() const
{
    // The array is indexed by tantième, so the order of the initialisers matters. The diploma
    // bonus is added to the 55 share and military service to the 60 share.
    TAncArray a{GetTotaal(t50), GetTotaal(T55) + FDB, GetTotaal(T60) + FMil};
    const Currency lbk = GetLoopbaanKrediet();
    // The career-break credit joins the tantième chosen for it, and so is divided by that
    // denominator below.
    if (lbk > Currency())
        a[FLBKT] += lbk;
    // With 360 months in tantième 60 and an FGL of 24000, this is 360 / 60 * 2000 = 12000. An FLC
    // of 5 then raises it by 5 percent to 12600.
    const Currency basis = (a[t50] / 50 + a[T55] / 55 + a[T60] / 60) * (FGL / 12);
    return basis + basis * FLC / 100;
}

Currency TPensioenCalculator::GetJaarPensioenBegrensd() const
{
    // The fraction is applied before the ceiling, so the maximum limits the reduced amount. A
    // maximum of 0 means there is no ceiling.
    Currency r = GetJaarPensioen() * FFrac;
    if (FMaxPensioen > Currency() && r > FMaxPensioen)
        r = FMaxPensioen;
    return r;
}

void TPensioenCalculator::GetLoopbaanKredietDuren(Currency& srd, Currency& spv) const
{
    srd = Currency();
    spv = Currency();
    for (int i = 0; i < FloopbaanKredietLijnen->Count(); ++i) {
        const TPensioenLijn* lijn = FloopbaanKredietLijnen->Lijn(i);
        // Weights the duration by the load but never by more than 1: 10 months at 0.5 add 5, and
        // 10 months at 1.2 add 10. The weighted durations in spv are summed as stored.
        if (lijn->OpdrachtBreuk() <= Currency(1))
            srd += lijn->Duur() * lijn->OpdrachtBreuk();
        else
            srd += lijn->Duur();
        spv += lijn->PensioenVoordeel();
    }
}

Currency TPensioenCalculator::CalcLoopbaanKrediet() const
{
    Currency srd;
    Currency spv;
    GetLoopbaanKredietDuren(srd, spv);
    const Currency x = srd * FPLBK / 100;
    // The credit is the lower of two limits. With srd = 60, a percentage of 20 and spv = 15, x is
    // 12 and the result is 12; with spv = 9 it would be 9.
    return std::min(x, spv);
}

Currency TPensioenCalculator::GetLoopbaanKrediet() const
{
    // A positive value that was set by hand wins over the calculation; 0 or less means it is
    // calculated from the lines.
    if (FLoopbaanKrediet > Currency())
        return FLoopbaanKrediet;
    return CalcLoopbaanKrediet();
}

QString TPensioenCalculator::GetLBKDescr() const
{
    Currency srd;
    Currency spv;
    GetLoopbaanKredietDuren(srd, spv);
    // Repeats the calculation of CalcLoopbaanKrediet to show its steps, so both must change
    // together. The text shows the calculated credit even when a value set by hand is in force.
    const Currency x = srd * FPLBK / 100;
    return Sysutils::Format(QStringLiteral("(%8.4f * %5.2f%% = %8.4f > %8.4f ?) -> LBK "), {srd, FPLBK, x, spv})
        + Sysutils::Format(QStringLiteral("%8.4f"), {std::min(x, spv)});
}

// --- waiting allowance -----------------------------------------------------------------

QUMO_BEGIN_CLASS(TWachtgeldCalculator, TComponent)
QUMO_END_CLASS

TWachtgeldCalculator::TWachtgeldCalculator(TComponent* owner)
    : TComponent(owner)
    , FPeriodes(std::make_unique<TPensioenLijnen>())
{
}

TWachtgeldCalculator::~TWachtgeldCalculator() = default;

Currency TWachtgeldCalculator::DienstAncienniteit(TTantieme tantieme) const
{
    Currency result;
    for (int i = 0; i < FPeriodes->Count(); ++i) {
        const TPensioenLijn* lijn = FPeriodes->Lijn(i);
        // Periods with a load of 0 or less do not build up service, whatever their duration.
        if (lijn->OpdrachtBreuk() > Currency() && lijn->Tantieme() == tantieme)
            result += lijn->Duur();
    }
    return result;
}

QDate TWachtgeldCalculator::Verjaardag55() const
{
    // Checked here because StartDatumBonus and BonusAncienniteit both depend on this date and
    // would otherwise go on calculating with an invalid one.
    if (!FGeboorteDatum.isValid())
        throw Exception(QStringLiteral("Geen geboortedatum ingevuld voor berekening bonusperiode."));
    return FGeboorteDatum.addYears(55);
}

Currency TWachtgeldCalculator::BonusAncienniteit() const
{
    const QDate verjaardag = Verjaardag55();
    // The first day of the month after the 55th birthday: a birthday on 15 March 2020 gives 1
    // April 2020. Starting from day 1 keeps addMonths from having to shorten the date.
    const QDate b = QDate(verjaardag.year(), verjaardag.month(), 1).addMonths(1);
    Currency result;
    for (int i = 0; i < FPeriodes->Count(); ++i) {
        const TPensioenLijn* lijn = FPeriodes->Lijn(i);
        if (lijn->OpdrachtBreuk() <= Currency())
            continue;
        // A period that ended before b counts with its stored duration. One that runs across b
        // counts from its start up to, but not including, b, converted from days to months of
        // average length. Later periods add nothing.
        if (b > lijn->Tot())
            result += lijn->Duur();
        else if (b > lijn->Van())
            result += Currency::FromDouble(double(lijn->Van().daysTo(b)) / Dateutils::ApproxDaysPerMonth);
    }
    return result;
}

int TWachtgeldCalculator::BonusPeriode() const
{
    // The factor is 0.065 months of bonus per month of service, and 0.5 is added before rounding.
    // For 120 months this is 7.8 + 0.5 = 8.3, so 8; for 125 it is 8.125 + 0.5 = 8.625, so 9.
    const Currency bonus = BonusAncienniteit() * Currency::FromRaw(650) + Currency::FromRaw(5000);
    return static_cast<int>(CurrencyRounding::Round(bonus));
}

QDate TWachtgeldCalculator::StartDatumBonus(TBonusOpname opname) const
{
    int n = BonusPeriode();
    // Taking up the bonus at half or quarter rate stretches the same number of months over two or
    // four times the period.
    if (opname == boHalf)
        n *= 2;
    else if (opname == boKwart)
        n *= 4;
    const QDate s = Sysutils::IncMonth(FDateTime, -n);
    const int m = s.month();
    const int d = s.day();
    QDate start;
    // Moves the date back to 1 September, 1 April or 1 January. The first two need a date past
    // that day: 2 September gives 1 September, but 1 September itself gives 1 April.
    if (m > 9 || (m == 9 && d > 1))
        start = QDate(s.year(), 9, 1);
    else if (m > 4 || (m == 4 && d > 1))
        start = QDate(s.year(), 4, 1);
    else
        start = QDate(s.year(), 1, 1);
    const QDate verjaardag = Verjaardag55();
    // The bonus may not begin before the 55th birthday. When it would, the birthday's month picks
    // the date instead: 10 May 2020 gives 1 September 2020, and 10 November 2020 gives 1 January
    // 2021.
    if (start >= verjaardag)
        return start;
    const int m55 = verjaardag.month();
    const int y55 = verjaardag.year();
    if (m55 < 4)
        return QDate(y55, 4, 1);
    if (m55 <= 9)
        return QDate(y55, 9, 1);
    return QDate(y55 + 1, 1, 1);
}

Currency TWachtgeldCalculator::WachtgeldBedrag() const
{
    Currency result;
    // Each tantième contributes its years of service times the last salary over its denominator.
    // For 240 months in T55 and a salary of 33000 that is 20 * 33000 / 55 = 12000.
    for (TTantieme t : AlleTantiemes)
        result += DienstAncienniteit(t) / 12 * FLaatsteLoon / Noemer(t);
    return result;
}

Currency TWachtgeldCalculator::WachtgeldBedragPercentage(const QDate& aDate) const
{
    // The result is the percentage taken off the waiting allowance, by age on aDate. It shrinks
    // from 8 at 55 to 3 from 58 on; below 55 nothing is taken off.
    const int leeftijd = Qumoutils::GetLeeftijd(FGeboorteDatum, aDate);
    if (leeftijd >= 58)
        return 3;
    if (leeftijd == 57)
        return 5;
    if (leeftijd == 56)
        return 7;
    if (leeftijd == 55)
        return 8;
    return 0;
}

Currency TWachtgeldCalculator::BonusBedragWachtgeld(const QDate& aDate) const
{
    // An allowance of 12000 at age 56 loses 7 percent and becomes 11160.
    return WachtgeldBedrag() * (Currency(1) - WachtgeldBedragPercentage(aDate) / 100);
}

// --- months ----------------------------------------------------------------------------

namespace Pensioenberekening {

Currency MaandPeriode(const QDate& van, const QDate& tot)
{
    // Counts calendar months first, then adds the part of the last month up to and including tot
    // and removes the days before van. From 16 April to 30 June gives 2 + 30/30 - 15/30 = 2.5.
    // Both days count, so 1 to 31 January is exactly 1.
    Currency result = 12 * (tot.year() - van.year()) + (tot.month() - van.month());
    // Converting to Currency before dividing matters: dividing two integers would drop the
    // fraction.
    result += Currency(tot.day()) / tot.daysInMonth();
    result -= Currency(van.day() - 1) / van.daysInMonth();
    return result;
}

void MaandenToJaarMaandDag(Currency maanden, quint16& j, quint16& m, quint16& d)
{
    const qint64 heel = CurrencyRounding::Trunc(maanden);
    j = static_cast<quint16>(heel / 12);
    m = static_cast<quint16>(heel % 12);
    // The fraction is scaled to 31 days and cut off, so 30.5 months become 2 years, 6 months and
    // 15 days. As a fraction stays below 1, the days do not reach 31. The parts are unsigned, so
    // maanden must not be negative.
    d = static_cast<quint16>(CurrencyRounding::Trunc(CurrencyRounding::Frac(maanden) * 31));
}

QString MaandenToJaarMaandDagStr(Currency maanden)
{
    quint16 j = 0;
    quint16 m = 0;
    quint16 d = 0;
    MaandenToJaarMaandDag(maanden, j, m, d);
    // Years are left out of the text when there are none, while months and days are shown even
    // when they are 0.
    if (j > 0)
        return Sysutils::Format(QStringLiteral("%d jaar %d maand %d dagen"), {j, m, d});
    return Sysutils::Format(QStringLiteral("%d maand %d dagen"), {m, d});
}

} // namespace Pensioenberekening
