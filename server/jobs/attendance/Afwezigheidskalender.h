#pragma once
// Day codes of half-day ranges for the attendance jobs: the rows of a class
// calendar (KD_) or of a pupil's absences (AF_) mapped by the range manager
// onto twelve months of 31 days ("VM@NM" per day, "WE" on weekends), the
// codes known by their priority so that two codes on a half can be merged.

#include "db/Appserver.h"
#include "types/Rangemanager.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

class TEmbeddedSession;

namespace Afwezigheidskalender {

// A date from a job-data value: a date, an ISO text or a date-time number.
QDate AsDate(const QVariant& value);

class TDagcodes
{
public:
    explicit TDagcodes(TEmbeddedSession& session);

    // Adds the codes the query returns (AC_ID, AC_CODE, AC_ZEROZU,
    // AC_DISCIMUS, AC_VOORRANG) to the known codes.
    void LaadCodes(const QString& sql, const TParamValues& params);
    // Twelve months from the month of start, 31 day codes each, of the rows
    // the query returns: <prefix>ID, VAN, VANUUR, TOT, TOTUUR, VANWEEKDAG,
    // TOTWEEKDAG, CODE_FKP in this order.
    QStringList MapJaar(const QString& prefix, const QString& sql, const TParamValues& params, const QDate& start);
    // Per half the first code unless it is empty or the second has a
    // strictly higher priority.
    QString Merge(const QString& first, const QString& second) const;
    // The known code with this text; nullptr when none.
    TCodeData* Code(const QString& code) const;

private:
    TEmbeddedSession& FSession;
    TRangeManager FManager;
};

// The day codes of a class calendar for twelve months from start.
QStringList KalenderJaar(TEmbeddedSession& session, int kalender, const QDate& start);

// An enrolment's school year from start (1 September), 372 day slots as
// MapJaar gives them: its own coded absences, the calendar of the class of
// its career line on each day, and whether the day lies in a career line.
struct TLeerlingJaar
{
    QDate Start;
    QStringList Afwezig;   // the enrolment's own absences
    QStringList Kalender;  // the class calendar's codes, "@" without one
    QList<bool> Loopbaan;  // the day lies in one of the career lines
    // The absences merged with the class calendar by priority; a day
    // outside the career lines shows "_" on each half without a code.
    QString Dag(const TDagcodes& codes, int slot) const;
    // The date of a slot; invalid past a month's end.
    QDate Datum(int slot) const;
};

TLeerlingJaar LeerlingJaar(TEmbeddedSession& session, TDagcodes& codes, int iuID, const QDate& start);

} // namespace Afwezigheidskalender
