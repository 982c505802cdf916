#include "Dkoklasjobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QSqlQuery>

namespace Dkoklasjobs {

namespace {

constexpr auto cKlasRights = "TDKOKlasNDForm|TDKOKlasForm";
constexpr auto cVakkengroepenRights = "TDKOVakkenGroepenForm";

struct TKlas
{
    QVariant Titularis;
    QVariant IngVak;
    QVariant OffVak;
    QVariant MaxLeraar;
    QVariant MaxJury;
    QVariant Frequentie;
    QVariant Lestijden;
    QVariant Vestigingsplaats;
};

TKlas LeesKlas(TEmbeddedSession& session, qint64 klas)
{
    QSqlQuery q = session.Exec(
        S("SELECT KL_TITULARIS_FK, KL_PUNTENMAX, KL_JURYMAX, KL_FREQUENTIE_FKP, KL_LESTIJDEN, KL_VESTIGINGSPLAATS_FK, "
          "IV_ID, IV_OFFICIEELVAK_FK FROM KLAS "
          "LEFT JOIN KLASINGVAK ON KIV_ID = (SELECT MIN(K2.KIV_ID) FROM KLASINGVAK K2 WHERE K2.KIV_KLAS_FK = KL_ID) "
          "LEFT JOIN INGERICHTVAK ON IV_ID = KIV_INGVAK_FK WHERE KL_ID = :KL"),
        {{S("KL"), klas}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Klas %d bestaat niet."), {int(klas)});
    TKlas result;
    result.Titularis = q.value(0);
    result.MaxLeraar = q.value(1);
    result.MaxJury = q.value(2);
    result.Frequentie = q.value(3);
    result.Lestijden = q.value(4);
    result.Vestigingsplaats = q.value(5);
    result.IngVak = q.value(6);
    result.OffVak = q.value(7);
    return result;
}

TJobResult LeerlingVakken(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
    session.RequireRight(S(cKlasRights), urEdit);
    bool ok = false;
    const qint64 klasID = data.at(0).toLongLong(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
    const int opties = data.at(2).toInt(&ok);
    if (!ok)
        Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
    const QList<qint64> opleidingen = IdsUitTekst(data.at(1).toString());
    const TKlas klas = LeesKlas(session, klasID);

    // The columns of the course line each bit sets, with the class's value.
    QStringList sets;
    TParamValues waarden;
    const auto zet = [&](int bit, const char* kolom, const char* naam, const QVariant& waarde) {
        if ((opties & bit) == 0)
            return;
        sets << S("%1 = :%2").arg(S(kolom), S(naam));
        waarden.append({S(naam), waarde});
    };
    zet(kvLeerkracht, "DKB_LEERKRACHT_FK", "PS", klas.Titularis);
    zet(kvVak, "DKB_INGERICHTVAK_FK", "IV", klas.IngVak);
    zet(kvVak, "DKB_OFFICIEELVAK_FK", "OV", klas.OffVak);
    zet(kvMaxLeraar, "DKB_MAXLERAAR", "ML", klas.MaxLeraar);
    zet(kvMaxJury, "DKB_MAXJURY", "MJ", klas.MaxJury);
    zet(kvFrequentie, "DKB_FREQUENTIE_FKP", "FR", klas.Frequentie);
    zet(kvLestijden, "DKB_LESTIJDEN", "LT", klas.Lestijden);
    zet(kvVestigingsplaats, "DKB_VESTIGINGSPLAATS_FK", "VP", klas.Vestigingsplaats);
    const bool fiches = (opties & kvLeerkracht) != 0 && (opties & kvEvaluatiefiches) != 0 && !klas.IngVak.isNull()
                        && !klas.Titularis.isNull();
    for (const qint64 dkv : opleidingen) {
        if (!sets.isEmpty()) {
            TParamValues params = waarden;
            params.append({S("DKV"), dkv});
            params.append({S("KL"), klasID});
            session.Exec(S("UPDATE DKOLOOPBAAN SET %1, DKB_VERANDERDDOOR = :QUMO_USER, DKB_VERANDERDOP = :QUMO_NOW "
                           "WHERE DKB_DKOVERIFICATIE_FK = :DKV AND DKB_KLAS_FK = :KL")
                             .arg(sets.join(S(", "))),
                         params);
        }
        if (fiches)
            session.Exec(S("UPDATE DKOEVALUATIEFICHE SET DEF_LEERKRACHT_FK = :PS, DEF_VERANDERDDOOR = :QUMO_USER, "
                           "DEF_VERANDERDOP = :QUMO_NOW WHERE DEF_DKOVERIFICATIE_FK = :DKV AND "
                           "DEF_INGERICHTVAK_FK = :IV"),
                         {{S("PS"), klas.Titularis}, {S("DKV"), dkv},
                          {S("IV"), klas.IngVak}});
    }
    return {};
}

TJobResult UpdateVakkengroepen(TEmbeddedSession& session, int, const QVariant&)
{
    session.RequireRight(S(cVakkengroepenRights), urEdit);
    QSqlQuery groepen = session.Exec(
        S("SELECT ODG_GROEPCODE, MAX(ODG_GROEPOMSCHRIJVING) FROM OFFDKOVAKKENGROEP GROUP BY ODG_GROEPCODE "
          "ORDER BY ODG_GROEPCODE"));
    QList<std::pair<QString, QString>> lijst;
    while (groepen.next())
        lijst.append({groepen.value(0).toString(), groepen.value(1).toString()});
    for (const auto& [code, omschrijving] : std::as_const(lijst)) {
        QSqlQuery bestaand =
            session.Exec(S("SELECT DVG_ID FROM DKOVAKKENGROEP WHERE DVG_CODE = :CODE"), {{S("CODE"), code}});
        qint64 groep = 0;
        if (bestaand.next()) {
            groep = bestaand.value(0).toLongLong();
            session.Exec(S("UPDATE DKOVAKKENGROEP SET DVG_OMSCHRIJVING = :OMS, DVG_VERANDERDDOOR = :QUMO_USER, "
                           "DVG_VERANDERDOP = :QUMO_NOW WHERE DVG_ID = :ID"),
                         {{S("OMS"), omschrijving}, {S("ID"), groep}});
        } else {
            groep = session.NextGeneratorValue(S("GEN_DKOVAKKENGROEP"));
            session.Exec(S("INSERT INTO DKOVAKKENGROEP (DVG_ID, DVG_CODE, DVG_OMSCHRIJVING, DVG_VERANDERDDOOR, "
                           "DVG_VERANDERDOP) VALUES (:ID, :CODE, :OMS, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), groep}, {S("CODE"), code}, {S("OMS"), omschrijving}});
        }
        session.Exec(S("DELETE FROM DKOVAKKENGROEPDETAIL WHERE DVD_DKOVAKKENGROEP_FK = :ID"), {{S("ID"), groep}});
        QSqlQuery vakken = session.Exec(
            S("SELECT DISTINCT OV_ID FROM OFFDKOVAKKENGROEP JOIN OFFICIEELVAK ON OV_CODE = ODG_VAKCODE "
              "WHERE ODG_GROEPCODE = :CODE AND OV_HOOFDSTRUCTUUR = '316' ORDER BY OV_ID"),
            {{S("CODE"), code}});
        QList<qint64> ids;
        while (vakken.next())
            ids << vakken.value(0).toLongLong();
        for (const qint64 vak : std::as_const(ids))
            session.Exec(S("INSERT INTO DKOVAKKENGROEPDETAIL (DVD_ID, DVD_DKOVAKKENGROEP_FK, DVD_OFFICIEELVAK_FK, "
                           "DVD_VERANDERDDOOR, DVD_VERANDERDOP) VALUES (:ID, :GROEP, :VAK, :QUMO_USER, :QUMO_NOW)"),
                         {{S("ID"), session.NextGeneratorValue(S("GEN_DKOVAKKENGROEPDETAIL"))},
                          {S("GROEP"), groep},
                          {S("VAK"), vak}});
    }
    return {};
}

} // namespace

QList<qint64> IdsUitTekst(const QString& tekst)
{
    QList<qint64> ids;
    for (const QString& deel : tekst.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = deel.trimmed().toLongLong(&ok);
        if (!ok)
            Builtinjobs::RaiseBadJobData(JobDKOLeerlingVakken);
        ids << id;
    }
    return ids;
}

void RegisterDkoklasJobs(TEmbeddedServer& server)
{
    // The handlers check the rights of the screens that run them.
    TServerJobHandler vakken;
    vakken.Execute = &LeerlingVakken;
    vakken.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    vakken.RightsKey = S("*");
    vakken.RunsWithoutJobID = true;
    server.RegisterJobHandler(JobDKOLeerlingVakken, std::move(vakken));

    TServerJobHandler groepen;
    groepen.Execute = &UpdateVakkengroepen;
    groepen.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
    groepen.RightsKey = S("*");
    groepen.RunsWithoutJobID = true;
    server.RegisterJobHandler(JobUpdateDKOVakkengroepen, std::move(groepen));
}

} // namespace Dkoklasjobs
