/*
 * Converts model objects to and from JSON and checks them against their declared attributes,
 * gathering violations as error lines instead of stopping at the first. A request's Validate calls
 * ValidateAttributes, which runs CheckProperty on every property and descends into sub-objects;
 * failures from the whole tree end up in the one TQumoCheckVraagResult the caller passes in.
 * ValidatepropertyNames is a separate check on the class descriptions themselves and raises an
 * error for a missing or repeated JSON key. Sub-objects and lists are created by their getters on
 * first use. The short JSON keys of the shared answer and error types are declared at load time,
 * at the end.
 */
#include "persona/PersonaBase.h"

#include "persona/PersonaAttributes.h"

#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"

#include <QDate>
#include <QJsonValue>
#include <QMap>

#include <cmath>

namespace {

// The date form of the check messages: day, month and four-digit year with
// the user's date separator.
const char* const cCheckDateFormat = "dd/mm/yyy";

QString CheckDate(TDateTime value)
{
    return Sysutils::FormatDateTime(QString::fromLatin1(cCheckDateFormat), value);
}

// A whole-day value from the system's local date, so it compares directly with the floored dates
// in CheckProperty. It is read anew at each test.
TDateTime Today()
{
    return Sysutils::QDateToDateTime(QDate::currentDate());
}

} // namespace

// ============================================================ TPersonaBase

TPersonaBase::~TPersonaBase() = default;

QUMO_BEGIN_CLASS(TPersonaBase, TPersonaCore)
QUMO_END_CLASS

QString TPersonaBase::ToJsonString(bool aIgnoreNamedAttributes) const
{
    TJsonOptions options;
    options.PropertyNames = aIgnoreNamedAttributes;
    return Jsonmapper::ObjectToJsonString(*this, options);
}

// The flag has the opposite sense to the one in ToJsonString: text written with
// aIgnoreNamedAttributes false is read back with aHasNamedAttributes true, since both give
// PropertyNames false.
void TPersonaBase::FromJsonString(const QString& aJsonString, bool aHasNamedAttributes)
{
    TJsonOptions options;
    options.PropertyNames = !aHasNamedAttributes;
    options.AutoCreateObjects = true;
    Jsonmapper::JsonStringToObject(aJsonString, *this, options);
}

void TPersonaBase::FromJsonValue(const QJsonValue& aJsonValue, bool UseNamedAttributes, bool aAutoCreateObject)
{
    // An undefined or null value leaves the object as it is; existing property values are not
    // reset.
    if (aJsonValue.isUndefined() || aJsonValue.isNull())
        return;
    TJsonOptions options;
    options.PropertyNames = !UseNamedAttributes;
    options.AutoCreateObjects = aAutoCreateObject;
    Jsonmapper::JsonValueToObject(aJsonValue, *this, options);
}

// A failure here points to a wrong class description, not to wrong user input, which is why it is
// raised as an internal error and not added to a check result.
void TPersonaBase::ValidatepropertyNames()
{
    const QString className = ClassName();
    // Keys by lower case: "a" and "A" are the same key.
    QMap<QString, QString> keys;
    for (const TPropInfo* p : ClassInfo().Properties()) {
        const TJsonMember member = Jsonmapper::MemberOf(ClassInfo(), p->Name);
        if (member.JsonName.isEmpty())
            Qumoutils::RaiseQumoError(
                Sysutils::Format(QStringLiteral("Interne fout: class %s, property %s heeft geen NeonPropertyAttribute."),
                                 {className, p->Name}));
        const QString folded = member.JsonName.toLower();
        if (keys.contains(folded))
            Qumoutils::RaiseQumoError(Sysutils::Format(
                QStringLiteral("Interne fout: class %s, property %s: NeonPropertyAttribute %S komt reeds voor."),
                {className, p->Name, member.JsonName}));
        // Keys need to be unique only within one object. The nested call below starts with its own
        // map, so "A" for metadata in TPersonaMetaDataAntwoord does not clash with "A" for
        // total_elements inside TRaadplegenMetadata.
        keys.insert(folded, p->Name);
        if (p->Kind == TPropKind::Object || p->Kind == TPropKind::Collection) {
            // Reading creates a sub-object that is made on first read, so
            // its own keys are checked too.
            TPersistent* nested = p->ObjectGetter ? p->ObjectGetter(*this) : nullptr;
            if (auto* model = dynamic_cast<TPersonaBase*>(nested))
                model->ValidatepropertyNames();
        }
    }
}

void TPersonaBase::CheckPropertyNamesOnce()
{
    if (PropertiesChecked())
        return;
    ValidatepropertyNames();
    // Set only after the check has returned, so a check that raised an error runs again on the
    // next call.
    SetPropertiesChecked();
}

// Sub-objects report into the same result as their owner. The recursion has no cycle guard: an
// object getter must not lead back to an owner, nor keep creating objects of its own class, or the
// walk does not end.
void TPersonaBase::ValidateAttributes(TQumoCheckVraagResult* aCheckResult)
{
    // aCheckResult is dereferenced below, so this relies on RaiseQumoError not returning.
    if (!aCheckResult)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: TPersonaBase.ValidateAttributes heeft aCheckResult nodig"));
    for (const TPersonaPropMeta& meta : PersonaAttributes::Properties(ClassInfo())) {
        CheckProperty(meta, *aCheckResult);
        // A collection is tested for its own attributes by CheckProperty, but this walk does not
        // visit its items.
        if (meta.Prop->Kind == TPropKind::Object) {
            TPersistent* nested = meta.Prop->ObjectGetter ? meta.Prop->ObjectGetter(*this) : nullptr;
            if (auto* model = dynamic_cast<TPersonaBase*>(nested))
                model->ValidateAttributes(aCheckResult);
        }
    }
}

// Runs the tests one after another, not as alternatives, so one attribute can add several lines.
// An empty text under PersonaRequiredStringOfLengthAttribute(36) is reported both as required and
// as not exactly 36 long.
void TPersonaBase::CheckProperty(const TPersonaPropMeta& meta, TQumoCheckVraagResult& result)
{
    const TPropInfo& p = *meta.Prop;
    // Drops the first letter of the class name: property diagnose of TFoutBericht is reported as
    // "FoutBericht.diagnose". The property name is used, not its JSON key, and a nested object is
    // named by its own class, without the path from its owner.
    const QString identificatie = ClassName().mid(1) + QLatin1Char('.') + p.Name;
    auto fail = [&](const QString& diagnose) {
        result.fouten()->AddFoutBericht(identificatie, diagnose, QString());
    };

    const bool isString = p.Kind == TPropKind::String;
    const bool isObject = p.Kind == TPropKind::Object || p.Kind == TPropKind::Collection;
    const bool isDateTime = p.Kind == TPropKind::DateTime;
    const bool isInteger = p.Kind == TPropKind::Integer || p.Kind == TPropKind::Int64;

    // Read once: a getter may create its object.
    QVariant value;
    // An object whose getter creates it on demand is never null here, so the required test can
    // fail only for getters that may return null, or when there is no ObjectGetter.
    if (isObject)
        value = QVariant::fromValue(static_cast<void*>(p.ObjectGetter ? p.ObjectGetter(*this) : nullptr));
    else
        value = p.Getter(*this);
    const QString text = isString ? value.toString() : QString();
    // Counts UTF-16 units, as QString does: a character outside the basic plane, such as an emoji,
    // counts as 2.
    const qsizetype length = text.size();
    // Whole days: the date checks compare dates, not times.
    const TDateTime date = isDateTime ? std::floor(value.toDouble()) : 0.0;

    for (const TPersonaAttributePtr& attribute : meta.Attributes) {
        const PersonaAttribute* a = attribute.get();
        // Skips attributes that only describe, such as PersonaFieldDefAttribute, which share the
        // same list.
        if (!dynamic_cast<const PersonaCheckAttribute*>(a))
            continue;

        // 1. required
        if (dynamic_cast<const PersonaRequiredAttribute*>(a)) {
            // Stays false for numbers and Booleans. An integer 0 under PersonaMinMaxAttribute(1,
            // 5) therefore passes here and is caught by the range test below.
            bool missing = false;
            if (isString)
                missing = text.isEmpty();
            else if (isObject)
                missing = value.value<void*>() == nullptr;
            else if (isDateTime)
                missing = value.toDouble() == 0.0;
            if (missing)
                fail(QStringLiteral("Waarde is verplicht"));
        }
        // 2. maximum length
        if (const auto* max = dynamic_cast<const PersonaMaxStringLengthAttribute*>(a); max && isString) {
            if (length > max->MaxLength())
                fail(Sysutils::Format(QStringLiteral("Maximale veldlengte %d overschreden (%d)"),
                                      {max->MaxLength(), qint64(length)}));
        }
        // 3. minimum length
        if (const auto* minmax = dynamic_cast<const PersonaMinMaxStringLengthAttribute*>(a); minmax && isString) {
            // Empty text gets no exemption: with a minimum of 2 it fails with length 0, even
            // though this attribute does not derive from PersonaRequiredAttribute.
            if (length < minmax->MinLength())
                fail(Sysutils::Format(QStringLiteral("Minimale veldlengte %d niet bereikt (%d)"),
                                      {minmax->MinLength(), qint64(length)}));
        }
        // 4. exact length
        if (const auto* exact = dynamic_cast<const PersonaRequiredStringOfLengthAttribute*>(a); exact && isString) {
            if (length != exact->Length())
                fail(Sysutils::Format(QStringLiteral("veldlengte moet exact %d lang zijn"), {exact->Length()}));
        }
        // 5. pattern
        if (const auto* regex = dynamic_cast<const PersonaRegExAttribute*>(a); regex && isString) {
            // Without AllowEmpty an empty text still goes to the pattern, which may accept it:
            // "^[0-9]*$" matches an empty text, "^[0-9]+$" does not.
            if (!(regex->AllowEmpty() && text.isEmpty()) && !regex->Matches(text))
                fail(Sysutils::Format(QStringLiteral("veld voldoet niet aan tekenreeks formaat %s"), {regex->RegEx()}));
        }
        // 6. today or past
        if (dynamic_cast<const PersonaRequiredTodayOrPastDateAttribute*>(a) && meta.IsDate) {
            // A missing date has the value 0 and lies before today, so it gets only the required
            // message, not this one as well.
            if (date > Today())
                fail(Sysutils::Format(QStringLiteral("Datum moet vandaag of verleden zijn (%s)"), {CheckDate(date)}));
        }
        // 7. range
        if (const auto* range = dynamic_cast<const PersonaMinMaxAttribute*>(a); range && isInteger) {
            // Read as 64 bits so that a large Int64 value is compared in full and not cut to int
            // first. With limits 1 and 5, the values 1 and 5 pass while 0 and 6 fail.
            const qint64 v = value.toLongLong();
            if (v < range->Min() || v > range->Max())
                fail(Sysutils::Format(QStringLiteral("Waarde %d moet minimum %d of maximum %d zijn"),
                                      {v, range->Min(), range->Max()}));
        }
        // 8. minimum date
        if (const auto* minDate = dynamic_cast<const PersonaRequiredMinDateAttribute*>(a); minDate && meta.IsDate) {
            const TDateTime lowest = Sysutils::QDateToDateTime(minDate->Mindate());
            if (date < lowest)
                fail(Sysutils::Format(QStringLiteral("Datum moet na %s vallen"), {CheckDate(lowest)}));
        }
        // 9. today or future
        if (dynamic_cast<const PersonaRequiredTodayOrFutureDateAttribute*>(a) && meta.IsDate) {
            // A missing date, value 0, also lies before today, so it is reported here in addition
            // to the required message.
            if (date < Today())
                fail(Sysutils::Format(QStringLiteral("Datum moet vandaag of toekomst zijn (%s)"), {CheckDate(date)}));
        }
    }
}

// ============================================================ error lines

TFoutberichtannotatie::~TFoutberichtannotatie() = default;

QUMO_BEGIN_CLASS(TFoutberichtannotatie, TPersonaBase)
    .String("naam", &TFoutberichtannotatie::naam, &TFoutberichtannotatie::Setnaam)
    .String("waarde", &TFoutberichtannotatie::waarde, &TFoutberichtannotatie::Setwaarde)
QUMO_END_CLASS

TFoutberichtannotaties::~TFoutberichtannotaties() = default;

TFoutBericht::~TFoutBericht() = default;

// Never returns null: the list is made on first access, so even a caller that only wants to look
// creates an empty one.
TFoutberichtannotaties* TFoutBericht::annotaties()
{
    if (!Fannotaties)
        Fannotaties = std::make_unique<TFoutberichtannotaties>();
    return Fannotaties.get();
}

// Takes ownership of value, which must come from new and have no other owner. Null drops the list,
// and the next annotaties() call makes an empty one.
void TFoutBericht::Setannotaties(TFoutberichtannotaties* value)
{
    // Passing the current list back must do nothing: reset with the same pointer would delete the
    // object it has just stored.
    if (Fannotaties.get() != value)
        Fannotaties.reset(value);
}

QUMO_BEGIN_CLASS(TFoutBericht, TPersonaBase)
    .String("identificatie", &TFoutBericht::identificatie, &TFoutBericht::Setidentificatie)
    .String("diagnose", &TFoutBericht::diagnose, &TFoutBericht::Setdiagnose)
    .Collection<TFoutberichtannotaties>("annotaties", &TFoutBericht::annotaties)
    .String("type", &TFoutBericht::type, &TFoutBericht::Settype)
QUMO_END_CLASS

TFoutBerichten::~TFoutBerichten() = default;

TFoutBericht* TFoutBerichten::AddFoutBericht(const QString& aIdentificatie, const QString& aDiagnose,
                                             const QString& aType)
{
    TFoutBericht* bericht = Add();
    bericht->Setidentificatie(aIdentificatie);
    bericht->Setdiagnose(aDiagnose);
    bericht->Settype(aType);
    return bericht;
}

// Code becomes the identification and Fout the diagnosis. These lines carry type "FOUT", whereas
// the ones CheckProperty adds have an empty type.
TFoutBericht* TFoutBerichten::AddFoutBericht(const TPersonaError& aFout)
{
    return AddFoutBericht(aFout.Code, aFout.Fout, QStringLiteral("FOUT"));
}

TQumoCheckVraagResult::~TQumoCheckVraagResult() = default;

TFoutBerichten* TQumoCheckVraagResult::fouten()
{
    if (!Ffouten)
        Ffouten = std::make_unique<TFoutBerichten>();
    return Ffouten.get();
}

// Takes ownership under the same rules as TFoutBericht::Setannotaties; a previously held list is
// deleted, along with pointers callers may have kept to it.
void TQumoCheckVraagResult::Setfouten(TFoutBerichten* value)
{
    if (Ffouten.get() != value)
        Ffouten.reset(value);
}

QUMO_BEGIN_CLASS(TQumoCheckVraagResult, TPersonaBase)
    .Collection<TFoutBerichten>("fouten", &TQumoCheckVraagResult::fouten)
QUMO_END_CLASS

// ============================================================ paging data

TRaadplegenMetadata::~TRaadplegenMetadata() = default;

QUMO_BEGIN_CLASS(TRaadplegenMetadata, TPersonaBase)
    .Int("total_elements", &TRaadplegenMetadata::total_elements, &TRaadplegenMetadata::Settotal_elements)
    .Int("total_pages", &TRaadplegenMetadata::total_pages, &TRaadplegenMetadata::Settotal_pages)
    .Int("page", &TRaadplegenMetadata::page, &TRaadplegenMetadata::Setpage)
    .Int("number_of_elements_per_page", &TRaadplegenMetadata::number_of_elements_per_page,
         &TRaadplegenMetadata::Setnumber_of_elements_per_page)
    .Int("page_size", &TRaadplegenMetadata::page_size, &TRaadplegenMetadata::Setpage_size)
    .Bool("is_first_page", &TRaadplegenMetadata::is_first_page, &TRaadplegenMetadata::Setis_first_page)
    .Bool("is_last_page", &TRaadplegenMetadata::is_last_page, &TRaadplegenMetadata::Setis_last_page)
QUMO_END_CLASS

// ============================================================ answers

TPersonaSuccesAntwoord::~TPersonaSuccesAntwoord() = default;

QUMO_BEGIN_CLASS(TPersonaSuccesAntwoord, TPersonaBase)
QUMO_END_CLASS

TPersonaMetaDataAntwoord::~TPersonaMetaDataAntwoord() = default;

TRaadplegenMetadata* TPersonaMetaDataAntwoord::metadata()
{
    if (!Fmetadata)
        Fmetadata = std::make_unique<TRaadplegenMetadata>();
    return Fmetadata.get();
}

// The object takes over value and deletes the metadata it held before, so pointers obtained
// earlier from metadata() become invalid.
void TPersonaMetaDataAntwoord::Setmetadata(TRaadplegenMetadata* value)
{
    if (Fmetadata.get() != value)
        Fmetadata.reset(value);
}

QString TPersonaMetaDataAntwoord::GetPersonaID() const
{
    return QString();
}

QUMO_BEGIN_CLASS(TPersonaMetaDataAntwoord, TPersonaSuccesAntwoord)
    .Object<TRaadplegenMetadata>("metadata", &TPersonaMetaDataAntwoord::metadata)
QUMO_END_CLASS

// ============================================================ request

TPersonaVraag::~TPersonaVraag() = default;

// Adds to aCheckResult without clearing it, so lines from an earlier check remain. The outcome is
// read from its fouten list, as nothing is returned.
void TPersonaVraag::Validate(TQumoCheckVraagResult* aCheckResult)
{
    if (!aCheckResult)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: TPersonaVraag.Validate heeft aCheckResult nodig"));
    ValidateAttributes(aCheckResult);
}

QUMO_BEGIN_CLASS(TPersonaVraag, TPersonaBase)
QUMO_END_CLASS

// ============================================================ create result

TQumoCreateMeldingResult::~TQumoCreateMeldingResult() = default;

TQumoCheckVraagResult* TQumoCreateMeldingResult::VraagErrors()
{
    if (!FVraagErrors)
        FVraagErrors = std::make_unique<TQumoCheckVraagResult>();
    return FVraagErrors.get();
}

// Ownership passes to this object; setting null makes the next VraagErrors() call start with a
// fresh, empty result.
void TQumoCreateMeldingResult::SetVraagErrors(TQumoCheckVraagResult* value)
{
    if (FVraagErrors.get() != value)
        FVraagErrors.reset(value);
}

// Reads by property name, matching ToJsonString below, so the two must keep the same PropertyNames
// setting for a stored result to be read back. The short keys declared further down are not used
// for this class.
void TQumoCreateMeldingResult::FromJsonString(const QString& aJsonString)
{
    TJsonOptions options;
    options.PropertyNames = true;
    options.AutoCreateObjects = true;
    Jsonmapper::JsonStringToObject(aJsonString, *this, options);
}

QString TQumoCreateMeldingResult::ToJsonString() const
{
    TJsonOptions options;
    options.PropertyNames = true;
    return Jsonmapper::ObjectToJsonString(*this, options);
}

QUMO_BEGIN_CLASS(TQumoCreateMeldingResult, TPersistent)
    .Object<TQumoCheckVraagResult>("VraagErrors", &TQumoCreateMeldingResult::VraagErrors)
    .Int("PEMID", &TQumoCreateMeldingResult::PEMID, &TQumoCreateMeldingResult::SetPEMID)
    .Bool("SuccesSend", &TQumoCreateMeldingResult::SuccesSend, &TQumoCreateMeldingResult::SetSuccesSend)
QUMO_END_CLASS

// ============================================================ short keys

namespace {

// The constant exists only for its initialiser, which declares the keys while the library loads.
// Letters restart at "A" for each class, but within one class they must differ by more than case,
// or ValidatepropertyNames raises an error. Changing a letter changes the JSON that is exchanged,
// so both sides must agree on it.
const bool baseKeys = [] {
    Jsonmapper::Describe<TFoutberichtannotatie>().Name("naam", "A").Name("waarde", "B");
    Jsonmapper::Describe<TFoutBericht>()
        .Name("identificatie", "A")
        .Name("diagnose", "B")
        .Name("annotaties", "C")
        .Name("type", "D");
    Jsonmapper::Describe<TRaadplegenMetadata>()
        .Name("total_elements", "A")
        .Name("total_pages", "B")
        .Name("page", "C")
        .Name("number_of_elements_per_page", "D")
        .Name("page_size", "E")
        .Name("is_first_page", "F")
        .Name("is_last_page", "G");
    Jsonmapper::Describe<TPersonaMetaDataAntwoord>().Name("metadata", "A");
    return true;
}();

} // namespace
