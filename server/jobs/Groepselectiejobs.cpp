/*
 * Fills JOBDATA with the groups and identifications to choose from, in steps driven by the mode in
 * the job data. Execute checks the right, has Keuze turn the values into a TKeuze and hands that
 * to Laden or Zet. Both get their lines from Leden, which queries, orders and filters the
 * identifications; Identificaties returns the same list without touching job rows. Laden must run
 * before Zet can tick a group, since Zet updates the group row that Laden inserted.
 */
#include "jobs/Groepselectiejobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "jobs/Criteriafilter.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Groepselectiejobs::JobGroepSelectie;

constexpr auto cRights = "TfDDocSCvForm";

struct TKeuze
{
    QString TypeIden;
    qint64 Groep = 0;
    int Doelgroep = 0;
    QDate Datum;
    bool Huidige = false;
    int Criterium = -1;
    int Mode = 0;
    // The date whose half-day codes the pupils' rows carry (none: null).
    QDate Afwezigheidsdatum;
};

// Demands exactly nine values and a valid work date in each mode, also when a group is just
// cleared. Item 6, the group's code, is not read.
TKeuze Keuze(const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 9)
        Builtinjobs::RaiseBadJobData(JobGroepSelectie);
    TKeuze k;
    k.TypeIden = data.at(0).toString().trimmed();
    k.Groep = data.at(1).toLongLong();
    k.Doelgroep = data.at(2).toInt();
    k.Datum = Builtinjobs::DateOf(data.at(3));
    k.Huidige = data.at(4).toBool();
    // A null would convert to 0; it becomes -1, the value for no criterion. Leden filters for
    // positive values only.
    k.Criterium = data.at(5).isNull() ? -1 : data.at(5).toInt();
    k.Mode = Builtinjobs::JobInt(data, 7, JobGroepSelectie);
    // Dates up to and including 01/01/1900 count as no date, so 30/12/1899 leaves the field null
    // and the pupils' rows get no codes.
    const QDate afwezig = Builtinjobs::DateOf(data.at(8));
    if (afwezig.isValid() && afwezig > QDate(1900, 1, 1))
        k.Afwezigheidsdatum = afwezig;
    if (!k.Datum.isValid())
        Builtinjobs::RaiseBadJobData(JobGroepSelectie);
    return k;
}

// One identification of a group.
struct TLid
{
    qint64 Groep = 0;
    QString GroepCode;
    QString GroepOmschrijving;
    qint64 Id = 0;
    QString Code;
    QString Naam;
    QString Voornaam;
    QVariant Klasnummer;
    QString Sorteernaam;
    QString Sorteervoornaam;
};

// The identifications of the choice per group (all groups, or one), in the
// order of group, name and first name; those that do not meet the
// criterion are left out.
QList<TLid> Leden(TEmbeddedSession& session, const TKeuze& k, qint64 groep)
{
    QList<TLid> leden;
    QSqlQuery q;
    if (k.TypeIden == QLatin1String("L")) {
        // Enrolled on the date, or at some time in the date's school year.
        const int jaar = k.Datum.month() < 9 ? k.Datum.year() - 1 : k.Datum.year();
        // A work date of 15/03/2024 gives jaar 2023 and the span 01/09/2023 to 31/08/2024;
        // 01/09/2024 already gives 2024. With Huidige both ends are the work date, so the overlap
        // test in the query becomes "enrolled on that day".
        const QDate van = k.Huidige ? k.Datum : QDate(jaar, 9, 1);
        const QDate tot = k.Huidige ? k.Datum : QDate(jaar + 1, 8, 31);
        // A pupil with several careers in one group within the span is folded into one row, with
        // the lowest class number. The nine columns must keep the same order as in the staff
        // query, because one loop reads both by position. GROEP 0 means all groups, DOELGROEP 0 or
        // less no target group.
        q = session.Exec(
            S("SELECT KG_ID, KG_CODE, KG_OMSCHRIJVING, LL_ID, LL_NAAM, LL_VOORNAAM, MIN(LB_KLASNUMMER), "
              "MIN(COALESCE(LL_NAAMSORT, LL_NAAM)), MIN(COALESCE(LL_VOORNAAMSORT, LL_VOORNAAM)) "
              "FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
              "WHERE LB_VAN <= :TOT AND LB_TOT >= :VAN AND (:GROEP = 0 OR KG_ID = :GROEP) "
              "AND (:DOELGROEP <= 0 OR EXISTS (SELECT 1 FROM DOELGROEPIDEN WHERE GRI_TARGETGROUP_FK = :DOELGROEP "
              "AND GRI_IDENGROUP_FK = KG_ID)) "
              "GROUP BY KG_ID, KG_CODE, KG_OMSCHRIJVING, LL_ID, LL_NAAM, LL_VOORNAAM "
              "ORDER BY KG_CODE, KG_ID, LL_NAAM, LL_VOORNAAM, LL_ID"),
            {{S("VAN"), van}, {S("TOT"), tot}, {S("GROEP"), groep}, {S("DOELGROEP"), k.Doelgroep}});
    } else if (k.TypeIden == QLatin1String("P")) {
        // The work date plays no part for staff. NULL holds the place of the class number.
        q = session.Exec(
            S("SELECT PP_ID, PP_CODE, PP_OMSCHRIJVING, PS_ID, PS_NAAM, PS_VOORNAAM, NULL, PS_NAAM, PS_VOORNAAM "
              "FROM PERSGROEPLID JOIN PERSGROEP ON PP_ID = PGL_PERSGROEP_FK JOIN PERSONEEL ON PS_ID = PGL_PERSONEEL_FK "
              "WHERE (:GROEP = 0 OR PP_ID = :GROEP) "
              "AND (:DOELGROEP <= 0 OR EXISTS (SELECT 1 FROM DOELGROEPIDEN WHERE GRI_TARGETGROUP_FK = :DOELGROEP "
              "AND GRI_IDENGROUP_FK = PP_ID)) "
              "ORDER BY PP_CODE, PP_ID, PS_NAAM, PS_VOORNAAM, PS_ID"),
            {{S("GROEP"), groep}, {S("DOELGROEP"), k.Doelgroep}});
    } else {
        // Other types have no groups: the empty list makes Laden insert nothing.
        return leden;
    }
    while (q.next()) {
        TLid lid;
        lid.Groep = q.value(0).toLongLong();
        lid.GroepCode = q.value(1).toString();
        lid.GroepOmschrijving = q.value(2).toString();
        lid.Id = q.value(3).toLongLong();
        lid.Code = k.TypeIden == QLatin1String("P") ? QString() : QString::number(lid.Id);
        lid.Naam = q.value(4).toString();
        lid.Voornaam = q.value(5).toString();
        lid.Klasnummer = q.value(6);
        lid.Sorteernaam = q.value(7).toString().toUpper();
        lid.Sorteervoornaam = q.value(8).toString().toUpper();
        leden << lid;
    }
    if (k.TypeIden == QLatin1String("P")) {
        for (TLid& lid : leden) {
            QSqlQuery c = session.Exec(S("SELECT PS_CODE FROM PERSONEEL WHERE PS_ID = :ID"), {{S("ID"), lid.Id}});
            lid.Code = c.next() ? c.value(0).toString() : QString();
        }
    }
    if (k.Criterium > 0) {
        QList<qint64> ids;
        for (const TLid& lid : leden)
            ids << lid.Id;
        // A pupil in two groups puts the same id in the list twice; the set of passing ids keeps
        // both rows, and walking leden again preserves the order Laden depends on.
        const QList<qint64> voldoen = Criteriafilter::Filter(session, k.Criterium, k.TypeIden, ids);
        const QSet<qint64> set(voldoen.begin(), voldoen.end());
        QList<TLid> gefilterd;
        for (const TLid& lid : leden)
            if (set.contains(lid.Id))
                gefilterd << lid;
        leden = gefilterd;
    }
    return leden;
}

// A pupil's collected codes of the morning and afternoon of the date, with
// their flags (4: a toddler's reported presence).
struct THalveDagen
{
    QVariant Code[2];
    QVariant Vlaggen[2];
};

THalveDagen HalveDagen(TEmbeddedSession& session, const TKeuze& k, qint64 leerling)
{
    THalveDagen halve;
    if (k.TypeIden != QLatin1String("L") || !k.Afwezigheidsdatum.isValid())
        return halve;
    // The own code wins over LAF_CODE unless it is empty or blank. Rows come in LAF_ID order and
    // overwrite each other, so with two records for one half day the highest LAF_ID counts.
    QSqlQuery q = session.Exec(S("SELECT LAF_DAGDEEL, COALESCE(NULLIF(TRIM(LAF_CODEEIGEN), ''), LAF_CODE), LAF_FLAGS "
                                 "FROM LEERLINGAFWEZIGHEID WHERE LAF_LEERLING_FK = :LL_ID AND LAF_DATUM = :DATUM "
                                 "ORDER BY LAF_ID"),
                               {{S("LL_ID"), leerling}, {S("DATUM"), k.Afwezigheidsdatum}});
    while (q.next()) {
        const QString deel = q.value(0).toString().trimmed().toUpper();
        // V fills index 0, which Zet stores in J_TEXT3, and N index 1, stored in J_TEXT4; another
        // day part is skipped.
        const int half = deel == QLatin1String("V") ? 0 : deel == QLatin1String("N") ? 1 : -1;
        if (half < 0)
            continue;
        halve.Code[half] = q.value(1).toString().left(50);
        // A null flag becomes 0 here, so a null in the job row means that no record was found for
        // the half day.
        halve.Vlaggen[half] = q.value(2).toInt();
    }
    return halve;
}

// Starts the selection over: the job's earlier rows go, and each group with at least one
// identification left after the filters gets one unticked row.
void Laden(TEmbeddedSession& session, int jobID, const TKeuze& k)
{
    Builtinjobs::ClearJobRows(session, JobGroepSelectie, jobID);
    // Comparing with the previous group is enough because Leden returns a group's lines side by
    // side: groups 12, 12, 15 give one row for 12 and one for 15. Another order in Leden could
    // insert a group more than once.
    qint64 vorige = 0;
    for (const TLid& lid : Leden(session, k, 0)) {
        if (lid.Groep == vorige)
            continue;
        vorige = lid.Groep;
        session.Exec(S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_TEXT1, J_LONGTEXT1, "
                       "J_BOOLEAN1) VALUES (:J_ID, :JOBID, :JOBTYPE, 1, :GROEP, :CODE, :OMSCHRIJVING, '-')"),
                     {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
                      {S("JOBID"), jobID},
                      {S("JOBTYPE"), JobGroepSelectie},
                      {S("GROEP"), lid.Groep},
                      {S("CODE"), lid.GroepCode.left(50)},
                      {S("OMSCHRIJVING"), lid.GroepOmschrijving.left(80)}});
    }
}

// Rebuilds one group's identification rows from the job data passed now, so that data must carry
// the same type and filters as the loading to match what it offered.
void Zet(TEmbeddedSession& session, int jobID, const TKeuze& k, bool aan)
{
    const TParamValues groep{{S("JOBTYPE"), JobGroepSelectie}, {S("JOBID"), jobID}, {S("GROEP"), k.Groep}};
    // Deleting first, also when ticking, keeps a second tick from doubling the rows.
    // Identifications the user had unticked come back as "+".
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID AND J_TYPERECORD = 2 "
                   "AND J_INTEGER1 = :GROEP"),
                 groep);
    session.Exec(S("UPDATE JOBDATA SET J_BOOLEAN1 = :AAN WHERE J_JOBTYPE = :JOBTYPE AND J_JOBID = :JOBID "
                   "AND J_TYPERECORD = 1 AND J_INTEGER1 = :GROEP"),
                 {{S("AAN"), aan ? S("+") : S("-")}, {S("JOBTYPE"), JobGroepSelectie}, {S("JOBID"), jobID},
                  {S("GROEP"), k.Groep}});
    // Leden reads group 0 as all groups, so without this test a missing group id would add the
    // identifications of all of them.
    if (!aan || k.Groep <= 0)
        return;
    for (const TLid& lid : Leden(session, k, k.Groep)) {
        const THalveDagen codes = HalveDagen(session, k, lid.Id);
        session.Exec(
            S("INSERT INTO JOBDATA (J_ID, J_JOBID, J_JOBTYPE, J_TYPERECORD, J_INTEGER1, J_INTEGER2, J_INTEGER3, J_TEXT1, "
              "J_TEXT2, J_LONGTEXT1, J_LONGTEXT2, J_LONGTEXT3, J_LONGTEXT4, J_BOOLEAN1, J_TEXT3, J_TEXT4, J_INTEGER4, "
              "J_INTEGER5) "
              "VALUES (:J_ID, :JOBID, :JOBTYPE, 2, :GROEP, :ID, :KLASNUMMER, :CODE, :GROEPCODE, :NAAM, :VOORNAAM, "
              ":SORTEERNAAM, :SORTEERVOORNAAM, '+', :AFWVM, :AFWNM, :FLAGVM, :FLAGNM)"),
            {{S("J_ID"), session.NextGeneratorValue(S("GEN_JOBDATA"))},
             {S("JOBID"), jobID},
             {S("JOBTYPE"), JobGroepSelectie},
             {S("GROEP"), lid.Groep},
             {S("ID"), lid.Id},
             {S("KLASNUMMER"), lid.Klasnummer},
             {S("CODE"), lid.Code.left(50)},
             {S("GROEPCODE"), lid.GroepCode.left(50)},
             {S("NAAM"), lid.Naam.left(80)},
             {S("VOORNAAM"), lid.Voornaam.left(80)},
             {S("SORTEERNAAM"), lid.Sorteernaam.left(80)},
             {S("SORTEERVOORNAAM"), lid.Sorteervoornaam.left(80)},
             {S("AFWVM"), codes.Code[0]},
             {S("AFWNM"), codes.Code[1]},
             {S("FLAGVM"), codes.Vlaggen[0]},
             {S("FLAGNM"), codes.Vlaggen[1]}});
    }
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRights), urRead);
    const TKeuze k = Keuze(jobData);
    switch (k.Mode) {
    case Groepselectiejobs::ModeLaden:
        Laden(session, jobID, k);
        break;
    case Groepselectiejobs::ModeAan:
        Zet(session, jobID, k, true);
        break;
    case Groepselectiejobs::ModeUit:
        Zet(session, jobID, k, false);
        break;
    default:
        Builtinjobs::RaiseBadJobData(JobGroepSelectie);
    }
    return TJobResult{};
}

} // namespace

namespace Groepselectiejobs {

// Groep, Mode and Afwezigheidsdatum keep their defaults, as Leden does not read them; the 0 passed
// to it asks for all groups.
QList<TIdentificatie> Identificaties(TEmbeddedSession& session, const QString& typeIden, const QDate& datum,
                                     bool huidige, int doelgroep, int criterium)
{
    TKeuze k;
    k.TypeIden = typeIden.trimmed();
    k.Datum = datum;
    k.Huidige = huidige;
    k.Doelgroep = doelgroep;
    k.Criterium = criterium;
    QList<TIdentificatie> lijst;
    // Filled by position, so the values must follow the field order of TIdentificatie, which has
    // no field for the group's description.
    for (const TLid& lid : Leden(session, k, 0))
        lijst.append({lid.Groep, lid.GroepCode, lid.Id, lid.Code, lid.Naam, lid.Voornaam, lid.Klasnummer,
                      lid.Sorteernaam, lid.Sorteervoornaam});
    return lijst;
}

void RegisterGroepselectieJobs(TEmbeddedServer& server)
{
    // The star leaves the rights to Execute, which asks for the read right on cRights itself.
    server.RegisterJobHandler(
        JobGroepSelectie,
        {.Execute = &Execute, .Clean = [](TEmbeddedSession&, int, const QVariant&) {}, .RightsKey = S("*")});
}

} // namespace Groepselectiejobs
