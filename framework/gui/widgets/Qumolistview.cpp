/*
 * Shows a flat list with columns on top of a tree widget: AddItem makes top-level items without
 * children, so an item's index is its position at that level. The text goes in the columns, and
 * the owner's pointer travels with column 0 under a role of its own. The reading methods look an
 * item up by index and answer with an empty value when there is none.
 */
#include "widgets/Qumolistview.h"

#include <QHeaderView>

namespace {

constexpr int DataRole = Qt::UserRole + 1;

} // namespace

TQumoListView::TQumoListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(1);
    header()->setStretchLastSection(true);
}

TQumoListView::~TQumoListView() = default;

void TQumoListView::SetColumns(const QStringList& titles)
{
    // Sets the count first, because setHeaderLabels can add columns but not take them away.
    // Without titles one column stays for the captions.
    setColumnCount(qMax(1, int(titles.size())));
    setHeaderLabels(titles);
}

void TQumoListView::Clear()
{
    clear();
}

int TQumoListView::ItemCount() const
{
    return topLevelItemCount();
}

int TQumoListView::AddItem(const QString& caption, const QStringList& subItems, void* data)
{
    if (columnCount() < subItems.size() + 1)
        setColumnCount(int(subItems.size()) + 1);
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, caption);
    for (int i = 0; i < subItems.size(); ++i)
        item->setText(i + 1, subItems.at(i));
    item->setData(0, DataRole, QVariant::fromValue(data));
    return indexOfTopLevelItem(item);
}

QString TQumoListView::ItemCaption(int index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    return item ? item->text(0) : QString();
}

QStringList TQumoListView::ItemSubItems(int index) const
{
    // Gives a text for each column after the first, so an item added with fewer sub-items answers
    // empty texts for the rest.
    QStringList texts;
    if (const QTreeWidgetItem* item = topLevelItem(index))
        for (int column = 1; column < columnCount(); ++column)
            texts.append(item->text(column));
    return texts;
}

void* TQumoListView::ItemData(int index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    return item ? item->data(0, DataRole).value<void*>() : nullptr;
}

int TQumoListView::ItemIndex() const
{
    return currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
}

void TQumoListView::SetItemIndex(int index)
{
    setCurrentItem(topLevelItem(index));
}
