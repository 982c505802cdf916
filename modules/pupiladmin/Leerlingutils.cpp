/*
 * Sets up the "Office 365" link, reports on a photo copy and shows the department calls, for which
 * ToonDepartementCalls fills the dialog, centres it with CentreOn and then runs it modally.
 * Nothing is kept between calls.
 */
#include "Leerlingutils.h"

#include "Dlgdepartementcalls.h"
#include "Dmqumoadmin.h"
#include "Mgrfoto.h"
#include "rtl/Format.h"
#include "widgets/Qumodlg.h"

#include "types/Qumoadmindbparams.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"

#include <QPointer>

namespace Leerling::Utils {

void SetOffice365Formlink(TQumoDBForm* form, TDMQumo* dataModule)
{
    if (form == nullptr || dataModule == nullptr)
        return;
    TQumoFormLink* link = form->FindFormLink(QStringLiteral("Office 365"));
    if (link == nullptr)
        return;
    auto* session = dynamic_cast<TQumoAdminDataModule*>(dataModule);
    // A data module of another class makes the cast give null, and the link is then not available.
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

void CentreOn(QWidget* dialog, const QWidget* on)
{
    // With a window of 800 by 600 at (100, 100) the centre is (499, 399); a dialog of 400 by 300
    // has its own at (199, 149), so it moves to (300, 250).
    dialog->move(on->window()->geometry().center() - dialog->rect().center());
}

void ToonDepartementCalls(QWidget* owner, const QString& header, const QString& provider, const QString& params)
{
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(owner, TDepartementCallsDialog::StaticClassName());
    auto* dialog = dynamic_cast<TDepartementCallsDialog*>(form.data());
    if (dialog == nullptr)
        return;
    try {
        dialog->SetHeader(header);
        dialog->InitData(DMQumo(), provider, params);
    } catch (...) {
        // The dialog has not been shown yet, so it can be deleted at once.
        delete dialog;
        throw;
    }
    CentreOn(dialog, owner);
    dialog->ShowModal();
    // The QPointer is null when the dialog was already destroyed during the modal run, which
    // prevents a second deletion.
    if (form)
        form->deleteLater();
}

} // namespace Leerling::Utils
