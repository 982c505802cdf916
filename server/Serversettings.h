#pragma once
// The settings of the server itself (table SERVERINSTELLING, by name), as
// the jobs and links that talk to outside services read them.

#include "qumoserver_export.h"

#include <QString>

class TEmbeddedSession;

namespace Serversettings {

// The setting's value, trimmed; "" when it is not set.
QUMOSERVER_EXPORT QString Value(TEmbeddedSession& session, const QString& name);

} // namespace Serversettings
