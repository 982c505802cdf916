/*
 * Shows the lesson hours of one hour schema as a week table and writes the edits back to the
 * dataset. Choosing a schema opens CDSLesuren, whose AfterOpen copies the records into FRooster
 * and draws GLesRooster from it. Edits change FRooster first, mark the cell and raise FHasChanges;
 * Bewaren later walks the marked cells and updates, appends or deletes records. The standard
 * pattern takes another path: it posts straight to the dataset, after which FRooster is rebuilt.
 * FVullen must be up while the table is drawn, because Qt reports programmatic cell changes just
 * like typed ones.
 */
#include "Frmlesuur.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Frmstandaardrooster.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The provider behind CDSLesuren; OpenLesuren gives it its two parameters, IP_ID for the schema
// and IS_ID for the institution.
constexpr auto cLesurenProvider = "DSPLesurenPerschema";
constexpr auto cRights = "TLesuurForm";
constexpr auto cSchemaType = "USKA";
constexpr auto cStandaardSchema = "STD";
// IS_FLAGS: the institution keeps an agenda text per lesson hour.
constexpr int cAgendaBit = 29;
// Pixels per table column. Schikken adds 2 for each column, so a five-day week of 11 columns
// becomes 11 * 66 = 726 wide.
constexpr int cKolomBreedte = 64;

constexpr const char* cDagen[] = {"Maandag", "Dinsdag",  "Woensdag", "Donderdag",
                                  "Vrijdag", "Zaterdag", "Zondag"};

// The data cells edit as times.
class TTijdDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The mask fixes the colon and takes digits alone, but sets no range for them; the text is
    // interpreted afterwards in CelGewijzigd. The base delegate carries the text between cell and
    // line edit, so no other override is needed.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* edit = new QLineEdit(parent);
        edit->setInputMask(S("90:00;_"));
        return edit;
    }
};

// Reads a time field as minutes after midnight, 08:30 giving 510. A missing field, a null and an
// unreadable text (negative from the parser) all come out as 0, the grid's value for no time.
int Minuten(const TField* field)
{
    if (!field || field->IsNull())
        return 0;
    const int m = Frmstandaardrooster::Minuten(field->AsString());
    return m < 0 ? 0 : m;
}

// The reverse of Minuten for saving: 0 becomes a null value rather than the text of midnight, so
// an empty half of a period is stored empty.
QVariant TijdWaarde(int minuten)
{
    return minuten == 0 ? QVariant() : QVariant(Frmstandaardrooster::Tijd(minuten));
}

} // namespace

namespace Frmlesuur {

// Days count from 1 while the array counts from 0, hence the shift: 3 reads cDagen[2], "Woensdag".
// The range test has to come before the lookup.
QString NaamDag(int dag)
{
    if (dag >= 1 && dag <= 7)
        return S(cDagen[dag - 1]);
    return S("? Onbekend");
}

} // namespace Frmlesuur

// Builds datasets first and controls after. The AfterOpen handlers use LUUurschema, EDAgendaTekst
// and the actions, which are created further down, so neither dataset may be opened before the
// constructor is done; the first opening comes from DoSetMasterBrowser.
TLesuurForm::TLesuurForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Fiche Lesuren"));
    SetTabCaption(S("Lesuren"));
    SetGroup(S("Structuur"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));

    CDSuurschemas = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    CDSuurschemas->SetName(S("CDSuurschemas"));
    CDSuurschemas->ParamByName(S("P_Type"))->SetValue(S(cSchemaType));
    CDSuurschemas->SetReadOnly(true);
    CDSuurschemas->Sort(S("P_CODE"));
    CDSuurschemas->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
        for (const char* hidden : {"P_ID", "P_TYPE", "P_EXTRA", "IS_ID"})
            if (TField* field = dataSet.FindField(S(hidden)))
                field->SetVisible(false);
        // The default schema is chosen when there is one.
        qint64 id = -1;
        if (dataSet.Locate(S("P_CODE"), S(cStandaardSchema)))
            id = dataSet.FieldByName(S("P_ID"))->AsInteger();
        // With no default schema the id stays -1, which OpenLesuren treats as nothing to load.
        LUUurschema->SetLookupID(id);
        // When the lookup holds the id that FSchema already has, the hours are loaded from here.
        // The institution may have changed while the schema id did not, and the old hours would
        // otherwise stay on screen.
        if (LUUurschema->GetLookupID() == FSchema)
            SchemaGekozen();
    };
    DSuurschemas = CreateDataSource(CDSuurschemas);

    CDSLesuren = CreateClientDataSet(S(cLesurenProvider), S("CDSLesuren"));
    CDSLesuren->SetIDField(S("LU_ID"));
    // The day name is calculated from LU_DAG on the client; Bewaren writes the number, not the
    // name.
    CDSLesuren->AddCalcField(S("LU_NAAMDAG"), TFieldType::ftString, 20);
    CDSLesuren->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LU_NAAMDAG"))
            ->SetAsString(Frmlesuur::NaamDag(dataSet.FieldByName(S("LU_DAG"))->AsInteger()));
    };
    // A new record takes its institution and schema from the parameters the dataset was opened
    // with, so it belongs to the set on screen.
    CDSLesuren->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LU_INSTELLING_FK"))->SetValue(CDSLesuren->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("LU_UURSCHEMA_FKP"))->SetValue(CDSLesuren->ParamByName(S("IP_ID"))->Value());
    };
    CDSLesuren->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LU_NAAMDAG", "Dag"},
                                  {"LU_DAG", "Dag"},
                                  {"LU_UUR", "Lesuur"},
                                  {"LU_START", "Van"},
                                  {"LU_STOP", "Tot"},
                                  {"LU_AGENDATEKST", "Agenda tekst"}});
        dataSet.HideFields({"LU_ID", "LU_INSTELLING_FK", "LU_UURSCHEMA_FKP", "LU_DAG", "LU_VERANDERDDOOR",
                            "LU_VERANDERDOP"});
        // The agenda line shows when bit 29 of the master's IS_FLAGS is set. Without a master, a
        // dataset or that field it stays hidden, and the tests run in that order so that no null
        // pointer is followed.
        const bool agenda =
            FMaster && FMaster->DataSet() && FMaster->DataSet()->FindField(S("IS_FLAGS")) &&
            (FMaster->DataSet()->FieldByName(S("IS_FLAGS"))->AsInteger() & (1 << cAgendaBit)) != 0;
        EDAgendaTekst->setVisible(agenda);
        if (auto* label = findChild<QLabel*>(S("LAgendaTekst")))
            label->setVisible(agenda);
        // FRooster must be filled before Schikken, which takes the table's size from FMaxLesuur
        // and FMaxDag.
        VulRooster();
        Schikken();
    };
    DSLesuren = CreateDataSource(CDSLesuren);
    SetMainDataSource(DSLesuren);
    // The grid is the only way to change lesson hours.
    Screenrights::NoRecordChanges(*this);

    AddReportDef(S("Overzicht lesuren"), S("olesuren.arf"));
    AddReportDef(S("Lesuren in roosterformaat"), S("lrooster.arf"), true);

    // --- controls
    auto* layout = new QVBoxLayout(this);
    auto* tools = Named<QToolBar>(S("TBLesuren"), this);
    ALesuurToevoegen = tools->addAction(S("Lesuur toevoegen"));
    ALesuurToevoegen->setObjectName(S("ALesuurToevoegen"));
    connect(ALesuurToevoegen, &QAction::triggered, this, Guarded([this] { LesuurToevoegen(); }));
    AWeekend = tools->addAction(S("Weekend weergeven"));
    AWeekend->setObjectName(S("AWeekend"));
    connect(AWeekend, &QAction::triggered, this, Guarded([this] { WeekendWeergeven(); }));
    AStandaardRooster = tools->addAction(S("Standaard rooster"));
    AStandaardRooster->setObjectName(S("AStandaardRooster"));
    connect(AStandaardRooster, &QAction::triggered, this, Guarded([this] { StandaardRooster(); }));
    ABewaren = tools->addAction(S("Bewaren"));
    ABewaren->setObjectName(S("ABewaren"));
    connect(ABewaren, &QAction::triggered, this, Guarded([this] { Bewaren(); }));
    layout->addWidget(tools);

    auto* form = new QFormLayout();
    LUUurschema = Schermdelen::Keuze(this, "LUUurschema", CDSuurschemas, "P_ID", "P_CODE");
    LUUurschema->SetRecordForm(S("TISParamsForm"), {S("IS_ID")});
    LUUurschema->OnChange = [this] { SchemaGekozen(); };
    form->addRow(S("Uurschema"), LUUurschema);
    layout->addLayout(form);

    PRooster = new QWidget(this);
    PRooster->setObjectName(S("PRooster"));
    auto* rooster = new QVBoxLayout(PRooster);
    rooster->setContentsMargins(0, 0, 0, 0);
    GLesRooster = new QTableWidget(PRooster);
    GLesRooster->setObjectName(S("GLesRooster"));
    GLesRooster->verticalHeader()->hide();
    GLesRooster->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GLesRooster->setItemDelegate(new TTijdDelegate(GLesRooster));
    GLesRooster->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses on the table pass through eventFilter first, which is how Escape comes to empty
    // a cell.
    GLesRooster->installEventFilter(this);
    // This signal fires for typed text and for items set by ToonRooster alike; CelGewijzigd tells
    // them apart by FVullen.
    connect(GLesRooster, &QTableWidget::cellChanged, this, [this](int row, int column) {
        RunUserAction([this, row, column] { CelGewijzigd(row, column); });
    });
    connect(GLesRooster, &QTableWidget::currentCellChanged, this, [this] { CelGekozen(); });
    rooster->addWidget(GLesRooster, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* agenda = new QFormLayout();
    EDAgendaTekst = new QLineEdit(PRooster);
    EDAgendaTekst->setObjectName(S("EDAgendaTekst"));
    EDAgendaTekst->setMaxLength(50);
    // textEdited, unlike textChanged, stays silent on setText, so showing the text of another cell
    // does not mark that cell as changed.
    connect(EDAgendaTekst, &QLineEdit::textEdited, this, [this] { AgendaTekstGewijzigd(); });
    auto* agendaLabel = Named<QLabel>(S("LAgendaTekst"), S("Agenda tekst"), PRooster);
    agenda->addRow(agendaLabel, EDAgendaTekst);
    rooster->addLayout(agenda);
    rooster->addStretch(1);
    layout->addWidget(PRooster, 1);
    // The grid stays hidden until OpenLesuren has a dataset open.
    PRooster->setVisible(false);
    UpdateActions();
}

// Empty because the constructor already creates both datasets.
void TLesuurForm::InitDataModule() {}

// The IS_ID of the master's current record, or -1 when there is no master, it is closed or empty,
// or it lacks the field. OpenLesuren loads nothing for -1.
int TLesuurForm::Instelling() const
{
    if (FMaster && FMaster->DataSet() && FMaster->DataSet()->Active() && !FMaster->DataSet()->IsEmpty())
        if (TField* field = FMaster->DataSet()->FindField(S("IS_ID")))
            return field->AsInteger();
    return -1;
}

// FMaster is set before the schemas load because Instelling reads it. FHasChanges is lowered
// before that too: the load can end in SchemaGekozen, which would otherwise ask to save cells of
// the previous institution under the new one's id.
void TLesuurForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMaster = master;
    FHasChanges = false;
    CDSuurschemas->SetMasterdataSource(master, S("IS_ID"));
    // Opens the schemas here if linking the master has not already done so.
    if (!CDSuurschemas->Active())
        CDSuurschemas->RefreshParam(S("IS_ID"), Instelling());
    UpdateActions();
}

// True means the user chose to save. False covers both "Nee" and nothing to save, so a caller that
// must tell these apart tests FHasChanges first, as CloseQuery does.
bool TLesuurForm::VraagBewaren()
{
    if (!FHasChanges)
        return false;
    return Qumodlg::QuestionDlg(Caption(),
                                S("Dit scherm bevat gewijzigde gegevens.\nWenst u deze te bewaren?"),
                                mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Nee")}}) == mrYes;
}

void TLesuurForm::SchemaGekozen()
{
    // Saving has to come before FSchema takes the new id: Bewaren writes FSchema into appended
    // records, and the pending cells belong to the schema being left.
    if (VraagBewaren())
        Bewaren();
    FHasChanges = false;
    FSchema = int(LUUurschema->GetLookupID());
    OpenLesuren();
}

// Reopens the hours for FSchema and the current institution. Parameters are set while the dataset
// is closed, and both ids must be positive for it to open.
void TLesuurForm::OpenLesuren()
{
    CDSLesuren->Close();
    const int instelling = Instelling();
    CDSLesuren->ParamByName(S("IP_ID"))->SetValue(FSchema);
    CDSLesuren->ParamByName(S("IS_ID"))->SetValue(instelling);
    // Open fills the grid through AfterOpen. Without it VulRooster is called directly, and as the
    // dataset is closed it just empties FRooster.
    if (FSchema > 0 && instelling > 0)
        CDSLesuren->Open();
    else
        VulRooster();
    PRooster->setVisible(CDSLesuren->Active());
    UpdateActions();
}

// Rebuilds FRooster from the dataset and derives how many periods and days to show. The cells are
// reset first, which drops their changed marks and ids, so hours of an earlier schema cannot
// linger.
void TLesuurForm::VulRooster()
{
    for (auto& dag : FRooster)
        for (Frmlesuur::TCel& cel : dag)
            cel = Frmlesuur::TCel{};
    FMaxLesuur = 0;
    FMaxDag = 0;
    if (CDSLesuren->Active()) {
        // The loop moves the dataset's cursor; the bookmark puts it back on the record it came
        // from.
        const TBookmark plaats = CDSLesuren->GetBookmark();
        for (CDSLesuren->First(); !CDSLesuren->Eof(); CDSLesuren->Next()) {
            const int dag = CDSLesuren->FieldByName(S("LU_DAG"))->AsInteger();
            const int uur = CDSLesuren->FieldByName(S("LU_UUR"))->AsInteger();
            // Hours outside the week table are left as they are.
            if (dag < 1 || dag > Frmlesuur::MaxDagen || uur < 1 || uur > Frmlesuur::MaxLesuren)
                continue;
            Frmlesuur::TCel& cel = FRooster[dag - 1][uur - 1];
            cel.Start = Minuten(CDSLesuren->FieldByName(S("LU_START")));
            cel.Stop = Minuten(CDSLesuren->FieldByName(S("LU_STOP")));
            cel.LUID = CDSLesuren->FieldByName(S("LU_ID"))->AsInteger();
            cel.AgendaTekst = CDSLesuren->FieldByName(S("LU_AGENDATEKST"))->AsString();
            cel.Gewijzigd = false;
            FMaxLesuur = std::max(FMaxLesuur, uur);
            FMaxDag = std::max(FMaxDag, dag);
        }
        CDSLesuren->GotoBookmark(plaats);
    }
    // A schema without hours still gets one empty row to type in.
    if (FMaxLesuur == 0)
        FMaxLesuur = 1;
    // The table shows either five or seven days. Hours up to Thursday give 5, hours on Saturday
    // give 6 and so 7, and Sunday gives 7 by itself.
    if (FMaxDag == 6)
        FMaxDag = 7;
    if (FMaxDag <= 5)
        FMaxDag = 5;
}

// Redraws and then fixes the table's size to its content: one heading row plus the periods, and
// one label column plus two columns per day. Call it whenever FMaxLesuur or FMaxDag changes; a
// change of times needs ToonRooster alone.
void TLesuurForm::Schikken()
{
    ToonRooster();
    const int rijen = FMaxLesuur + 1;
    const int kolommen = 2 * FMaxDag + 1;
    GLesRooster->setFixedSize(kolommen * (cKolomBreedte + 2),
                              GLesRooster->horizontalHeader()->sizeHint().height() +
                                  rijen * (GLesRooster->verticalHeader()->defaultSectionSize() + 2));
}

void TLesuurForm::ToonRooster()
{
    // The earlier value is kept and put back at the end, so a redraw inside another filling step
    // does not lower the flag too soon.
    const bool vullen = FVullen;
    FVullen = true;
    // Not a dataset: the week table of the schema's lesson hours.
    GLesRooster->clear();
    GLesRooster->setRowCount(FMaxLesuur + 1);
    GLesRooster->setColumnCount(2 * FMaxDag + 1);
    // Heading and label cells are enabled but neither editable nor selectable.
    const auto vast = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        return item;
    };
    GLesRooster->setItem(0, 0, vast(QString()));
    // The day names stand above their two columns.
    QStringList dagen{QString()};
    // Column 0 holds the period labels, and day d has its start in column 2d - 1 and its stop in
    // 2d. Each name is followed by a blank heading for the stop column, so "Dinsdag" lands above
    // column 3.
    for (int dag = 1; dag <= FMaxDag; ++dag)
        dagen << Frmlesuur::NaamDag(dag) << QString();
    GLesRooster->setHorizontalHeaderLabels(dagen);
    for (int dag = 1; dag <= FMaxDag; ++dag) {
        GLesRooster->setItem(0, 2 * dag - 1, vast(S("van")));
        GLesRooster->setItem(0, 2 * dag, vast(S("tot")));
        GLesRooster->setColumnWidth(2 * dag - 1, cKolomBreedte);
        GLesRooster->setColumnWidth(2 * dag, cKolomBreedte);
    }
    GLesRooster->setColumnWidth(0, cKolomBreedte);
    for (int uur = 1; uur <= FMaxLesuur; ++uur) {
        GLesRooster->setItem(uur, 0, vast(S("lesuur %1").arg(uur)));
        for (int dag = 1; dag <= FMaxDag; ++dag) {
            const Frmlesuur::TCel& cel = FRooster[dag - 1][uur - 1];
            // A time of 0 is drawn as an empty cell, in line with its meaning of no time.
            auto* van = new QTableWidgetItem(cel.Start ? Frmstandaardrooster::Tijd(cel.Start) : QString());
            van->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* tot = new QTableWidgetItem(cel.Stop ? Frmstandaardrooster::Tijd(cel.Stop) : QString());
            tot->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            GLesRooster->setItem(uur, 2 * dag - 1, van);
            GLesRooster->setItem(uur, 2 * dag, tot);
        }
    }
    FVullen = vullen;
    // The redraw replaces the items, so the agenda line is matched again to whatever cell is
    // current now.
    CelGekozen();
}

// Turns a typed cell into a day, a period and minutes. Column 5 gives day (5 + 1) / 2 = 3 and is
// odd, so it is Wednesday's start; column 6 gives 7 / 2 = 3 and is its stop.
void TLesuurForm::CelGewijzigd(int row, int column)
{
    if (FVullen || row < 1 || column < 1)
        return;
    const int dag = (column + 1) / 2;
    const int uur = row;
    // The text is copied because the setters below redraw the table, which deletes this item.
    const QString tekst = GLesRooster->item(row, column)->text();
    int minuten = Frmstandaardrooster::Minuten(tekst);
    if (minuten < 0)
        minuten = 0;
    if (column % 2 == 1)
        ZetStart(dag, uur, minuten);
    else
        ZetStop(dag, uur, minuten);
}

void TLesuurForm::ZetStart(int dag, int uur, int minuten)
{
    Frmlesuur::TCel& cel = FRooster[dag - 1][uur - 1];
    const int verschil = minuten - cel.Start;
    if (verschil != 0) {
        // The period keeps its length.
        if (cel.Stop != 0)
            cel.Stop = ((cel.Stop + verschil) % (24 * 60) + 24 * 60) % (24 * 60);
        cel.Start = minuten;
        FHasChanges = true;
    }
    cel.Gewijzigd = true;
    ToonRooster();
    UpdateActions();
}

void TLesuurForm::ZetStop(int dag, int uur, int minuten)
{
    Frmlesuur::TCel& cel = FRooster[dag - 1][uur - 1];
    // Unlike the start, the stop moves alone, so this changes the length of the period.
    if (cel.Stop != minuten) {
        cel.Stop = minuten;
        FHasChanges = true;
    }
    cel.Gewijzigd = true;
    ToonRooster();
    UpdateActions();
}

// Empties both times but keeps LUID, by which Bewaren finds the record to delete. Nothing leaves
// the dataset until then.
void TLesuurForm::WisCel(int dag, int uur)
{
    Frmlesuur::TCel& cel = FRooster[dag - 1][uur - 1];
    cel.Start = 0;
    cel.Stop = 0;
    cel.Gewijzigd = true;
    FHasChanges = true;
    ToonRooster();
    UpdateActions();
}

bool TLesuurForm::eventFilter(QObject* watched, QEvent* event)
{
    // Escape is taken over just when no editor is open on the current cell, so that within an
    // editor it keeps its usual meaning of cancelling the input.
    if (watched == GLesRooster && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !GLesRooster->isPersistentEditorOpen(GLesRooster->currentItem())) {
        const int row = GLesRooster->currentRow();
        const int column = GLesRooster->currentColumn();
        // Heading and label cells fall through to the base class, as does the case without a
        // current cell, where row and column are -1.
        if (row >= 1 && column >= 1) {
            RunUserAction([this, row, column] { WisCel((column + 1) / 2, row); });
            return true;
        }
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// Puts the current cell's agenda text in the edit line. The start and stop columns of a day lead
// to the same FRooster cell, and so to the same text.
void TLesuurForm::CelGekozen()
{
    const int row = GLesRooster->currentRow();
    const int column = GLesRooster->currentColumn();
    const QSignalBlocker blocker(EDAgendaTekst);
    if (row >= 1 && column >= 1 && row <= FMaxLesuur && (column + 1) / 2 <= FMaxDag)
        EDAgendaTekst->setText(FRooster[(column + 1) / 2 - 1][row - 1].AgendaTekst);
    else
        EDAgendaTekst->clear();
}

void TLesuurForm::AgendaTekstGewijzigd()
{
    const int row = GLesRooster->currentRow();
    const int column = GLesRooster->currentColumn();
    if (row < 1 || column < 1)
        return;
    Frmlesuur::TCel& cel = FRooster[(column + 1) / 2 - 1][row - 1];
    cel.AgendaTekst = EDAgendaTekst->text();
    cel.Gewijzigd = true;
    FHasChanges = true;
    UpdateActions();
}

// Adds an empty row to the view, up to MaxLesuren. No record exists until times are entered and
// saved, and VulRooster counts from the records, so an unused row is gone after a reload.
void TLesuurForm::LesuurToevoegen()
{
    if (FMaxLesuur >= Frmlesuur::MaxLesuren)
        return;
    ++FMaxLesuur;
    Schikken();
    UpdateActions();
}

// Widens the view to seven days. Like an added row this lasts until the next VulRooster, which
// goes back to five days if there are no weekend hours.
void TLesuurForm::WeekendWeergeven()
{
    FMaxDag = Frmlesuur::MaxDagen;
    Schikken();
}

// Writes the marked cells one by one. Times and a known record mean an update, times without one
// an append, and a known record without times a deletion. If a post throws, FHasChanges stays up
// and the cells already written have lost their mark, so a second attempt resumes with the
// remaining ones.
void TLesuurForm::Bewaren()
{
    if (!CDSLesuren->Active())
        return;
    // A refused row leaves the dataset as read; its cell stays changed.
    const auto annuleer = qScopeGuard([this] {
        if (CDSLesuren->State() == dsEdit || CDSLesuren->State() == dsInsert)
            CDSLesuren->Cancel();
    });
    const int instelling = Instelling();
    // All seven days are visited, whatever number is on view; unmarked cells are skipped.
    for (int dag = 1; dag <= Frmlesuur::MaxDagen; ++dag)
        for (int uur = 1; uur <= FMaxLesuur; ++uur) {
            Frmlesuur::TCel& cel = FRooster[dag - 1][uur - 1];
            if (!cel.Gewijzigd)
                continue;
            const bool tijden = cel.Start != 0 || cel.Stop != 0;
            // An id that Locate cannot find counts as no record, so such a cell is appended again
            // if it has times.
            if (cel.LUID > 0 && CDSLesuren->Locate(S("LU_ID"), cel.LUID)) {
                if (tijden) {
                    CDSLesuren->Edit();
                    CDSLesuren->FieldByName(S("LU_INSTELLING_FK"))->SetAsInteger(instelling);
                    CDSLesuren->FieldByName(S("LU_DAG"))->SetAsInteger(dag);
                    CDSLesuren->FieldByName(S("LU_UUR"))->SetAsInteger(uur);
                    CDSLesuren->FieldByName(S("LU_START"))->SetValue(TijdWaarde(cel.Start));
                    CDSLesuren->FieldByName(S("LU_STOP"))->SetValue(TijdWaarde(cel.Stop));
                    CDSLesuren->FieldByName(S("LU_AGENDATEKST"))->SetAsString(cel.AgendaTekst);
                    CDSLesuren->Post();
                } else {
                    CDSLesuren->Delete();
                    // The id is dropped with the record, so times typed here later lead to an
                    // append.
                    cel.LUID = -1;
                }
            } else if (tijden) {
                CDSLesuren->Append();
                CDSLesuren->FieldByName(S("LU_INSTELLING_FK"))->SetAsInteger(instelling);
                CDSLesuren->FieldByName(S("LU_UURSCHEMA_FKP"))->SetAsInteger(FSchema);
                CDSLesuren->FieldByName(S("LU_DAG"))->SetAsInteger(dag);
                CDSLesuren->FieldByName(S("LU_UUR"))->SetAsInteger(uur);
                CDSLesuren->FieldByName(S("LU_START"))->SetValue(TijdWaarde(cel.Start));
                CDSLesuren->FieldByName(S("LU_STOP"))->SetValue(TijdWaarde(cel.Stop));
                CDSLesuren->FieldByName(S("LU_AGENDATEKST"))->SetAsString(cel.AgendaTekst);
                CDSLesuren->Post();
                // Keeping the id of the posted record makes the next save of this cell an update
                // instead of a second append.
                cel.LUID = CDSLesuren->FieldByName(S("LU_ID"))->AsInteger();
            }
            cel.Gewijzigd = false;
        }
    FHasChanges = false;
    UpdateActions();
}

// Lets the user pick a pattern and posts its periods to the open schema. Periods are matched on
// day and number; hours of the schema that the pattern does not name are left alone, as are the
// agenda texts of those it updates.
void TLesuurForm::StandaardRooster()
{
    TStandaardRoosterForm dialoog(this);
    const bool ok = dialoog.exec() == QDialog::Accepted;
    if (ok && CDSLesuren->Active()) {
        // Runs on leaving the block, after an exception too: an unfinished record is cancelled
        // first, and the grid then shows the periods that did get posted.
        const auto annuleer = qScopeGuard([this] {
            if (CDSLesuren->State() == dsEdit || CDSLesuren->State() == dsInsert)
                CDSLesuren->Cancel();
            VulRooster();
            Schikken();
            UpdateActions();
        });
        const int instelling = Instelling();
        for (const Frmstandaardrooster::TLesuur& lesuur : Frmstandaardrooster::Lesuren(dialoog.Patroon())) {
            // A period the schema has already is updated, never doubled.
            bool gevonden = false;
            // The loop stops on the matching record, and Edit relies on the cursor still being
            // there.
            for (CDSLesuren->First(); !CDSLesuren->Eof(); CDSLesuren->Next())
                if (CDSLesuren->FieldByName(S("LU_DAG"))->AsInteger() == lesuur.Dag &&
                    CDSLesuren->FieldByName(S("LU_UUR"))->AsInteger() == lesuur.Uur) {
                    gevonden = true;
                    break;
                }
            if (gevonden) {
                CDSLesuren->Edit();
            } else {
                CDSLesuren->Append();
                CDSLesuren->FieldByName(S("LU_INSTELLING_FK"))->SetAsInteger(instelling);
                CDSLesuren->FieldByName(S("LU_UURSCHEMA_FKP"))->SetAsInteger(FSchema);
                CDSLesuren->FieldByName(S("LU_DAG"))->SetAsInteger(lesuur.Dag);
                CDSLesuren->FieldByName(S("LU_UUR"))->SetAsInteger(lesuur.Uur);
            }
            CDSLesuren->FieldByName(S("LU_START"))->SetValue(TijdWaarde(lesuur.Start));
            CDSLesuren->FieldByName(S("LU_STOP"))->SetValue(TijdWaarde(lesuur.Stop));
            CDSLesuren->Post();
        }
    }
    VulRooster();
    Schikken();
    UpdateActions();
}

// Must follow each change of FHasChanges, FMaxLesuur or the dataset's open state, since the
// buttons do not watch these themselves.
void TLesuurForm::UpdateActions()
{
    const bool open = CDSLesuren->Active();
    ABewaren->setEnabled(FHasChanges);
    ALesuurToevoegen->setEnabled(open && FMaxLesuur < Frmlesuur::MaxLesuren);
    AWeekend->setEnabled(open);
    AStandaardRooster->setEnabled(open);
}

// With changes pending the user's answer decides between save and discard; there is no answer that
// keeps the form open.
TCloseQueryResult TLesuurForm::CloseQuery()
{
    if (!FHasChanges)
        return TQumoDBForm::CloseQuery();
    return VraagBewaren() ? TCloseQueryResult::cqSave : TCloseQueryResult::cqDiscard;
}

void TLesuurForm::SaveChanges()
{
    if (FHasChanges)
        Bewaren();
    TQumoDBForm::SaveChanges();
}

// Lowers the flag without touching FRooster, so the cells keep their typed values until the next
// VulRooster.
void TLesuurForm::DiscardChanges()
{
    FHasChanges = false;
    TQumoDBForm::DiscardChanges();
}

// Passes the institution and, if there are hours, the id of the dataset's current record.
// Selecting a cell in the grid does not move that record.
void TLesuurForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(Instelling());
    if (CDSLesuren->Active() && !CDSLesuren->IsEmpty())
        params << S("LU_ID=%1").arg(CDSLesuren->FieldByName(S("LU_ID"))->AsInteger());
    TQumoDBForm::DoOnGetPrintParams(params);
}
