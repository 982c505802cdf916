#pragma once
// Where the user's settings live: one folder per user, holding an ini file
// per application, named after the application key of the application
// record (Mgrapp):
//
//     <config folder>/<application key>.ini          settings
//     <config folder>/<application key>Reports.ini   report settings
//
// The config folder is "$XDG_CONFIG_HOME/qumo" (usually ~/.config/qumo). The
// environment variable QUMO_CONFIG_DIR, when set and not empty, replaces it:
// tests point it at a temporary folder, and a workstation can keep the files
// elsewhere. The folder is made when a name is asked for.

#include "qumodata_export.h"

#include <QString>

#include <memory>

class TMemIniFile;

namespace Cliconf {

// The config folder with a trailing "/", made when missing. Raises
// EQumoError when it cannot be made.
QUMODATA_EXPORT QString GetConfigDirectory();
// The settings file and the report settings file of the application. Raise
// EQumoError when the application record has no key yet.
QUMODATA_EXPORT QString GetSettingsIniFileName();
QUMODATA_EXPORT QString GetReportsIniFileName();

// Opens an ini file (an empty name opens the settings file). With
// `writeThrough` every write goes to the file at once (TIniFile), which suits
// code that changes a key or two; without it the changes stay in memory until
// UpdateFile (TMemIniFile), which suits loading or saving a whole page of
// preferences. A missing file reads as empty.
QUMODATA_EXPORT std::unique_ptr<TMemIniFile> CreateIniFile(const QString& name, bool writeThrough);

} // namespace Cliconf
