#pragma once
// The in-memory dataset every screen works on: typed fields, rows held in
// memory, a cursor, edit states, a change log that becomes the delta sent to
// the application server, filters, sorting, bookmarks, master-detail links
// through data sources, and parameters for the provider datasets built on it.
//
// It follows the behaviour of the Pascal dataset and client dataset that the
// program's code was written against:
//   - fields are read and written through TField; a write needs the edit or
//     insert state (Edit, Append, Insert) and lands in an edit buffer that
//     Post stores and Cancel drops; moving the cursor (or anything that calls
//     CheckBrowseMode) posts a modified buffer and cancels an untouched one;
//   - events fire in the Pascal order (Append: BeforeInsert, BeforeScroll,
//     OnNewRecord, AfterInsert, AfterScroll; Post: BeforePost, the required
//     check, AfterPost; Delete: BeforeDelete, BeforeScroll, AfterDelete,
//     AfterScroll); an exception from a Before event stops the operation and
//     leaves the dataset as it was;
//   - every Post and Delete is logged against the rows as they were read, so
//     GetDelta() can say what changed, CancelUpdates() can undo it and
//     MergeChangeLog() accepts it once the server applied it.
//
// Rows live in one vector in the order they arrived and are never moved: the
// visible order (sort, filter, master range) is a vector of row indexes, and
// a bookmark names a row, so bookmarks survive inserts, deletes of other
// rows, sorting and filtering. Equal-key searches on one field (Locate,
// Lookup, LocateID) use a hash index built on first use and kept up to date.
//
// Errors: EDatabaseError (Dutch texts for the user); conversions of texts to
// numbers, dates or Booleans raise EConvertError with the runtime library's
// wording. EAbort is the silent exception: an event handler throws it to stop
// an operation without a message, and the handler at the user-action boundary
// swallows it instead of showing it.

#include "qumodata_export.h"
#include "db/Appserver.h"
#include "db/Filterexpr.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Rtlerrors.h"

#include <QByteArray>
#include <QDate>
#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QIODevice;
class TDataSet;
class TDataSource;
class TField;

// A dataset refused an operation or a value; the text is for the user.
class QUMODATA_EXPORT EDatabaseError : public Exception
{
public:
    using Exception::Exception;
    ~EDatabaseError() override;
};

// The silent exception: stops the running operation (a Before event refusing
// a post, say) without a message. Boundaries that show exceptions to the user
// catch it first and show nothing.
class QUMODATA_EXPORT EAbort : public Exception
{
public:
    EAbort();
    using Exception::Exception;
    ~EAbort() override;
};

enum TDataSetState : quint8
{
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    // Only while OnCalcFields runs: calculated fields may be written.
    dsCalcFields,
    // Only while OnFilterRecord (or a filter expression) looks at a row.
    dsFilter
};

enum class TFieldKind : quint8 { fkData, fkCalculated, fkLookup };

enum TUpdateStatus : quint8 { usUnmodified, usModified, usInserted, usDeleted };

enum TLocateOption : quint8
{
    loCaseInsensitive = 0x1,
    // A text field matches when it starts with the text searched for.
    loPartialKey = 0x2,
};
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

// What a dataset tells its data sources (and they their observers).
enum TDataEvent : quint8
{
    deFieldChange,     // a field of the current record changed (the field is given)
    deRecordChange,    // the current record's values changed as a whole (Cancel, Edit)
    deDataSetChange,   // rows came, went or were reordered; redraw everything
    deDataSetScroll,   // the cursor moved
    deLayoutChange,    // fields were added, removed or changed their look
    deUpdateRecord,    // Post is about to store: controls write their pending edits now
    deUpdateState,     // the state changed (open, close, edit, insert, browse)
    deCheckBrowseMode  // the record is about to be posted or cancelled
};

using TDataSetNotifyEvent = std::function<void(TDataSet& dataSet)>;
using TFilterRecordEvent = std::function<void(TDataSet& dataSet, bool& accept)>;
using TFieldNotifyEvent = std::function<void(TField& field)>;
// displayText: the text is for showing (true) or for an editor (false).
using TFieldGetTextEvent = std::function<void(TField& field, QString& text, bool displayText)>;
using TFieldSetTextEvent = std::function<void(TField& field, const QString& text)>;
using TDataEventHandler = std::function<void(TDataEvent event, TField* field)>;

// A bookmark names one row of one load of the data; 0 is no row.
using TBookmark = qint64;

// --- fields ------------------------------------------------------------------

// One column of a dataset, owned by it. Field objects stay the same while the
// dataset closes and opens again with a field of the same name, so code may
// keep a TField* for the life of the dataset.
//
// Values by type: ftString and ftMemo QString (ftString cut to Size on
// assignment), ftInteger int, ftLargeint qint64, ftFloat double, ftCurrency
// Currency (Value() gives it as a double; AsCurrency is exact), ftBoolean
// bool, ftDate QDate, ftDateTime QDateTime, ftBlob QByteArray. A null field
// reads as "" or 0 (false, a null date, an empty byte array) through the As
// accessors and as a null QVariant through Value(). An empty text is null, as
// the client dataset stores it: assigning "" clears a field of any type.
class QUMODATA_EXPORT TField
{
public:
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;
    ~TField();

    TDataSet* DataSet() const { return FDataSet; }
    const QString& FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    TFieldKind FieldKind() const { return FFieldKind; }
    bool IsCalculated() const { return FFieldKind != TFieldKind::fkData; }
    // Characters of an ftString field; 0 for the other types.
    int Size() const { return FSize; }
    // Position in the dataset's Fields.
    int Index() const;

    // What the field looks like is set here and only here: grids, editors
    // and reports read it and never change it. A change tells the views
    // (deLayoutChange).

    // The caption for the user; the field name when none was set.
    QString DisplayLabel() const;
    void SetDisplayLabel(const QString& label);
    QString DisplayName() const { return DisplayLabel(); }
    // The title of the field's column in grids and tree lists, where it
    // differs from the caption its field label shows ("Klas" above the
    // column, "Klascode" beside the editor); the display label when none
    // was set. Field labels and editors keep the display label.
    QString GridCaption() const;
    void SetGridCaption(const QString& caption);
    // A FormatFloat/FormatCurr pattern for numbers or a FormatDateTime
    // pattern for dates, used by DisplayText; empty: the default texts.
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format);
    // The width a grid gives the field's column at first, in characters;
    // 0: the grid's own choice.
    int DisplayWidth() const { return FDisplayWidth; }
    void SetDisplayWidth(int characters);
    // A first width in pixels, where a screen's layout fixes its columns
    // exactly; it wins over DisplayWidth and the column's title. 0: none.
    int DisplayPixels() const { return FDisplayPixels; }
    void SetDisplayPixels(int pixels);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool Required() const { return FRequired; }
    void SetRequired(bool value) { FRequired = value; }
    // Shown in grids (a grid's user may still hide a shown column).
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    // Part of the key that updates find their row by.
    bool InKey() const { return FInKey; }
    void SetInKey(bool value) { FInKey = value; }
    // Written back by updates; false for columns the provider computes (a
    // packet field marked ReadOnly). Such a field may still be set here: it is
    // only left out of the delta. ReadOnly, in contrast, refuses assignments.
    bool InUpdate() const { return FInUpdate; }
    void SetInUpdate(bool value) { FInUpdate = value; }

    // Look-up fields: the value is LookupResultField of the row of
    // LookupDataSet whose LookupKeyFields equal this dataset's KeyFields.
    const QString& KeyFields() const { return FKeyFields; }
    TDataSet* LookupDataSet() const { return FLookupDataSet; }
    const QString& LookupKeyFields() const { return FLookupKeyFields; }
    const QString& LookupResultField() const { return FLookupResultField; }
    void SetLookup(const QString& keyFields, TDataSet* lookupDataSet, const QString& lookupKeyFields,
                   const QString& lookupResultField);

    bool IsNull() const;
    void Clear();
    QVariant Value() const;
    // Converted to the field's type; a null QVariant clears. Raises
    // EConvertError for a text that does not convert.
    void SetValue(const QVariant& value);
    // The value when the row was read (or last accepted by MergeChangeLog);
    // null for a row inserted since.
    QVariant OldValue() const;

    QString AsString() const;
    void SetAsString(const QString& value);
    int AsInteger() const;
    void SetAsInteger(int value);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    Currency AsCurrency() const;
    void SetAsCurrency(Currency value);
    // 0 for null.
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime value);
    QDate AsDate() const;
    void SetAsDate(const QDate& value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value);

    // The text for showing: OnGetText when set, else DisplayFormat, else
    // dates dd/mm/yyyy, date-times with the time unless midnight, floats by
    // FloatToStr, currencies by CurrToStr, Booleans "True"/"False".
    QString DisplayText() const;
    // The text for editing (OnGetText with displayText false, else AsString).
    QString Text() const;
    // What an editor writes: OnSetText when set, else SetAsString.
    void SetText(const QString& text);

    // After a value was stored (not while calculated fields are computed).
    TFieldNotifyEvent OnChange;
    // Before a value is stored; Value() already reads the new value. An
    // exception refuses the value and leaves the field as it was.
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;

private:
    friend class TDataSet;
    TField(TDataSet* dataSet, const QString& name, TFieldType type, int size, TFieldKind kind);

    QString DefaultText(bool display) const;
    void Store(const QVariant& stored);

    TDataSet* FDataSet;
    QString FFieldName;
    TFieldType FDataType;
    TFieldKind FFieldKind;
    int FSize;
    // Column in the row (data fields) or in the calculated buffer.
    int FSlot = -1;
    void LookChanged();

    QString FDisplayLabel;
    QString FGridCaption;
    QString FDisplayFormat;
    int FDisplayWidth = 0;
    int FDisplayPixels = 0;
    bool FReadOnly = false;
    bool FRequired = false;
    bool FVisible = true;
    bool FInKey = false;
    bool FInUpdate = true;
    QString FKeyFields;
    TDataSet* FLookupDataSet = nullptr;
    QString FLookupKeyFields;
    QString FLookupResultField;
};

// --- field definitions -------------------------------------------------------

struct QUMODATA_EXPORT TFieldDef
{
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    int Size = 0;
    bool Required = false;
    // Computed by the provider: shown, never written back.
    bool ReadOnly = false;
    bool InKey = false;
};

class QUMODATA_EXPORT TFieldDefs
{
public:
    // Raises EDatabaseError for a name already defined (case-insensitive).
    TFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TFieldDef& Items(int index) const { return FItems.at(index); }
    TFieldDef& Items(int index) { return FItems[index]; }
    // -1 when absent; case-insensitive.
    int IndexOf(const QString& name) const;
    TFieldDef* Find(const QString& name);
    void Clear() { FItems.clear(); }
    const QList<TFieldDef>& List() const { return FItems; }

private:
    QList<TFieldDef> FItems;
};

// --- the dataset -------------------------------------------------------------

class QUMODATA_EXPORT TDataSet
{
public:
    TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;
    virtual ~TDataSet();

    // A name for messages and debugging.
    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }

    // --- structure
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    const TFieldDefs& FieldDefs() const { return FFieldDefs; }
    // Calculated and look-up fields, added while the dataset is closed; they
    // stay through Close and Open and follow the data fields in Fields.
    TField* AddCalcField(const QString& name, TFieldType type, int size = 0);
    TField* AddLookupField(const QString& name, TFieldType type, int size, const QString& keyFields,
                           TDataSet* lookupDataSet, const QString& lookupKeyFields,
                           const QString& lookupResultField);
    int FieldCount() const;
    TField* Fields(int index) const;
    // Raises EDatabaseError "Veld '%s' niet gevonden".
    TField* FieldByName(const QString& name) const;
    // nullptr when absent; case-insensitive.
    TField* FindField(const QString& name) const;
    // The fields of a "A;B" list; raises for an unknown name.
    QList<TField*> GetFieldList(const QString& names) const;

    // Fields updates find their row by ("ID" or "A;B"); by default the ones
    // marked InKey (from the packet). Setting it marks those fields InKey.
    QString KeyFields() const;
    void SetKeyFields(const QString& names);

    // --- opening and closing
    // Empty rows with the fields of FieldDefs, and opens.
    void CreateDataSet();
    void Open();
    void Close();
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool value);
    // The fields and rows of the packet, with an empty change log; opens.
    void LoadFromPacket(const TDataPacket& packet);
    // The current rows (changes included) in their natural order.
    TDataPacket ToPacket() const;
    // Removes every row, change log included.
    void EmptyDataSet();
    // Re-reads the data (InternalRefresh) and keeps the cursor on its row
    // when that row is still there.
    void Refresh();

    // A binary file of our own: "QDS1", a version, the field definitions and
    // the current rows. The change log is not kept: a loaded dataset has no
    // pending changes. A file that is not such a file, or is cut short,
    // raises EDatabaseError and leaves the dataset as it was.
    void SaveToStream(QIODevice& device) const;
    void LoadFromStream(QIODevice& device);
    void SaveToFile(const QString& fileName) const;
    void LoadFromFile(const QString& fileName);

    // --- state and cursor
    TDataSetState State() const { return FState; }
    bool Modified() const;
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }

    void First();
    void Last();
    void Next();
    void Prior();
    // Moves up to `distance` rows; answers how far it moved.
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    // 1-based; -1 while inserting or when there are no rows.
    int RecNo() const;
    void SetRecNo(int value);
    // Rows visible (after filter and master range).
    int RecordCount() const;
    bool IsEmpty() const;

    TBookmark GetBookmark() const;
    // Raises EDatabaseError "Record niet gevonden" for a row that is gone or
    // not visible.
    void GotoBookmark(TBookmark bookmark);
    bool BookmarkValid(TBookmark bookmark) const;

    // --- editing
    void Append();
    void Insert();
    void Edit();
    // Virtual, so a post or delete through a TDataSet pointer takes the same
    // path as one on the derived dataset (stamps, ids, commit).
    virtual void Post();
    void Cancel();
    virtual void Delete();
    // Posts a modified record, cancels an untouched one.
    void CheckBrowseMode();
    // Asks the data sources' controls to write their pending edits.
    void UpdateRecord();

    // --- searching
    // Fields "A;B" with one value each (a single value for one field). Moves
    // to the first visible row that matches; false (cursor unmoved) if none.
    // A null value matches a null field. Options apply to text fields.
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = {});
    bool Locate(const QString& keyFields, const QVariantList& keyValues, TLocateOptions options = {});
    // The value of resultFields ("A" gives one value, "A;B" a QVariantList)
    // in the first visible row whose keys equal the values; the cursor does
    // not move. A null QVariant when no row matches.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);
    QVariant Lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields);
    // Locate of one integer id on a field (the key field when none is named).
    bool LocateID(qint64 id, const QString& fieldName = QString());

    // --- filter and order
    // The expression (see Filterexpr.h), applied while Filtered is true,
    // together with OnFilterRecord. A text that does not parse raises
    // EFilterError when set (or when Filtered is switched on).
    const QString& Filter() const { return FFilter; }
    void SetFilter(const QString& text);
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool value);
    TFilterOptions FilterOptions() const { return FFilterOptions; }
    void SetFilterOptions(TFilterOptions options);
    // Re-applies OnFilterRecord after the handler's condition changed.
    void RefreshFilter();

    // Sort order "A;B": fields in order of precedence, each followed by
    // " DESC" for descending (any case): "NAAM DESC;VOORNAAM". Nulls come
    // first ascending; texts compare as the user reads them (Flemish
    // collation, case-insensitive); equal keys keep their natural order.
    // Empty: the natural order (as read, inserts where they were made).
    const QString& IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const QString& names);

    // --- controls
    void DisableControls();
    // The last call sends the data sources one deDataSetChange.
    void EnableControls();

    // The look of several fields at once, by name (FieldByName: a name the
    // dataset does not have raises), with the views told once:
    //     ds.SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}});
    //     ds.HideFields({"LL_ID", "LL_NAAMSORT"});
    // ShowOnlyFields labels the fields named and hides every other one.
    void SetDisplayLabels(std::initializer_list<std::pair<const char*, const char*>> labels);
    // The grid captions of fields whose column title differs from their
    // display label (TField::SetGridCaption), the same way.
    void SetGridCaptions(std::initializer_list<std::pair<const char*, const char*>> captions);
    void HideFields(std::initializer_list<const char*> names);
    void ShowOnlyFields(std::initializer_list<std::pair<const char*, const char*>> labels);
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // --- change log
    // Off: posts and deletes change the rows without being remembered.
    bool LogChanges() const { return FLogChanges; }
    void SetLogChanges(bool value) { FLogChanges = value; }
    // Rows with pending changes (what GetDelta would send).
    int ChangeCount() const;
    TUpdateStatus UpdateStatus() const;
    // The changes in the order they were first made. Modify: OldValues holds
    // the key fields and the old values of the changed fields, NewValues the
    // changed fields; insert: NewValues every non-null field; delete:
    // OldValues the key fields and the other old values. Fields not InUpdate
    // are left out except keys; a row inserted and deleted again sends
    // nothing. Values as in a packet (a currency as its raw Int64 units).
    QList<TUpdateRecord> GetDelta() const;
    // The changes become the rows as read (after the server applied them).
    void MergeChangeLog();
    // Back to the rows as read: inserts gone, modifies undone, deletes back.
    void CancelUpdates();
    // The same for the current row only: a modified row takes the values it
    // was read with, an inserted row goes; the other rows keep their changes.
    void RevertRecord();

    // --- master-detail
    TDataSource* MasterSource() const { return FMasterSource; }
    void SetMasterSource(TDataSource* source);
    // "A;B" (same names here and in the master) or "DETAIL=MASTER" pairs.
    const QString& MasterFields() const { return FMasterFields; }
    void SetMasterFields(const QString& fields);
    // (detail field, master field) names of MasterFields.
    QList<std::pair<QString, QString>> MasterFieldPairs() const;

    // --- events
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent AfterRefresh, OnNewRecord, OnCalcFields;
    TFilterRecordEvent OnFilterRecord;

protected:
    // Fills FieldDefs and rows when the dataset opens. The default keeps what
    // CreateDataSet, LoadFromPacket or a loaded file put in place, builds
    // empty rows from FieldDefs when there is nothing, and raises when there
    // are no field definitions either. A provider dataset fetches here.
    virtual void InternalOpen();
    // Refresh's work; the default keeps the rows and re-applies filter and order.
    virtual void InternalRefresh();
    // The master scrolled, posted, opened or closed. The default restricts
    // the rows to those whose detail fields equal the master's fields and
    // goes to the first; a provider dataset reopens with them as parameters.
    virtual void MasterChanged();

    // Replaces field definitions and rows by the packet's, without events;
    // the change log is emptied. For InternalOpen.
    void AssignPacket(const TDataPacket& packet);
    // Sends the data sources an event (unless controls are disabled). The
    // dataset's own hook below hears every event, disabled controls or not.
    void DataEvent(TDataEvent event, TField* field = nullptr);
    // For a derived dataset that must follow its own states and posts (ids of
    // new rows, commits): called for every event before the data sources.
    virtual void OwnDataEvent(TDataEvent event, TField* field);

private:
    friend class TField;
    friend class TDataSource;
    struct TPrivate;

    void CheckActive() const;
    void CheckCanModify() const;
    void SetState(TDataSetState state);
    void DoEvent(const TDataSetNotifyEvent& event);
    void BeginInsertAppend(bool append);
    void AttachSource(TDataSource* source);
    void DetachSource(TDataSource* source);
    void MasterSourceEvent(TDataEvent event, TField* field);

    class TTempRowScope;

    // Field access of the active record (called by TField).
    const QVariantList* ActiveValues() const;
    QVariantList* ActiveCalc() const;
    QVariant FieldStored(const TField* field) const;
    QVariant FieldOldStored(const TField* field) const;
    void SetFieldStored(TField* field, QVariant stored);
    QVariant RowStored(int row, const TField* field) const;

    void BindFields();
    void ResetData();
    void ResolveSort();
    void PrepareFilter();
    bool RowPasses(int row) const;
    void RecomputePass();
    void SortOrder();
    int CompareRows(int a, int b) const;
    void PlaceInOrder(int row);
    void RebuildView();
    void ResetView();
    void ApplyViewChange();
    void ClampCursor(int preferredRow);
    void IndexesRowChanged(int row, const QVariantList* oldValues);
    int PostEdit();
    int PostInsert();
    int FindRow(const QList<TField*>& fields, const QVariantList& values, TLocateOptions options) const;
    int RowOfBookmark(TBookmark bookmark) const;
    bool MasterLinkActive() const;
    void UpdateRangeFromMaster();

    std::unique_ptr<TPrivate> d;
    QString FName;
    TFieldDefs FFieldDefs;
    TDataSetState FState = dsInactive;
    bool FReadOnly = false;
    bool FFiltered = false;
    bool FLogChanges = true;
    TFilterOptions FFilterOptions;
    QString FFilter;
    QString FIndexFieldNames;
    int FDisableCount = 0;
    TDataSource* FMasterSource = nullptr;
    QString FMasterFields;
};

// --- parameters ----------------------------------------------------------------

class QUMODATA_EXPORT TParam
{
public:
    TParam() = default;
    TParam(const QString& name, TFieldType type, const QVariant& value = QVariant());

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }

    bool IsNull() const { return FValue.isNull() || !FValue.isValid(); }
    void Clear() { FValue = QVariant(); }
    const QVariant& Value() const { return FValue; }
    // Kept as given; the type, when still unknown, follows the value.
    void SetValue(const QVariant& value);

    QString AsString() const;
    void SetAsString(const QString& value);
    int AsInteger() const;
    void SetAsInteger(int value);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    Currency AsCurrency() const;
    // Carried as the raw units (qint64), as packets carry currencies.
    void SetAsCurrency(Currency value);
    QDate AsDate() const;
    void SetAsDate(const QDate& value);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);

private:
    QString FName;
    TFieldType FDataType = TFieldType::ftUnknown;
    QVariant FValue;
};

class QUMODATA_EXPORT TParams
{
public:
    TParams() = default;
    TParams(const TParams& other);
    TParams& operator=(const TParams& other);
    ~TParams();

    // The new parameter; a name already present (case-insensitive) raises.
    TParam* CreateParam(TFieldType type, const QString& name);
    int Count() const { return static_cast<int>(FItems.size()); }
    TParam* Items(int index) const;
    // Raises EDatabaseError "Parameter '%s' niet gevonden".
    TParam* ParamByName(const QString& name) const;
    TParam* FindParam(const QString& name) const;
    void Clear();
    // One parameter per field, with no values.
    void AssignFields(const QList<TPacketField>& fields);
    // Values of parameters with the same names as in `other`.
    void AssignValues(const TParams& other);
    // For the server calls.
    TParamValues ToParamValues() const;

private:
    QList<TParam*> FItems;
};

// --- data sources ----------------------------------------------------------------

// Joins a dataset to the controls that show it and to detail datasets.
// Controls register an observer; every data event of the dataset reaches
// them while the source is enabled and the dataset's controls are not
// disabled.
class QUMODATA_EXPORT TDataSource
{
public:
    explicit TDataSource(TDataSet* dataSet = nullptr);
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;
    ~TDataSource();

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // The dataset's state; dsInactive without one, or when disabled.
    TDataSetState State() const;

    // An id for RemoveObserver.
    int AddObserver(TDataEventHandler handler);
    void RemoveObserver(int id);

    // Called once when this source is destroyed, so whoever holds it can
    // forget it. An id for RemoveFreeNotification, which a holder calls when
    // it lets go of the source or goes first.
    int AddFreeNotification(std::function<void(TDataSource& source)> handler);
    void RemoveFreeNotification(int id);

    // deFieldChange (the field), deRecordChange, deDataSetChange and
    // deDataSetScroll (no field).
    std::function<void(TDataSource& source, TField* field)> OnDataChange;
    std::function<void(TDataSource& source)> OnStateChange;
    std::function<void(TDataSource& source)> OnUpdateData;

private:
    friend class TDataSet;
    void Notify(TDataEvent event, TField* field);
    void NotifyDetails(TDataEvent event, TField* field);
    // The dataset is being destroyed: the observers let go of its fields.
    void DataSetGone();
    void AddDetail(TDataSet* detail);
    void RemoveDetail(TDataSet* detail);

    TDataSet* FDataSet = nullptr;
    bool FEnabled = true;
    TDataSetState FLastState = dsInactive;
    int FNextObserverId = 1;
    QList<std::pair<int, TDataEventHandler>> FObservers;
    QList<std::pair<int, std::function<void(TDataSource&)>>> FFreeNotifications;
    QList<TDataSet*> FDetails;
};

// The one way a view (bound control, grid, tree list, look-up) follows a
// data source: it receives the source's data events and lets go of the
// source when the source is destroyed, so neither may outlive the other in
// any order. When the source goes, the watch forgets it, sends OnEvent a
// deLayoutChange (so the view drops what it cached of the fields) and then
// calls OnSourceGone.
//
//     FWatch.OnEvent = [this](TDataEvent event, TField* field) { Event(event, field); };
//     FWatch.SetSource(&dsLeerlingen);
class QUMODATA_EXPORT TDataSourceWatch
{
public:
    TDataSourceWatch() = default;
    TDataSourceWatch(const TDataSourceWatch&) = delete;
    TDataSourceWatch& operator=(const TDataSourceWatch&) = delete;
    ~TDataSourceWatch();

    TDataSource* Source() const { return FSource; }
    // nullptr lets go of the current source.
    void SetSource(TDataSource* source);
    // The source's dataset; nullptr without a source or dataset.
    TDataSet* DataSet() const;

    TDataEventHandler OnEvent;
    std::function<void()> OnSourceGone;

private:
    void Release();

    TDataSource* FSource = nullptr;
    int FObserver = 0;
    int FFreeNotification = 0;
};

// Hangs a handler into one event of a dataset that another screen owns
// (its AfterOpen, AfterScroll, ...), behind the handler that was there, and
// gives the dataset that handler back when the hook is moved, released or
// destroyed. It follows the dataset through its data source, so the source
// and its dataset may go first.
//
//     TDataSetEventHook FBoekenOpen{&TDataSet::AfterOpen};
//     FBoekenOpen.Hook(master, [this](TDataSet& boeken) { BoekenGeopend(boeken); });
class QUMODATA_EXPORT TDataSetEventHook
{
public:
    using TEvent = TDataSetNotifyEvent TDataSet::*;
    explicit TDataSetEventHook(TEvent event) : FEvent(event) {}
    TDataSetEventHook(const TDataSetEventHook&) = delete;
    TDataSetEventHook& operator=(const TDataSetEventHook&) = delete;
    // Owns: the handler hung into the other screen's dataset.
    ~TDataSetEventHook();

    // Releases the current hook first. A source without a dataset is
    // followed but hooks nothing.
    void Hook(TDataSource* source, TDataSetNotifyEvent handler);
    void Release();
    TDataSource* Source() const { return FWatch.Source(); }
    TDataSet* DataSet() const { return FWatch.DataSet(); }

private:
    TEvent FEvent;
    TDataSourceWatch FWatch;
    TDataSet* FHooked = nullptr;
    TDataSetNotifyEvent FPrevious;
};
