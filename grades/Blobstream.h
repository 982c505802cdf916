#pragma once
// The grade objects kept in blob fields and files are written and read as
// streams; this turns such a stream into its bytes and back.

#include <QByteArray>

#include <functional>

class QIODevice;

namespace Blobstream {

// The bytes `write` writes to a stream.
QByteArray Write(const std::function<void(QIODevice&)>& write);

// Lets `read` read the bytes as a stream.
void Read(QByteArray bytes, const std::function<void(QIODevice&)>& read);

} // namespace Blobstream
