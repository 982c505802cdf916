#pragma once
// Client datasets on the application server's providers.
//
// TQumoClientDataSet reads a provider's rows into the in-memory dataset
// (TDataSet) when it opens, with the provider's parameters, and sends what
// was posted and deleted back to the same provider:
//
//     TQumoClientDataSet cds(QStringLiteral("DSPLeerlingen"));
//     cds.SetIDField(QStringLiteral("LL_ID"));            // new rows get GetNewID
//     cds.RefreshParam(QStringLiteral("IS_ID"), 2);        // set and (re)open
//     cds.Edit();
//     cds.FieldByName(QStringLiteral("LL_EMAIL"))->SetAsString(...);
//     cds.Post();                                          // applied at once (AutoCommit)
//
// AutoCommit (on by default): every post and delete is applied to the
// server straight away. When the server refuses it, the error is raised and
// the dataset is as before the post: the row is back in the edit (or
// insert) state with the values the user gave, nothing of it pending, so the
// user can correct it or cancel. A dataset without a provider is a local
// dataset: its changes stay in memory.
//
// Without AutoCommit the changes wait in the change log until ApplyUpdates
// (or CancelUpdates). ApplyUpdates(0) raises EServerError with the server's
// text on the first refused row and keeps every change; with a larger limit
// (or -1, no limit) what the server accepted becomes the rows as read and
// the refused rows stay pending (LastApplyErrors says why).
//
// Parameters: Params() are the provider's, asked from the server on first
// use. The server also knows a parameter by other spellings (JobID for
// J_JOBID), so ParamByName adds a parameter the provider did not list
// instead of failing; FindParam only finds the listed ones (and the added).
//
// Master-detail: SetMasterdataSource(source, "LL_ID") reopens the dataset
// with the master's LL_ID as its parameter LL_ID whenever the master moves
// to a row with another value ("PARAM=MASTERFIELD" when the names differ).
//
// Fields the dataset fills itself: the id field (a new row gets
// GetNewID(provider)), ParamToFields (a new row takes the values of the
// parameters of the same name), ChangedByField and ChangedOnField (stamped
// on every post of a changed row with the signed-in user, the id in an
// integer field and the name in a text field, and the server's date-time).
//
// Named filters: conditions a screen defines once by name (AddNamedFilter)
// and switches on and off by name; the filter bar shows the visible ones to
// the user, hidden ones are switched on by the screen that opens the list.
// The active ones together (AND) are the dataset's Filter. A filter of a
// group other than 0 excludes the others of its group: switching it on
// switches them off. A condition may name a session value as "[:Name:]"
// (Parameterhooks), put in when the filters are applied: a number as it
// is, any other text quoted, no value as NULL.
//
//     cds->AddNamedFilter("Geen onbekende instelling", "IS_ID <> 0", true, 1, true);
//     cds->AddNamedFilter("Voorkeurinstelling", "IS_ID = [:VoorkeurInstelling:]", true, 1);
//     cds->SetNamedFilterActive("Voorkeurinstelling", true);   // the first goes off
//
// How the dataset notices posts: through the dataset's own event hook, which
// hears every state change and post, so posts made through a TDataSet
// pointer (data-aware controls, navigation posting an edited row, models
// holding a plain dataset) are stamped and committed too, also while the
// controls are disabled.

#include "qumodata_export.h"
#include "db/Db.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TCustomQumoConnection;
class TIDList;

// One named filter of a client dataset.
struct TQumoNamedFilter
{
    QString Name;
    QString Condition;
    bool Visible = true; // shown in the filter bar
    int Group = 0;       // 0: no group
    bool Active = false;
    // Made by the user (his own condition, a saved selection), not by the
    // screen.
    bool UserDefined = false;
};

class QUMODATA_EXPORT TQumoClientDataSet : public TDataSet
{
public:
    TQumoClientDataSet();
    explicit TQumoClientDataSet(const QString& provName,
                                std::shared_ptr<TCustomQumoConnection> connection = nullptr);
    ~TQumoClientDataSet() override;

    // --- connection and provider
    // The connection given, else the process-wide default (raises
    // EClientError when there is neither).
    std::shared_ptr<TCustomQumoConnection> GetConnection() const;
    void SetConnection(std::shared_ptr<TCustomQumoConnection> connection);
    // The connection given; nullptr when the dataset uses the default.
    const std::shared_ptr<TCustomQumoConnection>& OwnConnection() const { return FConnection; }

    const QString& ProvName() const { return FProvName; }
    // Closes the dataset; another provider forgets the parameters.
    void SetProvName(const QString& name);

    // A named query of the server's catalog instead of a provider: opening
    // runs it with Params() (set by the caller; the server is not asked for
    // them). Its rows are read only. Setting a provider name ends it.
    QString QueryName() const { return FNamedQuery ? FProvName : QString(); }
    void SetQueryName(const QString& name);

    // The provider "DSPReports" runs this SELECT (of a report or stored-query
    // definition) through the server's free selects, with Params() as its
    // parameters; on other providers opening with a command text raises.
    const QString& CommandText() const { return FCommandText; }
    void SetCommandText(const QString& text);
    // Most rows a free select gives; 0: the server's limit.
    int MaxRows() const { return FMaxRows; }
    void SetMaxRows(int rows) { FMaxRows = rows; }

    // --- parameters
    TParams& Params();
    TParam* ParamByName(const QString& name);
    TParam* FindParam(const QString& name);
    // Asks the provider's parameters again; values of the same names stay.
    void FetchParams();
    // Sets the parameter and opens again, on the row with the same key when
    // it is still there (the first row otherwise).
    void RefreshParam(const QString& name, const QVariant& value);
    // The same for the first parameter.
    void RefreshParam(const QVariant& value);
    void RefreshParamPair(const QString& name1, const QVariant& value1, const QString& name2,
                          const QVariant& value2);
    // Closes and opens with the current parameters, keeping the row as above.
    void Reopen();

    // --- master-detail
    // fields: "A;B" (parameter and master field of the same name) or
    // "PARAM=MASTERFIELD" pairs; nullptr or empty fields unlink.
    void SetMasterdataSource(TDataSource* source, const QString& fields);

    // --- searching, filter and order
    // Locate of an id; the field is the id field (else the key) when none
    // is named.
    bool LocateID(qint64 id, const QString& fieldName = QString());
    // Applies the filter expression; an empty text removes the filter.
    void MaybeApplyFilter(const QString& text);
    // Named filters (see the header). Names compare without regard to
    // case; adding a name again replaces its filter.
    void AddNamedFilter(const QString& name, const QString& condition, bool visible = true, int group = 0,
                        bool active = false);
    const QList<TQumoNamedFilter>& NamedFilters() const { return FNamedFilters; }
    // False when no filter has the name.
    bool NamedFilterActive(const QString& name) const;
    // Switches the filter and applies the filters; raises EClientError for
    // an unknown name.
    void SetNamedFilterActive(const QString& name, bool active);
    // Applies the active filters again (session values may have changed).
    void ApplyNamedFilters();
    // Called after the named filters changed.
    std::function<void(TQumoClientDataSet& dataSet)> OnNamedFiltersChanged;
    // The condition with its "[:Name:]" session values put in.
    QString ExpandFilterMacros(const QString& condition) const;
    // A filter the user made himself (AddNamedFilter, marked UserDefined).
    void AddUserFilter(const QString& name, const QString& condition, bool active = true);
    // Removes a filter (and applies the others); false when none has the name.
    bool RemoveNamedFilter(const QString& name);

    // --- record selection: rows the user picks by their id (the id field,
    // else the single key) to filter or print them. The selection lives in
    // memory for as long as the dataset and survives a reopen.
    bool CanSelectRecords() const;
    // False without a current row or an id field.
    bool CurrentRecordSelected() const;
    // Selects or deselects the current row; nothing without one.
    void SelectCurrentRecord(bool selected);
    void ToggleCurrentRecordSelection() { SelectCurrentRecord(!CurrentRecordSelected()); }
    // The ids, in the order they were selected.
    const QList<qint64>& SelectedIDs() const { return FSelectedIDs; }
    bool HasSelection() const { return !FSelectedIDs.isEmpty(); }
    void ClearSelection();
    // "ID IN (1, 2)" of the selection; empty when nothing is selected.
    QString SelectionCondition() const;
    // The name of the filter FilterOnSelection switches on.
    static QString SelectionFilterName() { return QStringLiteral("Selectie"); }
    // Shows only the selected rows (a user filter named SelectionFilterName).
    void FilterOnSelection();

    // The order "A;B DESC" (see SetIndexFieldNames); empty: as read.
    void Sort(const QString& fields);
    void OrderBy(const QString& fields) { Sort(fields); }

    // --- selection marks ("+" ticked, "-" not)
    // The field GetChecked, GetCheckedCount and ClearChecks look at;
    // "J_BOOLEAN1" (the job-data tick) unless set.
    const QString& CheckField() const { return FCheckField; }
    void SetCheckField(const QString& name) { FCheckField = name; }
    // Rows ticked, filtered out or not (as the server will see them).
    int GetCheckedCount() const;
    // The ids (of the id field, else the key, unless named) of the ticked
    // rows, in the order of the rows; the list is cleared first.
    void GetChecked(TIDList& ids, const QString& idFieldName = QString()) const;
    // Sets the mark of every row (filtered out or not); with AutoCommit the
    // changes go to the server in one call. The cursor stays on its row.
    void SetSelectedField(const QString& fieldName, bool selected);
    void ClearChecks() { SetSelectedField(FCheckField, false); }
    // Goes to the row of every id of the list (skipping ids not found) and
    // calls the action there; the cursor returns to its row afterwards.
    void IterateList(const TIDList& ids, const std::function<void(TQumoClientDataSet&)>& action,
                     const QString& idFieldName = QString());

    // --- updates
    bool AutoCommit() const { return FAutoCommit; }
    void SetAutoCommit(bool value) { FAutoCommit = value; }
    // Posts an edited row first. Returns the number of refused rows.
    int ApplyUpdates(int maxErrors);
    // Why the server refused rows in the last ApplyUpdates.
    const QList<TApplyError>& LastApplyErrors() const { return FLastErrors; }
    // Called after the server accepted changes of this dataset (a post or a
    // delete under AutoCommit, or ApplyUpdates), once the rows are as the
    // server has them; screens showing the same rows refresh then. An id
    // for RemoveAppliedNotification.
    int AddAppliedNotification(std::function<void(TQumoClientDataSet& dataSet)> handler);
    void RemoveAppliedNotification(int id);
    // Post and Delete of the base, stamped and committed (see above).
    void Post() override;
    void Delete() override;

    // --- fields the dataset fills
    const QString& IDField() const { return FIDField; }
    // Also the key field when the provider marks none.
    void SetIDField(const QString& name) { FIDField = name; }
    const QString& ChangedByField() const { return FChangedByField; }
    void SetChangedByField(const QString& name) { FChangedByField = name; }
    const QString& ChangedOnField() const { return FChangedOnField; }
    void SetChangedOnField(const QString& name) { FChangedOnField = name; }
    bool ParamToFields() const { return FParamToFields; }
    void SetParamToFields(bool value) { FParamToFields = value; }

    // --- deleting
    // Whether the screen asks the user before it deletes a row of this
    // dataset (on by default). Off for rows a screen removes as part of its
    // own work, e.g. detail rows written back from a dialog.
    bool ConfirmDelete() const { return FConfirmDelete; }
    void SetConfirmDelete(bool value) { FConfirmDelete = value; }

protected:
    void InternalOpen() override;
    void InternalRefresh() override;
    void MasterChanged() override;

    // The rows of the provider with the current parameters.
    virtual TDataPacket FetchPacket();
    // The server accepted changes (they are merged into the rows as read).
    virtual void ChangesApplied() {}

    // The parameter values sent to the server.
    TParamValues ParamValues();
    // The parameters as they are, without asking the provider's.
    TParams& LocalParams() { return FParams; }
    bool IsFreeSelect() const;
    // A free select or a named query: rows from the server, nothing back.
    bool SelectsOnly() const { return FNamedQuery || IsFreeSelect(); }
    // Field of the ids: the id field, else the single key field; empty when
    // neither.
    QString IDFieldName() const;

private:
    class TInternalScope;
    struct TRestorePoint;

    void Init();
    void OwnDataEvent(TDataEvent event, TField* field) override;
    bool CanCommit() const;
    void FillNewRecord(bool quiet);
    void PrepareForPost();
    void CommitPending();
    TRestorePoint CapturePosted() const;
    void RestorePosted(const TRestorePoint& point);
    int DoApply(int maxErrors);
    void ReplayLocal(const TUpdateRecord& update);
    void AssignFromMaster();
    QList<std::pair<QString, QVariant>> MasterValues() const;
    QVariantList CurrentKey() const;
    void GotoKey(const QString& keyFields, const QVariantList& key);
    void AnnounceApplied();

    std::shared_ptr<TCustomQumoConnection> FConnection;
    QString FProvName;
    QString FCommandText;
    bool FNamedQuery = false;
    int FMaxRows = 0;
    TParams FParams;
    bool FParamsFetched = false;
    QList<std::pair<QString, QString>> FMasterLinks; // parameter, master field
    QString FCheckField = QStringLiteral("J_BOOLEAN1");
    bool FAutoCommit = true;
    bool FParamToFields = false;
    bool FConfirmDelete = true;
    QString FIDField;
    QString FChangedByField;
    QString FChangedOnField;
    QList<TApplyError> FLastErrors;
    QList<TQumoNamedFilter> FNamedFilters;
    QList<qint64> FSelectedIDs;
    int FInternal = 0;
    int FSuspendCommit = 0;
    TBookmark FDeleteBookmark = 0;
    bool FPostAnnounced = false;
    TDataSetState FLastState = dsInactive;
    QList<std::pair<int, std::function<void(TQumoClientDataSet&)>>> FAppliedNotifications;
    int FLastAppliedId = 0;
};

// What the client datasets of the process read and sent since the count
// was reset (the main window's transfer statistics).
struct TTransferStats
{
    qint64 Fetches = 0;   // reads of a provider or a free select
    qint64 Rows = 0;      // rows they brought
    qint64 Applies = 0;   // changes sent (posts and deletes applied)
};

namespace Qumoclientdataset {
QUMODATA_EXPORT TTransferStats& TransferStats();
// Debugging aids of the settings ([Debug]): look-up lists of code tables
// show each code's id after its text (ShowParamFieldsID), and their
// controls are read-only (DisableParamFields). Both off at start.
QUMODATA_EXPORT bool& ShowParamFieldsID();
QUMODATA_EXPORT bool& DisableParamFields();
// The user's setting that deletions are confirmed (on at start): when off,
// no delete question is asked, neither by the framework nor by a screen's
// own delete actions.
QUMODATA_EXPORT bool& ConfirmDeletion();
// The user's setting that a new record is confirmed before it is inserted
// (off at start): screens that turn an insert into work of their own ask
// "Wilt u een nieuw record inbrengen ?" while it is on.
QUMODATA_EXPORT bool& ConfirmInsert();
// Whether a delete of a row of the dataset is to be confirmed: the setting
// is on and, for a client dataset, its ConfirmDelete too.
QUMODATA_EXPORT bool AskDeleteConfirmation(const TDataSet* dataSet = nullptr);
} // namespace Qumoclientdataset

// A dataset whose rows (one provider, one set of parameter values, one
// session) are fetched once per process and shared by every cached dataset
// on them: code tables and look-up lists that many screens open.
class QUMODATA_EXPORT TQumoCachedClientDataSet : public TQumoClientDataSet
{
public:
    using TQumoClientDataSet::TQumoClientDataSet;
    ~TQumoCachedClientDataSet() override;

    // Fetches the rows again for every cached dataset on them (the others
    // see them when they open next) and reopens this one.
    void RefreshCache();
    // The id of the row marked as the default ("+" or true in the default
    // field); -1 when no row is, or the rows have no default field.
    qint64 GetDefaultID();
    // The field marking the default row; unless set, the first field whose
    // name ends in "_DEFAULT" or "_STANDAARD".
    const QString& DefaultField() const { return FDefaultField; }
    void SetDefaultField(const QString& name) { FDefaultField = name; }

    // Forgets every cached packet (after a new login, in tests).
    static void ClearCaches();

protected:
    TDataPacket FetchPacket() override;
    void ChangesApplied() override;

private:
    QString CacheKey();

    QString FDefaultField;
};

// A code table of the provider "ParmDropDown" for one P_TYPE.
class QUMODATA_EXPORT TQumoParamClientDataset : public TQumoCachedClientDataSet
{
public:
    explicit TQumoParamClientDataset(const QString& paramType = QString(),
                                     std::shared_ptr<TCustomQumoConnection> connection = nullptr);
    ~TQumoParamClientDataset() override;

    QString ParamType();
    // Closes when the type changes.
    void SetParamType(const QString& type);

    // Open the dataset when needed; the cursor does not move.
    // -1 when the code is not in the table (codes compare exactly).
    qint64 IDFromCode(const QString& code);
    // Empty when the id is not in the table.
    QString CodeFromID(qint64 id);
    QString DescriptionFromID(qint64 id);

    // Shows only the codes valid from `begin` through `end` (P_GELDIGVAN
    // empty or not after the begin, P_GELDIGTOT empty or not before the
    // end). A missing begin is `workDate`, a missing end the begin; without
    // any date the filter is lifted. It replaces the dataset's filter.
    void SetFilterDates(const QDate& begin, const QDate& end, const QDate& workDate = QDate());
    // Shows every code again.
    void ClearFilterDates();
};
