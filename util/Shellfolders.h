#pragma once
// The user's special folders by their Windows names, mapped onto the XDG
// folders of the desktop:
//
//   ftPersonal       documents          ftMyMusic        music
//   ftMyVideo        videos             ftMyPictures     pictures
//   ftDesktop        desktop            ftTemplates      templates
//   ftAppData        configuration      ftLocalAppData   data
//   ftInternetCache  cache              ftProfile        home folder
//
// Every other member names a folder Linux does not have (start menu,
// startup, SendTo, network and printer neighbourhood, CD burning, Windows,
// System, program files, administrative tools, the all-users folders, ...)
// and gives an empty text.

#include "utilkit_export.h"

#include <QString>

// The members in the order of the Windows enumeration; the comment gives the
// CSIDL number each one stands for.
enum TFolderType {
    ftPrograms,           // 2
    ftPersonal,           // 5
    ftFavorites,          // 6
    ftStartup,            // 7
    ftRecent,             // 8
    ftSendto,             // 9
    ftStartMenu,          // 11
    ftMyMusic,            // 13
    ftMyVideo,            // 14
    ftDesktop,            // 16
    ftNethood,            // 19
    ftTemplates,          // 21
    ftCommonStartMenu,    // 22
    ftCommonPrograms,     // 23
    ftCommonStartup,      // 24
    ftCommonDesktop,      // 25
    ftAppData,            // 26
    ftPrintHood,          // 27
    ftLocalAppData,       // 28
    ftCommonFavorites,    // 31
    ftInternetCache,      // 32
    ftCookies,            // 33
    ftHistory,            // 34
    ftCommonAppData,      // 35
    ftWindows,            // 36
    ftSystem,             // 37
    ftProgramFiles,       // 38
    ftMyPictures,         // 39
    ftProfile,            // 40
    ftProgramFilesCommon, // 43
    ftCommonTemplates,    // 45
    ftCommonDocuments,    // 46
    ftCommonAdminTools,   // 47
    ftAdminTools,         // 48
    ftcommonMusic,        // 53
    ftCommonPictures,     // 54
    ftCommonVideo,        // 55
    ftCdBurn,             // 59
    ftProfiles,           // 62
};
inline constexpr int FolderTypeCount = ftProfiles + 1;

namespace Shellfolders {

// The Windows CSIDL number of the member.
UTILKIT_EXPORT int FolderCSIDL(TFolderType folder);

// The folder's path (without a trailing "/"), or "" when it has no Linux
// counterpart or does not exist. With create, a missing folder is made
// first ("" when that fails).
UTILKIT_EXPORT QString GetShellFolder(TFolderType folder, bool create);

} // namespace Shellfolders
