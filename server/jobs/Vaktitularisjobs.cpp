/*
 * Handles the subject parts of a class: it counts the pupils whose points are entered, lets the
 * titular teachers be edited through JOBDATA rows, and derives them from the lesson distribution;
 * a separate job hands a points book to another user. The count takes its classes from ticked rows
 * of job type 14 with the same job id, so those must exist first. Editing takes two calls:
 * PrepareVakTitularis writes the rows, and ExecuteVakTitularis reads them back and stores the
 * changes. Vakonderdelen supplies the parts of a class to the count and the edit rows, and
 * VoegTitularisToe adds titulars for both the edit and the lesson distribution.
 */
#include "jobs/Vaktitularisjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

#include <utility>

using Qumoutils::RaiseServerError;

namespace {

using namespace Vaktitularisjobs;

// Passes when at least one key grants the right. RequireRight reports a refusal by throwing, so
// the loop catches that and tries the next key.
void RequireOneOf(TEmbeddedSession& session, std::initializer_list<const char*> keys, int right)
{
    QString fout;
    for (const char* key : keys) {
        try {
            session.RequireRight(S(key), right);
            return;
        } catch (const Exception& e) {
            // Keeps the first message, so after a full refusal the user reads about the first key
            // in the list. Put the most fitting screen first.
            if (fout.isEmpty())
                fout = e.Message();
        }
    }
    RaiseServerError(fout);
}

// A null from a query can still carry a type; this swaps it for a plain empty QVariant and leaves
// other values as they are.
QVariant Nullable(const QVariant& value)
{
    return value.isNull() ? QVariant() : value;
}

// --- job 104

struct TVakonderdeel
{
    // The MN_ID of the part, which KLASVAKONDERDEEL stores as KV_VAKONDERDEEL_ID.
    int MN = 0;
    QString Code;
    QString Omschrijving;
    // The MA_ID of the subject the part belongs to, stored as KV_VAK_ID.
    int MA = 0;
    QString VakCode;
    QString VakOmschrijving;
};

// The subject parts of the subject model of the class's points model.
QList<TVakonderdeel> Vakonderdelen(TEmbeddedSession& session, int klID)
{
    // The joins run from the class to its points model, then to blocks, subjects and parts. They
    // are inner joins, so a class without a points model gives an empty list. The ids in the sort
    // settle equal order numbers and keep the order the same between runs.
    QList<TVakonderdeel> result;
    QSqlQuery q = session.Exec(S("SELECT MN_ID, MN_CODE, MN_OMSCHRIJVING, MA_ID, MA_CODE, MA_OMSCHRIJVING "
                                 "FROM KLAS JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK "
                                 "JOIN VAKKENBLOK ON MB_VAKKENMODEL_FK = MU_VAKKENMODEL_FK "
                                 "JOIN VAKKENMODELVAK ON MA_VAKKENBLOK_FK = MB_ID "
                                 "JOIN VAKONDERDEEL ON MN_VAK_FK = MA_ID "
                                 "WHERE KL_ID = :KL "
                                 "ORDER BY MB_VOLGORDE, MB_ID, MA_VOLGORDE, MA_ID, MN_VOLGORDE, MN_ID"),
                               {{S("KL"), klID}});
    while (q.next())
        result.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(),
                       q.value(4).toString(), q.value(5).toString()});
    return result;
}

// For each ticked class, compares the pupils present on the date with those who have a point in
// the period's column, per subject part, and writes a row where enough points are missing.
TJobResult ExecuteIngegevenPunten(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TIngegevenPuntenForm"), urRead);
    const QVariantList data = jobData.toList();
    const int peID = Builtinjobs::JobInt(data, 0, JobIngegevenPunten);
    // A missing date ends up invalid, just like an unreadable one, and both are refused below.
    const QDate datum = data.size() > 1 ? Builtinjobs::DateOf(data.at(1)) : QDate();
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobIngegevenPunten);
    // The least number of missing points that makes a part worth a row. The default 0 lists the
    // parts that are complete as well.
    const int drempel = data.size() > 2 ? Builtinjobs::JobInt(data, 2, JobIngegevenPunten) : 0;
    // The job id links this result to the ticked classes, so the job cannot run without one.
    if (jobID <= 0)
        RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"), {JobIngegevenPunten});

    QSqlQuery p = session.Exec(S("SELECT PE_KOLOM FROM PERIODEMODELPERIODE WHERE PE_ID = :PE"), {{S("PE"), peID}});
    if (!p.next())
        RaiseServerError(QStringLiteral("%1 is geen geldige periode.").arg(peID));
    const int kolom = p.value(0).toInt();
    // A negative column marks a period without points. It has to be refused before the division
    // and remainder below, which expect zero or more.
    if (kolom < 0)
        RaiseServerError(S("In deze periode worden geen punten ingegeven."));
    // A LEERLINGPUNT row holds 18 points, so a column number splits into a row and a field: 40
    // gives block 40 / 18 = 2 and field LP_PUNT4, as 40 % 18 = 4.
    const int blok = kolom / 18;
    // A column name cannot be bound as a parameter, so it is put into the SQL text. It is built
    // from a number of 0 to 17 and never from text in the job data.
    const QString puntVeld = QStringLiteral("LP_PUNT%1").arg(kolom % 18);

    // Removes only the earlier result. The rows of type 14 are the input of the next query and
    // must stay.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 104 AND J_JOBID = :JOB"), {{S("JOB"), jobID}});
    QList<int> klassen;
    // '+' marks a ticked class. The list is read out before the loop runs its own queries.
    QSqlQuery k = session.Exec(S("SELECT J_INTEGER1 FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = :JOB "
                                 "AND J_BOOLEAN1 = '+' ORDER BY J_SHORTTEXT1, J_ID"),
                               {{S("JOB"), jobID}});
    while (k.next())
        klassen.append(k.value(0).toInt());

    for (const int klID : std::as_const(klassen)) {
        // The pupils with a career in one of the class's groups on the date, first and last day
        // included. A set, so that the test further down is quick and a pupil counts once.
        QSet<int> leerlingen;
        QSqlQuery l = session.Exec(S("SELECT DISTINCT IU_LEERLING_FK FROM LOOPBAAN "
                                     "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                     "WHERE KG_KLAS_FK = :KL AND LB_VAN <= :D AND LB_TOT >= :D"),
                                   {{S("KL"), klID}, {S("D"), datum}});
        while (l.next())
            leerlingen.insert(l.value(0).toInt());
        // Per subject part the pupils who have a point. Sets again, so several rows for one pupil
        // do not raise the count.
        QHash<int, QSet<int>> ingegeven;
        QSqlQuery r = session.Exec(S("SELECT LP_VAKONDERDEEL_FK, LP_LEERLING_FK FROM LEERLINGPUNT "
                                     "WHERE LP_KLAS_FK = :KL AND LP_BLOK = :B AND ") +
                                       puntVeld + S(" IS NOT NULL"),
                                   {{S("KL"), klID}, {S("B"), blok}});
        // Points of pupils who are not in the class on the date are left out; otherwise the number
        // entered could exceed the number of pupils.
        while (r.next())
            if (leerlingen.contains(r.value(1).toInt()))
                ingegeven[r.value(0).toInt()].insert(r.value(1).toInt());
        for (const TVakonderdeel& vo : Vakonderdelen(session, klID)) {
            const int totaal = int(leerlingen.size());
            // A part for which no point was found gives an empty set, so 0.
            const int aantal = int(ingegeven.value(vo.MN).size());
            // With 20 pupils and 18 points there are 2 missing: a threshold of 3 skips the part, a
            // threshold of 2 keeps it.
            if (totaal - aantal < drempel)
                continue;
            QVariant titularis;
            QString naam;
            // The inner join passes over rows without a titular. When a part has several, the one
            // with the lowest KV_ID is shown.
            QSqlQuery t = session.Exec(S("SELECT PS_ID, PS_NAAM, PS_VOORNAAM FROM KLASVAKONDERDEEL "
                                         "JOIN PERSONEEL ON PS_ID = KV_TITULARIS_FK "
                                         "WHERE KV_KLAS_FK = :KL AND KV_VAKONDERDEEL_ID = :MN ORDER BY KV_ID"),
                                       {{S("KL"), klID}, {S("MN"), vo.MN}});
            // Without a titular, J_INTEGER4 stays null and the name empty, but the row is still
            // written.
            if (t.next()) {
                titularis = t.value(0).toInt();
                naam = (t.value(1).toString() + QLatin1Char(' ') + t.value(2).toString()).left(80);
            }
            session.InsertJobRow(JobIngegevenPunten, jobID, 0,
                                 {{S("J_INTEGER1"), klID},
                                  {S("J_INTEGER2"), vo.MN},
                                  {S("J_SHORTTEXT2"), vo.Code},
                                  {S("J_LONGTEXT2"), vo.Omschrijving},
                                  {S("J_INTEGER3"), vo.MA},
                                  {S("J_SHORTTEXT3"), vo.VakCode},
                                  {S("J_LONGTEXT3"), vo.VakOmschrijving},
                                  {S("J_INTEGER4"), titularis},
                                  {S("J_LONGTEXT4"), naam},
                                  {S("J_INTEGER5"), totaal},
                                  {S("J_INTEGER6"), aantal}});
        }
    }
    return {};
}

// The first value is here a choice of what to clear, not the period id that ExecuteIngegevenPunten
// reads at that place.
void CleanIngegevenPunten(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // Without job data the value is -1, which clears the result and the ticked classes.
    const int wat = data.isEmpty() ? -1 : data.at(0).toInt();
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 104 AND J_JOBID = :JOB"), {{S("JOB"), jobID}});
    // 1 clears only the result: the classes and their ticks stay.
    if (wat != 1)
        session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 14 AND J_JOBID = :JOB"), {{S("JOB"), jobID}});
}

// --- job 87

void RequireTitularisRight(TEmbeddedSession& session)
{
    // Shared by the two steps of job 87 and by job 176: the edit right on any one of these three
    // screens is enough.
    RequireOneOf(session, {"TVakTitularisForm", "TVakTitularisInGroepForm", "TToekennenVaktitularisInGroepDialog"},
                 urEdit);
}

// Ties the class to the institution in the job data, so a class id of another institution is
// refused like one that does not exist.
void CheckKlas(TEmbeddedSession& session, int klID, int isID)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM KLAS WHERE KL_ID = :KL AND KL_INSTELLING_FK = :IS"),
                               {{S("KL"), klID}, {S("IS"), isID}});
    if (!q.next())
        RaiseServerError(QStringLiteral("%1 is geen geldig klas ID.").arg(klID));
}

QString Naam(const QVariant& naam, const QVariant& voornaam)
{
    // The name comes from a left join, so null means that there is no titular; the text then stays
    // empty instead of holding a lone space.
    if (naam.isNull())
        return {};
    return (naam.toString() + QLatin1Char(' ') + voornaam.toString()).left(80);
}

// Writes one row per existing KLASVAKONDERDEEL record and then one for each part of the subject
// model that has none, so the user can fill in those too.
void PrepareVakTitularis(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireTitularisRight(session);
    const QVariantList data = jobData.toList();
    const int klID = Builtinjobs::JobInt(data, 0, JobVakTitularis);
    const int isID = Builtinjobs::JobInt(data, 1, JobVakTitularis);
    CheckKlas(session, klID, isID);
    // Rows left by an earlier run are removed, as ExecuteVakTitularis would otherwise process them
    // along with the new ones.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = 87 AND J_JOBID = :JOB"), {{S("JOB"), jobID}});
    // The parts that already have a record; the second loop skips them.
    QSet<int> metRij;
    // Left joins keep a record whose titular is empty or whose subject part no longer exists. A
    // part with two titulars gives two rows.
    QSqlQuery q = session.Exec(S("SELECT KV_ID, KV_VAKONDERDEEL_ID, KV_VAK_ID, KV_TITULARIS_FK, MN_CODE, MN_OMSCHRIJVING, "
                                 "PS_CODE, PS_NAAM, PS_VOORNAAM FROM KLASVAKONDERDEEL "
                                 "LEFT JOIN VAKONDERDEEL ON MN_ID = KV_VAKONDERDEEL_ID "
                                 "LEFT JOIN PERSONEEL ON PS_ID = KV_TITULARIS_FK "
                                 "WHERE KV_KLAS_FK = :KL ORDER BY MN_CODE, KV_ID"),
                               {{S("KL"), klID}});
    while (q.next()) {
        metRij.insert(q.value(1).toInt());
        // J_INTEGER3 holds the KV_ID, by which ExecuteVakTitularis knows that it must update a
        // record and not add one. J_BOOLEAN1 starts as '-', unchanged, and becomes meaningful when
        // it is set to '+'.
        session.InsertJobRow(JobVakTitularis, jobID, 1,
                             {{S("J_INTEGER1"), q.value(1)},
                              {S("J_INTEGER2"), q.value(2)},
                              {S("J_INTEGER3"), q.value(0)},
                              {S("J_INTEGER4"), Nullable(q.value(3))},
                              {S("J_SHORTTEXT1"), q.value(4)},
                              {S("J_LONGTEXT1"), q.value(5)},
                              {S("J_SHORTTEXT2"), Nullable(q.value(6))},
                              {S("J_LONGTEXT2"), Naam(q.value(7), q.value(8))},
                              {S("J_BOOLEAN1"), S("-")}});
    }
    for (const TVakonderdeel& vo : Vakonderdelen(session, klID)) {
        if (metRij.contains(vo.MN))
            continue;
        // J_INTEGER3 is left out here; its absence is the sign that there is no record yet.
        session.InsertJobRow(JobVakTitularis, jobID, 1,
                             {{S("J_INTEGER1"), vo.MN},
                              {S("J_INTEGER2"), vo.MA},
                              {S("J_SHORTTEXT1"), vo.Code},
                              {S("J_LONGTEXT1"), vo.Omschrijving},
                              {S("J_BOOLEAN1"), S("-")}});
    }
}

// The block of a subject, needed for KV_BLOK_ID in a new record; null when the subject does not
// exist.
QVariant BlokVan(TEmbeddedSession& session, int maID)
{
    QSqlQuery q = session.Exec(S("SELECT MA_VAKKENBLOK_FK FROM VAKKENMODELVAK WHERE MA_ID = :MA"), {{S("MA"), maID}});
    return q.next() ? q.value(0) : QVariant();
}

// Whether this teacher already is a titular of the part in this class. VoegTitularisToe asks it
// first to keep doubles out.
bool HeeftTitularis(TEmbeddedSession& session, int klID, int mnID, int psID)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = :KL AND KV_VAKONDERDEEL_ID = :MN "
                                 "AND KV_TITULARIS_FK = :PS"),
                               {{S("KL"), klID}, {S("MN"), mnID}, {S("PS"), psID}});
    return q.next();
}

// Gives a part one more titular. Repeating a call changes nothing, so callers may pass the same
// teacher several times.
void VoegTitularisToe(TEmbeddedSession& session, int klID, int mnID, int maID, int psID)
{
    if (HeeftTitularis(session, klID, mnID, psID))
        return;
    // A row of the part without titular takes him first.
    QSqlQuery leeg = session.Exec(S("SELECT MIN(KV_ID) FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = :KL "
                                    "AND KV_VAKONDERDEEL_ID = :MN AND KV_TITULARIS_FK IS NULL"),
                                  {{S("KL"), klID}, {S("MN"), mnID}});
    // MIN yields a row even without a match, so the null test decides. Example: a part with one
    // empty record gets teacher 5 by the update, and teacher 8 after that by the insert below.
    if (leeg.next() && !leeg.value(0).isNull()) {
        session.Exec(S("UPDATE KLASVAKONDERDEEL SET KV_TITULARIS_FK = :PS WHERE KV_ID = :KV"),
                     {{S("PS"), psID}, {S("KV"), leeg.value(0)}});
        return;
    }
    // The block is looked up from the subject here, so callers need to know only the part and its
    // subject.
    session.Exec(S("INSERT INTO KLASVAKONDERDEEL (KV_ID, KV_KLAS_FK, KV_VAKONDERDEEL_ID, KV_VAK_ID, KV_BLOK_ID, "
                   "KV_TITULARIS_FK) VALUES (:KV, :KL, :MN, :MA, :MB, :PS)"),
                 {{S("KV"), session.NextGeneratorValue(S("GEN_KLASVAKONDERDEEL"))},
                  {S("KL"), klID},
                  {S("MN"), mnID},
                  {S("MA"), maID},
                  {S("MB"), BlokVan(session, maID)},
                  {S("PS"), psID}});
}

// Second half of job 87: takes the rows as they stand now and stores them for the class.
TJobResult ExecuteVakTitularis(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireTitularisRight(session);
    const QVariantList data = jobData.toList();
    const int klID = Builtinjobs::JobInt(data, 0, JobVakTitularis);
    const int isID = Builtinjobs::JobInt(data, 1, JobVakTitularis);
    // Tested again and not taken over from the first step, as this is a separate call with its own
    // job data.
    CheckKlas(session, klID, isID);
    QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4, J_BOOLEAN1 FROM JOBDATA "
                                 "WHERE J_JOBTYPE = 87 AND J_JOBID = :JOB ORDER BY J_ID"),
                               {{S("JOB"), jobID}});
    // One edited row, with the two ids that may be empty kept as variants.
    struct TRij
    {
        int MN, MA;
        QVariant KV, PS;
        bool Gewijzigd;
    };
    // Read out completely before the first change to KLASVAKONDERDEEL.
    QList<TRij> rijen;
    while (q.next())
        rijen.append({q.value(0).toInt(), q.value(1).toInt(), Nullable(q.value(2)), Nullable(q.value(3)),
                      q.value(4).toString() == S("+")});
    for (const TRij& rij : std::as_const(rijen)) {
        // An existing record is touched only when its row is marked as changed. An empty titular
        // is then stored as null, which takes the teacher off the part while the record itself
        // stays.
        if (!rij.KV.isNull()) {
            if (!rij.Gewijzigd)
                continue;
            // Only the class's own rows are changed.
            session.Exec(S("UPDATE KLASVAKONDERDEEL SET KV_TITULARIS_FK = :PS WHERE KV_ID = :KV AND KV_KLAS_FK = :KL"),
                         {{S("PS"), rij.PS}, {S("KV"), rij.KV}, {S("KL"), klID}});
        } else if (!rij.PS.isNull()) {
            // For a part without a record the mark is not looked at: a filled-in titular is enough
            // to add him, and a row left empty does nothing.
            VoegTitularisToe(session, klID, rij.MN, rij.MA, rij.PS.toInt());
        }
    }
    return {};
}

// --- job 176

void VulUitLesverdeling(TEmbeddedSession& session, int isID, int klID, int ltID, bool leegmaken, const QDate& datum)
{
    // Works in two stages: first it gathers the part and teacher pairs from the lesson
    // distributions, then it writes them. The school year read here limits which distributions are
    // used when none is given.
    QSqlQuery k = session.Exec(S("SELECT KL_SCHOOLJAAR_FK FROM KLAS WHERE KL_ID = :KL AND KL_INSTELLING_FK = :IS"),
                               {{S("KL"), klID}, {S("IS"), isID}});
    if (!k.next())
        RaiseServerError(QStringLiteral("%1 is geen geldig klas ID.").arg(klID));
    const QVariant sjID = k.value(0);
    QList<int> verdelingen;
    // A distribution id above 0 selects that one, after a test that it is of this institution.
    // Otherwise the active ones of the institution in the class's school year are taken, which may
    // be none.
    if (ltID > 0) {
        QSqlQuery l = session.Exec(S("SELECT LT_ID FROM LESVERDELING WHERE LT_ID = :LT AND LT_INSTELLING_FK = :IS"),
                                   {{S("LT"), ltID}, {S("IS"), isID}});
        if (!l.next())
            RaiseServerError(QStringLiteral("%1 is geen geldige lesverdeling.").arg(ltID));
        verdelingen.append(ltID);
    } else {
        QSqlQuery l = session.Exec(S("SELECT LT_ID FROM LESVERDELING WHERE LT_INSTELLING_FK = :IS AND LT_ACTIEF = '+' "
                                     "AND LT_SCHOOLJAAR_FK = :SJ ORDER BY LT_ID"),
                                   {{S("IS"), isID}, {S("SJ"), sjID}});
        while (l.next())
            verdelingen.append(l.value(0).toInt());
    }

    // A teacher to be added, held back until the reading is finished.
    struct TToekenning
    {
        int MN, MA, PS;
    };
    QList<TToekenning> toekenningen;
    // The part's own INGERICHTVAK goes before that of its subject. A part for which neither is set
    // drops out through the inner join.
    QSqlQuery v = session.Exec(S("SELECT MN_ID, MA_ID, IV_OFFICIEELVAK_FK FROM KLAS "
                                 "JOIN PUNTENMODEL ON MU_ID = KL_PUNTENMODEL_FK "
                                 "JOIN VAKKENBLOK ON MB_VAKKENMODEL_FK = MU_VAKKENMODEL_FK "
                                 "JOIN VAKKENMODELVAK ON MA_VAKKENBLOK_FK = MB_ID "
                                 "JOIN VAKONDERDEEL ON MN_VAK_FK = MA_ID "
                                 "JOIN INGERICHTVAK ON IV_ID = COALESCE(MN_INGERICHTVAK_FK, MA_INGERICHTVAK_FK) "
                                 "WHERE KL_ID = :KL ORDER BY MN_ID"),
                               {{S("KL"), klID}});
    // Holds the part id and subject id as a pair, with the official subject that links them to the
    // lesson distribution.
    QList<std::pair<std::pair<int, int>, QVariant>> delen;
    while (v.next())
        delen.append({{v.value(0).toInt(), v.value(1).toInt()}, Nullable(v.value(2))});
    for (const auto& deel : std::as_const(delen)) {
        // Without an official subject there is nothing to look for in the distribution.
        if (deel.second.isNull())
            continue;
        for (const int lt : std::as_const(verdelingen)) {
            // A detail line counts when it has the same official subject, has a teacher, and has
            // at least one pupil entry for this class. EXISTS keeps it to one result per line,
            // however many pupils there are.
            QSqlQuery r = session.Exec(
                S("SELECT LTD_ID, LTD_PERSONEEL_FK FROM LESVERDELINGDETAIL "
                  "WHERE LTD_LESVERDELING_FK = :LT AND LTD_OFFICIEELVAK_FK = :OV AND LTD_PERSONEEL_FK IS NOT NULL "
                  "AND EXISTS (SELECT 1 FROM LESVERDELINGLEERLING WHERE LVL_LESVERDELINGDETAIL_FK = LTD_ID "
                  "AND LVL_KLAS_FK = :KL) ORDER BY LTD_ID"),
                {{S("LT"), lt}, {S("OV"), deel.second}, {S("KL"), klID}});
            // Read out before the loop, which runs a query of its own for each line.
            QList<std::pair<int, int>> lijnen;
            while (r.next())
                lijnen.append({r.value(0).toInt(), r.value(1).toInt()});
            for (const auto& lijn : std::as_const(lijnen)) {
                int ps = lijn.second;
                // Only with a date are replacements looked at. An empty begin or end counts as
                // open, and the first match by LTV_ID takes the place of the regular teacher, who
                // is then not added for this line.
                if (datum.isValid()) {
                    QSqlQuery w = session.Exec(S("SELECT LTV_VERVANGER_FK FROM LESVERDELINGVERVANGING "
                                                 "WHERE LTV_LESVERDELINGDETAIL_FK = :LTD "
                                                 "AND (LTV_VAN IS NULL OR LTV_VAN <= :D) "
                                                 "AND (LTV_TOT IS NULL OR LTV_TOT >= :D) ORDER BY LTV_ID"),
                                               {{S("LTD"), lijn.first}, {S("D"), datum}});
                    if (w.next())
                        ps = w.value(0).toInt();
                }
                // Several lines can give the same part and teacher; VoegTitularisToe drops the
                // repeats.
                toekenningen.append({deel.first.first, deel.first.second, ps});
            }
        }
    }
    // Done after the reading, so an invalid class or distribution raises its error before anything
    // is deleted. It empties the class even when no teacher was found.
    if (leegmaken)
        session.Exec(S("DELETE FROM KLASVAKONDERDEEL WHERE KV_KLAS_FK = :KL"), {{S("KL"), klID}});
    // Without the emptying, titulars already present stay and the found ones are added beside
    // them.
    for (const TToekenning& t : std::as_const(toekenningen))
        VoegTitularisToe(session, klID, t.MN, t.MA, t.PS);
}

// Reads the options and then fills either one class or a whole school year.
TJobResult ExecuteUitLesverdeling(TEmbeddedSession& session, int, const QVariant& jobData)
{
    RequireTitularisRight(session);
    const QVariantList data = jobData.toList();
    const int isID = Builtinjobs::JobInt(data, 0, JobVakTitularisUitLesverdeling);
    const int klID = Builtinjobs::JobInt(data, 1, JobVakTitularisUitLesverdeling);
    const int ltID = Builtinjobs::JobInt(data, 2, JobVakTitularisUitLesverdeling);
    // Left out, the fourth value means that existing records stay.
    const bool leegmaken = data.size() > 3 && data.at(3).toBool();
    // An invalid date means that replacements are not taken into account.
    QDate datum;
    if (data.size() > 4) {
        const QVariant w = data.at(4);
        // The fifth value may be a yes or no as well as a date: true stands for today, so that a
        // repeated run follows the calendar, and false for no replacements.
        if (w.metaType().id() == QMetaType::Bool)
            datum = w.toBool() ? QDate::currentDate() : QDate();
        else
            datum = Builtinjobs::DateOf(w);
    }
    QList<int> klassen;
    // A class id of 0 or less asks for the whole institution.
    if (klID > 0) {
        klassen.append(klID);
    } else {
        // The scheduled run covers every class of the school year of today.
        const QDate peil = datum.isValid() ? datum : QDate::currentDate();
        // Both ends of the school year count. On a date between two school years no class is found
        // and the job ends without changes.
        QSqlQuery k = session.Exec(S("SELECT KL_ID FROM KLAS JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
                                     "WHERE KL_INSTELLING_FK = :IS AND SJ_GELDIGVAN <= :D AND SJ_GELDIGEXT >= :D "
                                     "ORDER BY KL_CODE, KL_ID"),
                                   {{S("IS"), isID}, {S("D"), peil}});
        while (k.next())
            klassen.append(k.value(0).toInt());
    }
    // An error in one class is not caught here, so the classes after it are not handled.
    for (const int kl : std::as_const(klassen))
        VulUitLesverdeling(session, isID, kl, ltID, leegmaken, datum);
    return {};
}

// --- job 1490

TJobResult ExecuteOverdragen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    // Needs a right of its own, apart from the titular screens used by the other jobs.
    session.RequireRight(S("TPuntenboekBeheerForm"), urEdit);
    const QVariantList data = jobData.toList();
    const int pbID = Builtinjobs::JobInt(data, 0, JobPuntenboekOverdragen);
    const int nieuw = Builtinjobs::JobInt(data, 1, JobPuntenboekOverdragen);
    // value() gives an empty text when the third value is missing, which the next test refuses.
    // The name is cut to 127 characters.
    const QString naam = data.value(2).toString().left(127);
    // A name of spaces alone is refused, but the spaces around a real name are stored as given.
    if (naam.trimmed().isEmpty() || nieuw <= 0)
        Builtinjobs::RaiseBadJobData(JobPuntenboekOverdragen);
    QSqlQuery b = session.Exec(S("SELECT PB_USER_FK FROM PUNTENBOEK WHERE PB_ID = :PB"), {{S("PB"), pbID}});
    if (!b.next())
        RaiseServerError(S("Dit puntenboek bestaat niet meer."));
    const int eigenaar = b.value(0).toInt();
    // Nothing is done when the new owner already has the book; even the name stays. The deletion
    // below would otherwise remove the owner's own USERPUNTENBOEK row.
    if (eigenaar == nieuw)
        return {};
    // One list for the three statements, of which each uses a part.
    const TParamValues p{{S("PB"), pbID}, {S("OUD"), eigenaar}, {S("NIEUW"), nieuw}, {S("NAAM"), naam}};
    // The new owner may already have a row for this book. It goes first, as the update below turns
    // the old owner's row into his and he would end up with two.
    session.Exec(S("DELETE FROM USERPUNTENBOEK WHERE UP_PUNTENBOEK_FK = :PB AND UP_USER_FK = :NIEUW"), p);
    // The old owner's row passes to the new one, so the old owner keeps none for this book. The
    // flags start again at 0.
    session.Exec(S("UPDATE USERPUNTENBOEK SET UP_USER_FK = :NIEUW, UP_FLAGS = 0, UP_VERANDERDDOOR = :QUMO_USER, "
                   "UP_VERANDERDOP = :QUMO_NOW WHERE UP_PUNTENBOEK_FK = :PB AND UP_USER_FK = :OUD"),
                 p);
    session.Exec(S("UPDATE PUNTENBOEK SET PB_NAAM = :NAAM, PB_USER_FK = :NIEUW, PB_VERANDERDDOOR = :QUMO_USER, "
                   "PB_VERANDERDOP = :QUMO_NOW WHERE PB_ID = :PB"),
                 p);
    return {};
}

} // namespace

namespace Vaktitularisjobs {

// Binds the job numbers to the functions above. The rights are tested inside those functions, not
// through a key given here.
void RegisterVakTitularisJobs(TEmbeddedServer& server)
{
    // Prepare is empty because the ticked classes are written under job type 14.
    // CleanIngegevenPunten deletes rows itself and can spare the ticks, which goes with
    // KeepsRowsOnClean.
    server.RegisterJobHandler(JobIngegevenPunten,
                              {
                                  .Prepare = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .Execute = &ExecuteIngegevenPunten,
                                  .Clean = &CleanIngegevenPunten,
                                  .RightsKey = S("*"),
                                  .KeepsRowsOnClean = true,
                              });

    // The one job here with a real Prepare, which must run before Execute or there are no rows to
    // store. Clean does nothing, so the rows stay until the next Prepare with that job id.
    server.RegisterJobHandler(JobVakTitularis, {
                                                   .Prepare = &PrepareVakTitularis,
                                                   .Execute = &ExecuteVakTitularis,
                                                   .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                                   .RightsKey = S("*"),
                                               });

    // Writes straight to KLASVAKONDERDEEL and no JOBDATA rows, so there is nothing to prepare or
    // clean.
    server.RegisterJobHandler(JobVakTitularisUitLesverdeling,
                              {
                                  .Prepare = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .Execute = &ExecuteUitLesverdeling,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });

    // Here too the work is done in Execute alone, on the points book tables.
    server.RegisterJobHandler(JobPuntenboekOverdragen,
                              {
                                  .Prepare = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .Execute = &ExecuteOverdragen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S("*"),
                              });
}

} // namespace Vaktitularisjobs
