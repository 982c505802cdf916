/*
 * Makes the Belcotax XML file of one income year, with either childcare fiches (281.86) or staff
 * fiches (281.10). CreateBelcotaxXML checks and writes the sender, does the same for the
 * declarant, then walks the job data: each row is read into a fiche struct, checked, and written
 * only when it passed. Written fiches raise FFicheCount and the two control totals, which the end
 * zones report, so those come last. Errors go to the caller's list through FErrors, and zone texts
 * pass ZoneText on their way to FXml. A refused fiche does not stop the file: the result can be
 * true with errors listed.
 */
#include "formats/Belcotax.h"

#include "checks/Omrekening.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textcut.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>
#include <limits>
#include <span>
#include <vector>

namespace {

// Compared as text, leading zeros included: a country written "150" in the job data would be
// treated as foreign.
const QString BelgieNis = QStringLiteral("00150");

// The Char production of XML 1.0: what a well-formed document may hold.
bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text without the characters XML 1.0 cannot carry; those are added to
// `weggelaten` as "U+0007", each once.
QString XmlChars(const QString& text, QStringList& weggelaten)
{
    QString result;
    result.reserve(text.size());
    // The step is one or two units, decided inside the loop, so that a surrogate pair is judged
    // and copied as one character.
    for (qsizetype pos = 0; pos < text.size();) {
        const QChar c = text.at(pos);
        char32_t code = c.unicode();
        qsizetype width = 1;
        if (c.isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(pos + 1));
            width = 2;
        }
        // A joined pair has a code above 0xFFFF and passes. A lone half keeps its own code,
        // between 0xD800 and 0xDFFF, and is dropped.
        if (IsXmlChar(code) && !(width == 1 && c.isSurrogate())) {
            result += QStringView(text).mid(pos, width);
        } else {
            // Hexadecimal, padded to four digits: code 7 becomes "U+0007". The capitals are for
            // the hex letters, as in "U+FFFE".
            const QString naam = QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
            if (!weggelaten.contains(naam))
                weggelaten << naam;
        }
        pos += width;
    }
    return result;
}

QString DatumTekst(const QDate& date)
{
    // An invalid date gives an empty text, which AddTextElement turns into an empty zone; the
    // checks decide beforehand whether a date may be missing.
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString FieldText(TDataSet& ds, const char* name)
{
    return ds.FieldByName(QString::fromLatin1(name))->AsString();
}

// The job data closed again whatever happens while the rows are walked.
class TCloseOnExit
{
public:
    // Keeps only a reference, so the data set has to outlive this object.
    explicit TCloseOnExit(TDataSet& ds) : FDs(ds) {}
    ~TCloseOnExit() { FDs.Close(); }
    // A copy would close the data set a second time, at the end of its own life.
    TCloseOnExit(const TCloseOnExit&) = delete;
    TCloseOnExit& operator=(const TCloseOnExit&) = delete;

private:
    TDataSet& FDs;
};

} // namespace

// One row of the childcare job: the LL, LA and GM fields are about the child, the LD fields about
// the debtor. In the arrays, index 0 to 3 stands for period 1 to 4. AddFiche28186Nodes fills the
// fields from the row and CheckFiche28186 then adds the cent amounts, so WriteFiche28186 can only
// be called after the check.
struct TBelcoTax::TFiche28186
{
    QString LL_NAAM, LL_VOORNAAM, LL_RIJKSREGISTERNR;
    QDate LL_GEBOORTEDATUM;
    QString LA_STRAAT, LA_STRAATNR, LA_STRAATBUS, GM_POSTNUMMER, GM_DEELGEMEENTE, LLLANDNIS;
    QString LDNAAM, LDVOORNAAM, LDRRNR, LDSTRAAT, LDSTRAATNR, LDSTRAATBUS;
    // Null is kept apart from empty. The check refuses a null street or a null number, while an
    // empty text in one of them passes as long as the other is filled.
    bool LDSTRAATNull = true, LDSTRAATNRNull = true;
    QString LDPOSTNUMMER, LDDEELGEMEENTE, LDLANDNIS;
    std::array<QDate, 4> Begin, Einde;
    std::array<QString, 4> Bedrag, Dagtarief;
    // AantalSet tells a count of 0 from a field that was null, and Getoond says whether the zones
    // of periods 2 to 4 are written.
    std::array<bool, 4> AantalSet{}, Getoond{};
    std::array<int, 4> Aantal{};
    Currency Betaald;
    // Filled by the checks: the amounts in cents.
    std::array<qint64, 4> BedragCent{}, DagtariefCent{};
    // Tells a daily tariff of 0 from one that was not filled in; only a tariff that is set can get
    // a zone.
    std::array<bool, 4> DagtariefSet{};
};

// One row of the staff job. Its amounts are Currency already, because AddFiche28110Nodes catches
// the values that do not convert while it reads them; so the check can take this struct as const.
struct TBelcoTax::TFiche28110
{
    QString NAAM, VOORNAAM, RIJKSREGISTERNUMMER;
    QDate GEBOORTEDATUM;
    QString STRAAT, STRAATNR, STRAATBUS, POSTNUMMER, GEMEENTE, LANDNIS;
    Currency OV, DVOV, DVAUTO, DVFIETS, FZ, Bedrag, Bedrag2, Bedrag3;
};

TBelcoTax::TBelcoTax() = default;
TBelcoTax::~TBelcoTax() = default;

// --- text rules ----------------------------------------------------------------

QString TBelcoTax::MaybeAdjustLength(const QString& value, int length)
{
    // Trimmed before the cut, so that blanks in front do not use up the length. A length of 0 or
    // less only trims.
    const QString result = value.trimmed();
    return length > 0 ? Textcut::Cut(result, length) : result;
}

QString TBelcoTax::MakeAddress(const QString& straat, const QString& nummer, const QString& bus)
{
    // "Kerkstraat", "5" and "2" give "Kerkstraat 5/2"; without a bus the slash goes too. The parts
    // are not trimmed here, so two empty ones still give a single blank. The cut at 200 is far
    // above the 32 characters the fiche checks allow.
    QString result = straat + QLatin1Char(' ') + nummer;
    if (!bus.isEmpty())
        result += QLatin1Char('/') + bus;
    return Textcut::Cut(result, 200);
}

int TBelcoTax::Lengte(const QString& value)
{
    // Measured by Textcut, like the cuts themselves, so that a length check and a cut count the
    // same way.
    return int(Textcut::Length(value));
}

QString TBelcoTax::CheckTelefoonNummer(const QString& value)
{
    // Keeps the digits and at most the first 12 of them: "(09) 12-34" becomes "091234". A text
    // without any digit gives "", which is an error for the sender and leaves the zone out for the
    // declarant.
    QString result;
    for (const QChar c : value)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            result += c;
    return result.left(12);
}

QString TBelcoTax::CheckTaalCode(const QString& value)
{
    // Only an empty code gets the default. A code of blanks comes back unchanged, and the sender
    // and declarant checks then report it as empty.
    return value.isEmpty() ? QStringLiteral("1") : value;
}

// Reads the text digit by digit, without floating point. "12,5" gives euro 12 and cent 5, padded
// to 50, so 1250. Decimals after the second are read but dropped: "1.239" gives 123. Thousands
// separators are refused, since "1.234,56" stops at its second separator.
qint64 TBelcoTax::GetAmountInEuroCent(const QString& value)
{
    // Either separator is accepted: the screens hand over what the user or
    // the server wrote.
    const QString text = value.trimmed();
    qsizetype pos = 0;
    bool negatief = false;
    if (pos < text.size() && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+'))) {
        negatief = text[pos] == QLatin1Char('-');
        ++pos;
    }
    qint64 euro = 0;
    qint64 cent = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool separator = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (separator)
                break;
            separator = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        ++digits;
        const int d = c.unicode() - '0';
        if (!separator) {
            // A euro part beyond this bound stops the loop before another digit is added; the text
            // is then refused below like any other that was not read to its end.
            if (euro > (std::numeric_limits<qint64>::max() / 1000))
                break;
            euro = euro * 10 + d;
        } else if (fractionDigits < 2) {
            cent = cent * 10 + d;
            ++fractionDigits;
        }
    }
    // An early stop shows as a position short of the end. The digit count catches the texts that
    // run to the end without holding a number: "", "-" and ",".
    if (digits == 0 || pos != text.size())
        throw EConvertError(QStringLiteral("'%1' is geen geldig getal").arg(value));
    for (; fractionDigits < 2; ++fractionDigits)
        cent *= 10;
    const qint64 result = euro * 100 + cent;
    return negatief ? -result : result;
}

qint64 TBelcoTax::GetAmountInEuroCent(Currency value)
{
    // Raw is in 1/10000; integer division drops the fraction towards zero.
    return value.Raw() / 100;
}

int TBelcoTax::NumberOfDaysBetween(const QDate& a, const QDate& b)
{
    // Both end days count: 1 to 5 September is 5 days and a single day is 1. The order of the
    // dates makes no difference, so the caller has to test that separately.
    return int(qAbs(a.daysTo(b))) + 1;
}

// --- errors --------------------------------------------------------------------

void TBelcoTax::AddErrorText(const QString& text)
{
    QString line = text;
    // When both names of a person are empty, a message such as "adres lastendrager %s %s is niet
    // ingevuld" is left with three blanks in a row; they become one.
    line.replace(QStringLiteral("   "), QStringLiteral(" "));
    FErrors->append(line);
}

void TBelcoTax::AddError(const QString& format, std::initializer_list<QString> args)
{
    // Format takes a span, so the arguments are first gathered in a vector that lives until the
    // text is made. The number of arguments has to match the %s places in the format.
    std::vector<Sysutils::FormatArg> list;
    for (const QString& arg : args)
        list.emplace_back(arg);
    AddErrorText(Sysutils::Format(format, std::span<const Sysutils::FormatArg>(list.data(), list.size())));
}

// --- elements ------------------------------------------------------------------

// Every zone's text passes here, so that one rule decides what XML cannot
// carry: such characters (control characters, a lone half of a surrogate
// pair, U+FFFE, U+FFFF) are left out and listed as a warning for the zone.
QString TBelcoTax::ZoneText(const QString& name, const QString& value)
{
    QStringList weggelaten;
    QString result = XmlChars(value, weggelaten);
    if (!weggelaten.isEmpty()) {
        // The context holds names from the job data and can contain such characters itself. They
        // are removed from the message too, and this list of them is thrown away, since the
        // warning is about the zone.
        QStringList geenContext;
        FWarnings.append(QStringLiteral("%1, zone %2: %3 weggelaten; een XML-bestand kan %4 niet bevatten")
                             .arg(XmlChars(FZoneContext, geenContext), name,
                                  (weggelaten.size() == 1 ? QStringLiteral("het teken ") : QStringLiteral("de tekens "))
                                      + weggelaten.join(QStringLiteral(", ")),
                                  weggelaten.size() == 1 ? QStringLiteral("dat teken") : QStringLiteral("die tekens")));
    }
    return result;
}

// An empty text still writes the zone, as an empty element. The test comes after ZoneText, so a
// text made up entirely of dropped characters counts as empty as well.
void TBelcoTax::AddTextElement(const QString& name, const QString& value)
{
    const QString text = ZoneText(name, value);
    if (text.isEmpty())
        FXml->writeEmptyElement(name);
    else
        FXml->writeTextElement(name, text);
}

// The counterpart of AddTextElement for optional zones: an empty text leaves the element out
// altogether, though a warning about dropped characters is still given.
void TBelcoTax::MaybeAddTextElement(const QString& name, const QString& value)
{
    const QString text = ZoneText(name, value);
    if (!text.isEmpty())
        FXml->writeTextElement(name, text);
}

void TBelcoTax::AddLandwoonplaats(const QString& name, const QString& land)
{
    // The file has its own code for Belgium: "00150" from the data goes out as "0", while another
    // code is written as it is.
    AddTextElement(name, land == BelgieNis ? QStringLiteral("0") : land);
}

void TBelcoTax::MaybeAddBelgianPostcode(const QString& name, const QString& postcode, const QString& land)
{
    // This method and MaybeAddForeignPostcode test opposite conditions, so calling both with the
    // same country writes exactly one postcode zone.
    if (land == BelgieNis)
        AddTextElement(name, MaybeAdjustLength(postcode, 4));
}

void TBelcoTax::MaybeAddForeignPostcode(const QString& name, const QString& postcode, const QString& land)
{
    // An empty country is not the Belgian code either, so its postcode ends up in this zone.
    if (land != BelgieNis)
        AddTextElement(name, MaybeAdjustLength(postcode, 12));
}

// --- sender and declarant ------------------------------------------------------

bool TBelcoTax::CheckVerzendingNodes()
{
    // The errors are counted before and after instead of returning at the first one, so that the
    // user gets all missing items in one go. Errors already in the list do not make the check
    // fail.
    const int before = FErrors->size();
    const TVerzendingBeginRecord& v = FVerzendingBeginRecord;
    const QString ongeldig = QStringLiteral("%s is ongeldig %s");
    const QString leeg = QStringLiteral("%s mag niet leeg zijn");
    if (FInkomstenjaar <= 0)
        AddError(ongeldig, {QStringLiteral("Het inkomstenjaar"), QStringLiteral("(%1)").arg(FInkomstenjaar)});
    // 30 December 1899 is day 0 of a TDateTime, which is what a date that was never filled in
    // turns into.
    if (!v.AanmaakDatum.isValid() || v.AanmaakDatum <= QDate(1899, 12, 30))
        AddError(ongeldig, {QStringLiteral("De aanmaakdatum"), QStringLiteral("(%1)").arg(DatumTekst(v.AanmaakDatum))});
    // The phone and the language are tested in the form in which they are written, so a phone
    // number without digits counts as missing. The box number is not in the list, because an
    // address can do without one.
    const std::pair<QString, const char*> items[] = {
        {v.Naam, "De naam van de afzender"},
        {v.Straat, "De straat in het adres van de afzender"},
        {v.Nummer, "Het huisnummer in het adres van de afzender"},
        {v.Postcode, "De postcode van de afzender"},
        {v.Gemeente, "De gemeente van de afzender"},
        {CheckTelefoonNummer(v.Telefoon), "De telefoon van de afzender"},
        {v.Contactpersoon, "De contactpersoon van de afzender"},
        {CheckTaalCode(FTaalcode), "De taalCode"},
        {v.Email, "De email van de afzender"},
        {v.Ondernemingsnummer, "Het ondernemingsnummer"},
    };
    for (const auto& [value, name] : items)
        if (value.trimmed().isEmpty())
            AddError(leeg, {QString::fromUtf8(name)});
    return FErrors->size() == before;
}

bool TBelcoTax::CheckAangifteNodes()
{
    const int before = FErrors->size();
    const TAangifteBeginRecord& a = FAangifteBeginRecord;
    if (FInkomstenjaar <= 0)
        AddError(QStringLiteral("%s is ongeldig %s"),
                 {QStringLiteral("Het inkomstenjaar"), QStringLiteral("(%1)").arg(FInkomstenjaar)});
    // The division, phone, contact person and e-mail are not tested: AddAangifteNodes writes those
    // through MaybeAddTextElement and simply leaves out an empty one.
    const std::pair<QString, const char*> items[] = {
        {a.Ondernemingsnummer, "Het ondernemingsnummer"},
        {a.Naam, "De naam van de schuldenaar van de inkomsten"},
        {a.Straat, "De straat in het adres van de schuldenaar van de inkomsten"},
        {a.Nummer, "Het huisnummer in het adres van de schuldenaar van de inkomsten"},
        {a.Postcode, "De postcode van de schuldenaar van de inkomsten"},
        {a.Gemeente, "De gemeente van de schuldenaar van de inkomsten"},
        {CheckTaalCode(FTaalcode), "De taalCode"},
    };
    for (const auto& [value, name] : items)
        if (value.trimmed().isEmpty())
            AddError(QStringLiteral("%s mag niet leeg zijn"), {QString::fromUtf8(name)});
    return FErrors->size() == before;
}

void TBelcoTax::AddVerzendingNodes()
{
    const TVerzendingBeginRecord& v = FVerzendingBeginRecord;
    AddTextElement(QStringLiteral("v0002_inkomstenjaar"), QString::number(FInkomstenjaar));
    AddTextElement(QStringLiteral("v0010_bestandtype"), QStringLiteral("BELCOTAX"));
    AddTextElement(QStringLiteral("v0011_aanmaakdatum"), DatumTekst(v.AanmaakDatum));
    AddTextElement(QStringLiteral("v0014_naam"), MaybeAdjustLength(v.Naam, 41));
    // Too long an address of the sender is shortened without a message. The addresses on the
    // fiches are refused instead, when they pass the same 32 characters.
    AddTextElement(QStringLiteral("v0015_adres"), MaybeAdjustLength(MakeAddress(v.Straat, v.Nummer, v.Bus), 32));
    AddTextElement(QStringLiteral("v0016_postcode"), MaybeAdjustLength(v.Postcode, 4));
    AddTextElement(QStringLiteral("v0017_gemeente"), MaybeAdjustLength(v.Gemeente, 27));
    AddTextElement(QStringLiteral("v0018_telefoonnummer"), CheckTelefoonNummer(v.Telefoon));
    AddTextElement(QStringLiteral("v0021_contactpersoon"), MaybeAdjustLength(v.Contactpersoon, 34));
    AddTextElement(QStringLiteral("v0022_taalcode"), CheckTaalCode(FTaalcode));
    AddTextElement(QStringLiteral("v0023_emailadres"), MaybeAdjustLength(v.Email, 44));
    AddTextElement(QStringLiteral("v0024_nationaalnr"), MaybeAdjustLength(v.Ondernemingsnummer, 10));
    AddTextElement(QStringLiteral("v0025_typeenvoi"), QStringLiteral("0"));
    AddTextElement(QStringLiteral("v0028_landwoonplaats"), QStringLiteral("150"));
}

void TBelcoTax::AddAangifteNodes()
{
    const TAangifteBeginRecord& a = FAangifteBeginRecord;
    AddTextElement(QStringLiteral("a1002_inkomstenjaar"), QString::number(FInkomstenjaar));
    AddTextElement(QStringLiteral("a1005_registratienummer"), MaybeAdjustLength(a.Ondernemingsnummer, 10));
    MaybeAddTextElement(QStringLiteral("a1007_division"), MaybeAdjustLength(a.Afdelingsnummer, 4));
    AddTextElement(QStringLiteral("a1011_naamnl1"), MaybeAdjustLength(a.Naam, 28));
    // The name runs on in a second zone: of 40 characters the first 28 go into a1011 and the other
    // 12 here. A name of 28 or fewer has no rest, and then this zone is left out.
    MaybeAddTextElement(QStringLiteral("a1012_naamnl2"), MaybeAdjustLength(Textcut::Rest(a.Naam, 28), 31));
    AddTextElement(QStringLiteral("a1013_adresnl"), MakeAddress(a.Straat, a.Nummer, a.Bus));
    AddTextElement(QStringLiteral("a1014_postcodebelgisch"), MaybeAdjustLength(a.Postcode, 4));
    AddTextElement(QStringLiteral("a1015_gemeente"), MaybeAdjustLength(a.Gemeente, 27));
    AddTextElement(QStringLiteral("a1016_landwoonplaats"), QStringLiteral("0"));
    MaybeAddTextElement(QStringLiteral("a1017_telefoonnummer"), CheckTelefoonNummer(a.Telefoonnummer));
    MaybeAddTextElement(QStringLiteral("a1019_contactpersoon"), MaybeAdjustLength(a.ContactPersoon, 34));
    AddTextElement(QStringLiteral("a1020_taalcode"), CheckTaalCode(FTaalcode));
    MaybeAddTextElement(QStringLiteral("a1038_emailadres"), MaybeAdjustLength(a.Email, 44));
}

// --- 281.86 --------------------------------------------------------------------

bool TBelcoTax::CheckFiche28186(TFiche28186& f)
{
    // As in the other checks, the result only says whether this fiche added errors. The struct is
    // changed along the way: BedragCent, DagtariefCent and DagtariefSet are filled here for the
    // writer and the totals.
    const int before = FErrors->size();
    const QString& llv = f.LL_VOORNAAM;
    const QString& lln = f.LL_NAAM;
    const QString& ldv = f.LDVOORNAAM;
    const QString& ldn = f.LDNAAM;

    // The child.
    if (f.LL_RIJKSREGISTERNR.isEmpty()) {
        // Without a national number the child has to be recognisable from the other data. A street
        // or a number alone is enough to count as an address here, since the two are joined before
        // the test.
        const QString adres = (f.LA_STRAAT + QLatin1Char(' ') + f.LA_STRAATNR).trimmed();
        if (adres.isEmpty() || lln.trimmed().isEmpty() || llv.trimmed().isEmpty()
            || f.GM_POSTNUMMER.trimmed().isEmpty() || f.GM_DEELGEMEENTE.trimmed().isEmpty()
            || !f.LL_GEBOORTEDATUM.isValid())
            AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s: als het rijksregisternummer ontbreekt "
                                    "zijn naam, voornaam, volledig adres en geboortedatum verplicht"),
                     {llv, lln, ldv, ldn});
    }
    // The writer puts out this same MakeAddress text without cutting it to 32, so a longer one has
    // to be stopped here.
    if (Lengte(MakeAddress(f.LA_STRAAT, f.LA_STRAATNR, f.LA_STRAATBUS)) > 32)
        AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s: adres leerling mag maar maximum 32 karakters zijn"),
                 {llv, lln, ldv, ldn});

    // The debtor.
    if (ldn.isEmpty())
        AddError(QStringLiteral("Leerling %s %s: naam lastendrager is niet ingevuld"), {llv, lln});
    if (f.LDSTRAATNull || f.LDSTRAATNRNull || (f.LDSTRAAT.trimmed().isEmpty() && f.LDSTRAATNR.trimmed().isEmpty()))
        AddError(QStringLiteral("Leerling %s %s: adres lastendrager %s %s is niet ingevuld of onvolledig"),
                 {llv, lln, ldv, ldn});
    if (f.LDPOSTNUMMER.isEmpty())
        AddError(QStringLiteral("Leerling %s %s: postcode lastendrager %s %s is niet ingevuld"), {llv, lln, ldv, ldn});
    // A missing national number of the debtor is no error by itself, but it makes the municipality
    // and the country required. Each gets its own message, named by the last %s.
    if (f.LDRRNR.isEmpty()) {
        const QString verplicht =
            QStringLiteral("Leerling %s %s: rijksregisternummer lastendrager %s %s is niet ingevuld, %s is dan verplicht");
        if (f.LDDEELGEMEENTE.isEmpty())
            AddError(verplicht, {llv, lln, ldv, ldn, QStringLiteral("de gemeente van de lastendrager")});
        if (f.LDLANDNIS.isEmpty())
            AddError(verplicht, {llv, lln, ldv, ldn, QStringLiteral("de landwoonplaats van de lastendrager")});
    }
    // Measured on the trimmed parts, exactly as f2015_adres is written; blanks around a part would
    // otherwise refuse an address that fits.
    if (Lengte(MakeAddress(f.LDSTRAAT.trimmed(), f.LDSTRAATNR.trimmed(), f.LDSTRAATBUS.trimmed())) > 32)
        AddError(QStringLiteral("Leerling %s %s: adres lastendrager %s %s mag maar maximum 32 karakters zijn"),
                 {llv, lln, ldv, ldn});

    // The first period.
    const QString een = QStringLiteral("1");
    // Period 1 has to be complete whatever its J_BOOLEAN says, because its zones are written
    // without looking at Getoond.
    if (!f.Begin[0].isValid())
        AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s, periode %s: begindatum niet gevonden"),
                 {llv, lln, ldv, ldn, een});
    if (!f.Einde[0].isValid())
        AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s, periode %s: einddatum niet gevonden"),
                 {llv, lln, ldv, ldn, een});
    if (f.Bedrag[0].isEmpty())
        AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s periode %s: ontvangen bedrag is niet gevonden"),
                 {llv, lln, ldv, ldn, een});
    if (!f.AantalSet[0])
        AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s periode %s: aantal dagen opvang is niet gevonden"),
                 {llv, lln, ldv, ldn, een});

    // The amounts: a text that is not a number leaves the fiche out instead
    // of stopping the whole file. Period 1 is always written.
    std::array<bool, 4> bedragOk{};
    for (int i = 0; i < 4; ++i) {
        const bool geschreven = i == 0 || f.Getoond[i];
        const QString veld = QStringLiteral("BEDRAG%1").arg(i + 1);
        // An empty amount in period 1 has been reported above and is not parsed again. A shown
        // period 2, 3 or 4 with an empty amount is parsed all the same, so that the parser refuses
        // it: period 3 then gives an error naming BEDRAG3. A hidden period with an empty amount is
        // passed over and keeps 0 cents.
        if (!f.Bedrag[i].isEmpty() || (geschreven && i > 0)) {
            try {
                f.BedragCent[i] = GetAmountInEuroCent(f.Bedrag[i]);
                bedragOk[i] = true;
            } catch (const Exception&) {
                AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s periode %s: %s (%s) is geen geldig bedrag"),
                         {llv, lln, ldv, ldn, QString::number(i + 1), veld, f.Bedrag[i]});
            }
        }
        // The tariff is optional. A blank one is no error and leaves DagtariefSet false, but a
        // filled one has to be a number, even in a hidden period.
        if (!f.Dagtarief[i].trimmed().isEmpty()) {
            try {
                f.DagtariefCent[i] = GetAmountInEuroCent(f.Dagtarief[i]);
                f.DagtariefSet[i] = true;
            } catch (const Exception&) {
                AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s periode %s: %s (%s) is geen geldig bedrag"),
                         {llv, lln, ldv, ldn, QString::number(i + 1), QStringLiteral("DAGTARIEF%1").arg(i + 1),
                          f.Dagtarief[i]});
            }
        }
    }

    // Every period.
    for (int i = 0; i < 4; ++i) {
        const QString nr = QString::number(i + 1);
        // The dates are only compared for a period with days in it; a count of 0 or a null count
        // skips this part.
        if (f.AantalSet[i] && f.Aantal[i] > 0) {
            const QDate van = f.Begin[i];
            const QDate tot = f.Einde[i];
            if (van.isValid() && tot.isValid()) {
                // Equal dates are accepted: a period of one day starts and ends on the same date.
                if (van > tot)
                    AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s periode %s: begindatum %s moet voor "
                                            "einddatum %s liggen"),
                             {llv, lln, ldv, ldn, nr, DatumTekst(van), DatumTekst(tot)});
                // From 1 to 5 September there are 5 days, so a count of 5 passes and 6 is refused.
                // With reversed dates the distance is still positive, and both errors can appear
                // for one period.
                const int dagen = NumberOfDaysBetween(van, tot);
                if (f.Aantal[i] > dagen)
                    AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s periode %s: aantal opvangdagen (%s) is "
                                            "groter dan het aantal dagen (%s) in deze periode"),
                             {llv, lln, ldv, ldn, nr, QString::number(f.Aantal[i]), QString::number(dagen)});
            }
        }
        // Only values below zero are refused; 0 days or an amount of 0 passes. bedragOk keeps an
        // amount that could not be read, and has been reported already, from being judged by its
        // leftover 0.
        if (f.AantalSet[i] && !f.Bedrag[i].isEmpty() && bedragOk[i] && (f.Aantal[i] < 0 || f.BedragCent[i] < 0))
            AddError(QStringLiteral("Leerling %s %s, lastendrager %s %s periode %s: aantal opvangdagen (%s) en "
                                    "ontvangen bedrag (%s) moeten positief zijn"),
                     {llv, lln, ldv, ldn, nr, QString::number(f.Aantal[i]), f.Bedrag[i]});
    }
    return FErrors->size() == before;
}

void TBelcoTax::WriteFiche28186(const TFiche28186& f, int volgnummer, qint64 totaalControle)
{
    const TAangifteBeginRecord& a = FAangifteBeginRecord;
    // A null count gives an empty text and so an empty zone, instead of a 0 that was never
    // entered.
    auto aantal = [&f](int i) { return f.AantalSet[i] ? QString::number(f.Aantal[i]) : QString(); };
    // Writes the tariff in cents, or no zone at all when it is not set or is negative.
    auto dagtarief = [&](const char* name, int i) {
        if (f.DagtariefSet[i] && f.DagtariefCent[i] >= 0)
            AddTextElement(QString::fromLatin1(name), QString::number(f.DagtariefCent[i]));
    };
    // The zones go out in ascending number, so the parts of one period lie apart: period 2 has its
    // amount in 2061, its begin date in 2093, its days in 2113 and its end date in 2144. A zone
    // that is added has to find its place by number, not by period.
    FXml->writeStartElement(QStringLiteral("Fiche28186"));
    AddTextElement(QStringLiteral("f2002_inkomstenjaar"), QString::number(FInkomstenjaar));
    AddTextElement(QStringLiteral("f2005_registratienummer"), MaybeAdjustLength(a.Ondernemingsnummer, 10));
    MaybeAddTextElement(QStringLiteral("f2007_division"), MaybeAdjustLength(a.Afdelingsnummer, 4));
    AddTextElement(QStringLiteral("f2008_typefiche"), QStringLiteral("28186"));
    AddTextElement(QStringLiteral("f2009_volgnummer"), QString::number(volgnummer));
    AddTextElement(QStringLiteral("f2011_nationaalnr"), f.LDRRNR);
    AddTextElement(QStringLiteral("f2013_naam"), f.LDNAAM);
    AddTextElement(QStringLiteral("f2015_adres"),
                   MakeAddress(f.LDSTRAAT.trimmed(), f.LDSTRAATNR.trimmed(), f.LDSTRAATBUS.trimmed()));
    MaybeAddBelgianPostcode(QStringLiteral("f2016_postcodebelgisch"), f.LDPOSTNUMMER, f.LDLANDNIS);
    AddTextElement(QStringLiteral("f2017_gemeente"), f.LDDEELGEMEENTE);
    AddLandwoonplaats(QStringLiteral("f2018_landwoonplaats"), f.LDLANDNIS);
    AddTextElement(QStringLiteral("f2028_typetraitement"), QStringLiteral("0"));
    AddTextElement(QStringLiteral("f2029_enkelopgave325"), QStringLiteral("0"));
    MaybeAddForeignPostcode(QStringLiteral("f2112_buitenlandspostnummer"), f.LDPOSTNUMMER, f.LDLANDNIS);
    AddTextElement(QStringLiteral("f2114_voornamen"), f.LDVOORNAAM);
    AddTextElement(QStringLiteral("f86_2031_certificationautorisation"), QString::number(FCertificatie));
    AddTextElement(QStringLiteral("f86_2055_begindate1"), DatumTekst(f.Begin[0]));
    AddTextElement(QStringLiteral("f86_2056_enddate1"), DatumTekst(f.Einde[0]));
    AddTextElement(QStringLiteral("f86_2059_totaalcontrole"), QString::number(totaalControle));
    AddTextElement(QStringLiteral("f86_2060_amount1"), QString::number(f.BedragCent[0]));
    // The same flag guards all zones of a period, and AddFiche28186Nodes uses it for the total
    // too. Testing something else in one place would make the total differ from the amounts in the
    // file.
    if (f.Getoond[1])
        AddTextElement(QStringLiteral("f86_2061_amount2"), QString::number(f.BedragCent[1]));
    if (f.Getoond[2])
        AddTextElement(QStringLiteral("f86_2062_amount3"), QString::number(f.BedragCent[2]));
    if (f.Getoond[3])
        AddTextElement(QStringLiteral("f86_2063_amount4"), QString::number(f.BedragCent[3]));
    AddTextElement(QStringLiteral("f86_2064_totalamount"), QString::number(GetAmountInEuroCent(f.Betaald)));
    if (f.Getoond[1])
        AddTextElement(QStringLiteral("f86_2093_begindate2"), DatumTekst(f.Begin[1]));
    AddTextElement(QStringLiteral("f86_2100_certifierpostnr"), FCertificatiePostcode);
    AddLandwoonplaats(QStringLiteral("f86_2101_childcountry"), f.LLLANDNIS);
    AddTextElement(QStringLiteral("f86_2102_childaddress"), MakeAddress(f.LA_STRAAT, f.LA_STRAATNR, f.LA_STRAATBUS));
    AddTextElement(QStringLiteral("f86_2106_childname"), f.LL_NAAM);
    AddTextElement(QStringLiteral("f86_2107_childfirstname"), f.LL_VOORNAAM);
    AddTextElement(QStringLiteral("f86_2109_certifiercbenumber"), MaybeAdjustLength(FCertificatieOndernemingsnummer, 10));
    AddTextElement(QStringLiteral("f86_2110_numberofday1"), aantal(0));
    dagtarief("f86_2111_dailytariff1", 0);
    if (f.Getoond[1]) {
        AddTextElement(QStringLiteral("f86_2113_numberofday2"), aantal(1));
        dagtarief("f86_2115_dailytariff2", 1);
    }
    if (f.Getoond[2]) {
        AddTextElement(QStringLiteral("f86_2116_numberofday3"), aantal(2));
        dagtarief("f86_2117_dailytariff3", 2);
    }
    if (f.Getoond[3]) {
        AddTextElement(QStringLiteral("f86_2119_numberofday4"), aantal(3));
        dagtarief("f86_2120_dailytariff4", 3);
    }
    AddTextElement(QStringLiteral("f86_2139_childpostnr"), f.GM_POSTNUMMER);
    AddTextElement(QStringLiteral("f86_2140_childmunicipality"), f.GM_DEELGEMEENTE);
    if (f.Getoond[1])
        AddTextElement(QStringLiteral("f86_2144_enddate2"), DatumTekst(f.Einde[1]));
    AddTextElement(QStringLiteral("f86_2153_nnchild"), f.LL_RIJKSREGISTERNR);
    AddTextElement(QStringLiteral("f86_2154_certifiermunicipality"), FCertificatieGemeente);
    AddTextElement(QStringLiteral("f86_2155_certifiername"), FCertificatieNaam);
    AddTextElement(QStringLiteral("f86_2156_certifieradres"), FCertificatieStraat + QLatin1Char(' ') + FCertificatieNummer);
    if (f.Getoond[2]) {
        AddTextElement(QStringLiteral("f86_2157_begindate3"), DatumTekst(f.Begin[2]));
        AddTextElement(QStringLiteral("f86_2158_enddate3"), DatumTekst(f.Einde[2]));
    }
    if (f.Getoond[3]) {
        AddTextElement(QStringLiteral("f86_2161_begindate4"), DatumTekst(f.Begin[3]));
        AddTextElement(QStringLiteral("f86_2162_enddate4"), DatumTekst(f.Einde[3]));
    }
    AddTextElement(QStringLiteral("f86_2163_childbirthdate"), DatumTekst(f.LL_GEBOORTEDATUM));
    FXml->writeEndElement();
}

void TBelcoTax::AddFiche28186Nodes(TQumoClientDataSet& jobdata)
{
    // The parameter has to be set before Open, which fetches the rows for that job.
    jobdata.ParamByName(QStringLiteral("JobID"))->SetValue(FBelcotaxJobID);
    jobdata.Open();
    // Made after Open, so that from here on the data set is closed on a normal return as well as
    // on an exception.
    TCloseOnExit closer(jobdata);
    // Every field is looked up before the first row, so a missing one stops
    // the run before anything is written.
    const char* const names[] = {"LL_NAAM", "LL_VOORNAAM", "LL_RIJKSREGISTERNR", "LL_GEBOORTEDATUM", "LA_STRAAT",
                                 "LA_STRAATNR", "LA_STRAATBUS", "GM_POSTNUMMER", "GM_DEELGEMEENTE", "LLLANDNIS",
                                 "LDNAAM", "LDVOORNAAM", "LDRRNR", "LDSTRAAT", "LDSTRAATNR", "LDSTRAATBUS",
                                 "LDPOSTNUMMER", "LDDEELGEMEENTE", "LDLANDNIS", "J_DATE3", "J_DATE4", "J_DATE5",
                                 "J_DATE6", "J_DATE7", "J_DATE8", "J_DATE9", "J_DATE10", "BEDRAG1", "BEDRAG2",
                                 "BEDRAG3", "BEDRAG4", "AANTAL1", "AANTAL2", "AANTAL3", "AANTAL4", "DAGTARIEF1",
                                 "DAGTARIEF2", "DAGTARIEF3", "DAGTARIEF4", "J_BOOLEAN1", "J_BOOLEAN2", "J_BOOLEAN3",
                                 "J_BOOLEAN4", "BETAALD"};
    // The result is not used; the call is made for the exception that an unknown field name
    // raises.
    for (const char* name : names)
        jobdata.FieldByName(QString::fromLatin1(name));

    jobdata.First();
    // A job without rows is not an error: no fiche is written, and the end zones follow with both
    // control totals at 0.
    while (!jobdata.Eof()) {
        TFiche28186 f;
        f.LL_NAAM = FieldText(jobdata, "LL_NAAM");
        f.LL_VOORNAAM = FieldText(jobdata, "LL_VOORNAAM");
        f.LL_RIJKSREGISTERNR = FieldText(jobdata, "LL_RIJKSREGISTERNR");
        f.LL_GEBOORTEDATUM = jobdata.FieldByName(QStringLiteral("LL_GEBOORTEDATUM"))->AsDate();
        f.LA_STRAAT = FieldText(jobdata, "LA_STRAAT");
        f.LA_STRAATNR = FieldText(jobdata, "LA_STRAATNR");
        f.LA_STRAATBUS = FieldText(jobdata, "LA_STRAATBUS");
        f.GM_POSTNUMMER = FieldText(jobdata, "GM_POSTNUMMER");
        f.GM_DEELGEMEENTE = FieldText(jobdata, "GM_DEELGEMEENTE");
        f.LLLANDNIS = FieldText(jobdata, "LLLANDNIS");
        f.LDNAAM = FieldText(jobdata, "LDNAAM");
        f.LDVOORNAAM = FieldText(jobdata, "LDVOORNAAM");
        f.LDRRNR = FieldText(jobdata, "LDRRNR");
        f.LDSTRAAT = FieldText(jobdata, "LDSTRAAT");
        f.LDSTRAATNull = jobdata.FieldByName(QStringLiteral("LDSTRAAT"))->IsNull();
        f.LDSTRAATNR = FieldText(jobdata, "LDSTRAATNR");
        f.LDSTRAATNRNull = jobdata.FieldByName(QStringLiteral("LDSTRAATNR"))->IsNull();
        f.LDSTRAATBUS = FieldText(jobdata, "LDSTRAATBUS");
        f.LDPOSTNUMMER = FieldText(jobdata, "LDPOSTNUMMER");
        f.LDDEELGEMEENTE = FieldText(jobdata, "LDDEELGEMEENTE");
        f.LDLANDNIS = FieldText(jobdata, "LDLANDNIS");
        for (int i = 0; i < 4; ++i) {
            // Begin and end dates alternate from J_DATE3 on: period 1 takes J_DATE3 and J_DATE4,
            // period 2 takes J_DATE5 and J_DATE6, and period 4 ends with J_DATE9 and J_DATE10.
            f.Begin[i] = jobdata.FieldByName(QStringLiteral("J_DATE%1").arg(3 + 2 * i))->AsDate();
            f.Einde[i] = jobdata.FieldByName(QStringLiteral("J_DATE%1").arg(4 + 2 * i))->AsDate();
            f.Bedrag[i] = jobdata.FieldByName(QStringLiteral("BEDRAG%1").arg(i + 1))->AsString();
            f.Dagtarief[i] = jobdata.FieldByName(QStringLiteral("DAGTARIEF%1").arg(i + 1))->AsString();
            TField* aantal = jobdata.FieldByName(QStringLiteral("AANTAL%1").arg(i + 1));
            // Noted apart from the number, which means nothing for a null field; the check and the
            // writer look at AantalSet before they use Aantal.
            f.AantalSet[i] = !aantal->IsNull();
            f.Aantal[i] = aantal->AsInteger();
            // The field is a text: "+" shows the period and whatever else it holds hides it.
            f.Getoond[i] =
                jobdata.FieldByName(QStringLiteral("J_BOOLEAN%1").arg(i + 1))->AsString() == QLatin1String("+");
        }
        f.Betaald = jobdata.FieldByName(QStringLiteral("BETAALD"))->AsCurrency();

        // The sequence number is taken only after the check, so a refused row leaves no gap in the
        // numbering and adds nothing to the totals.
        if (CheckFiche28186(f)) {
            // Amount 1 is written always, so it counts always: the total must
            // agree with the amounts in the file.
            qint64 totaal = f.BedragCent[0];
            for (int i = 1; i < 4; ++i)
                if (f.Getoond[i])
                    totaal += f.BedragCent[i];
            // The amount paid is added to the period amounts. With periods of 100.00 and 50.00
            // shown and 150.00 paid, this gives 10000 + 5000 + 15000 = 30000.
            totaal += GetAmountInEuroCent(Omrekening::Afronding(f.Betaald, 2));
            ++FFicheCount;
            // Has to be set before the fiche is written, because ZoneText puts it in front of its
            // warnings. The four names go in with one arg call, which fills its places in a single
            // pass, so a "%3" inside a name is left alone.
            FZoneContext = QStringLiteral("Fiche %1 (leerling %2 %3, lastendrager %4 %5)")
                               .arg(FFicheCount)
                               .arg(f.LL_VOORNAAM, f.LL_NAAM, f.LDVOORNAAM, f.LDNAAM);
            WriteFiche28186(f, FFicheCount, totaal);
            // This total adds up the sequence numbers, not the amounts: three fiches give 1 + 2 +
            // 3 = 6.
            FControleTotaal_r8011 += FFicheCount;
            FControleTotaal_r8012 += totaal;
        }
        jobdata.Next();
    }
}

// --- 281.10 --------------------------------------------------------------------

bool TBelcoTax::CheckFiche28110(const TFiche28110& f)
{
    // Looks at the person and the address only. Amounts that cannot be read are reported by the
    // caller, which combines both results before it writes.
    const int before = FErrors->size();
    if (f.RIJKSREGISTERNUMMER.isEmpty()) {
        const QString adres = (f.STRAAT + QLatin1Char(' ') + f.STRAATNR).trimmed();
        if (adres.isEmpty() || f.NAAM.trimmed().isEmpty() || f.VOORNAAM.trimmed().isEmpty()
            || f.POSTNUMMER.trimmed().isEmpty() || f.GEMEENTE.trimmed().isEmpty() || !f.GEBOORTEDATUM.isValid())
            AddError(QStringLiteral("Personeelslid %s %s: als het rijksregisternummer ontbreekt zijn naam, voornaam, "
                                    "volledig adres en geboortedatum verplicht"),
                     {f.VOORNAAM, f.NAAM});
    }
    // The address is written uncut, so here too a longer one is refused rather than shortened; the
    // name, municipality and first name are cut by the writer without a message.
    if (Lengte(MakeAddress(f.STRAAT, f.STRAATNR, f.STRAATBUS)) > 32)
        AddError(QStringLiteral("Personeelslid %s %s: adres personeelslid mag maar maximum 32 karakters zijn"),
                 {f.VOORNAAM, f.NAAM});
    return FErrors->size() == before;
}

void TBelcoTax::WriteFiche28110(const TFiche28110& f, int volgnummer, qint64 totaalControle)
{
    const TAangifteBeginRecord& a = FAangifteBeginRecord;
    const qint64 ov = GetAmountInEuroCent(f.OV);
    const qint64 dvov = GetAmountInEuroCent(f.DVOV);
    const qint64 fz = GetAmountInEuroCent(f.FZ);
    // Compared as full amounts and not as cents, in the same way as the caller does for the
    // control total. Both places have to keep the same condition.
    const bool meerDanDV = f.OV > f.DVOV;
    const bool fiets = f.FZ > Currency(0);
    FXml->writeStartElement(QStringLiteral("Fiche28110"));
    AddTextElement(QStringLiteral("f2002_inkomstenjaar"), QString::number(FInkomstenjaar));
    AddTextElement(QStringLiteral("f2005_registratienummer"), MaybeAdjustLength(a.Ondernemingsnummer, 10));
    // Written even when empty, whereas the childcare fiche leaves out its empty division.
    AddTextElement(QStringLiteral("f2007_division"), MaybeAdjustLength(a.Afdelingsnummer, 4));
    AddTextElement(QStringLiteral("f2008_typefiche"), QStringLiteral("28110"));
    AddTextElement(QStringLiteral("f2009_volgnummer"), QString::number(volgnummer));
    AddTextElement(QStringLiteral("f2011_nationaalnr"), MaybeAdjustLength(f.RIJKSREGISTERNUMMER, 11));
    AddTextElement(QStringLiteral("f2012_geboortedatum"), DatumTekst(f.GEBOORTEDATUM));
    AddTextElement(QStringLiteral("f2013_naam"), MaybeAdjustLength(f.NAAM, 41));
    AddTextElement(QStringLiteral("f2015_adres"), MakeAddress(f.STRAAT, f.STRAATNR, f.STRAATBUS));
    MaybeAddBelgianPostcode(QStringLiteral("f2016_postcodebelgisch"), f.POSTNUMMER, f.LANDNIS);
    AddTextElement(QStringLiteral("f2017_gemeente"), MaybeAdjustLength(f.GEMEENTE, 27));
    AddLandwoonplaats(QStringLiteral("f2018_landwoonplaats"), f.LANDNIS);
    AddTextElement(QStringLiteral("f2027_taalcode"), CheckTaalCode(FTaalcode));
    AddTextElement(QStringLiteral("f2028_typetraitement"), QStringLiteral("0"));
    AddTextElement(QStringLiteral("f2029_enkelopgave325"), QStringLiteral("0"));
    MaybeAddForeignPostcode(QStringLiteral("f2112_buitenlandspostnummer"), f.POSTNUMMER, f.LANDNIS);
    AddTextElement(QStringLiteral("f2114_voornamen"), MaybeAdjustLength(f.VOORNAAM, 15));
    for (const char* name : {"f10_2031_associationactivity", "f10_2035_verantwoordingsstukken",
                             "f10_2036_inwonersdeenfr", "f10_2038_seasonalworker", "f10_2040_individualconvention",
                             "f10_2041_overheidspersoneel", "f10_2042_sailorcode"})
        AddTextElement(QString::fromLatin1(name), QStringLiteral("0"));
    AddTextElement(QStringLiteral("f10_2059_totaalcontrole"), QString::number(totaalControle));
    // Left out when neither part applies. With OV 500, DVOV 300 and FZ 50 it holds 20000 + 5000 =
    // 25000 cents; if OV were 300 or less, only the 5000 would remain.
    if (meerDanDV || fiets)
        AddTextElement(QStringLiteral("f10_2077_totaal"),
                       QString::number((meerDanDV ? ov - dvov : 0) + (fiets ? fz : 0)));
    AddTextElement(QStringLiteral("f10_2078_compensationamountwithoutstandards"),
                   QString::number(GetAmountInEuroCent(f.Bedrag)));
    if (meerDanDV)
        AddTextElement(QStringLiteral("f10_2086_openbaargemeenschap"), QString::number(ov - dvov));
    // Each amount is converted to cents before the sum, so fractions of a cent are dropped per
    // amount and cannot add up to an extra cent.
    AddTextElement(QStringLiteral("f10_2200_compensationwithstandards"),
                   QString::number(GetAmountInEuroCent(f.Bedrag2) + GetAmountInEuroCent(f.DVAUTO)
                                   + GetAmountInEuroCent(f.DVFIETS)));
    AddTextElement(QStringLiteral("f10_2201_compensationwithdocuments"),
                   QString::number(GetAmountInEuroCent(f.Bedrag3) + dvov));
    if (fiets)
        AddTextElement(QStringLiteral("f10_2207_travelbicycleorspeedpedelec"), QString::number(fz));
    FXml->writeEndElement();
}

void TBelcoTax::AddFiche28110Nodes(TQumoClientDataSet& jobdata)
{
    jobdata.ParamByName(QStringLiteral("JobID"))->SetValue(FBelcotaxJobID);
    jobdata.Open();
    TCloseOnExit closer(jobdata);
    // The last three fields are not read further on, but they are looked up with the others and so
    // have to be in the job data.
    const char* const names[] = {"NAAM", "VOORNAAM", "RIJKSREGISTERNUMMER", "GEBOORTEDATUM", "STRAAT", "STRAATNR",
                                 "STRAATBUS", "POSTNUMMER", "GEMEENTE", "LANDNIS", "OPENBAARVERVOERBEDRAG", "DVOV",
                                 "DVAUTO", "DVFIETS", "FIETSVERGOEDINGZONDERDV", "BEDRAG", "BEDRAG2", "BEDRAG3",
                                 "FIETSKILOMETERSZONDERDV", "NMBS", "LIJN"};
    for (const char* name : names)
        jobdata.FieldByName(QString::fromLatin1(name));

    jobdata.First();
    while (!jobdata.Eof()) {
        TFiche28110 f;
        f.NAAM = FieldText(jobdata, "NAAM");
        f.VOORNAAM = FieldText(jobdata, "VOORNAAM");
        f.RIJKSREGISTERNUMMER = FieldText(jobdata, "RIJKSREGISTERNUMMER");
        f.GEBOORTEDATUM = jobdata.FieldByName(QStringLiteral("GEBOORTEDATUM"))->AsDate();
        f.STRAAT = FieldText(jobdata, "STRAAT");
        f.STRAATNR = FieldText(jobdata, "STRAATNR");
        f.STRAATBUS = FieldText(jobdata, "STRAATBUS");
        f.POSTNUMMER = FieldText(jobdata, "POSTNUMMER");
        f.GEMEENTE = FieldText(jobdata, "GEMEENTE");
        f.LANDNIS = FieldText(jobdata, "LANDNIS");
        bool bedragenOk = true;
        // Reads one amount. A value that does not convert is reported and replaced by 0, so that
        // the remaining amounts are still read and one run lists every bad amount of the row. The
        // message uses the names in f, which therefore have to be filled before the first call.
        auto bedrag = [&](const char* name) {
            TField* field = jobdata.FieldByName(QString::fromLatin1(name));
            try {
                return field->AsCurrency();
            } catch (const Exception&) {
                bedragenOk = false;
                AddError(QStringLiteral("Personeelslid %s %s: %s (%s) is geen geldig bedrag"),
                         {f.VOORNAAM, f.NAAM, QString::fromLatin1(name), field->AsString()});
                return Currency();
            }
        };
        f.OV = bedrag("OPENBAARVERVOERBEDRAG");
        f.DVOV = bedrag("DVOV");
        f.DVAUTO = bedrag("DVAUTO");
        f.DVFIETS = bedrag("DVFIETS");
        f.FZ = bedrag("FIETSVERGOEDINGZONDERDV");
        f.Bedrag = bedrag("BEDRAG");
        f.Bedrag2 = bedrag("BEDRAG2");
        f.Bedrag3 = bedrag("BEDRAG3");

        // The check stands first because && stops at the first false: the other way round, a bad
        // amount would hide the errors about the person and the address.
        if (CheckFiche28110(f) && bedragenOk) {
            const qint64 ov = GetAmountInEuroCent(f.OV);
            const qint64 dvov = GetAmountInEuroCent(f.DVOV);
            qint64 totaal = GetAmountInEuroCent(f.Bedrag);
            if (f.FZ > Currency(0))
                totaal += GetAmountInEuroCent(f.FZ);
            if (f.OV > f.DVOV)
                totaal += 2 * ov - 2 * dvov;
            ++FFicheCount;
            // As for the childcare fiches, set before writing so that warnings name the right
            // person.
            FZoneContext = QStringLiteral("Fiche %1 (personeelslid %2 %3)").arg(FFicheCount).arg(f.VOORNAAM, f.NAAM);
            WriteFiche28110(f, FFicheCount, totaal);
            FControleTotaal_r8011 += FFicheCount;
            FControleTotaal_r8012 += totaal;
        }
        jobdata.Next();
    }
}

// --- end zones -----------------------------------------------------------------

void TBelcoTax::AddEindrecordsAangifte()
{
    const TAangifteBeginRecord& a = FAangifteBeginRecord;
    AddTextElement(QStringLiteral("r8002_inkomstenjaar"), QString::number(FInkomstenjaar));
    MaybeAddTextElement(QStringLiteral("r8005_registratienummer"), MaybeAdjustLength(a.Ondernemingsnummer, 10));
    MaybeAddTextElement(QStringLiteral("r8007_division"), MaybeAdjustLength(a.Afdelingsnummer, 4));
    // Depends on the final fiche count, so it can only be written after the last fiche: 5 fiches
    // give 7 here and 9 in r9011_totaalaantalrecords.
    AddTextElement(QStringLiteral("r8010_aantalrecords"), QString::number(FFicheCount + 2));
    AddTextElement(QStringLiteral("r8011_controletotaal"), QString::number(FControleTotaal_r8011));
    AddTextElement(QStringLiteral("r8012_controletotaal"), QString::number(FControleTotaal_r8012));
}

void TBelcoTax::AddEindrecordsVerzending()
{
    AddTextElement(QStringLiteral("r9002_inkomstenjaar"), QString::number(FInkomstenjaar));
    AddTextElement(QStringLiteral("r9010_aantallogbestanden"), QStringLiteral("3"));
    AddTextElement(QStringLiteral("r9011_totaalaantalrecords"), QString::number(FFicheCount + 4));
    // The file holds a single declaration, so the totals of the shipment are those of r8011 and
    // r8012 again.
    AddTextElement(QStringLiteral("r9012_controletotaal"), QString::number(FControleTotaal_r8011));
    AddTextElement(QStringLiteral("r9013_controletotaal"), QString::number(FControleTotaal_r8012));
}

// --- the file ------------------------------------------------------------------

bool TBelcoTax::CreateBelcotaxXML(TBelcotaxType belcotaxType, TQumoClientDataSet& jobdata, QStringList& errors)
{
    // The lists, the counters and the totals start afresh, so the same object can make several
    // files without mixing their results.
    errors.clear();
    FWarnings.clear();
    // Points to the caller's own list and is not cleared at the end, so the methods that add or
    // count errors are only to be used during this call.
    FErrors = &errors;
    FControleTotaal_r8011 = 0;
    FControleTotaal_r8012 = 0;
    FFicheCount = 0;

    // The document is built in memory and only saved when complete, so a
    // refusal or an exception leaves no half-written file behind.
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    // The writer is a member because the zone methods need it, but it writes to a local buffer.
    // That is why the early returns, the catch and the normal end all reset it before the buffer
    // goes.
    FXml = std::make_unique<QXmlStreamWriter>(&buffer);
    FXml->writeStartDocument(QStringLiteral("1.0"));
    FXml->writeStartElement(QStringLiteral("Verzendingen"));
    FXml->writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    // Each income year has its own schema.
    FXml->writeAttribute(QStringLiteral("xsi:noNamespaceSchemaLocation"),
                         QStringLiteral("Belcotax-%1.xsd").arg(FInkomstenjaar));
    FXml->writeStartElement(QStringLiteral("Verzending"));

    const QString nietBewaren = QStringLiteral("Kon het belcotaxbestand niet bewaren: %s");
    // Checked before the job data is opened: without a complete sender no file can be made,
    // whatever the rows hold.
    if (!CheckVerzendingNodes()) {
        // Comes after the messages about the separate items and closes the list with what it means
        // for the file.
        AddError(nietBewaren, {QStringLiteral("ontbrekende zones in het beginrecord van de verzending (<v...>)")});
        FXml.reset();
        return false;
    }
    FZoneContext = QStringLiteral("Afzender");
    AddVerzendingNodes();

    FXml->writeStartElement(QStringLiteral("Aangiften"));
    FXml->writeStartElement(QStringLiteral("Aangifte"));
    // By now the sender is in the document and three elements are still open. That does no harm,
    // as the document exists only in memory and is dropped on return.
    if (!CheckAangifteNodes()) {
        AddError(nietBewaren, {QStringLiteral("ontbrekende zones in het beginrecord van de aangifte (<a...>)")});
        FXml.reset();
        return false;
    }
    FZoneContext = QStringLiteral("Aangever");
    AddAangifteNodes();

    FXml->writeStartElement(QStringLiteral("Opgaven"));
    try {
        // Only btKinderopvang leads to the 281.86 fiches; every other type takes the 281.10
        // branch. The job data has to have the fields of the branch that is taken.
        if (belcotaxType == TBelcotaxType::btKinderopvang) {
            FXml->writeStartElement(QStringLiteral("Opgave32586"));
            AddFiche28186Nodes(jobdata);
        } else {
            FXml->writeStartElement(QStringLiteral("Opgave32510"));
            AddFiche28110Nodes(jobdata);
        }
    } catch (...) {
        // By this time the data set has been closed by TCloseOnExit. The exception goes on to the
        // caller, and the list keeps the errors gathered so far.
        FXml.reset();
        throw;
    }
    FXml->writeEndElement(); // Opgave
    FXml->writeEndElement(); // Opgaven

    FZoneContext = QStringLiteral("Eindrecord");
    // Stands after Opgaven is closed and inside Aangifte, where the counters have their final
    // values. The zones of the shipment follow once Aangiften is closed.
    AddEindrecordsAangifte();
    FXml->writeEndElement(); // Aangifte
    FXml->writeEndElement(); // Aangiften
    AddEindrecordsVerzending();
    FXml->writeEndElement(); // Verzending
    FXml->writeEndElement(); // Verzendingen
    FXml->writeEndDocument();
    // The writer stops writing sound markup at the first thing it cannot
    // write; such a document must not be saved as a tax file. It is read back
    // as well, so that no flaw of the writer passes as a saved file.
    const bool schrijfFout = FXml->hasError();
    FXml.reset();
    buffer.close();
    QString fout;
    if (schrijfFout) {
        fout = QStringLiteral("de XML-schrijver kon het document niet volledig schrijven");
    } else {
        // atEnd() also turns true at the first error, so the loop ends on a broken document as
        // well and hasError() afterwards tells the two apart.
        QXmlStreamReader reader(document);
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            fout = QStringLiteral("het geschreven document is geen goed gevormde XML (lijn %1, kolom %2: %3)")
                       .arg(reader.lineNumber())
                       .arg(reader.columnNumber())
                       .arg(reader.errorString());
    }
    // A document that is not sound is reported in the list with a false result, while a failure to
    // save it, further on, raises an exception.
    if (!fout.isEmpty()) {
        AddError(nietBewaren, {fout});
        return false;
    }

    QSaveFile file(FFileName);
    // The tests run from left to right, so commit() is reached only when every byte was written.
    // Until then the data is in a temporary file, and after a failure a file that was already
    // there keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() || !file.commit())
        Qumoutils::RaiseClientError(QStringLiteral("Kon het belcotaxbestand %s niet bewaren: %s"),
                                    {FFileName, file.errorString()});
    return true;
}
