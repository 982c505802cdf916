/*
 * Checks the head of an import and adds its delivery lines to the open documents of the booking
 * month, which Leveringidentificatiejobs finds or makes. The order of calls matters: LeesImportKop
 * first, then ImportArtikel, which refuses a locked period before any document is made. After that
 * come Document, VolgendeLijn and VoegLeveringToe for each line. Totaliseer closes the import,
 * because it sums the amounts from the table and so must follow the last insertion.
 */
#include "billing/Leveringlijnen.h"
#include "billing/Leveringidentificatiejobs.h"

#include "Embeddedserver.h"
#include "comn/Qumoutils.h"
#include "jobs/Builtinjobs.h"
#include "rtl/Literal.h"

#include <QSqlQuery>
#include <QVariantList>

namespace Leveringlijnen {

// Going through the text accepts numbers and texts alike: " 12 " gives 12, while "12a", empty and
// null give -1. A negative text such as "-5" comes back as it is, so callers test for <= 0.
qint64 IdVan(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toString().trimmed().toLongLong(&ok);
    return ok ? id : -1;
}

// Reads positions up to 9 without checking the count, so the caller must pass at least ten values.
TImportKop LeesImportKop(TEmbeddedSession& session, const QVariantList& data, int jobType)
{
    TImportKop kop;
    kop.Datum = Builtinjobs::DateOf(data.at(0));
    kop.Boek = IdVan(data.at(3));
    kop.Jaar = data.at(4).toString().trimmed().toInt();
    kop.Maand = data.at(5).toString().trimmed().toInt();
    kop.Rekening = IdVan(data.at(8));
    kop.Artikel = IdVan(data.at(9));
    // A year or month that is no number has become 0 and is refused here. The range of the month
    // also makes sure that Boeking() gives an existing date.
    if (!kop.Datum.isValid() || kop.Boek <= 0 || kop.Rekening <= 0 || kop.Artikel <= 0 || kop.Maand < 1
        || kop.Maand > 12 || kop.Jaar < 1)
        Builtinjobs::RaiseBadJobData(jobType);
    QSqlQuery b = session.Exec(S("SELECT DB_TYPEIDEN FROM DETAILBOEK WHERE DB_ID = :DB_ID"), {{S("DB_ID"), kop.Boek}});
    if (!b.next())
        Builtinjobs::RaiseBadJobData(jobType);
    kop.TypeIden = b.value(0).toString().trimmed();
    return kop;
}

TArtikel ImportArtikel(TEmbeddedSession& session, const TImportKop& kop, int jobType)
{
    // The first day of the month will do, since the lock test uses only the year and month of the
    // date.
    if (Leveringidentificatiejobs::PeriodeVergrendeld(session, kop.Boek, kop.Rekening, kop.Boeking()))
        Qumoutils::RaiseServerError(S(Leveringidentificatiejobs::PeriodeRefused));
    QSqlQuery art = session.Exec(S("SELECT AR_CODE, AR_DESCRIPTION, AR_ARTICLEGROUP_FK FROM ARTIKEL WHERE AR_ID = :AR_ID"),
                                 {{S("AR_ID"), kop.Artikel}});
    if (!art.next())
        Builtinjobs::RaiseBadJobData(jobType);
    return {art.value(0), art.value(1), art.value(2)};
}

// Writes the line only: the document and serial must have been filled in by the caller, the
// reduction is fixed at 0 and the total of the document is not touched.
void VoegLeveringToe(TEmbeddedSession& session, const TLevering& levering)
{
    session.Exec(S("INSERT INTO COMMDET (CDD_ID, CDD_COMMDOCUMENT_FK, CDD_SERIAL, CDD_DETAILTYPE_FKP, CDD_ARTICLE_FK, "
                   "AR_CODE, AR_DESCRIPTION, ARTIKELGROEP_ID, CDD_QTY, CDD_PRICE, CDD_REDUCTION, CDD_AMOUNT, "
                   "CDT_DESCRIPTION, CDD_DATEDELIVERY, CDD_CHANGEDBY, CDD_CHANGEDON) "
                   "VALUES (:CDD_ID, :CD_ID, :SERIAL, :TYPE, :ARTIKEL, :CODE, :NAAM, :RUBRIEK, :AANTAL, :PRIJS, 0, "
                   ":BEDRAG, :OMSCHRIJVING, :DATUM, :QUMO_USER, :QUMO_NOW)"),
                 {{S("CDD_ID"), session.NextGeneratorValue(S("GEN_COMMDET"))},
                  {S("CD_ID"), levering.Document},
                  {S("SERIAL"), levering.Volgnummer},
                  {S("TYPE"), levering.Type},
                  {S("ARTIKEL"), levering.Artikel},
                  {S("CODE"), levering.Art.Code},
                  {S("NAAM"), levering.Art.Naam},
                  {S("RUBRIEK"), levering.Art.Rubriek},
                  {S("AANTAL"), levering.Aantal},
                  {S("PRIJS"), levering.Prijs},
                  {S("BEDRAG"), levering.Bedrag},
                  {S("OMSCHRIJVING"), levering.Omschrijving},
                  {S("DATUM"), levering.Datum}});
}

// Both arguments are kept by reference, so the session and the head must outlive this object.
TOpenDocumenten::TOpenDocumenten(TEmbeddedSession& session, const TImportKop& kop) : FSession(session), FKop(kop) {}

// The cache is keyed by identification alone, since book, account and month are fixed by the head.
// The type matters only on the first call for an identification.
qint64 TOpenDocumenten::Document(qint64 iden, const QString& typeIden)
{
    if (!FDocumenten.contains(iden))
        FDocumenten.insert(iden, Leveringidentificatiejobs::OpenDocument(FSession, FKop.Boek, FKop.Rekening, typeIden,
                                                                         iden, FKop.Boeking()));
    return FDocumenten.value(iden);
}

// Reads the highest serial once per document and counts on from there, so lines written by others
// in between are not seen. A document ending at 230 gives 300 and then 400; one without lines
// starts at 100.
int TOpenDocumenten::VolgendeLijn(qint64 document)
{
    if (!FVolgnummers.contains(document)) {
        QSqlQuery serial = FSession.Exec(S("SELECT MAX(CDD_SERIAL) FROM COMMDET WHERE CDD_COMMDOCUMENT_FK = :CD_ID"),
                                         {{S("CD_ID"), document}});
        FVolgnummers.insert(document, serial.next() && !serial.value(0).isNull() ? serial.value(0).toInt() : 0);
    }
    const int volgnummer = (FVolgnummers.value(document) + 100) / 100 * 100;
    FVolgnummers.insert(document, volgnummer);
    return volgnummer;
}

// Covers each document that was asked for through Document, including one that received no line in
// the end.
void TOpenDocumenten::Totaliseer()
{
    for (const qint64 document : std::as_const(FDocumenten))
        FSession.Exec(S("UPDATE COMMDOC SET CD_SUMTOTAL = (SELECT COALESCE(SUM(CDD_AMOUNT), 0) FROM COMMDET "
                        "WHERE CDD_COMMDOCUMENT_FK = :CD_ID), CD_CHANGEDBY = :QUMO_USER, CD_CHANGEDON = :QUMO_NOW "
                        "WHERE CD_ID = :CD_ID"),
                      {{S("CD_ID"), document}});
}

} // namespace Leveringlijnen
