/*
 * Fills and reads job rows for two staff jobs and registers both with the server. One job works in
 * a single step: it looks up the contracts that overlap a school year and writes them out as rows.
 * The other needs two steps that share rows under one job id: prepare lists the staff unticked,
 * the ticks are set in between, and execute turns the ticked rows into trainings with details per
 * contract. Both treat a contract as the institution's when it names the institution, or when it
 * names none and its school is the institution's school.
 */
#include "jobs/Personeeljobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

// Writes one row per contract, not per person: someone with two contracts in the year gets two
// rows with the same J_INTEGER1, told apart by the contract id in J_INTEGER2.
TJobResult BuildTACLijsten(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    using Personeeljobs::JobTACLijsten;
    // A list to print: reading the list is enough.
    session.RequireRight(QStringLiteral("TPersoneelPerInstellingForm"), urRead);
    const QVariantList data = jobData.toList();
    bool isOk = false;
    bool jaarOk = false;
    // Data of another size leaves isOk and jaarOk false, so the single test below refuses a wrong
    // count and an unreadable number alike.
    const int isID = data.size() == 2 ? data.at(0).toInt(&isOk) : 0;
    const int eindJaar = data.size() == 2 ? data.at(1).toInt(&jaarOk) : 0;
    if (!isOk || !jaarOk || eindJaar < 1900)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobTACLijsten});
    // The year given is the one in which the school year ends: 2024 gives 1 September 2023 up to
    // and including 31 August 2024.
    const QDate van(eindJaar - 1, 9, 1);
    const QDate tot(eindJaar, 8, 31);
    // Must come before the inserts: a second run under the same job id would otherwise add its
    // rows to those of the first.
    Builtinjobs::ClearJobRows(session, JobTACLijsten, jobID);
    // A contract overlaps the year when it starts no later than TOT and ends no earlier than VAN;
    // a null date leaves that side open. For 2024 a contract that ended on 2023-09-01 is listed,
    // one that ended on 2023-08-31 is not.
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT PS_ID, DV_ID, PS_CODE, PS_NAAM, PS_VOORNAAM, DV_VAN, DV_TOT "
                       "FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
                       "JOIN INSTELLING ON IS_ID = :IS_ID "
                       "WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)) "
                       "  AND (DV_VAN IS NULL OR DV_VAN <= :TOT) AND (DV_TOT IS NULL OR DV_TOT >= :VAN) "
                       "ORDER BY PS_NAAM, PS_VOORNAAM, DV_ID"),
        {{QStringLiteral("IS_ID"), isID},
         {QStringLiteral("VAN"), van.toString(Qt::ISODate)},
         {QStringLiteral("TOT"), tot.toString(Qt::ISODate)}});
    // The result is read to its end before the first insert, so no row is written while the select
    // is still being stepped through. The order of the query, by name and then contract id, is
    // kept for the inserts.
    QList<TParamValues> rows;
    while (q.next())
        rows.append({{QStringLiteral("J_INTEGER1"), q.value(0)},
                     {QStringLiteral("J_INTEGER2"), q.value(1)},
                     {QStringLiteral("J_SHORTTEXT1"), q.value(2)},
                     {QStringLiteral("J_TEXT1"), q.value(3)},
                     {QStringLiteral("J_TEXT2"), q.value(4)},
                     {QStringLiteral("J_DATE1"), q.value(5)},
                     {QStringLiteral("J_DATE2"), q.value(6)}});
    for (const auto& row : std::as_const(rows))
        session.InsertJobRow(JobTACLijsten, jobID, 0, row);
    return TJobResult{};
}

// Staff members in service in the institution on the date, one row each.
void PrepareVormingenInGroep(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    using Personeeljobs::JobVormingenInGroep;
    const QVariantList data = jobData.toList();
    bool isOk = false;
    const int isID = data.size() == 2 ? data.at(0).toInt(&isOk) : 0;
    // Data of another size gives an invalid date, which the test below refuses together with an
    // unreadable one.
    const QDate datum = data.size() == 2 ? data.at(1).toDate() : QDate();
    if (!isOk || !datum.isValid())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobVormingenInGroep});
    Builtinjobs::ClearJobRows(session, JobVormingenInGroep, jobID);
    // The overlap test of the TAC list with a period of one day. DISTINCT is needed because a
    // person can have two contracts running on the date, and a second row would give that person
    // the training twice if both were ticked.
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT DISTINCT PS_ID FROM DIENSTVERBAND JOIN PERSONEEL ON PS_ID = DV_PERSONEEL_FK "
                       "JOIN INSTELLING ON IS_ID = :IS_ID "
                       "WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)) "
                       "  AND (DV_VAN IS NULL OR DV_VAN <= :DATUM) AND (DV_TOT IS NULL OR DV_TOT >= :DATUM) "
                       "ORDER BY PS_ID"),
        {{QStringLiteral("IS_ID"), isID}, {QStringLiteral("DATUM"), datum}});
    QList<QVariant> staff;
    while (q.next())
        staff.append(q.value(0));
    // Each row starts at "-", so execute picks up nobody until a tick turns it into "+". The
    // institution is stored in each row because the data of execute does not carry it.
    for (const QVariant& psID : std::as_const(staff))
        session.InsertJobRow(JobVormingenInGroep, jobID, 0,
                             {{QStringLiteral("J_INTEGER1"), psID},
                              {QStringLiteral("J_INTEGER2"), isID},
                              {QStringLiteral("J_DATE1"), datum},
                              {QStringLiteral("J_BOOLEAN1"), QStringLiteral("-")}});
}

// The id of a code table's default row ("+" in P_STANDAARD), else of the
// code; raises when the table has neither.
qint64 DefaultCode(TEmbeddedSession& session, const QString& type, const QString& code)
{
    QSqlQuery q = session.Exec(QStringLiteral("SELECT P_ID FROM PARMTAB WHERE P_TYPE = :TYPE "
                                              "ORDER BY CASE WHEN P_STANDAARD = '+' THEN 0 "
                                              "WHEN P_CODE = :CODE THEN 1 ELSE 2 END, P_ID"),
                               {{QStringLiteral("TYPE"), type}, {QStringLiteral("CODE"), code}});
    if (!q.next())
        Qumoutils::RaiseServerError(QStringLiteral("Codetabel %s heeft geen code %s"), {type, code});
    return q.value(0).toLongLong();
}

// Every ticked staff member gets the training, and a detail per active
// contract in the institution that runs in part of its period.
TJobResult ExecuteVormingenInGroep(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    using Personeeljobs::JobVormingenInGroep;
    const QVariantList data = jobData.toList();
    // The count is checked first because the positions 0 to 10 are read directly from here on.
    if (data.size() != 11)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobVormingenInGroep});
    const QDate van = data.at(0).toDate();
    const QDate tot = data.at(1).toDate();
    bool sessiesOk = false;
    const int sessies = data.at(2).toInt(&sessiesOk);
    bool attestOk = false;
    const qint64 attest = data.at(4).toLongLong(&attestOk);
    bool bedragOk = false;
    // A null amount counts as 0 and leaves bedragOk false, which is why the test on the amount
    // below looks at null again before it refuses.
    const double bedrag = data.at(10).isNull() ? 0.0 : data.at(10).toDouble(&bedragOk);
    // Equal dates pass, so a training of one day is allowed.
    if (!van.isValid() || !tot.isValid() || tot < van)
        Qumoutils::RaiseServerError(QStringLiteral("Einddatum mag niet vroeger dan begindatum vallen."));
    // Zero sessions is accepted; only a negative or unreadable number is refused.
    if (!sessiesOk || sessies < 0)
        Qumoutils::RaiseServerError(QStringLiteral("\"Aantal sessies\" moet een geheel getal zijn."));
    if (!attestOk)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: geen attest gekozen"), {JobVormingenInGroep});
    if ((!bedragOk && !data.at(10).isNull()) || bedrag < 0)
        Qumoutils::RaiseServerError(QStringLiteral("\"Bedrag\" moet een getal zijn."));
    // The flags add up from 1 (the staff member pays), 2 (pays partly) and 4 (full day). A full
    // day that is partly paid gives 4 + 1 + 2 = 7. Partly without pays is dropped: the same full
    // day then gives 4, so 2 never occurs without 1.
    int flags = 0;
    if (data.at(3).toInt() == 1)
        flags |= 4;
    if (data.at(8).toBool())
        flags |= 1;
    if (data.at(8).toBool() && data.at(9).toBool())
        flags |= 2;
    // Looked up once, before the first insert: every detail below uses the same value, and a
    // lookup that raises does so before any training is written.
    const qint64 relevantie = DefaultCode(session, QStringLiteral("VTORE"), QStringLiteral("?"));

    // Reads back the rows of prepare under this job id, the ticked ones only. Each row brings its
    // own person and institution. Without a tick the list stays empty and the job ends normally
    // with nothing written.
    QSqlQuery q = session.Exec(QStringLiteral("SELECT J_INTEGER1, J_INTEGER2 FROM JOBDATA "
                                              "WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_BOOLEAN1 = '+' "
                                              "ORDER BY J_ID"),
                               {{QStringLiteral("JOBTYPE"), JobVormingenInGroep}, {QStringLiteral("JOBID"), jobID}});
    QList<std::pair<QVariant, QVariant>> gekozen;
    while (q.next())
        gekozen.append({q.value(0), q.value(1)});
    for (const auto& [psID, isID] : std::as_const(gekozen)) {
        // The id is drawn before the insert because the details below must refer to it.
        const qint64 vtoID = session.NextGeneratorValue(QStringLiteral("GEN_VORMING"));
        // The amount is stored as a whole number of ten-thousandths: 12.5 becomes 125000, and the
        // rounding absorbs the binary fraction of the double. Without flag 1 the stored amount is
        // 0, whatever was entered.
        session.Exec(QStringLiteral("INSERT INTO VORMING (VTO_ID, VTO_PERSONEEL_FK, VTO_VAN, VTO_TOT, VTO_AANTALVOLUMES, "
                                    "VTO_OMSCHRIJVING, VTO_ORGANISATOR, VTO_ATTEST_FKP, VTO_ATTESTOMSCHRIJVING, VTO_FLAGS, "
                                    "VTO_BEDRAGPERSONEEL, VTO_VERANDERDDOOR, VTO_VERANDERDOP) VALUES (:ID, :PS_ID, :VAN, "
                                    ":TOT, :SESSIES, :OMSCHRIJVING, :ORGANISATOR, :ATTEST, :ATTESTOMSCHRIJVING, :FLAGS, "
                                    ":BEDRAG, :QUMO_USER, :QUMO_NOW)"),
                     {{QStringLiteral("ID"), vtoID},
                      {QStringLiteral("PS_ID"), psID},
                      {QStringLiteral("VAN"), van},
                      {QStringLiteral("TOT"), tot},
                      {QStringLiteral("SESSIES"), sessies},
                      {QStringLiteral("OMSCHRIJVING"), data.at(5).toString()},
                      {QStringLiteral("ORGANISATOR"), data.at(6).toString()},
                      {QStringLiteral("ATTEST"), attest},
                      {QStringLiteral("ATTESTOMSCHRIJVING"), data.at(7).toString()},
                      {QStringLiteral("FLAGS"), flags},
                      {QStringLiteral("BEDRAG"), qRound64(((flags & 1) != 0 ? bedrag : 0.0) * 10000.0)}});
        // Applies the overlap test to the training's own period and takes only contracts marked
        // active. A person without such a contract keeps the training, just without details.
        QSqlQuery contracten = session.Exec(
            QStringLiteral("SELECT DV_ID FROM DIENSTVERBAND JOIN INSTELLING ON IS_ID = :IS_ID "
                           "WHERE DV_PERSONEEL_FK = :PS_ID AND DV_ACTIEF = '+' "
                           "  AND (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)) "
                           "  AND (DV_VAN IS NULL OR DV_VAN <= :TOT) AND (DV_TOT IS NULL OR DV_TOT >= :VAN) "
                           "ORDER BY DV_ID"),
            {{QStringLiteral("IS_ID"), isID}, {QStringLiteral("PS_ID"), psID}, {QStringLiteral("VAN"), van},
             {QStringLiteral("TOT"), tot}});
        QList<QVariant> dvIDs;
        while (contracten.next())
            dvIDs.append(contracten.value(0));
        // One detail per contract, each with an id of its own; all of them point to the training
        // just inserted.
        for (const QVariant& dvID : std::as_const(dvIDs))
            session.Exec(QStringLiteral("INSERT INTO VORMINGDETAIL (VTD_ID, VTD_VORMING_FK, VTD_DIENSTVERBAND_FK, "
                                        "VTD_INLESOPDRACHT, VTD_RELEVANTIE_FKP, VTD_FLAGS, VTD_VERANDERDDOOR, "
                                        "VTD_VERANDERDOP) VALUES (:ID, :VTO_ID, :DV_ID, '-', :RELEVANTIE, 0, "
                                        ":QUMO_USER, :QUMO_NOW)"),
                         {{QStringLiteral("ID"), session.NextGeneratorValue(QStringLiteral("GEN_VORMINGDETAIL"))},
                          {QStringLiteral("VTO_ID"), vtoID},
                          {QStringLiteral("DV_ID"), dvID},
                          {QStringLiteral("RELEVANTIE"), relevantie}});
    }
    return TJobResult{};
}

} // namespace

namespace Personeeljobs {

// Must run before either job can be asked for on this server. The two handlers share no state.
void RegisterPersoneelJobs(TEmbeddedServer& server)
{
    TServerJobHandler handler;
    handler.Execute = &BuildTACLijsten;
    // Screens print from rows they write under a job id of their own and
    // clean them through this job: every row of the id goes.
    handler.Clean = [](TEmbeddedSession& session, int jobID, const QVariant&) {
        // The delete names no job type, so the id alone decides which rows go. An id of 0 or below
        // removes nothing.
        if (jobID > 0)
            session.Exec(QStringLiteral("DELETE FROM JOBDATA WHERE J_JOBID = :J_JOBID"), {{QStringLiteral("J_JOBID"), jobID}});
    };
    // Execute asks for its read right itself, so the key names no screen.
    handler.RightsKey = QStringLiteral("*");
    server.RegisterJobHandler(JobTACLijsten, std::move(handler));

    // Clean leaves the rows alone: rows of an earlier round are removed when prepare runs again
    // under the same id. Neither function checks a right itself, so the key is what names the
    // right for this job.
    server.RegisterJobHandler(JobVormingenInGroep,
                              {
                                  .Prepare = &PrepareVormingenInGroep,
                                  .Execute = &ExecuteVormingenInGroep,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = QStringLiteral("TVormingenInGroepForm"),
                              });
}

} // namespace Personeeljobs
