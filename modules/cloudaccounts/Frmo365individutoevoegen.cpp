#include "Frmo365individutoevoegen.h"

#include "Screenrights.h"
#include "MSGraphTypes.h"
#include "O365utils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cPersoneelProvider = "DSPO365SelectCreatedPersoneel";
constexpr auto cGroepenProvider = "DSPO365SelectAllTenantGroups";
constexpr int cJobUpdateGroupMembers = 464;
constexpr int cPaginaPersoneel = 0;
constexpr int cPaginaGroepen = 1;
constexpr int cPaginaOverzicht = 2;
// The states of a group the user may add members to: "Creatie ok" and
// "Update mislukt".
constexpr int cCreatieOk = 3;
constexpr int cUpdateMislukt = 7;

QLineEdit* FilterEdit(QWidget* parent, const char* name)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    return edit;
}

QComboBox* VeldKeuze(QWidget* parent, const char* name)
{
    auto* box = Named<QComboBox>(S(name), parent);
    box->addItem(QString(), QString());
    O365utils::EscapeWistKeuze(box);
    return box;
}

} // namespace

TO365IndividuToevoegenForm::TO365IndividuToevoegenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Personeelslid toevoegen aan - verwijderen uit groep"));
    SetTabCaption(S("Personeelslid toevoegen - verwijderen"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TO365OverzichtAzureActiveDirectoriesForm"));
    Screenrights::NoInsertOrDelete(*this);

    FCDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    FCDSPersoneel->SetReadOnly(true);
    FCDSPersoneel->SetIDField(S("OFF_ID"));
    FCDSPersoneel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"OFF_USERNAME", "Username"},
                                  {"OFF_DOMAIN", "Domain"}});
        dataSet.HideFields({"OFF_ID", "OFF_SOURCE_FK", "AAD_ID"});
        dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        VulVeldKeuze(FCBVeldPersoneel, dataSet, QString());
        // The groups are those of the staff list's tenant.
        OpenGroepen();
    };
    TDataSource* personeel = CreateDataSource(FCDSPersoneel);
    SetMainDataSource(personeel);

    FCDSGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FCDSGroepen->SetReadOnly(true);
    FCDSGroepen->SetIDField(S("OGR_ID"));
    O365utils::GroepTeksten(*FCDSGroepen);
    FCDSGroepen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        if (!FGroepFilterAan)
            return;
        const int status = dataSet.FieldByName(S("OFF_STATUSOBJECT"))->AsInteger();
        const int type = FCBTypeGroep->currentIndex() - 1;
        accept = accept && (status == cCreatieOk || status == cUpdateMislukt)
                 && (type < 0 || dataSet.FieldByName(S("OGR_GROEPTYPE"))->AsInteger() == type);
    };
    FCDSGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OGR_OMSCHRIJVING", "Omschrijving"}, {"OGR_NICKNAME", "Nickname"}});
        dataSet.HideFields({"OGR_ID", "OGR_GROEPTYPE", "OGR_FLAGS", "OGR_INSTELLING_FK", "OGR_OFFICECOMMENTITEIT_FK",
                            "OFF_GUID", "OFF_ID", "OFF_STATUSOBJECT", "OGR_VERANDERDDOOR", "OGR_VERANDERDOP"});
        VulVeldKeuze(FCBVeldGroepen, dataSet, QString());
    };
    TDataSource* groepen = CreateDataSource(FCDSGroepen);

    FOverzicht = std::make_unique<TDataSet>();
    FOverzicht->FieldDefs().Add(S("Naam"), TFieldType::ftString, 50);
    FOverzicht->FieldDefs().Add(S("Voornaam"), TFieldType::ftString, 50);
    FOverzicht->FieldDefs().Add(S("Userprincipalname"), TFieldType::ftString, 201);
    FOverzicht->FieldDefs().Add(S("Groep"), TFieldType::ftString, 50);
    FOverzicht->CreateDataSet();
    TDataSource* overzicht = CreateDataSource(FOverzicht.get());

    FPages = Named<QTabWidget>(S("PCStappen"), this);

    // Step 1: the staff members.
    auto* stap1 = Named<QWidget>(S("TSSelectieIndividu"), FPages);
    FEDFilterPersoneel = FilterEdit(stap1, "EDFilterPersoneel");
    FCBVeldPersoneel = VeldKeuze(stap1, "CBVeldPersoneel");
    connect(FEDFilterPersoneel, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { FilterPersoneel(); }); });
    connect(FCBVeldPersoneel, &QComboBox::currentIndexChanged, this,
            [this] { RunUserAction([this] { FilterPersoneel(); }); });
    FGRPersoneel = Named<TQumoDBgrid>(S("GRPersoneel"), stap1);
    FGRPersoneel->SetDataSource(personeel);
    FGRPersoneel->SetReadOnly(true);
    FGRPersoneel->SetCheckList(&FCheckPersoneel, S("OFF_ID"));
    FBNaarGroepen = Named<QPushButton>(S("BNaarGroepen"), S("Naar Selectie groepen"), stap1);
    connect(FBNaarGroepen, &QPushButton::clicked, this, Guarded([this] { NaarGroepen(); }));
    auto* filter1 = new QHBoxLayout;
    filter1->addWidget(new QLabel(S("Filteren op:"), stap1));
    filter1->addWidget(FEDFilterPersoneel, 1);
    filter1->addWidget(new QLabel(S("Enkel op veld:"), stap1));
    filter1->addWidget(FCBVeldPersoneel);
    auto* layout1 = new QVBoxLayout(stap1);
    layout1->addWidget(new QLabel(
        S("Stap 1: Selecteer één of meerdere individuen die aan één of meerdere groepen toegevoegd moeten worden. "),
        stap1));
    layout1->addLayout(filter1);
    layout1->addWidget(FGRPersoneel, 1);
    auto* knoppen1 = new QHBoxLayout;
    knoppen1->addStretch(1);
    knoppen1->addWidget(FBNaarGroepen);
    layout1->addLayout(knoppen1);
    FPages->addTab(stap1, S("Selectie individu"));

    // Step 2: the groups.
    auto* stap2 = Named<QWidget>(S("TSSelectieGroepen"), FPages);
    FEDFilterGroepen = FilterEdit(stap2, "EDFilterGroepen");
    FCBVeldGroepen = VeldKeuze(stap2, "CBVeldGroepen");
    FCBTypeGroep = VeldKeuze(stap2, "CBTypeGroep");
    for (const QStringView type : MSGraphTypes::cOfficeGroeptype)
        FCBTypeGroep->addItem(type.toString());
    const auto filterAan = [this] {
        RunUserAction([this] {
            FGroepFilterAan = true;
            FilterGroepen();
        });
    };
    connect(FEDFilterGroepen, &QLineEdit::textChanged, this, filterAan);
    connect(FCBVeldGroepen, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { FilterGroepen(); }); });
    connect(FCBTypeGroep, &QComboBox::currentIndexChanged, this, filterAan);
    FGRGroepen = Named<TQumoDBgrid>(S("GRGroepen"), stap2);
    FGRGroepen->SetDataSource(groepen);
    FGRGroepen->SetReadOnly(true);
    FGRGroepen->SetCheckList(&FCheckGroepen, S("OGR_ID"));
    auto* alles = Named<QPushButton>(S("BSelectieAlles"), S("Selectie alles"), stap2);
    connect(alles, &QPushButton::clicked, this, Guarded([this] {
                for (FCDSGroepen->First(); !FCDSGroepen->Eof(); FCDSGroepen->Next())
                    if (!FCheckGroepen.Contains(FCDSGroepen->FieldByName(S("OGR_ID"))->AsInteger()))
                        FCheckGroepen.Add(FCDSGroepen->FieldByName(S("OGR_ID"))->AsInteger());
                FCDSGroepen->First();
                FGRGroepen->viewport()->update();
                UpdateButtons();
            }));
    auto* niets = Named<QPushButton>(S("BSelectieNiets"), S("Selectie niets"), stap2);
    connect(niets, &QPushButton::clicked, this, Guarded([this] {
                FCheckGroepen.Clear();
                FGRGroepen->viewport()->update();
                UpdateButtons();
            }));
    FBNaarOverzicht = Named<QPushButton>(S("BNaarOverzicht"), S("Naar overzicht"), stap2);
    connect(FBNaarOverzicht, &QPushButton::clicked, this, Guarded([this] { NaarOverzicht(); }));
    auto* filter2 = new QHBoxLayout;
    filter2->addWidget(new QLabel(S("Filteren op:"), stap2));
    filter2->addWidget(FEDFilterGroepen, 1);
    filter2->addWidget(new QLabel(S("Enkel op veld:"), stap2));
    filter2->addWidget(FCBVeldGroepen);
    filter2->addWidget(new QLabel(S("Type groep:"), stap2));
    filter2->addWidget(FCBTypeGroep);
    auto* layout2 = new QVBoxLayout(stap2);
    layout2->addWidget(new QLabel(S("Stap 2: Selecteer de groep(en) waaraan de leden toegevoegd moeten worden"), stap2));
    layout2->addLayout(filter2);
    layout2->addWidget(FGRGroepen, 1);
    auto* knoppen2 = new QHBoxLayout;
    knoppen2->addWidget(alles);
    knoppen2->addWidget(niets);
    knoppen2->addStretch(1);
    knoppen2->addWidget(FBNaarOverzicht);
    layout2->addLayout(knoppen2);
    FPages->addTab(stap2, S("Selectie groepen"));

    // Step 3: the overview and the choice.
    auto* stap3 = Named<QWidget>(S("TSOverzicht"), FPages);
    auto* overzichtGrid = Named<TQumoDBgrid>(S("GROverzicht"), stap3);
    overzichtGrid->SetDataSource(overzicht);
    overzichtGrid->SetReadOnly(true);
    auto* keuzeBox = Named<QGroupBox>(S("RGKeuze"), S("Keuze toevoegen of verwijderen"), stap3);
    FKeuze = new QButtonGroup(this);
    auto* toevoegen = Named<QRadioButton>(S("RBToevoegen"), S("Individu toevoegen aan groepen"), keuzeBox);
    auto* verwijderen =
        Named<QRadioButton>(S("RBVerwijderen"), S("Individu verwijderen uit groepen"), keuzeBox);
    FKeuze->addButton(toevoegen, 0);
    FKeuze->addButton(verwijderen, 1);
    connect(FKeuze, &QButtonGroup::idClicked, this, [this] { UpdateButtons(); });
    auto* keuzeLayout = new QVBoxLayout(keuzeBox);
    keuzeLayout->addWidget(toevoegen);
    keuzeLayout->addWidget(verwijderen);
    FBVerwerken = Named<QPushButton>(S("BVerwerken"), S("&Verwerken"), stap3);
    connect(FBVerwerken, &QPushButton::clicked, this, Guarded([this] { Verwerken(); }));
    auto* initialiseren = Named<QPushButton>(S("BSelectieInitialiseren"), S("Selectie initialiseren"), stap3);
    connect(initialiseren, &QPushButton::clicked, this, Guarded([this] { SelectieInitialiseren(); }));
    auto* layout3 = new QVBoxLayout(stap3);
    layout3->addWidget(overzichtGrid, 1);
    layout3->addWidget(keuzeBox);
    auto* knoppen3 = new QHBoxLayout;
    knoppen3->addWidget(initialiseren);
    knoppen3->addStretch(1);
    knoppen3->addWidget(FBVerwerken);
    layout3->addLayout(knoppen3);
    FPages->addTab(stap3, S("Overzicht"));

    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == cPaginaOverzicht)
            RunUserAction([this] { BouwOverzicht(); });
        UpdateButtons();
    });
    connect(&FGRPersoneel->Model(), &QAbstractItemModel::dataChanged, this, [this] { UpdateButtons(); });
    connect(&FGRGroepen->Model(), &QAbstractItemModel::dataChanged, this, [this] { UpdateButtons(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    resize(850, 600);
    UpdateButtons();
}

TO365IndividuToevoegenForm::~TO365IndividuToevoegenForm() = default;

void TO365IndividuToevoegenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FTenant = master ? FindDataSourceWithField(master, S("AAD_ID")) : nullptr;
    if (!FTenant)
        Qumoutils::RaiseClientError(S("Interne fout: Veld AAD_ID niet gevonden"));
    FCDSPersoneel->SetMasterdataSource(FTenant, S("AAD_ID"));
    OpenPersoneel();
}

void TO365IndividuToevoegenForm::OpenPersoneel()
{
    FCDSPersoneel->Close();
    FCDSPersoneel->Open();
    FilterPersoneel();
    UpdateButtons();
}

void TO365IndividuToevoegenForm::OpenGroepen()
{
    FCDSGroepen->Close();
    FCDSGroepen->ParamByName(S("AAD_ID"))->SetValue(FCDSPersoneel->ParamByName(S("AAD_ID"))->Value());
    FCDSGroepen->Open();
    FilterGroepen();
}

void TO365IndividuToevoegenForm::VulVeldKeuze(QComboBox* box, const TDataSet& dataSet, const QString& skip)
{
    if (box->count() > 1)
        return;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        const TField* field = dataSet.Fields(i);
        if (field->Visible() && field->DataType() == TFieldType::ftString && field->FieldName() != skip)
            box->addItem(field->DisplayLabel(), field->FieldName());
    }
}

void TO365IndividuToevoegenForm::FilterPersoneel()
{
    if (FCDSPersoneel->Active())
        O365utils::Filter0365DataSet(*FCDSPersoneel, FEDFilterPersoneel->text(), FCBVeldPersoneel->currentData().toString());
    UpdateButtons();
}

void TO365IndividuToevoegenForm::FilterGroepen()
{
    if (!FCDSGroepen->Active())
        return;
    O365utils::Filter0365DataSet(*FCDSGroepen, FEDFilterGroepen->text(), FCBVeldGroepen->currentData().toString());
    // The state and kind condition is the dataset's record filter: on
    // without a quick-filter text too.
    if (FGroepFilterAan && !FCDSGroepen->Filtered())
        FCDSGroepen->SetFiltered(true);
    else
        FCDSGroepen->RefreshFilter();
    UpdateButtons();
}

void TO365IndividuToevoegenForm::NaarGroepen()
{
    if (FCheckPersoneel.IsEmpty())
        return;
    FPages->setCurrentIndex(cPaginaGroepen);
}

void TO365IndividuToevoegenForm::NaarOverzicht()
{
    if (FCheckGroepen.IsEmpty())
        return;
    FPages->setCurrentIndex(cPaginaOverzicht);
}

void TO365IndividuToevoegenForm::BouwOverzicht()
{
    FCDSPersoneel->CheckBrowseMode();
    FCDSGroepen->CheckBrowseMode();
    FPersoneelIDs.Clear();
    for (const int id : FCheckPersoneel.IDs())
        FPersoneelIDs.Add(id);
    FGroepIDs.Clear();
    for (const int id : FCheckGroepen.IDs())
        FGroepIDs.Add(id);
    FOverzicht->Close();
    FOverzicht->CreateDataSet();
    // Every pair, also of rows a filter hides now.
    const bool personeelGefilterd = FCDSPersoneel->Filtered();
    const bool groepenGefilterd = FCDSGroepen->Filtered();
    FCDSPersoneel->DisableControls();
    FCDSGroepen->DisableControls();
    try {
        FCDSPersoneel->SetFiltered(false);
        FCDSGroepen->SetFiltered(false);
        for (const int personeel : FPersoneelIDs.IDs()) {
            if (!FCDSPersoneel->LocateID(personeel, S("OFF_ID")))
                continue;
            for (const int groep : FGroepIDs.IDs()) {
                if (!FCDSGroepen->LocateID(groep, S("OGR_ID")))
                    continue;
                FOverzicht->Append();
                FOverzicht->FieldByName(S("Naam"))->SetAsString(FCDSPersoneel->FieldByName(S("PS_NAAM"))->AsString());
                FOverzicht->FieldByName(S("Voornaam"))
                    ->SetAsString(FCDSPersoneel->FieldByName(S("PS_VOORNAAM"))->AsString());
                FOverzicht->FieldByName(S("Userprincipalname"))
                    ->SetAsString(FCDSPersoneel->FieldByName(S("OFF_USERNAME"))->AsString() + QLatin1Char('@')
                                  + FCDSPersoneel->FieldByName(S("OFF_DOMAIN"))->AsString());
                FOverzicht->FieldByName(S("Groep"))
                    ->SetAsString(FCDSGroepen->FieldByName(S("OGR_OMSCHRIJVING"))->AsString());
                FOverzicht->Post();
            }
        }
    } catch (...) {
        FCDSPersoneel->SetFiltered(personeelGefilterd);
        FCDSGroepen->SetFiltered(groepenGefilterd);
        FCDSPersoneel->EnableControls();
        FCDSGroepen->EnableControls();
        throw;
    }
    FCDSPersoneel->SetFiltered(personeelGefilterd);
    FCDSGroepen->SetFiltered(groepenGefilterd);
    FCDSPersoneel->EnableControls();
    FCDSGroepen->EnableControls();
    FOverzicht->First();
    UpdateButtons();
}

void TO365IndividuToevoegenForm::Verwerken()
{
    if (FPersoneelIDs.IsEmpty() || FGroepIDs.IsEmpty() || FKeuze->checkedId() < 0)
        return;
    const int keuze = FKeuze->checkedId();
    ExecuteJob(cJobUpdateGroupMembers, -1,
               CreateJobData({keuze, FGroepIDs.GetAsString(), FPersoneelIDs.GetAsString(), QString(), QString(),
                              QString(), QString(), QString(), QString(), QString()}));
    Qumodlg::QumoMessage(
        QString(S("Leden zijn %1 de groepen")).arg(keuze == 0 ? S("toegevoegd aan") : S("verwijderd uit")));
    SelectieInitialiseren();
}

void TO365IndividuToevoegenForm::SelectieInitialiseren()
{
    FPersoneelIDs.Clear();
    FGroepIDs.Clear();
    FOverzicht->Close();
    FCDSPersoneel->Close();
    FCDSGroepen->Close();
    {
        const QSignalBlocker blokkeer1(FEDFilterPersoneel);
        const QSignalBlocker blokkeer2(FCBVeldPersoneel);
        const QSignalBlocker blokkeer3(FEDFilterGroepen);
        const QSignalBlocker blokkeer4(FCBVeldGroepen);
        const QSignalBlocker blokkeer5(FCBTypeGroep);
        FEDFilterPersoneel->clear();
        FCBVeldPersoneel->setCurrentIndex(0);
        FEDFilterGroepen->clear();
        FCBVeldGroepen->setCurrentIndex(0);
        FCBTypeGroep->setCurrentIndex(0);
    }
    FCDSPersoneel->SetFiltered(false);
    FGroepFilterAan = false;
    FCheckPersoneel.Clear();
    FCheckGroepen.Clear();
    OpenPersoneel();
    FOverzicht->CreateDataSet();
    {
        const QSignalBlocker blokkeer(FPages);
        FPages->setCurrentIndex(cPaginaPersoneel);
    }
    FKeuze->setExclusive(false);
    for (QAbstractButton* button : FKeuze->buttons())
        button->setChecked(false);
    FKeuze->setExclusive(true);
    FGRPersoneel->viewport()->update();
    FGRGroepen->viewport()->update();
    UpdateButtons();
}

void TO365IndividuToevoegenForm::UpdateButtons()
{
    if (!FBVerwerken)
        return;
    FBNaarGroepen->setEnabled(!FCheckPersoneel.IsEmpty());
    FBNaarOverzicht->setEnabled(!FCheckGroepen.IsEmpty());
    FPages->setTabEnabled(cPaginaGroepen, !FCheckPersoneel.IsEmpty());
    FPages->setTabEnabled(cPaginaOverzicht, !FCheckPersoneel.IsEmpty() && !FCheckGroepen.IsEmpty());
    FBVerwerken->setEnabled(!FPersoneelIDs.IsEmpty() && !FGroepIDs.IsEmpty() && FKeuze->checkedId() >= 0);
}
