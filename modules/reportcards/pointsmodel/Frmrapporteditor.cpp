/*
 * Edits a report spreadsheet held in FSheet through two views, a grid with a cell bar and a tab
 * with Pascal code, which both read from and write to that one sheet. InitFromStream loads the
 * sheet, builds the grid, then the function list, and selects last, because ShowCode looks names
 * up in that list. A change of the current grid cell runs CellSelected, which fills the cell bar
 * and hands the cell name to ShowCode; edits return through StoreCell or CommitCode. SheetCol and
 * GridCol translate columns, since hiding the raw points leaves fewer grid columns than sheet
 * columns. Save compiles first and closes the window when that succeeds.
 */
#include "pointsmodel/Frmrapporteditor.h"

#include "pointsmodel/Guireportspreadsheet.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Drawgrid.h"
#include "widgets/Pascalhighlighter.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Stands at index 0 of CBFunctions. CommitCode compares the current entry with it and CompileSheet
// selects it after an error in the common code, so the list must be filled with this same text.
constexpr auto cSysteemCode = "[SysteemCode]";

// Doubles the apostrophes for use inside a Pascal string literal: Foto's becomes Foto''s, which
// the caller wraps as 'Foto''s'. The parameter is a copy, so the caller's text stays as it was.
QString Quoted(QString text)
{
    return text.replace(QLatin1Char('\''), S("''"));
}

// Everything up to the first occurrence of `word` (any case) taken out.
QString ZonderEerste(const QString& text, const QString& word)
{
    // A missing word gives the text back whole, so callers must test what remains. With "begin",
    // the line "BEGIN" leaves an empty string and "begin x" leaves " x", blank included.
    const int i = int(text.indexOf(word, 0, Qt::CaseInsensitive));
    return i < 0 ? text : text.left(i) + text.mid(i + word.size());
}

} // namespace

// ------------------------------------------------------------------ code and description

TInputCodeDescrForm::TInputCodeDescrForm(QWidget* parent, const QString& caption, const QString& message)
    : TQumoDlg(parent)
{
    setWindowTitle(caption);
    setObjectName(S("InputCodeDescrForm"));
    EDCode = new QLineEdit(this);
    EDCode->setObjectName(S("EDCode"));
    EDOmschrijving = new QLineEdit(this);
    EDOmschrijving->setObjectName(S("EDOmschrijving"));
    AddOkButton();
    AddCancelButton();
    auto* velden = new QFormLayout;
    auto* code = new QLabel(S("&Code"), this);
    code->setBuddy(EDCode);
    velden->addRow(code, EDCode);
    auto* omschrijving = new QLabel(S("&Omschrijving"), this);
    omschrijving->setBuddy(EDOmschrijving);
    velden->addRow(omschrijving, EDOmschrijving);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(message, this));
    layout->addLayout(velden);
    layout->addWidget(ButtonRow());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Refuses an empty code before the base class closes the dialog. The description may stay empty,
// and the code is not trimmed, so a single space counts as a code.
void TInputCodeDescrForm::accept()
{
    if (EDCode->text().isEmpty()) {
        // The dialog stays open for the code.
        Qumodlg::QumoError(S("U moet een code ingeven."));
        return;
    }
    TQumoDlg::accept();
}

// code and omschrijving go both ways: they prefill the fields and receive the result. After a
// cancel they keep their old values and the result is false.
bool TInputCodeDescrForm::Execute(QWidget* parent, const QString& caption, const QString& message, QString& code,
                                  QString& omschrijving)
{
    TInputCodeDescrForm dialog(parent, caption, message);
    dialog.EDCode->setText(code);
    dialog.EDOmschrijving->setText(omschrijving);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    code = dialog.EDCode->text();
    omschrijving = dialog.EDOmschrijving->text();
    return true;
}

// ------------------------------------------------------------------ editor

TRapportEditorForm::TRapportEditorForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Puntenmodel rekenblad"));
    setObjectName(S("RapportEditorForm"));
    FSheet = std::make_unique<TGUIReportSpreadSheet>();

    auto* tools = new QToolBar(this);
    const auto actie = [this, tools](const char* tekst, const char* naam, const char* hint) {
        auto* a = Named<QAction>(S(naam), S(tekst), this);
        if (*hint)
            a->setToolTip(S(hint));
        tools->addAction(a);
        return a;
    };
    ASave = actie("&Save", "ASave", "Bewaren en venster sluiten");
    ACancel = actie("&Cancel", "ACancel", "Venster sluiten zonder bewaren");
    ASaveToFile = actie("Savetofile", "ASaveToFile", "");
    AFixCol = actie("A", "AFixCol", "Eerste kolom (vakken) vastzetten");
    AFixCol->setCheckable(true);
    AShowRaw = actie("Show Raw", "AShowRaw", "Originele punten ook tonen");
    AShowRaw->setCheckable(true);
    // Set before the toggled signal is connected below. Connected earlier, this would run
    // SetShowRaw and so BuildGrid while GRooster does not exist yet.
    AShowRaw->setChecked(true);
    AAddCol = actie("Kolom toevoegen", "AAddCol", "");
    AAddRow = actie("Rij toevoegen", "AAddRow", "");
    // A failed compile leaves the window open, with its message shown and the faulty place
    // selected where one was found.
    connect(ASave, &QAction::triggered, this, TQumoDlg::Guarded([this] {
        if (CompileSheet())
            accept();
    }));
    connect(ACancel, &QAction::triggered, this, &QDialog::reject);
    connect(ASaveToFile, &QAction::triggered, this, TQumoDlg::Guarded([this] { SaveToFile(); }));
    // Grid column 0 holds the row numbers and is fixed in both states; the second fixed column is
    // the first column of the sheet.
    connect(AFixCol, &QAction::toggled, this, [this](bool aan) { GRooster->SetFixedCols(aan ? 2 : 1); });
    connect(AShowRaw, &QAction::toggled, this, [this](bool aan) { SetShowRaw(aan); });
    connect(AAddCol, &QAction::triggered, this, TQumoDlg::Guarded([this] {
        QString code, omschrijving;
        if (TInputCodeDescrForm::Execute(this, S("Nieuwe kolom toevoegen"), S("Code en Omschrijving voor nieuwe kolom:"),
                                         code, omschrijving))
            AddColumn(code, omschrijving);
    }));
    connect(AAddRow, &QAction::triggered, this, TQumoDlg::Guarded([this] {
        QString code, omschrijving;
        if (TInputCodeDescrForm::Execute(this, S("Nieuwe rij toevoegen"), S("Code en omschrijving voor nieuwe rij"),
                                         code, omschrijving))
            AddRow(code, omschrijving);
    }));

    PCTabs = new QTabWidget(this);
    PCTabs->setObjectName(S("PCTabs"));
    auto* rooster = new QWidget(this);
    auto* celbalk = new QHBoxLayout;
    auto* bewaar = Named<QPushButton>(S("BCellOK"), S("Verandering in cel bewaren"), rooster);
    auto* herstel = Named<QPushButton>(S("BCellCancel"), S("Verandering ongedaan maken"), rooster);
    LCellName = new QLabel(rooster);
    LCellName->setObjectName(S("LCellName"));
    EDCell = new QLineEdit(rooster);
    EDCell->setObjectName(S("EDCell"));
    EDCell->setToolTip(S("Typ een formule of tekst"));
    celbalk->addWidget(bewaar);
    celbalk->addWidget(herstel);
    celbalk->addWidget(LCellName);
    celbalk->addWidget(EDCell, 1);
    // Shared by the button and by Enter in the cell edit. The grid column is translated to a sheet
    // column, while rows need no translation because grid row 0 is the header and sheet rows start
    // at 1. ShowCode comes last, so that the code tab shows the stored text if it stands on this
    // cell.
    const auto bewaarCel = TQumoDlg::Guarded([this] {
        StoreCell(SheetCol(GRooster->Col()), GRooster->Row(), EDCell->text());
        GRooster->InvalidateGrid();
        ShowCode(CBFunctions->currentText());
    });
    connect(bewaar, &QPushButton::clicked, this, bewaarCel);
    connect(EDCell, &QLineEdit::returnPressed, this, bewaarCel);
    // Undo is simply selecting the cell again: CellSelected reloads the edit from the sheet, where
    // the typed text has not been stored.
    connect(herstel, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { CellSelected(); }));
    GRooster = new TQumoDrawGrid(rooster);
    GRooster->setObjectName(S("GRooster"));
    GRooster->SetRowSizing(true);
    // Row 0 shows the sheet's column names, column 0 the row numbers, and the corner stays empty.
    // With raw points hidden the header still names the sheet column, so the names can skip.
    GRooster->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool) {
        if (row == 0 && col >= 1) {
            TQumoDrawGrid::DrawCellText(painter, rect, Repsheet::ColIndexName(SheetCol(col)), Qt::AlignHCenter);
        } else if (col == 0 && row >= 1) {
            TQumoDrawGrid::DrawCellText(painter, rect, QString::number(row), Qt::AlignHCenter);
        } else if (col >= 1 && row >= 1) {
            // A cell without an entry in the sheet, or without a screen font, is drawn with the
            // font and pen the painter already has.
            if (const Repsheet::TCell* cell = FSheet->FindCell(SheetCol(col), row))
                if (const auto* font = FSheet->ScreenFont(cell->FontIndex())) {
                    painter.setFont(font->Font);
                    painter.setPen(font->Color);
                }
            TQumoDrawGrid::DrawCellText(painter, rect, CellText(col, row), Qt::AlignRight);
        }
    };
    // This also fires when the current cell moves while BuildGrid changes the grid's size;
    // CellSelected ignores it then through FBuilding.
    connect(GRooster->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { CellSelected(); });
    connect(GRooster->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { StoreColWidths(); });
    connect(GRooster->verticalHeader(), &QHeaderView::sectionResized, this, [this] { StoreRowHeights(); });
    EDCell->installEventFilter(this);
    auto* roosterLayout = new QVBoxLayout(rooster);
    roosterLayout->addLayout(celbalk);
    roosterLayout->addWidget(GRooster, 1);
    PCTabs->addTab(rooster, S("&Rooster"));

    auto* codeTab = new QWidget(this);
    auto* codebalk = new QHBoxLayout;
    codebalk->addWidget(new QLabel(S("Cell/Code:"), codeTab));
    CBFunctions = new QComboBox(codeTab);
    CBFunctions->setObjectName(S("CBFunctions"));
    codebalk->addWidget(CBFunctions, 1);
    auto* commit = Named<QPushButton>(S("BCodeOK"), S("Bewaren"), codeTab);
    auto* annuleer = Named<QPushButton>(S("BCodeCancel"), S("Annuleren"), codeTab);
    codebalk->addWidget(commit);
    codebalk->addWidget(annuleer);
    LDeclaratie = new QLabel(codeTab);
    LDeclaratie->setObjectName(S("LDeclaratie"));
    MCode = new QPlainTextEdit(codeTab);
    MCode->setObjectName(S("MCode"));
    MCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MCode->setLineWrapMode(QPlainTextEdit::NoWrap);
    HLCode = new TPascalHighlighter(MCode->document());
    commit->setEnabled(false);
    annuleer->setEnabled(false);
    // The modified flag of the document drives both buttons. ShowCode and CommitCode clear it,
    // which disables them again.
    connect(MCode, &QPlainTextEdit::modificationChanged, this, [commit, annuleer](bool aan) {
        commit->setEnabled(aan);
        annuleer->setEnabled(aan);
    });
    connect(commit, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { CommitCode(); }));
    connect(annuleer, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { ShowCode(CBFunctions->currentText()); }));
    // Uses activated, which Qt sends for a choice by the user. ShowCode calls setCurrentIndex
    // itself, and that does not come back here.
    connect(CBFunctions, &QComboBox::activated, this, [this] { ShowCode(CBFunctions->currentText()); });
    auto* codeLayout = new QVBoxLayout(codeTab);
    codeLayout->addLayout(codebalk);
    codeLayout->addWidget(LDeclaratie);
    codeLayout->addWidget(MCode, 1);
    PCTabs->addTab(codeTab, S("&Code"));

    // Enter belongs to the cell edit (it stores the cell); no button of the
    // window takes it as a default.
    for (QPushButton* knop : {bewaar, herstel, commit, annuleer})
        knop->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(PCTabs, 1);
    resize(900, 600);
}

// Defined here because destroying FSheet needs the complete type of the spreadsheet, which is
// included above.
TRapportEditorForm::~TRapportEditorForm() = default;

void TRapportEditorForm::InitFromStream(QIODevice& stream)
{
    // Set directly as well as through the action: toggled is sent on a change only, so an action
    // that was already checked would not pass the value on.
    FShowRaw = true;
    AShowRaw->setChecked(true);
    FSheet->LoadFromStream(stream);
    BuildGrid();
    BuildFunctionList();
    // The cell bar shows the first current cell as it does every later one.
    CellSelected();
}

// The number of grid columns depends on this flag, so the grid is rebuilt rather than just
// repainted. The sheet itself keeps its columns.
void TRapportEditorForm::SetShowRaw(bool value)
{
    FShowRaw = value;
    BuildGrid();
}

void TRapportEditorForm::BuildGrid()
{
    // Resizing the grid sends the signals behind StoreColWidths, StoreRowHeights and CellSelected.
    // While this flag is set they return at once; without it, half-built sizes would be written
    // into the sheet.
    FBuilding = true;
    const int cols = std::max(0, int(FSheet->ColCount()));
    GRooster->SetRowCount(std::max(0, int(FSheet->RowCount())) + 1);
    // One extra column holds the row numbers. With raw points hidden, the first sheet column stays
    // and each following pair takes one grid column: 7 sheet columns give 8 grid columns with raw
    // points and (7 - 1) / 2 + 2 = 5 without.
    GRooster->SetColCount(FShowRaw ? cols + 1 : (cols - 1) / 2 + 2);
    for (int c = 1; c < GRooster->ColCount(); ++c) {
        // A stored width of 0 or 1 counts as not set and becomes 65. For heights below, 1 is still
        // accepted and only 0 or less becomes 24.
        const int w = FSheet->GetColWidth(SheetCol(c));
        GRooster->SetColWidths(c, w > 1 ? w : 65);
    }
    for (int r = 1; r < GRooster->RowCount(); ++r) {
        const int h = FSheet->GetRowHeight(r);
        GRooster->SetRowHeights(r, h > 0 ? h : 24);
    }
    FBuilding = false;
    GRooster->InvalidateGrid();
}

// Runs on a resize of one column but writes the widths of all grid columns, so a default of 65
// becomes a stored width too. Column 0 is skipped because it has no counterpart in the sheet.
void TRapportEditorForm::StoreColWidths()
{
    if (FBuilding)
        return;
    for (int c = 1; c < GRooster->ColCount(); ++c)
        FSheet->SetColWidth(SheetCol(c), GRooster->ColWidths(c));
}

void TRapportEditorForm::StoreRowHeights()
{
    if (FBuilding)
        return;
    for (int r = 1; r < GRooster->RowCount(); ++r)
        FSheet->SetRowHeight(r, GRooster->RowHeights(r));
}

// Escape in the cell edit restores the cell's text if it was changed. The key is consumed in both
// cases, so it does not reach the dialog. Setting the text in CellSelected also clears isModified,
// so a second Escape does nothing.
bool TRapportEditorForm::eventFilter(QObject* object, QEvent* event)
{
    if (object == EDCell && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (EDCell->isModified())
            CellSelected();
        return true;
    }
    return TQumoDlg::eventFilter(object, event);
}

// Escape would make a QDialog reject and close, losing the edits in the sheet. It is swallowed
// here; other keys go to the base class.
void TRapportEditorForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TQumoDlg::keyPressEvent(event);
}

QString TRapportEditorForm::CellText(int gridCol, int gridRow) const
{
    const Repsheet::TCell* cell = FSheet->FindCell(SheetCol(gridCol), gridRow);
    if (!cell)
        return QString();
    // Reading the value of a cell can raise, and this runs while the grid paints. The message is
    // shown in the cell itself, so one failing formula does not stop the rest from being drawn.
    try {
        return cell->ShortText();
    } catch (const Exception& e) {
        return e.Message();
    }
}

// Stores what was typed in the cell bar, and creates the cell if the sheet has none there. Header
// positions, below 1, are ignored. An empty text is stored too.
void TRapportEditorForm::StoreCell(int sheetCol, int sheetRow, const QString& text)
{
    if (sheetCol < 1 || sheetRow < 1)
        return;
    // Takes an assignment as well as a bare expression: everything up to and including the first
    // := is dropped. For "Result:=A1+1" the index is 6, so mid(8) leaves "A1+1".
    QString code = text.trimmed();
    const int i = int(code.indexOf(S(":=")));
    if (i >= 0)
        code = code.mid(i + 2);
    Repsheet::TCell* cell = FSheet->FindCell(sheetCol, sheetRow);
    if (!cell)
        cell = FSheet->AddCell(sheetCol, sheetRow);
    cell->SetCodeText(code);
}

// Adds two sheet columns that form one pair, first the description in brackets, then the plain
// one. With 5 columns present, "Wiskunde" gives column 6 headed [Wiskunde] and column 7 headed
// Wiskunde. Both carry the same code. Adding a single column would upset the pairs that BuildGrid
// counts when raw points are hidden.
void TRapportEditorForm::AddColumn(const QString& code, const QString& omschrijving)
{
    // Read before anything is added; the new positions na + 1 and na + 2 are counted from it.
    const int na = FSheet->ColCount();
    for (const QString& tekst : {S("[") + omschrijving + S("]"), omschrijving}) {
        Repsheet::TColInfoItem* info = FSheet->ColInfo().Add();
        info->SetCode(code);
        info->SetColType(Repsheet::ctCustom);
        info->SetOmschrijving(tekst);
    }
    // Only the quoted cell codes double the quotes; the descriptions keep
    // the text as typed.
    FSheet->AddCell(na + 1, 1)->SetCodeText(S("'[%1]'").arg(Quoted(omschrijving)));
    FSheet->AddCell(na + 2, 1)->SetCodeText(S("'%1'").arg(Quoted(omschrijving)));
    BuildGrid();
    BuildFunctionList();
    // Comes after BuildFunctionList, because the move selects the new cell and ShowCode must find
    // its name in the list. Otherwise it would fall back to the system code. Row 2 is the first
    // below the heading.
    GRooster->MoveTo(GridCol(na + 2), 2);
}

// Adds one row, with its description as a quoted literal in column 1, and then moves to column 2,
// the first cell beside that description. Grid and list are rebuilt before the move, as in
// AddColumn.
void TRapportEditorForm::AddRow(const QString& code, const QString& omschrijving)
{
    const int na = FSheet->RowCount();
    Repsheet::TRowInfoItem* info = FSheet->RowInfo().Add();
    info->SetCode(code);
    info->SetRowType(Repsheet::rtCustom);
    info->SetOmschrijving(omschrijving);
    FSheet->AddCell(1, na + 1)->SetCodeText(S("'%1'").arg(Quoted(omschrijving)));
    BuildGrid();
    BuildFunctionList();
    GRooster->MoveTo(2, na + 1);
}

QStringList TRapportEditorForm::FunctionNames() const
{
    QStringList namen;
    for (int i = 0; i < CBFunctions->count(); ++i)
        namen << CBFunctions->itemText(i);
    return namen;
}

// Rebuilds the list after the sheet's size changed: the system code first, then the cells column
// by column. Positions without a cell are listed as well, for which ShowCode offers an empty
// function.
void TRapportEditorForm::BuildFunctionList()
{
    // Kept because clear() drops the current entry. ShowCode selects it again, or shows the system
    // code when the name is no longer listed.
    const QString gekozen = CBFunctions->currentText();
    CBFunctions->clear();
    CBFunctions->addItem(S(cSysteemCode));
    for (int c = 1; c <= FSheet->ColCount(); ++c)
        for (int r = 1; r <= FSheet->RowCount(); ++r)
            CBFunctions->addItem(Repsheet::ColRowToCellName(c, r));
    ShowCode(gekozen);
}

// Brings the cell bar and the code tab in line with the current grid cell. A position without a
// cell still gets its name, with an empty edit.
void TRapportEditorForm::CellSelected()
{
    if (FBuilding)
        return;
    const int col = GRooster->Col();
    const int row = GRooster->Row();
    if (col < 1 || row < 1)
        return;
    const int sheetCol = SheetCol(col);
    const Repsheet::TCell* cell = FSheet->FindCell(sheetCol, row);
    const QString naam = cell ? cell->CellName() : Repsheet::ColRowToCellName(sheetCol, row);
    LCellName->setText(naam);
    EDCell->setText(cell ? cell->ShortText() : QString());
    ShowCode(naam);
}

// Shows the code of a listed name and makes it the current entry. The text in the editor is
// replaced, committed or not.
void TRapportEditorForm::ShowCode(const QString& name)
{
    const int index = int(CBFunctions->findText(name));
    QStringList regels;
    // Covers both index 0, the system code, and -1 for a name that is not in the list.
    if (index <= 0) {
        CBFunctions->setCurrentIndex(CBFunctions->count() > 0 ? 0 : -1);
        LDeclaratie->setText(S("Systeem code"));
        TStringList lines;
        FSheet->AddStandardDescription(lines);
        if (FSheet->CommonCode().Count() > 0)
            regels = lines.ToQStringList() + FSheet->CommonCode().ToQStringList();
        else {
            // A sheet without common code of its own gets the standard code to start from. It is
            // put in the editor only; CommitCode is what writes to CommonCode.
            FSheet->AddStandardCode(lines);
            regels = lines.ToQStringList();
        }
    } else {
        CBFunctions->setCurrentIndex(index);
        LDeclaratie->setText(S("Function %1 : Variant;").arg(name));
        if (const Repsheet::TCell* cell = FSheet->FindCellByName(name))
            regels = cell->Code().ToQStringList();
        else
            regels = {S("begin"), S("  Result:=Null;"), S("end;")};
    }
    MCode->setPlainText(regels.join(QLatin1Char('\n')));
    // The text just loaded is the starting point, so it must not count as a change.
    MCode->document()->setModified(false);
}

// Reduces a function body of the form begin, Result:=expression, end; to its expression. The lines
// "begin", "  Result:=A1+B1;", "end;" leave "", ":=A1+B1;" and ";", which gives "A1+B1" with
// simple set. Case does not matter. Any other shape, such as a fourth line, returns the lines
// joined with simple false.
QString TRapportEditorForm::SimpleForm(const QStringList& lines, bool& simple)
{
    simple = false;
    if (lines.size() != 3)
        return lines.join(QLatin1Char('\n'));
    const QString eerste = ZonderEerste(lines[0].trimmed(), S("begin"));
    const QString derde = ZonderEerste(lines[2].trimmed(), S("end"));
    const QString tweede = ZonderEerste(lines[1].trimmed(), S("result"));
    // The assignment must follow Result directly: "Result := A1;" leaves " := A1;", which does not
    // start with := and so keeps its full form. The size test rejects an assignment with nothing
    // after it.
    if (!eerste.isEmpty() || derde != S(";") || !tweede.startsWith(S(":=")) || tweede.size() <= 2)
        return lines.join(QLatin1Char('\n'));
    QString expressie = tweede.mid(2);
    if (expressie.endsWith(QLatin1Char(';')))
        expressie.chop(1);
    simple = true;
    return expressie.trimmed();
}

// Writes the editor back to the entry chosen in the list: the system code as a whole to
// CommonCode, a cell either as an expression or as full lines.
void TRapportEditorForm::CommitCode()
{
    const QString naam = CBFunctions->currentText();
    const QStringList regels = MCode->toPlainText().split(QLatin1Char('\n'));
    if (naam == S(cSysteemCode) || CBFunctions->currentIndex() <= 0) {
        FSheet->CommonCode().SetText(regels.join(S("\r\n")));
    } else if (Repsheet::TCell* cell = FSheet->FindCellByName(naam)) {
        bool simple = false;
        const QString tekst = SimpleForm(regels, simple);
        if (simple)
            cell->SetCodeText(tekst);
        else
            cell->SetCode(regels);
        GRooster->InvalidateGrid();
    }
    MCode->document()->setModified(false);
}

// Goes to a cell by name in the tab that is open. On the code tab the code is shown directly; on
// the grid tab the move changes the current cell, and CellSelected follows from that. A name that
// is no cell, such as the system code entry, goes to ShowCode.
void TRapportEditorForm::Select(const QString& name)
{
    if (PCTabs->currentIndex() == 1) {
        ShowCode(name);
        return;
    }
    int col = 0;
    int row = 0;
    if (Repsheet::CellNameToColRow(name, col, row) && col > 0)
        GRooster->MoveTo(GridCol(col), row);
    else
        ShowCode(name);
}

// Compiles from scratch and reports a failure by cell name where possible. The message also stays
// in FCompileMessage, which is emptied at the start, so after a success it is empty.
bool TRapportEditorForm::CompileSheet()
{
    FCompileMessage.clear();
    FSheet->ClearProgram();
    try {
        FSheet->Compile();
        return true;
    } catch (const Exception& e) {
        const QList<Repsheet::TCompileError>& fouten = FSheet->CompileErrors();
        const Repsheet::TPosObject* pos = nullptr;
        // Keeps the last error that has a position, while the text below comes from the last error
        // of all. With errors at rows 4 and 0, the place is that of row 4 and the text that of the
        // second. Without any listed errors the text of the exception is used.
        for (const Repsheet::TCompileError& fout : fouten)
            if (fout.Pos.Row > 0)
                pos = &fout.Pos;
        const QString tekst = fouten.isEmpty() ? e.Message() : fouten.last().Text;
        if (pos) {
            const Repsheet::TCell* cell = FSheet->FindCellWithPos(*pos);
            QString naam;
            if (cell)
                naam = cell->CellName();
            else
                naam = pos->Row > FSheet->CommonCode().Count() ? S("?") : S("Systeem code");
            FCompileMessage = S("Cell %1 van het rekenblad bevat een fout: %2").arg(naam, tekst);
            if (cell)
                Select(naam);
            else if (naam != S("?"))
                Select(S(cSysteemCode));
        } else {
            FCompileMessage = S("Het rekenblad bevat een fout: %1").arg(tekst);
        }
        // Shown after the selection, so the faulty place is already in view behind the message.
        Qumodlg::QumoError(FCompileMessage);
        return false;
    }
}

void TRapportEditorForm::SaveToFile()
{
    // The sheet's own stream, under its own extension: no workbook.
    QString naam = Qumodlg::SaveFileName(S("Rekenblad opslaan in bestand"), QString(),
                                         S("Rapport rekenbladen (*.rsh);;Alle bestanden (*.*)"));
    if (naam.isEmpty())
        return;
    // The extension is added only when there is none: "rapport" becomes "rapport.rsh", while
    // "rapport.txt" is kept as typed.
    if (QFileInfo(naam).suffix().isEmpty())
        naam += S(".rsh");
    FSheet->SaveToFile(naam);
}
