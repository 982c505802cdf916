#pragma once
// The OLAP frame, a cube over a dataset that the user pivots, slices,
// collapses, prints and previews. The fields of the dataset sit in four
// lists (free fields, rows, columns, filter) and are dragged between them;
// a filter field chosen in its list offers its members ("(Alle)" or one);
// the measures (the count and the sums of the numeric fields) are ticked;
// a double click on a row member, or on the header of a column member,
// collapses it to its subtotal or expands it again. The grid shows the
// slice with its row and column totals.
//
//     frame->Definition().LoadFromBlobField(cds->FieldByName("L_DEFINITIE"));
//     frame->SetDataset(cubeData);
//     frame->ShowCube();       // the notice of an unreadable layout is shown
//     frame->PrintCube();      // or PreviewCube(): the slice as a list
//     frame->CloseCube();
//
// The layout and the arithmetic are widget-free (Qumoolap.h).

#include "qumogui_export.h"
#include "widgets/Qumoolap.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QTableWidget;
class TDataSet;

class QUMOGUI_EXPORT TOLAPFrame : public QWidget
{
public:
    explicit TOLAPFrame(QWidget* parent = nullptr);
    ~TOLAPFrame() override;

    // The data of the cube; the frame does not own it.
    void SetDataset(TDataSet* dataSet);
    TDataSet* Dataset() const { return FDataSet; }
    // Fits the layout to the data and shows the slice; a layout that could
    // not be read is announced once (its notice), and the default shown.
    void ShowCube();
    // Empties the grid and the field lists; the layout stays.
    void CloseCube();
    bool CubeShown() const { return FShown; }
    // The shown slice as a list report, printed or previewed; raises
    // EClientError when no cube is shown.
    void PrintCube();
    // The preview window (not modal, deleted when closed).
    QWidget* PreviewCube();
    // The report title of the print (the frame's caption when empty).
    void SetTitle(const QString& title) { FTitle = title; }
    const QString& Title() const { return FTitle; }

    TOLAPDefinition& Definition() { return FDefinition; }
    const TOLAPDefinition& Definition() const { return FDefinition; }
    const TOLAPSlice& Slice() const { return FSlice; }
    // The report of the shown slice.
    TPreparedReport Report() const;

    // What a drag or a click does, for scripts and tests: the field to an
    // area, a filter's one member (empty: all), a measure on or off, a
    // row or column member collapsed or expanded.
    void MoveField(const QString& field, TOLAPArea area, int index = -1);
    void SetFilterValue(const QString& field, const QString& value);
    void SetMeasure(const TOLAPMeasure& measure, bool on);
    void ToggleRowMember(int row, int level);
    void ToggleColumnMember(int column, int level);

    QListWidget* LBVelden = nullptr;
    QListWidget* LBRijen = nullptr;
    QListWidget* LBKolommen = nullptr;
    QListWidget* LBFilter = nullptr;
    QComboBox* CBFilterWaarde = nullptr;
    QListWidget* LBMaten = nullptr;
    QTableWidget* GRKubus = nullptr;

private:
    TDataSet* FDataSet = nullptr;
    TOLAPDefinition FDefinition;
    TOLAPSlice FSlice;
    QString FTitle;
    bool FShown = false;
    int FUpdating = 0;

    void Refresh();
    void FillLists();
    void FillGrid();
    void FillFilterValues();
    // The layout read back from the lists after a drag.
    void ListsChanged();
    void MeasureChanged(QListWidgetItem* item);
    void FilterValueChosen(int index);
    QString CurrentFilterField() const;
};
