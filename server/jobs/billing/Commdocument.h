#pragma once
// The billing jobs' new documents (COMMDOC): the structured communication
// of a document number and the document head a run writes for each
// identification.

#include <QDate>
#include <QString>
#include <QVariant>

class TEmbeddedSession;

namespace Commdocument {

// The structured communication of a document number: its last ten digits
// and their remainder by 97 (97 for none).
QString Ogm(qint64 nummer);

// The head of one new document in a detail book; the rest of the head
// (its status, domiciliation, total 0) follows from the book.
struct TDocumentKop
{
    qint64 Boek = 0;
    int Jaar = 0;
    int Maand = 0;
    qint64 Nummer = 0;
    QDate Datum;
    QDate Vervaldatum;
    qint64 Iden = 0;
    QString Naam;
    QString Code;
    QString Voornaam;
    QString TypeIden;
    QVariant Rekening;
};

// Writes the head and answers the new document's id.
qint64 MaakDocument(TEmbeddedSession& session, const TDocumentKop& kop);

} // namespace Commdocument
