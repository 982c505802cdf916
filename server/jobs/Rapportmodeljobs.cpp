/*
 * Serves two jobs on report-card models: editing the period dates of a school year, and copying a
 * period or subject model to an institution. For the dates, prepare fills job rows and execute
 * writes those rows back. For a copy, prepare is a trial run that reports what the target lacks,
 * while execute reads the job data again and does not use the job rows. Both copy steps share
 * ReadKopie for their checks and MapOpCode for translating references, so they agree on what
 * counts as missing. New rows are written from parent to child, with hashes of old id to new id
 * linking the levels.
 */
#include "jobs/Rapportmodeljobs.h"
#include "jobs/Builtinjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

namespace {

using namespace Rapportmodeljobs;

// Sets a minimum and not an exact count: surplus values at the end are accepted and ignored, such
// as the seventh value of a model copy. Callers may index up to count - 1 without a further check.
QVariantList JobValues(const QVariant& jobData, int count, int jobType)
{
    const QVariantList data = jobData.toList();
    if (data.size() < count)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {jobType});
    return data;
}

// --- 254: report-period dates

void PrepareRapportPeriodeData(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TRapportPeriodeDataForm"), urRead);
    const QVariantList data = JobValues(jobData, 2, JobRapportPeriodeData);
    const int mpID = data.at(0).toInt();
    const int sjID = data.at(1).toInt();
    // Has to come before the inserts: rows still present under this job id would be picked up
    // again by execute next to the new ones.
    Builtinjobs::ClearJobRows(session, JobRapportPeriodeData, jobID);
    // The school year is tested in the join condition and not in WHERE, so a period without a date
    // for that year still yields a row, with RD_DATUM null, and can be given one.
    QSqlQuery q = session.Exec(S("SELECT PE_ID, PE_VOLGORDE, PE_CODE, PE_OMSCHRIJVING, RD_DATUM "
                                 "FROM PERIODEMODELPERIODE "
                                 "LEFT JOIN RAPPORTPERIODEDATUM ON RD_PERIODE_FK = PE_ID AND RD_SCHOOLJAAR_FK = :SJ_ID "
                                 "WHERE PE_PERIODEMODEL_FK = :MP_ID ORDER BY PE_VOLGORDE, PE_ID"),
                               {{S("MP_ID"), mpID}, {S("SJ_ID"), sjID}});
    struct TRij
    {
        int PeID;
        int Volgorde;
        QString Code;
        QString Omschrijving;
        // Kept as a variant so that a missing date stays null on its way to J_DATE1.
        QVariant Datum;
    };
    // The result is read to its end before the first insert, so no job row is written while the
    // query is still being stepped.
    QList<TRij> rijen;
    while (q.next())
        rijen << TRij{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(), q.value(4)};
    for (const TRij& rij : std::as_const(rijen)) {
        session.InsertJobRow(JobRapportPeriodeData, jobID, 0,
                             {{S("J_INTEGER1"), rij.PeID},
                              {S("J_INTEGER2"), sjID},
                              {S("J_INTEGER3"), rij.Volgorde},
                              {S("J_SHORTTEXT1"), rij.Code},
                              {S("J_TEXT1"), rij.Omschrijving},
                              {S("J_DATE1"), rij.Datum}});
    }
}

TJobResult ExecuteRapportPeriodeData(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TRapportPeriodeDataForm"), urEdit);
    const QVariantList data = JobValues(jobData, 2, JobRapportPeriodeData);
    const int mpID = data.at(0).toInt();
    // The school year comes from the job data again; the J_INTEGER2 that prepare stored in the
    // rows is not read back.
    const int sjID = data.at(1).toInt();
    // Only the periods of the model named in the job data, whatever else
    // the rows say.
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_DATE1 FROM JOBDATA "
                                 "JOIN PERIODEMODELPERIODE ON PE_ID = J_INTEGER1 AND PE_PERIODEMODEL_FK = :MP_ID "
                                 "WHERE J_JOBID = :JOBID AND J_JOBTYPE = :JOBTYPE ORDER BY J_ID"),
                               {{S("MP_ID"), mpID}, {S("JOBID"), jobID}, {S("JOBTYPE"), JobRapportPeriodeData}});
    // Collected first, because the loop below runs its own statements on the same session. The
    // order by J_ID is kept, so if a period occurs twice the later row decides.
    QList<std::pair<int, QVariant>> datums;
    while (q.next())
        datums << std::pair<int, QVariant>(q.value(0).toInt(), q.value(1));
    for (const auto& [peID, datum] : std::as_const(datums)) {
        const TParamValues key{{S("PE_ID"), peID}, {S("SJ_ID"), sjID}};
        // Deleting first makes one path serve a new, a changed and a cleared date: whatever was
        // stored for this period and year goes, and an insert follows only if there is a date.
        // Leaving out the delete would add a second row at each save.
        session.Exec(S("DELETE FROM RAPPORTPERIODEDATUM WHERE RD_PERIODE_FK = :PE_ID AND RD_SCHOOLJAAR_FK = :SJ_ID"), key);
        if (datum.isNull() || datum.toString().isEmpty())
            continue;
        // The first ten characters are the date part of an ISO text: "2024-09-01T00:00:00" is
        // stored as "2024-09-01".
        session.Exec(S("INSERT INTO RAPPORTPERIODEDATUM (RD_ID, RD_PERIODE_FK, RD_SCHOOLJAAR_FK, RD_DATUM, "
                       "RD_VERANDERDDOOR, RD_VERANDERDOP) VALUES (:RD_ID, :PE_ID, :SJ_ID, :DATUM, :QUMO_USER, :QUMO_NOW)"),
                     {{S("RD_ID"), session.NextGeneratorValue(S("GEN_RAPPORTPERIODEDATUM"))},
                      {S("PE_ID"), peID},
                      {S("SJ_ID"), sjID},
                      {S("DATUM"), datum.toString().left(10)}});
    }
    return TJobResult{};
}

// --- 90: copy of a model

struct TKopie
{
    // Zero is neither of the two kinds and -1 marks an id not yet filled in. ReadKopie overwrites
    // all six fields before it hands the structure out.
    int Soort = 0;
    int VanInstelling = -1;
    int ModelID = -1;
    int NaarInstelling = -1;
    QString Code;
    QString Omschrijving;
};

// Turns the job data into a checked request. Prepare and execute both call it, so rights, source
// and target are verified again at execution, when they may have changed since the trial run. The
// kind is checked first because it selects the screens, the tables and the messages used after it.
TKopie ReadKopie(TEmbeddedSession& session, const QVariant& jobData)
{
    const QVariantList data = JobValues(jobData, 6, JobKopieerModel);
    TKopie kopie;
    kopie.Soort = data.at(0).toInt();
    kopie.VanInstelling = data.at(1).toInt();
    kopie.ModelID = data.at(2).toInt();
    kopie.NaarInstelling = data.at(3).toInt();
    kopie.Code = data.at(4).toString();
    kopie.Omschrijving = data.at(5).toString();
    if (kopie.Soort != KopieerPeriodeModel && kopie.Soort != KopieerVakkenModel)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: onbekende soort model %d"),
                                    {JobKopieerModel, kopie.Soort});
    // From here on false means a subject model, since other kinds were refused above. The copy
    // screen's right is merely tested, while the insert right is required, so the error for a user
    // with neither names the model screen's right.
    const bool periode = kopie.Soort == KopieerPeriodeModel;
    // Who may make models on the model screen, or copy them on the copy
    // screen.
    if ((session.UserRights(periode ? S("TCopyPeriodeModelForm") : S("TCopyVakkenModelForm")) & urEdit) == 0)
        session.RequireRight(periode ? S("TPeriodeModelForm") : S("TVakkenModelForm"), urInsert);
    // The id must belong to the stated source institution. MapOpCode depends on this: it compares
    // the two institutions to decide whether references can be kept as they are.
    QSqlQuery model = session.Exec(periode ? S("SELECT COUNT(*) FROM PERIODEMODEL WHERE MP_ID = :ID AND MP_INSTELLING_FK = :IS_ID")
                                           : S("SELECT COUNT(*) FROM VAKKENMODEL WHERE MV_ID = :ID AND MV_INSTELLING_FK = :IS_ID"),
                                   {{S("ID"), kopie.ModelID}, {S("IS_ID"), kopie.VanInstelling}});
    if (!model.next() || model.value(0).toInt() == 0)
        Qumoutils::RaiseServerError(periode ? S("Het periodemodel om te kopiëren werd niet gevonden.")
                                            : S("Het vakkenmodel om te kopiëren werd niet gevonden."));
    // Institution 0 is refused as a target even if a row with that id exists.
    QSqlQuery doel = session.Exec(S("SELECT COUNT(*) FROM INSTELLING WHERE IS_ID = :IS_ID AND IS_ID <> 0"),
                                  {{S("IS_ID"), kopie.NaarInstelling}});
    if (!doel.next() || doel.value(0).toInt() == 0)
        Qumoutils::RaiseServerError(S("De instelling om naar te kopiëren werd niet gevonden."));
    return kopie;
}

// The weighting models and organised subjects the model names, each once.
struct TGebruik
{
    int ID;
    QString Code;
    QString Omschrijving;
};

// Runs a query that binds the model as :ID and selects id, code and description in that order. The
// columns are read by position, so a query passed in must keep this order.
QList<TGebruik> Gebruikt(TEmbeddedSession& session, const QString& sql, int modelID)
{
    QList<TGebruik> result;
    QSqlQuery q = session.Exec(sql, {{S("ID"), modelID}});
    while (q.next())
        result << TGebruik{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
    return result;
}

// Lists the weighting models that a copy must be able to translate. A period model reaches them
// through the weights of its periods, a subject model through its blocks, subjects and parts.
QList<TGebruik> GebruikteWegingen(TEmbeddedSession& session, const TKopie& kopie)
{
    if (kopie.Soort == KopieerPeriodeModel)
        return Gebruikt(session,
                        S("SELECT DISTINCT WG_ID, WG_CODE, WG_OMSCHRIJVING FROM PERIODEWEGING "
                          "JOIN PERIODEMODELPERIODE ON PE_ID = PW_PERIODEMODELPERIODE_FK "
                          "JOIN WEGINGMODEL ON WG_ID = PW_WEGINGMODEL_FK "
                          "WHERE PE_PERIODEMODEL_FK = :ID ORDER BY WG_CODE, WG_ID"),
                        kopie.ModelID);
    // The three levels can name the same weighting model; the union and DISTINCT reduce that to
    // one entry, so prepare reports a missing model once. A level without a weighting model adds a
    // null, which matches no WG_ID.
    return Gebruikt(session,
                    S("SELECT DISTINCT WG_ID, WG_CODE, WG_OMSCHRIJVING FROM WEGINGMODEL WHERE WG_ID IN ("
                      " SELECT MB_WEGINGMODEL_FK FROM VAKKENBLOK WHERE MB_VAKKENMODEL_FK = :ID"
                      " UNION SELECT MA_WEGINGMODEL_FK FROM VAKKENMODELVAK"
                      "  JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK WHERE MB_VAKKENMODEL_FK = :ID"
                      " UNION SELECT MN_WEGINGMODEL_FK FROM VAKONDERDEEL JOIN VAKKENMODELVAK ON MA_ID = MN_VAK_FK"
                      "  JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK WHERE MB_VAKKENMODEL_FK = :ID) "
                      "ORDER BY WG_CODE, WG_ID"),
                    kopie.ModelID);
}

QList<TGebruik> GebruikteVakken(TEmbeddedSession& session, const TKopie& kopie)
{
    // Period models refer to no subjects. The empty list lets prepare call this for both kinds
    // without a branch of its own.
    if (kopie.Soort != KopieerVakkenModel)
        return {};
    return Gebruikt(session,
                    S("SELECT DISTINCT IV_ID, IV_CODE, IV_NAAMGEBRUIKER FROM INGERICHTVAK WHERE IV_ID IN ("
                      " SELECT MA_INGERICHTVAK_FK FROM VAKKENMODELVAK"
                      "  JOIN VAKKENBLOK ON MB_ID = MA_VAKKENBLOK_FK WHERE MB_VAKKENMODEL_FK = :ID) "
                      "ORDER BY IV_CODE, IV_ID"),
                    kopie.ModelID);
}

// Source id -> id of the same code in the target institution (-1 when it
// has none); within one institution every id maps on itself.
QHash<int, int> MapOpCode(TEmbeddedSession& session, const TKopie& kopie, const QList<TGebruik>& gebruikt,
                          const QString& zoekSql)
{
    QHash<int, int> map;
    for (const TGebruik& g : gebruikt) {
        // Skipping the search matters when a code occurs twice in the institution: a search by
        // code would move both references to the lowest id, while here each keeps its own.
        if (kopie.VanInstelling == kopie.NaarInstelling) {
            map.insert(g.ID, g.ID);
            continue;
        }
        QSqlQuery q = session.Exec(zoekSql, {{S("IS_ID"), kopie.NaarInstelling}, {S("CODE"), g.Code}});
        // Missing codes are stored as -1 and not left out. If the source uses 5 (code A) and 6
        // (code B) and the target has only "a" with id 41, the map becomes 5 to 41 and 6 to -1.
        map.insert(g.ID, q.next() ? q.value(0).toInt() : -1);
    }
    return map;
}

// Codes match regardless of case. MapOpCode reads just the first row, so the order by id makes the
// lowest id win when the target has the code more than once.
const QString& WegingZoeken()
{
    static const QString sql = S("SELECT WG_ID FROM WEGINGMODEL WHERE WG_INSTELLING_FK = :IS_ID "
                                 "AND UPPER(WG_CODE) = UPPER(:CODE) ORDER BY WG_ID");
    return sql;
}

// Takes the same :IS_ID and :CODE parameters as WegingZoeken, which is what allows MapOpCode to
// run either text.
const QString& VakZoeken()
{
    static const QString sql = S("SELECT IV_ID FROM INGERICHTVAK WHERE IV_INSTELLING_FK = :IS_ID "
                                 "AND UPPER(IV_CODE) = UPPER(:CODE) ORDER BY IV_ID");
    return sql;
}

// Makes the trial run of a copy: it writes nothing but job rows and looks references up just as
// execute will. Without problems it ends normally and leaves no rows.
void PrepareKopie(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TKopie kopie = ReadKopie(session, jobData);
    Builtinjobs::ClearJobRows(session, JobKopieerModel, jobID);
    int problemen = 0;
    // Writes one job row, of record type soort, per reference that has no counterpart in the
    // target, and adds it to the shared count. With the map 5 to 41 and 6 to -1, only 6 gets a
    // row.
    const auto meld = [&](int soort, const QList<TGebruik>& gebruikt, const QString& zoekSql) {
        const QHash<int, int> map = MapOpCode(session, kopie, gebruikt, zoekSql);
        for (const TGebruik& g : gebruikt) {
            if (map.value(g.ID, -1) >= 0)
                continue;
            ++problemen;
            // Code and description are cut to 10 and 255 characters for the job row; J_INTEGER1
            // carries the full source id, so the entry can still be traced.
            session.InsertJobRow(JobKopieerModel, jobID, soort,
                                 {{S("J_SHORTTEXT1"), g.Code.left(10)},
                                  {S("J_EXTRALONGTEXT1"), g.Omschrijving.left(255)},
                                  {S("J_INTEGER1"), g.ID}});
        }
    };
    meld(ProbleemIngerichtVak, GebruikteVakken(session, kopie), VakZoeken());
    meld(ProbleemWegingModel, GebruikteWegingen(session, kopie), WegingZoeken());
    // Thrown after both lists are complete, so one run shows all problems: one missing subject and
    // two missing weighting models give a count of 3. The exception type matters, because the rows
    // just written must outlive the failure to be shown.
    if (problemen > 0)
        throw EJobRowsKept(QStringLiteral("Bij het kopiëren werden %1 problemen gevonden.").arg(problemen));
}

int NieuwID(TEmbeddedSession& session, const char* generator)
{
    return int(session.NextGeneratorValue(S(generator)));
}

// Translates a reference for a copied row. Null stays null, and an id that is mapped to -1 or
// absent from the map also becomes null: with 5 to 41 and 6 to -1, 5 gives 41 while 6 and 7 give
// null. The id 0 counts as a valid result.
QVariant MapWaarde(const QHash<int, int>& map, const QVariant& value)
{
    if (value.isNull())
        return QVariant();
    const int id = map.value(value.toInt(), -1);
    return id >= 0 ? QVariant(id) : QVariant();
}

// Copies the periods first and their weights second, as the weights need the new period ids.
// Expects the row of nieuwModel to have been inserted by the caller.
void KopieerPeriodes(TEmbeddedSession& session, const TKopie& kopie, int nieuwModel)
{
    const QHash<int, int> wegingen = MapOpCode(session, kopie, GebruikteWegingen(session, kopie), WegingZoeken());
    QSqlQuery q = session.Exec(S("SELECT PE_ID, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, PE_AFDRUKSCHAAL, PE_RELATIEVESCHAAL, "
                                 "PE_BREEDTE, PE_TYPEPERIODE, PE_KOLOM, PE_TOTAALTYPE, PE_TOTAALFORMULE, PE_OPTIES, "
                                 "PE_PBTOTAALUITTOTAAL_FK FROM PERIODEMODELPERIODE WHERE PE_PERIODEMODEL_FK = :ID "
                                 "ORDER BY PE_VOLGORDE, PE_ID"),
                               {{S("ID"), kopie.ModelID}});
    // The records are read by position further on, from 0 for PE_ID to 12 for
    // PE_PBTOTAALUITTOTAAL_FK; a column added to the query belongs at the end.
    QList<QSqlRecord> periodes;
    while (q.next())
        periodes << q.record();
    // All new ids are handed out before any period is inserted, because a period can refer to
    // another one that comes later. If 10 refers to 12 and the ids become 100 and 101, row 100
    // must already be written with 101.
    QHash<int, int> nieuw;
    for (const QSqlRecord& p : std::as_const(periodes))
        nieuw.insert(p.value(0).toInt(), NieuwID(session, "GEN_PERIODEMODELPERIODE"));
    for (const QSqlRecord& p : std::as_const(periodes)) {
        session.Exec(S("INSERT INTO PERIODEMODELPERIODE (PE_ID, PE_PERIODEMODEL_FK, PE_CODE, PE_OMSCHRIJVING, PE_VOLGORDE, "
                       "PE_AFDRUKSCHAAL, PE_RELATIEVESCHAAL, PE_BREEDTE, PE_TYPEPERIODE, PE_KOLOM, PE_TOTAALTYPE, "
                       "PE_TOTAALFORMULE, PE_OPTIES, PE_PBTOTAALUITTOTAAL_FK, PE_VERANDERDDOOR, PE_VERANDERDOP) "
                       "VALUES (:PE_ID, :MP_ID, :CODE, :OMS, :VOLGORDE, :SCHAAL, :RELATIEF, :BREEDTE, :TYPE, :KOLOM, "
                       ":TOTAALTYPE, :FORMULE, :OPTIES, :PBTOTAAL, :QUMO_USER, :QUMO_NOW)"),
                     {{S("PE_ID"), nieuw.value(p.value(0).toInt())},
                      {S("MP_ID"), nieuwModel},
                      {S("CODE"), p.value(1)},
                      {S("OMS"), p.value(2)},
                      {S("VOLGORDE"), p.value(3)},
                      {S("SCHAAL"), p.value(4)},
                      {S("RELATIEF"), p.value(5)},
                      {S("BREEDTE"), p.value(6)},
                      {S("TYPE"), p.value(7)},
                      {S("KOLOM"), p.value(8)},
                      {S("TOTAALTYPE"), p.value(9)},
                      {S("FORMULE"), p.value(10)},
                      {S("OPTIES"), p.value(11)},
                      {S("PBTOTAAL"), MapWaarde(nieuw, p.value(12))}});
    }
    // The join limits the weights to periods of the source model, so the period of each weight has
    // an entry in nieuw.
    QSqlQuery w = session.Exec(S("SELECT PW_PERIODEMODELPERIODE_FK, PW_WEGINGMODEL_FK, PW_WEGING FROM PERIODEWEGING "
                                 "JOIN PERIODEMODELPERIODE ON PE_ID = PW_PERIODEMODELPERIODE_FK "
                                 "WHERE PE_PERIODEMODEL_FK = :ID ORDER BY PW_ID"),
                               {{S("ID"), kopie.ModelID}});
    QList<QSqlRecord> gewichten;
    while (w.next())
        gewichten << w.record();
    for (const QSqlRecord& g : std::as_const(gewichten)) {
        const QVariant weging = MapWaarde(wegingen, g.value(1));
        // A weight without its weighting model has no meaning in the copy, so the entire row is
        // dropped. Elsewhere in a copy an untranslated reference is left null and its row is kept.
        if (weging.isNull())
            continue;
        session.Exec(S("INSERT INTO PERIODEWEGING (PW_ID, PW_PERIODEMODELPERIODE_FK, PW_WEGINGMODEL_FK, PW_WEGING, "
                       "PW_VERANDERDDOOR, PW_VERANDERDOP) VALUES (:PW_ID, :PE_ID, :WG_ID, :WEGING, :QUMO_USER, :QUMO_NOW)"),
                     {{S("PW_ID"), NieuwID(session, "GEN_PERIODEWEGING")},
                      {S("PE_ID"), nieuw.value(g.value(0).toInt())},
                      {S("WG_ID"), weging},
                      {S("WEGING"), g.value(2)}});
    }
}

// The rows of one level of the subject tree under `ouderID`, copied under
// the new parent; answers old id -> new id.
QHash<int, int> KopieerNiveau(TEmbeddedSession& session, const QString& tabel, const QString& prefix,
                              const QString& ouderVeld, const QHash<int, int>& ouders, const QHash<int, int>& wegingen,
                              const QString& generator, const QHash<int, int>* vakken)
{
    // Filled with the rows of this level and returned, so that the caller can pass it as ouders
    // for the level below. If ouders is empty, nothing is copied and the result is empty too.
    QHash<int, int> nieuw;
    // The subject reference exists on one level only. The same fragment goes into the SELECT and
    // the INSERT, so both have the extra column or neither has; a null vakken leaves it out.
    const QString extra = vakken ? S(", %1INGERICHTVAK_FK").arg(prefix) : QString();
    // A hash has no fixed order, so the parents are handled in arbitrary order. Within one parent
    // the rows follow VOLGORDE, and the copied VOLGORDE values carry the order over.
    for (auto it = ouders.cbegin(); it != ouders.cend(); ++it) {
        QSqlQuery q = session.Exec(S("SELECT %1ID, %1CODE, %1OMSCHRIJVING, %1VOLGORDE, %1AFDRUKOP, %1WEGING, "
                                     "%1WEGINGMODEL_FK, %1OPTIES%2 FROM %3 WHERE %4 = :OUDER ORDER BY %1VOLGORDE, %1ID")
                                       .arg(prefix, extra, tabel, ouderVeld),
                                   {{S("OUDER"), it.key()}});
        QList<QSqlRecord> rijen;
        while (q.next())
            rijen << q.record();
        for (const QSqlRecord& r : std::as_const(rijen)) {
            const int id = int(session.NextGeneratorValue(generator));
            nieuw.insert(r.value(0).toInt(), id);
            TParamValues values{{S("ID"), id},
                                {S("OUDER"), it.value()},
                                {S("CODE"), r.value(1)},
                                {S("OMS"), r.value(2)},
                                {S("VOLGORDE"), r.value(3)},
                                {S("AFDRUKOP"), r.value(4)},
                                {S("WEGING"), r.value(5)},
                                {S("WG"), MapWaarde(wegingen, r.value(6))},
                                {S("OPTIES"), r.value(7)}};
            // Column 8 is in the result only if extra was added to the query, and :IV is in the
            // statement under the same condition.
            if (vakken)
                values.append(TParamValue{S("IV"), MapWaarde(*vakken, r.value(8))});
            // Table, prefix and parent field are names and cannot be bound, so they are put into
            // the text; they come from the literals in KopieerVakken. With prefix MB_ the part
            // %2CODE becomes MB_CODE. The row values themselves are bound.
            session.Exec(S("INSERT INTO %1 (%2ID, %3, %2CODE, %2OMSCHRIJVING, %2VOLGORDE, %2AFDRUKOP, %2WEGING, "
                           "%2WEGINGMODEL_FK, %2OPTIES%4, %2VERANDERDDOOR, %2VERANDERDOP) VALUES (:ID, :OUDER, :CODE, "
                           ":OMS, :VOLGORDE, :AFDRUKOP, :WEGING, :WG, :OPTIES%5, :QUMO_USER, :QUMO_NOW)")
                             .arg(tabel, prefix, ouderVeld, extra, vakken ? S(", :IV") : QString()),
                         values);
        }
    }
    return nieuw;
}

// Copies the subject tree from the top down, since a level needs the new ids of the one above. If
// model 7 becomes 70 and its block 3 becomes 30, the subjects of block 3 are inserted under 30,
// and their parts under the new subject ids.
void KopieerVakken(TEmbeddedSession& session, const TKopie& kopie, int nieuwModel)
{
    const QHash<int, int> wegingen = MapOpCode(session, kopie, GebruikteWegingen(session, kopie), WegingZoeken());
    const QHash<int, int> vakken = MapOpCode(session, kopie, GebruikteVakken(session, kopie), VakZoeken());
    // The top level has a single parent pair, the source model and its copy, which lets the blocks
    // go through the same function as the lower levels.
    const QHash<int, int> blokken = KopieerNiveau(session, S("VAKKENBLOK"), S("MB_"), S("MB_VAKKENMODEL_FK"),
                                                  {{kopie.ModelID, nieuwModel}}, wegingen, S("GEN_VAKKENBLOK"), nullptr);
    // This is the level whose rows refer to an organised subject, so it is the one call that
    // passes the subject map.
    const QHash<int, int> vak = KopieerNiveau(session, S("VAKKENMODELVAK"), S("MA_"), S("MA_VAKKENBLOK_FK"), blokken,
                                              wegingen, S("GEN_VAKKENMODELVAK"), &vakken);
    KopieerNiveau(session, S("VAKONDERDEEL"), S("MN_"), S("MN_VAK_FK"), vak, wegingen, S("GEN_VAKONDERDEEL"), nullptr);
}

// Does not repeat the problem check of PrepareKopie: a reference the target lacks is left empty,
// or its weight skipped, and the copy goes on.
TJobResult ExecuteKopie(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const TKopie kopie = ReadKopie(session, jobData);
    const bool periode = kopie.Soort == KopieerPeriodeModel;
    // The id is drawn beforehand because it is needed twice: in the model's own row and as the
    // parent of all rows below it.
    const int nieuwModel = NieuwID(session, periode ? "GEN_PERIODEMODEL" : "GEN_VAKKENMODEL");
    // The validity dates are taken from the source row inside the statement; institution, code and
    // description come from the request. This row goes in before the children that refer to it.
    session.Exec(periode ? S("INSERT INTO PERIODEMODEL (MP_ID, MP_INSTELLING_FK, MP_CODE, MP_OMSCHRIJVING, MP_VAN, MP_TOT, "
                             "MP_VERANDERDDOOR, MP_VERANDERDOP) SELECT :NIEUW, :IS_ID, :CODE, :OMS, MP_VAN, MP_TOT, "
                             ":QUMO_USER, :QUMO_NOW FROM PERIODEMODEL WHERE MP_ID = :ID")
                         : S("INSERT INTO VAKKENMODEL (MV_ID, MV_INSTELLING_FK, MV_CODE, MV_OMSCHRIJVING, MV_VAN, MV_TOT, "
                             "MV_VERANDERDDOOR, MV_VERANDERDOP) SELECT :NIEUW, :IS_ID, :CODE, :OMS, MV_VAN, MV_TOT, "
                             ":QUMO_USER, :QUMO_NOW FROM VAKKENMODEL WHERE MV_ID = :ID"),
                 {{S("NIEUW"), nieuwModel},
                  {S("IS_ID"), kopie.NaarInstelling},
                  {S("CODE"), kopie.Code},
                  {S("OMS"), kopie.Omschrijving},
                  {S("ID"), kopie.ModelID}});
    if (periode)
        KopieerPeriodes(session, kopie, nieuwModel);
    else
        KopieerVakken(session, kopie, nieuwModel);
    return TJobResult{};
}

} // namespace

namespace Rapportmodeljobs {

void RegisterRapportmodelJobs(TEmbeddedServer& server)
{
    // Both functions ask for their own level of right, read to prepare and edit to execute, so the
    // check is made there. Clean does nothing for this job.
    server.RegisterJobHandler(JobRapportPeriodeData,
                              {
                                  .Prepare = &PrepareRapportPeriodeData,
                                  .Execute = &ExecuteRapportPeriodeData,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });

    // Which right applies depends on the kind of model in the job data, so ReadKopie makes the
    // check after reading it.
    server.RegisterJobHandler(JobKopieerModel, {
                                                   .Prepare = &PrepareKopie,
                                                   .Execute = &ExecuteKopie,
                                                   .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                   .RightsKey = S("*"),
                                               });
}

} // namespace Rapportmodeljobs
