#pragma once
// Remote support: the support program (TeamViewer) that the school's
// helpdesk takes over a desk with. Its download address is the database
// parameter "TEAMVIEWERURL" (code table "DBPAR"; empty until the school fills
// it in); the major version the address names is the two characters after
// "windows/v" in it. The program is kept beside the executable as
// "Teamviewer_" + the executable's file name, and downloaded again when its
// major file version differs.
//
// The support program is a Windows program: on this platform it is
// downloaded (and checked) but never started; the user is told where it is.

#include "qumoadminapp_export.h"

#include <QString>

namespace Remotesupport {

// The database parameter holding the download address.
QUMOADMINAPP_EXPORT QString UrlParameter();
// The two characters after "windows/v" (fewer when the address ends
// sooner; empty when it has no such text).
QUMOADMINAPP_EXPORT QString WantedVersion(const QString& url);
// "Teamviewer_" + the executable's file name, in the executable's folder.
QUMOADMINAPP_EXPORT QString ProgramFile();
// The major file version as a decimal number; when it cannot be read
// "Version size less than 0 : (%d) %s" (no version information) or "Get
// version info has failed : (%d) %s", which never equal a version.
QUMOADMINAPP_EXPORT QString FileMajorVersion(const QString& file);
// Downloads the address into the file over HTTPS with the server's
// certificate chain and host name verified (caFile: an extra authority,
// for tests). An empty address raises "Geen download url gevonden"; on any
// failure no file is left and the error is passed on.
QUMOADMINAPP_EXPORT void DownloadRemoteSupport(const QString& url, const QString& file, const QString& caFile = QString());
// The file present with the wanted major version: downloaded when it is
// missing or has another (or no readable) version. True when it downloaded.
QUMOADMINAPP_EXPORT bool PrepareRemoteSupport(const QString& url, const QString& file, const QString& caFile = QString());

} // namespace Remotesupport
