#include "billing/Csvleveringjobs.h"
#include "billing/Leveringidentificatiejobs.h"

#include "Embeddedserver.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Csvleveringjobs::JobCsvLeveringen;

constexpr int cWaarden = 11;
constexpr int cVelden = 5;

qint64 IdVan(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toString().trimmed().toLongLong(&ok);
    return ok ? id : -1;
}

QVariant Lijntype(TEmbeddedSession& session, const char* code)
{
    QSqlQuery t = session.Exec(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = :CODE"),
                               {{S("CODE"), S(code)}});
    return t.next() ? t.value(0) : QVariant();
}

TJobResult Execute(TEmbeddedSession& session, int jobID, const QVariant& jobData)
{
    session.RequireRight(S(Leveringidentificatiejobs::LijnenRights), urEdit);
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobCsvLeveringen);
    const QDate datum = Builtinjobs::DateOf(data.at(0));
    const qint64 boek = IdVan(data.at(3));
    const int jaar = data.at(4).toString().trimmed().toInt();
    const int maand = data.at(5).toString().trimmed().toInt();
    const qint64 rekening = IdVan(data.at(8));
    const qint64 artikel = IdVan(data.at(9));
    if (!datum.isValid() || boek <= 0 || rekening <= 0 || artikel <= 0 || maand < 1 || maand > 12 || jaar < 1)
        Builtinjobs::RaiseBadJobData(JobCsvLeveringen);
    QSqlQuery b = session.Exec(S("SELECT DB_TYPEIDEN FROM DETAILBOEK WHERE DB_ID = :DB_ID"), {{S("DB_ID"), boek}});
    if (!b.next())
        Builtinjobs::RaiseBadJobData(JobCsvLeveringen);
    const QString typeIden = b.value(0).toString().trimmed();
    const bool personeel = typeIden == QLatin1String("P");
    if (!personeel && typeIden != QLatin1String("L"))
        Qumoutils::RaiseServerError(S(Csvleveringjobs::BoekRefused));
    const QDate boeking(jaar, maand, 1);
    if (Leveringidentificatiejobs::PeriodeVergrendeld(session, boek, rekening, boeking))
        Qumoutils::RaiseServerError(S(Leveringidentificatiejobs::PeriodeRefused));
    QSqlQuery art = session.Exec(S("SELECT AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK FROM ARTIKEL WHERE AR_ID = :AR_ID"),
                                 {{S("AR_ID"), artikel}});
    if (!art.next())
        Builtinjobs::RaiseBadJobData(JobCsvLeveringen);
    const QVariant artikelLijn = Lijntype(session, "6");
    const QVariant omschrijvingLijn = Lijntype(session, "7");
    const QString bestaat = personeel ? S("SELECT PS_ID FROM PERSONEEL WHERE PS_ID = :ID")
                                      : S("SELECT LL_ID FROM LEERLING WHERE LL_ID = :ID");

    QHash<qint64, qint64> documenten;
    QHash<qint64, int> volgnummers;
    const QVariantList rijen = data.at(1).toList();
    for (int i = 0; i < rijen.size(); ++i) {
        const QVariantList rij = rijen.at(i).toList();
        if (rij.size() != cVelden)
            Builtinjobs::RaiseBadJobData(JobCsvLeveringen);
        const QString nummer = rij.at(0).toString().trimmed();
        const qint64 iden = IdVan(nummer);
        QSqlQuery wie = session.Exec(bestaat, {{S("ID"), iden}});
        if (iden <= 0 || !wie.next()) {
            session.InsertJobRow(JobCsvLeveringen, jobID, Csvleveringjobs::RecordNietVerwerkt,
                                 {{S("J_INTEGER1"), i},
                                  {S("J_LONGTEXT1"), S(personeel ? Csvleveringjobs::OnbekendPersoneelslid
                                                                 : Csvleveringjobs::OnbekendeLeerling)
                                                         .arg(nummer)}});
            continue;
        }
        if (!documenten.contains(iden))
            documenten.insert(iden, Leveringidentificatiejobs::OpenDocument(session, boek, rekening, typeIden, iden,
                                                                           boeking));
        const qint64 document = documenten.value(iden);
        if (!volgnummers.contains(document)) {
            QSqlQuery serial = session.Exec(S("SELECT MAX(CDD_SERIAL) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID"),
                                            {{S("CD_ID"), document}});
            volgnummers.insert(document, serial.next() && !serial.value(0).isNull() ? serial.value(0).toInt() : 0);
        }
        const int volgnummer = (volgnummers.value(document) + 100) / 100 * 100;
        volgnummers.insert(document, volgnummer);
        const Currency bedrag = Omrekening::Afronding(Currency::FromDouble(rij.at(1).toDouble()), 2);
        const Currency aantal(rij.at(2).toLongLong());
        const Currency prijs = Omrekening::Afronding(Currency::FromDouble(rij.at(3).toDouble()), 2);
        const QString omschrijving = rij.at(4).toString().trimmed().left(80);
        session.Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, CDD_ARTICLE_FK, "
                       "AR_CODE, AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, "
                       "CDT_DESCRIPTION, CDD_DATEDELIVERY, CDD_CHANGEDBY, CDD_CHANGEDON) "
                       "VALUES (:CDD_ID, :CD_ID, :SERIAL, :TYPE, :ARTIKEL, :CODE, :NAAM, :RUBRIEK, :AANTAL, :PRIJS, 0, "
                       ":BEDRAG, :OMSCHRIJVING, :DATUM, :QUMO_USER, :QUMO_NOW)"),
                     {{S("CDD_ID"), session.NextGeneratorValue(S("GEN_COMMDET"))},
                      {S("CD_ID"), document},
                      {S("SERIAL"), volgnummer},
                      {S("TYPE"), omschrijving.isEmpty() ? artikelLijn : omschrijvingLijn},
                      {S("ARTIKEL"), artikel},
                      {S("CODE"), art.value(0)},
                      {S("NAAM"), art.value(1)},
                      {S("RUBRIEK"), art.value(2)},
                      {S("AANTAL"), aantal.Raw()},
                      {S("PRIJS"), prijs.Raw()},
                      {S("BEDRAG"), bedrag.Raw()},
                      {S("OMSCHRIJVING"), omschrijving.isEmpty() ? QVariant() : QVariant(omschrijving)},
                      {S("DATUM"), datum}});
    }
    for (const qint64 document : std::as_const(documenten))
        session.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = (SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET "
                       "WHERE CDD_COMMDOCUMENT_FK = :CD_ID), CD_CHANGEDBY = :QUMO_USER, CD_CHANGEDON = :QUMO_NOW "
                       "WHERE CD_ID = :CD_ID"),
                     {{S("CD_ID"), document}});
    return {};
}

} // namespace

namespace Csvleveringjobs {

void RegisterCsvleveringJobs(TEmbeddedServer& server)
{
    // Execute checks the right of the detail lines itself.
    server.RegisterJobHandler(JobCsvLeveringen, {.Execute = &Execute, .RightsKey = S("*")});
}

} // namespace Csvleveringjobs
