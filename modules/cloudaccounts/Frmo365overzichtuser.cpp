#include "Frmo365overzichtuser.h"

#include "Screenrights.h"
#include "CommunicatieEntiteit.h"
#include "Fralogboek.h"
#include "Frmoffice365user.h"
#include "MSGraphGroup.h"
#include "MSGraphTypes.h"
#include "O365utils.h"
#include "Overzichtuserregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

using O365utils::Keuze;

namespace {

using namespace Overzichtuserregels;

constexpr int cJobUserRequest = 419;
constexpr int cETFEntiteit = 0;
constexpr auto cUsersProvider = "DSPO365SelectTenantUsers";
constexpr auto cDomeinenProvider = "DSPO365SelectADDomains";
constexpr auto cReportName = "Office 365 aanmeld gegevens";
constexpr int cSchrijfrechten = 2 | 4 | 8;
constexpr int cPaginaGebruiker = 0;
constexpr int cPaginaLogboek = 3;
constexpr int cBronOfficeObject = 1;
constexpr int cCreatieUpdate = 20;

struct TKnop
{
    const char* Name;
    const char* Caption;
};

// The actions in the order the screen shows them; the call kind follows
// from the name (Overzichtuserregels::CallVoorKnop).
const std::array<TKnop, 11> cKnoppen{{
    {"BShowUser", "Gebruiker ophalen"},
    {"BSyncUser", "Maak of update gebruiker"},
    {"BDeleteUser", "Gebruiker verwijderen"},
    {"BRestPW", "Paswoord resetten"},
    {"BDisableAccount", "Account blokkeren"},
    {"BEnableAccount", "Account activeren"},
    {"BShowGroups", "Toon groepen van gebruiker"},
    {"BSyncGroups", "Plaats gebruiker in groepen"},
    {"BGetLicenties", "Toon licenties"},
    {"BToekennenLicentie", "Licentie toekennen"},
    {"BDeleteLicense", "Licentie afnemen"},
}};

bool IsIn(int call, std::initializer_list<int> calls)
{
    for (const int c : calls)
        if (c == call)
            return true;
    return false;
}

QString Succes(int call)
{
    return MSGraphTypes::CMSGraphCallTypes().at(call).toString() + S(" met succes uitgevoerd");
}

QLabel* Waarde(QWidget* parent, const char* name)
{
    auto* label = Named<QLabel>(S(name), parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TO365OverzichtUserForm::TO365OverzichtUserForm(QWidget* parent)
    : TQumoDBForm(parent), FGroepen(std::make_unique<TMSGraphGroups>())
{
    Build();
}

// Owns: the groups Graph answered (shown by the groups grid's source) and
// the domain objects of the domain filter.
TO365OverzichtUserForm::~TO365OverzichtUserForm() = default;

void TO365OverzichtUserForm::Build()
{
    SetCaption(S("Office365: Overzicht gebruikers per tenant"));
    SetTabCaption(S("Overzicht gebruikers"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TO365OverzichtAzureActiveDirectoriesForm"));
    Screenrights::NoRecordChanges(*this);

    FCDSUsers = CreateClientDataSet(S(cUsersProvider), S("CDSUsers"));
    FCDSUsers->SetIDField(S("OFF_ID"));
    FCDSUsers->SetIndexFieldNames(S("NAAM;VOORNAAM"));
    FCDSUsers->AddCalcField(S("Gebruikersnaam"), TFieldType::ftString, 201);
    FCDSUsers->AddCalcField(S("Status"), TFieldType::ftString, 25);
    FCDSUsers->AddCalcField(S("Type"), TFieldType::ftString, 20);
    FCDSUsers->AddCalcField(S("AfwijkendMailadres"), TFieldType::ftBoolean, 0);
    FCDSUsers->AddCalcField(S("AccountGeblokkeerd"), TFieldType::ftBoolean, 0);
    FCDSUsers->AddCalcField(S("Licentie"), TFieldType::ftBoolean, 0);
    FCDSUsers->OnCalcFields = [](TDataSet& dataSet) {
        const QString naam = dataSet.FieldByName(S("EU_USERNAME"))->AsString();
        dataSet.FieldByName(S("Gebruikersnaam"))
            ->SetAsString(naam.isEmpty() ? QString()
                                         : naam + QLatin1Char('@') + dataSet.FieldByName(S("EU_DOMAIN"))->AsString());
        dataSet.FieldByName(S("Status"))
            ->SetAsString(O365utils::StatusTekst(dataSet.FieldByName(S("OFF_STATUSOBJECT"))->AsInteger()));
        const int type = dataSet.FieldByName(S("OFF_TYPE"))->AsInteger();
        dataSet.FieldByName(S("Type"))
            ->SetAsString(type >= 0 && type < int(MSGraphTypes::cOfficeIDType.size())
                              ? MSGraphTypes::cOfficeIDType[type].toString()
                              : QString());
        const int flags = dataSet.FieldByName(S("OFF_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("AfwijkendMailadres"))->SetValue((flags & 1) != 0);
        dataSet.FieldByName(S("AccountGeblokkeerd"))->SetValue((flags & 2) != 0);
        dataSet.FieldByName(S("Licentie"))->SetValue((flags & 4) != 0);
    };
    FCDSUsers->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const int status = FCBStatus->currentIndex() - 1;
        const int type = FCBType->currentIndex() - 1;
        const int domein = FCBDomein->currentIndex() - 1;
        accept = accept && (status < 0 || dataSet.FieldByName(S("OFF_STATUSOBJECT"))->AsInteger() == status)
                 && (type < 0 || dataSet.FieldByName(S("OFF_TYPE"))->AsInteger() == type)
                 && (domein < 0 || domein >= int(FDomeinen.size())
                     || dataSet.FieldByName(S("ES_ID"))->AsInteger() == FDomeinen.at(domein)->DomainID());
    };
    FCDSUsers->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"NAAM", "Naam"},
                                {"VOORNAAM", "Voornaam"},
                                {"Gebruikersnaam", "Gebruikersnaam"},
                                {"Status", "Status"},
                                {"Type", "Type"},
                                {"AfwijkendMailadres", "Afwijkend mailadres"},
                                {"AccountGeblokkeerd", "Account geblokkeerd"},
                                {"Licentie", "Licentie"}});
        dataSet.SetDisplayLabels({{"OFF_ID", "Office ID"}, {"OFF_USERNAME", "Alternatieve gebruikersnaam:"}});
        // The domains are read each time the accounts are.
        VulDomeinen();
    };
    FCDSUsers->BeforePost = [](TDataSet& dataSet) {
        if (!GeldigeAlternatieveNaam(dataSet.FieldByName(S("OFF_USERNAME"))->AsString(),
                                     dataSet.FieldByName(S("OFF_DOMAIN"))->AsString()))
            Qumoutils::RaiseClientError(S("Geen geldig E-mail adres"));
    };
    // The server has the change once the post is done: the tenant follows,
    // after the post has returned (the call reopens the list).
    FCDSUsers->AfterPost = [this](TDataSet&) {
        FAlternatief->setVisible((FCDSUsers->FieldByName(S("OFF_FLAGS"))->AsInteger() & 1) != 0);
        QMetaObject::invokeMethod(
            this, [this] { RunUserAction([this] { UserCall(cCreatieUpdate); }); }, Qt::QueuedConnection);
    };
    FCDSUsers->AfterCancel = [this](TDataSet&) {
        FAlternatief->setVisible((FCDSUsers->FieldByName(S("OFF_FLAGS"))->AsInteger() & 1) != 0);
    };
    FDSUsers = CreateDataSource(FCDSUsers);
    FDSUsers->OnDataChange = [this](TDataSource&, TField* field) {
        if (field || FVernieuwen)
            return;
        // Another account: what was shown belongs to the previous one.
        WisPaginas();
        const bool alternatief = FCDSUsers->Active() && !FCDSUsers->IsEmpty()
                                 && (FCDSUsers->FieldByName(S("OFF_FLAGS"))->AsInteger() & 1) != 0;
        if (FAlternatief)
            FAlternatief->setVisible(alternatief);
        PaginaChange();
    };
    FDSUsers->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    SetMainDataSource(FDSUsers);

    FCDSDomeinen = CreateClientDataSet(S(cDomeinenProvider), S("CDSDomeinen"));
    FCDSDomeinen->SetReadOnly(true);
    FCDSDomeinen->SetIndexFieldNames(S("ES_DOMAIN"));

    // The login sheet of the current account.
    SetShippedReportFolder(S(":/cloudaccounts/reports"));
    AddReportDef(S(cReportName), S("O365LLUserFicheBeh.arf"), true);
    OnGetReportFileName = [this](TQumoForm&, QString& fileName) {
        if (fileName.endsWith(S("UserFicheBeh.arf"), Qt::CaseInsensitive) && FCDSUsers->Active() && !FCDSUsers->IsEmpty())
            fileName = WithShippedReport(FCDSUsers->FieldByName(S("OFF_TYPE"))->AsInteger() == 1
                                             ? S("O365PSUserFicheBeh.arf")
                                             : S("O365LLUserFicheBeh.arf"));
    };
    OnBeforePrint = [this](TQumoForm&, const QString&) {
        if (!FCDSUsers->Active() || FCDSUsers->IsEmpty())
            return false;
        const QString prefix = FCDSUsers->FieldByName(S("OCE_TYPE"))->AsInteger() == 1
                                   ? CommunicatieEntiteit::PaswoordPrefixPS()
                                   : CommunicatieEntiteit::PaswoordPrefixLL();
        if (CommunicatieEntiteit::IsShippedPaswoordPrefix(prefix))
            Qumodlg::MessageDlg(CommunicatieEntiteit::ShippedPaswoordPrefixWarning(
                                    FCDSUsers->FieldByName(S("OCE_TYPE"))->AsInteger() == 1
                                        ? TCommunicatieEntiteitType::cetPersoneel
                                        : TCommunicatieEntiteitType::cetLeerling),
                                mtWarning, mbOK);
        return true;
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        if (!FCDSUsers->Active() || FCDSUsers->IsEmpty())
            return;
        params << S("OFF_ID=%1").arg(FCDSUsers->FieldByName(S("OFF_ID"))->AsLargeInt())
               << S("userID=%1").arg(FCDSUsers->FieldByName(S("USERID"))->AsInteger())
               << S("Gebruikersnaam=%1").arg(FCDSUsers->FieldByName(S("OFF_USERNAME"))->AsString() + QLatin1Char('@')
                                            + FCDSUsers->FieldByName(S("OFF_DOMAIN"))->AsString())
               << S("Paswoord=%1").arg(StandaardPaswoord());
    };

    // The filter of the list.
    auto* filter = new QGroupBox(S("Filter gebruikers"), this);
    FCBStatus = Keuze(filter, "CBStatus");
    for (const QStringView status : MSGraphTypes::cOfficeIDStatusObject)
        FCBStatus->addItem(status.toString());
    FCBType = Keuze(filter, "CBType");
    FCBType->addItem(MSGraphTypes::cOfficeIDType[0].toString());
    FCBType->addItem(MSGraphTypes::cOfficeIDType[1].toString());
    FCBDomein = Keuze(filter, "CBDomein");
    for (QComboBox* box : {FCBStatus, FCBType, FCBDomein})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { Filteren(); }); });
    auto* filterLayout = new QHBoxLayout(filter);
    filterLayout->addWidget(new QLabel(S("Status:"), filter));
    filterLayout->addWidget(FCBStatus);
    filterLayout->addWidget(new QLabel(S("Type:"), filter));
    filterLayout->addWidget(FCBType);
    filterLayout->addWidget(new QLabel(S("Domein"), filter));
    filterLayout->addWidget(FCBDomein, 1);

    auto* grid = Named<TQumoDBgrid>(S("GRUsers"), this);
    grid->SetDataSource(FDSUsers);
    grid->SetReadOnly(true);

    auto* acties = new QVBoxLayout;
    for (const TKnop& knop : cKnoppen) {
        auto* button = Named<QPushButton>(S(knop.Name), S(knop.Caption), this);
        const int call = CallVoorKnop(button->objectName());
        connect(button, &QPushButton::clicked, this, Guarded([this, call, button] {
                    if (!button->isEnabled())
                        return;
                    if (call == 22
                        && Qumodlg::QuestionDlg(S("Verwijderen office 365 gebruiker"),
                                                S("Opgepast: bij het verwijderen van een gebruiker zullen alle documenten\n"
                                                  "gekoppeld aan de gebruiker ook verwijderd worden. Bent u zeker?"),
                                                mtWarning, {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
                               != mrYes)
                        return;
                    UserCall(call);
                }));
        FKnoppen << button;
        acties->addWidget(button);
    }
    FBAlternatief = Named<QPushButton>(S("BAlternatieveNaam"), S("Alternatieve gebruikersnaam"), this);
    connect(FBAlternatief, &QPushButton::clicked, this, Guarded([this] { AlternatieveNaam(); }));
    FBPaswoord = Named<QPushButton>(S("BToonPaswoord"), S("Toon standaard wachtwoord"), this);
    connect(FBPaswoord, &QPushButton::clicked, this, Guarded([this] { ToonStandaardPaswoord(); }));
    FBKopieer = Named<QToolButton>(S("BKopieer"), this);
    FBKopieer->setText(S("Kopieer"));
    FBKopieer->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(FBKopieer);
    const std::array<const char*, 3> kopie{"gebruikersnaam", "standaard paswoord", "gebruikersnaam en paswoord"};
    for (int i = 0; i < int(kopie.size()); ++i) {
        QAction* action = menu->addAction(S(kopie[i]));
        action->setObjectName(S("AKopieer%1").arg(i));
        connect(action, &QAction::triggered, this, Guarded([this, i] { Kopieer(i); }));
    }
    FBKopieer->setMenu(menu);
    acties->addWidget(FBAlternatief);
    acties->addWidget(FBPaswoord);
    acties->addWidget(FBKopieer);
    acties->addStretch(1);

    FPages = Named<QTabWidget>(S("PCUser"), this);
    auto* gebruiker = new QWidget(FPages);
    auto* form = new QFormLayout(gebruiker);
    FLNickname = Waarde(gebruiker, "LNickname");
    FLPrincipal = Waarde(gebruiker, "LPrincipalName");
    FLWeergavenaam = Waarde(gebruiker, "LWeergavenaam");
    FLID = Waarde(gebruiker, "LID");
    form->addRow(S("Nickname:"), FLNickname);
    form->addRow(S("Gebruikersnaam:"), FLPrincipal);
    form->addRow(S("Weergavenaam:"), FLWeergavenaam);
    form->addRow(S("ID:"), FLID);
    FAlternatief = Named<QWidget>(S("PAlternatief"), gebruiker);
    FEDAlternatief = Named<TQumoDBEdit>(S("EDAlternatieveNaam"), FAlternatief);
    FEDAlternatief->Bind(FDSUsers, S("OFF_USERNAME"));
    FLAlternatiefDomein = Waarde(FAlternatief, "LAlternatiefDomein");
    auto* alternatief = new QHBoxLayout(FAlternatief);
    alternatief->setContentsMargins(0, 0, 0, 0);
    alternatief->addWidget(new QLabel(S("Alternatieve gebruikersnaam:"), FAlternatief));
    alternatief->addWidget(FEDAlternatief, 1);
    alternatief->addWidget(FLAlternatiefDomein);
    form->addRow(FAlternatief);
    FAlternatief->setVisible(false);
    FCBGeblokkeerd = Named<QCheckBox>(S("CBGeblokkeerd"), S("Account geblokkeerd"), gebruiker);
    FCBGeblokkeerd->setEnabled(false);
    form->addRow(FCBGeblokkeerd);
    FPages->addTab(gebruiker, S("Gebruiker"));

    auto* groepen = Named<QTableView>(S("GRGroepen"), FPages);
    FGroepenBron = new TUserMemberShipDataSource(FGroepen.get(), groepen);
    groepen->setModel(FGroepenBron);
    groepen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    groepen->horizontalHeader()->setStretchLastSection(true);
    FPages->addTab(groepen, S("Groepen"));

    FGRLicenties = Named<QTableWidget>(S("GRLicenties"), 0, 1, FPages);
    // Not a dataset: the enabled plans of the licence Graph answered.
    FGRLicenties->setHorizontalHeaderLabels({S("Geactiveerde onderdelen")});
    FGRLicenties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGRLicenties->horizontalHeader()->setStretchLastSection(true);
    FPages->addTab(FGRLicenties, S("Licentie"));

    FLogboek = new TO365LogboekFrame(*this, FPages);
    FPages->addTab(FLogboek, S("Logboek"));
    connect(FPages, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { PaginaChange(); }); });

    auto* midden = new QHBoxLayout;
    midden->addWidget(grid, 1);
    midden->addLayout(acties);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter);
    layout->addLayout(midden, 2);
    layout->addWidget(FPages, 1);
    resize(1000, 700);
    UpdateButtons();
}

void TO365OverzichtUserForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* bron = master ? FindDataSourceWithField(master, S("AAD_ID")) : nullptr;
    if (!bron)
        Qumoutils::RaiseClientError(S("Veld AAD_ID niet gveonden"));
    // The tenant list is a choice here, never edited.
    if (auto* tenants = dynamic_cast<TQumoClientDataSet*>(bron->DataSet()))
        tenants->SetReadOnly(true);
    FCDSUsers->SetMasterdataSource(bron, S("AAD_ID"));
    FCDSUsers->Open();
    UpdateButtons();
}

bool TO365OverzichtUserForm::AllowsPrint() const
{
    return FCDSUsers->Active() && !FCDSUsers->IsEmpty();
}

void TO365OverzichtUserForm::VulDomeinen()
{
    const QString gekozen = FCBDomein->currentText();
    const QSignalBlocker blocker(FCBDomein);
    while (FCBDomein->count() > 1)
        FCBDomein->removeItem(1);
    FDomeinen.clear();
    TDataSource* master = FCDSUsers->MasterSource();
    const QVariant tenant = master && master->DataSet() && master->DataSet()->Active()
                                ? master->DataSet()->FieldByName(S("AAD_ID"))->Value()
                                : QVariant(-1);
    FCDSDomeinen->Close();
    FCDSDomeinen->ParamByName(S("AAD_ID"))->SetValue(tenant);
    FCDSDomeinen->Open();
    for (FCDSDomeinen->First(); !FCDSDomeinen->Eof(); FCDSDomeinen->Next()) {
        FDomeinen.push_back(std::make_unique<TDomainFilterObject>(FCDSDomeinen->FieldByName(S("ES_ID"))->AsInteger()));
        FCBDomein->addItem(FCDSDomeinen->FieldByName(S("ES_DOMAIN"))->AsString());
    }
    FCBDomein->setCurrentIndex(qMax(0, FCBDomein->findText(gekozen)));
}

void TO365OverzichtUserForm::Filteren()
{
    const bool aan = FCBStatus->currentIndex() > 0 || FCBType->currentIndex() > 0 || FCBDomein->currentIndex() > 0;
    if (FCDSUsers->Filtered() != aan)
        FCDSUsers->SetFiltered(aan);
    else if (aan)
        FCDSUsers->RefreshFilter();
    UpdateButtons();
}

void TO365OverzichtUserForm::UpdateButtons()
{
    if (!FBKopieer)
        return;
    TAccountStand stand;
    stand.Account = FCDSUsers->Active() && !FCDSUsers->IsEmpty();
    if (stand.Account) {
        stand.Status = FCDSUsers->FieldByName(S("OFF_STATUSOBJECT"))->AsInteger();
        stand.Flags = FCDSUsers->FieldByName(S("OFF_FLAGS"))->AsInteger();
        stand.UserID = !FCDSUsers->FieldByName(S("USERID"))->IsNull();
        stand.EntiteitType = FCDSUsers->FieldByName(S("OCE_TYPE"))->AsInteger();
        stand.EntiteitFlags = FCDSUsers->FieldByName(S("OCE_FLAGS"))->AsInteger();
    }
    stand.Rechten = (RightsMask() & cSchrijfrechten) != 0;
    const TActies a = Acties(stand);
    const std::array<bool, 11> aan{a.Ophalen,     a.Maak,          a.Verwijder,       a.PaswoordReset,
                                   a.Blokkeer,    a.Activeer,      a.ToonGroepen,     a.PlaatsInGroepen,
                                   a.ToonLicenties, a.KenLicentieToe, a.NeemLicentieAf};
    const bool bewerkt = FCDSUsers->Active() && FCDSUsers->State() != dsBrowse;
    for (int i = 0; i < FKnoppen.size(); ++i)
        FKnoppen.at(i)->setEnabled(aan[size_t(i)] && !bewerkt);
    FBAlternatief->setEnabled(a.AlternatieveNaam && !bewerkt);
    FBPaswoord->setEnabled(a.StandaardPaswoord);
    FBKopieer->setEnabled(a.Kopieer);
    FCBGeblokkeerd->setChecked(stand.Account && (stand.Flags & 2) != 0);
    FLAlternatiefDomein->setText(stand.Account ? S("@") + FCDSUsers->FieldByName(S("ES_DOMAIN"))->AsString() : QString());
}

void TO365OverzichtUserForm::WisPaginas()
{
    if (!FGRLicenties)
        return;
    VulLicenties({});
    for (QLabel* label : {FLNickname, FLPrincipal, FLWeergavenaam, FLID})
        label->clear();
    FGroepen->Clear();
    FGroepenBron->Refresh();
}

void TO365OverzichtUserForm::PaginaChange()
{
    const bool account = FCDSUsers->Active() && !FCDSUsers->IsEmpty();
    if (FPages && FPages->currentIndex() == cPaginaLogboek && account)
        FLogboek->Show(FCDSUsers->FieldByName(S("OFF_ID"))->AsLargeInt(), cBronOfficeObject,
                       O365utils::DatabaseName(*this));
    else if (FLogboek)
        FLogboek->Hide();
    UpdateButtons();
}

void TO365OverzichtUserForm::ToonGebruiker(const QJsonObject& user)
{
    FLNickname->setText(TMSGraphTypes::JStringToString(user, S("mailNickname")));
    FLPrincipal->setText(TMSGraphTypes::JStringToString(user, S("userPrincipalName")));
    FLWeergavenaam->setText(TMSGraphTypes::JStringToString(user, S("displayName")));
    FLID->setText(TMSGraphTypes::JStringToString(user, S("id")));
}

void TO365OverzichtUserForm::VulLicenties(const QStringList& plannen)
{
    FGRLicenties->setRowCount(int(plannen.size()));
    for (int i = 0; i < plannen.size(); ++i)
        FGRLicenties->setItem(i, 0, new QTableWidgetItem(plannen.at(i)));
}

QStringList TO365OverzichtUserForm::Licenties() const
{
    QStringList result;
    for (int i = 0; i < FGRLicenties->rowCount(); ++i)
        result << (FGRLicenties->item(i, 0) ? FGRLicenties->item(i, 0)->text() : QString());
    return result;
}

void TO365OverzichtUserForm::Refresh()
{
    const QVariant id = FCDSUsers->Active() && !FCDSUsers->IsEmpty() ? FCDSUsers->FieldByName(S("OFF_ID"))->Value()
                                                                      : QVariant();
    // Back on the same row: what the pages show stays.
    FVernieuwen = true;
    try {
        FCDSUsers->Close();
        FCDSUsers->Open();
        if (id.isValid())
            FCDSUsers->Locate(S("OFF_ID"), id);
    } catch (...) {
        FVernieuwen = false;
        throw;
    }
    FVernieuwen = false;
    UpdateButtons();
}

void TO365OverzichtUserForm::UserCall(int call)
{
    if (!FCDSUsers->Active() || FCDSUsers->IsEmpty())
        return;
    const TJobResult result = ExecuteJobWithResult(
        cJobUserRequest, -1,
        CreateJobData({FCDSUsers->FieldByName(S("OFF_OFFICECOMMENTITEIT_FK"))->Value(), cETFEntiteit,
                       O365utils::DatabaseName(*this), call, FCDSUsers->FieldByName(S("OFF_TYPE"))->AsInteger(),
                       FCDSUsers->FieldByName(S("OFF_SOURCE_FK"))->Value()}));
    const bool bericht = !result.Text.isEmpty() && result.Status == 0;
    const bool json = !result.Text.isEmpty() && result.Status == 1;
    // Graph answers in UTF-8: accented names stay intact.
    const QJsonObject answer = json ? QJsonDocument::fromJson(result.Text.toUtf8()).object() : QJsonObject();
    if (IsIn(call, {25, 26, 27})) {
        if (bericht) {
            Qumodlg::QumoMessage(result.Text);
        } else if (json) {
            VulLicenties(IngeschakeldePlannen(answer.value(call == 27 ? S("value") : S("assignedPlans"))));
            Qumodlg::QumoMessage(Succes(call));
        } else {
            Qumodlg::QumoError(S("Interne fout: Onverwacht resultaat bij het verwerken van ProcessLicenseResult"));
        }
        Refresh();
    } else if (IsIn(call, {20, 21, 22, 23})) {
        if (bericht) {
            Qumodlg::QumoMessage(result.Text);
        } else if (json) {
            ToonGebruiker(answer);
            Qumodlg::QumoMessage(Succes(call));
        } else {
            ToonGebruiker(QJsonObject());
        }
        Refresh();
    } else if (IsIn(call, {31, 32})) {
        FGroepen->Clear();
        if (bericht) {
            Qumodlg::QumoMessage(result.Text);
        } else if (json) {
            FGroepen->DoAfterListGroups(answer);
            Qumodlg::QumoMessage(Succes(call));
        } else if (call == 31) {
            Qumodlg::QumoError(S("Interne fout: Onverwacht resultaat bij het verwerken van tonen groepen"));
        }
        FGroepenBron->Refresh();
    } else {
        if (bericht)
            Qumodlg::QumoMessage(result.Text);
        else
            Qumodlg::QumoMessage(Succes(call));
        if (call == 28 || call == 29)
            Refresh();
    }
}

QString TO365OverzichtUserForm::StandaardPaswoord() const
{
    if (!FCDSUsers->Active() || FCDSUsers->IsEmpty() || FCDSUsers->FieldByName(S("USERID"))->IsNull())
        return QString();
    const bool personeel = FCDSUsers->FieldByName(S("OCE_TYPE"))->AsInteger() == 1;
    return TMSGraphTypes::GenerateDefaultPassword(
        personeel ? CommunicatieEntiteit::PaswoordPrefixPS() : CommunicatieEntiteit::PaswoordPrefixLL(),
        FCDSUsers->FieldByName(S("USERID"))->AsInteger());
}

QString TO365OverzichtUserForm::Gebruikersnaam() const
{
    return FCDSUsers->FieldByName(S("OFF_USERNAME"))->AsString() + QLatin1Char('@')
           + FCDSUsers->FieldByName(S("OFF_DOMAIN"))->AsString();
}

void TO365OverzichtUserForm::ToonStandaardPaswoord()
{
    const QString paswoord = StandaardPaswoord();
    if (paswoord.isEmpty())
        return;
    // Anyone who knows the program knows the shipped prefix: say so first.
    const bool personeel = FCDSUsers->FieldByName(S("OCE_TYPE"))->AsInteger() == 1;
    if (CommunicatieEntiteit::IsShippedPaswoordPrefix(personeel ? CommunicatieEntiteit::PaswoordPrefixPS()
                                                                : CommunicatieEntiteit::PaswoordPrefixLL()))
        Qumodlg::MessageDlg(CommunicatieEntiteit::ShippedPaswoordPrefixWarning(
                                personeel ? TCommunicatieEntiteitType::cetPersoneel : TCommunicatieEntiteitType::cetLeerling),
                            mtWarning, mbOK);
    if (Qumodlg::QuestionDlg(S("Standaard wachtwoord"), S("Het standaard wachtwoord = %1").arg(paswoord), mtInformation,
                             {{mrOk, S("OK")}, {mrYes, S("Kopieer naar klembord")}})
        == mrYes)
        QApplication::clipboard()->setText(paswoord);
}

void TO365OverzichtUserForm::Kopieer(int wat)
{
    if (!FCDSUsers->Active() || FCDSUsers->IsEmpty())
        return;
    if (wat == 0) {
        QApplication::clipboard()->setText(Gebruikersnaam());
        return;
    }
    const QString paswoord = StandaardPaswoord();
    const bool personeel = FCDSUsers->FieldByName(S("OCE_TYPE"))->AsInteger() == 1;
    if (CommunicatieEntiteit::IsShippedPaswoordPrefix(personeel ? CommunicatieEntiteit::PaswoordPrefixPS()
                                                                : CommunicatieEntiteit::PaswoordPrefixLL()))
        Qumodlg::MessageDlg(CommunicatieEntiteit::ShippedPaswoordPrefixWarning(
                                personeel ? TCommunicatieEntiteitType::cetPersoneel : TCommunicatieEntiteitType::cetLeerling),
                            mtWarning, mbOK);
    QApplication::clipboard()->setText(wat == 1 ? paswoord : Gebruikersnaam() + QLatin1Char('\n') + paswoord);
}

void TO365OverzichtUserForm::AlternatieveNaam()
{
    if (!FBAlternatief->isEnabled())
        return;
    FCDSUsers->Edit();
    FCDSUsers->FieldByName(S("OFF_FLAGS"))->SetAsInteger(FCDSUsers->FieldByName(S("OFF_FLAGS"))->AsInteger() | 1);
    FAlternatief->setVisible(true);
    FPages->setCurrentIndex(cPaginaGebruiker);
    FEDAlternatief->setFocus();
}
