#pragma once
// Writes a taxonomy model into the school database, list by list, through
// client datasets on the providers of the application server. One importer
// per list finds the row of every item by its key fields (or inserts one),
// copies the item's values field by field, posts only rows that really
// changed and applies the list's changes in one go. Importers of later
// lists translate codes into ids through the importers of earlier lists,
// which remember the id of every row they wrote under the item's key text.
//
//     TKBITaxonomieImport import(&model);
//     import.SetServer(connection);
//     import.OnGetNewID = [&](const QString& prov, int& id) { id = ...; };
//     import.LogFunction = ...;
//     import.DoImport();
//
// Rows are found by comparing field values in code; no filter expression or
// SQL is ever composed from taxonomy text.

#include "schoolcore_export.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "types/Admtypescodes.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TCustomQumoConnection;
class TClassInfo;
class TField;

namespace Taxonomie {
class TTaxonomie;
class TTaxonomieList;
class TTaxonomieObject;
class TTaxonomieParentedList;
class TTaxonomieChildObject;
class TSleutel;
class TCodeChild;
} // namespace Taxonomie

class TTaxonomieImporter;
class TTaxonomieImport;

using TTaxonomieLogFunction = std::function<void(const QString& Fmt, const QList<Sysutils::FormatArg>& params)>;
using TStepFunction = std::function<void(int aStep)>;
using TStepInitFunction = std::function<void(const QString& aText, int aCount)>;
using TOnGetNewID = std::function<void(const QString& AProviderName, int& NewID)>;
using TDoAfterImportEvent = std::function<void(TTaxonomieAfterImportAction AAction, const QDateTime& aImportStartDT)>;
using TFindImporterEvent = std::function<TTaxonomieImporter*(const QString& aNodename)>;

// A dataset of one list. The id and stamp fields are the import's own: the
// import fills them (ids from OnGetNewID), not the dataset.
class SCHOOLCORE_EXPORT TImportDataset : public TQumoClientDataSet
{
public:
    TImportDataset() = default;
    const QString& IDField() const { return FImportIDField; }
    const QString& ChangedByField() const { return FImportChangedByField; }
    const QString& ChangedOnField() const { return FImportChangedOnField; }
    // IDField := prefix + "_ID", ChangedByField := prefix + "_VeranderdDoor",
    // ChangedOnField := prefix + "_VeranderdOp".
    void SetPrefix(const QString& APrefix);

private:
    QString FImportIDField;
    QString FImportChangedByField;
    QString FImportChangedOnField;
};

// Structural errors of an import (no list, wrong item class, missing
// importer or callback, missing history).
class SCHOOLCORE_EXPORT TaxonomieImportException : public Exception
{
public:
    using Exception::Exception;
    ~TaxonomieImportException() override;
};

class SCHOOLCORE_EXPORT TTaxonomieImport
{
public:
    virtual ~TTaxonomieImport();
    TTaxonomieImport(const TTaxonomieImport&) = delete;
    TTaxonomieImport& operator=(const TTaxonomieImport&) = delete;

    // The model class the import accepts.
    virtual const TClassInfo& TaxonomieClass() const = 0;
    virtual void DoImport() = 0;

    // The connection through which datasets reach the providers; without
    // one the process-wide default connection stands in for the local
    // providers.
    const std::shared_ptr<TCustomQumoConnection>& Server() const { return FServer; }
    void SetServer(std::shared_ptr<TCustomQumoConnection> AServer) { FServer = std::move(AServer); }

    TTaxonomieLogFunction LogFunction;
    TStepFunction StepFunction;
    TStepInitFunction InitFunction;
    TOnGetNewID OnGetNewID;
    TDoAfterImportEvent DoAfterImport;
    QDateTime ImportStartedOn;
    // "Now" for stamps and activity; the system clock unless a test sets it.
    std::function<QDateTime()> Clock;
    QDateTime Now() const;
    QDate Today() const { return Now().date(); }

    int VolgordeCount() const { return FVolgordeCount; }
    int AantalFouten() const { return FAantalFouten; }

    // A new closed dataset on the provider; AParams "name=value,name=value".
    std::unique_ptr<TImportDataset> CreateDataset(const QString& AProviderName, const QString& APrefix,
                                                  const QString& AParams);
    // The importer registered under AName (without regard to case).
    TTaxonomieImporter* GetImporterFor(const QString& AName) const;

    // The action requested after the whole import.
    virtual TTaxonomieAfterImportAction AfterImportAction() const
    {
        return TTaxonomieAfterImportAction::aDoNothing;
    }

protected:
    // Raises when ATaxonomie is absent or not exactly of AExpected.
    TTaxonomieImport(Taxonomie::TTaxonomie* ATaxonomie, const TClassInfo& AExpected);

    void SetupImport();
    void DoFinishImport();
    void ImportList(Taxonomie::TTaxonomieList* AList, const QString& AProviderName, const QString& APrefix,
                    const QString& AParams, std::unique_ptr<TTaxonomieImporter> AImporter);
    template <class I>
    void ImportList(Taxonomie::TTaxonomieList* AList, const QString& AProviderName, const QString& APrefix,
                    const QString& AParams)
    {
        ImportList(AList, AProviderName, APrefix, AParams, std::make_unique<I>(this));
    }
    void Log(const QString& Fmt, const QList<Sysutils::FormatArg>& params = {}) const;

    Taxonomie::TTaxonomie* FTaxonomie = nullptr;

private:
    friend class TTaxonomieImporter;
    void StampInsert(TImportDataset& ADataset);
    void StampEdit(TImportDataset& ADataset);

    std::shared_ptr<TCustomQumoConnection> FServer;
    std::vector<std::unique_ptr<TTaxonomieImporter>> FImporterObjects;
    QHash<QString, TTaxonomieImporter*> FImporters; // lower-case name
    int FVolgordeCount = 0;
    int FAantalFouten = 0;
};

// One list's importer.
class SCHOOLCORE_EXPORT TTaxonomieImporter
{
public:
    explicit TTaxonomieImporter(TTaxonomieImport* AOwner);
    virtual ~TTaxonomieImporter();
    TTaxonomieImporter(const TTaxonomieImporter&) = delete;
    TTaxonomieImporter& operator=(const TTaxonomieImporter&) = delete;

    // The importer's class name ("TKBITestImporter").
    virtual QString ClassName() const = 0;
    // The item class the importer accepts.
    virtual const TClassInfo& TaxonomieObjectClass() const = 0;

    virtual void ImportObject(Taxonomie::TTaxonomieObject* AObject);
    virtual Taxonomie::TSleutel* GetSleutelObject();
    virtual void SetupImporter() {}
    virtual void ImportFields() = 0;
    virtual void ImportHistoryFields() = 0;
    virtual void FillSleutelFields() = 0;
    virtual QDate GetHistoryDate() = 0;
    virtual void CopyAanvangsEinddatum(const QString& AStartField, const QString& AEndField, const QDate& AStart,
                                       const QDate& AEnd, bool AUseDefaultEnd);
    virtual QString ComposeListLogName(const QString& AListName) const;
    virtual bool NeedImport() { return true; }
    virtual void ExecImport(Taxonomie::TTaxonomieList* AList, TImportDataset* ADataset);
    virtual TTaxonomieAfterImportAction GetAfterImportAction() const
    {
        return TTaxonomieAfterImportAction::aDoNothing;
    }
    void ImportHistoryObject(Taxonomie::TTaxonomieObject* AObject);

    // Key registry.
    void AddToSleutels();
    int GetQumoIDFromSleutel(const QString& ASleutel) const;
    QString GetQumoIDSFromSleutel(const QString& ASleutel) const;
    bool MultipleQumoIDsForSleutel() const { return FMultipleQumoIDsForSleutel; }

    // Field setters: each marks the row changed only on a real change.
    void ClearField(const QString& AField);
    void SetStringField(const QString& AField, const QString& AValue);
    void SetIntegerField(const QString& AField, int AValue, bool AForceZero = false);
    void SetdateField(const QString& AField, const QDate& AValue);
    void SetFloatField(const QString& AField, double AValue);
    void SetBooleanField(const QString& AField, bool AValue);
    void SetPointerField(const QString& AField, const QString& ACode, int ADefaultID, TTaxonomieImporter* AImporter);
    void SetPointerField(const QString& AField, const QString& ACode, TTaxonomieImporter* AImporter)
    {
        SetPointerField(AField, ACode, -1, AImporter);
    }
    void SetPointerField(const QString& AField, const Taxonomie::TCodeChild* ACode, int ADefaultID,
                         TTaxonomieImporter* AImporter);
    void SetPointerField(const QString& AField, const Taxonomie::TCodeChild* ACode, TTaxonomieImporter* AImporter)
    {
        SetPointerField(AField, ACode, -1, AImporter);
    }
    QString GetParamIDList(const QStringList& ACodes, TTaxonomieImporter* AImporter, bool AMultipleIDs) const;
    void SetParamIDList(const QString& AField, const QStringList& ACodes, bool AMultipleIDs,
                        TTaxonomieImporter* AImporter);
    int GetDefaultValues(const QString& AProvider, const QString& ATypeCode, const QString& AKeyField,
                         const QString& AKeyValue, const QString& APrefix);

    static QString MakeLength(const QString& AValue, int ALength, QChar AFill);
    static std::pair<QString, QString> SplitNameValue(const QString& AText);
    static QDate Einddatum() { return QDate(2999, 6, 30); }

    TTaxonomieImporter* DoFindImporter(const QString& AName) const;
    bool IsHistoryImporter() const;

    TFindImporterEvent OnFindImporter;
    TTaxonomieLogFunction LogFunction;
    TStepFunction StepFunction;
    TStepInitFunction InitFunction;
    int Volgorde = 0;
    int RecordsException = 0;
    int RecordsInserted = 0;
    int RecordsUpdated = 0;
    int RecordsPosted = 0;

    TImportDataset* CDS() const { return FCDS; }
    friend class TTaxonomieImport;
    TTaxonomieImport* Importer() const { return FImporter; }

protected:
    void InitStep(const QString& AText, int ACount);
    void Step(int AStep);
    void Log(const QString& Fmt, const QList<Sysutils::FormatArg>& params = {}) const;

    // A key pair; an empty value removes the pair.
    void SetSleutelField(const QString& AField, const QString& AValue);
    // Moves to the first row whose key fields equal the key pairs (and that
    // AExtra accepts); false when there is none.
    bool LocateSleutel(const std::function<bool()>& AExtra = {});
    void GetFilterFromSleutel();
    void GetHistorischeFilterFromSleutel();
    void InsertRow(bool AWriteSleutel);
    void EditRow();
    TField* Field(const QString& AName) const;
    // Finds the existing row of an item that has no key pairs (the importers
    // that write one row per item without a code); false inserts a new row.
    virtual bool LocateWithoutSleutel() { return false; }
    // True for importers that write rows without key pairs by design.
    virtual bool KeylessRows() const { return false; }

    Taxonomie::TTaxonomieList* FCurrentList = nullptr;
    QString FCurrentListName;
    Taxonomie::TSleutel* FSleutelObject = nullptr;
    Taxonomie::TTaxonomieObject* FTaxonomieObject = nullptr;
    Taxonomie::TTaxonomieChildObject* FCurrentHistoryObject = nullptr;
    Taxonomie::TTaxonomieChildObject* FNextHistoryObject = nullptr;
    QHash<QString, QString> FSleutelIDs;
    QStringList FQumoFieldsSleutel;
    bool FMultipleQumoIDsForSleutel = false;
    TImportDataset* FCDS = nullptr;
    bool FDoPost = false;
    TTaxonomieImport* FImporter = nullptr;
    QStringList FHistoryImports{QStringLiteral("Tarieven")};
    QString DAteKeyField;
    bool FFoundRow = false;
};

// Writes one row per history version of an item; registered under the list
// name followed by "Hist".
class SCHOOLCORE_EXPORT THistImporter : public TTaxonomieImporter
{
public:
    using TTaxonomieImporter::TTaxonomieImporter;
};

// The class name and item class of an importer.
#define TAX_IMPORTER(Cls, ItemCls)                                                                                    \
public:                                                                                                               \
    QString ClassName() const override { return QStringLiteral(#Cls); }                                               \
    const TClassInfo& TaxonomieObjectClass() const override { return ItemCls::StaticClassInfo(); }
