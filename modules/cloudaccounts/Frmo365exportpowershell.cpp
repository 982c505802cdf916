#include "Frmo365exportpowershell.h"

#include "Screenrights.h"
#include "O365powershellregels.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Stringlist.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cScriptProvider = "DSPO365PowerShellScript";
constexpr auto cWachtwoordProvider = "DSPO365PowerShellWachtwoord";
constexpr auto cTenantForm = "TAzureActiveDirectoriesForm";
constexpr int cJobImportUsers = 443;

QToolButton* BladerKnop(QWidget* parent, const char* name)
{
    auto* button = Named<QToolButton>(S(name), parent);
    button->setText(S("..."));
    return button;
}

} // namespace

// ---------------------------------------------------------------- TO365ExportPowerShellForm

TO365ExportPowerShellForm::TO365ExportPowerShellForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Creatie exportbestand Powershell"));
    SetTabCaption(S("Export Powershell"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S(cTenantForm));

    FCDSScript = CreateClientDataSet(S(cScriptProvider), S("CDSScript"));
    FCDSScript->SetReadOnly(true);
    FCDSScript->SetIDField(S("OPS_ID"));
    FCDSScript->SetIndexFieldNames(S("OPS_ID"));
    FCDSScript->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        accept = (dataSet.FieldByName(S("OPS_FLAGS"))->AsInteger() & O365powershellregels::ModeratorBit) == 0;
    };
    FCDSScript->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OPS_ID", "ID"},
                                  {"OPS_COMMAND", "Commando"},
                                  {"OPS_OFFICEID_FK", "OfficeID"},
                                  {"OPS_VERANDERDOP", "Aangemaakt op"},
                                  {"OPS_FLAGS", "Vlaggen"}});
        dataSet.ShowOnlyFields({{"OPS_COMMAND", "Commando"}, {"OPS_VERANDERDOP", "Aangemaakt op"}});
        dataSet.FieldByName(S("OPS_COMMAND"))->SetDisplayWidth(80);
        // The filter follows the box again after every opening.
        ModeratorFilter();
    };
    FCDSScript->AfterClose = [this](TDataSet&) { UpdateButtons(); };
    FCDSWachtwoord = CreateClientDataSet(S(cWachtwoordProvider), S("CDSWachtwoord"));
    FCDSWachtwoord->SetReadOnly(true);
    TDataSource* source = CreateDataSource(FCDSScript);
    source->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
    SetMainDataSource(source);
    Screenrights::NoInsertOrDelete(*this);

    auto* grid = Named<TQumoDBgrid>(S("GRScript"), this);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);

    auto* bottom = Named<QWidget>(S("PNBottom"), this);
    FEDScript = Named<QLineEdit>(S("EDScript"), bottom);
    connect(FEDScript, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    auto* blader = BladerKnop(bottom, "BBladeren");
    connect(blader, &QToolButton::clicked, this, Guarded([this] { KiesBestand(); }));
    FBExporteer = Named<QPushButton>(S("BExporteer"), S("&Exporteer"), bottom);
    connect(FBExporteer, &QPushButton::clicked, this, Guarded([this] { Exporteer(); }));
    FBUitvoeren = Named<QPushButton>(S("BUitvoeren"), S("&Uitvoeren in powershell"), bottom);
    connect(FBUitvoeren, &QPushButton::clicked, this, Guarded([this] { UitvoerenInPowershell(); }));
    FCBSkipModerator =
        Named<QCheckBox>(S("CBSkipModerator"), S("Moderator wijzigingen niet opnemen in script"), bottom);
    connect(FCBSkipModerator, &QCheckBox::toggled, this, Guarded([this] { ModeratorFilter(); }));

    auto* bestand = new QHBoxLayout;
    bestand->addWidget(new QLabel(S("Script bestand:"), bottom));
    bestand->addWidget(FEDScript, 1);
    bestand->addWidget(blader);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(FBExporteer);
    knoppen->addWidget(FBUitvoeren);
    knoppen->addWidget(FCBSkipModerator);
    knoppen->addStretch(1);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->addLayout(bestand);
    bottomLayout->addLayout(knoppen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addWidget(bottom);
    resize(820, 520);
    UpdateButtons();
}

TO365ExportPowerShellForm::~TO365ExportPowerShellForm() = default;

TSettingsFrameClass TO365ExportPowerShellForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TO365ExportpowerShellSettingsFrame>(S("TO365ExportpowerShellSettingsFrame"));
}

void TO365ExportPowerShellForm::SetPowershellPad(const QString& path)
{
    FPowershellPad = path;
    UpdateButtons();
}

void TO365ExportPowerShellForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (TQumoForm* tenants = GetMasterBrowserForm())
        if (tenants->ClassName() == QLatin1String(cTenantForm))
            if (auto* fiche = tenants->findChild<QTabWidget*>(S("PCFiche")))
                fiche->setVisible(false);
    if (master)
        if (auto* tenantList = dynamic_cast<TQumoClientDataSet*>(master->DataSet()))
            tenantList->SetReadOnly(true);
    FTenant = master ? FindDataSourceWithField(master, S("AAD_ID")) : nullptr;
    TDataSet* tenant = FTenant ? FTenant->DataSet() : nullptr;
    for (const QString& field : O365powershellregels::TenantVelden())
        if (!tenant || !tenant->FindField(field))
            Qumoutils::RaiseClientError(S("Interne fout: niet alle benodigde velden werden gevonden"));
    FCDSScript->SetMasterdataSource(FTenant, S("AAD_ID"));
    FCDSScript->Open();
    UpdateButtons();
}

void TO365ExportPowerShellForm::ModeratorFilter()
{
    if (!FCBSkipModerator)
        return;
    FCDSScript->SetFiltered(FCBSkipModerator->isChecked());
    UpdateButtons();
}

void TO365ExportPowerShellForm::UpdateButtons()
{
    if (!FBExporteer || !FBUitvoeren)
        return;
    const bool exporteer =
        !FEDScript->text().trimmed().isEmpty() && FCDSScript->Active() && !FCDSScript->IsEmpty();
    FBExporteer->setEnabled(exporteer);
    FBUitvoeren->setEnabled(exporteer && O365powershellregels::IsPowershellPad(FPowershellPad));
}

void TO365ExportPowerShellForm::KiesBestand()
{
    const QString bestand =
        Qumodlg::SaveFileName(S("Script bestand"), FEDScript->text(), S("Powershell script (*.ps1)"));
    if (!bestand.isEmpty())
        FEDScript->setText(bestand);
}

void TO365ExportPowerShellForm::SchrijfScript()
{
    TDataSet* tenant = FTenant ? FTenant->DataSet() : nullptr;
    if (!tenant)
        Qumoutils::RaiseClientError(S("Interne fout: niet alle benodigde velden werden gevonden"));
    const auto waarde = [tenant](const char* field) { return tenant->FieldByName(S(field))->AsString(); };
    O365powershellregels::TAanmelding aanmelding;
    aanmelding.User = waarde("AAD_POWERSHELLUSER");
    aanmelding.CredFile = waarde("AAD_POWERSHELLCREDFILE");
    {
        // Read only now, and let go of at once.
        FCDSWachtwoord->Close();
        FCDSWachtwoord->ParamByName(S("AAD_ID"))->SetValue(tenant->FieldByName(S("AAD_ID"))->Value());
        FCDSWachtwoord->Open();
        if (!FCDSWachtwoord->IsEmpty())
            aanmelding.Password = FCDSWachtwoord->FieldByName(S("AAD_POWERSHELLPASSWORD"))->AsString();
        FCDSWachtwoord->Close();
    }
    aanmelding.Tenant = waarde("AAD_TENANT");
    aanmelding.AppID = waarde("AAD_POWERSHELLAPPID");
    aanmelding.CertThumb = waarde("AAD_POWERSHELLCERTTHUMB");

    QStringList commands;
    {
        TCursorGuard cursor;
        FCDSScript->DisableControls();
        try {
            FCDSScript->Last();
            for (FCDSScript->First(); !FCDSScript->Eof(); FCDSScript->Next())
                commands << FCDSScript->FieldByName(S("OPS_COMMAND"))->AsString();
            FCDSScript->First();
        } catch (...) {
            FCDSScript->EnableControls();
            throw;
        }
        FCDSScript->EnableControls();
    }
    O365powershellregels::SchrijfScript(FEDScript->text().trimmed(),
                                        O365powershellregels::ScriptRegels(aanmelding, commands));
}

void TO365ExportPowerShellForm::Exporteer()
{
    if (!FBExporteer->isEnabled())
        return;
    SchrijfScript();
    Qumodlg::ShowMessage(S("Export bestand aangemaakt op locatie") + QLatin1Char('\n') + FEDScript->text().trimmed());
}

void TO365ExportPowerShellForm::UitvoerenInPowershell()
{
    if (!FBUitvoeren->isEnabled())
        return;
    SchrijfScript();
    // PowerShell runs on its own; the screen does not wait for it.
    QProcess::startDetached(FPowershellPad, {S("-NoExit"), S("-File"), FEDScript->text().trimmed()});
}

void TO365ExportPowerShellForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString eigen = section + S(".Default");
    const QString script = FEDScript->text().trimmed();
    if (!script.isEmpty())
        ini.WriteString(eigen, S("ExportPad"), script);
    if (!FPowershellPad.isEmpty() && QFileInfo(FPowershellPad).isFile())
        ini.WriteString(eigen, S("PowerShellPad"), FPowershellPad);
    ini.WriteBool(eigen, S("SkipModerator"), FCBSkipModerator->isChecked());
}

void TO365ExportPowerShellForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString eigen = section + S(".Default");
    const QString script = ini.ReadString(eigen, S("ExportPad"), QString());
    if (!script.isEmpty())
        FEDScript->setText(script);
    const QString pad = ini.ReadString(eigen, S("PowerShellPad"), QString());
    if (!pad.isEmpty())
        SetPowershellPad(pad);
    FCBSkipModerator->setChecked(ini.ReadBool(eigen, S("SkipModerator"), false));
}

// ---------------------------------------------------------------- TO365ExportpowerShellSettingsFrame

TO365ExportpowerShellSettingsFrame::TO365ExportpowerShellSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setWindowTitle(S("Powershelll pad"));
    FEDPad = Named<QLineEdit>(S("EDPowershellPad"), this);
    FEDPad->setPlaceholderText(S("Geef hier het pad naar powershell.exe"));
    FEDPad->setToolTip(FEDPad->placeholderText());
    auto* blader = BladerKnop(this, "BBladeren");
    connect(blader, &QToolButton::clicked, this, [this] {
        TQumoForm::RunUserAction([this] {
            const QString pad = Qumodlg::OpenFileName(S("Pad naar powershell.exe"), FEDPad->text(),
                                                      S("Executable files (*.exe)"));
            if (!pad.isEmpty())
                FEDPad->setText(pad);
        });
    });
    auto* rij = new QHBoxLayout;
    rij->addWidget(FEDPad, 1);
    rij->addWidget(blader);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Pad naar powershell.exe"), this));
    layout->addLayout(rij);
    layout->addStretch(1);
}

QString TO365ExportpowerShellSettingsFrame::GetTabCaption()
{
    return S("Powershelll pad");
}

void TO365ExportpowerShellSettingsFrame::Load()
{
    if (auto* form = FormAs<TO365ExportPowerShellForm>())
        FEDPad->setText(form->PowershellPad());
}

bool TO365ExportpowerShellSettingsFrame::Modified()
{
    auto* form = FormAs<TO365ExportPowerShellForm>();
    return form && FEDPad->text() != form->PowershellPad();
}

void TO365ExportpowerShellSettingsFrame::Save()
{
    if (auto* form = FormAs<TO365ExportPowerShellForm>())
        form->SetPowershellPad(FEDPad->text());
}

// ---------------------------------------------------------------- TO365ImportUsersForm

TO365ImportUsersForm::TO365ImportUsersForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Import users"));
    SetTabCaption(S("Import gebruikers"));
    SetGroup(S("Office365"));
    // The file choice starts in the program's folder.
    FStartMap = QCoreApplication::applicationDirPath();

    auto* uitleg = new QWidget(this);
    auto* uitlegLayout = new QFormLayout(uitleg);
    uitlegLayout->addRow(new QLabel(S("Selecteer het csv bestand"), uitleg));
    uitlegLayout->addRow(new QLabel(S("Het bestand moet volgende structuur hebben:"), uitleg));
    uitlegLayout->addRow(S("Hoofding:"), new QLabel(S("QumoID;LL_PS;UserPrincipalName;ObjectId;Licentie"), uitleg));
    auto* voorbeeld = new QLabel(S("1024;L;jan.peeters@leerling.school.be;5b1f3c2e-8d4a-4f6b-9c1e-2a7d9e4b6c10;N\n"
                                   "37;P;an.maes@school.be;0a6e2d4c-3b1f-4e8a-9d7c-6f5b4a3c2d1e;J"),
                                 uitleg);
    voorbeeld->setObjectName(S("LVoorbeeld"));
    uitlegLayout->addRow(S("Datavoorbeeld:"), voorbeeld);

    FEDBestand = Named<QLineEdit>(S("EDBestand"), this);
    connect(FEDBestand, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    auto* blader = BladerKnop(this, "BBladeren");
    connect(blader, &QToolButton::clicked, this, Guarded([this] { KiesBestand(); }));
    FBImport = Named<QPushButton>(S("BImport"), S("&Import"), this);
    connect(FBImport, &QPushButton::clicked, this, Guarded([this] { Importeer(); }));
    FMLog = Named<QPlainTextEdit>(S("MLog"), this);
    FMLog->setReadOnly(true);

    auto* bestand = new QHBoxLayout;
    bestand->addWidget(new QLabel(S("Bestand:"), this));
    bestand->addWidget(FEDBestand, 1);
    bestand->addWidget(blader);
    bestand->addWidget(FBImport);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(uitleg);
    layout->addLayout(bestand);
    layout->addWidget(FMLog, 1);
    resize(720, 520);
    UpdateButtons();
}

TO365ImportUsersForm::~TO365ImportUsersForm() = default;

void TO365ImportUsersForm::UpdateButtons()
{
    const QFileInfo info(FEDBestand->text().trimmed());
    FBImport->setEnabled(!FEDBestand->text().trimmed().isEmpty() && info.isFile()
                         && info.fileName().endsWith(S(".csv"), Qt::CaseSensitive));
}

void TO365ImportUsersForm::KiesBestand()
{
    const QString start = FEDBestand->text().isEmpty() ? FStartMap : FEDBestand->text();
    const QString bestand = Qumodlg::OpenFileName(S("Bestand"), start, S("CSV bestanden (*.csv)"));
    if (!bestand.isEmpty())
        FEDBestand->setText(bestand);
}

void TO365ImportUsersForm::Log(const QString& line)
{
    FLog << line;
    ToonLog();
}

void TO365ImportUsersForm::ToonLog()
{
    FMLog->setPlainText(FLog.join(QLatin1Char('\n')));
}

void TO365ImportUsersForm::Importeer()
{
    if (!FBImport->isEnabled())
        return;
    FLog.clear();
    ToonLog();
    const auto connection = GetConnection();
    if (!connection->IsAdministrator() && connection->UserID() != 0)
        Qumoutils::RaiseClientError(S("Import mag enkel uitgevoerd worden door beheerder"));
    TStringList lijnen;
    lijnen.LoadFromFile(FEDBestand->text().trimmed());
    QStringList lines;
    for (int i = 0; i < lijnen.Count(); ++i)
        lines << lijnen.Strings(i);
    const O365powershellregels::TImportControle controle = O365powershellregels::ControleerImport(lines);
    FLog = controle.Log;
    ToonLog();
    if (!controle.Ok)
        Qumoutils::RaiseClientError(S("Fout in de controle van het bestand. Controleer de log."));
    Log(S("Starten import job"));
    const TJobResult result = ExecuteJobWithResult(cJobImportUsers, -1, CreateJobData({lines.join(QLatin1Char('\n')), false}));
    Log(result.Text);
    Log(S("Einde import job"));
}
