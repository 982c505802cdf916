/*
 * Turns the stored answer of one Discimus query into job rows for a result screen. A prepare
 * handler checks the read right of its screen, takes the query id from the job data and loads the
 * query with LeesRaadpleging, which parses the answer into JSON objects. The handler then inserts
 * rows, told apart by their record type, with Datum, Tekst and Getal converting the fields and
 * Leerling linking an object to a local pupil where the screen needs one. SchoolloopbaanSelectie
 * stands apart: it reads no answer but lists pupils from the database for a work date.
 */
#include "department/Discimusantwoordjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::RaiseBadJobData;
using namespace Discimusantwoordjobs;

// One query as LeesRaadpleging found it: Params keeps the raw "name=value" lines it was asked
// with, Regels the parsed answer, so a handler can show what was asked beside what came back.
struct TRaadpleging
{
    int IsID = -1;
    int ScID = -1;
    QString Instellingsnummer;
    QStringList Params;
    // Holds just the lines that parsed to a non-empty object, so a position in this list can be
    // lower than the line number in the stored text.
    QList<QJsonObject> Regels;
};

// Takes the query id from the first entry of the job data. An empty list, text that is no number,
// zero and a negative id all end in RaiseBadJobData; the callers use the result unchecked and so
// count on that call not returning.
int QueryID(const QVariant& jobData, int job)
{
    const QVariantList data = jobData.toList();
    bool ok = false;
    const int djID = data.isEmpty() ? -1 : data.at(0).toInt(&ok);
    if (!ok || djID <= 0)
        RaiseBadJobData(job);
    return djID;
}

// Loads a query with its institution, its parameters and its answer. Of several detail records the
// one with the highest WCD_ID is used. A query without any detail is no error: the answer is then
// empty text, Regels stays empty and the callers insert no rows for it. An id that finds no row
// raises a server error.
TRaadpleging LeesRaadpleging(TEmbeddedSession& session, int djID)
{
    QSqlQuery job = session.Exec(
        S("SELECT DJ_INSTELLING_FK, IS_SCHOOL_FK, SC_INSTELLINGSNUMMER, DJ_PARAMS, "
          "(SELECT D.WCD_DETAILS FROM WEBSERVICECALLDETAIL D WHERE D.WCD_WEBSERVICECALL_FK = DJ_WEBSERVICECALL_FK "
          " ORDER BY D.WCD_ID DESC LIMIT 1) "
          "FROM DISCIMUSJOB JOIN INSTELLING ON IS_ID = DJ_INSTELLING_FK LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
          "WHERE DJ_ID = :DJ_ID"),
        {{S("DJ_ID"), djID}});
    if (!job.next())
        Qumoutils::RaiseServerError(S("De Discimus raadpleging %d bestaat niet."), {djID});
    TRaadpleging r;
    r.IsID = job.value(0).toInt();
    // IS_SCHOOL_FK may be null, and toInt then gives 0 and not the default -1 of the struct.
    r.ScID = job.value(1).toInt();
    r.Instellingsnummer = job.value(2).toString();
    // Accepts both line endings, since the text may have been stored with or without carriage
    // returns.
    const QRegularExpression regel(S("\r?\n"));
    r.Params = job.value(3).toString().split(regel, Qt::SkipEmptyParts);
    for (const QString& line : job.value(4).toString().split(regel, Qt::SkipEmptyParts)) {
        // A line that is not valid JSON, or whose JSON is not an object, becomes an empty object
        // here and is dropped below without an error, so one damaged line does not block the rest
        // of the answer.
        const QJsonObject o = QJsonDocument::fromJson(line.trimmed().toUtf8()).object();
        if (!o.isEmpty())
            r.Regels << o;
    }
    return r;
}

// Finds a parameter by name, ignoring case and spaces around the name. The first matching line
// wins, and the value is everything after the first "=", so "A=b=c" gives "b=c" for "a". A missing
// parameter and an empty one both give empty text.
QString Param(const TRaadpleging& r, const QString& name)
{
    for (const QString& line : r.Params)
        if (line.section(QLatin1Char('='), 0, 0).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.section(QLatin1Char('='), 1).trimmed();
    return QString();
}

QVariant Datum(const QJsonObject& o, const char* name)
{
    // Ten characters are exactly "yyyy-mm-dd", so "2024-09-01T08:30:00" is read as 1 September
    // 2024. Missing or unreadable dates give an empty variant instead of an invalid date.
    const QDate d = QDate::fromString(o.value(S(name)).toString().left(10), Qt::ISODate);
    return d.isValid() ? QVariant(d) : QVariant();
}

QString Tekst(const QJsonObject& o, const char* name, int length)
{
    // Going through toVariant lets a JSON number and a JSON string give the same text; toString
    // directly on the JSON value would return nothing for a number. Trimming comes before the cut,
    // so leading spaces do not use up the length, which callers match to the job column.
    return o.value(S(name)).toVariant().toString().trimmed().left(length);
}

QVariant Getal(const QJsonObject& o, const char* name)
{
    bool ok = false;
    // Reads a number whether the answer holds it as 12 or "12". Text such as "12a", a missing
    // field or a value beyond 64 bits leaves ok false and gives an empty variant, which keeps "no
    // number" distinct from 0.
    const qint64 n = o.value(S(name)).toVariant().toString().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

// The school's pupil of a line: by national number, else by registration
// number in the query's school; -1 when the school does not know the pupil.
int Leerling(TEmbeddedSession& session, const TRaadpleging& r, const QJsonObject& o)
{
    const QString insz = Tekst(o, "insz", 20);
    // An empty number must not reach the query, where it could match pupils whose stored number is
    // empty too. When a number is present but finds nobody, the search goes on with the
    // registration number.
    if (!insz.isEmpty()) {
        QSqlQuery q = session.Exec(S("SELECT LL_ID FROM LEERLING WHERE LL_RIJKSREGISTERNR = :RR ORDER BY LL_ID"),
                                   {{S("RR"), insz}});
        if (q.next())
            return q.value(0).toInt();
    }
    const QString stamboek = Tekst(o, "stamboeknummer", 7);
    if (!stamboek.isEmpty()) {
        // A registration number can occur on several enrolments in the school; the one with the
        // latest enrolment date decides, and the lowest IU_ID settles equal dates.
        QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK FROM INUIT WHERE IU_SCHOOL_FK = :SC "
                                     "AND IU_STAMBOEKNUMMER = :NR ORDER BY IU_DATUMINSCHRIJVING DESC, IU_ID"),
                                   {{S("SC"), r.ScID}, {S("NR"), stamboek}});
        if (q.next())
            return q.value(0).toInt();
    }
    return -1;
}

void OndersteuningTonen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TRaadpleegLLOndersteuningForm"), urRead);
    const TRaadpleging r = LeesRaadpleging(session, QueryID(jobData, JobOndersteuningTonen));
    for (const QJsonObject& o : r.Regels) {
        // Record type is 1 only for a "type" of exactly 1; a missing or other value gives 0. JSON
        // toInt does not convert text, so the string "1" counts as 0 as well.
        session.InsertJobRow(JobOndersteuningTonen, jobID, o.value(S("type")).toInt(0) == 1 ? 1 : 0,
                             {{S("J_INTEGER1"), Leerling(session, r, o)},
                              {S("J_TEXT1"), Tekst(o, "insz", 50)},
                              {S("J_DATE1"), Datum(o, "begindatum")},
                              {S("J_DATE2"), Datum(o, "geboortedatum")},
                              {S("J_LONGTEXT3"), Tekst(o, "naam", 80)},
                              {S("J_LONGTEXT4"), Tekst(o, "voornaam", 80)},
                              {S("J_SHORTTEXT1"), Tekst(o, "instellingsnummer", 10)},
                              {S("J_LONGTEXT1"), Tekst(o, "naamschool", 80)},
                              {S("J_SHORTTEXT2"), Tekst(o, "ondersteunendinstellingsnummer", 10)},
                              {S("J_LONGTEXT2"), Tekst(o, "ondersteunendeschool", 80)}});
    }
}

void LeerlingenMetDetails(TEmbeddedSession& session, int job, int jobID, const TRaadpleging& r)
{
    QHash<QString, int> sleutels;
    int regel = 0;
    for (const QJsonObject& o : r.Regels) {
        ++regel;
        // The answer may lack some of these fields, so all four together identify the pupil of a
        // line. The "|" between them keeps neighbouring fields from running together: "1" and "23"
        // differ from "12" and "3".
        const QString wie = Tekst(o, "insz", 20) + S("|") + Tekst(o, "stamboeknummer", 7) + S("|") +
                            Tekst(o, "naam", 80) + S("|") + Tekst(o, "voornaam", 80);
        // Zero can serve as "not seen yet" because stored keys are either positive pupil ids or
        // minus a line number that starts at 1.
        int sleutel = sleutels.value(wie, 0);
        if (sleutel == 0) {
            const int llID = Leerling(session, r, o);
            // The negated line number gives each unknown pupil a key of its own that cannot clash
            // with a real LL_ID. With -1 for all of them, their details would end up under one
            // pupil.
            sleutel = llID > 0 ? llID : -regel;
            sleutels.insert(wie, sleutel);
            // Inserted only at the first line of a pupil, so "resultaat" on the pupil row is the
            // one from that line.
            session.InsertJobRow(job, jobID, 1,
                                 {{S("J_INTEGER1"), sleutel},
                                  {S("J_LONGTEXT1"), Tekst(o, "naam", 80)},
                                  {S("J_LONGTEXT2"), Tekst(o, "voornaam", 80)},
                                  {S("J_EXTRALONGTEXT1"), Tekst(o, "resultaat", 255)}});
        }
        // The field's presence decides between "identificatie" and "admgroepcode", not its
        // content: an empty "identificatie" still wins. This lets both certificates and CLB
        // reports use the same row layout.
        session.InsertJobRow(job, jobID, 2,
                             {{S("J_INTEGER1"), sleutel},
                              {S("J_SHORTTEXT3"), Tekst(o, "instellingsnummer", 10)},
                              {S("J_LONGTEXT3"), Tekst(o, "school", 80)},
                              {S("J_DATE1"), Datum(o, "datum")},
                              {S("J_SHORTTEXT1"), o.contains(S("identificatie")) ? Tekst(o, "identificatie", 10)
                                                                                  : Tekst(o, "admgroepcode", 10)},
                              {S("J_LONGTEXT1"), Tekst(o, "admgroep", 80)},
                              {S("J_SHORTTEXT2"), Tekst(o, "studiebewijscode", 10)},
                              {S("J_LONGTEXT2"), Tekst(o, "studiebewijs", 80)},
                              {S("J_TEXT1"), Tekst(o, "status", 50)},
                              {S("J_EXTRALONGTEXT1"), Tekst(o, "foutmelding", 255)}});
    }
}

void StudiebewijzenTonen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // The second entry picks the screen whose right is needed. It is tested for presence first, so
    // job data with just a query id is treated as a request for earlier certificates.
    const bool eigen = data.size() > 1 && data.at(1).toInt() == 1;
    session.RequireRight(eigen ? S("TRaadpleegEigenStudiebewijzenForm") : S("TRaadpleegVorigeStudiebewijzenForm"),
                         urRead);
    LeerlingenMetDetails(session, JobStudiebewijzenTonen, jobID,
                         LeesRaadpleging(session, QueryID(jobData, JobStudiebewijzenTonen)));
}

void CLBTonen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TRaadpleegCLBForm"), urRead);
    LeerlingenMetDetails(session, JobCLBTonen, jobID, LeesRaadpleging(session, QueryID(jobData, JobCLBTonen)));
}

void WeigeringenTonen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TRaadpleegWeigeringenForm"), urRead);
    const TRaadpleging r = LeesRaadpleging(session, QueryID(jobData, JobWeigeringenTonen));
    // Refusals are copied field by field without a pupil lookup, so lines about children unknown
    // to the school appear like the others. "insz" goes into a number column here, and punctuation
    // in it would leave that column empty.
    for (const QJsonObject& o : r.Regels) {
        session.InsertJobRow(JobWeigeringenTonen, jobID, 0,
                             {{S("J_INTEGER1"), Getal(o, "instellingsnummer")},
                              {S("J_INTEGER2"), Getal(o, "soortprogramma")},
                              {S("J_INTEGER3"), Getal(o, "schooljaar")},
                              {S("J_DATE1"), Datum(o, "tijdstip")},
                              {S("J_INTEGER4"), Getal(o, "vestigingsplaats")},
                              {S("J_INTEGER5"), Getal(o, "admgroep")},
                              {S("J_SHORTTEXT4"), Tekst(o, "soort", 10)},
                              {S("J_EXTRALONGTEXT1"), Tekst(o, "typebuitengewoon", 255)},
                              {S("J_LONGTEXT1"), Tekst(o, "voornaam", 80)},
                              {S("J_LONGTEXT2"), Tekst(o, "familienaam", 80)},
                              {S("J_BIGINT1"), Getal(o, "insz")},
                              {S("J_DATE2"), Datum(o, "geboortedatum")},
                              {S("J_TEXT1"), Tekst(o, "straat", 50)},
                              {S("J_SHORTTEXT1"), Tekst(o, "huisnummer", 10)},
                              {S("J_SHORTTEXT2"), Tekst(o, "busnummer", 10)},
                              {S("J_SHORTTEXT3"), Tekst(o, "postcode", 10)},
                              {S("J_LONGTEXT3"), Tekst(o, "gemeente", 80)},
                              {S("J_INTEGER7"), Getal(o, "landcode")},
                              {S("J_EXTRALONGTEXT2"), Tekst(o, "reden", 255)},
                              {S("J_DATE3"), Datum(o, "startuitsluiting")},
                              {S("J_LONGTEXT4"), Tekst(o, "capaciteitsoort", 80)},
                              {S("J_INTEGER8"), Getal(o, "capaciteit")},
                              {S("J_EXTRALONGTEXT3"), Tekst(o, "wachtrijsoort", 255)},
                              {S("J_INTEGER9"), Getal(o, "wachtrijplaats")},
                              {S("J_EXTRALONGTEXT4"), Tekst(o, "pedagogischeeenheid", 255)},
                              {S("J_DATE4"), Datum(o, "ondertekening")}});
    }
}

// Fills the choice list from enrolments that overlap the period from the start of the school year
// to the work date. Both the date and the institution id must convert, otherwise the job data is
// refused before existing rows are touched.
TJobResult SchoolloopbaanSelectie(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TDiscimusJobWizardForm"), urRead);
    const QVariantList data = jobData.toList();
    if (data.size() < 2)
        RaiseBadJobData(JobSchoolloopbaanSelectie);
    const QDate werkdatum = data.at(0).toDate();
    bool ok = false;
    const int isID = data.at(1).toInt(&ok);
    if (!werkdatum.isValid() || !ok)
        RaiseBadJobData(JobSchoolloopbaanSelectie);
    // The school year starts on 1 September: a work date of 15 March 2024 gives 1 September 2023,
    // one of 2 October 2024 gives 1 September 2024.
    const QDate begin(werkdatum.month() >= 9 ? werkdatum.year() : werkdatum.year() - 1, 9, 1);
    // Must come before the inserts, so that running the selection again under the same job id
    // replaces the list instead of adding to it.
    Builtinjobs::ClearJobRows(session, JobSchoolloopbaanSelectie, jobID);
    // The pupils of the institution's school with their latest career line
    // in a class of the institution.
    QSqlQuery q = session.Exec(
        S("SELECT LL_ID, LL_VOORNAAM, LL_NAAM, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, KL_ID, KL_CODE "
          "FROM INUIT JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN INSTELLING ON IS_SCHOOL_FK = IU_SCHOOL_FK AND IS_ID = :IS_ID "
          "LEFT JOIN LOOPBAAN ON LB_ID = (SELECT L.LB_ID FROM LOOPBAAN L JOIN KLASGROEP G ON G.KG_ID = L.LB_KLASGROEP_FK "
          "  JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK WHERE L.LB_INUIT_FK = IU_ID AND K.KL_INSTELLING_FK = :IS_ID "
          "  ORDER BY L.LB_VAN DESC, L.LB_ID DESC LIMIT 1) "
          "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "WHERE IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :BEGIN "
          "ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, IU_ID"),
        {{S("IS_ID"), isID}, {S("DATUM"), werkdatum}, {S("BEGIN"), begin}});
    while (q.next()) {
        const QDate uit = q.value(4).toDate();
        // Written out on the work date itself still counts as enrolled; only an earlier date gives
        // type 1.
        const int type = uit.isValid() && uit < werkdatum ? 1 : 0;
        // The inner select yields at most one career line and is joined with LEFT JOIN, so an
        // enrolment gives one row, with an empty class when no line exists. A pupil with two
        // enrolments in the period appears twice.
        session.InsertJobRow(JobSchoolloopbaanSelectie, jobID, type,
                             {{S("J_BOOLEAN1"), S("-")},
                              {S("J_INTEGER1"), q.value(0)},
                              {S("J_LONGTEXT1"), q.value(1)},
                              {S("J_LONGTEXT2"), q.value(2)},
                              {S("J_DATE1"), q.value(3)},
                              {S("J_DATE2"), q.value(4)},
                              {S("J_INTEGER2"), q.value(5)},
                              {S("J_TEXT1"), q.value(6)}});
    }
    return {};
}

// Combines the pupils from the parameters with the career lines of the answer. Rows of type 0 and
// type 1 belong together through the pupil id in J_INTEGER1, and types 2 and 3 are written once
// each, even when the answer is empty.
void SchoolloopbanenTonen(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TRaadpleegSchoolloopbanenForm"), urRead);
    const TRaadpleging r = LeesRaadpleging(session, QueryID(jobData, JobSchoolloopbanenTonen));
    for (const QString& line : r.Params) {
        const QString naam = line.section(QLatin1Char('='), 0, 0).trimmed();
        // Testing only the start of the name accepts several numbered pupil lines in one query,
        // such as "LLID1=..." and "LLID2=...".
        if (!naam.startsWith(S("LLID"), Qt::CaseInsensitive))
            continue;
        // The value has four parts: pupil id, a text for J_TEXT1, and two ISO dates. In
        // "57|3A|2023-09-01|2024-06-30" the id is 57 and the text "3A". Parts are read with
        // value(), which gives empty text past the end, so a short line leaves fields empty.
        const QStringList v = line.section(QLatin1Char('='), 1).split(QLatin1Char('|'));
        const int llID = v.value(0).toInt();
        QSqlQuery ll = session.Exec(S("SELECT LL_VOORNAAM, LL_NAAM FROM LEERLING WHERE LL_ID = :LL_ID"),
                                    {{S("LL_ID"), llID}});
        // The names may be read only after next() has found a record. A pupil who is no longer in
        // the database keeps a row, with empty names.
        const bool gekend = ll.next();
        const QDate in = QDate::fromString(v.value(2), Qt::ISODate);
        const QDate uit = QDate::fromString(v.value(3), Qt::ISODate);
        session.InsertJobRow(JobSchoolloopbanenTonen, jobID, 0,
                             {{S("J_INTEGER1"), llID},
                              {S("J_LONGTEXT1"), gekend ? ll.value(0) : QVariant()},
                              {S("J_LONGTEXT2"), gekend ? ll.value(1) : QVariant()},
                              {S("J_TEXT1"), v.value(1)},
                              {S("J_DATE1"), in.isValid() ? QVariant(in) : QVariant()},
                              {S("J_DATE2"), uit.isValid() ? QVariant(uit) : QVariant()}});
    }
    int regel = 0;
    for (const QJsonObject& o : r.Regels) {
        ++regel;
        // J_INTEGER2 numbers the answer objects from 1 across all pupils, which keeps their
        // original order available after sorting or grouping by pupil.
        session.InsertJobRow(JobSchoolloopbanenTonen, jobID, 1,
                             {{S("J_INTEGER1"), Getal(o, "llid")},
                              {S("J_INTEGER2"), regel},
                              {S("J_SHORTTEXT1"), r.Instellingsnummer.left(10)},
                              {S("J_SHORTTEXT2"), Tekst(o, "instellingsnummer", 10)},
                              {S("J_SHORTTEXT3"), Tekst(o, "schooljaar", 10)},
                              {S("J_DATE1"), Datum(o, "begindatum")},
                              {S("J_DATE2"), Datum(o, "einddatum")},
                              {S("J_SHORTTEXT4"), Tekst(o, "admgroep", 10)},
                              {S("J_LONGTEXT1"), Tekst(o, "inschrijvingtoegevoegd", 80)},
                              {S("J_EXTRALONGTEXT1"), Tekst(o, "inschrijvingboodschap", 255)},
                              {S("J_LONGTEXT2"), Tekst(o, "loopbaantoegevoegd", 80)},
                              {S("J_EXTRALONGTEXT2"), Tekst(o, "loopbaanboodschap", 255)}});
    }
    session.InsertJobRow(JobSchoolloopbanenTonen, jobID, 2, {{S("J_SHORTTEXT1"), r.Instellingsnummer.left(10)}});
    // Without a "TYPE" parameter the empty text converts to 0, so the row is still written.
    session.InsertJobRow(JobSchoolloopbanenTonen, jobID, 3, {{S("J_INTEGER1"), Param(r, S("TYPE")).toInt()}});
}

// Registers a prepare step under the general key "*". The screen right differs by handler and, for
// certificates, by job data, so a new handler registered this way has to call RequireRight itself.
void Registreer(TEmbeddedServer& server, int job, TServerJobHandler::TStep prepare)
{
    server.RegisterJobHandler(job, {.Prepare = std::move(prepare), .RightsKey = S("*")});
}

} // namespace

namespace Discimusantwoordjobs {

void RegisterDiscimusantwoordJobs(TEmbeddedServer& server)
{
    Registreer(server, JobOndersteuningTonen, &OndersteuningTonen);
    Registreer(server, JobStudiebewijzenTonen, &StudiebewijzenTonen);
    Registreer(server, JobCLBTonen, &CLBTonen);
    Registreer(server, JobWeigeringenTonen, &WeigeringenTonen);
    Registreer(server, JobSchoolloopbanenTonen, &SchoolloopbanenTonen);

    // Registered as an execute step because it returns a TJobResult; unlike the prepare handlers
    // above, it also clears its own rows.
    server.RegisterJobHandler(JobSchoolloopbaanSelectie,
                              {.Execute = &SchoolloopbaanSelectie, .RightsKey = S("*")});
}

} // namespace Discimusantwoordjobs
