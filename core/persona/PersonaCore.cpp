/*
 * Keeps one process-wide sorted list of class names, created by the first registry use and freed
 * by the last. Lookups and adds fetch it through an atomic pointer and then take its own lock. A
 * separate mutex guards the use count.
 */
#include "persona/PersonaCore.h"

#include <QReadLocker>
#include <QReadWriteLock>
#include <QStringList>
#include <QWriteLocker>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

struct TCheckedRegistry
{
    QReadWriteLock Lock;
    QStringList Names; // sorted, case-sensitive, no duplicates
};

std::mutex& UseMutex()
{
    // Built on the first call, so a static initialiser in another unit can add a use before this
    // unit's own have run.
    static std::mutex m;
    return m;
}

int gUseCount = 0;
std::atomic<TCheckedRegistry*> gRegistry{nullptr};

// The library's own use, for as long as it is loaded.
struct TLibraryUse
{
    TLibraryUse() { TPersonaCore::AddRegistryUse(); }
    ~TLibraryUse() { TPersonaCore::ReleaseRegistryUse(); }
};
const TLibraryUse libraryUse;

} // namespace

TPersonaCore::~TPersonaCore() = default;

QUMO_BEGIN_CLASS(TPersonaCore, TCollectionItem)
QUMO_END_CLASS

bool TPersonaCore::PropertiesChecked(const QString& className)
{
    TCheckedRegistry* r = gRegistry.load(std::memory_order_acquire);
    if (!r)
        return false;
    QReadLocker lock(&r->Lock);
    return std::binary_search(r->Names.cbegin(), r->Names.cend(), className);
}

void TPersonaCore::SetPropertiesChecked(const QString& className)
{
    TCheckedRegistry* r = gRegistry.load(std::memory_order_acquire);
    if (!r)
        return;
    QWriteLocker lock(&r->Lock);
    // Inserting at the lower bound keeps the order binary_search relies on: B added to A, C lands
    // between them.
    const auto it = std::lower_bound(r->Names.begin(), r->Names.end(), className);
    if (it != r->Names.end() && *it == className)
        return;
    r->Names.insert(it, className);
}

void TPersonaCore::AddRegistryUse()
{
    std::lock_guard guard(UseMutex());
    if (gUseCount++ == 0)
        gRegistry.store(new TCheckedRegistry, std::memory_order_release);
}

void TPersonaCore::ReleaseRegistryUse()
{
    std::lock_guard guard(UseMutex());
    // A release without a use is ignored, so the count cannot go below zero.
    if (gUseCount == 0 || --gUseCount > 0)
        return;
    TCheckedRegistry* r = gRegistry.exchange(nullptr, std::memory_order_acq_rel);
    if (!r)
        return;
    {
        // The block ends the lock before the delete, because the lock is a member of r.
        QWriteLocker lock(&r->Lock);
        r->Names.clear();
    }
    delete r;
}

int TPersonaCore::RegistryUseCount()
{
    std::lock_guard guard(UseMutex());
    return gUseCount;
}

QStringList TPersonaCore::CheckedClassNames()
{
    TCheckedRegistry* r = gRegistry.load(std::memory_order_acquire);
    if (!r)
        return {};
    QReadLocker lock(&r->Lock);
    return r->Names;
}
