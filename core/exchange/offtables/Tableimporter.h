#pragma once
// The importer of one official table: a short-lived object that the
// official-tables driver (Offtabellenimporter.h) creates for one run of one
// table and frees afterwards.
//
// The cycle (ExecuteImport): PrepareImport (source and target), DoExecute
// (for every source record: find the target row by its key, copy the
// fields into it, post only when a value really changed) and
// AfterImportTable (the summary line, close). The copy operations of
// TTableImporterHelper compare before they write and mark the record as
// changed only when the stored value differs, so importing unchanged data
// writes nothing.
//
// Class references: every importer class has one TTableImporterClassInfo
// (its StaticClass()), holding what the driver asks of the class before an
// importer exists (table name, description, provider, generator, whether it
// is offered, whether it is an adult-education table, whether it can import
// the changes file) and the factory the driver creates the importer with.
// Define it with Tableimporter::DefineClass<T>(...) in the importer's unit.
//
// A failing record is cancelled alone (its own edit or insert), counted and
// logged; records posted before it stay, whether the target applies every
// post at once or in batches.

#include "schoolcore_export.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <type_traits>

class TCSVDataset;
class TDataSet;
class TField;
class TOffTabellenImporter;
class TParamsDataset;
class TTableImporter;

// --- class references -----------------------------------------------------------

class SCHOOLCORE_EXPORT TTableImporterClassInfo
{
public:
    using TFactory = std::unique_ptr<TTableImporter> (*)(TOffTabellenImporter* AImporter,
                                                         const QString& ACsvDownloadLink,
                                                         const QDateTime& FilterDate);

    struct TData
    {
        QString ClassName;
        // The key in the links list and in the stored versions.
        QString TableName;
        // Shown and logged.
        QString Description;
        // The target provider and the generator of its new ids.
        QString ProviderName;
        QString GeneratorName;
        // Offered to the user.
        bool Selectable = true;
        // An adult-education table: offered and marked only when the
        // school has adult education.
        bool IsVwoTable = false;
        // May read the department's changes file instead of the full one.
        bool CanImportOnlyChanges = true;
        // None while the importer of the class is not part of the program.
        TFactory Factory = nullptr;
    };

    explicit TTableImporterClassInfo(TData data);

    const QString& ClassName() const { return FData.ClassName; }
    const QString& TableName() const { return FData.TableName; }
    const QString& Description() const { return FData.Description; }
    const QString& ProviderName() const { return FData.ProviderName; }
    const QString& GeneratorName() const { return FData.GeneratorName; }
    bool Selectable() const { return FData.Selectable; }
    bool IsVwoTable() const { return FData.IsVwoTable; }
    bool CanImportOnlyChanges() const { return FData.CanImportOnlyChanges; }
    bool Implemented() const { return FData.Factory != nullptr; }

    // The virtual constructor; raises EQumoError for a class without an
    // importer.
    std::unique_ptr<TTableImporter> Create(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                           const QDateTime& FilterDate) const;

private:
    TData FData;
};

// Pascal's "class of TTableImporter".
using TTableImporterClass = const TTableImporterClassInfo*;

// --- the copy operations --------------------------------------------------------

// The copy operations every table importer has. Dest and ADest are fields
// of the target row (in edit or insert state); "to set" means to write the
// field and mark the record changed (FHasChanges).
class SCHOOLCORE_EXPORT TTableImporterHelper
{
public:
    TTableImporterHelper(const TTableImporterHelper&) = delete;
    TTableImporterHelper& operator=(const TTableImporterHelper&) = delete;
    virtual ~TTableImporterHelper();

    TOffTabellenImporter* Importer() const { return FImporter; }
    bool HasChanges() const { return FHasChanges; }

    // The source cut to the field's size, set when it differs from the
    // field's text. No trimming.
    void CopyString(const QString& Source, TField* Dest);
    // Empty after trimming: ClearField; else the untrimmed text as above.
    void CopyString(TField* Source, TField* Dest);
    void ClearField(TField* Dest);
    void SetChanges();
    // Empty after trimming: ClearField; else the text read as a date-time.
    void CopyDateTime(TField* Source, TField* Dest);
    void CopyDateTime(const QDateTime& Source, TField* Dest);
    // A null date leaves the field alone.
    void CopyDate(const QDate& Source, TField* Dest);
    // Set when different or when the field is empty.
    void CopyDouble(double Source, TField* Dest);
    void CopyInteger(int Source, TField* Dest);
    void CopySmallInt(qint16 Source, TField* Dest);
    void CopyLargeint(qint64 Source, TField* Dest);
    // -1 clears the field.
    void CopyPointer(int Source, TField* Dest);
    // The field holds "+" or "-".
    void CopyBoolean(bool Source, TField* Dest);
    // Empty after trimming: ClearField; else true exactly for "J".
    void CopyBoolean(TField* Source, TField* Dest);
    // The bit mask flgQumo of the field's integer follows whether the
    // trimmed source equals flgDep (or the condition).
    void CopyFlag(const QString& Source, const QString& flgDep, TField* Dest, int flgQumo);
    void CopyFlag(TField* Source, const QString& flgDep, TField* Dest, int flgQumo);
    void CopyFlag(bool aCondition, TField* Dest, int flgQumo);
    // Left-padded with "0" to the length.
    static QString MakeCodeLength(const QString& ACode, int aLength);

    // Locates KeyValues (one value, or a QVariantList for "A;B") on
    // KeyFields without case and copies the integer of AKeyField. Not
    // found: logged and cleared (ADefaultID -1) or set to the default.
    void CopyLookup(TDataSet* ALookupDs, const QString& KeyFields, const QVariant& KeyValues, TField* AKeyField,
                    TField* ADest, int ADefaultID);
    void CopyLookup(TDataSet* ALookupDs, TField* ALookupField, TField* ALookupKey, const QString& ASource,
                    TField* ADest, int ADefaultID);
    void CopyLookup(TDataSet* ALookupDs, TField* ALookupField, TField* ALookupKey, TField* ASource, TField* ADest,
                    int ADefaultID);

    // The id of the parameter whose code is the trimmed source (without
    // case); not found: logged, then the default (ACopyDefault) or -1.
    void CopyParameter(TParamsDataset* AParameterDS, const QString& ASource, TField* ADest, bool ACopyDefault);
    // An absent or empty source with ACopyDefaultIfEmpty and a default id
    // above 0: the default id; otherwise, with a source, the form above.
    void CopyParameter(TParamsDataset* AParameterDS, TField* ASource, TField* ADest, bool ACopyDefaultIfEmpty);
    // The parameter of the code (or of the description, for a dataset that
    // looks up in descriptions), created when missing; a known one whose
    // description changed gets the new description.
    void CopyOrCreateParameter(TParamsDataset* AParameterDS, const QString& ASourceCode, const QString& ASourceDesc,
                               TField* ADest);

protected:
    explicit TTableImporterHelper(TOffTabellenImporter* AImporter);

    // Writes the value and marks the record changed.
    void SetField(TField* Dest, const QVariant& value);

    TOffTabellenImporter* FImporter;
    bool FHasChanges = false;
};

// --- the importer base ------------------------------------------------------------

class SCHOOLCORE_EXPORT TTableImporter : public TTableImporterHelper
{
public:
    // The driver is the owner; the base ignores the link and the date.
    TTableImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink, const QDateTime& FilterDate);
    ~TTableImporter() override;

    virtual TTableImporterClass ClassType() const = 0;
    // The class functions, answered by the class reference.
    QString TableName() const;
    QString ProviderName() const;
    QString Description() const;
    QString GeneratorName() const;
    bool Selectable() const;
    bool IsVwoTable() const;
    bool CanImportOnlyChanges() const;

    // PrepareImport, DoExecute, AfterImportTable.
    void ExecuteImport(const QString& typeImport, int admgroep);
    // A dataset of the driver on the provider, opened when it has no
    // parameters.
    TDataSet* GetDataset(const QString& AProviderName);
    // The target: GetDataset(ProviderName), SetDataSetParams, open.
    void PrepareDataset();
    // The target opened and bound: PrepareDataset, InitFields, the record
    // key, and the driver's id and change fields on the dataset.
    void PrepareTarget();
    TParamsDataset* GetParamsDataset(const QString& AParamType, const QString& ADefaultCode,
                                     bool ALookupInDescription);
    // One source record (find, copy, post when changed); a failing record
    // is cancelled alone, counted and logged.
    void ImportRecord();

    int Inserted() const { return FInserted; }
    int Updated() const { return FUpdated; }
    int Exceptions() const { return FExceptions; }
    TDataSet* Dataset() const { return FDataset; }

    // --- the operations each importer supplies, in slot order
    virtual void SetDataSetParams();
    virtual void InitFields() = 0;
    virtual void DoExecute() = 0;
    virtual bool FindRecord() = 0;
    virtual QString FindRecordKey() = 0;
    virtual bool CopyRecord() = 0;
    virtual QString KeyValue() = 0;
    virtual void PrepareImport(const QString& typeImport, int admgroep) = 0;
    // Logs the counts and closes the target.
    virtual void AfterImportTable();
    virtual void AfterImportRecord();
    virtual void BeforeImportRecord();
    virtual void AfterProcessRecord(qint64 aID);
    virtual void LineError(const QString& aMessage) = 0;

protected:
    TField* FChangedOn = nullptr;
    TField* FID = nullptr;
    TField* FChangedBy = nullptr;
    int FInserted = 0;
    int FUpdated = 0;
    int FExceptions = 0;
    TDataSet* FDataset = nullptr;
    QString FFindRecordKey;
};

// Reads its source from the CSV file the department publishes.
class SCHOOLCORE_EXPORT TCSVTableImporter : public TTableImporter
{
public:
    TCSVTableImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink, const QDateTime& FilterDate);
    ~TCSVTableImporter() override;

    TCSVDataset* CsvDataset() const { return FCsvDataset.get(); }
    const QString& CsvDownloadLink() const { return FCsvDownloadLink; }

    // Downloads the file (ten attempts) and opens it; raises ECsvDownload.
    virtual void GetCsvData();

    void DoExecute() override;
    void PrepareImport(const QString& typeImport, int admgroep) override;
    void AfterImportTable() override;
    // Logs the error with the key and the CSV line.
    void LineError(const QString& aMessage) override;

protected:
    // The CSV field of a header cell written between double quotes.
    TField* QuotedField(const QString& name) const;
    // The CSV field of an unquoted header cell.
    TField* CsvField(const QString& name) const;

    std::unique_ptr<TCSVDataset> FCsvDataset;
    QString FCsvDownloadLink;
};

// Reads its source from the department's table APIs; each API importer
// supplies its own DoExecute and PrepareImport.
class SCHOOLCORE_EXPORT TAPITableImporter : public TTableImporter
{
public:
    TAPITableImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink, const QDateTime& FilterDate);
    ~TAPITableImporter() override;

    // The stored version, or 1 January 1900 for a full import.
    const QDateTime& getFilterDate() const { return FFilterDate; }

    void LineError(const QString& aMessage) override;

protected:
    QDateTime FFilterDate;
};

// Always imports the full file.
class SCHOOLCORE_EXPORT TFullCSVTableImporter : public TCSVTableImporter
{
public:
    using TCSVTableImporter::TCSVTableImporter;
    ~TFullCSVTableImporter() override;
};

class SCHOOLCORE_EXPORT TFullAPITableImporter : public TAPITableImporter
{
public:
    using TAPITableImporter::TAPITableImporter;
    ~TFullAPITableImporter() override;
};

namespace Tableimporter {

// The class reference of importer class T: the data given, the factory of
// T, and changes-only import switched off for the full-table bases.
//
//     TTableImporterClass TAmbtCodes::StaticClass()
//     {
//         static const TTableImporterClassInfo info = Tableimporter::DefineClass<TAmbtCodes>({...});
//         return &info;
//     }
template <class T>
TTableImporterClassInfo DefineClass(TTableImporterClassInfo::TData data)
{
    static_assert(std::is_base_of_v<TTableImporter, T>);
    if constexpr (std::is_base_of_v<TFullCSVTableImporter, T> || std::is_base_of_v<TFullAPITableImporter, T>)
        data.CanImportOnlyChanges = false;
    data.Factory = [](TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                      const QDateTime& FilterDate) -> std::unique_ptr<TTableImporter> {
        return std::make_unique<T>(AImporter, ACsvDownloadLink, FilterDate);
    };
    return TTableImporterClassInfo(std::move(data));
}

// 1 January 1900, midnight: the version date of a full import.
SCHOOLCORE_EXPORT QDateTime FullImportDate();

} // namespace Tableimporter
