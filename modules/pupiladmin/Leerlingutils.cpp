#include "Leerlingutils.h"

#include "Dmqumoadmin.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Qumodbform.h"

namespace Leerling::Utils {

void SetOffice365Formlink(TQumoDBForm* form, TDMQumo* dataModule)
{
    if (form == nullptr || dataModule == nullptr)
        return;
    TQumoFormLink* link = form->FindFormLink(QStringLiteral("Office 365"));
    if (link == nullptr)
        return;
    auto* session = dynamic_cast<TQumoAdminDataModule*>(dataModule);
    link->Available = session != nullptr && session->GetDBParams().DoOfficeSync();
    const QString beheer = QStringLiteral("TLLOffice365BeheerForm");
    if (dataModule->MayOpen(beheer))
        link->FormClassName = beheer;
}

} // namespace Leerling::Utils
