#include "Diddit.h"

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
    json* Ref = &Own;
};

DidditException::~DidditException() = default;
EJSONException::~EJSONException() = default;

namespace {

json& J(TJSONValue& value)
{
    return *value.data().Ref;
}

const json& J(const TJSONValue& value)
{
    return *value.data().Ref;
}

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
    return std::move(J(value));
}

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

std::string Lower(const std::string& key)
{
    std::string result = key;
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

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
        return ToQString(value.dump());
    default:
        RaiseConversion(value, "string");
    }
}

int ReadInt(const json& value)
{
    switch (value.type()) {
    case json::value_t::null:
        return 0;
    case json::value_t::number_integer: {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            RaiseConversion(value, "Integer");
        return static_cast<int>(v);
    }
    case json::value_t::number_unsigned: {
        const auto v = value.get<std::uint64_t>();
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

QDate ReadDate(const json& value)
{
    return Diddit::DidditToDate(ReadText(value), true);
}

TGender ReadGender(const json& value)
{
    // The platform has been seen to send "Male"; the words are matched in
    // any case, like the keys.
    return Sysutils::SameText(ReadText(value), QStringLiteral("male")) ? TGender::gMale : TGender::gFemale;
}

// Runs body(lowerCaseKey, originalKey, value) for each pair of an object, in
// document order; other values are not walked.
template <class F>
void ForEachPair(const TJSONValue& aJSON, F body)
{
    const json& object = J(aJSON);
    if (!object.is_object())
        return;
    for (auto it = object.begin(); it != object.end(); ++it)
        body(Lower(it.key()), it.key(), it.value());
}

void PutText(json& object, const char* key, const QString& value)
{
    object[key] = ToStd(value);
}

void PutInt(json& object, const char* key, int value)
{
    object[key] = value;
}

void PutValue(json& object, const char* key, TJSONValue& value)
{
    object[key] = Take(value);
}

void PutChild(json& object, const char* key, const TDidditObject& child)
{
    auto value = child.CreateJSONObject();
    child.SaveToJSON(*value);
    PutValue(object, key, *value);
}

QString YearRange(int year)
{
    return Sysutils::Format(QStringLiteral("%d-%d"), {year, year + 1});
}

[[noreturn]] void RaiseNoEndpoint()
{
    throw DidditException(QStringLiteral("Heeft geen REST toegang"));
}

template <class T>
void Replace(std::unique_ptr<T>& field, std::unique_ptr<T> value)
{
    field = value ? std::move(value) : std::make_unique<T>();
}

} // namespace

// --- TJSONValue ---------------------------------------------------------------

TJSONValue::TJSONValue() : d(std::make_unique<Data>()) {}

TJSONValue::~TJSONValue() = default;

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

std::unique_ptr<TJSONValue> TJSONValue::NewObject()
{
    auto result = std::make_unique<TJSONValue>();
    result->d->Own = json::object();
    return result;
}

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

QString TJSONValue::ToJSON() const
{
    return ToQString(d->Ref->dump(-1, ' ', false, json::error_handler_t::replace));
}

// --- free routines -----------------------------------------------------------

namespace Diddit {

QString sGeslacht(int language, TGender gender)
{
    const bool male = gender == TGender::gMale;
    if (language == cGeslachtWire)
        return male ? QStringLiteral("male") : QStringLiteral("female");
    return male ? QStringLiteral("man") : QStringLiteral("vrouw");
}

QString DateToDiddit(const QDate& date)
{
    return Sysutils::FormatDateTime(QStringLiteral("yyyymmdd"), date);
}

QDate DidditToDate(const QString& text, bool raiseOnError)
{
    if (text.isEmpty())
        return QDate();
    if (text.length() != 8) {
        if (raiseOnError)
            throw DidditException(Sysutils::Format(QStringLiteral("Geen correcte datum: %s"), {text}));
        return QDate();
    }
    const int year = Sysutils::StrToInt(text.mid(0, 4));
    const int month = Sysutils::StrToInt(text.mid(4, 2));
    const int day = Sysutils::StrToInt(text.mid(6, 2));
    return Sysutils::DateTimeToQDate(Sysutils::EncodeDate(year, month, day));
}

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
    list.Clear();
    const json& array = J(value);
    if (!array.is_array())
        return;
    for (const json& element : array) {
        if (element.is_object() || element.is_array())
            list.Add(QString());
        else if (element.is_null())
            list.Add(QStringLiteral("null"));
        else
            list.Add(ReadText(element));
    }
}

} // namespace Diddit

// --- TDidditObject -------------------------------------------------------------

TDidditObject::TDidditObject() = default;
TDidditObject::~TDidditObject() = default;

QString TDidditObject::GetJSONString() const
{
    auto value = CreateJSONObject();
    SaveToJSON(*value);
    return value->ToJSON();
}

void TDidditObject::SetJSONString(const QString& text)
{
    auto value = TJSONValue::Parse(text);
    LoadFromJSON(*value);
}

std::unique_ptr<TJSONValue> TDidditObject::CreateJSONObject() const
{
    return TJSONValue::NewObject();
}

bool TDidditObject::CanDelete() const
{
    return true;
}

TJSONValue::TKind TDidditObject::ExpectedJSONClass() const
{
    return TJSONValue::TKind::Object;
}

void TDidditObject::LoadFromJSON(const TJSONValue& aJSON)
{
    const json& value = J(aJSON);
    if (value.is_null())
        return;
    if (aJSON.Kind() != ExpectedJSONClass())
        throw EJSONException(QStringLiteral("\"%1\" : Cannot load from : \"%2\"").arg(ClassName(), aJSON.ClassName()));
    if (!value.is_object())
        return;
    // Exact spelling here; the walks of the classes match keys in any case.
    const auto uid = value.find("uid");
    if (uid != value.end() && uid->is_string())
        SetUID(ToQString(uid->get_ref<const std::string&>()));
    const auto active = value.find("is_active");
    if (active != value.end() && active->is_boolean())
        Setdeleted(!active->get<bool>());
}

void TDidditObject::SaveToJSON(TJSONValue& aJSON) const
{
    json& object = J(aJSON);
    if (object.is_object() && CanDelete())
        object["is_active"] = !deleted();
}

bool TDidditObject::NeedSchoolKey() const
{
    return true;
}

bool TDidditObject::NeedSchoolUID() const
{
    return true;
}

bool TDidditObject::GetNeedsUID() const
{
    return true;
}

// --- TDidditArray --------------------------------------------------------------

TDidditArray::TDidditArray() = default;
TDidditArray::~TDidditArray() = default;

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
    TDidditObject::LoadFromJSON(aJSON);
    ClearList();
    const json& array = J(aJSON);
    if (!array.is_array())
        return;
    const TDidditObjectClass itemClass = ItemClass();
    for (const json& element : array) {
        std::unique_ptr<TDidditObject> item = itemClass();
        item->LoadFromJSON(*ViewOf(element));
        FItems.push_back(std::move(item));
    }
}

void TDidditArray::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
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

int TDidditArray::Add(std::unique_ptr<TDidditObject> aValue)
{
    if (!aValue)
        return -1;
    FItems.push_back(std::move(aValue));
    return GetCount() - 1;
}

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
    std::unique_ptr<TDidditObject> result = std::move(FItems[static_cast<size_t>(aIndex)]);
    FItems.erase(FItems.begin() + aIndex);
    return result;
}

void TDidditArray::ClearList()
{
    FItems.clear();
}

TDidditObject* TDidditArray::GetItem(int aindex) const
{
    CheckIndex(aindex);
    return FItems[static_cast<size_t>(aindex)].get();
}

std::unique_ptr<TDidditObject> TDidditArray::SetItem(int aindex, std::unique_ptr<TDidditObject> Value)
{
    CheckIndex(aindex);
    std::unique_ptr<TDidditObject>& slot = FItems[static_cast<size_t>(aindex)];
    if (Value && slot.get() == Value.get()) {
        // Already there: the list keeps owning it.
        (void)Value.release();
        return nullptr;
    }
    std::unique_ptr<TDidditObject> old = std::move(slot);
    slot = std::move(Value);
    return old;
}

void TDidditArray::CheckIndex(int index) const
{
    if (index < 0 || index >= GetCount())
        Qumoutils::RaiseQumoError(QStringLiteral("List index (%d) out of bounds"), {index});
}

// --- Tmain_structure / Tmain_structures ---------------------------------------

Tmain_structure::~Tmain_structure() = default;

bool Tmain_structure::CanDelete() const
{
    return false;
}

void Tmain_structure::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "main_structure_code")
            Setmain_structure_code(ReadText(value));
        else if (key == "name")
            Setname(ReadText(value));
    });
}

void Tmain_structure::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutText(object, "main_structure_code", main_structure_code());
    PutText(object, "name", name());
}

bool Tmain_structure::NeedSchoolKey() const
{
    return false;
}

bool Tmain_structure::NeedSchoolUID() const
{
    return false;
}

QString Tmain_structure::EndpointName() const
{
    return QStringLiteral("main_structures");
}

bool Tmain_structure::GetNeedsUID() const
{
    return true;
}

Tmain_structures::~Tmain_structures() = default;

Tmain_structure* Tmain_structures::GetHS(int aindex) const
{
    return dynamic_cast<Tmain_structure*>(GetItem(aindex));
}

std::unique_ptr<TDidditObject> Tmain_structures::SetHS(int aindex, std::unique_ptr<Tmain_structure> Value)
{
    return SetItem(aindex, std::move(Value));
}

// --- Teducational_network ------------------------------------------------------

Teducational_network::~Teducational_network() = default;
Teducational_networks::~Teducational_networks() = default;

bool Teducational_network::CanDelete() const
{
    return false;
}

void Teducational_network::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "educational_network_code")
            Seteducational_network_code(ReadText(value));
        else if (key == "name")
            Setname(ReadText(value));
    });
}

void Teducational_network::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutText(object, "educational_network_code", educational_network_code());
    PutText(object, "name", name());
}

bool Teducational_network::NeedSchoolKey() const
{
    return false;
}

bool Teducational_network::NeedSchoolUID() const
{
    return false;
}

QString Teducational_network::EndpointName() const
{
    return QStringLiteral("educational_networks");
}

bool Teducational_network::GetNeedsUID() const
{
    return true;
}

// --- Tinstitute ----------------------------------------------------------------

Tinstitute::Tinstitute()
    : Fmain_structures(std::make_unique<Tmain_structures>()),
      Feducational_network(std::make_unique<Teducational_network>())
{
}

Tinstitute::~Tinstitute() = default;
Tinstitutes::~Tinstitutes() = default;

void Tinstitute::setmain_structures(std::unique_ptr<Tmain_structures> value)
{
    Replace(Fmain_structures, std::move(value));
}

void Tinstitute::seteducational_network(std::unique_ptr<Teducational_network> value)
{
    Replace(Feducational_network, std::move(value));
}

bool Tinstitute::CanDelete() const
{
    return false;
}

void Tinstitute::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "institute_code")
            Setinstitute_code(ReadInt(value));
        else if (key == "main_structures")
            Fmain_structures->LoadFromJSON(*ViewOf(value));
        else if (key == "educational_network")
            Feducational_network->LoadFromJSON(*ViewOf(value));
        else if (key == "names") {
            if (!value.is_object())
                return;
            for (auto it = value.begin(); it != value.end(); ++it) {
                const std::string name = Lower(it.key());
                if (name == "school_title")
                    Setschool_title(ReadText(it.value()));
                else if (name == "long_name")
                    Setlong_name(ReadText(it.value()));
                else if (name == "short_name")
                    Setshort_name(ReadText(it.value()));
                else
                    throw EJSONException(QStringLiteral("\"%1\" : Unknown property in \"names\": \"%2\"")
                                             .arg(ClassName(), ToQString(it.key())));
            }
        } else if (key == "school_title")
            Setschool_title(ReadText(value));
        else if (key == "long_name")
            Setlong_name(ReadText(value));
        else if (key == "short_name")
            Setshort_name(ReadText(value));
        else if (key == "niscode")
            Setniscode(ReadInt(value));
        else if (key == "street")
            Setstreet(ReadText(value));
        else if (key == "number")
            Setnumber(ReadText(value));
        else if (key == "bus")
            Setbus(ReadText(value));
        else if (key == "postal_code")
            Setpostal_code(ReadText(value));
        else if (key == "town")
            Settown(ReadText(value));
        else if (key == "city")
            Setcity(ReadText(value));
        else if (key == "country")
            Setcountry(ReadText(value));
        else if (key == "crab_code")
            Setcrab_code(ReadInt(value));
        else if (key == "phone")
            Setphone(ReadText(value));
        else if (key == "fax")
            Setfax(ReadText(value));
        else if (key == "email")
            Setemail(ReadText(value));
        else if (key == "website")
            Setwebsite(ReadText(value));
        else if (key == "im_number")
            Setim_number(ReadInt(value));
        else if (key == "im_name")
            Setim_name(ReadText(value));
        else if (key == "school_community_number")
            Setschool_community_number(ReadInt(value));
        else if (key == "admin_first_name")
            Setadmin_first_name(ReadText(value));
        else if (key == "admin_last_name")
            Setadmin_last_name(ReadText(value));
        else if (key == "start_date")
            Setstart_date(ReadDate(value));
        else if (key == "end_date")
            Setend_date(ReadDate(value));
    });
}

void Tinstitute::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutInt(object, "institute_code", institute_code());
    PutText(object, "school_title", school_title());
    PutText(object, "long_name", long_name());
    PutText(object, "short_name", short_name());
    PutInt(object, "niscode", niscode());
    PutText(object, "street", street());
    PutText(object, "number", number());
    PutText(object, "bus", bus());
    PutText(object, "postal_code", postal_code());
    PutText(object, "town", town());
    PutText(object, "city", city());
    PutText(object, "country", country());
    PutInt(object, "crab_code", crab_code());
    PutText(object, "phone", phone());
    PutText(object, "fax", fax());
    PutText(object, "email", email());
    PutText(object, "website", website());
    PutInt(object, "im_number", im_number());
    PutText(object, "im_name", im_name());
    PutInt(object, "school_community_number", school_community_number());
    PutText(object, "admin_first_name", admin_first_name());
    PutText(object, "admin_last_name", admin_last_name());
    // Also for an unset date: the platform expects the key.
    PutText(object, "start_date", Diddit::DateToDiddit(start_date()));
    PutText(object, "end_date", Diddit::DateToDiddit(end_date()));
}

bool Tinstitute::NeedSchoolKey() const
{
    return false;
}

bool Tinstitute::NeedSchoolUID() const
{
    return true;
}

QString Tinstitute::EndpointName() const
{
    return QStringLiteral("institutes");
}

bool Tinstitute::GetNeedsUID() const
{
    return true;
}

QString Tinstitute::adres() const
{
    QString result = street() + QLatin1Char(' ') + number();
    if (!bus().isEmpty())
        result += QStringLiteral(" bus ") + bus();
    return result;
}

QString Tinstitute::Gemeente() const
{
    QString result = postal_code() + QLatin1Char(' ') + town();
    if (city() != town())
        result += QStringLiteral(" (") + city() + QLatin1Char(')');
    return result;
}

// --- Tadministrative_group -----------------------------------------------------

Tadministrative_group::~Tadministrative_group() = default;
Tadministrative_groups::~Tadministrative_groups() = default;

bool Tadministrative_group::CanDelete() const
{
    return false;
}

void Tadministrative_group::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "year")
            Setyear(ReadInt(value));
        else if (key == "administrative_group_code")
            Setadministrative_group_code(ReadInt(value));
        else if (key == "main_structure_code")
            Setmain_structure_code(ReadText(value));
        else if (key == "long_name")
            Setlong_name(ReadText(value));
        else if (key == "short_name")
            Setshort_name(ReadText(value));
        else if (key == "grade")
            Setgrade(ReadInt(value));
        else if (key == "study_year")
            Setstudy_year(ReadInt(value));
        else if (key == "natural_study_year")
            Setnatural_study_year(ReadInt(value));
        else if (key == "education_type")
            Seteducation_type(ReadText(value));
        else if (key == "education_direction_code")
            Seteducation_direction_code(ReadInt(value));
        else if (key == "education_direction_short_name")
            Seteducation_direction_short_name(ReadText(value));
        else if (key == "education_direction_long_name")
            Seteducation_direction_long_name(ReadText(value));
    });
}

void Tadministrative_group::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutInt(object, "year", year());
    PutInt(object, "administrative_group_code", administrative_group_code());
    PutText(object, "main_structure_code", main_structure_code());
    PutText(object, "long_name", long_name());
    PutText(object, "short_name", short_name());
    PutInt(object, "grade", grade());
    PutInt(object, "study_year", study_year());
    PutInt(object, "natural_study_year", natural_study_year());
    PutText(object, "education_type", education_type());
    PutInt(object, "education_direction_code", education_direction_code());
    PutText(object, "education_direction_short_name", education_direction_short_name());
    PutText(object, "education_direction_long_name", education_direction_long_name());
}

bool Tadministrative_group::NeedSchoolKey() const
{
    return false;
}

bool Tadministrative_group::NeedSchoolUID() const
{
    return false;
}

QString Tadministrative_group::EndpointName() const
{
    return QStringLiteral("administrative_groups");
}

bool Tadministrative_group::GetNeedsUID() const
{
    return true;
}

// --- TSchool / TCurrentSchool --------------------------------------------------

TSchool::TSchool()
    : Finstitutes(std::make_unique<Tinstitutes>()), Feducational_network(std::make_unique<Teducational_network>())
{
}

TSchool::~TSchool() = default;
TSchools::~TSchools() = default;

void TSchool::seteducational_network(std::unique_ptr<Teducational_network> value)
{
    Replace(Feducational_network, std::move(value));
}

bool TSchool::CanDelete() const
{
    return false;
}

void TSchool::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "institutes")
            Finstitutes->LoadFromJSON(*ViewOf(value));
        else if (key == "educational_network")
            Feducational_network->LoadFromJSON(*ViewOf(value));
        else if (key == "name")
            Setname(ReadText(value));
        else if (key == "street")
            Setstreet(ReadText(value));
        else if (key == "house_number")
            Sethouse_number(ReadText(value));
        else if (key == "bus")
            Setbus(ReadText(value));
        else if (key == "postal_code")
            Setpostal_code(ReadText(value));
        else if (key == "city")
            Setcity(ReadText(value));
        else if (key == "country")
            Setcountry(ReadText(value));
        else if (key == "website")
            Setwebsite(ReadText(value));
        else if (key == "admin_first_name")
            Setadmin_first_name(ReadText(value));
        else if (key == "admin_last_name")
            Setadmin_last_name(ReadText(value));
        else if (key == "admin_phone")
            Setadmin_phone(ReadText(value));
        else if (key == "admin_mobile")
            Setadmin_mobile(ReadText(value));
        else if (key == "admin_email")
            Setadmin_email(ReadText(value));
        else if (key == "created_at")
            Setcreated_at(ReadText(value));
        else if (key == "updated_at")
            Setupdated_at(ReadText(value));
        else if (key == "start_date")
            Setstart_date(ReadText(value));
        else if (key == "end_date")
            Setend_date(ReadText(value));
        else if (key == "code")
            Setcode(ReadText(value));
    });
}

void TSchool::SaveToJSON(TJSONValue&) const
{
    // The platform manages schools itself: nothing is sent, not even
    // "is_active".
}

bool TSchool::NeedSchoolKey() const
{
    return false;
}

bool TSchool::NeedSchoolUID() const
{
    return false;
}

QString TSchool::EndpointName() const
{
    return QStringLiteral("schools");
}

bool TSchool::GetNeedsUID() const
{
    return true;
}

QString TSchool::Adres() const
{
    QString result = street() + QLatin1Char(' ') + house_number();
    if (!bus().isEmpty())
        result += QStringLiteral(" bus ") + bus();
    return result;
}

QString TSchool::Gemeente() const
{
    return postal_code() + QLatin1Char(' ') + city();
}

TCurrentSchool::~TCurrentSchool() = default;

bool TCurrentSchool::NeedSchoolKey() const
{
    return true;
}

bool TCurrentSchool::NeedSchoolUID() const
{
    return false;
}

QString TCurrentSchool::EndpointName() const
{
    return QStringLiteral("current_school");
}

bool TCurrentSchool::GetNeedsUID() const
{
    return false;
}

// --- Tclass_group --------------------------------------------------------------

Tclass_group::Tclass_group()
    : Finstitute(std::make_unique<Tinstitute>()),
      Fadministrative_group(std::make_unique<Tadministrative_group>()),
      Fmain_structure(std::make_unique<Tmain_structure>())
{
}

Tclass_group::~Tclass_group() = default;
Tclass_groups::~Tclass_groups() = default;

void Tclass_group::Setinstitute(std::unique_ptr<Tinstitute> value)
{
    Replace(Finstitute, std::move(value));
}

void Tclass_group::Setadministrative_group(std::unique_ptr<Tadministrative_group> value)
{
    Replace(Fadministrative_group, std::move(value));
}

void Tclass_group::Setmain_structure(std::unique_ptr<Tmain_structure> value)
{
    Replace(Fmain_structure, std::move(value));
}

void Tclass_group::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "uid")
            SetUID(ReadText(value));
        else if (key == "institute")
            Finstitute->LoadFromJSON(*ViewOf(value));
        else if (key == "main_structure")
            Fmain_structure->LoadFromJSON(*ViewOf(value));
        else if (key == "class_group_code")
            Setclass_group_code(ReadText(value));
        else if (key == "name")
            Setname(ReadText(value));
        else if (key == "year_start")
            Setyear(ReadInt(value));
        else if (key == "administrative_group")
            Fadministrative_group->LoadFromJSON(*ViewOf(value));
        else if (key == "class_suffix")
            Setclass_suffix(ReadText(value));
        else if (key == "natural_study_year")
            Setnatural_study_year(ReadInt(value));
        // "year_code" and "year" repeat year_start as texts.
    });
}

void Tclass_group::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutInt(object, "institute_code", Finstitute->institute_code());
    if (!Fmain_structure->main_structure_code().isEmpty())
        PutText(object, "main_structure_code", Fmain_structure->main_structure_code());
    PutText(object, "class_group_code", class_group_code());
    PutText(object, "name", name());
    PutText(object, "year_code", Sysutils::IntToStr(year()));
    PutText(object, "year", YearRange(year()));
    PutInt(object, "year_start", year());
    if (Fadministrative_group->administrative_group_code() > 0)
        PutInt(object, "administrative_group_code", Fadministrative_group->administrative_group_code());
    if (!class_suffix().isEmpty())
        PutText(object, "class_suffix", class_suffix());
    if (natural_study_year() > 0)
        PutInt(object, "natural_study_year", natural_study_year());
}

bool Tclass_group::NeedSchoolKey() const
{
    return true;
}

bool Tclass_group::NeedSchoolUID() const
{
    return true;
}

QString Tclass_group::EndpointName() const
{
    return QStringLiteral("class_groups");
}

bool Tclass_group::GetNeedsUID() const
{
    return true;
}

// --- TDidditCode ---------------------------------------------------------------

TDidditCode::TDidditCode()
{
    Setsms_provider_code(QStringLiteral("QUMO"));
}

TDidditCode::~TDidditCode() = default;

bool TDidditCode::CanDelete() const
{
    return false;
}

void TDidditCode::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "sms_provider_code")
            Setsms_provider_code(ReadText(value));
        else if (key == "sms_code")
            Setsms_code(ReadText(value));
    });
}

void TDidditCode::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutText(object, "sms_provider_code", QStringLiteral("QUMO"));
    PutText(object, "sms_code", sms_code());
}

QString TDidditCode::EndpointName() const
{
    RaiseNoEndpoint();
}

// --- TPupilClassgroup ----------------------------------------------------------

TPupilClassgroup::~TPupilClassgroup() = default;
TPupilClassgroups::~TPupilClassgroups() = default;

bool TPupilClassgroup::CanDelete() const
{
    return false;
}

void TPupilClassgroup::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "registration_number")
            Setregistration_number(ReadInt(value));
        else if (key == "class_number")
            Setclass_number(ReadInt(value));
        else if (key == "class_group_uid")
            Setclass_group_uid(ReadText(value));
        else if (key == "start_date")
            Setstart_date(ReadDate(value));
        else if (key == "end_date")
            Setend_date(ReadDate(value));
    });
}

void TPupilClassgroup::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutInt(object, "registration_number", registration_number());
    PutInt(object, "class_number", class_number());
    PutText(object, "class_group_uid", class_group_uid());
    PutText(object, "start_date", Diddit::DateToDiddit(start_date()));
    // An open membership has no end date on the platform.
    if (!end_date().isNull())
        PutText(object, "end_date", Diddit::DateToDiddit(end_date()));
}

QString TPupilClassgroup::EndpointName() const
{
    RaiseNoEndpoint();
}

// --- Tpupil --------------------------------------------------------------------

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

void Tpupil::Setpupil_code(std::unique_ptr<TDidditCode> value)
{
    Replace(Fpupil_code, std::move(value));
}

void Tpupil::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "pupil_code")
            Fpupil_code->LoadFromJSON(*ViewOf(value));
        else if (key == "ssn")
            Setssn(ReadText(value));
        else if (key == "first_name")
            Setfirst_name(ReadText(value));
        else if (key == "last_name")
            Setlast_name(ReadText(value));
        else if (key == "gender")
            Setgender(ReadGender(value));
        else if (key == "date_of_birth")
            Setdate_of_birth(ReadDate(value));
        else if (key == "email")
            Setemail(ReadText(value));
        else if (key == "class_groups")
            Fclass_groups->LoadFromJSON(*ViewOf(value));
        else if (key == "study_groups")
            Diddit::JSONToStringlist(*ViewOf(value), Fstudy_groups);
    });
}

void Tpupil::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutChild(object, "pupil_code", *Fpupil_code);
    PutText(object, "ssn", ssn());
    PutText(object, "first_name", first_name());
    PutText(object, "last_name", last_name());
    PutText(object, "gender", Diddit::sGeslacht(Diddit::cGeslachtWire, gender()));
    PutText(object, "date_of_birth", Diddit::DateToDiddit(date_of_birth()));
    PutText(object, "email", email());
    PutChild(object, "class_groups", *Fclass_groups);
}

bool Tpupil::NeedSchoolKey() const
{
    return true;
}

bool Tpupil::NeedSchoolUID() const
{
    return true;
}

QString Tpupil::EndpointName() const
{
    return QStringLiteral("pupils");
}

bool Tpupil::GetNeedsUID() const
{
    return true;
}

// --- Tteacher ------------------------------------------------------------------

Tteacher::Tteacher() : Fteacher_code(std::make_unique<TDidditCode>()) {}

Tteacher::~Tteacher() = default;
Tteachers::~Tteachers() = default;

void Tteacher::Setteacher_code(std::unique_ptr<TDidditCode> value)
{
    Replace(Fteacher_code, std::move(value));
}

void Tteacher::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "teacher_code")
            Fteacher_code->LoadFromJSON(*ViewOf(value));
        else if (key == "ssn")
            Setssn(ReadText(value));
        else if (key == "first_name")
            Setfirst_name(ReadText(value));
        else if (key == "last_name")
            Setlast_name(ReadText(value));
        else if (key == "gender")
            Setgender(ReadGender(value));
        else if (key == "date_of_birth")
            Setdate_of_birth(ReadDate(value));
        else if (key == "email")
            Setemail(ReadText(value));
        else if (key == "registration_number")
            Setregistration_number(ReadText(value));
        else if (key == "class_groups")
            Diddit::JSONToStringlist(*ViewOf(value), Fclass_group_uids);
        else if (key == "study_groups")
            Diddit::JSONToStringlist(*ViewOf(value), Fstudy_groups);
    });
}

void Tteacher::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutChild(object, "teacher_code", *Fteacher_code);
    PutText(object, "ssn", ssn());
    PutText(object, "first_name", first_name());
    PutText(object, "last_name", last_name());
    PutText(object, "gender", Diddit::sGeslacht(Diddit::cGeslachtWire, gender()));
    PutText(object, "date_of_birth", Diddit::DateToDiddit(date_of_birth()));
    PutText(object, "email", email());
    PutText(object, "registration_number", registration_number());
    PutValue(object, "class_group_uids", *Diddit::StringlistToJSON(Fclass_group_uids));
}

bool Tteacher::NeedSchoolKey() const
{
    return true;
}

bool Tteacher::NeedSchoolUID() const
{
    return true;
}

QString Tteacher::EndpointName() const
{
    return QStringLiteral("teachers");
}

bool Tteacher::GetNeedsUID() const
{
    return true;
}

// --- TStudy_group --------------------------------------------------------------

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

void TStudy_group::ConvertPupilsToUIDs()
{
    Fpupil_uids.Clear();
    for (int i = 0; i < FPupils->GetCount(); ++i)
        if (const TDidditObject* pupil = FPupils->TDidditArray::GetItem(i))
            Fpupil_uids.Add(pupil->UID());
}

void TStudy_group::ConvertTeachersToUIDs()
{
    Fteacher_uids.Clear();
    for (int i = 0; i < FTeachers->GetCount(); ++i)
        if (const TDidditObject* teacher = FTeachers->TDidditArray::GetItem(i))
            Fteacher_uids.Add(teacher->UID());
}

void TStudy_group::LoadFromJSON(const TJSONValue& aJSON)
{
    TDidditObject::LoadFromJSON(aJSON);
    ForEachPair(aJSON, [this](const std::string& key, const std::string&, const json& value) {
        if (key == "institute")
            Finstitute->LoadFromJSON(*ViewOf(value));
        else if (key == "study_group_code")
            Setstudy_group_code(ReadText(value));
        else if (key == "name")
            Setname(ReadText(value));
        else if (key == "year_start")
            Setyear(ReadInt(value));
        else if (key == "pupils")
            FPupils->LoadFromJSON(*ViewOf(value));
        else if (key == "teachers")
            FTeachers->LoadFromJSON(*ViewOf(value));
    });
}

void TStudy_group::SaveToJSON(TJSONValue& aJSON) const
{
    TDidditObject::SaveToJSON(aJSON);
    json& object = J(aJSON);
    PutInt(object, "institute_code", Finstitute->institute_code());
    PutText(object, "study_group_code", study_group_code());
    PutText(object, "name", name());
    PutText(object, "year_code", Sysutils::IntToStr(year()));
    PutText(object, "year", YearRange(year()));
    PutInt(object, "year_start", year());
    PutValue(object, "pupil_uids", *Diddit::StringlistToJSON(Fpupil_uids));
    PutValue(object, "teacher_uids", *Diddit::StringlistToJSON(Fteacher_uids));
}

bool TStudy_group::NeedSchoolKey() const
{
    return true;
}

bool TStudy_group::NeedSchoolUID() const
{
    return true;
}

QString TStudy_group::EndpointName() const
{
    return QStringLiteral("study_groups");
}

bool TStudy_group::GetNeedsUID() const
{
    return true;
}
