/*
 * Sends the queued register calls in rounds and records each attempt on its call. A round loads
 * the whole queue from two queries, one for consultations and one for calls about a single pupil,
 * then sends the calls one at a time, stores the outcome through Bewaar and passes pupil answers
 * to the jobs that handle them. TDiscimusVerzender repeats such rounds on a thread with its own
 * session. FMutex guards the stop flag, the wake flag and the round counter, and is not held while
 * a round runs, so other threads can set the flags meanwhile.
 */
#include "department/Discimusverzender.h"

#include "Discimuslink.h"
#include "department/Discimusrrjobs.h"
#include "department/Toelatingsvoorwaardenjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <exception>
#include <vector>

namespace Discimusverzender {

namespace {

// Longest message, in characters, kept as WCD_FOUTBOODSCHAP; Bewaar cuts off the rest, while the
// details take their text uncut.
constexpr int cMaxBoodschap = 100;

struct TWachtend
{
    // The call whose status is updated. Raadpleging.ID differs from it for a consultation, where
    // it is the DJ_ID; for a pupil call the two are equal.
    qint64 WCID = 0;
    Discimuslink::TDiscimusRaadpleging Raadpleging;
};

// Adds one details row per attempt and then moves the call to its new status. Pogingen counts
// these rows, so an attempt must pass here exactly once. The time of the first attempt is set once
// and kept by the COALESCE, while that of the last is overwritten.
void Bewaar(TEmbeddedSession& session, qint64 wcID, const QString& status, const QString& code, int foutcode,
            const QString& boodschap, const QString& details)
{
    const QDateTime nu = QDateTime::currentDateTime();
    session.Exec(S("INSERT INTO WEBSERVICECALLDETAIL (WCD_ID, WCD_WEBSERVICECALL_FK, WCD_FOUTCODE, WCD_FOUTBOODSCHAP, "
                   "WCD_DETAILS, WCD_COUNT, WCD_VERANDERDOP) VALUES (:WCD_ID, :WC_ID, :FOUTCODE, :BOODSCHAP, :DETAILS, "
                   "1, :NU)"),
                 {{S("WCD_ID"), session.WorkerGeneratorValue(S("GEN_WEBSERVICECALLDETAIL"))},
                  {S("WC_ID"), wcID},
                  {S("FOUTCODE"), foutcode},
                  {S("BOODSCHAP"), boodschap.left(cMaxBoodschap)},
                  {S("DETAILS"), details},
                  {S("NU"), nu}});
    session.Exec(S("UPDATE WEBSERVICECALL SET WC_CALLSTATUS = :STATUS, WC_CALLFOUTCODE = :CODE, "
                   "WC_EERSTECALL = COALESCE(WC_EERSTECALL, :NU), WC_LAATSTECALL = :NU, "
                   "WC_VERANDERDDOOR = 'Discimus', WC_VERANDERDOP = :NU WHERE WC_ID = :WC_ID"),
                 {{S("STATUS"), status}, {S("CODE"), code}, {S("NU"), nu}, {S("WC_ID"), wcID}});
}

// Counts the attempts already recorded, whatever their outcome. The attempt under way is not
// included until Bewaar has run.
int Pogingen(TEmbeddedSession& session, qint64 wcID)
{
    QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM WEBSERVICECALLDETAIL WHERE WCD_WEBSERVICECALL_FK = :WC_ID"),
                               {{S("WC_ID"), wcID}});
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

// Consultations go first and pupil calls after them, each group in order of WC_ID. The result
// counts the calls loaded, also those that were refused or could not be sent.
int VerstuurWachtrij(TEmbeddedSession& session)
{
    std::vector<TWachtend> wachtrij;
    {
        // The left joins keep a call whose institution or school is not found; it is then sent
        // with an empty institution number.
        QSqlQuery q = session.Exec(
            S("SELECT WC_ID, DJ_ID, WC_CALLTYPE, DJ_PARAMS, SC_INSTELLINGSNUMMER "
              "FROM DISCIMUSJOB JOIN WEBSERVICECALL ON WC_ID = DJ_WEBSERVICECALL_FK "
              "LEFT JOIN INSTELLING ON IS_ID = DJ_INSTELLING_FK LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
              "WHERE WC_CALLSTATUS IN ('X', 'R') ORDER BY WC_ID"));
        while (q.next()) {
            TWachtend w;
            w.WCID = q.value(0).toLongLong();
            w.Raadpleging.ID = q.value(1).toLongLong();
            w.Raadpleging.CallType = q.value(2).toInt();
            const QString params = q.value(3).toString();
            // Takes both LF and CRLF line ends and drops empty lines: "a", CRLF, CRLF, "b" gives
            // the two parameters "a" and "b".
            for (const QString& line : params.split(QLatin1Char('\n'))) {
                const QString regel = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
                if (!regel.isEmpty())
                    w.Raadpleging.Parameters << regel;
            }
            w.Raadpleging.Instellingsnummer = q.value(4).toString().trimmed();
            wachtrij.push_back(std::move(w));
        }
    }
    // The calls about one pupil (admission conditions, national register
    // number): the pupil's id and number as parameters.
    {
        // A pupil call is found only through a row in one of the two link tables and an existing
        // pupil. The inner joins leave out a call without these, even when its status is "X".
        QSqlQuery q = session.Exec(
            S("SELECT WC_ID, WC_CALLTYPE, SC_INSTELLINGSNUMMER, LL_ID, LL_RIJKSREGISTERNR, LL_NAAM, LL_VOORNAAM, "
              "LL_GEBOORTEDATUM "
              "FROM WEBSERVICECALL "
              "JOIN (SELECT TV_WEBSERVICECALL_FK AS CALL_FK, TV_LEERLING_FK AS LEERLING_FK FROM TOELATINGSVOORWAARDE "
              "      UNION ALL SELECT DRR_WEBSERVICECALL_FK, DRR_LEERLING_FK FROM DISCIMUSRRVERZOEK) L "
              "  ON L.CALL_FK = WC_ID "
              "JOIN LEERLING ON LL_ID = L.LEERLING_FK LEFT JOIN SCHOOL ON SC_ID = WC_SCHOOL_FK "
              "WHERE WC_CALLSTATUS IN ('X', 'R') AND WC_CALLTYPE IN (:T1, :T2, :T3) ORDER BY WC_ID"),
            {{S("T1"), Toelatingsvoorwaardenjobs::CallTypeLager},
             {S("T2"), Toelatingsvoorwaardenjobs::CallTypeSecundair},
             {S("T3"), Discimusrrjobs::CallTypeRijksregisternummer}});
        while (q.next()) {
            TWachtend w;
            w.WCID = q.value(0).toLongLong();
            w.Raadpleging.ID = w.WCID;
            w.Raadpleging.CallType = q.value(1).toInt();
            w.Raadpleging.Instellingsnummer = q.value(2).toString().trimmed();
            // The five lines are always present and in this order. A missing value leaves the part
            // after "=" empty, and the birth date is written as in 2012-09-01.
            w.Raadpleging.Parameters << S("leerling=%1").arg(q.value(3).toString())
                                     << S("rijksregisternummer=%1").arg(q.value(4).toString())
                                     << S("naam=%1").arg(q.value(5).toString())
                                     << S("voornaam=%1").arg(q.value(6).toString())
                                     << S("geboortedatum=%1").arg(q.value(7).toDate().toString(Qt::ISODate));
            wachtrij.push_back(std::move(w));
        }
    }
    for (const TWachtend& w : wachtrij) {
        // Marked in progress while the register is asked, so that a screen
        // shows it and no second round takes it.
        session.Exec(S("UPDATE WEBSERVICECALL SET WC_CALLSTATUS = 'B' WHERE WC_ID = :WC_ID"), {{S("WC_ID"), w.WCID}});
        const Discimuslink::TRaadpleegAntwoord antwoord = Discimuslink::Raadpleeg(session, w.Raadpleging);
        using Discimuslink::TRaadpleegUitkomst;
        switch (antwoord.Uitkomst) {
        case TRaadpleegUitkomst::Beantwoord:
            // The answer is saved on the call before the pupil's data is touched, so the text
            // remains there even when no usable number is found in it.
            Bewaar(session, w.WCID, S("V"), S("O"), 0, QString(), antwoord.Tekst);
            if (w.Raadpleging.CallType == Discimusrrjobs::CallTypeRijksregisternummer)
                Discimusrrjobs::StoreAnswerLines(session, w.WCID, antwoord.Tekst);
            else if (w.Raadpleging.CallType == Toelatingsvoorwaardenjobs::CallTypeLager
                     || w.Raadpleging.CallType == Toelatingsvoorwaardenjobs::CallTypeSecundair)
                Toelatingsvoorwaardenjobs::StoreAnswer(session, w.WCID, antwoord.Tekst, QString());
            break;
        case TRaadpleegUitkomst::Geweigerd:
            // A refusal is final, since neither queue query selects status "V". Admission calls
            // also get the reason, passed as the last argument with an empty answer.
            Bewaar(session, w.WCID, S("V"), S("F"), antwoord.Status, antwoord.Tekst, antwoord.Tekst);
            if (w.Raadpleging.CallType == Toelatingsvoorwaardenjobs::CallTypeLager
                || w.Raadpleging.CallType == Toelatingsvoorwaardenjobs::CallTypeSecundair)
                Toelatingsvoorwaardenjobs::StoreAnswer(session, w.WCID, QString(), antwoord.Tekst);
            break;
        case TRaadpleegUitkomst::NietIngesteld:
            // This closes the call as well: setting up the link later does not send it again
            // unless its status is put back to "X" or "R".
            Bewaar(session, w.WCID, S("V"), S("C"), 0, antwoord.Tekst, antwoord.Tekst);
            break;
        case TRaadpleegUitkomst::NietBereikbaar: {
            // The 1 stands for the present attempt, which has no details row yet. With a maximum
            // of 5, three earlier attempts give 4 < 5 and a retry; four give 5 < 5, which is
            // false, so the fifth failure closes the call.
            const bool opnieuw = Pogingen(session, w.WCID) + 1 < MaxPogingen;
            Bewaar(session, w.WCID, opnieuw ? S("R") : S("V"), S("C"), 0, antwoord.Tekst, antwoord.Tekst);
            break;
        }
        }
    }
    return static_cast<int>(wachtrij.size());
}

} // namespace Discimusverzender

TDiscimusVerzender::TDiscimusVerzender(TEmbeddedServer& server, std::chrono::milliseconds interval)
    : FServer(server)
    , FInterval(interval)
{
}

TDiscimusVerzender::~TDiscimusVerzender()
{
    Stop();
}

void TDiscimusVerzender::Start()
{
    std::lock_guard lock(FMutex);
    // A thread not yet joined makes a second Start do nothing; assigning over a joinable
    // std::thread would end the program.
    if (FThread.joinable())
        return;
    FStop = false;
    FThread = std::thread([this] { Run(); });
}

// Waits for a running round to finish, because Run looks at the flag only after it. A second call
// finds nothing to join, so the destructor may follow an explicit Stop. It must not be called from
// the sending thread, which cannot join itself.
void TDiscimusVerzender::Stop()
{
    {
        std::lock_guard lock(FMutex);
        FStop = true;
    }
    // The lock is released by now. Joining while holding it would deadlock, as Run needs FMutex to
    // see the flag.
    FWake.notify_all();
    if (FThread.joinable())
        FThread.join();
}

void TDiscimusVerzender::Wakker()
{
    {
        std::lock_guard lock(FMutex);
        // The flag outlasts the notification, so a request made during a round is seen when that
        // round ends. Several requests in one round lead to a single extra round.
        FNu = true;
    }
    FWake.notify_all();
}

int TDiscimusVerzender::Rondes() const
{
    std::lock_guard lock(FMutex);
    return FRondes;
}

void TDiscimusVerzender::Run()
{
    // The session is made on this thread because a Qt database connection may only be used by the
    // thread that created it.
    std::unique_ptr<TEmbeddedSession> session = FServer.NewSession();
    for (;;) {
        try {
            Discimusverzender::VerstuurWachtrij(*session);
        } catch (const std::exception&) {
            // A round that fails (the database busy or gone) is tried again
            // at the next interval; the calls keep their status.
        }
        std::unique_lock lock(FMutex);
        // Failed rounds count too.
        ++FRondes;
        // The condition is tested before sleeping and after each wake-up, so an earlier request
        // ends the wait at once and a spurious wake-up does not.
        FWake.wait_for(lock, FInterval, [this] { return FStop || FNu; });
        if (FStop)
            return;
        // Cleared under the lock before the next round starts, so a request that arrives during
        // that round counts for the one after it.
        FNu = false;
    }
}
