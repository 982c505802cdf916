/*
 * Checks, converts and formats IBANs and finds the BIC that belongs to a Belgian one. The checks
 * bring the input to a compact form first, then test it against a country table that is read once
 * from a resource, and finish with the mod 97 sum and, for Belgium, the check of the old account
 * number. The BIC look-ups use a separate table filled from a dataset, with one list by bank code
 * that owns the rows and one by BIC that merely points to them. Loading or clearing that table
 * therefore ends the life of every row pointer handed out before.
 */
#include "checks/Bankiban.h"

#include "checks/Cijfers.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"
#include "types/Dbchecks.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QtDebug>

#include <memory>

namespace {

using Cijfers::AllDigits;
using Cijfers::IsDigit;

bool IsUpperAscii(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Blanks people type or paste between the groups of an IBAN: the ordinary
// blank and the no-break ones word processors and web pages put there.
bool IsIbanBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x2007) || c == QChar(0x202F);
}

// What the registry says of one country. A default-made entry, with length 0 and an empty layout,
// is what a look-up of an unknown code returns.
struct TRegistryCountry
{
    int Length = 0;
    // Per character of the BBAN: 'n' a digit, 'a' a capital, 'c' either.
    QString Layout;
};

// "4!n4!n12!c" as one kind letter per character; empty when it does not
// read or does not fill `length` characters.
QString BbanLayout(const QString& structure, int length)
{
    // One group of the structure, such as "4!n": a count, an exclamation mark and a kind letter.
    static const QRegularExpression group(QStringLiteral("(\\d+)!([nac])"));
    QString layout;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = group.globalMatch(structure); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A match that does not start where the previous one ended means there is text between the
        // groups that the pattern cannot read, so the whole structure is refused.
        if (m.capturedStart() != at)
            return {};
        // Repeats the kind letter as often as the count says: "4!n4!n12!c" grows to four n, four n
        // and twelve c, which fits a length of 20.
        layout += QString(m.captured(1).toInt(), m.captured(2).at(0));
        at = m.capturedEnd();
    }
    return at == structure.size() && layout.size() == length ? layout : QString();
}

// The registry table travels inside the library (checks/data/ibanregistry.txt):
// country code -> IBAN length and BBAN layout.
QHash<QString, TRegistryCountry> LoadIbanRegistry()
{
    // A missing resource gives an empty table, and TryCheckIban then knows no country code at all.
    // A bad line costs just that country, and when a code occurs twice the later line replaces the
    // earlier one.
    QHash<QString, TRegistryCountry> result;
    QFile file(QStringLiteral(":/schoolcore/ibanregistry.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Interne fout: de IBAN-registertabel ontbreekt in de bibliotheek");
        return result;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        bool ok = false;
        // The columns are separated by tabs: the country code is the first, the IBAN length the
        // second and the BBAN structure the fourth. The third is not read. The structure has to
        // fill the length minus four, because the country code and check digits are not part of
        // the BBAN.
        const int lengte = parts.size() >= 2 ? parts.at(1).toInt(&ok) : 0;
        const QString layout = ok && parts.size() >= 4 ? BbanLayout(parts.at(3).trimmed(), lengte - 4) : QString();
        if (!ok || parts.at(0).size() != 2 || lengte <= 4 || layout.isEmpty()) {
            qWarning("Interne fout: ongeldige lijn in de IBAN-registertabel: %s", qPrintable(line));
            continue;
        }
        result.insert(parts.at(0), TRegistryCountry{lengte, layout});
    }
    return result;
}

const QHash<QString, TRegistryCountry>& IbanRegistry()
{
    // Read on first use and kept for the rest of the run; a failed load is not tried again.
    static const QHash<QString, TRegistryCountry> registry = LoadIbanRegistry();
    return registry;
}

// Separators people put between the groups that the display form does not
// keep: blanks (it puts its own) and dashes and dots.
bool IsIbanSeparator(QChar c)
{
    return IsIbanBlank(c) || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// The character at `pos` as the message shows it: itself when it can be
// seen, else its code ("U+00A0").
QString TekenTekst(const QString& text, qsizetype pos)
{
    const QChar c = text.at(pos);
    // A character outside the basic plane takes two QChars. Both halves are returned together,
    // since half a pair cannot be shown.
    if (c.isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate())
        return text.mid(pos, 2);
    if (c.isPrint() && !c.isSpace())
        return QString(c);
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// Neither value may end the quoted text of the maintenance statements.
QString WithoutQuotes(QString text)
{
    return text.remove(QLatin1Char('\''));
}

} // namespace

namespace Bankiban {

QString TrimIban(const QString& iban)
{
    // The blanks inside go too, so "be43 0000" becomes "BE430000". Dashes and dots stay, and
    // TryCheckIban reports them as characters that are not allowed.
    QString result = Sysutils::Trim(iban);
    result.removeIf(IsIbanBlank);
    return Sysutils::UpperCase(result);
}

QString IbanAlphaToDigit(const QString& text)
{
    const QString upper = Sysutils::UpperCase(text);
    QString result;
    // A letter A-Z takes two digits, so twice the length is enough room for letters and digits.
    result.reserve(upper.size() * 2);
    for (const QChar c : upper) {
        if (IsDigit(c))
            result += c;
        else
            result += QString::number(int(c.unicode()) - 55);
    }
    return result;
}

// Works from the last digit to the first, with weight as the power of ten of the current place,
// already reduced by the modulus. For "123" and 97 the rest goes from 3 to 23 (2 * 10) to 26 (1 *
// 3, as 100 leaves 3). Both values stay below the modulus, so nothing overflows however long the
// text is. An empty text gives 0; the modulus must be above zero.
int CalcMod(const QString& digits, int modulus)
{
    qint64 rest = 0;
    qint64 weight = 1 % modulus;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        if (!IsDigit(c))
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
        rest = (rest + (c.unicode() - '0') * weight) % modulus;
        weight = weight * 10 % modulus;
    }
    return int(rest);
}

int IbanLengte(const QString& landcode)
{
    return IbanRegistry().value(landcode).Length;
}

QString BbanOpbouw(const QString& landcode)
{
    return IbanRegistry().value(landcode).Layout;
}

// The rules in the order a reader checks a number by eye: what it is made of,
// whose it is, how long it is, then the sums.
QString TryCheckIban(const QString& iban)
{
    // The tests run on the compact form, while the messages quote the number as the user typed it.
    // Positions in the messages count from 1 in the compact form.
    const QString compact = TrimIban(iban);
    if (compact.size() <= 4)
        return Sysutils::Format(QStringLiteral("Ongeldige lengte voor IBAN nummer \"%s\""), {iban});

    // This has to come before the sum: IbanAlphaToDigit turns any character that is not a digit
    // into a number, so a stray sign would simply take part in the calculation.
    for (qsizetype i = 0; i < compact.size(); ++i)
        if (!IsDigit(compact.at(i)) && !IsUpperAscii(compact.at(i)))
            return Sysutils::Format(
                QStringLiteral("IBAN nummer \"%s\" bevat het teken \"%s\": enkel letters A-Z en cijfers 0-9 zijn "
                               "toegelaten"),
                {iban, TekenTekst(compact, i)});

    const QString land = compact.left(2);
    const int lengte = IbanLengte(land);
    if (lengte == 0)
        return Sysutils::Format(
            QStringLiteral("IBAN nummer \"%s\" begint met \"%s\": dat is geen landcode van het IBAN-register"),
            {iban, land});
    // From here on the size equals the registry length, which the layout loop relies on when it
    // reads position i + 4 without a test of its own.
    if (compact.size() != lengte)
        return Sysutils::Format(QStringLiteral("Ongeldige lengte voor IBAN nummer \"%s\": %d tekens, een IBAN nummer "
                                               "met landcode %s heeft er %d"),
                                {iban, int(compact.size()), land, lengte});
    if (!IsDigit(compact.at(2)) || !IsDigit(compact.at(3)))
        return Sysutils::Format(
            QStringLiteral("IBAN nummer \"%s\": de controlecijfers na de landcode moeten twee cijfers zijn"), {iban});

    // Letters and digits where the registry's layout of the country puts them.
    const QString opbouw = BbanOpbouw(land);
    // A layout letter 'c' needs no test, because the character check above has already limited the
    // text to capitals and digits.
    for (qsizetype i = 0; i < opbouw.size(); ++i) {
        const QChar c = compact.at(i + 4);
        const QChar soort = opbouw.at(i);
        if (soort == QLatin1Char('n') && !IsDigit(c))
            return Sysutils::Format(QStringLiteral("IBAN nummer \"%s\": teken %d (\"%s\") moet een cijfer zijn in een "
                                                   "IBAN nummer met landcode %s"),
                                    {iban, int(i + 5), QString(c), land});
        if (soort == QLatin1Char('a') && !IsUpperAscii(c))
            return Sysutils::Format(QStringLiteral("IBAN nummer \"%s\": teken %d (\"%s\") moet een letter zijn in een "
                                                   "IBAN nummer met landcode %s"),
                                    {iban, int(i + 5), QString(c), land});
    }

    // The country code and check digits move to the end before the sum. BE43000000000101 becomes
    // 000000000101BE43, then 000000000101111443 in digits, which leaves remainder 1.
    if (CalcMod(IbanAlphaToDigit(compact.mid(4) + compact.left(4)), 97) != 1)
        return Sysutils::Format(QStringLiteral("Checksum voor IBAN %s verkeerd"), {iban});

    // In a Belgian IBAN the last twelve digits are an account number with check digits of its own,
    // so a correct IBAN sum is not enough.
    if (land == QLatin1String("BE")) {
        const QString bban = compact.mid(4);
        if (!Dbchecks::TryCheckAccountNumber(bban))
            return Sysutils::Format(QStringLiteral("\"%s\" is geen geldig Belgisch bankrekeningnummer"), {bban});
    }
    return {};
}

// The raising form of TryCheckIban, for callers that want to stop at the first broken rule.
void CheckIban(const QString& iban)
{
    const QString fout = TryCheckIban(iban);
    if (!fout.isEmpty())
        Qumoutils::RaiseQumoError(fout);
}

// Purely a matter of display: nothing is checked, and an incomplete number is grouped as far as it
// goes. "be43-0000.0000 0101" gives "BE43 0000 0000 0101", and a last group may be shorter than
// four.
QString FormatIban(const QString& iban)
{
    QString compact = Sysutils::UpperCase(Sysutils::Trim(iban));
    compact.removeIf(IsIbanSeparator);
    QString result;
    result.reserve(compact.size() + compact.size() / 4);
    for (qsizetype i = 0; i < compact.size(); i += 4) {
        if (i > 0)
            result += QLatin1Char(' ');
        result += QStringView(compact).mid(i, 4);
    }
    return result;
}

QString IBANtoBBank(const QString& iban)
{
    const QString compact = TrimIban(iban);
    // Tests the length and country code, after which the account check judges the last twelve
    // digits. The mod 97 sum over the whole IBAN is left to TryCheckIban.
    if (compact.size() != 16 || !compact.startsWith(QLatin1String("BE")))
        throw Exception(Sysutils::Format(QStringLiteral("\"%s\" is geen geldig Belgisch IBAN nummer"), {iban}));
    const QString bban = compact.mid(4);
    Dbchecks::CheckAccountNumber(bban);
    return bban;
}

QString BBankToIBAN(const QString& bban)
{
    Dbchecks::CheckAccountNumber(bban);
    const QString nummer = Sysutils::Trim(bban);
    // The ISO 13616 check digits of the number followed by "BE00" (B = 11,
    // E = 14): twelve digits fit a 64-bit integer after six more.
    const qint64 waarde = Sysutils::StrToInt64(nummer);
    // Six more digits make room for "BE00" as 111400. For 000000000101 the remainder is 55, so the
    // check digits are 43. The result lies between 2 and 98, and the format below pads it to two
    // digits.
    const int controle = int(98 - (waarde * 1000000 + 111400) % 97);
    return Sysutils::Format(QStringLiteral("BE%.2d%s"), {controle, nummer});
}

} // namespace Bankiban

// --- TBankTrio ------------------------------------------------------------------------

TBankTrio::TBankTrio(int prefix, const QString& bic, const QString& name)
    : FPrefix(prefix)
    , FBank(name)
    , FBic(bic)
{
}

void TBankTrio::LoadFromMap(const TBankTrioFieldMap& map)
{
    FBic = map.Code->AsString();
    FBank = map.Bank->AsString();
    // The optional columns may be absent from the dataset, which leaves the map pointer null, or
    // be null in the record. Both cases give -1, which TIBANData::LoadFromMap takes as "no bank
    // code".
    FPrefix = map.Prefix && !map.Prefix->IsNull() ? map.Prefix->AsInteger() : -1;
    FBicID = map.BicID && !map.BicID->IsNull() ? map.BicID->AsInteger() : -1;
}

QString TBankTrio::AsBICParam() const
{
    QString bic = FBic;
    bic.remove(QLatin1Char(' '));
    return Sysutils::Format(
        QStringLiteral("INSERT INTO BANKBIC (BI_ID,BI_VERANDERDDOOR,BI_VERANDERDOP,BI_CODE,BI_BANK) "
                       "VALUES (GEN_ID(GEN_BANKBIC,1),0,'NOW','%s','%s');"),
        {WithoutQuotes(bic), WithoutQuotes(FBank)});
}

QString TBankTrio::AsNummer() const
{
    QString bic = FBic;
    // The blanks are removed in the same way as in AsBICParam, since the subselect finds the
    // BANKBIC row by comparing the code. That row must exist before this statement is run.
    bic.remove(QLatin1Char(' '));
    return Sysutils::Format(
        QStringLiteral("INSERT INTO BANKNUMMERS (BN_ID,BN_VERANDERDDOOR,BN_VERANDERDOP,BN_PREFIX,BN_BIC_FK) "
                       "VALUES (GEN_ID(GEN_BANKNUMMERS,1),0,'NOW',%d,(SELECT BI_ID FROM BANKBIC WHERE (BI_CODE='%s')));"),
        {FPrefix, WithoutQuotes(bic)});
}

// --- TBankTrioFieldMap -----------------------------------------------------------------

TBankTrioFieldMap::TBankTrioFieldMap(TDataSet* dataSet)
    : TFieldMap(dataSet)
{
    // The look-up belongs in this constructor body. A virtual call from the base constructor would
    // not reach this class, and the member initialisers would set the pointers back to null
    // afterwards.
    TBankTrioFieldMap::InitFields();
}

TBankTrioFieldMap::~TBankTrioFieldMap() = default;

void TBankTrioFieldMap::InitFields()
{
    TFieldMap::InitFields();
    Code = FieldByName(QStringLiteral("BI_CODE"));
    Bank = FieldByName(QStringLiteral("BI_BANK"));
    // FindField is used for the optional columns and FieldByName for the required ones, so a query
    // without bank codes can still be loaded.
    Prefix = FindField(QStringLiteral("BN_PREFIX"));
    BicID = FindField(QStringLiteral("BI_ID"));
}

// --- TIBANData -------------------------------------------------------------------------

TIBANData::TIBANData(TComponent* owner)
    : TComponent(owner)
    , FPrefixes(1000)
{
    FPrefixes.SetSorted(true);
    FBics.SetSorted(true);
}

TIBANData::~TIBANData()
{
    Clear();
}

void TIBANData::Clear()
{
    // Each row is deleted through the prefix list, which holds all of them. The BIC list points to
    // the same objects and must not delete them a second time.
    for (int i = 0; i < FPrefixes.Count(); ++i)
        delete static_cast<TBankTrio*>(FPrefixes.GetObject(i));
    FPrefixes.Clear();
    FBics.Clear();
}

void TIBANData::LoadFromDataSet(TDataSet* dataSet)
{
    // The map is made before the old table is cleared, so a dataset that lacks a required column
    // raises here and leaves the loaded table as it was.
    TBankTrioFieldMap map(dataSet);
    LoadFromMap(map);
}

void TIBANData::LoadFromMap(TBankTrioFieldMap& map)
{
    Clear();
    // Appending unsorted and sorting once is what keeps a load linear; the
    // lists must be sorted again whatever happens, or every look-up after a
    // failed load would search an unsorted list.
    FPrefixes.SetSorted(false);
    FBics.SetSorted(false);
    auto sorteer = [this] {
        FPrefixes.SetSorted(true);
        FBics.SetSorted(true);
    };
    try {
        TDataSet* dataSet = map.DataSet();
        while (!dataSet->Eof()) {
            // The unique_ptr frees the row if reading its fields raises; ownership passes to the
            // prefix list further down.
            auto trio = std::make_unique<TBankTrio>(-1, QString(), QString());
            trio->LoadFromMap(map);
            // A row without a bank code gets the complement of the current count: -1 for the first
            // row of the table, -4 for the fourth. The count grows with every row, so these
            // numbers differ from each other and keep clear of real bank codes.
            if (trio->Prefix() == -1)
                trio->SetPrefix(~FPrefixes.Count());
            TBankTrio* t = trio.release();
            FPrefixes.AddObject(t->Prefix(), t);
            // Several bank codes can share one BIC, and the first row that has it stays the one
            // FindByBic returns.
            if (FBics.IndexOf(t->Bic()) < 0)
                FBics.AddObject(t->Bic(), t);
            dataSet->Next();
        }
    } catch (...) {
        // A failed load keeps the rows read so far, in sorted lists, and passes the error on.
        sorteer();
        throw;
    }
    sorteer();
}

// The row stays owned by the table, so the pointer holds until the next load or Clear.
TBankTrio* TIBANData::FindByPrefix(int prefix) const
{
    const int index = FPrefixes.IndexOf(prefix);
    return index < 0 ? nullptr : static_cast<TBankTrio*>(FPrefixes.GetObject(index));
}

QString TIBANData::BicFromPrefix(int prefix) const
{
    const TBankTrio* trio = FindByPrefix(prefix);
    return trio ? trio->Bic() : QString();
}

TBankTrio* TIBANData::FindByBic(const QString& code) const
{
    const int index = FBics.IndexOf(code);
    return index < 0 ? nullptr : static_cast<TBankTrio*>(FBics.Objects(index));
}

QString TIBANData::BIBANToBIC(const QString& biban) const
{
    const QString compact = Bankiban::TrimIban(biban);
    if (!compact.startsWith(QLatin1String("BE")))
        return {};
    // The bank code follows the country code and the check digits. The IBAN as a whole is not
    // checked, so the first seven characters are enough to find the BIC while someone is still
    // typing.
    const QString code = compact.mid(4, 3);
    if (code.size() != 3 || !AllDigits(code))
        return {};
    // Leading zeros vanish in the conversion: "001" looks for bank code 1.
    return BicFromPrefix(code.toInt());
}

TBankTrio* TIBANData::BankData(int index) const
{
    if (index < 0 || index >= FPrefixes.Count())
        return nullptr;
    return static_cast<TBankTrio*>(FPrefixes.GetObject(index));
}

TBankTrio* TIBANData::BICData(int index) const
{
    if (index < 0 || index >= FBics.Count())
        return nullptr;
    return static_cast<TBankTrio*>(FBics.Objects(index));
}
