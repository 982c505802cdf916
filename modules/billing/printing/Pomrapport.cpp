/*
 * Makes the lines of a semicolon-separated report on documents, the names that go with it, and
 * appends the lines to a file. Record turns one document of a book into a TDocumentRecord, Regel
 * flattens that into a line, and VoegToe writes it, with the header line first in a new file. The
 * same stamp should go into the PDF name and the record, because Record derives the file name
 * again through Pdfnaam.
 */
#include "printing/Pomrapport.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QFile>
#include <QUuid>

namespace Pomrapport {

QString Documentwoord(const QString& typeDetailboek)
{
    const QString t = typeDetailboek.trimmed();
    if (t == S("1"))
        return S("Offerte");
    if (t == S("2"))
        return S("Bestelling");
    if (t == S("3"))
        return S("Levering");
    if (t == S("5"))
        return S("Factuur");
    return S("Creditnota");
}

QString Bedrag(qint64 tienduizendsten)
{
    const bool negatief = tienduizendsten < 0;
    // Negating the lowest qint64 would overflow, so 1 is added before the negation and again
    // afterwards in unsigned arithmetic: -125000 becomes 124999, then 125000, and the text
    // "-12.5".
    const quint64 waarde = negatief ? quint64(-(tienduizendsten + 1)) + 1 : quint64(tienduizendsten);
    QString tekst = QString::number(waarde / 10000);
    // The zeros in front carry the value: 10500 leaves remainder 500, padded to "0500" and cut to
    // "05", which gives "1.05" and not "1.5".
    QString decimalen = QString::number(waarde % 10000).rightJustified(4, QLatin1Char('0'));
    while (decimalen.endsWith(QLatin1Char('0')))
        decimalen.chop(1);
    // For a whole amount all four zeros are cut, so 10000 gives "1" without a point.
    if (!decimalen.isEmpty())
        tekst += QLatin1Char('.') + decimalen;
    return negatief ? QLatin1Char('-') + tekst : tekst;
}

QString Tijdstempel(const QDateTime& moment)
{
    // Fixed widths from year down to second make the stamps sort by time as plain text.
    return moment.toString(S("yyyyMMddhhmmss"));
}

QString NieuweId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString Batchnaam(const QString& stamp, const QString& contract, const QString& id)
{
    return S("POMreport_%1_%2_%3").arg(stamp, contract, id);
}

QString Bestandsnaam(const QString& stamp, const QString& contract, const QString& id)
{
    return Batchnaam(stamp, contract, id) + S(".csv");
}

QString Koptekst()
{
    // The 26 names stand in the same order as the values in Regel; a column added, removed or
    // moved here must change there too.
    return S("senderContractNumber;senderBankaccount;documentId;documentTitle;amount;currency;documentDate;memoDate;"
             "dueDate;documentType;endPoint;documentFileName;communicationStructured;communicationUnstructured;"
             "targetId;customerId;firstName;lastName;socialSecurityNumber;companyNumber;companyName;"
             "recipientAccount;emailAddress;phoneNumber;licensePlate;language");
}

QString Adressuffix(int earlier)
{
    // The first address gets no suffix, the next ones "_1", "_2" and so on, which keeps the
    // records of one document apart.
    return earlier > 0 ? S("_%1").arg(earlier) : QString();
}

QString Pdfnaam(const QString& woord, const QString& documentMetSuffix, const QString& stamp)
{
    return S("%1-%2-%3.pdf").arg(woord, documentMetSuffix, stamp);
}

static QString Iso(const QDate& d)
{
    return d.isValid() ? d.toString(S("yyyy-MM-dd")) : QString();
}

TDocumentRecord Record(const TBoekData& boek, const TDocumentData& document, int index, const QString& address,
                       const QString& suffix, const QString& stamp, bool directDebit)
{
    const QString woord = Documentwoord(boek.TypeDetailboek);
    const QString nummer = document.Document + suffix;
    TDocumentRecord r;
    r.SenderContractNumber = boek.ContractNumber;
    r.SenderBankAccount = boek.BankAccount;
    // Document 2024001 with suffix "_1" and stamp 20240901120000 gets the id
    // "2024001_1_20240901120000" and, for an invoice, the title "Factuur-2024001_1.pdf". Only the
    // title goes without the stamp.
    r.DocumentId = nummer + S("_") + stamp;
    r.DocumentTitle = woord + S("-") + nummer + S(".pdf");
    r.DocumentFileName = Pdfnaam(woord, nummer, stamp);
    // Built from DocumentFileName, which must therefore be set before this line.
    r.EndPoint = S("s3://") + boek.Bucket + S("/") + r.DocumentFileName;
    r.DocAmount = Bedrag(document.Bedrag);
    r.DocCurrency = S("EUR");
    r.DocDate = Iso(document.Datum);
    // The due date fills just one of two columns: DueDate for an ordinary invoice, MemoDate for a
    // direct debit or a credit note. The other column is left unset.
    if (boek.TypeDetailboek.trimmed() != S("6")) {
        if (directDebit) {
            r.DocType = S("DirectDebitNote");
            r.MemoDate = Iso(document.Vervaldatum);
        } else {
            r.DocType = S("Invoice");
            r.DueDate = Iso(document.Vervaldatum);
        }
    } else {
        r.DocType = S("CreditNote");
        r.MemoDate = Iso(document.Vervaldatum);
    }
    r.CommunicationStructured = document.OGM;
    r.CustomerID = boek.TypeIden + QString::number(index) + QString::number(document.IdenID);
    r.FirstName = document.Voornaam.trimmed();
    r.LastName = document.Naam.trimmed();
    r.EmailAddress = address;
    r.Language = S("nl_BE");
    return r;
}

QString Regel(const TDocumentRecord& r)
{
    // An empty field still gets its separator, so the columns behind it keep their place under the
    // header.
    return QStringList{r.SenderContractNumber,
                       r.SenderBankAccount,
                       r.DocumentId,
                       r.DocumentTitle,
                       r.DocAmount,
                       r.DocCurrency,
                       r.DocDate,
                       r.MemoDate,
                       r.DueDate,
                       r.DocType,
                       r.EndPoint,
                       r.DocumentFileName,
                       r.CommunicationStructured,
                       r.CommunicationUnstructured,
                       r.TargetID,
                       r.CustomerID,
                       r.FirstName,
                       r.LastName,
                       r.SocialSecurityNumber,
                       r.CompanyNumber,
                       r.CompanyName,
                       r.RecipientAccount,
                       r.EmailAddress,
                       r.PhoneNumber,
                       r.LicensePlate,
                       r.Language}
        .join(QLatin1Char(';'));
}

void VoegToe(const QString& file, const QString& regel)
{
    QFile f(file);
    // This must be asked before the file is opened, because opening for append creates it and the
    // header would then never be written.
    const bool nieuw = !f.exists();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        Qumoutils::RaiseClientError(S("Het POM-rapport %1 kan niet geschreven worden: %2").arg(file, f.errorString()));
    QByteArray bytes;
    // The byte order mark marks the file as UTF-8 and belongs only at its very start, so later
    // lines are added without it.
    if (nieuw)
        bytes += QByteArrayLiteral("\xEF\xBB\xBF") + Koptekst().toUtf8() + QByteArrayLiteral("\r\n");
    bytes += regel.toUtf8() + QByteArrayLiteral("\r\n");
    // Header and first line go out in one write; a short count or -1 is reported as an error.
    if (f.write(bytes) != bytes.size())
        Qumoutils::RaiseClientError(S("Het POM-rapport %1 kan niet geschreven worden: %2").arg(file, f.errorString()));
}

} // namespace Pomrapport
