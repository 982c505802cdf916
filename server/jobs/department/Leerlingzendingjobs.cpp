#include "department/Leerlingzendingjobs.h"

#include "Aanwezigtelling.h"
#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "Gontelling.h"
#include "Probafw.h"
#include "Zerozuleerlingentelling.h"
#include "Zerozuzending.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariantList>

#include <array>
#include <functional>
#include <memory>

namespace {

using namespace Leerlingzendingjobs;

using Builtinjobs::DateOf;
using Builtinjobs::RaiseBadJobData;

// The selection rows of a job.
constexpr int RecordSelectie = 1;

struct TSoort
{
    int Job;
    const char* RightsKey;
    const char* Extensie;
    // The prepare data is the whole create data (else institution and date).
    bool VolledigeVoorbereiding;
    // Values of the create data.
    int Aantal;
};

constexpr TSoort cSoorten[] = {
    {JobProbAfw, "TProbAfwZendingForm", "paf", false, 9},
    {JobTellingZiekenhuis, "TTellingZiekenhuisZendingForm", "tlb", true, 12},
    {JobTellingGON, "TTellingGONZendingForm", "tgn", true, 11},
    {JobTellingStages, "TTellingStagesZendingForm", "sta", false, 11},
    {JobOnderwijsAanHuis, "TOnderwijsAanHuisZendingForm", "oah", false, 11},
    {JobKleuterAanwezigheden, "TKleuterAanwezighedenZendingForm", "kaz", false, 9},
    {JobStudiebewijzen, "TStudiebewijzenZendingForm", "zsb", true, 10},
};

const TSoort& SoortVan(int job)
{
    for (const TSoort& soort : cSoorten)
        if (soort.Job == job)
            return soort;
    RaiseBadJobData(job);
}

int NumberOf(const QVariant& value)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : -1;
}

// The school year (its first calendar year) a date falls in.
int SchooljaarVan(const QDate& datum)
{
    return datum.month() >= 9 ? datum.year() : datum.year() - 1;
}

int SchoolVan(TEmbeddedSession& session, int instelling)
{
    QSqlQuery q = session.Exec(S("SELECT IS_SCHOOL_FK FROM INSTELLING WHERE IS_ID = :IS_ID"), {{S("IS_ID"), instelling}});
    return q.next() ? q.value(0).toInt() : -1;
}

// The pupils with a career line in the institution's school on the date:
// LL_ID, IU_ID, LB_ID, surname, first name, class, group.
constexpr auto cLeerlingenSql =
    "SELECT LL_ID, IU_ID, LB_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, KG_CODE, LL_GEBOORTEDATUM "
    "FROM LOOPBAAN "
    "JOIN INUIT ON IU_ID = LB_INUIT_FK "
    "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
    "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
    "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
    "WHERE IU_SCHOOL_FK = :SC_ID AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM "
    "  AND IU_DATUMINSCHRIJVING <= :DATUM AND IU_DATUMUITSCHRIJVING >= :DATUM ";

void Selectie(TEmbeddedSession& session, int job, int jobID, int instelling, const QDate& datum)
{
    const int school = SchoolVan(session, instelling);
    const TParamValues params{{S("SC_ID"), school}, {S("DATUM"), datum}, {S("IS_ID"), instelling}};
    const auto rij = [&](const QSqlQuery& q, TParamValues extra) {
        TParamValues fields{{S("J_BOOLEAN1"), S("+")},
                            {S("J_INTEGER1"), q.value(0)},
                            {S("J_INTEGER2"), q.value(1)},
                            {S("J_INTEGER3"), q.value(2)},
                            {S("J_LONGTEXT1"), q.value(3)},
                            {S("J_LONGTEXT2"), q.value(4)},
                            {S("J_SHORTTEXT1"), q.value(5)},
                            {S("J_SHORTTEXT2"), q.value(6)}};
        fields << extra;
        session.InsertJobRow(job, jobID, RecordSelectie, fields);
    };
    if (job == JobProbAfw) {
        QSqlQuery q = session.Exec(
            S("SELECT LL_ID, IU_ID, LB_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, KG_CODE, LP_ID, LP_DATUMEERSTEBCODE, "
              "       LP_AFWEZIGHEIDSCODE, LP_ANDEREOORZAAK "
              "FROM LEERLINGPROBAFW "
              "JOIN PARMTAB ST ON ST.P_ID = LP_STATUSVERZENDING_FKP "
              "JOIN INUIT ON IU_ID = LP_INUIT_FK "
              "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MAX(L.LB_ID) FROM LOOPBAAN L WHERE L.LB_INUIT_FK = IU_ID "
              "                               AND L.LB_VAN <= :DATUM) "
              "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
              "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
              "WHERE IU_SCHOOL_FK = :SC_ID AND ST.P_CODE <> 'V' "
              "ORDER BY LL_NAAM, LL_VOORNAAM, LP_ID"),
            params);
        while (q.next())
            rij(q, {{S("J_INTEGER4"), q.value(7)},
                    {S("J_DATE1"), q.value(8)},
                    {S("J_SHORTTEXT3"), q.value(9)},
                    {S("J_LONGTEXT3"), q.value(10)}});
        return;
    }
    if (job == JobOnderwijsAanHuis) {
        QSqlQuery q = session.Exec(
            S("SELECT LL_ID, IU_ID, LB_ID, LL_NAAM, LL_VOORNAAM, KL_CODE, KG_CODE, LOH_ID, LOH_VAN "
              "FROM LEERLINGONDERWIJSAANHUIS "
              "JOIN INUIT ON IU_ID = LOH_INUIT_FK "
              "JOIN LEERLING ON LL_ID = IU_LEERLING_FK "
              "LEFT JOIN LOOPBAAN ON LB_ID = (SELECT MAX(L.LB_ID) FROM LOOPBAAN L WHERE L.LB_INUIT_FK = IU_ID "
              "                               AND L.LB_VAN <= :DATUM) "
              "LEFT JOIN KLASGROEP ON KG_ID = LB_KLASGROEP_FK "
              "LEFT JOIN KLAS ON KL_ID = KG_KLAS_FK "
              "WHERE IU_SCHOOL_FK = :SC_ID AND (LOH_FLAGS & 1) = 1 "
              "  AND (LOH_VAN IS NULL OR LOH_VAN <= :DATUM) AND (LOH_TOT IS NULL OR LOH_TOT >= :DATUM) "
              "ORDER BY LL_NAAM, LL_VOORNAAM, LOH_ID"),
            params);
        while (q.next())
            rij(q, {{S("J_INTEGER4"), q.value(7)}, {S("J_DATE1"), q.value(8)}});
        return;
    }
    QSqlQuery q = session.Exec(S(cLeerlingenSql) + S("ORDER BY KL_CODE, LL_NAAM, LL_VOORNAAM, LB_ID"), params);
    const int schooljaar = SchooljaarVan(datum);
    while (q.next()) {
        if (job == JobKleuterAanwezigheden) {
            // Toddlers not yet of compulsory school age.
            const QDate geboren = DateOf(q.value(7));
            if (!geboren.isValid() || geboren.year() < schooljaar - 5 || geboren.year() > schooljaar - 2)
                continue;
            QSqlQuery aanwezig = session.Exec(S("SELECT LB_AANWEZIGHEDEN FROM LOOPBAAN WHERE LB_ID = :LB_ID"),
                                              {{S("LB_ID"), q.value(2)}});
            const int aanwezigheden = aanwezig.next() ? aanwezig.value(0).toInt() : 0;
            // The half days of the school year up to the date the toddler
            // could be there: the school days of the nursery calendar.
            constexpr int mogelijk = 290;
            rij(q, {{S("J_INTEGER4"), aanwezigheden},
                    {S("J_INTEGER5"), mogelijk},
                    {S("J_INTEGER6"), mogelijk - aanwezigheden}});
            continue;
        }
        rij(q, {});
    }
}

QVariantList Gegevens(const QVariant& jobData, const TSoort& soort, int minimum)
{
    const QVariantList data = jobData.toList();
    if (data.size() < minimum || data.size() > soort.Aantal)
        RaiseBadJobData(soort.Job);
    return data;
}

void Voorbereiden(TEmbeddedSession& session, int job, int jobID, const QVariant& jobData)
{
    const TSoort& soort = SoortVan(job);
    const QVariantList data = Gegevens(jobData, soort, soort.VolledigeVoorbereiding ? soort.Aantal : 2);
    bool ok = false;
    const int instelling = data.at(0).toInt(&ok);
    const QDate datum = DateOf(data.at(1));
    if (!ok || !datum.isValid() || jobID <= 0)
        RaiseBadJobData(job);
    session.Exec(S("DELETE FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_TYPERECORD = :REC"),
                 {{S("JOB"), jobID}, {S("TYPE"), job}, {S("REC"), RecordSelectie}});
    Selectie(session, job, jobID, instelling, datum);
}

TZerozuBericht* MaakBericht(int job, TZerozuZending& zending)
{
    switch (job) {
    case JobProbAfw:
        return new TMeldingProbAfwBericht(&zending);
    case JobTellingGON:
        return new TGONTellingBericht(&zending);
    case JobTellingStages:
        return new TLeerlingStagesZendingBericht(&zending);
    case JobOnderwijsAanHuis:
        return new TLeerlingTellingOnderwijsAanHuisBericht(&zending);
    case JobTellingZiekenhuis:
        return new TLeerlingTellingBOBericht(&zending);
    case JobKleuterAanwezigheden:
        return new TLeerlingKleuterAanwezighedenZendingBericht(&zending);
    default:
        return new TLeerlingStudiebewijzenBericht(&zending);
    }
}

TJobResult Aanmaken(TEmbeddedSession& session, int job, int jobID, const QVariant& jobData)
{
    const TSoort& soort = SoortVan(job);
    const QVariantList data = Gegevens(jobData, soort, soort.Aantal);
    bool ok = false;
    const int instelling = data.at(0).toInt(&ok);
    const QDate datum = DateOf(data.at(1));
    const int docID = data.at(2).toInt();
    const int instellingsNummer = NumberOf(data.at(3));
    const QString referentie = data.at(4).toString();
    const int hs = data.at(6).toInt();
    if (!ok || !datum.isValid() || docID <= 0 || hs < 0 || hs > int(hsOnbekend))
        RaiseBadJobData(job);

    TZerozuZending zending;
    zending.SetInstellingsNummer(instellingsNummer);
    zending.SetReferentieNummer(referentie);
    zending.SetTestZending(data.at(5).toBool());
    TZerozuBericht* bericht = MaakBericht(job, zending);
    TBerichtHeader* header = nullptr;
    if (job == JobTellingGON)
        header = TZendingLijn::Create<TGONTellingBerichtHeader>(&zending, bericht);
    else if (job == JobProbAfw)
        header = TZendingLijn::Create<TTellingBerichtHeader>(&zending, bericht);
    else
        header = TZendingLijn::Create<TLeerlingTellingBerichtHeader>(&zending, bericht);
    header->SetTellingsDatum(datum);
    header->SetHoofdStructuur(THoofdStructuur(hs));
    header->SetContactPersoon(data.at(7).toString());
    header->SetContactTelefoon(data.at(8).toString());

    // The pupils: the ticked selection rows, or everyone on the date for
    // the stage count, which has no selection.
    QSqlQuery q = job == JobTellingStages
                      ? session.Exec(S(cLeerlingenSql) + S("ORDER BY LL_NAAM, LL_VOORNAAM, LB_ID"),
                                     {{S("SC_ID"), SchoolVan(session, instelling)}, {S("DATUM"), datum}})
                      : session.Exec(S("SELECT J_INTEGER1, J_INTEGER2, J_INTEGER3 FROM JOBDATA "
                                       "WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE AND J_TYPERECORD = :REC "
                                       "  AND J_BOOLEAN1 = '+' ORDER BY J_LONGTEXT1, J_LONGTEXT2, J_ID"),
                                     {{S("JOB"), jobID}, {S("TYPE"), job}, {S("REC"), RecordSelectie}});
    QList<std::array<int, 3>> leerlingen;
    while (q.next())
        leerlingen.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    for (const auto& ids : std::as_const(leerlingen)) {
        // The address: the pupil's first address with a street.
        QSqlQuery ll = session.Exec(S("SELECT LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GESLACHT, LL_RIJKSREGISTERNR, "
                                      "       IU_STAMBOEKNUMMER, LA_STRAAT, LA_STRAATNR, LA_POSTNUMMER "
                                      "FROM LEERLING JOIN INUIT ON IU_LEERLING_FK = LL_ID "
                                      "LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A "
                                      "  WHERE A.LA_LEERLING_FK = LL_ID AND A.LA_STRAAT IS NOT NULL) "
                                      "WHERE LL_ID = :LL_ID AND IU_ID = :IU_ID"),
                                    {{S("LL_ID"), ids[0]}, {S("IU_ID"), ids[1]}});
        if (!ll.next())
            continue;
        TIdentificatieLijn* lijn = job == JobTellingGON
                                       ? TZendingLijn::Create<TGONIdentificatieLijn>(&zending, bericht)
                                       : TZendingLijn::Create<TIdentificatieLijn>(&zending, bericht);
        lijn->SetInstellingsNummer(instellingsNummer);
        lijn->SetHoofdStructuur(THoofdStructuur(hs));
        lijn->SetStamboekNummer(NumberOf(ll.value(5)));
        lijn->SetFamilieNaam(ll.value(0).toString());
        lijn->SetVoorNaam(ll.value(1).toString());
        lijn->SetGeboortedatum(DateOf(ll.value(2)));
        const QString geslacht = ll.value(3).toString().trimmed().toUpper();
        if (!geslacht.isEmpty())
            lijn->SetGeslacht(geslacht.at(0));
        QString rr = ll.value(4).toString();
        rr.remove(QRegularExpression(S("[^0-9]")));
        if (!rr.isEmpty())
            lijn->SetIdentificatieNummer(rr.toLongLong());
        const QString straat = ll.value(6).toString().trimmed();
        if (!straat.isEmpty()) {
            // Belgian addresses only: the record keeps no country.
            constexpr int cBelgie = 150;
            lijn->SetStraat(straat);
            lijn->SetHuisNummer(NumberOf(ll.value(7)));
            lijn->SetPostcode(ll.value(8).toString().trimmed());
            lijn->SetLand(cBelgie);
            lijn->SetNationaliteit(cBelgie);
        }
        lijn->SetPrivate1(ids[0]);
        lijn->SetPrivate2(ids[1]);
        lijn->SetPrivate3(ids[2]);
    }
    TZendingLijn::Create<TBerichtEinde>(&zending, bericht);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zending.SaveToStream(buffer);
    const QStringList lijnen = QString::fromLatin1(buffer.data()).split(S("\r\n"), Qt::SkipEmptyParts);
    // Which pupil each line is about, in line order (the header and the
    // message's own lines belong to none).
    QList<std::array<int, 3>> privates;
    if (TZendingLijn* kop = zending.HeaderLine())
        privates.append({kop->Private1(), kop->Private2(), kop->Private3()});
    for (int b = 0; b < zending.GetBerichtCount(); ++b)
        for (int i = 0; i < zending.GetBericht(b)->GetLineCount(); ++i) {
            const TZendingLijn* lijn = zending.GetBericht(b)->GetLine(i);
            privates.append({lijn->Private1(), lijn->Private2(), lijn->Private3()});
        }
    while (privates.size() > lijnen.size())
        privates.removeFirst();

    session.Exec(S("DELETE FROM ZEROZUZENDINGLIJN WHERE EZ_DOCUMENT_FK = :DC_ID"), {{S("DC_ID"), docID}});
    for (int i = 0; i < lijnen.size(); ++i) {
        const std::array<int, 3> ids = i < privates.size() ? privates.at(i) : std::array<int, 3>{0, 0, 0};
        session.Exec(S("INSERT INTO ZEROZUZENDINGLIJN (EZ_ID, EZ_DOCUMENT_FK, EZ_LIJN, EZ_VOLGNUMMER, EZ_PRIVATE1, "
                       "EZ_PRIVATE2, EZ_PRIVATE3, EZ_VERANDERDDOOR, EZ_VERANDERDOP) VALUES (:EZ_ID, :DC_ID, :LIJN, "
                       ":NR, :P1, :P2, :P3, :QUMO_USER, :QUMO_NOW)"),
                     {{S("EZ_ID"), session.NextGeneratorValue(S("GEN_ZEROZUZENDINGLIJN"))},
                      {S("DC_ID"), docID},
                      {S("LIJN"), lijnen.at(i)},
                      {S("NR"), i + 1},
                      {S("P1"), ids[0] ? QVariant(ids[0]) : QVariant()},
                      {S("P2"), ids[1] ? QVariant(ids[1]) : QVariant()},
                      {S("P3"), ids[2] ? QVariant(ids[2]) : QVariant()}});
    }
    session.Exec(S("DELETE FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID"), {{S("DC_ID"), docID}});
    session.Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_TYPE_FKP, DC_OMSCHRIJVING, "
                   "DC_MAGBEWERKT, DC_REFERENTIE, DC_VERZONDEN, DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC_ID, "
                   ":IS_ID, :DATUM, (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'DOCT' AND P_CODE = :TYPE), "
                   ":OMSCHRIJVING, '-', :REFERENTIE, '-', :QUMO_USER, :QUMO_NOW)"),
                 {{S("DC_ID"), docID},
                  {S("IS_ID"), instelling},
                  {S("DATUM"), datum},
                  {S("TYPE"), QString::fromLatin1(soort.Extensie).toUpper()},
                  {S("OMSCHRIJVING"), referentie},
                  {S("REFERENTIE"), referentie}});
    // The problematic-absence reports in the document.
    if (job == JobProbAfw)
        session.Exec(S("UPDATE LEERLINGPROBAFW SET LP_REFERTEZENDING = :REFERENTIE "
                       "WHERE LP_ID IN (SELECT J_INTEGER4 FROM JOBDATA WHERE J_JOBID = :JOB AND J_JOBTYPE = :TYPE "
                       "                AND J_TYPERECORD = :REC AND J_BOOLEAN1 = '+')"),
                     {{S("REFERENTIE"), referentie}, {S("JOB"), jobID}, {S("TYPE"), job}, {S("REC"), RecordSelectie}});
    return {};
}

TJobResult Verzonden(TEmbeddedSession& session, int jobID, const QVariant&)
{
    QSqlQuery q = session.Exec(S("SELECT DC_INSTELLING_FK, DC_REFERENTIE, P_CODE FROM INSTELLINGDOCUMENT "
                                 "LEFT JOIN PARMTAB ON P_ID = DC_TYPE_FKP WHERE DC_ID = :DC_ID"),
                               {{S("DC_ID"), jobID}});
    if (!q.next())
        Qumoutils::RaiseServerError(S("Het document %d bestaat niet."), {jobID});
    const int instelling = q.value(0).toInt();
    const QString referentie = q.value(1).toString();
    const QString type = q.value(2).toString();
    // Sending a document needs the right of the screen that made it; a
    // document of another kind that of the job itself.
    QString rechten = S("JOB%1").arg(JobDocumentVerzonden);
    for (const TSoort& soort : cSoorten)
        if (type.compare(QString::fromLatin1(soort.Extensie), Qt::CaseInsensitive) == 0)
            rechten = S(soort.RightsKey);
    session.RequireRight(rechten, urEdit);
    Q_UNUSED(instelling);
    session.Exec(S("UPDATE INSTELLINGDOCUMENT SET DC_VERZONDEN = '+', DC_DATUMVERZONDEN = :QUMO_NOW WHERE DC_ID = :DC_ID"),
                 {{S("DC_ID"), jobID}});
    if (!referentie.isEmpty())
        session.Exec(S("UPDATE LEERLINGPROBAFW SET LP_DATUMVERZENDING = :DATUM, LP_STATUSVERZENDING_FKP = "
                       "COALESCE((SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'EDST' AND P_CODE = 'V'), "
                       "LP_STATUSVERZENDING_FKP) WHERE LP_REFERTEZENDING = :REFERENTIE"),
                     {{S("DATUM"), QDate::currentDate()}, {S("REFERENTIE"), referentie}});
    return {};
}

TJobResult ControleStudiebewijzen(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 4)
        RaiseBadJobData(JobControleStudiebewijzen);
    bool ok = false;
    const int instelling = data.at(0).toInt(&ok);
    const QDate datum = DateOf(data.at(1));
    const bool uitgesteld = data.at(2).toString() == S("+");
    if (!ok || !datum.isValid())
        RaiseBadJobData(JobControleStudiebewijzen);
    const TParamValues params{{S("SC_ID"), SchoolVan(session, instelling)}, {S("DATUM"), datum}};
    // The last certificate awarded on a career line of the school year.
    session.Exec(S("UPDATE LOOPBAAN SET LB_BEHAALDATTEST_FKP = (SELECT G.GT_ATTEST_FK FROM GETUIGSCHRIFT G "
                   "  WHERE G.GT_LOOPBAAN_FK = LB_ID AND G.GT_DATUMUITGEREIKT <= :DATUM ORDER BY G.GT_DATUMUITGEREIKT "
                   "  DESC, G.GT_ID DESC LIMIT 1), "
                   "  LB_STUDIEBEWIJS = (SELECT A.AT_CODE FROM GETUIGSCHRIFT G JOIN ATTEST A ON A.AT_ID = G.GT_ATTEST_FK "
                   "  WHERE G.GT_LOOPBAAN_FK = LB_ID AND G.GT_DATUMUITGEREIKT <= :DATUM ORDER BY G.GT_DATUMUITGEREIKT "
                   "  DESC, G.GT_ID DESC LIMIT 1) "
                   "WHERE LB_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID) "
                   "  AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM"),
                 params);
    if (uitgesteld)
        session.Exec(S("UPDATE LOOPBAAN SET LB_STUDIEBEWIJS = 'Nog geen beslissing' "
                       "WHERE LB_INUIT_FK IN (SELECT IU_ID FROM INUIT WHERE IU_SCHOOL_FK = :SC_ID) "
                       "  AND LB_VAN <= :DATUM AND LB_TOT >= :DATUM AND LB_STUDIEBEWIJS IS NULL"),
                     params);
    return {};
}

} // namespace

namespace Leerlingzendingjobs {

void RegisterLeerlingzendingJobs(TEmbeddedServer& server)
{
    for (const TSoort& soort : cSoorten) {
        const int job = soort.Job;
        TServerJobHandler handler;
        handler.Prepare = [job](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
            Voorbereiden(session, job, jobID, jobData);
        };
        handler.Execute = [job](TEmbeddedSession& session, int jobID, const QVariant& jobData) {
            return Aanmaken(session, job, jobID, jobData);
        };
        handler.Clean = [](TEmbeddedSession&, int, const QVariant&) {};
        handler.RightsKey = S(soort.RightsKey);
        server.RegisterJobHandler(job, std::move(handler));
    }
    TServerJobHandler verzonden;
    verzonden.Execute = &Verzonden;
    verzonden.RightsKey = S("*");
    verzonden.RunsWithoutJobID = true;
    server.RegisterJobHandler(JobDocumentVerzonden, std::move(verzonden));
    TServerJobHandler controle;
    controle.Execute = &ControleStudiebewijzen;
    controle.RightsKey = S("TStudiebewijzenZendingForm");
    server.RegisterJobHandler(JobControleStudiebewijzen, std::move(controle));
}

} // namespace Leerlingzendingjobs
