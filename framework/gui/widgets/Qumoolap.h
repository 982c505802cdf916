#pragma once
// The layout and the arithmetic of an OLAP cube, without widgets: which
// fields of a dataset are the row, column and filter dimensions, which
// measures the cells show (the count of rows, the sum of a numeric field),
// which members are collapsed, and the slice those choices cut from the
// dataset, with its totals. The cube frame (TOLAPFrame, Fraolap.h) shows and
// prints the slice; tests check it cell by cell.
//
//     TOLAPDefinition def;
//     def.LoadFromBlobField(cds.FieldByName("L_DEFINITIE")); // default layout when empty
//     def.Fit(data);                                         // fields the data has
//     TOLAPSlice slice = Qumoolap::Pivot(data, def);
//     slice.Value(row, column, measure);                     // a cell
//     TPreparedReport report = Qumoolap::SliceReport(slice, "Leerlingen");
//
// Dimensions are the text and date fields of the dataset, measures the
// count of rows and the sums of its numeric fields. A layout is kept as
// JSON ("OLAP1"); a blob that is not such a layout gives the default layout
// and a notice (Notice) for the user.

#include "qumogui_export.h"
#include "report/Preparedreport.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class TDataSet;
class TField;

enum class TOLAPArea
{
    oaNone,
    oaRows,
    oaColumns,
    oaFilter
};

enum class TOLAPMeasureKind
{
    mkCount,
    mkSum
};

struct QUMOGUI_EXPORT TOLAPMeasure
{
    TOLAPMeasureKind Kind = TOLAPMeasureKind::mkCount;
    QString Field; // the summed field; empty for the count
    bool operator==(const TOLAPMeasure& other) const { return Kind == other.Kind && Field == other.Field; }
};

// A filter dimension and the members it lets through (all when empty).
struct QUMOGUI_EXPORT TOLAPFilter
{
    QString Field;
    QStringList Values;
    bool operator==(const TOLAPFilter& other) const { return Field == other.Field && Values == other.Values; }
};

class QUMOGUI_EXPORT TOLAPDefinition
{
public:
    QStringList Rows;
    QStringList Columns;
    QList<TOLAPFilter> Filters;
    QList<TOLAPMeasure> Measures;
    // Collapsed members: the values of the outer dimensions down to the
    // collapsed one, joined by MemberSeparator.
    QSet<QString> CollapsedRows;
    QSet<QString> CollapsedColumns;

    static constexpr QChar MemberSeparator = QChar(0x1F);
    static QString MemberKey(const QStringList& values) { return values.join(MemberSeparator); }

    // No dimensions and no measures: Fit gives the default layout.
    bool IsEmpty() const;
    void Clear();

    // Reads the layout of the blob; an empty blob clears it. A blob that is
    // no layout of ours clears it too and sets the notice.
    void LoadFromBlobField(const TField* field);
    void LoadFromBytes(const QByteArray& bytes);
    void SaveToBlobField(TField* field) const;
    QByteArray SaveToBytes() const;
    // The text for the user after a load that could not read its blob;
    // empty otherwise.
    const QString& Notice() const { return FNotice; }
    void ClearNotice() { FNotice.clear(); }

    // Keeps what the dataset can serve: dimensions that are its text or date
    // fields, sums of its numeric fields; with nothing left, the default
    // layout: the first dimension field on the rows, the second on the
    // columns, the count and a sum of each numeric field.
    void Fit(const TDataSet& data);

    // Where a field is; moves it to an area (at the end, or before `index`),
    // oaNone takes it out of every area.
    TOLAPArea AreaOf(const QString& field) const;
    void MoveField(const QString& field, TOLAPArea area, int index = -1);
    // Collapses an expanded member and expands a collapsed one.
    void ToggleRow(const QStringList& member);
    void ToggleColumn(const QStringList& member);

    bool operator==(const TOLAPDefinition& other) const;

private:
    QString FNotice;
};

// The slice of the cube: the row and column members shown (a collapsed
// member's list is shorter than the dimensions), and per cell one value per
// measure. Row and column index -1 stand for the totals.
class QUMOGUI_EXPORT TOLAPSlice
{
public:
    QStringList RowFields;
    QStringList ColumnFields;
    // Display labels of the dimensions and the measures.
    QStringList RowLabels;
    QStringList ColumnLabels;
    QList<TOLAPMeasure> Measures;
    QStringList MeasureLabels;
    // Decimals each measure is shown with.
    QList<int> MeasureDecimals;
    QList<QStringList> RowMembers;
    QList<QStringList> ColumnMembers;
    // Rows of the dataset that passed the filters.
    int RecordCount = 0;

    int RowCount() const { return static_cast<int>(RowMembers.size()); }
    int ColumnCount() const { return static_cast<int>(ColumnMembers.size()); }
    // The value of a cell (row, column -1 for a total); 0 for an empty cell
    // of a sum, and 0 for an empty count.
    double Value(int row, int column, int measure) const;
    // The cell as shown; empty where no row of the data falls.
    QString Text(int row, int column, int measure) const;
    // Whether any row of the data falls in the cell.
    bool HasData(int row, int column) const;
    bool RowCollapsed(int row) const;
    bool ColumnCollapsed(int column) const;

    // The slice as a table: the header line and the lines, the dimension
    // columns first, then per column member and measure one column, then
    // the row totals; the last line holds the column totals ("Totaal").
    QStringList Header() const;
    QList<QStringList> Lines() const;

    // Filled by Pivot: cells by row and column index (-1 for totals).
    struct TCell
    {
        int Count = 0;
        QList<double> Values;
    };
    QHash<QPair<int, int>, TCell> Cells;
    int RowDepth = 0;
    int ColumnDepth = 0;
};

namespace Qumoolap {

// Whether a field can be a dimension (text, date) or summed (numbers).
QUMOGUI_EXPORT bool IsDimensionField(const TField& field);
QUMOGUI_EXPORT bool IsMeasureField(const TField& field);
// A field's value as a member of its dimension: dates as dd/mm/yyyy, an
// empty or null value as "(leeg)".
QUMOGUI_EXPORT QString MemberText(const TField& field);
// The distinct members of a field over the dataset, in order.
QUMOGUI_EXPORT QStringList Members(TDataSet& data, const QString& field);
// "Aantal", "Som " + the field's label.
QUMOGUI_EXPORT QString MeasureLabel(const TDataSet& data, const TOLAPMeasure& measure);

// Cuts the slice of the definition (fitted to the data) from the dataset;
// the cursor and the dataset's own filter stay as they were.
QUMOGUI_EXPORT TOLAPSlice Pivot(TDataSet& data, const TOLAPDefinition& definition);

// The slice as a list report of the band-report engine, under the title.
QUMOGUI_EXPORT TPreparedReport SliceReport(const TOLAPSlice& slice, const QString& title);

} // namespace Qumoolap
