/*
 * Maintains two things in bulk: the counting documents of an institution, and the rights that
 * pupils have on lesson agendas. The first job turns its data into one condition and deletes with
 * it twice, dependent lines first. The second checks its data and hands over to a function that
 * other server code can call directly. That function compares two maps with the same key of agenda
 * and user, the rights the career lines ask for and the rights that exist, and then adds, switches
 * or removes the differences in that order.
 */
#include "jobs/Structuurbeheerjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <algorithm>

namespace {

using namespace Structuurbeheerjobs;

using Builtinjobs::RaiseBadJobData;

using Builtinjobs::DateOf;

// The ids of an id-list text; raises for anything else.
QList<int> IdsOf(const QString& text, int jobType)
{
    // Empty parts are skipped, so "3,,17" gives 3 and 17 and an empty text gives an empty list. A
    // part of only spaces is not empty and raises, like any other text that is no number.
    QList<int> ids;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok)
            RaiseBadJobData(jobType);
        ids << id;
    }
    return ids;
}

TJobResult OnderhoudTellingen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseBadJobData(JobOnderhoudTellingen);
    bool ok = false;
    const int instelling = data.at(0).toInt(&ok);
    const QDate datum = DateOf(data.at(1));
    if (!ok || !datum.isValid())
        RaiseBadJobData(JobOnderhoudTellingen);
    const QList<int> types = IdsOf(data.at(2).toString(), JobOnderhoudTellingen);
    const QString flag = data.at(3).toString();
    if (flag != S("+") && flag != S("-"))
        RaiseBadJobData(JobOnderhoudTellingen);
    // Without types there is nothing to delete, and the IN list below would be empty, which is not
    // valid SQL.
    if (types.isEmpty())
        return {};
    const bool alleenFoutief = flag == S("+");
    // The ids are bound one by one; the list is never part of the text.
    QStringList names;
    // For the types 3 and 17 the loop yields ":T0,:T1" in the text, with T0 bound to 3 and T1 to
    // 17. Names and values must stay in step.
    TParamValues params{{S("IS_ID"), instelling}, {S("DATUM"), datum}};
    for (int i = 0; i < types.size(); ++i) {
        names << S(":T%1").arg(i);
        params.append({S("T%1").arg(i), types.at(i)});
    }
    const QString where = S("DC_INSTELLING_FK = :IS_ID AND DC_DATUM = :DATUM AND DC_TYPE_FKP IN (%1)%2")
                              .arg(names.join(QLatin1Char(',')),
                                   alleenFoutief ? S(" AND DC_MAGBEWERKT = '+'") : QString());
    // The lines go first because they are found through their documents. Once the documents are
    // gone, the subquery would match nothing and the lines would remain.
    session.Exec(S("DELETE FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK IN (SELECT DC_ID FROM INSTELLINGDOCUMENT "
                   "WHERE %1)")
                     .arg(where),
                 params);
    session.Exec(S("DELETE FROM INSTELLINGDOCUMENT WHERE %1").arg(where), params);
    return {};
}

// The rights the pupils' career lines of the school year of `datum` need:
// per agenda and pupil user, whether a line runs on that date.
QHash<QPair<qint64, int>, bool> NodigeRechten(TEmbeddedSession& session, const QDate& datum, int isID, int userID)
{
    const TParamValues params{{S("D"), datum}, {S("IS_ID"), isID}, {S("UID"), userID}};
    // The class and class-group agendas, then the lesson units'.
    const QString lijnen = S("FROM LOOPBAAN "
                             "JOIN INUIT ON IU_ID = LB_INUIT_FK "
                             "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                             "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                             "JOIN KLAS ON KL_ID = KG_KLAS_FK "
                             "JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK ");
    // The whole school year counts here, not just the date: a line that has ended or has yet to
    // start still gives its pupil an entry. Pupils without a user are left out, since a right
    // belongs to a user.
    const QString voorwaarde = S("WHERE LL_USER_FK IS NOT NULL AND (:IS_ID = -1 OR KL_INSTELLING_FK = :IS_ID) "
                                 "AND (:UID = -1 OR LL_USER_FK = :UID) "
                                 "AND SJ_GELDIGVAN <= :D AND SJ_GELDIGEXT >= :D");
    const QString actief = S("CASE WHEN LB_VAN <= :D AND LB_TOT >= :D THEN 1 ELSE 0 END");
    // One career line can give two rows in the first half, for the agenda of the class and that of
    // the group; an empty agenda reference simply joins nothing. UNION ALL may repeat a pair,
    // which the loop below merges.
    QSqlQuery query = session.Exec(
        S("SELECT A_ID, LL_USER_FK, %1 %2 JOIN AGENDA ON A_ID IN (KL_AGENDA_FK, KG_AGENDA_FK) %3 "
          "UNION ALL "
          "SELECT A_ID, LL_USER_FK, %1 %2 JOIN LOOPBAANLESEENHEID ON LH_LOOPBAAN_FK = LB_ID "
          "JOIN LESEENHEID ON LE_ID = LH_LESEENHEID_FK JOIN AGENDA ON A_ID = LE_AGENDA_FK %3")
            .arg(actief, lijnen, voorwaarde),
        params);
    QHash<QPair<qint64, int>, bool> nodig;
    while (query.next()) {
        // A new key starts as false, and one running line is enough to make it true, whatever the
        // order of the rows. A line from 1 September to 31 December, asked on 15 January, leaves
        // the pair present but false: the right is needed, yet not active.
        bool& loopt = nodig[{query.value(0).toLongLong(), query.value(1).toInt()}];
        loopt = loopt || query.value(2).toInt() == 1;
    }
    return nodig;
}

// Touches only the active bit and keeps the others: 129 becomes 193 when active, and 193 becomes
// 129 again when not.
int NieuweRechten(int rechten, bool actief)
{
    return actief ? (rechten | AgendaActiefBit) : (rechten & ~AgendaActiefBit);
}

TJobResult AgendaNazicht(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 6)
        RaiseBadJobData(JobAgendaNazicht);
    bool ok[5] = {};
    const int acties = data.at(0).toInt(&ok[0]);
    const int maand = data.at(2).toInt(&ok[1]);
    const int isID = data.at(3).toInt(&ok[2]);
    const int userID = data.at(4).toInt(&ok[3]);
    const int mask = data.at(5).toInt(&ok[4]);
    // The actions must lie between 1 and 15, so 16 or 0 is refused.
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }) || acties <= 0 || (acties & ~15) != 0
        || (maand != -1 && maand != 6 && maand != 9))
        RaiseBadJobData(JobAgendaNazicht);
    // Only the five kinds that have a name composition can be marked, or
    // every kind at once.
    if ((acties & AgendaNazichtNamen) != 0 && mask != 1 && (mask <= 0 || (mask & ~62) != 0))
        RaiseBadJobData(JobAgendaNazicht);
    // Switching rights with the holidays counted in needs to know which side of the summer is
    // meant, so the month may not be left at -1.
    if ((acties & AgendaActiefZetten) != 0 && data.at(1).toBool() && maand == -1)
        RaiseBadJobData(JobAgendaNazicht);
    AgendaRechtenLeerlingen(session, acties, data.at(1).toBool(), maand, isID, userID);
    return {};
}

} // namespace

namespace Structuurbeheerjobs {

void AgendaRechtenLeerlingen(TEmbeddedSession& session, int actions, bool vakantie, int maand, int isID, int userID)
{
    // With only the name check asked, it ends here before any query.
    if ((actions & (AgendaRechtenToekennen | AgendaActiefZetten | AgendaOverbodigVerwijderen)) == 0)
        return;
    const QDate vandaag = session.GetServerDateTime().date();
    // This date decides for all three actions. On 20 July with holidays true, month 9 gives 1
    // September and month 6 gives 30 June of the same year; outside July and August both values
    // are ignored.
    QDate datum = vandaag;
    const bool zomer = vandaag.month() == 7 || vandaag.month() == 8;
    if (zomer && vakantie && maand == 6)
        datum = QDate(vandaag.year(), 6, 30);
    else if (zomer && vakantie && maand == 9)
        datum = QDate(vandaag.year(), 9, 1);
    const QHash<QPair<qint64, int>, bool> nodig = NodigeRechten(session, datum, isID, userID);

    // The pupils' rights on the agendas concerned as they stand.
    QHash<QPair<qint64, int>, QPair<qint64, int>> bestaand;
    // Restricted to users who are pupils, so the rights of other users on the same agendas never
    // enter the map and are not changed below.
    QSqlQuery rechten = session.Exec(
        S("SELECT AU_ID, AU_AGENDA_FK, AU_USER_FK, AU_RECHTEN FROM AGENDAUSER "
          "JOIN AGENDA ON A_ID = AU_AGENDA_FK "
          "WHERE AU_USER_FK IN (SELECT LL_USER_FK FROM LEERLING WHERE LL_USER_FK IS NOT NULL) "
          "AND (:UID = -1 OR AU_USER_FK = :UID) AND (:IS_ID = -1 OR A_INSTELLING_FK = :IS_ID) "
          "AND A_TYPEAGENDA IN (3, 4, 5)"),
        {{S("IS_ID"), isID}, {S("UID"), userID}});
    while (rechten.next())
        bestaand.insert({rechten.value(1).toLongLong(), rechten.value(2).toInt()},
                        {rechten.value(0).toLongLong(), rechten.value(3).toInt()});

    if ((actions & AgendaRechtenToekennen) != 0) {
        for (auto it = nodig.cbegin(); it != nodig.cend(); ++it) {
            // An existing right is left as it is, even if its bits differ from those a new one
            // would get.
            if (bestaand.contains(it.key()))
                continue;
            const qint64 id = session.NextGeneratorValue(S("GEN_AGENDAUSER"));
            // A new right is active at once if a line runs on the date: 193, otherwise 129.
            const int nieuw = NieuweRechten(AgendaLeerlingRechten, it.value());
            session.Exec(S("INSERT INTO AGENDAUSER (AU_ID, AU_AGENDA_FK, AU_USER_FK, AU_RECHTEN, AU_VERANDERDDOOR, "
                           "AU_VERANDERDOP) VALUES (:ID, :A, :U, :R, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), id}, {S("A"), it.key().first}, {S("U"), it.key().second}, {S("R"), nieuw}});
            // Keeps the map in line with the table for the two actions that follow.
            bestaand.insert(it.key(), {id, nieuw});
        }
    }
    if ((actions & AgendaActiefZetten) != 0 && (!zomer || vakantie)) {
        for (auto it = bestaand.cbegin(); it != bestaand.cend(); ++it) {
            const auto need = nodig.constFind(it.key());
            // A right that no career line asks for counts as not running and loses its active bit.
            // The end test must come before the value is read.
            const int nieuw = NieuweRechten(it.value().second, need != nodig.cend() && need.value());
            // Unchanged rights are not written, so their change user and time stay as they were.
            if (nieuw != it.value().second)
                session.Exec(S("UPDATE AGENDAUSER SET AU_RECHTEN = :R, AU_VERANDERDDOOR = :QUMO_USER, "
                               "AU_VERANDERDOP = :QUMO_NOW WHERE AU_ID = :ID"),
                             {{S("R"), nieuw}, {S("ID"), it.value().first}});
        }
    }
    if ((actions & AgendaOverbodigVerwijderen) != 0) {
        // Only the agendas of the school year of the date: last year's
        // stay as they are.
        QSqlQuery jaar = session.Exec(S("SELECT SJ_CODE FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= :D AND SJ_GELDIGEXT >= :D"),
                                      {{S("D"), datum}});
        const int schooljaar = jaar.next() ? jaar.value(0).toInt() : 0;
        QSqlQuery vanJaar = session.Exec(S("SELECT A_ID FROM AGENDA WHERE A_SCHOOLJAAR = :SJ"), {{S("SJ"), schooljaar}});
        QSet<qint64> agendas;
        while (vanJaar.next())
            agendas.insert(vanJaar.value(0).toLongLong());
        // A pair is absent only if the pupil has no career line for that agenda in the entire
        // school year. A pupil who changed class in January therefore keeps the right on the old
        // class agenda.
        for (auto it = bestaand.cbegin(); it != bestaand.cend(); ++it)
            if (agendas.contains(it.key().first) && !nodig.contains(it.key()))
                session.Exec(S("DELETE FROM AGENDAUSER WHERE AU_ID = :ID"), {{S("ID"), it.value().first}});
    }
}

// Both jobs only have an execute step; their results are the changed tables, not job rows.
void RegisterStructuurbeheerJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobOnderhoudTellingen,
                              {.Execute = &OnderhoudTellingen, .RightsKey = S("TOnderhoudTellingenForm")});

    server.RegisterJobHandler(
        JobAgendaNazicht,
        {.Execute = &AgendaNazicht, .RightsKey = S("TDatabankParametersForm|TBeheerAgendaForm")});
}

} // namespace Structuurbeheerjobs
