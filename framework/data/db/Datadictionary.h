#pragma once
// The data dictionary of the session: the captions of fields and the
// classes of report and query parameters.
//
//     Datadictionary::SetFieldDisplayName(QStringLiteral("LEERLING"), QStringLiteral("LL_VADERGSM"),
//                                         QStringLiteral("Vader GSM"));
//     Datadictionary::GetFieldDisplayName(QStringLiteral("LL_VADERGSM"));   // "Vader GSM"
//     Datadictionary::GetParamClass(QStringLiteral("OIFVC"));               // "INST"
//
// Client datasets take the captions of their fields from here when they
// open (a caption the screen set itself stays). Field names of the school
// database carry their table's prefix, so a caption is found by the field
// name alone; the table tells where it belongs and which captions a table
// has.
//
// The session module fills it after the login (and changes captions that
// depend on the database, such as those of the parents); user-interface
// thread only.

#include "qumodata_export.h"

#include <QString>
#include <QStringList>

class TDataSet;

namespace Datadictionary {

// Names compare without regard to case.
QUMODATA_EXPORT void SetFieldDisplayName(const QString& table, const QString& field, const QString& caption);
// Empty when the dictionary has no caption for the field.
QUMODATA_EXPORT QString GetFieldDisplayName(const QString& field);
QUMODATA_EXPORT QString GetFieldDisplayName(const QString& table, const QString& field);
// The fields of a table that have a caption, sorted.
QUMODATA_EXPORT QStringList FieldsWithDisplayName(const QString& table);

// What the dictionary knows of a field besides its caption: the code
// table (parameter type of ParmDropDown) behind a "_FKP" field, and the kind
// of its contents (TFieldContents). A field is named "TABLE.FIELD" or by
// its name alone for GetFieldContentsType.
enum TFieldContents
{
    fcUnknown = -1,
    fcInteger = 0,
    fcText = 1,
    fcDate = 2,
    fcDecimal = 3,
    fcYesNo = 4
};
QUMODATA_EXPORT void SetFieldParamType(const QString& table, const QString& field, const QString& paramType);
// Empty when the field has no code table.
QUMODATA_EXPORT QString FindParamType(const QString& field);
QUMODATA_EXPORT void SetFieldContentsType(const QString& table, const QString& field, int contents);
// fcUnknown when the dictionary does not know the field.
QUMODATA_EXPORT int GetFieldContentsType(const QString& field);
// Every field of the table the dictionary knows (by caption, code table or
// contents), upper case, sorted.
QUMODATA_EXPORT QStringList GetTableFieldList(const QString& table);

// The class of a parameter ("INST"); empty when it has none.
QUMODATA_EXPORT void SetParamClass(const QString& param, const QString& paramClass);
QUMODATA_EXPORT QString GetParamClass(const QString& param);

// Fields that no screen shows: hidden (not visible) in every dataset that
// opens with them. `fields` is a comma-separated list. The program's rule
// for the whole run: Clear keeps it. Hiding is no protection: what must
// stay secret the server never sends.
QUMODATA_EXPORT void HideTableFields(const QString& table, const QString& fields);
QUMODATA_EXPORT bool IsFieldHidden(const QString& field);
// The hidden fields of a table (upper case, sorted).
QUMODATA_EXPORT QStringList HiddenFields(const QString& table);

// The tables the session's dictionary holds besides those its captions
// name; the program adds its own. Clear keeps them.
QUMODATA_EXPORT QStringList& TableNames();

// Forgets every caption and parameter class (a new session, a new database).
QUMODATA_EXPORT void Clear();

// Gives each field of the dataset without a caption of its own the
// dictionary's caption, and hides the hidden fields.
QUMODATA_EXPORT void ApplyDisplayNames(TDataSet& dataSet);

} // namespace Datadictionary
