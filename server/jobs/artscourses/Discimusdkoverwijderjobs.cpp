/*
 * Lists the department ids of one pupil at one school, and answers a request to cancel one of them
 * with an error. Both handlers pass through Lees, which also checks the institution against the
 * school. The last job value steers Execute: -1 ends quietly, another value leads to the refusal.
 */
#include "Discimusdkoverwijderjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace Discimusdkoverwijderjobs {

namespace {

constexpr auto cRights = "TLeerlingUitDiscimusDKOWizardForm";
constexpr int cJob = JobDiscimusDKOAnnuleer;

struct TData
{
    int Instelling = -1;
    int School = -1;
    int Leerling = -1;
    int Rij = -1;
};

TData Lees(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        Builtinjobs::RaiseBadJobData(cJob);
    // The fields are filled by position from values 0, 1, 3 and 4. All are int, so reordering
    // TData would mix up the ids without a compile error.
    TData d{Builtinjobs::JobInt(data, 0, cJob), Builtinjobs::JobInt(data, 1, cJob), Builtinjobs::JobInt(data, 3, cJob),
            Builtinjobs::JobInt(data, 4, cJob)};
    // The later query filters on the school alone, so this is the one place where the institution
    // is held against it.
    QSqlQuery found = session.Exec(S("SELECT IS_ID FROM INSTELLING WHERE IS_ID = :IS AND IS_SCHOOL_FK = :SC"),
                                   {{S("IS"), d.Instelling}, {S("SC"), d.School}});
    if (!found.next())
        Qumoutils::RaiseServerError(S("Onbekende instelling of school voor Discimus DKO"));
    return d;
}

// The school year of a date: the calendar year of its 1 September.
int Schooljaar(const QDate& date)
{
    // 31 August 2024 gives 2023 and 1 September 2024 gives 2024. An invalid date has month 0 and
    // year 0 in Qt and gives -1.
    return date.month() >= 9 ? date.year() : date.year() - 1;
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRights), urRead);
    const TData d = Lees(session, jobData);
    Builtinjobs::ClearJobRows(session, cJob, jobID);
    // INUIT is joined for type 2 only: the ID_DATA_FK of a person is no enrolment id and could
    // match an unrelated enrolment with the same number.
    QSqlQuery q = session.Exec(
        S("SELECT ID_ID, ID_TYPE, ID_DATA_FK, ID_ID2, SC_INSTELLINGSNUMMER, IU_DATUMINSCHRIJVING FROM DISCIMUSID "
          "JOIN SCHOOL ON SC_ID = ID_SCHOOL_FK "
          "LEFT JOIN INUIT ON ID_TYPE = 2 AND IU_ID = ID_DATA_FK "
          "WHERE ID_SCHOOL_FK = :SC AND ID_LEERLING_FK = :LL AND ID_TYPE IN (1, 2) "
          "AND EXISTS (SELECT 1 FROM WEBSERVICECALL WHERE WC_DISCIMUSID_FK = ID_ID) "
          "ORDER BY ID_TYPE, ID_ID"),
        {{S("SC"), d.School}, {S("LL"), d.Leerling}});
    QList<std::pair<int, TParamValues>> rijen;
    while (q.next()) {
        const bool persoon = q.value(1).toInt() == 1;
        TParamValues waarden{{S("J_TEXT1"), q.value(3).isNull() ? QString() : q.value(3).toString()},
                             {S("J_SHORTTEXT1"), q.value(4).toString().left(10)},
                             {S("J_SHORTTEXT2"), S("DKO")},
                             {S("J_BIGINT1"), q.value(0)},
                             {S("J_BIGINT2"), q.value(2)}};
        // A person has no enrolment date, so J_INTEGER1 is left unset on that row.
        if (!persoon)
            waarden.append({S("J_INTEGER1"), Schooljaar(q.value(5).toDate())});
        rijen.append({persoon ? TypeGeregistreerdPersoon : TypeInschrijving, waarden});
    }
    for (const auto& [type, waarden] : std::as_const(rijen))
        session.InsertJobRow(cJob, jobID, type, waarden);
}

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    // The data is read before the right is checked, because the right needed depends on the row
    // value in it.
    const TData d = Lees(session, jobData);
    // Listing runs as a preparation; a cancellation removes at the register.
    session.RequireRight(S(cRights), d.Rij == -1 ? urRead : urDelete);
    if (d.Rij == -1)
        return {};
    Qumoutils::RaiseServerError(S("Het annuleren in Discimus DKO is niet beschikbaar op de ingebouwde server"));
}

} // namespace

// Clean is empty; old rows go when Prepare clears them for the same job id.
void RegisterDiscimusdkoverwijderJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDiscimusDKOAnnuleer,
                              {
                                  .Prepare = Prepare,
                                  .Execute = Execute,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Discimusdkoverwijderjobs
