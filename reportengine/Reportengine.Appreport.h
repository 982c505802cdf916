#pragma once
// Report definitions (".arf" files) and what they hold.
//
// A definition is a container of typed, length-prefixed blocks:
//
//   Int32 format version (written as 2), Int32 block count N, N blocks
//   block: Int32 type, Int32 size S, S bytes of data
//
//   1 parameters (stream collection)      2 preview picture (bytes)
//   3 RTF text (8-bit lines, CR LF)        4 report layout (bytes)
//   5 options                              6 data definitions (stream collection)
//   7 customisation (text form of a component stream)
//   other types: extra blocks of the report package, passed on untouched
//
// TReportFile reads and writes the whole container; the free functions of
// Reportengine::Appreport pull one block out of a definition stream without
// building a container; TReportFileInfos lists the definitions of a folder
// tree (with the older compressed ".wrp" reports, see
// Reportengine.Wrpreportinfo.h) reading only block headers and options.
//
// Every size, count and length comes from a file: one that goes beyond the
// bytes left is refused with EReadError before anything is allocated for it.

#include "reportengine_export.h"

#include "classes/Classes.h"
#include "comn/Streamcoll.h"
#include "rtl/Currency.h"
#include "rtl/Enumset.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QIODevice;

// ---------------------------------------------------------------- errors

// A parameter or data definition looked up by a name the definition lacks.
class REPORTENGINE_EXPORT EReportFileError : public Exception
{
public:
    using Exception::Exception;
    ~EReportFileError() override;
};

// A duplicate custom field expression or sort-field name.
class REPORTENGINE_EXPORT ECustomization : public Exception
{
public:
    using Exception::Exception;
    ~ECustomization() override;
};

// A definition file could not be opened for reading.
class REPORTENGINE_EXPORT EFOpenError : public Exception
{
public:
    using Exception::Exception;
    ~EFOpenError() override;
};

// A definition file could not be created or written.
class REPORTENGINE_EXPORT EFCreateError : public Exception
{
public:
    using Exception::Exception;
    ~EFCreateError() override;
};

// ---------------------------------------------------------------- parameters

// Kind of a program parameter. A definition may hold an ordinal outside this
// list (written by a newer program); it is read and kept as it is.
enum TParamType : qint32 {
    ptInteger = 0,
    ptSearch = 1,
    ptString = 2,
    ptDate = 3,
    ptsqlDate = 4,
    ptLookup = 5,
    ptCombo = 6,
    ptBoolean = 7,
};

// Kind of a data definition; unknown ordinals are kept as for TParamType.
enum TReportDataType : qint32 {
    rdtSimple = 0,
    rdtSQL = 1,
    rdtProvider = 2,
    rdtFile = 3,
};
using TReportDataTypes = TEnumSet<TReportDataType, 4>;

// A program parameter the report asks for before it runs; its name is also
// the name of the report variable and of the dataset parameter it feeds.
class REPORTENGINE_EXPORT TReportParam : public TStreamCollectionItem
{
public:
    TReportParam();
    ~TReportParam() override;

    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    // The look-up the value is chosen from (ptSearch and ptLookup).
    const QString& LookupName() const { return FLookupName; }
    void SetLookupName(const QString& value) { FLookupName = value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    TParamType ParamType() const { return FParamType; }
    // A change of type empties the value; leaving ptLookup drops the look-up
    // name, leaving ptCombo the choices.
    void SetParamType(TParamType value);
    // The choices of a ptCombo parameter (owned by the parameter).
    const TStringList& Elements() const { return FElements; }
    TStringList& Elements() { return FElements; }
    void SetElements(const TStringList& value);
    void SetElements(const QStringList& value);
    // The value as text; dates and numbers are converted where applied.
    const QString& Value() const { return FValue; }
    void SetValue(const QString& value) { FValue = value; }
    // Only assigned parameters reach dataset parameters outside design mode.
    bool Assigned() const { return FAssigned; }
    void SetAssigned(bool value) { FAssigned = value; }
    // From a template: not stored with the definition.
    bool FromTemplate() const { return FFromTemplate; }
    void SetFromTemplate(bool value) { FFromTemplate = value; }

    // Copies everything but Assigned.
    void Assign(const TReportParam& source);
    // One of the four parameters through which a customisation reaches the
    // report's SQL ("CustomFields", "CustomTables", "CustomWhereClause",
    // "CustomOrderBy", any case).
    bool IsCustomization() const;
    // Whether the parameter is written with the definition.
    bool AllowStream() const { return !FFromTemplate; }

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    QString FName;
    QString FLookupName;
    QString FDescription;
    TParamType FParamType = ptInteger;
    TStringList FElements;
    QString FValue;
    bool FAssigned = false;
    bool FFromTemplate = false;
};

class REPORTENGINE_EXPORT TReportParams : public TStreamCollectionOf<TReportParam>
{
public:
    TReportParams();
    ~TReportParams() override;

    TReportParam* Params(int index) const { return Items(index); }
    TReportParam* AddParam() { return Add(); }
    // Case-insensitive, from the last item to the first (so of two equal
    // names the later is found); -1 when none.
    int IndexOfParam(const QString& name) const;
    TReportParam* FindParam(const QString& name) const;
    // Raises EReportFileError when there is none.
    TReportParam* ParamByName(const QString& name) const;

    // Writes the collection without the parameters that come from a template
    // (the count written is that of the parameters written).
    void SaveToStream(QIODevice& stream) const;

protected:
    qint64 MinItemStreamSize() const override;
};

// ---------------------------------------------------------------- data definitions

// One data definition feeding the report's data bands.
class REPORTENGINE_EXPORT TReportData : public TStreamCollectionItem
{
public:
    TReportData();
    ~TReportData() override;

    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    // The SQL text, the predefined provider's name or the data file.
    const QString& Source() const { return FSource; }
    void SetSource(const QString& value) { FSource = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TReportDataType DataType() const { return FDataType; }
    // A change of type empties Source.
    void SetDataType(TReportDataType value);
    // The run-time object that serves the definition (not owned).
    void* Data() const { return FData; }
    void SetData(void* value) { FData = value; }
    // Name of the master definition; empty when this is no detail.
    const QString& Master() const { return FMaster; }
    void SetMaster(const QString& value) { FMaster = value; }
    // The master's definition, resolved at run time (not owned, not copied).
    TReportData* MasterData() const { return FMasterData; }
    void SetMasterData(TReportData* value) { FMasterData = value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    // Client-side sort and filter fields of a file definition.
    const QString& SortFields() const { return FSortFields; }
    void SetSortFields(const QString& value) { FSortFields = value; }
    const QString& SortDescFields() const { return FSortDescFields; }
    void SetSortDescFields(const QString& value) { FSortDescFields = value; }
    const QString& FilterFields() const { return FFilterFields; }
    void SetFilterFields(const QString& value) { FFilterFields = value; }
    bool FromTemplate() const { return FFromTemplate; }
    void SetFromTemplate(bool value) { FFromTemplate = value; }

    // Copies everything but MasterData.
    void Assign(const TReportData& source);
    bool AllowStream() const { return !FFromTemplate; }

    void LoadFromStream(QIODevice& stream, int version) override;
    void SaveToStream(QIODevice& stream) const override;

private:
    QString FDescription;
    QString FSource;
    QString FName;
    TReportDataType FDataType = rdtSimple;
    void* FData = nullptr;
    QString FMaster;
    TReportData* FMasterData = nullptr;
    bool FEnabled = true;
    QString FSortFields;
    QString FSortDescFields;
    QString FFilterFields;
    bool FFromTemplate = false;
};

class REPORTENGINE_EXPORT TReportDatas : public TStreamCollectionOf<TReportData>
{
public:
    TReportDatas();
    ~TReportDatas() override;

    static constexpr int StreamVersion = 1;
    int CurrentVersion() const override { return StreamVersion; }

    TReportData* Data(int index) const { return Items(index); }
    TReportData* AddData() { return Add(); }
    // As for parameters: case-insensitive, from the last; -1 when none.
    int IndexOfData(const QString& name) const;
    TReportData* FindData(const QString& name) const;
    // Raises EReportFileError when there is none.
    TReportData* DataByName(const QString& name) const;

    // Without the definitions that come from a template.
    void SaveToStream(QIODevice& stream) const;

protected:
    qint64 MinItemStreamSize() const override;
};

// ---------------------------------------------------------------- options

// Descriptive options of a definition. Only the data kinds and the four
// texts are stored; Code and SingleDataSource live in memory only.
class REPORTENGINE_EXPORT TReportOptions
{
public:
    TReportOptions();
    ~TReportOptions();
    TReportOptions(const TReportOptions&) = delete;
    TReportOptions& operator=(const TReportOptions&) = delete;

    TReportDataTypes DataTypes() const { return FDataTypes; }
    void SetDataTypes(TReportDataTypes value) { FDataTypes = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& Author() const { return FAuthor; }
    void SetAuthor(const QString& value) { FAuthor = value; }
    const QString& Version() const { return FVersion; }
    void SetVersion(const QString& value) { FVersion = value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    bool SingleDataSource() const { return FSingleDataSource; }
    void SetSingleDataSource(bool value) { FSingleDataSource = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }

    void Assign(const TReportOptions& source);
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

private:
    TReportDataTypes FDataTypes;
    QString FName;
    QString FAuthor;
    QString FVersion;
    QString FDescription;
    bool FSingleDataSource = false;
    QString FCode;
};

// ---------------------------------------------------------------- customisation

// An extra column the user may add to a report: the select expressions, the
// tables and condition it needs, its header and width.
class REPORTENGINE_EXPORT TCustomReportField : public TCollectionItem
{
    QUMO_CLASS(TCustomReportField)
public:
    TCustomReportField();
    ~TCustomReportField() override;

    const QString& Category() const { return FCategory; }
    void SetCategory(const QString& value) { FCategory = value; }
    QString DisplayName() const override { return FDisplayName; }
    void SetDisplayName(const QString& value) { FDisplayName = value; }
    // One or more select expressions, comma-separated. In a collection that
    // checks duplicates, an expression name another field has already is
    // refused with ECustomization and the old value stays.
    const QString& FieldNames() const { return FFieldNames; }
    void SetFieldNames(const QString& value);
    const QString& Formula() const { return FFormula; }
    void SetFormula(const QString& value) { FFormula = value; }
    // The stored header, or the display name when none is stored.
    QString Header() const;
    void SetHeader(const QString& value) { FHeader = value; }
    const QString& TableNames() const { return FTableNames; }
    void SetTableNames(const QString& value) { FTableNames = value; }
    const QString& WhereClause() const { return FWhereClause; }
    void SetWhereClause(const QString& value) { FWhereClause = value; }
    Currency Width() const { return FWidth; }
    void SetWidth(Currency value) { FWidth = value; }
    bool FromTemplate() const { return FFromTemplate; }
    void SetFromTemplate(bool value) { FFromTemplate = value; }
    // The user's width: Width unless one greater than 0 was set.
    Currency CustomWidth() const;
    void SetCustomWidth(Currency value) { FCustomWidth = value; }
    // The user's header: Header unless one was set.
    QString CustomHeader() const;
    void SetCustomHeader(const QString& value) { FCustomHeader = value; }

    // From another custom field: the stored properties (the stored header,
    // not the one read through Header), not FromTemplate or the user's
    // width and header.
    void Assign(const TPersistent& source) override;

    // The expression names of a field-names text: per comma-separated piece
    // the alias after " as " (any case), else the column after the first dot,
    // trimmed; empty pieces are left out.
    static QStringList ExpressionNames(const QString& fieldNames);

private:
    QString FCategory;
    QString FDisplayName;
    QString FFieldNames;
    QString FFormula;
    QString FHeader;
    QString FTableNames;
    QString FWhereClause;
    Currency FWidth;
    bool FFromTemplate = false;
    Currency FCustomWidth;
    QString FCustomHeader;
};

class REPORTENGINE_EXPORT TCustomReportFields : public TCollectionOf<TCustomReportField>
{
public:
    TCustomReportFields();
    ~TCustomReportFields() override;

    TCustomReportField* Fields(int index) const { return Items(index); }
    TCustomReportField* AddCustomField() { return Add(); }
    // Whether a field's expression names must differ from those of every
    // other field (a report file switches it on).
    bool CheckDuplicates() const { return FCheckDuplicates; }
    void SetCheckDuplicates(bool value) { FCheckDuplicates = value; }

    // From the last item to the first, the first other than skip whose
    // display name equals name (any case); -1 when none.
    int IndexOfDisplayName(const QString& name, const TCustomReportField* skip = nullptr) const;
    TCustomReportField* FindByDisplayName(const QString& name) const;
    // From the last item to the first, the first other than skip whose
    // expression names include every expression name of fieldNames (any
    // case); -1 when none.
    int IndexOfFieldNames(const QString& fieldNames, const TCustomReportField* skip = nullptr) const;
    TCustomReportField* FindByFieldNames(const QString& fieldNames) const;

private:
    bool FCheckDuplicates = false;
};

// An alternative sort order the user may pick.
class REPORTENGINE_EXPORT TCustomSortField : public TCollectionItem
{
    QUMO_CLASS(TCustomSortField)
public:
    TCustomSortField();
    ~TCustomSortField() override;

    QString DisplayName() const override { return FDisplayName; }
    // Renaming to the name of another sort field of the collection (any
    // case) is refused with ECustomization.
    void SetDisplayName(const QString& value);
    const QString& FieldNames() const { return FFieldNames; }
    void SetFieldNames(const QString& value) { FFieldNames = value; }
    bool FromTemplate() const { return FFromTemplate; }
    void SetFromTemplate(bool value) { FFromTemplate = value; }

    void Assign(const TPersistent& source) override;

private:
    QString FDisplayName;
    QString FFieldNames;
    bool FFromTemplate = false;
};

class REPORTENGINE_EXPORT TCustomSortFields : public TCollectionOf<TCustomSortField>
{
public:
    TCustomSortFields();
    ~TCustomSortFields() override;

    TCustomSortField* Fields(int index) const { return Items(index); }
    TCustomSortField* AddSortField() { return Add(); }
    // From the end, any case; -1 when none.
    int IndexOfDisplayName(const QString& name) const;
    TCustomSortField* FindDisplayName(const QString& name) const;
};

// The extra fields and sort orders a definition offers its user. The chosen
// pieces reach the report's SQL through the parameters "CustomFields",
// "CustomTables", "CustomWhereClause" and "CustomOrderBy". They are the
// definition author's SQL: the user only picks among them, and the server
// runs report SQL on its read-only path only.
class REPORTENGINE_EXPORT TReportCustomization : public TComponent
{
    QUMO_CLASS(TReportCustomization)
public:
    explicit TReportCustomization(TComponent* owner = nullptr);
    ~TReportCustomization() override;

    TCustomReportFields& CustomFields() { return *FCustomFields; }
    const TCustomReportFields& CustomFields() const { return *FCustomFields; }
    // Copies the given fields into the owned collection.
    void SetCustomFields(const TCustomReportFields& value);
    TCustomSortFields& SortFields() { return *FSortFields; }
    const TCustomSortFields& SortFields() const { return *FSortFields; }
    void SetSortFields(const TCustomSortFields& value);
    bool AddOrderBy() const { return FAddOrderBy; }
    void SetAddOrderBy(bool value) { FAddOrderBy = value; }
    bool AddComma() const { return FAddComma; }
    void SetAddComma(bool value) { FAddComma = value; }

    // Empties both collections; the two flags stay.
    void Clear();
    bool CanCustomize() const;

    // The text form of a component stream ("object TReportCustomization" ...
    // "end"). Loading clears first; a malformed text raises EParserError (or
    // EReadError) and leaves what was read so far.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;

    // The select-list addition: " , " before each field's FieldNames.
    QString GetFieldsSQL(const QList<TCustomReportField*>& fields) const;
    // The distinct (any case) trimmed non-empty table texts, sorted without
    // regard to case, joined by one blank.
    QString GetTablesSQL(const QList<TCustomReportField*>& fields) const;
    // The same for the condition texts; each carries its own connector.
    QString GetWhereClauseSQL(const QList<TCustomReportField*>& fields) const;

private:
    std::unique_ptr<TCustomReportFields> FCustomFields;
    std::unique_ptr<TCustomSortFields> FSortFields;
    bool FAddOrderBy = false;
    bool FAddComma = false;
};

// ---------------------------------------------------------------- the container

// One report definition in memory, and its file format (see the top of this
// header). Owned parts live as long as the container; the RTF list is the
// caller's when the caller assigned it, the container's when loading had to
// create one.
class REPORTENGINE_EXPORT TReportFile : public TComponent
{
public:
    // Called while loading for a block type the container does not know; the
    // data is freed after the call (copy what you want to keep).
    using TReadBlockEvent = std::function<void(TReportFile& sender, qint32 blockType, QIODevice& data)>;
    // Asked while saving how many extra blocks follow the standard ones.
    using TExtraBlockCountEvent = std::function<void(TReportFile& sender, qint32& blockCount)>;
    // Asked while saving to fill extra block blockNo (from 0) into the empty
    // stream and to set its type (left at -1 when not set).
    using TExtraBlockEvent =
        std::function<void(TReportFile& sender, qint32 blockNo, qint32& blockType, QIODevice& data)>;

    static constexpr qint32 WrittenFileVersion = 2;
    enum : qint32 {
        BlockParams = 1,
        BlockPicture = 2,
        BlockRTF = 3,
        BlockReport = 4,
        BlockOptions = 5,
        BlockData = 6,
        BlockCustomization = 7,
    };

    explicit TReportFile(TComponent* owner = nullptr);
    ~TReportFile() override;

    // The file last loaded or saved by name; empty after a stream.
    const QString& FileName() const { return FFileName; }
    // The version read from the last loaded stream.
    qint32 FileVersion() const { return FFileVersion; }
    TReportParams& Params() { return *FParams; }
    const TReportParams& Params() const { return *FParams; }
    TReportDatas& ReportData() { return *FReportData; }
    const TReportDatas& ReportData() const { return *FReportData; }
    TReportOptions& Options() { return *FOptions; }
    const TReportOptions& Options() const { return *FOptions; }
    TReportCustomization& Customization() { return *FCustomization; }
    const TReportCustomization& Customization() const { return *FCustomization; }

    // The report layout; nullptr when the definition has none. Setting frees
    // the previous stream.
    QIODevice* ReportStream() const { return FReportStream.get(); }
    void SetReportStream(std::unique_ptr<QIODevice> stream);
    // The preview picture, byte for byte; nullptr when absent.
    QIODevice* PictureData() const { return FPictureData.get(); }
    void SetPictureData(std::unique_ptr<QIODevice> stream);
    // The RTF text lines; nullptr when none. A list assigned here stays the
    // caller's and must outlive its use by the container.
    TStringList* RTF() const { return FRTF; }
    void SetRTF(TStringList* lines) { FRTF = lines; }

    TReadBlockEvent OnUnknownBlock;
    TExtraBlockCountEvent OnExtraBlockCount;
    TExtraBlockEvent OnExtraBlock;

    // Raises EFOpenError when the file cannot be opened (FileName stays).
    void LoadFromFile(const QString& fileName);
    // Raises EFCreateError when the file cannot be written.
    void SaveToFile(const QString& fileName);
    // From and to the stream's current position. A stream cut short raises
    // EReadError; the layout and picture were released first and the blocks
    // read before stay loaded.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream);

private:
    void LoadBlock(qint32 blockType, std::unique_ptr<QIODevice> data);

    QString FFileName;
    qint32 FFileVersion = 0;
    std::unique_ptr<TReportParams> FParams;
    std::unique_ptr<TReportDatas> FReportData;
    std::unique_ptr<TReportOptions> FOptions;
    TReportCustomization* FCustomization = nullptr; // owned as a sub-component
    std::unique_ptr<QIODevice> FReportStream;
    std::unique_ptr<QIODevice> FPictureData;
    TStringList* FRTF = nullptr;
    // The list loading created because none was assigned; freed with the
    // container, reused by later loads.
    std::unique_ptr<TStringList> FOwnRTF;
};

// ---------------------------------------------------------------- catalogue

enum TReportKind : qint32 {
    rkArf = 0,
    rkWrp = 1,
};
using TReportKinds = TEnumSet<TReportKind, 2>;

class TReportFileInfos;

// What the report screens show of one report file.
class REPORTENGINE_EXPORT TReportFileInfo
{
public:
    TReportFileInfo();
    ~TReportFileInfo();
    TReportFileInfo(const TReportFileInfo&) = delete;
    TReportFileInfo& operator=(const TReportFileInfo&) = delete;

    TReportFileInfos* Collection() const { return FCollection; }

    bool PreviewImage() const { return FPreviewImage; }
    void SetPreviewImage(bool value) { FPreviewImage = value; }
    // A ".wrp" report's code; empty for definitions.
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    // The folder relative to the catalogue's base folder, "/" between names.
    const QString& Category() const { return FCategory; }
    void SetCategory(const QString& value) { FCategory = value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value) { FDescription = value; }
    const QString& Author() const { return FAuthor; }
    void SetAuthor(const QString& value) { FAuthor = value; }
    const QString& Version() const { return FVersion; }
    void SetVersion(const QString& value) { FVersion = value; }
    // The bare file name.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& value) { FFileName = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    // Reading the file failed; the info holds what was read before.
    bool Damaged() const { return FDamaged; }
    void SetDamaged(bool value) { FDamaged = value; }
    // The parameter block holds at least one parameter.
    bool HasParams() const { return FHasParams; }
    void SetHasParams(bool value) { FHasParams = value; }
    bool HasText() const { return FHasText; }
    void SetHasText(bool value) { FHasText = value; }
    // A ".wrp" report's password as the file holds it, for the code that
    // checks it. Never show, log or store it elsewhere.
    const QString& Password() const { return FPassword; }
    void SetPassword(const QString& value) { FPassword = value; }
    TReportKind ReportKind() const { return FReportKind; }
    void SetReportKind(TReportKind value) { FReportKind = value; }

private:
    friend class TReportFileInfos;
    TReportFileInfos* FCollection = nullptr;
    bool FPreviewImage = false;
    QString FCode;
    QString FCategory;
    QString FDescription;
    QString FAuthor;
    QString FVersion;
    QString FFileName;
    QString FName;
    bool FDamaged = false;
    bool FHasParams = false;
    bool FHasText = false;
    QString FPassword;
    TReportKind FReportKind = rkArf;
};

// The report files of a folder tree.
class REPORTENGINE_EXPORT TReportFileInfos
{
public:
    TReportFileInfos();
    ~TReportFileInfos();
    TReportFileInfos(const TReportFileInfos&) = delete;
    TReportFileInfos& operator=(const TReportFileInfos&) = delete;

    int Count() const { return int(FItems.size()); }
    TReportFileInfo* Infos(int index) const;
    TReportFileInfo* Add();
    void Delete(int index);
    void Clear();

    // Ends in a folder separator unless empty.
    const QString& BaseDir() const { return FBaseDir; }
    void SetBaseDir(const QString& value);
    // Which kinds LoadFromDir lists; empty lists ".arf" files only.
    TReportKinds ReportKinds() const { return FReportKinds; }
    void SetReportKinds(TReportKinds value) { FReportKinds = value; }

    // Sets BaseDir and adds an info per report file, subfolders first (depth
    // first), then per folder ".arf" before ".wrp". Entries already listed
    // stay. A file that cannot be read is listed as damaged.
    void LoadFromDir(const QString& dir, bool recurse);
    TReportFileInfo* AddFromFile(const QString& fileName);
    TReportFileInfo* AddFromWrpFile(const QString& fileName);
    bool FillInfoFromFile(TReportFileInfo& info, const QString& fileName);

private:
    void ListDir(const QString& dir, bool recurse, TReportKinds kinds);
    TReportFileInfo* NewInfo(TReportKind kind, const QString& fileName);

    std::vector<std::unique_ptr<TReportFileInfo>> FItems;
    QString FBaseDir;
    TReportKinds FReportKinds;
};

// ---------------------------------------------------------------- free routines

namespace Reportengine::Appreport {

// Texts of the types; empty outside the known ordinals.
REPORTENGINE_EXPORT QString ReportParamTypeDescription(TParamType type);
REPORTENGINE_EXPORT QString ReportDataTypeDescription(TReportDataType type);

// On a stream positioned at the start of a definition: the data size of the
// first block of the type, the stream left at its data; -1 when there is none.
REPORTENGINE_EXPORT qint32 SkipToBlock(QIODevice& stream, qint32 blockType);

// Block 5 into options (created when nullptr) when present.
REPORTENGINE_EXPORT void ExtractReportOptions(QIODevice& stream, std::unique_ptr<TReportOptions>& options);
REPORTENGINE_EXPORT void ExtractReportOptions(QIODevice& stream, TReportOptions& options);
// The lines of block 3 into lines, when the block is there and lines given.
REPORTENGINE_EXPORT void ExtractRTF(QIODevice& stream, TStringList* lines);
// Block 2 / block 4: a nullptr dest gets a new memory stream at position 0; a
// given one gets the bytes written at its position. An absent block changes
// nothing.
REPORTENGINE_EXPORT void ExtractPictureData(QIODevice& stream, std::unique_ptr<QIODevice>& dest);
REPORTENGINE_EXPORT void ExtractReportStream(QIODevice& stream, std::unique_ptr<QIODevice>& dest);
// Block 1 / block 6 into the collection (created when nullptr) when present.
REPORTENGINE_EXPORT void ExtractReportParams(QIODevice& stream, std::unique_ptr<TReportParams>& params);
REPORTENGINE_EXPORT void ExtractReportData(QIODevice& stream, std::unique_ptr<TReportDatas>& datas);

// Fills info from a definition's block headers and options block; true when
// it got through (failures raise).
REPORTENGINE_EXPORT bool GetReportInfoFromFile(TReportFileInfo& info, const QString& fileName);

} // namespace Reportengine::Appreport
