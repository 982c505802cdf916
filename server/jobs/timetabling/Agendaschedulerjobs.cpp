/*
 * Keeps agendas in step with school data through two queues. LeerlingAgendasInWachtrij adds pupils
 * without an agenda to SYNCQUEUELOG; AgendaTriggers turns the log rows flagged for this scheduler
 * into SYNCQUEUEACTION rows; AgendaActies carries out the open actions and stamps them as
 * processed. The two jobs share no state in memory, only these tables, so a pupil queued now gets
 * his agenda once both jobs have run, in that order. Depending on its source, an action gives an
 * administrator rights, makes the agendas of an institution's classes and class groups, or makes a
 * pupil's own agenda.
 */
#include "timetabling/Agendaschedulerjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Structuurbeheerjobs.h"
#include "rtl/Literal.h"
#include "types/Agendasettings.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Agendaschedulerjobs;
using Builtinjobs::PacketField;
using Builtinjobs::ParamValue;
using Builtinjobs::RaiseBadJobData;

// Both scheduler jobs and the computed provider are registered under this one key, so changing it
// moves the access to all three.
constexpr auto cRightsKey = "TBeheerAgendaForm";
// The kinds of agenda an administrator manages (all but a pupil's, a
// teacher's own, the institution's and the website's).
constexpr auto cBeheerdeTypes = "0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14";

// The records per run of a scheduler job; refuses a run meant for another
// database.
int RecordsPerRun(TEmbeddedSession& session, const QVariant& jobData, int jobType)
{
    // Value 0 is the database name, value 1 the number of records: {"SCHOOL", 500} lets a run on
    // SCHOOL take at most 500 rows.
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        RaiseBadJobData(jobType);
    // Zero and negative counts are refused along with text that is no number: the reading loops
    // stop at this count, so a run with 0 would end normally without ever taking a row.
    bool ok = false;
    const int aantal = data.at(1).toInt(&ok);
    if (!ok || aantal <= 0)
        RaiseBadJobData(jobType);
    const QString databank = data.at(0).toString();
    // Compared with the first of the session's database names, ignoring case, so "school" matches
    // "SCHOOL". The check comes before either job reads its queue, so a refused run leaves the
    // rows as they were.
    if (databank.compare(session.GetDatabaseNames().value(0), Qt::CaseInsensitive) != 0)
        throw EServerError(S("Serverjob %1 is ingesteld voor de databank %2").arg(jobType).arg(databank));
    return aantal;
}

// Moves flagged log rows to the action queue in order of SQL_ID, so actions get their ids in the
// order of the changes. Several log rows for the same source each give their own action; nothing
// is merged here.
TJobResult AgendaTriggers(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const int aantal = RecordsPerRun(session, jobData, JobAgendaTriggers);
    QSqlQuery log = session.Exec(S("SELECT SQL_ID, SQL_TYPE, SQL_SOURCETYPE, SQL_SOURCE_FK, SQL_CHANGES, "
                                   "SQL_OLDVALUES, SQL_SCHEDULERS, SQL_TIMESTAMP FROM SYNCQUEUELOG ORDER BY SQL_ID"));
    QList<QVariantList> rijen;
    // Rows without the agenda flag are passed over and don't count towards the limit, so a long
    // stretch of rows for other schedulers can't use up the run. The flag is tested here and not
    // in the SQL.
    while (log.next() && rijen.size() < aantal)
        if ((log.value(6).toInt() & AgendaScheduler) != 0)
            rijen.append({log.value(0), log.value(1), log.value(2), log.value(3), log.value(4), log.value(5),
                          log.value(6), log.value(7)});
    // The rows are copied and the query closed before the loop below deletes from and updates the
    // same table.
    log.finish();
    for (const QVariantList& rij : rijen) {
        // The action keeps the time of the log row as its creation time and takes the current time
        // only when that is null. SQA_PROCESSTIMESTAMP isn't filled, which is what makes
        // AgendaActies pick the row up.
        session.Exec(S("INSERT INTO SYNCQUEUEACTION (SQA_ID, SQA_ACTION, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_CHANGES, "
                       "SQA_OLDVALUES, SQA_CREATETIMESTAMP, SQA_SCHEDULERTYPE, SQA_VERANDERDDOOR, SQA_VERANDERDOP) "
                       "VALUES (:ID, :ACTIE, :BRONTYPE, :BRON, :CHANGES, :OUD, COALESCE(:TIJD, :QUMO_NOW), :SCHED, "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_SYNCQUEUEACTION"))},
                      {S("ACTIE"), rij.at(1)},
                      {S("BRONTYPE"), rij.at(2)},
                      {S("BRON"), rij.at(3)},
                      {S("CHANGES"), rij.at(4)},
                      {S("OUD"), rij.at(5)},
                      {S("TIJD"), rij.at(7)},
                      {S("SCHED"), AgendaActieType}});
        // One log row can serve several schedulers, each with its own bit. Only the agenda bit is
        // cleared; the row goes once no bit is left. Were AgendaScheduler 4, a row with 6 would
        // stay with 2 and a row with 4 would be deleted.
        const int rest = rij.at(6).toInt() & ~AgendaScheduler;
        if (rest == 0)
            session.Exec(S("DELETE FROM SYNCQUEUELOG WHERE SQL_ID = :ID"), {{S("ID"), rij.at(0)}});
        else
            session.Exec(S("UPDATE SYNCQUEUELOG SET SQL_SCHEDULERS = :REST WHERE SQL_ID = :ID"),
                         {{S("REST"), rest}, {S("ID"), rij.at(0)}});
    }
    return {};
}

// The name of a new agenda: the composition with its %FIELD% parts filled.
QString AgendaNaam(const QString& recept, const QHash<QString, QString>& velden)
{
    // With IS_CODE "A" and KL_CODE "1B", "%IS_CODE% %KL_CODE%" becomes "A 1B". A field that the
    // caller didn't put in the hash stays in the name as typed, percent signs included.
    QString naam = recept;
    for (auto it = velden.cbegin(); it != velden.cend(); ++it)
        naam.replace(S("%%1%").arg(it.key()), it.value());
    // Cut after filling, so the limit of 80 characters holds for the final name and not for the
    // composition.
    return naam.left(80);
}

// Inserts only the AGENDA row and returns its id; the caller must write that id to the class,
// group or pupil, or the next action will make another one. Institution and owner may be null, and
// school year 0 stands for an agenda not tied to a year.
qint64 NieuweAgenda(TEmbeddedSession& session, const QString& naam, TAgendaType type, const QVariant& instelling,
                    int schooljaar, const QVariant& eigenaar)
{
    const qint64 id = session.NextGeneratorValue(S("GEN_AGENDA"));
    session.Exec(S("INSERT INTO AGENDA (A_ID, A_OMSCHRIJVING, A_TYPEAGENDA, A_INSTELLING_FK, A_SCHOOLJAAR, "
                   "A_EIGENAAR_FK, A_VERANDERDDOOR, A_VERANDERDOP) "
                   "VALUES (:ID, :NAAM, :TYPE, :IS_ID, :SJ, :EIGENAAR, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), id},
                  {S("NAAM"), naam},
                  {S("TYPE"), int(type)},
                  {S("IS_ID"), instelling},
                  {S("SJ"), schooljaar},
                  {S("EIGENAAR"), eigenaar}});
    return id;
}

// Gives the user at least the rights on the agenda.
void GeefRechten(TEmbeddedSession& session, qint64 agenda, int user, int rechten)
{
    QSqlQuery bestaand = session.Exec(S("SELECT AU_ID, AU_RECHTEN FROM AGENDAUSER WHERE AU_AGENDA_FK = :A "
                                        "AND AU_USER_FK = :U"),
                                      {{S("A"), agenda}, {S("U"), user}});
    if (bestaand.next()) {
        const qint64 id = bestaand.value(0).toLongLong();
        // Rights are bits that are added, never taken away: a user with 5 who is given 3 ends with
        // 7. Repeating the same action therefore changes no rights.
        const int nieuw = bestaand.value(1).toInt() | rechten;
        bestaand.finish();
        session.Exec(S("UPDATE AGENDAUSER SET AU_RECHTEN = :R, AU_VERANDERDDOOR = :QUMO_USER, "
                       "AU_VERANDERDOP = :QUMO_NOW WHERE AU_ID = :ID"),
                     {{S("R"), nieuw}, {S("ID"), id}});
        return;
    }
    bestaand.finish();
    session.Exec(S("INSERT INTO AGENDAUSER (AU_ID, AU_AGENDA_FK, AU_USER_FK, AU_RECHTEN, AU_VERANDERDDOOR, "
                   "AU_VERANDERDOP) VALUES (:ID, :A, :U, :R, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), session.NextGeneratorValue(S("GEN_AGENDAUSER"))},
                  {S("A"), agenda},
                  {S("U"), user},
                  {S("R"), rechten}});
}

// Gives the user of a staff member the administrator's rights on the institution's managed
// agendas. A staff member who doesn't exist or has no user is skipped without an error, and
// AgendaActies still marks the action as processed.
void BeheerderActie(TEmbeddedSession& session, int bronType, int psID, int isID, int schooljaar)
{
    QSqlQuery ps = session.Exec(S("SELECT PS_USER_FK FROM PERSONEEL WHERE PS_ID = :PS_ID"), {{S("PS_ID"), psID}});
    if (!ps.next() || ps.value(0).isNull())
        return;
    const int user = ps.value(0).toInt();
    ps.finish();
    // School year -1 takes the agendas of every year. With 2024 the agendas of 2024 and those with
    // year 0 qualify, and 2023 is left out.
    QSqlQuery agendas = session.Exec(S("SELECT A_ID, A_TYPEAGENDA FROM AGENDA WHERE A_INSTELLING_FK = :IS_ID "
                                       "AND A_TYPEAGENDA IN (%1) AND (:SJ = -1 OR A_SCHOOLJAAR = 0 "
                                       "OR A_SCHOOLJAAR = :SJ) ORDER BY A_ID")
                                         .arg(S(cBeheerdeTypes)),
                                     {{S("IS_ID"), isID}, {S("SJ"), schooljaar}});
    QList<std::pair<qint64, int>> lijst;
    while (agendas.next())
        lijst.append({agendas.value(0).toLongLong(), agendas.value(1).toInt()});
    agendas.finish();
    for (const auto& [agenda, type] : lijst) {
        const int rechten = TAgendaSettings::BehagRechten(static_cast<TAgendaType>(type));
        // No AGENDAUSER row is made for a type that gives the administrator no rights; the
        // ownership below doesn't depend on this.
        if (rechten != 0)
            GeefRechten(session, agenda, user, rechten);
        // Only this source also makes the user owner, replacing an owner already there. With two
        // such actions for the same agendas, the one with the higher SQA_ID wins.
        if (bronType == BronBehag)
            session.Exec(S("UPDATE AGENDA SET A_EIGENAAR_FK = :U, A_VERANDERDDOOR = :QUMO_USER, "
                           "A_VERANDERDOP = :QUMO_NOW WHERE A_ID = :A"),
                         {{S("U"), user}, {S("A"), agenda}});
    }
}

TAgendaSettings AgendaInstellingen(TEmbeddedSession& session)
{
    // The row with the lowest DBP_ID counts; further rows are ignored.
    QSqlQuery config = session.Exec(S("SELECT DBP_AGENDACONFIG FROM DBPARAMS ORDER BY DBP_ID"));
    const QString tekst = config.next() ? config.value(0).toString() : QString();
    config.finish();
    try {
        return TAgendaSettings(tekst);
    } catch (const std::exception&) {
        // A damaged setting names the agendas as a new database would.
        return TAgendaSettings();
    }
}

// Makes an agenda for each class and class group of the institution that has none in the current
// school year. The year is chosen by the server's date, not by the date of the action, so an
// action handled late works on the year then running.
void InstellingActie(TEmbeddedSession& session, int isID)
{
    const TAgendaSettings instellingen = AgendaInstellingen(session);
    const QDate vandaag = session.GetServerDateTime().date();
    // The classes of the institution in this school year.
    const QString klassenSql = S("FROM KLAS JOIN INSTELLING ON IS_ID = KL_INSTELLING_FK "
                                 "JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK %1"
                                 "WHERE KL_INSTELLING_FK = :IS_ID AND SJ_GELDIGVAN <= :D AND SJ_GELDIGEXT >= :D ");
    const TParamValues params{{S("IS_ID"), isID}, {S("D"), vandaag}};
    // What is needed to make one agenda and link it back. Tabel and Sleutel are the table and its
    // column prefix: KLAS with KL leads to KL_AGENDA_FK and KL_ID.
    struct TNieuw
    {
        QString Tabel;
        QString Sleutel;
        qint64 ID;
        TAgendaType Type;
        QHash<QString, QString> Velden;
        int Schooljaar;
    };
    QList<TNieuw> nieuw;
    // Asking for a null agenda key makes the action repeatable: classes linked by an earlier run
    // are no longer found. The school year is the SJ_CODE read as a number; a code that isn't one
    // gives 0, which BeheerderActie matches for any year.
    QSqlQuery klassen = session.Exec(S("SELECT KL_ID, IS_CODE, KL_CODE, KL_OMSCHRIJVING, SJ_CODE ")
                                         + klassenSql.arg(QString()) + S("AND KL_AGENDA_FK IS NULL ORDER BY KL_ID"),
                                     params);
    while (klassen.next())
        nieuw.append({S("KLAS"), S("KL"), klassen.value(0).toLongLong(), TAgendaType::atKlas,
                      {{S("IS_CODE"), klassen.value(1).toString()},
                       {S("KL_CODE"), klassen.value(2).toString()},
                       {S("KL_OMSCHRIJVING"), klassen.value(3).toString()},
                       {S("SJ_CODE"), klassen.value(4).toString()}},
                      klassen.value(4).toInt()});
    klassen.finish();
    // The same selection with the groups joined in at the %1 of klassenSql. The join text needs
    // its trailing space, as WHERE follows directly.
    QSqlQuery groepen = session.Exec(S("SELECT KG_ID, IS_CODE, KL_CODE, KG_CODE, KG_OMSCHRIJVING, SJ_CODE ")
                                         + klassenSql.arg(S("JOIN KLASGROEP ON KG_KLAS_FK = KL_ID "))
                                         + S("AND KG_AGENDA_FK IS NULL ORDER BY KG_ID"),
                                     params);
    while (groepen.next())
        nieuw.append({S("KLASGROEP"), S("KG"), groepen.value(0).toLongLong(), TAgendaType::atKlasgroep,
                      {{S("IS_CODE"), groepen.value(1).toString()},
                       {S("KL_CODE"), groepen.value(2).toString()},
                       {S("KG_CODE"), groepen.value(3).toString()},
                       {S("KG_OMSCHRIJVING"), groepen.value(4).toString()},
                       {S("SJ_CODE"), groepen.value(5).toString()}},
                      groepen.value(5).toInt()});
    groepen.finish();
    for (const TNieuw& rij : nieuw) {
        const qint64 agenda = NieuweAgenda(session, AgendaNaam(instellingen.GetNaamRecept(rij.Type), rij.Velden),
                                           rij.Type, isID, rij.Schooljaar, QVariant());
        // Table and column names can't be bound as parameters, so they are put into the text; they
        // come from the literals above, while the ids are bound.
        session.Exec(S("UPDATE %1 SET %2_AGENDA_FK = :A WHERE %2_ID = :ID").arg(rij.Tabel, rij.Sleutel),
                     {{S("A"), agenda}, {S("ID"), rij.ID}});
    }
    // Runs after the new agendas are linked to their classes and groups, and also when there was
    // nothing new to make.
    Structuurbeheerjobs::AgendaRechtenLeerlingen(
        session, Structuurbeheerjobs::AgendaRechtenToekennen | Structuurbeheerjobs::AgendaActiefZetten, false, -1,
        isID, -1);
}

// Makes the private agenda of one pupil. The query finds him only while he has a user and no
// agenda, so a second action for the same pupil ends here without effect.
void LeerlingActie(TEmbeddedSession& session, int llID)
{
    QSqlQuery ll = session.Exec(S("SELECT LL_VOORNAAM, LL_NAAM, LL_USER_FK FROM LEERLING WHERE LL_ID = :LL_ID "
                                  "AND LL_AGENDA_FK IS NULL AND LL_USER_FK IS NOT NULL"),
                                {{S("LL_ID"), llID}});
    if (!ll.next())
        return;
    const QHash<QString, QString> velden{{S("LL_VOORNAAM"), ll.value(0).toString()},
                                         {S("LL_NAAM"), ll.value(1).toString()}};
    const int user = ll.value(2).toInt();
    ll.finish();
    const TAgendaSettings instellingen;
    // No institution, no school year, and the pupil's user as owner. With a null institution the
    // agenda is never among those BeheerderActie selects.
    const qint64 agenda = NieuweAgenda(session, AgendaNaam(instellingen.GetNaamRecept(TAgendaType::atLeerlingprive),
                                                           velden),
                                       TAgendaType::atLeerlingprive, QVariant(), 0, user);
    session.Exec(S("UPDATE LEERLING SET LL_AGENDA_FK = :A WHERE LL_ID = :LL_ID"),
                 {{S("A"), agenda}, {S("LL_ID"), llID}});
    // Every right on his own agenda, active.
    GeefRechten(session, agenda, user, 255);
}

// Handles the oldest unprocessed agenda actions, at most the given number per run; the rest wait
// for the next one. An exception in one action ends the run before that action is stamped.
TJobResult AgendaActies(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const int aantal = RecordsPerRun(session, jobData, JobAgendaActies);
    QSqlQuery acties = session.Exec(S("SELECT SQA_ID, SQA_SOURCETYPE, SQA_SOURCE_FK, SQA_EXTRAINT1, SQA_EXTRAINT2 "
                                      "FROM SYNCQUEUEACTION WHERE SQA_SCHEDULERTYPE = :SCHED "
                                      "AND SQA_PROCESSTIMESTAMP IS NULL ORDER BY SQA_ID"),
                                    {{S("SCHED"), AgendaActieType}});
    QList<QVariantList> rijen;
    while (acties.next() && rijen.size() < aantal)
        rijen.append({acties.value(0), acties.value(1), acties.value(2), acties.value(3), acties.value(4)});
    acties.finish();
    for (const QVariantList& rij : rijen) {
        const int bronType = rij.at(1).toInt();
        const int bron = rij.at(2).toInt();
        switch (bronType) {
        case BronBehag:
        case BronBehla:
            // Administrator actions carry the institution in SQA_EXTRAINT1 and the school year in
            // SQA_EXTRAINT2; a null year becomes -1, meaning all years.
            BeheerderActie(session, bronType, bron, rij.at(3).toInt(), rij.at(4).isNull() ? -1 : rij.at(4).toInt());
            break;
        case BronInstelling:
            InstellingActie(session, bron);
            break;
        case BronLeerling:
            LeerlingActie(session, bron);
            break;
        default:
            break;
        }
        // Actions with an unknown source are stamped as well; otherwise they would come back each
        // run and take up places within the limit.
        session.Exec(S("UPDATE SYNCQUEUEACTION SET SQA_PROCESSTIMESTAMP = :QUMO_NOW, SQA_VERANDERDDOOR = :QUMO_USER, "
                       "SQA_VERANDERDOP = :QUMO_NOW WHERE SQA_ID = :ID"),
                     {{S("ID"), rij.at(0)}});
    }
    return {};
}

// Queues the pupils enrolled on the working date in the school of the institution who have a user
// but no agenda, and returns how many were added. Without an institution or a valid date it queues
// nothing and returns 0.
TDataPacket LeerlingAgendasInWachtrij(TEmbeddedSession& session, const TParamValues& params)
{
    const QVariant isID = ParamValue(params, "is_id");
    const QDate werkdatum = Builtinjobs::DateOf(ParamValue(params, "werkdatum"));
    int aantal = 0;
    if (!isID.isNull() && werkdatum.isValid()) {
        // DISTINCT because a pupil can have several enrolments on the date. Pupils already waiting
        // in the log or in an open action are left out, so calling this twice doesn't queue them
        // twice. A processed action doesn't count: a pupil still without agenda can be queued
        // again.
        QSqlQuery leerlingen = session.Exec(
            S("SELECT DISTINCT LL_ID FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK "
              "WHERE IS_ID = :IS_ID AND IU_DATUMINSCHRIJVING <= :D AND IU_DATUMUITSCHRIJVING >= :D "
              "AND LL_USER_FK IS NOT NULL AND LL_AGENDA_FK IS NULL "
              "AND NOT EXISTS (SELECT 1 FROM SYNCQUEUELOG WHERE SQL_SOURCETYPE = :BRON AND SQL_SOURCE_FK = LL_ID) "
              "AND NOT EXISTS (SELECT 1 FROM SYNCQUEUEACTION WHERE SQA_SCHEDULERTYPE = :SCHED "
              "AND SQA_SOURCETYPE = :BRON AND SQA_SOURCE_FK = LL_ID AND SQA_PROCESSTIMESTAMP IS NULL) "
              "ORDER BY LL_ID"),
            {{S("IS_ID"), isID.toInt()}, {S("D"), werkdatum}, {S("BRON"), BronLeerling},
             {S("SCHED"), AgendaActieType}});
        QList<int> ids;
        while (leerlingen.next())
            ids << leerlingen.value(0).toInt();
        leerlingen.finish();
        // The scheduler flag is what AgendaTriggers selects on; without it the rows would stay in
        // the log unused by the agenda jobs.
        for (const int llID : ids)
            session.Exec(S("INSERT INTO SYNCQUEUELOG (SQL_ID, SQL_TYPE, SQL_SOURCETYPE, SQL_SOURCE_FK, SQL_CHANGES, "
                           "SQL_SCHEDULERS, SQL_TIMESTAMP, SQL_VERANDERDDOOR, SQL_VERANDERDOP) "
                           "VALUES (:ID, 'I', :BRON, :LL_ID, 0, :SCHED, :QUMO_NOW, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_SYNCQUEUELOG"))},
                          {S("BRON"), BronLeerling},
                          {S("LL_ID"), llID},
                          {S("SCHED"), AgendaScheduler}});
        aantal = int(ids.size());
    }
    TDataPacket packet;
    packet.Fields = {PacketField("AANTAL", TFieldType::ftInteger)};
    packet.Rows.append(QVariantList{aantal});
    return packet;
}

} // namespace

namespace Agendaschedulerjobs {

void RegisterAgendaSchedulerJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobAgendaTriggers, {.Execute = &AgendaTriggers, .RightsKey = S(cRightsKey)});

    server.RegisterJobHandler(JobAgendaActies, {.Execute = &AgendaActies, .RightsKey = S(cRightsKey)});

    // Builds a parameter with the same helper as the result columns, then clears ReadOnly.
    const auto param = [](const char* name, TFieldType type) {
        TPacketField field = PacketField(name, type);
        field.ReadOnly = false;
        return field;
    };
    TComputedProvider wachtrij{{param("werkdatum", TFieldType::ftDate), param("is_id", TFieldType::ftInteger)},
                               &LeerlingAgendasInWachtrij, S(cRightsKey)};
    // Declared as writing, since this provider inserts into SYNCQUEUELOG besides returning its one
    // row.
    wachtrij.Writes = true;
    server.RegisterComputedProvider(S("DSPInsertLLAgendaQueuelog"), std::move(wachtrij));
}

} // namespace Agendaschedulerjobs
