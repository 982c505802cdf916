#pragma once
// The main window's own preference pages: "Sneltoetsen" (the shortcut set),
// "Algemeen" (ribbon or classic bars, the skin, the wallpaper), "Client
// instellingen" (dock windows, the data export, the debugging aids),
// "Export instellingen" (the folders of exports and of Excel exports, and whether
// an export opens) and
// "Berichten versturen" (the mail server). The main window's actions open
// the preferences dialog with one of them in front.
//
//     TPreferencesDialog::ExecutePage(this, Prefpages::AlgemeenPage());
//
// Each page writes its keys in the settings file the dialog gives it and
// sets the program's values at once (a new skin or wallpaper shows when the
// dialog closes).

#include "qumogui_export.h"
#include "widgets/Settingsframe.h"

class TCustomIniFile;

namespace Prefpages {

QUMOGUI_EXPORT TSettingsFrameClass SneltoetsenPage();
QUMOGUI_EXPORT TSettingsFrameClass AlgemeenPage();
QUMOGUI_EXPORT TSettingsFrameClass ClientInstellingenPage();
QUMOGUI_EXPORT TSettingsFrameClass ExportInstellingenPage();
QUMOGUI_EXPORT TSettingsFrameClass BerichtenVersturenPage();

// The mail server of "Als PDF mailen": section "Mail", the password sealed
// under "MailWachtwoord" (Mailer::LoadSMTPConfig).
QUMOGUI_EXPORT QString MailSection();
QUMOGUI_EXPORT QString MailPasswordKey();

// The client's own keys of the settings: [Client] ExportGegevens
// (Basegui::AllowExportData) and ConfirmDeletion
// (Qumoclientdataset::ConfirmDeletion).
QUMOGUI_EXPORT void ReadClientSettings(TCustomIniFile& ini);

} // namespace Prefpages
