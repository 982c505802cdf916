#pragma once
// One page of a Graph list answer read into a list of objects: the link to
// the next page, then each element of "value" as a new object.

#include "MSGraphTypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

namespace MSGraphPage {

// The link is kept before the elements are read, so a page that fails
// half-way still tells where the next one is. An answer that is no object
// leaves both as they are.
template <class T, class TList>
void ReadPage(TList& list, const QJsonValue& response, QString& nextPage)
{
    if (!response.isObject())
        return;
    const QJsonObject answer = response.toObject();
    nextPage = TMSGraphTypes::JStringToString(answer, QStringLiteral("@odata.nextLink"));
    const QJsonValue value = answer.value(QStringLiteral("value"));
    if (!value.isArray())
        return;
    for (const QJsonValue& element : value.toArray()) {
        auto item = std::make_unique<T>();
        item->FromJSon(element.toObject());
        list.Add(item.release());
    }
}

} // namespace MSGraphPage
