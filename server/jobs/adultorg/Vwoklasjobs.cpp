/*
 * Derives data of a class and its organised module variants from the lessons and careers: a memo
 * with the lesson hours, the lesson days and the number of pupils. It also puts a room on the
 * lessons of a class, and blocks deleting a class with Davinci calls. Register wraps each job in a
 * handler that hands it the data as a list; the job checks that list and writes its result into
 * the tables. BerekenLesdagen is also called from job 316, so a change to it affects both.
 */
#include "Vwoklasjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

constexpr auto cKlasRights = "TVWOKlasForm";
constexpr auto cKalenderMemo = "KAL";
// Bit value of VWL_FLAGS: the lesson lapses.
constexpr int cVervalt = 2;
// Kinds of department-id record: an organised module variant and a lesson.
constexpr int cDavinciModuleVariant = 1002;
constexpr int cDavinciLes = 1003;

// A moment may arrive as a date-time or as ISO text, and both are accepted. Text that cannot be
// read gives an invalid moment, which formats as an empty string.
QDateTime MomentOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

int KlasVan(TEmbeddedSession& session, int klas, int job)
{
    QSqlQuery q = session.Exec(S("SELECT VWK_ID FROM VWOKLAS WHERE VWK_ID = :KL"), {{S("KL"), klas}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: klas %d bestaat niet"), {job, klas});
    return q.value(0).toInt();
}

QString Weekdag(int day)
{
    static const char* const cDagen[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag",
                                         "Vrijdag", "Zaterdag", "Zondag"};
    // Qt numbers Monday 1 to Sunday 7, so Monday becomes index (1 + 6) % 7 = 0 and Sunday 13 % 7 =
    // 6.
    return S(cDagen[(day + 6) % 7]);
}

TJobResult KlasmemoUitLesmoment(TEmbeddedSession& session, const QVariantList& data)
{
    if (data.size() != 1)
        RaiseBadJobData(Vwoklasjobs::JobKlasmemoUitLesmoment);
    const int klas = KlasVan(session, JobInt(data, 0, Vwoklasjobs::JobKlasmemoUitLesmoment),
                             Vwoklasjobs::JobKlasmemoUitLesmoment);
    QStringList regels;
    QSqlQuery q = session.Exec(S("SELECT VWL_DATUM, VWL_VANUUR, VWL_TOTUUR FROM VWOLESMOMENT "
                                 "WHERE VWL_KLAS_FK = :KL AND (VWL_FLAGS & :VERVALT) = 0 "
                                 "ORDER BY VWL_DATUM, VWL_VANUUR, VWL_ID"),
                               {{S("KL"), klas}, {S("VERVALT"), cVervalt}});
    while (q.next()) {
        const QDate dag = Builtinjobs::DateOf(q.value(0));
        const QString regel = S("%1 %2 - %3")
                                  .arg(Weekdag(dag.dayOfWeek()), MomentOf(q.value(1)).toString(S("HH:mm")),
                                       MomentOf(q.value(2)).toString(S("HH:mm")));
        // A weekly lesson gives the same text each time and is kept once: ten Mondays from 09:00
        // to 12:00 become one line. The lines stand in order of first occurrence, so a class that
        // starts on a Wednesday begins with Woensdag.
        if (!regels.contains(regel))
            regels << regel;
    }
    // The old memo goes even when no lessons are left, so it cannot show hours that no longer
    // exist. Memos of another VKM_SOORT are not touched.
    session.Exec(S("DELETE FROM VWOKLASMEMO WHERE VKM_KLAS_FK = :KL AND VKM_SOORT = :SOORT"),
                 {{S("KL"), klas}, {S("SOORT"), S(cKalenderMemo)}});
    if (!regels.isEmpty())
        session.Exec(S("INSERT INTO VWOKLASMEMO (VKM_ID, VKM_KLAS_FK, VKM_SOORT, VKM_OMSCHRIJVING, VKM_MEMO, "
                       "VKM_VERANDERDDOOR, VKM_VERANDERDOP) VALUES (:ID, :KL, :SOORT, 'Lesuren', :MEMO, "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_VWOKLASMEMO"))},
                      {S("KL"), klas},
                      {S("SOORT"), S(cKalenderMemo)},
                      {S("MEMO"), regels.join(S("\r\n"))}});
    return {};
}

TJobResult LokaalNaarLessen(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwoklasjobs::JobLokaalNaarLessen;
    if (data.size() != 3)
        RaiseBadJobData(job);
    const int modus = JobInt(data, 0, job);
    const int klas = KlasVan(session, JobInt(data, 1, job), job);
    const int lokaal = JobInt(data, 2, job);
    if (modus != 0 && modus != 1)
        RaiseBadJobData(job);
    QSqlQuery q = session.Exec(S("SELECT LK_ID FROM LOKAAL WHERE LK_ID = :LK"), {{S("LK"), lokaal}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Lokaal %d bestaat niet"), {lokaal});
    // Mode 0 fills in the room where a lesson has none, which covers both null and values of 0 or
    // less; mode 1 overwrites the room of every lesson of the class. The mode is bound directly as
    // :ALLE, which is why other values are refused above. Lapsed lessons get the room too.
    session.Exec(S("UPDATE VWOLESMOMENT SET VWL_LOKAAL_FK = :LK, VWL_VERANDERDDOOR = :QUMO_USER, "
                   "VWL_VERANDERDOP = :QUMO_NOW WHERE VWL_KLAS_FK = :KL "
                   "AND (:ALLE = 1 OR VWL_LOKAAL_FK IS NULL OR VWL_LOKAAL_FK <= 0)"),
                 {{S("LK"), lokaal}, {S("KL"), klas}, {S("ALLE"), modus}});
    return {};
}

TJobResult Lesdagen(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwoklasjobs::JobLesdagen;
    if (data.size() != 2)
        RaiseBadJobData(job);
    const int modus = JobInt(data, 0, job);
    const int id = JobInt(data, 1, job);
    QList<int> varianten;
    if (modus == 0) {
        // A single id is not looked up first; for an unknown variant the UPDATE in BerekenLesdagen
        // matches no row.
        varianten << id;
    } else if (modus == 1) {
        KlasVan(session, id, job);
        QSqlQuery q = session.Exec(S("SELECT IMV_ID FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = :KL ORDER BY IMV_ID"),
                                   {{S("KL"), id}});
        while (q.next())
            varianten << q.value(0).toInt();
    } else {
        RaiseBadJobData(job);
    }
    for (int imv : std::as_const(varianten))
        Vwoklasjobs::BerekenLesdagen(session, imv);
    return {};
}

TJobResult AantalLeerlingen(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwoklasjobs::JobAantalLeerlingen;
    if (data.size() != 1)
        RaiseBadJobData(job);
    TIDList ids;
    ids.SetAsString(data.at(0).toString());
    // Counts the careers without a stop date whose lowest flag bit is clear. Of four careers, one
    // with a stop date and one with flags 9 (8 + 1), two are counted. A variant without careers
    // gets 0.
    for (int i = 0; i < ids.Count(); ++i)
        session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_AANTALLEERLINGEN = "
                       "(SELECT COUNT(*) FROM VWOLOOPBAAN WHERE VL_INGMODULEVARIANT_FK = :IMV "
                       "AND VL_STOPZETTINGSDATUM IS NULL AND (VL_FLAGS & 1) = 0), "
                       "IMV_VERANDERDDOOR = :QUMO_USER, IMV_VERANDERDOP = :QUMO_NOW WHERE IMV_ID = :IMV"),
                     {{S("IMV"), ids.GetID(i)}});
    return {};
}

void Register(TEmbeddedServer& server, int job, TJobResult (*run)(TEmbeddedSession&, const QVariantList&),
              const char* rights = cKlasRights)
{
    TServerJobHandler handler;
    handler.RightsKey = S(rights);
    handler.Execute = [run](TEmbeddedSession& session, int, const QVariant& jobData) {
        return run(session, jobData.toList());
    };
    server.RegisterJobHandler(job, handler);
}

} // namespace

namespace Vwoklasjobs {

// Packs the weekdays and parts of the day with lessons into 21 bits: 0 to 6 for Monday to Sunday
// before 12:00, 7 to 13 from 12:00 and 14 to 20 from 17:00. Monday 09:00 sets bit 0 and Tuesday
// 19:00 bit 1 + 14 = 15, together 32769. Without lessons that count, 0 is written.
void BerekenLesdagen(TEmbeddedSession& session, int imv)
{
    int lesdagen = 0;
    QSqlQuery q = session.Exec(S("SELECT VWL_DATUM, VWL_VANUUR FROM VWOLESMOMENT "
                                 "WHERE VWL_INGMODULEVARIANT_FK = :IMV AND (VWL_FLAGS & :VERVALT) = 0"),
                               {{S("IMV"), imv}, {S("VERVALT"), cVervalt}});
    while (q.next()) {
        const QDate dag = Builtinjobs::DateOf(q.value(0));
        if (!dag.isValid())
            continue;
        const int uur = MomentOf(q.value(1)).time().hour();
        const int deel = uur < 12 ? 0 : uur < 17 ? 1 : 2;
        // Setting the bit with OR makes repeated lessons in the same part of the week harmless;
        // adding would carry into another day's bit.
        lesdagen |= 1 << (dag.dayOfWeek() - 1 + 7 * deel);
    }
    session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESDAGEN = :D, IMV_VERANDERDDOOR = :QUMO_USER, "
                   "IMV_VERANDERDOP = :QUMO_NOW WHERE IMV_ID = :IMV"),
                 {{S("D"), lesdagen}, {S("IMV"), imv}});
}

void RegisterVwoklasJobs(TEmbeddedServer& server)
{
    // The auxiliary screen runs it for many classes.
    Register(server, JobKlasmemoUitLesmoment, KlasmemoUitLesmoment, "TVWOKlasForm|TVWOLesmomentenToMemoInGroepForm");
    Register(server, JobLokaalNaarLessen, LokaalNaarLessen);
    // The organised module variant screen runs it for its variant too, and
    // so do the lesson screens of the class and of the variant.
    Register(server, JobLesdagen, Lesdagen,
             "TVWOKlasForm|TVWOIngModuleVariantForm|TVWOKlasLesmomentenForm|TVWOIngModuleVarLessenForm");
    Register(server, JobAantalLeerlingen, AantalLeerlingen);

    // One call for a variant or lesson of the class is enough to refuse, whatever its status; a
    // department-id record without calls does not block. Each ID_TYPE is tied to its own subquery
    // because ID_DATA_FK holds ids from different tables, so a lesson and a variant may share a
    // number.
    server.RegisterDeleteGuard(S("VWOKLAS"), [](TEmbeddedSession& session, const QVariant& key) {
        QSqlQuery q = session.Exec(
            S("SELECT 1 FROM WEBSERVICECALL JOIN DISCIMUSID ON ID_ID = WC_DISCIMUSID_FK "
              "WHERE (ID_TYPE = :IMVTYPE AND ID_DATA_FK IN (SELECT IMV_ID FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = :KL)) "
              "OR (ID_TYPE = :LESTYPE AND ID_DATA_FK IN (SELECT VWL_ID FROM VWOLESMOMENT WHERE VWL_KLAS_FK = :KL))"),
            {{S("IMVTYPE"), cDavinciModuleVariant}, {S("LESTYPE"), cDavinciLes}, {S("KL"), key}});
        if (q.next())
            Qumoutils::RaiseServerError(S(KlasMetDavinciRefused));
    });
}

} // namespace Vwoklasjobs
