#pragma once
// The peers of the networking tests: scripts in the peers folder, started
// through the test support's peer process.

#include "Peerprocess.h"

#include <QDir>
#include <QString>

#ifndef QUMO_TEST_DATA_DIR
#error "QUMO_TEST_DATA_DIR must name the data folder of the networking tests"
#endif

// Full path of a script in the peers folder.
inline QString PeerScript(const QString& fileName)
{
    return QDir::cleanPath(QStringLiteral(QUMO_TEST_DATA_DIR "/../peers/") + fileName);
}
