/*
 * Moves pupils to a class group of another school by closing their old career line and enrolment
 * and inserting new ones. Verdelen reads the rows of one job into TRij values, hands them one at a
 * time to Verdeel, and writes the outcome back to the same JOBDATA rows. A refused row only yields
 * a remark, so the loop goes on with the next one. Verdeel does its checks before its first write,
 * so a row refused with a remark has changed nothing.
 */
#include "Verdelingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Verdelingjobs;

// Filled by position in Verdelen, so the order of these fields must stay equal to the column order
// of the SELECT there.
struct TRij
{
    qint64 JID = 0;
    QVariant Leerling;
    QVariant Loopbaan;
    QVariant Inschrijving;
    QVariant Klasgroep;
    QVariant Pakket;
    QVariant Admgroep;
    // False makes Verdeel store no package and no administrative group, whatever ids the row
    // carries.
    bool MetPakket = false;
    QDate Datum;
};

// Answers the remark of a row that was not done; empty when it was.
QString Verdeel(TEmbeddedSession& session, const TRij& rij, const QVariant& school, QDate& einde)
{
    if (!rij.Datum.isValid())
        return S("Geen datum");
    QSqlQuery lb = session.Exec(S("SELECT LB_VAN, LB_TOT, LB_INUIT_FK FROM LOOPBAAN WHERE LB_ID = :LB_ID"),
                                {{S("LB_ID"), rij.Loopbaan}});
    if (!lb.next())
        return S("De loopbaan bestaat niet meer");
    // Start, end and enrolment are read now because the career line may be deleted further down. A
    // row without its own enrolment falls back on the one the career line points to.
    const QDate van = Builtinjobs::DateOf(lb.value(0));
    const QDate tot = Builtinjobs::DateOf(lb.value(1));
    const QVariant inschrijving = rij.Inschrijving.isNull() ? lb.value(2) : rij.Inschrijving;
    lb.finish();
    // The joins run from class group through class and institution to the school, so a class group
    // of another school gives no row and is refused.
    QSqlQuery kg = session.Exec(S("SELECT KG_ID FROM KLASGROEP JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                  "JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK "
                                  "WHERE KG_ID = :KG_ID AND IS_SCHOOL_FK = :SC_ID"),
                                {{S("KG_ID"), rij.Klasgroep}, {S("SC_ID"), school}});
    if (!kg.next())
        return S("De klasgroep hoort niet bij de instelling");
    kg.finish();
    // The old line ends the day before the new one starts, so the two never overlap: a move on
    // 2024-09-02 ends the old line on 2024-09-01.
    const QDate gisteren = rij.Datum.addDays(-1);
    // From September on the school year ends in the next calendar year: 2024-09-02 gives
    // 2025-06-30, while 2024-03-15 gives 2024-06-30.
    const QDate schooljaarEinde = QDate(rij.Datum.month() >= 9 ? rij.Datum.year() + 1 : rij.Datum.year(), 6, 30);
    // An old end on or after the move date is kept for the new line; the end of the school year
    // serves only when the old end is missing or earlier.
    const QDate nieuwTot = tot.isValid() && tot >= rij.Datum ? tot : schooljaarEinde;
    // Out of the virtual institution.
    if (van.isValid() && van >= rij.Datum)
        session.Exec(S("DELETE FROM LOOPBAAN WHERE LB_ID = :LB_ID"), {{S("LB_ID"), rij.Loopbaan}});
    else
        session.Exec(S("UPDATE LOOPBAAN SET LB_TOT = :TOT, LB_LAATST = '-', LB_VERANDERDDOOR = :QUMO_USER, "
                       "LB_VERANDERDOP = :QUMO_NOW WHERE LB_ID = :LB_ID AND LB_TOT > :TOT"),
                     {{S("LB_ID"), rij.Loopbaan}, {S("TOT"), gisteren}});
    // The comparison in the WHERE lets this only shorten an enrolment; one that already ended
    // earlier keeps its date.
    session.Exec(S("UPDATE INUIT SET IU_DATUMUITSCHRIJVING = :TOT, IU_VERANDERDDOOR = :QUMO_USER, "
                   "IU_VERANDERDOP = :QUMO_NOW WHERE IU_ID = :IU_ID AND IU_DATUMUITSCHRIJVING > :TOT"),
                 {{S("IU_ID"), inschrijving}, {S("TOT"), gisteren}});
    // Set only once the checks have passed, so the caller sees an invalid date for a refused row.
    einde = gisteren;
    // Into the real institution and its class group.
    const QVariant nieuweInschrijving = session.NextGeneratorValue(S("GEN_INUIT"));
    // Pupil and register number are copied from the old enrolment, which is why that row is
    // updated and not removed. The id is drawn beforehand because the new career line must refer
    // to it.
    session.Exec(S("INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, "
                   "IU_STAMBOEKNUMMER, IU_VERANDERDDOOR, IU_VERANDERDOP) "
                   "SELECT :NIEUW, IU_LEERLING_FK, :SC_ID, :VAN, '2999-06-30', IU_STAMBOEKNUMMER, :QUMO_USER, :QUMO_NOW "
                   "FROM INUIT WHERE IU_ID = :IU_ID"),
                 {{S("NIEUW"), nieuweInschrijving}, {S("SC_ID"), school}, {S("VAN"), rij.Datum}, {S("IU_ID"), inschrijving}});
    // The new line is marked as the last one with "+", the mark the shortened line has just lost.
    // Package and group ids of zero or less are stored as NULL.
    session.Exec(S("INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK, "
                   "LB_VAKKENPAKKET_FK, LB_ADMGROEP_FK, LB_VERANDERDDOOR, LB_VERANDERDOP) "
                   "VALUES (:LB_ID, :IU_ID, :VAN, :TOT, '+', :KG_ID, :VK_ID, :AG_ID, :QUMO_USER, :QUMO_NOW)"),
                 {{S("LB_ID"), session.NextGeneratorValue(S("GEN_LOOPBAAN"))},
                  {S("IU_ID"), nieuweInschrijving},
                  {S("VAN"), rij.Datum},
                  {S("TOT"), nieuwTot},
                  {S("KG_ID"), rij.Klasgroep},
                  {S("VK_ID"), rij.MetPakket && rij.Pakket.toLongLong() > 0 ? rij.Pakket : QVariant()},
                  {S("AG_ID"), rij.MetPakket && rij.Admgroep.toLongLong() > 0 ? rij.Admgroep : QVariant()}});
    return {};
}

TJobResult Verdelen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TVerdelingVirtueleInstellingForm"), urEdit);
    const QVariantList data = jobData.toList();
    // Only the second element, the school id, is used here, but the list must have at least three.
    if (data.size() < 3 || data.at(1).toLongLong() <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobVerdelenVirtueleInstelling});
    const QVariant school = data.at(1);
    QList<TRij> rijen;
    {
        // The rows are copied to a list and the query goes out of scope before the loop starts,
        // since that loop updates the same JOBDATA rows.
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1, J_INTEGER2, J_INTEGER6, J_INTEGER4, J_INTEGER7, J_INTEGER8, "
                                     "J_BOOLEAN1, J_DATE3 FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                                     "ORDER BY J_ID"),
                                   {{S("JOBTYPE"), JobVerdelenVirtueleInstelling}, {S("JOBID"), jobID}});
        while (q.next())
            rijen << TRij{q.value(0).toLongLong(), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5),
                          q.value(6),  q.value(7).toString() == S("+"), Builtinjobs::DateOf(q.value(8))};
    }
    for (const TRij& rij : std::as_const(rijen)) {
        QDate einde;
        const QString opmerking = Verdeel(session, rij, school, einde);
        // Both columns are written for every row, so a successful run also wipes a remark left by
        // an earlier one.
        session.Exec(S("UPDATE JOBDATA SET J_DATE2 = :TOT, J_LONGTEXT4 = :OPMERKING WHERE J_ID = :J_ID"),
                     {{S("TOT"), einde.isValid() ? QVariant(einde) : QVariant()},
                      {S("OPMERKING"), opmerking.isEmpty() ? QVariant() : QVariant(opmerking)},
                      {S("J_ID"), rij.JID}});
    }
    return {};
}

} // namespace

namespace Verdelingjobs {

void RegisterVerdelingJobs(TEmbeddedServer& server)
{
    // Prepare and Clean do nothing: the job rows must exist before Execute runs, and they stay
    // afterwards with their remarks.
    server.RegisterJobHandler(JobVerdelenVirtueleInstelling,
                              {
                                  .Prepare = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .Execute = &Verdelen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("TVerdelingVirtueleInstellingForm"),
                              });
}

} // namespace Verdelingjobs
