/*
 * Turns the choices for a Discimus DKO consultation into the flat value list of a server job, and
 * turns the job's text answer back into JSON, texts and dates. An answer goes through ParseObject
 * or ParseArray, which share one strict parser; its values then pass through Tekst, and date texts
 * from there through Datum. For double enrolments, CheckParameters belongs before
 * DubbeleInsJobData, which reports nothing and replaces incomplete choices by neutral values. The
 * functions keep no state between calls.
 */
#include "Discimusdkoregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace Discimusdkoregels {

namespace {

// Two checks in order: the text must be valid JSON, then its root must be of the expected kind.
// The word in `expected` both selects the root check and appears in the message, so a word other
// than "object" or "array" would skip that check.
QJsonDocument Parse(const QString& answer, const QString& expected)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        Qumoutils::RaiseClientError(S("Het antwoord van Discimus DKO is geen geldige JSON (%s bij positie %d)"),
                                    {error.errorString(), error.offset});
    if ((expected == QLatin1String("object") && !document.isObject())
        || (expected == QLatin1String("array") && !document.isArray()))
        Qumoutils::RaiseClientError(S("Het antwoord van Discimus DKO is geen JSON %s"), {expected});
    return document;
}

// The school year a date of the period lies in; none for a missing date.
int SchooljaarVan(const QDate& date)
{
    return date.isValid() ? Dbchecks::GetSchooljaarFrom(date) : -1;
}

// A date that is unused or missing goes out as the number 0, a real one as a date-time at
// midnight, so the value's type differs between the two cases.
QVariant DatumOfNul(bool gebruikt, const QDate& date)
{
    if (!gebruikt || !date.isValid())
        return 0;
    return QDateTime(date, QTime(0, 0));
}

} // namespace

QVariantList LiveCallJobData(int isid, int scid, const QString& database, int callType, int dataFK, int timeout,
                             int schooljaar)
{
    return {isid, scid, database, callType, dataFK, S("-"), timeout, schooljaar, S("+")};
}

QJsonObject ParseObject(const QString& answer)
{
    return Parse(answer, S("object")).object();
}

QJsonArray ParseArray(const QString& answer)
{
    return Parse(answer, S("array")).array();
}

QString Tekst(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Below 1e15 the cast to qint64 is exact and no exponent appears: 12.0 becomes "12", while
        // 12.5 falls through and stays "12.5". The bound also keeps the cast within the range of
        // qint64.
        if (std::floor(number) == number && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 15);
    }
    case QJsonValue::Bool:
        return value.toBool() ? S("true") : S("false");
    // Objects and arrays end here too, just like null and absent values: they give an empty text
    // and no error.
    default:
        return {};
    }
}

QDateTime Datum(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return {};
    const QString format = QString::fromLatin1(DatumFormaat);
    QDateTime result;
    // The length decides the form: ten characters is a bare date, set to midnight. Any other
    // length is read as date plus time, so a shorter text fails there and raises the error.
    if (value.size() == format.size()) {
        const QDate date = QDate::fromString(value, format);
        if (date.isValid())
            result = QDateTime(date, QTime(0, 0));
    } else {
        // Ten characters for the date and nine for "THH:mm:ss" make 19; whatever follows, such as
        // a fraction of a second, is cut off before reading.
        result = QDateTime::fromString(value.left(format.size() + 9), format + S("'T'HH:mm:ss"));
    }
    if (!result.isValid())
        Qumoutils::RaiseClientError(S("Ongeldige datum '%s' in het antwoord van Discimus DKO"), {text});
    return result;
}

QStringList CheckParameters(const TDubbeleInsParameters& p)
{
    QStringList messages;
    if (p.PeriodeGebruikt) {
        if (!p.PeriodeVan.isValid() || !p.PeriodeTot.isValid())
            messages << S("Beide datums van de periode moeten ingevuld zijn");
        // A missing end is never after the start; a missing start lies
        // before every end.
        if (!p.PeriodeTot.isValid() || (p.PeriodeVan.isValid() && p.PeriodeTot <= p.PeriodeVan))
            messages << S("Startdatum van de periode moet vóór de einddatum liggen");
        // A missing date counts as school year -1, so it also fails this check against a real
        // school year. With both dates missing, all three period messages appear together.
        const int van = SchooljaarVan(p.PeriodeVan);
        const int tot = SchooljaarVan(p.PeriodeTot);
        if (van != tot || van != p.Schooljaar)
            messages << S("De periode moet binnen het gekozen schooljaar liggen");
    }
    if (p.HoofdstructuurGebruikt && p.HoofdstructuurID < 0)
        messages << S("Hoofdstructuur is niet ingevuld");
    if (p.AdmGroepGebruikt && p.AdmGroepID < 0)
        messages << S("Adm. groep is niet ingevuld");
    if (p.GeboortejaarGebruikt && p.Geboortejaar.trimmed().isEmpty())
        messages << S("Geboortejaar is niet ingevuld");
    return messages;
}

QVariantList DubbeleInsJobData(int isid, int scid, const QString& database, const TDubbeleInsParameters& p)
{
    // The code is sent only when the choice is ticked and its id is 0 or more. A code left behind
    // by an earlier choice therefore does not reach the job.
    const bool hoofdstructuur = p.HoofdstructuurGebruikt && p.HoofdstructuurID >= 0;
    const bool admGroep = p.AdmGroepGebruikt && p.AdmGroepID >= 0;
    return {isid,
            scid,
            database,
            CallDubbeleInschrijvingen,
            -1,
            S("-"),
            30,
            p.Schooljaar,
            S(""),
            DatumOfNul(p.PeriodeGebruikt, p.PeriodeVan),
            DatumOfNul(p.PeriodeGebruikt, p.PeriodeTot),
            hoofdstructuur ? p.HoofdstructuurCode : S(""),
            admGroep ? p.AdmGroepCode : S(""),
            p.GeboortejaarGebruikt ? p.Geboortejaar.trimmed() : S("")};
}

QStringList Geboortejaren(int werkjaar)
{
    QStringList years;
    // For work year 2025 this gives 2024 down to 1925, a hundred years with the latest first.
    for (int year = werkjaar - 1; year >= werkjaar - 100; --year)
        years << QString::number(year);
    return years;
}

} // namespace Discimusdkoregels
