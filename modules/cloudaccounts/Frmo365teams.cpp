#include "Frmo365teams.h"

#include "Adminprefs.h"
#include "Fralogboek.h"
#include "Frmazureactivedirectories.h"
#include "Frmo365coe.h"
#include "Graph.Aaduserconversationmember.h"
#include "Graph.Team.h"
#include "MSGraphEducationClass.h"
#include "MSGraphTypes.h"
#include "MSGraphUser.h"
#include "O365groupmemberdatasource.h"
#include "O365utils.h"
#include "Teamregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int cJobTeamRequest = 465;
constexpr int cJobUpdateGroupMembers = 464;
// The first value of job 465 is an institution whose pupil entity is meant.
constexpr int cETFInstellingLLentiteit = 1;
constexpr int cOIDGroep = 2;
constexpr int cCreatieTeam = 70;
constexpr int cVerwijderTeam = 72;
constexpr int cRaadplegenTeam = 73;
constexpr int cLeerkrachtenOphalen = 79;
constexpr int cLeerlingenOphalen = 81;
constexpr int cSyncLeerkrachten = 83;
constexpr int cSyncLeerlingen = 84;
constexpr int cArchiveren = 85;
constexpr int cDearchiveren = 86;
constexpr int cGroeptypeTeam = 23;
constexpr int cDetailIndividu = 5;
constexpr int cAdd = 0;
constexpr int cDelete = 1;
constexpr int cPaginaTeam = 0;
constexpr int cPaginaLeerkrachten = 1;
constexpr int cPaginaLeerlingen = 2;
constexpr int cPaginaQumoLeden = 3;
constexpr int cPaginaLogboek = 4;
constexpr int cSubHuidigeLeden = 0;
// The log of an Office object (cMSGraphLogSourceType).
constexpr int cBronOfficeObject = 1;
constexpr int cSchrijfrechten = 2 | 4 | 8;
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cIngVakProvider = "DSPSelectIngVak";

constexpr TO365TeamsPerTenantForm::TVariant cTenant{"DSPO365TeamsPerTenant", "Office365: Teams per tenant",
                                                    "Teams per tenant", "TO365OverzichtAzureActiveDirectoriesForm",
                                                    false};
constexpr TO365TeamsPerTenantForm::TVariant cInstelling{
    "DSPO365TeamsPerInstelling", "Office365: Teams per instelling", "Teams per instelling",
    "TO365InstellingenEntiteitenForm", true};

QLabel* Buddy(const char* caption, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(S(caption), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The members of a team Graph answered for one page (teachers or pupils):
// Graph users of an education class, or the team's conversation members.
class TTeamLedenLijst
{
public:
    TMSGraphUsers Users;
    TCollectionOf<TaadUserConversationMember> Members;
    TGroupMembersDataSource* Bron = nullptr;
    QSortFilterProxyModel* Filter = nullptr;
    QLineEdit* Zoek = nullptr;
    QLabel* Aantal = nullptr;

    int Count() const { return Bron && Bron->NewTeamApi() ? Members.Count() : Users.Count(); }
    int Zichtbaar() const { return Filter ? Filter->rowCount() : 0; }
    void UpdateAantal() const
    {
        if (Aantal)
            Aantal->setText(QString(S("%1: %2 van %3")).arg(S("Aantal leden")).arg(Zichtbaar()).arg(Count()));
    }
    void Wis()
    {
        Users.Clear();
        Members.Clear();
        if (Bron)
            Bron->Refresh();
        if (Zoek)
            Zoek->clear();
        UpdateAantal();
    }
};

// ---------------------------------------------------------------- TO365TeamsPerTenantForm

TO365TeamsPerTenantForm::TO365TeamsPerTenantForm(QWidget* parent) : TO365TeamsPerTenantForm(cTenant, parent) {}

TO365TeamsPerTenantForm::TO365TeamsPerTenantForm(const TVariant& variant, QWidget* parent)
    : TQumoDBForm(parent),
      FVariant(variant),
      FLeerkrachten(std::make_unique<TTeamLedenLijst>()),
      FLeerlingen(std::make_unique<TTeamLedenLijst>()),
      FMasterWatch(std::make_unique<TDataSourceWatch>())
{
    Build();
}

// Owns: the member lists Graph answered, which the members grids' sources
// show (the sources are children and go after the lists)
TO365TeamsPerTenantForm::~TO365TeamsPerTenantForm()
{
    // The grids' sources show the lists: they let go first.
    for (TTeamLedenLijst* lijst : {FLeerkrachten.get(), FLeerlingen.get()})
        if (lijst->Bron) {
            lijst->Bron->SetUsers(nullptr);
            lijst->Bron->SetTeamMembers(nullptr);
        }
}

TO365TeamsPerInstellingForm::TO365TeamsPerInstellingForm(QWidget* parent) : TO365TeamsPerTenantForm(cInstelling, parent)
{
}

bool TO365TeamsPerTenantForm::CanInsertTeam() const
{
    return false;
}

bool TO365TeamsPerInstellingForm::CanInsertTeam() const
{
    return true;
}

int TO365TeamsPerTenantForm::GetISID() const
{
    return -1;
}

int TO365TeamsPerInstellingForm::GetISID() const
{
    TDataSource* master = MasterBron();
    if (!master || !master->DataSet() || !master->DataSet()->Active() || master->DataSet()->IsEmpty())
        return -1;
    const TField* field = master->DataSet()->FindField(S("IS_ID"));
    return field && !field->IsNull() ? field->AsInteger() : -1;
}

QString TO365TeamsPerTenantForm::BrowserField() const
{
    return S("AAD_NAAM");
}

QString TO365TeamsPerInstellingForm::BrowserField() const
{
    return S("IS_NAAMGEBRUIKER");
}

void TO365TeamsPerTenantForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    auto* form = dynamic_cast<TO365OverzichtAzureActiveDirectoriesForm*>(GetMasterBrowserForm());
    if (!form)
        Qumoutils::RaiseClientError(S("Interne fout: Masterbrowserform moet Overzicht active directories form zijn"));
    form->SetAppTypeSV(1);
    KoppelMaster(master, S("AAD_ID"));
}

void TO365TeamsPerInstellingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    auto* form = dynamic_cast<TO365InstellingenEntiteitenForm*>(GetMasterBrowserForm());
    if (!form)
        Qumoutils::RaiseClientError(S("Interne fout: Masterbrowserform moet Overzicht instelling entiteiten form zijn"));
    form->SetAppType(1);
    KoppelMaster(master, S("IS_ID"));
}

void TO365TeamsPerTenantForm::KoppelMaster(TDataSource* master, const QString& field)
{
    TDataSource* bron = FindDataSourceWithField(master, field);
    if (!bron || !bron->DataSet())
        Qumoutils::RaiseClientError(S("Interne fout: masterbrowserveld niet gevonden"));
    if (!bron->DataSet()->FindField(S("AAD_ID")))
        Qumoutils::RaiseClientError(S("Interne fout: Veld AAD_ID niet gevonden"));
    if (!bron->DataSet()->FindField(BrowserField()))
        Qumoutils::RaiseClientError(S("Veld %s niet gevonden"), {BrowserField()});
    FMaster = bron;
    FMasterField = field;
    FVorigeMaster = QVariant();
    FMasterWatch->OnEvent = [this](TDataEvent event, TField*) {
        if (event == deDataSetScroll || event == deDataSetChange || event == deRecordChange)
            RunUserAction([this] { MasterEvent(); });
    };
    FMasterWatch->OnSourceGone = [this] { FMaster = nullptr; };
    FMasterWatch->SetSource(bron);
    MasterEvent();
}

qint64 TO365TeamsPerTenantForm::MasterAADID() const
{
    if (!FMaster || !FMaster->DataSet() || !FMaster->DataSet()->Active() || FMaster->DataSet()->IsEmpty())
        return -1;
    const TField* field = FMaster->DataSet()->FindField(S("AAD_ID"));
    return field && !field->IsNull() ? field->AsLargeInt() : -1;
}

// The master moved: another tenant or institution shows its own teams, and
// the selection lists of the previous one go.
void TO365TeamsPerTenantForm::MasterEvent()
{
    if (!FMaster || !FMaster->DataSet())
        return;
    TDataSet* master = FMaster->DataSet();
    const QVariant huidig =
        master->Active() && !master->IsEmpty() ? master->FieldByName(FMasterField)->Value() : QVariant();
    FLBMaster->setText(master->Active() && !master->IsEmpty() ? master->FieldByName(BrowserField())->AsString()
                                                              : QString());
    if (huidig == FVorigeMaster && FCDSTeams->Active())
        return;
    FVorigeMaster = huidig;
    SluitSelecties();
    OpenTeams();
}

void TO365TeamsPerTenantForm::Build()
{
    SetCaption(S(FVariant.Caption));
    SetTabCaption(S(FVariant.TabCaption));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S(FVariant.DefaultMaster));
    OnCanInsert = [this](TQumoDBForm&) { return CanInsertTeam() && GekozenSchooljaar() >= 0; };
    OnCanDelete = [](TQumoDBForm&) { return false; };

    FCDSSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    FCDSSJTeam = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSJTeam"));
    FCDSSJTeam->SetReadOnly(true);
    FCDSIngVak = CreateClientDataSet(S(cIngVakProvider), S("CDSIngVak"));
    FCDSIngVak->SetReadOnly(true);

    FCDSTeams = CreateClientDataSet(S(FVariant.Provider), S("CDSTeams"));
    FCDSTeams->SetIDField(S("OGR_ID"));
    FCDSTeams->SetIndexFieldNames(S("OGR_OMSCHRIJVING"));
    FCDSTeams->AddCalcField(S("StatusObject"), TFieldType::ftString, 25);
    FCDSTeams->AddCalcField(S("OGR_ARCHIEVED"), TFieldType::ftBoolean);
    FCDSTeams->AddCalcField(S("OGR_TEAM"), TFieldType::ftBoolean);
    FCDSTeams->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("StatusObject"))
            ->SetAsString(O365utils::StatusTekst(dataSet.FieldByName(S("OFF_STATUSOBJECT"))->AsInteger()));
        const int flags = dataSet.FieldByName(S("OGR_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("OGR_ARCHIEVED"))->SetValue(Teamregels::Gearchiveerd(flags));
        dataSet.FieldByName(S("OGR_TEAM"))->SetValue(Teamregels::NieuweTeamInterface(flags));
    };
    FCDSTeams->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const int status = FCBStatus->currentIndex() - 1;
        accept = accept && (status < 0 || dataSet.FieldByName(S("OFF_STATUSOBJECT"))->AsInteger() == status);
    };
    FCDSTeams->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"OGR_OMSCHRIJVING", "Omschrijving"},
                                {"StatusObject", "Status"},
                                {"SJ_CODE", "Schooljaar"},
                                {"IV_CODE", "Vakcode"},
                                {"IV_NAAMGEBRUIKER", "Ingericht vak"},
                                {"OGR_ARCHIEVED", "Gearchiveerd"}});
        dataSet.SetDisplayLabels({{"OGR_SCHOOLJAAR_FK", "Schooljaar"}, {"OGR_INGVAK_FK", "Ingericht vak"}});
        FCDSTeams->SetFiltered(FCBStatus->currentIndex() > 0);
    };
    FCDSTeams->AfterInsert = [this](TDataSet& dataSet) { NewTeam(dataSet); };
    FCDSTeams->BeforePost = [this](TDataSet& dataSet) { CheckTeam(dataSet); };
    FDSTeams = CreateDataSource(FCDSTeams);
    FDSTeams->OnDataChange = [this](TDataSource&, TField* field) {
        if (field || FBezig)
            return;
        TeamChange();
    };
    FDSTeams->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    SetMainDataSource(FDSTeams);

    FCDSDetails = O365utils::GroepDetails(*this);

    for (const Teamregels::TLedenTab& tab : Teamregels::LedenTabs()) {
        TQumoClientDataSet* lijst = CreateClientDataSet(S(tab.Provider), S("CDS") + S(tab.Caption));
        lijst->SetReadOnly(true);
        FCDSSelecties << lijst;
    }
    // The allocations of a team with an organised subject are that subject's only.
    FCDSSelecties.at(Teamregels::TabLesverdeling)->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const bool team = FCDSTeams->Active() && !FCDSTeams->IsEmpty();
        const TField* vak = team ? FCDSTeams->FieldByName(S("OGR_INGVAK_FK")) : nullptr;
        if (vak && !vak->IsNull())
            accept = accept && dataSet.FieldByName(S("IV_ID"))->AsLargeInt() == vak->AsLargeInt();
    };

    auto* top = new QWidget(this);
    FLBMaster = Named<QLabel>(S("LBMaster"), top);
    FLBMaster->setStyleSheet(S("font-weight: bold"));
    FLUSchooljaar = O365utils::SchooljaarKeuze(top, FCDSSchooljaren, [this] { SchooljaarChange(); });
    FCBStatus = Named<QComboBox>(S("CBStatus"), top);
    FCBStatus->addItem(QString());
    for (const QStringView status : MSGraphTypes::cOfficeIDStatusObject)
        FCBStatus->addItem(status.toString());
    O365utils::EscapeWistKeuze(FCBStatus);
    connect(FCBStatus, &QComboBox::currentIndexChanged, this, [this] {
        RunUserAction([this] {
            if (!FCDSTeams->Active())
                return;
            const bool aan = FCBStatus->currentIndex() > 0;
            if (FCDSTeams->Filtered() != aan)
                FCDSTeams->SetFiltered(aan);
            else if (aan)
                FCDSTeams->RefreshFilter();
            UpdateButtons();
        });
    });
    auto* toon = Named<QPushButton>(S("BTeamsTonen"), S("&Teams tonen"), top);
    connect(toon, &QPushButton::clicked, this, Guarded([this] { OpenTeams(); }));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(FLBMaster, 1);
    topLayout->addWidget(Buddy("Schooljaar:", FLUSchooljaar->Editor(), top));
    topLayout->addWidget(FLUSchooljaar);
    topLayout->addWidget(Buddy("Status:", FCBStatus, top));
    topLayout->addWidget(FCBStatus);
    topLayout->addWidget(toon);

    auto* grid = Named<TQumoDBgrid>(S("GRTeams"), this);
    grid->SetDataSource(FDSTeams);
    grid->SetReadOnly(true);

    FBMaak = Named<QPushButton>(S("BMaakTeam"), S("&Maak - update team"), this);
    connect(FBMaak, &QPushButton::clicked, this, Guarded([this] { TeamCall(cCreatieTeam, true, true); }));
    FBOphalen = Named<QPushButton>(S("BOphalenTeam"), S("Team &ophalen"), this);
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] { TeamCall(cRaadplegenTeam, true, false); }));
    FBVerwijderen = Named<QPushButton>(S("BVerwijderTeam"), S("Team &verwijderen"), this);
    connect(FBVerwijderen, &QPushButton::clicked, this, Guarded([this] {
                if (Qumodlg::QuestionDlg(S("Verwijderen groep"),
                                         S("Opgepast: bij het verwijderen van een groep zullen alle documenten\n"
                                           "gekoppeld aan de groep ook verwijderd worden. Bent u zeker?"),
                                         mtWarning, {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
                    != mrYes)
                    return;
                TeamCall(cVerwijderTeam, true, true);
            }));
    FBArchiveren = Named<QPushButton>(S("BArchiveren"), S("Archiveren"), this);
    connect(FBArchiveren, &QPushButton::clicked, this, Guarded([this] { TeamCall(cArchiveren, true, true); }));
    FBDearchiveren = Named<QPushButton>(S("BDearchiveren"), S("Dearchiveren"), this);
    connect(FBDearchiveren, &QPushButton::clicked, this, Guarded([this] { TeamCall(cDearchiveren, true, true); }));
    auto* acties = new QHBoxLayout;
    for (QPushButton* button : {FBMaak, FBOphalen, FBVerwijderen, FBArchiveren, FBDearchiveren})
        acties->addWidget(button);
    acties->addStretch(1);

    FPages = Named<QTabWidget>(S("PCTeam"), this);
    FPages->addTab(BuildTeamPage(), S("Team"));
    FPages->addTab(BuildLedenPage(true), S("Leerkrachten"));
    FPages->addTab(BuildLedenPage(false), S("Leerlingen"));
    FPages->addTab(BuildQumoLedenPage(), S("Qumo leden"));
    FLogboek = new TO365LogboekFrame(*this, FPages);
    FPages->addTab(FLogboek, S("Logboek"));
    connect(FPages, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { PaginaChange(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBTeams")));
    layout->addWidget(top);
    layout->addLayout(acties);
    layout->addWidget(grid, 2);
    layout->addWidget(FPages, 2);
    resize(1000, 720);
    WisInformatie();
    UpdateButtons();
}

QWidget* TO365TeamsPerTenantForm::BuildTeamPage()
{
    auto* page = new QWidget(FPages);
    auto* edit = new QFormLayout;
    auto* omschrijving = Named<TQumoDBEdit>(S("EDOmschrijving"), page);
    omschrijving->Bind(FDSTeams, S("OGR_OMSCHRIJVING"));
    edit->addRow(Buddy("&Omschrijving", omschrijving, page), omschrijving);
    auto* schooljaar = Named<TQumoLookupEdit>(S("LUSchooljaarTeam"), page);
    schooljaar->SetLookupDataSet(FCDSSJTeam, S("SJ_ID"), S("SJ_CODE"));
    schooljaar->Bind(FDSTeams, S("OGR_SCHOOLJAAR_FK"));
    edit->addRow(Buddy("&Schooljaar", schooljaar->Editor(), page), schooljaar);
    if (FVariant.Instelling) {
        auto* vak = Named<TQumoLookupEdit>(S("LUIngVak"), page);
        vak->SetLookupDataSet(FCDSIngVak, S("IV_ID"), S("IV_CODE"));
        vak->SetSearchTitle(S("Selecteer een ingericht vak"));
        vak->Bind(FDSTeams, S("OGR_INGVAK_FK"));
        edit->addRow(Buddy("Ingericht vak", vak->Editor(), page), vak);
    }

    FInfo = new QFormLayout;
    FLBNickname = Named<QLabel>(S("LBMailNickname"), page);
    FLBDisplayname = Named<QLabel>(S("LBDisplayname"), page);
    FLBExternalID = Named<QLabel>(S("LBExternalID"), page);
    FCBGearchiveerd = Named<QCheckBox>(S("CBGearchiveerd"), page);
    FCBGearchiveerd->setEnabled(false);
    FInfo->addRow(S("Mail nickname:"), FLBNickname);
    FInfo->addRow(S("Displayname:"), FLBDisplayname);
    FInfo->addRow(S("External ID:"), FLBExternalID);
    FInfo->addRow(S("Gearchiveerd:"), FCBGearchiveerd);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(edit, 1);
    layout->addLayout(FInfo, 1);
    return page;
}

QWidget* TO365TeamsPerTenantForm::BuildLedenPage(bool leerkrachten)
{
    TTeamLedenLijst& lijst = leerkrachten ? *FLeerkrachten : *FLeerlingen;
    auto* page = new QWidget(FPages);
    auto* toon = leerkrachten ? Named<QPushButton>(S("BToonLeerkrachten"), S("&Toon leerkrachten"), page)
                              : Named<QPushButton>(S("BToonLeerlingen"), S("Toon leerlingen"), page);
    auto* sync =
        leerkrachten
            ? Named<QPushButton>(S("BSynchroniseerLeerkrachten"), S("&Synchroniseer leerkrachten"), page)
            : Named<QPushButton>(S("BSynchroniseerLeerlingen"), S("Synchroniseer leerlingen"), page);
    if (leerkrachten) {
        FBToonLeerkrachten = toon;
        FBSyncLeerkrachten = sync;
        connect(toon, &QPushButton::clicked, this, Guarded([this] { TeamCall(cLeerkrachtenOphalen, true, false); }));
        connect(sync, &QPushButton::clicked, this, Guarded([this] {
                    TeamCall(cSyncLeerkrachten, false, false);
                    TeamCall(cLeerkrachtenOphalen, false, false);
                    Qumodlg::QumoMessage(S("Synchronisatie leerkrachten met succes uitgevoerd"));
                }));
    } else {
        FBToonLeerlingen = toon;
        FBSyncLeerlingen = sync;
        connect(toon, &QPushButton::clicked, this, Guarded([this] { TeamCall(cLeerlingenOphalen, true, false); }));
        connect(sync, &QPushButton::clicked, this, Guarded([this] {
                    TeamCall(cSyncLeerlingen, false, false);
                    TeamCall(cLeerlingenOphalen, false, false);
                    Qumodlg::QumoMessage(S("Synchronisatie leerlingen met succes uitgevoerd"));
                }));
    }
    lijst.Bron = new TGroupMembersDataSource(page);
    lijst.Bron->SetUsers(&lijst.Users);
    lijst.Bron->SetTeamMembers(&lijst.Members);
    lijst.Filter = new QSortFilterProxyModel(page);
    lijst.Filter->setSourceModel(lijst.Bron);
    lijst.Filter->setFilterKeyColumn(-1);
    lijst.Filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    TTeamLedenLijst* l = &lijst;
    connect(lijst.Filter, &QAbstractItemModel::modelReset, this, [l] { l->UpdateAantal(); });
    lijst.Zoek = Named<QLineEdit>(leerkrachten ? S("EDZoekLeerkracht") : S("EDZoekLeerling"), page);
    connect(lijst.Zoek, &QLineEdit::textChanged, this, [l](const QString& text) {
        l->Filter->setFilterFixedString(text);
        l->UpdateAantal();
    });
    lijst.Aantal = Named<QLabel>(S(leerkrachten ? "LBAantalLeerkrachten" : "LBAantalLeerlingen"), page);
    auto* view = Named<QTableView>(leerkrachten ? S("GRLeerkrachten") : S("GRLeerlingen"), page);
    view->setModel(lijst.Filter);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->horizontalHeader()->setStretchLastSection(true);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(toon);
    knoppen->addWidget(sync);
    knoppen->addStretch(1);
    knoppen->addWidget(new QLabel(S("Zoeken:"), page));
    knoppen->addWidget(lijst.Zoek, 1);
    knoppen->addWidget(lijst.Aantal);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(knoppen);
    layout->addWidget(view, 1);
    lijst.UpdateAantal();
    return page;
}

QWidget* TO365TeamsPerTenantForm::BuildQumoLedenPage()
{
    FQumoLeden = Named<QTabWidget>(S("PCQumoLeden"), FPages);

    auto* huidig = new QWidget(FQumoLeden);
    auto* details = Named<TQumoDBgrid>(S("GRDetails"), huidig);
    TDataSource* detailBron = CreateDataSource(FCDSDetails);
    detailBron->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
    details->SetDataSource(detailBron);
    details->SetReadOnly(true);
    FBLidVerwijderen =
        Named<QPushButton>(S("BVerwijderLid"), S("Geselecteerd lid verwijderen uit dit team"), huidig);
    connect(FBLidVerwijderen, &QPushButton::clicked, this, Guarded([this] { LidVerwijderen(); }));
    auto* huidigLayout = new QVBoxLayout(huidig);
    huidigLayout->addWidget(FBLidVerwijderen, 0, Qt::AlignLeft);
    huidigLayout->addWidget(details, 1);
    FQumoLeden->addTab(huidig, S("Huidige Leden"));

    auto* toevoegen = new QWidget(FQumoLeden);
    FLedenTabs = Named<QTabWidget>(S("PCLedenToevoegen"), toevoegen);
    for (int i = 0; i < int(Teamregels::LedenTabs().size()); ++i) {
        auto* lijst = Named<TQumoDBgrid>(S("GR") + S(Teamregels::LedenTabs()[i].Caption), FLedenTabs);
        lijst->SetDataSource(CreateDataSource(FCDSSelecties.at(i)));
        lijst->SetReadOnly(true);
        lijst->OnDblClick = Guarded([this] { LidToevoegen(); });
        FLedenTabs->addTab(lijst, S(Teamregels::LedenTabs()[i].Caption));
    }
    connect(FLedenTabs, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { LedenTabChange(); }); });
    FEDFilter = Named<QLineEdit>(S("EDFilterLeden"), toevoegen);
    FEDFilter->setPlaceholderText(S("Geef hier een filterwaarde in (bijvoorbeeld 1A)"));
    connect(FEDFilter, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { FilterSelectie(); }); });
    FBLidToevoegen = Named<QPushButton>(S("BLidToevoegen"), S("&Geselecteerd lid toevoegen"), toevoegen);
    connect(FBLidToevoegen, &QPushButton::clicked, this, Guarded([this] { LidToevoegen(); }));
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(S("Filteren op:"), toevoegen));
    filter->addWidget(FEDFilter, 1);
    filter->addWidget(FBLidToevoegen);
    auto* toevoegenLayout = new QVBoxLayout(toevoegen);
    toevoegenLayout->addLayout(filter);
    toevoegenLayout->addWidget(FLedenTabs, 1);
    FQumoLeden->addTab(toevoegen, S("Leden toevoegen"));
    connect(FQumoLeden, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { PaginaChange(); }); });
    return FQumoLeden;
}

TQumoClientDataSet* TO365TeamsPerTenantForm::CDSSelectie(int tab) const
{
    return tab >= 0 && tab < FCDSSelecties.size() ? FCDSSelecties.at(tab) : nullptr;
}

int TO365TeamsPerTenantForm::GekozenSchooljaar() const
{
    return FLUSchooljaar ? int(FLUSchooljaar->GetLookupID()) : -1;
}

void TO365TeamsPerTenantForm::OpenTeams()
{
    if (!FCDSSchooljaren->Active()) {
        FCDSSchooljaren->Open();
        FBezig = true;
        FLUSchooljaar->SetLookupID(Dbchecks::GetSchooljaarIDFrom(FCDSSchooljaren, Adminprefs::WerkDatum().date()));
        FBezig = false;
    }
    if (!FCDSSJTeam->Active())
        FCDSSJTeam->Open();
    FCDSTeams->Close();
    FCDSTeams->ParamByName(S("AAD_ID"))->SetValue(MasterAADID());
    FCDSTeams->ParamByName(S("SJ_ID"))->SetValue(GekozenSchooljaar());
    if (FVariant.Instelling)
        FCDSTeams->ParamByName(S("IS_ID"))->SetValue(GetISID());
    if (FMaster)
        FCDSTeams->Open();
    if (FVariant.Instelling)
        FCDSIngVak->RefreshParam(S("IS_ID"), GetISID());
    TeamChange();
}

void TO365TeamsPerTenantForm::SchooljaarChange()
{
    if (FBezig)
        return;
    FPages->setCurrentIndex(cPaginaTeam);
    FCDSTeams->Close();
    SluitSelecties();
    TeamChange();
}

void TO365TeamsPerTenantForm::SluitSelecties()
{
    for (TQumoClientDataSet* lijst : std::as_const(FCDSSelecties))
        lijst->Close();
    if (FEDFilter)
        FEDFilter->clear();
}

void TO365TeamsPerTenantForm::TeamChange()
{
    WisInformatie();
    WisLeden();
    if (FLedenTabs && FLedenTabs->currentIndex() == Teamregels::TabLesverdeling)
        ZetLesverdelingFilter();
    PaginaChange();
}

bool TO365TeamsPerTenantForm::NieuweTeamInterface() const
{
    return FCDSTeams->Active() && !FCDSTeams->IsEmpty()
           && Teamregels::NieuweTeamInterface(FCDSTeams->FieldByName(S("OGR_FLAGS"))->AsInteger());
}

// The details and the log are read only while their page shows; a list of
// "Leden toevoegen" when its tab first shows.
void TO365TeamsPerTenantForm::PaginaChange()
{
    if (!FPages || !FQumoLeden)
        return;
    const bool team = FCDSTeams->Active() && !FCDSTeams->IsEmpty() && FCDSTeams->State() == dsBrowse;
    const int index = FPages->currentIndex();
    FCDSDetails->Close();
    if (index == cPaginaQumoLeden && team && FQumoLeden->currentIndex() == cSubHuidigeLeden) {
        FCDSDetails->ParamByName(S("OGR_ID"))->SetValue(FCDSTeams->FieldByName(S("OGR_ID"))->Value());
        FCDSDetails->Open();
    }
    if (index == cPaginaQumoLeden && FQumoLeden->currentIndex() != cSubHuidigeLeden)
        LedenTabChange();
    if (index == cPaginaLogboek && team)
        FLogboek->Show(FCDSTeams->FieldByName(S("OFF_ID"))->IsNull() ? -1 : FCDSTeams->FieldByName(S("OFF_ID"))->AsLargeInt(),
                       cBronOfficeObject, O365utils::DatabaseName(*this));
    else
        FLogboek->Hide();
    UpdateButtons();
}

void TO365TeamsPerTenantForm::LedenTabChange()
{
    const int tab = FLedenTabs->currentIndex();
    if (FEDFilter->text().isEmpty())
        FilterSelectie();
    else
        FEDFilter->clear(); // filters anew through its change
    TQumoClientDataSet* lijst = CDSSelectie(tab);
    if (!lijst || lijst->Active() || !FMaster) {
        if (tab == Teamregels::TabLesverdeling)
            ZetLesverdelingFilter();
        UpdateButtons();
        return;
    }
    const Teamregels::TLedenTab& def = Teamregels::LedenTabs()[tab];
    if (def.Werkdatum)
        lijst->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    if (def.Schooljaar) {
        const bool team = FCDSTeams->Active() && !FCDSTeams->IsEmpty()
                          && !FCDSTeams->FieldByName(S("OGR_SCHOOLJAAR_FK"))->IsNull();
        lijst->ParamByName(S("SJ_ID"))
            ->SetValue(team ? FCDSTeams->FieldByName(S("OGR_SCHOOLJAAR_FK"))->AsInteger() : GekozenSchooljaar());
    }
    if (def.Instelling)
        lijst->ParamByName(S("IS_ID"))->SetValue(GetISID());
    if (def.Tenant)
        lijst->ParamByName(S("AAD_ID"))->SetValue(MasterAADID());
    lijst->Open();
    if (tab == Teamregels::TabLesverdeling)
        ZetLesverdelingFilter();
    FilterSelectie();
    UpdateButtons();
}

void TO365TeamsPerTenantForm::ZetLesverdelingFilter()
{
    TQumoClientDataSet* lijst = CDSSelectie(Teamregels::TabLesverdeling);
    if (!lijst->Active())
        return;
    if (!lijst->Filtered())
        lijst->SetFiltered(true);
    else
        lijst->RefreshFilter();
}

void TO365TeamsPerTenantForm::FilterSelectie()
{
    TQumoClientDataSet* lijst = CDSSelectie(FLedenTabs->currentIndex());
    if (!lijst || !lijst->Active())
        return;
    O365utils::Filter0365DataSet(*lijst, FEDFilter->text(), QString());
}

void TO365TeamsPerTenantForm::UpdateButtons()
{
    if (!FBLidToevoegen)
        return;
    Teamregels::TTeamToestand t;
    t.Getoond = FCDSTeams->Active() && !FCDSTeams->IsEmpty();
    t.Bewerkt = FCDSTeams->State() == dsEdit || FCDSTeams->State() == dsInsert;
    t.Rechten = (RightsMask() & cSchrijfrechten) != 0;
    if (t.Getoond) {
        t.HeeftOfficeID = !FCDSTeams->FieldByName(S("OFF_ID"))->IsNull();
        t.Status = FCDSTeams->FieldByName(S("OFF_STATUSOBJECT"))->AsInteger();
        t.HeeftGuid = !FCDSTeams->FieldByName(S("OFF_GUID"))->AsString().isEmpty();
        t.Flags = FCDSTeams->FieldByName(S("OGR_FLAGS"))->AsInteger();
    }
    t.DetailsLeeg = !FCDSDetails->Active() || FCDSDetails->IsEmpty();
    const Teamregels::TTeamKnoppen k = Teamregels::Knoppen(t);
    FBMaak->setEnabled(k.Maak);
    FBOphalen->setEnabled(k.Ophalen);
    FBVerwijderen->setEnabled(k.Verwijderen);
    FBArchiveren->setEnabled(k.Archiveren);
    FBDearchiveren->setEnabled(k.Dearchiveren);
    FBToonLeerkrachten->setEnabled(k.Leerkrachten);
    FBSyncLeerkrachten->setEnabled(k.Leerkrachten);
    FBToonLeerlingen->setEnabled(k.Leerlingen);
    FBSyncLeerlingen->setEnabled(k.Leerlingen);
    FBLidVerwijderen->setEnabled(k.LidVerwijderen);
    FBLidToevoegen->setEnabled(k.LidToevoegen);
}

void TO365TeamsPerTenantForm::WisInformatie()
{
    for (QLabel* label : {FLBNickname, FLBDisplayname, FLBExternalID})
        label->clear();
    FCBGearchiveerd->setChecked(false);
    const bool nieuw = NieuweTeamInterface();
    // The labels are those of the interface the team is made through.
    FInfo->setRowVisible(FLBNickname, !nieuw);
    FInfo->setRowVisible(FLBExternalID, !nieuw);
    FInfo->setRowVisible(FCBGearchiveerd, nieuw);
}

void TO365TeamsPerTenantForm::ToonInformatie(const QJsonObject& answer)
{
    WisInformatie();
    const QString text = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    if (NieuweTeamInterface()) {
        TTeam team;
        team.FromJsonString(text);
        FLBDisplayname->setText(team.displayName());
        FCBGearchiveerd->setChecked(team.isArchived());
        return;
    }
    TMSGraphEducationClass klas;
    klas.FromJSon(answer);
    FLBNickname->setText(klas.MailNickName());
    FLBDisplayname->setText(klas.DisplayName());
    FLBExternalID->setText(klas.ExternalID());
}

void TO365TeamsPerTenantForm::LeesLeden(TTeamLedenLijst& lijst, const QString& answer)
{
    lijst.Wis();
    const bool nieuw = NieuweTeamInterface();
    lijst.Bron->SetNewTeamApi(nieuw);
    if (nieuw)
        Graph::Types::FromJson(answer, lijst.Members);
    else
        // Graph answers in UTF-8: accented names stay intact.
        lijst.Users.DoAfterListUsers(QJsonDocument::fromJson(answer.toUtf8()).object());
    lijst.Bron->Refresh();
    lijst.UpdateAantal();
}

void TO365TeamsPerTenantForm::WisLeden()
{
    FLeerkrachten->Wis();
    FLeerlingen->Wis();
}

int TO365TeamsPerTenantForm::AantalLeerkrachten() const
{
    return FLeerkrachten->Count();
}

int TO365TeamsPerTenantForm::ZichtbareLeerkrachten() const
{
    return FLeerkrachten->Zichtbaar();
}

int TO365TeamsPerTenantForm::AantalLeerlingen() const
{
    return FLeerlingen->Count();
}

int TO365TeamsPerTenantForm::ZichtbareLeerlingen() const
{
    return FLeerlingen->Zichtbaar();
}

TGroupMembersDataSource* TO365TeamsPerTenantForm::LedenBron(bool leerkrachten) const
{
    return leerkrachten ? FLeerkrachten->Bron : FLeerlingen->Bron;
}

void TO365TeamsPerTenantForm::TeamCall(int call, bool meldSucces, bool heropen)
{
    if (!FCDSTeams->Active() || FCDSTeams->IsEmpty())
        return;
    const QVariant team = FCDSTeams->FieldByName(S("OGR_ID"))->Value();
    O365utils::OpHuidigeRij(*FCDSTeams, "OGR_ID", heropen, FBezig, [&] {
        const TJobResult result = ExecuteJobWithResult(
            cJobTeamRequest, -1,
            CreateJobData({FCDSTeams->FieldByName(S("OGR_INSTELLING_FK"))->Value(), cETFInstellingLLentiteit,
                           O365utils::DatabaseName(*this), call, cOIDGroep, team}));
        if (!result.Text.isEmpty() && result.Status == 0) {
            Qumodlg::QumoMessage(result.Text);
        } else if (!result.Text.isEmpty() && result.Status == 1) {
            if (call == cVerwijderTeam) {
                WisLeden();
            } else if (call == cLeerkrachtenOphalen) {
                LeesLeden(*FLeerkrachten, result.Text);
            } else if (call == cLeerlingenOphalen) {
                LeesLeden(*FLeerlingen, result.Text);
            } else if (call != cSyncLeerkrachten && call != cSyncLeerlingen) {
                // Graph answers in UTF-8.
                ToonInformatie(QJsonDocument::fromJson(result.Text.toUtf8()).object());
            }
            if (meldSucces)
                Qumodlg::QumoMessage(
                    QString(S("%1 met succes uitgevoerd")).arg(MSGraphTypes::CMSGraphCallTypes().at(call).toString()));
        } else {
            WisInformatie();
        }
    }, [this] { UpdateButtons(); });
}

void TO365TeamsPerTenantForm::LidToevoegen()
{
    if (!FBLidToevoegen->isEnabled())
        return;
    const int tab = FLedenTabs->currentIndex();
    if (tab < 0 || tab >= int(Teamregels::LedenTabs().size()))
        Qumoutils::RaiseClientError(S("Geen geldig membertype"));
    TQumoClientDataSet* lijst = CDSSelectie(tab);
    if (!lijst || !lijst->Active() || lijst->IsEmpty())
        return;
    const Teamregels::TLedenTab& def = Teamregels::LedenTabs()[tab];
    ExecuteJob(cJobUpdateGroupMembers, -1,
               CreateJobData(Teamregels::LidData(cAdd, FCDSTeams->FieldByName(S("OGR_ID"))->AsLargeInt(), def.Detailtype,
                                                 lijst->FieldByName(S(def.Sleutel))->AsLargeInt())));
    if (FCDSDetails->Active()) {
        FCDSDetails->Close();
        FCDSDetails->Open();
    }
    UpdateButtons();
}

void TO365TeamsPerTenantForm::LidVerwijderen()
{
    if (!FCDSDetails->Active() || FCDSDetails->IsEmpty())
        return;
    const int soort = FCDSDetails->FieldByName(S("OGRTYPE"))->AsInteger();
    if (!O365utils::MagGroepslidVerwijderen(soort, cDetailIndividu))
        return;
    ExecuteJob(cJobUpdateGroupMembers, -1,
               CreateJobData(Teamregels::LidData(cDelete, FCDSTeams->FieldByName(S("OGR_ID"))->AsLargeInt(), soort,
                                                 FCDSDetails->FieldByName(S("DETAILID"))->AsLargeInt())));
    FCDSDetails->Close();
    FCDSDetails->Open();
    UpdateButtons();
}

void TO365TeamsPerTenantForm::NewTeam(TDataSet& dataSet)
{
    dataSet.FieldByName(S("OGR_FLAGS"))->SetValue(2);
    dataSet.FieldByName(S("OGR_GROEPTYPE"))->SetValue(cGroeptypeTeam);
    const int schooljaar = GekozenSchooljaar();
    if (schooljaar >= 0)
        dataSet.FieldByName(S("OGR_SCHOOLJAAR_FK"))->SetValue(schooljaar);
    dataSet.FieldByName(S("OGR_INSTELLING_FK"))->SetValue(GetISID());
    const qint64 tenant = MasterAADID();
    if (tenant >= 0)
        dataSet.FieldByName(S("OGR_AZUREAD_FK"))->SetValue(tenant);
    // A team of an institution lives in its pupils' entity.
    const TField* entiteit = FMaster && FMaster->DataSet() ? FMaster->DataSet()->FindField(S("IS_OFFICECOMMENTITEITLL_FK"))
                                                           : nullptr;
    if (entiteit && !entiteit->IsNull())
        dataSet.FieldByName(S("OGR_OFFICECOMMENTITEIT_FK"))->SetValue(entiteit->Value());
}

void TO365TeamsPerTenantForm::CheckTeam(TDataSet& dataSet)
{
    if (dataSet.FieldByName(S("OGR_SCHOOLJAAR_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Schooljaar moet ingevuld worden"));
    if (dataSet.FieldByName(S("OGR_OMSCHRIJVING"))->AsString().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Omschrijving moet ingevuld worden"));
    if (dataSet.FieldByName(S("OGR_OFFICECOMMENTITEIT_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("De instelling heeft geen communicatie entiteit voor leerlingen"));
}
