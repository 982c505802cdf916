/*
 * Carries out the four steps that turn hour-allocation fiches into assignments. Both entry points
 * of the handler go through Stap, which checks rights and job data, loads the requested fiches
 * once and hands them to the routine of the step. The steps pass their state on through the
 * database: the control sets the approval bit on the fiche, the preparation records the approved
 * fiches in JOBDATA under the job id, and the trial and the run take up only fiches recorded
 * there. They therefore need to be called in that order, the last three with the same job id.
 */
#include "staff/Omzettinguurverdelingjob.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using namespace Omzettinguurverdelingjob;
using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

constexpr auto cRights = "TPSOmzettingUurverdelingToOpdracht";
constexpr auto cOpdrachtRights = "TPersoneelOpdrachtenForm";
// Controle sets or clears this bit and Voorbereiding requires it.
constexpr int cBitGoedgekeurd = 4;
// Uitvoering sets this bit, and its UPDATE writes it as the literal 8 inside the SQL text, so the
// two have to change together.
constexpr int cBitOmgezet = 8;
// Stored hours are whole numbers with four implied decimals, so that they add up without rounding.
constexpr qint64 cUur = 10000;

QString Json(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Two decimals with a decimal comma, for reading only: 215000 units / 10000 = 21.5, shown as
// "21,50".
QString Uren(qint64 units)
{
    return QString::number(double(units) / cUur, 'f', 2).replace(u'.', u',');
}

struct TFiche
{
    int UFID = 0;
    QString Code;
    // UF_FLAGS as read at the start of the step. Updates later in the same step are not reflected
    // here.
    int Flags = 0;
};

// The active fiches of the school year among the ids, in the order given.
QList<TFiche> Fiches(TEmbeddedSession& session, const QString& ids, const QString& sjCode)
{
    // The requested ids, each once: "3, 17,,3" gives 3 and 17. Without this a repeated id would be
    // handled twice in the same step, and the run would still see the old flags the second time.
    QList<int> gevraagd;
    for (const QString& deel : ids.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = deel.trimmed().toInt(&ok);
        // One part that is not a number rejects the whole list, before any fiche is read.
        if (!ok)
            RaiseBadJobData(JobOmzettingUurverdeling);
        if (!gevraagd.contains(id))
            gevraagd.append(id);
    }
    QList<TFiche> fiches;
    for (int id : std::as_const(gevraagd)) {
        QSqlQuery q = session.Exec(S("SELECT UF_ID, UF_CODE, UF_FLAGS FROM UURVERDELINGFICHE "
                                     "JOIN SCHOOLJAAR ON SJ_ID = UF_SCHOOLJAAR_FK "
                                     "WHERE UF_ID = :UF_ID AND SJ_CODE = :SJ_CODE AND (UF_FLAGS & 2) <> 0"),
                                   {{S("UF_ID"), id}, {S("SJ_CODE"), sjCode}});
        // No row means that the fiche does not exist, is inactive or belongs to another school
        // year. It is dropped silently, so the result can be shorter than the list of ids, or
        // empty.
        if (q.next())
            fiches.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
    }
    return fiches;
}

// One line of a fiche together with the contract data the checks need. The number fields turn a
// database NULL into 0, while the QVariant fields keep NULL so that it can be copied unchanged
// into the assignment.
struct TLijn
{
    qint64 UVID = 0;
    qint64 PSID = 0;
    qint64 DVID = 0;
    qint64 School = 0;
    QString Naam;
    qint64 Ambt = 0;
    QString AmbtCode;
    qint64 Uren = 0;
    QVariant Volledig;
    QDate Begin;
    QDate Einde;
    // Period of the contract, as opposed to Begin and Einde, which are the period of the line
    // itself.
    QDate DVVan;
    QDate DVTot;
    QVariant ATO, Hoofd, TADD, KGOV, R1RW, TIVL, Vak, TBSOB, TAO;
    int Flags = 0;
};

// The inner joins leave out a line without a staff member or contract. A line without a post stays
// in, with Ambt 0 and an empty code, because of the left join.
QList<TLijn> Lijnen(TEmbeddedSession& session, int ufID)
{
    QSqlQuery q = session.Exec(
        S("SELECT UV_ID, UV_PERSONEEL_FK, UV_DIENSTVERBAND_FK, DV_SCHOOL_FK, PS_NAAM || ' ' || PS_VOORNAAM, UV_AMBT_FK, "
          "       AM_CODE, UV_AANTALUREN, UV_VOLLEDIGEUREN, UV_BEGINDATUM, UV_EINDDATUM, DV_VAN, DV_TOT, "
          "       UV_ADMTOESTAND_FKP, UV_HOOFDSTRUCTUUR_FKP, UV_TADD_FKP, UV_OPLEIDINGSVORM_FKP, UV_MELDINGRW_FKP, "
          "       UV_TIVOLI_FKP, UV_OFFVAK_FK, UV_TBSOB, UV_TAO, UV_FLAGS "
          "FROM UURVERDELING "
          "JOIN PERSONEEL ON PS_ID = UV_PERSONEEL_FK "
          "JOIN DIENSTVERBAND ON DV_ID = UV_DIENSTVERBAND_FK "
          "LEFT JOIN AMBT ON AM_ID = UV_AMBT_FK "
          "WHERE UV_FICHE_FK = :UF_ID "
          "ORDER BY UV_AMBTSOORT, PS_NAAM, PS_VOORNAAM, UV_ID"),
        {{S("UF_ID"), ufID}});
    QList<TLijn> lijnen;
    while (q.next()) {
        TLijn l;
        // The columns are read by position, 0 to 22. A column added to or moved in the SELECT
        // shifts the numbers below it.
        l.UVID = q.value(0).toLongLong();
        l.PSID = q.value(1).toLongLong();
        l.DVID = q.value(2).toLongLong();
        l.School = q.value(3).toLongLong();
        l.Naam = q.value(4).toString();
        l.Ambt = q.value(5).toLongLong();
        l.AmbtCode = q.value(6).toString().trimmed();
        l.Uren = q.value(7).toLongLong();
        l.Volledig = q.value(8);
        l.Begin = DateOf(q.value(9));
        l.Einde = DateOf(q.value(10));
        l.DVVan = DateOf(q.value(11));
        l.DVTot = DateOf(q.value(12));
        l.ATO = q.value(13);
        l.Hoofd = q.value(14);
        l.TADD = q.value(15);
        l.KGOV = q.value(16);
        l.R1RW = q.value(17);
        l.TIVL = q.value(18);
        l.Vak = q.value(19);
        l.TBSOB = q.value(20);
        // A missing value becomes "-" here already, so the INSERT in Uitvoering does not write
        // NULL for this column.
        l.TAO = q.value(21).isNull() ? QVariant(S("-")) : q.value(21);
        l.Flags = q.value(22).toInt();
        lijnen.append(l);
    }
    return lijnen;
}

// The common part of every entry the steps report, so that deviations, planned assignments and
// conflicts carry the same keys. Callers add their own keys to the returned object.
QJsonObject LijnJson(const TLijn& l)
{
    return QJsonObject{{S("Lijn"), l.UVID},
                       {S("Personeelslid"), l.Naam},
                       {S("Ambt"), l.AmbtCode},
                       {S("Uren"), Uren(l.Uren)},
                       {S("Van"), l.Begin.toString(S("dd/MM/yyyy"))},
                       {S("Tot"), l.Einde.toString(S("dd/MM/yyyy"))}};
}

// Why the line cannot become an assignment as it stands; empty when it can.
QStringList Afwijkingen(const TLijn& l, int sj)
{
    // All reasons are gathered instead of stopping at the first, so one control shows everything
    // that has to be corrected on the line.
    QStringList redenen;
    if (l.Uren <= 0)
        redenen << S("Geen uren toegekend");
    // The school year is compared only when the period itself is valid. For sj = 2023 the line has
    // to lie within 1 September 2023 and 31 August 2024, both days included. With sj = 0 that
    // comparison is skipped.
    if (!l.Begin.isValid() || !l.Einde.isValid() || l.Begin > l.Einde)
        redenen << S("Begindatum na einddatum");
    else if (sj > 0 && (l.Begin < QDate(sj, 9, 1) || l.Einde > QDate(sj + 1, 8, 31)))
        redenen << S("Periode buiten het schooljaar");
    // A contract date that is missing sets no limit on that side.
    if (l.Begin.isValid() && l.DVVan.isValid() && l.Begin < l.DVVan)
        redenen << S("Begint voor het dienstverband");
    if (l.Einde.isValid() && l.DVTot.isValid() && l.Einde > l.DVTot)
        redenen << S("Eindigt na het dienstverband");
    if (l.Flags & 1)
        redenen << S("Na te kijken");
    return redenen;
}

// Existing assignments of the line's contract and post that overlap it.
QJsonArray Conflicten(TEmbeddedSession& session, const TLijn& l)
{
    // Two periods overlap when each begins no later than the other ends. The bounds are inclusive:
    // against an assignment ending on 31 December, a line starting that day conflicts and one
    // starting on 1 January does not. An assignment without an end date runs on indefinitely.
    QSqlQuery q = session.Exec(S("SELECT OP_ID, OP_BEGINDATUM, OP_EINDDATUM, OP_AANTALUREN FROM OPDRACHT "
                                 "WHERE OP_DIENSTVERBAND_FK = :DV AND OP_AMBT_FK = :AMBT "
                                 "AND OP_BEGINDATUM <= :EINDE AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :BEGIN) "
                                 "ORDER BY OP_BEGINDATUM, OP_ID"),
                               {{S("DV"), l.DVID},
                                {S("AMBT"), l.Ambt},
                                {S("BEGIN"), l.Begin.toString(Qt::ISODate)},
                                {S("EINDE"), l.Einde.toString(Qt::ISODate)}});
    QJsonArray conflicten;
    while (q.next()) {
        // Each conflict repeats the line's own data next to that of the assignment, so a line that
        // meets two assignments gives two complete entries.
        QJsonObject c = LijnJson(l);
        c.insert(S("Opdracht"), q.value(0).toLongLong());
        c.insert(S("Opdracht van"), DateOf(q.value(1)).toString(S("dd/MM/yyyy")));
        c.insert(S("Opdracht tot"), DateOf(q.value(2)).toString(S("dd/MM/yyyy")));
        c.insert(S("Opdracht uren"), Uren(q.value(3).toLongLong()));
        conflicten.append(c);
    }
    return conflicten;
}

// The fiches that step 1 recorded for this job id. The set is empty when step 1 has not run for it
// or found nothing approved, and steps 2 and 3 then pass over every fiche.
QSet<int> Voorbereid(TEmbeddedSession& session, int jobID)
{
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = :TYPE AND J_JOBID = :JOBID "
                                 "AND J_TYPERECORD = :RECORD"),
                               {{S("TYPE"), JobOmzettingUurverdeling}, {S("JOBID"), jobID}, {S("RECORD"), RecordVoorbereid}});
    QSet<int> ids;
    while (q.next())
        ids.insert(q.value(0).toInt());
    return ids;
}

// Deletes by record type, so that a step can replace its own rows and leave those of other steps
// in place.
void Wis(TEmbeddedSession& session, int jobID, const QList<int>& records)
{
    for (int record : records)
        session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :TYPE AND J_JOBID = :JOBID AND J_TYPERECORD = :RECORD"),
                     {{S("TYPE"), JobOmzettingUurverdeling}, {S("JOBID"), jobID}, {S("RECORD"), record}});
}

void Controle(TEmbeddedSession& session, const QList<TFiche>& fiches, int sj)
{
    for (const TFiche& fiche : fiches) {
        QJsonArray afwijkingen;
        for (const TLijn& l : Lijnen(session, fiche.UFID)) {
            const QStringList redenen = Afwijkingen(l, sj);
            if (redenen.isEmpty())
                continue;
            QJsonObject a = LijnJson(l);
            a.insert(S("Reden"), redenen.join(S("; ")));
            afwijkingen.append(a);
        }
        // Written for every fiche, so the result of an earlier control is overwritten even when
        // there is nothing to report.
        QJsonObject resultaat{{S("Fiche"), fiche.Code}};
        if (!afwijkingen.isEmpty())
            resultaat.insert(S("Afwijking"), afwijkingen);
        // Only the approval bit changes: flags 2 become 6 without deviations, and 6 become 2 with
        // them. A fiche without lines has no deviations and is approved too.
        const int flags = afwijkingen.isEmpty() ? (fiche.Flags | cBitGoedgekeurd) : (fiche.Flags & ~cBitGoedgekeurd);
        session.Exec(S("UPDATE UURVERDELINGFICHE SET UF_CHECKRESULT = :RESULT, UF_FLAGS = :FLAGS, "
                       "UF_VERANDERDDOOR = :QUMO_USER, UF_VERANDERDOP = :QUMO_NOW WHERE UF_ID = :UF_ID"),
                     {{S("RESULT"), Json(resultaat)}, {S("FLAGS"), flags}, {S("UF_ID"), fiche.UFID}});
    }
}

void Voorbereiding(TEmbeddedSession& session, int jobID, const QList<TFiche>& fiches)
{
    // Trial results and problems go as well, since they belong to the previous selection.
    Wis(session, jobID, {RecordVoorbereid, RecordResultaat, RecordConflict, RecordProbleem});
    for (const TFiche& fiche : fiches)
        if (fiche.Flags & cBitGoedgekeurd)
            session.InsertJobRow(JobOmzettingUurverdeling, jobID, RecordVoorbereid, {{S("J_INTEGER1"), fiche.UFID}});
}

void Proef(TEmbeddedSession& session, int jobID, const QList<TFiche>& fiches)
{
    // The prepared rows have to stay, as they are read right below.
    Wis(session, jobID, {RecordResultaat, RecordConflict});
    const QSet<int> voorbereid = Voorbereid(session, jobID);
    for (const TFiche& fiche : fiches) {
        if (!voorbereid.contains(fiche.UFID))
            continue;
        QJsonArray opdrachten;
        QJsonArray conflicten;
        for (const TLijn& l : Lijnen(session, fiche.UFID)) {
            const QJsonArray c = Conflicten(session, l);
            // A line goes one way or the other: into the planned assignments when nothing overlaps
            // it, otherwise into the conflicts.
            if (c.isEmpty())
                opdrachten.append(LijnJson(l));
            for (const QJsonValue& v : c)
                conflicten.append(v);
        }
        QJsonObject resultaat{{S("Fiche"), fiche.Code}};
        // A converted fiche gets a remark instead of planned assignments, matching Uitvoering,
        // which creates none for it. Its conflicts are still listed.
        if (fiche.Flags & cBitOmgezet)
            resultaat.insert(S("Opmerking"), S("De fiche werd al omgezet"));
        else if (!opdrachten.isEmpty())
            resultaat.insert(S("Opdracht"), opdrachten);
        QJsonObject conflict{{S("Fiche"), fiche.Code}};
        if (!conflicten.isEmpty())
            conflict.insert(S("Conflict"), conflicten);
        // Both rows are written for each prepared fiche, even without content, so a reader can
        // count on finding them.
        session.InsertJobRow(JobOmzettingUurverdeling, jobID, RecordResultaat,
                             {{S("J_INTEGER1"), fiche.UFID}, {S("J_MEMO"), Json(resultaat)}});
        session.InsertJobRow(JobOmzettingUurverdeling, jobID, RecordConflict,
                             {{S("J_INTEGER1"), fiche.UFID}, {S("J_MEMO"), Json(conflict)}});
    }
}

void Uitvoering(TEmbeddedSession& session, int jobID, const QList<TFiche>& fiches)
{
    // Only the problem rows are replaced, so the outcome of the trial stays available beside that
    // of the run.
    Wis(session, jobID, {RecordProbleem});
    const QSet<int> voorbereid = Voorbereid(session, jobID);
    for (const TFiche& fiche : fiches) {
        if (!voorbereid.contains(fiche.UFID))
            continue;
        QJsonArray problemen;
        // Keeps a repeated run from creating the same assignments again.
        if (fiche.Flags & cBitOmgezet) {
            problemen.append(QJsonObject{{S("Reden"), S("De fiche werd al omgezet")}});
        } else {
            for (const TLijn& l : Lijnen(session, fiche.UFID)) {
                // Asked again for each line just before its insert, so assignments created for
                // earlier lines are taken into account too.
                const QJsonArray c = Conflicten(session, l);
                if (!c.isEmpty()) {
                    // One problem per overlapping assignment, after which the line is skipped as a
                    // whole; the other lines of the fiche go on.
                    for (QJsonValue v : c) {
                        QJsonObject p = v.toObject();
                        p.insert(S("Reden"), S("Overlapt een bestaande opdracht"));
                        problemen.append(p);
                    }
                    continue;
                }
                const qint64 opID = session.NextGeneratorValue(S("GEN_OPDRACHT"));
                // BEGIN and EINDE are each used twice, for both pairs of period columns. A school
                // of 0 is how Lijnen reads NULL and is turned back into NULL here, while a missing
                // Volledig is stored as 0.
                session.Exec(
                    S("INSERT INTO OPDRACHT (OP_ID, OP_PERSONEEL_FK, OP_DIENSTVERBAND_FK, OP_SCHOOL_FK, OP_VAN, OP_TOT, "
                      "OP_BEGINDATUM, OP_EINDDATUM, OP_AANTALUREN, OP_VOLLEDIGEUREN, OP_AMBT_FK, OP_VAK_FK, "
                      "OP_HOOFDSTRUCTUUR_FKP, OP_ADMTOESTAND_FKP, OP_OPLEIDINGSVORM_FKP, OP_MELDINGRW_FKP, OP_TADD_FKP, "
                      "OP_TIVOLI_FKP, OP_TBSOB, OP_TAO, OP_VERANDERDDOOR, OP_VERANDERDOP) "
                      "VALUES (:OP_ID, :PS, :DV, :SCHOOL, :BEGIN, :EINDE, :BEGIN, :EINDE, :UREN, :VOLLEDIG, :AMBT, :VAK, "
                      ":HOOF, :ATO, :KGOV, :R1RW, :TADD, :TIVL, :TBSOB, :TAO, :QUMO_USER, :QUMO_NOW)"),
                    {{S("OP_ID"), opID},
                     {S("PS"), l.PSID},
                     {S("DV"), l.DVID},
                     {S("SCHOOL"), l.School > 0 ? QVariant(l.School) : QVariant()},
                     {S("BEGIN"), l.Begin.toString(Qt::ISODate)},
                     {S("EINDE"), l.Einde.toString(Qt::ISODate)},
                     {S("UREN"), l.Uren},
                     {S("VOLLEDIG"), l.Volledig.isNull() ? QVariant(0) : l.Volledig},
                     {S("AMBT"), l.Ambt},
                     {S("VAK"), l.Vak},
                     {S("HOOF"), l.Hoofd},
                     {S("ATO"), l.ATO},
                     {S("KGOV"), l.KGOV},
                     {S("R1RW"), l.R1RW},
                     {S("TADD"), l.TADD},
                     {S("TIVL"), l.TIVL},
                     {S("TBSOB"), l.TBSOB},
                     {S("TAO"), l.TAO}});
            }
            // The bit is added in SQL, leaving the other flags alone. It is set even when lines
            // were skipped; those lines are then found in the problem row.
            session.Exec(S("UPDATE UURVERDELINGFICHE SET UF_FLAGS = UF_FLAGS | 8, UF_VERANDERDDOOR = :QUMO_USER, "
                           "UF_VERANDERDOP = :QUMO_NOW WHERE UF_ID = :UF_ID"),
                         {{S("UF_ID"), fiche.UFID}});
        }
        QJsonObject resultaat{{S("Fiche"), fiche.Code}};
        if (!problemen.isEmpty())
            resultaat.insert(S("Probleem"), problemen);
        session.InsertJobRow(JobOmzettingUurverdeling, jobID, RecordProbleem,
                             {{S("J_INTEGER1"), fiche.UFID}, {S("J_MEMO"), Json(resultaat)}});
    }
}

// The data needs exactly three items. The edit right is demanded before they are looked at, and
// the insert right before any fiche is read.
void Stap(TEmbeddedSession& session, int jobID, const QVariant& jobData, bool uitvoeren)
{
    session.RequireRight(S(cRights), urEdit);
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        RaiseBadJobData(JobOmzettingUurverdeling);
    const QString sjCode = data.at(1).toString().trimmed();
    const int stap = JobInt(data, 2, JobOmzettingUurverdeling);
    // Step 3 is the only one that runs; the others are prepared.
    if ((stap == 3) != uitvoeren || stap < 0 || stap > 3)
        RaiseBadJobData(JobOmzettingUurverdeling);
    if (stap == 3)
        session.RequireRight(S(cOpdrachtRights), urInsert);
    const QList<TFiche> fiches = Fiches(session, data.at(0).toString(), sjCode);
    switch (stap) {
    case 0:
        // A school year code that is not a whole number gives 0, which turns off the school year
        // comparison in Afwijkingen.
        Controle(session, fiches, sjCode.toInt());
        break;
    case 1:
        Voorbereiding(session, jobID, fiches);
        break;
    case 2:
        Proef(session, jobID, fiches);
        break;
    // Can only be step 3, as other values were refused above.
    default:
        Uitvoering(session, jobID, fiches);
        break;
    }
}

} // namespace

namespace Omzettinguurverdelingjob {

TServerJobHandler OmzettingUurverdelingHandler()
{
    TServerJobHandler handler;
    // The flag tells Stap which entry point called it, so that the run cannot be started as a
    // preparation, nor the other steps as a run.
    handler.Prepare = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Stap(session, jobID, jobData, false);
    };
    handler.Execute = [](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
        Stap(session, jobID, jobData, true);
        return TJobResult{};
    };
    // Nothing is removed: the JOBDATA rows have to outlive a step, because the next one reads
    // them.
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The rights that matter differ per step, and Stap demands them itself.
    handler.RightsKey = S("*");
    return handler;
}

void RegisterOmzettingUurverdelingJob(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobOmzettingUurverdeling, OmzettingUurverdelingHandler());
}

} // namespace Omzettinguurverdelingjob
