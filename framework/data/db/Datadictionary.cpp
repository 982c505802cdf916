/*
 * Holds the session's knowledge of fields and parameters in hash tables, all in one shared
 * dictionary. The setters and getters bring names to upper case, so they meet on the same key
 * whatever the spelling; an empty value given to a setter removes the entry. Field entries are
 * keyed by field name alone, with the table kept beside them for the lists per table.
 * ApplyDisplayNames carries captions and hiding over to a dataset, and needs the history of given
 * captions to tell its own labels from a screen's.
 */
#include "db/Datadictionary.h"

#include "db/Db.h"

#include <QHash>

#include <algorithm>

namespace Datadictionary {

namespace {

// A field name has one caption in all: setting it for a second table replaces both the caption and
// the table.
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
    // By field name in upper case: the code table and the contents, with
    // the field's table (upper case) for the table's field list.
    QHash<QString, QString> ParamTypes;
    QHash<QString, int> Contents;
    QHash<QString, QString> FieldTables;
    // Every caption a field had here: a field showing one of them shows the
    // dictionary's, not the screen's, and follows a change.
    QHash<QString, QStringList> Given;
    // Program rules, not session data: Clear keeps them.
    QHash<QString, QString> Hidden; // field (upper case) -> table (upper case)
    QStringList TableNames;
};

// One instance for the whole process, made at first use. It has no lock, so all access has to stay
// on one thread.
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
    // The history outlives the caption itself. After "Vader GSM" is changed or removed, a field
    // still showing "Vader GSM" is recognised as labelled from here and can be updated.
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
    // A caption that was set for another table counts as not found, unlike in the lookup by field
    // alone.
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
    // A hash has no fixed order, so without sorting the list could differ from run to run.
    std::sort(fields.begin(), fields.end());
    return fields;
}

namespace {

// "TABLE.FIELD" or "FIELD" -> "FIELD" in upper case.
QString FieldKey(const QString& field)
{
    const QString key = field.trimmed().toUpper();
    // Only the part after the last dot counts: "A.B.C" gives "C". A name ending in a dot gives an
    // empty key, which the setters ignore.
    const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? key : key.mid(dot + 1);
}

void NoteTable(const QString& table, const QString& key)
{
    // A blank table leaves the table noted earlier in place.
    if (!table.trimmed().isEmpty())
        Dictionary().FieldTables.insert(key, table.trimmed().toUpper());
}

} // namespace

void SetFieldParamType(const QString& table, const QString& field, const QString& paramType)
{
    const QString key = FieldKey(field);
    if (key.isEmpty())
        return;
    if (paramType.trimmed().isEmpty())
        Dictionary().ParamTypes.remove(key);
    else
        Dictionary().ParamTypes.insert(key, paramType.trimmed());
    NoteTable(table, key);
}

QString FindParamType(const QString& field)
{
    return Dictionary().ParamTypes.value(FieldKey(field));
}

void SetFieldContentsType(const QString& table, const QString& field, int contents)
{
    const QString key = FieldKey(field);
    if (key.isEmpty())
        return;
    // Only the kinds 0 to 4 are stored. Passing fcUnknown (-1) or, say, 5 removes the entry, and
    // GetFieldContentsType then falls back to fcUnknown.
    if (contents < fcInteger || contents > fcYesNo)
        Dictionary().Contents.remove(key);
    else
        Dictionary().Contents.insert(key, contents);
    NoteTable(table, key);
}

int GetFieldContentsType(const QString& field)
{
    return Dictionary().Contents.value(FieldKey(field), fcUnknown);
}

QStringList GetTableFieldList(const QString& table)
{
    const QString wanted = table.trimmed().toUpper();
    QStringList fields = FieldsWithDisplayName(wanted);
    // A field with both a caption and a code table sits in both sources, hence the check for
    // duplicates. The additions land behind the sorted captions, so the whole list is sorted
    // again.
    for (auto it = Dictionary().FieldTables.cbegin(); it != Dictionary().FieldTables.cend(); ++it)
        if (it.value() == wanted && !fields.contains(it.key()))
            fields << it.key();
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
    // Without this history, a label from the previous session counts as a screen's own choice and
    // is left alone.
    Dictionary().Given.clear();
    Dictionary().ParamTypes.clear();
    Dictionary().Contents.clear();
    Dictionary().FieldTables.clear();
}

void HideTableFields(const QString& table, const QString& fields)
{
    // Spaces around the commas are trimmed and empty parts skipped, so "A, B,,C" hides three
    // fields.
    for (const QString& field : fields.split(QLatin1Char(','), Qt::SkipEmptyParts))
        Dictionary().Hidden.insert(field.trimmed().toUpper(), table.trimmed().toUpper());
}

// The table plays no part here: a field hidden for one table is hidden in every dataset that has a
// field of that name. The name is not trimmed, unlike in HideTableFields.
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
    // Hiding comes before the return below, because it must also work when no caption was ever
    // set. It only switches fields off and does not make any visible again.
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
        // A label equal to the field name means no caption yet. For LL_VADERGSM, both that name
        // and an earlier "Vader GSM" are replaced, while a label that was never given here stays.
        if (label != field->FieldName() && !given->contains(label))
            continue;
        // This is empty when the caption was removed; the field then gets an empty label in place
        // of the old caption.
        const QString caption = GetFieldDisplayName(field->FieldName());
        field->SetDisplayLabel(caption);
    }
}

} // namespace Datadictionary
