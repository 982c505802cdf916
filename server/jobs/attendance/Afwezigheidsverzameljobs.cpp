/*
 * Rebuilds the stored absence codes of one month by comparing what should be there with what is
 * there. Execute checks the job data and the rights, Inschrijvingen turns the scope into enrolment
 * ids, and Verzamel handles one enrolment at a time. Verzamel first computes the wanted codes per
 * half day, then matches them with the existing records and deletes, updates or inserts just the
 * differences. A second run on unchanged data therefore writes nothing. Each enrolment gets its
 * own TDagcodes, so no codes carry over to the next.
 */
#include "attendance/Afwezigheidsverzameljobs.h"

#include "attendance/Afwezigheidskalender.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariantList>

using Qumoutils::RaiseServerError;

using namespace Rangemanager;

namespace {

using namespace Afwezigheidsverzameljobs;
using namespace Afwezigheidskalender;

// These numbers arrive as the second element of the job data, so they cannot change without the
// senders of the job.
constexpr int cScopeInschrijving = 1;
constexpr int cScopeKlas = 2;
constexpr int cScopeInstelling = 3;

// Equality over all three texts decides whether a record needs an update. A null column reads as
// an empty text and so equals a missing code.
struct TCodes
{
    QString Zerozu;
    QString Eigen;
    QString Discimus;
    bool operator==(const TCodes&) const = default;
};

// The enrolments of the scope with a career line in the month.
QList<int> Inschrijvingen(TEmbeddedSession& session, int scope, int id, int isID, const QDate& van,
                          const QDate& tot)
{
    QList<int> result;
    // Here just the existence of the enrolment is tested, not a career line. If it has none in the
    // month, Verzamel finds no half to keep and removes the month's records other than "|".
    if (scope == cScopeInschrijving) {
        QSqlQuery q = session.Exec(S("SELECT IU_ID FROM INUIT WHERE IU_ID = :IU_ID"), {{S("IU_ID"), id}});
        if (!q.next())
            RaiseServerError(S("De inschrijving %1 bestaat niet.").arg(id));
        result.append(id);
        return result;
    }
    QString where;
    if (scope == cScopeKlas) {
        QSqlQuery k = session.Exec(S("SELECT 1 FROM KLAS WHERE KL_ID = :KL_ID AND KL_INSTELLING_FK = :IS_ID"),
                                   {{S("KL_ID"), id}, {S("IS_ID"), isID}});
        if (!k.next())
            RaiseServerError(S("De klas %1 hoort niet bij de instelling %2.").arg(id).arg(isID));
        where = S("KG_KLAS_FK = :ID");
    } else if (scope == cScopeInstelling) {
        where = S("KL_INSTELLING_FK = :ID");
    } else {
        // The query below relies on this call not returning, as where is still empty here.
        RaiseServerError(S("Onbekende keuze %1 voor het verzamelen van de afwezigheden.").arg(scope));
    }
    // DISTINCT is needed because a pupil who changes class group within the month has several
    // lines but must be collected once.
    QSqlQuery q = session.Exec(S("SELECT DISTINCT LB_INUIT_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                 "JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE ") +
                                   where + S(" AND LB_VAN <= :TOT AND LB_TOT >= :VAN ORDER BY LB_INUIT_FK"),
                               {{S("ID"), id}, {S("VAN"), van}, {S("TOT"), tot}});
    while (q.next())
        result.append(q.value(0).toInt());
    return result;
}

void Verzamel(TEmbeddedSession& session, int iuID, const QDate& eerste)
{
    const QDate laatste = eerste.addDays(eerste.daysInMonth() - 1);
    const QDate start = Dbchecks::GetSchooljaarStartFrom(eerste);
    TDagcodes dagcodes(session);
    const TLeerlingJaar jaar = LeerlingJaar(session, dagcodes, iuID, start);

    QHash<QString, TCodes> nieuw;  // "yyyy-MM-dd V" -> codes
    for (QDate dag = eerste; dag <= laatste; dag = dag.addDays(1)) {
        // Inverse of TLeerlingJaar::Datum. For 15 January 2025 with a start in September 2024:
        // (2025 * 12 + 1 - 2024 * 12 - 9) * 31 + 15 - 1 = 4 * 31 + 14 = 138.
        const int slot = (dag.year() * 12 + dag.month() - start.year() * 12 - start.month()) * 31 + dag.day() - 1;
        // The bounds test comes first, as at() below requires a valid index. Days skipped here get
        // no key, so a record that exists on them is treated as one without an absence.
        if (slot < 0 || slot >= jaar.Afwezig.size() || !jaar.Loopbaan.value(slot) || dag.dayOfWeek() > 5)
            continue;
        QString afw[2];
        QString kal[2];
        GetDayCodes(jaar.Afwezig.at(slot), afw[0], afw[1]);
        GetDayCodes(jaar.Kalender.at(slot), kal[0], kal[1]);
        for (int half = 0; half < 2; ++half) {
            // The calendar is tested per half, so a day with leave in the morning can still keep
            // an afternoon absence.
            if (Admtypes::CodeIsVerlof(kal[half].trimmed().toUpper()))
                continue;
            const QString code = afw[half].trimmed();
            if (code.isEmpty() || code == S("WE"))
                continue;
            // An unknown code still gives a record, with just the own code filled. The texts are
            // cut to one and two characters before the comparison with the stored values; cutting
            // them later would make longer codes look changed on every run.
            const TCodeData* data = dagcodes.Code(code);
            nieuw.insert(dag.toString(Qt::ISODate) + (half == 0 ? S(" V") : S(" N")),
                         {data ? data->Zerozu().trimmed().left(1) : QString(), code,
                          data ? data->Discimus().trimmed().left(2) : QString()});
        }
    }

    QSqlQuery ll = session.Exec(S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID = :IU_ID"), {{S("IU_ID"), iuID}});
    const QVariant llID = ll.next() ? ll.value(0) : QVariant();
    QSqlQuery q = session.Exec(S("SELECT LAF_ID, LAF_DATUM, LAF_DAGDEEL, LAF_CODE, LAF_CODEEIGEN, LAF_CODEDISCIMUS "
                                 "FROM LEERLINGAFWEZIGHEID WHERE LAF_INUIT_FK = :IU_ID AND LAF_DATUM >= :VAN "
                                 "AND LAF_DATUM <= :TOT ORDER BY LAF_ID"),
                               {{S("IU_ID"), iuID}, {S("VAN"), eerste}, {S("TOT"), laatste}});
    // Changes are gathered first and carried out after the loop, so the table is not altered while
    // q still reads from it.
    QList<qint64> weg;
    QList<QPair<qint64, TCodes>> bij;
    while (q.next()) {
        // Must be spelled exactly like the keys of nieuw, for example "2025-01-15 V"; otherwise
        // the record would be deleted and inserted again under a new id.
        const QString sleutel = AsDate(q.value(1)).toString(Qt::ISODate) + QLatin1Char(' ') +
                                q.value(2).toString().trimmed().toUpper();
        const qint64 id = q.value(0).toLongLong();
        const auto it = nieuw.constFind(sleutel);
        if (it == nieuw.constEnd()) {
            // A toddler's reported presence ("|") is no absence to collect:
            // it stays with its department object.
            if (q.value(3).toString().trimmed() != QLatin1String("|"))
                weg.append(id);
            continue;
        }
        const TCodes oud{q.value(3).toString().trimmed(), q.value(4).toString().trimmed(),
                         q.value(5).toString().trimmed()};
        if (!(oud == *it))
            bij.append({id, *it});
        // Taking the key out serves two ends: a second record for the same half finds no match and
        // is deleted, so the lowest LAF_ID survives, and what is left in nieuw after the loop are
        // the halves that need an insert.
        nieuw.erase(it);
    }
    for (qint64 id : weg)
        session.Exec(S("DELETE FROM LEERLINGAFWEZIGHEID WHERE LAF_ID = :LAF_ID"), {{S("LAF_ID"), id}});
    const auto nullable = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
    // :QUMO_USER and :QUMO_NOW are not in the parameter list, here or in the insert; Exec has to
    // supply them.
    for (const auto& [id, codes] : bij)
        session.Exec(S("UPDATE LEERLINGAFWEZIGHEID SET LAF_CODE = :CODE, LAF_CODEEIGEN = :EIGEN, "
                       "LAF_CODEDISCIMUS = :DISCIMUS, LAF_VERANDERDDOOR = :QUMO_USER, LAF_VERANDERDOP = :QUMO_NOW "
                       "WHERE LAF_ID = :LAF_ID"),
                     {{S("CODE"), nullable(codes.Zerozu)},
                      {S("EIGEN"), nullable(codes.Eigen)},
                      {S("DISCIMUS"), nullable(codes.Discimus)},
                      {S("LAF_ID"), id}});
    // QHash has no fixed order. Sorting makes the new ids follow the dates, with "N" before "V"
    // within a day.
    QStringList sleutels = nieuw.keys();
    sleutels.sort();
    for (const QString& sleutel : sleutels) {
        const TCodes& codes = nieuw[sleutel];
        // The key is taken apart again: "2025-01-15 V" gives the date from its first ten
        // characters and the half from its last.
        session.Exec(S("INSERT INTO LEERLINGAFWEZIGHEID (LAF_ID, LAF_LEERLING_FK, LAF_INUIT_FK, LAF_DATUM, "
                       "LAF_DAGDEEL, LAF_CODE, LAF_CODEEIGEN, LAF_CODEDISCIMUS, LAF_FLAGS, LAF_VERANDERDDOOR, "
                       "LAF_VERANDERDOP) VALUES (:LAF_ID, :LL_ID, :IU_ID, :DATUM, :DAGDEEL, :CODE, :EIGEN, "
                       ":DISCIMUS, 0, :QUMO_USER, :QUMO_NOW)"),
                     {{S("LAF_ID"), session.NextGeneratorValue(S("GEN_LEERLINGAFWEZIGHEID"))},
                      {S("LL_ID"), llID},
                      {S("IU_ID"), iuID},
                      {S("DATUM"), QDate::fromString(sleutel.left(10), Qt::ISODate)},
                      {S("DAGDEEL"), sleutel.right(1)},
                      {S("CODE"), nullable(codes.Zerozu)},
                      {S("EIGEN"), nullable(codes.Eigen)},
                      {S("DISCIMUS"), nullable(codes.Discimus)}});
    }
}

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    const QDate dag = AsDate(data.value(0));
    const int scope = data.value(1).toInt();
    const int id = data.value(2).toInt();
    const int isID = data.value(4).toInt();
    // value() returns an empty QVariant past the end, so the reads above do no harm on a short
    // list, which is refused here. The element at index 3 is not read, but it counts for the
    // length.
    if (data.size() < 5 || !dag.isValid() || id <= 0)
        RaiseServerError(S("Ongeldige gegevens voor het verzamelen van de afwezigheden."));
    // One pupil's consultation (also in his follow-up file) collects that
    // enrolment only, a class's consultation that class.
    const bool consultatie =
        (scope == cScopeInschrijving && (session.UserRights(S("TConsultLeerlingAfwezigForm")) & urRead) != 0)
        || (scope == cScopeInschrijving && (session.UserRights(S("TLLOAfwezigForm")) & urRead) != 0)
        || (scope == cScopeKlas && (session.UserRights(S("TConsultAfwPerKlasForm")) & urRead) != 0);
    // A consultation right is enough for its own scope. For the institution scope consultatie
    // stays false, so there the edit right is required.
    if ((session.UserRights(S("TVerzamelenAfwForm")) & urEdit) == 0 && !consultatie)
        session.RequireRight(S("TVerzamelenAfwForm"), urEdit);
    // Any day of the month will do as input: 17 February 2024 gives 1 to 29 February.
    const QDate eerste(dag.year(), dag.month(), 1);
    const QDate laatste = eerste.addDays(eerste.daysInMonth() - 1);
    for (int iuID : Inschrijvingen(session, scope, id, isID, eerste, laatste))
        Verzamel(session, iuID, eerste);
    return {};
}

} // namespace

namespace Afwezigheidsverzameljobs {

void RegisterAfwezigheidsverzamelJobs(TEmbeddedServer& server)
{
    // The handler checks the rights: those of the collection screen, or for
    // one enrolment also the read right of the pupil's consultation.
    server.RegisterJobHandler(JobVerzamelenAfwezigheidscodes,
                              {.Execute = &Execute, .RightsKey = S("*"), .RunsWithoutJobID = true});
}

} // namespace Afwezigheidsverzameljobs
