#pragma once
// The weekly timetable of one staff member as the weekly timetable grid
// shows it, without widgets: the school weeks of a school year with their
// A/B letter, the interval filter of a week, and the day grid of an hour
// schema whose slots take the entries that overlap at least half of them.

#include "timetablingweekrooster_export.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>

namespace Weekrooster {

// One school week: its ISO week number, its Monday and its Sunday.
struct TWekenInfo
{
    int WeekNr = 0;
    QDate Maandag;
    QDate Zondag;
};

// The weeks of the school year that starts on 1 September of `schooljaar`:
// from the Monday of the week holding that day, in steps of 7 days, while
// the Monday is before 1 September of the next year.
TIMETABLINGWEEKROOSTER_EXPORT QList<TWekenInfo> MaakWeken(int schooljaar);

// The index of the first week whose Sunday is not before `datum` (the last
// week when none is; -1 for no weeks).
TIMETABLINGWEEKROOSTER_EXPORT int WeekIndex(const QList<TWekenInfo>& weken, const QDate& datum);

enum class TWeekLetter { A, B, Geen };

// Week `index` is A when its bit is set in `wekenA`, else B when set in
// `wekenB`, else neither.
TIMETABLINGWEEKROOSTER_EXPORT TWeekLetter LetterVanWeek(int index, std::int64_t wekenA, std::int64_t wekenB);
// The intervals an entry may have to be shown in such a week: "0, 1, 3",
// "0, 2, 3" or "0, 3".
TIMETABLINGWEEKROOSTER_EXPORT QString Intervallen(TWeekLetter letter);
// "Week A", "Week B" or "Geen A/B ingevuld".
TIMETABLINGWEEKROOSTER_EXPORT QString WeekTekst(TWeekLetter letter);
TIMETABLINGWEEKROOSTER_EXPORT bool IntervalGetoond(int interval, TWeekLetter letter);
// The filter of the entries valid in [van, tot] with the given intervals.
TIMETABLINGWEEKROOSTER_EXPORT QString FilterTekst(const QDate& van, const QDate& tot, TWeekLetter letter);

// The week kind of a lesson in a slot.
enum TWeekAB { wWeekAB = 0, wWeekA = 1, wWeekB = 2, wWillekeurig = 3 };

struct TUur
{
    QTime lesuurvan;
    QTime lesuurtot;
    TWeekAB Week = wWeekAB;
    QString LLgroep;
    QString VakCode;
    QString PSCode;
    QString LKCode;
    int LTDID = -1;
    int PSID = -1;
    int ID = -1;
    QDate geldigVan;
    QDate GeldigTot;
};

struct TInfo
{
    int Col = 0;
    int Row = 0;
    int helft = 0; // half the hour's duration, in seconds
    QTime uurvan;  // null when the schema has no such hour that day
    QTime uurtot;
    int uuraantal = 0;
    int uurcurrent = 0;
    std::array<TUur, 3> uur;

    bool HeeftUur() const { return uurvan.isValid() && uurtot.isValid(); }
};

// Whether a lesson from `van` to `tot` counts in the slot from `uurvan` to
// `uurtot`: it overlaps the slot by at least half its duration.
TIMETABLINGWEEKROOSTER_EXPORT bool TeltInSlot(const QTime& uurvan, const QTime& uurtot, const QTime& van, const QTime& tot);

// One lesson hour of an hour schema.
struct TLesuur
{
    int Dag = 0; // 1 Monday ... 7 Sunday
    int Uur = 0; // from 1
    QTime Start;
    QTime Stop;
};

// The day grid: one column per day (5, or 7 when some hour lies after
// Friday), one row per lesson hour up to the highest hour number.
class TIMETABLINGWEEKROOSTER_EXPORT TDagRooster
{
public:
    void InitWeekInfo(const QList<TLesuur>& uren);
    int Dagen() const { return FDagen; }
    int Uren() const { return FUren; }
    TInfo& Info(int col, int row) { return FInfo[static_cast<qsizetype>(col) * FUren + row]; }
    const TInfo& Info(int col, int row) const { return FInfo[static_cast<qsizetype>(col) * FUren + row]; }
    // Empties every slot of its lessons.
    void Leeg();
    // Puts the lesson into every slot of its day (0-based) that it counts
    // in, up to three lessons a slot (a fourth is left out); returns the
    // number of slots it went in.
    int VoegToe(int dag, const TUur& les);
    // The number of slots that hold a lesson.
    int GevuldeSloten() const;
    // The start and stop of an hour (day 0-based, hour from 1) of the schema.
    bool GetUren(int dag, int uur, QTime& van, QTime& tot) const;

private:
    int FDagen = 5;
    int FUren = 0;
    QList<TInfo> FInfo;
};

TIMETABLINGWEEKROOSTER_EXPORT QString DagNaam(int dag); // 1 "maandag" ... 7 "zondag"
TIMETABLINGWEEKROOSTER_EXPORT QString MaandNaam(int index, bool voluit); // 0 september ... 11 augustus

} // namespace Weekrooster
