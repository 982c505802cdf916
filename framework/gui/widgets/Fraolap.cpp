/*
 * Pivots a dataset and shows the result in a grid, with lists in which the user arranges fields,
 * filters and measures. FDefinition holds the layout and is the source for the lists; a user
 * action changes it first and then calls Refresh, which cuts a new FSlice and rebuilds lists and
 * grid from it. Rebuilding the lists raises the same signals as a user action, so FUpdating is
 * above zero meanwhile and the handlers ignore them. SetDataset has to come before ShowCube, and
 * until ShowCube has run Refresh does nothing.
 */
#include "Fraolap.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "report/Reportoutput.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Items show the display label of a field, so its name, which the definition works with, travels
// in this role, also when the item is dragged.
constexpr int cFieldRole = Qt::UserRole;
constexpr int cMeasureKindRole = Qt::UserRole + 1;
constexpr auto cAlle = "(Alle)";

QListWidget* FieldList(QWidget* parent, const char* name)
{
    auto* list = Named<QListWidget>(QString::fromLatin1(name), parent);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::MoveAction);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMaximumHeight(90);
    return list;
}

// Keeps the order of the list. ListsChanged compares the result with ==, so moving a field within
// one list counts as a change too.
QStringList FieldsOf(const QListWidget* list)
{
    QStringList fields;
    for (int i = 0; i < list->count(); ++i)
        fields << list->item(i)->data(cFieldRole).toString();
    return fields;
}

} // namespace

TOLAPFrame::TOLAPFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OLAPFrame"));
    LBVelden = FieldList(this, "LBVelden");
    LBRijen = FieldList(this, "LBRijen");
    LBKolommen = FieldList(this, "LBKolommen");
    LBFilter = FieldList(this, "LBFilter");
    CBFilterWaarde = new QComboBox(this);
    CBFilterWaarde->setObjectName(QStringLiteral("CBFilterWaarde"));
    CBFilterWaarde->setEnabled(false);
    LBMaten = new QListWidget(this);
    LBMaten->setObjectName(QStringLiteral("LBMaten"));
    LBMaten->setMaximumHeight(90);
    GRKubus = new QTableWidget(this);
    GRKubus->setObjectName(QStringLiteral("GRKubus"));
    GRKubus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRKubus->verticalHeader()->setVisible(false);

    auto* areas = new QGridLayout;
    const auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        return l;
    };
    areas->addWidget(label("&Velden", LBVelden), 0, 0);
    areas->addWidget(label("&Rijen", LBRijen), 0, 1);
    areas->addWidget(label("&Kolommen", LBKolommen), 0, 2);
    areas->addWidget(label("&Filter", LBFilter), 0, 3);
    areas->addWidget(label("&Maten", LBMaten), 0, 4);
    areas->addWidget(LBVelden, 1, 0);
    areas->addWidget(LBRijen, 1, 1);
    areas->addWidget(LBKolommen, 1, 2);
    auto* filter = new QVBoxLayout;
    filter->addWidget(LBFilter);
    filter->addWidget(CBFilterWaarde);
    areas->addLayout(filter, 1, 3);
    areas->addWidget(LBMaten, 1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(areas);
    layout->addWidget(GRKubus, 1);

    // A drag removes the item from one list and adds it to another: the
    // layout is read back once both happened.
    for (QListWidget* list : {LBVelden, LBRijen, LBKolommen, LBFilter}) {
        // FUpdating is tested when the signal arrives, not in the timer: by the time the timer
        // runs, a refill has finished and the counter is back to zero. One drag can queue two
        // calls; the second finds lists and definition equal and stops.
        const auto changed = [this] {
            if (FUpdating == 0)
                QTimer::singleShot(0, this, [this] { ListsChanged(); });
        };
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, changed);
        connect(list->model(), &QAbstractItemModel::rowsRemoved, this, changed);
    }
    connect(LBFilter, &QListWidget::currentRowChanged, this, [this] { FillFilterValues(); });
    connect(CBFilterWaarde, &QComboBox::activated, this, [this](int index) { FilterValueChosen(index); });
    connect(LBMaten, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { MeasureChanged(item); });
    connect(GRKubus, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        // Total lines come after the first RowCount() lines and do not react. Neither does the
        // innermost row field, which has no level below it to fold: with RowDepth 3 only columns 0
        // and 1 respond.
        if (row < FSlice.RowCount() && column < FSlice.RowDepth - 1)
            ToggleRowMember(row, column);
    });
    connect(GRKubus->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int section) {
        // Each column member takes one section per measure, after the row fields. With RowDepth 2
        // and 3 measures, section 6 gives index 4 and so column 4 / 3 = 1. Sections of the totals
        // on the right land at or beyond ColumnCount() and are skipped. The test for measures > 0
        // must stay first, as it guards the division.
        const int measures = static_cast<int>(FSlice.Measures.size());
        const int index = section - FSlice.RowDepth;
        if (measures > 0 && index >= 0 && index / measures < FSlice.ColumnCount() && FSlice.ColumnDepth > 1)
            ToggleColumnMember(index / measures, 0);
    });
}

TOLAPFrame::~TOLAPFrame() = default;

void TOLAPFrame::SetDataset(TDataSet* dataSet)
{
    FDataSet = dataSet;
}

void TOLAPFrame::ShowCube()
{
    if (!FDataSet || !FDataSet->Active())
        Qumoutils::RaiseClientError(QStringLiteral("Er zijn geen gegevens voor de kubus."));
    if (!FDefinition.Notice().isEmpty()) {
        // The text is copied before ClearNotice and cleared before it is shown, so a next ShowCube
        // does not repeat it.
        const QString notice = FDefinition.Notice();
        FDefinition.ClearNotice();
        Qumodlg::ShowMessage(notice);
    }
    FDefinition.Fit(*FDataSet);
    // Must be set before Refresh, which returns at once while no cube is shown.
    FShown = true;
    Refresh();
}

void TOLAPFrame::CloseCube()
{
    FShown = false;
    // An empty slice has no rows or columns, so a later double click or toggle finds nothing to
    // act on.
    FSlice = TOLAPSlice();
    ++FUpdating;
    for (QListWidget* list : {LBVelden, LBRijen, LBKolommen, LBFilter, LBMaten})
        list->clear();
    CBFilterWaarde->clear();
    CBFilterWaarde->setEnabled(false);
    --FUpdating;
    GRKubus->clear();
    GRKubus->setRowCount(0);
    GRKubus->setColumnCount(0);
}

TPreparedReport TOLAPFrame::Report() const
{
    return Qumoolap::SliceReport(FSlice, FTitle.isEmpty() ? windowTitle() : FTitle);
}

void TOLAPFrame::PrintCube()
{
    if (!FShown)
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen kubus om af te drukken."));
    TReportOutputRequest request;
    request.Mode = TReportOutputMode::omPrint;
    request.Parent = this;
    Reportoutput::Output(Report(), request);
}

QWidget* TOLAPFrame::PreviewCube()
{
    if (!FShown)
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen kubus om af te drukken."));
    TReportOutputRequest request;
    request.Mode = TReportOutputMode::omPreview;
    request.Parent = this;
    return Reportoutput::Output(Report(), request);
}

// Also works before ShowCube: the definition changes, Refresh does nothing, and the new layout
// appears once the cube is shown. The same holds for SetFilterValue and SetMeasure.
void TOLAPFrame::MoveField(const QString& field, TOLAPArea area, int index)
{
    FDefinition.MoveField(field, area, index);
    Refresh();
}

void TOLAPFrame::SetFilterValue(const QString& field, const QString& value)
{
    // A field that is not among the filters changes nothing. An empty value leaves Values empty,
    // which lets all members through; "Oslo" leaves just that one.
    for (TOLAPFilter& filter : FDefinition.Filters)
        if (filter.Field.compare(field, Qt::CaseInsensitive) == 0)
            filter.Values = value.isEmpty() ? QStringList() : QStringList{value};
    Refresh();
}

void TOLAPFrame::SetMeasure(const TOLAPMeasure& measure, bool on)
{
    // Removing first keeps a measure from being listed twice. It also means that switching on a
    // measure that was already on moves it to the end: {count, sum} becomes {sum, count} after
    // setting count again.
    FDefinition.Measures.removeAll(measure);
    if (on)
        FDefinition.Measures.append(measure);
    Refresh();
}

void TOLAPFrame::ToggleRowMember(int row, int level)
{
    if (row < 0 || row >= FSlice.RowCount() || level < 0 || level >= FSlice.RowMembers[row].size())
        return;
    // A member is identified by its path from the outermost field down. For the row {"North",
    // "Oslo", "Shop 1"}, level 1 toggles {"North", "Oslo"}, so an "Oslo" under another parent is
    // not affected.
    FDefinition.ToggleRow(FSlice.RowMembers[row].mid(0, level + 1));
    Refresh();
}

void TOLAPFrame::ToggleColumnMember(int column, int level)
{
    if (column < 0 || column >= FSlice.ColumnCount() || level < 0 || level >= FSlice.ColumnMembers[column].size())
        return;
    FDefinition.ToggleColumn(FSlice.ColumnMembers[column].mid(0, level + 1));
    Refresh();
}

void TOLAPFrame::Refresh()
{
    if (!FShown || !FDataSet || !FDataSet->Active())
        return;
    // The slice is replaced before the grid is filled, because FillGrid reads nothing else.
    FSlice = Qumoolap::Pivot(*FDataSet, FDefinition);
    FillLists();
    FillGrid();
}

void TOLAPFrame::FillLists()
{
    // Read before the lists are cleared, since clearing drops the current item. The same field is
    // made current again below if it is still a filter, so the user's choice survives a refresh.
    const QString currentFilter = CurrentFilterField();
    ++FUpdating;
    for (QListWidget* list : {LBVelden, LBRijen, LBKolommen, LBFilter, LBMaten})
        list->clear();
    const auto add = [this](QListWidget* list, const QString& name) {
        auto* item = new QListWidgetItem(FDataSet->FieldByName(name)->DisplayLabel(), list);
        item->setData(cFieldRole, name);
    };
    for (int i = 0; i < FDataSet->FieldCount(); ++i) {
        const TField* field = FDataSet->Fields(i);
        if (Qumoolap::IsDimensionField(*field) && FDefinition.AreaOf(field->FieldName()) == TOLAPArea::oaNone)
            add(LBVelden, field->FieldName());
    }
    for (const QString& name : std::as_const(FDefinition.Rows))
        add(LBRijen, name);
    for (const QString& name : std::as_const(FDefinition.Columns))
        add(LBKolommen, name);
    for (const TOLAPFilter& filter : std::as_const(FDefinition.Filters)) {
        add(LBFilter, filter.Field);
        if (filter.Field == currentFilter)
            LBFilter->setCurrentRow(LBFilter->count() - 1);
    }
    // The count comes first and has no field, so its name is empty; a sum is offered for each
    // field that qualifies as a measure.
    QList<TOLAPMeasure> measures{{TOLAPMeasureKind::mkCount, QString()}};
    for (int i = 0; i < FDataSet->FieldCount(); ++i)
        if (Qumoolap::IsMeasureField(*FDataSet->Fields(i)))
            measures.append({TOLAPMeasureKind::mkSum, FDataSet->Fields(i)->FieldName()});
    for (const TOLAPMeasure& measure : std::as_const(measures)) {
        auto* item = new QListWidgetItem(Qumoolap::MeasureLabel(*FDataSet, measure), LBMaten);
        item->setData(cFieldRole, measure.Field);
        item->setData(cMeasureKindRole, static_cast<int>(measure.Kind));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The item is already in LBMaten, so this raises itemChanged. MeasureChanged ignores it
        // because FUpdating is still above zero.
        item->setCheckState(FDefinition.Measures.contains(measure) ? Qt::Checked : Qt::Unchecked);
    }
    // Has to drop before the next call, as FillFilterValues returns while an update is running.
    --FUpdating;
    FillFilterValues();
}

void TOLAPFrame::FillGrid()
{
    const QStringList header = FSlice.Header();
    const QList<QStringList> lines = FSlice.Lines();
    GRKubus->clear();
    GRKubus->setColumnCount(static_cast<int>(header.size()));
    GRKubus->setRowCount(static_cast<int>(lines.size()));
    // Not a dataset: the slice the cube cuts from one.
    GRKubus->setHorizontalHeaderLabels(header);
    for (int r = 0; r < lines.size(); ++r) {
        // Lines can hold more entries than the slice has rows; what follows the rows is totals.
        const bool total = r >= FSlice.RowCount();
        for (int c = 0; c < header.size(); ++c) {
            auto* item = new QTableWidgetItem(lines[r].value(c));
            if (c >= FSlice.RowDepth)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Bold marks totals: whole total lines, the member cells of a collapsed row, and the
            // row totals at the right. With 10 headers and 2 measures the last group starts at
            // column 8; without column fields nothing is subtracted and no column qualifies.
            // Testing total first keeps RowCollapsed from being asked about a line beyond the
            // rows.
            if (total || (c < FSlice.RowDepth && FSlice.RowCollapsed(r)) || c >= header.size() - (FSlice.ColumnDepth > 0 ? FSlice.Measures.size() : 0)) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            GRKubus->setItem(r, c, item);
        }
    }
    GRKubus->resizeColumnsToContents();
}

QString TOLAPFrame::CurrentFilterField() const
{
    const QListWidgetItem* item = LBFilter->currentItem();
    return item ? item->data(cFieldRole).toString() : QString();
}

void TOLAPFrame::FillFilterValues()
{
    // FillLists makes filter rows come and go while it works; it calls this method itself once it
    // is done.
    if (FUpdating > 0)
        return;
    const QString field = CurrentFilterField();
    CBFilterWaarde->clear();
    CBFilterWaarde->setEnabled(!field.isEmpty() && FDataSet);
    if (field.isEmpty() || !FDataSet)
        return;
    CBFilterWaarde->addItem(QString::fromLatin1(cAlle));
    CBFilterWaarde->addItems(Qumoolap::Members(*FDataSet, field));
    // A filter with exactly one value shows that value; otherwise the box stays on its first
    // entry. Setting the text here does not reach FilterValueChosen, because activated is raised
    // only by the user.
    for (const TOLAPFilter& filter : std::as_const(FDefinition.Filters))
        if (filter.Field == field && filter.Values.size() == 1)
            CBFilterWaarde->setCurrentText(filter.Values.first());
}

void TOLAPFrame::FilterValueChosen(int index)
{
    const QString field = CurrentFilterField();
    // The position decides, not the text: entry 0 means no restriction, even if a member happened
    // to have the same text.
    if (!field.isEmpty())
        SetFilterValue(field, index <= 0 ? QString() : CBFilterWaarde->itemText(index));
}

void TOLAPFrame::MeasureChanged(QListWidgetItem* item)
{
    if (FUpdating > 0 || !item)
        return;
    const TOLAPMeasure measure{static_cast<TOLAPMeasureKind>(item->data(cMeasureKindRole).toInt()),
                               item->data(cFieldRole).toString()};
    // Refilling the lists deletes the item: take what it says first.
    const bool on = item->checkState() == Qt::Checked;
    // Deferred because SetMeasure refills LBMaten, which would otherwise delete the item while the
    // list is still handling its own itemChanged. Measure and state are captured by value for the
    // same reason.
    QTimer::singleShot(0, this, [this, measure, on] { SetMeasure(measure, on); });
}

void TOLAPFrame::ListsChanged()
{
    if (FUpdating > 0 || !FShown)
        return;
    const QStringList rows = FieldsOf(LBRijen);
    const QStringList columns = FieldsOf(LBKolommen);
    const QStringList filterFields = FieldsOf(LBFilter);
    // Stops when nothing really changed, which saves a new pivot. The filters are compared by
    // field and position only, as their values do not come from these lists.
    if (rows == FDefinition.Rows && columns == FDefinition.Columns
        && filterFields.size() == FDefinition.Filters.size()) {
        bool same = true;
        for (int i = 0; i < filterFields.size(); ++i)
            same = same && filterFields[i] == FDefinition.Filters[i].Field;
        if (same)
            return;
    }
    // The filters are rebuilt in list order. A field that was already a filter keeps its values; a
    // newly dropped one starts with none and so restricts nothing.
    QList<TOLAPFilter> filters;
    for (const QString& field : filterFields) {
        TOLAPFilter filter{field, {}};
        for (const TOLAPFilter& old : std::as_const(FDefinition.Filters))
            if (old.Field == field)
                filter.Values = old.Values;
        filters.append(filter);
    }
    // Collapsed members are stored as paths that start at the outermost field. After fields are
    // added, removed or reordered those paths no longer fit, so they are dropped, for rows and
    // columns separately: changing the rows leaves collapsed columns alone.
    if (rows != FDefinition.Rows)
        FDefinition.CollapsedRows.clear();
    if (columns != FDefinition.Columns)
        FDefinition.CollapsedColumns.clear();
    FDefinition.Rows = rows;
    FDefinition.Columns = columns;
    FDefinition.Filters = filters;
    Refresh();
}
