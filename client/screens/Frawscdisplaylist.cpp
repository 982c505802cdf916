/*
 * Lists logged webservice calls in two trees that share the call objects owned by FList. Loading
 * empties both trees, refills FList and rebuilds the pages. The tree items carry raw pointers to
 * those objects in their data roles, and CallOf and DetailOf read them back for double clicks and
 * menus. Attempts are read on demand by LoadDetails, over the connection that Initialize sets. A
 * chosen menu entry runs its action on the call and then redraws that call in the tree whose menu
 * was used.
 */
#include "Frawscdisplaylist.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalldetailinfo.h"
#include "Dlgdepartementcallinfo.h"
#include "Webservicecallactions.h"

#include "db/Datasetcloser.h"
#include "db/Qumoclientdataset.h"
#include "exchange/calllog/Webservicecalls.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumoform.h"
#include "rtl/Named.h"

#include <QHeaderView>
#include <QList>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cDetailsProvider = "DSPWSCDetails";
// Both formats are used to write the "Datum" column and to read it back in LineDate, so a change
// here also affects sorting.
constexpr auto cDatumTijdFormaat = "dd/MM/yyyy HH:mm";
constexpr auto cDatumFormaat = "dd/MM/yyyy";

constexpr int CallRole = Qt::UserRole + 1;
constexpr int DetailRole = Qt::UserRole + 2;

// Calls that delete the object at the department: the record they concern
// is gone from this database.
bool IsVerwijderCall(int callType)
{
    return callType == 8 || callType == 12 || callType == 102 || callType == 202;
}

// Turns the text of a "Datum" cell back into a moment. Lines hold a time after loading but a date
// alone after an action, so both forms are tried: "05/03/2024 14:30" parses at once, "05/03/2024"
// becomes midnight of that day. An empty cell gives an invalid moment.
QDateTime LineDate(const QString& caption)
{
    QDateTime moment = QDateTime::fromString(caption, QString::fromLatin1(cDatumTijdFormaat));
    if (!moment.isValid())
        moment = QDateTime(QDate::fromString(caption, QString::fromLatin1(cDatumFormaat)), QTime(0, 0));
    return moment;
}

// Invalid moments (a call never sent) count as the oldest.
int CompareMoments(const QDateTime& a, const QDateTime& b)
{
    // With a invalid and b valid this is 0 - 1 = -1, so a is older; two invalid moments give 0 and
    // count as equal.
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

TWebserviceCallsDisplayFrame::TWebserviceCallsDisplayFrame(QWidget* aOwner)
    : QWidget(aOwner)
    , FList(std::make_unique<TWebserviceCallDisplays>())
{
    FDetails = FData.CreateClientDataSet(QString::fromLatin1(cDetailsProvider));
    FPages = Named<QTabWidget>(QStringLiteral("PCCalls"), this);

    FSummary = Named<QTreeWidget>(QStringLiteral("TVSamenvatting"), FPages);
    FSummary->setHeaderHidden(true);
    FSummary->setContextMenuPolicy(Qt::CustomContextMenu);
    FSummaryMenu = Named<QMenu>(QStringLiteral("PMSamenvatting"), FSummary);
    FPages->addTab(FSummary, QStringLiteral("Samenvatting"));

    FOverzicht = Named<QTreeWidget>(QStringLiteral("LVOverzicht"), FPages);
    FOverzicht->setRootIsDecorated(false);
    FOverzicht->setColumnCount(5);
    FOverzicht->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Status"), QStringLiteral("Fout"),
                                 QStringLiteral("Soort call"),
                                 QStringLiteral("Call heeft betrekking op record in eigen databank")});
    FOverzicht->header()->setSectionsClickable(true);
    FOverzicht->setColumnWidth(0, 130);
    FOverzicht->setColumnWidth(1, 50);
    FOverzicht->setColumnWidth(2, 50);
    FOverzicht->setColumnWidth(3, 260);
    FOverzicht->setContextMenuPolicy(Qt::CustomContextMenu);
    FOverzichtMenu = Named<QMenu>(QStringLiteral("PMOverzicht"), FOverzicht);
    FPages->addTab(FOverzicht, QStringLiteral("Overzicht alles"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPages);

    connect(FOverzicht->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { TQumoForm::RunUserAction([this, column] { ColumnClick(column); }); });
    connect(FOverzicht, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        TQumoForm::RunUserAction([this, item] { OverzichtDblClick(item); });
    });
    connect(FSummary, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        TQumoForm::RunUserAction([this, item] { SummaryDblClick(item); });
    });
    // The entries are made at the moment a menu opens, so they fit the item that is current then.
    // The flag given to RunAction below tells which tree to redraw.
    connect(FOverzichtMenu, &QMenu::aboutToShow, this, [this] { RebuildOverzichtMenu(); });
    connect(FSummaryMenu, &QMenu::aboutToShow, this, [this] { RebuildSummaryMenu(); });
    connect(FOverzicht, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { FOverzichtMenu->popup(FOverzicht->viewport()->mapToGlobal(pos)); });
    connect(FSummary, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { FSummaryMenu->popup(FSummary->viewport()->mapToGlobal(pos)); });
    connect(FOverzichtMenu, &QMenu::triggered, this, [this](QAction* entry) { RunAction(entry, false); });
    connect(FSummaryMenu, &QMenu::triggered, this, [this](QAction* entry) { RunAction(entry, true); });
}

TWebserviceCallsDisplayFrame::~TWebserviceCallsDisplayFrame() = default;

void TWebserviceCallsDisplayFrame::Initialize(TDMQumo* aDatamodule)
{
    FDatamodule = aDatamodule;
    if (FDatamodule)
        FDetails->SetConnection(FDatamodule->GetConnection());
}

void TWebserviceCallsDisplayFrame::LoadFromDataset(TDataSet* aDataset)
{
    // The trees are emptied before FList is refilled, because their items point at the call
    // objects it holds.
    FSummary->clear();
    FOverzicht->clear();
    FList->LoadFromDataset(aDataset);
    ShowList();
}

void TWebserviceCallsDisplayFrame::ShowOverzichtOnly()
{
    FPages->setTabVisible(0, false);
    FPages->setCurrentIndex(1);
}

void TWebserviceCallsDisplayFrame::ShowList()
{
    ShowOverzicht();
    ShowSummary();
}

int TWebserviceCallsDisplayFrame::GetCount() const
{
    return FList->GetCount();
}

TWebserviceCallDisplay* TWebserviceCallsDisplayFrame::GetWSC(int index) const
{
    return FList->GetWSC(index);
}

void TWebserviceCallsDisplayFrame::ClearList()
{
    FSummary->clear();
    FOverzicht->clear();
    FList->Clear();
}

TWebserviceCallDisplay* TWebserviceCallsDisplayFrame::CallOf(const QTreeWidgetItem* item)
{
    // An item without this role yields an empty QVariant, which converts to 0 and so to a null
    // pointer. That is how a status node answers that it has no call.
    return item ? reinterpret_cast<TWebserviceCallDisplay*>(item->data(0, CallRole).value<quintptr>()) : nullptr;
}

TWebserviceCallDetail* TWebserviceCallsDisplayFrame::DetailOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<TWebserviceCallDetail*>(item->data(0, DetailRole).value<quintptr>()) : nullptr;
}

// --- overview

void TWebserviceCallsDisplayFrame::FillOverzichtLine(QTreeWidgetItem& item, const TWebserviceCallDisplay& call,
                                                     bool withTime) const
{
    const QString format = QString::fromLatin1(withTime ? cDatumTijdFormaat : cDatumFormaat);
    item.setText(0, call.Laatste().isValid() ? call.Laatste().toString(format) : QString());
    item.setText(1, QString(call.CallStatus()));
    item.setText(2, QString(call.CallFoutcode()));
    item.setText(3, call.GetCallOmschrijving());
    // Column 4 is left to the callers. The address goes in as a number and loses its const, so
    // CallOf can hand out a call that may be changed.
    item.setData(0, CallRole, QVariant::fromValue(reinterpret_cast<quintptr>(&call)));
}

void TWebserviceCallsDisplayFrame::ShowOverzicht()
{
    FOverzicht->clear();
    for (int i = 0; i < FList->GetCount(); ++i) {
        TWebserviceCallDisplay* call = FList->GetWSC(i);
        auto* item = new QTreeWidgetItem(FOverzicht);
        FillOverzichtLine(*item, *call, true);
        item->setText(4, IsVerwijderCall(call->CallType()) ? QStringLiteral("(verwijderd)") : call->GetOmschrijving());
    }
    // As a click on "Datum": from the starting state the newest call comes first.
    ColumnClick(0);
}

// A click on the current column reverses the order; another column starts ascending. From the
// starting state (0, ascending), a click on 0 gives descending, then one on 3 gives 3 ascending,
// and one on 0 gives 0 ascending again.
void TWebserviceCallsDisplayFrame::ColumnClick(int column)
{
    if (column == FSortedColumn)
        FDescending = !FDescending;
    else {
        FSortedColumn = column;
        FDescending = false;
    }
    SortOverzicht();
}

void TWebserviceCallsDisplayFrame::SortOverzicht()
{
    // Taking the items out keeps them alive, whereas clear() would delete them; they belong to no
    // tree until addTopLevelItems puts them back.
    QList<QTreeWidgetItem*> items;
    while (FOverzicht->topLevelItemCount() > 0)
        items.append(FOverzicht->takeTopLevelItem(0));
    const int column = FSortedColumn;
    const bool descending = FDescending;
    // Dates are compared as moments because as text "02/01/2024" would come before "15/12/2023".
    // Negating the result, rather than reversing the list, leaves equal lines in their former
    // order in both directions. Calls within the same minute are equal here, since the cell shows
    // no seconds.
    std::stable_sort(items.begin(), items.end(), [column, descending](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        int result = column == 0 ? CompareMoments(LineDate(a->text(0)), LineDate(b->text(0)))
                                 : a->text(column).compare(b->text(column), Qt::CaseInsensitive);
        if (descending)
            result = -result;
        return result < 0;
    });
    FOverzicht->addTopLevelItems(items);
}

void TWebserviceCallsDisplayFrame::OverzichtDblClick(QTreeWidgetItem* item)
{
    TWebserviceCallDisplay* call = CallOf(item);
    if (!call)
        return;
    LoadDetails(*call);
    TDepartementCallInfo::ShowDepartementCallInfo(*call, this);
}

void TWebserviceCallsDisplayFrame::LoadDetails(TWebserviceCallDisplay& call)
{
    // The old attempts go first, so if the query raises the call is left with none. The dataset is
    // closed before WC_ID changes, so that Open reads the rows of this call.
    call.Details().Clear();
    TDataSetCloser closer(*FDetails);
    FDetails->Close();
    FDetails->ParamByName(QStringLiteral("WC_ID"))->SetAsLargeInt(call.ID());
    FDetails->Open();
    if (!FDetailsFieldmap)
        FDetailsFieldmap = std::make_unique<TWebserviceCallDetailFieldmap>(FDetails);
    else
        FDetailsFieldmap->InitFields();
    call.Details().LoadFromDataset(FDetails, FDetailsFieldmap.get());
}

// --- summary

void TWebserviceCallsDisplayFrame::ShowSummary()
{
    FSummary->clear();
    const QDate peildatum = FFilterLLK ? Adminprefs::WerkDatum().date() : QDate::currentDate();
    QList<TWebserviceCallDisplay*> relevant;
    for (int i = 0; i < FList->GetCount(); ++i)
        if (FList->GetWSC(i)->RelevantOnDate(peildatum))
            relevant.append(FList->GetWSC(i));

    // The objects in the order their first call comes; of the pupil
    // characteristics only the latest form counts, as the last object.
    QList<qint64> objecten;
    TDSLLKenmerk* laatsteKenmerk = nullptr;
    for (TWebserviceCallDisplay* call : std::as_const(relevant)) {
        // With the filter on, characteristic calls stay out of the object list and compete on
        // FormulierDatum; on equal dates the first one found stays. Other calls fall through to
        // the normal list.
        if (FFilterLLK) {
            if (auto* kenmerk = dynamic_cast<TDSLLKenmerk*>(call)) {
                if (!laatsteKenmerk || kenmerk->FormulierDatum > laatsteKenmerk->FormulierDatum)
                    laatsteKenmerk = kenmerk;
                continue;
            }
        }
        if (!objecten.contains(call->DepartementID()))
            objecten.append(call->DepartementID());
    }
    if (laatsteKenmerk && !objecten.contains(laatsteKenmerk->DepartementID()))
        objecten.append(laatsteKenmerk->DepartementID());

    // Picks the call sent last for each object. With calls for objects 5 (10:00), 7 (10:30) and 5
    // (11:00) the list is 5, 7, and the node of 5 shows the call of 11:00. On equal moments the
    // earlier one in the list wins.
    for (const qint64 object : std::as_const(objecten)) {
        TWebserviceCallDisplay* laatste = nullptr;
        for (TWebserviceCallDisplay* call : std::as_const(relevant)) {
            if (call->DepartementID() != object)
                continue;
            if (!laatste || CompareMoments(call->Laatste(), laatste->Laatste()) > 0)
                laatste = call;
        }
        // The test is on the latest call, so such a call hides the whole object, older calls
        // included.
        if (!laatste || laatste->IsHvnCall())
            continue;
        // Attempts already in memory are reused; a call without any is queried again at each
        // rebuild.
        if (laatste->Details().Count() == 0)
            LoadDetails(*laatste);
        auto* node = new QTreeWidgetItem(FSummary);
        FillSummaryNode(*node, *laatste);
    }
}

void TWebserviceCallsDisplayFrame::FillSummaryNode(QTreeWidgetItem& node, TWebserviceCallDisplay& call)
{
    node.setText(0, call.GetRecordOmschrijving() + QLatin1Char(' ') + call.GetOmschrijving());
    node.setData(0, CallRole, QVariant::fromValue(reinterpret_cast<quintptr>(&call)));
    // Serves new nodes as well as a redraw after an action, so an existing status child is reused
    // instead of adding a second one.
    QTreeWidgetItem* status = node.childCount() > 0 ? node.child(0) : new QTreeWidgetItem(&node);
    // Emptied first, because the fixed texts below describe no attempt and a double click must
    // then find none.
    status->setData(0, DetailRole, QVariant());
    // Both codes are compared in upper case. Status "v" with error code "o" counts as processed,
    // while "V" with another code goes on to the attempts.
    const QChar callStatus = call.CallStatus().toUpper();
    if (callStatus == QLatin1Char('X')) {
        status->setText(0, QStringLiteral("Nog te verzenden"));
    } else if (callStatus == QLatin1Char('V') && call.CallFoutcode().toUpper() == QLatin1Char('O')) {
        status->setText(0, QStringLiteral("Verzonden record correct verwerkt"));
    } else {
        // The latest failed attempt; without a failure the first attempt.
        TWebserviceCallDetail* detail = call.GetLastError();
        if (!detail && call.Details().Count() > 0)
            detail = call.Details().GetItem(0);
        if (detail) {
            status->setText(0, detail->GetOmschrijving());
            status->setData(0, DetailRole, QVariant::fromValue(reinterpret_cast<quintptr>(detail)));
        } else {
            status->setText(0, QStringLiteral("Geen details beschikbaar"));
        }
    }
    node.setExpanded(true);
}

void TWebserviceCallsDisplayFrame::SummaryDblClick(QTreeWidgetItem* item)
{
    // Top nodes and status nodes with a fixed text carry no attempt, so a double click on them
    // opens no dialog.
    if (TWebserviceCallDetail* detail = DetailOf(item))
        TWebserviceCallDetailInfoDialog::ShowDepartementCallDetail(*detail, this);
}

// --- action menus

void TWebserviceCallsDisplayFrame::RebuildSummaryMenu()
{
    QTreeWidgetItem* item = FSummary->currentItem();
    // A status node offers nothing: only top nodes carry a call.
    RebuildMenu(*FSummaryMenu, item && !item->parent() ? CallOf(item) : nullptr);
}

void TWebserviceCallsDisplayFrame::RebuildOverzichtMenu()
{
    RebuildMenu(*FOverzichtMenu, CallOf(FOverzicht->currentItem()));
}

void TWebserviceCallsDisplayFrame::RebuildMenu(QMenu& menu, TWebserviceCallDisplay* call)
{
    // The entries belong to the menu: clearing it frees them.
    menu.clear();
    if (!call)
        return;
    // This list ends with the method, while the menu entries are asked for their action later in
    // RunAction; the actions must therefore outlive the list.
    TWSCActionList actions;
    Webservicecallactions::WSCActionManager().GetActionsFor(*call, actions);
    for (int i = 0; i < actions.GetCount(); ++i)
        menu.addAction(new TWSCActionMenuItem(actions.GetAction(i), call, &menu));
}

void TWebserviceCallsDisplayFrame::RunAction(QAction* entry, bool summary)
{
    // Entries of another type are ignored. The call is copied from the entry, and the redraw after
    // the action uses that copy alone.
    auto* item = dynamic_cast<TWSCActionMenuItem*>(entry);
    if (!item || !item->Action() || !item->Call())
        return;
    TWebserviceCallDisplay* call = item->Call();
    const bool done = TQumoForm::RunUserAction([&] {
        TWSCActionContext context(FDatamodule);
        item->Action()->Execute(*call, context);
    });
    // When the action did not complete, the trees keep their present texts.
    if (!done)
        return;
    if (summary) {
        for (int i = 0; i < FSummary->topLevelItemCount(); ++i)
            if (CallOf(FSummary->topLevelItem(i)) == call)
                FillSummaryNode(*FSummary->topLevelItem(i), *call);
    } else {
        for (int i = 0; i < FOverzicht->topLevelItemCount(); ++i) {
            QTreeWidgetItem* line = FOverzicht->topLevelItem(i);
            if (CallOf(line) == call) {
                // The line is rewritten with the date alone and is not sorted again, so it keeps
                // its place until the next sort. LineDate then reads it as midnight, which puts it
                // before the timed calls of that day in ascending order.
                FillOverzichtLine(*line, *call, false);
                line->setText(4, call->GetOmschrijving());
            }
        }
    }
}
