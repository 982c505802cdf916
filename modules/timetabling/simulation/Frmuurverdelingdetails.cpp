/*
 * Builds the hour view of a timetable simulation: a grid of lines without the teacher columns, an
 * editor for the current line, filters, imports and statistics. The constructor makes the filters
 * first, then the screen parts, then the columns. Edits run from a control's change handler
 * through a check on co-teaching to Wijzig, which hands over the line to write; ToonDetail goes
 * the other way and fills the controls with FUserIsChanging off. Copying and splitting create
 * lines through AddNewDetail, while merging removes one through DeleteDetail. The imports save
 * first, run a job on the stored simulation and then reopen it.
 */
#include "Frmuurverdelingdetails.h"

#include "Schermdelen.h"
#include "Dlglesverdelingimportvakken.h"
#include "Dlglijnsplitvolume.h"
#include "Frmlesverdelingmergelijnen.h"
#include "Frmselectlesverdeling.h"
#include "comn/Idlist.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "widgets/Formmanager.h"
#include "widgets/Dmqumo.h"
#include "widgets/Searchcontrol.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "model/Dmlesverdelingsimulatie.h"
#include "model/Lesverdeling.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <vector>

#include <functional>
#include <tuple>

namespace {

// Shared by DeleteDetail and CheckCoLesuur, so that deleting and editing a co-teaching line are
// refused with the same words.
constexpr auto cCoLesuur = "Deze lijn is onderdeel van een co lesuur en kan alleen in de lesverdeling gewijzigd worden";

// The hour view's columns: the lines' catalogue without the staff member,
// the titular, co-teaching, extra and plage hours and the administrative
// state, which this view leaves as they are stored.
const std::vector<TKolomDef>& UurCatalogus()
{
    // Built once, at the first call, and then handed out by reference; the columns keep the order
    // of LijnCatalogus.
    static const std::vector<TKolomDef> catalogus = [] {
        // The match is on the exact caption. A column whose caption is changed in LijnCatalogus
        // but not here is no longer left out and turns up in this view.
        static const QStringList zonder{S("Personeelslid"),
                                        S("Personeelslid omschrijving"),
                                        S("Niet getelde uren"),
                                        S("Plage uren"),
                                        S("Titularis"),
                                        S("Titularis omschrijving"),
                                        S("Co-les"),
                                        S("Co-opdracht titularis"),
                                        S("Co-opdracht leerkracht"),
                                        S("ATO"),
                                        S("Administratieve toestand omschrijving")};
        std::vector<TKolomDef> kolommen;
        for (const TKolomDef& kolom : LijnCatalogus())
            if (!zonder.contains(QLatin1String(kolom.Caption)))
                kolommen.push_back(kolom);
        return kolommen;
    }();
    return catalogus;
}

} // namespace

namespace Frmuurverdelingdetails {

// The starting columns, each written as caption, comma, number. Both the constructor and
// DoRestoreQumoFormSettings use this list, so a form without stored settings gets the same columns
// as a new one. The default sort on "Ing.vak" is written out in both of those places and has to be
// changed in both.
QStringList DefaultKolommen()
{
    return {S("Instelling omschrijving,150"), S("Vestigingsplaats,120"), S("Teller,60"), S("Noemer,60"),
            S("Ingericht vak omschrijving,120"), S("Leerjaar,50"), S("Graad,50"), S("Rubricering,50"),
            S("Groep type,60"), S("Groep omschrijving,120"), S("Ond.vorm,70"), S("Soort uur,60"),
            S("Opmerking,120")};
}

} // namespace Frmuurverdelingdetails

// ---------------------------------------------------------------------------

TUurverdelingSimulatieForm::TUurverdelingSimulatieForm(QWidget* parent) : TLesverdelingSimulatieBasisForm(parent, false)
{
    SetCaption(S("Pers Uurverdeling simulatie"));
    SetTabCaption(S("Uurverdeling simulatie"));
    FNieuweLijnTotAndereRij = true;
    BewaakLijnen(false);
    // An encrypted simulation, as Versleuteld tells it, can't be edited. The line operations and
    // the group dialog test the same condition for themselves.
    OnCanEdit = [this](TQumoDBForm&) { return !Versleuteld(); };

    AddReportDef(S("Algemeen lessenrooster"), S("LV_AlgLessenRooster.arf"));
    AddReportDef(S("Overzicht uren per soort"), S("LV_OLKN.arf"));
    AddReportDef(S("Lesverdeling alle klassen"), S("LV_Klas.arf"));

    MaakCatalogus(UurCatalogus());
    // The filters have to exist before the filter panel is built: MaakFilterPaneel passes their
    // raw pointers to the look-ups, and a pointer taken earlier would be null.
    MaakFilters();
    MaakSchermdelen();
    BouwKolommen(Frmuurverdelingdetails::DefaultKolommen(), {S("Ing.vak")});
    UpdateActions();
}

TUurverdelingSimulatieForm::~TUurverdelingSimulatieForm() = default;

// Creates the filter objects, which the form owns; the look-ups in the panel get plain pointers to
// them. The class filter has a type of its own, because it is set by id through SetIDWaarde
// instead of being bound to its look-up.
void TUurverdelingSimulatieForm::MaakFilters()
{
    FFilterInstelling = std::make_unique<TLVFilterReference>(S("Instelling"), S("Instelling"), 10);
    FFilterVestigingsplaats = std::make_unique<TLVFilterReference>(S("Vestigingsplaats"), S("Vestigingsplaats"), 10);
    FFilterGraad = std::make_unique<TLVFilterReference>(S("Graad"), S("Graad"), 10);
    FFilterJaar = std::make_unique<TLVFilterReference>(S("Jaar"), S("Leerjaar"), 10);
    FFilterOndVorm = std::make_unique<TLVFilterReference>(S("Ond.vorm"), S("Onderwijsvorm"), 10);
    FFilterKlas = std::make_unique<TLVFilterKlas>(S("Klas"), S("Klas"), 10);
    FFilterIngVak = std::make_unique<TLVFilterReference>(S("Ing vak"), S("IngVak"), 10);
    FFilterOffVak = std::make_unique<TLVFilterReference>(S("Off vak"), S("OffVak"), 10);
}

void TUurverdelingSimulatieForm::MaakSchermdelen()
{
    // The callback fills the tool bar that MaakSchermBasis hands it. The actions are kept in
    // members so that their state can be changed later; saving calls UpdateActions because what is
    // allowed may differ once the simulation is stored.
    MaakSchermBasis(S("TBUurverdeling"), S("PCLesVerdeling"), [this](QToolBar* tools) {
        ABewaren = WerkbalkActie(tools, "BBewaren", "Sim&ulatie bewaren", Basescreens::AdminIcon(abmSave), [this] {
            SaveSimulatie();
            UpdateActions();
        });
        AFilter = WerkbalkActie(tools, "BFilterTonen", "&Filters", Basescreens::AdminIcon(ABMFILTER),
                                [this] { PTop->setVisible(!PTop->isVisible()); });
        AFilterLeegmaken = WerkbalkActie(tools, "BFilterLeegmaken", "Filters &leegmaken",
                                         Basescreens::AdminIcon(abmClearFilter), [this] { FilterLeegmaken(); });
    });

    auto* extra = Named<QWidget>(S("TSExtra"), PCLesverdeling);
    auto* extraLayout = new QVBoxLayout(extra);
    auto* importeren = Named<QGroupBox>(S("GBImporteren"), S("Importeren"), extra);
    auto* importLayout = new QVBoxLayout(importeren);
    // One row for each import button: object name, caption, icon and the method it starts. A new
    // import needs a row here; the loop below makes, connects and registers the button.
    const std::tuple<const char*, const char*, TAdminBitmapType, std::function<void()>> imports[] = {
        {"SBImportOpdrachten", "&Uit vakken...", abmImport, [this] { CopyFromVakken(); }},
        {"SBCopy", "Uit andere &lesverdeling...", abmCopy, [this] { CopyLesVerdeling(); }}};
    for (const auto& [naam, caption, glyph, actie] : imports) {
        auto* knop = Named<QPushButton>(S(naam), Basescreens::AdminIcon(glyph), S(caption), importeren);
        connect(knop, &QPushButton::clicked, this, Guarded(actie));
        importLayout->addWidget(knop, 0, Qt::AlignLeft);
        FImportKnoppen << knop;
    }
    extraLayout->addWidget(importeren);
    auto* configuratie = new QGroupBox(S("Simulatie tabblad configuratie"), extra);
    auto* configuratieLayout = new QVBoxLayout(configuratie);
    auto* kolommen = Schermdelen::Knop(configuratie, S("&Kolommen verbergen..."), "BKolommenVerbergen",
                                       [this] { KiesKolommen(); });
    configuratieLayout->addWidget(kolommen, 0, Qt::AlignLeft);
    extraLayout->addWidget(configuratie);
    extraLayout->addStretch(1);
    PCLesverdeling->addTab(extra, S("Extra"));
}

void TUurverdelingSimulatieForm::MaakFilterPaneel(QWidget* parent)
{
    auto* form = new QFormLayout(parent);
    // Makes one look-up, gives it a row in the form and adds it to FFilterEdits. That last step
    // matters: LeegFilterEdits walks this list, so a look-up made outside this helper would keep
    // its choice when the filters are cleared.
    const auto lookup = [this, parent, form](const char* naam, const char* caption, TQumoClientDataSet* data,
                                             const char* id, const char* display, TLVFilterReference* filter) {
        TQumoLookupEdit* edit = FilterLookup(parent, naam, data, id, display, filter);
        form->addRow(S(caption), edit);
        FFilterEdits << edit;
        return edit;
    };
    lookup("LEinstelling", "&Instelling", FDM->CDSSelectInstelling(), "IS_ID", "IS_CODE", FFilterInstelling.get());
    lookup("LEVestigingsplaats", "V&estigingsplaats", FDM->CDSSelectVestigingsPlaats(), "VP_ID", "VP_CODE",
           FFilterVestigingsplaats.get());
    lookup("LEGraad", "&Graad", FDM->CDSSelectGraad(), "P_ID", "P_CODE", FFilterGraad.get());
    lookup("LEJaar", "&Jaar", FDM->CDSSelectLeerjaar(), "P_ID", "P_CODE", FFilterJaar.get());
    lookup("LEOnderwijsvorm", "&Onderwijsvorm", FDM->CDSSelectOnderwijsvorm(), "P_ID", "P_CODE",
           FFilterOndVorm.get());
    // No filter is passed for the class, so its handler is written out here: it stores the id in
    // the class filter, switches that filter on or off and filters again. An id of 0 or more
    // switches it on; with -1, no choice, it goes off and the lines of all classes can pass.
    TQumoLookupEdit* klas = lookup("LEKlas", "&Klas", FDM->CDSSelectKlas(), "KL_ID", "KL_CODE", nullptr);
    klas->OnChange = [this, klas] {
        const int id = int(klas->GetLookupID());
        FFilterKlas->SetIDWaarde(id);
        FilterAan(FFilterKlas.get(), id >= 0);
        Refilter();
    };
    lookup("LEIngVak", "Ing Va&k", FDM->CDSSelectVak(), "IV_ID", "IV_CODE", FFilterIngVak.get());
    lookup("LEOffVak", "O&ff. Vak", FDM->CDSSelectOffVak(), "OV_ID", "OV_CODE", FFilterOffVak.get());
}

void TUurverdelingSimulatieForm::LeegFilterEdits()
{
    // The as_const keeps the loop from detaching, and so copying, the shared Qt list.
    for (TQumoLookupEdit* edit : std::as_const(FFilterEdits))
        WisFilterKeuze(edit);
}

// --- lines -----------------------------------------------------------------

TLesVerdelingDetail* TUurverdelingSimulatieForm::AddNewDetail(bool selecteren, const TLesVerdelingDetail* bron)
{
    // Without a source the line keeps what AddDetail gave it. With one, the hours, period, remark,
    // references and group are copied field by field; the co-assignment link is not among them, so
    // this method does not tie the copy to another teacher's line.
    TLesVerdelingDetail* line = AddDetail();
    if (bron) {
        line->SetUrenNoemer(bron->UrenNoemer());
        line->SetUrenTeller(bron->UrenTeller());
        line->SetVanUur(bron->VanUur());
        line->SetTotUur(bron->TotUur());
        line->SetVanDatum(bron->VanDatum());
        line->SetTotDatum(bron->TotDatum());
        line->SetLesdag(bron->Lesdag());
        line->SetOpmerking(bron->Opmerking());
        // A list of getters that return the line's reference objects; each is filled from the same
        // getter of the source. The staff member, titular and administrative state are included
        // although this view has no columns for them, so a copy doesn't lose them. A reference
        // added to the line class later is copied only if it is added here too.
        for (auto ref : {&TLesVerdelingDetail::Onderwijsvorm, &TLesVerdelingDetail::Instelling,
                         &TLesVerdelingDetail::Leerjaar, &TLesVerdelingDetail::Lokaal, &TLesVerdelingDetail::LLLesuur,
                         &TLesVerdelingDetail::Graad, &TLesVerdelingDetail::AdmToestand,
                         &TLesVerdelingDetail::Titularis, &TLesVerdelingDetail::PersoneelsLid,
                         &TLesVerdelingDetail::OffVak, &TLesVerdelingDetail::IngVak,
                         &TLesVerdelingDetail::Vestigingsplaats, &TLesVerdelingDetail::Rubricering})
            (line->*ref)()->AssignRef((bron->*ref)());
        line->SetGroepID(bron->GroepID());
        line->SetGroepType(bron->GroepType());
        line->SetGroepOmschrijving(bron->GroepOmschrijving());
    }
    // Sorting comes before selecting, so the selection is made on the row where the line ends up.
    // With selecteren false the list isn't sorted here and the current line stays as it was, which
    // is then the one ToonDetail shows.
    if (selecteren) {
        DoSortDetails();
        SelectDetail(line);
    }
    ToonDetail();
    GDetails->InvalidateGrid();
    return line;
}

void TUurverdelingSimulatieForm::DeleteDetail(TLesVerdelingDetail* line)
{
    // A null line is ignored. The co-teaching test precedes the deletion in the base class, so a
    // refused line is still in the list when the error is raised.
    if (!line)
        return;
    // A co-assignment line and its main line belong to the teacher view.
    bool coLesuur = line->CoOpdracht() != nullptr;
    // The link is stored on one side only, so the main line is found by looking for a line that
    // points to it. If B has A as its co-assignment, B is caught by the test above and A by this
    // loop.
    for (int i = 0; i < FAlleDetails->Count() && !coLesuur; ++i)
        coLesuur = FAlleDetails->Details(i)->CoOpdracht() == line;
    if (coLesuur)
        Qumoutils::RaiseClientError(S(cCoLesuur));
    TLesverdelingBasisForm::DeleteDetail(line);
}

void TUurverdelingSimulatieForm::VoorDelete()
{
    // Takes the selected lines or, with nothing selected, the current one. The list is a copy of
    // FSelection, so the loop below isn't disturbed if deleting a line changes the selection.
    // CurrentDetail can be null, which gives a list of one null pointer; hence the test on the
    // first element as well as on an empty list.
    const QList<TLesVerdelingDetail*> lijnen =
        FSelection.isEmpty() ? QList<TLesVerdelingDetail*>{CurrentDetail()} : FSelection;
    if (lijnen.isEmpty() || !lijnen.first())
        return;
    // The question is put only when the user's settings ask for confirmation; otherwise the lines
    // are deleted at once. Any answer but yes leaves everything as it was.
    if (Qumoclientdataset::ConfirmDeletion()) {
        const QString vraag =
            FSelection.isEmpty() ? S("Wilt u dit record verwijderen ?") : S("Wilt u de geselecteerde records verwijderen ?");
        if (Qumodlg::MessageDlg(vraag, mtConfirmation, {mbYes, mbNo}) != mrYes)
            return;
    }
    for (TLesVerdelingDetail* line : lijnen)
        DeleteDetail(line);
}

// --- settings --------------------------------------------------------------

void TUurverdelingSimulatieForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    QStringList kolommen;
    QStringList sortering;
    LeesKolomInstellingen(ini, section, Frmuurverdelingdetails::DefaultKolommen(), QStringList{S("Ing.vak")},
                          kolommen, sortering);
    // The two settings fall back differently when nothing is stored: AutoSave keeps its present
    // value, while the groups without institution go back to false.
    FAutoSave = ini.ReadBool(prefs, S("AutoSave"), FAutoSave);
    LLgroepenZonderIS = ini.ReadBool(prefs, S("ZonderInstelling"), false);
    BouwKolommen(kolommen, sortering);
    // Settings can be restored before a simulation is open. Sorting and repainting are needed only
    // when lines are already loaded, because the new columns may bring another sort order with
    // them.
    if (CDSLesVerdeling->Active()) {
        DoSortDetails();
        GDetails->InvalidateGrid();
    }
}

void TUurverdelingSimulatieForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString prefs = section + S(".Prefs");
    ini.WriteBool(prefs, S("AutoSave"), FAutoSave);
    ini.WriteBool(prefs, S("ZonderInstelling"), LLgroepenZonderIS);
    SchrijfKolomInstellingen(ini, section);
}

// --- printing --------------------------------------------------------------

void TUurverdelingSimulatieForm::DoOnGetPrintParams(QStringList& params)
{
    ZetParam(params, S("LT_ID"), QString::number(FDM->LTID()));
    // The report gets -1 for the staff member when there is no current line or when that line has
    // none. An id of 0 counts as none too: 0 becomes -1, 25 stays 25.
    QString psID = S("-1");
    if (TLesVerdelingDetail* line = CurrentDetail())
        psID = QString::number(line->PersoneelsLid()->ID() > 0 ? line->PersoneelsLid()->ID() : -1);
    ZetParam(params, S("PS_ID"), psID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the line editor ---------------------------------------------------------

void TUurverdelingSimulatieForm::MaakEditor(QWidget* page)
{
    auto* layout = new QGridLayout(page);
    // The look-ups made here aren't connected yet. Their handlers are set at the end of this
    // method, after the controls and the layout exist.
    const auto lookup = [page](const char* naam, TQumoClientDataSet* data, const char* id,
                               const char* display) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), page);
        edit->SetLookupDataSet(data, S(id), S(display));
        return edit;
    };
    const auto label = [page](const char* caption, QWidget* buddy, bool vet = false) {
        auto* l = new QLabel(S(caption), page);
        l->setBuddy(buddy);
        if (vet) {
            QFont font = l->font();
            font.setBold(true);
            l->setFont(font);
        }
        return l;
    };
    const auto tekst = [page](const char* naam) {
        auto* edit = Named<QLineEdit>(S(naam), page);
        return edit;
    };
    EInstelling = lookup("EInstelling", FDM->CDSSelectInstelling(), "IS_ID", "IS_CODE");
    EVestigingsplaats = lookup("EVestigingsplaats", FDM->CDSSelectVestigingsPlaats(), "VP_ID", "VP_CODE");
    EAANTALUREN = tekst("EAANTALUREN");
    EVOLLEDIGEUREN = tekst("EVOLLEDIGEUREN");
    ESOORTUUR = lookup("ESOORTUUR", FDM->CDSSelectSoortUur(), "P_ID", "P_CODE");
    EVAK = new TDBSearchControl(page);
    EVAK->setObjectName(S("EVAK"));
    // The subject control searches through a data source on CDSLookupVak instead of using a
    // selection list like the other look-ups. Its id is the taught subject, IV_ID; the official
    // subject and the rubricering are shown beside it as plain labels.
    EVAK->SetDataSource(CreateDataSource(FDM->CDSLookupVak()), S("IV_ID"), S("Code"));
    // The subject screen comes with the official tables; until it is there
    // the control offers its own search.
    EVAK->SetLookupFicheName(S("TOffVakkenForm"));
    EVAK->SetDialogTitle(S("Selecteer een vak"));
    ALSCVAK = new QLabel(page);
    ALSCVAK->setObjectName(S("ALSCVAK"));
    LRubricering = new QLabel(page);
    LRubricering->setObjectName(S("LRubricering"));
    EGRAAD = lookup("EGRAAD", FDM->CDSSelectGraad(), "P_ID", "P_CODE");
    ELEERJAAR = lookup("ELEERJAAR", FDM->CDSSelectLeerjaar(), "P_ID", "P_CODE");
    EONDERWIJSVORM = lookup("EONDERWIJSVORM", FDM->CDSSelectOnderwijsvorm(), "P_ID", "P_CODE");
    EKlasGroep = tekst("EKlasGroep");
    // Read-only because the text is the description of a group and not free input; it changes
    // through the dialog behind SBKlas, which sets the group on the line as well.
    EKlasGroep->setReadOnly(true);
    SBKlas = new QPushButton(S("..."), page);
    SBKlas->setObjectName(S("SBKlas"));
    SBKlas->setMaximumWidth(30);

    layout->addWidget(label("I&nstelling", EInstelling, true), 0, 0);
    layout->addWidget(EInstelling, 0, 1);
    layout->addWidget(label("Vestigingsplaats", EVestigingsplaats), 0, 2);
    layout->addWidget(EVestigingsplaats, 0, 3);
    layout->addWidget(label("U&ren", EAANTALUREN, true), 1, 0);
    auto* uren = new QHBoxLayout;
    uren->addWidget(EAANTALUREN);
    uren->addWidget(label("/", EVOLLEDIGEUREN));
    uren->addWidget(EVOLLEDIGEUREN);
    layout->addLayout(uren, 1, 1);
    layout->addWidget(label("Soort &uur", ESOORTUUR), 1, 2);
    layout->addWidget(ESOORTUUR, 1, 3);
    layout->addWidget(label("Va&k", EVAK, true), 2, 0);
    layout->addWidget(EVAK, 2, 1);
    layout->addWidget(ALSCVAK, 2, 2);
    layout->addWidget(LRubricering, 2, 3);
    layout->addWidget(label("gr", EGRAAD), 3, 0);
    layout->addWidget(EGRAAD, 3, 1);
    layout->addWidget(label("lj", ELEERJAAR), 3, 2);
    layout->addWidget(ELEERJAAR, 3, 3);
    layout->addWidget(label("Onderwijsvorm", EONDERWIJSVORM), 4, 0);
    layout->addWidget(EONDERWIJSVORM, 4, 1);
    layout->addWidget(label("Groep LL", EKlasGroep), 4, 2);
    auto* groep = new QHBoxLayout;
    groep->addWidget(EKlasGroep, 1);
    groep->addWidget(SBKlas);
    layout->addLayout(groep, 4, 3);
    // The controls fill rows 0 to 4 and columns 0 to 3. The empty row 5 and column 4 take up the
    // spare room, so the fields stay together at the top left when the page grows.
    layout->setRowStretch(5, 1);
    layout->setColumnStretch(4, 1);

    EInstelling->OnChange = [this] { InstellingGewijzigd(); };
    // The property is passed by name and looked up on the line when the user changes the value, so
    // the text has to be a name that Lesverdeling::LineProperty accepts. These four look-ups share
    // the P_ columns; institution and location have column names of their own and are connected
    // separately.
    const auto refEdit = [this](TQumoLookupEdit* edit, const char* property) {
        edit->OnChange = [=, this] { SaveRefLookupEdit(S(property), edit, "P_ID", "P_CODE", "P_OMSCHRIJVING"); };
    };
    EVestigingsplaats->OnChange = [this] {
        SaveRefLookupEdit(S("Vestigingsplaats"), EVestigingsplaats, "VP_ID", "VP_CODE", "VP_NAAM");
    };
    refEdit(ESOORTUUR, "LLLesuur");
    refEdit(ELEERJAAR, "Leerjaar");
    refEdit(EGRAAD, "Graad");
    refEdit(EONDERWIJSVORM, "Onderwijsvorm");
    EVAK->OnChange = [this] { VakGewijzigd(); };
    // Qt emits textChanged for setText too, so this also runs while ToonDetail fills the field.
    // FUserIsChanging is false then and the co-teaching check is skipped; without that, merely
    // selecting a co-teaching line would raise the error. Text that is not a number counts as 0
    // hours.
    connect(EAANTALUREN, &QLineEdit::textChanged, this, [this](const QString& text) {
        RunUserAction([&] {
            if (TLesVerdelingDetail* line = FUserIsChanging ? CurrentDetail() : nullptr)
                CheckCoLesuur(*line);
            Wijzig([&](TLesVerdelingDetail& line) { line.SetUrenTeller(Sysutils::StrToCurrDef(text, Currency(0))); });
        });
    });
    // The denominator without check or guard.
    connect(EVOLLEDIGEUREN, &QLineEdit::textChanged, this, [this](const QString& text) {
        RunUserAction([&] {
            Wijzig([&](TLesVerdelingDetail& line) { line.SetUrenNoemer(Sysutils::StrToCurrDef(text, Currency(0))); });
        });
    });

    // The button triggers the action instead of calling the dialog itself, so button and action
    // share one route and UpdateActions has a single place to enable or disable it.
    ALeerlingGroepen = new QAction(S("Groep leerlingen"), this);
    ALeerlingGroepen->setObjectName(S("ALeerlingGroepen"));
    addAction(ALeerlingGroepen);
    connect(ALeerlingGroepen, &QAction::triggered, this, Guarded([this] { ShowLesGroepDialog(); }));
    connect(SBKlas, &QPushButton::clicked, ALeerlingGroepen, &QAction::trigger);
}

void TUurverdelingSimulatieForm::CheckCoLesuur(const TLesVerdelingDetail& line) const
{
    // Stricter than the test in DeleteDetail: a line marked as co-teacher is refused too, even if
    // no co-assignment is linked. Raises an error instead of returning a result, so callers run it
    // before they write anything to the line.
    bool coLesuur = line.CoOpdracht() != nullptr || line.CoLeerkracht();
    for (int i = 0; i < FAlleDetails->Count() && !coLesuur; ++i)
        coLesuur = FAlleDetails->Details(i)->CoOpdracht() == &line;
    if (coLesuur)
        Qumoutils::RaiseClientError(S(cCoLesuur));
}

void TUurverdelingSimulatieForm::SaveRefLookupEdit(const QString& property, TQumoCustomLookupEdit* edit,
                                                   const char* idVeld, const char* codeVeld,
                                                   const char* omschrijvingVeld)
{
    // While ToonDetail fills the editor, FUserIsChanging is false and line becomes null, so
    // showing a line doesn't write its own values back or mark it as changed. The same pattern is
    // used in VakGewijzigd.
    TLesVerdelingDetail* line = FUserIsChanging ? CurrentDetail() : nullptr;
    if (!line)
        return;
    CheckCoLesuur(*line);
    Wijzig([&](TLesVerdelingDetail& lijn) {
        // GetReferenceProp finds the reference object on the line by name, and ZetReferentie fills
        // it from the named columns of the look-up. For a location these are VP_ID, VP_CODE and
        // VP_NAAM, which is why the column names are parameters.
        ZetReferentie(*Lesverdeling::GetReferenceProp(lijn, Lesverdeling::LineProperty(property)), edit, idVeld,
                      codeVeld, omschrijvingVeld);
    });
}

void TUurverdelingSimulatieForm::InstellingGewijzigd()
{
    // The locations follow the institution, also while the editor is
    // filled.
    if (const TLesVerdelingDetail* line = CurrentDetail()) {
        // The id comes from the control and not from the line, because on a change by the user the
        // line gets the new institution only in the last statement of this method.
        if (line->Vestigingsplaats()->ID() >= 0)
            FDM->CDSSelectVestigingsPlaats()->MaybeApplyFilter(S("IS_ID = %1").arg(EInstelling->GetLookupID()));
        else
            EVestigingsplaats->SetLookupID(-1);
    }
    SaveRefLookupEdit(S("Instelling"), EInstelling, "IS_ID", "IS_CODE", "IS_NAAMGEBRUIKER");
}

void TUurverdelingSimulatieForm::VakGewijzigd()
{
    TLesVerdelingDetail* line = FUserIsChanging ? CurrentDetail() : nullptr;
    if (!line)
        return;
    CheckCoLesuur(*line);
    const qint64 id = EVAK->GetLookupID();
    ZoekVak(id);
    // Choosing a subject can change more than the subject itself. The labels are therefore read
    // back from the line after SchrijfVak has run; set any earlier, they would show the previous
    // subject's values.
    Wijzig([&](TLesVerdelingDetail& lijn) { SchrijfVak(lijn, id); });
    ALSCVAK->setText(line->OffVak()->Description());
    LRubricering->setText(line->Rubricering()->Code());
}

void TUurverdelingSimulatieForm::ToonDetail()
{
    TLesVerdelingDetail* line = CurrentDetail();
    // From here on the change handlers must not take the filling of the controls for input. The
    // small guard object sets the flag to true again when the method is left, also when one of the
    // calls below throws; otherwise later edits by the user would be ignored.
    FUserIsChanging = false;
    struct TTerug
    {
        bool& Vlag;
        ~TTerug() { Vlag = true; }
    } terug{FUserIsChanging};
    // A missing line, a missing reference and a negative id all become -1, the look-up's value for
    // no choice.
    const auto zet = [](TQumoCustomLookupEdit* edit, const TReference* ref) {
        edit->SetLookupID(ref && ref->ID() >= 0 ? ref->ID() : -1);
    };
    // The institution goes first: its change handler sets the filter on the locations, and the
    // location on the next line has to be looked up in that filtered list.
    zet(EInstelling, line ? line->Instelling() : nullptr);
    zet(EVestigingsplaats, line ? line->Vestigingsplaats() : nullptr);
    zet(ESOORTUUR, line ? line->LLLesuur() : nullptr);
    zet(EVAK, line ? line->IngVak() : nullptr);
    zet(EGRAAD, line ? line->Graad() : nullptr);
    zet(ELEERJAAR, line ? line->Leerjaar() : nullptr);
    zet(EONDERWIJSVORM, line ? line->Onderwijsvorm() : nullptr);
    EAANTALUREN->setText(line ? Sysutils::CurrToStr(line->UrenTeller()) : QString());
    EVOLLEDIGEUREN->setText(line ? Sysutils::CurrToStr(line->UrenNoemer()) : QString());
    ALSCVAK->setText(line ? line->OffVak()->Description() : QString());
    LRubricering->setText(line ? line->Rubricering()->Code() : QString());
    EKlasGroep->setText(line ? line->GroepOmschrijving() : QString());
    MOpmerking->setPlainText(line ? line->Opmerking() : QString());
    UpdateActions();
}

void TUurverdelingSimulatieForm::ShowLesGroepDialog()
{
    TLesVerdelingDetail* line = CurrentDetail();
    if (!line || Versleuteld())
        return;
    // KiesLeerlingGroep works on the line itself; the field is refreshed from it only when a group
    // was chosen. The row is repainted and the actions are updated either way, since splitting by
    // group depends on the line's group type.
    if (KiesLeerlingGroep(*line))
        EKlasGroep->setText(line->GroepOmschrijving());
    InvalidateRow();
    UpdateActions();
}

// --- line operations ---------------------------------------------------------

void TUurverdelingSimulatieForm::MaakLijnActies()
{
    const auto actie = [this](const char* naam, const char* caption, std::function<void(TLesVerdelingDetail*)> werk) {
        return LijnActie(naam, caption, std::move(werk));
    };
    // Each action receives the line it was started on, which can be null, so each handler has to
    // cope with that.
    ACopyLine = actie("ACopyLine", "&Lijn kopiëren", [this](TLesVerdelingDetail* line) {
        if (line)
            AddNewDetail(true, line);
        UpdateActions();
    });
    ASplitLineByVolume = actie("ASplitLineByVolume", "Uitsplitsen volgens volume", [this](TLesVerdelingDetail* line) {
        if (!line)
            return;
        TLijnSplitsenPerVolumeForm dialoog(this);
        dialoog.SetTotaalUren(line->UrenTeller());
        if (dialoog.exec() != QDialog::Accepted)
            return;
        SplitVolume(line, dialoog.GetUren());
    });
    ASplitByGroup = actie("ASplitByGroup", "Uitsplitsen volgens groepen", [this](TLesVerdelingDetail* line) {
        // SplitsPerGroep decides which lines are needed and calls back for each new one. Creating
        // them through AddNewDetail makes every new line a full copy that is sorted and selected
        // like any other.
        SplitsPerGroep(line, [this](TLesVerdelingDetail& lijn) { return AddNewDetail(true, &lijn); });
        ToonDetail();
    });
    ASamenvoegen = actie("ASamenvoegen", "Selectie samenvoegen", [this](TLesVerdelingDetail*) { DoMergeLines(); });
    VolgLijnKlikken();
}

void TUurverdelingSimulatieForm::UpdateActions()
{
    TLesverdelingBasisForm::UpdateActions();
    // The actions are created while the screen is being built, and UpdateActions may be called
    // before that; the null tests here and in UpdateLijnActies cover this.
    if (ALeerlingGroepen)
        ALeerlingGroepen->setEnabled(!Versleuteld() && CurrentDetail());
    UpdateLijnActies();
}

void TUurverdelingSimulatieForm::UpdateLijnActies()
{
    if (!ACopyLine)
        return;
    // These actions look at the last clicked row and not at the current line. Merging is the
    // exception: it looks at the selection and needs exactly two lines, as DoMergeLines checks
    // again.
    const TLesVerdelingDetail* line = RowDetail(FLastClickedRow);
    const bool open = line && !Versleuteld();
    ACopyLine->setEnabled(open);
    ASplitLineByVolume->setEnabled(open);
    ASplitByGroup->setEnabled(open && line->GroepType() == TMijnGroepType::mgtLeerlingGroep);
    ASamenvoegen->setEnabled(FSelection.size() == 2 && !Versleuteld());
}

void TUurverdelingSimulatieForm::SplitVolume(TLesVerdelingDetail* line, const QList<Currency>& delen)
{
    if (!line || delen.isEmpty())
        return;
    // Every part but the last gets a copy; the last part goes to the original line. With parts 4,
    // 3 and 3 there are two copies, of 4 and 3 hours, and the original drops to 3. A single part
    // makes no copy and just sets the hours. The original is changed after the loop, so all copies
    // are made from its old state.
    for (int i = 0; i + 1 < delen.size(); ++i) {
        TLesVerdelingDetail* kopie = AddNewDetail(true, line);
        kopie->SetUrenTeller(delen.at(i));
    }
    line->SetUrenTeller(delen.last());
    line->SetChanged(true);
    // AddNewDetail sorted each copy while it still had the full hours of the original. The hours
    // have changed since, so the list is sorted again.
    DoSortDetails();
    GDetails->InvalidateGrid();
    ToonDetail();
}

void TUurverdelingSimulatieForm::DoMergeLines()
{
    if (FSelection.size() != 2 || Versleuteld())
        return;
    TLesVerdelingDetail* eerste = FSelection.at(0);
    TLesVerdelingDetail* tweede = FSelection.at(1);
    QStringList verschillen;
    // Only these four references must be equal. The names are the words the user reads: if graad
    // and leerjaar differ, the message lists "graad, leerjaar". A difference in subject doesn't
    // stop the merge; the dialog shows the subject of the first line.
    const std::pair<const char*, TReference* (TLesVerdelingDetail::*)() const> velden[] = {
        {"instelling", &TLesVerdelingDetail::Instelling},
        {"vestiging", &TLesVerdelingDetail::Vestigingsplaats},
        {"graad", &TLesVerdelingDetail::Graad},
        {"leerjaar", &TLesVerdelingDetail::Leerjaar}};
    for (const auto& [naam, ref] : velden)
        if ((eerste->*ref)()->ID() != (tweede->*ref)()->ID())
            verschillen << S(naam);
    if (!verschillen.isEmpty())
        Qumoutils::RaiseClientError(S("Kan de lijnen niet samennemen, de velden %s zijn verschillend."),
                                    {verschillen.join(S(", "))});

    TLesurenSamenvoegenForm dialoog(this);
    dialoog.LGroep1()->setText(eerste->GroepTypeDisplay() + QLatin1Char(' ') + eerste->GroepOmschrijving());
    dialoog.LGroep2()->setText(tweede->GroepTypeDisplay() + QLatin1Char(' ') + tweede->GroepOmschrijving());
    dialoog.LVak()->setText(Sysutils::Format(S("%s %s"), {eerste->IngVak()->Code(), eerste->IngVak()->Description()}));
    // The choices are the two lines' own values.
    dialoog.CBSoortUur()->clear();
    // The order of the items carries the meaning: index 0 is the first line, index 1 the second,
    // and the code after the dialog reads the indexes back that way. The hours are chosen, not
    // added: lines of 2 and 3 hours give a line of 2 or of 3.
    dialoog.CBSoortUur()->addItem(eerste->LLLesuur()->Caption(), 0);
    dialoog.CBSoortUur()->addItem(tweede->LLLesuur()->Caption(), 1);
    dialoog.CBSoortUur()->setCurrentIndex(0);
    dialoog.CBAantalUren()->clear();
    dialoog.CBAantalUren()->addItem(Sysutils::CurrToStr(eerste->UrenTeller()), 0);
    dialoog.CBAantalUren()->addItem(Sysutils::CurrToStr(tweede->UrenTeller()), 1);
    dialoog.CBAantalUren()->setCurrentIndex(0);
    if (dialoog.exec() != QDialog::Accepted)
        return;

    // Two lines for the same group keep it. For different groups a lesson group is put together
    // from both and searched for. This comes before the first change to either line, so when no
    // such group is stored the method ends with both lines untouched.
    if (eerste->GroepType() != tweede->GroepType() || eerste->GroepID() != tweede->GroepID()) {
        TLesgroep lesgroep;
        lesgroep.SetInstellingID(eerste->Instelling()->ID());
        FDM->AddGroep(lesgroep, *eerste);
        FDM->AddGroep(lesgroep, *tweede);
        // Only a stored lesson group of exactly these groups is taken.
        if (!FDM->ZoekLesgroep(lesgroep))
            return;
        eerste->SetGroepType(TMijnGroepType::mgtLeerlingGroep);
        eerste->SetGroepID(lesgroep.LesgroepID());
        eerste->SetGroepOmschrijving(lesgroep.LesgroepNaam());
    }
    const int soort = dialoog.CBSoortUur()->currentIndex();
    const int uren = dialoog.CBAantalUren()->currentIndex();
    // The chosen values are put in local variables before the first line is written and the second
    // one deleted, so nothing has to be read from the second line afterwards.
    TReference soortUur;
    soortUur.AssignRef(soort == 0 ? eerste->LLLesuur() : soort == 1 ? tweede->LLLesuur() : nullptr);
    const Currency aantal = uren == 0 ? eerste->UrenTeller() : uren == 1 ? tweede->UrenTeller() : Currency(0);
    eerste->LLLesuur()->AssignRef(&soortUur);
    eerste->SetUrenTeller(aantal);
    eerste->SetChanged(true);
    DeleteDetail(tweede);
    // The selection still contains the line that was just removed, so it is emptied before the
    // remaining line is selected.
    FSelection.clear();
    SelectDetail(eerste);
    ToonDetail();
    GDetails->InvalidateGrid();
}

// --- the "Extra" page --------------------------------------------------------

namespace {

// Both imports run under this job number. What tells them apart is the third value of the job
// data: 3 for the import from subjects, 1 for the copy from another simulation.
constexpr int cJobLesverdelingAanpassingen = 138;

} // namespace

QVariantList TUurverdelingSimulatieForm::JobArgs(int soort, int bron, int vlaggen, const QString& klassen,
                                                 int soortUur) const
{
    // The job gets its values by position, so the order is fixed. It differs from the parameters
    // of this method: the source comes before the kind here. A caller passes -1 for a source or
    // hour type it doesn't have.
    return {FDM->LTID(),
            bron,
            soort,
            vlaggen,
            Sysutils::QDateToDateTime(Adminprefs::WerkDatum().date()),
            -1,
            -1,
            klassen,
            soortUur};
}

void TUurverdelingSimulatieForm::CopyFromVakken()
{
    // The job is given the id of the simulation and not the lines on the screen, so open changes
    // have to be stored first. This happens before the dialog opens, so they have been dealt with
    // even if the user then cancels.
    MaybeSave(true);
    TLesverdelingImportKlassenForm dialoog(this);
    dialoog.InitDataModule(DMQumo());
    dialoog.SetEmptyLesverdeling(FAlleDetails->Count() == 0);
    dialoog.SetLesVerdelingID(FDM->LTID());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // The flags are added up as bits: 1 to clear the present lines, 8 when an hour type is passed
    // along. Clearing with an hour type gives 9, without one 1. If the dialog returns -1 as hour
    // type, that counts as none and the 8 stays off.
    int vlaggen = 0;
    if (dialoog.ClearVerdeling())
        vlaggen += 1;
    const int soortUur = dialoog.SetSoortUur() ? dialoog.SoortUur() : -1;
    if (soortUur != -1)
        vlaggen += 8;
    TIDList klassen;
    if (!dialoog.AlleKlassen())
        dialoog.GetKlassen(klassen);
    ExecuteJob(cJobLesverdelingAanpassingen, -1,
               CreateJobData(JobArgs(3, -1, vlaggen, dialoog.AlleKlassen() ? QString() : klassen.GetAsString(),
                                     soortUur)));
    // The job changes the stored simulation outside this form, so the lines in memory are out of
    // date until it is opened again.
    OpenLesverdeling();
}

void TUurverdelingSimulatieForm::CopyLesVerdeling()
{
    std::unique_ptr<TSelectLesVerdelingForm> keuze = KiesBronLesverdeling(false);
    if (!keuze)
        return;
    // Everything needed is read from the dialog before it is destroyed on the reset below. Unlike
    // in CopyFromVakken, saving comes after the choice, so cancelling here doesn't save. The value
    // 3 is 2 plus the same clearing bit 1.
    const int bron = keuze->LTID();
    const int vlaggen = keuze->HuidigeLeegmaken() ? 3 : 2;
    keuze.reset();
    MaybeSave(true);
    ExecuteJob(cJobLesverdelingAanpassingen, -1, CreateJobData(JobArgs(1, bron, vlaggen, QString(), -1)));
    OpenLesverdeling();
}

// --- statistics --------------------------------------------------------------

void TUurverdelingSimulatieForm::MaakStatistieken()
{
    FStatGraad = PerInstelling(120, "Graad", "Graad");
    FStatOndVorm = PerInstelling(120, "Onderwijsvorm", "Onderwijsvorm");
    FStatLeerjaar = PerInstelling(120, "Leerjaar", "Leerjaar", 50);
    FStatRubricering = PerInstelling(120, "Rubricering", "Rubricering");
    FStatSoortUur = PerInstelling(120, "Soort uur", "LLLesuur");
    // These two statistics, per hour type and per institution, also carry the allocated hours.
    // Those don't come from adding up lines, so a callback fills them in after each calculation;
    // Toon colours the grids of the same two.
    FStatSoortUur->Extras().Add(S(Lesverdeling::KeyToegekendeUren));
    FStatSoortUur->OnAfterCalc = [this](TLVStatistiek& stat) { ToegekendPerSoortUur(stat); };
    FStatSchool = PerInstelling(120);
    FStatSchool->Extras().Add(S(Lesverdeling::KeyToegekendeUren));
    FStatSchool->OnAfterCalc = [this](TLVStatistiek& stat) { ToegekendPerSchool(stat); };
    FStatIngVak = PerInstelling(120);
    FStatIngVak->AddKolom(S("IngVak"), S("Ingericht vak"), 90, true);
    FStatIngVak->Kolommen().Add<TLVRefCodeKolom>(S("Rubricering"), S("Rubricering"), 10);
    FStatOffVak = PerInstelling(120);
    FStatOffVak->AddKolom(S("OffVak"), S("Officieel vak"), 90, true);
    FStatOffVak->Kolommen().Add<TLVRefCodeKolom>(S("Rubricering"), S("Rubricering"), 10);

    // Makes a titled grid and records which statistic it belongs to. Toon finds the grid through
    // that pair, so a statistic without an entry in FStatGrids would be calculated but not shown.
    // The statistics are created above because their pointers are stored here.
    const auto groep = [this](QWidget* parent, QGridLayout* layout, int rij, int kolom, const char* caption,
                              const char* naam, TLVStatistiek* stat) {
        auto* box = new QGroupBox(S(caption), parent);
        auto* boxLayout = new QVBoxLayout(box);
        QTableWidget* grid = MaakStatGrid(box, naam);
        boxLayout->addWidget(grid);
        layout->addWidget(box, rij, kolom);
        FStatGrids.append({stat, grid});
        return grid;
    };
    auto* school = Named<QWidget>(S("TSStatSchool"), PCLesverdeling);
    auto* schoolLayout = new QGridLayout(school);
    groep(school, schoolLayout, 0, 0, "Totaal uren per graad", "GStatGraad", FStatGraad.get());
    groep(school, schoolLayout, 0, 1, "Totaal uren per onderwijsvorm", "GStatOndVorm", FStatOndVorm.get());
    groep(school, schoolLayout, 0, 2, "Totaal uren per leerjaar", "GStatLeerjaar", FStatLeerjaar.get());
    groep(school, schoolLayout, 1, 0, "Totaal uren per rubricering", "GStatRubricering", FStatRubricering.get());
    GStatSoortUur = groep(school, schoolLayout, 1, 1, "Totaal uren per soort", "GStatSoortUur", FStatSoortUur.get());
    GStatSchool = groep(school, schoolLayout, 1, 2, "Totaal uren per instelling", "GStatSchool", FStatSchool.get());
    CBPerSchoolFiltered =
        Named<QCheckBox>(S("CBPerSchoolFiltered"), S("Statistieken op de gefilterde gegevens"), school);
    schoolLayout->addWidget(CBPerSchoolFiltered, 2, 0, 1, 3);
    FStatistiekChecks << CBPerSchoolFiltered;
    PCLesverdeling->addTab(school, S("Statistieken per school"));

    auto* vak = Named<QWidget>(S("TSStatVak"), PCLesverdeling);
    auto* vakLayout = new QGridLayout(vak);
    groep(vak, vakLayout, 0, 0, "Uren per ingericht vak", "GStatIngvak", FStatIngVak.get());
    groep(vak, vakLayout, 0, 1, "Uren per officieel vak", "GStatOffVak", FStatOffVak.get());
    CBPerVakFiltered =
        Named<QCheckBox>(S("CBPerVakFiltered"), S("Statistieken op de gefilterde gegevens"), vak);
    vakLayout->addWidget(CBPerVakFiltered, 1, 0, 1, 2);
    FStatistiekChecks << CBPerVakFiltered;
    PCLesverdeling->addTab(vak, S("Statistieken per vak"));

    connect(CBPerSchoolFiltered, &QCheckBox::clicked, this, Guarded([this] { CalcStatsSchool(); }));
    connect(CBPerVakFiltered, &QCheckBox::clicked, this, Guarded([this] { CalcStatsVak(); }));
    // Statistics are calculated when their page is opened, not at every edit. The pages are
    // recognised by object name, so the names must stay equal to those given above. An index
    // without a page yields a null widget, hence the test. Connecting after the pages are added
    // keeps the adding itself from starting a calculation.
    connect(PCLesverdeling, &QTabWidget::currentChanged, this, [this](int index) {
        RunUserAction([this, index] {
            QWidget* pagina = PCLesverdeling->widget(index);
            if (pagina && pagina->objectName() == S("TSStatSchool"))
                CalcStatsSchool();
            else if (pagina && pagina->objectName() == S("TSStatVak"))
                CalcStatsVak();
        });
    });
}

void TUurverdelingSimulatieForm::Toon(TLVStatistiek& stat, const TLesverdelingDetails& lijnen)
{
    // Calculates first, then fills each grid paired with this statistic. The colouring comes after
    // ShowStatistiek, because it works on the cells that have just been filled.
    stat.Bereken(lijnen);
    for (const auto& [s, grid] : std::as_const(FStatGrids))
        if (s == &stat) {
            ShowStatistiek(*grid, stat);
            if (grid == GStatSchool || grid == GStatSoortUur)
                KleurToegekend(*grid, stat);
        }
}

void TUurverdelingSimulatieForm::CalcStatsSchool()
{
    // StatLijnen picks the lines according to the check box of this page, so all six grids are
    // calculated from the same set. The subject page has its own check box and can show other
    // lines at the same time.
    const TLesverdelingDetails& lijnen = StatLijnen(CBPerSchoolFiltered);
    for (TLVStatistiek* stat : {FStatGraad.get(), FStatOndVorm.get(), FStatLeerjaar.get(), FStatRubricering.get(),
                                FStatSoortUur.get(), FStatSchool.get()})
        Toon(*stat, lijnen);
}

void TUurverdelingSimulatieForm::CalcStatsVak()
{
    // Leaves the school page alone; its figures are renewed when that page is opened or its check
    // box is clicked.
    const TLesverdelingDetails& lijnen = StatLijnen(CBPerVakFiltered);
    Toon(*FStatIngVak, lijnen);
    Toon(*FStatOffVak, lijnen);
}
