#include "Adminmainform.h"

#include "Adminframes.h"
#include "Adminprefs.h"
#include "Demofotos.h"
#include "Dmqumoadmin.h"
#include "Embeddedserver.h"
#include "Formasst.h"
#include "Fraadminprefs.h"
#include "Iscolor.h"
#include "Regbasescreens.h"
#include "Remotesupport.h"
#include "Smsgateways.h"
#include "Startupprobe.h"
#include "Qumorecipients.h"
#include "school/Schooljobs.h"
#include "types/Qumoadmindbparams.h"
#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Datadictionary.h"
#include "db/Deferredappserver.h"
#include "db/Netappserver.h"
#include "net/Jwtmgr.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Textutils.h"
#include "report/Reportrender.h"
#include "script/Scriptexec.h"
#include "widgets/Formmanager.h"
#include "widgets/Notifyevents.h"
#include "widgets/Preferencesdialog.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Ribbon.h"
#include "widgets/Serverconfigdialog.h"
#include "widgets/Styleicons.h"
#include "widgets/Dockform.h"
#include "widgets/Prefpages.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumowall.h"
#include "widgets/Qumostatus.h"
#include "db/Qumoclientdataset.h"
#include "comn/Qumodbparams.h"
#include "widgets/Dmqumo.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// The embedded server of a database file with the school's jobs: what the
// program opens at its start, in the background (StartOpeningDatabase) or
// when the database is chosen.
std::unique_ptr<TEmbeddedServer> MakeEmbeddedServer(const QString& path)
{
    auto server = std::make_unique<TEmbeddedServer>(path);
    Schooljobs::RegisterSchoolJobs(*server);
    return server;
}

// Holds the opening of the server back until the login window has been
// drawn: on a machine with few cores the opening's threads would otherwise
// take the processor from the first window. Whoever needs the server opens
// the gate first; it opens once and stays open.
class TOpeningGate
{
public:
    void Open()
    {
        {
            const std::lock_guard lock(FMutex);
            FOpen = true;
        }
        FOpened.notify_all();
    }
    void Wait()
    {
        std::unique_lock lock(FMutex);
        FOpened.wait(lock, [this] { return FOpen; });
    }

private:
    std::mutex FMutex;
    std::condition_variable FOpened;
    bool FOpen = false;
};

// Opens its gate when it goes, so no opening is left waiting for a window
// that never comes (declared after the future that waits for the thread).
class TGateKey
{
public:
    TGateKey() = default;
    explicit TGateKey(std::shared_ptr<TOpeningGate> gate)
        : FGate(std::move(gate))
    {
    }
    TGateKey(TGateKey&&) noexcept = default;
    TGateKey& operator=(TGateKey&& other) noexcept
    {
        Open();
        FGate = std::move(other.FGate);
        return *this;
    }
    ~TGateKey() { Open(); }

    void Open() const
    {
        if (FGate)
            FGate->Open();
    }
    const std::shared_ptr<TOpeningGate>& Gate() const { return FGate; }

private:
    std::shared_ptr<TOpeningGate> FGate;
};

// An embedded server being opened ahead (StartOpeningDatabase), and whether
// its database has users yet: the first question the start asks, answered
// on the opening thread by a look at the file before the server is made
// (TEmbeddedServer::PeekHasUsers), so the login need not wait for the
// server. No answer where only the server can give it. With an answer, the
// server itself is made once its gate opens.
struct TOpening
{
    std::future<std::optional<bool>> HasUsers;
    std::future<std::unique_ptr<TEmbeddedServer>> Server;
    TGateKey Key;
};

TOpening OpenServerAhead(const QString& path)
{
    auto hasUsers = std::make_shared<std::promise<std::optional<bool>>>();
    auto gate = std::make_shared<TOpeningGate>();
    TOpening opening;
    opening.HasUsers = hasUsers->get_future();
    opening.Key = TGateKey(gate);
    opening.Server = std::async(std::launch::async, [path, hasUsers, gate] {
        std::optional<bool> answer;
        try {
            answer = TEmbeddedServer::PeekHasUsers(path);
        } catch (const std::exception&) {
        }
        hasUsers->set_value(answer);
        // Without an answer the start waits for the server: no holding back.
        if (answer)
            gate->Wait();
        return MakeEmbeddedServer(path);
    });
    return opening;
}

// The server StartOpeningDatabase is opening, for the first OpenDatabase of
// the same file.
struct TPreparedServer
{
    QString Path;
    TOpening Opening;
};

TPreparedServer& PreparedServer()
{
    static TPreparedServer prepared;
    return prepared;
}

// Waits for a prepared server nobody will use and lets it go, whatever
// became of its opening.
void ForgetPreparedServer(TOpening& opening)
{
    opening.Key.Open();
    try {
        opening.Server.get();
    } catch (const std::exception& e) {
        qWarning("Databank op voorhand openen: %s", e.what());
    }
}

class TEmbeddedDatabase final : public IQumoDatabase
{
public:
    explicit TEmbeddedDatabase(std::unique_ptr<TEmbeddedServer> server)
        : FServer(std::move(server))
    {
        Prepare();
    }
    // The server opened ahead. When its look at the file answered whether
    // there are users, the server is waited for only once it is needed (at
    // the sign-in, while the user types); otherwise now, so an error of the
    // opening comes out here, as it would have from opening the file now.
    explicit TEmbeddedDatabase(TOpening opening)
    {
        FKnownHasUsers = opening.HasUsers.get();
        FPending = std::move(opening.Server);
        FKey = std::move(opening.Key);
        if (!FKnownHasUsers)
            Server();
    }

    bool HasUsers() override
    {
        // The answer of the opening serves the first question, asked a
        // moment later; after that the database is asked again.
        if (const std::optional<bool> known = std::exchange(FKnownHasUsers, std::nullopt))
            return *known;
        return Server().HasUsers();
    }
    void CreateAdministrator(const QString& name, const QString& password) override
    {
        FKnownHasUsers.reset();
        Server().CreateUser(name, password, true);
    }
    bool CreateDemoSchool() override
    {
        if (!Server().CreateDemoSchool())
            return false;
        // The class photos the demo's arts school hands out; a folder that
        // cannot be written leaves the demo school as it is.
        Demofotos::SchrijfKlasfotos(Adminprefs::FotoMap());
        return true;
    }
    std::shared_ptr<IQumoAppServer> NewSession() override
    {
        // The main window takes its session before the login shows; while
        // the server still opens, the session is made at its first call
        // (the sign-in) rather than now.
        if (!FServer && !FFailure && FPending.valid())
            return std::make_shared<TDeferredAppServer>([this] { return Server().NewSession(); },
                                                        QStringList{TEmbeddedServer::DefaultDatabaseName()});
        return Server().NewSession();
    }

private:
    TEmbeddedServer& Server()
    {
        if (!FServer) {
            // An error of the opening comes out at each use.
            if (FFailure)
                std::rethrow_exception(FFailure);
            FKey.Open();
            try {
                FServer = FPending.get();
            } catch (...) {
                FFailure = std::current_exception();
                throw;
            }
            Prepare();
        }
        return *FServer;
    }
    void Prepare()
    {
        FServer->SetSessionIdleTime(
            std::chrono::milliseconds(qint64(Adminmainform::SessionIdleMinutes() * 60000.0)));
    }

    std::unique_ptr<TEmbeddedServer> FServer;
    std::future<std::unique_ptr<TEmbeddedServer>> FPending;
    // After the future: opens the gate before the future waits for the thread.
    TGateKey FKey;
    std::exception_ptr FFailure;
    std::optional<bool> FKnownHasUsers;
};

// The application server of the school on the network. Its administrator
// is made on the server (qumoserver --init-db), not by the first start here.
class TNetworkDatabase final : public IQumoDatabase
{
public:
    explicit TNetworkDatabase(const QString& address)
        : FAddress(address.trimmed())
    {
        if (!Netappserver::ParseAddress(FAddress, FOptions.Host, FOptions.Port))
            Qumoutils::RaiseClientError(QStringLiteral("Ongeldig adres van de applicatieserver: %s (geef host of host:poort)"),
                                        {FAddress});
        FOptions.Fingerprint = Serverconfigdialog::ReadServerFingerprint(FAddress);
        FOptions.ConfirmCertificate = [address = FAddress](const QString& fingerprint) {
            return Qumodlg::MessageDlg(
                       QStringLiteral("De applicatieserver %1 gebruikt een certificaat dat deze computer nog niet kent.\n\n"
                                      "Vingerafdruk (SHA-256):\n%2\n\n"
                                      "Vergelijk ze met wat de server bij het starten toont. Vertrouwt u deze server?")
                           .arg(address, fingerprint),
                       mtWarning, {mbYes, mbNo}, 0)
                == mrYes;
        };
        FOptions.RememberFingerprint = [address = FAddress](const QString& fingerprint) {
            Serverconfigdialog::WriteServerFingerprint(address, fingerprint);
        };
    }

    bool HasUsers() override { return true; }
    void CreateAdministrator(const QString&, const QString&) override
    {
        Qumoutils::RaiseClientError(QStringLiteral("De beheerder van een applicatieserver wordt op de server gemaakt "
                                                   "(qumoserver --init-db)"));
    }
    bool CreateDemoSchool() override { return false; }
    std::shared_ptr<IQumoAppServer> NewSession() override
    {
        auto server = std::make_shared<TNetworkAppServer>(FOptions);
        // Connecting now lets a server that cannot be reached lead to the
        // server configuration instead of a failing login.
        server->Connect();
        return server;
    }

private:
    QString FAddress;
    TNetworkServerOptions FOptions;
};

} // namespace

TQumoAdminSplashForm::TQumoAdminSplashForm(QWidget* parent)
    : TSplashForm(parent)
{
    setFixedSize(762, 497);
}

QString TQumoAdminSplashForm::PictureName()
{
    return QStringLiteral("Qumoadmin_splash");
}

QString TQumoAdminSplashForm::SplashPictureName() const
{
    return PictureName();
}

namespace {

const QString LocalSection = QStringLiteral("Global");
const QString ScannerKey = QStringLiteral("ScannerID");
// The number of steps a grade sheet, report or other script may take before
// it is stopped as a script without end; the engine's default when absent.
const QString ScriptStepsKey = QStringLiteral("ScriptStappen");
// The longest text one value of such a script may hold (characters), and
// the pages one report may make; the engines' defaults when absent.
const QString ScriptCharsKey = QStringLiteral("ScriptTekens");
// The memory (MB) all values of one such calculation may hold together.
const QString ScriptMemoryKey = QStringLiteral("ScriptGeheugenMB");
const QString ReportPagesKey = QStringLiteral("RapportPaginas");
const QString SessionMinutesKey = QStringLiteral("SessieMinuten");
constexpr double DefaultSessionMinutes = 480;

const QString WerkDatumError = QStringLiteral("Ongeldige waarde voor werkdatum: ");

// The settings file of the application; nullptr while the application has
// no key yet (a tool that never named itself).
std::unique_ptr<TMemIniFile> SettingsFile()
{
    if (Mgrapp::ApplicationManager().ApplicationKey().isEmpty())
        return nullptr;
    return Cliconf::CreateIniFile(QString(), false);
}

QString DateText(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

bool WerkDatumYear(const QDate& date)
{
    return date.isValid() && date.year() >= 1900 && date.year() < 2030;
}

// The input mask of the short date format: a digit per d, m or y.
QString DateMask()
{
    QString mask = DefaultFormatSettings().ShortDateFormat;
    for (QChar& c : mask)
        if (QStringLiteral("dmyDMY").contains(c))
            c = QLatin1Char('9');
    return mask;
}

QLineEdit* NewDateEdit(QWidget* parent, const QString& name, const QString& hint)
{
    auto* edit = Named<QLineEdit>(name, parent);
    edit->setInputMask(DateMask());
    edit->setToolTip(hint);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return edit;
}

} // namespace

TQumoadminMainForm::TQumoadminMainForm(QWidget* parent)
    : TMDIMainForm(&Adminmainform::OpenDatabase, parent)
{
    // The session module first: the creation below reads it.
    FDataModule = std::make_unique<TQumoAdminDataModule>();
    Datadictionary::TableNames() << QStringLiteral("LEERLINGBEGELEIDING") << QStringLiteral("LEERLINGINTERVENTIE")
                                 << QStringLiteral("LEERLINGMEDISCH") << QStringLiteral("LEERLINGZORG");
    FhelpDir = QCoreApplication::applicationDirPath() + QStringLiteral("/help/");
    FFormAssist = new TPlixFormAssist(this);
    FFormAssist->SetOptions(faoWallpaper);
    FFormAssist->Loaded();
    Qumodlg::RunAction([this] { LoadGeneralSettings(); });
    FormCreate();
    HideDatadictTableFields();
}

// Owns: the wallpaper's background hook, which calls this window.
TQumoadminMainForm::~TQumoadminMainForm()
{
    Qumowall::OnBackgroundoptionChange() = nullptr;
}

void TQumoadminMainForm::FormCreate()
{
    // 1. The caption.
    if (Adminprefs::DimonaVersie())
        setWindowTitle(windowTitle() + QStringLiteral(" - DIMONA"));
    // 2. The top menus into which the modules register their screens.
    for (const QString& path : Adminmainform::TopMenus())
        RegisterTopMenu(path);
    PlaceRapgenAction(QStringLiteral("E&xtra"));
    // The base screens and shared dialogs open by class name.
    Regbasescreens::RegisterBaseScreens(FormManager());
    // The user's menu holds the screens he may open, once his rights are known.
    OnFilterForm = [this](const TQumoFormDef& registration) {
        return !FDataModule->SessionActive() || FDataModule->MayOpen(registration.ClassName());
    };

    FAAdminPreferences = Named<QAction>(QStringLiteral("AAdminPreferences"),
                                        QStringLiteral("Administratie instellingen"), this);
    FAAdminPreferences->setToolTip(QStringLiteral("QUMO Administratie voorkeurinstellingen"));
    FAAdminPreferences->setIcon(Styleicons::StandardIcon(QStyle::SP_FileDialogContentsView));
    connect(FAAdminPreferences, &QAction::triggered, this, [this] {
        Qumodlg::RunAction([this] {
            TPreferencesDialog::ExecutePage(this, SettingsFrameClassOf<TAdminPrefsFrame>(QStringLiteral("TAdminPrefsFrame")));
            ShowWerkDatum();
        });
    });
    FAVelmora = Named<QAction>(QStringLiteral("AVelmora"), QStringLiteral("Velmora"), this);
    FAVelmora->setToolTip(QStringLiteral("Velmora SSO"));
    FAVelmora->setIcon(Styleicons::StandardIcon(QStyle::SP_ArrowForward));
    connect(FAVelmora, &QAction::triggered, this, [this] {
        Qumodlg::RunAction([this] {
            TQumoForm* form = GetCurrentForm();
            Jwtmgr::JwtMgr().DoVelmoraSSO(form ? form->ClassName() : QString());
        });
    });
    connect(MdiArea(), &QMdiArea::subWindowActivated, this, [this] { UpdateVelmora(); });
    // The work date typed on the classic bar.
    FBMMainBar1 =
        Named<QToolBar>(QStringLiteral("BMMainBar1"), QStringLiteral("WerkDatum snel instellen"), this);
    auto* label = new QLabel(QStringLiteral(" Werkdatum "), FBMMainBar1);
    FBMMainBar1->addWidget(label);
    FEIWerkDatum = NewDateEdit(FBMMainBar1, QStringLiteral("EIWerkDatum"), QStringLiteral("Instellen werkdatum"));
    label->setBuddy(FEIWerkDatum);
    FBMMainBar1->addWidget(FEIWerkDatum);
    connect(FEIWerkDatum, &QLineEdit::editingFinished, this, [this] { TypedWerkDatum(); });
    addToolBar(Qt::TopToolBarArea, FBMMainBar1);
    auto* shortcut = new QShortcut(QKeySequence::HelpContents, this);
    connect(shortcut, &QShortcut::activated, this, [this] { ShowHelp(); });

    // 3. Connect (the framework's part of the creation).
    TMDIMainForm::FormCreate();
    // 4. The work-date bar goes with the classic bars.
    if (QToolBar* classic = ClassicBar(QStringLiteral("BMMainBar2")))
        FBMMainBar1->setVisible(!classic->isHidden());
    // 5. The administration's preferences in the ribbon, and Velmora last on "Start".
    Ribbon()->Group(QStringLiteral("MBVoorkeurinstellingen"))->AddButton(FAAdminPreferences, QStringLiteral("LBAdminPreferences"));
    Ribbon()->AddGroup(QStringLiteral("Start"), QStringLiteral("BMMainBar4"), QStringLiteral("Velmora SSO"))
        ->AddButton(FAVelmora, QStringLiteral("LBVelmora"));
    // 6. The quick-access work date.
    QToolBar* quick = Ribbon()->QuickAccessBar();
    quick->addWidget(new QLabel(QStringLiteral("Werkdatum "), quick));
    FDEWerkDatum = NewDateEdit(quick, QStringLiteral("DEWerkDatum"), QStringLiteral("Instellen werkdatum"));
    quick->addWidget(FDEWerkDatum);
    connect(FDEWerkDatum, &QLineEdit::textEdited, this, [this](const QString& text) {
        QDate date;
        if (Sysutils::TryStrToDate(text, date))
            QuickWerkDatumChange(date);
    });
    // 7. The quick-access "Systeem werkdatum".
    FQBBWerkDatum = Named<QAction>(QStringLiteral("QBBWerkDatum"), QStringLiteral("Systeem werkdatum"), this);
    FQBBWerkDatum->setCheckable(true);
    FQBBWerkDatum->setChecked(Adminprefs::GebruikSysteemDatum());
    FQBBWerkDatum->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmClock))));
    FQBBWerkDatum->setToolTip(QStringLiteral("Systeemdatum als werkdatum gebruiken"));
    connect(FQBBWerkDatum, &QAction::triggered, this, [this](bool down) { TQumoDlg::RunUserAction([&] { MISystemDateClick(down); }); });
    quick->addAction(FQBBWerkDatum);
    // 8. The user's own preference page.
    TBaseUserPrefsFrame::UserPrefsFrameClass() = SettingsFrameClassOf<TQumoUserPrefsFrame>(QStringLiteral("TQumoUserPrefsFrame"));
    UpdateVelmora();
}

void TQumoadminMainForm::showEvent(QShowEvent* event)
{
    TMDIMainForm::showEvent(event);
    ShowWerkDatum();
    Qumodlg::RunAction([] { Qumorecipients::RegisterRecipientTypes({}); });
}

QMenu* TQumoadminMainForm::createPopupMenu()
{
    QMenu* menu = TMDIMainForm::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    QAction* systemDate = menu->addAction(QStringLiteral("Gebruik systeemDatum"));
    systemDate->setObjectName(QStringLiteral("MISystemDate"));
    systemDate->setCheckable(true);
    systemDate->setChecked(Adminprefs::GebruikSysteemDatum());
    connect(systemDate, &QAction::triggered, this, [this](bool down) { TQumoDlg::RunUserAction([&] { MISystemDateClick(down); }); });
    return menu;
}

QString TQumoadminMainForm::IndexHelpFile() const
{
    // An empty HelpDir leaves the delimiter alone: no folder was chosen, and
    // the help is looked for in the folder "help" beside the program rather
    // than at the root of the file system.
    const QString folder =
        FhelpDir == QLatin1String("/") ? QCoreApplication::applicationDirPath() + QStringLiteral("/help/") : FhelpDir;
    return folder + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".pdf");
}

QString TQumoadminMainForm::ReferenceHelpFile() const
{
    return IndexHelpFile();
}

void TQumoadminMainForm::ShowHelp()
{
    const QString file = ReferenceHelpFile();
    if (!QFileInfo::exists(file) || !QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        Qumodlg::MessageDlg(QStringLiteral("Het helpbestand %1 is niet gevonden.").arg(file), mtInformation, {mbOK}, 0);
}

void TQumoadminMainForm::LoadGeneralSettings()
{
    const auto ini = SettingsFile();
    if (!ini)
        return;
    Adminprefs::ReadAdminMaps();
    ReadLocalSettings(*ini);
    ReadLocalUserSettings(*ini);
    Adminprefs::ReadAdminSettings(*ini);
    ReadWindowSettings(*ini);
    ShowWerkDatum();
}

void TQumoadminMainForm::SaveGeneralSettings()
{
    const auto ini = SettingsFile();
    if (!ini)
        return;
    WriteLocalUserSettings(*ini);
    Adminprefs::WriteAdminSettings(*ini);
    WriteWindowSettings(*ini);
    ini->UpdateFile();
}

void TQumoadminMainForm::WriteSettings()
{
    Qumodlg::RunAction([this] { SaveGeneralSettings(); });
}

void TQumoadminMainForm::HideDatadictTableFields()
{
    if (!FDataModule)
        return;
    Datadictionary::HideTableFields(
        QStringLiteral("AZUREAD"),
        QStringLiteral("AAD_REFRESHTOKEN,AAD_ACCESSTOKEN,AAD_POWERSHELLPASSWORD,AAD_CLIENTSECRET,AAD_ACCESSTOKENCLIENT"));
    Datadictionary::HideTableFields(QStringLiteral("INSTELLING"),
                                    QStringLiteral("IS_CERTIFICAAT,IS_PRIVATEKEY,IS_DIDDITKEY,IS_DIDDITGUID"));
}

bool TQumoadminMainForm::AfterLogin()
{
    bool started = false;
    Qumodlg::RunAction([this, &started] {
        StartSession();
        started = true;
    });
    return started;
}

void TQumoadminMainForm::StartSession()
{
    TQumoAdminDataModule& dm = *FDataModule;
    dm.StartSession(QStringLiteral("Client=") + dm.CLientType());
    dm.LoadDBParams();
    dm.GetMyQumoWebsites();
    dm.InitInstColorCodes();
    // The workstation's own colours go over the server's.
    if (const auto ini = SettingsFile())
        Iscolor::ReadInstColors(*ini);
    Smsgateways::RegisterDBDefinedSMSProviders(dm.AdminDBParams().ShowRingRingClass());
    ShowWerkDatum();
    UpdateVelmora();
}

void TQumoadminMainForm::CloseSession()
{
    TMDIMainForm::CloseSession();
    FDataModule->DoLogout();
    UpdateVelmora();
}

void TQumoadminMainForm::DoShowDocumentLibrary()
{
    if (TQumoForm* form = OpenQumoForm(QStringLiteral("TFormulierCategorieAfdruk")))
        form->setProperty("DefaultLeMainLookupID", Adminprefs::VoorkeurInstelling());
}

void TQumoadminMainForm::UpdateVelmora()
{
    if (!FAVelmora)
        return;
    FAVelmora->setEnabled(FDataModule && FDataModule->EnableVelmoraSSO() && GetCurrentForm() != nullptr);
}

// --- the work date

void TQumoadminMainForm::ShowWerkDatum()
{
    FShowingWerkDatum = true;
    const QString text = DateText(Adminprefs::WerkDatum().date());
    for (QLineEdit* edit : {FDEWerkDatum, FEIWerkDatum}) {
        if (!edit)
            continue;
        edit->setText(text);
        edit->setEnabled(!Adminprefs::GebruikSysteemDatum());
    }
    if (FQBBWerkDatum)
        FQBBWerkDatum->setChecked(Adminprefs::GebruikSysteemDatum());
    FShowingWerkDatum = false;
}

void TQumoadminMainForm::SetWerkDatum(const QDate& date, bool announce)
{
    Adminprefs::WerkDatum() = QDateTime(date, QTime(0, 0));
    if (announce)
        Notifyevents::SendNotifyEvent(Notifyevents::WerkDatum());
}

bool TQumoadminMainForm::DEWerkDatumPropertiesValidate(const QString& typed, QString& error)
{
    QDate date;
    if (!Sysutils::TryStrToDate(typed, date))
        Sysutils::StrToDate(typed); // raises the parser's own message
    if (!WerkDatumYear(date)) {
        error = WerkDatumError + typed;
        return false;
    }
    SetWerkDatum(date, true);
    return true;
}

void TQumoadminMainForm::TypedWerkDatum()
{
    if (FShowingWerkDatum || !FEIWerkDatum->isEnabled())
        return;
    const QString typed = FEIWerkDatum->text();
    if (typed == DateText(Adminprefs::WerkDatum().date()))
        return;
    QString error;
    bool accepted = false;
    Qumodlg::RunAction([&] { accepted = DEWerkDatumPropertiesValidate(typed, error); });
    if (!accepted && !error.isEmpty())
        Qumodlg::QumoError(error);
    // Refused: the edit shows the work date that stays.
    ShowWerkDatum();
    if (!accepted)
        FEIWerkDatum->setFocus();
}

void TQumoadminMainForm::QuickWerkDatumChange(const QDate& date)
{
    if (FShowingWerkDatum || !WerkDatumYear(date))
        return;
    SetWerkDatum(date, true);
    if (FEIWerkDatum) {
        FShowingWerkDatum = true;
        FEIWerkDatum->setText(DateText(date));
        FShowingWerkDatum = false;
    }
}

void TQumoadminMainForm::MISystemDateClick(bool down)
{
    Adminprefs::GebruikSysteemDatum() = down;
    if (down) {
        Adminprefs::WerkDatum() = QDateTime(QDate::currentDate(), QTime(0, 0));
    } else {
        // The date the visible edit shows stays the work date.
        QLineEdit* shown = RibbonShown() ? FDEWerkDatum : FEIWerkDatum;
        QDate date;
        if (shown && Sysutils::TryStrToDate(shown->text(), date) && WerkDatumYear(date))
            Adminprefs::WerkDatum() = QDateTime(date, QTime(0, 0));
    }
    ShowWerkDatum();
}

// --- the user's menu

void TQumoadminMainForm::CheckQumoMenu(QString& formClass, QString& caption)
{
    TMDIMainForm::CheckQumoMenu(formClass, caption);
    if (formClass.isEmpty() || !FDataModule)
        return;
    const TQumoadminDBParams& params = FDataModule->AdminDBParams();
    Adminmainform::FilterMenu(formClass, params.Maatwerktype(), params.AncienniteitPerPartitie(),
                              params.DoOfficeSync(), [this] { return AllowDKOVerificatie(); });
}

bool TQumoadminMainForm::AllowDKOVerificatie() const
{
    return Adminmainform::AllowDKOVerificatie(FDataModule->GetUserID(), FDataModule->GetUserName(),
                                              Adminmainform::DKOVerificatieGebruikers());
}

// --- local settings

namespace {
const QString WallPaperSection = QStringLiteral("WallPaper");
const QString GeneralSection = QStringLiteral("General");
} // namespace

void TQumoadminMainForm::ReadLocalSettings(TCustomIniFile& ini)
{
    FWm = wmTile;
    FBMP = ini.ReadString(WallPaperSection, QStringLiteral("BackGround"), QString());
    FWm = ini.ReadInteger(WallPaperSection, QStringLiteral("CenterImage"), 0) == wmCentre ? wmCentre : wmTile;
    DisableMOTD = ini.ReadBool(QStringLiteral("Messages"), QStringLiteral("Disabled"), false);
    FhelpDir = ini.ReadString(LocalSection, QStringLiteral("HelpDir"), QString());
    if (!FhelpDir.endsWith(QLatin1Char('/')))
        FhelpDir += QLatin1Char('/');
    Smsgateways::RegisterSMSProviders(ini.ReadBool(LocalSection, QStringLiteral("ClickATell"), false));
    Qumoclientdataset::ShowParamFieldsID() =
        ini.ReadBool(QStringLiteral("Debug"), QStringLiteral("ShowParamFieldsID"), Qumoclientdataset::ShowParamFieldsID());
    Qumoclientdataset::DisableParamFields() =
        ini.ReadBool(QStringLiteral("Debug"), QStringLiteral("DisableParamFields"), Qumoclientdataset::DisableParamFields());
    // "Exporteer gegevens..." as the client's own settings allow.
    Prefpages::ReadClientSettings(ini);
    if (QAction* exportAction = Action(QStringLiteral("AExport")))
        exportAction->setVisible(Basegui::AllowExportData());
    if (const qint64 steps = ini.ReadInt64(LocalSection, ScriptStepsKey, 0); steps > 0)
        TScriptExec::SetDefaultInstructionBudget(steps);
    if (const qint64 chars = ini.ReadInt64(LocalSection, ScriptCharsKey, 0); chars > 0)
        TScriptExec::SetDefaultValueSizeLimit(chars);
    if (const qint64 mb = ini.ReadInt64(LocalSection, ScriptMemoryKey, 0); mb > 0)
        TScriptExec::SetDefaultMemoryBudget(std::min<qint64>(mb, qint64(1) << 30) * 1024 * 1024);
    if (const qint64 pages = ini.ReadInt64(LocalSection, ReportPagesKey, 0); pages > 0)
        TReportRenderer::SetDefaultPageLimit(int(std::min<qint64>(pages, std::numeric_limits<int>::max())));
}

void TQumoadminMainForm::ReadLocalUserSettings(TCustomIniFile& ini)
{
    Qumoctrls::SetUseSkins(ini.ReadBool(QStringLiteral("Skin"), QStringLiteral("UseSkin"), Qumoctrls::GetUseSkins()));
    Qumoctrls::SetSkinName(ini.ReadString(QStringLiteral("Skin"), QStringLiteral("Skin"), Qumoctrls::GetSkinName()));
    // 1. The wallpaper follows the framework's choice from now on.
    Qumowall::OnBackgroundoptionChange() = [this] { BackgroundOptionChanged(); };
    // 2. The stored picture and its placement.
    FBMP = ini.ReadString(WallPaperSection, QStringLiteral("BackGround"), FBMP);
    FWm = ini.ReadInteger(WallPaperSection, QStringLiteral("CenterImage"), FWm) == wmCentre ? wmCentre : wmTile;
    // 3. Without one, "background.bmp" (else ".jpg") beside the program, centred.
    if (FBMP.isEmpty()) {
        const QString base = QCoreApplication::applicationDirPath() + QStringLiteral("/background.");
        for (const char* extension : {"bmp", "jpg"}) {
            if (QFileInfo::exists(base + QLatin1String(extension))) {
                FBMP = base + QLatin1String(extension);
                FWm = wmCentre;
                break;
            }
        }
    }
    // 4. The wallpaper's other settings, and the placement.
    Qumowall::InitWallPaperVars(ini);
    Qumowall::SetBackgroundTileMode(FWm);
    // 5. Where the picture comes from.
    const QString file = !FBMP.isEmpty() && QFileInfo::exists(FBMP) ? FBMP : QString();
    switch (Qumowall::WallPaperMode()) {
    case 1:
        Qumowall::SetBackgroundBitmapFile(file);
        break;
    case 2:
        if (!Qumowall::RandomWallPaper())
            Qumowall::SetBackgroundBitmapFile(file);
        break;
    case 3:
        if (!Qumowall::DownloadWallPaper())
            Qumowall::SetBackgroundBitmapFile(file);
        break;
    default:
        break;
    }
    Basegui::UseRibbon() = ini.ReadBool(QStringLiteral("Menu"), QStringLiteral("ShowRibbon"), Basegui::UseRibbon());
    Adminprefs::FingerScannerID() = ini.ReadString(LocalSection, ScannerKey, Adminprefs::FingerScannerID());
}

void TQumoadminMainForm::WriteLocalUserSettings(TCustomIniFile& ini)
{
    ini.WriteBool(QStringLiteral("Skin"), QStringLiteral("UseSkin"), Qumoctrls::GetUseSkins());
    ini.WriteString(QStringLiteral("Skin"), QStringLiteral("Skin"), Qumoctrls::GetSkinName());
    ini.WriteString(WallPaperSection, QStringLiteral("BackGround"), Qumowall::GetBackgroundBitmapFile());
    ini.WriteInteger(WallPaperSection, QStringLiteral("CenterImage"), Qumowall::GetBackgroundTileMode());
    ini.WriteBool(QStringLiteral("Menu"), QStringLiteral("ShowRibbon"), Basegui::UseRibbon());
    ini.WriteString(LocalSection, ScannerKey, Adminprefs::FingerScannerID());
}

void TQumoadminMainForm::ReadWindowSettings(TCustomIniFile& ini)
{
    Frmmdidock::ShowDockTabs() = ini.ReadBool(GeneralSection, QStringLiteral("ShowDockTabs"), true);
    Frmmdidock::PlaceSubModules() = ini.ReadInteger(GeneralSection, QStringLiteral("PlaceSubModules"), Frmmdidock::PlaceSubModules());
    SetModuleFormBounds(Adminmainform::ParseXPoint(ini.ReadString(GeneralSection, QStringLiteral("ModuleFormPos"), QString())),
                        Adminmainform::ParseXPoint(ini.ReadString(GeneralSection, QStringLiteral("ModuleFormSize"), QString())),
                        ini.ReadInteger(GeneralSection, QStringLiteral("ModuleFormState"), 0));
}

void TQumoadminMainForm::WriteWindowSettings(TCustomIniFile& ini)
{
    StoreModuleFormBounds();
    ini.WriteBool(GeneralSection, QStringLiteral("ShowDockTabs"), Frmmdidock::ShowDockTabs());
    ini.WriteInteger(GeneralSection, QStringLiteral("PlaceSubModules"), Frmmdidock::PlaceSubModules());
    ini.WriteString(GeneralSection, QStringLiteral("ModuleFormPos"), Adminmainform::XPointText(ModuleFormPos()));
    ini.WriteString(GeneralSection, QStringLiteral("ModuleFormSize"), Adminmainform::XPointText(ModuleFormSize()));
    ini.WriteInteger(GeneralSection, QStringLiteral("ModuleFormState"), ModuleFormState());
    ini.WriteInteger(GeneralSection, QStringLiteral("GaugeColor"), int(palette().color(QPalette::Window).rgb() & 0xFFFFFF));
}

bool TQumoadminMainForm::UseSkin() const
{
    return Qumoctrls::GetUseSkins();
}

QString TQumoadminMainForm::SkinName() const
{
    return Qumoctrls::GetSkinName();
}

void TQumoadminMainForm::BackgroundOptionChanged()
{
    const QString file = Qumowall::GetBackgroundBitmapFile();
    if (!file.isEmpty() && QFileInfo::exists(file) && BackgroundOptionChanged(file))
        FFormAssist->SetWallpaperMode(TWallpaperMode(Qumowall::GetBackgroundTileMode()));
}

bool TQumoadminMainForm::BackgroundOptionChanged(const QString& file)
{
    // A picture that does not load (a JPEG becomes a bitmap) changes nothing.
    QImage image;
    try {
        if (file.isEmpty() || !image.load(file) || !FFormAssist)
            return false;
        FFormAssist->SetWallpaper(image.convertToFormat(QImage::Format_RGB32));
    } catch (const std::exception& e) {
        qWarning("Achtergrond %s: %s", qUtf8Printable(file), e.what());
        return false;
    }
    return true;
}

void TQumoadminMainForm::ShowHelpIndex()
{
    ShowHelp();
}

void TQumoadminMainForm::ReloadSettings()
{
    TMDIMainForm::ReloadSettings();
    ShowWerkDatum();
}

void TQumoadminMainForm::TeamViewerClick()
{
    const QString url = FDataModule && FDataModule->SessionActive()
                            ? FDataModule->GetQumoDBParams().GetParam(Remotesupport::UrlParameter()).toString().trimmed()
                            : QString();
    const QString file = Remotesupport::ProgramFile();
    {
        TCursorGuard cursor;
        Remotesupport::PrepareRemoteSupport(url, file);
    }
    // The support program is a Windows program: it is never started here.
    Qumodlg::MessageDlg(QStringLiteral("Het programma voor hulp op afstand (TeamViewer) werkt alleen onder Windows en wordt "
                                       "daarom niet gestart. Het staat klaar in %1.")
                            .arg(QDir::toNativeSeparators(file)),
                        mtInformation, {mbOK}, 0);
}

namespace Adminmainform {

QPoint ParseXPoint(const QString& value)
{
    const qsizetype x = value.indexOf(QLatin1Char('x'));
    const QString first = x < 0 ? value : value.left(x);
    const QString second = x < 0 ? QString() : value.mid(x + 1);
    return {Sysutils::StrToIntDef(first, -1), Sysutils::StrToIntDef(second, -1)};
}

QString XPointText(const QPoint& point)
{
    return QStringLiteral("%1x%2").arg(point.x()).arg(point.y());
}

QStringList DKOVerificatieGebruikers()
{
    const auto ini = SettingsFile();
    if (!ini)
        return {};
    QStringList names;
    const QString value = ini->ReadString(TQumoadminMainForm::AppName(), QStringLiteral("DKOVerificatieGebruikers"), QString());
    for (const QString& name : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const QString trimmed = name.trimmed(); !trimmed.isEmpty())
            names << trimmed;
    return names;
}

bool AllowDKOVerificatie(int userID, const QString& userName, const QStringList& names)
{
    if (userID == 0)
        return true;
    return names.contains(userName, Qt::CaseInsensitive);
}

void FilterMenu(QString& formClass, TMaatwerktype maatwerktype, bool ancienniteitPerPartitie, bool doOfficeSync,
                const std::function<bool()>& allowDKO)
{
    const auto is = [&formClass](const char* name) {
        return formClass.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (formClass.isEmpty())
        return;
    if ((is("TAanstellingsDocVersturenSGForm") || is("TAanstellingsDocVersturenISForm"))
        && maatwerktype != TMaatwerktype::mtVendal)
        formClass.clear();
    else if (is("TPersoneelIndienstInPartitieForm") && !ancienniteitPerPartitie)
        formClass.clear();
    else if (is("TDKOLeerlingVerificatieForm") && !allowDKO())
        formClass.clear();
    else if ((is("TAzureActiveDirectoriesForm") || formClass.startsWith(QLatin1String("TO365"))) && !doOfficeSync)
        formClass.clear();
}

const QStringList& TopMenus()
{
    static const QStringList menus = {
        QStringLiteral("Schoolstructuur"),
        QStringLiteral("Leerlingen"),
        QStringLiteral("Rapporten"),
        QStringLiteral("Facturatie"),
        QStringLiteral("Personeel"),
        QStringLiteral("Cursisten"),
        QStringLiteral("Web Rapporten"),
        QStringLiteral("DKO"),
        QStringLiteral("HBO"),
        QStringLiteral("E&xtra|"),
        QStringLiteral("E&xtra|Beveiliging|&Gebruikers|Gebruikers|"),
        QStringLiteral("E&xtra|&Onderhoud server|"),
        QStringLiteral("E&xtra|&Officiële Tabellen"),
        QStringLiteral("E&xtra|CVO Gegevens"),
        QStringLiteral("E&xtra|DKO Gegevens"),
        QStringLiteral("E&xtra|Systeemgegevens|"),
        QStringLiteral("&Debug"),
        QStringLiteral("Ontspanning"),
    };
    return menus;
}

std::unique_ptr<IQumoDatabase> OpenDatabase(const TServerConfig& config)
{
    if (config.Kind == TServerConfig::skRemote)
        return std::make_unique<TNetworkDatabase>(config.ServerAddress);
    const QString path = config.EffectiveDatabaseFile();
    TPreparedServer& prepared = PreparedServer();
    if (prepared.Opening.Server.valid()) {
        // Taken once.
        TOpening opening = std::move(prepared.Opening);
        if (prepared.Path == path)
            return std::make_unique<TEmbeddedDatabase>(std::move(opening));
        ForgetPreparedServer(opening);
    }
    return std::make_unique<TEmbeddedDatabase>(MakeEmbeddedServer(path));
}

void StartOpeningDatabase()
{
    const TServerConfig config = Serverconfigdialog::ReadServerConfig();
    if (config.Kind == TServerConfig::skRemote)
        return;
    TPreparedServer& prepared = PreparedServer();
    if (prepared.Opening.Server.valid())
        return;
    prepared.Path = config.EffectiveDatabaseFile();
    prepared.Opening = OpenServerAhead(prepared.Path);
    // The opening waits until the first dialog of the start has painted.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        Startupprobe::WhenFirstDialogPainted(*app, [gate = std::weak_ptr(prepared.Opening.Key.Gate())] {
            if (const auto open = gate.lock())
                open->Open();
        });
    else
        prepared.Opening.Key.Open();
}

void StopOpeningDatabase()
{
    TPreparedServer& prepared = PreparedServer();
    if (prepared.Opening.Server.valid()) {
        TOpening opening = std::move(prepared.Opening);
        ForgetPreparedServer(opening);
    }
}

QString KastSchermFilter(const QString& schermKey)
{
    if (schermKey.compare(QLatin1String("LeerlingBegeleiding"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("((not (S_Omschrijving like 'Website%')) or (S_Omschrijving = 'Website LVS overzicht begeleidingen'))");
    if (schermKey.compare(QLatin1String("LeerlingInterventie"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("((not (S_Omschrijving like 'Website%')) or (S_Omschrijving = 'Website LVS Overzicht interventies'))");
    return {};
}

double SessionIdleMinutes()
{
    const auto ini = SettingsFile();
    if (!ini)
        return DefaultSessionMinutes;
    return qMax(0.0, ini->ReadFloat(LocalSection, SessionMinutesKey, DefaultSessionMinutes));
}

} // namespace Adminmainform
