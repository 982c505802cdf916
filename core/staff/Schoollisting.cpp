/*
 * Cuts the fixed-width lines of the listing into typed fields and checks the column headers of a
 * salary overview. TSchoolListing names one message for the file, that message maps its lines to
 * TListingLijn, and TListingLijn::SetLine reads the columns through a TLineReader. Positions are
 * 1-based and written for the long layout; for older payments the reader moves the later ones back
 * by two, so the payment month has to be known before those columns are read. TSalarisOverzicht
 * stands apart from this and works from a table of headers indexed by the enum.
 */
#include "staff/Schoollisting.h"

#include "rtl/Datetime.h"

#include <QStringList>

#include <array>

namespace {

// These two names link the Extract functions to the class lookups below, so both sides must use
// the same constant.
const QString ListingBerichtType = QStringLiteral("BERICHT");
const QString ListingLijnType = QStringLiteral("LISTINGLIJN");

// Reads the fields of one line by 1-based position; lines of payments up to
// 2003/05 have a shorter percentage field, so every field from position 78
// on sits two positions earlier there.
class TLineReader
{
public:
    // Keeps a reference and no copy, so the string must outlive the reader; SetLine uses it only
    // within its own call.
    explicit TLineReader(const QString& line) : FLine(line) {}

    // Affects only reads made after the call, and only at positions from 78 on.
    void SetShift(int shift) { FShift = shift; }

    // Padding spaces are kept. A line that ends early gives a shorter or empty string, since mid()
    // cuts at the end of the text.
    QString Text(int pos, int width) const { return FLine.mid(Index(pos), width); }

    // Gives a null character past the end of the line, the same value InitLine sets, so a short
    // line and an unset field look alike.
    QChar Char(int pos) const
    {
        const qsizetype i = Index(pos);
        return i < FLine.size() ? FLine.at(i) : QChar(0);
    }

    // Blank, missing or non-numeric columns give 0, so the caller can't tell them from a real
    // zero. The date functions build on this: a blank date has zero parts and becomes a null date.
    int Number(int pos, int width) const
    {
        bool ok = false;
        const int value = Text(pos, width).trimmed().toInt(&ok);
        return ok ? value : 0;
    }

    // intDigits whole digits followed by fracDigits decimals, no separator.
    Currency Digits(int pos, int intDigits, int fracDigits) const
    {
        // Whole part and decimals are parsed separately, so an unreadable half counts as 0 while
        // the other half is kept.
        Currency result = Currency(Number(pos, intDigits));
        if (fracDigits > 0) {
            qint64 scale = 1;
            for (int i = 0; i < fracDigits; ++i)
                scale *= 10;
            // A raw Currency counts ten-thousandths, so the decimals are scaled to four places.
            // "01234567" read as 6 + 2 digits gives 12345 and 67 * 10000 / 100 = 6700 raw,
            // together 12345.67. More than four decimals would be cut off by the division.
            result += Currency::FromRaw(qint64(Number(pos + intDigits, fracDigits)) * 10000 / scale);
        }
        return result;
    }

    // yyyymmdd, for example 20030501.
    QDate YMD(int pos) const { return MakeDate(Number(pos, 4), Number(pos + 4, 2), Number(pos + 6, 2)); }
    // ddmmyyyy: the year is at offset 4 and the day comes first, so 31052003 is 31 May 2003.
    QDate DMY(int pos) const { return MakeDate(Number(pos + 4, 4), Number(pos + 2, 2), Number(pos, 2)); }
    // yyyymm, taken as the first day of that month.
    QDate YM(int pos) const { return MakeDate(Number(pos, 4), Number(pos + 4, 2), 1); }

    // The last day of the month given as yyyymm.
    QDate YMLastDay(int pos) const
    {
        const int year = Number(pos, 4);
        const int month = Number(pos + 4, 2);
        if (year == 0 || month == 0)
            return {};
        if (month < 1 || month > 12)
            return MakeDate(year, month, 1); // raises the date error
        return MakeDate(year, month, Dateutils::DaysInAMonth(year, month));
    }

    // One zero part is enough for a null date. Other impossible values, such as month 13, go on to
    // EncodeDate and are not turned into a null date here.
    static QDate MakeDate(int year, int month, int day)
    {
        if (year == 0 || month == 0 || day == 0)
            return {};
        // The department writes 29 February in years without one.
        if (month == 2 && day > 28 && !Sysutils::IsLeapYear(year))
            day = 28;
        return Sysutils::DateTimeToQDate(Sysutils::EncodeDate(year, month, day));
    }

private:
    // Turns a 1-based position into a string index. Position 78 is index 77, or 75 with a shift of
    // 2. Only the start position of a field is tested, so no field may run across position 78.
    qsizetype Index(int pos) const { return pos - 1 - (pos >= 78 ? FShift : 0); }

    const QString& FLine;
    int FShift = 0;
};

// The code is compared as a number, so "06" and " 6" both match 6. Text that is no number is not
// negative.
bool IsNegatieveCode(const QString& code)
{
    bool ok = false;
    const int value = code.trimmed().toInt(&ok);
    if (!ok)
        return false;
    switch (value) {
    case 6:
    case 57:
    case 58:
    case 60:
    case 64:
    case 65:
    case 69:
        return true;
    default:
        return false;
    }
}

// Indexed by the value of TSalarisOverzichtVeld, so order and count must follow the enum: sovASC
// is 23 and finds "ASC". An entry in the wrong place shifts the headers after it without a compile
// error, and too few entries would leave empty names at the end.
const std::array<QString, 67> SalarisOverzichtNamen = {
    QStringLiteral("BETALING"),
    QStringLiteral("INSTELLING"),
    QStringLiteral("HOOFDSTRUCTUUR"),
    QStringLiteral("INSTELLING-NAAM"),
    QStringLiteral("PERS-STAMBOEKNR"),
    QStringLiteral("PERS-NAAM"),
    QStringLiteral("PERS-STRAAT"),
    QStringLiteral("PERS-POSTC"),
    QStringLiteral("PERS-GEMEENTE"),
    QStringLiteral("PERS-IBAN"),
    QStringLiteral("PERS-BIC"),
    QStringLiteral("BEGINDATUM"),
    QStringLiteral("EINDDATUM"),
    QStringLiteral("HERKOMST"),
    QStringLiteral("SALARISCOMPONENT"),
    QStringLiteral("GHA"),
    QStringLiteral("N-INW"),
    QStringLiteral("BS"),
    QStringLiteral("BS-OMSCHRIJVING"),
    QStringLiteral("P-INK"),
    QStringLiteral("P-GHA"),
    QStringLiteral("KTL"),
    QStringLiteral("GEH-KTL"),
    QStringLiteral("ASC"),
    QStringLiteral("GEH-ASC"),
    QStringLiteral("APTL"),
    QStringLiteral("GEH-APTL"),
    QStringLiteral("ATO"),
    QStringLiteral("ATO-OMSCHRIJVING"),
    QStringLiteral("PC"),
    QStringLiteral("PC-OMSCHRIJVING"),
    QStringLiteral("TELLER"),
    QStringLiteral("NOEMER"),
    QStringLiteral("PERCENT"),
    QStringLiteral("BAR"),
    QStringLiteral("ANCIEN"),
    QStringLiteral("BEDRAG"),
    QStringLiteral("HBO"),
    QStringLiteral("LOONRECHT"),
    QStringLiteral("AARD-WACHTGELD"),
    QStringLiteral("STAKING"),
    QStringLiteral("DO"),
    QStringLiteral("DO-OMSCHRIJVING"),
    QStringLiteral("REGULARISATIE"),
    QStringLiteral("HERKENNING"),
    QStringLiteral("TYPE VAA"),
    QStringLiteral("PRIVEGEBRUIK TE BET"),
    QStringLiteral("GEBRUIK WAGEN"),
    QStringLiteral("JB VAA"),
    QStringLiteral("JB EIGEN BIJDRAGE VAA"),
    QStringLiteral("JB_SOLIDARITEITSBIJDRAGE"),
    QStringLiteral("NUMMERPLAAT"),
    QStringLiteral("JAARSALARIS"),
    QStringLiteral("IND"),
    QStringLiteral("BRUTO"),
    QStringLiteral("H/S"),
    QStringLiteral("SOC-AFH"),
    QStringLiteral("RSZ"),
    QStringLiteral("WB"),
    QStringLiteral("FOP"),
    QStringLiteral("BELASTBAAR"),
    QStringLiteral("BV"),
    QStringLiteral("NBV"),
    QStringLiteral("VAA"),
    QStringLiteral("BBSZ"),
    QStringLiteral("NETTO"),
    QStringLiteral("RSZWG"),
};

// Both texts are empty for a kind that has just one header; MultipleFieldNamesPossible tests
// Eerste for that.
struct TAlternatieven
{
    QString Eerste;
    QString Tweede;
};

// A kind gets a second header by adding a case here; the three functions that deal with
// alternatives all ask this one.
TAlternatieven Alternatieven(TSalarisOverzichtVeld fieldType)
{
    if (fieldType == TSalarisOverzichtVeld::sovASC)
        return {QStringLiteral("ASC"), QStringLiteral("ZORG/ASC")};
    return {};
}

} // namespace

// --- TSchoolListing ---------------------------------------------------------------

TSchoolListing::TSchoolListing()
{
    SetLineLength(450);
    SetLineSeparator(QByteArray("\n"));
}

QString TSchoolListing::ExtractBerichtType(const QString& line)
{
    Q_UNUSED(line);
    // Only the first call yields a type. The flag is not reset in this class, so a second file
    // needs a new TSchoolListing.
    if (FFirstSeen)
        return {};
    FFirstSeen = true;
    return ListingBerichtType;
}

TBerichtClass TSchoolListing::BerichtTypeClass(const QString& type)
{
    if (type == ListingBerichtType)
        return BerichtClass<TListingBericht>();
    // A null class means the type is unknown.
    return nullptr;
}

// --- TListingBericht --------------------------------------------------------------

QString TListingBericht::BerichtDescription() const
{
    return QStringLiteral("Schoollisting");
}

QString TListingBericht::ExtractLineType(const QString& line)
{
    Q_UNUSED(line);
    return ListingLijnType;
}

TZendingLijnClass TListingBericht::LineTypeClass(const QString& type)
{
    // The type is not looked at, because ExtractLineType gives the same one for each line.
    Q_UNUSED(type);
    return LijnClass<TListingLijn>();
}

TZendingLijnClass TListingBericht::EindeBerichtTypeLijn() const
{
    // Null stands for the absence of a closing line type.
    return nullptr;
}

// --- TListingLijn -----------------------------------------------------------------

QString TListingLijn::LineType() const
{
    return ListingLijnType;
}

QString TListingLijn::GetLine() const
{
    return {};
}

// Brings the fields back to the same empty values a new object has: null characters and dates,
// zero numbers and empty texts.
void TListingLijn::InitLine()
{
    FSchoolNummer.clear();
    FStamboekNummer.clear();
    FInstellingsNummer.clear();
    FBetalingsJaar = FBetalingsMaand = FBetalingsNr = 0;
    FSO = FDA = FTekBeg = FPeriodeTR = FCar = FAncienBEP = FC5565 = FTekBer = QChar();
    FV105 = FV106 = FOA = FV0 = FSTRWS = FGeschil = FRest = QChar();
    FKantlo.clear();
    FCode.clear();
    FCodeStockBer.clear();
    FErrorCode.clear();
    FPeriodeVan = FPeriodeTot = FEindDatum = FDatumMutatie = QDate();
    FSoc = FFU = FTheIndex = FPTLCode = FPTLKinderen = FBS = 0;
    FBarema.clear();
    FCatPers.clear();
    FPercentage = FOpdrachtTeller = FJaarWedde = FBrutoMaandWedde = FNatura = FHaardStandToelage = Currency();
    FFOP = FRSZ = FTaks = FNBVKind = FLoonGrens = FTotaalNetto = FBelastBaar = FVAREJTVAKG = Currency();
    FPercentTaks = FJaarWedde100 = Currency();
    FAncienMaand = FAncienJaar = FOpdrachtNoemer = FInd = FSoortMutatie = 0;
    FOudJaar = FOudeMaand = FOudeNR = 0;
    FNRAgent.clear();
    FAllerlei.clear();
    FSchoolNr.clear();
    FHoofdStructuur.clear();
    FSCHOOLGEO.clear();
    FStatutair.clear();
    FWSDET.clear();
    FWSHoofdDossier.clear();
    FCAO.clear();
    FRekeningNummer.clear();
    FTitularis.clear();
    FIBAN.clear();
    FBIC.clear();
}

// Overwrites the fields from one line, with no check on its length. The payment month comes first,
// because it decides the width of the percentage, the shift after it and whether the bank fields
// are read.
void TListingLijn::SetLine(const QString& line)
{
    TLineReader r(line);
    FBetalingsJaar = r.Number(1, 4);
    FBetalingsMaand = r.Number(5, 2);
    FBetalingsNr = r.Number(7, 2);
    // Year and month in one comparable number: May 2003 is 200305, the last month with the short
    // layout.
    const int betaling = FBetalingsJaar * 100 + FBetalingsMaand;
    const bool kortPercentage = betaling <= 200305;
    FSO = r.Char(9);
    FDA = r.Char(10);
    FSchoolNummer = r.Text(11, 11);
    FKantlo = r.Text(22, 2);
    FTekBeg = r.Char(24);
    FStamboekNummer = r.Text(25, 11);
    FCode = r.Text(36, 2);
    FCodeStockBer = r.Text(38, 2);
    FErrorCode = r.Text(40, 2);
    FPeriodeVan = r.YMD(42);
    // The start of the period is written year first, the end day first, so these two calls can't
    // be made alike.
    FPeriodeTot = r.DMY(50);
    FPeriodeTR = r.Char(58);
    FSoc = r.Number(59, 2);
    FFU = r.Number(61, 1);
    FTheIndex = r.Number(62, 1);
    FPTLCode = r.Number(63, 1);
    FPTLKinderen = r.Number(64, 1);
    FBS = r.Number(65, 1);
    FBarema = r.Text(66, 3);
    FCatPers = r.Text(69, 2);
    // The short field fills 71 to 75 and the long one 71 to 77, which explains the shift of two.
    // "87500" in the short form and "0875000" in the long one both give 87.5.
    FPercentage = kortPercentage ? r.Digits(71, 2, 3) : r.Digits(71, 3, 4);
    if (kortPercentage)
        r.SetShift(2);
    // The first field the shift touches; on a short line it is read from position 76.
    FCar = r.Char(78);
    FAncienJaar = r.Number(79, 2);
    FAncienMaand = r.Number(81, 2);
    // The eighths below come from one digit: "0204" at 84 to 87 gives 20 + 4 / 8 = 20.5.
    FAncienBEP = r.Char(83);
    // Whole hours plus eighths.
    FOpdrachtTeller = Currency(r.Number(84, 3)) + Currency(r.Number(87, 1)) / 8;
    FOpdrachtNoemer = r.Number(88, 4);
    FNRAgent = r.Text(92, 3);
    FC5565 = r.Char(95);
    FTekBer = r.Char(96);
    FJaarWedde = r.Digits(97, 6, 2);
    FBrutoMaandWedde = r.Digits(105, 5, 2);
    FNatura = r.Digits(112, 4, 3);
    FHaardStandToelage = r.Digits(119, 5, 2);
    FFOP = r.Digits(126, 5, 2);
    FRSZ = r.Digits(133, 5, 2);
    FTaks = r.Digits(140, 5, 2);
    FNBVKind = r.Digits(147, 5, 2);
    FLoonGrens = r.Digits(154, 5, 2);
    FTotaalNetto = r.Digits(161, 5, 2);
    FBelastBaar = r.Digits(168, 5, 2);
    FVAREJTVAKG = r.Digits(175, 5, 2);
    FPercentTaks = r.Digits(182, 3, 2);
    FInd = r.Number(187, 1);
    // The end date holds only year and month; the last day of that month is
    // the day the payment runs to.
    FEindDatum = r.YMLastDay(188);
    // Has no day in the line either, but unlike the end date it becomes the first of the month.
    FDatumMutatie = r.YM(194);
    FSoortMutatie = r.Number(200, 1);
    FAllerlei = r.Text(201, 5);
    FV105 = r.Char(206);
    FV106 = r.Char(207);
    FOA = r.Char(208);
    FV0 = r.Char(209);
    FInstellingsNummer = r.Text(210, 6);
    FHoofdStructuur = r.Text(216, 3);
    FSCHOOLGEO = r.Text(219, 5);
    FStatutair = r.Text(224, 2);
    FSTRWS = r.Char(226);
    FWSDET = r.Text(227, 2);
    FWSHoofdDossier = r.Text(229, 2);
    FGeschil = r.Char(231);
    FOudJaar = r.Number(232, 4);
    FOudeMaand = r.Number(236, 2);
    FOudeNR = r.Number(238, 2);
    FRest = r.Char(240);
    FCAO = r.Text(241, 2);
    FJaarWedde100 = r.Digits(243, 6, 2);
    // Positions 251 to 342 are skipped, as are 355 and 417 to 434 further on.
    FRekeningNummer = r.Text(343, 12);
    FTitularis = r.Text(356, 45);
    // True from January 2009. For earlier payments the two fields are emptied, so an object used
    // again doesn't keep the account of the line before.
    if (betaling > 200812) {
        FIBAN = r.Text(401, 16);
        FBIC = r.Text(435, 8);
    } else {
        FIBAN.clear();
        FBIC.clear();
    }
    // The line carries these amounts without a sign; the code tells that they are to be
    // subtracted. Only gross month pay and net total change sign, the other amounts stay as read.
    // Both were read just above, so calling SetLine again doesn't flip them back.
    if (IsNegatieveCode(FCode)) {
        FBrutoMaandWedde = -FBrutoMaandWedde;
        FTotaalNetto = -FTotaalNetto;
    }
}

// --- TSalarisOverzicht ------------------------------------------------------------

QString TSalarisOverzicht::GetSalarisOverzichtFieldName(TSalarisOverzichtVeld fieldType)
{
    // The cast to an unsigned type makes a negative enum value very large, so the one size test
    // covers both ends.
    const auto index = static_cast<std::size_t>(fieldType);
    return index < SalarisOverzichtNamen.size() ? SalarisOverzichtNamen[index] : QString();
}

bool TSalarisOverzicht::MultipleFieldNamesPossible(TSalarisOverzichtVeld fieldType)
{
    return !Alternatieven(fieldType).Eerste.isEmpty();
}

bool TSalarisOverzicht::FieldNameIsValid(const QString& fieldName, TSalarisOverzichtVeld fieldType)
{
    if (!MultipleFieldNamesPossible(fieldType)) {
        const QString naam = GetSalarisOverzichtFieldName(fieldType);
        // Without the test for an empty name, an empty header would match a value outside the
        // enum. Spaces around the header are not trimmed and make it differ.
        return !naam.isEmpty() && fieldName.compare(naam, Qt::CaseInsensitive) == 0;
    }
    const TAlternatieven alt = Alternatieven(fieldType);
    return fieldName.compare(alt.Eerste, Qt::CaseInsensitive) == 0
        || fieldName.compare(alt.Tweede, Qt::CaseInsensitive) == 0;
}

QString TSalarisOverzicht::GetSalarisOverzichtPossibleFieldNames(TSalarisOverzichtVeld fieldType)
{
    if (!MultipleFieldNamesPossible(fieldType))
        return GetSalarisOverzichtFieldName(fieldType);
    const TAlternatieven alt = Alternatieven(fieldType);
    // The header table isn't used here: for a kind with alternatives both names come from
    // Alternatieven.
    return QStringLiteral("(") + alt.Eerste + QStringLiteral(" of ") + alt.Tweede + QStringLiteral(")");
}
