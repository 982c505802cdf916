/*
 * Copies the set-up learning domains of one grade to another and keeps curriculum rows that are
 * still in use from being deleted. The copy first reads the domains the target grade lacks, then
 * inserts them one by one, and LeergebiedInJaar finds or creates the area each belongs to.
 * RegisterToetsenJobs installs the copy job and, apart from it, a delete guard for each of three
 * tables.
 */
#include "jobs/Toetsenjobs.h"

#include "Embeddedserver.h"
#include "jobs/Builtinjobs.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

using namespace Toetsenjobs;

// The set-up area of the official area in the grade; a new one (with the
// order of `volgorde`) when the grade has none.
qint64 LeergebiedInJaar(TEmbeddedSession& session, int instelling, int leerjaar, const QVariant& offLeergebied,
                        const QVariant& volgorde)
{
    // Institution, grade and official area together identify a set-up area. One that exists is
    // returned as it is, so its own order is not replaced by that of the source grade.
    QSqlQuery bestaand = session.Exec(S("SELECT ILG_ID FROM INGLEERGEBIED WHERE ILG_INSTELLING_FK = :IS_ID "
                                        "AND ILG_LEERJAAR = :LEERJAAR AND ILG_OFFLEERGEBIED_FK = :OLG_ID"),
                                      {{S("IS_ID"), instelling}, {S("LEERJAAR"), leerjaar}, {S("OLG_ID"), offLeergebied}});
    if (bestaand.next())
        return bestaand.value(0).toLongLong();
    // The key is drawn before the insert because the caller needs it for the domains. An area
    // without an order gets 0.
    const qint64 id = session.NextGeneratorValue(S("GEN_INGLEERGEBIED"));
    session.Exec(S("INSERT INTO INGLEERGEBIED (ILG_ID, ILG_INSTELLING_FK, ILG_LEERJAAR, ILG_OFFLEERGEBIED_FK, ILG_VOLGORDE, "
                   "ILG_VERANDERDDOOR, ILG_VERANDERDOP) VALUES (:ID, :IS_ID, :LEERJAAR, :OLG_ID, :VOLGORDE, :QUMO_USER, "
                   ":QUMO_NOW)"),
                 {{S("ID"), id},
                  {S("IS_ID"), instelling},
                  {S("LEERJAAR"), leerjaar},
                  {S("OLG_ID"), offLeergebied},
                  {S("VOLGORDE"), volgorde.isNull() ? QVariant(0) : volgorde}});
    return id;
}

TJobResult KopieerIngLeerdomeinen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S("TIngLeerDomeinForm"), urInsert);
    const QVariantList data = jobData.toList();
    const int instelling = Builtinjobs::JobInt(data, 0, JobKopieerIngLeerdomeinen);
    const int van = Builtinjobs::JobInt(data, 1, JobKopieerIngLeerdomeinen);
    const int naar = Builtinjobs::JobInt(data, 2, JobKopieerIngLeerdomeinen);
    // With equal grades each domain would already exist in the target, so the query would find
    // nothing and the job would end without copying. The error makes that visible.
    if (van == naar)
        Qumoutils::RaiseServerError(S("Van en naar leerjaar moeten verschillend zijn."));

    // Domains the target grade already has are left out, so a second run adds just what is still
    // missing. The outer column in the subquery is written with its table name, as it would
    // otherwise refer to D and compare a row with itself.
    QSqlQuery q = session.Exec(
        S("SELECT ILM_OFFLEERDOMEIN_FK, ILM_TYPEQUOTERING, ILM_LETTERS, ILM_APPRECIATIE, ILM_FLAGS, ILM_VOLGORDE, "
          "ILG_OFFLEERGEBIED_FK, ILG_VOLGORDE FROM INGLEERDOMEIN "
          "JOIN INGLEERGEBIED ON ILG_ID = ILM_INGLEERGEBIED_FK "
          "WHERE ILM_INSTELLING_FK = :IS_ID AND ILM_LEERJAAR = :VAN "
          "AND NOT EXISTS (SELECT 1 FROM INGLEERDOMEIN D WHERE D.ILM_INSTELLING_FK = :IS_ID AND D.ILM_LEERJAAR = :NAAR "
          "AND D.ILM_OFFLEERDOMEIN_FK = INGLEERDOMEIN.ILM_OFFLEERDOMEIN_FK) "
          "ORDER BY ILM_VOLGORDE, ILM_ID"),
        {{S("IS_ID"), instelling}, {S("VAN"), van}, {S("NAAR"), naar}});
    // The records are copied into a list first, since the inserts below go into the table this
    // query reads.
    QList<QSqlRecord> domeinen;
    while (q.next())
        domeinen << q.record();
    QHash<qint64, qint64> gebieden; // official area -> set-up area of the target grade
    for (const QSqlRecord& d : std::as_const(domeinen)) {
        const qint64 offGebied = d.value(6).toLongLong();
        auto gebied = gebieden.constFind(offGebied);
        // Each official area is looked up or created once and then taken from the hash: ten
        // domains in two areas cost two calls. When an area is new, it gets the order of the
        // source area, field 7 of the record.
        if (gebied == gebieden.constEnd())
            gebied = gebieden.insert(offGebied, LeergebiedInJaar(session, instelling, naar, d.value(6), d.value(7)));
        // The new row points at the area of the target grade and not at the one of the source row.
        // The values 0 to 5 follow the order of the select list above, so a change there must be
        // made here too.
        session.Exec(S("INSERT INTO INGLEERDOMEIN (ILM_ID, ILM_INSTELLING_FK, ILM_LEERJAAR, ILM_INGLEERGEBIED_FK, "
                       "ILM_OFFLEERDOMEIN_FK, ILM_TYPEQUOTERING, ILM_LETTERS, ILM_APPRECIATIE, ILM_FLAGS, ILM_VOLGORDE, "
                       "ILM_VERANDERDDOOR, ILM_VERANDERDOP) VALUES (:ID, :IS_ID, :NAAR, :ILG_ID, :OLM_ID, :TYPE, :LETTERS, "
                       ":APPRECIATIE, :FLAGS, :VOLGORDE, :QUMO_USER, :QUMO_NOW)"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_INGLEERDOMEIN"))},
                      {S("IS_ID"), instelling},
                      {S("NAAR"), naar},
                      {S("ILG_ID"), *gebied},
                      {S("OLM_ID"), d.value(0)},
                      {S("TYPE"), d.value(1)},
                      {S("LETTERS"), d.value(2)},
                      {S("APPRECIATIE"), d.value(3)},
                      {S("FLAGS"), d.value(4)},
                      {S("VOLGORDE"), d.value(5)}});
    }
    return TJobResult{};
}

} // namespace

namespace Toetsenjobs {

void RegisterToetsenJobs(TEmbeddedServer& server)
{
    // What the curriculum tables still use is not deleted: the server says
    // so in words instead of a broken reference.
    const auto weiger = [&server](const char* tabel, QList<std::pair<const char*, const char*>> gebruik) {
        // The guard runs long after this function has returned, so it holds its own copy of the
        // list. The server is captured by reference by the outer lambda alone, which is used just
        // within this function.
        server.RegisterDeleteGuard(S(tabel), [gebruik](TEmbeddedSession& session, const QVariant& key) {
            // The first query that finds a row decides the message. An official area that has
            // domains and is also set up is thus reported for its domains.
            for (const auto& [sql, tekst] : gebruik) {
                QSqlQuery q = session.Exec(S(sql), {{S("ID"), key}});
                if (q.next())
                    Qumoutils::RaiseServerError(S(tekst));
            }
        });
    };
    weiger("OFFLEERGEBIED",
           {{"SELECT 1 FROM OFFLEERDOMEIN WHERE OLM_LEERGEBIED_FK = :ID",
             "Het leergebied heeft nog leerdomeinen en kan niet verwijderd worden."},
            {"SELECT 1 FROM INGLEERGEBIED WHERE ILG_OFFLEERGEBIED_FK = :ID",
             "Het leergebied is ingericht in een instelling en kan niet verwijderd worden."}});
    weiger("OFFLEERDOMEIN", {{"SELECT 1 FROM INGLEERDOMEIN WHERE ILM_OFFLEERDOMEIN_FK = :ID",
                              "Het leerdomein is ingericht in een instelling en kan niet verwijderd worden."}});
    weiger("INGLEERGEBIED", {{"SELECT 1 FROM INGLEERDOMEIN WHERE ILM_INGLEERGEBIED_FK = :ID",
                              "Het ingerichte leergebied heeft nog ingerichte leerdomeinen en kan niet verwijderd "
                              "worden."}});

    server.RegisterJobHandler(
        JobKopieerIngLeerdomeinen,
        {.Execute = &KopieerIngLeerdomeinen, .RightsKey = S("*"), .RunsWithoutJobID = true});
}

} // namespace Toetsenjobs
