/*
 * Turns typed times, dates and flags into the values, filters and yes/no answers that screens
 * need, and keeps no state besides constant tables. Typed times take two routes: ParseTijd reads
 * them for field values and periods, while MaskTekst only lays them out in fixed places for a job.
 * Both treat an untouched mask as empty. Half days are the numbers 1 and 2 throughout, so
 * DektDagdeel can compare them by size.
 */
#include "Kaartregels.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QDateTime>
#include <QRegularExpression>

namespace Kaartregels {

namespace {

const QDate cDagNul(1899, 12, 30);

// Reports emptiness through `leeg` apart from validity, because callers give an empty time a
// meaning of its own: a null field in TijdWaarde, the start or end of the day in Periode.
QTime ParseTijd(const QString& text, bool& leeg)
{
    // An untouched "__:__" is reduced to ":" here, which the next line counts as empty. A half
    // typed "08:__" becomes "08:", fails the pattern and is invalid, not empty.
    const QString kaal = QString(text).remove(QLatin1Char('_')).trimmed();
    leeg = kaal.isEmpty() || kaal == QLatin1String(":");
    static const QRegularExpression patroon(S("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = patroon.match(kaal);
    if (!match.hasMatch())
        return {};
    // The pattern accepts two digits of any size; "25:10" is refused because QTime is then
    // invalid.
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

} // namespace

QVariant TijdWaarde(const QString& text)
{
    bool leeg = false;
    const QTime tijd = ParseTijd(text, leeg);
    if (leeg)
        return {};
    if (!tijd.isValid())
        Qumoutils::RaiseClientError(S("'%s' is geen geldige tijd"), {text.trimmed()});
    return QDateTime(cDagNul, tijd);
}

QString TijdTekst(const QVariant& value)
{
    if (value.isNull())
        return {};
    // Text that does not convert directly gets a second reading as an ISO moment with
    // milliseconds; when that fails too the result is empty, without an error.
    QDateTime moment = value.toDateTime();
    if (!moment.isValid())
        moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return moment.isValid() ? moment.time().toString(S("HH:mm")) : QString();
}

void MaakTijdVeld(TField& field)
{
    // The handlers capture nothing, so they may outlive the caller; an invalid typed time leaves
    // the set handler as the client error of TijdWaarde.
    field.OnGetText = [](TField& f, QString& text, bool) { text = TijdTekst(f.Value()); };
    field.OnSetText = [](TField& f, const QString& text) { f.SetValue(TijdWaarde(text)); };
}

QString MaskTekst(const QString& text)
{
    const QString kaal = QString(text).replace(QLatin1Char('_'), QLatin1Char(' '));
    const int dubbelpunt = kaal.indexOf(QLatin1Char(':'));
    const QString uren = (dubbelpunt < 0 ? kaal : kaal.left(dubbelpunt)).trimmed();
    const QString minuten = dubbelpunt < 0 ? QString() : kaal.mid(dubbelpunt + 1).trimmed();
    // Hours are padded on the left and minutes on the right, so each digit stays where it was
    // typed: "8:3" becomes " 8:3 ". Text without a colon counts as hours only.
    return uren.rightJustified(2, QLatin1Char(' ')) + QLatin1Char(':') + minuten.leftJustified(2, QLatin1Char(' '));
}

QStringList AlgemeneVelden()
{
    return {S("TV_UURBEGIN"), S("TV_UURTELAAT"), S("TV_UUREINDE")};
}

const QList<TDagVeld>& DagVelden()
{
    // Built once, on the first call. The nesting fixes the order: six entries a day, three a half
    // day, so TV_D1NMSTARTSCAN is at index 3 and TV_D2VMSTARTSCAN at index 6.
    static const QList<TDagVeld> velden = [] {
        QList<TDagVeld> lijst;
        const char* dagen[] = {"Ma", "Di", "Wo", "Do", "Vr"};
        const std::pair<const char*, const char*> soorten[] = {
            {"STARTSCAN", "Vanaf"}, {"STARTLES", "Start"}, {"EINDELES", "Einde"}};
        for (int dag = 1; dag <= 5; ++dag)
            for (const char* deel : {"VM", "NM"})
                for (const auto& [soort, tekst] : soorten)
                    lijst.append({S("TV_D%1%2%3").arg(dag).arg(S(deel), S(soort)),
                                  S("%1 %2 %3").arg(S(dagen[dag - 1]), S(deel), S(tekst)),
                                  S("D%1%2 %3").arg(dag).arg(S(deel), S(tekst))});
        return lijst;
    }();
    return velden;
}

QString TypeFilter(int type)
{
    return S("TV_TYPE = %1").arg(type);
}

QString KlasFilter(bool klasVensters)
{
    return klasVensters ? S("KL_TIJDSVENSTER_FK is not null") : QString();
}

QString GroepCode(int group)
{
    return S("GROEP") + QString::number(group);
}

int GroepNummer(const QString& code)
{
    const QString kaal = code.trimmed();
    if (!kaal.contains(S("GROEP"), Qt::CaseInsensitive))
        return 99;
    bool ok = false;
    const int nummer = kaal.mid(5).trimmed().toInt(&ok);
    return ok ? nummer : 99;
}

int GroepMasker(const QList<bool>& checked)
{
    int masker = 0;
    // Stops at bit 30, since shifting into the sign bit of an int must be avoided. Marks 0 and 3
    // give 1 + 8 = 9.
    for (int i = 0; i < checked.size() && i < 31; ++i)
        if (checked.at(i))
            masker |= 1 << i;
    return masker;
}

QString GroepTekst(const QString& description)
{
    return QString(description).remove(QLatin1Char('&'));
}

bool NakijkenMogelijk(int isID, bool codeGekozen, bool datumGekozen, bool klasVensters, const QStringList& tijden)
{
    if (isID <= 0 || !codeGekozen || !datumGekozen)
        return false;
    if (klasVensters)
        return true;
    if (tijden.size() != 3)
        return false;
    // MaskTekst brings "", ":" and "__:__" to the same empty form before the comparison. Only
    // emptiness is tested here, not whether the time exists.
    for (const QString& tijd : tijden)
        if (MaskTekst(tijd) == QLatin1String(LegeTijd))
            return false;
    return true;
}

TPeriode Periode(const QDate& begin, const QString& beginTijd, const QDate& einde, const QString& eindTijd,
                 bool perPersoon)
{
    TPeriode periode;
    // Each early return hands back the default period: Geldig false and both moments null.
    if (!begin.isValid() || !einde.isValid())
        return periode;
    bool leeg = false;
    const QTime van = ParseTijd(beginTijd, leeg);
    if (!leeg && !van.isValid())
        return periode;
    const QTime vanaf = leeg ? QTime(0, 0) : van;
    const QTime tot = ParseTijd(eindTijd, leeg);
    if (!leeg && !tot.isValid())
        return periode;
    const QTime totEn = leeg ? QTime(23, 59) : tot;
    periode.Start = QDateTime(begin, QTime(vanaf.hour(), vanaf.minute(), 0));
    // Second 59 takes in the whole last minute: an end of 12:00 includes a registration at
    // 12:00:40.
    periode.Stop = QDateTime(einde, QTime(totEn.hour(), totEn.minute(), 59));
    periode.Geldig = QDateTime(einde, totEn) >= QDateTime(begin, vanaf) && (!perPersoon || einde >= begin);
    return periode;
}

QString PeriodeVraag(const QDate& begin, const QDate& einde, bool alleLezers)
{
    // The first day is not counted, so 1 to 8 December is 7 days and raises no question for all
    // readers, while 1 to 9 December does.
    const qint64 dagen = begin.daysTo(einde);
    if (alleLezers && dagen > 7)
        return S("Periode is groter dan 1 week!\r\nDe gevraagde data kan zeer veel zijn.\r\nVerder opvragen van data?");
    if (!alleLezers && dagen > 30)
        return S("Periode is groter dan 1 maand!\r\nDe gevraagde data kan zeer veel zijn.\r\nVerder opvragen van data?");
    return {};
}

std::pair<QDate, QDate> VorigSchooljaar(const QDate& date)
{
    return {Dbchecks::GetSchooljaarStartFrom(date).addYears(-1), Dbchecks::GetSchooljaarEndFrom(date).addYears(-1)};
}

int Dagdeel(const QTime& time)
{
    return time < QTime(12, 0) ? 1 : 2;
}

QString DagdeelTekst(int dagdeel)
{
    return dagdeel == 1 ? QStringLiteral("Voormiddag") : QStringLiteral("Namiddag");
}

bool DektDagdeel(const QDate& van, int vanUur, const QDate& tot, int totUur, const QDate& datum, int dagdeel)
{
    if (van < datum && datum < tot)
        return true;
    // Must come before the two tests below: for a morning-only absence of one day, the first-day
    // test alone would also cover the afternoon, as 1 <= 2.
    if (van == datum && tot == datum)
        return vanUur == dagdeel || totUur == dagdeel;
    if (van == datum)
        return vanUur <= dagdeel;
    if (tot == datum)
        return totUur >= dagdeel;
    return false;
}

QString RedenBegin(const QTime& time)
{
    return time.toString(QStringLiteral("hh:mm "));
}

QString TelaatSms(const QString& naam, const QString& voornaam, const QString& reden)
{
    const QString tekst = QStringLiteral("Te laat: ") + naam + QLatin1Char(' ') + voornaam + QStringLiteral(", reden: ")
                          + reden.trimmed();
    // The cut falls at the end of the whole text, so a long reason loses its tail while the names
    // stay in front.
    return tekst.left(160);
}

bool SmsMogelijk(qint64 flags)
{
    return (flags & SmsVader) != 0 || (flags & SmsMoeder) != 0;
}

QStringList SmsOntvangers(qint64 flags, const QString& vaderGsm, const QString& moederGsm)
{
    QStringList nummers;
    // Trimming only decides whether there is a number; the number itself is passed on untouched.
    if ((flags & SmsVader) != 0 && !vaderGsm.trimmed().isEmpty())
        nummers << vaderGsm;
    if ((flags & SmsMoeder) != 0 && !moederGsm.trimmed().isEmpty())
        nummers << moederGsm;
    return nummers;
}

} // namespace Kaartregels
