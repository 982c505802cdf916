#pragma once
// The peers of the networking tests: scripts in the peers folder, started
// through the test support's peer process.

#include "Peerprocess.h"
#include "Testpaths.h"

#include <QDir>
#include <QString>

// Full path of a script in the peers folder.
inline QString PeerScript(const QString& fileName)
{
    return QDir::cleanPath(Testpaths::Path(Testpaths::DataDir, "/../peers/") + fileName);
}
