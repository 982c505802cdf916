/*
 * Builds a SEPA credit-transfer document in memory, in a single forward pass from group header
 * through payment block to the transfers, and returns the bytes or has them saved. Small local
 * helpers write the elements, while the Bankwaarden functions check and normalise the bank values.
 * The schema prescribes the order of the elements, so moving a write call can make the document
 * invalid. Free texts pass through the shared FTekens, which is reset at the start of each
 * document. A failed check raises in the middle of the writing, and the partial bytes go with the
 * local buffer.
 */
#include "formats/Sepaoverschrijving.h"

#include "comn/Qumoutils.h"
#include "formats/Bankwaarden.h"
#include "rtl/Literal.h"

#include <QBuffer>
#include <QXmlStreamWriter>

const QString TSepaOverschrijvingBestand::Namespace = S("urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");

namespace {

const QString cXsi = S("http://www.w3.org/2001/XMLSchema-instance");

// An element with its text; one with nothing to say is left out (every text
// of the schema holds at least one character).
void Tekst(QXmlStreamWriter& xml, const QString& tag, const QString& value)
{
    if (!value.isEmpty())
        xml.writeTextElement(tag, value);
}

// Opens the elements of a path, writes the text in the last and closes them.
void Pad(QXmlStreamWriter& xml, std::initializer_list<const char*> tags, const QString& value)
{
    // For {"PmtTpInf", "SvcLvl", "Cd"} n is 3: two elements are opened, Cd is written with its
    // text, and two are closed. An empty value drops just the last tag and leaves the outer ones
    // behind empty, so callers with an optional value test it first.
    const int n = int(tags.size());
    int i = 0;
    for (const char* tag : tags) {
        if (++i == n)
            Tekst(xml, QString::fromLatin1(tag), value);
        else
            xml.writeStartElement(QString::fromLatin1(tag));
    }
    for (i = 1; i < n; ++i)
        xml.writeEndElement();
}

const QString cBestand = S("Het bestand voor de bank");

// The attribute holds because Bankwaarden::Weiger raises; callers rely on it and carry on after
// the call as if the check had passed.
[[noreturn]] void Weiger(const QString& record, const QString& why)
{
    Bankwaarden::Weiger(cBestand, record, why);
}

// Hands the value back, so that the check can stand inside the call that writes it; an empty value
// raises with the record and the missing item named.
QString Verplicht(const QString& value, const QString& record, const char* what)
{
    return Bankwaarden::Verplicht(value, cBestand, record, QString::fromUtf8(what));
}

QString Rekening(const QString& iban, const QString& record)
{
    return Bankwaarden::Rekening(iban, cBestand, record);
}

// The result may be empty, and both callers allow for that: Agent writes NOTPROVIDED, a transfer
// leaves its CdtrAgt out.
QString Bank(const QString& bic, const QString& record)
{
    return Bankwaarden::Bank(bic, cBestand, record, false);
}

// The agent of an account: its BIC, or the IBAN-only form without one.
void Agent(QXmlStreamWriter& xml, const QString& tag, const QString& bic)
{
    xml.writeStartElement(tag);
    xml.writeStartElement(S("FinInstnId"));
    if (!bic.isEmpty())
        Tekst(xml, S("BIC"), bic);
    else
        Pad(xml, {"Othr", "Id"}, S("NOTPROVIDED"));
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

// Looks at the raw fields, where blanks count as nothing. SchrijfAdres judges the cleaned values
// instead: an address with just "Belgium" as country is not empty here, yet it writes no element.
bool TSepaAdres::IsEmpty() const
{
    if (!Land.trimmed().isEmpty())
        return false;
    for (const QString& lijn : Lijnen)
        if (!lijn.trimmed().isEmpty())
            return false;
    return true;
}

QString TSepaOverschrijvingBestand::Bedrag(Currency amount)
{
    return Bankwaarden::Bedrag(amount);
}

void TSepaOverschrijvingBestand::SchrijfAdres(QXmlStreamWriter& xml, const TSepaAdres& adres) const
{
    const QString land = Bankwaarden::Land(adres.Land);
    QStringList lijnen;
    for (const QString& lijn : adres.Lijnen) {
        // Empty lines do not use up a place: "", "Street 1", "City", "Floor 2" gives "Street 1"
        // and "City".
        const QString tekst = FTekens.Veld(lijn, 70);
        if (!tekst.isEmpty() && lijnen.size() < 2)
            lijnen << tekst;
    }
    // Decided before the element is opened, since an opened PstlAdr could no longer be taken back
    // and would stay behind empty.
    if (land.isEmpty() && lijnen.isEmpty())
        return;
    xml.writeStartElement(S("PstlAdr"));
    Tekst(xml, S("Ctry"), land);
    for (const QString& lijn : std::as_const(lijnen))
        Tekst(xml, S("AdrLine"), lijn);
    xml.writeEndElement();
}

// Although const, it changes the mutable FTekens, so one object must not build two documents at
// the same time. Vervangen() tells about the latest call.
QByteArray TSepaOverschrijvingBestand::CreateDocument() const
{
    FTekens.Reset();
    const QDateTime moment = Aanmaak.isValid() ? Aanmaak : QDateTime::currentDateTime();
    const QString bestand = S("De groepshoofding");
    const QString msgId = Verplicht(FTekens.Veld(MsgId, 35), bestand, "kenmerk (MsgId)");
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(Inspringing);
    xml.writeStartDocument(S("1.0"));
    // Both namespaces are declared before the start element, which makes the writer attach them to
    // Document; the schemaLocation attribute then finds its xsi prefix.
    xml.writeDefaultNamespace(Namespace);
    xml.writeNamespace(cXsi, S("xsi"));
    xml.writeStartElement(S("Document"));
    xml.writeAttribute(cXsi, S("schemaLocation"), Namespace + S(" pain.001.001.03.xsd"));
    xml.writeStartElement(S("CstmrCdtTrfInitn"));
    xml.writeStartElement(S("GrpHdr"));
    Tekst(xml, S("MsgId"), msgId);
    Tekst(xml, S("CreDtTm"), moment.toString(S("yyyy-MM-ddTHH:mm:ss")));
    // Written ahead of the transfers, but it stays right because the loop below skips none: a
    // transfer is either written or raises. A skip added there would break this count.
    Tekst(xml, S("NbOfTxs"), QString::number(Overschrijvingen.size()));
    xml.writeStartElement(S("InitgPty"));
    Tekst(xml, S("Nm"), FTekens.Veld(Initiator, 70));
    xml.writeEndElement();
    xml.writeEndElement();

    // Without transfers the ordering party's fields are not checked either; a missing date or IBAN
    // then raises nothing.
    if (!Overschrijvingen.isEmpty()) {
        const QString opdrachtgever = S("De opdrachtgever");
        xml.writeStartElement(S("PmtInf"));
        Tekst(xml, S("PmtInfId"), Verplicht(FTekens.Veld(PmtInfId, 35), opdrachtgever, "kenmerk (PmtInfId)"));
        Tekst(xml, S("PmtMtd"), S("TRF"));
        Tekst(xml, S("BtchBookg"), S("true"));
        Pad(xml, {"PmtTpInf", "SvcLvl", "Cd"}, S("SEPA"));
        // An invalid date formats as an empty string, and Tekst would silently leave the element
        // out.
        if (!Uitvoering.isValid())
            Weiger(opdrachtgever, S("heeft geen uitvoeringsdatum"));
        Tekst(xml, S("ReqdExctnDt"), Uitvoering.toString(S("yyyy-MM-dd")));
        xml.writeStartElement(S("Dbtr"));
        Tekst(xml, S("Nm"), Verplicht(FTekens.Veld(Debiteur, 70), opdrachtgever, "naam"));
        SchrijfAdres(xml, DebiteurAdres);
        xml.writeEndElement();
        Pad(xml, {"DbtrAcct", "Id", "IBAN"}, Rekening(DebiteurIban, opdrachtgever));
        Agent(xml, S("DbtrAgt"), Bank(DebiteurBic, opdrachtgever));
        Tekst(xml, S("ChrgBr"), S("SLEV"));
        int nummer = 0;
        for (const TSepaOverschrijving& o : Overschrijvingen) {
            const QString naam = FTekens.Veld(o.Naam, 70);
            // The name is filled in last, so a "%1" inside it is not taken for a place marker.
            // Numbering starts at 1.
            const QString record = S("Overschrijving %1 (%2)").arg(++nummer).arg(naam.isEmpty() ? S("zonder naam") : naam);
            // A credit transfer only pays out: its absolute value, in cents.
            const Currency bedrag = Bankwaarden::Centen(o.Bedrag.Raw() < 0 ? Currency::FromRaw(-o.Bedrag.Raw()) : o.Bedrag);
            // Tested after the conversion to cents: 0.004 is not zero as given, but no whole cent
            // remains of it. An amount of -12.50 has become 12.50 by now.
            if (bedrag == Currency(0))
                Weiger(record, S("heeft een bedrag van minder dan een cent"));
            const QString endToEnd = FTekens.Veld(o.EndToEndId, 35);
            xml.writeStartElement(S("CdtTrfTxInf"));
            // The schema requires EndToEndId, hence the fixed text where the caller gave none.
            Pad(xml, {"PmtId", "EndToEndId"}, endToEnd.isEmpty() ? S("NOTPROVIDED") : endToEnd);
            xml.writeStartElement(S("Amt"));
            // Written out by hand because Tekst cannot add an attribute; Ccy has to come before
            // the characters, while the start tag is still open.
            xml.writeStartElement(S("InstdAmt"));
            xml.writeAttribute(S("Ccy"), S("EUR"));
            xml.writeCharacters(Bankwaarden::Bedrag(bedrag));
            xml.writeEndElement();
            xml.writeEndElement();
            const QString bic = Bank(o.Bic, record);
            if (!bic.isEmpty())
                Pad(xml, {"CdtrAgt", "FinInstnId", "BIC"}, bic);
            xml.writeStartElement(S("Cdtr"));
            Tekst(xml, S("Nm"), Verplicht(naam, record, "naam"));
            SchrijfAdres(xml, o.Adres);
            xml.writeEndElement();
            Pad(xml, {"CdtrAcct", "Id", "IBAN"}, Rekening(o.Iban, record));
            const QString referentie = FTekens.Veld(o.Referentie, 35);
            const QString mededeling = FTekens.Veld(o.Mededeling, 140);
            // The schema form differs per kind, and the reference wins: when both are filled in,
            // the free message is not written.
            if (!referentie.isEmpty()) {
                xml.writeStartElement(S("RmtInf"));
                xml.writeStartElement(S("Strd"));
                xml.writeStartElement(S("CdtrRefInf"));
                xml.writeStartElement(S("Tp"));
                Pad(xml, {"CdOrPrtry", "Cd"}, S("SCOR"));
                Tekst(xml, S("Issr"), S("BBA"));
                xml.writeEndElement();
                Tekst(xml, S("Ref"), referentie);
                xml.writeEndElement();
                xml.writeEndElement();
                xml.writeEndElement();
            } else if (!mededeling.isEmpty()) {
                Pad(xml, {"RmtInf", "Ustrd"}, mededeling);
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    Bankwaarden::Afwerken(xml, data);
    return data;
}

// The document is complete before Bewaar is entered, so a check that raises while building leaves
// the disk untouched.
void TSepaOverschrijvingBestand::SaveToFile(const QString& fileName) const
{
    Bankwaarden::Bewaar(fileName, CreateDocument());
}
