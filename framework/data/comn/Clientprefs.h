#pragma once
// Folder preferences of the client that every screen may use, kept in the
// user's settings file (Cliconf):
//
//     const QString folder = Clientprefs::ExcelExportSaveDir();
//     QString file = Qumodlg::SaveFileName(caption, folder, filter);
//     if (!file.isEmpty())
//         Clientprefs::SetExcelExportSaveDir(QFileInfo(file).absolutePath());
//
// The Excel exports of screens open their save dialog in ExcelExportSaveDir
// and remember the folder the user chose there. Section "Export": "ExcelMap"
// for the Excel folder; without it (or when that folder is gone) the general
// export folder "Map"; without that the user's documents folder.

#include "qumodata_export.h"

#include <QString>

namespace Clientprefs {

// The folder offered to exports: the general export folder ("Map"), else the
// user's documents folder; with a trailing "/".
QUMODATA_EXPORT QString ExportSaveDir();
// The folder with a trailing "/".
QUMODATA_EXPORT QString ExcelExportSaveDir();
// Keeps the folder for the next Excel export; empty forgets it. A settings
// file that cannot be opened or written loses the preference silently.
QUMODATA_EXPORT void SetExcelExportSaveDir(const QString& folder);

} // namespace Clientprefs
