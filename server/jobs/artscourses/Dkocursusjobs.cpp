/*
 * Handles three actions on a pupil's arts-school courses: moving a course to another class from a
 * given date, recalculating scores, and starting a new evaluation sheet. Each handler reads its
 * arguments by position from the job data, works directly on the course tables and ignores the job
 * id. Class changes and evaluation sheets make their checks before the first write, and the order
 * of their writes matters. The score formula stands apart in an exported function without database
 * access.
 */
#include "Dkocursusjobs.h"

#include "Embeddedserver.h"
#include "artscourses/Dkojobdatum.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

namespace Dkocursusjobs {

namespace {

using Dkojobdatum::Datum;

constexpr auto cRights = "TDKOLeerlingCursussenForm";
// The score is recalculated from a pupil's courses and after the points of
// the evaluation sheets were moved into them.
constexpr auto cScoreRights = "TDKOLeerlingCursussenForm|TDKOVerzamelenPuntenEvaluatieForm";

// Null, missing or non-numeric input becomes -1, while 0 stays 0. QVariantList::value gives an
// invalid QVariant past the end, so a job list that is too short also arrives here as -1 instead
// of failing.
qint64 Id(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok && !value.isNull() ? id : -1;
}

// Zero and negative ids become NULL too, because the COALESCE calls in the class change fall back
// to the old line's value only on NULL.
QVariant IdOfNull(const QVariant& value)
{
    return value.isNull() || value.toLongLong() <= 0 ? QVariant() : value;
}

// Splits the course line in two. A line from 01/09 to 30/06 that changes class on 15/01 ends on
// 14/01, and a new line in the other class runs from 15/01 to 30/06.
TJobResult Klaswissel(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const qint64 dkb = Id(data.value(0));
    const QDate datum = Datum(data.value(1));
    const qint64 klas = Id(data.value(2));
    if (!datum.isValid())
        Qumoutils::RaiseServerError(S("De datum van de klaswissel ontbreekt."));
    QSqlQuery lijn = session.Exec(S("SELECT DKB_VAN, DKB_TOT, DKB_KLAS_FK FROM DKOLOOPBAAN WHERE DKB_ID = :DKB"),
                                  {{S("DKB"), dkb}});
    if (!lijn.next())
        Qumoutils::RaiseServerError(S("Cursus %1 niet gevonden.").arg(dkb));
    const QDate van = Datum(lijn.value(0));
    const QDate tot = Datum(lijn.value(1));
    // A line without a class compares as -1, so giving it its first class passes this check.
    if (Id(lijn.value(2)) == klas)
        Qumoutils::RaiseServerError(S("De cursus staat al in deze klas."));
    // The old line must keep at least its first day.
    if (datum <= van || datum > tot)
        Qumoutils::RaiseServerError(S("De datum van de klaswissel moet na %1 en uiterlijk op %2 liggen.")
                                        .arg(van.toString(S("dd/MM/yyyy")), tot.toString(S("dd/MM/yyyy"))));
    // A class can have several subjects; the one with the lowest KIV_ID is taken. A class without
    // subjects still returns a row, with NULL for the subject.
    QSqlQuery nieuw = session.Exec(
        S("SELECT KL_VESTIGINGSPLAATS_FK, KL_TITULARIS_FK, "
          "(SELECT KIV_INGVAK_FK FROM KLASINGVAK WHERE KIV_ID = (SELECT MIN(K2.KIV_ID) FROM KLASINGVAK K2 "
          "WHERE K2.KIV_KLAS_FK = KL_ID)) FROM KLAS WHERE KL_ID = :KL"),
        {{S("KL"), klas}});
    if (!nieuw.next())
        Qumoutils::RaiseServerError(S("Klas %1 niet gevonden.").arg(klas));
    const QVariant vestiging = IdOfNull(nieuw.value(0));
    const QVariant leerkracht = IdOfNull(nieuw.value(1));
    const QVariant vak = IdOfNull(nieuw.value(2));
    // Stays NULL when the class has no subject, in which case the new line keeps the official
    // subject of the old one.
    QVariant officieel;
    if (!vak.isNull()) {
        QSqlQuery o = session.Exec(S("SELECT IV_OFFICIEELVAK_FK FROM INGERICHTVAK WHERE IV_ID = :IV"), {{S("IV"), vak}});
        if (o.next())
            officieel = o.value(0);
    }

    const qint64 id = session.NextGeneratorValue(S("GEN_DKOLOOPBAAN"));
    // Whatever the new class leaves open is taken from the old line. The maxima are copied, but
    // the points and the score are not among the columns, so they are not carried over.
    session.Exec(
        S("INSERT INTO DKOLOOPBAAN (DKB_ID, DKB_DKOVERIFICATIE_FK, DKB_VAN, DKB_TOT, DKB_KLAS_FK, DKB_OFFICIEELVAK_FK, "
          "DKB_INGERICHTVAK_FK, DKB_LEERKRACHT_FK, DKB_VESTIGINGSPLAATS_FK, DKB_VRIJSTELLING_FKP, DKB_REDEN, "
          "DKB_FREQUENTIE_FKP, DKB_WEEKNUMMER, DKB_LESTIJDEN, DKB_MAXLERAAR, DKB_MAXJURY, DKB_FLAGS, "
          "DKB_VERANDERDDOOR, DKB_VERANDERDOP) "
          "SELECT :ID, DKB_DKOVERIFICATIE_FK, :D, DKB_TOT, :KL, COALESCE(:OV, DKB_OFFICIEELVAK_FK), "
          "COALESCE(:IV, DKB_INGERICHTVAK_FK), COALESCE(:PS, DKB_LEERKRACHT_FK), COALESCE(:VP, DKB_VESTIGINGSPLAATS_FK), "
          "DKB_VRIJSTELLING_FKP, DKB_REDEN, DKB_FREQUENTIE_FKP, DKB_WEEKNUMMER, DKB_LESTIJDEN, DKB_MAXLERAAR, "
          "DKB_MAXJURY, DKB_FLAGS, :QUMO_USER, :QUMO_NOW FROM DKOLOOPBAAN WHERE DKB_ID = :DKB"),
        {{S("ID"), id}, {S("D"), datum}, {S("KL"), klas}, {S("OV"), officieel}, {S("IV"), vak},
         {S("PS"), leerkracht}, {S("VP"), vestiging}, {S("DKB"), dkb}});
    // Must come after the insert, which reads DKB_TOT from this same line. In the reverse order
    // the new line would get the day before the change as its end, earlier than its own start.
    session.Exec(S("UPDATE DKOLOOPBAAN SET DKB_TOT = :D, DKB_VERANDERDDOOR = :QUMO_USER, DKB_VERANDERDOP = :QUMO_NOW "
                   "WHERE DKB_ID = :DKB"),
                 {{S("D"), datum.addDays(-1)}, {S("DKB"), dkb}});
    return {};
}

TJobResult HerberekenScore(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    QSqlQuery lijnen = session.Exec(
        S("SELECT DKB_ID, DKB_PUNTLERAAR, DKB_MAXLERAAR, DKB_PUNTJURY, DKB_MAXJURY FROM DKOLOOPBAAN "
          "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
          "WHERE DKV_INUIT_FK = :IU AND DKB_OFFICIEELVAK_FK = :OV AND AG_LEERJAAR_FKP = :LJ AND AG_DKOOPTIE_FKP = :OP"),
        {{S("IU"), Id(data.value(0))}, {S("OV"), Id(data.value(1))}, {S("LJ"), Id(data.value(2))},
         {S("OP"), Id(data.value(3))}});
    // The scores are worked out while reading and written only after the last row has been
    // fetched, so no update runs while the query is still being read.
    QList<QPair<qint64, QVariant>> scores;
    while (lijnen.next())
        scores.append({lijnen.value(0).toLongLong(),
                       BerekenScore(lijnen.value(1), lijnen.value(2), lijnen.value(3), lijnen.value(4))});
    // An empty result is written as well, so a line whose points were removed loses its old score.
    for (const auto& [dkb, score] : std::as_const(scores))
        session.Exec(S("UPDATE DKOLOOPBAAN SET DKB_SCORE = :S, DKB_VERANDERDDOOR = :QUMO_USER, "
                       "DKB_VERANDERDOP = :QUMO_NOW WHERE DKB_ID = :DKB"),
                     {{S("S"), score}, {S("DKB"), dkb}});
    return {};
}

TJobResult Evaluatiefiche(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const qint64 dkv = Id(data.value(0));
    const qint64 ps = Id(data.value(1));
    const qint64 iv = Id(data.value(2));
    const qint64 model = Id(data.value(3));
    if (dkv <= 0 || ps <= 0 || iv <= 0)
        Qumoutils::RaiseServerError(S("Een evaluatiefiche vraagt een cursus met vak en leerkracht."));
    // Looked up before the deletes, so an unknown or missing model is refused while the existing
    // sheet is still there.
    QSqlQuery m = session.Exec(S("SELECT DEM_ID FROM DKOEVALUATIEMODEL WHERE DEM_ID = :DEM"), {{S("DEM"), model}});
    if (!m.next())
        Qumoutils::RaiseServerError(S("Evaluatiemodel %1 niet gevonden.").arg(model));
    // One key and one condition serve both deletes, so the results removed are exactly those of
    // the sheets removed.
    const TParamValues sleutel{{S("DKV"), dkv}, {S("PS"), ps}, {S("IV"), iv}};
    const QString waar = S(" WHERE DEF_DKOVERIFICATIE_FK = :DKV AND DEF_LEERKRACHT_FK = :PS AND DEF_INGERICHTVAK_FK = :IV");
    // Results go first because they are found through their sheet. Once the sheets were deleted,
    // the subquery would match nothing and the results would stay behind.
    session.Exec(S("DELETE FROM DKOEVALUATIERESULTAAT WHERE DER_DKOEVALUATIEFICHE_FK IN (SELECT DEF_ID FROM "
                   "DKOEVALUATIEFICHE") + waar + S(")"),
                 sleutel);
    session.Exec(S("DELETE FROM DKOEVALUATIEFICHE") + waar, sleutel);
    const qint64 id = session.NextGeneratorValue(S("GEN_DKOEVALUATIEFICHE"));
    session.Exec(S("INSERT INTO DKOEVALUATIEFICHE (DEF_ID, DEF_INGERICHTVAK_FK, DEF_LEERKRACHT_FK, DEF_MODEL_FK, "
                   "DEF_DKOVERIFICATIE_FK, DEF_VERANDERDDOOR, DEF_VERANDERDOP) "
                   "VALUES (:ID, :IV, :PS, :DEM, :DKV, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), id}, {S("IV"), iv}, {S("PS"), ps}, {S("DEM"), model}, {S("DKV"), dkv}});
    return {};
}

// The empty Clean fits handlers that write no job rows. Rights default to those of the course
// screen, and a job open to more screens passes its own list.
void Register(TEmbeddedServer& server, int job, TServerJobHandler::TExecute execute, const char* rights = cRights)
{
    server.RegisterJobHandler(job, {
                                       .Execute = std::move(execute),
                                       .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                       .RightsKey = S(rights),
                                       .RunsWithoutJobID = true,
                                   });
}

} // namespace

QVariant BerekenScore(const QVariant& puntLeraar, const QVariant& maxLeraar, const QVariant& puntJury,
                      const QVariant& maxJury)
{
    if (puntLeraar.isNull() && puntJury.isNull())
        return {};
    // A missing maximum counts as 0. When nothing remains to divide by, the score is empty rather
    // than zero.
    const qint64 maxima = maxLeraar.toLongLong() + maxJury.toLongLong();
    if (maxima <= 0)
        return {};
    // For 15.25 out of 20 and 17 out of 25, punten is 1525 + 1700 = 3225 and maxima is 45. Then
    // (322500 + 22) / 45 gives 7167, which stands for 71.67%.
    const qint64 punten = puntLeraar.toLongLong() + puntJury.toLongLong();
    // Points in hundredths over whole-point maxima give the percentage in
    // hundredths directly: rounded half up.
    return qint64((punten * 100 + maxima / 2) / maxima);
}

void RegisterDkocursusJobs(TEmbeddedServer& server)
{
    Register(server, JobDKOKlaswissel, Klaswissel);
    Register(server, JobDKOHerberekenScore, HerberekenScore, cScoreRights);
    Register(server, JobDKOEvaluatiefiche, Evaluatiefiche);
}

} // namespace Dkocursusjobs
