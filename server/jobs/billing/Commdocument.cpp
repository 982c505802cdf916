/*
 * Writes the head of a new billing document and derives the structured communication stored with
 * it from the document number.
 */
#include "billing/Commdocument.h"

#include "Embeddedserver.h"
#include "rtl/Literal.h"

namespace Commdocument {

QString Ogm(qint64 nummer)
{
    // Number 123 becomes 0000000123, remainder 26, so 000000012326. A remainder of 0 is written as
    // 97, so number 97 gives 000000009797; a remainder of one digit gets a leading zero.
    const QString tien = QString::number(nummer).rightJustified(10, QLatin1Char('0'));
    const qint64 rest = tien.toLongLong() % 97;
    return tien + QString::number(rest == 0 ? 97 : rest).rightJustified(2, QLatin1Char('0'));
}

qint64 MaakDocument(TEmbeddedSession& session, const TDocumentKop& kop)
{
    const qint64 document = session.NextGeneratorValue(S("GEN_COMMDOC"));
    // Selecting from DETAILBOEK copies the book's domiciliation flag, '-' when it is null. The
    // book must exist, because without its row nothing is inserted. The total starts at 0, so
    // whoever adds lines has to bring it up to date.
    session.Exec(S("INSERT INTO COMMDOC (CD_ID, CD_DETAILBOOK_FK, CD_YEAR, CD_MONTH, CD_DOCUMENT, CD_DATE, "
                   "CD_DUEDATE, CD_SUMTOTAL, CD_OGM, CD_IDEN_FK, ID_ID, ID_NAME, ID_CODE, ID_FIRSTNAME, CD_TYPEIDEN, "
                   "CD_ACCOUNT_FK, CD_STATUS, CD_DOMICIL, CD_CHANGEDBY, CD_CHANGEDON) "
                   "SELECT :CD_ID, :DB_ID, :JAAR, :MAAND, :NUMMER, :DATUM, :VERVAL, 0, :OGM, :IDEN, :IDEN, :NAAM, "
                   ":CODE, :VOORNAAM, :TYPEIDEN, :REKENING, '1', COALESCE(DB_DOMICIL, '-'), :QUMO_USER, :QUMO_NOW "
                   "FROM DETAILBOEK WHERE DB_ID = :DB_ID"),
                 {{S("CD_ID"), document},
                  {S("DB_ID"), kop.Boek},
                  {S("JAAR"), kop.Jaar},
                  {S("MAAND"), kop.Maand},
                  {S("NUMMER"), kop.Nummer},
                  {S("DATUM"), kop.Datum},
                  {S("VERVAL"), kop.Vervaldatum},
                  {S("OGM"), Ogm(kop.Nummer)},
                  {S("IDEN"), kop.Iden},
                  {S("NAAM"), kop.Naam},
                  {S("CODE"), kop.Code},
                  {S("VOORNAAM"), kop.Voornaam},
                  {S("TYPEIDEN"), kop.TypeIden},
                  {S("REKENING"), kop.Rekening}});
    return document;
}

} // namespace Commdocument
