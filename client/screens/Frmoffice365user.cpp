/*
 * Shows the Office 365 account of one person and lets the user create, block, license, group and
 * link it through server jobs. The data opens in a chain: AfterOpen of the communication entity
 * reopens the person, AfterOpen of the person fills in and opens the account query, and then the
 * visible tab fetches what it lacks. A click goes through BActionClick to DoGraphCall, which runs
 * one job and hands the answer to a Process method chosen by the kind of call. Several of those
 * reopen the person, so that the account row and the enabled actions follow the server.
 * FAutoGetData ties this together: it holds which tabs still have to fetch by themselves, keeps
 * such a fetch silent, and stops a reopen from starting the same fetch again.
 */
#include "Frmoffice365user.h"

#include "Adminprefs.h"
#include "CommunicatieEntiteit.h"
#include "Frajsonviewer.h"
#include "MSGraphAssignedPlan.h"
#include "MSGraphGroup.h"
#include "MSGraphTypes.h"
#include "Pickerbasis.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr auto cRightsKey = "TOffice365UserForm";
constexpr auto cOfficeIDProvider = "DSPO365OfficeID";
constexpr auto cLogProvider = "DSPO365GetLog";
constexpr auto cLogDetProvider = "DSPO365GetCommunicationLogDet";
constexpr auto cLicentieProfielProvider = "DSPO365LicProf";
// One job carries every Graph call of this screen: DoGraphCall puts the kind of call in the job
// data, so a new kind needs no new job number.
constexpr int cJobGraphUserRequest = 419;
constexpr int cJobKoppelGebruiker = 443;

constexpr auto cReportName = "Office 365 aanmeld gegevens";
// A general name that GetReportFileName swaps for one of the next two, by the OFF_TYPE of the
// account. It stays in use for an account of another type, or when there is no account row.
constexpr auto cReportFile = "O365UserFiche.arf";
constexpr auto cReportFileLL = "O365LLUserFiche.arf";
constexpr auto cReportFilePS = "O365PSUserFiche.arf";
// The layouts the program ships, for a report folder that has none.

constexpr auto cGeenRoepnaam = "(Indien geen roepnaam wordt voornaam gebruikt)";
// Starts with a space because ShowSuccess glues it straight onto the caption of the call.
constexpr auto cMetSucces = " met succes uitgevoerd";

// OFF_FLAGS
constexpr int cFlagAlternatief = 1;
// The flags are bits and are tested with &, so they combine: OFF_FLAGS 6 is 2 + 4, a blocked
// account with a licence and without an alternative user name.
constexpr int cFlagGeblokkeerd = 2;
constexpr int cFlagLicentie = 4;

// The log's source kind of an account (stOfficeID).
constexpr int cLogBronOfficeID = 1;

// The log requests may carry the first password of an account.
const QStringList& MaskedMembers()
{
    // Built at the first call and kept from then on. BuildLogboekPage hands the list to both JSON
    // viewers, so a member that must stay hidden in the log has to be added here.
    static const QStringList names{QStringLiteral("password"), QStringLiteral("passwordProfile")};
    return names;
}

// A JSON object, or an empty one for a text that is none.
bool ParseObject(const QString& text, QJsonObject& object)
{
    // On false the caller's object is left as it was. Text that is valid JSON but has an array at
    // the top, such as [1], counts as a failure as well, so a caller has to test the result before
    // it reads members.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    object = document.object();
    return true;
}

// A label that shows a value (the user may select it to copy it).
QLabel* ValueLabel(QWidget* parent, const char* name)
{
    auto* label = Named<QLabel>(S(name), parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* AddValueRow(QFormLayout* form, QWidget* parent, const char* caption, const char* name)
{
    QLabel* label = ValueLabel(parent, name);
    form->addRow(S(caption), label);
    return label;
}

// Takes a pointer so that the result of FindField can go straight in: a field that is absent and a
// field that is null both give the fallback. With -1 as fallback a null OCE_ID becomes -1, while a
// stored 0 stays 0.
qint64 IntOr(const TField* field, qint64 none)
{
    return field == nullptr || field->IsNull() ? none : field->AsLargeInt();
}

} // namespace

// --- the groups grid -----------------------------------------------------------------

TUserMemberShipDataSource::TUserMemberShipDataSource(TMSGraphGroups* groups, QObject* parent)
    : QAbstractTableModel(parent), FGroups(groups)
{
}

// Defaulted in this unit, after the model's members are known, and it deletes no groups: FGroups
// is a plain pointer to the list that the form owns.
TUserMemberShipDataSource::~TUserMemberShipDataSource() = default;

// The model holds no copy of the rows but reads them from FGroups on demand. A view and the filter
// proxy learn of a cleared or refilled list through this reset alone, so it has to follow each
// change of FGroups; otherwise they keep the old number of rows.
void TUserMemberShipDataSource::Refresh()
{
    beginResetModel();
    endResetModel();
}

int TUserMemberShipDataSource::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children. The zero for a
    // missing list also covers data(), which checks the row against this count before it touches
    // FGroups.
    return parent.isValid() || FGroups == nullptr ? 0 : FGroups->Count();
}

int TUserMemberShipDataSource::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TUserMemberShipDataSource::data(const QModelIndex& index, int role) const
{
    // An index that was made before the list shrank fails the row test here and gives an empty
    // value, so Get is not asked for a row beyond the end.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= rowCount())
        return {};
    const TMSGraphGroup* group = FGroups->Get(index.row());
    return index.column() == 0 ? group->displayName() : group->ID();
}

QVariant TUserMemberShipDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("Groep") : QStringLiteral("Office Guid");
}

Qt::ItemFlags TUserMemberShipDataSource::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// --- the screen ------------------------------------------------------------------------

namespace {

using enum TAutoGetDataTypes;

// One button of the screen with the action it carries. Kind: the Graph call
// it makes; -1 for the actions that are no plain call.
struct TKnop
{
    // Action and Button are object names and act as keys. UpdateActions looks up the enabled state
    // by Action, and BActionClick finds the entry by Button. Fetch names the automatic fetch that
    // a call replaces; DoGraphCall switches that one off.
    const char* Action;
    const char* Caption;
    const char* Button;
    int Kind;
    TAutoGetDataTypes Fetch;
};

// Kind is cast to TMSGraphCalltype, so the numbers have to stay equal to that enum. A click on
// BShowUser, for example, finds this entry by its button name and ends in DoGraphCall with kind 23
// and agUser. An action name has to be spelled the same here, in the page builders and in
// UpdateActions, odd spellings included.
constexpr TKnop Knoppen[] = {
    {"ASyncUser", "Maak of update gebruiker", "BSyncUser", 20, agUser},
    {"AShowUser", "Gebruiker ophalen", "BShowUser", 23, agUser},
    {"ADeleteUser", "Gebruiker verwijderen", "BDeleteUser", 22, agUser},
    {"AResetPassword", "Paswoord resetten", "BRestPW", 24, agPaswoord},
    {"ADisableAccount", "Account blokkeren", "BDisableAccount", 28, agEnableDisableAccount},
    {"AEnableAccount", "Account activeren", "BEnableAccount", 29, agEnableDisableAccount},
    {"AShowGroups", "Toon groepen van gebruiker", "BShowGroups", 31, agGroepen},
    {"ASyncGroups", "Plaats gebruiker in groepen", "BSyncGroups", 32, agGroepen},
    {"AShowLicense", "Toon licenties", "BGetLicenties", 27, agLicentie},
    {"ASyncLicense", "Licentie toekennen", "BToekennenLicentie", 25, agLicentie},
    {"ADeleteLicense", "Licentie afnemen", "BDeleteLicense", 26, agLicentie},
    {"AShowPassword", "Toon standaard wachtwoord", "BToonPaswoord", -1, agPaswoord},
    {"AAlternatieveGebruikeersnaam", "Alternatieve gebruikersnaam", "BAlternatief", -1, agUser},
    {"AKoppelGebruiker", "Koppel account", "BKoppelGebruiker", -1, agUser},
};

// Returns a pointer into the constant table, or null for a name it does not hold; BActionClick
// then does nothing.
const TKnop* KnopByButton(const QString& button)
{
    for (const TKnop& knop : Knoppen)
        if (button == QLatin1String(knop.Button))
            return &knop;
    return nullptr;
}

// The name has to be in Knoppen. Q_UNREACHABLE promises the compiler that the loop finds it, so a
// misspelled name gives undefined behaviour instead of an error message. The callers pass literals
// while the pages are built.
const TKnop& KnopByAction(const char* action)
{
    for (const TKnop& knop : Knoppen)
        if (qstrcmp(knop.Action, action) == 0)
            return knop;
    Q_UNREACHABLE();
}

} // namespace

// The two providers come from the derived screen, as does the choice of account type: until
// SetOfficeIDType is called the type is OIDNone. The group list is made in the initialiser list
// because the table model below takes a plain pointer to it.
TOffice365UserForm::TOffice365UserForm(QWidget* parent, const char* entityProvider, const char* personProvider)
    : TQumoDBForm(parent),
      FOfficeIDType(TOfficeIDType::OIDNone),
      FMembershipGroups(std::make_unique<TMSGraphGroups>())
{
    SetCaption(QStringLiteral("Office 365 gegevens"));
    SetTabCaption(QStringLiteral("Office 365"));
    SetRightsKey(S(cRightsKey));

    FCDSCommunicatieentiteit = CreateClientDataSet(S(entityProvider), QStringLiteral("CDSCommunicatieentiteit"));
    // The entity, the person, the log and the licence profiles are read only; the account row is
    // the one dataset of this form that the user edits.
    FCDSCommunicatieentiteit->SetReadOnly(true);
    FCDSCommunicatieentiteit->AfterOpen = [this](TDataSet&) { RunUserAction([this] { OpenEntiteit(); }); };
    FDSCommunicatieentiteit = CreateDataSource(FCDSCommunicatieentiteit);

    FCDSPersoon = CreateClientDataSet(S(personProvider), QStringLiteral("CDSPersoon"));
    FCDSPersoon->SetReadOnly(true);
    FCDSPersoon->AddCalcField(QStringLiteral("FullName"), TFieldType::ftString, 101);
    FCDSPersoon->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(QStringLiteral("FullName"))
            ->SetAsString(dataSet.FieldByName(QStringLiteral("AVOORNAAM"))->AsString() + QLatin1Char(' ')
                          + dataSet.FieldByName(QStringLiteral("ANAAM"))->AsString());
    };
    FCDSPersoon->AfterOpen = [this](TDataSet&) { RunUserAction([this] { OpenPersoon(); }); };
    FDSPersoon = CreateDataSource(FCDSPersoon);

    FCDSOfficeID = CreateClientDataSet(S(cOfficeIDProvider), QStringLiteral("CDSOfficeID"));
    FCDSOfficeID->SetIDField(QStringLiteral("OFF_ID"));
    FCDSOfficeID->SetChangedByField(QStringLiteral("OFF_VERANDERDDOOR"));
    FCDSOfficeID->SetChangedOnField(QStringLiteral("OFF_VERANDERDOP"));
    // Runs inside FCDSOfficeID->Open(), thus before OpenPersoon goes on to ShowPage.
    FCDSOfficeID->AfterOpen = [this](TDataSet&) { CDSOfficeIDAfterOpen(); };
    FCDSOfficeID->BeforePost = [this](TDataSet& dataSet) { CDSOfficeIDBeforePost(dataSet); };
    // std::exchange reads and clears the flag in one step, so one applied change leads to one
    // mgctCreateUser call. The flag has to be down before the call starts, because handling the
    // answer may reopen the person and with it this dataset.
    FCDSOfficeID->AfterPost = [this](TDataSet&) {
        FollowAlternatief();
        if (std::exchange(FUpdateAfterApply, false))
            RunUserAction([this] { DoGraphCall(TMSGraphCalltype::mgctCreateUser, agUser); });
    };
    // Cancelling puts the old OFF_FLAGS back. If the alternative name was switched on in this
    // edit, its bit is gone again and the panel has to disappear with it.
    FCDSOfficeID->AfterCancel = [this](TDataSet&) { FollowAlternatief(); };
    // The account is updated with the new name once the server holds it.
    FCDSOfficeID->AddAppliedNotification([this](TQumoClientDataSet&) { FUpdateAfterApply = true; });
    FDSOfficeID = CreateDataSource(FCDSOfficeID);
    SetMainDataSource(FDSOfficeID);

    FCDSO365Log = CreateClientDataSet(S(cLogProvider), QStringLiteral("CDSO365Log"));
    FCDSO365Log->SetReadOnly(true);
    // The log stores the request type, the source and the status as numbers. These three
    // calculated fields hold their texts, filled per row by CalcLogFields.
    FCDSO365Log->AddCalcField(QStringLiteral("RequestType"), TFieldType::ftString, 50);
    FCDSO365Log->AddCalcField(QStringLiteral("Brontype"), TFieldType::ftString, 25);
    FCDSO365Log->AddCalcField(QStringLiteral("Callstatus"), TFieldType::ftString, 50);
    FCDSO365Log->OnCalcFields = [this](TDataSet& dataSet) { CalcLogFields(dataSet); };
    FCDSO365Log->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CL_TIMESTAMP", "Datum"},
                                  {"RequestType", "Type request"},
                                  {"Brontype", "Bron"},
                                  {"CL_SOURCEID_FK", "Bron ID"},
                                  {"Callstatus", "Status"},
                                  {"CL_STATUSDESCRIPTION", "Foutcode"},
                                  {"CL_VERANDERDDOOR", "Gebruiker"}});
        // Hidden from the grid but still needed in the dataset: ShowLogDetails reads CL_ID, and
        // CalcLogFields reads the type, source and status numbers.
        dataSet.HideFields({"CL_ID", "CL_DATABASENAME", "CL_REQUESTTYPE", "CL_SOURCETYPE", "CL_STATUS"});
        dataSet.FieldByName(QStringLiteral("CL_TIMESTAMP"))->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
        dataSet.FieldByName(QStringLiteral("CL_TIMESTAMP"))->SetDisplayWidth(22);
        dataSet.FieldByName(QStringLiteral("RequestType"))->SetDisplayWidth(28);
        dataSet.FieldByName(QStringLiteral("Callstatus"))->SetDisplayWidth(20);
    };
    FDSO365Log = CreateDataSource(FCDSO365Log);

    FCDSLogDet = CreateClientDataSet(S(cLogDetProvider), QStringLiteral("CDSLogDet"));
    FCDSLogDet->SetReadOnly(true);

    FCDSLicentieProfiel = CreateClientDataSet(S(cLicentieProfielProvider), QStringLiteral("CDSLicentieProfiel"));
    FCDSLicentieProfiel->SetReadOnly(true);
    FCDSLicentieProfiel->Sort(QStringLiteral("OLP_CODE"));

    // Has to exist before BuildLayout, where the groups page puts its filter on top of it. The
    // same goes for the datasets and data sources above, which the pages bind to. UpdateActions
    // comes last, since it walks over the actions that the pages create.
    FUMDS = new TUserMemberShipDataSource(FMembershipGroups.get(), this);
    AddReportDef(S(cReportName), S(cReportFile), true);
    BuildLayout();
    UpdateActions();
}

// Defaulted here and not inline, because deleting the list held by FMembershipGroups takes the
// full type TMSGraphGroups, and MSGraphGroup.h is included in this unit.
TOffice365UserForm::~TOffice365UserForm() = default;

QString TOffice365UserForm::ReportName()
{
    return S(cReportName);
}

// Stores the values without reopening anything. OpenPersoon passes the type to the account query,
// so it has to be set before the person opens; DoSetMasterBrowser therefore calls InitOfficeIDType
// first. The flag is a bit mask that UpdateActions tests against OCE_FLAGS, and 0 keeps the
// creation of users switched off.
void TOffice365UserForm::SetOfficeIDType(TOfficeIDType type, int checkCreateUsersFlag)
{
    FOfficeIDType = type;
    FCheckCreateUsersFlag = checkCreateUsersFlag;
}

// --- layout

QToolButton* TOffice365UserForm::AddKnop(QWidget* parent, const char* actionName, const QString& caption,
                                         const char* buttonName)
{
    // As default action it gives the button its caption and its enabled state, so UpdateActions
    // has to deal with the actions alone. The form is its parent, and its object name is the key
    // under which UpdateActions finds it.
    auto* action = Named<QAction>(S(actionName), caption, this);
    auto* button = Named<QToolButton>(S(buttonName), parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Captured by copy in the handler: a click sends this name to BActionClick, which looks it up
    // in Knoppen. A button name that is not in the table gives a button without effect.
    const QString name = button->objectName();
    connect(action, &QAction::triggered, this, Guarded([this, name] { BActionClick(name); }));
    FActions.append(action);
    return button;
}

// Builds the five pages first and adds them as tabs afterwards. The page pointers are kept because
// ShowPage compares them with the current tab to decide what to fetch.
void TOffice365UserForm::BuildLayout()
{
    auto* tools = new QToolBar(this);
    tools->addAction(RecordAction(QStringLiteral("AAfdrukken")));

    auto* entiteit = Named<QGroupBox>(QStringLiteral("GBEntiteit"),
                                      QStringLiteral("Algemene gegevens communicatie entiteit"), this);
    auto* form = new QFormLayout(entiteit);
    FLBNaam = AddValueRow(form, entiteit, "Naam:", "LBNaam");
    FLBDomein = AddValueRow(form, entiteit, "Domein:", "LBDomein");
    FLBOpbouwGebruikersnaam = AddValueRow(form, entiteit, "Opbouw gebruikersnaam:", "LBOpbouwGebruikersnaam");
    FLBOpbouwWeergavenaam = AddValueRow(form, entiteit, "Opbouw weergavenaam:", "LBOpbouwWeergavenaam");

    FLBFullName = ValueLabel(this, "LBFullName");
    QFont bold = FLBFullName->font();
    bold.setBold(true);
    FLBFullName->setFont(bold);

    FPCOffice = Named<QTabWidget>(QStringLiteral("PCOffice"), this);
    FTSGebruiker = BuildGebruikerPage();
    FTSGroepen = BuildGroepenPage();
    FTSLicentie = BuildLicentiePage();
    FTSLogboek = BuildLogboekPage();
    FTSBeheerder = BuildBeheerderPage();
    FPCOffice->addTab(FTSGebruiker, QStringLiteral("Gebruiker"));
    FPCOffice->addTab(FTSGroepen, QStringLiteral("Groepen"));
    FPCOffice->addTab(FTSLicentie, QStringLiteral("Licentie"));
    FPCOffice->addTab(FTSLogboek, QStringLiteral("Logboek"));
    FPCOffice->addTab(FTSBeheerder, QStringLiteral("Beheerder"));
    // Stays hidden until DoAfterCreateFormEvent or showEvent has asked ShowBeheerder whether this
    // user gets it.
    FPCOffice->setTabVisible(FPCOffice->indexOf(FTSBeheerder), false);
    // Connected after the tabs were added: the first tab added to an empty QTabWidget becomes
    // current and sends currentChanged, which would run ShowPage in the middle of the
    // construction.
    connect(FPCOffice, &QTabWidget::currentChanged, this, Guarded([this] { ShowPage(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(entiteit);
    layout->addWidget(FLBFullName);
    layout->addWidget(FPCOffice, 1);
    resize(760, 600);
}

QWidget* TOffice365UserForm::BuildGebruikerPage()
{
    auto* page = Named<QWidget>(QStringLiteral("TSGebruiker"), this);
    // Three buttons a row, so that the page keeps a usual width.
    auto* buttons = new QGridLayout;
    int position = 0;
    // Fills the grid row by row through a shared counter. The fifth button has position 4 and
    // lands in row 1, column 1; the copy button comes ninth, with position 8, and closes the third
    // row at row 2, column 2.
    const auto place = [buttons, &position](QWidget* button) {
        buttons->addWidget(button, position / 3, position % 3);
        ++position;
    };
    for (const char* action : {"ASyncUser", "AShowUser", "ADeleteUser", "AResetPassword", "ADisableAccount",
                               "AEnableAccount", "AShowPassword", "AAlternatieveGebruikeersnaam"}) {
        const TKnop& knop = KnopByAction(action);
        QToolButton* button = AddKnop(page, knop.Action, S(knop.Caption), knop.Button);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        place(button);
    }
    auto* copy = Named<TQumoSpeedButton>(QStringLiteral("SBCopy"), page);
    copy->setText(QStringLiteral("Kopiëren"));
    copy->setToolTip(QStringLiteral("Kopiëren van gegevens naar het klembord"));
    copy->setPopupMode(QToolButton::InstantPopup);
    FCopyMenu = Named<QMenu>(QStringLiteral("PMCopy"), copy);
    FCopyUser = FCopyMenu->addAction(QStringLiteral("gebruikersnaam"));
    FCopyPassword = FCopyMenu->addAction(QStringLiteral("standaard paswoord"));
    FCopyBoth = FCopyMenu->addAction(QStringLiteral("gebruikersnaam en paswoord"));
    connect(FCopyUser, &QAction::triggered, this, Guarded([this] { CopyToClipboard(true, false); }));
    connect(FCopyPassword, &QAction::triggered, this, Guarded([this] { CopyToClipboard(false, true); }));
    connect(FCopyBoth, &QAction::triggered, this, Guarded([this] { CopyToClipboard(true, true); }));
    copy->setMenu(FCopyMenu);
    // The copy button opens a menu and has no default action. This action stands in for it, so
    // that UpdateActions can steer it by name like the others, and the changed signal passes the
    // state on. The button is disabled by hand because a QAction starts enabled and reports
    // changes alone, not its first state.
    auto* copyAction = Named<QAction>(QStringLiteral("ACopy"), QStringLiteral("Kopiëren"), this);
    copyAction->setToolTip(copy->toolTip());
    copy->setEnabled(false);
    connect(copyAction, &QAction::changed, copy, [copy, copyAction] { copy->setEnabled(copyAction->isEnabled()); });
    FActions.append(copyAction);
    copy->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    place(copy);

    auto* account = new QFormLayout;
    FLBNickname = AddValueRow(account, page, "Nickname:", "LBNickname");
    FLBGebruikersnaam = AddValueRow(account, page, "Gebruikersnaam:", "LBGebruikersnaam");
    FLBWeergavenaam = AddValueRow(account, page, "Weergavenaam:", "LBWeergavenaam");
    FLBID = AddValueRow(account, page, "ID:", "LBID");

    FCBGeblokkeerd = Named<TQumoDBCheckFlags>(QStringLiteral("CBGeblokkeerd"), page);
    FCBGeblokkeerd->setText(QStringLiteral("Account geblokkeerd"));
    FCBGeblokkeerd->Bind(FDSOfficeID, QStringLiteral("OFF_FLAGS"), 1);
    // The server sets it; the user only reads it.
    FCBGeblokkeerd->setEnabled(false);

    // Holds the edit for the alternative name. FollowAlternatief shows it when bit 1 of OFF_FLAGS
    // is set; AlternatieveGebruikersnaam shows it as soon as the user asks for such a name.
    FPAlternatief = Named<QWidget>(QStringLiteral("PAlternatief"), page);
    auto* alternatief = new QHBoxLayout(FPAlternatief);
    alternatief->setContentsMargins(0, 0, 0, 0);
    FEDAlternatief = Named<TQumoDBEdit>(QStringLiteral("EDAlternatief"), FPAlternatief);
    FEDAlternatief->Bind(FDSOfficeID, QStringLiteral("OFF_USERNAME"));
    FLBAlternatiefDomein = Named<QLabel>(QStringLiteral("LBAlternatiefDomein"), FPAlternatief);
    alternatief->addWidget(new QLabel(QStringLiteral("Alternatieve gebruikersnaam:"), FPAlternatief));
    alternatief->addWidget(FEDAlternatief, 1);
    alternatief->addWidget(new QLabel(QStringLiteral("@"), FPAlternatief));
    alternatief->addWidget(FLBAlternatiefDomein);
    // The save and cancel actions of the form itself, repeated beside the edit: the name typed
    // there is part of the account row and takes effect when that row is posted.
    for (const char* name : {"ABewaren", "AAnnuleren"}) {
        auto* button = new QToolButton(FPAlternatief);
        button->setDefaultAction(RecordAction(S(name)));
        alternatief->addWidget(button);
    }
    FPAlternatief->setVisible(false);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addLayout(account);
    layout->addWidget(FCBGeblokkeerd);
    layout->addWidget(FPAlternatief);
    layout->addStretch();
    return page;
}

QWidget* TOffice365UserForm::BuildGroepenPage()
{
    auto* page = Named<QWidget>(QStringLiteral("TSGroepen"), this);
    auto* top = new QHBoxLayout;
    for (const char* action : {"AShowGroups", "ASyncGroups"}) {
        const TKnop& knop = KnopByAction(action);
        top->addWidget(AddKnop(page, knop.Action, S(knop.Caption), knop.Button));
    }
    top->addStretch();
    FEDZoeken = Named<QLineEdit>(QStringLiteral("EDZoeken"), page);
    FEDZoeken->setToolTip(QStringLiteral("Geef hier een zoekwaarde in"));
    FEDZoeken->setPlaceholderText(FEDZoeken->toolTip());
    connect(FEDZoeken, &QLineEdit::textChanged, this, [this](const QString& text) { SearchGroups(text); });
    top->addWidget(new QLabel(QStringLiteral("Zoeken op:"), page));
    top->addWidget(FEDZoeken);

    FGroepenFilter = new QSortFilterProxyModel(this);
    FGroepenFilter->setSourceModel(FUMDS);
    // Every column takes part in the search (OR), as a contains test.
    FGroepenFilter->setFilterKeyColumn(-1);
    FGroepenFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    FGroepenFilter->setSortCaseSensitivity(Qt::CaseInsensitive);
    FGroepenFilter->setSortLocaleAware(true);
    // The proxy keeps this order by itself: after each reset of the model the groups are sorted by
    // name again.
    FGroepenFilter->sort(0, Qt::AscendingOrder);
    FGRGroepen = Named<QTableView>(QStringLiteral("GRGroepen"), page);
    // The grid shows the rows of the proxy, not those of the model. A row number taken from the
    // grid has to go through mapToSource before it can serve as an index in the group list.
    FGRGroepen->setModel(FGroepenFilter);
    FGRGroepen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGRGroepen->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGRGroepen->horizontalHeader()->setStretchLastSection(true);
    FGRGroepen->horizontalHeader()->resizeSection(0, 300);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(FGRGroepen, 1);
    return page;
}

QWidget* TOffice365UserForm::BuildLicentiePage()
{
    auto* page = Named<QWidget>(QStringLiteral("TSLicentie"), this);
    auto* top = new QHBoxLayout;
    for (const char* action : {"AShowLicense", "ASyncLicense", "ADeleteLicense"}) {
        const TKnop& knop = KnopByAction(action);
        top->addWidget(AddKnop(page, knop.Action, S(knop.Caption), knop.Button));
    }
    FLELicentieProfiel = Named<TQumoCustomLookupEdit>(QStringLiteral("LELicentieProfiel"), page);
    FLELicentieProfiel->SetLookupDataSet(FCDSLicentieProfiel, QStringLiteral("OLP_ID"),
                                         QStringLiteral("OLP_OMSCHRIJVING"));
    FLELicentieProfiel->SetSearchTitle(QStringLiteral("Licentieprofiel"));
    // Assigning a licence needs a chosen profile, so each change of the choice has to recompute
    // the enabled actions.
    FLELicentieProfiel->OnChange = [this] { UpdateActions(); };
    top->addWidget(new QLabel(QStringLiteral("Licentieprofiel:"), page));
    top->addWidget(FLELicentieProfiel, 1);

    FGRLicentie = Named<QTableWidget>(QStringLiteral("GRLicentie"), 0, 1, page);
    FGRLicentie->setHorizontalHeaderLabels({QStringLiteral("Geactiveerde onderdelen")});
    FGRLicentie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGRLicentie->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(FGRLicentie, 1);
    return page;
}

QWidget* TOffice365UserForm::BuildLogboekPage()
{
    auto* page = Named<QWidget>(QStringLiteral("TSLogboek"), this);
    FPCLogboek = Named<QTabWidget>(QStringLiteral("PCLogboek"), page);

    FTSOverzicht = Named<QWidget>(QStringLiteral("TSOverzicht"), FPCLogboek);
    FDBGLog = Named<TQumoDBgrid>(QStringLiteral("DBGLog"), FTSOverzicht);
    FDBGLog->SetDataSource(FDSO365Log);
    FDBGLog->SetEmptyText(QStringLiteral("Geen communicatie logboek beschikbaar"));
    auto* overzicht = new QVBoxLayout(FTSOverzicht);
    overzicht->addWidget(FDBGLog);

    FTSDetails = Named<QWidget>(QStringLiteral("TSDetails"), FPCLogboek);
    // Makes a captioned JSON viewer and returns the box around it for the splitter. The frame
    // parameter is a reference to a pointer, so the call also fills in FFraRequest or
    // FFraResponse. The masked members are set before the viewer can receive any data.
    auto viewer = [this](const char* name, const QString& caption, QWidget* parent, TJsonViewerFrame*& frame) {
        auto* box = new QWidget(parent);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(caption, box);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        frame = Named<TJsonViewerFrame>(S(name), box);
        frame->SetMaskedMembers(MaskedMembers());
        layout->addWidget(label);
        layout->addWidget(frame, 1);
        return box;
    };
    auto* splitter = new QSplitter(Qt::Horizontal, FTSDetails);
    splitter->addWidget(viewer("fraRequest", QStringLiteral("Request"), splitter, FFraRequest));
    splitter->addWidget(viewer("fraResponse", QStringLiteral("Response"), splitter, FFraResponse));
    auto* details = new QVBoxLayout(FTSDetails);
    details->addWidget(splitter);

    FPCLogboek->addTab(FTSOverzicht, QStringLiteral("Overzicht"));
    FPCLogboek->addTab(FTSDetails, QStringLiteral("Details"));
    // Request and response are read when the Details tab opens and released when the user leaves
    // it. The connection follows the addTab calls, so that building the page does not start a
    // query.
    connect(FPCLogboek, &QTabWidget::currentChanged, this,
            Guarded([this] { ShowLogDetails(FPCLogboek->currentWidget() == FTSDetails); }));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(FPCLogboek);
    return page;
}

QWidget* TOffice365UserForm::BuildBeheerderPage()
{
    auto* page = Named<QWidget>(QStringLiteral("TSBeheerder"), this);
    auto* uitleg = new QLabel(QStringLiteral("Koppel bestaand Office 365 account aan Qumo fiche"), page);
    FEDKoppelMail = Named<QLineEdit>(QStringLiteral("EDKoppelMail"), page);
    FEDKoppelMail->setToolTip(QStringLiteral("Geef hier het mailadres van de gebruiker in O365"));
    FEDKoppelMail->setPlaceholderText(FEDKoppelMail->toolTip());
    // The link action needs an address, so each keystroke has to recompute the enabled actions.
    connect(FEDKoppelMail, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    const TKnop& knop = KnopByAction("AKoppelGebruiker");
    auto* row = new QHBoxLayout;
    row->addWidget(FEDKoppelMail, 1);
    row->addWidget(AddKnop(page, knop.Action, S(knop.Caption), knop.Button));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(uitleg);
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

void TOffice365UserForm::DoAfterCreateFormEvent()
{
    TQumoDBForm::DoAfterCreateFormEvent();
    FPCOffice->setTabVisible(FPCOffice->indexOf(FTSBeheerder), ShowBeheerder());
}

// Asks ShowBeheerder again at each showing, before the base class handles the event, so the tab
// follows an answer that changed since the form was created.
void TOffice365UserForm::showEvent(QShowEvent* event)
{
    FPCOffice->setTabVisible(FPCOffice->indexOf(FTSBeheerder), ShowBeheerder());
    TQumoDBForm::showEvent(event);
}

// --- linking to the person's file

void TOffice365UserForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // No person has this number, so a person found after the change of master counts as a new one
    // and gets cleared labels and fresh fetches. InitOfficeIDType follows before anything opens,
    // because the account query takes the type as a parameter.
    FPreviousPersoonID = -1;
    InitOfficeIDType();
    FFOCEDS = master ? FindDataSourceWithField(master, QStringLiteral("IS_ID")) : nullptr;
    if (!FFOCEDS)
        Qumoutils::RaiseClientError(QStringLiteral("Interne fout: veld %s niet gevonden"), {QStringLiteral("IS_ID")});
    FCDSCommunicatieentiteit->SetMasterdataSource(FFOCEDS, QStringLiteral("IS_ID"));
    // Closing first makes the next Open a real one, so AfterOpen runs and the whole chain starts
    // again, also when the dataset was open on an earlier master.
    if (FCDSCommunicatieentiteit->Active())
        FCDSCommunicatieentiteit->Close();
    FCDSCommunicatieentiteit->Open();
}

// Gives the person dataset its master; before this call ReopenPersoon returns at once. It may come
// before the entity is open: the account query then runs with OCE_ID -1, and OpenEntiteit reopens
// the person once the entity is there.
void TOffice365UserForm::LinkPersoon(TDataSource* master, const QString& fieldName)
{
    FPersoonDS = master ? FindDataSourceWithField(master, fieldName) : nullptr;
    if (!FPersoonDS)
        Qumoutils::RaiseClientError(QStringLiteral("Interne fout: veld %s niet gevonden"), {fieldName});
    FCDSPersoon->SetMasterdataSource(FPersoonDS, fieldName);
    if (FCDSPersoon->Active())
        FCDSPersoon->Close();
    FCDSPersoon->Open();
}

// --- the data

void TOffice365UserForm::OpenEntiteit()
{
    const bool row = FCDSCommunicatieentiteit->Active() && !FCDSCommunicatieentiteit->IsEmpty();
    FLBNaam->setText(row ? FCDSCommunicatieentiteit->FieldByName(QStringLiteral("OCE_NAAM"))->AsString() : QString());
    FLBDomein->setText(row ? FCDSCommunicatieentiteit->FieldByName(QStringLiteral("ES_DOMAIN"))->AsString()
                           : QString());
    FLBAlternatiefDomein->setText(FLBDomein->text());
    FillPatternLabels();
    // An account belongs to a person within an entity. With another entity the same person may
    // have another account, so forgetting the previous number makes OpenPersoon clear the labels
    // and arm the fetches once more.
    FPreviousPersoonID = -1;
    ReopenPersoon();
}

void TOffice365UserForm::FillPatternLabels()
{
    if (!FCDSCommunicatieentiteit->Active() || FCDSCommunicatieentiteit->IsEmpty()) {
        FLBOpbouwGebruikersnaam->clear();
        FLBOpbouwWeergavenaam->clear();
        return;
    }
    // The patterns that use the name the person goes by.
    auto pattern = [](const QString& caption, bool roepnaam) {
        return roepnaam ? caption + QLatin1Char(' ') + S(cGeenRoepnaam) : caption;
    };
    const int gebruikersnaam =
        FCDSCommunicatieentiteit->FieldByName(QStringLiteral("OCE_OPBOUWGEBRUIKERSNAAM"))->AsInteger();
    const auto& gebruikersnamen = MSGraphTypes::cOpbouwGebruikersNaam;
    // The stored number is an index into the list of patterns, and a number outside the list
    // leaves the label empty. Pattern 5 gets its caption followed by the note on the missing
    // nickname, pattern 8 its caption alone. When the list changes, the numbers tested here have
    // to change with it.
    FLBOpbouwGebruikersnaam->setText(
        gebruikersnaam >= 0 && gebruikersnaam < int(gebruikersnamen.size())
            ? pattern(gebruikersnamen[gebruikersnaam].toString(),
                      (gebruikersnaam >= 4 && gebruikersnaam <= 7) || gebruikersnaam == 11 || gebruikersnaam == 12)
            : QString());
    const int weergavenaam =
        FCDSCommunicatieentiteit->FieldByName(QStringLiteral("OCE_OPBOUWWEERGAVENAAM"))->AsInteger();
    const auto& weergavenamen = MSGraphTypes::cOpbouwWeergaveNaam;
    // The same scheme with its own numbers: display name pattern 3 carries the note, pattern 2
    // does not.
    FLBOpbouwWeergavenaam->setText(
        weergavenaam >= 0 && weergavenaam < int(weergavenamen.size())
            ? pattern(weergavenamen[weergavenaam].toString(),
                      weergavenaam == 1 || weergavenaam == 3 || weergavenaam == 5)
            : QString());
}

void TOffice365UserForm::ReopenPersoon()
{
    // Until the derived screen linked the person there is nobody to show.
    if (!FCDSPersoon->MasterSource())
        return;
    // The reopen is meant for its side effect: AfterOpen runs OpenPersoon, which reads the account
    // row again, refreshes the visible tab and recomputes the actions. The Process methods use
    // this to show what a call changed on the server.
    FCDSPersoon->Close();
    FCDSPersoon->Open();
}

// Gives -1 when there is no person or the number is null. OpenPersoon treats that value as nobody,
// and it goes into the query and the job data as it is.
qint64 TOffice365UserForm::PersoonID() const
{
    if (!FCDSPersoon->Active() || FCDSPersoon->IsEmpty())
        return -1;
    return IntOr(FCDSPersoon->FindField(QStringLiteral("AOFFSOURCEID")), -1);
}

void TOffice365UserForm::OpenPersoon()
{
    const qint64 persoon = PersoonID();
    FLBFullName->setText(persoon == -1 ? QString()
                                       : FCDSPersoon->FieldByName(QStringLiteral("FullName"))->AsString());
    // Arms the fetches for a different person only. After a Graph call the person is reopened with
    // the same number, so the flag that DoGraphCall took down stays down. Without this test the
    // path from ShowPage to DoGraphCall, ReopenPersoon, OpenPersoon and back to ShowPage would
    // have no end.
    if (persoon != FPreviousPersoonID) {
        ClearAccountLabels();
        ClearLicentie();
        FAutoGetData.fill(false);
        FAutoGetData[int(agUser)] = true;
        FAutoGetData[int(agGroepen)] = true;
        FAutoGetData[int(agLicentie)] = true;
        FAutoGetData[int(agLogboek)] = true;
        // Has to be stored before ShowPage below, because the fetch started there can come back
        // into this method for the same person.
        FPreviousPersoonID = persoon;
    }
    const bool entiteit = FCDSCommunicatieentiteit->Active() && !FCDSCommunicatieentiteit->IsEmpty();
    const qint64 oceID =
        entiteit ? IntOr(FCDSCommunicatieentiteit->FindField(QStringLiteral("OCE_ID")), -1) : qint64(-1);
    // The parameters are filled in while the query is closed, so that Open reads the row for the
    // new person, type and entity. A missing person or entity goes in as -1.
    FCDSOfficeID->Close();
    FCDSOfficeID->ParamByName(QStringLiteral("AOFFSOURCEID"))->SetAsLargeInt(persoon);
    FCDSOfficeID->ParamByName(QStringLiteral("AType"))->SetAsInteger(int(FOfficeIDType));
    FCDSOfficeID->ParamByName(QStringLiteral("OCE_ID"))->SetAsLargeInt(oceID);
    FCDSOfficeID->Open();
    // Follows the opening of the account, since ShowPage decides by AccountExists, which reads the
    // row just loaded.
    ShowPage();
    UpdateActions();
}

void TOffice365UserForm::CDSOfficeIDAfterOpen()
{
    FollowAlternatief();
    // The row of a deleted account can remain with the status OSODeleted. The labels came from an
    // earlier Graph answer and would go on showing an account that is gone.
    if (!FCDSOfficeID->IsEmpty()
        && FCDSOfficeID->FieldByName(QStringLiteral("OFF_STATUSOBJECT"))->AsInteger()
               == int(TOfficeIDStatusObject::OSODeleted))
        ClearAccountLabels();
    // The profiles depend on the OCE_ID parameter of this query, which may have changed with this
    // opening.
    if (FPCOffice->currentWidget() == FTSLicentie)
        RunUserAction([this] { ShowLicentieProfielen(); });
    UpdateActions();
}

// Without an account row all flags read as off, so callers can test a bit without looking at the
// dataset first.
int TOffice365UserForm::OffFlags() const
{
    if (!FCDSOfficeID->Active() || FCDSOfficeID->IsEmpty())
        return 0;
    return FCDSOfficeID->FieldByName(QStringLiteral("OFF_FLAGS"))->AsInteger();
}

int TOffice365UserForm::OceFlags() const
{
    if (!FCDSCommunicatieentiteit->Active() || FCDSCommunicatieentiteit->IsEmpty())
        return 0;
    return FCDSCommunicatieentiteit->FieldByName(QStringLiteral("OCE_FLAGS"))->AsInteger();
}

// A row alone is not enough: it needs an OFF_ID and a status that MSGraphTypes lists as created.
// The range test precedes the cast, so a number from the database that the enum does not know
// counts as no account.
bool TOffice365UserForm::AccountExists() const
{
    if (!FCDSOfficeID->Active() || FCDSOfficeID->IsEmpty()
        || FCDSOfficeID->FieldByName(QStringLiteral("OFF_ID"))->IsNull())
        return false;
    const int status = FCDSOfficeID->FieldByName(QStringLiteral("OFF_STATUSOBJECT"))->AsInteger();
    return status >= 0 && status < OfficeIDStatusObjectCount
           && MSGraphTypes::CreatedStatus.contains(static_cast<TOfficeIDStatusObject>(status));
}

void TOffice365UserForm::FollowAlternatief()
{
    // Reads the row as it stands, pending edits included, which is why it is called after a post
    // and after a cancel as well as after opening.
    FPAlternatief->setVisible((OffFlags() & cFlagAlternatief) != 0);
}

void TOffice365UserForm::CDSOfficeIDBeforePost(TDataSet& dataSet)
{
    // Name and domain are joined and checked as one address, because neither is an address by
    // itself. The error raised below leaves BeforePost early and so keeps the row from being
    // posted.
    const QString adres = dataSet.FieldByName(QStringLiteral("OFF_USERNAME"))->AsString() + QLatin1Char('@')
                          + dataSet.FieldByName(QStringLiteral("OFF_DOMAIN"))->AsString();
    if (!TQumoEmail::ValidEmail(adres))
        Qumoutils::RaiseClientError(QStringLiteral("Geen geldig E-mail adres"));
}

// Fetches for the visible tab alone, and one time per person: a tab that is not looked at costs no
// Graph call. Without an account the tab is emptied instead, so nothing of an earlier person
// remains. The fetch can run this method again through ReopenPersoon; its flag is down by then, so
// the inner run does not fetch.
void TOffice365UserForm::ShowPage()
{
    QWidget* page = FPCOffice->currentWidget();
    const bool exists = AccountExists();
    if (page == FTSGebruiker) {
        if (!exists)
            ClearAccountLabels();
        else if (AutoGetDataArmed(agUser))
            DoGraphCall(TMSGraphCalltype::mgctGetUser, agUser);
    } else if (page == FTSGroepen) {
        if (!exists) {
            FEDZoeken->clear();
            FMembershipGroups->Clear();
            FUMDS->Refresh();
        } else if (AutoGetDataArmed(agGroepen)) {
            DoGraphCall(TMSGraphCalltype::mgctGetMemberOf, agGroepen);
        }
    } else if (page == FTSLicentie) {
        if (!exists)
            ClearLicentie();
        else if (AutoGetDataArmed(agLicentie))
            DoGraphCall(TMSGraphCalltype::mgctGetLicense, agLicentie);
        ShowLicentieProfielen();
    } else if (page == FTSLogboek) {
        // The OFF_ID is also taken from a row whose account does not exist, so that the log of a
        // creation that failed can be read. Without any row it becomes -1.
        if (AutoGetDataArmed(agLogboek)) {
            // The log stays armed: it is read again every time it shows.
            const qint64 offID = exists || (FCDSOfficeID->Active() && !FCDSOfficeID->IsEmpty())
                                     ? IntOr(FCDSOfficeID->FieldByName(QStringLiteral("OFF_ID")), -1)
                                     : qint64(-1);
            FCDSO365Log->Close();
            FCDSO365Log->ParamByName(QStringLiteral("CL_SOURCEID_FK"))->SetAsLargeInt(offID);
            FCDSO365Log->ParamByName(QStringLiteral("CL_SOURCETYPE"))->SetAsInteger(cLogBronOfficeID);
            FCDSO365Log->ParamByName(QStringLiteral("CL_DATABASENAME"))->SetAsString(DatabaseName());
            FCDSO365Log->Open();
            ArrangeLogColumns();
        }
        // Returns to the list, since the details belong to a log row that may have changed. They
        // are read again when the user opens the Details tab.
        FPCLogboek->setCurrentWidget(FTSOverzicht);
    }
    UpdateActions();
}

void TOffice365UserForm::ShowLicentieProfielen()
{
    if (FPCOffice->currentWidget() != FTSLicentie)
        return;
    // The account query already holds the entity number that OpenPersoon worked out, -1 included.
    // The profiles are read again when that number differs and stay open otherwise, so a refresh
    // after a Graph call does not undo the profile the user chose.
    const QVariant oceID = FCDSOfficeID->ParamByName(QStringLiteral("OCE_ID"))->Value();
    if (FCDSLicentieProfiel->Active() && FCDSLicentieProfiel->ParamByName(QStringLiteral("OCE_ID"))->Value() != oceID)
        FCDSLicentieProfiel->Close();
    if (FCDSLicentieProfiel->Active())
        return;
    FCDSLicentieProfiel->ParamByName(QStringLiteral("OCE_ID"))->SetValue(oceID);
    FCDSLicentieProfiel->Open();
    // One profile is the choice; among more the user chooses.
    FLELicentieProfiel->SetLookupID(FCDSLicentieProfiel->RecordCount() == 1
                                        ? FCDSLicentieProfiel->FieldByName(QStringLiteral("OLP_ID"))->AsLargeInt()
                                        : -1);
    UpdateActions();
}

void TOffice365UserForm::ArrangeLogColumns()
{
    // Sets the flag and returns its old value in one step: the first opening of the log arranges
    // the columns, later ones leave at once.
    if (std::exchange(FLogArranged, true))
        return;
    // When, what and how it went first; the grid keeps the user's own
    // arrangement from then on.
    QHeaderView* header = FDBGLog->horizontalHeader();
    int place = 0;
    for (const char* field : {"CL_TIMESTAMP", "RequestType", "Callstatus", "CL_STATUSDESCRIPTION"}) {
        // A column that the grid does not have is skipped without using up a place. moveSection
        // counts in visible positions, hence the translation by visualIndex. The columns that are
        // found go to places 0, 1, 2 and on, in the order of this list.
        const int column = FDBGLog->ColumnByName(S(field));
        if (column >= 0)
            header->moveSection(header->visualIndex(column), place++);
    }
}

void TOffice365UserForm::ShowLogDetails(bool show)
{
    // Emptied first, so that a log row without details does not leave the JSON of the previous one
    // on screen.
    FFraRequest->ClearTreeView();
    FFraResponse->ClearTreeView();
    if (!show) {
        FCDSLogDet->Close();
        return;
    }
    const bool row = FCDSO365Log->Active() && !FCDSO365Log->IsEmpty();
    FCDSLogDet->Close();
    // An empty log asks for CL_ID -1, so the query has a defined parameter when there is no row to
    // take it from.
    FCDSLogDet->ParamByName(QStringLiteral("CL_ID"))
        ->SetAsLargeInt(row ? FCDSO365Log->FieldByName(QStringLiteral("CL_ID"))->AsLargeInt() : -1);
    FCDSLogDet->Open();
    if (FCDSLogDet->IsEmpty())
        return;
    FFraRequest->SetJsonData(FCDSLogDet->FieldByName(QStringLiteral("CL_REQUEST"))->AsString());
    FFraResponse->SetJsonData(FCDSLogDet->FieldByName(QStringLiteral("CL_RESPONSE"))->AsString());
}

void TOffice365UserForm::CalcLogFields(TDataSet& dataSet)
{
    const auto& captions = MSGraphTypes::CMSGraphCallTypes();
    // The number is an index into the captions. A request type outside the list, negative or
    // beyond the end, gives an empty text; the source type below is handled in the same way.
    const int kind = dataSet.FieldByName(QStringLiteral("CL_REQUESTTYPE"))->AsInteger();
    dataSet.FieldByName(QStringLiteral("RequestType"))
        ->SetAsString(kind >= 0 && kind < int(captions.size()) ? captions[kind].toString() : QString());
    const int bron = dataSet.FieldByName(QStringLiteral("CL_SOURCETYPE"))->AsInteger();
    const auto& bronnen = MSGraphTypes::cMSGraphLogSourceType;
    dataSet.FieldByName(QStringLiteral("Brontype"))
        ->SetAsString(bron >= 0 && bron < int(bronnen.size()) ? bronnen[bron].toString() : QString());
    dataSet.FieldByName(QStringLiteral("Callstatus"))
        ->SetAsString(
            MSGraphTypes::GetMSGraphResponseDescription(dataSet.FieldByName(QStringLiteral("CL_STATUS"))->AsInteger()));
}

QString TOffice365UserForm::DatabaseName() const
{
    const auto connection = GetConnection();
    // The name that the session reports counts only if the session uses the same connection as
    // this form. When there is no active session, when the connections differ or when asking for
    // the connection fails, the first name that the server of this form gives is used, or an empty
    // text when it gives none.
    if (TDMQumo* session = DMQumo(); session && session->SessionActive()) {
        try {
            if (session->GetConnection() == connection)
                return session->DatabaseName();
        } catch (const EQumoError&) {
            // The session module has no connection: ask this screen's.
        }
    }
    return connection->Server().GetDatabaseNames().value(0);
}

// --- Graph calls

void TOffice365UserForm::DoGraphCall(TMSGraphCalltype kind, TAutoGetDataTypes fetch)
{
    // A call made while its fetch was armed is the automatic one: it shows
    // no success message.
    const bool quiet = FAutoGetData[int(fetch)];
    // Taken down before the job runs, because handling the answer can lead back to ShowPage, which
    // would otherwise start the same fetch again. A job that throws leaves it down too, so the tab
    // does not try again by itself until OpenPersoon arms it.
    FAutoGetData[int(fetch)] = false;
    const bool entiteit = FCDSCommunicatieentiteit->Active() && !FCDSCommunicatieentiteit->IsEmpty();
    // The values travel by position and without names, so their order has to stay as it is. The
    // profile goes along with each kind of call, also with those that have nothing to do with
    // licences.
    const QVariant data = CreateJobData({
        entiteit ? IntOr(FCDSCommunicatieentiteit->FieldByName(QStringLiteral("OCE_ID")), -1) : qint64(-1),
        0,
        DatabaseName(),
        int(kind),
        int(FOfficeIDType),
        PersoonID(),
        FLELicentieProfiel->GetLookupID(),
    });
    // The Process methods read the result by one rule: status 0 with a text is a failure and the
    // text is its message, while another status with a text carries the answer. What an empty text
    // means differs per method: an internal error, nothing to show, or plain success.
    const TJobResult result = ExecuteJobWithResult(cJobGraphUserRequest, -1, data);
    if (MSGraphTypes::OfficeLicenseCalls.contains(kind))
        ProcessLicenseResult(kind, result, quiet);
    else if (MSGraphTypes::OfficeUserCalls.contains(kind))
        ProcessUserResult(kind, result, quiet);
    else if (MSGraphTypes::OfficeUserMembershipCalls.contains(kind))
        ProcessMembershipResult(kind, result, quiet);
    else if (kind == TMSGraphCalltype::mgctBlockAccount || kind == TMSGraphCalltype::mgctActivateAccount)
        ProcessBlockResult(kind, result);
    else
        ProcessGeneralResult(kind, result);
    UpdateActions();
}

// Uses the call kind as an index into the captions, the same list that names the request types in
// the log.
void TOffice365UserForm::ShowSuccess(TMSGraphCalltype kind)
{
    Qumodlg::ShowMessage(MSGraphTypes::CMSGraphCallTypes()[int(kind)].toString() + S(cMetSucces));
}

void TOffice365UserForm::ClearAccountLabels()
{
    for (QLabel* label : {FLBNickname, FLBGebruikersnaam, FLBWeergavenaam, FLBID})
        label->clear();
}

void TOffice365UserForm::ClearLicentie()
{
    FGRLicentie->setRowCount(0);
}

void TOffice365UserForm::ProcessLicenseResult(TMSGraphCalltype kind, const TJobResult& result, bool quiet)
{
    // A licence call has to bring an answer, so an empty one is reported as an internal error
    // whatever the status is. In this case and for a failure the list on screen stays as it was;
    // it is cleared below once there is an answer to put in its place.
    if (result.Text.isEmpty()) {
        Qumodlg::ShowMessage(QStringLiteral("Interne fout: Onverwacht resultaat bij het verwerken van ProcessLicenseResult"));
    } else if (result.Status == 0) {
        Qumodlg::ShowMessage(result.Text);
    } else {
        ClearLicentie();
        QJsonObject answer;
        if (ParseObject(result.Text, answer)) {
            // The licences of the account come as a list, the answer of a
            // change as the account with its plans.
            const QJsonValue plans = answer.value(kind == TMSGraphCalltype::mgctGetLicense ? QStringLiteral("value")
                                                                                           : QStringLiteral("assignedPlans"));
            TAssignedPlans assigned;
            assigned.FromJSon(plans);
            for (int i = 0; i < assigned.Count(); ++i) {
                const TAssignedPlan* plan = assigned.GetItem(i);
                // Plans with another status than enabled are left out, since the column is headed
                // as the activated parts. The comparison ignores case.
                if (plan->CapabilityStatus().toLower() != QLatin1String("enabled"))
                    continue;
                const int row = FGRLicentie->rowCount();
                FGRLicentie->insertRow(row);
                FGRLicentie->setItem(row, 0, new QTableWidgetItem(plan->Service()));
            }
            if (!quiet)
                ShowSuccess(kind);
        }
    }
    // Reads OFF_FLAGS again, whose licence bit decides whether ADeleteLicense is enabled. The
    // plans just listed survive, because OpenPersoon clears them for a different person only.
    ReopenPersoon();
}

void TOffice365UserForm::ProcessUserResult(TMSGraphCalltype kind, const TJobResult& result, bool quiet)
{
    // Unlike a licence call, an empty text is no error here: there is no user to describe, so the
    // labels are emptied without a message.
    if (result.Text.isEmpty()) {
        ClearAccountLabels();
    } else if (result.Status == 0) {
        Qumodlg::ShowMessage(result.Text);
    } else {
        // Cleared before parsing, so an answer that is no JSON object leaves empty labels and not
        // those of the previous answer. A failure with status 0 leaves the labels alone at this
        // point.
        ClearAccountLabels();
        QJsonObject user;
        if (ParseObject(result.Text, user)) {
            FLBNickname->setText(TMSGraphTypes::JStringToString(user, QStringLiteral("mailNickname")));
            FLBGebruikersnaam->setText(TMSGraphTypes::JStringToString(user, QStringLiteral("userPrincipalName")));
            FLBWeergavenaam->setText(TMSGraphTypes::JStringToString(user, QStringLiteral("displayName")));
            FLBID->setText(TMSGraphTypes::JStringToString(user, QStringLiteral("id")));
            if (!quiet)
                ShowSuccess(kind);
        }
    }
    // Brings in the new status of the account row, on which most of the enabled actions depend.
    // Labels filled above stay for the same person unless the row now says that the account does
    // not exist or was deleted.
    ReopenPersoon();
}

void TOffice365UserForm::ProcessMembershipResult(TMSGraphCalltype kind, const TJobResult& result, bool quiet)
{
    // Emptied for each outcome, a failure included, so the grid does not show groups the answer
    // does not confirm. The search text goes too, as it would hide part of the new list.
    FMembershipGroups->Clear();
    FEDZoeken->clear();
    try {
        if (!result.Text.isEmpty()) {
            if (result.Status == 0) {
                Qumodlg::ShowMessage(result.Text);
            } else {
                QJsonObject page;
                if (ParseObject(result.Text, page)) {
                    FMembershipGroups->DoAfterListGroups(page);
                    if (!quiet)
                        ShowSuccess(kind);
                }
            }
        } else if (kind == TMSGraphCalltype::mgctGetMemberOf) {
            // Asking for the groups has to bring a list, whereas another membership call may come
            // back empty; the grid is then empty until the groups are fetched again.
            Qumodlg::ShowMessage(QStringLiteral("Interne fout: Onverwacht resultaat bij het verwerken van tonen groepen"));
        }
    } catch (...) {
        // The list was already cleared, so the views have to be reset even when showing a message
        // or reading the groups throws. The exception then goes on to the caller.
        FUMDS->Refresh();
        throw;
    }
    FUMDS->Refresh();
}

void TOffice365UserForm::ProcessBlockResult(TMSGraphCalltype kind, const TJobResult& result)
{
    // An empty text counts as success, whatever the status: blocking and activating have no answer
    // to show. Failure takes both a text and status 0.
    if (!result.Text.isEmpty() && result.Status == 0)
        Qumodlg::ShowMessage(result.Text);
    else
        ShowSuccess(kind);
    // Reads the blocked bit again, so that ADisableAccount and AEnableAccount change places.
    ReopenPersoon();
}

// Follows the same rule as a block call but does not reopen the person, so the account row on
// screen stays as it was read.
void TOffice365UserForm::ProcessGeneralResult(TMSGraphCalltype kind, const TJobResult& result)
{
    if (!result.Text.isEmpty() && result.Status == 0)
        Qumodlg::ShowMessage(result.Text);
    else
        ShowSuccess(kind);
}

// --- actions

bool TOffice365UserForm::MayChange() const
{
    // One of the three rights is enough for all the changing actions; the screen makes no
    // difference between, say, deleting and editing an account.
    return CanEdit() || CanInsert() || CanDelete();
}

// Recomputes the state of each action from the open datasets and the two inputs, so it may be
// called at any time and as often as needed. With an existing account, the right to change and
// OFF_FLAGS 6, AEnableAccount and ADeleteLicense are on and ADisableAccount is off.
void TOffice365UserForm::UpdateActions()
{
    const bool exists = AccountExists();
    const bool change = MayChange();
    const bool maakGebruikers = FCheckCreateUsersFlag != 0 && (OceFlags() & FCheckCreateUsersFlag) != 0;
    const bool userID = FCDSPersoon->Active() && !FCDSPersoon->IsEmpty()
                        && !FCDSPersoon->FieldByName(QStringLiteral("AUSERID"))->IsNull();
    const int flags = OffFlags();
    // Linking an existing account is offered when there is no account row or when the creation
    // failed, so a person who has an account does not get a second one linked over it.
    const bool geenAccountRij = !FCDSOfficeID->Active() || FCDSOfficeID->IsEmpty();
    const bool creatieMislukt =
        !geenAccountRij
        && FCDSOfficeID->FieldByName(QStringLiteral("OFF_STATUSOBJECT"))->AsInteger()
               == int(TOfficeIDStatusObject::OSOCreateFailed);
    // An address of spaces alone does not count. The pointers here and in the next line are tested
    // because an edit or lookup can call this method while later pages have yet to be built.
    const bool adres = FEDKoppelMail && !FEDKoppelMail->text().trimmed().isEmpty();
    const bool profiel = FLELicentieProfiel && FLELicentieProfiel->GetLookupID() != -1;
    const QHash<QString, bool> enabled{
        {QStringLiteral("ASyncUser"), maakGebruikers && change},
        {QStringLiteral("AShowUser"), exists},
        {QStringLiteral("ADeleteUser"), exists && change},
        {QStringLiteral("AResetPassword"), exists && userID && change},
        {QStringLiteral("ADisableAccount"), exists && (flags & cFlagGeblokkeerd) == 0 && change},
        {QStringLiteral("AEnableAccount"), exists && (flags & cFlagGeblokkeerd) != 0 && change},
        {QStringLiteral("AShowGroups"), exists},
        {QStringLiteral("ASyncGroups"), exists && change},
        {QStringLiteral("AShowLicense"), exists},
        {QStringLiteral("ASyncLicense"), exists && change && profiel},
        {QStringLiteral("ADeleteLicense"), exists && (flags & cFlagLicentie) != 0 && change},
        {QStringLiteral("AShowPassword"), maakGebruikers && userID},
        {QStringLiteral("AAlternatieveGebruikeersnaam"), exists && (flags & cFlagAlternatief) == 0 && change},
        {QStringLiteral("AKoppelGebruiker"), adres && (geenAccountRij || creatieMislukt)},
        {QStringLiteral("ACopy"), exists},
    };
    for (QAction* action : std::as_const(FActions))
        action->setEnabled(enabled.value(action->objectName()));
    // The password is derived from AUSERID, so both menu items that copy it need a person with a
    // user. Copying the user name needs no more than the account, which ACopy covers for the whole
    // menu.
    if (FCopyPassword) {
        FCopyPassword->setEnabled(userID);
        FCopyBoth->setEnabled(userID);
    }
}

void TOffice365UserForm::BActionClick(const QString& buttonName)
{
    const TKnop* knop = KnopByButton(buttonName);
    if (!knop)
        return;
    // The named buttons come before the general branch for a reason: BDeleteUser has a call kind
    // of its own, and without this test the account would be deleted without the question.
    if (buttonName == QLatin1String("BDeleteUser"))
        DeleteUser();
    else if (buttonName == QLatin1String("BToonPaswoord"))
        ToonPaswoord();
    else if (buttonName == QLatin1String("BAlternatief"))
        AlternatieveGebruikersnaam();
    else if (buttonName == QLatin1String("BKoppelGebruiker"))
        KoppelGebruiker();
    else if (knop->Kind >= 0)
        DoGraphCall(static_cast<TMSGraphCalltype>(knop->Kind), knop->Fetch);
}

void TOffice365UserForm::DeleteUser()
{
    const TModalResult answer = Qumodlg::QuestionDlg(
        QStringLiteral("Verwijderen office 365 gebruiker"),
        QStringLiteral("Opgepast: bij het verwijderen van een gebruiker zullen alle documenten\n"
                       "gekoppeld aan de gebruiker ook verwijderd worden. Bent u zeker?"),
        mtWarning, {{mrYes, QStringLiteral("Ja")}, {mrNo, QStringLiteral("Neen")}});
    // Closing the dialog in another way than with the yes button leaves the account alone.
    if (answer == mrYes)
        DoGraphCall(TMSGraphCalltype::mgctDeleteUser, agUser);
}

// Computes the password from a prefix and AUSERID; the account itself is not asked, so this is the
// standard password and not one the user chose later. OCE_TYPE selects the prefix, 0 or 1 each
// having its own, and another type or a closed entity gives an empty prefix. Without a user the
// result is empty.
QString TOffice365UserForm::DefaultPassword() const
{
    if (!FCDSPersoon->Active() || FCDSPersoon->IsEmpty() || FCDSPersoon->FieldByName(QStringLiteral("AUSERID"))->IsNull())
        return {};
    QString prefix;
    if (FCDSCommunicatieentiteit->Active() && !FCDSCommunicatieentiteit->IsEmpty()) {
        switch (FCDSCommunicatieentiteit->FieldByName(QStringLiteral("OCE_TYPE"))->AsInteger()) {
        case 0:
            prefix = CommunicatieEntiteit::PaswoordPrefixLL();
            break;
        case 1:
            prefix = CommunicatieEntiteit::PaswoordPrefixPS();
            break;
        default:
            break;
        }
    }
    return TMSGraphTypes::GenerateDefaultPassword(prefix, FCDSPersoon->FieldByName(QStringLiteral("AUSERID"))->AsInteger());
}

QString TOffice365UserForm::DefaultPasswordWarned() const
{
    const QString password = DefaultPassword();
    if (password.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Deze persoon heeft geen gebruiker: er is geen standaard wachtwoord."));
    // The prefix is chosen again here to test it, so this choice has to match the switch in
    // DefaultPassword; otherwise the warning would speak of another prefix than the one in the
    // password.
    const int type = FCDSCommunicatieentiteit->FieldByName(QStringLiteral("OCE_TYPE"))->AsInteger();
    const QString prefix = type == 0 ? CommunicatieEntiteit::PaswoordPrefixLL()
                           : type == 1 ? CommunicatieEntiteit::PaswoordPrefixPS()
                                       : QString();
    // Anyone who knows the program knows the shipped prefix: say so before
    // the password is shown or copied.
    if (CommunicatieEntiteit::IsShippedPaswoordPrefix(prefix))
        Qumodlg::MessageDlg(CommunicatieEntiteit::ShippedPaswoordPrefixWarning(
                                type == 1 ? TCommunicatieEntiteitType::cetPersoneel : TCommunicatieEntiteitType::cetLeerling),
                            mtWarning, mbOK);
    return password;
}

void TOffice365UserForm::ToonPaswoord()
{
    const QString password = DefaultPasswordWarned();
    const TModalResult answer = Qumodlg::QuestionDlg(
        Caption(), Sysutils::Format(QStringLiteral("Het standaard wachtwoord = %s"), {password}), mtInformation,
        {{mrOk, QStringLiteral("OK")}, {mrYes, QStringLiteral("Kopieer naar klembord")}});
    // In this dialog the yes answer stands for the copy button; OK merely closes it.
    if (answer == mrYes)
        QGuiApplication::clipboard()->setText(password);
}

void TOffice365UserForm::CopyToClipboard(bool userName, bool password)
{
    if (!AccountExists())
        return;
    QStringList parts;
    if (userName)
        parts << FCDSOfficeID->FieldByName(QStringLiteral("OFF_USERNAME"))->AsString() + QLatin1Char('@')
                     + FCDSOfficeID->FieldByName(QStringLiteral("OFF_DOMAIN"))->AsString();
    // Raises an error when the person has no user. The clipboard is written after this line, so it
    // then keeps what it held.
    if (password)
        parts << DefaultPasswordWarned();
    // With both parts the user name comes on the first line and the password on the second; a
    // single part is copied without a line end.
    QGuiApplication::clipboard()->setText(parts.join(QStringLiteral("\r\n")));
}

void TOffice365UserForm::AlternatieveGebruikersnaam()
{
    FCDSOfficeID->Edit();
    TField* flags = FCDSOfficeID->FieldByName(QStringLiteral("OFF_FLAGS"));
    // Adds the bit and keeps the others: a blocked account with flags 2 gets 3. Nothing is stored
    // yet; the row stays in edit mode until the user saves it, and cancelling takes the bit away
    // again.
    flags->SetAsInteger(flags->AsInteger() | cFlagAlternatief);
    FPAlternatief->setVisible(true);
    FPCOffice->setCurrentWidget(FTSGebruiker);
    FEDAlternatief->setFocus();
    UpdateActions();
}

void TOffice365UserForm::KoppelGebruiker()
{
    const QString adres = FEDKoppelMail->text().trimmed();
    // The job takes one text with its parts divided by semicolons. For person 1234 of the type
    // oIDLeerling it starts with 1234;L; and is followed by the address in lower case and then
    // ;;J. Each other type gives P in the second place.
    const QString data = QString::number(PersoonID()) + QLatin1Char(';')
                         + (FOfficeIDType == TOfficeIDType::oIDLeerling ? QStringLiteral("L") : QStringLiteral("P"))
                         + QLatin1Char(';') + adres.toLower() + QStringLiteral(";;") + QStringLiteral("J");
    ExecuteJob(cJobKoppelGebruiker, -1, CreateJobData({data, true}));
    FEDKoppelMail->clear();
    // The job changes the account on the server, so the row is read again before the message. An
    // exception from the job skips all this, and the typed address then stays in the edit.
    ReopenPersoon();
    Qumodlg::ShowMessage(QStringLiteral("Koppeling uitgevoerd"));
}

void TOffice365UserForm::SearchGroups(const QString& text)
{
    // Every column is searched for the text anywhere in it, without regard
    // to case; an empty text shows every group.
    FGroepenFilter->setFilterFixedString(text);
}

// --- printing

QString TOffice365UserForm::GetReportFileName(const QString& reportName)
{
    QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Only the general name is replaced, and in any case of letters; a report with a file of its
    // own keeps it. OFF_TYPE 0 takes the first layout and 1 the second.
    if (fileName.compare(S(cReportFile), Qt::CaseInsensitive) == 0 && FCDSOfficeID->Active()
        && !FCDSOfficeID->IsEmpty()) {
        switch (FCDSOfficeID->FieldByName(QStringLiteral("OFF_TYPE"))->AsInteger()) {
        case 0:
            fileName = S(cReportFileLL);
            break;
        case 1:
            fileName = S(cReportFilePS);
            break;
        default:
            break;
        }
    }
    // The school's own layout in the report folder, else the one shipped.
    return Basescreens::ReportFileOrShipped(fileName);
}

bool TOffice365UserForm::DoBeforePrint(const QString& reportName)
{
    // Stops the print before the parameters are collected, because DoOnGetPrintParams takes the
    // OFF_ID from this row.
    if (!FCDSOfficeID->Active() || FCDSOfficeID->IsEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Deze persoon heeft geen Office 365 account om af te drukken."));
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TOffice365UserForm::DoOnGetPrintParams(QStringList& params)
{
    // The IS_ID comes from the parameter through which the entity query follows its master, so it
    // is known even when that query found no row. FindParam may give null, and the report then
    // gets an empty value.
    const TParam* instelling = FCDSCommunicatieentiteit->FindParam(QStringLiteral("IS_ID"));
    TDMQumo::SetParamLine(params, QStringLiteral("OFF_ID"), FCDSOfficeID->FieldByName(QStringLiteral("OFF_ID"))->AsString());
    TDMQumo::SetParamLine(params, QStringLiteral("userID"), FCDSPersoon->Active() && !FCDSPersoon->IsEmpty()
                                                                ? FCDSPersoon->FieldByName(QStringLiteral("AUSERID"))->AsString()
                                                                : QString());
    // The pattern is fixed, so the report gets day, month and year in this order whatever the
    // regional settings are.
    TDMQumo::SetParamLine(params, QStringLiteral("werkdatum"),
                          Adminprefs::WerkDatum().date().toString(QStringLiteral("dd/MM/yyyy")));
    TDMQumo::SetParamLine(params, QStringLiteral("IS_ID"), instelling ? instelling->AsString() : QString());
    // The owner's event may change them still.
    TQumoDBForm::DoOnGetPrintParams(params);
}

QList<TDataSet*> TOffice365UserForm::ExtraReportDataSets() const
{
    // Gives the report the person and the entity next to the account. The form goes on owning both
    // datasets; the list holds plain pointers.
    return {FCDSPersoon, FCDSCommunicatieentiteit};
}
