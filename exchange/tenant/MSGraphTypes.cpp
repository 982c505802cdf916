/*
 * Holds the working half of the shared Graph vocabulary: readers for JSON members, text clean-up
 * for addresses, caption tables, and the names of standard groups. The scalar readers all go
 * through ValueText, which reduces a JSON value to text that the boolean, number and date readers
 * then parse. The caption tables are built at compile time from a single list, and
 * CreateGroepNames chooses its codes and suffix by the kind of group. The functions keep no state
 * between calls beyond constant tables and one compiled pattern.
 */
#include "MSGraphTypes.h"

#include "rtl/Format.h"
#include "rtl/Textutils.h"
#include "types/Dbchecks.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <QVariant>

// --- classes -------------------------------------------------------------------------

TMemberOf::~TMemberOf() = default;

TAzureADPowershellErrorConfig::~TAzureADPowershellErrorConfig() = default;

void TAzureADPowershellErrorConfig::Assign(const TPersistent& source)
{
    // The cast also accepts a derived config, of which only these four addresses are copied. A
    // source of another type is left to the base class.
    if (const auto* other = dynamic_cast<const TAzureADPowershellErrorConfig*>(&source)) {
        FFrom = other->FFrom;
        FTo = other->FTo;
        FCC = other->FCC;
        FBCC = other->FBCC;
        return;
    }
    TPersistent::Assign(source);
}

QUMO_BEGIN_CLASS(TAzureADPowershellErrorConfig, TPersistent)
    .String("From", &TAzureADPowershellErrorConfig::From, &TAzureADPowershellErrorConfig::SetFrom)
    .String("_To", &TAzureADPowershellErrorConfig::_To, &TAzureADPowershellErrorConfig::Set_To)
    .String("CC", &TAzureADPowershellErrorConfig::CC, &TAzureADPowershellErrorConfig::SetCC)
    .String("BCC", &TAzureADPowershellErrorConfig::BCC, &TAzureADPowershellErrorConfig::SetBCC)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TAzureADPowershellErrorConfig)

EMSGraphException::~EMSGraphException() = default;
EJsonToUserParseException::~EJsonToUserParseException() = default;
EJSonToGroupParseException::~EJSonToGroupParseException() = default;
EJSONToContactParseException::~EJSONToContactParseException() = default;
EJSONToEdcucationClassException::~EJSONToEdcucationClassException() = default;

// --- JSON readers ----------------------------------------------------------------------

namespace {

// Because both forms end up as the same text, the number 5 and the string "5" read alike in
// JIntToInt, as do true and "true" in JStringToBool.
QString ValueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // Whole numbers arrive as 64-bit integers and keep every digit;
        // others get their shortest exact form.
        return value.toVariant().toString();
    // QJsonObject::value gives Undefined for an absent member, so absent, null, object and array
    // all come here. Callers cannot tell them from an empty string.
    default:
        return QString();
    }
}

// The member as an array; an empty array for an absent or null member.
QJsonArray MemberArray(const QJsonObject& AJO, const QString& AName)
{
    const QJsonValue value = AJO.value(AName);
    if (value.isUndefined() || value.isNull())
        return QJsonArray();
    if (!value.isArray())
        throw EMSGraphException(
            Sysutils::Format(QStringLiteral("Fout bij parsen %s. Niet de verwachte array structuur"), {AName}));
    return value.toArray();
}

// ISO 8601 in the extended form: a date, optionally a time (minutes,
// seconds, a fraction of any length) and an offset ("Z" or +hh:mm).
TDateTime ParseIso8601Utc(const QString& text)
{
    // Groups 1 to 3 are the date, 4 and 5 hour and minute, 6 the seconds, 7 the fraction and 8 the
    // offset. The offset sits inside the optional time part, so a date followed directly by "Z"
    // does not match. Being static, the pattern is compiled once.
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[Tt ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?(Z|z|[+-]\d{2}(?::?\d{2})?)?)?$)"));
    const QRegularExpressionMatch m = re.match(text);
    // Always throws; the return type only lets callers write it as a return statement.
    const auto fail = [&text]() -> TDateTime {
        throw EConvertError(Sysutils::Format(QStringLiteral("Ongeldige ISO 8601-datum: \"%s\""), {text}));
    };
    if (!m.hasMatch())
        return fail();
    // The pattern checks digits only, so a date such as 2023-02-30 gets this far and is refused by
    // isValid.
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return fail();
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    // 24:00 and a leap second written as :60 match the pattern too, but are refused here.
    if (hour > 23 || minute > 59 || second > 59)
        return fail();
    // The fraction to the nearest millisecond (the resolution of TDateTime
    // conversions).
    qint64 msec = 0;
    const QString fraction = m.captured(7);
    if (!fraction.isEmpty()) {
        // Four digits are enough to round half up to milliseconds, since later digits cannot
        // change the outcome. "7" becomes 7000 and gives 700; "1235" gives (1235 + 5) / 10 = 124;
        // "9996" gives 1000, a full second.
        const QString digits = (fraction + QStringLiteral("0000")).left(4);
        msec = (digits.toLongLong() + 5) / 10;
    }
    qint64 offsetSecs = 0;
    const QString zone = m.captured(8);
    // Without an offset, or with "Z", offsetSecs stays 0 and the time is taken as UTC already.
    if (!zone.isEmpty() && zone.compare(QStringLiteral("Z"), Qt::CaseInsensitive) != 0) {
        // Dropping the sign and the colon brings "+05:30", "+0530" and "+05" to one form; the last
        // has no minutes and counts as 05:00.
        QString hhmm = zone.mid(1);
        hhmm.remove(QLatin1Char(':'));
        const int oh = hhmm.left(2).toInt();
        const int om = hhmm.size() > 2 ? hhmm.mid(2).toInt() : 0;
        if (oh > 23 || om > 59)
            return fail();
        offsetSecs = (oh * 3600 + om * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    QDateTime utc(date, QTime(hour, minute, second), QTimeZone::utc());
    // The milliseconds are added afterwards rather than given to QTime, because a rounded value of
    // 1000 would be no valid time there and must carry into the next second. The offset is
    // subtracted to reach UTC: 01:00+02:00 has offsetSecs 7200 and becomes 23:00 on the day
    // before.
    utc = utc.addMSecs(msec).addSecs(-offsetSecs);
    return Sysutils::QDateTimeToDateTime(utc);
}

} // namespace

QString TMSGraphTypes::JStringToString(const QJsonObject& AJO, const QString& AName)
{
    return ValueText(AJO.value(AName));
}

bool TMSGraphTypes::JStringToBool(const QJsonObject& AJO, const QString& AName)
{
    // The number 1 and the text "True" therefore read as false, just as an absent member does.
    return JStringToString(AJO, AName) == QStringLiteral("true");
}

int TMSGraphTypes::JIntToInt(const QJsonObject& AJO, const QString& AName)
{
    // A fraction such as 2.5 also gives -1, and a member that really holds -1 looks the same as an
    // absent one.
    return Sysutils::StrToIntDef(JStringToString(AJO, AName), -1);
}

qint64 TMSGraphTypes::JStringToInt64(const QJsonObject& AJO, const QString& AName)
{
    return Sysutils::StrToInt64Def(JStringToString(AJO, AName), -1);
}

TDateTime TMSGraphTypes::JStringToDate(const QJsonObject& AJO, const QString& AName)
{
    const QString text = JStringToString(AJO, AName);
    if (text.isEmpty())
        return 0;
    return ParseIso8601Utc(text);
}

void TMSGraphTypes::JStringToStringList(TStringList& L, const QString& AName, const QJsonObject& AJO)
{
    const QString text = JStringToString(AJO, AName);
    if (!text.isEmpty())
        L.SetCommaText(text);
}

void TMSGraphTypes::JStringListToStringList(TStringList& L, const QJsonObject& AJO, const QString& AName)
{
    const QJsonArray array = MemberArray(AJO, AName);
    // Null, object and array elements are added as empty texts rather than skipped.
    for (const QJsonValue& element : array)
        L.Add(ValueText(element));
}

QString TMSGraphTypes::JStringListToString(const QJsonObject& AJO, const QString& AName)
{
    TStringList list;
    JStringListToStringList(list, AJO, AName);
    return list.CommaText();
}

// --- text functions ----------------------------------------------------------------------

TMSGraphMail TMSGraphTypes::Splitmail(const QString& AEmail)
{
    TMSGraphMail result;
    if (AEmail.isEmpty())
        return result;
    // The first "@" decides: "a@b@c" gives "a" and "b@c". Either half may be empty, so "@x" passes
    // without an exception.
    const qsizetype at = AEmail.indexOf(QLatin1Char('@'));
    if (at < 0)
        throw Exception(Sysutils::Format(QStringLiteral("Not a valid email: %s"), {AEmail}));
    result.Username = Sysutils::Trim(AEmail.left(at));
    result.Domain = Sysutils::Trim(AEmail.mid(at + 1));
    return result;
}

QString TMSGraphTypes::CreateMailNickName(const QString& AValue)
{
    QString result;
    result.reserve(AValue.size());
    for (const QChar c : AValue) {
        const char16_t u = c.unicode();
        // Only ASCII letters pass. Accented ones are dropped, not replaced by their base letter:
        // "José" becomes "Jos".
        if (u == u'-' || u == u'.' || u == u'_' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')
            || (u >= u'a' && u <= u'z'))
            result.append(c);
    }
    const auto isTrimmed = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('-'); };
    // One character at most goes from each end, so "..jan-" becomes ".jan"; "_" is kept at the
    // edges. Emptiness is tested again for the back because a lone "." is already gone after the
    // first removal.
    if (!result.isEmpty() && isTrimmed(result.front()))
        result.remove(0, 1);
    if (!result.isEmpty() && isTrimmed(result.back()))
        result.chop(1);
    return result;
}

QString TMSGraphTypes::GenerateDefaultPassword(const QString& Prefix, int UserID)
{
    // The zeros come before the prefix, not between prefix and id: "ab" and 42 give "0000ab42".
    return Dbchecks::AddZero(Prefix + QString::number(UserID), 8);
}

// --- captions and group names -------------------------------------------------------------

namespace MSGraphTypes {

namespace {

using TCaptions = std::array<QStringView, MSGraphCalltypeMax + 1>;

// One row feeds both tables. Kind is the ordinal of TMSGraphCalltype and serves as the array
// index; an empty Action means that the kind has no action text.
struct TCallCaption
{
    int Kind;
    QStringView Caption;
    QStringView Action;
};

// Kinds without a row, such as 36, keep an empty view in both tables, so readers must be ready for
// an empty caption. If a Kind occurred twice, the later row would win.
constexpr TCallCaption CallCaptions[] = {
    {0, u"Acces token aanvragen", {}},
    {1, u"Domeinen ophalen", {}},
    {2, u"Licenties ophalen", {}},
    {20, u"Creatie - Update gebruiker", u"Creatie gebruiker"},
    {21, u"Creatie - Update gebruiker", {}},
    {22, u"Verwijderen gebruiker", u"Verwijderen gebruiker"},
    {23, u"Raadplegen gebruiker", {}},
    {24, u"Paswoord reset", u"Paswoord reset"},
    {25, u"Licentie toekennen", u"Licentie toekennen"},
    {26, u"Licentie verwijderen", u"Licentie verwijderen"},
    {27, u"Licentie raadplegen", {}},
    {28, u"Account blokkeren", u"Account blokkeren"},
    {29, u"Account activeren", u"Account activeren"},
    {30, u"Ophalen gebruikers", {}},
    {31, u"Lidmaatschap ophalen", {}},
    {32, u"Gebruiker in groepen plaatsen", u"Gebruiker in groepen plaatsen"},
    {33, u"Lidmaatschap teams ophalen", {}},
    {34, u"Toegekende licenties ophalen", {}},
    {35, u"Domein switch", {}},
    {40, u"Creatie - update groep", u"Creatie groep"},
    {41, u"Creatie - update groep", {}},
    {42, u"Verwijderen groep", u"Annulatie groep"},
    {43, u"Ophalen groepsleden", {}},
    {44, u"Raadplegen groep", {}},
    {45, u"Ophalen groepen", {}},
    {46, u"Synchroniseer groepsleden", u"Synchroniseer groepsleden"},
    {47, u"Groepslid toevoegen", {}},
    {48, u"Groepslid verwijderen", {}},
    {49, u"Synchroniseer Powershell groepen", {}},
    {50, u"Ophalen guids groepsleden", {}},
    {51, u"Auto subscribe members", {}},
    {60, u"Creatie contact", u"Creatie contact"},
    {61, u"Update contact", u"Update contact"},
    {62, u"Verwijderen contact", u"verwijderen contact"},
    {63, u"Ophalen contacten", {}},
    {64, u"Synchroniseer powershell contacten", u"Synchroniseer Powershell contacten"},
    {70, u"Creatie education team", {}},
    {71, u"Update education team", {}},
    {72, u"Delete education team", {}},
    {73, u"Raadplegen education team", {}},
    {74, u"Ophalen education teams", {}},
    {75, u"Toevoegen leerkracht", {}},
    {76, u"Verwijderen leerkracht", {}},
    {77, u"Toevoegen leerling", {}},
    {78, u"Verwijderen leerling", {}},
    {79, u"Leerkrachten ophalen", {}},
    {80, u"Leerkracht Ids ophalen", {}},
    {81, u"Leerlingen ophalen", {}},
    {82, u"Leerling Ids ophalen", {}},
    {83, u"Synchroniseer edu team leerkrachten", {}},
    {84, u"Synchroniseer edu team leerlingen", {}},
    {85, u"Team archiveren", u"Team archiveren"},
    {86, u"Team dearchiveren", u"Team dearchiveren"},
    {100, u"Versturen mail", {}},
};

constexpr TCaptions BuildCaptions(bool actions)
{
    TCaptions result{};
    // Row 40 puts "Creatie groep" in the action table and "Creatie - update groep" in the caption
    // table. Since the tables are constexpr, a Kind above MSGraphCalltypeMax stops compilation
    // instead of writing outside the array.
    for (const TCallCaption& row : CallCaptions)
        result[row.Kind] = actions ? row.Action : row.Caption;
    return result;
}

// Both tables have static storage and their views point at string literals, so the references
// handed out below stay valid for the whole run.
constexpr TCaptions CallTypeCaptions = BuildCaptions(false);
constexpr TCaptions GroepCallDescriptions = BuildCaptions(true);

QString Suffix(TOfficeGroeptype kind)
{
    // The labels are ordinals of TOfficeGroeptype, so inserting or moving an enumerator there
    // means renumbering them here and in the GroepSet lists of the header. Only 23 and 24 reach
    // the default, and CreateGroepNames refuses those before it asks for a suffix.
    switch (static_cast<int>(kind)) {
    case 0: case 1: case 4: case 5: case 8: case 9: case 12: case 13:
        return QStringLiteral("leerlingen");
    case 2: case 6: case 10: case 14:
        return QStringLiteral("ouders");
    case 3: case 7: case 11: case 15: case 19: case 20: case 21: case 22:
        return QStringLiteral("leerkrachten");
    case 16: case 18:
        return QStringLiteral("llgroep_lln");
    case 17:
        return QStringLiteral("llgroep_ouders");
    default:
        return QString();
    }
}

} // namespace

const std::array<QStringView, MSGraphCalltypeMax + 1>& CMSGraphCallTypes()
{
    return CallTypeCaptions;
}

const std::array<QStringView, MSGraphCalltypeMax + 1>& CMSGraphGroepCallDescriptions()
{
    return GroepCallDescriptions;
}

TGroupName CreateGroepNames(const TO365GroupData& AGroupData, TOpbouwGroepsNaam AOpbouw, const QString& AScheiding,
                            const QString& ADomain, TOfficeGroeptype AGroepType)
{
    // The domain is only required to be present; it does not enter either name.
    if (ADomain.isEmpty())
        throw Exception(QStringLiteral("Domein nodig voor creatie groep"));
    // Relies on the order of the enum: the standard kinds run from 0 up to this one, 22, and
    // whatever stands after it is refused.
    if (static_cast<int>(AGroepType) > static_cast<int>(TOfficeGroeptype::OGTMailSecLeseenheidPS))
        throw Exception(QStringLiteral("Interne fout: CreateGroepNames: onbekend groeptype"));

    QString groepCode;
    // The five sets do not overlap and together cover 0 to 22, so exactly one branch sets the code
    // and the order of the tests does not matter. With "_" as separator, class "3A" and class
    // group "1" give "3A_1".
    if (OfficeGroepenInstelling.contains(AGroepType))
        groepCode = AGroupData.Instelling;
    else if (OfficeGroepenklas.contains(AGroepType))
        groepCode = AGroupData.Klascode;
    else if (OfficeGroepenKlasgroep.contains(AGroepType))
        groepCode = AGroupData.Klascode + AScheiding + AGroupData.Klasgroep;
    else if (OfficeGroepenLesEenheid.contains(AGroepType))
        groepCode = AGroupData.Klascode + AScheiding + AGroupData.Partitie + AScheiding + AGroupData.Leseenheid;
    else if (OfficeGroepenLeerlinggroep.contains(AGroepType))
        groepCode = AGroupData.LeerlingGroep;

    // The Office code takes precedence; the plain institution code is the fallback when it is
    // empty.
    const QString instellingCode =
        AGroupData.InstellingOfficeCode.isEmpty() ? AGroupData.Instelling : AGroupData.InstellingOfficeCode;
    QString naam;
    // For a group of the whole institution the group code is the institution itself, so AOpbouw is
    // ignored and the code appears once.
    if (OfficeGroepenInstelling.contains(AGroepType)) {
        naam = instellingCode;
    } else {
        switch (AOpbouw) {
        case TOpbouwGroepsNaam::ogrCodeinstellingCodeGroep:
            naam = instellingCode + AScheiding + groepCode;
            break;
        case TOpbouwGroepsNaam::ogrCodeGroepCodeInstelling:
            naam = groepCode + AScheiding + instellingCode;
            break;
        case TOpbouwGroepsNaam::ogrCode:
            naam = groepCode;
            break;
        }
    }

    TGroupName result;
    // With institution "GO", class "3A" and "_", OGTMailSecKlasLL gives "GO_3A_leerlingen",
    // "3A_GO_leerlingen" or "3A_leerlingen", depending on AOpbouw.
    result.DisplayName = naam + AScheiding + Suffix(AGroepType);
    QString nick = result.DisplayName;
    nick.remove(QLatin1Char(' '));
    // front() needs a non-empty string, hence this test; an empty separator is allowed and simply
    // joins the parts. Only the first character of the separator is compared.
    if (!AScheiding.isEmpty()) {
        const QChar sep = AScheiding.front();
        // A leading separator arises when the code before it is empty: an empty class with ogrCode
        // gives the display name "_leerlingen" and the nickname "leerlingen". The display name
        // keeps the separator.
        if (!nick.isEmpty() && nick.front() == sep)
            nick.remove(0, 1);
        if (!nick.isEmpty() && nick.back() == sep)
            nick.chop(1);
    }
    result.MailNickName = nick;
    return result;
}

QString GetMSGraphResponseDescription(int AStatus)
{
    switch (AStatus) {
    // 0 is not an HTTP status but the initial value of TMSGraphCallResult::Callstatus, so a result
    // whose status was never set reads as failed.
    case 0: return QStringLiteral("Request mislukt");
    case 200:
    case 204: return QStringLiteral("OK");
    case 201: return QStringLiteral("Gecreëerd");
    case 202: return QStringLiteral("Geaccepteerd");
    case 400: return QStringLiteral("Foute Request");
    case 401: return QStringLiteral("Foute authenticatie");
    case 403: return QStringLiteral("Onvoldoende rechten");
    case 404: return QStringLiteral("Requested resource bestaat niet");
    case 405: return QStringLiteral("Method Not Allowed");
    case 406: return QStringLiteral("Not Acceptable");
    case 409: return QStringLiteral("Conflict");
    case 410: return QStringLiteral("Gevraagde bron niet langer beschikbaar");
    case 411: return QStringLiteral("A Content-Length header is required on the request");
    case 412: return QStringLiteral("Precondition Failed");
    case 413: return QStringLiteral("Request Entity Too Large");
    case 415: return QStringLiteral("Unsupported Media");
    case 416: return QStringLiteral("Requested Range Not Satisfiable");
    case 422: return QStringLiteral("Unprocessable Entity");
    case 429: return QStringLiteral("Too Many Requests");
    case 500: return QStringLiteral("Internal Server Error");
    case 501: return QStringLiteral("Not Implemented");
    case 503: return QStringLiteral("Service Unavailable");
    case 507: return QStringLiteral("Insufficient Storage");
    case 509: return QStringLiteral("Bandwidth Limit Exceeded");
    default: return QStringLiteral("Onbekende status");
    }
}

} // namespace MSGraphTypes
