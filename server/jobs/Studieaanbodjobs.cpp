/*
 * Carries classes, class groups and subject packages over to another school year, and fills a
 * package from a subject group. The two transfers work in two steps that share the JOBDATA rows of
 * one job id: Prepare lists the candidates, and Execute later reads back the rows marked "+" in
 * both flags and copies them through CopyRow. Prepare must therefore run first under the same job
 * id. Filling a package is a single step that works from its job data alone and keeps no job rows.
 */
#include "jobs/Studieaanbodjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

namespace {

using namespace Studieaanbodjobs;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// The institution and the two school years of a transfer. OverdrachtOf fills it for Prepare and
// Execute alike, and the two years differ in every value it returns.
struct TOverdracht
{
    int Instelling = 0;
    int VanJaar = 0;
    int NaarJaar = 0;
};

// Reads the job data of both transfers. Four values must be present, but only the first three are
// read; the fourth counts for the size check alone.
TOverdracht OverdrachtOf(const QVariant& jobData, int jobType)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseBadJobData(jobType);
    TOverdracht o{JobInt(data, 0, jobType), JobInt(data, 1, jobType), JobInt(data, 2, jobType)};
    // With equal years every class or package would be found as its own counterpart in the target
    // year, so this raises before any job row is touched.
    if (o.VanJaar == o.NaarJaar)
        Qumoutils::RaiseServerError(S("Het doeljaar moet verschillen van het bronjaar."));
    return o;
}

// Zero and negative numbers raise. The job id is what links the rows Prepare writes to the Execute
// that reads them, so neither step can work without one.
void RequireJobID(int jobID, int jobType)
{
    if (jobID <= 0)
        Qumoutils::RaiseServerError(S("Serverjob %d heeft een jobnummer nodig"), {jobType});
}

// Copies one row of a table under a new key, with the columns of
// `overrides` set to their values; the column names come from the row the
// database gives, never from the caller.
qint64 CopyRow(TEmbeddedSession& session, const QString& table, const QString& key, qint64 id,
               const QString& generator, const QHash<QString, QVariant>& overrides)
{
    // Only the id is bound. The table, key and generator names go into the statement as they are,
    // so callers pass fixed names and never text from job data.
    QSqlQuery source = session.Exec(S("SELECT * FROM %1 WHERE %2 = :ID").arg(table, key), {{S("ID"), id}});
    if (!source.next())
        Qumoutils::RaiseServerError(S("Record %d van %s niet gevonden"), {id, table});
    // Taken only after the source row is found, so a missing record uses up no number.
    const qint64 newID = session.NextGeneratorValue(generator);
    const QSqlRecord record = source.record();
    QStringList columns;
    QStringList names;
    TParamValues params;
    for (int i = 0; i < record.count(); ++i) {
        // Names are compared in upper case, so the keys of the overrides must be written in upper
        // case too. A key that matches no column is passed over without an error.
        const QString column = record.fieldName(i).toUpper();
        // The columns for who changed the row and when are left out of the insert, so the copy
        // does not take over the values of the source row.
        if (column.endsWith(S("VERANDERDDOOR")) || column.endsWith(S("VERANDERDOP")))
            continue;
        columns << column;
        // The parameter number is the column's index in the source row. Skipped columns leave
        // gaps, such as C0, C1, C4, which is harmless because the name here and the value below
        // use the same index.
        names << S(":C%1").arg(i);
        QVariant value = record.value(i);
        // The key is tested first, so an override can never replace the new id. For other columns
        // the test is on presence, not on value, so an override with a null QVariant clears the
        // column in the copy.
        if (column == key.toUpper())
            value = newID;
        else if (overrides.contains(column))
            value = overrides.value(column);
        params.append({S("C%1").arg(i), value});
    }
    session.Exec(S("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(S(", ")), names.join(S(", "))), params);
    return newID;
}

// --- job 6

void PrepareKlasOverdracht(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireJobID(jobID, JobKlasOverdracht);
    const TOverdracht o = OverdrachtOf(jobData, JobKlasOverdracht);
    Builtinjobs::ClearJobRows(session, JobKlasOverdracht, jobID);
    // The left join keeps a class without groups as one row with null group columns. The two MIN
    // subqueries give exactly one value per row, null when nothing matches. Columns are read by
    // position below: 3 is the group, 6 its package, 7 and 8 the matches in the target year, so a
    // change to the select list must be followed there.
    QSqlQuery q = session.Exec(
        S("SELECT KL_ID, KL_CODE, KL_OMSCHRIJVING, KG_ID, KG_CODE, KG_OMSCHRIJVING, KG_VAKKENPAKKET_FK, "
          "  (SELECT MIN(N.KL_ID) FROM KLAS N WHERE N.KL_INSTELLING_FK = K.KL_INSTELLING_FK "
          "     AND N.KL_SCHOOLJAAR_FK = :NAAR AND N.KL_CODE = K.KL_CODE) AS BESTAAND, "
          "  (SELECT MIN(G.KG_ID) FROM KLASGROEP G JOIN KLAS N ON N.KL_ID = G.KG_KLAS_FK "
          "     WHERE N.KL_INSTELLING_FK = K.KL_INSTELLING_FK AND N.KL_SCHOOLJAAR_FK = :NAAR "
          "       AND N.KL_CODE = K.KL_CODE AND G.KG_CODE = KG_CODE) AS BESTAANDEGROEP "
          "FROM KLAS K LEFT JOIN KLASGROEP ON KG_KLAS_FK = K.KL_ID "
          "WHERE K.KL_INSTELLING_FK = :IS_ID AND K.KL_SCHOOLJAAR_FK = :VAN "
          "ORDER BY K.KL_CODE, KG_CODE"),
        {{S("IS_ID"), o.Instelling}, {S("VAN"), o.VanJaar}, {S("NAAR"), o.NaarJaar}});
    // The rows are gathered before the first insert, so the query has been read out by the time
    // JOBDATA is written.
    QList<TParamValues> rows;
    while (q.next()) {
        const bool klasBestaat = !q.value(7).isNull();
        const bool groepBestaat = !q.value(8).isNull();
        const bool heeftGroep = !q.value(3).isNull();
        QString mag = S("+");
        QString opmerking;
        // Three outcomes. No class in the target year: "+" without a remark. Class found, but the
        // row has a group that was not found: "+" with a remark, since only the group is to be
        // added. Class found and the row has no group, or its group was found too: "-", nothing
        // left to copy.
        if (klasBestaat && (!heeftGroep || groepBestaat)) {
            mag = S("-");
            opmerking = heeftGroep ? S("Klasgroep bestaat al in het doeljaar") : S("Klas bestaat al in het doeljaar");
        } else if (klasBestaat) {
            opmerking = S("Klas bestaat al in het doeljaar, de klasgroep wordt eraan toegevoegd");
        }
        // J_BOOLEAN1 starts at "-" and Execute demands "+", so nothing is copied unless the row is
        // ticked between the two steps.
        rows << TParamValues{{S("J_BOOLEAN1"), S("-")},
                             {S("J_BOOLEAN2"), mag},
                             {S("J_INTEGER1"), q.value(0)},
                             {S("J_INTEGER2"), q.value(3)},
                             {S("J_INTEGER3"), o.Instelling},
                             {S("J_INTEGER4"), q.value(6)},
                             {S("J_TEXT1"), q.value(1)},
                             {S("J_LONGTEXT1"), q.value(2)},
                             {S("J_TEXT2"), q.value(4)},
                             {S("J_LONGTEXT2"), q.value(5)},
                             {S("J_LONGTEXT3"), opmerking}};
    }
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobKlasOverdracht, jobID, 0, row);
}

// Works from the rows Prepare stored, one at a time: find or copy the class, then find or copy the
// group below it, then record the new ids in the job row. The class comes first because the group
// needs its id as parent.
TJobResult ExecuteKlasOverdracht(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireJobID(jobID, JobKlasOverdracht);
    const TOverdracht o = OverdrachtOf(jobData, JobKlasOverdracht);
    // One ticked job row. ID is the J_ID of the row itself, to write the result back; Klas, Groep
    // and Pakket point to the source year.
    struct TRij
    {
        qint64 ID;
        qint64 Klas;
        // Kept as variants so that null survives: a null Groep means a class without groups, a
        // null Pakket a group without a package.
        QVariant Groep;
        QVariant Pakket;
        QString Code;
        QString GroepCode;
    };
    QList<TRij> rows;
    {
        // Both flags must be "+", so a row that was ticked although Prepare refused it is left
        // alone. The institution must match the job data of this call as well. The list is read
        // out in full because the loop below updates the same table.
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1, J_INTEGER2, J_INTEGER4, J_TEXT1, J_TEXT2 FROM JOBDATA "
                                     "WHERE J_JOBTYPE = :T AND J_JOBID = :J AND J_BOOLEAN1 = '+' AND J_BOOLEAN2 = '+' "
                                     "  AND J_INTEGER3 = :IS_ID ORDER BY J_TEXT1, J_TEXT2, J_ID"),
                                   {{S("T"), JobKlasOverdracht}, {S("J"), jobID}, {S("IS_ID"), o.Instelling}});
        while (q.next())
            rows << TRij{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2), q.value(3), q.value(4).toString(),
                         q.value(5).toString()};
    }
    for (const TRij& rij : std::as_const(rows)) {
        // The source class must still be the institution's, in the source year.
        QSqlQuery bron = session.Exec(S("SELECT 1 FROM KLAS WHERE KL_ID = :ID AND KL_INSTELLING_FK = :IS_ID "
                                        "AND KL_SCHOOLJAAR_FK = :VAN"),
                                      {{S("ID"), rij.Klas}, {S("IS_ID"), o.Instelling}, {S("VAN"), o.VanJaar}});
        // A row that fails this test is skipped without a remark; its job row stays as it was.
        if (!bron.next())
            continue;
        // Looking up by code also finds a class copied earlier in this run. Class 1A with groups a
        // and b gives two rows: the first copies the class, the second finds that copy and only
        // adds its group.
        QSqlQuery bestaand = session.Exec(S("SELECT KL_ID FROM KLAS WHERE KL_INSTELLING_FK = :IS_ID "
                                            "AND KL_SCHOOLJAAR_FK = :NAAR AND KL_CODE = :CODE"),
                                          {{S("IS_ID"), o.Instelling}, {S("NAAR"), o.NaarJaar}, {S("CODE"), rij.Code}});
        qint64 nieuweKlas = 0;
        if (bestaand.next()) {
            nieuweKlas = bestaand.value(0).toLongLong();
        } else {
            // The copy moves to the target year and loses its link to a calendar; other columns,
            // apart from the change marks, come from the source class.
            nieuweKlas = CopyRow(session, S("KLAS"), S("KL_ID"), rij.Klas, S("GEN_KLAS"),
                                 {{S("KL_SCHOOLJAAR_FK"), o.NaarJaar}, {S("KL_KALENDER_FK"), QVariant()}});
        }
        QVariant nieuweGroep;
        QVariant nieuwPakket;
        // A row for a class without groups skips this block, and J_INTEGER6 and J_INTEGER7 are
        // written as null.
        if (!rij.Groep.isNull()) {
            QSqlQuery groep = session.Exec(S("SELECT KG_ID FROM KLASGROEP WHERE KG_KLAS_FK = :KL AND KG_CODE = :CODE"),
                                           {{S("KL"), nieuweKlas}, {S("CODE"), rij.GroepCode}});
            if (groep.next()) {
                // Copied before within this run.
                nieuweGroep = groep.value(0);
            } else {
                // The new group follows the target year's package of the same code.
                if (!rij.Pakket.isNull()) {
                    // B is the source package and N its counterpart with the same code and
                    // institution in the target year. Without a counterpart nieuwPakket stays
                    // null, so the new group gets no package rather than one of the old year.
                    // Packages are thus best transferred before the classes.
                    QSqlQuery pakket = session.Exec(
                        S("SELECT N.VK_ID FROM VAKKENPAKKET N JOIN VAKKENPAKKET B ON B.VK_CODE = N.VK_CODE "
                          "AND B.VK_INSTELLING_FK = N.VK_INSTELLING_FK WHERE B.VK_ID = :VK AND N.VK_SCHOOLJAAR_FK = :NAAR"),
                        {{S("VK"), rij.Pakket}, {S("NAAR"), o.NaarJaar}});
                    if (pakket.next())
                        nieuwPakket = pakket.value(0);
                }
                // All three overrides replace links that belong to the source year: the class, the
                // package and the agenda, which is cleared.
                nieuweGroep = CopyRow(session, S("KLASGROEP"), S("KG_ID"), rij.Groep.toLongLong(), S("GEN_KLASGROEP"),
                                      {{S("KG_KLAS_FK"), nieuweKlas},
                                       {S("KG_VAKKENPAKKET_FK"), nieuwPakket},
                                       {S("KG_AGENDA_FK"), QVariant()}});
            }
        }
        // Setting J_BOOLEAN2 to "-" takes the row out of the selection above, so running Execute
        // again under the same job id does not copy it twice.
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER5 = :KL, J_INTEGER6 = :KG, J_INTEGER7 = :VK, J_BOOLEAN2 = '-', "
                       "J_LONGTEXT3 = 'Overgezet' WHERE J_ID = :ID"),
                     {{S("KL"), nieuweKlas}, {S("KG"), nieuweGroep}, {S("VK"), nieuwPakket}, {S("ID"), rij.ID}});
    }
    return {};
}

// --- job 281

void PrepareVakkenPakketOverdracht(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireJobID(jobID, JobVakkenPakketOverdracht);
    const TOverdracht o = OverdrachtOf(jobData, JobVakkenPakketOverdracht);
    Builtinjobs::ClearJobRows(session, JobVakkenPakketOverdracht, jobID);
    // The subquery looks for a package with the same code and institution in the target year. MIN
    // yields null when there is none, and that null is what marks the package as free to copy.
    QSqlQuery q = session.Exec(
        S("SELECT B.VK_ID, (SELECT MIN(N.VK_ID) FROM VAKKENPAKKET N WHERE N.VK_INSTELLING_FK = B.VK_INSTELLING_FK "
          "   AND N.VK_SCHOOLJAAR_FK = :NAAR AND N.VK_CODE = B.VK_CODE) "
          "FROM VAKKENPAKKET B WHERE B.VK_INSTELLING_FK = :IS_ID AND B.VK_SCHOOLJAAR_FK = :VAN ORDER BY B.VK_CODE"),
        {{S("IS_ID"), o.Instelling}, {S("VAN"), o.VanJaar}, {S("NAAR"), o.NaarJaar}});
    QList<TParamValues> rows;
    while (q.next()) {
        const bool bestaat = !q.value(1).isNull();
        // An existing package is refused outright. Unlike a class, which can still receive a
        // group, a package is copied as a whole or not at all.
        rows << TParamValues{{S("J_BOOLEAN1"), S("-")},
                             {S("J_BOOLEAN2"), bestaat ? S("-") : S("+")},
                             {S("J_INTEGER1"), q.value(0)},
                             {S("J_INTEGER3"), o.Instelling},
                             {S("J_LONGTEXT3"), bestaat ? S("Vakkenpakket bestaat al in het doeljaar") : QString()}};
    }
    for (const TParamValues& row : std::as_const(rows))
        session.InsertJobRow(JobVakkenPakketOverdracht, jobID, 0, row);
}

TJobResult ExecuteVakkenPakketOverdracht(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireJobID(jobID, JobVakkenPakketOverdracht);
    const TOverdracht o = OverdrachtOf(jobData, JobVakkenPakketOverdracht);
    QList<QPair<qint64, qint64>> rows;
    {
        // The join checks institution and year against the package itself, not against the values
        // in the job row. A ticked row whose package no longer fits is simply not selected.
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER1 FROM JOBDATA JOIN VAKKENPAKKET ON VK_ID = J_INTEGER1 "
                                     "WHERE J_JOBTYPE = :T AND J_JOBID = :J AND J_BOOLEAN1 = '+' AND J_BOOLEAN2 = '+' "
                                     "  AND VK_INSTELLING_FK = :IS_ID AND VK_SCHOOLJAAR_FK = :VAN ORDER BY VK_CODE"),
                                   {{S("T"), JobVakkenPakketOverdracht},
                                    {S("J"), jobID},
                                    {S("IS_ID"), o.Instelling},
                                    {S("VAN"), o.VanJaar}});
        while (q.next())
            rows << qMakePair(q.value(0).toLongLong(), q.value(1).toLongLong());
    }
    for (const auto& [jid, pakket] : std::as_const(rows)) {
        // Checked again because the target year may have gained the package since Prepare ran, or
        // through an earlier row with the same code in this run. Such a row is passed over and
        // keeps its flags.
        QSqlQuery bestaat = session.Exec(
            S("SELECT 1 FROM VAKKENPAKKET N JOIN VAKKENPAKKET B ON B.VK_CODE = N.VK_CODE "
              "AND B.VK_INSTELLING_FK = N.VK_INSTELLING_FK WHERE B.VK_ID = :VK AND N.VK_SCHOOLJAAR_FK = :NAAR"),
            {{S("VK"), pakket}, {S("NAAR"), o.NaarJaar}});
        if (bestaat.next())
            continue;
        // The package goes first, since its subject rows need the new id as parent.
        const qint64 nieuw = CopyRow(session, S("VAKKENPAKKET"), S("VK_ID"), pakket, S("GEN_VAKKENPAKKET"),
                                     {{S("VK_SCHOOLJAAR_FK"), o.NaarJaar}});
        // The ids are collected before copying, because CopyRow inserts into the very table this
        // query reads.
        QList<qint64> vakken;
        {
            QSqlQuery v = session.Exec(S("SELECT VV_ID FROM VAKKENPAKKETVAK WHERE VV_VAKKENPAKKET_FK = :VK"),
                                       {{S("VK"), pakket}});
            while (v.next())
                vakken << v.value(0).toLongLong();
        }
        // Each subject row is copied whole, with only its parent changed. A package with 12
        // subjects takes 13 calls of CopyRow: one for the package and 12 here.
        for (qint64 vak : std::as_const(vakken))
            CopyRow(session, S("VAKKENPAKKETVAK"), S("VV_ID"), vak, S("GEN_VAKKENPAKKETVAK"),
                    {{S("VV_VAKKENPAKKET_FK"), nieuw}});
        // As with the classes, the "-" keeps a finished row out of a later run.
        session.Exec(S("UPDATE JOBDATA SET J_INTEGER5 = :VK, J_BOOLEAN2 = '-', J_LONGTEXT3 = 'Overgezet' WHERE J_ID = :ID"),
                     {{S("VK"), nieuw}, {S("ID"), jid}});
    }
    return {};
}

// --- job 121

TJobResult VakkenUitVakkenGroep(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        RaiseBadJobData(JobVakkenUitVakkenGroep);
    const int groep = JobInt(data, 0, JobVakkenUitVakkenGroep);
    const int pakket = JobInt(data, 1, JobVakkenUitVakkenGroep);
    // Two lookups by id in one statement: the product of both tables holds a row only when the
    // group and the package both exist, so one missing id is enough to raise.
    QSqlQuery check = session.Exec(S("SELECT VG_INSTELLING_FK, VK_INSTELLING_FK FROM VAKKENGROEP, VAKKENPAKKET "
                                     "WHERE VG_ID = :VG AND VK_ID = :VK"),
                                   {{S("VG"), groep}, {S("VK"), pakket}});
    if (!check.next())
        Qumoutils::RaiseServerError(S("Vakkengroep of vakkenpakket niet gevonden"));
    // Keeps subjects of one institution out of a package of another.
    if (check.value(0).toInt() != check.value(1).toInt())
        Qumoutils::RaiseServerError(S("De vakkengroep hoort niet bij de instelling van het vakkenpakket"));
    QList<TParamValues> vakken;
    {
        // Subjects the package already has are left out, so their basic mark and hours there are
        // not overwritten by those of the group.
        QSqlQuery q = session.Exec(S("SELECT GI_INGERICHTVAK_FK, GI_BASISVAK, GI_UREN FROM INGVAKVAKKENGROEP "
                                     "WHERE GI_VAKKENGROEP_FK = :VG AND GI_INGERICHTVAK_FK NOT IN "
                                     "  (SELECT VV_INGERICHTVAK_FK FROM VAKKENPAKKETVAK WHERE VV_VAKKENPAKKET_FK = :VK) "
                                     "ORDER BY GI_ID"),
                                   {{S("VG"), groep}, {S("VK"), pakket}});
        while (q.next())
            vakken << TParamValues{{S("IV"), q.value(0)}, {S("BASIS"), q.value(1)}, {S("UREN"), q.value(2)}};
    }
    // Taken by value because each set is completed with its own new id and the package before the
    // insert.
    for (TParamValues params : std::as_const(vakken)) {
        params.append({S("ID"), session.NextGeneratorValue(S("GEN_VAKKENPAKKETVAK"))});
        params.append({S("VK"), pakket});
        session.Exec(S("INSERT INTO VAKKENPAKKETVAK (VV_ID, VV_VAKKENPAKKET_FK, VV_INGERICHTVAK_FK, VV_BASISVAK, VV_UREN, "
                       "VV_VERANDERDDOOR, VV_VERANDERDOP) VALUES (:ID, :VK, :IV, :BASIS, :UREN, :QUMO_USER, :QUMO_NOW)"),
                     params);
    }
    return TJobResult{};
}

} // namespace

namespace Studieaanbodjobs {

void RegisterStudieaanbodJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobKlasOverdracht, {
                                                     .Prepare = &PrepareKlasOverdracht,
                                                     .Execute = &ExecuteKlasOverdracht,
                                                     .RightsKey = S("TKlasOverdrachtForm"),
                                                 });

    server.RegisterJobHandler(JobVakkenPakketOverdracht, {
                                                             .Prepare = &PrepareVakkenPakketOverdracht,
                                                             .Execute = &ExecuteVakkenPakketOverdracht,
                                                             .RightsKey = S("TVakkenPakketOverdrachtForm"),
                                                         });

    // This job has no Prepare: group and package come in the job data, and the subjects are
    // inserted at once.
    server.RegisterJobHandler(JobVakkenUitVakkenGroep,
                              {.Execute = &VakkenUitVakkenGroep, .RightsKey = S("TVakkenPakketVakkenForm")});
}

} // namespace Studieaanbodjobs
