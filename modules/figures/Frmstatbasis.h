#pragma once
// The frame every statistics screen of one institution on one date shares:
// the institution look-up ("&Instelling", the list of the overview the
// screen was opened from), the date ("Op &datum", the work date at first),
// "&Ophalen" (AFetch, enabled while an institution and a date are given),
// "Grafische voorstelling" switching between the page of grids and the page
// of charts, and per grouping one dataset, one grid tab, one chart tab (the
// chart in a scroll area) and the fields that label its bars.
//
// A derived screen makes its datasets and pages in its constructor
// (AddGridPage, AddChartPage, AddGrouping) and fetches in Fetch; FillCharts
// draws every grouping's chart from its dataset, and GrowChart gives a chart
// 36 pixels a bar when that is more than its height.

#include "widgets/Qumodbform.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QCheckBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class TBarChart;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

// What the statistics screens share beyond this frame (the cube screen
// too): the institution list, reading only, the institution look-up.
namespace Frmstatbasis {

// "CDSSelectInstelling" on "DSPSelectIS", read only.
TQumoClientDataSet* InstellingenLijst(TQumoDBForm& form);
// The screen neither edits, inserts nor deletes.
void AlleenLezen(TQumoDBForm& form);
// "LEInstelling" over the list (Instellingkeuze) with the chosen
// institution's name beside it ("LInstellingNaam" in `naam`); a change runs
// `onChange`.
TQumoLookupEdit* InstellingKeuze(QWidget* parent, TDataSet* lijst, QLabel*& naam, std::function<void()> onChange);
// The row "&Instelling" of the selection: the look-up and its name.
void AddInstellingRij(QFormLayout* selectie, QWidget* parent, TQumoLookupEdit* lookup, QLabel* naam);
// "&Ophalen" as the action AFetch (running `fetch` guarded) and the button
// BOphalen that triggers it.
QAction* OphaalActie(QWidget* parent, QPushButton*& knop, std::function<void()> fetch);
// The page of grids (PCGrids) and the page of charts (PCCharts) on one
// stack (PCMain).
QStackedWidget* Paginas(QWidget* parent, QTabWidget*& grids, QTabWidget*& charts);
// The layout of the report folder, else the one the module ships.
QString MeegeleverdRapport(const QString& fileName);

} // namespace Frmstatbasis

class TStatBasisForm : public TQumoDBForm
{
public:
    ~TStatBasisForm() override;

    // The pixels a bar takes when a chart grows.
    static constexpr int BarHoogte = 36;
    // The colour of the bars: 0xFF0000 as the program's colours are written
    // (blue, red in the low byte).
    static constexpr unsigned BarKleur = 0xFF0000u;

    TQumoLookupEdit* LEInstelling = nullptr;
    QLabel* LInstellingNaam = nullptr;
    TQumoDBDateEdit* DEDatum = nullptr;
    QAction* AFetch = nullptr;
    QPushButton* BOphalen = nullptr;
    QCheckBox* CBGrafisch = nullptr;
    QStackedWidget* PCMain = nullptr;
    QTabWidget* PCGrids = nullptr;
    QTabWidget* PCCharts = nullptr;

    int ISID() const { return FISID; }
    const QDate& Datum() const { return FDate; }
    const QList<TQumoClientDataSet*>& Datasets() const { return FDatasets; }
    const QList<TBarChart*>& BarCharts() const { return FBarCharts; }
    const QStringList& LabelFields() const { return FLabelFields; }
    // Whether the page of charts is the one shown.
    bool ChartPageShown() const;

protected:
    explicit TStatBasisForm(QWidget* parent);

    void InitDataModule() override;
    // Makes the overview's institution list the look-up's list, on the
    // overview's institution; the screen's own list follows no master and
    // the screen keeps no main data source from then on.
    void DoSetMasterBrowser(TDataSource* master) override;

    // The work of "&Ophalen".
    virtual void Fetch() = 0;

    // A tab of the grid page on the dataset; the grid's object name is
    // `objectName`.
    TQumoDBgrid* AddGridPage(const QString& caption, TQumoClientDataSet* dataSet, const QString& objectName);
    // A tab of the chart page with a chart of that caption (depth 5) in a
    // scroll area.
    TBarChart* AddChartPage(const QString& caption, const QString& chartCaption, const QString& objectName);
    // One grouping: its dataset (nullptr for none), its chart and the fields
    // that label its bars.
    void AddGrouping(TQumoClientDataSet* dataSet, TBarChart* chart, const QString& labelFields);
    // The page of charts (true) or of grids.
    void ShowView(bool charts);
    // The rows of the institution and the date, for controls of a screen's own.
    QFormLayout* SelectieLayout() const { return FSelectie; }

    // Closes every grouping's dataset, gives each the parameters of
    // `params` it declares and opens it.
    void OpenDatasets(const QList<std::pair<QString, QVariant>>& params);
    // Every grouping's chart drawn anew: each chart cleared and held from
    // repainting and each dataset from its controls while `fill` adds the
    // bars; then each chart grown for its bars and shown.
    void RedrawCharts(const std::function<void()>& fill);
    // Every grouping's chart drawn from its dataset: the bars of
    // `valueField`, one per row, in the bar colour.
    void FillCharts(const QString& valueField);
    // The colour of the bars as Qt paints it.
    static QColor BarColor();
    static void GrowChart(TBarChart& chart);

    // The labels of those of the fields the dataset has.
    static void LabelVelden(TDataSet& dataSet, std::initializer_list<std::pair<const char*, const char*>> labels);
    // The layout of the report folder, else the one the module ships.
    static QString MeegeleverdRapport(const QString& fileName);

    // The institution list of the look-up before a master gives its own.
    TQumoClientDataSet* CDSSelectInstelling = nullptr;
    int FISID = -1;
    QDate FDate;
    QList<TQumoClientDataSet*> FDatasets;
    QList<TBarChart*> FBarCharts;
    QStringList FLabelFields;

private:
    QFormLayout* FSelectie = nullptr;

    void InstellingChange();
    void UpdateFetch();
};
