/*
 * Lends a callback an in-memory QBuffer, so that code written for a QIODevice can produce or
 * consume blob bytes.
 */
#include "Blobstream.h"

#include <QBuffer>

namespace Blobstream {

QByteArray Write(const std::function<void(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    buffer.close();
    return bytes;
}

// The callback must not keep the device, which is gone when this returns.
void Read(QByteArray bytes, const std::function<void(QIODevice&)>& read)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    read(buffer);
}

} // namespace Blobstream
