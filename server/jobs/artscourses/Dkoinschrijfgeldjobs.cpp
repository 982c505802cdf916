/*
 * Proposes and books the enrolment fee of an arts-school enrolment, changes the attest of a booked
 * fee, and clears the arts-school rows of an enrolment that is deleted. Voorstel is the shared
 * core: it reads the enrolment and the tariff of its school year and hands them to Bereken, which
 * drives the fee calculator. For job 469 Voorbereiden must run before Uitvoeren adds a fee,
 * because the amounts pass between them in a job-data row. Job 238 calls Voorstel directly and
 * updates the amount due at once. Amounts travel as raw Currency integers in the database and in
 * the job row.
 */
#include "Dkoinschrijfgeldjobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "pupils/Dkobedragberekening.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QSqlQuery>

namespace Dkoinschrijfgeldjobs {

namespace {

constexpr auto cRights = "TDKOInuitForm";
constexpr auto cAttestRights = "TDKOBetalingForm";
// Values of DKT_TYPE. The SQL in Uitvoeren writes 0 and 1 as literals, so a change here has to be
// made there too.
constexpr int cTypeOfficieel = 0;
constexpr int cTypeExtra = 1;
constexpr int cTypeExperiment = 4;

// The job data of job 469 after reading; -1 stands for a value that was absent or null.
struct TJobData
{
    qint64 DIU = -1;
    qint64 Attest = -1;
    qint64 Domein = -1;
    bool Verwijderen = false;
};

// Prepare and Execute both read their data here, so they accept the same input. A short list is
// allowed: what is missing keeps its default. The enrolment and the domain must be above 0, while
// the attest may stay -1, which means that none was chosen.
TJobData LeesJobData(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    TJobData result;
    if (data.size() > 0 && !data.at(0).isNull())
        result.DIU = data.at(0).toLongLong();
    if (data.size() > 1 && !data.at(1).isNull())
        result.Attest = data.at(1).toLongLong();
    if (data.size() > 2 && !data.at(2).isNull())
        result.Domein = data.at(2).toLongLong();
    if (data.size() > 3)
        result.Verwijderen = data.at(3).toBool();
    if (result.DIU <= 0 || result.Domein <= 0)
        Qumoutils::RaiseServerError(S("Geen inschrijving of domein gekozen."));
    return result;
}

qint64 CodeID(TEmbeddedSession& session, const char* type, const char* code)
{
    QSqlQuery q = session.Exec(S("SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = :T AND P_CODE = :C"),
                               {{S("T"), S(type)}, {S("C"), S(code)}});
    // MIN gives one row even when no code matches, with null in it, so the null test is what
    // detects a missing code. With duplicate codes the lowest id wins.
    return q.next() && !q.value(0).isNull() ? q.value(0).toLongLong() : -1;
}

// The id when it is a "DKKA" code row, else -1.
qint64 CodeIDOf(TEmbeddedSession& session, qint64 id)
{
    QSqlQuery q = session.Exec(S("SELECT P_ID FROM PARMTAB WHERE P_ID = :ID AND P_TYPE = 'DKKA'"), {{S("ID"), id}});
    return q.next() ? q.value(0).toLongLong() : -1;
}

// Takes the stored integer as the raw value of a Currency, without scaling. It is the counterpart
// of the Raw() calls that write the amounts, so the two must stay in step.
Currency Bedrag(const QVariant& value)
{
    return Currency::FromRaw(value.toLongLong());
}

// The fee the enrolment's institution asks in the school year of the
// enrolment date for the pupil's age under the attest, in the domain.
TVoorstel Voorstel(TEmbeddedSession& session, qint64 diu, qint64 attest, qint64 domeinID)
{
    QSqlQuery inschrijving = session.Exec(
        S("SELECT IU_DATUMINSCHRIJVING, LL_GEBOORTEDATUM, IU_SCHOOL_FK FROM DKOINUIT "
          "JOIN INUIT ON IU_ID = DIU_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK WHERE DIU_ID = :DIU"),
        {{S("DIU"), diu}});
    if (!inschrijving.next())
        Qumoutils::RaiseServerError(S("De inschrijving werd niet gevonden."));
    // Only the first ten characters are parsed, so a time after the date does no harm:
    // "2023-09-01T00:00:00" is read as 2023-09-01.
    const QDate ingeschreven = QDate::fromString(inschrijving.value(0).toString().left(10), Qt::ISODate);
    const QDate geboren = QDate::fromString(inschrijving.value(1).toString().left(10), Qt::ISODate);
    const QString schooljaar = QString::number(Dbchecks::GetSchooljaarFrom(ingeschreven));
    // The tariff is found through the institution of the enrolment's school and the school year's
    // code. When several rows fit, the one with the lowest DKG_ID is used.
    QSqlQuery tarief = session.Exec(
        S("SELECT DKG_BEDRAGJEUGDVOLLEDIG, DKG_BEDRAGJEUGDREDUCTIE, DKG_BEDRAGJEUGDEXTRA, DKG_BEDRAGJEUGDEXTRARED, "
          "DKG_BEDRAGVOLWASSENVOLLEDIG, DKG_BEDRAGVOLWASSENREDUCTIE, DKG_BEDRAGVOLWASSENEXTRA, "
          "DKG_BEDRAGVOLWASSENEXTRARED, DKG_BEDRAGEXTRAMUZIEK, DKG_BEDRAGEXTRADANS, DKG_BEDRAGEXTRAWOORD "
          "FROM DKOINSCHRIJFGELD JOIN INSTELLING ON IS_ID = DKG_INSTELLING_FK "
          "JOIN SCHOOLJAAR ON SJ_ID = DKG_SCHOOLJAAR_FK WHERE IS_SCHOOL_FK = :SC AND SJ_CODE = :SJ "
          "ORDER BY DKG_ID"),
        {{S("SC"), inschrijving.value(2)}, {S("SJ"), schooljaar}});
    if (!tarief.next())
        Qumoutils::RaiseServerError(S("Er zijn geen inschrijfgelden ingesteld voor schooljaar %s."), {schooljaar});
    TTarief t;
    // The pointers stand in the order of the select list, and the loop fills them by position. A
    // column added, dropped or moved in the query needs the same change here and in the loop's
    // bound of 11.
    Currency* velden[] = {&t.JeugdVolledig,     &t.JeugdReductie,     &t.JeugdExtra,
                          &t.JeugdExtraReductie, &t.VolwassenVolledig, &t.VolwassenReductie,
                          &t.VolwassenExtra,     &t.VolwassenExtraReductie, &t.ExtraMuziek,
                          &t.ExtraDans,          &t.ExtraWoord};
    for (int i = 0; i < 11; ++i)
        *velden[i] = Bedrag(tarief.value(i));
    QSqlQuery domein = session.Exec(S("SELECT P_CODE FROM PARMTAB WHERE P_ID = :ID"), {{S("ID"), domeinID}});
    // An unknown domain gives an empty code, which Bereken passes on as -1 instead of failing.
    const QString domeinCode = domein.next() ? domein.value(0).toString().trimmed() : QString();
    return Bereken(t, geboren, ingeschreven, int(attest), int(CodeID(session, "DKKA", "NVT")),
                   int(CodeID(session, "DKKA", "Z")), domeinCode);
}

// The data is checked and the fee computed before the old rows are cleared, so a request that
// fails on either has not yet touched an earlier proposal. The single new row is what Uitvoeren
// reads back by job id, job type and DIU_ID.
void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJobData data = LeesJobData(jobData);
    const TVoorstel voorstel = Voorstel(session, data.DIU, data.Attest, data.Domein);
    Builtinjobs::ClearJobRows(session, JobInschrijfgeldAndereAcademie, jobID);
    session.InsertJobRow(JobInschrijfgeldAndereAcademie, jobID, 0,
                         {{S("J_INTEGER1"), data.DIU},
                          {S("J_INTEGER2"), data.Domein},
                          {S("J_INTEGER3"), data.Attest},
                          {S("J_CURRENCY1"), voorstel.Officieel.Raw()},
                          {S("J_CURRENCY2"), voorstel.Extra.Raw()},
                          {S("J_CURRENCY3"), voorstel.ExtraDMW.Raw()}});
}

TJobResult Uitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TJobData data = LeesJobData(jobData);
    const TParamValues sleutel{{S("DIU"), data.DIU}, {S("DOMEIN"), data.Domein}};
    // Deleting needs no prepared row: the enrolment and the domain are enough to find the amounts,
    // and the branch returns before the proposal is looked up.
    if (data.Verwijderen) {
        session.Exec(S("DELETE FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = :DIU AND DKT_SOURCE_FK = :DOMEIN "
                       "AND DKT_TYPE IN (0, 1)"),
                     sleutel);
        return {};
    }
    // Only an official fee of this domain blocks the booking; amounts of other types or other
    // domains are not counted.
    QSqlQuery bestaand = session.Exec(S("SELECT COUNT(*) FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK = :DIU "
                                        "AND DKT_SOURCE_FK = :DOMEIN AND DKT_TYPE = 0"),
                                      sleutel);
    if (bestaand.next() && bestaand.value(0).toInt() > 0)
        Qumoutils::RaiseServerError(S("Het inschrijvingsgeld van dit domein staat al bij \"Betalingen - Te betalen\"."));
    // The amounts come from the job row and are not computed again, so changes made to that row
    // after Prepare are what gets booked. The attest and the domain, however, are taken from the
    // job data of this call.
    QSqlQuery voorstel = session.Exec(
        S("SELECT J_CURRENCY1, J_CURRENCY2, J_CURRENCY3 FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = :T "
          "AND J_INTEGER1 = :DIU ORDER BY J_ID"),
        {{S("J"), jobID}, {S("T"), JobInschrijfgeldAndereAcademie}, {S("DIU"), data.DIU}});
    if (!voorstel.next())
        Qumoutils::RaiseServerError(S("Het inschrijfgeld werd nog niet berekend."));
    const Currency officieel = Bedrag(voorstel.value(0));
    // Both extras end in one amount due: 20 in J_CURRENCY2 and 15 in J_CURRENCY3 give a single
    // extra of 35.
    const Currency extra = Bedrag(voorstel.value(1)) + Bedrag(voorstel.value(2));
    QSqlQuery vestiging = session.Exec(
        S("SELECT MIN(VP_ID) FROM DKOINUIT JOIN INUIT ON IU_ID = DIU_INUIT_FK "
          "JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK JOIN VESTIGINGSPLAATS ON VP_INSTELLING_FK = IS_ID "
          "WHERE DIU_ID = :DIU"),
        {{S("DIU"), data.DIU}});
    // The school's lowest establishment id goes on the new amounts; without an establishment MIN
    // yields null, and the column stays null.
    const QVariant plaats = vestiging.next() ? vestiging.value(0) : QVariant();
    // Inserts one amount due with its own generated id. Enrolment, domain and establishment are
    // the same for both calls; type, amount and attest differ. The list binds each placeholder
    // except :QUMO_USER and :QUMO_NOW.
    const auto voegToe = [&](int type, const Currency& bedrag, const QVariant& attest) {
        session.Exec(S("INSERT INTO DKOTEBETALEN (DKT_ID, DKT_DKOINUIT_FK, DKT_TYPE, DKT_BEDRAG, DKT_ATTEST_FKP, "
                       "DKT_SOURCE_FK, DKT_VESTIGINGSPLAATS_FK, DKT_FLAGS, DKT_VERANDERDDOOR, DKT_VERANDERDOP) "
                       "VALUES (:ID, :DIU, :TYPE, :BEDRAG, :ATTEST, :DOMEIN, :VP, 0, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_DKOTEBETALEN"))},
                      {S("DIU"), data.DIU},
                      {S("TYPE"), type},
                      {S("BEDRAG"), bedrag.Raw()},
                      {S("ATTEST"), attest},
                      {S("DOMEIN"), data.Domein},
                      {S("VP"), plaats}});
    };
    // The official fee is booked even when it is zero, so the check above finds it on a second
    // run. An attest of -1 is stored as null.
    voegToe(cTypeOfficieel, officieel, data.Attest > 0 ? QVariant(data.Attest) : QVariant());
    // An extra of zero gets no row, and an extra never carries an attest.
    if (extra != Currency())
        voegToe(cTypeExtra, extra, QVariant());
    return {};
}

// The order matters: course lines are found through DKOVERIFICATIE, and amounts due and payments
// through DKOINUIT. Each of those two tables may therefore be emptied only after the rows that are
// looked up through it, or the subqueries would find nothing and leave those rows behind.
void VerwijderInschrijving(TEmbeddedSession& session, const QVariant& iu)
{
    const TParamValues params{{S("IU"), iu}};
    session.Exec(S("DELETE FROM DKOLOOPBAAN WHERE DKB_DKOVERIFICATIE_FK IN "
                   "(SELECT DKV_ID FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = :IU)"),
                 params);
    session.Exec(S("DELETE FROM DKOVERIFICATIE WHERE DKV_INUIT_FK = :IU"), params);
    session.Exec(S("DELETE FROM DKOTEBETALEN WHERE DKT_DKOINUIT_FK IN "
                   "(SELECT DIU_ID FROM DKOINUIT WHERE DIU_INUIT_FK = :IU)"),
                 params);
    session.Exec(S("DELETE FROM DKOBETALING WHERE DIB_DKOINUIT_FK IN "
                   "(SELECT DIU_ID FROM DKOINUIT WHERE DIU_INUIT_FK = :IU)"),
                 params);
    session.Exec(S("DELETE FROM DKOHUURINSTRUMENT WHERE DHI_INUIT_FK = :IU"), params);
    session.Exec(S("DELETE FROM DKOINUIT WHERE DIU_INUIT_FK = :IU"), params);
}

// Job 238: the attest of an official fee changed, the fee recomputed.
TJobResult VeranderAttest(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // QList::value gives an invalid QVariant past the end of the list, so a missing value becomes
    // -1 just like a null one and is refused by the lookups below.
    const qint64 bedrag = data.value(0).isNull() ? -1 : data.value(0).toLongLong();
    const qint64 attest = data.value(1).isNull() ? -1 : data.value(1).toLongLong();
    QSqlQuery rij = session.Exec(S("SELECT DKT_DKOINUIT_FK, DKT_TYPE, DKT_SOURCE_FK FROM DKOTEBETALEN WHERE DKT_ID = :ID"),
                                 {{S("ID"), bedrag}});
    if (!rij.next())
        Qumoutils::RaiseServerError(S("Het te betalen bedrag werd niet gevonden."));
    const int type = rij.value(1).toInt();
    if (type != cTypeOfficieel && type != cTypeExperiment)
        Qumoutils::RaiseServerError(S("Enkel het attest van een officieel inschrijvingsgeld kan veranderd worden."));
    // Unlike in job 469 the attest is required here: -1 or the id of another kind of code ends the
    // job before anything is written.
    if (CodeIDOf(session, attest) < 0)
        Qumoutils::RaiseServerError(S("Het gekozen attest werd niet gevonden."));
    TParamValues waarden{{S("ID"), bedrag}, {S("ATTEST"), attest}};
    QString sql = S("UPDATE DKOTEBETALEN SET DKT_ATTEST_FKP = :ATTEST, DKT_VERANDERDDOOR = :QUMO_USER, "
                    "DKT_VERANDERDOP = :QUMO_NOW");
    // Only an official fee gets a new amount; an experiment fee keeps its amount and takes just
    // the attest. The SQL text and the parameter list grow together, so that :BEDRAG is bound
    // exactly when the statement contains it. Of the proposal only the official part is used.
    if (type == cTypeOfficieel) {
        const TVoorstel voorstel = Voorstel(session, rij.value(0).toLongLong(), attest,
                                            rij.value(2).isNull() ? -1 : rij.value(2).toLongLong());
        sql += S(", DKT_BEDRAG = :BEDRAG");
        waarden << TParamValue{S("BEDRAG"), voorstel.Officieel.Raw()};
    }
    session.Exec(sql + S(" WHERE DKT_ID = :ID"), waarden);
    return {};
}

} // namespace

// Works on its arguments alone, without database access. The setters fill the calculator, and the
// three results may be read only after Calculate has run. A new tariff amount needs a field in
// TTarief, a setter call here and a column in Voorstel.
TVoorstel Bereken(const TTarief& tarief, const QDate& geboren, const QDate& ingeschreven, int attest, int attestNVT,
                  int attestNiets, const QString& domeinCode)
{
    TDKOteBetalenBerekening berekening;
    berekening.SetBedragJeugdVolledig(tarief.JeugdVolledig);
    berekening.SetBedragJeugdReductie(tarief.JeugdReductie);
    berekening.SetBedragJeugdExtra(tarief.JeugdExtra);
    berekening.SetBedragJeugdExtraReductie(tarief.JeugdExtraReductie);
    berekening.SetBedragVolwassenVolledig(tarief.VolwassenVolledig);
    berekening.SetBedragVolwassenReductie(tarief.VolwassenReductie);
    berekening.SetBedragVolwassenExtra(tarief.VolwassenExtra);
    berekening.SetBedragVolwassenExtrareductie(tarief.VolwassenExtraReductie);
    berekening.SetBEDRAGEXTRAMUZIEK(tarief.ExtraMuziek);
    berekening.SetBEDRAGEXTRADANS(tarief.ExtraDans);
    berekening.SetBEDRAGEXTRAWOORD(tarief.ExtraWoord);
    berekening.SetAttestReductieNVT(attestNVT);
    berekening.SetAttestReductieGeen(attestNiets);
    berekening.SetAttestReductieID(attest);
    berekening.SetInschrijfdatum(ingeschreven);
    berekening.Setgeboortedatum(geboren);
    bool ok = false;
    const int domein = domeinCode.toInt(&ok);
    // A code that is not a whole number, the empty one included, becomes domain -1: "3" gives 3,
    // "" gives -1.
    berekening.SetDomein(ok ? domein : -1);
    berekening.Calculate();
    return {berekening.Inschrijvingsgeld(), berekening.ExtraBedrag(), berekening.ExtraDMW()};
}

void RegisterDkoinschrijfgeldJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobInschrijfgeldAndereAcademie,
                              {
                                  .Prepare = Voorbereiden,
                                  .Execute = Uitvoeren,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRights),
                              });

    // This job has no Prepare step and its handler ignores the job id, as it keeps nothing in job
    // rows.
    server.RegisterJobHandler(JobVeranderingAttestReductie,
                              {
                                  .Execute = VeranderAttest,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cAttestRights),
                                  .RunsWithoutJobID = true,
                              });

    // The key is bound as the INUIT id, by which the dependent rows are found.
    server.RegisterDeleteGuard(S("INUIT"), [](TEmbeddedSession& session, const QVariant& key) {
        VerwijderInschrijving(session, key);
    });
}

} // namespace Dkoinschrijfgeldjobs
