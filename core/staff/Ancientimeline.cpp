/*
 * Turns a staff member's assignments and interruptions into counted seniority days. A
 * TAncienTimeLine holds consecutive periods whose items are the assignments and interruptions
 * running in them; TJaarTimeline links those periods into calendar or school years. A calculation
 * called on the year timeline runs down through its years to TPeriodeAncien::Bereken, which stores
 * load and days in the period. The getters then add up again, with the year limit applied on the
 * way. The order matters: spread the interruption budget, fill the years, set factor and limit,
 * calculate, and only then read the sums.
 */
#include "staff/Ancientimeline.h"

#include "types/Admtypes.h"
#include "types/Dbchecks.h"

#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"

#include <cmath>
#include <optional>

namespace {

// Serves the display texts only; no calculation depends on it.
QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(QStringLiteral("ddddd"), date);
}

// Whole days from start to end, both counted (negative spans as they come).
qint64 DagenVan(const TQumoPeriode& periode)
{
    // A period with a missing start or end counts as 0 days.
    if (!periode.GetStart().isValid() || !periode.GetEnd().isValid())
        return 0;
    // daysTo leaves out the first day, hence the + 1: 1 to 30 September gives 29 + 1 = 30.
    return periode.GetStart().daysTo(periode.GetEnd()) + 1;
}

// The load fraction tests compare the single-precision sum with the double
// constant, as they always have: a load of exactly 0.499 stored in single
// precision lies just above 0.499 and counts as full.
constexpr double HalftijdsGrens = 0.499;

bool IsHalftijds(float uren)
{
    return double(uren) < HalftijdsGrens;
}

// The exact complement of IsHalftijds, so a period whose days were not halved in CalcFactorDagen
// is also one that earns its year the full limit in SomMetLimiet.
bool IsMinstensHalftijds(float uren)
{
    return double(uren) >= HalftijdsGrens;
}

} // namespace

// --- TPeriodeDienstOnderbreking ------------------------------------------------

TPeriodeDienstOnderbreking::~TPeriodeDienstOnderbreking() = default;

void TPeriodeDienstOnderbreking::Assign(const TQumoPeriode& source)
{
    TQumoPeriode::Assign(source);
    // A source of another period class hands over only what the base class copies; the fields
    // below then keep their values. The other Assign methods here follow the same pattern.
    if (const auto* bron = dynamic_cast<const TPeriodeDienstOnderbreking*>(&source)) {
        Code = bron->Code;
        Omschrijving = bron->Omschrijving;
        InMutualiteit = bron->InMutualiteit;
        AlleenAmbt = bron->AlleenAmbt;
    }
}

QString TPeriodeDienstOnderbreking::GetAsstring() const
{
    // The code is padded to three digits, so code 3 reads as 003.
    const QString format = InMutualiteit ? QStringLiteral("DO %s (%.3d) in mutualiteit %s - %s")
                                         : QStringLiteral("DO %s (%.3d)  %s - %s");
    QString result = Sysutils::Format(format, {Omschrijving, Code, KorteDatum(GetStart()), KorteDatum(GetEnd())});
    // Zero or less means the interruption is not tied to one office.
    if (AlleenAmbt > 0)
        result += QStringLiteral(" voor ambt ") + QString::number(AlleenAmbt);
    return result;
}

// --- TPeriodeDOOP ----------------------------------------------------------------

TPeriodeDOOP::~TPeriodeDOOP() = default;

void TPeriodeDOOP::Assign(const TQumoPeriode& source)
{
    TPeriodeDienstOnderbreking::Assign(source);
    if (const auto* bron = dynamic_cast<const TPeriodeDOOP*>(&source)) {
        Uren = bron->Uren;
        Opdracht = bron->Opdracht;
    }
}

// --- TPeriodeOpdracht ------------------------------------------------------------

TPeriodeOpdracht::~TPeriodeOpdracht() = default;

// Expects the item at this index to be a TPeriodeDOOP and reports an error for any other class,
// whereas Bereken skips the items it does not want.
TPeriodeDOOP* TPeriodeOpdracht::GetDienstonderbreking(int index) const
{
    auto* doop = dynamic_cast<TPeriodeDOOP*>(GetItem(index));
    if (!doop)
        Qumoutils::RaiseQumoError(QStringLiteral("Invalid type cast"));
    return doop;
}

// Copies the descriptive fields but not the period's dates and items, nor the fields that Assign
// adds itself. Bereken reads two of those, Tot and VevoATeltMee, so a copy meant for calculation
// has to go through Assign.
void TPeriodeOpdracht::CopyFrom(const TPeriodeOpdracht& opdr)
{
    ATO = opdr.ATO;
    Uren = opdr.Uren;
    TotaalUren = opdr.TotaalUren;
    Ambt = opdr.Ambt;
    Vak = opdr.Vak;
    School = opdr.School;
    Inst = opdr.Inst;
    IM = opdr.IM;
    SG = opdr.SG;
    OV = opdr.OV;
    HS = opdr.HS;
    Vevo = opdr.Vevo;
    IsVOVak = opdr.IsVOVak;
    IMtype = opdr.IMtype;
    AmbtCode = opdr.AmbtCode;
    VakCode = opdr.VakCode;
    VakOmschrijving = opdr.VakOmschrijving;
    bekwaamheidsbewijs = opdr.bekwaamheidsbewijs;
    SchoolOmschrijving = opdr.SchoolOmschrijving;
    SCCode = opdr.SCCode;
    ISCode = opdr.ISCode;
    IMCode = opdr.IMCode;
    SGCode = opdr.SGCode;
    PersoneelsCategorie = opdr.PersoneelsCategorie;
    UitsluitingAmbt = opdr.UitsluitingAmbt;
}

void TPeriodeOpdracht::Assign(const TQumoPeriode& source)
{
    TQumoPeriode::Assign(source);
    if (const auto* bron = dynamic_cast<const TPeriodeOpdracht*>(&source)) {
        CopyFrom(*bron);
        Opleiding = bron->Opleiding;
        Module = bron->Module;
        Ambt5OV23Samen = bron->Ambt5OV23Samen;
        VakVerplicht = bron->VakVerplicht;
        VO = bron->VO;
        VevoATeltMee = bron->VevoATeltMee;
        DVID = bron->DVID;
        AncAmbt = bron->AncAmbt;
        Van = bron->Van;
        Tot = bron->Tot;
    }
}

QString TPeriodeOpdracht::GetAsstring() const
{
    QString result = TQumoPeriode::GetAsstring();
    // The load goes in before the last character of the base text, so this counts on that text not
    // being empty.
    result.insert(result.size() - 1, Sysutils::Format(QStringLiteral(" %f/%f"), {Uren, TotaalUren}));
    // The id in Vak decides whether there is a course; the text itself shows VakCode.
    if (Vak <= 0)
        result += Sysutils::Format(QStringLiteral(" Ambt %d ATO %d"), {AmbtCode, int(ATO)});
    else
        result += Sysutils::Format(QStringLiteral(" Ambt %d (Vak %d) ATO %d"), {AmbtCode, VakCode, int(ATO)});
    result += Sysutils::Format(QStringLiteral("(%s/%s/%s/%s)"), {SCCode, ISCode, IMCode, SGCode});
    result += Vevo ? QStringLiteral(" VEVO") : QStringLiteral(" Geen VEVO");
    if (AmbtCode == 4 || AmbtCode == 6)
        result += Sysutils::Format(QStringLiteral(" [hs %d, OV%d]"), {HS, OV});
    return result;
}

// --- TPeriodeAncien --------------------------------------------------------------

TPeriodeAncien::~TPeriodeAncien() = default;

// The results are copied along with the inputs, so the copy reports the same days without a new
// calculation.
void TPeriodeAncien::Assign(const TQumoPeriode& source)
{
    TQumoPeriode::Assign(source);
    if (const auto* bron = dynamic_cast<const TPeriodeAncien*>(&source)) {
        FFactor = bron->FFactor;
        FDagenAantal = bron->FDagenAantal;
        FDagenTotaal = bron->FDagenTotaal;
        FDagenEffectief = bron->FDagenEffectief;
        FEffInDO = bron->FEffInDO;
        Uren = bron->Uren;
        UrenVO = bron->UrenVO;
    }
}

QString TPeriodeAncien::GetAsstring() const
{
    // Bereken leaves exactly 0 when nothing counted or when an interruption wiped out the load, so
    // comparing with zero is enough. The text then shows the calendar days.
    if (Uren == 0.0f) {
        return Sysutils::Format(QStringLiteral("%g dagen zonder opdrachten,  %s - %s"),
                                {FDagenTotaal, KorteDatum(GetStart()), KorteDatum(GetEnd())});
    }
    // A half-time load rarely adds up to 0.5 exactly (7/22 + 4/22 ...): the
    // loads close to it read as half-time.
    qint64 tienduizendsten = qint64(std::nearbyint(double(Uren) * 10000.0));
    // Both bounds are exclusive: 4991 to 5009 become 5000, while 4990 and 5010 stay as they are.
    if (tienduizendsten > 4990 && tienduizendsten < 5010)
        tienduizendsten = 5000;
    // The word comes from the load itself and not from the rounded figure. A load of 0.4995 is
    // shown as 5000/10000 and reads voltijds, in line with CalcFactorDagen, which does not halve
    // its days.
    return Sysutils::Format(QStringLiteral("%g dagen,  %s - %s %s (%d/10000), %g dagen met factor %1.1f"),
                            {FDagenEffectief, KorteDatum(GetStart()), KorteDatum(GetEnd()),
                             IsHalftijds(Uren) ? QStringLiteral("halftijds") : QStringLiteral("voltijds"),
                             tienduizendsten, FDagenTotaal, FFactor});
}

// Days after halving and factor, including days under an interruption that does not count as
// service. The value is the one stored by the last calculation.
Currency TPeriodeAncien::GetDagenAantal() const
{
    return FDagenAantal;
}

// Equal to GetDagenAantal, except that it is 0 when an interruption left the period without
// service.
Currency TPeriodeAncien::GetDagenEffectief() const
{
    return FDagenEffectief;
}

// Calendar days of the period, whatever the load; they are set even when the other two counts are
// 0.
Currency TPeriodeAncien::GetDagenTotaal() const
{
    return FDagenTotaal;
}

// Only stores the factor; the day counts change at the next calculation.
void TPeriodeAncien::SetFactor(Currency value)
{
    FFactor = value;
}

// Passes no bounds: metGrenzen is false, so the invalid dates are never compared.
void TPeriodeAncien::BerekenDienstAncienniteit()
{
    Bereken(TSoort::DienstAncienniteit, 0, QDate(), QDate(), false, {});
}

// Only periods that start from start to eind, both included, can count.
void TPeriodeAncien::BerekenADD(int voorSG, const QDate& start, const QDate& eind)
{
    Bereken(TSoort::ADD, voorSG, start, eind, true, {});
}

void TPeriodeAncien::BerekenADDVOVak(int voorSG, const QDate& start, const QDate& eind)
{
    Bereken(TSoort::ADDVOVak, voorSG, start, eind, true, {});
}

void TPeriodeAncien::BerekenVBSG(int voorSG, const QDate& start, const QDate& eind)
{
    Bereken(TSoort::VBSG, voorSG, start, eind, true, {});
}

// The 0 for voorSG has no effect, because this kind does not look at SG.
void TPeriodeAncien::BerekenVBIM(const QDate& start, const QDate& eind)
{
    Bereken(TSoort::VBIM, 0, start, eind, true, {});
}

// The four dates share one type, so swapped arguments compile without complaint and apply the
// wrong age threshold.
void TPeriodeAncien::BerekenTBS(const QDate& gebDat25, const QDate& gebDat24, const QDate& gebDat23,
                                const QDate& gebDat21)
{
    Bereken(TSoort::TBS, 0, QDate(), QDate(), false, {gebDat25, gebDat24, gebDat23, gebDat21});
}

namespace {

// The birthday from which service counts towards availability: it depends on
// the function's staff category and the main structure. None: the assignment
// does not count.
std::optional<QDate> TBSLeeftijdsDatum(const TPeriodeOpdracht& a, const QDate& gebDat25, const QDate& gebDat24,
                        const QDate& gebDat23, const QDate& gebDat21)
{
    const QString& c = a.PersoneelsCategorie;
    const QString hs = QString::number(a.HS);
    // Categories 03 and 17 depend on the main structure: HSIsBasis leads to the 21 date,
    // HSIsMiddelbaar or HSIsSocialePromotie to the 24 date, and anything else to no date.
    const bool cat03of17 = c == QLatin1String("03") || c == QLatin1String("17");
    if (c == QLatin1String("06") || c == QLatin1String("13") || c == QLatin1String("07") || c == QLatin1String("11")
        || c == QLatin1String("02") || (cat03of17 && Admtypes::HSIsBasis(hs)))
        return gebDat21;
    // Category 09 is split by office code: these three take the 23 date, three others take the 25
    // date further down, and the remaining codes do not count.
    if (c == QLatin1String("09") && (a.AmbtCode == 142 || a.AmbtCode == 144 || a.AmbtCode == 249))
        return gebDat23;
    if (cat03of17 && (Admtypes::HSIsMiddelbaar(hs) || Admtypes::HSIsSocialePromotie(hs)))
        return gebDat24;
    if (c == QLatin1String("10") || c == QLatin1String("12") || c == QLatin1String("19")
        || (c == QLatin1String("09") && (a.AmbtCode == 141 || a.AmbtCode == 169 || a.AmbtCode == 199)))
        return gebDat25;
    return std::nullopt;
}

// How strictly interruptions are treated. E1 (ADD, ADDVOVak) lets the listed codes count within
// the budget, with date windows for 46 and 47. E2 (VBSG, VBIM) does the same without those
// windows, so 46 and 47 are not service there. E3 (service seniority, TBS) knows only the
// interruptions that wipe out the whole period.
enum class TDORegel : quint8 { E1, E2, E3 };

// What an interruption does to the period: stop (true) or set gepresteerd.
bool PasDORegelToe(TDORegel regel, const TPeriodeDienstOnderbreking& d, bool effectiefInDO, bool& gepresteerd)
{
    // Holds under all three rules: the caller drops the whole load, so the period gives no days at
    // all.
    if (d.InMutualiteit || d.Code == 61)
        return true;
    // Other interruptions leave gepresteerd true here, so the days remain effective.
    if (regel == TDORegel::E3)
        return false;
    // These codes are service only as far as SetEffectiefInDO gave the period budget. The flag is
    // assigned, not combined, so with several interruptions the one handled last decides.
    if (d.Code == 3 || d.Code == 109 || d.Code == 113) {
        gepresteerd = effectiefInDO;
    } else if (regel == TDORegel::E1 && (d.Code == 46 || d.Code == 47)) {
        // The corona-crisis leave counts as service within these windows only.
        if (d.GetStart() >= QDate(2020, 3, 16) && d.GetEnd() <= QDate(2020, 6, 30))
            gepresteerd = effectiefInDO;
        else if (d.Code == 46 && d.GetStart() >= QDate(2020, 7, 1) && d.GetEnd() <= QDate(2021, 6, 30))
            gepresteerd = effectiefInDO;
        else
            gepresteerd = false;
    } else {
        // The period keeps its days in GetDagenAantal but gives none in GetDagenEffectief.
        gepresteerd = false;
    }
    return false;
}

} // namespace

// Adds up the load of the assignments that count for this kind, lets interruptions reduce or
// cancel it, and leaves the days to CalcFactorDagen. Load and days are rebuilt on every call, so a
// period can be calculated again for another kind. FFactor and FEffInDO are inputs and must be set
// beforehand.
void TPeriodeAncien::Bereken(TSoort soort, int voorSG, const QDate& start, const QDate& eind, bool metGrenzen,
                             const TTBSDatums& tbs)
{
    const QDate sye = Dbchecks::GetSchooljaarEndFrom(GetStart());
    FDagenTotaal = Currency(DagenVan(*this));
    Uren = 0.0f;
    Currency urenFactor;
    Currency urenGeenFactor;
    bool gepresteerd = true;

    // Only the start is tested, so a period running past eind counts in full unless the timeline
    // was cut there. Outside the bounds the loop is skipped, the load stays 0 and no days are
    // counted, though FDagenTotaal is still filled.
    const bool buitenGrenzen = metGrenzen && (GetStart() < start || GetStart() > eind);
    const TDORegel regel = (soort == TSoort::ADD || soort == TSoort::ADDVOVak) ? TDORegel::E1
                           : (soort == TSoort::VBSG || soort == TSoort::VBIM) ? TDORegel::E2
                                                                              : TDORegel::E3;

    // Assignments and interruptions come mixed, in list order; the result of a cancelling
    // interruption is the same wherever it stands, because it clears what was added and ends the
    // loop.
    for (int i = GetItemCount() - 1; i >= 0 && !buitenGrenzen; --i) {
        TQumoPeriode* item = GetItem(i);
        if (auto* a = dynamic_cast<TPeriodeOpdracht*>(item)) {
            bool telt = false;
            bool factorTest = false;
            switch (soort) {
            case TSoort::ADD:
                telt = a->ATO < 3 && a->SG == voorSG && !a->UitsluitingAmbt;
                break;
            case TSoort::ADDVOVak:
                telt = a->ATO < 3 && a->SG == voorSG && !a->UitsluitingAmbt && (a->IsVOVak || a->VevoATeltMee);
                break;
            case TSoort::VBSG:
                telt = a->ATO < 3 && a->SG == voorSG;
                break;
            case TSoort::VBIM:
                telt = a->ATO < 3;
                break;
            case TSoort::DienstAncienniteit:
                telt = true;
                break;
            case TSoort::TBS:
                if (a->Vevo) {
                    const std::optional<QDate> x =
                        TBSLeeftijdsDatum(*a, tbs.GebDat25, tbs.GebDat24, tbs.GebDat23, tbs.GebDat21);
                    // The birthday must lie strictly before the end of both the period and the
                    // assignment. A period containing the birthday counts whole, so the timeline
                    // needs a boundary there to leave out the days before it.
                    telt = x && *x < GetEnd() && *x < a->Tot;
                }
                break;
            }
            // Without the function's full-time hours an assignment has no
            // load to count.
            if (!telt || a->TotaalUren == 0.0)
                continue;
            // The factor is for assignments that end no later than the school year in which the
            // period starts; longer ones add to urenGeenFactor. The kinds in the else branch
            // already required ATO below 3, so there too ATO 0 is kept from the factor.
            if (soort == TSoort::DienstAncienniteit || soort == TSoort::TBS)
                factorTest = (a->ATO == 1 || a->ATO == 2) && a->Tot <= sye;
            else
                factorTest = a->ATO != 0 && a->Tot <= sye;

            double uren = a->Uren;
            // An interruption of part of an assignment lowers its hours, but only when it is also
            // an item of this period; one that falls in another period must not count here. With
            // 20 of 20 hours and an interruption of 10, the load is (20 - 10) / 20 = 0.5.
            for (TQumoPeriode* onderbreking : a->GetItems()) {
                const auto* doop = dynamic_cast<const TPeriodeDOOP*>(onderbreking);
                if (doop && HasItem(doop))
                    uren -= doop->Uren;
            }
            // The fraction becomes Currency before it is added anywhere, so Uren and the two
            // Currency sums are built from the same figures.
            const Currency f = Currency::FromDouble(uren / a->TotaalUren);
            Uren = float(double(Uren) + f.ToDouble());
            if (factorTest)
                urenFactor += f;
            else
                urenGeenFactor += f;
        } else if (auto* d = dynamic_cast<TPeriodeDienstOnderbreking*>(item)) {
            // A TPeriodeDOOP is also a TPeriodeDienstOnderbreking. It has already lowered the
            // hours of its assignment and must not be applied to the whole period as well.
            if (dynamic_cast<TPeriodeDOOP*>(item))
                continue;
            // All three sums are cleared and the loop ends; going on would let the remaining
            // assignments add load again.
            if (PasDORegelToe(regel, *d, FEffInDO, gepresteerd)) {
                Uren = 0.0f;
                urenFactor = Currency();
                urenGeenFactor = Currency();
                break;
            }
        }
    }
    CalcFactorDagen(urenGeenFactor, urenFactor, gepresteerd);
}

// Starts from the calendar days, halves them for a load under 0.499 and then applies the factor.
// Thirty days at load 0.3 become 15; at load 0.8 they stay 30, since there is no finer proration.
void TPeriodeAncien::CalcFactorDagen(Currency urenGeenFactor, Currency urenFactor, bool gepresteerd)
{
    // FDagenTotaal is left alone, so an empty period still reports its length.
    if (Uren == 0.0f) {
        FDagenAantal = Currency();
        FDagenEffectief = Currency();
        return;
    }
    FDagenAantal = FDagenTotaal;
    FDagenEffectief = gepresteerd ? FDagenTotaal : Currency();
    if (IsHalftijds(Uren)) {
        FDagenAantal = FDagenAantal / 2;
        FDagenEffectief = FDagenEffectief / 2;
    }
    // The factor applies only when one is set and some load qualifies for it. Once the load
    // without factor reaches 0.499 by itself, the days are already full without the factor load
    // and no extra is given.
    if (!(FFactor > Currency() && urenFactor > Currency() && urenGeenFactor < Currency::FromRaw(4990)))
        return;
    Currency extra;
    // When both sorts of load are present and together exceed 0.499, only half of the extra is
    // given. With factor 1.2 and 100 days, 0.3 without and 0.5 with factor give 100 x 1.1 = 110
    // days; 0.5 with factor alone gives 120. With 0.2 of each the days are halved first and the
    // full extra applies: 50 x 1.2 = 60.
    if (urenGeenFactor > Currency() && double(Uren) > HalftijdsGrens)
        extra = (FFactor - Currency(1)) / 2;
    else
        extra = FFactor - Currency(1);
    const Currency vermenigvuldiger = Currency(1) + extra;
    FDagenAantal = FDagenAantal * vermenigvuldiger;
    FDagenEffectief = FDagenEffectief * vermenigvuldiger;
}

// --- TperiodeAncienJaar ----------------------------------------------------------

TperiodeAncienJaar::~TperiodeAncienJaar() = default;

void TperiodeAncienJaar::Assign(const TQumoPeriode& source)
{
    TPeriodeAncien::Assign(source);
    if (const auto* bron = dynamic_cast<const TperiodeAncienJaar*>(&source))
        Limiet = bron->Limiet;
}

QString TperiodeAncienJaar::GetAsstring() const
{
    return Sysutils::Format(QStringLiteral("%d : %g totaal, %g effectief"),
                            {Year(), GetDagenAantal(), GetDagenEffectief()});
}

// A school year goes by the year it starts in: 2020-2021 gives 2020. SetLimiet builds on this.
int TperiodeAncienJaar::Year() const
{
    return GetStart().year();
}

// Adds the days of the linked periods and caps the sum, so halving and factor are already in the
// figure being capped. Nothing is stored; a new limit works at once, without another calculation.
Currency TperiodeAncienJaar::SomMetLimiet(bool effectief) const
{
    Currency som;
    bool voltijds = false;
    for (TQumoPeriode* item : GetItems()) {
        const auto* periode = dynamic_cast<const TPeriodeAncien*>(item);
        if (!periode)
            continue;
        som += effectief ? periode->GetDagenEffectief() : periode->GetDagenAantal();
        // One period with at least a half-time load is enough to give the whole year the full
        // limit.
        if (IsMinstensHalftijds(periode->Uren))
            voltijds = true;
    }
    // A limit of 0 means no cap. With limit 360 and only loads under 0.499, the cap is 180, so a
    // sum of 200 gives 180.
    if (Limiet > Currency()) {
        const Currency grens = voltijds ? Limiet : Limiet / 2;
        return som < grens ? som : grens;
    }
    return som;
}

Currency TperiodeAncienJaar::GetDagenAantal() const
{
    return SomMetLimiet(false);
}

Currency TperiodeAncienJaar::GetDagenEffectief() const
{
    return SomMetLimiet(true);
}

// Not capped by Limiet, so it can be higher than the other two sums.
Currency TperiodeAncienJaar::GetDagenTotaal() const
{
    Currency som;
    for (TQumoPeriode* item : GetItems()) {
        if (const auto* periode = dynamic_cast<const TPeriodeAncien*>(item))
            som += periode->GetDagenTotaal();
    }
    return som;
}

// The calculation reads the factor from the periods, not from the year, so it has to be passed
// down. A period linked afterwards keeps the factor it had.
void TperiodeAncienJaar::SetFactor(Currency value)
{
    TPeriodeAncien::SetFactor(value);
    for (TQumoPeriode* item : GetItems()) {
        if (auto* periode = dynamic_cast<TPeriodeAncien*>(item))
            periode->SetFactor(value);
    }
}

namespace {

// The year is const but its items are not: the callback changes the periods themselves.
template <class F>
void VoorElkePeriode(const TQumoPeriode& jaar, F&& bereken)
{
    for (TQumoPeriode* item : jaar.GetItems()) {
        if (auto* periode = dynamic_cast<TPeriodeAncien*>(item))
            bereken(*periode);
    }
}

} // namespace

// The items of a year are periods, not assignments. The inherited version would find no assignment
// among them and calculate nothing, so this and the methods below pass the call on.
void TperiodeAncienJaar::BerekenDienstAncienniteit()
{
    VoorElkePeriode(*this, [](TPeriodeAncien& p) { p.BerekenDienstAncienniteit(); });
}

// The bounds are tested per period, so a year that is only partly inside them still counts the
// periods starting inside.
void TperiodeAncienJaar::BerekenADD(int voorSG, const QDate& start, const QDate& eind)
{
    VoorElkePeriode(*this, [&](TPeriodeAncien& p) { p.BerekenADD(voorSG, start, eind); });
}

void TperiodeAncienJaar::BerekenADDVOVak(int voorSG, const QDate& start, const QDate& eind)
{
    VoorElkePeriode(*this, [&](TPeriodeAncien& p) { p.BerekenADDVOVak(voorSG, start, eind); });
}

void TperiodeAncienJaar::BerekenVBSG(int voorSG, const QDate& start, const QDate& eind)
{
    VoorElkePeriode(*this, [&](TPeriodeAncien& p) { p.BerekenVBSG(voorSG, start, eind); });
}

void TperiodeAncienJaar::BerekenVBIM(const QDate& start, const QDate& eind)
{
    VoorElkePeriode(*this, [&](TPeriodeAncien& p) { p.BerekenVBIM(start, eind); });
}

void TperiodeAncienJaar::BerekenTBS(const QDate& gebDat25, const QDate& gebDat24, const QDate& gebDat23,
                                    const QDate& gebDat21)
{
    VoorElkePeriode(*this, [&](TPeriodeAncien& p) { p.BerekenTBS(gebDat25, gebDat24, gebDat23, gebDat21); });
}

// --- TAncienTimeLine -------------------------------------------------------------

TAncienTimeLine::TAncienTimeLine()
    : TQumoTimeLineList(TQumoPeriodeList::ClassOf<TPeriodeAncien>())
{
}

TAncienTimeLine::~TAncienTimeLine() = default;

namespace {

// Interruptions whose days may count as service up to a maximum.
bool HeeftEffectieveDO(const TQumoPeriode& periode)
{
    for (TQumoPeriode* item : periode.GetItems()) {
        const auto* d = dynamic_cast<const TPeriodeDienstOnderbreking*>(item);
        // These are the codes that PasDORegelToe can turn into service. Keep the two in step: a
        // period with a code missing here is passed over when the budget is handed out.
        if (d && !d->InMutualiteit
            && (d->Code == 3 || d->Code == 46 || d->Code == 47 || d->Code == 109 || d->Code == 113))
            return true;
    }
    return false;
}

} // namespace

// Hands out the budget in list order until it is gone. With 140 days and interrupted periods of
// 100 and 60, the first is marked whole and the second is cut into 40 marked and 20 unmarked days.
// Because a cut adds a period to this list, this belongs before CopyPeriodesFrom, which works from
// the list as it stands then.
void TAncienTimeLine::SetEffectiefInDO(Currency maxDagen)
{
    for (int i = 0; i < GetCount() && maxDagen > Currency(); ++i) {
        auto* periode = dynamic_cast<TPeriodeAncien*>(GetPeriode(i));
        if (!periode || !HeeftEffectieveDO(*periode))
            continue;
        const qint64 n = DagenVan(*periode);
        if (Currency(n) <= maxDagen) {
            periode->SetIsEffectiefInDO(true);
            maxDagen -= Currency(n);
            continue;
        }
        // Only whole days can be given: the part of a day left over gives
        // none, and the period is cut after the last whole day.
        const qint64 heleDagen = CurrencyRounding::Trunc(maxDagen);
        // With less than one day left there is nothing to give, so the period is neither marked
        // nor cut.
        if (heleDagen >= 1) {
            periode->SetIsEffectiefInDO(true);
            // The date passed is the last day that still counts, hence the - 1: 40 days from 1
            // March end on 9 April.
            auto* rest = static_cast<TPeriodeAncien*>(CutPeriode(i, periode->GetStart().addDays(heleDagen - 1)));
            // The period was marked before the cut, so the remainder is cleared explicitly in case
            // it took over the mark.
            rest->SetIsEffectiefInDO(false);
        }
        // Ends the loop, so later interruptions get nothing.
        maxDagen = Currency();
    }
}

// --- TJaarTimeline ---------------------------------------------------------------

TJaarTimeline::TJaarTimeline()
    : TQumoTimeLineList(TQumoPeriodeList::ClassOf<TperiodeAncienJaar>())
{
}

TJaarTimeline::~TJaarTimeline() = default;

// Makes one year for every year the list spans, gaps included, and then links the periods to them.
// Only the first and last period are looked at for the range, so the list must be in date order.
// Years already present are not cleared here.
void TJaarTimeline::CopyPeriodesFrom(const TQumoPeriodeList& aList)
{
    if (aList.GetCount() == 0)
        return;
    const QDate eersteStart = aList.GetPeriode(0)->GetStart();
    const QDate laatsteEinde = aList.GetPeriode(aList.GetCount() - 1)->GetEnd();
    int y0 = eersteStart.year();
    int y1 = laatsteEinde.year();
    if (FKalenderJaren) {
        for (int y = y0; y <= y1; ++y)
            AddPeriode(QDate(y, 1, 1), QDate(y, 12, 31), -1);
    } else {
        // A date before 1 September belongs to the school year that began the year before. A list
        // from 15 March 2019 to 30 June 2021 gives y0 = 2018 and y1 = 2020, so three years:
        // 2018-2019 to 2020-2021.
        if (eersteStart < QDate(y0, 9, 1))
            --y0;
        // An end on 31 August itself still falls in the closing year, hence <= and not <.
        if (laatsteEinde <= QDate(y1, 8, 31))
            --y1;
        for (int y = y0; y <= y1; ++y)
            AddPeriode(QDate(y, 9, 1), QDate(y + 1, 8, 31), -1);
    }
    // Has to come last, since the years must exist before periods can be linked to them.
    LinkPeriodesFrom(aList);
}

namespace {

// Gives the callback a changeable year even from a const timeline, so the setters and the getters
// can share it.
template <class F>
void VoorElkJaar(const TJaarTimeline& jaren, F&& bereken)
{
    for (int i = 0; i < jaren.GetCount(); ++i)
        bereken(*jaren.Jaar(i));
}

} // namespace

void TJaarTimeline::BerekenDienstAncienniteit()
{
    VoorElkJaar(*this, [](TperiodeAncienJaar& j) { j.BerekenDienstAncienniteit(); });
}

void TJaarTimeline::BerekenADD(int voorSG, const QDate& start, const QDate& eind)
{
    VoorElkJaar(*this, [&](TperiodeAncienJaar& j) { j.BerekenADD(voorSG, start, eind); });
}

void TJaarTimeline::BerekenADDVOVak(int voorSG, const QDate& start, const QDate& eind)
{
    VoorElkJaar(*this, [&](TperiodeAncienJaar& j) { j.BerekenADDVOVak(voorSG, start, eind); });
}

void TJaarTimeline::BerekenVBSG(int voorSG, const QDate& start, const QDate& eind)
{
    VoorElkJaar(*this, [&](TperiodeAncienJaar& j) { j.BerekenVBSG(voorSG, start, eind); });
}

void TJaarTimeline::BerekenVBIM(const QDate& start, const QDate& eind)
{
    VoorElkJaar(*this, [&](TperiodeAncienJaar& j) { j.BerekenVBIM(start, eind); });
}

void TJaarTimeline::BerekenTBS(const QDate& gebDat25, const QDate& gebDat24, const QDate& gebDat23,
                               const QDate& gebDat21)
{
    VoorElkJaar(*this, [&](TperiodeAncienJaar& j) { j.BerekenTBS(gebDat25, gebDat24, gebDat23, gebDat21); });
}

// Reaches only the years and periods present now, so call it after CopyPeriodesFrom and before
// calculating.
void TJaarTimeline::SetFactor(Currency value)
{
    VoorElkJaar(*this, [&](TperiodeAncienJaar& j) { j.SetFactor(value); });
}

// Year() + 1 is the calendar year that holds February of the school year: 2019-2020 gets 304
// because 2020 is a leap year. Other limits, such as 360, are taken unchanged, and 0 removes the
// cap.
void TJaarTimeline::SetLimiet(Currency value)
{
    VoorElkJaar(*this, [&](TperiodeAncienJaar& j) {
        // 303 days is a school year of September to June; a leap February
        // adds a day.
        j.Limiet = (value == Currency(303) && Sysutils::IsLeapYear(j.Year() + 1)) ? Currency(304) : value;
    });
}

// Adds years that are already capped, so a surplus in one year cannot fill up another: with limit
// 360, full-time years of 380 and 100 days give 360 + 100 = 460.
Currency TJaarTimeline::GetDagenAantal() const
{
    Currency som;
    VoorElkJaar(*this, [&](const TperiodeAncienJaar& j) { som += j.GetDagenAantal(); });
    return som;
}

Currency TJaarTimeline::GetDagenEffectief() const
{
    Currency som;
    VoorElkJaar(*this, [&](const TperiodeAncienJaar& j) { som += j.GetDagenEffectief(); });
    return som;
}

// Takes the uncapped calendar days, including periods in which nothing counted.
Currency TJaarTimeline::GetDagenTotaal() const
{
    Currency som;
    VoorElkJaar(*this, [&](const TperiodeAncienJaar& j) { som += j.GetDagenTotaal(); });
    return som;
}

// --- unit routines ---------------------------------------------------------------

namespace Ancientimeline {

// Removes periods without assignments or interruptions, and years left with no periods. It accepts
// either timeline. Both loops run backwards so that a removal does not shift the indexes still to
// come. Calculated day counts do not suffer, as such a period has load 0, but GetDagenTotaal drops
// by its length.
void CleanUpAncien(TQumoPeriodeList& list)
{
    for (int i = list.GetCount() - 1; i >= 0; --i) {
        TQumoPeriode* periode = list.GetPeriode(i);
        // A year is also a TPeriodeAncien, so it must be tested first; the other branch would not
        // look at the periods inside it.
        if (auto* jaar = dynamic_cast<TperiodeAncienJaar*>(periode)) {
            for (int j = jaar->GetItemCount() - 1; j >= 0; --j) {
                TQumoPeriode* item = jaar->GetItem(j);
                if (item->GetItemCount() == 0)
                    jaar->RemoveItem(item);
            }
            if (jaar->GetItemCount() == 0)
                list.DeletePeriode(i);
        } else if (dynamic_cast<TPeriodeAncien*>(periode) && periode->GetItemCount() == 0) {
            list.DeletePeriode(i);
        }
    }
}

} // namespace Ancientimeline
