/*
 * Writes the ticked documents of a sales book as two eExact XML files, one with the transactions
 * and one with the customers. MaakExportBestand drives it: it refreshes the result rows, fixes one
 * identification for both file names, asks about overwriting and then calls CreateXML1 and
 * CreateXML2. Each of these walks the same rows from the start, skips the documents that are not
 * ticked, and builds its XML in memory before saving it. The transactions refer to customers by
 * code, so both passes must derive that code in the same way. The counters shown in the closing
 * message are set by CreateXML1.
 */
#include "accounting/Frmexpfacexact.h"
#include "accounting/Expvelden.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QStringList>
#include <QXmlStreamWriter>

namespace {

constexpr auto cToepassing = "ExportFacExact";
constexpr auto cXsi = "http://www.w3.org/2001/XMLSchema-instance";
// The placeholders take, in this order, the transactions file, the customers file, the number of
// documents and the number of bookings.
constexpr auto cKlaar = "De bestanden %s en %s staan klaar.\r\nAantal documenten : %d. Aantal boekingen : %d.\r\n\r\n"
                        "Gelieve eerst het bestand van de klanten op te laden, en daarna dat van de transacties.";

using Veldtekst::Datum;
using Veldtekst::Geld;
using Veldtekst::Veld;

qint64 Document(const TDataSet& ds)
{
    return ds.FieldByName(S("J_INTEGER5"))->AsLargeInt();
}

// The outer trim removes the joining blank when one of the two parts is empty.
QString Naam(const TDataSet& ds)
{
    return (Veld(ds, "J_TEXT2") + S(" ") + Veld(ds, "J_TEXT7")).trimmed();
}

// Walks the result rows from the first with a wait cursor and the controls
// disabled; back on the first row afterwards.
struct TRijenWandeling
{
    explicit TRijenWandeling(TQumoClientDataSet* rijen)
        : Terug(rijen)
    {
        // Members are initialised before this body runs, so Terug already guards the rows when the
        // cursor moves. On leaving the scope Terug is destroyed first and the wait cursor last.
        rijen->First();
    }
    TCursorGuard Cursor;
    Expvelden::TRijenTerug Terug;
};

} // namespace

TExpFacExactForm::TExpFacExactForm(QWidget* parent)
    : TExpFacLijstForm(parent)
{
    SetCaption(S("Fact : Extra-Export andere-Export Exact Online"));
    SetGroup(S("Export Exact Online"));
    SetTabCaption(S("Export Exact Online"));
}

QString TExpFacExactForm::SchemaInstantie()
{
    return S(cXsi);
}

void TExpFacExactForm::QumoDBFormCreate()
{
    // The base goes first, so that the two values below are the ones that remain.
    TExpFacLijstForm::QumoDBFormCreate();
    Toepassing = S(cToepassing);
    Gedetailleerd = true;
}

QString TExpFacExactForm::GetBestandsnaam(const QString& naamdeel) const
{
    // gIdentificatie must be filled beforehand. With book V1 on 5 March 2024, "VERKOPEN_" gives
    // VERKOPEN_BKO_V12024-03-05.XML in the export folder.
    return Expvelden::VolledigeMap(EDirectory) + naamdeel + gIdentificatie + S(".XML");
}

void TExpFacExactForm::MaakExportBestand()
{
    // Stops without a message of its own when the job is halted or yields no rows.
    if (!HaalRijenOpnieuw())
        return;
    // Taken once, so that both names carry the same date even when the day changes during the
    // export.
    gIdentificatie = GetIdentificatie();
    const QString transacties = GetBestandsnaam(S("VERKOPEN_"));
    const QString klanten = GetBestandsnaam(S("KLANTEN_"));
    // Both asked about before either is written.
    if (!CheckBestandsNaam(transacties) || !CheckBestandsNaam(klanten))
        return;
    // Both files come from the same rows. An exception in the first call leaves the second file
    // unwritten and the closing message unshown.
    CreateXML1(transacties);
    CreateXML2(klanten);
    Qumodlg::ShowMessage(Sysutils::Format(S(cKlaar), {transacties, klanten, gTelDocumenten, gTelBoekingen}));
}

// Leaves the eExact element open; the caller closes it after its own list element.
void TExpFacExactForm::StartRoot(QXmlStreamWriter& xml)
{
    xml.setAutoFormatting(true);
    xml.writeStartDocument(S("1.0"));
    xml.writeStartElement(S("eExact"));
    xml.writeAttribute(S("xmlns:xsi"), S(cXsi));
    xml.writeAttribute(S("xsi:noNamespaceSchemaLocation"), S("eExact-XML.xsd"));
}

// Writes one line from the row on which CDSRes stands. Year, month and cost centre are passed in
// because they belong to the document and not to the row.
void TExpFacExactForm::CreateTransactieLijn(QXmlStreamWriter& xml, const QString& jaar, const QString& maand,
                                            const QString& kostenplaats)
{
    const TDataSet& r = *CDSRes;
    const QString munt = Veld(r, "J_SHORTTEXT4");
    xml.writeStartElement(S("GLTransactionLine"));
    xml.writeAttribute(S("type"), gTypeDetailboek);
    xml.writeAttribute(S("linetype"), S("0"));
    // Counts from 0 within each document; CreateXML1 raises it after the line is written.
    xml.writeAttribute(S("line"), QString::number(gLijnTel));
    xml.writeAttribute(S("status"), S("20"));
    AddTextElement(xml, S("Date"), Datum(r, "J_DATE1"));
    AddTextElement(xml, S("VATType"), S("S"));
    // An empty element still accepts attributes until the next thing is written, so writeAttribute
    // has to follow directly.
    xml.writeEmptyElement(S("FinYear"));
    xml.writeAttribute(S("number"), jaar);
    xml.writeEmptyElement(S("FinPeriod"));
    xml.writeAttribute(S("number"), maand);
    xml.writeEmptyElement(S("GLAccount"));
    xml.writeAttribute(S("code"), Veld(r, "J_TEXT6").toUpper().trimmed());
    AddTextElement(xml, S("DueDate"), Datum(r, "J_DATE2"));
    // Without a cost centre the element is left out altogether, not written with an empty code.
    if (!kostenplaats.isEmpty()) {
        xml.writeEmptyElement(S("Costcenter"));
        xml.writeAttribute(S("code"), kostenplaats);
    }
    xml.writeStartElement(S("Amount"));
    xml.writeEmptyElement(S("Currency"));
    xml.writeAttribute(S("code"), munt);
    // gTeken is -1 for a book of type 6 and 1 otherwise, so 125.50 in such a book is written as
    // -125.5000. The rate further down is not multiplied by it.
    AddTextElement(xml, S("Value"), Getal(Geld(r, "J_CURRENCY1") * gTeken, 4));
    xml.writeEndElement();
    xml.writeStartElement(S("ForeignAmount"));
    xml.writeEmptyElement(S("Currency"));
    xml.writeAttribute(S("code"), munt);
    AddTextElement(xml, S("Value"), Getal(Geld(r, "J_CURRENCY5") * gTeken, 4));
    AddTextElement(xml, S("Rate"), Getal(Geld(r, "J_CURRENCY3"), 2));
    xml.writeEndElement();
    xml.writeStartElement(S("References"));
    AddTextElement(xml, S("PaymentReference"), Veld(r, "J_TEXT1").trimmed());
    xml.writeEndElement();
    xml.writeEndElement();
}

// Groups the rows by document: a new id closes the open GLTransaction and starts the next. Ticked
// rows of documents 7, 7, 9 give two transactions with line numbers 0, 1 and 0, and the counts 2
// and 3. The rows of a document must be adjacent, or it would be split over several transactions.
void TExpFacExactForm::CreateXML1(const QString& fileName)
{
    gTelDocumenten = 0;
    gTelBoekingen = 0;
    gLijnTel = 0;
    QByteArray inhoud;
    QXmlStreamWriter xml(&inhoud);
    {
        TRijenWandeling wandeling(CDSRes);
        StartRoot(xml);
        xml.writeStartElement(S("GLTransactions"));
        qint64 vorige = -1;
        QString jaar, maand, kostenplaats;
        for (; !CDSRes->Eof(); CDSRes->Next()) {
            const TDataSet& r = *CDSRes;
            const qint64 id = Document(r);
            if (!Geselecteerd(id))
                continue;
            if (id != vorige) {
                // At the first document there is no open transaction yet to close; -1 marks that
                // state.
                if (vorige != -1)
                    xml.writeEndElement();
                vorige = id;
                ++gTelDocumenten;
                gLijnTel = 0;
                // Year, month and cost centre come from the document's first row.
                jaar = QString::number(r.FieldByName(S("J_INTEGER1"))->AsLargeInt());
                // Padded to two digits: month 3 becomes 03.
                maand = S("%1").arg(r.FieldByName(S("J_INTEGER2"))->AsInteger(), 2, 10, QLatin1Char('0'));
                // The round trip through Windows-1252 leaves only characters that this code page
                // knows.
                kostenplaats = Win1252::Decode(Win1252::Encode(Veld(r, "AG_KOSTENPLAATS")));
                xml.writeStartElement(S("GLTransaction"));
                xml.writeAttribute(S("entry"), QString::number(r.FieldByName(S("J_INTEGER3"))->AsLargeInt()));
                xml.writeEmptyElement(S("TransactionType"));
                xml.writeAttribute(S("number"), S("20"));
                xml.writeEmptyElement(S("Journal"));
                xml.writeAttribute(S("code"), QString::number(SEDetailboek->GetLookupID()));
                AddTextElement(xml, S("Date"), Datum(r, "J_DATE1"));
                xml.writeStartElement(S("Account"));
                xml.writeAttribute(S("code"), Veld(r, "J_SHORTTEXT1").trimmed());
                AddTextElement(xml, S("Name"), Naam(r));
                xml.writeEndElement();
            }
            CreateTransactieLijn(xml, jaar, maand, kostenplaats);
            ++gLijnTel;
            ++gTelBoekingen;
        }
        // The loop closes a transaction only when another follows, so the last one is closed here.
        // With no ticked row none is open, and an extra end would close GLTransactions too early.
        if (vorige != -1)
            xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        Expvelden::EindeXml(xml);
    }
    // Saved after the scope above has ended, so the rows and the cursor are restored by then, and
    // an error during the walk leaves no half-written file.
    Expvelden::SchrijfBestand(fileName, inhoud);
}

void TExpFacExactForm::CreateXML2(const QString& fileName)
{
    QByteArray inhoud;
    QXmlStreamWriter xml(&inhoud);
    {
        TRijenWandeling wandeling(CDSRes);
        StartRoot(xml);
        xml.writeStartElement(S("Accounts"));
        // One account per customer, keyed by the code the transactions
        // book on.
        QStringList geschreven;
        // The first ticked row with a given code supplies the name, address and bank account;
        // later rows with that code are skipped even when their details differ.
        for (; !CDSRes->Eof(); CDSRes->Next()) {
            const TDataSet& r = *CDSRes;
            if (!Geselecteerd(Document(r)))
                continue;
            // Trimmed just as CreateXML1 does for its Account code; a difference between the two
            // would leave transactions pointing at a customer that is not in this file.
            const QString code = Veld(r, "J_SHORTTEXT1").trimmed();
            if (geschreven.contains(code))
                continue;
            geschreven << code;
            const QString land = Veld(r, "J_SHORTTEXT4").trimmed();
            xml.writeStartElement(S("Account"));
            xml.writeAttribute(S("code"), code);
            xml.writeAttribute(S("searchcode"), code);
            xml.writeAttribute(S("status"), S("C"));
            AddTextElement(xml, S("Name"), Naam(r));
            AddTextElement(xml, S("Email"), Veld(r, "J_EXTRALONGTEXT1").trimmed());
            for (const char* vlag : {"IsSupplier", "CanDropShip", "IsBlocked", "IsReseller"})
                AddTextElement(xml, S(vlag), S("0"));
            AddTextElement(xml, S("IsSales"), S("1"));
            AddTextElement(xml, S("IsPurchase"), S("0"));
            xml.writeStartElement(S("Address"));
            xml.writeAttribute(S("type"), S("VIS"));
            // The house number is reduced to its digits: Kerkstraat, 12A and b become "Kerkstraat
            // 12 b".
            AddTextElement(xml, S("AddressLine1"), (Veld(r, "J_TEXT3").trimmed() + S(" ") +
                                                    Cijfers(Veld(r, "J_SHORTTEXT2")) + S(" ") +
                                                    Veld(r, "J_SHORTTEXT3").trimmed())
                                                       .trimmed());
            AddTextElement(xml, S("PostalCode"), Veld(r, "J_SHORTTEXT5").trimmed());
            AddTextElement(xml, S("City"), Veld(r, "J_TEXT4").trimmed());
            xml.writeEmptyElement(S("Country"));
            xml.writeAttribute(S("code"), land);
            xml.writeEndElement();
            const QString iban = Veld(r, "J_LONGTEXT4").trimmed();
            // The bank account carries a country code of its own, so it is written only when both
            // the IBAN and the country are known.
            if (!iban.isEmpty() && !land.isEmpty()) {
                xml.writeStartElement(S("BankAccount"));
                xml.writeAttribute(S("code"), S("Iban"));
                xml.writeEmptyElement(S("Country"));
                xml.writeAttribute(S("code"), land);
                AddTextElement(xml, S("IBAN"), iban);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
        Expvelden::EindeXml(xml);
    }
    Expvelden::SchrijfBestand(fileName, inhoud);
}
