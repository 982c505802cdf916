/*
 * Formats dates, times and status texts and combines them into the list filter and the mails, next
 * to the checks on a moved lesson. The functions share no state. Both teacher mail texts take
 * their status wording from StatusTekst, so a change there shows in subject and body.
 */
#include "Dkolesverplaatsingregels.h"

#include "rtl/Literal.h"
#include "types/Admtypescodes.h"

#include <cstdlib>

namespace Dkolesverplaatsingregels {

namespace {

QString Datum(const QDate& datum)
{
    return datum.toString(S("dd/MM/yyyy"));
}

QString Tijd(const QTime& tijd)
{
    return tijd.toString(S("hh:mm"));
}

} // namespace

QString StatusTekst(int status)
{
    // Guards the array index, since the status arrives as a plain int.
    if (status < 0 || status >= int(std::size(Admtypes::cDKOLesverplaatsingStatus)))
        return {};
    return Admtypes::cDKOLesverplaatsingStatus[status].toString();
}

QString LangeDatum(const QDate& datum)
{
    // Fixed Dutch names keep the text independent of the system's language.
    static const char* const dagen[] = {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};
    static const char* const maanden[] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                          "juli",    "augustus", "september", "oktober", "november", "december"};
    // Must come before the lookups: an invalid date has weekday and month 0, which would index at
    // -1.
    if (!datum.isValid())
        return {};
    return S("%1 %2 %3 %4")
        .arg(S(dagen[datum.dayOfWeek() - 1]))
        .arg(datum.day())
        .arg(S(maanden[datum.month() - 1]))
        .arg(datum.year());
}

bool BuitenVeertienDagen(const QDate& van, const QDate& naar)
{
    if (!van.isValid() || !naar.isValid())
        return false;
    // Exactly 14 days is still within the limit: 1 to 15 March gives false, 1 to 16 March true. A
    // missing date above also gives false.
    return std::abs(van.daysTo(naar)) > 14;
}

bool UrenGelijk(const Currency& van, const QList<Currency>& naar)
{
    Currency som;
    for (const Currency& uren : naar)
        som = som + uren;
    // The comparison has no tolerance: parts of 1.5 and 0.5 make 2, but 1.5 alone does not.
    return som == van;
}

TJaarFilter JaarFilter(int keuze, const QDate& werkdatum)
{
    // Any choice other than 0 shows all moves, not just 1.
    if (keuze != 0)
        return {QString(), S("Alle lesverplaatsingen")};
    // A work date of 10 February 2024 gives 2023, so the period runs from 01/09/2023 to
    // 31/08/2024, both days included.
    const int jaar = werkdatum.month() >= 9 ? werkdatum.year() : werkdatum.year() - 1;
    const QDate begin(jaar, 9, 1);
    const QDate einde(jaar + 1, 8, 31);
    return {S("(DLVD_datum <= '%1') and ('%2' <= DLVD_datum)").arg(Datum(einde), Datum(begin)),
            S("Lesverplaatsingen van %1 tot %2").arg(Datum(begin), Datum(einde))};
}

QString LeerlingEmail(const QString& adres, int flags)
{
    // Each address depends on its own bit, so one, several or none of the three can come back
    // filled.
    return (flags & 0x1000000) != 0 ? adres : QString();
}

QString VaderEmail(const QString& adres, int flags)
{
    return (flags & 0x2000000) != 0 ? adres : QString();
}

QString MoederEmail(const QString& adres, int flags)
{
    return (flags & 0x4000000) != 0 ? adres : QString();
}

QString LeerlingOnderwerp(const QString& naam, const QString& voornaam)
{
    // The subject is spelled as the school's mails have always been.
    return S("Lesverplaasting - %1 %2").arg(naam, voornaam);
}

QStringList LeerlingBody(const QString& naam, const QString& voornaam)
{
    return {S("Beste,"), QString(), S("In bijlage de lesverplaatsing voor %1 %2").arg(naam.trimmed(), voornaam.trimmed()),
            QString()};
}

QString PersoneelOnderwerp(const QString& vak, const QDate& datum, const QTime& van, const QTime& tot, int status)
{
    // All values go into one arg call, so a per cent sign in the subject name cannot disturb the
    // later places.
    return S("Lesverplaasting %1 op %2 %3-%4 %5")
        .arg(vak, Datum(datum), Tijd(van), Tijd(tot), StatusTekst(status).toLower());
}

QStringList PersoneelBody(const QString& vak, const QDate& datum, const QTime& van, const QTime& tot, int status,
                          const QString& weigering)
{
    QStringList body{S("Beste,"), QString(),
                     S("De lesverplaatsing van %1 op %2 %3-%4 werd %5.")
                         .arg(vak, Datum(datum), Tijd(van), Tijd(tot), StatusTekst(status).toLower()),
                     QString()};
    // Only a refusal carries its reason, followed by a blank line like the other paragraphs; for
    // other states the weigering text is ignored.
    if (status == lvGeweigerd)
        body << S("Motivering: ") + weigering << QString();
    return body;
}

} // namespace Dkolesverplaatsingregels
