/*
 * Prepares the administration program's start and supplies its preferences page and dock window.
 * InitUnits hands the shared framework its factory, cabinet filter and JWT key, so it must run
 * before a dock window is made or a token checked; StartMainForm then builds the main window
 * behind a splash. The preferences page edits one setting kept in Adminprefs.
 */
#include "Adminframes.h"

#include "Adminmainform.h"
#include "Adminprefs.h"
#include "comn/Cliconf.h"
#include "docs/Mgrdocument.h"
#include "net/Jwtmgr.h"
#include "comn/Mgrapp.h"
#include "widgets/Splash.h"
#include "rtl/Named.h"

#include <QApplication>
#include <QCheckBox>
#include <QScopeGuard>
#include <QFile>
#include <QVBoxLayout>

// --- TQumoUserPrefsFrame

TQumoUserPrefsFrame::TQumoUserPrefsFrame(QWidget* parent)
    : TBaseUserPrefsFrame(parent)
{
}

TQumoUserPrefsFrame::~TQumoUserPrefsFrame() = default;

void TQumoUserPrefsFrame::Init()
{
    TBaseUserPrefsFrame::Init();
    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(0, 0, 0, 0);
    FCBSysteemDatum =
        Named<QCheckBox>(QStringLiteral("CBSysteemDatumBijAanmelden"),
                         QStringLiteral("Bij het aanmelden de systeemdatum als werkdatum gebruiken"), Body());
    layout->addWidget(FCBSysteemDatum);
}

void TQumoUserPrefsFrame::Load()
{
    FCBSysteemDatum->setChecked(Adminprefs::GebruikSysteemDatumBijAanmelden());
}

void TQumoUserPrefsFrame::Save()
{
    // Assigns through the returned reference, so the choice holds at once, even when there is no
    // settings file to write it to.
    Adminprefs::GebruikSysteemDatumBijAanmelden() = FCBSysteemDatum->isChecked();
    if (IniFile())
        Adminprefs::WriteAdminSettings(*IniFile());
}

// --- TQumoDBDockForm

TQumoDBDockForm::TQumoDBDockForm(QWidget* parent)
    : TQumoDockForm(parent)
{
    setObjectName(QStringLiteral("QumoDBDockForm"));
}

TQumoDBDockForm::~TQumoDBDockForm() = default;

namespace Adminframes {

void InitUnits()
{
    Mgrdock::DockFormClass() = [](QWidget* parent) -> TQumoDockForm* { return new TQumoDBDockForm(parent); };
    Mgrdocument::SetSchermFilterForKast(&Adminmainform::KastSchermFilter);
    Jwtmgr::JwtMgr().RegisterConsumer(QStringLiteral("csqumoadmin"), AdminJwtPublicKey());
}

QWidget* StartMainForm(const std::function<QWidget*()>& create)
{
    Basegui::StartSplash();
    QWidget* mainForm = nullptr;
    {
        // The inner block ends the splash before the tool-tip setting below, and also when
        // `create` throws.
        const auto stopSplash = qScopeGuard([] { Basegui::StopSplash(); });
        qApp->setProperty("Title", QStringLiteral("QUMO Administratie Client"));
        qApp->setProperty("HelpFile", QStringLiteral("Referentie.hlp"));
        mainForm = create();
        // Swaps the framework's title at the front for the program's and keeps the rest: with a
        // Title() of "Qumo", "Qumo - DIMONA" becomes "QUMO Administratie Client - DIMONA".
        if (mainForm)
            mainForm->setWindowTitle(QStringLiteral("QUMO Administratie Client")
                                     + mainForm->windowTitle().mid(Mgrapp::ApplicationManager().Title().size()));
    }
    Basegui::SetHintHidePause(7500);
    return mainForm;
}

QString AdminJwtPublicKey()
{
    QString folder;
    try {
        folder = Cliconf::GetConfigDirectory();
    } catch (const std::exception&) {
        return {};
    }
    // The name is added without a separator, so the folder must already end in one.
    QFile file(folder + QStringLiteral("jwt-csqumoadmin.pem"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads at most 64 KiB; Latin-1 is enough because PEM is plain ASCII.
    return QString::fromLatin1(file.read(64 * 1024));
}

} // namespace Adminframes
