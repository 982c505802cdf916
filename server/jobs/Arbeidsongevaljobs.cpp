#include "jobs/Arbeidsongevaljobs.h"

#include "Builtinjobs.h"
#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using namespace Arbeidsongevaljobs;
using Builtinjobs::DateOf;
using Builtinjobs::JobInt;
using Builtinjobs::RaiseBadJobData;

bool Exists(TEmbeddedSession& session, const QString& sql, const TParamValues& params)
{
    QSqlQuery q = session.Exec(sql, params);
    return q.next();
}

void MaakDocument(TEmbeddedSession& session, int instelling, int docID, const QDate& datum, const QString& omschrijving)
{
    if (docID <= 0 || Exists(session, S("SELECT DC_ID FROM INSTELLINGDOCUMENT WHERE DC_ID = :DC_ID"), {{S("DC_ID"), docID}}))
        Qumoutils::RaiseServerError(S("Document %d bestaat al"), {docID});
    session.Exec(S("INSERT INTO INSTELLINGDOCUMENT (DC_ID, DC_INSTELLING_FK, DC_DATUM, DC_OMSCHRIJVING, DC_MAGBEWERKT, "
                   "DC_VERANDERDDOOR, DC_VERANDERDOP) VALUES (:DC_ID, :IS_ID, :DATUM, :OMS, '+', :QUMO_USER, :QUMO_NOW)"),
                 {{S("DC_ID"), docID}, {S("IS_ID"), instelling}, {S("DATUM"), datum}, {S("OMS"), omschrijving}});
}

TJobResult AanmakenOngeval(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != 5)
        RaiseBadJobData(JobAanmakenOngeval);
    const int instelling = JobInt(data, 0, JobAanmakenOngeval);
    const int docID = JobInt(data, 1, JobAanmakenOngeval);
    const QDate datum = DateOf(data.at(2));
    const int persoon = data.at(3).isNull() ? -1 : JobInt(data, 3, JobAanmakenOngeval);
    const int type = JobInt(data, 4, JobAanmakenOngeval);
    if (!datum.isValid() || type < 0 || type > 2 || (type != 0 && persoon <= 0))
        RaiseBadJobData(JobAanmakenOngeval);
    if (!Exists(session, S("SELECT IS_ID FROM INSTELLING WHERE IS_ID = :IS_ID"), {{S("IS_ID"), instelling}}))
        RaiseBadJobData(JobAanmakenOngeval);

    QVariant naam, voornaam, geslacht;
    if (type != 0) {
        QSqlQuery q = session.Exec(
            type == 1 ? S("SELECT PS_NAAM, PS_VOORNAAM, PS_GESLACHT FROM PERSONEEL WHERE PS_ID = :ID")
                      : S("SELECT LL_NAAM, LL_VOORNAAM, LL_GESLACHT FROM LEERLING WHERE LL_ID = :ID"),
            {{S("ID"), persoon}});
        if (!q.next())
            RaiseBadJobData(JobAanmakenOngeval);
        naam = q.value(0);
        voornaam = q.value(1);
        const QString g = q.value(2).toString().trimmed().toUpper();
        if (g == S("M") || g == S("V"))
            geslacht = g;
    }

    MaakDocument(session, instelling, docID, QDate::currentDate(), S("Arbeidsongeval - preventie"));
    const qint64 roID = session.NextGeneratorValue(S("GEN_ARBEIDSONGEVALPREVENTIE"));
    session.Exec(S("INSERT INTO ARBEIDSONGEVALPREVENTIE (RO_ID, RO_DOCUMENT_FK, RO_PERSOON_FK, RO_PERSOONTYPE, "
                   "RO_PERSOONNAAM, RO_PERSOONVOORNAAM, RO_PERSOONGESLACHT, RO_ONGEVALDATUM, RO_SOORTLOCATIE_FKP, "
                   "RO_VERANDERDDOOR, RO_VERANDERDOP) VALUES (:RO_ID, :DC_ID, :PERSOON, :TYPE, :NAAM, :VOORNAAM, "
                   ":GESLACHT, :DATUM, (SELECT MIN(P_ID) FROM PARMTAB WHERE P_TYPE = 'AOTL' AND P_CODE = 'NVT'), "
                   ":QUMO_USER, :QUMO_NOW)"),
                 {{S("RO_ID"), roID},
                  {S("DC_ID"), docID},
                  {S("PERSOON"), type == 0 ? QVariant() : QVariant(persoon)},
                  {S("TYPE"), type},
                  {S("NAAM"), naam},
                  {S("VOORNAAM"), voornaam},
                  {S("GESLACHT"), geslacht},
                  {S("DATUM"), datum}});
    return {};
}

// The link of a declaration's document to its staff member (type 10,
// "AONG"); the link's id.
qint64 MaakPersoneelLink(TEmbeddedSession& session, int docID, int personeel, int docType)
{
    const qint64 puID = session.NextGeneratorValue(S("GEN_PERSONEELDOCUMENT"));
    session.Exec(S("INSERT INTO PERSONEELDOCUMENT (PU_ID, PU_DOCUMENT_FK, PU_PERSONEEL_FK, PU_DOCTYPE, PU_DOCCODE, "
                   "PU_VERANDERDDOOR, PU_VERANDERDOP) VALUES (:PU_ID, :DC_ID, :PS_ID, :TYPE, 'AONG', :QUMO_USER, "
                   ":QUMO_NOW)"),
                 {{S("PU_ID"), puID}, {S("DC_ID"), docID}, {S("PS_ID"), personeel}, {S("TYPE"), docType}});
    return puID;
}

void MaakAangifte(TEmbeddedSession& session, int docID, qint64 puID, int personeel, const QVariant& roID, int docType,
                  const QDate& datum, const QDate& ongevalDatum, const QVariant& ongevalTijd, int opties,
                  const QString& gegevens)
{
    session.Exec(S("INSERT INTO ARBEIDSONGEVALAANGIFTE (AOA_ID, AOA_DOCUMENT_FK, AOA_PERSONEELDOCUMENT_FK, "
                   "AOA_PERSONEEL_FK, AOA_ARBEIDSONGEVALPREVENTIE_FK, AOA_DOCTYPE, AOA_DATUM, AOA_ONGEVALDATUM, "
                   "AOA_TIJDONGEVAL, AOA_OPTIES, AOA_GEGEVENS, AOA_DATUMONGEVAL, AOA_VERANDERDDOOR, AOA_VERANDERDOP) "
                   "VALUES (:ID, :DC_ID, :PU_ID, :PS_ID, :RO_ID, :TYPE, :DATUM, :ONGEVAL, :TIJD, :OPTIES, :GEGEVENS, "
                   ":ONGEVAL, :QUMO_USER, :QUMO_NOW)"),
                 {{S("ID"), session.NextGeneratorValue(S("GEN_ARBEIDSONGEVALAANGIFTE"))},
                  {S("DC_ID"), docID},
                  {S("PU_ID"), puID},
                  {S("PS_ID"), personeel},
                  {S("RO_ID"), roID},
                  {S("TYPE"), docType},
                  {S("DATUM"), datum},
                  {S("ONGEVAL"), ongevalDatum.isValid() ? QVariant(ongevalDatum) : QVariant()},
                  {S("TIJD"), ongevalTijd},
                  {S("OPTIES"), opties},
                  {S("GEGEVENS"), gegevens}});
}

// The document wizard's declaration: no accident record, the accident's
// date and time as the user gave them.
void AanmakenAangifteWizard(TEmbeddedSession& session, const QVariantList& data)
{
    session.RequireRight(S("TDocumentWizardForm"), urEdit);
    const int instelling = JobInt(data, 0, JobAanmakenAangifte);
    const int docID = JobInt(data, 1, JobAanmakenAangifte);
    const int docType = JobInt(data, 2, JobAanmakenAangifte);
    const int personeel = JobInt(data, 3, JobAanmakenAangifte);
    const QDate datum = DateOf(data.at(4));
    const QDate ongevalDatum = DateOf(data.at(6));
    const QVariant& tijd = data.at(7);
    if (!datum.isValid() || !ongevalDatum.isValid() || personeel <= 0)
        RaiseBadJobData(JobAanmakenAangifte);
    QVariant ongevalTijd;
    if (!tijd.isNull()) {
        const QTime t = tijd.typeId() == QMetaType::QDateTime ? tijd.toDateTime().time() : tijd.toTime();
        if (!t.isValid())
            RaiseBadJobData(JobAanmakenAangifte);
        ongevalTijd = QDateTime(ongevalDatum, t);
    }
    if (!Exists(session, S("SELECT IS_ID FROM INSTELLING WHERE IS_ID = :IS_ID"), {{S("IS_ID"), instelling}})
        || !Exists(session, S("SELECT PS_ID FROM PERSONEEL WHERE PS_ID = :PS_ID"), {{S("PS_ID"), personeel}}))
        RaiseBadJobData(JobAanmakenAangifte);
    MaakDocument(session, instelling, docID, datum, S("Aangifte arbeidsongeval"));
    const qint64 puID = MaakPersoneelLink(session, docID, personeel, docType);
    MaakAangifte(session, docID, puID, personeel, QVariant(), docType, datum, ongevalDatum, ongevalTijd, 0, QString());
}

TJobResult AanmakenAangifte(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() == 10) {
        AanmakenAangifteWizard(session, data);
        return {};
    }
    if (data.size() != 11)
        RaiseBadJobData(JobAanmakenAangifte);
    session.RequireRight(S("TArbeidsOngevalPreventieForm"), urEdit);
    const int instelling = JobInt(data, 0, JobAanmakenAangifte);
    const int docID = JobInt(data, 1, JobAanmakenAangifte);
    const int docType = JobInt(data, 2, JobAanmakenAangifte);
    const int personeel = JobInt(data, 3, JobAanmakenAangifte);
    const QDate vandaag = DateOf(data.at(4));
    const QDate ongevalDatum = DateOf(data.at(6));
    const int opties = JobInt(data, 7, JobAanmakenAangifte);
    const QString gegevens = data.at(8).toString();
    const int roID = JobInt(data, 9, JobAanmakenAangifte);
    if (!vandaag.isValid())
        RaiseBadJobData(JobAanmakenAangifte);

    QSqlQuery q = session.Exec(S("SELECT RO_PERSOONTYPE, RO_PERSOON_FK, RO_MELDING_FK, DC_INSTELLING_FK "
                                 "FROM ARBEIDSONGEVALPREVENTIE JOIN INSTELLINGDOCUMENT ON DC_ID = RO_DOCUMENT_FK "
                                 "WHERE RO_ID = :RO_ID"),
                               {{S("RO_ID"), roID}});
    if (!q.next() || q.value(0).toInt() != 1 || q.value(1).toInt() != personeel || q.value(3).toInt() != instelling)
        RaiseBadJobData(JobAanmakenAangifte);
    if (!q.value(2).isNull())
        Qumoutils::RaiseServerError(S("Het ongeval %d heeft al een aangifte"), {roID});
    q.finish();

    MaakDocument(session, instelling, docID, vandaag, S("Aangifte arbeidsongeval"));
    const qint64 puID = MaakPersoneelLink(session, docID, personeel, docType);
    MaakAangifte(session, docID, puID, personeel, roID, docType, vandaag, ongevalDatum, QVariant(), opties, gegevens);
    session.Exec(S("UPDATE ARBEIDSONGEVALPREVENTIE SET RO_MELDING_FK = :DC_ID, RO_VERANDERDDOOR = :QUMO_USER, "
                   "RO_VERANDERDOP = :QUMO_NOW WHERE RO_ID = :RO_ID"),
                 {{S("DC_ID"), docID}, {S("RO_ID"), roID}});
    return {};
}

} // namespace

namespace Arbeidsongevaljobs {

void RegisterArbeidsongevalJobs(TEmbeddedServer& server)
{
    server.RegisterJobHandler(JobAanmakenOngeval,
                              {.Execute = AanmakenOngeval, .RightsKey = S("TMeldenArbeidsOngevalForm")});

    // Each of the two forms of the job data checks its own screen's right.
    server.RegisterJobHandler(
        JobAanmakenAangifte,
        {.Execute = AanmakenAangifte, .RightsKey = S("TArbeidsOngevalPreventieForm|TDocumentWizardForm")});
}

} // namespace Arbeidsongevaljobs
