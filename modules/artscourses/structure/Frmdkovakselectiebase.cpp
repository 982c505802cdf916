/*
 * Builds the two-list screen from a definition and moves rows between the lists through a
 * TRecSelectionManager. Buttons, shortcuts and double clicks all end in the same four methods,
 * which check the rights, let the manager do the work, call Gewijzigd() if something changed and
 * then refresh the actions. Scrolling in either list, opening the selection and typing in the
 * filter refresh the actions too. The derived screen gets the finished panel and places it in its
 * own layout.
 */
#include "Frmdkovakselectiebase.h"

#include "Schermdelen.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

// The definition is moved into FDef, so the body must read FDef and not def. The datasets come
// first because the manager and the grids need their data sources.
TDKOVakSelectieBaseForm::TDKOVakSelectieBaseForm(QWidget* parent, TDKOVakSelectieDef def)
    : TQumoDBForm(parent), FDef(std::move(def)), FManager(std::make_unique<TRecSelectionManager>())
{
    FSelectie = CreateClientDataSet(S(FDef.SelectieProvider), S("CDSSelectie"));
    FSelectie->SetIDField(S(FDef.SelectieID));
    // Removing a row only takes it off the list. With confirmation on, removing all rows could ask
    // once for each of them.
    FSelectie->SetConfirmDelete(false);
    FSelectie->SetAutoCommit(true);
    FSelectie->AfterScroll = [this](TDataSet&) { BijwerkenActies(); };
    FSelectie->AfterOpen = [this](TDataSet&) { BijwerkenActies(); };
    TDataSource* selectie = CreateDataSource(FSelectie);
    SetMainDataSource(selectie);

    FLijst = Basescreens::NewReadOnlyDataSet(*this, S(FDef.LijstProvider), S("CDSLijst"));
    FLijst->AfterScroll = [this](TDataSet&) { BijwerkenActies(); };
    TDataSource* lijst = CreateDataSource(FLijst);

    FManager->SetListDatasource(lijst);
    FManager->SetSelectionDatasource(selectie);
    for (const auto& [van, naar] : std::as_const(FDef.CopyFields))
        FManager->AddCopyField(S(van), S(naar));
    // Without a unique field the manager is given no key, and the same candidate may then be added
    // more than once.
    if (FDef.UniekVeld)
        FManager->SetUniqueListKey(S(FDef.UniekVeld));

    FPaneel = new QWidget(this);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(S(FDef.LijstTitel), FPaneel));
    if (FDef.Filter) {
        auto* rij = new QHBoxLayout;
        FFilter = Named<QLineEdit>(S("EFilter"), FPaneel);
        auto* label = Buddylabel::Label(S("&Filter"), FFilter, FPaneel);
        rij->addWidget(label);
        rij->addWidget(FFilter, 1);
        links->addLayout(rij);
        // The derived screen filters first and the actions are refreshed after it, because the
        // filter can change which candidate is current.
        connect(FFilter, &QLineEdit::textChanged, this, Guarded([this] {
                    FilterGewijzigd(FFilter->text());
                    BijwerkenActies();
                }));
    }
    FLijstGrid = Schermdelen::Grid(FPaneel, "DBGLijst", lijst);
    FLijstGrid->OnDblClick = Guarded([this] { Toevoegen(); });
    links->addWidget(FLijstGrid, 1);

    auto* midden = new QToolBar(FPaneel);
    midden->setOrientation(Qt::Vertical);
    FAdd = Basescreens::NewAction(this, S(">"), S("AAdd"), [this] { Toevoegen(); });
    FAdd->setShortcut(QKeySequence(S("Ctrl+A")));
    midden->addAction(FAdd);
    // When the definition does not ask for these actions, FAddAll and FDeleteAll stay null;
    // BijwerkenActies() tests for that.
    if (FDef.Alle) {
        FAddAll = Basescreens::NewAction(this, S(">>"), S("AAddAll"), [this] { AllesToevoegen(); });
        midden->addAction(FAddAll);
    }
    FDelete = Basescreens::NewAction(this, S("<"), S("ADelete"), [this] { Verwijderen(); });
    FDelete->setShortcut(QKeySequence(S("Ctrl+U")));
    midden->addAction(FDelete);
    if (FDef.Alle) {
        FDeleteAll = Basescreens::NewAction(this, S("<<"), S("ADeleteAll"), [this] { AllesVerwijderen(); });
        midden->addAction(FDeleteAll);
    }

    auto* rechts = new QVBoxLayout;
    FSelectieTitel = Named<QLabel>(S("LSelectieTitel"), S(FDef.SelectieTitel), FPaneel);
    rechts->addWidget(FSelectieTitel);
    FSelectieGrid = Schermdelen::Grid(FPaneel, "DBGSelectie", selectie);
    FSelectieGrid->OnDblClick = Guarded([this] { Verwijderen(); });
    rechts->addWidget(FSelectieGrid, 1);

    auto* h = new QHBoxLayout(FPaneel);
    h->setContentsMargins(0, 0, 0, 0);
    h->addLayout(links, 1);
    h->addWidget(midden);
    h->addLayout(rechts, 1);
    // Gives the actions their first state. The derived class does not exist yet at this point, so
    // a virtual call from here would reach this class's own version.
    BijwerkenActies();
}

// Defined here because the header only forward declares TRecSelectionManager, and unique_ptr needs
// the complete type to delete it.
TDKOVakSelectieBaseForm::~TDKOVakSelectieBaseForm() = default;

void TDKOVakSelectieBaseForm::BijwerkenActies()
{
    // The dataset events are connected before the actions are made, so a call can arrive while
    // FAdd is still null.
    if (!FAdd)
        return;
    const bool lijst = FLijst->Active();
    const bool selectie = FSelectie->Active();
    FAdd->setEnabled(lijst && selectie && CanInsert() && FManager->GetAllowSelectCurrent() && MagToevoegen());
    FDelete->setEnabled(selectie && CanDelete() && FManager->GetAllowUnSelectCurrent());
    if (FAddAll)
        FAddAll->setEnabled(lijst && selectie && CanInsert() && FManager->GetAllowSelectAll());
    if (FDeleteAll)
        FDeleteAll->setEnabled(selectie && CanDelete() && FManager->GetAllowUnSelectAll());
}

void TDKOVakSelectieBaseForm::Toevoegen()
{
    // The rights are tested again because a double click on the grid does not pass through the
    // action and its enabled state.
    if (!CanInsert() || !MagToevoegen())
        return;
    if (FManager->SelectCurrent())
        Gewijzigd();
    BijwerkenActies();
}

void TDKOVakSelectieBaseForm::Verwijderen()
{
    if (!CanDelete())
        return;
    if (FManager->UnSelectCurrent())
        Gewijzigd();
    BijwerkenActies();
}

void TDKOVakSelectieBaseForm::MetLijstenUit(const std::function<void()>& werk)
{
    FLijstGrid->setEnabled(false);
    FSelectieGrid->setEnabled(false);
    try {
        // On an exception the grids are enabled again before it is passed on; otherwise one failed
        // row would leave both lists unusable.
        werk();
    } catch (...) {
        FLijstGrid->setEnabled(true);
        FSelectieGrid->setEnabled(true);
        BijwerkenActies();
        throw;
    }
    FLijstGrid->setEnabled(true);
    FSelectieGrid->setEnabled(true);
    BijwerkenActies();
}

void TDKOVakSelectieBaseForm::AllesToevoegen()
{
    if (!CanInsert())
        return;
    MetLijstenUit([this] {
        // Gewijzigd() runs once for the whole batch: adding 3 rows calls it once, adding 0 not at
        // all.
        if (FManager->SelectAll() > 0)
            Gewijzigd();
    });
}

void TDKOVakSelectieBaseForm::AllesVerwijderen()
{
    if (!CanDelete())
        return;
    MetLijstenUit([this] {
        if (FManager->UnSelectAll() > 0)
            Gewijzigd();
    });
}

QGroupBox* MaakToonEnkel(QWidget* owner, QButtonGroup*& group)
{
    auto* toon = Named<QGroupBox>(S("RGToonEnkel"), S("Toon enkel..."), owner);
    auto* h = new QHBoxLayout(toon);
    // The group is handed back through the reference and belongs to owner, while the returned box
    // still has to be placed by the caller. Ids count from 0 in the order of the texts, so RBToon1
    // has id 1 and stands for "Actieve"; changing that order changes what ToonEnkel() receives.
    group = new QButtonGroup(owner);
    int id = 0;
    for (const char* tekst : {"Alle", "Actieve", "Niet actieve"}) {
        auto* knop = Named<QRadioButton>(S("RBToon%1").arg(id), S(tekst), toon);
        group->addButton(knop, id++);
        h->addWidget(knop);
    }
    group->button(0)->setChecked(true);
    return toon;
}
