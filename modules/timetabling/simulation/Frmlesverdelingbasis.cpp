/*
 * Keeps the lines of one simulation as objects in memory, where the user filters, sorts and edits
 * them, and writes them back to client datasets on saving. A master's LT_ID goes through
 * TakeMaster and OpenLesverdeling to ReadLesverderling, which fills FAlleDetails; FilterDetails
 * then chooses the list to show and DoSortDetails orders it into FSortedDetails, which the grid
 * rows follow. Edits set a line's Changed flag, from which MaybeSave and SaveSimulatie decide what
 * SchrijfLijn writes. FAlleDetails owns the lines and the other lists borrow their pointers, so
 * those lists must let go of a line before it is deleted.
 */
#include "Frmlesverdelingbasis.h"

#include "Adminprefs.h"
#include "Dlghidecolumns.h"
#include "Frmlesverdelinggroepen.h"
#include "Frmselectlesverdeling.h"
#include "Iniutils.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "pupils/Dkoinschrijving.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Stringlist.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Drawgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Searchcontrol.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Providers of the client datasets made in the constructor; the third is used when the form
// manages co-assignments.
constexpr auto cDetailsProvider = "DSPLesverdelingDetails";
constexpr auto cOpmerkingenProvider = "DSPLesverdelingOpmerkingen";
constexpr auto cPuntenbladProvider = "DSPCheckExistingPuntenblad";
// The ":/" prefix is a Qt resource path, so these layouts are built into the program and need no
// folder on disk.
constexpr auto cShippedReports = ":/timetabling/reports";
// Bit of LTD_FLAGS: the line has co-assignment lines.
constexpr int cCoLeerkrachtBit = 0x200000;
constexpr auto cVraagBewaren = "U heeft %d records gewijzigd. Wenst U deze te bewaren ?";
constexpr auto cNietGevonden = "Record met ID %d niet teruggevonden in de lesverdeling";
constexpr auto cVergrendeld = "De lesverdeling is vergrendeld: ze kan niet gewijzigd worden.";

// The arrows of a sort key in the header: image 0 descending, 1 ascending.
QPixmap SortPijl(int image)
{
    QPixmap pixmap(9, 9);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 64, 64));
    // The y axis runs down, so a base at y 7 with the tip at y 1 points up.
    const QPolygon omhoog({QPoint(0, 7), QPoint(8, 7), QPoint(4, 1)});
    const QPolygon omlaag({QPoint(0, 1), QPoint(8, 1), QPoint(4, 7)});
    p.drawPolygon(image == 1 ? omhoog : omlaag);
    return pixmap;
}

// A time kept as text ("hh:mm:ss") as a fraction of a day; 0 when empty.
TDateTime TijdUitTekst(const TField* field)
{
    // 0 stands for "no time" in the whole form: a null or unreadable text gives 0 here, and
    // SchrijfTijd writes 0 back as null.
    if (!field || field->IsNull())
        return 0;
    const QString tekst = field->AsString().trimmed();
    // The form with seconds is tried first, then the short one, so "08:30:00" and "08:30" give the
    // same time.
    QTime tijd = QTime::fromString(tekst, S("hh:mm:ss"));
    if (!tijd.isValid())
        tijd = QTime::fromString(tekst, S("hh:mm"));
    if (!tijd.isValid())
        return 0;
    // 08:30:00 is 30600000 ms after midnight, which divided by the 86400000 ms of a day gives
    // about 0.35417.
    return tijd.msecsSinceStartOfDay() / 86400000.0;
}

QString TijdAlsTekst(TDateTime waarde)
{
    // Only the part after the whole days counts, so a value that also holds a date gives its time
    // of day. Rounding to the millisecond absorbs the inexact fraction: 0.35416667 gives
    // 30600000.288, so 30600000 and "08:30:00". The modulo turns a fraction that rounds up to a
    // full day into 00:00:00 in place of an invalid time.
    const double deel = waarde - std::floor(waarde);
    return QTime::fromMSecsSinceStartOfDay(int(std::llround(deel * 86400000.0)) % 86400000).toString(S("hh:mm:ss"));
}

// The reference from a look-up row: null clears it; a row not found keeps
// the id with empty texts.
void VulReferentie(TReference& ref, const TField* waarde, TDataSet* lookup, const char* idVeld, const char* codeVeld,
                   const char* omschrijvingVeld, const char* zoekVeld = nullptr)
{
    if (!waarde || waarde->IsNull()) {
        ref.Clear();
        return;
    }
    // The column searched can differ from the column that supplies the id: LTD_VAK_FK holds an
    // IV_ID, but the official subject must get the OV_ID of the row found with it.
    const QString zoek = S(zoekVeld ? zoekVeld : idVeld);
    const QVariant value = waarde->Value();
    ref.SetID(waarde->AsInteger());
    ref.SetCode(QString());
    ref.SetDescription(QString());
    if (!lookup || !lookup->Active())
        return;
    TField* zoekField = lookup->FindField(zoek);
    if (!zoekField)
        return;
    // A look-up that already stands on the wanted row is used as it is, which spares a Locate when
    // successive lines share a reference. Otherwise Locate moves the cursor of a dataset that
    // other code shares, so no caller may count on its position afterwards.
    const bool opRij = !lookup->IsEmpty() && zoekField->AsString() == waarde->AsString();
    if (!opRij && !lookup->Locate(zoek, value))
        return;
    // Replaces the id set above by that of the row found; the two differ when the search went
    // through another column.
    if (TField* id = lookup->FindField(S(idVeld)))
        ref.SetID(id->AsInteger());
    if (TField* code = lookup->FindField(S(codeVeld)))
        ref.SetCode(code->AsString());
    if (TField* omschrijving = lookup->FindField(S(omschrijvingVeld)))
        ref.SetDescription(omschrijving->AsString());
}

// Expects the dataset to be in edit or insert state. A negative id means "no reference" and
// becomes null, while an id of 0 is written as 0; SchrijfLijn therefore filters the staff member
// itself before calling.
void SchrijfReferentie(TDataSet& data, const char* veld, const TReference* ref)
{
    TField* field = data.FieldByName(S(veld));
    if (!ref || ref->ID() < 0)
        field->Clear();
    else
        field->SetAsInteger(ref->ID());
}

// Date 0 means "not filled in" and is stored as null, not as the zero day of the calendar.
void SchrijfDatum(TDataSet& data, const char* veld, TDateTime waarde)
{
    TField* field = data.FieldByName(S(veld));
    if (waarde == 0)
        field->Clear();
    else
        field->SetAsDateTime(waarde);
}

// The counterpart of TijdUitTekst: the column holds text, so a fraction of 0.5 is stored as
// "12:00:00".
void SchrijfTijd(TDataSet& data, const char* veld, TDateTime waarde)
{
    TField* field = data.FieldByName(S(veld));
    if (waarde == 0)
        field->Clear();
    else
        field->SetAsString(TijdAlsTekst(waarde));
}

// Turns the Soort number of a catalogue entry into the column class that formats and compares the
// property. "Teller" has number 2 and so becomes a currency column; a number without a case
// becomes an integer column. A new kind needs a case here before the catalogue uses it.
TLVKolomClass KolomSoort(int soort)
{
    switch (soort) {
    case 0:
        return LVKolomClass<TLVRefCodeKolom>();
    case 1:
        return LVKolomClass<TLVRefDescrKolom>();
    case 2:
        return LVKolomClass<TLVCurrencyKolom>();
    case 3:
        return LVKolomClass<TLVCurrencyWithEmptyKolom>();
    case 4:
        return LVKolomClass<TLVStringKolom>();
    case 5:
        return LVKolomClass<TLVCoLesKolom>();
    case 6:
        return LVKolomClass<TLVBoolKolom>();
    default:
        return LVKolomClass<TLVIntegerKolom>();
    }
}

} // namespace

namespace Frmlesverdelingdetails {

// Brings a stored column list up to the present catalogue, in which the one class/group column is
// split in two. "Klas/groep,120" becomes "Groep type,60" followed by "Groep omschrijving,120", so
// the description keeps the user's width and place.
void ConverteerKlasGroep(QStringList& kolommen)
{
    for (int i = 0; i < kolommen.size(); ++i) {
        const QString caption = kolommen.at(i).section(QLatin1Char(','), 0, 0);
        if (caption.compare(S("klas/groep"), Qt::CaseInsensitive) != 0)
            continue;
        // The part from the comma on is carried over as it stands; an item without a width stays
        // without one and gets the default of KolomBreedte later.
        const int komma = kolommen.at(i).indexOf(QLatin1Char(','));
        kolommen[i] = S("Groep omschrijving") + (komma >= 0 ? kolommen.at(i).mid(komma) : QString());
        // Inserting at i pushes the rewritten item one place on. The return that follows ends the
        // loop, so one stored item at most is split.
        kolommen.insert(i, S("Groep type,60"));
        return;
    }
}

// Reads the width behind the first comma: "Teller,64" gives 64, while "Teller" and "Teller,x" both
// give the default 70.
int KolomBreedte(const QString& item)
{
    const int komma = item.indexOf(QLatin1Char(','));
    bool ok = false;
    const int breedte = komma >= 0 ? item.mid(komma + 1, 10).trimmed().toInt(&ok) : 0;
    return ok ? breedte : 70;
}

} // namespace Frmlesverdelingdetails

// ---------------------------------------------------------------------------

TLesverdelingBasisForm::TLesverdelingBasisForm(QWidget* parent, bool beheertCoOpdracht)
    : TQumoDBForm(parent),
      FAlleDetails(std::make_unique<TLesverdelingDetails>()),
      FFilterDetails(std::make_unique<TLesverdelingDetails>()),
      FSortedDetails(std::make_unique<TSortList>()),
      FAlleKolommen(std::make_unique<TLVKolomLijst>()),
      FUserKolommen(std::make_unique<TLVKolomLijst>()),
      FSortKolommen(std::make_unique<TLVKolomLijst>()),
      FFilterList(std::make_unique<TLVKolomLijst>()),
      FReadCoopdrachten(std::make_unique<TIDList>()),
      FBeheertCoOpdracht(beheertCoOpdracht)
{
    SetGroup(S("Roosters"));
    // Tells the user's edits from the program's: ToonDetail lowers it while it fills the editors,
    // so that their change signals do not mark the line as changed.
    FUserIsChanging = true;
    FSavingSimulatie = false;
    FAutoSave = false;
    // These two lists delete their objects. The filtered, sorted, user and sort lists hold
    // pointers to the same lines and columns, so emptying one of those must leave the objects
    // alive.
    FAlleDetails->SetOwnsObjects(true);
    FAlleKolommen->SetOwnsObjects(true);
    FToonDetails = FAlleDetails.get();

    CDSOpmerkingen = CreateClientDataSet(S(cOpmerkingenProvider), S("CDSOpmerkingen"));
    CDSOpmerkingen->SetIDField(S("LVM_ID"));
    // With auto-commit off here and on the lines, posted rows wait for the ApplyUpdates calls in
    // SaveSimulatie, where lines and remarks go out one after the other.
    CDSOpmerkingen->SetAutoCommit(false);
    if (beheertCoOpdracht) {
        CDSCheckExistingPuntenblad = CreateClientDataSet(S(cPuntenbladProvider), S("CDSCheckExistingPuntenblad"));
        CDSCheckExistingPuntenblad->SetIDField(S("LTD_ID"));
    }
    CDSLesVerdeling = CreateClientDataSet(S(cDetailsProvider), S("CDSLesVerdeling"));
    CDSLesVerdeling->SetIDField(S("LTD_ID"));
    CDSLesVerdeling->SetAutoCommit(false);
    CDSLesVerdeling->SetConfirmDelete(false);
    DSLesverdeling = CreateDataSource(CDSLesVerdeling);
    SetMainDataSource(DSLesverdeling);
    SetSaveOnPrint(true);
    // The lambda reads FDM when it is called, not now: the module is made a few lines further on.
    SetRecordDescriptionEvent(CDSLesVerdeling, [this](TDataSet&) { return FDM ? FDM->Title() : QString(); });
    FDM = new TdmLesVerdeling(this);
    // OpenLesverdeling hands the module its dataset of lines, once that dataset has been opened
    // with an LT_ID.
    FDM->SetCDS(nullptr);
}

// Defined here because a unique_ptr member needs the complete type of its object at the point
// where it is destroyed.
TLesverdelingBasisForm::~TLesverdelingBasisForm() = default;

// Must run before BouwKolommen, which finds columns by caption in the list filled here.
void TLesverdelingBasisForm::MaakCatalogus(std::span<const TKolomDef> catalogus)
{
    for (const TKolomDef& def : catalogus)
        FAlleKolommen->Add(KolomSoort(def.Soort), S(def.Caption), S(def.Property), def.Size);
    // The line's own id is for the administrator only.
    const auto connection = FindConnection();
    if (connection && connection->GetUID() == 0)
        FAlleKolommen->Add<TLVIntegerKolom>(S("ID"), S("ID"), 10);
}

void TLesverdelingBasisForm::MaakGrid(QWidget* parent)
{
    GDetails = new TQumoDrawGrid(parent);
    GDetails->setObjectName(S("GDetails"));
    // The tick-box column 0 is an ordinary column to the grid; TekenCel and the mouse handlers
    // give it its special role. User columns therefore start at grid column 1.
    GDetails->SetFixedCols(0);
    GDetails->SetFixedRows(1);
    GDetails->SetDefaultColWidth(64);
    GDetails->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, bool) {
        TekenCel(p, col, row, rect);
    };
    GDetails->OnMouseDown = [this](Qt::MouseButton button, Qt::MouseButtons, const QPoint& pos) {
        RunUserAction([&] { MouseDown(button, pos); });
    };
    GDetails->OnMouseMove = [this](Qt::MouseButton, Qt::MouseButtons buttons, const QPoint& pos) {
        RunUserAction([&] { MouseMove(buttons, pos); });
    };
    GDetails->OnMouseUp = [this](Qt::MouseButton button, Qt::MouseButtons, const QPoint& pos) {
        RunUserAction([&] { MouseUp(button, pos); });
    };
    // Runs on each change of the current cell, also on one caused by the program through MoveTo.
    connect(GDetails->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex&) {
                RunUserAction([this] {
                    // The line added last takes its place by filter and
                    // sort on the next cell change (in the hour view: once
                    // another row is selected).
                    TLesVerdelingDetail* huidig = CurrentDetail();
                    if (FNewDetail && (!FNieuweLijnTotAndereRij || huidig != FNewDetail)) {
                        // Reset before the lines are arranged again: SelectDetail below moves the
                        // current cell, which can bring control back into this handler, and it
                        // must then find no new line left to place.
                        FNewDetail = nullptr;
                        FilterDetails();
                        DoSortDetails();
                        GDetails->InvalidateGrid();
                        // The same line can stand on another row after sorting, so it is looked up
                        // again by pointer. If the filter has removed it, the current cell stays
                        // where it is.
                        if (huidig)
                            SelectDetail(huidig);
                    }
                    ToonDetail();
                });
            });
}

void TLesverdelingBasisForm::MaakSorteerMenu(QMenu* menu)
{
    QMenu* sortering = menu->addMenu(S("Sortering"));
    sortering->setObjectName(S("PMSortering"));
    // Each item fixes a direction and whether the column joins the present keys or replaces them.
    // The column itself is the one MouseDown recorded last.
    const auto sorteerActie = [this, sortering](const char* naam, const char* caption, std::function<void()> handler) {
        auto* a = sortering->addAction(S(caption));
        a->setObjectName(S(naam));
        connect(a, &QAction::triggered, this, Guarded(std::move(handler)));
    };
    sorteerActie("ASortOpgaand", "Opgaand", [this] { SorteerMenu(TSorteerRichting::srOpgaand, false); });
    sorteerActie("ASortNeergaand", "Neergaand", [this] { SorteerMenu(TSorteerRichting::srNeergaand, false); });
    sorteerActie("ASortOpgaandToevoegen", "Opgaand toevoegen",
                 [this] { SorteerMenu(TSorteerRichting::srOpgaand, true); });
    sorteerActie("ASortNeergaandToevoegen", "Neergaand toevoegen",
                 [this] { SorteerMenu(TSorteerRichting::srNeergaand, true); });
    // Sorts once more with an empty key list; the ReverseSort flag of the columns is left as it
    // was.
    sorteerActie("ASortVerwijderen", "Verwijderen", [this] {
        FSortKolommen->Clear();
        DoSortDetails();
        GDetails->InvalidateGrid();
    });
    GDetails->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu belongs to the caller and is opened at the click, translated to screen coordinates
    // as popup expects.
    connect(GDetails, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& pos) { menu->popup(GDetails->mapToGlobal(pos)); });
}

void TLesverdelingBasisForm::MaakOpmerking(QWidget* page)
{
    auto* opmerking = new QVBoxLayout(page);
    MOpmerking = new QPlainTextEdit(page);
    MOpmerking->setObjectName(S("MOpmerking"));
    opmerking->addWidget(MOpmerking);
    // The remark goes to the current line as it is typed.
    connect(MOpmerking, &QPlainTextEdit::textChanged, this, [this] {
        // Two guards keep a mere display from counting as an edit: the flag ToonDetail lowers
        // while it fills this editor, and the comparison with the text the line already has.
        TLesVerdelingDetail* line = FUserIsChanging ? CurrentDetail() : nullptr;
        if (!line || line->Opmerking() == MOpmerking->toPlainText())
            return;
        line->SetOpmerking(MOpmerking->toPlainText());
        line->SetChanged(true);
        InvalidateRow();
        UpdateActions();
    });
}

TQumoLookupEdit* TLesverdelingBasisForm::FilterLookup(QWidget* parent, const char* naam, TQumoClientDataSet* data,
                                                      const char* id, const char* display, TLVFilterReference* filter)
{
    // With a filter given, a change of choice goes through LookupFilter at once. The handler keeps
    // the bare pointer, so the filter object must live as long as the editor. Without a filter the
    // editor gets no handler here.
    auto* edit = Named<TQumoLookupEdit>(S(naam), parent);
    edit->SetLookupDataSet(data, S(id), S(display));
    if (filter)
        edit->OnChange = [this, edit, filter] { LookupFilter(edit, filter); };
    return edit;
}

void TLesverdelingBasisForm::LeesKolomInstellingen(TCustomIniFile& ini, const QString& section,
                                                   const QStringList& defaultKolommen,
                                                   const QStringList& defaultSortering, QStringList& kolommen,
                                                   QStringList& sortering)
{
    // Two ini sections belong to one screen: for the section "X" these are "X.Kolommen" and
    // "X.Sortering".
    const QString kolommenSectie = section + S(".Kolommen");
    TStringList lijst;
    Iniutils::IniListLoad(ini, kolommenSectie, lijst);
    FCheckSize = ini.ReadInteger(kolommenSectie, S("CheckSize"), 30);
    kolommen.clear();
    for (int i = 0; i < lijst.Count(); ++i)
        kolommen << lijst.Strings(i);
    // A stored list without items counts as never stored, so the user gets the default columns.
    // The conversion of the old caption is applied to stored lists, as the defaults are expected
    // to use present captions.
    if (kolommen.isEmpty())
        kolommen = defaultKolommen;
    else
        Frmlesverdelingdetails::ConverteerKlasGroep(kolommen);
    TStringList sorteerLijst;
    Iniutils::IniListLoad(ini, section + S(".Sortering"), sorteerLijst);
    sortering.clear();
    for (int i = 0; i < sorteerLijst.Count(); ++i)
        sortering << sorteerLijst.Strings(i);
    // The same rule for the sort keys: after the user has removed all of them, the next reading
    // brings the default sorting back.
    if (sortering.isEmpty())
        sortering = defaultSortering;
}

void TLesverdelingBasisForm::SchrijfKolomInstellingen(TCustomIniFile& ini, const QString& section)
{
    TStringList kolommen;
    // User column i stands at grid column i + 1, behind the tick boxes. "Teller" at 64 pixels is
    // written as "Teller,64", the form that KolomBreedte reads.
    for (int i = 0; i < FUserKolommen->Count(); ++i)
        kolommen.Add(Sysutils::Format(S("%s,%d"), {FUserKolommen->Kolom(i)->Caption(), GDetails->ColWidths(i + 1)}));
    const QString kolommenSectie = section + S(".Kolommen");
    Iniutils::IniListSave(ini, kolommenSectie, kolommen);
    // The tick-box column has no caption in the list, so its width gets a key of its own in the
    // same section.
    ini.WriteInteger(kolommenSectie, S("CheckSize"), GDetails->ColWidths(0));
    TStringList sortering;
    // The captions are stored in key order without their direction; BouwKolommen starts each key
    // ascending.
    for (int i = 0; i < FSortKolommen->Count(); ++i)
        sortering.Add(FSortKolommen->Kolom(i)->Caption());
    Iniutils::IniListSave(ini, section + S(".Sortering"), sortering);
}

// Leaves exactly one "naam=waarde" entry: earlier ones go, whatever the case of their name, and
// the new one comes at the end. Params "a=1" and "A=2" with a new a of 3 become just "a=3".
void TLesverdelingBasisForm::ZetParam(QStringList& params, const QString& naam, const QString& waarde)
{
    // Backwards, because removing an entry shifts the ones behind it.
    for (int i = params.size() - 1; i >= 0; --i)
        if (params.at(i).section(QLatin1Char('='), 0, 0).compare(naam, Qt::CaseInsensitive) == 0)
            params.removeAt(i);
    params << naam + QLatin1Char('=') + waarde;
}

// Takes the ids and the school year from the master into the module and the form. The two callers
// differ in the school year: as parameters it becomes a fixed working date, as a browser it is
// kept as text, from which GetWerkDatum derives the date.
void TLesverdelingBasisForm::TakeMaster(TDataSource* master, bool alsParams)
{
    // Gives null when no source in reach has the field, or when its dataset is closed or empty, so
    // that the code below can fall back to -1.
    const auto veld = [this, master](const char* naam) -> TField* {
        TDataSource* bron = FindDataSourceWithField(master, S(naam));
        TDataSet* data = bron ? bron->DataSet() : nullptr;
        return data && data->Active() && !data->IsEmpty() ? data->FieldByName(S(naam)) : nullptr;
    };
    TField* ltID = veld("LT_ID");
    FDM->SetLTID(ltID ? ltID->AsInteger() : -1);
    TField* isID = veld("IS_ID");
    int instelling = isID ? isID->AsInteger() : -1;
    // Else the list of simulations names its institution as its parameter.
    if (auto* cds = !isID && master ? dynamic_cast<TQumoClientDataSet*>(master->DataSet()) : nullptr)
        if (TParam* p = cds->FindParam(S("IS_ID")))
            instelling = p->AsInteger();
    FDM->SetISID(instelling);
    TField* schooljaar = veld("LT_SCHOOLJAAR");
    if (alsParams) {
        FHeeftSchooljaar = false;
        FSchooljaar.clear();
        bool ok = false;
        // The first four characters are read as the year in which the school year starts: a text
        // beginning with "2023" gives 1 September 2023. Without a readable year the date stays
        // invalid and GetWerkDatum looks further.
        const int jaar = schooljaar ? schooljaar->AsString().left(4).toInt(&ok) : 0;
        FWerkdatum = ok ? QDate(jaar, 9, 1) : QDate();
    } else {
        FHeeftSchooljaar = schooljaar != nullptr;
        FSchooljaar = schooljaar ? schooljaar->AsString() : QString();
        FWerkdatum = QDate();
    }
}

void TLesverdelingBasisForm::SetMasterParams(TDataSource* master)
{
    // The ids must be in the module first: OpenLesverdeling asks it for LTID() and opens the
    // look-ups and the lines with that.
    TakeMaster(master, true);
    FDM->InitDataModule(DMQumo());
    OpenLesverdeling();
}

void TLesverdelingBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master there is no LT_ID to open with, so nothing is read again.
    if (!master)
        return;
    TakeMaster(master, false);
    FDM->InitDataModule(DMQumo());
    OpenLesverdeling();
}

QDate TLesverdelingBasisForm::GetWerkDatum() const
{
    // The order of preference is the school year of the master, then the date set by TakeMaster,
    // then the working date of the preferences. A school year whose first four characters are not
    // a number falls through to the next choice.
    if (FHeeftSchooljaar) {
        bool ok = false;
        const int jaar = FSchooljaar.left(4).toInt(&ok);
        if (ok)
            return QDate(jaar, 9, 1);
    }
    if (FWerkdatum.isValid())
        return FWerkdatum;
    return Adminprefs::WerkDatum().date();
}

void TLesverdelingBasisForm::OpenLesverdeling()
{
    const int ltID = FDM->LTID();
    FDM->OpenLookups(ltID);
    // The list can hold a null, as the second dataset exists when the form manages co-assignments.
    // The parameter is set between Close and Open, so that the rows fetched belong to this
    // simulation.
    for (TQumoClientDataSet* data : {CDSOpmerkingen, CDSCheckExistingPuntenblad, CDSLesVerdeling}) {
        if (!data)
            continue;
        data->Close();
        data->ParamByName(S("LT_ID"))->SetAsInteger(ltID);
        data->Open();
    }
    // Needed at the first opening; later ones find the dataset already in place.
    if (!FDM->CDSLesVerdeling())
        FDM->SetCDS(CDSLesVerdeling);
    CDSLesVerdeling->SetDisplayLabels({{"LTD_UREN", "Teller"}, {"LTD_NOEMER", "Noemer"},
                                       {"LTD_URENEXTRA", "Niet getelde uren"}, {"LTD_URENPLAGE", "Plage uren"}});
    FDM->GetLesVerdelingData();
    LesverdelingGeopend();
    // Without a connection the datasets have nothing behind them, and the lines are not read.
    if (FDM->CDSSelectInstelling()->GetConnection()) {
        ReadLesverderling();
        // Row 1 holds the first line. ToonDetail is called outright, because moving to a cell that
        // is already current gives no change signal and would leave the editors on the old
        // content.
        if (FSortedDetails->Count() > 0) {
            GDetails->MoveTo(0, 1);
            ToonDetail();
        }
    }
    UpdateActions();
}

void TLesverdelingBasisForm::ReadLesverderling()
{
    Qumostatus::PushCursor(Qt::WaitCursor);
    Qumostatus::PushStatus(S("Inlezen lesverdeling..."));
    // Restores status text and cursor in reverse order at each way out, also when reading raises
    // an error.
    struct TTerug
    {
        ~TTerug()
        {
            Qumostatus::PopStatus();
            Qumostatus::PopCursor();
        }
    } terug;

    // The borrowing lists and the pointer to the new line are emptied before FAlleDetails deletes
    // its lines, so that none of them points to a deleted line in between.
    FSelection.clear();
    FSortedDetails->Clear();
    FFilterDetails->Clear();
    FNewDetail = nullptr;
    FAlleDetails->Clear();
    FAantalDeletes = 0;
    FDM->GetLesVerdelingData();
    FReadCoopdrachten->Clear();
    FCoopdrachten.clear();
    // Sorting on the line id fixes the order in which the lines come into FAlleDetails, before any
    // sort key of the user.
    CDSLesVerdeling->Sort(S("LTD_ID"));
    if (CDSCheckExistingPuntenblad)
        CDSCheckExistingPuntenblad->Sort(S("LTD_ID"));
    CDSOpmerkingen->Sort(S("LVM_LESVERDELINGDETAIL_FK"));
    // VulLijn collects the ids here, so that the user gets one message for the whole reading and
    // not one per line.
    FFouteUrenLijnen.clear();
    for (CDSLesVerdeling->First(); !CDSLesVerdeling->Eof(); CDSLesVerdeling->Next()) {
        const int id = CDSLesVerdeling->FieldByName(S("LTD_ID"))->AsInteger();
        // The result is not looked at: a line without a remark is normal. VulLijn compares the id
        // of the row the dataset stands on with that of the line before it uses anything from it.
        CDSOpmerkingen->Locate(S("LVM_LESVERDELINGDETAIL_FK"), id);
        if (CDSCheckExistingPuntenblad)
            CDSCheckExistingPuntenblad->Locate(S("LTD_ID"), id);
        TLesVerdelingDetail* line = FAlleDetails->Add();
        VulLijn(*line);
    }
    if (!FFouteUrenLijnen.isEmpty())
        Qumodlg::QumoMessage(S("De som van uren plage en uren extra is groter dan uren teller bij de lijnen met ID ")
                             + FFouteUrenLijnen.join(S(", ")) + S(". Deze lijnen worden getoond met hun bewaarde uren."));
    ApplyReadOnly();
    // A second pass, because the line a co-assignment points to may be read after the one that
    // refers to it. Until here just its id was kept, next to the line.
    for (const auto& [hoofdID, line] : std::as_const(FCoopdrachten))
        line->SetCoOpdracht(FAlleDetails->FindID(hoofdID));
    FCoopdrachten.clear();
    FToonDetails = FAlleDetails.get();
    FilterDetails();
    DoSortDetails();
    GDetails->InvalidateGrid();
    // Importing changes the lines, so a locked simulation switches these buttons off.
    for (QPushButton* knop : std::as_const(FImportKnoppen))
        knop->setEnabled(!Versleuteld());
}

// Copies the current row of the lines into the object. The remark and puntenblad datasets must
// already have been moved towards this line by the caller; the look-ups are positioned here.
void TLesverdelingBasisForm::VulLijn(TLesVerdelingDetail& line)
{
    TDataSet& d = *CDSLesVerdeling;
    const auto veld = [&d](const char* naam) { return d.FieldByName(S(naam)); };
    line.SetCoLeerkracht((veld("LTD_FLAGS")->AsInteger() & cCoLeerkrachtBit) != 0);
    line.SetID(veld("LTD_ID")->AsInteger());
    line.SetUrenNoemer(veld("LTD_NOEMER")->AsCurrency());
    // The numerator first: the extra and plage hours are part of it.
    const Currency teller = veld("LTD_UREN")->AsCurrency();
    const Currency extra = veld("LTD_URENEXTRA")->AsCurrency();
    const Currency plage = veld("LTD_URENPLAGE")->AsCurrency();
    // Stored hours that contradict each other are kept as they are: with 2 hours, 1.5 extra and 1
    // plage the test 2 < 2.5 holds, so the three values are set in one call and the id is
    // reported. The normal path goes through the separate setters.
    if (FOpgeslagenUrenTonen && teller < extra + plage) {
        line.SetOpgeslagenUren(teller, extra, plage);
        FFouteUrenLijnen << QString::number(line.ID());
    } else {
        line.SetUrenTeller(teller);
        line.SetUrenExtra(extra);
        line.SetUrenPlage(plage);
    }
    line.SetTotUur(TijdUitTekst(veld("LTD_TOTUUR")));
    line.SetVanDatum(veld("LTD_VAN")->AsDateTime());
    line.SetVanUur(TijdUitTekst(veld("LTD_VANUUR")));
    line.SetTotDatum(veld("LTD_TOT")->AsDateTime());
    line.SetLesdag(veld("LTD_DAG")->AsInteger());
    // The id is compared because the dataset may stand on the row of another line when Locate
    // found none.
    line.SetPuntenbladExist(CDSCheckExistingPuntenblad && !CDSCheckExistingPuntenblad->IsEmpty()
                            && CDSCheckExistingPuntenblad->FieldByName(S("LTD_ID"))->AsInteger() == line.ID()
                            && CDSCheckExistingPuntenblad->FieldByName(S("PUNTENBLADEXISTS"))->AsInteger() == 1);
    const bool heeftOpmerking = !CDSOpmerkingen->IsEmpty()
                                && CDSOpmerkingen->FieldByName(S("LVM_LESVERDELINGDETAIL_FK"))->AsInteger() == line.ID();
    line.SetOpmerking(heeftOpmerking ? CDSOpmerkingen->FieldByName(S("LVM_MEMO"))->AsString() : QString());

    VulReferentie(*line.Onderwijsvorm(), veld("LTD_ONDERWIJSVORM_FKP"), FDM->CDSSelectOnderwijsvorm(), "P_ID", "P_Code",
                  "P_Omschrijving");
    VulReferentie(*line.Instelling(), veld("LTD_INSTELLING_FK"), FDM->CDSSelectInstelling(), "IS_ID", "IS_Code",
                  "IS_NaamGebruiker");
    VulReferentie(*line.Leerjaar(), veld("LTD_LEERJAAR_FKP"), FDM->CDSSelectLeerjaar(), "P_ID", "P_Code",
                  "P_Omschrijving");
    VulReferentie(*line.Lokaal(), veld("LTD_LOKAAL_FK"), FDM->CDSLookupLokaal(), "LK_ID", "LK_Code", "LK_Omschrijving");
    VulReferentie(*line.LLLesuur(), veld("LTD_SOORTUUR_FKP"), FDM->CDSSelectSoortUur(), "P_ID", "P_Code",
                  "P_Omschrijving");
    VulReferentie(*line.Graad(), veld("LTD_GRAAD_FKP"), FDM->CDSSelectGraad(), "P_ID", "P_Code", "P_Omschrijving");
    // The status is stored as its code.
    {
        TField* toestand = veld("LTD_ADMTOESTAND");
        TQumoClientDataSet* statussen = FDM->CDSSelectAdmToestand();
        line.AdmToestand()->Clear();
        // The column stores the number of the code and not a P_ID, so the row is found by that
        // number as text. When it is missing the status stays empty, as it was cleared just
        // before.
        if (!toestand->IsNull() && statussen->Active()
            && statussen->Locate(S("P_CODE"), QString::number(toestand->AsInteger()))) {
            line.AdmToestand()->SetID(statussen->FieldByName(S("P_ID"))->AsInteger());
            line.AdmToestand()->SetCode(statussen->FieldByName(S("P_CODE"))->AsString());
            line.AdmToestand()->SetDescription(statussen->FieldByName(S("P_OMSCHRIJVING"))->AsString());
        }
    }
    VulReferentie(*line.Titularis(), veld("LTD_TITULARIS_FK"), FDM->CDSLookupPersoneel(), "PS_ID", "PS_Code",
                  "PS_Description");
    // No staff member is kept as null (older rows as 0).
    if (veld("LTD_PERSONEEL_FK")->IsNull() || veld("LTD_PERSONEEL_FK")->AsInteger() == 0)
        line.PersoneelsLid()->Clear();
    else
        VulReferentie(*line.PersoneelsLid(), veld("LTD_PERSONEEL_FK"), FDM->CDSLookupPersoneel(), "PS_ID", "PS_Code",
                      "PS_Description");
    // Both subjects come from the one stored key: the organised subject by its own id, the
    // official one through the same row.
    VulReferentie(*line.IngVak(), veld("LTD_VAK_FK"), FDM->CDSLookupVak(), "IV_ID", "IV_Code", "IV_NAAMGEBRUIKER");
    VulReferentie(*line.OffVak(), veld("LTD_VAK_FK"), FDM->CDSLookupVak(), "OV_ID", "OV_CODE", "OV_Omschrijving",
                  "IV_ID");
    // For an unknown key VulReferentie keeps the value it searched with. That is an IV_ID and
    // would pass here for the id of an official subject, so the reference is emptied.
    if (veld("LTD_VAK_FK")->IsNull() || !FDM->CDSLookupVak()->Locate(S("IV_ID"), veld("LTD_VAK_FK")->Value()))
        line.OffVak()->Clear();
    VulReferentie(*line.Rubricering(), veld("LTD_RUBRICERING_FKP"), FDM->CDSSelectRubricering(), "P_ID", "P_Code",
                  "P_Omschrijving");
    VulReferentie(*line.Vestigingsplaats(), veld("LTD_VESTIGINGSPLAATS_FK"), FDM->CDSLookupVestigingsPlaats(), "VP_ID",
                  "VP_Code", "VP_Naam");
    // The object of the other line may not exist yet; ReadLesverderling links the two when all
    // lines are in.
    if (!veld("LTD_COOPDRACHT_FK")->IsNull()) {
        FReadCoopdrachten->Add(veld("LTD_COOPDRACHT_FK")->AsInteger());
        FCoopdrachten.append({veld("LTD_COOPDRACHT_FK")->AsInteger(), &line});
    }
    // -1 means "no group", and the classes and institutions are filled for a group id above 0.
    line.SetGroepID(veld("LTD_GROEP_FK")->IsNull() ? -1 : veld("LTD_GROEP_FK")->AsInteger());
    line.SetGroepOmschrijving(veld("LTD_GROEPNAAM")->AsString());
    line.SetGroepType(static_cast<TMijnGroepType>(veld("LTD_GROEPTYPE")->AsInteger()));
    line.Klassen()->Clear();
    line.Instellingen()->Clear();
    if (line.GroepID() > 0)
        FDM->AddKlasFrom(line.GroepType(), line.GroepID(), *line.Klassen(), *line.Instellingen());
    // Comes last, so that a line fresh from the dataset counts as unchanged whatever the filling
    // did to the flag.
    line.SetChanged(false);
}

// Writes one line to the client dataset, followed by its remark. Sending the rows to the server is
// left to SaveSimulatie. Where BewaakLijnen has set its guards, FSavingSimulatie must be up or the
// Edit and Append below are aborted.
void TLesverdelingBasisForm::SchrijfLijn(TLesVerdelingDetail& line)
{
    TQumoClientDataSet& d = *CDSLesVerdeling;
    int flags = 0;
    if (line.ID() > 0) {
        // A Locate is spared when the dataset already stands on the row. A row that has gone
        // raises an error before the dataset enters edit state, so there is nothing to cancel
        // then.
        if (d.IsEmpty() || d.FieldByName(S("LTD_ID"))->AsInteger() != line.ID()) {
            if (!d.Locate(S("LTD_ID"), line.ID()))
                Qumoutils::RaiseClientError(S(cNietGevonden), {line.ID()});
        }
        // Read before the edit, so that the other bits of the column can be written back
        // unchanged.
        flags = d.FieldByName(S("LTD_FLAGS"))->AsInteger();
        d.Edit();
    } else {
        d.Append();
        d.FieldByName(S("LTD_LESVERDELING_FK"))->SetAsInteger(FDM->LTID());
    }
    try {
        const auto veld = [&d](const char* naam) { return d.FieldByName(S(naam)); };
        // Days run from 1 to 7; a value outside that range means "no day" and becomes null.
        if (line.Lesdag() >= 1 && line.Lesdag() <= 7)
            veld("LTD_DAG")->SetAsInteger(line.Lesdag());
        else
            veld("LTD_DAG")->Clear();
        // The hour view keeps the stored bits; a new row starts with none.
        if (FBeheertCoOpdracht)
            veld("LTD_FLAGS")->SetAsInteger(line.CoLeerkracht() ? (flags | cCoLeerkrachtBit)
                                                                : (flags & ~cCoLeerkrachtBit));
        else
            veld("LTD_FLAGS")->SetAsInteger(flags);
        SchrijfReferentie(d, "LTD_GRAAD_FKP", line.Graad());
        SchrijfReferentie(d, "LTD_LEERJAAR_FKP", line.Leerjaar());
        SchrijfReferentie(d, "LTD_LOKAAL_FK", line.Lokaal());
        SchrijfReferentie(d, "LTD_ONDERWIJSVORM_FKP", line.Onderwijsvorm());
        SchrijfReferentie(d, "LTD_SOORTUUR_FKP", line.LLLesuur());
        SchrijfReferentie(d, "LTD_RUBRICERING_FKP", line.Rubricering());
        SchrijfReferentie(d, "LTD_TITULARIS_FK", line.Titularis());
        SchrijfReferentie(d, "LTD_INSTELLING_FK", line.Instelling());
        SchrijfReferentie(d, "LTD_VESTIGINGSPLAATS_FK", line.Vestigingsplaats());
        SchrijfReferentie(d, "LTD_VAK_FK", line.IngVak());
        // The staff column points to a staff member: none is null.
        SchrijfReferentie(d, "LTD_PERSONEEL_FK", line.PersoneelsLid()->ID() > 0 ? line.PersoneelsLid() : nullptr);
        // The official subject the table requires follows from the
        // organised subject.
        int offVak = line.OffVak()->ID();
        // The id read earlier serves as fallback when the organised subject is not in the look-up.
        // If neither gives an id above 0, the column is left as it stands.
        if (line.IngVak()->ID() > 0 && FDM->CDSLookupVak()->Locate(S("IV_ID"), line.IngVak()->ID()))
            offVak = FDM->CDSLookupVak()->FieldByName(S("OV_ID"))->AsInteger();
        if (offVak > 0)
            veld("LTD_OFFICIEELVAK_FK")->SetAsInteger(offVak);
        if (FBeheertCoOpdracht) {
            // Takes the id the other line has at this moment; a new line gets the id of its row
            // once its own SchrijfLijn has posted.
            if (line.CoOpdracht())
                veld("LTD_COOPDRACHT_FK")->SetAsInteger(line.CoOpdracht()->ID());
            else
                veld("LTD_COOPDRACHT_FK")->Clear();
            // Extra and plage hours are edited where co-assignments are managed. In the other view
            // an existing row keeps both values, as that branch writes them for new rows.
            veld("LTD_URENEXTRA")->SetAsCurrency(line.UrenExtra());
            veld("LTD_URENPLAGE")->SetAsCurrency(line.UrenPlage());
        } else if (line.ID() < 1) {
            // The required columns of a new row: no extra or plage hours.
            veld("LTD_URENEXTRA")->SetAsCurrency(0);
            veld("LTD_URENPLAGE")->SetAsCurrency(0);
        }
        veld("LTD_UREN")->SetAsCurrency(line.UrenTeller());
        // The column is required: no denominator is 0, read back as 0.
        veld("LTD_NOEMER")->SetAsCurrency(line.UrenNoemer());
        SchrijfDatum(d, "LTD_VAN", line.VanDatum());
        SchrijfDatum(d, "LTD_TOT", line.TotDatum());
        SchrijfTijd(d, "LTD_VANUUR", line.VanUur());
        SchrijfTijd(d, "LTD_TOTUUR", line.TotUur());
        bool ok = false;
        // Stores the number of the code, as VulLijn expects it back. A status whose code is not a
        // number of 0 or more is written as null.
        const int code = line.AdmToestand()->Code().trimmed().toInt(&ok);
        if (line.AdmToestand()->ID() > 0 && ok && code >= 0)
            veld("LTD_ADMTOESTAND")->SetAsInteger(code);
        else
            veld("LTD_ADMTOESTAND")->Clear();
        // Id, type and name of the group are written or cleared together, so that no row keeps the
        // name of a group it no longer points to.
        if (line.GroepID() > 0) {
            veld("LTD_GROEP_FK")->SetAsInteger(line.GroepID());
            veld("LTD_GROEPTYPE")->SetAsInteger(int(line.GroepType()));
            veld("LTD_GROEPNAAM")->SetAsString(line.GroepOmschrijving());
        } else {
            veld("LTD_GROEP_FK")->Clear();
            veld("LTD_GROEPTYPE")->Clear();
            veld("LTD_GROEPNAAM")->Clear();
        }
        d.Post();
    } catch (...) {
        // Takes the dataset out of edit state, so that a following save can start cleanly. The
        // error goes on to the caller, and the line stays marked as changed because the end of the
        // method is not reached.
        d.Cancel();
        throw;
    }
    // After Post the row has its id, which replaces the temporary one of AddDetail. The remark
    // below refers to the line by it, so this has to come first.
    if (line.ID() < 1)
        line.SetID(d.FieldByName(S("LTD_ID"))->AsInteger());

    TQumoClientDataSet& o = *CDSOpmerkingen;
    const bool heeftRij = o.Locate(S("LVM_LESVERDELINGDETAIL_FK"), line.ID());
    if (!line.Opmerking().isEmpty()) {
        if (heeftRij) {
            // A remark that is the same is left alone, which keeps an unneeded update out of the
            // changes to apply.
            if (o.FieldByName(S("LVM_MEMO"))->AsString() != line.Opmerking()) {
                o.Edit();
                o.FieldByName(S("LVM_MEMO"))->SetAsString(line.Opmerking());
                o.Post();
            }
        } else {
            o.Append();
            o.FieldByName(S("LVM_MEMO"))->SetAsString(line.Opmerking());
            o.FieldByName(S("LVM_LESVERDELINGDETAIL_FK"))->SetAsInteger(line.ID());
            o.Post();
        }
    } else if (heeftRij) {
        // An emptied remark removes its row; no row with an empty memo is kept.
        o.Delete();
    }
    line.SetChanged(false);
}

void TLesverdelingBasisForm::SaveSimulatie()
{
    // Lets the writes through the guards of BewaakLijnen, which stop any edit, insert or delete
    // while this is down. The small struct lowers it again, also when a write raises an error.
    FSavingSimulatie = true;
    struct TKlaar
    {
        bool& Vlag;
        ~TKlaar() { Vlag = false; }
    } klaar{FSavingSimulatie};
    for (int i = 0; i < FAlleDetails->Count(); ++i) {
        TLesVerdelingDetail* line = FAlleDetails->Details(i);
        // New lines are written even when their flag is down, since they have no row yet.
        if (line->ID() < 1 || line->Changed())
            SchrijfLijn(*line);
    }
    // The lines go first, because the remark rows refer to them by LTD_ID.
    CDSLesVerdeling->ApplyUpdates(0);
    CDSOpmerkingen->ApplyUpdates(0);
    if (FDM->CDSLesVerdelingGroepen()->Active())
        FDM->CDSLesVerdelingGroepen()->ApplyUpdates(0);
    // Reached when the updates went through without an error; until then the deletions keep
    // counting as unsaved.
    FAantalDeletes = 0;
    GDetails->InvalidateGrid();
}

bool TLesverdelingBasisForm::MaybeSave(bool vragen)
{
    // Deleted lines are no longer in the list, so their number is kept apart: three changed lines
    // and one deletion ask about 4 records.
    int aantal = FAantalDeletes;
    for (int i = 0; i < FAlleDetails->Count(); ++i)
        if (FAlleDetails->Details(i)->Changed())
            ++aantal;
    if (aantal <= 0)
        return false;
    // The question is skipped when automatic saving is on or the caller wants none. The result is
    // true just when something was saved, so false covers both "nothing to save" and the answer
    // no.
    if (FAutoSave || !vragen
        || Qumodlg::MessageDlg(Sysutils::Format(S(cVraagBewaren), {aantal}), mtConfirmation, {mbYes, mbNo})
               == mrYes) {
        SaveSimulatie();
        UpdateActions();
        return true;
    }
    return false;
}

TCloseQueryResult TLesverdelingBasisForm::CloseQuery()
{
    // Closing is never refused: what is not saved now is dropped.
    RunUserAction([this] { MaybeSave(true); });
    return TCloseQueryResult::cqDiscard;
}

void TLesverdelingBasisForm::DeleteDetail(TLesVerdelingDetail* line)
{
    if (!line)
        return;
    if (Versleuteld())
        Qumoutils::RaiseClientError(S(cVergrendeld));
    // A line without a row in the dataset needs no delete there and does not count as a deletion
    // to save.
    if (line->ID() > 0 && CDSLesVerdeling->Locate(S("LTD_ID"), line->ID())) {
        // Without this the BeforeDelete guard would take the call for one by the user and abort
        // it.
        FSavingSimulatie = true;
        struct TKlaar
        {
            bool& Vlag;
            ~TKlaar() { Vlag = false; }
        } klaar{FSavingSimulatie};
        CDSLesVerdeling->Delete();
        ++FAantalDeletes;
    }
    // Other lines may point to this one as their co-assignment; the link has to go before the
    // object does.
    for (int i = 0; i < FAlleDetails->Count(); ++i)
        if (FAlleDetails->Details(i)->CoOpdracht() == line)
            FAlleDetails->Details(i)->SetCoOpdracht(nullptr);
    FSelection.removeAll(line);
    FFilterDetails->Delete(line);
    if (FNewDetail == line)
        FNewDetail = nullptr;
    // The sorted list holds the pointer too and is emptied before the delete; DoSortDetails fills
    // it again from the lines that remain.
    FSortedDetails->Clear();
    FAlleDetails->Delete(line);
    FilterDetails();
    DoSortDetails();
    ApplyReadOnly();
    GDetails->InvalidateGrid();
    // Another line may now stand on the current row, and the editors must show that one.
    ToonDetail();
    UpdateActions();
}

TLesVerdelingDetail* TLesverdelingBasisForm::AddDetail()
{
    if (Versleuteld())
        Qumoutils::RaiseClientError(S(cVergrendeld));
    TLesVerdelingDetail* line = FAlleDetails->Add();
    // Counting down gives each unsaved line a number of its own. Ids below 1 are what
    // SaveSimulatie and SchrijfLijn take for lines without a row.
    line->SetID(--FNieuwID);
    line->SetChanged(true);
    // As long as this points to the line, it keeps its place without being tested by the filter;
    // the cell-change handler in MaakGrid ends that.
    FNewDetail = line;
    // With a filter on, the shown list is a separate one, so the line is added there as well or
    // the user would not see it.
    if (FToonDetails != FAlleDetails.get())
        FFilterDetails->AddDetail(line);
    DoSortDetails();
    ApplyReadOnly();
    GDetails->InvalidateGrid();
    UpdateActions();
    return line;
}

bool TLesverdelingBasisForm::Versleuteld() const
{
    // Without a module the form counts as not locked, which covers the time before the constructor
    // has made it.
    return FDM && FDM->Versleuteld();
}

void TLesverdelingBasisForm::ApplyReadOnly()
{
    // With no line shown there is nothing to edit, so the editors are off then too. Call this
    // again after each change of the lock or of the shown list.
    const bool alleenLezen = Versleuteld() || FToonDetails->Count() == 0;
    SetReadOnly(TSOpdracht, alleenLezen);
    SetReadOnly(TSOpmerking, alleenLezen);
}

void TLesverdelingBasisForm::SetReadOnly(QWidget* container, bool readOnly)
{
    if (!container)
        return;
    // Takes the direct children and calls itself for their children, so each widget below the
    // container is handled once.
    for (QWidget* child : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            // Disabled editors keep the colours of enabled ones.
            QPalette palette = edit->palette();
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::WindowText})
                palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
            edit->setPalette(palette);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(child)) {
            QPalette palette = text->palette();
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
                palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
            text->setPalette(palette);
        }
        // Enabling reaches the whole tree: a control that must stay off for a reason of its own
        // has to be switched off again after this.
        child->setEnabled(!readOnly);
        SetReadOnly(child, readOnly);
    }
}

void TLesverdelingBasisForm::UpdateActions()
{
    bool gewijzigd = false;
    // Stops at the first changed line, as one is enough.
    for (int i = 0; i < FAlleDetails->Count() && !gewijzigd; ++i)
        gewijzigd = FAlleDetails->Details(i)->Changed();
    // Deletions alone also allow saving, but not in a locked simulation.
    if (ABewaren)
        ABewaren->setEnabled(gewijzigd || (FAantalDeletes > 0 && !Versleuteld()));
    if (AFilterLeegmaken)
        AFilterLeegmaken->setEnabled(FFilterList->Count() > 0);
    UpdateRecordActions();
}

TLesVerdelingDetail* TLesverdelingBasisForm::RowDetail(int row) const
{
    // Row 0 is the header and row 1 the first line. The grid keeps a row 1 even without lines, so
    // null is a normal answer that callers must handle.
    if (row < 1 || row > FSortedDetails->Count())
        return nullptr;
    return FSortedDetails->Line(row - 1);
}

TLesVerdelingDetail* TLesverdelingBasisForm::CurrentDetail() const
{
    return RowDetail(GDetails->Row());
}

void TLesverdelingBasisForm::SelectDetail(TLesVerdelingDetail* line)
{
    // A line that is not in the sorted list, for example because it is filtered out, leaves the
    // current cell where it is. Without a current column the first one is taken.
    for (int i = 0; i < FSortedDetails->Count(); ++i)
        if (FSortedDetails->Line(i) == line) {
            GDetails->MoveTo(std::max(0, GDetails->Col()), i + 1);
            return;
        }
}

void TLesverdelingBasisForm::InvalidateRow()
{
    GDetails->InvalidateRow(GDetails->Row());
}

void TLesverdelingBasisForm::SetRowCount()
{
    // The header and at least one row below it: 0 lines give 2 rows, 5 lines give 6.
    GDetails->SetRowCount(std::max(2, FSortedDetails->Count() + 1));
}

void TLesverdelingBasisForm::ToonDetail()
{
    // From here until the flag is raised again, the signals the editors send are the program's and
    // must not reach the line.
    FUserIsChanging = false;
    TLesVerdelingDetail* line = CurrentDetail();
    // The title editor is found by name and may be absent, as each view builds its own editor
    // page.
    if (auto* lijn = TSOpdracht->findChild<QLineEdit*>(S("EDLijn")))
        lijn->setText(line ? line->PersoneelsLid()->Caption().trimmed() + S(" - ") + line->IngVak()->Caption().trimmed()
                           : QString());
    MOpmerking->setPlainText(line ? line->Opmerking() : QString());
    FUserIsChanging = true;
    UpdateActions();
}

int TLesverdelingBasisForm::HeaderSortRank(int col) const
{
    // Gives the place of the column among the sort keys, 0 for the first, and -1 for the tick-box
    // column, a column outside the list or one that is no key.
    TLVKolom* kolom = col >= 1 && col - 1 < FUserKolommen->Count() ? FUserKolommen->Kolom(col - 1) : nullptr;
    return kolom ? FSortKolommen->GetKolomIndex(kolom) : -1;
}

int TLesverdelingBasisForm::HeaderSortImage(int col) const
{
    if (HeaderSortRank(col) < 0)
        return -1;
    // The rank is tested first, so the column exists here. The numbers are those SortPijl draws: 0
    // for descending, 1 for ascending.
    return FUserKolommen->Kolom(col - 1)->ReverseSort() ? 0 : 1;
}

void TLesverdelingBasisForm::TekenCel(QPainter& painter, int col, int row, const QRect& rect)
{
    if (row == 0) {
        if (col == 0) {
            TQumoDrawGrid::DrawCellText(painter, rect, S("?"), Qt::AlignHCenter);
            return;
        }
        TLVKolom* kolom = col - 1 < FUserKolommen->Count() ? FUserKolommen->Kolom(col - 1) : nullptr;
        if (!kolom)
            return;
        const int rang = HeaderSortRank(col);
        painter.save();
        // The rank picks the colour, so that the first, second and later keys can be told apart in
        // the header.
        if (rang >= 0)
            painter.setPen(Qumodbgrid::SortColors(rang));
        TQumoDrawGrid::DrawCellText(painter, rect, kolom->Caption(), Qt::AlignLeft);
        painter.restore();
        if (rang >= 0)
            painter.drawPixmap(rect.right() - 15, rect.top() + (rect.height() - 9) / 2 - 2,
                               SortPijl(HeaderSortImage(col)));
        return;
    }
    // The blank row of an empty grid has no line, and nothing is drawn in it.
    TLesVerdelingDetail* line = RowDetail(row);
    if (!line)
        return;
    if (col == 0) {
        // The tick box is painted by the style and is no widget: it shows whether the line is in
        // FSelection, and MouseUp changes that.
        QStyleOptionButton optie;
        optie.rect = QRect(rect.center().x() - 8, rect.center().y() - 8, 16, 16);
        optie.state = QStyle::State_Enabled | (FSelection.contains(line) ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &optie, &painter, GDetails);
        return;
    }
    if (TLVKolom* kolom = col - 1 < FUserKolommen->Count() ? FUserKolommen->Kolom(col - 1) : nullptr)
        TQumoDrawGrid::DrawCellText(painter, rect, kolom->AsDisplayText(*line), Qt::AlignLeft);
}

void TLesverdelingBasisForm::MouseDown(Qt::MouseButton button, const QPoint& pos)
{
    FLastClickedX = pos.x();
    FLastClickedY = pos.y();
    // The cell is kept after the click, because the sort menu and the line actions use it later to
    // know what they act on.
    GDetails->MouseToCell(pos, FLastClickedCol, FLastClickedRow);
    FDragging = false;
    // A drag of a column can start just with the right button on the header of a user column; -1
    // means no drag is prepared.
    FDragKolom = button == Qt::RightButton && FLastClickedRow == 0 && FLastClickedCol > 0 ? FLastClickedCol : -1;
}

void TLesverdelingBasisForm::MouseMove(Qt::MouseButtons buttons, const QPoint& pos)
{
    // The first move away from the pressed point turns the prepared drag into a real one, so a
    // right click without movement remains a click for the menu.
    if (FDragKolom > 0 && (buttons & Qt::RightButton) && pos != QPoint(FLastClickedX, FLastClickedY))
        FDragging = true;
}

void TLesverdelingBasisForm::MouseUp(Qt::MouseButton button, const QPoint& pos)
{
    if (FDragging) {
        FDragging = false;
        const int van = FDragKolom;
        FDragKolom = -1;
        int col = -1;
        int row = -1;
        GDetails->MouseToCell(pos, col, row);
        // A drop on the dragged column itself is not taken.
        if (col == van)
            return;
        // Goes from grid column to list position: a drop on column 3 gives position 2, one on the
        // tick boxes the first position, and one outside the columns the last.
        const int naar = col > 0 ? col - 1 : col < 0 ? FUserKolommen->Count() - 1 : 0;
        MoveKolom(van - 1, naar);
        return;
    }
    FDragKolom = -1;
    // A release at another point than the press is no click, so it neither sorts nor ticks.
    if (pos != QPoint(FLastClickedX, FLastClickedY))
        return;
    if (FLastClickedRow == 0 && FLastClickedCol > 0 && button == Qt::LeftButton) {
        // A left click makes this column the one sort key; further keys are added through the
        // menu.
        SorteerKolom(FLastClickedCol - 1, TSorteerRichting::srToggle, false);
        return;
    }
    if (FLastClickedCol == 0 && FLastClickedRow > 0) {
        if (TLesVerdelingDetail* line = RowDetail(FLastClickedRow)) {
            // The tick follows the line and not the row, so it survives sorting and filtering.
            if (FSelection.contains(line))
                FSelection.removeAll(line);
            else
                FSelection.append(line);
            GDetails->InvalidateGrid();
        }
    }
}

void TLesverdelingBasisForm::MoveKolom(int van, int naar)
{
    const int aantal = FUserKolommen->Count();
    if (van < 0 || van >= aantal || naar < 0 || naar >= aantal || van == naar)
        return;
    // Columns and widths are copied out first, since the list is emptied and filled again.
    // Clearing it drops pointers; the columns live on in FAlleKolommen.
    QList<TLVKolom*> kolommen;
    QList<int> breedtes;
    for (int i = 0; i < aantal; ++i) {
        kolommen << FUserKolommen->Kolom(i);
        breedtes << GDetails->ColWidths(i + 1);
    }
    // Both lists make the same move, so each width stays with its column: A, B, C with van 0 and
    // naar 2 become B, C, A.
    kolommen.move(van, naar);
    breedtes.move(van, naar);
    FUserKolommen->Clear();
    for (TLVKolom* kolom : std::as_const(kolommen))
        FUserKolommen->AddKolom(kolom);
    for (int i = 0; i < aantal; ++i)
        GDetails->SetColWidths(i + 1, breedtes.at(i));
    GDetails->InvalidateGrid();
}

void TLesverdelingBasisForm::SorteerKolom(int positie, TSorteerRichting richting, bool toevoegen)
{
    if (positie < 0 || positie >= FUserKolommen->Count())
        return;
    TLVKolom* kolom = FUserKolommen->Kolom(positie);
    // Asked before the keys are cleared. A toggle on a column that was a key turns its direction
    // round, while a column that was none starts ascending.
    const bool wasSleutel = FSortKolommen->GetKolomIndex(kolom) >= 0;
    if (!toevoegen)
        FSortKolommen->Clear();
    FSortKolommen->AddKolom(kolom);
    switch (richting) {
    case TSorteerRichting::srToggle:
        kolom->SetReverseSort(wasSleutel ? !kolom->ReverseSort() : false);
        break;
    case TSorteerRichting::srOpgaand:
        kolom->SetReverseSort(false);
        break;
    case TSorteerRichting::srNeergaand:
        kolom->SetReverseSort(true);
        break;
    }
    // Rows get other numbers by sorting, so the line itself is remembered and selected again.
    TLesVerdelingDetail* huidig = CurrentDetail();
    DoSortDetails();
    GDetails->InvalidateGrid();
    if (huidig)
        SelectDetail(huidig);
    ToonDetail();
}

void TLesverdelingBasisForm::SorteerMenu(TSorteerRichting richting, bool toevoegen)
{
    // The last click was on the tick boxes or outside the columns, so there is no column to sort
    // on.
    if (FLastClickedCol < 1)
        return;
    SorteerKolom(FLastClickedCol - 1, richting, toevoegen);
}

void TLesverdelingBasisForm::DoSortDetails()
{
    // Fills the sorted list from the shown lines. The grid reads its rows from that list, so this
    // must follow each change of FToonDetails, the filter or the keys.
    Dmlesverdelingsimulatie::SortDetails(*FToonDetails, *FSortKolommen, *FSortedDetails);
    SetRowCount();
}

void TLesverdelingBasisForm::FilterDetails()
{
    // Without filters the full list is shown directly and no copy is made.
    if (FFilterList->Count() == 0) {
        FToonDetails = FAlleDetails.get();
    } else {
        FFilterDetails->Clear();
        for (int i = 0; i < FAlleDetails->Count(); ++i) {
            TLesVerdelingDetail* line = FAlleDetails->Details(i);
            bool door = true;
            // A line has to pass all filters, and the first one it fails ends the test. The cast
            // relies on FFilterList holding filters alone, which is why they go in through
            // FilterAan.
            for (int f = FFilterList->Count() - 1; f >= 0 && door; --f)
                door = static_cast<TLVFilterDetail*>(FFilterList->Kolom(f))->IsFiltered(*line);
            if (door)
                FFilterDetails->AddDetail(line);
        }
        FToonDetails = FFilterDetails.get();
    }
    // Sets the rows by the shown list while FSortedDetails may still hold the previous selection;
    // each caller goes on with DoSortDetails, which brings the two in line.
    GDetails->SetRowCount(std::max(2, FToonDetails->Count() + 1));
}

void TLesverdelingBasisForm::Refilter()
{
    // Taken before the sorted list is emptied, as the current row finds its line through that
    // list. A line the new filter hides is not selected again.
    TLesVerdelingDetail* huidig = CurrentDetail();
    FSortedDetails->Clear();
    FilterDetails();
    DoSortDetails();
    GDetails->InvalidateGrid();
    if (huidig)
        SelectDetail(huidig);
    ToonDetail();
    // The filter may have left no line at all, in which case the editors go off.
    ApplyReadOnly();
    UpdateActions();
}

void TLesverdelingBasisForm::FilterAan(TLVFilterDetail* filter, bool aan)
{
    // The state before the change is kept, so the statistics boxes are updated when a filter
    // really goes on or off and not at each new value of it.
    const bool was = FFilterList->GetKolomIndex(filter) >= 0;
    if (aan)
        FFilterList->AddKolom(filter);
    else
        FFilterList->Delete(filter);
    if (was != aan)
        HintFilterChecks();
}

void TLesverdelingBasisForm::LookupFilter(TQumoLookupEdit* edit, TLVFilterReference* filter)
{
    // A negative id means that nothing is chosen and takes the filter off; 0 counts as a choice.
    const int id = int(edit->GetLookupID());
    filter->SetIDWaarde(id);
    FilterAan(filter, id >= 0);
    Refilter();
}

void TLesverdelingBasisForm::FilterLeegmaken()
{
    // The controls are emptied first. Whatever their handlers still do to the filter list, the
    // loop below clears what is left.
    LeegFilterEdits();
    for (int i = FFilterList->Count() - 1; i >= 0; --i)
        FFilterList->Delete(FFilterList->Kolom(i));
    HintFilterChecks();
    FSortedDetails->Clear();
    FilterDetails();
    DoSortDetails();
    GDetails->InvalidateGrid();
    ToonDetail();
    ApplyReadOnly();
    UpdateActions();
}

void TLesverdelingBasisForm::HintFilterChecks()
{
    const bool actief = FFilterList->Count() > 0;
    // These boxes limit the statistics to the filtered lines, which has no meaning without a
    // filter. They are then unticked as well, so that StatLijnen is back at all lines.
    for (QCheckBox* box : std::as_const(FStatistiekChecks)) {
        box->setEnabled(actief);
        if (!actief)
            box->setChecked(false);
    }
    UpdateActions();
}

void TLesverdelingBasisForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The boxes exist by now, and this gives them their first state.
    HintFilterChecks();
}

void TLesverdelingBasisForm::KiesKolommen()
{
    THideColumnsDialog dialog(this);
    dialog.initialize(*FAlleKolommen, *FUserKolommen, *FFilterList);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<const TLVKolom*> verborgen;
    // A column selected in the dialog is one to hide, not one to show.
    for (int i = 0; i < FAlleKolommen->Count(); ++i)
        if (dialog.IsSelected(FAlleKolommen->Kolom(i)))
            verborgen << FAlleKolommen->Kolom(i);
    KolommenVerbergen(verborgen);
}

void TLesverdelingBasisForm::KolommenVerbergen(const QList<const TLVKolom*>& verborgen)
{
    // Handles the whole catalogue: a column in the list is hidden, any other one is shown, and
    // those already in the right state keep place and width.
    for (int i = 0; i < FAlleKolommen->Count(); ++i) {
        TLVKolom* kolom = FAlleKolommen->Kolom(i);
        const int positie = FUserKolommen->GetKolomIndex(kolom);
        const bool verbergen = verborgen.contains(kolom);
        if (verbergen && positie >= 0) {
            // The columns after it keep their widths.
            const int aantal = FUserKolommen->Count();
            // Moves the widths one place to the left before the column goes. With 4 columns and
            // position 1 hidden, which is grid column 2, columns 2 and 3 take the widths of 3 and
            // 4.
            for (int c = positie + 1; c < aantal; ++c)
                GDetails->SetColWidths(c, GDetails->ColWidths(c + 1));
            FUserKolommen->Delete(kolom);
        } else if (!verbergen && positie < 0) {
            FUserKolommen->AddKolom(kolom);
            // The grid must have the extra column before a width can be set on it. A column that
            // comes back stands at the end with the default width, not at its former place.
            GDetails->SetColCount(FUserKolommen->Count() + 1);
            GDetails->SetColWidths(FUserKolommen->Count(), GDetails->DefaultColWidth());
        }
    }
    // Hidden columns left the grid too wide during the loop, as their widths still had to be
    // moved; here the number of columns is set right.
    GDetails->SetColCount(FUserKolommen->Count() + 1);
    GDetails->InvalidateGrid();
}

void TLesverdelingBasisForm::BouwKolommen(const QStringList& kolommen, const QStringList& sortering)
{
    GDetails->SetColCount(int(kolommen.size()) + 1);
    FUserKolommen->Clear();
    QList<int> breedtes;
    for (const QString& item : kolommen) {
        const QString caption = item.section(QLatin1Char(','), 0, 0);
        TLVKolom* kolom = FAlleKolommen->FindKolom(caption);
        // A caption that is not in the catalogue, or comes a second time, is skipped together with
        // its width, so the two lists keep the same positions.
        if (!kolom || FUserKolommen->GetKolomIndex(kolom) >= 0)
            continue;
        FUserKolommen->AddKolom(kolom);
        breedtes << Frmlesverdelingdetails::KolomBreedte(item);
    }
    GDetails->SetColCount(FUserKolommen->Count() + 1);
    GDetails->SetColWidths(0, FCheckSize);
    for (int i = 0; i < breedtes.size(); ++i)
        GDetails->SetColWidths(i + 1, breedtes.at(i));
    FSortKolommen->Clear();
    // The keys are sought in the whole catalogue, so the lines can be sorted on a column the user
    // has hidden. Direction is not stored, hence the reset to ascending.
    for (const QString& caption : sortering)
        if (TLVKolom* kolom = FAlleKolommen->FindKolom(caption)) {
            kolom->SetReverseSort(false);
            FSortKolommen->AddKolom(kolom);
        }
}

QString TLesverdelingBasisForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    if (TPrintManager* manager = Printmanager::PrintManager())
        return manager->ReportFileOrShipped(file, S(cShippedReports));
    // Before the first print there is no manager yet, nor a report folder
    // of the user's: the shipped layout, when there is one.
    const QString shipped = S(cShippedReports) + QLatin1Char('/') + QFileInfo(file).fileName();
    // When the resources hold no layout of that name either, the file name goes back unchanged.
    return QFileInfo::exists(shipped) ? shipped : file;
}

// ---------------------------------------------------------------------------
// What the line editors of both views share

void TLesverdelingBasisForm::Wijzig(const std::function<void(TLesVerdelingDetail& line)>& wijziging)
{
    // The common way for an editor to change the current line: it does nothing while ToonDetail
    // fills the editors or when no line is selected. An error raised by the change leaves the flag
    // as it was, since SetChanged comes after it.
    TLesVerdelingDetail* line = FUserIsChanging ? CurrentDetail() : nullptr;
    if (!line)
        return;
    wijziging(*line);
    line->SetChanged(true);
    GDetails->InvalidateGrid();
    UpdateActions();
}

void TLesverdelingBasisForm::ZetReferentie(TReference& ref, TQumoCustomLookupEdit* edit, const char* idVeld,
                                           const char* codeVeld, const char* omschrijvingVeld)
{
    // No choice in the editor empties the reference.
    const qint64 id = edit->GetLookupID();
    if (id < 0) {
        ref.Clear();
        return;
    }
    TDataSet* data = edit->LookupDataSet();
    const bool actief = data && data->Active();
    const bool opRij = actief && !data->IsEmpty() && data->FieldByName(S(idVeld))->AsLargeInt() == id;
    // Raises before the reference is touched, so the line keeps its old value when the chosen row
    // cannot be found.
    if (!opRij && !(actief && data->Locate(S(idVeld), id)))
        Qumoutils::RaiseQumoError(S("Ingestelde waarde niet teruggevonden"));
    ref.SetID(data->FieldByName(S(idVeld))->AsInteger());
    ref.SetCode(data->FieldByName(S(codeVeld))->AsString());
    ref.SetDescription(data->FieldByName(S(omschrijvingVeld))->AsString());
}

void TLesverdelingBasisForm::ZoekVak(qint64 id) const
{
    TQumoClientDataSet* vakken = FDM->CDSLookupVak();
    if (id < 0)
        return;
    // Puts the shared subject look-up on the row of this id, from which SchrijfVak copies. A
    // negative id needs no row.
    if (vakken->IsEmpty() || vakken->FieldByName(S("IV_ID"))->AsLargeInt() != id)
        vakken->Locate(S("IV_ID"), id);
    if (vakken->IsEmpty())
        Qumoutils::RaiseQumoError(S("Ingestelde waarde niet teruggevonden"));
}

void TLesverdelingBasisForm::SchrijfVak(TLesVerdelingDetail& line, qint64 id) const
{
    // Expects ZoekVak to have run for the same id, as the values below come from the current row
    // of the look-up. Without a subject the three references that depend on it are emptied
    // together.
    if (id < 0) {
        line.OffVak()->Clear();
        line.IngVak()->Clear();
        line.Rubricering()->Clear();
        return;
    }
    TQumoClientDataSet* vakken = FDM->CDSLookupVak();
    TQumoClientDataSet* rubrieken = FDM->CDSSelectRubricering();
    const auto tekst = [vakken](const char* veld) { return vakken->FieldByName(S(veld))->AsString(); };
    line.OffVak()->SetID(vakken->FieldByName(S("OV_ID"))->AsInteger());
    line.OffVak()->SetCode(tekst("OV_CODE"));
    line.OffVak()->SetDescription(tekst("OV_OMSCHRIJVING"));
    line.IngVak()->SetID(vakken->FieldByName(S("IV_ID"))->AsInteger());
    line.IngVak()->SetCode(tekst("IV_CODE"));
    line.IngVak()->SetDescription(tekst("IV_NAAMGEBRUIKER"));
    // The heading follows from the official subject. If the subject has none or it cannot be
    // found, the line's heading is cleared and the one of the former subject does not linger.
    TField* rubriek = vakken->FieldByName(S("OV_RUBRICERING_FKP"));
    if (rubriek->IsNull() || !rubrieken->Active() || !rubrieken->Locate(S("P_ID"), rubriek->AsInteger())) {
        line.Rubricering()->Clear();
        return;
    }
    line.Rubricering()->SetID(rubrieken->FieldByName(S("P_ID"))->AsInteger());
    line.Rubricering()->SetCode(rubrieken->FieldByName(S("P_CODE"))->AsString());
    line.Rubricering()->SetDescription(rubrieken->FieldByName(S("P_OMSCHRIJVING"))->AsString());
}

void TLesverdelingBasisForm::SchrijfGroepDeel(TLesVerdelingDetail& line, TDataSet& delen)
{
    const int soort = delen.FieldByName(S("LSD_TYPEGROEPDEEL"))->AsInteger();
    line.SetGroepType(static_cast<TMijnGroepType>(soort));
    line.SetGroepID(delen.FieldByName(S("LSD_GROEPDEEL_FK"))->AsInteger());
    const QString code = delen.FieldByName(S("LSD_CODE"))->AsString();
    // A part of a class is shown with the class in front: class code "1A" and part "G1" give "1A
    // G1". Type 0 uses the code alone.
    line.SetGroepOmschrijving(soort != 0 ? delen.FieldByName(S("LSD_KLASCODE"))->AsString() + QLatin1Char(' ') + code
                                         : code);
    line.SetChanged(true);
}

int TLesverdelingBasisForm::CountGroep(const TLesVerdelingDetail& line) const
{
    // Counts the lines that use the same lesson group, the line itself included when it is in the
    // list. Other kinds of group give 0, and the id alone would not do because the kinds can share
    // numbers.
    if (line.GroepType() != TMijnGroepType::mgtLeerlingGroep)
        return 0;
    int aantal = 0;
    for (int i = 0; i < FAlleDetails->Count(); ++i) {
        const TLesVerdelingDetail* ander = FAlleDetails->Details(i);
        if (ander->GroepID() == line.GroepID() && ander->GroepType() == TMijnGroepType::mgtLeerlingGroep)
            ++aantal;
    }
    return aantal;
}

bool TLesverdelingBasisForm::KiesLeerlingGroep(TLesVerdelingDetail& line)
{
    // The dialog needs an institution to start from. A line that is already saved may go on
    // without one; a new line may not.
    if (line.ID() < 1 && line.Instelling()->ID() < 1)
        Qumoutils::RaiseClientError(S("Gelieve eerst de instelling te selecteren"));
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(this, S("TLesVerdelingGroepForm")));
    // The form stays owned by the unique_ptr and is destroyed at each return or error; this
    // pointer is just the typed view of it.
    auto* dialoog = dynamic_cast<TLesVerdelingGroepForm*>(made.get());
    if (!dialoog)
        Qumoutils::RaiseClientError(S("Het scherm om de groep leerlingen te kiezen is niet beschikbaar."));
    auto* zonder = dialoog->findChild<QCheckBox*>(S("CBGeenInstelling"));
    if (zonder)
        zonder->setChecked(LLgroepenZonderIS);
    dialoog->SetInstellingID(line.Instelling()->ID());
    dialoog->SetSimulatieModule(FDM);
    dialoog->SetGroepType(line.GroepType());
    dialoog->SetGroepPointer(line.GroepID());
    dialoog->SetGroepOmschr(line.GroepOmschrijving());
    dialoog->SetAantalVerwijzingen(CountGroep(line));
    dialoog->Init();
    // The dialog gets pointers to the lists of the line itself, not copies, so the line has to
    // outlive it.
    dialoog->SetInstellingen(line.Instellingen());
    dialoog->SetKlassen(line.Klassen());
    dialoog->SetPersoneelID(line.PersoneelsLid()->ID());
    const bool ok = dialoog->ShowModal() == mrOk;
    // The box is remembered whatever the answer.
    if (zonder)
        LLgroepenZonderIS = zonder->isChecked();
    if (!ok)
        return false;
    // Kept before the line is overwritten, as the other lines are recognised by the old group.
    const int vorigeGroep = line.GroepID();
    const bool vorigeLesgroep = line.GroepType() == TMijnGroepType::mgtLeerlingGroep;
    const auto zet = [dialoog](TLesVerdelingDetail& lijn) {
        lijn.SetGroepType(dialoog->GroepType());
        lijn.SetGroepID(dialoog->GroepPointer());
        lijn.SetGroepOmschrijving(dialoog->GroepOmschr());
        lijn.SetChanged(true);
    };
    zet(line);
    if (vorigeLesgroep && dialoog->AantalVerwijzingen() > 0 && dialoog->VeranderAlleVerwijzingen())
        for (int i = 0; i < FAlleDetails->Count(); ++i) {
            TLesVerdelingDetail* ander = FAlleDetails->Details(i);
            if (ander != &line && ander->GroepID() == vorigeGroep
                && ander->GroepType() == TMijnGroepType::mgtLeerlingGroep)
                zet(*ander);
        }
    GDetails->InvalidateGrid();
    return true;
}

void TLesverdelingBasisForm::SplitsPerGroep(TLesVerdelingDetail* line,
                                            const std::function<TLesVerdelingDetail*(TLesVerdelingDetail& line)>& kopie)
{
    // Every lesson group with an id counts, the first (id 1) too.
    if (!line || line->GroepID() <= 0 || line->GroepType() != TMijnGroepType::mgtLeerlingGroep)
        return;
    // A dataset shared through the module: it is closed first so that the parameter can change,
    // and the struct closes it again at each exit.
    TQumoClientDataSet& delen = *FDM->CDSLesgroepDetails();
    delen.Close();
    struct TSluit
    {
        TDataSet& Data;
        ~TSluit() { Data.Close(); }
    } sluit{delen};
    delen.ParamByName(S("LG_ID"))->SetAsInteger(line->GroepID());
    delen.Open();
    // Raised before the line is altered, so a group without parts leaves everything as it was.
    if (delen.IsEmpty())
        Qumoutils::RaiseClientError(S("Er zijn geen onderdelen gedefinieerd in deze lesgroep"));
    delen.First();
    // The line itself takes the first part and each further part goes on a copy: a group of three
    // parts gives the line and two copies. The callback makes the copy and must not return null,
    // since its result is used at once.
    SchrijfGroepDeel(*line, delen);
    for (delen.Next(); !delen.Eof(); delen.Next())
        SchrijfGroepDeel(*kopie(*line), delen);
    line->SetChanged(true);
    // Sorts without filtering again, so the lines made here are not tested by the filter at this
    // point.
    DoSortDetails();
    GDetails->InvalidateGrid();
}

// ---------------------------------------------------------------------------
// Statistics pages

namespace {

// A data role of the form's own, set by KleurToegekend and read by the delegate, apart from the
// roles Qt uses itself.
constexpr int cRoodRol = Qt::UserRole + 7;

// Cells of a row marked red: a red background, the text 2 pixels in.
class TStatDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Ordinary cells keep the standard drawing. For red ones that drawing is passed over,
        // selection colour included, so a red row stays red when selected.
        if (!index.data(cRoodRol).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->fillRect(option.rect, Qt::red);
        painter->drawText(option.rect.adjusted(2, 2, -1, -1), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

QString ExtraTekst(double waarde)
{
    // Zero is shown as an empty cell; other values get at most five significant digits, so
    // 12.34567 becomes 12.346.
    return waarde == 0 ? QString() : Sysutils::Format(S("%.5g"), {waarde});
}

} // namespace

QTableWidget* TLesverdelingBasisForm::MaakStatGrid(QWidget* parent, const char* naam)
{
    auto* grid = Named<QTableWidget>(S(naam), parent);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->setItemDelegate(new TStatDelegate(grid));
    // One row from the start, as ShowStatistiek also does for an empty result.
    grid->setRowCount(1);
    return grid;
}

void TLesverdelingBasisForm::ShowStatistiek(QTableWidget& grid, TLVStatistiek& stat)
{
    // The columns are the groupings, then the hours, then the extras. Two groupings and one extra
    // make four columns, with the hours at index 2.
    QStringList koppen;
    for (int i = 0; i < stat.Kolommen().Count(); ++i)
        koppen << stat.Kolommen().Kolom(i)->Caption();
    koppen << S("Uren");
    for (int i = 0; i < stat.Extras().Count(); ++i)
        koppen << stat.Extras().Strings(i);
    // Removes the old cells but not the size of the table, which is set anew from the result.
    grid.clearContents();
    grid.setColumnCount(int(koppen.size()));
    // Not a dataset: the statistics reckoned in memory, a column per grouping.
    grid.setHorizontalHeaderLabels(koppen);
    grid.setRowCount(std::max(1, stat.GetCount()));
    const auto zet = [&grid](int rij, int kolom, const QString& tekst) {
        grid.setItem(rij, kolom, new QTableWidgetItem(tekst));
    };
    for (int r = 0; r < stat.GetCount(); ++r) {
        const TLVStatistiekDetail& rij = *stat.Details(r);
        int c = 0;
        for (; c < stat.Kolommen().Count(); ++c)
            zet(r, c, rij.DisplayValues(c));
        // The counter goes on where the groupings ended, so the cells stay under their headers
        // whatever the number of groupings.
        zet(r, c++, Sysutils::CurrToStr(rij.Uren()));
        for (int e = 0; e < stat.Extras().Count(); ++e)
            zet(r, c++, ExtraTekst(rij.ExtraValues(stat.Extras().Strings(e))));
    }
    if (stat.GetCount() == 0)
        for (int c = 0; c < grid.columnCount(); ++c)
            zet(0, c, QString());
}

void TLesverdelingBasisForm::KleurToegekend(QTableWidget& grid, TLVStatistiek& stat)
{
    for (int r = 0; r < stat.GetCount() && r < grid.rowCount(); ++r) {
        const TLVStatistiekDetail& rij = *stat.Details(r);
        // Red means that more hours are used than were granted: 20 granted against 22 used colours
        // the row, 22 against 22 does not. The granted hours must have been filled in by one of
        // the methods below, and the cells by ShowStatistiek.
        const bool rood = rij.ExtraValues(S(Lesverdeling::KeyToegekendeUren)) < rij.Uren().ToDouble();
        for (int c = 0; c < grid.columnCount(); ++c)
            if (QTableWidgetItem* item = grid.item(r, c)) {
                item->setData(cRoodRol, rood);
                // The empty brush takes away the red of an earlier colouring.
                item->setBackground(rood ? QBrush(Qt::red) : QBrush());
            }
    }
}

void TLesverdelingBasisForm::ToegekendPerSoortUur(TLVStatistiek& stat)
{
    TQumoClientDataSet& pakket = *FDM->CDSSelectUrenPakket();
    for (int r = 0; r < stat.GetCount(); ++r) {
        TLVStatistiekDetail& rij = *stat.Details(r);
        double uren = 0;
        // Relies on the order of the groupings: 0 is the institution and 1 the kind of hour, as
        // the key of the package expects. Without such a row the granted hours are 0.
        if (pakket.Active()
            && pakket.Locate(S("IS_ID;IT_SoortUur_FKP"), QVariantList{rij.DisplayID(0), rij.DisplayID(1)}))
            uren = pakket.FieldByName(S("IT_UREN"))->AsFloat() + pakket.FieldByName(S("IT_EXTRA"))->AsFloat();
        rij.SetValue(S(Lesverdeling::KeyToegekendeUren), uren);
    }
}

void TLesverdelingBasisForm::ToegekendPerSchool(TLVStatistiek& stat)
{
    for (int r = 0; r < stat.GetCount(); ++r) {
        TLVStatistiekDetail& rij = *stat.Details(r);
        // Grouping 0 must be the institution here too.
        rij.SetValue(S(Lesverdeling::KeyToegekendeUren), FDM->UrenPerSchool(rij.DisplayID(0)));
    }
}

const TLesverdelingDetails& TLesverdelingBasisForm::StatLijnen(const QCheckBox* box) const
{
    // Filtered lines are used when the box exists, is ticked and a filter is on; in any other case
    // the statistics cover all lines.
    return box && box->isChecked() && FFilterList->Count() > 0 ? *FToonDetails : *FAlleDetails;
}

void TLesverdelingSimulatieBasisForm::VoorInsert()
{
    // The question depends on the general setting for confirming inserts; without it the line is
    // added at once.
    if (Qumoclientdataset::ConfirmInsert()
        && Qumodlg::MessageDlg(S("Wilt u een nieuw record inbrengen ?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    AddNewDetail(true);
}

bool TLesverdelingSimulatieBasisForm::ConfirmDelete(TDataSet& dataSet)
{
    // For the lines no question is asked here; other datasets follow the general rule.
    if (&dataSet == CDSLesVerdeling)
        return true;
    return TLesverdelingBasisForm::ConfirmDelete(dataSet);
}

void TLesverdelingSimulatieBasisForm::WisFilterKeuze(TQumoCustomLookupEdit* edit, bool stil)
{
    if (stil)
        edit->blockSignals(true);
    // The handler is taken off while the choice is cleared, so that LookupFilter does not run for
    // each emptied editor, and it is put back after that. With stil the Qt signals are held back
    // as well.
    const auto onChange = std::move(edit->OnChange);
    edit->OnChange = nullptr;
    edit->SetLookupID(-1);
    edit->OnChange = onChange;
    if (stil)
        edit->blockSignals(false);
}

std::unique_ptr<TSelectLesVerdelingForm> TLesverdelingSimulatieBasisForm::KiesBronLesverdeling(bool anderSchooljaar)
{
    // Offers to save first, so that the user can keep his changes before something from another
    // simulation is brought in.
    MaybeSave(true);
    std::unique_ptr<TQumoForm> made(FormManager().CreateForm(this, S("TSelectLesVerdelingForm")));
    auto* keuze = dynamic_cast<TSelectLesVerdelingForm*>(made.get());
    if (!keuze)
        Qumoutils::RaiseClientError(S("Het scherm om een lesverdeling te kiezen is niet beschikbaar."));
    // Ownership moves to the typed pointer after the cast has succeeded; had it failed, the first
    // pointer would still destroy the form.
    made.release();
    std::unique_ptr<TSelectLesVerdelingForm> result(keuze);
    keuze->SetISID(FDM->InstellingID());
    keuze->SetSJID(FDM->SchoolJaarID());
    if (anderSchooljaar)
        keuze->SetAllowChangeSchooljaar(true);
    // The simulation on screen is kept out of the list, so it is not offered as its own source.
    keuze->SetHideID(FDM->LTID());
    if (keuze->ShowModal() != mrOk)
        return nullptr;
    // The caller gets the form itself, still holding the choice, and owns it; null means that the
    // user cancelled.
    return result;
}

bool TLesverdelingSimulatieBasisForm::DoBeforePrint(const QString& reportName)
{
    // Saves pending changes without a question before printing starts.
    MaybeSave(false);
    return TQumoDBForm::DoBeforePrint(reportName);
}

// --- the screen

QAction* TLesverdelingSimulatieBasisForm::WerkbalkActie(QToolBar* tools, const char* naam, const char* caption,
                                                        const QIcon& glyph, std::function<void()> handler)
{
    auto* a = Named<QAction>(S(naam), glyph, S(caption), this);
    connect(a, &QAction::triggered, this, Guarded(std::move(handler)));
    tools->addAction(a);
    return a;
}

// Builds the screen in a fixed order through the hooks of each view: the grid must exist before
// its menu, and the menu before the line actions that go into it. The editor page is needed by
// ToonDetail, so this has to be done before a simulation is opened.
void TLesverdelingSimulatieBasisForm::MaakSchermBasis(const QString& werkbalk, const QString& paginas,
                                                      const std::function<void(QToolBar* tools)>& acties)
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = Named<QToolBar>(werkbalk, this);
    layout->addWidget(tools);
    acties(tools);
    tools->addSeparator();
    tools->addActions(RecordActions());

    PTop = new QWidget(this);
    PTop->setObjectName(S("PTop"));
    MaakFilterPaneel(PTop);
    // The filter panel starts hidden; its editors exist already.
    PTop->hide();
    layout->addWidget(PTop);

    PCLesverdeling = Named<QTabWidget>(paginas, this);
    layout->addWidget(PCLesverdeling, 1);

    auto* simulatie = Named<QSplitter>(S("TSSimulatie"), Qt::Vertical, PCLesverdeling);
    MaakGrid(simulatie);
    PMLijnen = new QMenu(GDetails);
    PMLijnen->setObjectName(S("PMLijnen"));
    MaakLijnActies();
    PMLijnen->addSeparator();
    // Also connects the right click on the grid to this menu.
    MaakSorteerMenu(PMLijnen);

    PCDetail = new QTabWidget(simulatie);
    PCDetail->setObjectName(S("PCDetail"));
    TSOpdracht = new QWidget(PCDetail);
    TSOpdracht->setObjectName(S("TSOpdracht"));
    MaakEditor(TSOpdracht);
    PCDetail->addTab(TSOpdracht, S("Opdracht"));
    TSOpmerking = new QWidget(PCDetail);
    TSOpmerking->setObjectName(S("TSOpmerking"));
    MaakOpmerking(TSOpmerking);
    PCDetail->addTab(TSOpmerking, S("Opmerking"));
    PCLesverdeling->addTab(simulatie, S("Simulatie"));

    MaakStatistieken();
}

void TLesverdelingSimulatieBasisForm::BewaakLijnen(bool opSlot)
{
    // The dataset may change through SchrijfLijn and DeleteDetail alone, which raise
    // FSavingSimulatie. An edit from elsewhere is aborted silently, since the lines are edited in
    // memory.
    CDSLesVerdeling->BeforeEdit = [this](TDataSet&) {
        if (!FSavingSimulatie)
            throw EAbort();
    };
    CDSLesVerdeling->BeforeInsert = [this, opSlot](TDataSet&) {
        if (FSavingSimulatie)
            return;
        // The record buttons act on the dataset, so an insert is caught here, carried out on the
        // list in memory and then aborted to keep the dataset from adding a row itself. With
        // opSlot a locked simulation just ignores the request.
        if (!opSlot || !Versleuteld())
            VoorInsert();
        throw EAbort();
    };
    CDSLesVerdeling->BeforeDelete = [this, opSlot](TDataSet&) {
        if (FSavingSimulatie)
            return;
        // The same detour for a delete: VoorDelete takes over, and the abort stops the dataset
        // from deleting its own current row, which need not be the selected line.
        if (!opSlot || !Versleuteld())
            VoorDelete();
        throw EAbort();
    };
    // Insert and delete are refused in a locked simulation, whatever opSlot says.
    OnCanInsert = [this](TQumoDBForm&) { return !Versleuteld(); };
    OnCanDelete = [this](TQumoDBForm&) { return !Versleuteld(); };
}

std::unique_ptr<TLVStatistiek> TLesverdelingSimulatieBasisForm::PerInstelling(int breedte, const char* caption,
                                                                              const char* property, int size)
{
    auto stat = std::make_unique<TLVStatistiek>();
    stat->Kolommen().Add<TLVRefCaptionKolom>(S("Instelling"), S("Instelling"), breedte);
    // The institution comes first, as the methods for the granted hours expect; the second
    // grouping is left out when no caption is given.
    if (caption)
        stat->Kolommen().Add<TLVRefCodeKolom>(S(caption), S(property), size);
    return stat;
}

QAction* TLesverdelingSimulatieBasisForm::LijnActie(const char* naam, const char* caption,
                                                    std::function<void(TLesVerdelingDetail*)> werk)
{
    auto* a = PMLijnen->addAction(S(caption));
    a->setObjectName(S(naam));
    // Off until UpdateLijnActies has looked at the clicked line.
    a->setEnabled(false);
    addAction(a);
    // The line is looked up when the action runs, by the row clicked last. That can be the header
    // or the blank row, so the work must accept null.
    connect(a, &QAction::triggered, this, Guarded([this, werk] { werk(RowDetail(FLastClickedRow)); }));
    return a;
}

void TLesverdelingSimulatieBasisForm::VolgLijnKlikken()
{
    connect(PMLijnen, &QMenu::aboutToShow, this, [this] { UpdateLijnActies(); });
    // A click sets the line the pop-up items act on.
    const auto basis = GDetails->OnMouseDown;
    GDetails->OnMouseDown = [this, basis](Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& pos) {
        // The form's own handler goes first because it records the clicked row, on which the state
        // of the actions depends.
        if (basis)
            basis(button, buttons, pos);
        UpdateLijnActies();
    };
}

namespace {

// Each entry holds the caption, the kind for KolomSoort, the size and the property it reads. The
// captions also serve as keys: stored settings and default lists find their columns by them, so
// after a change of caption a stored column is skipped unless it is converted, as
// ConverteerKlasGroep does.
constexpr TKolomDef cCatalogus[] = {
    {"Instelling", 0, 5, "Instelling"},
    {"Instelling omschrijving", 1, 80, "Instelling"},
    {"VP", 0, 3, "vestigingsplaats"},
    {"Vestigingsplaats", 1, 80, "vestigingsplaats"},
    {"Personeelslid", 0, 5, "personeelslid"},
    {"Personeelslid omschrijving", 1, 101, "personeelslid"},
    {"Teller", 2, 5, "UrenTeller"},
    {"Niet getelde uren", 3, 5, "UrenExtra"},
    {"Plage uren", 3, 5, "UrenPlage"},
    {"Noemer", 2, 5, "UrenNoemer"},
    {"Off.vak", 0, 8, "offvak"},
    {"Officieel vak omschrijving", 1, 80, "offvak"},
    {"Ing.vak", 0, 8, "ingvak"},
    {"Ingericht vak omschrijving", 1, 80, "ingvak"},
    {"Leerjaar", 0, 10, "Leerjaar"},
    {"Leerjaar omschrijving", 1, 40, "Leerjaar"},
    {"Graad", 0, 10, "Graad"},
    {"Graad omschrijving", 1, 40, "Graad"},
    {"Rubricering", 0, 10, "Rubricering"},
    {"Rubricering omschrijving", 1, 50, "Rubricering"},
    {"Groep omschrijving", 4, 1024, "GroepOmschrijving"},
    {"Groep type", 4, 30, "GroepTypeDisplay"},
    {"Ond.vorm", 0, 10, "Onderwijsvorm"},
    {"Onderwijsvorm", 1, 75, "Onderwijsvorm"},
    {"Soort uur", 0, 10, "LLLesuur"},
    {"Soort uur omschrijving", 1, 1024, "LLLesuur"},
    {"Titularis", 0, 5, "titularis"},
    {"Titularis omschrijving", 1, 101, "titularis"},
    {"Co-les", 5, 2, "coleerkracht"},
    {"Co-opdracht titularis", 4, 101, "coopdrachttitularis"},
    {"Co-opdracht leerkracht", 4, 101, "coopdrachtleerkracht"},
    {"ATO", 0, 10, "AdmToestand"},
    {"Administratieve toestand omschrijving", 1, 75, "AdmToestand"},
    {"Opmerking", 6, 3, "OpmerkingAanwezig"},
};

} // namespace

std::span<const TKolomDef> LijnCatalogus()
{
    // The span points to a constant table that lives as long as the program, so callers may keep
    // it.
    return cCatalogus;
}
