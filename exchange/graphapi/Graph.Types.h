#pragma once
// The root of the Graph payload classes, Graph's error object, the two JSON
// mappings of the payloads and the address of the Graph service.
//
// Payloads describe their members once, as published properties (Classes.h)
// with a JSON description (Jsonmapper.h), through Graph::Types::Describe:
//
//     QUMO_BEGIN_CLASS(TItemBody, TGraphObject)
//         .String("content", &TItemBody::content, &TItemBody::Setcontent)
//     QUMO_END_CLASS
//     const bool itemBodyJson = Graph::Types::Describe<TItemBody>().Done();
//
// A member is named after its property with the first letter in lower case
// unless the description names it; members that are empty (no text, no date,
// no object, an empty list) are left out of what is written, Booleans,
// numbers and enumerations always go. Lists of texts (roles, categories, ...)
// are members the framework's mapping cannot hold; they are published with
// Graph::Types::StringArray and travel as JSON arrays of strings.
//
// The two mappings differ only in layout: GraphAPI writes one line,
// GraphApiOutput (request bodies, files) indents by two spaces.

#include "cloudapi_export.h"
#include "classes/Classes.h"
#include "classes/Jsonmapper.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// Graph's string and GUID lists and its GUID values.
using TGraphStringArray = QStringList;
using TGraphGuidArray = QStringList;
using TGraphGuid = QString;

// The root of every Graph payload. It is a collection item so that lists of
// payloads can be the framework's owning collections; outside a list it is a
// plain persistent object.
class CLOUDAPI_EXPORT TGraphObject : public TCollectionItem
{
    QUMO_CLASS(TGraphObject)
public:
    TGraphObject();
    ~TGraphObject() override;

    const QString& odataType() const { return FODataType; }
    void SetodataType(const QString& value) { FODataType = value; }

    // The resource path of the class ("" when it has none).
    virtual QString Endpoint() const;

    // Fills the object from JSON text (mapping GraphAPI); malformed text or
    // a member of the wrong kind raises EJsonMapperError.
    void FromJsonString(const QString& aJsonString);
    QString ToJsonStringGraphApi() const;
    QString ToJsonStringPretty() const;

private:
    QString FODataType;
};

// Graph's error object ("code", "message"), or one the client makes itself.
class CLOUDAPI_EXPORT TGraphError : public TPersistent
{
    QUMO_CLASS(TGraphError)
public:
    TGraphError() = default;
    TGraphError(const QString& aCode, const QString& aMessage);
    ~TGraphError() override;

    const QString& code() const { return FCode; }
    void Setcode(const QString& value) { FCode = value; }
    const QString& message() const { return FMessage; }
    void Setmessage(const QString& value) { FMessage = value; }

private:
    QString FCode;
    QString FMessage;
};

namespace Graph::Types {

enum class TGraphMapping { GraphAPI, GraphApiOutput };

// Any described object (payload, response, error) to JSON text; a
// collection of payloads becomes an array.
CLOUDAPI_EXPORT QString ToJson(const TPersistent& obj, TGraphMapping mapping);
// Fills obj from JSON text; an empty text changes nothing.
CLOUDAPI_EXPORT void FromJson(const QString& text, TPersistent& obj, TGraphMapping mapping = TGraphMapping::GraphAPI);
// The same from an object already parsed.
CLOUDAPI_EXPORT void FromJsonObject(const QJsonObject& json, TPersistent& obj,
                                    TGraphMapping mapping = TGraphMapping::GraphAPI);

// ------------------------------------------------------------ descriptions

namespace Detail {
CLOUDAPI_EXPORT void ApplyDefaults(const TClassInfo& cls);
CLOUDAPI_EXPORT void AddStringArray(const TClassInfo& cls, const QString& jsonName,
                                    std::function<QStringList(const TPersistent&)> get,
                                    std::function<void(TPersistent&, const QStringList&)> set);
} // namespace Detail

// The JSON description of T with the Graph defaults applied to the
// properties T itself publishes; further settings (explicit names, creators
// of sub-objects) follow on the builder.
template <class T>
Jsonmapper::TJsonClassBuilder<T> Describe()
{
    Detail::ApplyDefaults(T::StaticClassInfo());
    return Jsonmapper::Describe<T>();
}

// Publishes a list of texts of T as the member jsonName.
template <class T, class G, class S>
bool StringArray(const char* jsonName, G get, S set)
{
    Detail::AddStringArray(
        T::StaticClassInfo(), QString::fromLatin1(jsonName),
        [get](const TPersistent& o) { return QStringList(std::invoke(get, static_cast<const T&>(o))); },
        [set](TPersistent& o, const QStringList& v) { std::invoke(set, static_cast<T&>(o), v); });
    return true;
}

// A date-time property travels as the framework's TDateTime; payloads keep
// QDateTime (invalid: no date).
CLOUDAPI_EXPORT double ToDateTime(const QDateTime& value);
CLOUDAPI_EXPORT QDateTime FromDateTime(double value);

// ------------------------------------------------------------ the service

// The Graph host, "https://graph.microsoft.com" unless the deployment sets
// another (scheme, host and port, no path). Thread-safe.
CLOUDAPI_EXPORT QString GraphHost();
CLOUDAPI_EXPORT void SetGraphHost(const QString& host);
// The v1.0 and beta bases on that host.
CLOUDAPI_EXPORT QString GraphV1Base();
CLOUDAPI_EXPORT QString GraphBetaBase();
// A PEM file of certificate authorities trusted for the Graph host besides
// the system's ("" for none): for a deployment behind its own authority.
CLOUDAPI_EXPORT QString GraphCAFile();
CLOUDAPI_EXPORT void SetGraphCAFile(const QString& file);

} // namespace Graph::Types
