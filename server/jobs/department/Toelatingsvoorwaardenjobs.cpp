/*
 * Asks about the admission conditions of pupils through queued web service calls and keeps the
 * answers. Preparing lists the enrolments that fit the selection with what is already known;
 * executing writes a call for each ticked row and points the pupil's TOELATINGSVOORWAARDE row at
 * it. StoreAnswer later finds that row by the call's id and fills in the result or the error. One
 * set of functions serves both job types, and the type is part of the row's key, so the two keep
 * separate results for the same pupil and year.
 */
#include "department/Toelatingsvoorwaardenjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::RaiseBadJobData;
using namespace Toelatingsvoorwaardenjobs;

// Bits of TV_FLAGS, set by StoreAnswer. Voorbereiden tests them in its SQL as the plain numbers
// 256 and 512, so a change here must be made there too.
constexpr int cGeraadpleegd = 1 << 8;
constexpr int cOnbepaald = 1 << 9;

// The -1 of the site, class and group means no choice. The job for primary education does not
// supply these three and leaves them so.
struct TSelectie
{
    int Instelling = -1;
    int Schooljaar = -1;
    int Vestiging = -1;
    int Klas = -1;
    int Keuze = 0;
    int AdmGroep = -1;
};

// An index past the end gives an invalid value, which fails the conversion and is refused like any
// text that is not a number.
int Getal(const QVariantList& data, int index, int jobType)
{
    bool ok = false;
    const int value = data.value(index).toInt(&ok);
    if (!ok)
        RaiseBadJobData(jobType);
    return value;
}

// The job type decides the layout: three values, with the choice in third place, or eight, with
// the choice in fifth place and the last two not read. Site, class and group must be numbers even
// when nothing is chosen; 0 or less then means none.
TSelectie LeesSelectie(int jobType, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    TSelectie s;
    if (jobType == JobLagerOnderwijs) {
        if (data.size() != 3)
            RaiseBadJobData(jobType);
        s.Instelling = Getal(data, 0, jobType);
        s.Schooljaar = Getal(data, 1, jobType);
        s.Keuze = Getal(data, 2, jobType);
    } else {
        if (data.size() != 8)
            RaiseBadJobData(jobType);
        s.Instelling = Getal(data, 0, jobType);
        s.Schooljaar = Getal(data, 1, jobType);
        s.Vestiging = Getal(data, 2, jobType);
        s.Klas = Getal(data, 3, jobType);
        s.Keuze = Getal(data, 4, jobType);
        s.AdmGroep = Getal(data, 5, jobType);
    }
    // The choice is 0 for pupils not consulted yet, 1 for those whose result was undetermined and
    // 2 for everyone. Voorbereiden has no branch for other values, which would pass as 2, so they
    // are stopped here.
    if (s.Instelling <= 0 || s.Schooljaar <= 0 || s.Keuze < 0 || s.Keuze > 2)
        RaiseBadJobData(jobType);
    return s;
}

// The row's earlier answer, if there is one, comes along through a left join. Year and job type
// stand in the join condition and not in the WHERE, as pupils without an answer would otherwise
// drop out. The inner select seeks the last career line of the year in whatever institution, so an
// enrolment that ended the year in a class elsewhere is not listed.
void Voorbereiden(TEmbeddedSession& session, int jobType, int jobID, const QVariant& jobData)
{
    const TSelectie s = LeesSelectie(jobType, jobData);
    // One row per enrolment: its last career line in a class of the
    // institution in the school year.
    QString sql = S(
        "SELECT LL.LL_ID, LL.LL_NAAM, LL.LL_VOORNAAM, KL.KL_CODE, IU.IU_ID, IU.IU_STAMBOEKNUMMER, "
        "       IU.IU_DATUMINSCHRIJVING, LB.LB_VAN, TV.TV_FLAGS, TV.TV_RESULTAAT, TV.TV_EINDRESULTAAT, "
        "       TV.TV_BEREKENDOP, TV.TV_EINDRESULTAATFICTIEF, TV.TV_FOUTBOODSCHAP, TV.TV_BEGINDATUMLB "
        "FROM LOOPBAAN LB "
        "JOIN INUIT IU ON IU.IU_ID = LB.LB_INUIT_FK "
        "JOIN LEERLING LL ON LL.LL_ID = IU.IU_LEERLING_FK "
        "JOIN KLASGROEP KG ON KG.KG_ID = LB.LB_KLASGROEP_FK "
        "JOIN KLAS KL ON KL.KL_ID = KG.KG_KLAS_FK "
        "LEFT JOIN TOELATINGSVOORWAARDE TV ON TV.TV_LEERLING_FK = LL.LL_ID AND TV.TV_SCHOOLJAAR_FK = :SJ "
        "     AND TV.TV_JOBTYPE = :TYPE "
        "WHERE KL.KL_INSTELLING_FK = :IS AND KL.KL_SCHOOLJAAR_FK = :SJ "
        "  AND LB.LB_ID = (SELECT L2.LB_ID FROM LOOPBAAN L2 JOIN KLASGROEP G2 ON G2.KG_ID = L2.LB_KLASGROEP_FK "
        "                  JOIN KLAS K2 ON K2.KL_ID = G2.KG_KLAS_FK "
        "                  WHERE L2.LB_INUIT_FK = IU.IU_ID AND K2.KL_SCHOOLJAAR_FK = :SJ "
        "                  ORDER BY L2.LB_VAN DESC, L2.LB_ID DESC LIMIT 1) ");
    TParamValues params{{S("IS"), s.Instelling}, {S("SJ"), s.Schooljaar}, {S("TYPE"), jobType}};
    // Only classes whose code starts with 1 count for primary education.
    if (jobType == JobLagerOnderwijs)
        sql += S("AND KL.KL_CODE LIKE '1%' ");
    // A condition and its parameter are added together, so the statement has no placeholder
    // without a value.
    if (s.Vestiging > 0) {
        sql += S("AND KL.KL_VESTIGINGSPLAATS_FK = :VP ");
        params.append({S("VP"), s.Vestiging});
    }
    if (s.Klas > 0) {
        sql += S("AND KL.KL_ID = :KL ");
        params.append({S("KL"), s.Klas});
    }
    // The test on TV_ID is needed: for a pupil without a row the flag test gives null, not true,
    // and would drop those who were never asked about. For choice 1 that same effect is wanted, as
    // no row means no undetermined result.
    if (s.Keuze == 0)
        sql += S("AND (TV.TV_ID IS NULL OR (TV.TV_FLAGS & 256) = 0) ");
    else if (s.Keuze == 1)
        sql += S("AND (TV.TV_FLAGS & 512) <> 0 ");
    sql += S("ORDER BY KL.KL_CODE, LL.LL_NAAM, LL.LL_VOORNAAM");
    QSqlQuery q = session.Exec(sql, params);
    while (q.next()) {
        TParamValues fields{{S("J_BOOLEAN1"), S("-")},
                            {S("J_TEXT1"), q.value(1).toString().left(50)},
                            {S("J_TEXT2"), q.value(2).toString().left(50)},
                            {S("J_SHORTTEXT2"), q.value(3).toString().left(10)},
                            {S("J_SHORTTEXT1"), q.value(5).toString().left(10)},
                            {S("J_DATE1"), q.value(6)},
                            {S("J_INTEGER1"), q.value(8).isNull() ? 0 : q.value(8).toInt()},
                            {S("J_MEMO"), q.value(9)},
                            {S("J_INTEGER2"), q.value(0)},
                            {S("J_INTEGER3"), q.value(4)}};
        if (jobType == JobSecundairOnderwijs) {
            fields.append({S("J_TEXT4"), q.value(10).toString().left(50)});
            fields.append({S("J_DATE2"), q.value(11)});
            fields.append({S("J_TEXT3"), q.value(12).toString().left(50)});
            fields.append({S("J_EXTRALONGTEXT1"), q.value(13).toString().left(255)});
            // Until a start date is kept with the answer, the start of the career line is shown.
            fields.append({S("J_DATE3"), q.value(14).isNull() ? q.value(7) : q.value(14)});
        }
        session.InsertJobRow(jobType, jobID, 0, fields);
    }
}

// Queues the questions and does not wait for answers. Without ticked rows nothing is written and
// the job still succeeds.
TJobResult Uitvoeren(TEmbeddedSession& session, int jobType, int jobID, const QVariant& jobData)
{
    const TSelectie s = LeesSelectie(jobType, jobData);
    QSqlQuery school = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"),
                                    {{S("IS_ID"), s.Instelling}});
    if (!school.next())
        Qumoutils::RaiseServerError(S("De instelling %d bestaat niet."), {s.Instelling});
    const QVariant scID = school.value(0);
    QSqlQuery rijen = session.Exec(S("SELECT J_INTEGER2 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE "
                                     "AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                   {{S("JOB"), jobID}, {S("TYPE"), jobType}});
    QList<int> leerlingen;
    while (rijen.next())
        leerlingen << rijen.value(0).toInt();
    // Taken once, so the calls and rows of one run carry the same time.
    const QDateTime nu = QDateTime::currentDateTime();
    for (const int llID : leerlingen) {
        // The id is drawn before the insert because the pupil's row below has to refer to the
        // call.
        const qint64 wcID = session.NextGeneratorValue(S("GEN_WEBSERVICECALL"));
        session.Exec(S("INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_SCHOOL_FK, "
                       "WC_AANMAAKDOOR, WC_AANMAAKOP, WC_FLAGS, WC_VERANDERDDOOR, WC_VERANDERDOP) "
                       "VALUES (:WC_ID, :CALLTYPE, 'X', 'X', :SC_ID, :USER, :NU, 0, :USERNAME, :NU)"),
                     {{S("WC_ID"), wcID},
                      {S("CALLTYPE"), jobType == JobLagerOnderwijs ? CallTypeLager : CallTypeSecundair},
                      {S("SC_ID"), scID},
                      {S("USER"), session.UserID()},
                      {S("NU"), nu},
                      {S("USERNAME"), session.UserName()}});
        // A group of 0 or less is stored as null; the job for primary education always ends up
        // there, as its selection keeps the -1.
        const TParamValues waarden{{S("LL"), llID},
                                   {S("SJ"), s.Schooljaar},
                                   {S("TYPE"), jobType},
                                   {S("IS"), s.Instelling},
                                   {S("WC"), wcID},
                                   {S("AG"), s.AdmGroep > 0 ? QVariant(s.AdmGroep) : QVariant()},
                                   {S("USER"), session.UserName()},
                                   {S("NU"), nu}};
        // Pupil, school year and job type make up the key. The institution does not, so asking
        // again from another institution moves the existing row there.
        QSqlQuery bestaand = session.Exec(S("SELECT TV_ID FROM TOELATINGSVOORWAARDE WHERE TV_LEERLING_FK = :LL "
                                            "AND TV_SCHOOLJAAR_FK = :SJ AND TV_JOBTYPE = :TYPE"),
                                          {{S("LL"), llID}, {S("SJ"), s.Schooljaar}, {S("TYPE"), jobType}});
        if (bestaand.next()) {
            // The flags and the previous result are left alone, so the old answer stays visible
            // until the new one arrives. The row now points at the new call; an answer to the
            // earlier one no longer finds it.
            session.Exec(S("UPDATE TOELATINGSVOORWAARDE SET TV_INSTELLING_FK = :IS, TV_WEBSERVICECALL_FK = :WC, "
                           "TV_ADMGROEP_FK = :AG, TV_VERANDERDDOOR = :USER, TV_VERANDERDOP = :NU "
                           "WHERE TV_LEERLING_FK = :LL AND TV_SCHOOLJAAR_FK = :SJ AND TV_JOBTYPE = :TYPE"),
                         waarden);
        } else {
            // The flags start at 0 in the insert, so the pupil remains under choice 0 until an
            // answer is stored.
            TParamValues nieuw = waarden;
            nieuw.append({S("ID"), session.NextGeneratorValue(S("GEN_TOELATINGSVOORWAARDE"))});
            session.Exec(S("INSERT INTO TOELATINGSVOORWAARDE (TV_ID, TV_LEERLING_FK, TV_SCHOOLJAAR_FK, TV_JOBTYPE, "
                           "TV_INSTELLING_FK, TV_WEBSERVICECALL_FK, TV_ADMGROEP_FK, TV_FLAGS, TV_VERANDERDDOOR, "
                           "TV_VERANDERDOP) VALUES (:ID, :LL, :SJ, :TYPE, :IS, :WC, :AG, 0, :USER, :NU)"),
                         nieuw);
        }
    }
    return {};
}

// The handler's functions are not given the job type, so it is captured by value; it has to
// outlive this call.
void Registreer(TEmbeddedServer& server, int jobType, const char* rights)
{
    TServerJobHandler handler;
    handler.Prepare = [jobType](TEmbeddedSession& session, int jobID, const QVariant& data) {
        Voorbereiden(session, jobType, jobID, data);
    };
    handler.Execute = [jobType](TEmbeddedSession& session, int jobID, const QVariant& data) {
        return Uitvoeren(session, jobType, jobID, data);
    };
    // The rows go when the job is cleaned; nothing else is kept.
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.RightsKey = S(rights);
    server.RegisterJobHandler(jobType, std::move(handler));
}

} // namespace

namespace Toelatingsvoorwaardenjobs {

// The row is found by the call it points at. If a later call has taken its place, the updates
// match nothing and the answer is dropped without an error.
void StoreAnswer(TEmbeddedSession& session, qint64 wcID, const QString& answer, const QString& fout)
{
    const QDateTime nu = QDateTime::currentDateTime();
    // An error replaces just the message: an earlier result and its flags stay, and a pupil who
    // had no answer yet is still listed as not consulted.
    if (!fout.isEmpty()) {
        session.Exec(S("UPDATE TOELATINGSVOORWAARDE SET TV_FOUTBOODSCHAP = :FOUT, TV_VERANDERDDOOR = 'Discimus', "
                       "TV_VERANDERDOP = :NU WHERE TV_WEBSERVICECALL_FK = :WC"),
                     {{S("FOUT"), fout.left(255)}, {S("NU"), nu}, {S("WC"), wcID}});
        return;
    }
    QString eind, fictief;
    QDate berekend;
    // The answer is read as lines of name=value, split at the first "=", with names in any case.
    // Lines without "=" and unknown names are passed over, and a repeated name keeps its last
    // value. Trimming also removes the carriage return of a Windows line end.
    for (const QString& line : answer.split(QLatin1Char('\n'))) {
        const qsizetype is = line.indexOf(QLatin1Char('='));
        if (is < 0)
            continue;
        const QString naam = line.left(is).trimmed().toLower();
        const QString waarde = line.mid(is + 1).trimmed();
        if (naam == QLatin1String("eindresultaat"))
            eind = waarde;
        else if (naam == QLatin1String("eindresultaatfictief"))
            fictief = waarde;
        else if (naam == QLatin1String("berekendop"))
            berekend = QDate::fromString(waarde, Qt::ISODate);
    }
    // An answer with "EindResultaat=onbepaald" gives 256 + 512 = 768; another result, or none at
    // all, gives 256. The value replaces the flags as a whole, so an undetermined mark disappears
    // once a definite result comes in.
    const int flags = cGeraadpleegd | (eind.compare(S("Onbepaald"), Qt::CaseInsensitive) == 0 ? cOnbepaald : 0);
    // The whole answer is kept as text next to the fields taken from it, so lines not recognised
    // above are not lost. A calculation date that could not be read becomes null, and the message
    // of an earlier failure is cleared.
    session.Exec(S("UPDATE TOELATINGSVOORWAARDE SET TV_FLAGS = :FLAGS, TV_RESULTAAT = :TEKST, TV_EINDRESULTAAT = :EIND, "
                   "TV_EINDRESULTAATFICTIEF = :FICTIEF, TV_BEREKENDOP = :BEREKEND, TV_FOUTBOODSCHAP = NULL, "
                   "TV_VERANDERDDOOR = 'Discimus', TV_VERANDERDOP = :NU WHERE TV_WEBSERVICECALL_FK = :WC"),
                 {{S("FLAGS"), flags},
                  {S("TEKST"), answer},
                  {S("EIND"), eind.left(80)},
                  {S("FICTIEF"), fictief.left(80)},
                  {S("BEREKEND"), berekend.isValid() ? QVariant(berekend) : QVariant()},
                  {S("NU"), nu},
                  {S("WC"), wcID}});
}

// Both jobs run the same code; they differ in job type and in the form whose right they need.
void RegisterToelatingsvoorwaardenJobs(TEmbeddedServer& server)
{
    Registreer(server, JobLagerOnderwijs, "TRaadpleegToelatingsVoorwaardenForm");
    Registreer(server, JobSecundairOnderwijs, "TRaadpleegToelatingsVoorwaardenSOForm");
}

} // namespace Toelatingsvoorwaardenjobs
