#pragma once
// A planner of dated items shown in a month (6 weeks of days), a week or a
// day (hour rows); items are selected with the mouse, inserted on a day,
// moved and resized by dragging, and opened in an item editor.
//
//     auto* planner = new TQumoPlanner(this);
//     planner->SetMode(TQumoPlanner::pmMonth);
//     planner->SetDataSource(DSItems, {"KA_VAN", "KA_TOT", "KA_ID", "KA_OPMERKING", "KA_OPMERKING2"});
//     planner->OnInsertItem = [this](const QDate& day) { ... };      // double click on an empty day
//     planner->OnDatesChanged = [this] { Reopen(planner->FirstDate(), planner->LastDate()); };
//
// Bound to a data source, the planner shows one item per row (caption the
// subject, text lines the notes) and writes a move or a resize back to the
// row (Edit, the two times, Post), after OnItemStartMove; it follows the
// rows again whenever the dataset changes. Unbound, the caller adds items
// itself (AddItem) and hangs any object on them (Object).
//
// Item editors (TPlannerItemEditor) open an item on a double click, in the
// order CreateEditor (once), QueryEdit, PlannerItemToEdit, Execute and, when
// it returns true, EditToPlannerItem.
//
// Item text lines may hold simple markup ("<p>line</p>"); the planner
// shows the text without tags.

#include "qumogui_export.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TDataSource;
class TDataSourceWatch;
class TQumoPlanner;

class QUMOGUI_EXPORT TPlannerItem
{
public:
    QString Caption;
    // Lines of text under the caption.
    QStringList Text;
    QString Hint;
    // Hatched (diagonal cross) instead of solid.
    bool Hatched = false;
    QDateTime ItemStart;
    QDateTime ItemEnd;
    // The key of the row a bound item shows.
    QVariant DBKey;
    // Whatever the caller keeps with the item (not owned).
    void* Object = nullptr;
    bool Selected = false;
};

class QUMOGUI_EXPORT TPlannerItemEditor
{
public:
    virtual ~TPlannerItemEditor();
    virtual void CreateEditor(QWidget* owner) = 0;
    virtual bool QueryEdit(TPlannerItem& item) = 0;
    virtual void PlannerItemToEdit(TPlannerItem& item) = 0;
    virtual bool Execute() = 0;
    virtual void EditToPlannerItem(TPlannerItem& item) = 0;

private:
    friend class TQumoPlanner;
    bool FCreated = false;
};

// The fields of the rows a bound planner shows.
struct TPlannerFields
{
    QString Start;
    QString End;
    QString Key;
    QString Subject;
    QString Notes;
};

class QUMOGUI_EXPORT TQumoPlanner : public QWidget
{
public:
    enum TPlannerMode
    {
        pmMonth,
        pmWeek,
        pmDay
    };

    explicit TQumoPlanner(QWidget* parent = nullptr);
    ~TQumoPlanner() override;

    TPlannerMode Mode() const { return FMode; }
    void SetMode(TPlannerMode mode);
    // The date the view is built around (its month, week or day).
    const QDate& Date() const { return FDate; }
    void SetDate(const QDate& date);
    // The first and the last day shown.
    QDate FirstDate() const;
    QDate LastDate() const;
    // The hours shown in the week and day views.
    void SetHours(int first, int last);

    // --- items
    TPlannerItem* AddItem();
    void RemoveItem(TPlannerItem* item);
    void ClearItems();
    const QList<TPlannerItem*>& Items() const { return FItemList; }
    TPlannerItem* SelectedItem() const;
    void SelectItem(TPlannerItem* item);
    void UnSelectAll();
    // The day the user chose last (a click or a double click on a day).
    const QDate& SelectedDate() const { return FSelectedDate; }
    void SetSelectedDate(const QDate& date) { FSelectedDate = date; }

    // --- binding
    void SetDataSource(TDataSource* source, const TPlannerFields& fields);
    const TPlannerFields& Fields() const { return FFields; }
    // The items again from the rows.
    void Refresh();

    // --- the user's gestures, also for code
    // Double click on a day without an item.
    void InsertOnDay(const QDate& day);
    // Double click on an item: the editor, else OnItemDblClick.
    void OpenItem(TPlannerItem* item);
    // The end of a drag: the item's new times (written to its row when bound).
    void MoveItem(TPlannerItem* item, const QDateTime& newStart);
    void ResizeItem(TPlannerItem* item, const QDateTime& newEnd);
    // Delete key: the selected item (its row when bound).
    void DeleteSelectedItem();

    void SetItemEditor(TPlannerItemEditor* editor) { FEditor = editor; }
    TPlannerItemEditor* ItemEditor() const { return FEditor; }

    // The area of an item in the current view (the first when it spans
    // several days); empty when not shown.
    QRect ItemRect(const TPlannerItem* item) const;
    // The area of a day (its column in the week and day views).
    QRect DayRect(const QDate& day) const;
    // The time a point stands for (day views: snapped to a quarter).
    QDateTime PointToTime(const QPoint& point) const;

    std::function<void(const QDate& day)> OnInsertItem;
    std::function<void(TPlannerItem& item)> OnItemDblClick;
    std::function<void(TPlannerItem& item)> OnItemStartMove;
    std::function<void(TPlannerItem& item)> OnItemMoved;
    std::function<void(TPlannerItem& item)> OnItemDelete;
    std::function<void()> OnItemSelect;
    std::function<void()> OnDatesChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TItemBox
    {
        TPlannerItem* Item;
        QRect Rect;
        QDate Day;
    };
    int DayCount() const;
    void Layout();
    TItemBox* BoxAt(const QPoint& point);
    QDate DayAt(const QPoint& point) const;
    void WriteTimes(TPlannerItem* item, const QDateTime& start, const QDateTime& end);
    void DataEvent();

    TPlannerMode FMode = pmMonth;
    QDate FDate;
    QDate FSelectedDate;
    int FFirstHour = 7;
    int FLastHour = 22;
    QList<TPlannerItem*> FItemList;
    std::vector<std::unique_ptr<TPlannerItem>> FItems;
    std::vector<TItemBox> FBoxes;
    TPlannerItemEditor* FEditor = nullptr;
    std::unique_ptr<TDataSourceWatch> FWatch;
    TPlannerFields FFields;
    bool FWriting = false;
    // Dragging: the item, whether its end moves, where it started.
    TPlannerItem* FDragItem = nullptr;
    bool FDragResize = false;
    bool FDragMoved = false;
    QPoint FDragOrigin;
};
