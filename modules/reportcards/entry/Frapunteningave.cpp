/*
 * Shows and edits grades and remarks in a grid whose columns and rows are described by two maps.
 * The host calls InitFrame, fills the maps with the Build methods, sets the callbacks and then
 * calls LoadFrame, which fetches a point for each cell and sizes the grid. Grid positions include
 * the header offsets, while the point table counts from zero, and GetGridPunt converts between
 * them. Typed text passes CheckPunt before SetPuntString changes the point and the column
 * statistics. Saving and cancelling are left to the host's callbacks.
 */
#include "entry/Frapunteningave.h"

#include "Iniutils.h"
#include "Rapporten.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Inifiles.h"
#include "widgets/Drawgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The two kinds of period whose grades are numbers on a scale. GetPuntString formats these without
// a pick list.
bool IsPuntType(const TPeriodeDef* periode)
{
    return periode->PeriodeType() == ptPunt || periode->PeriodeType() == ptPuntenboekBerekendTotaal;
}

// Accepts exactly one character from A to Z in either case; "AB" and accented letters are refused.
bool IsLetter(const QString& text)
{
    if (text.size() != 1)
        return false;
    const char16_t c = text.at(0).unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QToolButton* ToolButton(QWidget* parent, QAction* action)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// Makes the widgets and connects the grid to this frame, but not the maps: those come with
// InitFrame. Drawing, CanEditShow and KeyDown test for missing maps because the grid can call them
// outside the span between InitFrame and DoneFrame.
TPuntenIngaveFrame::TPuntenIngaveFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PuntenIngaveFrame"));
    AVerwerken = new QAction(QStringLiteral("Ver&werken"), this);
    AVerwerken->setObjectName(QStringLiteral("AVerwerken"));
    AVerwerken->setToolTip(QStringLiteral("Punten verwerken en opslaan"));
    ACancel = new QAction(QStringLiteral("&Annuleren"), this);
    ACancel->setObjectName(QStringLiteral("ACancel"));
    ACancel->setToolTip(QStringLiteral("Ingegeven punten annuleren"));
    AStdRemarks = new QAction(QStringLiteral("Standaard opmerkingen"), this);
    AStdRemarks->setObjectName(QStringLiteral("AStdRemarks"));
    AStdRemarks->setToolTip(QStringLiteral("Standaard opmerkingen"));
    AExport = new QAction(QStringLiteral("Exporteren"), this);
    AExport->setObjectName(QStringLiteral("AExport"));
    AExport->setToolTip(QStringLiteral("Punten exporteren in Excel formaat"));
    ASaveToFile = new QAction(QStringLiteral("Bestand"), this);
    ASaveToFile->setObjectName(QStringLiteral("ASaveToFile"));
    ASaveToFile->setToolTip(QStringLiteral("Punten in bestand schrijven"));
    connect(AVerwerken, &QAction::triggered, this, TQumoDlg::Guarded([this] { AVerwerkenExecute(); }));
    connect(ACancel, &QAction::triggered, this, TQumoDlg::Guarded([this] { ACancelExecute(); }));
    connect(AStdRemarks, &QAction::triggered, this, TQumoDlg::Guarded([this] { AStdRemarksExecute(); }));
    connect(AExport, &QAction::triggered, this, [this] { Qumodlg::RunAction([this] { ExportPuntenToExcel(); }); });
    connect(ASaveToFile, &QAction::triggered, this, [this] { Qumodlg::RunAction([this] { ASaveToFileExecute(); }); });

    POmschrijving = new QWidget(this);
    POmschrijving->setObjectName(QStringLiteral("POmschrijving"));
    auto* bar = new QHBoxLayout(POmschrijving);
    bar->setContentsMargins(2, 2, 2, 2);
    for (QAction* action : {AVerwerken, ACancel, AStdRemarks, AExport, ASaveToFile})
        bar->addWidget(ToolButton(POmschrijving, action));
    LCaption = new QLabel(QStringLiteral("Ingave punten voor : "), POmschrijving);
    LCaption->setObjectName(QStringLiteral("LCaption"));
    bar->addWidget(LCaption, 1);

    GPunten = new TQumoDrawGrid(this);
    GPunten->setObjectName(QStringLiteral("GPunten"));
    GPunten->setShowGrid(true);
    GPunten->SetEditing(true);
    GPunten->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, bool) {
        DrawCell(painter, col, row, rect);
    };
    GPunten->OnCanEditShow = [this](int col, int row) { return CanEditShow(col, row); };
    // Decides how a cell is edited. A remark gets a button when there are standard remarks to
    // choose from, a column with allowed values gets a pick list, and the rest, including the
    // header cells, plain typing.
    GPunten->OnGetEditStyle = [this](int col, int row) {
        if (!IsDataCell(col, row))
            return TGridEditStyle::esSimple;
        const TColMap* map = FColMap->Cols(col);
        if (map->TypePunt() == ictOpmerking && FStdRemarks->Count() > 0)
            return TGridEditStyle::esEllipsis;
        if (map->AllowedValues().Count() > 0)
            return TGridEditStyle::esPickList;
        return TGridEditStyle::esSimple;
    };
    GPunten->OnGetPickList = [this](int col, int) { return FColMap->Cols(col)->AllowedValues().ToQStringList(); };
    GPunten->OnGetEditLimit = [this](int col, int row) { return EditLimit(col, row); };
    GPunten->OnGetEditText = [this](int col, int row) { return EditText(col, row); };
    GPunten->OnSetEditText = [this](int col, int row, const QString& text) { SetEditText(col, row, text); };
    // Returning false from here refuses the text; AVerwerkenExecute depends on that refusal to
    // hold back a save.
    GPunten->OnCommitEdit = [this](int col, int row, const QString& text) { return CommitEdit(col, row, text); };
    GPunten->OnEditButtonClick = [this](int col, int row) { GPuntenEditButtonClick(col, row); };
    GPunten->OnKeyDown = [this](QKeyEvent& event) { return KeyDown(event); };

    SDPunten = new QFileDialog(this);
    SDPunten->setObjectName(QStringLiteral("SDPunten"));
    SDPunten->setAcceptMode(QFileDialog::AcceptSave);
    SDPunten->setDefaultSuffix(QStringLiteral("cds"));
    SDPunten->setNameFilters({QStringLiteral("ClientDatset bestanden (*.cds)"), QStringLiteral("XML bestanden (*.xml)"),
                              QStringLiteral("Alle bestanden (*.*)")});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(POmschrijving);
    layout->addWidget(GPunten, 1);
}

TPuntenIngaveFrame::~TPuntenIngaveFrame() = default;

// Must run before the maps are built, settings are loaded or LoadFrame is called, since those use
// the objects made here without testing them. The offsets are starting values; each Build method
// replaces the one of its own map.
void TPuntenIngaveFrame::InitFrame()
{
    FStdRemarks = std::make_unique<TStringList>();
    // Kept sorted, so AStdRemarksExecute can compare its text with another sorted list and see a
    // real change, not a change of order.
    FStdRemarks->SetSorted(true);
    FRowMap = std::make_unique<TRowMaps>();
    FRowMap->SetOffSet(2);
    FColMap = std::make_unique<TColMaps>();
    FColMap->SetOffSet(1);
    FDefExcelExportOptions = std::make_unique<TExcelExportOptions>();
    FDefCDSExportOptions = std::make_unique<TCDSExportOptions>();
    FWegingen = std::make_unique<TPeriodeWegingen>();
}

void TPuntenIngaveFrame::DoneFrame()
{
    // The editor is closed while the maps still exist, because the grid callbacks read them.
    GPunten->SetEditorMode(false);
    // Drops the pointers only; the points themselves are not deleted here.
    FPunten.clear();
    FWegingen.reset();
    FDefCDSExportOptions.reset();
    FDefExcelExportOptions.reset();
    FColMap.reset();
    FRowMap.reset();
    FStdRemarks.reset();
}

// ---------------------------------------------------------------------- maps

void TPuntenIngaveFrame::BuildLeerlingRowMap(const TLeerlingDefs& leerlingen, int offset)
{
    FRowMap->Clear();
    FRowMap->SetOffSet(offset);
    for (int i = 0; i < leerlingen.Count(); ++i) {
        TRowMap* map = FRowMap->Add();
        map->SetLeerling(leerlingen.GetLL(i));
        map->SetCaptionTypes(ctLeerling, ctNone, ctNone, ctNone);
    }
}

void TPuntenIngaveFrame::BuildVakRowMap(const QList<TVakOnderdeelDef*>& vakken, int offset)
{
    // Same layout as the pupil rows, with a subject on each row; the columns must then supply the
    // pupil unless FLLDef is set.
    FRowMap->Clear();
    FRowMap->SetOffSet(offset);
    for (TVakOnderdeelDef* vak : vakken) {
        TRowMap* map = FRowMap->Add();
        map->SetVak(vak);
        map->SetCaptionTypes(ctVak, ctNone, ctNone, ctNone);
    }
}

void TPuntenIngaveFrame::BuildPeriodeColMap(const QList<TPeriodeDef*>& periodes, int offset, bool remarks)
{
    FColMap->Clear();
    FColMap->SetOffSet(offset);
    // Makes BuildPuntMap compute the statistics of the columns once the points are there.
    FColStats = true;
    for (TPeriodeDef* periode : periodes) {
        TColMap* map = FColMap->Add();
        map->SetPeriode(periode);
        map->SetTypePunt(ictPunt);
        map->SetCaptionTypes(ctPeriode, ctStats, ctMax, ctNone);
        // A list period is limited by its pick list and gets no maximum here. Other periods get 10
        // when they are relative and their own scale when they are not.
        if (periode->PeriodeType() == ptLijst)
            map->AllowedValues().Assign(periode->Picklist());
        else
            map->SetMax(periode->Relatief() ? 10 : periode->Schaal());
        // The remark column comes directly after its grade column and shares its period.
        // VolgendeCell counts on this order when it steps over remarks.
        if (remarks && !periode->GeenOpmerking()) {
            TColMap* opmerking = FColMap->Add();
            opmerking->SetPeriode(periode);
            opmerking->SetTypePunt(ictOpmerking);
            opmerking->SetCaptionTypes(ctPeriode, ctNone, ctNone, ctNone);
        }
    }
}

void TPuntenIngaveFrame::BuildVakPeriodeColMap(const QList<TVakOnderdeelDef*>& vakken,
                                               const QList<TPeriodeDef*>& periodes, int offset, bool remarks)
{
    FColMap->Clear();
    FColMap->SetOffSet(offset);
    FColStats = true;
    for (TVakOnderdeelDef* vak : vakken) {
        for (TPeriodeDef* periode : periodes) {
            // A pair is dropped only when both sides have limited evaluation; one of the two is
            // not enough.
            if (periode->BeperkteEvaluatie() && vak->BeperkteEvaluatie())
                continue;
            if (vak->WegingModelID() >= 1) {
                const TPeriodeWeging* weging = FWegingen->FindWeging(periode->ID(), vak->WegingModelID());
                // Only a weighting that exists and is zero removes the column. When no weighting
                // is found for the pair, the column stays.
                if (weging != nullptr && weging->Weging() == Currency())
                    continue;
            }
            TColMap* map = FColMap->Add();
            map->SetVak(vak);
            map->SetPeriode(periode);
            map->SetTypePunt(ictPunt);
            map->SetCaptionTypes(ctVak, ctPeriode, ctStats, ctMax);
            if (periode->PeriodeType() == ptLijst) {
                map->AllowedValues().Assign(periode->Picklist());
            } else {
                int schaal = periode->Schaal();
                // A scale of 0 means none was given, and the fallback depends on the kind: 1 as a
                // factor for a relative period, 10 as a maximum for another. With a subject scale
                // of 20, a relative period gives 20 for scale 0 and 100 for scale 5; a period that
                // is not relative gives 10 and 5.
                if (schaal == 0)
                    schaal = periode->Relatief() ? 1 : 10;
                map->SetMax(periode->Relatief() ? schaal * vak->Schaal() : schaal);
            }
            if (remarks && !periode->GeenOpmerking()) {
                TColMap* opmerking = FColMap->Add();
                opmerking->SetVak(vak);
                opmerking->SetPeriode(periode);
                opmerking->SetTypePunt(ictOpmerking);
                opmerking->SetCaptionTypes(ctVak, ctPeriode, ctNone, ctNone);
            }
        }
    }
}

// ---------------------------------------------------------------------- loading

void TPuntenIngaveFrame::LoadFrame()
{
    // The three callbacks are demanded before anything changes, so a host that forgot one gets an
    // error naming it and the frame keeps its former state.
    const auto notSet = [](const char* name) {
        throw ERapporten(Sysutils::Format(QStringLiteral("Interne fout : event %s niet gezet"), {QString::fromLatin1(name)}));
    };
    if (!OnGetPunt)
        notSet("GetPunt");
    if (!OnSave)
        notSet("OnSave");
    if (!OnCancel)
        notSet("OnCancel");
    // Closed before the points are replaced, so no editor stays open on a cell of the former load.
    GPunten->SetEditorMode(false);
    // The chosen export columns and rows are grid positions of the maps loaded before and mean
    // nothing for the new ones.
    FDefExcelExportOptions->Cols().Clear();
    FDefExcelExportOptions->Rows().Clear();
    BuildPuntMap();

    // Empty maps must stop the load here, because the code below reads column 0 of the map.
    if (FColMap->Count() == 0)
        Qumoutils::RaiseClientError(QStringLiteral("Geen kolommen beschikbaar voor deze combinatie vakken/periodes"));
    if (FRowMap->Count() == 0)
        Qumoutils::RaiseClientError(QStringLiteral("Geen rijen beschikbaar voor deze combinatie vakken/periodes"));
    GPunten->SetColCount(FColMap->Count() + FColMap->OffSet());
    GPunten->SetFixedCols(FColMap->OffSet());
    GPunten->SetRowCount(FRowMap->Count() + FRowMap->OffSet());
    // One row fewer than the offset is fixed, which keeps the last header row open for editing the
    // maximum. With an offset of 3, rows 0 and 1 are fixed, row 2 holds the maximum and the data
    // starts at row 3. The max() covers an offset of 0.
    GPunten->SetFixedRows(std::max(0, FRowMap->OffSet() - 1));

    // The caption column is as wide as its longest caption plus 10, and at least 120.
    int breedte = 110;
    for (int i = 0; i < FRowMap->Count(); ++i)
        breedte = std::max(breedte, GPunten->TextWidth(FRowMap->Items(i)->Caption(0)));
    GPunten->SetColWidths(0, breedte + 10);
    for (int col = FColMap->OffSet(); col < GPunten->ColCount(); ++col)
        GPunten->SetColWidths(col, FColMap->Cols(col)->TypePunt() == ictOpmerking ? 350 : 70);

    // Stays -1 when no header line holds statistics; UpdateColStats and DrawCell rely on that.
    FStatsRow = -1;
    for (int row = 0; row < GPunten->RowCount(); ++row)
        GPunten->SetRowHeights(row, GPunten->DefaultRowHeight());
    for (int line = 0; line < std::min(FRowMap->OffSet(), Rapportingave::CaptionLines); ++line) {
        // The first column can speak for the others: the Build methods start with a grade column
        // and give all grade columns the same caption order.
        if (FColMap->Items(0)->CaptionType(line) == ctStats) {
            FStatsRow = line;
            // The statistics take several lines of text, so the row is 2.5 times as high: 50 for a
            // default height of 20.
            GPunten->SetRowHeights(line, static_cast<int>(std::lround(GPunten->DefaultRowHeight() * 2.5)));
            break;
        }
    }
    GPunten->MoveTo(FColMap->OffSet(), FRowMap->OffSet());
    GPunten->InvalidateGrid();
}

void TPuntenIngaveFrame::BuildPuntMap()
{
    // Indexed by column first and then by row, both counted from zero without the offsets.
    // Everything starts as null, so no pointer of an earlier load remains.
    FPunten.assign(static_cast<size_t>(FColMap->Count()),
                   std::vector<TIngavePunt*>(static_cast<size_t>(FRowMap->Count()), nullptr));
    for (int row = 0; row < FRowMap->Count(); ++row) {
        for (int col = 0; col < FColMap->Count(); ++col) {
            const int gridCol = col + FColMap->OffSet();
            const int gridRow = row + FRowMap->OffSet();
            // Null before the call, so a host that leaves the argument untouched yields a cell
            // without a point. Such a cell shows "--", cannot be edited and is passed over by the
            // Enter key.
            TIngavePunt* punt = nullptr;
            OnGetPunt(GetLeerlingDef(gridCol, gridRow), GetVakDef(gridCol, gridRow), GetPeriodeDef(gridCol, gridRow),
                      punt);
            FPunten[static_cast<size_t>(col)][static_cast<size_t>(row)] = punt;
        }
    }
    // Done after the whole table is filled, since a sum runs over all rows of its column. No
    // redraw is asked for: LoadFrame still has to find the statistics row and repaints the whole
    // grid at the end.
    if (FColStats)
        for (int col = 0; col < FColMap->Count(); ++col)
            UpdateColStats(col + FColMap->OffSet(), false);
}

// ---------------------------------------------------------------------- cells

TIngavePunt* TPuntenIngaveFrame::GetIngavePunt(int col, int row) const
{
    // Positions outside the table give null instead of an error, so callers may pass any position
    // and test only the result.
    if (col < 0 || row < 0 || col >= static_cast<int>(FPunten.size()))
        return nullptr;
    const auto& kolom = FPunten[static_cast<size_t>(col)];
    return row < static_cast<int>(kolom.size()) ? kolom[static_cast<size_t>(row)] : nullptr;
}

TIngavePunt* TPuntenIngaveFrame::GetGridPunt(int col, int row) const
{
    // With offsets 1 and 2, grid cell (3, 5) is table cell (2, 3). Header cells become negative
    // and so give null.
    return GetIngavePunt(col - FColMap->OffSet(), row - FRowMap->OffSet());
}

TLeerlingDef* TPuntenIngaveFrame::GetLeerlingDef(int col, int row) const
{
    // A pupil set for the whole frame goes before the maps; then the row is asked and the column
    // last. Both positions must lie in the data area, as the maps are read directly.
    if (FLLDef != nullptr)
        return FLLDef;
    if (TLeerlingDef* leerling = FRowMap->Rows(row)->Leerling())
        return leerling;
    return FColMap->Cols(col)->Leerling();
}

TVakOnderdeelDef* TPuntenIngaveFrame::GetVakDef(int col, int row) const
{
    // Here the column goes before the row, the reverse of the pupil. The subject set for the whole
    // frame still comes first.
    if (FVKDef != nullptr)
        return FVKDef;
    if (TVakOnderdeelDef* vak = FColMap->Cols(col)->Vak())
        return vak;
    return FRowMap->Rows(row)->Vak();
}

TPeriodeDef* TPuntenIngaveFrame::GetPeriodeDef(int col, int row) const
{
    // Follows the order of GetVakDef: the whole frame, the column, the row. BuildPuntMap, display
    // and checking all use it, so they agree on the period of a cell.
    if (FPEDef != nullptr)
        return FPEDef;
    if (TPeriodeDef* periode = FColMap->Cols(col)->Periode())
        return periode;
    return FRowMap->Rows(row)->Periode();
}

bool TPuntenIngaveFrame::IsDataCell(int col, int row) const
{
    return col >= FColMap->OffSet() && col < FColMap->OffSet() + FColMap->Count() && row >= FRowMap->OffSet()
           && row < FRowMap->OffSet() + FRowMap->Count();
}

bool TPuntenIngaveFrame::IsMaxRow(int col, int row) const
{
    // The header row directly above the data is the maximum row, whatever caption type stands
    // there; the Build methods and the offset together must put the maximum on that line.
    return row == FRowMap->OffSet() - 1 && col >= FColMap->OffSet() && col < FColMap->OffSet() + FColMap->Count();
}

QString TPuntenIngaveFrame::GetPuntString(int col, int row) const
{
    const TIngavePunt* punt = GetGridPunt(col, row);
    if (punt == nullptr)
        return QStringLiteral("--");
    const TColMap* map = FColMap->Cols(col);
    if (map->TypePunt() == ictOpmerking)
        return punt->Opmerking();
    const TPeriodeDef* periode = GetPeriodeDef(col, row);
    // Without a period there is no pick list to consult, so the point is shown as a plain number
    // too.
    if (periode == nullptr || IsPuntType(periode))
        return Rapporten::PuntToString(punt->Punt(), map->Max(), FDecimalen);
    // A text code the pick list no longer holds shows nothing.
    const int code = Rapporten::EersteCode - punt->Punt();
    // Text codes count down from EersteCode: that value itself is pick list item 0, and two lower
    // is item 2. With three items in the list, index 3 is the first that shows nothing.
    if (punt->Punt() <= Rapporten::EersteCode && code >= periode->Picklist().Count())
        return QString();
    return Rapporten::PuntToStringEx(punt->Punt(), map->Max(), FDecimalen, periode->Picklist());
}

bool TPuntenIngaveFrame::CheckPunt(int col, int row, const QString& text) const
{
    // An empty text is accepted for every kind of period, before the period is even looked up.
    if (text.isEmpty())
        return true;
    const TPeriodeDef* periode = GetPeriodeDef(col, row);
    if (periode == nullptr)
        return false;
    switch (periode->PeriodeType()) {
    case ptPunt:
    case ptPuntenboekBerekendTotaal: {
        QString normaal = text;
        // Both separators may be typed: the one that is not in the settings is replaced, so with a
        // decimal comma "7.5" is read as "7,5".
        if (DefaultFormatSettings().DecimalSeparator == QLatin1Char(','))
            normaal.replace(QLatin1Char('.'), QLatin1Char(','));
        else
            normaal.replace(QLatin1Char(','), QLatin1Char('.'));
        Currency getal;
        // A number is refused in a period that takes letters only, and must otherwise lie between
        // 0 and the column's maximum, both included. With a maximum of 20, "20" passes while
        // "20,5" and "-1" do not. Text that is no number passes only as a single letter in a
        // period that takes letters.
        if (Sysutils::TryStrToCurr(normaal, getal))
            return !(periode->IngaveLetters() && periode->AlleenLetters()) && getal >= Currency()
                   && getal <= Currency(FColMap->Cols(col)->Max());
        return periode->IngaveLetters() && IsLetter(normaal);
    }
    case ptLijst:
        return periode->Picklist().IndexOf(text) >= 0;
    // Any text passes for a total, but SetPuntString stores nothing for this kind, so the total
    // stays as it was.
    case ptTotaal:
        return true;
    }
    return false;
}

void TPuntenIngaveFrame::SetPuntString(int col, int row, const QString& text)
{
    // Expects a grade that CheckPunt has accepted, since no range is tested here. Remarks come in
    // unchecked and are limited below. A cell without a point is left alone.
    TIngavePunt* punt = GetGridPunt(col, row);
    if (punt == nullptr)
        return;
    const TColMap* map = FColMap->Cols(col);
    if (map->TypePunt() == ictOpmerking) {
        // FMRL sets the limit when it is positive, otherwise 255 applies. A remark of 300
        // characters then brings a warning and keeps its first 255. EditLimit uses the same rule
        // for typing.
        const int lengte = FMRL > 0 ? FMRL : 255;
        if (text.size() > lengte)
            Qumodlg::MessageDlg(QStringLiteral("Een opmerking kan hoogstens %1 tekens bevatten; enkel de eerste %1 "
                                               "tekens worden bewaard.")
                                    .arg(lengte),
                                mtWarning, mbOK);
        punt->SetOpmerking(text.left(lengte));
        return;
    }
    const TPeriodeDef* periode = GetPeriodeDef(col, row);
    switch (periode->PeriodeType()) {
    case ptPunt:
    case ptPuntenboekBerekendTotaal:
        punt->SetPunt(static_cast<qint16>(Rapporten::StringToPunt(text, map->Max(), FDecimalen)));
        // The point must be stored first, because the statistics are computed again from the
        // stored points.
        UpdateColStats(col, true);
        break;
    case ptLijst:
        punt->SetPunt(static_cast<qint16>(
            Rapporten::StringToPuntEx(text, map->Max(), FDecimalen, &periode->Picklist())));
        break;
    case ptTotaal:
        break;
    }
}

void TPuntenIngaveFrame::UpdateColStats(int col, bool redraw)
{
    TColMap* map = FColMap->Cols(col);
    // Negative values are codes, not grades, and are left out together with missing points. Stored
    // values 12, none, -3 and 15 give a sum of 27 and a count of 2. The sum is in stored units,
    // before any formatting with decimals.
    int som = 0;
    int aantal = 0;
    // Remark columns and periods that take letters only fail this test and get a sum and count of
    // 0, which also wipes figures left from before.
    if (map->TypePunt() == ictPunt && map->Periode() != nullptr && !map->Periode()->AlleenLetters()) {
        for (int row = 0; row < FRowMap->Count(); ++row) {
            const TIngavePunt* punt = GetIngavePunt(col - FColMap->OffSet(), row);
            if (punt != nullptr && punt->Punt() >= 0) {
                som += punt->Punt();
                ++aantal;
            }
        }
    }
    map->SetSum(som);
    map->SetEnteredCount(aantal);
    // Only the statistics cell of this column is repainted, and nothing when the grid has no
    // statistics row.
    if (redraw && FStatsRow >= 0)
        GPunten->InvalidateCell(col, FStatsRow);
}

// ---------------------------------------------------------------------- drawing

QString TPuntenIngaveFrame::GetFixedColString(int row) const
{
    // A data row shows its own caption. A header row has none, so it is named after the kind of
    // caption the first column shows on that line. The points file uses this text for its row
    // caption fields.
    if (row >= FRowMap->OffSet())
        return FRowMap->Rows(row)->Caption(0);
    if (FColMap->Count() == 0 || row >= Rapportingave::CaptionLines)
        return QString();
    switch (FColMap->Items(0)->CaptionType(row)) {
    case ctVak: return QStringLiteral("Vak");
    case ctPeriode: return QStringLiteral("Periode");
    case ctStats: return QStringLiteral("Statistiek");
    case ctMax: return QStringLiteral("Maximum");
    default: return QString();
    }
}

QString TPuntenIngaveFrame::GetFixedRowString(int col, int row) const
{
    // The column map has no entry for the caption column, so asking for one is an error in the
    // caller; DrawCell returns before that point.
    if (col < FColMap->OffSet())
        throw ERapporten(QStringLiteral("Interne fout: kolom kleiner dan colmap offset"));
    if (row >= Rapportingave::CaptionLines)
        return QString();
    return FColMap->Cols(col)->Caption(row);
}

void TPuntenIngaveFrame::DrawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    // The grid may paint without maps, or after a Build method has shrunk them while the grid
    // still has its former size until LoadFrame. Cells beyond the maps are therefore left blank.
    if (!FColMap || !FRowMap || col >= FColMap->OffSet() + FColMap->Count()
        || row >= FRowMap->OffSet() + FRowMap->Count())
        return;
    if (col == 0) {
        const bool header = row < FRowMap->OffSet();
        TQumoDrawGrid::DrawCellText(painter, rect, GetFixedColString(row), header ? Qt::AlignRight : Qt::AlignLeft);
        return;
    }
    if (col < FColMap->OffSet())
        return;
    if (row < FRowMap->OffSet()) {
        const QString text = GetFixedRowString(col, row);
        // Only this row was given the extra height in LoadFrame, so only here is the text spread
        // over several lines.
        if (row == FStatsRow)
            TQumoDrawGrid::DrawCellMultiLine(painter, rect, text, Qt::AlignLeft);
        else
            TQumoDrawGrid::DrawCellText(painter, rect, text, Qt::AlignLeft);
        return;
    }
    // Columns that take text are aligned to the left, number columns to the right.
    TQumoDrawGrid::DrawCellText(painter, rect, GetPuntString(col, row),
                                FColMap->AllowText(col) ? Qt::AlignLeft : Qt::AlignRight);
}

// ---------------------------------------------------------------------- editing

bool TPuntenIngaveFrame::CanEditShow(int col, int row) const
{
    // The order matters: show-only and missing maps refuse everything, and the maximum row is then
    // allowed without a point, as it belongs to the column. A data cell needs a point to store
    // into.
    if (FShowOnly || !FColMap || !FRowMap)
        return false;
    if (IsMaxRow(col, row))
        return true;
    return IsDataCell(col, row) && GetGridPunt(col, row) != nullptr;
}

int TPuntenIngaveFrame::EditLimit(int col, int row) const
{
    if (!IsDataCell(col, row))
        return 0;
    const TColMap* map = FColMap->Cols(col);
    // The editor takes no more than a remark keeps.
    if (map->TypePunt() == ictOpmerking)
        return FMRL > 0 ? FMRL : 255;
    if (map->AllowedValues().Count() > 0)
        return 0;
    // Room for a grade of 100 with its decimals: "100" takes 3 characters, "100,0" takes 5 and
    // "100,00" takes 6.
    switch (FDecimalen) {
    case 0: return 3;
    case 1: return 5;
    case 2: return 6;
    default: return 0;
    }
}

QString TPuntenIngaveFrame::EditText(int col, int row) const
{
    // The maximum is edited as a bare whole number, the form that SetEditText reads back.
    if (IsMaxRow(col, row))
        return QString::number(FColMap->Cols(col)->Max());
    if (!IsDataCell(col, row))
        return QString();
    return GetPuntString(col, row);
}

void TPuntenIngaveFrame::SetEditText(int col, int row, const QString& text)
{
    if (IsMaxRow(col, row)) {
        // Only a whole number of 0 or more: a negative maximum has no scale
        // (0 falls back to the period's).
        bool ok = false;
        const int max = text.trimmed().toInt(&ok);
        if (ok && max >= 0) {
            FColMap->Cols(col)->SetMax(max);
            // The whole grid is repainted because the grades of the column are formatted against
            // its maximum.
            GPunten->InvalidateGrid();
        }
        return;
    }
    if (!IsDataCell(col, row))
        return;
    // Remarks are stored without a check, since SetPuntString limits them. A grade that fails the
    // check changes nothing, and the repaint below then shows the stored value again.
    if (FColMap->Cols(col)->TypePunt() == ictOpmerking || CheckPunt(col, row, text))
        SetPuntString(col, row, text);
    else
        GPunten->Beep();
    GPunten->InvalidateCell(col, row);
}

bool TPuntenIngaveFrame::CommitEdit(int col, int row, const QString& text)
{
    // Only a grade in a data cell can be refused. The maximum row is let through here, because
    // SetEditText itself ignores a maximum it cannot use.
    if (!IsDataCell(col, row) || FColMap->Cols(col)->TypePunt() == ictOpmerking || CheckPunt(col, row, text))
        return true;
    // The cell keeps the grade it had and the editor what was typed, for
    // correction; a number beyond the maximum is said in words.
    GPunten->Beep();
    QString normaal = text.trimmed();
    // Both separators are turned into the current one, so the comparison below reads the number as
    // CheckPunt does.
    normaal.replace(QLatin1Char('.'), DefaultFormatSettings().DecimalSeparator);
    normaal.replace(QLatin1Char(','), DefaultFormatSettings().DecimalSeparator);
    Currency getal;
    const int max = FColMap->Cols(col)->Max();
    // With a maximum of 20, "21.5" gets the message, while a wrong letter or a negative number
    // gets only the beep.
    if (Sysutils::TryStrToCurr(normaal, getal) && getal > Currency(max))
        Qumodlg::MessageDlg(QStringLiteral("%1 is meer dan het maximum %2: het punt werd niet aangepast.")
                                .arg(text.trimmed())
                                .arg(max),
                            mtWarning, {mbOK});
    // The refusal makes CommitEditor fail, so AVerwerkenExecute stops before the host saves.
    return false;
}

bool TPuntenIngaveFrame::KeyDown(QKeyEvent& event)
{
    // Only Enter in the data area is handled here. For other keys, and in the header rows, false
    // leaves the key to the grid.
    if ((event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) || !FRowMap
        || GPunten->Row() < FRowMap->OffSet())
        return false;
    VolgendeCell();
    return true;
}

void TPuntenIngaveFrame::VolgendeCell()
{
    // Moves to the next cell that has a point, in the direction set by FEKD, and wraps round at
    // the edges of the data area.
    const int startCol = GPunten->Col();
    const int startRow = GPunten->Row();
    if (startCol < 0 || startRow < 0)
        return;
    const int firstCol = FColMap->OffSet();
    const int lastCol = GPunten->ColCount() - 1;
    const int firstRow = FRowMap->OffSet();
    const int lastRow = GPunten->RowCount() - 1;
    int col = startCol;
    int row = startRow;
    do {
        if (FEKD == ekdLeftRight) {
            bool laatste = col >= lastCol;
            if (!laatste)
                ++col;
            // FESC takes a second step, to pass the remark beside a grade. With grades in columns
            // 1, 3 and 5 and remarks in 2, 4 and 6, Enter goes from 1 to 3. From 5 the first step
            // reaches 6, the last column, so the move wraps to column 1 of the next row.
            if (FESC) {
                laatste = col >= lastCol;
                if (!laatste)
                    ++col;
            }
            if (laatste) {
                col = firstCol;
                // After the last row the search goes on at the first data row.
                row = row < lastRow ? row + 1 : firstRow;
            }
        } else if (row < lastRow) {
            ++row;
        } else {
            // Going down, the end of a column leads to the top of the next one, and the last
            // column leads back to the first.
            row = firstRow;
            col = col < lastCol ? col + 1 : firstCol;
        }
    } while (GetGridPunt(col, row) == nullptr && !(col == startCol && row == startRow));
    GPunten->MoveTo(col, row);
}

// ---------------------------------------------------------------------- settings

void TPuntenIngaveFrame::LoadPrefs(TCustomIniFile& ini, const QString& section)
{
    // InitFrame must have run. The options go in sections named after the given one: for "Punten"
    // these are "PuntenExcel" and "PuntenCDS". The file name and folder keep their present value
    // when the settings hold none.
    FDefExcelExportOptions->LoadFromIni(ini, section + QStringLiteral("Excel"));
    FDefExcelExportFileName = ini.ReadString(section, QStringLiteral("FileName"), FDefExcelExportFileName);
    FDefExcelInitialDir = ini.ReadString(section, QStringLiteral("InitialDir"), FDefExcelInitialDir);
    FDefCDSExportOptions->LoadFromIni(ini, section + QStringLiteral("CDS"));
    // The standard remarks are stored under a fixed name without the section, so frames that load
    // from the same settings with different sections share them.
    Iniutils::IniListLoad(ini, QStringLiteral("StdRemarks"), *FStdRemarks);
}

void TPuntenIngaveFrame::SavePrefs(TCustomIniFile& ini, const QString& section)
{
    // Only what an accepted dialog changed is written, so a session without an export leaves these
    // stored settings untouched. The file name and folder go with the Excel options because the
    // same dialog sets all of them.
    if (FSaveExportOptions) {
        FDefExcelExportOptions->SaveToIni(ini, section + QStringLiteral("Excel"));
        ini.WriteString(section, QStringLiteral("FileName"), FDefExcelExportFileName);
        ini.WriteString(section, QStringLiteral("InitialDir"), FDefExcelInitialDir);
        FSaveExportOptions = false;
    }
    if (FSaveCDSExportOptions)
        FDefCDSExportOptions->SaveToIni(ini, section + QStringLiteral("CDS"));
    // Set by AStdRemarksExecute only when the list really changed, and lowered once it is written.
    if (FSaveRemarks) {
        Iniutils::IniListSave(ini, QStringLiteral("StdRemarks"), *FStdRemarks);
        FSaveRemarks = false;
    }
}

void TPuntenIngaveFrame::SetShowOnly(bool value)
{
    FShowOnly = value;
    // Closes the ways in which a user changes points: the grid stops editing and the process
    // action is disabled. CanEditShow and AVerwerkenExecute test the flag again for themselves.
    GPunten->SetEditing(!value);
    AVerwerken->setEnabled(!value);
}

// ---------------------------------------------------------------------- actions

void TPuntenIngaveFrame::AVerwerkenExecute()
{
    if (FShowOnly)
        return;
    // The text being typed is stored before the host saves; a refused one
    // stays in its cell for correction.
    if (!GPunten->CommitEditor())
        return;
    // Reached only after the typed text was accepted, so closing the editor loses nothing and the
    // host saves points that are up to date.
    GPunten->SetEditorMode(false);
    if (OnSave)
        OnSave();
}

void TPuntenIngaveFrame::ACancelExecute()
{
    // The frame restores no points itself; undoing what was typed is up to the host's callback.
    if (OnCancel)
        OnCancel();
}

void TPuntenIngaveFrame::GPuntenEditButtonClick(int, int)
{
    // The button appears only on remark cells, and only while there are standard remarks. The
    // choice goes into the open editor, not into the point, so it is stored along the same path as
    // typed text.
    TSelectStringForm form(this);
    form.SetStrings(*FStdRemarks);
    if (form.exec() == QDialog::Accepted)
        GPunten->SetEditorText(form.Selected());
}

void TPuntenIngaveFrame::AStdRemarksExecute()
{
    TStandardRemarksForm form(this);
    form.MRemarks->setPlainText(FStdRemarks->ToQStringList().join(QLatin1Char('\n')));
    if (form.exec() != QDialog::Accepted)
        return;
    // The new list is sorted like FStdRemarks, so typing the same remarks in another order does
    // not count as a change. Blank lines are dropped; other lines keep their spaces.
    TStringList lijst;
    lijst.SetSorted(true);
    for (const QString& line : form.MRemarks->toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lijst.Add(line);
    // Compared before Assign, since afterwards both lists would be equal and SavePrefs would never
    // write a change.
    if (lijst.Text() != FStdRemarks->Text())
        FSaveRemarks = true;
    FStdRemarks->Assign(lijst);
}

// ---------------------------------------------------------------------- dialogs

namespace {

// Adds the buttons first and returns the row that holds them; the caller still has to place it in
// its layout.
QWidget* OkAnnuleren(TQumoDlg* dialog)
{
    dialog->AddOkButton();
    dialog->AddCancelButton();
    return dialog->ButtonRow();
}

} // namespace

TSelectStringForm::TSelectStringForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(QStringLiteral("Selecteer een standaard opmerking"));
    LBStrings = new QListWidget(this);
    LBStrings->setObjectName(QStringLiteral("LBStrings"));
    // A double click on a remark accepts the dialog at once, like choosing it and pressing OK.
    connect(LBStrings, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBStrings, 1);
    layout->addWidget(OkAnnuleren(this));
    resize(400, 300);
}

TSelectStringForm::~TSelectStringForm() = default;

void TSelectStringForm::SetStrings(const TStringList& strings)
{
    LBStrings->clear();
    LBStrings->addItems(strings.ToQStringList());
}

QString TSelectStringForm::Selected() const
{
    const QListWidgetItem* item = LBStrings->currentItem();
    // A list can have a current item that is not selected, so both are tested; without a selection
    // the result is a null string.
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

TStandardRemarksForm::TStandardRemarksForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(QStringLiteral("Standaard opmerkingen"));
    LUitleg = new QLabel(QStringLiteral("Bewerk de standaard opmerkingen. \n1 lijn = 1 opmerking"), this);
    // Plain text keeps the rule of one remark per line workable: AStdRemarksExecute fills it with
    // lines and splits it on the line ends again.
    MRemarks = new QPlainTextEdit(this);
    MRemarks->setObjectName(QStringLiteral("MRemarks"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LUitleg);
    layout->addWidget(MRemarks, 1);
    layout->addWidget(OkAnnuleren(this));
    resize(450, 350);
}

TStandardRemarksForm::~TStandardRemarksForm() = default;
