#pragma once
// Objects to JSON text and back, by the published properties their classes
// describe (Classes.h).
//
// Each published property is one member of the JSON object, in declaration
// order (base classes first), under its JSON name: the property name, or the
// name the class's JSON description gives it. The staff-platform models keep
// two spellings of one body: short keys ("A", "B", ...) in the stored form,
// the property names in the platform's own form; TJsonOptions::PropertyNames
// picks the second.
//
// Values:
//   Integer, Int64            JSON integer
//   Float, Currency           JSON number
//   String                    JSON string
//   Boolean                   true / false
//   Enumeration               the value's name ("PC_LAPTOP")
//   Set                       array of names
//   DateTime                  "yyyy-mm-ddThh:nn:ss.zzz+hh:mm" (local time with
//                             its offset; "...Z" in UTC with UtcDates), or
//                             "yyyy-mm-dd" for a property
//                             described as a date; 0 (no date) is null
//   Binary                    base64 string
//   Object                    nested JSON object; null when unassigned
//   Collection                array of objects, one per item
//
// Reading goes by the same names; a key is looked up exactly, then without
// regard to case. Keys the class does not know are skipped, so a newer
// platform can add fields. A value of the wrong kind raises EJsonMapperError
// naming the key path ("fiscale_toestand.kinderen_ten_laste.aantal_personen",
// "data[2].persoon_id"). A null value resets a scalar property to its
// default (its declared default, else 0, false, an empty text, no date) and
// leaves nested objects and collections as they are. Read-only properties
// are written but skipped on reading. A collection is emptied and then
// filled with one new item per array element. A nested object comes from the
// property's getter (which may create it); when that gives none, the
// description's creator makes one (TJsonOptions::AutoCreateObjects).
//
// A class's JSON description lives beside its class description, in a
// source file:
//
//     const bool adresJson = Jsonmapper::Describe<TAdres>()
//         .Name("straatnaam", "A")
//         .Name("huisnummer", "B")
//         .Include("eindmaand", TJsonInclude::NotEmpty)
//         .Ignore("intern")
//         .DateOnly("begindatum")
//         .Done();
//
// Descriptions are inherited: a subclass sees its ancestors' settings and can
// override them per property.

#include "qumobase_export.h"
#include "rtl/Rtlerrors.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

class TClassInfo;
class TPersistent;

// JSON text that cannot be parsed, or that does not fit the object.
class QUMOBASE_EXPORT EJsonMapperError : public Exception
{
public:
    using Exception::Exception;
    ~EJsonMapperError() override;
};

// When a property is written. Every rule except a custom predicate reads
// the property whenever the JSON has it.
enum class TJsonInclude : quint8 {
    Always,
    // Left out when unassigned (an object), empty (a text; the runtime
    // library's texts cannot be null) or 0 (a date).
    NotNull,
    // As NotNull, and also an empty collection, set or binary value.
    NotEmpty,
    // As NotEmpty, and also a value equal to the property's declared default
    // (or 0, 0.0 and false when it declares none).
    NotDefault,
};

enum class TJsonOperation : quint8 { Reading, Writing };

struct QUMOBASE_EXPORT TJsonOptions
{
    // Keys: false, each property's JSON name; true, always the property name.
    bool PropertyNames = false;
    // Reading: a nested object that the getter leaves unassigned is made by
    // the description's creator; false skips such a member.
    bool AutoCreateObjects = true;
    // Writing: spaces per level of indentation; negative writes one line.
    int Indent = -1;
    // Writing: date-times in UTC ("...Z") instead of local time with its
    // offset; reading takes both.
    bool UtcDates = false;
};

// The JSON settings of one property, as the description gave them.
struct QUMOBASE_EXPORT TJsonMember
{
    // Empty: the property name.
    QString JsonName;
    TJsonInclude Include = TJsonInclude::Always;
    // When set, decides instead of Include, for writing and for reading.
    std::function<bool(const TPersistent&, TJsonOperation)> IncludeIf;
    bool Ignored = false;
    // DateTime: only the date, "yyyy-mm-dd".
    bool DateOnly = false;
    // Object: makes, attaches and returns the object when the getter has none.
    std::function<TPersistent*(TPersistent&)> Create;
};

namespace Jsonmapper {

// Changes the description of a class; each call raises EJsonMapperError for
// a property the class does not publish. Thread-safe.
class QUMOBASE_EXPORT TJsonClassEditor
{
public:
    explicit TJsonClassEditor(const TClassInfo& cls);

    TJsonClassEditor& Name(const char* property, const char* jsonName);
    TJsonClassEditor& Include(const char* property, TJsonInclude rule);
    TJsonClassEditor& IncludeIf(const char* property,
                                std::function<bool(const TPersistent&, TJsonOperation)> predicate);
    TJsonClassEditor& Ignore(const char* property);
    TJsonClassEditor& DateOnly(const char* property);
    TJsonClassEditor& Creator(const char* property, std::function<TPersistent*(TPersistent&)> create);
    // For the `const bool x = ...Done();` registration idiom.
    bool Done() const { return true; }

protected:
    const TClassInfo& FClass;

private:
    void Edit(const char* property, const std::function<void(TJsonMember&)>& change);
};

// The same with predicates and creators on the class's own type.
template <class T>
class TJsonClassBuilder : public TJsonClassEditor
{
public:
    TJsonClassBuilder() : TJsonClassEditor(T::StaticClassInfo()) {}

    template <class P>
    TJsonClassBuilder& When(const char* property, P predicate)
    {
        IncludeIf(property, [predicate](const TPersistent& o, TJsonOperation op) {
            return static_cast<bool>(predicate(static_cast<const T&>(o), op));
        });
        return *this;
    }

    template <class C>
    TJsonClassBuilder& Creates(const char* property, C create)
    {
        Creator(property, [create](TPersistent& o) -> TPersistent* { return create(static_cast<T&>(o)); });
        return *this;
    }

    TJsonClassBuilder& Name(const char* property, const char* jsonName)
    {
        TJsonClassEditor::Name(property, jsonName);
        return *this;
    }
    TJsonClassBuilder& Include(const char* property, TJsonInclude rule)
    {
        TJsonClassEditor::Include(property, rule);
        return *this;
    }
    TJsonClassBuilder& Ignore(const char* property)
    {
        TJsonClassEditor::Ignore(property);
        return *this;
    }
    TJsonClassBuilder& DateOnly(const char* property)
    {
        TJsonClassEditor::DateOnly(property);
        return *this;
    }
};

template <class T>
TJsonClassBuilder<T> Describe()
{
    return TJsonClassBuilder<T>();
}

// The settings of a property of cls: its own description's, else the nearest
// ancestor's, else the defaults (property name, always included).
QUMOBASE_EXPORT TJsonMember MemberOf(const TClassInfo& cls, const QString& property);
// Whether cls or an ancestor names the property explicitly (Name()).
QUMOBASE_EXPORT bool HasJsonName(const TClassInfo& cls, const QString& property);

// The object as one JSON object text (a collection as an array).
QUMOBASE_EXPORT QString ObjectToJsonString(const TPersistent& obj, const TJsonOptions& options = {});
// Fills obj from a JSON object text (a collection from an array). An empty
// or blank text leaves obj as it is. Malformed text raises EJsonMapperError
// before anything is changed, naming the character position where parsing
// failed (the last character of the token that does not fit). A value that
// does not fit the class raises after the members before it were read.
QUMOBASE_EXPORT void JsonStringToObject(const QString& text, TPersistent& obj, const TJsonOptions& options = {});

// The same with Qt's JSON values, for bodies that are part of a larger
// document. QJsonObject keeps its keys sorted, so the declared order is lost:
// use the text forms where order matters. An undefined value leaves obj as
// it is.
QUMOBASE_EXPORT QJsonValue ObjectToJsonValue(const TPersistent& obj, const TJsonOptions& options = {});
QUMOBASE_EXPORT void JsonValueToObject(const QJsonValue& value, TPersistent& obj, const TJsonOptions& options = {});

} // namespace Jsonmapper
