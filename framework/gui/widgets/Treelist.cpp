/*
 * Shows a dataset's rows as a tree and keeps the selected node and the dataset's cursor together.
 * FWatch reports dataset events to Event, which rebuilds the model or only moves the selection; a
 * choice in the tree goes the other way, through currentChanged to Locate. FBusy guards both
 * directions, so neither answers a change the other is making. FItems maps row ids to items that
 * FModel owns, so Rebuild clears and fills the two together.
 */
#include "Treelist.h"

#include "db/Db.h"
#include "rtl/Rtlerrors.h"

#include <QHeaderView>
#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QtDebug>

#include <utility>

namespace {

// The row id sits beside the display text on each item, so selection works even when the id field
// is not shown.
constexpr int kIdRole = Qt::UserRole + 1;

} // namespace

TQumoTreeList::TQumoTreeList(QWidget* parent) : QTreeView(parent), FModel(std::make_unique<QStandardItemModel>())
{
    setModel(FModel.get());
    FWatch.OnEvent = [this](TDataEvent event, TField* field) { Event(event, field); };
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

TQumoTreeList::~TQumoTreeList()
{
    // The callback goes first, so letting go of the source cannot reach Event; the view drops the
    // model before the FModel member is destroyed.
    FWatch.OnEvent = nullptr;
    FWatch.SetSource(nullptr);
    setModel(nullptr);
}

void TQumoTreeList::SetDataSource(TDataSource* source, const QString& idField, const QString& parentField,
                                  const QStringList& displayFields)
{
    FIDField = idField;
    FParentField = parentField;
    FDisplayFields = displayFields;
    // The names are set before the source, because an event raised by the new source would rebuild
    // from them.
    FWatch.SetSource(source);
    Rebuild();
}

void TQumoTreeList::Event(int event, TField* field)
{
    Q_UNUSED(field);
    if (FBusy)
        return;
    switch (static_cast<TDataEvent>(event)) {
    case deDataSetChange:
    case deLayoutChange:
        Rebuild();
        break;
    // Rebuild leaves the tree empty outside browse state; the return to browse finds FItems empty
    // here and fills it. With nodes present, a change of state alone keeps the tree.
    case deUpdateState:
        if (!FWatch.DataSet() || !FWatch.DataSet()->Active() || FItems.isEmpty())
            Rebuild();
        break;
    case deDataSetScroll:
        SelectCurrentRow();
        break;
    default:
        break;
    }
}

void TQumoTreeList::Rebuild()
{
    FModel->clear();
    FItems.clear();
    // The field names remain as headings when the method returns early below.
    FModel->setHorizontalHeaderLabels(FDisplayFields);
    TDataSet* ds = FWatch.DataSet();
    if (!ds || !ds->Active() || ds->State() != dsBrowse)
        return;
    TField* id = ds->FindField(FIDField);
    TField* parent = ds->FindField(FParentField);
    if (!id || !parent) {
        qWarning().noquote() << "Boomlijst" << objectName() << ": veld" << FIDField << "of" << FParentField
                             << "niet gevonden";
        return;
    }
    QList<TField*> shown;
    for (const QString& name : FDisplayFields) {
        if (TField* field = ds->FindField(name))
            shown.append(field);
    }
    if (!shown.isEmpty()) {
        QStringList labels;
        for (TField* field : shown)
            labels.append(field->GridCaption());
        FModel->setHorizontalHeaderLabels(labels);
    }

    // Rows first, links after: a child may come before its parent.
    struct TNode
    {
        qint64 ID;
        qint64 Parent;
        QList<QStandardItem*> Row;
    };
    QList<TNode> nodes;
    FBusy = true;
    // The dataset's scroll handlers are taken off, or they would run for the rows this walk
    // visits.
    TDataSetNotifyEvent beforeScroll = std::exchange(ds->BeforeScroll, nullptr);
    TDataSetNotifyEvent afterScroll = std::exchange(ds->AfterScroll, nullptr);
    const TBookmark bookmark = ds->GetBookmark();
    ds->DisableControls();
    try {
        for (ds->First(); !ds->Eof(); ds->Next()) {
            TNode node{id->AsLargeInt(), parent->IsNull() ? -1 : parent->AsLargeInt(), {}};
            for (TField* field : shown) {
                auto* item = new QStandardItem(field->DisplayText());
                item->setData(node.ID, kIdRole);
                node.Row.append(item);
            }
            // Without a usable display field the id becomes the text; Row is thus never empty,
            // which the first() calls below need.
            if (node.Row.isEmpty()) {
                auto* item = new QStandardItem(id->DisplayText());
                item->setData(node.ID, kIdRole);
                node.Row.append(item);
            }
            nodes.append(std::move(node));
        }
        if (bookmark != 0 && ds->BookmarkValid(bookmark))
            ds->GotoBookmark(bookmark);
    } catch (const Exception& e) {
        qWarning().noquote() << "Boomlijst lezen mislukt:" << e.Message();
    }
    // Also reached after a caught read error, with the rows read so far. FBusy is cleared last,
    // since an event raised by enabling the controls would start another Rebuild.
    ds->EnableControls();
    ds->BeforeScroll = std::move(beforeScroll);
    ds->AfterScroll = std::move(afterScroll);
    FBusy = false;

    // When rows share an id the last one stays in the map, and children of that id go under it.
    for (const TNode& node : nodes)
        FItems.insert(node.ID, node.Row.first());
    for (const TNode& node : nodes) {
        QStandardItem* parentItem = node.Parent > 0 && node.Parent != node.ID ? FItems.value(node.Parent) : nullptr;
        // A parent chain that leads back to the row itself would hide it:
        // such a row stays at the top.
        for (QStandardItem* up = parentItem; up; up = up->parent()) {
            // With row 1 under 2 and row 2 under 1, row 1 is hung under 2 first; for row 2 the
            // walk goes from 1 up to 2 itself, so 2 becomes a top node with 1 below it.
            if (up == node.Row.first()) {
                parentItem = nullptr;
                break;
            }
        }
        if (parentItem)
            parentItem->appendRow(node.Row);
        else
            FModel->appendRow(node.Row);
    }
    expandAll();
    SelectCurrentRow();
}

QStandardItem* TQumoTreeList::ItemOfID(qint64 id) const
{
    return FItems.value(id);
}

qint64 TQumoTreeList::SelectedID() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.siblingAtColumn(0).data(kIdRole).toLongLong() : -1;
}

void TQumoTreeList::SelectCurrentRow()
{
    TDataSet* ds = FWatch.DataSet();
    TField* id = ds && ds->Active() ? ds->FindField(FIDField) : nullptr;
    // An empty dataset or an id without a node gives no item, which clears the selection below.
    QStandardItem* item = id && !ds->IsEmpty() ? FItems.value(id->AsLargeInt()) : nullptr;
    FBusy = true;
    setCurrentIndex(item ? item->index() : QModelIndex());
    FBusy = false;
}

void TQumoTreeList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The base class comes first, even when busy, so the view itself follows selections made by
    // code.
    QTreeView::currentChanged(current, previous);
    if (FBusy || !current.isValid())
        return;
    TDataSet* ds = FWatch.DataSet();
    if (!ds || !ds->Active())
        return;
    FBusy = true;
    try {
        ds->Locate(FIDField, current.siblingAtColumn(0).data(kIdRole));
    } catch (const Exception& e) {
        qWarning().noquote() << "Rij wisselen mislukt:" << e.Message();
    }
    FBusy = false;
}
