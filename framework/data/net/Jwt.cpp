/*
 * Converts token text to typed objects and back by walking the property tables that the class
 * blocks below register. Reading runs from SetAsEncodedString through DecodeString, SetAsString
 * and DecodeStringToJSON to DoLoadFromJSON, which hands each known member to its property's
 * setter. Writing runs the other way: DoSaveToJSON collects the properties, MembersToJson writes
 * them and EncodeString wraps the result. A whole token adds a layer on top: it splits or joins at
 * the dots and leaves each part to the header or claims object it owns.
 */
#include "net/Jwt.h"

#include "classes/Jsonmapper.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace {

// The run-time's names of the JSON value classes, for conversion errors.
QString JsonClassName(const QJsonValue& value)
{
    // Null and undefined values both fall to the default and are named TJSONNull.
    switch (value.type()) {
    case QJsonValue::Double:
        return QStringLiteral("TJSONNumber");
    case QJsonValue::String:
        return QStringLiteral("TJSONString");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("TJSONTrue") : QStringLiteral("TJSONFalse");
    case QJsonValue::Array:
        return QStringLiteral("TJSONArray");
    case QJsonValue::Object:
        return QStringLiteral("TJSONObject");
    default:
        return QStringLiteral("TJSONNull");
    }
}

// Never returns, which lets JsonInteger and JsonFloat end in this call without a return value of
// their own.
[[noreturn]] void ConversionError(const QJsonValue& value, const QString& target)
{
    throw EJsonMapperError(QStringLiteral("Conversion from %1 to %2 is not supported")
                               .arg(JsonClassName(value), target));
}

// One value as compact JSON, escaped by Qt's writer.
QByteArray JsonValueText(const QJsonValue& value)
{
    // A QJsonDocument takes only an array or object as its root, so the value is wrapped in an
    // array and the two brackets are cut off again: the text ab becomes ["ab"] and then "ab",
    // quotes included.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// The value's text as the run-time gives it: a string as it is, a number or
// literal as written in JSON.
QString JsonText(const QJsonValue& value)
{
    // Arrays and objects come out as compact JSON, so a string property can hold a structured
    // member: an "aud" of two names is kept as the text ["a","b"]. Null gives an empty text.
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::fromUtf8(JsonValueText(value));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

// A whole number that fits the range, from a JSON number or a numeric text.
qint64 JsonInteger(const QJsonValue& value, qint64 low, qint64 high, const QString& target)
{
    // The first test takes whole numbers within the range: 1e3 gives 1000, while 1.5 differs from
    // its truncated value and falls through.
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && d >= double(low) && d <= double(high))
            return static_cast<qint64>(d);
        // Beyond 2^53 a double loses digits; Qt keeps the exact integer.
        const qint64 exact = value.toInteger(std::numeric_limits<qint64>::min());
        // The lowest qint64 serves as the marker for "no exact integer", which is what a fraction
        // gives, so 1.5 ends in ConversionError.
        if (exact != std::numeric_limits<qint64>::min() && exact >= low && exact <= high)
            return exact;
    } else if (value.isString()) {
        // Text must be a plain decimal integer once outer spaces are gone: " 42 " gives 42, but
        // "42.0" and "1e3" are refused.
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        if (ok && n >= low && n <= high)
            return n;
    }
    ConversionError(value, target);
}

// Takes a JSON number or a numeric text with a decimal point, whatever the locale: "1.5" is read,
// "1,5" raises the conversion error, as do literals, arrays and objects.
double JsonFloat(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    ConversionError(value, QStringLiteral("Double"));
}

} // namespace

// ---------------------------------------------------------------------------
// TBaseJWT

TBaseJWT::TBaseJWT() = default;
TBaseJWT::~TBaseJWT() = default;

QUMO_BEGIN_CLASS(TBaseJWT, TPersistent)
QUMO_END_CLASS

QString TBaseJWT::GetAsEncodedString() const
{
    // Goes through the virtual GetAsString, so a derived class that changes its text changes the
    // encoded form too. TJWT overrides this method because its text is already encoded part by
    // part.
    return EncodeString(GetAsString());
}

void TBaseJWT::SetAsEncodedString(const QString& text)
{
    // A failed decode arrives as an empty text, which is not valid JSON, so SetAsString then
    // leaves the object alone.
    SetAsString(DecodeString(text));
}

QString TBaseJWT::GetAsString() const
{
    TJWTMembers members;
    SaveToJSON(members, false);
    return MembersToJson(members);
}

// Loading merges into the present values: reading {"iss":"b"} into claims whose exp is 100 leaves
// exp at 100. Use a new object when old values must not remain.
void TBaseJWT::SetAsString(const QString& text)
{
    if (const auto object = DecodeStringToJSON(text))
        LoadFromJSON(*object);
}

void TBaseJWT::LoadFromJSON(const QJsonObject& object)
{
    DoLoadFromJSON(object);
}

void TBaseJWT::SaveToJSON(TJWTMembers& object, bool all) const
{
    DoSaveToJSON(object, all);
}

QString TBaseJWT::DecodeString(const QString& text)
{
    // Must come before toLatin1, which would put a substitute in place of characters it cannot
    // hold.
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return QString();
    }
    QByteArray data = text.toLatin1();
    // Fills up to a multiple of four: six characters get two "=", seven get one, and text that is
    // already padded stays as it is.
    while (data.size() % 4 != 0)
        data.append('=');
    // Decoding below uses the standard alphabet, so the two URL characters are mapped to it first.
    // Text already in the standard alphabet is therefore read as well.
    data.replace('-', '+');
    data.replace('_', '/');
    // Without the abort option Qt skips invalid characters and decodes the rest; with it, one
    // stray character fails the whole text.
    const auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QString();
    return QString::fromUtf8(*decoded);
}

std::optional<QJsonObject> TBaseJWT::DecodeStringToJSON(const QString& text)
{
    // Both tests are needed: [1] parses without error but is no object.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

QString TBaseJWT::EncodeString(const QString& text)
{
    return QString::fromLatin1(
        text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString TBaseJWT::MembersToJson(const TJWTMembers& members)
{
    // Names go through the same writer as values and so are quoted and escaped alike. The pairs
    // typ/JWT and alg/RS256 give {"typ":"JWT","alg":"RS256"}, and an empty list gives {}. Names
    // are not checked for duplicates.
    QByteArray out("{");
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (i > 0)
            out.append(',');
        out.append(JsonValueText(QJsonValue(members.at(i).first)));
        out.append(':');
        out.append(JsonValueText(members.at(i).second));
    }
    out.append('}');
    return QString::fromUtf8(out);
}

// A hook for derived classes: DoSaveToJSON asks it before it calls the property's getter, and
// false leaves the property out even when `all` is set.
bool TBaseJWT::WriteProp(const TPropInfo& /*prop*/, bool /*all*/) const
{
    return true;
}

void TBaseJWT::DoLoadFromJSON(const QJsonObject& object)
{
    // QJsonObject runs in order of name, not of the text, and this decides what is loaded when a
    // member raises: with a bad "iat", "aud" and "exp" are already set and "iss" is not.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const TPropInfo* prop = ClassInfo().FindProperty(it.key());
        const QJsonValue value = it.value();
        if (!prop || !prop->Setter || value.isNull() || value.isUndefined())
            continue;
        switch (prop->Kind) {
        case TPropKind::Integer:
            // The range is that of int, so 3000000000 raises an error here but would load into an
            // Int64 property.
            prop->Setter(*this, QVariant(int(JsonInteger(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max(),
                                                         QStringLiteral("Integer")))));
            break;
        case TPropKind::Int64:
            prop->Setter(*this, QVariant(JsonInteger(value, std::numeric_limits<qint64>::min(),
                                                     std::numeric_limits<qint64>::max(),
                                                     QStringLiteral("Int64"))));
            break;
        case TPropKind::Float:
            prop->Setter(*this, QVariant(JsonFloat(value)));
            break;
        case TPropKind::String:
            prop->Setter(*this, QVariant(JsonText(value)));
            break;
        case TPropKind::Enumeration:
        // Both kinds share one path to an ordinal, with False as 0 and True as 1. A JSON literal
        // or number gives the ordinal directly; anything else is looked up by name without regard
        // to case.
        case TPropKind::Boolean: {
            const QStringList names = prop->Kind == TPropKind::Boolean
                                          ? QStringList{QStringLiteral("False"), QStringLiteral("True")}
                                          : prop->Names;
            int ordinal = -1;
            if (value.isBool()) {
                ordinal = value.toBool() ? 1 : 0;
            } else if (value.isDouble()) {
                ordinal = int(JsonInteger(value, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max(), QStringLiteral("Integer")));
            } else {
                const QString name = JsonText(value);
                for (int i = 0; i < names.size(); ++i) {
                    if (names.at(i).compare(name, Qt::CaseInsensitive) == 0) {
                        ordinal = i;
                        break;
                    }
                }
            }
            // A Boolean is true for ordinals above 0 only, so an unknown name, which leaves -1,
            // sets it to false.
            if (prop->Kind == TPropKind::Boolean)
                prop->Setter(*this, QVariant(ordinal > 0));
            else if (ordinal >= 0 && ordinal < names.size())
                prop->Setter(*this, QVariant(ordinal));
            else
                // An unknown name is the run-time's -1; the framework's
                // enumeration setters refuse values outside the names, so
                // only a setter that takes plain integers can hold it.
                try {
                    // A refusal is swallowed so that loading goes on with the next member.
                    prop->Setter(*this, QVariant(-1));
                } catch (const Exception&) {
                }
            break;
        }
        default:
            break;
        }
    }
}

void TBaseJWT::DoSaveToJSON(TJWTMembers& object, bool all) const
{
    for (const TPropInfo* prop : ClassInfo().Properties()) {
        if (!WriteProp(*prop, all))
            continue;
        const QVariant v = prop->Getter(*this);
        switch (prop->Kind) {
        case TPropKind::Integer:
            if (all || v.toInt() != 0)
                object.append({prop->Name, QJsonValue(v.toInt())});
            break;
        case TPropKind::Int64:
            if (all || v.toLongLong() != 0)
                object.append({prop->Name, QJsonValue(v.toLongLong())});
            break;
        case TPropKind::Float:
            if (all || v.toDouble() != 0)
                object.append({prop->Name, QJsonValue(v.toDouble())});
            break;
        case TPropKind::String:
            if (all || !v.toString().isEmpty())
                object.append({prop->Name, QJsonValue(v.toString())});
            break;
        // Enumerations and Booleans are written whatever `all` says, because their zero value is a
        // name of its own. An ordinal outside the names is written as an empty text.
        case TPropKind::Enumeration: {
            const int ordinal = v.toInt();
            const QString name = ordinal >= 0 && ordinal < prop->Names.size() ? prop->Names.at(ordinal)
                                                                               : QString();
            object.append({prop->Name, QJsonValue(name)});
            break;
        }
        case TPropKind::Boolean:
            object.append({prop->Name, QJsonValue(v.toBool() ? QStringLiteral("True") : QStringLiteral("False"))});
            break;
        default:
            break;
        }
    }
}

// ---------------------------------------------------------------------------
// TJOSE, TClaims, TO365ATClaims

TJOSE::TJOSE() = default;
TJOSE::~TJOSE() = default;

// All members are strings here, so a "jwk" object or a "crit" array is held as its compact JSON
// text.
QUMO_BEGIN_CLASS(TJOSE, TBaseJWT)
    .String("cty", &TJOSE::Fcty, &TJOSE::Fcty)
    .String("typ", &TJOSE::Ftyp, &TJOSE::Ftyp)
    .String("alg", &TJOSE::Falg, &TJOSE::Falg)
    .String("jku", &TJOSE::Fjku, &TJOSE::Fjku)
    .String("jwk", &TJOSE::Fjwk, &TJOSE::Fjwk)
    .String("kid", &TJOSE::Fkid, &TJOSE::Fkid)
    .String("x5u", &TJOSE::Fx5u, &TJOSE::Fx5u)
    .String("x5c", &TJOSE::Fx5c, &TJOSE::Fx5c)
    .String("x5t", &TJOSE::Fx5t, &TJOSE::Fx5t)
    .String("x5ts256", &TJOSE::Fx5ts256, &TJOSE::Fx5ts256)
    .String("crit", &TJOSE::Fcrit, &TJOSE::Fcrit)
QUMO_END_CLASS

TClaims::TClaims() = default;
TClaims::~TClaims() = default;

// The times are Int64 because seconds since 1970 pass the int limit of 2147483647 in 2038.
QUMO_BEGIN_CLASS(TClaims, TBaseJWT)
    .String("iss", &TClaims::Fiss, &TClaims::Fiss)
    .String("sub", &TClaims::Fsub, &TClaims::Fsub)
    .String("aud", &TClaims::Faud, &TClaims::Faud)
    .Int64("exp", &TClaims::Fexp, &TClaims::Fexp)
    .Int64("nbf", &TClaims::Fnbf, &TClaims::Fnbf)
    .Int64("iat", &TClaims::Fiat, &TClaims::Fiat)
    .String("jti", &TClaims::Fjti, &TClaims::Fjti)
QUMO_END_CLASS

TO365ATClaims::TO365ATClaims() = default;
TO365ATClaims::~TO365ATClaims() = default;

QUMO_BEGIN_CLASS(TO365ATClaims, TClaims)
    .String("appid", &TO365ATClaims::Fappid, &TO365ATClaims::Fappid)
    .String("scp", &TO365ATClaims::Fscp, &TO365ATClaims::Fscp)
QUMO_END_CLASS

// ---------------------------------------------------------------------------
// TJWT

QUMO_BEGIN_CLASS(TJWT, TBaseJWT)
QUMO_END_CLASS

TJWT::TJWT()
    : TJWT(TClaims::StaticClassInfo())
{
}

// The new claims object stays in the local pointer until its class is known, so one of another
// class is freed. That case and a null result both fall back to TClaims, which means a new token
// has claims from the start.
TJWT::TJWT(const TClassInfo& claimClass)
    : FJOSE(std::make_unique<TJOSE>())
{
    std::unique_ptr<TPersistent> claims(claimClass.Create());
    if (claims && claims->InheritsFrom<TClaims>())
        FClaims.reset(static_cast<TClaims*>(claims.release()));
    else
        FClaims = std::make_unique<TClaims>();
}

TJWT::~TJWT() = default;

// Pointers obtained earlier from JOSE() are invalid after this. Null is accepted: the header part
// is then written empty and skipped on reading.
void TJWT::SetJOSE(std::unique_ptr<TJOSE> value)
{
    FJOSE = std::move(value);
}

void TJWT::SetClaims(std::unique_ptr<TClaims> value)
{
    FClaims = std::move(value);
}

// The constructor makes its TJOSE directly, so an override here does not affect the header a new
// token starts with.
std::unique_ptr<TJOSE> TJWT::CreateJOSE() const
{
    return std::make_unique<TJOSE>();
}

const TClassInfo& TJWT::ClaimClass() const
{
    return TClaims::StaticClassInfo();
}

// The parts are encoded afresh from the properties, not from the text that was read. Members
// without a property are gone and the order may differ, so the result can differ from the token
// read while FSignature is still the one that came with it.
QString TJWT::GetAsString() const
{
    QString result = (FJOSE ? FJOSE->GetAsEncodedString() : QString()) + QLatin1Char('.')
                     + (FClaims ? FClaims->GetAsEncodedString() : QString());
    if (!FSignature.isEmpty())
        result += QLatin1Char('.') + FSignature;
    return result;
}

void TJWT::SetAsString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // Gives an empty text past the end, so "a.b" clears the signature.
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i) : QString(); };
    // The order matters when a value raises: if the claims hold an unreadable "exp", the header is
    // already replaced and FSignature is still the old one.
    if (FJOSE)
        FJOSE->SetAsEncodedString(part(0));
    if (FClaims)
        FClaims->SetAsEncodedString(part(1));
    FSignature = part(2);
}

// ---------------------------------------------------------------------------
// TO365AccessToken

QUMO_BEGIN_CLASS(TO365AccessToken, TJWT)
QUMO_END_CLASS

TO365AccessToken::TO365AccessToken()
    : TJWT(TO365ATClaims::StaticClassInfo())
{
}

TO365AccessToken::~TO365AccessToken() = default;

// Hides the base method rather than overriding it: a call through a TJWT pointer gives the plain
// TClaims pointer.
TO365ATClaims* TO365AccessToken::Claims() const
{
    TClaims* claims = TJWT::Claims();
    return claims && claims->InheritsFrom<TO365ATClaims>() ? static_cast<TO365ATClaims*>(claims) : nullptr;
}

// Must name the same class as the constructor above passes to TJWT.
const TClassInfo& TO365AccessToken::ClaimClass() const
{
    return TO365ATClaims::StaticClassInfo();
}
