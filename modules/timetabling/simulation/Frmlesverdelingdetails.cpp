#include "Frmlesverdelingdetails.h"

#include "Adminprefs.h"
#include "Dlghidecolumns.h"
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
#include "rtl/Stringlist.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Drawgrid.h"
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
#include <QTabWidget>
#include <QTextEdit>
#include <QTime>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cDetailsProvider = "DSPLesverdelingDetails";
constexpr auto cOpmerkingenProvider = "DSPLesverdelingOpmerkingen";
constexpr auto cPuntenbladProvider = "DSPCheckExistingPuntenblad";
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
    const QPolygon omhoog({QPoint(0, 7), QPoint(8, 7), QPoint(4, 1)});
    const QPolygon omlaag({QPoint(0, 1), QPoint(8, 1), QPoint(4, 7)});
    p.drawPolygon(image == 1 ? omhoog : omlaag);
    return pixmap;
}

QIcon Glyph(TAdminBitmapType glyph)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(glyph)));
}

// A time kept as text ("hh:mm:ss") as a fraction of a day; 0 when empty.
TDateTime TijdUitTekst(const TField* field)
{
    if (!field || field->IsNull())
        return 0;
    const QString tekst = field->AsString().trimmed();
    QTime tijd = QTime::fromString(tekst, S("hh:mm:ss"));
    if (!tijd.isValid())
        tijd = QTime::fromString(tekst, S("hh:mm"));
    if (!tijd.isValid())
        return 0;
    return tijd.msecsSinceStartOfDay() / 86400000.0;
}

QString TijdAlsTekst(TDateTime waarde)
{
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
    const bool opRij = !lookup->IsEmpty() && zoekField->AsString() == waarde->AsString();
    if (!opRij && !lookup->Locate(zoek, value))
        return;
    if (TField* id = lookup->FindField(S(idVeld)))
        ref.SetID(id->AsInteger());
    if (TField* code = lookup->FindField(S(codeVeld)))
        ref.SetCode(code->AsString());
    if (TField* omschrijving = lookup->FindField(S(omschrijvingVeld)))
        ref.SetDescription(omschrijving->AsString());
}

void SchrijfReferentie(TDataSet& data, const char* veld, const TReference* ref)
{
    TField* field = data.FieldByName(S(veld));
    if (!ref || ref->ID() < 0)
        field->Clear();
    else
        field->SetAsInteger(ref->ID());
}

void SchrijfDatum(TDataSet& data, const char* veld, TDateTime waarde)
{
    TField* field = data.FieldByName(S(veld));
    if (waarde == 0)
        field->Clear();
    else
        field->SetAsDateTime(waarde);
}

void SchrijfTijd(TDataSet& data, const char* veld, TDateTime waarde)
{
    TField* field = data.FieldByName(S(veld));
    if (waarde == 0)
        field->Clear();
    else
        field->SetAsString(TijdAlsTekst(waarde));
}

struct TKolomDef
{
    const char* Caption;
    int Soort; // 0 code, 1 description, 2 currency, 3 currency or empty, 4 string, 5 co-lesson, 6 bool, 7 integer
    int Size;
    const char* Property;
};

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

QStringList DefaultKolommen()
{
    return {S("Instelling omschrijving,150"), S("Vestigingsplaats,120"), S("Personeelslid omschrijving,120"),
            S("Teller,60"), S("Noemer,60"), S("Niet getelde uren,100"), S("Plage uren,100"),
            S("Ingericht vak omschrijving,120"), S("Lesdag,100"), S("Van uur,60"), S("Tot uur,60"),
            S("Van datum,60"), S("Tot datum,60"), S("Leerjaar,50"), S("Graad,50"), S("Rubricering,50"),
            S("Groep type,60"), S("Groep omschrijving,120"), S("Lokaal omschrijving,120"), S("Ond.vorm,70"),
            S("Soort uur,60"), S("Titularis omschrijving,120"), S("ATO,50"), S("Opmerking,120"), S("Co-les,3")};
}

void ConverteerKlasGroep(QStringList& kolommen)
{
    for (int i = 0; i < kolommen.size(); ++i) {
        const QString caption = kolommen.at(i).section(QLatin1Char(','), 0, 0);
        if (caption.compare(S("klas/groep"), Qt::CaseInsensitive) != 0)
            continue;
        const int komma = kolommen.at(i).indexOf(QLatin1Char(','));
        kolommen[i] = S("Groep omschrijving") + (komma >= 0 ? kolommen.at(i).mid(komma) : QString());
        kolommen.insert(i, S("Groep type,60"));
        return;
    }
}

int KolomBreedte(const QString& item)
{
    const int komma = item.indexOf(QLatin1Char(','));
    bool ok = false;
    const int breedte = komma >= 0 ? item.mid(komma + 1, 10).trimmed().toInt(&ok) : 0;
    return ok ? breedte : 70;
}

} // namespace Frmlesverdelingdetails

// ---------------------------------------------------------------------------

TLesverdelingSimulatieForm::TLesverdelingSimulatieForm(QWidget* parent)
    : TQumoDBForm(parent),
      FAlleDetails(std::make_unique<TLesverdelingDetails>()),
      FFilterDetails(std::make_unique<TLesverdelingDetails>()),
      FSortedDetails(std::make_unique<TSortList>()),
      FAlleKolommen(std::make_unique<TLVKolomLijst>()),
      FUserKolommen(std::make_unique<TLVKolomLijst>()),
      FSortKolommen(std::make_unique<TLVKolomLijst>()),
      FFilterList(std::make_unique<TLVKolomLijst>()),
      FReadCoopdrachten(std::make_unique<TIDList>())
{
    SetCaption(S("Lesverdeling simulatie"));
    SetTabCaption(S("Lesverdeling simulatie"));
    SetGroup(S("Roosters"));
    FUserIsChanging = true;
    FSavingSimulatie = false;
    FAutoSave = false;
    FAlleDetails->SetOwnsObjects(true);
    FToonDetails = FAlleDetails.get();

    CDSOpmerkingen = CreateClientDataSet(S(cOpmerkingenProvider), S("CDSOpmerkingen"));
    CDSOpmerkingen->SetIDField(S("LVM_ID"));
    CDSOpmerkingen->SetAutoCommit(false);
    CDSCheckExistingPuntenblad = CreateClientDataSet(S(cPuntenbladProvider), S("CDSCheckExistingPuntenblad"));
    CDSCheckExistingPuntenblad->SetIDField(S("LTD_ID"));
    CDSLesVerdeling = CreateClientDataSet(S(cDetailsProvider), S("CDSLesVerdeling"));
    CDSLesVerdeling->SetIDField(S("LTD_ID"));
    CDSLesVerdeling->SetAutoCommit(false);
    CDSLesVerdeling->SetConfirmDelete(false);
    // A locked simulation takes no changes; the screen's own writes pass.
    const auto weiger = [this](TDataSet&) {
        if (Versleuteld() && !FSavingSimulatie)
            Qumoutils::RaiseClientError(S(cVergrendeld));
    };
    CDSLesVerdeling->BeforeInsert = weiger;
    CDSLesVerdeling->BeforeEdit = weiger;
    CDSLesVerdeling->BeforeDelete = weiger;
    CDSSelectTitularis = CreateClientDataSet(QString(), S("CDSSelectTitularis"));
    CDSSelectSoortUur = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("SOUR")));
    CDSSelectSoortUur->Sort(S("P_Code"));
    DSLesverdeling = CreateDataSource(CDSLesVerdeling);
    SetMainDataSource(DSLesverdeling);
    SetSaveOnPrint(true);
    SetRecordDescriptionEvent(CDSLesVerdeling, [this](TDataSet&) { return FDM ? FDM->Title() : QString(); });

    OnCanEdit = [this](TQumoDBForm&) { return !Versleuteld() && FToonDetails->Count() > 0 && CurrentDetail(); };
    OnCanInsert = [this](TQumoDBForm&) { return !Versleuteld(); };
    OnCanDelete = [this](TQumoDBForm&) { return !Versleuteld(); };

    for (const auto& [naam, bestand] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Algemeen lessenrooster", "LV_AlgLessenRooster.arf"},
             {"Overzicht uren per soort", "LV_OLKN.arf"},
             {"Opdrachten van personeelslid", "LV_OpdrachtPers.arf"},
             {"Opdrachten van personeelslid per soort uur", "LV_LKO.arf"},
             {"Opdrachten van personeelslid per soort uur alle personeelsleden", "LV_LKOAP.arf"},
             {"Lesverdeling alle klassen", "LV_Klas.arf"},
             {"Opdrachten alle personeelsleden", "LV_OpdrachtPersalle.arf"},
             {"Opdrachten personeelslid per soort uur alle actieve lesverdelingen", "PSLV_LKO.arf"}})
        AddReportDef(S(naam), S(bestand));

    MaakKolommen();
    MaakFilters();
    FDM = new TdmLesVerdeling(this);
    FDM->SetCDS(nullptr);
    MaakSchermdelen();
    BouwKolommen(Frmlesverdelingdetails::DefaultKolommen(), {S("Personeelslid omschrijving")});
    // Until the settings are read, the sort key is a column of its own.
    FSortKolommen->Clear();
    FSortKolommen->AddKolom(FDefaultSortKolom.get());
    FISID = -1;
    FVPID = -1;
    UpdateActions();
}

// Owns: the model's lines, columns and filters that the grid shows.
TLesverdelingSimulatieForm::~TLesverdelingSimulatieForm()
{
    SilenceData();
    // The lists that hold the catalogue's columns and the filters go first.
    FSortedDetails->Clear();
    FSelection.clear();
    FFilterDetails->Clear();
    FUserKolommen->Clear();
    FSortKolommen->Clear();
    FFilterList->Clear();
}

void TLesverdelingSimulatieForm::MaakKolommen()
{
    FAlleKolommen->SetOwnsObjects(true);
    for (const TKolomDef& def : cCatalogus)
        FAlleKolommen->Add(KolomSoort(def.Soort), S(def.Caption), S(def.Property), def.Size);
    // The line's own id is for the administrator only.
    const auto connection = FindConnection();
    if (connection && connection->GetUID() == 0)
        FAlleKolommen->Add<TLVIntegerKolom>(S("ID"), S("ID"), 10);
    FDefaultSortKolom = std::make_unique<TLVRefDescrKolom>(S("Personeelslid"), S("personeelslid"), 101);
}

void TLesverdelingSimulatieForm::MaakFilters()
{
    FFilterPersoneel = std::make_unique<TLVFilterPersoneel>(S("Personeel"), S("PersoneelsLid"), 10);
    FFilterKlas = std::make_unique<TLVFilterKlas>(S("Klas"), S("Klas"), 10);
    FFilterPersIngevuld = std::make_unique<TLVFilterToegekend>(S("Personeel"), S("Personeelslid"), 10);
    FFilterPersIngevuld->SetKeepKolom(true);
    FFilterTitIngevuld = std::make_unique<TLVFilterToegekend>(S("Titularis"), S("Titularis"), 10);
    FFilterTitIngevuld->SetKeepKolom(true);
    FFilterVak = std::make_unique<TLVFilterReference>(S("Vak"), S("IngVak"), 10);
    FFilterOndVorm = std::make_unique<TLVFilterReference>(S("Ond.vorm"), S("Onderwijsvorm"), 10);
    FFilterJaar = std::make_unique<TLVFilterReference>(S("Jaar"), S("Leerjaar"), 10);
    FFilterGraad = std::make_unique<TLVFilterReference>(S("Graad"), S("Graad"), 10);
    FFilterInstelling = std::make_unique<TLVFilterReference>(S("Instelling"), S("Instelling"), 10);
    FFilterVestigingsplaats = std::make_unique<TLVFilterReference>(S("Vestigingsplaats"), S("Vestigingsplaats"), 10);
    FFilterOffVak = std::make_unique<TLVFilterReference>(S("Officieel vak"), S("OffVak"), 10);
}

void TLesverdelingSimulatieForm::MaakSchermdelen()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBSimulatie"));
    layout->addWidget(tools);

    const auto actie = [this, tools](const char* naam, const char* caption, TAdminBitmapType glyph,
                                     std::function<void()> handler) {
        auto* a = new QAction(Glyph(glyph), S(caption), this);
        a->setObjectName(S(naam));
        connect(a, &QAction::triggered, this, Guarded(std::move(handler)));
        tools->addAction(a);
        return a;
    };
    AFilterLeegmaken = actie("AFilterLeegmaken", "Filters &leegmaken", abmClearFilter, [this] { FilterLeegmaken(); });
    AFilter = actie("AFilter", "&Filters", ABMFILTER, [this] { PTop->setVisible(!PTop->isVisible()); });
    ABewaren = actie("ABewarenSimulatie", "Sim&ulatie bewaren", abmSave, [this] {
        SaveSimulatie();
        UpdateActions();
    });
    ALijsten = new QAction(S("Lijsten"), this);
    ALijsten->setObjectName(S("ALijsten"));
    tools->addAction(ALijsten);
    tools->addSeparator();
    tools->addActions(RecordActions());

    PTop = new QWidget(this);
    PTop->setObjectName(S("PTop"));
    MaakFilterPaneel(PTop);
    PTop->hide();
    layout->addWidget(PTop);

    PCLesverdeling = new QTabWidget(this);
    PCLesverdeling->setObjectName(S("PCLesverdeling"));
    layout->addWidget(PCLesverdeling, 1);

    auto* simulatie = new QSplitter(Qt::Vertical, PCLesverdeling);
    simulatie->setObjectName(S("TSSimulatie"));
    GDetails = new TQumoDrawGrid(simulatie);
    GDetails->setObjectName(S("GDetails"));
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
    connect(GDetails->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex&) {
                RunUserAction([this] {
                    if (FNewDetail) {
                        FNewDetail = nullptr;
                        TLesVerdelingDetail* huidig = CurrentDetail();
                        FilterDetails();
                        DoSortDetails();
                        GDetails->InvalidateGrid();
                        if (huidig)
                            SelectDetail(huidig);
                    }
                    ToonDetail();
                });
            });

    PMLijnen = new QMenu(GDetails);
    PMLijnen->setObjectName(S("PMLijnen"));
    for (const char* caption : {"&Lijn kopiëren", "Uitsplitsen volgens volume", "Uitsplitsen volgens groepen",
                                "&Personeelslid vervangen", "Co-leerkracht lijn maken", "Ga naar co-opdracht lijn"})
        PMLijnen->addAction(S(caption))->setEnabled(false);
    PMLijnen->addSeparator();
    QMenu* sortering = PMLijnen->addMenu(S("Sortering"));
    sortering->setObjectName(S("PMSortering"));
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
    sorteerActie("ASortVerwijderen", "Verwijderen", [this] {
        FSortKolommen->Clear();
        DoSortDetails();
        GDetails->InvalidateGrid();
    });
    GDetails->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GDetails, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PMLijnen->popup(GDetails->mapToGlobal(pos)); });

    PCDetail = new QTabWidget(simulatie);
    PCDetail->setObjectName(S("PCDetail"));
    TSOpdracht = new QWidget(PCDetail);
    TSOpdracht->setObjectName(S("TSOpdracht"));
    auto* opdracht = new QFormLayout(TSOpdracht);
    auto* lijn = new QLineEdit(TSOpdracht);
    lijn->setObjectName(S("EDLijn"));
    lijn->setReadOnly(true);
    opdracht->addRow(S("Opdracht"), lijn);
    PCDetail->addTab(TSOpdracht, S("Opdracht"));
    TSOpmerking = new QWidget(PCDetail);
    TSOpmerking->setObjectName(S("TSOpmerking"));
    auto* opmerking = new QVBoxLayout(TSOpmerking);
    MOpmerking = new QPlainTextEdit(TSOpmerking);
    MOpmerking->setObjectName(S("MOpmerking"));
    opmerking->addWidget(MOpmerking);
    // The remark goes to the current line as it is typed.
    connect(MOpmerking, &QPlainTextEdit::textChanged, this, [this] {
        TLesVerdelingDetail* line = FUserIsChanging ? CurrentDetail() : nullptr;
        if (!line || line->Opmerking() == MOpmerking->toPlainText())
            return;
        line->SetOpmerking(MOpmerking->toPlainText());
        line->SetChanged(true);
        InvalidateRow();
        UpdateActions();
    });
    PCDetail->addTab(TSOpmerking, S("Opmerking"));
    PCLesverdeling->addTab(simulatie, S("Simulatie"));

    for (const char* tab : {"Statistieken per Personeel", "Statistieken per school", "Statistieken per ingericht vak",
                            "Statistieken per officieel vak"}) {
        auto* pagina = new QWidget(PCLesverdeling);
        auto* paginaLayout = new QVBoxLayout(pagina);
        auto* box = new QCheckBox(S("Statistieken op de gefilterde gegevens"), pagina);
        box->setObjectName(S("CBGefilterd%1").arg(FStatistiekChecks.size() + 1));
        paginaLayout->addWidget(box);
        paginaLayout->addStretch(1);
        FStatistiekChecks << box;
        PCLesverdeling->addTab(pagina, S(tab));
    }

    auto* extra = new QWidget(PCLesverdeling);
    extra->setObjectName(S("TSExtra"));
    auto* extraLayout = new QVBoxLayout(extra);
    for (const char* caption : {"ATO opvullen", "Noemer graad 2 aanpassen", "Uit andere &lesverdeling...",
                                "&Uit opdrachten..."}) {
        auto* knop = new QPushButton(S(caption), extra);
        knop->setObjectName(S("BImport%1").arg(FImportKnoppen.size() + 1));
        if (FImportKnoppen.size() == 2)
            knop->setIcon(Glyph(abmCopy));
        else if (FImportKnoppen.size() == 3)
            knop->setIcon(Glyph(abmImport));
        extraLayout->addWidget(knop, 0, Qt::AlignLeft);
        FImportKnoppen << knop;
    }
    CBGelijkgesteldVak = new QCheckBox(S("Gebruik gelijkgesteld vak"), extra);
    CBGelijkgesteldVak->setObjectName(S("CBGelijkgesteldVak"));
    extraLayout->addWidget(CBGelijkgesteldVak);
    auto* kolommen = new QPushButton(S("&Kolommen verbergen..."), extra);
    kolommen->setObjectName(S("BKolommenVerbergen"));
    connect(kolommen, &QPushButton::clicked, this, Guarded([this] { KiesKolommen(); }));
    extraLayout->addWidget(kolommen, 0, Qt::AlignLeft);
    extraLayout->addStretch(1);
    PCLesverdeling->addTab(extra, S("Extra"));
    connect(PCLesverdeling, &QTabWidget::currentChanged, this, [this](int) { UpdateActions(); });
}

void TLesverdelingSimulatieForm::MaakFilterPaneel(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(S("PCFilters"));
    layout->addWidget(tabs);
    auto* indeling = new QWidget(tabs);
    auto* indelingLayout = new QFormLayout(indeling);
    auto* instelling = new QWidget(tabs);
    auto* instellingLayout = new QFormLayout(instelling);
    tabs->addTab(indeling, S("Indeling"));
    tabs->addTab(instelling, S("Instelling/Vestiging"));

    const auto lookup = [this](QFormLayout* form, const char* naam, const char* caption, TQumoClientDataSet* data,
                               const char* id, const char* display, TLVFilterReference* filter) {
        auto* edit = new TQumoLookupEdit(form->parentWidget());
        edit->setObjectName(S(naam));
        edit->SetLookupDataSet(data, S(id), S(display));
        form->addRow(S(caption), edit);
        if (filter)
            edit->OnChange = [this, edit, filter] { LookupFilter(edit, filter); };
        return edit;
    };
    LEGraad = lookup(indelingLayout, "LEGraad", "&Graad", FDM->CDSSelectGraad(), "P_ID", "P_CODE", FFilterGraad.get());
    LEJaar = lookup(indelingLayout, "LEJaar", "&Jaar", FDM->CDSSelectLeerjaar(), "P_ID", "P_CODE", FFilterJaar.get());
    LEOnderwijsVorm = lookup(indelingLayout, "LEOnderwijsVorm", "&Onderwijsvorm", FDM->CDSSelectOnderwijsvorm(), "P_ID",
                             "P_CODE", FFilterOndVorm.get());
    LEKlas = lookup(indelingLayout, "LEKlas", "K&las", FDM->CDSSelectKlas(), "KL_ID", "KL_CODE", nullptr);
    LEKlas->OnChange = [this] {
        const int id = int(LEKlas->GetLookupID());
        FFilterKlas->SetIDWaarde(id);
        FilterAan(FFilterKlas.get(), id >= 0);
        Refilter();
    };
    LEVak = lookup(indelingLayout, "LEVak", "Ing V&ak", FDM->CDSSelectVak(), "IV_ID", "IV_CODE", FFilterVak.get());
    LEPersoneel = lookup(indelingLayout, "LEPersoneel", "&Personeelslid", FDM->CDSSelectPersoneel(), "PS_ID", "PS_CODE",
                         FFilterPersoneel.get());
    SEOffVak = new TDBSearchControl(indeling);
    SEOffVak->setObjectName(S("SEOffVak"));
    SEOffVak->SetLookupDataSet(FDM->CDSSelectOffVak(), S("OV_ID"), S("OV_CODE"));
    SEOffVak->OnChange = [this] {
        const int id = int(SEOffVak->GetLookupID());
        FFilterOffVak->SetIDWaarde(id);
        FilterAan(FFilterOffVak.get(), id >= 0);
        Refilter();
    };
    indelingLayout->addRow(S("O&ff. Vak"), SEOffVak);
    CBPersoneelslid = new QCheckBox(S("Personeelslid ingevuld"), indeling);
    CBPersoneelslid->setObjectName(S("CBPersoneelslid"));
    CBPersoneelslid->setTristate(true);
    CBPersoneelslid->setCheckState(Qt::PartiallyChecked);
    connect(CBPersoneelslid, &QCheckBox::stateChanged, this,
            Guarded([this] { DriestandFilter(CBPersoneelslid, FFilterPersIngevuld.get()); }));
    indelingLayout->addRow(QString(), CBPersoneelslid);
    CBTitularis = new QCheckBox(S("Titularis ingevuld"), indeling);
    CBTitularis->setObjectName(S("CBTitularis"));
    CBTitularis->setTristate(true);
    CBTitularis->setCheckState(Qt::PartiallyChecked);
    connect(CBTitularis, &QCheckBox::stateChanged, this,
            Guarded([this] { DriestandFilter(CBTitularis, FFilterTitIngevuld.get()); }));
    indelingLayout->addRow(QString(), CBTitularis);

    LEinstelling = lookup(instellingLayout, "LEinstelling", "&Instelling", FDM->CDSSelectInstelling(), "IS_ID",
                          "IS_CODE", nullptr);
    LEinstelling->OnChange = [this] {
        LookupFilter(LEinstelling, FFilterInstelling.get());
        InstellingGewijzigd();
    };
    LEVestigingsplaats = lookup(instellingLayout, "LEVestigingsplaats", "V&estigingsplaats",
                                FDM->CDSSelectVestigingsPlaats(), "VP_ID", "VP_CODE", nullptr);
    LEVestigingsplaats->OnChange = [this] {
        LookupFilter(LEVestigingsplaats, FFilterVestigingsplaats.get());
        VestigingGewijzigd();
    };
}

// --- opening ---------------------------------------------------------------

void TLesverdelingSimulatieForm::TakeMaster(TDataSource* master, bool alsParams)
{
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
        const int jaar = schooljaar ? schooljaar->AsString().left(4).toInt(&ok) : 0;
        FWerkdatum = ok ? QDate(jaar, 9, 1) : QDate();
    } else {
        FHeeftSchooljaar = schooljaar != nullptr;
        FSchooljaar = schooljaar ? schooljaar->AsString() : QString();
        FWerkdatum = QDate();
    }
}

void TLesverdelingSimulatieForm::SetMasterParams(TDataSource* master)
{
    TakeMaster(master, true);
    FDM->InitDataModule(DMQumo());
    OpenLesverdeling();
}

void TLesverdelingSimulatieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    TakeMaster(master, false);
    FDM->InitDataModule(DMQumo());
    OpenLesverdeling();
}

QDate TLesverdelingSimulatieForm::GetWerkDatum() const
{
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

void TLesverdelingSimulatieForm::OpenLesverdeling()
{
    const int ltID = FDM->LTID();
    FDM->OpenLookups(ltID);
    CDSSelectTitularis->LoadFromPacket(FDM->CDSLookupPersoneel()->ToPacket());
    for (TQumoClientDataSet* data : {CDSOpmerkingen, CDSCheckExistingPuntenblad, CDSLesVerdeling}) {
        data->Close();
        data->ParamByName(S("LT_ID"))->SetAsInteger(ltID);
        data->Open();
    }
    if (!FDM->CDSLesVerdeling())
        FDM->SetCDS(CDSLesVerdeling);
    CDSLesVerdeling->SetDisplayLabels({{"LTD_UREN", "Teller"}, {"LTD_NOEMER", "Noemer"},
                                       {"LTD_URENEXTRA", "Niet getelde uren"}, {"LTD_URENPLAGE", "Plage uren"}});
    FDM->GetLesVerdelingData();
    SetCaption(S("Lesverdeling simulatie : ") + FDM->Title());
    if (FDM->CDSSelectInstelling()->GetConnection()) {
        ReadLesverderling();
        if (FSortedDetails->Count() > 0) {
            GDetails->MoveTo(0, 1);
            ToonDetail();
        }
    }
    UpdateActions();
}

void TLesverdelingSimulatieForm::ReadLesverderling()
{
    Qumostatus::PushCursor(Qt::WaitCursor);
    Qumostatus::PushStatus(S("Inlezen lesverdeling..."));
    struct TTerug
    {
        ~TTerug()
        {
            Qumostatus::PopStatus();
            Qumostatus::PopCursor();
        }
    } terug;

    FSelection.clear();
    FSortedDetails->Clear();
    FFilterDetails->Clear();
    FNewDetail = nullptr;
    FAlleDetails->Clear();
    FAantalDeletes = 0;
    FDM->GetLesVerdelingData();
    FReadCoopdrachten->Clear();
    FCoopdrachten.clear();
    CDSLesVerdeling->Sort(S("LTD_ID"));
    CDSCheckExistingPuntenblad->Sort(S("LTD_ID"));
    CDSOpmerkingen->Sort(S("LVM_LESVERDELINGDETAIL_FK"));
    for (CDSLesVerdeling->First(); !CDSLesVerdeling->Eof(); CDSLesVerdeling->Next()) {
        const int id = CDSLesVerdeling->FieldByName(S("LTD_ID"))->AsInteger();
        CDSOpmerkingen->Locate(S("LVM_LESVERDELINGDETAIL_FK"), id);
        CDSCheckExistingPuntenblad->Locate(S("LTD_ID"), id);
        TLesVerdelingDetail* line = FAlleDetails->Add();
        VulLijn(*line);
    }
    ApplyReadOnly();
    for (const auto& [hoofdID, line] : std::as_const(FCoopdrachten))
        line->SetCoOpdracht(FAlleDetails->FindID(hoofdID));
    FCoopdrachten.clear();
    FToonDetails = FAlleDetails.get();
    FilterDetails();
    DoSortDetails();
    GDetails->InvalidateGrid();
    for (QPushButton* knop : std::as_const(FImportKnoppen))
        knop->setEnabled(!Versleuteld());
}

void TLesverdelingSimulatieForm::VulLijn(TLesVerdelingDetail& line)
{
    TDataSet& d = *CDSLesVerdeling;
    const auto veld = [&d](const char* naam) { return d.FieldByName(S(naam)); };
    line.SetCoLeerkracht((veld("LTD_FLAGS")->AsInteger() & cCoLeerkrachtBit) != 0);
    line.SetID(veld("LTD_ID")->AsInteger());
    line.SetUrenNoemer(veld("LTD_NOEMER")->AsCurrency());
    // The numerator first: the extra and plage hours are part of it.
    line.SetUrenTeller(veld("LTD_UREN")->AsCurrency());
    line.SetUrenExtra(veld("LTD_URENEXTRA")->AsCurrency());
    line.SetUrenPlage(veld("LTD_URENPLAGE")->AsCurrency());
    line.SetTotUur(TijdUitTekst(veld("LTD_TOTUUR")));
    line.SetVanDatum(veld("LTD_VAN")->AsDateTime());
    line.SetVanUur(TijdUitTekst(veld("LTD_VANUUR")));
    line.SetTotDatum(veld("LTD_TOT")->AsDateTime());
    line.SetLesdag(veld("LTD_DAG")->AsInteger());
    line.SetPuntenbladExist(!CDSCheckExistingPuntenblad->IsEmpty()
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
    VulReferentie(*line.IngVak(), veld("LTD_VAK_FK"), FDM->CDSLookupVak(), "IV_ID", "IV_Code", "IV_NAAMGEBRUIKER");
    VulReferentie(*line.OffVak(), veld("LTD_VAK_FK"), FDM->CDSLookupVak(), "OV_ID", "OV_CODE", "OV_Omschrijving",
                  "IV_ID");
    if (veld("LTD_VAK_FK")->IsNull() || !FDM->CDSLookupVak()->Locate(S("IV_ID"), veld("LTD_VAK_FK")->Value()))
        line.OffVak()->Clear();
    VulReferentie(*line.Rubricering(), veld("LTD_RUBRICERING_FKP"), FDM->CDSSelectRubricering(), "P_ID", "P_Code",
                  "P_Omschrijving");
    VulReferentie(*line.Vestigingsplaats(), veld("LTD_VESTIGINGSPLAATS_FK"), FDM->CDSLookupVestigingsPlaats(), "VP_ID",
                  "VP_Code", "VP_Naam");
    if (!veld("LTD_COOPDRACHT_FK")->IsNull()) {
        FReadCoopdrachten->Add(veld("LTD_COOPDRACHT_FK")->AsInteger());
        FCoopdrachten.append({veld("LTD_COOPDRACHT_FK")->AsInteger(), &line});
    }
    line.SetGroepID(veld("LTD_GROEP_FK")->IsNull() ? -1 : veld("LTD_GROEP_FK")->AsInteger());
    line.SetGroepOmschrijving(veld("LTD_GROEPNAAM")->AsString());
    line.SetGroepType(static_cast<TMijnGroepType>(veld("LTD_GROEPTYPE")->AsInteger()));
    line.Klassen()->Clear();
    line.Instellingen()->Clear();
    if (line.GroepID() > 0)
        FDM->AddKlasFrom(line.GroepType(), line.GroepID(), *line.Klassen(), *line.Instellingen());
    line.SetChanged(false);
}

// --- saving ----------------------------------------------------------------

void TLesverdelingSimulatieForm::SchrijfLijn(TLesVerdelingDetail& line)
{
    TQumoClientDataSet& d = *CDSLesVerdeling;
    int flags = 0;
    if (line.ID() > 0) {
        if (d.IsEmpty() || d.FieldByName(S("LTD_ID"))->AsInteger() != line.ID()) {
            if (!d.Locate(S("LTD_ID"), line.ID()))
                Qumoutils::RaiseClientError(S(cNietGevonden), {line.ID()});
        }
        flags = d.FieldByName(S("LTD_FLAGS"))->AsInteger();
        d.Edit();
    } else {
        d.Append();
        d.FieldByName(S("LTD_LESVERDELING_FK"))->SetAsInteger(FDM->LTID());
    }
    try {
        const auto veld = [&d](const char* naam) { return d.FieldByName(S(naam)); };
        if (line.Lesdag() >= 1 && line.Lesdag() <= 7)
            veld("LTD_DAG")->SetAsInteger(line.Lesdag());
        else
            veld("LTD_DAG")->Clear();
        veld("LTD_FLAGS")->SetAsInteger(line.CoLeerkracht() ? (flags | cCoLeerkrachtBit) : (flags & ~cCoLeerkrachtBit));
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
        if (line.IngVak()->ID() > 0 && FDM->CDSLookupVak()->Locate(S("IV_ID"), line.IngVak()->ID()))
            offVak = FDM->CDSLookupVak()->FieldByName(S("OV_ID"))->AsInteger();
        if (offVak > 0)
            veld("LTD_OFFICIEELVAK_FK")->SetAsInteger(offVak);
        if (line.CoOpdracht())
            veld("LTD_COOPDRACHT_FK")->SetAsInteger(line.CoOpdracht()->ID());
        else
            veld("LTD_COOPDRACHT_FK")->Clear();
        veld("LTD_UREN")->SetAsCurrency(line.UrenTeller());
        veld("LTD_URENEXTRA")->SetAsCurrency(line.UrenExtra());
        veld("LTD_URENPLAGE")->SetAsCurrency(line.UrenPlage());
        // The column is required: no denominator is 0, read back as 0.
        veld("LTD_NOEMER")->SetAsCurrency(line.UrenNoemer());
        SchrijfDatum(d, "LTD_VAN", line.VanDatum());
        SchrijfDatum(d, "LTD_TOT", line.TotDatum());
        SchrijfTijd(d, "LTD_VANUUR", line.VanUur());
        SchrijfTijd(d, "LTD_TOTUUR", line.TotUur());
        bool ok = false;
        const int code = line.AdmToestand()->Code().trimmed().toInt(&ok);
        if (line.AdmToestand()->ID() > 0 && ok && code >= 0)
            veld("LTD_ADMTOESTAND")->SetAsInteger(code);
        else
            veld("LTD_ADMTOESTAND")->Clear();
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
        d.Cancel();
        throw;
    }
    if (line.ID() < 1)
        line.SetID(d.FieldByName(S("LTD_ID"))->AsInteger());

    TQumoClientDataSet& o = *CDSOpmerkingen;
    const bool heeftRij = o.Locate(S("LVM_LESVERDELINGDETAIL_FK"), line.ID());
    if (!line.Opmerking().isEmpty()) {
        if (heeftRij) {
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
        o.Delete();
    }
    line.SetChanged(false);
}

void TLesverdelingSimulatieForm::SaveSimulatie()
{
    FSavingSimulatie = true;
    struct TKlaar
    {
        bool& Vlag;
        ~TKlaar() { Vlag = false; }
    } klaar{FSavingSimulatie};
    for (int i = 0; i < FAlleDetails->Count(); ++i) {
        TLesVerdelingDetail* line = FAlleDetails->Details(i);
        if (line->ID() < 1 || line->Changed())
            SchrijfLijn(*line);
    }
    CDSLesVerdeling->ApplyUpdates(0);
    CDSOpmerkingen->ApplyUpdates(0);
    if (FDM->CDSLesVerdelingGroepen()->Active())
        FDM->CDSLesVerdelingGroepen()->ApplyUpdates(0);
    FAantalDeletes = 0;
    GDetails->InvalidateGrid();
}

bool TLesverdelingSimulatieForm::MaybeSave(bool vragen)
{
    int aantal = FAantalDeletes;
    for (int i = 0; i < FAlleDetails->Count(); ++i)
        if (FAlleDetails->Details(i)->Changed())
            ++aantal;
    if (aantal <= 0)
        return false;
    if (FAutoSave || !vragen
        || Qumodlg::MessageDlg(Sysutils::Format(S(cVraagBewaren), {aantal}), mtConfirmation, {mbYes, mbNo})
               == mrYes) {
        SaveSimulatie();
        UpdateActions();
        return true;
    }
    return false;
}

TCloseQueryResult TLesverdelingSimulatieForm::CloseQuery()
{
    // Closing is never refused: what is not saved now is dropped.
    RunUserAction([this] { MaybeSave(true); });
    return TCloseQueryResult::cqDiscard;
}

void TLesverdelingSimulatieForm::DeleteDetail(TLesVerdelingDetail* line)
{
    if (!line)
        return;
    if (Versleuteld())
        Qumoutils::RaiseClientError(S(cVergrendeld));
    if (line->ID() > 0 && CDSLesVerdeling->Locate(S("LTD_ID"), line->ID())) {
        FSavingSimulatie = true;
        struct TKlaar
        {
            bool& Vlag;
            ~TKlaar() { Vlag = false; }
        } klaar{FSavingSimulatie};
        CDSLesVerdeling->Delete();
        ++FAantalDeletes;
    }
    for (int i = 0; i < FAlleDetails->Count(); ++i)
        if (FAlleDetails->Details(i)->CoOpdracht() == line)
            FAlleDetails->Details(i)->SetCoOpdracht(nullptr);
    FSelection.removeAll(line);
    FFilterDetails->Delete(line);
    if (FNewDetail == line)
        FNewDetail = nullptr;
    FSortedDetails->Clear();
    FAlleDetails->Delete(line);
    FilterDetails();
    DoSortDetails();
    ApplyReadOnly();
    GDetails->InvalidateGrid();
    ToonDetail();
    UpdateActions();
}

TLesVerdelingDetail* TLesverdelingSimulatieForm::AddDetail()
{
    if (Versleuteld())
        Qumoutils::RaiseClientError(S(cVergrendeld));
    TLesVerdelingDetail* line = FAlleDetails->Add();
    line->SetID(--FNieuwID);
    line->SetChanged(true);
    FNewDetail = line;
    if (FToonDetails != FAlleDetails.get())
        FFilterDetails->AddDetail(line);
    DoSortDetails();
    ApplyReadOnly();
    GDetails->InvalidateGrid();
    UpdateActions();
    return line;
}

// --- read-only rules -------------------------------------------------------

bool TLesverdelingSimulatieForm::Versleuteld() const
{
    return FDM && FDM->Versleuteld();
}

void TLesverdelingSimulatieForm::ApplyReadOnly()
{
    const bool alleenLezen = Versleuteld() || FToonDetails->Count() == 0;
    SetReadOnly(TSOpdracht, alleenLezen);
    SetReadOnly(TSOpmerking, alleenLezen);
}

void TLesverdelingSimulatieForm::SetReadOnly(QWidget* container, bool readOnly)
{
    if (!container)
        return;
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
        child->setEnabled(!readOnly);
        SetReadOnly(child, readOnly);
    }
}

void TLesverdelingSimulatieForm::UpdateActions()
{
    bool gewijzigd = false;
    for (int i = 0; i < FAlleDetails->Count() && !gewijzigd; ++i)
        gewijzigd = FAlleDetails->Details(i)->Changed();
    if (ABewaren)
        ABewaren->setEnabled(gewijzigd || (FAantalDeletes > 0 && !Versleuteld()));
    if (AFilterLeegmaken)
        AFilterLeegmaken->setEnabled(FFilterList->Count() > 0);
    if (ALijsten)
        ALijsten->setEnabled(CDSLesVerdeling->Active() && PCLesverdeling && PCLesverdeling->currentIndex() == 0);
    UpdateRecordActions();
}

// --- the grid --------------------------------------------------------------

TLesVerdelingDetail* TLesverdelingSimulatieForm::RowDetail(int row) const
{
    if (row < 1 || row > FSortedDetails->Count())
        return nullptr;
    return FSortedDetails->Line(row - 1);
}

TLesVerdelingDetail* TLesverdelingSimulatieForm::CurrentDetail() const
{
    return RowDetail(GDetails->Row());
}

void TLesverdelingSimulatieForm::SelectDetail(TLesVerdelingDetail* line)
{
    for (int i = 0; i < FSortedDetails->Count(); ++i)
        if (FSortedDetails->Line(i) == line) {
            GDetails->MoveTo(std::max(0, GDetails->Col()), i + 1);
            return;
        }
}

void TLesverdelingSimulatieForm::InvalidateRow()
{
    GDetails->InvalidateRow(GDetails->Row());
}

void TLesverdelingSimulatieForm::SetRowCount()
{
    GDetails->SetRowCount(std::max(2, FSortedDetails->Count() + 1));
}

void TLesverdelingSimulatieForm::ToonDetail()
{
    FUserIsChanging = false;
    TLesVerdelingDetail* line = CurrentDetail();
    if (auto* lijn = TSOpdracht->findChild<QLineEdit*>(S("EDLijn")))
        lijn->setText(line ? line->PersoneelsLid()->Caption().trimmed() + S(" - ") + line->IngVak()->Caption().trimmed()
                           : QString());
    MOpmerking->setPlainText(line ? line->Opmerking() : QString());
    FUserIsChanging = true;
    UpdateActions();
}

int TLesverdelingSimulatieForm::HeaderSortRank(int col) const
{
    TLVKolom* kolom = col >= 1 && col - 1 < FUserKolommen->Count() ? FUserKolommen->Kolom(col - 1) : nullptr;
    return kolom ? FSortKolommen->GetKolomIndex(kolom) : -1;
}

int TLesverdelingSimulatieForm::HeaderSortImage(int col) const
{
    if (HeaderSortRank(col) < 0)
        return -1;
    return FUserKolommen->Kolom(col - 1)->ReverseSort() ? 0 : 1;
}

void TLesverdelingSimulatieForm::TekenCel(QPainter& painter, int col, int row, const QRect& rect)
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
        if (rang >= 0)
            painter.setPen(Qumodbgrid::SortColors(rang));
        TQumoDrawGrid::DrawCellText(painter, rect, kolom->Caption(), Qt::AlignLeft);
        painter.restore();
        if (rang >= 0)
            painter.drawPixmap(rect.right() - 15, rect.top() + (rect.height() - 9) / 2 - 2,
                               SortPijl(HeaderSortImage(col)));
        return;
    }
    TLesVerdelingDetail* line = RowDetail(row);
    if (!line)
        return;
    if (col == 0) {
        QStyleOptionButton optie;
        optie.rect = QRect(rect.center().x() - 8, rect.center().y() - 8, 16, 16);
        optie.state = QStyle::State_Enabled | (FSelection.contains(line) ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &optie, &painter, GDetails);
        return;
    }
    if (TLVKolom* kolom = col - 1 < FUserKolommen->Count() ? FUserKolommen->Kolom(col - 1) : nullptr)
        TQumoDrawGrid::DrawCellText(painter, rect, kolom->AsDisplayText(*line), Qt::AlignLeft);
}

void TLesverdelingSimulatieForm::MouseDown(Qt::MouseButton button, const QPoint& pos)
{
    FLastClickedX = pos.x();
    FLastClickedY = pos.y();
    GDetails->MouseToCell(pos, FLastClickedCol, FLastClickedRow);
    FDragging = false;
    FDragKolom = button == Qt::RightButton && FLastClickedRow == 0 && FLastClickedCol > 0 ? FLastClickedCol : -1;
}

void TLesverdelingSimulatieForm::MouseMove(Qt::MouseButtons buttons, const QPoint& pos)
{
    if (FDragKolom > 0 && (buttons & Qt::RightButton) && pos != QPoint(FLastClickedX, FLastClickedY))
        FDragging = true;
}

void TLesverdelingSimulatieForm::MouseUp(Qt::MouseButton button, const QPoint& pos)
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
        const int naar = col > 0 ? col - 1 : col < 0 ? FUserKolommen->Count() - 1 : 0;
        MoveKolom(van - 1, naar);
        return;
    }
    FDragKolom = -1;
    if (pos != QPoint(FLastClickedX, FLastClickedY))
        return;
    if (FLastClickedRow == 0 && FLastClickedCol > 0 && button == Qt::LeftButton) {
        SorteerKolom(FLastClickedCol - 1, TSorteerRichting::srToggle, false);
        return;
    }
    if (FLastClickedCol == 0 && FLastClickedRow > 0) {
        if (TLesVerdelingDetail* line = RowDetail(FLastClickedRow)) {
            if (FSelection.contains(line))
                FSelection.removeAll(line);
            else
                FSelection.append(line);
            GDetails->InvalidateGrid();
        }
    }
}

void TLesverdelingSimulatieForm::MoveKolom(int van, int naar)
{
    const int aantal = FUserKolommen->Count();
    if (van < 0 || van >= aantal || naar < 0 || naar >= aantal || van == naar)
        return;
    QList<TLVKolom*> kolommen;
    QList<int> breedtes;
    for (int i = 0; i < aantal; ++i) {
        kolommen << FUserKolommen->Kolom(i);
        breedtes << GDetails->ColWidths(i + 1);
    }
    kolommen.move(van, naar);
    breedtes.move(van, naar);
    FUserKolommen->Clear();
    for (TLVKolom* kolom : std::as_const(kolommen))
        FUserKolommen->AddKolom(kolom);
    for (int i = 0; i < aantal; ++i)
        GDetails->SetColWidths(i + 1, breedtes.at(i));
    GDetails->InvalidateGrid();
}

void TLesverdelingSimulatieForm::SorteerKolom(int positie, TSorteerRichting richting, bool toevoegen)
{
    if (positie < 0 || positie >= FUserKolommen->Count())
        return;
    TLVKolom* kolom = FUserKolommen->Kolom(positie);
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
    TLesVerdelingDetail* huidig = CurrentDetail();
    DoSortDetails();
    GDetails->InvalidateGrid();
    if (huidig)
        SelectDetail(huidig);
    ToonDetail();
}

void TLesverdelingSimulatieForm::SorteerMenu(TSorteerRichting richting, bool toevoegen)
{
    if (FLastClickedCol < 1)
        return;
    SorteerKolom(FLastClickedCol - 1, richting, toevoegen);
}

void TLesverdelingSimulatieForm::DoSortDetails()
{
    Dmlesverdelingsimulatie::SortDetails(*FToonDetails, *FSortKolommen, *FSortedDetails);
    SetRowCount();
}

void TLesverdelingSimulatieForm::FilterDetails()
{
    if (FFilterList->Count() == 0) {
        FToonDetails = FAlleDetails.get();
    } else {
        FFilterDetails->Clear();
        for (int i = 0; i < FAlleDetails->Count(); ++i) {
            TLesVerdelingDetail* line = FAlleDetails->Details(i);
            bool door = true;
            for (int f = FFilterList->Count() - 1; f >= 0 && door; --f)
                door = static_cast<TLVFilterDetail*>(FFilterList->Kolom(f))->IsFiltered(*line);
            if (door)
                FFilterDetails->AddDetail(line);
        }
        FToonDetails = FFilterDetails.get();
    }
    GDetails->SetRowCount(std::max(2, FToonDetails->Count() + 1));
}

void TLesverdelingSimulatieForm::Refilter()
{
    TLesVerdelingDetail* huidig = CurrentDetail();
    FSortedDetails->Clear();
    FilterDetails();
    DoSortDetails();
    GDetails->InvalidateGrid();
    if (huidig)
        SelectDetail(huidig);
    ToonDetail();
    ApplyReadOnly();
    UpdateActions();
}

void TLesverdelingSimulatieForm::FilterAan(TLVFilterDetail* filter, bool aan)
{
    const bool was = FFilterList->GetKolomIndex(filter) >= 0;
    if (aan)
        FFilterList->AddKolom(filter);
    else
        FFilterList->Delete(filter);
    if (was != aan)
        HintFilterChecks();
}

void TLesverdelingSimulatieForm::LookupFilter(TQumoLookupEdit* edit, TLVFilterReference* filter)
{
    const int id = int(edit->GetLookupID());
    filter->SetIDWaarde(id);
    FilterAan(filter, id >= 0);
    Refilter();
}

void TLesverdelingSimulatieForm::DriestandFilter(QCheckBox* box, TLVFilterToegekend* filter)
{
    const Qt::CheckState state = box->checkState();
    if (state != Qt::PartiallyChecked)
        filter->SetToegekend(state == Qt::Checked);
    FilterAan(filter, state != Qt::PartiallyChecked);
    Refilter();
}

void TLesverdelingSimulatieForm::NarrowKlassen()
{
    QString filter;
    if (FISID > 0)
        filter = S("(IS_ID = %1)").arg(FISID);
    const int vp = int(LEVestigingsplaats->GetLookupID());
    if (vp > 0)
        filter = filter.isEmpty() ? S("(VP_ID = %1)").arg(vp) : filter + S(" and (VP_ID = %1)").arg(vp);
    FDM->CDSSelectKlas()->MaybeApplyFilter(filter);
}

void TLesverdelingSimulatieForm::InstellingGewijzigd()
{
    const int id = int(LEinstelling->GetLookupID());
    if (id == FISID)
        return;
    FISID = id;
    for (TQumoLookupEdit* edit : {LEVestigingsplaats, LEKlas, LEPersoneel, LEVak})
        edit->SetLookupID(-1);
    FVPID = -1;
    const QString instelling = id > 0 ? S("(IS_ID = %1)").arg(id) : QString();
    FDM->CDSSelectVestigingsPlaats()->MaybeApplyFilter(instelling);
    NarrowKlassen();
    FDM->CDSSelectVak()->MaybeApplyFilter(instelling);
    TQumoClientDataSet* personeel = FDM->CDSSelectPersoneel();
    personeel->Close();
    personeel->ParamByName(S("IS_ID"))->SetAsInteger(id);
    personeel->Open();
}

void TLesverdelingSimulatieForm::VestigingGewijzigd()
{
    const int id = int(LEVestigingsplaats->GetLookupID());
    if (id == FVPID)
        return;
    FVPID = id;
    LEKlas->SetLookupID(-1);
    NarrowKlassen();
}

void TLesverdelingSimulatieForm::FilterLeegmaken()
{
    for (TQumoLookupEdit* edit : {LEGraad, LEJaar, LEOnderwijsVorm, LEKlas, LEVak, LEPersoneel, LEinstelling,
                                  LEVestigingsplaats}) {
        edit->blockSignals(true);
        const auto onChange = std::move(edit->OnChange);
        edit->OnChange = nullptr;
        edit->SetLookupID(-1);
        edit->OnChange = onChange;
        edit->blockSignals(false);
    }
    {
        const auto onChange = std::move(SEOffVak->OnChange);
        SEOffVak->OnChange = nullptr;
        SEOffVak->SetLookupID(-1);
        SEOffVak->OnChange = onChange;
    }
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

void TLesverdelingSimulatieForm::HintFilterChecks()
{
    const bool actief = FFilterList->Count() > 0;
    for (QCheckBox* box : std::as_const(FStatistiekChecks)) {
        box->setEnabled(actief);
        if (!actief)
            box->setChecked(false);
    }
    UpdateActions();
}

void TLesverdelingSimulatieForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    HintFilterChecks();
}

void TLesverdelingSimulatieForm::KiesKolommen()
{
    THideColumnsDialog dialog(this);
    dialog.initialize(*FAlleKolommen, *FUserKolommen, *FFilterList);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QList<const TLVKolom*> verborgen;
    for (int i = 0; i < FAlleKolommen->Count(); ++i)
        if (dialog.IsSelected(FAlleKolommen->Kolom(i)))
            verborgen << FAlleKolommen->Kolom(i);
    KolommenVerbergen(verborgen);
}

void TLesverdelingSimulatieForm::KolommenVerbergen(const QList<const TLVKolom*>& verborgen)
{
    for (int i = 0; i < FAlleKolommen->Count(); ++i) {
        TLVKolom* kolom = FAlleKolommen->Kolom(i);
        const int positie = FUserKolommen->GetKolomIndex(kolom);
        const bool verbergen = verborgen.contains(kolom);
        if (verbergen && positie >= 0) {
            // The columns after it keep their widths.
            const int aantal = FUserKolommen->Count();
            for (int c = positie + 1; c < aantal; ++c)
                GDetails->SetColWidths(c, GDetails->ColWidths(c + 1));
            FUserKolommen->Delete(kolom);
        } else if (!verbergen && positie < 0) {
            FUserKolommen->AddKolom(kolom);
            GDetails->SetColCount(FUserKolommen->Count() + 1);
            GDetails->SetColWidths(FUserKolommen->Count(), GDetails->DefaultColWidth());
        }
    }
    GDetails->SetColCount(FUserKolommen->Count() + 1);
    GDetails->InvalidateGrid();
}

// --- settings --------------------------------------------------------------

void TLesverdelingSimulatieForm::BouwKolommen(const QStringList& kolommen, const QStringList& sortering)
{
    GDetails->SetColCount(int(kolommen.size()) + 1);
    FUserKolommen->Clear();
    QList<int> breedtes;
    for (const QString& item : kolommen) {
        const QString caption = item.section(QLatin1Char(','), 0, 0);
        TLVKolom* kolom = FAlleKolommen->FindKolom(caption);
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
    for (const QString& caption : sortering)
        if (TLVKolom* kolom = FAlleKolommen->FindKolom(caption)) {
            kolom->SetReverseSort(false);
            FSortKolommen->AddKolom(kolom);
        }
}

void TLesverdelingSimulatieForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    const QString kolommenSectie = section + S(".Kolommen");
    const QString sorteringSectie = section + S(".Sortering");
    TStringList kolommen;
    Iniutils::IniListLoad(ini, kolommenSectie, kolommen);
    FCheckSize = ini.ReadInteger(kolommenSectie, S("CheckSize"), 30);
    QStringList lijst;
    for (int i = 0; i < kolommen.Count(); ++i)
        lijst << kolommen.Strings(i);
    if (lijst.isEmpty())
        lijst = Frmlesverdelingdetails::DefaultKolommen();
    else
        Frmlesverdelingdetails::ConverteerKlasGroep(lijst);
    TStringList sortering;
    Iniutils::IniListLoad(ini, sorteringSectie, sortering);
    QStringList sorteerLijst;
    for (int i = 0; i < sortering.Count(); ++i)
        sorteerLijst << sortering.Strings(i);
    if (sorteerLijst.isEmpty())
        sorteerLijst = QStringList{S("Personeelslid omschrijving")};
    FAutoSave = ini.ReadBool(prefs, S("AutoSave"), FAutoSave);
    LLgroepenZonderIS = ini.ReadBool(prefs, S("ZonderInstelling"), false);
    CBGelijkgesteldVak->setChecked(ini.ReadBool(prefs, S("UseGelijkstelVak"), false));
    BouwKolommen(lijst, sorteerLijst);
    FLastUniVidoPath = ini.ReadString(prefs, S("UniVidoPath"), FLastUniVidoPath);
    if (CDSLesVerdeling->Active()) {
        DoSortDetails();
        GDetails->InvalidateGrid();
    }
}

void TLesverdelingSimulatieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    ini.WriteBool(prefs, S("AutoSave"), FAutoSave);
    ini.WriteBool(prefs, S("UseGelijkstelVak"), CBGelijkgesteldVak->isChecked());
    ini.WriteBool(prefs, S("ZonderInstelling"), LLgroepenZonderIS);
    if (!FLastUniVidoPath.isEmpty())
        ini.WriteString(prefs, S("UniVidoPath"), FLastUniVidoPath);
    TStringList kolommen;
    for (int i = 0; i < FUserKolommen->Count(); ++i)
        kolommen.Add(Sysutils::Format(S("%s,%d"), {FUserKolommen->Kolom(i)->Caption(), GDetails->ColWidths(i + 1)}));
    const QString kolommenSectie = section + S(".Kolommen");
    Iniutils::IniListSave(ini, kolommenSectie, kolommen);
    ini.WriteInteger(kolommenSectie, S("CheckSize"), GDetails->ColWidths(0));
    TStringList sortering;
    for (int i = 0; i < FSortKolommen->Count(); ++i)
        sortering.Add(FSortKolommen->Kolom(i)->Caption());
    Iniutils::IniListSave(ini, section + S(".Sortering"), sortering);
}

// --- printing --------------------------------------------------------------

bool TLesverdelingSimulatieForm::DoBeforePrint(const QString& reportName)
{
    MaybeSave(false);
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TLesverdelingSimulatieForm::DoOnGetPrintParams(QStringList& params)
{
    const auto zet = [&params](const QString& naam, const QString& waarde) {
        for (int i = params.size() - 1; i >= 0; --i)
            if (params.at(i).section(QLatin1Char('='), 0, 0).compare(naam, Qt::CaseInsensitive) == 0)
                params.removeAt(i);
        params << naam + QLatin1Char('=') + waarde;
    };
    zet(S("LT_ID"), QString::number(FDM->LTID()));
    QString psID = S("-1");
    if (FMail)
        psID = QString::number(FMailPSID);
    else if (TLesVerdelingDetail* line = CurrentDetail())
        psID = QString::number(line->PersoneelsLid()->ID() > 0 ? line->PersoneelsLid()->ID() : -1);
    zet(S("PS_ID"), psID);
    const QDate werkdatum = FWerkdatum.isValid() ? FWerkdatum : QDate(1899, 12, 30);
    zet(S("SJ_ID"), QString::number(Dbchecks::GetSchooljaarIDFrom(werkdatum)));
    zet(S("Schooljaar"), QString::number(Dbchecks::GetSchooljaarFrom(werkdatum)));
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TLesverdelingSimulatieForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    if (TPrintManager* manager = Printmanager::PrintManager())
        return manager->ReportFileOrShipped(file, S(cShippedReports));
    // Before the first print there is no manager yet, nor a report folder
    // of the user's: the shipped layout, when there is one.
    const QString shipped = S(cShippedReports) + QLatin1Char('/') + QFileInfo(file).fileName();
    return QFileInfo::exists(shipped) ? shipped : file;
}
