#pragma once
// An ini file whose entries are the rows of a dataset: one row per key, with
// a section, a key (ident) and a value field. Code written against
// TCustomIniFile keeps its settings in a table this way:
//
//     TQumoClientDataSet cds(QStringLiteral("DSPInstellingen"));
//     TDBInifile ini(&cds);
//     ini.SetSectionFieldName(QStringLiteral("IN_SECTIE"));
//     ini.SetIdentFieldName(QStringLiteral("IN_SLEUTEL"));
//     ini.SetValueFieldName(QStringLiteral("IN_WAARDE"));
//     ini.WriteInteger(QStringLiteral("Rooster"), QStringLiteral("Breedte"), 800);
//
// Sections and keys are compared without regard to case, and a section or
// key longer than its field is cut to the field's size before it is compared
// or stored, so a long name finds the rows stored under its cut form. The
// dataset is not owned; a dataset that was closed before the first use is
// closed again when the ini object goes. No file is read or written: the
// ini's file name is the dataset's name.
//
// ReadSection and ReadSectionValues add to the list they are given (it is
// not cleared first); ReadSections clears it and gives each section name
// once, sorted.

#include "utilkit_export.h"
#include "rtl/Inifiles.h"

#include <QFlags>
#include <QString>

class TDataSet;
class TField;
class TStringList;

enum TDBIniOpenState { osUnknown, osOpen, osClosed };

enum TDBIniField { ifSection = 0x1, ifIdent = 0x2, ifValue = 0x4 };
Q_DECLARE_FLAGS(TDBIniFields, TDBIniField)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDBIniFields)

class UTILKIT_EXPORT TDBInifile : public TCustomIniFile
{
public:
    explicit TDBInifile(TDataSet* dataset);
    ~TDBInifile() override;

    TDataSet* Dataset() const { return FDataset; }
    const QString& SectionFieldName() const { return FSectionFieldName; }
    void SetSectionFieldName(const QString& value) { FSectionFieldName = value; }
    const QString& IdentFieldName() const { return FIdentFieldName; }
    void SetIdentFieldName(const QString& value) { FIdentFieldName = value; }
    const QString& ValueFieldName() const { return FValueFieldName; }
    void SetValueFieldName(const QString& value) { FValueFieldName = value; }
    TDBIniOpenState OpenState() const { return FOpenState; }

    QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) override;
    // Updates the key's row, or appends one.
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    // Adds the key of every row of the section, in dataset order.
    void ReadSection(const QString& section, TStringList& strings) override;
    void ReadSections(TStringList& strings) override;
    // Adds "key=value" for every row of the section.
    void ReadSectionValues(const QString& section, TStringList& strings) override;
    void EraseSection(const QString& section) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    // The rows are the store: there is nothing to write.
    void UpdateFile() override;

    // Positions the dataset on the key's row and gives its value; false
    // (the cursor where the search left it) when there is none.
    bool LookupDBValue(const QString& section, const QString& ident, QString& value);
    void InsertDBValue(const QString& section, const QString& ident, const QString& value);
    // With lookup, positions on the key's row first and does nothing when
    // there is none; then sets the current row's value and posts it.
    void UpdateDBValue(const QString& section, const QString& ident, bool lookup, const QString& value);
    // With lookup, deletes the key's row (nothing when there is none);
    // without, deletes the current row.
    void DeleteDBValue(const QString& section, const QString& ident, bool lookup);
    // Binds the named fields of the set when the dataset is open; an
    // unknown field name raises the dataset's field-not-found error.
    void SetFields(TDBIniFields fields);

private:
    // Opens the dataset (noting at first use whether it was open) and binds
    // the three fields.
    void CheckActive();
    static QString Cut(const QString& text, const TField* field);

    TDataSet* FDataset = nullptr;
    QString FSectionFieldName;
    QString FIdentFieldName;
    QString FValueFieldName;
    TField* FSectionField = nullptr;
    TField* FIdentField = nullptr;
    TField* FValueField = nullptr;
    TDBIniOpenState FOpenState = osUnknown;
};
