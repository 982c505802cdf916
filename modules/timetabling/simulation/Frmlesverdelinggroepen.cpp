/*
 * Lets the user compose a group of pupils from classes, class groups and lesson units, and turns
 * that selection into one group type, ID and description. The datasets of FModule are read into
 * nodes, numbered as TBoomRij rows and shown by Toon in two choice trees. Each tree's Rijen stays
 * the lookup from node number to TGroepItem for searching, filtering and adding. Toevoegen copies
 * the focused item into FSelectie, and Bewaren reduces that list to the result and gathers its
 * institutions and classes. The module's own dataset filters are off while the trees are built and
 * are given back by HerstelFilters, so a module has to be set before there is anything to choose.
 */
#include "Frmlesverdelinggroepen.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypescodes.h"
#include "db/Appserver.h"
#include "widgets/Qumodlg.h"
#include "widgets/Treelist.h"

#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <map>
#include <tuple>

namespace {

constexpr int cTypeRol = Qt::UserRole;
constexpr int cIDRol = Qt::UserRole + 1;

// The enum value doubles as the depth in the tree: 0 institution, 1 location, 2 class, 3 class
// group, 4 lesson unit, 5 lesson group. Comparisons such as "above a class" rest on that order.
int Niveau(TNodeType type)
{
    return static_cast<int>(type);
}

QColor Kleur(TNodeType type)
{
    switch (type) {
    case TNodeType::ntInstelling:
        return QColor(0x8A, 0xC5, 0xFF);
    case TNodeType::ntVestigingsplaats:
    case TNodeType::ntLesgroep:
        return QColor(0xBB, 0xDD, 0xFF);
    case TNodeType::ntKlas:
        return QColor(0xC4, 0xFF, 0xFF);
    default:
        return QColor(Qt::white);
    }
}

// Type and ID travel in the data roles of column 0 and the three texts in columns 1 to 3. ItemVan
// reads them back from the same places, so both functions must change together.
QTreeWidgetItem* NieuwItem(const TGroepItem& item)
{
    auto* node = new QTreeWidgetItem({item.TypeOmschrijving(), item.klascode, item.code, item.omschrijving});
    node->setData(0, cTypeRol, Niveau(item.FType));
    node->setData(0, cIDRol, item.ID);
    for (int c = 0; c < 4; ++c)
        node->setBackground(c, Kleur(item.FType));
    return node;
}

TGroepItem ItemVan(const QTreeWidgetItem* node)
{
    TGroepItem item;
    item.FType = static_cast<TNodeType>(node->data(0, cTypeRol).toInt());
    item.ID = node->data(0, cIDRol).toInt();
    item.klascode = node->text(1);
    item.code = node->text(2);
    item.omschrijving = node->text(3);
    return item;
}

// A field that the dataset lacks gives an empty string instead of an error, so callers can ask for
// descriptive columns that are not present everywhere.
QString Tekst(TDataSet& data, const char* veld)
{
    TField* field = data.FindField(S(veld));
    return field ? field->AsString() : QString();
}

// Works only while TMijnGroepType lists class, class group, lesson unit and lesson group in the
// same order as TNodeType does from ntKlas on. The 2 skips institution and location, which have no
// group type. BouwLesgroepen uses the same shift on LSD_TYPEGROEPDEEL.
TNodeType NodeVanGroep(TMijnGroepType type)
{
    return static_cast<TNodeType>(static_cast<int>(type) + 2);
}

// A node of the structure tree while it is built.
struct TKnoop
{
    TGroepItem Item;
    // Nodes are held by pointer, so their addresses survive growth of the vector and moves to
    // another parent. VulStructuur keeps raw TKnoop pointers in its maps and relies on this.
    std::vector<std::unique_ptr<TKnoop>> Kinderen;
};
using TKnopen = std::vector<std::unique_ptr<TKnoop>>;

TKnoop* VoegKnoopToe(TKnopen& lijst, const TGroepItem& item)
{
    lijst.push_back(std::make_unique<TKnoop>());
    lijst.back()->Item = item;
    return lijst.back().get();
}

// Puts the children of lijst[index] in its place.
void HaalNiveauWeg(TKnopen& lijst, size_t index)
{
    // The children are moved out first, because the erase destroys their parent. With [A, P(b, c),
    // D] and index 1 the result is [A, b, c, D], in the old order.
    TKnopen kinderen = std::move(lijst[index]->Kinderen);
    lijst.erase(lijst.begin() + static_cast<std::ptrdiff_t>(index));
    lijst.insert(lijst.begin() + static_cast<std::ptrdiff_t>(index), std::make_move_iterator(kinderen.begin()),
                 std::make_move_iterator(kinderen.end()));
}

// The nodes as rows, parents before their children.
void AlsRijen(const TKnopen& lijst, int ouder, int& volgende, std::vector<std::tuple<int, int, TGroepItem>>& rijen)
{
    for (const auto& knoop : lijst) {
        // Numbers run from 1 in depth-first order, since 0 as parent marks a root. A root with two
        // children gives (1,0), (2,1) and (3,1). Filteren depends on a parent coming before its
        // descendants.
        const int node = ++volgende;
        rijen.emplace_back(node, ouder, knoop->Item);
        AlsRijen(knoop->Kinderen, node, volgende, rijen);
    }
}

void VulStructuur(const TLesVerdelingGroepForm& form, TKnopen& wortels, bool zonderInstelling);

} // namespace

TMijnGroepType TGroepItem::MijnGroepType() const
{
    switch (FType) {
    case TNodeType::ntKlas:
        return TMijnGroepType::mgtKlas;
    case TNodeType::ntKlasgroep:
        return TMijnGroepType::mgtKlasGroep;
    case TNodeType::ntLeseenheid:
        return TMijnGroepType::mgtLeseenheid;
    case TNodeType::ntLesgroep:
        return TMijnGroepType::mgtLeerlingGroep;
    default:
        // Institutions and locations end up here. Toevoegen refuses those levels, so they do not
        // get into the selection from the structure tree.
        return static_cast<TMijnGroepType>(4);
    }
}

QString TGroepItem::TypeOmschrijving() const
{
    // Indexed by Niveau, so the names must stay in the order of TNodeType and a new type needs its
    // name at the matching place.
    static const char* const namen[] = {"Instelling", "Vestigingsplaats", "Klas", "Klasgroep", "Leseenheid",
                                        "Lesgroep"};
    return S(namen[Niveau(FType)]);
}

TLesVerdelingGroepForm::TLesVerdelingGroepForm(QWidget* parent) : TQumoForm(parent)
{
    setObjectName(S("LesVerdelingGroepForm"));
    SetCaption(S("Lesverdeling lijn: Groep leerlingen."));
    auto* hoofd = new QVBoxLayout(this);
    auto* midden = new QHBoxLayout;
    hoofd->addLayout(midden, 1);

    auto maakBoom = [this](const char* naam, const char* kop) {
        auto* tree = Named<QTreeWidget>(S(naam), this);
        tree->setHeaderLabels({S("Niveau"), S("Klascode"), S("Code"), S("Omschrijving")});
        tree->setToolTip(S(kop));
        return tree;
    };
    auto* links = new QVBoxLayout;
    FPages = Named<QTabWidget>(S("PCKeuze"), this);
    // The choice trees show rows of their own, one per node.
    const auto maakKeuze = [this](TKeuzeBoom& boom, const char* naam) {
        boom.Tree = Named<TQumoTreeList>(S(naam), this);
        boom.Tree->setToolTip(S("Dubbelklik op de rij om toe te voegen"));
        // Each tree gets a dataset of its own, adopted by the form and named after the tree, such
        // as TLStructuurRijen. Toon refills it on every rebuild, leaving the module's datasets out
        // of the display.
        boom.Data = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
        boom.Data->SetName(S(naam) + S("Rijen"));
        boom.Tree->SetDataSource(CreateDataSource(boom.Data), S("NODE_ID"), S("NODE_PARENT"),
                                 {S("NT_NIVEAU"), S("NT_KLASCODE"), S("NT_CODE"), S("NT_OMSCHRIJVING")});
    };
    maakKeuze(FStructuur, "TLStructuur");
    maakKeuze(FLesgroepen, "TLLesgroepen");
    FPages->addTab(FStructuur.Tree, S("Structuur"));
    FPages->addTab(FLesgroepen.Tree, S("Lesgroepen"));
    links->addWidget(FPages, 1);
    auto* filterRij = new QHBoxLayout;
    filterRij->addWidget(new QLabel(S("Filteren op"), this));
    FFilter = Named<QLineEdit>(S("EFilter"), this);
    filterRij->addWidget(FFilter, 1);
    links->addLayout(filterRij);
    auto* niveaus = new QHBoxLayout;
    niveaus->addWidget(new QLabel(S("Openen/sluiten tot"), this));
    // Each button passes a fixed depth to OpenTotNiveau, which opens the nodes above that depth.
    // Button 2, for example, opens institutions and locations so that the classes become visible.
    auto maakKnop = [this, niveaus](const char* naam, const char* tekst, int niveau) {
        auto* knop = Named<QPushButton>(S(naam), S(tekst), this);
        connect(knop, &QPushButton::clicked, this, Guarded([this, niveau] { OpenTotNiveau(niveau); }));
        niveaus->addWidget(knop);
        return knop;
    };
    FBInstelling = maakKnop("BInstelling", "Instelling", 0);
    FBVestiging = maakKnop("BVestiging", "Vestiging", 1);
    FBKlas = maakKnop("BKlas", "Klas", 2);
    FBKlasgroep = maakKnop("BKlasgroep", "Klasgroep/Leseenheid", 3);
    links->addLayout(niveaus);
    FCBGeenInstelling =
        Named<QCheckBox>(S("CBGeenInstelling"), S("Instelling en vestigingsplaats niet gebruiken"), this);
    links->addWidget(FCBGeenInstelling);
    midden->addLayout(links, 3);

    auto* knoppen = new QVBoxLayout;
    knoppen->addStretch();
    auto maakActie = [this, knoppen](const char* naam, const char* tip, auto werk) {
        auto* knop = Named<QPushButton>(S(naam), this);
        knop->setToolTip(S(tip));
        connect(knop, &QPushButton::clicked, this, [werk] { Qumodlg::RunAction(werk); });
        knoppen->addWidget(knop);
        return knop;
    };
    // Without a bitmap the button keeps the text it was given before this call. With one, the icon
    // replaces that text, which is why setText comes first at each use.
    const auto glyph = [](QPushButton* knop, TAdminBitmapType type) {
        const QImage& beeld = Adminprefs::GetAdminBitmap(type);
        if (beeld.isNull())
            return;
        knop->setIcon(QIcon(QPixmap::fromImage(beeld)));
        knop->setText(QString());
    };
    auto* toevoegen = maakActie("BToevoegen", "Toevoegen", [this] { Toevoegen(); });
    toevoegen->setText(S(">"));
    glyph(toevoegen, ABMRIGHTARROW);
    auto* verwijderen = maakActie("BVerwijderen", "Verwijderen", [this] { Verwijderen(); });
    verwijderen->setText(S("<"));
    glyph(verwijderen, ABMLEFTARROW);
    auto* wissen = maakActie("BWissen", "Alles verwijderen", [this] { Wissen(); });
    wissen->setText(S("<<"));
    glyph(wissen, ABMDOUBLELEFTARROW);
    knoppen->addStretch();
    midden->addLayout(knoppen);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(S("Groepen leerlingen"), this));
    FSelectie = maakBoom("TLSelectie", "Dubbelklik op de rij om te verwijderen");
    // The selection is a flat list: VoegToe adds top-level items only, so there are no branches to
    // open.
    FSelectie->setRootIsDecorated(false);
    rechts->addWidget(FSelectie, 1);
    FCBAlleVerwijzingen =
        Named<QCheckBox>(S("CBAlleVerwijzingen"), S("Alle bestaande verwijzingen aanpassen."), this);
    // Stays disabled until SetAantalVerwijzingen reports at least one reference.
    FCBAlleVerwijzingen->setEnabled(false);
    rechts->addWidget(FCBAlleVerwijzingen);
    midden->addLayout(rechts, 2);

    auto* onder = new QHBoxLayout;
    onder->addStretch();
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    onder->addWidget(annuleren);
    auto* bewaren = Named<QPushButton>(S("BBewaren"), S("&Bewaren"), this);
    bewaren->setDefault(true);
    connect(bewaren, &QPushButton::clicked, this, Guarded([this] { Bewaren(); }));
    onder->addWidget(bewaren);
    hoofd->addLayout(onder);

    connect(FFilter, &QLineEdit::textChanged, this, [this] { Filteren(); });
    connect(FCBGeenInstelling, &QCheckBox::toggled, this, [this] { Qumodlg::RunAction([this] { BouwStructuur(); }); });
    for (TQumoTreeList* keuze : {FStructuur.Tree, FLesgroepen.Tree})
        connect(keuze, &QAbstractItemView::doubleClicked, this, [this] { Qumodlg::RunAction([this] { Toevoegen(); }); });
    connect(FSelectie, &QTreeWidget::itemDoubleClicked, this, [this] { Verwijderen(); });
}

// Owns: the switched-off filters of the simulation module's datasets, given back.
TLesVerdelingGroepForm::~TLesVerdelingGroepForm()
{
    HerstelFilters();
}

TdmLesVerdeling* TLesVerdelingGroepForm::SimulatieModule() const
{
    return FModule;
}

// Null without a module, like the accessors below. VulStructuur therefore tests the module before
// it uses any of these datasets.
TQumoClientDataSet* TLesVerdelingGroepForm::CDSKlas() const
{
    return FModule ? FModule->CDSSelectKlas() : nullptr;
}

TQumoClientDataSet* TLesVerdelingGroepForm::CDSKlasgroep() const
{
    return FModule ? FModule->CDSSelectKlasgroep() : nullptr;
}

TQumoClientDataSet* TLesVerdelingGroepForm::CDSLeseenheid() const
{
    return FModule ? FModule->CDSSelectLesEenheid() : nullptr;
}

TQumoClientDataSet* TLesVerdelingGroepForm::CDSLesverdelingGroepen() const
{
    return FModule ? FModule->CDSLesVerdelingGroepen() : nullptr;
}

void TLesVerdelingGroepForm::SetSimulatieModule(TdmLesVerdeling* value)
{
    // The order matters: filters go back on while FModule still is the old module, the new
    // module's filters go off, and only then are the trees built, so that they see every record. A
    // null value leaves both trees empty.
    HerstelFilters();
    FModule = value;
    ZetFiltersUit();
    BouwStructuur();
    BouwLesgroepen();
}

void TLesVerdelingGroepForm::SetAantalVerwijzingen(int value)
{
    FAantalVerwijzingen = value;
    FCBAlleVerwijzingen->setText(S("Alle bestaande verwijzingen (%1) aanpassen.").arg(value));
    // A tick given for an earlier count does not carry over to the new one.
    FCBAlleVerwijzingen->setChecked(false);
    FCBAlleVerwijzingen->setEnabled(value > 0);
}

bool TLesVerdelingGroepForm::VeranderAlleVerwijzingen() const
{
    return FCBAlleVerwijzingen->isChecked();
}

void TLesVerdelingGroepForm::ZetFiltersUit()
{
    // A filled list means the filters are already off. SetSimulatieModule and the first showEvent
    // both call this, and the second call must leave the remembered list alone.
    if (!FModule || !FGefilterd.empty())
        return;
    for (TQumoClientDataSet* data : {FModule->CDSSelectKlas(), FModule->CDSSelectKlasgroep(),
                                     FModule->CDSSelectLesEenheid(), FModule->CDSSelectVestigingsPlaats(),
                                     FModule->CDSSelectInstelling()}) {
        // Only datasets that were really filtered are remembered, so HerstelFilters does not
        // switch on a filter that was off before.
        if (data->Filtered()) {
            FGefilterd.push_back(data);
            data->SetFiltered(false);
        }
    }
}

void TLesVerdelingGroepForm::HerstelFilters()
{
    // With the module gone, the remembered pointers are dropped without being used, since the
    // datasets belong to that module.
    if (!FModule)
        FGefilterd.clear();
    for (TQumoClientDataSet* data : FGefilterd)
        data->SetFiltered(true);
    FGefilterd.clear();
}

void TLesVerdelingGroepForm::BouwStructuur()
{
    // The tree is shown however the build ends (a class of an unknown
    // location raises).
    TKnopen wortels;
    const bool zonderInstelling = FCBGeenInstelling->isChecked();
    // The exception is kept until the tree, the buttons and the open levels have been set from
    // whatever nodes were built, and is thrown again at the end.
    std::exception_ptr fout;
    try {
        VulStructuur(*this, wortels, zonderInstelling);
    } catch (...) {
        fout = std::current_exception();
    }
    std::vector<std::tuple<int, int, TGroepItem>> rijen;
    int volgende = 0;
    AlsRijen(wortels, 0, volgende, rijen);
    std::vector<TBoomRij> boomRijen;
    bool heeftInstelling = false, heeftPlaats = false, heeftGroep = false;
    // The buttons follow the rows that are left after VulStructuur has taken out levels, not the
    // datasets. A single location that was folded away therefore disables its button too.
    for (auto& [node, ouder, item] : rijen) {
        heeftInstelling = heeftInstelling || item.FType == TNodeType::ntInstelling;
        heeftPlaats = heeftPlaats || item.FType == TNodeType::ntVestigingsplaats;
        heeftGroep = heeftGroep || item.FType == TNodeType::ntKlasgroep || item.FType == TNodeType::ntLeseenheid;
        boomRijen.push_back({node, ouder, item});
    }
    Toon(FStructuur, std::move(boomRijen));
    FBInstelling->setEnabled(heeftInstelling && !zonderInstelling);
    FBVestiging->setEnabled(heeftPlaats && !zonderInstelling);
    FBKlasgroep->setEnabled(heeftGroep);
    // Runs after Toon, because it looks up the new rows. Depth 3 also opens the classes and shows
    // their groups; depth 2 shows the classes but leaves them closed.
    OpenTotNiveau(zonderInstelling ? 3 : 2);
    if (fout)
        std::rethrow_exception(fout);
}

namespace {

void VulStructuur(const TLesVerdelingGroepForm& form, TKnopen& wortels, bool zonderInstelling)
{
    TdmLesVerdeling* module = form.SimulatieModule();
    // Without a module or an open class dataset the roots stay empty and the tree is shown without
    // rows.
    if (!module || !form.CDSKlas()->Active())
        return;
    TQumoClientDataSet& instellingen = *module->CDSSelectInstelling();
    TQumoClientDataSet& plaatsen = *module->CDSSelectVestigingsPlaats();
    // The institution level is built only when there is a choice between institutions. With one
    // institution the locations become roots.
    const bool metInstelling = instellingen.Active() && instellingen.RecordCount() > 1;
    // Lookups from record ID to node. They own nothing; the nodes belong to wortels and their
    // parents. The class entries stay valid when levels are folded away below, because only the
    // pointers to the classes move.
    std::map<int, TKnoop*> instellingNodes, plaatsNodes, klasNodes;

    TQumoClientDataSet& klassen = *form.CDSKlas();
    for (klassen.First(); !klassen.Eof(); klassen.Next()) {
        // A class has no parent class, so its own code fills both klascode and code. That lets a
        // filter on the class code find it in either column.
        TGroepItem klas{TNodeType::ntKlas, klassen.FieldByName(S("KL_ID"))->AsInteger(), Tekst(klassen, "KL_CODE"),
                        Tekst(klassen, "KL_CODE"), Tekst(klassen, "KL_OMSCHRIJVING")};
        if (zonderInstelling) {
            klasNodes[klas.ID] = VoegKnoopToe(wortels, klas);
            continue;
        }
        const int vpID = klassen.FieldByName(S("VP_ID"))->AsInteger();
        const int isID = klassen.FieldByName(S("IS_ID"))->AsInteger();
        // A reference into the map: null on the first class of a location, and filled in below so
        // that later classes find the same node. A location thus hangs under the institution of
        // the first class that names it.
        TKnoop*& plaats = plaatsNodes[vpID];
        if (!plaats) {
            if (!plaatsen.Locate(S("VP_ID"), vpID))
                Qumoutils::RaiseClientError(
                    S("Vestigingsplaats ID %d niet gevonden in de vestigingsplaatsen van de lesverdeling"), {vpID});
            const TGroepItem item{TNodeType::ntVestigingsplaats, vpID, QString(), Tekst(plaatsen, "VP_CODE"),
                                  Tekst(plaatsen, "VP_NAAM")};
            if (metInstelling) {
                TKnoop*& instelling = instellingNodes[isID];
                if (!instelling) {
                    if (!instellingen.Locate(S("IS_ID"), isID))
                        Qumoutils::RaiseClientError(
                            S("Instelling ID %d komt niet voor in de instellingen van de lesverdeling"), {isID});
                    instelling = VoegKnoopToe(wortels, {TNodeType::ntInstelling, isID,
                                                        Tekst(instellingen, "SC_INSTELLINGSNUMMER"),
                                                        Tekst(instellingen, "IS_CODE"),
                                                        Tekst(instellingen, "IS_NAAMGEBRUIKER")});
                }
                plaats = VoegKnoopToe(instelling->Kinderen, item);
            } else {
                plaats = VoegKnoopToe(wortels, item);
            }
        }
        klasNodes[klas.ID] = VoegKnoopToe(plaats->Kinderen, klas);
    }
    // Hangs each record under the class in its KL_ID. Records of a class that is not in the tree
    // are skipped. The class's KL_CODE is stored as klascode, so the group can be found by its
    // class as well.
    const auto voegOnderKlas = [&klasNodes](TQumoClientDataSet& data, TNodeType type, const char* id,
                                            const char* code, const char* omschrijving) {
        for (data.First(); !data.Eof(); data.Next()) {
            const auto klas = klasNodes.find(data.FieldByName(S("KL_ID"))->AsInteger());
            if (klas == klasNodes.end())
                continue;
            VoegKnoopToe(klas->second->Kinderen, {type, data.FieldByName(S(id))->AsInteger(), Tekst(data, "KL_CODE"),
                                                  Tekst(data, code), Tekst(data, omschrijving)});
        }
    };
    // Class groups go in before lesson units, which fixes their order under a class.
    if (form.CDSKlasgroep()->Active())
        voegOnderKlas(*form.CDSKlasgroep(), TNodeType::ntKlasgroep, "KG_ID", "KG_CODE", "KG_OMSCHRIJVING");
    if (form.CDSLeseenheid()->Active())
        voegOnderKlas(*form.CDSLeseenheid(), TNodeType::ntLeseenheid, "LE_ID", "LE_CODE", "LE_OMSCHRIJVING");

    if (!zonderInstelling) {
        // Walked from the back because the loop can erase entries. An institution with exactly one
        // location loses that level: Institution > Location > 3A, 3B becomes Institution > 3A, 3B.
        // With two or more locations the level stays.
        for (size_t i = wortels.size(); i-- > 0;) {
            TKnoop& knoop = *wortels[i];
            if (knoop.Item.FType != TNodeType::ntInstelling)
                continue;
            if (knoop.Kinderen.empty())
                wortels.erase(wortels.begin() + static_cast<std::ptrdiff_t>(i));
            else if (knoop.Kinderen.size() == 1)
                HaalNiveauWeg(knoop.Kinderen, 0);
        }
        // Without institution nodes the roots are locations. If there is just one, its classes
        // take its place as roots.
        if (instellingNodes.empty() && wortels.size() == 1)
            HaalNiveauWeg(wortels, 0);
    }
    // A class with exactly one class group loses that group from the tree, while its lesson units
    // stay. With two or more class groups they all remain. This has to come after all groups have
    // been hung under their classes.
    for (const auto& [id, klas] : klasNodes) {
        const auto isGroep = [](const std::unique_ptr<TKnoop>& k) { return k->Item.FType == TNodeType::ntKlasgroep; };
        if (std::count_if(klas->Kinderen.begin(), klas->Kinderen.end(), isGroep) == 1)
            klas->Kinderen.erase(std::find_if(klas->Kinderen.begin(), klas->Kinderen.end(), isGroep));
    }
}

} // namespace

void TLesVerdelingGroepForm::Toon(TKeuzeBoom& boom, std::vector<TBoomRij> rijen)
{
    const auto veld = [](const char* naam, TFieldType type, int lengte = 0) {
        TPacketField field;
        field.Name = S(naam);
        field.DataType = type;
        field.Size = lengte;
        return field;
    };
    TDataPacket packet;
    // The four NT_ text fields are the visible columns. NODE_ID and NODE_PARENT build the tree.
    // The widths must hold the texts; the longest level name, "Vestigingsplaats", takes 16 of the
    // 20 characters.
    packet.Fields = {veld("NODE_ID", TFieldType::ftInteger),       veld("NODE_PARENT", TFieldType::ftInteger),
                     veld("NT_TYPE", TFieldType::ftInteger),       veld("NT_ID", TFieldType::ftInteger),
                     veld("NT_NIVEAU", TFieldType::ftString, 20),  veld("NT_KLASCODE", TFieldType::ftString, 20),
                     veld("NT_CODE", TFieldType::ftString, 20),    veld("NT_OMSCHRIJVING", TFieldType::ftString, 255)};
    // Parent 0 is written as a null NODE_PARENT, which marks the row as a root.
    for (const TBoomRij& rij : rijen)
        packet.Rows << QVariantList{rij.Node, rij.Ouder > 0 ? QVariant(rij.Ouder) : QVariant(),
                                    Niveau(rij.Item.FType), rij.Item.ID, rij.Item.TypeOmschrijving(),
                                    rij.Item.klascode, rij.Item.code, rij.Item.omschrijving};
    // Moved only after the packet has been filled, because the loop above still reads rijen.
    boom.Rijen = std::move(rijen);
    // Drawn once, when the rows and their colours are all there.
    struct THerstel
    {
        TQumoTreeList* Tree;
        ~THerstel() { Tree->setUpdatesEnabled(true); }
    } herstel{boom.Tree};
    // The destructor of herstel switches drawing on again, also when loading or rebuilding throws.
    // Otherwise the tree would stay frozen.
    boom.Tree->setUpdatesEnabled(false);
    boom.Data->Close();
    boom.Data->LoadFromPacket(packet);
    boom.Data->SetGridCaptions({{"NT_NIVEAU", "Niveau"},
                                {"NT_KLASCODE", "Klascode"},
                                {"NT_CODE", "Code"},
                                {"NT_OMSCHRIJVING", "Omschrijving"}});
    boom.Tree->Rebuild();
    auto* model = static_cast<QStandardItemModel*>(boom.Tree->model());
    for (const TBoomRij& rij : boom.Rijen) {
        // Colouring goes through the node number, because a row's position in the model is
        // relative to its parent. A cell of a root is taken from the model itself, and any other
        // cell from its parent item.
        QStandardItem* item = boom.Tree->ItemOfID(rij.Node);
        if (!item)
            continue;
        QStandardItem* ouder = item->parent();
        for (int c = 0; c < model->columnCount(); ++c) {
            QStandardItem* cel = ouder ? ouder->child(item->row(), c) : model->item(item->row(), c);
            if (cel)
                cel->setBackground(Kleur(rij.Item.FType));
        }
    }
    // The levels' names are read whole, however deep the node.
    boom.Tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

void TLesVerdelingGroepForm::BouwLesgroepen()
{
    std::vector<TBoomRij> boomRijen;
    TQumoClientDataSet* delen = CDSLesverdelingGroepen();
    // Shows an empty tree instead of leaving the rows of an earlier module in place.
    if (!delen || !delen->Active()) {
        Toon(FLesgroepen, {});
        return;
    }
    struct TRij
    {
        QString Groep;
        int GroepID;
        int Type;
        QString Omschrijving;
        TGroepItem Deel;
    };
    std::vector<TRij> rijen;
    for (delen->First(); !delen->Eof(); delen->Next()) {
        const int type = delen->FieldByName(S("LSD_TYPEGROEPDEEL"))->AsInteger();
        rijen.push_back({Tekst(*delen, "LG_OMSCHRIJVING"), delen->FieldByName(S("LSD_LESGROEP_FK"))->AsInteger(), type,
                         Tekst(*delen, "LSD_OMSCHRIJVING"),
                         TGroepItem{static_cast<TNodeType>(type + 2), delen->FieldByName(S("LSD_GROEPDEEL_FK"))->AsInteger(),
                                    Tekst(*delen, "LSD_KLASCODE"), Tekst(*delen, "LSD_CODE"),
                                    Tekst(*delen, "LSD_OMSCHRIJVING")}});
    }
    // Brings the parts of one lesson group together, as the loop below starts a new group whenever
    // the ID changes. GroepID is part of the key so that two groups with the same description do
    // not get mixed.
    std::stable_sort(rijen.begin(), rijen.end(), [](const TRij& a, const TRij& b) {
        return std::tie(a.Groep, a.GroepID, a.Type, a.Omschrijving) < std::tie(b.Groep, b.GroepID, b.Type, b.Omschrijving);
    });
    int groepNode = 0;
    int groepID = 0;
    for (const TRij& rij : rijen) {
        // The test on groepNode makes the first row open a group even when its GroepID is 0, the
        // starting value of groepID.
        if (groepNode == 0 || groepID != rij.GroepID) {
            groepID = rij.GroepID;
            // A node number is the row's position plus 1. A group with two parts followed by a
            // group with one gives nodes 1 (2, 3) and 4 (5).
            groepNode = static_cast<int>(boomRijen.size()) + 1;
            boomRijen.push_back({groepNode, 0, {TNodeType::ntLesgroep, rij.GroepID, QString(), QString(), rij.Groep}});
        }
        boomRijen.push_back({static_cast<int>(boomRijen.size()) + 1, groepNode, rij.Deel});
    }
    Toon(FLesgroepen, std::move(boomRijen));
}

void TLesVerdelingGroepForm::OpenTotNiveau(int niveau)
{
    // Clearing a filled filter fires textChanged and so runs Filteren, which makes all rows
    // visible before levels are opened or closed.
    FFilter->clear();
    for (const TBoomRij& rij : FStructuur.Rijen) {
        // Opens a node whose own level lies above niveau and closes the others. With 0 everything
        // is closed; with 3 institutions, locations and classes are open.
        if (QStandardItem* item = FStructuur.Tree->ItemOfID(rij.Node))
            FStructuur.Tree->setExpanded(item->index(), Niveau(rij.Item.FType) < niveau);
    }
}

void TLesVerdelingGroepForm::Filteren()
{
    // One character counts as no filter, so all rows stay visible until the second is typed.
    const QString tekst = FFilter->text().size() < 2 ? QString() : FFilter->text();
    for (TKeuzeBoom* boom : {&FStructuur, &FLesgroepen}) {
        // Children come after their parents: walked backwards, a node knows
        // whether one of its descendants stays.
        std::map<int, bool> zichtbaar;
        for (auto rij = boom->Rijen.rbegin(); rij != boom->Rijen.rend(); ++rij) {
            bool& toon = zichtbaar[rij->Node];
            // The value may already be true because a descendant matched. The match ignores case
            // and looks at three texts. Filtering on a class code also keeps that class's groups,
            // since they carry it as klascode.
            toon = toon || tekst.isEmpty() || rij->Item.klascode.contains(tekst, Qt::CaseInsensitive) ||
                   rij->Item.code.contains(tekst, Qt::CaseInsensitive) ||
                   rij->Item.omschrijving.contains(tekst, Qt::CaseInsensitive);
            // A match keeps its ancestors visible, one parent at a time, but does not keep its
            // descendants.
            if (toon && rij->Ouder > 0)
                zichtbaar[rij->Ouder] = true;
        }
        for (const TBoomRij& rij : boom->Rijen) {
            QStandardItem* item = boom->Tree->ItemOfID(rij.Node);
            if (!item)
                continue;
            const QModelIndex ouder = item->parent() ? item->parent()->index() : QModelIndex();
            // Hidden rows stay in Rijen and in the model, so clearing the filter needs no rebuild.
            boom->Tree->setRowHidden(item->row(), ouder, !zichtbaar[rij.Node]);
        }
    }
}

const TLesVerdelingGroepForm::TBoomRij* TLesVerdelingGroepForm::Zoek(const TKeuzeBoom& boom, TNodeType type,
                                                                      int id) const
{
    for (const TBoomRij& rij : boom.Rijen) {
        // Type and ID together identify an item, because classes, class groups and lesson units
        // take their IDs from different key fields and the numbers can coincide.
        if (rij.Item.FType == type && rij.Item.ID == id)
            return &rij;
    }
    return nullptr;
}

const TLesVerdelingGroepForm::TBoomRij* TLesVerdelingGroepForm::Gefocust(const TKeuzeBoom& boom) const
{
    // Gives null when no row of this tree has the selected number, which callers must test for.
    const qint64 node = boom.Tree->SelectedID();
    for (const TBoomRij& rij : boom.Rijen) {
        if (rij.Node == node)
            return &rij;
    }
    return nullptr;
}

void TLesVerdelingGroepForm::Focus(TKeuzeBoom& boom, int node)
{
    if (QStandardItem* item = boom.Tree->ItemOfID(node))
        boom.Tree->setCurrentIndex(item->index());
}

QTreeWidgetItem* TLesVerdelingGroepForm::Zoek(QTreeWidget* tree, TNodeType type, int id) const
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const TGroepItem item = ItemVan(*it);
        if (item.FType == type && item.ID == id)
            return *it;
    }
    return nullptr;
}

// An item that is already selected is skipped, so adding a class group and then a lesson group
// that contains it lists it once.
void TLesVerdelingGroepForm::VoegToe(const TGroepItem& item)
{
    if (!Zoek(FSelectie, item.FType, item.ID))
        FSelectie->addTopLevelItem(NieuwItem(item));
}

void TLesVerdelingGroepForm::Toevoegen()
{
    if (FReadOnly)
        return;
    // The visible tab decides which tree is read. showEvent sets the tab and the focus first for
    // this reason.
    const TKeuzeBoom& keuze = FPages->currentWidget() == FLesgroepen.Tree ? FLesgroepen : FStructuur;
    const TBoomRij* rij = Gefocust(keuze);
    // Institutions and locations cannot be chosen; the lowest level accepted is a class.
    if (!rij || Niveau(rij->Item.FType) < Niveau(TNodeType::ntKlas))
        return;
    // A lesson group is not added itself but taken apart into its parts. Bewaren can turn the same
    // parts back into the lesson group through FindLesgroep.
    if (rij->Item.FType == TNodeType::ntLesgroep) {
        for (const TBoomRij& deel : keuze.Rijen) {
            if (deel.Ouder == rij->Node)
                VoegToe(deel.Item);
        }
    } else {
        VoegToe(rij->Item);
    }
}

void TLesVerdelingGroepForm::Verwijderen()
{
    if (FReadOnly)
        return;
    QTreeWidgetItem* node = FSelectie->currentItem();
    if (!node)
        return;
    // The position is read before the delete, which also takes the node out of the tree. The row
    // that moves up becomes current, or the last one: after removing index 2 of 3 rows, min(2, 1)
    // selects index 1.
    const int plaats = FSelectie->indexOfTopLevelItem(node);
    delete node;
    const int aantal = FSelectie->topLevelItemCount();
    if (aantal > 0)
        FSelectie->setCurrentItem(FSelectie->topLevelItem(std::min(plaats, aantal - 1)));
    FIsChanged = true;
}

void TLesVerdelingGroepForm::Wissen()
{
    if (!FReadOnly)
        FSelectie->clear();
}

std::vector<TGroepItem> TLesVerdelingGroepForm::Selectie() const
{
    std::vector<TGroepItem> items;
    for (int i = 0; i < FSelectie->topLevelItemCount(); ++i)
        items.push_back(ItemVan(FSelectie->topLevelItem(i)));
    return items;
}

void TLesVerdelingGroepForm::showEvent(QShowEvent* event)
{
    TQumoForm::showEvent(event);
    // The starting group is loaded on the first show only, so showing the form again leaves the
    // user's selection as it is.
    if (FGetoond)
        return;
    FGetoond = true;
    Qumodlg::RunAction([this] {
        ZetFiltersUit();
        // A pointer below 1 means no group was given; the form then opens with an empty selection
        // on the structure tab.
        if (FGroepPointer < 1) {
            FPages->setCurrentWidget(FStructuur.Tree);
            return;
        }
        const bool lesgroep = FGroepType == TMijnGroepType::mgtLeerlingGroep;
        TKeuzeBoom& boom = lesgroep ? FLesgroepen : FStructuur;
        FPages->setCurrentWidget(boom.Tree);
        const TBoomRij* rij = Zoek(boom, NodeVanGroep(FGroepType), FGroepPointer);
        if (!rij)
            Qumoutils::RaiseClientError(S("Geselecteerde groep niet gevonden in overzicht groepen"));
        // Focus and the current tab are the input of Toevoegen, so both must be set before it is
        // called.
        Focus(boom, rij->Node);
        const bool readOnly = FReadOnly;
        // Toevoegen does nothing on a read-only form, yet the existing group has to be shown there
        // too. The flag is lifted for this one call and then put back.
        FReadOnly = false;
        Toevoegen();
        FReadOnly = readOnly;
    });
}

void TLesVerdelingGroepForm::Bewaren()
{
    // Starts from "no group", pointer -1. An empty selection is accepted and returns exactly this.
    FGroepType = TMijnGroepType::mgtKlas;
    FGroepPointer = -1;
    FGroepOmschr.clear();
    TIDList instellingen, klassen;
    bool ok = false;
    const std::vector<TGroepItem> selectie = Selectie();
    const auto verzamel = [this, &instellingen, &klassen](TMijnGroepType type, int id) {
        TQumoClientDataSet* data = type == TMijnGroepType::mgtKlas        ? CDSKlas()
                                   : type == TMijnGroepType::mgtKlasGroep ? CDSKlasgroep()
                                                                          : CDSLeseenheid();
        const QString sleutel = type == TMijnGroepType::mgtKlas        ? S("KL_ID")
                                : type == TMijnGroepType::mgtKlasGroep ? S("KG_ID")
                                                                       : S("LE_ID");
        // Collects the institution and class of an item, each once. An item that is not found in
        // its dataset adds nothing.
        if (data && data->Locate(sleutel, id)) {
            if (!instellingen.Contains(data->FieldByName(S("IS_ID"))->AsInteger()))
                instellingen.Add(data->FieldByName(S("IS_ID"))->AsInteger());
            if (!klassen.Contains(data->FieldByName(S("KL_ID"))->AsInteger()))
                klassen.Add(data->FieldByName(S("KL_ID"))->AsInteger());
        }
    };
    if (selectie.empty()) {
        ok = true;
    } else if (selectie.size() == 1) {
        const TGroepItem& item = selectie.front();
        FGroepType = item.MijnGroepType();
        FGroepPointer = item.ID;
        // A class is named by its code alone, other groups by class code and own code: klascode
        // "3A" with code "en1" gives "3A en1".
        FGroepOmschr = item.FType == TNodeType::ntKlas ? item.code : item.klascode + S(" ") + item.code;
        verzamel(FGroepType, item.ID);
        ok = true;
    } else {
        TLesgroep groep;
        groep.SetInstellingID(FInstellingID);
        for (const TGroepItem& item : selectie) {
            groep.AddGroep(item.MijnGroepType(), item.ID, item.klascode, item.code, item.omschrijving);
            verzamel(item.MijnGroepType(), item.ID);
        }
        QStringList notities;
        // May shrink the group or swap parts for a whole class, so the count is taken again
        // afterwards. The institutions and classes were gathered before this, from what the user
        // selected.
        VervangVolledigeKlassen(groep, notities);
        if (!notities.isEmpty())
            Qumodlg::ShowMessage(notities.join(S("\n")));
        // If one part is left, that part itself is the result and no lesson group is looked up.
        if (groep.Count() == 1) {
            const TLesgroepDeel& deel = *groep.Groep(0);
            FGroepType = deel.DeelType();
            FGroepPointer = deel.DeelID();
            FGroepOmschr = deel.DeelType() == TMijnGroepType::mgtKlas ? deel.Code()
                                                                       : deel.KlasCode() + S(" ") + deel.Code();
            ok = true;
        } else {
            FModule->FindLesgroep(groep);
            // Without a lesson group ID above 0, ok stays false and the form stays open.
            if (groep.LesgroepID() > 0) {
                FGroepType = TMijnGroepType::mgtLeerlingGroep;
                FGroepPointer = groep.LesgroepID();
                FGroepOmschr = groep.LesgroepNaam();
                ok = true;
            }
        }
    }
    if (FPersoneelID == 0)
        FPersoneelID = -1;
    // The check comes before the caller's lists are filled and before the modal result is set, so
    // an error leaves those lists untouched and does not close the form.
    if (FModule && !FModule->CheckDienstverband(FPersoneelID, instellingen).isEmpty())
        Qumoutils::RaiseClientError(S("Geen enkele van de gekozen klas(sen)/klasgroep(en)/leseenheden\n"
                                      "bevindt zich in een instellingen waar het personeelslid een dienstverband "
                                      "heeft."));
    // The output lists are optional. When given, their old contents are replaced, not added to.
    if (FInstellingen) {
        FInstellingen->Clear();
        for (int i = 0; i < instellingen.Count(); ++i)
            FInstellingen->Add(instellingen.GetID(i));
    }
    if (FKlassen) {
        FKlassen->Clear();
        for (int i = 0; i < klassen.Count(); ++i)
            FKlassen->Add(klassen.GetID(i));
    }
    if (ok)
        SetModalResult(mrOk);
}

void TLesVerdelingGroepForm::VervangVolledigeKlassen(TLesgroep& groep, QStringList& notities)
{
    using enum TMijnGroepType;
    struct TWerk
    {
        TMijnGroepType Type;
        int ID;
    };
    // A copy of the parts to handle, because groep itself changes during the loop. Entries are
    // taken from the back, and an entry that has meanwhile left groep is skipped.
    std::vector<TWerk> werk;
    for (int i = 0; i < groep.Count(); ++i)
        werk.push_back({groep.Groep(i)->DeelType(), groep.Groep(i)->DeelID()});
    // Returns the class ID of a class group or lesson unit, or -1 if it is not found. Any type
    // other than mgtKlasGroep is looked up as a lesson unit, so callers must exclude classes and
    // lesson groups first. The call moves the cursor of the dataset it searches.
    const auto klasVan = [this](TMijnGroepType type, int id, int* partitie) {
        TQumoClientDataSet* data = type == mgtKlasGroep ? CDSKlasgroep() : CDSLeseenheid();
        if (!data->Locate(type == mgtKlasGroep ? S("KG_ID") : S("LE_ID"), id))
            return -1;
        // Only lesson units ask for the partition; class groups pass null and this field is not
        // read for them.
        if (partitie)
            *partitie = data->FieldByName(S("LE_KLASPARTITIE_FK"))->AsInteger();
        return data->FieldByName(S("KL_ID"))->AsInteger();
    };
    const auto haalWeg = [&werk](TMijnGroepType type, int id) {
        werk.erase(std::remove_if(werk.begin(), werk.end(),
                                  [type, id](const TWerk& w) { return w.Type == type && w.ID == id; }),
                   werk.end());
    };
    while (!werk.empty()) {
        const TWerk huidig = werk.back();
        werk.pop_back();
        const int index = groep.IndexOf(huidig.Type, huidig.ID);
        if (index < 0)
            continue;
        if (huidig.Type == mgtKlas) {
            // Copied before the loop, because deletions shift the positions and index may no
            // longer point at the class.
            const QString klasCode = groep.Groep(index)->Code();
            // A selected class already covers its own class groups and lesson units, so those are
            // taken out with a note for the user. Going backwards keeps the remaining positions
            // valid after a Delete.
            for (int i = groep.Count() - 1; i >= 0; --i) {
                const TLesgroepDeel& deel = *groep.Groep(i);
                if (deel.DeelType() == mgtKlas || deel.DeelType() == mgtLeerlingGroep ||
                    klasVan(deel.DeelType(), deel.DeelID(), nullptr) != huidig.ID)
                    continue;
                notities << (deel.DeelType() == mgtKlasGroep ? S("Klasgroep ") : S("Leseenhed ")) + deel.Code() +
                                S(" \"") + deel.Omschrijving() + S("\" uit lijst gehaald want klas \"") + klasCode +
                                S("\" zit ook in lijst");
                // Both this call and the note read deel, so Delete must come last.
                haalWeg(deel.DeelType(), deel.DeelID());
                groep.Delete(i);
            }
            continue;
        }
        if (huidig.Type != mgtKlasGroep && huidig.Type != mgtLeseenheid)
            continue;
        int partitie = 0;
        const int klasID = klasVan(huidig.Type, huidig.ID, huidig.Type == mgtLeseenheid ? &partitie : nullptr);
        if (klasID < 0)
            continue;
        TQumoClientDataSet& data = huidig.Type == mgtKlasGroep ? *CDSKlasgroep() : *CDSLeseenheid();
        const QString sleutel = huidig.Type == mgtKlasGroep ? S("KG_ID") : S("LE_ID");
        // All class groups of the class, or all lesson units in the same partition of the class.
        // It holds at least huidig, as klasVan has just found it, so the test on completeness
        // below is never made on an empty list.
        std::vector<int> leden;
        for (data.First(); !data.Eof(); data.Next()) {
            if (data.FieldByName(S("KL_ID"))->AsInteger() != klasID)
                continue;
            if (huidig.Type == mgtLeseenheid && data.FieldByName(S("LE_KLASPARTITIE_FK"))->AsInteger() != partitie)
                continue;
            leden.push_back(data.FieldByName(sleutel)->AsInteger());
        }
        const bool allemaal = std::all_of(leden.begin(), leden.end(), [&](int id) { return groep.Heeft(huidig.Type, id); });
        // The whole set leaves the work list, complete or not, so the question comes at most once
        // per set. For class groups 21, 22 and 23 of one class, handling 23 also settles 21 and
        // 22.
        for (int id : leden)
            haalWeg(huidig.Type, id);
        if (!allemaal)
            continue;
        const QString vraag = huidig.Type == mgtKlasGroep
                                  ? S("U heeft alle klasgroepen binnen een klas geselecteerd.\n"
                                      "Wilt u deze klasgroepen vervangen door de klas zelf?")
                                  : S("U heeft alle leseenheden binnen een klas geselecteerd.\n"
                                      "Wilt u deze leseenheden vervangen door de klas zelf?");
        // Any answer but yes keeps the separate groups as they were chosen.
        if (Qumodlg::QuestionDlg(Caption(), vraag, mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Nee")}}) != mrYes)
            continue;
        // The class is added only if it is not yet in the group, which prevents a duplicate part.
        if (!groep.Heeft(mgtKlas, klasID) && CDSKlas()->Locate(S("KL_ID"), klasID))
            groep.AddGroep(mgtKlas, klasID, Tekst(*CDSKlas(), "KL_CODE"), Tekst(*CDSKlas(), "KL_CODE"),
                           Tekst(*CDSKlas(), "KL_OMSCHRIJVING"));
        for (int id : leden) {
            // The position is looked up again for each member, because every Delete shifts the
            // ones after it.
            const int i = groep.IndexOf(huidig.Type, id);
            if (i >= 0)
                groep.Delete(i);
        }
    }
}
