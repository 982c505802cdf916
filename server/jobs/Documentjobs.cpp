/*
 * Stores, reads and deletes the documents of the cabinets. A document is spread over two tables,
 * its record in DOCUMENTEN and its bytes in DOCUMENTINHOUD, and either may exist without the
 * other. Each handler first works out which cabinet the document belongs to, then checks the
 * user's rights on that cabinet, and only then touches the document. Errors are raised, so a
 * failed check ends the job before its first write.
 */
#include "Documentjobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>

#include <utility>

using Qumoutils::RaiseServerError;

namespace {

// Bits that are added up in GR_RECHTEN: a value of 5 means fetch and change.
enum : int { rFetch = 1, rAdd = 2, rChange = 4, rDelete = 8 };

struct TKastInfo
{
    int ID = -1;
    QString Code;
};

// Raises for an unknown cabinet, so callers can rely on a real id and code.
TKastInfo FindKast(TEmbeddedSession& session, const QVariant& kastID)
{
    QSqlQuery q = session.Exec(QStringLiteral("SELECT K_ID, K_CODE FROM KAST WHERE K_ID = :K_ID"),
                               {{QStringLiteral("K_ID"), kastID}});
    if (!q.next())
        RaiseServerError(QStringLiteral("De kast %s bestaat niet"), {kastID.toString()});
    return {q.value(0).toInt(), q.value(1).toString()};
}

// Returns the sum of the rights bits. A user without a row for this cabinet gets 0, which means no
// rights at all.
int KastRights(TEmbeddedSession& session, const TKastInfo& kast)
{
    if (session.IsAdministrator())
        return rFetch | rAdd | rChange | rDelete;
    QSqlQuery q = session.Exec(
        QStringLiteral("SELECT GR_RECHTEN FROM GEBRUIKERRECHT WHERE GR_GB_FK = :GB AND GR_SLEUTEL = :SLEUTEL"),
        {{QStringLiteral("GB"), session.UserID()}, {QStringLiteral("SLEUTEL"), QStringLiteral("KAST:") + kast.Code}});
    return q.next() ? q.value(0).toInt() : 0;
}

// Raises unless the user has at least one of the rights bits on the cabinet.
void RequireRight(TEmbeddedSession& session, const TKastInfo& kast, int anyOf, const QString& what)
{
    // One matching bit is enough. With anyOf 6 (add or change), a user holding 4 passes, and a
    // user holding only 1 is refused.
    if ((KastRights(session, kast) & anyOf) == 0)
        RaiseServerError(QStringLiteral("Onvoldoende rechten om %s in de kast %s"), {what, kast.Code});
}

// Guarantees at least count entries, so that the handlers can use at() freely. Longer lists are
// accepted.
QVariantList Data(const QVariant& jobData, int count)
{
    QVariantList list = jobData.toList();
    if (list.size() < count)
        RaiseServerError(QStringLiteral("Onvolledige gegevens voor een job van de documentenkast"));
    return list;
}

// The cabinet a document (or its contents) belongs to; -1 when unknown.
int DocumentKast(TEmbeddedSession& session, qint64 documentID)
{
    QSqlQuery q = session.Exec(QStringLiteral("SELECT D_KAST_FK FROM DOCUMENTEN WHERE D_ID = :ID"),
                               {{QStringLiteral("ID"), documentID}});
    if (q.next())
        return q.value(0).toInt();
    // Without a record, the contents still tell the cabinet. This covers contents stored ahead of
    // their record and contents left behind when only the record was deleted.
    QSqlQuery c = session.Exec(QStringLiteral("SELECT DI_KAST_FK FROM DOCUMENTINHOUD WHERE DI_DOCUMENT_ID = :ID"),
                               {{QStringLiteral("ID"), documentID}});
    return c.next() ? c.value(0).toInt() : -1;
}

// Looks at the record alone. DocumentKast cannot replace it, since that also answers for a
// document that has only contents.
bool DocumentExists(TEmbeddedSession& session, qint64 documentID)
{
    QSqlQuery q = session.Exec(QStringLiteral("SELECT 1 FROM DOCUMENTEN WHERE D_ID = :ID"),
                               {{QStringLiteral("ID"), documentID}});
    return q.next();
}

// Writes a time as text of fixed form, with 8:15 as 08:15:00.000. A missing or unreadable time
// gives a null string.
QString Stamp(const QVariant& value)
{
    const QDateTime dt = value.toDateTime();
    return dt.isValid() ? dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) : QString();
}

// The document the data names first and the cabinet it names second: the
// document needs an id, and one already in a cabinet stays in that one.
std::pair<qint64, TKastInfo> DocumentEnKast(TEmbeddedSession& session, const QVariantList& d)
{
    // Text that is not a number converts to 0 and is refused here as well.
    const qint64 id = d.at(0).toLongLong();
    if (id <= 0)
        RaiseServerError(QStringLiteral("Een document heeft een id nodig"));
    const TKastInfo kast = FindKast(session, d.at(1));
    // A result of -1 means the id is new, and any existing cabinet will do. A document in cabinet
    // 3 is accepted with cabinet 3 and refused with cabinet 4.
    const int current = DocumentKast(session, id);
    if (current != -1 && current != kast.ID)
        RaiseServerError(QStringLiteral("Het document %d hoort bij een andere kast"), {id});
    return {id, kast};
}

// Inserts or updates the record, depending on whether it exists. That same answer also selects the
// right that is needed, so it has to be known before the check.
TJobResult SaveDocument(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList d = Data(jobData, 12);
    const auto [id, kast] = DocumentEnKast(session, d);
    const bool exists = DocumentExists(session, id);
    RequireRight(session, kast, exists ? (rAdd | rChange) : rAdd,
                 exists ? QStringLiteral("een document te wijzigen") : QStringLiteral("een document toe te voegen"));
    // Texts that are too long are cut off without an error, for example a name after 255
    // characters. Both statements below share these values.
    const TParamValues values = {
        {QStringLiteral("D_ID"), id},
        {QStringLiteral("D_KAST_FK"), kast.ID},
        {QStringLiteral("D_BRON_FK"), d.at(2)},
        {QStringLiteral("D_NAAM"), d.at(3).toString().left(255)},
        {QStringLiteral("D_ORIGINELENAAM"), d.at(4).toString().left(80)},
        {QStringLiteral("D_OPSLAGNAAM"), d.at(5).toString().left(80)},
        {QStringLiteral("D_OMSCHRIJVING"), d.at(6).toString().left(80)},
        {QStringLiteral("D_REFERENTIE1"), d.at(7).toString().left(80)},
        {QStringLiteral("D_REFERENTIE2"), d.at(8).toString().left(160)},
        {QStringLiteral("D_AANGEMAAKTDOOR"), d.at(9)},
        {QStringLiteral("D_AANGEMAAKTOP"), Stamp(d.at(10))},
        {QStringLiteral("D_LAATSTEWIJZIGING"), Stamp(d.at(11))},
    };
    if (exists) {
        // The cabinet, the creator and the creation time are not in the update, so a change leaves
        // them as they were first stored.
        session.Exec(QStringLiteral("UPDATE DOCUMENTEN SET D_BRON_FK = :D_BRON_FK, D_NAAM = :D_NAAM, "
                                    "D_ORIGINELENAAM = :D_ORIGINELENAAM, D_OPSLAGNAAM = :D_OPSLAGNAAM, "
                                    "D_OMSCHRIJVING = :D_OMSCHRIJVING, D_REFERENTIE1 = :D_REFERENTIE1, "
                                    "D_REFERENTIE2 = :D_REFERENTIE2, D_LAATSTEWIJZIGING = :D_LAATSTEWIJZIGING, "
                                    "D_VERANDERDDOOR = :QUMO_USER WHERE D_ID = :D_ID"),
                     values);
    } else {
        session.Exec(QStringLiteral("INSERT INTO DOCUMENTEN (D_ID, D_KAST_FK, D_BRON_FK, D_NAAM, D_ORIGINELENAAM, "
                                    "D_OPSLAGNAAM, D_OMSCHRIJVING, D_REFERENTIE1, D_REFERENTIE2, D_AANGEMAAKTDOOR, "
                                    "D_AANGEMAAKTOP, D_VERANDERDDOOR, D_LAATSTEWIJZIGING) VALUES (:D_ID, :D_KAST_FK, "
                                    ":D_BRON_FK, :D_NAAM, :D_ORIGINELENAAM, :D_OPSLAGNAAM, :D_OMSCHRIJVING, "
                                    ":D_REFERENTIE1, :D_REFERENTIE2, :D_AANGEMAAKTDOOR, :D_AANGEMAAKTOP, :QUMO_USER, "
                                    ":D_LAATSTEWIJZIGING)"),
                     values);
    }
    return {};
}

// Stores the bytes, replacing any contents the document already had. The add right is enough for
// replacing too.
TJobResult PutContents(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList d = Data(jobData, 3);
    const auto [id, kast] = DocumentEnKast(session, d);
    RequireRight(session, kast, rAdd, QStringLiteral("een document in de kast te zetten"));
    const QByteArray bytes = d.at(2).toByteArray();
    // DI_DOCUMENT_ID holds one row per document, so a second store updates that row. The cabinet
    // is left out of the update because DocumentEnKast has already refused a different one. A null
    // byte array is turned into an empty one, so a document of zero bytes has empty contents and
    // not NULL.
    session.Exec(QStringLiteral("INSERT INTO DOCUMENTINHOUD (DI_DOCUMENT_ID, DI_KAST_FK, DI_DATA, DI_VERANDERDDOOR, "
                                "DI_VERANDERDOP) VALUES (:ID, :KAST, :DATA, :QUMO_USER, :QUMO_NOW) "
                                "ON CONFLICT (DI_DOCUMENT_ID) DO UPDATE SET DI_DATA = excluded.DI_DATA, "
                                "DI_VERANDERDDOOR = excluded.DI_VERANDERDDOOR, DI_VERANDERDOP = excluded.DI_VERANDERDOP"),
                 {{QStringLiteral("ID"), id},
                  {QStringLiteral("KAST"), kast.ID},
                  {QStringLiteral("DATA"), bytes.isNull() ? QByteArray("") : bytes}});
    return {};
}

TJobResult GetContents(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList d = Data(jobData, 1);
    const qint64 id = d.at(0).toLongLong();
    // The cabinet comes from the database and not from the job data, so the rights are checked on
    // the cabinet that really holds the document.
    const int kastID = DocumentKast(session, id);
    if (kastID == -1)
        RaiseServerError(QStringLiteral("Het document %d bestaat niet"), {id});
    RequireRight(session, FindKast(session, kastID), rFetch, QStringLiteral("een document te halen uit"));
    QSqlQuery q = session.Exec(QStringLiteral("SELECT DI_DATA FROM DOCUMENTINHOUD WHERE DI_DOCUMENT_ID = :ID"),
                               {{QStringLiteral("ID"), id}});
    if (!q.next())
        RaiseServerError(QStringLiteral("Het document %d heeft geen inhoud in de kast"), {id});
    // The result is text, so the bytes are sent as base64, which is plain ASCII and passes through
    // fromLatin1 unchanged. Three bytes become four characters. Empty contents give an empty text,
    // whereas a missing row raised the error above.
    return {QString::fromLatin1(q.value(0).toByteArray().toBase64()), 0};
}

TJobResult DeleteDocument(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList d = Data(jobData, 2);
    const qint64 id = d.at(0).toLongLong();
    // Must come before the deletes, since the cabinet is found through the rows they remove.
    const int kastID = DocumentKast(session, id);
    if (kastID == -1)
        RaiseServerError(QStringLiteral("Het document %d bestaat niet"), {id});
    RequireRight(session, FindKast(session, kastID), rDelete, QStringLiteral("een document te verwijderen uit"));
    session.Exec(QStringLiteral("DELETE FROM DOCUMENTEN WHERE D_ID = :ID"), {{QStringLiteral("ID"), id}});
    // Without this flag the contents stay, and GetContents can still return them because
    // DocumentKast falls back on their cabinet.
    if (d.at(1).toBool())
        session.Exec(QStringLiteral("DELETE FROM DOCUMENTINHOUD WHERE DI_DOCUMENT_ID = :ID"), {{QStringLiteral("ID"), id}});
    return {};
}

void Register(TEmbeddedServer& server, int job, TServerJobHandler::TExecute execute)
{
    // The handlers check the rights on the cabinet themselves.
    server.RegisterJobHandler(job, {.Execute = std::move(execute), .RightsKey = QStringLiteral("*")});
}

} // namespace

namespace Documentjobs {

// The jobs only have an execute step; nothing is prepared or cleaned up.
void RegisterDocumentJobs(TEmbeddedServer& server)
{
    Register(server, JobSaveDocument, &SaveDocument);
    Register(server, JobPutContents, &PutContents);
    Register(server, JobGetContents, &GetContents);
    Register(server, JobDeleteDocument, &DeleteDocument);
}

} // namespace Documentjobs
