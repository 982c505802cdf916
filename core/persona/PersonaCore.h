#pragma once
// The root of the staff-platform model and its one piece of process-wide
// state: the registry of classes whose property names were checked.
//
// Every request and answer class checks on its first construction that each
// published property has a short JSON key of its own (a programming error
// otherwise). That check reads every nested object, so it runs once per
// class and process; the registry remembers which classes passed.
//
// The registry is a sorted, case-sensitive list of class names behind a
// readers-writer lock: PropertiesChecked reads, SetPropertiesChecked writes.
// Two threads constructing the same class for the first time may both run
// the check; the second add is ignored.
//
// Its lifetime follows a use count: the first AddRegistryUse creates it, the
// last ReleaseRegistryUse frees it (under the write lock). The library holds
// one use while it is loaded. Without a registry nothing counts as checked,
// so checks run again rather than being skipped.
//
// Model classes descend from TCollectionItem so that the owning lists of the
// model (error lines, information lines, consultation items) are collections
// the JSON mapper can read and write. An object outside a list behaves as
// any persistent object.

#include "schoolcore_export.h"
#include "classes/Classes.h"

#include <QString>

class SCHOOLCORE_EXPORT TPersonaCore : public TCollectionItem
{
    QUMO_CLASS(TPersonaCore)
public:
    TPersonaCore() = default;
    ~TPersonaCore() override;

    // Whether the class of that name (exactly as spelled) was checked.
    static bool PropertiesChecked(const QString& className);
    // Adds the name; a name already there is ignored.
    static void SetPropertiesChecked(const QString& className);
    // The same for this object's class.
    bool PropertiesChecked() const { return PropertiesChecked(ClassName()); }
    void SetPropertiesChecked() const { SetPropertiesChecked(ClassName()); }

    // The registry's use count (see the header comment).
    static void AddRegistryUse();
    static void ReleaseRegistryUse();
    static int RegistryUseCount();
    // The names in the registry, sorted (for diagnosis and tests).
    static QStringList CheckedClassNames();
};
