/*
 * Counts the pupils per institution and main structure on one date and leaves the result as job
 * rows. Tellen checks its input, clears the rows of an earlier run, reads the whole result into
 * memory and then writes it out.
 */
#include "jobs/Leerlingaantaljobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

// Takes a date, a date with time or ISO text. Text is cut to ten characters, so "2024-02-01T08:30"
// gives 1 February 2024; null or other text gives an invalid date, which Tellen refuses.
QDate DateOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

TJobResult Tellen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    using Leerlingaantaljobs::JobLeerlingAantallen;
    const QVariantList data = jobData.toList();
    const QDate datum = data.isEmpty() ? QDate() : DateOf(data.at(0));
    // Checked before the rows are cleared, so a refused call leaves an earlier result in place.
    if (jobID <= 0 || !datum.isValid())
        Qumoutils::RaiseServerError(S("Serverjob %d: ongeldige jobgegevens"), {JobLeerlingAantallen});
    Builtinjobs::ClearJobRows(session, JobLeerlingAantallen, jobID);
    const QString databank = session.GetDatabaseNames().value(0);
    // Both ends of a career count, so one that starts or ends on the date is included. A pupil
    // with two careers in one main structure counts once, but with careers in two structures
    // counts in both rows. The inner joins give no row for a group without pupils.
    QSqlQuery q = session.Exec(
        S("SELECT IS_ID, SC_INSTELLINGSNUMMER, P_CODE, COUNT(DISTINCT IU_LEERLING_FK), IS_NAAMGEBRUIKER, SC_NAAM, SC_EMAIL "
          "FROM INSTELLING JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
          "JOIN INUIT ON IU_SCHOOL_FK = SC_ID "
          "JOIN LOOPBAAN ON LB_INUIT_FK = IU_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
          "JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
          "JOIN PARMTAB ON P_ID = AG_HOOFDSTRUCTUUR_FKP "
          "WHERE IS_ID <> 0 "
          "GROUP BY IS_ID, SC_INSTELLINGSNUMMER, P_CODE, IS_NAAMGEBRUIKER, SC_NAAM, SC_EMAIL "
          "ORDER BY SC_INSTELLINGSNUMMER, P_CODE"),
        {{S("DATUM"), datum}});
    struct TRij { QVariantList Values; };
    QList<TRij> rijen;
    // The query is read to its end and finished before the first insert. IS_ID is not kept, so
    // positions shift by one: the count is column 3 here and Values.at(2) below.
    while (q.next())
        rijen << TRij{{q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)}};
    q.finish();
    for (const TRij& rij : std::as_const(rijen)) {
        session.InsertJobRow(JobLeerlingAantallen, jobID, 0,
                             {{S("J_DATE1"), datum},
                              {S("J_TEXT1"), databank},
                              {S("J_INTEGER1"), 1},
                              {S("J_SHORTTEXT1"), rij.Values.at(0)},
                              {S("J_SHORTTEXT2"), rij.Values.at(1)},
                              {S("J_INTEGER2"), rij.Values.at(2)},
                              {S("J_LONGTEXT1"), rij.Values.at(3)},
                              {S("J_LONGTEXT2"), rij.Values.at(4)},
                              {S("J_LONGTEXT3"), rij.Values.at(5)}});
    }
    return TJobResult{};
}

} // namespace

namespace Leerlingaantaljobs {

void RegisterLeerlingaantalJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobLeerlingAantallen,
                              {
                                  .Execute = &Tellen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(RightsKey),
                              });
}

} // namespace Leerlingaantaljobs
