/*
 * Builds JSON text whose members stay in the order of adding, by keeping for each member both its
 * value and its finished compact text. Nested objects hand over their own text, so their order
 * survives too, and ToJson merely joins what is stored. ToObject works from the values instead and
 * therefore loses the order.
 */
#include "MSGraphJson.h"

#include "MSGraphTypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace {

// The string a becomes ["a"] and then "a". An object passed here comes out with sorted keys, which
// is why nested ordered objects bring their own text.
QByteArray ValueText(const QJsonValue& value)
{
    // QJsonDocument only writes arrays and objects; wrap scalars in an array
    // and take the brackets off again.
    QJsonArray wrapper;
    wrapper.append(value);
    const QByteArray text = QJsonDocument(wrapper).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

} // namespace

void TMSGraphJsonObject::Add(const QString& name, const QJsonValue& value)
{
    // Names stay unique because a match is overwritten here, so the lookups below can stop at the
    // first hit.
    for (TMember& m : FMembers) {
        if (m.Name == name) {
            m.Value = value;
            m.Text = ValueText(value);
            return;
        }
    }
    FMembers.append({name, value, ValueText(value)});
}

void TMSGraphJsonObject::Add(const QString& name, const TMSGraphJsonObject& value)
{
    // Takes a snapshot: members added to the nested object afterwards do not show up here.
    AddText(name, QJsonValue(value.ToObject()), value.ToJson());
}

void TMSGraphJsonObject::AddText(const QString& name, const QJsonValue& value, const QByteArray& text)
{
    // Add places the member with its default text, which the loop then replaces. Nothing checks
    // that text and value agree; the caller must see to it.
    Add(name, value);
    for (TMember& m : FMembers)
        if (m.Name == name)
            m.Text = text;
}

bool TMSGraphJsonObject::Contains(const QString& name) const
{
    for (const TMember& m : FMembers)
        if (m.Name == name)
            return true;
    return false;
}

QJsonValue TMSGraphJsonObject::Value(const QString& name) const
{
    for (const TMember& m : FMembers)
        if (m.Name == name)
            return m.Value;
    // Undefined marks an absent member, while a member stored as null returns null.
    return QJsonValue(QJsonValue::Undefined);
}

QStringList TMSGraphJsonObject::Names() const
{
    QStringList result;
    for (const TMember& m : FMembers)
        result.append(m.Name);
    return result;
}

QJsonObject TMSGraphJsonObject::ToObject() const
{
    QJsonObject result;
    for (const TMember& m : FMembers)
        result.insert(m.Name, m.Value);
    return result;
}

QByteArray TMSGraphJsonObject::ToJson() const
{
    QByteArray result("{");
    bool first = true;
    for (const TMember& m : FMembers) {
        if (!first)
            result += ',';
        first = false;
        // The name goes through ValueText as well, to get its quotes and escapes.
        result += ValueText(QJsonValue(m.Name));
        result += ':';
        result += m.Text;
    }
    result += '}';
    return result;
}

// AResult is written only when the result is true; otherwise it keeps its old content.
bool MSGraphJson::MemberArray(const QJsonValue& AValue, const QString& AError, QJsonArray& AResult)
{
    if (AValue.isUndefined() || AValue.isNull())
        return false;
    if (!AValue.isArray())
        throw EMSGraphException(AError);
    AResult = AValue.toArray();
    return true;
}

QByteArray MSGraphJson::ArrayText(const QList<QByteArray>& AElements)
{
    // The elements 1 and 2 give [1,2], and no elements give []. They are copied unchanged, so each
    // must already be valid JSON.
    QByteArray result("[");
    for (qsizetype i = 0; i < AElements.size(); ++i) {
        if (i > 0)
            result += ',';
        result += AElements.at(i);
    }
    result += ']';
    return result;
}
