/*
 * Edits institution groups through three datasets: the groups, the institutions that can join, and
 * the members of the current group. Moving between groups drives the rest: before the move a
 * changed configuration is offered for saving, after it the new group's configuration is read from
 * IG_CONFIG and handed to the derived screen. The member list is opened and closed with its tab.
 * The constructor only wires things together; the groups are opened in InitDataModule. A timer
 * keeps the buttons in step with edits that raise no event here.
 */
#include "Frminstellinggroepen.h"

#include "Adminprefs.h"
#include "classes/Jsonmapper.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cGroepenProvider = "DSPESInstellinggroep";
constexpr auto cBeschikbaarProvider = "DSPBrowseInstelling";
constexpr auto cLedenProvider = "DSPESInstellingGroepDet";
// Both values are positions in FPages, so they must follow the order of the addTab calls in the
// constructor.
constexpr int cTabFiche = 0;
constexpr int cTabLeden = 1;

QIcon Glyph(TAdminBitmapType type)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(type)));
}

// What the configuration is written and read with: the same both ways.
TJsonOptions ConfigJsonOptions()
{
    return TJsonOptions{};
}

} // namespace

TInstellingGroepenForm::TInstellingGroepenForm(QWidget* parent)
    : TQumoDBForm(parent), FManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(QStringLiteral("Instellingsgroepen"));
    SetRightsKey(QStringLiteral("TInstellingGroepenForm"));

    // The groups of the screen's type.
    FGroepen = CreateClientDataSet(QString::fromLatin1(cGroepenProvider), QStringLiteral("CDSGroepen"));
    FGroepen->SetIDField(QStringLiteral("IG_ID"));
    // Type and school year are asked for at opening, not in the constructor: GroepType is pure
    // virtual and has no derived version to call while this base is still being built.
    FGroepen->BeforeOpen = [this](TDataSet&) {
        FGroepen->ParamByName(QStringLiteral("IG_TYPE"))->SetValue(int(GroepType()));
        FGroepen->ParamByName(QStringLiteral("IG_SCHOOLJAAR_FK"))->SetValue(GetSchooljaarID());
    };
    // A new group is of the screen's type (and school year, when it has
    // one; "all years" is no year to store).
    FGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        // The type is taken from the parameter the list was opened with, so a new group belongs to
        // the list on screen.
        dataSet.FieldByName(QStringLiteral("IG_TYPE"))
            ->SetValue(FGroepen->ParamByName(QStringLiteral("IG_TYPE"))->Value());
        dataSet.FieldByName(QStringLiteral("IG_FLAGS"))->SetAsInteger(0);
        const QVariant jaar = FGroepen->ParamByName(QStringLiteral("IG_SCHOOLJAAR_FK"))->Value();
        // With the default of -1 the field stays unset; a school-year id of 12 is stored as 12.
        if (jaar.toInt() > 0)
            dataSet.FieldByName(QStringLiteral("IG_SCHOOLJAAR_FK"))->SetValue(jaar);
    };
    // Before the scroll the old group is still the current record, so a save lands in the group
    // the controls belong to. In AfterScroll it would overwrite the next group's configuration.
    FGroepen->BeforeScroll = [this](TDataSet&) { AskSaveChangedConfig(); };
    FGroepen->AfterScroll = [this](TDataSet&) { GroupScrolled(); };
    FGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IG_CODE", "Code"},
                                  {"IG_CONFIG", "Configuratie"},
                                  {"IG_FLAGS", "Vlaggen"},
                                  {"IG_ID", "Id"},
                                  {"IG_NAAM", "Naam"},
                                  {"IG_TYPE", "Type"}});
        dataSet.HideFields({"IG_CONFIG", "IG_FLAGS", "IG_ID", "IG_TYPE", "IG_SCHOOLJAAR_FK",
                            "IG_VERANDERDDOOR", "IG_VERANDERDOP"});
    };
    FDSGroepen = CreateDataSource(FGroepen);
    SetMainDataSource(FDSGroepen);

    // The institutions that can join: primary and nursery schools.
    FBeschikbaar =
        CreateClientDataSet(QString::fromLatin1(cBeschikbaarProvider), QStringLiteral("CDSBeschikbaar"));
    FBeschikbaar->SetIDField(QStringLiteral("IS_ID"));
    FBeschikbaar->SetReadOnly(true);
    FBeschikbaar->MaybeApplyFilter(QStringLiteral("P_CODE IN ('111','121','211','221')"));
    FBeschikbaar->AfterOpen = [](TDataSet& dataSet) {
        // Hiding every field first keeps any other column of the provider out of the grid; only
        // the three named below come back.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels(
            {{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Naam"}, {"SC_INSTELLINGSNUMMER", "Nummer"}});
        for (const char* name : {"IS_CODE", "IS_NAAMGEBRUIKER", "SC_INSTELLINGSNUMMER"})
            dataSet.FieldByName(QString::fromLatin1(name))->SetVisible(true);
    };
    FDSBeschikbaar = CreateDataSource(FBeschikbaar);

    // The group's members.
    FLeden = CreateClientDataSet(QString::fromLatin1(cLedenProvider), QStringLiteral("CDSLeden"));
    FLeden->SetIDField(QStringLiteral("IGD_ID"));
    FLeden->Sort(QStringLiteral("IS_CODE"));
    FLeden->OnNewRecord = [this](TDataSet& dataSet) {
        // The member list is linked to the groups on IG_ID, so a new row needs the current group's
        // key to belong to it.
        dataSet.FieldByName(QStringLiteral("IGD_INSTELLINGGROEP_FK"))
            ->SetValue(FGroepen->FieldByName(QStringLiteral("IG_ID"))->Value());
    };
    FLeden->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Naam"}, {"SC_INSTELLINGSNUMMER", "Nummer"}});
        dataSet.HideFields({"IGD_ID", "IGD_INSTELLING_FK", "IGD_INSTELLINGGROEP_FK", "IGD_VERANDERDDOOR",
                            "IGD_VERANDERDOP"});
    };
    FDSLeden = CreateDataSource(FLeden);

    FManager->SetListDatasource(FDSBeschikbaar);
    FManager->SetSelectionDatasource(FDSLeden);
    FManager->SetUniqueListKey(QStringLiteral("IS_ID"));
    // The pairs run from the available list to the member row: an institution with IS_ID 42
    // becomes a member with IGD_INSTELLING_FK 42. Code, name and number go along because the
    // member grid shows them.
    FManager->AddCopyField(QStringLiteral("IS_ID"), QStringLiteral("IGD_INSTELLING_FK"));
    FManager->AddCopyField(QStringLiteral("IS_CODE"), QStringLiteral("IS_CODE"));
    FManager->AddCopyField(QStringLiteral("IS_NAAMGEBRUIKER"), QStringLiteral("IS_NAAMGEBRUIKER"));
    FManager->AddCopyField(QStringLiteral("SC_INSTELLINGSNUMMER"), QStringLiteral("SC_INSTELLINGSNUMMER"));

    // --- controls
    auto* tools = Named<QToolBar>(QStringLiteral("TBGroepen"), this);
    tools->addActions(RecordActions());
    FGridGroepen = Named<TQumoDBgrid>(QStringLiteral("DBGGroepen"), this);
    FGridGroepen->SetDataSource(FDSGroepen);

    FPages = Named<QTabWidget>(QStringLiteral("PCGroep"), this);

    auto* fiche = new QWidget(FPages);
    auto* ficheLayout = new QFormLayout(fiche);
    auto* code = Named<TQumoDBEdit>(QStringLiteral("EDCode"), fiche);
    code->Bind(FDSGroepen, QStringLiteral("IG_CODE"));
    auto* naam = Named<TQumoDBEdit>(QStringLiteral("EDNaam"), fiche);
    naam->Bind(FDSGroepen, QStringLiteral("IG_NAAM"));
    ficheLayout->addRow(QStringLiteral("Code"), code);
    ficheLayout->addRow(QStringLiteral("Naam"), naam);
    FPages->addTab(fiche, QStringLiteral("Fiche"));

    auto* leden = new QWidget(FPages);
    auto* ledenLayout = new QHBoxLayout(leden);
    auto* links = new QVBoxLayout();
    links->addWidget(new QLabel(QStringLiteral("Beschikbare instellingen"), leden));
    FGridBeschikbaar = Named<TQumoDBgrid>(QStringLiteral("DBGBeschikbaar"), leden);
    FGridBeschikbaar->SetDataSource(FDSBeschikbaar);
    // The double click does not pass through the button, so a disabled button does not stop it;
    // AddMember makes the check itself.
    FGridBeschikbaar->OnDblClick = Guarded([this] { AddMember(); });
    links->addWidget(FGridBeschikbaar);
    auto* knoppen = new QVBoxLayout();
    FToevoegen = Named<QPushButton>(QStringLiteral("BToevoegen"), Glyph(ABMRIGHTARROW), QString(), leden);
    FToevoegen->setToolTip(QStringLiteral("Toevoegen"));
    connect(FToevoegen, &QPushButton::clicked, this, Guarded([this] { AddMember(); }));
    FVerwijderen = Named<QPushButton>(QStringLiteral("BVerwijderen"), Glyph(ABMLEFTARROW), QString(), leden);
    FVerwijderen->setToolTip(QStringLiteral("Verwijderen"));
    connect(FVerwijderen, &QPushButton::clicked, this, Guarded([this] { RemoveMember(); }));
    knoppen->addStretch();
    knoppen->addWidget(FToevoegen);
    knoppen->addWidget(FVerwijderen);
    knoppen->addStretch();
    auto* rechts = new QVBoxLayout();
    rechts->addWidget(new QLabel(QStringLiteral("Geselecteerde instellingen"), leden));
    FGridLeden = Named<TQumoDBgrid>(QStringLiteral("DBGLeden"), leden);
    FGridLeden->SetDataSource(FDSLeden);
    FGridLeden->OnDblClick = Guarded([this] { RemoveMember(); });
    rechts->addWidget(FGridLeden);
    ledenLayout->addLayout(links, 1);
    ledenLayout->addLayout(knoppen);
    ledenLayout->addLayout(rechts, 1);
    FPages->addTab(leden, QStringLiteral("Deelnemende instellingen"));

    auto* configuratie = new QWidget(FPages);
    auto* configLayout = new QVBoxLayout(configuratie);
    FBewaar =
        Named<QAction>(QStringLiteral("ABewaarConfiguratie"), QStringLiteral("Bewaar configuratie"), this);
    connect(FBewaar, &QAction::triggered, this, Guarded([this] { DoSaveConfig(true); }));
    auto* bewaarKnop = new QToolButton(configuratie);
    bewaarKnop->setDefaultAction(FBewaar);
    bewaarKnop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FConfigPanel = Named<QWidget>(QStringLiteral("ConfigPanel"), configuratie);
    configLayout->addWidget(bewaarKnop, 0, Qt::AlignLeft);
    configLayout->addWidget(FConfigPanel, 1);
    FPages->addTab(configuratie, QStringLiteral("Configuratie"));
    // Connected after the tabs are in place: the first addTab already changes the current index,
    // and PageChanged should not run on a half-built screen.
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { PageChanged(index); }); });

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(FGridGroepen);
    splitter->addWidget(FPages);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);

    // No signal of the derived controls is connected here, so ConfigChanged is polled, five times
    // a second, to keep the save action up to date.
    FUpdateTimer = new QTimer(this);
    FUpdateTimer->setInterval(200);
    connect(FUpdateTimer, &QTimer::timeout, this, [this] { UpdateActions(); });
    resize(820, 560);
}

// Defined here because the header only forward-declares TRecSelectionManager, and unique_ptr needs
// the full type to delete it.
TInstellingGroepenForm::~TInstellingGroepenForm() = default;

int TInstellingGroepenForm::GetSchooljaarID()
{
    return -1;
}

void TInstellingGroepenForm::InitDataModule()
{
    FGroepen->Sort(QStringLiteral("IG_CODE"));
    FGroepen->Open();
    UpdateActions();
}

void TInstellingGroepenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // If another tab was in front, this fires PageChanged, which closes the member list again; on
    // the fiche already, nothing fires.
    FPages->setCurrentIndex(cTabFiche);
    FUpdateTimer->start();
}

TInstellingGroepConfig* TInstellingGroepenForm::Config()
{
    // The object is made only when asked for, and again after each FConfig.reset(). A pointer
    // returned earlier is dangling after LoadConfig has replaced the object, so callers should ask
    // anew instead of keeping it.
    if (!FConfig) {
        TInstellingGroepConfigClass create = ConfigClass();
        if (!create)
            Qumoutils::RaiseClientError(QStringLiteral("Interne fout: geen configuratieklasse"));
        FConfig.reset(create());
    }
    return FConfig.get();
}

bool TInstellingGroepenForm::IsSisterPlatformType() const
{
    if (!FGroepen->Active() || FGroepen->IsEmpty())
        return false;
    const int type = FGroepen->FieldByName(QStringLiteral("IG_TYPE"))->AsInteger();
    // The range is checked before the number is cast to the enum and looked up in the set. A
    // stored type of 9 therefore counts as an ordinary group, as does an empty list.
    return type >= 0 && type <= 7 && VelmoraIGConfigTypes.Contains(TInstellingGroepType(type));
}

bool TInstellingGroepenForm::GroupEditing() const
{
    // A new group that has not been posted yet counts as editing too.
    return FGroepen->State() == dsEdit || FGroepen->State() == dsInsert;
}

void TInstellingGroepenForm::LoadConfig()
{
    if (IsSisterPlatformType())
        return;
    // With no current group the text stays empty, which takes the same path as a group without a
    // configuration.
    const QByteArray stored = FGroepen->Active() && !FGroepen->IsEmpty()
                                  ? FGroepen->FieldByName(QStringLiteral("IG_CONFIG"))->AsBytes()
                                  : QByteArray();
    // Each group starts from a fresh object, so nothing of the previous
    // group stays behind.
    FConfig.reset();
    // Blank text is no error: FConfig stays empty and Config() makes a default object when the
    // screen asks for one.
    if (stored.trimmed().isEmpty())
        return;
    // This parse only tests the shape, before an object is made: "{}" passes, while "[]" and
    // broken JSON raise the error.
    const QJsonDocument document = QJsonDocument::fromJson(stored);
    if (!document.isObject())
        Qumoutils::RaiseClientError(
            QStringLiteral("Fout bij laden configuratie. Config bevat geen Json object"));
    Jsonmapper::JsonStringToObject(QString::fromUtf8(stored), *Config(), ConfigJsonOptions());
}

void TInstellingGroepenForm::DoSaveConfig(bool reload)
{
    // The controls are copied first, as the text written below is made from the configuration
    // object and not from the controls.
    ScreenToConfig();
    if (IsSisterPlatformType())
        Qumoutils::RaiseClientError(QStringLiteral(
            "Configuratie kan niet bewaard worden voor instelling groepen van het type velmora."));
    if (!FGroepen->Active() || FGroepen->IsEmpty())
        return;
    const QString text = Jsonmapper::ObjectToJsonString(*Config(), ConfigJsonOptions());
    // Edit is called only when the group is not being edited yet. If it is, the Post below also
    // stores a code or name typed on the fiche.
    if (!GroupEditing())
        FGroepen->Edit();
    FGroepen->FieldByName(QStringLiteral("IG_CONFIG"))->SetAsBytes(text.toUtf8());
    FGroepen->Post();
    if (reload) {
        // Reading back what was just posted lets the controls show the configuration as it is
        // stored. A save made on the way to another group or while closing skips this.
        LoadConfig();
        ConfigToScreen();
    }
    UpdateActions();
}

void TInstellingGroepenForm::GroupScrolled()
{
    if (!FGroepen->Active())
        return;
    // Called on each scroll, so the member list matches the tab in front for the new group as
    // well.
    OpenMembers(FPages->currentIndex() == cTabLeden);
    // A configuration that cannot be read is reported; the group shows the
    // screen's defaults.
    if (!RunUserAction([this] { LoadConfig(); }))
        FConfig.reset();
    // Runs after a failed load too; otherwise the controls would go on showing the previous
    // group's values. The two actions are separate so that an error in the first does not skip the
    // second.
    RunUserAction([this] { ConfigToScreen(); });
    UpdateActions();
}

void TInstellingGroepenForm::AskSaveChangedConfig()
{
    // FAsking stops a second question when the open dialog or the save itself leads back here. The
    // tests before ConfigChanged keep the derived screen from being asked when there is no current
    // group.
    if (FAsking || !FGroepen->Active() || FGroepen->IsEmpty() || !ConfigChanged())
        return;
    FAsking = true;
    const TModalResult answer =
        Qumodlg::MessageDlg(QStringLiteral("De configuratie werd gewijzigd. Wens je deze te bewaren?"),
                            mtConfirmation, {mbYes, mbNo}, 0);
    // Saved without reload, because the group is about to be left. After No nothing is written,
    // and the next LoadConfig drops the object.
    if (answer == mrYes || answer == mrOk)
        RunUserAction([this] { DoSaveConfig(false); });
    FAsking = false;
}

bool TInstellingGroepenForm::CanClose()
{
    // The answer does not hold up the closing; only the base class decides that.
    AskSaveChangedConfig();
    return TQumoDBForm::CanClose();
}

void TInstellingGroepenForm::PageChanged(int index)
{
    // Leaving the fiche posts what was typed there.
    if (FLastPage == cTabFiche && index != cTabFiche && GroupEditing())
        FGroepen->Post();
    // Going from tab 0 to 1 has posted an open edit by now, while going from 1 to 2 posts nothing.
    // The post has to come before the members open, as CanAddMember refuses while the group is
    // being edited.
    FLastPage = index;
    OpenMembers(index == cTabLeden);
    UpdateActions();
}

void TInstellingGroepenForm::OpenMembers(bool open)
{
    if (open) {
        // The available institutions do not depend on the group, so they are fetched once and stay
        // open when the tab is left.
        if (!FBeschikbaar->Active()) {
            FBeschikbaar->Sort(QStringLiteral("IS_CODE"));
            FBeschikbaar->Open();
        }
        if (!FLeden->Active()) {
            // The master is set before the open, so that only the current group's members are
            // fetched.
            FLeden->SetMasterdataSource(FDSGroepen, QStringLiteral("IG_ID"));
            FLeden->Open();
        }
    } else if (FLeden->Active() || FLeden->MasterSource()) {
        // Closing and unlinking spares a member fetch for each group passed while another tab is
        // in front. The test on MasterSource also clears a link left behind by an open that
        // failed.
        FLeden->Close();
        FLeden->SetMasterdataSource(nullptr, QString());
    }
}

bool TInstellingGroepenForm::CanAddMember() const
{
    // All three must hold: an open member list, a group that is posted, and a current institution
    // the manager accepts. A group still in insert therefore gets no members until it is posted.
    return FLeden->Active() && !GroupEditing() && FManager->GetAllowSelectCurrent();
}

bool TInstellingGroepenForm::CanRemoveMember() const
{
    return FLeden->Active() && !GroupEditing() && FManager->GetAllowUnSelectCurrent();
}

bool TInstellingGroepenForm::AddMember()
{
    if (!CanAddMember())
        return false;
    try {
        return FManager->SelectCurrent();
    } catch (...) {
        // A member the server refused goes again, without a question.
        if (FLeden->State() == dsInsert)
            FLeden->Cancel();
        // Thrown on after the clean-up, so the caller still learns why the member was refused.
        throw;
    }
}

bool TInstellingGroepenForm::RemoveMember()
{
    if (!CanRemoveMember())
        return false;
    return FManager->UnSelectCurrent();
}

bool TInstellingGroepenForm::DataSetCanEdit(const TDataSet* dataSet) const
{
    // Compares the dataset itself, not its name: members change only through AddMember and
    // RemoveMember.
    return dataSet != FLeden;
}

void TInstellingGroepenForm::UpdateActions()
{
    // Without a current group there is nothing to save into, so the action stays off and
    // ConfigChanged is not called.
    bool changed = false;
    if (FGroepen->Active() && !FGroepen->IsEmpty()) {
        try {
            changed = ConfigChanged();
        } catch (...) {
            // Asked again on the next update; nothing to show from a timer.
            changed = false;
        }
    }
    FBewaar->setEnabled(changed);
    FToevoegen->setEnabled(CanAddMember());
    FVerwijderen->setEnabled(CanRemoveMember());
}
