/*
 * Computes school-year, semester and trimester dates, and checks or reshapes field values such as
 * account numbers, names and addresses. Many date routines first pass their argument through
 * Effective, so that a null date still yields a year and a month; the start and end routines then
 * build on the year number from GetSchooljaarFrom or its July variant. The record look-ups without
 * a dataset argument share one pointer, which SetCDSSchooljaar must fill first; until then they
 * give -1. The checks report in different ways: some return a bool or a text, others raise.
 */
#include "types/Dbchecks.h"

#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Namekeys.h"
#include "rtl/Textutils.h"
#include "rtl/Win1252.h"

#include <QByteArray>
#include <QMetaType>
#include <QVariant>

#include <algorithm>

namespace Dbchecks {

namespace {

// The runtime library's zero date stands in for a null QDate.
QDate Effective(const QDate& date)
{
    // A null QDate reports year 0 and month 0. With the replacement it lands in school year 1899,
    // because its month is 12.
    return date.isNull() ? QDate(1899, 12, 30) : date;
}

// Set by the session, read by the screens, both on the user-interface thread.
TDataSet* GSchooljaarDataSet = nullptr;

// Day from which the compulsory-schooling age went down from six to five.
QDate LeerplichtVanafVijf()
{
    return QDate(2020, 9, 1);
}

} // namespace

// --- Easter and Ascension -------------------------------------------------------

QDate EasterSundayOf(int year)
{
    const TEasterDay easter = ComputeEasterDay(year);
    // The struct holds the day before the month while QDate takes the month first. For 2024 the
    // result is 31 March.
    return QDate(year, easter.Month, easter.Day);
}

QDate AscensionMondayOf(int year)
{
    // Ascension Day is the Thursday 39 days after Easter Sunday, so 43 days reach the Monday after
    // it: 31 March 2024 gives 13 May 2024.
    return EasterSundayOf(year).addDays(43);
}

// --- school year of a date --------------------------------------------------------

int GetSchooljaarFrom(const QDate& date)
{
    const QDate day = Effective(date);
    // 15 January 2025 gives 2024, 1 September 2025 gives 2025.
    return day.month() >= 9 ? day.year() : day.year() - 1;
}

int GetEerstvolgendeSchooljaarFrom(const QDate& date)
{
    const QDate day = Effective(date);
    // 10 July 2025 gives 2025 here, while GetSchooljaarFrom still gives 2024.
    return day.month() >= 7 ? day.year() : day.year() - 1;
}

QDate GetSchooljaarStartFrom(const QDate& date)
{
    return QDate(GetSchooljaarFrom(date), 9, 1);
}

QDate GetEerstvolgendeSchooljaarStartFrom(const QDate& date)
{
    return QDate(GetEerstvolgendeSchooljaarFrom(date), 9, 1);
}

QDate GetSchooljaarEndFrom(const QDate& date)
{
    // The year number names the start, so the end lies one calendar year later. For a date in July
    // or August this end lies before the date itself: 10 July 2025 gives 30 June 2025.
    return QDate(GetSchooljaarFrom(date) + 1, 6, 30);
}

QDate GetEerstvolgendeSchooljaarEndFrom(const QDate& date)
{
    return QDate(GetEerstvolgendeSchooljaarFrom(date) + 1, 6, 30);
}

QDate GetSchooljaarEndExtFrom(const QDate& date)
{
    // Unlike 30 June, this end never lies before the date passed in, as July and August still
    // count to the school year that is ending.
    return QDate(GetSchooljaarFrom(date) + 1, 8, 31);
}

QDate GetMaxFactuurPeriodeStartFrom(const QDate& date, bool perKalenderjaar)
{
    // With perKalenderjaar set, 15 March 2016 gives 1 January 2016 and 15 October 2016 gives 1
    // September 2016. 15 March 2015 lies before the cutoff and gives 1 September 2014.
    const QDate day = Effective(date);
    // Invoicing by calendar year only exists from the 2015-2016 school year on.
    if (perKalenderjaar && day >= QDate(2015, 9, 1))
        return day.month() <= 8 ? QDate(day.year(), 1, 1) : QDate(day.year(), 9, 1);
    return GetSchooljaarStartFrom(day);
}

QDate GetSchooljaarDatum(const QDate& date, TVakantieTo vakantieTo)
{
    // Reads the date without Effective: a null date has month 0 and so comes back null.
    const int month = date.month();
    if (month != 7 && month != 8)
        return date;
    const QDate einde(date.year(), 6, 30);
    const QDate begin(date.year(), 9, 1);
    // 15 July 2025 gives 30 June 2025 for vtVorig and vtSplit, and 1 September 2025 for vtVolgend.
    switch (vakantieTo) {
    case vtVorig:
        return einde;
    case vtVolgend:
        return begin;
    case vtSplit:
        return month == 7 ? einde : begin;
    }
    // Reached only for a value outside the three enumerators.
    return date;
}

QDate GetSchooljaarDatum(TVakantieTo vakantieTo)
{
    return GetSchooljaarDatum(QDate::currentDate(), vakantieTo);
}

QDate GetSchooljaarStart(TVakantieTo vakantieTo)
{
    // The holiday shift comes first and decides the school year. On 15 July 2025, vtVorig shifts
    // to 30 June 2025 and gives 1 September 2024, while vtVolgend gives 1 September 2025.
    return GetSchooljaarStartFrom(GetSchooljaarDatum(vakantieTo));
}

QDate GetSchooljaarEnd(TVakantieTo vakantieTo)
{
    return GetSchooljaarEndFrom(GetSchooljaarDatum(vakantieTo));
}

QDate PrevDate(const QDate& date)
{
    const QDate day = Effective(date);
    // Only 1 September itself jumps. A date inside the holiday steps one day, so 15 July gives 14
    // July, and weekends are not skipped.
    if (day.month() == 9 && day.day() == 1)
        return QDate(day.year(), 6, 30);
    return day.addDays(-1);
}

bool IsOpenEnd(const QDate& date)
{
    return date.isValid() && date.year() >= 2999;
}

void ShowOpenEndEmpty(TField& field)
{
    // The handler captures nothing and works on the field it is handed, so it does not depend on
    // the reference passed here staying alive. For values that are not an open end it leaves the
    // text as it came in.
    field.OnGetText = [](TField& self, QString& text, bool displayText) {
        if (displayText && !self.IsNull() && IsOpenEnd(self.AsDate()))
            text.clear();
    };
}

QDate NextDate(const QDate& date)
{
    const QDate day = Effective(date);
    // Mirrors PrevDate, so the two undo each other across the holiday: 30 June to 1 September and
    // back.
    if (day.month() == 6 && day.day() == 30)
        return QDate(day.year(), 9, 1);
    return day.addDays(1);
}

QDate GetFirstWeekDay(const QDate& date)
{
    const QDate day = Effective(date);
    // Saturday 6 September 2025 gives Monday 8 September. The result can fall in the next month:
    // Saturday 31 May 2025 gives 2 June.
    switch (day.dayOfWeek()) {
    case Qt::Saturday:
        return day.addDays(2);
    case Qt::Sunday:
        return day.addDays(1);
    default:
        return day;
    }
}

// --- school-year records ------------------------------------------------------------

TDataSet* CDSSchooljaar()
{
    return GSchooljaarDataSet;
}

void SetCDSSchooljaar(TDataSet* dataset)
{
    // Stores the bare pointer without taking ownership. The look-ups without a dataset argument
    // read it at each call, so a new dataset takes effect at once.
    GSchooljaarDataSet = dataset;
}

int GetSchooljaarFromID(int schooljaarID)
{
    return GetSchooljaarFromID(GSchooljaarDataSet, schooljaarID);
}

int GetSchooljaarFromID(TDataSet* dataset, int schooljaarID)
{
    if (!dataset)
        return -1;
    dataset->Open();
    if (!dataset->Locate(QStringLiteral("SJ_ID"), QVariant(schooljaarID)))
        return -1;
    // SJ_CODE is read as text, and the default turns a code that is not a number into the same -1
    // as a missing record.
    return Sysutils::StrToIntDef(dataset->FieldByName(QStringLiteral("SJ_CODE"))->AsString(), -1);
}

int GetSchooljaarIDFrom(int schooljaar)
{
    return GetSchooljaarIDFrom(GSchooljaarDataSet, schooljaar);
}

int GetSchooljaarIDFrom(TDataSet* dataset, int schooljaar)
{
    if (!dataset)
        return -1;
    dataset->Open();
    // The year goes in as text because SJ_CODE is a text code, whereas SJ_ID is sought as an
    // integer.
    if (!dataset->Locate(QStringLiteral("SJ_CODE"), QVariant(QString::number(schooljaar))))
        return -1;
    return dataset->FieldByName(QStringLiteral("SJ_ID"))->AsInteger();
}

int GetSchooljaarIDFrom(const QDate& date)
{
    return GetSchooljaarIDFrom(GSchooljaarDataSet, GetSchooljaarFrom(date));
}

int GetSchooljaarIDFrom(TDataSet* dataset, const QDate& date)
{
    return GetSchooljaarIDFrom(dataset, GetSchooljaarFrom(date));
}

// --- semesters and trimesters ---------------------------------------------------------

int GetSemester(const QDate& date)
{
    const int month = Effective(date).month();
    if (month >= 9 || month == 1)
        return 1;
    // Months 2 to 6 remain here; July and August fall through to 0. GetSemesterStartFrom and
    // GetSemesterEndFrom do count those two months to the second semester, so the routines differ
    // for a holiday date.
    if (month <= 6)
        return 2;
    return 0;
}

QDate GetSemesterStartFrom(const QDate& date)
{
    const QDate day = Effective(date);
    if (day.month() >= 9)
        return QDate(day.year(), 9, 1);
    // January belongs to the semester begun in the previous calendar year: 10 January 2025 gives 1
    // September 2024.
    if (day.month() == 1)
        return QDate(day.year() - 1, 9, 1);
    return QDate(day.year(), 2, 1);
}

QDate GetSemesterEndFrom(const QDate& date)
{
    const QDate day = Effective(date);
    // From September on the semester ends in the next calendar year: 10 October 2024 gives 31
    // January 2025.
    if (day.month() >= 9)
        return QDate(day.year() + 1, 1, 31);
    if (day.month() == 1)
        return QDate(day.year(), 1, 31);
    return QDate(day.year(), 8, 31);
}

int GetTrimester(const QDate& date)
{
    if (date.isNull())
        return 0;
    // From here the date lies in January to August. In 2024, Easter Sunday 31 March still gives 2
    // and 1 April gives 3.
    if (date.month() >= 9)
        return 1;
    // The third trimester starts after the Easter holiday's Sunday; Easter is
    // computed, so every year is placed correctly, not only those of a table.
    return date > EasterSundayOf(date.year()) ? 3 : 2;
}

int GetTrimester(bool perDrieMaanden, const QDate& start, const QDate& date)
{
    if (!perDrieMaanden)
        return GetTrimester(date);
    const QDate begin = Effective(start);
    const QDate day = Effective(date);
    // Each step is counted from the start itself, so a start on the 31st
    // does not drift to the 28th after February.
    int count = 1;
    // A step begins on its boundary day: with start 1 September 2024, 30 November gives 1 and 1
    // December gives 2. A date before the start never enters the loop and gives 1.
    while (begin.addMonths(3 * count) <= day)
        ++count;
    return count;
}

// --- compulsory schooling ---------------------------------------------------------------

bool IsLeerplichtig(const QDate& geboorteDatum, const QDate& referentieDatum)
{
    const QDate referentie = Effective(referentieDatum);
    // Only the birth year counts, not the birthday. A child born in December 2019 has 2024 - 2019
    // = 5 on 1 October 2024 and is of compulsory school age, though still four years old.
    const int verschil = GetSchooljaarFrom(referentie) - Effective(geboorteDatum).year();
    return referentie >= LeerplichtVanafVijf() ? verschil >= 5 : verschil >= 6;
}

bool IsDeeltijdsLeerplichtig(const QDate& geboorteDatum, const QDate& referentieDatum)
{
    const QDate referentie = Effective(referentieDatum);
    if (referentie < LeerplichtVanafVijf())
        return false;
    // Equality limits this to a single school year: birth year 2019 matches 2024 only, while
    // IsLeerplichtig stays true afterwards.
    return GetSchooljaarFrom(referentie) == Effective(geboorteDatum).year() + 5;
}

// --- enrolment register ------------------------------------------------------------------

QDate GetIRDatumInSchooljaarFrom(const QDate& geboorteDatum, const QDate& referentieDatum, const QDate& date)
{
    if (date.isNull() || date.month() != 9 || date.day() != 1)
        return date;
    const int jaar = date.year();
    const QDate geboorte = Effective(geboorteDatum);
    // Children born earlier in the year turn two and a half before May, and those of other birth
    // years fall outside the rule.
    if (geboorte.year() != jaar - 3 || geboorte.month() < 11)
        return date;
    // Two and a half years old: the birthday in year Y, six months back. A
    // child born on 31 December turns it on 30 June.
    const int dag = geboorte.month() == 12 && geboorte.day() == 31 ? 30 : geboorte.day();
    const QDate tweeEnHalf(jaar, geboorte.month() - 6, dag);
    // For 1 September 2024 the limit is 13 May 2024. Born on 10 November 2021 gives 10 May, so the
    // date stays; born on 20 November 2021 gives 20 May, so the reference date decides.
    if (tweeEnHalf <= AscensionMondayOf(jaar))
        return date;
    // A null reference date counts as 1899, passes this test and so moves the registration to the
    // year before.
    if (Effective(referentieDatum) > QDate(jaar, 6, 30))
        return date;
    return QDate(jaar - 1, 9, 1);
}

// --- record checks ---------------------------------------------------------------------

namespace {

// Accepts ASCII digits only; QChar::isDigit would also take digits of other scripts, which the
// arithmetic in DigitsToInt64 cannot convert. An empty text is refused so that it does not read as
// 0.
bool AllDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The decimal number of a text of digits only; false for anything else
// (signs, blanks or hexadecimal would make a different number of a typo).
bool DigitsToInt64(QStringView text, qint64& value)
{
    // Any number of 18 digits fits in a qint64, so the loop below cannot overflow. On failure
    // value keeps what the caller put in it.
    if (!AllDigits(text) || text.size() > 18)
        return false;
    value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - '0');
    return true;
}

} // namespace

void DateIsLess(TField* first, TField* second, bool allowEqual)
{
    const TDateTime a = first->AsDateTime();
    const TDateTime b = second->AsDateTime();
    // Two empty fields read as equal dates, and so raise unless allowEqual is set.
    if (a > b || (a == b && !allowEqual))
        throw EDatabaseError(Sysutils::Format(QStringLiteral("Datum \"%s\" moet voor datum \"%s\" liggen."),
                                              {first->DisplayLabel(), second->DisplayLabel()}));
}

bool ValidParamOnDate(const QDate& date, TField* vanaf, TField* tot)
{
    // A missing field object counts the same as an empty field: no bound on that side.
    const bool heeftVanaf = vanaf && !vanaf->IsNull();
    const bool heeftTot = tot && !tot->IsNull();
    if (heeftVanaf && date < vanaf->AsDate())
        return false;
    if (heeftTot && date > tot->AsDate())
        return false;
    return true;
}

bool TryCheckAccountNumber(const QString& number)
{
    const QString trimmed = Sysutils::Trim(number);
    // The length test also refuses the written form with dashes: "123-4567890-12" has 14
    // characters.
    if (trimmed.size() != 12)
        return false;
    qint64 basis = 0;
    qint64 controle = 0;
    if (!DigitsToInt64(QStringView(trimmed).left(10), basis) || !DigitsToInt64(QStringView(trimmed).right(2), controle))
        return false;
    // A remainder of 0 is written 97; check digits 00 never occur.
    const qint64 rest = basis % 97;
    // 1234567890 modulo 97 is 2, so "123456789002" is accepted.
    return controle == (rest == 0 ? 97 : rest);
}

void CheckAccountNumber(const QString& number, const QString& message)
{
    if (!TryCheckAccountNumber(number))
        Qumoutils::RaiseQumoError(message);
}

void CheckAccountNumber(const QString& number)
{
    // The groups are cut from the text as given. mid gives an empty string past the end, so a
    // short number can still be shown: "123" appears as "123--".
    if (!TryCheckAccountNumber(number))
        Qumoutils::RaiseQumoError(QStringLiteral("Ongeldig bankrekeningnummer: %s-%s-%s"),
                                  {number.mid(0, 3), number.mid(3, 7), number.mid(10, 2)});
}

QString ControlePersoneelStamboekNummer(const QString& nummer, const QDate& geboorteDatum, const QString& geslacht)
{
    if (nummer.isEmpty())
        return {};
    if (nummer.size() != 11)
        return QStringLiteral("De lengte van het stamboeknummer is niet correct!");

    // The number is read as one gender digit, then year, month and day in two digits each, two
    // more digits, and two check digits. A birth date of 5 March 1980 requires "800305" after the
    // first digit.
    const QDate geboorte = Effective(geboorteDatum);
    const QStringView n(nummer);
    qint64 jaar = 0, maand = 0, dag = 0;
    if (!DigitsToInt64(n.mid(1, 2), jaar) || !DigitsToInt64(n.mid(3, 2), maand) || !DigitsToInt64(n.mid(5, 2), dag)
        || jaar != geboorte.year() % 100 || maand != geboorte.month() || dag != geboorte.day())
        return QStringLiteral("Het stamboeknummer komt niet overeen met de geboortedatum!");

    // The check covers the first nine digits, including the gender digit. 180030512 modulo 97 is
    // 64, so "18003051264" passes. After this test the whole number is known to consist of digits.
    qint64 basis = 0, controle = 0;
    if (!DigitsToInt64(n.left(9), basis) || !DigitsToInt64(n.mid(9, 2), controle)
        || controle != (basis % 97 == 0 ? 97 : basis % 97))
        return QStringLiteral("Het stamboeknummer bevat een ongeldige inhoud!");

    const QString g = geslacht.toUpper();
    // A first digit of 0 skips the gender check. Otherwise a filled-in code other than "X" must
    // pair up exactly: 1 with "M", 2 with "V".
    if (!g.isEmpty() && g != QLatin1String("X") && nummer.at(0) != QLatin1Char('0')) {
        const QChar eerste = nummer.at(0);
        const bool klopt = (eerste == QLatin1Char('1') && g == QLatin1String("M"))
                           || (eerste == QLatin1Char('2') && g == QLatin1String("V"));
        if (!klopt)
            return QStringLiteral("Het stamboeknummer komt niet overeen met het geslacht!");
    }
    return {};
}

// --- passwords

bool HasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool HasUpperCase(const QString& text)
{
    // Only the letters A to Z count; an accented capital such as É adds to no group in
    // CheckStrongPassword.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
}

bool HasLowerCase(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); });
}

bool HasSymbol(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) {
        const char16_t c = ch.unicode();
        // The ranges cover the ASCII punctuation around the digits and letters. The gap between
        // '&' and '(' leaves out the apostrophe, and the space lies below '!' and does not count
        // either.
        return (c >= '!' && c <= '&') || (c >= '(' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`')
               || (c >= '{' && c <= '~') || c == 0xB4;
    });
}

bool CheckStrongPassword(const QString& text)
{
    if (text.size() < MinPasswordLength)
        return false;
    // Each kind counts once, however many characters it has: "Kerkstraat12" reaches 3 and passes,
    // "kerkstraat12" reaches 2 and fails.
    const int soorten = int(HasDigit(text)) + int(HasLowerCase(text)) + int(HasUpperCase(text)) + int(HasSymbol(text));
    return soorten >= 3;
}

// --- names, codes and texts

QString MakeSortName(const QString& naam)
{
    return Namekeys::SortKey(naam);
}

QString LevensBeschouwingVoorAfdruk(const QString& code)
{
    int nummer = 0;
    // A text that is not an integer gives the same empty result as an unknown code.
    if (!Sysutils::TryStrToInt(Sysutils::Trim(code), nummer))
        return {};
    switch (nummer) {
    case 52: return QStringLiteral("CBS");
    case 63: return QStringLiteral("ECR");
    case 135: return QStringLiteral("ISL");
    case 136: return QStringLiteral("ISR");
    case 140: return QStringLiteral("KGD");
    case 187: return QStringLiteral("NCZ");
    case 194: return QStringLiteral("ORT");
    case 225: return QStringLiteral("PGD");
    case 418: return QStringLiteral("ANG");
    case 9999: return QStringLiteral("VRG");
    default: return {};
    }
}

QString AddZero(const QString& text, int length)
{
    // An empty text stays empty instead of becoming a row of zeros, and a longer text is never
    // cut. "7" with length 3 gives "007".
    if (text.isEmpty() || text.size() >= length)
        return text;
    return QString(length - text.size(), QLatin1Char('0')) + text;
}

QString StripZero(const QString& text)
{
    qsizetype i = 0;
    // A text of zeros only becomes empty: "000" gives "", not "0".
    while (i < text.size() && text.at(i) == QLatin1Char('0'))
        ++i;
    return text.mid(i);
}

QString RemoveSpaces(const QString& text)
{
    QString result = text;
    // Removes the ordinary space everywhere, also inside the text; tabs and non-breaking spaces
    // stay.
    result.remove(QLatin1Char(' '));
    return result;
}

bool IntegerIn(qint64 value, const QVariantList& list)
{
    for (const QVariant& v : list) {
        // The stored type decides, not whether the value could be converted: a text "5" in the
        // list does not match 5.
        switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            if (v.toLongLong() == value)
                return true;
            break;
        case QMetaType::ULongLong:
            // Compared as unsigned, after ruling out negative values; otherwise -1 would match the
            // largest 64-bit number.
            if (value >= 0 && v.toULongLong() == quint64(value))
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

bool StringIn(const QString& text, const QVariantList& list)
{
    for (const QVariant& v : list) {
        QString element;
        switch (v.metaType().id()) {
        case QMetaType::QString: element = v.toString(); break;
        case QMetaType::QChar: element = QString(v.toChar()); break;
        case QMetaType::QByteArray: element = Win1252::Decode(v.toByteArray()); break;
        // Goes on to the next list element. Without it, a number in the list would leave element
        // empty and match an empty text.
        default: continue;
        }
        if (Sysutils::AnsiSameText(element, text))
            return true;
    }
    return false;
}

void SplitAdres(const QString& adres, TAdres& result)
{
    // Clears all parts first, as the early returns below fill only some of them.
    result = TAdres();
    QString rest = Sysutils::TrimRight(adres);
    qsizetype pos = rest.size() - 1;
    // Searches from the end for the last space or slash. "Kerkstraat 12/3" stops at the slash,
    // "Kerkstraat 12" at the space.
    while (pos >= 0 && rest.at(pos) != QLatin1Char(' ') && rest.at(pos) != QLatin1Char('/'))
        --pos;
    if (pos < 0) {
        result.Straat = rest;
        return;
    }
    // The slash splits off the box "3" and leaves "Kerkstraat 12", whose last space then separates
    // the number.
    if (rest.at(pos) == QLatin1Char('/')) {
        result.Bus = rest.mid(pos + 1);
        rest = Sysutils::Trim(rest.left(pos));
        pos = rest.lastIndexOf(QLatin1Char(' '));
        // "Kerkstraat/3" ends here with a street and a box but no number.
        if (pos < 0) {
            result.Straat = rest;
            return;
        }
    }
    result.Straat = Sysutils::TrimRight(rest.left(pos));
    result.Nummer = rest.mid(pos + 1);
}

// --- datasets

void DoLeerlingSortField(TDataSet* dataSet, QString& fieldName)
{
    if (!dataSet)
        return;
    QString sortField;
    if (fieldName.compare(QLatin1String("LL_NAAM"), Qt::CaseInsensitive) == 0)
        sortField = QStringLiteral("LL_NAAMSORT");
    else if (fieldName.compare(QLatin1String("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
        sortField = QStringLiteral("LL_VOORNAAMSORT");
    // fieldName is both input and output; without the sort field in the dataset it keeps the
    // caller's name.
    if (!sortField.isEmpty() && dataSet->FindField(sortField))
        fieldName = sortField;
}

void FillIDList(TIDList& list, TDataSet* dataSet, const QString& idFieldName, bool keepPosition)
{
    if (!dataSet)
        Qumoutils::RaiseQumoError(QStringLiteral("Kon ID veld niet bepalen"));
    QString naam = idFieldName;
    if (naam.isEmpty())
        if (const auto* cds = dynamic_cast<const TQumoClientDataSet*>(dataSet))
            naam = cds->IDField();
    // Runs from the last field to the first and stops at the first key field found. Only fkData
    // fields qualify, which excludes calculated and look-up fields.
    if (naam.isEmpty())
        for (int i = dataSet->FieldCount() - 1; i >= 0 && naam.isEmpty(); --i)
            if (dataSet->Fields(i)->FieldKind() == TFieldKind::fkData && dataSet->Fields(i)->InKey())
                naam = dataSet->Fields(i)->FieldName();
    if (naam.isEmpty())
        Qumoutils::RaiseQumoError(QStringLiteral("Kon ID veld niet bepalen"));

    // Fetched before the controls are disabled, so an error over an unknown name leaves the
    // dataset untouched. The same field object then gives the value of each record the loop moves
    // to.
    TField* field = dataSet->FieldByName(naam);
    // Must be taken before the loop moves the cursor; 0 stands for no bookmark.
    const TBookmark positie = keepPosition ? dataSet->GetBookmark() : 0;
    dataSet->DisableControls();
    // Runs on both the normal and the error path, because each DisableControls needs its
    // EnableControls. The cursor is put back first, so attached controls do not follow the move. A
    // bookmark that is no longer valid falls back to the first record.
    auto herstel = [&] {
        if (keepPosition && positie != 0 && dataSet->BookmarkValid(positie))
            dataSet->GotoBookmark(positie);
        else
            dataSet->First();
        dataSet->EnableControls();
    };
    try {
        for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
            list.Add(field->AsInteger());
    } catch (...) {
        herstel();
        // The error goes on to the caller; ids added before it stay in the list.
        throw;
    }
    herstel();
}

int LookupLeerling(TDataSet* dataSet, const QString& rijksregisterNr, const QString& naam, const QString& voornaam,
                   const QDate& geboorteDatum)
{
    if (!dataSet)
        return -1;
    dataSet->Open();
    bool gevonden = false;
    // An empty number is not sought, as it could otherwise match a pupil recorded without one.
    if (!rijksregisterNr.isEmpty())
        gevonden = dataSet->Locate(QStringLiteral("LL_Rijksregisternr"), QVariant(rijksregisterNr));
    // Also tried when a number was given but not found, so the pupil returned may carry a
    // different national number or none.
    if (!gevonden)
        gevonden = dataSet->Locate(QStringLiteral("LL_naam;LL_Voornaam;LL_Geboortedatum"),
                                   QVariantList{naam, voornaam, geboorteDatum}, loCaseInsensitive);
    return gevonden ? dataSet->FieldByName(QStringLiteral("LL_ID"))->AsInteger() : -1;
}

// Sought literally in the exception's message, so wording and the CR LF line ends must stay equal
// to the server's text.
const QString SErrContingentTeveelZittenden =
    QStringLiteral("Een capaciteit van een contingent mag maar meer zittende leerlingen bevatten\r\n"
                   "dan de capaciteit voor het contingent als\r\n"
                   "het andere contingent ook evenveel of meer zittende leerlingen heeft dan zijn capaciteit.");

Exception& VervolledigIRCapaciteitException(Exception& e)
{
    // Other exceptions pass through unchanged. The message still holds the sought text after the
    // addition, so a second call on the same exception would append the explanation again.
    if (e.Message().contains(SErrContingentTeveelZittenden))
        e.SetMessage(e.Message()
                     + QStringLiteral("\r\nHet aantal zittende leerlingen moet immers het aantal bezette stoelen weerspiegelen"
                                      "\r\nbinnen de contingenten. Als je bijvoorbeeld een capaciteit hebt van 20 indicatorleerlingen"
                                      "\r\nen 25 zittende, zullen die 5 extra een stoel bezettten van de niet indicatorleerlingen."
                                      "\r\nDus vul je de zittende zo in dat je op 20 indicatorlln uitkomt en de rest neemt een plaats"
                                      "\r\nvan de capaciteit van de niet indicatorleerlingen in."));
    return e;
}

} // namespace Dbchecks
