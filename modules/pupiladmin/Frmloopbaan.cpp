/*
 * Shows the career lines of one pupil as a grid above tabbed field pages and checks changes before
 * they are posted. The constructor creates the datasets and then the controls; opening the main
 * set binds the field handlers, and each scroll, refresh or cancel runs RowChanged, which brings
 * lists, enabled states and texts in line with the current row. Inserting does not happen in the
 * grid: it runs a dialog and then a server job. The history and the lesson unit selection are
 * loaded on demand and dropped when the row changes. FBezig and FChangingAnderstalige stop field
 * handlers from triggering themselves.
 */
#include "Frmloopbaan.h"

#include "Adminprefs.h"
#include "Dlgraadpleegdiscimus.h"
#include "Dmmakewebservicecall.h"
#include "Fichevelden.h"
#include "Dmqumoadmin.h"
#include "Frmloopbaannieuw.h"
#include "Iscolor.h"
#include "Leerlingutils.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "types/Departementconst.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Fichevelden::Bit;
using Fichevelden::Datum;
using Fichevelden::Rij;

constexpr auto cProvider = "DSPLoopbaan";
// Must stay equal to the caption of the certificates screen, because BeforeInsert recognises that
// screen by comparing captions.
constexpr auto cStudiebewijzenVersturen = "LL Discimus Studiebewijzen versturen";
// DatumChanged fills this with two dates, so exactly two %s must remain: first the start of the
// school year, then its end.
constexpr auto cDatumFout = "De loopbaandata moeten binnen het schooljaar vallen waartoe de \r\ningevulde klasgroep of het "
                            "vakkenpakket behoort nl.: \r\nvan %s tot %s.";

// LB_FLAGS: an internal pupil following lessons elsewhere; goals reached
// early.
constexpr int cBitExtern = 14;
constexpr int cBitDoelenBereikt = 17;
// HI_FLAGS.
constexpr int cBitAfsprakenkader = 1;
// The flag constants are bit positions counted from 0, not masks: as masks, 10 and 11 would share
// bits. Financiering reads position 0 of SC_FLAGS in the same way.
constexpr int cBitTrekkend = 10;
constexpr int cBitZorgthuis = 11;

// Gives -1 for a missing field as well as for a null one, so callers can test for "no record" with
// a single comparison, such as groep <= 0 in AdmGroepChanged.
qint64 Id(const TField* field)
{
    return field == nullptr || field->IsNull() ? -1 : field->AsLargeInt();
}

// Turns the "nothing chosen" values of the new career dialog into a real null: null, 0 and -1 all
// become an empty QVariant, while 25 passes through unchanged. NieuweLoopbaan uses it for the
// optional keys it hands to the job.
QVariant IdOfNull(const QVariant& value)
{
    return value.isNull() || value.toLongLong() <= 0 ? QVariant() : value;
}

} // namespace

// Creates every dataset and data source first and calls BuildControls last, since the controls
// bind to those sources and lists while they are being made. Nothing is opened here;
// InitDataModule and the row handlers do that later.
TLoopbaanForm::TLoopbaanForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Loopbaan"));
    SetTabCaption(S("Loopbaan"));
    SetHelpContext(800060);
    SetDefaultBrowserForm(S("TLeerlingOverzichtForm"));

    FCDSLoopbaan = CreateClientDataSet(S(cProvider), S("CDSLoopbaan"));
    FCDSLoopbaan->SetIDField(S("LB_ID"));
    FDSLoopbaan = CreateDataSource(FCDSLoopbaan);
    SetMainDataSource(FDSLoopbaan);
    SetMasterKey(FCDSLoopbaan, S("LL_ID"));
    SetFieldsToParams({S("LB_ID=LB_ID"), S("IU_ID=LB_INUIT_FK"), S("IS_ID=IS_ID")});
    SetStatusFields({S("SJ_CODE"), S("KL_CODE"), S("KG_CODE"), S("LB_VAN"), S("LB_TOT")});
    // The field objects are looked up once the set is open, so their handlers are attached in
    // AfterOpen and not here.
    FCDSLoopbaan->AfterOpen = [this](TDataSet& dataSet) { BindFields(dataSet); };
    FCDSLoopbaan->AfterScroll = [this](TDataSet&) { RowChanged(); };
    FCDSLoopbaan->AfterRefresh = [this](TDataSet&) { RowChanged(); };
    // A cancel puts the old field values back without moving to another row, so the enabled states
    // that followed the edited values have to be worked out again.
    FCDSLoopbaan->AfterCancel = [this](TDataSet&) { RowChanged(); };
    FCDSLoopbaan->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FCDSLoopbaan->AfterPost = [this](TDataSet&) { AfterPost(); };
    // BeforeInsert always ends in EAbort, so no empty row is ever added to this set by hand.
    FCDSLoopbaan->BeforeInsert = [this](TDataSet&) { BeforeInsert(); };

    FCDSADMGROEP = CreateClientDataSet(S("DSPSelectAdmGroep"), S("CDSADMGROEP"));
    FCDSSchool = CreateClientDataSet(S("DSPSelectSchoolOnID"), S("CDSSchool"));
    FCDSInternaat = CreateClientDataSet(S("DSPSelectSchool"), S("CDSSelectSchool_LB_INTERNAAT_FK"));
    FCDSNietDiscimusSchool = CreateClientDataSet(S("DSPSelectSchool"), S("CDSNietDiscimusSchool"));
    FCDSHistoriek = CreateClientDataSet(S("DSPLoopbaanHistoriek"), S("CDSHistoriek"));
    FCDSHistoriek->SetIDField(S("HI_ID"));
    FDSHistoriek = CreateDataSource(FCDSHistoriek);
    // A new history element starts with all flags off and is tied to the current career line.
    // HI_FLAGS must have a value, because the flag boxes and HistoriekBeforePost work on its
    // separate bits.
    FCDSHistoriek->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("HI_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("HI_LOOPBAAN_FK"))->SetValue(FCDSLoopbaan->FieldByName(S("LB_ID"))->Value());
    };
    FCDSHistoriek->BeforePost = [this](TDataSet& dataSet) { HistoriekBeforePost(dataSet); };
    FCDSHistoriek->BeforeDelete = [this](TDataSet& dataSet) { HistoriekBeforeDelete(dataSet); };
    // The first history element begins on the start date of the career, so its date may not be
    // edited. The null test covers a scroll that comes before BuildControls has made the editor.
    FCDSHistoriek->AfterScroll = [this](TDataSet&) {
        if (FEHistGeldigVan)
            FEHistGeldigVan->setEnabled(!IsFirstHistoriek());
    };
    FCDSHistoriek->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"HI_GELDIGVAN", "Geldig van"}});
        // The validator is attached again after each open and reads the career dates at the moment
        // of checking, so it follows a career line whose dates changed in the meantime.
        if (TField* van = dataSet.FindField(S("HI_GELDIGVAN")))
            van->OnValidate = [this](TField& field) {
                if (field.IsNull())
                    return;
                const QDate datum = field.AsDate();
                const QDate begin = FCDSLoopbaan->FieldByName(S("LB_VAN"))->AsDate();
                const QDate einde = FCDSLoopbaan->FieldByName(S("LB_TOT"))->AsDate();
                // Both limits are inclusive and an unset limit does not restrict. With a line from
                // 1/9/2023 to 30/6/2024, both of those dates pass and 1/7/2024 is refused.
                if ((begin.isValid() && datum < begin) || (einde.isValid() && datum > einde))
                    Qumoutils::RaiseClientError(Sysutils::Format(S("De datum moet tussen %s en %s liggen."),
                                                                 {Datum(begin), Datum(einde)}));
            };
    };
    FCDSKlasPartities = CreateClientDataSet(S("DSPLoopbaanKlasPartities"), S("CDSKlasPartities"));
    FCDSKlasLesEenheden = CreateClientDataSet(S("DSPSelectLoopbaanKlasLeseenheden"), S("CDSKlasLesEenheden"));
    FCDSLoopbaanEenheden = CreateClientDataSet(S("DSPLoopbaanEenheden"), S("CDSLoopbaanEenheden"));
    FCDSLoopbaanEenheden->SetIDField(S("LH_ID"));
    // This set has no provider: it lives in memory, with one row per class partition, and is
    // filled by SelectieOpbouwen. Choices made in it reach the server only through Verwerken,
    // which copies them to FCDSLoopbaanEenheden.
    FCDSSelect = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FCDSSelect->SetName(S("CDSSelect"));
    FCDSSelect->FieldDefs().Add(S("LH_ID"), TFieldType::ftInteger);
    FCDSSelect->FieldDefs().Add(S("LH_KLASPARTITIE_FK"), TFieldType::ftInteger);
    FCDSSelect->FieldDefs().Add(S("LH_LESEENHEID_FK"), TFieldType::ftInteger);
    FCDSSelect->FieldDefs().Add(S("LH_PARTITIE"), TFieldType::ftString, 80);
    FCDSSelect->FieldDefs().Add(S("LB_LESEENHEID"), TFieldType::ftString, 80);
    FDSSelect = CreateDataSource(FCDSSelect);
    FCDSSelect->AfterScroll = [this](TDataSet&) { EenheidFilter(); };

    // The lists for grade and philosophy serve CodeVan, which turns the ids stored in the row into
    // the codes that BeforePost compares.
    FLijstGraad = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("KGGR")));
    FLijstOnderwijsvorm = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("ONDV")));
    FLijstSoortSchooljaar = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("AGSJ")));
    FLijstLevensbeschouwing = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("LVBS")));
    FLijstHistFinanciering = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("FINS")));
    // Regime and midday lists differ per institution. They get their type here, but stay closed
    // until InstellingsLijsten fills in IS_ID from the current row.
    FLijstRegime = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    FLijstRegime->ParamByName(S("P_Type"))->SetValue(S("REGI"));
    FLijstMiddag = AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    FLijstMiddag->ParamByName(S("P_Type"))->SetValue(S("MIDD"));

    // The first argument is also the key for FindFormLink. ToonPaginas and TSearchLoopbaanForm
    // look links up by these texts, so renaming one here means renaming it there.
    AddFormLink(S("Studiebewijzen"), S("Studiebewijzen"), S("TLeerlingGetuigschriftForm"));
    AddFormLink(S("Loopbaaninfo"), S("Loopbaaninfo"), S("TLoopbaanInfoForm"));
    AddFormLink(S("Memo"), S("Memo"), S("TLoopbaanMemoForm"));
    AddFormLink(S("Vrije velden"), S("Vrije velden"), S("TLoopbaanVrijVeldForm"), true);
    AddFormLink(S("Gevolgde modules"), S("Gevolgde modules"), S("TLBModulesForm"));

    OnCanEdit = [this](TQumoDBForm&) { return CheckEdit(); };
    OnCanDelete = [this](TQumoDBForm&) { return CheckEdit(); };
    // Inserting is allowed at this point because BeforeInsert takes over and decides whether the
    // dialog opens.
    OnCanInsert = [](TQumoDBForm&) { return true; };
    SetRecordDescriptionEvent(FCDSLoopbaan, [this](TDataSet& dataSet) { return RecordDescriptionText(dataSet); });
    // Dialogs are started through this replaceable function, so the modal step can be swapped
    // without touching NieuweLoopbaan or Raadpleeg. It has to return the modal result, since
    // NieuweLoopbaan goes on only with mrOk.
    ShowDialog = [](TQumoForm& dialog) { return dialog.ShowModal(); };

    BuildControls();
}

TLoopbaanForm::~TLoopbaanForm() = default;

// Finds an action by its object name, or gives nullptr for an unknown one. Most callers use the
// result directly, so the names they pass must match those given in BuildActions exactly,
// including capitals.
QAction* TLoopbaanForm::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

// Fills FActions. Runs before any control is built, because the toolbar, its menu and the buttons
// on the pages take their actions from that list.
void TLoopbaanForm::BuildActions()
{
    const auto add = [this](const char* name, const char* caption, std::function<void()> handler) {
        auto* action = Named<QAction>(S(name), S(caption), this);
        // Each handler runs through RunUserAction, and the enabled states are worked out again
        // afterwards, since an action such as fetching lesson units changes what may be done next.
        connect(action, &QAction::triggered, this, [this, handler] {
            RunUserAction(handler);
            UpdateActions();
        });
        FActions << action;
        return action;
    };
    add("ARefreshParams", "Vernieuwen", [this] { InstellingsLijsten(true); });
    add("AFetch", "&Ophalen", [this] { Ophalen(); });
    add("AProcess", "&Verwerken", [this] { Verwerken(); });
    add("ACommunication", "Discimus Communicatie", [this] { Communicatie(); });
    add("ALCRaadpleegInsAdm", "Raadpleeg Ins ADM",
        [this] { Raadpleeg(S("Raadpleeg Ins ADM "), int(TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegINSADMFromLoopbaan), false); });
    add("ALCRaadpleegTVWSO", "Raadpleeg toelatingsvoorwaarden SO", [this] {
        Raadpleeg(S("Raadpleeg toelatingsvoorwaarden secundair"),
                  int(TDiscimusLiveCallTaak::DLCTaakRaadpleegToelatingsVoorwaardenSO), true);
    });
    // One row per manual call: the action name, its caption, the number handed to
    // InsertWebserviceCall, and the field that holds the Discimus id the call is about.
    struct TCall
    {
        const char* Naam;
        const char* Caption;
        int Type;
        const char* Veld;
    };
    static const TCall calls[] = {
        {"ACreatePersoon", "Creëer persoon", 1, "IU_DISCIMUSGRPID"},
        {"AUpdatePersoon", "Wijzig persoon", 2, "IU_DISCIMUSGRPID"},
        {"ADeletePersoon", "Delete persoon", 3, "IU_DISCIMUSGRPID"},
        {"ACreateINS", "Creëer INS", 6, "IU_DISCIMUSINSID"},
        {"AUpdateINS", "Wijzig INS", 7, "IU_DISCIMUSINSID"},
        {"ADeleteINS", "Delete INS", 8, "IU_DISCIMUSINSID"},
        {"ACreateINSADM", "Creëer INS ADM", 10, "LB_DISCIMUSINSADMID"},
        {"AUpdateINSADM", "Wijzig INS ADM", 11, "LB_DISCIMUSINSADMID"},
        {"ADeleteINSADM", "Delete INS ADM", 12, "LB_DISCIMUSINSADMID"},
    };
    for (const TCall& call : calls) {
        // The type and field name are copied into the lambda, so it does not depend on the loop
        // variable when the user clicks later. The id itself is read at click time, from the row
        // that is current then.
        const int type = call.Type;
        const QString veld = S(call.Veld);
        QAction* action = add(call.Naam, call.Caption, [this, type, veld] {
            ManueleCall(type, FCDSLoopbaan->FieldByName(veld)->AsLargeInt());
        });
        // This property marks an action as a manual call. UpdateActions uses it to enable the
        // action only when that field has a value, and BuildControls uses it to choose the buttons
        // for the manual page.
        action->setProperty("veld", veld);
    }
}

// Builds the toolbar, the grid and all pages, whatever the school type; ToonPaginas hides what
// does not apply. Object names matter here, because several methods find widgets through
// findChild.
void TLoopbaanForm::BuildControls()
{
    BuildActions();
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    auto* discimus = Named<QToolButton>(S("BDiscimus"), this);
    discimus->setDefaultAction(Action(S("ACommunication")));
    discimus->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(discimus);
    menu->addAction(Action(S("ALCRaadpleegInsAdm")));
    menu->addAction(Action(S("ALCRaadpleegTVWSO")));
    discimus->setMenu(menu);
    bar->addSeparator();
    bar->addWidget(discimus);
    layout->addWidget(bar);

    FGrid = Named<TQumoDBgrid>(S("GRLoopbaan"), this);
    FGrid->SetDataSource(FDSLoopbaan);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    layout->addWidget(FGrid, 1);
    Iscolor::UseISColorScheme(*FGrid);

    FPages = Named<QTabWidget>(S("PCLoopbaan"), this);
    layout->addWidget(FPages, 1);
    // The object name is "E" plus the field name, so KG_CODE becomes EKG_CODE, the name
    // ToonPaginas searches for. A length of 0 or less sets no limit on the input.
    const auto edit = [this](QWidget* page, const char* field, int lengte) {
        auto* e = Named<TQumoDBEdit>(S("E") + S(field), page);
        e->Bind(FDSLoopbaan, S(field));
        if (lengte > 0)
            e->setMaxLength(lengte);
        return e;
    };
    const auto datum = [this](QWidget* page, const char* field) {
        auto* e = Named<TQumoDBDateEdit>(S("E") + S(field), page);
        e->Bind(FDSLoopbaan, S(field));
        return e;
    };
    // Several pages show the same field: the name tells the copy.
    const auto code = [this](QWidget* page, const char* field, const char* type, const char* naam = nullptr) {
        // Without an explicit name the combo is called "CB" plus the field. A field shown on more
        // than one page needs its own name per copy, for example CBTypeBOBasis, CBTypeBOSecundair
        // and CBTypeBOGON for LB_TYPEBO_FKP.
        auto* c = Named<TQumoParamLookupCombo>(naam ? S(naam) : S("CB") + S(field), page);
        c->SetParamType(S(type));
        c->Bind(FDSLoopbaan, S(field));
        return c;
    };
    const auto vink = [this](QWidget* page, const char* naam, const char* caption, const char* field) {
        auto* box = Named<TQumoDBCheckBox>(S(naam), page);
        box->setText(S(caption));
        box->Bind(FDSLoopbaan, S(field));
        return box;
    };
    // Binds a box to a single bit of LB_FLAGS, so several boxes can share that one integer field.
    const auto vlag = [this](QWidget* page, const char* naam, const char* caption, int bit) {
        auto* box = Named<TQumoDBCheckFlags>(S(naam), page);
        box->setText(S(caption));
        box->Bind(FDSLoopbaan, S("LB_FLAGS"), bit);
        return box;
    };
    const auto pagina = [this](const char* naam, const char* caption) {
        auto* page = Named<QWidget>(S(naam), FPages);
        FPages->addTab(page, S(caption));
        return page;
    };
    // Widgets collected in departement get this background colour at the end of the method, which
    // sets them apart from the other fields.
    const QString kleur = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name());
    QList<QWidget*> departement;

    // Klas
    QWidget* klas = pagina("TSKlas", "Klas");
    auto* fk = new QFormLayout(klas);
    QWidget* van = Rij(fk, klas, S("Van"), datum(klas, "LB_VAN"));
    QWidget* tot = Rij(fk, klas, S("Tot"), datum(klas, "LB_TOT"));
    FLLaatste = Named<QLabel>(S("LLaatste"), klas);
    fk->addRow(new QLabel(S("Laatste"), klas), FLLaatste);
    FLSchool = Named<QLabel>(S("LSchool"), klas);
    fk->addRow(new QLabel(S("School"), klas), FLSchool);
    // School year, class and class group are shown but not typed in here; they come along with the
    // career line.
    Rij(fk, klas, S("Schooljaar"), edit(klas, "SJ_CODE", 5))->setEnabled(false);
    Rij(fk, klas, S("Klas"), edit(klas, "KL_CODE", 10))->setEnabled(false);
    Rij(fk, klas, S("Klasgroep"), edit(klas, "KG_CODE", 5))->setEnabled(false);
    auto* klasnummer = edit(klas, "LB_KLASNUMMER", 2);
    Rij(fk, klas, S("Klasnummer"), klasnummer);
    Rij(fk, klas, S("Hoofdstructuur"), edit(klas, "AG_HOOFDSTRUCTUUR", 10))->setEnabled(false);
    auto* internaat = Named<QGroupBox>(S("GBInterne"), S("Interne"), klas);
    auto* fi = new QFormLayout(internaat);
    fi->addRow(vlag(internaat, "CBExtern",
                    "Interne volgt les in een Europese instelling, niet-gesubsidieerde erkende school of hoger onderwijs",
                    cBitExtern));
    FCBNietDiscimus = Named<QCheckBox>(S("CBNietDiscimus"), S("Niet-Discimus school"), internaat);
    auto* schoolInterne = Named<TQumoLookupEdit>(S("ELB_SCHOOLINTERNE_FK"), internaat);
    schoolInterne->SetLookupDataSet(FCDSNietDiscimusSchool, S("SC_ID"), S("SC_NAAM"));
    schoolInterne->Bind(FDSLoopbaan, S("LB_SCHOOLINTERNE_FK"));
    // Unticking the box also clears the chosen school, but only while the row is being edited or
    // inserted, because a field cannot be changed in browse state. Ticking only opens the lookup.
    connect(FCBNietDiscimus, &QCheckBox::toggled, this, [this, schoolInterne](bool aan) {
        schoolInterne->setEnabled(aan);
        if (!aan && FCDSLoopbaan->Active() && !FCDSLoopbaan->FieldByName(S("LB_SCHOOLINTERNE_FK"))->IsNull()
            && (FCDSLoopbaan->State() == dsEdit || FCDSLoopbaan->State() == dsInsert))
            FCDSLoopbaan->FieldByName(S("LB_SCHOOLINTERNE_FK"))->Clear();
    });
    fi->addRow(FCBNietDiscimus, schoolInterne);
    fk->addRow(internaat);

    // Vakkenpakket
    QWidget* pakket = pagina("TSVakkenpakket", "Vakkenpakket");
    auto* fv = new QFormLayout(pakket);
    FEAdmGroep = Named<TQumoLookupEdit>(S("ELB_ADMGROEP_FK"), pakket);
    FEAdmGroep->SetLookupDataSet(FCDSADMGROEP, S("AG_ID"), S("AG_CODE"));
    FEAdmGroep->Bind(FDSLoopbaan, S("LB_ADMGROEP_FK"));
    Rij(fv, pakket, S("&Adm. groep"), FEAdmGroep);
    FCBGraad = code(pakket, "LB_GRAAD_FKP", "KGGR");
    Rij(fv, pakket, S("&Graad"), FCBGraad);
    FCBLeerjaar = code(pakket, "LB_LEERJAAR_FKP", "KGLJ");
    Rij(fv, pakket, S("&Leerjaar"), FCBLeerjaar);
    FCBLeerjaarInGraad = code(pakket, "LB_LEERJAARINGRAAD_FKP", "KGLG");
    Rij(fv, pakket, S("&Leerj. in graad"), FCBLeerjaarInGraad);
    Rij(fv, pakket, S("Vakkenpakket"), edit(pakket, "VK_CODE", 6))->setEnabled(false);
    auto* advies = Named<QGroupBox>(S("GBArbeidsgericht"), S("Arbeidsgericht advies"), pakket);
    auto* fa = new QFormLayout(advies);
    Rij(fa, advies, S("Arbeidsrijp"), code(advies, "LB_ARBEIDSRIJP_FKP", "ARADV"));
    Rij(fa, advies, S("Arbeidsbereid"), code(advies, "LB_ARBEIDSBEREID_FKP", "ARADV"));
    fv->addRow(advies);
    fv->addRow(vlag(pakket, "CBDoelenBereikt", "Toepasbare doelen voortijdig bereikt", cBitDoelenBereikt));
    departement << FEAdmGroep;

    // Telling (basis)
    QWidget* basis = pagina("TSTellingBasis", "Telling (basis)");
    auto* fb = new QFormLayout(basis);
    // The basis and secundair pages both hold philosophy, financing and newcomer controls bound to
    // the same fields. ToonPaginas shows at most one of the two pages, while methods such as
    // Financiering and Anderstaligen set both copies.
    FCBLevensbeschouwingBasis = code(basis, "LB_LEVENSBESCHOUWING_FKP", "LVBS", "CBLevensbeschouwingBasis");
    Rij(fb, basis, S("Levensbeschouwing"), FCBLevensbeschouwingBasis);
    Rij(fb, basis, S("Doelgroep"), code(basis, "LB_DOELGROEPLEERLING_FKP", "DGLL"));
    Rij(fb, basis, S("Type BO"), code(basis, "LB_TYPEBO_FKP", "TPBO", "CBTypeBOBasis"));
    Rij(fb, basis, S("Taalinitiatie andere"), code(basis, "LB_TAALINITIATIEANDERE_FKP", "TIAT"));
    fb->addRow(vink(basis, "CBTaalFrans", "Taalinitiatie Frans", "LB_TAALINITIATIEFRANS"));
    FCBAnderstaligBasis = vink(basis, "CBAnderstaligBasis", "Anderstalige nieuwkomer", "LB_ANDERSTALIGENIEUWKOMER");
    fb->addRow(FCBAnderstaligBasis);
    FCBGewezenAnderstalig = vink(basis, "CBGewezenAnderstalig", "Gewezen anderstalige nieuwkomer", "LB_GEWEZENANDERSTALIG");
    fb->addRow(FCBGewezenAnderstalig);
    Rij(fb, basis, S("Ind. aangepast curriculum"), code(basis, "LB_ION_FKP", "ION", "CBIONBasis"));
    FCBFinBasis = code(basis, "LB_FINANCIEERBAARHEID_FKP", "FINS", "CBFinancieringBasis");
    Rij(fb, basis, S("Financierbaarheid"), FCBFinBasis);
    // The curriculum combo was not kept in a variable, so it is found again by name; the loop that
    // applies the colour skips a null result.
    departement << FCBLevensbeschouwingBasis << findChild<QWidget*>(S("CBIONBasis"));

    // Telling (secundair)
    QWidget* secundair = pagina("TSTellingSecundair", "Telling (secundair)");
    auto* fs = new QFormLayout(secundair);
    QWidget* topsport = Rij(fs, secundair, S("Topsportstatuut"), code(secundair, "LB_TOPSPORTSTATUUT_FKP", "TPSP"));
    QWidget* topsoort = Rij(fs, secundair, S("Topsportsoort"), code(secundair, "LB_TOPSPORTSOORT_FKP", "STSP"));
    QWidget* verpleeg = Rij(fs, secundair, S("Statuut verpleegkunde"), code(secundair, "LB_STATUUTVERPLEEGKUNDE_FKP", "STVK"));
    QWidget* typeBO = Rij(fs, secundair, S("Type BO"), code(secundair, "LB_TYPEBO_FKP", "TPBO", "CBTypeBOSecundair"));
    FCBLevensbeschouwingSecundair = code(secundair, "LB_LEVENSBESCHOUWING_FKP", "LVBS", "CBLevensbeschouwingSecundair");
    Rij(fs, secundair, S("Levensbeschouwing"), FCBLevensbeschouwingSecundair);
    QWidget* spreiding = Rij(fs, secundair, S("&Spreiding lesprogramma"), code(secundair, "LB_SPREIDINGLESPROGRAMMA_FKP", "SPLP"));
    QWidget* ion = Rij(fs, secundair, S("Ind. aangepast curriculum"), code(secundair, "LB_ION_FKP", "ION", "CBIONSecundair"));
    QWidget* okan = Rij(fs, secundair, S("O&KAN"), code(secundair, "LB_OKAN_FKP", "OKAN"));
    QWidget* vrijstelling = vink(secundair, "CBVrijstelling", "Vrijstelling voor taalvakken", "LB_VRIJSTELLINGENVOORTAALVAKKEN");
    fs->addRow(vrijstelling);
    FCBAnderstaligSecundair = vink(secundair, "CBAnderstaligSecundair", "Anderstalige nieuwkomer", "LB_ANDERSTALIGENIEUWKOMER");
    fs->addRow(FCBAnderstaligSecundair);
    FCBToelatingAfwijking =
        vink(secundair, "CBToelatingAfwijking", "Toelating afwijking anderstalige nieuwkomer", "LB_TOELATINGAFWIJKINGAN");
    fs->addRow(FCBToelatingAfwijking);
    FCBFinSecundair = code(secundair, "LB_FINANCIEERBAARHEID_FKP", "FINS", "CBFinancieringSecundair");
    Rij(fs, secundair, S("Financierbaarheid"), FCBFinSecundair);
    departement << topsport << topsoort << verpleeg << typeBO << FCBLevensbeschouwingSecundair << spreiding << ion << okan
                << vrijstelling;

    // Telling (Getuigschrift)
    QWidget* getuigschrift = pagina("TSGetuigschrift", "Telling (Getuigschrift)");
    auto* fg = new QFormLayout(getuigschrift);
    Rij(fg, getuigschrift, S("Basisonderwijs NL"), code(getuigschrift, "LB_BASISONDERWIJSNL_FKP", "GBNL"));
    Rij(fg, getuigschrift, S("Getuigschrift 2e graad BSO"), code(getuigschrift, "LB_GETUIGSCHRIFT2GDBSO_FKP", "GTWG"));
    Rij(fg, getuigschrift, S("Getuigschrift BB"), code(getuigschrift, "LB_GETUIGSCHRIFTBB_FKP", "GTBB"));
    Rij(fg, getuigschrift, S("Behaald studiebewijs"), code(getuigschrift, "LB_BEHAALDSTUDIEBEWIJS_FKP", "DPSB"));
    Rij(fg, getuigschrift, S("Behaald certificaat"), code(getuigschrift, "LB_BEHAALDCERTIFICAAT_FKP", "DPCT"));
    Rij(fg, getuigschrift, S("Behaald attest"), code(getuigschrift, "LB_BEHAALDATTEST_FKP", "DPAT"));
    Rij(fg, getuigschrift, S("Diploma verpleegkundige"), code(getuigschrift, "LB_DIPLOMAVERPLEEGKUNDIGE_FKP", "DPVK"));
    Rij(fg, getuigschrift, S("Studiebewijs A/B"), code(getuigschrift, "LB_STUDIEBEWIJSAB_FKP", "SBAB"));
    Rij(fg, getuigschrift, S("Studiebewijs"), edit(getuigschrift, "LB_STUDIEBEWIJS", 250));
    // Disabling the page disables everything on it, so the certificate data can be read here but
    // not changed.
    getuigschrift->setEnabled(false);

    // Toelatingsvoorwaarden (secundair)
    QWidget* toelating = pagina("TSToelating", "Toelatingsvoorwaarden (secundair)");
    auto* ft = new QFormLayout(toelating);
    Rij(ft, toelating, S("Begindatum"), datum(toelating, "LB_TLVWSOBEGINDATUM"));
    Rij(ft, toelating, S("Berekend op"), datum(toelating, "LB_TLVWSODATUMCONTROLE"));
    auto* controles = Named<TQumoDBMemo>(S("MLB_TLVWSOCONTROLES"), toelating);
    controles->Bind(FDSLoopbaan, S("LB_TLVWSOCONTROLES"));
    Rij(ft, toelating, S("Niet voldaan voor volgende criteria"), controles);
    Rij(ft, toelating, S("Eindresultaat"), code(toelating, "LB_TLVWSOEINDRESULTAAT_FKP", "TVWSO"));
    // Disables the editors one by one and leaves the labels alone, so the captions keep their
    // normal look. Only direct children are visited; the parts inside an editor follow their
    // parent.
    for (QWidget* w : toelating->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(w))
            w->setEnabled(false);

    // Telling GON
    QWidget* gon = pagina("TSGON", "Telling GON");
    auto* fgon = new QFormLayout(gon);
    Rij(fgon, gon, S("Type BO"), code(gon, "LB_TYPEBO_FKP", "TPBO", "CBTypeBOGON"));
    Rij(fgon, gon, S("Aard handicap"), code(gon, "LB_AARDHANDICAP_FKP", "GAHA"));
    Rij(fgon, gon, S("Integratieplan"), code(gon, "LB_INTEGRATIEPLAN_FKP", "GIPL"));
    Rij(fgon, gon, S("Aard Integratie 1"), code(gon, "LB_AARDINTEGRATIE1_FKP", "GAI1"));
    Rij(fgon, gon, S("Aard Integratie 2"), code(gon, "LB_AARDINTEGRATIE2_FKP", "GAI2"));
    Rij(fgon, gon, S("Autismespectrumstoornis"), code(gon, "LB_GONASSCODE_FKP", "GASS"));
    FLFinGON = Named<QLabel>(S("LFinGON"), S("Financierbaarheid GON"), gon);
    fgon->addRow(FLFinGON, code(gon, "LB_FINANCIERBAARGON_FKP", "FING"));

    // Andere
    QWidget* andere = pagina("TSAndere", "Andere");
    auto* fan = new QFormLayout(andere);
    Rij(fan, andere, S("Leerachterstand"), edit(andere, "LB_LEERACHTERSTAND", 3));
    auto* regime = Named<TQumoLookupEdit>(S("ELB_REGIME_FKP"), andere);
    regime->SetLookupDataSet(FLijstRegime, S("P_ID"), S("P_OMSCHRIJVING"));
    regime->Bind(FDSLoopbaan, S("LB_REGIME_FKP"));
    Rij(fan, andere, S("Regime"), regime);
    auto* geslacht = Named<TQumoDBComboBox>(S("CBLB_OPVVERANTGESLACHT"), andere);
    geslacht->SetItems({QString(), S("M"), S("V")});
    geslacht->Bind(FDSLoopbaan, S("LB_OPVVERANTGESLACHT"));
    Rij(fan, andere, S("Geslacht opvoedingsverantwoordelijke"), geslacht);
    Rij(fan, andere, S("Telefoon opvoedingsverantwoordelijke"), edit(andere, "LB_OPVVERANTTELEFOON", 15));
    Rij(fan, andere, S("Naam opvoedingsverantwoordelijke"), edit(andere, "LB_OPVVERANTNAAM", 80));
    auto* internaatSchool = Named<TQumoLookupEdit>(S("ELB_INTERNAAT_FK"), andere);
    internaatSchool->SetLookupDataSet(FCDSInternaat, S("SC_ID"), S("SC_INSTELLINGSNUMMER"));
    internaatSchool->Bind(FDSLoopbaan, S("LB_INTERNAAT_FK"));
    Rij(fan, andere, S("Internaat"), internaatSchool);
    auto* middag = Named<TQumoLookupEdit>(S("ELB_MIDDAGMAAL_FKP"), andere);
    middag->SetLookupDataSet(FLijstMiddag, S("P_ID"), S("P_OMSCHRIJVING"));
    middag->Bind(FDSLoopbaan, S("LB_MIDDAGMAAL_FKP"));
    Rij(fan, andere, S("Middagmaal"), middag);
    // ToonPaginas looks this name up to enable the date only for schools with special education.
    Rij(fan, andere, S("Datum inschrijvingsverslag"), datum(andere, "LB_DATUMINSCHRIJVINGSVERSLAG"))
        ->setObjectName(S("ELB_DATUMINSCHRIJVINGSVERSLAG"));
    FCBToelatingOpleiding = code(andere, "LB_TOELATINGSVWOPLEIDING_FKP", "TVOP");
    FCBToelatingOpleiding->setToolTip(S("Toelatingsvoorwaarde opleiding voor diplomasupplement bij adm.groep 37001"));
    Rij(fan, andere, S("Toelatingsvoorwaarde"), FCBToelatingOpleiding);
    // LB_BASISONDERWIJSNL_FKP already has a combo on the Getuigschrift page under the default
    // name, so this copy gets a name of its own.
    Rij(fan, andere, S("G&BAO in NL taal"), code(andere, "LB_BASISONDERWIJSNL_FKP", "GBNL", "CBGBAONL"));
    auto* vernieuw = Named<QToolButton>(S("BRefreshParams"), andere);
    vernieuw->setDefaultAction(Action(S("ARefreshParams")));
    fan->addRow(vernieuw);

    // Historiekelementen
    QWidget* historiek = pagina("TSHistoriek", "Historiekelementen");
    auto* hl = new QVBoxLayout(historiek);
    FGridHistoriek = Named<TQumoDBgrid>(S("GRHistoriek"), historiek);
    FGridHistoriek->SetDataSource(FDSHistoriek);
    hl->addWidget(FGridHistoriek);
    auto* fh = new QFormLayout;
    FEHistGeldigVan = Named<TQumoDBDateEdit>(S("EHI_GELDIGVAN"), historiek);
    FEHistGeldigVan->Bind(FDSHistoriek, S("HI_GELDIGVAN"));
    fh->addRow(new QLabel(S("Geldig van"), historiek), FEHistGeldigVan);
    FCBHistFinanciering = Named<TQumoParamLookupCombo>(S("CBHI_FINANCIERBAARHEID_FKP"), historiek);
    FCBHistFinanciering->SetParamType(S("FINS"));
    FCBHistFinanciering->Bind(FDSHistoriek, S("HI_FINANCIERBAARHEID_FKP"));
    fh->addRow(new QLabel(S("Financierbaarheid"), historiek), FCBHistFinanciering);
    auto* verblijf = Named<TQumoParamLookupCombo>(S("CBHI_VERBLIJFSREGELING_FKP"), historiek);
    verblijf->SetParamType(S("VBLR"));
    verblijf->Bind(FDSHistoriek, S("HI_VERBLIJFSREGELING_FKP"));
    fh->addRow(new QLabel(S("Verblijfsregeling"), historiek), verblijf);
    FCBRondtrekkend = Named<TQumoParamLookupCombo>(S("CBHI_RONDTREKKENDBEROEP_FKP"), historiek);
    FCBRondtrekkend->SetParamType(S("ROBE"));
    FCBRondtrekkend->Bind(FDSHistoriek, S("HI_RONDTREKKENDBEROEP_FKP"));
    fh->addRow(new QLabel(S("Ambulant beroep"), historiek), FCBRondtrekkend);
    // The counterpart of vlag for the history: these boxes bind to bits of HI_FLAGS in the history
    // set instead of LB_FLAGS in the career row.
    const auto histVlag = [this, historiek](const char* naam, const char* caption, int bit) {
        auto* box = Named<TQumoDBCheckFlags>(S(naam), historiek);
        box->setText(S(caption));
        box->Bind(FDSHistoriek, S("HI_FLAGS"), bit);
        return box;
    };
    FCBAfsprakenkader = histVlag("CBAfsprakenkader", "Afsprakenkader en ondersteuningsplan", cBitAfsprakenkader);
    fh->addRow(FCBAfsprakenkader);
    QWidget* trekkend = histVlag("CBTrekkend", "Trekkende b&evolking", cBitTrekkend);
    fh->addRow(trekkend);
    QWidget* zorgthuis = histVlag("CBZorgthuis", "Leerlingen met een zorgthuis", cBitZorgthuis);
    fh->addRow(zorgthuis);
    hl->addLayout(fh);
    departement << FEHistGeldigVan;
    // Which fields carry the department colour depends on the school type: a boarding school marks
    // the travelling profession, the career dates and the outside school, while other schools mark
    // the financing, the residence arrangement and two history flags.
    if (Adminprefs::TypeSchool() == tsInternaat)
        departement << FCBRondtrekkend << van << tot << schoolInterne;
    else
        departement << FCBHistFinanciering << verblijf << trekkend << zorgthuis;

    // Leseenheden
    QWidget* les = pagina("TSLeseenheden", "Leseenheden");
    auto* ll = new QVBoxLayout(les);
    FGridSelect = Named<TQumoDBgrid>(S("GRSelect"), les);
    FGridSelect->SetDataSource(FDSSelect);
    ll->addWidget(FGridSelect);
    FCBLesEenheid = Named<QComboBox>(S("CBLesEenheid"), les);
    // The activated signal comes only from a choice by the user, so setCurrentIndex in
    // EenheidFilter does not write anything back. The choice is stored in FCDSSelect with both key
    // and text; the blank entry stores -1, which Verwerken reads as "no unit".
    connect(FCBLesEenheid, &QComboBox::activated, this, [this](int index) {
        RunUserAction([this, index] {
            if (!FCDSSelect->Active() || FCDSSelect->IsEmpty())
                return;
            FCDSSelect->Edit();
            FCDSSelect->FieldByName(S("LH_LESEENHEID_FK"))->SetValue(FCBLesEenheid->itemData(index).toInt());
            FCDSSelect->FieldByName(S("LB_LESEENHEID"))->SetAsString(FCBLesEenheid->itemText(index));
            FCDSSelect->Post();
        });
    });
    ll->addWidget(FCBLesEenheid);
    FBOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), les);
    // One button serves two steps: it fetches until the units are loaded and processes after that.
    // Going through the action means its enabled state counts here too, and UpdateActions runs
    // afterwards.
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] {
        QAction* a = Action(FLesEenhedenGeladen ? S("AProcess") : S("AFetch"));
        if (a->isEnabled())
            a->trigger();
    }));
    ll->addWidget(FBOphalen);

    // Manuele calls uitvoeren
    QWidget* calls = pagina("TSManueleCalls", "Manuele calls uitvoeren");
    auto* cl = new QVBoxLayout(calls);
    // Makes a button for each action that carries the veld property. The name swaps the first
    // letter, so ACreateINS gives BCreateINS.
    for (QAction* action : FActions) {
        if (!action->property("veld").isValid())
            continue;
        auto* knop = Named<QToolButton>(S("B") + action->objectName().mid(1), calls);
        knop->setDefaultAction(action);
        cl->addWidget(knop);
    }

    for (QWidget* w : departement)
        if (w)
            w->setStyleSheet(kleur);

    // Loads data only when a page that needs it comes to the front. RunUserAction wraps the work
    // because posting can be refused by the checks in BeforePost.
    connect(FPages, &QTabWidget::currentChanged, this, [this](int) {
        RunUserAction([this] {
            QWidget* page = FPages->currentWidget();
            if (page == nullptr || !FCDSLoopbaan->Active())
                return;
            if (page->objectName() == S("TSHistoriek")) {
                // Pending changes are posted before the history is opened, since the history is
                // checked against the dates of the career line and should not be compared with
                // values that may still be cancelled.
                if (FCDSLoopbaan->State() == dsEdit || FCDSLoopbaan->State() == dsInsert)
                    FCDSLoopbaan->Post();
                // Costs nothing when the history of this line is already open, because
                // OpenHistoriek then returns at once.
                OpenHistoriek();
            } else if (page->objectName() == S("TSAndere")
                       && (FCDSLoopbaan->State() == dsEdit || FCDSLoopbaan->State() == dsInsert)) {
                // While a row is being edited, this makes sure that the regime and midday lists
                // belong to the institution of that row.
                InstellingsLijsten(false);
            }
        });
    });
}

// Works out once whether the user has at least one of the rights 2, 4 or 8; a mask of 1 gives no
// Discimus, a mask of 6 does. The group list is opened here because AdmGroepChanged does nothing
// while it is closed.
void TLoopbaanForm::InitDataModule()
{
    const int rechten = RightsMask();
    FbCanShowDiscimus = (rechten & (2 | 4 | 8)) != 0;
    FCDSADMGROEP->Open();
    ToonPaginas();
}

// Fits pages, actions and single fields to the school type and preferences. It can be called
// repeatedly, before and after the main set opens, and sets each state to shown or hidden, so an
// earlier outcome is not left behind.
void TLoopbaanForm::ToonPaginas()
{
    const TTypeSchool type = Adminprefs::TypeSchool();
    const auto toon = [this](const char* naam, bool zichtbaar) {
        // Pages are hidden and not removed, so they stay in FPages and a later call can bring them
        // back. A name that is not found changes nothing.
        for (int i = 0; i < FPages->count(); ++i)
            if (FPages->widget(i)->objectName() == S(naam))
                FPages->setTabVisible(i, zichtbaar);
    };
    const bool basis = type == tsBasisSchool;
    const bool internaat = type == tsInternaat;
    // A primary school gets only the basis page, a boarding school neither of the two count pages,
    // and other types the secundair page together with the admission conditions.
    toon("TSTellingBasis", basis);
    toon("TSTellingSecundair", !basis && !internaat);
    toon("TSToelating", !basis && !internaat);
    toon("TSLeseenheden", !internaat);
    toon("TSGON", Adminprefs::BuitenGewoonOnderwijs());
    // The page with manual calls is shown only to user id 0. Without a data module the id becomes
    // -1, so the page stays hidden.
    const int gebruiker = DMQumo() ? DMQumo()->GetUserID() : -1;
    toon("TSManueleCalls", gebruiker == 0);
    Action(S("ALCRaadpleegTVWSO"))->setVisible(!basis && !internaat);
    if (auto* advies = findChild<QWidget*>(S("GBArbeidsgericht")))
        advies->setVisible(!basis && !internaat);
    if (auto* interne = findChild<QWidget*>(S("GBInterne")))
        interne->setVisible(internaat);
    if (auto* verslag = findChild<QWidget*>(S("ELB_DATUMINSCHRIJVINGSVERSLAG")))
        verslag->setEnabled(Adminprefs::BuitenGewoonOnderwijs());
    // The link to the modules screen stays registered but is offered only when the school works
    // with modules.
    if (TQumoFormLink* link = FindFormLink(S("Gevolgde modules")))
        link->Available = Adminprefs::ModulairOnderwijs();
    const bool groepen = Adminprefs::ToonKlasGroepen();
    if (auto* kg = findChild<QWidget*>(S("EKG_CODE")))
        kg->setVisible(groepen);
    // Grid columns can be adjusted only when the fields exist. That is why BindFields calls this
    // method again after the set has opened.
    if (FCDSLoopbaan->Active()) {
        for (const char* veld : {"KG_CODE", "KG_OMSCHRIJVING"})
            if (TField* f = FCDSLoopbaan->FindField(S(veld)))
                f->SetVisible(groepen);
    }
}

void TLoopbaanForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    ToonPaginas();
    // RowChanged sets the box with its signals blocked, so the handler that enables the school
    // lookup did not run. Emitting the signal by hand brings the lookup in line with the box when
    // the form is shown.
    if (FCBNietDiscimus)
        FCBNietDiscimus->toggled(FCBNietDiscimus->isChecked());
}

// Remembers fields of the master screens for later use. The pointers belong to the datasets of
// those screens and are null when the chain has no such field: without SC_ID the Discimus actions
// stay off, and without the names the description leaves the pupil out.
void TLoopbaanForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMasterSource = master;
    TDataSource* school = FindDataSourceInChain(master, S("SC_ID"));
    FMasterSCID = school && school->DataSet() ? school->DataSet()->FindField(S("SC_ID")) : nullptr;
    TDataSource* leerling = FindDataSourceInChain(master, S("LL_NAAM"));
    FLLNaam = leerling && leerling->DataSet() ? leerling->DataSet()->FindField(S("LL_NAAM")) : nullptr;
    FLLVoornaam = leerling && leerling->DataSet() ? leerling->DataSet()->FindField(S("LL_VOORNAAM")) : nullptr;
    // The master school has just changed, and DiscimusToegelaten depends on it.
    UpdateActions();
}

// Runs after each open of the career set and attaches the handlers to its fields. It ends with
// ToonPaginas and RowChanged, so columns and controls are right before the user does anything.
void TLoopbaanForm::BindFields(TDataSet& dataSet)
{
    dataSet.ShowOnlyFields({{"LB_VAN", "Van"},
                            {"LB_TOT", "Tot"},
                            {"LB_LAATST", "Laatste"},
                            {"SJ_CODE", "Schooljaar"},
                            {"AG_CODE", "Adm groep"},
                            {"VK_CODE", "Vakkenpakketcode"},
                            {"KL_CODE", "Klas"},
                            {"KG_CODE", "Klasgroep"},
                            {"LB_KLASNUMMER", "Klasnummer"},
                            {"AG_HOOFDSTRUCTUUR", "Hoofdstr."}});
    // Both dates share one validator, which refuses a value outside the school year while it is
    // being entered and not only at posting.
    for (const char* veld : {"LB_VAN", "LB_TOT"})
        dataSet.FieldByName(S(veld))->OnValidate = [this](TField& field) { DatumChanged(field); };
    dataSet.FieldByName(S("LB_ADMGROEP_FK"))->OnChange = [this](TField&) { AdmGroepChanged(); };
    // The two newcomer fields exclude each other, so they share a handler that looks at which of
    // them changed.
    for (const char* veld : {"LB_ANDERSTALIGENIEUWKOMER", "LB_GEWEZENANDERSTALIG"})
        dataSet.FieldByName(S(veld))->OnChange = [this](TField& field) { AnderstaligeChanged(field); };
    // Keeps the institution number in LB_INTERNAAT in step with the chosen boarding school. If the
    // key is empty or the school cannot be found in an open list, the number is emptied, so an old
    // one does not stay behind.
    dataSet.FieldByName(S("LB_INTERNAAT_FK"))->OnChange = [this](TField& field) {
        if (FBezig)
            return;
        const qint64 school = Id(&field);
        QString nummer;
        if (school > 0 && FCDSInternaat->Active() && FCDSInternaat->Locate(S("SC_ID"), school))
            nummer = FCDSInternaat->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString();
        FCDSLoopbaan->FieldByName(S("LB_INTERNAAT"))->SetAsString(nummer);
    };
    // Phone numbers are reformatted only when the database parameters ask for it. With another
    // kind of data module the cast gives null and the field gets no handler.
    bool formatTel = false;
    if (auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        formatTel = session->GetDBParams().DoFormatTel();
    if (formatTel)
        dataSet.FieldByName(S("LB_OPVVERANTTELEFOON"))->OnChange = [this](TField& field) {
            if (FBezig)
                return;
            // Writing the formatted number triggers OnChange again; the flag makes that second
            // call return at once. The guard clears it on every way out, also when the formatting
            // throws.
            FBezig = true;
            auto klaar = qScopeGuard([this] { FBezig = false; });
            const QString nieuw = Omrekening::ChangePhoneFormat(field.AsString());
            if (nieuw != field.AsString())
                field.SetAsString(nieuw);
        };
    // Comes after ShowOnlyFields, because the class group column it shows may have to be hidden
    // again when the school does not use class groups.
    ToonPaginas();
    RowChanged();
}

// Answers for editing as well as deleting. The decision is made per institution, by passing the
// IS_ID field of the current row to the session.
bool TLoopbaanForm::CheckEdit()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    const TField* isID = FCDSLoopbaan->Active() ? FCDSLoopbaan->FindField(S("IS_ID")) : nullptr;
    return session == nullptr || isID == nullptr || session->AllowLeerlingEdit(isID);
}

// --- the row ------------------------------------------------------------------------------

QString TLoopbaanForm::CodeVan(TQumoParamClientDataset* lijst, const char* field) const
{
    // Looks up the code behind the id in one field of the current row. A missing list, an unknown
    // field or a null value gives an empty string, which callers then compare as a code that
    // matches nothing.
    const TField* veld = FCDSLoopbaan->FindField(S(field));
    if (lijst == nullptr || veld == nullptr || veld->IsNull())
        return QString();
    return lijst->CodeFromID(veld->AsLargeInt());
}

// Gives the main structure of the row as a number, for example 311, so that callers can compare
// ranges and lists. No row, an empty field or text that is not a number all give 0, which matches
// none of the structures tested for.
int TLoopbaanForm::Hoofdstructuur() const
{
    if (!FCDSLoopbaan->Active() || FCDSLoopbaan->IsEmpty())
        return 0;
    return FCDSLoopbaan->FieldByName(S("AG_HOOFDSTRUCTUUR"))->AsString().trimmed().toInt();
}

// Tests whether the line starts on or after a date; the date itself counts. For 1/9/2021, a start
// on 31/8/2021 gives false and 1/9/2021 gives true. A line without a start date also gives false,
// so newer rules do not apply to it.
bool TLoopbaanForm::VanafDatum(int jaar, int maand, int dag) const
{
    const TField* van = FCDSLoopbaan->FindField(S("LB_VAN"));
    return van != nullptr && !van->IsNull() && van->AsDate() >= QDate(jaar, maand, dag);
}

// Brings everything outside the bound fields in line with the current row. The order matters: the
// school is loaded before Financiering, which reads its flags, and UpdateActions comes last
// because it depends on FLesEenhedenGeladen, which is reset on the way.
void TLoopbaanForm::RowChanged()
{
    if (!FCDSLoopbaan->Active() || FBezig)
        return;
    const bool leeg = FCDSLoopbaan->IsEmpty();
    InstellingsLijsten(false);
    FLLaatste->setText(!leeg && FCDSLoopbaan->FieldByName(S("LB_LAATST"))->AsString() == S("-") ? S("Nee") : S("Ja"));
    if (!leeg) {
        // The parameter counts only at opening, so the set is closed and opened again to get the
        // school of this row.
        FCDSSchool->Close();
        FCDSSchool->ParamByName(S("SC_ID"))->SetValue(FCDSLoopbaan->FieldByName(S("SC_ID"))->Value());
        FCDSSchool->Open();
        QString school;
        if (!FCDSSchool->IsEmpty()) {
            const TDataSet& sc = *FCDSSchool;
            school = sc.FieldByName(S("SC_NAAM"))->AsString() + S(", ") + sc.FieldByName(S("GM_POSTNUMMER"))->AsString()
                     + S(" ") + sc.FieldByName(S("GM_DEELGEMEENTE"))->AsString() + S(", ")
                     + sc.FieldByName(S("SC_STRAAT"))->AsString() + S(" ") + sc.FieldByName(S("SC_STRAATNR"))->AsString()
                     + S(" ") + sc.FieldByName(S("SC_STRAATBUS"))->AsString();
        }
        FLSchool->setText(school);
    } else {
        FLSchool->clear();
    }
    {
        // The box shows whether the line names a school outside the register.
        const QSignalBlocker stil(FCBNietDiscimus);
        // The box has no field of its own: it is derived from whether a school is filled in.
        // Signals are blocked, as the toggled handler would otherwise react to moving between rows
        // as if the user had clicked.
        const bool extern_ = !leeg && !FCDSLoopbaan->FieldByName(S("LB_SCHOOLINTERNE_FK"))->IsNull();
        FCBNietDiscimus->setChecked(extern_);
        if (auto* zoek = findChild<QWidget*>(S("ELB_SCHOOLINTERNE_FK")))
            zoek->setEnabled(extern_);
    }
    Financiering();
    // The admission condition is shown only for group 037001, written here with its leading zero
    // because the code is compared as text.
    FCBToelatingOpleiding->setVisible(!leeg && FCDSLoopbaan->FieldByName(S("AG_CODE"))->AsString() == S("037001"));
    // With a subject package on the line, the administrative group cannot be chosen separately and
    // the lookup becomes read-only.
    FEAdmGroep->SetReadOnly(!leeg && !FCDSLoopbaan->FieldByName(S("LB_VAKKENPAKKET_FK"))->IsNull());
    GraadEnLeerjaar();
    // The fetched lesson units belong to the previous row. Resetting the flag and the button text
    // forces a new fetch, so Verwerken cannot store the choices of one line under another.
    FLesEenhedenGeladen = false;
    FBOphalen->setText(S("&Ophalen"));
    if (FCDSSelect->Active())
        FCDSSelect->EmptyDataSet();
    Anderstaligen();
    QFont font = FLFinGON->font();
    // The financing label turns bold for lines starting on or after 1/9/2016, the same date that
    // the message in BeforePost names for the obligation.
    font.setBold(VanafDatum(2016, 9, 1));
    FLFinGON->setFont(font);
    const QString soort = leeg ? QString() : FCDSLoopbaan->FieldByName(S("IS_SOORT"))->AsString().trimmed();
    // Travelling profession and the support plan are shown for institution kind 3, and also when
    // the kind is not filled in.
    const bool rondtrekkend = soort.isEmpty() || soort == S("3");
    FCBRondtrekkend->setVisible(rondtrekkend);
    FCBAfsprakenkader->setVisible(rondtrekkend);
    // The school year code is compared as a number: 2024 enables the box and 2023 does not. Text
    // that cannot be read as a number counts as 0 and leaves it disabled.
    FCBAfsprakenkader->setEnabled(!leeg && FCDSLoopbaan->FieldByName(S("SJ_CODE"))->AsString().toInt() > 2023);
    // History of the previous row is closed at once, but loaded again only if its page is in
    // front. Other rows load theirs when the user opens the page.
    if (FCDSHistoriek->Active())
        FCDSHistoriek->Close();
    if (FPages->currentWidget() && FPages->currentWidget()->objectName() == S("TSHistoriek"))
        OpenHistoriek();
    UpdateActions();
}

// Works out all enabled states from the current row and a few flags, without keeping a state of
// its own, so it can be called after any change. The test for an empty list covers calls made
// before the actions exist.
void TLoopbaanForm::UpdateActions()
{
    if (FActions.isEmpty())
        return;
    const bool actief = FCDSLoopbaan->Active();
    // A closed set counts as empty here. Each condition below tests leeg first, so FieldByName is
    // not reached without an open set and a row.
    const bool leeg = !actief || FCDSLoopbaan->IsEmpty();
    Action(S("ARefreshParams"))->setEnabled(!FContinuousParams);
    // Partitions belong to a class group, so without one there is nothing to fetch.
    Action(S("AFetch"))->setEnabled(!leeg && !FCDSLoopbaan->FieldByName(S("LB_KLASGROEP_FK"))->IsNull());
    Action(S("AProcess"))->setEnabled(!leeg && FLesEenhedenGeladen);
    const bool discimus = !leeg && DiscimusToegelaten();
    Action(S("ACommunication"))->setEnabled(discimus);
    Action(S("ALCRaadpleegInsAdm"))->setEnabled(discimus);
    // The admission conditions can be consulted only for main structures above 221: 311 qualifies,
    // 211 and 221 do not.
    Action(S("ALCRaadpleegTVWSO"))->setEnabled(discimus && Hoofdstructuur() > 221);
    for (QAction* action : FActions) {
        const QVariant veld = action->property("veld");
        // A manual call needs an id from the row, so it is disabled as long as its own field is
        // empty. This applies to the create calls too.
        if (veld.isValid())
            action->setEnabled(!leeg && !FCDSLoopbaan->FieldByName(veld.toString())->IsNull());
    }
}

// Discimus needs one of the rights from InitDataModule, a master screen with a school, and a
// school type other than a boarding school. The caller must make sure there is a current row,
// because SC_ID is read without a test.
bool TLoopbaanForm::DiscimusToegelaten() const
{
    if (!FbCanShowDiscimus || FMasterSCID == nullptr || Adminprefs::TypeSchool() == tsInternaat)
        return false;
    // A pupil may have careers in several schools; only lines of the school in the master screen
    // qualify. With school 12 in the master, a line of school 15 gets no Discimus actions.
    return !FMasterSCID->IsNull() && FMasterSCID->AsInteger() == FCDSLoopbaan->FieldByName(S("SC_ID"))->AsInteger();
}

// Describes the line by school year, class, class group and dates, and puts the pupil's first and
// last name in front when the master screen supplies them.
QString TLoopbaanForm::RecordDescriptionText(TDataSet& dataSet) const
{
    const QString tekst = Sysutils::Format(S("%s - %s - %s - %s -%s "),
                                           {dataSet.FieldByName(S("SJ_CODE"))->AsString(),
                                            dataSet.FieldByName(S("KL_CODE"))->AsString(),
                                            dataSet.FieldByName(S("KG_CODE"))->AsString(),
                                            dataSet.FieldByName(S("LB_VAN"))->DisplayText(),
                                            dataSet.FieldByName(S("LB_TOT"))->DisplayText()});
    if (FLLNaam == nullptr || FLLVoornaam == nullptr)
        return tekst;
    return Sysutils::Format(S("%s - %s - %s"), {FLLVoornaam->AsString(), FLLNaam->AsString(), tekst});
}

// --- the administrative group, grade and year --------------------------------------------

void TLoopbaanForm::AdmGroepChanged()
{
    // Copies the properties of the chosen group to the row. An empty or unknown group, or a group
    // list that is not open, leaves the existing values as they are.
    if (FBezig || !FCDSADMGROEP->Active())
        return;
    const qint64 groep = Id(FCDSLoopbaan->FieldByName(S("LB_ADMGROEP_FK")));
    if (groep <= 0 || !FCDSADMGROEP->Locate(S("AG_ID"), groep))
        return;
    const TDataSet& ag = *FCDSADMGROEP;
    // Year, grade and year in grade are the values that are kept with the career line. They start
    // equal to those of the group, and GraadEnLeerjaar decides which of them may still be changed.
    FCDSLoopbaan->FieldByName(S("LB_LEERJAAR_FKP"))->SetValue(ag.FieldByName(S("AG_LEERJAAR_FKP"))->Value());
    FCDSLoopbaan->FieldByName(S("LB_GRAAD_FKP"))->SetValue(ag.FieldByName(S("AG_GRAAD_FKP"))->Value());
    FCDSLoopbaan->FieldByName(S("LB_LEERJAARINGRAAD_FKP"))->SetValue(ag.FieldByName(S("AG_LEERJAARINGRAAD_FKP"))->Value());
    // The AG_ fields describe the group itself. They are overwritten here because GraadEnLeerjaar,
    // Hoofdstructuur and the checks in BeforePost read them from the row, and would otherwise
    // still see the previous group until a refresh.
    FCDSLoopbaan->FieldByName(S("AG_LEERJAAR_FKP"))->SetValue(ag.FieldByName(S("AG_LEERJAAR_FKP"))->Value());
    FCDSLoopbaan->FieldByName(S("AG_GRAAD_FKP"))->SetValue(ag.FieldByName(S("AG_GRAAD_FKP"))->Value());
    FCDSLoopbaan->FieldByName(S("AG_HOOFDSTRUCTUUR_FKP"))->SetValue(ag.FieldByName(S("AG_HOOFDSTRUCTUUR_FKP"))->Value());
    // The group list gives the code of the main structure under the name P_CODE; in the career row
    // the same value is called AG_HOOFDSTRUCTUUR.
    FCDSLoopbaan->FieldByName(S("AG_HOOFDSTRUCTUUR"))->SetValue(ag.FieldByName(S("P_CODE"))->Value());
    FCDSLoopbaan->FieldByName(S("AG_CODE"))->SetValue(ag.FieldByName(S("AG_CODE"))->Value());
    FCDSLoopbaan->FieldByName(S("AG_LEERJAARINGRAAD_FKP"))->SetValue(ag.FieldByName(S("AG_LEERJAARINGRAAD_FKP"))->Value());
    // These two run only after all fields have been copied, as both look at the new group values.
    GraadEnLeerjaar();
    Anderstaligen();
}

// A value that the administrative group fixes may not be changed on the career line. The combos
// therefore open only where the group gives no value or the code NVT. Without a row all three are
// disabled.
void TLoopbaanForm::GraadEnLeerjaar()
{
    const bool leeg = !FCDSLoopbaan->Active() || FCDSLoopbaan->IsEmpty();
    const auto code = [this, leeg](TQumoParamLookupCombo* combo, const char* type, const char* field) {
        if (leeg)
            return QString();
        // A list of this type is made just for the lookup, on the connection of the career set,
        // and goes away at the end of the call.
        TQumoParamClientDataset lijst(S(type), FCDSLoopbaan->GetConnection());
        const TField* veld = FCDSLoopbaan->FindField(S(field));
        (void)combo;
        // A field that is missing or null is treated as NVT, so a group without a grade leaves the
        // choice to the user.
        return veld == nullptr || veld->IsNull() ? S("NVT") : lijst.CodeFromID(veld->AsLargeInt());
    };
    const QString graad = code(FCBGraad, "KGGR", "AG_GRAAD_FKP");
    const QString leerjaar = code(FCBLeerjaar, "KGLJ", "AG_LEERJAAR_FKP");
    const QString inGraad = code(FCBLeerjaarInGraad, "KGLG", "AG_LEERJAARINGRAAD_FKP");
    const auto zet = [](TQumoParamLookupCombo* combo, bool bewerkbaar) { combo->setEnabled(bewerkbaar); };
    // Grade has one extra case: a group with grade code M also leaves the grade open. If the group
    // gives grade 2, the combo is disabled.
    zet(FCBGraad, !leeg && (graad == S("NVT") || graad == S("M")));
    zet(FCBLeerjaar, !leeg && leerjaar == S("NVT"));
    zet(FCBLeerjaarInGraad, !leeg && inGraad == S("NVT"));
}

// --- dates and the checks before a post ---------------------------------------------------

void TLoopbaanForm::DatumChanged(TField& field)
{
    // An empty date passes, and so does any date when the limits of the school year are not known.
    // The check only rejects a value that is certainly outside.
    if (field.IsNull())
        return;
    const QDate datum = field.AsDate();
    const TField* begin = FCDSLoopbaan->FieldByName(S("SJ_GELDIGVAN"));
    const TField* einde = FCDSLoopbaan->FieldByName(S("SJ_GELDIGTOT"));
    if (begin->IsNull() || einde->IsNull())
        return;
    // First and last day of the school year are both allowed. In a year from 1/9/2023 to
    // 31/8/2024, 31/8/2024 passes and 1/9/2024 raises the error, which refuses the new value.
    if (datum < begin->AsDate() || datum > einde->AsDate())
        Qumoutils::RaiseClientError(Sysutils::Format(S(cDatumFout), {Datum(begin->AsDate()), Datum(einde->AsDate())}));
}

// Checks rules that span several fields, and so cannot be judged while one field is being entered.
// Each violation raises an error that stops the post and leaves the row in edit, so the user can
// correct it.
void TLoopbaanForm::BeforePost(TDataSet& dataSet)
{
    // GON: from 1/9/2016 a GON line needs its financing.
    const TField* gon = dataSet.FieldByName(S("LB_FINANCIERBAARGON_FKP"));
    // Only careers with IU_CARRIERE 4 are held to this. An id of 0 or less counts as not filled
    // in, just like null, and lines that start before FBeginDatumFING are left alone.
    if (dataSet.FieldByName(S("IU_CARRIERE"))->AsInteger() == 4 && (gon->IsNull() || gon->AsLargeInt() <= 0)
        && VanafDatum(FBeginDatumFING.year(), FBeginDatumFING.month(), FBeginDatumFING.day()))
        Qumoutils::RaiseClientError(S("Financierbaarheid GON moet ingevuld worden bij een GON loopbaan vanaf 1/9/2016"));
    // Philosophy: groups that may not choose one keep "9999", "0000" or "?".
    const THoofdStructuur hs = Admtypes::StringToHS(dataSet.FieldByName(S("AG_HOOFDSTRUCTUUR"))->AsString());
    const QString graad = CodeVan(FLijstGraad, "LB_GRAAD_FKP");
    // Without a main structure the group is not known, so the philosophy is not checked. Otherwise
    // structure, form of education, kind of year and grade together decide whether a choice is
    // allowed.
    if (!dataSet.FieldByName(S("AG_HOOFDSTRUCTUUR"))->AsString().trimmed().isEmpty()
        && !Admtypes::CanEditLevensBeschouwing(hs, dataSet.FieldByName(S("AG_ONDERWIJSVORM"))->AsString(),
                                               dataSet.FieldByName(S("AG_SOORTLEERJAAR"))->AsString(), graad)) {
        const QString levensbeschouwing = CodeVan(FLijstLevensbeschouwing, "LB_LEVENSBESCHOUWING_FKP");
        if (levensbeschouwing != S("9999") && levensbeschouwing != S("0000") && levensbeschouwing != S("?"))
            Qumoutils::RaiseClientError(S("Voor deze administratieve groep moet de levensbeschouwing op 9999 staan"));
    }
    // The grade is compared as a code, so a line without a grade is refused too once the box is
    // ticked.
    if (Bit(dataSet.FieldByName(S("LB_FLAGS")), cBitDoelenBereikt) && graad != S("2") && graad != S("3"))
        Qumoutils::RaiseClientError(S("Toepasbare doelen kunnen enkel in 2e en 3e graad voortijdig bereikt worden"));
}

// The dates of the line may have changed, which can shift the first history element. OpenHistoriek
// skips a set that is already open for the same line, so it has to be closed first to get fresh
// data.
void TLoopbaanForm::AfterPost()
{
    if (FCDSHistoriek->Active() && FPages->currentWidget()
        && FPages->currentWidget()->objectName() == S("TSHistoriek")) {
        FCDSHistoriek->Close();
        OpenHistoriek();
    }
}

// --- non-native newcomers -----------------------------------------------------------------

void TLoopbaanForm::Anderstaligen()
{
    // Decides which newcomer boxes may be used, based on the main structure and the start date of
    // the line. It only enables or disables; the values in the row are not touched, and every box
    // is disabled when there is no row.
    const bool leeg = !FCDSLoopbaan->Active() || FCDSLoopbaan->IsEmpty();
    const int hs = Hoofdstructuur();
    const bool vanaf2021 = VanafDatum(2021, 9, 1);
    const bool bao = hs == 111 || hs == 211;
    // Structures 111 and 211 may always use the box; 121 and 221 only for lines from 1/9/2021. A
    // line in 121 starting on 31/8/2021 therefore keeps it disabled, one day later it opens.
    FCBAnderstaligBasis->setEnabled(!leeg && (bao || ((hs == 121 || hs == 221) && vanaf2021)));
    // The box for former newcomers is limited to 111 and 211, without the extension from 2021.
    FCBGewezenAnderstalig->setEnabled(!leeg && bao);
    // The same split for secondary structures: 312 and 315 at any date, 311 and 321 from 1/9/2021.
    FCBAnderstaligSecundair->setEnabled(!leeg && (hs == 312 || hs == 315 || ((hs == 311 || hs == 321) && vanaf2021)));
    FCBToelatingAfwijking->setEnabled(
        !leeg
        && (FCDSLoopbaan->FieldByName(S("AG_CODE"))->AsString() == S("037749")
            || (hs == 312 && FCDSLoopbaan->FieldByName(S("LB_ANDERSTALIGENIEUWKOMER"))->AsString() == S("+"))));
}

// Keeps "newcomer" and "former newcomer" from both being ticked. Ticking one unticks the other;
// unticking one leaves the other as it is.
void TLoopbaanForm::AnderstaligeChanged(TField& field)
{
    if (FChangingAnderstalige)
        return;
    // Writing the other field calls this same handler. The flag ends that inner call, and the
    // guard releases it even if the write throws.
    FChangingAnderstalige = true;
    auto klaar = qScopeGuard([this] { FChangingAnderstalige = false; });
    if (field.AsString() == S("+")) {
        const QString ander = field.FieldName() == S("LB_ANDERSTALIGENIEUWKOMER") ? S("LB_GEWEZENANDERSTALIG")
                                                                                 : S("LB_ANDERSTALIGENIEUWKOMER");
        FCDSLoopbaan->FieldByName(ander)->SetAsString(S("-"));
    }
    Anderstaligen();
}

// --- financing and history ----------------------------------------------------------------

QString TLoopbaanForm::HistoriekFinancieringFilter() const
{
    // Builds the filter from the excluded codes: 11 and 13 give P_CODE <> '11' AND P_CODE <> '13'.
    // No codes give an empty string, and the caller then switches filtering off.
    QStringList delen;
    for (const QString& code : FFinancierbaarheidFilter)
        delen << S("P_CODE <> '") + code + S("'");
    return delen.join(S(" AND "));
}

// Chooses the list of financing codes for the current line and leaves out the codes that may not
// be chosen there. Reads the flags of FCDSSchool, so that set must already hold the school of the
// current row.
void TLoopbaanForm::Financiering()
{
    const bool leeg = !FCDSLoopbaan->Active() || FCDSLoopbaan->IsEmpty();
    // The row names its own list type; FINS is the fallback when there is no row or the field is
    // empty.
    QString type = leeg ? QString() : FCDSLoopbaan->FieldByName(S("FINANCIERBAARHEIDTYPE"))->AsString().trimmed();
    if (type.isEmpty())
        type = S("FINS");
    bool herTypeerd = false;
    // The combos and the list get a new type only when it differs from the last one, so moving
    // between lines of the same type does not set it again each time.
    if (type != FFinancieringType) {
        FFinancieringType = type;
        FCBFinBasis->SetParamType(type);
        FCBFinSecundair->SetParamType(type);
        FCBHistFinanciering->SetParamType(type);
        FLijstHistFinanciering->SetParamType(type);
        herTypeerd = true;
    }
    FFinancierbaarheidFilter.clear();
    // Bit 0 of SC_FLAGS lifts the ban on codes 11 and 13. Without a row or a known school the flag
    // counts as off and both codes are excluded.
    const bool schoolMetVlag = !leeg && FCDSSchool->Active() && !FCDSSchool->IsEmpty()
                               && Bit(FCDSSchool->FieldByName(S("SC_FLAGS")), 0);
    if (!schoolMetVlag)
        FFinancierbaarheidFilter << Dbchecks::AddZero(S("11"), 2) << Dbchecks::AddZero(S("13"), 2);
    // Code 99 disappears from the FINS list for lines starting on or after 1/9/2021. Older lines
    // can still use it, and so can lines with another list type.
    if (type == S("FINS") && VanafDatum(2021, 9, 1))
        FFinancierbaarheidFilter << Dbchecks::AddZero(S("99"), 2);
    FLijstHistFinanciering->SetFilter(HistoriekFinancieringFilter());
    FLijstHistFinanciering->SetFiltered(!FFinancierbaarheidFilter.isEmpty());
    // The combo gets the same exclusions as the list, so what can be chosen and what
    // HistoriekBeforePost looks up come from the same rules.
    FCBHistFinanciering->SetExcludedCodes(FFinancierbaarheidFilter);
    // An open history still shows codes of the former type. Closing first is necessary, since
    // OpenHistoriek would otherwise return without doing anything.
    if (herTypeerd && FCDSHistoriek->Active()) {
        FCDSHistoriek->Close();
        OpenHistoriek();
    }
}

// The first element is recognised by its date, not by its position: it is the one whose start
// equals LB_VAN. Without rows, or without a date, the answer is no.
bool TLoopbaanForm::IsFirstHistoriek() const
{
    if (!FCDSHistoriek->Active() || FCDSHistoriek->IsEmpty() || !FCDSLoopbaan->Active() || FCDSLoopbaan->IsEmpty())
        return false;
    const TField* geldig = FCDSHistoriek->FieldByName(S("HI_GELDIGVAN"));
    return !geldig->IsNull() && geldig->AsDate() == FCDSLoopbaan->FieldByName(S("LB_VAN"))->AsDate();
}

// Loads the history of the current line, once per line. Callers that want fresh data must close
// the set beforehand.
void TLoopbaanForm::OpenHistoriek()
{
    if (!FCDSLoopbaan->Active() || FCDSLoopbaan->IsEmpty())
        return;
    const QVariant lijn = FCDSLoopbaan->FieldByName(S("LB_ID"))->Value();
    // Going back to the history page does not fetch again, so the position in the grid is kept.
    if (FCDSHistoriek->Active() && FCDSHistoriek->ParamByName(S("LB_ID"))->Value() == lijn)
        return;
    FCDSHistoriek->Close();
    FCDSHistoriek->ParamByName(S("LB_ID"))->SetValue(lijn);
    FCDSHistoriek->Open();
    // Set here explicitly so that the editor is right as soon as the set is open, before the user
    // moves to another element.
    FEHistGeldigVan->setEnabled(!IsFirstHistoriek());
}

void TLoopbaanForm::HistoriekBeforePost(TDataSet& dataSet)
{
    // The coefficients checked below belong to the FINB code list; with any other list the same
    // codes are not checked.
    if (FFinancieringType != S("FINB"))
        return;
    // An element without financing gives id -1 and so is looked up as no code.
    const QString code = FLijstHistFinanciering->CodeFromID(Id(dataSet.FieldByName(S("HI_FINANCIERBAARHEID_FKP"))));
    const TField* vlaggen = dataSet.FieldByName(S("HI_FLAGS"));
    // Code 01 is refused when one of the two flags is set. It passes with both flags off, and
    // either flag passes together with another code.
    if (code == S("01") && (Bit(vlaggen, cBitTrekkend) || Bit(vlaggen, cBitZorgthuis)))
        Qumoutils::RaiseClientError(S("Coëfficient 1 mag niet bij thuisloos of trekkende bevolking"));
    const int hs = Hoofdstructuur();
    // Code 02 is refused for the structures 121 and 221, taken from the career line and not from
    // the history element.
    if (code == S("02") && (hs == 121 || hs == 221))
        Qumoutils::RaiseClientError(S("Coëfficient 1,5 mag niet voorkomen in buitengewoon onderijs"));
}

// The history has to cover the career from its first day, so the element on that date cannot be
// removed; later ones can.
void TLoopbaanForm::HistoriekBeforeDelete(TDataSet&)
{
    if (IsFirstHistoriek())
        Qumoutils::RaiseClientError(S("Het historiekelement dat met de loopbaan begint, kan niet verwijderd worden."));
}

// --- the per-institution lists ------------------------------------------------------------

void TLoopbaanForm::InstellingsLijsten(bool forceer)
{
    // Loads the regime and midday lists for the institution of the current row. Without a row the
    // lists stay as they are.
    if (!FCDSLoopbaan->Active() || FCDSLoopbaan->IsEmpty())
        return;
    const TField* isID = FCDSLoopbaan->FieldByName(S("IS_ID"));
    const int instelling = isID->IsNull() ? -1 : isID->AsInteger();
    // Opening again is needed only for another institution or when the lists have not been opened
    // yet, which saves server calls while scrolling. The ARefreshParams action passes true to get
    // past this test and fetch changed lists.
    const bool anders = FLijstRegime->ParamByName(S("IS_ID"))->Value().toInt() != instelling
                        || FLijstMiddag->ParamByName(S("IS_ID"))->Value().toInt() != instelling
                        || !FLijstRegime->Active();
    if (!forceer && !anders)
        return;
    FParamISID = instelling;
    for (TInstellingParamClientDataset* lijst : {FLijstRegime, FLijstMiddag}) {
        lijst->Close();
        lijst->ParamByName(S("IS_ID"))->SetValue(instelling);
        lijst->Open();
    }
}

// --- a new line ---------------------------------------------------------------------------

void TLoopbaanForm::BeforeInsert()
{
    // The certificates screen shows careers but makes none.
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && browser->Caption() == S(cStudiebewijzenVersturen))
        throw EAbort();
    // The dialog and the job create the line on the server, after which EAbort cancels the insert
    // that started all this, so no second, empty row appears in the grid.
    NieuweLoopbaan();
    throw EAbort();
}

// Collects the data for a new career in a dialog and lets a server job create it. An error or a
// cancelled dialog leaves everything as it was, since nothing is written before ExecuteJob.
void TLoopbaanForm::NieuweLoopbaan()
{
    QVariant leerling;
    // A pupil without careers has no row to read the key from; in that case the parameter that
    // links the set to the master supplies it, provided it is above 0.
    if (FCDSLoopbaan->Active() && !FCDSLoopbaan->IsEmpty() && !FCDSLoopbaan->FieldByName(S("LL_ID"))->IsNull())
        leerling = FCDSLoopbaan->FieldByName(S("LL_ID"))->Value();
    else if (TParam* param = FCDSLoopbaan->FindParam(S("LL_ID")); param && !param->Value().isNull()
                                                                   && param->Value().toInt() > 0)
        leerling = param->Value();
    if (leerling.isNull())
        Qumoutils::RaiseClientError(S("Kan geen leerling bepalen waarvoor de loopbaan dient"));
    // The enrolment of the current line is offered to the dialog as a starting point; -1 tells it
    // that there is none.
    const int inschrijving = FCDSLoopbaan->Active() && !FCDSLoopbaan->IsEmpty()
                                 ? FCDSLoopbaan->FieldByName(S("LB_INUIT_FK"))->AsInteger()
                                 : -1;
    auto dialog = std::make_unique<TLoopbaanNieuwForm>(this);
    dialog->SetConnection(GetConnection());
    dialog->Initialize(leerling.toInt(), inschrijving);
    if (ShowDialog(*dialog) != mrOk)
        return;
    TDataSet& data = *dialog->Data();
    // Without a start date no career can be made, so the method stops without a message.
    if (data.FieldByName(S("Datum"))->IsNull())
        return;
    // The job receives these values by position, so their order and number must not change. Keys
    // that were not chosen go along as null through IdOfNull.
    const QVariantList waarden{leerling,
                               IdOfNull(data.FieldByName(S("Inschrijving_FK"))->Value()),
                               IdOfNull(data.FieldByName(S("Klasgroep_FK"))->Value()),
                               IdOfNull(data.FieldByName(S("VakkenPakket_FK"))->Value()),
                               IdOfNull(data.FieldByName(S("AdminGroep_FK"))->Value()),
                               false,
                               data.FieldByName(S("Datum"))->AsDate(),
                               dialog->VerwijderLater(),
                               QString(),
                               QString()};
    // Everything needed has been copied into waarden by now. The reference data points into the
    // dialog and may not be used after this line.
    dialog.reset();
    ExecuteJob(JobAanmaakLoopbaan, GetJobID(), CreateJobData(waarden));
    // The job wrote the line outside this dataset, so only a refresh makes it visible here.
    FCDSLoopbaan->Refresh();
    RowChanged();
}

// --- lesson units -------------------------------------------------------------------------

void TLoopbaanForm::EenheidFilter()
{
    // Fills the combo with the units of the partition in the selected row. It is cleared before
    // the tests, so that without a selection no units of an earlier partition can be chosen.
    FCBLesEenheid->clear();
    if (!FCDSSelect->Active() || FCDSSelect->IsEmpty() || !FCDSKlasLesEenheden->Active())
        return;
    const int partitie = FCDSSelect->FieldByName(S("LH_KLASPARTITIE_FK"))->AsInteger();
    // The blank entry with value -1 comes first and lets the user remove a unit.
    FCBLesEenheid->addItem(QString(), -1);
    for (FCDSKlasLesEenheden->First(); !FCDSKlasLesEenheden->Eof(); FCDSKlasLesEenheden->Next())
        if (FCDSKlasLesEenheden->FieldByName(S("LE_KLASPARTITIE_FK"))->AsInteger() == partitie)
            FCBLesEenheid->addItem(FCDSKlasLesEenheden->FieldByName(S("LE_OMSCHRIJVING"))->AsString(),
                                   FCDSKlasLesEenheden->FieldByName(S("LE_ID"))->AsInteger());
    // findData gives -1 when the stored unit is not in the list, and qMax turns that into 0, the
    // blank entry. The combo thus never shows a unit the partition does not have.
    FCBLesEenheid->setCurrentIndex(
        qMax(0, FCBLesEenheid->findData(FCDSSelect->FieldByName(S("LH_LESEENHEID_FK"))->AsInteger())));
}

// Combines three sets into one row per partition: the partitions of the class group, the unit the
// pupil already has in each, and the description of that unit. All three must be open before this
// runs; Ophalen takes care of that.
void TLoopbaanForm::SelectieOpbouwen()
{
    if (!FCDSSelect->Active())
        FCDSSelect->CreateDataSet();
    FCDSSelect->EmptyDataSet();
    for (FCDSKlasPartities->First(); !FCDSKlasPartities->Eof(); FCDSKlasPartities->Next()) {
        const int partitie = FCDSKlasPartities->FieldByName(S("KR_ID"))->AsInteger();
        // The value -1 means that nothing is stored yet for this partition. Verwerken relies on it
        // to tell a new record from an existing one.
        int lhID = -1;
        int eenheid = -1;
        for (FCDSLoopbaanEenheden->First(); !FCDSLoopbaanEenheden->Eof(); FCDSLoopbaanEenheden->Next())
            if (FCDSLoopbaanEenheden->FieldByName(S("LH_KLASPARTITIE_FK"))->AsInteger() == partitie) {
                lhID = FCDSLoopbaanEenheden->FieldByName(S("LH_ID"))->AsInteger();
                eenheid = FCDSLoopbaanEenheden->FieldByName(S("LH_LESEENHEID_FK"))->AsInteger();
                // One unit per partition is enough, so the search stops at the first match.
                break;
            }
        QString omschrijving;
        // The description stays empty when no unit is chosen or the class group no longer offers
        // it; the key is kept in the row all the same.
        if (eenheid > 0 && FCDSKlasLesEenheden->Locate(S("LE_ID"), eenheid))
            omschrijving = FCDSKlasLesEenheden->FieldByName(S("LE_OMSCHRIJVING"))->AsString();
        FCDSSelect->Append();
        FCDSSelect->FieldByName(S("LH_ID"))->SetAsInteger(lhID);
        FCDSSelect->FieldByName(S("LH_KLASPARTITIE_FK"))->SetAsInteger(partitie);
        FCDSSelect->FieldByName(S("LH_LESEENHEID_FK"))->SetAsInteger(eenheid);
        FCDSSelect->FieldByName(S("LH_PARTITIE"))->SetAsString(FCDSKlasPartities->FieldByName(S("KR_OMSCHRIJVING"))->AsString());
        FCDSSelect->FieldByName(S("LB_LESEENHEID"))->SetAsString(omschrijving);
        FCDSSelect->Post();
    }
    FCDSSelect->ShowOnlyFields({{"LH_PARTITIE", "Partitie"}, {"LB_LESEENHEID", "Leseenheid"}});
    FCDSSelect->First();
    // Called directly so the combo matches the first row, whatever scroll events took place while
    // the rows were being added.
    EenheidFilter();
}

// Loads partitions, units and the pupil's own choices for the current line and builds the
// selection from them. Also used by Verwerken to show what the server holds after saving.
void TLoopbaanForm::Ophalen()
{
    if (!FCDSLoopbaan->Active() || FCDSLoopbaan->IsEmpty())
        return;
    const QVariant klasgroep = FCDSLoopbaan->FieldByName(S("LB_KLASGROEP_FK"))->Value();
    FCDSKlasPartities->Close();
    FCDSKlasPartities->ParamByName(S("kg_id"))->SetValue(klasgroep);
    FCDSKlasPartities->Open();
    // A class group without partitions has nothing to choose, so a selection left from before is
    // emptied and the other two sets are not fetched.
    if (FCDSKlasPartities->IsEmpty()) {
        if (FCDSSelect->Active())
            FCDSSelect->EmptyDataSet();
        Qumodlg::ShowMessage(S("Geen klaspartities gevonden"));
        return;
    }
    FCDSKlasLesEenheden->Close();
    FCDSKlasLesEenheden->ParamByName(S("kg_id"))->SetValue(klasgroep);
    FCDSKlasLesEenheden->Open();
    FCDSLoopbaanEenheden->Close();
    FCDSLoopbaanEenheden->ParamByName(S("LB_ID"))->SetValue(FCDSLoopbaan->FieldByName(S("LB_ID"))->Value());
    FCDSLoopbaanEenheden->Open();
    SelectieOpbouwen();
    // From here on the button and the AProcess action save the choices. RowChanged turns this back
    // when another line is selected.
    FLesEenhedenGeladen = true;
    FBOphalen->setText(S("&Verwerken"));
    UpdateActions();
}

void TLoopbaanForm::Verwerken()
{
    // Compares each row of the selection with the stored units and turns the differences into
    // inserts, changes and deletions. Does nothing until Ophalen has built a selection.
    if (!FLesEenhedenGeladen || !FCDSSelect->Active())
        return;
    // Read once at the start, so every new unit is attached to the same career line.
    const QVariant lijn = FCDSLoopbaan->FieldByName(S("LB_ID"))->Value();
    // The units go to the server in one apply; a refusal must not leave the
    // user believing they were kept.
    FCDSLoopbaanEenheden->SetAutoCommit(false);
    // Puts automatic saving back on every way out. The catch block does this itself and dismisses
    // the guard, because there it has to happen before the reload.
    auto herstel = qScopeGuard([this] { FCDSLoopbaanEenheden->SetAutoCommit(true); });
    try {
        for (FCDSSelect->First(); !FCDSSelect->Eof(); FCDSSelect->Next()) {
            const int lhID = FCDSSelect->FieldByName(S("LH_ID"))->AsInteger();
            const int eenheid = FCDSSelect->FieldByName(S("LH_LESEENHEID_FK"))->AsInteger();
            // Four cases: no record and no unit is skipped, no record with a unit is added, a
            // record without a unit is deleted, and a record with a unit is updated. For example,
            // LH_ID -1 with unit 7 adds a record, and LH_ID 40 with unit -1 deletes record 40.
            if (lhID == -1) {
                if (eenheid <= 0)
                    continue;
                FCDSLoopbaanEenheden->Append();
                FCDSLoopbaanEenheden->FieldByName(S("LH_LOOPBAAN_FK"))->SetValue(lijn);
                FCDSLoopbaanEenheden->FieldByName(S("LH_KLASPARTITIE_FK"))
                    ->SetValue(FCDSSelect->FieldByName(S("LH_KLASPARTITIE_FK"))->Value());
                FCDSLoopbaanEenheden->FieldByName(S("LH_LESEENHEID_FK"))->SetAsInteger(eenheid);
                FCDSLoopbaanEenheden->Post();
            } else if (FCDSLoopbaanEenheden->Locate(S("LH_ID"), lhID)) {
                if (eenheid <= 0) {
                    FCDSLoopbaanEenheden->Delete();
                } else {
                    FCDSLoopbaanEenheden->Edit();
                    FCDSLoopbaanEenheden->FieldByName(S("LH_LESEENHEID_FK"))->SetAsInteger(eenheid);
                    FCDSLoopbaanEenheden->Post();
                }
            }
        }
        // The allowed number of errors is 0, so one refused record is enough for the failure path.
        // The first server message is shown if there is one, otherwise a general text.
        if (FCDSLoopbaanEenheden->ApplyUpdates(0) > 0) {
            const QString fout = FCDSLoopbaanEenheden->LastApplyErrors().isEmpty()
                                     ? S("De leseenheden konden niet bewaard worden.")
                                     : FCDSLoopbaanEenheden->LastApplyErrors().first().Message;
            Qumoutils::RaiseClientError(fout);
        }
    } catch (...) {
        // Show the refusal only after the selection is back as the server has
        // it.
        FCDSLoopbaanEenheden->CancelUpdates();
        herstel.dismiss();
        FCDSLoopbaanEenheden->SetAutoCommit(true);
        Ophalen();
        throw;
    }
    // Fetching again gives the added units their real LH_ID. With -1 still in the selection, a
    // second click would add the same units once more.
    Ophalen();
}

// --- the department -----------------------------------------------------------------------

void TLoopbaanForm::Communicatie()
{
    const TDataSet& ds = *FCDSLoopbaan;
    Leerling::Utils::ToonDepartementCalls(
        this,
        Sysutils::Format(S("Discimus communicatie voor loopbaan %s-%s: %s %s, %s"),
                         {ds.FieldByName(S("LB_VAN"))->DisplayText(), ds.FieldByName(S("LB_TOT"))->DisplayText(),
                          ds.FieldByName(S("KL_CODE"))->DisplayText(),
                          Adminprefs::ToonKlasGroepen() ? ds.FieldByName(S("KG_CODE"))->DisplayText() : QString(),
                          ds.FieldByName(S("KL_OMSCHRIJVING"))->DisplayText()}),
        S("DSPDiscimusLB"),
        S("LB_ID=%1,SC_ID=%2").arg(ds.FieldByName(S("LB_ID"))->AsInteger()).arg(ds.FieldByName(S("SC_ID"))->AsInteger()));
}

// Runs one consultation for the current line in a modal dialog. The task arrives as an int and is
// turned back into its enumeration value when the dialog is created.
void TLoopbaanForm::Raadpleeg(const QString& caption, int taak, bool verversen)
{
    const TDataSet& ds = *FCDSLoopbaan;
    // Refreshes the line on every way out, also when no dialog was made or an error occurs, but
    // only if the caller asked for it. The admission conditions do so, since their results are
    // shown in fields of the row.
    auto ververs = qScopeGuard([this, verversen] {
        if (verversen && FCDSLoopbaan->Active()) {
            FCDSLoopbaan->Refresh();
            RowChanged();
        }
    });
    TRaadPleegDiscimusDialog* dialog =
        TRaadPleegDiscimusDialog::Create(this, ds.FieldByName(S("LB_ID"))->AsInteger(), ds.FieldByName(S("SC_ID"))->AsInteger(),
                                         ds.FieldByName(S("IS_ID"))->AsInteger(), caption, TDiscimusLiveCallTaak(taak));
    if (dialog == nullptr)
        return;
    // The dialog may already be gone once its modal loop ends; the QPointer then becomes null and
    // deleteLater is not called on a dead object.
    QPointer<TQumoForm> form = dialog;
    Leerling::Utils::CentreOn(dialog, this);
    ShowDialog(*dialog);
    if (form)
        form->deleteLater();
}

// Places one manual call with the given type and Discimus id. UpdateActions leaves the action
// disabled when the row has no such id.
void TLoopbaanForm::ManueleCall(int callType, qint64 discimusID)
{
    // The module is made at the first call and then reused. The form is its parent, so it is
    // deleted together with the form.
    if (FWSC == nullptr) {
        FWSC = new TMakeWebservicecallDatamodule(this);
        FWSC->initDatamodule(DMQumo(), FCDSLoopbaan->FieldByName(S("IS_ID")), FCDSLoopbaan->FieldByName(S("SC_ID")));
    }
    FWSC->InsertWebserviceCall(callType, discimusID);
}

// The search variant takes over all fields and pages and only sends its links to search screens.
// It has no default browser form.
TSearchLoopbaanForm::TSearchLoopbaanForm(QWidget* parent)
    : TLoopbaanForm(parent)
{
    SetCaption(S("Zoeken Leerling Loopbaan"));
    SetDefaultBrowserForm(QString());
    // FindFormLink must find every one of these, as the result is used without a test; the texts
    // have to match those in the constructor of TLoopbaanForm.
    FindFormLink(S("Vrije velden"))->FormClassName = S("TSearchLoopbaanVrijeVeldenForm");
    FindFormLink(S("Loopbaaninfo"))->FormClassName = S("TSearchLoopbaanInfoForm");
    FindFormLink(S("Memo"))->FormClassName = S("TSearchLoopbaanMemoForm");
    FindFormLink(S("Gevolgde modules"))->FormClassName = S("TSearchLBModulesForm");
    FindFormLink(S("Studiebewijzen"))->FormClassName = S("TSearchLeerlingGetuigschriftForm");
}
