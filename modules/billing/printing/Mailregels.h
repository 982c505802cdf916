#pragma once
// The rules of mailing a book's documents: the addressee shown for a
// prepared row, the word and short code of the document kind, the subject
// and body of a document's mail from the book's templates or the fixed
// texts, the attachment's name, the name the mailer's result is shown
// under, and the checks before a run.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class TDataSet;

namespace Mailregels {

// The texts of a prepared row the mail is made of.
struct TRij
{
    QString Document; // TN_DOCUMENT
    QDate Datum;      // TN_DATE
    QString Rekening; // TN_ACCOUNTDESCRIPTION
    QString Naam, Voornaam;
    QString Aanspreking; // TN_TITLE
    QString NaamAdres;   // TN_ADDITIONALNAME
};

// The texts of the current row of a print job's rows.
TRij RijVan(const TDataSet& rijen);

inline constexpr auto EnkelArf = "Elektronisch versturen van facturen enkel bij .arf factuurontwerpen";
inline constexpr auto MailerTypes = "Elektronisch versturen van facuren kan enkel met volgende types:";
inline constexpr auto MailerInstellen = "Controleer je instellingen via voorkeurinstellingen - berichten versturen";

// "Aan": the trimmed form of address and name on the address, or the name
// alone when there is no form of address.
QString Aan(const QString& aanspreking, const QString& naamAdres);
// "Factuur"/"fac", or "Creditnota"/"crn" for the credit-note book type "6".
QString Documentwoord(const QString& typeDetailboek);
QString Kortcode(const QString& typeDetailboek);
// The report file of the mails: the book's own, else "RekIban.arf".
QString Formulier(const QString& naamWrp);
// The refusal of the report file (not ".arf", in any letter case).
std::optional<QString> FormulierWeigering(const QString& formulier);
// Every occurrence of the four placeholders, in any letter case, replaced
// by the trimmed texts of the row.
QString VulIn(const QString& sjabloon, const TRij& rij);
// The trimmed subject template filled in, or "<word> <number> - <name>
// <first name>".
QString Onderwerp(const QString& sjabloon, const QString& typeDetailboek, const TRij& rij);
// The body template filled in as one text (not trimmed), or the fixed lines.
QStringList Inhoud(const QString& sjabloon, const QString& typeDetailboek, const TRij& rij);
// "<word>-<number>.pdf".
QString Bijlage(const QString& typeDetailboek, const QString& document);
// The name the mailer's result is shown under: "Facturen_" or
// "Creditnotas_" followed by the book's text.
QString Resultaatnaam(const QString& typeDetailboek, const QString& detailboek);
// "Er zijn geen facturen ..." or "... creditnota's ..." for type "6".
QString GeenDocumenten(const QString& typeDetailboek);
// The report's condition for one row: " AND TN_ID = " and the id.
QString RapportFilter(qint64 tnID);

} // namespace Mailregels
