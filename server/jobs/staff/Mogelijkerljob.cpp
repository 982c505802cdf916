/*
 * Lists which RL messages may still have to be made for the staff of one institution in a period.
 * Zoeken takes the staff with an assignment in the institution's school and checks each requested
 * type against the latest RL stored for that person, institution and type. It inserts a job row
 * when there is none, or when the staff record changed after that RL did. The job only proposes:
 * no RL is created or altered here.
 */
#include "staff/Mogelijkerljob.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Mogelijkerljob;

constexpr auto cRightsKey = "TRLVerzamelenForm";

struct TType
{
    // Used both as the RL_TYPE value in the database and to find the type's bit in the mask.
    int Nummer;
    const char* Tekst;
};

// Types 3 and 4 are not in the table, so their mask bits, 4 and 8, have no effect.
constexpr TType cTypes[] = {{1, "RL 1 - Melding opdrachtenpakket"},
                            {2, "RL 2 - Melding dienstonderbreking"},
                            {5, "RL 5 - Stopzetting woonplaats"},
                            {6, "RL 6"},
                            {7, "RL 7"},
                            {8, "RL 8 - Melding cumul"},
                            {9, "RL 9"}};

TJobResult Zoeken(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        Builtinjobs::RaiseBadJobData(JobMogelijkeRL);
    const int instelling = Builtinjobs::JobInt(data, 0, JobMogelijkeRL);
    const QDate van = Builtinjobs::DateOf(data.at(1));
    const QDate tot = Builtinjobs::DateOf(data.at(2));
    const int masker = Builtinjobs::JobInt(data, 3, JobMogelijkeRL);
    // A period of a single day is allowed; a reversed one is refused.
    if (!van.isValid() || !tot.isValid() || van > tot)
        Builtinjobs::RaiseBadJobData(JobMogelijkeRL);
    QSqlQuery is = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS"), {{S("IS"), instelling}});
    if (!is.next())
        Qumoutils::RaiseServerError(S("Instelling met ID %d niet gevonden"), {instelling});
    // Null for an institution without a school. The comparison with OP_SCHOOL_FK then matches
    // nothing and the job ends without rows.
    const QVariant school = is.value(0);

    Builtinjobs::ClearJobRows(session, JobMogelijkeRL, jobID);
    // Grouping gives one row per staff member, however many assignments overlap the period. MIN
    // takes the earliest known begin date among those assignments and skips null ones.
    QSqlQuery ps = session.Exec(
        S("SELECT PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, PS_VERANDERDOP, MIN(OP_BEGINDATUM) "
          "FROM OPDRACHT JOIN PERSONEEL ON PS_ID = OP_PERSONEEL_FK "
          "WHERE OP_SCHOOL_FK = :SC AND (OP_BEGINDATUM IS NULL OR OP_BEGINDATUM <= :TOT) "
          "AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :VAN) "
          "GROUP BY PS_ID, PS_CODE, PS_STAMBOEKNUMMER, PS_NAAM, PS_VOORNAAM, PS_VERANDERDOP "
          "ORDER BY PS_NAAM, PS_VOORNAAM, PS_ID"),
        {{S("SC"), school}, {S("VAN"), van}, {S("TOT"), tot}});
    while (ps.next()) {
        const int psID = ps.value(0).toInt();
        const QDateTime gewijzigd = ps.value(5).toDateTime();
        const QDate begin = ps.value(6).toDate();
        // The proposed date never falls before the period. With a period from 1 September, a begin
        // on 15 October gives 15 October, while a begin in March before it, or no known begin,
        // gives 1 September.
        const QDate voorstel = begin.isValid() && begin > van ? begin : van;
        for (const TType& type : cTypes) {
            // Type n has bit n - 1: mask 131 = 1 + 2 + 128 asks for types 1, 2 and 8.
            if ((masker & (1 << (type.Nummer - 1))) == 0)
                continue;
            // The latest RL is the one with the highest validity date, not the one changed last;
            // RL_ID decides between equal dates.
            QSqlQuery laatste = session.Exec(
                S("SELECT RL_ID, RL_VERANDERDOP, RL_STATUSVERZENDING, RL_ZENDING, RL_DATUMVERZENDING "
                  "FROM RLPERPERSONEEL WHERE RL_PERSONEEL_FK = :PS AND RL_INSTELLING_FK = :IS AND RL_TYPE = :T "
                  "ORDER BY RL_GELDIGHEIDSDATUM DESC, RL_ID DESC LIMIT 1"),
                {{S("PS"), psID}, {S("IS"), instelling}, {S("T"), type.Nummer}});
            // laatste stands on a row only if this is true, so each later read of it depends on
            // heeft.
            const bool heeft = laatste.next();
            QString reden;
            // Both texts lead to a row, everything else is skipped: a change at exactly the same
            // moment as the RL does not count, nor does a staff record without a change date that
            // already has an RL.
            if (!heeft)
                reden = S("Nog geen RL van dit type");
            else if (gewijzigd.isValid() && gewijzigd > laatste.value(1).toDateTime())
                reden = S("Personeelslid gewijzigd na de laatste RL");
            else
                continue;
            // For a type without an RL, the columns taken from the latest one (its id, status,
            // shipment and sending date) are written as null.
            session.InsertJobRow(
                JobMogelijkeRL, jobID, 0,
                {{S("J_INTEGER2"), type.Nummer},
                 {S("J_INTEGER3"), psID},
                 {S("J_INTEGER4"), instelling},
                 {S("J_INTEGER5"), heeft ? laatste.value(0) : QVariant()},
                 {S("J_LONGTEXT1"), (ps.value(3).toString() + S(" ") + ps.value(4).toString()).left(80)},
                 {S("J_LONGTEXT2"), reden},
                 {S("J_TEXT1"), S(type.Tekst)},
                 {S("J_TEXT2"), ps.value(1).toString().left(50)},
                 {S("J_TEXT3"), ps.value(2).toString().left(50)},
                 {S("J_TEXT4"), heeft ? laatste.value(2) : QVariant()},
                 {S("J_TEXT5"), heeft ? laatste.value(3) : QVariant()},
                 {S("J_DATE1"), gewijzigd.isValid() ? QVariant(gewijzigd) : QVariant()},
                 {S("J_DATE2"), heeft ? laatste.value(4) : QVariant()},
                 {S("J_DATE3"), voorstel}});
        }
    }
    return TJobResult{QString()};
}

} // namespace

namespace Mogelijkerljob {

void RegisterMogelijkeRLJob(TEmbeddedServer& server)
{
    // Clean does nothing, so the rows found stay available after the run; Zoeken clears them when
    // the same job id runs again.
    server.RegisterJobHandler(JobMogelijkeRL, {
                                                  .Execute = &Zoeken,
                                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                  .RightsKey = QString::fromLatin1(cRightsKey),
                                              });
}

} // namespace Mogelijkerljob
