#include "Logindialog.h"

#include "comn/Cliconf.h"
#include "comn/Mgrapp.h"
#include "db/Connection.h"
#include "rtl/Inifiles.h"
#include "rtl/Rtlerrors.h"

#include "Qumodlg.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace {

// Runs its action once, as soon as the watched window has been drawn.
class TAfterFirstPaint final : public QObject
{
public:
    TAfterFirstPaint(QObject* parent, std::function<void()> action)
        : QObject(parent)
        , FAction(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && FAction) {
            // After this paint, not within it.
            QTimer::singleShot(0, this, [action = std::move(FAction)] { action(); });
            FAction = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FAction;
};

const QString LoginSection = QStringLiteral("Login");
const QString LastUserKey = QStringLiteral("LastUser");

// The settings file exists only once the application record names it; a
// dialog shown without one (a tool, a test) simply remembers nothing.
QString ReadLastUser()
{
    if (Mgrapp::ApplicationManager().ApplicationKey().isEmpty())
        return {};
    try {
        return Cliconf::CreateIniFile(QString(), false)->ReadString(LoginSection, LastUserKey, QString());
    } catch (const std::exception&) {
        return {};
    }
}

void WriteLastUser(const QString& name)
{
    if (Mgrapp::ApplicationManager().ApplicationKey().isEmpty())
        return;
    try {
        Cliconf::CreateIniFile(QString(), true)->WriteString(LoginSection, LastUserKey, name);
    } catch (const std::exception&) {
        // Not remembering the name is no reason to refuse the login.
    }
}

QString ErrorText(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const Exception*>(&e))
        return own->Message();
    return QString::fromUtf8(e.what());
}

} // namespace

TLoginDialog::TLoginDialog(std::shared_ptr<TCustomQumoConnection> connection, QWidget* parent)
    : TQumoDlg(parent)
    , FConnection(std::move(connection))
{
    setObjectName(QStringLiteral("LoginDialog"));
    QString title = Mgrapp::ApplicationManager().Title();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Aanmelden") : QStringLiteral("Aanmelden - %1").arg(title));

    auto* form = new QFormLayout;
    FUser = Named<QLineEdit>(QStringLiteral("EDGebruiker"), this);
    FPassword = Named<QLineEdit>(QStringLiteral("EDWachtwoord"), this);
    FPassword->setEchoMode(QLineEdit::Password);
    FDatabase = Named<QComboBox>(QStringLiteral("CBDatabank"), this);
    form->addRow(QStringLiteral("&Gebruiker:"), FUser);
    form->addRow(QStringLiteral("&Wachtwoord:"), FPassword);
    FDatabaseLabel = new QLabel(QStringLiteral("&Databank:"), this);
    FDatabaseLabel->setBuddy(FDatabase);
    form->addRow(FDatabaseLabel, FDatabase);

    FMessage = Named<QLabel>(QStringLiteral("LMelding"), this);
    FMessage->setWordWrap(true);
    FMessage->setStyleSheet(QStringLiteral("color: #b00020;"));
    FMessage->hide();

    QDialogButtonBox* buttons = Qumodlg::AddOkCancelButtons(this, [this] { TryLogin(); }, &FOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(FMessage);
    layout->addWidget(buttons);

    // The database list is asked before anybody signs in; a server that
    // cannot give it shows why, and OK will say so again.
    QStringList databases;
    try {
        if (FConnection && FConnection->Connected())
            databases = FConnection->Server().GetDatabaseNames();
        else
            ShowMessage(QStringLiteral("Er is geen verbinding met de server."));
    } catch (const std::exception& e) {
        ShowMessage(ErrorText(e));
    }
    FDatabase->addItems(databases);
    const bool choose = databases.size() > 1;
    FDatabase->setVisible(choose);
    FDatabaseLabel->setVisible(choose);

    SetUserName(ReadLastUser());
}

TLoginDialog::~TLoginDialog() = default;

QString TLoginDialog::UserName() const
{
    return FUser->text().trimmed();
}

void TLoginDialog::SetUserName(const QString& name)
{
    FUser->setText(name);
    // Whoever knows the name only has the password left to type.
    if (name.isEmpty())
        FUser->setFocus();
    else
        FPassword->setFocus();
}

QString TLoginDialog::Message() const
{
    return FMessage->isHidden() ? QString() : FMessage->text();
}

bool TLoginDialog::TryLogin()
{
    ++FAttempts;
    if (UserName().isEmpty()) {
        ShowMessage(QStringLiteral("Geef uw gebruikersnaam in."));
        FUser->setFocus();
        return false;
    }
    try {
        if (!FConnection || !FConnection->Connected()) {
            ShowMessage(QStringLiteral("Er is geen verbinding met de server."));
            return false;
        }
        if (FDatabase->count() > 1)
            FConnection->Server().SetDatabaseName(FDatabase->currentText());
        if (!FConnection->Login(UserName(), FPassword->text())) {
            const QString reason = FConnection->LoginMessage();
            ShowMessage(reason.isEmpty() ? QStringLiteral("Aanmelden geweigerd.") : reason);
            FPassword->clear();
            FPassword->setFocus();
            return false;
        }
    } catch (const std::exception& e) {
        ShowMessage(ErrorText(e));
        return false;
    }
    WriteLastUser(UserName());
    FMessage->hide();
    accept();
    return true;
}

void TLoginDialog::ShowMessage(const QString& text)
{
    FMessage->setText(text);
    FMessage->show();
}

namespace Logindialog {

bool Execute(const std::shared_ptr<TCustomQumoConnection>& connection, QWidget* parent)
{
    TLoginDialog dialog(connection, parent);
    // The window the user answers is drawn first, the main window behind it
    // right after: its bars and pictures take as long to draw as the rest of
    // the start.
    QPointer<QWidget> behind = parent ? parent->window() : nullptr;
    const bool hold = behind && behind->isVisible() && behind->updatesEnabled();
    // Its expose came while it drew nothing: it is drawn whole when let go.
    const auto release = [behind] {
        if (behind && !behind->updatesEnabled()) {
            behind->setUpdatesEnabled(true);
            behind->repaint();
        }
    };
    if (hold) {
        behind->setUpdatesEnabled(false);
        dialog.installEventFilter(new TAfterFirstPaint(&dialog, release));
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (hold)
        release();
    return accepted;
}

void RememberUser(const QString& name)
{
    WriteLastUser(name.trimmed());
}

} // namespace Logindialog
