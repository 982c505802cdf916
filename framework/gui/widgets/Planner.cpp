#include "Planner.h"

#include "db/Db.h"
#include "rtl/Datetime.h"
#include "widgets/Qumodlg.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int HeadingHeight = 20;
constexpr int HourColumnWidth = 40;
constexpr int BarHeight = 16;
constexpr int EdgeGrip = 4;

QString PlainText(const QString& line)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return QString(line).remove(tags);
}

QDate MondayOf(const QDate& date)
{
    return date.addDays(1 - date.dayOfWeek());
}

} // namespace

TPlannerItemEditor::~TPlannerItemEditor() = default;

TQumoPlanner::TQumoPlanner(QWidget* parent)
    : QWidget(parent)
    , FDate(QDate::currentDate())
    , FWatch(std::make_unique<TDataSourceWatch>())
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setMinimumSize(200, 150);
    FWatch->OnEvent = [this](TDataEvent event, TField*) {
        if (event == deDataSetChange || event == deRecordChange || event == deLayoutChange || event == deUpdateState)
            DataEvent();
    };
    FWatch->OnSourceGone = [this] { ClearItems(); };
}

TQumoPlanner::~TQumoPlanner() = default;

// --- view

void TQumoPlanner::SetMode(TPlannerMode mode)
{
    FMode = mode;
    Layout();
    if (OnDatesChanged)
        OnDatesChanged();
}

void TQumoPlanner::SetDate(const QDate& date)
{
    if (!date.isValid())
        return;
    const QDate first = FirstDate();
    const QDate last = LastDate();
    FDate = date;
    Layout();
    if ((FirstDate() != first || LastDate() != last) && OnDatesChanged)
        OnDatesChanged();
}

QDate TQumoPlanner::FirstDate() const
{
    switch (FMode) {
    case pmMonth:
        return MondayOf(QDate(FDate.year(), FDate.month(), 1));
    case pmWeek:
        return MondayOf(FDate);
    case pmDay:
        break;
    }
    return FDate;
}

QDate TQumoPlanner::LastDate() const
{
    return FirstDate().addDays(DayCount() - 1);
}

int TQumoPlanner::DayCount() const
{
    switch (FMode) {
    case pmMonth:
        return 42;
    case pmWeek:
        return 7;
    case pmDay:
        break;
    }
    return 1;
}

void TQumoPlanner::SetHours(int first, int last)
{
    FFirstHour = std::clamp(first, 0, 23);
    FLastHour = std::clamp(last, FFirstHour + 1, 24);
    Layout();
}

// --- items

TPlannerItem* TQumoPlanner::AddItem()
{
    FItems.push_back(std::make_unique<TPlannerItem>());
    FItemList.append(FItems.back().get());
    Layout();
    return FItems.back().get();
}

void TQumoPlanner::RemoveItem(TPlannerItem* item)
{
    if (FDragItem == item)
        FDragItem = nullptr;
    FItemList.removeAll(item);
    std::erase_if(FItems, [item](const std::unique_ptr<TPlannerItem>& p) { return p.get() == item; });
    Layout();
}

void TQumoPlanner::ClearItems()
{
    FDragItem = nullptr;
    FItemList.clear();
    FItems.clear();
    Layout();
}

TPlannerItem* TQumoPlanner::SelectedItem() const
{
    for (TPlannerItem* item : FItemList)
        if (item->Selected)
            return item;
    return nullptr;
}

void TQumoPlanner::SelectItem(TPlannerItem* item)
{
    for (TPlannerItem* other : FItemList)
        other->Selected = other == item;
    update();
    if (OnItemSelect)
        OnItemSelect();
}

void TQumoPlanner::UnSelectAll()
{
    SelectItem(nullptr);
}

// --- binding

void TQumoPlanner::SetDataSource(TDataSource* source, const TPlannerFields& fields)
{
    FFields = fields;
    FWatch->SetSource(source);
    Refresh();
}

void TQumoPlanner::DataEvent()
{
    if (FWriting)
        return;
    TDataSet* ds = FWatch->DataSet();
    if (!ds || ds->State() == dsBrowse || ds->State() == dsInactive)
        Refresh();
}

void TQumoPlanner::Refresh()
{
    TDataSet* ds = FWatch->DataSet();
    if (!ds)
        return;
    const TPlannerItem* selected = SelectedItem();
    const QVariant selectedKey = selected ? selected->DBKey : QVariant();
    FDragItem = nullptr;
    FItemList.clear();
    FItems.clear();
    if (ds->Active() && ds->State() == dsBrowse && !FFields.Start.isEmpty()) {
        FWriting = true;
        const TBookmark mark = ds->GetBookmark();
        ds->DisableControls();
        try {
            TField* start = ds->FindField(FFields.Start);
            TField* end = ds->FindField(FFields.End);
            TField* key = ds->FindField(FFields.Key);
            TField* subject = FFields.Subject.isEmpty() ? nullptr : ds->FindField(FFields.Subject);
            TField* notes = FFields.Notes.isEmpty() ? nullptr : ds->FindField(FFields.Notes);
            for (ds->First(); start && !ds->Eof(); ds->Next()) {
                auto item = std::make_unique<TPlannerItem>();
                item->ItemStart = start->Value().toDateTime();
                item->ItemEnd = end ? end->Value().toDateTime() : item->ItemStart;
                item->DBKey = key ? key->Value() : QVariant();
                item->Caption = subject ? subject->AsString() : QString();
                if (notes && !notes->AsString().isEmpty())
                    item->Text = notes->AsString().split(QLatin1Char('\n'));
                item->Hint = item->Caption;
                item->Selected = selectedKey.isValid() && item->DBKey == selectedKey;
                FItemList.append(item.get());
                FItems.push_back(std::move(item));
            }
        } catch (...) {
            ds->EnableControls();
            FWriting = false;
            throw;
        }
        if (ds->BookmarkValid(mark))
            ds->GotoBookmark(mark);
        ds->EnableControls();
        FWriting = false;
    }
    Layout();
}

// --- gestures

void TQumoPlanner::InsertOnDay(const QDate& day)
{
    FSelectedDate = day;
    if (OnInsertItem)
        Qumodlg::RunAction([&] { OnInsertItem(day); });
}

void TQumoPlanner::OpenItem(TPlannerItem* item)
{
    if (!item)
        return;
    SelectItem(item);
    if (FEditor) {
        if (!FEditor->FCreated) {
            FEditor->CreateEditor(this);
            FEditor->FCreated = true;
        }
        if (!FEditor->QueryEdit(*item))
            return;
        FEditor->PlannerItemToEdit(*item);
        if (FEditor->Execute()) {
            FEditor->EditToPlannerItem(*item);
            Layout();
        }
        return;
    }
    if (OnItemDblClick)
        Qumodlg::RunAction([&] { OnItemDblClick(*item); });
}

void TQumoPlanner::WriteTimes(TPlannerItem* item, const QDateTime& start, const QDateTime& end)
{
    if (OnItemStartMove)
        Qumodlg::RunAction([&] { OnItemStartMove(*item); });
    TDataSet* ds = FWatch->DataSet();
    if (ds && item->DBKey.isValid()) {
        const QVariant key = item->DBKey;
        if (!ds->Locate(FFields.Key, key))
            return;
        ds->Edit();
        try {
            ds->FieldByName(FFields.Start)->SetValue(start);
            if (!FFields.End.isEmpty())
                ds->FieldByName(FFields.End)->SetValue(end);
            ds->Post();
        } catch (...) {
            // A refused move leaves the row as it was.
            if (ds->State() == dsEdit)
                ds->Cancel();
            throw;
        }
        Refresh();
        for (TPlannerItem* moved : FItemList)
            if (moved->DBKey == key) {
                SelectItem(moved);
                if (OnItemMoved)
                    Qumodlg::RunAction([&] { OnItemMoved(*moved); });
            }
        return;
    }
    item->ItemStart = start;
    item->ItemEnd = end;
    Layout();
    if (OnItemMoved)
        Qumodlg::RunAction([&] { OnItemMoved(*item); });
}

void TQumoPlanner::MoveItem(TPlannerItem* item, const QDateTime& newStart)
{
    if (!item || !newStart.isValid())
        return;
    const qint64 length = item->ItemStart.secsTo(item->ItemEnd);
    WriteTimes(item, newStart, newStart.addSecs(std::max<qint64>(0, length)));
}

void TQumoPlanner::ResizeItem(TPlannerItem* item, const QDateTime& newEnd)
{
    if (!item || !newEnd.isValid())
        return;
    WriteTimes(item, item->ItemStart, std::max(newEnd, item->ItemStart));
}

void TQumoPlanner::DeleteSelectedItem()
{
    TPlannerItem* item = SelectedItem();
    if (!item)
        return;
    if (OnItemDelete) {
        Qumodlg::RunAction([&] { OnItemDelete(*item); });
        return;
    }
    TDataSet* ds = FWatch->DataSet();
    if (ds && item->DBKey.isValid()) {
        if (ds->Locate(FFields.Key, item->DBKey))
            ds->Delete();
        Refresh();
        return;
    }
    RemoveItem(item);
}

// --- geometry

QRect TQumoPlanner::DayRect(const QDate& day) const
{
    const int index = int(FirstDate().daysTo(day));
    if (index < 0 || index >= DayCount())
        return {};
    if (FMode == pmMonth) {
        const int cw = width() / 7;
        const int ch = (height() - HeadingHeight) / 6;
        return QRect((index % 7) * cw, HeadingHeight + (index / 7) * ch, cw, ch);
    }
    const int cw = (width() - HourColumnWidth) / DayCount();
    return QRect(HourColumnWidth + index * cw, HeadingHeight, cw, height() - HeadingHeight);
}

QDate TQumoPlanner::DayAt(const QPoint& point) const
{
    for (int i = 0; i < DayCount(); ++i) {
        const QDate day = FirstDate().addDays(i);
        if (DayRect(day).contains(point))
            return day;
    }
    return {};
}

QDateTime TQumoPlanner::PointToTime(const QPoint& point) const
{
    const QDate day = DayAt(point);
    if (!day.isValid())
        return {};
    if (FMode == pmMonth)
        return QDateTime(day, QTime(0, 0));
    const QRect r = DayRect(day);
    const double minutes = double(point.y() - r.top()) / std::max(1, r.height()) * (FLastHour - FFirstHour) * 60;
    const int snapped = int(minutes / 15 + 0.5) * 15 + FFirstHour * 60;
    return QDateTime(day, QTime(0, 0)).addSecs(qint64(std::clamp(snapped, 0, 24 * 60 - 1)) * 60);
}

void TQumoPlanner::Layout()
{
    FBoxes.clear();
    const QDate first = FirstDate();
    for (int i = 0; i < DayCount(); ++i) {
        const QDate day = first.addDays(i);
        const QRect cell = DayRect(day);
        QList<TPlannerItem*> today;
        for (TPlannerItem* item : FItemList) {
            const QDate s = item->ItemStart.date();
            const QDate e = item->ItemEnd.isValid() ? item->ItemEnd.date() : s;
            if (s <= day && day <= std::max(s, e))
                today.append(item);
        }
        std::stable_sort(today.begin(), today.end(),
                         [](const TPlannerItem* a, const TPlannerItem* b) { return a->ItemStart < b->ItemStart; });
        if (FMode == pmMonth) {
            int y = cell.top() + BarHeight;
            for (TPlannerItem* item : today) {
                FBoxes.push_back({item, QRect(cell.left() + 2, y, cell.width() - 4, BarHeight - 2), day});
                y += BarHeight;
            }
        } else {
            const double perMinute = double(cell.height()) / ((FLastHour - FFirstHour) * 60);
            for (TPlannerItem* item : today) {
                const int from = item->ItemStart.date() < day ? 0 : item->ItemStart.time().msecsSinceStartOfDay() / 60000;
                const int to = item->ItemEnd.date() > day ? 24 * 60 : item->ItemEnd.time().msecsSinceStartOfDay() / 60000;
                const int top = cell.top() + int((from - FFirstHour * 60) * perMinute);
                const int bottom = cell.top() + int((to - FFirstHour * 60) * perMinute);
                FBoxes.push_back({item, QRect(cell.left() + 2, top, cell.width() - 4, std::max(BarHeight, bottom - top)), day});
            }
        }
    }
    update();
}

QRect TQumoPlanner::ItemRect(const TPlannerItem* item) const
{
    for (const TItemBox& box : FBoxes)
        if (box.Item == item)
            return box.Rect;
    return {};
}

TQumoPlanner::TItemBox* TQumoPlanner::BoxAt(const QPoint& point)
{
    for (auto it = FBoxes.rbegin(); it != FBoxes.rend(); ++it)
        if (it->Rect.contains(point))
            return &*it;
    return nullptr;
}

void TQumoPlanner::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

// --- painting

void TQumoPlanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QDate first = FirstDate();
    p.setPen(palette().text().color());
    for (int i = 0; i < DayCount(); ++i) {
        const QDate day = first.addDays(i);
        const QRect cell = DayRect(day);
        if (FMode == pmMonth) {
            if (i < 7)
                p.drawText(QRect(cell.left(), 0, cell.width(), HeadingHeight), Qt::AlignCenter,
                           Sysutils::FormatDateTime(QStringLiteral("ddd"), day));
            if (day.month() != FDate.month())
                p.fillRect(cell, palette().alternateBase());
            if (day == FSelectedDate)
                p.fillRect(cell.adjusted(1, 1, 0, 0), palette().highlight().color().lighter(180));
            p.drawText(cell.adjusted(3, 1, -3, 0), Qt::AlignRight | Qt::AlignTop, QString::number(day.day()));
        } else {
            p.drawText(QRect(cell.left(), 0, cell.width(), HeadingHeight), Qt::AlignCenter,
                       Sysutils::FormatDateTime(QStringLiteral("ddd d/m"), day));
            if (day == FSelectedDate)
                p.fillRect(cell, palette().highlight().color().lighter(180));
        }
        p.setPen(palette().mid().color());
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(palette().text().color());
    }
    if (FMode != pmMonth) {
        const int hours = FLastHour - FFirstHour;
        const int h = height() - HeadingHeight;
        for (int i = 0; i < hours; ++i) {
            const int y = HeadingHeight + h * i / hours;
            p.drawText(QRect(0, y, HourColumnWidth - 4, 16), Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral("%1:00").arg(FFirstHour + i));
            p.setPen(palette().midlight().color());
            p.drawLine(HourColumnWidth, y, width(), y);
            p.setPen(palette().text().color());
        }
    }
    for (const TItemBox& box : FBoxes) {
        const QColor fill = box.Item->Selected ? palette().highlight().color() : QColor(0xFF, 0xF4, 0xC0);
        p.fillRect(box.Rect, fill);
        if (box.Item->Hatched)
            p.fillRect(box.Rect, QBrush(Qt::gray, Qt::DiagCrossPattern));
        p.setPen(palette().dark().color());
        p.drawRect(box.Rect.adjusted(0, 0, -1, -1));
        p.setPen(box.Item->Selected ? palette().highlightedText().color() : palette().text().color());
        QStringList lines{box.Item->Caption};
        if (FMode != pmMonth)
            for (const QString& line : box.Item->Text)
                lines.append(PlainText(line));
        p.drawText(box.Rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   lines.join(QLatin1Char('\n')));
    }
}

// --- mouse and keys

void TQumoPlanner::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    FDragMoved = false;
    FDragOrigin = pos;
    if (TItemBox* box = BoxAt(pos)) {
        SelectItem(box->Item);
        FDragItem = box->Item;
        FDragResize = FMode == pmMonth ? pos.x() >= box->Rect.right() - EdgeGrip && box->Day == box->Item->ItemEnd.date()
                                       : pos.y() >= box->Rect.bottom() - EdgeGrip;
        return;
    }
    FDragItem = nullptr;
    const QDate day = DayAt(pos);
    if (day.isValid())
        FSelectedDate = day;
    UnSelectAll();
}

void TQumoPlanner::mouseMoveEvent(QMouseEvent* event)
{
    if (FDragItem && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - FDragOrigin).manhattanLength() > EdgeGrip) {
        FDragMoved = true;
        setCursor(FDragResize ? (FMode == pmMonth ? Qt::SizeHorCursor : Qt::SizeVerCursor) : Qt::SizeAllCursor);
    }
}

void TQumoPlanner::mouseReleaseEvent(QMouseEvent* event)
{
    unsetCursor();
    TPlannerItem* item = FDragItem;
    const bool moved = FDragMoved;
    FDragItem = nullptr;
    FDragMoved = false;
    if (!item || !moved || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (FMode == pmMonth) {
        const QDate from = DayAt(FDragOrigin);
        const QDate to = DayAt(pos);
        if (!from.isValid() || !to.isValid() || from == to)
            return;
        Qumodlg::RunAction([&] {
            if (FDragResize)
                ResizeItem(item, QDateTime(to, item->ItemEnd.time()));
            else
                MoveItem(item, item->ItemStart.addDays(from.daysTo(to)));
        });
        return;
    }
    const QDateTime at = PointToTime(pos);
    if (!at.isValid())
        return;
    const QDateTime origin = PointToTime(FDragOrigin);
    Qumodlg::RunAction([&] {
        if (FDragResize)
            ResizeItem(item, at);
        else if (origin.isValid() && origin != at)
            MoveItem(item, item->ItemStart.addSecs(origin.secsTo(at)));
    });
}

void TQumoPlanner::mouseDoubleClickEvent(QMouseEvent* event)
{
    FDragItem = nullptr;
    const QPoint pos = event->position().toPoint();
    TItemBox* box = BoxAt(pos);
    TPlannerItem* item = box ? box->Item : nullptr;
    const QDate day = DayAt(pos);
    Qumodlg::RunAction([&] {
        if (item)
            OpenItem(item);
        else if (day.isValid())
            InsertOnDay(day);
    });
}

void TQumoPlanner::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && SelectedItem()) {
        Qumodlg::RunAction([this] { DeleteSelectedItem(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TQumoPlanner::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (TItemBox* box = BoxAt(help->pos()); box && !box->Item->Hint.isEmpty())
            QToolTip::showText(help->globalPos(), box->Item->Hint, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
