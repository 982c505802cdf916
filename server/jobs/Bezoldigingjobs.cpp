/*
 * Enters the same payment for a group of staff in two steps. Prepare writes one proposal row per
 * contract in service on a reference date, filled with the amounts and dates of the job data and
 * marked "-". Execute reads back the rows that carry "+" by then and inserts a
 * PERSONEELBEZOLDIGING record for each. The job rows are the link between the two: Execute takes
 * amounts, dates and remark from them, and only the payment type from the job data.
 */
#include "jobs/Bezoldigingjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

#include <cmath>

namespace {

using Bezoldigingjobs::JobVergoedingInGroep;

// The job data are positional, so the length is checked exactly; every fixed index used below
// stays under this number.
constexpr int cAantalWaarden = 20;

// Marked noreturn because callers carry on after a failed check as if the value were good.
[[noreturn]] void OngeldigeGegevens()
{
    Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobVergoedingInGroep});
}

// Both steps go through this check first, so they can use at() without testing the length again.
QVariantList Gegevens(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != cAantalWaarden)
        OngeldigeGegevens();
    return data;
}

// A date of the job data; 0, empty or no date: none.
QVariant Datum(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    // A number, or text that reads as one such as "0", stands for no date and must not reach
    // DateOf. Real date types are exempt from this test.
    bool number = false;
    value.toString().toDouble(&number);
    if (number && value.typeId() != QMetaType::QDate && value.typeId() != QMetaType::QDateTime)
        return {};
    const QDate date = Builtinjobs::DateOf(value);
    // An empty QVariant is handed on as null, so a missing date is stored as null.
    return date.isValid() ? QVariant(date) : QVariant();
}

double Getal(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

void PrepareVergoedingInGroep(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData);
    bool isOk = false;
    const int isID = data.at(0).toInt(&isOk);
    if (!isOk)
        OngeldigeGegevens();
    const QVariant begin = Datum(data.at(15));
    const QVariant einde = Datum(data.at(16));
    const QVariant betaald = Datum(data.at(8));
    // Decides who is in service: the start of the payment, else the date paid, else today.
    QDate peildatum = begin.isValid() ? begin.toDate() : betaald.isValid() ? betaald.toDate() : QDate::currentDate();
    // Drops the proposals of an earlier Prepare of this job, including their marks. It comes after
    // the checks, so bad job data leave the former rows alone.
    Builtinjobs::ClearJobRows(session, JobVergoedingInGroep, jobID);
    // Takes contracts with the institution itself, and those without an institution when they
    // belong to its school. A null contract date is open on that side. The rows are per contract,
    // so a member with two running contracts appears twice.
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT DV_ID, PS_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, PS_STAMBOEKNUMMER "
                       "FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
                       "JOIN INSTELLING ON IS_ID = :IS_ID "
                       "WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)) "
                       "  AND (DV_VAN IS NULL OR DV_VAN <= :DATUM) AND (DV_TOT IS NULL OR DV_TOT >= :DATUM) "
                       "ORDER BY PS_NAAMSORT, PS_VOORNAAMSORT, DV_ID"),
        {{QStringLiteral("IS_ID"), isID}, {QStringLiteral("DATUM"), peildatum}});
    QList<TParamValues> rows;
    // Every row gets the same proposed values; only the first six columns differ by contract. The
    // "-" at the end means not chosen, and such a row is ignored by Execute.
    while (q.next())
        rows.append({{QStringLiteral("J_INTEGER1"), q.value(0)},
                     {QStringLiteral("J_INTEGER2"), q.value(1)},
                     {QStringLiteral("J_SHORTTEXT1"), q.value(2)},
                     {QStringLiteral("J_LONGTEXT1"), q.value(3)},
                     {QStringLiteral("J_LONGTEXT2"), q.value(4)},
                     {QStringLiteral("J_TEXT1"), q.value(5)},
                     {QStringLiteral("J_FLOAT3"), Getal(data.at(13))},
                     {QStringLiteral("J_FLOAT2"), Getal(data.at(11))},
                     {QStringLiteral("J_INTEGER5"), data.at(12).toInt()},
                     {QStringLiteral("J_FLOAT1"), Getal(data.at(10))},
                     {QStringLiteral("J_FLOAT4"), Getal(data.at(17))},
                     {QStringLiteral("J_FLOAT5"), Getal(data.at(18))},
                     {QStringLiteral("J_DATE1"), betaald},
                     {QStringLiteral("J_LONGTEXT3"), data.at(14).toString().left(80)},
                     {QStringLiteral("J_DATE2"), begin},
                     {QStringLiteral("J_DATE3"), einde},
                     {QStringLiteral("J_BOOLEAN1"), QStringLiteral("-")}});
    for (const auto& row : std::as_const(rows))
        session.InsertJobRow(JobVergoedingInGroep, jobID, 0, row);
}

// Converts to the stored unit of ten-thousandths: 12.5 becomes 125000. Rounding instead of
// truncating keeps a value whose binary form lies just below the exact one from losing a unit.
qint64 Raw(const QVariant& value)
{
    return value.isNull() ? 0 : std::llround(value.toDouble() * 10000.0);
}

TJobResult ExecuteVergoedingInGroep(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData);
    bool typeOk = false;
    const qint64 type = data.at(7).toLongLong(&typeOk);
    if (!typeOk)
        OngeldigeGegevens();
    // The filter on P_TYPE makes the id of another kind of parameter fail as an unknown type
    // instead of being stored as a payment type.
    QSqlQuery t = session.Exec(QStringLiteral("SELECT P_CODE FROM PARMTAB WHERE P_ID = :ID AND P_TYPE = 'TPBZ'"),
                               {{QStringLiteral("ID"), type}});
    if (!t.next())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: onbekend type bezoldiging"), {JobVergoedingInGroep});
    // Only this type gets a PB_VERMELDING_FKP and the second and third amounts; for other types
    // these stay null.
    const bool keaw = t.value(0).toString().trimmed() == QLatin1String("KEAW");
    QVariant standaardVermelding;
    if (keaw) {
        // The fallback for contracts without an earlier entry. If code '0' does not exist, it
        // stays null.
        QSqlQuery v = session.Exec(QStringLiteral("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'KEAW' AND P_CODE = '0'"));
        if (v.next())
            standaardVermelding = v.value(0);
    }
    // The column order fixes the indexes used on row below: 0 contract, 1 unit price, 2 units, 3
    // days, 4 to 6 amounts, 7 date paid, 8 remark, 9 and 10 the period.
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT J_INTEGER1, J_FLOAT3, J_FLOAT2, J_INTEGER5, J_FLOAT1, J_FLOAT4, J_FLOAT5, J_DATE1, "
                       "J_LONGTEXT3, J_DATE2, J_DATE3 FROM JOBDATA "
                       "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
        {{QStringLiteral("JOBTYPE"), JobVergoedingInGroep}, {QStringLiteral("JOBID"), jobID}});
    // The chosen rows are copied first, so the lookups and inserts below do not run while this
    // result is still being read.
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < 11; ++i)
            row << q.value(i);
        rows << row;
    }
    for (const QVariantList& row : std::as_const(rows)) {
        const QDate van = Builtinjobs::DateOf(row.at(9));
        // Compared only when both dates are present, so an open period passes, as does one that
        // starts and ends on the same day.
        if (van.isValid() && Builtinjobs::DateOf(row.at(10)).isValid() && Builtinjobs::DateOf(row.at(10)) < van)
            Qumoutils::RaiseServerError(QStringLiteral("de \"Van\" datum (%s) moet voor de \"Tot\" datum (%s) liggen."),
                                        {van.toString(QStringLiteral("dd/MM/yyyy")),
                                         Builtinjobs::DateOf(row.at(10)).toString(QStringLiteral("dd/MM/yyyy"))});
        QVariant vermelding;
        if (keaw) {
            // The year of the start date, or the current year without one, limits the search for
            // an earlier PB_VERMELDING_FKP.
            const int jaar = (van.isValid() ? van : QDate::currentDate()).year();
            QSqlQuery v = session.Exec(
                QStringLiteral("SELECT MIN(PB_VERMELDING_FKP) FROM PERSONEELBEZOLDIGING "
                               "WHERE PB_DIENSTVERBAND_FK = :DV AND PB_TYPE_FKP = :TYPE AND PB_VERMELDING_FKP IS NOT NULL "
                               "  AND CAST(SUBSTR(CAST(PB_VAN AS VARCHAR(10)), 1, 4) AS INTEGER) = :JAAR"),
                {{QStringLiteral("DV"), row.at(0)}, {QStringLiteral("TYPE"), type}, {QStringLiteral("JAAR"), jaar}});
            // MIN returns a row even when nothing matches, with null as its value, so the null
            // test is what selects the fallback.
            vermelding = v.next() && !v.value(0).isNull() ? v.value(0) : standaardVermelding;
        }
        // QUMO_USER and QUMO_NOW are not among the values passed here, so the statement relies on
        // session.Exec to supply them.
        session.Exec(
            QStringLiteral("INSERT INTO PERSONEELBEZOLDIGING (PB_ID, PB_DIENSTVERBAND_FK, PB_TYPE_FKP, PB_VAN, PB_TOT, "
                           "PB_BETAALDOP, PB_EENHEDEN, PB_EENHEIDSPRIJS, PB_AANTALDAGEN, PB_BEDRAG, PB_BEDRAG2, PB_BEDRAG3, "
                           "PB_OPMERKING, PB_FLAGS, PB_VERMELDING_FKP, PB_VERANDERDDOOR, PB_VERANDERDOP) VALUES (:ID, :DV, "
                           ":TYPE, :VAN, :TOT, :BETAALD, :EENHEDEN, :PRIJS, :DAGEN, :BEDRAG, :BEDRAG2, :BEDRAG3, :OPMERKING, "
                           "0, :VERMELDING, :QUMO_USER, :QUMO_NOW)"),
            {{QStringLiteral("ID"), session.NextGeneratorValue(QStringLiteral("GEN_PERSONEELBEZOLDIGING"))},
             {QStringLiteral("DV"), row.at(0)},
             {QStringLiteral("TYPE"), type},
             {QStringLiteral("VAN"), Datum(row.at(9))},
             {QStringLiteral("TOT"), Datum(row.at(10))},
             {QStringLiteral("BETAALD"), Datum(row.at(7))},
             {QStringLiteral("EENHEDEN"), Raw(row.at(2))},
             {QStringLiteral("PRIJS"), Raw(row.at(1))},
             {QStringLiteral("DAGEN"), row.at(3).toInt()},
             {QStringLiteral("BEDRAG"), Raw(row.at(4))},
             {QStringLiteral("BEDRAG2"), keaw ? QVariant(Raw(row.at(5))) : QVariant()},
             {QStringLiteral("BEDRAG3"), keaw ? QVariant(Raw(row.at(6))) : QVariant()},
             {QStringLiteral("OPMERKING"), row.at(8).toString()},
             {QStringLiteral("VERMELDING"), vermelding}});
    }
    return TJobResult{};
}

} // namespace

namespace Bezoldigingjobs {

// The rights key names the form, and neither step checks a right itself. Clean does nothing, so
// the proposal rows stay until the next Prepare for the same job id.
void RegisterBezoldigingJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobVergoedingInGroep,
                              {
                                  .Prepare = &PrepareVergoedingInGroep,
                                  .Execute = &ExecuteVergoedingInGroep,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = QStringLiteral("TVergoedingInGroepForm"),
                              });
}

} // namespace Bezoldigingjobs
