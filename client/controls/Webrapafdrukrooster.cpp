/*
 * Shows a print recipe as a grid: a label and checkbox per row, a drop area with two edits per
 * period column, and a drop panel for each cell where they cross. The recipe holds the data. The
 * controls point at its objects and, for the most part, register themselves there, so controls
 * must be destroyed before the objects they show. Loading clears the grid, fills the recipe and
 * builds the controls from it; drops, clicks and typing write to the recipe and then refresh
 * captions. Changes that move rows or alter label sizes go through a full rebuild, while other
 * style changes are applied to the existing controls.
 */
#include "Webrapafdrukrooster.h"
#include "Frawebrapcelldetails.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "pupils/WebRapAfdruk.h"
#include "pupils/WebRapStylesheet.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumodlg.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMouseEvent>
#include <QSignalBlocker>

using enum TWebRapVaktype;
using enum TWebRapKOLOMSJABLOONType;

namespace {

constexpr int cVakkenRowOffset = 4;
constexpr int cPeriodesColumnOffset = 3;

QString PeriodeCtrlHint()
{
    return QStringLiteral(
        "Sleep een periode uit het rechterpaneel naar dit vlak om\r\nal de cellen op te vullen met deze periode "
        "waar mogelijk.\r\n\r\nDubbelkik op het vlak om al de onderliggende cellen leeg te maken voor deze "
        "periode.\r\nDe periode code en/of omschrijving wordt terug leeg gemaakt.\r\n\r\nKlik op het paneel om "
        "gedetailleerde info te zien.");
}

QString PeriodeCtrlGridHint()
{
    return QStringLiteral("Sleep een periode naar een individuele cell om deze in te vullen.\r\n\r\nDubbelklik op de "
                          "cell om de periode leeg te maken");
}

// The rows a style definition colours and sets the font of.
bool StyleDefToVaktype(TWebRapStyleDefTypes AKind, TWebRapVaktype& AVaktype)
{
    // The names do not line up: Bloktotaal stands for the vtBlok rows, while Totaal stands for the
    // vtBlokTotaal rows. For another kind the result is false and AVaktype is left unset, so
    // callers must test the result before reading it.
    switch (AKind) {
    case TWebRapStyleDefTypes::Bloktotaal: AVaktype = vtBlok; return true;
    case TWebRapStyleDefTypes::Vaktotaal: AVaktype = vtVak; return true;
    case TWebRapStyleDefTypes::Vakonderdeel: AVaktype = vtOnderdeel; return true;
    case TWebRapStyleDefTypes::Totaal: AVaktype = vtBlokTotaal; return true;
    default: return false;
    }
}

// Qt's own events never see an exception: the user gets the message.
void RunGuarded(const std::function<void()>& action)
{
    TQumoForm::RunUserAction(action);
}

// The width a row label needs for its text in its font.
QSize VakLabelSize(const QFont& AFont, const QString& AText)
{
    // A temporary label that is never shown supplies the height, so that the label's own margins
    // count. The width comes from the font metrics plus 10 pixels of air: a text 80 pixels wide
    // gives 90.
    QLabel meting;
    meting.setFont(AFont);
    meting.setText(AText);
    const QSize hint = meting.sizeHint();
    return {QFontMetrics(AFont).horizontalAdvance(AText) + 10, hint.height()};
}

} // namespace

// ---------------------------------------------------------------------------

TWebRapDragMimeData::TWebRapDragMimeData(std::shared_ptr<TDragDropBase> object)
    : FObject(std::move(object))
{
    // The code is stored as UTF-8 under the own MIME type, and a null object gives empty data. The
    // receiving side does not read these bytes but takes the object itself through DragObjectOf.
    setData(MimeType(), QByteArray(FObject ? FObject->Code.toUtf8() : QByteArray()));
}

TWebRapDragMimeData::~TWebRapDragMimeData() = default;

const TDragDropBase* TWebRapDragMimeData::DragObjectOf(const QMimeData* data)
{
    // The cast succeeds only for mime data made by this program, because the object travels as a
    // pointer and not as bytes. Data from another application, or a null pointer, gives nullptr,
    // which the drop panels treat as a refusal.
    const auto* own = dynamic_cast<const TWebRapDragMimeData*>(data);
    return own ? own->DragObject() : nullptr;
}

// ---------------------------------------------------------------------------

TARVakLabel::TARVakLabel(QWidget* parent)
    : QLabel(parent)
{
    SetIsFocused(false);
}

// Owns: its place on the subject it shows, which outlives it.
TARVakLabel::~TARVakLabel()
{
    // The place is cleared only while it still points to this label. A new label registers on the
    // row before AddControlAtCell deletes the one it replaces, and without the test that deletion
    // would wipe the new registration.
    if (FAssociatedVak && FAssociatedVak->AssociatedLabel() == this)
        FAssociatedVak->SetAssociatedLabel(nullptr);
}

TPersistent* TARVakLabel::GetAssociatedObject() const
{
    return FAssociatedVak;
}

void TARVakLabel::SetIsFocused(bool value)
{
    FIsFocused = value;
    if (value) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(3);
    } else {
        setFrameStyle(QFrame::NoFrame);
        setLineWidth(0);
    }
}

int TARVakLabel::RowIndex() const
{
    // This is the index in the recipe, not the grid row: the row with index 0 stands on grid row
    // 4, below the heading rows. Without a row the answer is -1, and a label has no column, so
    // ColumnIndex is -1 too.
    return FAssociatedVak ? FAssociatedVak->Index() : -1;
}

int TARVakLabel::ColumnIndex() const
{
    return -1;
}

void TARVakLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnClick)
        RunGuarded(OnClick);
    // Accepting keeps the press from travelling on to the grid, whose own mousePressEvent would
    // close the details that OnClick has just opened. This holds for the other mouse buttons as
    // well, which do nothing here.
    event->accept();
}

// ---------------------------------------------------------------------------

TARCheckbox::TARCheckbox(QWidget* parent)
    : QCheckBox(parent)
{
}

TARCheckbox::~TARCheckbox()
{
    // The same test as for the label: a checkbox that has already been succeeded by a newer one
    // leaves the row's registration alone.
    if (FAssociatedVak && FAssociatedVak->AssociatedCheckbox() == this)
        FAssociatedVak->SetAssociatedCheckbox(nullptr);
}

TPersistent* TARCheckbox::GetAssociatedObject() const
{
    return FAssociatedVak;
}

void TARCheckbox::RefreshCaption()
{
    if (!FAssociatedVak)
        return;
    // The row is the source here and the box only follows it, so the signals are held back while
    // the state is copied. The other direction, from box to row, runs through OnSelectVak.
    const QSignalBlocker blocker(this);
    setChecked(FAssociatedVak->Selected());
}

int TARCheckbox::RowIndex() const
{
    return FAssociatedVak ? FAssociatedVak->Index() : -1;
}

int TARCheckbox::ColumnIndex() const
{
    return -1;
}

// ---------------------------------------------------------------------------

TAREdit::TAREdit(QWidget* parent)
    : QLineEdit(parent)
{
}

// AddPeriodes does not register the edits on the period, only on the period control beside them,
// so there is no place on the period to give up here.
TAREdit::~TAREdit() = default;

TPersistent* TAREdit::GetAssociatedObject() const
{
    return FAssociatedPeriode;
}

int TAREdit::RowIndex() const
{
    return -1;
}

int TAREdit::ColumnIndex() const
{
    return FAssociatedPeriode ? FAssociatedPeriode->Index() : -1;
}

// ---------------------------------------------------------------------------

TARDropPanel::TARDropPanel(QWidget* parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAutoFillBackground(true);
    ApplyFocusLook(false);
}

TARDropPanel::~TARDropPanel() = default;

// Sets only the frame. The focus flag itself is kept by the derived classes, which call this from
// their SetIsFocused, so the base constructor can give the unfocused look without a virtual call.
void TARDropPanel::ApplyFocusLook(bool focused)
{
    if (focused) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(3);
    } else {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
}

void TARDropPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnClick)
        RunGuarded(OnClick);
    event->accept();
}

// Qt sends an ordinary press before the double click, so OnClick has already run once when
// OnDblClick starts. The second press arrives here only and does not run OnClick again.
void TARDropPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnDblClick)
        RunGuarded(OnDblClick);
    event->accept();
}

bool TARDropPanel::Accepts(const QMimeData* data) const
{
    // A panel without an OnDragOver handler refuses everything. The handler is asked on entering,
    // on each move and once more at the drop, so it has to answer quickly and must not change the
    // recipe.
    const TDragDropBase* object = TWebRapDragMimeData::DragObjectOf(data);
    return object && OnDragOver && OnDragOver(object);
}

void TARDropPanel::dragEnterEvent(QDragEnterEvent* event)
{
    if (Accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TARDropPanel::dragMoveEvent(QDragMoveEvent* event)
{
    if (Accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TARDropPanel::dropEvent(QDropEvent* event)
{
    // The test is repeated at the drop itself, which is why CellDragDrop does not check again
    // whether the object suits its cell.
    if (!Accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The object is kept alive by the event's mime data. The handler gets a plain pointer and must
    // not hold on to it after the drop has been handled.
    const TDragDropBase* object = TWebRapDragMimeData::DragObjectOf(event->mimeData());
    if (OnDragDrop)
        RunGuarded([this, object] { OnDragDrop(object); });
}

// ---------------------------------------------------------------------------

TARPeriodeCtrl::TARPeriodeCtrl(QWidget* parent)
    : TARDropPanel(parent)
{
    setToolTip(PeriodeCtrlHint());
}

// Owns: its place on the period it shows, which outlives it.
TARPeriodeCtrl::~TARPeriodeCtrl()
{
    // Cleared only if the period still points to this control, so that a successor that has
    // already registered keeps its place.
    if (FAssociatedPeriode && FAssociatedPeriode->AssociatedDropPanel() == this)
        FAssociatedPeriode->SetAssociatedDropPanel(nullptr);
}

TPersistent* TARPeriodeCtrl::GetAssociatedObject() const
{
    return FAssociatedPeriode;
}

void TARPeriodeCtrl::SetIsFocused(bool value)
{
    FIsFocused = value;
    ApplyFocusLook(value);
}

int TARPeriodeCtrl::RowIndex() const
{
    return -1;
}

int TARPeriodeCtrl::ColumnIndex() const
{
    return FAssociatedPeriode ? FAssociatedPeriode->Index() : -1;
}

// ---------------------------------------------------------------------------

TARCellPanel::TARCellPanel(TWebRapAfdrukrooster* rooster, QWidget* parent)
    : TARDropPanel(parent)
    , FRooster(rooster)
{
    // The panel fills whatever room its grid cell has. The sizes come from the other controls: the
    // period control fixes the column width, and the row label determines at least the height of
    // the row.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Owns: its place on the cell it shows, which outlives it.
TARCellPanel::~TARCellPanel()
{
    // As with the labels, only this panel's own registration is undone and not that of a panel
    // that has taken its place.
    if (FAssociatedCell && FAssociatedCell->AssociatedPanel() == this)
        FAssociatedCell->SetAssociatedPanel(nullptr);
}

TWebRapAfdrukRow* TARCellPanel::AssociatedRow() const
{
    // A panel knows its row and period only through its cell, so a non-null row or period also
    // means that AssociatedCell is not null. The drop code below relies on this when it uses the
    // cell without a further test.
    return FAssociatedCell ? FAssociatedCell->Vak() : nullptr;
}

TWebRapAfdrukPeriodesItem* TARCellPanel::AssociatedPeriode() const
{
    return FAssociatedCell ? FAssociatedCell->Periode() : nullptr;
}

TPersistent* TARCellPanel::GetAssociatedObject() const
{
    return FAssociatedCell;
}

void TARCellPanel::SetIsFocused(bool value)
{
    FIsFocused = value;
    ApplyFocusLook(value);
}

void TARCellPanel::RefreshCaption()
{
    // The text is worked out by the grid, because it depends on the view type that the grid holds
    // for all its panels. Without a grid or a cell the panel becomes empty.
    setText(FRooster && FAssociatedCell ? FRooster->CellCaption(FAssociatedCell) : QString());
}

int TARCellPanel::RowIndex() const
{
    const TWebRapAfdrukRow* row = AssociatedRow();
    return row ? row->Index() : -1;
}

int TARCellPanel::ColumnIndex() const
{
    const TWebRapAfdrukPeriodesItem* periode = AssociatedPeriode();
    return periode ? periode->Index() : -1;
}

// ---------------------------------------------------------------------------

TWebRapAfdrukrooster::TWebRapAfdrukrooster(QWidget* parent)
    : QWidget(parent)
    , FAfdrukRecept(new TWebRapAfdrukRecept(nullptr))
    , FLayout(nullptr)
{
    // The grid is as large as its rows and columns; its owner scrolls it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Besides clearing, this makes the first layout. FLayout is still null at this point, which
    // makes the delete in Cleargrid harmless, and the other methods count on a layout being there.
    Cleargrid();
}

// Owns: the print recipe and the controls placed for it.
TWebRapAfdrukrooster::~TWebRapAfdrukrooster()
{
    // The controls forget their recipe objects before the recipe goes.
    qDeleteAll(FPlaced);
    FPlaced.clear();
    delete FAfdrukRecept;
}

// Switching the view changes only the texts, so the panels stay and no rebuild is needed. Setting
// the current value again does nothing.
void TWebRapAfdrukrooster::SetViewType(TRoosterViewType value)
{
    if (value == FViewType)
        return;
    FViewType = value;
    SetCellCaptions();
}

int TWebRapAfdrukrooster::RoosterBreedte() const
{
    // Activating the layout first makes it take recent additions and changes into account, so that
    // the size hint fits the controls now in the grid.
    FLayout->activate();
    return FLayout->sizeHint().width() + 1;
}

int TWebRapAfdrukrooster::RoosterHoogte() const
{
    FLayout->activate();
    return FLayout->sizeHint().height() + 1;
}

void TWebRapAfdrukrooster::LoadFromBlob(TField* ABlobField, TWebRapReceptVakkenFieldMap* AVakkenFieldmap,
                                        TWebRapPeriodesFieldmap* APeriodesFieldmap, TDataSet* AQuotatielijsten)
{
    // The old controls must go first: their destructors write to the objects of the current
    // recipe, so those objects must still exist at that moment.
    Cleargrid();
    // The dataset is only referred to and is not deleted by the grid. It has to outlive the grid's
    // use of it, because CellAcceptsQuotatielijst searches it during drags.
    FQuotatieLIjsten = AQuotatielijsten;
    FAfdrukRecept->LoadFromBlob(ABlobField);
    SetStyleSheetEvents();
    // Comes before ReceptToGrid because completing the recipe can add, remove or reorder rows, and
    // the grid takes its rows from the recipe in their final order.
    FAfdrukRecept->CompleteWithDbData(AVakkenFieldmap, APeriodesFieldmap, AQuotatielijsten);
    ReceptToGrid();
    const TWebRapAfdrukRows* rows = FAfdrukRecept->Rows();
    // Set last, so that it overrides whatever the steps above did to the flag. A recipe whose rows
    // match the database starts unchanged; one where a row was added, deleted, moved or not found
    // counts as changed at once.
    FAfdrukRecept->SetDirty(rows->HasNotFOund() || rows->NewRowsAdded() || rows->RowsDeleted() ||
                            rows->OrdersChanged());
}

void TWebRapAfdrukrooster::LoadFromFile(const QString& AFileName)
{
    Cleargrid();
    FAfdrukRecept->LoadFromFile(AFileName);
    ReceptToGrid();
    // A recipe that has just been read from a file counts as unchanged, whatever happened to the
    // flag while the grid was built.
    FAfdrukRecept->SetDirty(false);
}

void TWebRapAfdrukrooster::Redraw()
{
    // Without painting while the controls are rebuilt; the grid keeps its
    // place (and its own visibility) in its parent's layout or scroll area.
    setUpdatesEnabled(false);
    // Only the controls are thrown away and the recipe stays. Typed codes and descriptions survive
    // the rebuild because OnEditChange has already stored each change in the period.
    Cleargrid();
    ReceptToGrid();
    setUpdatesEnabled(true);
    // The size policy is fixed, so the grid has to take its new size itself; the owner that
    // scrolls it then sees the right extent.
    resize(RoosterBreedte(), RoosterHoogte());
}

// Puts a control in one grid cell and makes the grid its parent. The row and column must have been
// added first: after the headings alone there are 3 columns, so column 3 is refused until
// AddPeriodes has added one. Note that the column comes before the row here, while the layout
// wants them the other way round.
void TWebRapAfdrukrooster::AddControlAtCell(QWidget* AControl, int AColumn, int ARow)
{
    if (AColumn < 0 || ARow < 0 || AColumn >= FColumnCount || ARow >= FRowCount)
        Qumoutils::RaiseQumoError(QStringLiteral("Cell [%d,%d] out of range on '%s'."),
                                  {AColumn, ARow, objectName()});
    if (QWidget* oud = ControlAt(AColumn, ARow)) {
        // A control already in the cell is deleted. It is first taken out of each list that could
        // hold it, because those lists store plain pointers and are walked later by the selection,
        // caption and drop code.
        FLayout->removeWidget(oud);
        FPlaced.removeAll(oud);
        FVakkenCheckBoxen.removeAll(oud);
        FCelPanelen.removeAll(oud);
        Fperiodeomschrijvingen.removeAll(oud);
        delete oud;
    }
    AControl->setParent(this);
    FLayout->addWidget(AControl, ARow, AColumn);
    // FPlaced holds every control in the grid, and Cleargrid and the destructor delete exactly
    // what is in it. ShowDetails also walks it to move the focus.
    FPlaced.append(AControl);
}

bool TWebRapAfdrukrooster::ControlPosition(QWidget* AControl, TControlPosition& APosition) const
{
    // The position is reset first, so a null control or one outside the layout gives false with a
    // default position and not the values of an earlier call.
    APosition = {};
    const int index = AControl ? FLayout->indexOf(AControl) : -1;
    if (index < 0)
        return false;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    FLayout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    APosition.ColumnIndex = column;
    APosition.RowwIndex = row;
    return true;
}

QWidget* TWebRapAfdrukrooster::ControlAt(int AColumn, int ARow) const
{
    if (AColumn < 0 || ARow < 0 || AColumn >= FLayout->columnCount() || ARow >= FLayout->rowCount())
        return nullptr;
    QLayoutItem* item = FLayout->itemAtPosition(ARow, AColumn);
    return item ? item->widget() : nullptr;
}

void TWebRapAfdrukrooster::mousePressEvent(QMouseEvent* event)
{
    // Reached by presses that no control has accepted, such as those on empty space. The labels
    // and drop panels accept theirs, so a click on one of them does not end up here.
    RunGuarded([this] { NoDetails(); });
    event->accept();
}

void TWebRapAfdrukrooster::ShowDetails(IARControl* AControl)
{
    if (FDetailsFrame)
        FDetailsFrame->SetActiveControl(AControl);
    // At most one control looks focused: the active one gets the frame and the others lose it, and
    // a null pointer clears them all. The two heading labels and their checkboxes are plain Qt
    // widgets without this interface, so the cast skips them.
    for (QWidget* child : std::as_const(FPlaced))
        if (auto* control = dynamic_cast<IARControl*>(child))
            control->SetIsFocused(control == AControl);
}

// ---------------------------------------------------------------------------
// Building the grid

void TWebRapAfdrukrooster::Cleargrid()
{
    setUpdatesEnabled(false);
    // The lists are emptied before the controls are deleted, so at no moment does one of them hold
    // a pointer to a deleted control.
    FVakkenCheckBoxen.clear();
    FCelPanelen.clear();
    Fperiodeomschrijvingen.clear();
    qDeleteAll(FPlaced);
    FPlaced.clear();
    // Both heading checkboxes were placed through AddControlAtCell and have just been deleted
    // along with the rest, so their pointers are reset too.
    FAlleVakken = nullptr;
    FAlleVakonderdelen = nullptr;
    // A grid layout never gives back rows or columns: a new one starts empty.
    delete FLayout;
    // A widget takes only one layout, so the old one has to be deleted before this one is made.
    // The counts go back to 0 with it, because AddControlAtCell checks against them and not
    // against the layout.
    FLayout = new QGridLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);
    FLayout->setSizeConstraint(QLayout::SetMinimumSize);
    FColumnCount = 0;
    FRowCount = 0;
    setUpdatesEnabled(true);
}

void TWebRapAfdrukrooster::AddEmptyRow()
{
    FLayout->setRowStretch(FRowCount, 0);
    ++FRowCount;
}

void TWebRapAfdrukrooster::AddEmptyColumn()
{
    FLayout->setColumnStretch(FColumnCount, 0);
    ++FColumnCount;
}

void TWebRapAfdrukrooster::AddHiddenColumn()
{
    // No control is placed in this column and its minimum width is 0, so it takes no room. It does
    // count, which is why the labels stand in column 1.
    FLayout->setColumnMinimumWidth(FColumnCount, 0);
    ++FColumnCount;
}

void TWebRapAfdrukrooster::ReceptToGrid()
{
    setUpdatesEnabled(false);
    // The order is fixed. The headings set where rows and columns begin, the rows and periods then
    // add their own, and AddCellen looks up the position of the label and the period control, so
    // both must be in place. The captions need the finished list of panels.
    AddHoofding();
    AddVakken();
    AddPeriodes();
    AddCellen();
    SetCellCaptions();
    setUpdatesEnabled(true);
}

void TWebRapAfdrukrooster::AddHoofding()
{
    // Leaves 3 columns and 4 rows behind: column 0 is empty, 1 is for labels, 2 for checkboxes;
    // row 0 is empty and rows 1 to 3 hold the headings. The first recipe row therefore lands on
    // grid row 4 and the first period in column 3.
    AddHiddenColumn();
    AddEmptyRow();
    AddEmptyColumn();
    AddEmptyColumn();
    for (int i = 0; i < 3; ++i)
        AddEmptyRow();

    const auto header = [this](const QString& caption, const QString& hint, int row, TWebRapVaktype vaktype) {
        auto* label = new QLabel(caption, this);
        label->setAlignment(Qt::AlignBottom | Qt::AlignRight);
        AddControlAtCell(label, 1, row);
        auto* box = new QCheckBox(this);
        box->setToolTip(hint);
        box->setFixedWidth(15);
        AddControlAtCell(box, 2, row);
        // The clicked signal comes from the user only and not from setChecked, so a state set by
        // code does not select or clear all the rows.
        connect(box, &QCheckBox::clicked, this,
                TQumoDlg::Guarded([this, box, vaktype] { RunGuarded([this, box, vaktype] { OnSelectAll(box, vaktype); }); }));
        return box;
    };
    FAlleVakken = header(QStringLiteral("Alle vakken"), QStringLiteral("Alle / geen vakken selecteren"), 1, vtVak);
    FAlleVakken->setObjectName(QStringLiteral("CBAlleVakken"));
    FAlleVakonderdelen = header(QStringLiteral("Alle vakonderdelen"),
                                QStringLiteral("Alle / geen vakonderdelen selecteren"), 2, vtOnderdeel);
    FAlleVakonderdelen->setObjectName(QStringLiteral("CBAlleVakonderdelen"));
}

void TWebRapAfdrukrooster::ApplyVakStyle(TARVakLabel* ALabel)
{
    // Needs the row and the text to be set on the label already: the row type picks the colour and
    // font, and the text determines the width.
    const TWebRapAfdrukRow* row = ALabel->AssociatedVak();
    TWebRapStyleDefs* defs = FAfdrukRecept->StyleSheet()
                                 ? FAfdrukRecept->StyleSheet()->GetFontTypeStyleSheet()->GetStyleDefs()
                                 : nullptr;
    // The window colours apply when the recipe has no style sheet or the sheet has no definitions.
    // The text colour also stays at this default if there is no font definition for the row type.
    int achtergrond = WebRapTypes::clWindow;
    int tekstkleur = WebRapTypes::clWindowText;
    QFont font = ALabel->font();
    if (defs && defs->Count() > 0) {
        achtergrond = defs->GetColorForVaktype(row->Vaktype());
        if (const TWebRapFontDef* fontDef = defs->GetFontDefForVakType(row->Vaktype()))
            TWebRapTypes::FontDefToFont(*fontDef, font, tekstkleur);
    }
    ALabel->setFont(font);
    QPalette palette = ALabel->palette();
    palette.setColor(QPalette::Window, WebRapTypes::ColorToQColor(achtergrond));
    palette.setColor(QPalette::WindowText, WebRapTypes::ColorToQColor(tekstkleur));
    ALabel->setPalette(palette);
    ALabel->setAutoFillBackground(true);
    // The width is fixed to exactly what the text needs in this font. OnFontDefChange later
    // compares against this value to decide whether the grid must be rebuilt.
    ALabel->setFixedWidth(VakLabelSize(font, ALabel->text()).width());
}

void TWebRapAfdrukrooster::AddVakken()
{
    TWebRapAfdrukRows* rows = FAfdrukRecept->Rows();
    for (int i = 0; i < rows->Count(); ++i) {
        TWebRapAfdrukRow* row = rows->GetRow(i);
        AddEmptyRow();
        const int gridRow = FRowCount - 1;

        auto* label = new TARVakLabel(this);
        label->SetAssociatedVak(row);
        label->setText(row->VakNaam());
        label->setEnabled(row->Selected());
        label->OnClick = [this, label] { ShowDetails(label); };
        // Registering the label on the row is what lets AddCellen find the grid row again, and
        // what lets the style and selection handlers reach the label.
        row->SetAssociatedLabel(label);
        AddControlAtCell(label, 1, gridRow);
        ApplyVakStyle(label);

        // These two row types get a label but no checkbox, so they stay out of FVakkenCheckBoxen
        // and are not touched by selecting all.
        if (row->Vaktype() == vtUnKnown || row->Vaktype() == vtBlokTotaal)
            continue;
        auto* box = new TARCheckbox(this);
        box->SetAssociatedVak(row);
        box->SetAssociatedLabel(label);
        box->setFixedWidth(15);
        box->RefreshCaption();
        row->SetAssociatedCheckbox(box);
        connect(box, &QCheckBox::clicked, this, TQumoDlg::Guarded([this, box] { RunGuarded([this, box] { OnSelectVak(box); }); }));
        AddControlAtCell(box, 2, gridRow);
        FVakkenCheckBoxen.append(box);
    }
}

void TWebRapAfdrukrooster::AddPeriodes()
{
    const bool omschrijvingZichtbaar = FAfdrukRecept->StyleSheet()
                                           ? FAfdrukRecept->StyleSheet()->GetKolomStyleSheet()->PeriodeOmschrijving()
                                           : false;
    TWebRapAfdrukPeriodes* periodes = FAfdrukRecept->Periodes();
    for (int i = 0; i < periodes->Count(); ++i) {
        TWebRapAfdrukPeriodesItem* periode = periodes->GetItem(i);
        // The column is added first, so its number is the count minus one. For the first period
        // the count goes from 3 to 4 and the controls land in column 3.
        AddEmptyColumn();
        const int gridColumn = FColumnCount - 1;

        const auto edit = [this, periode](const QString& text, const QString& hint, bool code) {
            auto* e = new TAREdit(this);
            e->SetAssociatedPeriode(periode);
            e->setFixedWidth(130);
            e->setAlignment(Qt::AlignCenter);
            // The text is set before the signal is connected, so filling the edit from the recipe
            // does not write the same value back through OnEditChange.
            e->setText(text);
            e->setPlaceholderText(hint);
            e->setToolTip(hint);
            // The textChanged signal also fires when code changes the text. The drop and
            // double-click handlers depend on that: they only alter the edits, and the recipe
            // follows through OnEditChange.
            connect(e, &QLineEdit::textChanged, this,
                    [this, e, code] { RunGuarded([this, e, code] { OnEditChange(e, code); }); });
            return e;
        };
        TAREdit* codeEdit = edit(periode->Code(), QStringLiteral("Periode code"), true);
        TAREdit* omschrijvingEdit = edit(periode->Omschrijving(), QStringLiteral("Periode omschrijving"), false);
        // A hidden edit is still made and kept in the list, so that the style sheet can show it
        // later without a rebuild.
        omschrijvingEdit->setVisible(omschrijvingZichtbaar);

        auto* ctrl = new TARPeriodeCtrl(this);
        ctrl->SetAssociatedPeriode(periode);
        ctrl->SetAssociatedCodeEdit(codeEdit);
        ctrl->SetAssociatedOmschrijvingEdit(omschrijvingEdit);
        ctrl->setFixedSize(135, 60);
        ctrl->setText(TWebRapTypes::KolomSjabloonTypeNaam(periode->PeriodeType()) + QStringLiteral(": Sleep periode"));
        ctrl->setToolTip(PeriodeCtrlGridHint());
        ctrl->OnClick = [this, ctrl] { ShowDetails(ctrl); };
        ctrl->OnDblClick = [this, ctrl] { PeriodeCtrlDblClick(ctrl); };
        ctrl->OnDragOver = [this, ctrl](const TDragDropBase* o) { return PeriodeCtrlDragOver(ctrl, o); };
        ctrl->OnDragDrop = [this, ctrl](const TDragDropBase* o) { PeriodeCtrlDragDrop(ctrl, o); };
        // AddCellen finds the column of each cell through this registration and raises an error
        // when it is missing.
        periode->SetAssociatedDropPanel(ctrl);

        AddControlAtCell(ctrl, gridColumn, 1);
        AddControlAtCell(codeEdit, gridColumn, 2);
        AddControlAtCell(omschrijvingEdit, gridColumn, 3);
        Fperiodeomschrijvingen.append(omschrijvingEdit);
    }
}

void TWebRapAfdrukrooster::AddCellen()
{
    TWebRapAfdrukPuntenCellen* cellen = FAfdrukRecept->PuntenCellen();
    for (int i = 0; i < cellen->Count(); ++i) {
        TWebRapAfdrukPuntenCellItem* cell = cellen->getItem(i);
        TWebRapAfdrukRow* row = cell->Vak();
        if (!row || !row->AssociatedLabel())
            Qumoutils::RaiseQumoError(QStringLiteral("Internall error: no vak for puntencell"));
        TWebRapAfdrukPeriodesItem* periode = cell->Periode();
        if (!periode || !periode->AssociatedDropPanel())
            Qumoutils::RaiseQumoError(QStringLiteral("Internall error: no periode for puntencell"));
        // The cell goes where the row of its label meets the column of its period control. For the
        // recipe row with index 2 and the period with index 1 that is grid row 4 + 2 = 6 and
        // column 3 + 1 = 4.
        TControlPosition rij, kolom;
        ControlPosition(dynamic_cast<QWidget*>(row->AssociatedLabel()), rij);
        ControlPosition(dynamic_cast<QWidget*>(periode->AssociatedDropPanel()), kolom);

        auto* panel = new TARCellPanel(this, this);
        panel->SetAssociatedCell(cell);
        panel->OnClick = [this, panel] { ShowDetails(panel); };
        panel->OnDblClick = [this, panel] { CellDblClick(panel); };
        panel->OnDragOver = [this, panel](const TDragDropBase* o) { return CellDragOver(panel, o); };
        panel->OnDragDrop = [this, panel](const TDragDropBase* o) { CellDragDrop(panel, o); };
        cell->SetAssociatedPanel(panel);
        AddControlAtCell(panel, kolom.ColumnIndex, rij.RowwIndex);
        panel->setVisible(row->Selected());
        FCelPanelen.append(panel);
    }
}

QString TWebRapAfdrukrooster::CellCaption(const TWebRapAfdrukPuntenCellItem* ACell) const
{
    // In the period view only vtOnderdeel rows carry a period and the others show a dash. A cell
    // without a reference is blank; one with year code A, period P1 and list Q reads "A - P1 - Q",
    // or "A - P1" without a list. In the maxima view only columns of type rksPunt show a number.
    switch (FViewType) {
    case TRoosterViewType::vtPeriodes: {
        const TWebRapAfdrukRow* row = ACell->Vak();
        if (!row || row->Vaktype() != vtOnderdeel)
            return QStringLiteral("-");
        if (ACell->EvaluatieverwijzingID() <= 0)
            return {};
        if (ACell->EvaluatiePeriodeID() <= 0)
            return QStringLiteral("Periode EV_ID %D ?");
        QString caption = QStringLiteral("%1 - %2").arg(ACell->EvaluatiePeriodeSJICode(), ACell->EvaluatiePeriodeCode());
        if (ACell->QuotatielijstID() > 0)
            caption += QStringLiteral(" - %1").arg(ACell->QuotatielijstCode());
        return caption;
    }
    case TRoosterViewType::vtMaxima: {
        const TWebRapAfdrukPeriodesItem* periode = ACell->Periode();
        if (periode && periode->PeriodeType() == rksPunt)
            return QString::number(ACell->AfdrukNoemer());
        return {};
    }
    }
    return QStringLiteral("Onbepaald view type");
}

void TWebRapAfdrukrooster::SetCellCaption(TARCellPanel* APanel)
{
    APanel->RefreshCaption();
}

void TWebRapAfdrukrooster::SetCellCaptions()
{
    for (TARCellPanel* panel : std::as_const(FCelPanelen))
        SetCellCaption(panel);
}

// ---------------------------------------------------------------------------
// Selecting rows and naming columns

void TWebRapAfdrukrooster::ShowCellsOfRow(const TWebRapAfdrukRow* ARow, bool AShow)
{
    // Compares row pointers, so the panels of other rows keep the visibility they have.
    for (TARCellPanel* panel : std::as_const(FCelPanelen))
        if (panel->AssociatedRow() == ARow)
            panel->setVisible(AShow);
}

// Carries the state of one checkbox over to the recipe, the cells and the label. It is called on a
// click and also directly by OnSelectAll, so it reads the state from the box and not from a signal
// argument.
void TWebRapAfdrukrooster::OnSelectVak(QObject* ASender)
{
    auto* box = dynamic_cast<TARCheckbox*>(ASender);
    if (!box)
        Qumoutils::RaiseQumoError(QStringLiteral("Invalid control"));
    TWebRapAfdrukRow* row = box->AssociatedVak();
    if (!row || !box->AssociatedLabel())
        Qumoutils::RaiseQumoError(QStringLiteral("Checkbox heeft vak en label nodig"));
    row->SetSelected(box->isChecked());
    // Clearing a vtOnderdeel row leaves its cells visible and only greys its label, while clearing
    // another type of row hides its cells. The row must have its new state before this line.
    ShowCellsOfRow(row, row->Selected() || row->Vaktype() == vtOnderdeel);
    box->AssociatedLabel()->setEnabled(box->isChecked());
}

void TWebRapAfdrukrooster::OnSelectAll(QCheckBox* ASender, TWebRapVaktype AVaktype)
{
    const bool checked = ASender->isChecked();
    for (TARCheckbox* box : std::as_const(FVakkenCheckBoxen)) {
        if (!box->AssociatedVak() || box->AssociatedVak()->Vaktype() != AVaktype)
            continue;
        {
            const QSignalBlocker blocker(box);
            box->setChecked(checked);
        }
        // Setting the box from code does not raise clicked, so the handler has to be called for
        // each box. Boxes without a row were skipped above, because OnSelectVak raises an error
        // for them.
        OnSelectVak(box);
        if (box->AssociatedLabel())
            box->AssociatedLabel()->setEnabled(checked);
    }
}

// Stores the text in the period on each change, whether typed or set by code. The flag tells which
// of the two edits of the column is the sender: the code or the description.
void TWebRapAfdrukrooster::OnEditChange(QObject* ASender, bool ACode)
{
    auto* edit = dynamic_cast<TAREdit*>(ASender);
    if (!edit)
        Qumoutils::RaiseQumoError(QStringLiteral("Invalid control"));
    TWebRapAfdrukPeriodesItem* periode = edit->AssociatedPeriode();
    if (!periode)
        Qumoutils::RaiseQumoError(QStringLiteral("Need associatred object"));
    if (ACode)
        periode->SetCode(edit->text());
    else
        periode->SetOmschrijving(edit->text());
}

// ---------------------------------------------------------------------------
// Dragging periods and grading lists

bool TWebRapAfdrukrooster::PeriodeCtrlDragOver(TARPeriodeCtrl* ACtrl, const TDragDropBase* AObject) const
{
    // A period may be dropped on any column, since the drop itself picks out the rows that fit. A
    // grading list is welcome only on a column of type rksAttitude; whether a given cell takes it
    // is decided at the drop.
    if (dynamic_cast<const TDragDropPeriodeObject*>(AObject))
        return true;
    if (dynamic_cast<const TDragDropQuotatielijstObject*>(AObject)) {
        const TWebRapAfdrukPeriodesItem* periode = ACtrl->AssociatedPeriode();
        return periode && periode->PeriodeType() == rksAttitude;
    }
    return false;
}

void TWebRapAfdrukrooster::PeriodeCtrlDragDrop(TARPeriodeCtrl* ACtrl, const TDragDropBase* AObject)
{
    TWebRapAfdrukPeriodesItem* periode = ACtrl->AssociatedPeriode();
    if (!periode)
        return;
    if (const auto* evaluatie = dynamic_cast<const TDragDropPeriodeObject*>(AObject)) {
        // Only empty headings are filled. Dropping period P2 on a column already named P1 leaves
        // the name P1, although the matching cells do receive P2.
        if (TAREdit* code = ACtrl->AssociatedCodeEdit(); code && code->text().isEmpty())
            code->setText(evaluatie->Code);
        if (TAREdit* omschrijving = ACtrl->AssociatedOmschrijvingEdit(); omschrijving && omschrijving->text().isEmpty())
            omschrijving->setText(evaluatie->Omschrijving);
        for (TARCellPanel* panel : std::as_const(FCelPanelen)) {
            const TWebRapAfdrukRow* row = panel->AssociatedRow();
            // The period goes only to rows with the same SCHOOLJAARINDELINGID. A period with SIID
            // 3 fills the cells of rows with 3 in this column and leaves those of rows with 4 as
            // they were.
            if (panel->AssociatedPeriode() != periode || !row || row->SCHOOLJAARINDELINGID() != evaluatie->SIID)
                continue;
            panel->AssociatedCell()->DropObject(evaluatie);
            panel->RefreshCaption();
        }
    } else if (const auto* lijst = dynamic_cast<const TDragDropQuotatielijstObject*>(AObject)) {
        for (TARCellPanel* panel : std::as_const(FCelPanelen)) {
            // Each cell is tested separately, so a list that suits some of the subjects reaches
            // only those and the rest keep their contents.
            if (panel->AssociatedPeriode() != periode || !CellAcceptsQuotatielijst(panel, lijst->QlID))
                continue;
            panel->AssociatedCell()->DropObject(lijst);
            panel->RefreshCaption();
        }
    }
    ShowDetails(ACtrl);
}

void TWebRapAfdrukrooster::PeriodeCtrlDblClick(TARPeriodeCtrl* ACtrl)
{
    // Clearing the edits also empties the code and description in the recipe, because the edits
    // pass on each change of text themselves.
    if (ACtrl->AssociatedCodeEdit())
        ACtrl->AssociatedCodeEdit()->clear();
    if (ACtrl->AssociatedOmschrijvingEdit())
        ACtrl->AssociatedOmschrijvingEdit()->clear();
    for (TARCellPanel* panel : std::as_const(FCelPanelen)) {
        if (panel->AssociatedPeriode() != ACtrl->AssociatedPeriode() || !panel->AssociatedCell())
            continue;
        // A null object stands for emptying the cell. Unlike a drop, this covers the cells of all
        // rows in the column, whatever their school year division.
        panel->AssociatedCell()->DropObject(nullptr);
        panel->RefreshCaption();
    }
    ShowDetails(ACtrl);
}

bool TWebRapAfdrukrooster::CellAcceptsQuotatielijst(TARCellPanel* APanel, int AQlID) const
{
    // Without an open dataset no list can be checked, so each one is refused. The row and column
    // types are tested next, which keeps the search away from cells that cannot qualify.
    if (!FQuotatieLIjsten || !FQuotatieLIjsten->Active())
        return false;
    const TWebRapAfdrukRow* row = APanel->AssociatedRow();
    const TWebRapAfdrukPeriodesItem* periode = APanel->AssociatedPeriode();
    if (!row || !periode || row->Vaktype() != vtOnderdeel || periode->PeriodeType() != rksAttitude)
        return false;
    // The list must be on offer for this very combination of list, subject and evaluation
    // reference. The values have to stand in the same order as the field names.
    return FQuotatieLIjsten->Locate(QStringLiteral("QL_ID;RVO_ID;EV_ID"),
                                    QVariantList{AQlID, row->VakID(), APanel->AssociatedCell()->EvaluatieverwijzingID()});
}

bool TWebRapAfdrukrooster::CellDragOver(TARCellPanel* APanel, const TDragDropBase* AObject) const
{
    if (const auto* evaluatie = dynamic_cast<const TDragDropPeriodeObject*>(AObject)) {
        // The same rule as for a drop on the whole column, applied to one cell: the row must
        // belong to the school year division of the dragged period.
        const TWebRapAfdrukRow* row = APanel->AssociatedRow();
        return row && row->SCHOOLJAARINDELINGID() == evaluatie->SIID;
    }
    if (const auto* lijst = dynamic_cast<const TDragDropQuotatielijstObject*>(AObject))
        return CellAcceptsQuotatielijst(APanel, lijst->QlID);
    return false;
}

void TWebRapAfdrukrooster::CellDragDrop(TARCellPanel* APanel, const TDragDropBase* AObject)
{
    if (!APanel->AssociatedCell())
        return;
    APanel->AssociatedCell()->DropObject(AObject);
    APanel->RefreshCaption();
    ShowDetails(APanel);
}

void TWebRapAfdrukrooster::CellDblClick(TARCellPanel* APanel)
{
    if (!APanel->AssociatedCell())
        return;
    // With the reference at 0 the caption of a vtOnderdeel cell becomes blank in the period view,
    // since CellCaption tests this value before it looks at the period.
    APanel->AssociatedCell()->SetEvaluatieverwijzingID(0);
    APanel->RefreshCaption();
    ShowDetails(APanel);
}

// ---------------------------------------------------------------------------
// Following the style sheet

void TWebRapAfdrukrooster::SetStyleSheetEvents()
{
    // The handlers are attached to objects of the recipe's style sheet, so this must run after the
    // recipe has been loaded. Without a style sheet there is nothing to follow. They look up the
    // recipe again when they run and do not keep a pointer to the sheet.
    TWebRapStyleSheet* styleSheet = FAfdrukRecept->StyleSheet();
    if (!styleSheet)
        return;
    TWebRapSSKolomStyleSheet* kolom = styleSheet->GetKolomStyleSheet();
    kolom->OnShowOrHideBloktotalen = [this](TWebRapVaktype vaktype, bool show) {
        for (TARCellPanel* panel : std::as_const(FCelPanelen))
            if (panel->AssociatedRow() && panel->AssociatedRow()->Vaktype() == vaktype)
                panel->setVisible(show);
    };
    kolom->OnHoofdingSelected = [this](TWebRapVaktype vaktype, bool selected) { OnHoofdingSelected(vaktype, selected); };
    kolom->OnChangeAfdrukOp = [this] { FAfdrukRecept->PuntenCellen()->ReCalculateBlokTotalen(); };
    kolom->OnTotaalOnderaanChanged = [this] {
        int oud = 0, nieuw = 0;
        FAfdrukRecept->Rows()->SwapTotaalOverBlokken(
            FAfdrukRecept->StyleSheet()->GetKolomStyleSheet()->TotaalOnderaan(), oud, nieuw);
        // The two positions start out equal, and the grid is rebuilt only if they differ
        // afterwards. A rebuild is needed because the grid rows follow the order of the recipe
        // rows and the cells follow their labels.
        if (oud != nieuw)
            Redraw();
    };
    kolom->OnShowPeriodeOmschrijvingChanged = [this] {
        const bool zichtbaar = FAfdrukRecept->StyleSheet()->GetKolomStyleSheet()->PeriodeOmschrijving();
        for (TAREdit* edit : std::as_const(Fperiodeomschrijvingen))
            edit->setVisible(zichtbaar);
    };
    kolom->OnSwapHoofding = [this](TWebRapVaktype vaktype, bool toBottom) {
        // Only the vtBlok and vtVak rows can change sides. For another type the recipe is left
        // alone and nothing is redrawn.
        if (vaktype != vtBlok && vaktype != vtVak)
            return;
        bool changed = false;
        FAfdrukRecept->Rows()->SwapHoofding(vaktype, toBottom, changed);
        if (changed)
            Redraw();
    };
    TWebRapStyleDefs* defs = styleSheet->GetFontTypeStyleSheet()->GetStyleDefs();
    for (int i = 0; i < defs->Count(); ++i) {
        TWebRapStyleDef* def = defs->GetDef(i);
        def->OnColorChange = [this](TWebRapStyleDefTypes kind, int color) { OnColorChange(kind, color); };
        def->OnFontDefChange = [this](TWebRapStyleDefTypes kind, const TWebRapFontDef* fontDef) {
            OnFontDefChange(kind, fontDef);
        };
    }
}

// Selects or clears all rows of one heading type at once. Rows of type vtOnderdeel are not handled
// here; they are selected through their own checkboxes. The choice is stored in the row even if it
// has no label at that moment.
void TWebRapAfdrukrooster::OnHoofdingSelected(TWebRapVaktype AVaktype, bool ASelected)
{
    if (AVaktype != vtBlokTotaal && AVaktype != vtBlok && AVaktype != vtVak)
        return;
    TWebRapAfdrukRows* rows = FAfdrukRecept->Rows();
    for (int i = 0; i < rows->Count(); ++i) {
        TWebRapAfdrukRow* row = rows->GetRow(i);
        if (row->Vaktype() != AVaktype)
            continue;
        row->SetSelected(ASelected);
        if (auto* label = dynamic_cast<QWidget*>(row->AssociatedLabel()))
            label->setEnabled(ASelected);
        ShowCellsOfRow(row, ASelected || row->Vaktype() == vtOnderdeel);
    }
}

void TWebRapAfdrukrooster::OnColorChange(TWebRapStyleDefTypes AKind, int AColor)
{
    TWebRapVaktype vaktype;
    if (!StyleDefToVaktype(AKind, vaktype))
        return;
    FAfdrukRecept->SetDirty(true);
    const QColor kleur = WebRapTypes::ColorToQColor(AColor);
    TWebRapAfdrukRows* rows = FAfdrukRecept->Rows();
    for (int i = 0; i < rows->Count(); ++i) {
        TWebRapAfdrukRow* row = rows->GetRow(i);
        auto* label = dynamic_cast<QLabel*>(row->AssociatedLabel());
        if (row->Vaktype() != vaktype || !label)
            continue;
        // Only the background is replaced in a copy of the label's own palette, so the text colour
        // set from the font definition stays. A colour does not alter the size, so the grid need
        // not be rebuilt.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, kleur);
        label->setPalette(palette);
    }
}

void TWebRapAfdrukrooster::OnFontDefChange(TWebRapStyleDefTypes AKind, const TWebRapFontDef* AFontDef)
{
    TWebRapVaktype vaktype;
    if (!StyleDefToVaktype(AKind, vaktype) || !AFontDef)
        return;
    FAfdrukRecept->SetDirty(true);
    bool herteken = false;
    TWebRapAfdrukRows* rows = FAfdrukRecept->Rows();
    for (int i = 0; i < rows->Count(); ++i) {
        TWebRapAfdrukRow* row = rows->GetRow(i);
        auto* label = dynamic_cast<QLabel*>(row->AssociatedLabel());
        if (row->Vaktype() != vaktype || !label)
            continue;
        QFont font = label->font();
        int tekstkleur = WebRapTypes::clWindowText;
        TWebRapTypes::FontDefToFont(*AFontDef, font, tekstkleur);
        const QSize nodig = VakLabelSize(font, label->text());
        // The width was fixed exactly, so a difference either way calls for a rebuild; the height
        // matters only when the text no longer fits. A label fixed at 90 pixels whose text now
        // needs 84 + 10 = 94 triggers it, while a lower font of the same width is applied in
        // place.
        if (nodig.width() != label->width() || nodig.height() > label->height())
            herteken = true;
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, WebRapTypes::ColorToQColor(tekstkleur));
        label->setPalette(palette);
    }
    // Waits until the loop is done, because Redraw deletes the labels the loop is working on. One
    // rebuild then serves all the rows that changed.
    if (herteken)
        Redraw();
}
