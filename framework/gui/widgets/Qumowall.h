#pragma once
// The wallpaper of the main window's screen area: which picture file, tiled
// or centred, and where it comes from (the mode). The program paints it;
// this unit keeps the choice and tells the program when it changed.
//
//     Qumowall::OnBackgroundoptionChange() = [this] { BackgroundOptionChanged(); };
//     Qumowall::InitWallPaperVars(ini);            // mode, folder, address
//     Qumowall::SetBackgroundTileMode(1);          // centred
//     if (Qumowall::WallPaperMode() == 2 && !Qumowall::RandomWallPaper()) ...
//
// Section "WallPaper" of the settings: Mode (0 none, 1 the chosen file, the
// start value; 2 a random picture of Folder; 3 the picture at DownloadURL,
// an https address), Folder, DownloadURL.

#include "qumogui_export.h"

#include <QString>

#include <functional>

class TCustomIniFile;

namespace Qumowall {

// The picture file shown (empty: none); setting it raises the change event.
QUMOGUI_EXPORT QString GetBackgroundBitmapFile();
QUMOGUI_EXPORT void SetBackgroundBitmapFile(const QString& file);
// 0 tiled, 1 centred.
QUMOGUI_EXPORT int GetBackgroundTileMode();
QUMOGUI_EXPORT void SetBackgroundTileMode(int mode);
QUMOGUI_EXPORT int WallPaperMode();
QUMOGUI_EXPORT void SetWallPaperMode(int mode);
QUMOGUI_EXPORT void InitWallPaperVars(TCustomIniFile& ini);
QUMOGUI_EXPORT void SaveWallPaperVars(TCustomIniFile& ini);
QUMOGUI_EXPORT QString WallPaperFolder();
QUMOGUI_EXPORT QString DownloadURL();
// A random picture (bmp, jpg, png) of the folder becomes the background;
// false when there is none.
QUMOGUI_EXPORT bool RandomWallPaper();
// The picture at the download address becomes the background (kept in the
// cache folder); false when there is no address or the download failed.
QUMOGUI_EXPORT bool DownloadWallPaper();
// Raised when the file or the tile mode changed.
QUMOGUI_EXPORT std::function<void()>& OnBackgroundoptionChange();

} // namespace Qumowall
