/*
 * Builds the pupil submissions of a school, from the selection of pupils to the stored message
 * lines, and keeps the records around them up to date. Prepare writes selection rows into JOBDATA;
 * Execute reads the ticked ones back, composes header, pupils and end in a TZerozuZending in
 * memory, and then stores lines and document. The table cSoorten steers the checks, the rights and
 * the document type of these jobs. Two further jobs stand apart: one marks a stored document as
 * sent, the other copies awarded certificates to the career lines that the study-certificate
 * submission reads.
 */
#include "department/Leerlingzendingjobs.h"

#include "Aanwezigtelling.h"
#include "Bericht0250.h"
#include "Bericht0251.h"
#include "Bericht0260.h"
#include "Bericht0280.h"
#include "Bericht0330.h"
#include "Builtinjobs.h"
#include "Dbzerozull.h"
#include "Embeddedserver.h"
#include "department/Zendinglijnen.h"
#include "department/Zendingrij.h"
#include "Gontelling.h"
#include "Probafw.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "types/Admtypes.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <array>
#include <functional>
#include <memory>

namespace {

using namespace Leerlingzendingjobs;

using Builtinjobs::DateOf;
using Builtinjobs::RaiseBadJobData;
using Zendingrij::RijVan;

// The selection rows of a job.
constexpr int RecordSelectie = 1;

// One kind of submission. The table of these drives the data checks, the registration and the way
// back from a document to the screen that made it.
struct TSoort
{
    int Job;
    const char* RightsKey;
    // Stored in upper case as the document type and compared without case in Verzonden, so it must
    // differ between the kinds.
    const char* Extensie;
    // The prepare data is the whole create data (else institution and date).
    bool VolledigeVoorbereiding;
    // Values of the create data.
    int Aantal;
};

// A new kind needs more than a row here: Selectie, MaakBericht and LidRecords branch on the job
// too, and MaakBericht takes an unlisted job for study certificates. Aantal must be at least 9,
// because Aanmaken reads the values 0 to 8 of every kind.
constexpr TSoort cSoorten[] = {
    {JobProbAfw, "TProbAfwZendingForm", "paf", false, 9},
    {JobTellingZiekenhuis, "TTellingZiekenhuisZendingForm", "tlb", true, 12},
    {JobTellingGON, "TTellingGONZendingForm", "tgn", true, 11},
    {JobTellingStages, "TTellingStagesZendingForm", "sta", false, 11},
    {JobOnderwijsAanHuis, "TOnderwijsAanHuisZendingForm", "oah", false, 11},
    {JobKleuterAanwezigheden, "TKleuterAanwezighedenZendingForm", "kaz", false, 9},
    {JobStudiebewijzen, "TStudiebewijzenZendingForm", "zsb", true, 10},
};

const TSoort& SoortVan(int job)
{
    for (const TSoort& soort : cSoorten)
        if (soort.Job == job)
            return soort;
    // There is no reference to return for an unknown job, so this relies on RaiseBadJobData not
    // coming back.
    RaiseBadJobData(job);
}

// Reads a number kept as text: " 12 " gives 12, while an empty value, or one with other characters
// in it, gives -1. Callers pass that -1 on as it is.
int NumberOf(const QVariant& value)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : -1;
}

// The school year (its first calendar year) a date falls in.
int SchooljaarVan(const QDate& datum)
{
    // September opens the year: 31 August 2024 gives 2023, 1 September 2024 gives 2024.
    return datum.month() >= 9 ? datum.year() : datum.year() - 1;
}

// An unknown institution gives -1 and no error; the queries then search for a school with that id.
int SchoolVan(TEmbeddedSession& session, int instelling)
{
    QSqlQuery q = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"), {{S("IS_ID"), instelling}});
    return q.next() ? q.value(0).toInt() : -1;
}

// The pupils with a career line in the institution's school on the date:
// LL_ID, IU_ID, LB_ID, surname, first name, class, group.
constexpr auto cLeerlingenSql =
    "SELECT LL_ID, IU_ID, LB_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, KG_CODE, LL_GEBOORTEDATUM "
    "FROM LOOPBAAN "
    "JOIN INUIT ON IU_ID = LB_INUIT_FK "
    "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
    "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
    "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
    "WHERE IU_SCHOOL_FK = :SC_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
    "  AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM ";

// Writes the selection rows of one job run, one per report, period or career line depending on the
// job. Three jobs have a query of their own and return early; the others share cLeerlingenSql.
// Aanmaken later reads the first four integers of these rows, so their meaning must stay the same
// in both places.
void Selectie(TEmbeddedSession& session, int job, int jobID, int instelling, const QDate& datum)
{
    const int school = SchoolVan(session, instelling);
    // One list serves the pupil queries below, which is why they share the placeholder names.
    const TParamValues params{{S("SC_ID"), school}, {S("DATUM"), datum}, {S("IS_ID"), instelling}};
    // Columns 0 to 6 of each query must come in this fixed order: pupil, enrolment, career line,
    // surname, first name and two short texts. What a job adds starts at column 7 and goes in
    // through extra. Rows start ticked ("+"), and Aanmaken takes those that still are.
    const auto rij = [&](const QSqlQuery& q, TParamValues extra) {
        TParamValues fields{{S("J_BOOLEAN1"), S("+")},
                            {S("J_INTEGER1"), q.value(0)},
                            {S("J_INTEGER2"), q.value(1)},
                            {S("J_INTEGER3"), q.value(2)},
                            {S("J_LONGTEXT1"), q.value(3)},
                            {S("J_LONGTEXT2"), q.value(4)},
                            {S("J_SHORTTEXT1"), q.value(5)},
                            {S("J_SHORTTEXT2"), q.value(6)}};
        fields << extra;
        session.InsertJobRow(job, jobID, RecordSelectie, fields);
    };
    // One row per report, so a pupil with two unsent reports appears twice. J_INTEGER4 carries
    // LP_ID, by which ProbAfwRecords finds the report again. Reports with status "V", which
    // Verzonden sets, are left out, and so are reports without a status, through the inner join.
    // The class comes from the career line with the highest id that had begun by the date.
    if (job == JobProbAfw) {
        QSqlQuery q = session.Exec(
            S("SELECT LL_ID, IU_ID, LB_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, KG_CODE, LP_ID, LP_DATUMEERSTEBCODE, "
              "       LP_AFWEZIGHEIDSCODE, LP_ANDEREOORZAAK "
              "FROM LEERLINGPROBAFW "
              "JOIN PARMTAB ST ON ST.P_ID = LP_STATUSVERZENDING_FKP "
              "JOIN INUIT ON IU_ID = LP_INUIT_FK "
              "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MAX(L.LB_ID) FROM LOOPBAAN L WHERE L.LB_INUIT_FK = IU_ID "
              "                               AND L.LB_VAN <= :DATUM) "
              "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
              "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
              "WHERE IU_SCHOOL_FK = :SC_ID AND ST.P_CODE <> 'V' "
              "ORDER BY LL_NAAM, LL_VOORNAAM, LP_ID"),
            params);
        while (q.next())
            rij(q, {{S("J_INTEGER4"), q.value(7)},
                    {S("J_DATE1"), q.value(8)},
                    {S("J_SHORTTEXT3"), q.value(9)},
                    {S("J_LONGTEXT3"), q.value(10)}});
        return;
    }
    // One row per period of home education, with LOH_ID in J_INTEGER4 for OnderwijsAanHuisRecord.
    // The lowest bit of LOH_FLAGS must be set and the period must cover the date, where a missing
    // start or end counts as open.
    if (job == JobOnderwijsAanHuis) {
        QSqlQuery q = session.Exec(
            S("SELECT LL_ID, IU_ID, LB_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, KG_CODE, LOH_ID, LOH_VAN "
              "FROM LEERLINGONDERWIJSAANHUIS "
              "JOIN INUIT ON IU_ID = LOH_INUIT_FK "
              "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MAX(L.LB_ID) FROM LOOPBAAN L WHERE L.LB_INUIT_FK = IU_ID "
              "                               AND L.LB_VAN <= :DATUM) "
              "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
              "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
              "WHERE IU_SCHOOL_FK = :SC_ID AND (LOH_FLAGS & 1) = 1 "
              "  AND (LOH_VAN IS NULL OR LOH_VAN <= :DATUM) AND (LOH_TOT IS NULL OR LOH_TOT >= :DATUM) "
              "ORDER BY LL_NAAM, LL_VOORNAAM, LOH_ID"),
            params);
        while (q.next())
            rij(q, {{S("J_INTEGER4"), q.value(7)}, {S("J_DATE1"), q.value(8)}});
        return;
    }
    if (job == JobTellingGON) {
        // The pupils in integrated education, with the ordinary school and
        // its main structure in place of class and group.
        QSqlQuery q = session.Exec(S("SELECT LL_ID, IU_ID, LB_ID, LL_NAAM, LL_VOORNAAM, IU_INSTELLINGGEWOON, "
                                     "IU_HOOFDSTRUCTUURGEWOON FROM LOOPBAAN "
                                     "JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                     "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                                     "WHERE IU_SCHOOL_FK = :SC_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
                                     "  AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM "
                                     "  AND LB_AARDINTEGRATIE1_FKP IS NOT NULL "
                                     "ORDER BY LL_NAAM, LL_VOORNAAM, LB_ID"),
                                   params);
        // The ordinary school and its main structure sit in columns 5 and 6, so they land in the
        // two short texts without any extra fields.
        while (q.next())
            rij(q, {});
        return;
    }
    // Study certificates: the career lines with an awarded certificate.
    const QString studiebewijs = job == JobStudiebewijzen
                                     ? S("AND (LB_BEHAALDSTUDIEBEWIJS_FKP IS NOT NULL OR LB_STUDIEBEWIJS IS NOT NULL) ")
                                     : QString();
    // Shared by the remaining jobs and sorted by class first, unlike the queries above, which sort
    // by name.
    QSqlQuery q = session.Exec(S(cLeerlingenSql) + studiebewijs + S("ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, LB_ID"),
                               params);
    const int schooljaar = SchooljaarVan(datum);
    while (q.next()) {
        if (job == JobKleuterAanwezigheden) {
            // Toddlers not yet of compulsory school age.
            const QDate geboren = DateOf(q.value(7));
            // For school year 2024 the birth years 2019 to 2022 stay. A pupil without a valid
            // birth date is left out.
            if (!geboren.isValid() || geboren.year() < schooljaar - 5 || geboren.year() > schooljaar - 2)
                continue;
            QSqlQuery aanwezig = session.Exec(S("SELECT LB_AANWEZIGHEDEN FROM LOOPBAAN WHERE LB_ID = :LB_ID"),
                                              {{S("LB_ID"), q.value(2)}});
            const int aanwezigheden = aanwezig.next() ? aanwezig.value(0).toInt() : 0;
            // The half days of the school year up to the date the toddler
            // could be there: the school days of the nursery calendar.
            constexpr int mogelijk = 290;
            // The half days present go into J_INTEGER4, the field KleuterRecord later reports
            // from, so a value changed in the row reaches the message.
            rij(q, {{S("J_INTEGER4"), aanwezigheden},
                    {S("J_INTEGER5"), mogelijk},
                    {S("J_INTEGER6"), mogelijk - aanwezigheden}});
            continue;
        }
        // J_INTEGER4 stays unset here, and Aanmaken reads it as 0.
        rij(q, {});
    }
}

// Returns the job data as a list after checking its length, so that callers can index up to the
// minimum they asked for. Too few or too many values raise.
QVariantList Gegevens(const QVariant& jobData, const TSoort& soort, int minimum)
{
    const QVariantList data = jobData.toList();
    if (data.size() < minimum || data.size() > soort.Aantal)
        RaiseBadJobData(soort.Job);
    return data;
}

// Checks the data, clears the earlier selection of this run and writes a new one. Running it again
// under the same job id therefore brings back rows that had been unticked.
void Voorbereiden(TEmbeddedSession& session, int job, int jobID, const QVariant& jobData)
{
    const TSoort& soort = SoortVan(job);
    // A kind with full preparation must send exactly its create data, such as 10 values for study
    // certificates. The others need just institution and date: problematic absences accept 2 to 9
    // values.
    const QVariantList data = Gegevens(jobData, soort, soort.VolledigeVoorbereiding ? soort.Aantal : 2);
    bool ok = false;
    const int instelling = data.at(0).toInt(&ok);
    const QDate datum = DateOf(data.at(1));
    // The job id is part of the key by which Aanmaken finds the rows, so it has to be a real one.
    if (!ok || !datum.isValid() || jobID <= 0)
        RaiseBadJobData(job);
    // Without this delete a second preparation would list each pupil twice. Only the selection
    // rows of this job and run go.
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_TYPERECORD = :REC"),
                 {{S("JOB"), jobID}, {S("TYPE"), job}, {S("REC"), RecordSelectie}});
    Selectie(session, job, jobID, instelling, datum);
}

// Picks the message class of the job. The default branch is study certificates, so any job added
// to cSoorten without a case here would get that message.
TZerozuBericht* MaakBericht(int job, TZerozuZending& zending)
{
    switch (job) {
    case JobProbAfw:
        return new TMeldingProbAfwBericht(&zending);
    case JobTellingGON:
        return new TGONTellingBericht(&zending);
    case JobTellingStages:
        return new TLeerlingStagesZendingBericht(&zending);
    case JobOnderwijsAanHuis:
        return new TLeerlingTellingOnderwijsAanHuisBericht(&zending);
    case JobTellingZiekenhuis:
        return new TLeerlingTellingBOBericht(&zending);
    case JobKleuterAanwezigheden:
        return new TLeerlingKleuterAanwezighedenZendingBericht(&zending);
    default:
        return new TLeerlingStudiebewijzenBericht(&zending);
    }
}

// ------------------------------------------------------------ member records
//
// After a pupil's identification each submission writes its own records,
// filled by the line fillers of the exchange library from one row of the
// school's tables. The queries name their columns as the fillers read them;
// a code of the code table is given as its code.

// The code of a code-table reference.
QString Code(const char* column)
{
    // A scalar subselect instead of a join: a row can fetch many codes without as many aliases of
    // PARMTAB, and an empty reference gives NULL without losing the row. The column must be known
    // in the surrounding query, since its name goes into the SQL text.
    return S("(SELECT P_CODE FROM PARMTAB WHERE P_ID = %1)").arg(QLatin1String(column));
}


// A new line of class T in the message, filled from the row and tagged
// with the pupil, enrolment and career line of his identification.
template <class T>
T* Vul(TZerozuZending& zending, TZerozuBericht* bericht, TLijnVuller& vuller, TDataSet& rij,
       const std::array<int, 4>& ids)
{
    // The source lives on this function's stack, while the filler belongs to the caller and may be
    // used again, as in StageRecords. That is why it is detached below before returning; otherwise
    // the filler would keep a pointer to a destroyed object.
    TDataSource bron(&rij);
    vuller.SetDataSource1(&bron);
    T* lijn = TZendingLijn::Create<T>(&zending, bericht);
    vuller.VulLijn(*lijn);
    vuller.SetDataSource1(nullptr);
    // The fourth id is not a tag: its meaning differs per job, and the queries use it.
    lijn->SetPrivate(ids[0], ids[1], ids[2]);
    return lijn;
}

// What every member record needs of the submission.
struct TLidContext
{
    // The references and the message pointer belong to the running Aanmaken, so a context must not
    // outlive that call.
    TEmbeddedSession& Session;
    TZerozuZending& Zending;
    TZerozuBericht* Bericht;
    // Is -1 when the job data held no readable number.
    int InstellingsNummer;
    // Kept as text because the queries return it as a column; InschrijvingsRecord turns it back
    // into the enum.
    QString HoofdStructuur;
    QDate Datum;
};

// The head of the fillers' row: institution, main structure, register
// number and the three ids. The query continues after it.
QString Kop()
{
    // Ends in a comma, so at least one column must follow. The columns carry no table name, so the
    // rest of the query has to bring in INUIT, LEERLING and LOOPBAAN.
    return S("SELECT :NR AS SC_INSTELLINGSNUMMER, :HS AS AG_HOOFDSTRUCTUUR, IU_STAMBOEKNUMMER, LL_ID, IU_ID, "
             "LB_ID, ");
}

// The parameters for Kop and for the conditions behind it. ID is whatever the selection row held
// in J_INTEGER4: the report for problematic absences, the period for home education, the half days
// present for toddlers, and 0 for internships.
TParamValues KopParams(const TLidContext& c, const std::array<int, 4>& ids)
{
    return {{S("NR"), c.InstellingsNummer},
            {S("HS"), c.HoofdStructuur},
            {S("LL_ID"), ids[0]},
            {S("IU_ID"), ids[1]},
            {S("LB_ID"), ids[2]},
            {S("ID"), ids[3]},
            {S("DATUM"), c.Datum}};
}

// The career line, its registration and pupil.
constexpr auto cLoopbaanVan =
    " FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
    "LEFT JOIN LOOPBAAN ON LB_ID = :LB_ID "
    "LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
    "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
    "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
    "LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK "
    "WHERE IU_ID = :IU_ID";

// The enrolment record that follows the identification of a pupil in a
// problematic-absence report and in the hospital count: 0250 for basic
// education, 0251 (current layout) for secondary education, from the career
// line, its registration, its subject package (the class group's when the
// career line names none) and the career line of the previous school year
// (the one the career line points to, else the pupil's last one that ended
// before the school year began). A pupil without any earlier career line
// has the department's "none" (999999) as his previous school and group.
void InschrijvingsRecord(const TLidContext& c, const std::array<int, 4>& ids)
{
    // Decides which layout applies. A main structure that is neither basic education nor in
    // cSecundair gets no enrolment record; the other records of the pupil still follow.
    const THoofdStructuur hs = Admtypes::StringToHS(c.HoofdStructuur);
    constexpr THoofdstructuurSet cSecundair = THoofdstructuurSet::Range(hs311, hs315) + THoofdstructuurSet{hs321};
    const bool basis = Admtypes::HSKleuterOnderwijs.contains(hs) || Admtypes::HSLagerOnderWijs.contains(hs);
    if (!basis && !cSecundair.contains(hs))
        return;
    const int jaar = SchooljaarVan(c.Datum);
    // The link on the career line goes first; the search by date serves when it is empty. For a
    // count on 1 October 2024 BEGIN is 1 September 2024, so a career line that ended on 31 August
    // 2024 qualifies, and the latest end date wins.
    QSqlQuery vorige = c.Session.Exec(
        S("SELECT COALESCE((SELECT LB_VORIGJAARLOOPBAAN_FK FROM LOOPBAAN WHERE LB_ID = :LB_ID), "
          "(SELECT V.LB_ID FROM LOOPBAAN V JOIN INUIT I ON I.IU_ID = V.LB_INUIT_FK "
          " WHERE I.IU_LEERLING_FK = :LL_ID AND V.LB_TOT < :BEGIN ORDER BY V.LB_TOT DESC, V.LB_ID DESC LIMIT 1))"),
        {{S("LB_ID"), ids[2]}, {S("LL_ID"), ids[0]}, {S("BEGIN"), QDate(jaar, 9, 1)}});
    const QVariant vj = vorige.next() ? vorige.value(0) : QVariant();
    TParamValues params = KopParams(c, ids);
    // -1 stands for "no earlier career line" and is what the CASE parts below test to give 999999.
    // When an earlier line does exist but lacks a group, the code stays NULL instead.
    params << TParamValues{{S("VJ"), vj.isNull() ? -1 : vj.toInt()}};
    // The columns both layouts need. Their aliases are the names the fillers look up, so an alias
    // can't be changed here alone.
    const QString velden =
        S("VP_CODE, AG_CODE, ") + Code("LB_FINANCIEERBAARHEID_FKP") + S(" AS LB_FINANCIERBAARHEID, ")
        + Code("LB_LEVENSBESCHOUWING_FKP") + S(" AS LB_LEVENSBESCHOUWING, ") + Code("LB_VERBLIJFSREGELING_FKP")
        + S(" AS LB_VERBLIJFSREGELING, ") + Code("LB_DOELGROEPLEERLING_FKP")
        + S(" AS LB_DOELGROEPLEERLING, "
            "COALESCE((SELECT S.SC_INSTELLINGSNUMMER FROM LOOPBAAN V JOIN INUIT I ON I.IU_ID = V.LB_INUIT_FK "
            "  JOIN SCHOOL S ON S.SC_ID = I.IU_SCHOOL_FK WHERE V.LB_ID = :VJ), "
            "  CASE WHEN :VJ < 0 THEN '999999' END) AS SCVJ_INSTELLINGSNUMMER, "
            "COALESCE((SELECT A.AG_CODE FROM LOOPBAAN V JOIN ADMGROEP A ON A.AG_ID = V.LB_ADMGROEP_FK "
            "  WHERE V.LB_ID = :VJ), CASE WHEN :VJ < 0 THEN '999999' END) AS AGVJ_CODE, "
            "(SELECT P.P_CODE FROM LOOPBAAN V JOIN ADMGROEP A ON A.AG_ID = V.LB_ADMGROEP_FK "
            "  JOIN PARMTAB P ON P.P_ID = A.AG_HOOFDSTRUCTUUR_FKP WHERE V.LB_ID = :VJ) AS IU_VORIGEHOOFDSTRUCTUUR, "
            "LL_GOK, ");
    QString eigen;
    if (basis) {
        eigen = Code("IU_TAALINSCHRIJVING_FKP") + S(" AS IU_TAALINSCHRIJVING, ") + Code("VK_TWTL_FKP")
                + S(" AS VK_TWTL, LB_ANDERSTALIGENIEUWKOMER, ") + Code("LB_TAALINITIATIEANDERE_FKP")
                + S(" AS LB_TaalinitiatieAndere, LB_TAALINITIATIEFRANS AS LB_TaalinitiatieFrans");
    } else {
        eigen = S("IU_TAALREGIME, ");
        // Adds five columns; for i = 1 the code behind VK_VREEMDETAAL1_FKP is named
        // VK_VREEMDETAALVAK1.
        for (int i = 1; i <= 5; ++i)
            eigen += Code(qPrintable(S("VK_VREEMDETAAL%1_FKP").arg(i))) + S(" AS VK_VREEMDETAALVAK%1, ").arg(i);
        // A career line without a kind of top sport has none (0).
        eigen += Code("LB_TOPSPORTSTATUUT_FKP") + S(" AS LB_TOPSPORTSTATUUT, COALESCE(")
                 + Code("LB_TOPSPORTSOORT_FKP") + S(", '0') AS LB_SOORTSPORT, ")
                 + S("CAST(NULL AS VARCHAR(10)) AS LB_SOORTDEELTIJDS, CAST(NULL AS VARCHAR(10)) AS LB_SOORTCONTRACT, ")
                 + Code("LB_TYPEBO_FKP") + S(" AS LB_TYPEBO, ") + Code("IU_REDENUITSCHRIJVING_FKP")
                 + S(" AS IU_REDENUITSCHRIJVING, ") + Code("IU_SITUATIENAUITSCHRIJVING_FKP")
                 + S(" AS IU_SITUATIENAUITSCHRIJVING, ") + Code("LB_STATUUTVERPLEEGKUNDE_FKP")
                 + S(" AS LB_STATUUTVERPLEEGKUNDE, ") + Code("LB_SPREIDINGLESPROGRAMMA_FKP")
                 + S(" AS LB_SPREIDINGLESPROGRAMMA, ") + Code("LB_OKAN_FKP") + S(" AS LB_OKAN, ") + Code("LB_ION_FKP")
                 + S(" AS LB_ION, LB_TOT, ") + Code("LL_THUISTAAL_FKP") + S(" AS LL_ThuisTaal");
    }
    // The left joins keep a pupil without career line, group or class in the result, with NULL in
    // those columns; only a missing enrolment or pupil gives no row.
    QSqlQuery q = c.Session.Exec(
        Kop() + velden + eigen
            + S(" FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                "LEFT JOIN LOOPBAAN ON LB_ID = :LB_ID "
                "LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
                "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
                "LEFT JOIN VESTIGINGSPLAATS ON VP_ID = KL_VESTIGINGSPLAATS_FK "
                "LEFT JOIN VAKKENPAKKET ON VK_ID = COALESCE(LB_VAKKENPAKKET_FK, KG_VAKKENPAKKET_FK) "
                "WHERE IU_ID = :IU_ID"),
        params);
    if (!q.next())
        return;
    auto rij = RijVan(q);
    // The filler has to follow the same choice as the columns above, since each looks for fields
    // that just its own branch selected.
    if (basis) {
        TRecord250Vuller vuller;
        Vul<TBOInschrijvingsLijn>(c.Zending, c.Bericht, vuller, *rij, ids);
    } else {
        TRecord251Vuller vuller;
        Vul<TSOInschrijvingsLijn>(c.Zending, c.Bericht, vuller, *rij, ids);
    }
}

// Problematic absences: the causes (0230), the counsellors (0231) and the
// persons responsible for compulsory education (0232, and 0233 when a
// second one is known) of the report.
void ProbAfwRecords(const TLidContext& c, const std::array<int, 4>& ids)
{
    // Gives the columns of one responsible person. An empty n yields LP_LPVERANTWNAAM and the
    // like, "2" yields LP_LPVERANTWNAAM2. The postcode and country are looked up through the
    // references, whose number stands before the suffix: LP_LPVERANTWGEMEENTE2_FK becomes
    // LP_LPVERANTWPOSTCODE2.
    const auto verantwoordelijke = [](const QString& n) {
        return S("LP_LPVERANTWNAAM%1, LP_LPVERANTWVOORNAAM%1, LP_LPVERANTWGESLACHT%1, LP_LPVERANTWSTRAAT%1, "
                 "LP_LPVERANTWHUISNR%1, LP_LPVERANTWBUSNUMMER%1, "
                 "(SELECT GM_POSTNUMMER FROM GEMEENTE WHERE GM_ID = LP_LPVERANTWGEMEENTE%2_FK) "
                 "AS LP_LPVERANTWPOSTCODE%1, "
                 "(SELECT P_CODE FROM PARMTAB WHERE P_ID = LP_LPVERANTWLAND%2_FKP) AS LP_LPVERANTWLAND%1")
            .arg(n, n);
    };
    QSqlQuery q = c.Session.Exec(
        Kop() + S("LP_AFWEZIGHEIDSCODE, LP_AANTALBCODE AS LP_AantalCodes, LP_DATUMEERSTEBCODE AS LP_DATUMEERSTECODE, "
                  "LP_DATUMTWEEDEBCODE, LP_DATUMDERDEBCODE, LP_OORZAKEN, LP_ANDEREOORZAAK, LP_BETROKKENEXTERNEN, "
                  "LP_ANDEREEXTERNE1, LP_EXTRAINFO, LP_LLBEGELEIDERNAAM, LP_LLBEGELEIDERTELEFOON, "
                  "LP_LLBEGELEIDERCLBNAAM, LP_LLBEGELEIDERCLBTELEFOON, LP_CLBOVERLEGDATUM, ")
            + verantwoordelijke(QString()) + S(", ") + verantwoordelijke(S("2"))
            + S(" FROM LEERLINGPROBAFW JOIN INUIT ON IU_ID = LP_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                "LEFT JOIN LOOPBAAN ON LB_ID = :LB_ID WHERE LP_ID = :ID"),
        KopParams(c, ids));
    // A report deleted since the selection was made adds nothing here, although the pupil's
    // identification and enrolment record are already in the message.
    if (!q.next())
        return;
    // One row feeds all the records below, so the query has to supply the fields of four fillers
    // together.
    auto rij = RijVan(q);
    TRecord230Vuller oorzaken;
    Vul<TOorzakenExternenLijn>(c.Zending, c.Bericht, oorzaken, *rij, ids);
    TRecord231Vuller begeleiders;
    Vul<TIdBegeleiders>(c.Zending, c.Bericht, begeleiders, *rij, ids);
    TRecord232Vuller eerste;
    Vul<TIdLeerplichtVerantwoordelijke>(c.Zending, c.Bericht, eerste, *rij, ids);
    // A surname that is not blank is the sign of a second person; other fields filled without it
    // give no record.
    if (!rij->FieldByName(S("LP_LPVERANTWNAAM2"))->AsString().trimmed().isEmpty()) {
        TRecord233Vuller tweede;
        Vul<TIdTweedeLeerplichtVerantwoordelijke>(c.Zending, c.Bericht, tweede, *rij, ids);
    }
}

// Integrated education: the pupil's record 0300 from his registration and
// career line.
void GONRecord(const TLidContext& c, const std::array<int, 4>& ids)
{
    // The mixed-case aliases are the field names asked for by the filler. The kind of integration
    // comes from the same column that Selectie requires to be filled.
    QSqlQuery q = c.Session.Exec(
        Kop() + S("IU_INSTELLINGGEWOON AS IU_InstellingGewoon, IU_HOOFDSTRUCTUURGEWOON AS IU_HoofdStructuurGewoon, ")
            + Code("LB_INTEGRATIEPLAN_FKP") + S(" AS LB_IntegratiePlan, ") + Code("LB_TYPEBO_FKP")
            + S(" AS LB_TypeBuitengewoon, ") + Code("LB_AARDHANDICAP_FKP") + S(" AS LB_AardHandicap, ")
            + Code("LB_AARDINTEGRATIE1_FKP") + S(" AS LB_AardIntegratie1, ") + Code("LB_AARDINTEGRATIE2_FKP")
            + S(" AS LB_AardIntegratie2, ") + Code("LB_GONASSCODE_FKP") + S(" AS LB_GONASSCODE, IU_FLAGS, ")
            + Code("LB_FINANCIERBAARGON_FKP") + S(" AS LB_FINANCIERBAARGON") + S(cLoopbaanVan),
        KopParams(c, ids));
    if (!q.next())
        return;
    auto rij = RijVan(q);
    TRecord300Vuller vuller;
    Vul<TGONTellingLijn>(c.Zending, c.Bericht, vuller, *rij, ids);
}

// The internships of the pupil's registration in the school year of the
// count: one record 0330 each.
void StageRecords(const TLidContext& c, const std::array<int, 4>& ids)
{
    // A count on 15 January 2025 gives 2024, so the internships may touch any day from 1 September
    // 2024 to 31 August 2025. One without an end date counts as still running. Aanmaken picks its
    // pupils by the same conditions; change both together, or pupils appear without an internship
    // or are missed.
    const int jaar = c.Datum.month() >= 9 ? c.Datum.year() : c.Datum.year() - 1;
    TParamValues params = KopParams(c, ids);
    params << TParamValues{{S("BEGIN"), QDate(jaar, 9, 1)}, {S("EINDE"), QDate(jaar + 1, 8, 31)}};
    QSqlQuery q = c.Session.Exec(
        Kop() + S("AG_CODE AS AG_Code, ") + Code("LB_FINANCIEERBAARHEID_FKP")
            + S(" AS LB_Financierbaarheid, BD_ONDERNEMINGSNUMMER AS BD_Ondernemingsnummer, BD_NAAM AS BD_Naam, "
                "BD_STRAAT AS BD_Straat, BD_STRAATNR AS BD_StraatNR, BD_STRAATBUS AS BD_StraatBus, "
                "GM_POSTNUMMER AS GM_Postnummer, LN_NISCODE AS LN_NISCode, LC_PARITAIRCOMITEE AS LC_Paritaircomitee, ")
            + Code("LC_NACE_FKP") + S(" AS LC_NACE, ") + Code("LC_RSZKENGETAL_FKP")
            + S(" AS LC_RSZKENGETAL, LC_VAN AS LC_Van, LC_TOT AS LC_Tot, ") + Code("LC_SOORTSTAGE_FKP")
            + S(" AS LC_SoortStage, LC_AANTALHALVEDAGEN AS LC_AantalHalveDagen, LC_VOORTIJDIGEINDE AS "
                "LC_Voortijdigeinde, ")
            + Code("LC_GEZONDHEIDSTOEZICHT_FKP") + S(" AS LC_Gezondheidstoezicht, ")
            + Code("LC_PERMANENTEAANWEZIGHEID_FKP")
            + S(" AS LC_PERMANENTEAANWEZIGHEID "
                "FROM LEERLINGCONTRACT JOIN INUIT ON IU_ID = LC_INUIT_FK JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                "LEFT JOIN LOOPBAAN ON LB_ID = :LB_ID LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
                "LEFT JOIN BEDRIJF ON BD_ID = LC_BEDRIJF_FK LEFT JOIN GEMEENTE ON GM_ID = BD_GEMEENTE_FK "
                "LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK "
                "WHERE LC_INUIT_FK = :IU_ID AND LC_SOORTSTAGE_FKP IS NOT NULL "
                "  AND LC_VAN <= :EINDE AND (LC_TOT IS NULL OR LC_TOT >= :BEGIN) ORDER BY LC_VAN, LC_ID"),
        params);
    // One filler serves all internships, which works because Vul detaches it after each line. The
    // row set is made anew for every record.
    TRecord330Vuller vuller;
    while (q.next()) {
        auto rij = RijVan(q);
        Vul<TLeerlingStagesLijn>(c.Zending, c.Bericht, vuller, *rij, ids);
    }
}

// Home education: the period of the selection row as record 0400, with the
// address of the place of stay.
void OnderwijsAanHuisRecord(const TLidContext& c, const std::array<int, 4>& ids)
{
    // ID is the period from the selection row, so a pupil with two periods gets each under an
    // identification of its own. The address joins are left joins: a period without an address is
    // still reported.
    QSqlQuery q = c.Session.Exec(
        Kop() + S("LOH_VAN, LOH_TOT, ") + Code("LOH_VERVOLG_FKP") + S(" AS LOH_VERVOLG, ") + Code("LOH_SOORT_FKP")
            + S(" AS LOH_SOORT, LOH_UREN, ") + Code("LOH_VERBLIJFPLAATS_FKP")
            + S(" AS LOH_VERBLIJFPLAATS, LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, GM_POSTNUMMER, LN_NISCODE, LOH_AFSTAND "
                "FROM LEERLINGONDERWIJSAANHUIS JOIN INUIT ON IU_ID = LOH_INUIT_FK "
                "JOIN LEERLING ON LL_ID = IU_LEERLING_FK LEFT JOIN LOOPBAAN ON LB_ID = :LB_ID "
                "LEFT JOIN LEERLINGADRES ON LA_ID = LOH_ADRES_FK LEFT JOIN GEMEENTE ON GM_ID = LA_GEMEENTE_FK "
                "LEFT JOIN LANDEN ON LN_ID = GM_LAND_FK WHERE LOH_ID = :ID"),
        KopParams(c, ids));
    if (!q.next())
        return;
    auto rij = RijVan(q);
    TRecord400Vuller vuller;
    Vul<TLeerlingOnderwijsAanhuisLijn>(c.Zending, c.Bericht, vuller, *rij, ids);
}

// Nursery attendance: the half days present as the selection row holds
// them (the screen may have changed them) as record 0350.
void KleuterRecord(const TLidContext& c, const std::array<int, 4>& ids)
{
    // ID is no key here but the number of half days itself, selected straight back as a column.
    // The attendance stored on the career line is not read again.
    QSqlQuery q = c.Session.Exec(Kop() + S(":ID AS LB_AANWEZIGHEDEN") + S(cLoopbaanVan), KopParams(c, ids));
    if (!q.next())
        return;
    auto rij = RijVan(q);
    TRecord350Vuller vuller;
    Vul<TKleuterAanwezigheidLijn>(c.Zending, c.Bericht, vuller, *rij, ids);
}

// Study certificates: the certificate fields of the career line as record
// 0260.
void StudiebewijsRecord(const TLidContext& c, const std::array<int, 4>& ids)
{
    // The code of the awarded certificate goes before the text in LB_STUDIEBEWIJS, which
    // ControleStudiebewijzen fills; Selectie accepts a career line with either of the two.
    QSqlQuery q = c.Session.Exec(
        Kop() + S("AG_CODE AS AG_Code, VP_CODE AS VP_Code, ") + Code("LB_FINANCIEERBAARHEID_FKP")
            + S(" AS LB_Financierbaarheid, ") + Code("LB_BEHAALDATTEST_FKP") + S(" AS LB_Orienteringsattest, ")
            + S("COALESCE(") + Code("LB_BEHAALDSTUDIEBEWIJS_FKP") + S(", LB_STUDIEBEWIJS) AS LB_Studiebewijs, ")
            + Code("LB_DIPLOMAVERPLEEGKUNDIGE_FKP") + S(" AS LB_DiplomaVerpleegkunde, ")
            + Code("LB_BEHAALDCERTIFICAAT_FKP") + S(" AS LB_Certificaat, ") + Code("LB_STUDIEBEWIJSAB_FKP")
            + S(" AS LB_StudiebewijsAB, ") + Code("LB_GETUIGSCHRIFTBB_FKP") + S(" AS LB_GetuigschriftBB")
            + S(cLoopbaanVan),
        KopParams(c, ids));
    if (!q.next())
        return;
    auto rij = RijVan(q);
    TRecord260Vuller vuller;
    Vul<TStudiebewijzenLijn>(c.Zending, c.Bericht, vuller, *rij, ids);
}

// The records of the member after the pupil's identification.
void LidRecords(int job, const TLidContext& c, const std::array<int, 4>& ids)
{
    // The enrolment record must come before the job's own records. For the hospital count it is
    // the only one, so that job falls through to the default below.
    if (job == JobProbAfw || job == JobTellingZiekenhuis)
        InschrijvingsRecord(c, ids);
    switch (job) {
    case JobProbAfw:
        ProbAfwRecords(c, ids);
        break;
    case JobTellingGON:
        GONRecord(c, ids);
        break;
    case JobTellingStages:
        StageRecords(c, ids);
        break;
    case JobOnderwijsAanHuis:
        OnderwijsAanHuisRecord(c, ids);
        break;
    case JobKleuterAanwezigheden:
        KleuterRecord(c, ids);
        break;
    case JobStudiebewijzen:
        StudiebewijsRecord(c, ids);
        break;
    default:
        break;
    }
}

// Composes the whole message in memory and stores it at the end, so data that is refused leaves no
// half document behind. The order of creation is the order of the message: header, then for each
// pupil an identification with his records directly after it, then the end line. Stored are the
// lines, the document and, for problematic absences, the reference on the reports.
TJobResult Aanmaken(TEmbeddedSession& session, int job, int jobID, const QVariant& jobData)
{
    const TSoort& soort = SoortVan(job);
    // Here the number of values must match exactly, which makes the fixed positions below valid
    // for every kind.
    const QVariantList data = Gegevens(jobData, soort, soort.Aantal);
    bool ok = false;
    const int instelling = data.at(0).toInt(&ok);
    const QDate datum = DateOf(data.at(1));
    const int docID = data.at(2).toInt();
    const int instellingsNummer = NumberOf(data.at(3));
    const QString referentie = data.at(4).toString();
    const int hs = data.at(6).toInt();
    // The range of the main structure is checked before the number is cast to the enum further on.
    if (!ok || !datum.isValid() || docID <= 0 || hs < 0 || hs > int(hsOnbekend))
        RaiseBadJobData(job);

    TZerozuZending zending;
    zending.SetInstellingsNummer(instellingsNummer);
    zending.SetReferentieNummer(referentie);
    zending.SetTestZending(data.at(5).toBool());
    TZerozuBericht* bericht = MaakBericht(job, zending);
    TBerichtHeader* header = nullptr;
    // Integrated education and problematic absences have a header class of their own; the other
    // five kinds share one.
    if (job == JobTellingGON)
        header = TZendingLijn::Create<TGONTellingBerichtHeader>(&zending, bericht);
    else if (job == JobProbAfw)
        header = TZendingLijn::Create<TTellingBerichtHeader>(&zending, bericht);
    else
        header = TZendingLijn::Create<TLeerlingTellingBerichtHeader>(&zending, bericht);
    header->SetTellingsDatum(datum);
    header->SetHoofdStructuur(THoofdStructuur(hs));
    header->SetContactPersoon(data.at(7).toString());
    header->SetContactTelefoon(data.at(8).toString());

    // The pupils: the ticked selection rows, or for the stage count, which
    // has no selection, everyone on the date with an internship in the
    // school year.
    const int schooljaar = SchooljaarVan(datum);
    // Both queries must give pupil, enrolment and career line in the first three columns. The
    // internship query takes any enrolment that touches the school year, with the highest career
    // line id in that year, or 0 when there is none. The other reads back what Selectie wrote, in
    // the order of surname and first name.
    QSqlQuery q = job == JobTellingStages
                      ? session.Exec(S("SELECT LL_ID, IU_ID, LB_ID FROM INUIT "
                                       "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                                       "LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MAX(L.LB_ID) FROM LOOPBAAN L "
                                       "  WHERE L.LB_INUIT_FK = IU_ID AND L.LB_VAN <= :EINDE AND L.LB_TOT >= :BEGIN) "
                                       "WHERE IU_SCHOOL_FK = :SC_ID AND IU_DATUMINSCHRIJVING <= :EINDE "
                                       "  AND IU_DATUMUITSCHRIJVING >= :BEGIN "
                                       "  AND EXISTS (SELECT 1 FROM LEERLINGCONTRACT WHERE LC_INUIT_FK = IU_ID "
                                       "  AND LC_SOORTSTAGE_FKP IS NOT NULL AND LC_VAN <= :EINDE "
                                       "  AND (LC_TOT IS NULL OR LC_TOT >= :BEGIN)) "
                                       "ORDER BY LL_NAAM, LL_VOORNAAM, IU_ID"),
                                     {{S("SC_ID"), SchoolVan(session, instelling)},
                                      {S("DATUM"), datum},
                                      {S("BEGIN"), QDate(schooljaar, 9, 1)},
                                      {S("EINDE"), QDate(schooljaar + 1, 8, 31)}})
                      : session.Exec(S("SELECT J_INTEGER1, J_INTEGER2, J_INTEGER3, J_INTEGER4 FROM JOBDATA "
                                       "WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_TYPERECORD = :REC "
                                       "  AND J_BOOLEAN1 = '+' ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_ID"),
                                     {{S("JOB"), jobID}, {S("TYPE"), job}, {S("REC"), RecordSelectie}});
    // Collected before the loop, so the queries per pupil don't run while this result is still
    // being walked through.
    QList<std::array<int, 4>> leerlingen;
    while (q.next())
        leerlingen.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                           job == JobTellingStages ? 0 : q.value(3).toInt()});
    // The main structure goes in as text for the queries, while the lines below get the enum
    // value.
    const TLidContext lid{session, zending, bericht, instellingsNummer, Admtypes::HSToString(THoofdStructuur(hs)), datum};
    for (const auto& ids : std::as_const(leerlingen)) {
        // The address: the pupil's first address with a street.
        QSqlQuery ll = session.Exec(S("SELECT LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GESLACHT, LL_RIJKSREGISTERNR, "
                                      "       IU_STAMBOEKNUMMER, LA_STRAAT, LA_STRAATNR, LA_POSTNUMMER "
                                      "FROM LEERLING JOIN INUIT ON IU_LEERLING_FK = LL_ID "
                                      "LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A "
                                      "  WHERE A.LA_LEERLING_FK = LL_ID AND A.LA_STRAAT IS NOT NULL) "
                                      "WHERE LL_ID = :LL_ID AND IU_ID = :IU_ID"),
                                    {{S("LL_ID"), ids[0]}, {S("IU_ID"), ids[1]}});
        // A pupil or enrolment that has disappeared since the selection is passed over, with no
        // identification and no records.
        if (!ll.next())
            continue;
        TIdentificatieLijn* lijn = job == JobTellingGON
                                       ? TZendingLijn::Create<TGONIdentificatieLijn>(&zending, bericht)
                                       : TZendingLijn::Create<TIdentificatieLijn>(&zending, bericht);
        lijn->SetInstellingsNummer(instellingsNummer);
        lijn->SetHoofdStructuur(THoofdStructuur(hs));
        lijn->SetStamboekNummer(NumberOf(ll.value(5)));
        lijn->SetFamilieNaam(ll.value(0).toString());
        lijn->SetVoorNaam(ll.value(1).toString());
        lijn->SetGeboortedatum(DateOf(ll.value(2)));
        const QString geslacht = ll.value(3).toString().trimmed().toUpper();
        // An empty value has no first character to take, so the sex then stays unset.
        if (!geslacht.isEmpty())
            lijn->SetGeslacht(geslacht.at(0));
        // Separators are removed before conversion: "99.12.31-001.23" becomes 99123100123. Eleven
        // digits don't fit a 32-bit number, hence toLongLong.
        QString rr = ll.value(4).toString();
        rr.remove(QRegularExpression(S("[^0-9]")));
        if (!rr.isEmpty())
            lijn->SetIdentificatieNummer(rr.toLongLong());
        const QString straat = ll.value(6).toString().trimmed();
        // Without a street none of the address fields is set, not even the postcode.
        if (!straat.isEmpty()) {
            // Belgian addresses only: the record keeps no country.
            constexpr int cBelgie = 150;
            lijn->SetStraat(straat);
            lijn->SetHuisNummer(NumberOf(ll.value(7)));
            lijn->SetPostcode(ll.value(8).toString().trimmed());
            lijn->SetLand(cBelgie);
            lijn->SetNationaliteit(cBelgie);
        }
        // The same three tags that Vul puts on the records after it, so every line of a pupil
        // leads back to him.
        lijn->SetPrivate1(ids[0]);
        lijn->SetPrivate2(ids[1]);
        lijn->SetPrivate3(ids[2]);
        // Has to come straight after the identification, because the records belong to the pupil
        // identified before them.
        LidRecords(job, lid, ids);
    }
    // Must precede the conversion to text below, or the stored message would lack its end.
    TZendingLijn::Create<TBerichtEinde>(&zending, bericht);

    const QStringList lijnen = Zendinglijnen::Lijnen(zending);
    // The tags are asked for with the number of lines, to go with the text lines one by one.
    Zendinglijnen::Bewaar(session, docID, lijnen, Zendinglijnen::Privates(zending, lijnen.size()));
    // The extension doubles as the document type: "paf" is stored as "PAF", and Verzonden finds
    // the right from it.
    Zendinglijnen::BewaarDocument(session, docID, instelling, datum, QString::fromLatin1(soort.Extensie).toUpper(),
                                  referentie, false);
    // The problematic-absence reports in the document.
    if (job == JobProbAfw)
        session.Exec(S("UPDATE LEERLINGPROBAFW SET LP_REFERTEZENDING = :REFERENTIE "
                       "WHERE LP_ID IN (SELECT J_INTEGER4 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE "
                       "                AND J_TYPERECORD = :REC AND J_BOOLEAN1 = '+')"),
                     {{S("REFERENTIE"), referentie}, {S("JOB"), jobID}, {S("TYPE"), job}, {S("REC"), RecordSelectie}});
    return {};
}

// Marks a document as sent. The job id is the document id here, which is why the job is registered
// to run without one of its own; the job data is ignored. The right needed depends on the
// document, so it can't be fixed at registration and is checked after the document is read but
// before anything is changed.
TJobResult Verzonden(TEmbeddedSession& session, int jobID, const QVariant&)
{
    QSqlQuery q = session.Exec(S("SELECT DC_INSTELLING_FK, DC_REFERENTIE, P_CODE FROM INSTELLINGDOCUMENT "
                                 "LEFT JOIN PARMTAB ON P_ID = DC_TYPE_FKP WHERE DC_ID = :DC_ID"),
                               {{S("DC_ID"), jobID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Het document %d bestaat niet."), {jobID});
    const int instelling = q.value(0).toInt();
    const QString referentie = q.value(1).toString();
    const QString type = q.value(2).toString();
    // Sending a document needs the right of the screen that made it; a
    // document of another kind that of the job itself.
    QString rechten = S("JOB%1").arg(JobDocumentVerzonden);
    // A type that matches no kind, including a missing one, leaves the right of the job itself in
    // place.
    for (const TSoort& soort : cSoorten)
        if (type.compare(QString::fromLatin1(soort.Extensie), Qt::CaseInsensitive) == 0)
            rechten = S(soort.RightsKey);
    // The arts schools' count (job 246) is no longer editable once sent.
    const bool dkoTelling =
        type.compare(S("DKZ"), Qt::CaseInsensitive) == 0 || referentie.endsWith(S("dkz"), Qt::CaseInsensitive);
    // Comes after the loop, so it overrides a right found there. The ending of the reference is a
    // second sign, for a document stored without its type.
    if (dkoTelling)
        rechten = S("TTellingDKOZendingForm");
    session.RequireRight(rechten, urEdit);
    Q_UNUSED(instelling);
    session.Exec(S("UPDATE INSTELLINGDOCUMENT SET DC_VERZONDEN = '+', DC_DATUMVERZONDEN = :QUMO_NOW WHERE DC_ID = :DC_ID"),
                 {{S("DC_ID"), jobID}});
    if (dkoTelling)
        session.Exec(S("UPDATE INSTELLINGDOCUMENT SET DC_MAGBEWERKT = '-' WHERE DC_ID = :DC_ID"), {{S("DC_ID"), jobID}});
    // The reference is all that ties reports to a document, so without one no report is touched.
    // Setting status "V" takes the reports out of the next selection for problematic absences; if
    // the code table has no such code, they keep the status they had.
    if (!referentie.isEmpty())
        session.Exec(S("UPDATE LEERLINGPROBAFW SET LP_DATUMVERZENDING = :DATUM, LP_STATUSVERZENDING_FKP = "
                       "COALESCE((SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'EDST' AND P_CODE = 'V'), "
                       "LP_STATUSVERZENDING_FKP) WHERE LP_REFERTEZENDING = :REFERENTIE"),
                     {{S("DATUM"), QDate::currentDate()}, {S("REFERENTIE"), referentie}});
    return {};
}

// Refreshes the certificate fields of the career lines running on the date in the institution's
// school. The latest certificate issued up to the date wins, the highest id on equal days. Career
// lines without one are set to NULL, which also clears an earlier value.
TJobResult ControleStudiebewijzen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseBadJobData(JobControleStudiebewijzen);
    bool ok = false;
    const int instelling = data.at(0).toInt(&ok);
    const QDate datum = DateOf(data.at(1));
    // Just the text "+" switches this on; any other value means no.
    const bool uitgesteld = data.at(2).toString() == S("+");
    if (!ok || !datum.isValid())
        RaiseBadJobData(JobControleStudiebewijzen);
    const TParamValues params{{S("SC_ID"), SchoolVan(session, instelling)}, {S("DATUM"), datum}};
    // The last certificate awarded on a career line of the school year.
    session.Exec(S("UPDATE LOOPBAAN SET LB_BEHAALDATTEST_FKP = (SELECT G.GT_ATTEST_FK FROM GETUIGSCHRIFT G "
                   "  WHERE G.GT_LOOPBAAN_FK = LB_ID AND G.GT_DATUMUITGEREIKT <= :DATUM ORDER BY G.GT_DATUMUITGEREIKT "
                   "  DESC, G.GT_ID DESC LIMIT 1), "
                   "  LB_STUDIEBEWIJS = (SELECT A.AT_CODE FROM GETUIGSCHRIFT G JOIN ATTEST A ON A.AT_ID = G.GT_ATTEST_FK "
                   "  WHERE G.GT_LOOPBAAN_FK = LB_ID AND G.GT_DATUMUITGEREIKT <= :DATUM ORDER BY G.GT_DATUMUITGEREIKT "
                   "  DESC, G.GT_ID DESC LIMIT 1) "
                   "WHERE LB_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID) "
                   "  AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM"),
                 params);
    // Has to run after the update above: a NULL there now means that no certificate was found by
    // the date, and those career lines get the text for a decision still to come. Selectie then
    // offers them too, since LB_STUDIEBEWIJS is filled.
    if (uitgesteld)
        session.Exec(S("UPDATE LOOPBAAN SET LB_STUDIEBEWIJS = 'Nog geen beslissing' "
                       "WHERE LB_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID) "
                       "  AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM AND LB_STUDIEBEWIJS IS NULL"),
                     params);
    return {};
}

} // namespace

namespace Leerlingzendingjobs {

// Registers a pair of handlers for each row of cSoorten, and then the two jobs that have no
// selection.
void RegisterLeerlingzendingJobs(TEmbeddedServer& server)
{
    for (const TSoort& soort : cSoorten) {
        // Copied so that the lambdas capture a plain number by value and don't depend on the loop
        // variable.
        const int job = soort.Job;
        TServerJobHandler handler;
        handler.Prepare = [job](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
            Voorbereiden(session, job, jobID, jobData);
        };
        handler.Execute = [job](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
            return Aanmaken(session, job, jobID, jobData);
        };
        // Does nothing, so the selection rows stay in JOBDATA until Voorbereiden runs again for
        // the same job id.
        handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        handler.RightsKey = S(soort.RightsKey);
        server.RegisterJobHandler(job, std::move(handler));
    }
    // The key "*" goes with the check inside Verzonden, which picks the right by document.
    server.RegisterJobHandler(JobDocumentVerzonden,
                              {.Execute = &Verzonden, .RightsKey = S("*"), .RunsWithoutJobID = true});
    // Shares the right of the study-certificate screen, whose submission uses the fields it fills.
    server.RegisterJobHandler(JobControleStudiebewijzen, {.Execute = &ControleStudiebewijzen,
                                                          .RightsKey = S("TStudiebewijzenZendingForm")});
}

} // namespace Leerlingzendingjobs
