/*
 * Formats a payment order as fixed-width records: a begin record "0", data records "1" and "2" for
 * the payments, and an end record "9". The shipment puts its lines in TCodaBericht, which picks
 * the record class from the first character. Each record gives its fields by 1-based index,
 * already padded or cut to width, and the widths of a record add up to the line length of 128. The
 * end record stores no totals: it computes them from the lines of its message when asked, so those
 * lines must be complete before its fields are read.
 */
#include "formats/Coda128.h"

#include "comn/Qumoutils.h"
#include "rtl/Textcut.h"
#include "rtl/Win1252.h"

#include <QDateTime>

#include <algorithm>

// ---------------------------------------------------------------- TCodaZending

TCodaZending::TCodaZending()
{
    // The field widths in each GetFieldValues below add up to this number; widening one field
    // means narrowing another in the same record.
    SetLineLength(128);
}

TCodaZending::~TCodaZending() = default;

QString TCodaZending::ExtractBerichtType(const QString& line)
{
    Q_UNUSED(line);
    return QStringLiteral("0");
}

TBerichtClass TCodaZending::BerichtTypeClass(const QString& type)
{
    Q_UNUSED(type);
    return BerichtClass<TCodaBericht>();
}

// ---------------------------------------------------------------- TCodaBericht

TCodaBericht::~TCodaBericht() = default;

QString TCodaBericht::BerichtDescription() const
{
    return QStringLiteral("Betalingsopdracht Coda 128");
}

QString TCodaBericht::ExtractLineType(const QString& line)
{
    return line.left(1);
}

// The keys are the digits that IdentificatieOpname returns in the record classes, so a new record
// type needs both. Any other first character, or an empty line, gives no class.
TZendingLijnClass TCodaBericht::LineTypeClass(const QString& type)
{
    if (type == QLatin1String("0"))
        return LijnClass<TCodaBeginOpname>();
    if (type == QLatin1String("1"))
        return LijnClass<TCodaGegevensOpname1>();
    if (type == QLatin1String("2"))
        return LijnClass<TCodaGegevensOpname2>();
    if (type == QLatin1String("9"))
        return LijnClass<TCodaEindOpname>();
    return nullptr;
}

TZendingLijnClass TCodaBericht::EindeBerichtTypeLijn() const
{
    return LijnClass<TCodaEindOpname>();
}

// ---------------------------------------------------------------- TCodaCustomLijn

TCodaCustomLijn::~TCodaCustomLijn() = default;

int TCodaCustomLijn::GetIdentificatie() const
{
    return IdentificatieOpname();
}

// The text is ignored, so a line given to a record does not fill its fields; they keep what
// InitLine and the setters gave them.
void TCodaCustomLijn::SetLine(const QString& line)
{
    Q_UNUSED(line);
}

// Gives the same digit that LineTypeClass accepts, so a record and its line type stay paired.
QString TCodaCustomLijn::LineType() const
{
    return QString::number(IdentificatieOpname());
}

// Fills with zeros on the left: 42 in width 4 becomes "0042". The result has exactly `width`
// characters whatever the value, so later fields never shift: a negative value becomes all zeros,
// and 12345 in width 4 keeps its leftmost digits, "1234". A field where that would change the
// meaning must be checked beforehand, as SetBedrag does for amounts.
QString TCodaCustomLijn::CodaNumber(qint64 value, int width)
{
    if (width <= 0)
        return {};
    if (value < 0)
        return QString(width, QLatin1Char('0'));
    const QString digits = QString::number(value);
    if (digits.size() >= width)
        return digits.left(width);
    return digits.rightJustified(width, QLatin1Char('0'));
}

// Left-aligned and filled with blanks: "Gent" in width 6 becomes "Gent" and two blanks.
QString TCodaCustomLijn::CodaString(const QString& text, int width)
{
    if (width <= 0)
        return {};
    // Round trip through the code page the file is written in, so that the
    // cut counts bytes of the file and not UTF-16 units.
    const QString bytes = Win1252::Decode(Win1252::Encode(text));
    return Textcut::Cut(bytes, width).leftJustified(width, QLatin1Char(' '));
}

// Six digits without a century: 5 March 2024 becomes "050324". A null or invalid date gives six
// zeros, which is how a date that was not set appears in the record.
QString TCodaCustomLijn::CodaDate(const QDate& date)
{
    // The file cannot hold a date before the runtime's day 0.
    if (date.isValid() && date > QDate(1899, 12, 30))
        return date.toString(QStringLiteral("ddMMyy"));
    return QStringLiteral("000000");
}

QString TCodaCustomLijn::Spaces(int width)
{
    return QString(std::max(width, 0), QLatin1Char(' '));
}

namespace {

// Index 1 is the first name; an index outside 1 to `count` gives the fallback. `count` must equal
// the length of the array, as nothing here can check it.
QString FieldName(const char* const names[], int count, int index, const QString& fallback)
{
    if (index >= 1 && index <= count)
        return QString::fromLatin1(names[index - 1]);
    return fallback;
}

const QString Unknown = QStringLiteral("?");

// The largest amount the 12-digit fields hold, in cents.
constexpr qint64 MaxBedrag = 999999999999LL;

// Cents as euros the way the user reads them: "-12,34".
QString Euro(qint64 cent)
{
    // The sign is taken off first and written separately, because -5 / 100 is 0 and the minus
    // would be lost; -5 cents becomes "-0,05".
    const qint64 absoluut = cent < 0 ? -cent : cent;
    return QStringLiteral("%1%2,%3")
        .arg(cent < 0 ? QStringLiteral("-") : QString())
        .arg(absoluut / 100)
        .arg(int(absoluut % 100), 2, 10, QLatin1Char('0'));
}

} // namespace

// ---------------------------------------------------------------- TCodaBeginOpname

TCodaBeginOpname::~TCodaBeginOpname() = default;

int TCodaBeginOpname::IdentificatieOpname() const
{
    return 0;
}

// Sets the defaults of a new header. The creation date is today, while the execution date stays
// null and is written as six zeros until it is set.
void TCodaBeginOpname::InitLine()
{
    Fclearing = 0;
    FVoorbehouden = QLatin1Char(' ');
    FVoorwerpBetaling = 0;
    FDatumOpmaak = QDate::currentDate();
    FCodenummerBank = 0;
    FToepassingsCode = 1;
    FDatumuitvoering = QDate();
    FDuplicaat = QStringLiteral(" ");
    FNullen = 0;
    FRekeningNummer = 0;
    FNaam.clear();
    FAdres.clear();
    FPostnummer.clear();
    FLokaliteit.clear();
    FTaalcode = 0;
    FReferentie.clear();
    FVersieCode = QStringLiteral("5");
}

int TCodaBeginOpname::GetFieldCount() const
{
    return 18;
}

QString TCodaBeginOpname::GetFieldNames(int index) const
{
    // Names, GetFieldCount and the cases of GetFieldValues share one 1-based numbering; a field
    // inserted in one of them must be inserted in all three.
    static const char* const names[] = {
        "Identificatie", "Interbancaire clearing", "Voorbehouden", "Voorwerp betaling", "Aanmaakdatum",
        "Codenumer bank", "Toepassingscode", "Uitvoeringsdatum", "Duplicaat", "Nullen", "Rekeningnummer",
        "Naam", "Adres", "Postcode", "Lokaliteit", "Taalcode", "Referentie", "VersieCode"};
    return FieldName(names, 18, index, TCodaCustomLijn::GetFieldNames(index));
}

// Each case fixes both the position and the width of a field. The 18 widths together make 128, and
// an index outside the list gives "?".
QString TCodaBeginOpname::GetFieldValues(int index) const
{
    switch (index) {
    case 1: return CodaNumber(IdentificatieOpname(), 1);
    case 2: return CodaNumber(Fclearing, 1);
    case 3: return CodaString(QString(FVoorbehouden), 1);
    case 4: return CodaNumber(FVoorwerpBetaling, 2);
    case 5: return CodaDate(FDatumOpmaak);
    case 6: return CodaNumber(FCodenummerBank, 3);
    case 7: return CodaNumber(FToepassingsCode, 2);
    case 8: return CodaDate(FDatumuitvoering);
    case 9: return CodaString(FDuplicaat, 1);
    case 10: return CodaNumber(FNullen, 3);
    case 11: return CodaNumber(FRekeningNummer, 12);
    case 12: return CodaString(FNaam, 26);
    case 13: return CodaString(FAdres, 26);
    case 14: return CodaString(FPostnummer, 4);
    case 15: return CodaString(FLokaliteit, 22);
    case 16: return CodaNumber(FTaalcode, 1);
    case 17: return CodaString(FReferentie, 10);
    case 18: return CodaString(FVersieCode, 1);
    default: return Unknown;
    }
}

void TCodaBeginOpname::Check()
{
}

// ---------------------------------------------------------------- TCodaGegevensOpname1

TCodaGegevensOpname1::~TCodaGegevensOpname1() = default;

int TCodaGegevensOpname1::IdentificatieOpname() const
{
    return 1;
}

// The sequence number starts at 1 for every new record and does not count up here, so the code
// that adds payments has to set it.
void TCodaGegevensOpname1::InitLine()
{
    FVolgnummer = 1;
    FReferte.clear();
    FRekeningNummer = 0;
    FBedrag = 0;
    FBegunstigde.clear();
    FTaalCode = 0;
    FMededeling.clear();
    FAardcode = 3;
}

int TCodaGegevensOpname1::GetFieldCount() const
{
    return 10;
}

QString TCodaGegevensOpname1::GetFieldNames(int index) const
{
    static const char* const names[] = {"Identificatie", "Volgnummer", "Referte", "Blanco", "Rekeningnummer",
                                        "Bedrag", "Naam", "Taalcode", "Mededeling", "Aardcode"};
    return FieldName(names, 10, index, TCodaCustomLijn::GetFieldNames(index));
}

QString TCodaGegevensOpname1::GetFieldValues(int index) const
{
    switch (index) {
    case 1: return CodaNumber(IdentificatieOpname(), 1);
    case 2: return CodaNumber(FVolgnummer, 4);
    case 3: return CodaString(FReferte, 8);
    // Blank filler that keeps the account number at position 24 (1 + 4 + 8 + 10 characters come
    // before it).
    case 4: return Spaces(10);
    case 5: return CodaNumber(FRekeningNummer, 12);
    case 6: return CodaNumber(FBedrag, 12);
    case 7: return CodaString(FBegunstigde, 26);
    case 8: return CodaNumber(FTaalCode, 1);
    case 9: return CodaString(FMededeling, 53);
    case 10: return CodaNumber(FAardcode, 1);
    default: return Unknown;
    }
}

// Refuses an amount in cents that the 12-digit field cannot represent, leaving the stored amount
// unchanged. The errors name the payment by FVolgnummer, so set the sequence number first;
// otherwise the message mentions payment 1, the default. Zero and the maximum itself,
// 9999999999,99 euro, are accepted.
void TCodaGegevensOpname1::SetBedrag(TNumeric12 value)
{
    // Zeros or the leftmost digits would send another amount than ordered
    // while the end record counted the real one.
    if (value < 0)
        Qumoutils::RaiseQumoError(
            QStringLiteral("Betaling %d: het bedrag %s euro is negatief; een betalingsopdracht kan enkel positieve "
                           "bedragen overschrijven"),
            {int(FVolgnummer), Euro(value)});
    if (value > MaxBedrag)
        Qumoutils::RaiseQumoError(
            QStringLiteral("Betaling %d: het bedrag %s euro is te groot voor een betalingsopdracht (hoogstens %s euro)"),
            {int(FVolgnummer), Euro(value), Euro(MaxBedrag)});
    FBedrag = value;
}

// ---------------------------------------------------------------- TCodaGegevensOpname2

TCodaGegevensOpname2::~TCodaGegevensOpname2() = default;

int TCodaGegevensOpname2::IdentificatieOpname() const
{
    return 2;
}

// The sequence number starts at 1 here as well, independent of the one in the "1" record.
void TCodaGegevensOpname2::InitLine()
{
    FVolgnummer = 1;
    FAanspreektitel = 0;
    FAdres.clear();
    FPostcode.clear();
    Flokaliteit.clear();
    FMededeling.clear();
    FKosten = 0;
}

int TCodaGegevensOpname2::GetFieldCount() const
{
    return 9;
}

QString TCodaGegevensOpname2::GetFieldNames(int index) const
{
    static const char* const names[] = {"Identificatie", "Volgnummer", "Aanspreektitel", "Adres", "Postcode",
                                        "Lokaliteit", "Mededeling", "Kostencode", "Blanco's"};
    return FieldName(names, 9, index, TCodaCustomLijn::GetFieldNames(index));
}

QString TCodaGegevensOpname2::GetFieldValues(int index) const
{
    switch (index) {
    case 1: return CodaNumber(IdentificatieOpname(), 1);
    case 2: return CodaNumber(FVolgnummer, 4);
    case 3: return CodaNumber(FAanspreektitel, 1);
    case 4: return CodaString(FAdres, 26);
    case 5: return CodaString(FPostcode, 4);
    case 6: return CodaString(Flokaliteit, 22);
    case 7: return CodaString(FMededeling, 53);
    case 8: return CodaNumber(FKosten, 1);
    // Fills the record up: the first eight fields take 112 characters, leaving 16.
    case 9: return Spaces(16);
    default: return Unknown;
    }
}

// ---------------------------------------------------------------- TCodaEindOpname

TCodaEindOpname::~TCodaEindOpname() = default;

int TCodaEindOpname::IdentificatieOpname() const
{
    return 9;
}

void TCodaEindOpname::InitLine()
{
    FAfgever = 0;
    Freferte.clear();
}

int TCodaEindOpname::GetFieldCount() const
{
    return 8;
}

QString TCodaEindOpname::GetFieldNames(int index) const
{
    static const char* const names[] = {"Identificatie", "Aantal lijnen", "Aantal betalingen", "Totaal bedrag",
                                        "Totaal rekeningnrs", "Identificatie", "Referte", "Blanco's"};
    return FieldName(names, 8, index, TCodaCustomLijn::GetFieldNames(index));
}

// Walks the lines of the message and sums the "1" records only, so a payment that also has a "2"
// record counts once. Without a message all three results are zero. Nothing is cached, so each
// call sees the current lines.
void TCodaEindOpname::Totals(qint64& count, qint64& bedrag, qint64& rekeningen) const
{
    count = 0;
    bedrag = 0;
    rekeningen = 0;
    const TBericht* bericht = Bericht();
    if (!bericht)
        return;
    for (int i = 0; i < bericht->GetLineCount(); ++i) {
        const auto* lijn = dynamic_cast<const TCodaCustomLijn*>(bericht->GetLine(i));
        if (!lijn || lijn->IdentificatieOpname() != 1)
            continue;
        // The cast is unchecked and relies on TCodaGegevensOpname1 being the class that identifies
        // itself as 1; another class returning 1 would have to derive from it.
        const auto* opname = static_cast<const TCodaGegevensOpname1*>(lijn);
        ++count;
        bedrag += opname->Bedrag();
        rekeningen += opname->RekeningNummer();
    }
}

namespace {

qint64 DataLineCount(const TBericht* bericht)
{
    return bericht ? std::max(bericht->GetLineCount() - 2, 0) : 0;
}

} // namespace

TNumeric4 TCodaEindOpname::Gegevensopnamen() const
{
    return TNumeric4(DataLineCount(Bericht()));
}

TNumeric4 TCodaEindOpname::Betalingsopdrachten() const
{
    qint64 count, bedrag, rekeningen;
    Totals(count, bedrag, rekeningen);
    return TNumeric4(count);
}

// The plain sum in cents, without the ceiling test; that is made when field 4 is formatted.
TNumeric12 TCodaEindOpname::TotaalBedrag() const
{
    qint64 count, bedrag, rekeningen;
    Totals(count, bedrag, rekeningen);
    return bedrag;
}

TNumeric15 TCodaEindOpname::TotaalRekeningen() const
{
    qint64 count, bedrag, rekeningen;
    Totals(count, bedrag, rekeningen);
    return rekeningen;
}

QString TCodaEindOpname::GetFieldValues(int index) const
{
    qint64 count = 0, bedrag = 0, rekeningen = 0;
    // Only fields 3 to 5 need the walk over all lines; the other fields skip it.
    if (index >= 3 && index <= 5)
        Totals(count, bedrag, rekeningen);
    switch (index) {
    case 1: return CodaNumber(IdentificatieOpname(), 1);
    case 2: return CodaNumber(DataLineCount(Bericht()), 4);
    case 3: return CodaNumber(count, 4);
    case 4:
        // Payments that each pass SetBedrag can still add up to more than 12 digits. CodaNumber
        // would then keep the leftmost digits and the record would state a wrong total, so
        // formatting raises instead.
        if (bedrag > MaxBedrag)
            Qumoutils::RaiseQumoError(QStringLiteral("Het totaal van de betalingen (%s euro) is te groot voor het "
                                                     "eindrecord van de betalingsopdracht (hoogstens %s euro); "
                                                     "verdeel de betalingen over meer bestanden"),
                                      {Euro(bedrag), Euro(MaxBedrag)});
        return CodaNumber(bedrag, 12);
    case 5: return CodaNumber(rekeningen, 15);
    case 6: return CodaNumber(FAfgever, 11);
    case 7: return CodaString(Freferte, 12);
    // The seven fields before it take 59 characters, leaving 69.
    case 8: return Spaces(69);
    default: return Unknown;
    }
}
