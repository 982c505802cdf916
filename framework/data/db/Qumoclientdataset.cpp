/*
 * Loads rows from an application server into a dataset, logs the changes made to them and sends
 * these back, after each post or delete or on request. Opening runs from the parameter values,
 * taken from a linked master row if there is one, through FetchPacket to AssignPacket. Writing
 * runs from Post, Delete or the dataset's event hook through CommitPending to DoApply, which
 * merges the change log or replays it. FInternal keeps the hook out of the dataset's own work, and
 * FSuspendCommit holds automatic commits back. The cached dataset shares packets through one
 * locked map, and the code table dataset builds on it.
 */
#include "Qumoclientdataset.h"

#include "db/Datadictionary.h"
#include "comn/Idlist.h"
#include "comn/Parameterhooks.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

const QString kReportsProvider = QStringLiteral("DSPReports");
const QString kParamProvider = QStringLiteral("ParmDropDown");
const QString kParamTypeParam = QStringLiteral("P_TYPE");

// An invalid variant and a typed null both count as no value, so callers need not tell the two
// apart.
bool IsNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// Blank parts are dropped twice: empty ones by the split, those of spaces after trimming. " ID ; ;
// NAME" gives ID and NAME.
QStringList SplitNames(const QString& names)
{
    QStringList result;
    for (const QString& part : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            result << name;
    }
    return result;
}

// A field's value without loss: a currency as its raw units, as packets
// carry it (Value() would give a double).
QVariant ExactValue(const TField* field)
{
    // The null test comes before the currency case, so an empty amount stays a null and does not
    // turn into zero raw units.
    if (field->IsNull())
        return QVariant();
    if (field->DataType() == TFieldType::ftCurrency)
        return QVariant(static_cast<qlonglong>(field->AsCurrency().Raw()));
    return field->Value();
}

// The inverse of ExactValue. A currency field expects raw units here, so pass values that came
// from ExactValue or from an update record, not an amount as a double.
void SetExactValue(TField* field, const QVariant& value)
{
    if (IsNull(value))
        field->Clear();
    else if (field->DataType() == TFieldType::ftCurrency)
        field->SetAsCurrency(Currency::FromRaw(value.toLongLong()));
    else
        field->SetValue(value);
}

// The result follows the dataset's field order. CapturePosted stores values by position in this
// list and RestorePosted reads them back by the same position, so both have to use this function.
QList<TField*> DataFields(const TDataSet& dataSet)
{
    QList<TField*> fields;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        if (field->FieldKind() == TFieldKind::fkData)
            fields << field;
    }
    return fields;
}

// Events of the user's code switched off while the dataset replays or
// restores what the user already did once: handlers ran for it then.
class TEventMute
{
public:
    // Handlers are moved out of the dataset and its fields and moved back by the destructor. The
    // fields must outlive this object, and a handler assigned while it exists is overwritten when
    // it ends.
    explicit TEventMute(TDataSet& dataSet)
        : FDataSet(dataSet)
    {
        for (TDataSetNotifyEvent* event : Events())
            FSaved << std::exchange(*event, nullptr);
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            FFields << field;
            FFieldEvents << std::make_pair(std::exchange(field->OnChange, nullptr),
                                           std::exchange(field->OnValidate, nullptr));
        }
    }
    ~TEventMute()
    {
        // Events() must give the same order here as in the constructor, since a saved handler is
        // matched to its event by index alone.
        const QList<TDataSetNotifyEvent*> events = Events();
        for (int i = 0; i < events.size(); ++i)
            *events[i] = std::move(FSaved[i]);
        for (int i = 0; i < FFields.size(); ++i) {
            FFields[i]->OnChange = std::move(FFieldEvents[i].first);
            FFields[i]->OnValidate = std::move(FFieldEvents[i].second);
        }
    }
    TEventMute(const TEventMute&) = delete;
    TEventMute& operator=(const TEventMute&) = delete;

private:
    QList<TDataSetNotifyEvent*> Events()
    {
        TDataSet& d = FDataSet;
        return {&d.BeforeInsert, &d.AfterInsert, &d.BeforeEdit,   &d.AfterEdit,    &d.BeforePost,
                &d.AfterPost,    &d.BeforeCancel, &d.AfterCancel, &d.BeforeDelete, &d.AfterDelete,
                &d.BeforeScroll, &d.AfterScroll, &d.AfterRefresh, &d.OnNewRecord};
    }

    TDataSet& FDataSet;
    QList<TDataSetNotifyEvent> FSaved;
    QList<TField*> FFields;
    QList<std::pair<TFieldNotifyEvent, TFieldNotifyEvent>> FFieldEvents;
};

// Read-only flags of fields lifted while the dataset puts back values.
class TReadOnlyLift
{
public:
    // Just the fields that were read-only are remembered, so the destructor does not lock a field
    // that was writable before.
    explicit TReadOnlyLift(const QList<TField*>& fields)
    {
        for (TField* field : fields) {
            if (field->ReadOnly()) {
                FFields << field;
                field->SetReadOnly(false);
            }
        }
    }
    ~TReadOnlyLift()
    {
        for (TField* field : FFields)
            field->SetReadOnly(true);
    }
    TReadOnlyLift(const TReadOnlyLift&) = delete;
    TReadOnlyLift& operator=(const TReadOnlyLift&) = delete;

private:
    QList<TField*> FFields;
};

// A tick is a true boolean, the text "+" or a number other than zero. A text is compared as it
// stands, so "1" in a text field is no tick while the number 1 is.
bool IsTicked(const QVariant& value)
{
    if (IsNull(value))
        return false;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString() == QLatin1String("+");
    default:
        return value.toLongLong() != 0;
    }
}

} // namespace

// The dataset's own work on itself: its own event hook stays out. For
// work behind the user's back (replaying, restoring) the controls wait for
// the end and the user's handlers are off.
class TQumoClientDataSet::TInternalScope
{
public:
    TInternalScope(TQumoClientDataSet& dataSet, bool behindTheScenes)
        : FDataSet(dataSet)
        , FQuiet(behindTheScenes)
    {
        // A counter instead of a flag, because scopes nest: CommitPending raises it and DoApply
        // opens a scope of its own inside. The hook listens again when the outermost one has
        // ended.
        ++FDataSet.FInternal;
        if (FQuiet) {
            FDataSet.DisableControls();
            FMute = std::make_unique<TEventMute>(dataSet);
        }
    }
    ~TInternalScope()
    {
        if (FQuiet) {
            // The user's handlers return before the controls wake up, so whatever EnableControls
            // sets off finds them in place. FInternal drops last, which keeps the dataset's own
            // hook out until then.
            FMute.reset();
            FDataSet.EnableControls();
        }
        --FDataSet.FInternal;
    }
    TInternalScope(const TInternalScope&) = delete;
    TInternalScope& operator=(const TInternalScope&) = delete;

private:
    TQumoClientDataSet& FDataSet;
    bool FQuiet;
    std::unique_ptr<TEventMute> FMute;
};

// What is needed to put the user back where he was after a refused commit. Values holds one exact
// value per data field, in field order, for an edit or insert. With rkNone there is just a row to
// return to, and a bookmark of 0 means there is none.
struct TQumoClientDataSet::TRestorePoint
{
    enum TKind { rkNone, rkEdit, rkInsert } Kind = rkNone;
    TBookmark Bookmark = 0;
    QVariantList Values;
};

// --- TQumoClientDataSet -----------------------------------------------------------

TQumoClientDataSet::TQumoClientDataSet()
{
    Init();
}

TQumoClientDataSet::TQumoClientDataSet(const QString& provName, std::shared_ptr<TCustomQumoConnection> connection)
    : FConnection(std::move(connection))
    , FProvName(provName)
{
    Init();
}

TQumoClientDataSet::~TQumoClientDataSet() = default;

// The returned id is the handle for RemoveAppliedNotification. Each id is one higher than the one
// before, so removing an old handler cannot hit a newer one.
int TQumoClientDataSet::AddAppliedNotification(std::function<void(TQumoClientDataSet&)> handler)
{
    const int id = ++FLastAppliedId;
    FAppliedNotifications.append({id, std::move(handler)});
    return id;
}

void TQumoClientDataSet::RemoveAppliedNotification(int id)
{
    FAppliedNotifications.removeIf([id](const auto& entry) { return entry.first == id; });
}

void TQumoClientDataSet::AnnounceApplied()
{
    // The loop runs over a copy, so a handler may add or remove notifications. One that is removed
    // during the round is still called in that round.
    const auto handlers = FAppliedNotifications;
    for (const auto& [id, handler] : handlers)
        handler(*this);
}

void TQumoClientDataSet::Init() {}

std::shared_ptr<TCustomQumoConnection> TQumoClientDataSet::GetConnection() const
{
    if (FConnection)
        return FConnection;
    return Connection::RequireDefault();
}

// The comparison is with the connection set on this dataset, not with the default that
// GetConnection falls back on. Closing comes first, so rows of one server are not left open under
// another.
void TQumoClientDataSet::SetConnection(std::shared_ptr<TCustomQumoConnection> connection)
{
    if (connection == FConnection)
        return;
    Close();
    FConnection = std::move(connection);
}

void TQumoClientDataSet::SetProvName(const QString& name)
{
    if (name == FProvName)
        return;
    Close();
    // A change of letter case alone, such as "klanten" to "KLANTEN", keeps the parameters. Another
    // name drops them, and Params() asks the new provider for its own when they are next needed.
    if (name.compare(FProvName, Qt::CaseInsensitive) != 0) {
        FParams.Clear();
        FParamsFetched = false;
    }
    FProvName = name;
    FNamedQuery = false;
}

void TQumoClientDataSet::SetQueryName(const QString& name)
{
    SetProvName(name);
    // Has to come after SetProvName, which resets the flag when the name changes. The flag makes
    // FetchPacket use OpenQuery instead of GetRecords.
    FNamedQuery = !name.isEmpty();
}

void TQumoClientDataSet::SetCommandText(const QString& text)
{
    if (text == FCommandText)
        return;
    Close();
    FCommandText = text;
}

bool TQumoClientDataSet::IsFreeSelect() const
{
    return FProvName.compare(kReportsProvider, Qt::CaseInsensitive) == 0;
}

// --- parameters

TParams& TQumoClientDataSet::Params()
{
    // A free select has no provider to ask: its parameters are the caller's.
    if (!FParamsFetched && !FProvName.isEmpty() && !SelectsOnly())
        FetchParams();
    return FParams;
}

// Merges the server's parameter list with what the caller already set. The server decides the
// list, values given earlier are carried over, and parameters it does not know are added at the
// end. With P_ID from the server and P_ID = 5 and X = 1 from the caller, the result is P_ID = 5, X
// = 1.
void TQumoClientDataSet::FetchParams()
{
    if (FProvName.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("De dataset %s heeft geen provider"), {Name()});
    const QList<TPacketField> fields = GetConnection()->RequireServer()->GetProviderParams(FProvName);
    TParams fetched;
    fetched.AssignFields(fields);
    fetched.AssignValues(FParams);
    // Parameters added under another spelling stay.
    for (int i = 0; i < FParams.Count(); ++i) {
        const TParam* own = FParams.Items(i);
        if (!fetched.FindParam(own->Name()))
            fetched.CreateParam(own->DataType(), own->Name())->SetValue(own->Value());
    }
    FParams = fetched;
    // Set last, so a server call that raises leaves the flag down and the next use of Params()
    // tries again.
    FParamsFetched = true;
}

// An unknown name is created with an open type instead of refused, so the result can be used
// without a test. Params() has done any fetching by then, which is why the new one goes straight
// into FParams.
TParam* TQumoClientDataSet::ParamByName(const QString& name)
{
    if (TParam* param = Params().FindParam(name))
        return param;
    // The server may know the name as another spelling of a parameter.
    return FParams.CreateParam(TFieldType::ftUnknown, name);
}

TParam* TQumoClientDataSet::FindParam(const QString& name)
{
    return Params().FindParam(name);
}

TParamValues TQumoClientDataSet::ParamValues()
{
    return Params().ToParamValues();
}

// Opening takes the values of linked parameters from the master again, so a value set here for a
// parameter that is also a master link is replaced during the reopen.
void TQumoClientDataSet::RefreshParam(const QString& name, const QVariant& value)
{
    ParamByName(name)->SetValue(value);
    Reopen();
}

void TQumoClientDataSet::RefreshParam(const QVariant& value)
{
    if (Params().Count() == 0)
        Qumoutils::RaiseClientError(QStringLiteral("Provider %s heeft geen parameters"), {FProvName});
    Params().Items(0)->SetValue(value);
    Reopen();
}

// Both values are set before the one reopen. Two calls of RefreshParam would fetch twice, the
// first time with a mix of the new and the old value.
void TQumoClientDataSet::RefreshParamPair(const QString& name1, const QVariant& value1, const QString& name2,
                                          const QVariant& value2)
{
    ParamByName(name1)->SetValue(value1);
    ParamByName(name2)->SetValue(value2);
    Reopen();
}

// Empty when the dataset is closed, has no rows or is inserting, and also when it has no key
// fields. GotoKey takes an empty key as a request to stay where it is.
QVariantList TQumoClientDataSet::CurrentKey() const
{
    QVariantList key;
    if (!Active() || IsEmpty() || State() == dsInsert)
        return key;
    for (TField* field : GetFieldList(KeyFields()))
        key << ExactValue(field);
    return key;
}

void TQumoClientDataSet::GotoKey(const QString& keyFields, const QVariantList& key)
{
    if (key.isEmpty() || keyFields.isEmpty() || !Active())
        return;
    // A reopened dataset may have other columns than before. If one of the key fields is gone, the
    // cursor stays on the row where opening left it.
    for (const QString& name : SplitNames(keyFields)) {
        if (!FindField(name))
            return;
    }
    Locate(keyFields, key);
}

void TQumoClientDataSet::Reopen()
{
    // A row in edit is settled first, so the key below is that of a stored row. A dataset that is
    // closed skips this, gets an empty key and is simply opened.
    if (Active())
        CheckBrowseMode();
    QString keyFields = Active() ? KeyFields() : QString();
    QVariantList key = CurrentKey();
    // A read-only provider has no key: its id field finds the row again.
    if (keyFields.isEmpty() && Active() && !IsEmpty() && State() != dsInsert && !FIDField.isEmpty()) {
        if (TField* field = FindField(FIDField)) {
            keyFields = FIDField;
            key = {ExactValue(field)};
        }
    }
    DisableControls();
    // The controls are switched on again on both ways out, because DisableControls and
    // EnableControls must stay in balance. When the server call raises, the dataset is left
    // closed.
    try {
        Close();
        Open();
        GotoKey(keyFields, key);
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

// --- opening

TDataPacket TQumoClientDataSet::FetchPacket()
{
    // The three ways to get rows, in order of precedence: a named query, a free select, an
    // ordinary provider. The first two send FParams as the caller filled them, while the last goes
    // through ParamValues(), which may first ask the server for the provider's parameters.
    const std::shared_ptr<TCustomQumoConnection> connection = GetConnection();
    if (FNamedQuery)
        return connection->RequireServer()->OpenQuery(FProvName, FParams.ToParamValues());
    if (IsFreeSelect()) {
        if (FCommandText.trimmed().isEmpty())
            Qumoutils::RaiseClientError(QStringLiteral("De dataset %s heeft geen opvraging"), {Name()});
        return connection->RequireServer()->OpenFreeSelect(FCommandText, FParams.ToParamValues(), FMaxRows);
    }
    // A command text together with an ordinary provider is refused, since GetRecords does not
    // carry it and the caller would get other rows than he asked for.
    if (!FCommandText.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Een vrije opvraging kan alleen via %s (dataset %s, provider %s)"),
                                    {kReportsProvider, Name(), FProvName});
    return connection->RequireServer()->GetRecords(FProvName, ParamValues());
}

void TQumoClientDataSet::InternalOpen()
{
    if (FProvName.isEmpty()) {
        // A local dataset: rows of CreateDataSet, a packet or a file.
        TDataSet::InternalOpen();
        return;
    }
    // Must precede FetchPacket, which sends the parameter values as they are at that moment.
    AssignFromMaster();
    TDataPacket packet = FetchPacket();
    ++Qumoclientdataset::TransferStats().Fetches;
    Qumoclientdataset::TransferStats().Rows += packet.Rows.size();
    // Updates find their rows by the id field when the provider names no key.
    bool anyKey = false;
    for (const TPacketField& f : std::as_const(packet.Fields))
        anyKey = anyKey || f.InKey;
    // The id field becomes the key just when the packet marks no field as key. A provider that
    // names ORDER_ID and LINE keeps that pair, whatever FIDField says.
    if (!anyKey && !FIDField.isEmpty()) {
        for (TPacketField& f : packet.Fields) {
            if (f.Name.compare(FIDField, Qt::CaseInsensitive) == 0)
                f.InKey = true;
        }
    }
    AssignPacket(packet);
}

void TQumoClientDataSet::InternalRefresh()
{
    if (FProvName.isEmpty()) {
        TDataSet::InternalRefresh();
        return;
    }
    // The new packet replaces the rows together with their change log, so pending changes would be
    // lost without a word.
    if (ChangeCount() > 0)
        throw EDatabaseError(QStringLiteral("Bewaar of annuleer eerst de wijzigingen van %1").arg(Name()));
    const TDataPacket packet = FetchPacket();
    AssignPacket(packet);
}

// --- master-detail

void TQumoClientDataSet::SetMasterdataSource(TDataSource* source, const QString& fields)
{
    // Each part is "parameter=masterfield", or one name for both. "P_KLANT=KLANT_ID;P_JAAR" links
    // P_KLANT to KLANT_ID and P_JAAR to P_JAAR. A text without names removes the link.
    FMasterLinks.clear();
    for (const QString& part : SplitNames(fields)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            FMasterLinks.append({part, part});
        else
            FMasterLinks.append({part.left(eq).trimmed(), part.mid(eq + 1).trimmed()});
    }
    if (FMasterLinks.isEmpty())
        source = nullptr;
    // The base links to the source for its events; the range on detail
    // fields it offers stays off (no MasterFields): the provider selects.
    SetMasterSource(source);
}

// Gives one entry per link in every case. The value is null when the master is closed, disabled or
// empty, so the detail is then asked for with nulls and does not keep the rows of an earlier
// master. A first row being inserted in an empty master does count as a row.
QList<std::pair<QString, QVariant>> TQumoClientDataSet::MasterValues() const
{
    QList<std::pair<QString, QVariant>> values;
    const TDataSet* master = MasterSource() ? MasterSource()->DataSet() : nullptr;
    const bool usable = master && master->Active() && MasterSource()->Enabled();
    for (const auto& [param, masterField] : FMasterLinks) {
        QVariant value;
        if (usable && (!master->IsEmpty() || master->State() == dsInsert)) {
            const TField* field = master->FieldByName(masterField);
            value = ExactValue(field);
        }
        values.append({param, value});
    }
    return values;
}

void TQumoClientDataSet::AssignFromMaster()
{
    if (FMasterLinks.isEmpty() || !MasterSource())
        return;
    for (const auto& [param, value] : MasterValues())
        ParamByName(param)->SetValue(value);
}

void TQumoClientDataSet::MasterChanged()
{
    if (FMasterLinks.isEmpty()) {
        TDataSet::MasterChanged();
        return;
    }
    if (!Active() || !MasterSource())
        return;
    bool changed = false;
    for (const auto& [param, value] : MasterValues()) {
        const TParam* current = FindParam(param);
        // The null states are compared apart from the values, so that a null and an empty or zero
        // value count as a change even where the variants compare as equal. Equal values skip the
        // server call while the master scrolls.
        if (!current || current->Value() != value || current->IsNull() != IsNull(value))
            changed = true;
    }
    if (!changed)
        return;
    // A detail row still in edit is settled while its rows are there; the Close below takes them
    // away.
    CheckBrowseMode();
    DisableControls();
    try {
        Close();
        Open(); // takes the master's values
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

// --- searching, filter and order

QString TQumoClientDataSet::IDFieldName() const
{
    // Gives one field name or an empty text, for callers that work with a single id. The key
    // "ORDER_ID" gives ORDER_ID, while "ORDER_ID;LINE" gives nothing unless FIDField is set.
    if (!FIDField.isEmpty())
        return FIDField;
    const QString keys = KeyFields();
    return keys.contains(QLatin1Char(';')) ? QString() : keys;
}

bool TQumoClientDataSet::LocateID(qint64 id, const QString& fieldName)
{
    QString name = fieldName;
    if (name.isEmpty())
        name = IDFieldName();
    return TDataSet::LocateID(id, name);
}

void TQumoClientDataSet::MaybeApplyFilter(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        SetFiltered(false);
        SetFilter(QString());
        return;
    }
    if (Filtered() && text == Filter())
        return;
    // The filter goes off before its text changes, so the rows are not selected with the new text
    // until it is complete and switched on.
    SetFiltered(false);
    SetFilter(text);
    SetFiltered(true);
}

// --- named filters

void TQumoClientDataSet::AddNamedFilter(const QString& name, const QString& condition, bool visible, int group,
                                        bool active)
{
    // A filter of the same name, in any letter case, is replaced at its place in the list. The new
    // one starts inactive and is activated through SetNamedFilterActive, so the rule of one active
    // filter per group holds here too.
    TQumoNamedFilter filter{name, condition, visible, group, false};
    auto same = [&name](const TQumoNamedFilter& f) { return f.Name.compare(name, Qt::CaseInsensitive) == 0; };
    auto it = std::find_if(FNamedFilters.begin(), FNamedFilters.end(), same);
    if (it != FNamedFilters.end())
        *it = filter;
    else
        FNamedFilters.append(filter);
    if (active)
        SetNamedFilterActive(name, true);
}

bool TQumoClientDataSet::NamedFilterActive(const QString& name) const
{
    for (const TQumoNamedFilter& f : FNamedFilters)
        if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
            return f.Active;
    return false;
}

void TQumoClientDataSet::SetNamedFilterActive(const QString& name, bool active)
{
    auto it = std::find_if(FNamedFilters.begin(), FNamedFilters.end(), [&name](const TQumoNamedFilter& f) {
        return f.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (it == FNamedFilters.end())
        Qumoutils::RaiseClientError(QStringLiteral("Filter \"%s\" bestaat niet"), {name});
    // Within a group other than 0, switching one filter on switches the rest off. The loop clears
    // the wanted filter as well, so its own flag must be set afterwards. Switching off leaves the
    // group alone.
    if (active && it->Group != 0)
        for (TQumoNamedFilter& other : FNamedFilters)
            if (other.Group == it->Group)
                other.Active = false;
    it->Active = active;
    ApplyNamedFilters();
}

// Replaces each [:name:] by its value as a literal: "KLANT = [:P_ID:]" with value 12 becomes
// "KLANT = 12", and the text zo'n becomes 'zo''n'. An unknown or empty value becomes NULL. An
// opening mark without a closing one is copied as plain text.
QString TQumoClientDataSet::ExpandFilterMacros(const QString& condition) const
{
    QString result;
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = condition.indexOf(QLatin1String("[:"), pos);
        const qsizetype close = open < 0 ? -1 : condition.indexOf(QLatin1String(":]"), open + 2);
        if (close < 0) {
            result += condition.mid(pos);
            return result;
        }
        result += condition.mid(pos, open - pos);
        const QString name = condition.mid(open + 2, close - open - 2);
        QString value;
        if (!Parameterhooks::GetParameterValue(this, name, false, value) || value.isEmpty()) {
            result += QLatin1String("NULL");
        } else {
            bool number = false;
            // Whether the value reads as a number decides on the quotes, not the type of the field
            // it is compared with. So 12 and 1.5 go in bare, and so does a code such as 007.
            value.toLongLong(&number);
            if (!number)
                value.toDouble(&number);
            result += number ? value : QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
        }
        // The search goes on behind the macro in the condition, so an inserted value that itself
        // contains [: is not expanded again.
        pos = close + 2;
    }
}

void TQumoClientDataSet::ApplyNamedFilters()
{
    QStringList parts;
    // Each condition gets its own parentheses. "A = 1" and "B = 2 OR C = 3" become "(A = 1) AND (B
    // = 2 OR C = 3)"; without them the OR would reach over the first condition. With no active
    // filter the text is empty and MaybeApplyFilter switches filtering off.
    for (const TQumoNamedFilter& f : FNamedFilters)
        if (f.Active && !f.Condition.trimmed().isEmpty())
            parts.append(QLatin1Char('(') + ExpandFilterMacros(f.Condition) + QLatin1Char(')'));
    MaybeApplyFilter(parts.join(QLatin1String(" AND ")));
    if (OnNamedFiltersChanged)
        OnNamedFiltersChanged(*this);
}

void TQumoClientDataSet::AddUserFilter(const QString& name, const QString& condition, bool active)
{
    // Added as inactive first, so that UserDefined is set before the activation below calls
    // OnNamedFiltersChanged and a listener looks at the list.
    AddNamedFilter(name, condition, true, 0, false);
    for (TQumoNamedFilter& f : FNamedFilters)
        if (f.Name.compare(name, Qt::CaseInsensitive) == 0)
            f.UserDefined = true;
    if (active)
        SetNamedFilterActive(name, true);
}

bool TQumoClientDataSet::RemoveNamedFilter(const QString& name)
{
    for (qsizetype i = 0; i < FNamedFilters.size(); ++i) {
        if (FNamedFilters[i].Name.compare(name, Qt::CaseInsensitive) == 0) {
            // Read before the entry is gone. Removing an inactive filter does not change which
            // rows show, so in that case just the listener is told.
            const bool wasActive = FNamedFilters[i].Active;
            FNamedFilters.removeAt(i);
            if (wasActive)
                ApplyNamedFilters();
            else if (OnNamedFiltersChanged)
                OnNamedFiltersChanged(*this);
            return true;
        }
    }
    return false;
}

// --- record selection

bool TQumoClientDataSet::CanSelectRecords() const
{
    const QString id = IDFieldName();
    return Active() && !id.isEmpty() && FindField(id) != nullptr;
}

bool TQumoClientDataSet::CurrentRecordSelected() const
{
    if (!CanSelectRecords() || IsEmpty())
        return false;
    const TField* id = FindField(IDFieldName());
    return !id->IsNull() && FSelectedIDs.contains(id->AsLargeInt());
}

void TQumoClientDataSet::SelectCurrentRecord(bool selected)
{
    if (!CanSelectRecords() || IsEmpty())
        return;
    const TField* field = FindField(IDFieldName());
    if (field->IsNull())
        return;
    const qint64 id = field->AsLargeInt();
    if (selected && !FSelectedIDs.contains(id))
        FSelectedIDs.append(id);
    else if (!selected)
        FSelectedIDs.removeAll(id);
    // The active selection filter has the chosen ids in its text, so it must be built again after
    // a change.
    if (NamedFilterActive(SelectionFilterName()))
        FilterOnSelection();
}

void TQumoClientDataSet::ClearSelection()
{
    FSelectedIDs.clear();
    if (NamedFilterActive(SelectionFilterName()))
        RemoveNamedFilter(SelectionFilterName());
}

// The ids 3 and 7 on field ID give "ID IN (3, 7)". Nothing selected, or no single id field, gives
// an empty text.
QString TQumoClientDataSet::SelectionCondition() const
{
    if (FSelectedIDs.isEmpty() || IDFieldName().isEmpty())
        return {};
    QStringList ids;
    for (qint64 id : FSelectedIDs)
        ids.append(QString::number(id));
    return IDFieldName() + QStringLiteral(" IN (") + ids.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void TQumoClientDataSet::FilterOnSelection()
{
    const QString condition = SelectionCondition();
    if (condition.isEmpty())
        return;
    AddUserFilter(SelectionFilterName(), condition, true);
}

void TQumoClientDataSet::Sort(const QString& fields)
{
    SetIndexFieldNames(fields);
}

// --- selection marks

int TQumoClientDataSet::GetCheckedCount() const
{
    if (!Active())
        return 0;
    // Counting runs over a packet and not over the cursor, so the current row stays put and no
    // scroll events reach the user's code.
    const TDataPacket packet = ToPacket();
    int column = -1;
    for (int i = 0; i < packet.Fields.size(); ++i) {
        if (packet.Fields.at(i).Name.compare(FCheckField, Qt::CaseInsensitive) == 0)
            column = i;
    }
    if (column < 0)
        throw EDatabaseError(QStringLiteral("Veld '%1' niet gevonden").arg(FCheckField));
    int count = 0;
    for (const QVariantList& row : packet.Rows)
        count += IsTicked(row.value(column)) ? 1 : 0;
    return count;
}

void TQumoClientDataSet::GetChecked(TIDList& ids, const QString& idFieldName) const
{
    // Cleared before the test on Active, so a closed dataset gives an empty list and not what the
    // caller had in it. Ticked rows without an id are left out.
    ids.Clear();
    if (!Active())
        return;
    const QString idName = idFieldName.isEmpty() ? IDFieldName() : idFieldName;
    if (idName.isEmpty())
        throw EDatabaseError(QStringLiteral("De dataset heeft geen sleutelveld"));
    const TDataPacket packet = ToPacket();
    int checkColumn = -1;
    int idColumn = -1;
    for (int i = 0; i < packet.Fields.size(); ++i) {
        if (packet.Fields.at(i).Name.compare(FCheckField, Qt::CaseInsensitive) == 0)
            checkColumn = i;
        if (packet.Fields.at(i).Name.compare(idName, Qt::CaseInsensitive) == 0)
            idColumn = i;
    }
    if (checkColumn < 0)
        throw EDatabaseError(QStringLiteral("Veld '%1' niet gevonden").arg(FCheckField));
    if (idColumn < 0)
        throw EDatabaseError(QStringLiteral("Veld '%1' niet gevonden").arg(idName));
    for (const QVariantList& row : packet.Rows) {
        if (IsTicked(row.value(checkColumn)) && !IsNull(row.value(idColumn)))
            ids.Add(row.value(idColumn).toInt());
    }
}

void TQumoClientDataSet::SetSelectedField(const QString& fieldName, bool selected)
{
    CheckBrowseMode();
    TField* field = FieldByName(fieldName);
    const QVariant mark = field->DataType() == TFieldType::ftBoolean ? QVariant(selected)
                                                                      : QVariant(Qumoutils::Boolchars(selected));
    const TBookmark bookmark = GetBookmark();
    const bool wasFiltered = Filtered();
    {
        TInternalScope scope(*this, true);
        // Holds back the commit per row, so the marks of all rows go to the server in the one
        // DoApply(0) below. The count has to be down again before CanCommit is asked there.
        ++FSuspendCommit;
        try {
            // Without the filter each row is reached, and a row whose new mark no longer meets the
            // filter does not drop out from under the loop.
            if (wasFiltered)
                SetFiltered(false);
            for (First(); !Eof(); Next()) {
                // Rows that already have the mark are passed over, so they get no entry in the
                // change log and no new stamps.
                if (field->Value() == mark)
                    continue;
                Edit();
                field->SetValue(mark);
                // Called by hand, because the event hook that otherwise does this is out during
                // the scope, and the base Post knows nothing of ids and stamps.
                PrepareForPost();
                TDataSet::Post();
            }
            if (wasFiltered)
                SetFiltered(true);
            if (BookmarkValid(bookmark))
                GotoBookmark(bookmark);
        } catch (...) {
            --FSuspendCommit;
            throw;
        }
        --FSuspendCommit;
    }
    if (CanCommit())
        DoApply(0);
}

void TQumoClientDataSet::IterateList(const TIDList& ids, const std::function<void(TQumoClientDataSet&)>& action,
                                     const QString& idFieldName)
{
    CheckBrowseMode();
    const TBookmark bookmark = GetBookmark();
    // Ids without a row are skipped. The action may move the cursor or delete the row, since each
    // step locates anew and the bookmark is tested before the return to it.
    for (int i = 0; i < ids.Count(); ++i) {
        if (LocateID(ids.GetID(i), idFieldName))
            action(*this);
    }
    if (bookmark != 0 && BookmarkValid(bookmark))
        GotoBookmark(bookmark);
}

// --- fields the dataset fills

void TQumoClientDataSet::FillNewRecord(bool quiet)
{
    // Runs twice for a new row: quietly when the insert begins, and again before the post. Both
    // rounds fill just the fields that are still null, so an id from the first round and whatever
    // the user typed are kept.
    if (State() != dsInsert)
        return;
    if (FParamToFields) {
        for (int i = 0; i < FParams.Count(); ++i) {
            const TParam* param = FParams.Items(i);
            TField* field = FindField(param->Name());
            if (field && field->FieldKind() == TFieldKind::fkData && field->IsNull() && !param->IsNull())
                field->SetValue(param->Value());
        }
    }
    if (!FIDField.isEmpty() && !FProvName.isEmpty() && !SelectsOnly()) {
        TField* id = FindField(FIDField);
        if (id && id->IsNull()) {
            try {
                id->SetAsLargeInt(GetConnection()->GetNewID(FProvName));
            } catch (const Exception&) {
                // While a row is being inserted an error cannot leave cleanly;
                // the post asks again and raises it.
                if (!quiet)
                    throw;
            }
        }
    }
}

void TQumoClientDataSet::PrepareForPost()
{
    if (State() != dsEdit && State() != dsInsert)
        return;
    if (State() == dsInsert)
        FillNewRecord(false);
    // An edit without changes gets no stamps, as these alone would turn it into a change to send.
    // A new row is stamped even if the user typed nothing.
    if (!Modified() && State() != dsInsert)
        return;
    if (FChangedByField.isEmpty() && FChangedOnField.isEmpty())
        return;
    const std::shared_ptr<TCustomQumoConnection> connection = GetConnection();
    // The type of the field decides what is stored: an integer field gets the user's id, another
    // type gets his name.
    if (TField* by = FChangedByField.isEmpty() ? nullptr : FindField(FChangedByField)) {
        switch (by->DataType()) {
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
            by->SetAsLargeInt(connection->UserID());
            break;
        default:
            by->SetAsString(connection->UserName());
            break;
        }
    }
    if (TField* on = FChangedOnField.isEmpty() ? nullptr : FindField(FChangedOnField)) {
        // The moment comes from the connection, not from this computer's clock, so stamps made on
        // several workstations can be compared.
        const QDateTime now = connection->GetServerDateTime();
        switch (on->DataType()) {
        case TFieldType::ftDate:
            on->SetAsDate(now.date());
            break;
        case TFieldType::ftDateTime:
            on->SetValue(now);
            break;
        default:
            on->SetAsString(Sysutils::DateTimeToStr(Sysutils::QDateTimeToDateTime(now)));
            break;
        }
    }
}

// --- noticing posts

void TQumoClientDataSet::OwnDataEvent(TDataEvent event, TField*)
{
    // Captions of the session's data dictionary (the parents' words, ...),
    // once the fields of a load are there.
    if (event == deLayoutChange)
        Datadictionary::ApplyDisplayNames(*this);
    // Events caused by the dataset's own work end here. Without this test the field changes and
    // posts of a replay would start another fill or commit from inside the first.
    if (FInternal > 0)
        return;
    // A post asks the controls for their edits (deUpdateRecord) just before
    // it checks the row (deCheckBrowseMode); a cancel does not.
    const bool posting = FPostAnnounced;
    // The announcement lasts for one event. If something else comes between deUpdateRecord and
    // deCheckBrowseMode, the latter no longer counts as a post.
    FPostAnnounced = event == deUpdateRecord;
    switch (event) {
    case deUpdateState:
        // The insert state begins before OnNewRecord runs, and the row's
        // "modified" mark is reset after it: what is filled here counts as
        // part of the new row, not as a change of the user.
        if (State() == dsInsert && FLastState != dsInsert)
            FillNewRecord(true);
        FLastState = State();
        break;
    case deCheckBrowseMode:
        if (posting && (State() == dsEdit || State() == dsInsert)) {
            // PrepareForPost sets fields, and these send events back to this hook; the raised
            // count keeps them from being handled as the user's.
            ++FInternal;
            try {
                PrepareForPost();
            } catch (...) {
                --FInternal;
                throw;
            }
            --FInternal;
        } else if (State() == dsBrowse && !IsEmpty()) {
            // Before a delete: the row to come back to when it is refused.
            FDeleteBookmark = GetBookmark();
        }
        break;
    case deDataSetChange:
        // A post or delete that reached the rows by another way than this class's own methods
        // shows itself here as pending changes in browse state, and is committed then.
        if (State() == dsBrowse && CanCommit())
            CommitPending();
        break;
    default:
        break;
    }
}

// An automatic commit needs an open dataset with a provider that takes changes, no suspension and
// something in the change log. Otherwise the changes wait for ApplyUpdates.
bool TQumoClientDataSet::CanCommit() const
{
    return FAutoCommit && FSuspendCommit == 0 && Active() && !FProvName.isEmpty() && !SelectsOnly()
        && ChangeCount() > 0;
}

void TQumoClientDataSet::Post()
{
    if (State() != dsEdit && State() != dsInsert) {
        TDataSet::Post();
        return;
    }
    // AfterPost belongs after the commit, as when the post is noticed
    // through the own event hook.
    // The controls write their edits first (they hear nothing while the
    // dataset's own hook is out).
    UpdateRecord();
    // Taken off so that the base Post cannot call it before the server has answered. Each way out
    // puts it back, but it is called just when the commit succeeded. After a refusal CommitPending
    // has put the row back in edit and the error goes on to the caller.
    TDataSetNotifyEvent afterPost = std::exchange(AfterPost, nullptr);
    try {
        TInternalScope scope(*this, false);
        PrepareForPost();
        TDataSet::Post();
    } catch (...) {
        // A post refused before it reached the row (no id for a new row)
        // is over: a cancel that follows is no post.
        FPostAnnounced = false;
        AfterPost = std::move(afterPost);
        throw;
    }
    try {
        if (CanCommit())
            CommitPending();
    } catch (...) {
        AfterPost = std::move(afterPost);
        throw;
    }
    AfterPost = std::move(afterPost);
    if (AfterPost)
        AfterPost(*this);
}

void TQumoClientDataSet::Delete()
{
    // Deleting a row that is still being inserted drops something the server has not seen, so
    // there is nothing to commit.
    if (State() == dsInsert) {
        TDataSet::Delete();
        return;
    }
    // Taken before the delete, because afterwards the cursor stands on another row. RestorePosted
    // uses it to return to the row when the server refuses.
    FDeleteBookmark = (Active() && !IsEmpty()) ? GetBookmark() : 0;
    // Both events wait until the server has accepted the delete. On a refusal they are put back
    // without being called, as the row is then still there.
    TDataSetNotifyEvent afterDelete = std::exchange(AfterDelete, nullptr);
    TDataSetNotifyEvent afterScroll = std::exchange(AfterScroll, nullptr);
    auto restore = [&]() {
        AfterDelete = std::move(afterDelete);
        AfterScroll = std::move(afterScroll);
    };
    try {
        {
            TInternalScope scope(*this, false);
            TDataSet::Delete();
        }
        if (CanCommit())
            CommitPending();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    if (AfterDelete)
        AfterDelete(*this);
    if (AfterScroll)
        AfterScroll(*this);
}

// The status of the current row tells what is being committed. After a post that row is modified
// or inserted, and its values are kept. After a delete the cursor is on an untouched neighbour, so
// just FDeleteBookmark is kept.
TQumoClientDataSet::TRestorePoint TQumoClientDataSet::CapturePosted() const
{
    TRestorePoint point;
    const TUpdateStatus status = UpdateStatus();
    if (status == usModified || status == usInserted) {
        point.Kind = status == usModified ? TRestorePoint::rkEdit : TRestorePoint::rkInsert;
        point.Bookmark = GetBookmark();
        for (const TField* field : DataFields(*this))
            point.Values << ExactValue(field);
    } else {
        point.Bookmark = FDeleteBookmark;
    }
    return point;
}

void TQumoClientDataSet::CommitPending()
{
    // Must be taken before the apply: RestorePosted undoes the change log, and the values the user
    // typed would go with it.
    const TRestorePoint point = CapturePosted();
    ++FInternal;
    try {
        DoApply(0);
    } catch (const Exception&) {
        --FInternal;
        RestorePosted(point);
        throw;
    }
    --FInternal;
}

// Undoes the refused change and then makes it again as an open edit or insert with the user's
// values, so he can correct the row and post once more. A refused delete ends on the row that was
// to be deleted.
void TQumoClientDataSet::RestorePosted(const TRestorePoint& point)
{
    TInternalScope scope(*this, true);
    TDataSet::CancelUpdates();
    const QList<TField*> fields = DataFields(*this);
    // Declared after the scope and so ended before it: the fields are read-only again by the time
    // the handlers and the controls return.
    TReadOnlyLift lift(fields);
    switch (point.Kind) {
    case TRestorePoint::rkEdit:
        if (!BookmarkValid(point.Bookmark))
            break;
        GotoBookmark(point.Bookmark);
        TDataSet::Edit();
        for (int i = 0; i < fields.size() && i < point.Values.size(); ++i) {
            // Fields that already have the value are left alone, so that just the ones the user
            // changed count as changed in the new edit.
            if (ExactValue(fields[i]) != point.Values.at(i))
                SetExactValue(fields[i], point.Values.at(i));
        }
        break;
    case TRestorePoint::rkInsert:
        TDataSet::Append();
        for (int i = 0; i < fields.size() && i < point.Values.size(); ++i) {
            if (!IsNull(point.Values.at(i)))
                SetExactValue(fields[i], point.Values.at(i));
        }
        break;
    case TRestorePoint::rkNone:
        if (point.Bookmark != 0 && BookmarkValid(point.Bookmark))
            GotoBookmark(point.Bookmark);
        break;
    }
}

// --- applying

int TQumoClientDataSet::ApplyUpdates(int maxErrors)
{
    // Returns the number of refused changes, 0 for a closed dataset. A row still in edit is
    // completed first, with the controls writing their edits before the scope shuts out the hook,
    // as in Post.
    FLastErrors.clear();
    if (!Active())
        return 0;
    if (State() == dsEdit || State() == dsInsert) {
        UpdateRecord();
        TInternalScope scope(*this, false);
        if (Modified())
            PrepareForPost();
        TDataSet::CheckBrowseMode();
    }
    return DoApply(maxErrors);
}

// Sends the change log and returns how many changes were refused. With maxErrors 0 a refusal
// raises the first message and leaves the log as it was. With a higher limit the accepted changes
// become plain rows and the refused ones stay pending. FLastErrors holds the server's errors in
// either case.
int TQumoClientDataSet::DoApply(int maxErrors)
{
    FLastErrors.clear();
    if (ChangeCount() == 0)
        return 0;
    if (FProvName.isEmpty() || SelectsOnly())
        Qumoutils::RaiseClientError(QStringLiteral("De dataset %s heeft geen provider om wijzigingen naar te sturen"),
                                    {Name()});
    QList<TUpdateRecord> delta = GetDelta();
    Qumoclientdataset::TransferStats().Applies += delta.size();
    if (delta.isEmpty()) {
        // Only columns the provider does not write back changed.
        TInternalScope scope(*this, true);
        MergeChangeLog();
        return 0;
    }
    // The stamps are the dataset's own; a row is not in conflict because
    // another post stamped it with a slightly different moment.
    const QStringList stampFields = {FChangedByField, FChangedOnField};
    bool insertWithoutKey = false;
    const QStringList keys = SplitNames(KeyFields());
    for (TUpdateRecord& update : delta) {
        // Runs backwards, so removing an entry does not shift the ones still to be looked at. Key
        // fields stay even when they are stamps, since the row is found by them.
        for (qsizetype i = update.OldValues.size() - 1; i >= 0; --i) {
            const QString& name = update.OldValues.at(i).Name;
            const bool isKey = keys.contains(name, Qt::CaseInsensitive);
            if (!isKey && stampFields.contains(name, Qt::CaseInsensitive) && update.Kind == TUpdateKind::ukModify)
                update.OldValues.removeAt(i);
        }
        if (update.Kind == TUpdateKind::ukInsert) {
            // A new row counts as having its key when each key field has a value. For the key
            // "A;B" with just A filled it does not, and the rows are read again after the apply.
            bool hasKey = !keys.isEmpty();
            for (const QString& key : keys) {
                bool given = false;
                for (const TParamValue& v : std::as_const(update.NewValues))
                    given = given || (v.Name.compare(key, Qt::CaseInsensitive) == 0 && !IsNull(v.Value));
                hasKey = hasKey && given;
            }
            insertWithoutKey = insertWithoutKey || !hasKey;
        }
    }

    const TApplyResult result = GetConnection()->RequireServer()->ApplyUpdates(FProvName, ParamValues(), delta,
                                                                               maxErrors);
    FLastErrors = result.Errors;
    if (result.Errors.isEmpty()) {
        {
            TInternalScope scope(*this, true);
            // Makes the changed rows the new starting point. ChangeCount is 0 from here on, which
            // is also what Refresh below requires.
            MergeChangeLog();
        }
        ChangesApplied();
        // Rows the server gave their key must be read again to be found.
        if (insertWithoutKey) {
            TInternalScope scope(*this, false);
            Refresh();
        }
        AnnounceApplied();
        return 0;
    }
    if (maxErrors == 0)
        throw EServerError(result.Errors.constFirst().Message);
    // Nothing was taken, so the change log still matches the server and can stay as it is.
    if (result.Applied == 0)
        return static_cast<int>(result.Errors.size());

    // Part was applied: what the server took becomes the rows as read, the
    // refused changes stay pending. The change log cannot be split, so it is
    // undone and the changes are made again in two rounds.
    if (keys.isEmpty()) {
        // Rows without a key cannot be found again: read them anew.
        TInternalScope scope(*this, false);
        TDataSet::CancelUpdates();
        Refresh();
        return static_cast<int>(result.Errors.size());
    }
    // Indexes in the errors point into delta. With three changes and an error at index 1, changes
    // 0 and 2 are replayed and merged, and then change 1 is replayed, so it alone is left pending.
    QList<bool> refused(delta.size(), false);
    for (const TApplyError& error : result.Errors) {
        if (error.Index >= 0 && error.Index < delta.size())
            refused[error.Index] = true;
    }
    const QString keyFields = KeyFields();
    const QVariantList key = CurrentKey();
    {
        TInternalScope scope(*this, true);
        const bool wasFiltered = Filtered();
        // ReplayLocal has to find rows by key, and a filter could hide the very row it looks for.
        if (wasFiltered)
            SetFiltered(false);
        TDataSet::CancelUpdates();
        for (int i = 0; i < delta.size(); ++i) {
            if (!refused.at(i))
                ReplayLocal(delta.at(i));
        }
        MergeChangeLog();
        for (int i = 0; i < delta.size(); ++i) {
            if (refused.at(i))
                ReplayLocal(delta.at(i));
        }
        if (wasFiltered)
            SetFiltered(true);
        // Goes back by key and not by bookmark, because inserted rows were undone and appended
        // anew.
        GotoKey(keyFields, key);
    }
    ChangesApplied();
    AnnounceApplied();
    return static_cast<int>(result.Errors.size());
}

// Makes one change again on the local rows through the base methods, so nothing is stamped or sent
// to the server. A modify or delete whose row is not found is skipped.
void TQumoClientDataSet::ReplayLocal(const TUpdateRecord& update)
{
    const QStringList keys = SplitNames(KeyFields());
    auto locate = [&]() {
        QVariantList values;
        for (const QString& key : keys) {
            QVariant value;
            // The row is sought by its old key values, since CancelUpdates has put these back. A
            // change of the key itself from 5 to 6 must look for 5.
            for (const TParamValue& v : update.OldValues) {
                if (v.Name.compare(key, Qt::CaseInsensitive) == 0)
                    value = v.Value;
            }
            values << value;
        }
        return Locate(keys.join(QLatin1Char(';')), values);
    };
    TReadOnlyLift lift(DataFields(*this));
    switch (update.Kind) {
    case TUpdateKind::ukModify:
        if (!locate())
            return;
        TDataSet::Edit();
        for (const TParamValue& v : update.NewValues)
            SetExactValue(FieldByName(v.Name), v.Value);
        TDataSet::Post();
        break;
    case TUpdateKind::ukInsert:
        TDataSet::Append();
        for (const TParamValue& v : update.NewValues)
            SetExactValue(FieldByName(v.Name), v.Value);
        TDataSet::Post();
        break;
    case TUpdateKind::ukDelete:
        if (locate())
            TDataSet::Delete();
        break;
    }
}

// --- TQumoCachedClientDataSet ---------------------------------------------------------

namespace {

// One cache for the whole process. Lock guards the map. The packets are const and shared, so a
// stored one is replaced as a whole and not altered. An entry stays until it is replaced, removed
// by RefreshCache or dropped by ClearCaches.
struct TPacketCache
{
    std::mutex Lock;
    QHash<QString, std::shared_ptr<const TDataPacket>> Packets;
};

TPacketCache& Cache()
{
    static TPacketCache cache;
    return cache;
}

// The type name is part of the text, so the number 1 ("int:1") and the text 1 ("QString:1") get
// separate entries, and a real text "<null>" is not taken for a null.
QString ValueKey(const QVariant& value)
{
    if (IsNull(value))
        return QStringLiteral("<null>");
    return QString::fromLatin1(value.metaType().name()) + QLatin1Char(':') + value.toString();
}

} // namespace

TQumoCachedClientDataSet::~TQumoCachedClientDataSet() = default;

QString TQumoCachedClientDataSet::CacheKey()
{
    // The session's server and the provider with its parameter values: a
    // new login or another database never sees rows of the one before.
    QString key = QString::number(GetConnection()->SessionSerial()) + QLatin1Char('|') + ProvName().toUpper();
    const TParamValues values = ParamValues();
    for (const TParamValue& v : values)
        key += QLatin1Char('|') + v.Name.toUpper() + QLatin1Char('=') + ValueKey(v.Value);
    if (!CommandText().isEmpty())
        key += QLatin1Char('|') + CommandText();
    return key;
}

TDataPacket TQumoCachedClientDataSet::FetchPacket()
{
    // Made before the lock is taken, as reading the parameter values may call the server.
    const QString key = CacheKey();
    {
        std::lock_guard<std::mutex> guard(Cache().Lock);
        const auto it = Cache().Packets.constFind(key);
        if (it != Cache().Packets.constEnd())
            return **it;
    }
    // The lock is free during the server call, so a slow fetch does not hold up other datasets.
    // Two threads may then fetch the same rows, and the later one replaces the entry. A call that
    // raises stores nothing.
    auto packet = std::make_shared<const TDataPacket>(TQumoClientDataSet::FetchPacket());
    std::lock_guard<std::mutex> guard(Cache().Lock);
    Cache().Packets.insert(key, packet);
    return *packet;
}

// DoApply calls this after merging. The rows replace the entry under the same key, so a dataset
// that opens later gets them without a fetch; one that is already open keeps its own rows for now.
void TQumoCachedClientDataSet::ChangesApplied()
{
    // The rows as this dataset now has them are what the server holds.
    if (!Active())
        return;
    auto packet = std::make_shared<const TDataPacket>(ToPacket());
    const QString key = CacheKey();
    std::lock_guard<std::mutex> guard(Cache().Lock);
    Cache().Packets.insert(key, packet);
}

void TQumoCachedClientDataSet::RefreshCache()
{
    const QString key = CacheKey();
    {
        std::lock_guard<std::mutex> guard(Cache().Lock);
        // Removed before the reopen, because FetchPacket would otherwise find the old packet and
        // not ask the server.
        Cache().Packets.remove(key);
    }
    Reopen();
}

void TQumoCachedClientDataSet::ClearCaches()
{
    std::lock_guard<std::mutex> guard(Cache().Lock);
    Cache().Packets.clear();
}

// Gives the id of the first ticked row that has one, opening the dataset if needed. The answer is
// -1 when the id or default column is missing or no such row exists.
qint64 TQumoCachedClientDataSet::GetDefaultID()
{
    if (!Active())
        Open();
    const TDataPacket packet = ToPacket();
    const QString idName = IDFieldName();
    int idColumn = -1;
    int defaultColumn = -1;
    for (int i = 0; i < packet.Fields.size(); ++i) {
        const QString& name = packet.Fields.at(i).Name;
        if (!idName.isEmpty() && name.compare(idName, Qt::CaseInsensitive) == 0)
            idColumn = i;
        // Without a configured field the first column ending in _DEFAULT or _STANDAARD is used, so
        // P_STANDAARD is found by its ending. A configured name must match in full, apart from
        // letter case.
        if (FDefaultField.isEmpty()) {
            if (defaultColumn < 0
                && (name.endsWith(QLatin1String("_DEFAULT"), Qt::CaseInsensitive)
                    || name.endsWith(QLatin1String("_STANDAARD"), Qt::CaseInsensitive)))
                defaultColumn = i;
        } else if (name.compare(FDefaultField, Qt::CaseInsensitive) == 0) {
            defaultColumn = i;
        }
    }
    if (idColumn < 0 || defaultColumn < 0)
        return -1;
    for (const QVariantList& row : packet.Rows) {
        if (IsTicked(row.value(defaultColumn)) && !IsNull(row.value(idColumn)))
            return row.value(idColumn).toLongLong();
    }
    return -1;
}

// --- TQumoParamClientDataset ------------------------------------------------------------

TQumoParamClientDataset::TQumoParamClientDataset(const QString& paramType,
                                                 std::shared_ptr<TCustomQumoConnection> connection)
    : TQumoCachedClientDataSet(kParamProvider, std::move(connection))
{
    SetIDField(QStringLiteral("P_ID"));
    if (!paramType.isEmpty())
        SetParamType(paramType);
}

TQumoParamClientDataset::~TQumoParamClientDataset() = default;

QString TQumoParamClientDataset::ParamType()
{
    const TParam* param = LocalParams().FindParam(kParamTypeParam);
    return param ? param->AsString() : QString();
}

void TQumoParamClientDataset::SetParamType(const QString& type)
{
    // The same type on an open dataset keeps the rows. Otherwise the dataset is closed and stays
    // so; the lookup methods below open it when they are called.
    if (Active() && type == ParamType())
        return;
    Close();
    // Set without asking the server (there may be no session yet): the code
    // table's one parameter is known, and fetching keeps its value.
    if (TParam* param = LocalParams().FindParam(kParamTypeParam))
        param->SetValue(type);
    else
        LocalParams().CreateParam(TFieldType::ftString, kParamTypeParam)->SetValue(type);
}

qint64 TQumoParamClientDataset::IDFromCode(const QString& code)
{
    if (!Active())
        Open();
    const QVariant id = Lookup(QStringLiteral("P_CODE"), QVariant(code), QStringLiteral("P_ID"));
    // An unknown code gives -1. The two lookups by id below give an empty text instead.
    return IsNull(id) ? -1 : id.toLongLong();
}

QString TQumoParamClientDataset::CodeFromID(qint64 id)
{
    if (!Active())
        Open();
    return Lookup(QStringLiteral("P_ID"), QVariant(static_cast<qlonglong>(id)), QStringLiteral("P_CODE")).toString();
}

QString TQumoParamClientDataset::DescriptionFromID(qint64 id)
{
    if (!Active())
        Open();
    return Lookup(QStringLiteral("P_ID"), QVariant(static_cast<qlonglong>(id)), QStringLiteral("P_OMSCHRIJVING"))
        .toString();
}

void TQumoParamClientDataset::SetFilterDates(const QDate& begin, const QDate& end, const QDate& workDate)
{
    // A missing begin falls back on the work date and a missing end on the begin. With just a
    // begin of 1 March 2024 both ends become 01/03/2024, which asks for the codes valid on that
    // day. With neither begin nor work date the filter is removed, even if an end was given.
    const QDate van = begin.isValid() ? begin : workDate;
    const QDate tot = end.isValid() ? end : van;
    if (!van.isValid()) {
        ClearFilterDates();
        return;
    }
    const auto tekst = [](const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); };
    // A code must be valid over the whole period: it starts on or before the begin and ends on or
    // after the end. A code that covers just part of it is left out, and an empty date means no
    // limit on that side.
    SetFilter(QStringLiteral("((P_GELDIGVAN IS NULL) OR (P_GELDIGVAN <= '%1')) AND "
                             "((P_GELDIGTOT IS NULL) OR (P_GELDIGTOT >= '%2'))")
                  .arg(tekst(van), tekst(tot)));
    SetFiltered(true);
}

void TQumoParamClientDataset::ClearFilterDates()
{
    SetFiltered(false);
    SetFilter(QString());
}

namespace Qumoclientdataset {

// One set of counters for the whole process, created at the first call. The reference lets DoApply
// and InternalOpen add to it directly.
TTransferStats& TransferStats()
{
    static TTransferStats stats;
    return stats;
}

// This switch and the ones below are returned by reference, so a program sets one by assigning to
// the call, as in ConfirmInsert() = true, and the setting holds for the whole process.
bool& ShowParamFieldsID()
{
    static bool show = false;
    return show;
}

bool& DisableParamFields()
{
    static bool disable = false;
    return disable;
}

bool& ConfirmDeletion()
{
    static bool confirm = true;
    return confirm;
}

bool& ConfirmInsert()
{
    static bool confirm = false;
    return confirm;
}

// The global switch goes first: when it is off, no dataset asks. When it is on, a
// TQumoClientDataSet decides for itself, and another kind of dataset, or none, gives true.
bool AskDeleteConfirmation(const TDataSet* dataSet)
{
    if (!ConfirmDeletion())
        return false;
    const auto* cds = dynamic_cast<const TQumoClientDataSet*>(dataSet);
    return !cds || cds->ConfirmDelete();
}

} // namespace Qumoclientdataset
