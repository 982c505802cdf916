/*
 * Holds tables of rows in memory and lets callers browse, filter, sort, edit, search and save
 * them, passing changes on to data sources and detail datasets. Values enter through ToStored or
 * PacketToStored, which bring them into one form per column type, and leave through the typed
 * getters of TField. Rows are reached through lists of row numbers: a natural order, a sorted
 * order while a sort is set, and the view of rows that pass range and filter, in which the cursor
 * is a place. An edit works on a buffer that Post writes back and logs, so that GetDelta can
 * report the pending changes. Code that changes rows has to bring orders, pass flags, view, hash
 * indexes and cursor up to date before it sends events, because handlers read the dataset again.
 */
#include "Db.h"

#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Textutils.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QMetaType>
#include <QSet>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

EDatabaseError::~EDatabaseError() = default;

EAbort::EAbort() : Exception(QStringLiteral("Operation aborted")) {}
EAbort::~EAbort() = default;

namespace {

[[noreturn]] void DatabaseError(const QString& message)
{
    throw EDatabaseError(message);
}

[[noreturn]] void DatabaseErrorFmt(const QString& format, const QString& arg)
{
    throw EDatabaseError(Sysutils::Format(format, {arg}));
}

const QString kNotEditing = QStringLiteral("Dataset niet in bewerk- of invoegmodus");
const QString kClosed = QStringLiteral("Bewerking niet mogelijk op een gesloten dataset");
const QString kEmpty = QStringLiteral("Bewerking niet mogelijk op een lege dataset");
const QString kReadOnlyDataSet = QStringLiteral("Een alleen-lezen dataset kan niet gewijzigd worden");
const QString kFieldNotFound = QStringLiteral("Veld '%s' niet gevonden");
const QString kFieldRequired = QStringLiteral("Veld '%s' moet een waarde hebben");
const QString kFieldReadOnly = QStringLiteral("Veld '%s' kan niet gewijzigd worden");
const QString kRecordNotFound = QStringLiteral("Record niet gevonden");

// In Qt 6 a QVariant holding an empty QString or an invalid QDate does not count as null. That is
// why ToStored and PacketToStored test for those themselves and turn them into an empty QVariant
// before a row sees them.
bool IsNullVariant(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

bool IsTextType(TFieldType type)
{
    return type == TFieldType::ftString || type == TFieldType::ftMemo;
}

// Being noreturn lets the converters below end in a call to it without a return statement; they
// use it for a source type that has no meaning in the wanted type.
[[noreturn]] void AccessError(const QString& fieldName, const QString& asType)
{
    throw EDatabaseError(Sysutils::Format(QStringLiteral("Veld '%s' kan niet als %s gebruikt worden"),
                                          {fieldName, asType}));
}

// Blank parts drop out and spaces around a name go, while order and duplicates stay: " A; ;B "
// gives "A" and "B". An empty text gives an empty list.
QStringList SplitNames(const QString& names)
{
    QStringList out;
    for (const QString& part : names.split(QLatin1Char(';'))) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            out << name;
    }
    return out;
}

// The collator for orders users read: Flemish, case-insensitive. One per
// thread, as collators are costly to set up and not shareable.
const QCollator& SortCollator()
{
    // Set up on the first call in a thread. SortOrder and CompareStored both take their collation
    // from here, so that a full sort and the placing of one row agree on the order of texts.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Dutch, QLocale::Belgium));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

// Follows the floating-point rounding mode, which is to nearest with ties to even unless a program
// changes it: 2.5 gives 2, 3.5 gives 4.
qint64 RoundHalfEven(double value)
{
    return static_cast<qint64>(std::nearbyint(value));
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// --- conversions between what callers give and what rows hold ----------------
//
// Rows hold each value in its packet form: QString, int, qint64, double,
// qint64 raw units for currencies, bool, QDate, QDateTime, QByteArray, and a
// null QVariant for null. An empty text is null for every type, as the
// client dataset stores it.

int MetaId(const QVariant& v)
{
    return v.metaType().id();
}

// A custom type gets its id at run time, so it cannot be a case label in the switches on MetaId.
// It is tested by type before those switches instead.
bool IsCurrencyVariant(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<Currency>();
}

// Bool is left out on purpose of the list, so converters that accept a yes/no value name it
// themselves and the others refuse it.
bool IsIntegerVariant(const QVariant& v)
{
    switch (MetaId(v)) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool IsFloatVariant(const QVariant& v)
{
    return MetaId(v) == QMetaType::Double || MetaId(v) == QMetaType::Float;
}

// The text of a value of any kind, as the runtime library writes it.
QString VariantText(const QVariant& v)
{
    if (IsNullVariant(v))
        return QString();
    if (IsCurrencyVariant(v))
        return Sysutils::CurrToStr(v.value<Currency>());
    if (IsIntegerVariant(v))
        return Sysutils::IntToStr(v.toLongLong());
    if (IsFloatVariant(v))
        return Sysutils::FloatToStr(v.toDouble());
    switch (MetaId(v)) {
    case QMetaType::Bool: return BoolText(v.toBool());
    case QMetaType::QDate: return Sysutils::DateToStr(Sysutils::QDateToDateTime(v.toDate()));
    case QMetaType::QDateTime: return Sysutils::DateTimeToStr(Sysutils::QDateTimeToDateTime(v.toDateTime()));
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray());
    default: return v.toString();
    }
}

// Amounts and floats are rounded, not cut: a double of 2.5 gives 2 and 3.5 gives 4. True counts as
// 1 and a text is parsed. Dates and bytes end in AccessError under the given field name.
qint64 VariantToInt64(const QVariant& v, const QString& fieldName)
{
    if (IsCurrencyVariant(v))
        return CurrencyRounding::Round(v.value<Currency>());
    if (IsIntegerVariant(v))
        return v.toLongLong();
    if (IsFloatVariant(v))
        return RoundHalfEven(v.toDouble());
    switch (MetaId(v)) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QString: return Sysutils::StrToInt64(v.toString());
    default: AccessError(fieldName, QStringLiteral("Integer"));
    }
}

// A date or a date with time gives its TDateTime number. Booleans and bytes are refused.
double VariantToDouble(const QVariant& v, const QString& fieldName)
{
    if (IsCurrencyVariant(v))
        return v.value<Currency>().ToDouble();
    if (IsIntegerVariant(v) || IsFloatVariant(v))
        return v.toDouble();
    switch (MetaId(v)) {
    case QMetaType::QString: return Sysutils::StrToFloat(v.toString());
    case QMetaType::QDate: return Sysutils::QDateToDateTime(v.toDate());
    case QMetaType::QDateTime: return Sysutils::QDateTimeToDateTime(v.toDateTime());
    default: AccessError(fieldName, QStringLiteral("Float"));
    }
}

// An integer goes through the Currency constructor, not through FromRaw. A row value of a currency
// column must thus not be passed in as it is; the caller unwraps it with FromRaw first.
Currency VariantToCurrency(const QVariant& v, const QString& fieldName)
{
    if (IsCurrencyVariant(v))
        return v.value<Currency>();
    if (IsIntegerVariant(v))
        return Currency(static_cast<qint64>(v.toLongLong()));
    if (IsFloatVariant(v))
        return Currency::FromDouble(v.toDouble());
    if (MetaId(v) == QMetaType::QString)
        return Sysutils::StrToCurr(v.toString());
    AccessError(fieldName, QStringLiteral("Currency"));
}

// Numbers are taken as TDateTime values as they stand, so a caller with a raw currency has to
// refuse it beforehand; TField::AsDateTime does.
TDateTime VariantToDateTime(const QVariant& v, const QString& fieldName)
{
    switch (MetaId(v)) {
    case QMetaType::QDate: return Sysutils::QDateToDateTime(v.toDate());
    case QMetaType::QDateTime: return Sysutils::QDateTimeToDateTime(v.toDateTime());
    case QMetaType::QString: return Sysutils::StrToDateTime(v.toString());
    default: break;
    }
    if (IsFloatVariant(v) || IsIntegerVariant(v))
        return v.toDouble();
    AccessError(fieldName, QStringLiteral("DateTime"));
}

// Numbers are true unless zero, so 0.5 is true. Texts go through StrToBool, and dates and bytes
// are refused.
bool VariantToBool(const QVariant& v, const QString& fieldName)
{
    if (MetaId(v) == QMetaType::Bool)
        return v.toBool();
    if (IsIntegerVariant(v))
        return v.toLongLong() != 0;
    if (IsFloatVariant(v))
        return v.toDouble() != 0.0;
    if (MetaId(v) == QMetaType::QString)
        return Sysutils::StrToBool(v.toString());
    AccessError(fieldName, QStringLiteral("Boolean"));
}

// The row form of a value for a column of `type`; raises EConvertError for a
// text that does not convert.
QVariant ToStored(TFieldType type, int size, const QVariant& v, const QString& fieldName)
{
    if (IsNullVariant(v))
        return QVariant();
    if (MetaId(v) == QMetaType::QString && v.toString().isEmpty())
        return QVariant();
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: {
        QString text = VariantText(v);
        // Too long a text is cut without an error: with size 3, "abcd" is stored as "abc". Size 0
        // means no limit, and a memo is not cut at all.
        if (type == TFieldType::ftString && size > 0 && text.size() > size)
            text.truncate(size);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case TFieldType::ftInteger: {
        const qint64 value = VariantToInt64(v, fieldName);
        // VariantToInt64 works in 64 bits, so a value such as 3000000000 is caught here before the
        // cast to int could change it. A text gets a message that quotes it; other values get one
        // naming the field.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            if (MetaId(v) == QMetaType::QString)
                throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
            throw EConvertError(
                Sysutils::Format(QStringLiteral("Waarde %d valt buiten het bereik van veld '%s'"), {value, fieldName}));
        }
        return QVariant(static_cast<int>(value));
    }
    case TFieldType::ftLargeint:
        return QVariant(static_cast<qlonglong>(VariantToInt64(v, fieldName)));
    case TFieldType::ftFloat:
        return QVariant(VariantToDouble(v, fieldName));
    // Stored as an integer of raw units, which lets amounts be compared, sorted and hashed
    // exactly, without a floating-point step.
    case TFieldType::ftCurrency:
        return QVariant(static_cast<qlonglong>(VariantToCurrency(v, fieldName).Raw()));
    case TFieldType::ftBoolean:
        return QVariant(VariantToBool(v, fieldName));
    case TFieldType::ftDate: {
        QDate date;
        switch (MetaId(v)) {
        case QMetaType::QDate: date = v.toDate(); break;
        case QMetaType::QDateTime: date = v.toDateTime().date(); break;
        case QMetaType::QString: date = Sysutils::StrToQDate(v.toString()); break;
        default: date = Sysutils::DateTimeToQDate(VariantToDateTime(v, fieldName)); break;
        }
        // An invalid date has to become an empty QVariant here, because a QVariant that wraps it
        // would pass for a value in IsNullVariant.
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case TFieldType::ftDateTime: {
        QDateTime dateTime;
        switch (MetaId(v)) {
        case QMetaType::QDateTime: dateTime = v.toDateTime(); break;
        // A bare date becomes midnight of that day. An invalid one leaves dateTime invalid, and
        // the check below then turns it into null.
        case QMetaType::QDate:
            if (v.toDate().isValid())
                dateTime = QDateTime(v.toDate(), QTime(0, 0));
            break;
        default: dateTime = Sysutils::DateTimeToQDateTime(VariantToDateTime(v, fieldName)); break;
        }
        return dateTime.isValid() ? QVariant(dateTime) : QVariant();
    }
    case TFieldType::ftBlob:
        if (MetaId(v) == QMetaType::QByteArray)
            return v.toByteArray().isEmpty() ? QVariant() : v;
        return QVariant(VariantText(v).toLatin1());
    // A column of unknown type keeps the value in whatever type it came; CompareStored has a
    // general comparison for such values.
    case TFieldType::ftUnknown:
        break;
    }
    return v;
}

// A packet value in row form: the packet already carries currencies as raw
// units; anything else is converted as an assignment would.
QVariant PacketToStored(const TPacketField& field, const QVariant& v)
{
    if (IsNullVariant(v))
        return QVariant();
    switch (field.DataType) {
    case TFieldType::ftString:
        if (MetaId(v) == QMetaType::QString) {
            const QString text = v.toString();
            if (text.isEmpty())
                return QVariant();
            if (field.Size > 0 && text.size() > field.Size)
                return QVariant(text.left(field.Size));
            return v;
        }
        break;
    case TFieldType::ftMemo:
        if (MetaId(v) == QMetaType::QString)
            return v.toString().isEmpty() ? QVariant() : v;
        break;
    case TFieldType::ftInteger:
        if (MetaId(v) == QMetaType::Int)
            return v;
        break;
    case TFieldType::ftLargeint:
        if (MetaId(v) == QMetaType::LongLong)
            return v;
        break;
    // An integer is already raw units and is only widened to one integer type. Sent on to ToStored
    // it would be read as an amount instead of as raw units.
    case TFieldType::ftCurrency:
        if (IsIntegerVariant(v))
            return QVariant(static_cast<qlonglong>(v.toLongLong()));
        break;
    case TFieldType::ftFloat:
        if (MetaId(v) == QMetaType::Double)
            return v;
        break;
    case TFieldType::ftBoolean:
        if (MetaId(v) == QMetaType::Bool)
            return v;
        break;
    case TFieldType::ftDate:
        if (MetaId(v) == QMetaType::QDate)
            return v.toDate().isValid() ? v : QVariant();
        break;
    case TFieldType::ftDateTime:
        if (MetaId(v) == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? v : QVariant();
        break;
    default:
        break;
    }
    return ToStored(field.DataType, field.Size, v, field.Name);
}

// What Value() shows of a row value: currencies as a double.
QVariant StoredToValue(TFieldType type, const QVariant& stored)
{
    if (type == TFieldType::ftCurrency && !IsNullVariant(stored))
        return QVariant(Currency::FromRaw(stored.toLongLong()).ToDouble());
    return stored;
}

// Order of two non-null row values of one column.
int CompareStored(TFieldType type, const QVariant& a, const QVariant& b)
{
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: {
        const int r = SortCollator().compare(a.toString(), b.toString());
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftCurrency:
    case TFieldType::ftBoolean: {
        // Currencies compare by raw units and booleans as 0 and 1, so False sorts before True.
        const qint64 x = a.toLongLong();
        const qint64 y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case TFieldType::ftFloat: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case TFieldType::ftDate: {
        const QDate x = a.toDate();
        const QDate y = b.toDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case TFieldType::ftDateTime: {
        const QDateTime x = a.toDateTime();
        const QDateTime y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case TFieldType::ftBlob: {
        const int r = a.toByteArray().compare(b.toByteArray());
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    case TFieldType::ftUnknown:
        break;
    }
    // Used for columns of unknown type. Values that cannot be ordered against each other fall
    // through to 0, as equal ones do.
    const QPartialOrdering r = QVariant::compare(a, b);
    if (r == QPartialOrdering::Less)
        return -1;
    if (r == QPartialOrdering::Greater)
        return 1;
    return 0;
}

// Hash-index keys: integers (and what is stored as one) or texts.
bool IsIntKeyType(TFieldType type)
{
    return type == TFieldType::ftInteger || type == TFieldType::ftLargeint || type == TFieldType::ftCurrency
        || type == TFieldType::ftBoolean || type == TFieldType::ftDate;
}

bool IsIndexableType(TFieldType type)
{
    return IsIntKeyType(type) || IsTextType(type);
}

// Needs a non-null value: a null would yield a number that looks like a real key. IndexAdd,
// IndexRemove, SortOrder and FindRow test for null before they call it.
qint64 IntKey(TFieldType type, const QVariant& stored)
{
    if (type == TFieldType::ftDate)
        return stored.toDate().toJulianDay();
    return stored.toLongLong();
}

// Shared by the datasets of the whole program, hence atomic. It starts at 1, so that no bookmark
// is 0, the value GetBookmark gives for "no row". The bases handed out run 1, 4294967297,
// 8589934593, each leaving room for 2^32 rows.
std::atomic<qint64> gNextSerialBase{1};

qint64 NewSerialBase()
{
    // Each load of data gets its own range of bookmarks, so a bookmark of an
    // earlier load never names a row of a later one.
    return gNextSerialBase.fetch_add(qint64(1) << 32);
}

} // namespace

// --- TField ------------------------------------------------------------------

TField::TField(TDataSet* dataSet, const QString& name, TFieldType type, int size, TFieldKind kind)
    : FDataSet(dataSet), FFieldName(name), FDataType(type), FFieldKind(kind),
      FSize(type == TFieldType::ftString ? size : 0)
{
}

TField::~TField() = default;

QString TField::DisplayLabel() const
{
    return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel;
}

// Falls back in steps: the grid caption, then the display label, then the field name, so a field
// without any setting still has a heading.
QString TField::GridCaption() const
{
    return FGridCaption.isEmpty() ? DisplayLabel() : FGridCaption;
}

// Setting the same caption again sends no event, so code may set it repeatedly without making
// grids lay out anew. The other look setters below work the same way.
void TField::SetGridCaption(const QString& caption)
{
    if (caption == FGridCaption)
        return;
    FGridCaption = caption;
    LookChanged();
}

void TField::LookChanged()
{
    if (FDataSet)
        FDataSet->DataEvent(deLayoutChange);
}

void TField::SetDisplayLabel(const QString& label)
{
    if (label == FDisplayLabel)
        return;
    FDisplayLabel = label;
    LookChanged();
}

void TField::SetDisplayFormat(const QString& format)
{
    if (format == FDisplayFormat)
        return;
    FDisplayFormat = format;
    LookChanged();
}

// Negative widths are brought to 0 before the comparison; -5 on a width of 0 therefore changes
// nothing and sends no event.
void TField::SetDisplayWidth(int characters)
{
    characters = std::max(0, characters);
    if (characters == FDisplayWidth)
        return;
    FDisplayWidth = characters;
    LookChanged();
}

void TField::SetDisplayPixels(int pixels)
{
    pixels = std::max(0, pixels);
    if (pixels == FDisplayPixels)
        return;
    FDisplayPixels = pixels;
    LookChanged();
}

void TField::SetReadOnly(bool value)
{
    if (value == FReadOnly)
        return;
    FReadOnly = value;
    LookChanged();
}

void TField::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    LookChanged();
}

// Stores the names without checking them. TDataSet::FieldStored resolves them at each read, so a
// wrong name shows up as an exception when the field is read, not here. The lookup dataset has to
// stay alive as long as the field is read.
void TField::SetLookup(const QString& keyFields, TDataSet* lookupDataSet, const QString& lookupKeyFields,
                       const QString& lookupResultField)
{
    FKeyFields = keyFields;
    FLookupDataSet = lookupDataSet;
    FLookupKeyFields = lookupKeyFields;
    FLookupResultField = lookupResultField;
}

bool TField::IsNull() const
{
    return IsNullVariant(FDataSet->FieldStored(this));
}

void TField::Clear()
{
    Store(QVariant());
}

QVariant TField::Value() const
{
    return StoredToValue(FDataType, FDataSet->FieldStored(this));
}

// Conversion comes first, so a text that does not convert raises its error before the edit buffer
// is touched.
void TField::SetValue(const QVariant& value)
{
    Store(ToStored(FDataType, FSize, value, DisplayName()));
}

// Setters and Clear all end here, so the checks on edit state and read-only in SetFieldStored hold
// for every way of writing a field.
void TField::Store(const QVariant& stored)
{
    FDataSet->SetFieldStored(this, stored);
}

QString TField::AsString() const
{
    const QVariant v = FDataSet->FieldStored(this);
    if (IsNullVariant(v))
        return QString();
    switch (FDataType) {
    // The row holds raw units; VariantText would print them as a plain whole number.
    case TFieldType::ftCurrency: return Sysutils::CurrToStr(Currency::FromRaw(v.toLongLong()));
    case TFieldType::ftDate: return Sysutils::DateToStr(Sysutils::QDateToDateTime(v.toDate()));
    default: return VariantText(v);
    }
}

void TField::SetAsString(const QString& value)
{
    SetValue(QVariant(value));
}

// Null reads as 0, so a caller that must tell null from zero asks IsNull. A currency is unwrapped
// and rounded here, since VariantToInt64 would return its raw units.
qint64 TField::AsLargeInt() const
{
    const QVariant v = FDataSet->FieldStored(this);
    if (IsNullVariant(v))
        return 0;
    switch (FDataType) {
    case TFieldType::ftCurrency: return CurrencyRounding::Round(Currency::FromRaw(v.toLongLong()));
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
    case TFieldType::ftBlob: AccessError(DisplayName(), QStringLiteral("Integer"));
    default: return VariantToInt64(v, DisplayName());
    }
}

int TField::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}

void TField::SetAsInteger(int value)
{
    SetValue(QVariant(value));
}

void TField::SetAsLargeInt(qint64 value)
{
    SetValue(QVariant(static_cast<qlonglong>(value)));
}

// Dates give their TDateTime number, and texts are parsed and may raise a conversion error. Null
// gives 0.0.
double TField::AsFloat() const
{
    const QVariant v = FDataSet->FieldStored(this);
    if (IsNullVariant(v))
        return 0.0;
    switch (FDataType) {
    case TFieldType::ftCurrency: return Currency::FromRaw(v.toLongLong()).ToDouble();
    case TFieldType::ftBoolean:
    case TFieldType::ftBlob: AccessError(DisplayName(), QStringLiteral("Float"));
    default: return VariantToDouble(v, DisplayName());
    }
}

void TField::SetAsFloat(double value)
{
    SetValue(QVariant(value));
}

Currency TField::AsCurrency() const
{
    const QVariant v = FDataSet->FieldStored(this);
    if (IsNullVariant(v))
        return Currency();
    switch (FDataType) {
    case TFieldType::ftCurrency: return Currency::FromRaw(v.toLongLong());
    case TFieldType::ftBoolean:
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
    case TFieldType::ftBlob: AccessError(DisplayName(), QStringLiteral("Currency"));
    default: return VariantToCurrency(v, DisplayName());
    }
}

// The value travels as a Currency inside the QVariant, so ToStored takes its raw units directly
// and no double comes in between.
void TField::SetAsCurrency(Currency value)
{
    SetValue(QVariant::fromValue(value));
}

TDateTime TField::AsDateTime() const
{
    const QVariant v = FDataSet->FieldStored(this);
    if (IsNullVariant(v))
        return 0.0;
    switch (FDataType) {
    case TFieldType::ftBoolean:
    case TFieldType::ftBlob:
    // Has to be refused here: its raw units are an integer, which VariantToDateTime would accept
    // as a day number.
    case TFieldType::ftCurrency: AccessError(DisplayName(), QStringLiteral("DateTime"));
    default: return VariantToDateTime(v, DisplayName());
    }
}

// Brings the value into the column's own kind before SetValue, so a date column drops the time and
// a text column gets readable text. Without the text branch a string column would receive the bare
// number.
void TField::SetAsDateTime(TDateTime value)
{
    if (FDataType == TFieldType::ftDate)
        SetValue(QVariant(Sysutils::DateTimeToQDate(value)));
    else if (FDataType == TFieldType::ftDateTime)
        SetValue(QVariant(Sysutils::DateTimeToQDateTime(value)));
    else if (IsTextType(FDataType))
        SetValue(QVariant(Sysutils::DateTimeToStr(value)));
    else
        SetValue(QVariant(value));
}

// Null gives an invalid QDate. Text is parsed as a date alone, not as a date with time; the kinds
// not listed go through AsDateTime with its refusals.
QDate TField::AsDate() const
{
    const QVariant v = FDataSet->FieldStored(this);
    if (IsNullVariant(v))
        return QDate();
    switch (FDataType) {
    case TFieldType::ftDate: return v.toDate();
    case TFieldType::ftDateTime: return v.toDateTime().date();
    case TFieldType::ftString:
    case TFieldType::ftMemo: return Sysutils::StrToQDate(v.toString());
    default: return Sysutils::DateTimeToQDate(AsDateTime());
    }
}

// An invalid date clears the field, for text columns as well as for the others.
void TField::SetAsDate(const QDate& value)
{
    if (IsTextType(FDataType))
        SetValue(value.isValid() ? QVariant(Sysutils::DateToStr(Sysutils::QDateToDateTime(value))) : QVariant());
    else
        SetValue(value.isValid() ? QVariant(value) : QVariant());
}

// A currency needs no unwrapping here, as its raw units are zero exactly when the amount is.
bool TField::AsBoolean() const
{
    const QVariant v = FDataSet->FieldStored(this);
    if (IsNullVariant(v))
        return false;
    switch (FDataType) {
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
    case TFieldType::ftBlob: AccessError(DisplayName(), QStringLiteral("Boolean"));
    default: return VariantToBool(v, DisplayName());
    }
}

void TField::SetAsBoolean(bool value)
{
    if (IsTextType(FDataType))
        SetValue(QVariant(BoolText(value)));
    else
        SetValue(QVariant(value));
}

QByteArray TField::AsBytes() const
{
    const QVariant v = FDataSet->FieldStored(this);
    if (IsNullVariant(v))
        return QByteArray();
    if (FDataType == TFieldType::ftBlob)
        return v.toByteArray();
    // Latin-1 keeps one byte per character; SetAsBytes reads text columns back the same way, so
    // byte values 0 to 255 come out as they went in.
    return AsString().toLatin1();
}

void TField::SetAsBytes(const QByteArray& value)
{
    if (FDataType == TFieldType::ftBlob)
        SetValue(value.isEmpty() ? QVariant() : QVariant(value));
    else
        SetValue(QVariant(QString::fromLatin1(value)));
}

// With display true the display format applies; with false the result is the plain text meant for
// editing, which SetAsString can read. Null gives an empty text in both cases, without looking at
// the format.
QString TField::DefaultText(bool display) const
{
    const QVariant v = FDataSet->FieldStored(this);
    if (IsNullVariant(v))
        return QString();
    // A yes/no field reads in words: its display format's "yes;no" pair, or
    // "Ja" and "Neen". Its text for editing stays True/False, which is what
    // it takes back.
    if (display && FDataType == TFieldType::ftBoolean) {
        // A format "Open;Dicht" splits into two words and is used. An empty format, or one without
        // a semicolon, splits into one part and falls back to the default words.
        const QStringList words = FDisplayFormat.split(QLatin1Char(';'));
        if (words.size() == 2)
            return v.toBool() ? words.at(0) : words.at(1);
        return v.toBool() ? QStringLiteral("Ja") : QStringLiteral("Neen");
    }
    if (display && !FDisplayFormat.isEmpty()) {
        switch (FDataType) {
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
        case TFieldType::ftFloat:
            return Sysutils::FormatFloat(FDisplayFormat, v.toDouble());
        case TFieldType::ftCurrency:
            return Sysutils::FormatCurr(FDisplayFormat, Currency::FromRaw(v.toLongLong()));
        case TFieldType::ftDate:
            return Sysutils::FormatDateTime(FDisplayFormat, v.toDate());
        case TFieldType::ftDateTime:
            return Sysutils::FormatDateTime(FDisplayFormat, v.toDateTime());
        default:
            break;
        }
    }
    return AsString();
}

// The handler receives the default text and may replace it, so one that leaves it alone keeps the
// normal display. The cast is needed because a handler takes a non-const field.
QString TField::DisplayText() const
{
    QString text = DefaultText(true);
    if (OnGetText)
        OnGetText(const_cast<TField&>(*this), text, true);
    return text;
}

QString TField::Text() const
{
    QString text = DefaultText(false);
    if (OnGetText)
        OnGetText(const_cast<TField&>(*this), text, false);
    return text;
}

// A handler takes over completely: nothing is stored unless it assigns the field itself.
void TField::SetText(const QString& text)
{
    if (OnSetText)
        OnSetText(*this, text);
    else
        SetAsString(text);
}

// The value as loaded, before the logged changes and not merely before the current edit. An
// inserted row has none and gives null.
QVariant TField::OldValue() const
{
    return StoredToValue(FDataType, FDataSet->FieldOldStored(this));
}

// The place in the field list, which for a data field equals its column in a row, as BindFields
// puts data fields first. Filters are prepared with this number.
int TField::Index() const
{
    for (int i = 0; i < FDataSet->FieldCount(); ++i) {
        if (FDataSet->Fields(i) == this)
            return i;
    }
    return -1;
}

// --- TFieldDefs ----------------------------------------------------------------

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType type, int size, bool required)
{
    // Names are compared without case, here as in TDataSet::FindField, so "Naam" and "NAAM" count
    // as the same column.
    if (IndexOf(name) >= 0)
        DatabaseErrorFmt(QStringLiteral("Dubbele veldnaam '%s'"), name);
    TFieldDef def;
    def.Name = name;
    def.DataType = type;
    def.Size = size;
    def.Required = required;
    FItems.append(def);
    // The reference points into the list and may go bad when a later Add makes it grow.
    // AssignPacket sets its flags through it before adding the next one.
    return FItems.last();
}

int TFieldDefs::IndexOf(const QString& name) const
{
    for (int i = 0; i < FItems.size(); ++i) {
        if (FItems.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TFieldDef* TFieldDefs::Find(const QString& name)
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &FItems[i];
}

// --- TDataSet: private data ----------------------------------------------------

namespace {

// One record with the change pending on it. Values has an entry for each data field, at the place
// its slot gives, also when the entry is null.
struct TRow
{
    QVariantList Values;
    // The values as read, kept once a read row is modified (or deleted after
    // a modification); empty otherwise, when Values are still those.
    QVariantList Original;
    // When the pending change was first made: the delta keeps that order.
    quint64 ChangeSeq = 0;
    TUpdateStatus Status = usUnmodified;
    // Not deleted. A row that is not live and not usDeleted is gone for good
    // (an insert deleted again, or a delete already merged).
    bool Live = true;
};

// Finds rows by the exact value of one column; the column's type decides which of the two maps is
// used. Nulls are not entered. Deleted and filtered-out rows stay listed, so a reader has to check
// ViewPos before it uses a row number.
struct THashIndex
{
    QHash<qint64, std::vector<int>> Ints;
    QHash<QString, std::vector<int>> Texts;
};

struct TSortKey
{
    int Slot;
    TFieldType Type;
    bool Descending;
};

} // namespace

// Natural, Order and View hold row numbers, whereas Pass and ViewPos have an entry per row and
// must grow along with Rows. With rows 0, 1, 2 and row 1 filtered out, View is {0, 2} and ViewPos
// is {0, -1, 1}; a cursor of 1 then stands on row 2.
struct TDataSet::TPrivate
{
    std::vector<std::unique_ptr<TField>> Fields;
    QHash<QString, TField*> ByName; // upper-case names
    // The first DataFieldCount entries of Fields are the data fields, in column order. Calculated
    // fields number their slots from 0 on their own, into the calculated lists.
    int DataFieldCount = 0;
    int CalcSlotCount = 0;
    bool HasCalcFields = false;

    // Rows of the current load, never moved or removed until the next load.
    bool HasData = false;
    std::vector<TRow> Rows;
    // A bookmark is this base plus the row number. It stays good while rows are sorted, filtered
    // or deleted, because row numbers do not change within a load.
    qint64 SerialBase = NewSerialBase();
    // Live rows in their natural order, in sorted order (only while an index
    // is set), and the visible rows; ViewPos maps a row to its place in
    // View (-1: not visible). Pass says whether a row passes range and filter.
    std::vector<int> Natural;
    std::vector<int> Order;
    std::vector<int> View;
    std::vector<int> ViewPos;
    std::vector<char> Pass;
    std::vector<TSortKey> Sort;

    // Cursor: a place in View; -1 without rows.
    int Cur = -1;
    // These flags record that a move ran into an end; they are not derived from Cur. Standing on
    // the last row after Next leaves Eof false, and the following Next, which finds no row, sets
    // it.
    bool Bof = true;
    bool Eof = true;

    // Edit buffer
    bool Editing = false;
    bool Modified = false;
    bool Appending = false;
    // The record being edited. The row itself stays as it was until Post, so Cancel only has to
    // drop this copy.
    QVariantList Buffer;
    int EditRow = -1;       // dsEdit: the row edited
    int InsertBefore = -1;  // dsInsert: the row the new one goes before (-1: the end)

    // Calculated values of the current record, and of a row looked at
    // temporarily (filters, searches).
    QVariantList CurCalc;
    // Has to be cleared whenever the cursor moves or the buffer changes, or calculated fields
    // would still show the earlier record.
    bool CurCalcValid = false;
    int TempRow = -1;
    QVariantList TempCalc;
    bool TempCalcValid = false;

    // Numbers the changes in the order they are made; GetDelta sorts by it.
    quint64 NextChangeSeq = 1;
    // The number of rows with a pending change, kept by hand. A method that moves a row's Status
    // into or out of usUnmodified must adjust it along with the status.
    int ChangeCount = 0;

    std::unique_ptr<TFilterExpression> FilterExpr;
    // Tells whether the names in the filter have been turned into field places. Those places shift
    // when the fields are bound anew, so BindFields clears it.
    bool FilterPrepared = false;
    // Set when the filter names data fields only, which lets RowPasses evaluate a row's values
    // directly, without making the row current.
    bool FilterDataOnly = false;

    bool RangeActive = false;
    std::vector<std::pair<int, QVariant>> Range; // slot, row-form value

    // By column slot. An index is made at the first search on its column and then kept up to date
    // by IndexesRowChanged.
    std::map<int, THashIndex> Indexes;
    // Sources are not owned; a source takes itself out when it goes or shows another dataset.
    QList<TDataSource*> Sources;

    const std::vector<int>& OrderRef() const { return Sort.empty() ? Natural : Order; }
};

// Looks at one row as if it were current, for filters and searches.
class TDataSet::TTempRowScope
{
public:
    // Saves what was there before, so scopes can nest, as when a filter reads a field that starts
    // another search in this dataset. A state of dsInactive means the current state is kept.
    // FState is written directly, since SetState would send events for each row looked at.
    TTempRowScope(TDataSet& ds, int row, TDataSetState state)
        : FDs(ds), FRow(ds.d->TempRow), FCalc(std::move(ds.d->TempCalc)), FValid(ds.d->TempCalcValid),
          FState(ds.FState)
    {
        ds.d->TempRow = row;
        ds.d->TempCalc.clear();
        ds.d->TempCalcValid = false;
        if (state != dsInactive)
            ds.FState = state;
    }
    // Restoring in the destructor puts row, calculated values and state back also when a handler
    // throws.
    ~TTempRowScope()
    {
        FDs.d->TempRow = FRow;
        FDs.d->TempCalc = std::move(FCalc);
        FDs.d->TempCalcValid = FValid;
        FDs.FState = FState;
    }
    TTempRowScope(const TTempRowScope&) = delete;
    TTempRowScope& operator=(const TTempRowScope&) = delete;

private:
    TDataSet& FDs;
    int FRow;
    QVariantList FCalc;
    bool FValid;
    TDataSetState FState;
};

// --- TDataSet: structure -----------------------------------------------------

TDataSet::TDataSet() : d(std::make_unique<TPrivate>()) {}

TDataSet::~TDataSet()
{
    // The sources stay; what shows them drops the fields of this dataset.
    const QList<TDataSource*> sources = d->Sources;
    for (TDataSource* source : sources) {
        source->FDataSet = nullptr;
        source->DataSetGone();
    }
    if (FMasterSource)
        FMasterSource->RemoveDetail(this);
}

int TDataSet::FieldCount() const
{
    return static_cast<int>(d->Fields.size());
}

TField* TDataSet::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EDatabaseError(Sysutils::Format(QStringLiteral("Veldindex %d buiten bereik"), {index}));
    return d->Fields[static_cast<size_t>(index)].get();
}

// Upper-casing makes the search independent of case. It gives null for an unknown name, where
// FieldByName raises an error.
TField* TDataSet::FindField(const QString& name) const
{
    return d->ByName.value(name.toUpper(), nullptr);
}

TField* TDataSet::FieldByName(const QString& name) const
{
    TField* field = FindField(name);
    if (!field)
        DatabaseErrorFmt(kFieldNotFound, name);
    return field;
}

QList<TField*> TDataSet::GetFieldList(const QString& names) const
{
    QList<TField*> out;
    for (const QString& name : SplitNames(names))
        out << FieldByName(name);
    return out;
}

// The name is checked against FieldDefs too, as columns defined before the first opening have no
// field objects yet. The dataset owns the returned field and keeps it across reopening.
TField* TDataSet::AddCalcField(const QString& name, TFieldType type, int size)
{
    if (Active())
        DatabaseError(QStringLiteral("Velden kunnen alleen toegevoegd worden aan een gesloten dataset"));
    if (FindField(name) || FFieldDefs.IndexOf(name) >= 0)
        DatabaseErrorFmt(QStringLiteral("Dubbele veldnaam '%s'"), name);
    auto field = std::unique_ptr<TField>(new TField(this, name, type, size, TFieldKind::fkCalculated));
    field->FInUpdate = false;
    TField* raw = field.get();
    d->Fields.push_back(std::move(field));
    BindFields();
    return raw;
}

TField* TDataSet::AddLookupField(const QString& name, TFieldType type, int size, const QString& keyFields,
                                 TDataSet* lookupDataSet, const QString& lookupKeyFields,
                                 const QString& lookupResultField)
{
    if (Active())
        DatabaseError(QStringLiteral("Velden kunnen alleen toegevoegd worden aan een gesloten dataset"));
    if (FindField(name) || FFieldDefs.IndexOf(name) >= 0)
        DatabaseErrorFmt(QStringLiteral("Dubbele veldnaam '%s'"), name);
    auto field = std::unique_ptr<TField>(new TField(this, name, type, size, TFieldKind::fkLookup));
    field->FInUpdate = false;
    field->SetLookup(keyFields, lookupDataSet, lookupKeyFields, lookupResultField);
    TField* raw = field.get();
    d->Fields.push_back(std::move(field));
    BindFields();
    return raw;
}

// Puts the data fields first, in FieldDefs order, and the calculated and lookup fields after them.
// ToPacket, GetDelta and the direct filter path rely on place i being column i. A data field that
// FieldDefs no longer names is destroyed here, and pointers to it go bad.
void TDataSet::BindFields()
{
    // Data fields follow FieldDefs; an existing field object of the same name
    // is kept (with its events and settings) so pointers held by callers
    // stay good across reopening.
    std::vector<std::unique_ptr<TField>> old = std::move(d->Fields);
    std::vector<std::unique_ptr<TField>> fields;
    for (int i = 0; i < FFieldDefs.Count(); ++i) {
        const TFieldDef& def = FFieldDefs.Items(i);
        std::unique_ptr<TField> field;
        for (auto& candidate : old) {
            if (candidate && candidate->FFieldKind == TFieldKind::fkData
                && candidate->FFieldName.compare(def.Name, Qt::CaseInsensitive) == 0) {
                field = std::move(candidate);
                break;
            }
        }
        if (!field)
            field.reset(new TField(this, def.Name, def.DataType, def.Size, TFieldKind::fkData));
        // A kept field takes type, size and flags from the new definition, since a reload may
        // describe the column differently. Label, format and events remain.
        field->FFieldName = def.Name;
        field->FDataType = def.DataType;
        field->FSize = def.DataType == TFieldType::ftString ? def.Size : 0;
        field->FRequired = def.Required;
        field->FInKey = def.InKey;
        field->FInUpdate = !def.ReadOnly;
        field->FSlot = i;
        fields.push_back(std::move(field));
    }
    d->DataFieldCount = FFieldDefs.Count();
    int calcSlot = 0;
    d->HasCalcFields = false;
    for (auto& candidate : old) {
        if (candidate && candidate->FFieldKind != TFieldKind::fkData) {
            // Lookup fields get no slot, because their value is searched at each read and not
            // stored.
            if (candidate->FFieldKind == TFieldKind::fkCalculated) {
                candidate->FSlot = calcSlot++;
                d->HasCalcFields = true;
            }
            fields.push_back(std::move(candidate));
        }
    }
    d->CalcSlotCount = calcSlot;
    d->Fields = std::move(fields);
    d->ByName.clear();
    for (auto& field : d->Fields)
        d->ByName.insert(field->FFieldName.toUpper(), field.get());
    d->CurCalcValid = false;
    d->FilterPrepared = false;
}

// Before fields exist the key flags are read from the definitions, so the key can be asked for on
// a dataset that was never opened.
QString TDataSet::KeyFields() const
{
    QStringList names;
    if (!d->Fields.empty()) {
        for (const auto& field : d->Fields) {
            if (field->FFieldKind == TFieldKind::fkData && field->FInKey)
                names << field->FFieldName;
        }
    } else {
        for (const TFieldDef& def : FFieldDefs.List()) {
            if (def.InKey)
                names << def.Name;
        }
    }
    return names.join(QLatin1Char(';'));
}

void TDataSet::SetKeyFields(const QString& names)
{
    const QStringList list = SplitNames(names);
    auto listed = [&](const QString& name) {
        return std::any_of(list.begin(), list.end(),
                           [&](const QString& n) { return n.compare(name, Qt::CaseInsensitive) == 0; });
    };
    // Checks all names before a flag changes, so an unknown name leaves the key as it was.
    for (const QString& name : list) {
        if (FFieldDefs.IndexOf(name) < 0 && !FindField(name))
            DatabaseErrorFmt(kFieldNotFound, name);
    }
    // Flags go to definitions and field objects alike: the fields serve the open dataset, and the
    // definitions pass the key on at the next BindFields. Columns not listed lose their flag, so
    // an empty text removes the key.
    for (int i = 0; i < FFieldDefs.Count(); ++i)
        FFieldDefs.Items(i).InKey = listed(FFieldDefs.Items(i).Name);
    for (auto& field : d->Fields) {
        if (field->FFieldKind == TFieldKind::fkData)
            field->FInKey = listed(field->FFieldName);
    }
}

// --- TDataSet: value access ----------------------------------------------------

const QVariantList* TDataSet::ActiveValues() const
{
    // The row looked at temporarily comes before the edit buffer. PostEdit runs the filter while
    // the dataset is still in edit, and the filter then has to see the row under test. Without a
    // record the result is null.
    if (d->TempRow >= 0)
        return &d->Rows[static_cast<size_t>(d->TempRow)].Values;
    if (d->Editing)
        return &d->Buffer;
    if (d->Cur >= 0 && d->Cur < static_cast<int>(d->View.size()))
        return &d->Rows[static_cast<size_t>(d->View[static_cast<size_t>(d->Cur)])].Values;
    return nullptr;
}

QVariantList* TDataSet::ActiveCalc() const
{
    if (!ActiveValues())
        return nullptr;
    QVariantList& calc = d->TempRow >= 0 ? d->TempCalc : d->CurCalc;
    bool& valid = d->TempRow >= 0 ? d->TempCalcValid : d->CurCalcValid;
    if (!valid) {
        // Marked valid before the handler runs, so that a calculated field read inside the handler
        // returns the list as filled so far and does not start the calculation again.
        valid = true;
        calc = QVariantList(d->CalcSlotCount);
        if (OnCalcFields && d->HasCalcFields && FState != dsCalcFields) {
            auto* self = const_cast<TDataSet*>(this);
            const TDataSetState saved = FState;
            // Set without SetState, so that merely reading a field sends no events. In this state
            // SetFieldStored accepts calculated fields and refuses all others.
            self->FState = dsCalcFields;
            try {
                self->OnCalcFields(*self);
            } catch (...) {
                self->FState = saved;
                throw;
            }
            self->FState = saved;
        }
    }
    return &calc;
}

QVariant TDataSet::FieldStored(const TField* field) const
{
    switch (field->FFieldKind) {
    case TFieldKind::fkData: {
        const QVariantList* values = ActiveValues();
        // No current record, or a row without this column, reads as null instead of raising an
        // error.
        if (!values || field->FSlot < 0 || field->FSlot >= values->size())
            return QVariant();
        return values->at(field->FSlot);
    }
    case TFieldKind::fkCalculated: {
        const QVariantList* calc = ActiveCalc();
        if (!calc || field->FSlot < 0 || field->FSlot >= calc->size())
            return QVariant();
        return calc->at(field->FSlot);
    }
    // The search runs at each read, by FindRow in the lookup dataset, whose cursor does not move.
    // A missing or closed lookup dataset, or one null key, gives null without a search.
    case TFieldKind::fkLookup: {
        TDataSet* lookup = field->FLookupDataSet;
        if (!lookup || !lookup->Active() || !ActiveValues())
            return QVariant();
        QVariantList keys;
        for (TField* key : GetFieldList(field->FKeyFields)) {
            const QVariant v = key->Value();
            if (IsNullVariant(v))
                return QVariant();
            keys << v;
        }
        const QVariant result = lookup->Lookup(field->FLookupKeyFields, keys, field->FLookupResultField);
        // The result comes in the form Value gives, a currency as a double, and is brought to the
        // row form of this field's own type and size.
        return ToStored(field->FDataType, field->FSize, result, field->DisplayName());
    }
    }
    return QVariant();
}

// Picks the row by the same precedence as ActiveValues but reads it from Rows, not from the
// buffer. For a record in edit this gives what was loaded, even after several posts.
QVariant TDataSet::FieldOldStored(const TField* field) const
{
    if (field->FFieldKind != TFieldKind::fkData)
        return QVariant();
    int row = -1;
    if (d->TempRow >= 0)
        row = d->TempRow;
    else if (d->Editing)
        row = FState == dsInsert ? -1 : d->EditRow;
    else if (d->Cur >= 0 && d->Cur < static_cast<int>(d->View.size()))
        row = d->View[static_cast<size_t>(d->Cur)];
    if (row < 0)
        return QVariant();
    const TRow& r = d->Rows[static_cast<size_t>(row)];
    if (r.Status == usInserted)
        return QVariant();
    const QVariantList& values = r.Original.isEmpty() ? r.Values : r.Original;
    return values.value(field->FSlot);
}

void TDataSet::SetFieldStored(TField* field, QVariant stored)
{
    // A calculation may run in any state, also while browsing, so it is handled before the test
    // for edit mode. The value goes to the list of whichever record is being calculated.
    if (FState == dsCalcFields) {
        if (field->FFieldKind != TFieldKind::fkCalculated)
            DatabaseError(kNotEditing);
        QVariantList* calc = d->TempRow >= 0 ? &d->TempCalc : &d->CurCalc;
        if (field->FSlot >= 0 && field->FSlot < calc->size())
            (*calc)[field->FSlot] = std::move(stored);
        return;
    }
    // While another row is looked at temporarily, the buffer belongs to a different record; a
    // filter handler must not write to it.
    if (!d->Editing || d->TempRow >= 0)
        DatabaseError(kNotEditing);
    if (field->FReadOnly || field->FFieldKind == TFieldKind::fkLookup)
        DatabaseErrorFmt(kFieldReadOnly, field->DisplayName());
    if (field->FFieldKind == TFieldKind::fkCalculated) {
        QVariantList* calc = ActiveCalc();
        if (calc && field->FSlot >= 0 && field->FSlot < calc->size())
            (*calc)[field->FSlot] = std::move(stored);
    } else {
        // The new value is in the buffer before OnValidate runs, so the handler sees it through
        // the field. If the handler throws, the previous value goes back and neither Modified nor
        // OnChange is reached.
        QVariant& slot = d->Buffer[field->FSlot];
        QVariant previous = std::move(slot);
        slot = std::move(stored);
        if (field->OnValidate) {
            try {
                field->OnValidate(*field);
            } catch (...) {
                d->Buffer[field->FSlot] = std::move(previous);
                throw;
            }
        }
        d->Modified = true;
        // Calculated values may depend on the changed field, so the next read works them out
        // again. A calculated value assigned by hand during the edit is lost at that point.
        d->CurCalcValid = false;
    }
    // Runs once the value is stored, so a handler can read it and may set other fields, each of
    // which goes through this method again.
    if (field->OnChange)
        field->OnChange(*field);
    DataEvent(deFieldChange, field);
}

// --- TDataSet: view ------------------------------------------------------------

bool TDataSet::RowPasses(int row) const
{
    const TRow& r = d->Rows[static_cast<size_t>(row)];
    // Null on either side fails the row, so a master whose linked field is null shows no detail
    // rows. Texts must be equal including case.
    if (d->RangeActive) {
        for (const auto& [slot, value] : d->Range) {
            const QVariant& v = r.Values.at(slot);
            if (IsNullVariant(value) || IsNullVariant(v) || v != value)
                return false;
        }
    }
    if (!FFiltered)
        return true;
    if (!d->FilterExpr && !OnFilterRecord)
        return true;
    auto* self = const_cast<TDataSet*>(this);
    if (d->FilterExpr && d->FilterDataOnly && !OnFilterRecord) {
        // Data fields come first in Fields, so their indexes are the row's
        // columns; the evaluator reads currencies in their raw row form.
        return d->FilterExpr->Evaluate(r.Values, FFilterOptions);
    }
    // Needed for calculated and lookup fields and for handlers, which all read through the
    // dataset: the scope makes this row current for them and puts it in the dsFilter state.
    TTempRowScope scope(*self, row, dsFilter);
    if (d->FilterExpr && !d->FilterExpr->IsEmpty()) {
        const bool accepted = d->FilterExpr->Evaluate(
            [self](int index) -> QVariant {
                if (index < 0 || index >= self->FieldCount())
                    return QVariant();
                const TField* field = self->d->Fields[static_cast<size_t>(index)].get();
                return StoredToValue(field->FDataType, self->FieldStored(field));
            },
            FFilterOptions);
        if (!accepted)
            return false;
    }
    // Asked only of rows the expression let through; both have to accept a row.
    if (OnFilterRecord) {
        bool accept = true;
        self->OnFilterRecord(*self, accept);
        if (!accept)
            return false;
    }
    return true;
}

// Turns the names in the filter into field places once, until BindFields or SetFilter asks for it
// again. If Prepare throws, FilterPrepared stays false and the next use tries again.
void TDataSet::PrepareFilter()
{
    if (!d->FilterExpr || d->FilterPrepared)
        return;
    d->FilterExpr->Prepare(
        [this](const QString& name) {
            const TField* field = FindField(name);
            return field ? field->Index() : -1;
        },
        [this](int index) { return Fields(index)->DataType(); });
    d->FilterPrepared = true;
    d->FilterDataOnly = true;
    for (const QString& name : d->FilterExpr->FieldNames()) {
        const TField* field = FindField(name);
        if (!field || field->FFieldKind != TFieldKind::fkData)
            d->FilterDataOnly = false;
    }
}

// Runs range and filter over the rows that are not deleted; deleted ones keep the 0 they are given
// first. This is the costly part of a view change, so a new sort order skips it.
void TDataSet::RecomputePass()
{
    if (FFiltered)
        PrepareFilter();
    d->Pass.assign(d->Rows.size(), 0);
    for (int row : d->Natural)
        d->Pass[static_cast<size_t>(row)] = RowPasses(row) ? 1 : 0;
}

namespace {

// One sort field's values for every row to sort, made once so that the
// comparisons of the sort touch plain numbers and collation keys only.
struct TSortColumn
{
    // Says which value list is filled. That list runs parallel to Null and has a filler for null
    // values, so that place i means the same row in both.
    enum Kind { Int, Float, Text, Other } KeyKind = Other;
    bool Descending = false;
    TFieldType Type = TFieldType::ftUnknown;
    std::vector<char> Null;
    std::vector<qint64> Ints;
    std::vector<double> Floats;
    // Collation keys of the distinct texts (names repeat a lot), by number.
    std::vector<QCollatorSortKey> TextKeys;
    // A number into TextKeys for each row, -1 for null. The texts Jan, Piet, Jan give 0, 1, 0 and
    // two keys.
    std::vector<int> Texts;
    // Pointers into the rows themselves, good only as long as Rows does not change during the
    // sort.
    std::vector<const QVariant*> Values;
};

} // namespace

void TDataSet::SortOrder()
{
    // Starting from the natural order makes the stable sort keep rows with equal keys in that
    // order, whatever order was set before.
    d->Order = d->Natural;
    if (d->Sort.empty())
        return;
    const size_t n = d->Order.size();
    const QCollator& collator = SortCollator();
    std::vector<TSortColumn> columns(d->Sort.size());
    QHash<QString, int> textNumbers;
    for (size_t k = 0; k < d->Sort.size(); ++k) {
        textNumbers.clear();
        const TSortKey& key = d->Sort[k];
        TSortColumn& c = columns[k];
        c.Descending = key.Descending;
        c.Type = key.Type;
        if (IsTextType(key.Type))
            c.KeyKind = TSortColumn::Text;
        else if (IsIntKeyType(key.Type) || key.Type == TFieldType::ftDateTime)
            c.KeyKind = TSortColumn::Int;
        else if (key.Type == TFieldType::ftFloat)
            c.KeyKind = TSortColumn::Float;
        c.Null.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const QVariant& v = d->Rows[static_cast<size_t>(d->Order[i])].Values.at(key.Slot);
            const bool null = IsNullVariant(v);
            c.Null[i] = null ? 1 : 0;
            switch (c.KeyKind) {
            case TSortColumn::Int:
                c.Ints.push_back(null ? 0
                                      : (key.Type == TFieldType::ftDateTime ? v.toDateTime().toMSecsSinceEpoch()
                                                                            : IntKey(key.Type, v)));
                break;
            case TSortColumn::Float:
                c.Floats.push_back(null ? 0.0 : v.toDouble());
                break;
            case TSortColumn::Text: {
                if (null) {
                    c.Texts.push_back(-1);
                    break;
                }
                const QString text = v.toString();
                // Making a collation key is the expensive step, so a repeated text gets the number
                // of its first occurrence.
                auto it = textNumbers.constFind(text);
                if (it == textNumbers.cend()) {
                    it = textNumbers.insert(text, static_cast<int>(c.TextKeys.size()));
                    c.TextKeys.push_back(collator.sortKey(text));
                }
                c.Texts.push_back(it.value());
                break;
            }
            case TSortColumn::Other:
                c.Values.push_back(&v);
                break;
            }
        }
    }
    // Sorts places, not row numbers, because the prepared columns are indexed by place. With Order
    // {4, 7, 9} and a result of {2, 0, 1} the sorted rows are {9, 4, 7}.
    std::vector<int> perm(n);
    for (size_t i = 0; i < n; ++i)
        perm[i] = static_cast<int>(i);
    std::stable_sort(perm.begin(), perm.end(), [&columns](int ia, int ib) {
        const auto a = static_cast<size_t>(ia);
        const auto b = static_cast<size_t>(ib);
        for (const TSortColumn& c : columns) {
            int r;
            if (c.Null[a] || c.Null[b]) {
                // Null comes before any value: null against a value gives 0 - 1 = -1, and two
                // nulls give 0, which leaves the choice to the next key. Descending turns this
                // round too, so nulls then come last.
                r = (c.Null[a] ? 0 : 1) - (c.Null[b] ? 0 : 1);
            } else {
                switch (c.KeyKind) {
                case TSortColumn::Int: r = c.Ints[a] < c.Ints[b] ? -1 : (c.Ints[a] > c.Ints[b] ? 1 : 0); break;
                case TSortColumn::Float:
                    r = c.Floats[a] < c.Floats[b] ? -1 : (c.Floats[a] > c.Floats[b] ? 1 : 0);
                    break;
                case TSortColumn::Text:
                    // The same number means the same text, which saves a comparison of keys.
                    // Different numbers can still compare as equal, for instance when only the
                    // case differs.
                    r = c.Texts[a] == c.Texts[b]
                            ? 0
                            : c.TextKeys[static_cast<size_t>(c.Texts[a])].compare(
                                  c.TextKeys[static_cast<size_t>(c.Texts[b])]);
                    break;
                default: r = CompareStored(c.Type, *c.Values[a], *c.Values[b]); break;
                }
            }
            if (r != 0)
                return c.Descending ? r > 0 : r < 0;
        }
        return false;
    });
    std::vector<int> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = d->Order[static_cast<size_t>(perm[i])];
    d->Order = std::move(sorted);
}

// Must give the same order as the comparison in SortOrder, nulls and descending keys included, as
// PlaceInOrder searches in a list that SortOrder made.
int TDataSet::CompareRows(int a, int b) const
{
    for (const TSortKey& key : d->Sort) {
        const QVariant& va = d->Rows[static_cast<size_t>(a)].Values.at(key.Slot);
        const QVariant& vb = d->Rows[static_cast<size_t>(b)].Values.at(key.Slot);
        const bool na = IsNullVariant(va);
        const bool nb = IsNullVariant(vb);
        int r;
        if (na || nb)
            r = (na ? 0 : 1) - (nb ? 0 : 1);
        else
            r = CompareStored(key.Type, va, vb);
        if (r != 0)
            return key.Descending ? -r : r;
    }
    return 0;
}

// The row must not be in Order yet and its new values must already be in Rows, since the binary
// search compares by them and needs the rest of the list to be in order.
void TDataSet::PlaceInOrder(int row)
{
    // After the equal keys, as a full stable sort of a row appended last
    // would place it.
    auto it = std::upper_bound(d->Order.begin(), d->Order.end(), row,
                               [this](int value, int element) { return CompareRows(value, element) < 0; });
    d->Order.insert(it, row);
}

// Uses the pass flags as they stand and runs no filter, so whoever changes a row updates its flag
// first.
void TDataSet::RebuildView()
{
    d->View.clear();
    d->View.reserve(d->Natural.size());
    const std::vector<int>& order = d->OrderRef();
    d->Pass.resize(d->Rows.size(), 0);
    for (int row : order) {
        if (d->Pass[static_cast<size_t>(row)])
            d->View.push_back(row);
    }
    // Rows that are deleted or filtered out keep -1, which is how searches and bookmarks notice
    // that a row cannot be shown.
    d->ViewPos.assign(d->Rows.size(), -1);
    for (size_t i = 0; i < d->View.size(); ++i)
        d->ViewPos[static_cast<size_t>(d->View[i])] = static_cast<int>(i);
}

// The view is built last because it needs both flags and order. The cursor is not touched and may
// point past the end afterwards; callers follow with ClampCursor or First.
void TDataSet::ResetView()
{
    RecomputePass();
    if (!d->Sort.empty())
        SortOrder();
    RebuildView();
}

// Takes a row number, not a place, or -1 for none. When that row is not visible the cursor stays
// at its place, kept within the view: with five rows and the cursor at 4, deleting the last one
// brings it to 3.
void TDataSet::ClampCursor(int preferredRow)
{
    const int count = static_cast<int>(d->View.size());
    if (preferredRow >= 0 && preferredRow < static_cast<int>(d->ViewPos.size())
        && d->ViewPos[static_cast<size_t>(preferredRow)] >= 0)
        d->Cur = d->ViewPos[static_cast<size_t>(preferredRow)];
    else if (count == 0)
        d->Cur = -1;
    else
        d->Cur = std::clamp(d->Cur, 0, count - 1);
    d->Bof = d->Eof = count == 0;
    d->CurCalcValid = false;
}

// "Naam DESC;Datum" gives two keys, the first descending. Any part that is not exactly a name and
// ASC or DESC is looked up whole, so a field name containing a space can still be used.
void TDataSet::ResolveSort()
{
    d->Sort.clear();
    for (const QString& part : SplitNames(FIndexFieldNames)) {
        QString name = part;
        bool descending = false;
        const QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() == 2 && words.at(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0) {
            name = words.at(0);
            descending = true;
        } else if (words.size() == 2 && words.at(1).compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0) {
            name = words.at(0);
        }
        const TField* field = FieldByName(name);
        // Sorting reads the values straight from the rows, where calculated and lookup fields have
        // no column.
        if (field->FFieldKind != TFieldKind::fkData)
            DatabaseErrorFmt(QStringLiteral("Op veld '%s' kan niet gesorteerd worden"), field->DisplayName());
        d->Sort.push_back({field->FSlot, field->FDataType, descending});
    }
}

// Drops rows and pending changes but leaves HasData, fields, sort and range to the caller. Hash
// indexes hold row numbers and have to go with the rows; the new serial base makes bookmarks of
// the old rows invalid.
void TDataSet::ResetData()
{
    d->Rows.clear();
    d->Natural.clear();
    d->Order.clear();
    d->View.clear();
    d->ViewPos.clear();
    d->Pass.clear();
    d->Indexes.clear();
    d->SerialBase = NewSerialBase();
    d->Cur = -1;
    d->Bof = d->Eof = true;
    d->ChangeCount = 0;
    d->Editing = false;
    d->Buffer.clear();
    d->CurCalcValid = false;
}

// --- TDataSet: hash indexes ------------------------------------------------------

namespace {

void IndexAdd(THashIndex& index, TFieldType type, const QVariant& stored, int row)
{
    if (IsNullVariant(stored))
        return;
    if (IsIntKeyType(type))
        index.Ints[IntKey(type, stored)].push_back(row);
    else
        index.Texts[stored.toString()].push_back(row);
}

// The list under a key may end up empty and stay there; FindRow then finds no row in it, the same
// outcome as a missing key.
void IndexRemove(THashIndex& index, TFieldType type, const QVariant& stored, int row)
{
    if (IsNullVariant(stored))
        return;
    std::vector<int>* rows = IsIntKeyType(type) ? &index.Ints[IntKey(type, stored)] : &index.Texts[stored.toString()];
    rows->erase(std::remove(rows->begin(), rows->end(), row), rows->end());
}

} // namespace

// Called after the new values are in the row, with the old ones, or with null for a new row.
// Columns that did not change are skipped, or the row would be listed twice under one key.
void TDataSet::IndexesRowChanged(int row, const QVariantList* oldValues)
{
    const QVariantList& values = d->Rows[static_cast<size_t>(row)].Values;
    for (auto& [slot, index] : d->Indexes) {
        const TFieldType type = FFieldDefs.Items(slot).DataType;
        if (oldValues) {
            if (oldValues->at(slot) == values.at(slot))
                continue;
            IndexRemove(index, type, oldValues->at(slot), row);
        }
        IndexAdd(index, type, values.at(slot), row);
    }
}

// --- TDataSet: opening -------------------------------------------------------------

void TDataSet::CheckActive() const
{
    if (!Active())
        DatabaseError(kClosed);
}

void TDataSet::CheckCanModify() const
{
    if (FReadOnly)
        DatabaseError(kReadOnlyDataSet);
}

void TDataSet::DoEvent(const TDataSetNotifyEvent& event)
{
    if (event)
        event(*this);
}

// Sends its event only on a real change of state. Passing switches, for filters and calculations,
// therefore write FState directly.
void TDataSet::SetState(TDataSetState state)
{
    if (FState == state)
        return;
    FState = state;
    DataEvent(deUpdateState);
}

// Rows put in place by AssignPacket before the opening are used as they are. If their width no
// longer fits FieldDefs they are dropped and the dataset starts empty.
void TDataSet::InternalOpen()
{
    if (d->HasData && !d->Rows.empty() && d->Rows.front().Values.size() != FFieldDefs.Count())
        d->HasData = false;
    if (d->HasData)
        return;
    if (FFieldDefs.Count() == 0)
        DatabaseError(QStringLiteral("Geen gegevens om de dataset te openen"));
    ResetData();
    d->HasData = true;
}

// Does nothing here. Refresh calls it after noting the current key and before rebuilding the view,
// so it is the point where rows can be reloaded.
void TDataSet::InternalRefresh() {}

void TDataSet::Open()
{
    if (Active())
        return;
    DoEvent(BeforeOpen);
    InternalOpen();
    // Must come before the sort and range are resolved, as both work with the slots that binding
    // assigns.
    BindFields();
    try {
        ResolveSort();
        UpdateRangeFromMaster();
        FState = dsBrowse; // filters look at rows in a browsing dataset
        ResetView();
    } catch (...) {
        FState = dsInactive;
        throw;
    }
    // Goes back to inactive so that SetState below sees a change and sends its event, by which
    // time view and cursor are ready for whoever reacts.
    FState = dsInactive;
    d->Cur = d->View.empty() ? -1 : 0;
    d->Bof = true;
    d->Eof = d->View.empty();
    d->CurCalcValid = false;
    SetState(dsBrowse);
    DataEvent(deLayoutChange);
    DataEvent(deDataSetChange);
    DoEvent(AfterOpen);
    if (!IsEmpty())
        DoEvent(AfterScroll);
}

// An edit in progress is dropped, not posted, and rows and pending changes go too. Opening again
// afterwards starts empty unless new rows are assigned first.
void TDataSet::Close()
{
    if (!Active())
        return;
    DoEvent(BeforeClose);
    ResetData();
    d->HasData = false;
    d->Editing = false;
    SetState(dsInactive);
    DataEvent(deDataSetChange);
    DoEvent(AfterClose);
}

void TDataSet::SetActive(bool value)
{
    if (value)
        Open();
    else
        Close();
}

void TDataSet::CreateDataSet()
{
    Close();
    if (FFieldDefs.Count() == 0)
        DatabaseError(QStringLiteral("Geen velddefinities om de dataset aan te maken"));
    ResetData();
    // Marks the empty set as data, so that InternalOpen, called by Open, keeps it.
    d->HasData = true;
    Open();
}

// Replaces definitions and rows and sends no events itself, which leaves that to callers such as
// LoadFromPacket and Refresh. On an open dataset it also renews view and cursor; on a closed one
// the rows wait for Open.
void TDataSet::AssignPacket(const TDataPacket& packet)
{
    if (d->Editing)
        DatabaseError(QStringLiteral("De dataset wordt bewerkt"));
    TFieldDefs defs;
    for (const TPacketField& f : packet.Fields) {
        TFieldDef& def = defs.Add(f.Name, f.DataType, f.Size, f.Required);
        def.ReadOnly = f.ReadOnly;
        def.InKey = f.InKey;
    }
    std::vector<TRow> rows;
    rows.reserve(static_cast<size_t>(packet.Rows.size()));
    const int width = static_cast<int>(packet.Fields.size());
    for (const QVariantList& source : packet.Rows) {
        TRow row;
        row.Values.resize(width);
        // A row shorter than the field list is filled up with nulls and surplus values are
        // ignored: with three fields, a row of two gets null in the third.
        for (int i = 0; i < width && i < source.size(); ++i)
            row.Values[i] = PacketToStored(packet.Fields.at(i), source.at(i));
        rows.push_back(std::move(row));
    }
    // The rows converted without error: only now replace what was there.
    FFieldDefs = defs;
    ResetData();
    d->Rows = std::move(rows);
    d->Natural.resize(d->Rows.size());
    for (size_t i = 0; i < d->Rows.size(); ++i)
        d->Natural[i] = static_cast<int>(i);
    d->HasData = true;
    if (Active()) {
        BindFields();
        ResolveSort();
        UpdateRangeFromMaster();
        ResetView();
        // Sets the begin and end flags to fit the new view; the next line then moves the cursor to
        // the first row, as after an opening.
        ClampCursor(-1);
        d->Cur = d->View.empty() ? -1 : 0;
    }
}

void TDataSet::LoadFromPacket(const TDataPacket& packet)
{
    // Closing has to come first, because Close throws away whatever rows are present.
    Close();
    AssignPacket(packet);
    Open();
}

// Gives the live rows in natural order with their current values, whatever the filter or sort.
// Posted changes are in it, but nothing tells them from the values loaded; a record still in edit
// appears as it was.
TDataPacket TDataSet::ToPacket() const
{
    TDataPacket packet;
    for (int i = 0; i < d->DataFieldCount; ++i) {
        const TField* field = d->Fields[static_cast<size_t>(i)].get();
        TPacketField f;
        f.Name = field->FFieldName;
        f.DataType = field->FDataType;
        f.Size = field->FSize;
        f.Required = field->FRequired;
        f.ReadOnly = !field->FInUpdate;
        f.InKey = field->FInKey;
        packet.Fields << f;
    }
    // Without bound data fields the definitions describe the columns, so a dataset that was not
    // opened yet still gives its structure.
    if (d->DataFieldCount == 0) {
        for (const TFieldDef& def : FFieldDefs.List()) {
            TPacketField f;
            f.Name = def.Name;
            f.DataType = def.DataType;
            f.Size = def.Size;
            f.Required = def.Required;
            f.ReadOnly = def.ReadOnly;
            f.InKey = def.InKey;
            packet.Fields << f;
        }
    }
    packet.Rows.reserve(static_cast<qsizetype>(d->Natural.size()));
    for (int row : d->Natural)
        packet.Rows << d->Rows[static_cast<size_t>(row)].Values;
    return packet;
}

// The rows vanish without being logged, and earlier pending changes go with them, so GetDelta
// reports no deletions afterwards.
void TDataSet::EmptyDataSet()
{
    CheckActive();
    if (d->Editing) {
        d->Editing = false;
        SetState(dsBrowse);
    }
    ResetData();
    DataEvent(deDataSetChange);
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    // Find the current row again by its key (a refresh may reload every
    // row), else by its bookmark.
    const QList<TField*> keys = GetFieldList(KeyFields());
    QVariantList keyValues;
    if (!IsEmpty()) {
        for (TField* key : keys)
            keyValues << key->Value();
    }
    const TBookmark bookmark = GetBookmark();
    InternalRefresh();
    ResetView();
    int row = -1;
    // With a key the bookmark is not tried: if the key is gone the row stays -1 and ClampCursor
    // keeps the place in the view. The bookmark helps datasets without a key, as long as the rows
    // were not reloaded.
    if (!keys.isEmpty() && !keyValues.isEmpty()) {
        const int pos = FindRow(keys, keyValues, {});
        if (pos >= 0)
            row = d->View[static_cast<size_t>(pos)];
    } else if (bookmark != 0) {
        row = RowOfBookmark(bookmark);
    }
    ClampCursor(row);
    DataEvent(deDataSetChange);
    DoEvent(AfterRefresh);
}

// --- TDataSet: cursor ------------------------------------------------------------

bool TDataSet::Modified() const
{
    return d->Editing && d->Modified;
}

// Settles a pending edit first and sends its events even if the cursor was already on the first
// row. An empty view gives -1 and sets both end flags.
void TDataSet::First()
{
    CheckBrowseMode();
    DoEvent(BeforeScroll);
    d->Cur = d->View.empty() ? -1 : 0;
    d->Bof = true;
    d->Eof = d->View.empty();
    d->CurCalcValid = false;
    DataEvent(deDataSetChange);
    DoEvent(AfterScroll);
}

void TDataSet::Last()
{
    CheckBrowseMode();
    DoEvent(BeforeScroll);
    d->Cur = static_cast<int>(d->View.size()) - 1;
    d->Eof = true;
    d->Bof = d->View.empty();
    d->CurCalcValid = false;
    DataEvent(deDataSetChange);
    DoEvent(AfterScroll);
}

// Returns how far the cursor really went. With five rows, the cursor at 3 and a distance of 4, the
// target 7 is cut to 4, Eof is set and the result is 1. A loop over Next ends the same way: on the
// last row it moves 0 and sets Eof.
int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    int moved = 0;
    DoEvent(BeforeScroll);
    if ((distance > 0 && !d->Eof) || (distance < 0 && !d->Bof)) {
        d->Bof = d->Eof = false;
        const int count = static_cast<int>(d->View.size());
        // Worked out in 64 bits, so that a very large distance cannot overflow before it is cut to
        // the view.
        qint64 target = qint64(d->Cur) + distance;
        if (target >= count) {
            target = count - 1;
            d->Eof = true;
        }
        if (target < 0) {
            target = count > 0 ? 0 : -1;
            d->Bof = true;
        }
        moved = static_cast<int>(target) - d->Cur;
        d->Cur = static_cast<int>(target);
        if (moved != 0) {
            d->CurCalcValid = false;
            DataEvent(deDataSetScroll);
        }
        DoEvent(AfterScroll);
    }
    return moved;
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

// A closed dataset reports the end at once, so loops over it do not start. During an edit or
// insert the answer is false, whatever the flag says.
bool TDataSet::Eof() const
{
    if (!Active())
        return true;
    return !d->Editing && d->Eof;
}

bool TDataSet::Bof() const
{
    if (!Active())
        return true;
    return !d->Editing && d->Bof;
}

// Counts from 1 within the view, and gives -1 when there is no record or a new one is being
// entered.
int TDataSet::RecNo() const
{
    if (!Active() || FState == dsInsert || d->Cur < 0)
        return -1;
    return d->Cur + 1;
}

void TDataSet::SetRecNo(int value)
{
    // Settles the pending edit before the range check, since posting can change the number of
    // visible rows and the place of the current one. A number out of range is then ignored without
    // an error.
    CheckBrowseMode();
    if (value < 1 || value > static_cast<int>(d->View.size()) || value == d->Cur + 1)
        return;
    DoEvent(BeforeScroll);
    d->Cur = value - 1;
    d->Bof = d->Eof = false;
    d->CurCalcValid = false;
    DataEvent(deDataSetChange);
    DoEvent(AfterScroll);
}

int TDataSet::RecordCount() const
{
    return Active() ? static_cast<int>(d->View.size()) : 0;
}

// A new record being entered counts as content, so an insert into an empty view makes this false.
bool TDataSet::IsEmpty() const
{
    return !Active() || (d->View.empty() && FState != dsInsert);
}

TBookmark TDataSet::GetBookmark() const
{
    if (!Active() || FState == dsInsert || d->Cur < 0)
        return 0;
    return d->SerialBase + d->View[static_cast<size_t>(d->Cur)];
}

int TDataSet::RowOfBookmark(TBookmark bookmark) const
{
    // A bookmark from an earlier load lies below the current base and gives a negative number,
    // which is refused. The row found may be deleted or filtered out; BookmarkValid tests for
    // that.
    const qint64 row = bookmark - d->SerialBase;
    if (bookmark == 0 || row < 0 || row >= static_cast<qint64>(d->Rows.size()))
        return -1;
    return static_cast<int>(row);
}

bool TDataSet::BookmarkValid(TBookmark bookmark) const
{
    const int row = RowOfBookmark(bookmark);
    return Active() && row >= 0 && d->ViewPos[static_cast<size_t>(row)] >= 0;
}

void TDataSet::GotoBookmark(TBookmark bookmark)
{
    CheckBrowseMode();
    if (!BookmarkValid(bookmark))
        DatabaseError(kRecordNotFound);
    DoEvent(BeforeScroll);
    d->Cur = d->ViewPos[static_cast<size_t>(RowOfBookmark(bookmark))];
    d->Bof = d->Eof = false;
    d->CurCalcValid = false;
    DataEvent(deDataSetChange);
    DoEvent(AfterScroll);
}

// --- TDataSet: editing -----------------------------------------------------------

void TDataSet::BeginInsertAppend(bool append)
{
    CheckActive();
    CheckBrowseMode();
    CheckCanModify();
    DoEvent(BeforeInsert);
    DoEvent(BeforeScroll);
    // One null for every data field; calculated fields live in their own list.
    d->Buffer = QVariantList(d->DataFieldCount);
    d->Editing = true;
    d->Modified = false;
    d->Appending = append;
    d->EditRow = -1;
    // Remembers the row number and not the place in the view, since PostInsert looks it up in the
    // natural order.
    d->InsertBefore = (append || d->Cur < 0) ? -1 : d->View[static_cast<size_t>(d->Cur)];
    d->CurCalcValid = false;
    SetState(dsInsert);
    try {
        // A detail row belongs to the master's current row from the start.
        if (FMasterSource && FMasterSource->DataSet() && FMasterSource->DataSet()->Active()) {
            TDataSet* master = FMasterSource->DataSet();
            for (const auto& [detailName, masterName] : MasterFieldPairs()) {
                const TField* detail = FieldByName(detailName);
                // Written straight into the buffer, so it also works for a read-only field and
                // runs no validation or change handler.
                if (detail->FFieldKind == TFieldKind::fkData)
                    d->Buffer[detail->FSlot] = ToStored(detail->FDataType, detail->FSize,
                                                        master->FieldByName(masterName)->Value(),
                                                        detail->DisplayName());
            }
        }
        DoEvent(OnNewRecord);
    } catch (...) {
        d->Editing = false;
        d->Buffer.clear();
        d->CurCalcValid = false;
        SetState(dsBrowse);
        DataEvent(deDataSetChange);
        throw;
    }
    // Defaults from the master and OnNewRecord do not count as a change by the user.
    // CheckBrowseMode thus cancels a new record that nobody filled in, instead of posting it.
    d->Modified = false;
    DataEvent(deDataSetChange);
    DoEvent(AfterInsert);
    DoEvent(AfterScroll);
}

void TDataSet::Append()
{
    BeginInsertAppend(true);
}

void TDataSet::Insert()
{
    BeginInsertAppend(false);
}

void TDataSet::Edit()
{
    CheckActive();
    if (d->Editing)
        return;
    // Editing an empty view starts a new record instead. A dataset already in edit or insert was
    // left alone above.
    if (d->View.empty()) {
        Insert();
        return;
    }
    CheckCanModify();
    DoEvent(BeforeEdit);
    d->EditRow = d->View[static_cast<size_t>(d->Cur)];
    d->Buffer = d->Rows[static_cast<size_t>(d->EditRow)].Values;
    d->Editing = true;
    d->Modified = false;
    d->Appending = false;
    SetState(dsEdit);
    DataEvent(deRecordChange);
    DoEvent(AfterEdit);
}

// Asks whoever shows the record to write what is still being typed into the fields, so it belongs
// before any test of the buffer.
void TDataSet::UpdateRecord()
{
    if (!d->Editing)
        DatabaseError(kNotEditing);
    DataEvent(deUpdateRecord);
}

// Outstanding input is collected first, then BeforePost may fill in values, and only after that
// are required fields checked. An error in any of these steps leaves the dataset in edit with its
// buffer, so the user can correct it and post again.
void TDataSet::Post()
{
    CheckActive();
    UpdateRecord();
    DataEvent(deCheckBrowseMode);
    DoEvent(BeforePost);
    for (int i = 0; i < d->DataFieldCount; ++i) {
        const TField* field = d->Fields[static_cast<size_t>(i)].get();
        if (field->FRequired && IsNullVariant(d->Buffer.at(field->FSlot)))
            DatabaseErrorFmt(kFieldRequired, field->DisplayName());
    }
    int row;
    if (FState == dsEdit)
        row = PostEdit();
    else
        row = PostInsert();
    // Leaving edit mode before the events makes handlers read the posted row and not the buffer.
    // If the filter hides that row, ClampCursor keeps the place instead.
    d->Editing = false;
    d->Buffer.clear();
    ClampCursor(row);
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
    DoEvent(AfterPost);
}

int TDataSet::PostEdit()
{
    const int row = d->EditRow;
    TRow& r = d->Rows[static_cast<size_t>(row)];
    if (FLogChanges) {
        // The first change keeps the values as read and gets a sequence number; later posts change
        // neither. Reading A and posting B gives one pending change, and posting A again takes it
        // back to none. An inserted row stays an insert however often it is edited.
        if (r.Status == usUnmodified && r.Values != d->Buffer) {
            r.Original = r.Values;
            r.Status = usModified;
            r.ChangeSeq = d->NextChangeSeq++;
            ++d->ChangeCount;
        } else if (r.Status == usModified && r.Original == d->Buffer) {
            // Changed back to what was read: nothing left to send.
            r.Original.clear();
            r.Status = usUnmodified;
            r.ChangeSeq = 0;
            --d->ChangeCount;
        }
    } else if (r.Status == usModified && r.Original == d->Buffer) {
        r.Original.clear();
        r.Status = usUnmodified;
        --d->ChangeCount;
    }
    QVariantList old = std::move(r.Values);
    r.Values = d->Buffer;
    IndexesRowChanged(row, &old);
    bool moved = false;
    if (!d->Sort.empty()) {
        moved = std::any_of(d->Sort.begin(), d->Sort.end(), [&](const TSortKey& key) {
            return old.at(key.Slot) != r.Values.at(key.Slot);
        });
        if (moved) {
            // Searched from the start, as a binary search would compare by the new values, with
            // which the row is no longer in its proper place.
            d->Order.erase(std::find(d->Order.begin(), d->Order.end(), row));
            PlaceInOrder(row);
        }
    }
    // Comes after the new values are in the row, as the filter reads them from there and not from
    // the buffer.
    const char passes = RowPasses(row) ? 1 : 0;
    // Most posts leave the row where it was: then the view stays as it is.
    if (moved || passes != d->Pass[static_cast<size_t>(row)]) {
        d->Pass[static_cast<size_t>(row)] = passes;
        RebuildView();
    }
    return row;
}

int TDataSet::PostInsert()
{
    TRow r;
    r.Values = d->Buffer;
    if (FLogChanges) {
        r.Status = usInserted;
        r.ChangeSeq = d->NextChangeSeq++;
        ++d->ChangeCount;
    }
    const int row = static_cast<int>(d->Rows.size());
    d->Rows.push_back(std::move(r));
    // Both lists need an entry for the new row at once, because the filter, the view and searches
    // index them by row number.
    d->Pass.push_back(0);
    d->ViewPos.push_back(-1);
    const bool atEnd = d->InsertBefore < 0;
    if (atEnd) {
        d->Natural.push_back(row);
    } else {
        auto it = std::find(d->Natural.begin(), d->Natural.end(), d->InsertBefore);
        d->Natural.insert(it, row);
    }
    IndexesRowChanged(row, nullptr);
    if (!d->Sort.empty())
        PlaceInOrder(row);
    const bool passes = RowPasses(row);
    d->Pass[static_cast<size_t>(row)] = passes ? 1 : 0;
    // With a sort, or an insert in the middle, the places of other rows shift and the whole view
    // is rebuilt.
    if (atEnd && d->Sort.empty()) {
        // Appending to the natural order: the view only grows at its end.
        if (passes) {
            d->ViewPos[static_cast<size_t>(row)] = static_cast<int>(d->View.size());
            d->View.push_back(row);
        }
    } else {
        RebuildView();
    }
    return row;
}

// Restores nothing, as the row was not changed during the edit. Without an edit in progress it
// returns silently.
void TDataSet::Cancel()
{
    CheckActive();
    if (!d->Editing)
        return;
    DataEvent(deCheckBrowseMode);
    DoEvent(BeforeCancel);
    d->Editing = false;
    d->Buffer.clear();
    d->CurCalcValid = false;
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
    DoEvent(AfterCancel);
}

void TDataSet::Delete()
{
    CheckActive();
    // A new record is not among the rows yet, so deleting it means cancelling it.
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (d->View.empty())
        DatabaseError(kEmpty);
    CheckCanModify();
    DataEvent(deCheckBrowseMode);
    DoEvent(BeforeDelete);
    DoEvent(BeforeScroll);
    const int row = d->View[static_cast<size_t>(d->Cur)];
    TRow& r = d->Rows[static_cast<size_t>(row)];
    // The row stays in Rows, so the other row numbers and bookmarks keep their meaning. Hash
    // indexes may still list it; its missing place in the view keeps searches from finding it.
    r.Live = false;
    // An insert that was not sent yet leaves no trace: it drops out of the count and GetDelta
    // skips it.
    if (r.Status == usInserted) {
        r.Status = usUnmodified;
        r.ChangeSeq = 0;
        --d->ChangeCount;
    } else if (FLogChanges) {
        // A modified row is already counted, so only an unmodified one raises the count. The new
        // sequence number puts the deletion in the delta at the moment it was made.
        if (r.Status == usUnmodified)
            ++d->ChangeCount;
        r.Status = usDeleted;
        r.ChangeSeq = d->NextChangeSeq++;
    } else if (r.Status == usModified) {
        // Not logged, but the modification logged before must still go.
        r.Status = usDeleted;
    }
    d->Natural.erase(std::find(d->Natural.begin(), d->Natural.end(), row));
    if (!d->Sort.empty())
        d->Order.erase(std::find(d->Order.begin(), d->Order.end(), row));
    d->Pass[static_cast<size_t>(row)] = 0;
    RebuildView();
    // Keeps the cursor at its place, where the following row has moved in, or on the new last row
    // after deleting at the end.
    ClampCursor(-1);
    if (d->Editing) {
        d->Editing = false;
        d->Buffer.clear();
    }
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
    DoEvent(AfterDelete);
    DoEvent(AfterScroll);
}

// Brings the dataset back to browsing before a move, search or view change. Input still held by
// controls must be collected before Modified is tested, or a change being typed would be
// cancelled. If posting fails, the exception stops the caller's action as well.
void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (!d->Editing)
        return;
    UpdateRecord();
    if (d->Modified)
        Post();
    else
        Cancel();
}

// --- TDataSet: searching ---------------------------------------------------------

QVariant TDataSet::RowStored(int row, const TField* field) const
{
    // A data column is read directly; the others have to be worked out with the row made current
    // for the moment.
    if (field->FFieldKind == TFieldKind::fkData)
        return d->Rows[static_cast<size_t>(row)].Values.at(field->FSlot);
    TTempRowScope scope(*const_cast<TDataSet*>(this), row, dsInactive);
    return FieldStored(field);
}

// Returns a place in the view, not a row number, or -1. Hidden and deleted rows are thus not
// found, and among several matches the first in view order wins.
int TDataSet::FindRow(const QList<TField*>& fields, const QVariantList& values, TLocateOptions options) const
{
    if (fields.size() != values.size())
        DatabaseError(QStringLiteral("Het aantal zoekwaarden past niet bij het aantal velden"));
    // The searched values in row form; a value that cannot be one of the
    // field's values matches nothing.
    QVariantList wanted;
    for (int i = 0; i < fields.size(); ++i) {
        const TField* field = fields.at(i);
        try {
            // Text keys are not cut to the field size: for a field of 3, the key "abcd" matches
            // nothing, while cutting it would wrongly find "abc".
            if (IsTextType(field->FDataType)) {
                const QString text = VariantText(values.at(i));
                wanted << (text.isEmpty() ? QVariant() : QVariant(text));
            } else {
                wanted << ToStored(field->FDataType, 0, values.at(i), field->FFieldName);
            }
        } catch (const Exception&) {
            return -1;
        }
    }
    const Qt::CaseSensitivity cs = options.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool partial = options.testFlag(loPartialKey);

    // One equal key on a data field: through the hash index.
    if (fields.size() == 1 && fields.at(0)->FFieldKind == TFieldKind::fkData
        && IsIndexableType(fields.at(0)->FDataType) && !IsNullVariant(wanted.at(0))
        && (!IsTextType(fields.at(0)->FDataType) || (cs == Qt::CaseSensitive && !partial))) {
        // The index holds exact values without nulls, so null keys and searches on part of a text
        // or without regard to case go to the scan below.
        const TField* field = fields.at(0);
        auto it = d->Indexes.find(field->FSlot);
        if (it == d->Indexes.end()) {
            THashIndex index;
            // Takes in all rows, hidden and deleted ones too, so that a change of filter or range
            // does not make the index outdated.
            for (size_t row = 0; row < d->Rows.size(); ++row)
                IndexAdd(index, field->FDataType, d->Rows[row].Values.at(field->FSlot), static_cast<int>(row));
            it = d->Indexes.emplace(field->FSlot, std::move(index)).first;
        }
        const std::vector<int>* rows = nullptr;
        if (IsIntKeyType(field->FDataType)) {
            auto found = it->second.Ints.constFind(IntKey(field->FDataType, wanted.at(0)));
            if (found != it->second.Ints.cend())
                rows = &found.value();
        } else {
            auto found = it->second.Texts.constFind(wanted.at(0).toString());
            if (found != it->second.Texts.cend())
                rows = &found.value();
        }
        // The list follows the history of the rows, not the view, so the lowest visible place is
        // picked to give the same answer as the scan.
        int best = -1;
        if (rows) {
            for (int row : *rows) {
                const int pos = d->ViewPos[static_cast<size_t>(row)];
                if (pos >= 0 && (best < 0 || pos < best))
                    best = pos;
            }
        }
        return best;
    }

    for (size_t pos = 0; pos < d->View.size(); ++pos) {
        const int row = d->View[pos];
        bool match = true;
        for (int i = 0; i < fields.size() && match; ++i) {
            const TField* field = fields.at(i);
            const QVariant v = RowStored(row, field);
            const QVariant& w = wanted.at(i);
            if (IsNullVariant(w) || IsNullVariant(v)) {
                // A null key matches a null value here and nothing else.
                match = IsNullVariant(w) && IsNullVariant(v);
            } else if (IsTextType(field->FDataType)) {
                const QString text = v.toString();
                const QString key = w.toString();
                // With loPartialKey the key "Jan" finds "Janssens". The option applies to every
                // text field in the search, while other types still need equality.
                match = partial ? text.startsWith(key, cs) : text.compare(key, cs) == 0;
            } else {
                match = v == w;
            }
        }
        if (match)
            return static_cast<int>(pos);
    }
    return -1;
}

namespace {

// With one field the value is taken whole, even if it is a list. With more fields a list is spread
// over them, and a single value makes FindRow complain about the number.
QVariantList KeyValueList(int fieldCount, const QVariant& keyValues)
{
    if (fieldCount != 1 && keyValues.metaType().id() == QMetaType::QVariantList)
        return keyValues.toList();
    return QVariantList{keyValues};
}

} // namespace

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    const QList<TField*> fields = GetFieldList(keyFields);
    return Locate(keyFields, KeyValueList(static_cast<int>(fields.size()), keyValues), options);
}

bool TDataSet::Locate(const QString& keyFields, const QVariantList& keyValues, TLocateOptions options)
{
    CheckBrowseMode();
    const QList<TField*> fields = GetFieldList(keyFields);
    DoEvent(BeforeScroll);
    const int pos = FindRow(fields, keyValues, options);
    // Not finding a row leaves the cursor where it is, though a pending edit has been settled and
    // BeforeScroll has run by then.
    if (pos < 0)
        return false;
    d->Cur = pos;
    d->Bof = d->Eof = false;
    d->CurCalcValid = false;
    DataEvent(deDataSetChange);
    DoEvent(AfterScroll);
    return true;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields)
{
    const QList<TField*> fields = GetFieldList(keyFields);
    return Lookup(keyFields, KeyValueList(static_cast<int>(fields.size()), keyValues), resultFields);
}

// Reads from the row found without moving the cursor, settling an edit or sending events, which is
// what lets lookup fields use it during a read. One result field gives its bare value, several
// give a list, and no match gives an empty QVariant.
QVariant TDataSet::Lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields)
{
    CheckActive();
    const QList<TField*> fields = GetFieldList(keyFields);
    const QList<TField*> results = GetFieldList(resultFields);
    const int pos = FindRow(fields, keyValues, {});
    if (pos < 0)
        return QVariant();
    const int row = d->View[static_cast<size_t>(pos)];
    if (results.size() == 1)
        return StoredToValue(results.at(0)->FDataType, RowStored(row, results.at(0)));
    QVariantList out;
    for (const TField* field : results)
        out << StoredToValue(field->FDataType, RowStored(row, field));
    return out;
}

bool TDataSet::LocateID(qint64 id, const QString& fieldName)
{
    QString name = fieldName;
    if (name.isEmpty()) {
        name = KeyFields();
        // A key of several fields cannot be matched by one number, so the caller has to name a
        // field in that case.
        if (name.isEmpty() || name.contains(QLatin1Char(';')))
            DatabaseError(QStringLiteral("De dataset heeft geen sleutelveld"));
    }
    return Locate(name, QVariant(static_cast<qlonglong>(id)));
}

// --- TDataSet: filter and order ----------------------------------------------------

void TDataSet::SetFilter(const QString& text)
{
    if (text == FFilter)
        return;
    // Parsed before anything changes, so a syntax error leaves the present filter in force.
    std::unique_ptr<TFilterExpression> expr;
    if (!text.trimmed().isEmpty())
        expr = TFilterExpression::Parse(text);
    // After the swap expr holds the old filter, ready to go back if a name in the new one cannot
    // be prepared.
    std::swap(d->FilterExpr, expr);
    const bool wasPrepared = d->FilterPrepared;
    d->FilterPrepared = false;
    if (Active() && FFiltered) {
        try {
            PrepareFilter();
        } catch (...) {
            std::swap(d->FilterExpr, expr);
            d->FilterPrepared = wasPrepared;
            throw;
        }
    }
    FFilter = text;
    if (Active() && FFiltered)
        ApplyViewChange();
}

void TDataSet::SetFiltered(bool value)
{
    if (value == FFiltered)
        return;
    // The flag must be set before the view is rebuilt, since RowPasses reads it; a failing filter
    // sets it back.
    FFiltered = value;
    if (Active()) {
        try {
            ApplyViewChange();
        } catch (...) {
            FFiltered = !value;
            throw;
        }
    }
}

void TDataSet::SetFilterOptions(TFilterOptions options)
{
    if (options == FFilterOptions)
        return;
    FFilterOptions = options;
    if (Active() && FFiltered)
        ApplyViewChange();
}

// For a filter handler that depends on something outside the dataset: the dataset cannot see such
// a change and has to be told.
void TDataSet::RefreshFilter()
{
    if (Active())
        ApplyViewChange();
}

void TDataSet::ApplyViewChange()
{
    // A new filter or range starts at the first row, as the Pascal dataset
    // does; a new order keeps the current row.
    CheckBrowseMode();
    ResetView();
    First();
}

void TDataSet::SetIndexFieldNames(const QString& names)
{
    // A closed dataset has no bound slots to resolve the names with; Open does that and reports a
    // wrong name then.
    if (!Active()) {
        FIndexFieldNames = names;
        return;
    }
    CheckBrowseMode();
    const QString previous = FIndexFieldNames;
    FIndexFieldNames = names;
    try {
        ResolveSort();
    } catch (...) {
        // ResolveSort may have stopped halfway, so the previous names are resolved again to bring
        // back the complete old sort.
        FIndexFieldNames = previous;
        ResolveSort();
        throw;
    }
    // The order does not affect which rows pass, so the filter is not run again, and the bookmark
    // finds the same row at its new place.
    const TBookmark bookmark = GetBookmark();
    if (!d->Sort.empty())
        SortOrder();
    RebuildView();
    ClampCursor(RowOfBookmark(bookmark));
    DataEvent(deDataSetChange);
}

// --- TDataSet: controls ------------------------------------------------------------

void TDataSet::DisableControls()
{
    // Calls nest: events to the sources resume when the outermost EnableControls has been made, so
    // each call needs its counterpart, also when an exception is raised.
    ++FDisableCount;
}

void TDataSet::EnableControls()
{
    // A surplus call is ignored, keeping the count from going below zero. When the count reaches
    // 0, one state event and one data event stand in for those held back.
    if (FDisableCount == 0)
        return;
    if (--FDisableCount == 0) {
        DataEvent(deUpdateState);
        DataEvent(deDataSetChange);
    }
}

void TDataSet::SetDisplayLabels(std::initializer_list<std::pair<const char*, const char*>> labels)
{
    DisableControls();
    try {
        for (const auto& [name, label] : labels)
            FieldByName(QString::fromUtf8(name))->SetDisplayLabel(QString::fromUtf8(label));
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

void TDataSet::SetGridCaptions(std::initializer_list<std::pair<const char*, const char*>> captions)
{
    DisableControls();
    try {
        for (const auto& [name, caption] : captions)
            FieldByName(QString::fromUtf8(name))->SetGridCaption(QString::fromUtf8(caption));
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

void TDataSet::HideFields(std::initializer_list<const char*> names)
{
    DisableControls();
    try {
        for (const char* name : names)
            FieldByName(QString::fromUtf8(name))->SetVisible(false);
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

void TDataSet::ShowOnlyFields(std::initializer_list<std::pair<const char*, const char*>> labels)
{
    DisableControls();
    try {
        QSet<TField*> shown;
        for (const auto& [name, label] : labels) {
            TField* field = FieldByName(QString::fromUtf8(name));
            field->SetDisplayLabel(QString::fromUtf8(label));
            shown.insert(field);
        }
        // Hiding starts after all names were found, so an unknown name raises its error before any
        // field is hidden.
        for (int i = 0; i < FieldCount(); ++i)
            Fields(i)->SetVisible(shown.contains(Fields(i)));
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

// Called for every event, also while controls are disabled, as DataEvent tests the count only
// afterwards.
void TDataSet::OwnDataEvent(TDataEvent, TField*) {}

void TDataSet::DataEvent(TDataEvent event, TField* field)
{
    OwnDataEvent(event, field);
    if (FDisableCount > 0)
        return;
    // Handlers may attach, detach or destroy sources. The loop runs over a copy and calls a source
    // only if it is still attached at that moment.
    const QList<TDataSource*> sources = d->Sources;
    for (TDataSource* source : sources) {
        if (d->Sources.contains(source))
            source->Notify(event, field);
    }
}

void TDataSet::AttachSource(TDataSource* source)
{
    if (!d->Sources.contains(source))
        d->Sources.append(source);
}

void TDataSet::DetachSource(TDataSource* source)
{
    d->Sources.removeAll(source);
}

// --- TDataSet: change log ------------------------------------------------------------

int TDataSet::ChangeCount() const
{
    return d->ChangeCount;
}

TUpdateStatus TDataSet::UpdateStatus() const
{
    if (!Active())
        return usUnmodified;
    if (FState == dsInsert)
        return usInserted;
    if (d->Cur < 0)
        return usUnmodified;
    return d->Rows[static_cast<size_t>(d->View[static_cast<size_t>(d->Cur)])].Status;
}

// Gives one entry for each changed row, in the order of the sequence numbers, with values in row
// form, so currencies are raw units. Its length can be below ChangeCount, since a change to
// columns that are not written back is left out.
QList<TUpdateRecord> TDataSet::GetDelta() const
{
    std::vector<int> changed;
    for (size_t i = 0; i < d->Rows.size(); ++i) {
        const TRow& r = d->Rows[i];
        if ((r.Status == usModified && r.Live) || (r.Status == usInserted && r.Live) || r.Status == usDeleted)
            changed.push_back(static_cast<int>(i));
    }
    std::stable_sort(changed.begin(), changed.end(), [this](int a, int b) {
        return d->Rows[static_cast<size_t>(a)].ChangeSeq < d->Rows[static_cast<size_t>(b)].ChangeSeq;
    });
    const int width = d->DataFieldCount;
    auto fieldAt = [this](int i) { return d->Fields[static_cast<size_t>(i)].get(); };
    QList<TUpdateRecord> delta;
    for (int row : changed) {
        const TRow& r = d->Rows[static_cast<size_t>(row)];
        TUpdateRecord update;
        switch (r.Status) {
        case usInserted:
            update.Kind = TUpdateKind::ukInsert;
            for (int i = 0; i < width; ++i) {
                const TField* f = fieldAt(i);
                // Nulls are left out of an insert, as are columns that neither take updates nor
                // belong to the key.
                if ((f->FInUpdate || f->FInKey) && !IsNullVariant(r.Values.at(i)))
                    update.NewValues.append({f->FFieldName, r.Values.at(i)});
            }
            break;
        case usModified: {
            update.Kind = TUpdateKind::ukModify;
            for (int i = 0; i < width; ++i) {
                // The key goes in first with its old value, even if it did not change, because it
                // identifies the row. The second loop adds the changed columns: a changed name on
                // row 7 gives old {key 7, old name} and new {new name}.
                const TField* f = fieldAt(i);
                if (f->FInKey)
                    update.OldValues.append({f->FFieldName, r.Original.at(i)});
            }
            for (int i = 0; i < width; ++i) {
                const TField* f = fieldAt(i);
                if (!(f->FInUpdate || f->FInKey) || r.Original.at(i) == r.Values.at(i))
                    continue;
                if (!f->FInKey)
                    update.OldValues.append({f->FFieldName, r.Original.at(i)});
                update.NewValues.append({f->FFieldName, r.Values.at(i)});
            }
            if (update.NewValues.isEmpty())
                continue; // only columns that are not written back changed
            break;
        }
        case usDeleted: {
            update.Kind = TUpdateKind::ukDelete;
            // A row modified before it was deleted is described by its values as read, not by the
            // change that was never sent.
            const QVariantList& original = r.Original.isEmpty() ? r.Values : r.Original;
            for (int i = 0; i < width; ++i) {
                const TField* f = fieldAt(i);
                if (f->FInKey)
                    update.OldValues.append({f->FFieldName, original.at(i)});
            }
            for (int i = 0; i < width; ++i) {
                const TField* f = fieldAt(i);
                if (f->FInUpdate && !f->FInKey)
                    update.OldValues.append({f->FFieldName, original.at(i)});
            }
            break;
        }
        case usUnmodified:
            continue;
        }
        delta << update;
    }
    return delta;
}

// Accepts the current values as the new starting point. Deleted rows become unmodified but stay
// not live, which marks them as gone, so CancelUpdates no longer brings them back.
void TDataSet::MergeChangeLog()
{
    CheckActive();
    CheckBrowseMode();
    for (TRow& r : d->Rows) {
        r.Status = usUnmodified;
        r.Original.clear();
        r.ChangeSeq = 0;
    }
    d->ChangeCount = 0;
}

void TDataSet::CancelUpdates()
{
    CheckActive();
    Cancel();
    const TBookmark bookmark = GetBookmark();
    for (TRow& r : d->Rows) {
        switch (r.Status) {
        // An insert is only marked dead and keeps its row number, so bookmarks of other rows stay
        // good.
        case usInserted:
            r.Live = false;
            break;
        case usModified:
            r.Values = r.Original;
            break;
        case usDeleted:
            r.Live = true;
            // Original is filled only if the row was modified before its deletion; otherwise
            // Values are still those that were read.
            if (!r.Original.isEmpty())
                r.Values = r.Original;
            break;
        case usUnmodified:
            break;
        }
        r.Status = usUnmodified;
        r.Original.clear();
        r.ChangeSeq = 0;
    }
    d->ChangeCount = 0;
    d->Natural.clear();
    for (size_t i = 0; i < d->Rows.size(); ++i) {
        if (d->Rows[i].Live)
            d->Natural.push_back(static_cast<int>(i));
    }
    // Many rows may have changed at once, so the indexes are dropped and the next search builds
    // what it needs.
    d->Indexes.clear();
    ResetView();
    ClampCursor(RowOfBookmark(bookmark));
    DataEvent(deDataSetChange);
}

void TDataSet::RevertRecord()
{
    CheckActive();
    Cancel();
    if (d->Cur < 0)
        return;
    const int row = d->View[static_cast<size_t>(d->Cur)];
    TRow& r = d->Rows[static_cast<size_t>(row)];
    if (r.Status == usInserted) {
        // Deleting an insert leaves nothing to send, which amounts to reverting it. The class name
        // makes the call go to this Delete even if a derived class has its own.
        TDataSet::Delete();
        return;
    }
    if (r.Status != usModified)
        return;
    // The old values are kept long enough for the indexes to move the row to its restored keys.
    QVariantList old = std::move(r.Values);
    r.Values = std::move(r.Original);
    r.Original.clear();
    r.Status = usUnmodified;
    r.ChangeSeq = 0;
    --d->ChangeCount;
    IndexesRowChanged(row, &old);
    ResetView();
    ClampCursor(row);
    DataEvent(deDataSetChange);
}

// --- TDataSet: master-detail ----------------------------------------------------------

void TDataSet::SetMasterSource(TDataSource* source)
{
    if (source == FMasterSource)
        return;
    if (source && source->DataSet() == this)
        DatabaseError(QStringLiteral("Een dataset kan niet zijn eigen master zijn"));
    // The old source must forget this dataset before the new one is set, or it would go on sending
    // it events.
    if (FMasterSource)
        FMasterSource->RemoveDetail(this);
    FMasterSource = source;
    if (FMasterSource)
        FMasterSource->AddDetail(this);
    if (Active())
        MasterChanged();
}

void TDataSet::SetMasterFields(const QString& fields)
{
    if (fields == FMasterFields)
        return;
    FMasterFields = fields;
    if (Active() && FMasterSource)
        MasterChanged();
}

// The detail name stands on the left and the master name on the right: "KlantId=Id;Jaar" gives
// KlantId with Id and Jaar with Jaar.
QList<std::pair<QString, QString>> TDataSet::MasterFieldPairs() const
{
    QList<std::pair<QString, QString>> pairs;
    for (const QString& part : SplitNames(FMasterFields)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            pairs.append({part, part});
        else
            pairs.append({part.left(eq).trimmed(), part.mid(eq + 1).trimmed()});
    }
    return pairs;
}

// When any of these conditions fails, no range applies and the detail shows all its rows, subject
// to its filter.
bool TDataSet::MasterLinkActive() const
{
    return FMasterSource && FMasterSource->Enabled() && FMasterSource->DataSet()
        && FMasterSource->DataSet()->Active() && !FMasterFields.trimmed().isEmpty();
}

void TDataSet::UpdateRangeFromMaster()
{
    d->Range.clear();
    d->RangeActive = MasterLinkActive();
    if (!d->RangeActive)
        return;
    TDataSet* master = FMasterSource->DataSet();
    for (const auto& [detailName, masterName] : MasterFieldPairs()) {
        const TField* detail = FieldByName(detailName);
        if (detail->FFieldKind != TFieldKind::fkData)
            DatabaseErrorFmt(QStringLiteral("Op veld '%s' kan niet gekoppeld worden"), detail->DisplayName());
        QVariant value;
        // A master value that cannot be a value of the detail field becomes null, and RowPasses
        // then lets no row through, so the detail shows up empty instead of raising an error.
        try {
            value = ToStored(detail->FDataType, detail->FSize, master->FieldByName(masterName)->Value(),
                             detail->DisplayName());
        } catch (const EConvertError&) {
            value = QVariant();
        }
        d->Range.emplace_back(detail->FSlot, value);
    }
}

// An edit pending in the detail is settled before the range changes, while it still belongs to the
// earlier master row. The cursor then starts at the first row of the new range.
void TDataSet::MasterChanged()
{
    if (!Active())
        return;
    CheckBrowseMode();
    UpdateRangeFromMaster();
    ResetView();
    First();
}

void TDataSet::MasterSourceEvent(TDataEvent event, TField* field)
{
    if (!Active())
        return;
    bool relevant = false;
    switch (event) {
    case deDataSetChange:
    case deDataSetScroll:
    case deRecordChange:
    case deUpdateState:
        relevant = true;
        break;
    // Typing in the master matters only for a field that the link uses; other fields would rebuild
    // the detail for nothing.
    case deFieldChange:
        if (field) {
            for (const auto& pair : MasterFieldPairs()) {
                if (pair.second.compare(field->FieldName(), Qt::CaseInsensitive) == 0)
                    relevant = true;
            }
        }
        break;
    default:
        break;
    }
    if (!relevant)
        return;
    // A state change alone (the master going into edit) moves nothing.
    if (event == deUpdateState) {
        // Compares the link as it is now with the range in use, so the detail reacts when its
        // master opens, closes or has its source disabled.
        const bool linkActive = MasterLinkActive();
        if (linkActive == d->RangeActive)
            return;
    }
    MasterChanged();
}

// --- files -------------------------------------------------------------------------

namespace {

// The first four bytes of a saved dataset; LoadFromStream rejects a stream that starts otherwise.
constexpr char kMagic[4] = {'Q', 'D', 'S', '1'};
constexpr quint32 kFileVersion = 1;
// Bounds the field count read from a stream, so a damaged number is refused before the loop over
// the fields starts.
constexpr quint32 kMaxFields = 10000;

// Bits of one byte in the file, which may combine: a required key field has 1 + 4 = 5. Saved files
// contain these numbers, so they must not change.
enum : quint8 { kFlagRequired = 1, kFlagReadOnly = 2, kFlagInKey = 4 };

[[noreturn]] void CorruptFile(const QString& reason)
{
    throw EDatabaseError(QStringLiteral("Ongeldig datasetbestand: %1").arg(reason));
}

// Writes a byte 0 for null, or 1 followed by the value. ReadValue must read the same types with
// the same widths, or all that follows in the stream shifts.
void WriteValue(QDataStream& s, TFieldType type, const QVariant& v)
{
    if (IsNullVariant(v)) {
        s << quint8(0);
        return;
    }
    s << quint8(1);
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftMemo: s << v.toString(); break;
    case TFieldType::ftInteger: s << qint32(v.toInt()); break;
    case TFieldType::ftLargeint:
    case TFieldType::ftCurrency: s << qint64(v.toLongLong()); break;
    case TFieldType::ftFloat: s << v.toDouble(); break;
    case TFieldType::ftBoolean: s << quint8(v.toBool() ? 1 : 0); break;
    case TFieldType::ftDate: s << qint64(v.toDate().toJulianDay()); break;
    case TFieldType::ftDateTime: {
        // The wall-clock date and time, whatever the time zone of the reader.
        const QDateTime dt = v.toDateTime();
        s << qint64(dt.date().toJulianDay()) << qint32(dt.time().msecsSinceStartOfDay());
        break;
    }
    case TFieldType::ftBlob: s << v.toByteArray(); break;
    case TFieldType::ftUnknown: s << v.toString(); break;
    }
}

// At the end of a cut-off stream the marker stays 0 and the value looks null, so the caller has to
// check the stream status after reading.
QVariant ReadValue(QDataStream& s, TFieldType type)
{
    quint8 present = 0;
    s >> present;
    if (present == 0)
        return QVariant();
    if (present != 1)
        CorruptFile(QStringLiteral("onbekende waardemarkering"));
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftUnknown: {
        QString text;
        s >> text;
        return text;
    }
    case TFieldType::ftInteger: {
        qint32 v = 0;
        s >> v;
        return QVariant(int(v));
    }
    case TFieldType::ftLargeint:
    case TFieldType::ftCurrency: {
        qint64 v = 0;
        s >> v;
        return QVariant(static_cast<qlonglong>(v));
    }
    case TFieldType::ftFloat: {
        double v = 0;
        s >> v;
        return QVariant(v);
    }
    case TFieldType::ftBoolean: {
        quint8 v = 0;
        s >> v;
        return QVariant(v != 0);
    }
    case TFieldType::ftDate: {
        qint64 jd = 0;
        s >> jd;
        const QDate date = QDate::fromJulianDay(jd);
        // The status comes first, so that a stream that broke off is reported as incomplete by the
        // caller and not here as a wrong date.
        if (s.status() == QDataStream::Ok && !date.isValid())
            CorruptFile(QStringLiteral("ongeldige datum"));
        return QVariant(date);
    }
    case TFieldType::ftDateTime: {
        qint64 jd = 0;
        qint32 ms = 0;
        s >> jd >> ms;
        const QDate date = QDate::fromJulianDay(jd);
        const QTime time = QTime::fromMSecsSinceStartOfDay(ms);
        if (s.status() == QDataStream::Ok && (!date.isValid() || !time.isValid()))
            CorruptFile(QStringLiteral("ongeldige datum en tijd"));
        return QVariant(QDateTime(date, time));
    }
    case TFieldType::ftBlob: {
        QByteArray bytes;
        s >> bytes;
        return QVariant(bytes);
    }
    }
    return QVariant();
}

} // namespace

// Writes magic, version, field count, fields, row count and rows, in that order, as LoadFromStream
// expects them. It saves what ToPacket gives, so the list of pending changes is not in the file.
void TDataSet::SaveToStream(QIODevice& device) const
{
    CheckActive();
    const TDataPacket packet = ToPacket();
    QDataStream s(&device);
    // Fixes how Qt writes its own types, so that a program with a later Qt version still reads the
    // file. The reader sets the same version.
    s.setVersion(QDataStream::Qt_6_0);
    s.writeRawData(kMagic, 4);
    s << kFileVersion << quint32(packet.Fields.size());
    for (const TPacketField& f : packet.Fields) {
        quint8 flags = 0;
        if (f.Required)
            flags |= kFlagRequired;
        if (f.ReadOnly)
            flags |= kFlagReadOnly;
        if (f.InKey)
            flags |= kFlagInKey;
        s << f.Name << quint8(f.DataType) << qint32(f.Size) << flags;
    }
    s << quint32(packet.Rows.size());
    for (const QVariantList& row : packet.Rows) {
        for (int i = 0; i < packet.Fields.size(); ++i)
            WriteValue(s, packet.Fields.at(i).DataType, row.at(i));
    }
    // One check at the end is enough, as QDataStream keeps its first error.
    if (s.status() != QDataStream::Ok)
        DatabaseError(QStringLiteral("De dataset kon niet weggeschreven worden"));
}

// Everything is read into a packet before the dataset is touched, so a damaged stream leaves the
// present rows in place.
void TDataSet::LoadFromStream(QIODevice& device)
{
    QDataStream s(&device);
    s.setVersion(QDataStream::Qt_6_0);
    char magic[4] = {};
    if (s.readRawData(magic, 4) != 4 || !std::equal(magic, magic + 4, kMagic))
        CorruptFile(QStringLiteral("geen datasetbestand"));
    quint32 version = 0;
    quint32 fieldCount = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        CorruptFile(QStringLiteral("het bestand is onvolledig"));
    // Tested before anything after it is read, since another version may lay out the rest
    // differently.
    if (version != kFileVersion)
        CorruptFile(QStringLiteral("versie %1 wordt niet ondersteund").arg(version));
    s >> fieldCount;
    if (s.status() != QDataStream::Ok || fieldCount == 0 || fieldCount > kMaxFields)
        CorruptFile(QStringLiteral("ongeldig aantal velden"));
    TDataPacket packet;
    for (quint32 i = 0; i < fieldCount; ++i) {
        TPacketField f;
        quint8 type = 0;
        qint32 size = 0;
        quint8 flags = 0;
        s >> f.Name >> type >> size >> flags;
        if (s.status() != QDataStream::Ok)
            CorruptFile(QStringLiteral("het bestand is onvolledig"));
        // A type number above that of ftBlob is refused before the cast to TFieldType, and a
        // repeated name is reported here as a bad file instead of later as a duplicate definition.
        if (f.Name.isEmpty() || type > quint8(TFieldType::ftBlob) || size < 0 || packet.FieldIndex(f.Name) >= 0)
            CorruptFile(QStringLiteral("ongeldige velddefinitie"));
        f.DataType = static_cast<TFieldType>(type);
        f.Size = size;
        f.Required = flags & kFlagRequired;
        f.ReadOnly = flags & kFlagReadOnly;
        f.InKey = flags & kFlagInKey;
        packet.Fields << f;
    }
    quint32 rowCount = 0;
    s >> rowCount;
    if (s.status() != QDataStream::Ok)
        CorruptFile(QStringLiteral("het bestand is onvolledig"));
    // The row count is not used to reserve memory, and the status is checked after each row, so a
    // count that is too high stops at the first missing row.
    for (quint32 r = 0; r < rowCount; ++r) {
        QVariantList row;
        row.reserve(packet.Fields.size());
        for (const TPacketField& f : std::as_const(packet.Fields))
            row << ReadValue(s, f.DataType);
        if (s.status() != QDataStream::Ok)
            CorruptFile(QStringLiteral("het bestand is onvolledig of beschadigd"));
        packet.Rows << row;
    }
    // Bytes left over mean that the counts and the content disagree, so the whole load is refused.
    if (!s.atEnd())
        CorruptFile(QStringLiteral("onverwachte gegevens na de rijen"));
    LoadFromPacket(packet);
}

void TDataSet::SaveToFile(const QString& fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        DatabaseErrorFmt(QStringLiteral("Kan bestand '%s' niet aanmaken"), fileName);
    SaveToStream(file);
}

void TDataSet::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        DatabaseErrorFmt(QStringLiteral("Kan bestand '%s' niet openen"), fileName);
    LoadFromStream(file);
}

// --- TParam / TParams -------------------------------------------------------------------

TParam::TParam(const QString& name, TFieldType type, const QVariant& value)
    : FName(name), FDataType(type), FValue(value)
{
}

void TParam::SetValue(const QVariant& value)
{
    // The value is kept as given, without conversion to the parameter's type. The first value that
    // is not null settles a type still unknown; kinds missing from the switch leave it unknown.
    FValue = value;
    if (FDataType != TFieldType::ftUnknown || IsNullVariant(value))
        return;
    switch (MetaId(value)) {
    case QMetaType::QString: FDataType = TFieldType::ftString; break;
    case QMetaType::Int: FDataType = TFieldType::ftInteger; break;
    case QMetaType::LongLong: FDataType = TFieldType::ftLargeint; break;
    case QMetaType::Double: FDataType = TFieldType::ftFloat; break;
    case QMetaType::Bool: FDataType = TFieldType::ftBoolean; break;
    case QMetaType::QDate: FDataType = TFieldType::ftDate; break;
    case QMetaType::QDateTime: FDataType = TFieldType::ftDateTime; break;
    case QMetaType::QByteArray: FDataType = TFieldType::ftBlob; break;
    default: break;
    }
}

QString TParam::AsString() const
{
    // An integer in a currency parameter means raw units, as SetAsCurrency stores it. A value of
    // another kind, put in through SetValue, is read as what it is.
    if (FDataType == TFieldType::ftCurrency && IsIntegerVariant(FValue))
        return Sysutils::CurrToStr(Currency::FromRaw(FValue.toLongLong()));
    return VariantText(FValue);
}

// A type that is already set stays, so a parameter declared as another type can be given a text
// and keeps its declaration. Most setters below follow this rule.
void TParam::SetAsString(const QString& value)
{
    if (FDataType == TFieldType::ftUnknown)
        FDataType = TFieldType::ftString;
    FValue = value;
}

int TParam::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}

void TParam::SetAsInteger(int value)
{
    if (FDataType == TFieldType::ftUnknown)
        FDataType = TFieldType::ftInteger;
    FValue = value;
}

qint64 TParam::AsLargeInt() const
{
    if (IsNull())
        return 0;
    if (FDataType == TFieldType::ftCurrency && IsIntegerVariant(FValue))
        return CurrencyRounding::Round(Currency::FromRaw(FValue.toLongLong()));
    return VariantToInt64(FValue, FName);
}

void TParam::SetAsLargeInt(qint64 value)
{
    if (FDataType == TFieldType::ftUnknown)
        FDataType = TFieldType::ftLargeint;
    FValue = static_cast<qlonglong>(value);
}

double TParam::AsFloat() const
{
    if (IsNull())
        return 0.0;
    if (FDataType == TFieldType::ftCurrency && IsIntegerVariant(FValue))
        return Currency::FromRaw(FValue.toLongLong()).ToDouble();
    return VariantToDouble(FValue, FName);
}

void TParam::SetAsFloat(double value)
{
    if (FDataType == TFieldType::ftUnknown)
        FDataType = TFieldType::ftFloat;
    FValue = value;
}

Currency TParam::AsCurrency() const
{
    if (IsNull())
        return Currency();
    if (FDataType == TFieldType::ftCurrency && IsIntegerVariant(FValue))
        return Currency::FromRaw(FValue.toLongLong());
    return VariantToCurrency(FValue, FName);
}

void TParam::SetAsCurrency(Currency value)
{
    // Sets the type even if another was declared, because the stored integer can be told from a
    // plain number only by the type ftCurrency.
    FDataType = TFieldType::ftCurrency;
    FValue = static_cast<qlonglong>(value.Raw());
}

QDate TParam::AsDate() const
{
    if (IsNull())
        return QDate();
    if (MetaId(FValue) == QMetaType::QDate)
        return FValue.toDate();
    if (MetaId(FValue) == QMetaType::QDateTime)
        return FValue.toDateTime().date();
    return Sysutils::DateTimeToQDate(VariantToDateTime(FValue, FName));
}

void TParam::SetAsDate(const QDate& value)
{
    if (FDataType == TFieldType::ftUnknown)
        FDataType = TFieldType::ftDate;
    // An invalid date is stored as null, while the type has been settled as a date, so the
    // parameter still says what kind of null it is.
    FValue = value.isValid() ? QVariant(value) : QVariant();
}

QDateTime TParam::AsDateTime() const
{
    if (IsNull())
        return QDateTime();
    if (MetaId(FValue) == QMetaType::QDateTime)
        return FValue.toDateTime();
    // A date without time is read as midnight of that day.
    if (MetaId(FValue) == QMetaType::QDate)
        return QDateTime(FValue.toDate(), QTime(0, 0));
    return Sysutils::DateTimeToQDateTime(VariantToDateTime(FValue, FName));
}

void TParam::SetAsDateTime(const QDateTime& value)
{
    if (FDataType == TFieldType::ftUnknown)
        FDataType = TFieldType::ftDateTime;
    FValue = value.isValid() ? QVariant(value) : QVariant();
}

bool TParam::AsBoolean() const
{
    if (IsNull())
        return false;
    return VariantToBool(FValue, FName);
}

void TParam::SetAsBoolean(bool value)
{
    if (FDataType == TFieldType::ftUnknown)
        FDataType = TFieldType::ftBoolean;
    FValue = value;
}

// Copies the parameters themselves, as each TParams deletes its own in Clear; sharing the pointers
// would delete them twice.
TParams::TParams(const TParams& other)
{
    for (const TParam* p : other.FItems)
        FItems << new TParam(*p);
}

TParams& TParams::operator=(const TParams& other)
{
    // Needed because Clear below would otherwise delete the very parameters that are to be copied.
    if (this == &other)
        return *this;
    Clear();
    for (const TParam* p : other.FItems)
        FItems << new TParam(*p);
    return *this;
}

TParams::~TParams()
{
    Clear();
}

// The list owns the new parameter; the pointer is good until Clear, an assignment or the end of
// the list. Names must be unique without regard to case, as FindParam takes the first match.
TParam* TParams::CreateParam(TFieldType type, const QString& name)
{
    if (FindParam(name))
        DatabaseErrorFmt(QStringLiteral("Dubbele parameter '%s'"), name);
    auto* param = new TParam(name, type);
    FItems << param;
    return param;
}

TParam* TParams::Items(int index) const
{
    if (index < 0 || index >= FItems.size())
        throw EDatabaseError(Sysutils::Format(QStringLiteral("Parameterindex %d buiten bereik"), {index}));
    return FItems.at(index);
}

TParam* TParams::FindParam(const QString& name) const
{
    for (TParam* p : FItems) {
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p;
    }
    return nullptr;
}

TParam* TParams::ParamByName(const QString& name) const
{
    TParam* p = FindParam(name);
    if (!p)
        DatabaseErrorFmt(QStringLiteral("Parameter '%s' niet gevonden"), name);
    return p;
}

void TParams::Clear()
{
    qDeleteAll(FItems);
    FItems.clear();
}

void TParams::AssignFields(const QList<TPacketField>& fields)
{
    Clear();
    for (const TPacketField& f : fields)
        CreateParam(f.DataType, f.Name);
}

// Matches by name and takes over values only; a parameter the other list does not have keeps its
// own.
void TParams::AssignValues(const TParams& other)
{
    for (TParam* p : FItems) {
        if (const TParam* source = other.FindParam(p->Name()))
            p->SetValue(source->Value());
    }
}

TParamValues TParams::ToParamValues() const
{
    TParamValues values;
    for (const TParam* p : FItems)
        values.append({p->Name(), p->Value()});
    return values;
}

// --- TDataSource ------------------------------------------------------------------------

TDataSource::TDataSource(TDataSet* dataSet)
{
    SetDataSet(dataSet);
}

TDataSource::~TDataSource()
{
    // Handlers run first, while the dataset is still attached, because an event hook has to give
    // the dataset its handler back. The list is emptied beforehand, so a handler that tries to
    // remove itself finds nothing to change.
    const auto freeNotifications = std::exchange(FFreeNotifications, {});
    for (const auto& [id, handler] : freeNotifications)
        handler(*this);
    if (FDataSet)
        FDataSet->DetachSource(this);
    // Details are not owned and live on; they must not keep a pointer to this source.
    const QList<TDataSet*> details = FDetails;
    for (TDataSet* detail : details)
        detail->FMasterSource = nullptr;
}

int TDataSource::AddFreeNotification(std::function<void(TDataSource&)> handler)
{
    // The counter is shared with AddObserver, so an id names either an observer or a free
    // notification, not both.
    const int id = FNextObserverId++;
    FFreeNotifications.append({id, std::move(handler)});
    return id;
}

// --- TDataSourceWatch ----------------------------------------------------------

TDataSourceWatch::~TDataSourceWatch()
{
    Release();
}

void TDataSourceWatch::SetSource(TDataSource* source)
{
    if (source == FSource)
        return;
    // Signs off from the old source before the new one is stored, as Release uses FSource and the
    // two ids.
    Release();
    FSource = source;
    if (!FSource)
        return;
    FObserver = FSource->AddObserver([this](TDataEvent event, TField* field) {
        if (OnEvent)
            OnEvent(event, field);
    });
    FFreeNotification = FSource->AddFreeNotification([this](TDataSource&) {
        // The source is being destroyed: its lists are no longer ours to edit.
        FSource = nullptr;
        FObserver = 0;
        FFreeNotification = 0;
        // Sent after FSource is cleared, so a listener that asks for the dataset gets null and
        // drops what it was showing.
        if (OnEvent)
            OnEvent(deLayoutChange, nullptr);
        if (OnSourceGone)
            OnSourceGone();
    });
}

TDataSet* TDataSourceWatch::DataSet() const
{
    return FSource ? FSource->DataSet() : nullptr;
}

void TDataSourceWatch::Release()
{
    if (!FSource)
        return;
    // The registered functions hold a pointer to this object, so they have to be gone before it
    // is; the destructor calls this for that reason.
    FSource->RemoveObserver(FObserver);
    FSource->RemoveFreeNotification(FFreeNotification);
    FSource = nullptr;
    FObserver = 0;
    FFreeNotification = 0;
}

TDataSetEventHook::~TDataSetEventHook()
{
    Release();
}

// Puts handler behind whatever the dataset's event already had: the earlier handler runs first,
// then the new one. Any previous hook is released beforehand, so one object holds at most one
// event at a time.
void TDataSetEventHook::Hook(TDataSource* source, TDataSetNotifyEvent handler)
{
    Release();
    TDataSet* dataSet = source ? source->DataSet() : nullptr;
    FWatch.OnEvent = [this](TDataEvent event, TField*) {
        // Before FHooked is set, and after the hook was given back, there is nothing to undo.
        if (!FHooked)
            return;
        if (!FWatch.Source()) {
            // The source is being destroyed. A dataset destroyed before it
            // was forgotten then; this one outlives it.
            FHooked->*FEvent = FPrevious;
        } else if (FWatch.DataSet() == FHooked) {
            return;
        } else if (event == deDataSetChange) {
            // The source shows another dataset: the one left behind gets its
            // handler back.
            FHooked->*FEvent = FPrevious;
        } else if (event != deLayoutChange) {
            // A dataset being destroyed announces only a layout change, and
            // nothing of it is left to give back.
            return;
        }
        FHooked = nullptr;
        FPrevious = nullptr;
    };
    // Starts watching even if the source has no dataset yet; in that case nothing is hooked, and a
    // dataset that arrives later is not hooked by itself.
    FWatch.SetSource(source);
    if (!dataSet)
        return;
    FHooked = dataSet;
    FPrevious = dataSet->*FEvent;
    dataSet->*FEvent = [this, handler = std::move(handler)](TDataSet& ds) {
        if (FPrevious)
            FPrevious(ds);
        handler(ds);
    };
}

// Gives the handler back only while the source still shows the hooked dataset, which proves that
// it exists. The handler written back is the one found by Hook, so several hooks on one event have
// to be released in the reverse order.
void TDataSetEventHook::Release()
{
    if (FHooked && FWatch.DataSet() == FHooked)
        FHooked->*FEvent = FPrevious;
    FHooked = nullptr;
    FPrevious = nullptr;
    FWatch.SetSource(nullptr);
}

void TDataSource::RemoveFreeNotification(int id)
{
    for (int i = 0; i < FFreeNotifications.size(); ++i)
        if (FFreeNotifications[i].first == id) {
            FFreeNotifications.removeAt(i);
            return;
        }
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == FDataSet)
        return;
    if (FDataSet)
        FDataSet->DetachSource(this);
    FDataSet = dataSet;
    if (FDataSet)
        FDataSet->AttachSource(this);
    // State goes first, so that listeners know whether there is an open dataset before they read
    // its rows. Details hear of both and fit their range to the new master.
    Notify(deUpdateState, nullptr);
    Notify(deDataSetChange, nullptr);
}

void TDataSource::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    // Observers see the source go inactive and come back.
    const TDataSetState state = State();
    if (state != FLastState) {
        FLastState = state;
        if (OnStateChange)
            OnStateChange(*this);
        // Observers are called by hand here, since Notify returns at once for a disabled source
        // and they would not hear that it went inactive.
        const auto observers = FObservers;
        for (const auto& observer : observers)
            observer.second(deUpdateState, nullptr);
    }
    if (FEnabled)
        Notify(deDataSetChange, nullptr);
    else
        NotifyDetails(deUpdateState, nullptr);
}

// A disabled source looks closed, whatever its dataset is doing.
TDataSetState TDataSource::State() const
{
    if (!FDataSet || !FEnabled)
        return dsInactive;
    return FDataSet->State();
}

int TDataSource::AddObserver(TDataEventHandler handler)
{
    const int id = FNextObserverId++;
    FObservers.append({id, std::move(handler)});
    return id;
}

void TDataSource::RemoveObserver(int id)
{
    FObservers.removeIf([id](const auto& observer) { return observer.first == id; });
}

// The source's own events come first, then the observers, then the detail datasets. While the
// source is disabled nothing is passed on.
void TDataSource::Notify(TDataEvent event, TField* field)
{
    if (!FEnabled)
        return;
    switch (event) {
    case deUpdateState: {
        const TDataSetState state = State();
        // Skips only OnStateChange; observers and details below still receive the event.
        if (state == FLastState)
            break;
        FLastState = state;
        if (OnStateChange)
            OnStateChange(*this);
        break;
    }
    case deFieldChange:
        if (OnDataChange)
            OnDataChange(*this, field);
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        if (OnDataChange)
            OnDataChange(*this, nullptr);
        break;
    case deUpdateRecord:
        if (OnUpdateData)
            OnUpdateData(*this);
        break;
    case deCheckBrowseMode:
        break;
    }
    // An observer may remove itself or others while being called. The copy keeps the loop going,
    // and the check by id leaves out those removed in the meantime.
    const auto observers = FObservers;
    for (const auto& observer : observers) {
        if (std::any_of(FObservers.begin(), FObservers.end(),
                        [&](const auto& o) { return o.first == observer.first; }))
            observer.second(event, field);
    }
    NotifyDetails(event, field);
}

// Called by the destructor of the dataset once FDataSet is null. The layout event is the sign on
// which a TDataSetEventHook forgets the dataset without writing to it; the state event before it
// is ignored there.
void TDataSource::DataSetGone()
{
    FLastState = dsInactive;
    const auto observers = FObservers;
    for (const auto& observer : observers) {
        if (std::any_of(FObservers.begin(), FObservers.end(),
                        [&](const auto& o) { return o.first == observer.first; })) {
            observer.second(deUpdateState, nullptr);
            observer.second(deLayoutChange, nullptr);
        }
    }
}

void TDataSource::NotifyDetails(TDataEvent event, TField* field)
{
    // A detail that reacts may post, move and change links, so the list is copied and each detail
    // is checked to be still linked.
    const QList<TDataSet*> details = FDetails;
    for (TDataSet* detail : details) {
        if (FDetails.contains(detail))
            detail->MasterSourceEvent(event, field);
    }
}

void TDataSource::AddDetail(TDataSet* detail)
{
    if (!FDetails.contains(detail))
        FDetails.append(detail);
}

void TDataSource::RemoveDetail(TDataSet* detail)
{
    FDetails.removeAll(detail);
}
