/*
 * Builds the screens for the adult-education units, their groups, the prerequisites and the
 * concordances. The two table screens open the link screens, which read the current row of the
 * screen that opened them as their master. A link screen shows available rows beside chosen rows,
 * and a TRecSelectionManager moves a row across by copying fields into a new row, while
 * OnNewRecord fills in the reference to the master. After each move, scroll or filter change
 * Bijwerken sets the buttons again from the user's rights and the manager's answer. The
 * constructors install handlers that use widgets made further down, so the data sets must stay
 * closed until the constructor is done.
 */
#include "Frmcvoeenheden.h"

#include "Cvoregels.h"
#include "Koppeldeel.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Simplelookupfilter.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QKeySequence>
#include <QStringList>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using Offtabelregels::TRechtenRegel;
using namespace Cvoregels;

namespace {

// A text field of the master's current row; "" without one.
QString MasterTekst(TDataSource* bron, const char* veld)
{
    // A missing source, a closed or empty data set and an unknown field all give the empty text,
    // so the titles can ask for a text without checking first.
    TDataSet* ds = bron ? bron->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    TField* field = ds->FindField(S(veld));
    return field ? field->AsString() : QString();
}

// Keys, references and change stamps are no columns of the lists.
void VerbergTechnisch(TDataSet& dataSet)
{
    // Matched against the end of the field name. "_FKP" needs its own entry because a name such as
    // OE_HOOFDSTRUCTUUR_FKP does not end in "_FK". OE_CODE and OE_NAAM match none of them and stay
    // visible.
    static const char* const einden[] = {"_ID", "_FK", "_FKP", "_VERANDERDDOOR", "_VERANDERDOP", "_RECORDTYPE"};
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        for (const char* einde : einden)
            if (field->FieldName().endsWith(QLatin1String(einde), Qt::CaseInsensitive))
                field->SetVisible(false);
    }
}

} // namespace

// --- the units

TCVOOffEenhedenForm::TCVOOffEenhedenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPOffEenheid", "OE_ID", "OE_CODE", "OE_RECORDTYPE", TRechtenRegel::rrStandaard})
{
    SetCaption(S("Off eenheden"));
    SetTabCaption(S("Off eenheden"));
    // A unit added here starts as the user's own row with zeros in its numbers and no module
    // chosen.
    SetNieuw({{"OE_RECORDTYPE", S("U")}, {"OE_DEFAULTLESTIJDEN", 0}, {"OE_STUDIEPUNTEN", 0}, {"OE_VWOMODULE_FK", 0}});
    FGroepen = CreateClientDataSet(S("DSPSelectOSPAdmGroep"), S("CDSAdmGroepen"));
    FGroepen->SetReadOnly(true);
    // Only the groups of adult education.
    FGroepen->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        // Trimmed first, because the rule asks for exactly three characters and a padded code
        // would fail on its length.
        accept = IsCvoHoofdstructuur(dataSet.FieldByName(S("P_CODE"))->AsString().trimmed());
    };
    FGroepen->SetFiltered(true);
    FModules = CreateClientDataSet(S("DSPSelectVWOModule"), S("CDSModules"));
    FModules->SetReadOnly(true);
    FHoofdstructuren = CodeLijst("HOOF");

    // The fields with an input come first. The columns after them hold the readable codes that
    // belong to the chosen references; the handlers in TabelGeopend keep those codes in step.
    Tekst("OE_CODE", "Code");
    Tekst("OE_NAAM", "Naam");
    Keuze("OE_ADMGROEP_FK", "Adm. groep", FGroepen, "AG_ID", "AG_CODE");
    Code("OE_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur", "HOOF");
    Tekst("OE_DEFAULTLESTIJDEN", "Lestijden");
    Tekst("OE_STUDIEPUNTEN", "Studiepunten");
    Keuze("OE_VWOMODULE_FK", "Module", FModules, "VOM_ID", "VOM_CODE");
    Kolom("OE_ADMGROEP", "Adm. groep code");
    Kolom("OE_HOOFDSTRUCTUUR", "Hoofdstructuur code");
    Kolom("OE_RECORDTYPE", "Type");
    // Both link screens have no menu path of their own in the registration table, so these links
    // are the way to them.
    AddFormLink(S("Voorvereisten"), S("&Voorvereisten"), TEenheidVoorVereistenForm::StaticClassName(), true);
    AddFormLink(S("Concordanties"), S("&Concordanties"), TOffEenheidConcordantieForm::StaticClassName());
}

// Puts the change handlers on the fields of the table, so that choosing a reference also fills the
// texts that depend on it. Without them the grid would keep showing the old codes until the row is
// read again.
void TCVOOffEenhedenForm::TabelGeopend()
{
    TQumoClientDataSet* tabel = CDSTabel();
    // A chosen group brings its main structure and its code along. The lookup set is opened on
    // first need, since the handler may run before the group list was ever shown.
    tabel->FieldByName(S("OE_ADMGROEP_FK"))->OnChange = [this, tabel](TField& field) {
        if (!FGroepen->Active())
            FGroepen->Open();
        // An unknown group leaves the main structure and the group code as they were.
        if (!FGroepen->Locate(S("AG_ID"), field.Value()))
            return;
        tabel->FieldByName(S("OE_HOOFDSTRUCTUUR_FKP"))->SetValue(FGroepen->FieldByName(S("AG_HOOFDSTRUCTUUR_FKP"))->Value());
        tabel->FieldByName(S("OE_ADMGROEP"))->SetAsString(FGroepen->FieldByName(S("AG_CODE"))->AsString());
    };
    // Also serves the group handler above: that one sets just the reference, and the code text is
    // derived here, whichever way the reference changed.
    tabel->FieldByName(S("OE_HOOFDSTRUCTUUR_FKP"))->OnChange = [this, tabel](TField& field) {
        tabel->FieldByName(S("OE_HOOFDSTRUCTUUR"))->SetAsString(CodeVan(FHoofdstructuren, field.Value()));
    };
    tabel->FieldByName(S("OE_VWOMODULE_FK"))->OnChange = [this, tabel](TField& field) {
        if (!FModules->Active())
            FModules->Open();
        // Unlike the group, a module that is not found clears the code, so setting the reference
        // to 0 for no module does not leave the code of the former module behind.
        tabel->FieldByName(S("VOM_CODE"))
            ->SetAsString(FModules->Locate(S("VOM_ID"), field.Value()) ? FModules->FieldByName(S("VOM_CODE"))->AsString()
                                                                        : QString());
    };
}

TEenheidGroepForm::TEenheidGroepForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPEenhedenGroepen", "EG_ID", "EG_CODE", "", TRechtenRegel::rrStandaard})
{
    SetCaption(S("Groepen eenheden"));
    SetTabCaption(S("Groepen eenheden"));
    // The list depends on the parameter SC_ID, which InitDataModule supplies; it is therefore not
    // opened at the start.
    SetOpenBijStart(false);
    SetNieuw({{"EG_SCHOOL_FK", 0}});
    Tekst("EG_CODE", "Code");
    Tekst("EG_OMSCHRIJVING", "Omschrijving");
    Code("EG_TYPE_FKP", "Type", "TPEG");
    AddFormLink(S("Eenheden in groep"), S("&Eenheden in groep"), TEenheidgroepDetailsForm::StaticClassName(), true);
    AddFormLink(S("Voorvereisten"), S("&Voorvereisten"), TEenheidGroepVoorVereistenForm::StaticClassName());
}

void TEenheidGroepForm::InitDataModule()
{
    TOffTabelForm::InitDataModule();
    // Comes after the base class has done its own set-up. The 0 is the same school value that new
    // rows get in EG_SCHOOL_FK, so a group added here belongs to the list that is shown.
    CDSTabel()->RefreshParam(S("SC_ID"), 0);
}

// --- the choice of units and groups

TEenheidSelectieForm::TEenheidSelectieForm(QWidget* parent, const char* provider, const char* id,
                                           const char* masterKey, QList<TPagina> paginas)
    : TQumoDBForm(parent), FMasterKey(masterKey)
{
    // The shared constructor of the group and prerequisite screens: one tab page for each entry of
    // paginas on the left, the chosen rows on the right. FMasterKey keeps a bare pointer, so
    // masterKey must outlive the form; the screens below pass string literals.
    SetGroup(S("Officiële Tabellen"));
    FSelectie = CreateClientDataSet(S(provider), S("CDSSelectie"));
    FSelectie->SetIDField(S(id));
    // Taking a chosen row away asks no question.
    FSelectie->SetConfirmDelete(false);
    // The title depends on the master row, so it is made again at every opening. It is asked for
    // here and not in the constructor, because Titel belongs to the derived class, which does not
    // exist yet while this constructor runs.
    FSelectie->AfterOpen = [this](TDataSet& dataSet) {
        VerbergTechnisch(dataSet);
        FTitel->setText(Titel());
        FTitel->setVisible(!FTitel->text().isEmpty());
        Bijwerken();
    };
    FSelectie->AfterScroll = [this](TDataSet&) { Bijwerken(); };
    TDataSource* selectie = CreateDataSource(FSelectie);
    SetMainDataSource(selectie);
    SetMasterKey(FSelectie, S(masterKey));

    FTabs = Named<QTabWidget>(S("PCBeschikbaar"), this);
    for (int i = 0; i < paginas.size(); ++i) {
        const TPagina& def = paginas.at(i);
        TLijst lijst;
        // The page is described in a local TLijst that is copied into FPaginas at the end of the
        // loop. Handlers that run later must look the page up by its number and not refer to this
        // local.
        lijst.Soort = def.Filter;
        lijst.Lijst = CreateClientDataSet(S(def.Provider), S("CDSLijst%1").arg(i));
        lijst.Lijst->SetReadOnly(true);
        lijst.Lijst->SetIndexFieldNames(S(def.Order));
        lijst.Lijst->AfterScroll = [this](TDataSet&) { Bijwerken(); };
        lijst.Lijst->AfterOpen = [](TDataSet& dataSet) { VerbergTechnisch(dataSet); };
        TDataSource* bron = CreateDataSource(lijst.Lijst);
        // FManagers owns the manager and the TLijst holds a plain pointer to it, which keeps
        // TLijst copyable. The managers live as long as the form.
        auto manager = std::make_unique<TRecSelectionManager>();
        manager->SetListDatasource(bron);
        manager->SetSelectionDatasource(selectie);
        // Besides the key, the code and description are copied, so a row just added shows its
        // texts at once.
        for (const auto& [van, naar] : def.CopyFields)
            manager->AddCopyField(S(van), S(naar));
        lijst.Manager = manager.get();
        FManagers.push_back(std::move(manager));

        auto* pagina = new QWidget(FTabs);
        auto* v = new QVBoxLayout(pagina);
        auto* filterRij = new QHBoxLayout;
        lijst.Filter = Named<QAction>(S("AFilter%1").arg(i), S("&Filter"), this);
        lijst.Filter->setCheckable(true);
        auto* knop = new QToolButton(pagina);
        knop->setDefaultAction(lijst.Filter);
        const auto edit = [this, pagina, filterRij](const QString& naam, const char* label) {
            filterRij->addWidget(new QLabel(S(label), pagina));
            auto* e = Named<QLineEdit>(naam, pagina);
            filterRij->addWidget(e, 1);
            return e;
        };
        // A unit page filters on two texts, a group page on the type alone; the second box is then
        // absent, which the connect loop below allows for.
        if (def.Filter == TFilter::fEenheid) {
            lijst.Eerste = edit(S("EAdmGroep%1").arg(i), "Adm. groep");
            lijst.Tweede = edit(S("EOmschrijving%1").arg(i), "Omschrijving");
        } else {
            lijst.Eerste = edit(S("EType%1").arg(i), "Type");
        }
        filterRij->addWidget(knop);
        v->addLayout(filterRij);
        lijst.Grid = Named<TQumoDBgrid>(S("DBGLijst%1").arg(i), pagina);
        lijst.Grid->SetDataSource(bron);
        lijst.Grid->OnDblClick = Guarded([this] { Toevoegen(); });
        lijst.Grid->installEventFilter(this);
        v->addWidget(lijst.Grid, 1);
        FTabs->addTab(pagina, S(def.Caption));

        const int nummer = i;
        // Looks at the text boxes at the moment a row is tested, so no copy of the filter text has
        // to be kept. It takes effect only while PasFilterToe has filtering switched on.
        lijst.Lijst->OnFilterRecord = [this, nummer](TDataSet& dataSet, bool& accept) {
            const TLijst& l = FPaginas.at(nummer);
            if (l.Soort == TFilter::fEenheid)
                accept = EenheidFilterPast(l.Eerste->text(), l.Tweede->text(),
                                           dataSet.FieldByName(S("AG_CODE"))->AsString(),
                                           dataSet.FieldByName(S("AG_OMSCHRIJVING"))->AsString(),
                                           dataSet.FieldByName(S("OE_NAAM"))->AsString());
            else
                accept = GroepTypePast(l.Eerste->text(), dataSet.FieldByName(S("P_CODE"))->AsString());
        };
        connect(lijst.Filter, &QAction::toggled, this, Guarded([this, nummer] { PasFilterToe(nummer); }));
        for (QLineEdit* e : {lijst.Eerste, lijst.Tweede})
            if (e)
                connect(e, &QLineEdit::textChanged, this, Guarded([this, nummer] { PasFilterToe(nummer); }));
        FPaginas << lijst;
    }
    connect(FTabs, &QTabWidget::currentChanged, this, Guarded([this] { Bijwerken(); }));

    // Supplies the two actions, the title label and the grid of chosen rows. From here on
    // Bijwerken has its buttons and does real work.
    const Koppeldeel::TKoppelDeel koppel =
        Koppeldeel::Maak(this, selectie, [this] { Toevoegen(); }, [this] { Verwijderen(); });
    FToevoegen = koppel.Toevoegen;
    FVerwijderen = koppel.Verwijderen;
    FTitel = koppel.Titel;
    FSelectieGrid = koppel.Selectie;
    FSelectieGrid->installEventFilter(this);
    // The titles carry a mnemonic, as in "V&oorvereisten"; the buddy makes that key move the focus
    // to the chosen rows.
    FTitel->setBuddy(FSelectieGrid);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(FTabs);
    splitter->addWidget(koppel.Deel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter, 1);

    // A new row comes from the page in front, because Toevoegen uses the manager of that same
    // page. The page number therefore tells what kind of row was copied.
    FSelectie->OnNewRecord = [this](TDataSet& dataSet) {
        NieuweRij(dataSet, ActievePagina());
    };
}

TEenheidSelectieForm::~TEenheidSelectieForm() = default;

void TEenheidSelectieForm::InitDataModule()
{
    // Opens the lists of all pages at once, so changing tabs needs no loading.
    for (const TLijst& lijst : std::as_const(FPaginas))
        lijst.Lijst->Open();
    Bijwerken();
}

int TEenheidSelectieForm::ActievePagina() const
{
    // QTabWidget answers -1 when it has no current page; 0 keeps the result usable as an index
    // once there is a page.
    return std::max(0, FTabs->currentIndex());
}

TDataSource* TEenheidSelectieForm::MasterBron() const
{
    TDataSource* master = MasterBrowserSource();
    // Looks for the data source that has the key field, since the screen that opened this one may
    // have more than one. The answer is null without a master.
    return master ? FindDataSourceWithField(master, S(FMasterKey)) : nullptr;
}

int TEenheidSelectieForm::MasterID() const
{
    // The id is read from the parameter of the chosen rows and not from the master's grid, so it
    // matches the rows that were fetched. A missing or null parameter gives -1.
    TParam* param = FSelectie->ParamByName(S(FMasterKey));
    return param && !param->Value().isNull() ? param->Value().toInt() : -1;
}

void TEenheidSelectieForm::Toevoegen()
{
    // The right is checked here too, because a double-click or the Return key arrives without
    // passing the action and its enabled state.
    if (!CanInsert())
        return;
    FPaginas.at(ActievePagina()).Manager->SelectCurrent();
    Bijwerken();
}

void TEenheidSelectieForm::Verwijderen()
{
    if (!CanDelete())
        return;
    FPaginas.at(ActievePagina()).Manager->UnSelectCurrent();
    Bijwerken();
}

// Called when the button is toggled and on every key typed in a filter box. With the button up the
// typed text has no effect and the whole list stays visible.
void TEenheidSelectieForm::PasFilterToe(int pagina)
{
    const TLijst& lijst = FPaginas.at(pagina);
    // Applied again on every change while the button is down.
    lijst.Lijst->SetFiltered(false);
    if (lijst.Filter->isChecked())
        lijst.Lijst->SetFiltered(true);
    Bijwerken();
}

void TEenheidSelectieForm::Bijwerken()
{
    // The scroll and open handlers are installed before the buttons and pages exist; a call in
    // that time must do nothing.
    if (!FToevoegen || FPaginas.isEmpty())
        return;
    const TLijst& lijst = FPaginas.at(ActievePagina());
    // Two conditions together: the user's right on this screen and the manager's view of the
    // current rows. Adding looks at the list of the page in front, so changing tabs has to come
    // through here as well.
    FToevoegen->setEnabled(CanInsert() && lijst.Manager->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(CanDelete() && lijst.Manager->GetAllowUnSelectCurrent());
}

bool TEenheidSelectieForm::eventFilter(QObject* watched, QEvent* event)
{
    // Return does in a grid what a double-click does in a list: in the grid of chosen rows it
    // removes, in the grid of a page it adds.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            // The filter is installed on the page grids and on FSelectieGrid alone, so anything
            // that is not the latter is a list.
            const bool lijst = watched != FSelectieGrid;
            RunUserAction([this, lijst] { lijst ? Toevoegen() : Verwijderen(); });
            // The key is consumed, so the grid does not handle it a second time.
            return true;
        }
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// --- the units of a group

TEenheidgroepDetailsForm::TEenheidgroepDetailsForm(QWidget* parent)
    : TEenheidSelectieForm(parent, "DSPEenhedenGroepenDetails", "EGD_ID", "EG_ID",
                           {{"Beschikbare &eenheden",
                             "DSPSelectEenheid",
                             "OE_CODE;OE_NAAM",
                             TFilter::fEenheid,
                             {{"OE_ID", "EGD_EENHEID_FK"},
                              {"OE_CODE", "EGD_EENHEIDCODE"},
                              {"OE_NAAM", "EGD_EENHEIDNAAM"},
                              {"AG_CODE", "EGD_AGCODE"},
                              {"AG_OMSCHRIJVING", "EGD_AGOMSCHRIJVING"}}}})
{
    SetCaption(S("Eenheid groep details"));
    SetTabCaption(S("Eenheid groep details"));
    // The screen has no rights of its own but follows the groups screen, from which it is opened.
    SetRightsKey(TEenheidGroepForm::StaticClassName());
    // Replaces the handler set by the base constructor, so NieuweRij is not used on this screen.
    // With a single page there is no kind of row to tell apart.
    CDSSelectie()->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("EGD_EENHEIDGROEP_FK"))->SetValue(MasterID());
    };
}

QString TEenheidgroepDetailsForm::Titel()
{
    TDataSource* master = MasterBron();
    // Without a master row both texts are empty and just the dash is left; no error is raised,
    // unlike on the prerequisite screens.
    return S("Een&heden in de groep %1").arg(MasterTekst(master, "EG_CODE") + S(" - ") + MasterTekst(master, "EG_OMSCHRIJVING"));
}

// --- the prerequisites

namespace {

// A required unit and a required group both put their id in EVV_VEREIST_FK. The number alone does
// not tell which table it points to; that follows from the record type set in NieuweRij.
QList<std::pair<const char*, const char*>> EenheidVelden()
{
    return {{"OE_ID", "EVV_VEREIST_FK"},
            {"OE_CODE", "EVV_CODE"},
            {"OE_NAAM", "EVV_OMSCHRIJVING"},
            {"AG_CODE", "EVV_AGCODE"},
            {"AG_OMSCHRIJVING", "EVV_AGOMSCHRIJVING"}};
}

QList<std::pair<const char*, const char*>> GroepVelden()
{
    return {{"EG_ID", "EVV_VEREIST_FK"}, {"EG_CODE", "EVV_CODE"}, {"EG_OMSCHRIJVING", "EVV_OMSCHRIJVING"},
            {"P_CODE", "EVV_TYPE"}};
}

} // namespace

TEenheidVoorVereistenForm::TEenheidVoorVereistenForm(QWidget* parent) : TEenheidVoorVereistenForm(parent, false) {}

TEenheidVoorVereistenForm::TEenheidVoorVereistenForm(QWidget* parent, bool opGroep)
    : TEenheidSelectieForm(parent, opGroep ? "DSPVoorvereistenEenheidGroep" : "DSPVoorvereistenEenheid", "EVV_ID",
                           opGroep ? "EG_ID" : "OE_ID",
                           {{"Beschikbare &eenheden", "DSPSelectEenheid", "OE_CODE;AG_CODE", TFilter::fEenheid,
                             EenheidVelden()},
                            {"Beschikbare &groepen", "DSPSelectEenheidGroep", "P_CODE;EG_CODE", TFilter::fType,
                             GroepVelden()}}),
      FOpGroep(opGroep)
{
    // The initialisers above test the parameter opGroep and not FOpGroep, because the base class
    // is constructed before the member gets its value. The order of the two pages matters as well:
    // NieuweRij takes page 1 to be the groups.
    SetCaption(S("Voorvereisten"));
    SetTabCaption(S("Voorvereisten"));
    // The rights follow the screen that this one was opened from, groups or units.
    SetRightsKey(opGroep ? TEenheidGroepForm::StaticClassName() : TCVOOffEenhedenForm::StaticClassName());
}

// Fills what the copied fields leave open. On the screen of a unit, a row from the first page gets
// "0" and one from the second "1"; on the screen of a group these are "2" and "3". Inserting or
// swapping a page would store the wrong type.
void TEenheidVoorVereistenForm::NieuweRij(TDataSet& dataSet, int pagina)
{
    dataSet.FieldByName(S("EVV_SCHOOL_FK"))->SetValue(0);
    dataSet.FieldByName(S("EVV_VOOR_FK"))->SetValue(MasterID());
    // The comparison with 1 stands for the page of groups.
    dataSet.FieldByName(S("EVV_RECORDTYPE"))->SetAsString(VoorvereisteRecordType(FOpGroep, pagina == 1));
}

QString TEenheidVoorVereistenForm::Titel()
{
    TDataSource* master = MasterBron();
    // The title must name the unit or group, so a missing master is an error here. A master that
    // is present but has an empty code and name still gets a title, with the id in it.
    if (!master) {
        if (FOpGroep)
            Qumoutils::RaiseClientError(S("Kon de omschrijving van de eenheid groep(%d) niet vinden."), {MasterID()});
        Qumoutils::RaiseClientError(S("Kon de omschriving van de eenheid (%d) niet vinden."), {MasterID()});
    }
    return VoorvereisteTitel(FOpGroep, MasterTekst(master, FOpGroep ? "EG_CODE" : "OE_CODE"),
                             MasterTekst(master, FOpGroep ? "EG_OMSCHRIJVING" : "OE_NAAM"), MasterID());
}

TEenheidGroepVoorVereistenForm::TEenheidGroepVoorVereistenForm(QWidget* parent)
    : TEenheidVoorVereistenForm(parent, true)
{
}

// --- the concordances

TConcordantieForm::TConcordantieForm(QWidget* parent, TDef def)
    : TQumoDBForm(parent), FDef(std::move(def)), FManager(std::make_unique<TRecSelectionManager>())
{
    // The shared constructor of both concordance screens, driven by the definition. That was moved
    // into FDef, so the code below reads FDef and no longer the parameter.
    SetGroup(S("Officiële Tabellen"));
    FConcordantie = CreateClientDataSet(S(FDef.Provider), S("CDSConcordantie"));
    FConcordantie->SetIDField(S(FDef.ID));
    FConcordantie->SetConfirmDelete(false);
    // The first name in Params is the one that supplies the source of a new row, so the order of
    // that list matters.
    FConcordantie->OnNewRecord = [this](TDataSet& dataSet) {
        TParam* master = FConcordantie->ParamByName(S(FDef.Params.first()));
        dataSet.FieldByName(S(FDef.SourceVeld))->SetValue(master ? master->Value() : QVariant());
    };
    // Uses the two labels that are made further down, which is one reason the set may not be
    // opened inside the constructor.
    FConcordantie->AfterOpen = [this](TDataSet& dataSet) {
        VerbergTechnisch(dataSet);
        TDataSource* master = MasterBrowserSource();
        TDataSource* bron = master ? FindDataSourceWithField(master, S(FDef.MasterKey)) : nullptr;
        FCode->setText(MasterTekst(bron, FDef.LijstCode));
        FNaam->setText(MasterTekst(bron, FDef.LijstNaam));
        Bijwerken();
    };
    FConcordantie->AfterScroll = [this](TDataSet&) { Bijwerken(); };
    TDataSource* concordantie = CreateDataSource(FConcordantie);
    SetMainDataSource(concordantie);
    // The master's id goes to every parameter that names it.
    QStringList sleutels;
    // For the units this gives "OE1_ID=OE_ID;OE2_ID=OE_ID", so one master id fills both
    // parameters; for the modules it gives "VOM_ID=VOM_ID".
    for (const char* param : std::as_const(FDef.Params))
        sleutels << S(param) + QLatin1Char('=') + S(FDef.MasterKey);
    SetMasterKey(FConcordantie, sleutels.join(QLatin1Char(';')));

    FLijst = CreateClientDataSet(S(FDef.LijstProvider), S("CDSLijst"));
    FLijst->SetReadOnly(true);
    FLijst->AfterScroll = [this](TDataSet&) { Bijwerken(); };
    FLijst->AfterOpen = [](TDataSet& dataSet) { VerbergTechnisch(dataSet); };
    TDataSource* lijst = CreateDataSource(FLijst);
    FManager->SetListDatasource(lijst);
    FManager->SetSelectionDatasource(concordantie);
    // The id of the list row becomes the target, while the code and name keep their field name.
    // The set of the concordance must therefore have columns with the same names as the list.
    FManager->AddCopyField(S(FDef.LijstID), S(FDef.TargetVeld));
    FManager->AddCopyField(S(FDef.LijstCode), S(FDef.LijstCode));
    FManager->AddCopyField(S(FDef.LijstNaam), S(FDef.LijstNaam));
    FManager->SetUniqueListKey(S(FDef.LijstID));

    auto* kop = new QHBoxLayout;
    FCode = Named<QLabel>(S("LCode"), this);
    FNaam = Named<QLabel>(S("LNaam"), this);
    kop->addWidget(FCode);
    kop->addWidget(FNaam, 1);

    auto* links = new QWidget(this);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    FZoeken = Named<TSimpleLookupFilterFrame>(S("FRZoeken"), links);
    FZoeken->SetDataSet(FLijst);
    FZoeken->SetLocateFieldName(S(FDef.LijstNaam));
    FZoeken->SetSearchFieldNames({S(FDef.LijstCode)});
    lv->addWidget(FZoeken);
    auto* lijstGrid = Named<TQumoDBgrid>(S("DBGLijst"), links);
    lijstGrid->SetDataSource(lijst);
    // A double-click does not go through the action, so it asks whether the action is enabled;
    // that state already includes the rights.
    lijstGrid->OnDblClick = Guarded([this] {
        if (FToevoegen->isEnabled())
            FManager->SelectCurrent();
        Bijwerken();
    });
    lv->addWidget(lijstGrid, 1);

    auto* midden = new QToolBar(this);
    midden->setOrientation(Qt::Vertical);
    // Makes one button with its shortcut. The work is captured by value, because the connection
    // outlives this constructor, and Bijwerken follows it each time since a move changes what is
    // allowed next.
    const auto actie = [this, midden](const char* naam, const char* tekst, const QString& hint, QKeySequence toets,
                                      std::function<void()> doe) {
        QAction* a = midden->addAction(S(tekst));
        a->setObjectName(S(naam));
        a->setToolTip(hint);
        a->setShortcut(toets);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, Guarded([this, doe] {
                    doe();
                    Bijwerken();
                }));
        // The shortcut works within the widgets that own the action. Adding it to the form as well
        // makes it work from both grids, and not just with the focus in the toolbar.
        addAction(a);
        return a;
    };
    // The four hints are taken by position: add, remove, add all, remove all. A definition must
    // list them in that order.
    FToevoegen = actie("AToevoegen", ">", S(FDef.Hints[0]),
                       QKeySequence(Qt::CTRL | Qt::Key_A), [this] { FManager->SelectCurrent(); });
    FVerwijderen = actie("AVerwijderen", "<", S(FDef.Hints[1]),
                         QKeySequence(Qt::CTRL | Qt::Key_D), [this] { FManager->UnSelectCurrent(); });
    FAllesToevoegen = actie("AAllesToevoegen", ">>", S(FDef.Hints[2]),
                            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A), [this] { FManager->SelectAll(); });
    FAllesVerwijderen = actie("AAllesVerwijderen", "<<", S(FDef.Hints[3]),
                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), [this] { FManager->UnSelectAll(); });

    auto* concordantieGrid = Named<TQumoDBgrid>(S("DBGConcordantie"), this);
    concordantieGrid->SetDataSource(concordantie);
    // The counterpart of the double-click in the list: here it takes the row out again.
    concordantieGrid->OnDblClick = Guarded([this] {
        if (FVerwijderen->isEnabled())
            FManager->UnSelectCurrent();
        Bijwerken();
    });

    auto* splitter = new QSplitter(this);
    splitter->addWidget(links);
    auto* rechts = new QWidget(splitter);
    auto* h = new QHBoxLayout(rechts);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(midden);
    h->addWidget(concordantieGrid, 1);
    splitter->addWidget(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kop);
    layout->addWidget(splitter, 1);
}

TConcordantieForm::~TConcordantieForm() = default;

void TConcordantieForm::InitDataModule()
{
    // Opens the list of available rows; the labels above it are filled when the concordance itself
    // opens.
    FLijst->Open();
    Bijwerken();
}

void TConcordantieForm::Bijwerken()
{
    // FAllesVerwijderen is the last of the four actions to be made, so once it is there the other
    // three are too. An action made after it would need its own check.
    if (!FAllesVerwijderen)
        return;
    FToevoegen->setEnabled(CanInsert() && FManager->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(CanDelete() && FManager->GetAllowUnSelectCurrent());
    FAllesToevoegen->setEnabled(CanInsert() && FManager->GetAllowSelectAll());
    FAllesVerwijderen->setEnabled(CanDelete() && FManager->GetAllowUnSelectAll());
}

TOffEenheidConcordantieForm::TOffEenheidConcordantieForm(QWidget* parent)
    : TConcordantieForm(parent, {"DSPOffEenHeidConcordantie", "OEC_ID", "OE_ID", {"OE1_ID", "OE2_ID"},
                                 "OEC_SOURCE_FK", "OEC_TARGET_FK", "DSPSelectEenheid", "OE_ID", "OE_CODE", "OE_NAAM",
                                 {"Voeg geseleceerde eenheid toe aan concordantielijst",
                                  "Verwijder geselecteerde eenheid uit concordantielijst",
                                  "Voeg alle eenheden toe aan concordantielijst",
                                  "Verwijder alle eenheden uit concordantielijst"}})
{
    SetCaption(S("Concordantie off. eenheden"));
    SetTabCaption(S("Concordantie off. eenheden"));
    // The rights are those of the units screen, which holds the link to this one.
    SetRightsKey(TCVOOffEenhedenForm::StaticClassName());
    AddReportDef(S("Concordanties"), S("Oconcordanties.arf"), true);
}

TVWOModuleConcordantieForm::TVWOModuleConcordantieForm(QWidget* parent)
    : TConcordantieForm(parent, {"DSPVWOModuleConcordantie", "VMC_ID", "VOM_ID", {"VOM_ID"}, "VMC_SOURCE_FK",
                                 "VMC_TARGET_FK", "DSPSelectVWOModule", "VOM_ID", "VOM_CODE", "VOM_OMSCHRIJVING",
                                 {"Voeg geselecteerde module toe aan concordantielijst",
                                  "Verwijder geselecteerde module uit concordantielijst",
                                  "Voeg alle modules toe aan concordantielijst",
                                  "Verwijder alle modules uit concordantielijst"}})
{
    SetCaption(S("Concordantie VWO Modules"));
    SetTabCaption(S("Concordantie VWO Modules"));
    // The name is written out as text here, so it has to be changed by hand if that class is ever
    // renamed; the compiler does not notice a difference.
    SetRightsKey(S("TVWOModulesForm"));
}
