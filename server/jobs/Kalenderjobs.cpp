/*
 * Adds rows to an absence calendar, either copied from another calendar or made from the holidays
 * of its school year. Both jobs find the calendar with LeesKalender, collect their rows in memory,
 * settle the calendar code and only then write through InsertRij, so a missing code stops them
 * before the first insert. The rows come on top of what the target calendar already holds.
 */
#include "jobs/Kalenderjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Kalenderjobs;

constexpr auto cRightsKey = "TKalenderForm";
constexpr auto cVakantieCode = "VA";

// toList() gives an empty list for a bare number, so the data must really be a list: 5 is refused
// where [5] is accepted. Values beyond the count are ignored.
QVariantList JobValues(const QVariant& jobData, int count, int jobType)
{
    const QVariantList data = jobData.toList();
    if (data.size() < count)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {jobType});
    return data;
}

struct TKalender
{
    int Instelling = 0;
    int Schooljaar = 0;
    QString InstellingCode;
};

// The institution is joined in because its code goes into the error messages and its id decides
// which calendar codes apply. An unknown calendar raises an error, so callers can use the result
// without a test.
TKalender LeesKalender(TEmbeddedSession& session, int akID)
{
    QSqlQuery q = session.Exec(S("SELECT AK_INSTELLING_FK, AK_SCHOOLJAAR_FK, IS_CODE FROM SCHOOLKALENDER "
                                 "JOIN INSTELLING ON IS_ID = AK_INSTELLING_FK WHERE AK_ID = :AK_ID"),
                               {{S("AK_ID"), akID}});
    if (!q.next())
        Qumoutils::RaiseServerError(QStringLiteral("De kalender %d werd niet gevonden."), {akID});
    return TKalender{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()};
}

void InsertRij(TEmbeddedSession& session, int akID, int code, const QVariant& van, const QVariant& vanUur,
               const QVariant& tot, const QVariant& totUur, const QVariant& vanWeekdag, const QVariant& totWeekdag,
               const QVariant& omschrijving, const QVariant& flags)
{
    // :QUMO_USER and :QUMO_NOW are not among the values given here; the statement relies on Exec
    // to fill them in.
    session.Exec(S("INSERT INTO KALENDERDETAIL (KD_ID, KD_KALENDER_FK, KD_CODE_FKP, KD_VAN, KD_VANUUR, KD_TOT, "
                   "KD_TOTUUR, KD_VANWEEKDAG, KD_TOTWEEKDAG, KD_AGENDAOMSCHRIJVING, KD_FLAGS, KD_VERANDERDDOOR, "
                   "KD_VERANDERDOP) VALUES (:KD_ID, :AK_ID, :CODE, :VAN, :VANUUR, :TOT, :TOTUUR, :VANWEEKDAG, "
                   ":TOTWEEKDAG, :OMSCHRIJVING, :FLAGS, :QUMO_USER, :QUMO_NOW)"),
                 {{S("KD_ID"), session.NextGeneratorValue(S("GEN_KALENDERDETAIL"))},
                  {S("AK_ID"), akID},
                  {S("CODE"), code},
                  {S("VAN"), van},
                  {S("VANUUR"), vanUur},
                  {S("TOT"), tot},
                  {S("TOTUUR"), totUur},
                  {S("VANWEEKDAG"), vanWeekdag},
                  {S("TOTWEEKDAG"), totWeekdag},
                  {S("OMSCHRIJVING"), omschrijving},
                  {S("FLAGS"), flags}});
}

// --- 11: copy of a calendar

TJobResult ExecuteKopie(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = JobValues(jobData, 2, JobKopieerKalender);
    const int bron = data.at(0).toInt();
    const int nieuw = data.at(1).toInt();
    const TKalender van = LeesKalender(session, bron);
    const TKalender naar = LeesKalender(session, nieuw);

    // The codes of the target institution by their text.
    QHash<QString, int> codes;
    // Calendar codes belong to one institution, so an id may be copied as it is only within the
    // same one. Otherwise the table stays to be searched by text.
    if (naar.Instelling != van.Instelling) {
        QSqlQuery q = session.Exec(S("SELECT AC_CODE, AC_ID FROM ABSENTIECODE WHERE AC_INSTELLING_FK = :IS_ID"),
                                   {{S("IS_ID"), naar.Instelling}});
        while (q.next())
            codes.insert(q.value(0).toString(), q.value(1).toInt());
    }
    struct TRij
    {
        int Code;
        QString CodeTekst;
        QVariantList Waarden;
    };
    QList<TRij> rijen;
    // The LEFT JOIN keeps rows whose code record is not found. Within one institution they are
    // copied like the others; for another institution their empty text has to be found among its
    // codes too.
    QSqlQuery q = session.Exec(S("SELECT KD_CODE_FKP, AC_CODE, KD_VAN, KD_VANUUR, KD_TOT, KD_TOTUUR, KD_VANWEEKDAG, "
                                 "KD_TOTWEEKDAG, KD_AGENDAOMSCHRIJVING, KD_FLAGS FROM KALENDERDETAIL "
                                 "LEFT JOIN ABSENTIECODE ON AC_ID = KD_CODE_FKP "
                                 "WHERE KD_KALENDER_FK = :AK_ID ORDER BY KD_VAN, KD_VANUUR, KD_ID"),
                               {{S("AK_ID"), bron}});
    while (q.next()) {
        QVariantList waarden;
        // Columns 2 to 9 become values 0 to 7, so w.at(0) below is KD_VAN and w.at(7) is KD_FLAGS.
        // A change to the SELECT has to be carried through here and in the InsertRij call.
        for (int i = 2; i < 10; ++i)
            waarden << q.value(i);
        rijen << TRij{q.value(0).toInt(), q.value(1).toString(), waarden};
    }
    // Every code is checked before anything is written.
    for (TRij& rij : rijen) {
        if (naar.Instelling == van.Instelling)
            continue;
        const auto it = codes.constFind(rij.CodeTekst);
        if (it == codes.constEnd())
            Qumoutils::RaiseServerError(S("De kalendercode \"%s\" bestaat niet in instelling %s."),
                                        {rij.CodeTekst, naar.InstellingCode});
        // The id is replaced and the text stays the same: code "Z" with id 12 in the source
        // becomes, say, id 40 when that is "Z" in the target institution.
        rij.Code = *it;
    }
    for (const TRij& rij : std::as_const(rijen)) {
        const QVariantList& w = rij.Waarden;
        InsertRij(session, nieuw, rij.Code, w.at(0), w.at(1), w.at(2), w.at(3), w.at(4), w.at(5), w.at(6), w.at(7));
    }
    return TJobResult{};
}

// --- 341: school holidays

TJobResult ExecuteVakanties(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const int akID = JobValues(jobData, 1, JobSchoolvakanties).at(0).toInt();
    const TKalender kalender = LeesKalender(session, akID);
    QSqlQuery c = session.Exec(S("SELECT AC_ID FROM ABSENTIECODE WHERE AC_INSTELLING_FK = :IS_ID AND AC_CODE = :CODE"),
                               {{S("IS_ID"), kalender.Instelling}, {S("CODE"), S(cVakantieCode)}});
    // Tested before the holidays are read, so the error also comes for a school year that has
    // none.
    if (!c.next())
        Qumoutils::RaiseServerError(S("De instelling %s heeft geen kalendercode \"VA\"."), {kalender.InstellingCode});
    const int code = c.value(0).toInt();
    QList<QVariantList> vakanties;
    QSqlQuery q = session.Exec(S("SELECT SVA_VAN, SVA_VANUUR, SVA_TOT, SVA_TOTUUR, SVA_OMSCHRIJVING FROM SCHOOLVAKANTIE "
                                 "WHERE SVA_SCHOOLJAAR_FK = :SJ_ID ORDER BY SVA_VAN, SVA_ID"),
                               {{S("SJ_ID"), kalender.Schooljaar}});
    while (q.next())
        vakanties << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
    // Holidays are tied to dates, hence 0 for both weekdays and for the flags. A school year
    // without holidays adds nothing and the job still succeeds.
    for (const QVariantList& v : std::as_const(vakanties))
        InsertRij(session, akID, code, v.at(0), v.at(1), v.at(2), v.at(3), 0, 0, v.at(4), 0);
    return TJobResult{};
}

// Prepare and Clean do nothing because these jobs keep no rows in JOBDATA; the work is done in
// Execute alone.
TServerJobHandler Handler(TServerJobHandler::TExecute execute)
{
    TServerJobHandler handler;
    handler.Prepare = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.Execute = std::move(execute);
    handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    handler.RightsKey = S(cRightsKey);
    return handler;
}

} // namespace

namespace Kalenderjobs {

void RegisterKalenderJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobKopieerKalender, Handler(&ExecuteKopie));
    server.RegisterJobHandler(JobSchoolvakanties, Handler(&ExecuteVakanties));
}

} // namespace Kalenderjobs
