/*
 * Runs a paged enrolment wizard: a QTabWidget with its tab bar hidden holds one page per slot, and
 * the action buttons decide which page shows next. NextPage, PreviousPage and SpecialAction save
 * the current page, switch on its role, move to another page and end in SyncPageButtons, which
 * hands the pupil and enrolment to the page now showing and loads it. FCurrentLeerling,
 * FInschrijving and FOptie are the shared state, pointing into the object tree under
 * FAlleLeerlingen. Pages are reached through role interfaces, with stand-by role objects for pages
 * that lack one. SetMasterBrowser has to come before InitWizard when a start institution is set,
 * because InitWizard searches from the stored master.
 */
#include "Fradkoinschrijfwizardbase.h"

#include "Frmdkocapaciteiten.h"

#include "Adminprefs.h"
#include "Dkoiwregels.h"
#include "Dmdkoinschrijfnd.h"
#include "Dmqumoadmin.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr auto cOptiesInInuitProvider = "DSPDKOIWOptiesInInuit";
constexpr auto cTeBetalenProvider = "DSPDKOTeBetalen";
constexpr auto cDomeinType = "DKDO";
constexpr auto cVerledenForm = "TDKOLeerlingVerledenForm";
constexpr auto cCapaciteitForm = "TDKOAantalLLPerCapaciteitForm";
// Bit 15 of an enrolment's flags: consent to publish images.
constexpr int cBeeldmateriaal = 0x8000;
// A domain code, compared as text. CanVerlengen returns false for an enrolment with another code,
// so the rental page is then passed over.
constexpr auto cMuziek = "3";

// The screen the wizard sits on; nullptr while it sits on none.
TQumoForm* Scherm(QWidget* widget)
{
    // The walk starts at the widget itself, so a widget that is a TQumoForm is its own screen.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoForm*>(w))
            return form;
    return nullptr;
}

} // namespace

// Builds the frame from a slot list and a page factory. Later loops use each slot's page without a
// null check, so basisPagina has to return a page for every definition. The pupil slot must be
// present and come first, because NewLeerling goes to tab 0 and uses the pupil page directly.
// FAlleLeerlingen and the role objects are created in the initialiser list because SetPagina
// already binds pages in the constructor body.
TDKOInschrijfWizardBaseFrame::TDKOInschrijfWizardBaseFrame(
    bool nieuwDecreet, const QList<TSlotDef>& paginas,
    const std::function<TDKOIWPaginaFrame*(QWidget* parent)>& basisPagina, QWidget* parent)
    : QWidget(parent), FNieuwDecreet(nieuwDecreet), FAlleLeerlingen(std::make_unique<TDKOLeerlingen>()),
      FLeerlingRol(std::make_unique<TDKOIWLeerlingRol>()), FKeuzeRol(std::make_unique<TDKOIWKeuzeRol>()),
      FKlasRol(std::make_unique<TDKOIWKlasRol>()), FCursussenRol(std::make_unique<TDKOIWCursussenRol>()),
      FHuurRol(std::make_unique<TDKOIWHuurRol>()), FBetalingenRol(std::make_unique<TDKOIWBetalingenRol>()),
      FBevestigingRol(std::make_unique<TDKOIWBevestigingRol>()), FExecuteRol(std::make_unique<TDKOIWExecuteRol>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PCWizard = Named<QTabWidget>(S("PCWizard"), this);
    // Pages change only through the buttons.
    PCWizard->tabBar()->hide();
    for (const TSlotDef& def : paginas) {
        TSlot slot;
        slot.Def = def;
        slot.Sheet = Named<QWidget>(S(def.Sheet), PCWizard);
        auto* sheetLayout = new QVBoxLayout(slot.Sheet);
        sheetLayout->setContentsMargins(0, 0, 0, 0);
        PCWizard->addTab(slot.Sheet, S(def.Sheet));
        // The slot has to be in FSlots before SetPagina runs, since SetPagina finds it by role
        // through SlotVan and returns without effect when it is missing.
        FSlots.append(slot);
        SetPagina(def.Rol, basisPagina(slot.Sheet));
    }
    layout->addWidget(PCWizard, 1);

    PButtons = new QWidget(this);
    PButtons->setObjectName(S("PButtons"));
    auto* buttons = new QHBoxLayout(PButtons);
    const auto actie = [this](const char* name, const char* caption) {
        auto* action = Named<QAction>(S(name), S(caption), this);
        return action;
    };
    ANext = actie("ANext", "Vol&gende");
    APrevious = actie("APrevious", "Vo&rige");
    AReset = actie("AReset", "Annuleren en &Nieuwe Leerling");
    ADetails = actie("ADetails", "D&KO verleden");
    ASpecial = actie("ASpecial", "Speciale actie");
    // The capacity action exists for the new decree alone. Elsewhere ACapaciteit is tested as a
    // pointer before use, which also serves as the test for the decree.
    if (FNieuwDecreet)
        ACapaciteit = actie("ACapaciteit", "Bekijk capaciteit");
    // Ties a button to its action in both directions: a click triggers the action, and a change of
    // the action's text, enabled state or visibility is copied to the button. Code elsewhere
    // therefore changes the action and leaves the button alone.
    const auto knop = [this](const char* name, QAction* action) {
        auto* button = Named<QPushButton>(S(name), action->text(), PButtons);
        QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
        QObject::connect(action, &QAction::changed, button, [button, action] {
            button->setText(action->text());
            button->setEnabled(action->isEnabled());
            button->setVisible(action->isVisible());
        });
        return button;
    };
    BReset = knop("BReset", AReset);
    BDKOVerleden = knop("BDKOVerleden", ADetails);
    buttons->addWidget(BReset);
    buttons->addWidget(BDKOVerleden);
    if (FNieuwDecreet) {
        BCapaciteit = knop("BCapaciteit", ACapaciteit);
        buttons->addWidget(BCapaciteit);
        BDebugLog = Named<QPushButton>(S("BDebugLog"), S("DebugLog"), PButtons);
        BDebugLog->setVisible(false);
        buttons->addWidget(BDebugLog);
    }
    buttons->addStretch(1);
    BSpecial = knop("BSpecial", ASpecial);
    BPrevious = knop("BPrevious", APrevious);
    BNext = knop("BNext", ANext);
    buttons->addWidget(BSpecial);
    buttons->addWidget(BPrevious);
    buttons->addWidget(BNext);
    layout->addWidget(PButtons);
    // Set after the button is connected, so that the change signal hides BSpecial too.
    // SyncPageButtons shows it again for pages that ask for it.
    ASpecial->setVisible(false);
    // The handlers run through Guarded, so an exception from a page's check or save ends the
    // handler before the page changes.
    QObject::connect(ANext, &QAction::triggered, this, TQumoForm::Guarded([this] { NextPage(); }));
    QObject::connect(APrevious, &QAction::triggered, this, TQumoForm::Guarded([this] { PreviousPage(); }));
    QObject::connect(ASpecial, &QAction::triggered, this, TQumoForm::Guarded([this] { SpecialAction(); }));
    QObject::connect(AReset, &QAction::triggered, this, TQumoForm::Guarded([this] { ResetWizard(); }));
    QObject::connect(ADetails, &QAction::triggered, this, TQumoForm::Guarded([this] { ShowDetails(); }));
    if (ACapaciteit) {
        QObject::connect(ACapaciteit, &QAction::triggered, this, TQumoForm::Guarded([this] { Capaciteit(); }));
        ACapaciteit->setVisible(false);
    }

    // The link row the screen's detail links take as master.
    MDLLLink = FData.AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    MDLLLink->SetName(S("MDLLLink"));
    DSLLLink = FData.CreateDataSource(MDLLLink);
    CDSOptiesInInuit = FData.CreateClientDataSet(S(cOptiesInInuitProvider), S("CDSOptiesInInuit"));
    CDSDomein = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cDomeinType)));
    CDSDomein->SetName(S("CDSDomein"));
    CDStebetalen = FData.CreateClientDataSet(S(cTeBetalenProvider), S("CDStebetalen"));

    // The action list's update handlers, run continually.
    FUpdateTimer = new QTimer(this);
    // Four times a second the button states are computed again, so a page needs no signal of its
    // own when input makes Next possible or impossible.
    FUpdateTimer->setInterval(250);
    QObject::connect(FUpdateTimer, &QTimer::timeout, this, [this] {
        TQumoForm::RunUserAction([this] { UpdateActions(); });
    });
    FUpdateTimer->start();
}

TDKOInschrijfWizardBaseFrame::~TDKOInschrijfWizardBaseFrame() = default;

// --- slots and roles

TDKOIWPaginaFrame* TDKOInschrijfWizardBaseFrame::Pagina(int index) const
{
    // Gives nullptr for an index out of range, including the -1 that SlotVan returns for a role
    // without a slot. PaginaVan relies on this.
    return index >= 0 && index < FSlots.size() ? FSlots.at(index).Pagina : nullptr;
}

// Finds the first slot with the role, or -1. The two decrees have different slot lists, so a tab
// index must be looked up by role and not assumed.
int TDKOInschrijfWizardBaseFrame::SlotVan(TRol rol) const
{
    for (int i = 0; i < FSlots.size(); ++i)
        if (FSlots.at(i).Def.Rol == rol)
            return i;
    return -1;
}

TDKOIWPaginaFrame* TDKOInschrijfWizardBaseFrame::PaginaVan(TRol rol) const
{
    return Pagina(SlotVan(rol));
}

QWidget* TDKOInschrijfWizardBaseFrame::Sheet(int index) const
{
    return index >= 0 && index < FSlots.size() ? FSlots.at(index).Sheet : nullptr;
}

// Puts a page in the slot of a role and takes over its ownership: the former page is deleted and
// the new one becomes a child of the sheet. An unknown role or a null page changes nothing, and in
// that case the caller keeps the page. Pointers to the former page are invalid afterwards.
void TDKOInschrijfWizardBaseFrame::SetPagina(TRol rol, TDKOIWPaginaFrame* pagina)
{
    const int index = SlotVan(rol);
    if (index < 0 || !pagina)
        return;
    TSlot& slot = FSlots[index];
    // Without this test, setting the same page again would delete it and then go on using it.
    if (slot.Pagina == pagina)
        return;
    delete slot.Pagina;
    slot.Pagina = pagina;
    pagina->setParent(slot.Sheet);
    pagina->setObjectName(S(slot.Def.Component));
    slot.Sheet->layout()->addWidget(pagina);
    pagina->PTitle->setText(S(slot.Def.Titel));
    // Bind comes after slot.Pagina is filled, because it recognises the pupil page by comparing it
    // with PaginaVan(rLeerling).
    Bind(pagina);
}

// Copies the wizard's shared values into one page. The events are copies, so SetJobEvents and
// SetDataModuleOnFrames run Bind again over all slots after a change. The current pupil and
// enrolment are not set here; SyncPageButtons gives those to a page when it is shown.
void TDKOInschrijfWizardBaseFrame::Bind(TDKOIWPaginaFrame* pagina)
{
    pagina->FAlleLeerlingen = FAlleLeerlingen.get();
    pagina->SetUserID(FUserID);
    pagina->FGetJobid = FGetID;
    pagina->FPrepJob = FPrepare;
    pagina->FExecjob = FExecute;
    pagina->fClrJob = FClean;
    if (pagina == PaginaVan(TRol::rLeerling))
        pagina->FSearchLeerling = FSearch;
    if (auto* nd = dynamic_cast<TDKOInschrijvingNDFrame*>(pagina)) {
        nd->FDataModule = FDataModule;
        // Lets a new-decree page spread its option over the pages that work on the same one. A
        // role without a slot is skipped, since GeefOptie then finds no page to cast.
        nd->FSetCurrentOptieEvent = [this](TDKOOptie* optie) {
            for (const TRol rol : {TRol::rKlas, TRol::rKeuze, TRol::rCursussen, TRol::rBetalingen})
                GeefOptie(rol, optie);
        };
    } else if (pagina == PaginaVan(TRol::rLeerling)) {
        pagina->FDataModule = FDataModule;
    }
}

int TDKOInschrijfWizardBaseFrame::HuidigePagina() const
{
    // Counts from 1, unlike the tab index: the first tab gives 1, and no current tab gives 0
    // because currentIndex is then -1.
    return PCWizard->currentIndex() + 1;
}

void TDKOInschrijfWizardBaseFrame::ToonPagina(TRol rol)
{
    // A role without a slot leaves the current page showing, without an error.
    const int index = SlotVan(rol);
    if (index >= 0)
        PCWizard->setCurrentIndex(index);
}

TDKOIWPaginaFrame* TDKOInschrijfWizardBaseFrame::GetCurrentFrame() const
{
    const int index = PCWizard->currentIndex();
    return index >= 0 && index < FSlots.size() ? FSlots.at(index).Pagina : nullptr;
}

// Gives the role of the page showing and raises a client error when there is none, where
// GetCurrentFrame returns nullptr instead. NextPage and PreviousPage use it before their switch,
// so they stop before anything is saved.
TDKOInschrijfWizardBaseFrame::TRol TDKOInschrijfWizardBaseFrame::HuidigeRol() const
{
    const int index = PCWizard->currentIndex();
    if (index < 0 || index >= FSlots.size() || !FSlots.at(index).Pagina)
        Oeps();
    return FSlots.at(index).Def.Rol;
}

void TDKOInschrijfWizardBaseFrame::Oeps() const
{
    Qumoutils::RaiseClientError(S("Oh oh - foutje: ken de huidige wizard pagina niet"));
}

// Casts sideways from the page in the slot to a role interface it may also implement. The result
// is nullptr when the slot is missing or the page does not implement the role.
template <class R>
R* TDKOInschrijfWizardBaseFrame::RolVan(TRol rol) const
{
    return dynamic_cast<R*>(PaginaVan(rol));
}

// Returns the page itself when it implements the role, otherwise the stand-by object. Callers
// therefore get a usable reference at any time, but must not keep it: SetPagina can replace and
// delete the page behind it. The other role getters work the same way.
TDKOIWLeerlingRol& TDKOInschrijfWizardBaseFrame::LeerlingRol() const
{
    auto* rol = RolVan<TDKOIWLeerlingRol>(TRol::rLeerling);
    return rol ? *rol : *FLeerlingRol;
}

TDKOIWKeuzeRol& TDKOInschrijfWizardBaseFrame::KeuzeRol() const
{
    auto* rol = RolVan<TDKOIWKeuzeRol>(TRol::rKeuze);
    return rol ? *rol : *FKeuzeRol;
}

TDKOIWKlasRol& TDKOInschrijfWizardBaseFrame::KlasRol() const
{
    auto* rol = RolVan<TDKOIWKlasRol>(TRol::rKlas);
    return rol ? *rol : *FKlasRol;
}

TDKOIWCursussenRol& TDKOInschrijfWizardBaseFrame::CursussenRol() const
{
    auto* rol = RolVan<TDKOIWCursussenRol>(TRol::rCursussen);
    return rol ? *rol : *FCursussenRol;
}

TDKOIWHuurRol& TDKOInschrijfWizardBaseFrame::HuurRol() const
{
    auto* rol = RolVan<TDKOIWHuurRol>(TRol::rHuur);
    return rol ? *rol : *FHuurRol;
}

TDKOIWBetalingenRol& TDKOInschrijfWizardBaseFrame::BetalingenRol() const
{
    auto* rol = RolVan<TDKOIWBetalingenRol>(TRol::rBetalingen);
    return rol ? *rol : *FBetalingenRol;
}

TDKOIWBevestigingRol& TDKOInschrijfWizardBaseFrame::BevestigingRol() const
{
    auto* rol = RolVan<TDKOIWBevestigingRol>(TRol::rBevestiging);
    return rol ? *rol : *FBevestigingRol;
}

TDKOIWExecuteRol& TDKOInschrijfWizardBaseFrame::ExecuteRol() const
{
    auto* rol = RolVan<TDKOIWExecuteRol>(TRol::rExecute);
    return rol ? *rol : *FExecuteRol;
}

// Hands an option to the page of a role, whichever of the two page families it belongs to. A null
// option detaches the page, which PreviousPage needs before it deletes an option.
void TDKOInschrijfWizardBaseFrame::GeefOptie(TRol rol, TDKOOptie* optie)
{
    TDKOIWPaginaFrame* pagina = PaginaVan(rol);
    if (auto* nd = dynamic_cast<TDKOInschrijvingNDFrame*>(pagina))
        nd->SetCurrentOptie(optie);
    else if (auto* oud = dynamic_cast<TDKOInschrijvingFrame*>(pagina))
        oud->FOptie = optie;
}

QDate TDKOInschrijfWizardBaseFrame::InschrijfDatum() const
{
    return LeerlingRol().InschrijfDatum();
}

TQumoForm* TDKOInschrijfWizardBaseFrame::VerledenForm() const
{
    return dynamic_cast<TQumoForm*>(FVerleden.data());
}

// --- binding

void TDKOInschrijfWizardBaseFrame::SetMasterBrowser(TDataSource* master)
{
    FMaster = master;
    TDataSource* bron = master;
    // The master itself may lack IS_ID, so the screen's form is asked for a source that has the
    // field. Without a database form the master is used as given.
    if (auto* form = Scherm(this))
        if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form))
            bron = dbForm->FindDataSourceWithField(master, S("IS_ID"));
    TDataSet* ds = bron ? bron->DataSet() : nullptr;
    const auto veld = [ds](const char* naam) -> TField* {
        return ds && ds->Active() ? ds->FindField(S(naam)) : nullptr;
    };
    // A missing, closed or null field becomes -1 for a number and an empty text for a string, so
    // the values of an earlier master do not linger.
    const auto geheel = [&veld](const char* naam) {
        TField* f = veld(naam);
        return f && !f->IsNull() ? f->AsInteger() : -1;
    };
    const auto tekst = [&veld](const char* naam) {
        TField* f = veld(naam);
        return f ? f->AsString() : QString();
    };
    IS_ID = geheel("IS_ID");
    SC_ID = geheel("SC_ID");
    IS_Code = tekst("IS_Code");
    IS_NaamGebruiker = tekst("IS_NaamGebruiker");
    SC_Instellingsnummer = tekst("SC_Instellingsnummer");
    SC_Naam = tekst("SC_Naam");
    for (const TSlot& slot : std::as_const(FSlots))
        slot.Pagina->SetMasterBrowser(master);
    // The stand-by role gets the institution as well, so GekozenInstelling has a source when the
    // pupil page does not implement the role.
    FLeerlingRol->SetStartInstelling(IS_ID);
    LeerlingRol().InitInstellingLookup(master);
}

void TDKOInschrijfWizardBaseFrame::SetUserID(int id)
{
    FUserID = id;
    for (const TSlot& slot : std::as_const(FSlots))
        slot.Pagina->SetUserID(id);
}

void TDKOInschrijfWizardBaseFrame::SetJobEvents(TGetIDFunction getID, TServerJobEvent prepare, TServerJobEvent execute,
                                                TServerJobEvent clean)
{
    FGetID = std::move(getID);
    FPrepare = std::move(prepare);
    FExecute = std::move(execute);
    FClean = std::move(clean);
    for (const TSlot& slot : std::as_const(FSlots))
        Bind(slot.Pagina);
}

void TDKOInschrijfWizardBaseFrame::SetDataModuleOnFrames(TQumoAdminDataModule* dataModule)
{
    FDataModule = dataModule;
    for (const TSlot& slot : std::as_const(FSlots))
        Bind(slot.Pagina);
}

// Stores the event for later pages and passes it to the present pupil page at once. Bind gives it
// to a replacement page.
void TDKOInschrijfWizardBaseFrame::SetSearchLeerling(TSearchLeerlingEvent event)
{
    FSearch = std::move(event);
    if (TDKOIWPaginaFrame* pagina = PaginaVan(TRol::rLeerling))
        pagina->FSearchLeerling = FSearch;
}

void TDKOInschrijfWizardBaseFrame::GetMaildir(QString& folder) const
{
    folder = LeerlingRol().MailDir();
}

void TDKOInschrijfWizardBaseFrame::SetMailDir(const QString& folder)
{
    LeerlingRol().SetMailDir(folder);
}

void TDKOInschrijfWizardBaseFrame::ReloadFromServer()
{
    for (const TSlot& slot : std::as_const(FSlots))
        slot.Pagina->ReloadFromServer();
}

// --- start

void TDKOInschrijfWizardBaseFrame::InitWizard(TQumoAdminDataModule* dataModule)
{
    // 1.
    FDataModule = dataModule;
    if (BDebugLog)
        BDebugLog->setVisible(dataModule && dataModule->GetUserID() == 0);
    // 2.
    if (FStartInstelling > 0) {
        TDataSet* ds = nullptr;
        if (auto* dbForm = dynamic_cast<TQumoDBForm*>(Scherm(this)))
            if (TDataSource* bron = dbForm->FindDataSourceWithField(FMaster, S("IS_ID")))
                ds = bron->DataSet();
        // The row is located first and SetMasterBrowser is then run again on the same master, so
        // that IS_ID, SC_ID and the names are read from the located row. If the institution is not
        // found, the earlier values stay.
        if (ds && ds->Active() && ds->Locate(S("IS_ID"), FStartInstelling)) {
            SetMasterBrowser(FMaster);
            if (FNieuwDecreet)
                LeerlingRol().SetStartInstelling(FStartInstelling);
        }
    }
    // 3.
    if (!FLeerlingRol->InschrijfDatum().isValid())
        FLeerlingRol->SetInschrijfDatum(FStartDatum.isValid() ? FStartDatum : Adminprefs::WerkDatum().date());
    LeerlingRol().SetStartDatum(FStartDatum);
    for (const TSlot& slot : std::as_const(FSlots))
        slot.Pagina->InitFrame();
    // 4.
    FAlleLeerlingen = std::make_unique<TDKOLeerlingen>();
    for (const TSlot& slot : std::as_const(FSlots))
        slot.Pagina->FAlleLeerlingen = FAlleLeerlingen.get();
    // 5.
    NewLeerling();
    // 6.
    if (FStartDatum.isValid())
        LeerlingRol().SetInschrijfDatum(FStartDatum);
    // 7.
    if (FStartDomeinID > 0)
        StartNewOptie();
    // 8.
    SyncPageButtons();
}

// Starts a fresh pupil on the first page and returns it. The pupil is added to FAlleLeerlingen
// without removing earlier ones; ID -1 marks one without an identity yet. It does not refresh the
// buttons, so callers follow it with SyncPageButtons.
TDKOLeerling* TDKOInschrijfWizardBaseFrame::NewLeerling()
{
    FInschrijving = nullptr;
    FOptie = nullptr;
    PCWizard->setCurrentIndex(0);
    TDKOLeerling* leerling = FAlleLeerlingen->Add();
    leerling->SetID(-1);
    FCurrentLeerling = leerling;
    std::exception_ptr fout;
    if (FStartLeerlingID > 0 && FOnCOmpleteLeerling) {
        const int id = FStartLeerlingID;
        // The start pupil is used once. Clearing the id before the callback means that a failure,
        // or a later reset, does not load the same pupil again.
        FStartLeerlingID = -1;
        leerling->SetID(id);
        try {
            FOnCOmpleteLeerling(id, leerling);
        } catch (...) {
            // The exception is held back until the pages have been reset. Thrown at once, it would
            // leave pages pointing at the previous enrolment and option.
            fout = std::current_exception();
        }
    }
    TDKOIWPaginaFrame* leerlingPagina = PaginaVan(TRol::rLeerling);
    for (const TSlot& slot : std::as_const(FSlots)) {
        slot.Pagina->FInschrijving = nullptr;
        if (auto* nd = dynamic_cast<TDKOInschrijvingNDFrame*>(slot.Pagina))
            nd->FCurrentOptie = nullptr;
        else if (auto* oud = dynamic_cast<TDKOInschrijvingFrame*>(slot.Pagina))
            oud->FOptie = nullptr;
    }
    // The pupil page is reset and loaded before the others are reset, and it alone gets the new
    // pupil here. The other pages receive theirs when they are shown.
    leerlingPagina->FCurrentLeerling = leerling;
    leerlingPagina->ResetData();
    leerlingPagina->LoadData();
    for (const TSlot& slot : std::as_const(FSlots))
        if (slot.Pagina != leerlingPagina)
            slot.Pagina->ResetData();
    ClearLinkData();
    if (fout)
        std::rethrow_exception(fout);
    return leerling;
}

// --- the enrolment of the school year

void TDKOInschrijfWizardBaseFrame::CheckInschrijving()
{
    const QDate datum = InschrijfDatum();
    const Dkoiwregels::TSchooljaar jaar = Dkoiwregels::SchooljaarVan(datum);
    if (FCurrentLeerling->Inschrijvingen()->Count() == 0)
        FetchInschrijvingen();
    TDKOInschrijving* gevonden = Dkoiwregels::ZoekInschrijving(*FCurrentLeerling->Inschrijvingen(), jaar);
    if (!gevonden) {
        FInschrijving = NewInschrijving();
        return;
    }
    FInschrijving = gevonden;
    Dkoiwregels::RekInschrijvingUit(*gevonden, datum, jaar);
}

// Borrows the connection of the pupil page's municipality dataset when there is one, and otherwise
// that of the wizard's own options dataset.
std::shared_ptr<TCustomQumoConnection> TDKOInschrijfWizardBaseFrame::LeesConnectie() const
{
    if (TQumoClientDataSet* gemeenten = LeerlingRol().CDSSelectGemeente())
        return gemeenten->GetConnection();
    return CDSOptiesInInuit->GetConnection();
}

void TDKOInschrijfWizardBaseFrame::FetchInschrijvingen()
{
    TDKOInschrijfNDDataModule module;
    module.InitConnection(LeesConnectie());
    module.FillInuit(*FCurrentLeerling->Inschrijvingen(), FCurrentLeerling->ID(), SC_ID, IS_ID);
}

// Adds an enrolment from the chosen date to the end of its school year, with institution and
// school taken from the master's row. ID -1 marks it as not stored yet.
TDKOInschrijving* TDKOInschrijfWizardBaseFrame::NewInschrijving()
{
    const QDate datum = InschrijfDatum();
    const Dkoiwregels::TSchooljaar jaar = Dkoiwregels::SchooljaarVan(datum);
    QString stamboek;
    // Looked up before the new enrolment is added, so that its own empty number takes no part in
    // the search. A number found for this institution is reused; otherwise it stays empty.
    ZoekStamboeknummer(TDKOInschrijving(), stamboek);
    TDKOInschrijving* inschrijving = FCurrentLeerling->Inschrijvingen()->Add();
    inschrijving->SetID(-1);
    inschrijving->SetVan(Sysutils::QDateToDateTime(datum));
    inschrijving->SetTot(Sysutils::QDateToDateTime(jaar.Einde));
    inschrijving->SetAanmelding(Sysutils::QDateTimeToDateTime(QDateTime::currentDateTime()));
    inschrijving->Instelling()->SetID(IS_ID);
    inschrijving->Instelling()->SetCode(IS_Code);
    inschrijving->Instelling()->SetDescription(IS_NaamGebruiker);
    inschrijving->School()->SetID(SC_ID);
    inschrijving->School()->SetCode(SC_Instellingsnummer);
    inschrijving->School()->SetDescription(SC_Naam);
    if (stamboek.isEmpty())
        CreateStamboeknummer(stamboek);
    inschrijving->SetStamboekNummer(stamboek);
    return inschrijving;
}

void TDKOInschrijfWizardBaseFrame::ZoekStamboeknummer(const TDKOInschrijving&, QString& nummer) const
{
    nummer = Dkoiwregels::ZoekStamboeknummer(*FCurrentLeerling->Inschrijvingen(), IS_ID);
}

void TDKOInschrijfWizardBaseFrame::CreateStamboeknummer(QString& nummer) const
{
    // The commit has the server assign one.
    nummer.clear();
}

// --- options

TDKOOptie* TDKOInschrijfWizardBaseFrame::NieuweOptie()
{
    CheckInschrijving();
    TDKOOpties* opties = FInschrijving->Opties();
    // Read before Add, because afterwards the last option would be the new, empty one.
    TDKOOptie* laatste = opties->Count() > 0 ? opties->GetOptie(opties->Count() - 1) : nullptr;
    TDKOOptie* optie = opties->Add();
    optie->SetDKOInschrijving(FInschrijving);
    if (laatste) {
        optie->SetGraad(laatste->Graad());
        optie->SetLeerjaar(laatste->Leerjaar());
        optie->SetSectie(laatste->Sectie());
        optie->SetOptieParam(laatste->OptieParam());
    }
    FOptie = optie;
    return optie;
}

// Opens the choice page on a new option. NextPage, PreviousPage, SpecialAction and InitWizard all
// use it. Each call adds another option to the enrolment, also when the user comes from the
// courses page.
void TDKOInschrijfWizardBaseFrame::StartNewOptie()
{
    // 1.
    TDKOOptie* optie = NieuweOptie();
    // 2.
    FInschrijving->Instelling()->SetID(LeerlingRol().GekozenInstelling());
    FInschrijving->SetVan(Sysutils::QDateToDateTime(InschrijfDatum()));
    // 3.
    ToonPagina(TRol::rKeuze);
    GeefOptie(TRol::rKeuze, optie);
    if (FNieuwDecreet)
        for (const TRol rol : {TRol::rKlas, TRol::rCursussen, TRol::rBetalingen})
            GeefOptie(rol, optie);
    // The start domain is cleared first, so the choice page keeps no earlier domain when the
    // lookup below finds nothing.
    KeuzeRol().SetStartDomein(0);
    // 4.
    if (FNieuwDecreet && FInschrijving->Domein()->ID() > 0)
        FStartDomeinID = FInschrijving->Domein()->ID();
    if (FStartDomeinID > 0) {
        if (!CDSDomein->Active())
            CDSDomein->Open();
        if (CDSDomein->Locate(S("P_ID"), FStartDomeinID)) {
            bool getal = false;
            // The page wants the numeric code and not the id. A row with code " 3 " gives 3; a
            // code that is not a number gives 0, the same as no start domain.
            const int code = CDSDomein->FieldByName(S("P_CODE"))->AsString().trimmed().toInt(&getal);
            KeuzeRol().SetStartDomein(getal ? code : 0);
        }
    }
}

// Empties the options of all the pupil's enrolments, with payments, amounts and rented
// instruments, but keeps the pupil and the enrolments. FOptie pointed into a list that is now
// empty, so it is cleared as well.
void TDKOInschrijfWizardBaseFrame::ClearLoopbanen()
{
    TDKOInschrijvingen* inschrijvingen = FCurrentLeerling->Inschrijvingen();
    for (int i = 0; i < inschrijvingen->Count(); ++i)
        inschrijvingen->GetIns(i)->Opties()->Clear();
    FCurrentLeerling->Betalingen()->Clear();
    FCurrentLeerling->Bedragen()->Clear();
    FCurrentLeerling->HuurInstrumenten()->Clear();
    FOptie = nullptr;
}

// --- the road

void TDKOInschrijfWizardBaseFrame::NextPage()
{
    TDKOIWPaginaFrame* pagina = GetCurrentFrame();
    const TRol rol = HuidigeRol();
    pagina->CheckData();
    pagina->SaveData();
    switch (rol) {
    case TRol::rLeerling:
        // Kept now, while the pupil page has just been saved, because the execute page that needs
        // it comes much later.
        ExecuteRol().FUpdateExisting = LeerlingRol().Changed();
        // With options already present the user has been here before and goes straight to the
        // courses. Starting again would add one more option.
        if (FInschrijving && FInschrijving->Opties()->Count() > 0) {
            ToonPagina(TRol::rCursussen);
        } else {
            if (LeerlingRol().GetChangedInstelling())
                FCurrentLeerling->Inschrijvingen()->Clear();
            StartNewOptie();
        }
        break;
    case TRol::rKeuze:
        if (FNieuwDecreet) {
            KlasRol().SetInschrijfDatum(InschrijfDatum());
            ToonPagina(TRol::rKlas);
        } else {
            GeefOptie(TRol::rAdmGroep, FOptie);
            ToonPagina(TRol::rAdmGroep);
        }
        break;
    case TRol::rAdmGroep:
        GeefOptie(TRol::rKlas, FOptie);
        KlasRol().SetInschrijfDatum(InschrijfDatum());
        ToonPagina(TRol::rKlas);
        break;
    case TRol::rKlas:
        CursussenRol().SetBeeldToestemming(FInschrijving && (FInschrijving->flags() & cBeeldmateriaal) != 0);
        ToonPagina(TRol::rCursussen);
        break;
    case TRol::rCursussen:
        if (FInschrijving) {
            const bool beeld = (FInschrijving->flags() & cBeeldmateriaal) != 0;
            // The flag is turned over when the page differs from the enrolment, and UpdateFlags is
            // set just then. With flags 0x8001 and consent withdrawn on the page, 0x0001 remains;
            // the other bits are untouched.
            if (CursussenRol().BeeldToestemming() != beeld) {
                FInschrijving->Setflags(beeld ? FInschrijving->flags() & ~cBeeldmateriaal
                                              : FInschrijving->flags() | cBeeldmateriaal);
                FInschrijving->SetUpdateFlags(true);
            }
        }
        // When there is no rental to extend, the rental page is skipped and the fee is computed
        // with a rental amount of zero.
        if (CanVerlengen())
            ToonPagina(TRol::rHuur);
        else
            BerekenInschrijfgeld(Currency());
        break;
    case TRol::rHuur:
        BerekenInschrijfgeld(HuurRol().HuurTotaal());
        break;
    case TRol::rBetalingen:
        BevestigingRol().SetBevestigLeerling(FCurrentLeerling);
        ToonPagina(TRol::rBevestiging);
        break;
    case TRol::rBevestiging:
        ExecuteRol().FPrint = BevestigingRol().PrintInschrijvingsFiche();
        ToonPagina(TRol::rExecute);
        break;
    case TRol::rExecute:
        // After execution the wizard begins again with an empty pupil, and the history window of
        // the previous one is closed first.
        SluitVerleden();
        FCurrentLeerling = nullptr;
        NewLeerling();
        break;
    }
    SyncPageButtons();
    // Asks for the role again, because the switch has changed the page. The details part is active
    // while the courses page is showing.
    if (FNieuwDecreet)
        CursussenRol().SetDetailsInschrijvingFrameActive(HuidigeRol() == TRol::rCursussen);
}

// Moves back. It saves but does not call CheckData, so a page with incomplete input can still be
// left.
void TDKOInschrijfWizardBaseFrame::PreviousPage()
{
    TDKOIWPaginaFrame* pagina = GetCurrentFrame();
    const TRol rol = HuidigeRol();
    pagina->SaveData();
    switch (rol) {
    case TRol::rLeerling:
    case TRol::rExecute:
        break;
    case TRol::rKeuze:
        // Going back from the choice drops the option that was being chosen. The index is taken
        // first, the pages are detached next, and the option is deleted last, so that no page
        // still holds it when it disappears.
        if (FOptie && FInschrijving) {
            const int index = FInschrijving->Opties()->IndexOf(FOptie);
            GeefOptie(TRol::rKeuze, nullptr);
            if (FNieuwDecreet)
                for (const TRol r : {TRol::rKlas, TRol::rCursussen, TRol::rBetalingen})
                    GeefOptie(r, nullptr);
            FOptie = nullptr;
            if (index >= 0)
                FInschrijving->Opties()->Delete(index);
        }
        ToonPagina(TRol::rLeerling);
        LeerlingRol().SetTerugkerend(true);
        break;
    case TRol::rAdmGroep:
        ToonPagina(TRol::rKeuze);
        break;
    case TRol::rKlas:
        ToonPagina(FNieuwDecreet ? TRol::rKeuze : TRol::rAdmGroep);
        break;
    case TRol::rCursussen:
        // From the courses page this button leads to a further option and not to the class page;
        // the class page is reached through SpecialAction.
        StartNewOptie();
        break;
    case TRol::rHuur:
        ToonPagina(TRol::rCursussen);
        break;
    case TRol::rBetalingen:
        ToonPagina(CanVerlengen() ? TRol::rHuur : TRol::rCursussen);
        break;
    case TRol::rBevestiging:
        ToonPagina(FCurrentLeerling->Bedragen()->Count() == 0 ? TRol::rHuur : TRol::rBetalingen);
        break;
    }
    SyncPageButtons();
    if (FNieuwDecreet)
        CursussenRol().SetDetailsInschrijvingFrameActive(HuidigeRol() == TRol::rCursussen);
}

// Runs the extra action of two pages: from the courses back to the class of the chosen option, and
// from the execute page to a new enrolment round for the same pupil. On other pages it saves and
// refreshes.
void TDKOInschrijfWizardBaseFrame::SpecialAction()
{
    TDKOIWPaginaFrame* pagina = GetCurrentFrame();
    const TRol rol = HuidigeRol();
    pagina->SaveData();
    if (rol == TRol::rCursussen) {
        if (!FNieuwDecreet) {
            // A courses page without selection leaves the option as it is.
            if (TDKOOptie* gekozen = CursussenRol().GekozenOptie())
                FOptie = gekozen;
            GeefOptie(TRol::rKlas, FOptie);
        }
        ToonPagina(TRol::rKlas);
    } else if (rol == TRol::rExecute) {
        ClearLoopbanen();
        StartNewOptie();
    }
    SyncPageButtons();
}

void TDKOInschrijfWizardBaseFrame::ResetWizard()
{
    SluitVerleden();
    NewLeerling();
    SyncPageButtons();
}

// Tells whether the rental page has anything to offer. It is not a pure query: it loads the rental
// page to find out. An enrolment in another domain than cMuziek, or a wizard without a rental
// slot, gives false.
bool TDKOInschrijfWizardBaseFrame::CanVerlengen()
{
    if (!FInschrijving || FInschrijving->Domein()->Code() != S(cMuziek))
        return false;
    TDKOIWPaginaFrame* huur = PaginaVan(TRol::rHuur);
    if (!huur)
        return false;
    // SyncPageButtons fills the page that is showing, and the rental page is not showing yet, so
    // pupil and enrolment are set here before LoadData.
    huur->FInschrijving = FInschrijving;
    huur->FCurrentLeerling = FCurrentLeerling;
    huur->LoadData();
    return HuurRol().HeeftTeVerlengen();
}

// Gathers the stored and the new options and the amounts due, lets Dkoiwregels compute the fee
// input, and passes that with the rental amount to the payments page. The queries are closed
// first, so that they run again with the new parameter.
void TDKOInschrijfWizardBaseFrame::BerekenInschrijfgeld(Currency huurgeld)
{
    const QString domeinCode = FInschrijving ? FInschrijving->Domein()->Code() : QString();
    const int domeinID = FInschrijving ? FInschrijving->Domein()->ID() : -1;
    QList<Dkoiwregels::TOptieInvoer> opties;
    CDSOptiesInInuit->Close();
    CDSOptiesInInuit->ParamByName(S("IU_ID"))->SetAsInteger(FInschrijving ? FInschrijving->ID() : -1);
    CDSOptiesInInuit->Open();
    for (CDSOptiesInInuit->First(); !CDSOptiesInInuit->Eof(); CDSOptiesInInuit->Next()) {
        Dkoiwregels::TOptieInvoer invoer;
        invoer.OptieParamID = CDSOptiesInInuit->FieldByName(S("AG_DKOOPTIE_FKP"))->AsInteger();
        invoer.DomeinCode = CDSOptiesInInuit->FieldByName(S("DOMEIN"))->AsString();
        // Tests one bit of the flags: a value of 6 has bit 2 set and gives true, 5 does not and
        // gives false.
        invoer.NietOfficieel = (CDSOptiesInInuit->FieldByName(S("DKV_FLAGS"))->AsInteger() & 2) != 0;
        invoer.Tijdelijk = CDSOptiesInInuit->FieldByName(S("AG_TIJDELIJKPROJECT"))->AsString() == S("+");
        invoer.Financierbaarheid = CDSOptiesInInuit->FieldByName(S("FINANCIERBAARHEID"))->AsString();
        invoer.Nieuw = false;
        opties << invoer;
    }
    if (FInschrijving)
        for (int i = 0; i < FInschrijving->Opties()->Count(); ++i) {
            const TDKOOptie* optie = FInschrijving->Opties()->GetOptie(i);
            // StartNewOptie adds an option before anything has been chosen. One without careers is
            // not a real choice yet and must not count for the fee.
            if (optie->Loopbanen()->Count() == 0)
                continue;
            Dkoiwregels::TOptieInvoer invoer;
            invoer.OptieParamID = optie->OptieParam()->ID();
            // New options carry no domain of their own here and take that of the enrolment, while
            // stored options bring theirs from the query.
            invoer.DomeinCode = domeinCode;
            invoer.NietOfficieel = optie->NietOfficieel();
            invoer.Tijdelijk = optie->TijdelijkProject();
            invoer.Financierbaarheid = optie->Financierbaarheid()->Code();
            invoer.Nieuw = true;
            opties << invoer;
        }
    QList<Dkoiwregels::TTeBetalenRij> rijen;
    CDStebetalen->Close();
    CDStebetalen->ParamByName(S("DIU_ID"))->SetAsInteger(FInschrijving ? FInschrijving->DIU_ID() : -1);
    CDStebetalen->Open();
    for (CDStebetalen->First(); !CDStebetalen->Eof(); CDStebetalen->Next()) {
        TField* bron = CDStebetalen->FieldByName(S("DKT_SOURCE_FK"));
        // A null source becomes -1, which keeps it apart from a row that has source 0.
        rijen << Dkoiwregels::TTeBetalenRij{bron->IsNull() ? -1 : bron->AsInteger(),
                                            CDStebetalen->FieldByName(S("DKT_TYPE"))->AsInteger(),
                                            CDStebetalen->FieldByName(S("DKT_BEDRAG"))->AsCurrency()};
    }
    const Dkoiwregels::TInschrijfgeldInvoer invoer =
        Dkoiwregels::BerekenInschrijfgeld(opties, domeinCode, domeinID, rijen);
    BetalingenRol().SetInschrijfgeld(invoer.AantalExp, invoer.Officieel, huurgeld);
    ToonPagina(TRol::rBetalingen);
}

// --- link data

void TDKOInschrijfWizardBaseFrame::CreateLinkData()
{
    ClearLinkData();
    MDLLLink->FieldDefs().Clear();
    MDLLLink->FieldDefs().Add(S("LL_ID"), TFieldType::ftInteger);
    MDLLLink->FieldDefs().Add(S("SC_ID"), TFieldType::ftInteger);
    MDLLLink->FieldDefs().Add(S("IS_ID"), TFieldType::ftInteger);
    MDLLLink->FieldDefs().Add(S("IU_ID"), TFieldType::ftInteger);
    MDLLLink->FieldDefs().Add(S("LL_NAAM"), TFieldType::ftString, 50);
    MDLLLink->FieldDefs().Add(S("LL_VOORNAAM"), TFieldType::ftString, 50);
    MDLLLink->CreateDataSet();
    if (!FCurrentLeerling)
        return;
    MDLLLink->Append();
    try {
        MDLLLink->FieldByName(S("LL_ID"))->SetAsInteger(FCurrentLeerling->ID());
        MDLLLink->FieldByName(S("LL_NAAM"))->SetAsString(FCurrentLeerling->Naam());
        MDLLLink->FieldByName(S("LL_VOORNAAM"))->SetAsString(FCurrentLeerling->VoorNaam());
        if (FInschrijving) {
            MDLLLink->FieldByName(S("IU_ID"))->SetAsInteger(FInschrijving->ID());
            MDLLLink->FieldByName(S("SC_ID"))->SetAsInteger(FInschrijving->School()->ID());
            MDLLLink->FieldByName(S("IS_ID"))->SetAsInteger(FInschrijving->Instelling()->ID());
        }
        MDLLLink->Post();
    } catch (const std::exception&) {
        // A failure while filling drops the half-filled row and goes no further, leaving the table
        // open without that row.
        MDLLLink->Cancel();
    }
}

void TDKOInschrijfWizardBaseFrame::ClearLinkData()
{
    if (MDLLLink->Active()) {
        MDLLLink->EmptyDataSet();
        MDLLLink->Close();
    }
}

// --- buttons

void TDKOInschrijfWizardBaseFrame::SyncPageButtons()
{
    TDKOIWPaginaFrame* pagina = GetCurrentFrame();
    if (!pagina)
        return;
    pagina->FCurrentLeerling = FCurrentLeerling;
    pagina->FInschrijving = FInschrijving;
    if (ACapaciteit) {
        auto* nd = dynamic_cast<TDKOInschrijvingNDFrame*>(pagina);
        ACapaciteit->setVisible(nd && nd->SetCapaciteitVisible());
    }
    QString tekst;
    pagina->GetPreviousCaption(tekst);
    APrevious->setText(tekst);
    pagina->GetNextCaption(tekst);
    ANext->setText(tekst);
    pagina->GetSpecialCaption(tekst);
    ASpecial->setText(tekst);
    ASpecial->setVisible(pagina->GetSpecialVisible());
    // Loading comes after the pupil and enrolment are set and before UpdateActions, which asks the
    // page whether its buttons may be used.
    pagina->LoadData();
    if (HuidigeRol() == TRol::rExecute)
        CreateLinkData();
    UpdateActions();
}

void TDKOInschrijfWizardBaseFrame::UpdateActions()
{
    TDKOIWPaginaFrame* pagina = GetCurrentFrame();
    const bool next = pagina && pagina->GetNextOK();
    ANext->setEnabled(next);
    const bool standaard = next && pagina->GetNextDefault();
    // Written on a change only, as this runs on every timer tick. BNext itself remembers the last
    // state.
    if (standaard != BNext->isDefault()) {
        if (pagina)
            pagina->SetNextDefault(standaard);
        BNext->setDefault(standaard);
    }
    APrevious->setEnabled(pagina && pagina->GetPreviousOK());
    ASpecial->setEnabled(pagina && pagina->GetSpecialOK());
    const int huidig = PCWizard->currentIndex();
    const bool opExecute = huidig == SlotVan(TRol::rExecute);
    const bool opLeerling = huidig == SlotVan(TRol::rLeerling);
    // Reset is disabled on the execute page, and on the pupil page until a pupil has been
    // identified. On the pages between it is enabled.
    AReset->setEnabled(!opExecute && (!opLeerling || LeerlingRol().Geidentificeerd()));
    // ShowDetails uses FCurrentLeerling without a test, so this condition guards it. It also
    // prevents a second history window while FVerleden is set.
    ADetails->setEnabled(FCurrentLeerling && FCurrentLeerling->ID() != -1 && !FVerleden);
}

// --- history and capacity

void TDKOInschrijfWizardBaseFrame::SluitVerleden()
{
    if (FVerleden)
        FVerleden->close();
    FVerleden = nullptr;
}

void TDKOInschrijfWizardBaseFrame::ShowDetails()
{
    TQumoForm* owner = Scherm(this);
    TQumoForm* form = FormManager().CreateForm(owner, S(cVerledenForm));
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form))
        if (auto* lijst = dynamic_cast<TQumoClientDataSet*>(dbForm->MainDataSet())) {
            // The pupil and the enrolment date are passed as parameters before the window is
            // shown.
            lijst->ParamByName(S("LL_ID"))->SetAsInteger(FCurrentLeerling->ID());
            lijst->ParamByName(S("WerkDatum"))->SetValue(InschrijfDatum());
        }
    FVerleden = form;
    form->show();
    UpdateActions();
}

void TDKOInschrijfWizardBaseFrame::Capaciteit()
{
    // Capacity applies to new-decree pages; on another page nothing happens.
    auto* pagina = dynamic_cast<TDKOInschrijvingNDFrame*>(GetCurrentFrame());
    if (!pagina)
        return;
    QDate datum;
    // Each id starts at -1, and the page fills in its own combination by reference.
    int instelling = -1, domein = -1, optie = -1, graad = -1, studierichting = -1, cursus = -1;
    pagina->GetCapaciteitParams(datum, instelling, domein, optie, graad, studierichting, cursus);
    TQumoForm* form = FormManager().CreateForm(Scherm(this), S(cCapaciteitForm));
    // The count of the page's combination, at once.
    if (auto* telling = dynamic_cast<TDKOAantalLLPerCapaciteitForm*>(form))
        telling->ShowFromWizard(datum, 100, instelling, domein, optie, graad, studierichting, cursus);
    // Blocks until the window is closed, after which the form is deleted here, unlike the history
    // window, which stays open beside the wizard.
    form->ShowModal();
    delete form;
}
