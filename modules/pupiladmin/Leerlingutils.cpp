#include "Leerlingutils.h"

#include "Dmqumoadmin.h"
#include "Mgrfoto.h"
#include "rtl/Format.h"
#include "widgets/Qumodlg.h"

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

void ToonFotoResultaat(bool ok, const QString& success, const TCustomFotoManager& manager)
{
    if (ok)
        Qumodlg::ShowMessage(success);
    else if (!manager.LastError().isEmpty())
        Qumodlg::MessageDlg(
            Sysutils::Format(QStringLiteral("Er is een fout opgetreden tijdens het kopiëren van de foto:\r\n%s"),
                             {manager.LastError()}),
            mtWarning, {mbOK});
    else
        Qumodlg::ShowMessage(QStringLiteral("Er is geen foto beschikbaar voor deze leerling"));
}

} // namespace Leerling::Utils
