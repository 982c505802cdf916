/*
 * Awards certificates to, or takes them away from, a batch of career lines listed in JOBDATA.
 * ExecuteAttestenInGroep checks the right, reads all rows of record type 1 into TToekenning values
 * and hands them one by one to Verwerk. Verwerk returns a reason as text instead of raising, so a
 * refused row does not stop the rows after it. That text, or null on success, is written back to
 * the job row.
 */
#include "Studiebewijsgroepjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSqlQuery>

namespace {

using namespace Studiebewijsgroepjobs;
using Builtinjobs::DateOf;

// One job row as read. The values that may be absent stay variants, so that Verwerk can tell null
// from zero.
struct TToekenning
{
    qint64 JID = 0;
    QVariant Loopbaan;
    QVariant Attest;
    bool Toekennen = true;
    QDate Datum;
    int Soort = -1;
    int Reeks = 0;
    QVariant Percent;
    QVariant Kwalificatie;
    QVariant Aanvulling;
};

// Turns an empty text into null as well. A number 0 has the text "0" and is kept, so a percentage
// of 0 is stored as 0 and not as unknown.
QVariant Nullable(const QVariant& value)
{
    return value.isNull() || value.toString().isEmpty() ? QVariant() : value;
}

// The reason a row cannot be carried out; empty when done.
QString Verwerk(TEmbeddedSession& session, const TToekenning& rij)
{
    // A career line has no institution of its own in this query; it is reached through the class
    // group and the class. A line without a class group therefore also counts as not found.
    QSqlQuery lb = session.Exec(S("SELECT KL_INSTELLING_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                  "JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE LB_ID = :LB_ID"),
                                {{S("LB_ID"), rij.Loopbaan}});
    if (!lb.next())
        return S("Loopbaan niet gevonden");
    const qint64 instelling = lb.value(0).toLongLong();
    lb.finish();
    // The left join keeps a certificate type without an official code; its code is then an empty
    // text, which matches neither of the codes tested below.
    QSqlQuery at = session.Exec(S("SELECT AT_INSTELLING_FK, OSB_CODE FROM ATTEST "
                                  "LEFT JOIN OFFSTUDIEBEWIJS ON OSB_ID = AT_OFFSTUDIEBEWIJS_FK WHERE AT_ID = :AT_ID"),
                                {{S("AT_ID"), rij.Attest}});
    if (!at.next())
        return S("Studiebewijs niet gevonden");
    if (at.value(0).toLongLong() != instelling)
        return S("Het studiebewijs hoort niet bij de instelling van de klas");
    const QString code = at.value(1).toString();
    at.finish();
    const TParamValues sleutel{{S("LB_ID"), rij.Loopbaan}, {S("AT_ID"), rij.Attest}};
    // Taking away ends here, before the checks on date, series and percentage, so those fields may
    // be empty on such a row. It succeeds too when there was nothing to delete.
    if (!rij.Toekennen) {
        session.Exec(S("DELETE FROM GETUIGSCHRIFT WHERE GT_LOOPBAAN_FK = :LB_ID AND GT_ATTEST_FK = :AT_ID"), sleutel);
        return QString();
    }
    // From here to the lookup of an existing certificate there are only checks. Every refusal
    // returns before the first write, and that is what leaves a refused row without effect.
    if (!rij.Datum.isValid())
        return S("Geen datum opgegeven");
    if (rij.Reeks < 0 || rij.Reeks > 3)
        return S("Ongeldige reeks");
    // Null is accepted and stored as null; otherwise 0 to 100 is allowed. With the factor used
    // below, 75 is stored as 750000.
    const QVariant percent = Nullable(rij.Percent);
    if (!percent.isNull() && (percent.toInt() < 0 || percent.toInt() > 100))
        return S("Ongeldig percentage");
    // Zero, negative and null all count as no qualification, so 0 never reaches the foreign key.
    const QVariant kwalificatie = rij.Kwalificatie.toLongLong() > 0 ? rij.Kwalificatie : QVariant();
    if ((code == QLatin1String("952") || code == QLatin1String("953")) && kwalificatie.isNull())
        return S("Geen kwalificatie opgegeven");
    // Zero stands for no certificate yet. When the line has several of this type, the lowest GT_ID
    // is the one updated.
    qint64 gtID = 0;
    {
        QSqlQuery al = session.Exec(S("SELECT GT_ID FROM GETUIGSCHRIFT WHERE GT_LOOPBAAN_FK = :LB_ID "
                                      "AND GT_ATTEST_FK = :AT_ID ORDER BY GT_ID"),
                                    sleutel);
        if (al.next())
            gtID = al.value(0).toLongLong();
    }
    // GT_ID must stay the first entry, because the insert branch replaces its value by index once
    // the new id is known.
    TParamValues waarden{{S("GT_ID"), gtID},
                         {S("LB_ID"), rij.Loopbaan},
                         {S("AT_ID"), rij.Attest},
                         {S("DATUM"), rij.Datum},
                         {S("REEKS"), rij.Reeks},
                         {S("SOORT"), rij.Soort},
                         {S("TEKST"), Nullable(rij.Aanvulling)},
                         // A currency is stored in units of 1/10000.
                         {S("PERCENT"), percent.isNull() ? QVariant() : QVariant(percent.toLongLong() * 10000)},
                         {S("KW"), kwalificatie}};
    if (gtID == 0) {
        gtID = session.NextGeneratorValue(S("GEN_GETUIGSCHRIFT"));
        waarden[0].Value = gtID;
        session.Exec(S("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_REEKS, "
                       "GT_TYPECLAUSULERING, GT_CLAUSULERING, GT_BEHAALDPERCENTAGE, GT_KWALIFICATIE_FK, GT_FLAGS, "
                       "GT_VERANDERDDOOR, GT_VERANDERDOP) VALUES (:GT_ID, :LB_ID, :AT_ID, :DATUM, :REEKS, :SOORT, "
                       ":TEKST, :PERCENT, :KW, 0, :QUMO_USER, :QUMO_NOW)"),
                     waarden);
    } else {
        session.Exec(S("UPDATE GETUIGSCHRIFT SET GT_DATUMUITGEREIKT = :DATUM, GT_REEKS = :REEKS, "
                       "GT_TYPECLAUSULERING = :SOORT, GT_CLAUSULERING = :TEKST, GT_BEHAALDPERCENTAGE = :PERCENT, "
                       "GT_KWALIFICATIE_FK = :KW, GT_VERANDERDDOOR = :QUMO_USER, GT_VERANDERDOP = :QUMO_NOW "
                       "WHERE GT_ID = :GT_ID AND GT_LOOPBAAN_FK = :LB_ID AND GT_ATTEST_FK = :AT_ID"),
                     waarden);
    }
    if (!kwalificatie.isNull()) {
        // GTK_TYPE: 0 professional, 1 partial qualification.
        const int type = code == QLatin1String("952") ? 1 : 0;
        // Deleting before inserting leaves the certificate with one qualification row, whether it
        // is new, unchanged or moved to another qualification.
        session.Exec(S("DELETE FROM GETUIGSCHRIFTKWALIFICATIE WHERE GTK_GETUIGSCHRIFT_FK = :GT_ID"),
                     {{S("GT_ID"), gtID}});
        session.Exec(S("INSERT INTO GETUIGSCHRIFTKWALIFICATIE (GTK_ID, GTK_GETUIGSCHRIFT_FK, GTK_KWALIFICATIE_FK, "
                       "GTK_TYPE, GTK_VERANDERDDOOR, GTK_VERANDERDOP) VALUES (:GTK_ID, :GT_ID, :KW, :TYPE, "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("GTK_ID"), session.NextGeneratorValue(S("GEN_GETUIGSCHRIFTKWALIFICATIE"))},
                      {S("GT_ID"), gtID},
                      {S("KW"), kwalificatie},
                      {S("TYPE"), type}});
    }
    return QString();
}

TJobResult ExecuteAttestenInGroep(TEmbeddedSession& session, int jobID, const QVariant&)
{
    // The job is registered with the rights key "*", so this call is where the edit right is
    // demanded. It must stay ahead of any reading or writing.
    session.RequireRight(S("TAttestInGroepForm"), urEdit);
    QList<TToekenning> rijen;
    {
        QSqlQuery q = session.Exec(S("SELECT J_ID, J_INTEGER2, J_INTEGER3, J_BOOLEAN1, J_DATE1, J_INTEGER4, J_INTEGER5, "
                                     "J_INTEGER6, J_INTEGER10, J_MEMO FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE "
                                     "AND J_JOBID = :JOBID AND J_TYPERECORD = 1 ORDER BY J_ID"),
                                   {{S("JOBTYPE"), JobAttestenInGroep}, {S("JOBID"), jobID}});
        while (q.next()) {
            TToekenning rij;
            rij.JID = q.value(0).toLongLong();
            rij.Loopbaan = q.value(1);
            rij.Attest = q.value(2);
            // Anything other than "-" awards, a null flag included.
            rij.Toekennen = q.value(3).toString() != QLatin1String("-");
            rij.Datum = DateOf(q.value(4));
            rij.Soort = q.value(5).isNull() ? -1 : q.value(5).toInt();
            // A null series becomes 0, which lies within the allowed range of 0 to 3.
            rij.Reeks = q.value(6).toInt();
            rij.Percent = q.value(7);
            rij.Kwalificatie = q.value(8);
            rij.Aanvulling = q.value(9);
            rijen << rij;
        }
    }
    for (const TToekenning& rij : std::as_const(rijen)) {
        const QString opmerking = Verwerk(session, rij);
        // Written for every row, so a row that succeeds now loses the reason an earlier run left
        // behind.
        session.Exec(S("UPDATE JOBDATA SET J_LONGTEXT4 = :OPMERKING WHERE J_ID = :J_ID"),
                     {{S("J_ID"), rij.JID}, {S("OPMERKING"), opmerking.isEmpty() ? QVariant() : QVariant(opmerking)}});
    }
    return TJobResult{};
}

} // namespace

namespace Studiebewijsgroepjobs {

void RegisterStudiebewijsgroepJobs(TEmbeddedServer& server)
{
    // The screen's edit right, checked by the handler.
    server.RegisterJobHandler(JobAttestenInGroep, {.Execute = &ExecuteAttestenInGroep, .RightsKey = S("*")});
}

} // namespace Studiebewijsgroepjobs
