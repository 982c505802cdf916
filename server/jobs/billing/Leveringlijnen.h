#pragma once
// What the billing jobs that write delivery lines share: an id read from
// the job data, the head of an import of delivery lines, and the open
// documents the lines go to with their line numbers.

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

class TEmbeddedSession;

namespace Leveringlijnen {

// A book, account or person id as a number or as its text; -1 when it is
// neither.
qint64 IdVan(const QVariant& value);

// The head of an import of delivery lines: the delivery date (position 0
// of the job data), book (3), year (4), month (5), account (8) and article
// (9), and the identification type of the book.
struct TImportKop
{
    QDate Datum;
    qint64 Boek = -1;
    int Jaar = 0;
    int Maand = 0;
    qint64 Rekening = -1;
    qint64 Artikel = -1;
    QString TypeIden;

    // The first day of the booking month.
    QDate Boeking() const { return QDate(Jaar, Maand, 1); }
};

// Reads the head and the book's type; bad values, or a book that does not
// exist, are bad data of the job.
TImportKop LeesImportKop(TEmbeddedSession& session, const QVariantList& data, int jobType);

// The article of an import whose booking period is open: code,
// description and article group. A locked period is refused; an article
// that does not exist is bad data of the job.
struct TArtikel
{
    QVariant Code;
    QVariant Naam;
    QVariant Rubriek;
};
TArtikel ImportArtikel(TEmbeddedSession& session, const TImportKop& kop, int jobType);

// One delivery line of an article: its document and line number, line
// type, article, quantity, price and amount (in units of 1/10000), the
// delivery date as the caller binds it and the line's own description
// (null for none).
struct TLevering
{
    qint64 Document = 0;
    int Volgnummer = 0;
    QVariant Type;
    qint64 Artikel = -1;
    TArtikel Art;
    qint64 Aantal = 0;
    qint64 Prijs = 0;
    qint64 Bedrag = 0;
    QVariant Datum;
    QVariant Omschrijving;
};
void VoegLeveringToe(TEmbeddedSession& session, const TLevering& levering);

// The open documents of the booking month that an import adds lines to,
// one per identification, and the next line number of each.
class TOpenDocumenten
{
public:
    TOpenDocumenten(TEmbeddedSession& session, const TImportKop& kop);

    // The identification's document, opened when it has none.
    qint64 Document(qint64 iden, const QString& typeIden);
    // The next free hundred after the document's last line.
    int VolgendeLijn(qint64 document);
    // Sets the total of every document the import wrote to.
    void Totaliseer();

private:
    TEmbeddedSession& FSession;
    const TImportKop& FKop;
    QHash<qint64, qint64> FDocumenten;
    QHash<qint64, int> FVolgnummers;
};

} // namespace Leveringlijnen
