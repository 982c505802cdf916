/*
 * Runs two jobs that build certificate paths by copying existing ones. Both end in KopieerPad,
 * which writes one path row and its module rows under a new id, with a number the caller chooses.
 * VolgendPad gives the first free number, so it has to run after any removal of paths and before
 * the first copy. The registration at the end ties each job to the screens whose edit right it
 * needs.
 */
#include "Vwoattestjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Vwoimvjobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QList>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

// Stops the job with a server error when the certificate does not exist, so the callers can go on
// without testing a result.
void BestaandAttest(TEmbeddedSession& session, int vat, int job)
{
    QSqlQuery q = session.Exec(S("SELECT VAT_ID FROM VWOATTEST WHERE VAT_ID = :VAT"), {{S("VAT"), vat}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: attest %d bestaat niet"), {job, vat});
}

// The number follows the highest one in use and does not fill gaps: paths 1, 2 and 5 give 6.
// Without paths COALESCE makes the maximum 0, so the first path gets 1.
int VolgendPad(TEmbeddedSession& session, int vat)
{
    QSqlQuery q = session.Exec(S("SELECT COALESCE(MAX(VAP_PAD), 0) FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = :VAT"),
                               {{S("VAT"), vat}});
    return q.next() ? q.value(0).toInt() + 1 : 1;
}

// Copies path `bron` (validity and modules) as path number `nummer` of
// certificate `vat`; answers the new path's id.
int KopieerPad(TEmbeddedSession& session, int bron, int vat, int nummer)
{
    // The id is drawn before the insert because the module rows below must point at it.
    const int nieuw = int(session.NextGeneratorValue(S("GEN_VWOATTESTPAD")));
    session.Exec(S("INSERT INTO VWOATTESTPAD (VAP_ID, VAP_VWOATTEST_FK, VAP_PAD, VAP_VAN, VAP_TOT, VAP_VERANDERDDOOR, "
                   "VAP_VERANDERDOP) SELECT :NIEUW, :VAT, :PAD, VAP_VAN, VAP_TOT, :QUMO_USER, :QUMO_NOW "
                   "FROM VWOATTESTPAD WHERE VAP_ID = :BRON"),
                 {{S("NIEUW"), nieuw}, {S("VAT"), vat}, {S("PAD"), nummer}, {S("BRON"), bron}});
    QSqlQuery modules = session.Exec(S("SELECT VPD_VWOMODULE_FK FROM VWOATTESTPADDETAIL WHERE VPD_VWOATTESTPAD_FK = :BRON "
                                       "ORDER BY VPD_ID"),
                                     {{S("BRON"), bron}});
    // The modules are read to the end before the first insert, so no select is still being read
    // while rows are added to the same table.
    QList<QVariant> lijst;
    while (modules.next())
        lijst << modules.value(0);
    for (const QVariant& module : std::as_const(lijst))
        session.Exec(S("INSERT INTO VWOATTESTPADDETAIL (VPD_ID, VPD_VWOATTESTPAD_FK, VPD_VWOMODULE_FK, VPD_VERANDERDDOOR, "
                       "VPD_VERANDERDOP) VALUES (:ID, :PAD, :MODULE, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_VWOATTESTPADDETAIL"))},
                      {S("PAD"), nieuw},
                      {S("MODULE"), module}});
    return nieuw;
}

// Checks all its input before it changes anything, because the "+" option removes rows that the
// copy does not bring back.
TJobResult SamenstellenAttest(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwoattestjobs::JobSamenstellenAttest;
    if (data.size() != 3)
        RaiseBadJobData(job);
    const int doel = JobInt(data, 0, job);
    const int bron = JobInt(data, 1, job);
    const QString opnieuw = data.at(2).toString();
    if (opnieuw != S("+") && opnieuw != S("-"))
        RaiseBadJobData(job);
    BestaandAttest(session, doel, job);
    BestaandAttest(session, bron, job);
    // With the same certificate on both sides, "+" would delete the very paths that are to be
    // copied, and "-" would double them.
    if (doel == bron)
        Qumoutils::RaiseServerError(S("Een attest kan zijn eigen vereisten niet overnemen"));
    // The module rows go first: they are found through their paths, and could no longer be found
    // once those are gone.
    if (opnieuw == S("+")) {
        session.Exec(S("DELETE FROM VWOATTESTPADDETAIL WHERE VPD_VWOATTESTPAD_FK IN "
                       "(SELECT VAP_ID FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = :VAT)"),
                     {{S("VAT"), doel}});
        session.Exec(S("DELETE FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = :VAT"), {{S("VAT"), doel}});
    }
    QSqlQuery paden = session.Exec(S("SELECT VAP_ID FROM VWOATTESTPAD WHERE VAP_VWOATTEST_FK = :VAT ORDER BY VAP_PAD, VAP_ID"),
                                   {{S("VAT"), bron}});
    // The ids are collected before copying, since KopieerPad inserts into the table this query
    // reads.
    QList<int> lijst;
    while (paden.next())
        lijst << paden.value(0).toInt();
    // Counted after the removal: with "+" the copies start at 1, with "-" and a highest own path
    // of 3, two copies become 4 and 5. The source's own numbers only decide the order.
    int nummer = VolgendPad(session, doel);
    for (int pad : std::as_const(lijst))
        KopieerPad(session, pad, doel, nummer++);
    // The certificate row itself is stamped as changed too, even when the other certificate had no
    // paths to copy.
    session.Exec(S("UPDATE VWOATTEST SET VAT_VERANDERDDOOR = :QUMO_USER, VAT_VERANDERDOP = :QUMO_NOW WHERE VAT_ID = :VAT"),
                 {{S("VAT"), doel}});
    return {};
}

TJobResult KopieerAttestPad(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwoattestjobs::JobKopieerAttestPad;
    if (data.size() != 1)
        RaiseBadJobData(job);
    const int pad = JobInt(data, 0, job);
    QSqlQuery q = session.Exec(S("SELECT VAP_VWOATTEST_FK FROM VWOATTESTPAD WHERE VAP_ID = :PAD"), {{S("PAD"), pad}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: pad %d bestaat niet"), {job, pad});
    // The certificate is taken from the path itself, so the copy always lands beside its source.
    const int vat = q.value(0).toInt();
    KopieerPad(session, pad, vat, VolgendPad(session, vat));
    return {};
}

} // namespace

namespace Vwoattestjobs {

void RegisterVwoattestJobs(TEmbeddedServer& server)
{
    Vwoimvjobs::RegisterBewerkJob(server, JobSamenstellenAttest, SamenstellenAttest, "TVWOAttestenForm");
    Vwoimvjobs::RegisterBewerkJob(server, JobKopieerAttestPad, KopieerAttestPad,
                                  "TVWOAttestPadForm|TVWOAttestModulesForm");
}

} // namespace Vwoattestjobs
