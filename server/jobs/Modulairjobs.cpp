/*
 * Issues certificates (GETUIGSCHRIFT) for modules and for whole educations. Job 307 issues or
 * deletes the certificate of one module of one career line. Job 308 first lists the pupils of a
 * module in JOBDATA, then gives the ticked ones a module certificate and, when all modules of the
 * education are covered, one for the education; it can also handle a single pupil without any
 * rows. Both jobs read their data through Gegevens and Getal, where -1 stands for a missing
 * number, and both check the rights inside the handlers.
 */
#include "Modulairjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QSet>
#include <QSqlQuery>

namespace {

using namespace Modulairjobs;
using Builtinjobs::DateOf;

// The administrative groups of the nursing education.
const QString cVerpleegkunde = QStringLiteral("036997,036998,036999,037000,037001");

QVariantList Gegevens(const QVariant& jobData, int jobType)
{
    // A value that is not a list becomes a list of one and then fails the size test, so callers
    // can read positions 0 to 8 directly.
    QVariantList data = jobData.typeId() == QMetaType::QVariantList ? jobData.toList() : QVariantList{jobData};
    if (data.size() < 9)
        Builtinjobs::RaiseBadJobData(jobType);
    while (data.size() < 9)
        data << QVariant();
    return data;
}

// Returns leeg for NULL and for text that is not a number; a real 0 stays 0.
qint64 Getal(const QVariant& value, qint64 leeg = -1)
{
    bool ok = false;
    const qint64 getal = value.toLongLong(&ok);
    // A NULL that carries a number type can convert to 0 with ok set, so isNull has to be tested
    // as well.
    return ok && !value.isNull() ? getal : leeg;
}

// Stores an empty text as NULL, so the column does not hold two forms of "nothing".
QVariant Leeg(const QVariant& value)
{
    return value.isNull() || value.toString().isEmpty() ? QVariant() : value;
}

// The institution of the class of a career line (-1 when none).
qint64 InstellingVanLoopbaan(TEmbeddedSession& session, qint64 lbID)
{
    QSqlQuery q = session.Exec(S("SELECT KL_INSTELLING_FK FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
                                 "JOIN KLAS ON KL_ID = KG_KLAS_FK WHERE LB_ID = :LB_ID"),
                               {{S("LB_ID"), lbID}});
    return q.next() ? Getal(q.value(0)) : -1;
}

// --- job 307

TJobResult ExecuteLeerlingModules(TEmbeddedSession& session, int, const QVariant& jobData)
{
    // Position 0 is the action, 1 to delete and 2 to issue. Position 1 is the certificate to
    // delete, 2 the LD_ID and 8 the career line; positions 3 to 7 are used only when issuing.
    const QVariantList data = Gegevens(jobData, JobLeerlingModules);
    const int soort = int(Getal(data.at(0), 0));
    const qint64 ldID = Getal(data.at(2));
    const qint64 lbID = Getal(data.at(8));
    // Has to come before the check of the right, which treats any value other than 2 as a
    // deletion.
    if (soort != 1 && soort != 2)
        Builtinjobs::RaiseBadJobData(JobLeerlingModules);
    session.RequireRight(S("TLeerlingModulesForm"), soort == 2 ? urInsert : urDelete);
    qint64 module = -1;
    {
        // Confirms that the module line belongs to the career line before either action. The
        // statements below use the two ids as a matching pair, and the module id found here goes
        // into the new certificate.
        QSqlQuery q = session.Exec(S("SELECT LD_MODULE_FK FROM LOOPBAANMODULE WHERE LD_ID = :LD_ID "
                                     "AND LD_LOOPBAAN_FK = :LB_ID"),
                                   {{S("LD_ID"), ldID}, {S("LB_ID"), lbID}});
        if (!q.next())
            Qumoutils::RaiseServerError(S("Module van de loopbaan niet gevonden"));
        module = Getal(q.value(0));
    }
    if (soort == 1) {
        // All three ids must match, so the id of a certificate of another module deletes nothing.
        session.Exec(S("DELETE FROM GETUIGSCHRIFT WHERE GT_ID = :GT_ID AND GT_LOOPBAANMODULE_FK = :LD_ID "
                       "AND GT_LOOPBAAN_FK = :LB_ID"),
                     {{S("GT_ID"), Getal(data.at(1))}, {S("LD_ID"), ldID}, {S("LB_ID"), lbID}});
        return TJobResult{};
    }
    const QDate datum = DateOf(data.at(3));
    if (!datum.isValid())
        Qumoutils::RaiseServerError(S("Datum uitgereikt moet ingevuld zijn"));
    const qint64 atID = Getal(data.at(6));
    {
        // The certificate type has to belong to the institution of the pupil's class. An unknown
        // type gives the same message as one of another institution.
        QSqlQuery q = session.Exec(S("SELECT AT_INSTELLING_FK FROM ATTEST WHERE AT_ID = :AT_ID"), {{S("AT_ID"), atID}});
        if (!q.next() || Getal(q.value(0)) != InstellingVanLoopbaan(session, lbID))
            Qumoutils::RaiseServerError(S("Het studiebewijs hoort niet bij de instelling van de loopbaan"));
    }
    {
        // A module line gets at most one certificate. Here a second one is an error, while job 308
        // skips such a line and goes on.
        QSqlQuery q = session.Exec(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK = :LD_ID"),
                                   {{S("LD_ID"), ldID}});
        if (q.next() && q.value(0).toInt() > 0)
            Qumoutils::RaiseServerError(S("Deze module heeft al een studiebewijs"));
    }
    session.Exec(S("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_REEKS, "
                   "GT_TYPECLAUSULERING, GT_CLAUSULERING, GT_LOOPBAANMODULE_FK, GT_MODULE_FK, GT_FLAGS, "
                   "GT_VERANDERDDOOR, GT_VERANDERDOP) VALUES (:GT_ID, :LB_ID, :AT_ID, :DATUM, :REEKS, :SOORT, :TEKST, "
                   ":LD_ID, :MO_ID, 0, :QUMO_USER, :QUMO_NOW)"),
                 {{S("GT_ID"), session.NextGeneratorValue(S("GEN_GETUIGSCHRIFT"))},
                  {S("LB_ID"), lbID},
                  {S("AT_ID"), atID},
                  {S("DATUM"), datum},
                  {S("REEKS"), Getal(data.at(4), 0)},
                  {S("SOORT"), Getal(data.at(7), -1)},
                  {S("TEKST"), Leeg(data.at(5))},
                  {S("LD_ID"), ldID},
                  {S("MO_ID"), module}});
    // Sets the lowest bit and keeps the others: 2 becomes 3, and 3 stays 3.
    session.Exec(S("UPDATE LOOPBAANMODULE SET LD_FLAGS = LD_FLAGS | 1 WHERE LD_ID = :LD_ID"), {{S("LD_ID"), ldID}});
    return TJobResult{};
}

// --- job 308

struct TDelib
{
    qint64 Instelling = -1;
    // Also an id in MODULE: ExecuteDeliberatie looks up the description of the education there and
    // stores this id in GT_MODULE_FK.
    qint64 Opleiding = -1;
    // Used only to prepare the list; when executing, the modules come from the ticked rows.
    qint64 Module = -1;
    // Decides the school year of the list. The certificates are dated with Toekenning instead,
    // which only the execution requires.
    QDate Werkdatum;
    QDate Toekenning;
    // Chooses the code of the education's certificate: 311 and 312 have one, other values give
    // none unless Verpleegkunde is set.
    int Hoofdstructuur = -1;
    // Leerling and Loopbaan must both be above 0 to select the handling of a single pupil.
    qint64 Leerling = -1;
    qint64 Loopbaan = -1;
    bool Verpleegkunde = false;
};

TDelib Lees(const QVariant& jobData)
{
    const QVariantList data = Gegevens(jobData, JobDeliberatieModulair);
    TDelib d;
    d.Instelling = Getal(data.at(0));
    d.Opleiding = Getal(data.at(1));
    d.Module = Getal(data.at(2));
    d.Werkdatum = DateOf(data.at(3));
    d.Toekenning = DateOf(data.at(4));
    d.Hoofdstructuur = int(Getal(data.at(5)));
    d.Leerling = Getal(data.at(6));
    d.Loopbaan = Getal(data.at(7));
    d.Verpleegkunde = Getal(data.at(8), 0) == 1;
    return d;
}

// The certificate type of the institution with this code valid on the date.
qint64 AttestMetCode(TEmbeddedSession& session, qint64 instelling, const QString& code, const QDate& datum)
{
    // MIN always returns one row, with NULL when no type matches, and Getal turns that into -1.
    // When several types match, the lowest id is taken. A missing start or end date leaves that
    // side of the validity open.
    QSqlQuery q = session.Exec(S("SELECT MIN(AT_ID) FROM ATTEST WHERE AT_INSTELLING_FK = :IS_ID AND AT_CODE = :CODE "
                                 "AND (AT_GELDIGVAN IS NULL OR AT_GELDIGVAN <= :DATUM) "
                                 "AND (AT_GELDIGTOT IS NULL OR AT_GELDIGTOT >= :DATUM)"),
                               {{S("IS_ID"), instelling}, {S("CODE"), code}, {S("DATUM"), datum}});
    return q.next() ? Getal(q.value(0)) : -1;
}

// Lists the module lines that have no certificate yet, for classes of the institution in the
// school year around the work date. The delete at the start removes both the earlier list and the
// result rows of an earlier execution with this job id.
void PrepareDeliberatie(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S("TDeliberatieModulairForm"), urEdit);
    const TDelib d = Lees(jobData);
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOBID AND J_JOBTYPE = 308"), {{S("JOBID"), jobID}});
    QSqlQuery q = session.Exec(
        S("SELECT LD_ID, LB_ID, LL_ID, LL_NAAM, LL_VOORNAAM, IU_STAMBOEKNUMMER, KL_ID, KL_CODE, KL_OMSCHRIJVING, "
          "LD_BEGINDATUM, LD_EINDDATUM, AG_CODE "
          "FROM LOOPBAANMODULE "
          "JOIN LOOPBAAN ON LB_ID = LD_LOOPBAAN_FK "
          "JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
          "JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "JOIN KLAS ON KL_ID = KG_KLAS_FK "
          "JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
          "LEFT JOIN ADMGROEP ON AG_ID = LB_ADMGROEP_FK "
          "WHERE LD_MODULE_FK = :MO_ID AND KL_INSTELLING_FK = :IS_ID "
          "AND SJ_GELDIGVAN <= :WERKDATUM AND SJ_GELDIGEXT >= :WERKDATUM "
          "AND NOT EXISTS (SELECT 1 FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK = LD_ID) "
          "ORDER BY LL_NAAM, LL_VOORNAAM, LD_ID"),
        {{S("MO_ID"), d.Module}, {S("IS_ID"), d.Instelling}, {S("WERKDATUM"), d.Werkdatum}});
    QList<TParamValues> rijen;
    while (q.next()) {
        const QString naam = q.value(3).toString();
        const QString voornaam = q.value(4).toString();
        // Each row starts unticked; ExecuteDeliberatie reads only those changed to "+". It takes
        // the module line from J_INTEGER1, the career line from J_INTEGER2 and the pupil from
        // J_INTEGER3, so these positions must stay the same in both functions.
        rijen << TParamValues{{S("J_BOOLEAN1"), S("-")},
                              {S("J_INTEGER1"), q.value(0)},
                              {S("J_INTEGER2"), q.value(1)},
                              {S("J_INTEGER3"), q.value(2)},
                              {S("J_TEXT1"), (naam + S(" ") + voornaam).toUpper().left(50)},
                              {S("J_TEXT2"), q.value(5)},
                              {S("J_TEXT3"), naam.left(50)},
                              {S("J_TEXT4"), voornaam.left(50)},
                              {S("J_INTEGER5"), q.value(6)},
                              {S("J_SHORTTEXT1"), q.value(7)},
                              {S("J_LONGTEXT1"), q.value(8)},
                              {S("J_DATE1"), q.value(9)},
                              {S("J_DATE2"), q.value(10)},
                              {S("J_TEXT5"), q.value(11)}};
    }
    // The result is closed before the inserts below, which is why the rows were collected in a
    // list first.
    q.finish();
    for (const TParamValues& rij : std::as_const(rijen))
        session.InsertJobRow(JobDeliberatieModulair, jobID, 1, rij);
}

// Whether the pupil holds a certificate or exemption for every module of
// the education.
bool AlleModules(TEmbeddedSession& session, qint64 leerling, qint64 opleiding)
{
    // Counts the modules the pupil still lacks, over all his career lines and not just the present
    // one. The flag test is true for 2 and 3 but not for 1, so the bit set when a certificate is
    // issued does not count by itself; the GETUIGSCHRIFT row does.
    QSqlQuery q = session.Exec(
        S("SELECT COUNT(*) FROM OPLEIDINGMODULE WHERE OMO_OPLEIDING_FK = :OPL AND NOT EXISTS ("
          "SELECT 1 FROM LOOPBAANMODULE JOIN LOOPBAAN ON LB_ID = LD_LOOPBAAN_FK JOIN INUIT ON IU_ID = LB_INUIT_FK "
          "WHERE IU_LEERLING_FK = :LL_ID AND LD_MODULE_FK = OMO_MODULE_FK AND ((LD_FLAGS / 2) % 2 = 1 "
          "OR EXISTS (SELECT 1 FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK = LD_ID)))"),
        {{S("OPL"), opleiding}, {S("LL_ID"), leerling}});
    // An education without modules lacks none either. Requiring a total above 0 keeps it from
    // counting as completed: 5 modules with 0 lacking is true, 0 modules with 0 lacking is false.
    QSqlQuery aantal = session.Exec(S("SELECT COUNT(*) FROM OPLEIDINGMODULE WHERE OMO_OPLEIDING_FK = :OPL"),
                                    {{S("OPL"), opleiding}});
    return q.next() && q.value(0).toInt() == 0 && aantal.next() && aantal.value(0).toInt() > 0;
}

// Works in two steps whose order matters: the module certificates are written first, so that
// AlleModules already counts them when it decides on the certificate of the education. For a
// single pupil the first step is skipped.
TJobResult ExecuteDeliberatie(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const TDelib d = Lees(jobData);
    const bool eenLeerling = d.Leerling > 0 && d.Loopbaan > 0;
    // The single-pupil form needs the insert right on the pupil's module screen, the list form the
    // edit right on the deliberation screen.
    session.RequireRight(eenLeerling ? S("TLeerlingModulesForm") : S("TDeliberatieModulairForm"),
                         eenLeerling ? urInsert : urEdit);
    if (!d.Toekenning.isValid())
        Qumoutils::RaiseServerError(S("Datum toekenning moet ingevuld zijn"));
    // pupil -> career line of the education's certificate
    QList<std::pair<qint64, qint64>> leerlingen;
    if (eenLeerling) {
        leerlingen << std::pair{d.Leerling, d.Loopbaan};
    } else {
        QList<std::pair<qint64, qint64>> rijen;
        QList<std::pair<qint64, qint64>> modules;
        QSqlQuery q = session.Exec(S("SELECT J_INTEGER1, J_INTEGER2, J_INTEGER3 FROM JOBDATA WHERE J_JOBID = :JOBID "
                                     "AND J_JOBTYPE = 308 AND J_TYPERECORD = 1 AND J_BOOLEAN1 = '+' ORDER BY J_ID"),
                                   {{S("JOBID"), jobID}});
        while (q.next()) {
            modules << std::pair{q.value(0).toLongLong(), q.value(1).toLongLong()};
            // A pupil can appear here more than once, with different career lines. He also stays
            // in this list when his module line is skipped below, so the education is still
            // examined for him.
            leerlingen << std::pair{q.value(2).toLongLong(), q.value(1).toLongLong()};
        }
        q.finish();
        // The DCERT type is required only when there are ticked rows, so an empty selection does
        // not end in an error.
        if (!modules.isEmpty()) {
            const qint64 dcert = AttestMetCode(session, d.Instelling, S("DCERT"), d.Toekenning);
            if (dcert < 0)
                Qumoutils::RaiseServerError(S("Studiebewijs met code 'DCERT' niet gevonden"));
            for (const auto& [ldID, lbID] : std::as_const(modules)) {
                // Looks up the institution again from the career line in the row; a line of
                // another institution is passed over without a message.
                if (InstellingVanLoopbaan(session, lbID) != d.Instelling)
                    continue;
                QSqlQuery al = session.Exec(S("SELECT COUNT(*) FROM GETUIGSCHRIFT WHERE GT_LOOPBAANMODULE_FK = :LD_ID"),
                                            {{S("LD_ID"), ldID}});
                if (al.next() && al.value(0).toInt() > 0)
                    continue;
                al.finish();
                // The career line and the module are copied from LOOPBAANMODULE itself, not from
                // the JOBDATA row. If the module line no longer exists, the select is empty and
                // nothing is inserted.
                session.Exec(S("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, "
                               "GT_REEKS, GT_TYPECLAUSULERING, GT_LOOPBAANMODULE_FK, GT_MODULE_FK, GT_FLAGS, "
                               "GT_VERANDERDDOOR, GT_VERANDERDOP) SELECT :GT_ID, LD_LOOPBAAN_FK, :AT_ID, :DATUM, 0, -1, "
                               "LD_ID, LD_MODULE_FK, 0, :QUMO_USER, :QUMO_NOW FROM LOOPBAANMODULE WHERE LD_ID = :LD_ID"),
                             {{S("GT_ID"), session.NextGeneratorValue(S("GEN_GETUIGSCHRIFT"))},
                              {S("AT_ID"), dcert},
                              {S("DATUM"), d.Toekenning},
                              {S("LD_ID"), ldID}});
                session.Exec(S("UPDATE LOOPBAANMODULE SET LD_FLAGS = LD_FLAGS | 1 WHERE LD_ID = :LD_ID"),
                             {{S("LD_ID"), ldID}});
            }
        }
    }
    // The certificate of the whole education.
    QString code;
    // Verpleegkunde takes precedence, so with it set the code is DGHBO even when Hoofdstructuur is
    // 311.
    if (d.Verpleegkunde)
        code = S("DGHBO");
    else if (d.Hoofdstructuur == 311)
        code = S("CERT");
    else if (d.Hoofdstructuur == 312)
        code = S("MCERT");
    const qint64 cert = code.isEmpty() ? -1 : AttestMetCode(session, d.Instelling, code, d.Toekenning);
    // Unlike a missing DCERT this is not an error: the job ends normally and the module
    // certificates already made remain.
    if (cert < 0 || d.Opleiding < 0)
        return TJobResult{};
    QString opleiding;
    {
        QSqlQuery q = session.Exec(S("SELECT MO_OMSCHRIJVING FROM MODULE WHERE MO_ID = :MO_ID"), {{S("MO_ID"), d.Opleiding}});
        if (q.next())
            opleiding = q.value(0).toString();
    }
    QSet<qint64> gedaan;
    for (const auto& [leerling, loopbaan] : std::as_const(leerlingen)) {
        // Only the first entry of a pupil counts, so his certificate is attached to the career
        // line of the first ticked row.
        if (gedaan.contains(leerling))
            continue;
        gedaan.insert(leerling);
        if (!AlleModules(session, leerling, d.Opleiding))
            continue;
        // A certificate of the education is recognised by an empty GT_LOOPBAANMODULE_FK, with the
        // education in GT_MODULE_FK. The search covers all career lines of the pupil, so one
        // issued on an earlier line also prevents a second.
        QSqlQuery al = session.Exec(S("SELECT COUNT(*) FROM GETUIGSCHRIFT JOIN LOOPBAAN ON LB_ID = GT_LOOPBAAN_FK "
                                      "JOIN INUIT ON IU_ID = LB_INUIT_FK WHERE IU_LEERLING_FK = :LL_ID "
                                      "AND GT_MODULE_FK = :OPL AND GT_LOOPBAANMODULE_FK IS NULL"),
                                    {{S("LL_ID"), leerling}, {S("OPL"), d.Opleiding}});
        if (al.next() && al.value(0).toInt() > 0)
            continue;
        al.finish();
        const qint64 gtID = session.NextGeneratorValue(S("GEN_GETUIGSCHRIFT"));
        // GT_LOOPBAANMODULE_FK is left out on purpose of the check above: it stays NULL, and
        // filling it would keep later runs from finding this certificate.
        session.Exec(S("INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_REEKS, "
                       "GT_TYPECLAUSULERING, GT_MODULE_FK, GT_FLAGS, GT_VERANDERDDOOR, GT_VERANDERDOP) VALUES (:GT_ID, "
                       ":LB_ID, :AT_ID, :DATUM, 0, -1, :OPL, 0, :QUMO_USER, :QUMO_NOW)"),
                     {{S("GT_ID"), gtID},
                      {S("LB_ID"), loopbaan},
                      {S("AT_ID"), cert},
                      {S("DATUM"), d.Toekenning},
                      {S("OPL"), d.Opleiding}});
        QSqlQuery ll = session.Exec(S("SELECT LL_NAAM, LL_VOORNAAM, KL_CODE FROM LOOPBAAN JOIN INUIT ON IU_ID = LB_INUIT_FK "
                                      "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
                                      "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
                                      "WHERE LB_ID = :LB_ID"),
                                    {{S("LB_ID"), loopbaan}});
        // The certificate has already been inserted at this point; only the result row is skipped.
        if (!ll.next())
            continue;
        const TParamValues rij{{S("J_INTEGER1"), leerling},
                               {S("J_INTEGER2"), loopbaan},
                               {S("J_INTEGER3"), gtID},
                               {S("J_TEXT1"), ll.value(0).toString().toUpper().left(50)},
                               {S("J_TEXT3"), ll.value(1).toString().toUpper().left(50)},
                               {S("J_SHORTTEXT1"), ll.value(2)},
                               {S("J_TEXT5"), opleiding.left(50)}};
        ll.finish();
        // Results get record type 2, so a later execution, which selects type 1, does not take
        // them for ticked modules. The single-pupil form writes no rows.
        if (!eenLeerling)
            session.InsertJobRow(JobDeliberatieModulair, jobID, 2, rij);
    }
    return TJobResult{};
}

} // namespace

namespace Modulairjobs {

void RegisterModulairJobs(TEmbeddedServer& server)
{
    // The screen's insert or delete right, checked by the handler.
    server.RegisterJobHandler(JobLeerlingModules, {.Execute = &ExecuteLeerlingModules, .RightsKey = S("*")});

    // The key is "*" because the right differs per pass and per form; PrepareDeliberatie and
    // ExecuteDeliberatie must therefore keep their own RequireRight calls.
    server.RegisterJobHandler(
        JobDeliberatieModulair,
        {.Prepare = &PrepareDeliberatie, .Execute = &ExecuteDeliberatie, .RightsKey = S("*")});
}

} // namespace Modulairjobs
