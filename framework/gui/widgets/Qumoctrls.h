#pragma once
// Hooks through which the application gives the framework's controls the
// date the user works on, and the bar chart every statistics screen draws
// with (TBarChart, FillBarChart, at the end).
//
//     Qumoctrls::OnGetDateFirstTime() = [](QDate& date) { date = WorkDate(); };
//     Qumoctrls::OnGetWerkdatum() = [] { return WorkDate(); };
//
// OnGetDateFirstTime: the date a date editor shows first when its field is
// empty (its calendar opens on it). OnGetWerkdatum: the work date the
// report-parameter pages fill in for a date parameter. Empty hooks leave
// today. User-interface thread only.

#include "qumogui_export.h"
#include "report/Barchartdata.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

class QContextMenuEvent;
class QPaintEvent;
class TDataSet;

namespace Qumoctrls {

QUMOGUI_EXPORT std::function<void(QDate& date)>& OnGetDateFirstTime();
QUMOGUI_EXPORT std::function<QDate()>& OnGetWerkdatum();

// What the hooks give: today when they are not set.
QUMOGUI_EXPORT QDate DateFirstTime();
QUMOGUI_EXPORT QDate Werkdatum();

// The skin of the program: a Qt style name ("Fusion"), used while skins are
// on. Setting either raises OnSkinChange when the value changes.
QUMOGUI_EXPORT bool GetUseSkins();
QUMOGUI_EXPORT void SetUseSkins(bool value);
QUMOGUI_EXPORT QString GetSkinName();
QUMOGUI_EXPORT void SetSkinName(const QString& name);
QUMOGUI_EXPORT std::function<void()>& OnSkinChange();

} // namespace Qumoctrls

// A horizontal bar chart painted by the program itself: a caption, one
// labelled bar per value in its own colour, a scale, and a depth that draws
// each bar as a block. The bars run top to bottom in the order they were
// added.
//
//     chart->Clear();
//     chart->BeginUpdate();
//     Qumoctrls::FillBarChart(*chart, *cds, "KL_CODE", "THECOUNT", Qt::blue);
//     if (chart->BarCount() * 36 > chart->ChartHeight())
//         chart->SetChartHeight(chart->BarCount() * 36);
//     chart->EndUpdate();
//
// ChartHeight is the height the chart asks of its layout (its minimum): a
// chart with many bars grows inside a scroll area that resizes its widget.
// Between BeginUpdate and EndUpdate (nested) changes do not repaint; the
// last EndUpdate does. The chart prints as a report of its own (Report,
// Preview; the context menu offers "Afdrukvoorbeeld").
class QUMOGUI_EXPORT TBarChart : public QWidget
{
public:
    explicit TBarChart(QWidget* parent = nullptr);
    ~TBarChart() override;

    const QString& Caption() const { return FData.Caption; }
    void SetCaption(const QString& caption);
    int Depth() const { return FData.Depth; }
    void SetDepth(int depth);

    void AddBar(const QString& label, double value, const QColor& color);
    void Clear();
    int BarCount() const { return static_cast<int>(FData.Bars.size()); }
    const TChartBar& Bar(int index) const { return FData.Bars.at(index); }
    const TBarChartData& Data() const { return FData; }

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }

    int ChartHeight() const { return FChartHeight; }
    void SetChartHeight(int height);

    // The geometry the chart paints with at its present size.
    TBarChartGeometry Geometry() const;
    // The chart as a printed report, and that report in the preview.
    TPreparedReport Report() const;
    void Preview();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Changed();

    TBarChartData FData;
    int FUpdateCount = 0;
    bool FPending = false;
    int FChartHeight = 250;
};

// Adds one bar per row of the dataset, first to last (Barchartdata::
// BarsFromDataSet): labelled with the shown texts of the fields of
// `labelFields` (separated by ";"), of the value of `valueField`, in
// `color`. The dataset ends on its first row.
namespace Qumoctrls {
QUMOGUI_EXPORT void FillBarChart(TBarChart& chart, TDataSet& dataSet, const QString& labelFields,
                                 const QString& valueField, const QColor& color);
} // namespace Qumoctrls

