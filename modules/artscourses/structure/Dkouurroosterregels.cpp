/*
 * Stateless functions that turn field values, typed text and flag words into what the timetable
 * and offer screens show, store or send to a job. An invalid QTime stands for "no time"
 * throughout: TijdVan and LeesTijd give it for input they cannot read, TijdTekst and Tijdstip turn
 * it into empty text or a null value, and ControleerLesmoment lets it pass. In the offer functions
 * -1 means "nothing chosen": ToontProgramma takes it as a match and AanbodPrintParams passes it on
 * unchanged.
 */
#include "Dkouurroosterregels.h"

#include "pupils/Dkocommon.h"
#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace Dkouurroosterregels {

QTime TijdVan(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime().time();
    case QMetaType::QTime:
        return value.toTime();
    case QMetaType::QString: {
        const QString text = value.toString();
        // A full date-time is tried first, a bare time second: "1899-12-30T14:30:00" and
        // "14:30:00" both give 14:30.
        const QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
        return dt.isValid() ? dt.time() : QTime::fromString(text, Qt::ISODateWithMs);
    }
    default:
        break;
    }
    bool ok = false;
    const double fractie = value.toDouble(&ok);
    if (!ok)
        return {};
    // Whole days drop out, also below zero because floor rounds down: 2.75 leaves 0.75, which is
    // 64800000 ms or 18:00, and -1.25 leaves 0.75 as well.
    const double dag = fractie - std::floor(fractie);
    // A fraction just under 1 can round up to 86400000, which is no valid time of day; the
    // remainder turns it into 00:00.
    return QTime::fromMSecsSinceStartOfDay(int(std::lround(dag * 86400000.0)) % 86400000);
}

QString TijdTekst(const QTime& tijd)
{
    return tijd.isValid() ? tijd.toString(S("hh:mm")) : QString();
}

QTime LeesTijd(const QString& tekst)
{
    // The first group takes two digits when it can and gives one back when the rest does not fit:
    // "1430" reads as 14 and 30, "930" as 9 and 30, and "9" as 9 without minutes.
    static const QRegularExpression patroon(S("^\\s*(\\d{1,2})(?:[:.hu]?(\\d{2}))?\\s*$"));
    const QRegularExpressionMatch m = patroon.match(tekst);
    if (!m.hasMatch())
        return {};
    const int uur = m.captured(1).toInt();
    const int minuut = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    // The pattern only limits the number of digits; hours above 23 and minutes above 59, as in
    // "2575", fall out here as an invalid QTime.
    const QTime tijd(uur, minuut);
    if (!tijd.isValid() || tijd == QTime(0, 0))
        return {};
    return tijd;
}

QVariant Tijdstip(const QTime& tijd)
{
    return tijd.isValid() ? QVariant(QDateTime(QDate(1899, 12, 30), tijd)) : QVariant();
}

QTime EenUurLater(const QTime& van)
{
    // From 23:00 on addSecs would wrap to the start of the day, giving an end before the start;
    // 22:59 still gives 23:59.
    if (!van.isValid() || van.hour() >= 23)
        return {};
    return van.addSecs(3600);
}

void ControleerLesmoment(const QTime& van, const QTime& tot)
{
    if (van.isValid() && tot.isValid() && tot <= van)
        Qumoutils::RaiseClientError(S("Het einduur moet na het beginuur komen."));
}

QStringList Lesdagen()
{
    return {S("maandag"), S("dinsdag"), S("woensdag"), S("donderdag"), S("vrijdag"), S("zaterdag"), S("zondag")};
}

QString Lesdag(int dag)
{
    return dag >= 1 && dag <= 7 ? Lesdagen().at(dag - 1) : QString();
}

TVakken LesVakken(const QString& ivCode, const QString& ivNaam, const QString& klasCodes, const QString& klasVakken)
{
    // Code and name are chosen as a pair: a subject with a code but no name gives an empty name,
    // not the name of the class's subjects.
    if (!ivCode.isEmpty() || !ivNaam.isEmpty())
        return {ivCode, ivNaam};
    return {klasCodes, klasVakken};
}

QVariantList UurroosterJobData(int instelling, int school, const QDate& datum, int vestiging)
{
    return {instelling, school, datum, vestiging > 0 ? vestiging : -1};
}

QVariantList LesmomentenJobData(int school, const QDate& datum, int leerkracht)
{
    return {school, datum, leerkracht};
}

QVariantList NietKlassikaleLessenJobData(int school, int leerkracht, const QDate& vanaf, bool fichesVerhangen)
{
    return {school, leerkracht, vanaf, fichesVerhangen};
}

QString LeerkrachtFilter(qint64 leerkracht)
{
    // 0 counts as a teacher and gives "PS_ID=0"; only a negative number means no filter.
    return leerkracht >= 0 ? S("PS_ID=%1").arg(leerkracht) : QString();
}

QString ProgrammaActief(int flags)
{
    return (flags & 1) ? S("Neen") : S("Ja");
}

QString ProgrammaOpWeb(int flags)
{
    return (flags & 2) ? S("Ja") : S("Neen");
}

QString Leerjaar(const QString& leerjaar)
{
    return leerjaar + S("lj");
}

QString JaarActief(int flags)
{
    // The bits are the other way round than in a programme's flags: 1 reads as active and on the
    // web here, but as inactive and not on the web in ProgrammaActief and ProgrammaOpWeb.
    return (flags & 2) ? S("Actief -") : S("Actief +");
}

QString JaarWeb(int flags)
{
    return (flags & 1) ? S("Web +") : S("Web -");
}

TVakRij VakRij(const QString& groep, const QString& vak)
{
    if (groep.isEmpty())
        return {vak, S("Vak")};
    return {groep, S("Vakkengroep")};
}

QString Lestijden(Currency lestijden)
{
    return Sysutils::CurrToStr(lestijden) + S(" wlt");
}

QString VerplichtKeuzevak(int flags)
{
    return (flags & 1) ? S("Verplicht keuzevak") : QString();
}

namespace {

bool Gelijk(qint64 gekozen, const QVariant& waarde)
{
    // A programme without a value passes only while nothing is chosen; the null test keeps it from
    // matching a chosen code 0.
    return gekozen == -1 || (!waarde.isNull() && waarde.toLongLong() == gekozen);
}

} // namespace

bool ToontProgramma(const TAanbodFilter& filter, const TProgramma& programma)
{
    if (!Gelijk(filter.Domein, programma.Domein) || !Gelijk(filter.Optie, programma.Optie)
        || !Gelijk(filter.Studierichting, programma.Studierichting) || !Gelijk(filter.Graad, programma.Graad))
        return false;
    const bool actief = (programma.Flags & 1) == 0;
    // An unchecked "Actief" shows the inactive programmes alone, not all of them.
    if (actief != filter.Actief)
        return false;
    if (!Gelijk(filter.Leertraject, programma.Leertraject))
        return false;
    return filter.Promonaam.isEmpty() || programma.Naam.contains(filter.Promonaam, Qt::CaseInsensitive);
}

bool CodeGeldig(const QVariant& geldigTot)
{
    if (geldigTot.isNull() || !geldigTot.isValid() || geldigTot.toString().isEmpty())
        return true;
    QDate tot = geldigTot.toDate();
    // Text that does not convert as a whole gets a second try on its first ten characters, the
    // length of yyyy-MM-dd. What is still no date counts as no end, so the code stays on offer.
    if (!tot.isValid())
        tot = QDate::fromString(geldigTot.toString().left(10), Qt::ISODate);
    return !tot.isValid() || tot >= Dkocommon::DatumNieuwDecreet();
}

QStringList AanbodPrintParams(int instelling, const TAanbodFilter& filter, const QVariant& programma)
{
    return {S("IS_ID=%1").arg(instelling),
            S("FilterDomein=%1").arg(filter.Domein),
            S("FilterOptie=%1").arg(filter.Optie),
            S("FilterStudierichting=%1").arg(filter.Studierichting),
            S("FilterGraad=%1").arg(filter.Graad),
            S("FilterLeertraject=%1").arg(filter.Leertraject),
            S("DIS_ID=%1").arg(programma.isNull() ? S("-1") : programma.toString())};
}

} // namespace Dkouurroosterregels
