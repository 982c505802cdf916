/*
 * Lists, edits and processes the classes of an institution, in two variants of one form: a list
 * with period, location and cancellation filters, and a record card for a single class without
 * that list. The master browser supplies the institution, which drives the lookup lists; the class
 * dataset then opens with the chosen period, and its events set up the fields, the filters and the
 * permitted actions. Edits pass through change handlers on the location, room and flags fields and
 * through a last check before posting. The period dates, the cancellation choice and the old and
 * new location are shared between these handlers. Most menu actions start a server job for the
 * current class.
 */
#include "Frmvwoklas.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "classes/Vrijevelden.h"
#include "Dlgdepartementcalls.h"
#include "Dlgvwolesuitrecept.h"
#include "Dlgvwoselectingopleiding.h"
#include "Dlgcopyvwoklas.h"
#include "Vwoklasoverdracht.h"
#include "Dmqumoadmin.h"
#include "Frmdaterange.h"
#include "Iscolor.h"
#include "Vwochecks.h"
#include "Vwoklasperiode.h"
#include "Vwoklasperiodemenu.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypesperiodes.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlasProvider = "DSPVWOKlas";
constexpr auto cKlasFicheProvider = "DSPVWOKlasFiche";
constexpr auto cKlasRights = "TVWOKlasForm";
constexpr auto cOpleidingenProvider = "DSPVWOKlasOpleidingen";
constexpr auto cIngOpleidingenProvider = "DSPSelectIngVWOOpleidingsVarVP";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cLokalenProvider = "DSPSelectLokaalPerIS";
constexpr auto cLesplaatsenProvider = "DSPSelectVWOLesplaats";
constexpr auto cLesgeversProvider = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cOpenKlassenProvider = "DSPSelectVWOOpenKlas";
constexpr auto cISParamProvider = "DSPSelectISParam";
constexpr auto cModuleVariantenProvider = "DSPSelectVWOKlasIngModVar";
constexpr auto cDavinciCallsProvider = "DSPDavinciKlasIMVLes";
constexpr auto cDavinciKlasProvider = "DSPDavinciKlas";
constexpr auto cDavinciCursistenProvider = "DSPDavinciKlasCursisten";
constexpr auto cZoekCursusProvider = "DSPVWOZoekCursusNR";
constexpr auto cGeplandeLestijdenProvider = "DSPVWOGetGeplandeKlasLesTijden";

constexpr int cJobKlasmemo = 328;
constexpr int cJobLokaalNaarLessen = 351;
constexpr int cJobLesdagen = 352;
constexpr int cJobAantalLeerlingen = 373;

// Bits of VWK_FLAGS.
constexpr int cInschrijvenMag = 11;
// Bit numbers, not masks: Bit() and the checkboxes take them as they are, while code that sets or
// clears a flag shifts 1 by them. Bit 21, for example, is the value 2097152.
constexpr int cTweeSemesters = 21;
constexpr int cNooitMelden = 25;
constexpr int cAfgelast = 26;
constexpr int cHeeftAfgelasteIMV = 27;
constexpr int cStages = 28;
constexpr int cStagesSync = 29;
// Bit of IS_FLAGS: the institution works with two semesters.
constexpr int cISTweeSemesters = 1;

// A mask of three rights. UpdateActies tests it for a non-zero overlap, so holding one of the
// three is enough.
constexpr int cSchrijfRechten = TQumoDBForm::RightInsert | TQumoDBForm::RightEdit | TQumoDBForm::RightDelete;

// Follows the short date notation of the locale through the format "ddddd", so the text is meant
// for report parameters and not for parsing or filters.
QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(date));
}

bool Bit(int flags, int bit)
{
    // With flags 2048 and bit 11 the mask is 2048 and the result true; with bit 10 it is false.
    // The shift works on a signed int, so bit numbers have to stay below 31.
    return (flags & (1 << bit)) != 0;
}

bool Editing(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

TVWOKlasForm::TVWOKlasForm(QWidget* parent) : TVWOKlasForm(parent, false) {}

// Both variants share this constructor; fiche picks the provider, the captions and the master key.
// Later methods test FFiche to skip the period and cancellation logic, which belongs to the list
// variant.
TVWOKlasForm::TVWOKlasForm(QWidget* parent, bool fiche) : TQumoDBForm(parent), FFiche(fiche)
{
    SetCaption(fiche ? S("Struc VWO: Fiche Klas") : S("Struc VWO: Klas"));
    SetTabCaption(fiche ? S("Fiche klas") : S("VWO klassen"));
    SetGroup(S("VWO structuur"));
    SetRightsKey(S(cKlasRights));
    if (!fiche)
        SetDefaultBrowserForm(S("TBrowseVWOStructInstellingForm"));

    FKlassen = CreateClientDataSet(S(fiche ? cKlasFicheProvider : cKlasProvider), S("CDSVWOKlas"));
    FKlassen->SetIDField(S("VWK_ID"));
    FKlassen->Sort(S("VWK_CODE"));
    // These fields are not delivered by the provider but filled in KlassenCalcFields. VWK_AFGELAST
    // has to exist as a field of its own because the filter text of PasGridFilterToe compares it
    // by name.
    FKlassen->AddCalcField(S("VP_CODE"), TFieldType::ftString, 10);
    FKlassen->AddCalcField(S("VP_OMSCHRIJVING"), TFieldType::ftString, 80);
    FKlassen->AddCalcField(S("VP_ID"), TFieldType::ftInteger);
    FKlassen->AddCalcField(S("LK_CODE"), TFieldType::ftString, 10);
    FKlassen->AddCalcField(S("LK_OMSCHRIJVING"), TFieldType::ftString, 80);
    FKlassen->AddCalcField(S("LK_ID"), TFieldType::ftInteger);
    FKlassen->AddCalcField(S("VWK_AFGELAST"), TFieldType::ftBoolean);
    FKlassen->AddCalcField(S("VWK_HEEFTAFGELASTEIMV"), TFieldType::ftBoolean);
    FKlassen->OnCalcFields = [this](TDataSet& dataSet) { KlassenCalcFields(dataSet); };
    FKlassen->BeforeOpen = [this](TDataSet&) { KlassenBeforeOpen(); };
    FKlassen->AfterOpen = [this](TDataSet&) { KlassenAfterOpen(); };
    // The card page is brought to the front before the insert starts. Afterwards it would be too
    // late: PaginaGewijzigd refuses to change pages while the dataset is in insert or edit state.
    FKlassen->BeforeInsert = [this](TDataSet&) {
        if (FPages)
            FPages->setCurrentWidget(FFichePage);
    };
    // A new class belongs to the institution of the master browser. Without a current institution
    // the key stays empty here.
    FKlassen->OnNewRecord = [this](TDataSet& dataSet) {
        const QVariant is = InstellingID();
        if (is.isValid())
            dataSet.FieldByName(S("VWK_INSTELLING_FK"))->SetValue(is);
    };
    FKlassen->AfterInsert = [this](TDataSet&) { KlassenAfterInsert(); };
    FKlassen->BeforeEdit = [this](TDataSet&) { KlassenBeforeEdit(); };
    FKlassen->AfterEdit = [this](TDataSet&) { UpdateActies(); };
    FKlassen->BeforePost = [this](TDataSet& dataSet) { KlassenBeforePost(dataSet); };
    // After a save the record may have become one that is never reported, so PasMeldenAan has to
    // lock that checkbox now. The pending location check is dropped with the finished edit.
    FKlassen->AfterPost = [this](TDataSet&) {
        FCheckOpleidingen = false;
        PasMeldenAan();
        UpdateActies();
    };
    // A cancelled edit does not pass through KlassenBeforePost, so the room filter that a location
    // change or the opened room list has set is removed here as well.
    FKlassen->AfterCancel = [this](TDataSet&) {
        FCheckOpleidingen = false;
        if (FLokalen->Active())
            FLokalen->SetFiltered(false);
        PasMeldenAan();
        UpdateActies();
    };
    FKlassen->AfterScroll = [this](TDataSet&) { KlassenAfterScroll(); };
    FKlassen->AfterDelete = [this](TDataSet&) { UpdateActies(); };
    FDSKlassen = CreateDataSource(FKlassen);
    SetMainDataSource(FDSKlassen);
    // The card follows one class of its master, the list follows the institution.
    SetMasterKey(FKlassen, fiche ? S("VWK_ID") : S("IS_ID"));
    SetRecordDescriptionEvent(FKlassen, [](TDataSet& ds) {
        return ds.FieldByName(S("VWK_CODE"))->AsString() + S(" ") + ds.FieldByName(S("VWK_OMSCHRIJVING"))->AsString();
    });
    SetStatusFields({S("VWK_CODE"), S("VWK_OMSCHRIJVING")});
    SetSaveOnPrint(true);
    OnCanDelete = [this](TQumoDBForm&) { return FMagVerwijderen; };
    // The class is not edited while the page of its training variants shows.
    OnCanEdit = [this](TQumoDBForm&) { return !FPages || FPages->currentWidget() != FOpleidingenPage; };

    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FVestigingen->AfterOpen = [this](TDataSet&) { VulVestigingFilter(); };
    FLokalen = CreateClientDataSet(S(cLokalenProvider), S("CDSLokalen"));
    FLesplaatsen = CreateClientDataSet(S(cLesplaatsenProvider), S("CDSLesplaatsen"));
    FLesgevers = CreateClientDataSet(S(cLesgeversProvider), S("CDSLesgevers"));
    FOpenKlassen = CreateClientDataSet(S(cOpenKlassenProvider), S("CDSOpenKlassen"));
    // The open classes are fetched for a period. The list uses the period chosen in the menu; the
    // card uses the dates of its own class as soon as there is one, which is why KlassenAfterOpen
    // reopens this dataset for the card.
    FOpenKlassen->BeforeOpen = [this](TDataSet&) {
        QDate begin = FBeginDatum;
        QDate eind = FEindDatum;
        if (FFiche && FKlassen->Active() && !FKlassen->IsEmpty()) {
            begin = FKlassen->FieldByName(S("VWK_VAN"))->AsDate();
            eind = FKlassen->FieldByName(S("VWK_TOT"))->AsDate();
        }
        FOpenKlassen->ParamByName(S("BEGINDATUM"))->SetValue(begin);
        FOpenKlassen->ParamByName(S("EINDDATUM"))->SetValue(eind);
    };
    FIngOpleidingen = CreateClientDataSet(S(cIngOpleidingenProvider), S("CDSIngOplVP"));
    FOpleidingen = CreateClientDataSet(S(cOpleidingenProvider), S("CDSOpleidingen"));
    FOpleidingen->SetIDField(S("VKO_ID"));
    FOpleidingen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"VOO_CODE", "Code"},
                             {"VOO_OMSCHRIJVING", "Omschrijving"},
                             {"VOO_TRAJECT", "Traject"},
                             {"CIO_DAVINCIKLAAR", "Klaar voor Davinci"},
                             {"duaal", "Duaal"},
                             {"CIO_VAN", "Van"},
                             {"CIO_TOT", "Tot"}});
        ds.HideFields({"VKO_ID", "VKO_INGOPLEIDINGVARIANT_FK", "VKO_KLAS_FK", "VKO_VERANDERDDOOR", "VKO_VERANDERDOP",
                       "VOO_TRAJECT_FK", "CIO_VWOVESTIGINGSPLAATS_FK", "CIO_FLAGS"});
    };
    FDSOpleidingen = CreateDataSource(FOpleidingen);
    FLabels = CreateClientDataSet(S(cISParamProvider), S("CDSVrijeVeldLabels"));
    // Five datasets on the same provider, one for each free parameter. DoSetMasterBrowser gives
    // them the types KLVP1 to KLVP5 by their position in this list.
    for (int i = 1; i <= 5; ++i)
        FVrijParams << CreateClientDataSet(S(cISParamProvider), S("CDSVrijParam%1").arg(i));
    FModuleVarianten = CreateClientDataSet(S(cModuleVariantenProvider), S("CDSModuleVarianten"));
    FDavinciCalls = CreateClientDataSet(S(cDavinciCallsProvider), S("CDSDavinciCalls"));
    FZoekCursus = CreateClientDataSet(S(cZoekCursusProvider), S("CDSZoekCursusNR"));
    FGeplandeLestijden = CreateClientDataSet(S(cGeplandeLestijdenProvider), S("CDSGeplandeLestijden"));

    AddFormLink(S("Modulevarianten"), S("Modulevarianten"), S("TVWOIngModuleVariantForm"));
    AddFormLink(S("Lessen"), S("Lessen"), S("TVWOKlasLesmomentenForm"));
    AddFormLink(S("Contactpersonen"), S("Contactpersonen"), S("TVWOKlasCPForm"));
    AddFormLink(S("Klasmemo"), S("Klasmemo"), S("TVWOKlasMemoForm"));
    SetFieldsToParams({S("VWK_ID")});

    AddReportDef(S("Overzicht klassen"), S("VWOOverzichtKlassen.arf"), true);
    AddReportDef(S("Lesuren Cursist"), S("VWOLesurenCursist.arf"));
    // The cast yields null when the session is not the admin data module, and the two extra
    // reports are then left out, as they are for other customisation types.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    if (session && session->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal) {
        AddReportDef(S("Overzicht klassen controle (class)"), S("vwoOverzichtKlassen_Class.arf"));
        AddReportDef(S("Overzicht materialen (class)"), S("VWOOverzichtKlassen_class_materialen.arf"));
    }

    // The order matters. The controls bind to the datasets created above, ZetPeriode writes its
    // text into a label made by BuildControls, and UpdateActies needs the actions.
    BuildControls();
    ZetPeriode(kpSchooljaar);
    UpdateActies();
}

TVWOFicheKlasForm::TVWOFicheKlasForm(QWidget* parent) : TVWOKlasForm(parent, true) {}

// --- the controls

void TVWOKlasForm::BuildControls()
{
    auto* layout = new QVBoxLayout(this);

    FTop = Named<QWidget>(S("PNTop"), this);
    auto* top = new QHBoxLayout(FTop);
    top->setContentsMargins(0, 0, 0, 0);
    FPeriodeLabel = Named<QLabel>(S("LKlassenPeriode"), FTop);
    top->addWidget(FPeriodeLabel, 1);
    auto* vestigingLabel = new QLabel(S("Filter klassen op vestiging: "), FTop);
    top->addWidget(vestigingLabel);
    FVestigingFilter = Named<QComboBox>(S("CBVestigingFilter"), FTop);
    vestigingLabel->setBuddy(FVestigingFilter);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // VulVestigingFilter can rebuild the list without setting off the grid filter.
    connect(FVestigingFilter, &QComboBox::activated, this, Guarded([this] { PasGridFilterToe(); }));
    top->addWidget(FVestigingFilter);

    FFilterButton = Vwoklasperiodemenu::FilterKnop(FTop, FPeriodeMenu, FPeriodeItems,
                                                   [this](TKlasPeriode periode) { KiesPeriode(periode); });
    FPeriodeMenu->addSeparator();
    auto* afgelast = new QActionGroup(FPeriodeMenu);
    const char* afgelastItems[][2] = {{"miNietAfgelast", "Niet afgelast"}, {"miAfgelast", "Afgelast"}};
    // The position in this array is the value stored in FAfgelast: 0 shows the classes that go on,
    // 1 the cancelled ones. The lambda copies i, so each action keeps its own number.
    for (int i = 0; i < 2; ++i) {
        QAction* action = FPeriodeMenu->addAction(S(afgelastItems[i][1]));
        action->setObjectName(S(afgelastItems[i][0]));
        action->setCheckable(true);
        afgelast->addAction(action);
        connect(action, &QAction::triggered, this, Guarded([this, i] { ZetAfgelast(i); }));
        FAfgelastItems << action;
    }
    FAfgelastItems.first()->setChecked(true);
    FPeriodeItems.first()->setChecked(true);
    // The ticks are refreshed when the menu opens, because the state can change without a click:
    // KlassenAfterOpen puts FAfgelast back to 0 and restored settings can change the period. The
    // position of a period item has to equal the number of its TKlasPeriode value.
    connect(FPeriodeMenu, &QMenu::aboutToShow, this, [this] {
        for (int i = 0; i < FPeriodeItems.size(); ++i)
            FPeriodeItems.at(i)->setChecked(i == int(FPeriode));
        for (int i = 0; i < FAfgelastItems.size(); ++i)
            FAfgelastItems.at(i)->setChecked(i == FAfgelast);
    });
    top->addWidget(FFilterButton);

    FZoekButton = Named<QToolButton>(S("SBZoekCursus"), FTop);
    FZoekButton->setText(S("Zoek"));
    FZoekButton->setToolTip(S("Davinci cursuscode zoeken"));
    connect(FZoekButton, &QToolButton::clicked, this, Guarded([this] { Zoek(); }));
    top->addWidget(FZoekButton);
    FKopieerButton = Named<QToolButton>(S("BKlasKopieren"), FTop);
    FKopieerButton->setText(S("Klas Kopieren"));
    FKopieerButton->setToolTip(S("Klas kopiëren"));
    connect(FKopieerButton, &QToolButton::clicked, this, Guarded([this] { KlasKopieren(); }));
    top->addWidget(FKopieerButton);
    layout->addWidget(FTop);
    // The card hides this bar but still has its controls, so ZetPeriode, VulVestigingFilter and
    // the print parameters can use the label and the combo without a null test.
    FTop->setVisible(!FFiche);

    auto* tools = CreateRecordToolBar(S("TBKlas"));
    layout->addWidget(tools);
    // Has to come before the menu is filled, since the pointers in the action list below are
    // assigned in BuildActies.
    BuildActies();
    auto* rooster = Named<QToolButton>(S("TBLessenrooster"), tools);
    rooster->setText(S("Lessenrooster"));
    rooster->setPopupMode(QToolButton::InstantPopup);
    auto* roosterMenu = Named<QMenu>(S("PMLessenrooster"), rooster);
    roosterMenu->addActions({FMemoLesuren, FLessenUitRecept, FLestijdenNagaan, FLesdagenNagaan, FKalender,
                             FLokaalZonder, FLokaalAlle, FHerberekenen});
    rooster->setMenu(roosterMenu);
    tools->addWidget(rooster);
    tools->addAction(FDavinci);
    tools->addAction(FDavinciCursisten);

    FGrid = Schermdelen::Grid(this, "GKlassen", FDSKlassen);
    FGrid->SetColumnOrder({S("VWK_CODE"), S("VWK_OMSCHRIJVING"), S("VWK_VAN"), S("VWK_TOT"), S("VP_CODE"),
                           S("LK_CODE"), S("VWK_MAXLEERLINGEN")});
    layout->addWidget(FGrid, 1);
    FGrid->setVisible(!FFiche);

    FPages = Named<QTabWidget>(S("PCKlas"), this);
    FFichePage = BuildFiche();
    FPages->addTab(FFichePage, S("Fiche"));
    FOpleidingenPage = BuildOpleidingen();
    FPages->addTab(FOpleidingenPage, S("Opleidingen"));
    auto* memo = Schermdelen::Veld<TQumoDBMemo>(FPages, "MEKalender", FDSKlassen, "VWK_KALENDEROMSCHRIJVING");
    FPages->addTab(memo, S("Memo inschrijvingsbewijs"));
    // Connected after the pages are added. QTabWidget reports a current page as soon as the first
    // tab goes in, and PaginaGewijzigd is not meant to run during construction.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) { PaginaGewijzigd(index); });
    layout->addWidget(FPages, 1);
}

void TVWOKlasForm::BuildActies()
{
    // Makes a named action owned by the form. An empty hint leaves the default tooltip of Qt in
    // place, and an empty function leaves the action without a handler. The hint is dereferenced,
    // so it may be empty but not null.
    const auto actie = [this](const char* name, const char* caption, const char* hint,
                              std::function<void()> run) {
        auto* action = Named<QAction>(S(name), S(caption), this);
        if (*hint)
            action->setToolTip(S(hint));
        if (run)
            connect(action, &QAction::triggered, this, Guarded(std::move(run)));
        return action;
    };
    FMemoLesuren = actie("AMemoLesuren", "Memo lesuren (LM)", "Klas KAL memo aanmaken uit lesmomenten",
                         [this] { MemoLesuren(); });
    FLessenUitRecept = actie("ALessenUitRecept", "Lessen uit r&ecept", "Lesmomenten aanmaken uit recept",
                             [this] { LessenUitRecept(); });
    FLestijdenNagaan = actie("ALestijdenNagaan", "Lestijden &nagaan", "Aantal ingerichte lestijden controleren",
                             [this] { LestijdenNagaan(); });
    FLesdagenNagaan = actie("ALesdagenNagaan", "Les&dagen nagaan", "", [this] { LesdagenNagaan(); });
    FKalender = actie("AKalender", "Ingave via &kalender...", "", {});
    FLokaalZonder = actie("ALokaalZonderLokaal", "&Lokaal kopiëren naar lessen zonder lokaal", "",
                          [this] { LokaalKopieren(0); });
    FLokaalAlle = actie("ALokaalAlleLessen", "Lokaal kopiëren naar alle lessen", "", [this] { LokaalKopieren(1); });
    FHerberekenen = actie("AHerberekenen", "&Herberekenen aantal leerlingen", "", [this] { HerberekenAantal(); });
    FDavinci = actie("ADavinciCommunicatie", "&Davinci communicatie", "", [this] { DavinciCommunicatie(); });
    FDavinciCursisten = actie("ADavinciCursisten", "Davinci communicatie &Cursisten", "",
                              [this] { DavinciCursisten(); });
}

QWidget* TVWOKlasForm::BuildFiche()
{
    auto* page = Named<QWidget>(S("TSFiche"), this);
    auto* grid = new QGridLayout(page);
    int row = 0;
    // A caption and its control take two grid columns: col 0 uses columns 0 and 1, col 1 uses
    // columns 2 and 3. The helper writes on the current row and does not advance it; the caller
    // does that with ++row once the line is complete.
    const auto add = [&](const char* caption, QWidget* control, int col = 0) {
        auto* label = new QLabel(S(caption), page);
        label->setBuddy(control);
        grid->addWidget(label, row, col * 2);
        grid->addWidget(control, row, col * 2 + 1);
        return label;
    };
    const auto edit = [&](const char* name, const char* field) {
        auto* ed = Named<TQumoDBEdit>(S(name), page);
        ed->Bind(FDSKlassen, S(field));
        return ed;
    };
    const auto datum = [&](const char* name, const char* field) {
        auto* ed = Named<TQumoDBDateEdit>(S(name), page);
        ed->Bind(FDSKlassen, S(field));
        return ed;
    };
    const auto lookup = [&](const char* name, TDataSet* ds, const char* id, const char* display,
                            const char* field) {
        auto* lu = Named<TQumoLookupEdit>(S(name), page);
        lu->SetLookupDataSet(ds, S(id), S(display));
        lu->Bind(FDSKlassen, S(field));
        return lu;
    };

    auto* code = edit("EDCode", "VWK_CODE");
    code->setStyleSheet(S("background-color: %1").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name()));
    add("&Code", code);
    add("&Omschrijving", edit("EDOmschrijving", "VWK_OMSCHRIJVING"), 1);
    ++row;
    add("&Vestigingsplaats", lookup("LUVestiging", FVestigingen, "VP_ID", "VP_NAAM", "VWK_VESTIGINGSPLAATS_FK"));
    FLokaal = lookup("LULokaal", FLokalen, "LK_ID", "LK_OMSCHRIJVING", "VWK_STANDAARDLOKAAL_FK");
    // The rooms are narrowed when the list drops down, using the location the record has at that
    // moment. The filter stays on afterwards, until the record is posted or cancelled or a
    // location change replaces it.
    FLokaal->OnDropDown = [this](qint64&) {
        if (FKlassen->Active() && !FKlassen->IsEmpty())
            ZetLokaalFilter(FKlassen->FieldByName(S("VWK_VESTIGINGSPLAATS_FK"))->AsInteger());
    };
    add("Standaard &lokaal", FLokaal, 1);
    ++row;
    add("Les &van", datum("DEVan", "VWK_VAN"));
    add("Les &tot", datum("DETot", "VWK_TOT"), 1);
    ++row;
    add("Max. &cursisten", edit("EDMaxLeerlingen", "VWK_MAXLEERLINGEN"));
    add("Open &klas", lookup("LUOpenKlas", FOpenKlassen, "VOK_ID", "VOK_OMSCHRIJVING", "VWK_VWOOPENKLAS_FK"), 1);
    ++row;
    // The checkboxes made here all bind to the one field VWK_FLAGS, each with its own bit. Ticking
    // any of them therefore changes the whole field and reaches FlagsChange.
    const auto flag = [&](const char* name, const char* caption, int bit) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), page);
        box->setText(S(caption));
        box->Bind(FDSKlassen, S("VWK_FLAGS"), bit);
        return box;
    };
    grid->addWidget(flag("CBInschrijvenMag", "Inschrijven mag", cInschrijvenMag), row, 1);
    // This box has no text of its own but a separate label beside it, so PasMeldenAan has to
    // enable or disable both together.
    FNooitMelden = flag("CBNooitMelden", "", cNooitMelden);
    FNooitMeldenLabel = Named<QLabel>(S("LNooitMelden"), S("Klas nooit &melden"), page);
    FNooitMeldenLabel->setBuddy(FNooitMelden);
    grid->addWidget(FNooitMeldenLabel, row, 2);
    grid->addWidget(FNooitMelden, row, 3);
    ++row;
    grid->addWidget(flag("CBStages", "Stages mogelijk (klas tonen in dimonascherm)", cStages), row, 1);
    grid->addWidget(flag("CBStagesSync", "Gesynchroniseerd met het stageplatform", cStagesSync), row, 3);
    ++row;

    // The free fields: the institution's labels rename them.
    for (int i = 1; i <= 5; ++i) {
        // The strings behind qPrintable live until the end of the full statement, which is long
        // enough because the helpers turn them into strings at once. Keeping such a pointer in a
        // variable for a later statement would leave it dangling.
        auto* label = add("", edit(qPrintable(S("EDVrijVeld%1").arg(i)), qPrintable(S("VWK_VRIJVELD%1").arg(i))));
        label->setObjectName(S("VELD%1").arg(i));
        label->setText(S("Vrij veld %1").arg(i));
        // LabelsVrijeVelden later hands the collected labels, under the object names given here,
        // to the code that renames them. The numbered texts set here stand until that happens.
        FVrijeLabels << label;
        auto* lu = lookup(qPrintable(S("LUVrijParam%1").arg(i)), FVrijParams.at(i - 1), "P_ID", "P_OMSCHRIJVING",
                          qPrintable(S("VWK_VRIJPARAM%1_FKP").arg(i)));
        auto* param = add("", lu, 1);
        param->setObjectName(S("PARM%1").arg(i));
        param->setText(S("Vrije parameter %1").arg(i));
        FParamLabels << param;
        ++row;
    }
    // Two dates fit on one line: 1 and 2 go to the left and right half of a row, 3 and 4 to the
    // next. The row advances after the even numbers.
    for (int i = 1; i <= 4; ++i) {
        auto* label = add("", datum(qPrintable(S("DEVrijDatum%1").arg(i)), qPrintable(S("VWK_VRIJDATUM%1").arg(i))),
                          (i - 1) % 2);
        label->setObjectName(S("DAT%1").arg(i));
        label->setText(S("Vrije datum %1").arg(i));
        FVrijeLabels << label;
        if (i % 2 == 0)
            ++row;
    }
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* TVWOKlasForm::BuildOpleidingen()
{
    auto* page = Named<QWidget>(S("TSOpleidingen"), this);
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout();
    auto* nieuw = Schermdelen::Knop(page, S("&Nieuwe opleiding"), "BNieuweOpleiding", [this] { NieuweOpleiding(); });
    auto* weg = Schermdelen::Knop(page, S("&Verwijder opleiding"), "BVerwijderOpleiding",
                                  [this] { VerwijderOpleiding(); });
    buttons->addWidget(nieuw);
    buttons->addWidget(weg);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* grid = Schermdelen::Grid(page, "GOpleidingen", FDSOpleidingen);
    layout->addWidget(grid, 1);
    return page;
}

// --- the period

void TVWOKlasForm::ZetPeriode(TKlasPeriode periode)
{
    // Turns the chosen period into FBeginDatum and FEindDatum and shows them. For a custom period
    // FCustomBegin and FCustomEind have to be set beforehand. Open lists are not refreshed here;
    // SetKlassenperiode does that afterwards.
    FPeriode = periode;
    Vwoklasperiode::Datums(periode, Adminprefs::WerkDatum().date(), FCustomBegin, FCustomEind, FBeginDatum,
                           FEindDatum);
    FPeriodeLabel->setText(PeriodeTekst());
}

void TVWOKlasForm::SetKlassenperiode(TKlasPeriode periode)
{
    if (FFiche)
        return;
    ZetPeriode(periode);
    HeropenLijsten();
}

QString TVWOKlasForm::PeriodeTekst() const
{
    return Vwoklasperiode::Tekst(FBeginDatum, FEindDatum);
}

void TVWOKlasForm::HeropenLijsten()
{
    // The dates reach the server as parameters that are filled in the BeforeOpen handlers, so a
    // new period needs a close and an open. A list that is not open is left alone and picks up the
    // dates when it opens. Reopening the classes also puts the cancellation filter back to its
    // start.
    if (FKlassen->Active()) {
        FKlassen->Close();
        FKlassen->Open();
    }
    if (FOpenKlassen->Active()) {
        FOpenKlassen->Close();
        FOpenKlassen->Open();
    }
}

void TVWOKlasForm::KiesPeriode(TKlasPeriode periode)
{
    if (FFiche)
        return;
    // The dialog starts with the period now in force. On cancel the ticks are put back, since the
    // click has already moved the tick to the custom item. On OK the custom dates are stored
    // first, because ZetPeriode works from them.
    if (periode == kpCustom) {
        TDateRangeForm dialog(this);
        dialog.SetCaption(S("Klassen in periode"));
        dialog.SetDatum(0, FBeginDatum);
        dialog.SetDatum(1, FEindDatum);
        if (dialog.ShowModal() != mrOk) {
            for (int i = 0; i < FPeriodeItems.size(); ++i)
                FPeriodeItems.at(i)->setChecked(i == int(FPeriode));
            return;
        }
        FCustomBegin = dialog.GetDatum(0);
        FCustomEind = dialog.GetDatum(1);
    }
    SetKlassenperiode(periode);
}

void TVWOKlasForm::ZetAfgelast(int afgelast)
{
    FAfgelast = afgelast;
    PasGridFilterToe();
}

void TVWOKlasForm::PasGridFilterToe()
{
    // Builds the grid filter from scratch out of the location combo and the cancellation choice.
    // Location 12 with the first choice gives "VWK_VESTIGINGSPLAATS_FK=12 AND (VWK_AFGELAST =
    // FALSE)". The blank combo item has no data and counts as -1, which adds no condition. The
    // card adds no cancellation condition, so it can also show a cancelled class.
    QStringList delen;
    const int vestiging = FVestigingFilter->currentData().isValid() ? FVestigingFilter->currentData().toInt() : -1;
    if (vestiging > 0)
        delen << S("VWK_VESTIGINGSPLAATS_FK=%1").arg(vestiging);
    if (!FFiche)
        delen << (FAfgelast == 0 ? S("(VWK_AFGELAST = FALSE)") : S("(VWK_AFGELAST = True)"));
    FKlassen->SetFilter(delen.join(S(" AND ")));
    FKlassen->SetFiltered(!delen.isEmpty());
}

void TVWOKlasForm::VulVestigingFilter()
{
    // The chosen location is remembered by its id, because clear() loses it and its position may
    // differ in the new list.
    const QVariant gekozen = FVestigingFilter->currentData();
    FVestigingFilter->clear();
    FVestigingFilter->addItem(QString(), QVariant());
    TQumoClientDataSet& ds = *FVestigingen;
    if (ds.Active()) {
        // Not a dataset: the combo keeps its own copy of the locations.
        for (ds.First(); !ds.Eof(); ds.Next())
            FVestigingFilter->addItem(ds.FieldByName(S("VP_CODE"))->AsString() + S(" - ")
                                          + ds.FieldByName(S("VP_NAAM"))->AsString(),
                                      ds.FieldByName(S("VP_ID"))->Value());
        ds.First();
    }
    // findData returns -1 when the remembered location is not in the new list; the choice then
    // falls back to the blank item at index 0.
    const int index = gekozen.isValid() ? FVestigingFilter->findData(gekozen) : 0;
    FVestigingFilter->setCurrentIndex(index < 0 ? 0 : index);
}

void TVWOKlasForm::ZetLokaalFilter(int vestiging)
{
    // Limits the room list to one location. A location of 0 or less, as for an empty field, shows
    // every room. The list is left alone as long as it is not open.
    if (!FLokalen->Active())
        return;
    if (vestiging <= 0) {
        FLokalen->SetFiltered(false);
        return;
    }
    // With this preference on, the filter uses the Davinci location number instead of the location
    // itself. If location 5 has number 40, the rooms of other locations with number 40 show as
    // well. Locate moves the cursor of FVestigingen to the row whose number is read; when it finds
    // none, the filter on the plain location applies.
    if (Adminprefs::VWOToonAlleLesplaatsen() && FVestigingen->Active()
        && FVestigingen->Locate(S("VP_ID"), vestiging))
        FLokalen->SetFilter(S("(VP_VWOVESTIGINGSPLAATS_FK=%1)")
                                .arg(FVestigingen->FieldByName(S("VP_VWOVESTIGINGSPLAATS_FK"))->AsInteger()));
    else
        FLokalen->SetFilter(S("(LK_VESTIGINGSPLAATS_FK=%1)").arg(vestiging));
    FLokalen->SetFiltered(true);
}

void TVWOKlasForm::ZetLesplaatsFilter()
{
    if (!FLesplaatsen->Active() || !FKlassen->Active() || FKlassen->IsEmpty())
        return;
    const int vestiging = FKlassen->FieldByName(S("VWK_VESTIGINGSPLAATS_FK"))->AsInteger();
    // Starts from the filter already in place. If the location cannot be found, or none is filled
    // in while the preference is off, that filter is kept as it was.
    QString filter = FLesplaatsen->Filter();
    if (Adminprefs::VWOToonAlleLesplaatsen()) {
        if (FVestigingen->Active() && FVestigingen->Locate(S("VP_ID"), vestiging))
            filter = S("(VP_VWOVESTIGINGSPLAATS_FK = %1)")
                         .arg(FVestigingen->FieldByName(S("VP_VWOVESTIGINGSPLAATS_FK"))->AsInteger());
    } else if (vestiging > 0) {
        filter = S("(VP_ID = %1)").arg(vestiging);
    }
    FLesplaatsen->SetFilter(filter);
    FLesplaatsen->SetFiltered(!filter.isEmpty());
}

// --- the master and the class list

TDataSource* TVWOKlasForm::Instelling() const
{
    // The institution need not be the direct master: any data source reachable from the master
    // with an IS_ID field serves. Without a master the result is null, and callers have to test
    // for it.
    TDataSource* master = MasterBrowserSource();
    return master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
}

QVariant TVWOKlasForm::InstellingID() const
{
    TDataSource* is = Instelling();
    // An invalid QVariant means that there is no current institution. Callers that need a number
    // or a text turn it into their own default, such as -1 for the reports.
    if (!is || !is->DataSet()->Active() || is->DataSet()->IsEmpty())
        return {};
    return is->DataSet()->FieldByName(S("IS_ID"))->Value();
}

void TVWOKlasForm::InitDataModule()
{
    // The lists open with the institution of the master browser.
}

void TVWOKlasForm::DoSetMasterBrowser(TDataSource* master)
{
    // A null master is accepted and also clears FSchool. A master without an institution or a
    // school raises an error before any dataset is linked.
    TDataSource* is = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    if (master && !is)
        Qumoutils::RaiseClientError(S("Instelling niet gevonden"));
    FSchool = master ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    if (master && !FSchool)
        Qumoutils::RaiseClientError(S("School niet gevonden"));
    if (is) {
        // A list is opened here only when the institution is already open and the list is not, so
        // setting the master again does not open a list twice.
        for (TQumoClientDataSet* ds : {FVestigingen, FLokalen, FLesplaatsen, FOpenKlassen}) {
            ds->SetMasterdataSource(is, S("IS_ID"));
            if (is->DataSet()->Active() && !ds->Active())
                ds->Open();
        }
        // The type and the handler are set before the dataset is linked and opened, because the
        // query needs the type and AfterOpen has to rename the labels on that first open.
        FLabels->ParamByName(S("P_TYPE"))->SetValue(S("KLVVC"));
        FLabels->AfterOpen = [this](TDataSet&) { LabelsVrijeVelden(); };
        FLabels->SetMasterdataSource(is, S("IS_ID"));
        for (int i = 0; i < FVrijParams.size(); ++i) {
            FVrijParams.at(i)->ParamByName(S("P_TYPE"))->SetValue(S("KLVP%1").arg(i + 1));
            FVrijParams.at(i)->SetMasterdataSource(is, S("IS_ID"));
        }
        if (is->DataSet()->Active()) {
            FLabels->Open();
            for (TQumoClientDataSet* ds : std::as_const(FVrijParams))
                ds->Open();
        }
    }
    // The base class comes last, when the lookup lists have their master. KlassenCalcFields can
    // fill the location and room columns only if those lists are already open when the classes are
    // read.
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TVWOKlasForm::KlassenBeforeOpen()
{
    if (FFiche)
        return;
    // FindParam may return null, so a provider without these parameters is accepted; ParamByName
    // is used elsewhere for parameters that have to exist.
    if (TParam* p = FKlassen->FindParam(S("BEGINDATUM")))
        p->SetValue(FBeginDatum);
    if (TParam* p = FKlassen->FindParam(S("EINDDATUM")))
        p->SetValue(FEindDatum);
}

void TVWOKlasForm::KlassenAfterOpen()
{
    TDataSet& ds = *FKlassen;
    ds.SetDisplayLabels({{"VWK_CODE", "Code"},
                         {"VWK_OMSCHRIJVING", "Omschrijving"},
                         {"VWK_VESTIGINGSPLAATS_FK", "Vestigingsplaats"},
                         {"VWK_VAN", "Les van"},
                         {"VWK_TOT", "Les tot"},
                         {"VWK_STANDAARDLOKAAL_FK", "Standaard lokaal"},
                         {"VWK_MAXLEERLINGEN", "Max. cursisten"},
                         {"VWK_VWOOPENKLAS_FK", "Open klas"},
                         {"VP_CODE", "Vestiging"},
                         {"VP_OMSCHRIJVING", "Vestiging omschrijving"},
                         {"LK_CODE", "Lokaal"},
                         {"LK_OMSCHRIJVING", "Lokaal omschrijving"},
                         {"VWK_KALENDEROMSCHRIJVING", "Memo inschrijvingsbewijs"}});
    // The grid shows these seven fields and the loop hides the others. Names are compared in
    // capitals, so an entry added here has to be in capitals too.
    static const QStringList shown{S("VWK_CODE"), S("VWK_OMSCHRIJVING"), S("VWK_VAN"), S("VWK_TOT"),
                                   S("VP_CODE"), S("LK_CODE"), S("VWK_MAXLEERLINGEN")};
    for (int i = 0; i < ds.FieldCount(); ++i)
        ds.Fields(i)->SetVisible(shown.contains(ds.Fields(i)->FieldName().toUpper()));
    for (const char* name : {"VWK_VAN", "VWK_TOT", "VWK_VRIJDATUM1", "VWK_VRIJDATUM2", "VWK_VRIJDATUM3", "VWK_VRIJDATUM4"})
        ds.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    for (const char* name : {"VWK_OMSCHRIJVING", "VWK_VESTIGINGSPLAATS_FK", "VWK_VAN", "VWK_TOT"})
        ds.FieldByName(S(name))->SetRequired(true);
    // The handlers are attached to the field objects after each open, along with the captions,
    // formats and required marks.
    ds.FieldByName(S("VWK_VESTIGINGSPLAATS_FK"))->OnChange = [this](TField& field) { VestigingChange(field); };
    ds.FieldByName(S("VWK_FLAGS"))->OnChange = [this](TField& field) { FlagsChange(field); };
    ds.FieldByName(S("VWK_STANDAARDLOKAAL_FK"))->OnChange = [this](TField& field) { LokaalChange(field); };
    // Each opening shows the classes that are not cancelled.
    FAfgelast = 0;
    PasGridFilterToe();
    if (FFiche && FOpenKlassen->Active()) {
        FOpenKlassen->Close();
        FOpenKlassen->Open();
    }
    // Called explicitly so that the delete permission, the lesson-place filter and the actions are
    // also right for a list that opens empty.
    KlassenAfterScroll();
}

void TVWOKlasForm::KlassenCalcFields(TDataSet& dataSet)
{
    const QVariant vp = dataSet.FieldByName(S("VWK_VESTIGINGSPLAATS_FK"))->Value();
    if (FVestigingen->Active() && !vp.isNull()) {
        // Asking Lookup for three fields gives a list of three values. When the location is not
        // found the list has another size, and the calculated fields stay empty. VP_OMSCHRIJVING
        // is filled from VP_NAAM.
        const QVariant rij = FVestigingen->Lookup(S("VP_ID"), vp, S("VP_ID;VP_CODE;VP_NAAM"));
        const QVariantList waarden = rij.toList();
        if (waarden.size() == 3) {
            dataSet.FieldByName(S("VP_ID"))->SetValue(waarden.at(0));
            dataSet.FieldByName(S("VP_CODE"))->SetValue(waarden.at(1));
            dataSet.FieldByName(S("VP_OMSCHRIJVING"))->SetValue(waarden.at(2));
        }
    }
    const QVariant lk = dataSet.FieldByName(S("VWK_STANDAARDLOKAAL_FK"))->Value();
    if (FLokalen->Active() && !lk.isNull()) {
        const QVariantList waarden = FLokalen->Lookup(S("LK_ID"), lk, S("LK_ID;LK_CODE;LK_OMSCHRIJVING")).toList();
        if (waarden.size() == 3) {
            dataSet.FieldByName(S("LK_ID"))->SetValue(waarden.at(0));
            dataSet.FieldByName(S("LK_CODE"))->SetValue(waarden.at(1));
            dataSet.FieldByName(S("LK_OMSCHRIJVING"))->SetValue(waarden.at(2));
        }
    }
    const int flags = dataSet.FieldByName(S("VWK_FLAGS"))->AsInteger();
    // Copies two bits of VWK_FLAGS to separate boolean fields. The first is the field on which the
    // cancellation filter works.
    dataSet.FieldByName(S("VWK_AFGELAST"))->SetAsBoolean(Bit(flags, cAfgelast));
    dataSet.FieldByName(S("VWK_HEEFTAFGELASTEIMV"))->SetAsBoolean(Bit(flags, cHeeftAfgelasteIMV));
}

void TVWOKlasForm::KlassenAfterInsert()
{
    // A new class has no flags yet (the column's default of 0 counts as
    // none).
    TField* flags = FKlassen->FieldByName(S("VWK_FLAGS"));
    if (flags->IsNull() || flags->AsInteger() == 0) {
        int isFlags = 0;
        if (TDataSource* is = Instelling())
            if (TField* field = is->DataSet()->FindField(S("IS_FLAGS")))
                isFlags = field->AsInteger();
        // Writing the field sets off its OnChange, so FFlagsBezig is raised to keep FlagsChange
        // out. The rollback restores the flag even when the assignment throws.
        const QScopedValueRollback<bool> bezig(FFlagsBezig, true);
        // A class takes over the two-semester setting of its institution. With bit 1 set in
        // IS_FLAGS the class starts with 1 << 21, or 2097152; otherwise, and also without an
        // institution, it starts with 0.
        flags->SetAsInteger(Bit(isFlags, cISTweeSemesters) ? 1 << cTweeSemesters : 0);
    }
    // An invalid old location marks a new class: ControleerOpleidingen then skips the comparison
    // between the old and the new location.
    FOudeVestiging = QVariant();
    FNieuweVestiging = QVariant();
    PasMeldenAan();
    UpdateActies();
}

void TVWOKlasForm::KlassenBeforeEdit()
{
    // The location is remembered before the edit changes it, so that the check before posting can
    // compare both. The new value starts equal to the old one and follows in VestigingChange.
    FOudeVestiging = FKlassen->FieldByName(S("VWK_VESTIGINGSPLAATS_FK"))->Value();
    FNieuweVestiging = FOudeVestiging;
}

void TVWOKlasForm::VestigingChange(TField& field)
{
    // Records that the location was touched. KlassenBeforePost checks the linked training variants
    // only when this mark is set, so other edits save without that extra query. The room list
    // moves to the new location at once.
    FNieuweVestiging = field.Value();
    FCheckOpleidingen = true;
    ZetLokaalFilter(field.AsInteger());
}

void TVWOKlasForm::LokaalChange(TField& field)
{
    // Choosing a room fills in the maximum only while a new class is being entered; an existing
    // class keeps its own number. A room with 20 places sets the maximum to 20, while an empty or
    // zero capacity changes nothing.
    if (FKlassen->State() != dsInsert || field.IsNull() || !FLokalen->Active())
        return;
    const QVariant plaatsen = FLokalen->Lookup(S("LK_ID"), field.Value(), S("LK_PLAATSEN"));
    if (!plaatsen.isNull() && plaatsen.toInt() > 0)
        FKlassen->FieldByName(S("VWK_MAXLEERLINGEN"))->SetAsInteger(plaatsen.toInt());
}

void TVWOKlasForm::OpenOpleidingen()
{
    // Fetches the training variants of the current class again. The parameter is given between
    // closing and opening, and without a current class it is -1.
    FOpleidingen->Close();
    FOpleidingen->ParamByName(S("VWK_ID"))->SetValue(KlasID());
    FOpleidingen->Open();
}

void TVWOKlasForm::FlagsChange(TField& field)
{
    // Code in this form that corrects the flags itself raises FFlagsBezig first, so that just the
    // changes by the user are checked.
    if (FFlagsBezig)
        return;
    const int flags = field.AsInteger();
    // Enrolment may be open only if the linked training variants are ready for Davinci, unless the
    // class is never reported. The test looks at the resulting flags and not at which bit changed,
    // so another tick on a class with open enrolment is checked as well.
    if (!Bit(flags, cInschrijvenMag) || Bit(flags, cNooitMelden))
        return;
    // If the page of the training variants is in front, its grid shows this same dataset, so it
    // has to stay open after the check. Otherwise it is closed again.
    const bool pagina = FPages->currentWidget() == FOpleidingenPage;
    OpenOpleidingen();
    // A class without linked variants counts as ready, since the loop then finds nothing that
    // speaks against it. The first variant without "+" ends the search.
    bool klaar = true;
    for (FOpleidingen->First(); !FOpleidingen->Eof(); FOpleidingen->Next())
        if (FOpleidingen->FieldByName(S("CIO_DAVINCIKLAAR"))->AsString() != S("+")) {
            klaar = false;
            break;
        }
    if (!pagina)
        FOpleidingen->Close();
    if (!klaar) {
        {
            // The enrolment bit is taken out before the error is raised, so the checkbox does not
            // stay ticked after the message. Flags of 2049, bits 11 and 0, become 1.
            const QScopedValueRollback<bool> bezig(FFlagsBezig, true);
            field.SetAsInteger(flags & ~(1 << cInschrijvenMag));
        }
        Qumoutils::RaiseClientError(S("Er zijn nog opleidingen aan de klas gekoppeld die nog niet klaar zijn voor "
                                      "Davinci \rControleer de ingerichte opleidingen"));
    }
}

void TVWOKlasForm::ControleerOpleidingen()
{
    const bool pagina = FPages->currentWidget() == FOpleidingenPage;
    OpenOpleidingen();
    // Closes the dataset on each way out, including the errors raised below, unless the page that
    // displays it is in front.
    const auto sluit = qScopeGuard([&] {
        if (!pagina)
            FOpleidingen->Close();
    });
    if (FOpleidingen->IsEmpty())
        return;
    // What may not change is the Davinci number behind the location, not the location itself.
    // Moving from location 5 to 6 passes when both have number 40 and is refused when location 6
    // has number 41.
    if (FOudeVestiging.isValid() && FOudeVestiging != FNieuweVestiging) {
        const QVariant oud = FVestigingen->Lookup(S("VP_ID"), FOudeVestiging, S("VP_VWOVESTIGINGSPLAATS_FK"));
        const QVariant nieuw = FVestigingen->Lookup(S("VP_ID"), FNieuweVestiging, S("VP_VWOVESTIGINGSPLAATS_FK"));
        if (oud != nieuw)
            Qumoutils::RaiseClientError(S("Davinci vestigingsplaats nummer mag niet gewijzigd worden\r\n"
                                          "indien er al opleidingen aan de klas gekoppeld zijn."));
    }
    const QVariant klasVVP = FKlassen->FieldByName(S("VP_VWOVESTIGINGSPLAATS_FK"))->Value();
    // Apart from the move itself, each linked variant has to carry the same Davinci number as the
    // class. The first one that differs stops the save.
    for (FOpleidingen->First(); !FOpleidingen->Eof(); FOpleidingen->Next())
        if (FOpleidingen->FieldByName(S("CIO_VWOVESTIGINGSPLAATS_FK"))->Value() != klasVVP)
            Qumoutils::RaiseClientError(S("Er zijn ingerichte opleidingsvarianten aan de klas gekoppeld \rwaarvan de "
                                          "vestigingsplaats niet overeenkomt met de vestiging van de klas."));
}

void TVWOKlasForm::KlassenBeforePost(TDataSet& dataSet)
{
    // 1. The linked training variants stay on the class's Davinci location.
    if (FCheckOpleidingen) {
        ControleerOpleidingen();
        // Cleared only after the check has passed. If it raises an error the mark stays set, and
        // the next attempt to save checks again.
        FCheckOpleidingen = false;
    }
    // 2. "Klas nooit melden" ticked in this edit is confirmed first. "Neen"
    // takes the tick away; the checks after it still hold.
    TField* flags = dataSet.FieldByName(S("VWK_FLAGS"));
    // The box is enabled only when the bit was not yet set at the last PasMeldenAan. An enabled
    // box together with a set bit therefore means that the tick is new, and a class saved with it
    // earlier is not asked about again.
    if (Bit(flags->AsInteger(), cNooitMelden) && FNooitMelden->isEnabled()) {
        const TModalResult antwoord = Qumodlg::QuestionDlg(
            Qumodlg::TypeCaption(mtWarning),
            S("Klas niet melden kan nadien niet meer afgevinkt worden.\r\nEr zullen voor de cursisten en loopbanen "
              "nooit gegevens opgestuurd worden.\r\nBent u zeker?"),
            mtWarning, {{mrYes, S("Ja")}, {mrNo, S("Neen")}});
        // Closing the question in another way than with "Ja" counts as a refusal too. The save
        // itself goes on, without the tick.
        if (antwoord != mrYes) {
            const QScopedValueRollback<bool> bezig(FFlagsBezig, true);
            flags->SetAsInteger(flags->AsInteger() & ~(1 << cNooitMelden));
        }
    }
    // 3. The period.
    const QDate van = dataSet.FieldByName(S("VWK_VAN"))->AsDate();
    const QDate tot = dataSet.FieldByName(S("VWK_TOT"))->AsDate();
    // Equal dates are allowed, so a class can last one day. A missing date is not judged here;
    // both fields are marked as required in KlassenAfterOpen.
    if (van.isValid() && tot.isValid() && van > tot)
        Qumoutils::RaiseClientError(S("De \"van datum\" moet voor de \"tot datum\" liggen."));
    // 4. The room list shows every room again.
    if (FLokalen->Active())
        FLokalen->SetFiltered(false);
}

void TVWOKlasForm::PasMeldenAan()
{
    // Once a class is stored as never reported, the box can no longer be unticked. This runs after
    // a scroll, insert, post or cancel, but not when the flags change, so a fresh tick can still
    // be taken away until the record is saved.
    const bool vrij = !FKlassen->Active() || FKlassen->IsEmpty() || !Bit(Flags(), cNooitMelden);
    FNooitMelden->setEnabled(vrij);
    FNooitMeldenLabel->setEnabled(vrij);
}

void TVWOKlasForm::KlassenAfterScroll()
{
    PasMeldenAan();
    FMagVerwijderen = true;
    // A class can be deleted only if no Davinci calls exist for it. This costs a query for each
    // class that is scrolled to, and it is skipped while a record is being edited or inserted. The
    // result feeds OnCanDelete.
    if (FKlassen->Active() && !FKlassen->IsEmpty() && FKlassen->State() == dsBrowse) {
        FDavinciCalls->Close();
        FDavinciCalls->ParamByName(S("VWK_ID"))->SetValue(KlasID());
        FDavinciCalls->Open();
        FMagVerwijderen = FDavinciCalls->IsEmpty();
        FDavinciCalls->Close();
    }
    ZetLesplaatsFilter();
    // The variants shown belong to the previous class after a scroll, so they are fetched again
    // while their page is in front. On another page the dataset stays closed until PaginaGewijzigd
    // opens it.
    if (FPages && FPages->currentWidget() == FOpleidingenPage)
        OpenOpleidingen();
    UpdateActies();
}

int TVWOKlasForm::KlasID() const
{
    // Returns -1 when there is no current class; queries and print texts that use it then carry -1
    // as the id.
    return FKlassen->Active() && !FKlassen->IsEmpty() ? FKlassen->FieldByName(S("VWK_ID"))->AsInteger() : -1;
}

int TVWOKlasForm::Flags() const
{
    return FKlassen->Active() && !FKlassen->IsEmpty() ? FKlassen->FieldByName(S("VWK_FLAGS"))->AsInteger() : 0;
}

bool TVWOKlasForm::Browsing() const
{
    return FKlassen->Active() && FKlassen->State() == dsBrowse;
}

bool TVWOKlasForm::Leeg() const
{
    return !FKlassen->Active() || FKlassen->IsEmpty();
}

bool TVWOKlasForm::AfgelastOfAfgelasteIMV() const
{
    const int flags = Flags();
    return Bit(flags, cAfgelast) || Bit(flags, cHeeftAfgelasteIMV);
}

void TVWOKlasForm::UpdateActies()
{
    // The actions are built partway through the constructor, so a call before that has nothing to
    // set yet.
    if (!FMemoLesuren)
        return;
    // Actions that process the stored class need a row that is not being edited. The two room
    // actions ask for a standard room and for a class that is not cancelled, in whole or in part.
    const bool rij = Browsing() && !Leeg();
    const bool lokaal = !Leeg() && !FKlassen->FieldByName(S("VWK_STANDAARDLOKAAL_FK"))->IsNull()
                        && !AfgelastOfAfgelasteIMV();
    FMemoLesuren->setEnabled(rij);
    FLessenUitRecept->setEnabled(rij && !AfgelastOfAfgelasteIMV());
    FLestijdenNagaan->setEnabled(rij);
    FLesdagenNagaan->setEnabled(rij);
    FKalender->setEnabled(false);
    FLokaalZonder->setEnabled(lokaal);
    FLokaalAlle->setEnabled(lokaal);
    FHerberekenen->setEnabled(rij);
    FKopieerButton->setEnabled(!Leeg());
    // One of the insert, edit or delete rights is enough for the Davinci windows, as long as there
    // is a class.
    const bool schrijven = (RightsMask() & cSchrijfRechten) != 0 && !Leeg();
    FDavinci->setEnabled(schrijven);
    FDavinciCursisten->setEnabled(schrijven);
    UpdateRecordActions();
}

// --- the page of the training variants

void TVWOKlasForm::PaginaGewijzigd(int index)
{
    // The tab has already changed when this signal arrives, so refusing means switching back. The
    // signals are blocked meanwhile, otherwise setCurrentIndex would call this method again.
    if (Editing(*FKlassen) && index != FVorigePagina) {
        // Pages are not switched while the class is being edited.
        const QSignalBlocker blocker(FPages);
        FPages->setCurrentIndex(FVorigePagina);
        return;
    }
    FVorigePagina = index;
    if (FPages->widget(index) == FOpleidingenPage) {
        // The variants to choose from depend on the location of the class, so they are fetched
        // anew each time the page opens. Leaving the page closes both datasets.
        FIngOpleidingen->Close();
        if (!Leeg()) {
            FIngOpleidingen->ParamByName(S("VP_ID"))->SetValue(FKlassen->FieldByName(S("VWK_VESTIGINGSPLAATS_FK"))->Value());
            FIngOpleidingen->Open();
            OpenOpleidingen();
        }
    } else {
        FIngOpleidingen->Close();
        FOpleidingen->Close();
    }
    UpdateRecordActions();
}

void TVWOKlasForm::NieuweOpleiding()
{
    if (Leeg() || !FIngOpleidingen->Active())
        return;
    const QDate van = FKlassen->FieldByName(S("VWK_VAN"))->AsDate();
    const QDate tot = FKlassen->FieldByName(S("VWK_TOT"))->AsDate();
    // Two periods overlap when each starts no later than the other ends. For a class from
    // 2023-09-01 to 2024-06-30, a variant from 2024-01-01 to 2024-12-31 qualifies, while one that
    // starts on 2024-07-01 does not.
    FIngOpleidingen->SetFilter(S("(CIO_VAN <= '%1') AND (CIO_TOT >= '%2')")
                                   .arg(tot.toString(Qt::ISODate), van.toString(Qt::ISODate)));
    FIngOpleidingen->SetFiltered(true);
    const auto zonderFilter = qScopeGuard([this] { FIngOpleidingen->SetFiltered(false); });
    TVWOSelectIngopleidingForm dialog(this);
    dialog.Init(DMQumo(), *FIngOpleidingen);
    if (dialog.exec() != QDialog::Accepted || dialog.GekozenID() == -1)
        return;
    // A variant can be linked to a class once. The search runs in the rows already loaded, so the
    // dataset has to hold the variants of this class at this point.
    if (FOpleidingen->Locate(S("VKO_INGOPLEIDINGVARIANT_FK"), dialog.GekozenID())) {
        Qumodlg::ShowMessage(S("De ingerichte opleiding is reeds gekoppeld aan de klas"));
        return;
    }
    FOpleidingen->Append();
    FOpleidingen->FieldByName(S("VKO_INGOPLEIDINGVARIANT_FK"))->SetAsInteger(dialog.GekozenID());
    FOpleidingen->FieldByName(S("VKO_KLAS_FK"))->SetAsInteger(KlasID());
    try {
        FOpleidingen->Post();
    } catch (...) {
        // A refused row is removed from the dataset and the real links are read again before the
        // error travels on, so the grid does not show a link that was not stored.
        FOpleidingen->Cancel();
        OpenOpleidingen();
        throw;
    }
    // The new row has just its two keys filled. Reading again brings in the code, description and
    // dates that the grid displays.
    OpenOpleidingen();
}

void TVWOKlasForm::VerwijderOpleiding()
{
    if (FOpleidingen->Active() && !FOpleidingen->IsEmpty())
        FOpleidingen->Delete();
}

// --- free fields

void TVWOKlasForm::LabelsVrijeVelden()
{
    Vrijevelden::ZetLabels(*FLabels, FVrijeLabels + FParamLabels);
}

// --- the course-number search

void TVWOKlasForm::Zoek()
{
    QString nummer;
    if (!Qumodlg::InputQuery(S("Geef het cursusnummer in..."), S("Cursusnummer:"), nummer))
        return;
    ZoekCursus(nummer);
}

void TVWOKlasForm::ZoekCursus(const QString& cursusNummer)
{
    if (cursusNummer.isEmpty())
        return;
    bool ok = false;
    // Course numbers are written in hexadecimal: "1F4" stands for the id 500. Spaces around the
    // number are ignored, and other text, zero or a negative value is refused.
    const qlonglong imvID = cursusNummer.trimmed().toLongLong(&ok, 16);
    if (!ok || imvID <= 0)
        Qumoutils::RaiseClientError(S("Ongeldig cursusnummer: %1").arg(cursusNummer));
    TQumoClientDataSet& zoek = *FZoekCursus;
    zoek.Close();
    zoek.ParamByName(S("IMV_ID"))->SetValue(imvID);
    zoek.ParamByName(S("IS_ID"))->SetValue(InstellingID());
    zoek.Open();
    // Two different failures: the query gives no courses at all, or it gives courses but not this
    // one. The second message names the school year by the first year of the current period.
    if (zoek.IsEmpty())
        Qumoutils::RaiseClientError(S("Er zijn voor het geselecteerde schooljaar geen cursussen beschikbaar"));
    if (!zoek.Locate(S("IMV_ID"), imvID))
        Qumoutils::RaiseClientError(
            S("Cursusnummer %1 werd niet gevonden in schooljaar %2").arg(cursusNummer).arg(FBeginDatum.year()));
    const QVariant klas = zoek.FieldByName(S("VWK_ID"))->Value();
    // Looks first in the list as it is filtered now, so a hit leaves the period and the filters
    // untouched.
    if (FKlassen->Active() && FKlassen->Locate(S("VWK_ID"), klas))
        return;
    // The class may lie outside a narrower or custom period, so the list is widened to the school
    // year and searched once more. If that fails too, the list stays on the school year and the
    // error follows.
    if (FPeriode != kpSchooljaar) {
        SetKlassenperiode(kpSchooljaar);
        if (FKlassen->Locate(S("VWK_ID"), klas))
            return;
    }
    Qumoutils::RaiseClientError(S("Kon cursusnummer %1 niet vinden in de getoonde lijst").arg(cursusNummer));
}

// --- the actions

void TVWOKlasForm::MemoLesuren()
{
    ExecuteJob(cJobKlasmemo, -1, CreateJobData({KlasID()}));
    // The job changes the data on the server, so the class has to be read again before its result
    // can show.
    FKlassen->Refresh();
}

void TVWOKlasForm::LessenUitRecept()
{
    const int vestiging = FKlassen->FieldByName(S("VWK_VESTIGINGSPLAATS_FK"))->AsInteger();
    // Set up before the room list is filtered, so the rooms are released on each way out, also
    // when a query or the dialog throws.
    const auto zonderFilter = qScopeGuard([this] {
        if (FLokalen->Active())
            FLokalen->SetFiltered(false);
    });
    ZetLokaalFilter(vestiging);
    FLesgevers->Close();
    FLesgevers->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    // The staff list is asked for as of the first day of the class, not for today or the work
    // date.
    FLesgevers->ParamByName(S("WerkDatum"))->SetValue(FKlassen->FieldByName(S("VWK_VAN"))->AsDate());
    FLesgevers->Open();
    ZetLesplaatsFilter();
    TVWOLesUitReceptDialoog dialog(this);
    dialog.SetBronScherm(this);
    dialog.SetLokalen(FLokalen);
    dialog.SetLesGevers(FLesgevers);
    dialog.SetLesplaatsen(FLesplaatsen);
    dialog.SetKlasID(KlasID());
    dialog.SetDatum(1, FKlassen->FieldByName(S("VWK_VAN"))->AsDate());
    dialog.SetDatum(2, FKlassen->FieldByName(S("VWK_TOT"))->AsDate());
    TField* lokaal = FKlassen->FieldByName(S("VWK_STANDAARDLOKAAL_FK"));
    // A class without a standard room passes -1, the same value as the two other defaults that are
    // not given.
    dialog.SetStandaard(-1, lokaal->IsNull() ? -1 : lokaal->AsInteger(), -1);
    if (dialog.exec() == QDialog::Accepted)
        FKlassen->Refresh();
}

void TVWOKlasForm::LestijdenNagaan()
{
    Vwochecks::CheckVWOLesTijden(*FGeplandeLestijden, KlasID());
}

void TVWOKlasForm::LesdagenNagaan()
{
    ExecuteJob(cJobLesdagen, 0, CreateJobData({1, KlasID()}));
}

void TVWOKlasForm::LokaalKopieren(int modus)
{
    const QString resultaat = ExecuteJob(
        cJobLokaalNaarLessen, -1,
        CreateJobData({modus, KlasID(), FKlassen->FieldByName(S("VWK_STANDAARDLOKAAL_FK"))->AsInteger()}));
    // An empty result counts as success and brings the confirmation. The modus comes from the
    // menu: 0 for the lessons without a room, 1 for all lessons.
    if (resultaat.isEmpty())
        Qumodlg::ShowMessage(S("Standaard lokaal is met succes gekopieerd naar de lessen"));
}

void TVWOKlasForm::KlasKopieren()
{
    if (Leeg())
        return;
    const TModalResult keuze = Qumodlg::QuestionDlg(
        S("VWO Klas kopieren"), S("Wilt u de klas naar het volgend schooljaar kopieren of naar een later moment dit jaar?"),
        mtInformation, {{mrYes, S("Volgend schooljaar")}, {mrNo, S("Dit schooljaar")}});
    // Closing the question without a choice gives neither answer and stops before a job id or
    // class id is requested.
    if (keuze != mrYes && keuze != mrNo)
        return;
    const int job = GetJobID();
    // The id of the copy is fixed beforehand, because the preparation, the dialog, the job itself
    // and the final search all have to refer to the same new class.
    const int nieuw = int(GetConnection()->GetNewID(S(cKlasProvider)));
    QVariantList data = Vwoklasoverdracht::KlasKopierenData(KlasID(), nieuw, keuze == mrYes, true, false, true);
    PrepareJob(Vwoklasoverdracht::JobKlasKopieren, job, CreateJobData(data));
    bool gekopieerd = false;
    try {
        TCopyVWOklasForm dialog(this);
        dialog.SetJobID(job);
        dialog.SetInstellingID(InstellingID().toInt());
        dialog.SetNieuweKlasID(nieuw);
        if (dialog.exec() == QDialog::Accepted) {
            // Positions 3, 4 and 5 are the last three arguments of KlasKopierenData, prepared as
            // true, false and true. The choices in the dialog replace them, and the other values
            // stay as they were prepared, so these positions have to follow the order of that
            // function.
            data[3] = dialog.Klasmemos();
            data[4] = dialog.Lesmomenten();
            data[5] = dialog.Contactpersonen();
            ExecuteJob(Vwoklasoverdracht::JobKlasKopieren, job, CreateJobData(data));
            gekopieerd = true;
        }
    } catch (...) {
        // The prepared job data is cleaned up on failure as well as after an accepted or cancelled
        // dialog; the error then continues to the caller.
        CleanJob(Vwoklasoverdracht::JobKlasKopieren, job, QVariant());
        throw;
    }
    CleanJob(Vwoklasoverdracht::JobKlasKopieren, job, QVariant());
    if (gekopieerd) {
        // The list has to be read again before it can contain the copy. The result of Locate is
        // not used: a copy to the next school year can fall outside the period shown.
        FKlassen->Refresh();
        FKlassen->Locate(S("VWK_ID"), nieuw);
    }
}

void TVWOKlasForm::HerberekenAantal()
{
    // Collects the ids of the module variants of the class and sends them to the server as one
    // text. A class without variants starts no job.
    TIDList ids;
    FModuleVarianten->Close();
    FModuleVarianten->ParamByName(S("VWK_ID"))->SetValue(KlasID());
    FModuleVarianten->Open();
    for (FModuleVarianten->First(); !FModuleVarianten->Eof(); FModuleVarianten->Next())
        ids.Add(FModuleVarianten->FieldByName(S("IMV_ID"))->AsInteger());
    FModuleVarianten->Close();
    if (!ids.IsEmpty())
        ExecuteJob(cJobAantalLeerlingen, -1, CreateJobData({ids.GetAsString()}));
}

void TVWOKlasForm::DavinciCommunicatie()
{
    // Allocated without a parent and deleted by Qt when it closes, so the pointer must not be used
    // after ShowModal.
    auto* dialog = new TDepartementCallsDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetConnection(GetConnection());
    dialog->SetHeader(S("Davinci communicatie voor klas %s %s"),
                      {FKlassen->FieldByName(S("VWK_CODE"))->AsString(),
                       FKlassen->FieldByName(S("VWK_OMSCHRIJVING"))->AsString()});
    dialog->InitData(DMQumo(), S(cDavinciKlasProvider), S("VWK_ID=%1").arg(KlasID()));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

void TVWOKlasForm::DavinciCursisten()
{
    // Without a current school the query gets -1 as the school id, so the parameter text stays
    // complete.
    const QString school = FSchool && FSchool->DataSet()->Active() && !FSchool->DataSet()->IsEmpty()
                               ? FSchool->DataSet()->FieldByName(S("SC_ID"))->AsString()
                               : S("-1");
    auto* dialog = new TDepartementCallsDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetConnection(GetConnection());
    dialog->SetHeader(S("Davinci cursisten communicatie voor klas %s %s"),
                      {FKlassen->FieldByName(S("VWK_CODE"))->AsString(),
                       FKlassen->FieldByName(S("VWK_OMSCHRIJVING"))->AsString()});
    dialog->InitData(DMQumo(), S(cDavinciCursistenProvider), S("VWK_ID=%1,SC_ID=%2").arg(KlasID()).arg(school));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

// --- printing and settings

void TVWOKlasForm::DoOnGetPrintParams(QStringList& params)
{
    // The report follows the filters of the screen: the blank location and a missing institution
    // both become -1. The dates are those of the current period, written in the short notation.
    const int vestiging = FVestigingFilter->currentData().isValid() ? FVestigingFilter->currentData().toInt() : -1;
    const QVariant is = InstellingID();
    params << S("IS_ID=") + (is.isValid() ? is.toString() : S("-1")) << S("VP_ID=%1").arg(vestiging)
           << S("Begindatum=") + KorteDatum(FBeginDatum) << S("EindDatum=") + KorteDatum(FEindDatum);
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TVWOKlasForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The custom dates are saved beside the kind of period, so a custom period can be rebuilt
    // later. The card has no period of its own and saves none.
    if (!FFiche)
        Admtypes::SavePeriode(ini, section, FPeriode, FCustomBegin, FCustomEind);
}

void TVWOKlasForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    if (FFiche)
        return;
    // Settings under the old section are moved first, so the restore below finds them under the
    // section of this form.
    MoveOldSettings(ini, Admtypes::OldPeriodeSection(), section, Admtypes::PeriodeKeys());
    TKlasPeriode periode = FPeriode;
    QDate begin = FCustomBegin;
    QDate eind = FCustomEind;
    Admtypes::RestorePeriode(ini, section, periode, begin, eind);
    // The lists are reopened only when something really differs from the current state. The custom
    // dates are stored before SetKlassenperiode, which calculates the period from them.
    if (periode != FPeriode || begin != FCustomBegin || eind != FCustomEind) {
        FCustomBegin = begin;
        FCustomEind = eind;
        SetKlassenperiode(periode);
    }
}
