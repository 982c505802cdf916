#include "rtl/Lazylibrary.h"

#include <QMutexLocker>

ELibraryError::~ELibraryError() = default;

TLazyLibrary::TLazyLibrary(const QString& name, int version)
    : FFileName(QStringLiteral("lib%1.so.%2").arg(name).arg(version))
    , FLibrary(name, version)
{
}

// The library stays loaded to the end of the process: its functions may
// still be in the tables of its users.
TLazyLibrary::~TLazyLibrary() = default;

void* TLazyLibrary::Resolve(const char* symbol)
{
    QMutexLocker locker(&FLock);
    if (!FLoaded) {
        if (!FLibrary.load())
            throw ELibraryError(QStringLiteral("De bibliotheek %1 kan niet geladen worden: %2")
                                    .arg(FFileName, FLibrary.errorString()));
        FLoaded = true;
    }
    void* address = reinterpret_cast<void*>(FLibrary.resolve(symbol));
    if (!address)
        throw ELibraryError(QStringLiteral("De functie %1 ontbreekt in de bibliotheek %2")
                                .arg(QString::fromLatin1(symbol), FFileName));
    return address;
}
