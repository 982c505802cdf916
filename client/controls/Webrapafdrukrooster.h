#pragma once
// The print grid of a web report card: the visual editor of a print recipe
// (TWebRapAfdrukRecept). The recipe's rows (block total, blocks, subjects,
// subject parts) are the grid's rows, its score columns the grid's columns,
// and each score cell of the recipe is a cell panel. The user chooses the
// printed rows with their check boxes, names the columns, drags evaluation
// periods and grading lists (TWebRapDragMimeData) onto a column or a cell,
// and clicks a row label, column or cell to edit it in the details frame.
//
//     auto* rooster = new TWebRapAfdrukrooster(parent);
//     rooster->SetDetailsFrame(details);
//     rooster->LoadFromBlob(field, vakkenMap, periodesMap, quotatielijsten);
//     ... the owner saves rooster->AfdrukRecept() when it is Dirty().
//
// The layout: column 0 hidden, column 1 the row labels, column 2 the row
// check boxes, columns 3 and up the recipe columns; row 0 empty, rows 1-3
// the "Alle vakken" / "Alle vakonderdelen" headers and each column's
// control, code and description, rows 4 and up the recipe rows.

#include "uicontrols_export.h"
#include "pupils/WebRapTypes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>

#include <functional>
#include <memory>

class QGridLayout;
class TDataSet;
class TDragDropBase;
class TField;
class TWebRapAfdrukPeriodesItem;
class TWebRapAfdrukPuntenCellItem;
class TWebRapAfdrukRecept;
class TWebRapAfdrukRow;
class TWebRapAfdrukrooster;
class TWebRapCellDetailsFrame;
class TWebRapFontDef;
class TWebRapPeriodesFieldmap;
class TWebRapReceptVakkenFieldMap;

enum class TRoosterViewType : quint8 { vtPeriodes, vtMaxima };

struct TControlPosition
{
    int ColumnIndex = -1;
    int RowwIndex = -1;
};

// What a drag from the side panel of periods and grading lists carries: an
// evaluation period (TDragDropPeriodeObject) or a grading list
// (TDragDropQuotatielijstObject).
class UICONTROLS_EXPORT TWebRapDragMimeData : public QMimeData
{
public:
    static QString MimeType() { return QStringLiteral("application/x-qumo-webrap-dragobject"); }
    explicit TWebRapDragMimeData(std::shared_ptr<TDragDropBase> object);
    ~TWebRapDragMimeData() override;
    const TDragDropBase* DragObject() const { return FObject.get(); }
    // The drag object of any mime data; nullptr for other drags.
    static const TDragDropBase* DragObjectOf(const QMimeData* data);

private:
    std::shared_ptr<TDragDropBase> FObject;
};

// A row's label.
class UICONTROLS_EXPORT TARVakLabel : public QLabel, public IARControl
{
public:
    explicit TARVakLabel(QWidget* parent = nullptr);
    ~TARVakLabel() override;
    TWebRapAfdrukRow* AssociatedVak() const { return FAssociatedVak; }
    void SetAssociatedVak(TWebRapAfdrukRow* value) { FAssociatedVak = value; }
    TPersistent* GetAssociatedObject() const override;
    bool GetIsfocused() const override { return FIsFocused; }
    void SetIsFocused(bool value) override;
    void RefreshCaption() override {}
    int RowIndex() const override;
    int ColumnIndex() const override;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    TWebRapAfdrukRow* FAssociatedVak = nullptr;
    bool FIsFocused = false;
};

// A row's check box: whether the row is printed.
class UICONTROLS_EXPORT TARCheckbox : public QCheckBox, public IARControl
{
public:
    explicit TARCheckbox(QWidget* parent = nullptr);
    ~TARCheckbox() override;
    TWebRapAfdrukRow* AssociatedVak() const { return FAssociatedVak; }
    void SetAssociatedVak(TWebRapAfdrukRow* value) { FAssociatedVak = value; }
    TARVakLabel* AssociatedLabel() const { return FAssociatedLabel; }
    void SetAssociatedLabel(TARVakLabel* value) { FAssociatedLabel = value; }
    TPersistent* GetAssociatedObject() const override;
    bool GetIsfocused() const override { return FIsFocused; }
    void SetIsFocused(bool value) override { FIsFocused = value; }
    // Checked as the row is selected.
    void RefreshCaption() override;
    int RowIndex() const override;
    int ColumnIndex() const override;

private:
    TWebRapAfdrukRow* FAssociatedVak = nullptr;
    TARVakLabel* FAssociatedLabel = nullptr;
    bool FIsFocused = false;
};

// A column's code or description edit.
class UICONTROLS_EXPORT TAREdit : public QLineEdit, public IARControl
{
public:
    explicit TAREdit(QWidget* parent = nullptr);
    ~TAREdit() override;
    TWebRapAfdrukPeriodesItem* AssociatedPeriode() const { return FAssociatedPeriode; }
    void SetAssociatedPeriode(TWebRapAfdrukPeriodesItem* value) { FAssociatedPeriode = value; }
    TPersistent* GetAssociatedObject() const override;
    bool GetIsfocused() const override { return FIsFocused; }
    void SetIsFocused(bool value) override { FIsFocused = value; }
    void RefreshCaption() override {}
    int RowIndex() const override;
    int ColumnIndex() const override;

private:
    TWebRapAfdrukPeriodesItem* FAssociatedPeriode = nullptr;
    bool FIsFocused = false;
};

// The base of the column control and the cell panel: a framed caption that
// takes clicks, double clicks and drops.
class UICONTROLS_EXPORT TARDropPanel : public QLabel
{
public:
    explicit TARDropPanel(QWidget* parent = nullptr);
    ~TARDropPanel() override;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    // Whether the drag object may be dropped here.
    std::function<bool(const TDragDropBase*)> OnDragOver;
    std::function<void(const TDragDropBase*)> OnDragDrop;

protected:
    void ApplyFocusLook(bool focused);
    bool Accepts(const QMimeData* data) const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// A column's control: the drop target that fills the whole column.
class UICONTROLS_EXPORT TARPeriodeCtrl : public TARDropPanel, public IARControl
{
public:
    explicit TARPeriodeCtrl(QWidget* parent = nullptr);
    ~TARPeriodeCtrl() override;
    TWebRapAfdrukPeriodesItem* AssociatedPeriode() const { return FAssociatedPeriode; }
    void SetAssociatedPeriode(TWebRapAfdrukPeriodesItem* value) { FAssociatedPeriode = value; }
    TAREdit* AssociatedCodeEdit() const { return FAssociatedCodeEdit; }
    void SetAssociatedCodeEdit(TAREdit* value) { FAssociatedCodeEdit = value; }
    TAREdit* AssociatedOmschrijvingEdit() const { return FAssociatedOmschrijvingEdit; }
    void SetAssociatedOmschrijvingEdit(TAREdit* value) { FAssociatedOmschrijvingEdit = value; }
    TPersistent* GetAssociatedObject() const override;
    bool GetIsfocused() const override { return FIsFocused; }
    void SetIsFocused(bool value) override;
    void RefreshCaption() override {}
    int RowIndex() const override;
    int ColumnIndex() const override;

private:
    TWebRapAfdrukPeriodesItem* FAssociatedPeriode = nullptr;
    TAREdit* FAssociatedCodeEdit = nullptr;
    TAREdit* FAssociatedOmschrijvingEdit = nullptr;
    bool FIsFocused = false;
};

// One score cell.
class UICONTROLS_EXPORT TARCellPanel : public TARDropPanel, public IARControl
{
public:
    TARCellPanel(TWebRapAfdrukrooster* rooster, QWidget* parent = nullptr);
    ~TARCellPanel() override;
    TWebRapAfdrukPuntenCellItem* AssociatedCell() const { return FAssociatedCell; }
    void SetAssociatedCell(TWebRapAfdrukPuntenCellItem* value) { FAssociatedCell = value; }
    // The cell's row and column; nullptr without cell.
    TWebRapAfdrukRow* AssociatedRow() const;
    TWebRapAfdrukPeriodesItem* AssociatedPeriode() const;
    TPersistent* GetAssociatedObject() const override;
    bool GetIsfocused() const override { return FIsFocused; }
    void SetIsFocused(bool value) override;
    // The cell caption of the grid's view.
    void RefreshCaption() override;
    int RowIndex() const override;
    int ColumnIndex() const override;

private:
    TWebRapAfdrukrooster* FRooster;
    TWebRapAfdrukPuntenCellItem* FAssociatedCell = nullptr;
    bool FIsFocused = false;
};

class UICONTROLS_EXPORT TWebRapAfdrukrooster : public QWidget
{
public:
    explicit TWebRapAfdrukrooster(QWidget* parent = nullptr);
    ~TWebRapAfdrukrooster() override;

    TWebRapAfdrukRecept* AfdrukRecept() const { return FAfdrukRecept; }
    // The grading lists LoadFromBlob was given (QL_ID, RVO_ID, EV_ID): which
    // list a subject part's cell may take.
    TDataSet* QuotatieLIjsten() const { return FQuotatieLIjsten; }
    void SetQuotatieLIjsten(TDataSet* value) { FQuotatieLIjsten = value; }
    TWebRapCellDetailsFrame* DetailsFrame() const { return FDetailsFrame; }
    void SetDetailsFrame(TWebRapCellDetailsFrame* value) { FDetailsFrame = value; }
    TRoosterViewType ViewType() const { return FViewType; }
    // Another value refreshes every cell caption.
    void SetViewType(TRoosterViewType value);
    quintptr WindowHanlde() const { return FWindowHanlde; }
    void SetWindowHanlde(quintptr value) { FWindowHanlde = value; }
    // Sum of the column widths, respectively row heights, plus 1.
    int RoosterBreedte() const;
    int RoosterHoogte() const;

    // Reads the recipe from the blob, completes it with the database data
    // and draws it; Dirty when completing added, removed or moved rows.
    void LoadFromBlob(TField* ABlobField, TWebRapReceptVakkenFieldMap* AVakkenFieldmap,
                      TWebRapPeriodesFieldmap* APeriodesFieldmap, TDataSet* AQuotatielijsten);
    void LoadFromFile(const QString& AFileName);
    // Clears and draws the grid again from the recipe.
    void Redraw();
    // Raises "Cell [%d,%d] out of range on '%s'." outside the grid.
    void AddControlAtCell(QWidget* AControl, int AColumn, int ARow);
    // False (and -1, -1) when the control is not in the grid.
    bool ControlPosition(QWidget* AControl, TControlPosition& APosition) const;

    int ColumnCount() const { return FColumnCount; }
    int RowCount() const { return FRowCount; }
    // The control at a cell; nullptr when empty.
    QWidget* ControlAt(int AColumn, int ARow) const;
    const QList<TARCheckbox*>& VakkenCheckBoxen() const { return FVakkenCheckBoxen; }
    const QList<TARCellPanel*>& CelPanelen() const { return FCelPanelen; }
    const QList<TAREdit*>& Periodeomschrijvingen() const { return Fperiodeomschrijvingen; }
    QCheckBox* AlleVakken() const { return FAlleVakken; }
    QCheckBox* AlleVakonderdelen() const { return FAlleVakonderdelen; }

    // The caption a cell shows in the current view.
    QString CellCaption(const TWebRapAfdrukPuntenCellItem* ACell) const;
    // Shows the control's object in the details frame and focuses only it;
    // nullptr shows no details.
    void ShowDetails(IARControl* AControl);
    void NoDetails() { ShowDetails(nullptr); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Cleargrid();
    void ReceptToGrid();
    void AddHoofding();
    void AddVakken();
    void AddPeriodes();
    void AddCellen();
    void AddEmptyRow();
    void AddEmptyColumn();
    void AddHiddenColumn();
    void SetCellCaption(TARCellPanel* APanel);
    void SetCellCaptions();
    void SetStyleSheetEvents();
    void ApplyVakStyle(TARVakLabel* ALabel);
    void ShowCellsOfRow(const TWebRapAfdrukRow* ARow, bool AShow);

    void OnSelectVak(QObject* ASender);
    void OnSelectAll(QCheckBox* ASender, TWebRapVaktype AVaktype);
    void OnEditChange(QObject* ASender, bool ACode);
    bool PeriodeCtrlDragOver(TARPeriodeCtrl* ACtrl, const TDragDropBase* AObject) const;
    void PeriodeCtrlDragDrop(TARPeriodeCtrl* ACtrl, const TDragDropBase* AObject);
    void PeriodeCtrlDblClick(TARPeriodeCtrl* ACtrl);
    bool CellDragOver(TARCellPanel* APanel, const TDragDropBase* AObject) const;
    bool CellAcceptsQuotatielijst(TARCellPanel* APanel, int AQlID) const;
    void CellDragDrop(TARCellPanel* APanel, const TDragDropBase* AObject);
    void CellDblClick(TARCellPanel* APanel);

    void OnColorChange(TWebRapStyleDefTypes AKind, int AColor);
    void OnFontDefChange(TWebRapStyleDefTypes AKind, const TWebRapFontDef* AFontDef);
    void OnHoofdingSelected(TWebRapVaktype AVaktype, bool ASelected);

    TWebRapAfdrukRecept* FAfdrukRecept;
    QGridLayout* FLayout;
    QList<TARCheckbox*> FVakkenCheckBoxen;
    QList<TARCellPanel*> FCelPanelen;
    QList<TAREdit*> Fperiodeomschrijvingen;
    QList<QWidget*> FPlaced;
    TDataSet* FQuotatieLIjsten = nullptr;
    TWebRapCellDetailsFrame* FDetailsFrame = nullptr;
    TRoosterViewType FViewType = TRoosterViewType::vtPeriodes;
    quintptr FWindowHanlde = 0;
    QCheckBox* FAlleVakken = nullptr;
    QCheckBox* FAlleVakonderdelen = nullptr;
    int FColumnCount = 0;
    int FRowCount = 0;
};
