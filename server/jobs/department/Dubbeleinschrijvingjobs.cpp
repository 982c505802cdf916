/*
 * Turns the stored answer of a double-enrolment query into job rows and places new queries on a
 * schedule. For the rows, the answer arrives as text lines from Discimusraadplegingjobs; each
 * usable line is parsed as JSON, matched against the local pupils, enrolments and schools, and
 * inserted as one row. For the schedule, DISCIMUSJOB is searched for a recent query first, and a
 * new one is made when none turns up. The two jobs share no state but the database.
 */
#include "department/Dubbeleinschrijvingjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "department/Discimusraadplegingjobs.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::RaiseBadJobData;
using namespace Dubbeleinschrijvingjobs;

// Only the first ten characters count, so a time part is dropped: "2024-09-01T08:30:00" gives 1
// September 2024. A missing or unreadable date gives an empty QVariant.
QVariant Datum(const QJsonObject& o, const char* name)
{
    const QDate d = QDate::fromString(o.value(S(name)).toString().left(10), Qt::ISODate);
    return d.isValid() ? QVariant(d) : QVariant();
}

// Going through QVariant also accepts a JSON number: 123456 becomes "123456", where
// QJsonValue::toString alone would give an empty text. Trimming comes before the cut, so leading
// blanks take no room.
QString Tekst(const QJsonObject& o, const char* name, int length)
{
    return o.value(S(name)).toVariant().toString().trimmed().left(length);
}

// The first right is only tested; the second is demanded, so a session that has neither fails on
// the dashboard right.
void RequireReadRight(TEmbeddedSession& session)
{
    // The double-enrolment screen and the login dashboard both read them.
    if (session.UserRights(S("TRaadpleegDubbeleInschrijvingenForm")) & urRead)
        return;
    session.RequireRight(S("TDiscimusDashboardForm"), urRead);
}

// Lines without a match still give a row, with -1 for what was not found.
void DubbelVoorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    RequireReadRight(session);
    const QVariantList data = jobData.toList();
    const auto [isID, scID, lines] =
        Discimusraadplegingjobs::LeesRaadpleging(session, data, JobDubbeleInschrijvingenTonen);
    for (const QString& line : lines) {
        // A blank line or one that is no JSON object parses to an empty object and is skipped; the
        // lines after it are still handled.
        const QJsonObject o = QJsonDocument::fromJson(line.trimmed().toUtf8()).object();
        if (o.isEmpty())
            continue;
        // Anything but the number 1 counts as plain: a missing type, 3 and even the text "1" all
        // give 2.
        const int typeRecord = o.value(S("type")).toInt(2) == 1 ? 1 : 2;
        int llID = -1, iuID = -1;
        const QString stamboek = Tekst(o, "stamboeknummer", 7);
        if (!stamboek.isEmpty()) {
            // The latest enrolment under this number in the school wins, the lowest IU_ID on equal
            // dates.
            QSqlQuery q = session.Exec(S("SELECT IU_LEERLING_FK, IU_ID FROM INUIT WHERE IU_SCHOOL_FK = :SC "
                                         "AND IU_STAMBOEKNUMMER = :NR ORDER BY IU_DATUMINSCHRIJVING DESC, IU_ID"),
                                       {{S("SC"), scID}, {S("NR"), stamboek}});
            if (q.next()) {
                llID = q.value(0).toInt();
                iuID = q.value(1).toInt();
            }
        }
        const QString rr = Tekst(o, "rijksregisternummer", 20);
        // Second attempt, by register number. The pupil is sought in every school and just the
        // enrolment is tied to this one, so a pupil can be found with enrolment -1.
        if (llID <= 0 && !rr.isEmpty()) {
            QSqlQuery q = session.Exec(S("SELECT LL_ID, (SELECT IU_ID FROM INUIT WHERE IU_LEERLING_FK = LL_ID "
                                         "AND IU_SCHOOL_FK = :SC ORDER BY IU_DATUMINSCHRIJVING DESC, IU_ID LIMIT 1) "
                                         "FROM LEERLING WHERE LL_RIJKSREGISTERNR = :RR ORDER BY LL_ID"),
                                       {{S("SC"), scID}, {S("RR"), rr}});
            if (q.next()) {
                llID = q.value(0).toInt();
                // A NULL would read as 0, which is not the agreed "none found".
                iuID = q.value(1).isNull() ? -1 : q.value(1).toInt();
            }
        }
        const QString nummer = Tekst(o, "instellingsnummer", 6);
        int anderSC = -1;
        if (!nummer.isEmpty()) {
            QSqlQuery q = session.Exec(
                S("SELECT SC_ID FROM SCHOOL WHERE SC_INSTELLINGSNUMMER = :NR ORDER BY SC_ID"), {{S("NR"), nummer}});
            if (q.next())
                anderSC = q.value(0).toInt();
        }
        session.InsertJobRow(JobDubbeleInschrijvingenTonen, jobID, typeRecord,
                             {{S("J_INTEGER1"), llID},
                              {S("J_INTEGER2"), iuID},
                              {S("J_INTEGER3"), anderSC},
                              {S("J_INTEGER4"), isID},
                              {S("J_DATE1"), Datum(o, "van")},
                              {S("J_DATE2"), Datum(o, "tot")},
                              {S("J_DATE3"), Datum(o, "eigeninschrijving")},
                              {S("J_DATE4"), Datum(o, "andereinschrijving")},
                              {S("J_SHORTTEXT1"), Tekst(o, "hoofdstructuur", 10)},
                              {S("J_SHORTTEXT2"), nummer},
                              {S("J_MEMO"), o.value(S("opmerking")).toVariant().toString()}});
    }
}

constexpr int cCallDubbeleInschrijvingen = 14;
constexpr int cTypeDubbeleInschrijvingen = 1;

TJobResult RaadplegingenAanmaken(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    bool okIS = false, okF = false;
    // With fewer than two values both flags stay false, and the check below raises.
    const int instelling = data.size() >= 2 ? data.at(0).toInt(&okIS) : -1;
    const int frequentie = data.size() >= 2 ? data.at(1).toInt(&okF) : -1;
    if (!okIS || !okF)
        RaiseBadJobData(JobRaadplegingenAanmaken);
    // Nothing configured: nothing to place.
    if (instelling <= 0 || (frequentie != 0 && frequentie != 1))
        return {};
    const QVariant scID = Discimusraadplegingjobs::SchoolVanInstelling(session, instelling);
    const QDate vandaag = QDate::currentDate();
    // The window includes today: a weekly run on the 10th looks back to the 4th at 00:00, a daily
    // run to midnight today.
    const QDate vanaf = frequentie == 0 ? vandaag : vandaag.addDays(-6);
    // Any query of this type for the institution counts, whoever placed it.
    QSqlQuery recent = session.Exec(S("SELECT 1 FROM DISCIMUSJOB WHERE DJ_INSTELLING_FK = :IS_ID AND DJ_TYPEJOB = :TYPE "
                                      "AND DJ_AANMAAKOP >= :VANAF"),
                                    {{S("IS_ID"), instelling},
                                     {S("TYPE"), cTypeDubbeleInschrijvingen},
                                     {S("VANAF"), QDateTime(vanaf, QTime(0, 0))}});
    if (recent.next())
        return {};
    const QString jaar = QString::number(Dbchecks::GetSchooljaarStartFrom(vandaag).year());
    Discimusraadplegingjobs::MaakRaadpleging(session, session.NextGeneratorValue(S("GEN_DISCIMUSJOB")),
                                             cTypeDubbeleInschrijvingen, cCallDubbeleInschrijvingen, scID, instelling,
                                             S("Schooljaar=") + jaar, jaar);
    return {};
}

} // namespace

namespace Dubbeleinschrijvingjobs {

void RegisterDubbeleinschrijvingJobs(TEmbeddedServer& server)
{
    // The right is checked in DubbelVoorbereiden itself, as either of two screens will do.
    server.RegisterJobHandler(JobDubbeleInschrijvingenTonen,
                              {.Prepare = &DubbelVoorbereiden, .RightsKey = S("*")});

    server.RegisterJobHandler(JobRaadplegingenAanmaken,
                              {.Execute = &RaadplegingenAanmaken, .RightsKey = S("TDiscimusJobWizardForm")});
}

} // namespace Dubbeleinschrijvingjobs
