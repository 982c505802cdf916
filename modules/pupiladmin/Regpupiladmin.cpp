#include "Regpupiladmin.h"

#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "Frmdimonaleerlingstages.h"
#include "Frmleerlingbrowse.h"
#include "Frmllbrowseinstellingen.h"
#include "widgets/Formmanager.h"

namespace Regpupiladmin {

void Register(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    const QString leerlingen = QStringLiteral("Leerlingen");
    manager.RegisterModuleForm(FormClass<TLLBrowseInstellingenForm>(), module, QString(), leerlingen);
    manager.RegisterModuleForm(FormClass<TLeerlingBrowseForm>(), module, QStringLiteral("Leerlingen overzicht"),
                               leerlingen);
    manager.RegisterModuleForm(FormClass<TDimonaLeerlingStagesForm>(), module, QStringLiteral("Stages|Dimona"),
                               leerlingen);
    // The pupil file opens the live consultations of the pupil register.
    manager.RegisterDialog(FormClass<TRaadPleegDiscimusDialog>(), module);
    manager.RegisterDialog(FormClass<TRaadPleegDiscimusInternaatDialog>(), module);
}

} // namespace Regpupiladmin

QUMO_MODULE_ENTRY(Regpupiladmin::Register)
