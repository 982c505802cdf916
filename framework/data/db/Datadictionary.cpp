#include "db/Datadictionary.h"

#include "db/Db.h"

#include <QHash>

#include <algorithm>

namespace Datadictionary {

namespace {

struct TCaption
{
    QString Table;
    QString Caption;
};

struct TDictionary
{
    // By field name in upper case.
    QHash<QString, TCaption> Captions;
    // By parameter name in upper case.
    QHash<QString, QString> ParamClasses;
    // Every caption a field had here: a field showing one of them shows the
    // dictionary's, not the screen's, and follows a change.
    QHash<QString, QStringList> Given;
    // Program rules, not session data: Clear keeps them.
    QHash<QString, QString> Hidden; // field (upper case) -> table (upper case)
    QStringList TableNames;
};

TDictionary& Dictionary()
{
    static TDictionary dictionary;
    return dictionary;
}

} // namespace

void SetFieldDisplayName(const QString& table, const QString& field, const QString& caption)
{
    const QString key = field.trimmed().toUpper();
    if (key.isEmpty())
        return;
    if (caption.isEmpty())
        Dictionary().Captions.remove(key);
    else
        Dictionary().Captions.insert(key, TCaption{table.trimmed().toUpper(), caption});
    QStringList& given = Dictionary().Given[key];
    if (!caption.isEmpty() && !given.contains(caption))
        given << caption;
}

QString GetFieldDisplayName(const QString& field)
{
    const auto it = Dictionary().Captions.constFind(field.trimmed().toUpper());
    return it == Dictionary().Captions.constEnd() ? QString() : it->Caption;
}

QString GetFieldDisplayName(const QString& table, const QString& field)
{
    const auto it = Dictionary().Captions.constFind(field.trimmed().toUpper());
    if (it == Dictionary().Captions.constEnd() || it->Table != table.trimmed().toUpper())
        return {};
    return it->Caption;
}

QStringList FieldsWithDisplayName(const QString& table)
{
    const QString wanted = table.trimmed().toUpper();
    QStringList fields;
    for (auto it = Dictionary().Captions.cbegin(); it != Dictionary().Captions.cend(); ++it) {
        if (it->Table == wanted)
            fields << it.key();
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

void SetParamClass(const QString& param, const QString& paramClass)
{
    const QString key = param.trimmed().toUpper();
    if (key.isEmpty())
        return;
    if (paramClass.trimmed().isEmpty())
        Dictionary().ParamClasses.remove(key);
    else
        Dictionary().ParamClasses.insert(key, paramClass.trimmed());
}

QString GetParamClass(const QString& param)
{
    return Dictionary().ParamClasses.value(param.trimmed().toUpper());
}

void Clear()
{
    Dictionary().Captions.clear();
    Dictionary().ParamClasses.clear();
    Dictionary().Given.clear();
}

void HideTableFields(const QString& table, const QString& fields)
{
    for (const QString& field : fields.split(QLatin1Char(','), Qt::SkipEmptyParts))
        Dictionary().Hidden.insert(field.trimmed().toUpper(), table.trimmed().toUpper());
}

bool IsFieldHidden(const QString& field)
{
    return Dictionary().Hidden.contains(field.toUpper());
}

QStringList HiddenFields(const QString& table)
{
    QStringList fields;
    for (auto it = Dictionary().Hidden.cbegin(); it != Dictionary().Hidden.cend(); ++it)
        if (it.value() == table.toUpper())
            fields.append(it.key());
    fields.sort();
    return fields;
}

QStringList& TableNames()
{
    return Dictionary().TableNames;
}

void ApplyDisplayNames(TDataSet& dataSet)
{
    if (!Dictionary().Hidden.isEmpty())
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            if (IsFieldHidden(dataSet.Fields(i)->FieldName()))
                dataSet.Fields(i)->SetVisible(false);
    if (Dictionary().Given.isEmpty())
        return;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        const QString key = field->FieldName().toUpper();
        const auto given = Dictionary().Given.constFind(key);
        if (given == Dictionary().Given.constEnd())
            continue;
        // A caption the screen gave the field is the screen's choice.
        const QString label = field->DisplayLabel();
        if (label != field->FieldName() && !given->contains(label))
            continue;
        const QString caption = GetFieldDisplayName(field->FieldName());
        field->SetDisplayLabel(caption);
    }
}

} // namespace Datadictionary
