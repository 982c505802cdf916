#include "Dimonacredentialjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "net/Qumoauthcomn.h"
#include "net/Secrets.h"
#include "rtl/Literal.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Dimonacredentialjobs;

constexpr auto cKeyName = "Dimona";
constexpr int cKeyBits = 2048;

void EnsureKeyPair(TEmbeddedSession& session)
{
    QSqlQuery q = session.Exec(S("SELECT 1 FROM SERVERSLEUTEL WHERE SSL_NAAM = :NAAM"), {{S("NAAM"), S(cKeyName)}});
    if (q.next())
        return;
    QString privateKey;
    QString publicKey;
    TQumoAuthComn::GenerateKeyPair(cKeyBits, privateKey, publicKey);
    session.Exec(S("INSERT INTO SERVERSLEUTEL (SSL_NAAM, SSL_PRIVATEKEY, SSL_PUBLICKEY, SSL_VERANDERDOP) "
                   "VALUES (:NAAM, :PRIV, :PUB, :QUMO_NOW)"),
                 {{S("NAAM"), S(cKeyName)}, {S("PRIV"), Secrets::Seal(privateKey)}, {S("PUB"), publicKey}});
}

void Prepare(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (!(data.isEmpty() ? jobData.toInt() == 0 : (data.size() == 1 && data.at(0).toInt() == 0)))
        Builtinjobs::RaiseBadJobData(JobDimonaCredentials);
    session.InsertJobRow(JobDimonaCredentials, jobID, 0, {{S("J_MEMO"), PublicKey(session)}});
}

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 3)
        Builtinjobs::RaiseBadJobData(JobDimonaCredentials);
    const QString cipher = data.at(0).toString();
    const QString fileName = data.at(2).toString();
    if (cipher.isEmpty() || !fileName.startsWith(S("Dimona_")) || !fileName.endsWith(S(".dat"))
        || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        Builtinjobs::RaiseBadJobData(JobDimonaCredentials);
    const TParamValues params{{S("NAAM"), fileName}, {S("DATA"), cipher.toLatin1()}};
    QSqlQuery update = session.Exec(
        S("UPDATE FILEDATA SET FD_DATA = :DATA, FD_VERANDERDDOOR = :QUMO_USER, FD_VERANDERDOP = :QUMO_NOW "
          "WHERE FD_NAAM = :NAAM"),
        params);
    if (update.numRowsAffected() <= 0)
        session.Exec(S("INSERT INTO FILEDATA (FD_NAAM, FD_DATA, FD_VERANDERDDOOR, FD_VERANDERDOP) "
                       "VALUES (:NAAM, :DATA, :QUMO_USER, :QUMO_NOW)"),
                     params);
    return {};
}

} // namespace

namespace Dimonacredentialjobs {

QString PublicKey(TEmbeddedSession& session)
{
    EnsureKeyPair(session);
    QSqlQuery q = session.Exec(S("SELECT SSL_PUBLICKEY FROM SERVERSLEUTEL WHERE SSL_NAAM = :NAAM"),
                               {{S("NAAM"), S(cKeyName)}});
    if (!q.next())
        Qumoutils::RaiseQumoError(S("De sleutel van de server ontbreekt"));
    return q.value(0).toString();
}

QString PrivateKey(TEmbeddedSession& session)
{
    QSqlQuery q = session.Exec(S("SELECT SSL_PRIVATEKEY FROM SERVERSLEUTEL WHERE SSL_NAAM = :NAAM"),
                               {{S("NAAM"), S(cKeyName)}});
    if (!q.next())
        Qumoutils::RaiseQumoError(S("De sleutel van de server ontbreekt"));
    return Secrets::Open(q.value(0).toString());
}

void RegisterDimonaCredentialJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobDimonaCredentials,
                              {.Prepare = &Prepare, .Execute = &Execute, .RightsKey = S("TIMFicheForm")});
}

} // namespace Dimonacredentialjobs
