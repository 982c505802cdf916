/*
 * Lets a user maintain Azure tenants with their credentials, domains, licences, mail warning and
 * log, and offers a second, read-only tenant list that can be filtered on application type. The
 * tenant list is the master: scrolling it moves the detail lists along and runs TenantChanged,
 * which refills the controls not bound to a field. Edits to the mail warning travel back as JSON
 * in BeforePost, whereas secrets and tokens bypass the record and go to the server through
 * BewaarGeheim. UpdateActions recomputes what is enabled after each change of state, text or
 * selection. The controls must exist before InitDataModule opens the lists.
 */
#include "Frmazureactivedirectories.h"

#include "Fralogboek.h"
#include "O365utils.h"
#include "Tenantregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTimeZone>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr auto cTenantsProvider = "DSPO365AzureAD";
constexpr auto cDomeinenProvider = "DSPO365SelectADDomains";
constexpr auto cLicentiesProvider = "DSPO365SelectSUBSCRIBEDSKU";
constexpr auto cServicePlanProvider = "DSPO365SelectServicePlan";
constexpr auto cTokensProvider = "DSPO365TenantTokens";
constexpr auto cBewaarGeheimProvider = "DSPO365BewaarTenantGeheim";
// The SOORT values that BewaarGeheim sends: what the server has to do with the value handed over.
// The first one clears and goes with an empty value.
constexpr int cGeheimTokensWissen = 0;
constexpr int cGeheimClientSecret = 1;
constexpr int cGeheimRefreshToken = 2;
constexpr int cJobDirectoryRequest = 418;
constexpr int cJobMailViaTenant = 481;
constexpr int cGeenEntiteit = 5;
// The kind of call passed to the directory job; OphalenVia also uses it to choose the list to read
// again.
constexpr int cDomeinenOphalen = 1;
constexpr int cLicentiesOphalen = 2;
constexpr int cBronTenant = 0;

// Turns a UTC moment from the database into the clock time of this computer; null or unreadable
// input gives an invalid QDateTime, which CalcFields stores as null.
QDateTime LocalFromUtc(const QVariant& value)
{
    QDateTime moment = value.toDateTime();
    if (value.isNull() || !moment.isValid())
        return QDateTime();
    // setTimeZone relabels without moving the clock: a stored 12:00 stays 12:00 but now counts as
    // UTC, and toLocalTime then makes it 13:00 on a computer one hour ahead.
    moment.setTimeZone(QTimeZone::utc());
    const QDateTime local = moment.toLocalTime();
    return QDateTime(local.date(), local.time());
}

// Copies the texts in list order; the order is thus kept in the stored JSON input and in the test
// mail.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Replaces the content, so loading twice does not double the addresses.
void SetItems(QListWidget* list, const QStringList& items)
{
    list->clear();
    list->addItems(items);
}

QAction* MakeAction(QWidget* owner, const char* name, const QString& text)
{
    auto* action = Named<QAction>(S(name), text, owner);
    return action;
}

// The button takes its text and enabled state from the action. UpdateActions therefore sets the
// action once, and each button or menu entry that shares it follows.
QToolButton* Button(QWidget* parent, QAction* action)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

// ---------------------------------------------------------------- TAzureActiveDirectoriesForm

TAzureActiveDirectoriesForm::TAzureActiveDirectoriesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Azure active directories"));
    SetTabCaption(S("Active directories"));
    SetGroup(S("Office365"));

    // The handlers below can fire while the screen is still being built, so the methods they call
    // first test whether their controls exist.
    FCDSAzureAD = CreateClientDataSet(S(cTenantsProvider), S("CDSAzureAD"));
    FCDSAzureAD->SetIDField(S("AAD_ID"));
    FCDSAzureAD->SetChangedByField(S("AAD_VERANDERDDOOR"));
    FCDSAzureAD->SetChangedOnField(S("AAD_VERANDERDOP"));
    // A new tenant starts with all flags off and as a web app, so the type-dependent controls have
    // a value to go by.
    FCDSAzureAD->OnNewRecord = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("AAD_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("AAD_APPTYPE"))->SetAsInteger(Tenantregels::TypeWebApp);
    };
    FCDSAzureAD->BeforePost = [this](TDataSet& dataSet) { CDSAzureADBeforePost(dataSet); };
    FCDSAzureAD->AfterScroll = [this](TDataSet&) { TenantChanged(); };
    FCDSAzureAD->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AAD_NAAM", "Naam"},
                                  {"AAD_TENANT", "Tenant"},
                                  {"AAD_CLIENTID", "Client-ID"},
                                  {"AAD_APPTYPE", "Toepassingstype"},
                                  {"AAD_LOGUNTIL", "Log geactiveerd tot"},
                                  {"AAD_POWERSHELLAPPID", "App ID"},
                                  {"AAD_POWERSHELLCERTTHUMB", "Certificaat vingerafdruk"},
                                  {"AAD_SCOPES", "Scopes"}});
        dataSet.ShowOnlyFields({{"AAD_NAAM", "Naam"}, {"AAD_TENANT", "Tenant"}});
        dataSet.FieldByName(S("AAD_NAAM"))->SetDisplayWidth(30);
        dataSet.FieldByName(S("AAD_TENANT"))->SetDisplayWidth(40);
        dataSet.FieldByName(S("AAD_LOGUNTIL"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn:ss"));
        dataSet.FieldByName(S("AAD_NAAM"))->SetRequired(true);
        dataSet.FieldByName(S("AAD_TENANT"))->SetRequired(true);
        // Reacts during editing, so the tabs switch as soon as another type is chosen and not only
        // after saving. The handler is attached on each open, together with the other field
        // settings.
        dataSet.FieldByName(S("AAD_APPTYPE"))->OnChange = [this](TField&) { UpdateTypeControls(); };
        TenantChanged();
    };
    // A change of the application type clears the tokens once the server
    // holds the change.
    FCDSAzureAD->AfterPost = [this](TDataSet&) {
        // The flag is set by CDSAzureADBeforePost and taken down before the call, because
        // BewaarGeheim refreshes this same list. If the call raises, the flag is already false and
        // a later save does not repeat the clearing by accident.
        if (std::exchange(FTokensWissen, false))
            BewaarGeheim(cGeheimTokensWissen, QString());
    };
    FDSAzureAD = CreateDataSource(FCDSAzureAD);
    // Entering or leaving edit mode changes which actions are allowed, for instance storing a
    // secret, which needs browse mode.
    FDSAzureAD->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    FCDSTokens = CreateClientDataSet(S(cTokensProvider), S("CDSTokens"));
    FCDSTokens->SetReadOnly(true);
    // The stored expiry times are in UTC; these two calculated fields show them in local time.
    // They are added before the list opens and filled by CalcFields.
    FCDSTokens->AddCalcField(S("AAD_EXPLT"), TFieldType::ftDateTime);
    FCDSTokens->AddCalcField(S("AAD_ACCESSTOKENCLIENTEXPONLT"), TFieldType::ftDateTime);
    FCDSTokens->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    FCDSTokens->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AAD_ACCESSTOKENEXPIRESONUTC", "Vervalt op (UTC)"},
                                  {"AAD_EXPLT", "LT"},
                                  {"AAD_ACCTOKENCLIENTEXPIRESONUTC", "Vervalt op (UTC)"},
                                  {"AAD_ACCESSTOKENCLIENTEXPONLT", "LT"}});
        for (const char* veld : {"AAD_ACCESSTOKENEXPIRESONUTC", "AAD_EXPLT", "AAD_ACCTOKENCLIENTEXPIRESONUTC",
                                 "AAD_ACCESSTOKENCLIENTEXPONLT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy hh:nn:ss"));
    };
    // The tokens stand in a list of their own, linked on AAD_ID, so BewaarGeheim can reread them
    // after a change.
    FCDSTokens->SetMasterdataSource(FDSAzureAD, S("AAD_ID"));
    FDSTokens = CreateDataSource(FCDSTokens);
    SetMainDataSource(FDSAzureAD);
    SetStatusFields({S("AAD_NAAM")});
    SetFieldsToParams({S("AAD_ID")});

    FCDSDomeinen = CreateClientDataSet(S(cDomeinenProvider), S("CDSDomeinen"));
    FCDSDomeinen->SetReadOnly(true);
    FCDSDomeinen->SetMasterdataSource(FDSAzureAD, S("AAD_ID"));
    FCDSDomeinen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"ES_DOMAIN", "Domein"}});
        dataSet.HideFields({"ES_ID", "ES_TYPE", "AAD_ID"});
        dataSet.FieldByName(S("ES_DOMAIN"))->SetDisplayWidth(50);
    };

    FCDSLicenties = CreateClientDataSet(S(cLicentiesProvider), S("CDSLicenties"));
    FCDSLicenties->SetReadOnly(true);
    FCDSLicenties->SetMasterdataSource(FDSAzureAD, S("AAD_ID"));
    FCDSLicenties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"SKU_PARTNUMBER", "Licentie"},
                                  {"SKU_APPLIESTO", "Voor"},
                                  {"SKU_CAPABILITYSTATUS", "Status"},
                                  {"SKU_PREPAIDUNITSENABLED", "Actief"},
                                  {"SKU_PREPAIDUNITSSUSPENDED", "Opgeschort"},
                                  {"SKU_PREPAIDUNITSWARNING", "Waarschuwing"},
                                  {"SKU_CONSUMEDUNITS", "Gebruikt"}});
        dataSet.HideFields({"SKU_ID", "SKU_AID", "SKU_SKUID", "SKU_AZUREAD_FK"});
    };
    // The licence list needs its own data source because it is a master too: the service plans
    // follow the chosen licence, which itself follows the tenant.
    FDSLicenties = CreateDataSource(FCDSLicenties);
    FCDSServicePlans = CreateClientDataSet(S(cServicePlanProvider), S("CDSServicePlans"));
    FCDSServicePlans->SetReadOnly(true);
    FCDSServicePlans->SetMasterdataSource(FDSLicenties, S("SKU_ID"));
    FCDSServicePlans->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OFSP_SERVICEPLANNAME", "Service plan"},
                                  {"OFSP_APPLIESTO", "Voor"},
                                  {"OFSP_PROVISIONINGSTATUS", "Status"},
                                  {"OFSP_SERVICEPLANID", "ID"}});
        dataSet.HideFields({"OFSP_ID"});
    };

    // The actions come before BuildLayout, which puts them on buttons and in the pop-up menu.
    FAPlakSecret = MakeAction(this, "APlakClientSecret", S("Plak client secret"));
    FABewaarSecret = MakeAction(this, "ABewaarClientSecret", S("Bewaar client secret"));
    FAPlakRefresh = MakeAction(this, "APlakRefreshToken", S("Plakken van klembord"));
    FADomeinen = MakeAction(this, "ADomeinenOphalen", S("Domeinen ophalen"));
    FALicenties = MakeAction(this, "ALicentiesOphalen", S("Licenties ophalen"));
    FATestMail = MakeAction(this, "ATestMail", S("Test mail"));
    FAToevoegen = MakeAction(this, "AToevoegenAanLijst", S("Toevoegen aan verzendlijst"));
    FAVerwijderen = MakeAction(this, "AVerwijderenUitLijst", S("Geselecteerde verwijderen uit lijst"));
    connect(FAPlakSecret, &QAction::triggered, this, Guarded([this] { PlakClientSecret(); }));
    connect(FABewaarSecret, &QAction::triggered, this, Guarded([this] { BewaarClientSecret(); }));
    connect(FAPlakRefresh, &QAction::triggered, this, Guarded([this] { PlakRefreshToken(); }));
    connect(FADomeinen, &QAction::triggered, this, Guarded([this] { DomeinenOphalen(); }));
    connect(FALicenties, &QAction::triggered, this, Guarded([this] { LicentiesOphalen(); }));
    connect(FATestMail, &QAction::triggered, this, Guarded([this] { TestMail(); }));
    connect(FAToevoegen, &QAction::triggered, this, Guarded([this] { ToevoegenAanLijst(); }));
    connect(FAVerwijderen, &QAction::triggered, this, Guarded([this] { VerwijderenUitLijst(); }));

    // The lists are still closed here, so the controls can be bound without a tenant.
    // UpdateActions then sets the starting state in which no tenant is shown.
    BuildLayout();
    UpdateActions();
}

TAzureActiveDirectoriesForm::~TAzureActiveDirectoriesForm() = default;

// Opens masters before details: tenants first, then the three lists that hang on AAD_ID, and last
// the service plans that hang on a licence. The log is left out, since ShowLog opens it when its
// page comes to the front.
void TAzureActiveDirectoriesForm::InitDataModule()
{
    FCDSAzureAD->Open();
    FCDSTokens->Open();
    FCDSDomeinen->Open();
    FCDSLicenties->Open();
    FCDSServicePlans->Open();
}

// Puts the tenant grid above the detail pages. The order inside matters: pages first, signals
// after, because the handlers use members that the Build methods fill.
void TAzureActiveDirectoriesForm::BuildLayout()
{
    FGRTenants = Named<TQumoDBgrid>(S("GRTenants"), this);
    FGRTenants->SetDataSource(FDSAzureAD);
    FGRTenants->SetReadOnly(true);

    FPCFiche = Named<QTabWidget>(S("PCFiche"), this);
    FPCFiche->addTab(BuildFiche(FPCFiche), S("Fiche"));
    FPCFiche->addTab(BuildAppRegistratie(FPCFiche), S("App registratie"));

    auto* domeinen = Named<QWidget>(S("TSDomeinen"), FPCFiche);
    auto* domeinenGrid = Named<TQumoDBgrid>(S("GRDomeinen"), domeinen);
    domeinenGrid->SetDataSource(CreateDataSource(FCDSDomeinen));
    domeinenGrid->SetReadOnly(true);
    auto* domeinenLayout = new QVBoxLayout(domeinen);
    domeinenLayout->addWidget(Button(domeinen, FADomeinen), 0, Qt::AlignLeft);
    domeinenLayout->addWidget(domeinenGrid, 1);
    FPCFiche->addTab(domeinen, S("Domeinen"));
    FPCFiche->addTab(BuildLicenties(FPCFiche), S("Licenties"));
    FPCFiche->addTab(BuildPowershell(FPCFiche), S("Powershell credentials"));
    FPCFiche->addTab(BuildLogboek(FPCFiche), S("Logboek"));
    // Connected after the last page. The first addTab already emits currentChanged, and ShowLog
    // would then use FLogboek before BuildLogboek has set it.
    connect(FPCFiche, &QTabWidget::currentChanged, this,
            Guarded([this] { ShowLog(FPCFiche->currentWidget() == FTSLogboek); }));

    // The pop-up menu of the tenant list.
    auto* menu = Named<QMenu>(S("PMOffice365"), S("Office 365 communicatie"), this);
    // The same actions as on the pages, so the menu is enabled under the same conditions.
    menu->addAction(FADomeinen);
    menu->addAction(FALicenties);
    FGRTenants->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in grid coordinates and has to be mapped to the screen before the menu
    // can open there.
    connect(FGRTenants, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& point) { menu->popup(FGRTenants->mapToGlobal(point)); });

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(FGRTenants);
    splitter->addWidget(FPCFiche);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBAzureAD")));
    layout->addWidget(splitter, 1);
    resize(900, 700);
}

QWidget* TAzureActiveDirectoriesForm::BuildFiche(QWidget* parent)
{
    auto* page = Named<QWidget>(S("TSFiche"), parent);
    auto* form = new QFormLayout(page);
    auto* naam = Named<TQumoDBEdit>(S("EDNaam"), page);
    naam->Bind(FDSAzureAD, S("AAD_NAAM"));
    form->addRow(S("Naam:"), naam);
    auto* tenant = Named<TQumoDBEdit>(S("EDTenant"), page);
    tenant->Bind(FDSAzureAD, S("AAD_TENANT"));
    tenant->setToolTip(S("basic domain in de domains in het azure portaal"));
    form->addRow(S("Tenant:"), tenant);
    auto* log = Named<TQumoDBCheckFlags>(S("CBCommunicatielog"), page);
    log->setText(S("Communicatielogboek bijhouden"));
    log->setToolTip(S("Aangevinkt = alle communicatie wordt gelogd") + S("\n")
                    + S("Niet aangevinkt = fouten worden nog steeds gelogd"));
    // Shares AAD_FLAGS with the mail check box in BuildPowershell, which uses number 1. A further
    // switch in this field needs a number of its own.
    log->Bind(FDSAzureAD, S("AAD_FLAGS"), 0);
    form->addRow(QString(), log);
    // Label and edit are kept as members because TenantChanged hides both when no end time is
    // filled in.
    FLLogTot = new QLabel(S("Log geactiveerd tot:"), page);
    auto* logTot = Named<TQumoDBEdit>(S("EDLogTot"), page);
    logTot->Bind(FDSAzureAD, S("AAD_LOGUNTIL"));
    FELogTot = logTot;
    form->addRow(FLLogTot, logTot);
    return page;
}

// Builds all pages for both application types at once. UpdateTypeControls later shows those that
// fit the type, so this method does not look at the tenant.
QWidget* TAzureActiveDirectoriesForm::BuildAppRegistratie(QWidget* parent)
{
    auto* page = Named<QWidget>(S("TSAppRegistratie"), parent);
    FPCAppRegistratie = Named<QTabWidget>(S("PCAppRegistratie"), page);

    auto* fiche = new QWidget(FPCAppRegistratie);
    auto* form = new QFormLayout(fiche);
    auto* clientID = Named<TQumoDBEdit>(S("EDClientID"), fiche);
    clientID->setToolTip(S("De guid van de gekoppelde app"));
    clientID->Bind(FDSAzureAD, S("AAD_CLIENTID"));
    form->addRow(S("Client-ID:"), clientID);
    FSecretPanel = new QWidget(fiche);
    auto* secretRow = new QHBoxLayout(FSecretPanel);
    secretRow->setContentsMargins(0, 0, 0, 0);
    // A plain line edit, deliberately not bound to a field: what is typed here is not part of the
    // record and goes out through BewaarClientSecret.
    FEClientSecret = Named<QLineEdit>(S("EDClientSecret"), FSecretPanel);
    FEClientSecret->setEchoMode(QLineEdit::Password);
    // textChanged also fires for text set by code, so pasting and clearing update the save button
    // just like typing does.
    connect(FEClientSecret, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    secretRow->addWidget(FEClientSecret, 1);
    secretRow->addWidget(Button(FSecretPanel, FAPlakSecret));
    secretRow->addWidget(Button(FSecretPanel, FABewaarSecret));
    form->addRow(S("Client secret:"), FSecretPanel);
    auto* type = Named<TQumoDBComboBox>(S("CBToepassingstype"), fiche);
    // The position in this list is what AAD_APPTYPE holds, so the order of the items belongs to
    // the stored data. Putting an item in between would change the meaning of existing records.
    type->SetItems({S("Systeem eigen"), S("Web-app/-API")});
    type->SetStoreIndex(true);
    type->Bind(FDSAzureAD, S("AAD_APPTYPE"));
    form->addRow(S("Toepassingstype:"), type);
    FPCAppRegistratie->addTab(fiche, S("Fiche"));

    FTSRefreshToken = new QWidget(FPCAppRegistratie);
    auto* refresh = new QVBoxLayout(FTSRefreshToken);
    FLRefreshToken = Named<QLabel>(S("LRefreshToken"), FTSRefreshToken);
    refresh->addWidget(FLRefreshToken);
    refresh->addWidget(Button(FTSRefreshToken, FAPlakRefresh), 0, Qt::AlignLeft);
    refresh->addStretch(1);
    FPCAppRegistratie->addTab(FTSRefreshToken, S("Refresh token"));

    // Builds one token page: the UTC time and, below it, the calculated local time. The object
    // name of the local edit follows from its field, for example "EDAAD_EXPLT".
    const auto expiry = [this](QWidget* owner, const char* utc, const char* local) {
        auto* layout = new QFormLayout(owner);
        auto* utcEdit = new TQumoDBEdit(owner);
        utcEdit->Bind(FDSTokens, S(utc));
        utcEdit->setReadOnly(true);
        auto* localEdit = new TQumoDBEdit(owner);
        localEdit->Bind(FDSTokens, S(local));
        localEdit->setReadOnly(true);
        localEdit->setObjectName(S("ED") + S(local));
        layout->addRow(S("Vervalt op (UTC):"), utcEdit);
        layout->addRow(S("LT:"), localEdit);
    };
    FTSAccessToken = new QWidget(FPCAppRegistratie);
    expiry(FTSAccessToken, "AAD_ACCESSTOKENEXPIRESONUTC", "AAD_EXPLT");
    FPCAppRegistratie->addTab(FTSAccessToken, S("Access token"));
    FTSScopes = new QWidget(FPCAppRegistratie);
    auto* scopes = new QVBoxLayout(FTSScopes);
    auto* scopesMemo = new TQumoDBMemo(FTSScopes);
    scopesMemo->Bind(FDSAzureAD, S("AAD_SCOPES"));
    scopesMemo->setReadOnly(true);
    scopes->addWidget(scopesMemo);
    FPCAppRegistratie->addTab(FTSScopes, S("Scopes"));
    FTSClientAccessToken = new QWidget(FPCAppRegistratie);
    expiry(FTSClientAccessToken, "AAD_ACCTOKENCLIENTEXPIRESONUTC", "AAD_ACCESSTOKENCLIENTEXPONLT");
    FPCAppRegistratie->addTab(FTSClientAccessToken, S("Client access token"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FPCAppRegistratie);
    return page;
}

QWidget* TAzureActiveDirectoriesForm::BuildLicenties(QWidget* parent)
{
    auto* page = Named<QWidget>(S("TSLicenties"), parent);
    auto* licenties = Named<TQumoDBgrid>(S("GRLicenties"), page);
    licenties->SetDataSource(FDSLicenties);
    licenties->SetReadOnly(true);
    auto* plans = Named<TQumoDBgrid>(S("GRServicePlans"), page);
    plans->SetDataSource(CreateDataSource(FCDSServicePlans));
    plans->SetReadOnly(true);
    auto* splitter = new QSplitter(Qt::Vertical, page);
    splitter->addWidget(licenties);
    splitter->addWidget(plans);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Button(page, FALicenties), 0, Qt::AlignLeft);
    layout->addWidget(splitter, 1);
    return page;
}

// The sender and recipients have no field of their own. LoadWaarschuwing fills these controls from
// one JSON field and CDSAzureADBeforePost writes them back, so a control added here must be taken
// along in both.
QWidget* TAzureActiveDirectoriesForm::BuildPowershell(QWidget* parent)
{
    auto* page = Named<QWidget>(S("TSPowershell"), parent);
    auto* tabs = new QTabWidget(page);

    auto* auth = new QWidget(tabs);
    auto* authForm = new QFormLayout(auth);
    auto* appID = Named<TQumoDBEdit>(S("EDPowershellAppID"), auth);
    appID->Bind(FDSAzureAD, S("AAD_POWERSHELLAPPID"));
    authForm->addRow(S("App ID:"), appID);
    auto* thumb = Named<TQumoDBEdit>(S("EDPowershellCertThumb"), auth);
    thumb->Bind(FDSAzureAD, S("AAD_POWERSHELLCERTTHUMB"));
    authForm->addRow(S("Certificaat vingerafdruk:"), thumb);
    tabs->addTab(auth, S("Authenticatie data"));

    auto* warning = new QWidget(tabs);
    auto* warningLayout = new QVBoxLayout(warning);
    auto* mail = Named<TQumoDBCheckFlags>(S("CBMailNietVerwerkt"), warning);
    mail->setText(S("Mail versturen indien powershell script niet verwerkt wordt"));
    mail->Bind(FDSAzureAD, S("AAD_FLAGS"), 1);
    warningLayout->addWidget(mail);
    auto* senderRow = new QHBoxLayout;
    senderRow->addWidget(new QLabel(S("Afzender:"), warning));
    FEAfzender = Named<QLineEdit>(S("EDAfzender"), warning);
    FEAfzender->setToolTip(S("Afzender (moet een account uit tenant met licentie zijn)"));
    // textEdited fires for typing by the user and not for setText. Loading another tenant
    // therefore does not put its record in edit mode.
    connect(FEAfzender, &QLineEdit::textEdited, this, Guarded([this] { WaarschuwingGewijzigd(); }));
    senderRow->addWidget(FEAfzender, 1);
    senderRow->addWidget(Button(warning, FATestMail));
    warningLayout->addLayout(senderRow);
    FPCOntvangers = Named<QTabWidget>(S("PCOntvangers"), warning);
    // The three recipient lists behave alike; a changed selection decides whether the remove
    // action is enabled.
    const auto list = [this](const char* name) {
        auto* lb = Named<QListWidget>(S(name), FPCOntvangers);
        lb->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(lb, &QListWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
        return lb;
    };
    FLBTo = list("LBTo");
    FLBCC = list("LBCC");
    FLBBCC = list("LBBCC");
    FPCOntvangers->addTab(FLBTo, S("To"));
    FPCOntvangers->addTab(FLBCC, S("CC"));
    FPCOntvangers->addTab(FLBBCC, S("BCC"));
    // Has to follow the addTab calls. The first of them emits currentChanged, and UpdateActions
    // would find a current list while FEAdres is not created yet.
    connect(FPCOntvangers, &QTabWidget::currentChanged, this, [this] { UpdateActions(); });
    warningLayout->addWidget(FPCOntvangers, 1);
    auto* addressRow = new QHBoxLayout;
    FEAdres = Named<QLineEdit>(S("EDAdres"), warning);
    FEAdres->setToolTip(S("geef toe te voegen mailadres"));
    connect(FEAdres, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    addressRow->addWidget(FEAdres, 1);
    addressRow->addWidget(Button(warning, FAToevoegen));
    addressRow->addWidget(Button(warning, FAVerwijderen));
    warningLayout->addLayout(addressRow);
    tabs->addTab(warning, S("Waarschuwing verwerking"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabs);
    return page;
}

// The frame creates its own two lists on this form. Their pointers are kept here as well, and the
// frame doubles as the tab page by which ShowLog is triggered.
QWidget* TAzureActiveDirectoriesForm::BuildLogboek(QWidget* parent)
{
    auto* logboek = new TO365LogboekFrame(*this, parent);
    FTSLogboek = logboek;
    FLogboek = logboek;
    FCDSLog = logboek->CDSLog();
    FCDSLogDet = logboek->CDSLogDet();
    return FTSLogboek;
}

// Gives -1 when the list is closed or empty. BewaarGeheim, OphalenVia and TestMail stop on a
// negative result, while ShowLog passes it on as the source number.
int TAzureActiveDirectoriesForm::TenantID() const
{
    if (!FCDSAzureAD->Active() || FCDSAzureAD->IsEmpty())
        return -1;
    return FCDSAzureAD->FieldByName(S("AAD_ID"))->AsInteger();
}

// False for a closed or empty list as well as for an empty field, so callers need no test of their
// own.
bool TAzureActiveDirectoriesForm::HeeftWaarde(const char* field) const
{
    return FCDSAzureAD->Active() && !FCDSAzureAD->IsEmpty()
           && !FCDSAzureAD->FieldByName(S(field))->AsString().isEmpty();
}

// Looks at an indicator field rather than at the secret: 1 means that one is stored.
// HeeftRefreshToken works the same way.
bool TAzureActiveDirectoriesForm::HeeftSecret() const
{
    return FCDSAzureAD->Active() && !FCDSAzureAD->IsEmpty()
           && FCDSAzureAD->FieldByName(S("AAD_HEEFTSECRET"))->AsInteger() == 1;
}

bool TAzureActiveDirectoriesForm::HeeftRefreshToken() const
{
    return FCDSAzureAD->Active() && !FCDSAzureAD->IsEmpty()
           && FCDSAzureAD->FieldByName(S("AAD_HEEFTREFRESHTOKEN"))->AsInteger() == 1;
}

// Hands a secret or token to the server, which seals it; the list is read
// again for what is stored now.
void TAzureActiveDirectoriesForm::BewaarGeheim(int soort, const QString& waarde)
{
    // The ID is taken before the refresh, which may move the list to another tenant; LocateID then
    // returns to this one.
    const int tenant = TenantID();
    if (tenant < 0)
        return;
    TQumoClientDataSet verzoek(S(cBewaarGeheimProvider), GetConnection());
    verzoek.ParamByName(S("AAD_ID"))->SetValue(tenant);
    verzoek.ParamByName(S("SOORT"))->SetValue(soort);
    verzoek.ParamByName(S("WAARDE"))->SetValue(waarde);
    // Opening the request is what carries it out. If that raises, the rereading below is skipped
    // and the screen keeps its previous state.
    verzoek.Open();
    verzoek.Close();
    // The refresh needs a list without pending edits. The two secret actions test for browse mode
    // first, and the third call comes from AfterPost, after the record is saved.
    FCDSAzureAD->Refresh();
    FCDSAzureAD->LocateID(tenant);
    FCDSTokens->Close();
    FCDSTokens->Open();
    // Called explicitly so that the secret hint and the refresh token text follow the new
    // indicators, whether or not LocateID caused a scroll.
    TenantChanged();
}

// Collects the domains of the current tenant for the sender check. The walk uses the list behind
// the domain grid and leaves its cursor at the end; a closed list is opened first.
QStringList TAzureActiveDirectoriesForm::Domeinen() const
{
    QStringList domeinen;
    if (!FCDSDomeinen->Active())
        FCDSDomeinen->Open();
    for (FCDSDomeinen->First(); !FCDSDomeinen->Eof(); FCDSDomeinen->Next())
        domeinen << FCDSDomeinen->FieldByName(S("ES_DOMAIN"))->AsString();
    return domeinen;
}

void TAzureActiveDirectoriesForm::CalcFields(TDataSet& dataSet)
{
    const auto set = [&dataSet](const char* target, const char* source) {
        const QDateTime local = LocalFromUtc(dataSet.FieldByName(S(source))->Value());
        // An invalid moment becomes a null value, so a token without expiry time shows an empty
        // field.
        dataSet.FieldByName(S(target))->SetValue(local.isValid() ? QVariant(local) : QVariant());
    };
    set("AAD_EXPLT", "AAD_ACCESSTOKENEXPIRESONUTC");
    set("AAD_ACCESSTOKENCLIENTEXPONLT", "AAD_ACCTOKENCLIENTEXPIRESONUTC");
}

// Runs before each save. The checks stand first: when one of them raises, the JSON field and the
// token flag have not been touched yet.
void TAzureActiveDirectoriesForm::CDSAzureADBeforePost(TDataSet& dataSet)
{
    Tenantregels::ControleerType(dataSet.FieldByName(S("AAD_APPTYPE"))->AsInteger());
    Tenantregels::ControleerAfzender(FEAfzender->text(), Domeinen());
    // The one place where sender and recipients enter the record. They are read from the controls,
    // so these must show the tenant that is being saved.
    dataSet.FieldByName(S("AAD_POWERSHELLERRORCONFIG"))
        ->SetAsString(Tenantregels::WaarschuwingNaarJson(
            {FEAfzender->text().trimmed(), Items(FLBTo), Items(FLBCC), Items(FLBBCC)}));
    TField* type = dataSet.FieldByName(S("AAD_APPTYPE"));
    // Compares the type as it was loaded with the type now. Changing 1 to 0 sets the flag;
    // changing it back to 1 before saving leaves it false. A new record has no earlier type to
    // compare with, hence the test on dsEdit.
    FTokensWissen = dataSet.State() == dsEdit && type->OldValue().toInt() != type->AsInteger();
}

// Brings everything that is not bound to a field in line with the current tenant. It runs after
// scrolling, after opening and after a secret is stored.
void TAzureActiveDirectoriesForm::TenantChanged()
{
    // Scroll events can come before BuildLayout has made the pages.
    if (!FPCFiche)
        return;
    UpdateTypeControls();
    // Text typed for the previous tenant must go, otherwise the save button would store it with
    // the tenant that is current now.
    FEClientSecret->clear();
    FEClientSecret->setToolTip(Tenantregels::SecretHint(HeeftSecret()));
    FEClientSecret->setPlaceholderText(FEClientSecret->toolTip());
    FLRefreshToken->setText(HeeftRefreshToken() ? S("Bewaard in de databank")
                                                             : S("Nog geen refresh token aanwezig"));
    const bool logTot = HeeftWaarde("AAD_LOGUNTIL");
    FLLogTot->setVisible(logTot);
    FELogTot->setVisible(logTot);
    LoadWaarschuwing();
    // The log does not follow the tenant list by itself, so it is reopened here for the new
    // tenant, but only when its page is visible.
    if (FPCFiche->currentWidget() == FTSLogboek)
        ShowLog(true);
    UpdateActions();
}

// Web apps work with the secret and the client access token; the other type gets the pages for
// access token, scopes and refresh token.
void TAzureActiveDirectoriesForm::UpdateTypeControls()
{
    if (!FPCAppRegistratie)
        return;
    // Without a tenant the web app layout is shown, the same type a new record starts with.
    const bool webApp = !FCDSAzureAD->Active() || FCDSAzureAD->IsEmpty()
                        || FCDSAzureAD->FieldByName(S("AAD_APPTYPE"))->AsInteger() == Tenantregels::TypeWebApp;
    FSecretPanel->setVisible(webApp);
    // The tab is looked up by its page, so the order of the tabs can change without touching this
    // method.
    FPCAppRegistratie->setTabVisible(FPCAppRegistratie->indexOf(FTSClientAccessToken), webApp);
    for (QWidget* page : {FTSAccessToken, FTSScopes, FTSRefreshToken})
        FPCAppRegistratie->setTabVisible(FPCAppRegistratie->indexOf(page), !webApp);
    UpdateActions();
}

// The single place that decides which actions are enabled. It can be called at any moment and
// derives everything from the current state.
void TAzureActiveDirectoriesForm::UpdateActions()
{
    // The secret edit is made after all actions, so once it exists the actions used below exist
    // too.
    if (!FABewaarSecret || !FEClientSecret)
        return;
    const bool shown = FCDSAzureAD->Active() && !FCDSAzureAD->IsEmpty();
    const bool browsing = FCDSAzureAD->State() == dsBrowse;
    const bool webApp = shown && FCDSAzureAD->FieldByName(S("AAD_APPTYPE"))->AsInteger() == Tenantregels::TypeWebApp;
    FAPlakSecret->setEnabled(shown && webApp);
    // Requires browse mode because storing refreshes the tenant list, which does not go together
    // with an open edit. Pasting into the box changes nothing in the list and is allowed while
    // editing.
    FABewaarSecret->setEnabled(!FEClientSecret->text().isEmpty() && browsing && webApp);
    FAPlakRefresh->setEnabled(shown && browsing);
    const bool ophalen =
        shown && Tenantregels::KanOphalen(HeeftRefreshToken(), HeeftSecret());
    FADomeinen->setEnabled(ophalen);
    FALicenties->setEnabled(ophalen);
    FATestMail->setEnabled(shown);
    // The list is null until the recipient tabs are built; the two list actions are then left as
    // they are.
    if (QListWidget* lijst = HuidigeLijst()) {
        FAToevoegen->setEnabled(shown && Tenantregels::KanToevoegen(FEAdres->text().trimmed(), Items(lijst)));
        FAVerwijderen->setEnabled(shown && !lijst->selectedItems().isEmpty());
    }
}

// Add and remove work on the list whose tab is in front: To, CC or BCC.
QListWidget* TAzureActiveDirectoriesForm::HuidigeLijst() const
{
    return FPCOntvangers ? qobject_cast<QListWidget*>(FPCOntvangers->currentWidget()) : nullptr;
}

void TAzureActiveDirectoriesForm::LoadWaarschuwing()
{
    FLoading = true;
    // The destructor lowers FLoading on every way out, including the early return below and an
    // exception. Left raised, it would make WaarschuwingGewijzigd ignore all later edits.
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FLoading};
    // Cleared before the test, so an empty tenant list does not go on showing the recipients of
    // the previous tenant.
    FEAfzender->clear();
    FLBTo->clear();
    FLBCC->clear();
    FLBBCC->clear();
    if (!FCDSAzureAD->Active() || FCDSAzureAD->IsEmpty())
        return;
    const Tenantregels::TWaarschuwing waarschuwing =
        Tenantregels::WaarschuwingUitJson(FCDSAzureAD->FieldByName(S("AAD_POWERSHELLERRORCONFIG"))->AsString());
    FEAfzender->setText(waarschuwing.Afzender);
    SetItems(FLBTo, waarschuwing.Aan);
    SetItems(FLBCC, waarschuwing.CC);
    SetItems(FLBBCC, waarschuwing.BCC);
}

// Does for the unbound warning controls what a bound control does for its field: it puts the
// record in edit mode so that the change can be saved. A record already being edited or inserted
// keeps its state.
void TAzureActiveDirectoriesForm::WaarschuwingGewijzigd()
{
    if (FLoading || !FCDSAzureAD->Active() || FCDSAzureAD->IsEmpty())
        return;
    if (FCDSAzureAD->State() == dsBrowse)
        FCDSAzureAD->Edit();
    UpdateActions();
}

// Fills the box without storing anything; the textChanged signal then enables the save action if
// the record is in browse mode.
void TAzureActiveDirectoriesForm::PlakClientSecret()
{
    FEClientSecret->setText(QGuiApplication::clipboard()->text());
}

void TAzureActiveDirectoriesForm::BewaarClientSecret()
{
    // The text is copied before the box is cleared, and cleared before the call, so it is gone
    // from the screen even when the server refuses. It then has to be entered again.
    const QString secret = FEClientSecret->text();
    if (secret.isEmpty() || FCDSAzureAD->State() != dsBrowse)
        return;
    // The screen keeps nothing of it.
    FEClientSecret->clear();
    BewaarGeheim(cGeheimClientSecret, secret);
}

// Unlike the client secret, the token has no box: it goes from the clipboard straight to the
// server, with surrounding white space removed. An empty clipboard does nothing, so it cannot
// overwrite a stored token.
void TAzureActiveDirectoriesForm::PlakRefreshToken()
{
    const QString token = QGuiApplication::clipboard()->text().trimmed();
    if (token.isEmpty() || FCDSAzureAD->State() != dsBrowse)
        return;
    BewaarGeheim(cGeheimRefreshToken, token);
}

// Shared path for domains and licences: start the job for this tenant, then reopen the list that
// belongs to the kind of call.
void TAzureActiveDirectoriesForm::OphalenVia(int callKind)
{
    const int tenant = TenantID();
    if (tenant < 0)
        return;
    // The job data goes by position. For the domains of tenant 7 it is 7, 5, the database name, 1,
    // -1, -1; for its licences the fourth value is 2.
    ExecuteJob(cJobDirectoryRequest, -1,
               CreateJobData({tenant, cGeenEntiteit, O365utils::DatabaseName(*this), callKind, -1, -1}));
    TQumoClientDataSet* detail = callKind == cDomeinenOphalen ? FCDSDomeinen : FCDSLicenties;
    detail->Close();
    detail->Open();
    // Covers the case that the service plans were not open yet; an open list follows the licences
    // through its master link.
    if (callKind == cLicentiesOphalen && !FCDSServicePlans->Active())
        FCDSServicePlans->Open();
}

void TAzureActiveDirectoriesForm::DomeinenOphalen()
{
    OphalenVia(cDomeinenOphalen);
}

void TAzureActiveDirectoriesForm::LicentiesOphalen()
{
    OphalenVia(cLicentiesOphalen);
}

// Sends with what is on the screen, so a changed sender or list can be tried before it is saved.
// Several recipients go as one text: two addresses in To become one value with a comma between
// them.
void TAzureActiveDirectoriesForm::TestMail()
{
    const int tenant = TenantID();
    if (tenant < 0)
        return;
    ExecuteJob(cJobMailViaTenant, -1,
               CreateJobData({tenant, FEAfzender->text().trimmed(), Items(FLBTo).join(QLatin1Char(',')),
                              Items(FLBCC).join(QLatin1Char(',')), Items(FLBBCC).join(QLatin1Char(',')),
                              S("Test configuratie powershell waarschuwing voltooid"),
                              S("Test configuratie powershell waarschuwing"), false, QString()}));
    // Reached when ExecuteJob returns without raising.
    Qumodlg::ShowMessage(S("Test mail verstuurd"));
}

void TAzureActiveDirectoriesForm::ToevoegenAanLijst()
{
    QListWidget* lijst = HuidigeLijst();
    const QString adres = FEAdres->text().trimmed();
    // Tests again what UpdateActions tested for the button, now on the trimmed address that is
    // really added.
    if (!lijst || !Tenantregels::KanToevoegen(adres, Items(lijst)))
        return;
    lijst->addItem(adres);
    FEAdres->clear();
    // Adding an item changes the list widget and not the record, so the edit mode has to be
    // requested here.
    WaarschuwingGewijzigd();
}

void TAzureActiveDirectoriesForm::VerwijderenUitLijst()
{
    QListWidget* lijst = HuidigeLijst();
    if (!lijst)
        return;
    const QList<QListWidgetItem*> gekozen = lijst->selectedItems();
    if (gekozen.isEmpty())
        return;
    // Deleting a QListWidgetItem also takes it out of its list. The loop runs over a separate list
    // of pointers, so the shrinking widget does not disturb it.
    for (QListWidgetItem* item : gekozen)
        delete item;
    WaarschuwingGewijzigd();
}

// Leaving the log page closes its lists, so scrolling through the tenants does not read the log
// while it is out of sight.
void TAzureActiveDirectoriesForm::ShowLog(bool show)
{
    if (show)
        FLogboek->Show(qint64(TenantID()), cBronTenant, O365utils::DatabaseName(*this));
    else
        FLogboek->Hide();
}

// ---------------------------------------------------------------- TO365OverzichtAzureActiveDirectoriesForm

TO365OverzichtAzureActiveDirectoriesForm::TO365OverzichtAzureActiveDirectoriesForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Overzicht Azure active directories"));
    SetTabCaption(S("Azure active directories"));
    SetGroup(S("Office365"));
    SetReadOnly(true);
    FCDSAzureAD = CreateClientDataSet(S(cTenantsProvider), S("CDSAzureAD"));
    FCDSAzureAD->SetReadOnly(true);
    // A negative type accepts all tenants; 0 keeps those with AAD_APPTYPE 0. The handler reads
    // FAppType for each record, so a new value takes effect when the filter is run again.
    FCDSAzureAD->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = FAppType < 0 || dataSet.FieldByName(S("AAD_APPTYPE"))->AsInteger() == FAppType;
    };
    FCDSAzureAD->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"AAD_NAAM", "Naam"}, {"AAD_TENANT", "Tenant"}});
    };
    TDataSource* source = CreateDataSource(FCDSAzureAD);
    SetMainDataSource(source);
    auto* grid = Named<TQumoDBgrid>(S("GRTenants"), this);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    resize(500, 350);
}

TO365OverzichtAzureActiveDirectoriesForm::~TO365OverzichtAzureActiveDirectoriesForm() = default;

void TO365OverzichtAzureActiveDirectoriesForm::InitDataModule()
{
    FCDSAzureAD->Open();
}

// May be called repeatedly. RefreshFilter is needed from the second call on, when the filter is
// already switched on and the type alone has changed.
void TO365OverzichtAzureActiveDirectoriesForm::SetAppTypeSV(int value)
{
    FAppType = value;
    FCDSAzureAD->SetFiltered(true);
    FCDSAzureAD->RefreshFilter();
}
