/*
 * Keeps the stored totals of arts-school evaluation sheets in line with their results, and lists
 * the sheets to print. HerberekenPunten does the sums; job 291 calls it for one sheet, and the
 * write and delete guards on DKOEVALUATIERESULTAAT call it for the sheet a changed result belongs
 * to. The print job only prepares: it replaces its own JOBDATA rows with one ticked row per sheet
 * found. Handlers check the shape of the job data and the user's rights before they write.
 */
#include "Dkoevaluatiefichejobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace Dkoevaluatiefichejobs {

namespace {

constexpr auto cInvullenRights = "TDKOInvullenEvaluatieFicheForm";
constexpr auto cAfdrukRights = "TDKOAfdrukEvaluatieFichesForm";

// An index past the end gives an invalid QVariant, which fails the conversion just as text does,
// so both end in RaiseBadJobData.
qint64 JobID(const QVariantList& data, int index, int jobType)
{
    bool ok = false;
    const qint64 id = data.value(index).toLongLong(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(jobType);
    return id;
}

// Takes a date or a date with time, of which the time is dropped; a value that gives no valid date
// is refused.
QDate JobDate(const QVariantList& data, int index, int jobType)
{
    const QVariant value = data.value(index);
    const QDate date = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    if (!date.isValid())
        Builtinjobs::RaiseBadJobData(jobType);
    return date;
}

TJobResult Herbereken(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 1)
        Builtinjobs::RaiseBadJobData(JobHerberekenPunten);
    const qint64 fiche = JobID(data, 0, JobHerberekenPunten);
    session.RequireRight(S(cInvullenRights), urEdit);
    // The UPDATE in HerberekenPunten would match no row for an unknown id and report nothing, so
    // existence is tested first.
    if (!session.Exec(S("SELECT 1 FROM DKOEVALUATIEFICHE WHERE DEF_ID = :ID"), {{S("ID"), fiche}}).next())
        Qumoutils::RaiseServerError(S("Evaluatiefiche %d bestaat niet."), {int(fiche)});
    HerberekenPunten(session, fiche);
    return {};
}

void Afdruk(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 6)
        Builtinjobs::RaiseBadJobData(JobAfdrukFiches);
    session.RequireRight(S(cAfdrukRights), urRead);
    const qint64 instelling = JobID(data, 0, JobAfdrukFiches);
    const qint64 personeel = JobID(data, 1, JobAfdrukFiches);
    const QDate begin = JobDate(data, 2, JobAfdrukFiches);
    const QDate einde = JobDate(data, 3, JobAfdrukFiches);
    // The work date must be valid, but it plays no part in choosing the sheets.
    JobDate(data, 4, JobAfdrukFiches);
    const qint64 vak = JobID(data, 5, JobAfdrukFiches);
    Builtinjobs::ClearJobRows(session, JobAfdrukFiches, jobID);
    // A school year counts when it overlaps the period, its boundary days included; a subject of
    // -1 switches the subject condition off.
    QSqlQuery fiches = session.Exec(
        S("SELECT DEF_ID FROM DKOEVALUATIEFICHE "
          "JOIN DKOEVALUATIEMODEL ON DEM_ID = DEF_MODEL_FK "
          "JOIN SCHOOLJAAR ON SJ_ID = DEM_SCHOOLJAAR_FK "
          "WHERE DEM_INSTELLING_FK = :IS AND DEF_LEERKRACHT_FK = :PS AND SJ_GELDIGVAN <= :EINDE AND SJ_GELDIGTOT >= :BEGIN "
          "AND (:IV = -1 OR DEF_INGERICHTVAK_FK = :IV) ORDER BY DEF_ID"),
        {{S("IS"), instelling}, {S("PS"), personeel}, {S("BEGIN"), begin}, {S("EINDE"), einde}, {S("IV"), vak}});
    // The ids are read out completely before the inserts start, so no query is open while the job
    // rows are written.
    QList<qint64> ids;
    while (fiches.next())
        ids << fiches.value(0).toLongLong();
    for (const qint64 id : std::as_const(ids))
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1) "
                       "VALUES (:ID, :JOBID, :TYPE, :RECORD, '+', :FICHE)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("JOBID"), jobID},
                      {S("TYPE"), JobAfdrukFiches},
                      {S("RECORD"), RecordFiche},
                      {S("FICHE"), id}});
}

} // namespace

// Stores both pairs of totals in one UPDATE. It always sums afresh from the results instead of
// adding a difference, so calling it twice does no harm.
void HerberekenPunten(TEmbeddedSession& session, const QVariant& fiche, const QVariant& zonder)
{
    // Flag bit 1 (2) counts in the teacher's total, bit 2 (4) in the jury's.
    const auto som = [&](int bit) {
        // Dividing by the bit and taking the remainder by 2 tests one flag: flags 6 give 3 and 1,
        // so they count in both totals, while flags 4 give 2 for the teacher and stay out. With no
        // result to leave out, -1 is bound, because a comparison with NULL would reject every row.
        QSqlQuery q = session.Exec(
            S("SELECT SUM(DER_EVALUATIEPUNT), SUM(COALESCE(DEC_GEWICHT, 0)), COUNT(*) FROM DKOEVALUATIERESULTAAT "
              "JOIN DKOEVALUATIECRITERIUM ON DEC_ID = DER_EVALUATIECRITERIUM_FK "
              "WHERE DER_DKOEVALUATIEFICHE_FK = :FICHE AND DEC_TYPE = 0 AND DER_EVALUATIEPUNT IS NOT NULL "
              "AND (DEC_FLAGS / :BIT) % 2 = 1 AND DER_ID <> :ZONDER"),
            {{S("FICHE"), fiche}, {S("BIT"), bit}, {S("ZONDER"), zonder.isValid() ? zonder : QVariant(-1)}});
        // An aggregate without GROUP BY gives one row even when nothing matches, hence the
        // separate count.
        q.next();
        // Without any points both values become NULL, not 0, so an unmarked sheet differs from one
        // that scored zero. Points 7 and 8 with weights 10 and NULL give total 15 and maximum 10.
        if (q.value(2).toInt() == 0)
            return std::pair{QVariant(), QVariant()};
        return std::pair{QVariant(q.value(0).toDouble()), QVariant(q.value(1).toDouble())};
    };
    const auto [totaal, max] = som(2);
    const auto [totaalJury, maxJury] = som(4);
    session.Exec(S("UPDATE DKOEVALUATIEFICHE SET DEF_TOTAAL = :T, DEF_MAX = :M, DEF_TOTAALJURY = :TJ, "
                   "DEF_MAXJURY = :MJ WHERE DEF_ID = :FICHE"),
                 {{S("T"), totaal}, {S("M"), max}, {S("TJ"), totaalJury}, {S("MJ"), maxJury}, {S("FICHE"), fiche}});
}

void RegisterDkoevaluatiefichejobs(TEmbeddedServer& server)
{
    // Finds the sheet through the stored result row; an invalid value means that the row is not
    // there.
    const auto ficheVan = [](TEmbeddedSession& session, const QVariant& key) {
        QSqlQuery q = session.Exec(S("SELECT DER_DKOEVALUATIEFICHE_FK FROM DKOEVALUATIERESULTAAT WHERE DER_ID = :ID"),
                                   {{S("ID"), key}});
        return q.next() ? q.value(0) : QVariant();
    };
    server.RegisterWriteGuard(S("DKOEVALUATIERESULTAAT"),
                              [ficheVan](TEmbeddedSession& session, const QVariant& key, const QVariantHash& before) {
                                  const QVariant fiche = ficheVan(session, key);
                                  if (fiche.isValid())
                                      HerberekenPunten(session, fiche);
                                  // A result moved to another sheet leaves that one's totals behind.
                                  const QVariant vorige = before.value(S("DER_DKOEVALUATIEFICHE_FK"));
                                  // For a result moved from sheet 12 to sheet 15 both are summed
                                  // again; when the sheet did not change, the second run is
                                  // skipped.
                                  if (vorige.isValid() && !vorige.isNull() && vorige != fiche)
                                      HerberekenPunten(session, vorige);
                              });
    // The result must still be readable here to find its sheet, so its key is passed on to keep
    // its points out of the new totals.
    server.RegisterDeleteGuard(S("DKOEVALUATIERESULTAAT"), [ficheVan](TEmbeddedSession& session, const QVariant& key) {
        const QVariant fiche = ficheVan(session, key);
        if (fiche.isValid())
            HerberekenPunten(session, fiche, key);
    });

    TServerJobHandler herbereken;
    herbereken.Execute = &Herbereken;
    herbereken.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The handlers check the rights of the screens that run them.
    herbereken.RightsKey = S("*");
    // Herbereken ignores the job id and writes no job rows.
    herbereken.RunsWithoutJobID = true;
    server.RegisterJobHandler(JobHerberekenPunten, herbereken);

    TServerJobHandler afdruk;
    afdruk.Prepare = &Afdruk;
    afdruk.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    afdruk.RightsKey = S("*");
    server.RegisterJobHandler(JobAfdrukFiches, afdruk);
}

} // namespace Dkoevaluatiefichejobs
