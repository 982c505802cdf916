/*
 * Recomputes figures that an organised module variant keeps about its lessons, remakes its
 * Document 3B rows, handles its cancellation and refuses to delete it once it has a Davinci id. A
 * call passes through the handler made by RegisterBewerkJob, which asks for the edit right; the
 * job then checks the number and range of its values before it writes. Results go straight into
 * the tables, and the jobs return an empty result. Lesson days come from
 * Vwoklasjobs::BerekenLesdagen, so both groups of jobs share one rule.
 */
#include "Vwoimvjobs.h"
#include "Vwoklasjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "adultorg/Vwolesdatum.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;
using Vwolesdatum::DatumVan;
using Vwolesdatum::Iso;
using Vwolesdatum::Verlofperiode;

constexpr auto cRights = "TVWOIngModuleVariantForm";
// Option bits of job 316: only the lessons before the date, count the
// lesson periods, compute the registration moment, the distance lesson
// periods and the lesson days.
constexpr int cOptieTotDatum = 1;
constexpr int cOptieLestijden = 2;
constexpr int cOptieRegistratiemoment = 4;
constexpr int cOptieAfstand = 8;
constexpr int cOptieLesdagen = 16;
// Bits of VWL_FLAGS: the lesson lapses; a distance lesson.
constexpr int cVervalt = 2;
constexpr int cAfstand = 8;
// Bits of VWK_FLAGS.
constexpr int cInschrijvenMag = 1 << 11;
constexpr int cKlasAfgelast = 1 << 26;
constexpr int cHeeftAfgelasteIMV = 1 << 27;
// Bit of VL_FLAGS: financeable.
constexpr int cFinancierbaar = 1 << 3;

// For steps whose own UPDATE leaves out who changed the variant and when. No value is passed for
// :QUMO_USER and :QUMO_NOW; session.Exec is relied on to supply them.
void Stamp(TEmbeddedSession& session, int imv)
{
    session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_VERANDERDDOOR = :QUMO_USER, IMV_VERANDERDOP = :QUMO_NOW "
                   "WHERE IMV_ID = :IMV"),
                 {{S("IMV"), imv}});
}

// Refuses an id without a row; otherwise an UPDATE for an unknown id would match nothing and the
// job would seem to have worked.
int Variant(TEmbeddedSession& session, const QVariantList& data, int index, int job)
{
    const int imv = JobInt(data, index, job);
    QSqlQuery q = session.Exec(S("SELECT IMV_ID FROM VWOINGMODULEVARIANT WHERE IMV_ID = :IMV"), {{S("IMV"), imv}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Serverjob %d: ingerichte modulevariant %d bestaat niet"), {job, imv});
    return imv;
}

void Registratiemoment(TEmbeddedSession& session, int imv, const QDate& werkdatum)
{
    QSqlQuery q = session.Exec(S("SELECT IMV_VAN, IMV_TOT, IMV_REGISTRATIEMOMENT, IMV_DAVINCIKLAAR "
                                 "FROM VWOINGMODULEVARIANT WHERE IMV_ID = :IMV"),
                               {{S("IMV"), imv}});
    if (!q.next())
        return;
    const QDate van = Builtinjobs::DateOf(q.value(0));
    const QDate tot = Builtinjobs::DateOf(q.value(1));
    const QDate huidig = Builtinjobs::DateOf(q.value(2));
    // A moment on the work date itself may still be moved, only an earlier one is refused. The
    // test stands before the check on the period, so a passed moment is refused even when begin or
    // end is missing.
    if (q.value(3).toString() == S("+") && huidig.isValid() && huidig < werkdatum)
        Qumoutils::RaiseServerError(S(Vwoimvjobs::RegistratiemomentVerstreken));
    if (!van.isValid() || !tot.isValid())
        return;
    // This is the begin plus a third of the length, in day numbers. From 1 September to 1 December
    // 2024 is 91 days; a third is 30.33, rounded to 30, which gives 1 October 2024.
    const double dag = (2.0 * double(van.toJulianDay()) + double(tot.toJulianDay())) / 3.0;
    session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_REGISTRATIEMOMENT = :D WHERE IMV_ID = :IMV"),
                 {{S("D"), Iso(QDate::fromJulianDay(qRound64(dag)))}, {S("IMV"), imv}});
    Stamp(session, imv);
}

// IMV_GEGEVENLESTIJDEN1..4: the lesson periods of the variant's lessons
// that do not lapse, per leave period; with a date only those before it.
void TelLestijden(TEmbeddedSession& session, int imv, const QDate& totDatum)
{
    qint64 lestijden[4] = {0, 0, 0, 0};
    QSqlQuery q = session.Exec(S("SELECT VWL_DATUM, VWL_LESUREN FROM VWOLESMOMENT "
                                 "WHERE VWL_INGMODULEVARIANT_FK = :IMV AND (VWL_FLAGS & :VERVALT) = 0"),
                               {{S("IMV"), imv}, {S("VERVALT"), cVervalt}});
    while (q.next()) {
        const QDate datum = Builtinjobs::DateOf(q.value(0));
        // The limit is exclusive: with 10 January as totDatum, a lesson on 9 January counts and
        // one on 10 January does not. An invalid totDatum means no limit, and a lesson without a
        // date is skipped.
        if (!datum.isValid() || (totDatum.isValid() && datum >= totDatum))
            continue;
        // The period number runs from 1, the array from 0. Lessons of 3 and 4 periods in October
        // and one of 2 in January give 7, 2, 0, 0; the zeros are written too, so old figures do
        // not linger.
        lestijden[Verlofperiode(datum) - 1] += q.value(1).toLongLong();
    }
    session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_GEGEVENLESTIJDEN1 = :L1, IMV_GEGEVENLESTIJDEN2 = :L2, "
                   "IMV_GEGEVENLESTIJDEN3 = :L3, IMV_GEGEVENLESTIJDEN4 = :L4 WHERE IMV_ID = :IMV"),
                 {{S("L1"), lestijden[0]}, {S("L2"), lestijden[1]}, {S("L3"), lestijden[2]}, {S("L4"), lestijden[3]},
                  {S("IMV"), imv}});
    Stamp(session, imv);
}

void AfstandsLestijdenVan(TEmbeddedSession& session, int imv);

// Runs the steps chosen by the option bits for one variant or for each variant of a class. Value
// 6, for instance, is 2 + 4: lesson periods and registration moment are recomputed, distance
// periods and lesson days are not.
TJobResult VerwerkenLesmomenten(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwoimvjobs::JobVerwerkenLesmomenten;
    if (data.size() != 4)
        RaiseBadJobData(job);
    const int id = JobInt(data, 0, job);
    const int soort = JobInt(data, 1, job);
    const int opties = JobInt(data, 2, job);
    // The date: the work date of the variant screen, the limit of the
    // lessons of the auxiliary screen; 0 there is no date.
    const QDate gegeven = DatumVan(data.at(3));
    const bool zonderDatum = !gegeven.isValid() || gegeven.year() < 1900;
    // Kind 1 must bring a real date. Kind 0 may go without one; today is then the work date and
    // the lesson count has no limit, even with bit 1 set.
    if ((soort == 1 && zonderDatum) || (soort != 0 && soort != 1))
        RaiseBadJobData(job);
    const QDate werkdatum = zonderDatum ? QDate::currentDate() : gegeven;
    const QDate totDatum = (opties & cOptieTotDatum) && !zonderDatum ? gegeven : QDate();
    QList<int> varianten;
    if (soort == 1) {
        varianten << Variant(session, data, 0, job);
    } else {
        // The ids are collected first, so this query is finished before the steps update the same
        // table. A class without variants changes nothing.
        QSqlQuery q = session.Exec(S("SELECT IMV_ID FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = :KL ORDER BY IMV_ID"),
                                   {{S("KL"), id}});
        while (q.next())
            varianten << q.value(0).toInt();
    }
    for (int imv : std::as_const(varianten)) {
        if (opties & cOptieRegistratiemoment)
            Registratiemoment(session, imv, werkdatum);
        if (opties & cOptieLestijden)
            TelLestijden(session, imv, totDatum);
        if (opties & cOptieAfstand)
            AfstandsLestijdenVan(session, imv);
        if (opties & cOptieLesdagen)
            Vwoklasjobs::BerekenLesdagen(session, imv);
    }
    return {};
}

// Deletes the variant's rows before building them again, so a second run replaces them instead of
// adding to them. Without lessons that count, no rows remain.
TJobResult Doc3BUitLesmomenten(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwoimvjobs::JobDoc3BUitLesmomenten;
    if (data.size() != 1)
        RaiseBadJobData(job);
    const int imv = Variant(session, data, 0, job);
    QSqlQuery v = session.Exec(S("SELECT COALESCE(IMV_LESGEVER_FK, IMV_PERSONEEL_FK) FROM VWOINGMODULEVARIANT "
                                 "WHERE IMV_ID = :IMV"),
                               {{S("IMV"), imv}});
    const QVariant titularis = v.next() ? v.value(0) : QVariant();
    session.Exec(S("DELETE FROM VWOINGMODULEVARDOC3B WHERE VD3_VWOINGMODULEVARIANT_FK = :IMV"), {{S("IMV"), imv}});
    // Lessons of 3 and 4 periods by the same teacher become one row with 7. Lessons without a
    // teacher are left out, since they would form a group with nobody to put on the row.
    QSqlQuery q = session.Exec(S("SELECT VWL_LESGEVER_FK, SUM(VWL_LESUREN) FROM VWOLESMOMENT "
                                 "WHERE VWL_INGMODULEVARIANT_FK = :IMV AND (VWL_FLAGS & :VERVALT) = 0 "
                                 "AND VWL_LESGEVER_FK IS NOT NULL GROUP BY VWL_LESGEVER_FK ORDER BY VWL_LESGEVER_FK"),
                               {{S("IMV"), imv}, {S("VERVALT"), cVervalt}});
    while (q.next()) {
        const QVariant lesgever = q.value(0);
        session.Exec(S("INSERT INTO VWOINGMODULEVARDOC3B (VD3_ID, VD3_VWOINGMODULEVARIANT_FK, VD3_UREN, VD3_LESGEVER_FK, "
                       "VD3_TITULARIS_FK, VD3_VERANDERDDOOR, VD3_VERANDERDOP) VALUES (:ID, :IMV, :UREN, :PS, :TIT, "
                       ":QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_VWOINGMODULEVARDOC3B"))},
                      {S("IMV"), imv},
                      {S("UREN"), q.value(1)},
                      {S("PS"), lesgever},
                      {S("TIT"), titularis.isNull() ? lesgever : titularis}});
    }
    return {};
}

TJobResult Aflassing(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwoimvjobs::JobAflassing;
    if (data.size() != 3)
        RaiseBadJobData(job);
    const int imv = Variant(session, data, 0, job);
    const QDate datum = DatumVan(data.at(1));
    const int modus = JobInt(data, 2, job);
    if (!datum.isValid() || (modus != 0 && modus != 1))
        RaiseBadJobData(job);
    if (modus == 0) {
        // The amounts to pay are found through the careers, so they have to go first; once the
        // careers are deleted the subquery would find nothing.
        session.Exec(S("DELETE FROM VWOTEBETALEN WHERE VTB_VWOLOOPBAAN_FK IN "
                       "(SELECT VL_ID FROM VWOLOOPBAAN WHERE VL_INGMODULEVARIANT_FK = :IMV)"),
                     {{S("IMV"), imv}});
        session.Exec(S("DELETE FROM VWOLOOPBAAN WHERE VL_INGMODULEVARIANT_FK = :IMV"), {{S("IMV"), imv}});
    } else {
        // If several codes match, the lowest VWA_ID is taken. If none does, the null makes
        // COALESCE below keep the placement status as it was.
        QSqlQuery s = session.Exec(S("SELECT VWA_ID FROM VWOPARAMS WHERE VWA_CODE = 'UITGESCHREVEN' "
                                     "AND VWA_TYPE LIKE '%PLAATSING%' ORDER BY VWA_ID"));
        const QVariant uitgeschreven = s.next() ? s.value(0) : QVariant();
        // An end date is only brought forward: with a cancellation on 1 March, 30 June becomes 1
        // March and 15 February stays. The mask clears the financeable bit and keeps the other
        // flags.
        session.Exec(S("UPDATE VWOLOOPBAAN SET VL_TOT = CASE WHEN VL_TOT > :D THEN :D ELSE VL_TOT END, "
                       "VL_PLAATSINGSSTATUS_FK = COALESCE(:STATUS, VL_PLAATSINGSSTATUS_FK), "
                       "VL_FLAGS = VL_FLAGS & ~:FIN, VL_VERANDERDDOOR = :QUMO_USER, VL_VERANDERDOP = :QUMO_NOW "
                       "WHERE VL_INGMODULEVARIANT_FK = :IMV"),
                     {{S("D"), Iso(datum)}, {S("STATUS"), uitgeschreven}, {S("FIN"), cFinancierbaar}, {S("IMV"), imv}});
    }
    QSqlQuery k = session.Exec(S("SELECT IMV_VWOKLAS_FK FROM VWOINGMODULEVARIANT WHERE IMV_ID = :IMV"), {{S("IMV"), imv}});
    if (k.next() && !k.value(0).isNull()) {
        const QVariant klas = k.value(0);
        // The variant itself is excluded, so it counts as cancelled whether or not its
        // IMV_AFGELASTOP is filled in yet. If it is the class's only variant, the class counts as
        // fully cancelled.
        QSqlQuery lopend = session.Exec(S("SELECT 1 FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = :KL "
                                          "AND IMV_AFGELASTOP IS NULL AND IMV_ID <> :IMV"),
                                        {{S("KL"), klas}, {S("IMV"), imv}});
        const bool alleAfgelast = !lopend.next();
        // With flags 2048 (bit 11) and another variant still running, the result is 134219776: bit
        // 27 is added and bit 11 kept. With none running it is 201326592: bits 26 and 27 set, bit
        // 11 cleared.
        session.Exec(S("UPDATE VWOKLAS SET VWK_FLAGS = CASE WHEN :ALLE = 1 THEN (VWK_FLAGS | :AFG | :HEEFT) & ~:MAG "
                       "ELSE VWK_FLAGS | :HEEFT END, VWK_VERANDERDDOOR = :QUMO_USER, VWK_VERANDERDOP = :QUMO_NOW "
                       "WHERE VWK_ID = :KL"),
                     {{S("ALLE"), alleAfgelast ? 1 : 0},
                      {S("AFG"), cKlasAfgelast},
                      {S("HEEFT"), cHeeftAfgelasteIMV},
                      {S("MAG"), cInschrijvenMag},
                      {S("KL"), klas}});
    }
    return {};
}

TJobResult AfstandsLestijden(TEmbeddedSession& session, const QVariantList& data)
{
    constexpr int job = Vwoimvjobs::JobAfstandsLestijden;
    if (data.size() != 1)
        RaiseBadJobData(job);
    AfstandsLestijdenVan(session, Variant(session, data, 0, job));
    return {};
}

// Sums and stamps in one statement, so no call of Stamp is needed. A lesson with flags 8 counts,
// one with 10 (8 + 2, distance but lapsed) does not. COALESCE turns the null sum of a variant
// without such lessons into 0.
void AfstandsLestijdenVan(TEmbeddedSession& session, int imv)
{
    session.Exec(S("UPDATE VWOINGMODULEVARIANT SET IMV_LESTIJDENSYNCHRAFSTOND = "
                   "(SELECT COALESCE(SUM(VWL_LESUREN), 0) FROM VWOLESMOMENT WHERE VWL_INGMODULEVARIANT_FK = :IMV "
                   "AND (VWL_FLAGS & :AFSTAND) <> 0 AND (VWL_FLAGS & :VERVALT) = 0), "
                   "IMV_VERANDERDDOOR = :QUMO_USER, IMV_VERANDERDOP = :QUMO_NOW WHERE IMV_ID = :IMV"),
                 {{S("IMV"), imv}, {S("AFSTAND"), cAfstand}, {S("VERVALT"), cVervalt}});
}

} // namespace

namespace Vwoimvjobs {

// The handler keeps rights as a bare pointer, so callers must pass text that lives as long as the
// handler, such as a literal.
void RegisterBewerkJob(TEmbeddedServer& server, int job, TJobResult (*run)(TEmbeddedSession&, const QVariantList&),
                       const char* rights)
{
    TServerJobHandler handler;
    handler.RightsKey = S(rights);
    handler.Execute = [run, rights](TEmbeddedSession& session, int, const QVariant& jobData) {
        session.RequireRight(S(rights), urEdit);
        // Data that is not a list becomes an empty list, which the jobs here refuse on its size.
        return run(session, jobData.toList());
    };
    server.RegisterJobHandler(job, handler);
}

void RegisterVwoimvJobs(TEmbeddedServer& server)
{
    // The auxiliary screen runs it for many classes.
    RegisterBewerkJob(server, JobVerwerkenLesmomenten, VerwerkenLesmomenten,
                      "TVWOIngModuleVariantForm|TVWOVerwerkLesmomentenForm");
    // The lessons screen of the variant runs it too.
    RegisterBewerkJob(server, JobDoc3BUitLesmomenten, Doc3BUitLesmomenten,
                      "TVWOIngModuleVariantForm|TVWOIngModuleVarLessenForm");
    RegisterBewerkJob(server, JobAflassing, Aflassing, cRights);
    // So do the lesson screens of the variant and of the class.
    RegisterBewerkJob(server, JobAfstandsLestijden, AfstandsLestijden,
                      "TVWOIngModuleVariantForm|TVWOIngModuleVarLessenForm|TVWOKlasLesmomentenForm");

    // A filled IMV_DAVINCIID is what counts; a variant where it is empty passes this guard.
    server.RegisterDeleteGuard(S("VWOINGMODULEVARIANT"), [](TEmbeddedSession& session, const QVariant& key) {
        QSqlQuery q = session.Exec(S("SELECT 1 FROM VWOINGMODULEVARIANT WHERE IMV_ID = :IMV AND IMV_DAVINCIID IS NOT NULL"),
                                   {{S("IMV"), key}});
        if (q.next())
            Qumoutils::RaiseServerError(S(ModuleVariantMetDavinciRefused));
    });
}

} // namespace Vwoimvjobs
