/*
 * Gives a database screen its behaviour: record actions, links to the rows and screens around it,
 * reports, rights, default values for new rows and the save question on closing. Most of it works
 * on MainDataSet(), the dataset behind the source given to SetMainDataSource. Events of that
 * source come in through one watcher, which refreshes the actions and the status text; accepted
 * changes come in through MainDataSetApplied, which passes them to the screens this one was opened
 * from. Record actions run inside RunUserAction, so the code in them refuses by raising an error.
 * SetMasterKey must come before SetMasterBrowser, which links the datasets registered by then.
 */
#include "widgets/Qumodbform.h"

#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoshortcuts.h"
#include "widgets/Screendata.h"
#include "widgets/Qumostatus.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"
#include "comn/Cliconf.h"
#include "widgets/Dbgrid.h"
#include "rtl/Named.h"
#include "Sluitvraag.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QSet>
#include <QToolBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One resolver serves all screens of the program. As a static inside the function it is built at
// the first call, so setting it during static initialisation works in any order. It is empty until
// SetRightsResolver fills it.
std::function<int(const TQumoDBForm& form)>& RightsResolver()
{
    static std::function<int(const TQumoDBForm& form)> resolver;
    return resolver;
}

// A null dataset counts as not editing, so callers pass MainDataSet() without testing it first.
bool IsEditing(const TDataSet* dataSet)
{
    return dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert);
}

} // namespace

// What the screen owns of its data, and what follows it.
struct TQumoDBForm::TOwned
{
    // Which datasets follow the master browser, each with its master fields as "field" or
    // "parameter=field", separated by ";". DoSetMasterBrowser links by this list, and
    // HandInsertedIDToMaster reads the field names back from it.
    QList<std::pair<TQumoClientDataSet*, QString>> MasterKeys;
    // The main source's events, for the record actions.
    TDataSourceWatch MainWatch;
    // The main dataset tells the screen of accepted changes. The dataset
    // may go before the screen (a screen's member) or after it, so the
    // screen never unregisters: its handler checks that the screen still
    // lives.
    TQumoClientDataSet* AppliedDataSet = nullptr;
    // The applied handler holds a weak pointer to this. It expires when the screen's TOwned goes,
    // and that tells the handler not to touch the screen any more.
    std::shared_ptr<bool> Alive = std::make_shared<bool>(true);
    // Stays empty until RecordActions is first asked for them; until then UpdateRecordActions has
    // nothing to do.
    QList<QAction*> Actions;
    // Also tells SetStatusFields that the focus handler is already connected.
    QMetaObject::Connection StatusFocus;
    // The dataset pointer serves only as a key to compare with. SetRecordDescriptionEvent keeps at
    // most one entry per dataset.
    QList<std::pair<const TDataSet*, TRecordDescriptionEvent>> RecordDescriptions;
    // The main dataset's row is a new one (it went into insert, not into
    // edit, since its last accepted change).
    bool Inserting = false;

    // The handler reads these members through the screen, so it is taken away before they are
    // destroyed.
    ~TOwned() { MainWatch.OnEvent = nullptr; }
};

TQumoDBForm::TQumoDBForm(QWidget* parent)
    : TQumoForm(parent)
    , FOwned(std::make_unique<TOwned>())
{
    // Hooked up before there is a source, so SetMainDataSource only has to point the watcher at
    // one.
    FOwned->MainWatch.OnEvent = [this](TDataEvent event, TField*) {
        if (event == deUpdateState)
            if (TDataSet* dataSet = MainDataSet()) {
                // Only insert and edit move the flag. Going back to browsing after a post leaves
                // it as it was, so MainDataSetApplied can still tell that the accepted row was a
                // new one.
                if (dataSet->State() == dsInsert)
                    FOwned->Inserting = true;
                else if (dataSet->State() == dsEdit)
                    FOwned->Inserting = false;
            }
        // Scrolling and changed rows count as well as state changes, because an action depends on
        // there being a row, and the OnCanEdit, OnCanInsert and OnCanDelete handlers may look at
        // the row itself.
        if (event == deUpdateState || event == deDataSetChange || event == deDataSetScroll
            || event == deRecordChange || event == deFieldChange)
            UpdateRecordActions();
        // Only the screen that has the focus writes the status text; otherwise a screen in the
        // background whose rows move would overwrite it.
        if ((event == deDataSetChange || event == deDataSetScroll) && HasStatusFocus())
            Qumostatus::ShowStatus(StatusText());
    };
}

// False for a screen without status fields, whatever has the focus, so such a screen leaves the
// status text alone.
bool TQumoDBForm::HasStatusFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return !FStatusFields.isEmpty() && focus != nullptr && (focus == this || isAncestorOf(focus));
}

// A later call replaces the fields and keeps the one focus connection. The new choice shows at the
// next focus change or row event, not at once.
void TQumoDBForm::SetStatusFields(const QStringList& fields)
{
    FStatusFields = fields;
    if (FOwned->StatusFocus)
        return;
    // The screen that gets the focus shows its row.
    FOwned->StatusFocus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus that leaves the screen does not clear the text; it stays until something else is
        // shown.
        if (now != nullptr && (now == this || isAncestorOf(now)) && !FStatusFields.isEmpty())
            Qumostatus::ShowStatus(StatusText());
    });
}

// Joins the shown texts of the status fields with one space. Unknown fields and blank texts are
// left out, so the texts "12 ", "" and "Jan" give "12 Jan". Without an open dataset that has a row
// the result is empty.
QString TQumoDBForm::StatusText() const
{
    TDataSet* dataSet = MainDataSet();
    if (dataSet == nullptr || !dataSet->Active() || dataSet->IsEmpty())
        return QString();
    QStringList parts;
    for (const QString& name : FStatusFields)
        if (TField* field = dataSet->FindField(name))
            if (const QString text = field->DisplayText().trimmed(); !text.isEmpty())
                parts << text;
    return parts.join(QLatin1Char(' '));
}

// The screen base's own destructor: it does what screens need none for.
TQumoDBForm::~TQumoDBForm()
{
    // Nothing of the screen, its frames or its dialogs hears its data any
    // more while the rest of it goes (see Screendata.h).
    SilenceData();
    // The handler uses members of the screen, and those start to go as soon as this body ends.
    FOwned->MainWatch.OnEvent = nullptr;
}

// The focus handler goes first: focus moves while widgets are being destroyed, and the handler
// would then read the main dataset for its text.
void TQumoDBForm::SilenceData()
{
    if (FOwned->StatusFocus)
        disconnect(FOwned->StatusFocus);
    TQumoForm::SilenceData();
}

// Looked up again at each call, because the source may be given another dataset. Null is an
// ordinary answer that callers have to expect.
TDataSet* TQumoDBForm::MainDataSet() const
{
    return FMainDataSource ? FMainDataSource->DataSet() : nullptr;
}

// May be called again with another source, or with null. Handlers registered with earlier datasets
// stay there, and go silent because they compare their dataset with the present main one.
void TQumoDBForm::SetMainDataSource(TDataSource* source)
{
    FMainDataSource = source;
    FOwned->MainWatch.SetSource(source);
    auto* dataSet = source ? dynamic_cast<TQumoClientDataSet*>(source->DataSet()) : nullptr;
    // Setting the same dataset twice in a row must not register a second handler, or one apply
    // would run MainDataSetApplied twice.
    if (dataSet && dataSet != FOwned->AppliedDataSet) {
        FOwned->AppliedDataSet = dataSet;
        dataSet->AddAppliedNotification(
            [this, alive = std::weak_ptr<bool>(FOwned->Alive), dataSet](TQumoClientDataSet& applied) {
                // The test of alive has to come first: MainDataSet() reads the screen, which may
                // be gone by now.
                if (alive.expired() || &applied != dataSet || MainDataSet() != dataSet)
                    return;
                MainDataSetApplied();
            });
    }
    UpdateRecordActions();
}

// --- the screen's own data

void TQumoDBForm::DoConnectionChanged()
{
    TQumoForm::DoConnectionChanged();
}

// Only notes the link; the dataset gets its master source at the next SetMasterBrowser. With
// "LL_ID=LEERLING_ID" the left side is the dataset's parameter and the right side the master's
// field.
void TQumoDBForm::SetMasterKey(TQumoClientDataSet* dataSet, const QString& fields)
{
    FOwned->MasterKeys.append({dataSet, fields});
}

// Runs after the main dataset's changes were accepted. A new row's id goes to the list this screen
// hangs on, if FLastInsertIDToMaster asks for that, and the screens behind this one are told so
// that they can read their rows again.
void TQumoDBForm::MainDataSetApplied()
{
    // Read and cleared in one step, so that a later apply of the same row does not count as an
    // insert again.
    const bool inserted = std::exchange(FOwned->Inserting, false);
    if (auto* dataSet = dynamic_cast<TQumoClientDataSet*>(MainDataSet());
        inserted && FLastInsertIDToMaster && dataSet && dataSet->Active() && !dataSet->IsEmpty()
        && !dataSet->IDField().isEmpty() && dataSet->FindField(dataSet->IDField())) {
        // The id is read now and copied into the timer's function, because the dataset may stand
        // on another row by the time that runs. With this screen as the timer's context, nothing
        // runs once the screen is gone.
        const QVariant id = dataSet->FieldByName(dataSet->IDField())->Value();
        // After every other handler of this apply (rows of their own the
        // screen writes from the new row): moving the list moves this
        // screen's row too.
        if (!id.isNull())
            QTimer::singleShot(0, this, [this, id] { RunUserAction([this, &id] { HandInsertedIDToMaster(id); }); });
    }
    // Every screen this one was opened from, nearest first.
    QSet<const TQumoForm*> seen;
    // A screen that is not a TQumoDBForm is passed over, but the walk goes on behind it. The set
    // of seen screens ends a chain that loops.
    for (TQumoForm* form = GetMasterBrowserForm(); form && !seen.contains(form); form = form->GetMasterBrowserForm()) {
        seen.insert(form);
        if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form))
            dbForm->DetailApplied(*this);
    }
}

// Moves the master list to the row with this id, reading the list again if the row is not in it
// yet. The list is the main dataset's own master, or else the master browser source. A list that
// is closed or being edited is left where it is.
void TQumoDBForm::HandInsertedIDToMaster(const QVariant& id)
{
    auto* dataSet = dynamic_cast<TQumoClientDataSet*>(MainDataSet());
    TDataSource* master = dataSet ? dataSet->MasterSource() : nullptr;
    if (!master)
        master = FMasterSource;
    TDataSet* lijst = master ? master->DataSet() : nullptr;
    if (!dataSet || !lijst || !lijst->Active() || IsEditing(lijst))
        return;
    // The list's field that gives the id: the one the main dataset's key
    // parameter takes ("LL_ID", or "LL_ID=LEERLING_ID"), else the id field
    // of the same name.
    const QString idName = dataSet->IDField();
    // With id field "LL_ID", the pair "LL_ID=LEERLING_ID" gives parameter "LL_ID" and field
    // "LEERLING_ID". The pair "LL_ID" has no "=", so both sections give "LL_ID". Without a
    // matching pair the id's own name is used.
    QString field = idName;
    for (const auto& [linked, fields] : std::as_const(FOwned->MasterKeys)) {
        if (linked != dataSet)
            continue;
        for (const QString& pair : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString param = pair.section(QLatin1Char('='), 0, 0).trimmed();
            if (param.compare(idName, Qt::CaseInsensitive) == 0)
                field = pair.section(QLatin1Char('='), -1).trimmed();
        }
    }
    if (field.isEmpty() || !lijst->FindField(field))
        return;
    // A row that is already in the list costs no new read.
    if (lijst->Locate(field, id))
        return;
    // Only a list on a provider can be read again; one with changes of its
    // own keeps them.
    auto* rows = dynamic_cast<TQumoClientDataSet*>(lijst);
    if (!rows || rows->ProvName().isEmpty() || rows->ChangeCount() != 0)
        return;
    rows->Reopen();
    // The list may still lack the row after reading, for instance because its own query leaves it
    // out; the result is therefore not looked at.
    lijst->Locate(field, id);
}

// Chooses where to search. If the main dataset follows a list that has the search field, the list
// is searched and the main dataset follows its row; otherwise the main dataset itself. The dataset
// returned need not have the field, which SearchRecord checks.
TDataSet* TQumoDBForm::SearchDataSet() const
{
    const QString field = SearchField();
    TDataSet* dataSet = MainDataSet();
    if (field.isEmpty() || !dataSet)
        return nullptr;
    if (TDataSource* master = dataSet->MasterSource())
        if (TDataSet* lijst = master->DataSet(); lijst && lijst->FindField(field))
            return lijst;
    return dataSet;
}

// Moves to the first row that matches the text. False means not found as well as not searched: no
// dataset, empty text, unknown field or a row in edit. Both the searched list and the main dataset
// are tested for editing, since moving the list moves the main rows.
bool TQumoDBForm::SearchRecord(const QString& text)
{
    TDataSet* dataSet = SearchDataSet();
    const QString field = SearchField();
    // A row being edited stays where it is.
    if (!dataSet || !dataSet->Active() || text.isEmpty() || !dataSet->FindField(field) || IsEditing(dataSet)
        || IsEditing(MainDataSet()))
        return false;
    const TField* f = dataSet->FieldByName(field);
    // Text fields match on their beginning without regard to case, so "jan" finds "Janssens".
    // Other types need the whole value: "12" does not find 120.
    if (f->DataType() == TFieldType::ftString || f->DataType() == TFieldType::ftMemo)
        return dataSet->Locate(field, text, loCaseInsensitive | loPartialKey);
    return dataSet->Locate(field, text);
}

QLineEdit* TQumoDBForm::CreateSearchEdit(const QString& objectName)
{
    auto* edit = Named<QLineEdit>(objectName, this);
    edit->setPlaceholderText(QStringLiteral("Zoeken"));
    edit->setClearButtonEnabled(true);
    // textEdited comes only from the user's typing, not from setText, so code that fills the box
    // does not move the rows. The search runs at each change, and an emptied box leaves the row
    // where it is.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        RunUserAction([this, &text] { SearchRecord(text.trimmed()); });
    });
    return edit;
}

// Reads the rows again after a screen opened from this one had changes accepted. It does so only
// when nothing can get lost: not during an edit, and not while there are changes still to be
// applied.
void TQumoDBForm::DetailApplied(TQumoDBForm& detail)
{
    Q_UNUSED(detail);
    auto* dataSet = dynamic_cast<TQumoClientDataSet*>(MainDataSet());
    if (dataSet && dataSet->Active() && !IsEditing(dataSet) && dataSet->ChangeCount() == 0)
        dataSet->Reopen();
}

// --- record actions

bool TQumoDBForm::InsertRecord()
{
    // The rights are tested here as well as in UpdateRecordActions, because this method can be
    // called without going through the action.
    return RunUserAction([this] {
        TDataSet* dataSet = MainDataSet();
        if (!dataSet || !CanInsert())
            Qumoutils::RaiseClientError(QStringLiteral("U heeft geen rechten om hier toe te voegen."));
        // Defaults come after Append and go only into fields that are still null, so a value the
        // new row already got stays. Names the dataset does not have and read-only fields are
        // passed over.
        dataSet->Append();
        // The user's default values for new rows.
        for (const auto& [name, value] : DefaultValues())
            if (TField* field = dataSet->FindField(name); field && !field->ReadOnly() && field->IsNull())
                field->SetAsString(value);
    });
}

bool TQumoDBForm::EditRecord()
{
    return RunUserAction([this] {
        TDataSet* dataSet = MainDataSet();
        if (!dataSet || !CanEdit())
            Qumoutils::RaiseClientError(QStringLiteral("U heeft geen rechten om hier te wijzigen."));
        dataSet->Edit();
    });
}

// Returns whether a row was really deleted, not whether the action ran. No rights, no row, an
// answer other than Yes and an error in Delete all give false.
bool TQumoDBForm::DeleteRecord()
{
    bool deleted = false;
    RunUserAction([this, &deleted] {
        TDataSet* dataSet = MainDataSet();
        if (!dataSet || !CanDelete())
            Qumoutils::RaiseClientError(QStringLiteral("U heeft geen rechten om hier te verwijderen."));
        if (!dataSet->Active() || dataSet->IsEmpty())
            return;
        if (!ConfirmDelete(*dataSet))
            return;
        dataSet->Delete();
        deleted = true;
    });
    return deleted;
}

// True without a question when the dataset asks for no confirmation. Otherwise only Yes counts, so
// closing the box keeps the row.
bool TQumoDBForm::ConfirmDelete(TDataSet& dataSet)
{
    if (!Qumoclientdataset::AskDeleteConfirmation(&dataSet))
        return true;
    return Qumodlg::MessageDlg(WithDescription(QStringLiteral("Wil je dit record verwijderen?"), dataSet),
                               mtConfirmation, mbYesNo)
           == mrYes;
}

// --- record descriptions

void TQumoDBForm::SetRecordDescriptionEvent(const TDataSet* dataSet, TRecordDescriptionEvent event)
{
    // The old handler is removed first, so a dataset never has two, and an empty event simply
    // takes the description away.
    auto& events = FOwned->RecordDescriptions;
    events.erase(std::remove_if(events.begin(), events.end(), [dataSet](const auto& e) { return e.first == dataSet; }),
                 events.end());
    if (event)
        events.append({dataSet, std::move(event)});
}

QString TQumoDBForm::RecordDescription(TDataSet& dataSet) const
{
    if (!dataSet.Active() || dataSet.IsEmpty())
        return QString();
    for (const auto& [owner, event] : std::as_const(FOwned->RecordDescriptions))
        if (owner == &dataSet)
            return event(dataSet);
    return QString();
}

// Puts the description on a line of its own below the text. Without a row or a handler for the
// dataset the text comes back unchanged.
QString TQumoDBForm::WithDescription(const QString& text, TDataSet& dataSet) const
{
    const QString description = RecordDescription(dataSet);
    return description.isEmpty() ? text : text + QStringLiteral("\r\n") + description;
}

// Does nothing when no row is being edited or there is no main dataset; IsEditing covers both.
bool TQumoDBForm::PostRecord()
{
    return RunUserAction([this] {
        TDataSet* dataSet = MainDataSet();
        if (IsEditing(dataSet))
            dataSet->Post();
    });
}

bool TQumoDBForm::CancelRecord()
{
    return RunUserAction([this] {
        TDataSet* dataSet = MainDataSet();
        if (IsEditing(dataSet))
            dataSet->Cancel();
    });
}

// The bar shows the same QAction objects that RecordActions returns, so one UpdateRecordActions
// sets the buttons everywhere they are used.
QToolBar* TQumoDBForm::CreateRecordToolBar(const QString& objectName)
{
    auto* tools = Named<QToolBar>(objectName, this);
    tools->addActions(RecordActions());
    return tools;
}

// Builds the actions at the first call and returns the same ones afterwards. The object names are
// the link to UpdateRecordActions and RecordAction, so a name has to change in all those places
// together.
QList<QAction*> TQumoDBForm::RecordActions()
{
    if (FOwned->Actions.isEmpty()) {
        const auto add = [this](const char* name, const QString& text, std::function<void()> run) {
            auto* action = Named<QAction>(QString::fromLatin1(name), text, this);
            connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
            FOwned->Actions.append(action);
        };
        add("ANieuw", QStringLiteral("&Nieuw"), [this] { InsertRecord(); });
        add("AWijzigen", QStringLiteral("&Wijzigen"), [this] { EditRecord(); });
        add("AVerwijderen", QStringLiteral("&Verwijderen"), [this] { DeleteRecord(); });
        add("ABewaren", QStringLiteral("&Bewaren"), [this] { PostRecord(); });
        add("AAnnuleren", QStringLiteral("&Annuleren"), [this] { CancelRecord(); });
        add("AVernieuwen", QStringLiteral("Ver&nieuwen"), [this] {
            RunUserAction([this] {
                if (auto* dataSet = dynamic_cast<TQumoClientDataSet*>(MainDataSet()); dataSet && dataSet->Active())
                    dataSet->Reopen();
            });
        });
        add("AAfdrukken", QStringLiteral("Af&drukken"), [this] { RunUserAction([this] { Preview(); }); });
        for (QAction* action : FOwned->Actions)
            if (action->objectName() == QLatin1String("AVernieuwen"))
                action->setShortcut(Qumoshortcuts::RefreshShortCut());
    }
    // Newly made actions get their state here, as no dataset event may follow for a while.
    UpdateRecordActions();
    return FOwned->Actions;
}

// Makes the actions if needed, so it works before a toolbar exists. The name must match in case;
// an unknown one gives null.
QAction* TQumoDBForm::RecordAction(const QString& objectName)
{
    for (QAction* action : RecordActions())
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

// Sets each action by the dataset's state and the rights. During an edit Bewaren and Annuleren are
// on, while Nieuw, Wijzigen, Verwijderen and Vernieuwen are off; Afdrukken depends only on an open
// dataset and the right to read.
void TQumoDBForm::UpdateRecordActions()
{
    if (FOwned->Actions.isEmpty())
        return;
    const TDataSet* dataSet = MainDataSet();
    const bool active = dataSet && dataSet->Active();
    const bool editing = IsEditing(dataSet);
    const bool hasRow = active && !dataSet->IsEmpty();
    for (QAction* action : std::as_const(FOwned->Actions)) {
        const QString name = action->objectName();
        // An action whose name is not in the list below stays off.
        bool enabled = false;
        if (name == QLatin1String("ANieuw"))
            enabled = active && !editing && CanInsert();
        else if (name == QLatin1String("AWijzigen"))
            enabled = hasRow && !editing && CanEdit();
        else if (name == QLatin1String("AVerwijderen"))
            enabled = hasRow && !editing && CanDelete();
        else if (name == QLatin1String("ABewaren") || name == QLatin1String("AAnnuleren"))
            enabled = editing;
        else if (name == QLatin1String("AVernieuwen"))
            enabled = active && !editing;
        else if (name == QLatin1String("AAfdrukken"))
            enabled = active && (RightsMask() & RightRead);
        action->setEnabled(enabled);
    }
}

// --- master browser

void TQumoDBForm::SetMasterBrowser(TDataSource* master)
{
    // Stored before the linking, so that an OnSetMasterBrowser handler that searches through the
    // master browsers already finds the new source.
    FMasterSource = master;
    DoSetMasterBrowser(master);
}

// Links each registered dataset to the master, or unlinks it when there is no master or none in
// its chain has the field.
void TQumoDBForm::DoSetMasterBrowser(TDataSource* master)
{
    for (const auto& [dataSet, fields] : std::as_const(FOwned->MasterKeys)) {
        // The source among the master and its own masters that has the
        // first master field.
        QString firstField = fields.section(QLatin1Char(';'), 0, 0);
        // From "LL_ID=LEERLING_ID;JAAR" the first section is "LL_ID=LEERLING_ID", and the part
        // after "=" is "LEERLING_ID", the field to look for in the master. Only this first field
        // decides which source is taken.
        firstField = firstField.section(QLatin1Char('='), -1);
        TDataSource* source = master ? FindDataSourceWithField(master, firstField.trimmed(), false) : nullptr;
        dataSet->SetMasterdataSource(source, source ? fields : QString());
        // Opened after the link is made, so that the first read already has its master. A dataset
        // that found no source is not opened here.
        if (source && !dataSet->Active())
            dataSet->Open();
    }
    if (OnSetMasterBrowser)
        OnSetMasterBrowser(*this, master);
}

// Keeps the rows in which some visible field shows the text, in any case and at any place: "jan"
// keeps "Marjan". Blank text removes the filter and its handler.
void TQumoDBForm::QuickFilter(TDataSet& dataSet, const QString& text)
{
    const QString gezocht = text.trimmed();
    if (gezocht.isEmpty()) {
        dataSet.OnFilterRecord = nullptr;
        dataSet.SetFiltered(false);
        return;
    }
    // The text is captured by value, because the handler goes on being called after this method
    // has returned.
    dataSet.OnFilterRecord = [gezocht](TDataSet& rijen, bool& accept) {
        accept = false;
        for (int i = 0; i < rijen.FieldCount() && !accept; ++i) {
            const TField* field = rijen.Fields(i);
            accept = field->Visible() && field->DisplayText().contains(gezocht, Qt::CaseInsensitive);
        }
    };
    // With filtering already on, the rows have to be tested again by the new handler. When it is
    // off, switching it on comes after the handler is in place.
    if (dataSet.Filtered())
        dataSet.RefreshFilter();
    else
        dataSet.SetFiltered(true);
}

// Goes from the source to the master of its dataset, and so on, and gives the nearest source whose
// dataset has the field; that can be the given one. A source without a dataset ends the search.
TDataSource* TQumoDBForm::FindDataSourceInChain(TDataSource* source, const QString& fieldName)
{
    // A chain that loops back (a master set on its own detail by mistake)
    // must not hang the search.
    QSet<const TDataSource*> seen;
    for (TDataSource* s = source; s && !seen.contains(s);) {
        seen.insert(s);
        TDataSet* dataSet = s->DataSet();
        if (!dataSet)
            return nullptr;
        if (dataSet->FindField(fieldName))
            return s;
        s = dataSet->MasterSource();
    }
    return nullptr;
}

// Tries the given source and its masters first. Only when those lack the field, and the caller
// allows it, does the search go on through the master browser sources of this screen and the
// screens behind it. A null source goes straight to that second part.
TDataSource* TQumoDBForm::FindDataSourceWithField(TDataSource* source, const QString& fieldName,
                                                  bool throughMasterBrowsers) const
{
    if (TDataSource* found = FindDataSourceInChain(source, fieldName))
        return found;
    if (!throughMasterBrowsers)
        return nullptr;
    // Each screen's master browser source, from this screen back along the
    // screens each was opened from.
    QSet<const TQumoForm*> seen;
    for (const TQumoForm* form = this; form && !seen.contains(form); form = form->GetMasterBrowserForm()) {
        seen.insert(form);
        if (const auto* dbForm = dynamic_cast<const TQumoDBForm*>(form))
            if (TDataSource* found = FindDataSourceInChain(dbForm->FMasterSource, fieldName))
                return found;
    }
    return nullptr;
}

// --- links

void TQumoDBForm::AddFormLink(const QString& name, const QString& caption, const QString& formClassName,
                              bool isDefault)
{
    // FormLinkByName, OfferedFormLinks and DefaultFormLink return pointers into this list. Adding
    // a link can move its contents, so such a pointer must not be kept across a call of this.
    FFormLinks.append(TQumoFormLink{name, caption, formClassName, isDefault});
}

// A link left out here as Hidden can still be opened by name through OpenFormLink.
QList<const TQumoFormLink*> TQumoDBForm::OfferedFormLinks() const
{
    QList<const TQumoFormLink*> links;
    for (const TQumoFormLink& link : FFormLinks)
        if (IsLinkVisible(link) && !link.Hidden)
            links.append(&link);
    return links;
}

// Names compare without regard to case, and the first match wins.
const TQumoFormLink* TQumoDBForm::FormLinkByName(const QString& name) const
{
    for (const TQumoFormLink& link : FFormLinks)
        if (link.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &link;
    return nullptr;
}

TQumoFormLink* TQumoDBForm::FindFormLink(const QString& name)
{
    for (TQumoFormLink& link : FFormLinks)
        if (link.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &link;
    return nullptr;
}

QString TQumoDBForm::DefaultLink() const
{
    const TQumoFormLink* link = DefaultFormLink();
    return link ? link->Name : QString();
}

void TQumoDBForm::SetDefaultLink(const QString& name)
{
    // Tested before anything is changed, so an unknown name leaves the present default as it was.
    if (!FindFormLink(name))
        Qumoutils::RaiseClientError(QStringLiteral("Koppeling %s bestaat niet"), {name});
    for (TQumoFormLink& link : FFormLinks)
        link.IsDefault = link.Name.compare(name, Qt::CaseInsensitive) == 0;
}

// Without a marked link the first one is the default, so the result is null only when there are no
// links.
const TQumoFormLink* TQumoDBForm::DefaultFormLink() const
{
    for (const TQumoFormLink& link : FFormLinks)
        if (link.IsDefault)
            return &link;
    return FFormLinks.isEmpty() ? nullptr : &FFormLinks.first();
}

// A link is of use only when its screen class is registered with the form manager.
bool TQumoDBForm::IsLinkVisible(const TQumoFormLink& link)
{
    return link.Available && FormManager().FindFormDef(link.FormClassName) != nullptr;
}

// Opens the linked screen, with the values of FFieldsToParams put into the parameters of the same
// name in its datasets. The new screen gets this one's rights, and is shown only after the
// parameters are set and DoCreateLinkForm has run. The result is null when a modal screen no
// longer exists after closing.
TQumoForm* TQumoDBForm::OpenFormLink(const QString& name)
{
    const TQumoFormLink* link = FormLinkByName(name);
    if (!link)
        Qumoutils::RaiseClientError(QStringLiteral("Koppeling %s bestaat niet"), {name});
    if (!link->Available)
        Qumoutils::RaiseClientError(QStringLiteral("Koppeling %s is niet beschikbaar"), {link->Caption});
    // The values first: opening the screen may move this screen's rows.
    QList<std::pair<QString, QVariant>> params;
    // Fields that are not found, or whose dataset is closed, are left out, so the new screen's
    // parameters of that name keep their own value.
    for (const QString& fieldName : FFieldsToParams)
        if (TDataSource* source = FindDataSourceWithField(FMainDataSource, fieldName))
            if (TDataSet* ds = source->DataSet(); ds && ds->Active())
                params.append({fieldName, ds->FieldByName(fieldName)->Value()});
    // A copy, because the handlers called below get this screen and may change its links, while
    // link points into that list.
    const TQumoFormLink opened = *link;
    const bool readOnly = opened.ReadOnly;
    DoBeforeCreateLinkForm(opened);
    // A snapshot belongs to no screen and follows no rows; it works on this
    // screen's connection.
    TQumoForm* form = opened.Snapshot
                          ? FormManager().CreateForm(nullptr, opened.FormClassName, nullptr, FindOwnConnection())
                          : Mgrdock::NewQumoForm(this, opened.FormClassName,
                                                 opened.MasterSource ? opened.MasterSource : FMainDataSource);
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form)) {
        // Fixes the new screen's rights to those of this one, so going through a link gives the
        // user no more than here.
        dbForm->CopySecurity(*this);
        if (readOnly)
            dbForm->SetReadOnly(true);
        for (TQumoClientDataSet* cds : dbForm->ClientDataSets()) {
            bool changed = false;
            for (const auto& [param, value] : params)
                if (TParam* p = cds->FindParam(param)) {
                    p->SetValue(value);
                    changed = true;
                }
            // Once per dataset, after all its parameters are set: three new values cost one read,
            // not three. A closed dataset is left closed.
            if (changed && cds->Active())
                cds->Reopen();
        }
    }
    DoCreateLinkForm(*form, opened);
    if (opened.Modal) {
        // The screen may be destroyed while it is shown modally. The QPointer then turns null,
        // where a plain pointer would be left dangling.
        QPointer<TQumoForm> shown(form);
        form->ShowModal();
        return shown.data();
    }
    Mgrdock::ShowQumoForm(*form);
    return form;
}

void TQumoDBForm::DoBeforeCreateLinkForm(const TQumoFormLink& link)
{
    if (OnBeforeCreateLinkForm)
        OnBeforeCreateLinkForm(*this, link);
}

void TQumoDBForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    if (OnCreateLinkForm)
        OnCreateLinkForm(*this, form, link);
}

// Gives null when there is no link or it cannot be shown, where OpenFormLink raises an error for
// an unknown or unavailable one.
TQumoForm* TQumoDBForm::OpenDefaultFormLink()
{
    const TQumoFormLink* link = DefaultFormLink();
    return link && IsLinkVisible(*link) ? OpenFormLink(link->Name) : nullptr;
}

// --- reports

void TQumoDBForm::AddReportDef(const QString& name, const QString& fileName, bool isDefault)
{
    FReportDefs.append(TQumoReportDef{name, fileName, isDefault});
}

void TQumoDBForm::AddUnlistedReportDef(const QString& name, const QString& fileName)
{
    // An unlisted report is never the default, but GetReportFileName still finds it by name.
    FReportDefs.append(TQumoReportDef{name, fileName, false, false});
}

void TQumoDBForm::SetReportListed(const QString& name, bool listed)
{
    for (TQumoReportDef& def : FReportDefs)
        if (def.Name.compare(name, Qt::CaseInsensitive) == 0)
            def.Listed = listed;
}

// A listed report marked as default goes first, then the first listed one. A mark on an unlisted
// report does not count.
const TQumoReportDef* TQumoDBForm::DefaultReportDef() const
{
    for (const TQumoReportDef& def : FReportDefs)
        if (def.IsDefault && def.Listed)
            return &def;
    for (const TQumoReportDef& def : FReportDefs)
        if (def.Listed)
            return &def;
    return nullptr;
}

// An empty name stands for the default report. A name without a definition here is left to the
// base screen.
QString TQumoDBForm::GetReportFileName(const QString& reportName)
{
    QString name = reportName;
    if (name.isEmpty())
        if (const TQumoReportDef* def = DefaultReportDef())
            name = def->Name;
    for (const TQumoReportDef& def : FReportDefs) {
        if (def.Name.compare(name, Qt::CaseInsensitive) == 0) {
            // A copy, so that what the handler makes of the name holds for this call and does not
            // stay in the definition.
            QString fileName = def.FileName;
            if (OnGetReportFileName)
                OnGetReportFileName(*this, fileName);
            return WithShippedReport(fileName);
        }
    }
    return TQumoForm::GetReportFileName(name);
}

bool TQumoDBForm::DoBeforePrint(const QString& reportName)
{
    // A row in edit is saved before printing. SaveChanges raises an error when that fails, and the
    // printing then does not go on.
    if (FSaveOnPrint && IsEditing(MainDataSet()))
        SaveChanges();
    return TQumoForm::DoBeforePrint(reportName);
}

// --- rights

QString TQumoDBForm::RightsKey() const
{
    // Screens without a key of their own share the rights of their class.
    return FRightsKey.isEmpty() ? ClassName() : FRightsKey;
}

// A fixed mask of zero or more goes first, then the program's resolver. Without either, an
// administrator gets all rights and others, also when there is no connection, only the right to
// read. This runs at each update of the actions, so a resolver should be quick.
int TQumoDBForm::RightsMask() const
{
    if (FRightsMask >= 0)
        return FRightsMask;
    if (RightsResolver())
        return RightsResolver()(*this);
    const auto connection = FindConnection();
    return connection && connection->IsAdministrator() ? RightsAll : RightRead;
}

// Replaces the resolver for all screens; an empty one brings back the rule by administrator.
// Screens already open show the effect at their next UpdateRecordActions.
void TQumoDBForm::SetRightsResolver(std::function<int(const TQumoDBForm& form)> resolver)
{
    RightsResolver() = std::move(resolver);
}

// The handler is asked last and can only refuse: it cannot give a right the mask lacks or lift
// read-only. CanInsert and CanDelete work the same way.
bool TQumoDBForm::CanEdit() const
{
    return !FReadOnly && (RightsMask() & RightEdit) && (!OnCanEdit || OnCanEdit(const_cast<TQumoDBForm&>(*this)));
}

bool TQumoDBForm::CanInsert() const
{
    return !FReadOnly && (RightsMask() & RightInsert)
        && (!OnCanInsert || OnCanInsert(const_cast<TQumoDBForm&>(*this)));
}

bool TQumoDBForm::CanDelete() const
{
    return !FReadOnly && (RightsMask() & RightDelete)
        && (!OnCanDelete || OnCanDelete(const_cast<TQumoDBForm&>(*this)));
}

// Passes the value on to the main dataset as well, so false also lifts read-only there.
void TQumoDBForm::SetReadOnly(bool value)
{
    FReadOnly = value;
    if (TDataSet* dataSet = MainDataSet())
        dataSet->SetReadOnly(value);
    UpdateRecordActions();
}

// Takes the outcome of RightsMask(), not the field, so this screen keeps that mask even if the
// resolver would answer differently later. Read-only is only ever added; a screen that already has
// it keeps it.
void TQumoDBForm::CopySecurity(const TQumoDBForm& source)
{
    FRightsMask = source.RightsMask();
    if (source.ReadOnly())
        SetReadOnly(true);
}

// Searches past this screen too, through the master browsers of the screens behind it.
TDataSet* TQumoDBForm::GetDatasetForParam(const QString& paramName)
{
    TDataSource* source = FindDataSourceWithField(FMainDataSource, paramName, true);
    return source ? source->DataSet() : nullptr;
}

// --- settings

void TQumoDBForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoForm::DoRestoreQumoFormSettings(ini, section);
    RestoreGridSettings(ini, section);
}

void TQumoDBForm::RestoreGridSettings(TCustomIniFile& ini, const QString& section)
{
    if (OnRestoreGridSettings)
        OnRestoreGridSettings(*this, ini, section);
}

// --- closing

bool TQumoDBForm::HasPendingChanges() const
{
    // Two kinds of change count: a row in edit that was really modified, and posted rows not yet
    // applied. A new row in which nothing was filled in is therefore no reason to ask.
    const TDataSet* dataSet = MainDataSet();
    if (!dataSet || !dataSet->Active())
        return false;
    if (IsEditing(dataSet) && dataSet->Modified())
        return true;
    return dataSet->ChangeCount() > 0;
}

// Without pending changes the answer is discard, and the user gets no question.
TCloseQueryResult TQumoDBForm::CloseQuery()
{
    if (!HasPendingChanges())
        return TCloseQueryResult::cqDiscard;
    QString question = QStringLiteral("De gegevens werden gewijzigd. Wijzigingen bewaren?");
    // The description is added only during an edit, when the current row is the one in question;
    // posted changes may be in other rows.
    if (TDataSet* dataSet = MainDataSet(); IsEditing(dataSet))
        question = WithDescription(question, *dataSet);
    return Sluitvraag::Antwoord(Qumodlg::MessageDlg(question, mtConfirmation, mbYesNoCancel));
}

// Posts the row in edit first, so that its change is among those applied. An apply with errors
// raises the first one's message, or a general text when there is none, so the caller does not go
// on as if the rows were saved.
void TQumoDBForm::SaveChanges()
{
    TDataSet* dataSet = MainDataSet();
    if (!dataSet || !dataSet->Active())
        return;
    auto* clientDataSet = dynamic_cast<TQumoClientDataSet*>(dataSet);
    if (IsEditing(dataSet)) {
        if (clientDataSet)
            clientDataSet->Post();
        else
            dataSet->Post();
    }
    if (clientDataSet && clientDataSet->ChangeCount() > 0 && clientDataSet->ApplyUpdates(0) > 0) {
        const auto& errors = clientDataSet->LastApplyErrors();
        Qumoutils::RaiseClientError(errors.isEmpty() ? QStringLiteral("De wijzigingen konden niet bewaard worden")
                                                     : errors.first().Message);
    }
}

// The row in edit is cancelled first, then the posted changes that were not applied.
void TQumoDBForm::DiscardChanges()
{
    TDataSet* dataSet = MainDataSet();
    if (!dataSet || !dataSet->Active())
        return;
    if (IsEditing(dataSet))
        dataSet->Cancel();
    if (dataSet->ChangeCount() > 0)
        dataSet->CancelUpdates();
}

// --- what the main window asks

bool TQumoDBForm::AllowsPrint() const
{
    const TDataSet* main = MainDataSet();
    // A screen without reports of its own can still print as long as its dataset is open.
    return !FReportDefs.isEmpty() || (main && main->Active());
}

QString TQumoDBForm::DefaultReportName() const
{
    const TQumoReportDef* def = DefaultReportDef();
    return def ? def->Name : QString();
}

bool TQumoDBForm::AllowsDefaultValues() const
{
    const TDataSet* main = MainDataSet();
    return main && main->Active() && CanInsert();
}

// --- default values of new rows

namespace {
// A section apart from the screen's other settings, so that SetDefaultValues can erase it whole. A
// section "Lijst" gives "Lijst.Standaardwaarden".
QString DefaultsSection(const TQumoDBForm& form)
{
    return form.SettingsSection() + QStringLiteral(".Standaardwaarden");
}
} // namespace

// Finds the field the user is in by going up from the focused widget to the screen, because the
// focus may be in an inner part of an editor. A grid gives the field of its current column,
// another widget the one named in its QumoDataField property. Empty when neither leads to a field
// of the main dataset.
QString TQumoDBForm::CurrentFieldName() const
{
    TDataSet* main = MainDataSet();
    if (!main)
        return {};
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        if (auto* grid = dynamic_cast<TQumoDBgrid*>(w)) {
            if (grid->DataSet() == main && grid->currentIndex().isValid())
                if (TField* field = grid->Model().ColumnField(grid->currentIndex().column()))
                    return field->FieldName();
            // A grid ends the search even without a result, so the widgets around it do not supply
            // a field that is not the user's column.
            break;
        }
        const QString name = w->property("QumoDataField").toString();
        if (!name.isEmpty() && main->FindField(name))
            return name;
    }
    return {};
}

// Reads the settings at the first call and answers from memory after that.
QList<std::pair<QString, QString>> TQumoDBForm::DefaultValues() const
{
    if (!FDefaultsLoaded) {
        auto* self = const_cast<TQumoDBForm*>(this);
        // Set before reading, so that a missing or failing settings file is not tried again for
        // each new row.
        self->FDefaultsLoaded = true;
        // Without a settings file (a tool that never named itself) there
        // are no defaults.
        std::unique_ptr<TMemIniFile> ini;
        try {
            ini = Cliconf::CreateIniFile(QString(), false);
        } catch (const std::exception&) {
            ini.reset();
        }
        if (ini) {
            const QString section = DefaultsSection(*this);
            TStringList keys;
            ini->ReadSection(section, keys);
            for (int i = 0; i < keys.Count(); ++i)
                self->FDefaultValues.append({keys.Strings(i), ini->ReadString(section, keys.Strings(i), QString())});
        }
    }
    return FDefaultValues;
}

// Replaces the whole set, in memory and in the settings file. Callers that change one field
// therefore pass the other values along.
void TQumoDBForm::SetDefaultValues(const QList<std::pair<QString, QString>>& values)
{
    // Otherwise the next DefaultValues would still read the file and append its values to these.
    FDefaultsLoaded = true;
    FDefaultValues = values;
    if (const auto ini = Cliconf::CreateIniFile(QString(), false)) {
        const QString section = DefaultsSection(*this);
        // Erased first, so that fields no longer in the list disappear from the file.
        ini->EraseSection(section);
        for (const auto& [name, value] : values)
            ini->WriteString(section, name, value);
        ini->UpdateFile();
    }
}

// Makes the current row the model for new ones, replacing all earlier defaults. Null and read-only
// fields are left out.
void TQumoDBForm::SaveRecordDefault()
{
    auto* main = dynamic_cast<TQumoClientDataSet*>(MainDataSet());
    if (!main || !main->Active() || main->IsEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen record om als standaard te bewaren."));
    // Key fields are left out because a new row needs a key of its own. With keys "LL_ID;JAAR"
    // both names are skipped, and the id field too.
    QStringList skip = main->KeyFields().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    skip << main->IDField();
    QList<std::pair<QString, QString>> values;
    for (int i = 0; i < main->FieldCount(); ++i) {
        TField* field = main->Fields(i);
        if (field->IsNull() || skip.contains(field->FieldName(), Qt::CaseInsensitive) || field->ReadOnly())
            continue;
        values.append({field->FieldName(), field->AsString()});
    }
    SetDefaultValues(values);
}

// Stores the current row's value for the field the user is in and leaves the other defaults alone.
void TQumoDBForm::SaveFieldDefault()
{
    TDataSet* main = MainDataSet();
    const QString name = CurrentFieldName();
    if (!main || name.isEmpty() || main->IsEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Kies eerst het veld waarvan de waarde standaard wordt."));
    QList<std::pair<QString, QString>> values = DefaultValues();
    // The old value goes before the new one is added, so a field occurs once: NAAM=Jan and JAAR=1
    // with a new value 2 for JAAR become NAAM=Jan and JAAR=2.
    values.erase(std::remove_if(values.begin(), values.end(),
                                [&](const auto& v) { return v.first.compare(name, Qt::CaseInsensitive) == 0; }),
                 values.end());
    values.append({name, main->FieldByName(name)->AsString()});
    SetDefaultValues(values);
}

void TQumoDBForm::ClearRecordDefault()
{
    // An empty list clears the values in memory and erases their section in the file.
    SetDefaultValues({});
}

// Needs no current row, only a field to take the default from. A field that had no default leaves
// the list as it was.
void TQumoDBForm::ClearFieldDefault()
{
    const QString name = CurrentFieldName();
    if (name.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Kies eerst het veld waarvan de standaardwaarde vervalt."));
    QList<std::pair<QString, QString>> values = DefaultValues();
    values.erase(std::remove_if(values.begin(), values.end(),
                                [&](const auto& v) { return v.first.compare(name, Qt::CaseInsensitive) == 0; }),
                 values.end());
    SetDefaultValues(values);
}
