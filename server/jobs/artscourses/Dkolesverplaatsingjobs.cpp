/*
 * Finds the pupils touched by a moved lesson and writes one job row for each. The course lines
 * that qualify by subject, class and dates are read first; each line is then tested against its
 * lesson moments on the weekday of the date. A set of pupils already listed is shared by the whole
 * loop and keeps a pupil with several matching lines from appearing twice. The weekday and the
 * overlap test are fixed once from the job data, before the lines are read.
 */
#include "Dkolesverplaatsingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QTime>

#include <cmath>

namespace Dkolesverplaatsingjobs {

namespace {

constexpr auto cRights = "TDKOLesverplaatsingenForm";

// The time of day of a value: a fraction of a day, a date-time or its text.
QTime TijdVan(const QVariant& value)
{
    // Text is read as an ISO date-time or time and never reaches the fraction branch below, so a
    // number sent as text gives an invalid time.
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime().time();
    case QMetaType::QTime:
        return value.toTime();
    case QMetaType::QString: {
        const QDateTime dt = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        return dt.isValid() ? dt.time() : QTime::fromString(value.toString(), Qt::ISODateWithMs);
    }
    default:
        break;
    }
    bool ok = false;
    const double fractie = value.toDouble(&ok);
    if (!ok)
        return {};
    // Dropping the whole days leaves the time of day: 45000.75 becomes 0.75, or 64800000 ms, which
    // is 18:00.
    const double dag = fractie - std::floor(fractie);
    // The modulo is needed because a fraction just under 1 can round up to 86400000, which is no
    // valid time of day; it wraps to midnight.
    return QTime::fromMSecsSinceStartOfDay(int(std::lround(dag * 86400000.0)) % 86400000);
}

TJobResult Lesverplaatsing(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The seventh value must be present but is not read.
    if (data.size() != 7 || jobID <= 0)
        Builtinjobs::RaiseBadJobData(JobDKOLesverplaatsing);
    session.RequireRight(S(cRights), urRead);
    const int instelling = Builtinjobs::JobInt(data, 0, JobDKOLesverplaatsing);
    const int jaar = Builtinjobs::JobInt(data, 1, JobDKOLesverplaatsing);
    const int vak = Builtinjobs::JobInt(data, 2, JobDKOLesverplaatsing);
    const QDate datum = Builtinjobs::DateOf(data.at(3));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobDKOLesverplaatsing);
    const QTime van = TijdVan(data.at(4));
    const QTime tot = TijdVan(data.at(5));
    // A lesson overlaps the moved one when it starts before its end and ends
    // after its start; without times every lesson of the day counts.
    const auto overlapt = [&](const QVariant& begin, const QVariant& einde) {
        const QTime b = TijdVan(begin);
        const QTime e = TijdVan(einde);
        // One unusable time on either side is enough to count as an overlap, and so is a moved
        // lesson whose end is not after its start, such as 23:00 to 00:00.
        if (!van.isValid() || !tot.isValid() || van >= tot || !b.isValid() || !e.isValid())
            return true;
        // Both comparisons are strict, so lessons that merely touch do not overlap: 14:00-15:00
        // against a move of 15:00-16:00 fails on e > van.
        return b < tot && e > van;
    };
    // Qt numbers Monday 1 to Sunday 7; DLL_DAG and DKM_DAG are compared with this number as it is.
    const int dag = datum.dayOfWeek();

    struct TLijn
    {
        int Leerling;
        int Lijn;
        int Klas;
    };
    QList<TLijn> lijnen;
    QSqlQuery q = session.Exec(
        S("SELECT IU_LEERLING_FK, DKB_ID, DKB_KLAS_FK FROM DKOLOOPBAAN "
          "JOIN KLAS ON KL_ID = DKB_KLAS_FK JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
          "JOIN INUIT ON IU_ID = DKV_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "WHERE DKB_INGERICHTVAK_FK = :IV AND KL_INSTELLING_FK = :IS AND KL_SCHOOLJAAR_FK = :SJ "
          "AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
          "AND (DKB_VAN IS NULL OR DKB_VAN <= :DATUM) AND (DKB_TOT IS NULL OR DKB_TOT >= :DATUM) "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DKB_ID"),
        {{S("IV"), vak}, {S("IS"), instelling}, {S("SJ"), jaar}, {S("DATUM"), datum}});
    while (q.next())
        lijnen << TLijn{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()};

    Builtinjobs::ClearJobRows(session, JobDKOLesverplaatsing, jobID);
    QSet<int> leerlingen;
    for (const TLijn& lijn : std::as_const(lijnen)) {
        if (leerlingen.contains(lijn.Leerling))
            continue;
        bool eigen = false;
        bool past = false;
        QSqlQuery m = session.Exec(
            S("SELECT DLL_DAG, DLL_VAN, DLL_TOT FROM DKOLOOPBAANLESMOMENT WHERE DLL_DKOLOOPBAAN_FK = :DKB"),
            {{S("DKB"), lijn.Lijn}});
        while (m.next()) {
            // Set for a moment on whatever day: a line whose own moment is on Tuesday does not
            // fall back on its class's Wednesday lesson.
            eigen = true;
            past = past || (m.value(0).toInt() == dag && overlapt(m.value(1), m.value(2)));
        }
        if (!eigen) {
            QSqlQuery k = session.Exec(S("SELECT DKM_VAN, DKM_TOT FROM DKOKLASMOMENT WHERE DKM_KLAS_FK = :KL AND "
                                         "DKM_DAG = :DAG"),
                                       {{S("KL"), lijn.Klas}, {S("DAG"), dag}});
            while (k.next())
                past = past || overlapt(k.value(0), k.value(1));
        }
        if (!past)
            continue;
        // The pupil is marked after a match, not when first seen, so a line that misses does not
        // hide a later line of the same pupil that fits.
        leerlingen.insert(lijn.Leerling);
        session.InsertJobRow(JobDKOLesverplaatsing, jobID, 0,
                             {{S("J_INTEGER1"), lijn.Leerling}, {S("J_BOOLEAN1"), S("+")}});
    }
    return {};
}

} // namespace

void RegisterDkolesverplaatsingJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = Lesverplaatsing;
    handler.Clean = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        Builtinjobs::ClearJobRows(session, JobDKOLesverplaatsing, jobID);
    };
    // Lesverplaatsing asks the read right itself, before its first query.
    handler.RightsKey = S("*");
    server.RegisterJobHandler(JobDKOLesverplaatsing, std::move(handler));
}

} // namespace Dkolesverplaatsingjobs
