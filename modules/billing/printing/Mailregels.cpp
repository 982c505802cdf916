/*
 * Makes the texts, names and checks for mailing a book's documents. RijVan copies the current row
 * of a dataset into a TRij, and the subject and body are then made from that copy, through VulIn
 * when the book has a template and from fixed Dutch texts otherwise. The book type decides the
 * wording everywhere through one test, Credit, so document word, short code and messages agree.
 */
#include "printing/Mailregels.h"

#include "db/Db.h"
#include "rtl/Literal.h"

#include <QFileInfo>

namespace Mailregels {

// The values are copied, so the result stays usable after the dataset moves to another row. The
// dataset must stand on a row when this is called.
TRij RijVan(const TDataSet& rijen)
{
    auto veld = [&rijen](const char* naam) { return rijen.FieldByName(S(naam))->AsString(); };
    TRij rij;
    rij.Document = veld("TN_DOCUMENT");
    rij.Datum = rijen.FieldByName(S("TN_DATE"))->AsDate();
    rij.Rekening = veld("TN_ACCOUNTDESCRIPTION");
    rij.Naam = veld("TN_NAME");
    rij.Voornaam = veld("TN_FIRSTNAME");
    rij.Aanspreking = veld("TN_TITLE");
    rij.NaamAdres = veld("TN_ADDITIONALNAME");
    return rij;
}

static bool Credit(const QString& type)
{
    // Any other type, a blank one included, is worded as an invoice.
    return type.trimmed() == S("6");
}

QString Aan(const QString& aanspreking, const QString& naamAdres)
{
    const QString titel = aanspreking.trimmed();
    return titel.isEmpty() ? naamAdres.trimmed() : titel + S(" ") + naamAdres.trimmed();
}

QString Documentwoord(const QString& typeDetailboek)
{
    return Credit(typeDetailboek) ? S("Creditnota") : S("Factuur");
}

QString Kortcode(const QString& typeDetailboek)
{
    return Credit(typeDetailboek) ? S("crn") : S("fac");
}

QString Formulier(const QString& naamWrp)
{
    return naamWrp.trimmed().isEmpty() ? S("RekIban.arf") : naamWrp.trimmed();
}

std::optional<QString> FormulierWeigering(const QString& formulier)
{
    // The suffix is what follows the last dot: "Rek.v2.ARF" passes, a bare "arf" without a dot is
    // refused. An empty result means the file is accepted.
    if (QFileInfo(formulier).suffix().toLower() != S("arf"))
        return S(EnkelArf);
    return std::nullopt;
}

QString VulIn(const QString& sjabloon, const TRij& rij)
{
    QString tekst = sjabloon;
    // The leading "[:" keeps "[:Naam Iden:]" from matching the tail of "[:Voornaam Iden:]", so
    // these two do not depend on their order.
    tekst.replace(S("[:Voornaam Iden:]"), rij.Voornaam.trimmed(), Qt::CaseInsensitive);
    tekst.replace(S("[:Naam Iden:]"), rij.Naam.trimmed(), Qt::CaseInsensitive);
    tekst.replace(S("[:Aanspreking Adres:]"), rij.Aanspreking.trimmed(), Qt::CaseInsensitive);
    tekst.replace(S("[:Naam Adres:]"), rij.NaamAdres.trimmed(), Qt::CaseInsensitive);
    return tekst;
}

QString Onderwerp(const QString& sjabloon, const QString& typeDetailboek, const TRij& rij)
{
    if (!sjabloon.isEmpty())
        return VulIn(sjabloon.trimmed(), rij);
    // One arg call fills all four places, so percent signs in a name or number are not taken for
    // places to fill.
    return S("%1 %2 - %3 %4").arg(Documentwoord(typeDetailboek), rij.Document, rij.Naam.trimmed(),
                                  rij.Voornaam.trimmed());
}

QStringList Inhoud(const QString& sjabloon, const QString& typeDetailboek, const TRij& rij)
{
    if (!sjabloon.isEmpty())
        return {VulIn(sjabloon, rij)};
    const QString woord = Documentwoord(typeDetailboek);
    // Each item is one line of the mail and the empty ones are blank lines. The document word is
    // in lower case within the sentence but keeps its capital in the last line, as in "Factuurnr:
    // 123".
    return {S("Beste,"),
            QString(),
            S("Gelieve in de bijlage de %1 te vinden voor %2 %3")
                .arg(woord.toLower(), rij.Naam.trimmed(), rij.Voornaam.trimmed()),
            QString(),
            S("Datum: %1").arg(rij.Datum.toString(S("dd/MM/yyyy"))),
            S("Rekening: %1").arg(rij.Rekening),
            S("%1nr: %2").arg(woord, rij.Document)};
}

QString Bijlage(const QString& typeDetailboek, const QString& document)
{
    return S("%1-%2.pdf").arg(Documentwoord(typeDetailboek), document);
}

QString Resultaatnaam(const QString& typeDetailboek, const QString& detailboek)
{
    return (Credit(typeDetailboek) ? S("Creditnotas_") : S("Facturen_")) + detailboek;
}

QString GeenDocumenten(const QString& typeDetailboek)
{
    return Credit(typeDetailboek) ? S("Er zijn geen creditnota's die aan uw selectie voldoen.")
                                  : S("Er zijn geen facturen die aan uw selectie voldoen.");
}

QString RapportFilter(qint64 tnID)
{
    // The leading " AND " means the text can only be added behind an existing condition; id 42
    // gives " AND TN_ID = 42".
    return S(" AND TN_ID = ") + QString::number(tnID);
}

} // namespace Mailregels
