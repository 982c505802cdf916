#include "Regpupiladmin.h"

#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "Frmdimonaleerlingstages.h"
#include "Frmleerlingbrowse.h"
#include "Frmleerlingsearch.h"
#include "Frmllbrowseinstellingen.h"
#include "Frmlloffice365.h"
#include "Frmllwebzerozuversturen.h"
#include "widgets/Formmanager.h"

namespace Regpupiladmin {

void Register(TFormManager& manager)
{
    const QString module = QString::fromLatin1(ModuleName);
    const QString leerlingen = QStringLiteral("Leerlingen");
    manager.RegisterModuleForm(FormClass<TLLBrowseInstellingenForm>(), module, QString(), leerlingen);
    manager.RegisterModuleForm(FormClass<TLeerlingBrowseForm>(), module, QStringLiteral("Leerlingen overzicht"),
                               leerlingen);
    manager.RegisterModuleForm(FormClass<TSearchLeerlingForm>(), module, QStringLiteral("Zoeken Leerlingen"), leerlingen);
    // The exchange of pupil shipments with the department's web service.
    manager.RegisterModuleForm(FormClass<TLLWebZerozuVersturenForm>(), module,
                               QStringLiteral("Zerozu|WebZerozu Zendingen"), leerlingen);
    manager.RegisterModuleForm(FormClass<TDimonaLeerlingStagesForm>(), module, QStringLiteral("Stages|Dimona"),
                               leerlingen);
    // The pupil file opens the live consultations of the pupil register.
    manager.RegisterDialog(FormClass<TRaadPleegDiscimusDialog>(), module);
    manager.RegisterDialog(FormClass<TRaadPleegDiscimusInternaatDialog>(), module);
    // The pupil's Office 365 account, opened from the pupil's row.
    manager.RegisterForm(FormClass<TLLOffice365Form>(), module, QString());
    manager.RegisterForm(FormClass<TLLOffice365BeheerForm>(), module, QString());
}

} // namespace Regpupiladmin

QUMO_MODULE_ENTRY(Regpupiladmin::Register)
