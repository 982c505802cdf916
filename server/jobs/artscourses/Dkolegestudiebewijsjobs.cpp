/*
 * Turns one job's data into JOBDATA rows, one per option enrolment that gets a blank form. The
 * ticked choices are first widened to a list of grade codes; one query then reads the school's
 * enrolments running on the date, and the codes filter them in memory. For the rows that remain,
 * follow-up queries look up the last organised year, if asked, and the certificate type. Job data
 * of the wrong size or with a bad date raises before the earlier rows of the job are cleared.
 */
#include "Dkolegestudiebewijsjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

namespace Dkolegestudiebewijsjobs {

namespace {

constexpr auto cRights = "TDKOAfdrukLeegStudiebewijsForm";

// The grade codes (code table "DKGR") of each choice, in the order of the
// job data.
const QList<QStringList>& GraadCodes()
{
    // The positions carry meaning twice: entry i belongs to the tick at data index 2 + i, and
    // AttestCode picks entries 1 and 2 by number. Reordering the list would change both the grades
    // a tick selects and the certificate they lead to.
    static const QList<QStringList> codes = {{S("08"), S("03"), S("LG")},
                                             {S("09"), S("04")},
                                             {S("10"), S("01"), S("02"), S("06")},
                                             {S("05")}};
    return codes;
}

// Grade "04" is found in entry 1 and gives "GMG", "10" in entry 2 gives "GHG"; "05", "08" or an
// unknown code falls through to "ATTEST".
QString AttestCode(const QString& graad)
{
    if (GraadCodes().at(1).contains(graad))
        return S("GMG");
    if (GraadCodes().at(2).contains(graad))
        return S("GHG");
    return S("ATTEST");
}

// Text is true for "+" or for "true" in either case, so the text "1" is false while the number 1
// is true through toBool.
bool Waar(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString() == S("+") || value.toString().compare(S("true"), Qt::CaseInsensitive) == 0;
    return value.toBool();
}

TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 7)
        Builtinjobs::RaiseBadJobData(JobLegeStudiebewijzen);
    const int school = Builtinjobs::JobInt(data, 0, JobLegeStudiebewijzen);
    const QDate datum = Builtinjobs::DateOf(data.at(1));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobLegeStudiebewijzen);
    QStringList graden;
    // With the first and fourth choice ticked, graden becomes "08", "03", "LG", "05".
    for (int i = 0; i < 4; ++i)
        if (Waar(data.at(2 + i)))
            graden << GraadCodes().at(i);
    const bool laatsteJaar = Waar(data.at(6));
    // Clearing comes before the test for an empty choice, so a run without any grade still removes
    // the job's earlier rows.
    Builtinjobs::ClearJobRows(session, JobLegeStudiebewijzen, jobID);
    if (graden.isEmpty())
        return {};
    // A missing leaving date counts as still enrolled. The left join keeps groups without a year
    // of study; their Leerjaar is then empty text.
    QSqlQuery q = session.Exec(
        S("SELECT IU_LEERLING_FK, IU_ID, AG_ID, PG.P_CODE, AG_DKOOPTIE_FKP, AG_DKOGRAAD_FKP, PL.P_CODE "
          "FROM DKOVERIFICATIE "
          "JOIN INUIT ON IU_ID = DKV_INUIT_FK "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN ADMGROEP ON AG_ID = DKV_ADMGROEP_FK "
          "JOIN PARMTAB PG ON PG.P_ID = AG_DKOGRAAD_FKP "
          "LEFT JOIN PARMTAB PL ON PL.P_ID = AG_LEERJAAR_FKP "
          "WHERE IU_SCHOOL_FK = :SC AND IU_DATUMINSCHRIJVING <= :DATUM "
          "AND (IU_DATUMUITSCHRIJVING IS NULL OR IU_DATUMUITSCHRIJVING >= :DATUM) "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID, DKV_ID"),
        {{S("SC"), school}, {S("DATUM"), datum}});
    struct TRij
    {
        QVariant Leerling, Inschrijving, Groep;
        QString Graad;
        QVariant Optie, GraadID;
        QString Leerjaar;
    };
    QList<TRij> rijen;
    while (q.next()) {
        const QString graad = q.value(3).toString();
        if (graden.contains(graad))
            rijen.append({q.value(0), q.value(1), q.value(2), graad, q.value(4), q.value(5), q.value(6).toString()});
    }
    for (const TRij& rij : std::as_const(rijen)) {
        if (laatsteJaar) {
            // The last year the school organises of that grade and option.
            QSqlQuery m = session.Exec(S("SELECT MAX(PL.P_CODE) FROM INGADMGROEP "
                                         "JOIN INSTELLING ON IS_ID = IAG_INSTELLING_FK "
                                         "JOIN ADMGROEP ON AG_ID = IAG_ADMGROEP_FK "
                                         "JOIN PARMTAB PL ON PL.P_ID = AG_LEERJAAR_FKP "
                                         "WHERE IS_SCHOOL_FK = :SC AND AG_DKOGRAAD_FKP = :GR "
                                         "AND AG_DKOOPTIE_FKP = :OPT"),
                                       {{S("SC"), school}, {S("GR"), rij.GraadID}, {S("OPT"), rij.Optie}});
            // MAX over no rows still returns one row, holding NULL, which becomes empty text. That
            // also happens for a group without an option, because "=" never matches NULL. Such a
            // row is kept; otherwise, with a last year of "4", a group of year "3" is dropped.
            const QString laatste = m.next() ? m.value(0).toString() : QString();
            if (!laatste.isEmpty() && rij.Leerjaar != laatste)
                continue;
        }
        QSqlQuery a = session.Exec(S("SELECT MIN(AT_ID) FROM ATTEST WHERE AT_CODE = :CODE AND AT_INSTELLING_FK = "
                                     "(SELECT MIN(IS_ID) FROM INSTELLING WHERE IS_SCHOOL_FK = :SC)"),
                                   {{S("CODE"), AttestCode(rij.Graad)}, {S("SC"), school}});
        // MIN gives NULL when the school's lowest-numbered institution has no type with that code;
        // the row is still written, with an empty J_INTEGER4.
        const QVariant attest = a.next() ? a.value(0) : QVariant();
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_BOOLEAN1, J_INTEGER1, "
                       "J_INTEGER2, J_INTEGER3, J_INTEGER4) VALUES (:J_ID, :J_JOBID, :J_JOBTYPE, 0, '+', :LL, :IU, "
                       ":AG, :AT)"),
                     {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("J_JOBID"), jobID},
                      {S("J_JOBTYPE"), JobLegeStudiebewijzen},
                      {S("LL"), rij.Leerling},
                      {S("IU"), rij.Inschrijving},
                      {S("AG"), rij.Groep},
                      {S("AT"), attest}});
    }
    return {};
}

} // namespace

void RegisterDkolegestudiebewijsJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobLegeStudiebewijzen,
                              {
                                  .Prepare = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .Execute = Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRights),
                              });
}

} // namespace Dkolegestudiebewijsjobs
