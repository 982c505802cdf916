/*
 * Selects the option enrolments of a school on a date by a list of 24 positional values and adds
 * them to the list of a job. Selectie builds the SQL text and its bound parameters side by side,
 * and tests the age in code on the rows that come back. Selecteer, the job handler, checks the
 * rights, runs the selection, empties the list if asked and inserts the options that are not in it
 * yet. A numeric criterion that is negative or unreadable adds no condition.
 */
#include "Dkoselectiejobs.h"

#include "Builtinjobs.h"
#include "pupils/Dkocommon.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QTime>

#include <cmath>

namespace Dkoselectiejobs {

namespace {

// The screens that run the selection.
const char* const cRechten[] = {"TDKOLeerlingVerificatieForm", "TDKOLeerlingSelectieExportForm",
                                "TDKOLeerlingSelectieForm"};

// Gives -1 for a missing element and for empty or non-numeric text. The callers treat a negative
// id as a criterion that was not given.
int Int(const QVariantList& data, int index)
{
    const QVariant v = data.value(index);
    bool ok = false;
    const int i = v.toInt(&ok);
    return ok ? i : -1;
}

// Reads ids from comma-separated text: "3, x,,7" gives 3 and 7. If nothing readable remains the
// list is empty, and InLijst then adds no condition.
QList<int> IdLijst(const QVariant& value)
{
    QList<int> ids;
    for (const QString& deel : value.toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = deel.trimmed().toInt(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

// " AND column IN (:P0, :P1)" with the ids bound; nothing for no ids.
QString InLijst(const QString& kolom, const QString& prefix, const QList<int>& ids, TParamValues& params)
{
    if (ids.isEmpty())
        return QString();
    QStringList namen;
    for (int i = 0; i < ids.size(); ++i) {
        // Names are the prefix plus the position (FIN0, FIN1). All conditions share one parameter
        // list, so each call within a statement needs a prefix of its own.
        const QString naam = S("%1%2").arg(prefix).arg(i);
        namen << S(":") + naam;
        params.append({naam, ids.at(i)});
    }
    // The text starts with " AND ", five characters that LesmomentConditie cuts off again; a
    // change to this start must be made there too.
    return S(" AND %1 IN (%2)").arg(kolom, namen.join(S(", ")));
}

// The time of day of a criterion (a fraction of a day, or a date-time) or
// of a stored lesson moment (a date-time of which the time counts); an
// invalid time for none. Midnight, sent as 0, means no time.
QTime TijdVan(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime().time();
    case QMetaType::QTime:
        return value.toTime();
    // Text is tried as a date-time and then as a bare time. Text that is neither gives an invalid
    // time and is not tried as a number.
    case QMetaType::QString: {
        const QString tekst = value.toString();
        const QDateTime dt = QDateTime::fromString(tekst, Qt::ISODateWithMs);
        if (dt.isValid())
            return dt.time();
        return QTime::fromString(tekst, Qt::ISODateWithMs);
    }
    default:
        break;
    }
    bool ok = false;
    const double fractie = value.toDouble(&ok);
    if (!ok || fractie <= 0)
        return {};
    // Whole days are dropped: 45000.75 keeps 0.75, which is 64800000 ms or 18:00. The modulo
    // catches a fraction so close to 1 that it rounds up to 86400000, which is no valid time of
    // day, and makes it midnight.
    const double dag = fractie - std::floor(fractie);
    return QTime::fromMSecsSinceStartOfDay(int(std::lround(dag * 86400000.0)) % 86400000);
}

// The lesson-day criterion as a condition on a course line: the line has
// a moment of its own on that day, or, having none of its own, its class
// has one. With a time from (until) the moment starts at or after it (ends
// at or before it). The moments are judged here rather than in SQL, as the
// two databases keep times of day differently.
QString LesmomentConditie(TEmbeddedSession& session, int dag, const QTime& van, const QTime& tot,
                          TParamValues& params)
{
    // A bound that is set rejects a moment lacking the time it is compared with. With neither
    // bound set, every moment of the day passes.
    const auto past = [&](const QVariant& begin, const QVariant& einde) {
        const QTime b = TijdVan(begin);
        const QTime e = TijdVan(einde);
        if (van.isValid() && (!b.isValid() || b < van))
            return false;
        if (tot.isValid() && (!e.isValid() || e > tot))
            return false;
        return true;
    };
    // These reads are not limited to the school or the date; the query in which the condition ends
    // up does that.
    QList<int> lijnen;
    QSqlQuery eigen = session.Exec(
        S("SELECT DLL_DKOLOOPBAAN_FK, DLL_VAN, DLL_TOT FROM DKOLOOPBAANLESMOMENT WHERE DLL_DAG = :DAG"),
        {{S("DAG"), dag}});
    while (eigen.next())
        if (past(eigen.value(1), eigen.value(2)))
            lijnen << eigen.value(0).toInt();
    QList<int> klassen;
    QSqlQuery klas = session.Exec(S("SELECT DKM_KLAS_FK, DKM_VAN, DKM_TOT FROM DKOKLASMOMENT WHERE DKM_DAG = :DAG"),
                                  {{S("DAG"), dag}});
    while (klas.next())
        if (past(klas.value(1), klas.value(2)))
            klassen << klas.value(0).toInt();
    QStringList delen;
    // The leading " AND " is cut off so that the two parts can be joined with OR.
    if (!lijnen.isEmpty())
        delen << InLijst(S("DKB_ID"), S("LM"), lijnen, params).mid(5);
    // The NOT EXISTS looks at moments on any day: a line with its own moment on day 2 is not found
    // through its class's moment on day 1.
    if (!klassen.isEmpty())
        delen << S("(") + InLijst(S("DKB_KLAS_FK"), S("KM"), klassen, params).mid(5)
                     + S(" AND NOT EXISTS (SELECT 1 FROM DKOLOOPBAANLESMOMENT WHERE DLL_DKOLOOPBAAN_FK = DKB_ID))");
    // A day was asked for and nothing fits, so nothing may be selected. An empty text here would
    // drop the criterion and let every line through.
    if (delen.isEmpty())
        return S(" AND 1 = 0");
    return S(" AND (") + delen.join(S(" OR ")) + S(")");
}

// The read right of any one of the three screens is enough. The registration takes a single key,
// so it passes "*" and the handler calls this itself.
void RequireSelectieRecht(TEmbeddedSession& session)
{
    for (const char* key : cRechten)
        if ((session.UserRights(S(key)) & urRead) != 0)
            return;
    Qumoutils::RaiseServerError(S("Onvoldoende rechten om leerlingen te selecteren"));
}

} // namespace

// Element 3 may arrive as a boolean or as a number. Anything but a boolean keeps the list only if
// it reads as 0; a missing or unreadable value becomes -1 and empties it.
bool LijstLeegmaken(const QVariantList& data)
{
    const QVariant leeg = data.value(3);
    return leeg.typeId() == QMetaType::Bool ? leeg.toBool() : Int(data, 3) != 0;
}

// Does not check rights, so the caller has to. jobType serves only to name the job in the error
// for bad data.
QList<TSelectieRij> Selectie(TEmbeddedSession& session, const QVariantList& data, int jobType)
{
    // The fixed size is what allows the data.at calls below to go without bounds checks.
    if (data.size() != 24)
        Builtinjobs::RaiseBadJobData(jobType);
    const int school = Int(data, 0);
    const QDate datum = Builtinjobs::DateOf(data.at(1));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(jobType);

    TParamValues params{{S("SC"), school}, {S("DATUM"), datum}};
    // The LEFT JOIN keeps enrolments without a DKOINUIT row; their DIU is null.
    QString sql = S("SELECT IU_LEERLING_FK, IU_ID, DKV_ID, DIU_ID, LL_GEBOORTEDATUM FROM DKOVERIFICATIE "
                    "JOIN INUIT ON IU_ID = DKV_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                    "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK LEFT JOIN DKOINUIT ON DIU_INUIT_FK = IU_ID "
                    "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM");
    // Criteria of the option's administrative group and of the option.
    const struct
    {
        int Index;
        const char* Kolom;
    } groep[] = {{4, "AG_DKOGRAAD_FKP"}, {5, "DKV_ADMGROEP_FK"},       {6, "AG_LEERJAAR_FKP"},
                 {7, "AG_DKOSECTIE_FKP"}, {9, "AG_DKOOPTIE_FKP"},      {17, "AG_DKODOMEIN_FKP"},
                 {23, "AG_DKOSTUDIERICHTING_FKP"}};
    for (const auto& g : groep) {
        const int id = Int(data, g.Index);
        if (id < 0)
            continue;
        // Parameters are named after the element's index (C4, C17), which keeps them unique across
        // this table and the one for the course lines.
        const QString naam = S("C%1").arg(g.Index);
        sql += S(" AND %1 = :%2").arg(S(g.Kolom), naam);
        params.append({naam, id});
    }
    sql += InLijst(S("DKV_FINANCIERBAARHEID_FKP"), S("FIN"), IdLijst(data.at(16)), params);
    // Criteria of the option's course lines.
    QString lijn;
    const struct
    {
        int Index;
        const char* Kolom;
    } lijnen[] = {{8, "DKB_VESTIGINGSPLAATS_FK"}, {10, "DKB_INGERICHTVAK_FK"}, {11, "DKB_LEERKRACHT_FK"},
                  {12, "DKB_KLAS_FK"}};
    for (const auto& l : lijnen) {
        const int id = Int(data, l.Index);
        if (id < 0)
            continue;
        const QString naam = S("C%1").arg(l.Index);
        lijn += S(" AND %1 = :%2").arg(S(l.Kolom), naam);
        params.append({naam, id});
    }
    lijn += InLijst(S("DKB_VRIJSTELLING_FKP"), S("VS"), IdLijst(data.at(18)), params);
    // Any other day adds no condition, and the two times are then ignored as well.
    if (const int dag = Int(data, 13); dag >= 1 && dag <= 7)
        lijn += LesmomentConditie(session, dag, TijdVan(data.at(14)), TijdVan(data.at(15)), params);
    // One EXISTS holds all line criteria, so a single course line must meet them together: the
    // teacher on one line and the class on another do not match. Without line criteria, options
    // without course lines are selected too.
    if (!lijn.isEmpty())
        sql += S(" AND EXISTS (SELECT 1 FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK = DKV_ID") + lijn + S(")");
    if (const int korting = Int(data, 20); korting >= 0) {
        sql += S(" AND EXISTS (SELECT 1 FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = DIU_ID AND DKT_ATTEST_FKP = :KORTING)");
        params.append({S("KORTING"), korting});
    }
    // The order matters to Selecteer: with one option per pupil, the first by DKV_FLAGS and DKV_ID
    // is the one kept.
    sql += S(" ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_LEERLING_FK, DKV_FLAGS, DKV_ID");

    const int vanaf = Int(data, 21);
    const int tot = Int(data, 22);
    QList<TSelectieRij> rijen;
    QSqlQuery q = session.Exec(sql, params);
    while (q.next()) {
        const QDate geboren = Builtinjobs::DateOf(q.value(4));
        // The age counts only if both bounds are given, and both are inclusive. An unknown birth
        // date gives -1, which is below any lower bound of 0 or more, so that pupil is left out.
        if (vanaf >= 0 && tot >= 0) {
            const int leeftijd = geboren.isValid() ? Dkocommon::GetLeeftijdOp3112(geboren, datum) : -1;
            if (leeftijd < vanaf || leeftijd > tot)
                continue;
        }
        rijen << TSelectieRij{q.value(0), q.value(1), q.value(2), q.value(3)};
    }
    return rijen;
}

namespace {

TJobResult Selecteer(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 24)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingSelectie);
    RequireSelectieRecht(session);
    const bool uniek = Int(data, 2) == 1;
    // Runs before the list is emptied, so that bad job data raises its error while the old rows
    // are still there.
    const QList<TSelectieRij> gevonden = Selectie(session, data, JobDKOLeerlingSelectie);
    if (LijstLeegmaken(data))
        Builtinjobs::ClearJobRows(session, JobDKOLeerlingSelectie, jobID);
    // Filled from the rows still in the list, so that a run which does not empty it adds to it
    // without doubles.
    QSet<int> opties;
    QSet<int> leerlingen;
    QSqlQuery bestaand = session.Exec(
        S("SELECT J_INTEGER1, J_INTEGER3 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE"),
        {{S("JOBID"), jobID}, {S("JOBTYPE"), JobDKOLeerlingSelectie}});
    while (bestaand.next()) {
        leerlingen.insert(bestaand.value(0).toInt());
        opties.insert(bestaand.value(1).toInt());
    }
    QList<TSelectieRij> rijen;
    for (const TSelectieRij& rij : gevonden) {
        const int leerling = rij.LL.toInt();
        const int optie = rij.DKV.toInt();
        // With options 11 and 12 of one pupil, both are added normally, but only 11 when uniek is
        // set, and neither if the pupil is already listed. The option test also drops an option
        // that the joins return twice.
        if (opties.contains(optie) || (uniek && leerlingen.contains(leerling)))
            continue;
        opties.insert(optie);
        leerlingen.insert(leerling);
        rijen << rij;
    }
    for (const TSelectieRij& rij : std::as_const(rijen))
        session.InsertJobRow(JobDKOLeerlingSelectie, jobID, 0,
                             {{S("J_INTEGER1"), rij.LL}, {S("J_INTEGER2"), rij.IU}, {S("J_INTEGER3"), rij.DKV},
                              {S("J_INTEGER4"), rij.DIU}});
    return {};
}

} // namespace

void RegisterDkoselectieJobs(TEmbeddedServer& server)
{
    // Clean removes nothing itself; a later run that does not empty the list builds on the rows it
    // finds.
    server.RegisterJobHandler(
        JobDKOLeerlingSelectie,
        {.Execute = Selecteer, .Clean = [](TEmbeddedSession&, int, const QVariant&) {}, .RightsKey = S("*")});
}

} // namespace Dkoselectiejobs
