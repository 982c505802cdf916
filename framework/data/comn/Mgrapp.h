#pragma once
// The identity of the running application, filled once at start-up before
// anything else reads it (the executable's first call), and read by the
// connection (which server and service to reach), the settings files (the
// application key names them) and the windows (the titles).
//
// Plain values: written on the main thread before other threads start, read
// anywhere after.

#include "qumodata_export.h"

#include <QString>

class QUMODATA_EXPORT TApplicationManager
{
public:
    // Names the settings files and their main section ("CSQumoAdmin").
    const QString& ApplicationKey() const { return FApplicationKey; }
    void SetApplicationKey(const QString& value) { FApplicationKey = value; }
    // The title of the main window and of messages.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& value) { FTitle = value; }
    // The application server to reach, its service and its interface.
    const QString& ServerName() const { return FServerName; }
    void SetServerName(const QString& value) { FServerName = value; }
    const QString& ServiceName() const { return FServiceName; }
    void SetServiceName(const QString& value) { FServiceName = value; }
    const QString& ServerInterfaceName() const { return FServerInterfaceName; }
    void SetServerInterfaceName(const QString& value) { FServerInterfaceName = value; }
    // The product name shown in the about box and the splash screen; often
    // the same text as the title, which the running program may change.
    const QString& ProductName() const { return FProductName; }
    void SetProductName(const QString& value) { FProductName = value; }
    // The application works through an application server (a client that
    // logs in), as opposed to a stand-alone tool of the framework.
    bool UsesAppServer() const { return FUsesAppServer; }
    void SetUsesAppServer(bool value) { FUsesAppServer = value; }

private:
    QString FApplicationKey;
    QString FTitle;
    QString FServerName;
    QString FServiceName;
    QString FServerInterfaceName;
    QString FProductName;
    bool FUsesAppServer = false;
};

namespace Mgrapp {

// The one application record of the process.
QUMODATA_EXPORT TApplicationManager& ApplicationManager();

} // namespace Mgrapp
