/*
 * Builds the Qt forms for campuses, buildings, rooms and locations, with their datasets, event
 * handlers and bound controls set up in the constructors. A detail form gets its key from a master
 * data source: the master supplies a dataset parameter, and OnNewRecord copies that same parameter
 * into the foreign key of a new row. Field settings are applied in AfterOpen, so they are set
 * again at each open. TCampusForm opens its data in InitDataModule, while forms that depend on a
 * master connect in DoSetMasterBrowser or register their key with SetMasterKey. Plan images are
 * loaded only for the tab page that is showing.
 */
#include "Frmcampus.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

// An image of the photo folder, or a file as named; cleared when neither
// exists.
void LoadImage(QLabel* image, const QString& fileName)
{
    const QString path = Schoolorgutils::ImageFilePath(fileName);
    // An empty path has to clear the label, or the picture of the previous record would stay on
    // screen.
    if (path.isEmpty())
        image->clear();
    else
        image->setPixmap(QPixmap(path));
}

// Adds a tab page with one image label and returns the label for later loading. The page takes the
// next free tab index, and the loading methods test those indexes as fixed numbers, so the order
// of the calls in the constructors matters.
QLabel* ImagePage(QTabWidget* pages, const char* name, const char* caption)
{
    auto* page = new QWidget(pages);
    auto* image = Named<QLabel>(S(name), page);
    (new QVBoxLayout(page))->addWidget(image);
    pages->addTab(page, S(caption));
    return image;
}

// The value of a parameter, for the key of a new detail row.
QVariant ParamValue(TQumoClientDataSet* dataSet, const char* name)
{
    return dataSet->ParamByName(S(name))->Value();
}

} // namespace

// --- TCampusForm

TCampusForm::TCampusForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Patrimonium Campussen"));
    SetTabCaption(S("Campussen"));
    SetGroup(S("Structuur"));

    CDSCampussen = CreateClientDataSet(S("DSPCampussen"), S("CDSCampussen"));
    CDSCampussen->SetIDField(S("CA_ID"));
    CDSCampussen->Sort(S("CA_CODE"));
    // Labels, visibility and checks belong to the field objects, so they are set once the dataset
    // is open and FieldByName can find the fields.
    CDSCampussen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CA_CODE", "Code"}, {"CA_OMSCHRIJVING", "Omschrijving"}, {"CA_STRAAT", "Straat"},
                                  {"CA_STRAATNR", "Nummer"}, {"CA_GEMEENTE", "Gemeente"}, {"CA_TELEFOON", "Telefoon"},
                                  {"CA_FAX", "Fax"}, {"CA_EMAIL", "E-mail"}, {"CA_WEBSTEK", "Webstek"},
                                  {"CA_ROUTEPLAN", "Routeplan"}, {"CA_GRONDPLAN", "Grondplan"}});
        dataSet.HideFields({"CA_ID", "CA_GEMEENTE_FK", "CA_FAX", "CA_EMAIL", "CA_WEBSTEK", "CA_GRONDPLAN",
                            "CA_ROUTEPLAN", "CA_FLAGS", "CA_VERANDERDDOOR", "CA_VERANDERDOP"});
        // CA_GEMEENTE_FK is required although its column is hidden. The user fills it through the
        // control that AddGemeente puts on the fiche, and the grid shows CA_GEMEENTE in its place.
        Schoolorgutils::SetRequired(dataSet, {"CA_CODE", "CA_OMSCHRIJVING", "CA_GEMEENTE_FK"});
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("CA_TELEFOON")));
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("CA_FAX")));
        Schoolorgutils::CheckEmailField(dataSet.FieldByName(S("CA_EMAIL")));
    };
    // A new campus starts with only the lowest bit of CA_FLAGS set, where a new building starts
    // with no flags at all.
    CDSCampussen->OnNewRecord = [](TDataSet& dataSet) { dataSet.FieldByName(S("CA_FLAGS"))->SetAsInteger(1); };
    // The image labels are filled by hand and not bound to a field, so a move to another campus
    // has to reload them.
    CDSCampussen->AfterScroll = [this](TDataSet&) { LoadImages(); };
    DSCampussen = CreateDataSource(CDSCampussen);
    SetMainDataSource(DSCampussen);
    SetFieldsToParams({S("CA_ID")});
    // The building form looks for a CA_ID field in its master, which this dataset has.
    AddFormLink(S("Gebouwen"), S("Gebouwen"), S("TGebouwPerCampusForm"), true);
    AddFormLink(S("Vestigingsplaatsen"), S("Vestigingsplaatsen"), S("TVestigingsplaatsPerCampus"));

    auto* grid = Schermdelen::Grid(this, "GCampussen", DSCampussen);
    PCCampus = new QTabWidget(this);
    PCCampus->setObjectName(S("PCCampus"));
    auto* fiche = new QWidget(PCCampus);
    auto* form = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(form, fiche, "EDCode", DSCampussen, "CA_CODE", "&Code");
    Schoolorgutils::AddEdit(form, fiche, "EDOmschrijving", DSCampussen, "CA_OMSCHRIJVING", "&Omschrijving");
    Schoolorgutils::AddEdit(form, fiche, "EDStraat", DSCampussen, "CA_STRAAT", "&Straat");
    Schoolorgutils::AddEdit(form, fiche, "EDStraatnr", DSCampussen, "CA_STRAATNR", "N&ummer");
    Schoolorgutils::AddGemeente(form, fiche, DSCampussen, "CA_GEMEENTE_FK");
    Schoolorgutils::AddEdit(form, fiche, "EDTelefoon", DSCampussen, "CA_TELEFOON", "&Telefoon");
    Schoolorgutils::AddEdit(form, fiche, "EDFax", DSCampussen, "CA_FAX", "&Fax");
    Schoolorgutils::AddEdit(form, fiche, "EDEmail", DSCampussen, "CA_EMAIL", "&E-mail");
    Schoolorgutils::AddEdit(form, fiche, "EDWebstek", DSCampussen, "CA_WEBSTEK", "&Webstek");
    Schoolorgutils::AddImageFileEdit(form, fiche, "EDRouteplan", DSCampussen, "CA_ROUTEPLAN", "&Routeplan");
    Schoolorgutils::AddImageFileEdit(form, fiche, "EDGrondplan", DSCampussen, "CA_GRONDPLAN", "&Grondplan");
    auto* insights = Schermdelen::Vlag(fiche, "CBInsights", S(" Gebruiken in &Insights"), DSCampussen, "CA_FLAGS", 0);
    form->addRow(QString(), insights);
    PCCampus->addTab(fiche, S("F&iche"));
    IRouteplan = ImagePage(PCCampus, "IRouteplan", "Routeplan");
    IGrondplan = ImagePage(PCCampus, "IGrondplan", "Grondplan");
    // Connected after the pages are added, so that filling the tab widget does not start a load.
    // Later tab changes do, and they bring a page up to date that was skipped while hidden.
    connect(PCCampus, &QTabWidget::currentChanged, this, Guarded([this] { LoadImages(); }));
    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBCampus")), grid, PCCampus});
}

TCampusForm::~TCampusForm() = default;

void TCampusForm::InitDataModule()
{
    // The campus list depends on no master, so it is opened straight away.
    CDSCampussen->Open();
}

// Loads only the plan on the visible page. With the route plan showing, a move to the next campus
// refreshes that label and leaves the ground plan label with the former picture, until the tab
// change calls this method again and loads it from the current row.
void TCampusForm::LoadImages()
{
    // A tab change can come while the dataset is closed, and then there is no row to read a file
    // name from.
    if (!CDSCampussen->Active())
        return;
    // Index 0 is the fiche, 1 the route plan and 2 the ground plan, in the order in which the
    // constructor adds them. A page put in between would shift these numbers.
    if (PCCampus->currentIndex() == 1)
        LoadImage(IRouteplan, CDSCampussen->FieldByName(S("CA_ROUTEPLAN"))->AsString());
    else if (PCCampus->currentIndex() == 2)
        LoadImage(IGrondplan, CDSCampussen->FieldByName(S("CA_GRONDPLAN"))->AsString());
}

// --- TGebouwPerCampusForm

TGebouwPerCampusForm::TGebouwPerCampusForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Patrimonium Gebouwen op campus"));
    SetTabCaption(S("Gebouwen"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TCampusForm"));

    // The form takes the dataset over through the unique_ptr; CDSFlagCaptions is just a plain
    // pointer to it.
    CDSFlagCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("GBFVC")));
    CDSGebouwPerCampus = CreateClientDataSet(S("DSPGebouwPerCampus"), S("CDSGebouwPerCampus"));
    CDSGebouwPerCampus->SetIDField(S("GB_ID"));
    CDSGebouwPerCampus->Sort(S("GB_CODE"));
    CDSGebouwPerCampus->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"GB_CODE", "Code"}, {"GB_NAAM", "Naam"}, {"GB_STRAAT", "Straat"},
                                  {"GB_STRAATNR", "Nummer"}, {"GB_TELEFOON", "Telefoon"}, {"GB_FAX", "Fax"},
                                  {"GB_STRAATBUS", "Bus"}, {"GB_GRONDPLAN", "Grondplan"}});
        dataSet.HideFields({"GB_ID", "GB_CAMPUS_FK", "GB_STRAATBUS", "GB_GEMEENTE_FK", "GB_GRONDPLAN", "GB_FLAGS",
                            "GB_VERANDERDDOOR", "GB_VERANDERDOP"});
        // GB_FLAGS is required, which a new row meets through the 0 that OnNewRecord writes.
        Schoolorgutils::SetRequired(dataSet, {"GB_CODE", "GB_NAAM", "GB_GEMEENTE_FK", "GB_FLAGS"});
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("GB_TELEFOON")));
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("GB_FAX")));
    };
    CDSGebouwPerCampus->OnNewRecord = [this](TDataSet& dataSet) {
        // The campus key is read from the CA_ID parameter and not from a field of the master,
        // because the master may carry it as CA_ID or as VC_CAMPUS_FK. DoSetMasterBrowser maps
        // both to this one parameter.
        dataSet.FieldByName(S("GB_CAMPUS_FK"))->SetValue(ParamValue(CDSGebouwPerCampus, "CA_ID"));
        dataSet.FieldByName(S("GB_FLAGS"))->SetAsInteger(0);
    };
    CDSGebouwPerCampus->AfterScroll = [this](TDataSet&) { LoadImage(); };
    DSGebouwPerCampus = CreateDataSource(CDSGebouwPerCampus);
    SetMainDataSource(DSGebouwPerCampus);
    SetFieldsToParams({S("GB_ID")});
    AddFormLink(S("Ruimtes"), S("Ruimtes"), S("TKamersForm"), true);

    auto* grid = Schermdelen::Grid(this, "GGebouwen", DSGebouwPerCampus);
    PCGebouw = new QTabWidget(this);
    PCGebouw->setObjectName(S("PCGebouw"));
    auto* fiche = new QWidget(PCGebouw);
    auto* form = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(form, fiche, "EDCode", DSGebouwPerCampus, "GB_CODE", "&Code");
    Schoolorgutils::AddEdit(form, fiche, "EDNaam", DSGebouwPerCampus, "GB_NAAM", "&Naam");
    Schoolorgutils::AddEdit(form, fiche, "EDStraat", DSGebouwPerCampus, "GB_STRAAT", "&Straat");
    Schoolorgutils::AddEdit(form, fiche, "EDStraatnr", DSGebouwPerCampus, "GB_STRAATNR", "N&ummer");
    Schoolorgutils::AddEdit(form, fiche, "EDStraatbus", DSGebouwPerCampus, "GB_STRAATBUS", "&Bus");
    Schoolorgutils::AddGemeente(form, fiche, DSGebouwPerCampus, "GB_GEMEENTE_FK");
    Schoolorgutils::AddEdit(form, fiche, "EDTelefoon", DSGebouwPerCampus, "GB_TELEFOON", "&Telefoon");
    Schoolorgutils::AddEdit(form, fiche, "EDFax", DSGebouwPerCampus, "GB_FAX", "&Fax");
    Schoolorgutils::AddImageFileEdit(form, fiche, "EDGrondplan", DSGebouwPerCampus, "GB_GRONDPLAN", "&Grondplan");
    PCGebouw->addTab(fiche, S("&Fiche"));
    // This page gets index 1, the number that LoadImage tests; the options page added after it
    // gets 2.
    IGrondplan = ImagePage(PCGebouw, "IGrondplan", "Grondplan");
    auto* opties = new QWidget(PCGebouw);
    auto* optiesLayout = new QGridLayout(opties);
    Schoolorgutils::AddFlagBoxes(optiesLayout, 0, DSGebouwPerCampus, S("GB_FLAGS"), 1, 10, S("CBVlag"));
    auto* refresh = Named<QPushButton>(S("BRefreshFlags"), S("Benamingen"), opties);
    refresh->setToolTip(S("Benamingen vrije optievlaggen ophalen"));
    connect(refresh, &QPushButton::clicked, this, Guarded([this] { BRefreshFlagsClick(); }));
    optiesLayout->addWidget(refresh, 5, 0);
    PCGebouw->addTab(opties, S("&Opties"));
    connect(PCGebouw, &QTabWidget::currentChanged, this, Guarded([this] { LoadImage(); }));
    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBGebouw")), grid, PCGebouw});
}

TGebouwPerCampusForm::~TGebouwPerCampusForm() = default;

// Sets the flag captions only. The buildings wait for DoSetMasterBrowser, as there is no campus to
// read them for yet.
void TGebouwPerCampusForm::InitDataModule()
{
    Schoolorgutils::ApplyFlagCaptions(*PCGebouw, *CDSFlagCaptions);
}

// Ties the buildings to the campus of the master. Two kinds of master will do: one with a
// VC_CAMPUS_FK field and one with a CA_ID field. Without a master, or with neither field, the
// dataset gets no master source and is not opened here.
void TGebouwPerCampusForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Opened from a location's campus link, the campus is that link's.
    TDataSource* link = master ? FindDataSourceWithField(master, S("VC_CAMPUS_FK")) : nullptr;
    // In the mapping the parameter stands left and the master's field right. A link row with
    // VC_CAMPUS_FK 12 gives the parameter CA_ID the value 12, just as a campus row with CA_ID 12
    // does. The link field is tried first, so it wins in a master that has both.
    if (link)
        CDSGebouwPerCampus->SetMasterdataSource(link, S("CA_ID=VC_CAMPUS_FK"));
    else
        CDSGebouwPerCampus->SetMasterdataSource(master ? FindDataSourceWithField(master, S("CA_ID")) : nullptr,
                                                S("CA_ID"));
    // Opened only when there is a source for the campus key, and not a second time when the master
    // is set again on an open dataset.
    if (CDSGebouwPerCampus->MasterSource() && !CDSGebouwPerCampus->Active())
        CDSGebouwPerCampus->Open();
}

// The order matters: the cache is refreshed before the dataset is reopened, and the captions go on
// the boxes last, because they are taken from the reopened rows.
void TGebouwPerCampusForm::BRefreshFlagsClick()
{
    CDSFlagCaptions->RefreshCache();
    CDSFlagCaptions->Close();
    CDSFlagCaptions->Open();
    Schoolorgutils::ApplyFlagCaptions(*PCGebouw, *CDSFlagCaptions);
}

// Runs after a scroll and after a tab change, and does nothing unless the ground plan page is
// showing.
void TGebouwPerCampusForm::LoadImage()
{
    // The leading :: in the call picks the helper at the top of this source. A plain LoadImage
    // would find this method, which takes no arguments, and the call would not compile.
    if (CDSGebouwPerCampus->Active() && PCGebouw->currentIndex() == 1)
        ::LoadImage(IGrondplan, CDSGebouwPerCampus->FieldByName(S("GB_GRONDPLAN"))->AsString());
}

// --- TKamersForm

TKamersForm::TKamersForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Patrimonium ruimtes in gebouw"));
    SetTabCaption(S("Ruimtes"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TGebouwPerCampusForm"));
    CDSKamers = CreateClientDataSet(S("DSPKamers"), S("CDSKamers"));
    CDSKamers->SetIDField(S("GK_ID"));
    CDSKamers->Sort(S("GK_CODE"));
    CDSKamers->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"GK_CODE", "Code"}, {"GK_OMSCHRIJVING", "Omschrijving"},
                                  {"GK_TELEFOON", "Telefoon"}, {"GK_PLAATSEN", "Plaatsen"}});
        dataSet.HideFields({"GK_ID", "GK_GEBOUW_FK", "GK_VERANDERDDOOR", "GK_VERANDERDOP"});
        // The building key is not in this list, since it is hidden from the user and filled in by
        // OnNewRecord.
        Schoolorgutils::SetRequired(dataSet, {"GK_CODE"});
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("GK_TELEFOON")));
    };
    CDSKamers->OnNewRecord = [this](TDataSet& dataSet) {
        // A new room belongs to the building whose GB_ID the dataset has as its parameter, so it
        // lands in the list that is on screen.
        dataSet.FieldByName(S("GK_GEBOUW_FK"))->SetValue(ParamValue(CDSKamers, "GB_ID"));
    };
    TDataSource* source = CreateDataSource(CDSKamers);
    SetMainDataSource(source);
    // The GB_ID of the master drives this dataset, so the form needs no DoSetMasterBrowser of its
    // own.
    SetMasterKey(CDSKamers, S("GB_ID"));
    auto* grid = Schermdelen::Grid(this, "GKamers", source);
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(form, fiche, "EDCode", source, "GK_CODE", "&Code");
    Schoolorgutils::AddEdit(form, fiche, "EDOmschrijving", source, "GK_OMSCHRIJVING", "&Omschrijving");
    Schoolorgutils::AddEdit(form, fiche, "EDTelefoon", source, "GK_TELEFOON", "&Telefoon");
    Schoolorgutils::AddEdit(form, fiche, "EDPlaatsen", source, "GK_PLAATSEN", "&Plaatsen");
    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBKamers")), grid, fiche});
}

// --- TVestigingsplaatsPerCampus

TVestigingsplaatsPerCampus::TVestigingsplaatsPerCampus(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Patrimonium Vestigingsplaatsen per Campus"));
    SetTabCaption(S("Vestigingsplaatsen"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TCampusForm"));
    // One list of locations serves two uses: the LEVestiging choice box, and FillLocation, which
    // copies columns out of it. It is read-only, as this form edits the links between campus and
    // location and not the locations themselves.
    CDSVestigingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S("DSPSelectVestigingVoorCampus")));
    CDSVestigingen->SetReadOnly(true);
    CDSVestigingPerCampus = CreateClientDataSet(S("DSPVestigingPerCampus"), S("CDSVestigingPerCampus"));
    CDSVestigingPerCampus->SetIDField(S("VC_ID"));
    // The readable columns are calculated fields, given here as name and text length. FillLocation
    // fills them by these names, so a name added here needs a pair there as well, or its column
    // stays blank.
    const std::pair<const char*, int> internals[] = {
        {"VC_CODE", 10},   {"VC_NUMMER", 10},          {"VC_NAAM", 80},
        {"VC_POSTCODE", 10}, {"VC_GEMEENTE", 80},     {"VC_INSTELLING", 80},
        {"VC_INSTELLINGSNUMMER", 10}, {"VC_INSTELLINGSCODE", 10}};
    for (const auto& [name, size] : internals)
        CDSVestigingPerCampus->AddCalcField(S(name), TFieldType::ftString, size);
    // Repeats the location key under the name that TBrowseGebouwPerVPForm looks for in its master,
    // which the form link to that list depends on.
    CDSVestigingPerCampus->AddCalcField(S("VP_ID"), TFieldType::ftInteger);
    CDSVestigingPerCampus->OnCalcFields = [this](TDataSet& dataSet) { FillLocation(dataSet); };
    CDSVestigingPerCampus->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VC_CODE", "VP. Code"}, {"VC_NUMMER", "Nummer"}, {"VC_NAAM", "Naam"},
                                  {"VC_POSTCODE", "Postcode"}, {"VC_GEMEENTE", "Gemeente"},
                                  {"VC_INSTELLING", "Instelling"}, {"VC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"VC_INSTELLINGSCODE", "Instellingscode"}});
        dataSet.HideFields({"VC_ID", "VC_CAMPUS_FK", "VC_VESTIGINGSPLAATS_FK", "VP_ID", "VC_VERANDERDDOOR",
                            "VC_VERANDERDOP"});
        // A link without a location has no meaning, and the campus side is already filled in by
        // OnNewRecord.
        Schoolorgutils::SetRequired(dataSet, {"VC_VESTIGINGSPLAATS_FK"});
    };
    CDSVestigingPerCampus->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VC_CAMPUS_FK"))->SetValue(ParamValue(CDSVestigingPerCampus, "CA_ID"));
    };
    TDataSource* source = CreateDataSource(CDSVestigingPerCampus);
    SetMainDataSource(source);
    // The same CA_ID parameter selects the rows and gives OnNewRecord the campus of a new link.
    SetMasterKey(CDSVestigingPerCampus, S("CA_ID"));
    SetFieldsToParams({S("VP_ID")});
    AddFormLink(S("Gebouwen"), S("Gebouwen"), S("TBrowseGebouwPerVPForm"), true);

    auto* grid = Schermdelen::Grid(this, "GVestigingen", source);
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    // The user chooses by VP_NAAM, and the VP_ID of the choice is stored in
    // VC_VESTIGINGSPLAATS_FK.
    auto* vestiging = Schermdelen::Keuze(fiche, "LEVestiging", CDSVestigingen, "VP_ID", "VP_NAAM");
    vestiging->Bind(source, S("VC_VESTIGINGSPLAATS_FK"));
    form->addRow(S("&Vestigingsplaats"), vestiging);
    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBVestigingen")), grid, fiche});
}

// Looks up the location of one link row and copies its data into the calculated fields. When the
// key is null or not in the list, the method returns without touching them and without an error,
// so a new row can be shown before a location is chosen.
void TVestigingsplaatsPerCampus::FillLocation(TDataSet& dataSet)
{
    TField* vp = dataSet.FieldByName(S("VC_VESTIGINGSPLAATS_FK"));
    if (vp->IsNull())
        return;
    // The list is opened by the first row that needs it, if nothing else has opened it before.
    if (!CDSVestigingen->Active())
        CDSVestigingen->Open();
    // Locate leaves the cursor on the location it found, and the copies below read from that row.
    if (!CDSVestigingen->Locate(S("VP_ID"), vp->Value()))
        return;
    // Each pair gives the calculated field first and its source second. For a link to location 5,
    // the row with VP_ID 5 is found and its VP_NAAM goes to VC_NAAM. The source names follow no
    // single pattern, so they cannot be derived from the targets.
    const std::pair<const char*, const char*> copies[] = {
        {"VC_CODE", "VP_CODE"},           {"VC_NUMMER", "VP_DISCIMUSNUMMER"},  {"VC_NAAM", "VP_NAAM"},
        {"VC_POSTCODE", "GM_POSTNUMMER"}, {"VC_GEMEENTE", "GM_DEELGEMEENTE"}, {"VC_INSTELLING", "IS_NAAMGEBRUIKER"},
        {"VC_INSTELLINGSNUMMER", "SC_INSTELLINGSNUMMER"}, {"VC_INSTELLINGSCODE", "IS_CODE"}, {"VP_ID", "VP_ID"}};
    for (const auto& [to, from] : copies)
        dataSet.FieldByName(S(to))->SetValue(CDSVestigingen->FieldByName(S(from))->Value());
}

// --- TCampusPerVPForm

TCampusPerVPForm::TCampusPerVPForm(QWidget* parent)
    : TQumoDBForm(parent), RSM(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc Instellingen Campussen per vestigingsplaats"));
    SetTabCaption(S("Campussen"));
    SetGroup(S("Structuur"));
    SetDefaultBrowserForm(S("TVPFicheForm"));

    // CDSList offers the campuses to choose from, and CDSSelect holds the ones chosen for one
    // location. Choosing adds a row to the second and never changes the first, which is therefore
    // read-only.
    CDSList = CreateClientDataSet(S("DSPSelectCampusVoorVestiging"), S("CDSList"));
    CDSList->SetReadOnly(true);
    CDSList->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CA_CODE", "Code"}, {"CA_OMSCHRIJVING", "Omschrijving"},
                                  {"GM_POSTNUMMER", "Postnummer"}, {"GM_DEELGEMEENTE", "Gemeente"}});
        dataSet.HideFields({"CA_ID"});
    };
    CDSSelect = CreateClientDataSet(S("DSPCampusPerVestiging"), S("CDSSelect"));
    CDSSelect->SetIDField(S("VC_ID"));
    // This dataset spells its fields in mixed case, CA_Code against CA_CODE in the list. The copy
    // fields below pair the two spellings.
    CDSSelect->Sort(S("CA_Code"));
    CDSSelect->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CA_Code", "Code"}, {"CA_Omschrijving", "Omschrijving"},
                                  {"GM_Postnummer", "Postnummer"}, {"GM_DeelGemeente", "Gemeente"}});
        dataSet.HideFields({"VC_ID", "VC_CAMPUS_FK", "VC_VESTIGINGSPLAATS_FK", "VC_VERANDERDDOOR", "VC_VERANDERDOP"});
    };
    CDSSelect->OnNewRecord = [this](TDataSet& dataSet) {
        // Sets the location side of the link only; the campus key and the visible columns come
        // from the copy fields of RSM.
        dataSet.FieldByName(S("VC_VESTIGINGSPLAATS_FK"))->SetValue(ParamValue(CDSSelect, "VP_ID"));
    };
    CDSSelect->AfterScroll = [this](TDataSet&) { UpdateButtons(); };
    DSList = CreateDataSource(CDSList);
    DSSelect = CreateDataSource(CDSSelect);
    // The selection is the main source, not the list, because its rows are the ones this form
    // edits.
    SetMainDataSource(DSSelect);
    AddFormLink(S("Gebouwen"), S("Gebouwen"), S("TGebouwPerCampusForm"), true);

    RSM->SetListDatasource(DSList);
    RSM->SetSelectionDatasource(DSSelect);
    // CA_ID tells the campuses in the list apart.
    RSM->SetUniqueListKey(S("CA_ID"));
    // Choosing campus 7 writes its CA_ID 7 to VC_CAMPUS_FK, which makes the link. The four copies
    // after it fill the columns on screen, so that the new row is readable at once.
    RSM->AddCopyField(S("CA_ID"), S("VC_CAMPUS_FK"));
    RSM->AddCopyField(S("CA_CODE"), S("CA_Code"));
    RSM->AddCopyField(S("CA_OMSCHRIJVING"), S("CA_Omschrijving"));
    RSM->AddCopyField(S("GM_POSTNUMMER"), S("GM_Postnummer"));
    RSM->AddCopyField(S("GM_DEELGEMEENTE"), S("GM_DeelGemeente"));
    RSM->AfterSelect = [this](TDataSet&, TDataSet&) { UpdateButtons(); };

    auto* list = Schermdelen::Grid(this, "GList", DSList);
    list->OnDblClick = Guarded([this] {
        // A button is greyed out when choosing is not allowed, but a double click has no such
        // state, so the permission is tested here.
        if (RSM->GetAllowSelectCurrent())
            RSM->SelectCurrent();
        UpdateButtons();
    });
    auto* selection = Schermdelen::Grid(this, "GSelect", DSSelect);
    // Makes a button whose click runs the action and then works out the state of all four buttons
    // again, since one move can change what the others may do. If the action throws, that update
    // is skipped.
    const auto button = [this](const char* name, const char* caption, int glyph,
                               std::function<void()> action) {
        auto* b = Named<QPushButton>(S(name), S(caption), this);
        b->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(glyph)))));
        connect(b, &QPushButton::clicked, this, Guarded([this, action] {
                    action();
                    UpdateButtons();
                }));
        return b;
    };
    BToevoegen = button("BToevoegen", "Toevoegen", 11, [this] { RSM->SelectCurrent(); });
    BVerwijderen = button("BVerwijderen", "Verwijderen", 12, [this] { RSM->UnSelectCurrent(); });
    BAllesToevoegen = button("BAllesToevoegen", "Alles toevoegen", 13, [this] { RSM->SelectAll(); });
    BAllesVerwijderen = button("BAllesVerwijderen", "Alles verwijderen", 14, [this] { RSM->UnSelectAll(); });
    auto* buttons = new QVBoxLayout();
    for (QPushButton* b : {BToevoegen, BVerwijderen, BAllesToevoegen, BAllesVerwijderen})
        buttons->addWidget(b);
    // The stretch takes up the spare height, which keeps the buttons together at the top.
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list);
    layout->addLayout(buttons);
    layout->addWidget(selection);
}

// Defined here and not in the header, because unique_ptr needs the full type of
// TRecSelectionManager to delete it.
TCampusPerVPForm::~TCampusPerVPForm() = default;

void TCampusPerVPForm::InitDataModule()
{
    // The list of choices does not depend on a location and can open now; the selection follows in
    // DoSetMasterBrowser.
    CDSList->Open();
    UpdateButtons();
}

// Requires a master with a VP_ID field. Where the building form stays closed without a usable
// master, this one raises an error, for a null master too.
void TCampusPerVPForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FVestiging = master ? FindDataSourceWithField(master, S("VP_ID")) : nullptr;
    if (!FVestiging)
        Qumoutils::RaiseClientError(S("Geen VESTIGINGSPLAATS-ID gevonden"));
    // The source of VP_ID is set before the open, so that the selection is read for the right
    // location.
    CDSSelect->SetMasterdataSource(FVestiging, S("VP_ID"));
    if (!CDSSelect->Active())
        CDSSelect->Open();
    UpdateButtons();
}

// Leaves it to RSM which moves are possible. It runs after the datasets open, after a scroll in
// the selection, after a double click and after each button action, so that the buttons follow the
// data.
void TCampusPerVPForm::UpdateButtons()
{
    BToevoegen->setEnabled(RSM->GetAllowSelectCurrent());
    BVerwijderen->setEnabled(RSM->GetAllowUnSelectCurrent());
    BAllesToevoegen->setEnabled(RSM->GetAllowSelectAll());
    BAllesVerwijderen->setEnabled(RSM->GetAllowUnSelectAll());
}

// --- the read-only lists

namespace {

// Gives both building lists the same columns, as pairs of field name and caption. The list is
// built at the first call and returned by reference, so a change here shows in both forms.
const QList<std::pair<QString, QString>>& GebouwKolommen()
{
    static const QList<std::pair<QString, QString>> columns = {
        {S("GB_CODE"), S("Code")},          {S("GB_NAAM"), S("Naam")},       {S("GB_STRAAT"), S("Straat")},
        {S("GB_STRAATNR"), S("Nummer")},    {S("GB_GEMEENTE"), S("Gemeente")}, {S("GB_TELEFOON"), S("Telefoon")},
        {S("GB_FAX"), S("Fax")}};
    return columns;
}

} // namespace

TBrowseCampusPerISForm::TBrowseCampusPerISForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPBrowseCampusPerInstelling"), S("CA_ID"))
{
    SetCaption(S("Struc Overzicht campussen per instelling"));
    SetTabCaption(S("Campussen"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));
    SetColumns({{S("CA_CODE"), S("Code")},
                {S("CA_OMSCHRIJVING"), S("Omschrijving")},
                {S("CA_STRAAT"), S("Straat")},
                {S("CA_STRAATNR"), S("Nummer")},
                {S("CA_GEMEENTE"), S("Gemeente")},
                {S("CA_TELEFOON"), S("Telefoon")},
                {S("CA_FAX"), S("Fax")}});
    SetSortField(S("CA_CODE"));
    SetFieldsToParams({S("CA_ID")});
    // The rows carry CA_ID, so the details of a campus can be opened from this list just as from
    // TCampusForm.
    AddFormLink(S("Gebouwen"), S("Gebouwen"), S("TGebouwPerCampusForm"), true);
    AddFormLink(S("Vestigingsplaatsen"), S("Vestigingsplaatsen"), S("TVestigingsplaatsPerCampus"));
}

// Looks up the institution before the base class hears of the master, so that an unsuitable master
// raises the error before any of the steps below has run.
void TBrowseCampusPerISForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSource* instelling = Schoolorgutils::InstellingSource(*this, master);
    if (!instelling)
        Qumoutils::RaiseClientError(S("Geen INSTELLING-ID gevonden"));
    TBrowseBasisForm::DoSetMasterBrowser(master);
    CDSBrowse()->SetMasterdataSource(instelling, S("IS_ID"));
    // The list may still hold the rows of a former institution, so it is closed and read again.
    CDSBrowse()->Close();
    CDSBrowse()->Open();
}

TBrowseGebouwPerISForm::TBrowseGebouwPerISForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPBrowseGebouwPerIS"), S("GB_ID"))
{
    SetCaption(S("Struc Gebouwen per instelling"));
    SetTabCaption(S("Overzicht gebouwen"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));
    SetColumns(GebouwKolommen());
    SetSortField(S("GB_CODE"));
    // With the key registered as IS_ID, this list needs no DoSetMasterBrowser of its own, unlike
    // the two other lists.
    SetMasterKey(CDSBrowse(), S("IS_ID"));
}

// Sets no default browser form. TVestigingsplaatsPerCampus offers this list through a form link
// and has the VP_ID it needs.
TBrowseGebouwPerVPForm::TBrowseGebouwPerVPForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPBrowseGebouwPerVP"), S("GB_ID"))
{
    SetCaption(S("Struc Gebouwen per vestigingsplaats"));
    SetTabCaption(S("Overzicht gebouwen"));
    SetColumns(GebouwKolommen());
    SetSortField(S("GB_CODE"));
}

// VP_ID may be a stored field of the master or a calculated one, as in TVestigingsplaatsPerCampus.
// No master, or one without that field, ends in the error before the base class is called.
void TBrowseGebouwPerVPForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSource* vestiging = master ? FindDataSourceWithField(master, S("VP_ID")) : nullptr;
    if (!vestiging)
        Qumoutils::RaiseClientError(S("Geen Vestigingsplaats-ID gevonden"));
    TBrowseBasisForm::DoSetMasterBrowser(master);
    CDSBrowse()->SetMasterdataSource(vestiging, S("VP_ID"));
    // Read again for the location just set, also when the list was open for another one.
    CDSBrowse()->Close();
    CDSBrowse()->Open();
}
