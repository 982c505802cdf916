/*
 * Runs the dialogs that tie output columns to columns or cells of a calculation sheet. Each map
 * dialog fills its controls from FMap in Toon when shown, opens a smaller dialog for one column or
 * cell, and writes its remaining choices back in Bevestig on OK. The smaller dialogs write
 * straight into the map item they were given, so such an assignment stands before the outer dialog
 * is confirmed. TSelectCellFrame is the cell picker underneath: it keeps its choice in sheet
 * coordinates and reports to its owner through OnChange and OnSelectCell. The owner must hand over
 * the sheet, map and column definitions before a dialog is shown, because showEvent triggers the
 * loading.
 */
#include "forms/Frmexportmap.h"

#include "Schermdelen.h"
#include "Rekenbladexport.h"
#include "comn/Qumoutils.h"
#include "pointsmodel/Frmcelleigenschappen.h"
#include "rtl/Format.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString KolomTypeNaam(TKolomType type)
{
    // The bound of 3 matches the entries read from ColTypeNames; a type value outside 0..2 gives
    // "?" instead of an out-of-range read.
    const int index = int(type);
    return index >= 0 && index < 3 ? S(Rapportformulier::ColTypeNames[index]) : S("?");
}

// Gives a dialog its button row and returns the OK button, so that a dialog which must block
// confirmation can keep the pointer and disable it. The layout must already hold the other
// widgets, since the row is appended at the end.
QPushButton* OkKnoppen(TQumoDlg* dialog, QVBoxLayout* layout, std::function<void()> ok)
{
    QPushButton* knop = dialog->AddOkButton(S("&OK"), S("BOK"), [dialog, ok] {
        // The write-back runs before accept(), so whoever waits on exec() finds the map already
        // updated. If ok() throws, accept() is not reached.
        ok();
        dialog->accept();
    });
    dialog->AddCancelButton();
    layout->addWidget(dialog->ButtonRow());
    return knop;
}

// Makes a read-only grid cell. The caller passes just the horizontal alignment, as vertical
// centring is added here. The QTableWidget takes ownership once the item is set, and replacing a
// cell deletes the old item.
QTableWidgetItem* Tekst(const QString& text, Qt::Alignment align)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The row types of the per-row dialog's list, in its order.
struct TRijSoort
{
    const char* Naam;
    TRowType Type;
};
// The type of each entry travels along as Qt::UserRole data on its list item, and reading back
// goes through that value instead of the position. Entries can therefore be reordered without
// changing what is stored in the map.
constexpr TRijSoort cRijSoorten[] = {{"Periode code", rtColCode},   {"Periode naam", rtColHeader},
                                     {"Rapport totaal", rtRapportTotaal}, {"Bloktotaal", rtBlokTotaal},
                                     {"VakTotaal", rtVakTotaal},     {"Vakonderdeel", rtVakOnderdeel},
                                     {"Eigen rijen", rtCustom}};

void ZetTabZichtbaar(QTabWidget* tabs, QWidget* tab, bool zichtbaar)
{
    tabs->setTabVisible(tabs->indexOf(tab), zichtbaar);
}

// Looks a tab up by its exact caption. A caption that does not occur gives false, the same answer
// as for a hidden tab.
bool TabZichtbaarIn(const QTabWidget* tabs, const QString& caption)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            return tabs->isTabVisible(i);
    return false;
}

// Takes untyped pointers because presence is the only thing tested, which lets both map dialogs
// share it despite their different map types. The checks run in order, so with several inputs
// absent the first one determines the message.
void ControleerInvoer(const void* kolommen, const void* rekenblad, const void* map)
{
    if (!kolommen)
        Qumoutils::RaiseClientError(S("Geen kolom definities beschikbaar"));
    if (!rekenblad)
        Qumoutils::RaiseClientError(S("Geen rekenblad beschikbaar"));
    if (!map)
        Qumoutils::RaiseClientError(S("Geen export opties beschikbaar"));
}

} // namespace

// ------------------------------------------------------------------ cell picking

TSelectCellFrame::TSelectCellFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("TSelectCellFrame"));
    FGrid = Named<QTableWidget>(S("DGCellen"), this);
    // The grid's own headers are hidden because Teken draws the column names and row numbers as
    // ordinary cells in grid row 0 and grid column 0. That is why grid positions are one higher
    // than positions in FRijen and FKolommen.
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FNaam = Named<QLineEdit>(S("ECelNaam"), this);
    auto* label = new QLabel(S("&Cel naam"), this);
    label->setBuddy(FNaam);
    auto* rij = new QHBoxLayout;
    rij->addWidget(label);
    rij->addWidget(FNaam, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(rij);
    layout->addWidget(FGrid, 1);
    connect(FGrid, &QTableWidget::cellClicked, this, [this](int r, int c) { KlikCel(r, c, false); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { KlikCel(r, c, true); });
    // textEdited fires for typing by the user and not for setText(), so the name that KlikCel or
    // SetSelectedCell puts in the field does not come back through Getypt.
    connect(FNaam, &QLineEdit::textEdited, this, [this](const QString& text) { Getypt(text); });
}

TSelectCellFrame::~TSelectCellFrame() = default;

// Sets the state to no selection: -1 fails the "at least 1" test in SelectedCell, and GridCellOf
// finds no position for it. The filters and the sheet are left as they were.
void TSelectCellFrame::InitFrame()
{
    FCol = -1;
    FRow = -1;
    FRijen.clear();
    FKolommen.clear();
}

void TSelectCellFrame::DoneFrame()
{
    FRijen.clear();
    FKolommen.clear();
}

void TSelectCellFrame::LoadFrame()
{
    if (!FRekenBlad)
        Qumoutils::RaiseClientError(S("Geen rekenblad om cell uit te selecteren"));
    // Teken reads both lists, so they have to be rebuilt first. It ends by marking the selection
    // again, which means a reload keeps the chosen cell.
    BouwRijen();
    BouwKolommen();
    Teken();
}

// Collects the 0-based sheet indexes of the rows that pass the filter and works out how many grid
// rows count as fixed. An empty FRowTypes means no filter, not an empty grid.
void TSelectCellFrame::BouwRijen()
{
    FRijen.clear();
    int koppen = 0;
    for (int r = 0; r < FRekenBlad->RowCount(); ++r) {
        const TRowType type = FRekenBlad->RowInfo().Items(r)->RowType();
        if (type == rtColHeader || type == rtColCode)
            ++koppen;
        if (FRowTypes.empty() || FRowTypes.count(type))
            FRijen.append(r);
    }
    // One fixed row is the drawn heading. The sheet's own heading rows are added unless headings
    // may be selected or nothing would remain below them. With 2 heading rows and 12 shown rows, 3
    // < 13 gives 3 fixed rows; with 2 shown rows, 3 < 3 fails and the value stays 1.
    FFixedRows = 1;
    if (!FHeaderSelect && 1 + koppen < FRijen.size() + 1)
        FFixedRows = 1 + koppen;
}

// Column counterpart of BouwRijen: FKolommen receives 0-based sheet indexes, an empty FColTypes
// lets every column through, and row headings and row codes count as fixed columns unless
// FHeaderSelect is on.
void TSelectCellFrame::BouwKolommen()
{
    FKolommen.clear();
    int koppen = 0;
    for (int c = 0; c < FRekenBlad->ColCount(); ++c) {
        const TColType type = FRekenBlad->ColInfo().Items(c)->ColType();
        if (type == ctRowHeader || type == ctRowCode)
            ++koppen;
        if (FColTypes.empty() || FColTypes.count(type))
            FKolommen.append(c);
    }
    FFixedCols = 1;
    if (!FHeaderSelect && 1 + koppen < FKolommen.size() + 1)
        FFixedCols = 1 + koppen;
}

// Redraws the grid from FRijen and FKolommen. FIntern is up meanwhile so that KlikCel ignores
// anything arriving during the rebuild, and it must be down again before ToonSelectie, which
// raises and lowers the flag itself.
void TSelectCellFrame::Teken()
{
    FIntern = true;
    FGrid->clear();
    FGrid->setRowCount(FRijen.size() + 1);
    FGrid->setColumnCount(FKolommen.size() + 1);
    FGrid->setItem(0, 0, Tekst(QString(), Qt::AlignLeft));
    for (int c = 0; c < FKolommen.size(); ++c)
        FGrid->setItem(0, c + 1, Tekst(Rekenblad::ColIndexName(FKolommen.at(c) + 1), Qt::AlignHCenter));
    for (int r = 0; r < FRijen.size(); ++r) {
        const int rij = FRijen.at(r);
        const TRowInfoItem* rowInfo = FRekenBlad->RowInfo().Items(rij);
        // Lists hold 0-based indexes while users see 1-based numbers: index 4 is shown as row 5.
        FGrid->setItem(r + 1, 0, Tekst(QString::number(rij + 1), Qt::AlignRight));
        for (int c = 0; c < FKolommen.size(); ++c) {
            const int kolom = FKolommen.at(c);
            const TColInfoItem* colInfo = FRekenBlad->ColInfo().Items(kolom);
            QTableWidgetItem* item = nullptr;
            // The row type is tested before the column type, so where a heading row crosses a
            // heading column the column's text appears. Cells outside the headings show their own
            // name, built from 1-based coordinates: indexes 2 and 4 are passed as column 3, row 5.
            if (rowInfo->RowType() == rtColCode)
                item = Tekst(colInfo->Code(), Qt::AlignHCenter);
            else if (rowInfo->RowType() == rtColHeader)
                item = Tekst(colInfo->Omschrijving(), Qt::AlignHCenter);
            else if (colInfo->ColType() == ctRowCode)
                item = Tekst(rowInfo->Code(), Qt::AlignRight);
            else if (colInfo->ColType() == ctRowHeader)
                item = Tekst(rowInfo->Omschrijving(), Qt::AlignRight);
            else
                item = Tekst(Rekenblad::ColRowToCellName(kolom + 1, rij + 1), Qt::AlignHCenter);
            FGrid->setItem(r + 1, c + 1, item);
        }
    }
    FIntern = false;
    ToonSelectie();
}

// Before a sheet is set the filter is just remembered, and LoadFrame applies it later. With a
// sheet, the rows are rebuilt and the grid redrawn; FCol and FRow stay valid because they are
// sheet coordinates, not grid positions.
void TSelectCellFrame::SetShowRowTypes(const std::set<TRowType>& value)
{
    FRowTypes = value;
    if (FRekenBlad) {
        BouwRijen();
        Teken();
    }
}

void TSelectCellFrame::SetShowColTypes(const std::set<TColType>& value)
{
    FColTypes = value;
    if (FRekenBlad) {
        BouwKolommen();
        Teken();
    }
}

// The fixed row and column counts depend on this flag, so both lists are rebuilt through LoadFrame
// instead of merely redrawing.
void TSelectCellFrame::SetHeaderSelect(bool value)
{
    FHeaderSelect = value;
    if (FRekenBlad)
        LoadFrame();
}

QString TSelectCellFrame::SelectedCell() const
{
    if (FCol < 1 || FRow < 1)
        return QString();
    return Rekenblad::ColRowToCellName(FCol, FRow);
}

// Selects a cell from code. Unlike Getypt, which silently skips a bad name, this raises a client
// error and leaves the previous selection untouched.
void TSelectCellFrame::SetSelectedCell(const QString& name)
{
    int col = 0;
    int row = 0;
    if (!Rekenblad::CellNameToColRow(name, col, row) || col < 1)
        Qumoutils::RaiseClientError(S("\"%s\" is geen geldige cel naam."), {name});
    FCol = col;
    FRow = row;
    // The field is rewritten only if it differs by more than letter case, so a name already there
    // keeps its spelling.
    if (FNaam->text().compare(name, Qt::CaseInsensitive) != 0)
        FNaam->setText(SelectedCell());
    ToonSelectie();
    if (OnChange)
        OnChange();
}

// Translates 1-based sheet coordinates into a grid position, or (-1, -1) when the filter hides the
// row or column. If the shown columns are indexes 0, 3 and 4, sheet column 4 is index 3, found at
// position 1, and thus sits in grid column 2.
QPoint TSelectCellFrame::GridCellOf(int col, int row) const
{
    const int c = FKolommen.indexOf(col - 1);
    const int r = FRijen.indexOf(row - 1);
    if (c < 0 || r < 0)
        return {-1, -1};
    return {c + 1, r + 1};
}

// Moves the grid's current cell to the selection. A selection hidden by the filter leaves the grid
// cursor alone, and FCol and FRow are not changed in either case, so the choice survives being
// filtered out.
void TSelectCellFrame::ToonSelectie()
{
    const QPoint cel = GridCellOf(FCol, FRow);
    if (cel.x() < 0)
        return;
    // Never into the fixed area.
    const int r = std::max(cel.y(), FFixedRows);
    // Clamping affects the cursor only. A selected cell in the fixed area keeps its own
    // coordinates while the cursor lands on the first free row or column; if there is none, the
    // check below ends the method.
    const int c = std::max(cel.x(), FFixedCols);
    if (r >= FGrid->rowCount() || c >= FGrid->columnCount())
        return;
    FIntern = true;
    FGrid->setCurrentCell(r, c);
    FGrid->scrollToItem(FGrid->item(r, c));
    FIntern = false;
}

// Turns a clicked grid position into sheet coordinates through the lists. Grid row 0 and column 0
// hold the drawn headings and are refused.
void TSelectCellFrame::KlikCel(int gridRow, int gridCol, bool dubbel)
{
    if (FIntern || gridRow < 1 || gridCol < 1 || gridRow > FRijen.size() || gridCol > FKolommen.size())
        return;
    FCol = FKolommen.at(gridCol - 1) + 1;
    FRow = FRijen.at(gridRow - 1) + 1;
    FNaam->setText(SelectedCell());
    // OnChange comes before OnSelectCell on purpose: the cell dialog switches from clearing to
    // choosing in OnChange, and its OnSelectCell confirms based on that radio button.
    if (OnChange)
        OnChange();
    if (dubbel && OnSelectCell)
        OnSelectCell();
}

// Follows the name while it is being typed. The text is not rewritten, so the cursor stays in
// place, and input that is refused keeps the last accepted selection.
void TSelectCellFrame::Getypt(const QString& text)
{
    int col = 0;
    int row = 0;
    // Names that are no cell names are ignored while typing.
    if (!Rekenblad::CellNameToColRow(text, col, row) || col < 1)
        return;
    // Refuses coordinates among the leading heading rows and columns. With 2 heading columns
    // FFixedCols is 3, so columns 1 and 2 are refused and 3 is the first accepted.
    if (col < FFixedCols || row < FFixedRows)
        return;
    FCol = col;
    FRow = row;
    ToonSelectie();
    if (OnChange)
        OnChange();
}

// ------------------------------------------------------------------ one column

TExportColEditForm::TExportColEditForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Kolom %d in formulier"));
    setObjectName(S("ExportColEditForm"));
    FLeeg = Named<QRadioButton>(S("RBLeegmaken"), S("Leegmaken"), this);
    FKies = Named<QRadioButton>(S("RBKolom"), S("De volgende kolom uit het rekenblad invullen:"), this);
    FKies->setChecked(true);
    FList = Named<QListWidget>(S("LBRows"), this);
    FAlle = Named<QCheckBox>(S("CBAlleKolommen"), S("Alle kolommen tonen"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLeeg);
    layout->addWidget(FKies);
    layout->addWidget(FList, 1);
    layout->addWidget(FAlle);
    FOK = OkKnoppen(this, layout, [this] { Bevestig(); });
    connect(FAlle, &QCheckBox::toggled, this, [this] { Vul(); });
    // Picking a column also switches to the choosing option. The empty test matters because the
    // clearing option empties the selection, which fires this signal too; without it the radio
    // button would jump straight back.
    connect(FList, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FList->selectedItems().isEmpty())
            FKies->setChecked(true);
        UpdateOK();
    });
    connect(FLeeg, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            FList->clearSelection();
        UpdateOK();
    });
    UpdateOK();
}

TExportColEditForm::~TExportColEditForm() = default;

// Positie is the 1-based number for the title only. The dialog does not own the TExportCol;
// Bevestig changes that object in place.
void TExportColEditForm::SetExportCol(TExportCol* value, int positie)
{
    FCol = value;
    setWindowTitle(Sysutils::Format(S("Kolom %d in formulier"), {positie}));
}

// Filling waits until the dialog is shown, when the caller has supplied the column info, the type
// and the item to edit.
void TExportColEditForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    Vul();
}

// Rebuilds the list for the current column type and preselects the column stored in FCol. A type
// other than ktPunt or ktOpmerking leaves the set empty, and here an empty set lists nothing, the
// reverse of the filters in TSelectCellFrame.
void TExportColEditForm::Vul()
{
    std::set<TColType> types;
    if (FType == ktPunt) {
        types = {ctUnknown, ctScaledPeriode, ctScaledTotaal, ctCustom};
        // The extra option adds the unscaled period and total columns, and does so for ktPunt
        // alone.
        if (FAlle->isChecked())
            types.insert({ctPeriode, ctTotaal});
    } else if (FType == ktOpmerking) {
        types = {ctUnknown, ctOpmerking, ctCustom};
    }
    // Signals are blocked so that preselecting an item does not flip the radio button. UpdateOK
    // then has to be called by hand after the loop.
    const QSignalBlocker stil(FList);
    FList->clear();
    if (!FColInfo)
        return;
    for (int c = 0; c < FColInfo->Count(); ++c) {
        TColInfoItem* info = FColInfo->Items(c);
        if (!types.count(info->ColType()))
            continue;
        auto* item = new QListWidgetItem(info->Code() + S(" - ") + info->Omschrijving(), FList);
        // Keeps the index within FColInfo, because skipped columns make list positions differ. If
        // columns 0 and 1 are filtered out, the first list row holds 2, and Bevestig looks up item
        // 2.
        item->setData(Qt::UserRole, c);
        if (FCol && FCol->Col() == info)
            item->setSelected(true);
    }
    UpdateOK();
}

void TExportColEditForm::UpdateOK()
{
    FOK->setEnabled(FLeeg->isChecked() || !FList->selectedItems().isEmpty());
}

// Stores the choice in the caller's TExportCol. The clearing option wins over a list selection,
// and null stands for "no column".
void TExportColEditForm::Bevestig()
{
    if (!FCol)
        return;
    const QList<QListWidgetItem*> gekozen = FList->selectedItems();
    if (FLeeg->isChecked() || gekozen.isEmpty() || !FColInfo)
        FCol->AssignCol(nullptr);
    else
        FCol->AssignCol(FColInfo->Items(gekozen.first()->data(Qt::UserRole).toInt()));
}

// ------------------------------------------------------------------ one cell

TExportCellEditForm::TExportCellEditForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Kolom %d in formulier"));
    setObjectName(S("ExportCellEditForm"));
    FLeeg = Named<QRadioButton>(S("RBLeegmaken"), S("&Kolom leegmaken"), this);
    FKies = Named<QRadioButton>(S("RBCel"), S("De volgende cel uit het rekenblad invullen:"), this);
    FKies->setChecked(true);
    FFrame = new TSelectCellFrame(this);
    FFrame->InitFrame();
    FAlle = Named<QCheckBox>(S("CBAlleKolommen"), S("Alle kolommen tonen"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLeeg);
    layout->addWidget(FKies);
    layout->addWidget(FFrame, 1);
    layout->addWidget(FAlle);
    FOK = OkKnoppen(this, layout, [this] { Bevestig(); });
    connect(FAlle, &QCheckBox::toggled, this, [this] { TQumoForm::RunUserAction([this] { ZetFilter(); }); });
    // Clearing the name field does not emit textEdited, so this does not set off the handler below
    // that would switch back to choosing.
    connect(FLeeg, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            FFrame->ECelNaam()->clear();
        UpdateOK();
    });
    FFrame->OnChange = [this] {
        FKies->setChecked(true);
        UpdateOK();
    };
    // The frame connected its own textEdited handler in its constructor, and Qt calls slots in
    // connection order, so Getypt has already updated the selection when UpdateOK reads it here.
    // OnChange alone would not do, since Getypt skips it for refused names.
    connect(FFrame->ECelNaam(), &QLineEdit::textEdited, this, [this] {
        FKies->setChecked(true);
        UpdateOK();
    });
    UpdateOK();
}

TExportCellEditForm::~TExportCellEditForm() = default;

// Both keep the pointer: the frame draws from it, while this dialog needs it for the range checks
// and for turning coordinates into row and column items.
void TExportCellEditForm::SetRekenBlad(TRekenBlad* value)
{
    FRekenBlad = value;
    FFrame->SetRekenBlad(value);
}

void TExportCellEditForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    TQumoForm::RunUserAction([this] { Toon(); });
}

void TExportCellEditForm::Toon()
{
    FFrame->OnSelectCell = [this] {
        // A double-click counts as OK, but the dialog closes only if RunUserAction reports
        // success.
        if (TQumoForm::RunUserAction([this] { Bevestig(); }))
            accept();
    };
    setWindowTitle(Sysutils::Format(S("Kolom %d in formulier"), {FNummer}));
    // The sheet must be loaded before the stored cell can be marked. The filter follows, and its
    // redraw marks the cell again if its column is still visible. Stored indexes are 0-based,
    // hence the + 1 for the cell name.
    FFrame->LoadFrame();
    if (FCell && FCell->Col() && FCell->Row())
        FFrame->SetSelectedCell(Rekenblad::ColRowToCellName(FCell->Col()->Index() + 1, FCell->Row()->Index() + 1));
    ZetFilter();
    UpdateOK();
}

// The first matching case decides: showing everything beats the column type, and a remark column
// beats the totals-only setting. The row heading and row code types are in each restricted set, so
// the rows can still be recognised.
void TExportCellEditForm::ZetFilter()
{
    if (FAlle->isChecked())
        FFrame->SetShowColTypes({});
    else if (FType == ktOpmerking)
        FFrame->SetShowColTypes({ctUnknown, ctRowHeader, ctOpmerking, ctCustom, ctRowCode});
    else if (FAlleenTotalen)
        FFrame->SetShowColTypes({ctRowHeader, ctScaledTotaal, ctRowCode});
    else
        FFrame->SetShowColTypes({ctUnknown, ctRowHeader, ctScaledPeriode, ctScaledTotaal, ctCustom, ctRowCode});
}

// OK needs either the clearing option or coordinates inside the sheet. For 5 columns, 1 to 5 pass
// and the initial -1 does not.
void TExportCellEditForm::UpdateOK()
{
    const int col = FFrame->SelectedCol();
    const int row = FFrame->SelectedRow();
    const bool binnen = FRekenBlad && col >= 1 && col <= FRekenBlad->ColCount() && row >= 1
                        && row <= FRekenBlad->RowCount();
    FOK->setEnabled(FLeeg->isChecked() || binnen);
}

// Writes column and row as a pair, or clears both. The range is tested here again because a
// double-click arrives without passing the OK button; coordinates outside the sheet leave the cell
// unchanged.
void TExportCellEditForm::Bevestig()
{
    if (!FCell)
        return;
    if (FLeeg->isChecked()) {
        FCell->AssignCol(nullptr);
        FCell->AssignRow(nullptr);
        return;
    }
    const int col = FFrame->SelectedCol();
    const int row = FFrame->SelectedRow();
    if (FRekenBlad && col >= 1 && col <= FRekenBlad->ColCount() && row >= 1 && row <= FRekenBlad->RowCount()) {
        // Selected coordinates are 1-based and the sheet's items 0-based: column 3, row 5 fetches
        // items 2 and 4.
        FCell->AssignCol(FRekenBlad->ColInfo().Items(col - 1));
        FCell->AssignRow(FRekenBlad->RowInfo().Items(row - 1));
    }
}

// ------------------------------------------------------------------ per-row map

TRekenBladExportMapEditForm::TRekenBladExportMapEditForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Uitvoer rekenblad naar formulier"));
    setObjectName(S("RekenBladExportMapEditForm"));
    FTabs = Named<QTabWidget>(S("PCMap"), this);

    auto* algemeen = new QWidget(FTabs);
    auto* al = new QVBoxLayout(algemeen);
    FRows = Named<QListWidget>(S("LBRows"), algemeen);
    for (const TRijSoort& soort : cRijSoorten) {
        auto* item = new QListWidgetItem(S(soort.Naam), FRows);
        item->setData(Qt::UserRole, int(soort.Type));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FAndere = Named<QCheckBox>(S("CBAndereOpmaak"), S("Andere opmaak gebruiken dan in rekenblad"), algemeen);
    FSkipFormatting = new QCheckBox(
        S("Tekstuele opmaak uit puntenmodel niet gebruiken (afdrukmaximum, deliberatiepunt, tekort als tekst)"),
        algemeen);
    FSkipFormatting->setObjectName(S("CBSkipFormatting"));
    FSkipTekorten = Named<QCheckBox>(S("CBSkipTekorten"), S("Tekorten niet aanduiden"), algemeen);
    FIndividueel = Named<QCheckBox>(S("CBIndividueel"), S("Individuele rijen selecteren"), algemeen);
    al->addWidget(new QLabel(S("Rijen afdrukken:"), algemeen));
    al->addWidget(FRows, 1);
    al->addWidget(FIndividueel);
    al->addWidget(FAndere);
    al->addWidget(FSkipFormatting);
    al->addWidget(FSkipTekorten);
    FTabs->addTab(algemeen, S("Algemeen"));

    // Four rows per output column: number, type, code and description. Grid column 0 holds the
    // captions, so output column n sits in grid column n.
    FGrid = Named<QTableWidget>(S("GMap"), 4, 1, FTabs);
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    FTabs->addTab(FGrid, S("Kolommen"));

    FTabRijen = new QWidget(FTabs);
    auto* rl = new QVBoxLayout(FTabRijen);
    FRowIDs = Named<QListWidget>(S("LBRowIDS"), FTabRijen);
    auto* rijLabel = new QLabel(S("Alleen de volgende rijen afdrukken:"), FTabRijen);
    rijLabel->setBuddy(FRowIDs);
    rl->addWidget(rijLabel);
    rl->addWidget(FRowIDs, 1);
    FTabs->addTab(FTabRijen, S("Individuele rijen"));

    FStijlen = new TStyleDefFrame(FTabs);
    FStijlen->Init();
    FTabStijlen = FStijlen;
    FTabs->addTab(FStijlen, S("Lettertypes/Kleuren"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTabs, 1);
    OkKnoppen(this, layout, [this] { Bevestig(); });

    // Dropping the textual formatting implies not marking shortages, so the second box is ticked
    // and locked. Releasing the first box unlocks the second but leaves it ticked.
    connect(FSkipFormatting, &QCheckBox::toggled, this, [this](bool aan) {
        if (aan)
            FSkipTekorten->setChecked(true);
        FSkipTekorten->setEnabled(!aan);
    });
    connect(FIndividueel, &QCheckBox::toggled, this, [this] {
        ToonTabs();
        RijenVolgens();
    });
    connect(FRows, &QListWidget::itemChanged, this, [this] { RijenVolgens(); });
    // Uses clicked instead of toggled, so setting the box from Toon does not run AndereOpmaak;
    // Toon loads the styles and tabs itself.
    connect(FAndere, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { AndereOpmaak(); }));
    connect(FGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int, int c) { TQumoForm::RunUserAction([this, c] { BewerkKolom(c); }); });
    connect(FGrid, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& plek) {
        QMenu menu(this);
        QAction* leeg = menu.addAction(S("&Leegmaken"));
        // exec() returns null when the menu is dismissed, which differs from leeg, so nothing is
        // cleared then.
        if (menu.exec(FGrid->viewport()->mapToGlobal(plek)) == leeg)
            LeegKolom(FGrid->currentColumn());
    });
}

TRekenBladExportMapEditForm::~TRekenBladExportMapEditForm() = default;

bool TRekenBladExportMapEditForm::TabZichtbaar(const QString& caption) const
{
    return TabZichtbaarIn(FTabs, caption);
}

void TRekenBladExportMapEditForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    // If loading does not succeed, for instance because an input is absent, the dialog closes as
    // cancelled instead of staying open half filled.
    if (!TQumoForm::RunUserAction([this] { Toon(); }))
        reject();
}

// Copies the map into the controls. Order counts: inputs are checked before use, row types are set
// before the individual rows that depend on them, and the export columns are padded before
// TekenKolom reads them.
void TRekenBladExportMapEditForm::Toon()
{
    ControleerInvoer(FKolommen, FRekenBlad, FMap);
    FGrid->setColumnCount(FKolommen->Count() + 1);
    // Changing flags or check state emits itemChanged, which would run RijenVolgens on a
    // half-filled list. The blocker lasts until the method ends, so RijenVolgens is called
    // explicitly further down.
    const QSignalBlocker stilRijen(FRows);
    const TRowTypes types = FMap->RowTypes();
    for (int i = 0; i < FRows->count(); ++i) {
        QListWidgetItem* item = FRows->item(i);
        const TRowType type = TRowType(item->data(Qt::UserRole).toInt());
        bool komtVoor = false;
        for (int r = 0; r < FRekenBlad->RowCount() && !komtVoor; ++r)
            komtVoor = FRekenBlad->RowInfo().Items(r)->RowType() == type;
        item->setFlags(komtVoor ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
        // An empty set in the map is read as "no restriction". With an empty set and a sheet that
        // has subject totals but no custom rows, VakTotaal is ticked while "Eigen rijen" stays
        // unticked and disabled.
        item->setCheckState(komtVoor && (types.none() || types.test(type)) ? Qt::Checked : Qt::Unchecked);
    }
    {
        const QSignalBlocker stil(FRowIDs);
        FRowIDs->clear();
        // One item per sheet row, without skipping, so a list position equals the 0-based row
        // index. RowIDs relies on this, both when ticks are restored below and when Bevestig
        // stores them.
        for (int r = 0; r < FRekenBlad->RowCount(); ++r) {
            const TRowInfoItem* info = FRekenBlad->RowInfo().Items(r);
            const int type = int(info->RowType());
            const QString naam = type >= 0 && type < 8 ? S(Rekenblad::RowTypeNames[type]) : S("?");
            auto* item = new QListWidgetItem(naam + S(": ") + info->Omschrijving(), FRowIDs);
            item->setData(Qt::UserRole, type);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    // Guarantees an item for each output column, so that n - 1 is a valid index for drawing,
    // editing and clearing. Surplus items are left in place.
    while (FMap->ExportCols().Count() < FKolommen->Count())
        FMap->ExportCols().Add();
    FAndere->setChecked(FMap->AlternateStyles());
    FSkipFormatting->setChecked(!FMap->ApplyFormatting());
    FSkipTekorten->setChecked(!FMap->ApplyTekorten() || !FMap->ApplyFormatting());
    // Set explicitly because toggled fires only on a change; if the box already had the right
    // state, its handler did not run.
    FSkipTekorten->setEnabled(!FSkipFormatting->isChecked());
    {
        // The toggled handler would refresh tabs and rows at this point; both calls follow below,
        // once the box is set.
        const QSignalBlocker stil(FIndividueel);
        FIndividueel->setChecked(!FMap->RowIDs().IsEmpty());
    }
    ToonTabs();
    // Must precede the loop that restores ticks: it decides which rows are enabled, and stored
    // rows of a type that is switched off are then skipped.
    RijenVolgens();
    for (int i = 0; i < FMap->RowIDs().Count(); ++i) {
        const int r = FMap->RowIDs().GetID(i);
        if (r >= 0 && r < FRowIDs->count() && (FRowIDs->item(r)->flags() & Qt::ItemIsEnabled))
            FRowIDs->item(r)->setCheckState(Qt::Checked);
    }
    // The map's own styles are shown only when it uses them; otherwise the sheet's styles serve as
    // the starting point.
    if (FMap->AlternateStyles() && FMap->Styles())
        FStijlen->SetStyles(*FMap->Styles());
    else
        FStijlen->SetStyles(FRekenBlad->StyleDefs());
    FStijlen->Load();
    FGrid->setItem(0, 0, Tekst(S("Kolom"), Qt::AlignRight));
    FGrid->setItem(1, 0, Tekst(S("Type"), Qt::AlignRight));
    FGrid->setItem(2, 0, Tekst(S("Code"), Qt::AlignRight));
    FGrid->setItem(3, 0, Tekst(S("Omschrijving"), Qt::AlignRight));
    for (int n = 1; n <= FKolommen->Count(); ++n)
        TekenKolom(n);
}

// Redraws one output column; n is its 1-based number and also its grid column, so definitions and
// map are read at n - 1. A question mark means nothing is assigned.
void TRekenBladExportMapEditForm::TekenKolom(int n)
{
    FGrid->setItem(0, n, Tekst(Sysutils::Format(S("Kolom %d"), {n}), Qt::AlignHCenter));
    FGrid->setItem(1, n, Tekst(KolomTypeNaam(FKolommen->Kolom(n - 1)->KolomType()), Qt::AlignHCenter));
    const TColInfoItem* col = FMap->ExportCols().Items(n - 1)->Col();
    FGrid->setItem(2, n, Tekst(col ? col->Code() : S("?"), Qt::AlignHCenter));
    FGrid->setItem(3, n, Tekst(col ? col->Omschrijving() : S("?"), Qt::AlignHCenter));
}

void TRekenBladExportMapEditForm::ToonTabs()
{
    ZetTabZichtbaar(FTabs, FTabRijen, FIndividueel->isChecked());
    ZetTabZichtbaar(FTabs, FTabStijlen, FAndere->isChecked());
}

// Limits the individual rows to the ticked row types. A row whose type is switched off is disabled
// and loses its tick; switching the type on again enables the row but does not bring the tick
// back. Without individual selection the list is left alone.
void TRekenBladExportMapEditForm::RijenVolgens()
{
    if (!FIndividueel->isChecked())
        return;
    std::set<int> aan;
    for (int i = 0; i < FRows->count(); ++i) {
        const QListWidgetItem* item = FRows->item(i);
        if ((item->flags() & Qt::ItemIsEnabled) && item->checkState() == Qt::Checked)
            aan.insert(item->data(Qt::UserRole).toInt());
    }
    for (int i = 0; i < FRowIDs->count(); ++i) {
        QListWidgetItem* item = FRowIDs->item(i);
        const bool mag = aan.count(item->data(Qt::UserRole).toInt()) > 0;
        item->setFlags(mag ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
        if (!mag)
            item->setCheckState(Qt::Unchecked);
    }
}

// Runs when the user clicks the box. Switching it on reloads the style tab from the stored state,
// so FMap->AlternateStyles() here is the value last saved, not the box just clicked.
void TRekenBladExportMapEditForm::AndereOpmaak()
{
    ToonTabs();
    if (!FAndere->isChecked())
        return;
    if (FMap && FMap->AlternateStyles() && FMap->Styles())
        FStijlen->SetStyles(*FMap->Styles());
    else if (FRekenBlad)
        FStijlen->SetStyles(FRekenBlad->StyleDefs());
    FStijlen->Load();
}

// Edits one output column. The range test also refuses the caption column 0. The dialog changes
// the map's item itself, so after OK only the grid column needs redrawing.
void TRekenBladExportMapEditForm::BewerkKolom(int n)
{
    if (!FMap || !FKolommen || n < 1 || n > FKolommen->Count())
        return;
    TExportColEditForm dialoog(this);
    dialoog.SetExportCol(FMap->ExportCols().Items(n - 1), n);
    dialoog.SetColinfo(&FRekenBlad->ColInfo());
    dialoog.SetKolomType(FKolommen->Kolom(n - 1)->KolomType());
    if (dialoog.exec() == QDialog::Accepted)
        TekenKolom(n);
}

// Takes effect in the map at once, without waiting for this dialog's OK. A current column of -1,
// when no cell is current, is refused by the range test.
void TRekenBladExportMapEditForm::LeegKolom(int n)
{
    if (!FMap || !FKolommen || n < 1 || n > FKolommen->Count())
        return;
    FMap->ExportCols().Items(n - 1)->AssignCol(nullptr);
    TekenKolom(n);
}

// Writes the remaining choices to the map; column assignments were already made by BewerkKolom and
// LeegKolom. The two formatting boxes are phrased as "do not", hence the negations.
void TRekenBladExportMapEditForm::Bevestig()
{
    TRowTypes types;
    for (int i = 0; i < FRows->count(); ++i) {
        const QListWidgetItem* item = FRows->item(i);
        if ((item->flags() & Qt::ItemIsEnabled) && item->checkState() == Qt::Checked)
            types.set(item->data(Qt::UserRole).toInt());
    }
    FMap->SetRowTypes(types);
    FMap->SetAlternateStyles(FAndere->isChecked());
    FMap->SetApplyFormatting(!FSkipFormatting->isChecked());
    FMap->SetApplyTekorten(!FSkipTekorten->isChecked());
    // Emptied in either case: without individual selection the list stays empty, which is how Toon
    // recognises that the option is off.
    FMap->RowIDs().Clear();
    if (FIndividueel->isChecked())
        for (int i = 0; i < FRowIDs->count(); ++i)
            if (FRowIDs->item(i)->checkState() == Qt::Checked)
                FMap->RowIDs().Add(i);
    // Depends on SetAlternateStyles above, so this tests the choice just made. The styles are
    // copied into the map's own object, which does not end up sharing the frame's.
    if (FMap->AlternateStyles() && FStijlen->Styles())
        FMap->Styles()->Assign(*FStijlen->Styles());
}

// ------------------------------------------------------------------ cell map

TOverzichtRekenBladExportMapEditForm::TOverzichtRekenBladExportMapEditForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Uitvoer rekenblad naar formulier"));
    setObjectName(S("OverzichtRekenBladExportMapEditForm"));
    FTabs = Named<QTabWidget>(S("PCMap"), this);
    auto* algemeen = new QWidget(FTabs);
    auto* al = new QVBoxLayout(algemeen);
    FGrid = Named<QTableWidget>(S("GMap"), 4, 1, algemeen);
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Rows 2 and 3 are taller because TekenKolom writes several lines of text into them.
    const int hoogtes[4] = {18, 18, 63, 81};
    for (int r = 0; r < 4; ++r)
        FGrid->setRowHeight(r, hoogtes[r]);
    FAndere = Named<QCheckBox>(S("CBAndereOpmaak"), S("Andere opmaak gebruiken dan in rekenblad"), algemeen);
    FTekstueel =
        Named<QCheckBox>(S("CBTekstueel"), S("Tekorten en deliberatiepunten textueel aanduiden"), algemeen);
    al->addWidget(FGrid, 1);
    al->addWidget(FAndere);
    al->addWidget(FTekstueel);
    FTabs->addTab(algemeen, S("Kolommen"));
    FStijlen = new TStyleDefFrame(FTabs);
    FStijlen->Init();
    FTabStijlen = FStijlen;
    FTabs->addTab(FStijlen, S("Lettertypes/Kleuren"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTabs, 1);
    OkKnoppen(this, layout, [this] { Bevestig(); });

    connect(FAndere, &QCheckBox::toggled, this,
            [this](bool aan) { ZetTabZichtbaar(FTabs, FTabStijlen, aan); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        // Grid row 3 stands for the summary cell; a double-click on any other row edits the detail
        // cell of that column.
        TQumoForm::RunUserAction([this, r, c] { BewerkCel(c, r == 3); });
    });
    connect(FGrid, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& plek) {
        QMenu menu(this);
        QAction* leeg = menu.addAction(S("Leegmaken"));
        if (menu.exec(FGrid->viewport()->mapToGlobal(plek)) == leeg)
            LeegCel(FGrid->currentColumn(), FGrid->currentRow() == 3);
    });
}

TOverzichtRekenBladExportMapEditForm::~TOverzichtRekenBladExportMapEditForm() = default;

bool TOverzichtRekenBladExportMapEditForm::TabZichtbaar(const QString& caption) const
{
    return TabZichtbaarIn(FTabs, caption);
}

void TOverzichtRekenBladExportMapEditForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    if (!TQumoForm::RunUserAction([this] { Toon(); }))
        reject();
}

// Loads the map into the grid and boxes. Detail and summary cells live in two parallel lists, both
// padded to the number of output columns so that index n - 1 exists in each.
void TOverzichtRekenBladExportMapEditForm::Toon()
{
    ControleerInvoer(FKolommen, FRekenBlad, FMap);
    FGrid->setColumnCount(FKolommen->Count() + 1);
    while (FMap->ExportCells().Count() < FKolommen->Count())
        FMap->ExportCells().Add();
    while (FMap->SummaryCells().Count() < FKolommen->Count())
        FMap->SummaryCells().Add();
    FAndere->setChecked(FMap->AlternateStyles());
    FTekstueel->setChecked(FMap->ApplyFormatting());
    if (FMap->AlternateStyles() && FMap->Styles())
        FStijlen->SetStyles(*FMap->Styles());
    else
        FStijlen->SetStyles(FRekenBlad->StyleDefs());
    FStijlen->Load();
    // Needed besides the toggled handler, which stays silent when setChecked does not change the
    // box; the tab would otherwise keep its initial visibility.
    ZetTabZichtbaar(FTabs, FTabStijlen, FAndere->isChecked());
    FGrid->setItem(0, 0, Tekst(S("Kolom"), Qt::AlignRight));
    FGrid->setItem(1, 0, Tekst(S("Type"), Qt::AlignRight));
    FGrid->setItem(2, 0, Tekst(S("Detail Celnaam"), Qt::AlignRight));
    FGrid->setItem(3, 0, Tekst(S("Totaal Celnaam"), Qt::AlignRight));
    for (int n = 1; n <= FKolommen->Count(); ++n)
        TekenKolom(n);
}

void TOverzichtRekenBladExportMapEditForm::TekenKolom(int n)
{
    FGrid->setItem(0, n, Tekst(Sysutils::Format(S("Kolom %d"), {n}), Qt::AlignHCenter));
    FGrid->setItem(1, n, Tekst(KolomTypeNaam(FKolommen->Kolom(n - 1)->KolomType()), Qt::AlignHCenter));
    // Describes a cell in four lines: its name, the column and row codes, the column description
    // and the row description. Indexes 2 and 4 are named as column 3, row 5. A cell with just one
    // half assigned counts as unassigned and shows "?".
    const auto celTekst = [](const TExportCell* cel) {
        if (!cel->Col() || !cel->Row())
            return S("?");
        return S("Cel ") + Rekenblad::ColRowToCellName(cel->Col()->Index() + 1, cel->Row()->Index() + 1) + S(":\n")
               + cel->Col()->Code() + S(": ") + cel->Row()->Code() + S("\n") + cel->Col()->Omschrijving() + S("\n")
               + cel->Row()->Omschrijving();
    };
    FGrid->setItem(2, n, Tekst(celTekst(FMap->ExportCells().Items(n - 1)), Qt::AlignHCenter));
    FGrid->setItem(3, n, Tekst(celTekst(FMap->SummaryCells().Items(n - 1)), Qt::AlignHCenter));
}

// Opens the cell dialog for the detail or the summary cell of output column n. Everything is set
// before exec(), since showing the dialog loads the sheet and builds the filter from these values;
// totaal also narrows the choice to total columns.
void TOverzichtRekenBladExportMapEditForm::BewerkCel(int n, bool totaal)
{
    if (!FMap || !FKolommen || n < 1 || n > FKolommen->Count())
        return;
    TExportCellEditForm dialoog(this);
    dialoog.SetExportCell(totaal ? FMap->SummaryCells().Items(n - 1) : FMap->ExportCells().Items(n - 1));
    dialoog.SetRekenBlad(FRekenBlad);
    dialoog.SetKolomNummer(n);
    dialoog.SetKolomType(FKolommen->Kolom(n - 1)->KolomType());
    dialoog.SetAlleenTotalen(totaal);
    if (dialoog.exec() == QDialog::Accepted)
        TekenKolom(n);
}

// Clears column and row together, directly in the map, and redraws so that the grid shows "?"
// again.
void TOverzichtRekenBladExportMapEditForm::LeegCel(int n, bool totaal)
{
    if (!FMap || !FKolommen || n < 1 || n > FKolommen->Count())
        return;
    TExportCell* cel = totaal ? FMap->SummaryCells().Items(n - 1) : FMap->ExportCells().Items(n - 1);
    cel->AssignCol(nullptr);
    cel->AssignRow(nullptr);
    TekenKolom(n);
}

// Stores the two boxes and, if chosen, the styles. The cells need no handling here because
// BewerkCel and LeegCel work on the map itself. ApplyFormatting is taken over without negation, as
// this box is phrased positively.
void TOverzichtRekenBladExportMapEditForm::Bevestig()
{
    FMap->SetAlternateStyles(FAndere->isChecked());
    FMap->SetApplyFormatting(FTekstueel->isChecked());
    if (FMap->AlternateStyles() && FStijlen->Styles())
        FMap->Styles()->Assign(*FStijlen->Styles());
}
