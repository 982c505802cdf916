/*
 * Handles three kinds of lesson job: building the timetable for a date, editing the lesson moments
 * of one teacher's course lines, and handing lessons without a class to another teacher. Each has
 * a prepare step that checks the read right and refills its JOBDATA rows, and an execute step that
 * checks the edit right and writes to the lesson tables. The timetable's execute step computes its
 * lessons anew, while the other two read the prepared rows back and check them against the course
 * lines. TijdVan and Tijdstip convert the times on the way in and out.
 */
#include "Dkouurroosterjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTime>

#include <cmath>
#include <algorithm>

namespace Dkouurroosterjobs {

namespace {

constexpr auto cRightsUurrooster = "TDKOUurRoosterForm";
constexpr auto cRightsLesmomenten = "TDKOLesmomentPerLeerkrachtForm";
constexpr auto cRightsNietKlassikaal = "TTDKOWijzigNietKlassikaleLessenForm";
// Raw currency units (1/10000) of one hour.
constexpr qint64 cUur = 10000;

// The time of day of a stored value: a date-time, its text or a fraction of
// a day.
QTime TijdVan(const QVariant& value)
{
    if (value.isNull())
        return {};
    // The type of the variant decides how it is read, as a time can arrive as a typed value, as
    // text or as a number. What is not named here falls through to the number branch below the
    // switch.
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime().time();
    case QMetaType::QTime:
        return value.toTime();
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.isEmpty())
            return {};
        // Text is tried in three forms: an ISO date-time, a date and time with a space between
        // them, and a bare time such as "16:30:00", which has no date to satisfy the first two.
        const QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (dt.isValid())
            return dt.time();
        // Cutting at 19 characters keeps "1899-12-30 16:30:00" and drops any fraction of a second,
        // which the fixed pattern would not match.
        const QDateTime spatie = QDateTime::fromString(text.left(19), S("yyyy-MM-dd HH:mm:ss"));
        return spatie.isValid() ? spatie.time() : QTime::fromString(text, Qt::ISODateWithMs);
    }
    default:
        break;
    }
    bool ok = false;
    const double fractie = value.toDouble(&ok);
    if (!ok)
        return {};
    // Subtracting the floor leaves the part within the day, for negative values too: 2.75 and
    // -0.25 both give 0.75.
    const double dag = fractie - std::floor(fractie);
    // 0.75 gives 64800000 ms, which is 18:00. A fraction just below 1 can round up to 86400000, a
    // full day and out of range for QTime; the modulo turns that into midnight.
    return QTime::fromMSecsSinceStartOfDay(int(std::lround(dag * 86400000.0)) % 86400000);
}

// A time of day as the lesson moments store it: on 30 December 1899.
QVariant Tijdstip(const QTime& tijd)
{
    // An invalid time gives an empty variant, so an unknown hour is passed on as empty and not as
    // midnight.
    return tijd.isValid() ? QVariant(QDateTime(QDate(1899, 12, 30), tijd)) : QVariant();
}

// Brings a key to one form, a 64-bit number or an empty variant, so that two of them can be
// compared directly, as LeraarUitvoeren does with the location. An empty key stays empty and does
// not become 0.
QVariant IntOf(const QVariant& value)
{
    return value.isNull() ? QVariant() : QVariant(value.toLongLong());
}

// Removes the rows of this one job id and job type. The prepare steps call it before they insert,
// so preparing again under the same id replaces the list instead of doubling it.
void Wis(TEmbeddedSession& session, int jobType, int jobID)
{
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE"),
                 {{S("JOBID"), jobID}, {S("JOBTYPE"), jobType}});
}

// --- job 272

struct TUurroosterJob
{
    int Instelling = -1;
    // Restricts the individual lessons; the query for the class lessons goes by Instelling alone.
    int School = -1;
    QDate Datum;
    // Zero or less means that the lessons are not limited to one location.
    int Vestiging = -1;
};

// Both steps of the job read their data through this function, so they accept and refuse the same
// input: exactly four values, a valid date and a positive Instelling.
TUurroosterJob LeesUurrooster(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        Builtinjobs::RaiseBadJobData(JobDKOUurrooster);
    TUurroosterJob job;
    job.Instelling = Builtinjobs::JobInt(data, 0, JobDKOUurrooster);
    job.School = Builtinjobs::JobInt(data, 1, JobDKOUurrooster);
    job.Datum = Builtinjobs::DateOf(data.at(2));
    job.Vestiging = Builtinjobs::JobInt(data, 3, JobDKOUurrooster);
    if (!job.Datum.isValid() || job.Instelling <= 0)
        Builtinjobs::RaiseBadJobData(JobDKOUurrooster);
    return job;
}

// One lesson moment on the timetable, from a class or from an individual course line. A class
// lesson has Klas filled, Vak empty and its subjects in the two texts; an individual lesson has
// Vak filled, with Klas and the texts empty.
struct TLes
{
    QVariant Vestiging;
    QVariant Leerkracht;
    QVariant Klas;
    QVariant Vak;
    int Dag = 0;
    int Aantal = 0;
    QTime Van;
    QTime Tot;
    QString Frequentie;
    QString VakCodes;
    QString Vakken;
};

// Length of a lesson in raw currency units, as the duration columns take it. From 16:00 to 16:50
// is 3000 seconds, and 3000 * 10000 / 3600 = 8333.33 is rounded to 8333. A missing time, or an end
// that is not after the start, gives 0.
qint64 Uren(const QTime& van, const QTime& tot)
{
    if (!van.isValid() || !tot.isValid() || tot <= van)
        return 0;
    // Hours in 1/10000, the minutes rounded to whole units.
    return qint64(std::llround(double(van.secsTo(tot)) * double(cUur) / 3600.0));
}

// Collects the class moments first and the individual lines after them in one list. Both steps of
// the job call it, so what is shown and what is stored follow the same rules. It queries the
// tables on each call, so a change made between the two steps is found by the second.
QList<TLes> Lessen(TEmbeddedSession& session, const TUurroosterJob& job)
{
    QList<TLes> lessen;
    TParamValues params{{S("IS"), job.Instelling}, {S("DATUM"), job.Datum}};
    QString vestiging;
    // The condition and its parameter are added together, so the query names :VP exactly when
    // there is a value for it.
    if (job.Vestiging > 0) {
        params.append({S("VP"), job.Vestiging});
        vestiging = S(" AND KL_VESTIGINGSPLAATS_FK = :VP");
    }
    // The join on DKOKLASMOMENT gives a row per moment: a class with two moments appears twice,
    // one without moments not at all. The school year of the class must contain the date. PARMTAB
    // is a left join, so a class without a frequency stays in the list.
    QSqlQuery klassen = session.Exec(
        S("SELECT KL_ID, KL_VESTIGINGSPLAATS_FK, KL_TITULARIS_FK, P_OMSCHRIJVING, DKM_DAG, DKM_VAN, DKM_TOT "
          "FROM KLAS JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
          "JOIN DKOKLASMOMENT ON DKM_KLAS_FK = KL_ID "
          "LEFT JOIN PARMTAB ON P_ID = KL_FREQUENTIE_FKP "
          "WHERE KL_INSTELLING_FK = :IS AND SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGEXT >= :DATUM")
            + vestiging + S(" ORDER BY KL_CODE, DKM_DAG, DKM_VAN, DKM_ID"),
        params);
    // Pupil count and subject texts by class id, so that a class with several moments is looked up
    // once.
    QHash<qint64, std::pair<int, std::pair<QString, QString>>> perKlas;
    while (klassen.next()) {
        TLes les;
        les.Klas = IntOf(klassen.value(0));
        les.Vestiging = IntOf(klassen.value(1));
        les.Leerkracht = IntOf(klassen.value(2));
        les.Frequentie = klassen.value(3).toString();
        les.Dag = klassen.value(4).toInt();
        les.Van = TijdVan(klassen.value(5));
        les.Tot = TijdVan(klassen.value(6));
        lessen.append(les);
    }
    // A second pass, made after the class query has been read to its end, adds what holds for the
    // class as a whole to each of its moments.
    for (TLes& les : lessen) {
        const qint64 klas = les.Klas.toLongLong();
        if (!perKlas.contains(klas)) {
            // Counts distinct enrolments and not course lines: a pupil with two lines in this
            // class on the date counts once.
            QSqlQuery aantal = session.Exec(
                S("SELECT COUNT(DISTINCT DKV_INUIT_FK) FROM DKOLOOPBAAN "
                  "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                  "WHERE DKB_KLAS_FK = :KL AND DKB_VAN <= :DATUM AND DKB_TOT >= :DATUM"),
                {{S("KL"), klas}, {S("DATUM"), job.Datum}});
            const int n = aantal.next() ? aantal.value(0).toInt() : 0;
            QStringList codes;
            QStringList namen;
            QSqlQuery vakken = session.Exec(S("SELECT IV_CODE, IV_NAAMGEBRUIKER FROM KLASINGVAK "
                                              "JOIN INGERICHTVAK ON IV_ID = KIV_INGVAK_FK "
                                              "WHERE KIV_KLAS_FK = :KL ORDER BY IV_CODE, KIV_ID"),
                                            {{S("KL"), klas}});
            // Codes and names are gathered from the same rows, so both texts list the subjects in
            // the same order. Each is cut at 255 characters, which can fall in the middle of an
            // entry.
            while (vakken.next()) {
                codes << vakken.value(0).toString();
                namen << vakken.value(1).toString();
            }
            perKlas.insert(klas, {n, {codes.join(S(", ")).left(255), namen.join(S(", ")).left(255)}});
        }
        const auto& gegevens = perKlas.value(klas);
        les.Aantal = gegevens.first;
        les.VakCodes = gegevens.second.first;
        les.Vakken = gegevens.second.second;
    }

    // The individual lessons: lines without a class, with their own moments.
    TParamValues lijnParams{{S("IS"), job.Instelling}, {S("SC"), job.School}, {S("DATUM"), job.Datum}};
    QString lijnVestiging;
    if (job.Vestiging > 0) {
        lijnParams.append({S("VP"), job.Vestiging});
        lijnVestiging = S(" AND DKB_VESTIGINGSPLAATS_FK = :VP");
    }
    // Lines with a class are left out, since their lessons are already in the list through the
    // class moments and would appear twice. As above, a line with two moments gives two lessons
    // and a line without moments gives none. The line must be running on the date, first and last
    // day included.
    QSqlQuery lijnen = session.Exec(
        S("SELECT DKB_VESTIGINGSPLAATS_FK, DKB_LEERKRACHT_FK, DKB_INGERICHTVAK_FK, DLL_DAG, DLL_VAN, DLL_TOT "
          "FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
          "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
          "JOIN INGERICHTVAK ON IV_ID = DKB_INGERICHTVAK_FK "
          "JOIN DKOLOOPBAANLESMOMENT ON DLL_DKOLOOPBAAN_FK = DKB_ID "
          "WHERE DKB_KLAS_FK IS NULL AND IU_SCHOOL_FK = :SC AND IV_INSTELLING_FK = :IS "
          "AND DKB_VAN <= :DATUM AND DKB_TOT >= :DATUM")
            + lijnVestiging + S(" ORDER BY DKB_LEERKRACHT_FK, DLL_DAG, DLL_VAN, DLL_ID"),
        lijnParams);
    while (lijnen.next()) {
        TLes les;
        les.Vestiging = IntOf(lijnen.value(0));
        les.Leerkracht = IntOf(lijnen.value(1));
        les.Vak = IntOf(lijnen.value(2));
        les.Dag = lijnen.value(3).toInt();
        les.Van = TijdVan(lijnen.value(4));
        les.Tot = TijdVan(lijnen.value(5));
        // A course line belongs to one enrolment, so the lesson has one pupil.
        les.Aantal = 1;
        lessen.append(les);
    }
    return lessen;
}

// Lists the timetable in JOBDATA without storing it. The rows are for display: UurroosterUitvoeren
// does not read them back, so a change made in them has no effect on what is stored.
void UurroosterVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRightsUurrooster), urRead);
    const TUurroosterJob job = LeesUurrooster(jobData);
    Wis(session, JobDKOUurrooster, jobID);
    for (const TLes& les : Lessen(session, job))
        session.InsertJobRow(JobDKOUurrooster, jobID, 0,
                             {{S("J_INTEGER1"), les.Vestiging},
                              {S("J_INTEGER2"), les.Leerkracht},
                              {S("J_INTEGER3"), les.Klas},
                              {S("J_INTEGER4"), les.Vak},
                              {S("J_INTEGER5"), les.Dag},
                              {S("J_INTEGER6"), les.Aantal},
                              {S("J_TIME1"), Tijdstip(les.Van)},
                              {S("J_TIME2"), Tijdstip(les.Tot)},
                              {S("J_CURRENCY1"), Uren(les.Van, les.Tot)},
                              {S("J_LONGTEXT1"), les.Frequentie.left(80)},
                              {S("J_EXTRALONGTEXT1"), les.VakCodes},
                              {S("J_EXTRALONGTEXT2"), les.Vakken},
                              {S("J_DATE1"), job.Datum}});
}

// Replaces the stored timetable with the lessons of the job's date. The job id and the prepared
// rows play no part, so the result depends on the job data and on the tables at this moment.
TJobResult UurroosterUitvoeren(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S(cRightsUurrooster), urEdit);
    const TUurroosterJob job = LeesUurrooster(jobData);
    // When several school years contain the date, the one that starts first is taken. The lookup
    // must come before the DELETE, which needs its key.
    QSqlQuery jaar = session.Exec(
        S("SELECT SJ_ID FROM SCHOOLJAAR WHERE SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGEXT >= :DATUM ORDER BY SJ_GELDIGVAN"),
        {{S("DATUM"), job.Datum}});
    if (!jaar.next())
        Qumoutils::RaiseServerError(S("Geen schooljaar gevonden voor %1.").arg(job.Datum.toString(S("dd/MM/yyyy"))));
    const qint64 schooljaar = jaar.value(0).toLongLong();
    TParamValues wis{{S("SJ"), schooljaar}, {S("IS"), job.Instelling}};
    QString vestiging;
    // The DELETE has to cover the same location as the lessons that Lessen returns. Without this
    // condition a run for one location would also remove the rows of the others, and they would
    // not be written back.
    if (job.Vestiging > 0) {
        wis.append({S("VP"), job.Vestiging});
        vestiging = S(" AND DKU_VESTIGINGSPLAATS_FK = :VP");
    }
    session.Exec(S("DELETE FROM DKOUURROOSTER WHERE DKU_SCHOOLJAAR_FK = :SJ AND DKU_INSTELLING_FK = :IS") + vestiging,
                 wis);
    // User and time are taken once, so that the rows of one run carry the same stamp.
    const QString gebruiker = session.UserName();
    const QDateTime nu = QDateTime::currentDateTime();
    // The values are converted as in UurroosterVoorbereiden: times through Tijdstip, the length
    // through Uren, the frequency cut at 80 characters. Keep the two in step, or the list shown
    // will differ from what is stored.
    for (const TLes& les : Lessen(session, job))
        session.Exec(S("INSERT INTO DKOUURROOSTER (DKU_ID, DKU_SCHOOLJAAR_FK, DKU_INSTELLING_FK, "
                       "DKU_VESTIGINGSPLAATS_FK, DKU_KLAS_FK, DKU_PERSONEEL_FK, DKU_INGVAK_FK, DKU_DATUM, DKU_DAG, "
                       "DKU_BEGINUUR, DKU_EINDUUR, DKU_DUUR, DKU_AANTAL, DKU_FREQUENTIE, DKU_KLASVAKCODES, "
                       "DKU_KLASVAKKEN, DKU_VERANDERDDOOR, DKU_VERANDERDOP) VALUES (:ID, :SJ, :IS, :VP, :KL, :PS, "
                       ":IV, :DATUM, :DAG, :VAN, :TOT, :DUUR, :AANTAL, :FREQ, :CODES, :VAKKEN, :DOOR, :OP)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_DKOUURROOSTER"))},
                      {S("SJ"), schooljaar},
                      {S("IS"), job.Instelling},
                      {S("VP"), les.Vestiging},
                      {S("KL"), les.Klas},
                      {S("PS"), les.Leerkracht},
                      {S("IV"), les.Vak},
                      {S("DATUM"), job.Datum},
                      {S("DAG"), les.Dag},
                      {S("VAN"), Tijdstip(les.Van)},
                      {S("TOT"), Tijdstip(les.Tot)},
                      {S("DUUR"), Uren(les.Van, les.Tot)},
                      {S("AANTAL"), les.Aantal},
                      {S("FREQ"), les.Frequentie.left(80)},
                      {S("CODES"), les.VakCodes},
                      {S("VAKKEN"), les.Vakken},
                      {S("DOOR"), gebruiker},
                      {S("OP"), nu}});
    return {};
}

// --- job 273

struct TLeraarJob
{
    int School = -1;
    QDate Datum;
    int Leerkracht = -1;
};

// Both steps share this check: exactly three values and a valid date.
TLeraarJob LeesLeraar(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        Builtinjobs::RaiseBadJobData(JobDKOLesmomentenPerLeraar);
    TLeraarJob job;
    job.School = Builtinjobs::JobInt(data, 0, JobDKOLesmomentenPerLeraar);
    job.Datum = Builtinjobs::DateOf(data.at(1));
    job.Leerkracht = Builtinjobs::JobInt(data, 2, JobDKOLesmomentenPerLeraar);
    if (!job.Datum.isValid())
        Builtinjobs::RaiseBadJobData(JobDKOLesmomentenPerLeraar);
    return job;
}

struct TMoment
{
    QVariant Eigen; // the line's own lesson moment
    // 0 means that no moment was found; the days that LeraarUitvoeren accepts for writing run from
    // 1 to 7.
    int Dag = 0;
    QTime Van;
    QTime Tot;
};

struct TLeraarLijn
{
    qint64 ID = 0;
    QVariant Leerling;
    QVariant Groep;
    QVariant Vak;
    QVariant Vestiging;
    // Empty for a line without a class, in which case Moment has no second place to look.
    QVariant Klas;
};

// The teacher's lines in this school that run on the date, by DKB_ID. The prepare step lists them,
// and the execute step uses the same map to decide which lines a row may change. A QHash keeps no
// order, so the ORDER BY does not reach the caller.
QHash<qint64, TLeraarLijn> LeraarLijnen(TEmbeddedSession& session, const TLeraarJob& job)
{
    QHash<qint64, TLeraarLijn> lijnen;
    QSqlQuery q = session.Exec(S("SELECT DKB_ID, IU_LEERLING_FK, DKV_ADMGROEP_FK, DKB_OFFICIEELVAK_FK, "
                                 "DKB_VESTIGINGSPLAATS_FK, DKB_KLAS_FK FROM DKOLOOPBAAN "
                                 "JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                                 "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
                                 "WHERE IU_SCHOOL_FK = :SC AND DKB_LEERKRACHT_FK = :PS "
                                 "AND DKB_VAN <= :DATUM AND DKB_TOT >= :DATUM ORDER BY DKB_ID"),
                               {{S("SC"), job.School}, {S("PS"), job.Leerkracht}, {S("DATUM"), job.Datum}});
    while (q.next()) {
        TLeraarLijn lijn;
        lijn.ID = q.value(0).toLongLong();
        lijn.Leerling = IntOf(q.value(1));
        lijn.Groep = IntOf(q.value(2));
        lijn.Vak = IntOf(q.value(3));
        lijn.Vestiging = IntOf(q.value(4));
        lijn.Klas = IntOf(q.value(5));
        lijnen.insert(lijn.ID, lijn);
    }
    return lijnen;
}

// The line's first own lesson moment, else its class's first.
TMoment Moment(TEmbeddedSession& session, const TLeraarLijn& lijn)
{
    TMoment moment;
    QSqlQuery eigen = session.Exec(S("SELECT DLL_ID, DLL_DAG, DLL_VAN, DLL_TOT FROM DKOLOOPBAANLESMOMENT "
                                     "WHERE DLL_DKOLOOPBAAN_FK = :ID ORDER BY DLL_DAG, DLL_VAN, DLL_ID"),
                                   {{S("ID"), lijn.ID}});
    // Eigen is filled on this path alone. It tells LeraarUitvoeren that the line has a record of
    // its own to update.
    if (eigen.next()) {
        moment.Eigen = IntOf(eigen.value(0));
        moment.Dag = eigen.value(1).toInt();
        moment.Van = TijdVan(eigen.value(2));
        moment.Tot = TijdVan(eigen.value(3));
        return moment;
    }
    // With no own moment and no class, the result keeps day 0 and two invalid times.
    if (lijn.Klas.isNull())
        return moment;
    QSqlQuery klas = session.Exec(S("SELECT DKM_DAG, DKM_VAN, DKM_TOT FROM DKOKLASMOMENT WHERE DKM_KLAS_FK = :KL "
                                    "ORDER BY DKM_DAG, DKM_VAN, DKM_ID"),
                                  {{S("KL"), lijn.Klas}});
    // Eigen stays empty because this record belongs to the class and not to the line. A changed
    // time must therefore become a new moment of the line, or it would shift the lesson for the
    // whole class.
    if (klas.next()) {
        moment.Dag = klas.value(0).toInt();
        moment.Van = TijdVan(klas.value(1));
        moment.Tot = TijdVan(klas.value(2));
    }
    return moment;
}

// Writes one row per course line, with the moment that Moment picks. Further moments of the same
// line do not appear in the list.
void LeraarVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRightsLesmomenten), urRead);
    const TLeraarJob job = LeesLeraar(jobData);
    Wis(session, JobDKOLesmomentenPerLeraar, jobID);
    const QHash<qint64, TLeraarLijn> lijnen = LeraarLijnen(session, job);
    // Sorting the keys gives the rows a fixed order by line id, which the hash itself does not
    // offer.
    QList<qint64> ids = lijnen.keys();
    std::sort(ids.begin(), ids.end());
    for (const qint64 id : std::as_const(ids)) {
        const TLeraarLijn& lijn = lijnen[id];
        const TMoment moment = Moment(session, lijn);
        // Day 0 is written as empty. Read back it becomes 0 again, so an untouched row without a
        // moment compares as unchanged in LeraarUitvoeren.
        session.InsertJobRow(JobDKOLesmomentenPerLeraar, jobID, 0,
                             {{S("J_INTEGER1"), lijn.ID},
                              {S("J_INTEGER2"), lijn.Leerling},
                              {S("J_INTEGER3"), lijn.Groep},
                              {S("J_INTEGER4"), lijn.Vak},
                              {S("J_INTEGER5"), lijn.Vestiging},
                              {S("J_INTEGER6"), moment.Dag > 0 ? QVariant(moment.Dag) : QVariant()},
                              {S("J_INTEGER7"), moment.Eigen},
                              {S("J_TIME1"), Tijdstip(moment.Van)},
                              {S("J_TIME2"), Tijdstip(moment.Tot)},
                              {S("J_BOOLEAN1"), S("-")}});
    }
}

// Compares each prepared row with the present state of its line and writes the differences.
// J_BOOLEAN1 is not consulted: a row counts as changed when its location, day or times differ.
TJobResult LeraarUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRightsLesmomenten), urEdit);
    const TLeraarJob job = LeesLeraar(jobData);
    // Queried again and not taken from the prepared rows, so a line that has since gone to another
    // teacher, or no longer runs on the date, is missing here and its row is refused below.
    const QHash<qint64, TLeraarLijn> lijnen = LeraarLijnen(session, job);
    QSqlQuery rijen = session.Exec(S("SELECT J_ID, J_INTEGER1, J_INTEGER5, J_INTEGER6, J_TIME1, J_TIME2 FROM JOBDATA "
                                     "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE ORDER BY J_ID"),
                                   {{S("JOBID"), jobID}, {S("JOBTYPE"), JobDKOLesmomentenPerLeraar}});
    struct TRij
    {
        qint64 ID;
        qint64 Lijn;
        QVariant Vestiging;
        int Dag;
        QTime Van;
        QTime Tot;
    };
    // The rows are copied into a list first, so the query on JOBDATA has been read to its end
    // before the updates begin.
    QList<TRij> lijst;
    while (rijen.next())
        lijst.append({rijen.value(0).toLongLong(), rijen.value(1).toLongLong(), IntOf(rijen.value(2)),
                      rijen.value(3).toInt(), TijdVan(rijen.value(4)), TijdVan(rijen.value(5))});
    const QString gebruiker = session.UserName();
    const QDateTime nu = QDateTime::currentDateTime();
    for (const TRij& rij : std::as_const(lijst)) {
        // The line id comes from the job row, so it is looked up among this teacher's lines before
        // anything is written for that row.
        const auto gevonden = lijnen.constFind(rij.Lijn);
        if (gevonden == lijnen.constEnd())
            Qumoutils::RaiseServerError(S("De rij %1 hoort niet bij de lessen van deze leerkracht.").arg(rij.ID));
        const TLeraarLijn& lijn = *gevonden;
        // The location is stored on the course line and not on its moment. This must stand before
        // the continue below, or a row where only the location changed would be skipped. Both
        // sides went through IntOf, so empty equals empty.
        if (rij.Vestiging != lijn.Vestiging)
            session.Exec(S("UPDATE DKOLOOPBAAN SET DKB_VESTIGINGSPLAATS_FK = :VP, DKB_VERANDERDDOOR = :DOOR, "
                           "DKB_VERANDERDOP = :OP WHERE DKB_ID = :ID"),
                         {{S("VP"), rij.Vestiging}, {S("DOOR"), gebruiker}, {S("OP"), nu}, {S("ID"), lijn.ID}});
        const TMoment moment = Moment(session, lijn);
        // Also true for a row without a moment, with day 0 and two invalid times on both sides. It
        // has to come before the check on the day, which would refuse that untouched row.
        if (rij.Dag == moment.Dag && rij.Van == moment.Van && rij.Tot == moment.Tot)
            continue;
        if (rij.Dag < 1 || rij.Dag > 7)
            Qumoutils::RaiseServerError(S("De lesdag van rij %1 ontbreekt.").arg(rij.ID));
        // The order is checked when both times are there, so a row with one time or none gets past
        // this point. An end equal to the start is refused: 16:00 to 16:00 fails, 16:00 to 16:01
        // passes.
        if (rij.Van.isValid() && rij.Tot.isValid() && rij.Tot <= rij.Van)
            Qumoutils::RaiseServerError(S("Het einduur moet na het beginuur komen."));
        const TParamValues waarden{{S("DAG"), rij.Dag}, {S("VAN"), Tijdstip(rij.Van)}, {S("TOT"), Tijdstip(rij.Tot)},
                                   {S("DOOR"), gebruiker}, {S("OP"), nu}, {S("LIJN"), lijn.ID}};
        // Decides between changing the line's own moment and giving it one. Both statements share
        // the values above and differ in where the id comes from.
        if (!moment.Eigen.isNull()) {
            TParamValues params = waarden;
            params.append({S("ID"), moment.Eigen});
            // The condition on the line next to the id keeps the update within the line that was
            // checked above.
            session.Exec(S("UPDATE DKOLOOPBAANLESMOMENT SET DLL_DAG = :DAG, DLL_VAN = :VAN, DLL_TOT = :TOT, "
                           "DLL_VERANDERDDOOR = :DOOR, DLL_VERANDERDOP = :OP "
                           "WHERE DLL_ID = :ID AND DLL_DKOLOOPBAAN_FK = :LIJN"),
                         params);
        } else {
            TParamValues params = waarden;
            // The line had no moment of its own until now. Say its class meets from 16:00 to 17:00
            // and the row says 17:00 to 18:00: the class keeps its time, and Moment will find the
            // new record first, so later changes to the class moment no longer show for this line.
            params.append({S("ID"), session.NextGeneratorValue(S("GEN_DKOLOOPBAANLESMOMENT"))});
            session.Exec(S("INSERT INTO DKOLOOPBAANLESMOMENT (DLL_ID, DLL_DKOLOOPBAAN_FK, DLL_DAG, DLL_VAN, DLL_TOT, "
                           "DLL_VERANDERDDOOR, DLL_VERANDERDOP) VALUES (:ID, :LIJN, :DAG, :VAN, :TOT, :DOOR, :OP)"),
                         params);
        }
    }
    return {};
}

// --- job 410

struct TWisselJob
{
    int School = -1;
    // Has a different role in each step: when preparing, the teacher whose lessons are listed;
    // when executing, the teacher who takes them over.
    int Leerkracht = -1;
    QDate Datum;
    // Whether the evaluation sheets change teacher along with the lessons; the prepare step does
    // not use it.
    bool Fiches = false;
};

// Demands exactly four values, a valid date and a positive teacher id, in both steps.
TWisselJob LeesWissel(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        Builtinjobs::RaiseBadJobData(JobDKONietKlassikaleLessen);
    TWisselJob job;
    job.School = Builtinjobs::JobInt(data, 0, JobDKONietKlassikaleLessen);
    job.Leerkracht = Builtinjobs::JobInt(data, 1, JobDKONietKlassikaleLessen);
    job.Datum = Builtinjobs::DateOf(data.at(2));
    const QVariant fiches = data.at(3);
    // A text counts as true only when it is "+". Texts go their own way because toBool would read
    // "-" as true, being neither empty, "0" nor "false".
    job.Fiches = fiches.metaType().id() == QMetaType::QString ? fiches.toString() == S("+") : fiches.toBool();
    if (!job.Datum.isValid() || job.Leerkracht <= 0)
        Builtinjobs::RaiseBadJobData(JobDKONietKlassikaleLessen);
    return job;
}

void WisselVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRightsNietKlassikaal), urRead);
    const TWisselJob job = LeesWissel(jobData);
    Wis(session, JobDKONietKlassikaleLessen, jobID);
    // There is no condition on DKB_VAN, so a lesson that has yet to begin is listed as well; one
    // that ended before the date is not.
    QSqlQuery q = session.Exec(S("SELECT DKB_ID, IU_LEERLING_FK, DKB_INGERICHTVAK_FK, DKV_ADMGROEP_FK "
                                 "FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                                 "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
                                 "WHERE DKB_KLAS_FK IS NULL AND IU_SCHOOL_FK = :SC AND DKB_LEERKRACHT_FK = :PS "
                                 "AND DKB_TOT >= :DATUM ORDER BY DKB_ID"),
                               {{S("SC"), job.School}, {S("PS"), job.Leerkracht}, {S("DATUM"), job.Datum}});
    // J_INTEGER5 records the present teacher, because the job data of the execute step names the
    // new one. J_BOOLEAN1 starts at "-", so a row takes part only after it has been ticked.
    QList<TParamValues> rijen;
    while (q.next())
        rijen.append({{S("J_INTEGER1"), IntOf(q.value(0))},
                      {S("J_INTEGER2"), IntOf(q.value(1))},
                      {S("J_INTEGER3"), IntOf(q.value(2))},
                      {S("J_INTEGER4"), IntOf(q.value(3))},
                      {S("J_INTEGER5"), job.Leerkracht},
                      {S("J_BOOLEAN1"), S("-")}});
    for (const TParamValues& rij : std::as_const(rijen))
        session.InsertJobRow(JobDKONietKlassikaleLessen, jobID, 0, rij);
}

// A copy of the line from the date with the new teacher; the line itself
// ends the day before. Its own lesson moments go along.
void Splits(TEmbeddedSession& session, qint64 lijn, int leerkracht, const QDate& datum, const QString& gebruiker,
            const QDateTime& nu)
{
    QSqlQuery oud = session.Exec(S("SELECT * FROM DKOLOOPBAAN WHERE DKB_ID = :ID"), {{S("ID"), lijn}});
    // Nothing is written when the line is not there; WisselUitvoeren has found it just before the
    // call.
    if (!oud.next())
        return;
    const QSqlRecord record = oud.record();
    // Drawn before the copy is built, since the new line and the copies of its moments both need
    // this key.
    const qint64 nieuw = session.NextGeneratorValue(S("GEN_DKOLOOPBAAN"));
    QStringList kolommen;
    QStringList waarden;
    TParamValues params;
    // Goes through the columns the query returns, so the copy also takes along those not named
    // here. DKB_TOT is one of them: a line from 1 September to 30 June, split on 15 January, gives
    // a copy from 15 January to 30 June.
    for (int i = 0; i < record.count(); ++i) {
        // Upper case makes the comparisons below independent of how the driver spells the column
        // names.
        const QString kolom = record.fieldName(i).toUpper();
        QVariant waarde = oud.value(i);
        if (kolom == S("DKB_ID"))
            waarde = nieuw;
        else if (kolom == S("DKB_VAN"))
            waarde = datum;
        else if (kolom == S("DKB_LEERKRACHT_FK"))
            waarde = leerkracht;
        else if (kolom == S("DKB_VERANDERDDOOR"))
            waarde = gebruiker;
        else if (kolom == S("DKB_VERANDERDOP"))
            waarde = nu;
        kolommen << kolom;
        // Parameters are named after the column's position, P0, P1 and so on, which keeps columns,
        // placeholders and values in step.
        waarden << S(":P%1").arg(i);
        params.append({S("P%1").arg(i), waarde});
    }
    session.Exec(S("INSERT INTO DKOLOOPBAAN (%1) VALUES (%2)").arg(kolommen.join(S(", ")), waarden.join(S(", "))),
                 params);
    // The day before the date keeps the two lines from overlapping: in the example the old one
    // ends on 14 January. The copy has already taken the old end date, which this statement
    // overwrites.
    session.Exec(S("UPDATE DKOLOOPBAAN SET DKB_TOT = :TOT, DKB_VERANDERDDOOR = :DOOR, DKB_VERANDERDOP = :OP "
                   "WHERE DKB_ID = :ID"),
                 {{S("TOT"), datum.addDays(-1)}, {S("DOOR"), gebruiker}, {S("OP"), nu}, {S("ID"), lijn}});
    // The moments of the old line stay where they are, as it still covers the time before the
    // date. Day and times are passed on as they were read, without TijdVan, and the room goes
    // along.
    QSqlQuery momenten = session.Exec(S("SELECT DLL_DAG, DLL_VAN, DLL_TOT, DLL_LOKAAL_FK FROM DKOLOOPBAANLESMOMENT "
                                        "WHERE DLL_DKOLOOPBAAN_FK = :ID ORDER BY DLL_ID"),
                                      {{S("ID"), lijn}});
    QList<TParamValues> kopieen;
    while (momenten.next())
        kopieen.append({{S("LIJN"), nieuw},
                        {S("DAG"), momenten.value(0)},
                        {S("VAN"), momenten.value(1)},
                        {S("TOT"), momenten.value(2)},
                        {S("LK"), IntOf(momenten.value(3))},
                        {S("DOOR"), gebruiker},
                        {S("OP"), nu}});
    // Runs after the moments have been read to the end, as it inserts into the table they come
    // from. Each copy gets a key of its own.
    for (TParamValues& kopie : kopieen) {
        kopie.append({S("ID"), session.NextGeneratorValue(S("GEN_DKOLOOPBAANLESMOMENT"))});
        session.Exec(S("INSERT INTO DKOLOOPBAANLESMOMENT (DLL_ID, DLL_DKOLOOPBAAN_FK, DLL_DAG, DLL_VAN, DLL_TOT, "
                       "DLL_LOKAAL_FK, DLL_VERANDERDDOOR, DLL_VERANDERDOP) "
                       "VALUES (:ID, :LIJN, :DAG, :VAN, :TOT, :LK, :DOOR, :OP)"),
                     kopie);
    }
}

// Gives the ticked lessons to the teacher named in the job data. A lesson already under way is
// divided at the date, so its earlier part stays with the old teacher; one that has yet to start
// changes hands as a whole.
TJobResult WisselUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRightsNietKlassikaal), urEdit);
    const TWisselJob job = LeesWissel(jobData);
    {
        // Checked once, ahead of the writes, so that lessons are not given to a teacher id without
        // a record.
        QSqlQuery bestaat = session.Exec(S("SELECT 1 FROM PERSONEEL WHERE PS_ID = :PS"), {{S("PS"), job.Leerkracht}});
        if (!bestaat.next())
            Qumoutils::RaiseServerError(S("De leerkracht %1 bestaat niet.").arg(job.Leerkracht));
    }
    struct TRij
    {
        qint64 Lijn;
        // The teacher at the time of preparing, from J_INTEGER5.
        int Oud;
    };
    QList<TRij> aangevinkt;
    {
        // Read to the end before the loop below starts to write.
        QSqlQuery rijen = session.Exec(S("SELECT J_INTEGER1, J_INTEGER5 FROM JOBDATA WHERE J_JOBID = :JOBID AND "
                                         "J_JOBTYPE = :JOBTYPE AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                       {{S("JOBID"), jobID}, {S("JOBTYPE"), JobDKONietKlassikaleLessen}});
        while (rijen.next())
            aangevinkt.append({rijen.value(0).toLongLong(), rijen.value(1).toInt()});
    }
    const QString gebruiker = session.UserName();
    const QDateTime nu = QDateTime::currentDateTime();
    for (const TRij& rij : std::as_const(aangevinkt)) {
        // Only a line the preparation listed: without a class, of the school,
        // of the teacher it had then, running on or after the date.
        QSqlQuery lijn = session.Exec(S("SELECT DKB_VAN, DKB_DKOVERIFICATIE_FK, DKB_INGERICHTVAK_FK "
                                        "FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
                                        "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
                                        "WHERE DKB_ID = :ID AND DKB_KLAS_FK IS NULL AND IU_SCHOOL_FK = :SC "
                                        "AND DKB_LEERKRACHT_FK = :OUD AND DKB_TOT >= :DATUM"),
                                      {{S("ID"), rij.Lijn}, {S("SC"), job.School}, {S("OUD"), rij.Oud},
                                       {S("DATUM"), job.Datum}});
        // This also stops a line that is ticked twice, and a second run over the same rows. Once
        // handed over, the line has another teacher or ends before the date, so the query no
        // longer finds it under the old one.
        if (!lijn.next())
            Qumoutils::RaiseServerError(S("De les %1 hoort niet bij de niet-klassikale lessen van deze leerkracht.")
                                            .arg(rij.Lijn));
        // Without this, a row that already has the right teacher would be split into two lines
        // with that same teacher.
        if (rij.Oud == job.Leerkracht)
            continue;
        const QDate van = Builtinjobs::DateOf(lijn.value(0));
        const QVariant optie = lijn.value(1);
        const QVariant vak = lijn.value(2);
        // Splitting needs at least one day before the date. A line that starts on 15 January with
        // 15 January as the date would leave an old part ending on 14 January, before its own
        // start, so it is updated in place. A line without a valid start date is treated the same
        // way.
        if (van.isValid() && van < job.Datum)
            Splits(session, rij.Lijn, job.Leerkracht, job.Datum, gebruiker, nu);
        else
            session.Exec(S("UPDATE DKOLOOPBAAN SET DKB_LEERKRACHT_FK = :PS, DKB_VERANDERDDOOR = :DOOR, "
                           "DKB_VERANDERDOP = :OP WHERE DKB_ID = :ID"),
                         {{S("PS"), job.Leerkracht}, {S("DOOR"), gebruiker}, {S("OP"), nu}, {S("ID"), rij.Lijn}});
        // The sheets are found by option, subject and old teacher, with the values read before the
        // line was changed. The date plays no part in this condition.
        if (job.Fiches)
            session.Exec(S("UPDATE DKOEVALUATIEFICHE SET DEF_LEERKRACHT_FK = :PS, DEF_VERANDERDDOOR = :DOOR, "
                           "DEF_VERANDERDOP = :OP WHERE DEF_DKOVERIFICATIE_FK = :DKV AND DEF_INGERICHTVAK_FK = :IV "
                           "AND DEF_LEERKRACHT_FK = :OUD"),
                         {{S("PS"), job.Leerkracht}, {S("DOOR"), gebruiker}, {S("OP"), nu}, {S("DKV"), optie},
                          {S("IV"), vak}, {S("OUD"), rij.Oud}});
    }
    return {};
}

// Registers a pair of steps for one job type. Clean does nothing, so the JOBDATA rows are not
// removed through this handler; Wis clears them when the same id is prepared again.
void Registreer(TEmbeddedServer& server, int jobType, TServerJobHandler::TStep prepare,
                TServerJobHandler::TExecute execute)
{
    TServerJobHandler handler;
    handler.Prepare = std::move(prepare);
    handler.Execute = std::move(execute);
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    // Each step checks the right of its screen itself.
    handler.RightsKey = S("*");
    server.RegisterJobHandler(jobType, std::move(handler));
}

} // namespace

// Because Registreer sets no specific right, a step added here must begin with its own
// RequireRight, as the present ones do: urRead when preparing, urEdit when executing.
void RegisterDkouurroosterJobs(TEmbeddedServer& server)
{
    Registreer(server, JobDKOUurrooster, UurroosterVoorbereiden, UurroosterUitvoeren);
    Registreer(server, JobDKOLesmomentenPerLeraar, LeraarVoorbereiden, LeraarUitvoeren);
    Registreer(server, JobDKONietKlassikaleLessen, WisselVoorbereiden, WisselUitvoeren);
}

} // namespace Dkouurroosterjobs
