#include "formats/Sepaoverschrijving.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QBuffer>
#include <QFile>
#include <QXmlStreamWriter>

const QString TSepaOverschrijvingBestand::Namespace = S("urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");

namespace {

const QString cXsi = S("http://www.w3.org/2001/XMLSchema-instance");

void Tekst(QXmlStreamWriter& xml, const QString& tag, const QString& value)
{
    if (value.isEmpty())
        xml.writeEmptyElement(tag);
    else
        xml.writeTextElement(tag, value);
}

// Opens the elements of a path, writes the text in the last and closes them.
void Pad(QXmlStreamWriter& xml, std::initializer_list<const char*> tags, const QString& value)
{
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

} // namespace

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
    qint64 raw = amount.Raw();
    const bool negatief = raw < 0;
    const quint64 waarde = negatief ? quint64(0) - quint64(raw) : quint64(raw);
    QString text = QString::number(waarde / quint64(Currency::Scale));
    QString decimals = QString::number(waarde % quint64(Currency::Scale)).rightJustified(4, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += QLatin1Char('.') + decimals;
    return negatief ? QLatin1Char('-') + text : text;
}

void TSepaOverschrijvingBestand::SchrijfAdres(QXmlStreamWriter& xml, const TSepaAdres& adres) const
{
    if (adres.IsEmpty())
        return;
    xml.writeStartElement(S("PstlAdr"));
    if (!adres.Land.trimmed().isEmpty())
        Tekst(xml, S("Ctry"), adres.Land.trimmed().left(2));
    int lijnen = 0;
    for (const QString& lijn : adres.Lijnen) {
        if (lijn.isEmpty() || lijnen == 2)
            continue;
        Tekst(xml, S("AdrLine"), lijn.left(70));
        ++lijnen;
    }
    xml.writeEndElement();
}

QByteArray TSepaOverschrijvingBestand::CreateDocument() const
{
    const QDateTime moment = Aanmaak.isValid() ? Aanmaak : QDateTime::currentDateTime();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(Inspringing);
    xml.writeStartDocument(S("1.0"));
    xml.writeDefaultNamespace(Namespace);
    xml.writeNamespace(cXsi, S("xsi"));
    xml.writeStartElement(S("Document"));
    xml.writeAttribute(cXsi, S("schemaLocation"), Namespace + S(" pain.001.001.03.xsd"));
    xml.writeStartElement(S("CstmrCdtTrfInitn"));
    xml.writeStartElement(S("GrpHdr"));
    Tekst(xml, S("MsgId"), MsgId.left(35));
    Tekst(xml, S("CreDtTm"), moment.toString(S("yyyy-MM-ddTHH:mm:ss")));
    Tekst(xml, S("NbOfTxs"), QString::number(Overschrijvingen.size()));
    Pad(xml, {"InitgPty", "Nm"}, Initiator.left(70));
    xml.writeEndElement();

    if (!Overschrijvingen.isEmpty()) {
        xml.writeStartElement(S("PmtInf"));
        Tekst(xml, S("PmtInfId"), PmtInfId.left(35));
        Tekst(xml, S("PmtMtd"), S("TRF"));
        Tekst(xml, S("BtchBookg"), S("true"));
        Pad(xml, {"PmtTpInf", "SvcLvl", "Cd"}, S("SEPA"));
        Tekst(xml, S("ReqdExctnDt"), Uitvoering.toString(S("yyyy-MM-dd")));
        xml.writeStartElement(S("Dbtr"));
        Tekst(xml, S("Nm"), Debiteur.left(70));
        SchrijfAdres(xml, DebiteurAdres);
        xml.writeEndElement();
        Pad(xml, {"DbtrAcct", "Id", "IBAN"}, DebiteurIban);
        Pad(xml, {"DbtrAgt", "FinInstnId", "BIC"}, DebiteurBic);
        Tekst(xml, S("ChrgBr"), S("SLEV"));
        for (const TSepaOverschrijving& o : Overschrijvingen) {
            xml.writeStartElement(S("CdtTrfTxInf"));
            Pad(xml, {"PmtId", "EndToEndId"}, o.EndToEndId.left(35));
            xml.writeStartElement(S("Amt"));
            xml.writeStartElement(S("InstdAmt"));
            xml.writeAttribute(S("Ccy"), S("EUR"));
            xml.writeCharacters(Bedrag(o.Bedrag.Raw() < 0 ? Currency::FromRaw(-o.Bedrag.Raw()) : o.Bedrag));
            xml.writeEndElement();
            xml.writeEndElement();
            if (!o.Bic.trimmed().isEmpty())
                Pad(xml, {"CdtrAgt", "FinInstnId", "BIC"}, o.Bic.trimmed());
            xml.writeStartElement(S("Cdtr"));
            Tekst(xml, S("Nm"), o.Naam.left(70));
            SchrijfAdres(xml, o.Adres);
            xml.writeEndElement();
            Pad(xml, {"CdtrAcct", "Id", "IBAN"}, o.Iban);
            if (!o.Referentie.isEmpty()) {
                xml.writeStartElement(S("RmtInf"));
                xml.writeStartElement(S("Strd"));
                xml.writeStartElement(S("CdtrRefInf"));
                xml.writeStartElement(S("Tp"));
                Pad(xml, {"CdOrPrtry", "Cd"}, S("SCOR"));
                Tekst(xml, S("Issr"), S("BBA"));
                xml.writeEndElement();
                Tekst(xml, S("Ref"), o.Referentie.left(35));
                xml.writeEndElement();
                xml.writeEndElement();
                xml.writeEndElement();
            } else if (!o.Mededeling.trimmed().isEmpty()) {
                Pad(xml, {"RmtInf", "Ustrd"}, o.Mededeling.left(140));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return data;
}

void TSepaOverschrijvingBestand::SaveToFile(const QString& fileName) const
{
    const QByteArray data = CreateDocument();
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseQumoError(S("Kan het bestand %s niet aanmaken: %s"), {fileName, file.errorString()});
    if (file.write(data) != data.size() || !file.flush()) {
        const QString fout = file.errorString();
        file.close();
        file.remove();
        Qumoutils::RaiseQumoError(S("Kan het bestand %s niet schrijven: %s"), {fileName, fout});
    }
}
