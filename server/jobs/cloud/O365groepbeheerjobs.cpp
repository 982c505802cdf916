/*
 * Proposes bulk actions on the Office groups of one institution within one communication entity,
 * and carries out the ticked proposals. Preparation and execution both decode the job data, check
 * the entity and run the same selection, Voorstellen. Preparation stores the result as JOBDATA
 * rows; execution builds it anew and uses the ticked rows only as keys into it, so a group that
 * changed in between is reported and skipped. Execution makes no Office call itself: it adds
 * OFFICEQUEUE or OFFICEGROEPSYNC rows, or changes the group tables directly.
 */
#include "O365groepbeheerjobs.h"

#include "Embeddedserver.h"
#include "MSGraphTypes.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using namespace O365groepbeheerjobs;

// Preparation writes this record type and execution filters on it as J_TYPERECORD, so both must
// keep using the same value.
constexpr int cRecordVoorstel = 0;
// This and the next value are stored as OQ_CALLTYPE and also decide which open queue rows count as
// duplicates.
constexpr int cCreatieGroep = 40;
constexpr int cVerwijderGroep = 42;
// A group without an Office object has had no communication yet.
constexpr int cGeenObject = -1;

// The numbers arrive in the job data, so their order is part of the interface with the caller.
// BeheerData takes the first and last enumerator as the bounds of the valid range: an action added
// after aVerwijderen is refused until that check is changed too.
enum TActie : int {
    aCreatie,
    aAnnuleren,
    aSynchroniseer,
    aEnkeleKlasgroep,
    aDiscrepanties,
    aZonderDetails,
    aModerator,
    aVerwijderen,
};

// Once BeheerData has returned, only Moderator can still be -1, which then means that the groups
// get no moderator.
struct TBeheerData
{
    int Instelling = -1;
    int Actie = -1;
    int Entiteit = -1;
    qint64 Moderator = -1;
};

TBeheerData BeheerData(const QVariant& jobData)
{
    // The order is institution, action, entity, moderator. A null becomes -1, so a missing
    // institution, action or entity is caught by the range checks below, while a missing moderator
    // passes.
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        Qumoutils::RaiseServerError(S("Serverjob %d verwacht 4 waarden"), {JobBeheerGroepen});
    TBeheerData result;
    result.Instelling = data.at(0).isNull() ? -1 : data.at(0).toInt();
    result.Actie = data.at(1).isNull() ? -1 : data.at(1).toInt();
    result.Entiteit = data.at(2).isNull() ? -1 : data.at(2).toInt();
    result.Moderator = data.at(3).isNull() ? -1 : data.at(3).toLongLong();
    if (result.Actie < aCreatie || result.Actie > aVerwijderen)
        Qumoutils::RaiseServerError(S("Serverjob %d: onbekende actie %d"), {JobBeheerGroepen, result.Actie});
    if (result.Instelling < 0 || result.Entiteit < 0)
        Qumoutils::RaiseServerError(S("Serverjob %d: geen instelling of communicatie entiteit"), {JobBeheerGroepen});
    return result;
}

// One group of the institution in the entity, with its Office object.
struct TGroep
{
    qint64 ID = 0;
    QString Omschrijving;
    QString Nickname;
    int Groeptype = 0;
    int Status = cGeenObject;
    QVariant OfficeID;
    QString Moderator;
};

// The left joins keep groups that have no Office object or no moderator. PERSONEEL is joined only
// when the moderator's account is of type 1, because OFF_SOURCE_FK refers to a staff member only
// then.
QList<TGroep> Groepen(TEmbeddedSession& session, const TBeheerData& data)
{
    QList<TGroep> result;
    QSqlQuery q = session.Exec(
        S("SELECT OGR_ID, OGR_OMSCHRIJVING, OGR_NICKNAME, OGR_GROEPTYPE, G.OFF_ID, G.OFF_STATUSOBJECT, "
          "M.OFF_USERNAME, M.OFF_DOMAIN, PS_VOORNAAM, PS_NAAM "
          "FROM OFFICEGROEP "
          "LEFT JOIN OFFICEID G ON G.OFF_TYPE = 2 AND G.OFF_SOURCE_FK = OGR_ID "
          "LEFT JOIN OFFICEID M ON M.OFF_ID = OGR_MODERATOR_FK "
          "LEFT JOIN PERSONEEL ON M.OFF_TYPE = 1 AND PS_ID = M.OFF_SOURCE_FK "
          // Teams are created and managed by jobs of their own (465, 468).
          "WHERE OGR_INSTELLING_FK = :IS_ID AND OGR_OFFICECOMMENTITEIT_FK = :OCE_ID AND OGR_GROEPTYPE <> 23 "
          "ORDER BY OGR_OMSCHRIJVING, OGR_ID"),
        {{S("IS_ID"), data.Instelling}, {S("OCE_ID"), data.Entiteit}});
    while (q.next()) {
        TGroep groep;
        groep.ID = q.value(0).toLongLong();
        groep.Omschrijving = q.value(1).toString();
        groep.Nickname = q.value(2).toString();
        groep.Groeptype = q.value(3).toInt();
        groep.OfficeID = q.value(4);
        // The test on OFF_ID is needed because toInt turns a null status into 0, which is a status
        // of its own. A group without an object must get -1 instead.
        groep.Status = q.value(4).isNull() ? cGeenObject : q.value(5).toInt();
        // The name falls back to the bare login when no staff record was found. With a name, the
        // text is the name followed by the login in brackets.
        if (!q.value(6).isNull()) {
            const QString naam = (q.value(8).toString() + QLatin1Char(' ') + q.value(9).toString()).trimmed();
            const QString login = q.value(6).toString() + QLatin1Char('@') + q.value(7).toString();
            groep.Moderator = naam.isEmpty() ? login : S("%1 (%2)").arg(naam, login);
        }
        result << groep;
    }
    return result;
}

bool InStatus(const TGroep& groep, std::initializer_list<int> states)
{
    for (const int state : states)
        if (groep.Status == state)
            return true;
    return false;
}

bool IsGroeptype(const TGroep& groep, const TEnumSet<TOfficeGroeptype>& set)
{
    // The kind is a plain number from the database, so its range is checked before the cast. An
    // unknown kind then belongs to no set.
    return groep.Groeptype >= 0 && groep.Groeptype < OfficeGroeptypeCount
           && set.contains(static_cast<TOfficeGroeptype>(groep.Groeptype));
}

// A school-side member whose code names it in a group's description.
struct TDetail
{
    qint64 ID = 0;
    int Type = 0;
    QString Code;
};

// The CASE has no ELSE, so a detail of another type, or one whose source record is gone, comes
// back with an empty Code. Such details still count as details of the group.
QList<TDetail> Details(TEmbeddedSession& session, qint64 groep)
{
    QList<TDetail> result;
    QSqlQuery q = session.Exec(
        S("SELECT OGRD_SOURCE_FK, OGRD_DETAILTYPE, "
          "CASE OGRD_DETAILTYPE "
          "WHEN 0 THEN (SELECT KL_CODE FROM KLAS WHERE KL_ID = OGRD_SOURCE_FK) "
          "WHEN 1 THEN (SELECT KG_CODE FROM KLASGROEP WHERE KG_ID = OGRD_SOURCE_FK) "
          "WHEN 4 THEN (SELECT IS_CODE FROM INSTELLING WHERE IS_ID = OGRD_SOURCE_FK) END "
          "FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = :OGR_ID ORDER BY OGRD_DETAILTYPE, OGRD_SOURCE_FK"),
        {{S("OGR_ID"), groep}});
    while (q.next())
        result << TDetail{q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toString()};
    return result;
}

// A class group whose class has no other class group.
bool EnigeKlasgroep(TEmbeddedSession& session, qint64 klasgroep)
{
    // The count includes the class group itself, so 1 means it is the only one. For a class group
    // that no longer exists the inner select gives null, the count is 0 and the answer is false.
    QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM KLASGROEP WHERE KG_KLAS_FK = "
                                 "(SELECT KG_KLAS_FK FROM KLASGROEP WHERE KG_ID = :KG_ID)"),
                               {{S("KG_ID"), klasgroep}});
    return q.next() && q.value(0).toInt() == 1;
}

// What an action proposes: a group, or for the discrepancies a group and
// one of its details.
struct TVoorstel
{
    TGroep Groep;
    TDetail Detail;
    bool HeeftDetail = false;

    // Identifies a proposal between preparation and execution. Group 12 with detail 345 of type 1
    // gives "12|1|345", without a detail just "12". ExecuteBeheerGroepen builds the same text from
    // the job rows, so both must change together.
    QString Sleutel() const
    {
        return HeeftDetail ? S("%1|%2|%3").arg(Groep.ID).arg(Detail.Type).arg(Detail.ID) : QString::number(Groep.ID);
    }
};

// Only reads, so it can run in both steps. What it leaves out during execution is not carried out,
// even when its row is ticked, which makes these conditions the guard on every action.
QList<TVoorstel> Voorstellen(TEmbeddedSession& session, const TBeheerData& data)
{
    QList<TVoorstel> result;
    const auto voeg = [&result](const TGroep& groep) { result << TVoorstel{groep, {}, false}; };
    for (const TGroep& groep : Groepen(session, data)) {
        switch (data.Actie) {
        case aCreatie:
            // A group without an object or with status 0 or 6 qualifies for creation as well as
            // for removal; status 2 qualifies for creation only.
            if (InStatus(groep, {cGeenObject, 0, 2, 6}))
                voeg(groep);
            break;
        case aAnnuleren:
            if (InStatus(groep, {3, 5, 7}))
                voeg(groep);
            break;
        case aSynchroniseer:
            if (InStatus(groep, {3}))
                voeg(groep);
            break;
        case aEnkeleKlasgroep: {
            // Status and kind come first, so the detail queries run only for groups that can still
            // qualify.
            if (!InStatus(groep, {3, 5, 7}) || !IsGroeptype(groep, MSGraphTypes::OfficeGroepenKlasgroep))
                break;
            const QList<TDetail> details = Details(session, groep.ID);
            // One detail that is the sole class group of its class is enough, whatever the other
            // details are. The flag makes sure the group is proposed once, even if several details
            // match.
            bool enig = false;
            for (const TDetail& detail : details)
                if (detail.Type == int(TOffice365GroepDetailtype::gdtKlasgroep) && EnigeKlasgroep(session, detail.ID))
                    enig = true;
            if (enig)
                voeg(groep);
            break;
        }
        case aDiscrepanties:
            // No status is tested here, so groups without an Office object take part too. Each
            // detail whose code is missing from the description is a proposal of its own: with
            // description "Klas 3a" a detail "3A" is skipped, as case is ignored, and a detail
            // "3B" is proposed. Details without a code can't be compared and are passed over.
            for (const TDetail& detail : Details(session, groep.ID)) {
                if (detail.Code.isEmpty() || groep.Omschrijving.contains(detail.Code, Qt::CaseInsensitive))
                    continue;
                result << TVoorstel{groep, detail, true};
            }
            break;
        case aZonderDetails:
            if (InStatus(groep, {3, 5, 7}) && Details(session, groep.ID).isEmpty())
                voeg(groep);
            break;
        case aModerator:
            // Status 4 is accepted here and by no other action.
            if (InStatus(groep, {3, 4, 5, 7})
                && (IsGroeptype(groep, MSGraphTypes::DistributionLists)
                    || IsGroeptype(groep, MSGraphTypes::SecurityGroups)))
                voeg(groep);
            break;
        case aVerwijderen:
            if (InStatus(groep, {cGeenObject, 0, 6}))
                voeg(groep);
            break;
        default:
            break;
        }
    }
    return result;
}

// Raises an error for an unknown entity, which would otherwise just look like an empty proposal.
void CheckEntiteit(TEmbeddedSession& session, const TBeheerData& data)
{
    QSqlQuery q = session.Exec(S("SELECT OCE_ID FROM OFFICECOMMENTITEIT WHERE OCE_ID = :OCE_ID"),
                               {{S("OCE_ID"), data.Entiteit}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Communicatie entiteit %d niet gevonden"), {data.Entiteit});
}

void PrepareBeheerGroepen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TBeheerData data = BeheerData(jobData);
    CheckEntiteit(session, data);
    for (const TVoorstel& v : Voorstellen(session, data)) {
        // Every row starts out ticked. The texts are cut to 50 characters, which does no harm to
        // execution: it finds the group by J_INTEGER1 and uses J_TEXT1 only in warnings.
        TParamValues velden{{S("J_BOOLEAN1"), S("+")},
                            {S("J_INTEGER1"), v.Groep.ID},
                            {S("J_TEXT1"), v.Groep.Omschrijving.left(50)},
                            {S("J_TEXT2"), v.Groep.Nickname.left(50)},
                            {S("J_INTEGER2"), v.Groep.Groeptype}};
        if (v.HeeftDetail) {
            // J_INTEGER3 and J_INTEGER4 are read back to rebuild the key of the proposal, so the
            // detail's ID and type must stay in these columns.
            velden << TParamValue{S("J_INTEGER3"), v.Detail.ID} << TParamValue{S("J_INTEGER4"), v.Detail.Type}
                   << TParamValue{S("J_TEXT3"), v.Detail.Code.left(50)};
        }
        // Shows the present moderator beside the group; execution does not read it.
        if (data.Actie == aModerator)
            velden << TParamValue{S("J_MEMO"), v.Groep.Moderator};
        session.InsertJobRow(JobBeheerGroepen, jobID, cRecordVoorstel, velden);
    }
}

void QueueGroep(TEmbeddedSession& session, const TBeheerData& data, const TGroep& groep, int call)
{
    // An unprocessed row for the same group and the same call makes this a silent no-op, so
    // running the job twice queues the work once. An open row with another call does not block: a
    // 42 can be added while a 40 is waiting.
    QSqlQuery open = session.Exec(S("SELECT OQ_ID FROM OFFICEQUEUE WHERE OQ_SOURCETYPE = :TYPE AND OQ_SOURCE_FK = :OGR_ID "
                                    "AND OQ_CALLTYPE = :CALL AND OQ_VERWERKTOP IS NULL"),
                                  {{S("TYPE"), OfficeQueueGroep}, {S("OGR_ID"), groep.ID}, {S("CALL"), call}});
    if (open.next())
        return;
    session.Exec(S("INSERT INTO OFFICEQUEUE (OQ_ID, OQ_CALLTYPE, OQ_SOURCETYPE, OQ_SOURCE_FK, OQ_OFFICEID_FK, "
                   "OQ_OFFICECOMMENTITEIT_FK, OQ_INSTELLING_FK, OQ_AANGEMAAKTOP, OQ_VERANDERDDOOR, OQ_VERANDERDOP) "
                   "VALUES (:OQ_ID, :CALL, :TYPE, :OGR_ID, :OFF_ID, :OCE_ID, :IS_ID, :QUMO_NOW, :QUMO_USER, :QUMO_NOW)"),
                 {{S("OQ_ID"), session.NextGeneratorValue(S("GEN_OFFICEQUEUE"))},
                  {S("CALL"), call},
                  {S("TYPE"), OfficeQueueGroep},
                  {S("OGR_ID"), groep.ID},
                  {S("OFF_ID"), groep.OfficeID},
                  {S("OCE_ID"), data.Entiteit},
                  {S("IS_ID"), data.Instelling}});
}

void QueueSynchronisatie(TEmbeddedSession& session, qint64 groep)
{
    // At most one open request per group is added here, so removing three details of one group in
    // a single run still leads to one synchronisation.
    QSqlQuery open = session.Exec(S("SELECT OGS_ID FROM OFFICEGROEPSYNC WHERE OGS_OFFICEGROEP_FK = :GROEP "
                                    "AND OGS_VERWERKTOP IS NULL"),
                                  {{S("GROEP"), groep}});
    if (open.next())
        return;
    session.Exec(S("INSERT INTO OFFICEGROEPSYNC (OGS_ID, OGS_OFFICEGROEP_FK, OGS_AANGEMAAKTOP, OGS_VERANDERDDOOR, "
                   "OGS_VERANDERDOP) VALUES (:OGS_ID, :GROEP, :QUMO_NOW, :QUMO_USER, :QUMO_NOW)"),
                 {{S("OGS_ID"), session.NextGeneratorValue(S("GEN_OFFICEGROEPSYNC"))}, {S("GROEP"), groep}});
}

// The moderator must be a staff account that was created and has a licence.
void CheckModerator(TEmbeddedSession& session, qint64 moderator)
{
    QSqlQuery q = session.Exec(S("SELECT OFF_TYPE, OFF_STATUSOBJECT, OFF_FLAGS FROM OFFICEID WHERE OFF_ID = :OFF_ID"),
                               {{S("OFF_ID"), moderator}});
    // The row must exist before its values are read, hence the order of the tests. The licence is
    // the bit with value 4 in OFF_FLAGS: flags 6 pass, flags 3 do not.
    if (!q.next() || q.value(0).toInt() != 1 || !QList<int>{3, 4, 5, 7}.contains(q.value(1).toInt())
        || (q.value(2).toInt() & 4) == 0)
        Qumoutils::RaiseServerError(S("Het gekozen personeelslid heeft geen gecreëerde office login met een licentie"));
}

TJobResult ExecuteBeheerGroepen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TBeheerData data = BeheerData(jobData);
    CheckEntiteit(session, data);
    // With moderator -1 there is no account to check, since the action then clears the moderator.
    if (data.Actie == aModerator && data.Moderator >= 0)
        CheckModerator(session, data.Moderator);
    // The selection is made again from the current data, and the actions below take their group
    // and detail from here, not from the job rows.
    QHash<QString, TVoorstel> geldig;
    for (const TVoorstel& v : Voorstellen(session, data))
        geldig.insert(v.Sleutel(), v);

    QSqlQuery rows = session.Exec(S("SELECT J_INTEGER1, J_INTEGER3, J_INTEGER4, J_TEXT1 FROM JOBDATA "
                                    "WHERE J_JOBID = :J_JOBID AND J_JOBTYPE = :J_JOBTYPE AND J_TYPERECORD = :TYPE "
                                    "AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                  {{S("J_JOBID"), jobID}, {S("J_JOBTYPE"), JobBeheerGroepen}, {S("TYPE"), cRecordVoorstel}});
    // All ticked rows are read before the first change, so nothing is modified while the query is
    // still being walked through. The two lists run in parallel: the same index is the same row.
    QStringList sleutels;
    QStringList namen;
    while (rows.next()) {
        // The type is column 2 and the detail ID column 1, so they are swapped here to match
        // Sleutel.
        sleutels << (data.Actie == aDiscrepanties
                         ? S("%1|%2|%3").arg(rows.value(0).toLongLong()).arg(rows.value(2).toInt()).arg(rows.value(1).toLongLong())
                         : QString::number(rows.value(0).toLongLong()));
        namen << rows.value(3).toString();
    }
    QStringList waarschuwingen;
    for (int i = 0; i < sleutels.size(); ++i) {
        const auto found = geldig.constFind(sleutels.at(i));
        if (found == geldig.constEnd()) {
            // A proposal that no longer holds gives a warning and the loop goes on, so the other
            // rows are still processed.
            waarschuwingen << S("Groep %1 komt niet meer in aanmerking: niet verwerkt.").arg(namen.at(i));
            continue;
        }
        const TVoorstel& v = *found;
        switch (data.Actie) {
        case aCreatie:
            QueueGroep(session, data, v.Groep, cCreatieGroep);
            break;
        // These three actions differ only in how Voorstellen selects the groups; the queued call
        // is the same.
        case aAnnuleren:
        case aEnkeleKlasgroep:
        case aZonderDetails:
            QueueGroep(session, data, v.Groep, cVerwijderGroep);
            break;
        case aSynchroniseer:
            QueueSynchronisatie(session, v.Groep.ID);
            break;
        case aDiscrepanties:
            // The detail is removed from the database at once; the synchronisation request is
            // queued after it.
            session.Exec(S("DELETE FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = :OGR_ID AND OGRD_DETAILTYPE = :TYPE "
                           "AND OGRD_SOURCE_FK = :BRON"),
                         {{S("OGR_ID"), v.Groep.ID}, {S("TYPE"), v.Detail.Type}, {S("BRON"), v.Detail.ID}});
            QueueSynchronisatie(session, v.Groep.ID);
            break;
        case aModerator:
            session.Exec(S("UPDATE OFFICEGROEP SET OGR_MODERATOR_FK = :MODERATOR, OGR_VERANDERDDOOR = :QUMO_USER, "
                           "OGR_VERANDERDOP = :QUMO_NOW WHERE OGR_ID = :OGR_ID"),
                         {{S("MODERATOR"), data.Moderator >= 0 ? QVariant(data.Moderator) : QVariant()},
                          {S("OGR_ID"), v.Groep.ID}});
            break;
        case aVerwijderen:
            // The rows that refer to the group go first and the group itself last. OFF_TYPE = 2 is
            // essential in the OFFICEID delete: OFF_SOURCE_FK holds IDs of different tables, so a
            // staff account with the same number would otherwise be deleted too.
            session.Exec(S("DELETE FROM OFFICEGROEPSYNC WHERE OGS_OFFICEGROEP_FK = :OGR_ID"), {{S("OGR_ID"), v.Groep.ID}});
            session.Exec(S("DELETE FROM OFFICEGROEPDET WHERE OGRD_OFFICEGROEP_FK = :OGR_ID"), {{S("OGR_ID"), v.Groep.ID}});
            session.Exec(S("DELETE FROM OFFICEID WHERE OFF_TYPE = 2 AND OFF_SOURCE_FK = :OGR_ID"),
                         {{S("OGR_ID"), v.Groep.ID}});
            session.Exec(S("DELETE FROM OFFICEGROEP WHERE OGR_ID = :OGR_ID"), {{S("OGR_ID"), v.Groep.ID}});
            break;
        default:
            break;
        }
    }
    // Warnings don't undo anything: the rows that were still valid have been processed by now. The
    // messages are returned as one text, one per line.
    if (waarschuwingen.isEmpty())
        return TJobResult{};
    return TJobResult{waarschuwingen.join(QLatin1Char('\n')), 0};
}

} // namespace

namespace O365groepbeheerjobs {

void RegisterO365groepbeheerJobs(TEmbeddedServer& server)
{
    // The job number registered here is also the J_JOBTYPE of the stored rows, and both steps fall
    // under the same rights key.
    server.RegisterJobHandler(JobBeheerGroepen, {
                                                    .Prepare = &PrepareBeheerGroepen,
                                                    .Execute = &ExecuteBeheerGroepen,
                                                    .RightsKey = S("TO365BeheerGroepenPerInstellingForm"),
                                                });
}

} // namespace O365groepbeheerjobs
