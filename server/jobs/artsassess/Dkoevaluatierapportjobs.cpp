/*
 * Builds the evaluation reports in steps whose state lives in JOBDATA. Each Prepare call writes
 * one list of rows (classes, teachers, subjects, groups or pupils), the user ticks rows, and the
 * next step reads those ticks to make the following list. The last step, run with Execute, turns
 * the pupil rows into one report row per criterion. Lees checks the job data first, and the mode
 * and step it returns decide the right needed, the rows deleted and the list built. A rebuilt list
 * also removes the lists that depend on it.
 */
#include "Dkoevaluatierapportjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace Dkoevaluatierapportjobs {

namespace {

// Indexed by the mode, in the order class, teacher, administrative group. The index is not checked
// at the point of use, so the mode must have passed through Lees.
constexpr const char* cRights[] = {"TDKOEvaluatieAfdrukRapportKlasForm", "TDKOEvaluatieAfdrukRapportLKForm",
                                   "TDKOEvaluatieAfdrukRapportAGForm"};

// The job data after checking; handlers work from this and not from the raw list.
struct TJobData
{
    // With -1 the subject, pupil and group steps take the institution stored in the ticked row
    // instead.
    qint64 Instelling = -1;
    qint64 WerkJaar = -1;
    // Starting point of the selection: 0 classes, 1 teachers, 2 administrative groups.
    int Modus = 0;
    // 0 makes the first list and -1 the report. Modes 0 and 2 reach the pupils at step 1; mode 1
    // has the subjects at step 1 and the pupils at step 2.
    int Stap = 0;
    // Grouping of the report: 0 subject, 1 administrative group, 2 domain. It is checked and used
    // in the report step alone.
    int Soort = -1;
    // An invalid date means that no period was given; Periode needs both dates to apply one.
    QDate Begin;
    QDate Einde;
    // Filled for the report step only and empty in the list steps.
    QList<qint64> Periodes;
    // Narrows the pupil lists of modes 0 and 1 and, in the report, the sheets to those ticked
    // themselves.
    bool Beperking = false;
};

// Reads a number that must be present; a missing element fails the conversion and is refused.
qint64 Getal(const QVariantList& data, int index)
{
    bool ok = false;
    const qint64 value = data.value(index).toLongLong(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobAfdrukRapporten);
    return value;
}

// A date of the job data; 0 (or empty) where the step gives none.
QDate Datum(const QVariantList& data, int index)
{
    const QVariant value = data.value(index);
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    default:
        break;
    }
    // The number 0 and the text "0" both mean no date and give an invalid QDate, without an error.
    bool ok = false;
    const double getal = value.toDouble(&ok);
    if (value.isNull() || (ok && getal == 0))
        return {};
    // Only the first ten characters are read, so "2024-09-01T00:00:00" gives 1 September 2024. A
    // number other than 0, such as 45000, is no ISO date and is refused.
    const QDate datum = QDate::fromString(value.toString().left(10), Qt::ISODate);
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobAfdrukRapporten);
    return datum;
}

// Does all checking of the job data in one place and before any row is touched. Both entry points
// call it first.
TJobData Lees(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != JobDataCount)
        Builtinjobs::RaiseBadJobData(JobAfdrukRapporten);
    TJobData job;
    job.Instelling = Getal(data, 0);
    job.WerkJaar = Getal(data, 1);
    job.Modus = int(Getal(data, 2));
    job.Stap = int(Getal(data, 3));
    job.Soort = int(Getal(data, 4));
    job.Begin = Datum(data, 5);
    job.Einde = Datum(data, 6);
    // Step 2 exists in mode 1 only, so mode 0 with step 2 is refused while mode 1 with step 2
    // passes.
    if (job.Modus < 0 || job.Modus > 2 || job.Stap < -1 || job.Stap > (job.Modus == 1 ? 2 : 1))
        Builtinjobs::RaiseBadJobData(JobAfdrukRapporten);
    // The periods are ids only: anything else in the text is refused.
    const QString periodes = data.value(7).toString().trimmed();
    // The grouping and the periods matter to the report alone; in the list steps they are not
    // checked, and the periods stay empty.
    if (job.Stap == -1) {
        if (job.Soort < 0 || job.Soort > 2)
            Builtinjobs::RaiseBadJobData(JobAfdrukRapporten);
        // Empty parts are skipped and spaces around an id are allowed: "12, 15,," gives 12 and 15.
        // A part made of spaces alone, as in "12, ,15", is not empty and is refused.
        for (const QString& deel : periodes.split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 id = deel.trimmed().toLongLong(&ok);
            if (!ok)
                Builtinjobs::RaiseBadJobData(JobAfdrukRapporten);
            job.Periodes << id;
        }
    }
    // The value -1, as a number or as text, turns the restriction on; other values leave it off.
    const QVariant beperking = data.value(8);
    job.Beperking = beperking.toString().trimmed() == QLatin1String("-1") || beperking.toInt() == -1;
    return job;
}

// Removes rows by record type within this job, so the lists not named keep their rows and ticks.
void Verwijder(TEmbeddedSession& session, int jobID, const QList<int>& records)
{
    for (const int record : records)
        session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :TYPE AND J_TYPERECORD = :RECORD"),
                     {{S("JOBID"), jobID}, {S("TYPE"), JobAfdrukRapporten}, {S("RECORD"), record}});
}

// The rows of one record type, as lists of their values.
QList<QVariantList> Rijen(TEmbeddedSession& session, const QString& sql, const TParamValues& params, int columns)
{
    // Reads the whole result before returning. Callers can then insert into JOBDATA while they
    // walk through rows that came from it. The column count may be lower than what the SELECT
    // gives, which leaves out columns needed only for sorting.
    QList<QVariantList> rijen;
    QSqlQuery q = session.Exec(sql, params);
    while (q.next()) {
        QVariantList rij;
        for (int i = 0; i < columns; ++i)
            rij << q.value(i);
        rijen << rij;
    }
    return rijen;
}

// The ticked rows of a record type: their J_INTEGER1 .. J_INTEGER3.
QList<QVariantList> Aangevinkt(TEmbeddedSession& session, int jobID, int record)
{
    // The order of J_ID is the order in which the list was written, so the next list follows the
    // sorting of the previous one.
    return Rijen(session,
                 S("SELECT J_INTEGER1, J_INTEGER2, J_INTEGER3 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :TYPE "
                   "AND J_TYPERECORD = :RECORD AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                 {{S("JOBID"), jobID}, {S("TYPE"), JobAfdrukRapporten}, {S("RECORD"), record}}, 3);
}

// Writes one list row. The meaning of the integers depends on the record type, and the step that
// reads the row back relies on the same positions.
void Voegtoe(TEmbeddedSession& session, int jobID, int record, const QVariantList& integers,
             const QString& vinkje = S("-"), const QVariant& heeftRapport = QVariant(), const QString& tekst1 = {},
             const QString& tekst2 = {})
{
    // J_BOOLEAN2 and J_BOOLEAN3 start with the same value. Rapport later overwrites J_BOOLEAN2 for
    // its run, while J_BOOLEAN3 goes on telling whether the sheet has results.
    QString kolommen =
        S("J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_BOOLEAN2, J_BOOLEAN3, J_EXTRALONGTEXT1, J_EXTRALONGTEXT2");
    QString waarden = S(":ID, :JOBID, :TYPE, :RECORD, :B1, :B2, :B2, :T1, :T2");
    // Texts are cut at 255 characters, so a long list of subjects loses its end.
    TParamValues params{{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                        {S("JOBID"), jobID},
                        {S("TYPE"), JobAfdrukRapporten},
                        {S("RECORD"), record},
                        {S("B1"), vinkje},
                        {S("B2"), heeftRapport},
                        {S("T1"), tekst1.left(255)},
                        {S("T2"), tekst2.left(255)}};
    // Columns and placeholders grow together with the list: {7, 3} fills J_INTEGER1 with 7 and
    // J_INTEGER2 with 3, and the other integer columns are left out of the INSERT.
    for (int i = 0; i < integers.size(); ++i) {
        kolommen += S(", J_INTEGER%1").arg(i + 1);
        waarden += S(", :I%1").arg(i + 1);
        params.append({S("I%1").arg(i + 1), integers.at(i)});
    }
    session.Exec(S("INSERT INTO JOBDATA (%1) VALUES (%2)").arg(kolommen, waarden), params);
}

// --- the first lists

void Klassen(TEmbeddedSession& session, int jobID, const TJobData& job)
{
    // A class without subjects is listed as well, with empty texts.
    const QList<QVariantList> klassen =
        Rijen(session,
              S("SELECT KL_ID FROM KLAS WHERE KL_INSTELLING_FK = :IS AND KL_SCHOOLJAAR_FK = :SJ ORDER BY KL_CODE, KL_ID"),
              {{S("IS"), job.Instelling}, {S("SJ"), job.WerkJaar}}, 1);
    for (const QVariantList& klas : klassen) {
        QStringList codes;
        QStringList namen;
        QSqlQuery vakken = session.Exec(S("SELECT IV_CODE, IV_NAAMGEBRUIKER FROM KLASINGVAK "
                                          "JOIN INGERICHTVAK ON IV_ID = KIV_INGVAK_FK WHERE KIV_KLAS_FK = :KL "
                                          "ORDER BY IV_CODE, IV_ID"),
                                        {{S("KL"), klas.at(0)}});
        while (vakken.next()) {
            codes << vakken.value(0).toString();
            namen << vakken.value(1).toString();
        }
        // LeerlingenVanKlassen reads back class, institution and school year from these three
        // positions.
        Voegtoe(session, jobID, RecordKlas, {klas.at(0), job.Instelling, job.WerkJaar}, S("-"), QVariant(),
                codes.join(S(", ")), namen.join(S(", ")));
    }
}

// The sheets of the institution's models whose school year lies in the
// period (every year when the period is not given).
#define DKO_MODEL_JOINS                                                                                               \
    "JOIN DKOEVALUATIEMODEL ON DEM_ID = DEF_MODEL_FK "                                                                 \
    "JOIN SCHOOLJAAR ON SJ_ID = DEM_SCHOOLJAAR_FK "
// The text is a literal, so the preprocessor can join it with its neighbours. It ends inside the
// WHERE clause: further conditions must begin with AND, and :IS, :METDATUM, :BEGIN and :EINDE must
// all be bound, for which Periode serves.
#define DKO_MODEL_WHERE                                                                                               \
    "WHERE DEM_INSTELLING_FK = :IS AND (:METDATUM = 0 OR (SJ_GELDIGVAN <= :EINDE AND SJ_GELDIGTOT >= :BEGIN)) "
// Lacks the SELECT list and the ordering; callers put a column list before it and their own
// condition after it.
constexpr auto cFichesVanInstelling = "FROM DKOEVALUATIEFICHE " DKO_MODEL_JOINS DKO_MODEL_WHERE;

// The parameters for DKO_MODEL_WHERE. If either date is missing, METDATUM is 0 and the date test
// drops out; the dates of 1900 then only fill the placeholders and have no influence on the
// result.
TParamValues Periode(const TJobData& job, qint64 instelling)
{
    const bool metDatum = job.Begin.isValid() && job.Einde.isValid();
    return {{S("IS"), instelling},
            {S("METDATUM"), metDatum ? 1 : 0},
            {S("BEGIN"), metDatum ? job.Begin : QDate(1900, 1, 1)},
            {S("EINDE"), metDatum ? job.Einde : QDate(1900, 1, 1)}};
}

// The sort names are selected because DISTINCT with ORDER BY needs them in the SELECT list, but
// only the first column is kept. Sheets without a known teacher fall away through the join.
void Leerkrachten(TEmbeddedSession& session, int jobID, const TJobData& job)
{
    const QList<QVariantList> rijen =
        Rijen(session,
              S("SELECT DISTINCT DEF_LEERKRACHT_FK, PS_NAAMSORT, PS_VOORNAAMSORT FROM DKOEVALUATIEFICHE "
                "JOIN PERSONEEL ON PS_ID = DEF_LEERKRACHT_FK " DKO_MODEL_JOINS DKO_MODEL_WHERE
                "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, DEF_LEERKRACHT_FK"),
        Periode(job, job.Instelling), 1);
    for (const QVariantList& rij : rijen)
        Voegtoe(session, jobID, RecordLeerkracht, {rij.at(0), job.Instelling});
}

// Lists the groups the institution organises whether or not they have sheets; the period is not
// used here.
void Groepen(TEmbeddedSession& session, int jobID, const TJobData& job)
{
    const QList<QVariantList> rijen =
        Rijen(session,
              S("SELECT AG_ID FROM INGADMGROEP JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK "
                "WHERE IAG_INSTELLING_FK = :IS ORDER BY AG_OMSCHRIJVING, AG_ID"),
              {{S("IS"), job.Instelling}}, 1);
    for (const QVariantList& rij : rijen)
        Voegtoe(session, jobID, RecordGroep, {rij.at(0), job.Instelling});
}

// --- the next lists

void Vakken(TEmbeddedSession& session, int jobID, const TJobData& job)
{
    // Keeps each pair of teacher and subject to one row, which matters when the same teacher is
    // ticked in more than one row. The first ticked row then decides the institution stored with
    // the subject.
    QSet<QPair<qint64, qint64>> gezien;
    for (const QVariantList& leerkracht : Aangevinkt(session, jobID, RecordLeerkracht)) {
        // The institution of the job goes before the one in the ticked row, which counts only when
        // the job gives -1.
        const qint64 instelling = job.Instelling != -1 ? job.Instelling : leerkracht.at(1).toLongLong();
        TParamValues params = Periode(job, instelling);
        params.append({S("PS"), leerkracht.at(0)});
        const QList<QVariantList> vakken =
            Rijen(session,
                  S("SELECT DISTINCT DEF_INGERICHTVAK_FK, IV_CODE FROM DKOEVALUATIEFICHE "
                    "JOIN INGERICHTVAK ON IV_ID = DEF_INGERICHTVAK_FK " DKO_MODEL_JOINS DKO_MODEL_WHERE
                    "AND DEF_LEERKRACHT_FK = :PS ORDER BY IV_CODE, DEF_INGERICHTVAK_FK"),
                  params, 1);
        for (const QVariantList& vak : vakken) {
            const QPair<qint64, qint64> sleutel{leerkracht.at(0).toLongLong(), vak.at(0).toLongLong()};
            if (gezien.contains(sleutel))
                continue;
            gezien.insert(sleutel);
            // Stored as subject, teacher, institution: LeerlingenVanVakken needs the pair to find
            // the sheets again.
            Voegtoe(session, jobID, RecordVak, {vak.at(0), leerkracht.at(0), instelling});
        }
    }
}

// The pupil rows of the sheets, each sheet once.
class TLeerlingen
{
public:
    // Make one object per list and use it for all ticked rows, since the set of sheets already
    // handled lives in it. The session is held by reference and must outlive it.
    TLeerlingen(TEmbeddedSession& session, int jobID) : FSession(session), FJobID(jobID) {}

    // Adds the sheets the query gives (their DEF_ID), found through the
    // class `klas` (null: the class of the pupil's course); with
    // `allesVanLeerling` every other sheet of the same pupil in the
    // institution's models of the period as well.
    void Fiches(const QString& sql, const TParamValues& params, const QVariant& klas, bool allesVanLeerling,
                const TJobData& job, qint64 instelling)
    {
        for (const QVariantList& fiche : Rijen(FSession, sql, params, 1)) {
            // The sheet itself goes in before the pupil's others, so it gets the class it was
            // found through.
            Fiche(fiche.at(0).toLongLong(), klas, instelling);
            if (!allesVanLeerling)
                continue;
            // Sheets belong to the same pupil here when they share DEF_DKOVERIFICATIE_FK. The
            // others are added without a class, because they can be for a subject the pupil
            // follows in another class.
            TParamValues andere = Periode(job, instelling);
            andere.append({S("DEF"), fiche.at(0)});
            const QList<QVariantList> rijen =
                Rijen(FSession,
                      S("SELECT DEF_ID ") + S(cFichesVanInstelling)
                          + S("AND DEF_DKOVERIFICATIE_FK IN (SELECT D.DEF_DKOVERIFICATIE_FK FROM DKOEVALUATIEFICHE D "
                              "WHERE D.DEF_ID = :DEF) ORDER BY DEF_ID"),
                      andere, 1);
            for (const QVariantList& rij : rijen)
                Fiche(rij.at(0).toLongLong(), QVariant(), instelling);
        }
    }

private:
    void Fiche(qint64 fiche, const QVariant& klas, qint64 instelling)
    {
        // The first route to a sheet decides its class. If a query gives sheets 1 and 2 of one
        // pupil and all sheets are wanted, handling 1 already adds 2 with the class of its own
        // course, and 2 is skipped when its turn comes.
        if (FGezien.contains(fiche))
            return;
        FGezien.insert(fiche);
        // A result counts when it has points or a text; rows with neither do not make a report.
        QSqlQuery q = FSession.Exec(
            S("SELECT IU_LEERLING_FK, DEF_INGERICHTVAK_FK, DEF_LEERKRACHT_FK, DKV_ADMGROEP_FK, DKV_ID, "
              "(SELECT COUNT(*) FROM DKOEVALUATIERESULTAAT WHERE DER_DKOEVALUATIEFICHE_FK = DEF_ID "
              " AND (DER_EVALUATIEPUNT IS NOT NULL OR DER_EVALUATIETEXT IS NOT NULL)) "
              "FROM DKOEVALUATIEFICHE JOIN DKOVERIFICATIE ON DKV_ID = DEF_DKOVERIFICATIE_FK "
              "JOIN INUIT ON IU_ID = DKV_INUIT_FK WHERE DEF_ID = :DEF"),
            {{S("DEF"), fiche}});
        if (!q.next())
            return;
        QVariant klasID = klas;
        if (klasID.isNull()) {
            // The class of the pupil's course in the sheet's subject.
            QSqlQuery k = FSession.Exec(S("SELECT MIN(DKB_KLAS_FK) FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = :DKV "
                                          "AND DKB_INGERICHTVAK_FK = :IV"),
                                        {{S("DKV"), q.value(4)}, {S("IV"), q.value(1)}});
            // MIN gives a row even when the pupil has no such course, and the class is then stored
            // as NULL. With several courses in the subject the lowest class id is taken.
            if (k.next())
                klasID = k.value(0);
        }
        // A sheet with results starts ticked; one without is still listed, but unticked.
        const bool rapport = q.value(5).toInt() > 0;
        // The order is pupil, sheet, class, subject, teacher, group, institution. Rapport depends
        // on the first two positions.
        Voegtoe(FSession, FJobID, RecordLeerling,
                {q.value(0), fiche, klasID, q.value(1), q.value(2), q.value(3), instelling}, rapport ? S("+") : S("-"),
                rapport ? S("+") : S("-"));
    }

    TEmbeddedSession& FSession;
    int FJobID;
    // Filled across all calls of Fiches, so a sheet reached through two classes is listed once.
    QSet<qint64> FGezien;
};

// Works with the institution and year stored in each class row, not with those of the job data.
void LeerlingenVanKlassen(TEmbeddedSession& session, int jobID, const TJobData& job)
{
    TLeerlingen leerlingen(session, jobID);
    for (const QVariantList& klas : Aangevinkt(session, jobID, RecordKlas)) {
        const qint64 instelling = klas.at(1).toLongLong();
        TParamValues params{{S("KL"), klas.at(0)}, {S("IS"), instelling}, {S("SJ"), klas.at(2)}};
        // The sheets of the pupils with a course in the class; restricted:
        // only those of the class's subjects.
        const QString sql =
            S("SELECT DEF_ID FROM DKOEVALUATIEFICHE JOIN DKOEVALUATIEMODEL ON DEM_ID = DEF_MODEL_FK "
              "WHERE DEM_INSTELLING_FK = :IS AND DEM_SCHOOLJAAR_FK = :SJ AND EXISTS (SELECT 1 FROM DKOLOOPBAAN "
              "WHERE DKB_DKOVERIFICATIE_FK = DEF_DKOVERIFICATIE_FK AND DKB_KLAS_FK = :KL%1) ORDER BY DEF_ID")
                .arg(job.Beperking ? S(" AND DKB_INGERICHTVAK_FK = DEF_INGERICHTVAK_FK") : QString());
        // A copy of the job gets the dates of the class's school year, so that the pupil's other
        // sheets are sought in that year. If the year is not found, the dates of the job stay in
        // force.
        TJobData jaar = job;
        QSqlQuery sj = session.Exec(S("SELECT SJ_GELDIGVAN, SJ_GELDIGTOT FROM SCHOOLJAAR WHERE SJ_ID = :SJ"),
                                    {{S("SJ"), klas.at(2)}});
        if (sj.next()) {
            jaar.Begin = sj.value(0).toDate();
            jaar.Einde = sj.value(1).toDate();
        }
        leerlingen.Fiches(sql, params, klas.at(0), !job.Beperking, jaar, instelling);
    }
}

// Finds the sheets by subject and teacher together, so a colleague's sheets for the same subject
// come in only as other sheets of the same pupil, when there is no restriction.
void LeerlingenVanVakken(TEmbeddedSession& session, int jobID, const TJobData& job)
{
    TLeerlingen leerlingen(session, jobID);
    for (const QVariantList& vak : Aangevinkt(session, jobID, RecordVak)) {
        const qint64 instelling = job.Instelling != -1 ? job.Instelling : vak.at(2).toLongLong();
        TParamValues params = Periode(job, instelling);
        params.append({S("IV"), vak.at(0)});
        params.append({S("PS"), vak.at(1)});
        leerlingen.Fiches(S("SELECT DEF_ID ") + S(cFichesVanInstelling)
                              + S("AND DEF_INGERICHTVAK_FK = :IV AND DEF_LEERKRACHT_FK = :PS ORDER BY DEF_ID"),
                          params, QVariant(), !job.Beperking, job, instelling);
    }
}

// Selects by the group of the verification. All sheets of one verification match that condition
// already, so the wider search is switched off and the restriction makes no difference to this
// list.
void LeerlingenVanGroepen(TEmbeddedSession& session, int jobID, const TJobData& job)
{
    TLeerlingen leerlingen(session, jobID);
    for (const QVariantList& groep : Aangevinkt(session, jobID, RecordGroep)) {
        const qint64 instelling = job.Instelling != -1 ? job.Instelling : groep.at(1).toLongLong();
        TParamValues params = Periode(job, instelling);
        params.append({S("AG"), groep.at(0)});
        leerlingen.Fiches(S("SELECT DEF_ID ") + S(cFichesVanInstelling)
                              + S("AND DEF_DKOVERIFICATIE_FK IN (SELECT DKV_ID FROM DKOVERIFICATIE "
                                  "WHERE DKV_ADMGROEP_FK = :AG) ORDER BY DEF_ID"),
                          params, QVariant(), false, job, instelling);
    }
}

// --- the report run

QString PuntTekst(const QVariant& punt, const QVariant& gewicht)
{
    // Points 8 with weight 10 give "8/10"; without points it becomes "/10", and without a weight
    // just "8". The weight is rounded to a whole number, so 12.5 shows as 13.
    QString tekst = punt.isNull() ? QString() : Sysutils::FloatToStr(punt.toDouble());
    if (!gewicht.isNull())
        tekst += S("/") + QString::number(qRound64(gewicht.toDouble()));
    return tekst;
}

// Works from the pupil rows in two passes, first the pupils and then their sheets, and writes the
// report rows sheet by sheet.
void Rapport(TEmbeddedSession& session, int jobID, const TJobData& job)
{
    // Running again replaces the earlier report and leaves the lists with their ticks alone.
    Verwijder(session, jobID, {RecordRapport});
    // The pupils with a report: a ticked row of a sheet with results
    // (J_BOOLEAN3). Their sheets are those of the ticked rows with results;
    // without the restriction every listed sheet of theirs with results.
    const QList<QVariantList> rijen =
        Rijen(session,
              S("SELECT J_ID, J_INTEGER1, J_INTEGER2, J_BOOLEAN1, J_BOOLEAN3 FROM JOBDATA WHERE J_JOBID = :JOBID "
                "AND J_JOBTYPE = :TYPE AND J_TYPERECORD = :RECORD ORDER BY J_ID"),
              {{S("JOBID"), jobID}, {S("TYPE"), JobAfdrukRapporten}, {S("RECORD"), RecordLeerling}}, 5);
    const auto plus = [](const QVariant& v) { return v.toString() == QLatin1String("+"); };
    // The set must be complete before sheets are chosen, because a ticked row may come after an
    // unticked one of the same pupil.
    QSet<qint64> leerlingen;
    for (const QVariantList& rij : rijen)
        if (plus(rij.at(3)) && plus(rij.at(4)))
            leerlingen.insert(rij.at(1).toLongLong());
    QList<qint64> fiches;
    for (const QVariantList& rij : rijen) {
        // Suppose a pupil has sheet 10 ticked and sheet 11 unticked, both with results: without
        // the restriction both are reported, with it only 10. A sheet without results is left out
        // either way.
        const bool mee = plus(rij.at(4)) && (job.Beperking ? plus(rij.at(3)) : leerlingen.contains(rij.at(1).toLongLong()));
        if (mee && !fiches.contains(rij.at(2).toLongLong()))
            fiches << rij.at(2).toLongLong();
        // J_BOOLEAN2 says which pupils have a report in this run.
        session.Exec(S("UPDATE JOBDATA SET J_BOOLEAN2 = :B WHERE J_ID = :ID"),
                     {{S("B"), leerlingen.contains(rij.at(1).toLongLong()) ? S("+") : S("-")}, {S("ID"), rij.at(0)}});
    }
    // With no periods given the set is empty and no report row is written, although J_BOOLEAN2 has
    // been updated by then.
    const QSet<qint64> periodes(job.Periodes.begin(), job.Periodes.end());
    for (const qint64 fiche : std::as_const(fiches)) {
        // Starts from the criteria of the sheet's model and adds results by a LEFT JOIN, so a
        // criterion without a result still gets a line. A result must match in period too. The
        // columns are used by position below, so a change to the SELECT must keep the indexes and
        // the count of 23 in step.
        const QList<QVariantList> criteria = Rijen(
            session,
            S("SELECT IU_LEERLING_FK, DEF_ID, DEC_ID, DEC_PERIODE_FKP, DEV_VOLGORDE, DEC_VOLGORDE, "
              "LL_NAAM, LL_VOORNAAM, IV_NAAMGEBRUIKER, DEV_OMSCHRIJVING, DEC_OMSCHRIJVING, PER.P_OMSCHRIJVING, "
              "PER.P_CODE, AG_OMSCHRIJVING, DOM.P_OMSCHRIJVING, PS_NAAM, PS_VOORNAAM, IS_NAAMGEBRUIKER, DEC_TYPE, "
              "DER_EVALUATIEPUNT, DEC_GEWICHT, DER_EVALUATIETEXT, IV_CODE "
              "FROM DKOEVALUATIEFICHE "
              "JOIN DKOVERIFICATIE ON DKV_ID = DEF_DKOVERIFICATIE_FK "
              "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
              "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "JOIN INGERICHTVAK ON IV_ID = DEF_INGERICHTVAK_FK "
              "JOIN DKOEVALUATIEMODEL ON DEM_ID = DEF_MODEL_FK "
              "JOIN INSTELLING ON IS_ID = DEM_INSTELLING_FK "
              "JOIN DKOEVALUATIEVAK ON DEV_MODEL_FK = DEF_MODEL_FK "
              "JOIN DKOEVALUATIECRITERIUM ON DEC_VAK_FK = DEV_ID "
              "JOIN PARMTAB PER ON PER.P_ID = DEC_PERIODE_FKP "
              "LEFT JOIN PERSONEEL ON PS_ID = DEF_LEERKRACHT_FK "
              "LEFT JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
              "LEFT JOIN PARMTAB DOM ON DOM.P_ID = AG_DKODOMEIN_FKP "
              "LEFT JOIN DKOEVALUATIERESULTAAT ON DER_DKOEVALUATIEFICHE_FK = DEF_ID "
              "AND DER_EVALUATIECRITERIUM_FK = DEC_ID AND DER_PERIODE_FKP = DEC_PERIODE_FKP "
              "WHERE DEF_ID = :DEF ORDER BY PER.P_CODE, DEV_VOLGORDE, DEC_VOLGORDE, DEC_ID"),
            {{S("DEF"), fiche}}, 23);
        for (const QVariantList& c : criteria) {
            if (!periodes.contains(c.at(3).toLongLong()))
                continue;
            // Grouped by the subject, the administrative group or the domain.
            QString groep;
            switch (job.Soort) {
            case 0:
                groep = c.at(8).toString();
                break;
            case 1:
                groep = c.at(13).toString();
                break;
            default:
                groep = c.at(14).toString();
                break;
            }
            // Type 0 is a numeric criterion and shows points and weight; other types show the text
            // of the result.
            const QString resultaat = c.at(18).toInt() == 0 ? PuntTekst(c.at(19), c.at(20)) : c.at(21).toString();
            // Texts are cut to fixed lengths of 10 to 255 characters before binding. The teacher
            // is written first name first, and trimming leaves an empty text when there is no
            // teacher.
            session.Exec(
                S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, "
                  "J_INTEGER4, J_INTEGER5, J_INTEGER6, J_INTEGER7, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4, "
                  "J_LONGTEXT5, J_SHORTTEXT1, J_EXTRALONGTEXT1, J_EXTRALONGTEXT2, J_EXTRALONGTEXT3, J_EXTRALONGTEXT4, "
                  "J_TEXT1, J_TEXT2) VALUES (:ID, :JOBID, :TYPE, :RECORD, :LL, :DEF, :DEC, :P, :SOORT, :DEV_V, :DEC_V, "
                  ":NAAM, :VOORNAAM, :VAK, :ONDERDEEL, :CRITERIUM, :PCODE, :GROEP, :LEERKRACHT, :INSTELLING, "
                  ":RESULTAAT, :PERIODE, :IVCODE)"),
                {{S("ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                 {S("JOBID"), jobID},
                 {S("TYPE"), JobAfdrukRapporten},
                 {S("RECORD"), RecordRapport},
                 {S("LL"), c.at(0)},
                 {S("DEF"), c.at(1)},
                 {S("DEC"), c.at(2)},
                 {S("P"), c.at(3)},
                 {S("SOORT"), job.Soort},
                 {S("DEV_V"), c.at(4)},
                 {S("DEC_V"), c.at(5)},
                 {S("NAAM"), c.at(6).toString().left(80)},
                 {S("VOORNAAM"), c.at(7).toString().left(80)},
                 {S("VAK"), c.at(8).toString().left(80)},
                 {S("ONDERDEEL"), c.at(9).toString().left(80)},
                 {S("CRITERIUM"), c.at(10).toString().left(80)},
                 {S("PCODE"), c.at(12).toString().left(10)},
                 {S("GROEP"), groep.left(255)},
                 {S("LEERKRACHT"), (c.at(16).toString() + S(" ") + c.at(15).toString()).trimmed().left(255)},
                 {S("INSTELLING"), c.at(17).toString().left(255)},
                 {S("RESULTAAT"), resultaat.left(255)},
                 {S("PERIODE"), c.at(11).toString().left(50)},
                 {S("IVCODE"), c.at(22).toString().left(50)}});
        }
    }
}

// Builds one list per call, chosen by mode and step.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJobData job = Lees(jobData);
    // Lees has to come before this line, as it keeps the mode within 0 to 2 and so within cRights.
    session.RequireRight(S(cRights[job.Modus]), urRead);
    if (job.Stap == -1)
        Qumoutils::RaiseServerError(S("De rapporten worden met Uitvoeren aangemaakt, niet voorbereid."));
    // Each branch deletes the list it rebuilds and the later ones, which rest on ticks that may no
    // longer hold. The list whose ticks it is about to read must stay: step 2 of mode 1 removes
    // pupils and report but keeps the subject rows.
    switch (job.Modus) {
    case 0:
        if (job.Stap == 0) {
            Verwijder(session, jobID, {RecordKlas, RecordLeerling, RecordRapport});
            Klassen(session, jobID, job);
        } else {
            Verwijder(session, jobID, {RecordLeerling, RecordRapport});
            LeerlingenVanKlassen(session, jobID, job);
        }
        break;
    case 1:
        if (job.Stap == 0) {
            Verwijder(session, jobID, {RecordLeerkracht, RecordVak, RecordLeerling, RecordRapport});
            Leerkrachten(session, jobID, job);
        } else if (job.Stap == 1) {
            Verwijder(session, jobID, {RecordVak, RecordLeerling, RecordRapport});
            Vakken(session, jobID, job);
        } else {
            Verwijder(session, jobID, {RecordLeerling, RecordRapport});
            LeerlingenVanVakken(session, jobID, job);
        }
        break;
    default:
        if (job.Stap == 0) {
            Verwijder(session, jobID, {RecordGroep, RecordLeerling, RecordRapport});
            Groepen(session, jobID, job);
        } else {
            Verwijder(session, jobID, {RecordLeerling, RecordRapport});
            LeerlingenVanGroepen(session, jobID, job);
        }
        break;
    }
}

// Counterpart of Voorbereiden, with the same checks but accepting step -1 only. It needs the pupil
// rows of an earlier Prepare under the same job id; without them the report is empty.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJobData job = Lees(jobData);
    session.RequireRight(S(cRights[job.Modus]), urRead);
    if (job.Stap != -1)
        Qumoutils::RaiseServerError(S("Een lijst wordt voorbereid, niet uitgevoerd."));
    Rapport(session, jobID, job);
    return {};
}

} // namespace

void RegisterDkoevaluatierapportjobs(TEmbeddedServer& server)
{
    // Prepare and Execute share one handler. RunsWithoutJobID is not set here, as the steps find
    // each other's rows through the job id.
    TServerJobHandler handler;
    handler.Prepare = &Voorbereiden;
    handler.Execute = &Uitvoeren;
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // The handler checks the right of the screen of the mode.
    handler.RightsKey = S("*");
    server.RegisterJobHandler(JobAfdrukRapporten, handler);
}

} // namespace Dkoevaluatierapportjobs
