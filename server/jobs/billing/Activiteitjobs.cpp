/*
 * Counts, per ticked institution, how many persons have each chosen bit flag set, and stores the
 * result as job rows. The work takes two runs that share state only through JOBDATA: Instellingen
 * lists the institutions as unticked rows, and Aantallen later reads back the rows set to '+' and
 * adds count rows and one caption row. Execute picks the run from the last job value. Kolom and
 * Kopkolom both turn a position in the list of chosen flags into a column name, so a count and its
 * caption match because both follow that one list.
 */
#include "billing/Activiteitjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Jobrijen.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QMap>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Activiteitjobs;

// Execute refuses any other length, which lets Aantallen read positions 0 to 34 without a bounds
// check.
constexpr int cWaarden = 36;

// The columns of a count row, in the order of the chosen flags.
QString Kolom(int index)
{
    // Index 0 gives J_INTEGER1, 19 gives J_INTEGER20, 20 gives J_BIGINT1 and 23 gives J_BIGINT4.
    // Index 24 would give J_BIGINT5, which already holds the persons of the group, so MaxKolommen
    // can't grow without moving that value.
    return index < 20 ? S("J_INTEGER") + QString::number(index + 1) : S("J_BIGINT") + QString::number(index - 19);
}

// The columns of the caption row.
QString Kopkolom(int index)
{
    // The captions fill four runs of columns: index 0 to 9 goes to J_TEXT1 to 10, 10 to 14 to
    // J_LONGTEXT1 to 5, 15 to 19 to J_EXTRALONGTEXT1 to 5, and 20 to 23 to J_SHORTTEXT1 to 4.
    if (index < 10)
        return S("J_TEXT") + QString::number(index + 1);
    if (index < 15)
        return S("J_LONGTEXT") + QString::number(index - 9);
    if (index < 20)
        return S("J_EXTRALONGTEXT") + QString::number(index - 14);
    return S("J_SHORTTEXT") + QString::number(index - 19);
}

void WisRijen(TEmbeddedSession& session, int jobID, int typeRecord)
{
    Jobrijen::WisRijen(session, JobActiviteiten, jobID, typeRecord);
}

void VoegRijToe(TEmbeddedSession& session, int jobID, int typeRecord, const TParamValues& velden)
{
    Jobrijen::VoegRijToe(session, JobActiviteiten, jobID, typeRecord, velden);
}

void Instellingen(TEmbeddedSession& session, int jobID)
{
    // Counts and captions go too, and so do earlier ticks: every institution starts again at '-'.
    Builtinjobs::ClearJobRows(session, JobActiviteiten, jobID);
    QSqlQuery q = session.Exec(S("SELECT IS_ID FROM INSTELLING WHERE IS_ID <> 0 ORDER BY IS_CODE, IS_ID"));
    while (q.next())
        VoegRijToe(session, jobID, RecordInstelling, {{S("J_INTEGER1"), q.value(0)}, {S("J_BOOLEAN1"), S("-")}});
}

// One group of a count: its texts and the counts of the chosen flags.
struct TGroep
{
    QString Doelgroep, Regime, Indeling;
    qint64 Personen = 0;
    // Runs parallel to the chosen flags; empty until Tel has counted a first person.
    QList<qint64> Aantallen;
};

// Adds one person to the group. Flag n is bit n-1, so a value of 5 (bits 0 and 2) raises the
// counts of flags 1 and 3 if those were chosen. A person without any chosen flag still adds to
// Personen.
void Tel(TGroep& groep, qint64 vlaggen, const QList<int>& gekozen)
{
    if (groep.Aantallen.isEmpty())
        groep.Aantallen = QList<qint64>(gekozen.size(), 0);
    ++groep.Personen;
    for (int i = 0; i < gekozen.size(); ++i)
        if ((vlaggen & (qint64(1) << (gekozen.at(i) - 1))) != 0)
            ++groep.Aantallen[i];
}

void Aantallen(TEmbeddedSession& session, int jobID, const QVariantList& d)
{
    const int regime = Builtinjobs::JobInt(d, 0, JobActiviteiten);
    const int indeling = Builtinjobs::JobInt(d, 32, JobActiviteiten);
    const int wie = Builtinjobs::JobInt(d, 33, JobActiviteiten);
    const QDate datum = Builtinjobs::DateOf(d.at(34));
    QList<int> gekozen;
    for (int vlag = 1; vlag <= 31; ++vlag)
        if (d.at(vlag).toBool())
            gekozen << vlag;
    // Everything is checked before the first delete, so refused job data leaves the counts of an
    // earlier run in place.
    if (gekozen.isEmpty() || gekozen.size() > MaxKolommen || !datum.isValid() || regime < 1 || regime > 3
        || indeling < 1 || indeling > 3 || wie < 1 || wie > 3)
        Builtinjobs::RaiseBadJobData(JobActiviteiten);
    // Only record types 2 and 3 are removed; the type 1 rows carry the ticks that the next query
    // needs.
    WisRijen(session, jobID, RecordAantal);
    WisRijen(session, jobID, RecordKoppen);
    const QString dag = datum.toString(Qt::ISODate);

    QSqlQuery inst = session.Exec(S("SELECT I.IS_ID, I.IS_CODE, I.IS_NAAMGEBRUIKER FROM JOBDATA J "
                                    "JOIN INSTELLING I ON I.IS_ID = J.J_INTEGER1 WHERE J.J_JOBID = :JOBID "
                                    "AND J.J_JOBTYPE = :JOBTYPE AND J.J_TYPERECORD = :TYPE AND J.J_BOOLEAN1 = '+' "
                                    "ORDER BY I.IS_CODE, I.IS_ID"),
                                  {{S("JOBID"), jobID}, {S("JOBTYPE"), JobActiviteiten}, {S("TYPE"), RecordInstelling}});
    // Stays invalid when nothing is ticked. The caption row is then still written, with the
    // numbered fallback names.
    QVariant eerste;
    while (inst.next()) {
        const QVariant instelling = inst.value(0);
        if (!eerste.isValid())
            eerste = instelling;
        QList<TGroep> groepen;
        if (wie != 2) {
            // A QMap hands its values back in key order, so the groups come out sorted by regime
            // code and then by class or grade.
            QMap<QString, TGroep> perSleutel;
            // Filled for every regime choice, but added to the rows only for choice 2.
            TGroep totaal{S("Leerlingen"), S("Totaal"), QString()};
            QSqlQuery ll = session.Exec(
                S("SELECT IU_ACTIVITEITEN, COALESCE(R.IP_CODE, ''), KL_CODE, COALESCE(LJ.P_CODE, '') "
                  "FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                  "JOIN KLAS ON KL_ID = KG_KLAS_FK "
                  "LEFT JOIN INSTELLINGPARMTAB R ON R.IP_ID = LB_REGIME_FKP "
                  "LEFT JOIN PARMTAB LJ ON LJ.P_ID = LB_LEERJAAR_FKP "
                  "WHERE KL_INSTELLING_FK = :IS_ID AND LB_VAN <= :DAG AND LB_TOT >= :DAG"),
                {{S("IS_ID"), instelling}, {S("DAG"), dag}});
            while (ll.next()) {
                // A detail that was not asked for becomes an empty string, which folds its groups
                // together. With regime 3 and indeling 3 all pupils of the institution share one
                // key.
                const QString regimeCode = regime == 3 ? QString() : ll.value(1).toString().trimmed();
                const QString deel = indeling == 1 ? ll.value(2).toString().trimmed()
                                     : indeling == 2 ? ll.value(3).toString().trimmed()
                                                     : QString();
                // The control character keeps the two parts apart: without it "A" with "BC" and
                // "AB" with "C" would fall into the same group.
                const QString sleutel = regimeCode + QChar(1) + deel;
                TGroep& groep = perSleutel[sleutel];
                groep.Doelgroep = S("Leerlingen");
                groep.Regime = regimeCode;
                groep.Indeling = deel;
                Tel(groep, ll.value(0).toLongLong(), gekozen);
                Tel(totaal, ll.value(0).toLongLong(), gekozen);
            }
            groepen.append(perSleutel.values());
            if (regime == 2 && totaal.Personen > 0)
                groepen.append(totaal);
        }
        // Staff form a single group without regime or class. A service relation without an
        // institution counts through its school, so it is counted again for each ticked
        // institution of that school. A missing start or end date counts as open.
        if (wie != 1) {
            TGroep personeel{S("Personeel"), QString(), QString()};
            QSqlQuery ps = session.Exec(
                S("SELECT DV_ACTIVITEITEN FROM DIENSTVERBAND JOIN INSTELLING ON IS_ID = :IS_ID "
                  "WHERE (DV_INSTELLING_FK = IS_ID OR (DV_INSTELLING_FK IS NULL AND DV_SCHOOL_FK = IS_SCHOOL_FK)) "
                  "AND (DV_VAN IS NULL OR DV_VAN <= :DAG) AND (DV_TOT IS NULL OR DV_TOT >= :DAG)"),
                {{S("IS_ID"), instelling}, {S("DAG"), dag}});
            while (ps.next())
                Tel(personeel, ps.value(0).toLongLong(), gekozen);
            if (personeel.Personen > 0)
                groepen.append(personeel);
        }
        // Groups exist only where persons were found, so an institution without any gets no count
        // row.
        for (const TGroep& groep : std::as_const(groepen)) {
            TParamValues velden{{S("J_SHORTTEXT1"), inst.value(1)},
                                {S("J_LONGTEXT1"), inst.value(2)},
                                {S("J_TEXT1"), groep.Doelgroep},
                                {S("J_TEXT2"), groep.Regime},
                                {S("J_TEXT3"), groep.Indeling},
                                {S("J_BIGINT5"), groep.Personen}};
            for (int i = 0; i < groep.Aantallen.size(); ++i)
                velden.append({Kolom(i), groep.Aantallen.at(i)});
            VoegRijToe(session, jobID, RecordAantal, velden);
        }
    }
    // The captions: the names of the first ticked institution.
    QMap<int, QString> namen;
    if (eerste.isValid()) {
        QSqlQuery n = session.Exec(S("SELECT IP_CODE, IP_OMSCHRIJVING FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = :IS_ID "
                                     "AND IP_TYPE = :TYPE ORDER BY IP_CODE, IP_ID"),
                                   {{S("IS_ID"), eerste}, {S("TYPE"), wie == 2 ? S("PAVC") : S("LAVC")}});
        // The flag number is what follows the first three characters of the code: "XYZ12" names
        // flag 12. Codes without a number there, or outside 1 to 31, are skipped. When two codes
        // give the same number, the later one in the sort order replaces the earlier.
        while (n.next()) {
            bool ok = false;
            const int nummer = n.value(0).toString().mid(3).toInt(&ok);
            if (ok && nummer >= 1 && nummer <= 31)
                namen.insert(nummer, n.value(1).toString());
        }
    }
    TParamValues koppen;
    // The cut follows the column run of Kopkolom: 50 characters up to index 19, 10 for the
    // J_SHORTTEXT columns from index 20.
    for (int i = 0; i < gekozen.size(); ++i)
        koppen.append({Kopkolom(i), namen.value(gekozen.at(i), S("Vlag ") + QString::number(gekozen.at(i)))
                                        .left(i < 20 ? 50 : 10)});
    VoegRijToe(session, jobID, RecordKoppen, koppen);
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    if (d.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobActiviteiten);
    const int modus = Builtinjobs::JobInt(d, 35, JobActiviteiten);
    if (modus == ModusInstellingen)
        Instellingen(session, jobID);
    else if (modus == ModusAantallen)
        Aantallen(session, jobID, d);
    else
        Qumoutils::RaiseServerError(S("Serverjob %d: modus %d wordt niet ondersteund."), {JobActiviteiten, modus});
    return TJobResult{};
}

// Mode 1 clears the whole job, mode 2 only the counts (the ticked
// institutions stay for the next print).
void Clean(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList d = jobData.toList();
    // Job data of an unexpected length is treated as mode 1 instead of being refused, so cleaning
    // still removes the rows.
    const int modus = d.size() == cWaarden ? d.at(35).toInt() : ModusInstellingen;
    if (modus == ModusAantallen) {
        WisRijen(session, jobID, RecordAantal);
        WisRijen(session, jobID, RecordKoppen);
        return;
    }
    Builtinjobs::ClearJobRows(session, JobActiviteiten, jobID);
}

} // namespace

namespace Activiteitjobs {

void RegisterActiviteitJobs(TEmbeddedServer& server)
{
    // It writes only the job's own rows.
    server.RegisterJobHandler(
        JobActiviteiten,
        {.Execute = &Execute, .Clean = &Clean, .RightsKey = S("*"), .KeepsRowsOnClean = true});
}

} // namespace Activiteitjobs
