#pragma once
// A JSON object that keeps its members in the order they were added. Graph
// reads members by name, but the bodies we send are compared and logged as
// text, and QJsonObject sorts its keys; this keeps the order the writer chose.

#include "tenantmodel_export.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

class TENANTMODEL_EXPORT TMSGraphJsonObject
{
public:
    // A member added again replaces the value but keeps its first place.
    void Add(const QString& name, const QJsonValue& value);
    void Add(const QString& name, const TMSGraphJsonObject& value);
    // A value whose compact text the caller wrote (nested ordered members).
    void AddText(const QString& name, const QJsonValue& value, const QByteArray& text);
    bool Contains(const QString& name) const;
    QJsonValue Value(const QString& name) const;
    QStringList Names() const;
    int Count() const { return int(FMembers.size()); }

    QJsonObject ToObject() const;
    // Compact JSON text in member order.
    QByteArray ToJson() const;

private:
    struct TMember
    {
        QString Name;
        QJsonValue Value;
        QByteArray Text;
    };
    QList<TMember> FMembers;
};

namespace MSGraphJson {
// Reads the member as an array: false for an absent or null member; a member
// of another kind raises EMSGraphException with AError.
TENANTMODEL_EXPORT bool MemberArray(const QJsonValue& AValue, const QString& AError, QJsonArray& AResult);
// An array of compact texts in order.
TENANTMODEL_EXPORT QByteArray ArrayText(const QList<QByteArray>& AElements);
} // namespace MSGraphJson
