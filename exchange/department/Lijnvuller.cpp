/*
 * Copies the current rows of the attached datasets into the header lines of a shipment. VulLijn
 * drives a fill: it stops when no data source is set, has the subclass look up its fields while
 * the bound flag is down, and then has it convert the values and call the line's setters. The
 * TField pointers are kept between fills, so whatever replaces or frees a data source has to lower
 * that flag. Empty or unreadable numbers and dates travel on as -1 or a null date, while a missing
 * field or a line of the wrong type raises ELineVuller.
 */
#include "Lijnvuller.h"
#include "Zerozutekst.h"

#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textcut.h"
#include "types/Admtypes.h"

#include <functional>
#include <limits>

namespace {

using Zerozutekst::TextToInt64;
} // namespace

ELineVuller::~ELineVuller() = default;

// ------------------------------------------------------------ TLijnVuller

TLijnVuller::TLijnVuller(TComponent* owner)
    : TComponent(owner)
{
}

TLijnVuller::~TLijnVuller()
{
    // The callbacks registered by Watch capture this, so a source that outlives the filler would
    // otherwise call into a destroyed object.
    for (int i = 1; i <= DataSourceCount; ++i)
        Unwatch(i);
}

void TLijnVuller::Watch(int index)
{
    if (TDataSource* source = FDataSources[index])
        FWatchIds[index] = source->AddFreeNotification([this](TDataSource& freed) { Notification(&freed); });
}

void TLijnVuller::Unwatch(int index)
{
    // An id of 0 stands for "nothing registered", so a second call for the same slot removes
    // nothing.
    if (FDataSources[index] && FWatchIds[index] != 0)
        FDataSources[index]->RemoveFreeNotification(FWatchIds[index]);
    FWatchIds[index] = 0;
}

TDataSource* TLijnVuller::GetDataSource(int index) const
{
    if (index < 1 || index > DataSourceCount)
        return nullptr;
    return FDataSources[index];
}

void TLijnVuller::SetDataSource(int index, TDataSource* dataSource)
{
    if (index < 1 || index > DataSourceCount)
        Error(Sysutils::Format(QStringLiteral("Ongeldige datasource %d."), {index}));
    // Setting the same source again keeps both its registration and the bound fields.
    if (FDataSources[index] == dataSource)
        return;
    // Unwatch reads the old pointer from the slot, so it has to run before the slot is
    // overwritten; Watch reads the new one and has to run after.
    Unwatch(index);
    FDataSources[index] = dataSource;
    Watch(index);
    FFieldsBound = false;
}

void TLijnVuller::Notification(TDataSource* dataSource)
{
    if (!dataSource)
        return;
    // The loop goes on after a match, because one source may sit in several slots and each slot
    // has its own registration.
    for (int i = 1; i <= DataSourceCount; ++i) {
        if (FDataSources[i] == dataSource) {
            Unwatch(i);
            FDataSources[i] = nullptr;
            // Fields bound through it went with it.
            FFieldsBound = false;
        }
    }
}

void TLijnVuller::VulLijn(TZendingLijn& lijn)
{
    bool assigned = false;
    // Only the sources are tested here. A source without a dataset passes, and FindField then
    // skips it, so the fill fails on the first field looked up instead.
    for (int i = 1; i <= DataSourceCount; ++i)
        assigned = assigned || FDataSources[i] != nullptr;
    if (!assigned)
        Error(QStringLiteral("Geen dataset beschikbaar."));
    if (!FFieldsBound) {
        BindFields();
        // Set only once BindFields has returned: when a missing field raises halfway, the next
        // fill binds again instead of using a partly filled set of pointers.
        FFieldsBound = true;
    }
    DoVullijn(lijn);
}

void TLijnVuller::Error(const QString& message) const
{
    throw ELineVuller(Sysutils::Format(QStringLiteral("%s: %s"), {Name(), message}));
}

TField* TLijnVuller::FindField(const QString& fieldName) const
{
    // The higher slot wins for a name that occurs twice: a field present in slots 2 and 4 is taken
    // from slot 4.
    for (int i = DataSourceCount; i >= 1; --i) {
        const TDataSource* source = FDataSources[i];
        if (!source || !source->DataSet())
            continue;
        if (TField* field = source->DataSet()->FindField(fieldName))
            return field;
    }
    return nullptr;
}

TField* TLijnVuller::FieldByName(const QString& fieldName) const
{
    TField* field = FindField(fieldName);
    if (!field)
        Error(Sysutils::Format(QStringLiteral("Kon veld \"%s\" niet vinden."), {fieldName}));
    return field;
}

int TLijnVuller::FieldToInt(const TField* field)
{
    if (!field || field->IsNull())
        return -1;
    if (field->DataType() == TFieldType::ftInteger)
        return field->AsInteger();
    // Other field types are read as text into 64 bits, so that the range can be tested before
    // narrowing: "3000000000" parses, exceeds 2147483647 and gives -1 rather than a wrapped
    // number.
    qint64 value = 0;
    if (!TextToInt64(field->AsString(), value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        return -1;
    return int(value);
}

qint64 TLijnVuller::FieldToInt64(const TField* field)
{
    // An empty value is unset whatever the field's type.
    if (!field || field->IsNull())
        return -1;
    if (field->DataType() == TFieldType::ftLargeint)
        return field->AsLargeInt();
    qint64 value = 0;
    if (!TextToInt64(field->AsString(), value))
        return -1;
    return value;
}

double TLijnVuller::FieldToFloat(const TField* field)
{
    if (!field || field->IsNull())
        return -1.0;
    // Only a failed conversion counts as unset; other exceptions reach the caller.
    try {
        return field->AsFloat();
    } catch (const EConvertError&) {
        return -1.0;
    }
}

QDate TLijnVuller::FieldToDate(const TField* field)
{
    if (!field || field->IsNull())
        return QDate();
    try {
        return Sysutils::DateTimeToQDate(field->AsDateTime());
    } catch (const EConvertError&) {
        return QDate();
    }
}

QChar TLijnVuller::FieldToChar(const TField& field)
{
    // The text is not trimmed, so a leading blank is itself the result.
    const QString text = field.AsString();
    return text.isEmpty() ? QChar(0) : text.at(0);
}

THoofdStructuur TLijnVuller::FieldToHS(const TField& field)
{
    return Admtypes::StringToHS(field.AsString().trimmed());
}

bool TLijnVuller::FieldToBool(const TField& field)
{
    // The comparison is exact: "-", an empty text and "+ " all give false.
    return field.AsString() == QLatin1String("+");
}

TZerozuBoolean TLijnVuller::FieldToZerozuBool(const TField& field)
{
    return FieldToZerozuBool(field, false);
}

TZerozuBoolean TLijnVuller::FieldToZerozuBool(const TField& field, bool minusIsEmpty)
{
    const QString text = field.AsString();
    if (text == QLatin1String("+"))
        return ebTrue;
    if (text == QLatin1String("-") && !minusIsEmpty)
        return ebFalse;
    return ebEmpty;
}

// ------------------------------------------------------------ header fillers

namespace {

// The error callback has to throw, because the return below dereferences the cast result. It is
// passed in since Error is a protected member that a free function cannot call.
template<class T>
T& LineAs(TZendingLijn& lijn, const QString& expected, const std::function<void(const QString&)>& error)
{
    auto* typed = dynamic_cast<T*>(&lijn);
    if (!typed)
        error(Sysutils::Format(QStringLiteral("Ongeldige lijn: %s verwacht, %s gekregen."),
                               {expected, lijn.ClassName()}));
    return *typed;
}

} // namespace

TZerozuZendingHeaderVuller::~TZerozuZendingHeaderVuller() = default;

void TZerozuZendingHeaderVuller::BindFields()
{
    FInstelling = FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    FReferentie = FieldByName(QStringLiteral("ZE_REFERENTIE"));
    FTestIndicator = FieldByName(QStringLiteral("ZE_TEST"));
}

void TZerozuZendingHeaderVuller::DoVullijn(TZendingLijn& lijn)
{
    auto& header = LineAs<TZerozuHeader>(lijn, QStringLiteral("TZerozuHeader"),
                                         [this](const QString& message) { Error(message); });
    header.SetInstellingsNummer(FieldToInt(FInstelling));
    // FieldToInt copes with a null field, but the dereferences from here on rely on BindFields
    // having raised for a field that was not found.
    header.SetReferentieNummer(Textcut::Cut(FReferentie->AsString().trimmed(), 20));
    header.SetTestIndicator(FieldToChar(*FTestIndicator));
}

TZerozuBerichtHeaderVuller::~TZerozuBerichtHeaderVuller() = default;

void TZerozuBerichtHeaderVuller::BindFields()
{
    FInstelling = FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    FHoofdStructuur = FieldByName(QStringLiteral("SC_HOOFDSTRUCTUUR"));
    FZendingsDatum = FieldByName(QStringLiteral("ZE_DATUM"));
    FZendingsTijd = FieldByName(QStringLiteral("ZE_TIJD"));
    FContactPersoon = FieldByName(QStringLiteral("ZE_CONTACTPERSOON"));
    FContactTelefoon = FieldByName(QStringLiteral("ZE_CONTACTTELEFOON"));
}

void TZerozuBerichtHeaderVuller::DoVullijn(TZendingLijn& lijn)
{
    auto& header = LineAs<TBerichtHeader>(lijn, QStringLiteral("TBerichtHeader"),
                                          [this](const QString& message) { Error(message); });
    // Through the virtual setter, so that the message kind can derive its
    // destination.
    header.SetHoofdStructuur(FieldToHS(*FHoofdStructuur));
    const TDateTime datum = FZendingsDatum->AsDateTime();
    header.SetZendingsDatum(Sysutils::DateTimeToQDate(datum));
    const TDateTime tijd = FZendingsTijd->AsDateTime();
    // An empty time becomes a null QTime, which stays distinct from midnight.
    header.SetZendingsTijd(FZendingsTijd->IsNull() ? QTime() : Sysutils::DateTimeToQTime(tijd));
    header.SetContactPersoon(Textcut::Cut(FContactPersoon->AsString(), 30));
    header.SetContactTelefoon(Textcut::Cut(FContactTelefoon->AsString(), 15));
}
