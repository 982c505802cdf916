#include "Regpupiladmin.h"

#include "Frmleerlingbrowse.h"
#include "widgets/Formmanager.h"

namespace Regpupiladmin {

void Register(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    manager.RegisterModuleForm(FormClass<TLeerlingBrowseForm>(), module, QStringLiteral("Leerlingen overzicht"),
                               QStringLiteral("Leerlingen"));
}

} // namespace Regpupiladmin

QUMO_MODULE_ENTRY(Regpupiladmin::Register)
