/*
 * Maps ini operations onto searches, edits and scans of a dataset's rows. Reads and writes of
 * entries first pass through CheckActive, which opens the dataset and binds the three fields, so
 * the field names must be set before then. Calls for one key find its row with LookupDBValue and
 * then act on the row under the cursor, while the section calls walk the dataset from its first
 * row to its last. They move the dataset's own cursor and don't put it back.
 */
#include "Dbinifile.h"

#include "db/Db.h"
#include "rtl/Stringlist.h"

#include <QVariantList>

// A null dataset is accepted and gives an empty file name; the error comes from CheckActive at
// first use.
TDBInifile::TDBInifile(TDataSet* dataset)
    : TCustomIniFile(dataset ? dataset->Name() : QString())
    , FDataset(dataset)
{
}

TDBInifile::~TDBInifile()
{
    // Only osClosed leads to a close: a dataset that was open at first use, or was never used
    // through this object, is left alone. After osClosed the pointer is used here, so the dataset
    // must outlive this object.
    if (FOpenState == osClosed && FDataset && FDataset->Active()) {
        try {
            FDataset->Close();
        } catch (...) {
            // A destructor must not throw; the dataset stays open then.
        }
    }
}

void TDBInifile::CheckActive()
{
    if (!FDataset)
        throw EDatabaseError(QStringLiteral("Geen dataset voor het ini-bestand"));
    // Must be noted before the Open below, which would make every dataset look open from the
    // start.
    if (FOpenState == osUnknown)
        FOpenState = FDataset->Active() ? osOpen : osClosed;
    if (!FDataset->Active())
        FDataset->Open();
    // Binding again on each call picks up field names changed since the last one.
    SetFields(ifSection | ifIdent | ifValue);
}

void TDBInifile::SetFields(TDBIniFields fields)
{
    if (!FDataset || !FDataset->Active())
        return;
    if (fields.testFlag(ifSection))
        FSectionField = FDataset->FieldByName(FSectionFieldName);
    if (fields.testFlag(ifIdent))
        FIdentField = FDataset->FieldByName(FIdentFieldName);
    if (fields.testFlag(ifValue))
        FValueField = FDataset->FieldByName(FValueFieldName);
}

// With a field of size 10, "Instellingen" (12 characters) becomes "Instelling"; a null field or a
// size of 0 leaves the text whole.
QString TDBInifile::Cut(const QString& text, const TField* field)
{
    // Only fixed-size text fields cut what they store; a memo keeps it all.
    if (field && field->DataType() == TFieldType::ftString && field->Size() > 0 && text.size() > field->Size())
        return text.left(field->Size());
    return text;
}

bool TDBInifile::LookupDBValue(const QString& section, const QString& ident, QString& value)
{
    CheckActive();
    // The names joined by a semicolon must stand in the same order as the values below.
    const QString keys = FSectionField->FieldName() + QLatin1Char(';') + FIdentField->FieldName();
    const QVariantList values{Cut(section, FSectionField), Cut(ident, FIdentField)};
    if (!FDataset->Locate(keys, values, loCaseInsensitive))
        return false;
    value = FValueField->AsString();
    return true;
}

// Makes no search first, so the caller must know the key has no row yet. Section and key are cut,
// the value is passed on whole.
void TDBInifile::InsertDBValue(const QString& section, const QString& ident, const QString& value)
{
    CheckActive();
    FDataset->Append();
    FSectionField->SetAsString(Cut(section, FSectionField));
    FIdentField->SetAsString(Cut(ident, FIdentField));
    FValueField->SetAsString(value);
    FDataset->Post();
}

void TDBInifile::UpdateDBValue(const QString& section, const QString& ident, bool lookup, const QString& value)
{
    CheckActive();
    // Without lookup the cursor must already stand on the wanted row.
    if (lookup) {
        QString current;
        if (!LookupDBValue(section, ident, current))
            return;
    }
    FDataset->Edit();
    FValueField->SetAsString(value);
    FDataset->Post();
}

void TDBInifile::DeleteDBValue(const QString& section, const QString& ident, bool lookup)
{
    CheckActive();
    if (lookup) {
        QString current;
        if (!LookupDBValue(section, ident, current))
            return;
    }
    FDataset->Delete();
}

QString TDBInifile::ReadString(const QString& section, const QString& ident, const QString& defaultValue)
{
    QString value;
    if (LookupDBValue(section, ident, value))
        return value;
    return defaultValue;
}

void TDBInifile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    QString current;
    // A successful lookup leaves the cursor on the key's row, so the update can skip a second
    // search.
    if (LookupDBValue(section, ident, current))
        UpdateDBValue(section, ident, false, value);
    else
        InsertDBValue(section, ident, value);
}

void TDBInifile::ReadSection(const QString& section, TStringList& strings)
{
    CheckActive();
    const QString wanted = Cut(section, FSectionField);
    strings.BeginUpdate();
    try {
        for (FDataset->First(); !FDataset->Eof(); FDataset->Next()) {
            if (FSectionField->AsString().compare(wanted, Qt::CaseInsensitive) == 0)
                strings.Add(FIdentField->AsString());
        }
    } catch (...) {
        // BeginUpdate needs its EndUpdate even when reading the dataset throws.
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

void TDBInifile::ReadSections(TStringList& strings)
{
    CheckActive();
    // The scan fills a separate list, so a dataset error during it leaves the caller's list
    // untouched.
    TStringList sections;
    sections.SetSorted(true);
    sections.SetDuplicates(dupIgnore);
    for (FDataset->First(); !FDataset->Eof(); FDataset->Next())
        sections.Add(FSectionField->AsString());
    strings.BeginUpdate();
    strings.Clear();
    strings.AddStrings(sections);
    strings.EndUpdate();
}

void TDBInifile::ReadSectionValues(const QString& section, TStringList& strings)
{
    CheckActive();
    const QString wanted = Cut(section, FSectionField);
    strings.BeginUpdate();
    try {
        for (FDataset->First(); !FDataset->Eof(); FDataset->Next()) {
            if (FSectionField->AsString().compare(wanted, Qt::CaseInsensitive) == 0)
                strings.Add(QStringLiteral("%1=%2").arg(FIdentField->AsString(), FValueField->AsString()));
        }
    } catch (...) {
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

void TDBInifile::EraseSection(const QString& section)
{
    CheckActive();
    const QString wanted = Cut(section, FSectionField);
    FDataset->First();
    while (!FDataset->Eof()) {
        // Counts on Delete bringing the following row under the cursor. With rows A, A, B and
        // section A, a Next after each Delete would step over the second A.
        if (FSectionField->AsString().compare(wanted, Qt::CaseInsensitive) == 0)
            FDataset->Delete();
        else
            FDataset->Next();
    }
}

void TDBInifile::DeleteKey(const QString& section, const QString& ident)
{
    DeleteDBValue(section, ident, true);
}

void TDBInifile::UpdateFile()
{
}
