/*
 * Changes address types or parent address links in bulk, one action per job. Execute first lets
 * only administrators through, then reads the four integers, checks the codes the action uses and
 * runs a single UPDATE. The code checks come before the UPDATE, so a refused job has changed
 * nothing.
 */
#include "jobs/Onderhoudadresjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Onderhoudadresjobs;

// The P_CODE of the code row with the id and type; null when there is none.
QVariant CodeVan(TEmbeddedSession& session, int id, const char* type)
{
    QSqlQuery q = session.Exec(S("SELECT P_CODE FROM PARMTAB WHERE P_ID = :ID AND P_TYPE = :TYPE"),
                               {{S("ID"), id}, {S("TYPE"), S(type)}});
    // Trimmed because callers compare the code exactly: a padded "O " must still equal "O".
    return q.next() ? QVariant(q.value(0).toString().trimmed()) : QVariant();
}

// Raises when the id is no TPAD code, so callers may also use it as a plain existence check.
QString TypeCode(TEmbeddedSession& session, int id)
{
    const QVariant code = CodeVan(session, id, "TPAD");
    if (code.isNull())
        Qumoutils::RaiseServerError(S(TypeOnbekend));
    return code.toString();
}

// Going through TypeCode also proves that the target id is an address type at all.
void CheckNaarType(TEmbeddedSession& session, int id)
{
    if (TypeCode(session, id) == QLatin1String("O"))
        Qumoutils::RaiseServerError(S(NaarTypeO));
}

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    if (!session.IsAdministrator())
        Qumoutils::RaiseServerError(S(EnkelBeheerder));
    const QVariantList data = jobData.toList();
    const int actie = Builtinjobs::JobInt(data, 0, JobOnderhoudAdressen);
    const int a = Builtinjobs::JobInt(data, 1, JobOnderhoudAdressen);
    const int b = Builtinjobs::JobInt(data, 2, JobOnderhoudAdressen);
    const bool overschrijven = Builtinjobs::JobInt(data, 3, JobOnderhoudAdressen) == 1;
    switch (actie) {
    case 0:
    case 1: {
        // The code itself is not needed here; the call only makes sure that a exists. Action 1
        // looks among the PLAA codes instead, since its a comes from another code list.
        if (actie == 0)
            TypeCode(session, a);
        else if (CodeVan(session, a, "PLAA").isNull())
            Qumoutils::RaiseServerError(S(TypeOnbekend));
        CheckNaarType(session, b);
        const QString kolom = actie == 0 ? S("LA_TYPEADRES_FKP") : S("LA_ADRESBIJ_FKP");
        // Only the column name is put into the text, from two fixed names; the ids are bound. Rows
        // that already have type b are skipped and keep their change stamp, while a null type
        // counts as -1 and is converted.
        session.Exec(S("UPDATE LEERLINGADRES SET LA_TYPEADRES_FKP = :B, LA_VERANDERDDOOR = :QUMO_USER, "
                                     "LA_VERANDERDOP = :QUMO_NOW WHERE %1 = :A AND COALESCE(LA_TYPEADRES_FKP, -1) <> :B")
                                       .arg(kolom),
                                   {{S("A"), a}, {S("B"), b}});
        break;
    }
    case 2:
    case 3:
    case 4: {
        // Both arrays are indexed by the action minus 2 and must keep the same order: action 3
        // expects type "AM" and fills LL_MOEDERADRES_FK.
        static const char* const cVerwacht[] = {"AP", "AM", "AV"};
        static const char* const cKolom[] = {"LL_VADERADRES_FK", "LL_MOEDERADRES_FK", "LL_VOOGDADRES_FK"};
        if (TypeCode(session, a) != QLatin1String(cVerwacht[actie - 2]))
            Qumoutils::RaiseServerError(S(TypeOnbekend));
        const QString kolom = S(cKolom[actie - 2]);
        // Null, 0 and negative links all count as not linked.
        const QString zonder = overschrijven ? QString() : S(" AND (%1 IS NULL OR %1 <= 0)").arg(kolom);
        // Pupils without an address of type a are left alone by the EXISTS test. With addresses 40
        // and 52 of that type, an empty link becomes 40; a link to 52 stays, or becomes 40 when
        // overwriting. A link that is already 40 is not written again.
        session.Exec(
            S("UPDATE LEERLING SET %1 = (SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = LL_ID "
              "AND LA_TYPEADRES_FKP = :A) "
              "WHERE EXISTS (SELECT 1 FROM LEERLINGADRES WHERE LA_LEERLING_FK = LL_ID AND LA_TYPEADRES_FKP = :A) "
              "AND COALESCE(%1, -1) <> (SELECT MIN(LA_ID) FROM LEERLINGADRES WHERE LA_LEERLING_FK = LL_ID "
              "AND LA_TYPEADRES_FKP = :A)%2")
                .arg(kolom, zonder),
            {{S("A"), a}});
        break;
    }
    default:
        Qumoutils::RaiseServerError(S(OngekendeTaak));
    }
    return TJobResult{};
}

// The job writes its changes straight to the address and pupil tables and makes no job rows, so
// there is nothing to remove.
void Clean(TEmbeddedSession&, int, const QVariant&) {}

} // namespace

namespace Onderhoudadresjobs {

void RegisterOnderhoudAdresJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobOnderhoudAdressen,
                              {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("TOnderhoudAdresForm")});
}

} // namespace Onderhoudadresjobs
