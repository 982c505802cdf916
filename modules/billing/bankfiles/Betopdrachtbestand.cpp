/*
 * Turns the payable rows of a payment batch into one of two bank files, both built completely in
 * memory before saving. CreateDocument fills the SEPA writer's structure; CreateBBAN first totals
 * the batch against the trailer's limits and then creates the 128-character records. Both skip
 * rows that are not Betaalbaar and number the remaining ones from 1. The caller fills the public
 * fields and Rijen beforehand, including each row's Adres, which Lees does not read.
 */
#include "bankfiles/Betopdrachtbestand.h"

#include "bankfiles/Sepadomicilbestand.h"

#include "checks/Controles.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Veldtekst.h"
#include "formats/Bankwaarden.h"
#include "formats/Coda128.h"
#include "formats/Sepaoverschrijving.h"
#include "rtl/Literal.h"

#include <QBuffer>
#include <QFile>

namespace {

constexpr qint64 cMaxTotaal = 999999999999;     // 12 digits of cents
constexpr qint64 cMaxRekeningen = 999999999999999; // 15 digits

using Veldtekst::Veld;

// A missing or null field counts as 0, so 0 cannot be told apart from a stored zero.
int Geheel(const TDataSet& dataSet, const char* name)
{
    const TField* field = dataSet.FindField(QString::fromLatin1(name));
    return field && !field->IsNull() ? field->AsInteger() : 0;
}

// Raw counts ten-thousandths, so dividing by 100 leaves cents. Adding 50 with the sign of the
// amount rounds halves away from zero: 12.345 is raw 123450, becomes 123500 and gives 1235;
// -12.345 gives -1235.
qint64 Centen(Currency bedrag)
{
    return (bedrag.Raw() + (bedrag.Raw() >= 0 ? 50 : -50)) / 100;
}

} // namespace

bool TBetOpdrachtRij::Betaalbaar() const
{
    return Geselecteerd && Bedrag > Currency(0);
}

TBetOpdrachtRij TBetOpdrachtRij::Lees(const TDataSet& dataSet)
{
    TBetOpdrachtRij rij;
    rij.Geselecteerd = Veld(dataSet, "J_BOOLEAN1") == QLatin1String("+");
    // A missing or null amount leaves Bedrag at its initial value.
    if (const TField* bedrag = dataSet.FindField(S("J_CURRENCY2")); bedrag && !bedrag->IsNull())
        rij.Bedrag = bedrag->AsCurrency();
    rij.Naam = Veld(dataSet, "J_TEXT1");
    rij.Voornaam = Veld(dataSet, "J_TEXT2");
    rij.Mededeling = Veld(dataSet, "J_LONGTEXT3");
    rij.Gestructureerd = Veld(dataSet, "J_TEXT3");
    rij.Rekening = Veld(dataSet, "J_TEXT5");
    rij.Bic = Veld(dataSet, "J_TEXT8");
    rij.Document = Geheel(dataSet, "CD_DOCUMENT");
    rij.Iden = Geheel(dataSet, "J_INTEGER2");
    rij.TypeIden = Veld(dataSet, "J_SHORTTEXT1").trimmed();
    return rij;
}

QString TBetOpdrachtBestand::Cijfers(const QString& text)
{
    // Compares with '0' to '9' instead of using isDigit(), which also accepts digits of other
    // scripts.
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

bool TBetOpdrachtBestand::Belgisch(const QString& digits)
{
    return !digits.isEmpty() && Controles::ControleBankrekening(digits, S("BE"), S("B"), false);
}

QString TBetOpdrachtBestand::Rekening12(const QString& rekening)
{
    // "BE68 5390 0754 7034" leaves the 14 digits 68539007547034; skipping the two check digits
    // gives 539007547034. Twelve digits are returned unchanged.
    const QString digits = Cijfers(rekening.trimmed());
    return digits.size() == 12 ? digits : digits.mid(2, 12);
}

QString TBetOpdrachtBestand::Referentie(const QString& message)
{
    // Just the part before the first blank is examined, so "090/9337/55493 mei" is tested as
    // 090933755493. Digits later in the message play no role.
    const int blank = message.indexOf(QLatin1Char(' '));
    const QString digits = Cijfers(blank >= 0 ? message.left(blank) : message).left(12);
    return !digits.isEmpty() && Belgisch(digits) ? digits : QString();
}

QByteArray TBetOpdrachtBestand::CreateDocument()
{
    TSepaOverschrijvingBestand sepa;
    // One batch holds one payment block, so message and block share the same identification.
    sepa.MsgId = Uniek;
    sepa.Aanmaak = Aanmaak;
    sepa.Initiator = Omrekening::Latin(Creditor);
    sepa.PmtInfId = Uniek;
    // As chosen: a payment order is not moved off the weekend.
    sepa.Uitvoering = Uitvoering;
    sepa.Debiteur = sepa.Initiator;
    if (!CreditorStreet.isEmpty() || !CreditorTown.isEmpty()) {
        // The debtor has no country field of its own; the first two characters of the IBAN supply
        // it.
        sepa.DebiteurAdres.Land = BankrekeningIBAN.left(2);
        if (!CreditorStreet.isEmpty())
            sepa.DebiteurAdres.Lijnen << Omrekening::Latin(CreditorStreet);
        if (!CreditorTown.trimmed().isEmpty())
            sepa.DebiteurAdres.Lijnen << Omrekening::Latin(CreditorTown.trimmed());
    }
    sepa.DebiteurIban = BankrekeningIBAN;
    sepa.DebiteurBic = BIC;
    int n = 0;
    for (const TBetOpdrachtRij& rij : std::as_const(Rijen)) {
        if (!rij.Betaalbaar())
            continue;
        ++n;
        TSepaOverschrijving o;
        // The number counts payable rows, not positions in Rijen: with Uniek "X" and the second of
        // three rows unselected, the transfers are X-1 and X-2.
        o.EndToEndId = Uniek + QLatin1Char('-') + QString::number(n);
        o.Bedrag = rij.Bedrag;
        o.Bic = rij.Bic.trimmed();
        o.Naam = Omrekening::Latin(rij.Naam + QLatin1Char(' ') + rij.Voornaam);
        const TBetOpdrachtAdres& adres = rij.Adres;
        if (!adres.Lijn.isEmpty() || !adres.Postnummer.isEmpty() || !adres.Gemeente.isEmpty()) {
            // Without a country in the address, the first two characters of the payee's account
            // stand in, which is the country code when that account is an IBAN.
            o.Adres.Land = !adres.Land.isEmpty() ? adres.Land : rij.Rekening.trimmed().left(2);
            if (!adres.Lijn.isEmpty())
                o.Adres.Lijnen << Omrekening::Latin(adres.Lijn);
            if (!adres.Postnummer.isEmpty() || !adres.Gemeente.isEmpty())
                o.Adres.Lijnen << Omrekening::Latin(adres.Postnummer + QLatin1Char(' ') + adres.Gemeente);
        }
        o.Iban = rij.Rekening.trimmed();
        const QString structured = rij.Gestructureerd.trimmed();
        // The structured field goes before the free message, but either may yield a reference: a
        // free message starting with an accepted number is sent as structured too. A structured
        // text that fails the check is not lost; it goes out as a free message.
        const QString message = !structured.isEmpty() ? structured : rij.Mededeling.trimmed();
        o.Referentie = Referentie(message);
        if (o.Referentie.isEmpty())
            o.Mededeling = Omrekening::Latin(message);
        sepa.Overschrijvingen << o;
    }
    return sepa.CreateDocument();
}

void TBetOpdrachtBestand::CreateXML(const QString& fileName)
{
    // The document is finished before Bewaar is called, so an error while building it leaves the
    // target file untouched.
    Bankwaarden::Bewaar(fileName, CreateDocument());
}

// Goes through the rows twice: first to count and total them, then to create the records. The
// limits are thus tested before the first record exists.
QByteArray TBetOpdrachtBestand::CreateBBAN()
{
    // The trailer's widths bound the batch: refused before anything is written.
    int betalingen = 0;
    qint64 totaal = 0;
    qint64 rekeningen = 0;
    for (const TBetOpdrachtRij& rij : std::as_const(Rijen)) {
        if (!rij.Betaalbaar())
            continue;
        ++betalingen;
        totaal += Centen(rij.Bedrag);
        // The account numbers are added up as plain numbers. This needs its own limit besides the
        // count: 1001 accounts of 999999999999 already pass 15 digits, well below MaxBetalingen.
        rekeningen += Rekening12(rij.Rekening).toLongLong();
    }
    if (betalingen > MaxBetalingen)
        Qumoutils::RaiseQumoError(S("Een betalingsopdracht kan hoogstens %d betalingen bevatten"), {MaxBetalingen});
    if (totaal > cMaxTotaal)
        Qumoutils::RaiseQumoError(
            S("Het totaal van de betalingen is te groot voor een betalingsopdracht (hoogstens 9.999.999.999,99 euro)"));
    if (rekeningen > cMaxRekeningen)
        Qumoutils::RaiseQumoError(
            S("Het totaal van de rekeningnummers past niet in een betalingsopdracht (hoogstens 15 cijfers)"));

    TCodaZending zending;
    auto* bericht = new TCodaBericht(&zending);
    // Lines are created in the order begin, two per payment, end; they all get the same zending
    // and bericht.
    auto* begin = TZendingLijn::Create<TCodaBeginOpname>(&zending, bericht);
    begin->SetDatumOpmaak(Opmaak);
    begin->SetCodenummerBank(TNumeric3(BankrekeningBBAN.left(3).toInt()));
    begin->SetToepassingsCode(1);
    begin->SetDatumuitvoering(Uitvoering);
    // BankrekeningBBAN has to hold digits alone: with separators in it toLongLong() gives 0.
    begin->SetRekeningNummer(BankrekeningBBAN.toLongLong());
    begin->SetNaam(Creditor.trimmed());
    begin->SetAdres(CreditorStreet.trimmed());
    QString postnummer;
    QString gemeente;
    // Splits the town by character: "9000 Gent" gives postcode "9000" and place "Gent". Digits
    // anywhere in the text go to the postcode, of which four are kept.
    for (QChar c : CreditorTown)
        (c >= QLatin1Char('0') && c <= QLatin1Char('9') ? postnummer : gemeente) += c;
    begin->SetPostnummer(postnummer.left(4));
    begin->SetLokaliteit(gemeente.trimmed());
    begin->SetTaalcode(1);
    begin->SetReferentie(S("0000000000"));
    begin->SetVersieCode(S("5"));

    int n = 0;
    for (const TBetOpdrachtRij& rij : std::as_const(Rijen)) {
        if (!rij.Betaalbaar())
            continue;
        ++n;
        auto* een = TZendingLijn::Create<TCodaGegevensOpname1>(&zending, bericht);
        // MaxBetalingen keeps n within four digits. Both records of a payment carry the same
        // number.
        een->SetVolgnummer(TNumeric4(n));
        een->SetRekeningNummer(Rekening12(rij.Rekening).toLongLong());
        een->SetBedrag(Centen(rij.Bedrag));
        een->SetBegunstigde((rij.Naam.trimmed() + QLatin1Char(' ') + rij.Voornaam).trimmed());
        een->SetTaalCode(1);
        auto* twee = TZendingLijn::Create<TCodaGegevensOpname2>(&zending, bericht);
        twee->SetVolgnummer(TNumeric4(n));
        twee->SetAanspreektitel(0);
        twee->SetAdres(rij.Adres.Lijn);
        twee->SetPostcode(rij.Adres.Postnummer);
        twee->Setlokaliteit(rij.Adres.Gemeente);
        twee->SetKosten(0);
        // Unlike CreateDocument, this looks at the structured field alone; a free message that
        // starts with a valid number stays free.
        const QString structured = rij.Gestructureerd.trimmed();
        if (!structured.isEmpty()) {
            // Its twelve digits, whatever separators were typed.
            een->SetMededeling(Cijfers(structured).left(12));
            een->SetAardcode(8);
        } else {
            const QString& m = rij.Mededeling;
            // The free message is cut into 12, 41 and 53 characters; anything past 106 is dropped.
            // The first piece is padded after trimming, so "lidgeld" gets five blanks and the
            // second piece still starts at position 13.
            een->SetMededeling(m.mid(0, 12).trimmed().leftJustified(12, QLatin1Char(' ')) + m.mid(12, 41).trimmed());
            twee->SetMededeling(m.mid(53, 53).trimmed());
            een->SetAardcode(3);
        }
    }
    auto* eind = TZendingLijn::Create<TCodaEindOpname>(&zending, bericht);
    eind->SetAfgever(0);
    eind->Setreferte(Bestand.left(12));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zending.SaveToStream(buffer);
    return buffer.data();
}

void TBetOpdrachtBestand::MaakBestandBBAN(const QString& fileName)
{
    // CreateBBAN raises before Bewaar is reached, so a refused batch does not touch an existing
    // file.
    Bankwaarden::Bewaar(fileName, CreateBBAN());
}
