// The routines of the shared enumerations, code lists and captions
// (declared in Admtypescodes.h, part of the unit Admtypes).

#include "types/Admtypes.h"

#include "pupils/Dkobedragberekening.h"
#include "pupils/Dkocommon.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Namekeys.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"

#include <QMetaType>

#include <iterator>

namespace Admtypes {

namespace {

// The distinguishing part of each staff form's name, in TPersType order:
// its number as the caption writes it, as the document code writes it and
// as the screen's class name writes it.
struct TPersNames
{
    QStringView Caption;
    QStringView DocCode;
    QStringView FormPart;
};

// Read by position, so the order must follow TPersType. The bis and tris forms shift what follows:
// position 15 is "16", 16 is "16bis", 17 is "16tris" and 18 is "17". An entry left out at the end
// would still compile and give empty names.
constexpr TPersNames PersNames[PersTypeCount] = {
    {u"1", u"1", u"01"},          {u"2", u"2", u"02"},       {u"3", u"3", u"03"},
    {u"4", u"4", u"04"},          {u"5", u"5", u"05"},       {u"6", u"6", u"06"},
    {u"7", u"7", u"07"},          {u"8", u"8", u"08"},       {u"9", u"9", u"09"},
    {u"10", u"10", u"10"},        {u"11", u"11", u"11"},     {u"12", u"12", u"12"},
    {u"13", u"13", u"13"},        {u"14", u"14", u"14"},     {u"15", u"15", u"15"},
    {u"16", u"16", u"16"},        {u"16bis", u"16b", u"16bis"}, {u"16tris", u"16t", u"16tris"},
    {u"17", u"17", u"17"},        {u"18", u"18", u"18"},     {u"19", u"19", u"19"},
    {u"19bis", u"19b", u"19bis"},
};

// A value outside the table falls back to the first entry, form 1, so a caller that must report
// unknown numbers has to check the range itself, as GetPersDescription does.
const TPersNames& PersNamesOf(TPersType type)
{
    const int i = static_cast<int>(type);
    return PersNames[i >= 0 && i < PersTypeCount ? i : 0];
}

// The captions of the RL document types 1 to 11 (type 3 has none).
constexpr QStringView RLTypeTeksten[] = {
    u"Melding opdrachten",
    u"Dienstonderbrekingen",
    u"",
    u"Stopzetting opdrachtenpakket",
    u"Melding woonplaats",
    u"Melding verblijfplaats",
    u"Burgerlijke staat/fiskale toestand",
    u"Cumul",
    u"Aanvraag immatriculatie/Wijziging bankrekening",
    u"Plage uren",
    u"Indiensttreding/Uitdiensttreding",
};

// The events of group 21 (personal data), numbers 1 to 30.
constexpr QStringView RLGroep21[] = {
    u"Melding woonplaats",
    u"Melding verblijfplaats",
    u"Stopzetting verblijfplaats",
    u"Melding burgerlijke staat",
    u"Melding personen ten laste",
    u"Melding cumul",
    u"Stopzetting cumul",
    u"Stopzetting woonplaats",
    u"Aanvraag immatriculatie",
    u"",
    u"Melding wijziging bankrekeningnummer",
    u"",
    u"",
    u"Melding plageuren",
    u"Stopzetting plageuren",
    u"Melding indiensttreding",
    u"Annulatie indiensttreding",
    u"Melding uitdiensttreding",
    u"",
    u"Melding premie",
    u"Annulatie premie",
    u"",
    u"",
    u"",
    u"",
    u"Aanvraag IGU",
    u"",
    u"Melding beëindiging VAA (Voordelen Alle Aard)",
    u"",
    u"Melding voordelen alle aard",
};

QString RLTypeDescription(int rlType)
{
    // Types count from 1 and the table from 0. Type 3 is in range and gives its empty caption;
    // type 12 gives "Onbekend RL type : 12".
    if (rlType >= 1 && rlType <= static_cast<int>(std::size(RLTypeTeksten)))
        return RLTypeTeksten[rlType - 1].toString();
    return Sysutils::Format(QStringLiteral("Onbekend RL type : %d"), {rlType});
}

QString RLEventDescription(int gebeurtenisCode)
{
    // The thousands are the group and the last three digits the number within it: 21014 is group
    // 21, number 14, "Melding plageuren". An empty result tells GetRLDescription that the event is
    // unknown.
    const int groep = gebeurtenisCode / 1000;
    const int nummer = gebeurtenisCode % 1000;
    switch (groep) {
    case 21:
        // Empty table entries keep the later numbers in place. Such a gap and a number above 30
        // both end as empty text.
        if (nummer >= 1 && nummer <= static_cast<int>(std::size(RLGroep21)))
            return RLGroep21[nummer - 1].toString();
        return QString();
    case 22:
        if (nummer == 1)
            return QStringLiteral("Melding van een opdrachtenpakket");
        if (nummer == 3)
            return QStringLiteral("Melding stopzetten opdracht");
        return QString();
    case 23:
        // Groups 23 to 25 accept any number and show it, so they never count as unknown: 23105
        // gives "Melding van een dienstonderbreking code 105".
        return Sysutils::Format(QStringLiteral("%s code %d"), {QStringLiteral("Melding van een dienstonderbreking"), nummer});
    case 24:
        return Sysutils::Format(QStringLiteral("%s code %d"), {QStringLiteral("Aanvulling van een dienstonderbreking"), nummer});
    case 25:
        return Sysutils::Format(QStringLiteral("%s code %d"), {QStringLiteral("Annulatie van een dienstonderbreking"), nummer});
    default:
        return QString();
    }
}

// Positions are the TIRStatus values. Both conversions cut the first three characters, so a new
// name needs the same "irs" prefix.
constexpr QStringView IRStatusNames[IRStatusCount] = {
    u"irsNo", u"irsNv", u"irsNafw", u"irsNcap", u"irsNdu", u"irsNeu", u"irsNohi",
    u"irsNpaw", u"irsNscr", u"irsU", u"irsG", u"irsN", u"irsUI", u"irsGd",
};

// Looks at the stored type first: text that reads like a date is not one here, nor is an empty
// variant or a null date.
bool IsDate(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().isValid();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid();
    default:
        return false;
    }
}

// A plain date counts as midnight, so that it can be compared with a value that has a time. Call
// it only after IsDate has accepted the value.
QDateTime AsDateTime(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    return value.toDateTime();
}

// The characters from position `from` (1 based) on, `count` of them, read
// as an integer; false when they are not one.
bool ReadPart(const QString& text, int from, int count, int& value)
{
    // mid gives an empty part when the text ends before `from`, so a text that is too short fails
    // here without a length check beforehand.
    return Sysutils::TryStrToInt(text.mid(from - 1, count), value);
}

// A year of the arts-school tables as a number.
int JaarVan(const QString& leerjaar)
{
    int jaar = 0;
    // Raises rather than returning a default, since the callers calculate with the year.
    if (!Sysutils::TryStrToInt(leerjaar, jaar))
        throw EConvertError(Sysutils::Format(QStringLiteral("Ongeldig leerjaar: '%s'"), {leerjaar}));
    return jaar;
}

} // namespace

// --- staff forms and documents -------------------------------------------------------

QString PersTypeToString(TPersType type)
{
    return QStringLiteral("Pers ") + PersNamesOf(type).Caption.toString();
}

QString GetPersDescription(int number)
{
    // Checked before the cast, because PersNamesOf would quietly turn an unknown number into form
    // 1. Numbers count from 0, so 0 gives "Pers 1" and 16 gives "Pers 16bis".
    if (number >= 0 && number < PersTypeCount)
        return PersTypeToString(static_cast<TPersType>(number));
    return Sysutils::Format(QStringLiteral("Onbekend type pers : %d"), {number});
}

QString PersTypeToDocType(TPersType type)
{
    // Uses the short spelling: form 16bis gives "PERS16b", while its screen is "TPers16bisForm".
    return QStringLiteral("PERS") + PersNamesOf(type).DocCode.toString();
}

QString PersTypeToFormName(TPersType type)
{
    // Single digits are padded here only: form 1 gives "TPers01Form", against "PERS1" as document
    // type.
    return QStringLiteral("TPers") + PersNamesOf(type).FormPart.toString() + QStringLiteral("Form");
}

QString GetDocDescription(TDocType type)
{
    // Goes through the number overload so that an out-of-range value gets the same check and gives
    // empty text.
    return GetDocDescription(static_cast<int>(type));
}

QString GetDocDescription(int type)
{
    if (type < 0 || type >= DocTypeCount)
        return QString();
    return DocumentDesc[type].toString();
}

TDocType GetDocType(const QString& code)
{
    // Compares with the descriptions GetDocDescription returns, without regard to case. The search
    // runs from the end, so of two equal descriptions the higher type would win; entry 0 is never
    // matched.
    for (int i = DocTypeCount - 1; i >= 1; --i) {
        if (Sysutils::SameText(code, DocumentDesc[i]))
            return static_cast<TDocType>(i);
    }
    return TDocType::dtUnknown;
}

QString GetRLDescription(int rlType, int gebeurtenisCode)
{
    // Event code 0 stands for no event, and the type's caption is then the whole text.
    if (gebeurtenisCode == 0)
        return RLTypeDescription(rlType);
    const QString text = RLEventDescription(gebeurtenisCode);
    if (!text.isEmpty())
        return text;
    // The type's caption is used only when the event has no text: type 2 with event 21010 gives
    // "Dienstonderbrekingen (Onbekende gebeurteniscode : 21010)".
    return Sysutils::Format(QStringLiteral("%s (Onbekende gebeurteniscode : %d)"),
                            {RLTypeDescription(rlType), gebeurtenisCode});
}

int FunctieAardCount()
{
    // Covers the kinds 0 to 3 of FunctieAard, "(geen)" included; a kind added there must be
    // counted here too.
    return 4;
}

QString FunctieAard(int aard)
{
    switch (aard) {
    case 0:
        return QStringLiteral("(geen)");
    case 1:
        return QStringLiteral("Basis");
    case 2:
        return QStringLiteral("Uitbreiding");
    case 3:
        return QStringLiteral("Specifiek");
    default:
        return Sysutils::Format(QStringLiteral("Onbekende functiespecificatie aard: %d"), {aard});
    }
}

QString GetAOPPersoonType(int soort)
{
    switch (soort) {
    case 0:
        return QStringLiteral("andere");
    case 1:
        return QStringLiteral("personeelslid");
    case 2:
        return QStringLiteral("cursist/leerling");
    default:
        return Sysutils::Format(QStringLiteral("Onbekend type: %d"), {soort});
    }
}

// Chosen over the other overload when the count is a Currency, so fractional counts are possible.
// An amount of 0 or less leaves `resultaat` as it was; otherwise it is written, even if the answer
// is false because the allowance is not above 0.
bool CalcVergoeding(Currency bedrag, Currency tarief, Currency aantal, Currency& resultaat)
{
    if (bedrag <= Currency())
        return false;
    // Each product is kept to four decimals, as every amount is; only the
    // allowance itself is rounded to cents.
    resultaat = CurrencyRounding::RoundHalfAwayFromZero(bedrag * tarief * aantal, 2);
    return resultaat > Currency();
}

QString DimonaStatusToString(TDimonaStatus status)
{
    const int i = static_cast<int>(status);
    // Guards the table against a status cast from an unknown number, which gives empty text.
    if (i < 0 || i >= static_cast<int>(std::size(DimonaStatusStrings)))
        return QString();
    return DimonaStatusStrings[i].toString();
}

QString MAGDARepliekTypeAsString(TMAGDARepliekType type)
{
    switch (type) {
    case TMAGDARepliekType::mrt_Geslaagd:
        return QStringLiteral("Geslaagd");
    case TMAGDARepliekType::mrt_GeslaagdMetUitzonderingen:
        return QStringLiteral("Geslaagd met uitzonderingen");
    case TMAGDARepliekType::mrt_Mislukt:
        return QStringLiteral("Mislukt");
    }
    // Reached only by a value outside the three replies, as the switch has no default.
    return QString();
}

Currency ZoekMaxDagtariefKinderopvang(const QDate& date)
{
    // A null date falls in the oldest bracket. Raw amounts count ten-thousandths, so 112000 is
    // 11.20.
    const int jaar = date.isNull() ? 1899 : date.year();
    if (jaar < 2020)
        return Currency::FromRaw(112000);
    if (jaar == 2020)
        return Currency::FromRaw(130000);
    if (jaar == 2021)
        return Currency::FromRaw(140000);
    if (jaar == 2022)
        return Currency::FromRaw(144000);
    // Holds for 2023 and every later year; a new rate needs its own year test above this line.
    return Currency::FromRaw(157000);
}

// --- pupils and absences ---------------------------------------------------------------

bool CodeIsVerlof(const QString& code)
{
    // The underscore must be the whole code; "WE" and "VA" also match in lower case.
    return code == QLatin1String("_") || Sysutils::SameText(code, u"WE") || Sysutils::SameText(code, u"VA");
}

bool CodeIsPedStudiedag(const QString& code)
{
    return code == QLatin1String("*");
}

bool CodeIsFacultVerlofdag(const QString& code)
{
    return code == QLatin1String("+");
}

bool IsZerozuAanwezig(const QString& code)
{
    // No code at all counts as present. Otherwise the first character alone decides, so "L2" is
    // present too, but a lower-case "l" is not.
    if (code.isEmpty())
        return true;
    const QChar first = code.at(0);
    return first == u' ' || first == u'-' || first == u'L';
}

// The result is the position in cGeslacht, which GetGeslachtAsString turns back into the code.
// Case counts, and a code not in the list gives `standaard`.
int GetGeslachtAsInteger(const QString& code, int standaard)
{
    for (int i = 0; i < static_cast<int>(std::size(cGeslacht)); ++i) {
        if (code == cGeslacht[i])
            return i;
    }
    return standaard;
}

QString GetGeslachtAsString(int index, const QString& standaard)
{
    if (index >= 0 && index < static_cast<int>(std::size(cGeslacht)))
        return cGeslacht[index].toString();
    return standaard;
}

TIRStatus StringToIRStatus(const QString& text)
{
    // Both sides are put in upper case and the names lose their prefix: "ui" matches "irsUI" and
    // gives position 12, while "irsUI" itself is refused. Blanks are not trimmed.
    const QString gezocht = text.toUpper();
    for (int i = 0; i < IRStatusCount; ++i) {
        if (IRStatusNames[i].mid(3).toString().toUpper() == gezocht)
            return static_cast<TIRStatus>(i);
    }
    throw Exception(Sysutils::Format(QStringLiteral("Ongeldige IRStatus: %s"), {text}));
}

QString IRStatusToString(TIRStatus status)
{
    const int i = static_cast<int>(status);
    // The empty text given here cannot be read back: StringToIRStatus raises on it.
    if (i < 0 || i >= IRStatusCount)
        return QString();
    return IRStatusNames[i].mid(3).toString();
}

void FillWithAanvulTypes(int mask, QStringList& list)
{
    // Whatever the list held is lost, so a mask without known bits leaves it empty. Names follow
    // the order of AanvullingTypes, not that of the bits.
    list.clear();
    for (const TAanvType& type : AanvullingTypes) {
        if ((mask & type.BitWaarde) != 0)
            list.append(type.Naam.toString());
    }
}

// Returns the position in AanvullingTypes, not the BitWaarde that FillWithAanvulTypes tests. The
// search runs from the end, so the last of equal names wins.
int GetAanvullingType(const QString& naam)
{
    for (int i = static_cast<int>(std::size(AanvullingTypes)) - 1; i >= 0; --i) {
        if (QStringView(naam).compare(AanvullingTypes[i].Naam, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool OKDONeedsDetails(const QString& code)
{
    const QString up = code.toUpper();
    // Only three codes are exempt, so an empty or unknown code needs details.
    return up != QLatin1String("VLBO") && up != QLatin1String("OV") && up != QLatin1String("VLBOSM");
}

bool OKDONeedsDetailType(int soort, const QString& code)
{
    const QString up = code.toUpper();
    // Kinds 1 and 2 need a detail type for everything except one code, kinds 3 and 4 only for the
    // codes named. An empty code therefore gives true for 1 and 2 and false for 3 and 4.
    switch (soort) {
    case 1:
        return up != QLatin1String("GLBO");
    case 2:
        return up != QLatin1String("ALDFR");
    case 3:
        return up == QLatin1String("VTAO");
    case 4:
        // Passed in upper case because OKDONeedsVVP compares exactly: "vvp2k" gives true by this
        // route but false when passed there directly.
        return OKDONeedsVVP(up);
    default:
        return false;
    }
}

bool OKDONeedsVVP(const QString& code)
{
    return code == QLatin1String("VVP50+") || code == QLatin1String("VVP2K") || code == QLatin1String("VVPSF");
}

QString GetScoreOmschrijving(float percentage)
{
    struct TScore
    {
        float Van;
        float Tot;
        QStringView Tekst;
    };
    // Each range includes its lower bound and excludes its upper one: 49.9 is "niet geslaagd" and
    // 50 is "met vrucht". The last range ends at 101 so that 100 falls within it; negative values
    // and those from 101 on give empty text.
    static constexpr TScore Scores[] = {
        {0, 50, u"niet geslaagd"},
        {50, 60, u"met vrucht"},
        {60, 70, u"voldoening"},
        {70, 80, u"onderscheiding"},
        {80, 90, u"grote onderscheiding"},
        {90, 101, u"grootste onderscheiding"},
    };
    for (const TScore& score : Scores) {
        if (score.Van <= percentage && percentage < score.Tot)
            return score.Tekst.toString();
    }
    return QString();
}

// --- adult education and department exchanges -----------------------------------------

bool NT2OSPOpleiding(int opleiding)
{
    return opleiding >= 343 && opleiding <= 349;
}

bool NT2OSPOpleiding(const QString& opleiding)
{
    // Text that is not a number becomes -1, outside the range, and so gives false.
    return NT2OSPOpleiding(Sysutils::StrToIntDef(Sysutils::Trim(opleiding), -1));
}

bool MatrixOpleiding(int opleiding)
{
    // The same bounds as NT2OSPOpleiding but written separately, so a change to one does not reach
    // the other.
    return opleiding >= 343 && opleiding <= 349;
}

bool MatrixOpleiding(const QString& opleiding)
{
    return MatrixOpleiding(Sysutils::StrToIntDef(Sysutils::Trim(opleiding), -1));
}

QString ZerozuCursusNummer(int id)
{
    // At least ten hexadecimal digits, filled with zeros on the left: 255 gives "00000000FF".
    return Sysutils::Format(QStringLiteral("%.10x"), {id}).toUpper();
}

bool CheckZerozuPostCode(int landCode, const QString& postcode)
{
    QStringView mask;
    switch (landCode) {
    case 103:
    case 111:
        mask = u"99999";
        break;
    case 113:
    case 150:
        mask = u"9999";
        break;
    case 129:
        mask = u"9999 XX";
        break;
    default:
        // A country without a mask accepts only an empty postcode, whereas the countries above
        // refuse an empty one.
        return postcode.isEmpty();
    }
    // Equal length makes every position below valid in both texts and rules out extra characters.
    if (postcode.size() != mask.size())
        return false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = postcode.at(i);
        // In a mask 9 is a digit, X a capital letter A to Z, and anything else must be there as
        // written. For "9999 XX", "1234 AB" passes, "1234AB" fails on length and "1234 ab" on its
        // letters.
        switch (mask.at(i).unicode()) {
        case u'9':
            if (c < u'0' || c > u'9')
                return false;
            break;
        case u'X':
            if (c < u'A' || c > u'Z')
                return false;
            break;
        default:
            if (c != mask.at(i))
                return false;
            break;
        }
    }
    return true;
}

int GetOSPZerozuStatus(const QVariant& eerste, const QVariant& tweede, const QVariant& derde, const QVariant& vierde)
{
    // The third date outranks the others, whatever they hold.
    if (IsDate(derde))
        return 3;
    // The fourth date counts only beside a second one and only when strictly later; an equal
    // moment stays 2. Without a second date the first alone decides between 1 and 0.
    if (IsDate(tweede))
        return IsDate(vierde) && AsDateTime(vierde) > AsDateTime(tweede) ? 4 : 2;
    return IsDate(eerste) ? 1 : 0;
}

int GetOSPMatrixStatus(const QVariant& eerste, const QVariant& tweede, const QVariant& derde)
{
    // Without a fourth date the status 4 cannot occur, leaving 0 to 3.
    return GetOSPZerozuStatus(eerste, tweede, derde, QVariant());
}

QString DateTimeToDiscimusDate(const QDate& date)
{
    return Sysutils::FormatDateTime(QStringLiteral("yyyy-mm-dd"), date);
}

QDate DiscimusDateToDateTime(const QString& text)
{
    int jaar = 0;
    int maand = 0;
    int dag = 0;
    // Reads fixed positions and does not look at the separators or at text after the tenth
    // character, so a time may follow. Years below 1 are refused here because QDate accepts
    // negative ones; an impossible day such as 30 February gives an invalid date.
    if (!ReadPart(text, 1, 4, jaar) || !ReadPart(text, 6, 2, maand) || !ReadPart(text, 9, 2, dag) || jaar < 1)
        return QDate();
    return QDate(jaar, maand, dag);
}

QTime DiscimusTimeToDateTime(const QString& text)
{
    int uur = 0;
    int minuut = 0;
    int seconde = 0;
    int milli = 0;
    // The milliseconds are required: "10:15:30.250" is read, but "10:15:30" gives a null time.
    // Further decimals are ignored.
    if (!ReadPart(text, 1, 2, uur) || !ReadPart(text, 4, 2, minuut) || !ReadPart(text, 7, 2, seconde)
        || !ReadPart(text, 10, 3, milli))
        return QTime();
    return QTime(uur, minuut, seconde, milli);
}

QString Datum(const QDate& date)
{
    return Sysutils::FormatDateTime(QStringLiteral("dd.mm.yyyy"), date);
}

// --- arts school ----------------------------------------------------------------------

int GetSectieFromGeboortedatum(const QDate& referentiedatum, const QDate& geboortedatum, const QString& domeinCode)
{
    return Dkobedragberekening::GetSectieFromGeboortedatum(referentiedatum, geboortedatum, domeinCode);
}

int GetDKOAantalJaren(int domein, int graad, int sectie)
{
    return Dkobedragberekening::GetDKOAantalJaren(domein, graad, sectie);
}

bool DKOVolgendeGraadLeerjaar(QString& graadLetter, int& leerjaar, int graad, int sectie, int domein)
{
    // The grade letter and year are passed on by reference, so what the calculation writes reaches
    // the caller directly.
    return Dkobedragberekening::DKOVolgendeGraadLeerjaar(graadLetter, leerjaar, graad, sectie, domein);
}

int DKOGraadLeerjaarToKlasFlags(int graad, int leerjaar)
{
    return Dkocommon::DKOGraadLeerjaarToKlasFlags(graad, leerjaar);
}

int DKONDGraadLeerjaarToKlasFlags(int graad, int leerjaar, bool hernummeren)
{
    return Dkocommon::DKONDGraadLeerjaarToKlasFlags(graad, leerjaar, hernummeren);
}

TDKOVorigeGraadLeerjaar DKOGetVorigeGraadLeerjaar(const QString& studierichting, const QString& leerjaar,
                                                  const QString& graadCode, const QString& vierdeCode)
{
    const auto is = [](const QString& text, const char* value) { return text == QLatin1String(value); };
    const auto result = [](const char* graad, const char* jaar) {
        return TDKOVorigeGraadLeerjaar{QString::fromLatin1(graad), QString::fromLatin1(jaar)};
    };
    const TDKOVorigeGraadLeerjaar geen;
    // Compared as text, so only "1" exactly enters the cases where the previous year lies in
    // another grade. Other years go to the last line, which keeps the grade and takes one off: "3"
    // in grade "02" gives "02" and "2".
    const bool eersteJaar = is(leerjaar, "1");

    if (is(studierichting, "1")) {
        if (eersteJaar && (is(graadCode, "01") || is(graadCode, "02")))
            return result("04", "6");
        if (eersteJaar && is(graadCode, "03"))
            return geen;
        if (eersteJaar && is(graadCode, "04"))
            return result("03", "6");
        if (eersteJaar && is(graadCode, "05"))
            return result("02", "5");
    } else if (is(studierichting, "2")) {
        if (eersteJaar && is(graadCode, "03"))
            return geen;
        // `vierdeCode` matters only here and in the matching case of direction 3: with "02" the
        // previous year is 2 instead of 6, and there 3 instead of 4.
        if (eersteJaar && is(graadCode, "04"))
            return result("03", is(vierdeCode, "02") ? "2" : "6");
        if (eersteJaar && is(graadCode, "06"))
            return result("04", "3");
    } else if (is(studierichting, "3")) {
        if (eersteJaar && is(graadCode, "03"))
            return geen;
        if (eersteJaar && is(graadCode, "04"))
            return result("03", is(vierdeCode, "02") ? "3" : "4");
        if (eersteJaar && is(graadCode, "06"))
            return result("04", "3");
    } else if (is(studierichting, "4")) {
        if (eersteJaar && is(graadCode, "03"))
            return geen;
        if (eersteJaar && is(graadCode, "04"))
            return result("03", "4");
        if (eersteJaar && is(graadCode, "06"))
            return result("04", "3");
    } else if (is(studierichting, "5")) {
        // This direction never changes grade: year 1 has no predecessor and year 2 gives year 1 of
        // the same grade.
        if (JaarVan(leerjaar) < 2)
            return geen;
    } else {
        // An unknown direction returns before the year is read, so a year that is not a number
        // raises nothing here, while directions 1 to 5 raise EConvertError for it.
        return geen;
    }
    return TDKOVorigeGraadLeerjaar{graadCode, QString::number(JaarVan(leerjaar) - 1)};
}

// --- other ------------------------------------------------------------------------------

int SoortImageFromExt(const QString& extensie)
{
    QString ext = extensie.toLower();
    // One leading dot and the case are dropped, so ".JPG" gives 2. Pass the extension alone: a
    // whole file name matches nothing and gives 255, as does an empty text.
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    if (ext == QLatin1String("png"))
        return 0;
    if (ext == QLatin1String("bmp"))
        return 1;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return 2;
    if (ext == QLatin1String("gif"))
        return 3;
    return 255;
}

quint16 GetSoundEx(const QString& naam)
{
    return Namekeys::SoundEx(naam);
}

} // namespace Admtypes
