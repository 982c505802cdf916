/*
 * Moves participants from one class to another, and overwrites one field for a whole selection of
 * careers, as two server jobs that share a few small helpers. Herverdelen works from its job data
 * alone: it checks the classes, reads the destination's variants once and then re-points the
 * careers participant by participant. The other job runs in two calls that meet in JOBDATA:
 * KlassenKlaarzetten writes the rows unticked, and KlassikaalWijzigen picks up those set to "+"
 * under the same job id. Both check their job data before the first change to a career or other
 * record, and a refusal ends the call with a raised error.
 */
#include "Vwoklassikaaljobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "pupils/Klassikaaljobs.h"
#include "rtl/Literal.h"
#include "types/Vwoklassikaalvelden.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using namespace Vwoklassikaaljobs;

constexpr auto cRightsHerverdelen = "TVWOKlasHerverdelenForm";
constexpr auto cRightsWijzigen = "TVWOKlassikaalWijzigenForm";
constexpr int cRecordKlas = 1;

// Does not return, so the code after a failed check needs no return of its own and may rely on
// what was checked.
[[noreturn]] void Weiger(const QString& text)
{
    Qumoutils::RaiseServerError(text);
}

bool KlasVanInstelling(TEmbeddedSession& session, int klas, int instelling)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM VWOKLAS WHERE VWK_ID = :K AND VWK_INSTELLING_FK = :IS"),
                               {{S("K"), klas}, {S("IS"), instelling}});
    return q.next();
}

// --- job 335

QList<int> Ids(const QString& tekst)
{
    QList<int> ids;
    // Empty parts are skipped: "3,,17" gives 3 and 17, and an empty text gives an empty list, with
    // which nobody moves. A part of blanks survives the split, fails toInt after trimming and
    // refuses the whole list.
    for (const QString& deel : tekst.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = deel.trimmed().toInt(&ok);
        if (!ok)
            Weiger(S("Ongeldige lijst van cursisten: \"%1\"").arg(tekst));
        ids << id;
    }
    return ids;
}

// A moved career no longer matches the source class, so a second run with the same data finds only
// what stayed behind.
TJobResult Herverdelen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 4)
        RaiseBadJobData(JobKlasHerverdelen);
    const int instelling = JobInt(data, 0, JobKlasHerverdelen);
    const int bron = JobInt(data, 1, JobKlasHerverdelen);
    const int doel = JobInt(data, 2, JobKlasHerverdelen);
    const QList<int> verblijven = Ids(data.at(3).toString());
    if (bron == doel)
        Weiger(S("De van en naar klas moeten verschillend zijn."));
    if (!KlasVanInstelling(session, bron, instelling) || !KlasVanInstelling(session, doel, instelling))
        Weiger(S("De klassen horen niet bij de gekozen instelling."));

    struct TDoel
    {
        int Imv = 0;
        int Variant = 0;
        QDate Van;
        QDate Tot;
    };
    QList<TDoel> doelen;
    // The order decides the match below: when the destination holds a module variant twice, the
    // first by IMV_LESVAN and then by id takes all its careers.
    QSqlQuery d = session.Exec(S("SELECT IMV_ID, IMV_VWOMODULEVARIANT_FK, IMV_VAN, IMV_TOT FROM VWOINGMODULEVARIANT "
                                 "WHERE IMV_VWOKLAS_FK = :K ORDER BY IMV_LESVAN, IMV_ID"),
                               {{S("K"), doel}});
    while (d.next())
        doelen << TDoel{d.value(0).toInt(), d.value(1).toInt(), DateOf(d.value(2)), DateOf(d.value(3))};
    d.finish();
    if (doelen.isEmpty())
        Weiger(S("De doelklas heeft geen ingerichte modulevarianten."));

    QStringList nietVerplaatst;
    for (int verblijf : verblijven) {
        struct TLoopbaan
        {
            int Id = 0;
            int Variant = 0;
            QDate Inschrijving;
            QString Naam;
        };
        // The careers are read to the end and the query is finished before the updates start,
        // because those change VL_INGMODULEVARIANT_FK, the column this query joins on.
        QList<TLoopbaan> loopbanen;
        QSqlQuery q = session.Exec(
            S("SELECT VL_ID, IMV_VWOMODULEVARIANT_FK, VWI_INSCHRIJVINGOP, LL_NAAM || ' ' || LL_VOORNAAM "
              "FROM VWOLOOPBAAN "
              "JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
              "JOIN VWOINSCHRIJVING ON VWI_ID = VL_VWOINSCHRIJVING_FK "
              "JOIN LEERLING ON LL_ID = VWI_LEERLING_FK "
              "WHERE IMV_VWOKLAS_FK = :K AND VWI_INUIT_FK = :IU AND VL_STOPZETTINGSDATUM IS NULL "
              "ORDER BY VL_ID"),
            {{S("K"), bron}, {S("IU"), verblijf}});
        while (q.next())
            loopbanen << TLoopbaan{q.value(0).toInt(), q.value(1).toInt(), DateOf(q.value(2)), q.value(3).toString()};
        q.finish();
        for (const TLoopbaan& lb : std::as_const(loopbanen)) {
            const TDoel* gevonden = nullptr;
            for (const TDoel& kandidaat : std::as_const(doelen))
                if (kandidaat.Variant == lb.Variant) {
                    gevonden = &kandidaat;
                    break;
                }
            // With a single organised variant in the destination the module variant need not
            // agree: a career of variant 12 then goes to a lone variant 15. With two or more, a
            // career without a match stays where it is.
            if (!gevonden && doelen.size() == 1)
                gevonden = &doelen.first();
            if (!gevonden) {
                // Several careers of a participant can lack a match, yet the name is listed once.
                // His other careers may have moved, hence "niet (volledig)" in the warning.
                if (!nietVerplaatst.contains(lb.Naam))
                    nietVerplaatst << lb.Naam;
                continue;
            }
            // Enrolled on 15 September in a variant that starts on 1 September, the career starts
            // on 15 September; enrolled on 20 August, on 1 September. Without a valid enrolment
            // date the variant's start is taken.
            const QDate van = lb.Inschrijving.isValid() && lb.Inschrijving > gevonden->Van ? lb.Inschrijving
                                                                                           : gevonden->Van;
            session.Exec(S("UPDATE VWOLOOPBAAN SET VL_INGMODULEVARIANT_FK = :IMV, VL_VAN = :VAN, VL_TOT = :TOT, "
                           "VL_VERANDERDDOOR = :QUMO_USER, VL_VERANDERDOP = :QUMO_NOW WHERE VL_ID = :VL"),
                         {{S("IMV"), gevonden->Imv}, {S("VAN"), van}, {S("TOT"), gevonden->Tot}, {S("VL"), lb.Id}});
        }
    }
    if (!nietVerplaatst.isEmpty())
        return TJobResult{S("WVolgende cursisten volgen een module die niet in de doelklas ingericht is en werden "
                            "niet (volledig) verplaatst:\r\n")
                          + nietVerplaatst.join(S("\r\n"))};
    return TJobResult{};
}

// --- job 323

struct TWijzigData
{
    int Instelling = -1;
    QDate Datum;
};

// Shared by Prepare and Execute, so Prepare too must be given seven values although it uses only
// the first two. The size check also covers data.at(2) to data.at(6) in KlassikaalWijzigen.
TWijzigData LeesWijzigData(const QVariantList& data)
{
    if (data.size() < 7)
        RaiseBadJobData(JobKlassikaalWijzigen);
    TWijzigData d;
    d.Instelling = JobInt(data, 0, JobKlassikaalWijzigen);
    d.Datum = DateOf(data.at(1));
    if (!d.Datum.isValid())
        Weiger(S("Serverjob %1: geen geldige datum").arg(JobKlassikaalWijzigen));
    return d;
}

void KlassenKlaarzetten(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    if (jobID <= 0)
        RaiseBadJobData(JobKlassikaalWijzigen);
    const TWijzigData d = LeesWijzigData(jobData.toList());
    // Without this a second Prepare would list each variant twice, and ticks of the earlier run
    // would still count in Execute.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :J AND J_JOBTYPE = 323"), {{S("J"), jobID}});
    // A class with three organised variants gives three rows. The LEFT JOIN keeps a variant that
    // has no module; its module code and description are then null.
    QSqlQuery q = session.Exec(
        S("SELECT VWK_ID, IMV_ID, VWK_CODE, VWK_OMSCHRIJVING, VOM_CODE, VOM_OMSCHRIJVING "
          "FROM VWOKLAS "
          "JOIN VWOINGMODULEVARIANT ON IMV_VWOKLAS_FK = VWK_ID "
          "JOIN VWOMODULEVARIANT ON VMV_ID = IMV_VWOMODULEVARIANT_FK "
          "LEFT JOIN VWOMODULE ON VOM_ID = VMV_VWOMODULE_FK "
          "WHERE VWK_INSTELLING_FK = :IS AND VWK_VAN <= :D AND VWK_TOT >= :D "
          "ORDER BY VWK_CODE, VOM_CODE, IMV_ID"),
        {{S("IS"), d.Instelling}, {S("D"), d.Datum}});
    QList<QVariantList> rijen;
    while (q.next())
        rijen << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)};
    q.finish();
    for (const QVariantList& r : std::as_const(rijen))
        session.InsertJobRow(JobKlassikaalWijzigen, jobID, cRecordKlas,
                             {{S("J_INTEGER1"), r.at(0)},
                              {S("J_INTEGER2"), r.at(1)},
                              {S("J_BOOLEAN1"), S("-")},
                              {S("J_TEXT1"), r.at(2)},
                              {S("J_EXTRALONGTEXT1"), r.at(3)},
                              {S("J_SHORTTEXT1"), (r.at(2).toString() + QLatin1Char(' ') + r.at(4).toString()).left(50)},
                              {S("J_SHORTTEXT2"), r.at(4)},
                              {S("J_EXTRALONGTEXT2"), r.at(5)}});
}

TJobResult KlassikaalWijzigen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    if (jobID <= 0)
        RaiseBadJobData(JobKlassikaalWijzigen);
    const QVariantList data = jobData.toList();
    const TWijzigData d = LeesWijzigData(data);
    const auto [tabel, veld, keuze] =
        Klassikaaljobs::LeesDoelveld(data, Vwoklassikaalvelden::TabelNaam(data.at(2).toString()));
    const Klassikaaljobs::TVeldSoort soort = Klassikaaljobs::LeesVeldSoort(session, tabel, veld);
    // Fields ending in _FK or _FKP are exempt from the test on Contents; any other field needs a
    // kind from 0 to 3. Table and field names cannot be bound as parameters and go into the UPDATE
    // as text, so this check has to stay ahead of it.
    const bool sleutel = veld.endsWith(QLatin1String("_FK")) || veld.endsWith(QLatin1String("_FKP"));
    if (!soort.Bekend || !Vwoklassikaalvelden::VeldAangeboden(tabel, veld, soort.ParamType)
        || (!sleutel && (soort.Contents < 0 || soort.Contents > 3)))
        Weiger(S("Veld \"%1\" kan niet klassikaal gewijzigd worden").arg(data.at(3).toString()));

    TParamValues params;
    params.append({S("WAARDE"), Klassikaaljobs::AlsSoort(data.at(4), veld, soort.Contents)});
    const QString voorwaarde = Klassikaaljobs::RecordVoorwaarde(keuze, veld, soort.Contents, data.at(6), params);
    // The careers on the date in the ticked organised module variants of
    // the institution's classes.
    const QString loopbanen =
        S("SELECT VL_ID FROM VWOLOOPBAAN JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK "
          "JOIN VWOKLAS ON VWK_ID = IMV_VWOKLAS_FK "
          "WHERE VWK_INSTELLING_FK = :IS_ID AND VL_VAN <= :DATUM AND VL_TOT >= :DATUM AND IMV_ID IN "
          "(SELECT J_INTEGER2 FROM JOBDATA WHERE J_JOBTYPE = 323 AND J_JOBID = :JOBID AND J_TYPERECORD = 1 "
          "AND J_BOOLEAN1 = '+')");
    params.append({S("IS_ID"), d.Instelling});
    params.append({S("DATUM"), d.Datum});
    params.append({S("JOBID"), jobID});
    const QString verblijven =
        S("SELECT VWI_INUIT_FK FROM VWOINSCHRIJVING JOIN VWOLOOPBAAN ON VL_VWOINSCHRIJVING_FK = VWI_ID "
          "WHERE VL_ID IN (%1)")
            .arg(loopbanen);
    const QString prefix = Vwoklassikaalvelden::VeldPrefix(tabel);
    // The column prefix decides how the careers lead to the records: directly for VL_, through the
    // school enrolment for IU_ and OI_, and through that enrolment's participant for the rest. IN
    // keeps a record single when several ticked careers lead to it.
    QString records;
    if (prefix == QLatin1String("VL_"))
        records = S("VL_ID IN (%1)").arg(loopbanen);
    else if (prefix == QLatin1String("IU_"))
        records = S("IU_ID IN (%1)").arg(verblijven);
    else if (prefix == QLatin1String("OI_"))
        records = S("OI_INUIT_FK IN (%1)").arg(verblijven);
    else
        records = S("LL_ID IN (SELECT IU_LEERLING_FK FROM INUIT WHERE IU_ID IN (%1))").arg(verblijven);
    // All five texts go into one arg call, so a percent sign inside an inserted text is not taken
    // for a placeholder.
    session.Exec(S("UPDATE %1 SET %2 = :WAARDE, %3VERANDERDDOOR = :QUMO_USER, %3VERANDERDOP = :QUMO_NOW WHERE %4%5")
                     .arg(tabel.toUpper(), veld, prefix, records, voorwaarde),
                 params);
    return TJobResult{};
}

} // namespace

namespace Vwoklassikaaljobs {

void RegisterVwoklassikaalJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobKlasHerverdelen,
                              {.Execute = &Herverdelen, .RightsKey = S(cRightsHerverdelen)});

    // Clean is an empty function; the handler itself deletes job rows only at the start of
    // Prepare.
    server.RegisterJobHandler(JobKlassikaalWijzigen,
                              {
                                  .Prepare = &KlassenKlaarzetten,
                                  .Execute = &KlassikaalWijzigen,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRightsWijzigen),
                              });
}

} // namespace Vwoklassikaaljobs
