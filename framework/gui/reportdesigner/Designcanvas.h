#pragma once
// The designer's drawing of one page of a layout: the paper, its bands one
// below the other and their objects, where the user places, selects, moves
// and resizes with the mouse and the arrow keys.
//
// The canvas changes the document itself; around every change it calls
// OnBeginChange and OnEndChange (with a text for the undo list), so that the
// window can keep the undo stack. Positions snap to the grid when asked.

#include "qumogui_export.h"
#include "report/Reportlayout.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class TReportDocument;
class TReportXmlNode;

class QUMOGUI_EXPORT TDesignCanvas : public QWidget
{
public:
    explicit TDesignCanvas(QWidget* parent = nullptr);
    ~TDesignCanvas() override;

    void SetDocument(TReportDocument* document);
    TReportDocument* Document() const { return FDocument; }
    void SetPage(TReportXmlNode* page);
    TReportXmlNode* Page() const { return FPage; }

    // --- selection: objects, or one band (then no objects)
    const QList<TReportXmlNode*>& SelectedObjects() const { return FSelected; }
    TReportXmlNode* SelectedBand() const { return FSelectedBand; }
    void SelectObjects(const QList<TReportXmlNode*>& objects);
    void SelectBand(TReportXmlNode* band);
    void ClearSelection();
    // The band new objects go into: the selected band, the band of the first
    // selected object, else the page's first band.
    TReportXmlNode* TargetBand() const;

    // --- grid (layout units) and zoom (1 = 96 dots per inch)
    double GridSize() const { return FGrid; }
    void SetGridSize(double units);
    bool SnapToGrid() const { return FSnap; }
    void SetSnapToGrid(bool snap) { FSnap = snap; }
    double Zoom() const { return FZoom; }
    void SetZoom(double zoom);

    // The next click in a band places an object of this kind there.
    void StartInsert(TReportObjectType type);
    bool Inserting() const { return FInsertType.has_value(); }

    // --- geometry, for the window and for tests (widget pixels)
    QRectF PaperRect() const;
    QRectF BandRect(const TReportXmlNode* band) const;
    QRectF ObjectRect(const TReportXmlNode* object) const;
    TReportXmlNode* BandAt(const QPointF& pos) const;
    TReportXmlNode* ObjectAt(const QPointF& pos) const;

    // --- editing the selection (each one undoable step)
    void MoveSelection(double dx, double dy);
    void ResizeSelection(double dw, double dh);
    // Places objects of a new band or a drop: a memo with `text` at `pos`.
    TReportXmlNode* AddMemoAt(const QPointF& pos, const QString& text);

    // Re-reads the document (after undo, a property change).
    void Reload();

    std::function<void()> OnBeginChange;
    std::function<void(const QString& text)> OnEndChange;
    std::function<void()> OnSelectionChanged;
    // A double click on an object (the window opens its editor).
    std::function<void(TReportXmlNode* object)> OnEditObject;
    std::function<void(const QString& message)> OnMessage;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class TDrag
    {
        None,
        Move,
        Resize,
        BandHeight,
        Rubber
    };

    QPointF Origin() const;
    double Snap(double value) const;
    // 0: none; 1-8 the handles of the single selected object, clockwise
    // from the top-left corner.
    int HandleAt(const QPointF& pos) const;
    QList<QRectF> HandleRects(const QRectF& rect) const;
    void PaintBand(QPainter& painter, TReportXmlNode* band);
    void PaintObject(QPainter& painter, TReportXmlNode* object);
    void Changed();
    void Begin();
    void End(const QString& text);
    void UpdateSize();
    // Moves objects whose middle now lies in another band to that band.
    void RehomeObjects(const QList<TReportXmlNode*>& objects);

    TReportDocument* FDocument = nullptr;
    TReportXmlNode* FPage = nullptr;
    QList<TReportXmlNode*> FSelected;
    TReportXmlNode* FSelectedBand = nullptr;
    double FGrid = 7.559055; // 2 mm
    bool FSnap = true;
    double FZoom = 1.0;
    std::optional<TReportObjectType> FInsertType;

    TDrag FDrag = TDrag::None;
    QPointF FPressPos;
    QPointF FLastPos;
    int FHandle = 0;
    TReportXmlNode* FDragBand = nullptr;
    QList<QRectF> FStartRects; // layout units of the selection at the press
    double FStartBandHeight = 0;
    bool FDragChanged = false;
    QRectF FRubber;
};

// The tree of what a layout's expressions can use: the bound datasets and
// their fields, the report's variables and the engine's own, and the
// functions of the function libraries. Items drag out as expressions
// (Designprops::cExpressionMime); Expression answers an item's.

class TDataSet;
struct TReportVariable;

class QUMOGUI_EXPORT TDesignDataTree : public QTreeWidget
{
public:
    explicit TDesignDataTree(QWidget* parent = nullptr);
    ~TDesignDataTree() override;

    void Fill(const QList<std::pair<QString, TDataSet*>>& dataSets, const QList<TReportVariable>& variables);
    // The expression of an item without brackets ("Leerlingen.\"NAAM\""); empty for a heading.
    static QString Expression(const QTreeWidgetItem* item);
    // The item of a field, variable or function by its expression; nullptr.
    QTreeWidgetItem* FindExpression(const QString& expression) const;

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
};
