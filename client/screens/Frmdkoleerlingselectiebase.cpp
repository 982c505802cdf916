/*
 * Lets the user pick pupils by criteria and lists what a server job finds for them. Choosing an
 * institution stores its ids, empties the criteria and reopens the look-up lists. Fetching packs
 * the criteria into a positional list, runs the job under the screen's job id and opens the result
 * dataset on that id. The actions follow the criteria and the result list through UpdateActions,
 * which nearly every change handler calls. The job id is taken once, at the first fetch, and its
 * rows are cleaned when the user empties the list or closes the screen. A separate small registry
 * holds which linked screens may be opened from here.
 */
#include "Frmdkoleerlingselectiebase.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkocommon.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Names of the server's providers. OpenLookups compares a dataset's provider with the teacher and
// class names below to decide which parameters it gets, so those two steer control flow as well.
constexpr auto cInstellingProvider = "DSPBrowseDKOInstelling";
constexpr auto cVestigingProvider = "DSPSelectVPPerIS";
constexpr auto cAdmGroepProvider = "DSPDKOSelectIngAdmGroep";
constexpr auto cOptieProvider = "DKOSelectIngOptie";
constexpr auto cVakProvider = "DSPDKOSelectIngVak";
constexpr auto cLeerkrachtProvider = "DSPDKOBrowseLeerkrachtenInJaar";
constexpr auto cKlasProvider = "DSPSelectKlas";
constexpr auto cStudierichtingProvider = "DSPDKOSelectINGStudierichting";
// Shown in the result list when CalcSelectie finds no matching group.
constexpr auto cGeenAdmGroep = "(Adm groep niet gevonden in ingerichte adm groepen)";

// The time typed "hh:mm" as the fraction of a day the server reads; 0
// when it is no time.
QVariant TijdOfNul(const QLineEdit* edit)
{
    // The mask on these edits keeps a colon in an empty field, so the text is never a valid time
    // until digits are typed. "08:30" becomes 8.5 / 24, about 0.354. "00:00" is valid and gives 0,
    // the same value as no time.
    const QTime tijd = QTime::fromString(edit->text().trimmed(), S("hh:mm"));
    return tijd.isValid() ? Sysutils::QTimeToDateTime(tijd) : 0.0;
}

// A whole number, -1 when empty or none.
int GetalOfMin1(const QLineEdit* edit)
{
    // Telling empty from zero needs the ok flag, because toInt also returns 0 on failure: "0"
    // gives 0, while "" gives -1.
    bool ok = false;
    const int getal = edit->text().trimmed().toInt(&ok);
    return ok ? getal : -1;
}

// Collects the ids that FillCheckList stored under Qt::UserRole, for the ticked items only, and
// returns them as one text. HasSelectie reads an empty text as nothing ticked.
QString AangevinkteIDs(const QListWidget* list)
{
    TIDList ids;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->checkState() == Qt::Checked)
            ids.Add(item->data(Qt::UserRole).value<TIDRecord>().FID);
    }
    return ids.GetAsString();
}

// Rows valid on the date between two of their date fields.
TFilterRecordEvent GeldigOp(std::function<QDate()> datum, const char* vanaf, const char* tot)
{
    // The date is passed as a function and asked for on each row, so the filter follows a work
    // date that changes after the screen was built. The field names are converted once, outside
    // the per-row call.
    return [datum = std::move(datum), vanaf = S(vanaf), tot = S(tot)](TDataSet& ds, bool& accept) {
        accept = Dbchecks::ValidParamOnDate(datum(), ds.FindField(vanaf), ds.FindField(tot));
    };
}

} // namespace

// --- registered form links ---------------------------------------------------------

TRegisteredFormLinks::TRegisteredFormLinks() = default;
TRegisteredFormLinks::~TRegisteredFormLinks() = default;

// The list keeps ownership; the caller gets a plain pointer. Each link is a separate heap object,
// so earlier pointers stay valid when more links are added.
TRegisterdFormLink* TRegisteredFormLinks::Add()
{
    FItems.push_back(std::make_unique<TRegisterdFormLink>());
    return FItems.back().get();
}

// Registering does not look for an earlier link of the same class. FindByClassname stops at the
// first match, so with duplicates the first registration decides whether the link is read only.
TRegisterdFormLink* TRegisteredFormLinks::RegisterFormlink(const QString& className, bool readOnly)
{
    TRegisterdFormLink* link = Add();
    link->SetFormlinkClassName(className);
    link->SetFormlinkReadOnly(readOnly);
    return link;
}

// Ignores upper and lower case. An empty name finds nothing, even if a link was added through Add
// without a class name. The result stays owned by the list.
TRegisterdFormLink* TRegisteredFormLinks::FindByClassname(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const auto& link : FItems)
        if (link->FormlinkClassName().compare(name, Qt::CaseInsensitive) == 0)
            return link.get();
    return nullptr;
}

TRegisterdFormLink* TRegisteredFormLinks::GetItem(int index) const
{
    // Valid indexes run from 0 to Count() - 1; with two links, index 2 is already refused.
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(S("Interne fout: formulierlink %1 bestaat niet").arg(index));
    return FItems.at(std::size_t(index)).get();
}

// --- the screen ------------------------------------------------------------------------

// A criterion's look-up and the dataset it lists.
struct TDKOLeerlingSelectieBaseForm::TLookup
{
    // The pair is kept together so that OpenLookups can reopen the dataset and then enable or
    // disable the edit that lists it.
    TQumoLookupEdit* Edit = nullptr;
    TQumoClientDataSet* DataSet = nullptr;
};

// The order matters: BuildLayout binds the grid to DSSelectie and the institution look-up to
// FCDSInstelling, so both must exist before it runs. The final UpdateActions sets the first state
// of the buttons.
TDKOLeerlingSelectieBaseForm::TDKOLeerlingSelectieBaseForm(QWidget* parent)
    : TQumoDBForm(parent), FRegisteredFormlinks(std::make_unique<TRegisteredFormLinks>())
{
    SetCaption(S("DKO leerling selectie baseform"));
    SetTabCaption(S("Leerling selectie"));
    // The result rows come from the server job, so the user cannot add any.
    OnCanInsert = [](TQumoDBForm&) { return false; };

    CDSSelectie = CreateClientDataSet(QString(), S("CDSSelectie"));
    CDSSelectie->AddCalcField(S("LL_LEEFTIJD"), TFieldType::ftInteger);
    CDSSelectie->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    CDSSelectie->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    // The length of 70 matches the cut that CalcSelectie makes; change both together.
    CDSSelectie->AddCalcField(S("AGOmschrijving"), TFieldType::ftString, 70);
    CDSSelectie->OnCalcFields = [this](TDataSet& dataSet) { CalcSelectie(dataSet); };
    DSSelectie = CreateDataSource(CDSSelectie);
    DSSelectie->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    // A null field means that the record or the whole dataset changed. A change in one field
    // cannot make the list empty or filled, so it is skipped.
    DSSelectie->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            UpdateActions();
    };
    SetMainDataSource(DSSelectie);

    FCDSInstelling = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cInstellingProvider)));
    FCDSInstelling->SetIDField(S("IS_ID"));
    BuildLayout();
    UpdateActions();
}

TDKOLeerlingSelectieBaseForm::~TDKOLeerlingSelectieBaseForm() = default;

// Creates a criterion's edit and records it with its dataset in FLookups. The edit starts
// disabled, because its list is still closed; OpenLookups enables it once there are rows. A
// look-up made without this method is neither reopened nor enabled there.
TQumoLookupEdit* TDKOLeerlingSelectieBaseForm::AddLookup(const QString& objectName, TQumoClientDataSet* dataSet,
                                                         const QString& idField, const QString& displayField)
{
    auto* edit = Named<TQumoLookupEdit>(objectName, this);
    edit->SetLookupDataSet(dataSet, idField, displayField);
    edit->OnChange = [this] { UpdateActions(); };
    edit->setEnabled(false);
    auto lookup = std::make_unique<TLookup>();
    lookup->Edit = edit;
    lookup->DataSet = dataSet;
    FLookups.push_back(std::move(lookup));
    return edit;
}

// Works from the datasets to the edits that list them, then the layouts and finally the actions.
// An edit needs its dataset at the moment it is created, so a new criterion needs its dataset in
// the first part. It also needs a place in GetJobData and HasSelectie to have any effect.
void TDKOLeerlingSelectieBaseForm::BuildLayout()
{
    const auto werkdatum = [this] { return GetWerkdatum(); };
    // Makes a dataset for one code table. OpenLookups recognises these by their class and leaves
    // them open when the institution changes.
    const auto codeTabel = [this](const char* type) {
        return AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(type)));
    };

    // The look-ups' lists; those with a validity show only what is valid
    // on the work date.
    auto* vestigingen = CreateClientDataSet(S(cVestigingProvider));
    auto* domeinen = codeTabel("DKDO");
    auto* graden = codeTabel("DKGR");
    graden->OnFilterRecord = GeldigOp(werkdatum, "P_GELDIGVAN", "P_GELDIGTOT");
    auto* leerjaren = codeTabel("KGLJ");
    // Besides being valid on the work date, a row needs a code that is a whole number above zero:
    // "3" is kept, while "0" and a code with letters are left out.
    leerjaren->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        bool ok = false;
        const int code = ds.FieldByName(S("P_CODE"))->AsString().trimmed().toInt(&ok);
        accept = ok && code > 0
                 && Dbchecks::ValidParamOnDate(GetWerkdatum(), ds.FindField(S("P_GELDIGVAN")),
                                               ds.FindField(S("P_GELDIGTOT")));
    };
    FCDSAdmGroep = CreateClientDataSet(S(cAdmGroepProvider));
    // This filter also affects the result list: CalcSelectie searches the same dataset, so a group
    // outside its validity is not found there either.
    FCDSAdmGroep->OnFilterRecord = GeldigOp(werkdatum, "AG_GELDIGVAN", "AG_GELDIGTOT");
    auto* secties = codeTabel("DKSC");
    secties->OnFilterRecord = GeldigOp(werkdatum, "P_GELDIGVAN", "P_GELDIGTOT");
    auto* opties = CreateClientDataSet(S(cOptieProvider));
    auto* vakken = CreateClientDataSet(S(cVakProvider));
    vakken->OnFilterRecord = GeldigOp(werkdatum, "OV_BEGINDATUM", "OV_EINDDATUM");
    auto* leerkrachten = CreateClientDataSet(S(cLeerkrachtProvider));
    leerkrachten->AddCalcField(S("PS_OMSCHRIJVING"), TFieldType::ftString, 161);
    // A look-up displays one field, so surname and first name are joined into a calculated one.
    leerkrachten->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("PS_OMSCHRIJVING"))
            ->SetAsString(ds.FieldByName(S("PS_NAAM"))->AsString() + QLatin1Char(' ')
                          + ds.FieldByName(S("PS_VOORNAAM"))->AsString());
    };
    auto* klassen = CreateClientDataSet(S(cKlasProvider));
    auto* studierichtingen = CreateClientDataSet(S(cStudierichtingProvider));
    studierichtingen->OnFilterRecord = GeldigOp(werkdatum, "P_GELDIGVAN", "P_GELDIGTOT");
    auto* kortingen = codeTabel("DKKA");
    FCDSVrijstelling = codeTabel("DKVV");
    FCDSVrijstelling->OnFilterRecord = GeldigOp(werkdatum, "P_GELDIGVAN", "P_GELDIGTOT");
    FCDSFinancierbaar = codeTabel("FIND");
    // A filter handler has no effect until Filtered is on. Any list above that gets an
    // OnFilterRecord must therefore be named here too.
    for (TQumoClientDataSet* filtered : std::initializer_list<TQumoClientDataSet*>{
             graden, leerjaren, FCDSAdmGroep, secties, vakken, studierichtingen, FCDSVrijstelling})
        filtered->SetFiltered(true);

    PCSelectie = new QTabWidget(this);
    PCSelectie->setObjectName(S("PCSelectie"));
    TSSelectie = new QWidget(PCSelectie);
    TSSelectie->setObjectName(S("TSSelectie"));
    TSResultaat = new QWidget(PCSelectie);
    TSResultaat->setObjectName(S("TSResultaat"));
    PCSelectie->addTab(TSSelectie, S("Selectie"));
    PCSelectie->addTab(TSResultaat, S("Resultaat"));

    // Made directly and not through AddLookup, which keeps it out of FLookups. Otherwise
    // OpenLookups would close and reopen the institution list while handling a change of
    // institution.
    EInstelling = new TQumoLookupEdit(TSSelectie);
    EInstelling->setObjectName(S("EInstelling"));
    EInstelling->SetLookupDataSet(FCDSInstelling, S("IS_ID"), S("IS_CODE"));
    EInstelling->SetSearchTitle(S("Selecteer een school"));
    EInstelling->OnChange = [this] { RunUserAction([this] { InstellingChanged(); }); };

    FEVestiging = AddLookup(S("EVestiging"), vestigingen, S("VP_ID"), S("VP_NAAM"));
    FEDomein = AddLookup(S("EDomein"), domeinen, S("P_ID"), S("P_OMSCHRIJVING"));
    FEGraad = AddLookup(S("EGraad"), graden, S("P_ID"), S("P_OMSCHRIJVING"));
    FELeerjaar = AddLookup(S("ELeerjaar"), leerjaren, S("P_ID"), S("P_OMSCHRIJVING"));
    FEAdmGroep = AddLookup(S("EAdmGroep"), FCDSAdmGroep, S("AG_ID"), S("AG_OMSCHRIJVING"));
    FESectie = AddLookup(S("ESectie"), secties, S("P_ID"), S("P_OMSCHRIJVING"));
    FEOptie = AddLookup(S("EOptie"), opties, S("P_ID"), S("P_OMSCHRIJVING"));
    FEVak = AddLookup(S("EVak"), vakken, S("IV_ID"), S("IV_NAAMGEBRUIKER"));
    FELeerkracht = AddLookup(S("ELeerkracht"), leerkrachten, S("PS_ID"), S("PS_OMSCHRIJVING"));
    FEKlas = AddLookup(S("EKlas"), klassen, S("KL_ID"), S("KL_CODE"));
    FEStudierichting = AddLookup(S("EStudierichting"), studierichtingen, S("P_ID"), S("P_OMSCHRIJVING"));
    FEKortingscode = AddLookup(S("EKortingscode"), kortingen, S("P_ID"), S("P_OMSCHRIJVING"));

    FELesdag = Named<QComboBox>(S("ELesdag"), this);
    FELesdag->addItems({S("Maandag"), S("Dinsdag"), S("Woensdag"), S("Donderdag"), S("Vrijdag"), S("Zaterdag"),
                        S("Zondag")});
    // A combo selects its first item when items are added to an empty one. Without this line
    // Monday would count as a chosen criterion from the start.
    FELesdag->setCurrentIndex(-1);
    FELesVan = Named<QLineEdit>(S("ELesVan"), this);
    FELesTot = Named<QLineEdit>(S("ELesTot"), this);
    for (QLineEdit* tijd : {FELesVan, FELesTot}) {
        // Only digits can be typed, but the mask does not check the range: "29:75" can be entered,
        // and TijdOfNul then sends 0.
        tijd->setInputMask(S("99:99"));
        tijd->setEnabled(false);
    }
    connect(FELesdag, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A lesson day makes the lesson hours count.
        FELesVan->setEnabled(index >= 0);
        FELesTot->setEnabled(index >= 0);
        UpdateActions();
    });
    FELeeftijdVan = Named<QLineEdit>(S("ELeeftijdVan"), this);
    FELeeftijdTot = Named<QLineEdit>(S("ELeeftijdTot"), this);
    for (QLineEdit* edit : {FELesVan, FELesTot, FELeeftijdVan, FELeeftijdTot})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    FCLBVS = Named<QListWidget>(S("CLBVS"), this);
    FCLBFin = Named<QListWidget>(S("CLBFin"), this);
    for (QListWidget* list : {FCLBVS, FCLBFin}) {
        list->setMaximumHeight(90);
        connect(list, &QListWidget::itemChanged, this, [this] { UpdateActions(); });
    }
    CBLLUniek = new QCheckBox(S("Leerlingen slechts 1 maal toevoegen aan lijst"), TSSelectie);
    CBLLUniek->setObjectName(S("CBLLUniek"));
    CBClearData = new QCheckBox(S("Lijst eerst leegmaken"), TSSelectie);
    CBClearData->setObjectName(S("CBClearData"));

    // The selection panel: where, what and when.
    PSelectie = new QWidget(TSSelectie);
    PSelectie->setObjectName(S("PSelectie"));
    auto* links = new QFormLayout();
    links->addRow(S("Ves&tiging"), FEVestiging);
    links->addRow(S("&Domein"), FEDomein);
    links->addRow(S("&Graad"), FEGraad);
    links->addRow(S("Leer&jaar"), FELeerjaar);
    links->addRow(S("&Adm. groep"), FEAdmGroep);
    links->addRow(S("S&ectie"), FESectie);
    links->addRow(S("&Optie"), FEOptie);
    auto* rechts = new QFormLayout();
    rechts->addRow(S("Va&k"), FEVak);
    rechts->addRow(S("&Leerkracht"), FELeerkracht);
    rechts->addRow(S("Klas"), FEKlas);
    rechts->addRow(S("Studierichting"), FEStudierichting);
    rechts->addRow(S("Les&dag"), FELesdag);
    auto* uren = new QHBoxLayout();
    uren->addWidget(FELesVan);
    uren->addWidget(new QLabel(S("tot"), this));
    uren->addWidget(FELesTot);
    rechts->addRow(S("Les van"), uren);
    auto* leeftijd = new QHBoxLayout();
    leeftijd->addWidget(FELeeftijdVan);
    leeftijd->addWidget(new QLabel(S("t.e.m."), this));
    leeftijd->addWidget(FELeeftijdTot);
    rechts->addRow(S("Leeftijd van"), leeftijd);
    auto* selectie = new QHBoxLayout(PSelectie);
    selectie->setContentsMargins(0, 0, 0, 0);
    // Adding these layouts makes the criteria widgets children of PSelectie. ResetCriteria depends
    // on that, since it finds what it must empty by walking the children of the two panels.
    selectie->addLayout(links, 1);
    selectie->addLayout(rechts, 1);

    // The extra filters: discount, exemptions and financing.
    PExtraFilters = new QGroupBox(S("Extra filters"), TSSelectie);
    PExtraFilters->setObjectName(S("PExtraFilters"));
    auto* extra = new QFormLayout(PExtraFilters);
    extra->addRow(S("Kortings&code"), FEKortingscode);
    extra->addRow(S("Vri&jstelling"), FCLBVS);
    extra->addRow(S("Fin."), FCLBFin);

    // The institution and the two check boxes below are placed outside both panels, so
    // ResetCriteria does not reach them and they keep their value.
    auto* instelling = new QFormLayout();
    instelling->addRow(S("&School"), EInstelling);
    auto* vakjes = new QHBoxLayout();
    vakjes->addWidget(CBLLUniek);
    vakjes->addWidget(CBClearData);
    vakjes->addStretch(1);
    auto* pagina = new QVBoxLayout(TSSelectie);
    pagina->addLayout(instelling);
    pagina->addWidget(PSelectie);
    pagina->addWidget(PExtraFilters);
    pagina->addLayout(vakjes);
    pagina->addStretch(1);

    DBGSelectie = new TQumoDBgrid(TSResultaat);
    DBGSelectie->setObjectName(S("DBGSelectie"));
    DBGSelectie->SetDataSource(DSSelectie);
    ResultaatLayout = new QVBoxLayout(TSResultaat);
    ResultaatLayout->addWidget(DBGSelectie, 1);

    using Basescreens::NewAction;
    FAOphalen = NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { OphalenClick(); });
    FAHerzetten = NewAction(this, S("&Herzetten selectie"), S("AHerzetten"), [this] {
        if (HasSelectie())
            ResetCriteria();
    });
    // Created last of the three actions, because UpdateActions takes its existence as the sign
    // that all three can be used.
    FALeegmaken = NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { LeegmakenClick(); });
    BOphalen = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    BHerzetten = Basescreens::ActionButton(this, FAHerzetten, S("BHerzetten"));
    BLeegmaken = Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(BHerzetten);
    knoppen->addStretch(1);
    knoppen->addWidget(BLeegmaken);
    knoppen->addWidget(BOphalen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCSelectie, 1);
    layout->addLayout(knoppen);
    resize(900, 640);
}

// --- creation and showing

void TDKOLeerlingSelectieBaseForm::InitDataModule()
{
    // The institution list must be open before a master browser or the user can select from it;
    // the criteria lists wait for an institution.
    TQumoDBForm::InitDataModule();
    FCDSInstelling->Open();
}

// The links have to be registered before they are applied, because ApplyFormLinks marks each link
// without a registration as not available.
void TDKOLeerlingSelectieBaseForm::DoAfterCreateFormEvent()
{
    TQumoDBForm::DoAfterCreateFormEvent();
    RegisterFormLinks();
    ApplyFormLinks();
    SetBitmaps();
    // There is no result yet; ShowData brings this page back after a fetch.
    PCSelectie->setTabVisible(PCSelectie->indexOf(TSResultaat), false);
    // -1 stands for no job: GetJobData then takes an id, and CleanThisJob does nothing.
    FJobID = -1;
}

void TDKOLeerlingSelectieBaseForm::ApplyFormLinks()
{
    // A link is offered when its screen was registered here, read only when
    // registered so.
    for (const TQumoFormLink& link : FormLinks()) {
        // The loop gives read-only references, so the link is looked up again by name to get one
        // that can be changed.
        TQumoFormLink* own = FindFormLink(link.Name);
        const TRegisterdFormLink* registered = FRegisteredFormlinks->FindByClassname(own->FormClassName);
        // Both outcomes are written, so a link that was available before is switched off when no
        // registration matches. ReadOnly is left as it was in that case.
        own->Available = registered != nullptr;
        if (registered)
            own->ReadOnly = registered->FormlinkReadOnly();
    }
}

void TDKOLeerlingSelectieBaseForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Setting up again then would disturb work in progress.
    if (!event->spontaneous())
        RunUserAction([this] { SetupForm(); });
}

void TDKOLeerlingSelectieBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(EInstelling, master);
}

void TDKOLeerlingSelectieBaseForm::SetBitmaps()
{
    FAHerzetten->setIcon(Basescreens::AdminIcon(abmRemoveSelection));
    FAOphalen->setIcon(Basescreens::AdminIcon(abmAdd));
    FALeegmaken->setIcon(Basescreens::AdminIcon(abmClear));
}

// --- the institution and the criteria

int TDKOLeerlingSelectieBaseForm::GetSchoolID()
{
    // Translates the chosen institution into its school through the look-up's own list. Gives -1
    // when nothing is chosen, the list is closed, it has no SC_ID field or the row has no school.
    TDataSet* list = EInstelling->LookupDataSet();
    const qint64 id = EInstelling->GetLookupID();
    if (id < 0 || !list || !list->Active() || !list->FindField(S("SC_ID")))
        return -1;
    const QVariant school = list->Lookup(S("IS_ID"), id, S("SC_ID"));
    return school.isNull() ? -1 : school.toInt();
}

int TDKOLeerlingSelectieBaseForm::GetISFlags()
{
    // Follows the same route as GetSchoolID, but the fallback is 0, which means that no flag is
    // set. A row without a value also gives 0, as a null variant converts to it.
    TDataSet* list = EInstelling->LookupDataSet();
    const qint64 id = EInstelling->GetLookupID();
    if (id < 0 || !list || !list->Active() || !list->FindField(S("IS_FLAGS")))
        return 0;
    return list->Lookup(S("IS_ID"), id, S("IS_FLAGS")).toInt();
}

int TDKOLeerlingSelectieBaseForm::GetVPID() const
{
    return int(FEVestiging->GetLookupID());
}

// The ids come first because OpenLookups passes them as parameters. The criteria are emptied
// before the lists reopen, so that no id belonging to the previous institution stays selected
// against the new lists.
void TDKOLeerlingSelectieBaseForm::InstellingChanged()
{
    FISID = int(EInstelling->GetLookupID());
    FSCID = GetSchoolID();
    ResetCriteria();
    OpenLookups();
    UpdateActions();
}

// Runs on each change of institution. Code tables are opened once and kept, and the other lists
// are closed, given new parameters and reopened. Only then are the edits enabled, since that
// depends on the number of rows.
void TDKOLeerlingSelectieBaseForm::OpenLookups()
{
    const QDate werkdatum = GetWerkdatum();
    for (const auto& lookup : FLookups) {
        TQumoClientDataSet* ds = lookup->DataSet;
        if (dynamic_cast<TQumoParamClientDataset*>(ds)) {
            // Code tables are the same for every institution.
            if (!ds->Active())
                ds->Open();
            continue;
        }
        // The parameters only count when the dataset is opened, so a list left open would keep
        // showing the previous institution's rows.
        ds->Close();
        const QString provider = ds->ProvName();
        // Teachers are listed per school and for the whole work year; the other lists here are
        // asked for by institution.
        if (provider == QLatin1String(cLeerkrachtProvider)) {
            ds->ParamByName(S("SC_ID"))->SetValue(FSCID);
            ds->ParamByName(S("BeginDatum"))->SetValue(Adminprefs::StartOfWerkJaar());
            ds->ParamByName(S("Einddatum"))->SetValue(Adminprefs::EndOfWerkJaar());
        } else {
            ds->ParamByName(S("IS_ID"))->SetValue(FISID);
            // Classes get the start of the work year. The other providers receive the work date
            // only if they declare that parameter, which is why it is tested with FindParam first.
            if (provider == QLatin1String(cKlasProvider))
                ds->ParamByName(S("STARTDAT"))->SetValue(Adminprefs::StartOfWerkJaar());
            else if (ds->FindParam(S("Werkdatum")))
                ds->ParamByName(S("Werkdatum"))->SetValue(werkdatum);
        }
        ds->Open();
    }
    // These two feed check lists instead of look-up edits, so they are not in FLookups and need
    // opening here. The lists are filled only at that first opening.
    for (TQumoClientDataSet* codes : {FCDSVrijstelling, FCDSFinancierbaar}) {
        if (!codes->Active()) {
            codes->Open();
            FillCheckList(codes == FCDSVrijstelling ? FCLBVS : FCLBFin, *codes);
        }
    }
    // A look-up with nothing to choose stays disabled.
    for (const auto& lookup : FLookups)
        lookup->Edit->setEnabled(lookup->DataSet->Active() && lookup->DataSet->RecordCount() > 0);
    FCLBVS->setEnabled(FCLBVS->count() > 0);
    FCLBFin->setEnabled(FCLBFin->count() > 0);
}

void TDKOLeerlingSelectieBaseForm::FillCheckList(QListWidget* list, TDataSet& codes)
{
    // Adding and changing items would otherwise fire itemChanged, and so UpdateActions, several
    // times for each code.
    const QSignalBlocker blocker(list);
    list->clear();
    for (codes.First(); !codes.Eof(); codes.Next()) {
        auto* item = new QListWidgetItem(S("%1 - %2").arg(codes.FieldByName(S("P_CODE"))->AsString(),
                                                         codes.FieldByName(S("P_OMSCHRIJVING"))->AsString()),
                                         list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Must be a TIDRecord, the type that AangevinkteIDs reads back from this role.
        item->setData(Qt::UserRole, QVariant::fromValue(TIDRecord{codes.FieldByName(S("P_ID"))->AsInteger()}));
    }
    codes.First();
}

void TDKOLeerlingSelectieBaseForm::ResetCriteria()
{
    // Every look-up, edit and choice of the selection and the extra filters
    // goes back to empty; the institution stays.
    FResetting = true;
    // Look-ups are tested first, because the walk also meets the widgets inside them. An inner
    // text edit is recognised by its parent and skipped: clearing it directly would bypass the
    // look-up that manages it. While FResetting is on, UpdateActions returns at once, so the
    // buttons are updated a single time at the end and not for each emptied field.
    for (QWidget* panel : {PSelectie, static_cast<QWidget*>(PExtraFilters)}) {
        for (QWidget* widget : panel->findChildren<QWidget*>()) {
            if (auto* lookup = dynamic_cast<TQumoCustomLookupEdit*>(widget)) {
                if (lookup != EInstelling)
                    lookup->SetLookupID(-1);
            } else if (auto* edit = dynamic_cast<QLineEdit*>(widget)) {
                // The text of a look-up is the look-up's.
                if (!dynamic_cast<TQumoCustomLookupEdit*>(edit->parentWidget()))
                    edit->clear();
            } else if (auto* combo = dynamic_cast<QComboBox*>(widget)) {
                combo->setCurrentIndex(-1);
            }
        }
    }
    FELesVan->setEnabled(false);
    FELesTot->setEnabled(false);
    FResetting = false;
    UpdateActions();
}

// Decides whether a fetch is allowed. The ages count only when both are filled in: "6" to "12" is
// a criterion, "6" alone is not. Lesson hours count only through the lesson day, and ticks in the
// financing list are not looked at.
bool TDKOLeerlingSelectieBaseForm::HasSelectie() const
{
    for (TQumoLookupEdit* edit : {FEVestiging, FEDomein, FEGraad, FEAdmGroep, FELeerjaar, FESectie, FEOptie, FEVak,
                                  FELeerkracht, FEKlas})
        if (edit->GetLookupID() != -1)
            return true;
    if (FELesdag->currentIndex() >= 0)
        return true;
    if (FEStudierichting->GetLookupID() != -1 || FEKortingscode->GetLookupID() != -1)
        return true;
    if (!GetVrijstellingen().isEmpty())
        return true;
    return !FELeeftijdVan->text().trimmed().isEmpty() && !FELeeftijdTot->text().trimmed().isEmpty();
}

QString TDKOLeerlingSelectieBaseForm::GetFinancierbaarHeden() const
{
    return AangevinkteIDs(FCLBFin);
}

QString TDKOLeerlingSelectieBaseForm::GetVrijstellingen() const
{
    return AangevinkteIDs(FCLBVS);
}

void TDKOLeerlingSelectieBaseForm::UpdateActions()
{
    // Edits can report changes while BuildLayout is still running, before the actions exist.
    if (!FALeegmaken || FResetting)
        return;
    const bool selectie = HasSelectie();
    FAOphalen->setEnabled(selectie);
    FAHerzetten->setEnabled(selectie);
    FALeegmaken->setEnabled(CDSSelectie->Active() && !CDSSelectie->IsEmpty());
}

// --- the job

bool TDKOLeerlingSelectieBaseForm::GetClearData()
{
    return CBClearData->isChecked();
}

int TDKOLeerlingSelectieBaseForm::GetUniek()
{
    return CBLLUniek->isChecked() ? 1 : 0;
}

QDate TDKOLeerlingSelectieBaseForm::GetWerkdatum()
{
    return Adminprefs::WerkDatum().date();
}

// Rebuilds FJobData from the screen, so values placed with SetJobdata are lost and must be set
// again after this call. The job id is taken the first time only, so later fetches run under the
// same job.
void TDKOLeerlingSelectieBaseForm::GetJobData()
{
    if (FJobID == -1)
        FJobID = GetJobID();
    const auto id = [](const TQumoLookupEdit* edit) { return int(edit->GetLookupID()); };
    // The server job gets these values by position, so an entry may not be moved or dropped;
    // position 19 is filled with a fixed -1 to keep the later ones in place. The lesson day is
    // numbered from 1: Monday has index 0 and is sent as 1, Sunday as 7, and no day as -1.
    FJobData = QVariantList{
        FSCID,                                                       // 0
        GetWerkdatum(),                                              // 1
        GetUniek(),                                                  // 2
        GetClearData(),                                              // 3
        id(FEGraad),                                                 // 4
        id(FEAdmGroep),                                              // 5
        id(FELeerjaar),                                              // 6
        id(FESectie),                                                // 7
        id(FEVestiging),                                             // 8
        id(FEOptie),                                                 // 9
        id(FEVak),                                                   // 10
        id(FELeerkracht),                                            // 11
        id(FEKlas),                                                  // 12
        FELesdag->currentIndex() >= 0 ? FELesdag->currentIndex() + 1 : -1, // 13
        TijdOfNul(FELesVan),                                         // 14
        TijdOfNul(FELesTot),                                         // 15
        GetFinancierbaarHeden(),                                     // 16
        id(FEDomein),                                                // 17
        GetVrijstellingen(),                                         // 18
        -1,                                                          // 19
        id(FEKortingscode),                                          // 20
        GetalOfMin1(FELeeftijdVan),                                  // 21
        GetalOfMin1(FELeeftijdTot),                                  // 22
        id(FEStudierichting),                                        // 23
    };
}

// Replaces one value in the list that GetJobData built, so it has to be called after it. That list
// has 24 entries: 23 is the last valid index and 24 is refused. Before the first GetJobData the
// list is still empty.
void TDKOLeerlingSelectieBaseForm::SetJobdata(int index, const QVariant& value)
{
    if (index < 0 || index >= FJobData.size())
        Qumoutils::RaiseQumoError(S("Interne fout: jobdata %1 bestaat niet").arg(index));
    FJobData[index] = value;
}

// Relies on GetJobData having set both the job id and the data.
void TDKOLeerlingSelectieBaseForm::DoJob()
{
    ExecuteJob(JobDKOLeerlingSelectie, FJobID, CreateJobData(FJobData));
}

// Sends the data of the last fetch, not the current state of the criteria. FJobID is kept, so a
// following fetch reuses the same job id.
void TDKOLeerlingSelectieBaseForm::CleanThisJob()
{
    if (FJobID == -1)
        return;
    CleanJob(JobDKOLeerlingSelectie, FJobID, CreateJobData(FJobData));
}

void TDKOLeerlingSelectieBaseForm::CloseData()
{
    CDSSelectie->Close();
}

void TDKOLeerlingSelectieBaseForm::Opendata()
{
    CDSSelectie->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSSelectie->Open();
}

void TDKOLeerlingSelectieBaseForm::ShowData()
{
    // The page is made visible first, since it is hidden until there is a result.
    PCSelectie->setTabVisible(PCSelectie->indexOf(TSResultaat), true);
    PCSelectie->setCurrentWidget(TSResultaat);
}

// The criteria are checked again here, so the fetch does not depend on the button's state alone.
// The dataset is closed only after the job has run, and opening it again reads the new rows.
void TDKOLeerlingSelectieBaseForm::OphalenClick()
{
    if (!HasSelectie())
        return;
    GetJobData();
    DoJob();
    CloseData();
    Opendata();
    ShowData();
    UpdateActions();
}

void TDKOLeerlingSelectieBaseForm::LeegmakenClick()
{
    // Emptying the criteria first does not affect the cleaning, which works with the stored
    // FJobData.
    ResetCriteria();
    CleanThisJob();
    // The rows of the cleaned job are gone on the server too.
    CloseData();
    PCSelectie->setTabVisible(PCSelectie->indexOf(TSResultaat), false);
    PCSelectie->setCurrentWidget(TSSelectie);
    UpdateActions();
}

// Runs for each result row and fills in what the job's rows do not carry. School and institution
// are those chosen on the screen at that moment.
void TDKOLeerlingSelectieBaseForm::CalcSelectie(TDataSet& dataSet)
{
    const QDate geboortedatum = GetGeboorteDatum();
    TField* leeftijd = dataSet.FieldByName(S("LL_LEEFTIJD"));
    // Without a valid birth date the age stays empty, so it cannot be mistaken for an age of 0.
    if (geboortedatum.isValid())
        leeftijd->SetAsInteger(Dkocommon::GetLeeftijdOp3112(geboortedatum, GetWerkdatum()));
    else
        leeftijd->Clear();
    dataSet.FieldByName(S("SC_ID"))->SetAsInteger(FSCID);
    dataSet.FieldByName(S("IS_ID"))->SetAsInteger(FISID);
    // The institution's groups valid on the work date (the look-up's list).
    QString groep = S(cGeenAdmGroep);
    if (FCDSAdmGroep->Active()) {
        // Asking for two fields gives a list with the code first and the description second, or
        // null when the group is not found.
        const QVariant gevonden = FCDSAdmGroep->Lookup(S("AG_ID"), GetAGID(), S("AG_CODE;AG_OMSCHRIJVING"));
        if (!gevonden.isNull()) {
            const QVariantList velden = gevonden.toList();
            // Code "12" and description "Piano" become "12 Piano". The text is cut to the field's
            // length of 70.
            groep = (velden.value(0).toString() + QLatin1Char(' ') + velden.value(1).toString()).left(70);
        }
    }
    dataSet.FieldByName(S("AGOmschrijving"))->SetAsString(groep);
}

// The job is cleaned only after the base class agrees to close, because a screen that stays open
// still needs its rows.
bool TDKOLeerlingSelectieBaseForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] { CleanThisJob(); });
    return true;
}
