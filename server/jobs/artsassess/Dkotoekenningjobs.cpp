/*
 * Gives pupils of arts courses their evaluation sheets, removes those sheets again, and carries
 * the points on them over to the course lines in DKOLOOPBAAN. The steps pass their work along
 * through JOBDATA rows, found by job ID and job type: one step fills a list, and a later one
 * handles the ticked rows or, for the points, the whole list. Making and removing sheets from the
 * selection works on the rows the selection job stored, so that job must have run first under the
 * same job ID. A sheet is looked up by its pair of DEF_DKOVERIFICATIE_FK and DEF_INGERICHTVAK_FK,
 * not by course line.
 */
#include "Dkotoekenningjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "artscourses/Dkoselectiejobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <cmath>

namespace Dkotoekenningjobs {

namespace {

// Guards both the selection and the assigning or removing of sheets, since the second works on the
// list of the first. Each right below covers the prepare and execute step of one job.
constexpr auto cSelectieRights = "TDKOToekennenEvaluatieFichesForm";
constexpr auto cPerIVRights = "TDKOEvaluatieFicheToekennenPerIVForm";
constexpr auto cPuntenRights = "TDKOVerzamelenPuntenEvaluatieForm";

// Turns null, missing or non-numeric values into -1, which the callers treat as not given. Null is
// tested apart from the conversion so that it cannot pass as ID 0.
qint64 Id(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok && !value.isNull() ? id : -1;
}

// Accepts a real boolean, the "+" of the job rows, "1" or "true" in upper or lower case. Anything
// else counts as false, including null, an empty text and a number such as 2.
bool Waar(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    return text == QLatin1String("+") || text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A missing index gives an invalid QVariant instead of a crash, so short job data ends in the same
// error as an unreadable date.
QDate Datum(const QVariantList& data, int index, int jobType)
{
    const QDate datum = Builtinjobs::DateOf(data.value(index));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(jobType);
    return datum;
}

// The course line of an option in a subject (and of a teacher when given)
// that runs on the date.
const char* const cLijnOpDatum = "DKB_VAN <= :DATUM AND DKB_TOT >= :DATUM";

// MIN without GROUP BY yields one row even when nothing matches, so a null result means there is
// no sheet. With several sheets for the pair the lowest DEF_ID is taken.
QVariant FicheVan(TEmbeddedSession& session, const QVariant& dkv, const QVariant& iv)
{
    QSqlQuery q = session.Exec(S("SELECT MIN(DEF_ID) FROM DKOEVALUATIEFICHE WHERE DEF_DKOVERIFICATIE_FK = :DKV "
                                 "AND DEF_INGERICHTVAK_FK = :IV"),
                               {{S("DKV"), dkv}, {S("IV"), iv}});
    return q.next() ? q.value(0) : QVariant();
}

// Takes the job ID before the job type, while ClearJobRows wants them the other way round. Both
// are int, so the compiler does not notice a swap.
void VerwijderJobRijen(TEmbeddedSession& session, int jobID, int jobType)
{
    Builtinjobs::ClearJobRows(session, jobType, jobID);
}

// Inserts without looking for an existing sheet; the caller does that first. QUMO_USER and
// QUMO_NOW are not in the parameter list, so they have to be filled in by the session.
void MaakFiche(TEmbeddedSession& session, qint64 model, const QVariant& dkv, const QVariant& iv, const QVariant& ps)
{
    const qint64 id = session.NextGeneratorValue(S("GEN_DKOEVALUATIEFICHE"));
    session.Exec(S("INSERT INTO DKOEVALUATIEFICHE (DEF_ID, DEF_INGERICHTVAK_FK, DEF_LEERKRACHT_FK, DEF_MODEL_FK, "
                   "DEF_DKOVERIFICATIE_FK, DEF_VERANDERDDOOR, DEF_VERANDERDOP) "
                   "VALUES (:ID, :IV, :PS, :DEM, :DKV, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), id}, {S("IV"), iv}, {S("PS"), ps}, {S("DEM"), model}, {S("DKV"), dkv}});
}

// The name of the row's pupil and subject, for a message.
QString Cursus(TEmbeddedSession& session, const QVariant& ll, const QVariant& iv)
{
    QSqlQuery q = session.Exec(S("SELECT LL_NAAM, LL_VOORNAAM, (SELECT IV_NAAMGEBRUIKER FROM INGERICHTVAK WHERE "
                                 "IV_ID = :IV) FROM LEERLING WHERE LL_ID = :LL"),
                               {{S("LL"), ll}, {S("IV"), iv}});
    if (!q.next())
        return QString();
    // One arg call fills the three places in a single pass, so a percent sign with a digit inside
    // a name is not taken for a placeholder.
    return S("%1 %2 (%3)").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
}

// Sheets for the ticked rows without one: model per row (`modelVeld`) or
// the one given.
int MaakFiches(TEmbeddedSession& session, int jobID, int jobType, qint64 model, const QString& modelVeld)
{
    // modelVeld becomes part of the SQL text, so it has to be a column name of JOBDATA. When it is
    // empty NULL is selected in its place, which keeps the column at index 5. Rows that already
    // have a sheet (J_BOOLEAN2 "+") are left out even when ticked.
    QSqlQuery q = session.Exec(
        S("SELECT J_ID, J_INTEGER1, J_INTEGER3, J_INTEGER5, J_INTEGER6, %1 FROM JOBDATA WHERE J_JOBID = :JOBID "
          "AND J_JOBTYPE = :TYPE AND J_BOOLEAN1 = '+' AND J_BOOLEAN2 = '-' ORDER BY J_ID")
            .arg(modelVeld.isEmpty() ? S("NULL") : modelVeld),
        {{S("JOBID"), jobID}, {S("TYPE"), jobType}});
    struct TRij
    {
        QVariant J, LL, DKV, IV, PS, DEM;
    };
    // The rows are read out completely before the loop, because the loop changes the very columns
    // this query filters on.
    QList<TRij> rijen;
    while (q.next())
        rijen << TRij{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)};
    // Counts sheets really inserted, not rows handled: a row whose sheet turns out to exist is
    // updated but not counted.
    int aantal = 0;
    for (const TRij& rij : std::as_const(rijen)) {
        const qint64 dem = modelVeld.isEmpty() ? model : Id(rij.DEM);
        // Catches a null teacher, which Id turns into -1, as well as a stored 0.
        if (Id(rij.PS) <= 0)
            Qumoutils::RaiseServerError(
                S("De cursus van %1 heeft geen leerkracht: er kan geen evaluatiefiche voor aangemaakt worden.")
                    .arg(Cursus(session, rij.LL, rij.IV)));
        // A row without a usable model arrives here as -1 and ends in this error too, unless a
        // model with that ID exists. The check runs per row, so without ticked rows the model is
        // not looked at.
        if (!session.Exec(S("SELECT 1 FROM DKOEVALUATIEMODEL WHERE DEM_ID = :DEM"), {{S("DEM"), dem}}).next())
            Qumoutils::RaiseServerError(S("Evaluatiemodel %1 niet gevonden.").arg(dem));
        // A sheet made meanwhile is not made twice.
        if (FicheVan(session, rij.DKV, rij.IV).isNull()) {
            // Two ticked course lines with the same DKV and IV get one sheet: the first row
            // inserts it, the second finds it and only has its row updated.
            MaakFiche(session, dem, rij.DKV, rij.IV, rij.PS);
            ++aantal;
        }
        // J_INTEGER7 means different things per job type: the sheet in the selection list, the
        // model in the per-subject list. For the latter DEF is null, so COALESCE keeps the model.
        // Clearing the tick and setting J_BOOLEAN2 keeps the row out of a following run.
        session.Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = '-', J_BOOLEAN2 = '+', J_INTEGER7 = COALESCE(:DEF, J_INTEGER7) "
                       "WHERE J_ID = :J"),
                     {{S("J"), rij.J}, {S("DEF"), jobType == JobSelectieFiches ? FicheVan(session, rij.DKV, rij.IV)
                                                                                 : QVariant()}});
    }
    return aantal;
}

// --- job 290

TJobResult Selectie(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    session.RequireRight(S(cSelectieRights), urEdit);
    const QList<Dkoselectiejobs::TSelectieRij> opties = Dkoselectiejobs::Selectie(session, data, JobSelectieFiches);
    const QDate datum = Datum(data, 1, JobSelectieFiches);
    // The old rows go only after the selection and the date have been accepted, so an error raised
    // there comes before anything is cleared. When the list is not emptied, the new courses are
    // added to it.
    if (Dkoselectiejobs::LijstLeegmaken(data))
        VerwijderJobRijen(session, jobID, JobSelectieFiches);
    // Holds the DKB_ID of the courses already listed. It is filled after the possible clearing,
    // and grows during the loop, so a course is not listed twice when the selection returns the
    // same option more than once.
    QSet<qint64> bestaand;
    QSqlQuery vorige = session.Exec(S("SELECT J_INTEGER4 FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = :TYPE"),
                                    {{S("JOBID"), jobID}, {S("TYPE"), JobSelectieFiches}});
    while (vorige.next())
        bestaand.insert(vorige.value(0).toLongLong());
    // The line criteria of the selection hold for the courses too.
    QString lijn;
    TParamValues criteria;
    // Pairs a position in the job data with the course column it restricts. Without these
    // conditions a pupil chosen for one subject would also bring in the other courses of the same
    // option.
    const struct
    {
        int Index;
        const char* Kolom;
    } lijnen[] = {{8, "DKB_VESTIGINGSPLAATS_FK"}, {10, "DKB_INGERICHTVAK_FK"}, {11, "DKB_LEERKRACHT_FK"},
                  {12, "DKB_KLAS_FK"}};
    for (const auto& l : lijnen) {
        // value() returns an invalid QVariant past the end, so a short list simply has no such
        // restriction. With 57 at position 10, the condition becomes AND DKB_INGERICHTVAK_FK =
        // :C10 and C10 is bound to 57.
        const qint64 id = Id(data.value(l.Index));
        if (id < 0)
            continue;
        const QString naam = S("C%1").arg(l.Index);
        lijn += S(" AND %1 = :%2").arg(S(l.Kolom), naam);
        criteria.append({naam, id});
    }
    for (const Dkoselectiejobs::TSelectieRij& optie : opties) {
        // Each option starts from a fresh copy of the shared criteria; appending to criteria
        // itself would pile up DKV and DATUM parameters.
        TParamValues params = criteria;
        params.append({S("DKV"), optie.DKV});
        params.append({S("DATUM"), datum});
        QSqlQuery q = session.Exec(S("SELECT DKB_ID, DKB_INGERICHTVAK_FK, DKB_LEERKRACHT_FK FROM DKOLOOPBAAN "
                                     "WHERE DKB_DKOVERIFICATIE_FK = :DKV AND DKB_INGERICHTVAK_FK IS NOT NULL AND ") +
                                       S(cLijnOpDatum) + lijn + S(" ORDER BY DKB_VAN, DKB_ID"),
                                   params);
        QList<std::tuple<QVariant, QVariant, QVariant>> cursussen;
        while (q.next())
            cursussen.append({q.value(0), q.value(1), q.value(2)});
        for (const auto& [dkb, iv, ps] : std::as_const(cursussen)) {
            if (bestaand.contains(dkb.toLongLong()))
                continue;
            bestaand.insert(dkb.toLongLong());
            const QVariant fiche = FicheVan(session, optie.DKV, iv);
            // J_BOOLEAN1 is the tick for making a sheet, J_BOOLEAN2 tells whether there is one,
            // and J_BOOLEAN3 is the tick for removing it. MaakFiches reads J_INTEGER3, 5 and 6 by
            // position, so these must stay the same as in the per-subject list.
            session.InsertJobRow(JobSelectieFiches, jobID, 0,
                                 {{S("J_INTEGER1"), optie.LL},
                                  {S("J_INTEGER2"), optie.IU},
                                  {S("J_INTEGER3"), optie.DKV},
                                  {S("J_INTEGER4"), dkb},
                                  {S("J_INTEGER5"), iv},
                                  {S("J_INTEGER6"), ps},
                                  {S("J_INTEGER7"), fiche},
                                  {S("J_BOOLEAN1"), S("-")},
                                  {S("J_BOOLEAN2"), fiche.isNull() ? S("-") : S("+")},
                                  {S("J_BOOLEAN3"), S("-")}});
        }
    }
    return {};
}

// --- job 286

TJobResult Toekennen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The two values are the model and the choice between making (false) and removing (true). The
    // rows come from the selection list, hence JobSelectieFiches in the queries while errors name
    // this job.
    if (data.size() != 2)
        Builtinjobs::RaiseBadJobData(JobFichesToekennen);
    session.RequireRight(S(cSelectieRights), urEdit);
    if (!Waar(data.at(1))) {
        // One model serves all ticked rows here, so no model column is passed.
        MaakFiches(session, jobID, JobSelectieFiches, Id(data.at(0)), QString());
        return {};
    }
    // Removing has its own tick, J_BOOLEAN3, so ticks meant for making sheets have no effect here.
    QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER3, J_INTEGER5 FROM JOBDATA WHERE J_JOBID = :JOBID AND "
                                 "J_JOBTYPE = :TYPE AND J_BOOLEAN3 = '+' AND J_BOOLEAN2 = '+' ORDER BY J_ID"),
                               {{S("JOBID"), jobID}, {S("TYPE"), JobSelectieFiches}});
    QList<std::tuple<QVariant, QVariant, QVariant>> rijen;
    while (q.next())
        rijen.append({q.value(0), q.value(1), q.value(2)});
    for (const auto& [j, dkv, iv] : std::as_const(rijen)) {
        const TParamValues sleutel{{S("DKV"), dkv}, {S("IV"), iv}};
        // The same condition goes into the exam check and both deletes, so they concern the same
        // sheets: those of the pair, not just the one in J_INTEGER7. In the first two it sits
        // inside a subquery, which the added bracket closes.
        const QString waar = S(" WHERE DEF_DKOVERIFICATIE_FK = :DKV AND DEF_INGERICHTVAK_FK = :IV");
        // A sheet an exam list holds stays; nothing of the job is done.
        QSqlQuery examen = session.Exec(S("SELECT IU_LEERLING_FK FROM DKOEXAMENLIJSTLEERLING JOIN INUIT ON IU_ID = "
                                          "DXL_INUIT_FK WHERE DXL_EVALUATIEFICHE_FK IN (SELECT DEF_ID FROM "
                                          "DKOEVALUATIEFICHE") + waar + S(")"),
                                        sleutel);
        if (examen.next())
            Qumoutils::RaiseServerError(
                S("De evaluatiefiche van %1 staat op een examenlijst en kan niet verwijderd worden.")
                    .arg(Cursus(session, examen.value(0), iv)));
        // The results point to the sheet by its ID and are found through it, so they must go
        // before the sheet itself.
        session.Exec(S("DELETE FROM DKOEVALUATIERESULTAAT WHERE DER_DKOEVALUATIEFICHE_FK IN (SELECT DEF_ID FROM "
                       "DKOEVALUATIEFICHE") + waar + S(")"),
                     sleutel);
        session.Exec(S("DELETE FROM DKOEVALUATIEFICHE") + waar, sleutel);
        // With J_BOOLEAN2 back to "-", the row can be ticked again to get a new sheet, perhaps
        // with another model.
        session.Exec(S("UPDATE JOBDATA SET J_BOOLEAN3 = '-', J_BOOLEAN2 = '-', J_INTEGER7 = NULL WHERE J_ID = :J"),
                     {{S("J"), j}});
    }
    return {};
}

// --- job 288

void PerIVVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The two values are the institution and the date.
    if (data.size() != 2)
        Builtinjobs::RaiseBadJobData(JobToekennenPerIngerichtVak);
    session.RequireRight(S(cPerIVRights), urEdit);
    const qint64 instelling = Id(data.at(0));
    const QDate datum = Datum(data, 1, JobToekennenPerIngerichtVak);
    VerwijderJobRijen(session, jobID, JobToekennenPerIngerichtVak);
    // The inner joins leave out courses whose subject has no existing evaluation model, and a
    // course without a teacher is excluded as well, because MaakFiches would stop on it. Both the
    // course line and the enrolment must cover the date, first and last day included.
    QSqlQuery q = session.Exec(
        S("SELECT IU_LEERLING_FK, IU_ID, DKV_ID, DKB_ID, IV_ID, DKB_LEERKRACHT_FK, IV_DKOEVALUATIEMODEL_FK "
          "FROM DKOLOOPBAAN JOIN DKOVERIFICATIE ON DKV_ID = DKB_DKOVERIFICATIE_FK "
          "JOIN INUIT ON IU_ID = DKV_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN INGERICHTVAK ON IV_ID = DKB_INGERICHTVAK_FK "
          "JOIN DKOEVALUATIEMODEL ON DEM_ID = IV_DKOEVALUATIEMODEL_FK "
          "WHERE IV_INSTELLING_FK = :IS AND DKB_LEERKRACHT_FK IS NOT NULL AND ") +
            S(cLijnOpDatum) +
            S(" AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
              "ORDER BY IV_NAAMGEBRUIKER, LL_NAAMSORT, LL_VOORNAAMSORT, DKB_ID"),
        {{S("IS"), instelling}, {S("DATUM"), datum}});
    QList<QVariantList> rijen;
    while (q.next())
        rijen.append({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)});
    // Keeps one row per course line, by DKB_ID at index 3.
    QSet<qint64> gezien;
    for (const QVariantList& rij : std::as_const(rijen)) {
        if (gezien.contains(rij.at(3).toLongLong()))
            continue;
        gezien.insert(rij.at(3).toLongLong());
        const QVariant fiche = FicheVan(session, rij.at(2), rij.at(4));
        // J_INTEGER7 carries the subject's own model, which the execute step hands to MaakFiches
        // per row. The existing sheet shows only in J_BOOLEAN2.
        session.InsertJobRow(JobToekennenPerIngerichtVak, jobID, 0,
                             {{S("J_INTEGER1"), rij.at(0)},
                              {S("J_INTEGER2"), rij.at(1)},
                              {S("J_INTEGER3"), rij.at(2)},
                              {S("J_INTEGER4"), rij.at(3)},
                              {S("J_INTEGER5"), rij.at(4)},
                              {S("J_INTEGER6"), rij.at(5)},
                              {S("J_INTEGER7"), rij.at(6)},
                              {S("J_BOOLEAN1"), S("-")},
                              {S("J_BOOLEAN2"), fiche.isNull() ? S("-") : S("+")}});
    }
}

TJobResult PerIVUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    if (jobData.toList().size() != 2)
        Builtinjobs::RaiseBadJobData(JobToekennenPerIngerichtVak);
    session.RequireRight(S(cPerIVRights), urEdit);
    // The -1 is not used as a model: because a column is named, each row supplies its own.
    MaakFiches(session, jobID, JobToekennenPerIngerichtVak, -1, S("J_INTEGER7"));
    return {};
}

// --- job 289

void PuntenVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The values are the institution, the date and three optional restrictions, where a negative
    // or empty one means no restriction.
    if (data.size() != 5)
        Builtinjobs::RaiseBadJobData(JobPuntenOverbrengen);
    session.RequireRight(S(cPuntenRights), urEdit);
    const QDate datum = Datum(data, 1, JobPuntenOverbrengen);
    VerwijderJobRijen(session, jobID, JobPuntenOverbrengen);
    TParamValues params{{S("IS"), Id(data.at(0))}, {S("DATUM"), datum}};
    // Takes only filled-in points on criteria of type 0, from models whose school year contains
    // the date. The MAX subquery picks one course line per sheet, so a result is not doubled when
    // several lines run on the date; with no such line the result drops out. The column order
    // fixes the J_INTEGER numbers of the rows.
    QString sql = S(
        "SELECT IU_LEERLING_FK, IU_ID, DEF_LEERKRACHT_FK, DER_ID, DEF_ID, DKB_ID, DEF_INGERICHTVAK_FK, DEC_ID, DKV_ID, "
        "DER_PERIODE_FKP FROM DKOEVALUATIERESULTAAT "
        "JOIN DKOEVALUATIECRITERIUM ON DEC_ID = DER_EVALUATIECRITERIUM_FK "
        "JOIN DKOEVALUATIEFICHE ON DEF_ID = DER_DKOEVALUATIEFICHE_FK "
        "JOIN DKOEVALUATIEMODEL ON DEM_ID = DEF_MODEL_FK JOIN SCHOOLJAAR ON SJ_ID = DEM_SCHOOLJAAR_FK "
        "JOIN DKOVERIFICATIE ON DKV_ID = DEF_DKOVERIFICATIE_FK JOIN INUIT ON IU_ID = DKV_INUIT_FK "
        "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
        "JOIN DKOLOOPBAAN ON DKB_ID = (SELECT MAX(L.DKB_ID) FROM DKOLOOPBAAN L WHERE L.DKB_DKOVERIFICATIE_FK = DKV_ID "
        "AND L.DKB_INGERICHTVAK_FK = DEF_INGERICHTVAK_FK AND L.DKB_VAN <= :DATUM AND L.DKB_TOT >= :DATUM) "
        "WHERE DEM_INSTELLING_FK = :IS AND SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGTOT >= :DATUM AND DEC_TYPE = 0 "
        "AND DER_EVALUATIEPUNT IS NOT NULL");
    const struct
    {
        int Index;
        const char* Kolom;
    } keuzes[] = {{2, "DKV_ADMGROEP_FK"}, {3, "DKB_KLAS_FK"}, {4, "DEF_LEERKRACHT_FK"}};
    for (const auto& keuze : keuzes) {
        // With 12 at position 3, for example, the query gains AND DKB_KLAS_FK = :K3. Numbering the
        // parameter by position keeps the names distinct.
        const qint64 id = Id(data.at(keuze.Index));
        if (id < 0)
            continue;
        const QString naam = S("K%1").arg(keuze.Index);
        sql += S(" AND %1 = :%2").arg(S(keuze.Kolom), naam);
        params.append({naam, id});
    }
    sql += S(" ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, DEF_ID, DER_PERIODE_FKP, DEC_VOLGORDE, DER_ID");
    QSqlQuery q = session.Exec(sql, params);
    QList<QVariantList> rijen;
    while (q.next()) {
        QVariantList rij;
        // The bound equals the number of selected columns and has to change together with the
        // SELECT.
        for (int i = 0; i < 10; ++i)
            rij << q.value(i);
        rijen << rij;
    }
    for (const QVariantList& rij : std::as_const(rijen)) {
        TParamValues velden;
        // Column 0 goes to J_INTEGER1 and so on up to J_INTEGER10. The execute step depends on
        // DER_ID landing in J_INTEGER4 and DKB_ID in J_INTEGER6.
        for (int i = 0; i < rij.size(); ++i)
            velden.append({S("J_INTEGER%1").arg(i + 1), rij.at(i)});
        session.InsertJobRow(JobPuntenOverbrengen, jobID, 0, velden);
    }
}

TJobResult PuntenUitvoeren(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    if (jobData.toList().size() != 5)
        Builtinjobs::RaiseBadJobData(JobPuntenOverbrengen);
    session.RequireRight(S(cPuntenRights), urEdit);
    struct TSom
    {
        // Points are summed in hundredths, weights as whole numbers. The two booleans tell a
        // course without such criteria from one whose points add up to 0: the latter does get its
        // 0 written, given a positive weight and maximum.
        qint64 Leraar = 0, GewichtLeraar = 0, Jury = 0, GewichtJury = 0;
        bool MetLeraar = false, MetJury = false;
    };
    QHash<qint64, TSom> sommen;
    QList<qint64> volgorde;
    // The points are read again from the results through DER_ID, so a point changed after
    // preparing counts with its new value, and one removed or emptied since then no longer counts.
    // No tick is consulted: the whole list takes part.
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER6, DER_EVALUATIEPUNT, COALESCE(DEC_GEWICHT, 0), DEC_FLAGS FROM JOBDATA "
                                 "JOIN DKOEVALUATIERESULTAAT ON DER_ID = J_INTEGER4 "
                                 "JOIN DKOEVALUATIECRITERIUM ON DEC_ID = DER_EVALUATIECRITERIUM_FK "
                                 "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :TYPE AND DER_EVALUATIEPUNT IS NOT NULL "
                                 "ORDER BY J_ID"),
                               {{S("JOBID"), jobID}, {S("TYPE"), JobPuntenOverbrengen}});
    while (q.next()) {
        const qint64 dkb = q.value(0).toLongLong();
        // Must come before sommen[dkb], which creates the entry. The separate list keeps the order
        // of the rows, which QHash does not.
        if (!sommen.contains(dkb))
            volgorde << dkb;
        TSom& som = sommen[dkb];
        // Rounding to whole hundredths keeps binary fractions out of the sums: 7.35 becomes 735
        // even if the product falls slightly beside it.
        const qint64 punten = std::llround(q.value(1).toDouble() * 100);
        const qint64 gewicht = q.value(2).toLongLong();
        const int flags = q.value(3).toInt();
        // Bit 2 counts towards the teacher's points and bit 4 towards the jury's. A criterion with
        // both (6) adds its points and weight to each, and one with neither is ignored.
        if ((flags & 2) != 0) {
            som.Leraar += punten;
            som.GewichtLeraar += gewicht;
            som.MetLeraar = true;
        }
        if ((flags & 4) != 0) {
            som.Jury += punten;
            som.GewichtJury += gewicht;
            som.MetJury = true;
        }
    }
    for (const qint64 dkb : std::as_const(volgorde)) {
        const TSom som = sommen.value(dkb);
        QSqlQuery maxima = session.Exec(S("SELECT DKB_MAXLERAAR, DKB_MAXJURY FROM DKOLOOPBAAN WHERE DKB_ID = :DKB"),
                                        {{S("DKB"), dkb}});
        // A course line deleted since the list was made is passed over.
        if (!maxima.next())
            continue;
        // A null outcome, from missing criteria, no weight or no maximum, skips the update below,
        // so the points already on the course line stay. Teacher and jury are written apart, so
        // one can change without the other.
        const QVariant leraar = som.MetLeraar ? GeschaaldePunten(som.Leraar, som.GewichtLeraar, maxima.value(0)) : QVariant();
        const QVariant jury = som.MetJury ? GeschaaldePunten(som.Jury, som.GewichtJury, maxima.value(1)) : QVariant();
        if (!leraar.isNull())
            session.Exec(S("UPDATE DKOLOOPBAAN SET DKB_PUNTLERAAR = :P, DKB_VERANDERDDOOR = :QUMO_USER, "
                           "DKB_VERANDERDOP = :QUMO_NOW WHERE DKB_ID = :DKB"),
                         {{S("P"), leraar}, {S("DKB"), dkb}});
        if (!jury.isNull())
            session.Exec(S("UPDATE DKOLOOPBAAN SET DKB_PUNTJURY = :P, DKB_VERANDERDDOOR = :QUMO_USER, "
                           "DKB_VERANDERDOP = :QUMO_NOW WHERE DKB_ID = :DKB"),
                         {{S("P"), jury}, {S("DKB"), dkb}});
    }
    return {};
}

// An empty prepare is passed for jobs that do everything in execute. Clean does nothing, so this
// handler leaves the JOBDATA rows in place.
void Registreer(TEmbeddedServer& server, int job, TServerJobHandler::TStep prepare, TServerJobHandler::TExecute execute)
{
    // The handlers check the rights of the screens that run them.
    server.RegisterJobHandler(job, {
                                       .Prepare = std::move(prepare),
                                       .Execute = std::move(execute),
                                       .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                       .RightsKey = S("*"),
                                   });
}

} // namespace

// Scales a sum to the maximum and rounds halves to the even number. The points come in hundredths
// and the result keeps that factor: 750 on weight 10 with maximum 20 gives 750 * 20 / 10 = 1500.
QVariant GeschaaldePunten(qint64 punten, qint64 gewicht, const QVariant& maximum)
{
    const qint64 max = maximum.isNull() ? 0 : maximum.toLongLong();
    // Also prevents a division by zero. The empty QVariant means no score can be given, which
    // differs from a score of 0.
    if (max <= 0 || gewicht <= 0)
        return {};
    // Multiplying before dividing keeps the fraction that an early whole-number division would
    // lose.
    const qint64 teller = punten * max;
    qint64 quotient = teller / gewicht;
    const qint64 rest = teller % gewicht;
    // Doubling the remainder compares it with half the weight without fractions. With maximum 1
    // and weight 2, 5 points give quotient 2 and remainder 1, exactly half, and stay at 2; 7
    // points give 3 and the same remainder, and go up to 4.
    if (rest * 2 > gewicht || (rest * 2 == gewicht && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

void RegisterDkotoekenningjobs(TEmbeddedServer& server)
{
    // The first two jobs have no prepare step: the selection inserts its rows while executing, and
    // the assigning job reuses them. The other two fill their list in prepare and work through it
    // in execute.
    Registreer(server, JobSelectieFiches, {}, &Selectie);
    Registreer(server, JobFichesToekennen, {}, &Toekennen);
    Registreer(server, JobToekennenPerIngerichtVak, &PerIVVoorbereiden, &PerIVUitvoeren);
    Registreer(server, JobPuntenOverbrengen, &PuntenVoorbereiden, &PuntenUitvoeren);
}

} // namespace Dkotoekenningjobs
