/*
 * Prepares one job row for each institution where a staff member has an assignment on a given
 * date. Voorbereiden checks the data, clears the rows of the job id, lists the institutions and
 * then uses EnigeRij three times per institution to look up the values to propose. A value is
 * proposed only when its query finds exactly one row; otherwise its columns are left out of the
 * insert.
 */
#include "staff/Doalleinstellingenjob.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Doalleinstellingenjob;

constexpr auto cRightsKey = "TDOMeldenAlleInstellingenForm";

// The only row the query gives for the institution, or nothing when it
// gives none or several.
QVariantList EnigeRij(TEmbeddedSession& session, const QString& sql, int isID, const char* type = nullptr)
{
    TParamValues params{{S("IS_ID"), isID}};
    // Bound only for the contact queries; the query for the main structure has no TYPECP
    // placeholder.
    if (type)
        params.append({S("TYPECP"), S(type)});
    QSqlQuery q = session.Exec(sql, params);
    if (!q.next())
        return {};
    // Copied before the next step moves the query off this row. Four columns are always read, so
    // each query passed in must select four, padded with NULL where needed.
    QVariantList row;
    for (int i = 0; i < 4; ++i)
        row << q.value(i);
    // A second row means the choice is ambiguous, and the caller then gets the same empty list as
    // for no row.
    return q.next() ? QVariantList() : row;
}

void Voorbereiden(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() < 2)
        Builtinjobs::RaiseBadJobData(JobDOAlleInstellingen);
    const int psID = Builtinjobs::JobInt(data, 0, JobDOAlleInstellingen);
    const QDate datum = Builtinjobs::DateOf(data.at(1));
    if (!datum.isValid())
        Builtinjobs::RaiseBadJobData(JobDOAlleInstellingen);
    // Done after the checks, so bad job data leaves the rows of an earlier run standing.
    Builtinjobs::ClearJobRows(session, JobDOAlleInstellingen, jobID);
    // DISTINCT reduces several assignments in one institution to a single row. Null dates count as
    // open, and the LEFT JOIN keeps institutions without a school, whose number is then empty.
    QSqlQuery inst = session.Exec(
        S("SELECT DISTINCT IS_ID, IS_CODE, SC_INSTELLINGSNUMMER, IS_NAAMGEBRUIKER FROM OPDRACHT "
          "JOIN DIENSTVERBAND ON DV_ID = OP_DIENSTVERBAND_FK "
          "JOIN INSTELLING ON IS_ID = DV_INSTELLING_FK "
          "LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK "
          "WHERE OP_PERSONEEL_FK = :PS_ID AND (OP_BEGINDATUM IS NULL OR OP_BEGINDATUM <= :DATUM) "
          "  AND (OP_EINDDATUM IS NULL OR OP_EINDDATUM >= :DATUM) "
          "ORDER BY IS_CODE, IS_ID"),
        {{S("PS_ID"), psID}, {S("DATUM"), datum}});
    QList<QVariantList> instellingen;
    while (inst.next())
        instellingen << QVariantList{inst.value(0), inst.value(1), inst.value(2), inst.value(3)};
    const QString contactSql = S("SELECT IC_ID, IC_PERSONEEL_FK, IC_NAAM, IC_VOORNAAM FROM INSTELLINGCP "
                                 "JOIN PARMTAB TP ON TP.P_ID = IC_TYPE_FKP "
                                 "WHERE IC_INSTELLING_FK = :IS_ID AND TP.P_CODE = :TYPECP");
    for (const QVariantList& is : std::as_const(instellingen)) {
        const int isID = is.at(0).toInt();
        // These columns are always filled; the proposals are appended below only if found. Longer
        // texts are cut to 10 or 80 characters.
        TParamValues row{{S("J_BOOLEAN1"), S("+")},
                         {S("J_INTEGER1"), isID},
                         {S("J_SHORTTEXT1"), is.at(1).toString().left(10)},
                         {S("J_SHORTTEXT2"), is.at(2).toString().left(10)},
                         {S("J_LONGTEXT1"), is.at(3).toString().left(80)}};
        const QVariantList hoof = EnigeRij(
            session,
            S("SELECT IP_ID, NULL, NULL, NULL FROM INSTELLINGPARMTAB WHERE IP_INSTELLING_FK = :IS_ID AND IP_TYPE = 'HOOF'"),
            isID);
        if (!hoof.isEmpty())
            row.append({S("J_INTEGER2"), hoof.at(0)});
        const QVariantList contact = EnigeRij(session, contactSql, isID, "EDIS");
        if (!contact.isEmpty()) {
            row.append({S("J_INTEGER3"), contact.at(0)});
            // Column 3 is the first name and column 2 the name. Trimming removes the loose space
            // when one of them is missing.
            row.append({S("J_LONGTEXT2"), (contact.at(3).toString() + S(" ") + contact.at(2).toString()).trimmed()});
        }
        const QVariantList handtekening = EnigeRij(session, contactSql, isID, "VOLMIM");
        if (!handtekening.isEmpty()) {
            row.append({S("J_INTEGER4"), handtekening.at(0)});
            // A signatory who is not linked to a staff member is still proposed by name, without
            // J_INTEGER5.
            if (!handtekening.at(1).isNull())
                row.append({S("J_INTEGER5"), handtekening.at(1)});
            row.append({S("J_LONGTEXT3"),
                        (handtekening.at(3).toString() + S(" ") + handtekening.at(2).toString()).trimmed()});
            row.append({S("J_TEXT1"), handtekening.at(2).toString().left(50)});
            row.append({S("J_TEXT2"), handtekening.at(3).toString().left(50)});
        }
        session.InsertJobRow(JobDOAlleInstellingen, jobID, 0, row);
    }
}

} // namespace

namespace Doalleinstellingenjob {

void RegisterDOAlleInstellingenJob(TEmbeddedServer& server)
{
    // Only Prepare is registered for the work, as the job has no execute step. Clean leaves the
    // rows alone; a new run with the same id clears them.
    server.RegisterJobHandler(JobDOAlleInstellingen,
                              {
                                  .Prepare = &Voorbereiden,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = QString::fromLatin1(cRightsKey),
                              });
}

} // namespace Doalleinstellingenjob
