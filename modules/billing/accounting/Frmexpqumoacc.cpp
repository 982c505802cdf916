/*
 * Writes fixed-width record files for an accounting import: five files for pupils or staff and a
 * set for invoices. The click handlers read dataset rows into TKlant, or into TDocument and
 * TBoeking; the functions in Tallixrecords turn these into blank-filled records, and
 * TRecordBestand writes the bytes. Records of one customer are tied together by the same Code,
 * those of one document by journal, year, month and number. Each handler resets its counters first
 * and leaves closing the files and the final message to a local TEinde object, which also runs
 * when an exception passes.
 */
#include "accounting/Frmexpqumoacc.h"
#include "accounting/Expvelden.h"

#include "Adminprefs.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "formats/Datadescription.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"
#include "types/Dbchecks.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace Datadescription;

// Put into Toepassing by each form's QumoDBFormCreate, after the base class has done its part.
constexpr auto cLLToepassing = "ExportLLQumoAcc";
constexpr auto cPSToepassing = "ExportPSQumoAcc";
constexpr auto cFacToepassing = "ExportFacQumoAcc";

// A record blank-filled with CR LF in its last two bytes.
template <class R>
R Leeg()
{
    // The whole record is blanked, so a slot that is never set reads as spaces and not as stray
    // memory. R must be a plain structure of character arrays with an EOLN of at least two bytes.
    R record;
    std::memset(&record, ' ', sizeof(R));
    record.EOLN[0] = '\r';
    record.EOLN[1] = '\n';
    return record;
}

// The value trimmed, left-aligned and cut to its slot.
template <std::size_t N>
void Zet(char (&slot)[N], const QString& waarde)
{
    // The text is encoded first and then cut, so N counts bytes in the file. In a slot of 4, "AB"
    // leaves two blanks behind it and "ABCDEF" becomes "ABCD"; no terminating zero is written.
    // Bytes past the value are not touched, so setting a slot a second time with a shorter text
    // would leave the tail of the first.
    const QByteArray bytes = Win1252::Encode(waarde.trimmed()).left(int(N));
    std::memcpy(slot, bytes.constData(), std::size_t(bytes.size()));
}

template <class R>
QByteArray Bytes(const R& record)
{
    // Copies the bytes, so the result outlives the local record it was made from. The length is
    // fixed by the type and not by the contents, which keeps the records in a file equally long.
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(R)));
}

// A record file, overwritten; raises the file system's error.
class TRecordBestand
{
public:
    // The name is glued straight onto the folder, so map must already end in a separator. An
    // existing file is emptied as soon as this constructor succeeds.
    TRecordBestand(const QString& map, const char* naam) : FFile(map + S(naam))
    {
        if (!FFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Qumoutils::RaiseClientError(S("Kan bestand %1 niet aanmaken: %2").arg(FFile.fileName(), FFile.errorString()));
    }
    void Schrijf(const QByteArray& record)
    {
        // The comparison catches both an error result of -1 and a write that took just part of the
        // record.
        if (FFile.write(record) != record.size())
            Qumoutils::RaiseClientError(
                S("Kan niet schrijven naar %1: %2").arg(FFile.fileName(), FFile.errorString()));
    }

private:
    // Closes the file when destroyed, which is why the TEinde objects below reset their file sets
    // before showing a message.
    QFile FFile;
};

using Veldtekst::Veld;

QDate DatumVeld(TDataSet& dataSet, const char* naam)
{
    // A column the query lacks and a null value both give an invalid date, which Datum turns into
    // an empty text and so into a blank slot.
    TField* veld = dataSet.FindField(S(naam));
    return veld && !veld->IsNull() ? veld->AsDate() : QDate();
}

} // namespace

namespace Tallixrecords {

QString Klantcode(const QString& kenmerk, const QString& code)
{
    const QString tag = kenmerk.trimmed();
    // With a tag the result is cut to 10 characters: "LL" and "123456789" give "LL12345678".
    // Without a tag the code is returned as it is, and the record slot does the cutting.
    return tag.isEmpty() ? code : (tag + code.trimmed()).left(10);
}

QString Cijfers(const QString& tekst)
{
    QString cijfers;
    // Compares with '0' to '9' and so keeps plain ASCII digits alone; spaces, dots, dashes and
    // letters disappear.
    for (const QChar c : tekst)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cijfers += c;
    return cijfers;
}

QString BelgischeRekening(const QString& rekening)
{
    const QString cijfers = Cijfers(rekening);
    // Tested first, so a number of exactly 12 digits is taken whole, whatever punctuation it had.
    if (cijfers.size() == 12)
        return cijfers;
    // Drops the two check digits behind the country code: "BE12 3456 7890 1234" has the digits
    // 12345678901234 and gives "345678901234". Other accounts give an empty text, which callers
    // treat as no Belgian account.
    if (rekening.trimmed().startsWith(QLatin1String("BE")))
        return cijfers.mid(2, 12);
    return {};
}

QString Centen(qint64 bedrag)
{
    // The raw amount loses its last two digits and its sign, without rounding: 1234567 and
    // -1234567 both give 12345. Boeking shows the sign by choosing debit or credit.
    const qint64 centen = (bedrag < 0 ? -bedrag : bedrag + 0) / 100;
    return QString::number(centen);
}

QString Datum(const QDate& datum)
{
    // Eight digits, with month and day padded with a zero; an invalid date must become empty so
    // that the slot stays blank.
    return datum.isValid() ? datum.toString(S("yyyyMMdd")) : QString();
}

QByteArray Identiteit(const TKlant& klant)
{
    auto r = Leeg<TIden>();
    Zet(r.Code, klant.Code);
    Zet(r.Name, klant.Naam);
    Zet(r.Firstname, klant.Voornaam);
    // If no sort name can be made of the name, the lower-case name takes its place, so the slot is
    // blank just when the name is.
    QString sorteer = Dbchecks::MakeSortName(klant.Naam);
    if (sorteer.isEmpty())
        sorteer = klant.Naam.toLower();
    Zet(r.SortName, sorteer);
    Zet(r.CommercialRegist, klant.Insz.trimmed().left(11));
    Zet(r.VatType, S("0"));
    return Bytes(r);
}

QByteArray Detail(const TKlant& klant)
{
    auto r = Leeg<TIdenDetail>();
    Zet(r.Code, klant.Code);
    // Has to agree with the file set the record goes into: TKlantBestanden gets the same choice
    // and uses the IdenS names for suppliers and the IdenC names for customers.
    Zet(r.TypeIdenDetail, klant.Leverancier ? S("S") : S("C"));
    Zet(r.CopyDelivery, S("1"));
    Zet(r.CopyInvoice, S("1"));
    Zet(r.TermOfPayment, S("0"));
    Zet(r.TermDelivery, S("NVT"));
    Zet(r.Currency, S("EUR"));
    Zet(r.Creditlimit, S("-"));
    Zet(r.Alarm, S("NVT"));
    Zet(r.Rappel, S("+"));
    // Blocks a pupil whose school career ended before the work date; staff are written as not
    // blocked.
    Zet(r.Block, klant.Leerling && klant.LoopbaanVoorbij ? S("+") : S("-"));
    Zet(r.PrintAccount, S("1"));
    // Parents, payer and class details exist for pupils alone. For staff these slots keep the
    // blanks from Leeg.
    if (klant.Leerling) {
        Zet(r.Free1, klant.Vader);
        Zet(r.Free2, klant.Moeder);
        Zet(r.Free3, klant.Voogd);
        Zet(r.Free4, klant.Lastendrager);
        Zet(r.Param2, klant.Vestiging);
        Zet(r.Param3, klant.Klas);
        Zet(r.Param4, klant.Schooljaar);
        Zet(r.Param5, klant.Klasgroep);
        Zet(r.FreeDate1, Datum(klant.LoopbaanTot));
    }
    Zet(r.Param1, klant.Instelling);
    Zet(r.FreeDate4, Datum(klant.Geboortedatum));
    Zet(r.CChar, klant.Leerling ? S("L") : S("P"));
    return Bytes(r);
}

QByteArray Bank(const QString& code, int volgnummer, const QString& rekening)
{
    auto r = Leeg<TIdenBank>();
    Zet(r.Versie, S("V20+"));
    Zet(r.Code, code);
    Zet(r.Serial, QString::number(volgnummer));
    // Number 1 is the bank account and number 2 the direct-debit number, as
    // TKlantBestanden::Schrijf passes them; the type letter follows from that number.
    Zet(r.BType, volgnummer == 1 ? S("B") : S("D"));
    Zet(r.Country, S("BE"));
    Zet(r.Account, rekening);
    Zet(r.Currency, S("EUR"));
    Zet(r.ModeOfPayment, S("NVT"));
    Zet(r.BLWICode, S("NVT"));
    return Bytes(r);
}

QByteArray Adres(const TKlant& klant)
{
    // One address is written per customer, so its serial is fixed at 1.
    auto r = Leeg<TIdenAdres>();
    Zet(r.Code, klant.Code);
    Zet(r.Serial, S("1"));
    Zet(r.AType, S("O"));
    Zet(r.Name, klant.Naam);
    Zet(r.FirstName, klant.Voornaam);
    Zet(r.Street, klant.Straat);
    Zet(r.Nr, klant.Nr);
    Zet(r.Box, klant.Bus);
    Zet(r.Zip, klant.Postnummer);
    Zet(r.Town, klant.Gemeente);
    Zet(r.Country, klant.Land);
    Zet(r.Language, S("N"));
    return Bytes(r);
}

QByteArray Telecom(const TKlant& klant)
{
    auto r = Leeg<TIdenTelecom>();
    Zet(r.Code, klant.Code);
    Zet(r.ASerial, S("1"));
    Zet(r.Serial, S("1"));
    Zet(r.TType, S("O"));
    Zet(r.ContactName, klant.Naam);
    Zet(r.ContactFirstName, klant.Voornaam);
    Zet(r.Tel, klant.Telefoon);
    Zet(r.Gsm, klant.Gsm);
    Zet(r.Fax, klant.Fax);
    Zet(r.Email, klant.Email);
    return Bytes(r);
}

QByteArray Document(const TDocument& d)
{
    // Journal, Year, Month, Level and Document are filled here exactly as in Boeking. They tie the
    // entries to their document, so a change to one function has to be made in the other.
    auto r = Leeg<TDoc>();
    Zet(r.Journal, d.Dagboek);
    Zet(r.Year, QString::number(d.Jaar));
    Zet(r.Month, QString::number(d.Maand));
    Zet(r.Level, S("1"));
    Zet(r.Document, QString::number(d.Nummer));
    Zet(r.Advance, S("-"));
    Zet(r.DDate, Datum(d.Datum));
    Zet(r.Duedate, Datum(d.Vervaldatum));
    Zet(r.DiscountDate, Datum(d.Datum));
    // Written without a sign; a negative total shows in the entries, where debit and credit change
    // places.
    Zet(r.SumTotal, Centen(d.Totaal));
    Zet(r.Transferred, S("-"));
    Zet(r.Printed, S("-"));
    Zet(r.ExternalReference, S("+") + d.Mededeling.trimmed());
    return Bytes(r);
}

QByteArray Boeking(const TDocument& d, const TBoeking& b)
{
    auto r = Leeg<TDocEntry16>();
    // Amounts are written unsigned, so a negative one moves to the other side: -250000 on a debit
    // entry becomes credit with amount 2500. Zero keeps its side.
    const bool debet = b.Bedrag < 0 ? !b.Debet : b.Debet;
    const QString bedrag = Centen(b.Bedrag);
    Zet(r.Journal, d.Dagboek);
    Zet(r.Year, QString::number(d.Jaar));
    Zet(r.Month, QString::number(d.Maand));
    Zet(r.Level, S("1"));
    Zet(r.Document, QString::number(d.Nummer));
    Zet(r.Ledger, b.Rekening);
    // Kind 'C' is the entry on the customer and carries the customer code. On other entries the
    // slot stays blank, and their grouping goes into Deduct further down.
    if (b.Soort == 'C')
        Zet(r.IdenDetail, b.Klantcode);
    Zet(r.DC, debet ? S("D") : S("C"));
    Zet(r.Amount, bedrag);
    Zet(r.AmountCurrency, S("EUR"));
    Zet(r.AmountRate, S("1000000000"));
    Zet(r.Description, b.Naam);
    Zet(r.VatCode, S("NVT"));
    Zet(r.Deduct, b.Soort == 'C' ? S("NVT") : b.Groepering);
    Zet(r.TypePurch, S("NVT"));
    Zet(r.CostOfMaking, S("NVT"));
    Zet(r.LocalAmount, bedrag);
    Zet(r.ForceTermOfPayment, S("+"));
    Zet(r.InternalModeCreate, QString(QLatin1Char(b.Soort)));
    Zet(r.InternalStatus, S("N"));
    Zet(r.NonDeductPerCent, S("0"));
    Zet(r.Reconcilation, S("-"));
    return Bytes(r);
}

} // namespace Tallixrecords

namespace {

using Tallixrecords::TKlant;

// The five customer files, closed when the run ends.
struct TKlantBestanden
{
    // The files are opened in the order in which the members are declared. If one cannot be
    // created the constructor raises, and those already opened are closed again.
    TKlantBestanden(const QString& map, bool leverancier)
        : Iden(map, leverancier ? "IdenS.Txt" : "IdenC.Txt")
        , Det(map, leverancier ? "IdenSDet.Txt" : "IdenCDet.Txt")
        , Bnk(map, leverancier ? "IdenSBnk.Txt" : "IdenCBnk.Txt")
        , Adr(map, leverancier ? "IdenSAdr.Txt" : "IdenCAdr.Txt")
        , Tel(map, leverancier ? "IdenSTel.Txt" : "IdenCTel.Txt")
    {
    }
    // The bank file can get zero, one or two records per customer, the other files one each. An
    // empty account does not renumber the direct-debit record, which stays number 2.
    void Schrijf(const TKlant& klant, const QString& rekening, const QString& domiciliering)
    {
        Iden.Schrijf(Tallixrecords::Identiteit(klant));
        Det.Schrijf(Tallixrecords::Detail(klant));
        if (!rekening.isEmpty())
            Bnk.Schrijf(Tallixrecords::Bank(klant.Code, 1, rekening));
        if (!domiciliering.isEmpty())
            Bnk.Schrijf(Tallixrecords::Bank(klant.Code, 2, domiciliering));
        Adr.Schrijf(Tallixrecords::Adres(klant));
        Tel.Schrijf(Tallixrecords::Telecom(klant));
    }
    TRecordBestand Iden, Det, Bnk, Adr, Tel;
};

} // namespace

TExpLLQumoAccForm::TExpLLQumoAccForm(QWidget* parent)
    : TExpLLForm(parent)
{
    SetCaption(S("Fact : Extra-Export Tallix - Leerlingen"));
    SetTabCaption(S("Export leerlingen Tallix"));
    SetGroup(S("Export leerlingen QumoAcc"));
}

void TExpLLQumoAccForm::QumoDBFormCreate()
{
    // The base class goes first, so that the values set below are the ones that remain. Sep is
    // emptied because fixed-width records have no separator.
    TExpLLForm::QumoDBFormCreate();
    Toepassing = S(cLLToepassing);
    Sep.clear();
}

void TExpLLQumoAccForm::BExportClick()
{
    // Cleared on each click, so a second export from the same open form does not add to the first.
    NietOpgenomen.clear();
    Aantal = 0;
    std::unique_ptr<TCursorGuard> cursor = std::make_unique<TCursorGuard>();
    const QString map = Expvelden::VolledigeMap(EDirectory);
    struct TEinde
    {
        // Holds a reference to the pointer because the files are opened later. Being declared
        // after bestanden and cursor, the object is destroyed before them.
        TExpLLQumoAccForm* Form;
        std::unique_ptr<TKlantBestanden>& Bestanden;
        std::unique_ptr<TCursorGuard>& Cursor;
        ~TEinde()
        {
            // Closes the files, so their contents are written out before the message names them.
            Bestanden.reset();
            Cursor.reset();
            if (!Form->NietOpgenomen.isEmpty())
                Qumodlg::ShowMessage(
                    S("Volgende leerlingen werden niet opgenomen omdat er geen stamboeknummer is gevonden : ")
                    + Form->NietOpgenomen.join(QLatin1Char('/')));
            Qumodlg::ShowMessage(S("IdenC.txt, IdenCDet.txt, IdenCBnk.txt, IdenCAdr.txt, IdenCTel.txt staan klaar in "
                                   "de gekozen map. Aantal leerlingen : ")
                                 + QString::number(Form->Aantal));
        }
    };
    std::unique_ptr<TKlantBestanden> bestanden;
    TEinde einde{this, bestanden, cursor};
    // Comes after einde, so the cleanup also runs when a file cannot be created.
    bestanden = std::make_unique<TKlantBestanden>(map, false);
    OpenExport();
    const bool stamboek = RGIdenCode->ItemIndex() == 1;
    // The work date of the administration, not the computer's clock, decides whether a career is
    // over.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // Holds the ids already met, so repeated rows of a pupil are skipped wherever they stand in
    // the dataset; the first row supplies the data.
    QSet<qint64> gezien;
    TDataSet& ds = *CDSExport;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const qint64 id = ds.FieldByName(S("LL_ID"))->AsLargeInt();
        if (gezien.contains(id))
            continue;
        // Added before the register number is checked, so a pupil without one is reported a single
        // time.
        gezien.insert(id);
        // Either the trimmed register number or the database id. An id cannot be empty, so the
        // check below concerns register numbers.
        const QString code = stamboek ? Veld(ds, "IU_STAMBOEKNUMMER").trimmed() : QString::number(id);
        if (stamboek && code.isEmpty()) {
            NietOpgenomen << S("(") + QString::number(id) + S(") ") + Veld(ds, "LL_NAAM") + S(" ")
                                 + Veld(ds, "LL_VOORNAAM");
            continue;
        }
        TKlant k;
        k.Code = Tallixrecords::Klantcode(EKenmerk->text(), code);
        k.Naam = Veld(ds, "LL_NAAM");
        k.Voornaam = Veld(ds, "LL_VOORNAAM");
        k.Insz = Veld(ds, "LL_RIJKSREGISTERNR").trimmed();
        // The second number is used just when the first is blank after trimming.
        if (k.Insz.isEmpty())
            k.Insz = Veld(ds, "LL_BISNUMMER");
        k.LoopbaanTot = DatumVeld(ds, "LB_TOT");
        // The last day itself still counts: a career ending on the work date is not over, one
        // ending the day before is. Without an end date it is not over either.
        k.LoopbaanVoorbij = k.LoopbaanTot.isValid() && k.LoopbaanTot < werkdatum;
        k.Vader = Veld(ds, "LL_VADERNAAM");
        k.Moeder = Veld(ds, "LL_MOEDERNAAM");
        k.Voogd = Veld(ds, "LL_VOOGDNAAM");
        k.Lastendrager = Veld(ds, "LL_LASTENDRAGER");
        k.Instelling = Veld(ds, "IS_CODE");
        k.Vestiging = Veld(ds, "VP_CODE");
        k.Klas = Veld(ds, "KL_CODE");
        k.Schooljaar = Veld(ds, "SJ_CODE");
        k.Klasgroep = Veld(ds, "KG_CODE");
        k.Geboortedatum = DatumVeld(ds, "LL_GEBOORTEDATUM");
        k.Straat = Veld(ds, "LA_STRAAT");
        k.Nr = Veld(ds, "LA_STRAATNR");
        k.Bus = Veld(ds, "LA_STRAATBUS");
        k.Postnummer = Veld(ds, "GM_POSTNUMMER");
        k.Gemeente = Veld(ds, "GM_DEELGEMEENTE");
        k.Land = Veld(ds, "LN_ISOCODE");
        k.Telefoon = Veld(ds, "LA_TELEFOON");
        k.Gsm = Veld(ds, "LA_GSM");
        k.Fax = Veld(ds, "LA_FAX");
        k.Email = Veld(ds, "LA_EMAIL");
        // Both texts may come back empty, and Schrijf then leaves out the matching bank record. An
        // account that is neither 12 digits nor starts with "BE" thus gets none.
        bestanden->Schrijf(k, Tallixrecords::BelgischeRekening(Veld(ds, "LL_BANKREKENING")),
                           Tallixrecords::Cijfers(Veld(ds, "IU_DOMICILIERING")));
        ++Aantal;
    }
}

TExpPSQumoAccForm::TExpPSQumoAccForm(QWidget* parent)
    : TExpPSForm(parent)
{
    SetCaption(S("Fact : Extra-Export Tallix - Personeel"));
    SetTabCaption(S("Export personeel Tallix"));
    // The order of the choices matters: BExportClick takes index 1 as supplier and anything else
    // as customer.
    RGIdentificatie = new TExpKeuze(this, "RGIdentificatie", QString(), {S("Als klant"), S("Als leverancier")});
    FForm->addRow(S("Type identificatie"), RGIdentificatie);
}

void TExpPSQumoAccForm::QumoDBFormCreate()
{
    TExpPSForm::QumoDBFormCreate();
    Toepassing = S(cPSToepassing);
    Sep.clear();
}

void TExpPSQumoAccForm::BExportClick()
{
    Aantal = 0;
    // Read once before the run, so file names, record type and closing message agree with each
    // other.
    const bool leverancier = RGIdentificatie->ItemIndex() == 1;
    std::unique_ptr<TCursorGuard> cursor = std::make_unique<TCursorGuard>();
    const QString map = Expvelden::VolledigeMap(EDirectory);
    struct TEinde
    {
        TExpPSQumoAccForm* Form;
        bool Leverancier;
        std::unique_ptr<TKlantBestanden>& Bestanden;
        std::unique_ptr<TCursorGuard>& Cursor;
        ~TEinde()
        {
            // Files first, then the cursor, then the message, as in the pupils' export.
            Bestanden.reset();
            Cursor.reset();
            Qumodlg::ShowMessage(
                (Leverancier ? S("IdenS.txt, IdenSDet.txt, IdenSBnk.txt, IdenSAdr.txt, IdenSTel.txt staan klaar in de "
                                 "gekozen map. Aantal leveranciers : ")
                             : S("IdenC.txt, IdenCDet.txt, IdenCBnk.txt, IdenCAdr.txt, IdenCTel.txt staan klaar in de "
                                 "gekozen map. Aantal klanten : "))
                + QString::number(Form->Aantal));
        }
    };
    std::unique_ptr<TKlantBestanden> bestanden;
    TEinde einde{this, leverancier, bestanden, cursor};
    bestanden = std::make_unique<TKlantBestanden>(map, leverancier);
    OpenExport();
    // Staff rows can repeat as well; the first row of each id is the one written.
    QSet<qint64> gezien;
    TDataSet& ds = *CDSExport;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const qint64 id = ds.FieldByName(S("PS_ID"))->AsLargeInt();
        if (gezien.contains(id))
            continue;
        gezien.insert(id);
        TKlant k;
        // Switches Detail to the staff form of the record, with the pupil slots blank and no
        // block.
        k.Leerling = false;
        k.Leverancier = leverancier;
        k.Code = Tallixrecords::Klantcode(EKenmerk->text(), Veld(ds, "PS_CODE"));
        k.Naam = Veld(ds, "PS_NAAM");
        k.Voornaam = Veld(ds, "PS_VOORNAAM");
        k.Insz = Veld(ds, "PS_RIJKSREGISTERNUMMER");
        k.Instelling = Veld(ds, "IS_CODE");
        k.Geboortedatum = DatumVeld(ds, "PS_GEBOORTEDATUM");
        k.Straat = Veld(ds, "PA_STRAAT");
        k.Nr = Veld(ds, "PA_STRAATNR");
        k.Bus = Veld(ds, "PA_STRAATBUS");
        k.Postnummer = Veld(ds, "GM_POSTNUMMER");
        k.Gemeente = Veld(ds, "GM_DEELGEMEENTE");
        k.Land = Veld(ds, "LN_ISOCODE");
        k.Telefoon = Veld(ds, "PA_TELEFOON");
        k.Gsm = Veld(ds, "PA_GSM");
        k.Fax = Veld(ds, "PA_FAX");
        k.Email = Veld(ds, "PA_EMAIL");
        // Staff have no direct-debit number here, so each gets at most one bank record.
        bestanden->Schrijf(k, Tallixrecords::BelgischeRekening(Veld(ds, "PS_BANKREKENING")), QString());
        ++Aantal;
    }
}

TExpFacQumoAccForm::TExpFacQumoAccForm(QWidget* parent)
    : TExpFacForm(parent)
{
    SetCaption(S("Fact : Extra-Export Tallix - Facturen"));
    SetTabCaption(S("Export facturen Tallix"));
    ToonRij(RGKenmerkBijCodeKlant, false);
    // The central account is needed on this screen: its text becomes the ledger of the customer
    // entry of each document.
    ToonRij(EKlanten, true);
}

void TExpFacQumoAccForm::QumoDBFormCreate()
{
    // Base class first here too, so that Toepassing and Sep end with the values below.
    TExpFacForm::QumoDBFormCreate();
    Toepassing = S(cFacToepassing);
    Sep.clear();
}

void TExpFacQumoAccForm::BExportClick()
{
    // The base class's export runs first; its result is then read from CDSRes.
    TExpFacForm::BExportClick();
    // Leaves before a file is opened or einde exists, so with nothing to export the earlier files
    // are not emptied and no closing message appears.
    if (!BVerder || !CDSRes->Active() || CDSRes->IsEmpty())
        return;
    Aantal = 0;
    Totaal = 0;
    std::unique_ptr<TCursorGuard> cursor = std::make_unique<TCursorGuard>();
    const QString map = Expvelden::VolledigeMap(EDirectory);
    struct TBestanden
    {
        TBestanden(const QString& map) : Dagboek(map, "Dagboek.Txt"), Document(map, "Document.Txt"), Boeking(map, "Boeking.Txt") {}
        TRecordBestand Dagboek, Document, Boeking;
    };
    struct TEinde
    {
        TExpFacQumoAccForm* Form;
        std::unique_ptr<TBestanden>& Bestanden;
        std::unique_ptr<TCursorGuard>& Cursor;
        ~TEinde()
        {
            Bestanden.reset();
            Cursor.reset();
            // Totaal is kept as a raw integer and turned back into a currency value just for
            // display. It is the sum of the detail amounts, not of the document totals.
            Qumodlg::ShowMessage(Sysutils::Format(S("Dagboek.txt, Document.txt en Boeking.txt staan klaar in de gekozen "
                                                    "map. Aantal documenten : %d. Totaal : %f"),
                                                  {Form->Aantal, Currency::FromRaw(Form->Totaal)}));
        }
    };
    std::unique_ptr<TBestanden> bestanden;
    TEinde einde{this, bestanden, cursor};
    bestanden = std::make_unique<TBestanden>(map);
    // Chooses the sides of the entries. For an invoice the customer entry is debit and the detail
    // entries credit; otherwise it is the other way round.
    const bool factuur = TypeDetailboek == QLatin1String("5");
    const QString dagboek = EDagboek->text().trimmed();
    const QString centralisatie = EKlanten->text().trimmed();
    qint64 vorige = -1;
    // Lives outside the loop because the later rows of a document reuse the header taken from its
    // first row.
    Tallixrecords::TDocument doc;
    TDataSet& ds = *CDSRes;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const qint64 id = ds.FieldByName(S("J_INTEGER5"))->AsLargeInt();
        // A change of id starts a new document, so its rows must stand together. Ids 4, 4, 5 give
        // two documents, two customer entries and three detail entries.
        if (id != vorige) {
            vorige = id;
            // Filled by position, so the order of these values has to follow the order of the
            // members of TDocument.
            doc = Tallixrecords::TDocument{dagboek,
                                           ds.FieldByName(S("J_INTEGER1"))->AsInteger(),
                                           ds.FieldByName(S("J_INTEGER2"))->AsInteger(),
                                           ds.FieldByName(S("J_INTEGER3"))->AsLargeInt(),
                                           DatumVeld(ds, "J_DATE1"),
                                           DatumVeld(ds, "J_DATE2"),
                                           ds.FieldByName(S("J_CURRENCY2"))->AsCurrency().Raw(),
                                           Veld(ds, "J_TEXT1")};
            bestanden->Document.Schrijf(Tallixrecords::Document(doc));
            ++Aantal;
            // The customer entry comes once per document and carries its full total, opposite to
            // the detail entries that follow.
            bestanden->Boeking.Schrijf(Tallixrecords::Boeking(
                doc, Tallixrecords::TBoeking{'C', centralisatie, Veld(ds, "J_SHORTTEXT1"), factuur, doc.Totaal,
                                             Veld(ds, "J_TEXT2"), QString()}));
        }
        // The amount of this row alone, while the customer entry used the document total from
        // another column.
        const qint64 bedrag = ds.FieldByName(S("J_CURRENCY1"))->AsCurrency().Raw();
        bestanden->Boeking.Schrijf(Tallixrecords::Boeking(
            doc, Tallixrecords::TBoeking{'M', Veld(ds, "J_INTEGER4"), QString(), !factuur, bedrag, Veld(ds, "J_TEXT2"),
                                         Veld(ds, "J_TEXT9")}));
        // Keeps the sign, so negative rows lower the reported total. Adding raw integers brings no
        // rounding.
        Totaal += bedrag;
    }
}
