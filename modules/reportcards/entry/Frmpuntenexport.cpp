/*
 * Three modal dialogs prepare an export or print of the grade grid. The Excel and print dialogs
 * work in the same way: Setup stores pointers to the caller's options and column maps and fills
 * the controls, the user changes them, and OK writes the result back before accept(), so a
 * cancelled dialog leaves the options as they were. Setup therefore has to run before OK or any
 * handler that reads the maps. The print dialog also keeps a mapping from model columns to grid
 * columns, and opens the third dialog to change one entry of it. Columns are passed around as grid
 * column numbers, meaning map index plus OffSet().
 */
#include "entry/Frmpuntenexport.h"

#include "entry/Rapportingave.h"
#include "rtl/Literal.h"

#include "comn/Idlist.h"
#include "widgets/Drawgrid.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Returns the widget it was given, so that creating, naming and assigning a control fit in one
// expression.
template <class T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Caption line 0 of a grid column, with line 1 after the separator when
// that line has a caption type.
QString KolomTekst(TColMaps& colMap, int gridCol, const QString& separator)
{
    TColMap* map = colMap.Cols(gridCol);
    QString text = map->Caption(0);
    if (map->CaptionType(1) != ctNone)
        text += separator + map->Caption(1);
    return text;
}

// The upper limit is the largest quint16, so the casts of column and row in BOKClick can't cut off
// a value. Without a range of its own a QSpinBox would stop at 99.
QSpinBox* SpinBox(QWidget* parent, const char* name)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(0, 65535);
    return spin;
}

} // namespace

// ---------------------------------------------------------------------- Excel options

TPuntenToExcelOptionsForm::TPuntenToExcelOptionsForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("PuntenToExcelOptionsForm"));
    setWindowTitle(S("Export punten naar Excel"));
    CBExportStats = Named(new QCheckBox(S("S&tatistiek exporteren"), this), "CBExportStats");
    CBExportMax = Named(new QCheckBox(S("&Maxima exporteren"), this), "CBExportMax");
    CBFloatsAsText = Named(new QCheckBox(S("Punten als text formatteren"), this), "CBFloatsAsText");
    CBopenAfterExport = Named(new QCheckBox(S("Bestand openen na export"), this), "CBopenAfterExport");
    EFileName = Named(new QLineEdit(this), "EFileName");
    BFileName = Named(new QPushButton(S("..."), this), "BFileName");
    SESheet = SpinBox(this, "SESheet");
    SECol = SpinBox(this, "SECol");
    SERow = SpinBox(this, "SERow");
    ESheetName = Named(new QLineEdit(S("Punten"), this), "ESheetName");
    LBColRows = Named(new QListWidget(this), "LBColRows");
    BPunten = Named(new QPushButton(S("&Alleen punten"), this), "BPunten");
    BOK = AddOkButton(S("&OK"), S("BOK"), [this] { BOKClick(); });
    BCancel = AddCancelButton(S("&Annuleren"), S("BCancel"));
    connect(BFileName, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { BFileNameClick(); }));
    connect(BPunten, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { BPuntenClick(); }));

    auto* bestand = new QHBoxLayout;
    bestand->addWidget(EFileName, 1);
    bestand->addWidget(BFileName);
    auto* form = new QFormLayout;
    auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(S(text), this);
        l->setBuddy(buddy);
        return l;
    };
    form->addRow(label("&Bestand", EFileName), bestand);
    form->addRow(label("&Werkblad", SESheet), SESheet);
    form->addRow(label("&Naam", ESheetName), ESheetName);
    form->addRow(label("Start &kolom", SECol), SECol);
    form->addRow(label("&Rij", SERow), SERow);
    auto* opties = new QVBoxLayout;
    opties->addWidget(new QLabel(S("Opties:"), this));
    for (QCheckBox* box : {CBExportStats, CBExportMax, CBFloatsAsText, CBopenAfterExport})
        opties->addWidget(box);
    auto* kolommen = new QVBoxLayout;
    kolommen->addWidget(label("Ko&lommen", LBColRows));
    kolommen->addWidget(LBColRows, 1);
    kolommen->addWidget(BPunten);
    auto* links = new QVBoxLayout;
    links->addLayout(form);
    links->addLayout(opties);
    links->addStretch();
    auto* midden = new QHBoxLayout;
    midden->addLayout(links);
    midden->addLayout(kolommen, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(midden, 1);
    layout->addWidget(ButtonRow());
}

TPuntenToExcelOptionsForm::~TPuntenToExcelOptionsForm() = default;

// The options and maps are kept by pointer and must outlive the dialog. List row i stands for grid
// column i + OffSet(), and BPuntenClick and BOKClick count on that order, so the list must not be
// sorted or filtered.
void TPuntenToExcelOptionsForm::Setup(TExcelExportOptions& options, TColMaps& colMap, TRowMaps& rowMap,
                                      const QString& initialDir, const QString& fileName)
{
    FOptions = &options;
    FColMap = &colMap;
    FRowMap = &rowMap;
    FInitialDir = initialDir;
    FFileName = fileName;
    LBColRows->clear();
    // An empty column list in the options means that no choice was made, and then every column
    // starts ticked. This mirrors BOKClick, which stores an empty list when all are ticked.
    const bool gekozen = !options.Cols().IsEmpty();
    for (int i = 0; i < colMap.Count(); ++i) {
        auto* item = new QListWidgetItem(KolomTekst(colMap, i + colMap.OffSet(), S(" ")), LBColRows);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool aan = !gekozen || options.Cols().IndexOf(i + colMap.OffSet()) >= 0;
        item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    }
    // Without a file name only the folder is shown. That text isn't empty, so it passes the check
    // in BOKClick as it stands.
    EFileName->setText(fileName.isEmpty() ? initialDir : QDir(initialDir).filePath(fileName));
    SESheet->setValue(options.Sheet());
    ESheetName->setText(options.SheetName().isEmpty() ? S("Punten") : options.SheetName());
    CBExportStats->setChecked(options.ExportStats());
    CBExportMax->setChecked(options.ExportMax());
    CBFloatsAsText->setChecked(options.FloatsAsText());
    SECol->setValue(options.Col());
    SERow->setValue(options.Row());
}

// Reads the edit field itself, so it follows what the user types before OK is pressed.
QString TPuntenToExcelOptionsForm::FileName() const
{
    return EFileName->text().trimmed();
}

void TPuntenToExcelOptionsForm::BFileNameClick()
{
    const QString naam = Qumodlg::SaveFileName(S("Selecteer een bestand voor export van de punten"), FileName(),
                                               S("Excel bestanden (*.xlsx);;Alle bestanden (*.*)"));
    if (naam.isEmpty())
        return;
    // The extension is added only to a name that has none: "punten" becomes "punten.xlsx", while
    // "punten.csv" stays as it is. A name typed straight into the edit field doesn't pass through
    // here.
    EFileName->setText(QFileInfo(naam).suffix().isEmpty() ? naam + S(".xlsx") : naam);
}

// Sets every row, so earlier ticks on other columns are lost. The choice reaches the options only
// through OK.
void TPuntenToExcelOptionsForm::BPuntenClick()
{
    for (int i = 0; i < LBColRows->count(); ++i) {
        const bool punt = FColMap->TypePunt(i + FColMap->OffSet()) == ictPunt;
        LBColRows->item(i)->setCheckState(punt ? Qt::Checked : Qt::Unchecked);
    }
}

// An empty file name gives a message and keeps the dialog open with the options untouched. After
// that check nothing here refuses input, so the options are written as a whole.
void TPuntenToExcelOptionsForm::BOKClick()
{
    if (FileName().isEmpty()) {
        Qumodlg::MessageDlg(S("Gelieve een bestand te kiezen"), mtInformation, {mbOK});
        return;
    }
    FFileName = FileName();
    FOpenAfterExport = CBopenAfterExport->isChecked();
    FOptions->SetSheet(SESheet->value());
    FOptions->SetSheetName(ESheetName->text().trimmed());
    FOptions->SetExportStats(CBExportStats->isChecked());
    FOptions->SetExportMax(CBExportMax->isChecked());
    FOptions->SetFloatsAsText(CBFloatsAsText->isChecked());
    FOptions->SetCol(quint16(SECol->value()));
    FOptions->SetRow(quint16(SERow->value()));
    // The lists are emptied first, because Add would otherwise append to the choice of the
    // previous export. With offset 1 and ticks on list rows 0 and 2 of three, the columns become 1
    // and 3.
    FOptions->Cols().Clear();
    FOptions->Rows().Clear();
    bool alle = true;
    for (int i = 0; i < LBColRows->count(); ++i)
        alle = alle && LBColRows->item(i)->checkState() == Qt::Checked;
    // All ticked and none ticked both export every column.
    if (!alle)
        for (int i = 0; i < LBColRows->count(); ++i)
            if (LBColRows->item(i)->checkState() == Qt::Checked)
                FOptions->Cols().Add(i + FColMap->OffSet());
    accept();
}

// ---------------------------------------------------------------------- print options

TPrintPuntenOptionsForm::TPrintPuntenOptionsForm(QWidget* parent, const QString& reportDir)
    : TQumoDlg(parent),
      FModellen(std::make_unique<TPuntenAfdrukModellen>(QDir(reportDir).filePath(S("afdrukpunten.cfg")))),
      FCols(std::make_unique<TIDList>())
{
    setObjectName(S("PrintPuntenOptionsForm"));
    setWindowTitle(S("Afdruk punten"));
    CBModel = Named(new QComboBox(this), "CBModel");
    CBExportMax = Named(new QCheckBox(S("Afdruk maxima"), this), "CBExportMax");
    CBExportStats = Named(new QCheckBox(S("Afdruk statistieken"), this), "CBExportStats");
    CBStatsLast = Named(new QCheckBox(S("Statistiek onderaan"), this), "CBStatsLast");
    LFileName = Named(new QLabel(this), "LFileName");
    GColMap = Named(new TQumoDrawGrid(this), "GColMap");
    GColMap->SetEditing(true);
    BOk = AddOkButton(S("&OK"), S("BOk"), [this] { BOkClick(); });
    BCancel = AddCancelButton(S("&Annuleren"), S("BCancel"));

    // A caption with a line break is drawn over several lines and left aligned; other text is
    // centred on one line. Setup doubles the height of the statistics rows to make room for this.
    GColMap->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool) {
        const QString text = CellText(col, row);
        if (text.contains(QLatin1Char('\n')))
            TQumoDrawGrid::DrawCellMultiLine(painter, rect, text, Qt::AlignLeft);
        else
            TQumoDrawGrid::DrawCellText(painter, rect, text, Qt::AlignCenter);
    };
    // The row is ignored when the button is clicked, because one mapping entry applies to the
    // whole column, whichever of its cells is used.
    GColMap->OnGetEditStyle = [](int, int) { return TGridEditStyle::esEllipsis; };
    GColMap->OnGetEditText = [this](int col, int row) { return CellText(col, row); };
    GColMap->OnEditButtonClick = [this](int col, int) { Qumodlg::RunAction([this, col] { SelectColumn(col); }); };

    connect(CBModel, &QComboBox::currentIndexChanged, this, [this] { ModelChanged(); });
    connect(CBExportMax, &QCheckBox::toggled, this, [this] { RepaintGrid(); });
    connect(CBExportStats, &QCheckBox::toggled, this, [this] {
        UpdateStatsLast();
        RepaintGrid();
    });

    auto* model = new QFormLayout;
    auto* modelLabel = new QLabel(S("Model"), this);
    modelLabel->setBuddy(CBModel);
    model->addRow(modelLabel, CBModel);
    auto* boxen = new QHBoxLayout;
    boxen->addWidget(CBExportMax);
    boxen->addWidget(CBExportStats);
    boxen->addWidget(CBStatsLast);
    boxen->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(model);
    layout->addWidget(LFileName);
    layout->addLayout(boxen);
    layout->addWidget(new QLabel(S("Kolommen"), this));
    layout->addWidget(GColMap, 1);
    layout->addWidget(ButtonRow());
    resize(700, 400);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full type.
TPrintPuntenOptionsForm::~TPrintPuntenOptionsForm() = default;

// Lists only the models with as many fixed columns as the grid, and preselects the first whose
// total column count also fits. With offset 1 and 6 grid columns that is a model of 7 columns. If
// none fits, nothing is selected and OK stays disabled until the user picks a model.
void TPrintPuntenOptionsForm::Setup(TCDSExportOptions& options, TColMaps& colMap, int fixedRows)
{
    FOptions = &options;
    FColMap = &colMap;
    FFixedRows = std::min(fixedRows, Rapportingave::CaptionLines);
    // Filling the combo box would otherwise run ModelChanged on half-built contents. The blocker
    // lasts until the end of the method, so ModelChanged is called by hand at the end.
    const QSignalBlocker block(CBModel);
    CBModel->clear();
    int gekozen = -1;
    for (int i = 0; i < FModellen->Count(); ++i) {
        TPuntenAfdrukModel* model = FModellen->Modellen(i);
        if (model->FixedColCount() != colMap.OffSet())
            continue;
        // The item carries a bare pointer to the model, which ModelChanged casts back. FModellen
        // therefore has to keep its models while the combo box holds them.
        CBModel->addItem(model->Name() + S(" ") + model->Omschrijving(), QVariant::fromValue<void*>(model));
        if (gekozen < 0 && model->ColCount() == colMap.Count() + colMap.OffSet())
            gekozen = CBModel->count() - 1;
    }
    CBModel->setCurrentIndex(gekozen);
    GColMap->SetRowCount(FFixedRows + 1);
    GColMap->SetFixedRows(1);
    for (int row = 1; row <= FFixedRows; ++row)
        GColMap->SetRowHeights(row, options.FixedRows(row - 1) == ctStats ? GColMap->DefaultRowHeight() * 2
                                                                          : GColMap->DefaultRowHeight());
    ModelChanged();
}

// The tick for statistics at the bottom only has meaning when statistics are printed. Switching
// statistics off clears it, and switching them on again takes the value from the options, not the
// tick the user last had. FOptions is null before Setup.
void TPrintPuntenOptionsForm::UpdateStatsLast()
{
    const bool stats = CBExportStats->isChecked();
    CBStatsLast->setEnabled(stats);
    CBStatsLast->setChecked(stats && FOptions && FOptions->StatsLast());
}

// Resets the ticks to what both the model and the options allow, and builds FCols anew. Columns
// chosen by hand for the previous model are lost.
void TPrintPuntenOptionsForm::ModelChanged()
{
    FModel = CBModel->currentIndex() < 0 ? nullptr
                                         : static_cast<TPuntenAfdrukModel*>(CBModel->currentData().value<void*>());
    FCols->Clear();
    // FCols stays empty here, which makes CellText return blanks below the header and SelectColumn
    // ignore clicks.
    if (!FModel) {
        GColMap->SetColCount(1);
        GColMap->SetFixedCols(0);
        for (QCheckBox* box : {CBExportMax, CBExportStats, CBStatsLast}) {
            box->setChecked(false);
            box->setEnabled(false);
        }
        LFileName->clear();
        BOk->setEnabled(false);
        RepaintGrid();
        return;
    }
    LFileName->setText(FModel->FileName());
    CBExportMax->setEnabled(FModel->AllowMax());
    CBExportMax->setChecked(FModel->AllowMax() && FOptions->ExportMax());
    CBExportStats->setEnabled(FModel->AllowStats());
    CBExportStats->setChecked(FModel->AllowStats() && FOptions->ExportStats());
    UpdateStatsLast();
    // The fixed columns show the row captions; every other model column
    // takes the next grid column of its kind.
    for (int i = 0; i < FModel->FixedColCount(); ++i)
        FCols->Add(-(i + 1));
    // Grades and remarks each have their own search position, so each kind is handed out from left
    // to right without repeats. Take offset 1 and grid columns 1 to 4 as grade, remark, grade,
    // remark: a model with one fixed column followed by grade, grade, remark gets -1, 1, 3, 2. A
    // third grade column would run to the end and get 0, meaning not mapped.
    int volgende[2] = {FColMap->OffSet(), FColMap->OffSet()};
    const int einde = FColMap->OffSet() + FColMap->Count();
    for (int i = FModel->FixedColCount(); i < FModel->ColCount(); ++i) {
        const TIngaveCellType type = FModel->ColType(i);
        int& vanaf = volgende[type == ictOpmerking ? 1 : 0];
        while (vanaf < einde && FColMap->TypePunt(vanaf) != type)
            ++vanaf;
        if (vanaf < einde)
            FCols->Add(vanaf++);
        else
            FCols->Add(0);
    }
    GColMap->SetColCount(std::max(1, FModel->ColCount()));
    GColMap->SetFixedCols(std::min(FModel->FixedColCount(), GColMap->ColCount() - 1));
    BOk->setEnabled(true);
    RepaintGrid();
}

void TPrintPuntenOptionsForm::RepaintGrid()
{
    GColMap->InvalidateGrid();
}

// Tests the mapping before using it as a column number, since negative values and 0 have no column
// map. Captions of statistics or maxima go blank when their box is not ticked, which is why those
// boxes repaint the grid.
QString TPrintPuntenOptionsForm::CellText(int col, int row) const
{
    if (row == 0)
        return QStringLiteral("Kolom %1").arg(col + 1);
    if (!FModel || col >= FCols->Count() || row - 1 >= Rapportingave::CaptionLines)
        return QString();
    const int kolom = FCols->GetID(col);
    if (col < FModel->FixedColCount() || kolom < 0)
        return Rapportingave::CaptionTypeToStr(FOptions->FixedRows(row - 1));
    if (kolom == 0)
        return QStringLiteral("? Rij %1").arg(row);
    TColMap* map = FColMap->Cols(kolom);
    const TCaptionType type = map->CaptionType(row - 1);
    if (type == ctNone || (type == ctStats && !CBExportStats->isChecked())
        || (type == ctMax && !CBExportMax->isChecked()))
        return QString();
    return map->Caption(row - 1);
}

void TPrintPuntenOptionsForm::SelectColumn(int col)
{
    if (col <= 0 || col >= FCols->Count())
        return;
    // Columns already used elsewhere in the mapping are hidden in the choice, but the entry's own
    // column stays visible. With mapping -1, 1, 3, 2 and a click on column 2, grid columns 1 and 2
    // are hidden and 3 is preselected.
    TIDList hide;
    for (int i = 0; i < FCols->Count(); ++i)
        if (i != col && FCols->GetID(i) > 0)
            hide.Add(FCols->GetID(i));
    const int huidig = FCols->GetID(col) < 1 ? -1 : FCols->GetID(col);
    TSelectKolomForm keuze(this, *FColMap, hide, huidig);
    if (keuze.exec() != QDialog::Accepted)
        return;
    FCols->SetID(col, keuze.Selected());
    GColMap->InvalidateCol(col);
}

// Stores the mapping in model column order, including the negative and zero entries, so that
// position i keeps belonging to model column i.
void TPrintPuntenOptionsForm::BOkClick()
{
    if (!FModel)
        return;
    FOptions->SetExportMax(CBExportMax->isChecked());
    FOptions->SetExportStats(CBExportStats->isChecked());
    FOptions->SetStatsLast(CBStatsLast->isChecked());
    FOptions->Cols().Clear();
    for (int i = 0; i < FCols->Count(); ++i)
        FOptions->Cols().Add(FCols->GetID(i));
    FReportFileName = FModel->FileName();
    accept();
}

// ---------------------------------------------------------------------- column choice

TSelectKolomForm::TSelectKolomForm(QWidget* parent, TColMaps& colMap, const TIDList& hide, int selected)
    : TQumoDlg(parent), FSelected(selected), FColmap(&colMap), FHide(&hide)
{
    setObjectName(S("SelectKolomForm"));
    setWindowTitle(S("Selecteer een kolom"));
    LBItems = Named(new QListWidget(this), "LBItems");
    CBShowAll = Named(new QCheckBox(S("Alle kolommen tonen"), this), "CBShowAll");
    BOK = AddOkButton(S("&OK"), S("BOK"), [this] { Accept(); });
    BCancel = AddCancelButton(S("&Annuleren"), S("BCancel"));
    connect(CBShowAll, &QCheckBox::toggled, this, [this] { FillList(); });
    connect(LBItems, &QListWidget::itemDoubleClicked, this, [this] { Accept(); });
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(CBShowAll);
    knoppen->addWidget(ButtonRow(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBItems, 1);
    layout->addLayout(knoppen);
    // The list is filled last, when the controls it reads exist. FHide points to the caller's
    // list, which has to live until the dialog is done.
    FillList();
}

// Runs again when the box for all columns is toggled. Each item stores its grid column, because
// the list row no longer tells it once something is hidden: with offset 1 and column 2 hidden, row
// 1 holds column 3. The highlight returns to FSelected, so a selection not yet confirmed is
// dropped.
void TSelectKolomForm::FillList()
{
    LBItems->clear();
    for (int i = 0; i < FColmap->Count(); ++i) {
        const int gridCol = i + FColmap->OffSet();
        if (!CBShowAll->isChecked() && FHide->IndexOf(gridCol) >= 0)
            continue;
        auto* item = new QListWidgetItem(KolomTekst(*FColmap, gridCol, S(" - ")), LBItems);
        item->setData(Qt::UserRole, gridCol);
        if (gridCol == FSelected)
            LBItems->setCurrentItem(item);
    }
}

void TSelectKolomForm::Accept()
{
    QListWidgetItem* item = LBItems->currentItem();
    // A list widget can have a current item that isn't selected, so both are tested before the
    // column is taken.
    FSelected = item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
    accept();
}
