#include "Frmo365groepen.h"

#include "Screenrights.h"
#include "Fralogboek.h"
#include "MSGraphTypes.h"
#include "MSGraphUser.h"
#include "O365groupmemberdatasource.h"
#include "O365utils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using O365utils::Keuze;

namespace {

constexpr int cJobGroupRequest = 420;
constexpr int cJobUpdateGroupMembers = 464;
constexpr int cETFEntiteit = 0;
constexpr int cOIDGroep = 2;
constexpr int cCreatieGroep = 40;
constexpr int cVerwijderGroep = 42;
constexpr int cOphalenLeden = 43;
constexpr int cRaadplegenGroep = 44;
constexpr int cSynchroniseerLeden = 46;
constexpr int cDetailIndividu = 5;
constexpr int cPaginaLeden = 1;
constexpr int cPaginaLogboek = 3;
// The log of an Office object (cMSGraphLogSourceType).
constexpr int cBronOfficeObject = 1;
constexpr int cSchrijfrechten = 2 | 4 | 8;
constexpr auto cOudersProvider = "DSPO365OudersPerGroep";
constexpr auto cRapportOuders = "Overzicht ouders per oudergroep";
constexpr auto cRapportOudersTenant = "Overzicht ouders per oudergroep (alle ouder groepen)";
// The detail kinds in the order of job 464's id lists.
constexpr std::array<int, 8> cDetailVolgorde{5, 0, 1, 2, 6, 4, 3, 7};

constexpr TO365GroepenPerInstellingForm::TVariant cInstelling{
    "DSPO365SelectOfficeGroepExtra", "IS_ID", "Office365: Overzicht groepen per instelling", "Groepen per instelling",
    "TO365InstellingenEntiteitenForm", false};
constexpr TO365GroepenPerInstellingForm::TVariant cTenant{
    "DSPO365SelectGroepenPerTenant", "AAD_ID", "Office365: Overzicht groepen per tenant", "Groepen per tenant",
    "TO365OverzichtAzureActiveDirectoriesForm", true};

} // namespace

TO365GroepenPerInstellingForm::TO365GroepenPerInstellingForm(QWidget* parent)
    : TO365GroepenPerInstellingForm(cInstelling, parent)
{
}

TO365GroepenPerInstellingForm::TO365GroepenPerInstellingForm(const TVariant& variant, QWidget* parent)
    : TQumoDBForm(parent), FVariant(variant), FLeden(std::make_unique<TMSGraphUsers>())
{
    Build();
}

// Owns: the member list Graph answered, which the members grid's source shows
TO365GroepenPerInstellingForm::~TO365GroepenPerInstellingForm()
{
    // The grid's source shows the list: it goes first.
    if (FLedenBron)
        FLedenBron->SetUsers(nullptr);
}

TO365GroepenPerTenantForm::TO365GroepenPerTenantForm(QWidget* parent) : TO365GroepenPerInstellingForm(cTenant, parent) {}

void TO365GroepenPerInstellingForm::Build()
{
    SetCaption(S(FVariant.Caption));
    SetTabCaption(S(FVariant.TabCaption));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S(FVariant.DefaultMaster));
    Screenrights::NoInsertOrDelete(*this);

    FCDSGroepen = CreateClientDataSet(S(FVariant.Provider), S("CDSGroepen"));
    FCDSGroepen->SetReadOnly(true);
    FCDSGroepen->SetIDField(S("OGR_ID"));
    O365utils::GroepTeksten(*FCDSGroepen);
    FCDSGroepen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const int status = FCBStatus->currentIndex() - 1;
        const int type = FCBTypeGroep->currentIndex() - 1;
        accept = accept && (status < 0 || dataSet.FieldByName(S("OFF_STATUSOBJECT"))->AsInteger() == status)
                 && (type < 0 || dataSet.FieldByName(S("OGR_GROEPTYPE"))->AsInteger() == type);
    };
    FCDSGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"OGR_OMSCHRIJVING", "Omschrijving"},
                                {"OGR_NICKNAME", "Nickname"},
                                {"Groeptype", "Groeptype"},
                                {"StatusObject", "StatusObject"}});
        dataSet.SetDisplayLabels({{"OFF_GUID", "GUID"}});
    };
    TDataSource* groepen = CreateDataSource(FCDSGroepen);
    groepen->OnDataChange = [this](TDataSource&, TField* field) {
        if (field || FBezig)
            return;
        // Another group: its information and members are those of the
        // previous one no longer.
        WisInformatie();
        WisLeden();
        PaginaChange();
    };
    SetMainDataSource(groepen);

    FCDSDetails = O365utils::GroepDetails(*this);
    TDataSource* details = CreateDataSource(FCDSDetails);
    details->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };

    // The parents' groups' print reads its rows when it prints.
    FCDSOuders = CreateClientDataSet(S(cOudersProvider), S("CDSOuders"));
    FCDSOuders->SetReadOnly(true);
    SetShippedReportFolder(S(":/cloudaccounts/reports"));
    AddReportDef(S(cRapportOuders), S("O365GroepsledenOudersGroep.arf"), true);
    if (FVariant.Tenant)
        AddReportDef(S(cRapportOudersTenant), S("O365GroepsledenOudersPerTenant.arf"));
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) { return BeforePrint(reportName); };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        if (FCDSGroepen->Active() && !FCDSGroepen->IsEmpty())
            params << S("OGR_ID=%1").arg(FCDSGroepen->FieldByName(S("OGR_ID"))->AsInteger());
        if (FVariant.Tenant && FMaster && FMaster->DataSet())
            params << S("AAD_ID=%1").arg(FMaster->DataSet()->FieldByName(S("AAD_ID"))->AsInteger());
    };

    // The filter of the list.
    auto* filter = new QGroupBox(S("Filter groepen"), this);
    FCBStatus = Keuze(filter, "CBStatus");
    for (const QStringView status : MSGraphTypes::cOfficeIDStatusObject)
        FCBStatus->addItem(status.toString());
    FCBTypeGroep = Keuze(filter, "CBTypeGroep");
    for (const QStringView type : MSGraphTypes::cOfficeGroeptype)
        FCBTypeGroep->addItem(type.toString());
    const auto filteren = [this] {
        RunUserAction([this] {
            const bool aan = FCBStatus->currentIndex() > 0 || FCBTypeGroep->currentIndex() > 0;
            if (FCDSGroepen->Filtered() != aan)
                FCDSGroepen->SetFiltered(aan);
            else if (aan)
                FCDSGroepen->RefreshFilter();
            UpdateButtons();
        });
    };
    connect(FCBStatus, &QComboBox::currentIndexChanged, this, filteren);
    connect(FCBTypeGroep, &QComboBox::currentIndexChanged, this, filteren);
    auto* filterLayout = new QHBoxLayout(filter);
    filterLayout->addWidget(new QLabel(S("Status:"), filter));
    filterLayout->addWidget(FCBStatus);
    filterLayout->addWidget(new QLabel(S("Type groep:"), filter));
    filterLayout->addWidget(FCBTypeGroep, 1);

    auto* grid = Named<TQumoDBgrid>(S("GRGroepen"), this);
    grid->SetDataSource(groepen);
    grid->SetReadOnly(true);

    FBMaak = Named<QPushButton>(S("BMaakGroep"), S("&Maak of update groep in Office 365"), this);
    connect(FBMaak, &QPushButton::clicked, this, Guarded([this] { GroepCall(cCreatieGroep, true, true); }));
    FBOphalen = Named<QPushButton>(S("BOphalenGroep"), S("Groep &ophalen"), this);
    connect(FBOphalen, &QPushButton::clicked, this, Guarded([this] { GroepCall(cRaadplegenGroep, true, false); }));
    FBVerwijderen = Named<QPushButton>(S("BVerwijderGroep"), S("Groep &verwijderen in Office 365"), this);
    connect(FBVerwijderen, &QPushButton::clicked, this, Guarded([this] {
                if (Qumodlg::QuestionDlg(S("Verwijderen groep"),
                                         S("Opgepast: bij het verwijderen van een groep zullen alle documenten\n"
                                           "gekoppeld aan de groep ook verwijderd worden. Bent u zeker?"),
                                         mtWarning, {{mrYes, S("Ja")}, {mrNo, S("Neen")}})
                    != mrYes)
                    return;
                GroepCall(cVerwijderGroep, true, true);
            }));
    FBToonLeden = Named<QPushButton>(S("BToonLeden"), S("&Toon leden"), this);
    connect(FBToonLeden, &QPushButton::clicked, this, Guarded([this] { GroepCall(cOphalenLeden, true, false); }));
    FBSynchroniseer =
        Named<QPushButton>(S("BSynchroniseerLeden"), S("&Synchroniseer leden op systeemdatum"), this);
    FBSynchroniseer->setToolTip(
        S("Indien de systeemdatum valt in de grote vakantie wordt de situatie bekeken op 30/06 en 01/09"));
    connect(FBSynchroniseer, &QPushButton::clicked, this, Guarded([this] {
                GroepCall(cSynchroniseerLeden, false, false);
                GroepCall(cOphalenLeden, false, false);
                Qumodlg::QumoMessage(S("Synchronisatie leden met succes uitgevoerd"));
            }));
    auto* acties = new QHBoxLayout;
    for (QPushButton* button : {FBMaak, FBOphalen, FBVerwijderen, FBToonLeden, FBSynchroniseer})
        acties->addWidget(button);
    acties->addStretch(1);

    FPages = Named<QTabWidget>(S("PCGroep"), this);
    auto* info = new QWidget(FPages);
    auto* infoLayout = new QFormLayout(info);
    FNickname = Named<QLabel>(S("LBNickname"), info);
    FDisplayname = Named<QLabel>(S("LBDisplayname"), info);
    FMail = Named<QLabel>(S("LBMail"), info);
    FMailEnabled = Named<QCheckBox>(S("CBMailEnabled"), info);
    FMailEnabled->setEnabled(false);
    FVisibility = Named<QLabel>(S("LBVisibility"), info);
    FGroupTypes = Named<QLabel>(S("LBGroupTypes"), info);
    infoLayout->addRow(S("Mail nickname:"), FNickname);
    infoLayout->addRow(S("Displayname:"), FDisplayname);
    infoLayout->addRow(S("Mail:"), FMail);
    infoLayout->addRow(S("Mail enabled:"), FMailEnabled);
    infoLayout->addRow(S("Visibility:"), FVisibility);
    infoLayout->addRow(S("Group types:"), FGroupTypes);
    FPages->addTab(info, S("Office groep"));

    auto* leden = new QWidget(FPages);
    auto* detailGrid = Named<TQumoDBgrid>(S("GRDetails"), leden);
    detailGrid->SetDataSource(details);
    detailGrid->SetReadOnly(true);
    FBVerwijderLid = Named<QPushButton>(S("BVerwijderLid"),
                                        S("Geselecteerd lid verwijderen uit deze office groep"), leden);
    connect(FBVerwijderLid, &QPushButton::clicked, this, Guarded([this] { VerwijderLid(); }));
    auto* ledenLayout = new QVBoxLayout(leden);
    ledenLayout->addWidget(FBVerwijderLid, 0, Qt::AlignLeft);
    ledenLayout->addWidget(detailGrid, 1);
    FPages->addTab(leden, S("Qumo leden"));
    auto* office = new QWidget(FPages);
    FLedenBron = new TGroupMembersDataSource(office);
    FLedenBron->SetUsers(FLeden.get());
    FLedenFilter = new QSortFilterProxyModel(office);
    FLedenFilter->setSourceModel(FLedenBron);
    FLedenFilter->setFilterKeyColumn(-1);
    FLedenFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(FLedenFilter, &QAbstractItemModel::modelReset, this, [this] { UpdateAantal(); });
    connect(FLedenFilter, &QAbstractItemModel::rowsInserted, this, [this] { UpdateAantal(); });
    connect(FLedenFilter, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateAantal(); });
    FEDZoekLid = Named<QLineEdit>(S("EDZoekLid"), office);
    connect(FEDZoekLid, &QLineEdit::textChanged, this, [this](const QString& text) {
        FLedenFilter->setFilterFixedString(text);
        UpdateAantal();
    });
    FLBAantal = Named<QLabel>(S("LBAantalLeden"), office);
    auto* ledenGrid = Named<QTableView>(S("GRLeden"), office);
    ledenGrid->setModel(FLedenFilter);
    ledenGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ledenGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ledenGrid->horizontalHeader()->setStretchLastSection(true);
    auto* zoek = new QHBoxLayout;
    zoek->addWidget(new QLabel(S("Zoeken:"), office));
    zoek->addWidget(FEDZoekLid, 1);
    zoek->addWidget(FLBAantal);
    auto* officeLayout = new QVBoxLayout(office);
    officeLayout->addLayout(zoek);
    officeLayout->addWidget(ledenGrid, 1);
    FPages->addTab(office, S("Office 365 leden"));
    UpdateAantal();

    FLogboek = new TO365LogboekFrame(*this, FPages);
    FPages->addTab(FLogboek, S("Logboek"));

    connect(FPages, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { PaginaChange(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter);
    layout->addLayout(acties);
    layout->addWidget(grid, 2);
    layout->addWidget(FPages, 1);
    resize(900, 650);
    UpdateButtons();
}

// The details and the log are read only while their page shows, for the
// current group.
void TO365GroepenPerInstellingForm::PaginaChange()
{
    const bool groep = FCDSGroepen->Active() && !FCDSGroepen->IsEmpty();
    const int index = FPages->currentIndex();
    FCDSDetails->Close();
    if (index == cPaginaLeden && groep) {
        FCDSDetails->ParamByName(S("OGR_ID"))->SetValue(FCDSGroepen->FieldByName(S("OGR_ID"))->Value());
        FCDSDetails->Open();
    }
    if (index == cPaginaLogboek && groep)
        FLogboek->Show(FCDSGroepen->FieldByName(S("OFF_ID"))->IsNull() ? -1 : FCDSGroepen->FieldByName(S("OFF_ID"))->AsLargeInt(), cBronOfficeObject,
                       O365utils::DatabaseName(*this));
    else
        FLogboek->Hide();
    UpdateButtons();
}

void TO365GroepenPerInstellingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    const QString veld = S(FVariant.MasterField);
    TDataSource* bron = master ? FindDataSourceWithField(master, veld) : nullptr;
    if (!bron)
        Qumoutils::RaiseClientError(S("Interne fout: Veld %s niet gevonden"), {veld});
    FMaster = bron;
    FCDSGroepen->SetMasterdataSource(bron, veld);
    FCDSGroepen->Open();
    UpdateButtons();
}

bool TO365GroepenPerInstellingForm::IsDistributielijst() const
{
    if (!FCDSGroepen->Active() || FCDSGroepen->IsEmpty())
        return false;
    const int type = FCDSGroepen->FieldByName(S("OGR_GROEPTYPE"))->AsInteger();
    return type >= 0 && type < OfficeGroeptypeCount
           && MSGraphTypes::DistributionLists.contains(static_cast<TOfficeGroeptype>(type));
}

bool TO365GroepenPerInstellingForm::AllowsPrint() const
{
    return IsDistributielijst() || FVariant.Tenant;
}

QList<TDataSet*> TO365GroepenPerInstellingForm::ExtraReportDataSets() const
{
    return {FCDSOuders};
}

bool TO365GroepenPerInstellingForm::BeforePrint(const QString& reportName)
{
    const bool tenant = reportName.compare(S(cRapportOudersTenant), Qt::CaseInsensitive) == 0;
    if (!tenant && !IsDistributielijst())
        Qumoutils::RaiseClientError(S("Het overzicht van de ouders kan enkel voor een distributielijst."));
    FCDSOuders->Close();
    FCDSOuders->ParamByName(S("OGR_ID"))->SetValue(tenant ? -1 : FCDSGroepen->FieldByName(S("OGR_ID"))->AsInteger());
    FCDSOuders->ParamByName(S("AAD_ID"))
        ->SetValue(tenant && FMaster && FMaster->DataSet() ? FMaster->DataSet()->FieldByName(S("AAD_ID"))->AsInteger()
                                                           : -1);
    FCDSOuders->Open();
    return true;
}

bool TO365GroepenPerInstellingForm::HeeftOfficeObject() const
{
    if (!FCDSGroepen->Active() || FCDSGroepen->IsEmpty() || FCDSGroepen->FieldByName(S("OFF_ID"))->IsNull())
        return false;
    const int status = FCDSGroepen->FieldByName(S("OFF_STATUSOBJECT"))->AsInteger();
    return status >= 0 && status < OfficeIDStatusObjectCount
           && MSGraphTypes::CreatedStatus.contains(static_cast<TOfficeIDStatusObject>(status));
}

void TO365GroepenPerInstellingForm::UpdateButtons()
{
    if (!FBVerwijderLid)
        return;
    const bool groep = FCDSGroepen->Active() && !FCDSGroepen->IsEmpty();
    const int type = groep ? FCDSGroepen->FieldByName(S("OGR_GROEPTYPE"))->AsInteger() : -1;
    const bool office = type >= 0 && type < OfficeGroeptypeCount
                        && MSGraphTypes::Unifiedgroups.contains(static_cast<TOfficeGroeptype>(type));
    const bool gemaakt = HeeftOfficeObject();
    FBMaak->setEnabled(groep && (RightsMask() & cSchrijfrechten) != 0 && office);
    FBOphalen->setEnabled(gemaakt);
    FBVerwijderen->setEnabled(gemaakt && office);
    FBToonLeden->setEnabled(gemaakt);
    FBSynchroniseer->setEnabled(gemaakt && office);
    FBVerwijderLid->setEnabled(FCDSDetails->Active() && !FCDSDetails->IsEmpty());
}

void TO365GroepenPerInstellingForm::WisInformatie()
{
    for (QLabel* label : {FNickname, FDisplayname, FMail, FVisibility, FGroupTypes})
        label->clear();
    FMailEnabled->setChecked(false);
}

void TO365GroepenPerInstellingForm::ToonInformatie(const QJsonObject& groep)
{
    FNickname->setText(groep.value(S("mailNickname")).toString());
    FDisplayname->setText(groep.value(S("displayName")).toString());
    FMail->setText(groep.value(S("mail")).toString());
    FMailEnabled->setChecked(groep.value(S("mailEnabled")).toVariant().toString() == QLatin1String("true"));
    FVisibility->setText(groep.value(S("visibility")).toString());
    QStringList types;
    for (const QJsonValue& type : groep.value(S("groupTypes")).toArray())
        types << type.toString();
    FGroupTypes->setText(types.join(QLatin1Char(',')));
}

void TO365GroepenPerInstellingForm::GroepCall(int call, bool meldSucces, bool heropen)
{
    if (!FCDSGroepen->Active() || FCDSGroepen->IsEmpty())
        return;
    const QVariant groep = FCDSGroepen->FieldByName(S("OGR_ID"))->Value();
    O365utils::OpHuidigeRij(*FCDSGroepen, "OGR_ID", heropen, FBezig, [&] {
        const TJobResult result = ExecuteJobWithResult(
            cJobGroupRequest, -1,
            CreateJobData({FCDSGroepen->FieldByName(S("OGR_OFFICECOMMENTITEIT_FK"))->Value(), cETFEntiteit,
                           O365utils::DatabaseName(*this), call, cOIDGroep, groep}));
        if (!result.Text.isEmpty() && result.Status == 0) {
            Qumodlg::QumoMessage(result.Text);
        } else if (!result.Text.isEmpty() && result.Status == 1) {
            // Graph answers in UTF-8: accented names stay intact.
            const QJsonObject answer = QJsonDocument::fromJson(result.Text.toUtf8()).object();
            if (call == cVerwijderGroep)
                WisLeden();
            else if (call == cOphalenLeden)
                LeesLeden(answer);
            else
                ToonInformatie(answer);
            if (meldSucces)
                Qumodlg::QumoMessage(
                    QString(S("%1 met succes uitgevoerd")).arg(MSGraphTypes::CMSGraphCallTypes().at(call).toString()));
        } else {
            WisInformatie();
        }
    }, [this] { UpdateButtons(); });
}

void TO365GroepenPerInstellingForm::VerwijderLid()
{
    if (!FCDSDetails->Active() || FCDSDetails->IsEmpty())
        return;
    const int soort = FCDSDetails->FieldByName(S("OGRTYPE"))->AsInteger();
    if (!O365utils::MagGroepslidVerwijderen(soort, cDetailIndividu))
        return;
    QVariantList data{1, FCDSGroepen->FieldByName(S("OGR_ID"))->AsString()};
    for (const int detail : cDetailVolgorde)
        data << (detail == soort ? FCDSDetails->FieldByName(S("DETAILID"))->AsString() : QString());
    ExecuteJob(cJobUpdateGroupMembers, -1, CreateJobData(data));
    FCDSDetails->Close();
    FCDSDetails->Open();
    UpdateButtons();
}

void TO365GroepenPerInstellingForm::LeesLeden(const QJsonObject& answer)
{
    WisLeden();
    FLeden->DoAfterListUsers(answer);
    FLedenBron->Refresh();
    UpdateAantal();
}

void TO365GroepenPerInstellingForm::WisLeden()
{
    if (!FLedenBron)
        return;
    FLeden->Clear();
    FLedenBron->Refresh();
    if (FEDZoekLid)
        FEDZoekLid->clear();
    UpdateAantal();
}

int TO365GroepenPerInstellingForm::ZichtbareLeden() const
{
    return FLedenFilter ? FLedenFilter->rowCount() : 0;
}

void TO365GroepenPerInstellingForm::UpdateAantal()
{
    if (FLBAantal)
        FLBAantal->setText(QString(S("%1: %2 van %3")).arg(S("Aantal leden")).arg(ZichtbareLeden()).arg(FLeden->Count()));
}
