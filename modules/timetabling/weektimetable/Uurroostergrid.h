#pragma once
// The painted parts of the weekly timetable grid: the day grid (a header
// row with the days, a row per lesson hour) and the week and month bars.

#include <QStringList>
#include <QWidget>

#include <functional>

class TUurroosterForm;

class TDagGrid : public QWidget
{
public:
    TDagGrid(TUurroosterForm* form, QWidget* parent);

    // The rectangle of a cell: col a day, row 0 the header, 1.. the hours.
    QRect CelRect(int col, int row) const;
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    int TabWidth() const { return FTabWidth; }

    std::function<void(int col, int row)> OnDblClick; // row from 0 (hours)

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool CelBij(const QPoint& p, int& col, int& row) const;
    int Kolommen() const;
    int Rijen() const;

    TUurroosterForm* FForm;
    int FCol = 0;
    int FRow = 1;
    int FTabWidth = 0;
};

class TWeekBalk : public QWidget
{
public:
    explicit TWeekBalk(QWidget* parent);
    void SetTeksten(const QStringList& teksten);
    // The month bar: full names while "september" fits in a column.
    void SetMaanden(bool maanden) { FMaanden = maanden; }
    const QStringList& Teksten() const { return FTeksten; }
    QRect CelRect(int index) const;

    std::function<void(int index)> OnClick;
    std::function<void(int index)> OnHover; // -1 when the mouse leaves

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int IndexBij(const QPoint& p) const;
    QStringList FTeksten;
    bool FMaanden = false;
};
