#include "Frawebusers.h"

#include "Veldrijen.h"
#include "Dlgkoppelleerling.h"
#include "Leerlingutils.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Frmresetuserwachtwoord.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cKoppelingProvider = "DSPAccountKoppeling";
constexpr auto cKoppelcodeProvider = "DSPLeerlingKoppelcode";
constexpr auto cLeerlingKoppelcodeProvider = "DSPLeerlingKoppelcodeFiche";
constexpr auto cLeerlingUsersProvider = "DSPLeerlingUsers";
constexpr auto cOuderUsersProvider = "DSPOuderUsers";
constexpr auto cSelectorProvider = "DSPWebUserSelector";
constexpr int cJobOnderhoud = 357;
constexpr int cJobWachtwoord = 10357;
constexpr int cBitInCreatie = 15;

const char* const cRollen[] = {"Onbekend", "Vader", "Moeder", "Voogd", "Plusvader", "Plusmoeder",
                               "Grootvader", "Grootmoeder", "Andere"};

QString RolNaam(const TField* rol)
{
    if (rol == nullptr || rol->IsNull())
        return QString();
    const int waarde = rol->AsInteger();
    return waarde >= 0 && waarde <= 8 ? S(cRollen[waarde]) : QString();
}

bool IsInCreatie(TDataSet& dataSet)
{
    return (dataSet.FieldByName(S("U_APPFLAGS"))->AsInteger() & (1 << cBitInCreatie)) != 0;
}

} // namespace

// --- frame ----------------------------------------------------------------------------------------

TWebUsersFrame::TWebUsersFrame(TQumoDBForm* form, const QString& provider)
    : QWidget(form)
    , FForm(form)
{
    setObjectName(S("WebUsersFrame"));
    FUsers = form->CreateClientDataSet(provider, S("CDSWEBUsers"));
    FUsers->SetIDField(S("U_ID"));
    FUsers->SetChangedByField(S("U_VERANDERDDOOR"));
    FUsers->SetChangedOnField(S("U_VERANDERDOP"));
    FUsers->AddCalcField(S("IsOuder"), TFieldType::ftBoolean);
    FUsers->AddCalcField(S("UserType"), TFieldType::ftString, 30);
    FUsers->AddCalcField(S("Rol"), TFieldType::ftString, 20);
    FUsers->OnCalcFields = [](TDataSet& dataSet) {
        const bool ouder = dataSet.FieldByName(S("PERSOONID"))->IsNull();
        dataSet.FieldByName(S("IsOuder"))->SetAsBoolean(ouder);
        dataSet.FieldByName(S("UserType"))->SetAsString(ouder ? S("Account web ouders") : S("Account leerling"));
        const TField* rol = dataSet.FieldByName(S("UK_ROL"));
        dataSet.FieldByName(S("Rol"))->SetAsString(
            ouder ? (!rol->IsNull() && rol->AsInteger() >= 0 ? RolNaam(rol) : QString()) : S("Leerling"));
    };
    FUsers->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = IsInCreatie(dataSet) == FInCreatie->isChecked();
    };
    FUsers->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"U_NAAM", "Login"},
                                {"U_NAAMVOLLEDIG", "Naam"},
                                {"U_EMAIL", "Antwoord E-mail adres"},
                                {"UserType", "Type"},
                                {"Rol", "Rol"},
                                {"U_GELDIGTOT", "Geldig tot"},
                                {"U_PWGELDIGTOT", "Wachtwoord geldig tot"},
                                {"U_ATTEMPTS", "Login pogingen"},
                                {"U_LAATSTELOGIN", "Laatste login"}});
        FUsers->SetFiltered(true);
        AccountGetoond();
    };
    FUsers->AfterScroll = [this](TDataSet&) { AccountGetoond(); };
    FUsers->AfterPost = [this](TDataSet&) { UpdateActions(); };
    FUsers->AfterCancel = [this](TDataSet&) { UpdateActions(); };
    FUsers->AfterEdit = [this](TDataSet&) { UpdateActions(); };
    FUsers->BeforePost = [this](TDataSet& dataSet) { AccountBeforePost(dataSet); };
    FDSUsers = form->CreateDataSource(FUsers);

    FKoppelingen = form->CreateClientDataSet(S(cKoppelingProvider), S("CDSKoppelingen"));
    FKoppelingen->SetIDField(S("UK_ID"));
    FKoppelingen->SetChangedByField(S("UK_VERANDERDDOOR"));
    FKoppelingen->SetChangedOnField(S("UK_VERANDERDOP"));
    FKoppelingen->AddCalcField(S("Rol"), TFieldType::ftString, 20);
    FKoppelingen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("Rol"))->SetAsString(RolNaam(dataSet.FieldByName(S("UK_ROL"))));
    };
    FKoppelingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                {"LL_KOPPELCODE", "Koppelcode"},
                                {"Rol", "Rol"}});
    };
    FKoppelingen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("UK_TYPE"))->SetAsInteger(0);
        dataSet.FieldByName(S("UK_USER_FK"))->SetValue(FUsers->FieldByName(S("U_ID"))->Value());
    };
    FKoppelingen->BeforePost = [this](TDataSet& dataSet) { KoppelingBeforePost(dataSet); };
    FDSKoppelingen = form->CreateDataSource(FKoppelingen);
    FKoppelcode = form->CreateClientDataSet(S(cKoppelcodeProvider), S("CDSKoppelcodeZoeken"));
    FKoppelcode->SetReadOnly(true);

    const auto actie = [this](const char* name, const char* caption, std::function<void()> run) {
        auto* action = Named<QAction>(S(name), S(caption), this);
        connect(action, &QAction::triggered, this, TQumoForm::Guarded(std::move(run)));
        FActions << action;
        return action;
    };
    actie("AResetPogingen", "Login pogingen resetten", [this] { ResetPogingen(); });
    actie("AWachtwoord", "Wachtwoord opnieuw instellen", [this] { NieuwWachtwoord(); });
    actie("AActiveren", "Gebruiker activeren", [this] { Activeer(); });
    actie("AKoppelLeerling", "Leerling koppelen", [this] { NieuweKoppeling(); });

    FInCreatie =
        Named<QCheckBox>(S("CBInCreatie"), S("Toon enkel gebruikers met status \"in creatie\""), this);
    connect(FInCreatie, &QCheckBox::clicked, this, [this] {
        TQumoForm::RunUserAction([this] {
            if (FUsers->Active())
                FUsers->RefreshFilter();
            AccountGetoond();
        });
    });

    auto* bar = new QToolBar(this);
    bar->addActions(FActions);
    auto* grid = Named<TQumoDBgrid>(S("GRWebUsers"), this);
    grid->SetDataSource(FDSUsers);

    auto* fiche = new QWidget(this);
    auto* ficheForm = new QFormLayout(fiche);
    const auto rij = [&](const char* field, const char* name) {
        auto* editor = Named<TQumoDBEdit>(S(name), this);
        editor->Bind(FDSUsers, S(field));
        Veldrijen::Rij(*ficheForm, this, FDSUsers, field, editor);
        return editor;
    };
    FLogin = rij("U_NAAM", "EDLogin");
    rij("U_NAAMVOLLEDIG", "EDNaam");
    FEmail = rij("U_EMAIL", "EDEmail");
    auto* links = new QWidget(this);
    auto* linksLayout = new QVBoxLayout(links);
    auto* linksGrid = Named<TQumoDBgrid>(S("GRKoppelingen"), this);
    linksGrid->SetDataSource(FDSKoppelingen);
    auto* koppel = Named<QPushButton>(S("BKoppelLeerling"), S("Leerling koppelen"), this);
    connect(koppel, &QPushButton::clicked, Action(S("AKoppelLeerling")), &QAction::trigger);
    linksLayout->addWidget(linksGrid);
    linksLayout->addWidget(koppel);
    FLinksPage = links;
    FPages = Named<QTabWidget>(S("PCWebUsers"), this);
    FPages->addTab(fiche, S("&Fiche"));
    FPages->addTab(links, S("Gekoppelde leerlingen"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(FInCreatie);
    layout->addWidget(grid, 1);
    layout->addWidget(FPages, 1);
}

TWebUsersFrame::~TWebUsersFrame() = default;

QAction* TWebUsersFrame::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

bool TWebUsersFrame::MagVerwijderen() const
{
    return FUsers->Active() && !FUsers->IsEmpty() && FUsers->State() == dsBrowse
           && FUsers->FieldByName(S("PERSOONID"))->IsNull();
}

void TWebUsersFrame::AccountGetoond()
{
    const bool huidig = FUsers->Active() && !FUsers->IsEmpty();
    const bool ouder = huidig && FUsers->FieldByName(S("PERSOONID"))->IsNull();
    const int index = FPages->indexOf(FLinksPage);
    FPages->setTabVisible(index, ouder);
    if (!ouder)
        FPages->setCurrentIndex(0);
    FKoppelingen->Close();
    if (ouder) {
        FKoppelingen->ParamByName(S("U_ID"))->SetValue(FUsers->FieldByName(S("U_ID"))->Value());
        FKoppelingen->Open();
    }
    const QString login = huidig ? FUsers->FieldByName(S("U_NAAM"))->AsString() : QString();
    FEmail->setEnabled(!login.contains(QLatin1Char('@')));
    TDMQumo* dm = DMQumo();
    const bool beheerder = dm != nullptr && (dm->IsBeheerder() || dm->GetUserID() == 0);
    FLogin->setReadOnly(ouder || !beheerder);
    UpdateActions();
}

void TWebUsersFrame::UpdateActions()
{
    const bool rust = FUsers->Active() && !FUsers->IsEmpty() && FUsers->State() == dsBrowse;
    Action(S("AResetPogingen"))->setEnabled(rust);
    Action(S("AWachtwoord"))->setEnabled(rust);
    Action(S("AActiveren"))->setEnabled(rust && FInCreatie->isChecked());
    Action(S("AKoppelLeerling"))->setEnabled(rust && FUsers->FieldByName(S("PERSOONID"))->IsNull());
    FForm->UpdateRecordActions();
}

void TWebUsersFrame::AccountBeforePost(TDataSet& dataSet)
{
    TField* login = dataSet.FieldByName(S("U_NAAM"));
    TField* email = dataSet.FieldByName(S("U_EMAIL"));
    TField* veld = nullptr;
    if (login->AsString().contains(QLatin1Char('@')))
        veld = login;
    else if (!email->AsString().isEmpty())
        veld = email;
    if (veld == nullptr)
        return;
    const QString fout = TQumoEmail::CheckEmail(veld->AsString());
    if (!fout.isEmpty())
        Qumoutils::RaiseServerError(S("Veld %s bevat geen geldig mailadres (%s)"), {veld->DisplayLabel(), fout});
}

void TWebUsersFrame::ResetPogingen()
{
    if (!FUsers->Active() || FUsers->IsEmpty() || FUsers->State() != dsBrowse)
        return;
    FUsers->Edit();
    FUsers->FieldByName(S("U_ATTEMPTS"))->SetAsInteger(0);
    FUsers->Post();
}

void TWebUsersFrame::NieuwWachtwoord()
{
    if (!FUsers->Active() || FUsers->IsEmpty() || FUsers->State() != dsBrowse)
        return;
    const int id = FUsers->FieldByName(S("U_ID"))->AsInteger();
    TResetUserWachtwoordForm dialog(FForm);
    dialog.SetGebruiker(FUsers->FieldByName(S("U_NAAM"))->AsString());
    dialog.OnSetPassword = [this, id](const QString& wachtwoord) {
        FForm->ExecuteJob(cJobWachtwoord, -1, TQumoForm::CreateJobData({id, wachtwoord}));
    };
    Leerling::Utils::CentreOn(&dialog, FForm);
    if (dialog.ShowModal() == mrOk)
        Qumodlg::QumoMessage(S("Wachtwoord werd succesvol gewijzigd"));
}

void TWebUsersFrame::Activeer()
{
    if (!FInCreatie->isChecked() || !FUsers->Active() || FUsers->IsEmpty() || FUsers->State() != dsBrowse)
        return;
    FUsers->Edit();
    FUsers->FieldByName(S("U_GELDIGTOT"))->Clear();
    TField* vlaggen = FUsers->FieldByName(S("U_APPFLAGS"));
    vlaggen->SetAsInteger(vlaggen->AsInteger() & ~(1 << cBitInCreatie));
    FUsers->Post();
    FUsers->RefreshFilter();
    AccountGetoond();
}

void TWebUsersFrame::NieuweKoppeling()
{
    if (!FUsers->Active() || FUsers->IsEmpty() || !FUsers->FieldByName(S("PERSOONID"))->IsNull())
        return;
    if (!FKoppelingen->Active())
        FKoppelingen->Open();
    FKoppelingen->Append();
    QPointer<TKoppelLeerlingDlg> dialog = new TKoppelLeerlingDlg(this);
    int resultaat = mrCancel;
    try {
        dialog->Init(FKoppelingen);
        Leerling::Utils::CentreOn(dialog, FForm);
        resultaat = dialog->ShowModal();
    } catch (...) {
        delete dialog.data();
        if (FKoppelingen->State() == dsInsert)
            FKoppelingen->Cancel();
        FKoppelingen->CancelUpdates();
        throw;
    }
    delete dialog.data();
    if (resultaat != mrOk) {
        if (FKoppelingen->State() == dsInsert || FKoppelingen->State() == dsEdit)
            FKoppelingen->Cancel();
        FKoppelingen->CancelUpdates();
    }
}

void TWebUsersFrame::KoppelingBeforePost(TDataSet& dataSet)
{
    const QString code = dataSet.FieldByName(S("LL_KOPPELCODE"))->AsString().trimmed();
    if (!code.isEmpty() && dataSet.FieldByName(S("UK_SOURCE_FK"))->IsNull()) {
        FKoppelcode->Close();
        FKoppelcode->ParamByName(S("LL_KOPPELCODE"))->SetValue(code);
        FKoppelcode->Open();
        if (FKoppelcode->IsEmpty())
            Qumoutils::RaiseClientError(S("Geen leerling gevonden met koppelcode %s"), {code});
        dataSet.FieldByName(S("UK_SOURCE_FK"))->SetValue(FKoppelcode->FieldByName(S("LL_ID"))->Value());
    }
    if (dataSet.FieldByName(S("UK_SOURCE_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Geef de koppelcode van de leerling"));
}

// --- the accounts of one pupil ---------------------------------------------------------------------

TLeerlingGebruikersForm::TLeerlingGebruikersForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL gebruikers"));
    SetTabCaption(S("Leerling gebruikers"));
    SetDefaultBrowserForm(S("TBrowseLeerlingForm"));
    SetRightsKey(S("TLeerlingGebruikersForm"));
    FFrame = new TWebUsersFrame(this, S(cLeerlingUsersProvider));
    SetMainDataSource(FFrame->DSWEBUsers());
    SetMasterKey(FFrame->CDSWEBUsers(), S("LL_ID"));
    // New rows are links, made from the links page.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [this](TQumoDBForm&) { return FFrame->MagVerwijderen(); };
    FKoppelCode = CreateClientDataSet(S(cLeerlingKoppelcodeProvider), S("CDSKoppelCode"));
    FKoppelCode->SetReadOnly(true);
    FKoppelCode->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_KOPPELCODE", "Koppelcode"}, {"LL_RESTERENDEKOPPELINGEN", "# Resterende koppelcodes"}});
    };
    FDSKoppelCode = CreateDataSource(FKoppelCode);
    TQumoClientDataSet* users = FFrame->CDSWEBUsers();
    const auto vorige = users->AfterOpen;
    users->AfterOpen = [this, vorige](TDataSet& dataSet) {
        if (vorige)
            vorige(dataSet);
        LeesKoppelcode();
    };
    users->AfterDelete = [this](TDataSet&) { LeesKoppelcode(); };

    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    auto* kopieer = Named<QAction>(S("AKopieerKoppelcode"), S("Kopieer koppelcode"), this);
    connect(kopieer, &QAction::triggered, this, Guarded([this] { KopieerKoppelcode(); }));
    bar->addAction(kopieer);
    auto* code = new QFormLayout;
    for (const auto& [field, name] : {std::pair{"LL_KOPPELCODE", "EDKoppelcode"},
                                      std::pair{"LL_RESTERENDEKOPPELINGEN", "EDResterend"}}) {
        auto* editor = Named<TQumoDBEdit>(S(name), this);
        editor->Bind(FDSKoppelCode, S(field));
        editor->setReadOnly(true);
        Veldrijen::Rij(*code, this, FDSKoppelCode, field, editor);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(code);
    layout->addWidget(FFrame, 1);
}

TLeerlingGebruikersForm::~TLeerlingGebruikersForm() = default;

void TLeerlingGebruikersForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master != nullptr && FindDataSourceInChain(master, S("LL_ID")) == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: veld LL_ID niet gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    LeesKoppelcode();
}

void TLeerlingGebruikersForm::InitDataModule()
{
    if (!FFrame->CDSWEBUsers()->Active() && MasterBrowserSource() == nullptr)
        FFrame->CDSWEBUsers()->Open();
}

void TLeerlingGebruikersForm::LeesKoppelcode()
{
    const QVariant leerling = FFrame->CDSWEBUsers()->ParamByName(S("LL_ID"))->Value();
    if (leerling.isNull())
        return;
    FKoppelCode->Close();
    FKoppelCode->ParamByName(S("LL_ID"))->SetValue(leerling);
    FKoppelCode->Open();
}

void TLeerlingGebruikersForm::KopieerKoppelcode()
{
    if (!FKoppelCode->Active() || FKoppelCode->IsEmpty())
        return;
    QApplication::clipboard()->setText(FKoppelCode->FieldByName(S("LL_KOPPELCODE"))->AsString());
}

TSearchLeerlingGebruikersForm::TSearchLeerlingGebruikersForm(QWidget* parent)
    : TLeerlingGebruikersForm(parent)
{
    SetCaption(S("Zoeken Leerling Gebruikers"));
}

// --- all parent accounts and their clean-up ------------------------------------------------------

TUsersWebForm::TUsersWebForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Extra gebruikers website ouders"));
    SetTabCaption(S("Gebruikers ouders"));
    SetRightsKey(S("TUsersWebForm"));
    FFrame = new TWebUsersFrame(this, S(cOuderUsersProvider));
    SetMainDataSource(FFrame->DSWEBUsers());
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [this](TQumoDBForm&) { return FFrame->MagVerwijderen(); };
    FUsersWeb = CreateClientDataSet(S(cSelectorProvider), S("CDSUsersWeb"));
    FUsersWeb->SetIDField(S("J_ID"));
    FUsersWeb->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "Verwijderen?"}, {"J_LONGTEXT1", "Naam"}, {"J_LONGTEXT2", "Login"}});
    };
    FDSUsersWeb = CreateDataSource(FUsersWeb);
    AddReportDef(S("Lijst webgebruikers"), S("owebusers.arf"));
    AddReportDef(S("Fiche webgebruiker"), S("fwebuser.arf"), true);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("U_ID=%1").arg(FUsersWeb->Active() && !FUsersWeb->IsEmpty()
                                       ? FUsersWeb->FieldByName(S("J_INTEGER1"))->AsString()
                                       : S("-1"));
    };

    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    auto* opkuisen = new QWidget(this);
    FGeenLeerling =
        Named<QRadioButton>(S("RBGeenLeerling"), S("Gebruikers niet meer gekoppeld aan een leerling"), this);
    FGeenLeerling->setChecked(true);
    FNietIngeschreven = Named<QRadioButton>(
        S("RBNietIngeschreven"), S("Gebruikers waarvoor er geen leerling meer ingeschreven is"), this);
    FOphalen = Named<QPushButton>(S("BOphalen"), S("&Ophalen"), this);
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    FAlles = Named<QPushButton>(S("BAlles"), S("Selectie &Alles"), this);
    connect(FAlles, &QPushButton::clicked, this, Guarded([this] { Selecteer(true); }));
    FNiets = Named<QPushButton>(S("BNiets"), S("Selectie &Niets"), this);
    connect(FNiets, &QPushButton::clicked, this, Guarded([this] { Selecteer(false); }));
    FVerwijderen = Named<QPushButton>(S("BVerwijderen"), S("&Verwijderen"), this);
    connect(FVerwijderen, &QPushButton::clicked, this, Guarded([this] { Verwijderen(); }));
    auto* lijst = Named<TQumoDBgrid>(S("GRUsersWeb"), this);
    lijst->SetDataSource(FDSUsersWeb);
    auto* knoppen = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{FOphalen, FAlles, FNiets, FVerwijderen})
        knoppen->addWidget(w);
    knoppen->addStretch();
    auto* opkuisLayout = new QVBoxLayout(opkuisen);
    opkuisLayout->addWidget(FGeenLeerling);
    opkuisLayout->addWidget(FNietIngeschreven);
    opkuisLayout->addLayout(knoppen);
    opkuisLayout->addWidget(lijst, 1);
    auto* pages = Named<QTabWidget>(S("PCUsersWeb"), this);
    pages->addTab(FFrame, S("Gebruikers"));
    pages->addTab(opkuisen, S("Opkuisen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(pages, 1);
    Knoppen();
}

TUsersWebForm::~TUsersWebForm() = default;

void TUsersWebForm::InitDataModule()
{
    FFrame->CDSWEBUsers()->Open();
}

void TUsersWebForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (!FUsersWeb->Active())
        FJobID = -1;
    Knoppen();
}

void TUsersWebForm::Knoppen()
{
    const bool lijst = FUsersWeb->Active() && !FUsersWeb->IsEmpty();
    FAlles->setEnabled(lijst);
    FNiets->setEnabled(lijst);
    FVerwijderen->setEnabled(FJobID != -1 && lijst);
    FGeenLeerling->setEnabled(!lijst);
    FNietIngeschreven->setEnabled(!lijst);
    FOphalen->setText(lijst ? S("&Leegmaken") : S("&Ophalen"));
}

void TUsersWebForm::Opkuislijst()
{
    JobData = CreateJobData({FNietIngeschreven->isChecked()});
    if (FJobID != -1)
        CleanJob(cJobOnderhoud, FJobID, QVariant());
    FJobID = GetJobID();
    PrepareJob(cJobOnderhoud, FJobID, JobData);
    FUsersWeb->Close();
    FUsersWeb->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FUsersWeb->ParamByName(S("J_JOBTYPE"))->SetValue(cJobOnderhoud);
    FUsersWeb->Open();
    if (!FUsersWeb->IsEmpty())
        FUsersWeb->First();
    Knoppen();
}

void TUsersWebForm::OphalenClick()
{
    if (FUsersWeb->Active() && !FUsersWeb->IsEmpty())
        Leegmaken();
    else
        Opkuislijst();
}

void TUsersWebForm::Selecteer(bool alles)
{
    if (!FUsersWeb->Active() || FUsersWeb->IsEmpty())
        return;
    FUsersWeb->SetSelectedField(S("J_BOOLEAN1"), alles);
}

void TUsersWebForm::Verwijderen()
{
    if (FJobID == -1 || !FUsersWeb->Active() || FUsersWeb->IsEmpty())
        return;
    if (FUsersWeb->State() == dsEdit)
        FUsersWeb->Post();
    if (Qumodlg::MessageDlg(S("Wilt u doorgaan met het verwijderen van de geselecteerde webgebruikers?"),
                            mtConfirmation, mbYesNo)
        != mrYes)
        return;
    ExecuteJob(cJobOnderhoud, FJobID, JobData);
    FUsersWeb->Close();
    Knoppen();
    Opkuislijst();
    FFrame->CDSWEBUsers()->Close();
    FFrame->CDSWEBUsers()->Open();
}

void TUsersWebForm::Leegmaken()
{
    if (FJobID != -1)
        CleanJob(cJobOnderhoud, FJobID, QVariant());
    FUsersWeb->Close();
    FJobID = -1;
    Knoppen();
}
