/*
 * Turns school administration records such as institutes, class groups, pupils and teachers into
 * the JSON of a REST platform and back. Each class publishes a table of named properties, and one
 * generic walk in TDidditObject reads or writes them, so most classes hold no JSON code of their
 * own. Loading starts in SetJSONString, which parses the text and hands each key to LoadBijzonder
 * first and to LoadEigenschap when that declines; saving starts in GetJSONString and goes down
 * through SaveToJSON. Nested objects and lists are loaded into the children the parent already
 * owns. Predicates registered at start-up decide which properties take part in reading and which
 * in writing, so the two directions may use different keys.
 */
#include "Diddit.h"

#include "classes/Jsonmapper.h"

#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Textutils.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>

using json = nlohmann::ordered_json;

// A value either owns its JSON or looks at a value inside another one; the
// loaders pass members on as views so a nested list is not copied per level.
struct TJSONValue::Data
{
    json Own;
    // Points at Own until ViewOf turns it elsewhere. A copied or moved Data would still point at
    // the Own of its source, so keep it behind the pointer in TJSONValue.
    json* Ref = &Own;
};

DidditException::~DidditException() = default;
EJSONException::~EJSONException() = default;

namespace {

// Gives the JSON a value stands for, its own or the viewed one, by reference: what the save
// routines write through it lands in the value itself.
json& J(TJSONValue& value)
{
    return *value.data().Ref;
}

const json& J(const TJSONValue& value)
{
    return *value.data().Ref;
}

// The view borrows: j must outlive it. The loaders keep to this by using a view within one loop
// step, while the parsed document is still held by the caller higher up.
std::unique_ptr<TJSONValue> ViewOf(const json& j)
{
    auto view = std::make_unique<TJSONValue>();
    // Views are only read from.
    view->data().Ref = const_cast<json*>(&j);
    return view;
}

// Moves the JSON out of a value made by CreateJSONObject.
json Take(TJSONValue& value)
{
    // The value is left without its content, so use it on a value that is dropped right after. On
    // a view it would empty the document that is looked at.
    return std::move(J(value));
}

// A boolean has two kinds, so its value has to be read to name the kind. What is not listed, JSON
// null included, counts as Null.
TJSONValue::TKind KindOf(const json& j)
{
    switch (j.type()) {
    case json::value_t::object:
        return TJSONValue::TKind::Object;
    case json::value_t::array:
        return TJSONValue::TKind::Array;
    case json::value_t::string:
        return TJSONValue::TKind::String;
    case json::value_t::boolean:
        return j.get<bool>() ? TJSONValue::TKind::True : TJSONValue::TKind::False;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        return TJSONValue::TKind::Number;
    default:
        return TJSONValue::TKind::Null;
    }
}

QString ToQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string ToStd(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

// Changes the ASCII letters and leaves all other bytes alone, so multi-byte UTF-8 characters in a
// key stay intact: "Long_Name" becomes "long_name".
std::string Lower(const std::string& key)
{
    std::string result = key;
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

// Does not return, which is why ReadText and ReadInt can end a switch branch with it and give no
// value there.
[[noreturn]] void RaiseConversion(const json& value, const char* target)
{
    throw EJSONException(Sysutils::Format(QStringLiteral("Conversion from %s to %s is not supported"),
                                          {TJSONValue::ClassName(KindOf(value)), QString::fromLatin1(target)}));
}

// The typed reads: a missing value (null, an empty text) gives the type's
// default; what cannot be converted raises.
QString ReadText(const json& value)
{
    switch (value.type()) {
    case json::value_t::string:
        return ToQString(value.get_ref<const std::string&>());
    case json::value_t::null:
        return QString();
    case json::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        // The number keeps its JSON notation: 12 gives "12" and 1.5 gives "1.5". That lets a text
        // property accept a key that is sent as a number.
        return ToQString(value.dump());
    default:
        RaiseConversion(value, "string");
    }
}

// Takes whole numbers and texts that hold one, so 12 and "12" both give 12. Booleans, lists,
// objects and numbers with a fraction part raise, and that includes 12.0, because the parser
// stores it as a float.
int ReadInt(const json& value)
{
    switch (value.type()) {
    case json::value_t::null:
        return 0;
    case json::value_t::number_integer: {
        const auto v = value.get<std::int64_t>();
        // Checked before the cast, which would otherwise cut the value down to another number
        // without notice. The parser uses this branch for negative numbers, so -3000000000 raises
        // here.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            RaiseConversion(value, "Integer");
        return static_cast<int>(v);
    }
    case json::value_t::number_unsigned: {
        const auto v = value.get<std::uint64_t>();
        // The parser stores numbers from zero up as unsigned. 3000000000 is above the int maximum
        // of 2147483647 and raises; the limit is cast first so that both sides compare as
        // unsigned.
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            RaiseConversion(value, "Integer");
        return static_cast<int>(v);
    }
    case json::value_t::string: {
        const QString text = ToQString(value.get_ref<const std::string&>());
        if (text.isEmpty())
            return 0;
        int result = 0;
        if (!Sysutils::TryStrToInt(text, result))
            RaiseConversion(value, "Integer");
        return result;
    }
    default:
        RaiseConversion(value, "Integer");
    }
}

// Year 2023 gives "2023-2024". The class and study groups publish this text without a setter, so a
// received "year" is passed over and "year_start" is the key that sets the year.
QString YearRange(int year)
{
    return Sysutils::Format(QStringLiteral("%d-%d"), {year, year + 1});
}

[[noreturn]] void RaiseNoEndpoint()
{
    throw DidditException(QStringLiteral("Heeft geen REST toegang"));
}

// Takes over the new child, or puts a fresh default one in its place when given null. The field is
// therefore never left null by a setter, which the published getters count on: they call straight
// through children such as institute() without a test. The former child is destroyed, so pointers
// to it become invalid.
template <class T>
void Replace(std::unique_ptr<T>& field, std::unique_ptr<T> value)
{
    field = value ? std::move(value) : std::make_unique<T>();
}

} // namespace

// --- TJSONValue ---------------------------------------------------------------

TJSONValue::TJSONValue() : d(std::make_unique<Data>()) {}

// Defined here because the unique_ptr to Data needs the complete struct to destroy it, and that is
// known in this source and not in the header.
TJSONValue::~TJSONValue() = default;

// The result owns its JSON, so views made from it stay good as long as it lives. A syntax error,
// which an empty text also is, comes out as DidditException, so callers need not know the JSON
// library's own exception.
std::unique_ptr<TJSONValue> TJSONValue::Parse(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    auto result = std::make_unique<TJSONValue>();
    try {
        result->d->Own = json::parse(utf8.constBegin(), utf8.constEnd());
    } catch (const json::parse_error& e) {
        throw DidditException(Sysutils::Format(QStringLiteral("Ongeldige JSON-tekst: fout bij teken %d."),
                                               {static_cast<qint64>(e.byte)}));
    }
    return result;
}

// Starts as {} and not as null: SaveToJSON of an object returns at once when the value it gets is
// not an object.
std::unique_ptr<TJSONValue> TJSONValue::NewObject()
{
    auto result = std::make_unique<TJSONValue>();
    result->d->Own = json::object();
    return result;
}

// The list counterpart: SaveToJSON of a list appends only to an array.
std::unique_ptr<TJSONValue> TJSONValue::NewArray()
{
    auto result = std::make_unique<TJSONValue>();
    result->d->Own = json::array();
    return result;
}

TJSONValue::TKind TJSONValue::Kind() const
{
    return KindOf(*d->Ref);
}

QString TJSONValue::ClassName() const
{
    return ClassName(Kind());
}

QString TJSONValue::ClassName(TKind kind)
{
    switch (kind) {
    case TKind::Object:
        return QStringLiteral("TJSONObject");
    case TKind::Array:
        return QStringLiteral("TJSONArray");
    case TKind::String:
        return QStringLiteral("TJSONString");
    case TKind::Number:
        return QStringLiteral("TJSONNumber");
    case TKind::True:
        return QStringLiteral("TJSONTrue");
    case TKind::False:
        return QStringLiteral("TJSONFalse");
    case TKind::Null:
        break;
    }
    return QStringLiteral("TJSONNull");
}

// Gives one line without indentation. Bytes that are not valid UTF-8 are replaced by the
// replacement character; the library's default would be to throw. Keys come out in the order they
// were set, since the JSON type used here is the ordered one.
QString TJSONValue::ToJSON() const
{
    return ToQString(d->Ref->dump(-1, ' ', false, json::error_handler_t::replace));
}

// --- free routines -----------------------------------------------------------

namespace Diddit {

// The wire language gives the platform's English words and any other language number the Dutch
// ones. Each gender other than gMale takes the female word.
QString sGeslacht(int language, TGender gender)
{
    const bool male = gender == TGender::gMale;
    if (language == cGeslachtWire)
        return male ? QStringLiteral("male") : QStringLiteral("female");
    return male ? QStringLiteral("man") : QStringLiteral("vrouw");
}

// 7 March 2024 becomes "20240307", the eight characters that DidditToDate takes apart again.
QString DateToDiddit(const QDate& date)
{
    return Sysutils::FormatDateTime(QStringLiteral("yyyymmdd"), date);
}

// An empty text means no date and gives a null QDate, whatever raiseOnError says; that flag
// decides what happens to a text of the wrong length. "2024-03-07" has ten characters, so it
// raises or gives a null date.
QDate DidditToDate(const QString& text, bool raiseOnError)
{
    if (text.isEmpty())
        return QDate();
    if (text.length() != 8) {
        if (raiseOnError)
            throw DidditException(Sysutils::Format(QStringLiteral("Geen correcte datum: %s"), {text}));
        return QDate();
    }
    // Cut by position: "20240307" gives 2024 from offset 0, 3 from offset 4 and 7 from offset 6.
    // The length check above is what makes these offsets valid.
    const int year = Sysutils::StrToInt(text.mid(0, 4));
    const int month = Sysutils::StrToInt(text.mid(4, 2));
    const int day = Sysutils::StrToInt(text.mid(6, 2));
    return Sysutils::DateTimeToQDate(Sysutils::EncodeDate(year, month, day));
}

// Keeps the order and any duplicates; an empty list gives [] and not null.
std::unique_ptr<TJSONValue> StringlistToJSON(const TStringList& list)
{
    auto result = TJSONValue::NewArray();
    json& array = J(*result);
    for (int i = 0; i < list.Count(); ++i)
        array.push_back(ToStd(list.Strings(i)));
    return result;
}

void JSONToStringlist(const TJSONValue& value, TStringList& list)
{
    // Cleared before the kind is looked at, so a value that is not an array, null included, leaves
    // an empty list and not the old entries.
    list.Clear();
    const json& array = J(value);
    if (!array.is_array())
        return;
    for (const json& element : array) {
        // Every element yields one entry, so positions match the array. ["a", null, {"x":1}, 5]
        // gives "a", "null", an empty text and "5". Nested values are caught here because ReadText
        // would raise on them.
        if (element.is_object() || element.is_array())
            list.Add(QString());
        else if (element.is_null())
            list.Add(QStringLiteral("null"));
        else
            list.Add(ReadText(element));
    }
}

} // namespace Diddit

// --- the walk over the published properties -------------------------------------

namespace {

// The predicates of the JSON descriptions: a key only read, a key written
// only when it holds something.
bool AlleenGelezen(const TPersistent&, TJsonOperation operation)
{
    return operation == TJsonOperation::Reading;
}

bool AlleenGeschreven(const TPersistent&, TJsonOperation operation)
{
    return operation == TJsonOperation::Writing;
}

// Makes a predicate for a key that always takes part in reading but is written only when gevuld
// says the object has something for it. The test is captured by value, so the predicate can be
// kept after this call returns.
template <class T, class F>
auto GeschrevenAls(F gevuld)
{
    return [gevuld](const T& object, TJsonOperation operation) {
        return operation == TJsonOperation::Reading || gevuld(object);
    };
}

// Whether the property takes part in reading or writing the object.
bool DoetMee(const TPersistent& object, const TPropInfo& property, TJsonOperation operation)
{
    const TJsonMember member = Jsonmapper::MemberOf(object.ClassInfo(), property.Name);
    // Ignored comes first: such a property takes part in neither direction, whatever its predicate
    // says.
    if (member.Ignored)
        return false;
    // A plain value cannot be stored without a setter, so a computed property is passed over on
    // reading. Object properties are exempt: they are loaded into the child their getter returns,
    // and need no setter for that.
    if (operation == TJsonOperation::Reading && property.Kind != TPropKind::Object && property.IsReadOnly())
        return false;
    // Without a predicate the property takes part. The predicate sees the object as well as the
    // direction, so the answer can change with the content.
    return !member.IncludeIf || member.IncludeIf(object, operation);
}

// The name in the JSON description wins over the published name. Reading and writing both ask
// here, so a key cannot end up different in the two directions for one property.
QString SleutelVan(const TPersistent& object, const TPropInfo& property)
{
    const TJsonMember member = Jsonmapper::MemberOf(object.ClassInfo(), property.Name);
    return member.JsonName.isEmpty() ? property.Name : member.JsonName;
}

// The getters and setters of the published properties that the platform
// holds as texts: dates as "YYYYMMDD", the gender as "male" or "female".
template <class G>
auto DatumTekst(G get)
{
    return [get](const auto& object) { return Diddit::DateToDiddit(std::invoke(get, object)); };
}

// Asks DidditToDate to raise, so a text of the wrong length stops the load and does not quietly
// clear the date. A JSON null arrives as an empty text through ReadText and does clear it.
template <class S>
auto TekstDatum(S set)
{
    return [set](auto& object, const QString& text) { std::invoke(set, object, Diddit::DidditToDate(text, true)); };
}

// The counterpart for writing: uses the wire words, never the Dutch ones, so the result can be
// read back by TekstGeslacht.
template <class G>
auto GeslachtTekst(G get)
{
    return [get](const auto& object) { return Diddit::sGeslacht(Diddit::cGeslachtWire, std::invoke(get, object)); };
}

template <class S>
auto TekstGeslacht(S set)
{
    // The platform has been seen to send "Male": the words are matched in
    // any case, like the keys.
    return [set](auto& object, const QString& text) {
        std::invoke(set, object,
                    Sysutils::SameText(text, QStringLiteral("male")) ? TGender::gMale : TGender::gFemale);
    };
}

} // namespace

// --- TDidditObject -------------------------------------------------------------

TDidditUIDs::~TDidditUIDs() = default;

TDidditObject::TDidditObject() = default;
TDidditObject::~TDidditObject() = default;

// CreateJSONObject is asked first because it is overridden: a list starts from [] and an object
// from {}, and SaveToJSON then fills whichever it got.
QString TDidditObject::GetJSONString() const
{
    auto value = CreateJSONObject();
    SaveToJSON(*value);
    return value->ToJSON();
}

// The parsed value has to live until the load is done, because the loaders work on views into it.
// Loading merges: keys that are absent leave their fields as they were, and the text "null"
// changes nothing on a plain object.
void TDidditObject::SetJSONString(const QString& text)
{
    auto value = TJSONValue::Parse(text);
    LoadFromJSON(*value);
}

std::unique_ptr<TJSONValue> TDidditObject::CreateJSONObject() const
{
    return TJSONValue::NewObject();
}

TJSONValue::TKind TDidditObject::ExpectedJSONClass() const
{
    return TJSONValue::TKind::Object;
}

// Goes through the class information, so a call on a base reference makes an object of the actual
// class. It is a new default object, not a copy.
std::unique_ptr<TDidditObject> TDidditObject::Create() const
{
    return std::unique_ptr<TDidditObject>(static_cast<TDidditObject*>(ClassInfo().Create()));
}

void TDidditObject::LoadFromJSON(const TJSONValue& aJSON)
{
    const json& value = J(aJSON);
    // A null in place of a nested object is accepted and leaves the child as it is; without this
    // the kind check below would raise on it.
    if (value.is_null())
        return;
    // The expected kind is virtual: an object for most classes, an array for lists. Any other kind
    // raises with the class name and the kind that came in.
    if (aJSON.Kind() != ExpectedJSONClass())
        throw EJSONException(QStringLiteral("\"%1\" : Cannot load from : \"%2\"").arg(ClassName(), aJSON.ClassName()));
    // An array gets this far when a list calls this method for its kind check; it has no keys to
    // walk, and the list loads the elements itself.
    if (!value.is_object())
        return;
    // Exact spelling here; the walk below matches keys in any case.
    const auto uid = value.find("uid");
    // A uid that is not a text is skipped here without raising.
    if (uid != value.end() && uid->is_string())
        SetUID(ToQString(uid->get_ref<const std::string&>()));
    // The platform states whether a record is active and the object whether it is deleted, so the
    // value is turned round: "is_active": false sets deleted to true. Without the key the flag
    // stays as it was.
    const auto active = value.find("is_active");
    if (active != value.end() && active->is_boolean())
        Setdeleted(!active->get<bool>());
    // The key is lowered once, so an override of LoadBijzonder can compare with lower-case words
    // directly. Of two keys that differ only in case, the later one wins.
    for (auto it = value.begin(); it != value.end(); ++it) {
        const QString key = ToQString(Lower(it.key()));
        const auto view = ViewOf(it.value());
        if (!LoadBijzonder(key, *view))
            LoadEigenschap(key, *view);
    }
}

// The hook for keys that do not match a property one to one. True means the key is dealt with;
// false passes it on to LoadEigenschap.
bool TDidditObject::LoadBijzonder(const QString&, const TJSONValue&)
{
    return false;
}

// Finds the property for a key and stores the value with the read that suits its kind. A key
// without a matching property is ignored, so new keys from the platform do no harm to loading.
void TDidditObject::LoadEigenschap(const QString& key, const TJSONValue& value)
{
    for (const TPropInfo* property : ClassInfo().Properties()) {
        // A property that does not take part is skipped and the search goes on, so a key that is
        // only written cannot capture a received value.
        if (SleutelVan(*this, *property).compare(key, Qt::CaseInsensitive) != 0
            || !DoetMee(*this, *property, TJsonOperation::Reading))
            continue;
        switch (property->Kind) {
        case TPropKind::Integer:
            property->Setter(*this, QVariant(ReadInt(J(value))));
            break;
        // The child is loaded in place and stays the same object, so pointers to it remain good.
        // Lists come in by the first branch, as TDidditArray is a TDidditObject; TDidditUIDs is
        // not one and needs its own.
        case TPropKind::Object: {
            TPersistent* object = property->ObjectGetter(*this);
            if (auto* child = dynamic_cast<TDidditObject*>(object))
                child->LoadFromJSON(value);
            else if (auto* uids = dynamic_cast<TDidditUIDs*>(object))
                Diddit::JSONToStringlist(value, uids->Lijst);
            break;
        }
        default:
            property->Setter(*this, QVariant(ReadText(J(value))));
            break;
        }
        // One property per key: the first match that takes part ends the search.
        return;
    }
}

void TDidditObject::SaveToJSON(TJSONValue& aJSON) const
{
    json& object = J(aJSON);
    // Returns before anything is set, as setting a key on an array would throw.
    if (!object.is_object())
        return;
    // Only classes that can be deleted send the flag, and it is the reverse of what LoadFromJSON
    // does: deleted true goes out as "is_active": false.
    if (CanDelete())
        object["is_active"] = !deleted();
    for (const TPropInfo* property : ClassInfo().Properties()) {
        if (!DoetMee(*this, *property, TJsonOperation::Writing))
            continue;
        const std::string key = ToStd(SleutelVan(*this, *property));
        switch (property->Kind) {
        case TPropKind::Integer:
            object[key] = property->Getter(*this).toInt();
            break;
        case TPropKind::Object: {
            // The getter wants a non-const object because loading uses it too. Here the child is
            // only read, so the const promise of this method holds.
            TPersistent* value = property->ObjectGetter(const_cast<TDidditObject&>(*this));
            if (const auto* child = dynamic_cast<const TDidditObject*>(value)) {
                // The child chooses its own starting value, so a nested list gives an array and a
                // nested object gives {}. A getter that returns null matches neither cast and its
                // key is left out.
                auto json = child->CreateJSONObject();
                child->SaveToJSON(*json);
                // Moved and not copied, so a deep tree is not duplicated at each level on its way
                // up.
                object[key] = Take(*json);
            } else if (const auto* uids = dynamic_cast<const TDidditUIDs*>(value)) {
                object[key] = Take(*Diddit::StringlistToJSON(uids->Lijst));
            }
            break;
        }
        default:
            object[key] = ToStd(property->Getter(*this).toString());
            break;
        }
    }
}

bool TDidditObject::CanDelete() const
{
    return Soort().CanDelete;
}

bool TDidditObject::NeedSchoolKey() const
{
    return Soort().SchoolKey;
}

bool TDidditObject::NeedSchoolUID() const
{
    return Soort().SchoolUID;
}

// Classes that exist only inside another record have a null endpoint, such as TDidditCode and
// TPupilClassgroup. Asking for theirs raises and does not return an empty name.
QString TDidditObject::EndpointName() const
{
    const char* endpoint = Soort().Endpoint;
    if (!endpoint)
        RaiseNoEndpoint();
    return QString::fromLatin1(endpoint);
}

bool TDidditObject::GetNeedsUID() const
{
    return Soort().NeedsUID;
}

// --- TDidditArray --------------------------------------------------------------

TDidditArray::TDidditArray() = default;
TDidditArray::~TDidditArray() = default;

// A list has no facts of its own; the school key, school UID and endpoint questions are overridden
// below and put to the item class.
TDidditSoort TDidditArray::Soort() const
{
    return {};
}

std::unique_ptr<TJSONValue> TDidditArray::CreateJSONObject() const
{
    return TJSONValue::NewArray();
}

TJSONValue::TKind TDidditArray::ExpectedJSONClass() const
{
    return TJSONValue::TKind::Array;
}

void TDidditArray::LoadFromJSON(const TJSONValue& aJSON)
{
    // Does the kind check and raises before the list is touched, so a value of the wrong kind
    // leaves the present items in place.
    TDidditObject::LoadFromJSON(aJSON);
    // A list is replaced, not merged. The base method lets null through without raising, so null
    // also ends here and empties the list.
    ClearList();
    const json& array = J(aJSON);
    if (!array.is_array())
        return;
    const TDidditObjectClass itemClass = ItemClass();
    for (const json& element : array) {
        // ItemClass gives a function that makes one empty item of the right class. A null element
        // still gives an item, with its default values. If an element raises, the items loaded
        // before it remain in the list.
        std::unique_ptr<TDidditObject> item = itemClass();
        item->LoadFromJSON(*ViewOf(element));
        FItems.push_back(std::move(item));
    }
}

// Appends to the array it is given without clearing it, so pass a new one from CreateJSONObject.
// Empty slots, which SetItem can leave when given null, are skipped.
void TDidditArray::SaveToJSON(TJSONValue& aJSON) const
{
    json& array = J(aJSON);
    if (!array.is_array())
        return;
    for (const auto& item : FItems) {
        if (!item)
            continue;
        auto value = item->CreateJSONObject();
        item->SaveToJSON(*value);
        array.push_back(Take(*value));
    }
}

// Makes a throw-away item to ask, since the facts hang on an object and the list may be empty. The
// next two methods work the same way.
bool TDidditArray::NeedSchoolKey() const
{
    return ItemClass()()->NeedSchoolKey();
}

bool TDidditArray::NeedSchoolUID() const
{
    return ItemClass()()->NeedSchoolUID();
}

QString TDidditArray::EndpointName() const
{
    return ItemClass()()->EndpointName();
}

// Takes ownership and returns the index of the new item, or -1 for null, which is not added.
int TDidditArray::Add(std::unique_ptr<TDidditObject> aValue)
{
    if (!aValue)
        return -1;
    FItems.push_back(std::move(aValue));
    return GetCount() - 1;
}

// Compares addresses, not content. Ownership goes back to the caller, so a result that is not kept
// destroys the item. Null or an object that is not in the list gives nullptr and changes nothing.
std::unique_ptr<TDidditObject> TDidditArray::Delete(TDidditObject* aValue)
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (aValue && FItems[i].get() == aValue)
            return Delete(static_cast<int>(i));
    return nullptr;
}

std::unique_ptr<TDidditObject> TDidditArray::Delete(int aIndex)
{
    CheckIndex(aIndex);
    // Taken out before the erase, which would otherwise destroy the item with its slot. The items
    // after it move down by one, so a loop that deletes by index should run backwards.
    std::unique_ptr<TDidditObject> result = std::move(FItems[static_cast<size_t>(aIndex)]);
    FItems.erase(FItems.begin() + aIndex);
    return result;
}

void TDidditArray::ClearList()
{
    FItems.clear();
}

// The list stays the owner, so the pointer is good until the item is deleted, replaced or the list
// is cleared. It can be null for an empty slot.
TDidditObject* TDidditArray::GetItem(int aindex) const
{
    CheckIndex(aindex);
    return FItems[static_cast<size_t>(aindex)].get();
}

// Puts Value in the slot and hands the former item back to the caller. Null is accepted and leaves
// an empty slot, which keeps the other indexes unchanged.
std::unique_ptr<TDidditObject> TDidditArray::SetItem(int aindex, std::unique_ptr<TDidditObject> Value)
{
    CheckIndex(aindex);
    std::unique_ptr<TDidditObject>& slot = FItems[static_cast<size_t>(aindex)];
    // Slot and argument would both own the same object here; without the release below it would be
    // destroyed when the argument goes, and the list would hold a dead pointer.
    if (Value && slot.get() == Value.get()) {
        // Already there: the list keeps owning it.
        (void)Value.release();
        return nullptr;
    }
    std::unique_ptr<TDidditObject> old = std::move(slot);
    slot = std::move(Value);
    return old;
}

// Valid indexes run from 0 to the count minus 1, so on an empty list every index raises.
void TDidditArray::CheckIndex(int index) const
{
    if (index < 0 || index >= GetCount())
        Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
}

// --- the classes: their facts and their published fields -----------------------

QUMO_BEGIN_CLASS(TDidditUIDs, TPersistent)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TDidditObject, TPersistent)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TDidditArray, TDidditObject)
QUMO_END_CLASS

// Tmain_structure, Tmain_structures

Tmain_structure::~Tmain_structure() = default;

TDidditSoort Tmain_structure::Soort() const
{
    return {"main_structures", false, false, true, false};
}

// The quoted names are both the published names and, unless a JSON description gives another, the
// keys on the wire. Changing one changes what is sent and what is recognised on loading.
QUMO_BEGIN_CLASS(Tmain_structure, TDidditObject)
    .String("main_structure_code", &Tmain_structure::main_structure_code, &Tmain_structure::Setmain_structure_code)
    .String("name", &Tmain_structure::name, &Tmain_structure::Setname)
QUMO_END_CLASS

Tmain_structures::~Tmain_structures() = default;

// Gives null when the slot is empty or holds an item of another class, which the general Add and
// SetItem allow.
Tmain_structure* Tmain_structures::GetHS(int aindex) const
{
    return dynamic_cast<Tmain_structure*>(GetItem(aindex));
}

// Narrows the type that can be put in; ownership and the returned former item follow SetItem.
std::unique_ptr<TDidditObject> Tmain_structures::SetHS(int aindex, std::unique_ptr<Tmain_structure> Value)
{
    return SetItem(aindex, std::move(Value));
}

QUMO_BEGIN_CLASS(Tmain_structures, TDidditArray)
QUMO_END_CLASS

// Teducational_network

Teducational_network::~Teducational_network() = default;
Teducational_networks::~Teducational_networks() = default;

TDidditSoort Teducational_network::Soort() const
{
    return {"educational_networks", false, false, true, false};
}

QUMO_BEGIN_CLASS(Teducational_networks, TDidditArray)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(Teducational_network, TDidditObject)
    .String("educational_network_code", &Teducational_network::educational_network_code,
            &Teducational_network::Seteducational_network_code)
    .String("name", &Teducational_network::name, &Teducational_network::Setname)
QUMO_END_CLASS

// Tinstitute

Tinstitute::Tinstitute()
    : Fmain_structures(std::make_unique<Tmain_structures>()),
      Feducational_network(std::make_unique<Teducational_network>())
{
}

Tinstitute::~Tinstitute() = default;

// Null is allowed and gives an empty list, so main_structures() can be used without a test
// afterwards.
void Tinstitute::setmain_structures(std::unique_ptr<Tmain_structures> value)
{
    Replace(Fmain_structures, std::move(value));
}

void Tinstitute::seteducational_network(std::unique_ptr<Teducational_network> value)
{
    Replace(Feducational_network, std::move(value));
}

TDidditSoort Tinstitute::Soort() const
{
    return {"institutes", false, true, true, false};
}

bool Tinstitute::LoadBijzonder(const QString& key, const TJSONValue& value)
{
    // The platform nests the three names under "names", while the institute publishes them as
    // properties of its own. They are unpacked here on loading and written as top-level keys by
    // SaveToJSON.
    if (key != QLatin1String("names"))
        return false;
    const json& names = J(value);
    // Reported as handled although nothing was read: a "names" that is null or no object leaves
    // the present names alone.
    if (!names.is_object())
        return true;
    for (auto it = names.begin(); it != names.end(); ++it) {
        const QString name = ToQString(Lower(it.key()));
        // Stricter than the top level, where an unknown key is ignored. Without this check
        // {"names": {"street": "x"}} would reach LoadEigenschap and overwrite the street.
        if (name != QLatin1String("school_title") && name != QLatin1String("long_name")
            && name != QLatin1String("short_name"))
            throw EJSONException(QStringLiteral("\"%1\" : Unknown property in \"names\": \"%2\"")
                                     .arg(ClassName(), ToQString(it.key())));
        // Called on the institute itself, so {"names": {"Long_Name": "X"}} sets the same property
        // as a top-level "long_name" would.
        LoadEigenschap(name, *ViewOf(it.value()));
    }
    return true;
}

// Street "Kerkstraat", number "12" and bus "3" give "Kerkstraat 12 bus 3"; without a bus the text
// ends after the number.
QString Tinstitute::adres() const
{
    QString result = street() + QLatin1Char(' ') + number();
    if (!bus().isEmpty())
        result += QStringLiteral(" bus ") + bus();
    return result;
}

// The city is added when it differs from the town: "9050 Gentbrugge (Gent)", but "9000 Gent" when
// both are "Gent". The comparison is sensitive to case.
QString Tinstitute::Gemeente() const
{
    QString result = postal_code() + QLatin1Char(' ') + town();
    if (city() != town())
        result += QStringLiteral(" (") + city() + QLatin1Char(')');
    return result;
}

// The dates are written also when unset: the platform expects the keys.
QUMO_BEGIN_CLASS(Tinstitute, TDidditObject)
    .Int("institute_code", &Tinstitute::institute_code, &Tinstitute::Setinstitute_code)
    .String("school_title", &Tinstitute::school_title, &Tinstitute::Setschool_title)
    .String("long_name", &Tinstitute::long_name, &Tinstitute::Setlong_name)
    .String("short_name", &Tinstitute::short_name, &Tinstitute::Setshort_name)
    .Int("niscode", &Tinstitute::niscode, &Tinstitute::Setniscode)
    .String("street", &Tinstitute::street, &Tinstitute::Setstreet)
    .String("number", &Tinstitute::number, &Tinstitute::Setnumber)
    .String("bus", &Tinstitute::bus, &Tinstitute::Setbus)
    .String("postal_code", &Tinstitute::postal_code, &Tinstitute::Setpostal_code)
    .String("town", &Tinstitute::town, &Tinstitute::Settown)
    .String("city", &Tinstitute::city, &Tinstitute::Setcity)
    .String("country", &Tinstitute::country, &Tinstitute::Setcountry)
    .Int("crab_code", &Tinstitute::crab_code, &Tinstitute::Setcrab_code)
    .String("phone", &Tinstitute::phone, &Tinstitute::Setphone)
    .String("fax", &Tinstitute::fax, &Tinstitute::Setfax)
    .String("email", &Tinstitute::email, &Tinstitute::Setemail)
    .String("website", &Tinstitute::website, &Tinstitute::Setwebsite)
    .Int("im_number", &Tinstitute::im_number, &Tinstitute::Setim_number)
    .String("im_name", &Tinstitute::im_name, &Tinstitute::Setim_name)
    .Int("school_community_number", &Tinstitute::school_community_number, &Tinstitute::Setschool_community_number)
    .String("admin_first_name", &Tinstitute::admin_first_name, &Tinstitute::Setadmin_first_name)
    .String("admin_last_name", &Tinstitute::admin_last_name, &Tinstitute::Setadmin_last_name)
    .String("start_date", DatumTekst(&Tinstitute::start_date), TekstDatum(&Tinstitute::Setstart_date))
    .String("end_date", DatumTekst(&Tinstitute::end_date), TekstDatum(&Tinstitute::Setend_date))
    .Object<Tmain_structures>("main_structures", &Tinstitute::main_structures)
    .Object<Teducational_network>("educational_network", &Tinstitute::educational_network)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(Tinstitutes, TDidditArray)
QUMO_END_CLASS

Tinstitutes::~Tinstitutes() = default;

// Tadministrative_group

Tadministrative_group::~Tadministrative_group() = default;
Tadministrative_groups::~Tadministrative_groups() = default;

TDidditSoort Tadministrative_group::Soort() const
{
    return {"administrative_groups", false, false, true, false};
}

// Codes and years declared with Int are converted on loading, so a number sent as a text is
// accepted; the structure code is a String and keeps its letters or leading zeros.
QUMO_BEGIN_CLASS(Tadministrative_group, TDidditObject)
    .Int("year", &Tadministrative_group::year, &Tadministrative_group::Setyear)
    .Int("administrative_group_code", &Tadministrative_group::administrative_group_code,
         &Tadministrative_group::Setadministrative_group_code)
    .String("main_structure_code", &Tadministrative_group::main_structure_code,
            &Tadministrative_group::Setmain_structure_code)
    .String("long_name", &Tadministrative_group::long_name, &Tadministrative_group::Setlong_name)
    .String("short_name", &Tadministrative_group::short_name, &Tadministrative_group::Setshort_name)
    .Int("grade", &Tadministrative_group::grade, &Tadministrative_group::Setgrade)
    .Int("study_year", &Tadministrative_group::study_year, &Tadministrative_group::Setstudy_year)
    .Int("natural_study_year", &Tadministrative_group::natural_study_year,
         &Tadministrative_group::Setnatural_study_year)
    .String("education_type", &Tadministrative_group::education_type, &Tadministrative_group::Seteducation_type)
    .Int("education_direction_code", &Tadministrative_group::education_direction_code,
         &Tadministrative_group::Seteducation_direction_code)
    .String("education_direction_short_name", &Tadministrative_group::education_direction_short_name,
            &Tadministrative_group::Seteducation_direction_short_name)
    .String("education_direction_long_name", &Tadministrative_group::education_direction_long_name,
            &Tadministrative_group::Seteducation_direction_long_name)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(Tadministrative_groups, TDidditArray)
QUMO_END_CLASS

// TSchool, TCurrentSchool

TSchool::TSchool()
    : Finstitutes(std::make_unique<Tinstitutes>()), Feducational_network(std::make_unique<Teducational_network>())
{
}

TSchool::~TSchool() = default;
TSchools::~TSchools() = default;
TCurrentSchool::~TCurrentSchool() = default;

void TSchool::seteducational_network(std::unique_ptr<Teducational_network> value)
{
    Replace(Feducational_network, std::move(value));
}

TDidditSoort TSchool::Soort() const
{
    return {"schools", false, false, true, false};
}

// Has an endpoint of its own, while the published fields are those declared for TSchool.
TDidditSoort TCurrentSchool::Soort() const
{
    return {"current_school", true, false, false, false};
}

// A school writes nothing, so GetJSONString gives {} for it, and a list of schools gives one {}
// for each.
void TSchool::SaveToJSON(TJSONValue&) const
{
}

QString TSchool::Adres() const
{
    QString result = street() + QLatin1Char(' ') + house_number();
    if (!bus().isEmpty())
        result += QStringLiteral(" bus ") + bus();
    return result;
}

// A school has no separate town, so unlike the institute's version there is nothing to add in
// brackets.
QString TSchool::Gemeente() const
{
    return postal_code() + QLatin1Char(' ') + city();
}

// The dates are texts here, kept as received.
QUMO_BEGIN_CLASS(TSchool, TDidditObject)
    .Object<Tinstitutes>("institutes", &TSchool::institutes)
    .Object<Teducational_network>("educational_network", &TSchool::educational_network)
    .String("name", &TSchool::name, &TSchool::Setname)
    .String("street", &TSchool::street, &TSchool::Setstreet)
    .String("house_number", &TSchool::house_number, &TSchool::Sethouse_number)
    .String("bus", &TSchool::bus, &TSchool::Setbus)
    .String("postal_code", &TSchool::postal_code, &TSchool::Setpostal_code)
    .String("city", &TSchool::city, &TSchool::Setcity)
    .String("country", &TSchool::country, &TSchool::Setcountry)
    .String("website", &TSchool::website, &TSchool::Setwebsite)
    .String("admin_first_name", &TSchool::admin_first_name, &TSchool::Setadmin_first_name)
    .String("admin_last_name", &TSchool::admin_last_name, &TSchool::Setadmin_last_name)
    .String("admin_phone", &TSchool::admin_phone, &TSchool::Setadmin_phone)
    .String("admin_mobile", &TSchool::admin_mobile, &TSchool::Setadmin_mobile)
    .String("admin_email", &TSchool::admin_email, &TSchool::Setadmin_email)
    .String("created_at", &TSchool::created_at, &TSchool::Setcreated_at)
    .String("updated_at", &TSchool::updated_at, &TSchool::Setupdated_at)
    .String("start_date", &TSchool::start_date, &TSchool::Setstart_date)
    .String("end_date", &TSchool::end_date, &TSchool::Setend_date)
    .String("code", &TSchool::code, &TSchool::Setcode)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TCurrentSchool, TSchool)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TSchools, TDidditArray)
QUMO_END_CLASS

// Tclass_group

Tclass_group::Tclass_group()
    : Finstitute(std::make_unique<Tinstitute>()),
      Fadministrative_group(std::make_unique<Tadministrative_group>()),
      Fmain_structure(std::make_unique<Tmain_structure>())
{
}

Tclass_group::~Tclass_group() = default;
Tclass_groups::~Tclass_groups() = default;

// The published "institute_code" is read through this child when the group is saved, so null is
// turned into a default institute and not stored.
void Tclass_group::Setinstitute(std::unique_ptr<Tinstitute> value)
{
    Replace(Finstitute, std::move(value));
}

void Tclass_group::Setadministrative_group(std::unique_ptr<Tadministrative_group> value)
{
    Replace(Fadministrative_group, std::move(value));
}

// Also changes "main_structure_code" on saving, as that key has no field of its own and is read
// from this child.
void Tclass_group::Setmain_structure(std::unique_ptr<Tmain_structure> value)
{
    Replace(Fmain_structure, std::move(value));
}

TDidditSoort Tclass_group::Soort() const
{
    return {"class_groups", true, true, true, true};
}

// The class group is sent with its institute's and structure's codes and its
// year three times: as text, as a range and as a number; it is received with
// the institute, structure and group as objects and the UID in any spelling.
QUMO_BEGIN_CLASS(Tclass_group, TDidditObject)
    .Int("institute_code", [](const Tclass_group& g) { return g.institute()->institute_code(); }, nullptr)
    .String("main_structure_code", [](const Tclass_group& g) { return g.main_structure()->main_structure_code(); },
            nullptr)
    .String("class_group_code", &Tclass_group::class_group_code, &Tclass_group::Setclass_group_code)
    .String("name", &Tclass_group::name, &Tclass_group::Setname)
    .String("year_code", [](const Tclass_group& g) { return Sysutils::IntToStr(g.year()); }, nullptr)
    .String("year", [](const Tclass_group& g) { return YearRange(g.year()); }, nullptr)
    .Int("year_start", &Tclass_group::year, &Tclass_group::Setyear)
    .Int("administrative_group_code",
         [](const Tclass_group& g) { return g.administrative_group()->administrative_group_code(); }, nullptr)
    .String("class_suffix", &Tclass_group::class_suffix, &Tclass_group::Setclass_suffix)
    .Int("natural_study_year", &Tclass_group::natural_study_year, &Tclass_group::Setnatural_study_year)
    .String("uid", &Tclass_group::UID, &Tclass_group::SetUID)
    .Object<Tinstitute>("institute", &Tclass_group::institute)
    .Object<Tmain_structure>("main_structure", &Tclass_group::main_structure)
    .Object<Tadministrative_group>("administrative_group", &Tclass_group::administrative_group)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(Tclass_groups, TDidditArray)
QUMO_END_CLASS

// TDidditCode

TDidditCode::TDidditCode()
{
    // The published getter returns this same constant, so "QUMO" is what SaveToJSON sends, also
    // after a load has passed another provider to the setter.
    Setsms_provider_code(QStringLiteral("QUMO"));
}

TDidditCode::~TDidditCode() = default;

// No endpoint: a code travels inside a pupil or a teacher, and EndpointName raises for it.
TDidditSoort TDidditCode::Soort() const
{
    return {nullptr, true, true, true, false};
}

QUMO_BEGIN_CLASS(TDidditCode, TDidditObject)
    .String("sms_provider_code", [](const TDidditCode&) { return QStringLiteral("QUMO"); },
            &TDidditCode::Setsms_provider_code)
    .String("sms_code", &TDidditCode::sms_code, &TDidditCode::Setsms_code)
QUMO_END_CLASS

// TPupilClassgroup

TPupilClassgroup::~TPupilClassgroup() = default;
TPupilClassgroups::~TPupilClassgroups() = default;

// Has no endpoint either; a membership is sent and received within the "class_groups" of its
// pupil.
TDidditSoort TPupilClassgroup::Soort() const
{
    return {nullptr, true, true, true, false};
}

// An open membership has no end date on the platform.
QUMO_BEGIN_CLASS(TPupilClassgroup, TDidditObject)
    .Int("registration_number", &TPupilClassgroup::registration_number, &TPupilClassgroup::Setregistration_number)
    .Int("class_number", &TPupilClassgroup::class_number, &TPupilClassgroup::Setclass_number)
    .String("class_group_uid", &TPupilClassgroup::class_group_uid, &TPupilClassgroup::Setclass_group_uid)
    .String("start_date", DatumTekst(&TPupilClassgroup::start_date), TekstDatum(&TPupilClassgroup::Setstart_date))
    .String("end_date", DatumTekst(&TPupilClassgroup::end_date), TekstDatum(&TPupilClassgroup::Setend_date))
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TPupilClassgroups, TDidditArray)
QUMO_END_CLASS

// Tpupil

Tpupil::Tpupil()
    : Fclass_groups(std::make_unique<TPupilClassgroups>()), Fpupil_code(std::make_unique<TDidditCode>())
{
}

Tpupil::~Tpupil() = default;
TPupils::~TPupils() = default;

void Tpupil::Setclass_groups(std::unique_ptr<TPupilClassgroups> value)
{
    Replace(Fclass_groups, std::move(value));
}

// Replaces the whole code object. Loading does not come through here: it fills the object that is
// already there.
void Tpupil::Setpupil_code(std::unique_ptr<TDidditCode> value)
{
    Replace(Fpupil_code, std::move(value));
}

TDidditSoort Tpupil::Soort() const
{
    return {"pupils", true, true, true, true};
}

// The child objects need no setter to be loaded. The study groups are a plain member whose address
// is handed out, so loading puts the received UIDs straight into its list.
QUMO_BEGIN_CLASS(Tpupil, TDidditObject)
    .Object<TDidditCode>("pupil_code", &Tpupil::pupil_code)
    .String("ssn", &Tpupil::ssn, &Tpupil::Setssn)
    .String("first_name", &Tpupil::first_name, &Tpupil::Setfirst_name)
    .String("last_name", &Tpupil::last_name, &Tpupil::Setlast_name)
    .String("gender", GeslachtTekst(&Tpupil::gender), TekstGeslacht(&Tpupil::Setgender))
    .String("date_of_birth", DatumTekst(&Tpupil::date_of_birth), TekstDatum(&Tpupil::Setdate_of_birth))
    .String("email", &Tpupil::email, &Tpupil::Setemail)
    .Object<TPupilClassgroups>("class_groups", &Tpupil::class_groups)
    .Object<TDidditUIDs>("study_groups", [](Tpupil& p) { return &p.Fstudy_groups; })
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TPupils, TDidditArray)
QUMO_END_CLASS

// Tteacher

Tteacher::Tteacher() : Fteacher_code(std::make_unique<TDidditCode>()) {}

Tteacher::~Tteacher() = default;
Tteachers::~Tteachers() = default;

void Tteacher::Setteacher_code(std::unique_ptr<TDidditCode> value)
{
    Replace(Fteacher_code, std::move(value));
}

// The class is asked for these facts through the base methods, so a change here alters the
// endpoint and the school requirements of single teachers.
TDidditSoort Tteacher::Soort() const
{
    return {"teachers", true, true, true, true};
}

// The class groups are received as "class_groups" and sent as
// "class_group_uids"; the study groups only received.
QUMO_BEGIN_CLASS(Tteacher, TDidditObject)
    .Object<TDidditCode>("teacher_code", &Tteacher::teacher_code)
    .String("ssn", &Tteacher::ssn, &Tteacher::Setssn)
    .String("first_name", &Tteacher::first_name, &Tteacher::Setfirst_name)
    .String("last_name", &Tteacher::last_name, &Tteacher::Setlast_name)
    .String("gender", GeslachtTekst(&Tteacher::gender), TekstGeslacht(&Tteacher::Setgender))
    .String("date_of_birth", DatumTekst(&Tteacher::date_of_birth), TekstDatum(&Tteacher::Setdate_of_birth))
    .String("email", &Tteacher::email, &Tteacher::Setemail)
    .String("registration_number", &Tteacher::registration_number, &Tteacher::Setregistration_number)
    .Object<TDidditUIDs>("class_group_uids", [](Tteacher& t) { return &t.Fclass_group_uids; })
    .Object<TDidditUIDs>("class_groups", [](Tteacher& t) { return &t.Fclass_group_uids; })
    .Object<TDidditUIDs>("study_groups", [](Tteacher& t) { return &t.Fstudy_groups; })
QUMO_END_CLASS

QUMO_BEGIN_CLASS(Tteachers, TDidditArray)
QUMO_END_CLASS

// TStudy_group

TStudy_group::TStudy_group()
    : Finstitute(std::make_unique<Tinstitute>()), FPupils(std::make_unique<TPupils>()),
      FTeachers(std::make_unique<Tteachers>())
{
}

TStudy_group::~TStudy_group() = default;
TStudy_groups::~TStudy_groups() = default;

void TStudy_group::Setinstitute(std::unique_ptr<Tinstitute> value)
{
    Replace(Finstitute, std::move(value));
}

// Call this before saving a group whose Pupils were changed or loaded: the objects are only read
// from JSON, and what is sent is this list of UIDs, which loading does not fill.
void TStudy_group::ConvertPupilsToUIDs()
{
    // Emptied first, so a second call gives no duplicates. UIDs that were put in the list by other
    // means are lost.
    Fpupil_uids.Lijst.Clear();
    for (int i = 0; i < FPupils->GetCount(); ++i)
        if (const TDidditObject* pupil = FPupils->TDidditArray::GetItem(i))
            Fpupil_uids.Lijst.Add(pupil->UID());
}

// The same step for the teachers; the two lists are independent, so each needs its own call before
// saving.
void TStudy_group::ConvertTeachersToUIDs()
{
    Fteacher_uids.Lijst.Clear();
    for (int i = 0; i < FTeachers->GetCount(); ++i)
        if (const TDidditObject* teacher = FTeachers->TDidditArray::GetItem(i))
            Fteacher_uids.Lijst.Add(teacher->UID());
}

TDidditSoort TStudy_group::Soort() const
{
    return {"study_groups", true, true, true, true};
}

// Sent with the institute's code, the year three times and the members'
// UIDs; received with the institute and the members as objects.
QUMO_BEGIN_CLASS(TStudy_group, TDidditObject)
    .Int("institute_code", [](const TStudy_group& g) { return g.institute()->institute_code(); }, nullptr)
    .String("study_group_code", &TStudy_group::study_group_code, &TStudy_group::Setstudy_group_code)
    .String("name", &TStudy_group::name, &TStudy_group::Setname)
    .String("year_code", [](const TStudy_group& g) { return Sysutils::IntToStr(g.year()); }, nullptr)
    .String("year", [](const TStudy_group& g) { return YearRange(g.year()); }, nullptr)
    .Int("year_start", &TStudy_group::year, &TStudy_group::Setyear)
    .Object<TDidditUIDs>("pupil_uids", [](TStudy_group& g) { return &g.Fpupil_uids; })
    .Object<TDidditUIDs>("teacher_uids", [](TStudy_group& g) { return &g.Fteacher_uids; })
    .Object<Tinstitute>("institute", &TStudy_group::institute)
    .Object<TPupils>("pupils", &TStudy_group::Pupils)
    .Object<Tteachers>("teachers", &TStudy_group::Teachers)
QUMO_END_CLASS

QUMO_BEGIN_CLASS(TStudy_groups, TDidditArray)
QUMO_END_CLASS

// --- the JSON descriptions: keys only read or only written -------------------------

namespace {

// The constant is there for what its initialiser does: it registers the descriptions while static
// objects are set up, before the walk asks for them. The names must equal the published names,
// because DoetMee looks a description up by the property's name.
const bool didditJson = [] {
    // Both are taken in when an institute is received and left out when it is sent.
    Jsonmapper::Describe<Tinstitute>()
        .IncludeIf("main_structures", &AlleenGelezen)
        .IncludeIf("educational_network", &AlleenGelezen);
    // The nested objects are read and their codes are written in their place. The published "uid"
    // is for reading: it picks up spellings such as "UID", which the exact search in LoadFromJSON
    // misses.
    Jsonmapper::Describe<Tclass_group>()
        .When("main_structure_code", GeschrevenAls<Tclass_group>([](const Tclass_group& g) {
                  // A default main structure has no code, and the key is then left out and not
                  // sent as an empty text.
                  return !g.main_structure()->main_structure_code().isEmpty();
              }))
        .When("administrative_group_code", GeschrevenAls<Tclass_group>([](const Tclass_group& g) {
                  // Code 0 counts as no group, so the key is sent from 1 up.
                  return g.administrative_group()->administrative_group_code() > 0;
              }))
        .When("class_suffix",
              GeschrevenAls<Tclass_group>([](const Tclass_group& g) { return !g.class_suffix().isEmpty(); }))
        .When("natural_study_year",
              GeschrevenAls<Tclass_group>([](const Tclass_group& g) { return g.natural_study_year() > 0; }))
        .IncludeIf("uid", &AlleenGelezen)
        .IncludeIf("institute", &AlleenGelezen)
        .IncludeIf("main_structure", &AlleenGelezen)
        .IncludeIf("administrative_group", &AlleenGelezen);
    // Reading is not restricted, so a received end date is always stored. On writing, a null date
    // drops the key and the membership stays open.
    Jsonmapper::Describe<TPupilClassgroup>().When(
        "end_date", GeschrevenAls<TPupilClassgroup>([](const TPupilClassgroup& m) { return !m.end_date().isNull(); }));
    // Received study groups are kept in the pupil but do not go back when it is saved.
    Jsonmapper::Describe<Tpupil>().IncludeIf("study_groups", &AlleenGelezen);
    // Two properties share one list: ["a","b"] received as "class_groups" goes out as
    // "class_group_uids". The predicates keep each key to its own direction; without them both
    // would be sent.
    Jsonmapper::Describe<Tteacher>()
        .IncludeIf("class_group_uids", &AlleenGeschreven)
        .IncludeIf("class_groups", &AlleenGelezen)
        .IncludeIf("study_groups", &AlleenGelezen);
    // The UID lists go out and the full objects come in. A group that is loaded and saved again
    // without the two conversions sends the UID lists as they stood before the load.
    Jsonmapper::Describe<TStudy_group>()
        .IncludeIf("pupil_uids", &AlleenGeschreven)
        .IncludeIf("teacher_uids", &AlleenGeschreven)
        .IncludeIf("institute", &AlleenGelezen)
        .IncludeIf("pupils", &AlleenGelezen)
        .IncludeIf("teachers", &AlleenGelezen);
    // The value itself has no meaning; it gives the constant something to be initialised with.
    return true;
}();

} // namespace
