#include "platforms/Bingeljobs.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Bingeljobs::JobBingelSynchronisatie;

constexpr auto cRightsKey = "TBingelControleForm";

enum TControle { tcInstelling = 1, tcKlas = 2, tcLeerling = 3 };
enum TMelding { tmRood = 1, tmOranje = 2, tmGeel = 3, tmGroen = 4 };

struct TRun
{
    TEmbeddedSession& Session;
    int JobID;
    int Instelling;
    QDate Datum;

    void Melding(TControle controle, TMelding melding, const QString& check, const QString& code,
                 const QString& tekst, int leerling = -1)
    {
        Session.InsertJobRow(JobBingelSynchronisatie, JobID, 0,
                             {{S("J_DATE1"), Datum},
                              {S("J_INTEGER1"), Instelling},
                              {S("J_INTEGER2"), int(controle)},
                              {S("J_INTEGER3"), int(melding)},
                              {S("J_INTEGER4"), leerling},
                              {S("J_EXTRALONGTEXT1"), check},
                              {S("J_EXTRALONGTEXT2"), code.left(255)},
                              {S("J_MEMO"), tekst}});
    }
};

void Instellingscontrole(TRun& run)
{
    QSqlQuery is = run.Session.Exec(S("SELECT IS_CODE, SC_INSTELLINGSNUMMER FROM INSTELLING "
                                      "LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK WHERE IS_ID = :IS_ID"),
                                    {{S("IS_ID"), run.Instelling}});
    if (!is.next())
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: de instelling met ID %d bestaat niet"),
                                    {JobBingelSynchronisatie, run.Instelling});
    const QString code = is.value(0).toString();
    if (is.value(1).toString().trimmed().isEmpty())
        run.Melding(tcInstelling, tmRood, S("Instellingsnummer"), code,
                    S("De instelling heeft geen instellingsnummer; ze kan niet gesynchroniseerd worden."));
    else
        run.Melding(tcInstelling, tmGroen, S("Instellingsnummer"), code, S("Het instellingsnummer is ingevuld."));
    run.Melding(tcInstelling, tmRood, S("Synchronisatie"), code,
                S("Synchronisatie met het Bingel platform is niet beschikbaar op deze server; "
                  "deze controle toont wat de gegevens van de school zelf tonen."));
}

void Klascontrole(TRun& run)
{
    // The classes of the running school year without a pupil today.
    QSqlQuery klassen = run.Session.Exec(
        S("SELECT KL_CODE, "
          "(SELECT COUNT(*) FROM LOOPBAAN JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
          "  WHERE KG_KLAS_FK = KL_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM) "
          "FROM KLAS JOIN SCHOOLJAAR ON SJ_ID = KL_SCHOOLJAAR_FK "
          "WHERE KL_INSTELLING_FK = :IS_ID AND SJ_GELDIGVAN <= :DATUM AND SJ_GELDIGTOT >= :DATUM ORDER BY KL_CODE"),
        {{S("IS_ID"), run.Instelling}, {S("DATUM"), run.Datum}});
    QList<std::pair<QString, int>> rijen;
    while (klassen.next())
        rijen.append({klassen.value(0).toString(), klassen.value(1).toInt()});
    for (const auto& [code, leerlingen] : rijen) {
        if (leerlingen == 0)
            run.Melding(tcKlas, tmGeel, S("Leerlingen in klas"), code, S("De klas heeft geen leerlingen."));
        else
            run.Melding(tcKlas, tmGroen, S("Leerlingen in klas"), code,
                        S("De klas heeft %1 leerling(en).").arg(leerlingen));
    }
}

void Leerlingcontrole(TRun& run)
{
    // Pupils of the institution today who share name, first name and date
    // of birth with another one: the platform knows only one of them.
    QSqlQuery dubbel = run.Session.Exec(
        S("SELECT DISTINCT L.LL_ID, L.LL_NAAM, L.LL_VOORNAAM FROM LEERLING L "
          "JOIN INUIT I ON I.IU_LEERLING_FK = L.LL_ID "
          "JOIN LOOPBAAN B ON B.LB_INUIT_FK = I.IU_ID "
          "JOIN KLASGROEP G ON G.KG_ID = B.LB_KLASGROEP_FK JOIN KLAS K ON K.KL_ID = G.KG_KLAS_FK "
          "WHERE K.KL_INSTELLING_FK = :IS_ID AND B.LB_VAN <= :DATUM AND B.LB_TOT >= :DATUM "
          "AND EXISTS (SELECT 1 FROM LEERLING D WHERE D.LL_ID <> L.LL_ID AND D.LL_NAAM = L.LL_NAAM "
          "  AND D.LL_VOORNAAM = L.LL_VOORNAAM AND D.LL_GEBOORTEDATUM = L.LL_GEBOORTEDATUM) "
          "ORDER BY L.LL_NAAM, L.LL_VOORNAAM, L.LL_ID"),
        {{S("IS_ID"), run.Instelling}, {S("DATUM"), run.Datum}});
    struct TDubbel
    {
        int ID;
        QString Naam;
    };
    QList<TDubbel> rijen;
    while (dubbel.next())
        rijen.append({dubbel.value(0).toInt(), dubbel.value(1).toString() + S(" ") + dubbel.value(2).toString()});
    for (const TDubbel& rij : rijen)
        run.Melding(tcLeerling, tmOranje, S("Dubbele leerling"), rij.Naam,
                    S("Een andere leerling heeft dezelfde naam, voornaam en geboortedatum."), rij.ID);
    if (rijen.isEmpty())
        run.Melding(tcLeerling, tmGroen, S("Dubbele leerling"), QString(), S("Geen dubbele leerlingen gevonden."));
}

TJobResult Controleer(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(cRightsKey), urRead);
    const QVariantList data = jobData.toList();
    bool instellingOk = false;
    const int instelling = data.size() == 4 ? data.at(1).toInt(&instellingOk) : -1;
    if (!instellingOk)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d: ongeldige jobgegevens"), {JobBingelSynchronisatie});
    if (jobID <= 0)
        Qumoutils::RaiseServerError(QStringLiteral("Serverjob %d heeft een jobnummer nodig"), {JobBingelSynchronisatie});
    Builtinjobs::ClearJobRows(session, JobBingelSynchronisatie, jobID);
    TRun run{session, jobID, instelling, QDate::currentDate()};
    Instellingscontrole(run);
    Klascontrole(run);
    Leerlingcontrole(run);
    return {};
}

void Opruimen(TEmbeddedSession& session, int jobID, const QVariant&)
{
    Builtinjobs::ClearJobRows(session, JobBingelSynchronisatie, jobID);
}

} // namespace

namespace Bingeljobs {

void RegisterBingelJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobBingelSynchronisatie,
                              {.Execute = &Controleer, .Clean = &Opruimen, .RightsKey = S(cRightsKey)});
}

} // namespace Bingeljobs
