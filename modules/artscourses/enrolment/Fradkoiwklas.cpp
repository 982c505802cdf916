/*
 * Builds the page on which the lines of an arts course registration are chosen: a class, or a
 * subject with teacher and location, or an exemption. The left tree shows the criteria of the
 * administrative group with their subjects and the lines already chosen; the tabs beside it show
 * datasets that are filtered by the selected tree node. LoadData opens the datasets, builds the
 * tree and hangs the existing lines in it, and after that ProcesSelected refilters on a tree click
 * and UpdateButtons recomputes what may be done. Adding or removing a line must change three
 * places together: the option's list of lines, the subject's own list and the tree. Tree nodes
 * hold raw pointers to objects owned by the frame, so nodes and objects have to be created and
 * destroyed in step.
 */
#include "Fradkoiwklas.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoiwoudregels.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkocommon.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

using namespace Fradkoiwklas;

namespace {

using Dkoiwoudregels::Getal;

constexpr auto cKlassenProvider = "DSPDKOIWSelectKlas";
constexpr auto cKlasCountProvider = "DSPDKOIWSelectKlasCount";
constexpr auto cVakkenProvider = "DSPDKOIWSelectIngVak";
constexpr auto cLeerkrachtenProvider = "DSPBrowseHuidigPersoneelInDienst";
constexpr auto cVestigingsplaatsProvider = "DSPSelectVPPerIS";
constexpr auto cCriteriaProvider = "DSPDKOIWCriteria";
constexpr auto cGevolgdeVakkenProvider = "DSPDKOIWGevolgdeOpties";
constexpr auto cJarenInGraadProvider = "DSPDKOIWJarenInGraad";
constexpr auto cVrijstellingType = "DKVV";
constexpr auto cFinancierbaarheidType = "FIND";

// Each tree node can carry two values in column 0: the raw pointer to its TCheckObject and the
// number of the image it shows.
constexpr int cObjectRol = Qt::UserRole;
constexpr int cImageRol = Qt::UserRole + 1;

QDate Datum(TDateTime waarde)
{
    return Sysutils::DateTimeToQDate(waarde);
}

// Fills a reference in place. The order is id, code, description, which matters where the values
// come out of a lookup list in another order.
void Ref(TReference* ref, int id, const QString& code, const QString& omschrijving)
{
    ref->SetID(id);
    ref->SetCode(code);
    ref->SetDescription(omschrijving);
}

// A null field gives the value of leeg, so callers choose what "nothing" means: -1 for references,
// 0 for the class group and the maximum number of pupils, where 0 stands for none.
int IdVan(TDataSet* ds, const char* veld, int leeg = -1)
{
    TField* field = ds->FieldByName(S(veld));
    return field->IsNull() ? leeg : field->AsInteger();
}

QString TekstVan(TDataSet* ds, const char* veld)
{
    return ds->FieldByName(S(veld))->AsString();
}

// The number is stored next to the icon because an icon cannot be read back as a state; ImageVan
// returns it. 2 shows the apply icon and another number the cancel icon.
void ZetImage(QTreeWidgetItem* node, int image)
{
    if (!node)
        return;
    node->setData(0, cImageRol, image);
    QStyle* stijl = QApplication::style();
    node->setIcon(0, image == 2 ? stijl->standardIcon(QStyle::SP_DialogApplyButton)
                                : stijl->standardIcon(QStyle::SP_DialogCancelButton));
}

// Links node and object in both directions, so code can go from a clicked node to its object and
// from an object to its place in the tree. The parent item owns the node, but the object stays
// owned by the caller. Without an object the node is plain text and ObjectVan gives null for it.
QTreeWidgetItem* NieuweNode(QTreeWidgetItem* ouder, const QString& tekst, TCheckObject* object)
{
    auto* node = new QTreeWidgetItem(ouder, {tekst});
    if (object) {
        // The pointer goes in as a TCheckObject* turned into void*, and ObjectVan casts it back to
        // exactly that type. Storing a pointer to a derived class directly could give a wrong
        // address after the cast back.
        node->setData(0, cObjectRol, QVariant::fromValue(static_cast<void*>(object)));
        object->SetNode(node);
    }
    return node;
}

// Makes a button that follows an action: a click triggers the action, and a change of the action's
// state or text is copied to the button. UpdateButtons therefore needs to touch the actions and
// not the buttons.
QPushButton* Knop(QWidget* parent, const char* naam, QAction* actie)
{
    auto* knop = Named<QPushButton>(S(naam), actie->text(), parent);
    QObject::connect(knop, &QPushButton::clicked, actie, &QAction::trigger);
    // The button is the context object of this connection, so Qt drops the connection when the
    // button is destroyed and the lambda does not run on a dead pointer.
    QObject::connect(actie, &QAction::changed, knop, [knop, actie] {
        knop->setEnabled(actie->isEnabled());
        knop->setText(actie->text());
    });
    // The changed signal comes with later changes, so the state at creation is copied by hand.
    knop->setEnabled(actie->isEnabled());
    return knop;
}

// Puts a dataset's filter back when it goes, also after an error.
class TFilterTerug
{
public:
    // Remembers both the filter text and whether it was switched on. A text that was present but
    // switched off is put back as no filter. The dataset must outlive this object.
    explicit TFilterTerug(TQumoClientDataSet* ds) : FDataSet(ds), FFilter(ds->Filter()), FFiltered(ds->Filtered()) {}
    ~TFilterTerug()
    {
        // The destructor may run while another exception is unwinding the stack, and an exception
        // leaving it then would end the program. An error while restoring is therefore swallowed.
        try {
            FDataSet->MaybeApplyFilter(FFiltered ? FFilter : QString());
        } catch (...) {
        }
    }
    TFilterTerug(const TFilterTerug&) = delete;
    TFilterTerug& operator=(const TFilterTerug&) = delete;

private:
    TQumoClientDataSet* FDataSet;
    QString FFilter;
    bool FFiltered;
};

} // namespace

// --- the tree objects

namespace Fradkoiwklas {

TCheckObject::~TCheckObject() = default;

// Image 2 means the rule is met and 1 that it is not. Check is virtual, so the derived class
// decides.
void TCheckObject::CheckImage()
{
    ZetImage(FNode, Check() ? 2 : 1);
}

bool TCheckObject::Check() const
{
    return true;
}

TVak::TVak(int id, const QString& caption) : FID(id), FCaption(caption) {}

// A subject counts as met as soon as one line hangs under it; further lines make no difference.
bool TVak::Check() const
{
    return !FLB.isEmpty();
}

QString TVak::GetFilter() const
{
    return S("OV_ID = ") + QString::number(FID);
}

// Keeps a pointer to a line that belongs to the option. DelLoopbaan has to take it out before the
// option deletes the line, as VerwijderNode does.
void TVak::AddLoopbaan(TDKOLoopbaan* loopbaan)
{
    FLB << loopbaan;
}

void TVak::DelLoopbaan(TDKOLoopbaan* loopbaan)
{
    FLB.removeAll(loopbaan);
}

TCriterium::TCriterium(const QString& caption, int min, int max) : FMin(min), FMax(max), FCaption(caption) {}

TCriterium::~TCriterium() = default;

// Repaints the criterion and also its subjects, so one call after a change is enough for the whole
// branch.
void TCriterium::CheckImage()
{
    TCheckObject::CheckImage();
    for (const auto& vak : FIDs)
        vak->CheckImage();
}

// Counts the subjects that have at least one line, not the lines themselves, and wants that count
// between FMin and FMax, both included. With a minimum of 1 and a maximum of 2, two lines under
// one subject count as 1 and pass, while lines under three subjects count as 3 and fail.
bool TCriterium::Check() const
{
    const auto aantal = std::count_if(FIDs.begin(), FIDs.end(), [](const auto& vak) { return vak->Check(); });
    return aantal >= FMin && aantal <= FMax;
}

// One subject gives "OV_ID = 12" and several give "OV_ID in (12, 15)". The text is used on the
// subjects dataset and is also passed on to the class filter.
QString TCriterium::GetFilter() const
{
    if (FIDs.size() == 1)
        return FIDs.front()->GetFilter();
    QStringList ids;
    for (const auto& vak : FIDs)
        ids << QString::number(vak->FID);
    return S("OV_ID in (") + ids.join(S(", ")) + S(")");
}

// The subject is held through a unique_ptr, so the returned pointer stays valid when the vector
// grows. Tree nodes rely on that.
TVak* TCriterium::AddVak(int id, const QString& caption)
{
    FIDs.push_back(std::make_unique<TVak>(id, caption));
    return FIDs.back().get();
}

QString TLoopbaan::GetCaption() const
{
    const TDKOLoopbaan* l = FLoopbaan;
    return Dkoiwoudregels::LoopbaanCaption(l->OffVak()->Description(), l->Klas()->ID(), l->Klas()->Description(),
                                           l->Klas()->Code(), l->Leerkracht()->ID(), l->Leerkracht()->Description());
}

// A line filters like the subject it hangs under, so selecting a line shows the same lists as
// selecting its parent. Under the free choice node the parent has no object and the result is an
// empty filter.
QString TLoopbaan::GetFilter() const
{
    QTreeWidgetItem* ouder = FNode ? FNode->parent() : nullptr;
    auto* vak = dynamic_cast<TVak*>(ObjectVan(ouder));
    return vak ? vak->GetFilter() : QString();
}

// Accepts null and nodes without an object and gives null for both, so callers can cast the result
// with dynamic_cast and test once.
TCheckObject* ObjectVan(const QTreeWidgetItem* node)
{
    return node ? static_cast<TCheckObject*>(node->data(0, cObjectRol).value<void*>()) : nullptr;
}

// Gives 0 for a null node and for a node whose image was not set, apart from the 1 and 2 that
// CheckImage uses.
int ImageVan(const QTreeWidgetItem* node)
{
    return node ? node->data(0, cImageRol).toInt() : 0;
}

} // namespace Fradkoiwklas

// --- the page

TDKOKlasFrame::TDKOKlasFrame(QWidget* parent) : TDKOInschrijvingFrame(parent)
{
    // The datasets and their data sources are created before Bouw, because the grids and lookup
    // edits made there are bound to them.
    CDSKlassen = FData.CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    CDSKlassen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"VP_CODE", "Vestiging"}, {"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Omschrijving"},
                           {"KL_Titularis", "Titularis"}, {"IV_NAAMGEBRUIKER", "Vak"}, {"DKLG_CODE", "Klassengroep"},
                           {"KL_MAXLEERLINGEN", "Max. leerlingen"}});
    };
    // Moving to another record refreshes the buttons. This handler can run before Bouw has made
    // the actions, which is why UpdateButtons tests for that.
    CDSKlassen->AfterScroll = [this](TDataSet&) { UpdateButtons(); };
    DSKlassen = FData.CreateDataSource(CDSKlassen);
    CDSCurrentLeerlingen = FData.CreateClientDataSet(S(cKlasCountProvider), S("CDSCurrentLeerlingen"));
    CDSVakken = FData.CreateClientDataSet(S(cVakkenProvider), S("CDSVakken"));
    CDSVakken->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"IV_CODE", "Code"}, {"IV_NAAMGEBRUIKER", "Vak"}, {"OV_CODE", "Off. code"},
                           {"OV_OMSCHRIJVING", "Officieel vak"}});
    };
    CDSVakken->AfterScroll = [this](TDataSet&) { UpdateButtons(); };
    DSVakken = FData.CreateDataSource(CDSVakken);
    CDSLeerkrachten = FData.CreateClientDataSet(S(cLeerkrachtenProvider), S("CDSLeerkrachten"));
    CDSLeerkrachten->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"PS_CODE", "Code"}, {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}});
    };
    DSLeerkrachten = FData.CreateDataSource(CDSLeerkrachten);
    CDSSelectVestigingsplaats =
        FData.CreateClientDataSet(S(cVestigingsplaatsProvider), S("CDSSelectVestigingsplaats"));
    CDSCriteria = FData.CreateClientDataSet(S(cCriteriaProvider), S("CDSCriteria"));
    CDSSelectVrijstelling =
        FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cVrijstellingType)));
    CDSSelectVrijstelling->SetName(S("CDSSelectVrijstelling"));
    CDSGevolgdeVakken = FData.CreateClientDataSet(S(cGevolgdeVakkenProvider), S("CDSGevolgdeVakken"));
    CDSJarenInGraad = FData.CreateClientDataSet(S(cJarenInGraadProvider), S("CDSJarenInGraad"));
    CDSFinancierbaarheid =
        FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cFinancierbaarheidType)));
    CDSFinancierbaarheid->SetName(S("CDSFinancierbaarheid"));
    Bouw();
}

TDKOKlasFrame::~TDKOKlasFrame() = default;

void TDKOKlasFrame::Bouw()
{
    auto* layout = new QVBoxLayout(Inhoud);
    auto* splitter = new QSplitter(Inhoud);
    layout->addWidget(splitter, 1);

    TVCriteria = new QTreeWidget(splitter);
    TVCriteria->setObjectName(S("TVCriteria"));
    TVCriteria->setHeaderHidden(true);
    TVCriteria->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(TVCriteria, &QTreeWidget::itemClicked, this, TQumoForm::Guarded([this] { ProcesSelected(); }));
    // A double click on a line removes it. On other nodes nothing happens, because the action is
    // enabled only while the selected node holds a line.
    QObject::connect(TVCriteria, &QTreeWidget::itemDoubleClicked, this, TQumoForm::Guarded([this] {
                         if (AVerwijderen->isEnabled())
                             AVerwijderen->trigger();
                     }));

    Pages = Named<QTabWidget>(S("Pages"), splitter);
    TSKlas = new QWidget(Pages);
    TSKlas->setObjectName(S("TSKlas"));
    auto* klasLayout = new QVBoxLayout(TSKlas);
    auto* filter = new QFormLayout;
    LEFilterVP = Schermdelen::Keuze(TSKlas, "LEFilterVP", CDSSelectVestigingsplaats, "VP_ID", "VP_NAAM");
    // FFilterVPID narrows the list of classes. It is separate from FVPID, which is the location
    // stored in a line made on the second tab.
    LEFilterVP->OnChange = [this] {
        FFilterVPID = static_cast<int>(LEFilterVP->GetLookupID());
        FilterKlassen();
    };
    filter->addRow(S("Filter op ve&stigingsplaats"), LEFilterVP);
    CBFilterKlasOptie = Named<QCheckBox>(S("CBFilterKlasOptie"), S("Filter op klasoptie"), TSKlas);
    QObject::connect(CBFilterKlasOptie, &QCheckBox::clicked, this, TQumoForm::Guarded([this] { FilterKlassen(); }));
    filter->addRow(CBFilterKlasOptie);
    klasLayout->addLayout(filter);
    DBGKlassen = Basescreens::NewReadOnlyGrid(TSKlas, "DBGKlassen", DSKlassen);
    // A double click does the same as the confirm button and respects its enabled state. The grid
    // of teachers reuses this handler further down.
    DBGKlassen->OnDblClick = TQumoForm::Guarded([this] {
        if (ABevestigen->isEnabled())
            ABevestigen->trigger();
    });
    klasLayout->addWidget(DBGKlassen, 1);
    Pages->addTab(TSKlas, S("Keuze klas"));

    TSVakLeerkracht = new QWidget(Pages);
    TSVakLeerkracht->setObjectName(S("TSVakLeerkracht"));
    auto* vakLayout = new QHBoxLayout(TSVakLeerkracht);
    auto* links = new QVBoxLayout;
    auto* vest = new QFormLayout;
    LEVestigingsPlaats = Schermdelen::Keuze(TSVakLeerkracht, "LEVestigingsPlaats", CDSSelectVestigingsplaats,
                                            "VP_ID", "VP_CODE");
    LEVestigingsPlaats->OnChange = [this] {
        FVPID = static_cast<int>(LEVestigingsPlaats->GetLookupID());
        UpdateButtons();
    };
    vest->addRow(S("Ve&stigingsplaats"), LEVestigingsPlaats);
    links->addLayout(vest);
    DBGLeerkrachten = Basescreens::NewReadOnlyGrid(TSVakLeerkracht, "DBGLeerkrachten", DSLeerkrachten);
    DBGLeerkrachten->OnDblClick = DBGKlassen->OnDblClick;
    links->addWidget(DBGLeerkrachten, 1);
    CBNoLeerkracht = Named<QCheckBox>(S("CBNoLeerkracht"), S("Nog &geen leerkracht"), TSVakLeerkracht);
    // Uses toggled and not clicked, so that unchecking the box from code, as ResetData does, also
    // refreshes the buttons.
    QObject::connect(CBNoLeerkracht, &QCheckBox::toggled, this, [this] { UpdateButtons(); });
    links->addWidget(CBNoLeerkracht);
    vakLayout->addLayout(links, 1);
    PVakken = new QWidget(TSVakLeerkracht);
    PVakken->setObjectName(S("PVakken"));
    auto* vakken = new QVBoxLayout(PVakken);
    vakken->setContentsMargins(0, 0, 0, 0);
    DBGVakken = Basescreens::NewReadOnlyGrid(PVakken, "DBGVakken", DSVakken);
    vakken->addWidget(DBGVakken);
    vakLayout->addWidget(PVakken);
    Pages->addTab(TSVakLeerkracht, S("Keuze vak / leerkracht/ vestiging"));
    // What can be confirmed depends on the open tab, so a change of tab recomputes the buttons.
    QObject::connect(Pages, &QTabWidget::currentChanged, this, [this] { UpdateButtons(); });

    ABevestigen = new QAction(S("Keuze bevestigen"), this);
    ABevestigen->setObjectName(S("ABevestigen"));
    QObject::connect(ABevestigen, &QAction::triggered, this, TQumoForm::Guarded([this] { ABevestigenExecute(); }));
    AVerwijderen = new QAction(S("Keuze verwijderen"), this);
    AVerwijderen->setObjectName(S("AVerwijderen"));
    QObject::connect(AVerwijderen, &QAction::triggered, this, TQumoForm::Guarded([this] { AVerwijderenExecute(); }));
    AVrijstelling = new QAction(S("Vrijstelling"), this);
    AVrijstelling->setObjectName(S("AVrijstelling"));
    QObject::connect(AVrijstelling, &QAction::triggered, this,
                     TQumoForm::Guarded([this] { AVrijstellingExecute(); }));
    auto* knoppen = new QHBoxLayout;
    BBevestiging = Knop(Inhoud, "BBevestiging", ABevestigen);
    BVerwijderen = Knop(Inhoud, "BVerwijderen", AVerwijderen);
    BVrijstelling = Knop(Inhoud, "BVrijstelling", AVrijstelling);
    for (QPushButton* knop : {BBevestiging, BVerwijderen, BVrijstelling})
        knoppen->addWidget(knop);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    UpdateButtons();
}

void TDKOKlasFrame::resizeEvent(QResizeEvent* event)
{
    // The subject panel is kept at half the width of its tab, so its fixed width is set again
    // after each resize.
    TDKOInschrijvingFrame::resizeEvent(event);
    PVakken->setFixedWidth(TSVakLeerkracht->width() / 2);
}

// --- the page base's operations

void TDKOKlasFrame::InitFrame()
{
    TDKOInschrijvingFrame::InitFrame();
    // -1 means that no location is chosen. BevestigenMogelijk refuses to confirm on the second tab
    // while FVPID has this value.
    FVPID = -1;
    FFilterVPID = -1;
}

void TDKOKlasFrame::ResetData()
{
    TDKOInschrijvingFrame::ResetData();
    for (TQumoClientDataSet* ds : {CDSKlassen, CDSLeerkrachten, CDSVakken})
        if (ds->Active())
            ds->First();
    LEVestigingsPlaats->SetLookupID(-1);
    FVPID = -1;
    FFilterVPID = -1;
    CBNoLeerkracht->setChecked(false);
    ZetTab(TSKlas);
}

void TDKOKlasFrame::SetInschrijfDatum(const QDate& datum)
{
    // The base role gets the date too. The copy kept here feeds the queries in LoadData and
    // becomes the start date of new lines in InitLB.
    TDKOIWKlasRol::SetInschrijfDatum(datum);
    FInschrijfdatum = datum;
}

// The school year follows from the start date of the registration, not from FInschrijfdatum.
int TDKOKlasFrame::SchooljaarID() const
{
    return Dbchecks::GetSchooljaarIDFrom(Datum(FInschrijving->Van()));
}

// The next page is open once the option has at least one line. Whether the criteria are met does
// not block it; SaveData records that separately.
bool TDKOKlasFrame::GetNextOK()
{
    return FOptie && FOptie->Loopbanen()->Count() > 0;
}

bool TDKOKlasFrame::GetPreviousOK()
{
    return true;
}

// Fills the page for the current option. The order matters: the criteria are loaded and filtered
// before the tree is built, the tree exists before the existing lines are hung in it, and the
// selection at the end filters the lists by the chosen node. Without an option or registration it
// stops after the base call.
void TDKOKlasFrame::LoadData()
{
    TDKOInschrijvingFrame::LoadData();
    if (!FOptie || !FInschrijving)
        return;
    const int isID = FInschrijving->Instelling()->ID();
    const int sjID = SchooljaarID();
    CDSSelectVestigingsplaats->Close();
    CDSSelectVestigingsplaats->ParamByName(S("IS_ID"))->SetAsInteger(isID);
    CDSSelectVestigingsplaats->Open();
    // The location of the first existing line is proposed again. If that line has none and the
    // school has exactly one location, that one is taken. FVPID is then read back from the edit so
    // both agree.
    if (FOptie->Loopbanen()->Count() > 0) {
        const TReference* vp = FOptie->Loopbanen()->GetLoopbaan(0)->VestigingsPlaats();
        if (vp->ID() != -1)
            LEVestigingsPlaats->SetLookupID(vp->ID());
        else if (CDSSelectVestigingsplaats->RecordCount() == 1)
            LEVestigingsPlaats->SetLookupID(CDSSelectVestigingsplaats->FieldByName(S("VP_ID"))->AsInteger());
        FVPID = static_cast<int>(LEVestigingsPlaats->GetLookupID());
    }
    // Parameters are set while the dataset is closed, so the query runs once with the new values.
    // The date is passed only to the queries for classes and pupil counts.
    const auto open = [&](TQumoClientDataSet* ds, bool metDatum) {
        ds->Close();
        if (metDatum)
            ds->ParamByName(S("inschrijfdatum"))->SetValue(FInschrijfdatum);
        ds->ParamByName(S("IS_ID"))->SetAsInteger(isID);
        ds->ParamByName(S("SJ_ID"))->SetAsInteger(sjID);
        ds->Open();
    };
    open(CDSKlassen, true);
    FilterKlassen();
    open(CDSCurrentLeerlingen, true);
    open(CDSVakken, false);
    RefreshLeerkrachten();
    RefreshCriteria();
    FilterCriteria();
    BuildCriteriaTree();
    AddExistingLoopbanen();
    // Criteria that got a line were painted while the lines were added; this pass also gives those
    // without lines their image.
    CheckCriteria();
    // A location still chosen in the filter edit is taken over again, so the list matches what the
    // edit shows.
    if (LEFilterVP->GetLookupID() >= 0) {
        FFilterVPID = static_cast<int>(LEFilterVP->GetLookupID());
        FilterKlassen();
    }
    // The node at position 2 in display order, or the last one.
    QList<QTreeWidgetItem*> zichtbaar;
    // A node is displayed when each of its ancestors is expanded, so the walk up the parents
    // leaves out nodes in collapsed branches.
    for (QTreeWidgetItemIterator it(TVCriteria); *it; ++it) {
        bool getoond = true;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            getoond = getoond && p->isExpanded();
        if (getoond)
            zichtbaar << *it;
    }
    // With criteria the order is heading, first criterion, first subject, so index 2 is a subject
    // and a choice can be confirmed at once. Without criteria the order is heading, the text that
    // nothing is defined, and the free choice node, so index 2 is the free choice.
    if (!zichtbaar.isEmpty())
        TVCriteria->setCurrentItem(zichtbaar.size() >= 3 ? zichtbaar.at(2) : zichtbaar.last());
    // setCurrentItem does not emit itemClicked, so the selection is processed by hand.
    ProcesSelected();
}

void TDKOKlasFrame::SaveData()
{
    TDKOInschrijvingFrame::SaveData();
    if (!FOptie || !FInschrijving)
        return;
    // The outcome of the criteria is stored with the option, and the financing is then calculated
    // from the registration.
    FOptie->SetVoldoetCriteria(CheckAllCriteria());
    CalculateFinancierbaarheid();
}

void TDKOKlasFrame::ReloadFromServer()
{
    TDKOInschrijvingFrame::ReloadFromServer();
    // Only datasets that are open are reloaded; the others have no parameters worth repeating and
    // are opened by LoadData.
    for (TQumoClientDataSet* ds :
         {CDSKlassen, CDSVakken, CDSLeerkrachten, CDSSelectVestigingsplaats, CDSCurrentLeerlingen, CDSCriteria})
        if (ds->Active())
            Reload(ds);
}

// --- lists and filters

int TDKOKlasFrame::GraadJaarToFlags() const
{
    if (!FOptie)
        return 0;
    return Dkocommon::DKOGraadLeerjaarToKlasFlags(Getal(FOptie->Graad()->Code()), Getal(FOptie->Leerjaar()->Code()));
}

// Rebuilds the class filter from the option, the selected tree node, the location and the check
// box. A first pass over the unfiltered classes collects the ids that fit the grade and year;
// KlasFilter then combines them with the other conditions. FSelectedCriteria must be up to date
// before the call. A closed dataset is left alone.
void TDKOKlasFrame::FilterKlassen()
{
    if (!CDSKlassen->Active())
        return;
    Dkoiwoudregels::TKlasFilterOud filter;
    const int flags = GraadJaarToFlags();
    // The controls are disconnected while the loop walks through the classes, so the grid does not
    // follow every step.
    CDSKlassen->DisableControls();
    {
        // The inner block makes sure the old filter is back before the new one is composed and
        // applied.
        TFilterTerug terug(CDSKlassen);
        CDSKlassen->MaybeApplyFilter(QString());
        for (CDSKlassen->First(); !CDSKlassen->Eof(); CDSKlassen->Next())
            if ((CDSKlassen->FieldByName(S("KL_DKOFLAGS"))->AsInteger() & flags) != 0)
                filter.KlasIDs << CDSKlassen->FieldByName(S("KL_ID"))->AsInteger();
    }
    CDSKlassen->EnableControls();
    filter.SectieID = FOptie ? FOptie->Sectie()->ID() : -1;
    filter.FilterVPID = FFilterVPID;
    filter.BoomFilter = FSelectedCriteria ? FSelectedCriteria->GetFilter() : QString();
    filter.FilterKlasOptie = CBFilterKlasOptie->isChecked();
    filter.OptieParamID = FOptie ? FOptie->OptieParam()->ID() : -1;
    FKlassenFilter = Dkoiwoudregels::KlasFilter(filter);
    CDSKlassen->MaybeApplyFilter(FKlassenFilter);
    // Without a fitting class the user is taken to the tab for subject and teacher. While the page
    // is hidden, isVisible is false and the class tab is chosen even if the list is empty.
    ZetTab(CDSKlassen->IsEmpty() && isVisible() ? TSVakLeerkracht : TSKlas);
    // Called explicitly because the tab widget sends no signal when the tab stays the same.
    UpdateButtons();
}

QString TDKOKlasFrame::KlassenFilter() const
{
    return FKlassenFilter;
}

void TDKOKlasFrame::ZetTab(QWidget* tab)
{
    Pages->setCurrentWidget(tab);
}

void TDKOKlasFrame::RefreshLeerkrachten()
{
    const int isID = FInschrijving->Instelling()->ID();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The list is fetched again only if the school or the working date differs from the parameters
    // of the open dataset.
    if (CDSLeerkrachten->Active() && CDSLeerkrachten->ParamByName(S("IS_ID"))->AsInteger() == isID &&
        CDSLeerkrachten->ParamByName(S("WerkDatum"))->AsDate() == werkdatum)
        return;
    CDSLeerkrachten->Close();
    CDSLeerkrachten->ParamByName(S("IS_ID"))->SetAsInteger(isID);
    CDSLeerkrachten->ParamByName(S("WerkDatum"))->SetValue(werkdatum);
    CDSLeerkrachten->Open();
}

void TDKOKlasFrame::RefreshCriteria()
{
    const int isID = FInschrijving->Instelling()->ID();
    const QDate datum = Datum(FInschrijving->Van());
    // The criteria are fetched for a school and a date and can be kept when the option changes.
    // FilterCriteria then picks the administrative group, so it has to run after this method for
    // each option.
    if (CDSCriteria->Active() && CDSCriteria->ParamByName(S("IS_ID"))->AsInteger() == isID &&
        CDSCriteria->ParamByName(S("werkdatum"))->AsDate() == datum)
        return;
    CDSCriteria->Close();
    CDSCriteria->ParamByName(S("IS_ID"))->SetAsInteger(isID);
    CDSCriteria->ParamByName(S("werkdatum"))->SetValue(datum);
    CDSCriteria->Open();
}

void TDKOKlasFrame::FilterCriteria()
{
    CDSCriteria->MaybeApplyFilter(S("DKC_AdmGroep_FK = ") + QString::number(FOptie->Admgroep()->ID()));
}

// --- the tree

void TDKOKlasFrame::ClearTree()
{
    FSelectedCriteria = nullptr;
    CriteriaHoofding = nullptr;
    VrijeKeuzeNode = nullptr;
    TVCriteria->clear();
    FCriteria.clear();
    FObjecten.clear();
}

// Turns the filtered criteria records, one per subject, into a tree of criteria with their
// subjects. It expects the records of one criterion to follow each other. FilterCriteria must have
// run, and existing lines are added afterwards.
void TDKOKlasFrame::BuildCriteriaTree()
{
    ClearTree();
    const TReference* groep = FOptie->Admgroep();
    CriteriaHoofding = new QTreeWidgetItem(
        TVCriteria, {Sysutils::Format(S("Voor adm groep %s (%s) moeten de gevolgde vakken voldoen aan:"),
                                      {groep->Code(), groep->Description()})});
    VrijeKeuzeNode = new QTreeWidgetItem(TVCriteria, {S("Keuzevakken")});
    if (CDSCriteria->IsEmpty()) {
        // This node has no object, so CheckCriteria passes over it and it cannot be used to
        // confirm a choice.
        new QTreeWidgetItem(CriteriaHoofding, {S("Geen standaard gedefinieerd")});
    } else {
        TCriterium* huidig = nullptr;
        int vorige = 0;
        for (CDSCriteria->First(); !CDSCriteria->Eof(); CDSCriteria->Next()) {
            const int id = CDSCriteria->FieldByName(S("DKC_ID"))->AsInteger();
            // A change of DKC_ID starts a new criterion. Records with ids 5, 5 and 8 give two
            // criteria, the first with two subjects and the second with one. Testing huidig as
            // well makes the first record start one whatever its id is.
            if (!huidig || id != vorige) {
                auto criterium = std::make_unique<TCriterium>(
                    Sysutils::Format(S("%s: %s"), {TekstVan(CDSCriteria, "DVG_OMSCHRIJVING"),
                                                   TekstVan(CDSCriteria, "DKC_BOODSCHAP")}),
                    CDSCriteria->FieldByName(S("DKC_MIN"))->AsInteger(),
                    CDSCriteria->FieldByName(S("DKC_MAX"))->AsInteger());
                // The raw pointer is taken before the unique_ptr is moved into FObjecten; the
                // object itself does not move, so huidig stays valid for the next records.
                huidig = criterium.get();
                FCriteria << huidig;
                NieuweNode(CriteriaHoofding, huidig->GetCaption(), huidig);
                FObjecten.push_back(std::move(criterium));
                vorige = id;
            }
            TVak* vak = huidig->AddVak(CDSCriteria->FieldByName(S("OV_ID"))->AsInteger(),
                                       TekstVan(CDSCriteria, "OV_OMSCHRIJVING"));
            NieuweNode(huidig->Node(), vak->GetCaption(), vak);
        }
    }
    CriteriaHoofding->setExpanded(true);
    // The iterator runs on past the heading into the next top-level node, so the loop stops at the
    // first other node without a parent.
    for (QTreeWidgetItemIterator it(CriteriaHoofding); *it; ++it) {
        QTreeWidgetItem* node = *it;
        if (node != CriteriaHoofding && node->parent() == nullptr)
            break;
        node->setExpanded(true);
    }
}

// Makes the object that represents a line and its node. FObjecten owns the object, while the line
// remains the property of the option. The caller adds the line to the subject's list.
QTreeWidgetItem* TDKOKlasFrame::CreateNodeFromLB(QTreeWidgetItem* parent, TDKOLoopbaan* loopbaan)
{
    auto object = std::make_unique<TLoopbaan>(loopbaan);
    TLoopbaan* lb = object.get();
    FObjecten.push_back(std::move(object));
    QTreeWidgetItem* node = NieuweNode(parent, QString(), lb);
    node->setText(0, lb->GetCaption());
    return node;
}

// Places each line of the option under the first subject with the same official subject id. A line
// whose subject appears in no criterion goes under the free choice node and does not count for a
// criterion.
void TDKOKlasFrame::AddExistingLoopbanen()
{
    TDKOLoopbanen* lijnen = FOptie->Loopbanen();
    for (int i = 0; i < lijnen->Count(); ++i) {
        TDKOLoopbaan* lijn = lijnen->GetLoopbaan(i);
        QTreeWidgetItem* node = SearchNodeForKlas(lijn->OffVak()->ID());
        auto* vak = dynamic_cast<TVak*>(ObjectVan(node));
        if (vak) {
            vak->AddLoopbaan(lijn);
            CreateNodeFromLB(node, lijn);
            if (TCriterium* criterium = CriteriumVan(vak))
                criterium->CheckImage();
        } else {
            CreateNodeFromLB(VrijeKeuzeNode, lijn);
        }
    }
}

void TDKOKlasFrame::CheckCriteria()
{
    if (!CriteriaHoofding)
        return;
    for (int i = 0; i < CriteriaHoofding->childCount(); ++i)
        if (TCheckObject* object = ObjectVan(CriteriaHoofding->child(i)))
            object->CheckImage();
}

// With no criteria at all the result is true, because all_of is true for an empty range.
bool TDKOKlasFrame::CheckAllCriteria() const
{
    return std::all_of(FCriteria.begin(), FCriteria.end(), [](const TCriterium* c) { return c->Check(); });
}

// Walks up from the current node, so the free choice node itself and the lines under it both
// count.
bool TDKOKlasFrame::VrijeKeuzeGekozen() const
{
    for (QTreeWidgetItem* node = TVCriteria->currentItem(); node; node = node->parent())
        if (node == VrijeKeuzeNode)
            return true;
    return false;
}

TCheckObject* TDKOKlasFrame::SelectedObject() const
{
    return ObjectVan(TVCriteria->currentItem());
}

// Makes the tree selection effective: it sets FSelectedCriteria, filters the subjects and then the
// classes. FSelectedCriteria comes first because FilterKlassen reads it. Under free choice it
// becomes null, so the tree puts no limit on either list.
void TDKOKlasFrame::ProcesSelected()
{
    if (VrijeKeuzeGekozen()) {
        FSelectedCriteria = nullptr;
        if (CDSVakken->Active())
            CDSVakken->MaybeApplyFilter(QString());
    } else {
        FSelectedCriteria = SelectedObject();
        if (CDSVakken->Active())
            CDSVakken->MaybeApplyFilter(FSelectedCriteria ? FSelectedCriteria->GetFilter() : QString());
    }
    FilterKlassen();
    UpdateButtons();
}

// Despite its name it searches by official subject id. If a subject appears in several criteria,
// the first one in tree order is returned; null means that no criterion has it.
QTreeWidgetItem* TDKOKlasFrame::SearchNodeForKlas(int ovID) const
{
    for (const TCriterium* criterium : FCriteria)
        for (int i = 0; i < criterium->VakCount(); ++i)
            if (criterium->GetVak(i)->FID == ovID)
                return criterium->GetVak(i)->Node();
    return nullptr;
}

// Gives the subject that receives a new line. With a line selected this is the subject above it,
// so the new line becomes its neighbour and not its child. Under free choice there is none.
TVak* TDKOKlasFrame::DoelVak() const
{
    TCheckObject* object = SelectedObject();
    if (auto* vak = dynamic_cast<TVak*>(object))
        return vak;
    if (dynamic_cast<TLoopbaan*>(object) && object->Node())
        return dynamic_cast<TVak*>(ObjectVan(object->Node()->parent()));
    return nullptr;
}

// Accepts null, so callers can pass the result of DoelVak without a test. It finds the criterion
// through the parent node, so the subject must already be in the tree.
TCriterium* TDKOKlasFrame::CriteriumVan(const TVak* vak) const
{
    if (!vak || !vak->Node())
        return nullptr;
    return dynamic_cast<TCriterium*>(ObjectVan(vak->Node()->parent()));
}

// --- adding lines

void TDKOKlasFrame::CheckMaxLeerlingen()
{
    const int maximum = IdVan(CDSKlassen, "KL_MAXLEERLINGEN", 0);
    if (maximum <= 0)
        return;
    const QVariant aantal =
        CDSCurrentLeerlingen->Active()
            ? CDSCurrentLeerlingen->Lookup(S("KL_ID"), CDSKlassen->FieldByName(S("KL_ID"))->AsInteger(), S("THECOUNT"))
            : QVariant();
    // With a maximum of 20, a count of 19 passes silently and a count of 20 brings up the
    // question.
    if (aantal.isNull() || aantal.toInt() < maximum)
        return;
    if (Qumodlg::MessageDlg(Sysutils::Format(S("Het maximum aantal leerlingen in de klas (%d) is reeds bereikt."),
                                             {maximum}) +
                                S("\r\n") + S("Deze leerling toch inschrijven ?"),
                            mtConfirmation, {mbYes, mbNo}) != mrYes)
        throw EAbort();
}

// Looks only at the lines under the target subject. Under free choice there is no such subject and
// no question is asked.
void TDKOKlasFrame::CheckKlasReedsToegevoegd()
{
    const TVak* vak = DoelVak();
    if (!vak)
        return;
    const int klas = CDSKlassen->FieldByName(S("KL_ID"))->AsInteger();
    for (const TDKOLoopbaan* lijn : vak->FLB)
        if (lijn->Klas()->ID() == klas) {
            if (Qumodlg::MessageDlg(S("Is het de bedoeling om deze klas een tweede keer toe te voegen ?"),
                                    mtConfirmation, {mbYes, mbNo}) != mrYes)
                throw EAbort();
            // One confirmation is enough, even if the class is there more than once.
            return;
        }
}

// A line counts as a duplicate when teacher, location and school subject are all the same. A
// different location alone is enough to avoid the question.
void TDKOKlasFrame::CheckVakLeerkrachtReedstoegevoegd()
{
    const TVak* vak = DoelVak();
    if (!vak)
        return;
    // -1 stands for no teacher, both when the box is checked and when the list is empty, since
    // there is no current record to read then.
    const int leerkracht = CBNoLeerkracht->isChecked() || CDSLeerkrachten->IsEmpty()
                               ? -1
                               : CDSLeerkrachten->FieldByName(S("PS_ID"))->AsInteger();
    const int ivID = CDSVakken->FieldByName(S("IV_ID"))->AsInteger();
    for (const TDKOLoopbaan* lijn : vak->FLB)
        if (lijn->Leerkracht()->ID() == leerkracht && lijn->VestigingsPlaats()->ID() == FVPID &&
            lijn->IngVak()->ID() == ivID) {
            if (Qumodlg::MessageDlg(
                    S("Is het de bedoeling om deze vak/leerkracht/vestigingsplaats een tweede keer toe te voegen ?"),
                    mtConfirmation, {mbYes, mbNo}) != mrYes)
                throw EAbort();
            return;
        }
}

// Sets what class, subject and exemption lines have in common. The start is the registration date
// held by the page, while the end comes from the registration itself.
void TDKOKlasFrame::InitLB(TDKOLoopbaan* loopbaan)
{
    loopbaan->SetVan(Sysutils::QDateToDateTime(FInschrijfdatum));
    loopbaan->SetTot(FInschrijving->Tot());
    loopbaan->SetDKOOptie(FOptie);
    loopbaan->SetDKOInschrijving(FInschrijving);
}

// Makes a line from the current record of CDSKlassen, so the caller must have positioned that
// dataset. The questions come first and can abort. The line is in the option's list on return but
// not yet in the tree; DoAfterAddLoopbaan does that.
TDKOLoopbaan* TDKOKlasFrame::AddKlasLoopbaan()
{
    CheckMaxLeerlingen();
    CheckKlasReedsToegevoegd();
    // Everything is read before the line exists, so an error leaves the
    // option as it was.
    const int ovID = IdVan(CDSKlassen, "OV_ID");
    // The official code and description come from the subjects dataset. The values come back in
    // the order of the field names, so index 0 is the code and index 1 the description.
    const QVariant vak = CDSVakken->Lookup(S("OV_ID"), ovID, S("OV_CODE;OV_OMSCHRIJVING"));
    if (vak.isNull())
        Qumoutils::RaiseClientError(S("Interne fout: officieel vak niet gevonden"));
    const QVariantList vakVelden = vak.toList();
    const int vpID = IdVan(CDSKlassen, "VP_ID");
    const QVariant vpNaam = CDSSelectVestigingsplaats->Active()
                                ? CDSSelectVestigingsplaats->Lookup(S("VP_ID"), vpID, S("VP_NAAM"))
                                : QVariant();
    TDKOLoopbaan* lijn = FOptie->Loopbanen()->Add();
    InitLB(lijn);
    lijn->SetProef(false);
    const QString klasCode = TekstVan(CDSKlassen, "KL_CODE");
    const QString klasOmschrijving = TekstVan(CDSKlassen, "KL_OMSCHRIJVING");
    // A class without a description gets its code as description, so that the line has a text to
    // show.
    Ref(lijn->Klas(), CDSKlassen->FieldByName(S("KL_ID"))->AsInteger(), klasCode,
        klasOmschrijving.isEmpty() ? klasCode : klasOmschrijving);
    Ref(lijn->IngVak(), IdVan(CDSKlassen, "IV_ID"), TekstVan(CDSKlassen, "IV_CODE"),
        TekstVan(CDSKlassen, "IV_NAAMGEBRUIKER"));
    Ref(lijn->OffVak(), ovID, vakVelden.value(0).toString(), vakVelden.value(1).toString());
    Ref(lijn->Leerkracht(), IdVan(CDSKlassen, "PS_ID"), TekstVan(CDSKlassen, "PS_CODE"),
        TekstVan(CDSKlassen, "PS_NAAM") + S(" ") + TekstVan(CDSKlassen, "PS_VOORNAAM"));
    Ref(lijn->VestigingsPlaats(), vpID, TekstVan(CDSKlassen, "VP_CODE"), vpNaam.toString());
    // An empty class group becomes 0, which AVerwijderenExecute reads as no group. The maximum
    // marks below become -1 when empty.
    lijn->SetKlasGroep(IdVan(CDSKlassen, "KL_DKOKLASSENGROEP_FK", 0));
    lijn->SetMaxLeraar(IdVan(CDSKlassen, "KL_PUNTENMAX"));
    lijn->SetMaxJury(IdVan(CDSKlassen, "KL_JURYMAX"));
    return lijn;
}

// Hangs a new line at the place that is selected in the tree. Free choice is handled first, as
// lines there belong to no subject and change no criterion.
void TDKOKlasFrame::DoAfterAddLoopbaan(TDKOLoopbaan* loopbaan)
{
    if (VrijeKeuzeGekozen()) {
        CreateNodeFromLB(VrijeKeuzeNode, loopbaan);
        VrijeKeuzeNode->setExpanded(true);
        return;
    }
    TVak* vak = DoelVak();
    QTreeWidgetItem* ouder = vak ? vak->Node() : TVCriteria->currentItem();
    if (!ouder)
        ouder = VrijeKeuzeNode;
    if (vak)
        vak->AddLoopbaan(loopbaan);
    CreateNodeFromLB(ouder, loopbaan);
    // The criterion is repainted after the line is in the subject's list, because Check counts
    // from that list.
    if (TCriterium* criterium = CriteriumVan(vak))
        criterium->CheckImage();
    ouder->setExpanded(true);
}

// Used when the place follows from the class and not from the selection, as for the other classes
// of a group. The node must hold a subject; otherwise an error is raised before the tree is
// changed.
void TDKOKlasFrame::DoAfterAddLoopbaan(TDKOLoopbaan* loopbaan, QTreeWidgetItem* node)
{
    if (!node)
        Qumoutils::RaiseClientError(S("Interne fout bij koppelen loopbaan aan tree. Node verwacht."));
    auto* vak = dynamic_cast<TVak*>(ObjectVan(node));
    if (!vak)
        Qumoutils::RaiseClientError(S("Interne fout bij koppelen loopbaan aan tree.") + S("\r\n") +
                                    S("Data aan Node moet van het type TVak zijn."));
    vak->AddLoopbaan(loopbaan);
    CreateNodeFromLB(node, loopbaan);
    if (TCriterium* criterium = CriteriumVan(vak))
        criterium->CheckImage();
    node->setExpanded(true);
}

// Adds the other classes of the group in KlasGroep after the first one was added. Each goes under
// the subject that matches its own OV_ID, whatever is selected in the tree. The two guards put the
// filters back on leaving, also when a question is refused or an error is raised.
void TDKOKlasFrame::AddKlassen()
{
    // Read before the filter changes, because the current record is then another one. For class 31
    // in group 7 the filter becomes "(KL_DKOKLASSENGROEP_FK=7) and (KL_ID <> 31)".
    const int bron = CDSKlassen->FieldByName(S("KL_ID"))->AsInteger();
    TFilterTerug vakken(CDSVakken);
    TFilterTerug klassen(CDSKlassen);
    // The other classes can have another official subject than the selected node, and
    // AddKlasLoopbaan looks that subject up in this dataset. With the tree's filter on, it might
    // not be found.
    CDSVakken->MaybeApplyFilter(QString());
    CDSKlassen->MaybeApplyFilter(
        Sysutils::Format(S("(KL_DKOKLASSENGROEP_FK=%d) and (KL_ID <> %d)"), {KlasGroep, bron}));
    // The ids are collected first and each class is then located by id, so the loop does not
    // depend on the cursor staying where it was while a line is being added.
    QList<int> ids;
    for (CDSKlassen->First(); !CDSKlassen->Eof(); CDSKlassen->Next())
        ids << CDSKlassen->FieldByName(S("KL_ID"))->AsInteger();
    for (const int id : std::as_const(ids)) {
        CDSKlassen->Locate(S("KL_ID"), id);
        // The node is sought before the line is made, so a class without a matching criterion
        // raises the error without leaving a line of its own outside the tree.
        QTreeWidgetItem* node = SearchNodeForKlas(IdVan(CDSKlassen, "OV_ID"));
        if (!node)
            Qumoutils::RaiseClientError(S("Geen criteria gevonden voor klas %1 uit de klassengroep.")
                                            .arg(TekstVan(CDSKlassen, "KL_CODE")));
        TDKOLoopbaan* lijn = AddKlasLoopbaan();
        DoAfterAddLoopbaan(lijn, node);
    }
}

void TDKOKlasFrame::ABevestigenExecute()
{
    if (!FOptie || !FInschrijving)
        return;
    if (Pages->currentWidget() == TSKlas) {
        // Read while the chosen class is still the current record. A value above 0 makes
        // AddKlassen add the rest of the group.
        KlasGroep = IdVan(CDSKlassen, "KL_DKOKLASSENGROEP_FK", 0);
        TDKOLoopbaan* lijn = AddKlasLoopbaan();
        DoAfterAddLoopbaan(lijn);
        if (KlasGroep > 0)
            AddKlassen();
    } else {
        CheckVakLeerkrachtReedstoegevoegd();
        const int vpID = FVPID;
        const QVariant vp = CDSSelectVestigingsplaats->Lookup(S("VP_ID"), vpID, S("VP_NAAM;VP_CODE"));
        TDKOLoopbaan* lijn = FOptie->Loopbanen()->Add();
        InitLB(lijn);
        // A line made on this tab has a subject, a location and perhaps a teacher, but no class.
        lijn->Klas()->Clear();
        Ref(lijn->OffVak(), IdVan(CDSVakken, "OV_ID"), TekstVan(CDSVakken, "OV_CODE"),
            TekstVan(CDSVakken, "OV_OMSCHRIJVING"));
        Ref(lijn->IngVak(), IdVan(CDSVakken, "IV_ID"), TekstVan(CDSVakken, "IV_CODE"),
            TekstVan(CDSVakken, "IV_NAAMGEBRUIKER"));
        // If the location is not found in the list, the id is kept with empty texts.
        if (vp.isNull()) {
            Ref(lijn->VestigingsPlaats(), vpID, QString(), QString());
        } else {
            const QVariantList velden = vp.toList();
            // The lookup asked for name before code, so index 1 is the code and index 0 the name
            // that serves as description.
            Ref(lijn->VestigingsPlaats(), vpID, velden.value(1).toString(), velden.value(0).toString());
        }
        if (CBNoLeerkracht->isChecked())
            lijn->Leerkracht()->Clear();
        else
            Ref(lijn->Leerkracht(), IdVan(CDSLeerkrachten, "PS_ID"), TekstVan(CDSLeerkrachten, "PS_CODE"),
                TekstVan(CDSLeerkrachten, "PS_NAAM") + S(" ") + TekstVan(CDSLeerkrachten, "PS_VOORNAAM"));
        DoAfterAddLoopbaan(lijn);
    }
    UpdateButtons();
}

// Adds an exemption for the current record of the subjects dataset, placed in the tree like other
// lines. The button can be enabled without subjects in the list, so the method checks for them
// itself.
void TDKOKlasFrame::AVrijstellingExecute()
{
    if (!FOptie || !FInschrijving || !CDSVakken->Active() || CDSVakken->IsEmpty())
        return;
    if (!CDSSelectVrijstelling->Active())
        CDSSelectVrijstelling->Open();
    TDKOLoopbaan* lijn = FOptie->Loopbanen()->Add();
    InitLB(lijn);
    lijn->SetProef(false);
    Ref(lijn->IngVak(), IdVan(CDSVakken, "IV_ID"), TekstVan(CDSVakken, "IV_CODE"),
        TekstVan(CDSVakken, "IV_NAAMGEBRUIKER"));
    Ref(lijn->OffVak(), IdVan(CDSVakken, "OV_ID"), TekstVan(CDSVakken, "OV_CODE"),
        TekstVan(CDSVakken, "OV_OMSCHRIJVING"));
    // The default of the list is preferred; a negative id means there is none, and then the id is
    // looked up by code.
    qint64 standaard = CDSSelectVrijstelling->GetDefaultID();
    if (standaard < 0)
        standaard = CDSSelectVrijstelling->IDFromCode(S("2"));
    Ref(lijn->Vrijstelling(), static_cast<int>(standaard), S("2"), S("Vrijgesteld"));
    DoAfterAddLoopbaan(lijn);
    UpdateButtons();
}

// Removes one line from the subject's list, the tree, the object list and the option, in that
// order, so no pointer to the line is left when the option deletes it. Nodes that hold no line are
// ignored. The caller refreshes the selection afterwards.
void TDKOKlasFrame::VerwijderNode(QTreeWidgetItem* node)
{
    auto* lb = dynamic_cast<TLoopbaan*>(ObjectVan(node));
    if (!lb)
        return;
    // The line and the subject are taken out first, because both lb and node are gone further on.
    TDKOLoopbaan* lijn = lb->FLoopbaan;
    auto* vak = dynamic_cast<TVak*>(ObjectVan(node->parent()));
    if (vak)
        vak->DelLoopbaan(lijn);
    // FilterKlassen would otherwise ask a destroyed object for its filter.
    if (FSelectedCriteria == lb)
        FSelectedCriteria = nullptr;
    delete node;
    FObjecten.erase(std::remove_if(FObjecten.begin(), FObjecten.end(),
                                   [lb](const std::unique_ptr<TCheckObject>& o) { return o.get() == lb; }),
                    FObjecten.end());
    // The position is looked up now and not remembered, because earlier deletions shift the
    // indexes.
    const int index = FOptie->Loopbanen()->IndexOf(lijn);
    if (index >= 0)
        FOptie->Loopbanen()->Delete(index);
    if (TCriterium* criterium = CriteriumVan(vak))
        criterium->CheckImage();
}

void TDKOKlasFrame::AVerwijderenExecute()
{
    auto* lb = dynamic_cast<TLoopbaan*>(SelectedObject());
    if (!lb || !FOptie)
        return;
    // Read before VerwijderNode, which destroys lb.
    const int groep = lb->FLoopbaan->KlasGroep();
    VerwijderNode(lb->Node());
    // Classes that were added as a group are also removed as a group, wherever they hang in the
    // tree. If three lines have group 7, removing one removes the other two as well.
    if (groep >= 1) {
        QList<QTreeWidgetItem*> nodes;
        // The nodes are gathered first, because deleting a node while the iterator stands on it
        // would break the walk.
        for (QTreeWidgetItemIterator it(TVCriteria); *it; ++it)
            if (auto* ander = dynamic_cast<TLoopbaan*>(ObjectVan(*it)))
                if (ander->FLoopbaan->KlasGroep() == groep)
                    nodes << *it;
        for (auto it = nodes.crbegin(); it != nodes.crend(); ++it)
            VerwijderNode(*it);
    }
    // The current node has changed through the deletion, so the filters and buttons are worked out
    // again.
    ProcesSelected();
}

// --- enabled states

bool TDKOKlasFrame::BevestigenMogelijk() const
{
    const TCheckObject* object = SelectedObject();
    if (!VrijeKeuzeGekozen() && !dynamic_cast<const TVak*>(object) && !dynamic_cast<const TLoopbaan*>(object))
        return false;
    if (Pages->currentWidget() == TSKlas)
        return CDSKlassen->Active() && !CDSKlassen->IsEmpty();
    return FVPID != -1 && CDSVakken->Active() && !CDSVakken->IsEmpty() &&
           ((CDSLeerkrachten->Active() && !CDSLeerkrachten->IsEmpty()) || CBNoLeerkracht->isChecked());
}

bool TDKOKlasFrame::VrijstellingMogelijk() const
{
    const TCheckObject* object = SelectedObject();
    return VrijeKeuzeGekozen() || dynamic_cast<const TVak*>(object) || dynamic_cast<const TLoopbaan*>(object);
}

bool TDKOKlasFrame::VerwijderenMogelijk() const
{
    return dynamic_cast<const TLoopbaan*>(SelectedObject()) != nullptr;
}

void TDKOKlasFrame::UpdateButtons()
{
    // The handlers of datasets and edits can call this while the page is still being built, when
    // the actions do not exist yet. Bouw calls it once more at the end.
    if (!ABevestigen)
        return;
    ABevestigen->setEnabled(BevestigenMogelijk());
    ABevestigen->setText(VrijeKeuzeGekozen() ? S("Keuze toevoegen") : S("Keuze bevestigen"));
    AVerwijderen->setEnabled(VerwijderenMogelijk());
    AVrijstelling->setEnabled(VrijstellingMogelijk());
}

// --- second option and financing

void TDKOKlasFrame::CalculateFinancierbaarheid()
{
    try {
        CDSGevolgdeVakken->Close();
        CDSGevolgdeVakken->ParamByName(S("IU_ID"))->SetAsInteger(FInschrijving->ID());
        CDSGevolgdeVakken->Open();
        const QDate van = Datum(FInschrijving->Van());
        CDSJarenInGraad->Close();
        CDSJarenInGraad->ParamByName(S("LL_ID"))->SetAsInteger(FCurrentLeerling ? FCurrentLeerling->ID() : -1);
        // The reference date is 1 September of the school year in which the registration starts. A
        // start on 15 January 2024 gives 1 September 2023, and a start on 1 September 2024 gives
        // that same day.
        CDSJarenInGraad->ParamByName(S("datum"))
            ->SetValue(QDate(van.month() >= 9 ? van.year() : van.year() - 1, 9, 1));
        CDSJarenInGraad->Open();
        if (!CDSFinancierbaarheid->Active())
            CDSFinancierbaarheid->Open();
        Dkoiwoudregels::BerekenFinancierbaarheid(*FInschrijving, CDSGevolgdeVakken, CDSJarenInGraad,
                                                 CDSFinancierbaarheid);
    } catch (const Exception& e) {
        Qumodlg::QumoMessage(S("Kan de financierbaarheid niet bepalen door incorrecte gegevens in het verleden") +
                             e.Message());
    } catch (const std::exception& e) {
        Qumodlg::QumoMessage(S("Kan de financierbaarheid niet bepalen door incorrecte gegevens in het verleden") +
                             QString::fromUtf8(e.what()));
    }
}
