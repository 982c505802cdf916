#pragma once
// The report of a POM sending run: one CSV file that lists every document
// and address sent, its name made of the run's time stamp, the sender's
// contract number and the run's identifier, which POM must give back as the
// batch id.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Pomrapport {

// The fields of one report line, in the order of the report's columns.
struct TDocumentRecord
{
    QString SenderContractNumber;
    QString SenderBankAccount;
    QString DocumentId;
    QString DocumentTitle;
    QString DocAmount;
    QString DocCurrency;
    QString DocDate;
    QString MemoDate;
    QString DueDate;
    QString DocType;
    QString EndPoint;
    QString DocumentFileName;
    QString CommunicationStructured;
    QString CommunicationUnstructured;
    QString TargetID;
    QString CustomerID;
    QString FirstName;
    QString LastName;
    QString SocialSecurityNumber;
    QString CompanyNumber;
    QString CompanyName;
    QString RecipientAccount;
    QString EmailAddress;
    QString PhoneNumber;
    QString LicensePlate;
    QString Language;
};

// What the line of one document and address is made of.
struct TDocumentData
{
    QString Document; // CD_DOCUMENT
    QDate Datum;
    QDate Vervaldatum;
    qint64 Bedrag = 0; // in ten-thousandths, as stored
    QString OGM;
    qint64 IdenID = 0;
    QString Naam;
    QString Voornaam;
};

struct TBoekData
{
    QString TypeDetailboek;
    QString TypeIden;
    QString ContractNumber;
    QString BankAccount;
    QString Bucket;
};

// "Offerte", "Bestelling", "Levering", "Factuur" for the book types "1",
// "2", "3", "5"; "Creditnota" for any other.
QString Documentwoord(const QString& typeDetailboek);
// The amount in the shortest decimal form with "." (125, 12.5, -7.25).
QString Bedrag(qint64 tienduizendsten);
// "YYYYMMDDhhmmss".
QString Tijdstempel(const QDateTime& moment);
// A new identifier: 36 upper-case characters 8-4-4-4-12, without braces.
QString NieuweId();
// "POMreport_<stamp>_<contract>_<id>" and the same with ".csv".
QString Batchnaam(const QString& stamp, const QString& contract, const QString& id);
QString Bestandsnaam(const QString& stamp, const QString& contract, const QString& id);
QString Koptekst();
// "" for the first address of a document, "_1", "_2" for the further ones
// (earlier: how many addresses of that document were handled before).
QString Adressuffix(int earlier);
// The PDF file name: word + "-" + number and suffix + "-" + stamp + ".pdf".
QString Pdfnaam(const QString& woord, const QString& documentMetSuffix, const QString& stamp);

// The record of a document for one address index (0 to 2). directDebit:
// an active mandate of the book's creditor belongs to the document's
// identification (only asked for a book that is not of type "6").
TDocumentRecord Record(const TBoekData& boek, const TDocumentData& document, int index, const QString& address,
                       const QString& suffix, const QString& stamp, bool directDebit);
// The 26 values joined by ";", unquoted.
QString Regel(const TDocumentRecord& record);
// Appends the line to the report; a new file starts with the UTF-8
// byte-order mark and the header. Every line ends with CR LF. Raises a
// client error when the file cannot be written.
void VoegToe(const QString& file, const QString& regel);

} // namespace Pomrapport
