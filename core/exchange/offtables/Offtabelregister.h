#pragma once
// The register of the official tables: the 31 importer classes in import
// order with their dependencies, and the class references of the importers
// that are not part of the program yet (their rows are listed, offered and
// marked as the department's tables are, but running one logs that it
// cannot be imported and keeps its version). An importer that lands
// replaces its placeholder here by its own StaticClass().

#include "schoolcore_export.h"
#include "exchange/offtables/Tableimporter.h"

#include <QString>

class TRegisteredImporters;

namespace Offtabelregister {

// Fills an empty register with the 31 rows and their dependencies.
SCHOOLCORE_EXPORT void RegisterAll(TRegisteredImporters& AImporters);

// The class reference of a class of the register by its class name;
// nullptr for another name.
SCHOOLCORE_EXPORT TTableImporterClass ClassByName(const QString& AClassName);

} // namespace Offtabelregister
