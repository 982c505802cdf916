/*
 * Turns the rows of a direct-debit batch into a pain.008.001.02 document. TDomicilRij::Lees makes
 * a row of a dataset record, TDomicilTelling::Tel counts the rows that qualify, and CreateXML
 * builds the document in memory before it is handed over to be saved. CreateDocument writes the
 * group header and then up to four payment blocks, for which InBlock divides the rows by first or
 * recurrent collection and by first or later invoice of a mandate. The header and the division use
 * TelDetail, ControleSom and LatereFacturen as they stand, so these must be set for the same Rijen
 * before CreateXML runs.
 */
#include "bankfiles/Sepadomicilbestand.h"

#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "formats/Bankwaarden.h"
#include "db/Db.h"
#include "db/Veldtekst.h"
#include "rtl/Literal.h"
#include "rtl/Textcut.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QXmlStreamWriter>

namespace {

const QString cNamespace = S("urn:iso:std:iso:20022:tech:xsd:pain.008.001.02");
const QString cXsi = S("http://www.w3.org/2001/XMLSchema-instance");

using Veldtekst::Veld;

QString Datum(const QDate& date)
{
    return date.toString(S("yyyy-MM-dd"));
}

// The trimmed join of the parts with single blanks between them.
QString Lijn(const QString& a, const QString& b, const QString& c = QString())
{
    QString line = a + QLatin1Char(' ') + b;
    // The default argument is a null string and adds nothing. An empty third part that is not null
    // adds one blank, which the trim takes off again.
    if (!c.isNull())
        line += QLatin1Char(' ') + c;
    return line.trimmed();
}

const QString cBestand = S("Het domiciliëringsbestand");

// Never returns, so a caller can go on after it as if the refused case did not exist.
[[noreturn]] void Weiger(const QString& record, const QString& why)
{
    Bankwaarden::Weiger(cBestand, record, why);
}

// Resets the override cursor however the run ends.
class TWachtcursor
{
public:
    TWachtcursor()
    {
        // Override cursors need a QApplication; under a plain QCoreApplication, or none, the guard
        // does nothing. FActief remembers which it was, so that the destructor takes off only a
        // cursor that was put on here.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            FActief = true;
        }
    }
    ~TWachtcursor()
    {
        if (FActief)
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time and take off one that somebody else had set.
    TWachtcursor(const TWachtcursor&) = delete;
    TWachtcursor& operator=(const TWachtcursor&) = delete;

private:
    bool FActief = false;
};

} // namespace

bool TDomicilRij::Aanmerking() const
{
    // The one test of whether a row is collected, shared by Tel and InBlock so that the totals and
    // the blocks cover the same rows. A positive amount that leaves nothing in whole cents still
    // passes here; CreateTransaction refuses it.
    return Geselecteerd && Open() > Currency(0);
}

QString TDomicilRij::Ontbrekend() const
{
    // The pupil's name and first name, then the staff member's; the fields
    // of the other side are empty.
    const QString naam = Naam.trimmed() + QLatin1Char(' ') + Voornaam.trimmed();
    // With name "A" and first name "B" this gives "-  A B" for type "P", with two blanks after the
    // dash, and "- A B " with a closing blank for the others.
    return TypeIden == QLatin1String("P") ? S("- ") + QLatin1Char(' ') + naam
                                          : S("- ") + naam + QLatin1Char(' ');
}

TDomicilRij TDomicilRij::Lees(const TDataSet& dataSet)
{
    TDomicilRij rij;
    // Marks come from the dataset as text: "+" is yes, and anything else leaves the row unticked.
    rij.Geselecteerd = Veld(dataSet, "J_BOOLEAN1") == QLatin1String("+");
    rij.FactuurID = dataSet.FieldByName(S("JD_FACTUURID"))->AsInteger();
    rij.Bedrag = dataSet.FieldByName(S("JD_BEDRAG"))->AsCurrency();
    rij.Betaald = dataSet.FieldByName(S("JD_BETAALD"))->AsCurrency();
    rij.OGM = Veld(dataSet, "JD_OGM");
    rij.MandaatID = dataSet.FieldByName(S("MD_ID"))->AsInteger();
    rij.TypeIden = Veld(dataSet, "MD_TYPEIDEN");
    rij.Identificatie = Veld(dataSet, "MD_IDENTIFICATIE");
    rij.Ondertekening = dataSet.FieldByName(S("MD_ONDERTEKENING"))->AsDate();
    rij.Rekeninghouder = Veld(dataSet, "MD_REKENINGHOUDER");
    rij.Eerste = Veld(dataSet, "MD_EERSTE");
    rij.MigratieDom80 = Veld(dataSet, "MD_MIGRATIEDOM80");
    rij.IdentificatieDom80 = Veld(dataSet, "MD_IDENTIFICATIEDOM80");
    rij.WijzigBankrekening = Veld(dataSet, "MD_WIJZIGBANKREKENING");
    rij.BankrekeningVorig = Veld(dataSet, "MD_BANKREKENINGVORIG");
    rij.BankrekeningBicVorig = Veld(dataSet, "MD_BANKREKENINGBICVORIG");
    rij.WijzigIdentificatie = Veld(dataSet, "MD_WIJZIGIDENTIFICATIE");
    rij.IdentificatieVorig = Veld(dataSet, "MD_IDENTIFICATIEVORIG");
    rij.SHIdentificatie = Veld(dataSet, "SH_IDENTIFICATIE");
    rij.SHNaam = Veld(dataSet, "SH_NAAM");
    rij.SHIdentificatieDom80 = Veld(dataSet, "SH_IDENTIFICATIEDOM80");
    // The SHN fields are the other side of the creditor comparison: Amendement sets them against
    // the SH fields, and CreateAmendment writes them as the original creditor.
    rij.SHNIdentificatie = Veld(dataSet, "SHN_IDENTIFICATIE");
    rij.SHNNaam = Veld(dataSet, "SHN_NAAM");
    // Type "P" takes its account, name and address from the PS and PA columns, any other type from
    // the LL and LA columns. From here on the row has one set of fields, and the code that writes
    // the file need not know the difference.
    const bool personeel = rij.TypeIden == QLatin1String("P");
    rij.Iban = Veld(dataSet, personeel ? "PS_BANKREKENING" : "LL_BANKREKENING");
    rij.Bic = Veld(dataSet, personeel ? "PS_BANKREKENINGBIC" : "LL_BANKREKENINGBIC");
    rij.Naam = Veld(dataSet, personeel ? "PS_NAAM" : "LL_NAAM");
    rij.Voornaam = Veld(dataSet, personeel ? "PS_VOORNAAM" : "LL_VOORNAAM");
    rij.Straat = Veld(dataSet, personeel ? "PA_STRAAT" : "LA_STRAAT");
    rij.Straatnr = Veld(dataSet, personeel ? "PA_STRAATNR" : "LA_STRAATNR");
    rij.Straatbus = Veld(dataSet, personeel ? "PA_STRAATBUS" : "LA_STRAATBUS");
    rij.Postnummer = Veld(dataSet, personeel ? "PSGM_POSTNUMMER" : "LLGM_POSTNUMMER");
    rij.Deelgemeente = Veld(dataSet, personeel ? "PSGM_DEELGEMEENTE" : "LLGM_DEELGEMEENTE");
    rij.Isocode = Veld(dataSet, personeel ? "PSLN_ISOCODE" : "LLLN_ISOCODE");
    return rij;
}

// The order of the rows decides which invoice is the first of its mandate. Invoices 101, 102 and
// 103 with mandates 5, 5 and 8 give the mandates 5 and 8, the later invoice 102 and a count of 3.
TDomicilTelling TDomicilTelling::Tel(const QList<TDomicilRij>& rijen)
{
    TDomicilTelling telling;
    for (const TDomicilRij& rij : rijen) {
        // A row that is skipped does not claim its mandate: when invoice 101 is not ticked, 102
        // becomes the first one of mandate 5.
        if (!rij.Aanmerking())
            continue;
        if (telling.Mandaten.contains(rij.MandaatID))
            telling.LatereFacturen.append(rij.FactuurID);
        else
            telling.Mandaten.append(rij.MandaatID);
        ++telling.TelDetail;
        // The control sum adds what the file holds: the amounts in cents.
        telling.ControleSom += Bankwaarden::Centen(rij.Open());
        // Only listed here, one line per invoice, so a debtor with two invoices can appear twice.
        if (rij.Iban.trimmed().isEmpty() || rij.Bic.trimmed().isEmpty())
            telling.Ontbrekend.append(rij.Ontbrekend());
        // InBlock puts "+" in the first collections and "-" in the recurrent ones. A row with
        // another mark would be counted in the header but land in no block, which is why CreateXML
        // refuses the batch on this list.
        if (rij.Eerste != QLatin1String("+") && rij.Eerste != QLatin1String("-"))
            telling.OngeldigeInvordering.append(S("- ") + rij.Identificatie.trimmed());
    }
    return telling;
}

// Tells whether the bank must hear of a change to the mandate. CreateAmendment tests the same
// fields again to choose its elements, so a reason added here needs its counterpart there.
bool TSepaDomicilBestand::Amendement(const TDomicilRij& rij)
{
    if (rij.WijzigIdentificatie == QLatin1String("+"))
        return true;
    if (rij.MigratieDom80 == QLatin1String("+"))
        return true;
    // The mark alone is not enough: when the previous account equals the present one there is no
    // change to report.
    if (rij.WijzigBankrekening == QLatin1String("+") && rij.BankrekeningVorig.trimmed() != rij.Iban.trimmed())
        return true;
    if (rij.SHIdentificatie.trimmed() != rij.SHNIdentificatie.trimmed())
        return true;
    return rij.SHNaam.trimmed() != rij.SHNNaam.trimmed();
}

QDate TSepaDomicilBestand::Bankwerkdag(const QDate& date)
{
    // Only a weekend date moves, to the Monday after it; a weekday comes back unchanged, and so
    // does an invalid date, whose day of the week is 0.
    switch (date.dayOfWeek()) {
    case Qt::Saturday:
        return date.addDays(2);
    case Qt::Sunday:
        return date.addDays(1);
    default:
        return date;
    }
}

QString TSepaDomicilBestand::Bedrag(Currency amount)
{
    return Bankwaarden::Bedrag(amount);
}

QString TSepaDomicilBestand::BatchNaam(const QString& bestand)
{
    if (!bestand.contains(QLatin1Char('.')))
        return bestand;
    // Takes the last four characters as the extension with its dot, then keeps at most 25:
    // "domicil.xml" has 11 characters and gives the first 7, "domicil". A name without a dot comes
    // back whole.
    return bestand.left(bestand.size() - 4).trimmed().left(25).trimmed();
}

void TSepaDomicilBestand::AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& value)
{
    // An empty value still gives an element, a self-closing one. Callers therefore test an
    // optional value before they come here and pass a required one through Verplicht.
    if (value.isEmpty())
        xml.writeEmptyElement(tag);
    else
        xml.writeTextElement(tag, value);
}

// Inside this class the name Veld means this method, which cleans and cuts text for the file; in
// TDomicilRij::Lees it is the Veldtekst function that reads a dataset field.
QString TSepaDomicilBestand::Veld(const QString& text, qsizetype maxChars)
{
    return FTekens.Veld(text, maxChars);
}

QString TSepaDomicilBestand::Latijn(const QString& text, qsizetype maxChars)
{
    // The SEPA character set first, then the cut: the set writes a character
    // it has not as a blank per UTF-16 unit.
    return Textcut::Cut(Omrekening::Latin(FTekens.Veld(text)), maxChars).trimmed();
}

QString TSepaDomicilBestand::Rekening(const QString& iban, const QString& record)
{
    return Bankwaarden::Rekening(iban, cBestand, record);
}

QString TSepaDomicilBestand::Bank(const QString& bic, const QString& record)
{
    return Bankwaarden::Bank(bic, cBestand, record, true);
}

QString TSepaDomicilBestand::Verplicht(const QString& value, const QString& record, const QString& what)
{
    return Bankwaarden::Verplicht(value, cBestand, record, what);
}

void TSepaDomicilBestand::CreateXML(const QString& fileName)
{
    TWachtcursor wacht;
    // This count serves the check below only; the totals in the header come from the members.
    const TDomicilTelling telling = TDomicilTelling::Tel(Rijen);
    if (!telling.OngeldigeInvordering.isEmpty())
        Qumoutils::RaiseQumoError(S("Geen geldige invordering (Eerste/Volgende) bij mandaat : \r\n") +
                                  telling.OngeldigeInvordering.join(S("\r\n")));
    // The document is complete before Bewaar is entered, so a row that is refused while it is
    // built stops the run before there is anything to save.
    Bankwaarden::Bewaar(fileName, CreateDocument());
}

QByteArray TSepaDomicilBestand::CreateDocument()
{
    // FTekens is a member and outlives one document, so each run starts by resetting it.
    FTekens.Reset();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(S("1.0"));
    // The namespace is declared on the root alone; every element below is
    // in it without a prefix.
    xml.writeDefaultNamespace(cNamespace);
    // Both declarations come before the first element, because Qt attaches them to the element
    // that is started next.
    xml.writeNamespace(cXsi, S("xsi"));
    xml.writeStartElement(S("Document"));
    xml.writeStartElement(S("CstmrDrctDbtInitn"));
    CreateGroup(xml);
    // A block without rows writes nothing, so the four calls can give fewer blocks. The second
    // series exists only for later invoices, and InBlock would find no row for it without them.
    CreateDetail(xml, S("FRST"), 1);
    if (!LatereFacturen.isEmpty())
        CreateDetail(xml, S("FRST"), 2);
    CreateDetail(xml, S("RCUR"), 1);
    if (!LatereFacturen.isEmpty())
        CreateDetail(xml, S("RCUR"), 2);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    Bankwaarden::Afwerken(xml, data);
    return data;
}

void TSepaDomicilBestand::CreateGroup(QXmlStreamWriter& xml)
{
    // A moment set beforehand is used as it is, which makes the result repeatable; otherwise the
    // clock decides.
    const QDateTime moment = Aanmaak.isValid() ? Aanmaak : QDateTime::currentDateTime();
    xml.writeStartElement(S("GrpHdr"));
    AddTextElement(xml, S("MsgId"), Verplicht(Veld(Uniek, 35), S("De groepshoofding"), S("kenmerk (MsgId)")));
    AddTextElement(xml, S("CreDtTm"), moment.toString(S("yyyy-MM-ddTHH:mm:ss")));
    // The number and the sum cover all blocks together. They agree with the transactions as long
    // as they were counted by Tel over the same rows.
    AddTextElement(xml, S("NbOfTxs"), QString::number(TelDetail));
    AddTextElement(xml, S("CtrlSum"), Bedrag(ControleSom));
    xml.writeStartElement(S("InitgPty"));
    AddTextElement(xml, S("Nm"), Verplicht(Veld(Schuldeiser.Naam, 70), S("De schuldeiser"), S("naam")));
    xml.writeEndElement();
    xml.writeEndElement();
}

// A qualifying row marked "+" or "-" falls in exactly one of the four blocks. A first collection
// goes to series 1 for the mandate's first invoice and to series 2 for the later ones. A recurrent
// one moves to series 2 only when it is a later invoice of a changed mandate, so that the change
// is announced first. Later invoice 102 with mark "-" thus stays in series 1 while its mandate is
// unchanged.
bool TSepaDomicilBestand::InBlock(const TDomicilRij& rij, const QString& sequence, int series) const
{
    if (!rij.Aanmerking())
        return false;
    const bool frst = sequence == QLatin1String("FRST");
    if (rij.Eerste != (frst ? QLatin1String("+") : QLatin1String("-")))
        return false;
    const bool later = LatereFacturen.contains(rij.FactuurID);
    if (series == 1)
        return !later || (!frst && !Amendement(rij));
    return later && (frst || Amendement(rij));
}

void TSepaDomicilBestand::CreateDetail(QXmlStreamWriter& xml, const QString& sequence, int series)
{
    QList<const TDomicilRij*> block;
    for (const TDomicilRij& rij : Rijen)
        if (InBlock(rij, sequence, series))
            block.append(&rij);
    // Leaves before the block is opened, since a payment block without a transaction is not valid
    // in the schema.
    if (block.isEmpty())
        return;

    const QString name = series == 2 ? sequence + QLatin1Char('2') : sequence;
    const QDate d1 = Bankwerkdag(Uitvoering);
    // The second series is collected after the first, at least two days later. An execution date
    // on Saturday gives Monday and then Wednesday; one on Thursday gives Thursday and then, by way
    // of Saturday, Monday.
    const QDate datum = series == 1 ? d1 : Bankwerkdag(d1.addDays(2));

    xml.writeStartElement(S("PmtInf"));
    AddTextElement(xml, S("PmtInfId"), Veld(name + QLatin1Char(' ') + Uniek, 35));
    AddTextElement(xml, S("PmtMtd"), S("DD"));
    AddTextElement(xml, S("BtchBookg"), S("true"));
    xml.writeStartElement(S("PmtTpInf"));
    xml.writeStartElement(S("SvcLvl"));
    AddTextElement(xml, S("Cd"), S("SEPA"));
    xml.writeEndElement();
    xml.writeStartElement(S("LclInstrm"));
    AddTextElement(xml, S("Cd"), S("CORE"));
    xml.writeEndElement();
    // A first mandate's later invoices are already recurrent collections.
    AddTextElement(xml, S("SeqTp"), name == QLatin1String("FRST2") ? S("RCUR") : sequence);
    xml.writeEndElement();
    AddTextElement(xml, S("ReqdColltnDt"), Datum(datum));

    xml.writeStartElement(S("Cdtr"));
    AddTextElement(xml, S("Nm"), Latijn(Schuldeiser.Naam, 70));
    // The address is optional and needs a street or a municipality. The country comes before the
    // lines because the schema fixes that order.
    if (!Schuldeiser.Straat.isEmpty() || !Schuldeiser.Deelgemeente.isEmpty()) {
        xml.writeStartElement(S("PstlAdr"));
        const QString land = Bankwaarden::Land(Schuldeiser.Isocode);
        if (!land.isEmpty())
            AddTextElement(xml, S("Ctry"), land);
        const QString straat = Latijn(Lijn(Schuldeiser.Straat, Schuldeiser.Straatnr, Schuldeiser.Straatbus), 70);
        // The street itself is tested too: a house number alone would also make a text, but not a
        // usable address line.
        if (!Schuldeiser.Straat.isEmpty() && !straat.isEmpty())
            AddTextElement(xml, S("AdrLine"), straat);
        const QString gemeente = Latijn(Lijn(Schuldeiser.Postnummer, Schuldeiser.Deelgemeente), 70);
        if (!Schuldeiser.Deelgemeente.isEmpty() && !gemeente.isEmpty())
            AddTextElement(xml, S("AdrLine"), gemeente);
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(S("CdtrAcct"));
    xml.writeStartElement(S("Id"));
    AddTextElement(xml, S("IBAN"), Rekening(BankrekeningIBAN, S("De rekening van de schuldeiser")));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(S("CdtrAgt"));
    xml.writeStartElement(S("FinInstnId"));
    AddTextElement(xml, S("BIC"), Bank(BIC, S("De rekening van de schuldeiser")));
    xml.writeEndElement();
    xml.writeEndElement();
    AddTextElement(xml, S("ChrgBr"), S("SLEV"));
    xml.writeStartElement(S("CdtrSchmeId"));
    xml.writeStartElement(S("Id"));
    xml.writeStartElement(S("PrvtId"));
    xml.writeStartElement(S("Othr"));
    AddTextElement(xml, S("Id"), Verplicht(Veld(Schuldeiser.Identificatie, 35), S("De schuldeiser"),
                                           S("identificatie")));
    xml.writeStartElement(S("SchmeNm"));
    AddTextElement(xml, S("Prtry"), S("SEPA"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();

    int n = 0;
    // The numbers start at 1 in each block, and the block name in the reference keeps them apart.
    // Only series 1 reports a changed mandate; by the time series 2 is collected the change has
    // been announced with the first invoice.
    for (const TDomicilRij* rij : block)
        CreateTransaction(xml, *rij, name, ++n, series == 1 && Amendement(*rij));
    xml.writeEndElement();
}

void TSepaDomicilBestand::CreateTransaction(QXmlStreamWriter& xml, const TDomicilRij& rij,
                                            const QString& block, int n, bool amendment)
{
    const QString record = S("De invordering van factuur %1 (mandaat %2)").arg(rij.FactuurID).arg(rij.Identificatie.trimmed());
    // Brought to cents in the same way as in Tel, so that the amounts written here add up to the
    // control sum.
    const Currency bedrag = Bankwaarden::Centen(rij.Open());
    if (bedrag <= Currency(0))
        Weiger(record, S("heeft een open bedrag van minder dan een cent"));
    xml.writeStartElement(S("DrctDbtTxInf"));
    xml.writeStartElement(S("PmtId"));
    // The cut at 35 characters takes from the end, where the number stands. After "FRST2 " a Uniek
    // of 25 characters leaves room for the dash and three digits.
    AddTextElement(xml, S("EndToEndId"),
                   Veld(block + QLatin1Char(' ') + Uniek + QLatin1Char('-') + QString::number(n), 35));
    xml.writeEndElement();
    xml.writeStartElement(S("InstdAmt"));
    xml.writeAttribute(S("Ccy"), S("EUR"));
    xml.writeCharacters(Bedrag(bedrag));
    xml.writeEndElement();
    xml.writeStartElement(S("DrctDbtTx"));
    xml.writeStartElement(S("MndtRltdInf"));
    AddTextElement(xml, S("MndtId"), Verplicht(Veld(rij.Identificatie, 35), record, S("mandaatnummer")));
    // An invalid date would format as an empty text and leave an empty element, so it is refused
    // first.
    if (!rij.Ondertekening.isValid())
        Weiger(record, S("heeft geen datum van ondertekening"));
    AddTextElement(xml, S("DtOfSgntr"), Datum(rij.Ondertekening));
    AddTextElement(xml, S("AmdmntInd"), amendment ? S("true") : S("false"));
    if (amendment)
        CreateAmendment(xml, rij);
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(S("DbtrAgt"));
    xml.writeStartElement(S("FinInstnId"));
    AddTextElement(xml, S("BIC"), Bank(rij.Bic, record));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(S("Dbtr"));
    AddTextElement(xml, S("Nm"), Verplicht(Latijn(rij.Rekeninghouder, 70), record,
                                           S("naam van de rekeninghouder")));
    const QString straat = Latijn(Lijn(rij.Straat.trimmed(), rij.Straatnr.trimmed(), rij.Straatbus.trimmed()), 70);
    const QString gemeente = Veld(rij.Deelgemeente);
    // The municipality decides on the second address line: a postal number without it writes
    // nothing.
    if (!straat.isEmpty() || !gemeente.isEmpty()) {
        xml.writeStartElement(S("PstlAdr"));
        const QString land = Bankwaarden::Land(rij.Isocode);
        if (!land.isEmpty())
            AddTextElement(xml, S("Ctry"), land);
        if (!straat.isEmpty())
            AddTextElement(xml, S("AdrLine"), straat);
        if (!gemeente.isEmpty())
            AddTextElement(xml, S("AdrLine"), Latijn(Lijn(Veld(rij.Postnummer), gemeente), 70));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(S("DbtrAcct"));
    xml.writeStartElement(S("Id"));
    AddTextElement(xml, S("IBAN"), Rekening(rij.Iban, record));
    xml.writeEndElement();
    xml.writeEndElement();

    // Without a structured reference the remittance is left out: the
    // schema has no empty reference.
    const QString referentie = Veld(rij.OGM, 35);
    if (referentie.isEmpty()) {
        // Closes the transaction element itself, which on the full path is done by the last call
        // of this method.
        xml.writeEndElement();
        return;
    }
    xml.writeStartElement(S("RmtInf"));
    xml.writeStartElement(S("Strd"));
    xml.writeStartElement(S("CdtrRefInf"));
    xml.writeStartElement(S("Tp"));
    xml.writeStartElement(S("CdOrPrtry"));
    AddTextElement(xml, S("Cd"), S("SCOR"));
    xml.writeEndElement();
    AddTextElement(xml, S("Issr"), S("BBA"));
    xml.writeEndElement();
    AddTextElement(xml, S("Ref"), referentie);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

void TSepaDomicilBestand::CreateAmendment(QXmlStreamWriter& xml, const TDomicilRij& rij)
{
    const bool dom80 = rij.MigratieDom80 == QLatin1String("+");
    // A migration has to name the creditor's old number further down. The error ends the run
    // halfway through the document, which so far exists only in memory.
    if (dom80 && rij.SHIdentificatieDom80.trimmed().isEmpty())
        Qumoutils::RaiseQumoError(
            S("Er wordt gevraagd het mandaat %s te migreren, maar nummer Dom'80 schuldeiser ontbreekt"),
            {rij.Identificatie.trimmed()});

    xml.writeStartElement(S("AmdmntInfDtls"));
    // A changed mandate number goes before the migration: with both marks set and a previous
    // number present, that number is written. Otherwise a migrated mandate gets its old number
    // with "DOM80" in front.
    if (rij.WijzigIdentificatie == QLatin1String("+") && !rij.IdentificatieVorig.trimmed().isEmpty())
        AddTextElement(xml, S("OrgnlMndtId"), Veld(rij.IdentificatieVorig, 35));
    else if (dom80)
        AddTextElement(xml, S("OrgnlMndtId"), Veld(S("DOM80") + rij.IdentificatieDom80.trimmed(), 35));

    const bool andereId = rij.SHIdentificatie.trimmed() != rij.SHNIdentificatie.trimmed();
    const bool andereNaam = rij.SHNaam.trimmed() != rij.SHNNaam.trimmed();
    // In a migration the original creditor is always given by the old Dom'80 number, even when the
    // identification or the name changed too, and the name is then left out. Without a migration
    // only what differs is written: the name, the identification or both.
    if (andereId || andereNaam || dom80) {
        xml.writeStartElement(S("OrgnlCdtrSchmeId"));
        if (andereNaam && !dom80)
            AddTextElement(xml, S("Nm"), Veld(rij.SHNNaam, 70));
        if (andereId || dom80) {
            xml.writeStartElement(S("Id"));
            xml.writeStartElement(S("PrvtId"));
            xml.writeStartElement(S("Othr"));
            AddTextElement(xml, S("Id"),
                           dom80 ? S("DOM80") + rij.SHIdentificatieDom80.trimmed()
                                 : rij.SHNIdentificatie.trimmed());
            xml.writeStartElement(S("SchmeNm"));
            AddTextElement(xml, S("Prtry"), S("SEPA"));
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }

    const QString iban = rij.Iban.trimmed();
    if (rij.WijzigBankrekening == QLatin1String("+") && iban != rij.BankrekeningVorig.trimmed()) {
        // A different BIC means that the debtor changed banks. SMNDA, the SEPA code for the same
        // mandate at a new debtor bank, then takes the place of the old account. Within the same
        // bank the previous IBAN is given, so the two elements never occur together.
        if (rij.Bic.trimmed() != rij.BankrekeningBicVorig.trimmed()) {
            xml.writeStartElement(S("OrgnlDbtrAgt"));
            xml.writeStartElement(S("FinInstnId"));
            xml.writeStartElement(S("Othr"));
            AddTextElement(xml, S("Id"), S("SMNDA"));
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
        } else {
            xml.writeStartElement(S("OrgnlDbtrAcct"));
            xml.writeStartElement(S("Id"));
            AddTextElement(xml, S("IBAN"), Rekening(rij.BankrekeningVorig, S("Het vorige rekeningnummer van mandaat ")
                                                                               + rij.Identificatie.trimmed()));
            xml.writeEndElement();
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
}
