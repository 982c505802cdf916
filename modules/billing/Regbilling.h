#pragma once
// The registration unit of the billing package: the loader calls its entry
// point (qumo_register_module), which registers the package's screens with
// the form manager, once per load, in the order of one numbered table of
// all its 151 registrations (Registraties). A row registers once the
// package has its class, so the menus keep the table's order whichever
// screens are built. Rows with a menu path go under the top menu
// "Facturatie"; the others are opened from other screens only.

#include <QString>

#include <span>

class TFormManager;
struct TQumoFormClass;

namespace Regbilling {

inline constexpr const char* ModuleName = "billing";
// The module's page in the module navigator: invoicing.
inline constexpr const char* ModuleCaption = "Facturatie";
inline constexpr const char* TopMenu = "Facturatie";
// The shared start of the two lock paths.
inline constexpr const char* VergrendelingPad = "Organisatie|Vergrendeling detailboeken";

struct TRegistratie
{
    int Number;
    const char* ClassName;
    // Sub-menus separated by "|"; "" for none.
    const char* MenuPath;
    // A second text joined to the path with "|" ("" for none).
    const char* MenuSub;
};

// In the order of registration.
std::span<const TRegistratie> Registraties();
// The menu path a row registers with.
QString MenuPath(const TRegistratie& row);
// The top menu of a row: "Facturatie" with a path, none without.
QString RowTopMenu(const TRegistratie& row);
// The class of a row when the package has it; an invalid class otherwise.
TQumoFormClass ModuleClass(const QString& className);

void Register(TFormManager& manager);

} // namespace Regbilling
