#include "Graph.Response.h"

#include "rtl/Stringlist.h"

#include <QJsonArray>

// ---------------------------------------------------------------- TMsGraphBaseResponse

TMsGraphBaseResponse::TMsGraphBaseResponse() = default;
TMsGraphBaseResponse::~TMsGraphBaseResponse() = default;

TGraphError* TMsGraphBaseResponse::Error()
{
    if (!FError)
        FError = std::make_unique<TGraphError>();
    return FError.get();
}

void TMsGraphBaseResponse::SetError(TGraphError* value)
{
    if (value != FError.get())
        FError.reset(value);
}

void TMsGraphBaseResponse::SetHeaders(const TStringList& headers)
{
    FHeaders = std::make_unique<TStringList>(headers);
}

void TMsGraphBaseResponse::ParseResponse(const QJsonObject& json)
{
    Q_UNUSED(json);
}

QString TMsGraphBaseResponse::GetIDFromLocationHeader() const
{
    if (!FHeaders)
        return QString();
    const QString location = FHeaders->Values(QStringLiteral("Content-Location"));
    const qsizetype open = location.indexOf(QStringLiteral("('"));
    if (open < 0)
        return QString();
    const qsizetype start = open + 2;
    const qsizetype close = location.indexOf(QStringLiteral("')"), start);
    // Without its closing quote the value holds no complete id.
    if (close < 0)
        return QString();
    return location.mid(start, close - start);
}

QUMO_BEGIN_CLASS(TMsGraphBaseResponse, TPersistent)
QUMO_END_CLASS

// ---------------------------------------------------------------- TMsGraphBaseObjectResponse

TMsGraphBaseObjectResponse::TMsGraphBaseObjectResponse() = default;
TMsGraphBaseObjectResponse::~TMsGraphBaseObjectResponse() = default;

void TMsGraphBaseObjectResponse::SetData(TGraphObject* value)
{
    if (value != FData.get())
        FData.reset(value);
}

void TMsGraphBaseObjectResponse::ParseResponse(const QJsonObject& json)
{
    try {
        std::unique_ptr<TPersistent> made(ObjectClass().Create());
        auto* object = dynamic_cast<TGraphObject*>(made.get());
        if (!object)
            return;
        made.release();
        SetData(object);
        Graph::Types::FromJsonObject(json, *object);
    } catch (const Exception&) {
        SetData(nullptr);
    }
}

QUMO_BEGIN_CLASS(TMsGraphBaseObjectResponse, TMsGraphBaseResponse)
QUMO_END_CLASS

// ---------------------------------------------------------------- TMsGraphListResponse

TMsGraphListResponse::TMsGraphListResponse() : fList(TGraphObject::StaticClassInfo()) {}

TMsGraphListResponse::~TMsGraphListResponse() = default;

const TClassInfo* TMsGraphListResponse::ListObjectClass() const
{
    return nullptr;
}

void TMsGraphListResponse::Keep(TGraphObject* item)
{
    item->SetCollection(&fList);
}

void TMsGraphListResponse::ParseResponse(const QJsonObject& json)
{
    // A page without a next link is the last one.
    FOdataNextLink.clear();
    Graph::Types::FromJsonObject(json, *this);
    const QJsonValue value = json.value(QStringLiteral("value"));
    const TClassInfo* itemClass = ListObjectClass();
    if (!value.isArray() || !itemClass)
        return;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isObject())
            continue;
        std::unique_ptr<TPersistent> made(itemClass->Create());
        auto* item = dynamic_cast<TGraphObject*>(made.get());
        if (!item)
            continue;
        Graph::Types::FromJsonObject(element.toObject(), *item);
        if (AddToList(item))
            made.release();
    }
}

QString TMsGraphListResponse::ListToJsonString() const
{
    return Graph::Types::ToJson(fList, Graph::Types::TGraphMapping::GraphAPI);
}

QUMO_BEGIN_CLASS(TMsGraphListResponse, TMsGraphBaseResponse)
    .String("oDataContext", &TMsGraphListResponse::oDataContext, &TMsGraphListResponse::SetoDataContext)
    .String("oDataNextLink", &TMsGraphListResponse::oDataNextLink, &TMsGraphListResponse::SetoDataNextLink)
    .Int("oDataCount", &TMsGraphListResponse::oDataCount, &TMsGraphListResponse::SetoDataCount)
QUMO_END_CLASS

namespace {
const bool listResponseJson = Graph::Types::Describe<TMsGraphListResponse>()
                                  .Name("oDataContext", "@odata.context")
                                  .Name("oDataNextLink", "@odata.nextLink")
                                  .Name("oDataCount", "@odata.count")
                                  .Done();
}

// ---------------------------------------------------------------- TMsGraphListIdsResponse

TMsGraphListIdsResponse::TMsGraphListIdsResponse() = default;
TMsGraphListIdsResponse::~TMsGraphListIdsResponse() = default;

QUMO_BEGIN_CLASS(TMsGraphListIdsResponse, TMsGraphListResponse)
QUMO_END_CLASS
