/*
 * Computes new numbers and times for the participants of an exam list, plus a few small rules for
 * filtering, age and printing. The reordering functions take the list by value of its content:
 * they look up the current participant by ID, change a copy and return it in the same element
 * order, so the caller has to store the result. An unknown ID returns the list unchanged. Only
 * TToevoeger and the set given to Studiebewijs carry state from one call to the next.
 */
#include "Dkoexamenlijst.h"

#include "rtl/Literal.h"

#include <algorithm>

namespace Dkoexamenlijst {

namespace {

// Null times must pass through here before arithmetic, because QTime::addSecs on an invalid time
// gives an invalid time again.
QTime Tijd(const QTime& tijd) { return tijd.isValid() ? tijd : QTime(0, 0); }

int IndexVan(const QList<TDeelnemer>& lijst, qint64 id)
{
    for (int i = 0; i < lijst.size(); ++i)
        if (lijst.at(i).ID == id)
            return i;
    return -1;
}

// The indexes of the list in order of sequence number (stable).
QList<int> OpVolgnummer(const QList<TDeelnemer>& lijst)
{
    QList<int> volgorde;
    for (int i = 0; i < lijst.size(); ++i)
        volgorde << i;
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](int a, int b) { return lijst.at(a).Volgnummer < lijst.at(b).Volgnummer; });
    return volgorde;
}

} // namespace

int MaxVolgnr(const QList<TDeelnemer>& lijst)
{
    int max = 0;
    for (const TDeelnemer& d : lijst)
        max = std::max(max, d.Volgnummer);
    return max;
}

QTime MaxTijdstip(const QList<TDeelnemer>& lijst, const QTime& beginuur)
{
    QTime max(0, 0);
    for (const TDeelnemer& d : lijst)
        max = std::max(max, Tijd(d.Tijd));
    return max == QTime(0, 0) ? Tijd(beginuur) : max;
}

// FEerder tells whether somebody precedes the next participant. With an empty list, begin hour
// 09:00 and interval 10, the times are 09:00, 09:10, 09:20; with a latest time of 10:00 the first
// one added gets 10:10.
TToevoeger::TToevoeger(const QList<TDeelnemer>& lijst, const QTime& beginuur, int interval)
    : FVolgnr(MaxVolgnr(lijst)), FTijdstip(MaxTijdstip(lijst, beginuur)), FInterval(interval),
      FEerder(!lijst.isEmpty())
{
}

TDeelnemer TToevoeger::Volgende()
{
    TDeelnemer d;
    d.Volgnummer = ++FVolgnr;
    // With an interval of 0 everyone added gets the same time, while the numbers still go up.
    if (FEerder && FInterval != 0)
        FTijdstip = FTijdstip.addSecs(FInterval * 60);
    d.Tijd = FTijdstip;
    FEerder = true;
    return d;
}

// An answer of "0" and a text without a number both give 0, so the caller cannot tell them apart
// from the result.
int Getal(const QString& antwoord)
{
    bool ok = false;
    const int n = antwoord.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString GeenGetal() { return S("Opgegeven waarde bevat geen getal."); }

QList<TDeelnemer> Verschuif(const QList<TDeelnemer>& lijst, qint64 huidig, int minuten)
{
    const int index = IndexVan(lijst, huidig);
    if (index < 0)
        return lijst;
    // The limit is read once from the original list. Selection goes by time, not by number: with
    // 09:00, 09:10 and 09:20, shifting the second by 5 gives 09:00, 09:15 and 09:25, and others at
    // 09:10 would move too.
    const QTime vanaf = Tijd(lijst.at(index).Tijd);
    QList<TDeelnemer> result = lijst;
    for (TDeelnemer& d : result)
        if (Tijd(d.Tijd) >= vanaf)
            d.Tijd = Tijd(d.Tijd).addSecs(qint64(minuten) * 60);
    return result;
}

QList<TDeelnemer> Verwissel(const QList<TDeelnemer>& lijst, qint64 huidig, int volgnummer)
{
    const int index = IndexVan(lijst, huidig);
    if (index < 0)
        return lijst;
    QList<TDeelnemer> result = lijst;
    for (int i = 0; i < result.size(); ++i) {
        if (result.at(i).Volgnummer != volgnummer)
            continue;
        // The copy keeps the other's time, which is overwritten before the current participant
        // receives it.
        const TDeelnemer ander = result.at(i);
        result[i].Volgnummer = lijst.at(index).Volgnummer;
        result[i].Tijd = lijst.at(index).Tijd;
        result[index].Volgnummer = volgnummer;
        result[index].Tijd = ander.Tijd;
        // Only the first holder takes part; others with the same number stay as they are.
        break;
    }
    return result;
}

// With numbers 1 to 5 and interval 10, moving 4 to 2 makes 2 and 3 into 3 and 4, ten minutes
// later. Moving 2 to 4 makes 3 and 4 into 2 and 3, ten minutes earlier, so the mover then comes
// after the former holder of 4.
QList<TDeelnemer> Verplaats(const QList<TDeelnemer>& lijst, qint64 huidig, int volgnummer, int interval)
{
    const int index = IndexVan(lijst, huidig);
    if (index < 0)
        return lijst;
    int doel = -1;
    for (int i = 0; i < lijst.size() && doel < 0; ++i)
        if (lijst.at(i).Volgnummer == volgnummer)
            doel = i;
    if (doel < 0)
        return lijst;
    const int b = lijst.at(index).Volgnummer;
    const int p = volgnummer;
    QList<TDeelnemer> result = lijst;
    result[index].Volgnummer = p;
    result[index].Tijd = lijst.at(doel).Tijd;
    if (b == p)
        return result;
    // Every participant between the two places moves one place, each once,
    // read from the list as it was.
    for (const int i : OpVolgnummer(lijst)) {
        if (i == index)
            continue;
        const int nr = lijst.at(i).Volgnummer;
        if (b > p && nr >= p && nr <= b) {
            result[i].Volgnummer = nr + 1;
            // With interval 0 the others keep their times, so the mover shares its time with the
            // participant whose number it took.
            if (interval != 0)
                result[i].Tijd = Tijd(lijst.at(i).Tijd).addSecs(qint64(interval) * 60);
        } else if (b < p && nr >= b && nr <= p) {
            result[i].Volgnummer = nr - 1;
            if (interval != 0)
                result[i].Tijd = Tijd(lijst.at(i).Tijd).addSecs(-qint64(interval) * 60);
        }
    }
    return result;
}

QList<TDeelnemer> Hernummer(const QList<TDeelnemer>& lijst)
{
    // Indexes are sorted rather than participants, so only the numbers change and the list keeps
    // its order. Null times sort first, as 00:00.
    QList<int> volgorde;
    for (int i = 0; i < lijst.size(); ++i)
        volgorde << i;
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](int a, int b) { return Tijd(lijst.at(a).Tijd) < Tijd(lijst.at(b).Tijd); });
    QList<TDeelnemer> result = lijst;
    int nr = 0;
    for (const int i : volgorde)
        result[i].Volgnummer = ++nr;
    return result;
}

QString LeerlingFilter(const QList<QPair<QString, qint64>>& keuzes)
{
    QString filter;
    for (const auto& [veld, id] : keuzes) {
        // An id of 0 counts as a choice. Ids 3, -1 and 7 for fields A, B and C give "(A=3) AND
        // (C=7)".
        if (id < 0)
            continue;
        const QString term = QString::asprintf("(%s=%lld)", qPrintable(veld), static_cast<long long>(id));
        filter = filter.isEmpty() ? term : QString::asprintf("%s AND %s", qPrintable(filter), qPrintable(term));
    }
    return filter;
}

int Leeftijd(const QDate& geboortedatum, const QDate& werkdatum)
{
    if (!geboortedatum.isValid() || !werkdatum.isValid())
        return 0;
    // Month and day play no part: born 31 December 2010, a pupil counts as 10 on 1 January 2020.
    return werkdatum.year() - geboortedatum.year();
}

QString Studiebewijs(bool aangevinkt, const QString& formulier, qint64 dksID, QSet<qint64>& gedrukt)
{
    if (!aangevinkt || formulier.trimmed().isEmpty() || dksID <= 0 || gedrukt.contains(dksID))
        return {};
    // The certificate is recorded only after every check has passed, so an unticked participant
    // does not block a later ticked one with the same certificate. The caller must keep one set
    // for the whole run.
    gedrukt.insert(dksID);
    return formulier;
}

} // namespace Dkoexamenlijst
