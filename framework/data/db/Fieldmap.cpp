/*
 * Gives access by name to the fields of one dataset, with a default for values that are not there.
 * The GetFromField overloads share ValueField, which decides whether there is a value to read, and
 * differ only in the conversion they ask of the field. The dataset is held as a plain pointer and
 * must outlive the map.
 */
#include "Fieldmap.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"

TFieldMap::TFieldMap(TDataSet* dataSet)
    : FDataSet(dataSet)
{
    // Tested once here, so the other methods use FDataSet without a test.
    if (!FDataSet)
        Qumoutils::RaiseQumoError(QStringLiteral("Een veldenkaart heeft een dataset nodig"));
    // Named in full because a virtual call in a constructor does not reach a derived class anyway.
    TFieldMap::InitFields();
}

TFieldMap::~TFieldMap() = default;

void TFieldMap::InitFields()
{
    // The base map has no fields of its own; derived maps resolve theirs.
}

TField* TFieldMap::FieldByName(const QString& name) const
{
    if (TField* field = FDataSet->FindField(name))
        return field;
    if (FDataSet->Name().isEmpty())
        throw EDatabaseError(QStringLiteral("Veld '%1' niet gevonden").arg(name));
    throw EDatabaseError(QStringLiteral("%1: veld '%2' niet gevonden").arg(FDataSet->Name(), name));
}

TField* TFieldMap::FindField(const QString& name) const
{
    return FDataSet->FindField(name);
}

TField* TFieldMap::ValueField(const QString& name) const
{
    TField* field = FDataSet->FindField(name);
    // A closed dataset counts as having no value, and IsNull is asked only when the dataset is
    // open.
    if (!field || !FDataSet->Active() || field->IsNull())
        return nullptr;
    return field;
}

QVariant TFieldMap::GetFromField(const QString& name, const QVariant& defaultValue) const
{
    const TField* field = ValueField(name);
    return field ? field->Value() : defaultValue;
}

QString TFieldMap::GetFromField(const QString& name, const QString& defaultValue) const
{
    const TField* field = ValueField(name);
    return field ? field->AsString() : defaultValue;
}

// Without this overload a string literal as default would pick the bool one, since a pointer
// converts to bool before it converts to QString.
QString TFieldMap::GetFromField(const QString& name, const char* defaultValue) const
{
    return GetFromField(name, QString::fromUtf8(defaultValue));
}

int TFieldMap::GetFromField(const QString& name, int defaultValue) const
{
    const TField* field = ValueField(name);
    return field ? field->AsInteger() : defaultValue;
}

qint64 TFieldMap::GetFromField(const QString& name, qint64 defaultValue) const
{
    const TField* field = ValueField(name);
    return field ? field->AsLargeInt() : defaultValue;
}

double TFieldMap::GetFromField(const QString& name, double defaultValue) const
{
    const TField* field = ValueField(name);
    return field ? field->AsFloat() : defaultValue;
}

bool TFieldMap::GetFromField(const QString& name, bool defaultValue) const
{
    const TField* field = ValueField(name);
    return field ? field->AsBoolean() : defaultValue;
}

QDate TFieldMap::GetFromField(const QString& name, const QDate& defaultValue) const
{
    const TField* field = ValueField(name);
    return field ? field->AsDate() : defaultValue;
}
