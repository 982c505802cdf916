#include "evaluation/Dienstverbandfunctiejobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace Dienstverbandfunctiejobs {

namespace {

constexpr auto cRightsKey = "TPersoneelFunctiePersonalisatieForm";

[[noreturn]] void OngeldigeData()
{
    Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobCopieerPersonalisatie});
}

qint64 FunctieVan(TEmbeddedSession& session, qint64 du)
{
    QSqlQuery q = session.Exec(S("SELECT DU_FUNCTIE_FK FROM DIENSTVERBANDFUNCTIE WHERE DU_ID = :ID"), {{S("ID"), du}});
    if (!q.next())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: de functie van het personeelslid met ID %d bestaat niet"),
                                    {JobCopieerPersonalisatie, du});
    return q.value(0).toLongLong();
}

QList<qint64> Lijnen(TEmbeddedSession& session, const QString& sql, qint64 id)
{
    QList<qint64> ids;
    QSqlQuery q = session.Exec(sql, {{S("ID"), id}});
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

// The definition's lines become the new function's own.
void KopieerDefinitie(TEmbeddedSession& session, const QVariant& key, const QVariantHash& before)
{
    if (!before.isEmpty())
        return;
    const qint64 du = key.toLongLong();
    const QList<qint64> lijnen =
        Lijnen(session,
               S("SELECT FBD_ID FROM FUNCTIEBESCHRIJVINGDETAIL JOIN DIENSTVERBANDFUNCTIE ON DU_FUNCTIE_FK = FBD_FUNCTIE_FK "
                 "WHERE DU_ID = :ID ORDER BY FBD_SECTIENIVEAU, FBD_ID"),
               du);
    for (qint64 lijn : lijnen)
        session.Exec(S("INSERT INTO DIENSTVERBANDFUNCTIEDETAIL (DUD_ID, DUD_DIENSTVERBANDFUNCTIE_FK, DUD_SECTIE_FKP, "
                       "DUD_SOURCE_FK, DUD_VOLGORDE, DUD_CODE, DUD_OMSCHRIJVING, DUD_TYPERECORD, DUD_FLAGS, "
                       "DUD_VERANDERDDOOR, DUD_VERANDERDOP) SELECT :ID, :DU, FBD_SECTIETYPE_FKP, FBD_ID, "
                       "FBD_SECTIENIVEAU, FBD_CODE, FBD_OMSCHRIJVING, FBD_TYPERECORD, 0, :QUMO_USER, :QUMO_NOW "
                       "FROM FUNCTIEBESCHRIJVINGDETAIL WHERE FBD_ID = :LIJN"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_DIENSTVERBANDFUNCTIEDETAIL"))},
                      {S("DU"), du},
                      {S("LIJN"), lijn}});
}

TJobResult CopieerPersonalisatie(TEmbeddedSession& session, int, const QVariant& jobData)
{
    session.RequireRight(S(cRightsKey), urEdit);
    const QVariantList data = jobData.toList();
    if (data.size() != 2)
        OngeldigeData();
    bool okVan = false;
    bool okNaar = false;
    const qint64 van = data.at(0).toLongLong(&okVan);
    const qint64 naar = data.at(1).toLongLong(&okNaar);
    if (!okVan || !okNaar || van == naar)
        OngeldigeData();
    if (FunctieVan(session, van) != FunctieVan(session, naar))
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: de functies hebben niet dezelfde functiebeschrijving"),
                                    {JobCopieerPersonalisatie});
    session.Exec(S("DELETE FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_DIENSTVERBANDFUNCTIE_FK = :ID"), {{S("ID"), naar}});
    const QList<qint64> lijnen =
        Lijnen(session,
               S("SELECT DUD_ID FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_DIENSTVERBANDFUNCTIE_FK = :ID "
                 "ORDER BY DUD_SECTIE_FKP, DUD_VOLGORDE, DUD_ID"),
               van);
    for (qint64 lijn : lijnen)
        session.Exec(S("INSERT INTO DIENSTVERBANDFUNCTIEDETAIL (DUD_ID, DUD_DIENSTVERBANDFUNCTIE_FK, DUD_SECTIE_FKP, "
                       "DUD_SOURCE_FK, DUD_VOLGORDE, DUD_CODE, DUD_OMSCHRIJVING, DUD_TYPERECORD, DUD_FLAGS, "
                       "DUD_VERANDERDDOOR, DUD_VERANDERDOP) SELECT :ID, :NAAR, DUD_SECTIE_FKP, DUD_SOURCE_FK, "
                       "DUD_VOLGORDE, DUD_CODE, DUD_OMSCHRIJVING, DUD_TYPERECORD, DUD_FLAGS, :QUMO_USER, :QUMO_NOW "
                       "FROM DIENSTVERBANDFUNCTIEDETAIL WHERE DUD_ID = :LIJN"),
                     {{S("ID"), session.NextGeneratorValue(S("GEN_DIENSTVERBANDFUNCTIEDETAIL"))},
                      {S("NAAR"), naar},
                      {S("LIJN"), lijn}});
    return {};
}

} // namespace

void RegisterDienstverbandfunctieJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobCopieerPersonalisatie,
                              {
                                  .Execute = &CopieerPersonalisatie,
                                  .Clean = [](TEmbeddedSession&, int, const QVariant&) {},
                                  .RightsKey = S(cRightsKey),
                              });
    server.RegisterWriteGuard(S("DIENSTVERBANDFUNCTIE"), &KopieerDefinitie);
}

} // namespace Dienstverbandfunctiejobs
