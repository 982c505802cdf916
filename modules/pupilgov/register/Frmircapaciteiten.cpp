/*
 * Maintains the capacities of an institution in a school year as a tree, with a record panel, a
 * history of changes and exceptional priority periods. Choosing an institution or year reopens the
 * datasets through OpenAlles, which ends by building the tree; from then on tree node and dataset
 * row are kept in step through FNodes and FCurrentNode. FInBrowse silences the scroll and
 * selection handlers while code walks the dataset. Flag bits in IRC_FLAGS decide the kind of a
 * capacity, and with it what Gevolgen and UpdateActies enable. Raising, declaring full and undoing
 * each write the capacity together with a row of the history.
 */
#include "Frmircapaciteiten.h"

#include "Dlgircapaciteit.h"
#include "Dlgircheck.h"
#include "Ircheck.h"
#include "Irregister.h"
#include "Irtypes.h"

#include "Adminprefs.h"
#include "Codetabellen.h"
#include "comn/Qumoutils.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QQueue>
#include <QScopeGuard>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <utility>

using namespace Irtypes;

namespace {

constexpr auto cCapaciteitenProvider = "DSPIRCapaciteiten";
constexpr auto cVeranderingenProvider = "DSPIRCapaciteitsverandering";
constexpr auto cPeriodesProvider = "DSPIRVoorrangsperiodes";
constexpr auto cUitzonderingenProvider = "DSPIRUitzonderlijkePeriodes";
constexpr auto cCheck1GSOProvider = "DSPCheck1GSO";
constexpr auto cNieuweCapaciteit = "<nieuwe capaciteit>";
// Each node keeps the ID of its capacity under this role; a node for a capacity not yet posted
// holds -1. The tree and the dataset are matched through it, not through the node's position.
constexpr int cIDRole = Qt::UserRole;
constexpr int cTekstRole = Qt::UserRole + 1;

// Gives an empty QVariant both for a field that is null and for one the dataset lacks, so callers
// need a single isNull test. Where the difference between 0 and nothing matters, use this and not
// AsInteger.
QVariant Waarde(const TDataSet& ds, const char* veld)
{
    const TField* field = ds.FindField(S(veld));
    return field == nullptr || field->IsNull() ? QVariant() : field->Value();
}

// A value 0 of an indicator number is "not split".
QVariant NulAlsLeeg(const QVariant& value)
{
    return value.isNull() || value.toInt() == 0 ? QVariant() : value;
}

// Splits the text on semicolons over the columns: "A;20;5" puts A in column 0, 20 in column 1 and
// 5 in column 2. The ID goes with it, because a new node gets its real ID here after the first
// post.
void ZetNode(QTreeWidgetItem* node, const QString& tekst, qint64 id)
{
    node->setData(0, cIDRole, id);
    node->setData(0, cTekstRole, tekst);
    const QStringList kolommen = tekst.split(QLatin1Char(';'));
    for (int i = 0; i < kolommen.size(); ++i)
        node->setText(i, kolommen.at(i));
}

} // namespace

// --- the institution overview

TIRInstellingenForm::TIRInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("LL Inschrijvingsregister overzicht instellingen"));
    SetGroup(S("Inschrijvingsregister"));
    // The last argument names the form's class as text, so a class that is renamed has to be
    // renamed here too; the compiler does not notice.
    AddFormLink(S("Registers"), S("Registers"), S("TIRBrowseRegistersForm"));
    AddFormLink(S("Voorrangsperiodes"), S("Voorrangsperiodes"), S("TIRVoorrangsperiodesForm"));
    AddFormLink(S("Adm groep combinaties"), S("Adm groep combinaties"), S("TIRAdmGroepCombinatiesForm"));
    AddFormLink(S("Capaciteiten"), S("Capaciteiten"), S("TIRCapaciteitenForm"));
    DBGBrowse()->SetEmptyText(S("Geen gegevens beschikbaar"));
}

TIRInstellingenForm::~TIRInstellingenForm() = default;

// --- the tree

TIRCapaciteitTree::TIRCapaciteitTree(QWidget* parent) : QTreeWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
}

// Turns a drop into a request: the IDs of the dragged and the target capacity and whether Ctrl was
// held go to OnMove. IDs are passed and not nodes, so the receiver looks the nodes up itself. A
// drop on the empty part of the tree has no target and does nothing.
void TIRCapaciteitTree::dropEvent(QDropEvent* event)
{
    // The tree does not move the node itself: the screen recreates it at
    // its new place once the capacity is posted.
    QTreeWidgetItem* gesleept = currentItem();
    QTreeWidgetItem* doel = itemAt(event->position().toPoint());
    // With a move action the item view would remove the dragged rows after the drop. The ignore
    // action keeps the node where it is, so a refused post leaves the tree as it was.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (gesleept == nullptr || doel == nullptr || !OnMove)
        return;
    const bool naast = (event->modifiers() & Qt::ControlModifier) != 0;
    OnMove(gesleept->data(0, cIDRole).toLongLong(), doel->data(0, cIDRole).toLongLong(), naast);
}

// --- the capacity screen

TIRCapaciteitenForm::TIRCapaciteitenForm(QWidget* parent) : TQumoDBForm(parent)
{
    // The datasets are made before the data sources, lookups and edits that bind to them, and the
    // actions before the buttons that trigger them. UpdateActies closes the constructor, once
    // everything it touches exists.
    SetCaption(S("LL Inschrijvingsregister Capaciteiten"));
    SetTabCaption(S("Capaciteiten"));
    SetGroup(S("Inschrijvingsregister"));
    SetDefaultBrowserForm(TIRInstellingenForm::StaticClassName());
    SetDefaultBrowserFilters({S("BasisEnSecundair")});
    SetSaveOnPrint(true);

    FCDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    // The same provider as the school years but a dataset of its own, since SchooljaarChange
    // filters it on earlier years while the full list stays needed for choosing and describing.
    FCDSGeboortejaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSGeboortejaren"));
    FCDSGeboortejaren->SetReadOnly(true);
    FCDSInstellingen = CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSCapaciteiten = CreateClientDataSet(S(cCapaciteitenProvider), S("CDSCapaciteiten"));
    FCDSCapaciteiten->SetIDField(S("IRC_ID"));
    FCDSCapaciteiten->AddCalcField(S("IRC_Omschrijving"), TFieldType::ftString, 150);
    // The description is calculated per row by the same method that serves the tree, so both show
    // the same text.
    FCDSCapaciteiten->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("IRC_Omschrijving"))->SetAsString(OmschrijvingVan(ds));
    };
    AddReportDef(S("Capaciteiten"), S("capaciteiten.arf"), true);
    FCDSVeranderingen = CreateClientDataSet(S(cVeranderingenProvider), S("CDSVeranderingen"));
    FCDSVeranderingen->SetIDField(S("IRV_ID"));
    FCDSVeranderingen->AddCalcField(S("Verklaring"), TFieldType::ftString, 30);
    // The full-declaration page's numbers: empty on the rows that mark a
    // declaration or its lifting.
    FCDSVeranderingen->AddCalcField(S("IRV_VolzetAantal"), TFieldType::ftInteger);
    FCDSVeranderingen->AddCalcField(S("IRV_VolzetZittenden"), TFieldType::ftInteger);
    FCDSVeranderingen->OnCalcFields = [](TDataSet& ds) {
        // IRV_VORIGEZITTENDINDICATOR has two uses: on a capacity with a register it holds the
        // earlier number of staying indicator pupils, on a full declaration or its lifting it
        // holds MarkerVolzet or MarkerOpheffen. Code that reads the field has to tell the two
        // apart.
        const QVariant marker = Waarde(ds, "IRV_VORIGEZITTENDINDICATOR");
        ds.FieldByName(S("Verklaring"))->SetAsString(Irtypes::Verklaring(marker));
        const bool markeert = !marker.isNull() && (marker.toInt() == MarkerVolzet || marker.toInt() == MarkerOpheffen);
        ds.FieldByName(S("IRV_VolzetAantal"))->SetValue(markeert ? QVariant() : Waarde(ds, "IRV_VORIGE"));
        ds.FieldByName(S("IRV_VolzetZittenden"))->SetValue(markeert ? QVariant() : Waarde(ds, "IRV_VORIGEZITTEND"));
    };
    FCDSPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    FCDSPeriodes->SetReadOnly(true);
    // The exceptional periods are edited here: a new one belongs to the
    // shown capacity, in the screen's institution and school year.
    FCDSUitzonderingen = CreateClientDataSet(S(cUitzonderingenProvider), S("CDSUitzonderingen"));
    FCDSUitzonderingen->SetIDField(S("IRP_ID"));
    FCDSUitzonderingen->OnNewRecord = [this](TDataSet& ds) {
        ds.FieldByName(S("IRP_CAPACITEIT_FK"))->SetValue(HuidigID());
        ds.FieldByName(S("IRP_INSTELLING_FK"))->SetValue(FIS_ID);
        ds.FieldByName(S("IRP_SCHOOLJAAR_FK"))->SetValue(FSJ_ID);
        // Takes the first type as default, so UitzonderingsTypes may not return an empty list.
        ds.FieldByName(S("IRP_TYPE"))->SetAsInteger(UitzonderingsTypes().constFirst());
    };
    FCDSUitzonderingen->AddCalcField(S("IRP_TypeOmschrijving"), TFieldType::ftString, 250);
    FCDSUitzonderingen->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("IRP_TypeOmschrijving"))
            ->SetAsString(StringVoorrangsgroep(MaskType(ds.FieldByName(S("IRP_TYPE"))->AsInteger())));
    };
    FCDSSites = CreateClientDataSet(S("DSPSelectVPPerIS"), S("CDSSites"));
    FCDSKlassen = CreateClientDataSet(S("DSPSelectKlas"), S("CDSKlassen"));
    FCDSAG = CreateClientDataSet(S("DSPIRBeschikbareAG"), S("CDSAG"));
    FCDSCombinaties = CreateClientDataSet(S("DSPIRSelectAdmGroepCombinaties"), S("CDSCombinaties"));
    FCDSCombinaties->SetReadOnly(true);
    FCDSCombinatieLeden = CreateClientDataSet(S("DSPIRBrowseAGCombinatieDetails"), S("CDSCombinatieLeden"));
    FCDSCombinatieLeden->SetReadOnly(true);
    FCDSHoof = Codetabellen::Codes(*this, "HOOF");
    FCDSLeerjaar = Codetabellen::Codes(*this, "KGLJ");
    FCDSTPBO = Codetabellen::Codes(*this, "TPBO");
    FCDSKGOV = Codetabellen::Codes(*this, "KGOV");
    FCDSSchooljarenMetCap = CreateClientDataSet(S("DSPIRSchooljarenMetCap"), S("CDSSchooljarenMetCap"));
    FCDSSchooljarenMetCap->SetReadOnly(true);
    // Source and target of the copy use the provider of the main dataset but are separate, so that
    // reading another year or collecting new rows does not disturb the tree and its current row.
    FCDSKopieBron = CreateClientDataSet(S(cCapaciteitenProvider), S("CDSKopieBron"));
    FCDSKopieBron->SetReadOnly(true);
    FCDSKopieDoel = CreateClientDataSet(S(cCapaciteitenProvider), S("CDSKopieDoel"));
    FCDSCheck1GSO = CreateClientDataSet(S(cCheck1GSOProvider), S("CDSCheck1GSO"));
    FCDSCheck1GSO->SetReadOnly(true);

    // The other screens hear of the changes the server accepted.
    for (TQumoClientDataSet* ds : {FCDSCapaciteiten, FCDSVeranderingen, FCDSUitzonderingen})
        ds->AddAppliedNotification([this](TQumoClientDataSet& gewijzigd) {
            // The event carries this class's name as sender, by which NotifyEvent recognises and
            // skips the form's own changes. The key is the provider name, on which receivers can
            // decide whether the change concerns them.
            Notifyevents::SendNotifyEvent(EventGegevensGewijzigd, ClassName(), gewijzigd.ProvName());
        });

    FDSCapaciteiten = CreateDataSource(FCDSCapaciteiten);
    SetMainDataSource(FDSCapaciteiten);
    // Skipped while FInBrowse is set: loops such as those in BouwBoom and Nakijken scroll through
    // all rows, and each step would otherwise refresh the whole panel.
    FCDSCapaciteiten->AfterScroll = [this](TDataSet&) {
        if (!FInBrowse && !AutoCreate)
            ToonCapaciteit();
    };
    FCDSCapaciteiten->AfterInsert = [this](TDataSet&) {
        if (!AutoCreate)
            NieuweCapaciteit();
    };
    FCDSCapaciteiten->BeforePost = [this](TDataSet& ds) { CapaciteitBeforePost(ds); };
    FCDSCapaciteiten->AfterPost = [this](TDataSet&) {
        if (!AutoCreate)
            CapaciteitGepost();
    };
    FCDSCapaciteiten->AfterCancel = [this](TDataSet&) { CapaciteitGeannuleerd(); };
    FCDSCapaciteiten->AfterDelete = [this](TDataSet&) { CapaciteitVerwijderd(); };
    // The tree is locked during an edit, so that the user cannot move to another node, and thereby
    // another row, with unsaved input.
    FDSCapaciteiten->OnStateChange = [this](TDataSource&) {
        const bool bewerkt = FCDSCapaciteiten->State() == dsEdit || FCDSCapaciteiten->State() == dsInsert;
        FTree->setEnabled(!bewerkt);
        UpdateActies();
    };
    OnCanEdit = [this](TQumoDBForm&) { return MagBewerken(); };
    OnCanDelete = [this](TQumoDBForm&) { return MagVerwijderen(); };

    // the selection
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), this);
    FLESchooljaar->SetLookupDataSet(FCDSSchooljaren, S("SJ_ID"), S("SJ_OMSCHRIJVINGKORT"));
    FLESchooljaar->SetSearchTitle(S("Schooljaar"));
    FLESchooljaar->OnChange = [this] { SchooljaarChange(); };
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), this);
    FLEInstelling->SetLookupDataSet(FCDSInstellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { InstellingChange(); };

    // the tree
    FTree = Named<TIRCapaciteitTree>(S("TVCapaciteiten"), this);
    FTree->setColumnCount(7);
    // Not a dataset: the tree's columns are the parts of each node's text.
    FTree->setHeaderLabels({S("Capaciteit"), S("Aantal"), S("# ind"), S("# n ind"), S("# zittend"), S("# zit ind"),
                            S("# zit n ind")});
    FTree->header()->setStretchLastSection(false);
    FTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FTree->header()->setMinimumSectionSize(40);
    // The description takes what the number columns leave.
    for (int kolom = 1; kolom < 7; ++kolom) {
        FTree->header()->setSectionResizeMode(kolom, QHeaderView::Interactive);
        FTree->setColumnWidth(kolom, 62);
    }
    // Reacts to every change of the current node, also one made by code. Methods that set the
    // current item themselves and have the row right already block the tree's signals first.
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this] { RunUserAction([this] { NodeGekozen(); }); });
    FTree->OnMove = [this](qint64 id, qint64 doel, bool naast) {
        RunUserAction([this, id, doel, naast] { MoveCapaciteit(id, doel, naast); });
    };
    auto* uitleg = new QLabel(S("Versleep een capaciteit om hem onder een andere  te plaatsen, versleep met control "
                                "ingedrukt om hem naast een andere te plaatsen."),
                              this);
    uitleg->setWordWrap(true);

    // the record panel
    const auto getal = [this](const char* name, const char* veld) {
        auto* edit = Named<TQumoDBEdit>(S(name), this);
        edit->Bind(FDSCapaciteiten, S(veld));
        return edit;
    };
    FEDAantal = getal("EDAantal", "IRC_AANTAL");
    FEDAantalInd = getal("EDAantalIndicator", "IRC_AANTALINDICATOR");
    FEDZittend = getal("EDZittend", "IRC_AANTALZITTEND");
    FEDZittendInd = getal("EDZittendIndicator", "IRC_AANTALZITTENDINDICATOR");
    auto* aantalNietInd = getal("EDAantalNietIndicator", "IRC_AANTALNIETIND");
    auto* zittendNietInd = getal("EDZittendNietIndicator", "IRC_AANTALZITTENDNIETIND");
    auto* ingeschreven = getal("EDIngeschreven", "IRC_AANTALINGESCHREVEN");
    auto* ingeschrevenInd = getal("EDIngeschrevenIndicator", "IRC_AANTALINGESCHREVENIND");
    auto* ingeschrevenNietInd = getal("EDIngeschrevenNietIndicator", "IRC_AANTALINGESCHREVENNIETIND");
    for (TQumoDBEdit* edit : {aantalNietInd, zittendNietInd, ingeschreven, ingeschrevenInd, ingeschrevenNietInd})
        edit->setReadOnly(true);

    FCBRegister = Named<QCheckBox>(S("CBRegister"), S("Met &inschrijvingsregister"), this);
    FCBVolzet = Named<QCheckBox>(S("CBVolzet"), S("Voor &volzet verklaring"), this);
    FCBGroepering = Named<QCheckBox>(S("CBGroepering"), S("&Zonder register, voor groepering"), this);
    FCBGroepering->setToolTip(S("Alleen gebruiken om onderliggende niveaus te kunnen opsplitsen."));
    // The clicked signal comes from the user and not from setChecked, so ToonSoort can set the
    // boxes without running SoortGeklikt again.
    for (QCheckBox* box : {FCBRegister, FCBVolzet, FCBGroepering})
        connect(box, &QCheckBox::clicked, this, [this, box] { RunUserAction([this, box] { SoortGeklikt(box); }); });
    FCBVerklaard = Named<QCheckBox>(S("CBVerklaard"), S("Volzet verklaard"), this);
    FCBVerklaard->setEnabled(false);

    FCBTypeNiveau = Named<QComboBox>(S("CBTypeNiveau"), this);
    connect(FCBTypeNiveau, &QComboBox::activated, this, [this] { RunUserAction([this] { TypeGekozen(); }); });
    FLNiveau = Named<QLabel>(S("LNiveau"), this);
    FLENiveau = Named<TQumoLookupEdit>(S("LENiveau"), this);
    // The field is fixed but the table behind it is not: IRC_NIVEAU_FK points to a site, a class,
    // a group and so on, depending on the type. ConfigureerNiveau sets the lookup dataset that
    // goes with it.
    FLENiveau->Bind(FDSCapaciteiten, S("IRC_NIVEAU_FK"));

    // the actions
    const auto actie = [this](const char* name, const char* caption, void (TIRCapaciteitenForm::*slot)()) {
        auto* a = Named<QAction>(S(name), S(caption), this);
        connect(a, &QAction::triggered, this, Guarded([this, slot] { (this->*slot)(); }));
        addAction(a);
        return a;
    };
    FAVerhoog = actie("AVerhoogCapaciteit", "Verhoog capaciteit", &TIRCapaciteitenForm::VerhoogCapaciteit);
    FAOngedaan = actie("ALaatsteVeranderingOngedaan", "Laatste verandering ongedaan maken",
                       &TIRCapaciteitenForm::LaatsteVeranderingOngedaan);
    FAVolzet = actie("AVolzetVerklaren", "Volzet verklaren", &TIRCapaciteitenForm::VolzetVerklaren);
    FAOpheffen = actie("AVolzetOpheffen", "Volzet verklaring opheffen", &TIRCapaciteitenForm::VolzetOpheffen);
    FANakijken = actie("ANakijken", "Nakijken", &TIRCapaciteitenForm::Nakijken);
    FAKopieren = actie("AKopierenVanJaar", "Kopieren van jaar...", &TIRCapaciteitenForm::KopieerVanJaar);
    FBVerhoog = Named<QPushButton>(S("BVerhoogCapaciteit"), S("Verhoog capaciteit"), this);
    connect(FBVerhoog, &QPushButton::clicked, FAVerhoog, &QAction::trigger);
    FBVolzet = Named<QPushButton>(S("BVolzet"), S("Volzet verklaren"), this);
    // One button serves both directions: with FlagVerklaard set it lifts the declaration,
    // otherwise it makes one. Gevolgen keeps its caption in line with this.
    connect(FBVolzet, &QPushButton::clicked, this, Guarded([this] {
        (Flags() & FlagVerklaard) != 0 ? FAOpheffen->trigger() : FAVolzet->trigger();
    }));

    // the details
    FPCDetails = Named<QTabWidget>(S("PCDetails"), this);
    FTSVeranderingen = new QWidget(FPCDetails);
    {
        auto* grid = new TQumoDBgrid(FTSVeranderingen);
        FGRVeranderingen = grid;
        grid->setObjectName(S("GRVeranderingen"));
        grid->SetDataSource(CreateDataSource(FCDSVeranderingen));
        auto* ongedaan =
            Named<QPushButton>(S("BOngedaan"), S("Laatste verandering ongedaan maken"), FTSVeranderingen);
        connect(ongedaan, &QPushButton::clicked, FAOngedaan, &QAction::trigger);
        auto* l = new QVBoxLayout(FTSVeranderingen);
        l->addWidget(grid);
        l->addWidget(ongedaan);
    }
    FTSVolzet = new QWidget(FPCDetails);
    {
        auto* grid = new TQumoDBgrid(FTSVolzet);
        FGRVolzet = grid;
        grid->setObjectName(S("GRVolzetVeranderingen"));
        // Shows the same dataset as the grid on the first page. OpenAlles hides different columns
        // in each, so a field added to the changes turns up in both until it is hidden in one.
        grid->SetDataSource(CreateDataSource(FCDSVeranderingen));
        auto* l = new QVBoxLayout(FTSVolzet);
        l->addWidget(grid);
    }
    FTSUitzonderingen = new QWidget(FPCDetails);
    {
        auto* grid = Named<TQumoDBgrid>(S("GRUitzonderingen"), FTSUitzonderingen);
        TDataSource* bron = CreateDataSource(FCDSUitzonderingen);
        grid->SetDataSource(bron);
        // Texts and values are parallel lists: the combo shows the text and stores the number at
        // the same position in IRP_TYPE.
        FCBTypeVoorrang = Named<TQumoDBComboBox>(S("CBTypeVoorrang"), FTSUitzonderingen);
        QStringList teksten, waarden;
        for (const int type : UitzonderingsTypes()) {
            teksten << StringVoorrangsgroep(type);
            waarden << QString::number(type);
        }
        FCBTypeVoorrang->SetItems(teksten, waarden);
        FCBTypeVoorrang->Bind(bron, S("IRP_TYPE"));
        auto* van = Named<TQumoDBDateEdit>(S("EDVanaf"), FTSUitzonderingen);
        van->Bind(bron, S("IRP_VAN"));
        auto* tot = Named<TQumoDBDateEdit>(S("EDTot"), FTSUitzonderingen);
        tot->Bind(bron, S("IRP_TOT"));
        const auto knop = [this](const char* name, const char* tekst, std::function<void()> run) {
            auto* b = Named<QPushButton>(S(name), S(tekst), FTSUitzonderingen);
            connect(b, &QPushButton::clicked, this, Guarded(std::move(run)));
            return b;
        };
        // OnNewRecord writes the ID of the current capacity into the new period, hence the demand
        // for a capacity with an ID before a row is appended.
        auto* nieuw = knop("BNieuweUitzondering", "Toevoegen", [this] {
            if (HuidigID() <= 0)
                Qumoutils::RaiseClientError(S("Kies eerst een capaciteit met een register."));
            FCDSUitzonderingen->Append();
        });
        auto* bewaar = knop("BBewaarUitzondering", "Bewaren", [this] {
            if (FCDSUitzonderingen->State() == dsEdit || FCDSUitzonderingen->State() == dsInsert)
                FCDSUitzonderingen->Post();
        });
        // Deletes the current row of the filtered dataset, so a period of the capacity on screen.
        // An empty or closed dataset is passed over.
        auto* weg = knop("BVerwijderUitzondering", "Verwijderen", [this] {
            if (FCDSUitzonderingen->Active() && !FCDSUitzonderingen->IsEmpty())
                FCDSUitzonderingen->Delete();
        });
        auto* velden = new QFormLayout();
        const auto rij = [&](const char* tekst, QWidget* veld) {
            auto* label = new QLabel(S(tekst), FTSUitzonderingen);
            label->setBuddy(veld);
            velden->addRow(label, veld);
        };
        rij("T&ype voorrang", FCBTypeVoorrang);
        rij("&Vanaf", van);
        rij("&Tot", tot);
        auto* knoppen = new QHBoxLayout();
        knoppen->addWidget(nieuw);
        knoppen->addWidget(bewaar);
        knoppen->addWidget(weg);
        knoppen->addStretch(1);
        auto* l = new QVBoxLayout(FTSUitzonderingen);
        l->addWidget(grid);
        l->addLayout(velden);
        l->addLayout(knoppen);
    }
    FPCDetails->addTab(FTSVeranderingen, S("Veranderingen"));
    FPCDetails->addTab(FTSVolzet, S("Veranderingen"));
    FPCDetails->addTab(FTSUitzonderingen, S("uitzonderingen voorrangsperiodes"));

    // the layout
    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    // Saving goes to the server as every change of a capacity does, so that
    // its refusals come completed.
    if (QAction* bewaren = RecordAction(S("ABewaren"))) {
        // Drops all that was connected to the action's triggered signal so far, so that the post
        // below is the one that runs. A handler connected to it earlier in this constructor would
        // be lost too.
        disconnect(bewaren, &QAction::triggered, nullptr, nullptr);
        connect(bewaren, &QAction::triggered, this, [this] {
            RunUserAction([this] {
                NaarServer([this] {
                    if (FCDSCapaciteiten->State() == dsEdit || FCDSCapaciteiten->State() == dsInsert)
                        FCDSCapaciteiten->Post();
                });
            });
        });
    }
    auto* selectie = new QFormLayout();
    selectie->addRow(S("Schooljaar"), FLESchooljaar);
    selectie->addRow(S("Instelling"), FLEInstelling);
    auto* links = new QWidget(this);
    auto* ll = new QVBoxLayout(links);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addLayout(selectie);
    ll->addWidget(FTree, 1);
    ll->addWidget(uitleg);
    {
        auto* checks = new QHBoxLayout();
        const auto knop = [this, checks](const char* name, QAction* a) {
            auto* b = Named<QPushButton>(S(name), a->text(), this);
            connect(b, &QPushButton::clicked, a, &QAction::trigger);
            // A plain button does not follow the enabled state of an action it merely triggers, so
            // the state is copied each time the action reports a change.
            connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
            checks->addWidget(b);
        };
        knop("BNakijken", FANakijken);
        knop("BKopieren", FAKopieren);
        checks->addStretch(1);
        ll->addLayout(checks);
    }

    auto* rechts = new QWidget(this);
    auto* rl = new QVBoxLayout(rechts);
    rl->setContentsMargins(0, 0, 0, 0);
    auto* niveau = new QFormLayout();
    niveau->addRow(S("Type niveau"), FCBTypeNiveau);
    niveau->addRow(FLNiveau, FLENiveau);
    rl->addLayout(niveau);
    for (QCheckBox* box : {FCBRegister, FCBVolzet, FCBGroepering, FCBVerklaard})
        rl->addWidget(box);
    auto* getallen = new QGridLayout();
    getallen->addWidget(new QLabel(S("Totaal"), rechts), 0, 1);
    getallen->addWidget(new QLabel(S("Indicator"), rechts), 0, 2);
    getallen->addWidget(new QLabel(S("Niet indicator"), rechts), 0, 3);
    getallen->addWidget(new QLabel(S("Aantal"), rechts), 1, 0);
    getallen->addWidget(FEDAantal, 1, 1);
    getallen->addWidget(FEDAantalInd, 1, 2);
    getallen->addWidget(aantalNietInd, 1, 3);
    getallen->addWidget(new QLabel(S("Zittend"), rechts), 2, 0);
    getallen->addWidget(FEDZittend, 2, 1);
    getallen->addWidget(FEDZittendInd, 2, 2);
    getallen->addWidget(zittendNietInd, 2, 3);
    FLIngeschreven = new QLabel(S("Ingeschreven"), rechts);
    getallen->addWidget(FLIngeschreven, 3, 0);
    getallen->addWidget(ingeschreven, 3, 1);
    getallen->addWidget(ingeschrevenInd, 3, 2);
    getallen->addWidget(ingeschrevenNietInd, 3, 3);
    rl->addLayout(getallen);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBVerhoog);
    knoppen->addWidget(FBVolzet);
    knoppen->addStretch(1);
    rl->addLayout(knoppen);
    rl->addWidget(FPCDetails, 1);
    rl->addStretch(0);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(links);
    splitter->addWidget(rechts);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({680, 420});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    resize(1100, 650);
    UpdateActies();
}

TIRCapaciteitenForm::~TIRCapaciteitenForm() = default;

void TIRCapaciteitenForm::InitDataModule()
{
    FCDSSchooljaren->Open();
    FCDSGeboortejaren->Open();
    FCDSInstellingen->Open();
    for (TQumoClientDataSet* ds : {FCDSHoof, FCDSLeerjaar, FCDSTPBO, FCDSKGOV})
        ds->Open();
    // Limits the choice to these seven codes. The same filtered dataset serves the descriptions in
    // the tree, so a capacity on another code would be looked up in the filtered list as well.
    FCDSHoof->SetFilter(S("(P_CODE = '121') or (P_CODE = '221') or (P_CODE = '111') or (P_CODE = '211') or "
                          "(P_CODE = '311') or (P_CODE = '312') or (P_CODE = '321')"));
    FCDSHoof->SetFiltered(true);
    FCDSLeerjaar->SetFilter(S("(P_CODE = '1') or (P_CODE = '2') or (P_CODE = '3') or (P_CODE = '4') or "
                              "(P_CODE = '5') or (P_CODE = '6')"));
    FCDSLeerjaar->SetFiltered(true);
    // The school year of the work date.
    const QVariant werkjaar = FCDSSchooljaren->Lookup(
        S("SJ_CODE"), QString::number(Adminprefs::WerkDatum().date().year()), S("SJ_ID"));
    if (!werkjaar.isNull())
        FLESchooljaar->SetLookupID(werkjaar.toLongLong());
}

void TIRCapaciteitenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

// --- selecting institution and school year

void TIRCapaciteitenForm::InstellingChange()
{
    // Reads what the rest of the form needs to know of the institution, then reloads. Hoof,
    // FHoofCode and Virtueel are set before OpenAlles because the node texts depend on Virtueel,
    // and VulTypes runs before ToonCapaciteit because that looks up the type in the filled combo
    // box.
    FIS_ID = int(FLEInstelling->GetLookupID());
    TDataSet* lijst = FLEInstelling->LookupDataSet();
    QString hs;
    int flags = 0;
    if (FIS_ID > 0 && lijst && lijst->Active()) {
        // The lookup dataset need not have all these fields: P_CODE is tried first, then
        // IS_HOOFDSTRUCTUUR if that gave nothing. Without either, the code stays an empty text.
        if (lijst->FindField(S("P_CODE")))
            hs = lijst->Lookup(S("IS_ID"), FIS_ID, S("P_CODE")).toString();
        if (hs.isEmpty() && lijst->FindField(S("IS_HOOFDSTRUCTUUR")))
            hs = lijst->Lookup(S("IS_ID"), FIS_ID, S("IS_HOOFDSTRUCTUUR")).toString();
        if (lijst->FindField(S("IS_FLAGS")))
            flags = lijst->Lookup(S("IS_ID"), FIS_ID, S("IS_FLAGS")).toInt();
    }
    Hoof = Admtypes::StringToHS(hs);
    FHoofCode = hs;
    // Bit 1 of IS_FLAGS: flags 5 (binary 101) gives true, flags 4 (binary 100) gives false. The
    // value goes into the types offered, the descriptions and the context of the check.
    Virtueel = (flags & 1) != 0;
    OpenAlles();
    VulTypes();
    const bool volzet = HeeftVolzetVerklaring(Hoof);
    FAVolzet->setVisible(volzet);
    FAOpheffen->setVisible(volzet);
    FBVolzet->setVisible(volzet);
    FCBVolzet->setVisible(volzet);
    FCBVerklaard->setVisible(volzet);
    FCBRegister->setToolTip(S("Er is een capaciteit ingesteld voor dit niveau.") +
                            (volzet ? S(" (AG 1A en/of 1B)") : QString()));
    ToonCapaciteit();
}

void TIRCapaciteitenForm::SchooljaarChange()
{
    // Stores the year, limits the birth years to codes below that of the year and reloads. With
    // code 2024 the filter reads SJ_CODE < '2024', a comparison of texts, which orders four-digit
    // years as numbers would.
    FSJ_ID = int(FLESchooljaar->GetLookupID());
    const QString code = FSJ_ID > 0 ? FCDSSchooljaren->Lookup(S("SJ_ID"), FSJ_ID, S("SJ_CODE")).toString() : QString();
    FCDSGeboortejaren->SetFilter(code.isEmpty() ? QString() : S("SJ_CODE < '") + code + S("'"));
    FCDSGeboortejaren->SetFiltered(!code.isEmpty());
    OpenAlles();
    ToonCapaciteit();
}

// Reopens one dataset for the current selection. It closes first, so that a dataset whose
// selection is incomplete stays closed and does not keep showing the rows of the earlier choice;
// the rest of the form therefore tests Active before reading.
void TIRCapaciteitenForm::OpenDataset(TQumoClientDataSet* ds)
{
    ds->Close();
    // These four depend on institution and school year and open when both are chosen. A dataset
    // added to the form that takes an SJ_ID has to be added here, or it opens without its year.
    const bool metJaar = ds == FCDSVeranderingen || ds == FCDSCapaciteiten || ds == FCDSPeriodes
                         || ds == FCDSUitzonderingen;
    ds->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    if (metJaar) {
        ds->ParamByName(S("SJ_ID"))->SetValue(FSJ_ID);
        if (FIS_ID >= 1 && FSJ_ID > 0)
            ds->Open();
    } else if (ds == FCDSKlassen) {
        // The classes are asked for as of 1 September of the school year: for 2024 that is
        // 2024-09-01. Without a year the date is left empty.
        const int jaar = FSJ_ID > 0 ? Dbchecks::GetSchooljaarFromID(FSJ_ID) : 0;
        ds->ParamByName(S("STARTDAT"))->SetValue(jaar > 0 ? QVariant(QDate(jaar, 9, 1)) : QVariant());
        if (FIS_ID > 0)
            ds->Open();
    } else if (FIS_ID > 0) {
        ds->Open();
    }
}

void TIRCapaciteitenForm::OpenAlles()
{
    // The flag keeps the scroll handler from refreshing the panel while the datasets are only
    // partly open. The guard clears it on an exception too.
    FInBrowse = true;
    const auto klaar = qScopeGuard([this] { FInBrowse = false; });
    for (TQumoClientDataSet* ds :
         {FCDSCombinaties, FCDSCombinatieLeden, FCDSAG, FCDSVeranderingen, FCDSSites, FCDSKlassen, FCDSPeriodes})
        OpenDataset(ds);
    // Needs the periods that were opened just before. Edit rights and the raise button depend on
    // the resulting date.
    BerekenEersteInschrijving();
    // Opened after the lookup datasets, because the calculated description of each capacity is
    // looked up in them.
    OpenDataset(FCDSCapaciteiten);
    OpenDataset(FCDSUitzonderingen);
    if (FCDSVeranderingen->Active()) {
        FCDSVeranderingen->SetDisplayLabels({{"IRV_DATUM", "Tot datum"},
                                             {"IRV_VORIGE", "aantal"},
                                             {"IRV_VORIGEINDICATOR", "aantal ind"},
                                             {"IRV_VORIGEZITTEND", "# zittend"},
                                             {"IRV_VORIGEZITTENDINDICATOR", "# zittend ind"},
                                             {"Verklaring", "Verklaring"},
                                             {"IRV_VolzetAantal", "aantal"},
                                             {"IRV_VolzetZittenden", "zittenden"}});
        // Each page shows its own columns of the changes.
        const QStringList volzet{S("Verklaring"), S("IRV_VolzetAantal"), S("IRV_VolzetZittenden")};
        const QStringList aantallen{S("IRV_VORIGE"), S("IRV_VORIGEINDICATOR"), S("IRV_VORIGEZITTEND"),
                                    S("IRV_VORIGEZITTENDINDICATOR")};
        for (const QString& veld : volzet)
            FGRVeranderingen->SetColumnVisible(veld, false);
        for (const QString& veld : aantallen)
            FGRVolzet->SetColumnVisible(veld, false);
        // Column visibility and order belong to the grid, captions to the dataset they share. That
        // is why captions are set once and columns twice.
        FGRVolzet->SetColumnOrder({S("IRV_DATUM"), S("Verklaring"), S("IRV_VolzetAantal"), S("IRV_VolzetZittenden")});
    }
    if (FCDSVeranderingen->Active())
        FCDSVeranderingen->HideFields({"IRV_ID", "IRV_CAPACITEIT_FK", "IRV_VERANDERDDOOR", "IRV_VERANDERDOP"});
    if (FCDSUitzonderingen->Active())
        FCDSUitzonderingen->ShowOnlyFields(
            {{"IRP_TypeOmschrijving", "Type omschrijving"}, {"IRP_VAN", "Vanaf"}, {"IRP_TOT", "Tot"}});
    if (FCDSCapaciteiten->Active())
        FCDSCapaciteiten->SetDisplayLabels({{"IRC_AANTAL", "Aantal"}, {"IRC_AANTALINDICATOR", "Aantal indicator-LL"}});
    // Comes last on purpose: BouwBoom clears FInBrowse when it ends, so steps placed after it
    // would run with the handlers active again. Callers show the capacity themselves afterwards.
    BouwBoom();
}

void TIRCapaciteitenForm::BerekenEersteInschrijving()
{
    // Finds the earliest valid start among the periods: starts on 10 March, an empty one and 1
    // March give 1 March. An invalid result means that no start is known, and registration then
    // counts as not begun.
    FEersteInschrijving = QDate();
    if (!FCDSPeriodes->Active())
        return;
    FCDSPeriodes->First();
    while (!FCDSPeriodes->Eof()) {
        const QDate van = FCDSPeriodes->FieldByName(S("IRP_VAN"))->AsDate();
        if (van.isValid() && (!FEersteInschrijving.isValid() || van < FEersteInschrijving))
            FEersteInschrijving = van;
        FCDSPeriodes->Next();
    }
}

void TIRCapaciteitenForm::VulTypes()
{
    // Clearing and filling the combo box would otherwise send signals for choices the user did not
    // make.
    const QSignalBlocker stil(FCBTypeNiveau);
    FCBTypeNiveau->clear();
    for (const TTypeKeuze& keuze : TypesVoorHoofdstructuur(Hoof, Virtueel))
        FCBTypeNiveau->addItem(keuze.Tekst, keuze.Type);
}

// --- the tree

QString TIRCapaciteitenForm::OmschrijvingVanRij() const
{
    if (!FCDSCapaciteiten->Active() || FCDSCapaciteiten->IsEmpty())
        return QString();
    return OmschrijvingVan(*FCDSCapaciteiten);
}

// Works on the row handed in, so that it serves OnCalcFields as well as the current row. The type
// decides in which dataset the level's ID is looked up; the same number can occur in several of
// those tables.
QString TIRCapaciteitenForm::OmschrijvingVan(const TDataSet& rij) const
{
    const TField* typeVeld = rij.FindField(S("IRC_NIVEAUTYPE"));
    const int type = typeVeld == nullptr || typeVeld->IsNull() ? -1 : MaskType(typeVeld->AsInteger());
    const QVariant niveau = Waarde(rij, "IRC_NIVEAU_FK");
    const auto opzoeken = [&niveau](TDataSet* ds, const char* sleutel, const char* code,
                                    const char* naam) -> std::pair<QString, QString> {
        // With a closed dataset or an empty level both texts stay empty, and Omschrijving has to
        // make do with the type.
        if (ds == nullptr || !ds->Active() || niveau.isNull())
            return {};
        return {ds->Lookup(S(sleutel), niveau, S(code)).toString(), ds->Lookup(S(sleutel), niveau, S(naam)).toString()};
    };
    std::pair<QString, QString> tekst;
    switch (type) {
    case irtcSchool:
        tekst = opzoeken(FLEInstelling->LookupDataSet(), "IS_ID", "IS_CODE", "IS_NAAMGEBRUIKER");
        break;
    case irtcVestigingsplaats:
        tekst = opzoeken(FCDSSites, "VP_ID", "VP_CODE", "VP_NAAM");
        break;
    case irtcHoofdstructuur:
        tekst = opzoeken(FCDSHoof, "P_ID", "P_CODE", "P_OMSCHRIJVING");
        break;
    case irtcLeerjaar:
        tekst = opzoeken(FCDSLeerjaar, "P_ID", "P_CODE", "P_OMSCHRIJVING");
        break;
    case irtcGeboortejaar:
        // Uses the full list of school years and not the filtered birth years, so that a year
        // outside the filter can be described too. Code and name are the same field here.
        tekst = opzoeken(FCDSSchooljaren, "SJ_ID", "SJ_CODE", "SJ_CODE");
        break;
    case irtcTypeBuitengewoon:
        tekst = opzoeken(FCDSTPBO, "P_ID", "P_CODE", "P_OMSCHRIJVING");
        break;
    case irtcPedagogisheEenheid:
        tekst = opzoeken(FCDSKlassen, "KL_ID", "KL_CODE", "KL_OMSCHRIJVING");
        break;
    case irtcAdmGroep:
        tekst = opzoeken(FCDSAG, "AG_ID", "AG_CODE", "AG_OMSCHRIJVING");
        break;
    case irtcAdmGroepCombinatie:
        tekst = opzoeken(FCDSCombinaties, "IRA_ID", "IRA_CODE", "IRA_OMSCHRIJVING");
        break;
    case irtcOpleidingsvorm:
        tekst = opzoeken(FCDSKGOV, "P_ID", "P_CODE", "P_OMSCHRIJVING");
        break;
    default:
        break;
    }
    return Omschrijving(type, tekst.first, tekst.second, Virtueel);
}

QString TIRCapaciteitenForm::NodeTekstVanRij() const
{
    const auto w = [this](const char* veld) { return Waarde(*FCDSCapaciteiten, veld); };
    // Builds the text that ZetNode divides over the seven columns: the description first, then the
    // six numbers in the order of the tree's headers. A column that is added or moved has to
    // change in both places.
    return NodeTekst(OmschrijvingVanRij(),
                     {w("IRC_AANTAL"), w("IRC_AANTALINDICATOR"), w("IRC_AANTALNIETIND"), w("IRC_AANTALZITTEND"),
                      w("IRC_AANTALZITTENDINDICATOR"), w("IRC_AANTALZITTENDNIETIND")});
}

void TIRCapaciteitenForm::BouwBoom()
{
    FInBrowse = true;
    const auto klaar = qScopeGuard([this] { FInBrowse = false; });
    {
        // Clearing the tree changes its current item, which would call NodeGekozen for nodes that
        // are being deleted.
        const QSignalBlocker stil(FTree);
        FTree->clear();
    }
    // These hold pointers to the nodes just deleted, so all of them are reset before anything can
    // follow them.
    FNodes.clear();
    FPrevOwner = nullptr;
    FNieuweNode = nullptr;
    FCurrentNode = nullptr;
    if (!FCDSCapaciteiten->Active())
        return;
    struct TRij
    {
        qint64 ID;
        QVariant Ouder;
        QString Tekst;
    };
    // The rows are copied first because a child can come before its parent in the dataset.
    // DisableControls keeps the bound widgets from following the walk.
    QList<TRij> rijen;
    FCDSCapaciteiten->DisableControls();
    FCDSCapaciteiten->First();
    while (!FCDSCapaciteiten->Eof()) {
        rijen.append({FCDSCapaciteiten->FieldByName(S("IRC_ID"))->Value().toLongLong(),
                      Waarde(*FCDSCapaciteiten, "IRC_BOVENLIGGEND_FK"), NodeTekstVanRij()});
        FCDSCapaciteiten->Next();
    }
    FCDSCapaciteiten->EnableControls();
    // Breadth first: the roots in dataset order, then each node's children.
    QQueue<std::pair<int, QTreeWidgetItem*>> wachtrij;
    // Rows without a parent start the queue. A row whose parent is not among the rows is never
    // queued and gets no node; the same holds for rows that point to each other in a circle, so
    // the loop ends.
    for (int i = 0; i < rijen.size(); ++i)
        if (rijen.at(i).Ouder.isNull())
            wachtrij.enqueue({i, nullptr});
    const QSignalBlocker stil(FTree);
    while (!wachtrij.isEmpty()) {
        // Example: A without a parent, B and C under A, D under B. The queue goes A; B, C; C, D;
        // D. Each parent node exists before its children are made, and siblings keep the order of
        // the dataset.
        const auto [index, ouder] = wachtrij.dequeue();
        const TRij& rij = rijen.at(index);
        auto* node = ouder ? new QTreeWidgetItem(ouder) : new QTreeWidgetItem(FTree);
        ZetNode(node, rij.Tekst, rij.ID);
        FNodes.insert(rij.ID, node);
        for (int i = 0; i < rijen.size(); ++i)
            if (!rijen.at(i).Ouder.isNull() && rijen.at(i).Ouder.toLongLong() == rij.ID)
                wachtrij.enqueue({i, node});
        if (ouder)
            ouder->setExpanded(true);
    }
    if (FTree->topLevelItemCount() > 0) {
        // The tree's signals are blocked here, so what NodeGekozen would do is done by hand:
        // FCurrentNode is set and the dataset goes to the same capacity.
        FTree->setCurrentItem(FTree->topLevelItem(0));
        FCurrentNode = FTree->topLevelItem(0);
        FCDSCapaciteiten->LocateID(FCurrentNode->data(0, cIDRole).toLongLong());
    }
}

// Takes the dataset to the capacity of the chosen node. The node of a new capacity is left alone:
// its ID is -1 and the dataset is already on its row.
void TIRCapaciteitenForm::NodeGekozen()
{
    if (FInBrowse)
        return;
    QTreeWidgetItem* node = FTree->currentItem();
    FCurrentNode = node;
    if (node == nullptr || node == FNieuweNode)
        return;
    FCDSCapaciteiten->LocateID(node->data(0, cIDRole).toLongLong());
    ToonCapaciteit();
}

void TIRCapaciteitenForm::SelecteerCapaciteit(qint64 id)
{
    // An ID without a node, such as that of a capacity deleted elsewhere, leaves the selection as
    // it is. Otherwise the change of current item leads to NodeGekozen, which moves the dataset.
    if (QTreeWidgetItem* node = FNodes.value(id))
        FTree->setCurrentItem(node);
}

// Gives -1 when the dataset is closed or empty or the row has no ID yet. Callers test for > 0
// before they write anything that refers to the capacity.
qint64 TIRCapaciteitenForm::HuidigID() const
{
    if (!FCDSCapaciteiten->Active() || FCDSCapaciteiten->IsEmpty())
        return -1;
    const TField* id = FCDSCapaciteiten->FieldByName(S("IRC_ID"));
    return id->IsNull() ? -1 : id->Value().toLongLong();
}

// Gives 0 without a row, which reads the same as a grouping capacity. Where that matters, as in
// Gevolgen, callers test for an empty dataset separately.
int TIRCapaciteitenForm::Flags() const
{
    return FCDSCapaciteiten->Active() && !FCDSCapaciteiten->IsEmpty()
               ? FCDSCapaciteiten->FieldByName(S("IRC_FLAGS"))->AsInteger()
               : 0;
}

// The type without its extra bits, or -1 when there is no row or no type. The -1 matches no case
// in ConfigureerNiveau and no entry in the type box.
int TIRCapaciteitenForm::Type() const
{
    if (!FCDSCapaciteiten->Active() || FCDSCapaciteiten->IsEmpty())
        return -1;
    const TField* type = FCDSCapaciteiten->FieldByName(S("IRC_NIVEAUTYPE"));
    return type->IsNull() ? -1 : MaskType(type->AsInteger());
}

// Looks at the tree, not at the dataset, so the answer is right as long as each insert, move and
// delete updates the nodes.
bool TIRCapaciteitenForm::HeeftKinderen(qint64 id) const
{
    const QTreeWidgetItem* node = FNodes.value(id);
    return node != nullptr && node->childCount() > 0;
}

// --- showing a capacity

void TIRCapaciteitenForm::VeranderingenFilteren()
{
    // The changes and exceptional periods are loaded for the whole institution and year; this
    // narrows both to the current capacity. Undoing a change and the delete question walk these
    // datasets and count on this filter. Without an ID the key becomes 0 so that the filter stays
    // valid.
    const qint64 id = HuidigID();
    const QString sleutel = id > 0 ? QString::number(id) : S("0");
    if (FCDSVeranderingen->Active()) {
        FCDSVeranderingen->SetFilter(S("IRV_Capaciteit_FK = ") + sleutel);
        FCDSVeranderingen->SetFiltered(true);
    }
    if (FCDSUitzonderingen->Active()) {
        FCDSUitzonderingen->SetFilter(S("IRP_Capaciteit_FK = ") + sleutel);
        FCDSUitzonderingen->SetFiltered(true);
    }
}

// The filter goes first, because Gevolgen and UpdateActies look at whether the capacity has
// changes. ToonSoort comes before Gevolgen, which then enables or disables the boxes just set.
void TIRCapaciteitenForm::ToonCapaciteit()
{
    VeranderingenFilteren();
    {
        const QSignalBlocker stil(FCBTypeNiveau);
        // findData gives -1 for a type that the box does not offer, which leaves it without a
        // choice.
        FCBTypeNiveau->setCurrentIndex(FCBTypeNiveau->findData(Type()));
    }
    ConfigureerNiveau();
    ToonSoort();
    Gevolgen();
}

// Binds the level field to the table of the capacity's type and names it accordingly. It has to
// run each time the type changes, or the field would look up its ID in the table of the previous
// type.
void TIRCapaciteitenForm::ConfigureerNiveau()
{
    const int type = Type();
    FLNiveau->setText(ShortStringCapaciteit(type));
    FLENiveau->setEnabled(type >= 0);
    switch (type) {
    case irtcSchool:
        FLENiveau->SetLookupDataSet(FLEInstelling->LookupDataSet(), S("IS_ID"), S("IS_CODE"));
        break;
    case irtcVestigingsplaats:
        FLENiveau->SetLookupDataSet(FCDSSites, S("VP_ID"), S("VP_NAAM"));
        break;
    case irtcHoofdstructuur:
        FLENiveau->SetLookupDataSet(FCDSHoof, S("P_ID"), S("P_OMSCHRIJVING"));
        break;
    case irtcLeerjaar:
        FLENiveau->SetLookupDataSet(FCDSLeerjaar, S("P_ID"), S("P_OMSCHRIJVING"));
        break;
    case irtcGeboortejaar:
        // Birth years come from the filtered list, so that only years before the chosen school
        // year are offered.
        FLENiveau->SetLookupDataSet(FCDSGeboortejaren, S("SJ_ID"), S("SJ_CODE"));
        break;
    case irtcTypeBuitengewoon:
        FLENiveau->SetLookupDataSet(FCDSTPBO, S("P_ID"), S("P_OMSCHRIJVING"));
        break;
    case irtcPedagogisheEenheid:
        FLENiveau->SetLookupDataSet(FCDSKlassen, S("KL_ID"), S("KL_CODE"));
        break;
    case irtcAdmGroep:
        FLENiveau->SetLookupDataSet(FCDSAG, S("AG_ID"), S("AG_CODE"));
        break;
    case irtcAdmGroepCombinatie:
        FLENiveau->SetLookupDataSet(FCDSCombinaties, S("IRA_ID"), S("IRA_CODE"));
        break;
    case irtcOpleidingsvorm:
        FLENiveau->SetLookupDataSet(FCDSKGOV, S("P_ID"), S("P_OMSCHRIJVING"));
        break;
    default:
        // Without a known type there is nothing to look up, so the earlier dataset is let go of;
        // the field is disabled when the type is -1.
        FLENiveau->SetLookupDataSet(nullptr, S("P_ID"), S("P_OMSCHRIJVING"));
        break;
    }
}

void TIRCapaciteitenForm::TypeGekozen()
{
    if (!FCDSCapaciteiten->Active() || FCDSCapaciteiten->IsEmpty())
        return;
    if (FCDSCapaciteiten->State() != dsEdit && FCDSCapaciteiten->State() != dsInsert) {
        if (!CanEdit())
            return;
        // Choosing a type starts an edit by itself, so the right to edit is tested first. During
        // an insert or a running edit this is passed over.
        FCDSCapaciteiten->Edit();
    }
    const int type = FCBTypeNiveau->currentData().toInt();
    FCDSCapaciteiten->FieldByName(S("IRC_NIVEAUTYPE"))->SetAsInteger(type);
    // A school capacity can only concern the chosen institution, so its level is filled in at
    // once. For other types the level is cleared, because the old ID belongs to another table and
    // could match an unrelated row there.
    if (type == irtcSchool)
        FCDSCapaciteiten->FieldByName(S("IRC_NIVEAU_FK"))->SetAsInteger(FIS_ID);
    else
        FCDSCapaciteiten->FieldByName(S("IRC_NIVEAU_FK"))->Clear();
    ConfigureerNiveau();
    Gevolgen();
}

// --- the kind of a capacity

void TIRCapaciteitenForm::ToonSoort()
{
    const int flags = Flags();
    // Grouping has no flag of its own: it is the absence of both the register and the
    // full-declaration flag. Signals are blocked while the four states are brought in line with
    // the flags.
    const QSignalBlocker a(FCBRegister), b(FCBVolzet), c(FCBGroepering);
    FCBRegister->setChecked((flags & FlagRegister) != 0);
    FCBVolzet->setChecked((flags & FlagVolzet) != 0);
    FCBGroepering->setChecked((flags & (FlagRegister | FlagVolzet)) == 0);
    FCBVerklaard->setChecked((flags & FlagVerklaard) != 0);
}

void TIRCapaciteitenForm::ZetFlags(int flags)
{
    // Without a difference the dataset is not put in edit state, so showing a capacity does not by
    // itself make it look changed.
    if (flags == Flags())
        return;
    if (FCDSCapaciteiten->State() != dsEdit && FCDSCapaciteiten->State() != dsInsert)
        FCDSCapaciteiten->Edit();
    FCDSCapaciteiten->FieldByName(S("IRC_FLAGS"))->SetAsInteger(flags);
}

// Makes the three boxes exclude each other although they are separate checkboxes. The new kind is
// worked out from the clicked box alone, after which ToonSoort sets all of them from the flags.
void TIRCapaciteitenForm::SoortGeklikt(QCheckBox* box)
{
    if (FCheckingType || !FCDSCapaciteiten->Active() || FCDSCapaciteiten->IsEmpty())
        return;
    FCheckingType = true;
    const auto klaar = qScopeGuard([this] { FCheckingType = false; });
    // Takes out the two kind bits and keeps the others. Going from full declaration to register
    // gives rest | FlagRegister; unticking the register box gives rest alone, which is a grouping
    // capacity.
    const int rest = Flags() & ~(FlagRegister | FlagVolzet);
    int soort = 0;
    if (box == FCBRegister)
        soort = box->isChecked() ? FlagRegister : 0;
    else if (box == FCBVolzet)
        soort = box->isChecked() ? FlagVolzet : 0;
    else if (!box->isChecked())
        soort = FCBVolzet->isVisible() || HeeftVolzetVerklaring(Hoof) ? FlagVolzet : FlagRegister;
    ZetFlags(rest | soort);
    ToonSoort();
    Gevolgen();
}

bool TIRCapaciteitenForm::Neemt1GSO()
{
    // Asks the server whether the capacity's level has a count above 0 in the check for this
    // school year. Types other than these four are answered with false without a query, as is a
    // capacity whose level is not yet filled in.
    const int type = Type();
    if (type != irtcSchool && type != irtcVestigingsplaats && type != irtcAdmGroep && type != irtcAdmGroepCombinatie)
        return false;
    const QVariant niveau = Waarde(*FCDSCapaciteiten, "IRC_NIVEAU_FK");
    if (niveau.isNull())
        return false;
    FCDSCheck1GSO->Close();
    FCDSCheck1GSO->ParamByName(S("SJID"))->SetValue(FSJ_ID);
    FCDSCheck1GSO->ParamByName(S("NiveauID"))->SetValue(niveau);
    FCDSCheck1GSO->Open();
    // The query goes by the level's ID alone, and the same ID can stand for a site as well as a
    // group. The filter keeps the row of the right type.
    FCDSCheck1GSO->SetFilter(QString::asprintf("(Type = %d)", type));
    FCDSCheck1GSO->SetFiltered(true);
    FCDSCheck1GSO->First();
    return !FCDSCheck1GSO->IsEmpty() && FCDSCheck1GSO->FieldByName(S("COUNT"))->AsInteger() > 0;
}

// Applies what follows from kind, date and changes to the fields, boxes, pages and buttons. It can
// write to the row, but does so only while that is being edited. Call it after every change of the
// flags, type or current capacity.
void TIRCapaciteitenForm::Gevolgen()
{
    const bool leeg = !FCDSCapaciteiten->Active() || FCDSCapaciteiten->IsEmpty();
    const int flags = Flags();
    const bool register_ = (flags & FlagRegister) != 0;
    const bool volzet = (flags & FlagVolzet) != 0;
    const bool bewerkt = FCDSCapaciteiten->State() == dsEdit || FCDSCapaciteiten->State() == dsInsert;
    // 1. a grouping capacity
    if (!leeg && !register_ && !volzet && bewerkt) {
        // A grouping capacity has no places of its own: empty totals become 0 and the indicator
        // numbers are emptied. The IsNull tests avoid writing to fields that already have the
        // right value.
        for (const char* veld : {"IRC_AANTAL", "IRC_AANTALZITTEND"})
            if (FCDSCapaciteiten->FieldByName(S(veld))->IsNull())
                FCDSCapaciteiten->FieldByName(S(veld))->SetAsInteger(0);
        for (const char* veld : {"IRC_AANTALINDICATOR", "IRC_AANTALZITTENDINDICATOR"})
            if (!FCDSCapaciteiten->FieldByName(S(veld))->IsNull())
                FCDSCapaciteiten->FieldByName(S(veld))->Clear();
    }
    FPCDetails->setVisible(!leeg && (register_ || volzet));
    // 2. the buttons
    FBVolzet->setText((flags & FlagVerklaard) != 0 ? S("Volzet verklaring opheffen") : S("Volzet verklaren"));
    // First registration date: raising only once registration began.
    const bool begonnen = FEersteInschrijving.isValid() && Nu().date() >= FEersteInschrijving;
    // The two ways of changing a number take turns. Before the first registration date the kind
    // can be changed and raising is hidden; from that day on it is the reverse. With a first date
    // of 1 March, raising appears on 1 March itself.
    FBVerhoog->setVisible(begonnen);
    FAVerhoog->setVisible(begonnen);
    FCBRegister->setEnabled(!begonnen && !leeg);
    // 3. the kind boxes
    const bool eersteGraad = !leeg && (register_ || FCDSVeranderingen->IsEmpty() || !FCDSVeranderingen->Active())
                             && Neemt1GSO();
    if (register_) {
        // With a register the other boxes follow the register box, so all lock once registration
        // has begun. Full declaration stays out of reach when Neemt1GSO says yes.
        FCBVolzet->setEnabled(FCBRegister->isEnabled() && !eersteGraad);
        FCBGroepering->setEnabled(FCBRegister->isEnabled());
    } else {
        // Without a register the kind can change as long as there is no history, because the rows
        // of the history are read according to the kind. Grouping stays available where the
        // full-declaration box is hidden.
        const bool zonderVeranderingen = !FCDSVeranderingen->Active() || FCDSVeranderingen->IsEmpty();
        FCBVolzet->setEnabled(!leeg && zonderVeranderingen && !eersteGraad);
        FCBGroepering->setEnabled(FCBVolzet->isEnabled() || !FCBVolzet->isVisible());
    }
    // Takes away the full-declaration flag when a choice of type or level during the edit makes it
    // impossible. ToonSoort then shows the new state; outside an edit the stored flag is left as
    // it is.
    if (!FCBVolzet->isEnabled() && volzet && bewerkt && eersteGraad) {
        ZetFlags(flags & ~FlagVolzet);
        ToonSoort();
    }
    // 4. the indicator numbers
    FEDAantalInd->setEnabled(register_);
    FEDZittendInd->setEnabled(register_);
    // 5. the pages
    FPCDetails->setTabVisible(0, register_);
    FPCDetails->setTabVisible(1, !register_);
    FPCDetails->setTabVisible(2, register_);
    // One of the first two pages is hidden, so the current page is set to the one that goes with
    // the kind.
    FPCDetails->setCurrentIndex(register_ ? 0 : 1);
    UpdateActies();
}

void TIRCapaciteitenForm::UpdateActies()
{
    // A null pointer means that the constructor has not made the actions yet.
    if (FAVerhoog == nullptr)
        return;
    const bool leeg = !FCDSCapaciteiten->Active() || FCDSCapaciteiten->IsEmpty();
    // Raising, undoing and declaring each start and post an edit of their own, so they are
    // available in browse state only. With unsaved input on the panel they would post that along
    // with their own change.
    const bool bladeren = FCDSCapaciteiten->State() == dsBrowse;
    const int flags = Flags();
    const bool heeftVeranderingen = FCDSVeranderingen->Active() && !FCDSVeranderingen->IsEmpty();
    FAVerhoog->setEnabled(!leeg && bladeren && (flags & FlagRegister) != 0);
    FBVerhoog->setEnabled(FAVerhoog->isEnabled());
    FAOngedaan->setEnabled(!leeg && bladeren && heeftVeranderingen);
    // Declaring needs a capacity of the full-declaration kind that is not declared yet, lifting
    // one that is. At most one of the two is enabled, which lets a single button serve both.
    FAVolzet->setEnabled(!leeg && bladeren && (flags & FlagVolzet) != 0 && (flags & FlagVerklaard) == 0);
    FAOpheffen->setEnabled(!leeg && bladeren && (flags & FlagVerklaard) != 0);
    FBVolzet->setEnabled(FAVolzet->isEnabled() || FAOpheffen->isEnabled());
    FANakijken->setEnabled(FCDSCapaciteiten->Active());
    // Copying is offered for a year without capacities only; KopieerVanJaar tests this again
    // itself.
    FAKopieren->setEnabled(FCDSCapaciteiten->Active() && FCDSCapaciteiten->IsEmpty() && bladeren);
    UpdateRecordActions();
}

// --- rights

bool TIRCapaciteitenForm::MagBewerken() const
{
    // Without a row there is nothing to protect, so the answer is yes.
    if (!FCDSCapaciteiten->Active() || FCDSCapaciteiten->IsEmpty())
        return true;
    const int flags = Flags();
    // A full-declaration capacity can be edited until it is declared full, whatever the date. A
    // register capacity can be edited until the day before registration starts: with a start on 1
    // March, 28 February is still allowed. A grouping capacity stays editable.
    if ((flags & FlagVolzet) != 0)
        return (flags & FlagVerklaard) == 0;
    if ((flags & FlagRegister) != 0)
        return !FEersteInschrijving.isValid() || Nu().date() < FEersteInschrijving;
    return true;
}

bool TIRCapaciteitenForm::MagVerwijderen() const
{
    // Deleting goes from the bottom up: a capacity with others below it would leave those without
    // a parent.
    return FTree->currentItem() != nullptr && !HeeftKinderen(HuidigID());
}

// --- insert, post, cancel, delete

void TIRCapaciteitenForm::NieuweCapaciteit()
{
    // Decides where the new capacity goes. With A selected, the first insert goes under A. After
    // posting, the new B is current and its parent A equals FPrevOwner, so the next insert goes
    // under A again, beside B and not below it. That allows entering several siblings in a row.
    QTreeWidgetItem* geselecteerd = FCurrentNode;
    QTreeWidgetItem* onder = geselecteerd;
    if (geselecteerd && FPrevOwner && geselecteerd->parent() == FPrevOwner)
        onder = FPrevOwner;
    FPrevOwner = onder;
    FIsNewRecord = true;
    TDataSet& ds = *FCDSCapaciteiten;
    ds.FieldByName(S("IRC_INSTELLING_FK"))->SetAsInteger(FIS_ID);
    ds.FieldByName(S("IRC_SCHOOLJAAR_FK"))->SetAsInteger(FSJ_ID);
    // The parent's ID comes from the node; without a selected node the capacity becomes a root,
    // with an empty parent.
    if (onder)
        ds.FieldByName(S("IRC_BOVENLIGGEND_FK"))->SetValue(onder->data(0, cIDRole));
    else
        ds.FieldByName(S("IRC_BOVENLIGGEND_FK"))->Clear();
    // Indicator numbers start empty, meaning not split, whereas the totals below start at 0. With
    // the flags at 0 the new capacity is a grouping one until the user chooses a kind.
    ds.FieldByName(S("IRC_AANTALINDICATOR"))->Clear();
    ds.FieldByName(S("IRC_AANTALZITTENDINDICATOR"))->Clear();
    ds.FieldByName(S("IRC_AANTALINGESCHREVEN"))->SetAsInteger(0);
    ds.FieldByName(S("IRC_AANTALINGESCHREVENIND"))->SetAsInteger(0);
    ds.FieldByName(S("IRC_FLAGS"))->SetAsInteger(0);
    ds.FieldByName(S("IRC_AANTAL"))->SetAsInteger(0);
    ds.FieldByName(S("IRC_AANTALZITTEND"))->SetAsInteger(0);
    {
        const QSignalBlocker stil(FTree);
        FNieuweNode = onder ? new QTreeWidgetItem(onder) : new QTreeWidgetItem(FTree);
        FNieuweNode->setText(0, S(cNieuweCapaciteit));
        FNieuweNode->setData(0, cIDRole, -1);
        if (onder)
            onder->setExpanded(true);
        // The signals are blocked, so FCurrentNode still refers to the node that was selected
        // before the insert. Cancelling can then delete the new node without leaving FCurrentNode
        // pointing at it.
        FTree->setCurrentItem(FNieuweNode);
    }
    ToonCapaciteit();
}

void TIRCapaciteitenForm::CapaciteitBeforePost(TDataSet& ds)
{
    // Type and level belong together: the level is an ID in the table that the type selects, so
    // one without the other has no meaning.
    if (ds.FieldByName(S("IRC_NIVEAUTYPE"))->IsNull() || ds.FieldByName(S("IRC_NIVEAU_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Geef het type niveau en het niveau van de capaciteit op."));
    // Places not split for indicator pupils are kept as 0.
    if (ds.FieldByName(S("IRC_AANTALINDICATOR"))->IsNull())
        ds.FieldByName(S("IRC_AANTALINDICATOR"))->SetAsInteger(0);
    // Empty totals are stored as 0. The number of staying indicator pupils is not filled in here
    // and may stay empty.
    for (const char* veld : {"IRC_AANTAL", "IRC_AANTALZITTEND"})
        if (ds.FieldByName(S(veld))->IsNull())
            ds.FieldByName(S(veld))->SetAsInteger(0);
}

void TIRCapaciteitenForm::CapaciteitGepost()
{
    const qint64 id = HuidigID();
    // A new capacity is not in FNodes yet, so its temporary node is taken; for an existing one the
    // node is found by ID. FIsNewRecord has to be read before it is reset below.
    QTreeWidgetItem* node = FIsNewRecord ? FNieuweNode : FNodes.value(id);
    FIsNewRecord = false;
    FNieuweNode = nullptr;
    if (node) {
        ZetNode(node, NodeTekstVanRij(), id);
        // Gives a new node its entry under the ID it now has; for an existing capacity the same
        // node is simply put back.
        FNodes.insert(id, node);
        const QSignalBlocker stil(FTree);
        FTree->setCurrentItem(node);
        FCurrentNode = node;
    }
    ToonCapaciteit();
}

// Undoes what NieuweCapaciteit did to the tree, then selects the node of the row on which the
// dataset has landed. For a cancelled edit of an existing capacity there is no temporary node and
// only the selection and panel are refreshed.
void TIRCapaciteitenForm::CapaciteitGeannuleerd()
{
    if (FIsNewRecord && FNieuweNode) {
        const QSignalBlocker stil(FTree);
        delete FNieuweNode;
        FNieuweNode = nullptr;
    }
    FIsNewRecord = false;
    if (QTreeWidgetItem* node = FNodes.value(HuidigID())) {
        const QSignalBlocker stil(FTree);
        FTree->setCurrentItem(node);
        FCurrentNode = node;
    }
    ToonCapaciteit();
}

// Refuses a capacity that has others below it, and otherwise asks for confirmation, naming the
// exceptional periods that go with it. Answering anything but yes keeps the capacity.
bool TIRCapaciteitenForm::ConfirmDelete(TDataSet& dataSet)
{
    const qint64 id = dataSet.FieldByName(S("IRC_ID"))->Value().toLongLong();
    if (HeeftKinderen(id))
        Qumoutils::RaiseClientError(S("Er zijn nog capaciteiten onder deze, gelieve die eerst te verwijderen"));
    QStringList periodes;
    // The dataset is already filtered on the current capacity, so this walk lists its own periods
    // and not those of the rest of the tree.
    if (FCDSUitzonderingen->Active()) {
        FCDSUitzonderingen->First();
        while (!FCDSUitzonderingen->Eof()) {
            const auto datum = [this](const char* veld) {
                return FCDSUitzonderingen->FieldByName(S(veld))->AsDate().toString(S("dd/MM/yyyy"));
            };
            // The %s of asprintf expects UTF-8. The temporary byte arrays last until the end of
            // the whole statement, so their pointers stay valid during the call.
            periodes << QString::asprintf(
                "  %s, %s-%s",
                StringVoorrangsgroep(MaskType(FCDSUitzonderingen->FieldByName(S("IRP_TYPE"))->AsInteger()))
                    .toUtf8()
                    .constData(),
                datum("IRP_VAN").toUtf8().constData(), datum("IRP_TOT").toUtf8().constData());
            FCDSUitzonderingen->Next();
        }
    }
    const QString vraag =
        periodes.isEmpty()
            ? S("De geselecteerde capaciteit wordt verwijderd. Doorgaan?")
            : QString::fromUtf8("De geselecteerde capaciteit wordt verwijderd, met volgende uitzonderlijke "
                                "voorrangsperiodes: \r\n%1\nAls je voorrangsperiodes wil verwijderen moet je die "
                                "eerst aanklikken.\r\nToch doorgaan?")
                  .arg(periodes.join(QLatin1Char('\n')));
    if (Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo}) != mrYes)
        return false;
    // Remembered because after the delete the dataset is on another row, and CapaciteitVerwijderd
    // can no longer read the ID from it.
    FVerwijderID = id;
    return true;
}

void TIRCapaciteitenForm::CapaciteitVerwijderd()
{
    // Takes the remembered ID and puts back -1, so that it cannot be used for a later delete. An
    // ID without a node means that tree and dataset have grown apart; everything is then read
    // again.
    const qint64 id = std::exchange(FVerwijderID, -1);
    QTreeWidgetItem* node = FNodes.take(id);
    if (node == nullptr) {
        Qumodlg::ShowMessage(S("Gezocht record niet teruggevonden, refreshing dataset"));
        OpenAlles();
        return;
    }
    {
        const QSignalBlocker stil(FTree);
        delete node;
    }
    // The deleted node may have been the current one, so the pointer is dropped before another
    // node is chosen.
    FCurrentNode = nullptr;
    if (FTree->topLevelItemCount() > 0)
        FTree->setCurrentItem(FTree->topLevelItem(0));
}

// --- moving

void TIRCapaciteitenForm::MoveCapaciteit(qint64 id, qint64 doel, bool naast)
{
    // Posts the new parent first and moves the node after that. If the post is refused, the
    // exception leaves this method before the tree is touched. Dropping on a target makes the
    // capacity its child; with Ctrl it gets the target's parent.
    QTreeWidgetItem* node = FNodes.value(id);
    QTreeWidgetItem* doelNode = FNodes.value(doel);
    if (node == nullptr || doelNode == nullptr || id == doel)
        return;
    // Never onto itself or one of its descendants.
    for (QTreeWidgetItem* n = doelNode; n; n = n->parent())
        if (n == node)
            return;
    QTreeWidgetItem* ouder = naast ? doelNode->parent() : doelNode;
    if (!FCDSCapaciteiten->LocateID(id))
        return;
    FCDSCapaciteiten->Edit();
    // Example: B under A, dropped with Ctrl on the root C. The parent of C is null, so B becomes a
    // root as well and its parent field is emptied.
    if (ouder)
        FCDSCapaciteiten->FieldByName(S("IRC_BOVENLIGGEND_FK"))->SetValue(ouder->data(0, cIDRole));
    else
        FCDSCapaciteiten->FieldByName(S("IRC_BOVENLIGGEND_FK"))->Clear();
    NaarServer([this] { FCDSCapaciteiten->Post(); });
    // The node goes to its new place, with its children.
    const QSignalBlocker stil(FTree);
    QTreeWidgetItem* oudeOuder = node->parent();
    // Taking a node out does not delete it and its children come along; in between, `los` is the
    // only owner. The node object stays the same, so its entry in FNodes remains valid.
    QTreeWidgetItem* los = oudeOuder ? oudeOuder->takeChild(oudeOuder->indexOfChild(node))
                                     : FTree->takeTopLevelItem(FTree->indexOfTopLevelItem(node));
    if (ouder) {
        ouder->addChild(los);
        ouder->setExpanded(true);
    } else {
        FTree->addTopLevelItem(los);
    }
    los->setExpanded(true);
    FTree->setCurrentItem(los);
    FCurrentNode = los;
    ToonCapaciteit();
}

// --- raising, undoing and full declarations

void TIRCapaciteitenForm::NaarServer(const std::function<void()>& stap)
{
    // Runs a step that may reach the server and completes the text of a refusal before passing it
    // on. Catching by reference and rethrowing with a bare throw keeps the type of the exception
    // and the changes made to it.
    try {
        stap();
    } catch (Exception& e) {
        Dbchecks::VervolledigIRCapaciteitException(e);
        throw;
    }
}

// Appends a row to the history with the numbers as they were until `moment`. For a full
// declaration or its lifting, callers pass an empty vorigeInd and a marker as vorigeZittendInd.
void TIRCapaciteitenForm::VoegVeranderingToe(const QDateTime& moment, const QVariant& vorige,
                                             const QVariant& vorigeInd, const QVariant& vorigeZittend,
                                             const QVariant& vorigeZittendInd)
{
    const qint64 id = HuidigID();
    FCDSVeranderingen->Append();
    try {
        FCDSVeranderingen->FieldByName(S("IRV_CAPACITEIT_FK"))->SetValue(id);
        FCDSVeranderingen->FieldByName(S("IRV_DATUM"))->SetAsDateTime(Sysutils::QDateTimeToDateTime(moment));
        FCDSVeranderingen->FieldByName(S("IRV_VORIGE"))->SetValue(vorige);
        FCDSVeranderingen->FieldByName(S("IRV_VORIGEINDICATOR"))->SetValue(vorigeInd);
        FCDSVeranderingen->FieldByName(S("IRV_VORIGEZITTEND"))->SetValue(vorigeZittend);
        FCDSVeranderingen->FieldByName(S("IRV_VORIGEZITTENDINDICATOR"))->SetValue(vorigeZittendInd);
        FCDSVeranderingen->Post();
    } catch (...) {
        // Takes back the half-made row, so that the dataset does not stay in insert state after a
        // refusal.
        FCDSVeranderingen->Cancel();
        throw;
    }
}

void TIRCapaciteitenForm::VerhoogCapaciteit()
{
    if (HuidigID() <= 0)
        return;
    const QVariant aantal = Waarde(*FCDSCapaciteiten, "IRC_AANTAL");
    // An indicator number 0 is turned into empty, so the dialog sees the capacity as not split.
    const QVariant indicator = NulAlsLeeg(Waarde(*FCDSCapaciteiten, "IRC_AANTALINDICATOR"));
    TVerhoogCapaciteitDialog dialoog(this);
    dialoog.setObjectName(S("VerhoogCapaciteitDialog"));
    dialoog.SetDatum(Nu());
    dialoog.SetAantallen(aantal.toInt(), indicator);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const int nieuw = dialoog.NieuwTotaal();
    const QVariant nieuwInd = dialoog.NieuwIndicator();
    // For a register capacity neither number may go down; equal is allowed. From 20 places with 5
    // for indicator pupils, 25 and 5 passes but 25 without a split is refused, as empty counts as
    // 0 and 0 < 5.
    if ((Flags() & FlagRegister) != 0
        && (nieuw < aantal.toInt() || (nieuwInd.isNull() ? 0 : nieuwInd.toInt()) < indicator.toInt()))
        Qumoutils::RaiseClientError(S("Nieuwe aantallen mogen niet kleiner zijn dan de oude aantallen"));
    NaarServer([&] {
        // The history row is written before the capacity, from values still unchanged. The staying
        // numbers are recorded too, because undoing puts back all numbers of the row.
        VoegVeranderingToe(dialoog.GetDatum(), aantal, indicator, Waarde(*FCDSCapaciteiten, "IRC_AANTALZITTEND"),
                           NulAlsLeeg(Waarde(*FCDSCapaciteiten, "IRC_AANTALZITTENDINDICATOR")));
        FCDSCapaciteiten->Edit();
        // 0 places are 0 places; only an indicator number 0 means "not split".
        FCDSCapaciteiten->FieldByName(S("IRC_AANTAL"))->SetAsInteger(nieuw);
        FCDSCapaciteiten->FieldByName(S("IRC_AANTALINDICATOR"))->SetValue(NulAlsLeeg(nieuwInd));
        FCDSCapaciteiten->Post();
    });
}

void TIRCapaciteitenForm::LaatsteVeranderingOngedaan()
{
    if (HuidigID() <= 0 || !FCDSVeranderingen->Active() || FCDSVeranderingen->IsEmpty())
        return;
    // The latest change of the capacity; the first such row on a tie.
    TBookmark laatste{};
    QDateTime datum;
    bool gevonden = false;
    // Looks for the latest date among the changes of this capacity, as the dataset is filtered.
    // With 1 March, 5 March and 5 March the second row wins: the third is not later than the date
    // already kept.
    FCDSVeranderingen->First();
    while (!FCDSVeranderingen->Eof()) {
        const QDateTime d = Sysutils::DateTimeToQDateTime(FCDSVeranderingen->FieldByName(S("IRV_DATUM"))->AsDateTime());
        if (!gevonden || d > datum) {
            gevonden = true;
            datum = d;
            laatste = FCDSVeranderingen->GetBookmark();
        }
        FCDSVeranderingen->Next();
    }
    // The walk ends past the last row, so the dataset has to go back to the row found; both the
    // values read below and the delete work on the current row.
    FCDSVeranderingen->GotoBookmark(laatste);
    const auto v = [this](const char* veld) { return Waarde(*FCDSVeranderingen, veld); };
    NaarServer([&] {
        FCDSCapaciteiten->Edit();
        FCDSCapaciteiten->FieldByName(S("IRC_AANTAL"))->SetValue(v("IRV_VORIGE"));
        FCDSCapaciteiten->FieldByName(S("IRC_AANTALZITTEND"))->SetValue(v("IRV_VORIGEZITTEND"));
        const int flags = Flags();
        if ((flags & FlagVolzet) != 0) {
            // The latest change of such a capacity is a declaration or a lifting, so undoing it
            // means the opposite state: XOR clears a flag that is set and sets one that is
            // cleared. The indicator fields are left alone, because the row holds a marker there
            // and not a number.
            FCDSCapaciteiten->FieldByName(S("IRC_FLAGS"))->SetAsInteger(flags ^ FlagVerklaard);
        } else {
            FCDSCapaciteiten->FieldByName(S("IRC_AANTALINDICATOR"))->SetValue(v("IRV_VORIGEINDICATOR"));
            FCDSCapaciteiten->FieldByName(S("IRC_AANTALZITTENDINDICATOR"))->SetValue(v("IRV_VORIGEZITTENDINDICATOR"));
        }
        FCDSCapaciteiten->Post();
        // Deleted after the capacity was posted: if the server refuses the post, the change is
        // still there and the undo can be tried again.
        FCDSVeranderingen->Delete();
    });
    ToonCapaciteit();
}

// Gives the path from the root to the current node, one a line, each level six spaces further in.
// For a node at the third level the lines start with 0, 6 and 12 spaces.
QString TIRCapaciteitenForm::Pad() const
{
    QStringList delen;
    for (QTreeWidgetItem* n = FTree->currentItem(); n; n = n->parent())
        delen.prepend(n->text(0));
    for (int i = 0; i < delen.size(); ++i)
        delen[i] = QString(i * 6, QLatin1Char(' ')) + delen.at(i);
    return delen.join(QLatin1Char('\n'));
}

void TIRCapaciteitenForm::VolzetVerklaren()
{
    if (HuidigID() <= 0)
        return;
    TVolzetVerklaringDialog dialoog(TTypeVolzetVerklaring::tvvVolzetVerklaring, this);
    dialoog.setObjectName(S("VolzetVerklaringDialog"));
    dialoog.SetPad(Pad());
    dialoog.SetTijdstip(Nu());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // Both numbers are read before the edit, since the history has to hold the state before the
    // declaration.
    const QVariant vorige = Waarde(*FCDSCapaciteiten, "IRC_AANTAL");
    const QVariant zittend = Waarde(*FCDSCapaciteiten, "IRC_AANTALZITTEND");
    NaarServer([&] {
        FCDSCapaciteiten->Edit();
        FCDSCapaciteiten->FieldByName(S("IRC_FLAGS"))->SetAsInteger(Flags() | FlagVerklaard);
        // A full capacity has as many places as are taken. With 30 places, 18 registered and 7
        // staying, it becomes 18 + 7 = 25, while the history keeps 30 and 7; undoing the change
        // brings the 30 back.
        FCDSCapaciteiten->FieldByName(S("IRC_AANTAL"))->SetAsInteger(
            FCDSCapaciteiten->FieldByName(S("IRC_AANTALINGESCHREVEN"))->AsInteger() + zittend.toInt());
        FCDSCapaciteiten->Post();
        // The marker takes the place of the number of staying indicator pupils, by which the
        // history tells this row from an ordinary change.
        VoegVeranderingToe(dialoog.GetTijdstip(), vorige, QVariant(), zittend, MarkerVolzet);
    });
    ToonCapaciteit();
}

void TIRCapaciteitenForm::VolzetOpheffen()
{
    if (HuidigID() <= 0)
        return;
    TVolzetVerklaringDialog dialoog(TTypeVolzetVerklaring::tvvVolzetOpheffen, this);
    dialoog.setObjectName(S("VolzetOpheffenDialog"));
    dialoog.SetPad(Pad());
    dialoog.SetTijdstip(Nu());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const QVariant vorige = Waarde(*FCDSCapaciteiten, "IRC_AANTAL");
    const QVariant zittend = Waarde(*FCDSCapaciteiten, "IRC_AANTALZITTEND");
    NaarServer([&] {
        FCDSCapaciteiten->Edit();
        // Clears just this flag; the number of places stays what it was. The row added below
        // records that number with the lifting, so that the undo can put the flag back.
        FCDSCapaciteiten->FieldByName(S("IRC_FLAGS"))->SetAsInteger(Flags() & ~FlagVerklaard);
        FCDSCapaciteiten->Post();
        VoegVeranderingToe(dialoog.GetTijdstip(), vorige, QVariant(), zittend, MarkerOpheffen);
    });
    ToonCapaciteit();
}

// --- changes made by other screens

void TIRCapaciteitenForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TQumoDBForm::NotifyEvent(event);
    // Changes this form made itself come back here too. They are skipped, as the methods that make
    // them already update the tree and panel.
    if (event.Type != EventGegevensGewijzigd || event.Sender.compare(ClassName(), Qt::CaseInsensitive) == 0)
        return;
    const auto is = [&event](const char* provider) { return event.Key.compare(S(provider), Qt::CaseInsensitive) == 0; };
    if (!is(cCapaciteitenProvider) && !is(cVeranderingenProvider) && !is(cPeriodesProvider)
        && !is(cUitzonderingenProvider))
        return;
    // Reloading would throw away what the user is typing, so an edit in progress takes precedence
    // and the event is left unhandled.
    if (FCDSCapaciteiten->State() == dsEdit || FCDSCapaciteiten->State() == dsInsert)
        return;
    // Kept before the reload, because BouwBoom ends on the first root. If the capacity is gone,
    // that root stays selected.
    const qint64 id = HuidigID();
    OpenAlles();
    SelecteerCapaciteit(id);
    ToonCapaciteit();
    event.Handled = true;
}

// --- printing

void TIRCapaciteitenForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Passes the current selection as text, for example SJ_ID=12 and IS_ID=345, so that the report
    // covers the same year and institution as the screen.
    params << S("SJ_ID=%1").arg(FSJ_ID) << S("IS_ID=%1").arg(FIS_ID);
}

QString TIRCapaciteitenForm::GetReportFileName(const QString& reportName)
{
    // The layout shipped with the module while the report folder has none.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(TQumoDBForm::GetReportFileName(reportName),
                                                             S(":/pupilgov/reports"));
}

// --- the check and the copy from another year

TMessagesForm* TIRCapaciteitenForm::MessagesForm() const
{
    return FMessages.data();
}

void TIRCapaciteitenForm::Nakijken()
{
    if (!FCDSCapaciteiten->Active())
        return;
    // The window is made on first use and used again after that; clearing it removes the messages
    // of the previous check.
    if (!FMessages)
        FMessages = new TMessagesForm(this);
    FMessages->Clear();
    FMessages->show();
    FMessages->raise();
    // The check tree stands for the visual tree while the check runs.
    TCapaciteit boom;
    // Copies a node and all below it into the check tree, depth first. It is a std::function
    // because a lambda cannot otherwise call itself by name. A node whose capacity is not in the
    // dataset is left out together with its branch.
    std::function<void(QTreeWidgetItem*, TCapaciteit&)> voegToe = [&](QTreeWidgetItem* node, TCapaciteit& ouder) {
        const qint64 id = node->data(0, cIDRole).toLongLong();
        if (!FCDSCapaciteiten->LocateID(id))
            return;
        const int type = MaskType(FCDSCapaciteiten->FieldByName(S("IRC_NIVEAUTYPE"))->AsInteger());
        const QVariant ind = Waarde(*FCDSCapaciteiten, "IRC_AANTALINDICATOR");
        // The last argument tells whether the capacity is split for indicator pupils; both empty
        // and 0 count as not split.
        TCapaciteit* c = ouder.Add(int(id), type, node, !ind.isNull() && ind.toInt() != 0);
        c->Niveau = Waarde(*FCDSCapaciteiten, "IRC_NIVEAU_FK").isNull()
                        ? -1
                        : FCDSCapaciteiten->FieldByName(S("IRC_NIVEAU_FK"))->AsInteger();
        c->Omschrijving = node->text(0);
        if (type == irtcHoofdstructuur && FCDSHoof->Active() && c->Niveau > 0)
            c->Code = FCDSHoof->Lookup(S("P_ID"), c->Niveau, S("P_CODE")).toString();
        for (int i = 0; i < node->childCount(); ++i)
            voegToe(node->child(i), *c);
    };
    const qint64 huidig = HuidigID();
    {
        FInBrowse = true;
        const auto klaar = qScopeGuard([this, huidig] {
            // The row is put back while FInBrowse is still set, so that the return itself does not
            // refresh the panel. The guard sees to this also when the walk fails.
            if (huidig > 0)
                FCDSCapaciteiten->LocateID(huidig);
            FInBrowse = false;
        });
        for (int i = 0; i < FTree->topLevelItemCount(); ++i)
            voegToe(FTree->topLevelItem(i), boom);
    }
    Ircheck::TContext context;
    context.Hoof = Hoof;
    context.Campus = Virtueel;
    context.HoofCode = FHoofCode;
    if (FCDSAG->Active()) {
        const auto ag = [this](const char* code) {
            const QVariant id = FCDSAG->Lookup(S("AG_CODE"), S(code), S("AG_ID"));
            // A group that the institution does not have becomes -1.
            return id.isNull() ? -1 : id.toInt();
        };
        context.AG1A = ag("006246");
        context.AG1B = ag("006247");
    }
    if (FCDSCombinatieLeden->Active())
        for (FCDSCombinatieLeden->First(); !FCDSCombinatieLeden->Eof(); FCDSCombinatieLeden->Next())
            context.CombinatieLeden.append({FCDSCombinatieLeden->FieldByName(S("IRA_ID"))->AsInteger(),
                                            FCDSCombinatieLeden->FieldByName(S("AG_ID"))->AsInteger()});
    // The check works on the copied tree and the context, so everything it needs has to be
    // gathered above. The tree can be emptied right after, as the outcome holds its own messages.
    const Ircheck::TUitkomst uitkomst = Ircheck::Nakijken(boom, context);
    boom.Clear();
    // The messages are put in the window before the error is raised, so that the user also sees
    // what was found up to that point.
    for (const QString& melding : uitkomst.Meldingen)
        FMessages->AddMessage(melding);
    if (!uitkomst.Fout.isEmpty())
        Qumoutils::RaiseClientError(uitkomst.Fout);
}

void TIRCapaciteitenForm::KopieerVanJaar()
{
    // Copies into a year without capacities only, so that the copied tree cannot get mixed with an
    // existing one.
    if (!FCDSCapaciteiten->Active() || !FCDSCapaciteiten->IsEmpty())
        return;
    auto* jaren = FCDSSchooljarenMetCap;
    jaren->Close();
    jaren->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    jaren->Open();
    TCopyCapaciteitenDialog dialoog(this);
    dialoog.SetDataset(jaren);
    if (dialoog.exec() != QDialog::Accepted || dialoog.GetSJ() <= 0)
        return;
    const int bronSJ = dialoog.GetSJ();
    // The source year's capacities as they are.
    QList<Irregister::TKopieCapaciteit> bron;
    {
        auto* ds = FCDSKopieBron;
        ds->Close();
        ds->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
        ds->ParamByName(S("SJ_ID"))->SetValue(bronSJ);
        ds->Open();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            // The values are taken over with empty kept apart from 0; the parent in particular has
            // to stay empty for a root. Registered numbers are not read, as they belong to the
            // source year.
            Irregister::TKopieCapaciteit c;
            c.Id = ds->FieldByName(S("IRC_ID"))->AsInteger();
            c.Bovenliggend = Waarde(*ds, "IRC_BOVENLIGGEND_FK");
            c.Type = MaskType(ds->FieldByName(S("IRC_NIVEAUTYPE"))->AsInteger());
            c.Niveau = ds->FieldByName(S("IRC_NIVEAU_FK"))->AsInteger();
            c.Flags = ds->FieldByName(S("IRC_FLAGS"))->AsInteger();
            c.Aantal = Waarde(*ds, "IRC_AANTAL");
            c.AantalIndicator = Waarde(*ds, "IRC_AANTALINDICATOR");
            c.Zittend = Waarde(*ds, "IRC_AANTALZITTEND");
            c.ZittendIndicator = Waarde(*ds, "IRC_AANTALZITTENDINDICATOR");
            bron.append(c);
        }
        ds->Close();
    }
    QList<Irregister::TSchooljaar> schooljaren;
    for (FCDSSchooljaren->First(); !FCDSSchooljaren->Eof(); FCDSSchooljaren->Next())
        schooljaren.append({FCDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger(),
                            FCDSSchooljaren->FieldByName(S("SJ_CODE"))->AsString()});
    const auto verbinding = GetConnection();
    // The copy is worked out in memory, with new IDs fetched through the connection when asked
    // for. Nothing has been written yet when the error is raised below.
    const Irregister::TKopie kopie = Irregister::KopieerCapaciteiten(
        bron, schooljaren, bronSJ, FSJ_ID, [&verbinding] { return int(verbinding->GetNewID(S(cCapaciteitenProvider))); });
    if (!kopie.Fout.isEmpty())
        Qumoutils::RaiseClientError(kopie.Fout);
    // Into a second dataset for this year, applied at once with no error
    // allowed; parents go before their children.
    auto* doel = FCDSKopieDoel;
    doel->Close();
    // Keeps the posted rows in the dataset, so that ApplyUpdates can send them together further
    // on.
    doel->SetAutoCommit(false);
    doel->ParamByName(S("IS_ID"))->SetValue(FIS_ID);
    doel->ParamByName(S("SJ_ID"))->SetValue(FSJ_ID);
    doel->Open();
    try {
        QSet<int> geplaatst;
        QList<Irregister::TKopieCapaciteit> rest = kopie.Capaciteiten;
        // Each round places the rows whose parent is empty or already placed. Example: B under A,
        // and A after it in the list. Round one skips B and places A; round two places B. A new
        // row goes into the dataset after its parent this way, whatever the order of the list.
        while (!rest.isEmpty()) {
            const qsizetype voor = rest.size();
            for (qsizetype i = 0; i < rest.size();) {
                const Irregister::TKopieCapaciteit& c = rest.at(i);
                if (!c.Bovenliggend.isNull() && !geplaatst.contains(c.Bovenliggend.toInt())) {
                    ++i;
                    continue;
                }
                doel->Append();
                doel->FieldByName(S("IRC_ID"))->SetAsInteger(c.Id);
                doel->FieldByName(S("IRC_INSTELLING_FK"))->SetAsInteger(FIS_ID);
                doel->FieldByName(S("IRC_SCHOOLJAAR_FK"))->SetAsInteger(FSJ_ID);
                doel->FieldByName(S("IRC_BOVENLIGGEND_FK"))->SetValue(c.Bovenliggend);
                doel->FieldByName(S("IRC_NIVEAUTYPE"))->SetAsInteger(c.Type);
                doel->FieldByName(S("IRC_NIVEAU_FK"))->SetAsInteger(c.Niveau);
                doel->FieldByName(S("IRC_FLAGS"))->SetAsInteger(c.Flags);
                // This dataset has no BeforePost handler, so empty totals and indicator places are
                // turned into 0 here, as CapaciteitBeforePost does for the main one. Staying
                // indicator pupils may stay empty.
                doel->FieldByName(S("IRC_AANTAL"))->SetValue(c.Aantal.isNull() ? QVariant(0) : c.Aantal);
                doel->FieldByName(S("IRC_AANTALINDICATOR"))
                    ->SetValue(c.AantalIndicator.isNull() ? QVariant(0) : c.AantalIndicator);
                doel->FieldByName(S("IRC_AANTALZITTEND"))->SetValue(c.Zittend.isNull() ? QVariant(0) : c.Zittend);
                doel->FieldByName(S("IRC_AANTALZITTENDINDICATOR"))->SetValue(c.ZittendIndicator);
                // The new year starts without registrations.
                doel->FieldByName(S("IRC_AANTALINGESCHREVEN"))->SetAsInteger(0);
                doel->FieldByName(S("IRC_AANTALINGESCHREVENIND"))->SetAsInteger(0);
                doel->Post();
                // The ID has to be noted before the row is removed from the list: `c` refers into
                // `rest` and is no longer valid after removeAt. The index is not raised, since the
                // next row moves up to this position.
                geplaatst.insert(c.Id);
                rest.removeAt(i);
            }
            // A round that places nothing will not place anything the next time either. The error
            // ends the loop when a parent is missing or rows point to each other in a circle.
            if (rest.size() == voor)
                Qumoutils::RaiseClientError(S("Een bovenliggend niveau van een gekopieerde capaciteit is niet gevonden"));
        }
        NaarServer([doel] { doel->ApplyUpdates(0); });
    } catch (...) {
        // Throws away the rows collected so far and closes the dataset, so that a later attempt
        // starts empty.
        doel->CancelUpdates();
        doel->Close();
        throw;
    }
    doel->Close();
    // The notification on applied changes is attached to the three edited datasets and not to this
    // one, so the event is sent by hand. The form skips its own events, which is why it reloads
    // itself in the next two lines.
    Notifyevents::SendNotifyEvent(EventGegevensGewijzigd, ClassName(), S(cCapaciteitenProvider));
    OpenAlles();
    ToonCapaciteit();
}
