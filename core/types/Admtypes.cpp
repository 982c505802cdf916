/*
 * Translates three-character structure codes to enumeration members and back, tests them against
 * the named sets, and works out date ranges and allowances. The membership tests and the
 * register-book type read their code through StringToHS first; HSIsCLB compares the text itself.
 * No function here keeps state, so calls may come in any order. Several results go out through
 * reference parameters that some paths leave untouched, so a caller using kpCustom, filter index
 * -1 or a unit price that may be zero must fill them beforehand.
 */
#include "types/Admtypes.h"

#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"
#include "types/Dbchecks.h"

#include <QTime>

namespace Admtypes {

namespace {

// hsOnbekend's own code never matches: an unknown structure read back from
// text stays unknown rather than becoming a structure.
constexpr int LastRecognisedHS = hsIP0;

// An unknown or empty code becomes hsOnbekend, which is in none of the sets passed here, so the
// answer is then false.
bool InSet(const QString& code, THoofdstructuurSet set)
{
    return set.contains(StringToHS(code));
}

// A null date counts as the runtime library's zero date, as in Dbchecks.
QDate Effective(const QDate& date)
{
    return date.isNull() ? QDate(1899, 12, 30) : date;
}

QDateTime StartOfDay(const QDate& date)
{
    return QDateTime(date, QTime(0, 0));
}

QDateTime EndOfDay(const QDate& date)
{
    return QDateTime(date, QTime(23, 59, 59, 999));
}

} // namespace

THoofdStructuur StringToHS(const QString& code)
{
    // Every code has three characters, so a shorter or equal text with blanks could not match
    // after trimming either. " 311 " gives hs311.
    const QString text = code.size() > 3 ? Sysutils::Trim(code) : code;
    for (int i = 0; i <= LastRecognisedHS; ++i) {
        // The position in the table is the enumeration value, so SHoofdStructuur must keep the
        // order of THoofdStructuur.
        if (text == SHoofdStructuur[i])
            return static_cast<THoofdStructuur>(i);
    }
    return hsOnbekend;
}

QString HSToString(THoofdStructuur hs)
{
    const int i = hs;
    if (i < 0 || i >= HoofdStructuurCount)
        return SHoofdStructuur[hsOnbekend];
    return SHoofdStructuur[i];
}

QString HSSetToString(THoofdstructuurSet set, const QString& separator)
{
    QString result;
    bool first = true;
    for (THoofdStructuur hs : set) {
        // Members come in enumeration order, so once one lies past the table the rest do too.
        if (hs >= HoofdStructuurCount)
            break;
        if (!first)
            result += separator;
        result += SHoofdStructuur[hs];
        first = false;
    }
    return result;
}

bool HSIsKleuter(const QString& code) { return InSet(code, HSKleuterOnderwijs); }
bool HSIsLager(const QString& code) { return InSet(code, HSLagerOnderWijs); }
bool HSIsBasis(const QString& code) { return InSet(code, HSBasisOnderwijs); }
bool HSIsMiddelbaar(const QString& code) { return InSet(code, HSMiddelbaarOnderwijs); }
bool HSIsHoger(const QString& code) { return InSet(code, HSHogerOnderwijs); }
bool HSIsBuitengewoon(const QString& code) { return InSet(code, HSBuitengewoonOnderwijs); }
bool HSIsBuitengewoonLager(const QString& code) { return InSet(code, HSSBBuitengewoonBasis); }
bool HSIsDeeltijds(const QString& code) { return InSet(code, HSDeeltijdsOnderwijs); }
bool HSIsInternaat(const QString& code) { return InSet(code, HSInternaat); }
bool HSIsSocialePromotie(const QString& code) { return InSet(code, HSSocialePromotie); }
bool HSIsKunst(const QString& code) { return InSet(code, HSKunstOnderwijs); }
// Being a plain negation, this is also true for an empty or unknown code.
bool HSIsGewoon(const QString& code) { return !HSIsBuitengewoon(code); }

bool HSIsCLB(const QString& code)
{
    return code == QLatin1StringView("C00");
}

QString HSToStamboekType(const QString& code)
{
    const THoofdStructuur hs = StringToHS(code);
    QString result;
    if (HSSBBasis.contains(hs))
        result = QStringLiteral("SBBO");
    else if (HSSBBuitengewoonBasis.contains(hs))
        result = QStringLiteral("SBBBO");
    else if (HSSBSecundair.contains(hs))
        result = QStringLiteral("SBSO");
    else if (HSSBDeeltijdsSecundair.contains(hs))
        result = QStringLiteral("SBDSO");
    else if (HSSBBuitengewoonSecundair.contains(hs))
        result = QStringLiteral("SBBSO");
    // A separate test, because hs312 is both part-time and modular. The leading comma relies on a
    // type being there already, so a structure added to HSSBModulair must also be in one of the
    // five sets above.
    if (HSSBModulair.contains(hs))
        result += QStringLiteral(",SBMO");
    return result;
}

// Takes one type at a time: the joined "SBDSO,SBMO" that HSToStamboekType can return matches
// nothing here and must be split first.
THoofdstructuurSet StamboekTypeToHSSet(const QString& stamboekType)
{
    if (stamboekType == QLatin1StringView("SBBO"))
        return HSSBBasis;
    if (stamboekType == QLatin1StringView("SBBBO"))
        return HSSBBuitengewoonBasis;
    if (stamboekType == QLatin1StringView("SBSO"))
        return HSSBSecundair;
    if (stamboekType == QLatin1StringView("SBDSO"))
        return HSSBDeeltijdsSecundair;
    if (stamboekType == QLatin1StringView("SBBSO"))
        return HSSBBuitengewoonSecundair;
    if (stamboekType == QLatin1StringView("SBMO"))
        return HSSBModulair;
    return {};
}

bool CanEditLevensBeschouwing(THoofdStructuur hs, const QString& onderwijsvorm, const QString& soortLeerjaar,
                              const QString& graad)
{
    if (hs == hs111 || hs == hs121 || hs == hs312)
        return false;
    if (onderwijsvorm.compare(QLatin1StringView("HBO"), Qt::CaseInsensitive) == 0)
        return false;
    // Text that is not a number becomes -1 and so does not block editing.
    const int soort = Sysutils::StrToIntDef(soortLeerjaar, -1);
    if (soort == 5 || soort == 15)
        return false;
    if (graad.compare(QLatin1StringView("4"), Qt::CaseInsensitive) == 0
        && onderwijsvorm.compare(QLatin1StringView("BSO"), Qt::CaseInsensitive) == 0)
        return false;
    return true;
}

void GetKlasPeriodeDatums(TKlasPeriode periode, const QDate& date, QDate& start, QDate& end)
{
    // The calendar year in which the school year starts: with 2023, kpSchooljaar runs from 1
    // September 2023 to 31 August 2024.
    const int schooljaar = Dbchecks::GetSchooljaarFrom(date);
    switch (periode) {
    case kpSchooljaar:
        start = QDate(schooljaar, 9, 1);
        end = QDate(schooljaar + 1, 8, 31);
        break;
    case kp1steSemester:
        start = QDate(schooljaar, 9, 1);
        end = QDate(schooljaar + 1, 1, 31);
        break;
    case kp2deSemester:
        start = QDate(schooljaar + 1, 2, 1);
        // July and August belong to neither semester, so the range need not contain the date it
        // was asked for.
        end = QDate(schooljaar + 1, 6, 30);
        break;
    case kpHuidig:
        start = date;
        end = date;
        break;
    case kpCustom:
        break;
    case kpVolgend:
        start = QDate(schooljaar + 1, 9, 1);
        end = QDate(schooljaar + 2, 8, 31);
        break;
    case kpVorig:
        start = QDate(schooljaar - 1, 9, 1);
        end = QDate(schooljaar, 8, 31);
        break;
    }
}

void GetAOPFilterPeriode(int filterIndex, const QDate& date, QDateTime& van, QDateTime& tot)
{
    const QDate day = Effective(date);
    switch (filterIndex) {
    case -1:
        return;
    case 1: {
        // dayOfWeek runs from 1 for Monday to 7 for Sunday: a Thursday goes back 3 days, a Sunday
        // 6 and a Monday none.
        const QDate monday = day.addDays(1 - day.dayOfWeek());
        van = StartOfDay(monday);
        tot = EndOfDay(monday.addDays(6));
        return;
    }
    case 2: {
        const QDate first(day.year(), day.month(), 1);
        van = StartOfDay(first);
        tot = EndOfDay(QDate(day.year(), day.month(), day.daysInMonth()));
        return;
    }
    case 3: {
        const int schooljaar = Dbchecks::GetSchooljaarFrom(day);
        van = StartOfDay(QDate(schooljaar, 9, 1));
        // The end is 00:00 on 31 August, here and in case 4, whereas week and month run to the
        // last millisecond of their final day.
        tot = StartOfDay(QDate(schooljaar + 1, 8, 31));
        return;
    }
    case 4: {
        const int schooljaar = Dbchecks::GetSchooljaarFrom(day);
        van = StartOfDay(QDate(schooljaar - 1, 9, 1));
        tot = StartOfDay(QDate(schooljaar + 1, 8, 31));
        return;
    }
    default:
        throw Exception(Sysutils::Format(QStringLiteral("Ongeldige filterindex : %d"), {filterIndex}));
    }
}

bool CalcVergoeding(Currency eenheidsprijs, Currency eenheden, int aantal, Currency& result)
{
    if (eenheidsprijs.Raw() <= 0)
        return false;
    // Exact in raw units squared (1/10^8), then to cents.
    const __int128 product = __int128(eenheidsprijs.Raw()) * eenheden.Raw() * aantal;
    // Raw amounts count ten-thousandths, so the product counts 1/10^8 and one cent is 1,000,000 of
    // it. For 0.05 × 0.50 × 1 the product is 500 × 5000 = 2,500,000; adding half a cent and
    // dividing gives 3 cents, raw 300.
    constexpr __int128 perCent = __int128(Currency::Scale) * Currency::Scale / 100;
    // Integer division cuts towards zero, so half a cent is added to the size without its sign;
    // the sign returns afterwards, and halves move away from zero on both sides.
    const __int128 magnitude = product < 0 ? -product : product;
    __int128 cents = (magnitude + perCent / 2) / perCent;
    if (product < 0)
        cents = -cents;
    result = Currency::FromRaw(qint64(cents * (Currency::Scale / 100)));
    // From here `result` is already overwritten, even when negative units or an amount rounded to
    // 0 make the answer false.
    return result.Raw() > 0;
}

} // namespace Admtypes
