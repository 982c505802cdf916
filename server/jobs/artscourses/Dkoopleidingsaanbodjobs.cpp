/*
 * Copies the subject rows of one organised year to the other years of the same training, as a
 * handler run for a job. The handler looks up the training of the source year, loads the source
 * rows and the sibling years into memory, and then goes through each pair of sibling and row. A
 * pair whose id is found in the sibling is skipped; otherwise the row is inserted under a new
 * generator value. Registration ties the handler to its job number and to the right of one screen.
 */
#include "Dkoopleidingsaanbodjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QList>
#include <QSqlQuery>

namespace Dkoopleidingsaanbodjobs {

namespace {

constexpr auto cRights = "TDKOIngerichtOpleidingsAanbodForm";

// One source row, kept as QVariants so that a null column is bound as null again on insert. IngVak
// null marks the row as a subject group.
struct TVak
{
    QVariant IngVak;
    QVariant Vakkengroep;
    QVariant Volgorde;
    QVariant Lestijden;
    QVariant Flags;
};

TJobResult KopieerStudieaanbod(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    // Element 0 must be present to reach the size of 2, but its value is not read.
    if (data.size() != 2)
        Builtinjobs::RaiseBadJobData(JobKopieerStudieaanbod);
    const int jaar = Builtinjobs::JobInt(data, 1, JobKopieerStudieaanbod);

    QSqlQuery q = session.Exec(S("SELECT DOA_DKOINGOPLEIDINGSAANBOD_FK FROM DKOINGOPLEIDINGSAANBODAG WHERE DOA_ID = :DOA"),
                               {{S("DOA"), jaar}});
    // The year's training is the only way to its siblings, so an unknown id is refused before
    // anything is written.
    if (!q.next())
        Builtinjobs::RaiseBadJobData(JobKopieerStudieaanbod);
    const QVariant aanbod = q.value(0);

    QList<TVak> vakken;
    q = session.Exec(S("SELECT DOD_INGVAK_FK, DOD_DKOINGVAKKENGROEP_FK, DOD_VOLGORDE, DOD_LESTIJDEN, DOD_FLAGS "
                       "FROM DKOINGOPLEIDINGSAANBODAGDET WHERE DOD_DKOINGOPLEIDINGSAANBODAG_FK = :DOA "
                       "ORDER BY DOD_VOLGORDE, DOD_ID"),
                     {{S("DOA"), jaar}});
    while (q.next())
        vakken << TVak{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};

    QList<QVariant> andere;
    // The source year is kept out of its own targets. A training with a single year gives an empty
    // list and a result text with 0.
    q = session.Exec(S("SELECT DOA_ID FROM DKOINGOPLEIDINGSAANBODAG WHERE DOA_DKOINGOPLEIDINGSAANBOD_FK = :DIS "
                       "AND DOA_ID <> :DOA ORDER BY DOA_ID"),
                     {{S("DIS"), aanbod}, {S("DOA"), jaar}});
    while (q.next())
        andere << q.value(0);

    int toegevoegd = 0;
    for (const QVariant& doel : std::as_const(andere))
        for (const TVak& vak : std::as_const(vakken)) {
            // A subject by its organised subject, a subject group by its group.
            const bool isVak = !vak.IngVak.isNull();
            // The count is taken from the table for each pair, so it also sees rows inserted
            // earlier in this loop: if the source holds the same subject twice, a target gets the
            // first by DOD_VOLGORDE and skips the second.
            QSqlQuery bestaat = session.Exec(
                S("SELECT COUNT(*) FROM DKOINGOPLEIDINGSAANBODAGDET WHERE DOD_DKOINGOPLEIDINGSAANBODAG_FK = :DOA AND ")
                    + (isVak ? S("DOD_INGVAK_FK = :ID") : S("DOD_DKOINGVAKKENGROEP_FK = :ID")),
                {{S("DOA"), doel}, {S("ID"), isVak ? vak.IngVak : vak.Vakkengroep}});
            if (bestaat.next() && bestaat.value(0).toInt() > 0)
                continue;
            session.Exec(S("INSERT INTO DKOINGOPLEIDINGSAANBODAGDET (DOD_ID, DOD_DKOINGOPLEIDINGSAANBODAG_FK, "
                           "DOD_INGVAK_FK, DOD_DKOINGVAKKENGROEP_FK, DOD_VOLGORDE, DOD_LESTIJDEN, DOD_FLAGS, "
                           "DOD_VERANDERDDOOR, DOD_VERANDERDOP) VALUES (:ID, :DOA, :IV, :DIVG, :VOLGORDE, :LT, :FLAGS, "
                           ":QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_DKOINGOPLEIDINGSAANBODAGDET"))},
                          {S("DOA"), doel},
                          {S("IV"), vak.IngVak},
                          {S("DIVG"), vak.Vakkengroep},
                          {S("VOLGORDE"), vak.Volgorde},
                          {S("LT"), vak.Lestijden},
                          {S("FLAGS"), vak.Flags}});
            // Counts inserted rows, not distinct subjects: 3 source rows and 2 other years, one of
            // which already has 1 of them, give 5.
            ++toegevoegd;
        }
    TJobResult result;
    result.Text = S("%1 vakken en vakkengroepen gekopieerd").arg(toegevoegd);
    return result;
}

} // namespace

void RegisterDkoopleidingsaanbodJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobKopieerStudieaanbod,
                              {
                                  .Execute = KopieerStudieaanbod,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRights),
                              });
}

} // namespace Dkoopleidingsaanbodjobs
