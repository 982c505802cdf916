#include "billing/Isosimportjobs.h"
#include "billing/Leveringidentificatiejobs.h"

#include "Embeddedserver.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariantList>

namespace {

using Isosimportjobs::JobImportIsos;

constexpr int cWaarden = 11;
constexpr int cVelden = 7;

TJobResult Dom80(TEmbeddedSession& session, const QVariantList& rijen)
{
    session.RequireRight(S(Isosimportjobs::Dom80Rights), urEdit);
    QVariant schuldeiser;
    int gemarkeerd = 0;
    for (const QVariant& rijWaarde : rijen) {
        const QVariantList rij = rijWaarde.toList();
        if (rij.size() != cVelden)
            Builtinjobs::RaiseBadJobData(JobImportIsos);
        const QString iban = rij.at(0).toString().trimmed();
        const QString nummer = rij.at(1).toString().trimmed();
        if (iban.isEmpty() && nummer.isEmpty()) {
            const QString identificatie = rij.at(2).toString().trimmed();
            QSqlQuery q = session.Exec(S("SELECT SH_ID FROM SCHULDEISER WHERE SH_IDENTIFICATIEDOM80 = :NR ORDER BY SH_ID"),
                                       {{S("NR"), identificatie}});
            if (!q.next())
                Qumoutils::RaiseServerError(S("Er is geen schuldeiser met identificatienr Dom'80 %s."), {identificatie});
            schuldeiser = q.value(0);
            continue;
        }
        if (!schuldeiser.isValid())
            Builtinjobs::RaiseBadJobData(JobImportIsos);
        QSqlQuery q = session.Exec(S("UPDATE MANDAAT SET MD_MIGRATIEDOM80 = '+', MD_MIGRATIEDOM80INTERN = '+', "
                                     "MD_VERANDERDDOOR = :QUMO_USER, MD_VERANDERDOP = :QUMO_NOW "
                                     "WHERE MD_SCHULDEISER_FK = :SH_ID AND MD_IDENTIFICATIEDOM80 = :NR AND MD_EERSTE = '+' "
                                     "AND MD_MIGRATIEDOM80 <> '+'"),
                                   {{S("SH_ID"), schuldeiser}, {S("NR"), nummer}});
        gemarkeerd += q.numRowsAffected() > 0 ? q.numRowsAffected() : 0;
    }
    Q_UNUSED(gemarkeerd);
    return {};
}

qint64 IdVan(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toString().trimmed().toLongLong(&ok);
    return ok ? id : -1;
}

// Kind 2: one delivery line of the article per record, quantity 1 at the
// record's amount, in the pupil's open document of the booking month.
TJobResult Isos(TEmbeddedSession& session, const QVariantList& data)
{
    session.RequireRight(S(Leveringidentificatiejobs::LijnenRights), urEdit);
    const QDate datum = Builtinjobs::DateOf(data.at(0));
    const qint64 boek = IdVan(data.at(3));
    const int jaar = data.at(4).toString().trimmed().toInt();
    const int maand = data.at(5).toString().trimmed().toInt();
    const qint64 rekening = IdVan(data.at(8));
    const qint64 artikel = IdVan(data.at(9));
    if (!datum.isValid() || boek <= 0 || rekening <= 0 || artikel <= 0 || maand < 1 || maand > 12 || jaar < 1)
        Builtinjobs::RaiseBadJobData(JobImportIsos);
    QSqlQuery b = session.Exec(S("SELECT DB_TYPEIDEN FROM DETAILBOEK WHERE DB_ID = :DB_ID"), {{S("DB_ID"), boek}});
    if (!b.next())
        Builtinjobs::RaiseBadJobData(JobImportIsos);
    if (b.value(0).toString().trimmed() != QLatin1String("L"))
        Qumoutils::RaiseServerError(S(Isosimportjobs::EnkelLeerlingen));
    const QDate boeking(jaar, maand, 1);
    if (Leveringidentificatiejobs::PeriodeVergrendeld(session, boek, rekening, boeking))
        Qumoutils::RaiseServerError(S(Leveringidentificatiejobs::PeriodeRefused));
    QSqlQuery art = session.Exec(S("SELECT AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK FROM ARTIKEL WHERE AR_ID = :AR_ID"),
                                 {{S("AR_ID"), artikel}});
    if (!art.next())
        Builtinjobs::RaiseBadJobData(JobImportIsos);
    QSqlQuery t = session.Exec(S("SELECT P_ID FROM PARMTAB WHERE P_TYPE = 'DTPE' AND P_CODE = '6'"));
    const QVariant lijntype = t.next() ? t.value(0) : QVariant();

    QHash<qint64, qint64> documenten;
    QHash<qint64, int> volgnummers;
    for (const QVariant& recordWaarde : data.at(1).toList()) {
        const QVariantList record = recordWaarde.toList();
        if (record.size() != 2)
            Builtinjobs::RaiseBadJobData(JobImportIsos);
        const QString nummer = record.at(0).toString().trimmed();
        const qint64 leerling = IdVan(nummer);
        QSqlQuery ll = session.Exec(S("SELECT LL_ID FROM LEERLING WHERE LL_ID = :LL_ID"), {{S("LL_ID"), leerling}});
        if (leerling <= 0 || !ll.next())
            Qumoutils::RaiseServerError(S(Isosimportjobs::OnbekendeLeerling), {nummer});
        if (!documenten.contains(leerling))
            documenten.insert(leerling, Leveringidentificatiejobs::OpenDocument(session, boek, rekening, S("L"),
                                                                               leerling, boeking));
        const qint64 document = documenten.value(leerling);
        if (!volgnummers.contains(document)) {
            QSqlQuery serial = session.Exec(S("SELECT MAX(CDD_SERIAL) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID"),
                                            {{S("CD_ID"), document}});
            volgnummers.insert(document, serial.next() && !serial.value(0).isNull() ? serial.value(0).toInt() : 0);
        }
        const int volgnummer = (volgnummers.value(document) + 100) / 100 * 100;
        volgnummers.insert(document, volgnummer);
        const Currency bedrag = Omrekening::Afronding(Currency::FromDouble(record.at(1).toDouble()), 2);
        session.Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, CDD_ARTICLE_FK, "
                       "AR_CODE, AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, "
                       "CDD_DATEDELIVERY, CDD_CHANGEDBY, CDD_CHANGEDON) "
                       "VALUES (:CDD_ID, :CD_ID, :SERIAL, :TYPE, :ARTIKEL, :CODE, :NAAM, :RUBRIEK, :AANTAL, :PRIJS, 0, "
                       ":BEDRAG, :DATUM, :QUMO_USER, :QUMO_NOW)"),
                     {{S("CDD_ID"), session.NextGeneratorValue(S("GEN_COMMDET"))},
                      {S("CD_ID"), document},
                      {S("SERIAL"), volgnummer},
                      {S("TYPE"), lijntype},
                      {S("ARTIKEL"), artikel},
                      {S("CODE"), art.value(0)},
                      {S("NAAM"), art.value(1)},
                      {S("RUBRIEK"), art.value(2)},
                      {S("AANTAL"), Currency(1).Raw()},
                      {S("PRIJS"), bedrag.Raw()},
                      {S("BEDRAG"), bedrag.Raw()},
                      {S("DATUM"), datum}});
    }
    for (const qint64 document : std::as_const(documenten))
        session.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = (SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET "
                       "WHERE CDD_COMMDOCUMENT_FK = :CD_ID), CD_CHANGEDBY = :QUMO_USER, CD_CHANGEDON = :QUMO_NOW "
                       "WHERE CD_ID = :CD_ID"),
                     {{S("CD_ID"), document}});
    return {};
}

TJobResult Execute(TEmbeddedSession& session, int, const QVariant& jobData)
{
    const QVariantList data = jobData.toList();
    if (data.size() != cWaarden)
        Builtinjobs::RaiseBadJobData(JobImportIsos);
    const int soort = Builtinjobs::JobInt(data, 2, JobImportIsos);
    if (soort == Isosimportjobs::KindIsos)
        return Isos(session, data);
    if (soort != Isosimportjobs::KindDom80)
        Qumoutils::RaiseServerError(S("Serverjob %d: import van soort %d wordt niet ondersteund."), {JobImportIsos, soort});
    return Dom80(session, data.at(1).toList());
}

} // namespace

namespace Isosimportjobs {

void RegisterIsosimportJobs(TEmbeddedServer& server)
{
    // Each kind checks its own right.
    server.RegisterJobHandler(JobImportIsos, {.Execute = &Execute, .RightsKey = S("*")});
}

} // namespace Isosimportjobs
