#pragma once
// The registration unit of the billing master data: the loader calls its
// entry point (qumo_register_module), which registers the module's screens
// with the form manager, once per load.
//
// Every screen of the module stands in one ordered table (Registraties),
// so the menus keep their order whichever screens are built: a row
// registers when the module has its class. The menu paths are the module's
// string resources (Pricelistconst.h).

#include <QString>

#include <span>

class TFormManager;
struct TQumoFormClass;

namespace Regpricelist {

inline constexpr const char* ModuleName = "pricelist";
// The module's page in the module navigator: the master data of invoicing, beside the billing module's "Facturatie".
inline constexpr const char* ModuleCaption = "Facturatie basisgegevens";
inline constexpr const char* TopMenu = "Facturatie";

struct TRegistratie
{
    const char* ClassName;
    // Sub-menus separated by "|"; "" for none.
    const char* MenuPath;
    // Added to the path: the last part of a path that several rows share
    // the start of ("Organisatie|Doelgroepen|" + "Doelgroepen leerlingen").
    const char* MenuSub;
    // "" for none.
    const char* TopMenu;
};

// The menu path of a row: MenuPath followed by MenuSub.
QString MenuPath(const TRegistratie& row);

// In the order of registration.
std::span<const TRegistratie> Registraties();
// The class of a row when the module has it; an invalid class otherwise.
TQumoFormClass ModuleClass(const QString& className);
// How often the module's start-up ran since it was loaded (it registers on
// the first run only).
int InitCount();

void Register(TFormManager& manager);

} // namespace Regpricelist
