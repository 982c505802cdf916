/*
 * Copies evaluation models and their contents within the database, on three levels: a model row,
 * its parts (DKOEVALUATIEVAK) and their criteria (DKOEVALUATIECRITERIUM). The job handlers check
 * data, rights and the existence of the source, then pass down through NieuwModel,
 * KopieerOnderdelen and KopieerCriteria, each of which draws new ids and hands them to the next
 * level as parent. The registration at the end also brings in the related jobs for sheets, reports
 * and assignments, so one call covers the whole group.
 */
#include "Dkoevaluatiejobs.h"

#include "Dkoevaluatiefichejobs.h"
#include "Dkoevaluatierapportjobs.h"
#include "Dkotoekenningjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QSqlQuery>

#include <utility>

namespace Dkoevaluatiejobs {

namespace {

// Form names that serve as right keys; which of them a job needs depends on the rows it is going
// to write.
constexpr auto cModelRights = "TDKOEvaluatieModelForm";
constexpr auto cOnderdelenRights = "TDKOEvaluatieModelOnderdelenForm";
constexpr auto cCriteriaRights = "TDKOEvaluatieCriteriaForm";
constexpr auto cOverdrachtRights = "TDKOEvaluatiemodelOverdrachtForm";

// Refuses a missing element as well as one that is not a number; -1 passes and is left to the
// handlers to interpret.
qint64 JobID(const QVariantList& data, int index, int jobType)
{
    bool ok = false;
    const qint64 id = data.value(index).toLongLong(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(jobType);
    return id;
}

// Adds the user and time stamp to the parameters. The SQL it is used with must therefore contain
// :DOOR and :OP. The list comes in by value, so the caller's own list stays as it was.
TParamValues Stempel(TEmbeddedSession& session, TParamValues values)
{
    values.append({S("DOOR"), session.UserName()});
    values.append({S("OP"), QDateTime::currentDateTime()});
    return values;
}

// Adds every criterion of part `van` to part `naar`.
void KopieerCriteria(TEmbeddedSession& session, qint64 van, qint64 naar)
{
    QSqlQuery criteria = session.Exec(S("SELECT DEC_PERIODE_FKP, DEC_CODE, DEC_OMSCHRIJVING, DEC_VOLGORDE, DEC_TYPE, "
                                        "DEC_GEWICHT, DEC_FLAGS FROM DKOEVALUATIECRITERIUM WHERE DEC_VAK_FK = :VAN "
                                        "ORDER BY DEC_ID"),
                                      {{S("VAN"), van}});
    // All criteria are held in memory before the first insert, because the inserts go into the
    // table being read.
    QList<TParamValues> rijen;
    while (criteria.next())
        rijen << TParamValues{{S("P"), criteria.value(0)}, {S("C"), criteria.value(1)}, {S("O"), criteria.value(2)},
                              {S("V"), criteria.value(3)}, {S("T"), criteria.value(4)}, {S("G"), criteria.value(5)},
                              {S("F"), criteria.value(6)}};
    // Each row is taken as a copy, since the new id and the parent part are appended to it.
    // Drawing ids in the order of DEC_ID keeps the copies in the order of their sources.
    for (TParamValues rij : std::as_const(rijen)) {
        rij.append({S("ID"), session.NextGeneratorValue(S("GEN_DKOEVALUATIECRITERIUM"))});
        rij.append({S("VAK"), naar});
        session.Exec(S("INSERT INTO DKOEVALUATIECRITERIUM (DEC_ID, DEC_VAK_FK, DEC_PERIODE_FKP, DEC_CODE, "
                       "DEC_OMSCHRIJVING, DEC_VOLGORDE, DEC_TYPE, DEC_GEWICHT, DEC_FLAGS, DEC_VERANDERDDOOR, "
                       "DEC_VERANDERDOP) VALUES (:ID, :VAK, :P, :C, :O, :V, :T, :G, :F, :DOOR, :OP)"),
                     Stempel(session, rij));
    }
}

// Adds the parts of model `van`, each with its criteria, to model `naar`.
void KopieerOnderdelen(TEmbeddedSession& session, qint64 van, qint64 naar)
{
    // DEV_ID is read only to find the criteria of the source part later; the copy gets an id of
    // its own.
    QSqlQuery delen = session.Exec(S("SELECT DEV_ID, DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE FROM DKOEVALUATIEVAK "
                                     "WHERE DEV_MODEL_FK = :VAN ORDER BY DEV_ID"),
                                   {{S("VAN"), van}});
    // Reading everything first matters when source and target model are the same: a model with 3
    // parts then ends with 6, and the loop never meets the rows it added itself.
    QList<std::pair<qint64, TParamValues>> rijen;
    while (delen.next())
        rijen << std::pair{delen.value(0).toLongLong(),
                           TParamValues{{S("C"), delen.value(1)}, {S("O"), delen.value(2)}, {S("V"), delen.value(3)}}};
    // The binding copies the pair, so rij can be extended although the list is const.
    for (auto [bron, rij] : std::as_const(rijen)) {
        const qint64 id = session.NextGeneratorValue(S("GEN_DKOEVALUATIEVAK"));
        rij.append({S("ID"), id});
        rij.append({S("MODEL"), naar});
        session.Exec(S("INSERT INTO DKOEVALUATIEVAK (DEV_ID, DEV_MODEL_FK, DEV_CODE, DEV_OMSCHRIJVING, DEV_VOLGORDE, "
                       "DEV_VERANDERDDOOR, DEV_VERANDERDOP) VALUES (:ID, :MODEL, :C, :O, :V, :DOOR, :OP)"),
                     Stempel(session, rij));
        // The part must be inserted before its criteria, which refer to it through DEC_VAK_FK.
        KopieerCriteria(session, bron, id);
    }
}

// Whether the institution has a model with the code in the school year:
// a new model's code is compared without regard to case, a transferred
// model's code as it is (as the transfer screen compares them).
bool CodeBestaat(TEmbeddedSession& session, qint64 instelling, qint64 schooljaar, const QString& code,
                 bool zonderHoofdletters)
{
    // Only one of two fixed conditions is pasted into the SQL; the code itself is bound. An
    // existing "ab1" blocks a new "AB1", but does not block a transferred "AB1" in this test.
    const QString vergelijking = zonderHoofdletters ? S("UPPER(DEM_CODE) = UPPER(:CODE)") : S("DEM_CODE = :CODE");
    QSqlQuery q = session.Exec(S("SELECT 1 FROM DKOEVALUATIEMODEL WHERE DEM_INSTELLING_FK = :IS AND "
                                 "DEM_SCHOOLJAAR_FK = :SJ AND ")
                                   + vergelijking,
                               {{S("IS"), instelling}, {S("SJ"), schooljaar}, {S("CODE"), code}});
    return q.next();
}

// A new model in the institution and year with the source's settings;
// its id.
qint64 NieuwModel(TEmbeddedSession& session, qint64 bron, qint64 instelling, qint64 schooljaar, const QString& code,
                  const QString& omschrijving, bool zonderHoofdletters = true)
{
    // Text of spaces alone counts as empty, yet the code and description are stored untrimmed.
    if (code.trimmed().isEmpty() || omschrijving.trimmed().isEmpty())
        Qumoutils::RaiseServerError(S("Code en omschrijving van het evaluatiemodel zijn verplicht."));
    // The comparison must match the one the caller used, which is why the flag is passed through.
    if (CodeBestaat(session, instelling, schooljaar, code, zonderHoofdletters))
        Qumoutils::RaiseServerError(S("Code bestaat reeds."));
    const qint64 id = session.NextGeneratorValue(S("GEN_DKOEVALUATIEMODEL"));
    // The settings are taken over by INSERT from SELECT. If the source did not exist, no row would
    // be inserted and an id would still be returned, so callers must make sure of the source
    // first.
    session.Exec(S("INSERT INTO DKOEVALUATIEMODEL (DEM_ID, DEM_CODE, DEM_OMSCHRIJVING, DEM_INSTELLING_FK, "
                   "DEM_SCHOOLJAAR_FK, DEM_AANTALPERIODES, DEM_FLAGS, DEM_SELECTIE, DEM_VERANDERDDOOR, DEM_VERANDERDOP) "
                   "SELECT :ID, :CODE, :OMS, :IS, :SJ, DEM_AANTALPERIODES, DEM_FLAGS, DEM_SELECTIE, :DOOR, :OP "
                   "FROM DKOEVALUATIEMODEL WHERE DEM_ID = :BRON"),
                 Stempel(session, {{S("ID"), id},
                                   {S("CODE"), code},
                                   {S("OMS"), omschrijving},
                                   {S("IS"), instelling},
                                   {S("SJ"), schooljaar},
                                   {S("BRON"), bron}}));
    return id;
}

// Turns an unknown id into a clear error before any copying, where the queries would otherwise
// just find nothing.
void RequireModel(TEmbeddedSession& session, qint64 model)
{
    if (!session.Exec(S("SELECT 1 FROM DKOEVALUATIEMODEL WHERE DEM_ID = :ID"), {{S("ID"), model}}).next())
        Qumoutils::RaiseServerError(S("Evaluatiemodel %d bestaat niet."), {int(model)});
}

// Does for a part what RequireModel does for a model; job 285 calls it for both source and target.
void RequireOnderdeel(TEmbeddedSession& session, qint64 onderdeel)
{
    if (!session.Exec(S("SELECT 1 FROM DKOEVALUATIEVAK WHERE DEV_ID = :ID"), {{S("ID"), onderdeel}}).next())
        Qumoutils::RaiseServerError(S("Vakonderdeel %d bestaat niet."), {int(onderdeel)});
}

TJobResult KopieerModel(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The seventh element is required by the count but not read.
    if (data.size() != 7)
        Builtinjobs::RaiseBadJobData(JobKopieerModel);
    // Institution and school year must be numbers in every case, though they are used only when a
    // new model is made.
    const qint64 instelling = JobID(data, 0, JobKopieerModel);
    const qint64 schooljaar = JobID(data, 1, JobKopieerModel);
    const qint64 bron = JobID(data, 2, JobKopieerModel);
    qint64 doel = JobID(data, 3, JobKopieerModel);
    RequireModel(session, bron);
    // The value -1 asks for a new model, which needs the insert right of the model screen; an
    // existing target needs that of the parts screen and must exist. From here on doel holds a
    // real id.
    if (doel == -1) {
        session.RequireRight(S(cModelRights), urInsert);
        doel = NieuwModel(session, bron, instelling, schooljaar, data.at(4).toString(), data.at(5).toString());
    } else {
        session.RequireRight(S(cOnderdelenRights), urInsert);
        RequireModel(session, doel);
    }
    // Both routes write criteria, so this right is needed whichever branch ran.
    session.RequireRight(S(cCriteriaRights), urInsert);
    KopieerOnderdelen(session, bron, doel);
    return {};
}

TJobResult KopieerVakCriteria(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        Builtinjobs::RaiseBadJobData(JobKopieerCriteria);
    const qint64 van = JobID(data, 0, JobKopieerCriteria);
    const qint64 naar = JobID(data, 1, JobKopieerCriteria);
    const bool verwijderen = data.at(2).toBool();
    RequireOnderdeel(session, van);
    RequireOnderdeel(session, naar);
    session.RequireRight(S(cCriteriaRights), urInsert);
    // Deleting needs its own right on top of inserting, and the target's criteria go before the
    // copies arrive, so that the copies are not removed with them.
    if (verwijderen) {
        session.RequireRight(S(cCriteriaRights), urDelete);
        session.Exec(S("DELETE FROM DKOEVALUATIECRITERIUM WHERE DEC_VAK_FK = :NAAR"), {{S("NAAR"), naar}});
    }
    KopieerCriteria(session, van, naar);
    return {};
}

TJobResult OverdrachtModellen(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // Only the first three elements are read; further ones are accepted and ignored.
    if (data.size() < 3)
        Builtinjobs::RaiseBadJobData(JobOverdrachtModellen);
    session.RequireRight(S(cOverdrachtRights), urInsert);
    const qint64 instelling = JobID(data, 0, JobOverdrachtModellen);
    const qint64 schooljaar = JobID(data, 1, JobOverdrachtModellen);
    TIDList ids;
    ids.SetAsString(data.at(2).toString());
    for (int i = 0; i < ids.Count(); ++i) {
        const int id = ids.GetID(i);
        // The institution is part of the condition, so an id of another institution's model is
        // refused like an unknown one.
        QSqlQuery model = session.Exec(S("SELECT DEM_CODE, DEM_OMSCHRIJVING FROM DKOEVALUATIEMODEL "
                                         "WHERE DEM_ID = :ID AND DEM_INSTELLING_FK = :IS"),
                                       {{S("ID"), id}, {S("IS"), instelling}});
        if (!model.next())
            Qumoutils::RaiseServerError(S("Evaluatiemodel %d bestaat niet in deze instelling."), {id});
        const QString code = model.value(0).toString();
        const QString omschrijving = model.value(1).toString();
        // Gives a more fitting message than the check in NieuwModel. Copies made earlier in this
        // loop count too: two source models from different years, both with code "PIANO", make the
        // second one fail. So does a target year equal to the source's own year, as the model then
        // finds itself.
        if (CodeBestaat(session, instelling, schooljaar, code, false))
            Qumoutils::RaiseServerError(S("Evaluatiemodel is reeds overgezet"));
        // The code is compared exactly here as well, the same as in the check above.
        const qint64 nieuw = NieuwModel(session, id, instelling, schooljaar, code, omschrijving, false);
        KopieerOnderdelen(session, id, nieuw);
    }
    return {};
}

// Wraps a function without a job id into a handler. The function pointer is captured by value,
// because the handler is used long after this call has returned.
void Register(TEmbeddedServer& server, int job, TJobResult (*execute)(TEmbeddedSession&, const QVariant&))
{
    TServerJobHandler handler;
    handler.Execute = [execute](TEmbeddedSession& session, int, const QVariant& jobData) {
        return execute(session, jobData);
    };
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The handlers check the rights of the screens whose rows they write.
    handler.RightsKey = S("*");
    handler.RunsWithoutJobID = true;
    server.RegisterJobHandler(job, handler);
}

} // namespace

// The three jobs of this unit share the Register wrapper; the other units set up their own
// handlers.
void RegisterDkoevaluatieJobs(TEmbeddedServer& server)
{
    Register(server, JobKopieerModel, KopieerModel);
    Register(server, JobKopieerCriteria, KopieerVakCriteria);
    Register(server, JobOverdrachtModellen, OverdrachtModellen);
    Dkoevaluatiefichejobs::RegisterDkoevaluatiefichejobs(server);
    Dkoevaluatierapportjobs::RegisterDkoevaluatierapportjobs(server);
    Dkotoekenningjobs::RegisterDkotoekenningjobs(server);
}

} // namespace Dkoevaluatiejobs
