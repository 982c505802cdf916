#pragma once
// The rules of an exam list: the time and number of added participants,
// shifting, swapping, moving and renumbering them, the pupil filter, the
// age shown beside a participant and which certificate a print run prints.

#include <QDate>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QTime>

namespace Dkoexamenlijst {

// One participant as the ordering rules see it.
struct TDeelnemer
{
    qint64 ID = 0;
    int Volgnummer = 0;
    QTime Tijd; // a null time counts as 00:00
    bool operator==(const TDeelnemer&) const = default;
};

// The highest sequence number of the list, 0 when empty.
int MaxVolgnr(const QList<TDeelnemer>& lijst);
// The latest time of the list; the begin hour when that is 00:00 (no
// participant, or none with a time after midnight).
QTime MaxTijdstip(const QList<TDeelnemer>& lijst, const QTime& beginuur);

// Numbers and times handed out to participants added one after another.
class TToevoeger
{
public:
    TToevoeger(const QList<TDeelnemer>& lijst, const QTime& beginuur, int interval);
    // The next participant's number and time: the first of an empty list
    // takes the begin hour, each next one the latest time plus the interval.
    TDeelnemer Volgende();

private:
    int FVolgnr = 0;
    QTime FTijdstip;
    int FInterval = 0;
    bool FEerder = false;
};

// The answer to one of the ordering questions as a number, 0 when it holds
// none.
int Getal(const QString& antwoord);
// "Opgegeven waarde bevat geen getal."
QString GeenGetal();

// The participants from the current one on (time at or after its time,
// itself included) shifted by `minuten`; times wrap within the day.
QList<TDeelnemer> Verschuif(const QList<TDeelnemer>& lijst, qint64 huidig, int minuten);
// The current participant changes number and time with the first holding
// number `volgnummer`; unchanged when nobody holds it.
QList<TDeelnemer> Verwissel(const QList<TDeelnemer>& lijst, qint64 huidig, int volgnummer);
// The current participant moved before number `volgnummer`: it takes that
// number and time, the ones between shift one place (and `interval` minutes
// when not 0). Unchanged when nobody holds the number.
QList<TDeelnemer> Verplaats(const QList<TDeelnemer>& lijst, qint64 huidig, int volgnummer, int interval);
// Numbers 1, 2, 3 ... in order of time (ties keep their order).
QList<TDeelnemer> Hernummer(const QList<TDeelnemer>& lijst);

// The pupil filter: a "(%s=%d)" term per chosen look-up (field, id; an id
// below 0 is no choice), joined with "%s AND %s"; "" without choices.
QString LeerlingFilter(const QList<QPair<QString, qint64>>& keuzes);

// Calendar year of `werkdatum` minus calendar year of birth.
int Leeftijd(const QDate& geboortedatum, const QDate& werkdatum);

// The template a participant's certificate prints with in a print run, or
// "" to skip it: not ticked, no template, or already printed in the run
// (`gedrukt` gets the certificate when it prints).
QString Studiebewijs(bool aangevinkt, const QString& formulier, qint64 dksID, QSet<qint64>& gedrukt);

} // namespace Dkoexamenlijst
